// The hero's pack: letters, entering and leaving it, stacking objects, and showing the pack.
#include "hero/invent.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/alloc.h"
#include "core/attrib.h"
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
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/topl.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Head of the pack, a list linked through next whose members have place OBJ_INVENT. The hero's
// gold is a number in u.gold and not a member, except between purse_into_pack and
// purse_out_of_pack, when one coin object stands at the head.
object *invent = nullptr;
// Index of the letter handed out last. assigninvlet looks from the one after it, so starting on
// the last index makes the first search wrap round to index 0, the letter 'a'.
int lastinvnr = NUM_INVLETS - 1;
bool mrg_to_wielded = false;
// Set by display_minventory to the monster whose things are being listed and put back to null
// before it returns; null means the pack on show is the hero's.
const monster *pack_listed_as_own = nullptr;
// Argument for the this_type_only filter, which gets just the object. dotypeinv sets it right
// before the query that uses the filter.
int this_type = 0;
// Square the only_here filter accepts. display_binventory sets both coordinates before its query,
// because the buried list covers the whole level.
int only_x = 0;
int only_y = 0;

namespace {

// The menu window the letter-limited listing uses while a permanent inventory window is up.
winid local_menu = WIN_ERR;

// Text buffer that let_to_name returns and reuses: a name it gave is good until the next call or
// until free_invbuf. It grows when a longer name comes and does not shrink.
char *invbuf = nullptr;
size_t invbufsiz = 0;

// Maps 'a'-'z' to 0-25 and 'A'-'Z' to 26-51. Any other character, such as a cleared letter, gives
// -1, so test the result before using it as an index.
int letter_number(char c) {
    if (c >= 'a' && c <= 'z') {
        return c - 'a';
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 26;
    }
    return -1;
}

// The inverse of letter_number for 0 to 51: 3 gives 'd', 27 gives 'B'. It does not check its
// range, so callers keep n below NUM_INVLETS.
char number_letter(int n) {
    return static_cast<char>(n < 26 ? 'a' + n : 'A' + (n - 26));
}

// The kinds whose burning time matters when stacks meet: mergable compares their age in steps of
// 20.
bool is_candle_or_torch(int kind) {
    return kind == TALLOW_CANDLE || kind == WAX_CANDLE || kind == MAGIC_CANDLE || kind == TORCH;
}

// The player-visible difference of timed corpses: those that come back or rot into something.
bool never_merge_when_timed(const object *stack) {
    // Asked by mergable when either stack has a timer. Merging stops the newcomer's timers, so
    // kinds for which a lost timer would change what happens must stay apart.
    if (stack->kind == EGG) {
        return true;
    }
    if (stack->kind == CORPSE) {
        int pm = stack->species;
        // The species is checked before it indexes mons; a corpse without a valid one does not
        // hold the merge back.
        if (pm < 0 || pm >= NUM_SPECIES) {
            return false;
        }
        if (pm == PM_DEATH || pm == PM_PESTILENCE || pm == PM_FAMINE) {
            return true;
        }
        if (mons[pm].mlet == S_TROLL) {
            return true;
        }
        // A lichen is in the fungus class too but is let through, so timed lichen corpses can
        // still stack.
        if (mons[pm].mlet == S_FUNGUS && pm != PM_LICHEN) {
            return true;
        }
        return false;
    }
    return is_grenade(stack);
}

// Takes the merged stack of two slot holders into the one slot it keeps.
void merge_worn_slots(object *stack, object *newcomer) {
    // The slot kept is the highest held by either object: weapon, then alternate weapon, then
    // quiver. With the stack in the quiver and the newcomer wielded, both has the two bits and
    // keep becomes WORN_WEAPON.
    uint32_t both = static_cast<uint32_t>(stack->worn_mask | newcomer->worn_mask);
    uint32_t keep = static_cast<uint32_t>(stack->worn_mask);
    if (both & WORN_WEAPON) {
        keep = WORN_WEAPON;
    } else if (both & WORN_ALTERNATE_WEAPON) {
        keep = WORN_ALTERNATE_WEAPON;
    } else if (both & WORN_QUIVER) {
        keep = WORN_QUIVER;
    } else {
        impossible("merging strangely worn items (%lx)", static_cast<unsigned long>(both));
    }
    // A stack sitting in a slot other than the kept one leaves it first. Without this the quiver
    // in that example would go on pointing at the stack that is now wielded as well.
    if (static_cast<uint32_t>(stack->worn_mask) & ~keep) {
        setnotworn(stack);
    }
    setworn(stack, keep);
    // The newcomer is freed by merged soon after, so no slot may still point at it.
    setnotworn(newcomer);
}

} // namespace

// ---- letters ---------------------------------------------------------------------------------

void assigninvlet(object *obj) {
    // Keeps the letter the object already has when it is a real letter that no other pack object
    // uses, so a thing dropped and picked up again can get its old letter back. Otherwise it takes
    // the next free letter after lastinvnr, or NOINVSYM when none is free.
    bool used[NUM_INVLETS] = {};
    for (object *o = invent; o; o = o->next) {
        if (o == obj) {
            continue;
        }
        int n = letter_number(o->letter);
        if (n >= 0) {
            used[n] = true;
        }
        // A clash clears the newcomer's letter, not the holder's. The loop still runs to the end,
        // since used[] has to be complete for the search below.
        if (o->letter == obj->letter) {
            obj->letter = 0;
        }
    }
    if (letter_number(obj->letter) >= 0) {
        return;
    }
    int n = lastinvnr;
    // The search stops at a free letter or after one full circle back at lastinvnr. With lastinvnr
    // 2 ('c') and 'd' taken, n goes 3, then 4, and the object becomes 'e'. After a full circle,
    // used[n] tells whether that last letter is free.
    do {
        n = (n + 1) % NUM_INVLETS;
    } while (used[n] && n != lastinvnr);
    obj->letter = used[n] ? NOINVSYM : number_letter(n);
    lastinvnr = n;
}

// Bubble sort by letter that relinks the nodes and leaves the objects where they are, so pointers
// held elsewhere, such as the worn slots, stay good. After a swap, the step goes on from b to a,
// which may move further back in the same pass.
void reorder_invent() {
    // case bit flipped: lowercase before uppercase, '#' before both
    auto key = [](const object *o) { return static_cast<unsigned char>(o->letter) ^ 0x20; };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (object **link = &invent; *link && (*link)->next; link = &(*link)->next) {
            object *a = *link;
            object *b = a->next;
            // The comparison must stay strict. Objects with equal letters, such as several with
            // NOINVSYM, would otherwise be swapped on every pass and the loop would not end.
            if (key(a) > key(b)) {
                a->next = b->next;
                b->next = a;
                *link = b;
                swapped = true;
            }
        }
    }
}

// Letters by place in the list: the first object becomes 'a', the 27th 'A', and those past the
// last letter get NOINVSYM. It is for play without fixed letters and overwrites whatever letters
// the objects had.
void reassign() {
    int n = 0;
    for (object *o = invent; o; o = o->next, n++) {
        o->letter = n < NUM_INVLETS ? number_letter(n) : NOINVSYM;
    }
    lastinvnr = n < NUM_INVLETS ? n : NUM_INVLETS - 1;
}

// Gives the letter to show for an object. Without fixed letters this renames the whole pack, so
// letters read before the call may be out of date after it.
int obj_to_let(object *obj) {
    if (obj->class_code == COIN_CLASS) {
        return GOLD_SYM;
    }
    if (!flags.fixinv) {
        // Cleared first, so that an object that is not in the pack, which reassign does not reach,
        // answers NOINVSYM and not an old letter.
        obj->letter = NOINVSYM;
        reassign();
    }
    return obj->letter;
}

// ---- entering and leaving --------------------------------------------------------------------

namespace {

// Another of the kind in the pack besides this one: two of a one-of-a-kind item (a second made by
// a debug wish) keep the carried bit between them, so only a bit that the pack does not bear out
// is a broken mirror.
bool pack_holds_another(const object *obj) {
    for (const object *o = invent; o; o = o->next) {
        if (o != obj && o->kind == obj->kind) {
            return true;
        }
    }
    return false;
}

} // namespace

// The part of entering the pack that is done before the object is linked in or merged: purse,
// one-of-a-kind bits and artifact powers. freeinv_core takes the same things back.
void addinv_core1(object *obj) {
    if (obj->class_code == COIN_CLASS) {
        // Gold becomes a number here. The coin object is not linked anywhere, and addinv hands it
        // back to its caller as it came.
        u.gold += obj->quantity;
        flags.status_dirty = 1;
        return;
    }
    struct special_row {
        int kind;
        uint32_t bit;
        const char *already;
    };
    static constexpr special_row specials[] = {
        {AMULET_OF_YENDOR, UC_AMULET, "already have amulet?"},
        {CANDELABRUM_OF_INVOCATION, UC_MENORAH, "already have candelabrum?"},
        {BELL_OF_OPENING, UC_BELL, "already have silver bell?"},
        {SPE_BOOK_OF_THE_DEAD, UC_BOOK, "already have the book?"},
    };
    for (const special_row &s : specials) {
        if (obj->kind == s.kind) {
            if ((u.carried_specials & s.bit) && !pack_holds_another(obj)) {
                impossible("%s", s.already);
            }
            u.carried_specials |= s.bit;
            // A kind from the table ends here, so the artifact code below is not run for it.
            // freeinv_core keeps to the same split with its special flag.
            return;
        }
    }
    if (obj->artifact) {
        if (is_quest_artifact(obj)) {
            if (u.carried_specials & UC_QUESTART) {
                impossible("already have quest artifact?");
            }
            u.carried_specials |= UC_QUESTART;
            artitouch();
        }
        set_artifact_intrinsic(obj, true, FROM_CARRIED_ARTIFACT);
    }
}

// The part done after linking, on the object that is really in the pack: after a merge that is the
// stack, because the newcomer no longer exists.
void addinv_core2(object *obj) {
    if (confers_luck(obj)) {
        set_moreluck();
    }
    if (obj->kind == HEALTHSTONE) {
        recalc_health();
    }
}

// Puts a free object in the pack and returns the object that holds it now. This may be an older
// stack, with the argument already freed, so callers must go on with the result. Coins go to the
// purse and come back unlinked. An object that is still in some list is a panic.
object *addinv(object *obj) {
    if (obj->place != OBJ_FREE) {
        panic("addinv: obj not free");
    }
    // Cleared before the merge is tried, because mergable compares this flag and a difference
    // would keep the newcomer out of a matching stack.
    obj->free_of_charge = 0;
    addinv_core1(obj);
    if (obj->class_code == COIN_CLASS) {
        return obj;
    }
    object *result = obj;
    bool merged_in = false;
    for (object *o = invent; o; o = o->next) {
        object *stack = o;
        object *newcomer = obj;
        // On success the newcomer is freed and the stack may have been replaced while taking over
        // its name, so the result is read from the local reference. The walk must stop here, since
        // obj is gone.
        if (merged(&stack, &newcomer)) {
            result = stack;
            merged_in = true;
            break;
        }
    }
    if (!merged_in) {
        // With fixed letters the place in the list is of no matter until reorder_invent sorts it.
        // Without them the letter follows the place, so a newcomer goes to the tail and the
        // letters of the objects before it stay the same.
        if (flags.fixinv || !invent) {
            if (flags.fixinv) {
                assigninvlet(obj);
            }
            obj->next = invent;
            invent = obj;
            if (flags.fixinv) {
                reorder_invent();
            }
        } else {
            object **tail = &invent;
            while (*tail) {
                tail = &(*tail)->next;
            }
            obj->next = nullptr;
            *tail = obj;
        }
        obj->place = OBJ_INVENT;
    }
    addinv_core2(result);
    carry_obj_effects(nullptr, result);
    update_inventory();
    return result;
}

// Side effects of being carried; a null carrier means the hero. A cursed figurine of a species
// that is not dead gets its transformation timer. A lit torch goes out when the hero packs it,
// while one a monster carries is left burning.
void carry_obj_effects(monster *carrier, object *obj) {
    if (obj->kind == FIGURINE && obj->cursed && obj->species != -1 &&
        !dead_species(obj->species, true)) {
        attach_fig_transform_timeout(obj);
    } else if (!carrier && obj->kind == TORCH && obj->lit) {
        You("%sを片付ける前に灯を消した．", yname(obj));
        end_burn(obj, true);
    }
}

// Undoes addinv_core1 and addinv_core2 for an object leaving the pack. freeinv unlinks the object
// before calling this, so anything worked out anew from the pack no longer counts it.
void freeinv_core(object *obj) {
    if (obj->class_code == COIN_CLASS) {
        u.gold -= obj->quantity;
        obj->in_use = 0;
        flags.status_dirty = 1;
        return;
    }
    struct special_row {
        int kind;
        uint32_t bit;
        const char *missing;
    };
    static constexpr special_row specials[] = {
        {AMULET_OF_YENDOR, UC_AMULET, "don't have amulet?"},
        {CANDELABRUM_OF_INVOCATION, UC_MENORAH, "don't have candelabrum?"},
        {BELL_OF_OPENING, UC_BELL, "don't have silver bell?"},
        {SPE_BOOK_OF_THE_DEAD, UC_BOOK, "don't have the book?"},
    };
    bool special = false;
    for (const special_row &s : specials) {
        if (obj->kind == s.kind) {
            if (!(u.carried_specials & s.bit)) {
                impossible("%s", s.missing);
            }
            // The bit is dropped with the last object of the kind. If two of them are carried and
            // one goes, the bit stays set for the other.
            if (!pack_holds_another(obj)) {
                u.carried_specials &= ~s.bit;
            }
            special = true;
        }
    }
    if (!special && obj->artifact) {
        if (is_quest_artifact(obj)) {
            if (!(u.carried_specials & UC_QUESTART)) {
                impossible("don't have quest artifact?");
            }
            u.carried_specials &= ~UC_QUESTART;
        }
        set_artifact_intrinsic(obj, false, FROM_CARRIED_ARTIFACT);
    }
    // A loadstone is cursed each time it leaves the pack this way. The tests form one chain, so an
    // object gets the first treatment that fits it.
    if (obj->kind == LOADSTONE) {
        curse(obj);
    } else if (confers_luck(obj)) {
        set_moreluck();
        flags.status_dirty = 1;
    } else if (obj->kind == HEALTHSTONE) {
        recalc_health();
    } else if (obj->kind == FIGURINE && obj->timer_count) {
        (void)stop_timer(TT_FIG_TRANSFORM, obj);
    }
}

// Takes an object out of the pack without destroying it; the caller owns it afterwards. Worn and
// wielded slots are not touched here, which is why useupall empties them first.
void freeinv(object *obj) {
    extract_nobj(obj, &invent);
    freeinv_core(obj);
    update_inventory();
}

// Destroys a whole pack stack. The order counts: contents first, then the slots pointing at it,
// then the list, and the memory last. The pointer is dead afterwards.
void useupall(object *obj) {
    delete_contents(obj);
    slots_let_go(obj);
    freeinv(obj);
    obfree(obj, nullptr);
}

// Uses up one of a pack stack. The last one goes through useupall and is freed, so a caller may
// not read obj afterwards unless it knew that the quantity was above 1.
void useup(object *obj) {
    if (obj->quantity < 2) {
        useupall(obj);
        return;
    }
    // The rest of the stack lives on, so the in-use mark set for the one spent has to go.
    obj->in_use = 0;
    obj->quantity--;
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    update_inventory();
}

