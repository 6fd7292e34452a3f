// Stand-ins for the core work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include <cstdint>

#include "core/attrib.h"
#include "core/botl.h"
#include "core/options.h"
#include "core/timeout.h"
#include "core/u_init.h"

// Stand-ins for core work still to come: options, commands, status, attributes, timers.

// ---- options and configuration (the real ones)

// ---- status lines, attributes and the starting hero (the real ones)

// ---- countdowns (the real ones)

void ckmailstatus();
void add_debug_extended_commands();
void sanity_check();
void decl_init();

// Stand-ins for debug mode, options and self-report: handlers the command table names.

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

// Stand-ins for the timer queue and burning lights that the map display needs.

struct object;

// Puts a lit object out.
void end_burn(object *obj, bool timer_attached);

// Stand-in for the hero-knowledge work still to come that identification needs.

// The hero now knows which species lays such eggs.
void learn_egg_type(int species);

// Stand-ins for core work still to come that objects need: the timed changes of eggs and
// figurines.

struct object;

void attach_egg_hatch_timeout(object *egg);
void attach_fig_transform_timeout(object *figurine);

// Stand-ins for the options command work still to come that option parsing calls.

// The option help window; nothing to show until the options command exists.
void option_help();
// A menu of class symbols; until menus of classes exist nothing is picked and `selected` stays.
int choose_classes_menu(const char *prompt, int category, bool several, const char *class_list,
                        char *selected);

// Stand-ins for the timer callbacks of burning lights, eggs, fuses and temporary polymorphs,
// until those are built.

// A lit light's burn stage has come: the light keeps burning until its own code exists.
void burn_object(void *arg, long timeout);
// A burn timer stopped early: the light goes out and keeps the fuel it did not use.
void cleanup_burn(void *arg, long timeout);
// Eggs do not hatch yet: the egg stays an egg.
void hatch_egg(void *arg, long timeout);
// A monster in a temporary form stays in it.
void unpoly_mon(void *arg, long timeout);
// A lit fuse goes out without exploding.
void bomb_blow(void *arg, long timeout);
// An object in a temporary form stays in it.
void unpoly_obj(void *arg, long timeout);
void cleanup_unpoly(void *arg, long timeout);
