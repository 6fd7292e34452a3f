// Kanji codes: console code, output conversion, boundaries, line breaks, worn characters, words.
#include "display/jlib.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "combat/polyself.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "machine/host.h"
#include "platform/pcsys.h"
#include "platform/video.h"

// Moves Japanese text between the internal EUC-JP form and the console's code, and keeps two-byte
// characters whole where text is cut. str2ic and ic2str convert strings; jbuffer and cbuffer take
// single bytes through kanji_machine, which holds a first byte until its partner arrives and then
// calls the output functions. setkcode sets the codes that these read. The line splitters, the
// wear routines and the word tables work on the internal form. Conversions return static buffers,
// so a result lasts until the next call.
int output_kcode = KCODE_SJIS;
int input_kcode = KCODE_SJIS;
// 1 while the last output was a two-byte character, 0 otherwise. The tty_ functions compare it
// with the next character, so that a JIS shift is sent at a change and not for each character.
int kmode = 0;

namespace {

enum { CONV_BUFSZ = 1024 };

char str2ic_buf[CONV_BUFSZ];
char ic2str_buf[CONV_BUFSZ];
// The single shift that brings a one-byte katakana into EUC-JP.
constexpr unsigned char SS2 = 0x8E;

unsigned char e2sj_buf[2];
unsigned char sj2e_buf[2];

// Each stream has its own state, so a half character waiting in one cannot pair with a byte from
// another. The two defaults serve callers that pass no state.
kanji_pending jputchar_state;
kanji_pending cputchar_state;
kanji_pending jbuffer_default;
kanji_pending cbuffer_default;

void console_escape(const char *bytes, int n) {
    console_write(bytes, size_t(n));
}

void (*escape_sink)(const char *bytes, int n) = console_escape;

// The shift sequences of a JIS console go to the standard output stream, not the screen.
void jis_shift_in() {
    // ESC $ B announces two-byte characters to a JIS terminal; ESC ( B in jis_shift_out returns it
    // to ASCII.
    escape_sink("\033$B", 3);
}

void jis_shift_out() {
    escape_sink("\033(B", 3);
}

// The common machine of jbuffer and cbuffer; `convert` says whether pairs change code.
int kanji_machine(unsigned int c, kanji_pending *p, kanji_reset_fn reset, kanji_put1_fn put1,
                  kanji_put2_fn put2, bool convert) {
    // Returns 0 when a first byte is held, 1 or 2 for the bytes put out, and -1 when a zero byte
    // led to reset. The mask undoes the sign extension of a plain char.
    c &= 0xFF;
    if (p->pending) {
        unsigned char pair[2] = {static_cast<unsigned char>(p->byte1),
                                 static_cast<unsigned char>(c)};
        if (convert) {
            switch (output_kcode) {
            case KCODE_EUC:
                break;
            case KCODE_SJIS: {
                if (pair[0] == SS2 && sjis_kana(pair[1])) {
                    // one byte in Shift-JIS; a blank keeps the two cells the text counts
                    pair[0] = pair[1];
                    pair[1] = ' ';
                    break;
                }
                const unsigned char *s = e2sj(pair);
                pair[0] = s[0];
                pair[1] = s[1];
                break;
            }
            case KCODE_JIS:
                pair[0] &= 0x7F;
                pair[1] &= 0x7F;
                break;
            default:
                impossible("Unknown kcode!");
                break;
            }
        }
        // Cleared before put2, so a callback that writes through the same state starts a new
        // character.
        p->pending = 0;
        put2(pair[0], pair[1]);
        return 2;
    }
    // text already in the console's code may hold Shift-JIS katakana, one byte each
    const bool single = !convert && output_kcode == KCODE_SJIS && sjis_kana(c);
    if ((c & 0x80) && !single) {
        p->pending = 1;
        p->byte1 = int(c);
        return 0;
    }
    if (c) {
        put1(int(c));
        return 1;
    }
    reset();
    return -1;
}

} // namespace

// ---- code selection and conversion -----------------------------------------------------------

int setkcode(int letter) {
    int code;
    switch (letter) {
    case 'S':
    case 's':
    case 'I':
    case 'i':
        code = KCODE_SJIS;
        break;
    case 'J':
    case 'j':
        code = KCODE_JIS;
        break;
    default: // 'E', 'e' and anything unknown
        code = KCODE_EUC;
        break;
    }
    output_kcode = input_kcode = code;
    return code;
}

