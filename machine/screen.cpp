// The BIOS text screen (interrupt 10h) and the DOS console output that writes on it.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "machine/internal.h"

mach_cell mach_screen[MACH_ROWS_MAX][MACH_COLS];
mach_span mach_dirty[MACH_ROWS_MAX];
bool mach_any_dirty = false;
bool mach_fresh_screen = false;
int mach_cur_row = 0;
int mach_cur_col = 0;
int mach_video_mode = 3;
int mach_kcode = 1;
bool mach_jis_mode = false;
bool mach_screen_owned = false;

namespace {

constexpr uint8_t BLANK_ATTR = 7;

// Escape bytes of the output stream held until they are known to be a JIS shift or not.
char esc_held[3];
int esc_count = 0;
// The console output's last byte began a two-byte character: the next one completes it.
bool pair_open = false;

// Line mode (the screen not owned): how far the host's standard output has been given the
// text of the screen. Writes run from here to the cursor, as on a DOS console.
int line_row = 0;
int line_col = 0;

int rows() {
    return mach_text_rows();
}

void mark(int row, int lo, int hi) {
    mach_span &d = mach_dirty[row];
    if (d.lo > d.hi) {
        d.lo = static_cast<uint8_t>(lo);
        d.hi = static_cast<uint8_t>(hi);
    } else {
        if (lo < d.lo) {
            d.lo = static_cast<uint8_t>(lo);
        }
        if (hi > d.hi) {
            d.hi = static_cast<uint8_t>(hi);
        }
    }
    mach_any_dirty = true;
}

void draw_vga_cells(int row, int from, int to);

void blank_cell(mach_cell &c, uint8_t attr) {
    c.ch = ' ';
    c.attr = attr;
    c.jis = 0;
}

// AX=0601h over the whole screen, as the teletype does when it runs off the last row.
void scroll_screen_one(uint8_t attr) {
    mach_line_sync();
    if (line_row > 0) {
        --line_row;
    } else {
        line_col = 0;
    }
    int n = rows();
    for (int r = 1; r < n; ++r) {
        std::memcpy(mach_screen[r - 1], mach_screen[r], sizeof mach_screen[r]);
    }
    for (int c = 0; c < MACH_COLS; ++c) {
        blank_cell(mach_screen[n - 1][c], attr);
    }
    for (int r = 0; r < n; ++r) {
        mark(r, 0, MACH_COLS - 1);
    }
    if (mach_video_mode == 0x12) {
        for (int r = 0; r < n; ++r) {
            draw_vga_cells(r, 0, MACH_COLS - 1);
        }
    }
}

// In mode 12h the console draws the text into the planes: the glyphs of the row that touch
// columns from..to, a two-byte character as one 16x16 picture over its two cells.
void draw_vga_cells(int row, int from, int to) {
    mach_glyph glyphs[MACH_COLS];
    int n = mach_decode_row(row, glyphs);
    for (int i = 0; i < n; ++i) {
        const mach_glyph &g = glyphs[i];
        if (g.col + g.width - 1 < from || g.col > to) {
            continue;
        }
        if (g.width == 2) {
            mach_vga_draw_wide(row, g.col, g.utf8, g.attr);
        } else {
            mach_vga_draw_char(row, g.col, mach_screen[row][g.col].ch, g.attr & 0x7F);
        }
    }
}

void put_cell(int row, int col, uint8_t ch, uint8_t attr) {
    mach_cell &c = mach_screen[row][col];
    uint8_t jis = mach_jis_mode ? 1 : 0;
    if (c.ch != ch || c.attr != attr || c.jis != jis) {
        c.ch = ch;
        c.attr = attr;
        c.jis = jis;
        mark(row, col, col);
    }
    if (mach_video_mode == 0x12) {
        // The byte may complete or break a pair with either neighbour.
        if (attr & 0x80) {
            // Bit 7: the glyph is XORed onto what the cell shows.
            draw_vga_cells(row, col - 1, col - 1);
            draw_vga_cells(row, col + 1, col + 1);
            mach_vga_draw_char(row, col, ch, attr);
        } else {
            draw_vga_cells(row, col - 1, col + 1);
        }
    }
}

// AH=0Eh without claiming the screen: the console output path shares it.
void teletype(uint8_t ch) {
    switch (ch) {
    case '\r':
        mach_cur_col = 0;
        return;
    case '\n':
        if (mach_cur_row + 1 >= rows()) {
            scroll_screen_one(BLANK_ATTR);
        } else {
            ++mach_cur_row;
        }
        return;
    case '\b':
        if (mach_cur_col > 0) {
            --mach_cur_col;
        }
        return;
    case 7:
        if (mach_pres->bell != nullptr) {
            mach_pres->bell();
        }
        return;
    default:
        break;
    }
    // In text mode the teletype keeps the attribute already in the cell.
    put_cell(mach_cur_row, mach_cur_col, ch, mach_screen[mach_cur_row][mach_cur_col].attr);
    if (++mach_cur_col >= MACH_COLS) {
        // The scroll sees the cursor past the last column, so the whole row is printed
        // before it moves up.
        if (mach_cur_row + 1 >= rows()) {
            scroll_screen_one(BLANK_ATTR);
        } else {
            ++mach_cur_row;
        }
        mach_cur_col = 0;
    }
}

// The game's standard output is a text stream, as a DOS C library keeps it: a newline is
// written as CR LF. As a Japanese DOS console does, a two-byte character that would begin in
// the last column moves whole to the next line.
void console_byte(uint8_t b) {
    if (b == '\n') {
        teletype('\r');
    }
    if (pair_open || b < 0x20) {
        pair_open = false;
    } else if (mach_kcode == 2 ? (mach_jis_mode && b > 0x20 && b < 0x7F)
                               : mach_is_lead(mach_kcode, b)) {
        pair_open = true;
        if (mach_cur_col == MACH_COLS - 1) {
            teletype('\r');
            teletype('\n');
        }
    }
    teletype(b);
}

// The text of the glyphs of `row` that start in columns from..to-1.
std::string cells_text(int row, int from, int to) {
    mach_glyph glyphs[MACH_COLS];
    int n = mach_decode_row(row, glyphs);
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (glyphs[i].col >= from && glyphs[i].col < to) {
            text += glyphs[i].utf8;
        }
    }
    return text;
}

