// Turning host input into PC keys: key-script lines, terminal escape sequences, typed UTF-8.
//
// Everything here is pure translation with no terminal behind it, so it can be tested alone.
// A key is what the BIOS keyboard buffer holds: scan code, character, and the shift word at the
// time of the key (bit 0 right Shift, 1 left Shift, 2 Ctrl, 3 Alt).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct mach_key {
    int scan;
    int ch;
    int shift;
};

enum { MACH_SHIFT_RIGHT = 0x01, MACH_SHIFT_LEFT = 0x02, MACH_CTRL = 0x04, MACH_ALT = 0x08 };

// The key a US PC keyboard gives for an ASCII byte typed plainly (Shift held for capitals and
// the upper signs, Ctrl for control codes; CR is Enter, DEL and BS are Backspace).
mach_key mach_ascii_key(uint8_t c);

// UTF-8 text to bytes of console code `kcode` (0 EUC-JP, 1 Shift-JIS, 2 JIS with ESC $ B and
// ESC ( B around two-byte runs). A character the code cannot hold becomes '?'.
std::string mach_utf8_to_console(const std::string &utf8, int kcode);
// The same; *whole is false when some character became '?'.
std::string mach_utf8_to_console(const std::string &utf8, int kcode, bool *whole);
// The same for telling the text back: a character the code cannot hold is spelt by its code
// point, "<U+FF80>"; bytes that are no UTF-8 still become '?'.
std::string mach_utf8_to_console_spelt(const std::string &utf8, int kcode);

// One line of a key script to its keys, in order ("^X", "0xNN", "scan:char:shift", "sp", or
// text typed as it stands). A blank line gives no keys.
std::vector<mach_key> mach_script_line_keys(const std::string &line, int kcode);

// Translates bytes read from a terminal into keys. Returns how many bytes were used; bytes of an
// escape sequence or UTF-8 character cut off at the end are left for the next call, unless
// `final` is set (no more bytes came in time), when a lone ESC is the Escape key.
size_t mach_translate_input(const uint8_t *bytes, size_t n, bool final, int kcode,
                            std::vector<mach_key> &out);