// Destroys an object wherever it lies, except one that resists destruction: that one stays where
// it is, so a caller cannot take for granted that it is gone.
void delobj(object *obj) {
    if (obj_resists_destruction(obj)) {
        return;
    }
    // Noted before extraction, which takes the object off the floor. The square is redrawn after
    // the object has left the pile and before obfree, because its x and y are read for it.
    bool on_floor = obj->place == OBJ_FLOOR;
    delete_contents(obj);
    obj_extract_self(obj);
    if (on_floor) {
        newsym(obj->x, obj->y);
    }
    obfree(obj, nullptr);
}

void delallobj(int x, int y) {
    if (!isok(x, y)) {
        return;
    }
    object *next = nullptr;
    for (object *o = level.object_grid[x][y]; o; o = next) {
        if (o == uball) {
            // The ball's chain is dealt with first, and next is read after this call, so that what
            // it changes in the pile is already seen. Reading next before it could leave a pointer
            // to an object that is gone.
            unpunish();
        }
        next = o->link.next_here;
        if (o == uchain) {
            // The hero's chain is passed over and stays in the pile while the hero is still bound
            // to it.
            continue;
        }
        delobj(o);
    }
}

// The shop is asked before the charge is taken, while the object still has it. The listing is
// renewed when the detail is known; otherwise nothing the player can see has changed.
void consume_obj_charge(object *obj, bool maybe_unpaid) {
    if (maybe_unpaid) {
        check_unpaid(obj);
    }
    obj->enchantment--;
    if (obj->detail_known) {
        update_inventory();
    }
}

// Turns part of the purse into a free coin object. The caller must keep amount at or below u.gold,
// and must place the object or pass it to addinv, since the purse is already lighter by that much.
object *mkgoldobj(int32_t amount) {
    object *gold = mksobj(GOLD_PIECE, false, false);
    u.gold -= amount;
    gold->quantity = amount;
    gold->total_weight = static_cast<uint32_t>(weight(gold));
    flags.status_dirty = 1;
    return gold;
}

// Lets code that walks the pack see the purse as an ordinary object for a while. Pair it with
// purse_out_of_pack. Null means there was no gold and nothing was added.
object *purse_into_pack() {
    if (!u.gold) {
        return nullptr;
    }
    int32_t amount = u.gold;
    object *purse = mkgoldobj(amount);
    purse->in_use = 1;
    // mkgoldobj emptied the purse, so the sum is put back and is counted twice on purpose. Taking
    // the object out with freeinv later lowers u.gold by its quantity, which comes out right: 100
    // in the purse, 100 taken out, 0 left.
    u.gold = amount;
    assigninvlet(purse);
    purse->next = invent;
    // It goes to the head and the pack is not sorted afterwards, because purse_out_of_pack looks
    // for it at the head and nowhere else.
    invent = purse;
    purse->place = OBJ_INVENT;
    return purse;
}

void purse_out_of_pack(object *purse) {
    // The purse pointer is tested for null and not read further, because its object may have been
    // freed by then. What counts is whether a coin object still heads the pack.
    if (!purse || !invent || invent->class_code != COIN_CLASS) {
        return; // it all went where it was put
    }
    object *g = invent;
    // Unlinked by hand and not with freeinv, which would take the amount from u.gold although the
    // hero still has the money.
    invent = g->next;
    g->next = nullptr;
    g->place = OBJ_FREE;
    g->in_use = 0;
    dealloc_obj(g);
    update_inventory();
}

// Goes over the pack, choosing about one object in ten. With fixed letters each chosen object adds
// 2 to the result and keeps its place; without them the object trades letters and the result stays
// 0.
int jumble_pack() {
    int count = 0;
    object *next = nullptr;
    for (object *o = invent; o; o = next) {
        // Read ahead because a chosen object is unlinked and put back at the head. Following its
        // new next would start over on objects already visited.
        next = o->next;
        if (rn2(10)) {
            continue;
        }
        if (flags.fixinv) {
            count += 2;
            continue;
        }
        extract_nobj(o, &invent);
        char drawn = number_letter(rn2(NUM_INVLETS));
        // The holder of the drawn letter takes the old one in exchange, so letters stay distinct.
        // If 'c' draws 'f', the former 'f' becomes 'c'. The object itself is out of the list at
        // this point and cannot be met.
        for (object *other = invent; other; other = other->next) {
            if (other->letter == drawn) {
                other->letter = o->letter;
            }
        }
        o->letter = drawn;
        o->next = invent;
        invent = o;
        o->place = OBJ_INVENT;
    }
    reorder_invent();
    return count;
}

// ---- lookups ---------------------------------------------------------------------------------

object *sobj_at(int kind, int x, int y) {
    if (!isok(x, y)) {
        return nullptr;
    }
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o->kind == kind) {
            return o;
        }
    }
    return nullptr;
}

object *carrying(int kind) {
    for (object *o = invent; o; o = o->next) {
        if (o->kind == kind) {
            return o;
        }
    }
    return nullptr;
}

const char *currency(long amount) {
    (void)amount;
    return "ゴールド";
}

bool have_lizard() {
    for (object *o = invent; o; o = o->next) {
        if (o->kind == CORPSE && o->species == PM_LIZARD) {
            return true;
        }
    }
    return false;
}

// Depth-first search by id through a list linked by next and through the containers in it, at any
// depth; null when the id is not there.
object *o_on(uint32_t id, object *list) {
    for (object *o = list; o; o = o->next) {
        if (o->id == id) {
            return o;
        }
        if (o->contents) {
            if (object *inner = o_on(id, o->contents)) {
                return inner;
            }
        }
    }
    return nullptr;
}

// Walks the pile and compares addresses without reading obj, so it can be asked about an object
// that may already have been freed.
bool obj_here(object *obj, int x, int y) {
    if (!isok(x, y)) {
        return false;
    }
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o == obj) {
            return true;
        }
    }
    return false;
}

// The first coin object from the top of the pile, or null for no gold or a square off the map.
object *g_at(int x, int y) {
    if (!isok(x, y)) {
        return nullptr;
    }
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o->class_code == COIN_CLASS) {
            return o;
        }
    }
    return nullptr;
}

// ---- stacking --------------------------------------------------------------------------------

namespace {

const object *merge_refused = nullptr; // the object a kept_from_merging holds apart

} // namespace

// Holds one object apart from merging for the life of this guard. The former value is kept, so
// guards can be nested; they must end in the reverse order of their making, as scoped objects do.
kept_from_merging::kept_from_merging(const object *obj) : outer_(merge_refused) {
    merge_refused = obj;
}

kept_from_merging::~kept_from_merging() {
    merge_refused = outer_;
}

// Tells whether two objects may become one stack, and changes neither. Nearly every test refuses a
// difference that would be lost in a single stack. The order matters in places: kinds are equal
// from here on, so later tests look at one of the two.
bool mergable(object *stack, object *newcomer) {
    const object *a = stack;
    const object *b = newcomer;
    if (a->kind != b->kind) {
        return false;
    }
    if (merge_refused && (a == merge_refused || b == merge_refused)) {
        return false;
    }
    if (a->unpaid != b->unpaid || a->enchantment != b->enchantment ||
        a->look_known != b->look_known || a->cursed != b->cursed || a->blessed != b->blessed ||
        a->free_of_charge != b->free_of_charge) {
        return false;
    }
    // Priests see the curse state anyway (count_buc marks it known for them), so for them a
    // difference in this flag is nothing the merge would give away.
    if (a->bless_known != b->bless_known && !role_is(PM_PRIEST)) {
        return false;
    }
    if (a->lock_broken != b->lock_broken || a->trapped != b->trapped || a->lit != b->lit) {
        return false;
    }
    if (flags.pickup_thrown && a->thrown_by_hero != b->thrown_by_hero) {
        return false;
    }
    if (a->invisible != b->invisible || a->prior_kind != b->prior_kind ||
        a->erosion != b->erosion || a->erosion2 != b->erosion2 || a->greased != b->greased ||
        a->bypass != b->bypass) {
        return false;
    }
    if ((a->class_code == WEAPON_CLASS || a->class_code == ARMOR_CLASS) &&
        (a->proofed != b->proofed || a->proof_known != b->proof_known)) {
        return false;
    }
    if (a->class_code == FOOD_CLASS &&
        (a->eaten != b->eaten || a->erosion != b->erosion || a->locked != b->locked)) {
        return false;
    }
    if ((a->kind == CORPSE || a->kind == EGG || a->kind == TIN) && a->species != b->species) {
        return false;
    }
    // merged stops the newcomer's timers, and a timed corpse of these species, an egg or a grenade
    // must not lose its own. Kind and species are already equal here, so asking about one object
    // is enough.
    if ((a->timer_count || b->timer_count) && never_merge_when_timed(a)) {
        return false;
    }
    // Burning time is compared in blocks of 20. Ages 380 and 399 both give 19 and merge; 399 and
    // 400 give 19 and 20 and stay apart, though just one turn lies between them.
    if (is_candle_or_torch(a->kind) && a->age / 20 != b->age / 20) {
        return false;
    }
    if ((b->kind == TORCH || b->kind == POT_OIL) && b->lit) {
        return false;
    }
    // objects with extra data never merge, and the names lie behind it: asked first, the name
    // is read only where it starts right after the fixed part
    if (a->extra_length || b->extra_length) {
        return false;
    }
    // Two different names keep objects apart. With a name on one side they may merge, and merged
    // carries the name over to the stack; corpses are the exception and need the names on both
    // sides to agree.
    if (a->name_length && b->name_length) {
        if (a->name_length != b->name_length ||
            std::memcmp(obj_name(stack), obj_name(newcomer), b->name_length) != 0) {
            return false;
        }
    } else if (a->kind == CORPSE && (a->name_length != b->name_length)) {
        return false;
    }
    if (a->artifact != b->artifact) {
        return false;
    }
    // A difference in known detail counts just for kinds that have such a detail; for the others
    // it tells the player nothing.
    if (a->detail_known != b->detail_known && objects_flag(a->kind, KF_HAS_DETAIL)) {
        return false;
    }
    // Both have the same unpaid flag by now. Unpaid goods must also cost the same, since a stack
    // has one price for each piece.
    if (b->unpaid && !same_price(newcomer, stack)) {
        return false;
    }
    return objects_flag(a->kind, KF_MERGEABLE);
}

// Merges the newcomer into the stack if mergable allows it. On success it returns 1, the newcomer
// is freed and its reference nulled, and the stack reference may point at a new object. On failure
// it returns 0 with both left as they were.
int merged(object **stack_ref, object **newcomer_ref) {
    object *stack = *stack_ref;
    object *obj = *newcomer_ref;
    if (!mergable(stack, obj)) {
        return 0;
    }
    if (!obj->lit) {
        long long total = static_cast<long long>(stack->quantity) + obj->quantity;
        if (total > 0) {
            // The age becomes the average weighted by quantity, so it has to be worked out before
            // the quantities are added. Two pieces aged 100 and one aged 400 give (200 + 400) / 3
            // = 200. The wide type keeps the products from overflowing.
            long long sum = static_cast<long long>(stack->age) * stack->quantity +
                            static_cast<long long>(obj->age) * obj->quantity;
            stack->age = static_cast<int32_t>(sum / total);
        }
    }
    stack->quantity += obj->quantity;
    if (stack->class_code == COIN_CLASS) {
        stack->total_weight = static_cast<uint32_t>(weight(stack));
    } else {
        stack->total_weight += obj->total_weight;
    }
    if (!stack->name_length && obj->name_length) {
        // Naming may hand back a different object in place of the old one. Both the local pointer
        // and the caller's reference must follow it, or they would be left on the old address.
        stack = oname(stack, obj_name(obj));
        *stack_ref = stack;
    }
    // From here the newcomer is taken apart before its memory goes: out of its list, its light
    // passed to the stack, its timers stopped, its worn slot given up.
    obj_extract_self(obj);
    if (obj->lit) {
        obj_merge_light_sources(obj, stack);
    }
    if (obj->timer_count) {
        obj_stop_timers(obj);
    }
    // Slots are settled when the stack is in the pack. A worn newcomer can have a slot pointing at
    // it, and that slot must move to the stack or be emptied before the object is freed.
    if (obj->worn_mask && stack->place == OBJ_INVENT) {
        merge_worn_slots(stack, obj);
    }
    obfree(obj, stack);
    *newcomer_ref = nullptr;
    return 1;
}

// Lets a floor object absorb the first object on its square that matches it. The given object
// plays the stack and the one lying there is freed. Use the returned pointer, because taking over
// a name may have replaced the object.
object *stackobj(object *obj) {
    if (!isok(obj->x, obj->y)) {
        return obj;
    }
    for (object *o = level.object_grid[obj->x][obj->y]; o; o = o->link.next_here) {
        if (o == obj) {
            continue;
        }
        object *stack = obj;
        object *other = o;
        if (merged(&stack, &other)) {
            return stack;
        }
    }
    return obj;
}

// Finds the stack in list that obj would join, without merging anything. Scare monster scrolls
// answer null at once and so are treated as needing a place of their own.
object *merge_choice(object *list, object *obj) {
    if (obj->kind == SCR_SCARE_MONSTER) {
        return nullptr;
    }
    unsigned saved_no_charge = obj->free_of_charge;
    if (list == invent && obj->place == OBJ_FLOOR) {
        int room = inside_shop(obj->x, obj->y);
        monster *shk = room ? shop_keeper(room) : nullptr;
        if (shk) {
            if (obj->free_of_charge) {
                // addinv clears this flag before it tries to merge, so the comparison is made as
                // if it were already clear. The saved value goes back after the search.
                obj->free_of_charge = 0;
            } else if (inhishop(shk)) {
                // With the shopkeeper in, goods that are not free of charge are taken as joining
                // nothing in the pack. The flag was 0 on this path and was not changed, so there
                // is nothing to restore.
                return nullptr;
            }
        }
    }
    object *found = nullptr;
    for (object *o = list; o; o = o->next) {
        if (o != obj && mergable(o, obj)) {
            found = o;
            break;
        }
    }
    obj->free_of_charge = saved_no_charge & 1u;
    return found;
}

// ---- listings --------------------------------------------------------------------------------

namespace {

// Indexed by class code, so the rows must stay in the order of the codes. The assertion below
// checks their number and not their order.
constexpr const char *names[MAXOCLASSES] = {
    "",             // none
    "妙な物体",     // illegal objects
    "武器",         // weapons
    "鎧",           // armour
    "指輪",         // rings
    "魔除け",       // amulets
    "道具",         // tools
    "食料",         // food
    "薬",           // potions
    "巻物",         // scrolls
    "魔法書",       // spellbooks
    "杖",           // wands
    "金貨",         // coins
    "宝石",         // gems
    "岩または彫像", // boulders and statues
    "鉄球",         // iron balls
    "鎖",           // chains
    "毒",           // venoms
};
static_assert(sizeof(names) / sizeof(names[0]) == 18, "one class name a class, index 0 empty");

// The pseudo-class '>' stands for things inside containers. Its value lies above the class codes,
// so let_to_name can take either kind of number in one argument.
constexpr char oth_symbols[] = {'>'};
constexpr const char *oth_names[] = {"詰められた道具"};
static_assert(sizeof(oth_symbols) == sizeof(oth_names) / sizeof(oth_names[0]));

// The line xprname returns. The next call overwrites it, so show or copy it before asking for
// another.
char xprname_buf[OBJ_NAME_BUFSZ + 80];

} // namespace

