// Host input to PC keys: the US keyboard layout, key-script lines and terminal sequences.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "machine/internal.h"
#include "machine/keys.h"

namespace {

// Turns single ASCII bytes, key-script lines and raw terminal bytes into BIOS-style keys of scan
// code, character and shift word. Terminal bytes are taken one item at a time: those that start
// with ESC go to a sequence parser, which picks a cursor, function or keypad key, and the rest
// become ASCII keys or text converted to the console code. Script lines are tried against the
// special notations first and typed as text when none fits. Both paths meet in the same ASCII
// lookup, so a letter gives the same key from either. The code keeps no state between calls; a
// caller must hold back unused terminal bytes and pass them in again.
constexpr int SCAN_ESC = 0x01;
constexpr int SCAN_BACKSPACE = 0x0E;
constexpr int SCAN_TAB = 0x0F;
constexpr int SCAN_ENTER = 0x1C;
constexpr int SCAN_SPACE = 0x39;

// Scan code of every printable ASCII character on a US keyboard, and whether Shift makes it.
struct ascii_scan {
    uint8_t scan;
    bool shifted;
};

// Searches the table by character: 'a' gives {0x1E, false} and 'A' gives {0x1E, true}, since both
// sit on one key.
ascii_scan scan_of_printable(uint8_t c) {
    static const struct {
        char plain;
        char shift;
        uint8_t scan;
    } keys[] = {
        {'1', '!', 0x02},  {'2', '@', 0x03}, {'3', '#', 0x04},  {'4', '$', 0x05},
        {'5', '%', 0x06},  {'6', '^', 0x07}, {'7', '&', 0x08},  {'8', '*', 0x09},
        {'9', '(', 0x0A},  {'0', ')', 0x0B}, {'-', '_', 0x0C},  {'=', '+', 0x0D},
        {'q', 'Q', 0x10},  {'w', 'W', 0x11}, {'e', 'E', 0x12},  {'r', 'R', 0x13},
        {'t', 'T', 0x14},  {'y', 'Y', 0x15}, {'u', 'U', 0x16},  {'i', 'I', 0x17},
        {'o', 'O', 0x18},  {'p', 'P', 0x19}, {'[', '{', 0x1A},  {']', '}', 0x1B},
        {'a', 'A', 0x1E},  {'s', 'S', 0x1F}, {'d', 'D', 0x20},  {'f', 'F', 0x21},
        {'g', 'G', 0x22},  {'h', 'H', 0x23}, {'j', 'J', 0x24},  {'k', 'K', 0x25},
        {'l', 'L', 0x26},  {';', ':', 0x27}, {'\'', '"', 0x28}, {'`', '~', 0x29},
        {'\\', '|', 0x2B}, {'z', 'Z', 0x2C}, {'x', 'X', 0x2D},  {'c', 'C', 0x2E},
        {'v', 'V', 0x2F},  {'b', 'B', 0x30}, {'n', 'N', 0x31},  {'m', 'M', 0x32},
        {',', '<', 0x33},  {'.', '>', 0x34}, {'/', '?', 0x35},  {' ', ' ', SCAN_SPACE},
    };
    for (const auto &k : keys) {
        // The plain column is tested first, so space, which stands in both columns, comes out
        // unshifted.
        if (k.plain == static_cast<char>(c)) {
            return {k.scan, false};
        }
        if (k.shift == static_cast<char>(c)) {
            return {k.scan, true};
        }
    }
    // Scan code 0 means that no key of the table makes this character.
    return {0, false};
}

// Scan code of the letter or sign whose Ctrl chord gives control code c (1-31).
int scan_of_control(uint8_t c) {
    // Codes 1 to 26 are Ctrl with a to z, so the scan code is the letter's own: 3 maps to 'c',
    // which is 0x2E.
    if (c >= 1 && c <= 26) {
        return scan_of_printable(static_cast<uint8_t>('a' + c - 1)).scan;
    }
    switch (c) {
    case 0x00:
        return 0x03; // Ctrl+2 (Ctrl+@)
    case 0x1B:
        return 0x1A; // Ctrl+[
    case 0x1C:
        return 0x2B; // Ctrl+backslash
    case 0x1D:
        return 0x1B; // Ctrl+]
    case 0x1E:
        return 0x07; // Ctrl+6 (Ctrl+^)
    case 0x1F:
        return 0x0C; // Ctrl+- (Ctrl+_)
    default:
        return 0;
    }
}

// What Alt with a printable key gives: letters and signs their own scan code, the top row
// digits and - = the codes 78h-83h; the character is always 0.
mach_key alt_key(uint8_t c) {
    // Starting from the plain key keeps its scan code and any Shift: Alt with 'A' gives scan 0x1E
    // and a shift word of left Shift plus Alt.
    mach_key k = mach_ascii_key(c);
    k.shift |= MACH_ALT;
    k.ch = 0;
    if (c >= '1' && c <= '9') {
        // The digits run on from 0x78, so '1' is 0x78 and '9' is 0x80; '0' comes after '9' as on
        // the keyboard's top row, not before '1'.
        k.scan = 0x78 + (c - '1');
    } else if (c == '0') {
        k.scan = 0x81;
    } else if (c == '-') {
        k.scan = 0x82;
    } else if (c == '=') {
        k.scan = 0x83;
    }
    return k;
}

// The cursor and editing block.
enum nav {
    // These values index NAV_TABLE, so the order here and the order of its rows must change
    // together, with NAV_COUNT kept last.
    NAV_HOME,
    NAV_UP,
    NAV_PGUP,
    NAV_LEFT,
    NAV_CENTRE,
    NAV_RIGHT,
    NAV_END,
    NAV_DOWN,
    NAV_PGDN,
    NAV_INS,
    NAV_DEL,
    NAV_COUNT
};

struct nav_codes {
    // An alt code of 0 marks a key without an Alt code of its own; nav_key then falls back to the
    // plain one.
    uint8_t plain, ctrl, alt;
};
// PC scan codes of each key alone (Shift only changes the shift word), with Ctrl, with Alt.
constexpr nav_codes NAV_TABLE[NAV_COUNT] = {
    {0x47, 0x77, 0x97}, // Home
    {0x48, 0x8D, 0x98}, // Up
    {0x49, 0x84, 0x99}, // PgUp
    {0x4B, 0x73, 0x9B}, // Left
    {0x4C, 0x8F, 0x00}, // keypad centre
    {0x4D, 0x74, 0x9D}, // Right
    {0x4F, 0x75, 0x9F}, // End
    {0x50, 0x91, 0xA0}, // Down
    {0x51, 0x76, 0xA1}, // PgDn
    {0x52, 0x92, 0xA2}, // Ins
    {0x53, 0x93, 0xA3}, // Del
};
static_assert(sizeof NAV_TABLE / sizeof NAV_TABLE[0] == NAV_COUNT);

// xterm's modifier parameter m: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta taken as Alt).
int shift_from_param(int m) {
    // A missing parameter arrives as 0 and an explicit "no modifiers" as 1; both mean an empty
    // shift word.
    if (m < 2) {
        return 0;
    }
    // Taking off the 1 leaves a bit mask: m = 6 gives 5, which is Shift (1) and Ctrl (4).
    int bits = m - 1;
    int shift = 0;
    if (bits & 1) {
        shift |= MACH_SHIFT_LEFT;
    }
    if (bits & (2 | 8)) {
        shift |= MACH_ALT;
    }
    if (bits & 4) {
        shift |= MACH_CTRL;
    }
    return shift;
}

// Builds the key with character 0, which mach_dos_read_key hands out as a 0 followed by the scan
// code. Ctrl wins over Alt when both are held, and Shift shows in the shift word alone. Ctrl+Left,
// for instance, is scan 0x73.
mach_key nav_key(nav which, int shift) {
    const nav_codes &c = NAV_TABLE[which];
    int scan = c.plain;
    if (shift & MACH_CTRL) {
        scan = c.ctrl;
    } else if ((shift & MACH_ALT) && c.alt != 0) {
        scan = c.alt;
    }
    return {scan, 0, shift};
}

// F1-F12 alone, with Shift, Ctrl and Alt.
mach_key function_key(int f, int shift) {
    int scan;
    if (f <= 10) {
        int base = 0x3B;
        if (shift & MACH_ALT) {
            base = 0x68;
        } else if (shift & MACH_CTRL) {
            base = 0x5E;
        } else if (shift & MACH_SHIFT_LEFT) {
            base = 0x54;
        }
        scan = base + f - 1;
    } else {
        // F11 and F12 have runs of two codes apart from the first ten, hence the offset of 11:
        // Ctrl+F12 is 0x89 + 1 = 0x8A.
        int base = 0x85;
        if (shift & MACH_ALT) {
            base = 0x8B;
        } else if (shift & MACH_CTRL) {
            base = 0x89;
        } else if (shift & MACH_SHIFT_LEFT) {
            base = 0x87;
        }
        scan = base + f - 11;
    }
    return {scan, 0, shift};
}

// Keys with a letter name in CSI/SS3 sequences; false for letters that are no key.
bool letter_key(uint8_t c, int shift, mach_key &k) {
    switch (c) {
    case 'A':
        k = nav_key(NAV_UP, shift);
        return true;
    case 'B':
        k = nav_key(NAV_DOWN, shift);
        return true;
    case 'C':
        k = nav_key(NAV_RIGHT, shift);
        return true;
    case 'D':
        k = nav_key(NAV_LEFT, shift);
        return true;
    case 'E':
        k = nav_key(NAV_CENTRE, shift);
        return true;
    case 'H':
        k = nav_key(NAV_HOME, shift);
        return true;
    case 'F':
        k = nav_key(NAV_END, shift);
        return true;
    case 'P':
        k = function_key(1, shift);
        return true;
    case 'Q':
        k = function_key(2, shift);
        return true;
    case 'R':
        k = function_key(3, shift);
        return true;
    case 'S':
        k = function_key(4, shift);
        return true;
    default:
        return false;
    }
}

// ESC [ n ~ keys.
bool tilde_key(int n, int shift, mach_key &k) {
    switch (n) {
    case 1:
    case 7:
        k = nav_key(NAV_HOME, shift);
        return true;
    case 2:
        k = nav_key(NAV_INS, shift);
        return true;
    case 3:
        k = nav_key(NAV_DEL, shift);
        return true;
    case 4:
    case 8:
        k = nav_key(NAV_END, shift);
        return true;
    case 5:
        k = nav_key(NAV_PGUP, shift);
        return true;
    case 6:
        k = nav_key(NAV_PGDN, shift);
        return true;
    default:
        break;
    }
    // The numbers have gaps (no 16 or 22), so they are looked up as pairs instead of computed: 15
    // is F5 but 17 is F6.
    static constexpr int fkeys[][2] = {{11, 1}, {12, 2}, {13, 3}, {14, 4},  {15, 5},  {17, 6},
                                       {18, 7}, {19, 8}, {20, 9}, {21, 10}, {23, 11}, {24, 12}};
    for (const auto &f : fkeys) {
        if (f[0] == n) {
            k = function_key(f[1], shift);
            return true;
        }
    }
    return false;
}

// The keypad in application mode (ESC O p .. ESC O y and the signs): the movement keys with
// Num Lock off, so both keyboard paths of the game see them as the keypad.
bool keypad_key(uint8_t c, int shift, mach_key &k) {
    static constexpr struct {
        char code;
        int nav;
    } digits[] = {{'p', NAV_INS},  {'q', NAV_END},    {'r', NAV_DOWN},  {'s', NAV_PGDN},
                  {'t', NAV_LEFT}, {'u', NAV_CENTRE}, {'v', NAV_RIGHT}, {'w', NAV_HOME},
                  {'x', NAV_UP},   {'y', NAV_PGUP},   {'n', NAV_DEL}};
    // These keys get character 0 through nav_key, whereas Enter and the signs below keep their
    // characters.
    for (const auto &d : digits) {
        if (d.code == static_cast<char>(c)) {
            k = nav_key(static_cast<nav>(d.nav), shift);
            return true;
        }
    }
    switch (c) {
    case 'M':
        k = {SCAN_ENTER, '\r', shift};
        return true;
    case 'm':
        k = {0x4A, '-', shift};
        return true; // grey minus
    case 'k':
        k = {0x4E, '+', shift};
        return true; // grey plus
    case 'j':
        k = {0x37, '*', shift};
        return true;
    case 'o':
        k = {0x35, '/', shift};
        return true;
    case 'X':
        k = {0x0D, '=', shift};
        return true;
    default:
        return false;
    }
}

// Converts the whole string first and then makes one key per resulting byte, so a character that
// takes two bytes in the console code becomes two keys. Bytes from 0x80 up belong to no single key
// and carry scan code 0.
void push_text(const std::string &utf8, int kcode, std::vector<mach_key> &out) {
    std::string bytes = mach_utf8_to_console(utf8, kcode);
    for (char ch : bytes) {
        uint8_t b = static_cast<uint8_t>(ch);
        if (b < 0x80) {
            out.push_back(mach_ascii_key(b));
        } else {
            out.push_back({0, b, 0});
        }
    }
}

// PARSE_DONE means `used` bytes are finished with, whether or not they gave a key; PARSE_MORE
// means the input ended inside a possible sequence; PARSE_NONE means the byte after ESC starts
// none. `used` is set only with PARSE_DONE.
enum parse_result { PARSE_DONE, PARSE_MORE, PARSE_NONE };

// A CSI or SS3 sequence starting at p[0] == ESC; sets `used` and maybe a key.
parse_result parse_sequence(const uint8_t *p, size_t n, size_t &used, bool &have, mach_key &k) {
    have = false;
    if (n < 2) {
        return PARSE_MORE;
    }
    uint8_t intro = p[1];
    if (intro != '[' && intro != 'O') {
        return PARSE_NONE;
    }
    if (n < 3) {
        return PARSE_MORE;
    }
    // Linux console F1-F5: ESC [ [ A .. E.
    if (intro == '[' && p[2] == '[') {
        // This form has to be caught before the general parse, which would take the second '[' as
        // the final byte and leave the letter behind to be typed.
        if (n < 4) {
            return PARSE_MORE;
        }
        used = 4;
        // A letter outside A to E is still swallowed with its sequence, giving no key.
        if (p[3] >= 'A' && p[3] <= 'E') {
            k = function_key(p[3] - 'A' + 1, 0);
            have = true;
        }
        return PARSE_DONE;
    }
    // Parameters (digits and ';'), then intermediates, then the final byte 40h-7Eh.
    int params[4] = {0, 0, 0, 0};
    int count = 0;
    size_t i = 2;
    bool private_marker = false;
    if (intro == '[' && i < n && (p[i] == '<' || p[i] == '?' || p[i] == '>' || p[i] == '=')) {
        private_marker = true;
        ++i;
    }
    bool any = false;
    for (; i < n; ++i) {
        uint8_t c = p[i];
        if (c >= '0' && c <= '9') {
            // Digits past the fourth parameter are dropped to stay inside the array, and a value
            // stops growing once it reaches 10000, so a long run of digits cannot overflow the
            // int.
            if (count < 4 && params[count] < 10000) {
                params[count] = params[count] * 10 + (c - '0');
            }
            any = true;
        } else if (c == ';') {
            ++count;
            any = true;
        } else {
            break;
        }
    }
    while (i < n && p[i] >= 0x20 && p[i] <= 0x2F) {
        ++i;
    }
    // The final byte has not arrived yet, so nothing can be decided about the sequence.
    if (i >= n) {
        return PARSE_MORE;
    }
    uint8_t fin = p[i];
    used = i + 1;
    if (fin < 0x40 || fin > 0x7E) {
        // The odd byte stays for the caller to read afresh. In ESC [ 1 ESC [ A the first three
        // bytes are dropped and the second ESC still starts an Up key.
        used = i; // broken sequence: drop what came before the odd byte
        return PARSE_DONE;
    }
    if (private_marker) {
        return PARSE_DONE; // reports the terminal sends on its own; no key
    }
    // ESC [ A has no parameters at all, while ESC [ 1 ; 5 C has one separator and so two
    // parameters; the second, 5, means Ctrl and makes the key Ctrl+Right, 0x74.
    int nparams = any ? count + 1 : 0;
    int shift = 0;
    if (intro == '[') {
        if (fin == '~' || fin == '^' || fin == '$' || fin == '@') {
            if (nparams >= 2) {
                shift = shift_from_param(params[1]);
            }
            // rxvt marks the modifiers in the final byte.
            if (fin == '^' || fin == '@') {
                shift |= MACH_CTRL;
            }
            if (fin == '$' || fin == '@') {
                shift |= MACH_SHIFT_LEFT;
            }
            // The first parameter names the key, so ESC [ 5 ^ is Ctrl+PgUp, scan 0x84. Without a
            // number it is 0, which matches no key.
            have = tilde_key(params[0], shift, k);
            return PARSE_DONE;
        }
        if (nparams >= 2) {
            shift = shift_from_param(params[1]);
        }
        if (fin == 'Z') { // back tab
            // Character 0 tells this apart from a plain Tab, which has the same scan code but
            // character 9.
            k = {SCAN_TAB, 0, MACH_SHIFT_LEFT};
            have = true;
            return PARSE_DONE;
        }
        if (fin >= 'a' && fin <= 'd') { // rxvt Shift+arrow
            have = letter_key(static_cast<uint8_t>(fin - 'a' + 'A'), MACH_SHIFT_LEFT, k);
            return PARSE_DONE;
        }
        // An unknown final letter leaves `have` false, yet the sequence is still consumed, so its
        // bytes do not turn up as typed text.
        have = letter_key(fin, shift, k);
        return PARSE_DONE;
    }
    // SS3: an optional modifier digit (ESC O 5 P) or xterm's 1;m form.
    if (nparams == 1) {
        // A lone parameter is the modifier here, unlike in the CSI form: ESC O 5 P is Ctrl+F1,
        // scan 0x5E.
        shift = shift_from_param(params[0]);
    } else if (nparams >= 2) {
        shift = shift_from_param(params[1]);
    }
    if (fin >= 'a' && fin <= 'd') { // rxvt Ctrl+arrow
        have = letter_key(static_cast<uint8_t>(fin - 'a' + 'A'), MACH_CTRL, k);
        return PARSE_DONE;
    }
    // The letters known to letter_key and keypad_key do not overlap, so the order of the two
    // lookups does not change the result.
    if (letter_key(fin, shift, k)) {
        have = true;
        return PARSE_DONE;
    }
    have = keypad_key(fin, shift, k);
    return PARSE_DONE;
}

} // namespace

