// Stand-ins for the port's message line, menus, line input, start and stop, and VGA back end.
#pragma once

#include "core/flag.h"
#include "platform/windows.h"

struct tty_window_record;

extern char morc; // the key that ended the last wait for a dismissing key

// ---- message line ----------------------------------------------------------------------------

void update_topl(const char *text);
void addtopl(const char *text);
void more();
int tty_doprev_message();
char tty_yn_function(const char *question, const char *choices, char def);
void clear_message_window(winid window);
void display_message_window(winid window, boolean blocking);

// ---- menus -----------------------------------------------------------------------------------

void tty_start_menu(winid window);
void tty_add_menu(winid window, int glyph, const menu_ident *id, char accel, char group_accel,
                  int attr, const char *text, boolean preselected);
void tty_end_menu(winid window, const char *prompt);
int tty_select_menu(winid window, int how, menu_pick **picks);
char tty_message_menu(char key, int how, const char *text);
void process_menu_window(winid window, tty_window_record *cw);

// ---- line input ------------------------------------------------------------------------------

void tty_getlin(const char *prompt, char *out);
int tty_get_ext_cmd();
void xwaitforspace(const char *keys);

// ---- port start and stop ---------------------------------------------------------------------

void tty_init_qzwindows(int *argcp, char **argv);
void tty_player_selection();
void tty_askname();
void tty_exit_qzwindows(const char *text);
void tty_suspend_qzwindows(const char *text);
void tty_resume_qzwindows();
[[noreturn]] void bail(const char *text);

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
