// The BIOS text back end: every call stands for an interrupt 10h (or 21h) service.
#pragma once

void txt_get_scr_size();
void txt_get_cursor(int *x, int *y);
void txt_gotoxy(int x, int y);
void txt_backsp();
void txt_clear_screen();
void txt_cl_end(int x, int y);
void txt_cl_eos();
void txt_xputc(int c, int attr);
void txt_xputc2(int c1, int c2, int attr);
void txt_xputs(const char *text, int x, int y);
int txt_monoadapt_check();
void txt_qzbell();
void txt_startup(int *wid, int *hgt);