std::string trimmed(std::string text) {
    size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// A first byte just before the cursor waits for its partner before it is shown.
int line_end_col(int row, int col) {
    if (col <= 0) {
        return col;
    }
    const mach_cell &c = mach_screen[row][col - 1];
    bool lead =
        mach_kcode == 2 ? (c.jis && c.ch > 0x20 && c.ch < 0x7F) : mach_is_lead(mach_kcode, c.ch);
    if (!lead) {
        return col;
    }
    // It is a first byte only when the row up to it does not already pair it.
    mach_glyph glyphs[MACH_COLS];
    int n = mach_decode_row(row, glyphs);
    for (int i = 0; i < n; ++i) {
        if (glyphs[i].col == col - 1) {
            return glyphs[i].width == 1 ? col - 1 : col;
        }
    }
    return col;
}

} // namespace

void mach_line_sync() {
    if (mach_screen_owned) {
        return;
    }
    int rows = mach_text_rows();
    if (line_row >= rows) {
        line_row = rows - 1;
    }
    std::string out;
    int end = line_end_col(mach_cur_row, mach_cur_col);
    if (mach_cur_row < line_row) {
        // Text has no way up: the host goes on where the cursor now is.
        line_row = mach_cur_row;
        line_col = end;
        return;
    }
    if (mach_cur_row == line_row) {
        if (end > line_col) {
            out += cells_text(line_row, line_col, end);
        } else if (end < line_col) {
            // Back over what was written, showing what the cells hold now.
            std::string back(static_cast<size_t>(line_col - end), '\b');
            out += back;
            out += cells_text(line_row, end, line_col);
            out += back;
        }
    } else {
        out += trimmed(cells_text(line_row, line_col, MACH_COLS));
        out += '\n';
        for (int r = line_row + 1; r < mach_cur_row; ++r) {
            out += trimmed(cells_text(r, 0, MACH_COLS));
            out += '\n';
        }
        out += cells_text(mach_cur_row, 0, end);
    }
    line_row = mach_cur_row;
    line_col = end;
    if (!out.empty() && mach_pres->host_out != nullptr) {
        mach_pres->host_out(out.data(), out.size());
    }
}

void mach_line_restart() {
    line_row = mach_cur_row;
    line_col = mach_cur_col;
}

void mach_console_put_raw(uint8_t b) {
    teletype(b);
    mach_line_sync();
}

int mach_text_rows() {
    return mach_video_mode == 0x12 ? MACH_VGA_ROWS : MACH_TEXT_ROWS;
}

mach_cell mach_cell_at(int row, int col) {
    if (row < 0 || row >= MACH_ROWS_MAX || col < 0 || col >= MACH_COLS) {
        return mach_cell{' ', BLANK_ATTR, 0};
    }
    return mach_screen[row][col];
}

void mach_screen_clear_all() {
    for (auto &row : mach_screen) {
        for (auto &c : row) {
            blank_cell(c, BLANK_ATTR);
        }
    }
    mach_cur_row = 0;
    mach_cur_col = 0;
    mach_mark_all();
    mach_fresh_screen = true;
}