mach_key mach_ascii_key(uint8_t c) {
    // These codes are singled out before the general control range, because Enter, Tab and
    // Backspace have keys of their own; otherwise CR would come out as Ctrl+M.
    switch (c) {
    case 0x1B:
        return {SCAN_ESC, 0x1B, 0};
    case '\r':
        return {SCAN_ENTER, '\r', 0};
    case '\n':
        return {SCAN_ENTER, '\n', MACH_CTRL}; // Ctrl+Enter
    case '\t':
        return {SCAN_TAB, '\t', 0};
    case 0x08:
    case 0x7F:
        return {SCAN_BACKSPACE, 0x08, 0};
    default:
        break;
    }
    if (c < 0x20) {
        // The character stays the control code itself: byte 3 gives scan 0x2E, character 3 and
        // Ctrl.
        return {scan_of_control(c), c, MACH_CTRL};
    }
    if (c < 0x7F) {
        ascii_scan s = scan_of_printable(c);
        return {s.scan, c, s.shifted ? MACH_SHIFT_LEFT : 0};
    }
    // Bytes from 0x80 up have no key on the US layout, so the scan code is 0 and the byte passes
    // as the character.
    return {0, c, 0};
}

// Tries the notations in turn and types the line as text if none fits. No Enter is added after
// text; a script needs a separate line such as "^M" for it.
std::vector<mach_key> mach_script_line_keys(const std::string &raw, int kcode) {
    std::vector<mach_key> keys;
    std::string line = raw;
    // The script loader splits at newlines only, so a carriage return before one is still here and
    // would otherwise be typed as Enter.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    // A line of blanks gives no key, which is why a single space is written "sp". Blanks around
    // other text are kept and typed.
    if (line.find_first_not_of(" \t") == std::string::npos) {
        return keys;
    }
    if (line == "sp") {
        keys.push_back(mach_ascii_key(' '));
        return keys;
    }
    if (line.size() == 2 && line[0] == '^') {
        uint8_t c = static_cast<uint8_t>(line[1]);
        if (c == '?') {
            keys.push_back(mach_ascii_key(0x7F));
            return keys;
        }
        if (c >= '@' && c <= '_') {
            // The low five bits of the sign are its control code: "^M" is 0x4D & 0x1F = 0x0D,
            // Enter, and "^[" is Escape. Other pairs, such as "^5", fall through and are typed as
            // two characters.
            keys.push_back(mach_ascii_key(static_cast<uint8_t>(c & 0x1F)));
            return keys;
        }
        if (c >= 'a' && c <= 'z') {
            keys.push_back(mach_ascii_key(static_cast<uint8_t>(c & 0x1F)));
            return keys;
        }
    }
    auto is_hex = [](const std::string &s) {
        return !s.empty() && s.size() <= 4 &&
               s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    };
    if (line.size() == 4 && line[0] == '0' && (line[1] == 'x' || line[1] == 'X') &&
        is_hex(line.substr(2))) {
        uint8_t b = static_cast<uint8_t>(std::strtoul(line.c_str() + 2, nullptr, 16));
        // The byte becomes a key without conversion to the console code, so 0x80 and up can be
        // given raw.
        mach_key k = mach_ascii_key(b);
        keys.push_back(k);
        return keys;
    }
    size_t c1 = line.find(':');
    size_t c2 = c1 == std::string::npos ? c1 : line.find(':', c1 + 1);
    // Exactly two colons are required, and all three fields must be hex, the first two of at most
    // two digits. "48:0:0" is the Up key, and "10:30:00" also reads as a key, not as text; "x:1:2"
    // is typed.
    if (c2 != std::string::npos && line.find(':', c2 + 1) == std::string::npos) {
        std::string a = line.substr(0, c1);
        std::string b = line.substr(c1 + 1, c2 - c1 - 1);
        std::string c = line.substr(c2 + 1);
        if (is_hex(a) && a.size() <= 2 && is_hex(b) && b.size() <= 2 && is_hex(c)) {
            keys.push_back({static_cast<int>(std::strtoul(a.c_str(), nullptr, 16)),
                            static_cast<int>(std::strtoul(b.c_str(), nullptr, 16)),
                            static_cast<int>(std::strtoul(c.c_str(), nullptr, 16))});
            return keys;
        }
    }
    push_text(line, kcode, keys);
    return keys;
}

