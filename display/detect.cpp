// Searching next to the hero for secret doors and corridors, traps and hidden monsters; the
// detection magic of gold, food, objects, monsters and traps; magic mapping and the crystal ball.
#include "display/detect.h"

#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "platform/windows.h"
#include "society/vault.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

namespace {

// The hero sees m: a long worm with segments by what is known of it, anything else on a
// square in sight or by infravision, and visible in either case.
bool monster_seen(monster *m) {
    if (m->species_number == PM_LONG_WORM && m->worm_number) {
        return worm_known(m);
    }
    return (pos_in_sight(m->x, m->y) || monster_seen_by_infravision(m)) && monster_visible(m);
}

// Sight and other senses count alike here. search_monster() asks monster_sensed() again on its
// own, because a monster the hero already senses gets no message of being found.
bool monster_spotted(monster *m) {
    return monster_seen(m) || monster_sensed(m);
}

// A monster that hides under objects by nature, or lurks in water.
bool hides_by_nature(monster *m) {
    return (m->form->flags1 & BODY_HIDES) || m->form->mlet == S_EEL;
}

// The search aid: a searching artifact wielded, lenses worn by a hero who can see.
int search_aid() {
    // The enchantment enters as it is, so a wielded searching artifact at -2 makes the search
    // harder: dosearch0() then rolls rnl(9) in place of rnl(7).
    int fund = (uwep && spec_ability(uwep, POWER_SEARCHING)) ? uwep->enchantment : 0;
    if (ublindf && ublindf->kind == LENSES && !hero_blind()) {
        fund += 2;
    }
    // The cap keeps 7 - fund at 2 or more, so rnl() gets a positive range. A +4 artifact with
    // lenses makes 6, is cut to 5 and leaves rnl(2).
    return fund > 5 ? 5 : fund;
}

// The monster part of a search by command; true when the search ends here.
bool search_monster(int x, int y, monster *m) {
    // The disguise is tested first: a mimic on a square in sight may well count as spotted, and
    // the next test would then return with the disguise still on.
    if (m->appearance_kind != APPEARANCE_NONE) {
        seemimic(m);
    } else if (monster_spotted(m)) {
        // False sends dosearch0() on to look for a trap on this same square and then to the
        // remaining neighbours.
        return false; // nothing hidden about it
    } else if (m->hidden && hides_by_nature(m)) {
        m->hidden = 0;
        newsym(x, y);
    }
    exercise(A_WIS, true);
    // Asked again, since dropping a disguise or coming out of hiding does not make an invisible
    // monster visible. Such a monster gets a mark on the map instead of a name.
    if (!monster_spotted(m)) {
        if (remembers_unseen_monster(x, y)) {
            return false; // already marked: found once, not every turn
        }
        You("見えない怪物の気配を感じた！");
        // The mark left here is what remembers_unseen_monster() finds on the next search, which
        // then passes this monster by without a second message.
        map_invisible(x, y);
    } else if (!monster_sensed(m)) {
        You("%sを見つけた．", a_monnam(m));
    }
    return true;
}

} // namespace

// The search the player asks for. The 0 turns on the parts a passive search leaves out: feeling
// the squares while blind, looking for monsters, clearing old marks and the joke when swallowed.
int dosearch() {
    return dosearch0(0);
}

// Tries the eight neighbours column by column. Doors, corridors and traps are found by chance,
// monsters without a roll. Each path returns 1, whether or not anything turned up, so the result
// tells a caller nothing about finds.
int dosearch0(int automatic) {
    if (u_swallowed()) {
        if (!automatic) {
            pline("何を探すんだい？非常口？");
        }
        return 1;
    }
    const int fund = search_aid();
    const bool touching = hero_blind() && !automatic;
    for (int x = u.x - 1; x < u.x + 2; x++) {
        for (int y = u.y - 1; y < u.y + 2; y++) {
            if (!isok(x, y) || (x == u.x && y == u.y)) {
                continue;
            }
            // Feeling comes before the rolls, so a blind hero learns what lies on the neighbouring
            // squares even when nothing hidden is found there.
            if (touching) {
                feel_location(x, y);
            }
            map_cell &cell = level.cells[x][y];
            if (cell.terrain == TER_SECRET_DOOR) {
                // Only a 0 from rnl() finds the door. The range is 7 without aid and 2 at the cap
                // of search_aid(). A miss leaves the square at once, so a monster or trap on it is
                // not looked at either.
                if (rnl(7 - fund)) {
                    continue;
                }
                // The terrain must change before the square is felt or redrawn, or the drawing
                // would still show the secret door's disguise.
                cvt_sdoor_to_door(&cell);
                exercise(A_WIS, true);
                nomul(0);
                if (touching) {
                    feel_location(x, y);
                } else {
                    newsym(x, y);
                }
            } else if (cell.terrain == TER_SECRET_CORRIDOR) {
                if (rnl(7 - fund)) {
                    continue;
                }
                cell.terrain = TER_CORRIDOR;
                // A secret corridor stops sight and a corridor does not, so the vision code has to
                // be told after the terrain changes. Without this call the squares beyond would
                // stay out of view.
                unblock_point(x, y);
                exercise(A_WIS, true);
                nomul(0);
                newsym(x, y);
            } else {
                monster *m = level.monster_grid[x][y];
                // A buried monster counts as absent: it is not found, and an old unseen-monster
                // mark above it may be wiped like one on an empty square.
                if (m && m->buried) {
                    m = nullptr;
                }
                // A monster found ends the whole search, so the neighbours later in the loop are
                // not tried this time. Only a search by command gets here.
                if (!automatic && m && search_monster(x, y, m)) {
                    return 1;
                }
                // The square proved empty, so the old mark is taken off the map. A blind hero
                // keeps it.
                if (!automatic && !m && !hero_blind() && remembers_unseen_monster(x, y)) {
                    unmap_object(x, y);
                    newsym(x, y);
                }
                trap *t = t_at(x, y);
                // Traps are found on one result in eight of rnl(), and search_aid() has no part in
                // it: neither artifact nor lenses help here.
                if (t && !t->seen && !rnl(8)) {
                    nomul(0);
                    if (t->kind == STATUE_TRAP) {
                        // A statue trap is set off instead of being put on the map. The search
                        // ends here whether or not the activation succeeds, but wisdom is
                        // exercised only when it does.
                        if (activate_statue_trap(t, x, y, false)) {
                            exercise(A_WIS, true);
                        }
                        return 1;
                    }
                    find_trap(t);
                }
            }
        }
    }
    return 1;
}

