// The keyboard: keypad and Alt tables, the special keys acted on at once, and the key read.
#include "platform/pckeys.h"

#include "core/botl.h"
#include "core/decl.h"
#include "core/options.h"
#include "machine/machine.h"
#include "platform/video.h"
#include "platform/vidvga.h"

namespace {

constexpr unsigned char C(char c) {
    return static_cast<unsigned char>(c & 0x1F);
}

constexpr unsigned char M(char c) {
    return static_cast<unsigned char>(c | 0x80);
}

enum : unsigned char {
    SCAN_F1 = 0x3B,
    SCAN_F3 = 0x3D,
    SCAN_F4 = 0x3E,
    SCAN_F5 = 0x3F,
    SCAN_CTRL_LEFT = 0x73,
    SCAN_CTRL_RIGHT = 0x74,
    SCANLO = 0x10,
    SCANHI = 0x35,
    SCAN2LO = 0x78,
    SCAN2HI = 0x83
};

enum { SHIFT_RIGHT = 0x1, SHIFT_LEFT = 0x2, SHIFT_CTRL = 0x4, SHIFT_ALT = 0x8 };

bool printable(int c) {
    return c >= 0x20 && c < 0x7F;
}

// The Alt character of a scan code, with the high bit when printable; 0 when none.
int alt_key(int scan) {
    int c = 0;
    if (scan >= SCANLO && scan <= SCANHI) {
        c = static_cast<unsigned char>(scanmap[scan - SCANLO]);
    } else if (scan >= SCAN2LO && scan <= SCAN2HI) {
        c = static_cast<unsigned char>(scanmap2[scan - SCAN2LO]);
    }
    if (c && printable(c)) {
        c |= 0x80;
    }
    return c;
}

bool keypad_scan(int scan) {
    return scan >= KEYPADLO && scan <= KEYPADHI;
}

const pad_keys &pad_row(int scan) {
    return (iflags.number_pad ? numpad : keypad)[scan - KEYPADLO];
}

// The role is set once the player's character exists.
bool role_chosen() {
    return pl_character[0] != '\0';
}

} // namespace

// clang-format off
const pad_keys keypad[KEYPADHI - KEYPADLO + 1] = {
    {'y', 'Y', C('y')}, // 47h Home
    {'k', 'K', C('k')}, // 48h Up
    {'u', 'U', C('u')}, // 49h PgUp
    {'m', C('p'), C('p')}, // 4Ah grey minus
    {'h', 'H', C('h')}, // 4Bh Left
    {'g', 'g', 'g'},    // 4Ch centre
    {'l', 'L', C('l')}, // 4Dh Right
    {'p', 'P', C('p')}, // 4Eh grey plus
    {'b', 'B', C('b')}, // 4Fh End
    {'j', 'J', C('j')}, // 50h Down
    {'n', 'N', C('n')}, // 51h PgDn
    {'i', 'I', C('i')}, // 52h Ins
    {'.', ':', ':'},    // 53h Del
};
static_assert(sizeof keypad / sizeof keypad[0] == 13, "one row per keypad scan code");

const pad_keys numpad[KEYPADHI - KEYPADLO + 1] = {
    {'7', M('7'), '7'}, // 47h Home
    {'8', M('8'), '8'}, // 48h Up
    {'9', M('9'), '9'}, // 49h PgUp
    {'m', C('p'), C('p')}, // 4Ah grey minus
    {'4', M('4'), '4'}, // 4Bh Left
    {'5', M('5'), '5'}, // 4Ch centre
    {'6', M('6'), '6'}, // 4Dh Right
    {'p', 'P', C('p')}, // 4Eh grey plus
    {'1', M('1'), '1'}, // 4Fh End
    {'2', M('2'), '2'}, // 50h Down
    {'3', M('3'), '3'}, // 51h PgDn
    {'0', M('0'), '0'}, // 52h Ins
    {'.', ':', ':'},    // 53h Del
};
static_assert(sizeof numpad / sizeof numpad[0] == 13, "one row per keypad scan code");

const char scanmap[38] = {
    'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p', '[', ']', '\n', 0,
    'a', 's', 'd', 'f', 'g', 'h', 'j', 'k', 'l', ';', '\'', '`', 0,
    '\\', 'z', 'x', 'c', 'v', 'b', 'n', 'm', ',', '.', '?',
};
static_assert(SCANHI - SCANLO + 1 == 38, "scan codes 10h-35h");

const char scanmap2[12] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '='};
// clang-format on
static_assert(SCAN2HI - SCAN2LO + 1 == 12, "scan codes 78h-83h");

int pckeys(unsigned char scan, unsigned char shift) {
    bool vga = iflags.use_vga != 0;
    switch (scan) {
    case SCAN_F1:
        return '?';
    case SCAN_F3:
        HideCursor();
        cursor_type = (cursor_type + 1) % 4;
        DrawCursor();
        return -1;
    case SCAN_F4:
        if (role_chosen() && iflags.tile_view && vga) {
            vga_traditional(0);
            vga_overview(!iflags.overview_mode);
            vga_refresh();
        }
        return -1;
    case SCAN_F5:
        if (role_chosen() && iflags.tile_view) {
            if (vga) {
                vga_overview(0);
                vga_traditional(!iflags.traditional_view);
                vga_refresh();
            } else {
                iflags.overview_mode = 0;
            }
        }
        return -1;
    case SCAN_CTRL_LEFT:
    case SCAN_CTRL_RIGHT:
        if (role_chosen() && iflags.tile_view && (shift & SHIFT_CTRL) && vga) {
            vga_userpan(scan == SCAN_CTRL_RIGHT ? 1 : 0);
        }
        return -1;
    default:
        return 0;
    }
}

int tgetch() {
    if (iflags.graphics_mode && cursor_flag) {
        DrawCursor();
    }
    int ch;
    if (!iflags.BIOS) {
        // Interrupt 21h AH=07h: a 0 announces an extended key, whose scan code follows.
        ch = mach_dos_read_key();
        if (ch == 0) {
            int scan = mach_dos_read_key();
            if (keypad_scan(scan)) {
                ch = pad_row(scan).normal;
            } else if (scan >= SCANLO && scan <= SCANHI) {
                ch = alt_key(scan);
            } else {
                ch = 0;
            }
        }
    } else {
        for (;;) {
            // Interrupt 16h AH=00h (AH scan code, AL character), then AH=02h (shift state).
            int key = bios_read_key();
            int scan = (key >> 8) & 0xFF;
            ch = key & 0xFF;
            int shift = bios_shift_state();
            if (keypad_scan(scan)) {
                const pad_keys &row = pad_row(scan);
                if (shift & (SHIFT_LEFT | SHIFT_RIGHT)) {
                    ch = row.shift;
                } else if (shift & SHIFT_CTRL) {
                    ch = row.cntrl;
                } else {
                    ch = row.normal;
                }
            }
            int special =
                pckeys(static_cast<unsigned char>(scan), static_cast<unsigned char>(shift));
            if (special == 0) {
                if ((shift & SHIFT_ALT) && ch == 0) {
                    ch = alt_key(scan);
                }
                break;
            }
            if (special != -1) {
                ch = special;
                break;
            }
        }
    }
    if (iflags.graphics_mode) {
        HideCursor();
    }
    if (ch == '\r') {
        ch = '\n';
    }
    return static_cast<signed char>(ch);
}

bool kbhit() {
    return bios_key_waiting();
}