void mach_mark_all() {
    for (int r = 0; r < MACH_ROWS_MAX; ++r) {
        mark(r, 0, MACH_COLS - 1);
    }
}

void mach_take_marks() {
    for (mach_span &d : mach_dirty) {
        d.lo = 1;
        d.hi = 0;
    }
    mach_any_dirty = false;
    mach_fresh_screen = false;
}

void mach_console_reset() {
    esc_count = 0;
    pair_open = false;
    mach_jis_mode = false;
    line_row = 0;
    line_col = 0;
}

void mach_claim_screen() {
    if (mach_screen_owned) {
        return;
    }
    mach_line_sync();
    mach_screen_owned = true;
    if (mach_pres->take != nullptr) {
        mach_pres->take();
    }
}

// Every pair on the screen may read differently in the new code.
void mach_set_console_code(int kcode) {
    int code = (kcode >= 0 && kcode <= 2) ? kcode : 0;
    if (code != mach_kcode) {
        // What line mode has not shown yet was written in the old code.
        if (!mach_screen_owned) {
            mach_line_sync();
        }
        mach_kcode = code;
        mach_mark_all();
    }
}

int mach_console_code() {
    return mach_kcode;
}

// AH=00h: setting a mode clears the screen and homes the cursor, as the BIOS does. Every mode
// but 12h is taken as text mode 3; 12h on a terminal that cannot show it (and no window to
// show it in) is refused, the screen unchanged.
void bios_set_mode(int mode) {
    // like a BIOS without the mode: asked for one it cannot show, it leaves the screen alone
    if (mode == 0x12 && !mach_can_show_graphics()) {
        return;
    }
    mach_claim_screen();
    mach_video_mode = mode == 0x12 ? 0x12 : 3;
    mach_screen_clear_all();
    if (mach_video_mode == 0x12) {
        mach_vga_load_font(); // read when graphics first need it, not on the way to a text screen
        mach_vga_reset();
    }
}

// AH=0Fh: AL the mode, AH the columns.
int bios_get_mode(int *columns) {
    if (columns != nullptr) {
        *columns = MACH_COLS;
    }
    return mach_video_mode;
}

// AH=02h: the cursor is kept on the screen (a real BIOS would let it wander off and lose
// output there).
void bios_set_cursor(int row, int col) {
    mach_cur_row = row < 0 ? 0 : (row >= rows() ? rows() - 1 : row);
    mach_cur_col = col < 0 ? 0 : (col >= MACH_COLS ? MACH_COLS - 1 : col);
}

// AH=03h.
void bios_get_cursor(int *row, int *col) {
    if (row != nullptr) {
        *row = mach_cur_row;
    }
    if (col != nullptr) {
        *col = mach_cur_col;
    }
}

// AH=06h: 0 lines, or more lines than the window holds, clears the whole window.
void bios_scroll_up(int lines, int attr, int top, int left, int bottom, int right) {
    if (top < 0) {
        top = 0;
    }
    if (left < 0) {
        left = 0;
    }
    if (bottom >= rows()) {
        bottom = rows() - 1;
    }
    if (right >= MACH_COLS) {
        right = MACH_COLS - 1;
    }
    if (top > bottom || left > right) {
        return;
    }
    int height = bottom - top + 1;
    if (lines <= 0 || lines > height) {
        lines = height;
        mach_claim_screen(); // clearing a window is the first thing a screen program does
        // The whole screen cleared is the program drawing its screen anew (a redraw command,
        // a new level): the terminal starts afresh too.
        if (top == 0 && left == 0 && bottom == rows() - 1 && right == MACH_COLS - 1) {
            mach_fresh_screen = true;
        }
    } else {
        mach_line_sync();
        if (!mach_screen_owned && top <= line_row && line_row <= bottom) {
            line_row = line_row - lines < top ? top : line_row - lines;
        }
    }
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (r + lines <= bottom) {
                mach_screen[r][c] = mach_screen[r + lines][c];
            } else {
                blank_cell(mach_screen[r][c], static_cast<uint8_t>(attr));
            }
        }
        mark(r, left, right);
        if (mach_video_mode == 0x12) {
            draw_vga_cells(r, left, right);
        }
    }
}

// AH=09h: `count` copies from the cursor onward, running on to the next rows and clipped at
// the end of the screen; the cursor does not move.
void bios_write_char_attr(uint8_t ch, uint8_t attr, int count) {
    int pos = mach_cur_row * MACH_COLS + mach_cur_col;
    int end = rows() * MACH_COLS;
    for (int i = 0; i < count && pos < end; ++i, ++pos) {
        put_cell(pos / MACH_COLS, pos % MACH_COLS, ch, attr);
    }
}

