// The tombstone shown at the end of a game.
#pragma once

#include <cstddef>

#include "platform/windows.h"

constexpr int RIP_LINES = 15;
constexpr int RIP_WIDTH = 80; // bytes of each line of the working copy, its zero included

// The picture of the stone, with "1001" where the year goes.
extern const char *const rip_txt[RIP_LINES];

// Writes text into a line of the working copy centred on the stone's middle, clamped to the
// line: nothing is written past its end.
void center(char *line, const char *text);
// Draws the stone for the ending into a working copy of RIP_LINES lines of RIP_WIDTH bytes.
void draw_rip(char rip[RIP_LINES][RIP_WIDTH], int how);
// The general tombstone of the end of a game.
void genl_outrip(winid window, int how);
