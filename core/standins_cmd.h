// Stand-ins for debug mode, options and self-report: handlers the command table names.
#pragma once

#include "core/timeout.h" // wiz_timeout_queue, now the real one

int wiz_gain_ac();
int wiz_detect();
int wiz_map();
int wiz_genesis();
int wiz_identify();
int wiz_gain_level();
int wiz_toggle_invulnerability();
int wiz_where();
int wiz_level_tele();
int wiz_wish();
int wiz_show_display();
int wiz_show_stats();
int wiz_show_seenv();
int wiz_show_vision();
int wiz_show_wmodes();
int doattributes();
int doconduct();
int doset();
int dotogglepickup();
