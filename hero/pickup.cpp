// Picking up and containers: the pickup command and automatic pickup, the menus of objects and
// classes that picking up, dropping and containers share, and looting.
#include "hero/pickup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/mapglyph.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/topl.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Holds a zero-terminated set that mixes class codes with the letters 'u', 'B', 'C', 'U' and 'X',
// which allow_category reads as conditions. Fill it through add_valid_menu_class, whose private
// count would otherwise no longer match the string.
char valid_menu_classes[VALID_MENU_CLASSES_SIZE] = {};
// The least stack size that n_or_more accepts. A filter receives only the object, so
// choose_picks_by_menu leaves the number here just before it opens the menu.
int val_for_n_or_more = 0;

namespace {

constexpr char ESC = 27;

// The one container the per-object steps work on; null outside use_container.
object *current_container = nullptr;

// A floor pile is walked by its pile link, any other list by the list link.
object *next_of(object *o, int qflags) {
    // BY_NEXTHERE belongs with lists that start in level.object_grid; contents, the pack and a
    // holder's inventory run on next. The wrong flag would leave the list after the first object
    // or wander into another one.
    return (qflags & BY_NEXTHERE) ? o->link.next_here : o->next;
}

// Rounds to the nearest hundred coins: 49 coins weigh 0, 50 weigh 1, 149 still 1 and 150 weigh 2.
// The partial-gold formulas in lift_object and pickup_gold are built on these steps and must
// change together with it.
long gold_weight(long coins) {
    return (coins + 50) / 100;
}

// A range test, so it relies on the container kinds lying side by side from LARGE_BOX to
// BAG_OF_TRICKS. Callers that also accept a medical kit test for it separately.
bool is_container(const object *obj) {
    return obj->kind >= LARGE_BOX && obj->kind <= BAG_OF_TRICKS;
}

// The bags whose magic reacts to other magic put into them.
bool is_mbag(const object *obj) {
    return obj->kind == BAG_OF_HOLDING || obj->kind == BAG_OF_TRICKS;
}

// Counts only a pit the hero has already seen. may_pick_up_here combines it with hero_in_pit, so
// that things at the bottom cannot be taken from the edge.
bool seen_pit_here() {
    trap *t = t_at(u.x, u.y);
    return t && t->seen && (t->kind == PIT || t->kind == SPIKED_PIT);
}

// Both parts are needed: the square must be inside a shop and that shop must still have a keeper.
bool hero_in_shop_with_keeper() {
    int room = inside_shop(u.x, u.y);
    return room && shop_keeper(room);
}

// The object's container chain ends in the hero's pack.
bool carried(const object *obj) {
    // link.container is followed only while the place says OBJ_CONTAINED, so a sack inside a box
    // inside the pack is resolved from the inside outwards, and the outermost place decides.
    while (obj->place == OBJ_CONTAINED) {
        obj = obj->link.container;
    }
    return obj->place == OBJ_INVENT;
}

// The weight a carried container counts for w of its contents.
long weight_in(const object *container, long w) {
    // A container on the floor adds nothing to the hero's load, so taking from it gains the full
    // weight. lift_object subtracts this result from the object's own weight.
    if (!container || !carried(container)) {
        return 0;
    }
    // For w = 10 a cursed bag of holding counts 20, an uncursed one 5 and a blessed one 3. An
    // artifact bag counts 40, 4 and 2 in the same order. Any other carried container counts the
    // plain 10.
    if (container->kind == BAG_OF_HOLDING) {
        if (container->cursed) {
            return w * (container->artifact ? 4 : 2);
        }
        long div = (container->artifact ? 3 : 2) * (container->blessed ? 2 : 1);
        // Adding div - 1 rounds up, so contents with some weight do not shrink to nothing: 1 in a
        // blessed bag is (1 + 3) / 4 = 1.
        return (w + div - 1) / div;
    }
    return w;
}

// weight() reads the quantity from the object itself, so the wanted number is written in for the
// call and the real one put back. Nothing that could look at the stack may run between the two
// assignments.
long weight_of(object *obj, long quantity) {
    int32_t saved = obj->quantity;
    obj->quantity = static_cast<int32_t>(quantity);
    long w = weight(obj);
    obj->quantity = saved;
    return w;
}

// A corpse is drawn by its species rather than by its kind. The range test comes first, so a
// species outside the table falls back to the plain object glyph.
int obj_glyph(const object *obj) {
    if (obj->kind == CORPSE && obj->species >= 0 && obj->species < NUM_SPECIES) {
        return body_to_glyph(obj->species);
    }
    return objnum_to_glyph(obj->kind);
}

// The hero's form picks nothing up.
bool notake_form() {
    return (mons[u.species_now].flags1 & BODY_CANNOT_PICK_UP) != 0;
}

} // namespace

// ---- the choice of classes and categories ----------------------------------------------------

void add_valid_menu_class(int c) {
    // A zero empties the set; other codes pile up until the next zero, so a new question has to
    // begin with add_valid_menu_class(0). One slot is kept for the terminator, a code that finds
    // the set full is dropped silently, and duplicates are stored as they come.
    static int vmc_count = 0;
    if (c == 0) {
        vmc_count = 0;
        valid_menu_classes[0] = '\0';
    } else if (vmc_count < VALID_MENU_CLASSES_SIZE - 1) {
        valid_menu_classes[vmc_count++] = static_cast<char>(c);
        valid_menu_classes[vmc_count] = '\0';
    }
}

// ---- filters ---------------------------------------------------------------------------------

bool allow_all(object *obj) {
    (void)obj;
    return true;
}

// Passes an object when one entry of valid_menu_classes fits it: unpaid, its class, or its known
// blessing state. Class codes and condition letters share one string, so a class code must not
// equal one of those letters.
bool allow_category(object *obj) {
    // The filter also writes: for a priest the blessing state becomes known here, before the tests
    // below read bless_known.
    if (urole.malenum == PM_PRIEST) {
        obj->bless_known = 1;
    }
    const char *v = valid_menu_classes;
    if (std::strchr(v, 'u') && obj->unpaid) {
        return true;
    }
    if (std::strchr(v, obj->class_code)) {
        return true;
    }
    // Coins can be chosen by their class or as unpaid, both tested above. Stopping here keeps them
    // out of the blessed, cursed, uncursed and unknown groups.
    if (obj->class_code == COIN_CLASS) {
        return false;
    }
    if (std::strchr(v, 'U') && obj->bless_known && !obj->blessed && !obj->cursed) {
        return true;
    }
    if (std::strchr(v, 'B') && obj->bless_known && obj->blessed) {
        return true;
    }
    if (std::strchr(v, 'C') && obj->bless_known && obj->cursed) {
        return true;
    }
    // Reached when no other entry fitted. An object whose state is known fails here whatever that
    // state is, because the three known states have had their own tests.
    return std::strchr(v, 'X') && !obj->bless_known;
}

// Uses the same mask as the WORN_TYPES test in query_category. The two have to agree, or the menu
// would offer a class in which this filter then finds nothing.
bool is_worn_by_type(object *obj) {
    return (static_cast<uint32_t>(obj->worn_mask) & 0xf077fu) &&
           std::strchr(valid_menu_classes, obj->class_code);
}

// Keeps stacks too small for the typed number out of the menu: with a threshold of 5, a stack of 4
// is hidden and one of 5 is shown.
bool n_or_more(object *obj) {
    return obj != uchain && obj->quantity >= val_for_n_or_more;
}

// Keeps the object in uchain out of the pickup menu. pickup_object refuses it as well, for the
// paths that do not use this filter.
bool all_but_uchain(object *obj) {
    return obj != uchain;
}

// ---- small services --------------------------------------------------------------------------

const char *safe_qbuf(const char *question, unsigned pad, const char *first, const char *second,
                      const char *last_resort) {
    // Computes how many bytes a name may take once the question and the caller's own pad bytes are
    // counted. The value is signed, so a question that is already too long gives a negative room
    // and no candidate fits. The result is one of the pointers passed in, not a copy, and lives no
    // longer than that string.
    long room = QUESTION_SIZE - static_cast<long>(pad) - static_cast<long>(std::strlen(question));
    // The candidates run from the fullest name to the shortest and the first that fits wins. A
    // null one is skipped. The length must be strictly below room, which leaves a byte for the
    // terminator.
    for (const char *s : {first, second, last_resort}) {
        if (s && static_cast<long>(std::strlen(s)) < room) {
            return s;
        }
    }
    impossible("safe_qbuf: last_resort too large at %u characters.",
               static_cast<unsigned>(last_resort ? std::strlen(last_resort) : 0));
    return "";
}

// With count_all false the walk ends at the first hit, so the result is just 0 or 1 and serves as
// a yes-or-no test. With count_all true it is the number of containers in the pile.
int container_at(int x, int y, bool count_all) {
    int n = 0;
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (is_container(o) || o->kind == MEDICAL_KIT) {
            n++;
            if (!count_all) {
                break;
            }
        }
    }
    return n;
}

// Tells the hero what lies here. The object in uchain is not counted, so a square holding nothing
// else is treated as empty and its engraving is sensed instead.
void check_here(bool picked_some) {
    int count = 0;
    for (object *o = level.object_grid[u.x][u.y]; o; o = o->link.next_here) {
        if (o != uchain) {
            count++;
        }
    }
    if (count) {
        // Finding objects ends a run, so that the hero does not move on past them. The screen is
        // flushed next, so the map is up to date when the list of objects appears.
        if (flags.run_style) {
            nomul(0);
        }
        flush_screen(1);
        (void)look_here(count, picked_some);
    } else {
        sense_engr_at(u.x, u.y, false);
    }
}

// Collects class symbols, not class codes, in the order they are first met; query_classes turns
// them back with def_char_to_objclass. The buffer needs MAXOCLASSES + 2 bytes. The item count
// includes objects the filter rejects, and coins announced by incl_gold add a symbol but no item.
int collect_obj_classes(char *ilets, object *otmp, bool here, bool incl_gold, obj_filter filter,
                        int *itemcount) {
    int n = 0;
    *itemcount = 0;
    ilets[0] = '\0';
    if (incl_gold) {
        ilets[n++] = def_oc_syms[COIN_CLASS];
        ilets[n] = '\0';
    }
    for (; otmp; otmp = here ? otmp->link.next_here : otmp->next) {
        char c = def_oc_syms[static_cast<unsigned char>(otmp->class_code) % MAXOCLASSES];
        ++*itemcount;
        // A class gets one symbol however many objects it has. The filter is asked only while its
        // class is still absent, and a null filter accepts everything.
        if (!std::strchr(ilets, c) && (!filter || filter(otmp)) && n < MAXOCLASSES + 1) {
            ilets[n++] = c;
            ilets[n] = '\0';
        }
    }
    return n;
}

// ---- the menus -------------------------------------------------------------------------------

namespace {

// A one-line or windowed list of what the traditional class question offers.
void simple_look(object *list, bool here) {
    if (!list) {
        impossible("simple_look(null)");
        return;
    }
    object *second = here ? list->link.next_here : list->next;
    // A single object is told on the message line; a window is opened only for two or more.
    if (!second) {
        pline("%s", doname(list));
        return;
    }
    winid win = win_create_qzwindow(WINDOW_TEXT);
    win_putstr(win, 0, "");
    for (object *o = list; o; o = here ? o->link.next_here : o->next) {
        win_putstr(win, 0, doname(o));
    }
    win_display_qzwindow(win, 1);
    win_destroy_qzwindow(win);
}

} // namespace

