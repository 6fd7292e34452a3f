// Stand-ins for the pickup work still to come: a plain menu of the list, and a class menu
// of the classes present.
#include "hero/standins_invent.h"

#include <cstdlib>
#include <cstring>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/objnam.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"

// Offers lists of objects as menus, asks for a pack object and puts objects on the floor.
// query_objlist returns picks that point at the listed objects, query_category returns one class
// number, and getobj turns the letter that display_pickinv yields back into an object by searching
// invent. dropx takes an object out of the pack and hands it to dropy, which lays it on the hero's
// square. allow_all is the filter for callers that want the whole list.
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
    // Zero-filled, so whatever class codes are copied in stay terminated for the loop below.
    char order[MAXOCLASSES + 1] = {};
    if (qflags & INVORDER_SORT) {
        std::memcpy(order, flags.inv_order, strnlen(flags.inv_order, sizeof flags.inv_order));
    } else {
        // A single negative entry gives one pass over the list with neither the class test nor a
        // heading, so the objects keep their list order.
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
            // The heading waits for the first allowed object of its class, so a class with nothing
            // to show gets no empty heading.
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
    // With nothing listed the menu is never put to the player: the result is 0 and *picks stays
    // null.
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
        // Follows the next link, so the list must be chained that way and not as a floor pile.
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
    // Must come first, since dropy expects an object that has already left the pack.
    freeinv(obj);
    dropy(obj);
}

object *getobj(const char *class_list, const char *action_key) {
    (void)class_list;
    (void)action_key;
    char letter = display_pickinv(nullptr, true, nullptr);
    // 27 is the Escape key; it counts as no choice, like a zero letter.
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

// Works in place: out never overtakes in, because a run of three or more shrinks to three
// characters and a shorter one is copied as it is. "abcdfg" becomes "a-dfg".
void compactify(char *letters) {
    char *out = letters;
    const char *in = letters;
    while (*in) {
        const char *run = in;
        while (run[1] && run[1] == run[0] + 1) {
            run++;
        }
        // run points at the last letter of the run, so a difference of 2 means three letters:
        // "abc" is shortened, "ab" is not.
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