void find_trap(trap *t) {
    // The random kind serves the message alone. The trap itself and its symbol on the map go by
    // the real t->kind.
    const int k = hero_hallucinating() ? rnd(TRAPNUM - 1) : t->kind;
    // Set before the square is drawn, since an unseen trap would not be shown.
    t->seen = 1;
    exercise(A_WIS, true);
    show_or_feel(t->tx, t->ty);
    const uint32_t memory = level.cells[t->tx][t->ty].memory;
    // Read after the drawing: if the square's memory still holds an object or an unseen-monster
    // mark, that covers the trap. The trap is then shown on a cleared map beside the hero, and
    // docrt() brings the full map back after the wait.
    const bool hidden = (memory & (MEM_OBJECT_MASK | MEM_UNSEEN_MONSTER)) != 0;
    if (hidden) {
        cls();
        map_trap(t, 1);
        show_hero_glyph();
    }
    You("%sを見つけた．", jtrns_obj('^', defsyms[41 + k].explanation));
    if (hidden) {
        win_display_qzwindow(WIN_MAP, 1);
        docrt();
    }
}

// Turns a secret door into a plain one that is still shut, which is why no unblock_point() is
// needed here; openone() calls it itself once the door is open or gone. The caller redraws the
// square.
void cvt_sdoor_to_door(map_cell *cell) {
    // Only the lock and trap bits survive, and they must be read before info is overwritten. A
    // door with D_TRAPPED alone becomes D_TRAPPED | D_CLOSED; one with D_LOCKED stays locked
    // without the closed bit.
    int state = cell->info & (D_LOCKED | D_TRAPPED);
    if (!(state & D_LOCKED)) {
        state |= D_CLOSED;
    }
    cell->terrain = TER_DOOR;
    cell->info = static_cast<uint8_t>(state);
}

// Called by do_clear_area() for each square, with arg pointing to findit()'s int counter. Nothing
// is left to chance, unlike in dosearch0(). The terrain or trap and the monster are handled apart,
// so one square can add more than one: an unseen trap under a disguised monster counts 2.
void findone(int x, int y, void *arg) {
    int &count = *static_cast<int *>(arg);
    map_cell &cell = level.cells[x][y];
    if (cell.terrain == TER_SECRET_DOOR) {
        cvt_sdoor_to_door(&cell);
        // Puts the new terrain into the hero's memory, so that the find stays on the map even if
        // the square is out of sight when newsym() redraws it.
        magic_map_background(x, y, 0);
        newsym(x, y);
        count++;
    } else if (cell.terrain == TER_SECRET_CORRIDOR) {
        cell.terrain = TER_CORRIDOR;
        unblock_point(x, y);
        magic_map_background(x, y, 0);
        newsym(x, y);
        // Statue traps are passed over here, neither shown nor set off nor counted.
        count++;
    } else if (trap *t = t_at(x, y); t && !t->seen && t->kind != STATUE_TRAP) {
        t->seen = 1;
        newsym(x, y);
        count++;
    }
    monster *m = level.monster_grid[x][y];
    if (m && !m->buried) {
        if (m->appearance_kind != APPEARANCE_NONE) {
            seemimic(m);
            count++;
        }
        if (m->hidden && hides_by_nature(m)) {
            m->hidden = 0;
            newsym(x, y);
            count++;
        }
        // Marking an unseen monster adds nothing to the count, so findit() can return 0 although a
        // new mark appeared. Wiping an outdated mark, below, does count.
        if (!monster_spotted(m) && !remembers_unseen_monster(x, y)) {
            map_invisible(x, y);
        }
    } else if (remembers_unseen_monster(x, y)) {
        unmap_object(x, y);
        newsym(x, y);
        count++;
    }
}

// Reveals what is hidden within a radius of 6 and returns the number of finds. A swallowed hero
// gets 0 with nothing examined.
int findit() {
    if (u_swallowed()) {
        return 0;
    }
    int count = 0;
    do_clear_area(u.x, u.y, 6, findone, &count);
    return count;
}

// Called by do_clear_area() for each square, with arg pointing to openit()'s counter. Boxes come
// first and do not keep the terrain from being handled too. After them one branch at most applies:
// door, corridor, trap or drawbridge.
void openone(int x, int y, void *arg) {
    int &count = *static_cast<int *>(arg);
    // Only boxes lying directly in the pile are unlocked; a box inside another is not reached.
    // They are unlocked, not opened.
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if ((o->kind == LARGE_BOX || o->kind == CHEST) && o->locked) {
            o->locked = 0;
            count++;
        }
    }
    map_cell &cell = level.cells[x][y];
    if (cell.terrain == TER_SECRET_DOOR ||
        (cell.terrain == TER_DOOR && (cell.info & (D_CLOSED | D_LOCKED)))) {
        // Converting first keeps the lock and trap bits, so a trapped secret door blows up below
        // like a plain one.
        if (cell.terrain == TER_SECRET_DOOR) {
            cvt_sdoor_to_door(&cell);
        }
        if (cell.info & D_TRAPPED) {
            // dist2() is a squared distance: a diagonal neighbour gives 1 + 1 = 2 and passes, two
            // squares in a straight line give 4 and do not. So only a door next to the hero, or on
            // the same square, hurts.
            if (dist2(u.x, u.y, x, y) < 3) {
                b_trapped("扉", 0);
            } else {
                Norep("あなたは爆発%s！", pos_in_sight(x, y) ? "を見た"
                                          : flags.sound      ? "音を聞いた"
                                                             : "の衝撃を感じた");
            }
            // The reach is given squared as well, so monsters up to 11 squares away are woken,
            // whether or not the hero was near the blast.
            wake_nearto(x, y, 11 * 11);
            // The whole of info is replaced, which clears the trap and lock bits too. The same
            // holds for D_ISOPEN below.
            cell.info = D_NODOOR;
        } else {
            cell.info = D_ISOPEN;
        }
        unblock_point(x, y);
        newsym(x, y);
        count++;
    } else if (cell.terrain == TER_SECRET_CORRIDOR) {
        cell.terrain = TER_CORRIDOR;
        unblock_point(x, y);
        newsym(x, y);
        count++;
    } else if (trap *t = t_at(x, y)) {
        // A trap already seen adds nothing, but its presence still keeps the drawbridge test from
        // being reached.
        if (!t->seen && t->kind != STATUE_TRAP) {
            t->seen = 1;
            newsym(x, y);
            count++;
        }
    } else if (int bx = x, by = y; find_drawbridge(&bx, &by)) {
        // find_drawbridge() takes the position by pointer and may change it, so it works on
        // copies, and what it leaves in them goes to open_drawbridge().
        open_drawbridge(bx, by);
        count++;
    }
}

