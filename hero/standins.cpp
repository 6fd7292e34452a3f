// Stand-ins for the hero work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>
#include <cstring>

#include "core/cmd.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/objnam.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "monsters/makemon.h"
#include "platform/windows.h"

// Stand-ins for the hero-movement work still to be built.

int pickup(int what) {
    (void)what;
    return 0;
}

void tele() {}

// ---- commands of the hero's movement and inventory not built yet ---------------------------

int dotele() {
    return cmd_not_built();
}

int dodrop() {
    return cmd_not_built();
}

int doddrop() {
    return cmd_not_built();
}

int doloot() {
    return cmd_not_built();
}

int dowipe() {
    return cmd_not_built();
}

int dopickup() {
    return cmd_not_built();
}

int dolook() {
    return cmd_not_built();
}

int doride() {
    return cmd_not_built();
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

// Stand-ins for the ball and chain, riding, dropping and placement: nobody is chained or
// ridden yet, nothing falls into pools, and corpses stay dead.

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

// No level teleport is built: the boulder's draw is the current depth.
int random_teleport_level() {
    return depth(&u.level_now);
}

// Stand-ins for hero work still to come that objects need.

void obj_no_longer_held(object *obj) {
    (void)obj;
}

// Stand-ins for the hero work the timers and countdowns call.

void moldy_corpse(void *arg, long timeout) {}

void revive_mon(void *arg, long timeout) {}

void heal_legs() {
    u.props[prop::wounded_legs].intrinsic = 0;
    u.props[prop::wounded_legs].extrinsic = 0;
}

// Stand-ins for the ball and chain: nothing is ever chained to the hero yet.

void placebc() {}

void unplacebc() {}
