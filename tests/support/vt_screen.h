// A terminal as the tty presenter's output reaches it: enough of an xterm to replay the frames
// cell by cell and say what a player sees, and to note every sequence whose effect terminals
// disagree on (a relative move with a wrap pending, a wide glyph in the last column, a write
// over half of a wide glyph that nothing repairs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct vt_cell {
    std::string text = " "; // UTF-8 of the glyph; empty for the right half of a wide glyph
    int fg = -1;            // 0-15, or -1 the terminal's own colour
    int bg = -1;            // 0-7, or -1
    bool blink = false;
    uint8_t part = 0; // 0 narrow, 1 left half of a wide glyph, 2 its right half
};

// What a kind of terminal understands beyond the cursor moves, erases and SGR 0 and 5 that all
// of these have: a sequence outside it is a fault, as the real terminal would misdraw it.
struct vt_kind {
    const char *term; // its TERM
    bool column;      // ESC [ n G
    bool erase_cells; // ESC [ n X
    bool full_screen; // ESC [ ? 1049 h / l
    int colours;      // 0, 8 (ESC [ 3n m, 4n m, 25 m) or 16 (also 9n m)
    bool title_stack; // xterm's ESC [ 22 ; 0 ; 0 t and 23
};
constexpr vt_kind VT_XTERM = {"xterm-256color", true, true, true, 16, true};
constexpr vt_kind VT_SCREEN = {"screen-256color", true, false, true, 16, false};
constexpr vt_kind VT_LINUX = {"linux", true, true, false, 8, false};
constexpr vt_kind VT_VT100 = {"vt100", false, false, false, 0, false};

class vt_screen {
public:
    // `ambiguous_wide`: characters of ambiguous width (Greek, Cyrillic, box drawing, most
    // symbols) take two columns, as a terminal set up for East Asian text draws them.
    explicit vt_screen(int cols = 80, int rows = 25, bool ambiguous_wide = false,
                       const vt_kind &kind = VT_XTERM)
        : ambiguous_wide_(ambiguous_wide), kind_(kind) {
        resize(cols, rows);
    }

    int cols() const {
        return cols_;
    }
    int rows() const {
        return rows_;
    }
    int cursor_row() const {
        return row_;
    }
    int cursor_col() const {
        return col_;
    }
    bool wrap_pending() const {
        return wrap_;
    }
    int fg() const {
        return fg_;
    }
    int bg() const {
        return bg_;
    }
    bool blink() const {
        return blink_;
    }
    const vt_cell &cell(int r, int c) const {
        return cells_[r][c];
    }
    // OSC 999 markers seen so far: a test writes one after a frame to know where it ends.
    int markers() const {
        return markers_;
    }
    // What no terminal can be trusted to do alike, in the order met.
    const std::vector<std::string> &faults() const {
        return faults_;
    }
    void clear_faults() {
        faults_.clear();
    }

    // The window changes size: what fits stays, as in the alternate screen of xterm.
    void resize(int cols, int rows) {
        std::vector<std::vector<vt_cell>> next(rows, std::vector<vt_cell>(cols));
        for (int r = 0; r < rows && r < rows_; ++r) {
            for (int c = 0; c < cols && c < cols_; ++c) {
                next[r][c] = cells_[r][c];
            }
        }
        cells_ = std::move(next);
        cols_ = cols;
        rows_ = rows;
        for (auto &line : cells_) {
            // a wide glyph cut by the new edge is lost
            if (line.back().part == 1) {
                line.back() = vt_cell{};
            }
        }
        row_ = row_ < rows ? row_ : rows - 1;
        col_ = col_ < cols ? col_ : cols - 1;
        wrap_ = false;
    }

    void feed(const std::string &s) {
        feed(s.data(), s.size());
    }
    void feed(const char *p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            byte(static_cast<uint8_t>(p[i]));
        }
    }

    // The row as text, a wide glyph once, for failure messages.
    std::string row_text(int r) const {
        std::string s;
        for (const vt_cell &c : cells_[r]) {
            s += c.text;
        }
        return s;
    }

