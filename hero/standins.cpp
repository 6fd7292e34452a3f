// Stand-ins for the hero work still to be built.
#include "hero/standins.h"

#include <cstdlib>
#include <cstring>

#include "core/attrib.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "monsters/makemon.h"

// Stand-ins for the hero-movement work still to be built.

int pickup(int what) {
    (void)what;
    return 0;
}

void tele() {}

bool next_to_u() {
    return true;
}

// Stand-ins for hero movement and inventory: the neutral action,
// no time spent, until their own code is built.

int dotele() {
    return 0;
}

int dodrop() {
    return 0;
}

int doddrop() {
    return 0;
}

int doloot() {
    return 0;
}

int dowipe() {
    return 0;
}

// Resting uses the turn.
int donull() {
    return 1;
}

int dopickup() {
    return 0;
}

int dolook() {
    return 0;
}

int doride() {
    return 0;
}

// Stand-ins for the ball and chain of a punished hero.

object *uball = nullptr;
object *uchain = nullptr;

// Stand-ins for inventory work still to come that the new hero needs: gold hidden in
// containers.

namespace {

int32_t gold_in(object *list) {
    int32_t sum = 0;
    for (object *o = list; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            sum += o->quantity;
        } else if (o->contents) {
            sum += gold_in(o->contents);
        }
    }
    return sum;
}

} // namespace

int32_t hidden_gold() {
    int32_t sum = 0;
    for (object *o = invent; o; o = o->next) {
        if (o->contents) {
            sum += gold_in(o->contents);
        }
    }
    return sum;
}

// Stand-ins for the pickup work still to come: a plain menu of the list, and a class menu
// of the classes present.

bool allow_all(object *obj) {
    (void)obj;
    return true;
}

namespace {

object *next_of(object *o, int qflags) {
    return (qflags & BY_NEXTHERE) ? o->link.next_here : o->next;
}

} // namespace

int query_objlist(const char *prompt, object *list, int qflags, menu_pick **picks, int how,
                  obj_filter allow) {
    *picks = nullptr;
    winid win = win_create_qzwindow(NHW_MENU);
    win_start_menu(win);
    char order[MAXOCLASSES + 1] = {};
    if (qflags & INVORDER_SORT) {
        std::memcpy(order, flags.inv_order, strnlen(flags.inv_order, sizeof flags.inv_order));
    } else {
        order[0] = -1;
    }
    char next_letter = 'a';
    int shown = 0;
    for (size_t i = 0; order[i]; i++) {
        bool headed = false;
        for (object *o = list; o; o = next_of(o, qflags)) {
            if ((order[i] > 0 && o->class_code != order[i]) || !allow(o)) {
                continue;
            }
            menu_ident none{};
            if (!headed && order[i] > 0) {
                win_add_menu(win, 0, &none, 0, 0, iflags.menu_headings,
                             let_to_name(order[i], false), 0);
                headed = true;
            }
            menu_ident id{};
            id.a_void = o;
            char accel = (qflags & USE_INVLET) ? o->letter : next_letter;
            if (!(qflags & USE_INVLET)) {
                next_letter = next_letter == 'z' ? 'A' : next_letter == 'Z' ? 0 : next_letter + 1;
            }
            win_add_menu(win, objnum_to_glyph(o->kind), &id, accel, 0, 0, doname(o), 0);
            shown++;
        }
    }
    win_end_menu(win, prompt);
    int n = shown ? win_select_menu(win, how, picks) : 0;
    win_destroy_qzwindow(win);
    return n;
}

int query_category(const char *prompt, object *list, int qflags) {
    (void)qflags; // the unpaid and billed entries come with the shops
    winid win = win_create_qzwindow(NHW_MENU);
    win_start_menu(win);
    int count = 0;
    for (size_t i = 0; i < sizeof flags.inv_order && flags.inv_order[i]; i++) {
        int c = flags.inv_order[i];
        bool present = false;
        for (object *o = list; o; o = o->next) {
            present |= o->class_code == c;
        }
        if (!present) {
            continue;
        }
        menu_ident id{};
        id.a_int = c;
        win_add_menu(win, 0, &id, def_oc_syms[c], 0, 0, let_to_name(c, false), 0);
        count++;
    }
    win_end_menu(win, prompt);
    menu_pick *picks = nullptr;
    int pick = 0;
    if (count && win_select_menu(win, PICK_ONE, &picks) > 0 && picks) {
        pick = picks[0].item.a_int;
    }
    std::free(picks);
    win_destroy_qzwindow(win);
    return pick;
}

// Until dropping exists an object simply comes to lie on the hero's square.
void dropy(object *obj) {
    place_object(obj, u.x, u.y);
    newsym(u.x, u.y);
}