// Asks for classes in one typed line. True means that oclasses and the two flags hold the answer.
// False with a negative *menu_on_demand means the player wants a menu, and false with zero means
// nothing was chosen. Callers start that variable at 0, because the exit for an empty list does
// not write it.
bool query_classes(char *oclasses, bool *one_at_a_time, bool *everything, const char *action,
                   object *objs, bool here, bool incl_gold, int *menu_on_demand) {
    char ilets[MAXOCLASSES + 8];
    int itemcount = 0;
    oclasses[0] = '\0';
    *one_at_a_time = *everything = false;
    int iletct = collect_obj_classes(ilets, objs, here, incl_gold, nullptr, &itemcount);
    if (iletct == 0) {
        return false;
    }
    // With one class there is nothing to choose, so the question is skipped and that class is
    // returned as a code.
    if (iletct == 1) {
        int cls = def_char_to_objclass(ilets[0]);
        oclasses[0] = static_cast<char>(cls);
        oclasses[1] = '\0';
        if (itemcount && menu_on_demand) {
            *menu_on_demand = 0;
        }
        return true;
    }
    char offered[MAXOCLASSES + 16];
    // The string shows the class symbols followed by the commands. 'i' is offered when the list is
    // the hero's own pack and ':' otherwise; 'm' appears only if the caller can handle a menu.
    std::snprintf(offered, sizeof offered, "%s aA%c%s", ilets, objs == invent ? 'i' : ':',
                  menu_on_demand ? "m" : "");
    if (menu_on_demand) {
        *menu_on_demand = 0;
    }
    char qbuf[QUESTION_SIZE + 64];
    std::snprintf(qbuf, sizeof qbuf, "どの種類のものを%sか？[%s]", jpolite(action), offered);
    bool m_seen = false;
    bool not_everything = false;
    int oclassct = 0;
    for (;;) {
        char buf[LINE_SIZE] = {};
        oclassct = 0;
        m_seen = false;
        not_everything = false;
        oclasses[0] = '\0';
        win_getlin(qbuf, buf);
        // Escape leaves *menu_on_demand at the 0 set above, so the caller takes it as nothing
        // chosen and not as a call for a menu.
        if (buf[0] == ESC) {
            return false;
        }
        bool again = false;
        for (const char *p = buf; *p; p++) {
            char sym = *p;
            if (sym == ' ') {
                continue;
            }
            if (sym == 'A') {
                *one_at_a_time = true;
            } else if (sym == 'a') {
                *everything = true;
            } else if (sym == ':') {
                // Looking does not answer the question: the rest of the line is dropped and the
                // prompt comes up again. The same holds for 'i' below.
                simple_look(objs, here);
                again = true;
                break;
            } else if (sym == 'i') {
                (void)display_inventory(nullptr, true);
                again = true;
                break;
            } else if (sym == 'm') {
                m_seen = true;
            } else {
                int cls = def_char_to_objclass(sym);
                // Only a symbol that was offered counts. It goes into two sets: valid_menu_classes
                // for a later menu that filters with allow_category, and oclasses for callers that
                // walk the objects one by one. Repeated symbols are stored once in oclasses.
                if (cls < MAXOCLASSES && std::strchr(ilets, sym)) {
                    add_valid_menu_class(cls);
                    if (!std::strchr(oclasses, cls) && oclassct < MAXOCLASSES) {
                        oclasses[oclassct++] = static_cast<char>(cls);
                        oclasses[oclassct] = '\0';
                    }
                } else {
                    // Remembers that something in the answer was not understood. Typing 'a'
                    // together with a symbol that was not offered, and no valid one, then ends in
                    // asking about each object instead of taking everything.
                    not_everything = true;
                    // The action word is compared with literal text, so a caller that words its
                    // action differently gets the last message, which says that the hero carries
                    // no such thing.
                    if (!std::strcmp(action, "拾う")) {
                        pline("%cは%sにない．", sym, "ここ");
                    } else if (!std::strcmp(action, "取り出す")) {
                        pline("%cは%sにない．", sym, "の中");
                    } else {
                        You("%cは持っていない．", sym);
                    }
                }
            }
        }
        if (!again) {
            break;
        }
    }
    // -2 asks for a menu of all objects and -3 for one limited to the classes typed. A bare "m"
    // gives -2, and "m" with an offered symbol gives -3. These are the values menu_loot takes as
    // its retry argument.
    if (m_seen && menu_on_demand) {
        *menu_on_demand = (*everything || !oclassct) ? -2 : -3;
        return false;
    }
    // An empty line selects no class and does not say 'a', so it means asking about each object in
    // turn.
    if (!oclassct && (!*everything || not_everything)) {
        *one_at_a_time = true;
        *everything = false;
    }
    return true;
}

// Returns the number of picks. Otherwise it returns 0, or -1 when nothing is eligible and
// SIGNAL_NOMENU is set, or -2 on a cancel with SIGNAL_CANCEL. A positive result hands the caller
// an allocated array to free; in the other cases *picks is null. The filter runs in two passes and
// must give the same answer in both.
int query_objlist(const char *prompt, object *list, int qflags, menu_pick **picks, int how,
                  obj_filter allow) {
    *picks = nullptr;
    int n = 0;
    object *last = nullptr;
    for (object *o = list; o; o = next_of(o, qflags)) {
        if (allow(o)) {
            last = o;
            n++;
        }
    }
    if (n == 0) {
        return (qflags & SIGNAL_NOMENU) ? -1 : 0;
    }
    // With one eligible object and AUTOSELECT_SINGLE no window opens. The pick is built by hand in
    // the same form the menu would give, with the whole stack as its count.
    if (n == 1 && (qflags & AUTOSELECT_SINGLE)) {
        *picks = static_cast<menu_pick *>(alloc(sizeof(menu_pick)));
        (*picks)[0].item.a_void = last;
        (*picks)[0].count = last->quantity;
        return 1;
    }
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    char order[MAXOCLASSES + 1] = {};
    // Sorting makes one pass over the list for each class in the player's inventory order, so an
    // object whose class is not in that order is not listed. Without sorting, the single -1 entry
    // makes one pass in list order, with no headings.
    if (qflags & INVORDER_SORT) {
        std::memcpy(order, flags.inv_order, strnlen(flags.inv_order, sizeof flags.inv_order));
    } else {
        order[0] = -1; // one pass over every class
    }
    for (size_t i = 0; order[i]; i++) {
        bool headed = false;
        for (object *o = list; o; o = next_of(o, qflags)) {
            if ((order[i] > 0 && o->class_code != order[i]) || !allow(o)) {
                continue;
            }
            // A corpse the hero would feel ends the menu before it is shown. The window is
            // destroyed first, then look_here describes the pile, and 0 tells the caller that
            // nothing was chosen.
            if ((qflags & FEEL_COCKATRICE) && o->kind == CORPSE && will_feel_cockatrice(o, false)) {
                win_destroy_qzwindow(win);
                (void)look_here(0, false);
                return 0;
            }
            // The heading waits for the first object that passes the filter, so a class with
            // nothing to show leaves no empty heading behind.
            if (!headed && order[i] > 0) {
                menu_ident none{};
                win_add_menu(win, 0, &none, 0, 0, iflags.menu_headings,
                             let_to_name(order[i], false), 0);
                headed = true;
            }
            menu_ident id{};
            id.a_void = o;
            win_add_menu(win, obj_glyph(o), &id, (qflags & USE_INVLET) ? o->letter : 0,
                         def_oc_syms[static_cast<unsigned char>(o->class_code) % MAXOCLASSES],
                         ATR_NONE, doname(o), 0);
        }
    }
    win_end_menu(win, prompt);
    n = win_select_menu(win, how, picks);
    win_destroy_qzwindow(win);
    // A count of -1 means that no number was typed and the whole stack is wanted. Larger numbers
    // are cut to the stack: 9 from a stack of 4 becomes 4. Callers can therefore pass the count on
    // without checking it again.
    if (n > 0) {
        for (int i = 0; i < n; i++) {
            object *o = static_cast<object *>((*picks)[i].item.a_void);
            if ((*picks)[i].count == -1 || (*picks)[i].count > o->quantity) {
                (*picks)[i].count = o->quantity;
            }
        }
        return n;
    }
    std::free(*picks);
    *picks = nullptr;
    return (n < 0 && (qflags & SIGNAL_CANCEL)) ? -2 : 0;
}

// Offers classes and conditions instead of objects. The identifiers that come back are class
// codes, ALL_TYPES_SELECTED or condition letters. A cancel and an empty choice both return 0 with
// *picks null; a positive result leaves the array for the caller to free.
int query_category(const char *prompt, object *list, int qflags, menu_pick **picks, int how) {
    *picks = nullptr;
    if (!list) {
        return 0;
    }
    // A condition line is offered only if the caller asked for it and at least one object in the
    // list meets it.
    bool do_unpaid = (qflags & UNPAID_TYPES) && count_unpaid(list);
    bool do_blessed = (qflags & BUC_BLESSED_TYPES) && count_buc(list, BUC_BLESSED);
    bool do_cursed = (qflags & BUC_CURSED_TYPES) && count_buc(list, BUC_CURSED);
    bool do_uncursed = (qflags & BUC_UNCURSED_TYPES) && count_buc(list, BUC_UNCURSED);
    bool do_buc_unknown = (qflags & BUC_UNKNOWN_TYPES) && count_buc(list, BUC_UNKNOWN);
    int num_buc_types = do_blessed + do_cursed + do_uncursed + do_buc_unknown;
    bool walk_here = (qflags & BY_NEXTHERE) != 0;
    auto counts = [&](const object *o) {
        return !(qflags & WORN_TYPES) || (static_cast<uint32_t>(o->worn_mask) & 0xf077fu);
    };
    int ccount = 0;
    int first_class = 0;
    size_t n_order = strnlen(flags.inv_order, sizeof flags.inv_order);
    // Counts the classes that are present, one for each however many objects it has, and keeps the
    // first for the shortcut below.
    for (size_t i = 0; i < n_order; i++) {
        for (object *o = list; o; o = walk_here ? o->link.next_here : o->next) {
            if (o->class_code == flags.inv_order[i] && counts(o)) {
                if (!ccount) {
                    first_class = o->class_code;
                }
                ccount++;
                break;
            }
        }
    }
    // One class with no unpaid goods and at most one blessing state leaves no real choice, so that
    // class is returned without opening a window. With two states present, such as cursed and
    // unknown, the menu is shown even for a single class.
    if (!do_unpaid && ccount == 1 && num_buc_types <= 1 && !(qflags & BILLED_TYPES)) {
        *picks = static_cast<menu_pick *>(alloc(sizeof(menu_pick)));
        (*picks)[0].item.a_int = first_class;
        (*picks)[0].count = -1;
        return 1;
    }
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    char invlet = 'a';
    auto add_line = [&](int ident, char accel, char group, const char *text) {
        menu_ident id{};
        id.a_int = ident;
        win_add_menu(win, 0, &id, accel, group, ATR_NONE, text, 0);
    };
    // The line for everything takes the letter 'a' and pushes the classes on to 'b'. With a single
    // class it would only repeat that class, so it is left out.
    if ((qflags & ALL_TYPES) && ccount > 1) {
        add_line(ALL_TYPES_SELECTED, invlet, 0,
                 (qflags & WORN_TYPES) ? "装備中のもの全て" : "全て");
        invlet = 'b';
    }
    for (size_t i = 0; i < n_order; i++) {
        int cls = flags.inv_order[i];
        for (object *o = list; o; o = walk_here ? o->link.next_here : o->next) {
            if (o->class_code != cls || !counts(o)) {
                continue;
            }
            // Class lines may use 'a' to 't', because 'u' and 'x' are fixed letters of the lines
            // below. That gives 20 classes, or 19 when the line for everything has taken 'a'.
            // Beyond that the window is closed and nothing counts as chosen.
            if (invlet > 't') {
                impossible("query_category: too many categories");
                win_destroy_qzwindow(win);
                return 0;
            }
            add_line(cls, invlet++, def_oc_syms[cls], let_to_name(cls, false));
            break;
        }
    }
    // From here on a line's identifier is its own letter. menu_loot feeds it unchanged to
    // add_valid_menu_class, and allow_category then looks for the same letter; 'A' is the
    // exception, which menu_loot handles itself.
    if (do_unpaid) {
        add_line('u', 'u', 0, "未払の道具");
    }
    if (qflags & BILLED_TYPES) {
        add_line('x', 'x', 0, "未払で使ってしまった道具");
    }
    if (qflags & CHOOSE_ALL) {
        add_line('A', 'A', 0, (qflags & WORN_TYPES) ? "装備中のもの物全て" : "全て");
    }
    if (do_blessed) {
        add_line('B', 'B', 0, "祝福されているとわかっているもの");
    }
    if (do_cursed) {
        add_line('C', 'C', 0, "呪われているとわかっているもの");
    }
    if (do_uncursed) {
        add_line('U', 'U', 0, "呪われていないとわかっているもの");
    }
    if (do_buc_unknown) {
        add_line('X', 'X', 0, "祝福／呪いがわからないもの");
    }
    win_end_menu(win, prompt);
    int n = win_select_menu(win, how, picks);
    win_destroy_qzwindow(win);
    if (n < 0) {
        n = 0;
    }
    if (n == 0) {
        std::free(*picks);
        *picks = nullptr;
    }
    return n;
}

