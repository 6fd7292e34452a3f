// Stand-ins for the core work still to be built.
#include "core/standins.h"

#include <cstdlib>
#include <cstring>

#include "combat/standins.h"
#include "core/alloc.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/light.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "machine/host.h"
#include "monsters/makemon.h"
#include "persist/end.h"
#include "platform/standins.h"
#include "platform/windows.h"

// Stand-ins for the game-core work still to be built. Each does the neutral thing its
// callers expect, so start-up and the turn loop run end to end.

void ckmailstatus() {}

void add_debug_extended_commands() {}

void sanity_check() {}

void decl_init() {}

// Stand-ins for debug mode, options and self-report: the neutral action,
// no time spent, until their own code is built.

int wiz_gain_ac() {
    if (!flags.debug_mode) {
        pline("'^C'コマンドは使えない．");
    }
    return 0;
}

int wiz_detect() {
    if (!flags.debug_mode) {
        pline("'^E'コマンドは使えない．");
    }
    return 0;
}

int wiz_map() {
    if (!flags.debug_mode) {
        pline("'^F'コマンドは使えない．");
    }
    return 0;
}

int wiz_genesis() {
    if (!flags.debug_mode) {
        pline("'^G'コマンドは使えない．");
    }
    return 0;
}

int wiz_identify() {
    if (!flags.debug_mode) {
        pline("'^I'コマンドは使えない．");
    }
    return 0;
}

int wiz_gain_level() {
    if (!flags.debug_mode) {
        pline("'^J'コマンドは使えない．");
    }
    return 0;
}

int wiz_toggle_invulnerability() {
    if (!flags.debug_mode) {
        pline("'^N'コマンドは使えない．");
    }
    return 0;
}

int wiz_where() {
    if (!flags.debug_mode) {
        pline("'^O'コマンドは使えない．");
    }
    return 0;
}

int wiz_level_tele() {
    if (!flags.debug_mode) {
        pline("'^V'コマンドは使えない．");
    }
    return 0;
}

int wiz_wish() {
    if (!flags.debug_mode) {
        pline("'^W'コマンドは使えない．");
    }
    return 0;
}

int wiz_show_display() {
    return 0;
}

int wiz_show_stats() {
    return 0;
}

int wiz_show_seenv() {
    return 0;
}

int wiz_show_vision() {
    return 0;
}

int wiz_show_wmodes() {
    return 0;
}

int doattributes() {
    return 0;
}

int doconduct() {
    return 0;
}

int doset() {
    return 0;
}

int dotogglepickup() {
    return 0;
}

// Stand-ins for the timer queue and burning lights that the map display needs.

// No burn timers run yet: putting a light out is dropping its light source.
void end_burn(object *obj, bool timer_attached) {
    (void)timer_attached;
    if (!obj->lit) {
        return;
    }
    del_light_source(LS_OBJECT, obj);
    obj->lit = 0;
}

// Stand-in for the hero-knowledge work still to come: egg types are not remembered yet.

void learn_egg_type(int species) {
    (void)species;
}

// Stand-ins for core work still to come that objects need: eggs and figurines get their
// timers.

void attach_egg_hatch_timeout(object *egg) {
    stop_timer(TT_HATCH_EGG, egg);
    for (int i = 151; i <= 200; i++) {
        if (rnd(i) > 150) {
            start_timer(i, TIMER_OBJECT, TT_HATCH_EGG, egg);
            return;
        }
    }
}

void attach_fig_transform_timeout(object *figurine) {
    stop_timer(TT_FIG_TRANSFORM, figurine);
    start_timer(200 + rnd(9000), TIMER_OBJECT, TT_FIG_TRANSFORM, figurine);
}

// Stand-ins for the options command work still to come: its help window and class menu.

void option_help() {}

// As an escaped menu: the caller keeps what `selected` held.
int choose_classes_menu(const char *prompt, int category, bool several, const char *class_list,
                        char *selected) {
    (void)prompt;
    (void)category;
    (void)several;
    (void)class_list;
    (void)selected;
    return -1;
}

// Stand-ins for the timer callbacks of burning lights, eggs, fuses and temporary polymorphs.

void burn_object(void *arg, long timeout) {}

void cleanup_burn(void *arg, long timeout) {
    auto *obj = static_cast<object *>(arg);
    if (!obj->lit) {
        impossible("cleanup_burn: obj not lit");
        return;
    }
    del_light_source(LS_OBJECT, obj);
    obj->age += static_cast<int32_t>(timeout - monstermoves);
    obj->lit = 0;
}

void hatch_egg(void *arg, long timeout) {}

void unpoly_mon(void *arg, long timeout) {}

void bomb_blow(void *arg, long timeout) {
    auto *obj = static_cast<object *>(arg);
    if (obj->lit) {
        del_light_source(LS_OBJECT, obj);
        obj->lit = 0;
    }
}

void unpoly_obj(void *arg, long timeout) {}

void cleanup_unpoly(void *arg, long timeout) {}
