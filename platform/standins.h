// Stand-ins for the platform work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include <cstdint>

#include "core/flag.h"
#include "platform/windows.h"

// Stand-ins for the VGA back end.

// ---- the VGA back end ------------------------------------------------------------------------

void vga_get_scr_size();
void vga_gotoloc(int x, int y);
void vga_backsp();
void vga_clear_screen(int colour);
void vga_cl_end(int x, int y);
void vga_cl_eos(int y);
void vga_xputs(const char *text, int x, int y);
void vga_xputc(int c, int attr);
void vga_xputc2(int c1, int c2, int attr);
void vga_xputg(int glyph, int ch, unsigned special);
void vga_tty_end_screen();
void vga_update_positionbar(char *text);
void vga_DrawCursor();
void vga_HideCursor();
void vga_Init();
void vga_Finish();
void vga_tty_startup(int *wid, int *hgt);
int vga_detect();
void vga_cliparound(int x, int y);
void vga_refresh();
void vga_userpan(int left);

// Stand-in for the keyboard's "key waiting" test the turn loop asks before it is built.

// True when a key can be read without waiting (BIOS keyboard status).
bool kbhit();

// Stand-in for the VGA tile mode's glyph-to-tile table, until that mode is built.

constexpr int GLYPH_COUNT = 8679;

// Tile shown for each glyph.
extern int16_t glyph2tile[GLYPH_COUNT];