// ---- picking up ------------------------------------------------------------------------------

int lift_object(object *obj, object *container, long *count_ref, bool from_afar) {
    // This has to come before the shortcut below, or a form that throws boulders could pick one up
    // on these levels.
    if (obj->kind == BOULDER && In_sokoban(&u.level_now)) {
        You("%sを%sで持ちあげることができない．", the(xname(obj)), body_part(BODY_PART_HAND));
        return -1;
    }
    // These skip the weight, the slot and the burden tests, and the count stays as it was. The
    // callers fit in with this by not splitting a loadstone.
    if ((obj->kind == BOULDER && (mons[u.species_now].flags2 & NATURE_THROWS_BOULDERS)) ||
        obj->kind == LOADSTONE) {
        return 1;
    }
    long count = *count_ref;
    bool gold = obj->class_code == COIN_CLASS;
    // A negative value is the weight still free, so an amount fits while base plus its added
    // weight stays below zero.
    long base = max_capacity();
    // the weight the pack gains for q of the object
    auto added = [&](long q) {
        // What the container already counts for the object is taken off: 30 out of an uncursed bag
        // of holding in the pack adds only 30 - 15 = 15. For a container on the floor nothing is
        // taken off.
        long w = weight_of(obj, q) - weight_in(container, weight_of(obj, q));
        // The purse rounds its total, not each share. With 30 coins held and 30 more, the separate
        // weights are 0 and 0 but the joint one is 1; the correction is 0 + 0 - 1, and subtracting
        // it raises w by 1.
        if (gold) {
            w -= gold_weight(u.gold) + gold_weight(q) - gold_weight(u.gold + q);
        }
        return w;
    };
    long carry = 0;
    if (base + added(count) < 0) {
        carry = count;
    } else if (gold) {
        // Takes the coins' weight out of the load, so that the formulas below can set the new
        // total of coins against the remaining capacity.
        long spare = base - gold_weight(u.gold);
        if (!container || !carried(container)) {
            // The most coins that still fit. With spare -3 and 120 coins held it gives 300 - 120 -
            // 51 = 129: the total of 249 weighs 2, while one more coin would make it weigh 3 and
            // use up the last of the room.
            carry = -100 * spare - u.gold - 51;
        } else {
            // Starts at the last amount before the purse gains another unit of weight: with 120
            // coins held, q is 29 and the total 149. Steps of 100 keep to such edges. The loop
            // ends one step too far, hence the q - 100 after it.
            long q = 49 - (u.gold % 100);
            if (q < 0) {
                q += 100;
            }
            for (; q <= count; q += 100) {
                long change = gold_weight(u.gold + q) - weight_in(container, gold_weight(q));
                if (spare + change >= 0) {
                    break;
                }
            }
            carry = q - 100;
        }
        // The results above can be negative when not even the first step fits, so the amount is
        // brought into the range from 0 to count.
        carry = carry < 0 ? 0 : carry > count ? count : carry;
    } else if (count > 1 || count < obj->quantity) {
        // Tries one piece more at a time, because weights inside a bag are rounded and a plain
        // division could miss the limit. A single object that did not fit as a whole skips this
        // and keeps carry at 0.
        long q = 0;
        while (q < count && base + added(q + 1) < 0) {
            q++;
        }
        carry = q;
    }
    // Told whenever less than the wanted amount can be taken. With some pieces possible the text
    // says that only part can be lifted; with none it gives the reason and the function ends below
    // with -1.
    if (carry < count) {
        char place[LINE_SIZE];
        const char *verb = container ? "運べない" : from_afar ? "獲得できない" : "持ちあげられない";
        if (container) {
            std::snprintf(place, sizeof place, "%sの中に入っている", the(xname(container)));
        } else {
            std::snprintf(place, sizeof place, "%s", "ここに置いてある");
        }
        const char *name = doname(obj);
        if (carry > 0) {
            You("%s%sのうちの%sしか%s．", place, name, carry == 1 ? "１つ" : "いくつか", verb);
        } else {
            if (!container) {
                std::snprintf(place, sizeof place, "%s", "ここには");
            }
            pline("%s%sがあるが，%s%s．", place, name,
                  (invent || u.gold)   ? "これ以上"
                  : obj->quantity == 1 ? "重すぎて"
                                       : "その1つですら重すぎて",
                  verb);
        }
    }
    *count_ref = carry;
    if (carry == 0) {
        return -1;
    }
    // With every inventory letter in use, an object can still come in if it merges with a stack
    // already carried. Coins need no letter and skip the test.
    if (!gold && inv_cnt() >= NUM_INVLETS && !merge_choice(invent, obj)) {
        Your("ナップザックはこれ以上アイテムを詰め込めない．");
        return -1;
    }
    int result = 1;
    int prev = near_capacity();
    // The player's threshold replaces a lower current burden, so the question comes only when the
    // lift would go beyond both. With the threshold at SLT_ENCUMBER, an unencumbered hero who
    // would reach SLT_ENCUMBER is not asked, but one who would reach MOD_ENCUMBER is.
    if (prev < flags.pickup_burden) {
        prev = flags.pickup_burden;
    }
    int next = calc_capacity(static_cast<int>(added(carry)));
    if (next > prev) {
        // For something fetched from afar there is no question; it is left where it is, and the
        // caller may go on with the next object.
        if (from_afar) {
            result = 0;
        } else {
            const char *load = next > HVY_ENCUMBER ? "を持ちあげるのはとてもつらい．"
                               : next == HVY_ENCUMBER ? "はずっしりと肩にのしかかった．"
                                                      : "を持ったら少しふらついた．";
            // The name is built while the stack briefly has the size that would be lifted, so the
            // question speaks of 3 pieces and not of the whole 10. The real quantity is back
            // before the question is asked.
            int32_t saved = obj->quantity;
            obj->quantity = static_cast<int32_t>(carry);
            char name[LINE_SIZE];
            copy_text(name, sizeof name,
                      safe_qbuf("", static_cast<unsigned>(std::strlen(load) + 15), doname(obj),
                                simple_typename(obj->kind), "これ"));
            obj->quantity = saved;
            char qbuf[LINE_SIZE];
            format_text(qbuf, sizeof qbuf, "%s%s続けますか？", name, load);
            // 'q' gives up the whole pickup and 'n' only this object, matching the -1 and 0 of the
            // other exits.
            switch (yn_function(qbuf, ynqchars, 'q')) {
            case 'q':
                result = -1;
                break;
            case 'n':
                result = 0;
                break;
            default:
                result = 1;
                break;
            }
            win_clear_qzwindow(WIN_MESSAGE);
        }
    }
    // pickup_object marks the scroll before it asks for the lift. When the lift is declined here
    // the mark is taken off again, so that the declined attempt does not count. Lifts out of a
    // container do not set the mark and leave it alone.
    if (obj->kind == SCR_SCARE_MONSTER && result <= 0 && !container) {
        obj->enchantment = 0;
    }
    return result;
}

// Moves an object that has already been approved into the pack and bills it if it belongs to a
// shop. Go on with the returned pointer and not with obj, since the object may have joined a stack
// already carried.
object *pick_obj(object *obj) {
    // The position is read before the object leaves its list, because billing, redrawing and the
    // burglary all need the square it came from.
    int ox = obj->x, oy = obj->y;
    // The price is told once the object is in the pack, billed: between the floor and the pack
    // it lies on no list, and a save at the price's --More-- (a hang-up) would lose it and keep
    // its bill line.
    message_hold told_in_the_pack;
    obj_extract_self(obj);
    bool robbed_from_afar = false;
    if (!u_swallowed() && obj != uball && costly_spot(ox, oy)) {
        // The shops the hero stands in are replaced for one call by the shop of the object's
        // square, so that addtobill charges the right one even when he is elsewhere. They must be
        // put back before the test below, which asks whether he is in that shop at all.
        char saved[sizeof u.shops];
        std::memcpy(saved, u.shops, sizeof saved);
        const char *shop = in_rooms(ox, oy, RM_SHOP_BASE);
        const char room = shop[0];
        u.shops[0] = room;
        u.shops[1] = '\0';
        addtobill(obj, true, false, false);
        std::memcpy(u.shops, saved, sizeof saved);
        robbed_from_afar = !std::memchr(u.shops, room, sizeof u.shops);
    }
    // Both marks describe an object lying about and lose their meaning once it is in the pack, so
    // they are cleared before addinv compares it with the other stacks.
    obj->free_of_charge = 0;
    obj->thrown_by_hero = 0;
    newsym(ox, oy);
    object *got = addinv(obj);
    told_in_the_pack.release();
    // The keeper robbed from afar settles the bill with the object in the pack, where settling it
    // clears the object's unpaid mark.
    if (robbed_from_afar) {
        remote_burglary(ox, oy);
    }
    return got;
}

