// The game's sixteen colour numbers, as the colour option names them.
#pragma once

enum {
    CLR_NONE = 0, // the window port's default colour
    CLR_RED = 1,
    CLR_GREEN = 2,
    CLR_BROWN = 3,
    CLR_BLUE = 4,
    CLR_MAGENTA = 5,
    CLR_CYAN = 6,
    CLR_GRAY = 7,
    CLR_BLACK = 8,
    CLR_ORANGE = 9,
    CLR_BRIGHT_GREEN = 10,
    CLR_YELLOW = 11,
    CLR_BRIGHT_BLUE = 12,
    CLR_BRIGHT_MAGENTA = 13,
    CLR_BRIGHT_CYAN = 14,
    CLR_WHITE = 15,
    CLR_MAX = 16
};