// Opens what is shut within a radius of 6 and returns how many things changed. A swallowed hero is
// thrown out of the engulfer instead, and the result is -1, which callers must keep apart from a
// count.
int openit() {
    if (u_swallowed()) {
        monster *engulfer = u.holder;
        if (engulfer && (engulfer->form->flags1 & BODY_ANIMAL)) {
            if (hero_blind()) {
                pline("何者かの口が開いた！");
            } else {
                pline("%sは口を開いた！", Monnam(engulfer));
            }
        }
        expels(engulfer, engulfer ? engulfer->form : nullptr, true);
        return -1;
    }
    int count = 0;
    do_clear_area(u.x, u.y, 6, openone, &count);
    return count;
}

// ---- detection magic -----------------------------------------------------------------------

object *o_in(object *obj, char oclass) {
    // Looks at the object itself, then through its contents to any depth, and returns the first
    // match. For a sack of coins inside a chest the result is the coins, not the chest, so its own
    // x and y need not name the square the chest is on.
    if (obj->class_code == oclass) {
        return obj;
    }
    if (obj->kind == MEDICAL_KIT) {
        return nullptr; // its contents are its own business
    }
    for (object *o = obj->contents; o; o = o->next) {
        if (object *found = o_in(o, oclass)) {
            return found;
        }
    }
    return nullptr;
}

object *o_material(object *obj, unsigned material) {
    // The same walk as o_in(), but by material and without stopping at a medical kit.
    if (static_cast<unsigned>(objects_material(obj->kind)) == material) {
        return obj;
    }
    for (object *o = obj->contents; o; o = o->next) {
        if (object *found = o_material(o, material)) {
            return found;
        }
    }
    return nullptr;
}

// Marks the object and all that it holds, at any depth, as seen close up. object_detect() uses it
// for blessed potions and spellbooks.
void do_dknown_of(object *obj) {
    obj->look_known = 1;
    for (object *o = obj->contents; o; o = o->next) {
        do_dknown_of(o);
    }
}

namespace {

bool carries_class(monster *m, char oclass) {
    // Covers objects only. A monster's loose money is the number m->gold, which callers asking for
    // coins have to test as well.
    for (object *o = m->inventory; o; o = o->next) {
        if (o_in(o, oclass)) {
            return true;
        }
    }
    return false;
}

// The first find of the class in a pile of the square, or null.
object *pile_find(int x, int y, char oclass) {
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (object *f = o_in(o, oclass)) {
            return f;
        }
    }
    return nullptr;
}

// The object a remembered glyph names, or -1 for a glyph that is no object.
int glyph_object_kind(int glyph) {
    // The upper bound is left out of the range. GLYPH_OBJ_OFF + 5 gives kind 5, while
    // GLYPH_CMAP_OFF is the first glyph past the objects.
    if (glyph >= GLYPH_OBJ_OFF && glyph < GLYPH_CMAP_OFF) {
        return glyph - GLYPH_OBJ_OFF;
    }
    // Body glyphs differ by species, but they all stand for the one object kind CORPSE.
    if (glyph >= GLYPH_BODY_OFF && glyph < GLYPH_RIDDEN_OFF) {
        return CORPSE;
    }
    return -1;
}

// Draws a find at (x, y): the object moved there for the drawing (its holder's square).
void show_find(object *obj, int x, int y) {
    // The position is written into the object and not put back. Callers pass the square of the
    // outermost holder, since a find inside a box or pack has no square of its own.
    obj->x = static_cast<int8_t>(x);
    obj->y = static_cast<int8_t>(y);
    map_object(obj, 1);
}

// A stand-in object drawn in place of something that is no object here (gold a monster
// carries, a disguise, a trapped box).
void show_pseudo(int kind, int species, int x, int y) {
    // Starting from zeroobj leaves each field not set here at zero. The object lives on the stack
    // and joins no list, so nothing on the level changes.
    object temp = zeroobj;
    temp.kind = static_cast<int16_t>(kind);
    temp.species = species;
    temp.x = static_cast<int8_t>(x);
    temp.y = static_cast<int8_t>(y);
    temp.quantity = 1;
    map_object(&temp, 1);
}

bool hero_carries_gold() {
    if (u.gold > 0) {
        return true;
    }
    // Looks at the top of the pack only; coins inside carried containers are not seen here.
    for (object *o = invent; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            return true;
        }
    }
    return false;
}

// Saved while the finds are drawn, so that map_object draws on water too.
struct underwater_lift {
    // Holds just the underwater bit or 0, so restore() can only set that bit again and leaves
    // changes made to the others meanwhile alone. There is no destructor: each user must call
    // restore() itself, at the right point before after_display().
    uint32_t saved;
    underwater_lift() : saved(u.status_bits & hero_state::underwater) {
        u.status_bits &= ~hero_state::underwater;
    }
    void restore() {
        u.status_bits |= saved;
    }
};

// Draws the narrow view of a hero under water or buried again after docrt(). The underwater bit
// has to be back by then, or the first test fails.
void after_display() {
    if (u_underwater()) {
        under_water(2);
    }
    if (u_buried()) {
        under_ground(2);
    }
}

// The closing of a detection that showed something: the hero's square, the message, a wait,
// the redrawn map.
template <typename Msg> void close_display(underwater_lift &lift, Msg message) {
    // The drawing began with cls(), so the hero's square has to be put back before the player is
    // made to look at the map.
    newsym(u.x, u.y);
    message();
    win_display_qzwindow(WIN_MAP, 1);
    docrt();
    // Restored only after docrt() and before after_display(), which asks whether the hero is under
    // water.
    lift.restore();
    after_display();
}

bool monster_gold_like(monster *m) {
    // A gold golem counts as gold even when it carries none.
    return m->gold > 0 || m->species_number == PM_GOLD_GOLEM;
}

// Draws the find of each floor object (find gives it, or null) where the object lies.
template <typename F> void show_floor_finds(F find) {
    for (object *o = level.object_list; o; o = o->next) {
        // The position is taken from the outer object before find() runs: the find may be
        // something inside it, and that is what show_find() moves and draws.
        int x = o->x, y = o->y;
        if (object *f = find(o)) {
            show_find(f, x, y);
        }
    }
}