namespace {

// The stoning touch of a corpse taken in bare hands; false when the hero was stoned.
bool survives_touching(object *obj) {
    // Gloves or resistance make the touch harmless, and so does a change into a stone golem. False
    // is returned even if the hero outlives instapetrify, so callers must stop handling the
    // object.
    if (!petrifying_corpse(obj) || uarmg || hero_resists_stoning()) {
        return true;
    }
    if (poly_when_stoned(&mons[u.species_now]) && polymon(PM_STONE_GOLEM)) {
        win_display_qzwindow(WIN_MESSAGE, 0);
        return true;
    }
    // The fatal touch is told first and the cause of death is written into its own buffer, which
    // instapetrify then receives.
    pline("%sに触れるのは致命的な間違いだ．", an(corpse_xname(obj, true)));
    char kbuf[LINE_SIZE];
    // the corpse's cause name already ends in "の死体"
    std::snprintf(kbuf, sizeof kbuf, "%sに触れて", killer_cxname(obj, true));
    instapetrify(kbuf);
    return false;
}

// Gold of the pile: as much as the hero can still carry.
int pickup_gold(object *obj, long count, bool from_afar) {
    // Coins go into the purse as a number, so the object is only reduced or deleted and never
    // reaches addinv. Returning 0 means that no coin fitted, and the other picks may go on.
    const char *where = (obj->x == u.x && obj->y == u.y) ? "ここ" : "そこ";
    // The same limit as in lift_object for gold outside the pack: the purse's own weight is taken
    // out of the load first, and the result is the largest count that leaves some room.
    long room = -100L * (max_capacity() - gold_weight(u.gold)) - u.gold - 51;
    if (room <= 0) {
        pline("%sには%ld枚の金貨があるが，これ以上持てない．", where,
              static_cast<long>(obj->quantity));
        return 0;
    }
    int ox = obj->x, oy = obj->y;
    if (room < count) {
        You("%sにある%ld枚の金貨の%sしか%s．", where, static_cast<long>(obj->quantity),
            room == 1 ? "ひとつ" : "一部", from_afar ? "獲得できない" : "運べない");
        pline("%ld枚の金貨%s", room, "はずっしりと肩にのしかかった．");
        // The purse and the pile change by the same number, and the pile's stored weight is worked
        // out again, as it does not follow the quantity by itself. The shop is told of just the
        // part that was taken.
        u.gold += static_cast<int32_t>(room);
        obj->quantity -= static_cast<int32_t>(room);
        obj->total_weight = static_cast<uint32_t>(weight(obj));
        costly_gold(ox, oy, room);
    } else {
        // told once the coins have left the pile: a save at the word (a hang-up) would find
        // them both in the purse and on the floor
        message_hold told_off_the_pile;
        // The purse is filled before near_capacity is asked, so that the burden reported includes
        // the new coins. The object is still whole at this point, because prinv needs it for the
        // message.
        u.gold += static_cast<int32_t>(count);
        int load = near_capacity();
        if (load == UNENCUMBERED) {
            prinv(nullptr, obj, static_cast<int32_t>(count));
        } else {
            pline("%ld枚の金貨%s", count,
                  load == SLT_ENCUMBER ? "を持ったら少しふらついた．"
                                       : "はずっしりと肩にのしかかった．");
        }
        costly_gold(ox, oy, count);
        // Taking all of it deletes the object, so obj must not be used after this point. Taking
        // part leaves the rest on the floor with a fresh weight.
        if (count == obj->quantity) {
            delobj(obj);
        } else {
            obj->quantity -= static_cast<int32_t>(count);
            obj->total_weight = static_cast<uint32_t>(weight(obj));
        }
    }
    flags.status_dirty = 1;
    bot();
    if (flags.run_style) {
        nomul(0);
    }
    return 1;
}

} // namespace

// Takes one object through all the tests in turn: the touch, special corpses and scrolls, weight,
// splitting, and the move into the pack. 1 means it was dealt with, 0 that it was left and the
// next may be tried, and -1 that the whole pickup must stop.
int pickup_object(object *obj, long count, bool from_afar) {
    if (count > obj->quantity) {
        impossible("pickup_object: count %ld > quan %ld?", count, static_cast<long>(obj->quantity));
        return 0;
    }
    // The look of the object becomes known only if the hero can really see it, which a blind hero
    // or an unseen invisible object rules out.
    if (!hero_blind() && (!obj->invisible || hero_sees_invisible())) {
        obj->look_known = 1;
    }
    if (obj == uchain) {
        return 0;
    }
    // An artifact may refuse the hero's touch. That costs him this object only, and the rest of
    // the picks go on.
    if (obj->artifact && !touch_artifact(obj, &youmonst)) {
        return 0;
    }
    // Coins branch off before the stoning, scroll and lifting steps, since they have their own
    // weight rule and end up in the purse.
    if (obj->class_code == COIN_CLASS) {
        return pickup_gold(obj, count, from_afar);
    }
    // what is fetched from afar is not touched
    if (!from_afar && !survives_touching(obj)) {
        return -1;
    }
    // These three corpses rise instead of being lifted. The result is -1 because the pile has
    // changed and a monster now stands in the way of a quiet pickup.
    if (obj->kind == CORPSE &&
        (obj->species == PM_DEATH || obj->species == PM_PESTILENCE || obj->species == PM_FAMINE)) {
        pline("あなたが%sると突然死体が動き出した．．．", from_afar ? "獲得しようとす" : "触");
        (void)revive_corpse(obj, false);
        exercise(A_WIS, false);
        return -1;
    } else if (obj->kind == SCR_SCARE_MONSTER) {
        // Each pickup uses up one stage. A blessed scroll loses its blessing the first time, gets
        // its mark the second time and turns to dust the third. An unmarked uncursed one lasts for
        // one pickup, and a cursed one crumbles at once.
        if (obj->blessed) {
            obj->blessed = 0;
        } else if (!obj->enchantment && !obj->cursed) {
            obj->enchantment = 1;
        } else {
            pline("%s巻物はあなたが%s塵となってしまった．",
                  obj->quantity == 1 ? "その" : "それらの",
                  from_afar ? "確保すると" : "拾い上げると");
            if (!objects_flag(obj->kind, KF_KIND_KNOWN) && !objects[obj->kind].called_name) {
                docall(obj);
            }
            // The whole stack is gone, whatever count was asked for. The result is still 1, so it
            // counts as picked and the remaining objects are handled.
            useupf(obj, obj->quantity);
            return 1;
        }
    }
    int res = lift_object(obj, nullptr, &count, from_afar);
    if (res <= 0) {
        return res;
    }
    // After the split obj is the part that goes along and the rest stays where it was. A loadstone
    // is taken whole, as lift_object has let it pass without weighing it.
    if (obj->quantity != count && obj->kind != LOADSTONE) {
        obj = splitobj(obj, static_cast<int32_t>(count));
    }
    obj = pick_obj(obj);
    // When the new piece has joined the wielded stack, the flag is up just for the prinv call
    // below and is lowered right after it, so that later messages are not affected.
    if (uwep && uwep == obj) {
        mrg_to_wielded = true;
    }
    prinv(near_capacity() == SLT_ENCUMBER ? "を持ったら少しふらついた．" : nullptr, obj,
          static_cast<int32_t>(count));
    mrg_to_wielded = false;
    return 1;
}

namespace {

// The square itself may forbid the pickup, or the hero's state or form; false when nothing is
// picked up, with the engraving sensed or the objects told where the reason allows.
bool may_pick_up_here(bool autopickup) {
    object *here = level.object_grid[u.x][u.y];
    // Stepping onto such a square ends without a message about objects. Water is no obstacle once
    // the hero is under it, but lava is in every case. An explicit pickup command passes this
    // test.
    if (autopickup &&
        (flags.no_pickup || !here || (is_pool(u.x, u.y) && !u_underwater()) || is_lava(u.x, u.y))) {
        sense_engr_at(u.x, u.y, false);
        return false;
    }
    // The hero is busy when a repeated action other than a run is going on, or when automatic
    // pickup is switched off. He then takes nothing, but is still shown what lies here further
    // down.
    bool busy = (multi && !flags.run_style) || (autopickup && !flags.autopickup);
    if (!can_reach_floor()) {
        if (busy) {
            sense_engr_at(u.x, u.y, false);
        }
        return false;
    }
    // The objects lie at the bottom of the pit and the hero is not in it, so they are out of reach
    // and only an engraving can be noticed.
    if (seen_pit_here() && !hero_in_pit()) {
        sense_engr_at(u.x, u.y, false);
        return false;
    }
    if (busy) {
        check_here(false);
        return false;
    }
    // The test comes after the busy one, so a hero whose form cannot pick up is told so only when
    // he gave the command himself. When he merely walks over the pile, he is shown the objects
    // instead.
    if (notake_form()) {
        if (!autopickup) {
            You("拾いあげることが可能な身体構造をしていない．");
        } else {
            check_here(false);
        }
        return false;
    }
    // An ordinary run ends at a pile that is about to be searched. Travel goes on, since it is
    // heading for a square of its own.
    if (here && flags.run_style && flags.run_style != RUN_TRAVEL && !flags.no_pickup) {
        nomul(0);
    }
    return true;
}

// An empty type list takes every class. Otherwise the class must be listed, with one exception:
// with pickup_thrown set, what the hero threw comes back whatever its class.
bool picked_automatically(const object *o) {
    return !flags.pickup_types[0] || std::strchr(flags.pickup_types, o->class_code) ||
           (flags.pickup_thrown && o->thrown_by_hero);
}

// Counts first and fills afterwards, so the array has just the size needed. Both passes use the
// same test on an unchanged list. When nothing qualifies the pointer stays null, which the later
// free accepts.
int choose_automatic_picks(object *objchain, int traverse, menu_pick **pick_list) {
    int n = 0;
    for (object *o = objchain; o; o = next_of(o, traverse)) {
        if (picked_automatically(o)) {
            n++;
        }
    }
    if (n) {
        *pick_list = static_cast<menu_pick *>(alloc(sizeof(menu_pick) * size_t(n)));
        int i = 0;
        for (object *o = objchain; o; o = next_of(o, traverse)) {
            if (picked_automatically(o)) {
                (*pick_list)[i].item.a_void = o;
                (*pick_list)[i].count = o->quantity;
                i++;
            }
        }
    }
    return n;
}

int choose_picks_by_menu(object *objchain, int traverse, long count, menu_pick **pick_list) {
    // A typed number asks for that many pieces of one stack, so the menu lists only stacks large
    // enough and allows one choice. Its count is then overwritten, since the menu reports the
    // whole stack by default.
    if (count) {
        char qbuf[QUESTION_SIZE];
        std::snprintf(qbuf, sizeof qbuf, "何を%ld個拾いますか？", count);
        val_for_n_or_more = static_cast<int>(count);
        int n = query_objlist(qbuf, objchain, traverse | AUTOSELECT_SINGLE | INVORDER_SORT,
                              pick_list, PICK_ONE, n_or_more);
        for (int i = 0; i < n; i++) {
            (*pick_list)[i].count = static_cast<int32_t>(count);
        }
        return n;
    }
    return query_objlist("何を拾いますか？", objchain,
                         traverse | AUTOSELECT_SINGLE | INVORDER_SORT | FEEL_COCKATRICE, pick_list,
                         PICK_ANY, all_but_uchain);
}

// What a pickup tried and took.
struct pickup_tally {
    // tried decides whether the command takes time, even if every attempt failed. n_picked counts
    // the objects dealt with, not the pieces in them: a stack of 20 arrows adds 1.
    bool tried = false;
    int n_picked = 0;
};

// One question an object of the chosen classes; 'a' takes the rest of a class without asking.
void ask_each_object(object *objchain, int traverse, char *oclasses, bool selective,
                     bool all_of_a_type, pickup_tally &tally) {
    object *next = nullptr;
    for (object *o = objchain; o; o = next) {
        // The successor is read before the pickup, because picking an object up takes it off this
        // list.
        next = next_of(o, traverse);
        // The class filter applies only when the player named classes. While he is being asked
        // about each object, or with no classes given, everything in the pile comes up.
        if (!selective && oclasses[0] && !std::strchr(oclasses, o->class_code)) {
            continue;
        }
        long lcount = o->quantity;
        if (!all_of_a_type) {
            char qbuf[LINE_SIZE];
            std::snprintf(qbuf, sizeof qbuf, "%sを拾いますか？",
                          safe_qbuf("", 17, doname(o), an(simple_typename(o->kind)), "これ"));
            // A stack of two or more also accepts a number, which comes back as '#' with its value
            // in yn_number.
            char c = yn_function(qbuf, o->quantity < 2 ? ynaqchars : ynNaqchars, 'y');
            if (c == 'q') {
                break;
            }
            if (c == 'n') {
                continue;
            }
            if (c == 'a') {
                all_of_a_type = true;
                // In one-by-one mode 'a' means the rest of this class: the list is narrowed to it
                // and the class filter switched on, so other classes are passed over. If classes
                // were chosen beforehand, 'a' covers all of those that remain.
                if (selective) {
                    selective = false;
                    oclasses[0] = o->class_code;
                    oclasses[1] = '\0';
                }
            } else if (c == '#') {
                // The typed number is kept between 0 and the stack size. Zero means no, and the
                // walk goes on with the next object.
                lcount = yn_number > 0 ? yn_number : 0;
                if (lcount > o->quantity) {
                    lcount = o->quantity;
                }
                if (!lcount) {
                    continue;
                }
            }
        }
        tally.tried = true;
        int res = pickup_object(o, lcount, false);
        if (res < 0) {
            break;
        }
        tally.n_picked += res;
    }
}

// Where the traditional interface leads: nothing taken, a menu asked for, or the objects taken.
enum class traditional_leads { nothing, menu, done };

// The traditional interface: a class question, then one question an object.
traditional_leads pick_traditionally(object *objchain, int traverse, long count,
                                     menu_pick **pick_list, int &n, pickup_tally &tally) {
    int ct = 0;
    for (object *o = objchain; o; o = next_of(o, traverse)) {
        ct++;
    }
    // One object and a typed number leave nothing to ask. The number is cut to the stack, so 5
    // from a stack of 3 takes 3.
    if (ct == 1 && count) {
        long lcount = objchain->quantity < count ? objchain->quantity : count;
        tally.tried = true;
        tally.n_picked = pickup_object(objchain, lcount, false) > 0;
        return traditional_leads::done;
    }
    char oclasses[MAXOCLASSES + 1] = {};
    bool selective = false, all_of_a_type = false;
    // A single object without a number skips the class question and goes straight to its own
    // yes-or-no question below, with an empty class list that excludes nothing.
    if (ct >= 2) {
        pline("ここには%sものがある．", ct <= 10 ? "いくつか" : "沢山の");
        int via_menu = 0;
        if (!query_classes(oclasses, &selective, &all_of_a_type, "拾う", objchain,
                           traverse == BY_NEXTHERE, false, &via_menu)) {
            if (!via_menu) {
                return traditional_leads::nothing;
            }
            // The player asked for a menu instead. -2 shows everything, while -3 limits it to the
            // classes he typed, which query_classes has left in valid_menu_classes. Taking the
            // picks is left to the caller.
            n = query_objlist("何を拾いますか？", objchain,
                              traverse | (selective ? 0 : INVORDER_SORT), pick_list, PICK_ANY,
                              via_menu == -2 ? allow_all : allow_category);
            return traditional_leads::menu;
        }
    }
    ask_each_object(objchain, traverse, oclasses, selective, all_of_a_type, tally);
    return traditional_leads::done;
}

// The picks are taken in their order; one that stops the pickup stops the rest.
void take_the_picks(menu_pick *pick_list, int n, pickup_tally &tally) {
    for (int i = 0; i < n; i++) {
        object *o = static_cast<object *>(pick_list[i].item.a_void);
        tally.tried = true;
        int res = pickup_object(o, pick_list[i].count, false);
        if (res < 0) {
            break;
        }
        tally.n_picked += res;
    }
}

void after_pickup(bool autopickup, int n_picked) {
    // A form that hides under objects has lost its cover once the last object is gone, so it no
    // longer counts as hidden.
    if (!level.object_grid[u.x][u.y] && (mons[u.species_now].flags1 & BODY_HIDES_UNDER_OBJECTS)) {
        u.status_bits &= ~hero_state::hidden;
    }
    if (n_picked) {
        newsym(u.x, u.y);
    }
    // After automatic pickup the hero is shown what was left behind, if anything.
    if (autopickup) {
        check_here(n_picked > 0);
    }
}

} // namespace