const char *let_to_name(int cls, bool unpaid) {
    const char *name = nullptr;
    if (cls > 0 && cls < MAXOCLASSES) {
        name = names[cls];
    } else if (cls == oth_symbols[0]) {
        name = oth_names[0];
    } else {
        impossible("let_to_name: bad class %d", cls);
        name = "";
    }
    const char *prefix = unpaid ? "未払いの" : "";
    size_t need = std::strlen(prefix) + std::strlen(name) + 1;
    // need counts the closing zero. The old text is thrown away and not copied, since the whole
    // name is written afresh below.
    if (need > invbufsiz) {
        std::free(invbuf);
        invbufsiz = need + 10;
        invbuf = static_cast<char *>(alloc(static_cast<unsigned>(invbufsiz)));
    }
    std::snprintf(invbuf, invbufsiz, "%s%s", prefix, name);
    return invbuf;
}

// Size and pointer are reset together: let_to_name allocates when the size is too small, so a
// stale size would make it write through null.
void free_invbuf() {
    std::free(invbuf);
    invbuf = nullptr;
    invbufsiz = 0;
}

// Builds one listing line. A null text means the object's own name; obj may be null when text is
// given, as in the line with the total. A quantity other than 0 is shown in place of the real one.
char *xprname(object *obj, const char *text, char letter, bool dot, long cost, int32_t quantity) {
    int32_t saved_quan = 0;
    if (obj && quantity) {
        saved_quan = obj->quantity;
        // Set for the naming alone and put back before returning. To show 3 of a stack of 10, the
        // object says 3 while doname reads it.
        obj->quantity = quantity;
    }
    // With fixed letters the object's own letter wins over the caller's, except for '>', which
    // marks a thing inside a container.
    if (obj && flags.fixinv && letter != '>') {
        letter = obj->letter;
    }
    // A price, or the '*' of the total line, gives the wide form with the cost in a column. Gold
    // comes next and has no letter in front; everything else is the letter and the name.
    if (cost != 0 || letter == '*') {
        // letters are shown only when the caller asked for the object's own one
        char shown = letter == '*' ? '*' : (dot && obj ? obj->letter : letter);
        std::snprintf(xprname_buf, sizeof xprname_buf, "%c - %-45s %6ld%s", shown,
                      text ? text : (obj ? doname(obj) : ""), cost, currency(cost));
    } else if (obj && obj->class_code == COIN_CLASS) {
        std::snprintf(xprname_buf, sizeof xprname_buf, "%ld枚の金貨%s",
                      static_cast<long>(obj->quantity), dot ? "．" : "");
    } else {
        std::snprintf(xprname_buf, sizeof xprname_buf, "%c - %s%s", letter,
                      text ? text : (obj ? doname(obj) : ""), dot ? "．" : "");
    }
    if (obj && quantity) {
        obj->quantity = saved_quan;
    }
    return xprname_buf;
}

// Prints one pack line. Without a suffix it ends in a full stop; with one, such as the text for a
// moved object, the suffix ends it. Quantity 0 means the whole stack.
void prinv(const char *suffix, object *obj, int32_t quantity) {
    char letter = static_cast<char>(obj_to_let(obj));
    pline("%s%s", xprname(obj, nullptr, letter, !suffix, 0, quantity), suffix ? suffix : "");
}

// Shows the pack, or the part whose letters are given, and returns the letter picked, 0 for no
// pick or 27 when the menu is cancelled. Null or empty letters mean the whole pack, so a caller
// with an empty selection must not call this.
char display_pickinv(const char *letters, bool want_reply, long *count_out) {
    bool limited = letters && *letters;
    winid win = WIN_INVEN;
    // A partial listing gets a window of its own, so that a permanent inventory window is not
    // overwritten by it. The window is made once and kept for later calls.
    if (flags.perm_invent && limited) {
        if (local_menu == WIN_ERR) {
            local_menu = win_create_qzwindow(WINDOW_MENU);
        }
        win = local_menu;
    }
    if (!invent) {
        // An empty pack is reported unless this is a plain full listing with the permanent window
        // in use, which needs no message.
        if (!(flags.perm_invent && !limited && !want_reply)) {
            pline("%s何も持っていない．", u.gold ? "お金以外" : "");
        }
        return 0;
    }
    if (!flags.fixinv) {
        reassign();
    }
    char ret = 0;
    // One letter needs no menu: its line is shown as a message. The count is set to -1, which
    // callers read as no count typed.
    if (limited && std::strlen(letters) == 1) {
        object *found = nullptr;
        for (object *o = invent; o; o = o->next) {
            if (o->letter == letters[0]) {
                found = o;
                break;
            }
        }
        if (found) {
            ret = win_message_menu(letters[0], want_reply ? PICK_ONE : PICK_NONE,
                                   xprname(found, nullptr, letters[0], true, 0, 0));
            if (count_out) {
                *count_out = -1;
            }
        }
        set_trns_mode(1);
        return ret;
    }
    win_start_menu(win);
    auto add_line = [&](object *o) {
        menu_ident id{};
        id.a_int = static_cast<unsigned char>(o->letter);
        win_add_menu(win, objnum_to_glyph(o->kind), &id, o->letter, 0, ATR_NONE, doname(o), 0);
    };
    auto wanted = [&](const object *o) { return !limited || std::strchr(letters, o->letter); };
    if (flags.sortpack) {
        char order[MAXOCLASSES + 2] = {};
        size_t n = strnlen(flags.inv_order, sizeof flags.inv_order);
        std::memcpy(order, flags.inv_order, n);
        // The venom class is tried after the configured ones. Because it takes the place of the
        // closing zero, the loop runs up to and including index n.
        order[n] = VENOM_CLASS;
        for (size_t i = 0; i <= n; i++) {
            bool headed = false;
            for (object *o = invent; o; o = o->next) {
                if (o->class_code != order[i] || !wanted(o)) {
                    continue;
                }
                // The heading waits for the first object of the class that is wanted, so classes
                // with nothing to show leave no empty heading.
                if (!headed) {
                    add_heading(win, let_to_name(order[i], false));
                    headed = true;
                }
                add_line(o);
            }
        }
    } else {
        for (object *o = invent; o; o = o->next) {
            if (wanted(o)) {
                add_line(o);
            }
        }
    }
    win_end_menu(win, nullptr);
    menu_pick *picks = nullptr;
    int n = win_select_menu(win, want_reply ? PICK_ONE : PICK_NONE, &picks);
    if (n > 0 && picks) {
        ret = static_cast<char>(picks[0].item.a_int);
        if (count_out) {
            *count_out = picks[0].count;
        }
    } else if (n < 0) {
        // 27 is the escape key's code, so callers can tell a cancelled menu from one closed
        // without a pick, which leaves 0.
        ret = 27;
    }
    std::free(picks);
    set_trns_mode(1);
    return ret;
}

char display_inventory(const char *letters, bool want_reply) {
    return display_pickinv(letters, want_reply, nullptr);
}

// Eye covers and saddles count by their worn slot, whatever their class. Other objects must be
// tools that are wielded, lit, or a leash with a pet on it.
bool tool_in_use(object *obj) {
    if ((static_cast<uint32_t>(obj->worn_mask) & (WORN_EYE_COVER | WORN_SADDLE)) != 0) {
        return true;
    }
    if (obj->class_code != TOOL_CLASS) {
        return false;
    }
    // an attached leash is told by the pet's leashed bit, which the leash code keeps
    return obj == uwep || obj->lit || (obj->kind == LEASH && leash_attached(obj));
}

// Counts stacks and not single pieces, and goes into containers at any depth.
int count_unpaid(object *list) {
    int count = 0;
    for (object *o = list; o; o = o->next) {
        if (o->unpaid) {
            count++;
        }
        if (o->contents) {
            count += count_unpaid(o->contents);
        }
    }
    return count;
}

// Counts the objects of one curse state in this list alone, without looking into containers, and
// leaves coins out. For a priest it also marks each object as known on the way, so BUC_UNKNOWN
// then counts 0.
int count_buc(object *list, int category) {
    int count = 0;
    for (object *o = list; o; o = o->next) {
        if (role_is(PM_PRIEST)) {
            o->bless_known = 1;
        }
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        switch (category) {
        case BUC_BLESSED:
            count += o->bless_known && o->blessed;
            break;
        case BUC_CURSED:
            count += o->bless_known && o->cursed;
            break;
        case BUC_UNCURSED:
            count += o->bless_known && !o->blessed && !o->cursed;
            break;
        case BUC_UNKNOWN:
            count += !o->bless_known;
            break;
        default:
            impossible("need count of curse status %d?", category);
            return 0;
        }
    }
    return count;
}

namespace {

// Depth first through the list and its containers: the first unpaid object after *marker
// (from the start while *marker is null). *found_marker tells whether the marker was passed.
object *next_unpaid(object *list, object **marker, bool *passed) {
    for (object *o = list; o; o = o->next) {
        // An object is looked at before its contents, so the order is the same on every call. The
        // marker must still be in the list and still unpaid when the next call comes; otherwise it
        // is not recognised and the walk ends in null.
        if (o->unpaid) {
            if (*passed) {
                return o;
            }
            if (o == *marker) {
                *passed = true;
            }
        }
        if (o->contents) {
            if (object *inner = next_unpaid(o->contents, marker, passed)) {
                return inner;
            }
        }
    }
    return nullptr;
}

} // namespace

// Steps through the unpaid objects one call at a time. Start with a null marker; each call moves
// it to the object found. At the end both result and marker are null, and a further call would
// start again from the front.
object *find_unpaid(object *list, object **marker) {
    bool passed = *marker == nullptr;
    object *found = next_unpaid(list, marker, &passed);
    *marker = found;
    return found;
}

// A menu with a heading and a line of text where nothing can be picked, since the lines carry the
// empty identifier. The window is made and destroyed here.
void invdisp_nothing(const char *heading, const char *text) {
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    add_heading(win, heading);
    menu_ident none{};
    none.a_int = 0;
    win_add_menu(win, 0, &none, 0, 0, ATR_NONE, "", 0);
    win_add_menu(win, 0, &none, 0, 0, ATR_NONE, text, 0);
    win_end_menu(win, nullptr);
    menu_pick *picks = nullptr;
    (void)win_select_menu(win, PICK_NONE, &picks);
    std::free(picks);
    win_destroy_qzwindow(win);
}

// Lists what is in a container, for looking only: nothing can be picked and the result is null in
// both cases.
object *display_cinventory(object *container) {
    char title[OBJ_NAME_BUFSZ + 16];
    std::snprintf(title, sizeof title, "%sの中身：", doname(container));
    if (!container->contents) {
        invdisp_nothing(title, "(空っぽ)");
        return nullptr;
    }
    menu_pick *picks = nullptr;
    (void)query_objlist(title, container->contents, INVORDER_SORT, &picks, PICK_NONE, allow_all);
    std::free(picks);
    return nullptr;
}

// Lists what is buried at one square and returns how many objects lie there; with none, no window
// opens. mark_seen makes their looks known before they are named in the listing.
int display_binventory(int x, int y, bool mark_seen) {
    int count = 0;
    for (object *o = level.buried_object_list; o; o = o->next) {
        if (o->x == x && o->y == y) {
            if (mark_seen) {
                o->look_known = 1;
            }
            count++;
        }
    }
    if (count) {
        only_x = x;
        only_y = y;
        menu_pick *picks = nullptr;
        (void)query_objlist("ここに埋められているもの：", level.buried_object_list, INVORDER_SORT,
                            &picks, PICK_NONE, only_here);
        std::free(picks);
    }
    return count;
}

// Makes everything about the object known: its kind, its artifact name, its own four flags, and
// for an egg with a species, that type of egg.
void fully_identify_obj(object *obj) {
    discover_object(obj->kind, true, true);
    if (obj->artifact) {
        discover_artifact(obj->artifact);
    }
    obj->detail_known = 1;
    obj->look_known = 1;
    obj->bless_known = 1;
    obj->proof_known = 1;
    if (obj->kind == EGG && obj->species != -1) {
        learn_egg_type(obj->species);
    }
}

// The result 1 is what askchain adds up as one object done, so this can be handed to it as the
// action.
int identify(object *obj) {
    fully_identify_obj(obj);
    prinv(nullptr, obj, 0);
    return 1;
}

bool this_type_only(object *obj) {
    return obj->class_code == this_type;
}

// Decides by class and does not look at worn_mask: it passes things that could be worn or wielded.
bool worn_wield_only(object *obj) {
    int c = obj->class_code;
    return c == WEAPON_CLASS || c == ARMOR_CLASS || c == RING_CLASS || c == AMULET_CLASS ||
           c == TOOL_CLASS;
}

bool only_here(object *obj) {
    return obj->x == only_x && obj->y == only_y;
}

// ---- commands --------------------------------------------------------------------------------

int ddoinv() {
    (void)display_inventory(nullptr, false);
    return 0;
}

namespace {

// The symbol of an object class.
char class_symbol(int cls) {
    return cls > 0 && cls < MAXOCLASSES ? def_oc_syms[cls] : '\0';
}

// The class of a symbol, 0 for none.
int symbol_class(char sym) {
    for (int c = 1; c < MAXOCLASSES; c++) {
        if (def_oc_syms[c] == sym) {
            return c;
        }
    }
    return 0;
}

// Appends one character if it and the closing zero still fit, and otherwise drops it without a
// word. The size is that of the whole buffer.
void append_char(char *buf, size_t size, char c) {
    size_t n = std::strlen(buf);
    if (n + 1 < size) {
        buf[n] = c;
        buf[n + 1] = '\0';
    }
}

// The unpaid part of the pack: one line, or a window with the prices and the total.
void list_unpaid(int count) {
    // count comes from count_unpaid and includes things in containers, so the one object may lie
    // in a bag and is then shown with '>' for its letter.
    if (count == 1) {
        object *marker = nullptr;
        object *o = find_unpaid(invent, &marker);
        if (o) {
            char letter = o->place == OBJ_CONTAINED ? '>' : o->letter;
            pline("%s", xprname(o, distant_name(o, doname), letter, true, unpaid_cost(o), 0));
        }
        return;
    }
    winid win = win_create_qzwindow(WINDOW_TEXT);
    long total = 0;
    auto show = [&](object *o, char letter) {
        long cost = unpaid_cost(o);
        total += cost;
        o->unpaid = 0; // the price is shown beside the name, not in it
        char *name = doname(o);
        // It must be unpaid again before the next step: find_unpaid below recognises its marker by
        // this flag and would otherwise end after the first contained object.
        o->unpaid = 1;
        win_putstr(win, 0, xprname(o, name, letter, false, cost, 0));
    };
    char order[MAXOCLASSES + 1] = {};
    if (flags.sortpack) {
        std::memcpy(order, flags.inv_order, strnlen(flags.inv_order, sizeof flags.inv_order));
    } else {
        order[0] = -1; // one pass over every class
    }
    for (size_t i = 0; order[i]; i++) {
        bool headed = false;
        for (object *o = invent; o; o = o->next) {
            if (!o->unpaid || (order[i] > 0 && o->class_code != order[i])) {
                continue;
            }
            if (!headed && order[i] > 0) {
                win_putstr(win, iflags.menu_headings, let_to_name(order[i], true));
                headed = true;
            }
            show(o, o->letter);
        }
    }
    // Unpaid things inside containers come in a second part, under one heading made when the first
    // is found. find_unpaid goes down into nested containers, so walking the top level is enough.
    bool contained = false;
    for (object *o = invent; o; o = o->next) {
        if (!o->contents) {
            continue;
        }
        object *marker = nullptr;
        while (object *inner = find_unpaid(o->contents, &marker)) {
            if (!contained) {
                win_putstr(win, iflags.menu_headings, let_to_name('>', true));
                contained = true;
            }
            show(inner, '>');
        }
    }
    win_putstr(win, 0, "");
    win_putstr(win, 0, xprname(nullptr, "合計：", '*', false, total, 0));
    win_display_qzwindow(win, 1);
    win_destroy_qzwindow(win);
}

} // namespace