const unsigned char *e2sj(const unsigned char *pair) {
    int j1 = pair[0] & 0x7F;
    int j2 = pair[1] & 0x7F;
    // Shift-JIS packs two rows into one first byte, and that byte jumps from 0x9F to 0xE0 after
    // row 0x5E. "あ", A4 A2, has j1 = 0x24 and j2 = 0x22: 0x25 >> 1 is 0x12, plus 0x70 gives 0x82,
    // and the even row gives 0x22 + 0x7E = 0xA0.
    e2sj_buf[0] = static_cast<unsigned char>(((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70 : 0xB0));
    if (j1 & 1) {
        // An odd row takes the lower part of the second byte's range, which must skip 0x7F: 0x5F
        // becomes 0x7E, but 0x60 becomes 0x80.
        e2sj_buf[1] = static_cast<unsigned char>(j2 + (j2 >= 0x60 ? 0x20 : 0x1F));
    } else {
        e2sj_buf[1] = static_cast<unsigned char>(j2 + 0x7E);
    }
    return e2sj_buf;
}

const unsigned char *sj2e(const unsigned char *pair) {
    int s1 = pair[0];
    int s2 = pair[1];
    // The inverse of e2sj: row is the even row of the pair, and a second byte below 0x9F means the
    // odd row before it. 83 41 gives row 0x26, hence j1 = 0x25 and j2 = 0x22, and with the high
    // bits A5 A2.
    int row = (s1 - (s1 < 0xA0 ? 0x70 : 0xB0)) * 2;
    int j1, j2;
    if (s2 < 0x9F) {
        j1 = row - 1;
        j2 = s2 - (s2 > 0x7F ? 0x20 : 0x1F);
    } else {
        j1 = row;
        j2 = s2 - 0x7E;
    }
    sj2e_buf[0] = static_cast<unsigned char>(j1 | 0x80);
    sj2e_buf[1] = static_cast<unsigned char>(j2 | 0x80);
    return sj2e_buf;
}

char *str2ic(const char *text) {
    if (!text) {
        return nullptr;
    }
    const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
    // A result that would not fit ends at the last whole character that does.
    size_t o = 0;
    const size_t room = CONV_BUFSZ - 1;
    switch (input_kcode) {
    case KCODE_SJIS:
        while (*s) {
            // This test comes first because these bytes have the high bit set but stand alone in
            // Shift-JIS. Each grows to two bytes, SS2 and itself, so the result can be longer than
            // the input.
            if (sjis_kana(*s)) {
                if (o + 2 > room) {
                    break;
                }
                str2ic_buf[o++] = char(SS2);
                str2ic_buf[o++] = char(*s++);
            } else if (*s & 0x80) {
                if (!s[1] || o + 2 > room) {
                    break;
                }
                const unsigned char *e = sj2e(s);
                str2ic_buf[o++] = char(e[0]);
                str2ic_buf[o++] = char(e[1]);
                s += 2;
            } else {
                if (o + 1 > room) {
                    break;
                }
                str2ic_buf[o++] = char(*s++);
            }
        }
        break;
    case KCODE_JIS: {
        // two follows the shift sequences, which are consumed and not copied. pending_first says
        // that half a character has been written, so the check for two free bytes applies to first
        // bytes only.
        bool two = false;
        bool pending_first = false;
        while (*s) {
            if (s[0] == 0x1B && s[1] == '$' && (s[2] == 'B' || s[2] == '@')) {
                two = true;
                s += 3;
                continue;
            }
            if (s[0] == 0x1B && s[1] == '(' && (s[2] == 'B' || s[2] == 'J')) {
                two = false;
                s += 3;
                continue;
            }
            // Keep a two-byte character whole when the buffer runs out.
            if (two && !pending_first && o + 2 > room) {
                break;
            }
            if (o + 1 > room) {
                break;
            }
            str2ic_buf[o++] = char(two ? (*s | 0x80) : *s);
            pending_first = two && !pending_first;
            s++;
        }
        if (pending_first) {
            o--; // a first byte with nothing after it is not kept
        }
        break;
    }
    default:
        while (*s && o < room) {
            str2ic_buf[o++] = char(*s++);
        }
        str2ic_buf[o] = '\0';
        if (*s && o > 0 && is_kanji1(str2ic_buf, int(o) - 1)) {
            o--; // never leave half a character at the cut
        }
        break;
    }
    str2ic_buf[o] = '\0';
    return str2ic_buf;
}

const char *outside_told(const char *utf8) {
    static char buf[CONV_BUFSZ];
    std::string bytes = host_text_told(utf8, input_kcode);
    // The copy keeps this result apart from str2ic_buf, which a later str2ic call overwrites.
    std::snprintf(buf, sizeof buf, "%s", str2ic(bytes.c_str()));
    return buf;
}

bool sjis_kana(unsigned char b) {
    return b >= 0xA1 && b <= 0xDF;
}

const char *outside2console(const char *utf8, bool *whole) {
    static char buf[CONV_BUFSZ];
    std::string bytes = host_text_in(utf8, input_kcode, whole);
    // A cut keeps whole characters: str2ic of the result drops a lone first byte at the end.
    std::snprintf(buf, sizeof buf, "%s", bytes.c_str());
    return buf;
}

char *ic2str(const char *text) {
    if (!text) {
        return nullptr;
    }
    const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
    size_t o = 0;
    const size_t room = CONV_BUFSZ - 1;
    while (*s) {
        if (*s & 0x80) {
            if (!s[1] || o + 2 > room) {
                break;
            }
            // Here the katakana shrinks to a single byte, while kanji_machine adds a blank to keep
            // two cells.
            if (output_kcode == KCODE_SJIS && s[0] == SS2 && sjis_kana(s[1])) {
                ic2str_buf[o++] = char(s[1]);
            } else if (output_kcode == KCODE_SJIS) {
                const unsigned char *j = e2sj(s);
                ic2str_buf[o++] = char(j[0]);
                ic2str_buf[o++] = char(j[1]);
            } else {
                ic2str_buf[o++] = char(s[0]);
                ic2str_buf[o++] = char(s[1]);
            }
            s += 2;
        } else {
            if (o + 1 > room) {
                break;
            }
            ic2str_buf[o++] = char(*s++);
        }
    }
    ic2str_buf[o] = '\0';
    return ic2str_buf;
}

// ---- character output ------------------------------------------------------------------------

int jbuffer(unsigned int c, kanji_pending *pending, kanji_reset_fn reset, kanji_put1_fn put1,
            kanji_put2_fn put2) {
    // A null argument selects the default state or the matching tty_ function. cbuffer has
    // defaults of its own and passes false, because its text is already in the console's code.
    return kanji_machine(c, pending ? pending : &jbuffer_default, reset ? reset : tty_reset,
                         put1 ? put1 : tty_jputc, put2 ? put2 : tty_jputc2, true);
}

int cbuffer(unsigned int c, kanji_pending *pending, kanji_reset_fn reset, kanji_put1_fn put1,
            kanji_put2_fn put2) {
    return kanji_machine(c, pending ? pending : &cbuffer_default, reset ? reset : tty_reset,
                         put1 ? put1 : tty_cputc, put2 ? put2 : tty_cputc2, false);
}

int jputchar(int c) {
    return jbuffer(static_cast<unsigned int>(c) & 0xFF, &jputchar_state);
}

int cputchar(int c) {
    return cbuffer(static_cast<unsigned int>(c) & 0xFF, &cputchar_state);
}

void jputs(const char *text) {
    for (const char *p = text; *p; p++) {
        jputchar(static_cast<unsigned char>(*p));
    }
    jputchar('\n');
}

void tty_jputc(int c) {
    if (kmode == 1 && output_kcode == KCODE_JIS) {
        jis_shift_out();
    }
    kmode = 0;
    xputc(c);
}

void tty_cputc(int c) {
    tty_jputc(c);
}

void tty_jputc2(int c1, int c2) {
    // Only the first character of a run sends the shift; the following ones find kmode at 1.
    if (kmode == 0 && output_kcode == KCODE_JIS) {
        jis_shift_in();
    }
    kmode = 1;
    xputc2(c1, c2);
}

void tty_cputc2(int c1, int c2) {
    kmode = 1;
    xputc2(c1, c2);
}

void tty_reset() {
    if (kmode == 1 && output_kcode == KCODE_JIS) {
        jis_shift_out();
    }
    kmode = 0;
}

void jlib_reset_streams() {
    // Forgets waiting first bytes and the mode without sending a shift; tty_reset is the one that
    // tells the terminal.
    jputchar_state = {};
    cputchar_state = {};
    jbuffer_default = {};
    cbuffer_default = {};
    kmode = 0;
}

void set_kanji_escape_sink(void (*sink)(const char *bytes, int n)) {
    escape_sink = sink ? sink : console_escape;
}

// ---- character boundaries --------------------------------------------------------------------

int is_kanji(unsigned int c) {
    return (c & 0x80) != 0;
}

namespace {

// Walks text from its start to byte n; returns the byte reached and what remains of n. A first
// byte just before the terminator counts as one byte, so the walk never passes the end.
const unsigned char *boundary_walk(const char *text, int *n) {
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    // n ends at 0 if the byte starts a character, at -1 if it is a second half, and above 0 if the
    // text was shorter. For "aあ" and n = 2 it goes 2, 1, -1, so is_kanji2 returns 1.
    while (*p && *n > 0) {
        if ((*p & 0x80) && p[1]) {
            p += 2;
            *n -= 2;
        } else {
            p++;
            *n -= 1;
        }
    }
    return p;
}

} // namespace

int is_kanji1(const char *text, int n) {
    const unsigned char *p = boundary_walk(text, &n);
    return (n == 0 && (*p & 0x80)) ? 1 : 0;
}

int is_kanji2(const char *text, int n) {
    boundary_walk(text, &n);
    return n < 0 ? 1 : 0;
}

size_t char_fit(const char *text, size_t n) {
    size_t i = 0;
    while (text[i] != '\0') {
        size_t step = (static_cast<unsigned char>(text[i]) & 0x80) ? 2 : 1;
        if (step == 2 && text[i + 1] == '\0') {
            break;
        }
        // For "aあ" and n = 2 the result is 1: the second character needs bytes 1 and 2 and does
        // not fit whole.
        if (i + step > n) {
            break;
        }
        i += step;
    }
    return i;
}

void append_text(char *dst, size_t size, const char *text) {
    if (text == nullptr || size == 0) {
        return;
    }
    size_t len = std::strlen(dst);
    if (len + 1 >= size) {
        return;
    }
    size_t n = char_fit(text, size - 1 - len);
    std::memcpy(dst + len, text, n);
    dst[len + n] = '\0';
}

void copy_text(char *dst, size_t size, const char *text) {
    if (size == 0) {
        return;
    }
    // dst is emptied first, so text must not point into it.
    dst[0] = '\0';
    append_text(dst, size, text);
}

void format_text(char *dst, size_t size, const char *fmt, ...) {
    if (size == 0) {
        return;
    }
    std::va_list ap;
    va_start(ap, fmt);
    std::va_list again;
    // The first vsnprintf uses up ap, so a second pass over the arguments needs this copy.
    va_copy(again, ap);
    char whole[1024];
    // Formats outside dst and cuts afterwards, since vsnprintf straight into a small dst could
    // stop inside a two-byte character. Arguments may therefore point into dst. A result too long
    // for whole is formatted again at its exact size.
    int n = std::vsnprintf(whole, sizeof whole, fmt, ap);
    va_end(ap);
    if (n < 0) {
        dst[0] = '\0';
    } else if (static_cast<size_t>(n) < sizeof whole) {
        copy_text(dst, size, whole);
    } else {
        std::string longer(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(longer.data(), longer.size(), fmt, again);
        copy_text(dst, size, longer.c_str());
    }
    va_end(again);
}

bool ends_with(const char *text, const char *tail) {
    size_t tl = std::strlen(text), wl = std::strlen(tail);
    return tl >= wl && std::strcmp(text + tl - wl, tail) == 0;
}

void jcut(char *text, size_t limit) {
    size_t n = std::strlen(text);
    if (n > limit) {
        n = limit;
    }
    size_t i = 0;
    while (i < n) {
        size_t w = (static_cast<unsigned char>(text[i]) & 0x80) ? 2 : 1;
        if (i + w > n) {
            break;
        }
        i += w;
    }
    text[i] = '\0';
}

int isspace_8(int c) {
    // Passing most negative values to std::isspace is undefined, and the halves of two-byte
    // characters must not be taken for blanks.
    if (c > 127 || c < 0) {
        return 0;
    }
    return std::isspace(c) ? 1 : 0;
}

// ---- line breaking ---------------------------------------------------------------------------

namespace {

bool starts_with_at(const char *text, int pos, const char *what) {
    return std::strncmp(text + pos, what, std::strlen(what)) == 0;
}

// A rest that starts with one of these would begin the next line with a closing mark.
bool starts_closing(const char *text, int s) {
    char c = text[s];
    if (c == ']' || c == ')' || c == '}') {
        return true;
    }
    static const char *const marks[] = {"］", "）", "｝", "？", "、", "。", "，", "．"};
    // Without this check, the second half of one character and the first half of the next could
    // look like a mark.
    if (!is_kanji1(text, s)) {
        return false;
    }
    for (const char *m : marks) {
        if (starts_with_at(text, s, m)) {
            return true;
        }
    }
    return false;
}

} // namespace

void split_japanese(const char *text, char *first, char *rest, int width) {
    // first and rest must each have room for the whole text and its terminator, because either may
    // receive nearly all of it.
    const int len = int(std::strlen(text));
    int w = width;
    int split = 0;
    for (;;) {
        if (len < w) {
            std::memcpy(first, text, size_t(len) + 1);
            rest[0] = '\0';
            return;
        }
        const int m = w < 20 ? w : 20;
        // q is w moved back to the start of a character. A negative w must not reach is_kanji2,
        // which would return 1 for it.
        const int q = (w >= 0 && is_kanji2(text, w)) ? w - 1 : w;
        bool found = false;
        bool ran_out = false;
        if (m > 0) {
            // Looks back up to 20 bytes for a blank and cuts behind it, so the blank stays at the
            // end of first, which can then be longer than w.
            for (int i = 0; i < m && !found; i++) {
                int pos = q - i;
                if (isspace_8(static_cast<unsigned char>(text[pos]))) {
                    split = pos + 1;
                    found = true;
                } else if (is_kanji1(text, pos) && starts_with_at(text, pos, "　")) {
                    split = pos + 2;
                    found = true;
                }
            }
            if (!found) {
                // Without a blank, the cut goes before '[' or before the nearest two-byte
                // character. Going backwards, ']' is met first and sets inside, so the text
                // between brackets is kept together.
                bool inside = false;
                for (int j = 0; j < m; j++) {
                    int pos = q - j;
                    char ch = text[pos];
                    if (ch == '[') {
                        split = pos;
                        found = true;
                        break;
                    }
                    if (ch == ']') {
                        inside = true;
                    } else if (!inside && is_kanji1(text, pos)) {
                        split = pos;
                        found = true;
                        break;
                    }
                }
                ran_out = !found;
            }
        }
        if (found) {
            // A smaller w moves the cut to the left. "あい。" at width 4 would leave "。" alone in
            // rest; at 2 it splits into "あ" and "い。".
            if (w > 2 && starts_closing(text, split)) {
                w -= 2;
                continue;
            }
            break;
        }
        if (w <= 2) {
            split = ran_out ? q - m : q;
            break;
        }
        w -= 2;
    }
    // No usable cut: the whole text goes to first, whatever its length, and rest is empty.
    if (split <= 0 || split > len) {
        std::memcpy(first, text, size_t(len) + 1);
        rest[0] = '\0';
        return;
    }
    std::memcpy(first, text, size_t(split));
    first[split] = '\0';
    std::memcpy(rest, text + split, size_t(len - split) + 1);
}

namespace {

// Whether the character at `pos` is a letter of a word: kanji, katakana (with the marks that go
// inside a katakana word), the full-width letters and digits, Greek and Cyrillic, half-width
// kana, and the ASCII letters and digits. Hiragana, punctuation and blanks are not.
bool word_letter(const char *text, size_t pos) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if (!(c & 0x80)) {
        return std::isalnum(c) != 0;
    }
    const unsigned char c2 = static_cast<unsigned char>(text[pos + 1]);
    if (c == 0x8E || c >= 0xB0 || c == 0xA3 || c == 0xA5 || c == 0xA6 || c == 0xA7) {
        return true;
    }
    // 々, ー, ・ and ＝ stand inside words
    return c == 0xA1 && (c2 == 0xB9 || c2 == 0xBC || c2 == 0xA6 || c2 == 0xE1);
}

// Whether the character at `pos` opens a bracket (the cut after it would leave it alone).
bool opens_bracket(const char *text, size_t pos) {
    const char c = text[pos];
    if (c == '[' || c == '(' || c == '{') {
        return true;
    }
    static const char *const marks[] = {"［", "（", "｛", "「", "『"};
    for (const char *m : marks) {
        if (std::strncmp(text + pos, m, 2) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void split_keeping_words(const char *text, char *first, char *rest, int width, int keep) {
    const size_t len = std::strlen(text);
    if (width <= 0 || len < size_t(width)) {
        split_japanese(text, first, rest, width);
        return;
    }
    // One flag for each byte and one for the end; inside[at] forbids a cut before that byte
    // because a name runs across it.
    std::unique_ptr<bool[]> inside(new bool[len + 1]());
    jtrns_mark_names(text, inside.get());
    std::vector<size_t> starts; // of every character, and the end
    for (size_t i = 0; i < len; i += (static_cast<unsigned char>(text[i]) & 0x80) ? 2 : 1) {
        starts.push_back(i);
    }
    starts.push_back(len);
    // the cut before the k-th character
    auto cut_allowed = [&](size_t k) {
        // k must be at least 1, since starts[k - 1] is read. Two word letters in a row count as
        // one word, so a cut between two kanji is refused, while one between kanji and hiragana
        // can be allowed.
        const size_t at = starts[k], before = starts[k - 1];
        return !inside[at] && !(word_letter(text, before) && word_letter(text, at)) &&
               !opens_bracket(text, before) && !starts_closing(text, int(at));
    };
    auto blank_before = [&](size_t k) {
        const size_t before = starts[k - 1];
        return isspace_8(static_cast<unsigned char>(text[before])) ||
               std::strncmp(text + before, "　", 2) == 0;
    };
    size_t cut = 0;
    // Searches from the end, so the longest piece that fits wins. A blank counts if it lies near
    // the limit: at width 60 the cut must be from 41 to 60, and beyond keep.
    for (size_t k = starts.size() - 1; k > 0 && !cut; k--) {
        const size_t at = starts[k];
        if (at <= size_t(width) && at > size_t(keep) && at + 20 > size_t(width) &&
            blank_before(k) && !inside[at]) {
            cut = at;
        }
    }
    // Failing a blank, the last allowed cut beyond keep and up to width is taken; if there is
    // none, split_japanese decides.
    for (size_t k = starts.size() - 1; k > 0 && !cut; k--) {
        const size_t at = starts[k];
        if (at <= size_t(width) && at > size_t(keep) && at < len && cut_allowed(k)) {
            cut = at;
        }
    }
    if (!cut) {
        split_japanese(text, first, rest, width);
        return;
    }
    std::memcpy(first, text, cut);
    first[cut] = '\0';
    std::memcpy(rest, text + cut, len - cut + 1);
}

// ---- worn characters -------------------------------------------------------------------------

const unsigned char *rubout_lookup(const unsigned char *pair) {
    static const unsigned char unknown[4] = {0xA1, 0xA9, ' ', ' '}; // "？" and two blanks
    // Each 7-bit row takes 94 numbers: A4 A2 gives 36 * 94 + 34 = 3418. The RO limits must be
    // counted by the same formula. An entry holds two replacements of two bytes each.
    int linear = (pair[0] & 0x7F) * 94 + (pair[1] & 0x7F);
    if (linear >= RO0_FIRST && linear <= RO0_LAST) {
        return ro0[linear - RO0_FIRST];
    }
    if (linear >= RO1_FIRST && linear <= RO1_LAST) {
        return ro1[linear - RO1_FIRST];
    }
    if (linear >= RO2_FIRST && linear <= RO2_LAST) {
        return ro2[linear - RO2_FIRST];
    }
    return unknown;
}

int jrubout(char *text, int n, int ignored, int which) {
    if (is_kanji2(text, n)) {
        n--;
    }
    // A blank cannot wear any further and counts as done. The 0 below tells the caller that there
    // is no whole two-byte character here.
    if (text[n] == ' ') {
        return 1;
    }
    if (!is_kanji1(text, n) || !text[n + 1]) {
        return 0;
    }
    const unsigned char *e = rubout_lookup(reinterpret_cast<unsigned char *>(text + n));
    const unsigned char *alt = e;
    // The second replacement is used if which is 1 and the entry has one; two blanks mean that it
    // has none. Both are two bytes long, so the text keeps its length.
    if (!(e[2] == ' ' && e[3] == ' ') && which == 1) {
        alt = e + 2;
    }
    text[n] = char(alt[0]);
    text[n + 1] = char(alt[1]);
    return 1;
}

void jrndm_replace(char *pair) {
    int r = static_cast<unsigned char>(pair[0]) & 0x7F;
    int k = static_cast<unsigned char>(pair[1]) & 0x7F;
    // The draw stays within the row, so a digit becomes a digit and a hiragana a hiragana. For
    // "３", A3 B3, r is 0x23 and k is 0x33, and nk is drawn from 0x30 to 0x39.
    int nk = -1;
    if (r == 0x21) {
        nk = 0x21 + rn2(94);
    } else if (r == 0x23) {
        if (k <= 0x39) {
            nk = 0x30 + rn2(10);
        } else if (k <= 0x5A) {
            nk = 0x41 + rn2(26);
        } else if (k <= 0x7A) {
            nk = 0x61 + rn2(26);
        }
    } else if (r == 0x24 || r == 0x25) {
        nk = 0x21 + rn2(83);
    } else if (r == 0x26) {
        nk = k <= 0x30 ? 0x21 + rn2(24) : 0x41 + rn2(24);
    } else if (r == 0x27) {
        nk = k <= 0x40 ? 0x21 + rn2(33) : 0x51 + rn2(33);
    } else if (r == 0x4F) {
        // Rows 0x4F and 0x74 are only partly filled and get their own counts, 51 and 4. They must
        // be tested before the general kanji case below, which draws from 94 cells.
        nk = 0x21 + rn2(51);
    } else if (r == 0x74) {
        nk = 0x21 + rn2(4);
    } else if (r >= 0x30 && k <= 0x74) {
        nk = 0x21 + rn2(94);
    }
    if (nk < 0) {
        return; // rows with no kind to draw from stay as they are
    }
    pair[0] = char(r | 0x80);
    pair[1] = char(nk | 0x80);
}

// ---- word tables -----------------------------------------------------------------------------

namespace {

int armour_slot(int otyp) {
    // For armour the skill field holds the body slot. otyp is used as an index unchecked, so the
    // callers test valid_kind first.
    return shipped_objects[otyp].skill;
}

const char *tool_counter(int otyp) {
    // Null means that the tool has no counter of its own; numeral_of then falls back to its
    // default. food_counter works the same way.
    switch (otyp) {
    case LARGE_BOX:
    case CHEST:
    case ICE_BOX:
        return "箱";
    case SKELETON_KEY:
    case TALLOW_CANDLE:
    case WAX_CANDLE:
    case MAGIC_CANDLE:
    case WOODEN_FLUTE:
    case MAGIC_FLUTE:
    case PICK_AXE:
    case UNICORN_HORN:
    case TORCH:
    case GREEN_LIGHTSABER:
    case BLUE_LIGHTSABER:
    case RED_LIGHTSABER:
    case RED_DOUBLE_LIGHTSABER:
    case LEASH:
    case STETHOSCOPE:
    case TIN_OPENER:
    case MAGIC_MARKER:
    case PHIAL:
        return "本";
    case CREDIT_CARD:
    case BLINDFOLD:
    case TOWEL:
    case BANDAGE:
        return "枚";
    case FIGURINE:
        return "体";
    case EXPENSIVE_CAMERA:
    case TINNING_KIT:
        return "台";
    case MIRROR:
        return "面";
    case CRYSTAL_BALL:
        return "個";
    case CAN_OF_GREASE:
        return "缶";
    default:
        return nullptr;
    }
}

const char *food_counter(int otyp) {
    switch (otyp) {
    case CORPSE:
        return "体";
    case EGG:
    case MEATBALL:
    case EYEBALL:
    case APPLE:
    case PEAR:
    case ASIAN_PEAR:
    case ORANGE:
    case MELON:
        return "個";
    case MEAT_STICK:
    case SEVERED_HAND:
    case SPRIG_OF_WOLFSBANE:
    case CARROT:
    case BANANA:
    case MUSHROOM:
    case CANDY_BAR:
        return "本";
    case KELP_FROND:
    case EUCALYPTUS_LEAF:
    case CREAM_PIE:
    case FORTUNE_COOKIE:
    case PANCAKE:
    case TORTILLA:
    case HOLY_WAFER:
    case LEMBAS_WAFER:
        return "枚";
    case PILL:
        return "錠";
    default:
        return nullptr;
    }
}

} // namespace

const char *numeral_of(int otyp, int oclass, long quan) {
    // The general counter "つ" goes with native numbers up to nine; from ten on, the number stands
    // alone.
    const char *deflt = quan <= 9 ? "つ" : "";
    const char *c = nullptr;
    switch (oclass) {
    case WEAPON_CLASS:
        if (otyp == SHURIKEN) {
            return "枚";
        }
        // The sign of skill separates the two: what firearms shoot has the negative value, the
        // guns themselves the positive one. valid_kind protects the index into shipped_objects.
        if (valid_kind(otyp) && shipped_objects[otyp].skill == -skill::firearm) {
            return "発";
        }
        if (valid_kind(otyp) && shipped_objects[otyp].skill == skill::firearm) {
            return "丁";
        }
        return "本";
    case ARMOR_CLASS:
        return "着";
    case RING_CLASS:
    case AMULET_CLASS:
        return deflt;
    case TOOL_CLASS:
        c = tool_counter(otyp);
        return c ? c : deflt;
    case FOOD_CLASS:
        c = food_counter(otyp);
        return c ? c : deflt;
    case POTION_CLASS:
        return "本";
    case SCROLL_CLASS:
        return "枚";
    case SPBOOK_CLASS:
        return "冊";
    case WAND_CLASS:
        return "本";
    case COIN_CLASS:
        return "枚";
    case GEM_CLASS:
        return "個";
    case ROCK_CLASS:
        return otyp == STATUE ? "体" : "個";
    case BALL_CLASS:
        return "個";
    case VENOM_CLASS:
        return "回分";
    default:
        if (valid_kind(otyp) && shipped_objects[otyp].class_code == TOOL_CLASS) {
            c = tool_counter(otyp);
        }
        return c ? c : deflt;
    }
}

const char *jonmsg_of(int otyp, int oclass, const char **particle) {
    // The returned phrase may lie in this buffer and then lasts until the next call. body_part is
    // asked each time because the word for finger or hand can change with the hero's form.
    static char buf[LINE_SIZE];
    *particle = "を";
    if (oclass == RING_CLASS) {
        std::snprintf(buf, sizeof buf, "%sにはめる", body_part(BODY_PART_FINGER));
        return buf;
    }
    if (oclass == WEAPON_CLASS) {
        std::snprintf(buf, sizeof buf, "%sにする", body_part(BODY_PART_HAND));
        return buf;
    }
    if (oclass == ARMOR_CLASS && valid_kind(otyp)) {
        switch (armour_slot(otyp)) {
        case ARM_SUIT:
            return "着る";
        case ARM_SHIELD:
            *particle = "で";
            // The shield is the means of protection here, so its name takes "で" and not "を". The
            // particle belongs between the object's name and the returned phrase.
            return "身を守る";
        case ARM_HELM:
            return "かぶる";
        case ARM_BOOTS:
            return "履く";
        default:
            return "身につける";
        }
    }
    return "身につける";
}

const char *joffmsg_of(int otyp, int oclass, const char **particle) {
    static char buf[LINE_SIZE];
    *particle = "を";
    if (oclass == RING_CLASS) {
        std::snprintf(buf, sizeof buf, "%sからはずす", body_part(BODY_PART_FINGER));
        return buf;
    }
    if (oclass == WEAPON_CLASS) {
        *particle = "の";
        return "装備を解く";
    }
    if (oclass == ARMOR_CLASS && valid_kind(otyp)) {
        switch (armour_slot(otyp)) {
        case ARM_SUIT:
            return "脱ぐ";
        case ARM_SHIELD:
            *particle = "の";
            return "装備を解く";
        case ARM_HELM:
            return "取る";
        default:
            return "はずす";
        }
    }
    return "はずす";
}

const char *jonmsg(object *obj, const char **particle_out) {
    return jonmsg_of(obj->kind, obj->class_code, particle_out);
}

const char *joffmsg(object *obj, const char **particle_out) {
    return joffmsg_of(obj->kind, obj->class_code, particle_out);
}

const char *numeral(object *obj) {
    // The quantity matters only to the default counter, which changes above nine.
    return numeral_of(obj->kind, obj->class_code, obj->quantity);
}