// One argument carries three meanings: above zero for automatic pickup, zero for the plain
// command, and below zero for a number of pieces, so -5 asks for five. The result is 1 when
// something was attempted, even without success.
int pickup(int what) {
    bool autopickup = what > 0;
    long count = what < 0 ? -static_cast<long>(what) : 0;
    // Inside an engulfer the square's rules do not apply. The objects then come from its inventory
    // and are walked by next rather than by the pile link, which is why list and link are chosen
    // together below.
    if (!u_swallowed() && !may_pick_up_here(autopickup)) {
        return 0;
    }
    // Clears the classes left from an earlier question; otherwise allow_category would let them
    // through as well.
    add_valid_menu_class(0);
    object *objchain = u_swallowed() ? u.holder->inventory : level.object_grid[u.x][u.y];
    int traverse = u_swallowed() ? 0 : BY_NEXTHERE;
    menu_pick *pick_list = nullptr;
    int n = 0;
    pickup_tally tally;
    // Automatic pickup and the menu styles leave their choice in pick_list, so they share the
    // taking step below. Only the traditional path can change this, when it has taken the objects
    // itself or nothing was chosen.
    traditional_leads leads = traditional_leads::menu;
    if (autopickup) {
        n = choose_automatic_picks(objchain, traverse, &pick_list);
    } else if (flags.menu_style != MENU_TRADITIONAL || iflags.menu_requested) {
        n = choose_picks_by_menu(objchain, traverse, count, &pick_list);
    } else {
        leads = pick_traditionally(objchain, traverse, count, &pick_list, n, tally);
        if (leads == traditional_leads::nothing) {
            return 0;
        }
    }
    if (leads == traditional_leads::menu) {
        take_the_picks(pick_list, n, tally);
        std::free(pick_list);
    }
    if (!u_swallowed()) {
        after_pickup(autopickup, tally.n_picked);
    }
    return tally.tried ? 1 : 0;
}

// ---- containers ------------------------------------------------------------------------------