// Shows the part of the pack the player chooses. The choice ends up in pick as a class code, 'u'
// for unpaid or 'x' for used-up goods on the bill; class codes are small numbers and do not
// collide with those letters.
int dotypeinv() {
    int unpaid = count_unpaid(invent);
    bool billx = inside_shop(u.x, u.y) && doinvbill(0) > 0;
    if (!invent && !u.gold && !billx) {
        You("何も持っていない．");
        return 0;
    }
    int pick = 0;
    if (flags.menu_style == MENU_PARTIAL || flags.menu_style == MENU_FULL) {
        menu_pick *picks = nullptr;
        int n = query_category("どの種類の持ち物を見ますか？", invent,
                               (unpaid ? UNPAID_TYPES : 0) | (billx ? BILLED_TYPES : 0), &picks,
                               PICK_ONE);
        if (n <= 0) {
            return 0;
        }
        pick = picks[0].item.a_int;
        std::free(picks);
    } else {
        char offered[MAXOCLASSES + 8] = {};
        if (u.gold) {
            append_char(offered, sizeof offered, GOLD_SYM);
        }
        for (object *o = invent; o; o = o->next) {
            char sym = class_symbol(o->class_code);
            if (sym && !std::strchr(offered, sym)) {
                append_char(offered, sizeof offered, sym);
            }
        }
        if (unpaid) {
            append_char(offered, sizeof offered, 'u');
        }
        if (billx) {
            append_char(offered, sizeof offered, 'x');
        }
        size_t shown = std::strlen(offered);
        // With a single possible answer there is no question, and the branches below take it
        // directly. Carrying nothing but weapons goes straight to the list of weapons.
        if (shown >= 2) {
            // the answers accepted beyond those offered hide behind an ESC
            char choices[sizeof offered + MAXOCLASSES + 8];
            std::snprintf(choices, sizeof choices, "%s", offered);
            append_char(choices, sizeof choices, 27);
            for (char extra : {'u', 'x'}) {
                if (!std::strchr(offered, extra)) {
                    append_char(choices, sizeof choices, extra);
                }
            }
            for (int c = 1; c < MAXOCLASSES; c++) {
                if (!std::strchr(offered, def_oc_syms[c])) {
                    append_char(choices, sizeof choices, def_oc_syms[c]);
                }
            }
            char key = yn_function("どの種類の持ち物を見ますか？", choices, '\0');
            savech(key);
            if (key == 27 || key == '\0') {
                win_clear_qzwindow(WIN_MESSAGE);
                return 0;
            }
            pick = static_cast<unsigned char>(key);
        } else if (unpaid) {
            pick = 'u';
        } else if (billx) {
            pick = 'x';
        } else {
            pick = static_cast<unsigned char>(offered[0]);
        }
        // offered symbols that name a class become that class
        if (pick != 'u' && pick != 'x') {
            int cls = symbol_class(static_cast<char>(pick));
            // A symbol accepted but not offered names something the hero does not have. It gets
            // the same answer as a symbol that is no class.
            bool hidden = !std::strchr(offered, static_cast<char>(pick));
            if (pick == GOLD_SYM && !hidden) {
                return doprgold();
            }
            if (!cls || hidden) {
                You("その種類の物は何も持っていない．");
                return 0;
            }
            pick = cls;
        }
    }
    if (pick == 'x') {
        if (billx) {
            (void)doinvbill(1);
        } else {
            pline("使ってしまった物は商店の請求書にない．");
        }
        return 0;
    }
    if (pick == 'u') {
        if (!unpaid) {
            You("未払いのアイテムを持っていない．");
        } else {
            list_unpaid(unpaid);
        }
        return 0;
    }
    if (pick == COIN_CLASS) {
        return doprgold();
    }
    // The menu path arrives here without the checks made on typed symbols, so whether the class is
    // carried is tested for both.
    bool present = false;
    for (object *o = invent; o; o = o->next) {
        present |= o->class_code == pick;
    }
    if (!present || pick <= 0 || pick >= MAXOCLASSES) {
        You("その種類の物は何も持っていない．");
        return 0;
    }
    this_type = pick;
    menu_pick *picks = nullptr;
    (void)query_objlist(nullptr, invent, (flags.fixinv ? USE_INVLET : 0) | INVORDER_SORT, &picks,
                        PICK_NONE, this_type_only);
    std::free(picks);
    return 0;
}

int doprgold() {
    if (u.gold) {
        Your("財布には%ld枚の金貨が入っている．", static_cast<long>(u.gold));
    } else {
        Your("財布は空っぽだ．");
    }
    shopper_financial_report();
    return 0;
}

// Both hands are told when fighting with two weapons, including the case of one empty hand.
// Otherwise it is the wielded weapon alone, or that there is none.
int doprwep() {
    if (!uwep) {
        if (!u.two_weapon) {
            You("%sに武器をもっていない．", body_part(BODY_PART_HAND));
            return 0;
        }
        if (!uswapwep) {
            You("どちらの%sにも武器をもっていない．", body_part(BODY_PART_HAND));
            return 0;
        }
        Your("右%sに武器をもっていない．", body_part(BODY_PART_HAND));
    } else {
        prinv(nullptr, uwep, 0);
    }
    if (u.two_weapon) {
        if (uswapwep) {
            prinv(nullptr, uswapwep, 0);
        } else {
            Your("もう片方の%sに武器を持っていない．", body_part(BODY_PART_HAND));
        }
    }
    return 0;
}

namespace {

// Shows the letters of the objects given, in that order, skipping empty slots.
void show_letters(std::initializer_list<object *> objs) {
    // The letters are a filter for display_inventory, whose lines come in the order of the pack or
    // of its classes. At least one object must be given: an empty string would list the whole
    // pack, which is why the callers test their slots first.
    char letters[16] = {};
    for (object *o : objs) {
        if (o) {
            append_char(letters, sizeof letters, static_cast<char>(obj_to_let(o)));
        }
    }
    (void)display_inventory(letters, false);
}

} // namespace

int doprarm() {
    if (!uarmu && !uarm && !uarmc && !uarmh && !uarms && !uarmg && !uarmf) {
        You("鎧を着ていない．");
        return 0;
    }
    show_letters({uarmu, uarm, uarmc, uarmh, uarms, uarmg, uarmf});
    return 0;
}

int doprring() {
    if (!uleft && !uright) {
        You("指輪を身につけていない．");
        return 0;
    }
    show_letters({uleft, uright});
    return 0;
}

int dopramulet() {
    if (!uamul) {
        You("魔除けを身につけていない．");
        return 0;
    }
    prinv(nullptr, uamul, 0);
    return 0;
}

int doprtool() {
    char letters[NUM_INVLETS + 2] = {};
    for (object *o = invent; o; o = o->next) {
        if (tool_in_use(o)) {
            append_char(letters, sizeof letters, static_cast<char>(obj_to_let(o)));
        }
    }
    // Needed before the call below, because an empty letter string means the whole pack there.
    if (!letters[0]) {
        You("使える道具をもっていない．");
        return 0;
    }
    (void)display_inventory(letters, false);
    return 0;
}

int doprinuse() {
    char letters[NUM_INVLETS + 2] = {};
    for (object *o = invent; o; o = o->next) {
        if (is_worn(o) || tool_in_use(o)) {
            append_char(letters, sizeof letters, static_cast<char>(obj_to_let(o)));
        }
    }
    // As with the tools: no letters collected would bring up the whole pack, so this case gets its
    // message and returns.
    if (!letters[0]) {
        You("何も着ていないし，装備していない．");
        return 0;
    }
    (void)display_inventory(letters, false);
    return 0;
}

// ---- objects arriving from outside -----------------------------------------------------------

namespace {

// The skill a missile or a piece of ammunition is thrown or fired with (the table keeps it
// negated), or 0 for anything else.
int negated_skill(const object *obj) {
    int s = objects[obj->kind].skill;
    return s < 0 ? -s : 0;
}

// Ammunition has the launcher's skill negated, and bonus2 must agree as well: skill -5 fits a
// launcher of skill 5 with the same bonus2. An empty hand fits nothing. Ask it of ammunition only,
// since other things yield skill 0.
bool fits_launcher(const object *ammo, const object *launcher) {
    return launcher && negated_skill(ammo) == objects[launcher->kind].skill &&
           objects[ammo->kind].bonus2 == objects[launcher->kind].bonus2;
}

} // namespace

// Gives a free object to the hero, who may fail to keep it: a fatal touch, slippery hands, no
// letter left or too much weight. The result is where the object ended up, which may be an older
// stack, or null when dropping it led it elsewhere. drop_fmt is shown when it is not kept.
object *hold_another_object(object *obj, const char *drop_fmt, const char *drop_arg,
                            const char *hold_msg) {
    if ((!hero_blind() && !obj->invisible) || hero_sees_invisible()) {
        obj->look_known = 1;
    }
    if (obj->artifact) {
        bool was_crysknife = obj->kind == CRYSKNIFE;
        unsigned was_proofed = obj->proofed;
        bool was_poly = upolyd();
        // a fatal touch leaves it on the floor where the hero stood
        place_object(obj, u.x, u.y);
        if (!touch_artifact(obj, &youmonst)) {
            // Off the floor again first, since dropy expects an object that is in no list. The
            // same holds for the other ways out of this block.
            obj_extract_self(obj);
            return dropy(obj);
        }
        // The touch has thrown the hero back into the normal form. The object is then dropped and
        // not kept.
        if (was_poly && !upolyd()) {
            if (drop_fmt) {
                pline(drop_fmt, drop_arg);
            }
            obj_extract_self(obj);
            return dropy(obj);
        }
        obj_extract_self(obj);
        // Lying on the floor can change a crysknife, and this stay was just a step in the touch
        // test, so its kind and proofing are put back.
        if (was_crysknife) {
            obj->kind = CRYSKNIFE;
            obj->proofed = was_proofed & 1u;
        }
    }
    if (hero_fumbling()) {
        if (drop_fmt) {
            pline(drop_fmt, drop_arg);
        }
        return dropy(obj);
    }
    int32_t old_quan = obj->quantity;
    int old_burden = near_capacity();
    // The arrival may bring the load up to level 2, or leave it at a higher level the hero already
    // had. Going from 1 to 2 is kept, from 2 to 3 is dropped, and staying at 3 is kept.
    if (old_burden < 2) {
        old_burden = 2; // burdened is tolerated
    }
    // the argument may be a name inside the object, which can merge away
    char arg_copy[OBJ_NAME_BUFSZ] = {};
    if (drop_arg) {
        std::snprintf(arg_copy, sizeof arg_copy, "%s", drop_arg);
    }
    // Read before addinv, after which the object may have merged away. A cursed loadstone stays in
    // the pack however heavy it makes it.
    bool cursed_load = obj->kind == LOADSTONE && obj->cursed;
    obj = addinv(obj);
    if (inv_cnt() > NUM_INVLETS || (!cursed_load && near_capacity() > old_burden)) {
        if (drop_fmt) {
            pline(drop_fmt, arg_copy);
        }
        // Having merged, the object holds more than arrived. With 5 in the pack and 3 arriving it
        // has 8, so 3 are split off and dropped and the 5 stay.
        if (obj->quantity > old_quan) {
            obj = splitobj(obj, old_quan); // only the arrival goes: the stack stays
        }
        // dropx and not dropy, because the object is in the pack by now.
        return dropx(obj);
    }
    // An empty quiver is filled with missiles, or with ammunition that fits the weapon in either
    // hand. A stack already in some slot is left alone.
    if (flags.autoquiver && !uquiver && !obj->worn_mask) {
        if (is_missile(obj) ||
            (is_ammo(obj) && (fits_launcher(obj, uwep) || fits_launcher(obj, uswapwep)))) {
            setuqwep(obj);
        }
    }
    if (drop_fmt || hold_msg) {
        // The old quantity is passed, so the line names the number that arrived and not the whole
        // stack it joined.
        prinv(hold_msg, obj, old_quan);
    }
    return obj;
}

// Uses up count pieces of an object that is not in the pack. The position is noted first, since
// the object may be freed before the hero's hiding place is looked at again.
void useupf(object *obj, int32_t count) {
    bool at_hero = obj->place == OBJ_FLOOR && obj->x == u.x && obj->y == u.y;
    object *gone = obj;
    if (count < obj->quantity) {
        gone = splitobj(obj, count);
        // The remainder was not used and goes back to normal; the split-off part is what gets
        // charged for and destroyed.
        obj->in_use = 0;
    }
    if (gone->place == OBJ_FLOOR && costly_spot(gone->x, gone->y)) {
        // Goods used in the shop the hero stands in go on the bill. When the hero is elsewhere,
        // there is no bill to add to and they count as stolen. It has to happen while the object
        // still exists.
        if (inside_shop(u.x, u.y) && inside_shop(u.x, u.y) == inside_shop(gone->x, gone->y)) {
            addtobill(gone, false, false, true);
        } else {
            (void)stolen_value(gone, gone->x, gone->y, false, false);
        }
    }
    delobj(gone);
    // A form that hides under objects stays hidden as long as something is left on the square, and
    // is uncovered when the last object is gone.
    if (at_hero && (u.status_bits & hero_state::hidden) &&
        (mons[u.species_now].flags1 & BODY_HIDES_UNDER_OBJECTS)) {
        if (level.object_grid[u.x][u.y]) {
            u.status_bits |= hero_state::hidden;
        } else {
            u.status_bits &= ~hero_state::hidden;
        }
    }
}

void use_up_one(object *obj) {
    if (obj->place == OBJ_INVENT) {
        useup(obj);
    } else {
        useupf(obj, 1);
    }
}

// ---- identifying the pack --------------------------------------------------------------------