// Walks the bytes once, appending keys to `out` without clearing it. With `final` set nothing is
// held back and the result is n; otherwise it may stop at an unfinished item, whose bytes must
// come again at the start of the next call.
size_t mach_translate_input(const uint8_t *p, size_t n, bool final, int kcode,
                            std::vector<mach_key> &out) {
    size_t i = 0;
    while (i < n) {
        uint8_t c = p[i];
        if (c == 0x1B) {
            size_t used = 0;
            bool have = false;
            mach_key k{};
            parse_result r = parse_sequence(p + i, n - i, used, have, k);
            // More bytes may complete the sequence, so the ESC and all after it stay unused for
            // now.
            if (r == PARSE_MORE && !final) {
                return i;
            }
            if (r == PARSE_DONE) {
                if (have) {
                    out.push_back(k);
                }
                // A finished sequence is at least two bytes long, so the loop moves on even when
                // it gave no key.
                i += used;
                continue;
            }
            // ESC alone, or ESC and a key: Alt with that key when it is plain ASCII.
            if (i + 1 < n) {
                uint8_t d = p[i + 1];
                if (r == PARSE_MORE) {
                    // ESC [ or ESC O with nothing after in time: Alt+[ or Alt+O.
                    out.push_back(alt_key(d));
                    // Only ESC and the introducer are used up; parameters that had already
                    // arrived, as in ESC [ 1, are then typed as plain characters.
                    i += 2;
                    continue;
                }
                if (d >= 0x20 && d < 0x7F) {
                    out.push_back(alt_key(d));
                    i += 2;
                    continue;
                }
                if (d == '\r' || d == 0x7F || d == 0x08 || d == '\t') {
                    mach_key base = mach_ascii_key(d);
                    // Enter, Backspace and Tab keep their scan codes under Alt but lose their
                    // character, as other Alt keys do.
                    out.push_back({base.scan, 0, base.shift | MACH_ALT});
                    i += 2;
                    continue;
                }
            } else if (!final) {
                return i;
            }
            // The byte after this ESC is left for the next round, so ESC ESC [ A gives Escape and
            // then Up.
            out.push_back(mach_ascii_key(0x1B));
            i += 1;
            continue;
        }
        if (c < 0x80) {
            out.push_back(mach_ascii_key(c));
            i += 1;
            continue;
        }
        size_t len = mach_utf8_length(c);
        if (len == 0) {
            len = 1; // a stray continuation byte stands alone
        }
        if (i + len > n) {
            // A character cut off by the end of a read waits for its remaining bytes; converting
            // the piece now would split it in two.
            if (!final) {
                return i;
            }
            // No more bytes are coming, so the incomplete character goes to the converter as it
            // is, and the length is cut to stay inside the buffer.
            len = n - i;
        }
        push_text(std::string(reinterpret_cast<const char *>(p + i), len), kcode, out);
        i += len;
    }
    return i;
}
