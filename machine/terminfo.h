// What the host terminal can do, read from its terminfo entry (TERM): the strings the terminal
// presenter sends, and the ANSI forms it may use for cursor moves and colours.
#pragma once

#include <string>

struct mach_terminal {
    bool known = false;       // TERM names an entry of the terminfo database
    bool addressable = false; // the cursor can be put anywhere by the ANSI form ESC [ r ; c H
    // Parameterised ANSI forms the terminal has (ESC [ n C, D, A, B, G, X; ESC [ K).
    bool forward = false;
    bool back = false;
    bool up = false;
    bool down = false;
    bool column = false;
    bool erase_cells = false;
    bool erase_line = false;
    bool backspace = false; // ^H moves one column back
    bool colour = false;    // the eight ANSI colours, ESC [ 3n m and ESC [ 4n m
    bool bright = false;    // the upper eight foregrounds too, ESC [ 9n m
    bool blink = false;     // ESC [ 5 m
    // Sent as they stand (padding removed): full screen in and out, keypad in and out, all
    // attributes off, the cursor shown, the screen cleared with the cursor home.
    std::string enter_full;
    std::string leave_full;
    std::string keypad_on;
    std::string keypad_off;
    std::string plain;
    std::string cursor_shown;
    std::string clear;
};

// Reads the compiled entry of `term` (null: none given) from the terminfo directories: TERMINFO,
// ~/.terminfo, TERMINFO_DIRS, then the system's. A name that would leave its directory (a '/',
// a leading '.') names no entry.
mach_terminal mach_read_terminal(const char *term);