void identify_pack(int limit) {
    // Identifies up to limit objects the player chooses; 0 means everything. When a single unknown
    // object is left it is done without asking, whatever the limit.
    int unknown = 0;
    object *only = nullptr;
    for (object *o = invent; o; o = o->next) {
        if (not_fully_identified(o)) {
            unknown++;
            only = o;
        }
    }
    if (!unknown) {
        You("全ての所有物を識別してしまっている．");
        return;
    }
    if (!limit || unknown == 1) {
        if (unknown == 1) {
            (void)identify(only);
        } else {
            for (object *o = invent; o; o = o->next) {
                if (not_fully_identified(o)) {
                    (void)identify(o);
                }
            }
        }
        update_inventory();
        return;
    }
    bool first = true;
    if (flags.menu_style == MENU_TRADITIONAL) {
        int n = 0;
        do {
            n = ggetobj("identify", identify, limit, false, nullptr);
            if (n < 0) {
                break;
            }
            // What was done is taken off the limit, and the question comes again while something
            // was done and some is left. With 3 allowed and 2 identified, the next round asks for
            // 1.
            limit -= n;
        } while (n > 0 && limit > 0);
        // 0 means nothing was chosen and -2 or -3 that the player asked for menus: both leave the
        // limit for the loop below. -1 means there was nothing to identify or the player quit, so
        // that loop must not run.
        if (n == 0 || n < -1) {
            // nothing chosen, or a menu asked for: the menus finish the job
        } else {
            limit = 0;
        }
    }
    while (limit > 0) {
        char prompt[64];
        std::snprintf(prompt, sizeof prompt, "どれを%sに識別しますか？", first ? "最初" : "次");
        first = false;
        menu_pick *picks = nullptr;
        int n = query_objlist(prompt, invent, SIGNAL_NOMENU | USE_INVLET | INVORDER_SORT, &picks,
                              PICK_ANY, not_fully_identified);
        if (n < 0) {
            std::free(picks);
            pline("これで全部だ．");
            break;
        }
        if (n == 0) {
            std::free(picks);
            break;
        }
        // More may be marked than are allowed; picks past the limit are ignored. Identifying
        // leaves the objects where they are, so the later picks remain good.
        for (int i = 0; i < n && limit > 0; i++, limit--) {
            (void)identify(static_cast<object *>(picks[i].item.a_void));
        }
        std::free(picks);
        win_mark_synch();
    }
    update_inventory();
}

// ---- a monster's possessions -----------------------------------------------------------------

object *display_minventory(monster *mon, int dflags, const char *title) {
    // Lists a monster's things and returns the one picked, or null. MINV_ALL shows everything with
    // the gold; without it the list is held to classes that can be worn or wielded, and opens when
    // the monster wears or wields something.
    bool all = (dflags & MINV_ALL) != 0;
    char buf[OBJ_NAME_BUFSZ + 32];
    if (!title) {
        std::snprintf(buf, sizeof buf, "%sの%s：", Monnam(mon), all ? "持ち物" : "装備");
        title = buf;
    }
    bool worn = mon->wielded != nullptr;
    for (object *o = mon->inventory; o && !worn; o = o->next) {
        worn = o->worn_mask != 0;
    }
    bool something = all ? (mon->inventory || mon->gold) : worn;
    if (!something) {
        invdisp_nothing(title, "(何もない)");
        return nullptr;
    }
    // body words in the listing belong to the monster, and so do the slots its objects are in
    youmonst.form = mon->form;
    pack_listed_as_own = mon;
    object *gold = nullptr;
    // A monster's gold is a number, so a coin object is made for the listing and linked at the
    // head of its inventory. Nothing is taken from mon->gold, and the object is unlinked and freed
    // before returning.
    if (all && mon->gold) {
        gold = mksobj(GOLD_PIECE, false, false);
        gold->quantity = mon->gold;
        gold->total_weight = static_cast<uint32_t>(weight(gold));
        gold->look_known = 1;
        gold->next = mon->inventory;
        gold->link.carrier = mon;
        gold->place = OBJ_MINVENT;
        mon->inventory = gold;
    }
    menu_pick *picks = nullptr;
    int n = query_objlist(title, mon->inventory, INVORDER_SORT, &picks,
                          (dflags & MINV_NOSELECT) ? PICK_NONE : PICK_ONE,
                          all ? allow_all : worn_wield_only);
    object *chosen = n > 0 && picks ? static_cast<object *>(picks[0].item.a_void) : nullptr;
    std::free(picks);
    if (gold) {
        // Unlinking takes the head without a search, so the coin object must still be there.
        // Anything else means the list was changed while it was shown.
        if (mon->inventory != gold) {
            panic("display_minventory: static object freed.");
        }
        mon->inventory = gold->next;
        gold->next = nullptr;
        gold->place = OBJ_FREE;
        // The coin object is about to be freed, so picking it counts as picking nothing.
        if (chosen == gold) {
            chosen = nullptr;
        }
        dealloc_obj(gold);
    }
    pack_listed_as_own = nullptr;
    // Brings back the hero's own form, which was overwritten above for the sake of the body words.
    // Every return after that point has to pass through here.
    set_uasmon();
    return chosen;
}

// ---- adjusting a letter ----------------------------------------------------------------------

int doorganize() {
    if (!flags.fixinv) {
        reassign();
    }
    const char adjust_types[] = {ANY_CLASS_CODE, 0};
    object *obj = getobj(adjust_types, "adjust");
    if (!obj) {
        return 0;
    }
    // every letter but those of other objects that would not merge with it
    bool taken[NUM_INVLETS] = {};
    // Letters of objects it would merge with are left in the offer, since choosing one of them is
    // a sensible way to join the stacks. The object's own letter stays in too.
    for (object *o = invent; o; o = o->next) {
        int n = letter_number(o->letter);
        if (o != obj && n >= 0 && !mergable(o, obj)) {
            taken[n] = true;
        }
    }
    char offered[NUM_INVLETS + 1] = {};
    int count = 0;
    for (int n = 0; n < NUM_INVLETS; n++) {
        if (!taken[n]) {
            offered[count++] = number_letter(n);
        }
    }
    if (count > 5) {
        compactify(offered);
    }
    char question[NUM_INVLETS + 64];
    std::snprintf(question, sizeof question, "どの文字に調整しますか[%s]？", offered);
    char let = 0;
    // The brackets are a suggestion: any letter is accepted, and a taken one leads to an exchange.
    // Anything that is not a letter is asked again, and space, return or escape gives up with
    // nothing changed.
    for (;;) {
        let = yn_function(question, nullptr, '\0');
        if (let == ' ' || let == '\r' || let == '\n' || let == 27 || let == '\0') {
            pline("え？");
            return 0;
        }
        if (let != '@' && letter_number(let) >= 0) {
            break;
        }
        pline("持ち物の文字を選んでください．");
    }
    // Out of the pack before the walk, so it cannot meet itself there, and marked free, since
    // merged and the relinking below work on an object that is in no list.
    extract_nobj(obj, &invent);
    obj->place = OBJ_FREE;
    const char *suffix = "を移動した．";
    object *next = nullptr;
    for (object *o = invent; o; o = next) {
        next = o->next;
        object *stack = o;
        object *moving = obj;
        // Every stack that merges is joined, whatever letter was typed. next was read beforehand
        // because the surviving stack is itself unlinked here and becomes the object being moved.
        if (merged(&stack, &moving)) {
            // the stack now moves in its place
            extract_nobj(stack, &invent);
            stack->place = OBJ_FREE;
            obj = stack;
            suffix = "を合わせた．";
        } else if (o->letter == let) {
            // An exchange: moving 'c' to 'f' gives the former 'f' the letter 'c', so no two
            // objects end up with one letter.
            o->letter = obj->letter; // the moving object's letter as it is now
            suffix = "を交換した．";
        }
    }
    obj->letter = let;
    obj->next = invent;
    invent = obj;
    obj->place = OBJ_INVENT;
    reorder_invent();
    prinv(suffix, obj, 0);
    update_inventory();
    return 0;
}

// ---- choosing objects ------------------------------------------------------------------------