// Draws the first find among the monster's goods at the monster; false when there is none.
template <typename F> bool show_carried_find(monster *m, F find) {
    // One find is enough, since a square shows one glyph and a second would only cover the first.
    for (object *o = m->inventory; o; o = o->next) {
        if (object *f = find(o)) {
            show_find(f, m->x, m->y);
            return true;
        }
    }
    return false;
}

} // namespace

// Compares the object glyphs on the map with what is really there and forgets those that no longer
// hold. Returns 1 if at least one was forgotten. The detections treat that as a result in itself,
// for the player learns that something is gone.
int clear_stale_map(char oclass, unsigned material) {
    int forgot = 0;
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            int k = glyph_object_kind(glyph_at(x, y));
            if (k < 0) {
                continue;
            }
            monster *m = level.monster_grid[x][y];
            if (m && m->buried) {
                m = nullptr;
            }
            // Glyphs that fall under none of the tests below are kept, so a search for food does
            // not disturb a remembered weapon.
            bool keep = true;
            if (oclass == ANY_CLASS_CODE) {
                // For all classes, anything on the square will do to keep the glyph, be it an
                // object, a monster's money or its goods. The kind need not match.
                keep = level.object_grid[x][y] || (m && (m->gold > 0 || m->inventory));
            } else if (material && static_cast<unsigned>(objects_material(k)) == material) {
                keep = false;
                for (object *o = level.object_grid[x][y]; o && !keep; o = o->link.next_here) {
                    keep = o_material(o, MAT_GOLD) != nullptr;
                }
                for (object *o = m ? m->inventory : nullptr; o && !keep; o = o->next) {
                    keep = o_material(o, MAT_GOLD) != nullptr;
                }
            } else if (oclass && objects[k].class_code == oclass) {
                keep = pile_find(x, y, oclass) != nullptr;
                if (!keep && m) {
                    // Money in m->gold is no object, so it is asked for apart from the inventory.
                    keep = (oclass == COIN_CLASS && m->gold > 0) || carries_class(m, oclass);
                }
            }
            if (!keep) {
                unmap_object(x, y);
                newsym(x, y);
                forgot = 1;
            }
        }
    }
    return forgot;
}

namespace {

// The gold find of a floor object for gold detection (blessed: gold-made things too).
object *gold_find(object *obj, bool blessed) {
    // Coins are preferred over things made of gold, so a golden box with coins in it gives the
    // coins.
    if (object *f = o_in(obj, COIN_CLASS)) {
        return f;
    }
    return blessed ? o_material(obj, MAT_GOLD) : nullptr;
}

} // namespace

// Works in two passes: the first only settles whether gold lies anywhere but under the hero, the
// second draws it. Returns 1 when nothing came of it and only a strange feeling was given, else 0.
// The global known is set when the hero learned something.
int gold_detect(object *sobj) {
    const bool blessed = sobj->blessed;
    // With material 0 only the coin class is compared; a blessed source has remembered gold-made
    // things checked too.
    bool stale = clear_stale_map(COIN_CLASS, blessed ? MAT_GOLD : 0) != 0;
    known = stale;
    bool found = false;
    for (monster *m = level.monster_list; m && !found; m = m->next) {
        if (!monster_alive(m)) {
            continue;
        }
        if (monster_gold_like(m)) {
            found = true;
        }
        for (object *o = m->inventory; o && !found; o = o->next) {
            found = gold_find(o, blessed) != nullptr;
        }
    }
    for (object *o = level.object_list; o && !found; o = o->next) {
        if (gold_find(o, blessed)) {
            // Gold under the hero makes the effect known but does not call for a map; only gold
            // elsewhere does.
            if (o->x != u.x || o->y != u.y) {
                found = true;
            } else {
                known = true;
            }
        }
    }
    if (found) {
        known = true;
    } else {
        if (known) {
            // Squares were forgotten without a detection map to follow, so the screen is redrawn
            // here.
            if (stale) {
                docrt();
            }
            You("%sの間に金貨が落ちていることに気がついた．", body_part(BODY_PART_FOOT));
            return 0;
        }
        // Tested in order: being a gold golem comes before owning gold, and only a hero with
        // neither gets the last text.
        const char *text = u.species_now == PM_GOLD_GOLEM ? "あなたは金持ちになったように感じた！"
                           : (hidden_gold() > 0 || hero_carries_gold())
                               ? "あなたは将来の経済状況が心配になった．"
                               : "あなたはひもじさを感じた．";
        strange_feeling(sobj, text);
        return 1;
    }
    cls();
    underwater_lift lift;
    // Uses the same test as the first pass, so the drawing shows just what was counted as a find.
    auto gold_of = [blessed](object *o) { return gold_find(o, blessed); };
    show_floor_finds(gold_of);
    for (monster *m = level.monster_list; m; m = m->next) {
        if (!monster_alive(m)) {
            continue;
        }
        if (monster_gold_like(m)) {
            // m->gold is a number without an object behind it, so a gold piece is made up for the
            // drawing. This goes before anything golden in the monster's pack.
            show_pseudo(GOLD_PIECE, NON_PM, m->x, m->y);
        } else {
            (void)show_carried_find(m, gold_of);
        }
    }
    close_display(lift, [] {
        You("どん欲になったような気がした，そして金の位置を感知した！");
        exercise(A_WIS, true);
    });
    return 0;
}

