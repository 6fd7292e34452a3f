// The VGA tile mode: mode 12h, tiles drawn through the planes, panning and the position bar.
#pragma once

#include <cstdint>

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
// Opens the tile files and enters mode 12h; on failure says so and leaves text mode on.
void vga_Init();
void vga_Finish();
void vga_tty_startup(int *wid, int *hgt);
// Nonzero when a VGA adapter is there to switch to.
int vga_detect();
void vga_cliparound(int x, int y);
void vga_refresh();
// Ctrl+arrow panning by 10 columns (right when nonzero).
void vga_userpan(int right);
void vga_overview(int on);
void vga_traditional(int on);
// The BIOS 8x16 font (256 characters of 16 bytes).
const uint8_t *vga_FontPtrs();