void compactify(char *letters) {
    // Shortens runs of three or more neighbouring characters, in place: "abcde" becomes "a-e" and
    // "abdefg" becomes "abd-g", while a pair such as "ab" stays. A run is written in no more
    // characters than it had, so the output cannot overtake the input.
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

namespace {

// One prompt row: the action key, the question word, its particle and the verb.
struct trans_verb_row {
    const char *en;
    const char *what;
    const char *particle;
    const char *jp;
};

// Searched from the top by exact comparison until the null row, so keys must match the callers'
// words letter for letter. The verb text is also compared by silly_thing, so changing it in a row
// for wearing or removing affects that too.
constexpr trans_verb_row trans_verb_list[] = {
    {"adjust", "どれ", "を", "調整する"},                 // adjust
    {"appraise", "どれ", "を", "鑑定する"},               // appraise
    {"bless", "どれ", "を", "祝福する"},                  // bless
    {"call", "どれ", "を", "呼ぶ"},                       // call
    {"charge", "どれ", "を", "充填する"},                 // charge
    {"dip into", "どれ", "に", "浸す"},                   // dip into
    {"dip", "どれ", "を", "浸す"},                        // dip
    {"draw blood with", "どれ", "で", "採血する"},        // draw blood with
    {"dress your wounds with", "どれ", "を", "傷に巻く"}, // dress your wounds with
    {"drink", "どれ", "を", "飲む"},                      // drink
    {"drop", "どれ", "を", "置く"},                       // drop
    {"eat", "どれ", "を", "食べる"},                      // eat
    {"grease", "どれ", "に", "塗る"},                     // grease
    {"have identified", "どれ", "を", "識別する"},        // have identified
    {"improve", "どれ", "を", "強化する"},                // improve
    {"invoke", "ど", "の", "魔力を使う"},                 // invoke
    {"name", "どれ", "を", "名づける"},                   // name
    {"pawn", "どれ", "を", "質に入れる"},                 // pawn
    {"poison", "どれ", "に", "毒を塗る"},                 // poison
    {"put on", "どれ", "を", "身につける"},               // put on
    {"read", "どれ", "を", "読む"},                       // read
    {"ready", "どれ", "を", "装填する"},                  // ready
    {"revive", "どれ", "を", "蘇生する"},                 // revive
    {"remove", "どれ", "を", "外す"},                     // remove
    {"rub", "どれ", "を", "こする"},                      // rub
    {"rub on the stone", "どれ", "を", "石でこする"},     // rub on the stone
    {"sacrifice", "どれ", "を", "捧げる"},                // sacrifice
    {"take off", "ど", "の", "装備を解く"},               // take off
    {"throw", "どれ", "を", "投げる"},                    // throw
    {"tin", "どれ", "を", "缶詰めにする"},                // tin
    {"uncurse", "どれ", "の", "呪いを解く"},              // uncurse
    {"untrap with", "どれ", "を", "使って解除する"},      // untrap with
    {"use or apply", "どれ", "を", "使う"},               // use or apply
    {"wear", "どれ", "を", "身につける"},                 // wear
    {"write on", "どれ", "に", "書く"},                   // write on
    {"write with", "どれ", "を", "使って書く"},           // write with
    {"zap", "どれ", "を", "振りかざす"},                  // zap
    {nullptr, nullptr, nullptr, nullptr},                 // end
};
static_assert(sizeof trans_verb_list / sizeof trans_verb_list[0] == 38, "37 rows and the end");

// The rows made at each use: wielding names the form's own way of holding, any other key is
// its own verb.
trans_verb_row wield_row = {"wield", "どれ", "を", nullptr};
// Overwritten by each lookup of an unlisted key, and it keeps the caller's pointer. The key must
// therefore outlive the use of the row.
trans_verb_row dummy_row = {nullptr, "どれ", "を", nullptr};

// Gives a row for any key and is never null, so callers can use the fields without a test.
const trans_verb_row *trans_verb(const char *key) {
    if (!std::strcmp(key, "wield")) {
        wield_row.jp = body_part(7);
        return &wield_row;
    }
    for (const trans_verb_row *r = trans_verb_list; r->en; r++) {
        if (!std::strcmp(key, r->en)) {
            return r;
        }
    }
    dummy_row.en = key;
    dummy_row.jp = key;
    return &dummy_row;
}

bool taking_off(const char *key) {
    return !std::strcmp(key, "take off") || !std::strcmp(key, "remove");
}

bool putting_on(const char *key) {
    return !std::strcmp(key, "wear") || !std::strcmp(key, "put on");
}

// The class list and the action key allow_ugly filters floor objects by.
const char *valid_ugly_classes = "";
// This and the class list stand in for arguments, because a menu filter gets just the object. Set
// both right before allow_ugly is used and reset the class list after it, since it points into a
// local of getobj.
const char *ugly_word = "";

bool ckunpaid(object *obj) {
    return obj->unpaid;
}

bool ckvalidcat(object *obj) {
    return allow_category(obj);
}

// Classes that have something to take off. take_off_refused turns down others, unless an object of
// that class is wielded or in the quiver.
constexpr char removeables[] = {ARMOR_CLASS, WEAPON_CLASS, RING_CLASS, AMULET_CLASS, TOOL_CLASS, 0};

constexpr char coin_list[] = {COIN_CLASS, 0};
constexpr long MAX_COUNT = 32767; // a typed count is held there, as the command count is

// Follows the order of number_letter, with 'A' after 'z', so letters made while walking the pack
// agree with those reassign gives.
char next_chain_letter(char c) {
    return c == 'z' ? 'A' : static_cast<char>(c + 1);
}

} // namespace

bool is_worn(object *obj) {
    return (static_cast<uint32_t>(obj->worn_mask) & WORN_ANY) != 0;
}

// Judges an object whose class already fits the action: 0 means it may be offered, 1 that it is
// already in the state asked for or cannot leave it now, 2 that its kind is unfit.
// offer_pack_letters counts the 1s, so that the refusal can speak of other things.
int ugly_checks(const char *let, const char *word, object *otmp) {
    int kind = otmp->kind;
    int cls = otmp->class_code;
    uint32_t worn = static_cast<uint32_t>(otmp->worn_mask);
    auto is = [word](const char *w) { return !std::strcmp(word, w); };
    if (taking_off(word)) {
        // Taking off needs an object in one of the slots of the mask with nothing over it: body
        // armour under a cloak and a shirt under armour or a cloak are held back.
        if (!(worn & 0xf007fu) || (otmp == uarm && uarmc) || (otmp == uarmu && (uarm || uarmc))) {
            return 1;
        }
        return 0;
    }
    if (putting_on(word)) {
        if (worn & 0xf007fu) {
            return 1;
        }
        // A meat ring is food and blindfold, towel and lenses are tools, so these are let through
        // by kind while the rest of the two classes is unfit.
        if ((cls == FOOD_CLASS && kind != MEAT_RING) ||
            (cls == TOOL_CLASS && kind != BLINDFOLD && kind != TOWEL && kind != LENSES)) {
            return 2;
        }
        return 0;
    }
    if (is("ready")) {
        return (otmp == uwep || (otmp == uswapwep && u.two_weapon)) ? 1 : 0;
    }
    if (is("wield") || is("improve")) {
        return (cls == TOOL_CLASS && objects[kind].skill == skill::none) ? 2 : 0;
    }
    if (is("eat")) {
        return is_edible(otmp) ? 0 : 2;
    }
    if (is("revive")) {
        return kind == CORPSE ? 0 : 2;
    }
    if (is("sacrifice")) {
        return (kind == CORPSE || kind == SEVERED_HAND || kind == EYEBALL ||
                kind == AMULET_OF_YENDOR || kind == FAKE_AMULET_OF_YENDOR)
                   ? 0
                   : 2;
    }
    if (is("write with")) {
        return (cls == TOOL_CLASS && kind != MAGIC_MARKER && kind != TOWEL &&
                !(is_lightsaber(otmp) && otmp->lit))
                   ? 2
                   : 0;
    }
    if (is("tin")) {
        return (kind == CORPSE && tinnable(otmp)) ? 0 : 2;
    }
    if (is("rub")) {
        if ((cls == TOOL_CLASS && kind != OIL_LAMP && kind != BRASS_LANTERN &&
             kind != MAGIC_LAMP) ||
            (cls == GEM_CLASS && !is_gray_stone(kind))) {
            return 2;
        }
        return 0;
    }
    // This is the one check that reads the class list: when gems come first in it, gems already
    // known are left out.
    if (is("rub on the stone")) {
        return (let && let[0] == GEM_CLASS && otmp->look_known && kind_known(kind)) ? 2 : 0;
    }
    bool untrap = is("untrap with");
    if (is("use or apply") || untrap) {
        int skill = objects[kind].skill;
        if (cls == WEAPON_CLASS && skill != skill::axe && skill != skill::pick_axe &&
            skill != skill::polearms && skill != skill::lance && kind != BULLWHIP &&
            kind != SUBMACHINE_GUN && kind != ASSAULT_RIFLE && kind != AUTO_SHOTGUN &&
            kind != FRAG_GRENADE && kind != GAS_GRENADE && kind != STICK_OF_DYNAMITE) {
            return 2;
        }
        // Oil is offered once the player knows it, and known water too when untrapping. Unknown
        // potions are left out even when they are oil, so the offered letters do not depend on
        // what they secretly are.
        if (cls == POTION_CLASS && !(kind == POT_OIL && otmp->look_known && kind_known(POT_OIL)) &&
            !(untrap && kind == POT_WATER && otmp->look_known && kind_known(POT_WATER))) {
            return 2;
        }
        if (cls == FOOD_CLASS && kind != CREAM_PIE && kind != EUCALYPTUS_LEAF) {
            return 2;
        }
        if (cls == GEM_CLASS && !is_gray_stone(kind)) {
            return 2;
        }
        // Applying is settled here. Untrapping goes on to its own test further down, which also
        // turns away tools other than a can of grease.
        if (!untrap) {
            return 0;
        }
    }
    if (is("invoke")) {
        // An oil lamp not yet known passes like a magic lamp, and a fake amulet not yet seen
        // through passes like the real one, so the offer does not tell them apart.
        if (!otmp->artifact && !objects_flag(kind, KF_ONE_OF_A_KIND) &&
            !(kind == FAKE_AMULET_OF_YENDOR && !otmp->detail_known) && kind != MIRROR &&
            kind != CRYSTAL_BALL && kind != MAGIC_LAMP &&
            !(kind == OIL_LAMP && !(otmp->look_known && kind_known(OIL_LAMP)))) {
            return 2;
        }
        return 0;
    }
    if (untrap) {
        return (cls == TOOL_CLASS && kind != CAN_OF_GREASE) ? 2 : 0;
    }
    if (is("charge")) {
        return is_chargeable(otmp) ? 0 : 2;
    }
    if (is("poison")) {
        int skill = objects[kind].skill;
        // Weapons with skills up to saber and from polearms to lance can be poisoned. Missiles and
        // ammunition have negative skills, which pass the range test, so firearm ammunition and
        // dynamite need their own exclusion.
        if (cls != WEAPON_CLASS ||
            (skill > skill::saber && (skill < skill::polearms || skill > skill::lance)) ||
            skill == -skill::firearm || kind == STICK_OF_DYNAMITE) {
            return 2;
        }
        return 0;
    }
    if (is("draw blood with") || is("dress your wounds with")) {
        return (cls == TOOL_CLASS && kind != MEDICAL_KIT) ? 2 : 0;
    }
    return 0;
}

// Filter for floor objects; it needs valid_ugly_classes and ugly_word set beforehand. A class
// outside the list fails before the finer check is made.
bool allow_ugly(object *obj) {
    return std::strchr(valid_ugly_classes, obj->class_code) &&
           !ugly_checks(valid_ugly_classes, ugly_word, obj);
}

// Names the right command when the object could be worn or removed with another one. verb is the
// text from the prompt table and not the action key, so the strings here must stay the same as the
// rows there.
void silly_thing(const char *verb, object *obj) {
    const char *use = nullptr;
    const char *key = nullptr;
    int cls = obj->class_code;
    bool wear = !std::strcmp(verb, "身につける");
    bool remove = !std::strcmp(verb, "外す");
    if (cls == ARMOR_CLASS) {
        if (wear) {
            use = "身につける";
            key = "W";
        } else if (remove) {
            use = "外す";
            key = "T";
        }
    } else if (cls == RING_CLASS || obj->kind == MEAT_RING || cls == AMULET_CLASS ||
               obj->kind == LENSES || obj->kind == BLINDFOLD || obj->kind == TOWEL) {
        if (wear) {
            use = "身につける";
            key = "P";
        } else if (remove) {
            use = "外す";
            key = "R";
        }
    }
    if (use) {
        pline("それを%sには'%s'コマンドを使うこと．", use, key);
    } else {
        pline("%s？そりゃばかげている．", verb);
    }
}

// Stands for the answer '.', this very spot. getobj returns its address; callers must compare with
// that before treating the result as an object, because it lies in no list.
object thisplace = {};

namespace {

// What the object question knows while it is asked: what the class list allows, the letters
// offered from the pack, and the question itself.
struct object_choice {
    // Filled in a fixed order: read_class_codes, offer_pack_letters, test_floor_choice,
    // write_object_question. Each relies on what the ones before it set, and the answer functions
    // read the outcome.
    const trans_verb_row *tv = nullptr;
    const char *word = nullptr;
    const char *let = nullptr; // the object classes, once the special codes are read
    bool allowcnt = false, allowgold = false, usegold = false, allowall = false;
    bool allownone = false, allowfloor = false, allowhere = false, useboulder = false;
    bool walk_here = false;
    object *floorchain = nullptr;
    bool floor_offered = false;
    char ugly_classes[MAXOCLASSES + 2] = {};
    // buf is what the prompt shows, with runs shortened; lets is the same choice with every letter
    // written out, as the listing needs it. Letters a to f give "a-f" in buf and "abcdef" in lets.
    // altlets holds armour that cannot be put on now.
    char buf[NUM_INVLETS + 8] = {};
    char lets[NUM_INVLETS + 8] = {};
    char altlets[NUM_INVLETS + 8] = {};
    int offered = 0, already = 0;
    char qbuf[LINE_SIZE] = {};
};

// One answer to the question: its key and the count typed ahead of it.
struct typed_answer {
    char key = 0;
    long cnt = 0;
    // Tells a typed 0 from no number at all, as cnt is 0 for both. A typed 0 means none, no number
    // means the whole stack.
    bool prezero = false;
};

// Where an answer leads: the question asked again, an object (or nothing) handed back, or a
// letter to look up in the pack.
enum class answer_leads { ask_again, hand_back, pack_letter };

// The special codes stand ahead of the classes in one fixed order, so each is read only where
// it may stand.
void read_class_codes(object_choice &c, const char *class_list, const char *word) {
    c.word = word;
    c.tv = trans_verb(word);
    const char *let = class_list ? class_list : "";
    if (*let == COUNT_CODE) {
        let++;
        c.allowcnt = true;
    }
    if (*let == COIN_CLASS) {
        let++;
        // Offering gold needs a filled purse, while usegold says whether the action accepts gold
        // at all. Keeping them apart lets choose_gold answer an empty purse and an unfit action
        // differently.
        c.allowgold = u.gold != 0;
        const species &form = mons[u.species_now];
        // Gold can be eaten by a form that eats metal, the rust monster excepted; other actions
        // whose list has the coin class take it.
        c.usegold = !(std::strcmp(word, "eat") == 0 &&
                      (!(form.flags1 & BODY_EATS_METAL) || u.species_now == PM_RUST_MONSTER));
    }
    if (*let == ANY_CLASS_CODE) {
        let++;
        // Reading does not get the free pass here; offer_pack_letters sets it when something
        // readable of another class is carried.
        c.allowall = std::strcmp(word, "read") != 0;
    }
    if (*let == HANDS_CODE) {
        let++;
        c.allownone = true;
    }
    if (*let == FLOOR_CODE) {
        let++;
        c.allowfloor = true;
        if (u_swallowed()) {
            // Inside an engulfer the things within reach are its inventory, linked through next,
            // while a floor pile is linked through next_here. walk_here records which link to
            // follow, and using the wrong one would walk another list.
            c.floorchain = u.holder ? u.holder->inventory : nullptr;
        } else if (can_reach_floorobj()) {
            c.floorchain = level.object_grid[u.x][u.y];
        }
    }
    if (*let == HERE_CODE) {
        let++;
        c.allowhere = true;
    }
    c.let = let;
    c.walk_here = !u_swallowed();
    // Forms that throw boulders get them offered as well, though their class is not in the list.
    if (let[0] == WEAPON_CLASS && !std::strcmp(word, "throw") &&
        (mons[u.species_now].flags2 & NATURE_THROWS_BOULDERS)) {
        c.useboulder = true;
    }
    // Gold in the pack is a number, but on the floor it is an object with a class, so the floor
    // filter needs the coin class added when gold is acceptable.
    std::snprintf(c.ugly_classes, sizeof c.ugly_classes, "%s%s", c.usegold ? coin_list : "", let);
}

void offer_pack_letters(object_choice &c) {
    size_t bn = 0, an = 0;
    if (c.allownone) {
        c.buf[bn++] = '-';
    }
    if (c.allowgold) {
        c.buf[bn++] = GOLD_SYM;
    }
    if (bn && c.buf[bn - 1] == '-') {
        c.buf[bn++] = ' ';
    }
    // Shortening starts here and not at the front, so that the '-' for bare hands and the gold
    // symbol are not read as part of a run.
    size_t letters_at = bn;
    char ilet = 'a';
    for (object *o = invent; o; o = o->next, ilet = next_chain_letter(ilet)) {
        if (!flags.fixinv) {
            // Without fixed letters the pack is renamed during this walk, which is why it visits
            // each object, offered or not.
            o->letter = ilet;
        }
        if (!*c.let || std::strchr(c.let, o->class_code) || (c.useboulder && o->kind == BOULDER)) {
            int ugly = ugly_checks(c.let, c.word, o);
            if (ugly == 1) {
                c.already++;
                continue;
            }
            if (ugly == 2) {
                continue;
            }
            uint32_t mask = 0;
            // Armour that cannot be put on now is kept out of the prompt but remembered in
            // altlets. allowall lets it be chosen all the same, so the answer is not refused here
            // as silly.
            if (putting_on(c.word) && c.let[0] == ARMOR_CLASS && o->class_code == ARMOR_CLASS &&
                !canwearobj(o, &mask, false)) {
                if (an < NUM_INVLETS) {
                    c.altlets[an++] = o->letter;
                }
                c.allowall = true;
                continue;
            }
            if (bn < NUM_INVLETS + 4) {
                c.buf[bn++] = o->letter;
                c.offered++;
            }
        } else if (!std::strcmp(c.word, "read") &&
                   (o->kind == FORTUNE_COOKIE || o->kind == T_SHIRT)) {
            // A fortune cookie or T-shirt can be read though its class is not in the list. With
            // allowall set, its letter gets past the class test at the end of getobj.
            c.allowall = true;
        }
    }
    c.buf[bn] = '\0';
    // The space after '-' was meant to part it from the letters; with none following, it goes.
    if (bn && c.buf[bn - 1] == ' ') {
        c.buf[--bn] = '\0';
    }
    // The copy must be made before the shortening, because the listing looks letters up one by one
    // and would not find those hidden inside "a-f".
    copy_text(c.lets, sizeof c.lets, c.buf + letters_at);
    if (c.offered > 5) {
        compactify(c.buf + letters_at);
    }
}

// The pack walk may set the allow-all flag, which spares the floor this test: it comes after.
void test_floor_choice(object_choice &c) {
    c.floor_offered = c.allowfloor && c.floorchain;
    if (!c.allowall && c.floor_offered) {
        valid_ugly_classes = c.ugly_classes;
        ugly_word = c.word;
        bool any = false;
        // One fitting object is enough to offer the floor; the menu later does the full selection.
        for (object *o = c.floorchain; o && !any; o = c.walk_here ? o->link.next_here : o->next) {
            any = allow_ugly(o);
        }
        valid_ugly_classes = "";
        c.floor_offered = any;
    }
}

void write_object_question(object_choice &c) {
    char *qbuf = c.qbuf;
    const size_t size = sizeof c.qbuf;
    std::snprintf(qbuf, size, "%s%s%sか？[", c.tv->what, c.tv->particle, jpolite(c.tv->jp));
    size_t open_at = std::strlen(qbuf);
    if (c.buf[0]) {
        append_text(qbuf, size, c.buf);
        append_text(qbuf, size, " or ?");
    }
    append_text(qbuf, size, "*");
    if (c.floor_offered) {
        append_text(qbuf, size, ",");
    }
    if (c.allowhere) {
        append_text(qbuf, size, ".");
    }
    size_t qlen = std::strlen(qbuf);
    // With no letters, the last sign is set off by words: "*," becomes "* or ,". A lone "*" is
    // left as it is, since then nothing stands before the last sign.
    if (!c.buf[0] && qlen - 1 > open_at) {
        char last = qbuf[qlen - 1];
        qbuf[qlen - 1] = '\0';
        char tail[8];
        std::snprintf(tail, sizeof tail, " or %c", last);
        append_text(qbuf, size, tail);
    }
    append_text(qbuf, size, "]");
}

// False when digits were typed where no count is taken: the question is asked again.
bool read_typed_answer(const object_choice &c, typed_answer &a) {
    // When a command is repeated the answer comes from the saved keys and no question is shown.
    a.key = in_doagain ? static_cast<char>(readchar()) : yn_function(c.qbuf, nullptr, '\0');
    if (a.key == '0') {
        a.prezero = true;
    }
    if (a.key >= '0' && a.key <= '9') {
        if (!c.allowcnt) {
            pline("このコマンドに数字はつかえない．");
            return false;
        }
        while (a.key >= '0' && a.key <= '9') {
            // Digits are saved as they are read, so a repeated command gets the same count. The
            // key after the last digit is the real answer. The cap is applied at each digit, which
            // also keeps a long row of digits from overflowing.
            savech(a.key);
            a.cnt = a.cnt * 10 + (a.key - '0');
            if (a.cnt > MAX_COUNT) {
                a.cnt = MAX_COUNT;
            }
            a.key = static_cast<char>(readchar());
        }
    }
    return true;
}

// Returns a free coin object already taken from the purse, or null. With 200 in the purse, a count
// of 50 gives 50; no count, or one of 200 or more, gives the whole 200.
object *choose_gold(const object_choice &c, const typed_answer &a) {
    if (!c.usegold) {
        You("金貨%s%sことはできない．", c.tv->particle, c.tv->jp);
        return nullptr;
    }
    if (!u.gold) {
        pline("一銭も持ってない．");
        return nullptr;
    }
    if (a.cnt == 0 && a.prezero) {
        return nullptr;
    }
    if (a.cnt < 0) {
        pline("その技はとあるゲームのカジノで使えたけど，もはや使えないよ．");
        return nullptr;
    }
    return mkgoldobj(a.cnt > 0 && a.cnt < u.gold ? static_cast<int32_t>(a.cnt) : u.gold);
}

// Answers ','. Escaping the menu hands back null, and closing it with nothing picked asks the
// question again.
answer_leads choose_from_floor(const object_choice &c, const typed_answer &a, object *&chosen) {
    chosen = nullptr;
    if (!c.allowfloor) {
        pline("%s？そりゃばかげている．", c.tv->jp);
        return answer_leads::hand_back;
    }
    if (c.floor_offered) {
        char fq[LINE_SIZE];
        std::snprintf(fq, sizeof fq, "何を%s？", c.tv->jp);
        valid_ugly_classes = c.ugly_classes;
        ugly_word = c.word;
        menu_pick *pick = nullptr;
        int n = query_objlist(fq, c.floorchain,
                              (c.walk_here ? BY_NEXTHERE : 0) | INVORDER_SORT | SIGNAL_CANCEL,
                              &pick, PICK_ONE, c.allowall ? allow_all : allow_ugly);
        // Reset as soon as the menu is done, ahead of the returns below, because the pointer leads
        // into a local of getobj.
        valid_ugly_classes = "";
        if (n == -2) {
            if (flags.verbose) {
                pline("え？");
            }
            return answer_leads::hand_back;
        }
        if (n <= 0) {
            return answer_leads::ask_again;
        }
        chosen = static_cast<object *>(pick[0].item.a_void);
        // A count typed at the question goes before one typed in the menu. Just a smaller number
        // than the stack splits it; an equal or larger one takes the whole.
        long want = a.cnt > 0 ? a.cnt : pick[0].count;
        std::free(pick);
        if (c.allowcnt && want > 0 && want < chosen->quantity) {
            chosen = splitobj(chosen, static_cast<int32_t>(want));
        }
        return answer_leads::hand_back;
    }
    if (hero_levitating() || hero_flying()) {
        You("%sいるため%sものに%sが届かない．", hero_levitating() ? "浮いて" : "飛んで", c.tv->jp,
            body_part(BODY_PART_HAND));
    } else {
        pline("そこには%sものがない．", c.tv->jp);
    }
    return answer_leads::hand_back;
}

// The letter picked from the pack's listing becomes the answer, with the count typed there.
answer_leads choose_from_listing(const object_choice &c, typed_answer &a) {
    const char *choices = nullptr;
    if (a.key == '?') {
        // '?' shows the offered letters, or the armour that cannot go on now when nothing else is
        // offered. '*' leaves choices null, which lists the whole pack.
        choices = (!c.lets[0] && c.altlets[0]) ? c.altlets : c.lets;
    }
    // -1 stays when no count was typed in the listing, and then the count typed at the question is
    // kept.
    long ctmp = -1;
    a.key = display_pickinv(choices, true, c.allowcnt ? &ctmp : nullptr);
    if (!a.key) {
        return answer_leads::ask_again;
    }
    if (a.key == 27) {
        if (flags.verbose) {
            pline("え？");
        }
        return answer_leads::hand_back;
    }
    if (c.allowcnt && ctmp >= 0) {
        a.cnt = ctmp > MAX_COUNT ? MAX_COUNT : ctmp;
        a.prezero = a.cnt == 0;
    }
    return answer_leads::pack_letter;
}

// The keys that are not pack letters; a listing's pick goes on to be looked up as one.
answer_leads answer_key(const object_choice &c, typed_answer &a, object *&chosen) {
    chosen = nullptr;
    // A key of zero counts as quitting as well, because strchr finds the closing zero of the
    // string.
    if (std::strchr(quitchars, a.key) || a.key == 27) {
        if (flags.verbose) {
            pline("え？");
        }
        return answer_leads::hand_back;
    }
    if (a.key == '-') {
        // '-' means bare hands and gives the address of zeroobj, a constant: callers compare with
        // it and must not write to it. Where hands are not allowed the answer is null.
        chosen = c.allownone ? const_cast<object *>(&zeroobj) : nullptr;
        return answer_leads::hand_back;
    }
    if (a.key == GOLD_SYM) {
        chosen = choose_gold(c, a);
        return answer_leads::hand_back;
    }
    if (a.key == '.') {
        if (c.allowhere) {
            chosen = &thisplace;
        } else {
            pline("%s？そりゃばかげている．", c.tv->jp);
        }
        return answer_leads::hand_back;
    }
    if (a.key == ',') {
        return choose_from_floor(c, a, chosen);
    }
    if (a.key == '?' || a.key == '*') {
        return choose_from_listing(c, a);
    }
    return answer_leads::pack_letter;
}

// A count on a throw becomes the command's repeats and no longer splits the stack; false when a
// zero was typed and nothing is thrown.
bool count_the_throws(const object_choice &c, typed_answer &a) {
    if (c.allowcnt && (a.cnt > 0 || a.prezero) && !std::strcmp(c.word, "throw")) {
        if (a.cnt == 0) {
            return false;
        }
        save_cm = in_line;
        // The throw under way is the first, so 3 leaves 2 repeats. The count is then cleared, or
        // the later steps would check it against the stack and split it.
        multi = static_cast<int>(a.cnt - 1);
        a.cnt = 0;
        a.prezero = false;
    }
    return true;
}

answer_leads find_letter_in_pack(const typed_answer &a, object *&chosen) {
    savech(a.key);
    chosen = nullptr;
    for (object *o = invent; o; o = o->next) {
        if (o->letter == a.key) {
            chosen = o;
            break;
        }
    }
    if (!chosen) {
        You("そんなものは持っていない．");
        // A replayed answer cannot be corrected by the player, and asking again would eat further
        // saved keys, so the command ends here. The same goes for too large a count below.
        return in_doagain ? answer_leads::hand_back : answer_leads::ask_again;
    }
    if (a.cnt < 0 || chosen->quantity < a.cnt) {
        You("そんなに沢山は持っていない！せいぜい%ld%sってとこだ．",
            static_cast<long>(chosen->quantity), numeral(chosen));
        chosen = nullptr;
        return in_doagain ? answer_leads::hand_back : answer_leads::ask_again;
    }
    return answer_leads::pack_letter;
}

// Turns the count into an object. find_letter_in_pack has already refused counts above the
// quantity, so the split is always possible. Null means a typed 0.
object *take_the_count(const object_choice &c, const typed_answer &a, object *otmp) {
    if (c.allowcnt && (a.cnt > 0 || a.prezero)) {
        if (a.cnt == 0) {
            return nullptr;
        }
        if (a.cnt != otmp->quantity) {
            if (otmp->kind == LOADSTONE && otmp->cursed) {
                // A cursed loadstone is not split; the number asked for is left in its species
                // field and the whole stack is returned.
                otmp->species = static_cast<int32_t>(a.cnt);
            } else {
                otmp = splitobj(otmp, static_cast<int32_t>(a.cnt));
            }
        }
    }
    return otmp;
}

} // namespace

// Asks for an object and returns it, part of a stack split off, a coin object out of the purse,
// zeroobj for '-', thisplace for '.', or null. Letters outside the offer can be typed, and
// ugly_checks is not run on them again, so callers must still check that the object suits them.
object *getobj(const char *class_list, const char *word) {
    object_choice c;
    read_class_codes(c, class_list, word);
    offer_pack_letters(c);
    test_floor_choice(c);
    if (!c.offered && !c.allowall && !c.allowgold && !c.allownone && !c.floor_offered &&
        !c.allowhere) {
        You("%s%sものを持っていない．", c.already ? "他に" : "", jconj(c.tv->jp, "れる"));
        return nullptr;
    }
    write_object_question(c);

    object *otmp = nullptr;
    typed_answer a;
    for (;;) {
        // A fresh answer for each round, so that a count from a refused try does not stick to the
        // next letter.
        a = typed_answer{};
        if (!read_typed_answer(c, a)) {
            continue;
        }
        answer_leads leads = answer_key(c, a, otmp);
        if (leads == answer_leads::ask_again) {
            continue;
        }
        if (leads == answer_leads::hand_back) {
            return otmp;
        }
        if (!count_the_throws(c, a)) {
            return nullptr;
        }
        leads = find_letter_in_pack(a, otmp);
        if (leads == answer_leads::ask_again) {
            continue;
        }
        if (leads == answer_leads::hand_back) {
            return nullptr;
        }
        break;
    }
    // Any pack letter can be typed or picked with '*', so the class is tested again. An empty
    // class list and allowall let everything through.
    if (!c.allowall && c.let[0] && !std::strchr(c.let, otmp->class_code) &&
        !(c.useboulder && otmp->kind == BOULDER)) {
        silly_thing(c.tv->jp, otmp);
        return nullptr;
    }
    return take_the_count(c, a, otmp);
}

// Walks a list and runs fn on what the player agrees to, returning the sum of its results. mx is
// the number of actions allowed; 0 sets no limit, as the count then steps below zero without
// meeting it. Quitting an identification gives -1.
int askchain(object **objchn, const char *olets, bool allflag, int (*fn)(object *),
             bool (*ckfn)(object *), int mx, const char *word) {
    bool takeoff = taking_off(word);
    bool ident = !std::strcmp(word, "identify");
    bool nodot = !std::strcmp(word, "nodot") || !std::strcmp(word, "drop") || ident || takeoff;
    bool ininv = *objchn == invent;
    int cnt = 0, dud = 0;
    const char *classes = olets;
    for (;;) {
        char ilet = 'a' - 1;
        // Coins at the head must not use up a letter. The start is moved back by one, so the step
        // for the coins ends just before 'a' and the next object becomes 'a'.
        if (*objchn && (*objchn)->class_code == COIN_CLASS) {
            ilet--;
        }
        object *next = nullptr;
        for (object *o = *objchn; o; o = next) {
            // Stepped for skipped objects as well, so the letter shown is the object's place in
            // the pack. next is read now because fn may free or move the object.
            ilet = ilet == 'z' ? 'A' : static_cast<char>(ilet + 1);
            next = o->next;
            if (classes && *classes && o->class_code != *classes) {
                continue;
            }
            if ((takeoff && !is_worn(o)) || (ident && !not_fully_identified(o)) ||
                (ckfn && !ckfn(o))) {
                continue;
            }
            char sym = 'y';
            if (!allflag) {
                char qbuf[LINE_SIZE];
                std::snprintf(qbuf, sizeof qbuf, "%s？",
                              ininv ? xprname(o, nullptr, ilet, !nodot, 0, 0) : doname(o));
                sym = yn_function(
                    qbuf, (takeoff || ident || o->quantity < 2) ? ynaqchars : ynNaqchars, 'n');
            }
            object *whole = o;
            object *part = o;
            if (sym == '#') {
                if (yn_number <= 0) {
                    sym = 'n';
                } else {
                    sym = 'y';
                    // Something welded to the hand or a cursed loadstone is not divided: the
                    // number is dropped and fn gets the whole stack, to accept or refuse.
                    if (yn_number < o->quantity && !welded(o) &&
                        !(o->cursed && o->kind == LOADSTONE)) {
                        part = splitobj(o, static_cast<int32_t>(yn_number));
                    }
                }
            }
            if (sym == 'q') {
                if (ident) {
                    cnt = -1;
                }
                return cnt;
            }
            if (sym == 'a') {
                allflag = true;
                sym = 'y';
            }
            if (sym == 'y') {
                int tmp = fn(part);
                if (tmp < 0) {
                    // The action broke off, so a part split off for it goes back into its stack,
                    // and a smaller count leaves no second stack behind. When the container itself
                    // is gone, neither piece may be touched.
                    if (!container_gone(fn) && part != whole) {
                        (void)merged(&whole, &part);
                    }
                    return cnt;
                }
                cnt += tmp;
                if (--mx == 0) {
                    return cnt;
                }
                // Falls into the next test, so for the actions with nodot a completed object is
                // counted there too and the closing message follows.
                sym = 'n';
            }
            if (sym == 'n' && nodot) {
                dud++;
            }
        }
        // One pass through the list for each class, in the order the player typed them. An empty
        // class string makes a single pass that takes every class.
        if (classes && *classes && *++classes) {
            continue;
        }
        break;
    }
    if (!takeoff && (dud || cnt)) {
        pline("これで全部だ．");
    } else if (!dud && !cnt) {
        pline("それはできない．");
    }
    return cnt;
}

namespace {

// The class letters the question offers: the classes carried, then the extra choices.
// Returns the number of carried classes, or -1 when identifying finds nothing to identify.
int collect_class_letters(char *ilets, size_t size, const char *word, bool combo, bool allowgold) {
    bool takeoff = taking_off(word);
    bool ident = !std::strcmp(word, "identify");
    obj_filter filter = takeoff ? is_worn : ident ? not_fully_identified : nullptr;
    int itemcount = 0;
    int iletct = collect_obj_classes(ilets, invent, false, allowgold, filter, &itemcount);
    if (ident && !iletct) {
        return -1;
    }
    // Saved before the extra letters go in, since these share the counter.
    int classes = iletct;
    auto add_letter = [&](char c) {
        if (iletct < static_cast<int>(size) - 1) {
            ilets[iletct++] = c;
            ilets[iletct] = '\0';
        }
    };
    if (takeoff) {
        if (invent) {
            add_letter(' ');
        }
    } else if (iletct) {
        add_letter(' ');
        // Each filter letter is offered when it would find something. The calls also mark the pack
        // as known for a priest, so 'X' is not offered then.
        if (count_unpaid(invent)) {
            add_letter('u');
        }
        if (count_buc(invent, BUC_BLESSED)) {
            add_letter('B');
        }
        if (count_buc(invent, BUC_UNCURSED)) {
            add_letter('U');
        }
        if (count_buc(invent, BUC_CURSED)) {
            add_letter('C');
        }
        if (count_buc(invent, BUC_UNKNOWN)) {
            add_letter('X');
        }
        add_letter('a');
    }
    add_letter('i');
    if (!combo) {
        add_letter('m');
    }
    return classes;
}

// False when the player escapes, here or from the inventory shown on 'i'.
bool ask_which_classes(const trans_verb_row *tv, const char *ilets, char *buf) {
    for (;;) {
        char qbuf[LINE_SIZE + MAXOCLASSES + 24];
        std::snprintf(qbuf, sizeof qbuf, "どの種類のもの%s%sか？[%s]", tv->particle,
                      jpolite(tv->jp), ilets);
        buf[0] = '\0';
        win_getlin(qbuf, buf);
        if (buf[0] == 27) {
            return false;
        }
        // An 'i' anywhere in the answer shows the pack and asks again, and the rest of that answer
        // is thrown away.
        if (std::strchr(buf, 'i')) {
            if (display_inventory(nullptr, true) == 27) {
                return false;
            }
            continue;
        }
        return true;
    }
}

// A class chosen for taking off that nothing of is worn is refused, saying why.
bool take_off_refused(int cls, const char *extra_removeables) {
    // A wielded tool, for example, lets the tool class pass here even with no blindfold on, where
    // the last test would refuse it.
    if (std::strchr(extra_removeables, cls)) {
        // the hands' and the quiver's contents can always be put down
    } else if (!std::strchr(removeables, cls)) {
        pline("それはできない．");
        return true;
    } else if (cls == ARMOR_CLASS && !wearing_armor()) {
        You("鎧を着ていない．");
        return true;
    } else if (cls == WEAPON_CLASS && !uwep && !uswapwep && !uquiver) {
        You("何も装備していない．");
        return true;
    } else if (cls == RING_CLASS && !uright && !uleft) {
        You("指輪を身につけていない．");
        return true;
    } else if (cls == AMULET_CLASS && !uamul) {
        You("魔除けを身につけていない．");
        return true;
    } else if (cls == TOOL_CLASS && !ublindf) {
        You("目隠しをしていない．");
        return true;
    }
    return false;
}

// What the typed answer chose: the classes, the filters, all or a menu, and the gold handled.
struct class_answer {
    char olets[MAXOCLASSES + 1] = {};
    int oletct = 0;
    bool allflag = false, m_seen = false, gold_handled = false;
    int gold_result = 0;
    bool (*ckfn)(object *) = nullptr;
};

// Gold goes to the routine the moment its symbol is read, so it comes ahead of the classes
// after it. False when a class for taking off is refused.
bool read_class_answer(const char *buf, bool takeoff, bool combo, bool &allowgold,
                       int (*fn)(object *), class_answer &ans) {
    // Room for the classes of three slots and the closing zero. It stays zero-filled behind the
    // last entry, so it is a proper string for strchr while it grows.
    char extra_removeables[4] = {};
    if (takeoff) {
        int n = 0;
        for (object *o : {uwep, uswapwep, uquiver}) {
            if (o && !std::strchr(extra_removeables, o->class_code)) {
                extra_removeables[n++] = o->class_code;
            }
        }
    }
    for (const char *ip = buf; *ip; ip++) {
        char sym = *ip;
        if (sym == ' ') {
            continue;
        }
        int cls = def_char_to_objclass(sym);
        if (takeoff && cls != MAXOCLASSES && take_off_refused(cls, extra_removeables)) {
            return false;
        }
        if (cls == COIN_CLASS && !combo) {
            if (allowgold) {
                // The whole purse becomes one object, and fn must find a place for it. allowgold
                // is then cleared, so a second gold symbol in the answer does nothing more.
                ans.gold_result += fn(mkgoldobj(u.gold));
                ans.gold_handled = true;
                allowgold = false;
            } else if (!u.gold) {
                You("一銭も持っていない．");
            }
        } else if (sym == 'a') {
            ans.allflag = true;
        } else if (sym == 'A') {
            // one at a time: what the walk does anyway
        } else if (sym == 'u') {
            add_valid_menu_class('u');
            // There is one filter function, and the last filter letter read decides it.
            ans.ckfn = ckunpaid;
        } else if (sym == 'B' || sym == 'U' || sym == 'C' || sym == 'X') {
            add_valid_menu_class(sym);
            ans.ckfn = ckvalidcat;
        } else if (sym == 'm') {
            ans.m_seen = true;
        } else if (cls == MAXOCLASSES) {
            pline("%cに属する物を持っていない．", sym);
        } else if (cls == VENOM_CLASS) {
            // venom is never carried
        } else if (!std::strchr(ans.olets, cls) && ans.oletct < MAXOCLASSES) {
            add_valid_menu_class(cls);
            ans.olets[ans.oletct++] = static_cast<char>(cls);
            ans.olets[ans.oletct] = '\0';
        }
    }
    return true;
}

} // namespace

// Asks for classes of objects and runs fn on them. The result is the sum of what fn returned; -1
// when there is nothing to identify or the player quit that; -2 or -3 when a menu was asked for,
// -3 after a choice of classes or of unpaid things.
int ggetobj(const char *word, int (*fn)(object *), int mx, bool combo, unsigned *resultflags) {
    const trans_verb_row *tv = trans_verb(word);
    bool takeoff = taking_off(word);
    bool allowgold = u.gold && !std::strcmp(word, "drop");
    if (resultflags) {
        *resultflags = 0;
    }
    if (!invent && !allowgold) {
        You("%sものは持っていない．", jcan(tv->jp));
        return 0;
    }
    // Clears the classes left from an earlier question before this answer adds its own.
    add_valid_menu_class(0);
    char ilets[MAXOCLASSES + 24] = {};
    if (collect_class_letters(ilets, sizeof ilets, word, combo, allowgold) < 0) {
        return -1;
    }
    char buf[256] = {};
    if (!ask_which_classes(tv, ilets, buf)) {
        return 0;
    }
    class_answer ans;
    if (!read_class_answer(buf, takeoff, combo, allowgold, fn, ans)) {
        return 0;
    }
    if (ans.m_seen) {
        return (ans.allflag || (!ans.oletct && ans.ckfn != ckunpaid)) ? -2 : -3;
    }
    // With menus in use, a combined command needs just the recorded classes from here. 0 tells the
    // caller to go on with its own menu; 'a' is still carried out below.
    if (flags.menu_style != MENU_TRADITIONAL && combo && !ans.allflag) {
        return 0;
    }
    // Gold alone was chosen. Going on would pass an empty class string to askchain, which takes it
    // as every class. At least 1 is returned, so the caller does not see it as nothing chosen.
    if (ans.gold_handled && !ans.oletct) {
        return ans.gold_result ? ans.gold_result : 1;
    }
    int cnt = askchain(&invent, ans.olets, ans.allflag, fn, ans.ckfn, mx, word);
    // Lets the caller know that the whole choice has been dealt with and no menu needs to follow.
    if (combo && ans.allflag && resultflags) {
        *resultflags |= ALL_FINISHED;
    }
    return ans.gold_result + cnt;
}

// ---- looking at the floor --------------------------------------------------------------------

const char *dfeature_at(int x, int y, char *buf) {
    // Writes the name of what the square itself holds into buf and returns buf, or null for
    // nothing worth naming. buf must have OBJ_NAME_BUFSZ bytes. A branch sets either a map symbol,
    // whose text is translated at the end, or the text directly.
    const map_cell &cell = level.cells[x][y];
    int ltyp = cell.terrain;
    int cmap = -1;
    const char *dfeature = nullptr;
    static char altbuf[OBJ_NAME_BUFSZ];
    // A stairway that is absent has x 0, so that is ruled out before comparing.
    auto at = [x, y](const stairway &s) { return s.x && s.x == x && s.y == y; };
    if (IS_DOOR(ltyp)) {
        switch (cell.info & 0x1f) {
        case D_NODOOR:
            cmap = S_ndoor;
            break;
        case D_BROKEN:
            dfeature = "壊れた扉";
            break;
        case D_ISOPEN:
            cmap = S_vodoor;
            break;
        default:
            cmap = S_vcdoor;
            break;
        }
        if (is_drawbridge_wall(x, y) >= 0) {
            dfeature = "降りている跳ね橋";
            // Without this the door's symbol chosen above would replace the drawbridge text at the
            // end.
            cmap = -1;
        }
    } else if (ltyp == TER_FOUNTAIN) {
        cmap = S_fountain;
    } else if (ltyp == TER_THRONE) {
        cmap = S_throne;
    } else if (is_lava(x, y)) {
        cmap = S_lava;
    } else if (is_ice(x, y)) {
        cmap = S_ice;
    } else if (is_pool(x, y)) {
        // look_here compares the result with this very text to leave the water out when the hero
        // is under it, so both places must change together.
        dfeature = "水たまり";
    } else if (ltyp == TER_SINK) {
        cmap = S_sink;
    } else if (ltyp == TER_TOILET) {
        cmap = S_toilet;
    } else if (ltyp == TER_ALTAR) {
        int alignment = altar_alignment(x, y);
        std::snprintf(altbuf, sizeof altbuf, "%sの祭壇(%s)", a_gname(), align_str(alignment));
        dfeature = altbuf;
    } else if (at(upstair) || (at(sstairs) && sstairs.up)) {
        cmap = S_upstair;
    } else if (at(dnstair) || (at(sstairs) && !sstairs.up)) {
        cmap = S_dnstair;
    } else if (at(upladder)) {
        cmap = S_upladder;
    } else if (at(dnladder)) {
        cmap = S_dnladder;
    } else if (ltyp == TER_DRAWBRIDGE_WALL) {
        cmap = S_vcdbridge;
    } else if (ltyp == TER_TREE) {
        cmap = S_tree;
    } else if (ltyp == TER_IRON_BARS) {
        dfeature = "鉄の棒";
    } else if (ltyp == TER_GRAVE) {
        cmap = S_grave;
    } else if (ltyp == TER_LOWERED_DRAWBRIDGE) {
        cmap = S_vodbridge;
    }
    if (cmap >= 0) {
        dfeature = jtrns_obj('S', defsyms[cmap].explanation);
    }
    if (!dfeature) {
        return nullptr;
    }
    std::snprintf(buf, OBJ_NAME_BUFSZ, "%s", dfeature);
    return buf;
}

namespace {} // namespace

// True when touching this corpse would turn the hero to stone: bare hands, no resistance, and
// either blind, so that looking means touching, or forced by the caller.
bool will_feel_cockatrice(object *obj, bool force) {
    return (hero_blind() || force) && !uarmg && !hero_resists_stoning() && petrifying_corpse(obj);
}

void feel_cockatrice(object *obj, bool force) {
    if (!will_feel_cockatrice(obj, force)) {
        return;
    }
    const char *name = jtrns_mon(mons[obj->species].mname);
    char kbuf[OBJ_NAME_BUFSZ];
    // The cause of death is written before instapetrify, which needs it. The branch below chooses
    // the message, and the call follows in both cases.
    std::snprintf(kbuf, sizeof kbuf, "%sの死体に触れて", name);
    if (poly_when_stoned(&mons[u.species_now])) {
        You("%sの死体に素%sで触った．", name, body_part(BODY_PART_HAND));
    } else {
        pline("%sの死体に触れるのは致命的な間違いだ．．．", name);
    }
    instapetrify(kbuf);
}

// Describes what is on the hero's square, or inside the engulfer. The result is 1 when blind, as
// the hero has to feel about, and 0 when seeing or when the floor is out of reach.
int look_here(int obj_cnt, bool picked_some) {
    bool blind = hero_blind();
    const char *verb = blind ? "があるような気がした" : "をみつけた";
    // Beyond four objects the pile is just summed up in a line and the trap is not mentioned.
    // dolook passes 0, so the look command gives the full list whatever the size of the pile.
    bool skip_objects = obj_cnt > 4;
    if (u_swallowed() && u.holder) {
        monster *engulfer = u.holder;
        You("%sの%sに何があるか%s．", mon_nam(engulfer), mbodypart(engulfer, 18),
            blind ? "さぐった" : "見回した");
        if (!engulfer->inventory) {
            pline(blind ? "あなたは何もないような気がした．" : "あなたは何もみつけられなかった．");
        } else {
            for (object *o = engulfer->inventory; o; o = o->next) {
                if (o->kind == CORPSE) {
                    feel_cockatrice(o, false);
                }
            }
            char title[64];
            std::snprintf(title, sizeof title, "ここにある%sものは．．．", blind ? "らしい" : "");
            (void)display_minventory(engulfer, MINV_ALL, title);
        }
        return blind;
    }
    if (!skip_objects) {
        trap *t = t_at(u.x, u.y);
        if (t && t->seen) {
            pline("ここには%sがある．",
                  jtrns_obj('^', defsyms[trap_to_defsym(t->kind)].explanation));
        }
    }
    object *otmp = level.object_grid[u.x][u.y];
    char fbuf2[OBJ_NAME_BUFSZ];
    const char *dfeature = dfeature_at(u.x, u.y, fbuf2);
    // Under water the pool is all around the hero and is not named as a thing found here.
    if (dfeature && !std::strcmp(dfeature, "水たまり") && u_underwater()) {
        dfeature = nullptr;
    }
    if (blind) {
        bool drift = Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now);
        if (level.cells[u.x][u.y].terrain == TER_ALTAR && dfeature) {
            You("ここに何があるのか調べようとした．");
        } else {
            You("何が%s%sのか調べようとした．", drift ? "" : surface(u.x, u.y),
                drift ? "浮いている" : "の上にある");
        }
        // The message above has already named the surface, so the same word is not repeated as a
        // feature.
        if (dfeature && !drift && !std::strcmp(dfeature, surface(u.x, u.y))) {
            dfeature = nullptr;
        }
        if (!can_reach_floor()) {
            pline("しかし届かない！");
            return 0;
        }
    }
    char fbuf[OBJ_NAME_BUFSZ + 64] = "";
    if (dfeature) {
        std::snprintf(fbuf, sizeof fbuf, "ここには%sがある．", an(dfeature));
        int ter = level.cells[u.x][u.y].terrain;
        if (flags.suppress_alert < 0x700 &&
            (ter == TER_FOUNTAIN || ter == TER_SINK || ter == TER_TOILET)) {
            append_text(fbuf, sizeof fbuf, "  \"q.\"を使って水を飲める．");
        }
    }
    // Objects in lava, or in water the hero is not under, count as not to be seen, and the square
    // is treated like an empty one.
    if (!otmp || is_lava(u.x, u.y) || (is_pool(u.x, u.y) && !u_underwater())) {
        if (dfeature) {
            pline("%s", fbuf);
        }
        sense_engr_at(u.x, u.y, false);
        if (!skip_objects) {
            if (blind) {
                pline("なにもないような気がする．");
            } else if (!dfeature) {
                pline("なにもみつけられなかった．");
            }
        }
        return blind;
    }
    if (skip_objects) {
        if (dfeature) {
            pline("%s", fbuf);
        }
        sense_engr_at(u.x, u.y, false);
        pline("ここには%sものが%sある．", obj_cnt <= 10 ? "いくつか" : "沢山の",
              picked_some ? "さらに" : "");
        return blind;
    }
    if (!otmp->link.next_here) {
        if (dfeature) {
            pline("%s", fbuf);
        }
        sense_engr_at(u.x, u.y, false);
        if (otmp->invisible && !hero_sees_invisible()) {
            verb = "があるような気がした";
        }
        pline("%s%s．", doname(otmp), verb);
        if (otmp->kind == CORPSE) {
            feel_cockatrice(otmp, false);
        }
        return blind;
    }
    // Shows the messages so far before the window with the list covers them.
    win_display_qzwindow(WIN_MESSAGE, 0);
    winid win = win_create_qzwindow(WINDOW_MENU);
    if (dfeature) {
        win_putstr(win, 0, fbuf);
        win_putstr(win, 0, "");
    }
    win_putstr(win, 0, blind ? "ここにあるらしいものは．．．" : "ここにあるものは．．．");
    object *felt = nullptr;
    for (object *o = otmp; o; o = o->link.next_here) {
        if (o->kind == CORPSE && will_feel_cockatrice(o, false)) {
            char line[OBJ_NAME_BUFSZ + 8];
            std::snprintf(line, sizeof line, "%s...", doname(o));
            win_putstr(win, 0, line);
            felt = o;
            // The list stops at the first corpse that would petrify: the hero feels the things in
            // this order and gets no further. The touch takes effect after the window has been
            // destroyed, since it may be fatal.
            break;
        }
        win_putstr(win, 0, doname(o));
    }
    win_display_qzwindow(win, 1);
    win_destroy_qzwindow(win);
    if (felt) {
        feel_cockatrice(felt, false);
    }
    sense_engr_at(u.x, u.y, false);
    return blind;
}

int dolook() {
    return look_here(0, false);
}

void update_inventory() {
    // The routine is optional for a window system, so its pointer is tested before the call.
    if (windowprocs.win_update_inventory) {
        win_update_inventory();
    }
}