// Looks for food, or for potions when the hero is confused or the source is cursed. sobj may be
// null, in which case the messages speak of sensing instead of smelling. Returns 1 only when there
// was neither a find nor a forgotten glyph.
int food_detect(object *sobj) {
    const bool confused = hero_confused() || (sobj && sobj->cursed);
    const char oclass = confused ? POTION_CLASS : FOOD_CLASS;
    const char *what = confused ? "ハラヘリ" : "食べ物";
    const bool stale = clear_stale_map(oclass, 0) != 0;
    const char *nose = body_part(BODY_PART_NOSE);
    // ct counts finds away from the hero and ctu those underfoot. Only ct calls for a map.
    int ct = 0, ctu = 0;
    for (object *o = level.object_list; o; o = o->next) {
        if (o_in(o, oclass)) {
            if (o->x == u.x && o->y == u.y) {
                ctu++;
            } else {
                ct++;
            }
        }
    }
    // Skipped once the floor gave a find, and stopped at the first carrier: from here on only zero
    // or nonzero matters.
    for (monster *m = level.monster_list; m && !ct; m = m->next) {
        if (monster_alive(m) && carries_class(m, oclass)) {
            ct++;
        }
    }
    // Read before the bit is set below, so that the messages can tell a first time from a renewal.
    const bool sensing = (u.status_bits & hero_state::senses_unsafe_food) != 0;
    if (!ct && !ctu) {
        // Learning that remembered potions are gone does not make the effect known, as those were
        // sought only through confusion or a curse.
        known = stale && !confused;
        if (stale) {
            docrt();
            You("近くに%sがないことを感知した．", what);
            if (sobj && sobj->blessed) {
                if (!sensing) {
                    Your("%sがぴくっと動いた．", nose);
                }
                u.status_bits |= hero_state::senses_unsafe_food;
            }
        } else if (sobj) {
            char buf[256];
            const bool first = sobj->blessed && !sensing;
            std::snprintf(buf, sizeof buf, "あなたの%sがひくひくと動い%sた．", nose,
                          first ? "て，うずうずしだし" : "");
            if (sobj->blessed) {
                // flags.novice is off for this one call and then put back, so the novice setting
                // has no say in how this message is given.
                boolean savenovice = flags.novice;
                flags.novice = 0;
                strange_feeling(sobj, buf);
                flags.novice = savenovice;
                u.status_bits |= hero_state::senses_unsafe_food;
            } else {
                strange_feeling(sobj, buf);
            }
        }
        return stale ? 0 : 1;
    }
    // The only finds lie underfoot, so a message does and no map is drawn.
    if (!ct) {
        known = true;
        You("近くの%sを%s．", what, sobj ? "嗅ぎつけた" : "感知した");
        if (sobj && sobj->blessed) {
            if (!sensing) {
                pline("あなたの%sはうずうずしだした．", nose);
            }
            u.status_bits |= hero_state::senses_unsafe_food;
        }
        return 0;
    }
    known = true;
    cls();
    underwater_lift lift;
    auto of_class = [oclass](object *o) { return o_in(o, oclass); };
    show_floor_finds(of_class);
    for (monster *m = level.monster_list; m; m = m->next) {
        if (monster_alive(m)) {
            (void)show_carried_find(m, of_class);
        }
    }
    // Follows the order of close_display(), except that wisdom is exercised after the wait.
    newsym(u.x, u.y);
    if (sobj && sobj->blessed) {
        Your("%sはうずうずし%s，%sの匂いを嗅ぎとった．", nose, sensing ? "続け" : "始め", what);
        u.status_bits |= hero_state::senses_unsafe_food;
    } else if (sobj) {
        Your("%sはうずうずし，%sの匂いを嗅ぎとった．", nose, what);
    } else {
        You("%sを感知した．", what);
    }
    win_display_qzwindow(WIN_MAP, 1);
    exercise(A_WIS, true);
    docrt();
    lift.restore();
    after_display();
    return 0;
}

namespace {

// The class a mimic's disguise belongs to, or 0 for no object disguise.
int mimic_object_class(monster *m) {
    // The range is checked before objects[] is indexed. A result of 0 serves as false for the
    // callers.
    if (m->appearance_kind != APPEARANCE_OBJECT || m->appearance >= NUM_OBJECTS) {
        return 0;
    }
    return objects[m->appearance].class_code;
}

// An object find for object detection: of the class (or the boulder), or anything for class 0.
object *object_find(object *o, int oclass, int boulder) {
    // boulder is a class code, ROCK_CLASS or 0, not the symbol. The class asked for goes first, so
    // a rock is drawn only where the object holds nothing of that class.
    if (!oclass && !boulder) {
        return o;
    }
    if (oclass) {
        if (object *f = o_in(o, static_cast<char>(oclass))) {
            return f;
        }
    }
    return boulder ? o_in(o, static_cast<char>(boulder)) : nullptr;
}

} // namespace