namespace {

// Serves two rules: in_container does not let these in, and cursed_bag_eats does not let them
// vanish. A kind added here gets both.
bool refuses_containers(int kind) {
    return kind == AMULET_OF_YENDOR || kind == CANDELABRUM_OF_INVOCATION ||
           kind == BELL_OF_OPENING || kind == SPE_BOOK_OF_THE_DEAD;
}

// Statues go by the size of what they show: up to SIZE_MEDIUM they fit. The species range is
// tested before it is used as an index.
bool too_big_for_containers(const object *obj) {
    if (obj->kind == LARGE_BOX || obj->kind == CHEST || obj->kind == ICE_BOX ||
        obj->kind == BOULDER) {
        return true;
    }
    return obj->kind == STATUE && obj->species >= 0 && obj->species < NUM_SPECIES &&
           mons[obj->species].msize > SIZE_MEDIUM;
}

bool is_digging_tool(const object *obj) {
    return (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
           objects[obj->kind].skill == skill::pick_axe;
}

// A monster other than a buried one on one of the nine squares around the hero.
bool monster_beside() {
    // The hero's own square is among the nine. isok comes first, since at the edge of the map the
    // neighbours would lie outside the grid.
    for (int x = u.x - 1; x <= u.x + 1; x++) {
        for (int y = u.y - 1; y <= u.y + 1; y++) {
            if (isok(x, y) && level.monster_grid[x][y] && !level.monster_grid[x][y]->buried) {
                return true;
            }
        }
    }
    return false;
}

// What the hero gives away while confused with no container at hand.
void confused_gift() {
    // The amount is random, from 1 up to the gold held but no more than 32767. It needs at least
    // one coin, which doloot checks before the call.
    long contribution = rnd(u.gold < 32767 ? u.gold : 32767);
    object *goldob = mkgoldobj(static_cast<int32_t>(contribution));
    if (level.cells[u.x][u.y].terrain != TER_THRONE) {
        dropx(goldob);
        pline("オーケー，ここに賄賂を置いておこう．");
        return;
    }
    object *coffers = nullptr;
    // Two passes over the level's objects: a chest with enchantment 2 is preferred, and a chest
    // with 0 is taken only if the first pass finds none.
    for (int ench : {2, 0}) {
        for (object *o = level.object_list; o && !coffers; o = o->next) {
            if (o->kind == CHEST && o->enchantment == ench) {
                coffers = o;
            }
        }
        if (coffers) {
            break;
        }
    }
    if (coffers) {
        verbalize("赤字国債返済のための寄付に感謝します．");
        (void)add_to_container(coffers, goldob);
        // Adding contents does not bring the container's stored weight up to date, so this has to
        // follow, as it does after the other changes to contents here.
        container_weight(coffers);
        return;
    }
    // With no chest a court monster appears and receives the coins as a number, so the object is
    // deleted. If no monster can be made, the coins drop to the floor and are not lost.
    monster *mon = makemon(courtmon(), u.x, u.y, 0);
    if (mon) {
        mon->gold += static_cast<int32_t>(contribution);
        delobj(goldob);
        pline("財務省はあなたの寄付を受けとった．");
    } else {
        dropx(goldob);
    }
}

} // namespace

// The filter used while things are being put in: it leaves out the container itself, and
// everything once the container is gone.
bool ck_bag(object *obj) {
    return current_container && obj != current_container;
}

// Tells a caller that walks a list with one of these two steps that the container was destroyed on
// the way; in_container sets current_container to null when the bag blows up.
bool container_gone(int (*fn)(object *)) {
    return (fn == in_container || fn == out_container) && !current_container;
}

bool mbag_explodes(object *obj, int depth) {
    // A wand of cancellation or bag of tricks with no charges left causes no explosion, and the
    // bag's contents are not looked at either.
    if ((obj->kind == WAN_CANCELLATION || obj->kind == BAG_OF_TRICKS) && obj->enchantment <= 0) {
        return false;
    }
    if (obj->kind == BAG_OF_HOLDING || obj->kind == BAG_OF_TRICKS ||
        obj->kind == WAN_CANCELLATION) {
        // At depth 0 and 1 the test always succeeds: rn2(1) <= 0 and rn2(2) <= 1. At depth 2 the
        // chance is 3 in 4, at depth 3 it is 4 in 8 and at depth 7 it is 8 in 128. The cap stops
        // the range from growing beyond 128.
        if (rn2(1 << (depth > 7 ? 7 : depth)) <= depth) {
            return true;
        }
    }
    // Each layer of container adds one to the depth, and a single hit anywhere inside is enough.
    for (object *o = obj->contents; o; o = o->next) {
        if (mbag_explodes(o, depth + 1)) {
            return true;
        }
    }
    return false;
}

// Puts one object from the pack into current_container. 1 means done, 0 refused with the object
// still in the pack, and -1 that the caller must stop because the hero was hurt or the bag is
// gone. The refusals come first, while nothing has been moved yet.
int in_container(object *obj) {
    object *box = current_container;
    if (!box) {
        impossible("<in> no current_container?");
        return 0;
    }
    bool floor_container = box->place != OBJ_INVENT;
    if (obj == uball || obj == uchain) {
        pline("ご冗談を．");
        return 0;
    }
    if (obj == box) {
        pline("それは興味をそそられるトポロジーの問題だ．");
        return 0;
    }
    // This mask is narrower than the 0xf077f used for the menus. An object with none of these bits
    // goes on, and the wielded, alternate and quivered ones are dealt with below by emptying their
    // slot.
    if (static_cast<uint32_t>(obj->worn_mask) & 0xf007fu) {
        Norep("身につけているものを%sことはできない．",
              box->kind == ICE_BOX ? "冷凍する" : "しまう");
        return 0;
    }
    // The refusal gives the curse away, so the state is recorded as known.
    if (obj->kind == LOADSTONE && obj->cursed) {
        obj->bless_known = 1;
        pline("どういうわけかその石はあなたから離れようとしない．");
        return 0;
    }
    if (refuses_containers(obj->kind)) {
        pline("%sは詰めることはできない．", The(xname(obj)));
        return 0;
    }
    if (obj->kind == LEASH && leash_attached(obj)) {
        pline("%sはペットに結ばれている．", xname(obj));
        return 0;
    }
    if (obj == uwep) {
        if (welded(obj)) {
            weldmsg(obj);
            return 0;
        }
        // The slot is emptied and then looked at again; if something is still wielded, the object
        // is not put away. The other two slots follow the same pattern.
        setuwep(nullptr);
        if (uwep) {
            return 0;
        }
    } else if (obj == uswapwep) {
        setuswapwep(nullptr);
        if (uswapwep) {
            return 0;
        }
    } else if (obj == uquiver) {
        setuqwep(nullptr);
        if (uquiver) {
            return 0;
        }
    }
    if (!survives_touching(obj)) {
        return -1;
    }
    if (too_big_for_containers(obj)) {
        char what[LINE_SIZE];
        // The name is copied out before the container's name is built, so the message does not
        // depend on two name buffers at the same time.
        std::snprintf(what, sizeof what, "%s", the(xname(obj)));
        pline("%sは大きすぎて%sに詰め込むことはできない．", what, the(xname(box)));
        return 0;
    }
    // The object stays in the pack until it lies in the container: its light goes out there,
    // and a sale is weighed and asked there. What is told of the sale and of the putting in waits
    // until it lies in the container, for a message can wait on a key (its --More--) and a save
    // made there (a hang-up) keeps only what lies somewhere.
    if (obj->lit) {
        (void)snuff_lit(obj);
    }
    message_hold told_in_the_box;
    bool was_unpaid = false;
    if (floor_container && costly_spot(u.x, u.y)) {
        // In a container that is free of charge, the hero's own things become free of charge too
        // and no sale is offered. Otherwise the sale is settled here, and whether the object was
        // unpaid is noted first, because the sale can change that.
        if (box->free_of_charge && !obj->unpaid) {
            obj->free_of_charge = 1;
        } else if (obj->class_code != COIN_CLASS) {
            was_unpaid = obj->unpaid;
            sellobj_state(1);
            sellobj(obj, u.x, u.y);
            sellobj_state(0);
        }
    }
    // From here until it is added to the box the object lies on no list, so every path below has
    // to store it or free it.
    freeinv(obj);
    if (box->kind == ICE_BOX && !age_is_fuel(obj->kind)) {
        // In the ice box the age field holds the time already passed instead of the starting turn,
        // which stops ageing. Something from turn 1000 put in on turn 1200 stores 200; taken out
        // on turn 5000 it gets 4800 and is still 200 turns old.
        obj->age = monstermoves - obj->age;
        // A corpse's timers are all stopped, or it would go on changing in the cold. If a rot
        // timer was running, that is kept in erosion2; out_container starts the timers afresh.
        if (obj->kind == CORPSE && obj->timer_count) {
            long rot_alarm = stop_timer(TT_ROT_CORPSE, obj);
            (void)stop_timer(TT_MOLDY_CORPSE, obj);
            (void)stop_timer(TT_REVIVE_MON, obj);
            if (rot_alarm) {
                obj->erosion2 = 1;
            }
        }
    }
    if (is_mbag(box) && mbag_explodes(obj, 0)) {
        pline("%sを中に入れたとたん，魔法の爆発を浴びた！", doname(obj));
        // What cannot be destroyed is taken out of the object first, before its contents are
        // deleted. flooreffects returns true when it has already dealt with the piece, which must
        // then not be placed as well.
        while (object *spilt = container_extract_indestructable(obj)) {
            if (!flooreffects(spilt, u.x, u.y, "落ちる")) {
                place_object(spilt, u.x, u.y);
            }
        }
        // Goods that were unpaid on the way in are billed before they are destroyed, while the
        // object still exists.
        if (was_unpaid) {
            addtobill(obj, false, false, true);
        }
        delete_contents(obj);
        obfree(obj, nullptr);
        delete_contents(box);
        // A carried bag is used up from the pack and one on the hero's square from the floor.
        // These are the places from which a container can be opened, so anything else is treated
        // as a broken state.
        if (!floor_container) {
            useup(box);
        } else if (obj_here(box, u.x, u.y)) {
            useupf(box, box->quantity);
        } else {
            panic("in_container:  bag not found.");
        }
        told_in_the_box.release();
        losehp(d(6, 6), "魔法の爆発で", KILLED_BY_AN);
        // The null is the sign that the bag is gone: use_container passes it back to its caller,
        // and ck_bag and container_gone read it.
        current_container = nullptr;
        bot();
        return -1;
    }
    char what[LINE_SIZE];
    // The name is taken before the object is stored, since it may join another stack inside and no
    // longer exist by itself.
    std::snprintf(what, sizeof what, "%s", doname(obj));
    You("%sを%sの中にしまった．", what, the(xname(box)));
    // Coins were left out of the sale above and are offered to the shop now, at the container's
    // square.
    if (obj->class_code == COIN_CLASS && floor_container) {
        sellobj(obj, box->x, box->y);
    }
    (void)add_to_container(box, obj);
    container_weight(box);
    told_in_the_box.release();
    bot();
    return 1;
}

// Takes one object out of current_container into the pack, with the same results as in_container.
// Its steps mirror those there, so a change to the ice box or shop rules belongs in both.
int out_container(object *obj) {
    object *box = current_container;
    if (!box) {
        impossible("<out> no current_container?");
        return -1;
    }
    if (obj->class_code == COIN_CLASS) {
        // The stored weight is refreshed before the coins are judged for lifting.
        obj->total_weight = static_cast<uint32_t>(weight(obj));
    }
    if (obj->artifact && !touch_artifact(obj, &youmonst)) {
        return 0;
    }
    if (!survives_touching(obj)) {
        return -1;
    }
    long count = obj->quantity;
    // Passing the box lets lift_object leave out the weight the hero already bears when the box is
    // in his pack.
    int res = lift_object(obj, box, &count, false);
    if (res <= 0) {
        return res;
    }
    if (obj->quantity != count && obj->kind != LOADSTONE) {
        obj = splitobj(obj, static_cast<int32_t>(count));
    }
    // What the keeper says of it is told once it is in the pack: out of the container it lies on
    // no list, and a save at a --More-- there (a hang-up) would lose it and keep its bill line.
    message_hold told_in_the_pack;
    obj_extract_self(obj);
    // Done while the object is out of the box and not yet in the pack, so that its weight is not
    // counted twice when the burden is read below.
    container_weight(box);
    if (box->kind == ICE_BOX && !age_is_fuel(obj->kind)) {
        // Turns the elapsed time stored by in_container back into a starting turn. A corpse also
        // needs new timers, because the old ones were stopped when it went in.
        obj->age = monstermoves - obj->age;
        if (obj->kind == CORPSE) {
            start_corpse_timeout(obj);
        }
    }
    if (!obj->unpaid && !carried(box) && costly_spot(box->x, box->y)) {
        // A contained object has no square of its own, so it borrows the container's before it is
        // billed.
        obj->x = box->x;
        obj->y = box->y;
        addtobill(obj, false, false, false);
    }
    if (is_digging_tool(obj) && !obj->unpaid && hero_in_shop_with_keeper()) {
        verbalize("卑劣なやつめ！すぐにつるはしを持って消えな！");
    }
    bool is_gold = obj->class_code == COIN_CLASS;
    object *otmp = addinv(obj);
    told_in_the_pack.release();
    int load = near_capacity();
    prinv(load == UNENCUMBERED   ? nullptr
          : load == SLT_ENCUMBER ? "を運ぶのは少々困難だ．"
                                 : "を運ぶのはかなり困難だ．",
          otmp, static_cast<int32_t>(count));
    if (is_gold) {
        // Coins do not stay in the pack as an object, so this one is released, but only after
        // prinv has reported it.
        dealloc_obj(obj);
        bot();
    }
    return 1;
}

// Moves objects by menu, in or out. retry 0 starts fresh and may ask for categories first; -2
// shows all objects and -3 only those matching valid_menu_classes, which the caller has already
// filled.
int menu_loot(int retry, object *container, bool put_in) {
    const char *verb = put_in ? "入れますか" : "取り出しますか";
    bool all_categories = true;
    bool loot_everything = false;
    menu_pick *pick_list = nullptr;
    char buf[LINE_SIZE];
    if (retry) {
        all_categories = retry == -2;
    } else if (flags.menu_style == MENU_FULL) {
        all_categories = false;
        std::snprintf(buf, sizeof buf, "どのタイプの物体を%s？", verb);
        // The letter 'A' is offered only when taking out. That is why the branch for
        // loot_everything below can use out_container without looking at put_in.
        int mflags = ALL_TYPES | BUC_ALLBKNOWN | BUC_UNKNOWN_TYPES | (put_in ? 0 : CHOOSE_ALL);
        int n = query_category(buf, put_in ? invent : container->contents, mflags, &pick_list,
                               PICK_ANY);
        if (!n) {
            return 0;
        }
        for (int i = 0; i < n; i++) {
            int id = pick_list[i].item.a_int;
            if (id == 'A') {
                loot_everything = true;
            } else if (id == ALL_TYPES_SELECTED) {
                all_categories = true;
            } else {
                add_valid_menu_class(id);
            }
        }
        std::free(pick_list);
        pick_list = nullptr;
    }
    if (loot_everything) {
        object *next = nullptr;
        for (object *o = container->contents; o; o = next) {
            // out_container takes the object off this list, so its successor is read beforehand.
            next = o->next;
            if (out_container(o) < 0) {
                break;
            }
        }
        return 0;
    }
    int mflags = INVORDER_SORT | ((put_in && flags.fixinv) ? USE_INVLET : 0);
    std::snprintf(buf, sizeof buf, "何を%s？", verb);
    int n = query_objlist(buf, put_in ? invent : container->contents, mflags, &pick_list, PICK_ANY,
                          all_categories ? allow_all : allow_category);
    if (n <= 0) {
        return 0;
    }
    for (int i = 0; i < n; i++) {
        object *whole = static_cast<object *>(pick_list[i].item.a_void);
        object *part = whole;
        long count = pick_list[i].count;
        // Only a real part is split off; a count equal to the stack moves the stack itself, and
        // whole and part stay the same object.
        if (count > 0 && count < whole->quantity) {
            part = splitobj(whole, static_cast<int32_t>(count));
        }
        int res = put_in ? in_container(part) : out_container(part);
        if (res < 0) {
            // When the move was stopped, the piece split off goes back to its stack. This must not
            // happen after an explosion, where the piece has been freed; the null container shows
            // that case.
            if (current_container && part != whole) {
                (void)merged(&whole, &part);
            }
            break;
        }
    }
    std::free(pick_list);
    return n;
}

namespace {

// A container that cannot be opened now: the hands, the lock or the trap; nothing when it opens.
std::optional<int> container_refuses(object *obj, bool held) {
    // A value means the container stays shut, and it is the result use_container returns: 0 for no
    // time spent, 1 for a turn. An empty optional lets the opening go on.
    if (!hands_ready()) {
        return 0;
    }
    if (obj->locked) {
        pline("%sは鍵がかかっているようだ．", xname(obj));
        if (held) {
            pline("下に置かないことには鍵をはずせない．");
        }
        return 0;
    }
    if (obj->trapped) {
        if (held) {
            You("%sを開けた．．．", the(xname(obj)));
        }
        (void)chest_trap(obj, BODY_PART_HAND, false);
        // The trap may already have made the hero helpless for longer, so the single lost turn is
        // added only when he is not.
        if (multi >= 0) {
            nomul(-1);
            nomovemsg = "";
        }
        return 1;
    }
    return std::nullopt;
}

// The box marked for the cat is opened the first time: the cat is found, alive or dead, once.
void find_the_cat(object *obj) {
    // The mark is cleared before anything else, so the box cannot decide a second time. The box
    // may be carried, hence the lookup of its real position, which is needed to place the cat.
    obj->enchantment = 0;
    int ox = 0, oy = 0;
    if (get_obj_location(obj, &ox, &oy, 0)) {
        obj->x = static_cast<int8_t>(ox);
        obj->y = static_cast<int8_t>(oy);
    }
    monster *cat = nullptr;
    // One chance in two for a living cat. If the monster cannot be created, the dead branch is
    // taken as well, so the box gives one result or the other.
    if (rn2(2) && (cat = makemon(&mons[PM_HOUSECAT], obj->x, obj->y,
                                 creation_flag::no_inventory)) != nullptr) {
        cat->peaceful = 1;
        set_malign(cat);
        if (can_see_monster(cat)) {
            pline("箱のなかの%sはまだ生きている！", Monnam(cat));
        } else {
            You("%sがあなたの%sをくすぐった．", c_common_strings[CS_SOMETHING],
                body_part(BODY_PART_FOOT));
        }
        (void)christen_monst(cat, "ドルヴァンの猫");
    } else {
        object *body = mk_named_object(CORPSE, PM_HOUSECAT, obj->x, obj->y, "ドルヴァンの猫");
        if (body) {
            // The body is created on the map square and has to be taken off it before it can go
            // into the box.
            obj_extract_self(body);
            (void)add_to_container(obj, body);
        }
        pline("箱の中の%sは死んでいる！",
              jtrns_mon(hero_hallucinating() ? rndmonnam() : "housecat"));
    }
    container_weight(obj);
}

// A cursed bag loses some of what it holds, the shop's goods on the hero's bill; true when
// anything vanished.
bool cursed_bag_eats(object *obj, bool held) {
    bool vanished = false;
    monster *shkp = u.shops[0] ? shop_keeper(u.shops[0]) : nullptr;
    long loss = 0;
    object *next = nullptr;
    for (object *o = obj->contents; o; o = next) {
        next = o->next;
        // rn2(13) is zero once in 13 calls, so each object has that chance to vanish. The
        // artifacts and special kinds tested next are spared even then.
        if (rn2(13)) {
            continue;
        }
        if (refuses_containers(o->kind) || o->artifact == ART_KEY_OF_LAW ||
            o->artifact == ART_KEY_OF_NEUTRALITY || o->artifact == ART_KEY_OF_CHAOS) {
            continue;
        }
        if (o->look_known) {
            pline("%sは消え去った！", Doname2(o));
        } else {
            You("%sが消滅したのを%s！", doname(o), hero_blind() ? "感じた" : "見た");
        }
        // From a carried bag only unpaid goods are charged, while from a bag lying in the shop
        // whatever vanishes is. The value is worked out before the object is destroyed.
        if (shkp && ((held && o->unpaid) || (!held && costly_spot(u.x, u.y)))) {
            loss += stolen_value(o, u.x, u.y, shkp->peaceful, true);
        }
        delete_contents(o);
        obj_extract_self(o);
        obfree(o, nullptr);
        vanished = true;
    }
    if (loss) {
        You("失った商品のために%ld%sの負債を負った．", loss, currency(loss));
    }
    return vanished;
}

// Where the take-out question leads: on to putting in, to the end, or away with no time taken
// and the caller's container left as it was.
enum class take_out_leads { put_in, finish, abandon };

// The full menu style asks once what to do, and the answer covers putting in as well.
take_out_leads take_out_by_full_menu(object *obj, int cnt, const char *emptymsg, int &used,
                                     bool &loot_in) {
    bool outokay = cnt > 0;
    bool inokay = invent || u.gold;
    // With nothing to take out and nothing to put in there is no menu, just the two messages. If
    // only the taking out is impossible, the menu still opens with the empty message as its first
    // line.
    if (!outokay && !inokay) {
        pline("%s", emptymsg);
        You("入れるものが何もない．");
        return take_out_leads::finish;
    }
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    menu_ident none{};
    if (!outokay) {
        win_add_menu(win, 0, &none, 0, 0, ATR_NONE, emptymsg, 0);
        win_add_menu(win, 0, &none, 0, 0, ATR_NONE, "", 0);
    }
    char name[LINE_SIZE], line[LINE_SIZE];
    copy_text(name, sizeof name, the(xname(obj)));
    menu_ident id{};
    if (outokay) {
        id.a_int = 1;
        format_text(line, sizeof line, "%sから出す", name);
        win_add_menu(win, 0, &id, iflags.lootabc ? 'a' : 'o', 0, ATR_NONE, line, 0);
    }
    if (inokay) {
        id.a_int = 2;
        format_text(line, sizeof line, "%sへ入れる", name);
        win_add_menu(win, 0, &id, iflags.lootabc ? 'b' : 'i', 0, ATR_NONE, line, 0);
    }
    if (outokay && inokay) {
        id.a_int = 3;
        win_add_menu(win, 0, &id, iflags.lootabc ? 'c' : 'b', 0, ATR_NONE, "両方", 0);
    }
    win_end_menu(win, "どうする？");
    menu_pick *pick = nullptr;
    int n = win_select_menu(win, PICK_ONE, &pick);
    win_destroy_qzwindow(win);
    int choice = n > 0 && pick ? pick[0].item.a_int : 0;
    std::free(pick);
    if (!choice) {
        return take_out_leads::abandon;
    }
    // The identifiers 1, 2 and 3 work as bits: 1 takes out, 2 puts in, 3 does both. Putting in is
    // only noted here and carried out later by put_in_part, after the taking out.
    loot_in = (choice & 2) != 0;
    if (choice & 1) {
        add_valid_menu_class(0);
        used |= menu_loot(0, obj, false) > 0;
    }
    return take_out_leads::put_in;
}

take_out_leads take_out_traditionally(object *obj, const char *qbuf, int cnt, int &used) {
    char c = 0;
    for (;;) {
        // ':' lists the contents and asks again, so the loop ends with a real answer. The menu
        // letter 'm' is accepted only when there is something inside.
        c = yn_function(qbuf, cnt ? ":ynqm" : ":ynq", 'n');
        if (c != ':') {
            break;
        }
        container_contents(obj, false, false);
    }
    if (c == 'q') {
        return take_out_leads::finish;
    }
    if (c == 'y') {
        char select[MAXOCLASSES + 1] = {};
        bool one_by_one = false, allflag = false;
        int menu_on_request = 0;
        add_valid_menu_class(0);
        if (query_classes(select, &one_by_one, &allflag, "取り出す", obj->contents, false, false,
                          &menu_on_request)) {
            // When asking one by one, the class list is passed as null so that it does not
            // restrict the walk. Time is spent only if askchain reports that something was moved.
            if (askchain(&obj->contents, one_by_one ? nullptr : select, allflag, out_container,
                         nullptr, 0, "nodot")) {
                used = 1;
            }
        } else if (menu_on_request < 0) {
            used |= menu_loot(menu_on_request, obj, false) > 0;
        }
    } else if (c == 'm') {
        used |= menu_loot(-2, obj, false) > 0;
    }
    return take_out_leads::put_in;
}

take_out_leads take_out_part(object *obj, int cnt, const char *emptymsg, int &used, bool &loot_in) {
    char qbuf[LINE_SIZE];
    std::snprintf(qbuf, sizeof qbuf, "%sから何か取り出しますか？",
                  safe_qbuf("", 25, yname(obj), ysimple_name(obj), "そこ"));
    // The full style has one menu for both directions, the traditional one asks by class, and the
    // others put a plain yes-or-no question before the object menu.
    if (flags.menu_style == MENU_FULL) {
        return take_out_by_full_menu(obj, cnt, emptymsg, used, loot_in);
    }
    if (flags.menu_style == MENU_TRADITIONAL) {
        return take_out_traditionally(obj, qbuf, cnt, used);
    }
    if (yn_function(qbuf, ynqchars, 'n') == 'y') {
        add_valid_menu_class(0);
        used |= menu_loot(0, obj, false) > 0;
    }
    return take_out_leads::put_in;
}

// The gold goes into the pack for the while, so that it may be chosen with the rest.
void put_in_part(object *obj, bool loot_in, int &used) {
    if (!current_container) {
        return;
    }
    if (!invent && !u.gold) {
        You("中に入れるものを何も持っていない．");
        return;
    }
    // In the full style loot_in already carries the answer from the earlier menu. The other styles
    // have not asked about putting in yet and do so here.
    if (flags.menu_style != MENU_FULL) {
        char c = yn_function(
            "中に何か入れますか？",
            (flags.menu_style == MENU_TRADITIONAL && inv_cnt() > 0) ? "ynqm" : ynqchars, 'n');
        if (c == 'y') {
            loot_in = true;
        } else if (c == 'm') {
            used |= menu_loot(-2, obj, true) > 0;
        }
    }
    if (loot_in) {
        // purse_out_of_pack has to follow with the same pointer once the choosing is over, so no
        // path between the two may return early.
        object *u_gold = purse_into_pack();
        add_valid_menu_class(0);
        if (flags.menu_style != MENU_TRADITIONAL) {
            used |= menu_loot(0, obj, true) > 0;
        } else {
            char select[MAXOCLASSES + 1] = {};
            bool one_by_one = false, allflag = false;
            int menu_on_request = 0;
            if (query_classes(select, &one_by_one, &allflag, "入れる", invent, false, u.gold != 0,
                              &menu_on_request)) {
                (void)askchain(&invent, one_by_one ? nullptr : select, allflag, in_container,
                               ck_bag, 0, "nodot");
                used = 1;
            } else if (menu_on_request < 0) {
                used |= menu_loot(menu_on_request, obj, true) > 0;
            }
        }
        purse_out_of_pack(u_gold);
    }
}

} // namespace

// Opens one container and runs the whole exchange, first out and then in. The result tells whether
// time was used. When the exchange runs to its end, *objp is set to null if the container was
// destroyed, so callers must check it before going on.
int use_container(object **objp, bool held) {
    object *obj = *objp;
    if (std::optional<int> refused = container_refuses(obj, held)) {
        return *refused;
    }
    // Everything moved from here on refers to this variable, and each way out below has to clear
    // it again.
    current_container = obj;
    int used = 0;
    bool quantum_cat = false;
    if (is_box(obj) && obj->enchantment == 1) {
        find_the_cat(obj);
        quantum_cat = true;
        used = 1;
    }
    // The cursed bag takes its toll before the contents are counted, so the count and the empty
    // message describe what is really left.
    if (is_mbag(obj) && obj->cursed && cursed_bag_eats(obj, held)) {
        used = 1;
    }
    container_weight(obj);
    int cnt = 0;
    for (object *o = obj->contents; o; o = o->next) {
        cnt++;
    }
    char emptymsg[LINE_SIZE] = "";
    if (!cnt) {
        std::snprintf(emptymsg, sizeof emptymsg, "%sは%s空っぽだ．", Yname2(obj),
                      quantum_cat ? "今は" : "");
    }
    // A medical kit is only looked into: nothing is moved and no time is used.
    if (obj->kind == MEDICAL_KIT) {
        if (cnt) {
            (void)display_cinventory(obj);
        } else {
            pline("%s", emptymsg);
        }
        current_container = nullptr;
        return 0;
    }
    bool loot_in = false;
    take_out_leads leads = take_out_leads::put_in;
    // Outside the full style an empty container is announced and the taking out is skipped. The
    // full style puts the same message into its menu instead.
    if (!cnt && flags.menu_style != MENU_FULL) {
        pline("%s", emptymsg);
    } else {
        leads = take_out_part(obj, cnt, emptymsg, used, loot_in);
    }
    // Leaving the menu without a choice takes no time and skips the question about putting in.
    if (leads == take_out_leads::abandon) {
        current_container = nullptr;
        return 0;
    }
    if (leads == take_out_leads::put_in) {
        put_in_part(obj, loot_in, used);
    }
    *objp = current_container;
    current_container = nullptr;
    return used;
}

// Offers to take the saddle off a monster, and empties the engulfer when the hero is inside one.
// The two optional outputs report that the question was asked and that the saddle came off; doloot
// uses them for its wording.
int loot_mon(monster *mon, int *passed_info, bool *prev_loot) {
    int timepassed = 0;
    object *saddle = nullptr;
    if (mon && mon != u.steed && (saddle = which_armor(mon, WORN_SADDLE)) != nullptr) {
        if (passed_info) {
            *passed_info = 1;
        }
        char name[LINE_SIZE];
        copy_text(name, sizeof name, x_monnam(mon, ARTICLE_THE, nullptr, SUPPRESS_SADDLE, false));
        char qbuf[LINE_SIZE];
        format_text(qbuf, sizeof qbuf, "%sから鞍をはずしますか？", name);
        char c = yn_function(qbuf, ynqchars, 'n');
        if (c == 'y') {
            if (hero_limbless()) {
                You_cant("手がないとできない．");
                return 0;
            }
            // The attempt on a cursed saddle costs a turn although it fails, while lacking the
            // limbs for it costs none.
            if (saddle->cursed) {
                You("鞍は外せなかった．どうやら%sにくっついてしまっているようだ．", name);
                return 1;
            }
            obj_extract_self(saddle);
            if (saddle->worn_mask) {
                // The saddle's worn bits are cleared on the monster and on the saddle before the
                // monster's properties are worked out again, so that it no longer counts as
                // wearing it.
                mon->worn_mask &= ~static_cast<uint32_t>(saddle->worn_mask);
                saddle->worn_mask = 0;
                update_mon_intrinsics(mon, saddle, false, false);
            }
            char what[LINE_SIZE];
            std::snprintf(what, sizeof what, "%s", doname(saddle));
            (void)hold_another_object(saddle, "%sを落とした！", what, nullptr);
            timepassed = rnd(3);
            if (prev_loot) {
                *prev_loot = true;
            }
        } else if (c == 'q') {
            return 0;
        }
    }
    if (u_swallowed()) {
        timepassed = pickup(passed_info ? *passed_info : 0);
    }
    return timepassed;
}

// Opens the containers underfoot one after another, or turns to a neighbouring square. c steers
// the second half: 'y' means a container was dealt with, 'n' that all were declined, and the
// starting -1 that no question was asked.
int doloot() {
    int timepassed = 0;
    char c = -1;
    coord_xy cc = {u.x, u.y};
    bool underfoot = true;
    int prev_inquiry = 0;
    bool prev_loot = false;
    if (check_capacity(nullptr)) {
        return 0;
    }
    if (hero_handless()) {
        pline("あなたには手がない！");
        return 0;
    }
// Reached again when the player points at his own square and a container lies there, so that those
// containers are offered once more.
lootcont:
    if (container_at(cc.x, cc.y, false)) {
        bool any = false;
        if (!can_reach_floor()) {
            if (u.steed && u.skills[skill::riding].level <= skill::unskilled) {
                rider_cant_reach();
            } else {
                You("%sに届かない．", surface(cc.x, cc.y));
            }
            return 0;
        }
        if (is_lava(u.x, u.y) || is_pool(u.x, u.y)) {
            You("%sに深くに沈んだものを開けることできない．", is_lava(u.x, u.y) ? "溶岩" : "水");
            return 0;
        }
        if (hero_limbless()) {
            pline("手足がないので，開けることはできない．");
            return 0;
        }
        if (!freehand()) {
            pline("自由になる%sがないので，開けることはできない．", body_part(BODY_PART_HAND));
            return 0;
        }
        object *next = nullptr;
        for (object *cobj = level.object_grid[cc.x][cc.y]; cobj; cobj = next) {
            // The next object in the pile is remembered first, since opening a container can
            // destroy it.
            next = cobj->link.next_here;
            if (!is_container(cobj) && cobj->kind != MEDICAL_KIT) {
                continue;
            }
            char qbuf[LINE_SIZE];
            std::snprintf(
                qbuf, sizeof qbuf, "ここには%sがある．開けますか？",
                safe_qbuf("", 29, doname(cobj), an(simple_typename(cobj->kind)), "入れ物"));
            c = yn_function(qbuf, ynqchars, 'q');
            if (c == 'q') {
                return timepassed;
            }
            if (c == 'n') {
                continue;
            }
            any = true;
            if (cobj->locked) {
                pline("むーん，鍵がかかっているようだ．");
                continue;
            }
            if (cobj->kind == BAG_OF_TRICKS) {
                You("慎重に鞄を開けた．．．");
                pline("鞄から大きな歯が生えてきて，あなたを噛んだ！");
                int dmg = rnd(10);
                if (hero_half_physical_damage()) {
                    // Halving rounds up, so a bite of 5 costs 3 and a bite of 1 still costs 1.
                    dmg = (dmg + 1) / 2;
                }
                losehp(dmg, "食肉鞄に噛まれて", KILLED_BY_AN);
                discover_object(BAG_OF_TRICKS, true, true);
                timepassed = 1;
                continue;
            }
            You("慎重に%sを開けた．．．", the(xname(cobj)));
            timepassed |= use_container(&cobj, false);
            // The walk must end if the hero has become helpless or the container has blown up,
            // which use_container shows by a null pointer. Either way a turn is gone.
            if (multi < 0 || !cobj) {
                return 1;
            }
        }
        // One opened container settles the matter even if a later one was declined, so the
        // question about a direction is not asked.
        if (any) {
            c = 'y';
        }
    } else if (hero_confused()) {
        if (u.gold) {
            confused_gift();
        }
    } else if (level.cells[cc.x][cc.y].terrain == TER_GRAVE) {
        You("墓荒らしをするには墓を掘らなくては．．．");
    }
    if (c != 'y' && monster_beside()) {
        if (!get_adjacent_loc("どの方向を調べる？", "調べるものがない", u.x, u.y, &cc)) {
            return 0;
        }
        if (cc.x == u.x && cc.y == u.y) {
            underfoot = true;
            if (container_at(cc.x, cc.y, false)) {
                goto lootcont;
            }
        } else {
            underfoot = false;
        }
        // Pointing upwards searches the ceiling, which takes a turn and finds nothing.
        if (u.dz < 0) {
            You("%sを調べたが何もみつからなかった．", ceiling(cc.x, cc.y));
            return 1;
        }
        monster *mon = level.monster_grid[cc.x][cc.y];
        if (mon && mon->buried) {
            mon = nullptr;
        }
        if (mon) {
            timepassed = loot_mon(mon, &prev_inquiry, &prev_loot);
        }
        // Containers on another square cannot be opened from here, so this branch just explains
        // why and returns the time spent on the monster, if any.
        if (!underfoot) {
            if (container_at(cc.x, cc.y, false)) {
                if (mon) {
                    pline("%sがいるので%s箱を開けられない．", mon_nam(mon),
                          prev_inquiry ? "ほかの" : "");
                    return timepassed;
                }
                You("箱を開けるためには同じ位置にいなければならない．");
                return timepassed;
            }
            pline("ここには%s開けられるものはない．", (prev_inquiry || prev_loot) ? "ほかに" : "");
            return timepassed;
        }
    } else if (c != 'y' && c != 'n') {
        pline("%sには開けられるものはない．", "ここ");
    }
    return timepassed;
}

void burst_in_pack(object *bomb, int damage) {
    pline("何かがあなたのナップザックの中で爆発した！");
    // The slot is cleared before the caller frees the object, so no wielded, alternate or quiver
    // pointer is left to a freed bag.
    if (bomb == uwep) {
        uwepgone();
        stop_occupation();
    } else if (bomb == uswapwep) {
        uswapwepgone();
        stop_occupation();
    } else if (bomb == uquiver) {
        uqwepgone();
        stop_occupation();
    }
    losehp(damage, "爆発物運搬中に事故で", KILLED_BY);
}

// Returns the monster if the damage was enough to kill it and null otherwise. The death itself is
// left to the caller, which knows who is to be credited. bomb must be in a monster's inventory,
// since link.carrier is read without a test.
monster *burst_in_monster_pack(object *bomb, bool silent, int damage) {
    monster *mon = bomb->link.carrier;
    if (bomb == mon->wielded) {
        mon->wielded = nullptr;
        bomb->worn_mask &= ~static_cast<int32_t>(WORN_WEAPON);
    }
    if (!silent && can_see_monster(mon)) {
        You("%sが爆発に巻き込まれるのが見えた！", mon_nam(mon));
    }
    mon->hp -= damage;
    return mon->hp <= 0 ? mon : nullptr;
}

// Tells of a burst on the floor and returns true when the square is water and the hero flies,
// levitates or walks on water. It does not touch the object.
bool burst_on_floor(int x, int y, bool silent, const char *noun) {
    const bool in_water = is_pool(x, y);
    const bool above_water = hero_flying() || hero_levitating();
    // Water walking does not count on the water level.
    const bool walks_water = hero_water_walking() && !Is_waterlevel(&u.level_now);
    if (!silent) {
        if (x == u.x && y == u.y) {
            if (in_water && above_water) {
                pline("あなたの%s元の水が沸騰した．", makeplural(body_part(BODY_PART_FOOT)));
            } else if (in_water && walks_water) {
                pline("あなたの周囲に水柱が立ち昇った．");
            } else {
                pline("あなたの%s元で%sが爆発した！", makeplural(body_part(BODY_PART_FOOT)), noun);
            }
        } else if (pos_in_sight(x, y)) {
            if (in_water) {
                You("水柱が上がるのを見た．");
            } else {
                You("%sが爆発するのを見た．", noun);
            }
        }
    }
    if (in_water && walks_water && x == u.x && y == u.y) {
        // A rust trap built on the stack wets the hero who stands on the water. It is filled in
        // with his square and passed to dotrap without being added to the level.
        trap rust{};
        rust.tx = static_cast<int8_t>(u.x);
        rust.ty = static_cast<int8_t>(u.y);
        rust.kind = RUST_TRAP;
        dotrap(&rust, 0);
    }
    return in_water && (above_water || walks_water);
}

// Blows up a bag wherever it is. Pack, monster and floor each have their own effect, and any other
// place gives only a muffled sound. If no position is found the effects are skipped, but the bag
// is still destroyed.
void destroy_mbag(object *bomb, bool silent) {
    int x = 0, y = 0;
    if (get_obj_location(bomb, &x, &y, 3)) {
        switch (bomb->place) {
        case OBJ_INVENT:
            burst_in_pack(bomb, d(6, 6));
            break;
        case OBJ_MINVENT:
            if (monster *mon = burst_in_monster_pack(bomb, silent, d(6, 6))) {
                // The hero is credited with the kill only if he lit the bag; otherwise the monster
                // dies without his doing.
                if (bomb->lit_by_hero) {
                    mon_xkilled(mon, silent ? "" : "爆発", 0);
                } else {
                    monkilled(mon, silent ? "" : "爆発", 0);
                }
            }
            break;
        case OBJ_FLOOR:
            (void)burst_on_floor(x, y, silent, "鞄");
            break;
        default:
            if (!silent) {
                You_hear("くぐもった爆発音が聞こえた．");
            }
            break;
        }
    }
    // This order matters: the effects above still read the bag, its contents go before the bag
    // itself, and it has to leave its list before it is freed. The square is redrawn last, when
    // the bag is really gone.
    delete_contents(bomb);
    obj_extract_self(bomb);
    obfree(bomb, nullptr);
    newsym(x, y);
}
