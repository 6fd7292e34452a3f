// Screen primitives dispatched to the text or VGA back end; attributes, colours, video options.
#pragma once

#include <cstdint>

#include "core/flag.h"

// The back end's screen record.
struct screen_size_record {
    int rows;
    int cols;
};

// ---- globals ---------------------------------------------------------------------------------

extern screen_size_record tc_gbl_data;

extern int attrib_text_normal;
extern int attrib_text_intense;
extern int attrib_gr_normal;
extern int attrib_gr_intense;
extern int g_attribute; // attribute of the next character written

extern boolean monoflag;  // the adapter is monochrome
extern boolean colorflag; // a videocolors value has been set
extern boolean shadeflag; // a videoshades value has been set
extern char ttycolors[16];
extern const char *shade[3];         // dark, normal, bright
extern const char *const schoice[3]; // "dark", "normal", "light"

extern boolean inmap;       // the cursor is in the map window
extern boolean cursor_flag; // tgetch shows the graphics cursor while it waits
extern int cursor_type;     // style of the graphics cursor, 0..3

// ---- primitives ------------------------------------------------------------------------------

void get_scr_size();
void cmov(int x, int y);
void nocmov(int x, int y);
void home();
void backsp();
void clear_screen();
void cl_end();
void cl_eos();
void xputs(const char *text);
void xputc(int c);
void xputc2(int c1, int c2);
void xputg(int glyph, int ch, unsigned special);
void tty_end_screen();
void video_update_positionbar(char *text);
void DrawCursor();
void HideCursor();
void gr_init();
void gr_finish();

void term_start_attr(int attr);
void term_end_attr(int attr);
void term_start_color(int color);
void term_end_color();
void standoutbeg();
void standoutend();
void term_start_raw_bold();
void term_end_raw_bold();
boolean has_color(int color);
void adjust_cursor_flags(int window);

void tty_startup(int *wid, int *hgt);
void tty_qzbell();
void init_ttycolor();

// Option values; each returns 1 when it accepts the value.
int assign_video(const char *value);
int assign_videocolors(const char *value);
int assign_videoshades(const char *value);
int assign_soundcard(const char *value);