// Counts the finds, compares the remembered map, then draws. detector may be null, as for the
// crystal ball; then there is neither curse nor blessing and no strange feeling. Class 0 means all
// objects. Returns 1 only when nothing was found or forgotten.
int object_detect(object *detector, int oclass, detector_use use) {
    const bool is_cursed = detector && detector->cursed;
    const bool do_dknown =
        detector && detector->blessed &&
        (detector->class_code == POTION_CLASS || detector->class_code == SPBOOK_CLASS);
    // oclass indexes def_oc_syms and oclass_names below, so a bad value has to be caught first. It
    // turns into a search for everything.
    if (oclass < 0 || oclass > VENOM_CLASS) {
        impossible("object_detect:  illegal class %d", oclass);
        oclass = 0;
    }
    int boulder = 0;
    // The player may have set the boulder symbol to the character of some class. A search for that
    // class then takes in boulders too, since the map shows both alike. The cast to uint8_t keeps
    // a symbol above 127 from comparing as negative.
    if (oclass && def_oc_syms[oclass] &&
        iflags.boulder == static_cast<uint8_t>(def_oc_syms[oclass])) {
        boulder = ROCK_CLASS;
    }
    char stuff[64];
    if (hero_hallucinating() || (hero_confused() && oclass == SCROLL_CLASS)) {
        std::snprintf(stuff, sizeof stuff, "%s", c_common_strings[CS_SOMETHING]);
    } else {
        std::snprintf(stuff, sizeof stuff, "%s", oclass ? oclass_names[oclass] : "物体");
    }
    if (boulder && oclass != ROCK_CLASS) {
        // The limit is the room left without the ending null: with 10 bytes in use it is 64 - 10 -
        // 1 = 53.
        std::strncat(stuff, "と巨岩", sizeof stuff - std::strlen(stuff) - 1);
    }
    if (do_dknown) {
        // The hero's own goods become known even if the detection then finds nothing.
        for (object *o = invent; o; o = o->next) {
            do_dknown_of(o);
        }
    }
    int ct = 0, ctu = 0;
    // a find under the hero counts apart: alone, it is sensed without a map
    auto count = [&](object *o, bool found) {
        if (found) {
            (o->x == u.x && o->y == u.y ? ctu : ct)++;
        }
        // Done for each object looked at, not just for those of the class sought.
        if (do_dknown) {
            do_dknown_of(o);
        }
    };
    for (object *o = level.object_list; o; o = o->next) {
        count(o, object_find(o, oclass, oclass ? boulder : 0) != nullptr);
    }
    for (object *o = level.buried_object_list; o; o = o->next) {
        count(o, !oclass || o_in(o, static_cast<char>(oclass)));
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        if (!monster_alive(m)) {
            continue;
        }
        for (object *o = m->inventory; o; o = o->next) {
            if (!oclass || o_in(o, static_cast<char>(oclass))) {
                ct++;
            }
            if (do_dknown) {
                do_dknown_of(o);
            }
        }
    }
    // One hit is enough, since ct is only tested against zero from here on. With a cursed detector
    // a mimic's disguise passes for a real object of its class.
    for (monster *m = level.monster_list; m; m = m->next) {
        if (!monster_alive(m)) {
            continue;
        }
        int mc = mimic_object_class(m);
        if (is_cursed && mc && (!oclass || oclass == mc)) {
            ct++;
            break;
        }
        if (m->gold > 0 && (!oclass || oclass == COIN_CLASS)) {
            ct++;
            break;
        }
    }
    // The map comparison stands first so that it runs whatever ct is. If a glyph was forgotten,
    // the map is drawn even with ct at 0, and the closing message then says that there is nothing.
    if (!clear_stale_map(oclass ? static_cast<char>(oclass) : ANY_CLASS_CODE, 0) && !ct) {
        if (ctu) {
            You("近くの%sを感知した．", stuff);
            return 0;
        }
        if (detector) {
            // When the caller keeps the detector, strange_feeling() is given no object and so
            // cannot use it up.
            strange_feeling(use == DETECTOR_KEPT ? nullptr : detector,
                            "あなたは何かが欠乏しているような気がした．");
        }
        return 1;
    }
    cls();
    underwater_lift lift;
    // Buried objects are drawn first, so that a floor object or a monster's goods on the same
    // square cover them.
    for (object *o = level.buried_object_list; o; o = o->next) {
        int x = o->x, y = o->y;
        if (!oclass) {
            show_find(o, x, y);
        } else if (object *f = o_in(o, static_cast<char>(oclass))) {
            show_find(f, x, y);
        }
    }
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            object *top = level.object_grid[x][y];
            if (!top) {
                continue;
            }
            if (!oclass && !boulder) {
                // With no class asked for, the top of the pile is what is shown.
                show_find(top, x, y);
                continue;
            }
            for (object *o = top; o; o = o->link.next_here) {
                if (object *f = object_find(o, oclass, boulder)) {
                    show_find(f, x, y);
                    // Only the topmost match of a pile is drawn; going on would cover it with one
                    // from further down.
                    break;
                }
            }
        }
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        if (!monster_alive(m)) {
            continue;
        }
        (void)show_carried_find(
            m, [oclass](object *o) { return oclass ? o_in(o, static_cast<char>(oclass)) : o; });
        // Drawn after the carried goods, so a disguise or money takes their place on the monster's
        // square.
        int mc = mimic_object_class(m);
        if (is_cursed && mc && (!oclass || oclass == mc)) {
            int kind = static_cast<int>(m->appearance);
            // A corpse is drawn by species, so a disguise as a corpse has to be given one.
            show_pseudo(kind, kind == CORPSE ? PM_TENGU : NON_PM, m->x, m->y);
        } else if (m->gold > 0 && (!oclass || oclass == COIN_CLASS)) {
            show_pseudo(GOLD_PIECE, NON_PM, m->x, m->y);
        }
    }
    close_display(lift,
                  [&] { You("%s%s．", stuff, ct ? "を発見した" : "は何もないことがわかった"); });
    return 0;
}

// mclass 0 stands for all monsters. Returns 1 only when no living monster is on the level. The
// first pass does not look at the class, so a search for a class nobody belongs to still clears
// the map and returns 0.
int monster_detect(object *otmp, int mclass) {
    bool any = false;
    for (monster *m = level.monster_list; m; m = m->next) {
        if (monster_alive(m)) {
            any = true;
            break;
        }
    }
    if (!any) {
        if (otmp) {
            strange_feeling(otmp, hero_hallucinating() ? "あなたは金鳥の夏でキンチョーした．"
                                                       : "あなたは脅迫されているような気がした．");
        }
        return 1;
    }
    bool woken = false;
    cls();
    for (monster *m = level.monster_list; m; m = m->next) {
        if (!monster_alive(m)) {
            continue;
        }
        // Worm tails are not monsters of their own, so asking for them matches the long worms.
        bool matches = !mclass || mclass == m->form->mlet ||
                       (mclass == S_WORM_TAIL && m->species_number == PM_LONG_WORM);
        // Map columns start at 1, so a monster at x 0 has no square to be drawn on.
        if (matches && m->x > 0) {
            int species = hero_hallucinating() ? rn2(NUM_SPECIES) : m->species_number;
            // A class whose symbol is a blank could not be made out on the cleared map, so its
            // monsters get the detected form of the glyph. This applies only when a class was
            // asked for.
            int glyph = (mclass && def_monsyms[mclass] == ' ') ? detected_monnum_to_glyph(species)
                                                               : monnum_to_glyph(species);
            show_glyph(m->x, m->y, glyph);
            // The head is drawn above; the segments have to be added on their own.
            if (m->species_number == PM_LONG_WORM) {
                detect_wsegs(m, false);
            }
        }
        // Stands outside the class test: a cursed source wakes each living sleeper or frozen
        // monster, shown or not. The timer is cleared together with can_move, so no rest of the
        // freeze is left running.
        if (otmp && otmp->cursed && (m->asleep || !m->can_move)) {
            m->asleep = 0;
            m->frozen_timer = 0;
            m->can_move = 1;
            woken = true;
        }
    }
    show_hero_glyph();
    You("怪物の存在を嗅ぎつけた．");
    if (woken) {
        pline("怪物はあなたの存在を嗅ぎつけた．");
    }
    win_display_qzwindow(WIN_MAP, 1);
    docrt();
    after_display();
    return 0;
}

