// The VGA tile mode: mode 12h, tiles drawn through the planes, panning and the position bar.
#pragma once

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
// Nonzero when a VGA adapter is there to switch to.
int vga_detect();
void vga_cliparound(int x, int y);
void vga_refresh();
void vga_userpan(int left);