// AH=0Eh: CR, LF (scrolling at the bottom), BS (not past column 0) and BEL are obeyed; any
// other byte is written in the cell's attribute and the cursor advances, wrapping.
void bios_teletype(uint8_t ch) {
    teletype(ch);
}

// AX=1130h BH=0: DL is the row count minus one (16-line font on a 400- or 480-line screen).
int bios_font_rows() {
    return rows() - 1;
}

// AX=1A00h: BL 8, colour VGA.
int bios_display_combination() {
    return 8;
}

void con_write(const char *bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        uint8_t b = static_cast<uint8_t>(bytes[i]);
        if (esc_count == 0) {
            if (b == 0x1B) {
                esc_held[esc_count++] = static_cast<char>(b);
            } else {
                console_byte(b);
            }
            continue;
        }
        esc_held[esc_count++] = static_cast<char>(b);
        if (esc_count == 2) {
            if (b == '$' || b == '(') {
                continue;
            }
        } else if (esc_held[1] == '$' && (b == 'B' || b == '@')) {
            mach_jis_mode = true;
            esc_count = 0;
            continue;
        } else if (esc_held[1] == '(' && (b == 'B' || b == 'J')) {
            mach_jis_mode = false;
            esc_count = 0;
            continue;
        }
        // Not a shift sequence: the held bytes are ordinary output, except a new ESC, which
        // may start one.
        bool restart = b == 0x1B;
        int held = esc_count - (restart ? 1 : 0);
        esc_count = 0;
        for (int k = 0; k < held; ++k) {
            console_byte(static_cast<uint8_t>(esc_held[k]));
        }
        if (restart) {
            esc_held[esc_count++] = static_cast<char>(b);
        }
    }
    mach_line_sync();
}

// In line mode the host gets the text now; while the screen is owned the next key read or
// pause shows it, so that a key costs one frame however often the game flushes.
void con_flush() {
    if (!mach_screen_owned) {
        mach_line_sync();
    }
}

mach_code mach_text_glyph_at(int row, int col) {
    const mach_cell &c = mach_screen[row][col];
    if (col + 1 < MACH_COLS) {
        const mach_cell &d = mach_screen[row][col + 1];
        uint32_t code = 0;
        if (mach_kcode == 2) {
            if (c.jis && d.jis && c.ch > 0x20 && c.ch < 0x7F) {
                code = mach_pair_utf8(2, c.ch, d.ch);
            }
        } else if (mach_is_lead(mach_kcode, c.ch)) {
            code = mach_pair_utf8(mach_kcode, c.ch, d.ch);
        }
        if (code != 0) {
            return {code, 2};
        }
    }
    uint8_t b = c.ch;
    if (mach_kcode == 2 && c.jis && b > 0x20 && b < 0x7F) {
        return {'?', 1}; // half of a JIS pair
    }
    uint32_t code = mach_byte_utf8(mach_kcode, b);
    return {code != 0 ? code : '?', 1};
}

int mach_decode_row(int row, mach_glyph out[MACH_COLS]) {
    if (row < 0 || row >= MACH_ROWS_MAX) {
        return 0;
    }
    int n = 0;
    for (int col = 0; col < MACH_COLS;) {
        mach_code code = mach_glyph_at(row, col);
        mach_glyph &g = out[n++];
        g.col = static_cast<uint8_t>(col);
        g.width = static_cast<uint8_t>(code.width);
        g.attr = mach_screen[row][col].attr;
        int k = 0;
        for (uint32_t v = code.utf8; v != 0; v >>= 8) {
            g.utf8[k++] = static_cast<char>(v & 0xFF);
        }
        g.utf8[k] = '\0';
        col += code.width;
    }
    return n;
}

// A plain array, not a string: the row is also read on the way out of the program, after
// function-local objects may already be gone.
const char *mach_row_utf8(int row) {
    static char text[MACH_COLS * sizeof(mach_glyph{}.utf8) + 1];
    mach_glyph glyphs[MACH_COLS];
    int n = mach_decode_row(row, glyphs);
    size_t len = 0;
    for (int i = 0; i < n; ++i) {
        for (const char *p = glyphs[i].utf8; *p != '\0' && len + 1 < sizeof text; ++p) {
            text[len++] = *p;
        }
    }
    while (len > 0 && text[len - 1] == ' ') {
        --len;
    }
    text[len] = '\0';
    return text;
}

bool mach_dump_screen(const char *path) {
    if (path == nullptr) {
        return false;
    }
    FILE *f = std::fopen(path, "w");
    if (f == nullptr) {
        return false;
    }
    bool ok = true;
    for (int r = 0; r < mach_text_rows(); ++r) {
        if (std::fprintf(f, "%s\n", mach_row_utf8(r)) < 0) {
            ok = false;
        }
    }
    if (std::fclose(f) != 0) {
        ok = false;
    }
    return ok;
}