// Draws one find of trap_detect(). With t given, its own position is used and x and y are ignored.
// With t null, x and y name a trapped box or door.
void sense_trap(trap *t, int x, int y, int src_cursed) {
    if (!hero_hallucinating() && !src_cursed) {
        if (t) {
            map_trap(t, 1);
            t->seen = 1;
        } else {
            // A box or door has no trap record, so a temporary bear trap is drawn for it. It is
            // not linked into ftrap, and the box or door itself is not marked.
            trap temp{};
            temp.tx = static_cast<int8_t>(x);
            temp.ty = static_cast<int8_t>(y);
            temp.kind = BEAR_TRAP;
            map_trap(&temp, 1);
        }
        return;
    }
    // On this path t->seen stays unset, so the trap is still unknown once the map is redrawn. The
    // curse goes before hallucination: gold pieces are drawn, otherwise a random kind from 1 to
    // NUM_OBJECTS - 1.
    int tx = t ? t->tx : x, ty = t ? t->ty : y;
    show_pseudo(src_cursed ? GOLD_PIECE : 1 + rn2(NUM_OBJECTS - 1), rn2(NUM_SPECIES), tx, ty);
}

namespace {

bool trapped_box(const object *o) {
    return (o->kind == LARGE_BOX || o->kind == CHEST) && o->trapped;
}

} // namespace

int trap_detect(object *sobj) {
    // away decides whether a map is drawn. here alone gives only the itching toes, with a result
    // of 0.
    bool away = false, here = false;
    for (trap *t = ftrap; t; t = t->next) {
        (t->tx == u.x && t->ty == u.y ? here : away) = true;
    }
    for (object *o = level.object_list; o; o = o->next) {
        if (trapped_box(o)) {
            (o->x == u.x && o->y == u.y ? here : away) = true;
        }
    }
    for (int i = 0; i < doorindex; i++) {
        int x = doors[i].x, y = doors[i].y;
        if (isok(x, y) && (level.cells[x][y].info & D_TRAPPED)) {
            (x == u.x && y == u.y ? here : away) = true;
        }
    }
    const char *toes = makeplural(body_part(BODY_PART_TOE));
    if (!away) {
        if (here) {
            Your("%sはむずむずした．", toes);
            return 0;
        }
        if (sobj) { // a crystal ball's looking has no feeling to tell
            char buf[256];
            std::snprintf(buf, sizeof buf, "あなたの%sのむずむずはおさまった．", toes);
            strange_feeling(sobj, buf);
        }
        return 1;
    }
    const int cursed_src = sobj && sobj->cursed;
    cls();
    underwater_lift lift;
    // Goes through the same three sources as the first pass: traps, trapped boxes, trapped doors.
    // The 0, 0 is unused, as each trap brings its own position.
    for (trap *t = ftrap; t; t = t->next) {
        sense_trap(t, 0, 0, cursed_src);
    }
    for (object *o = level.object_list; o; o = o->next) {
        if (trapped_box(o)) {
            sense_trap(nullptr, o->x, o->y, cursed_src);
        }
    }
    for (int i = 0; i < doorindex; i++) {
        int x = doors[i].x, y = doors[i].y;
        if (isok(x, y) && (level.cells[x][y].info & D_TRAPPED)) {
            sense_trap(nullptr, x, y, cursed_src);
        }
    }
    close_display(lift, [&] {
        You("%s気持になった．", cursed_src ? "とてもどん欲な" : "だまされているような");
    });
    return 0;
}

// ---- mapping and the crystal ball ----------------------------------------------------------

void show_map_spot(int x, int y) {
    // rn2(7) is 0 once in seven, so a confused hero maps about one square in seven.
    if (hero_confused() && rn2(7)) {
        return;
    }
    map_cell &c = level.cells[x][y];
    // All eight bits set: the square counts as seen from every side.
    c.seen_from = 0xFF;
    // Comes before the memory test below, so a secret corridor is opened even under a remembered
    // object or trap. Secret doors keep their terrain.
    if (c.terrain == TER_SECRET_CORRIDOR) {
        c.terrain = TER_CORRIDOR;
        unblock_point(x, y);
    }
    // A remembered trap or object tells more than the bare floor, so the background must not
    // overwrite it.
    if (c.memory & (MEM_TRAP_MASK | MEM_OBJECT_MASK)) {
        return;
    }
    if (level.flags.hero_memory) {
        magic_map_background(x, y, 0);
        newsym(x, y);
    } else {
        // Without hero memory there is nothing to record, so the background goes straight to the
        // screen; close_mapping() then waits before it is lost.
        magic_map_background(x, y, 1);
    }
}

namespace {

// Needed where the redraw would lose the mapped squares, on a level without memory or for a hero
// under water: the player gets to look first, then the usual view returns.
void close_mapping() {
    if (!level.flags.hero_memory || u_underwater()) {
        flush_screen(1);
        win_display_qzwindow(WIN_MAP, 1);
        docrt();
    }
}

} // namespace

void do_mapping() {
    uint32_t saved = u.status_bits & hero_state::underwater;
    u.status_bits &= ~hero_state::underwater;
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            show_map_spot(x, y);
        }
    }
    exercise(A_WIS, true);
    // Must come before close_mapping(), which tests for the hero being under water.
    u.status_bits |= saved;
    close_mapping();
}

// Maps a box of up to 19 by 11 squares around the hero, cut off at the edges of the map. At u.x =
// 5 the columns run from 1, not -4, to 14.
void do_vicinity_map() {
    int lo_y = u.y - 5 < 0 ? 0 : u.y - 5, hi_y = u.y + 5 > ROWNO - 1 ? ROWNO - 1 : u.y + 5;
    int lo_x = u.x - 9 < 1 ? 1 : u.x - 9, hi_x = u.x + 9 > COLNO - 1 ? COLNO - 1 : u.x + 9;
    for (int x = lo_x; x <= hi_x; x++) {
        for (int y = lo_y; y <= hi_y; y++) {
            show_map_spot(x, y);
        }
    }
    close_mapping();
}

void sokoban_detect() {
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            level.cells[x][y].seen_from = 0xFF;
            level.cells[x][y].was_lit = 1;
            map_background(x, y, 1);
            for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
                if (o->kind == BOULDER) {
                    map_object(o, 1);
                }
            }
        }
    }
    // Traps are drawn after the boulders, so a trap with a boulder on it shows as the trap.
    for (trap *t = ftrap; t; t = t->next) {
        t->seen = 1;
        map_trap(t, 1);
    }
}