void dropx(object *obj) {
    freeinv(obj);
    dropy(obj);
}

object *getobj(const char *class_list, const char *action_key) {
    (void)class_list;
    (void)action_key;
    char letter = display_pickinv(nullptr, true, nullptr);
    if (!letter || letter == 27) {
        return nullptr;
    }
    for (object *o = invent; o; o = o->next) {
        if (o->letter == letter) {
            return o;
        }
    }
    return nullptr;
}

void compactify(char *letters) {
    char *out = letters;
    const char *in = letters;
    while (*in) {
        const char *run = in;
        while (run[1] && run[1] == run[0] + 1) {
            run++;
        }
        if (run - in >= 2) {
            *out++ = *in;
            *out++ = '-';
            *out++ = *run;
        } else {
            for (const char *p = in; p <= run; p++) {
                *out++ = *p;
            }
        }
        in = run + 1;
    }
    *out = '\0';
}

// Stand-ins for the hero-movement work the level maker needs.

bool enexto(map_pos *out, int x, int y, const species *ptr) {
    (void)out;
    (void)x;
    (void)y;
    (void)ptr;
    return false;
}

// Stand-ins for the ball and chain, riding, dropping and placement: nobody is chained or
// ridden yet, nothing falls into pools, and corpses stay dead.

bool in_steed_dismounting = false;

bool drag_ball(int x, int y, int *bc_control, int *ballx, int *bally, int *chainx, int *chainy,
               bool *cause_delay, bool allow_drag) {
    (void)x;
    (void)y;
    (void)ballx;
    (void)bally;
    (void)chainx;
    (void)chainy;
    (void)allow_drag;
    *bc_control = 0;
    *cause_delay = false;
    return true;
}

void move_bc(int before, int control, int ballx, int bally, int chainx, int chainy) {
    (void)before;
    (void)control;
    (void)ballx;
    (void)bally;
    (void)chainx;
    (void)chainy;
}

void dismount_steed(int reason) {
    (void)reason;
    u.steed = nullptr;
}

void exercise_steed() {}

bool flooreffects(object *obj, int x, int y, const char *verb) {
    (void)obj;
    (void)x;
    (void)y;
    (void)verb;
    return false;
}

bool boulder_hits_pool(object *obj, int rx, int ry, bool pushing) {
    (void)obj;
    (void)rx;
    (void)ry;
    (void)pushing;
    return false;
}

bool revive_corpse(object *corpse, bool moldy) {
    (void)corpse;
    (void)moldy;
    return false;
}

void rloc_to(monster *mon, int x, int y) {
    if (level.monster_grid[mon->x][mon->y] == mon) {
        level.monster_grid[mon->x][mon->y] = nullptr;
    }
    place_monster(mon, x, y);
}

// No level teleport is built: the boulder's draw is the current depth.
int random_teleport_level() {
    return depth(&u.level_now);
}

bool goodpos(int x, int y, monster *mon, unsigned flags) {
    (void)flags;
    monster *there = level.monster_grid[x][y];
    return ACCESSIBLE(level.cells[x][y].terrain) && (!there || there == mon) &&
           !(x == u.x && y == u.y);
}

void place_monster(monster *mon, int x, int y) {
    if (mon == u.steed) {
        impossible("placing %s onto map?", "steed");
        return;
    }
    if (mon->hp <= 0 && !(mon->is_guard && x == 0 && y == 0)) {
        impossible("placing %s onto map?", "defunct monster");
        return;
    }
    mon->x = static_cast<int8_t>(x);
    mon->y = static_cast<int8_t>(y);
    level.monster_grid[x][y] = mon;
}

// Stand-ins for hero work still to come that objects need.

object *migrating_objs = nullptr;

void obj_no_longer_held(object *obj) {
    (void)obj;
}

void rloco(object *obj) {
    for (int tries = 0; tries < 400; tries++) {
        int x = 1 + rn2(COLNO - 1);
        int y = rn2(ROWNO);
        if (ACCESSIBLE(level.cells[x][y].terrain)) {
            place_object(obj, x, y);
            return;
        }
    }
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            if (ACCESSIBLE(level.cells[x][y].terrain)) {
                place_object(obj, x, y);
                return;
            }
        }
    }
    // a level with no floor at all: the object still has to lie somewhere
    place_object(obj, 1, 0);
}

// Stand-ins for the hero work the timers and countdowns call.

void moldy_corpse(void *arg, long timeout) {}

void revive_mon(void *arg, long timeout) {}

void heal_legs() {
    u.props[prop::wounded_legs].intrinsic = 0;
    u.props[prop::wounded_legs].extrinsic = 0;
}