private:
    enum parse_state { GROUND, ESCAPE, CSI, OSC, OSC_ESC, CHARSET };

    void fault(const std::string &what) {
        faults_.push_back(what + " at " + std::to_string(row_ + 1) + ";" +
                          std::to_string(col_ + 1));
    }

    static bool in(uint32_t cp, uint32_t lo, uint32_t hi) {
        return cp >= lo && cp <= hi;
    }

    int width_of(uint32_t cp) const {
        if (in(cp, 0x1100, 0x115F) || in(cp, 0x2E80, 0x303E) || in(cp, 0x3041, 0x33FF) ||
            in(cp, 0x3400, 0x4DBF) || in(cp, 0x4E00, 0x9FFF) || in(cp, 0xA000, 0xA4CF) ||
            in(cp, 0xAC00, 0xD7A3) || in(cp, 0xF900, 0xFAFF) || in(cp, 0xFE30, 0xFE4F) ||
            in(cp, 0xFF00, 0xFF60) || in(cp, 0xFFE0, 0xFFE6) || in(cp, 0x20000, 0x3FFFD)) {
            return 2;
        }
        if (ambiguous_wide_ && (in(cp, 0xA1, 0x10FF) || in(cp, 0x2010, 0x2E7F))) {
            return 2;
        }
        return 1;
    }

    vt_cell blank() const {
        vt_cell c;
        c.fg = fg_;
        c.bg = bg_; // erased cells take the current background, as xterm and tmux do
        return c;
    }

    // The cell is about to change: the other half of a wide glyph it belongs to is broken.
    void break_pair(int r, int c) {
        vt_cell &x = cells_[r][c];
        auto damage = [&](int cc) {
            cells_[r][cc] = vt_cell{};
            cells_[r][cc].text.assign(1, '\x01'); // shows as a mismatch unless the frame redraws it
        };
        if (x.part == 1 && c + 1 < cols_) {
            damage(c + 1);
        } else if (x.part == 2 && c > 0) {
            damage(c - 1);
        }
        x.part = 0;
    }

    void erase(int r, int from, int to) {
        to = to < cols_ ? to : cols_;
        if (from >= to) {
            return;
        }
        break_pair(r, from);
        break_pair(r, to - 1);
        for (int c = from; c < to; ++c) {
            cells_[r][c] = blank();
        }
    }

    void line_feed() {
        if (row_ + 1 < rows_) {
            ++row_;
            return;
        }
        cells_.erase(cells_.begin());
        cells_.push_back(std::vector<vt_cell>(cols_, blank()));
    }

    void glyph(const std::string &text, uint32_t cp) {
        int w = width_of(cp);
        if (wrap_) {
            col_ = 0;
            line_feed();
            wrap_ = false;
        }
        if (w == 2 && col_ == cols_ - 1) {
            fault("wide glyph in the last column");
            col_ = 0;
            line_feed();
        }
        for (int k = 0; k < w; ++k) {
            break_pair(row_, col_ + k);
        }
        vt_cell c;
        c.text = text;
        c.fg = fg_;
        c.bg = bg_;
        c.blink = blink_;
        c.part = w == 2 ? 1 : 0;
        cells_[row_][col_] = c;
        if (w == 2) {
            c.text.clear();
            c.part = 2;
            cells_[row_][col_ + 1] = c;
        }
        col_ += w;
        if (col_ >= cols_) {
            col_ = cols_ - 1;
            wrap_ = true;
        }
    }

    void relative(int dr, int dc, const char *name) {
        if (wrap_) {
            fault(std::string(name) + " with a wrap pending");
        }
        wrap_ = false;
        row_ = clamp(row_ + dr, rows_);
        col_ = clamp(col_ + dc, cols_);
    }

    static int clamp(int v, int n) {
        return v < 0 ? 0 : (v >= n ? n - 1 : v);
    }

    void sgr(const std::vector<int> &ps) {
        std::vector<int> p = ps.empty() ? std::vector<int>{0} : ps;
        for (int v : p) {
            if (v == 0) {
                fg_ = -1;
                bg_ = -1;
                blink_ = false;
            } else if (v != 5 && kind_.colours == 0) {
                fault("SGR " + std::to_string(v) + " on a terminal without colours");
            } else if (v >= 30 && v <= 37) {
                fg_ = v - 30;
            } else if (v >= 90 && v <= 97 && kind_.colours < 16) {
                fault("SGR " + std::to_string(v) + " on a terminal of eight colours");
            } else if (v >= 90 && v <= 97) {
                fg_ = v - 90 + 8;
            } else if (v == 39) {
                fg_ = -1;
            } else if (v >= 40 && v <= 47) {
                bg_ = v - 40;
            } else if (v == 49) {
                bg_ = -1;
            } else if (v == 5) {
                blink_ = true;
            } else if (v == 25) {
                blink_ = false;
            } else {
                fault("SGR " + std::to_string(v));
            }
        }
    }

    void csi(uint8_t fin) {
        bool priv = !params_.empty() && params_[0] == '?';
        std::vector<int> p;
        int v = -1;
        for (size_t i = priv ? 1 : 0; i < params_.size(); ++i) {
            char ch = params_[i];
            if (ch >= '0' && ch <= '9') {
                v = (v < 0 ? 0 : v * 10) + (ch - '0');
            } else if (ch == ';') {
                p.push_back(v < 0 ? 0 : v);
                v = -1;
            } else {
                fault(std::string("CSI parameter ") + ch);
            }
        }
        if (v >= 0 || !p.empty()) {
            p.push_back(v < 0 ? 0 : v);
        }
        auto arg = [&](size_t i, int dflt) { return i < p.size() && p[i] > 0 ? p[i] : dflt; };
        if (priv && fin == 'c' && std::string(kind_.term) == "linux") {
            return; // the console's cursor shape
        }
        if (priv) {
            if (fin != 'h' && fin != 'l') {
                fault(std::string("private CSI ") + static_cast<char>(fin));
                return;
            }
            for (int mode : p) {
                if (mode == 1049 && !kind_.full_screen) {
                    fault("a full screen this terminal lacks");
                } else if (mode != 1 && mode != 12 && mode != 25 && mode != 1049) {
                    fault("private mode " + std::to_string(mode));
                }
                if (mode == 1049 && fin == 'h') {
                    for (int r = 0; r < rows_; ++r) {
                        erase(r, 0, cols_);
                    }
                } else if (mode == 25) {
                    cursor_shown_ = fin == 'h';
                }
            }
            return;
        }
        if (fin == 't' && kind_.title_stack && p.size() == 3 && (p[0] == 22 || p[0] == 23)) {
            return;
        }
        if ((fin == 'h' || fin == 'l') && p.size() == 1 && p[0] == 34 &&
            std::string(kind_.term) == "screen-256color") {
            return; // screen's cursor visibility
        }
        if ((fin == 'G' && !kind_.column) || (fin == 'X' && !kind_.erase_cells)) {
            fault(std::string("CSI ") + static_cast<char>(fin) + " on " + kind_.term);
        }
        switch (fin) {
        case 'A':
            relative(-arg(0, 1), 0, "CUU");
            break;
        case 'B':
            relative(arg(0, 1), 0, "CUD");
            break;
        case 'C':
            relative(0, arg(0, 1), "CUF");
            break;
        case 'D':
            relative(0, -arg(0, 1), "CUB");
            break;
        case 'G':
            col_ = clamp(arg(0, 1) - 1, cols_);
            wrap_ = false;
            break;
        case 'd':
            row_ = clamp(arg(0, 1) - 1, rows_);
            wrap_ = false;
            break;
        case 'H':
        case 'f':
            row_ = clamp(arg(0, 1) - 1, rows_);
            col_ = clamp(arg(1, 1) - 1, cols_);
            wrap_ = false;
            break;
        case 'J': {
            int mode = p.empty() ? 0 : p[0];
            if (mode == 2) {
                for (int r = 0; r < rows_; ++r) {
                    erase(r, 0, cols_);
                }
            } else if (mode == 0) {
                erase(row_, col_, cols_);
                for (int r = row_ + 1; r < rows_; ++r) {
                    erase(r, 0, cols_);
                }
            } else {
                fault("ED " + std::to_string(mode));
            }
            break;
        }
        case 'K': {
            if (wrap_) {
                fault("EL with a wrap pending");
            }
            int mode = p.empty() ? 0 : p[0];
            if (mode == 0) {
                erase(row_, col_, cols_);
            } else if (mode == 2) {
                erase(row_, 0, cols_);
            } else {
                erase(row_, 0, col_ + 1);
            }
            break;
        }
        case 'X':
            if (wrap_) {
                fault("ECH with a wrap pending");
            }
            erase(row_, col_, col_ + arg(0, 1));
            break;
        case 'm':
            sgr(p);
            break;
        default:
            fault(std::string("CSI final ") + static_cast<char>(fin));
            break;
        }
    }

    void byte(uint8_t b) {
        switch (state_) {
        case ESCAPE:
            state_ = GROUND;
            if (b == '[') {
                state_ = CSI;
                params_.clear();
            } else if (b == ']') {
                state_ = OSC;
                params_.clear();
            } else if (b == '(') {
                state_ = CHARSET;
            } else if (b != '=' && b != '>') {
                fault(std::string("ESC ") + static_cast<char>(b));
            }
            return;
        case CHARSET:
            state_ = GROUND;
            if (b != 'B') {
                fault(std::string("character set ") + static_cast<char>(b));
            }
            return;
        case CSI:
            if (b >= 0x40 && b <= 0x7E) {
                state_ = GROUND;
                csi(b);
            } else {
                params_ += static_cast<char>(b);
            }
            return;
        case OSC:
        case OSC_ESC:
            if (b == 0x07 || (state_ == OSC_ESC && b == '\\')) {
                if (params_ == "999") {
                    ++markers_;
                }
                state_ = GROUND;
            } else if (b == 0x1B) {
                state_ = OSC_ESC;
            } else {
                params_ += static_cast<char>(b);
                state_ = OSC;
            }
            return;
        case GROUND:
            break;
        }
        if (utf8_left_ > 0) {
            if ((b & 0xC0) == 0x80) {
                utf8_ += static_cast<char>(b);
                cp_ = (cp_ << 6) | (b & 0x3F);
                if (--utf8_left_ == 0) {
                    glyph(utf8_, cp_);
                }
                return;
            }
            fault("broken UTF-8");
            utf8_left_ = 0;
        }
        if (b >= 0x80) {
            int len = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
            if (len < 0) {
                fault("stray byte");
                return;
            }
            utf8_.assign(1, static_cast<char>(b));
            cp_ = b & (0x3F >> len);
            utf8_left_ = len;
            return;
        }
        if (b >= 0x20 && b < 0x7F) {
            glyph(std::string(1, static_cast<char>(b)), b);
            return;
        }
        switch (b) {
        case 0x1B:
            state_ = ESCAPE;
            break;
        case '\r':
            col_ = 0;
            wrap_ = false;
            break;
        case '\n':
            if (wrap_) {
                fault("LF with a wrap pending");
            }
            wrap_ = false;
            line_feed();
            break;
        case '\b':
            if (wrap_) {
                fault("BS with a wrap pending");
            }
            wrap_ = false;
            col_ = col_ > 0 ? col_ - 1 : 0;
            break;
        case 0x07:
            break;
        case 0x0F:
            break; // the first character set again: it is the only one in use
        default:
            fault("control byte " + std::to_string(b));
            break;
        }
    }

    bool ambiguous_wide_;
    vt_kind kind_;
    int cols_ = 0;
    int rows_ = 0;
    std::vector<std::vector<vt_cell>> cells_;
    int row_ = 0;
    int col_ = 0;
    bool wrap_ = false;
    int fg_ = -1;
    int bg_ = -1;
    bool blink_ = false;
    bool cursor_shown_ = true;
    parse_state state_ = GROUND;
    std::string params_;
    std::string utf8_;
    uint32_t cp_ = 0;
    int utf8_left_ = 0;
    int markers_ = 0;
    std::vector<std::string> faults_;
};