const char *level_distance(level_id *where) {
    // Negative when the target lies deeper: from depth 5 to depth 20 it is -15, which gives the
    // farthest of the words for below.
    int ll = depth(&u.level_now) - depth(where);
    bool same = u.level_now.dnum == where->dnum;
    // The limit wavers between -8 and -10. At ll = -9 the level counts as far only when rn2(3)
    // gives 0, so the same distance can be worded differently from one call to the next.
    if (ll < -8 - rn2(3)) {
        return same ? "はるか下方に" : "はるか彼方に";
    }
    if (ll < -1) {
        return same ? "下方に" : "ずっと下方に";
    }
    if (ll == -1) {
        return same ? "真下に" : "遠くに";
    }
    if (ll == 0) {
        return same ? "近くに" : "遠くに";
    }
    if (ll == 1) {
        return same ? "真上に" : "遠くに";
    }
    if (ll > 8 + rn2(3)) {
        return same ? "はるか上方に" : "はるか彼方に";
    }
    return same ? "上方に" : "ずっと上方に";
}

// Goes through blindness, mishaps and hallucination before it asks the player for a symbol, which
// then picks one of the detections. The detections get a null detector.
void use_crystal_ball(object *obj) {
    if (hero_blind()) {
        pline("なんてことだ．%sを見ることができない．", the(xname(obj)));
        return;
    }
    // Intelligence 12 fails on 13 to 20, 8 times in 20; a cursed ball fails each time. A ball
    // without charges has no mishaps and goes on to the tests below.
    if ((rnd(20) > acurr(A_INT) || obj->cursed) && obj->enchantment > 0) {
        char name[256];
        std::snprintf(name, sizeof name, "%s", xname(obj));
        // An artifact rolls only 1 to 4 and so never reaches the default case, the explosion.
        switch (rnd(obj->artifact ? 4 : 5)) {
        case 1:
            pline("%sを覗いたが何のことだかさっぱりわからなかった！", name);
            break;
        case 2:
            pline("覗いていた%sに混乱させられた！", name);
            make_confused(itimeout_incr(u.props[prop::confusion].intrinsic, rnd(100)), false);
            break;
        case 3:
            if (!resists_blnd(&youmonst)) {
                pline("覗いていた%sに視力を奪われた！", name);
                make_blinded(itimeout_incr(u.props[prop::blinded].intrinsic, rnd(100)), false);
                // The hero may see in spite of the timer just set, and is then told so.
                if (!hero_blind()) {
                    Your("視界がはっきりした．");
                }
            } else {
                pline("覗いていた%sに視界を狙われた．", name);
                pline("しかし，あなたは影響を受けなかった！");
            }
            break;
        case 4:
            pline("覗いていた%sに精神を攻撃された！", name);
            (void)make_hallucinated(itimeout_incr(u.props[prop::hallucination].intrinsic, rnd(100)),
                                    false, 0);
            break;
        default:
            pline("%sは爆発した！", name);
            useup(obj);
            losehp(rnd(30), "水晶玉の爆発で", 0);
            // obj is gone after useup(), so this case must leave before the charge is taken below.
            return;
        }
        consume_obj_charge(obj, true);
        return;
    }
    if (hero_hallucinating()) {
        if (!obj->enchantment) {
            pline("おお！ファンキーモンキーな%sもやが見える．", hcolor(nullptr));
            return;
        }
        switch (rnd(6)) {
        case 1:
            You("水門の鍵をもったガルデン公が壁の影に隠れているのを見た．");
            break;
        case 2:
            pline("ワーオ！ラリってるかい？%s！", poly_gender() == 1 ? "ベイビー" : "ダディー");
            break;
        case 3:
            pline("水晶は不吉な%sパルスを発した！", hcolor(nullptr));
            break;
        case 4:
            You("蛍光岩の上を金魚が泳いでいるのを見た．");
            break;
        case 5:
            You("小さい雪片がミニチュアの農家のまわりを舞っているのを見た．");
            break;
        default:
            pline("ワーオ．万華鏡のようだ！");
            break;
        }
        consume_obj_charge(obj, true);
        return;
    }
    if (flags.verbose) {
        You("物体や怪物の記号を探せる．");
    }
    char ch = yn_function("何を探しますか？", nullptr, '\0');
    // A space is let through as a symbol to look for. strchr() also matches the ending null, so an
    // answer of '\0' quits like the characters in quitchars.
    if (ch != ' ' && std::strchr(quitchars, ch)) {
        if (flags.verbose) {
            pline("%s", c_common_strings[CS_NEVER_MIND]);
        }
        return;
    }
    You("%sを覗きこんだ．．．", the(xname(obj)));
    // Gazing costs 1 to 10 turns even with an empty ball, as the charge is tested only afterwards.
    nomul(-rnd(10));
    nomovemsg = "";
    if (obj->enchantment <= 0) {
        pline("映像は不鮮明だった．");
        return;
    }
    discover_object(CRYSTAL_BALL, true, true);
    consume_obj_charge(obj, true);
    // Changed before both lookups, so ']' starts the same search as 'm'.
    if (ch == ']') {
        ch = 'm';
    }
    int ret = 0;
    int oclass = def_char_to_objclass(ch);
    int mclass = oclass < MAXOCLASSES ? 0 : def_char_to_monclass(ch);
    // The order settles what a symbol with several meanings finds: object class, then monster
    // class, then the boulder symbol, then traps. Anything else gives a vision of a random level.
    if (oclass < MAXOCLASSES) {
        ret = object_detect(nullptr, oclass);
    } else if (mclass < MAXMCLASSES) {
        ret = monster_detect(nullptr, mclass);
    } else if (iflags.boulder && static_cast<uint8_t>(ch) == iflags.boulder) {
        ret = object_detect(nullptr, ROCK_CLASS);
    } else if (ch == '^') {
        ret = trap_detect(nullptr);
    } else {
        static const char *const names[4] = {"デルファイ", "メデューサの住みか", "城",
                                             "イェンダーの魔法使いの塔"};
        level_id *levels[4] = {&dungeon_topology.oracle_level, &dungeon_topology.medusa_level,
                               &dungeon_topology.castle_level, &dungeon_topology.wiz1_level};
        int i = rn2(4);
        // names and levels are paired by index, so their order must stay the same. This path
        // leaves before the closing message, with the charge already spent.
        You("%sを%s見た．", names[i], level_distance(levels[i]));
        return;
    }
    // A nonzero result means that the detection showed nothing. One time in a hundred a vision
    // takes the place of the plain message.
    if (ret) {
        if (rn2(100)) {
            pline("映像は不鮮明になった．");
        } else {
            You("イェンダーの魔法使いがあなたをにらんでいるのを見た．");
        }
    }
}
