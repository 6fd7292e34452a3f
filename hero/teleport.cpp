// Fit squares for creatures and objects, and moving monsters and objects about the level.
#include "hero/teleport.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/track.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/spell.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/wizard.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "society/sounds.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Whether the creature may stand in water: for the hero his own means, for a monster its body.
// Levitation counts only when it is the hero's own: an item's alone does not set him there.
bool crosses_water(monster *mon) {
    // The hero is judged by his properties, and on the water level water walking does not count as
    // a means.
    if (mon == &youmonst) {
        return u.props[prop::levitation].intrinsic || hero_flying() ||
               (hero_water_walking() && !Is_waterlevel(&u.level_now)) || hero_swimming() ||
               hero_amphibious();
    }
    // Apart from its address, just the monster's form is read, so a scratch monster with nothing
    // but a form set, as enexto_core and epathto build, gets a proper answer.
    const species *p = mon->form;
    return is_flyer(p) || is_swimmer(p) || is_clinger(p);
}

// Stricter than crosses_water: swimmers and clingers are refused, and of the species that cannot
// fly two are let through by name. For the hero, flying does not count here.
bool crosses_lava(monster *mon) {
    if (mon == &youmonst) {
        // as over water, only his own levitation, not an item's
        return u.props[prop::levitation].intrinsic != 0;
    }
    const species *p = mon->form;
    return is_flyer(p) || p == &mons[PM_FIRE_ELEMENTAL] || p == &mons[PM_SALAMANDER];
}

bool hero_in_room(char roomno) {
    // u.rooms ends at the first zero byte or, when full, at the end of the array, so both limits
    // are needed.
    for (int i = 0; i < static_cast<int>(sizeof u.rooms) && u.rooms[i]; i++) {
        if (u.rooms[i] == roomno) {
            return true;
        }
    }
    return false;
}

// All four edges belong to the box, and a box whose low bound exceeds its high bound holds
// nothing.
bool in_box(int x, int y, int lx, int ly, int hx, int hy) {
    return x >= lx && x <= hx && y >= ly && y <= hy;
}

// A jump that crosses into or out of a level's excluded inner box is refused (the Wizard's
// Tower and the like), unless in debug mode.
bool tele_jump_ok(int x1, int y1, int x2, int y2) {
    if (flags.debug_mode) {
        return true;
    }
    for (const arrival_area *a : {&dndest, &updest}) {
        // A zero inner_low_x means that this area has no inner box, so it sets no limit on the
        // jump.
        if (a->inner_low_x > 0) {
            bool in1 =
                in_box(x1, y1, a->inner_low_x, a->inner_low_y, a->inner_high_x, a->inner_high_y);
            bool in2 =
                in_box(x2, y2, a->inner_low_x, a->inner_low_y, a->inner_high_x, a->inner_high_y);
            // The ends of the jump are compared, not the squares between. With an inner box over
            // columns 30 to 40, a jump along one of its rows from 35 to 50 is refused, while 35 to
            // 38 and 10 to 60 both pass.
            if (in1 != in2) {
                return false;
            }
        }
    }
    return true;
}

// The arrival area is the outer box less the inner one; a zero inner_low_x leaves the outer box
// whole.
bool in_arrival_box(int x, int y, const arrival_area &a) {
    if (!in_box(x, y, a.low_x, a.low_y, a.high_x, a.high_y)) {
        return false;
    }
    return !(a.inner_low_x &&
             in_box(x, y, a.inner_low_x, a.inner_low_y, a.inner_high_x, a.inner_high_y));
}

// ---- the flood-fill grid of epathto and xpathto ----------------------------------------------

constexpr int GRID_ROWS = ROWNO + 2;
// The grid has one spare row above the map and one below it. Column 0 holds no map square and
// serves as the border at both sides: a step east from the last column lands in column 0 of the
// next row, which stays blocked.
constexpr int GRID_BYTES = COLNO * GRID_ROWS; // 1,840
// north, south, east, west, then the diagonals
constexpr int FILL_DIRS[8] = {-COLNO, COLNO, 1, -1, -COLNO - 1, -COLNO + 1, COLNO + 1, COLNO - 1};

// The row is shifted by one for the spare row at the top, so (5, 0) is cell COLNO + 5. spread_ring
// undoes this with to % COLNO and to / COLNO - 1, and the two must change together.
inline int cell_index(int x, int y) {
    return x + COLNO * (y + 1);
}

// The grid with its border marked blocked and every square of the map unreached.
uint8_t *new_fill_grid() {
    // The caller owns the grid and frees it. A cell is 0 while unreached, 1 when blocked, 2 once
    // spread from, and 3 or 4 while it waits to be spread from.
    uint8_t *grid = static_cast<uint8_t *>(alloc(GRID_BYTES));
    std::memset(grid, 1, GRID_BYTES);
    for (int y = 0; y < ROWNO; y++) {
        // Starting at x = 1 leaves column 0 at the blocked value written by memset.
        for (int x = 1; x < COLNO; x++) {
            grid[cell_index(x, y)] = 0;
        }
    }
    return grid;
}

} // namespace

// ---- fit squares ------------------------------------------------------------------------------

int badpos(int x, int y, monster *mon, unsigned gpflags) {
    // There are three answers: 0 for a fit square, 1 for one that cannot be stood on now but does
    // not bar the way, and -1 for one that bars it. goodpos accepts 0 alone, while the fill of
    // epathto also passes through squares that answer 1.
    int result = 0;
    bool ignore_water = (gpflags & creation_flag::ignore_water) != 0;
    // The hero's own square is taken for everyone but himself and his steed. The test that mon is
    // not null matters for objects: without it, a null mon would equal a null u.steed, and an
    // object could be given the square of a hero on foot.
    if (mon != &youmonst && x == u.x && y == u.y && !(mon && mon == u.steed)) {
        result = 1;
    }
    if (mon) {
        monster *there = level.monster_grid[x][y];
        // A buried monster does not hold its square. A monster may stay where it is, but a long
        // worm is refused even squares that its own body holds.
        if (there && !there->buried && (there != mon || mon->worm_number)) {
            result = 1;
        }
        const species *p = form_of(mon);
        // An eel refuses a dry square 12 times in 13. The draw is made anew at each call, so two
        // calls for the same square can differ.
        if (p->mlet == S_EEL && !is_pool(x, y) && !ignore_water && rn2(13)) {
            result = 1;
        }
        // Water settles the matter at once, so the door and boulder tests below are not reached. A
        // creature that cannot cross gets -1 even if the square is also occupied.
        if (is_pool(x, y) && !ignore_water) {
            return crosses_water(mon) ? result : -1;
        }
        if (is_lava(x, y)) {
            return crosses_lava(mon) ? result : -1;
        }
        // This comes before the terrain test, which would refuse solid rock. An occupied square
        // still answers 1, as result is passed on.
        if (passes_walls(p) && may_passwall(x, y)) {
            return result;
        }
    }
    int t = level.cells[x][y].terrain;
    // The terrain codes are ordered, and whatever lies below TER_DOOR is refused. The second half
    // lets a pool through when the caller asked for water to be ignored.
    if (t < TER_DOOR && !(ignore_water && is_pool(x, y))) {
        return -1;
    }
    if (closed_door(x, y)) {
        if (!mon) {
            return 1;
        }
        // Nobody is placed in a closed door except an amorphous creature, which goes on to the
        // boulder test. One without hands, or very small, cannot open the door and is barred (-1);
        // others could open it and go on (1).
        const species *p = form_of(mon);
        if (!amorphous(p)) {
            if (nohands(p) || verysmall(p)) {
                return -1;
            }
            return 1;
        }
    }
    if (sobj_at(BOULDER, x, y)) {
        if (!mon) {
            return 1;
        }
        // A creature that throws rocks may share the square with the boulder; for the rest it bars
        // the way. An object merely finds the square unfit.
        return throws_rocks(form_of(mon)) ? result : -1;
    }
    return result;
}

bool goodpos(int x, int y, monster *mon, unsigned gpflags) {
    // isok has to come first, because badpos uses x and y as array indices without checking them.
    return isok(x, y) && badpos(x, y, mon, gpflags) == 0;
}

bool enexto_core(map_pos *out, int x, int y, const species *ptr, unsigned gpflags) {
    // The search looks at square rings of growing radius and draws at random among the fit squares
    // of the first ring that has some. Walls between are ignored, so the result may not be
    // reachable on foot; epathto is the search that follows a path.
    constexpr int MAX_CANDIDATES = 15;
    map_pos found[MAX_CANDIDATES];
    int count = 0;
    // The scratch monster is zeroed and stands nowhere in the monster grid, so every unburied
    // monster counts as another occupant.
    monster scratch{};
    // A null species stands for the hero's natural one. The cast is there because the field is not
    // const; the species is not written to here.
    scratch.form = const_cast<species *>(ptr ? ptr : &mons[u.species_natural]);
    // Adds the square if it is fit and answers true once the list is full, which ends the four
    // scans of the ring. Ring 1 has at most 8 squares, so the limit of 15 can first cut a ring
    // short at radius 2, which has up to 16.
    auto consider = [&](int cx, int cy) {
        if (count < MAX_CANDIDATES && goodpos(cx, cy, &scratch, gpflags)) {
            found[count++] = {static_cast<int8_t>(cx), static_cast<int8_t>(cy)};
        }
        return count == MAX_CANDIDATES;
    };
    // A radius of COLNO covers the whole map from any starting square, so running out of rings
    // means that no fit square was found.
    for (int r = 1; r <= COLNO && count < MAX_CANDIDATES; r++) {
        int lx = std::max(1, x - r), hx = std::min(COLNO - 1, x + r);
        int ly = std::max(0, y - r), hy = std::min(ROWNO - 1, y + r);
        bool full = false;
        for (int cx = lx; cx <= hx && !full; cx++) {
            full = consider(cx, ly);
        }
        for (int cx = lx; cx <= hx && !full; cx++) {
            full = consider(cx, hy);
        }
        // The columns start and end one square inside the rows, which have already covered the
        // corners.
        for (int cy = ly + 1; cy < hy && !full; cy++) {
            full = consider(lx, cy);
        }
        for (int cy = ly + 1; cy < hy && !full; cy++) {
            full = consider(hx, cy);
        }
        if (count) {
            break;
        }
    }
    // On failure *out is left untouched, so the caller must look at the answer before using it.
    if (!count) {
        return false;
    }
    *out = found[count > 1 ? rn2(count) : 0];
    return true;
}

bool enexto(map_pos *out, int x, int y, const species *ptr) {
    return enexto_core(out, x, y, ptr, 0);
}

namespace {

// Spreads ring d of a fill around (x, y): every square marked for the ring is marked spread,
// and every unreached neighbour along the first `dirs` steps is reached; `reach` says whether
// it is open (spread from in the next ring) or blocked.
template <class Reach> void spread_ring(uint8_t *grid, int x, int y, int d, int dirs, Reach reach) {
    // Rings alternate between the marks 3 and 4: ring 0 spreads from 3 and marks 4, ring 1 spreads
    // from 4 and marks 3. With a single mark, a square reached to the south or east would be
    // spread from again in the same pass, and distances would be lost. The caller marks the start
    // 3 and raises d by one each time.
    uint8_t mark = static_cast<uint8_t>(3 + d % 2);
    uint8_t next_mark = static_cast<uint8_t>(3 + (d + 1) % 2);
    // After d steps no square waiting to be spread from can lie more than d away in either
    // direction, so this box is enough.
    int lx = std::max(1, x - d), hx = std::min(COLNO - 1, x + d);
    int ly = std::max(0, y - d), hy = std::min(ROWNO - 1, y + d);
    for (int cy = ly; cy <= hy; cy++) {
        for (int cx = lx; cx <= hx; cx++) {
            int at = cell_index(cx, cy);
            if (grid[at] != mark) {
                continue;
            }
            grid[at] = 2;
            for (int k = 0; k < dirs; k++) {
                int to = at + FILL_DIRS[k];
                // Just the unreached cells are asked about, and the answer is stored at once, so
                // reach runs at most once for each square in a fill.
                if (!grid[to]) {
                    grid[to] = reach(to % COLNO, to / COLNO - 1) ? next_mark : 1;
                }
            }
        }
    }
}

} // namespace

// Lists fit squares in order of walking distance from (x, y), the start included if it is fit, and
// returns how many were stored, at most n.
int epathto(map_pos *positions, int n, int x, int y, const species *ptr) {
    uint8_t *grid = new_fill_grid();
    monster scratch{};
    // Unlike in enexto_core, a null species is not replaced by the hero's.
    scratch.form = const_cast<species *>(ptr);
    // A grid bug does not move diagonally. The limit of 4 works because FILL_DIRS lists the
    // straight steps first.
    int dirs = ptr == &mons[PM_GRID_BUG] ? 4 : 8;
    int count = 0;
    grid[cell_index(x, y)] = 3;
    // The start is stored before n is looked at, so the array needs room for at least one entry.
    if (badpos(x, y, &scratch, 0) == 0) {
        positions[count++] = {static_cast<int8_t>(x), static_cast<int8_t>(y)};
    }
    for (int d = 0;; d++) {
        // Entries below base come from nearer rings and are final; just those from base on can be
        // replaced by later finds of this ring.
        int base = count;
        int found_in_ring = 0;
        spread_ring(grid, x, y, d, dirs, [&](int nx, int ny) {
            int bad = badpos(nx, ny, &scratch, 0);
            if (bad == 0) {
                // once the list is full a later find replaces one of this ring's at random
                found_in_ring++;
                map_pos here = {static_cast<int8_t>(nx), static_cast<int8_t>(ny)};
                // Each fit square of the last ring gets an equal chance. With n = 5 and base = 3,
                // two slots are left: the third find gets in when rn2(3) is below 2, two times in
                // three, and replaces slot 3 or 4. If base already equals n, the test is against 0
                // and fails, so rn2(0) is not called.
                if (count < n) {
                    positions[count] = here;
                } else if (rn2(found_in_ring) < n - base) {
                    positions[base + rn2(n - base)] = here;
                }
                // count goes on past n, so that the whole ring is drawn from before the loop ends;
                // the return value is cut back to n.
                count++;
            }
            // A square that is merely occupied is not listed but is still walked through; -1
            // closes it.
            return bad >= 0;
        });
        // The search ends when the list is full or when a ring yields no fit square, even if that
        // ring had occupied squares to walk through.
        if (!found_in_ring || count >= n) {
            break;
        }
    }
    free(grid);
    return std::min(count, n);
}

// Calls visit for the start and then at most once for each square reached within radius steps. An
// answer of true closes the square to the fill, and false lets the fill go on from it.
void xpathto(int radius, int x, int y, bool (*visit)(void *, int, int), void *data) {
    uint8_t *grid = new_fill_grid();
    grid[cell_index(x, y)] = 3;
    // The fill spreads from the start whatever visit answers for it. For later squares the answer
    // decides.
    int open = visit(data, x, y) ? 0 : 1;
    // Pass d reaches squares d + 1 steps away: radius 0 visits the start alone, and radius 1 adds
    // its neighbours.
    for (int d = 0; d < radius; d++) {
        int before = open;
        spread_ring(grid, x, y, d, 8, [&](int nx, int ny) {
            if (visit(data, nx, ny)) {
                return false;
            }
            open++;
            return true;
        });
        // If no square was opened in this ring, nothing is left to spread from.
        if (open == before) {
            break;
        }
    }
    free(grid);
}

// ---- moving monsters --------------------------------------------------------------------------

namespace {

bool rloc_pos_ok(int x, int y, monster *mon) {
    if (!goodpos(x, y, mon, 0)) {
        return false;
    }
    // A monster already on the map has a non-zero x, and its jump is judged from where it stands.
    if (mon->x) {
        return tele_jump_ok(mon->x, mon->y, x, y);
    }
    // With x at 0 the monster is still arriving, and its y carries flags instead of a row. Here
    // bit 2 says whether it belongs inside the inner box. With y = 3 it must land inside, and bit
    // 1 is not consulted.
    if (On_W_tower_level(&u.level_now) && dndest.inner_low_x) {
        bool inside = in_box(x, y, dndest.inner_low_x, dndest.inner_low_y, dndest.inner_high_x,
                             dndest.inner_high_y);
        return inside == ((mon->y & 2) != 0);
    }
    // Elsewhere bit 1 chooses the area: set for updest, clear for dndest. If the chosen area has a
    // zero low_x, every good square will do.
    if (updest.low_x && (mon->y & 1)) {
        return in_arrival_box(x, y, updest);
    }
    if (dndest.low_x && !(mon->y & 1)) {
        return in_arrival_box(x, y, dndest);
    }
    return true;
}

} // namespace

void rloc_to(monster *mon, int x, int y) {
    int oldx = mon->x, oldy = mon->y;
    // Read before the move, to be compared with the answer afterwards.
    bool was_in_shop = mon->is_shopkeeper && inhishop(mon);
    if (x == oldx && y == oldy) {
        return;
    }
    // An oldx of 0 means the monster was not on the map, so there is nothing to take off it.
    if (oldx) {
        if (mon->worm_number) {
            remove_worm(mon);
        } else {
            // The cell is cleared just when it holds this monster, so that another occupant is not
            // wiped out. The redraw follows, so the old square is shown without it.
            if (level.monster_grid[oldx][oldy] == mon) {
                level.monster_grid[oldx][oldy] = nullptr;
            }
            newsym(oldx, oldy);
        }
    }
    place_monster(mon, x, y);
    update_monster_region(mon);
    // The tail is laid out from the head's new square, so the head has to be placed first.
    if (mon->worm_number) {
        place_worm_tail_randomly(mon, x, y);
    }
    // A hero inside the monster travels with it, and the screen is redrawn for the new place. One
    // who was merely held is let go.
    if (u.holder == mon) {
        if (u_swallowed()) {
            u.x = static_cast<int8_t>(x);
            u.y = static_cast<int8_t>(y);
            docrt();
        } else {
            u.holder = nullptr;
        }
        flags.status_dirty = 1;
    }
    newsym(x, y);
    set_apparxy(mon);
    // A shopkeeper moved out of its shop becomes angry; one moved within it does not.
    if (was_in_shop && !inhishop(mon)) {
        make_angry_shk(mon, oldx, oldy);
    }
}

bool rloc(monster *mon, bool quiet) {
    // The steed cannot go without its rider, so the hero teleports instead. The answer is true
    // whether or not tele() moved them.
    if (mon == u.steed) {
        tele();
        return true;
    }
    int x = 0, y = 0;
    bool found = false;
    // An arch enemy already on the map makes for the up stairs or, if the hero is in the Wizard's
    // Tower, for a ladder there. If that is missing or its square is unfit, the random draw
    // follows.
    if (mon->is_arch_enemy && mon->x) {
        const stairway *st = nullptr;
        if (!In_W_tower(u.x, u.y, &u.level_now)) {
            st = &upstair;
        } else {
            st = dnladder.x ? &dnladder : &upladder;
        }
        if (st->x && goodpos(st->x, st->y, mon, 0)) {
            x = st->x;
            y = st->y;
            found = true;
        }
    }
    // Columns run from 2 to COLNO - 2. The first 500 draws respect the excluded boxes and arrival
    // areas; the next 500 take any good square.
    for (int tries = 0; !found && tries < 1000; tries++) {
        x = 2 + rn2(COLNO - 3);
        y = rn2(ROWNO);
        found = tries < 500 ? rloc_pos_ok(x, y, mon) : goodpos(x, y, mon, 0);
    }
    // The last resort sweeps the same columns in a fixed order and takes the first good square.
    for (int sx = 2; !found && sx <= COLNO - 2; sx++) {
        for (int sy = 0; !found && sy < ROWNO; sy++) {
            if (goodpos(sx, sy, mon, 0)) {
                x = sx;
                y = sy;
                found = true;
            }
        }
    }
    if (!found) {
        // quiet silences just the report; either way the monster stays where it was.
        if (!quiet) {
            impossible("rloc(): couldn't relocate monster");
        }
        return false;
    }
    rloc_to(mon, x, y);
    return true;
}

bool tele_restrict(monster *mon) {
    if (level.flags.no_teleport) {
        // The message is given if the hero sees the monster, but the refusal holds regardless.
        if (can_see_monster(mon)) {
            pline("奇妙な力が%sの瞬間移動を防いだ！", mon_nam(mon));
        }
        return true;
    }
    return false;
}

bool teleport_pet(monster *mon, bool force) {
    if (mon == u.steed) {
        return false;
    }
    if (!mon->leashed) {
        return true;
    }
    // A monster marked as leashed with no leash to be found is reported, its mark is cleared, and
    // it may go.
    object *leash = get_mleash(mon);
    if (!leash) {
        impossible("%s is leashed, without a leash.", Monnam(mon));
        m_unleash(mon, false);
        return true;
    }
    // A cursed leash holds the pet back unless the teleport is forced; any other leash comes off.
    if (leash->cursed && !force) {
        pet_distress(mon, 2);
        return false;
    }
    Your("紐はたるんだ．");
    m_unleash(mon, false);
    return true;
}

void mtele_trap(monster *mon, trap *t, bool in_sight) {
    // The level is asked first, because teleport_pet may take off the leash, and a pet that cannot
    // teleport from here should keep it.
    if (tele_restrict(mon) || !teleport_pet(mon, false)) {
        return;
    }
    // The name is taken while the monster is still on its old square. After the move it may be out
    // of sight and would be named differently.
    char name[MONNAM_BUFSZ];
    std::snprintf(name, sizeof name, "%s", Monnam(mon));
    bool moved = false;
    // A one-use trap leads to the vault. Without a vault, or if the square drawn there is not
    // good, the monster goes to a random place instead.
    if (t->once) {
        map_pos pos;
        if (room *vault = search_special(RM_VAULT);
            vault && somexy(vault, &pos) && goodpos(pos.x, pos.y, mon, 0)) {
            rloc_to(mon, pos.x, pos.y);
            moved = true;
        }
    }
    if (!moved) {
        (void)rloc(mon, false);
    }
    if (in_sight) {
        // Asked after the move: a monster still in view looks disoriented, one out of view has
        // vanished.
        if (can_see_monster(mon)) {
            pline("%sは方向感覚を失ったようだ．", name);
        } else {
            pline("%sは突然消えた！", name);
        }
        seetrap(t);
    }
}

int mlevel_tele_trap(monster *mon, trap *t, bool force, bool in_sight) {
    // The answer is 0 when the monster stays on the level and 3 when it has left. A leash may
    // already be off by the time one of the cases below answers 0.
    if (mon == u.holder || !teleport_pet(mon, force)) {
        return 0;
    }
    level_id dest{};
    int arrival = ARRIVE_AT_RANDOM;
    switch (t->kind) {
    case HOLE:
    case TRAPDOOR:
        // The castle has its own way down, to the valley, and must be tested before the bottom
        // level, where the fall is refused.
        if (on_level(&u.level_now, &dungeon_topology.castle_level)) {
            dest = dungeon_topology.valley_level;
        } else if (Is_botlevel(&u.level_now)) {
            if (in_sight && t->seen) {
                pline("%sは%sを回避した．", Monnam(mon), t->kind == HOLE ? "穴" : "罠");
            }
            return 0;
        } else {
            get_level(&dest, depth(&u.level_now) + 1);
        }
        break;
    case MAGIC_PORTAL: {
        // In the endgame the Amulet's bearer and elementals on their home level do not pass a
        // portal. Tame monsters are also kept from entering or leaving the black market.
        bool stays =
            In_endgame(&u.level_now) && (mon_has_amulet(mon) || is_home_elemental(mon->form));
        bool market = on_level(&t->dst, &dungeon_topology.blackmarket_level) ||
                      on_level(&u.level_now, &dungeon_topology.blackmarket_level);
        if (stays || (mon->tameness && market)) {
            if (in_sight && mon->form->mlet != S_ELEMENTAL) {
                pline("%sが一瞬輝いたように見えた．", Monnam(mon));
                seetrap(t);
            }
            return 0;
        }
        dest = t->dst;
        arrival = ARRIVE_PORTAL;
        break;
    }
    case LEVEL_TELEP: {
        if (mon_has_amulet(mon) || In_endgame(&u.level_now)) {
            if (in_sight) {
                pline("%sは一瞬方向感覚を大きく失ったようだ．", Monnam(mon));
            }
            return 0;
        }
        int nlev = random_teleport_level();
        // The draw may name the current depth, which means no move.
        if (nlev == depth(&u.level_now)) {
            if (in_sight) {
                pline("%sは一瞬震えた．", Monnam(mon));
            }
            return 0;
        }
        get_level(&dest, nlev);
        break;
    }
    default:
        impossible("mlevel_tele_trap: unexpected trap kind %d", int(t->kind));
        return 0;
    }
    if (in_sight) {
        // The message and the trap's discovery come before the migration, while the monster is
        // still on this level.
        pline("突然%sが視界から消えた．", mon_nam(mon));
        seetrap(t);
    }
    migrate_to_level(mon, ledger_no(&dest), arrival, nullptr);
    return 3;
}

// ---- moving objects ---------------------------------------------------------------------------

void rloco(object *obj) {
    // The corpse of a Rider comes back to life instead of being moved. If that succeeds, nothing
    // more is done with the object.
    if (obj->kind == CORPSE && obj->species >= 0 && obj->species < NUM_SPECIES &&
        is_rider(&mons[obj->species]) && revive_corpse(obj, false)) {
        return;
    }
    // what the square and the keeper say of it is told once it lies on its new square: a word
    // can wait on a key, and a save made there (a hang-up) keeps only what lies somewhere
    message_hold told_where_it_lands;
    obj_extract_self(obj);
    // These are read after the object was taken out of its list, so this relies on
    // obj_extract_self leaving them alone.
    int oldx = obj->x, oldy = obj->y;
    // An object with x at 0 did not come from a square of this map; if the level has an arrival
    // area, it must land there.
    bool restricted = oldx == 0 && dndest.low_x;
    int x = 0, y = 0;
    for (int tries = 0; tries < 4000; tries++) {
        x = 2 + rn2(COLNO - 3);
        y = rn2(ROWNO);
        // The last draw is accepted without a test, so a crowded level cannot leave the object
        // without a square.
        if (tries == 3999) {
            break; // the last draw stands untested
        }
        // With no monster given, goodpos turns down the hero's square, closed doors and boulders.
        if (goodpos(x, y, nullptr, 0) && (!restricted || in_arrival_box(x, y, dndest))) {
            break;
        }
    }
    // True means that the square has dealt with the object, so it is neither billed nor placed.
    if (flooreffects(obj, x, y, "落ちる")) {
        return;
    }
    if (oldx || oldy) {
        if (costly_spot(oldx, oldy)) {
            // in_rooms answers in one shared buffer: the old room is taken first
            char old_room = *in_rooms(oldx, oldy, RM_SHOP_BASE);
            // The object has left its shop if it lands on a square that is not costly or that
            // belongs to another shop. It goes on the bill if the hero is a customer in the old
            // shop; otherwise it is treated as stolen.
            if (!costly_spot(x, y) || !std::strchr(in_rooms(x, y, RM_SHOP_BASE), old_room)) {
                if (costly_spot(u.x, u.y) && hero_in_room(old_room)) {
                    addtobill(obj, false, false, false);
                } else {
                    (void)stolen_value(obj, oldx, oldy, false, false);
                }
            }
        }
        newsym(oldx, oldy);
    }
    place_object(obj, x, y);
    newsym(x, y);
}

// ---- the hero teleports a monster -------------------------------------------------------------

bool u_teleport_mon(monster *mon, bool feedback) {
    if (mon->is_priest && *in_rooms(mon->x, mon->y, RM_TEMPLE)) {
        if (feedback) {
            pline("%sは魔法に抵抗した！", Monnam(mon));
        }
        return false;
    }
    // On a level without teleportation an engulfer would keep the hero inside. He is released
    // before the move, since rloc_to takes a swallowed hero along with his holder.
    if (level.flags.no_teleport && u_swallowed() && mon == u.holder) {
        if (feedback) {
            You("%sの内部から脱出した！", mon_nam(mon));
        }
        unstuck(mon);
        (void)rloc(mon, false);
        return true;
    }
    // Twelve times in 13 a Rider lands beside the hero instead of going away. The answer is true
    // even when there was no room for it.
    if (is_rider(mon->form) && rn2(13)) {
        map_pos cc;
        if (enexto(&cc, u.x, u.y, mon->form)) {
            rloc_to(mon, cc.x, cc.y);
        }
        return true;
    }
    bool controlled = hero_teleport_control();
    if (flags.debug_mode && controlled) {
        pline("%sをどの位置に瞬間移動させますか？", mon_nam(mon));
        int x = mon->x, y = mon->y;
        // Cancelling the choice does not cancel the teleport: the monster goes to a random square,
        // as it does after an unsuitable choice.
        if (getpos(&x, &y, true, "the desired position") < 0) {
            (void)rloc(mon, false);
        } else if (!rloc_pos_ok(x, y, mon)) {
            pline("おっと．．．");
            (void)rloc(mon, false);
        } else {
            rloc_to(mon, x, y); // angers a shopkeeper taken out of its shop
        }
        return true;
    }
    (void)rloc(mon, false);
    return true;
}

// ---- the hero teleports -----------------------------------------------------------------------

namespace {

// Whether the hero may teleport onto (x, y) (traps only when allowed).
bool teleok(int x, int y, bool trapok) {
    if (!trapok && t_at(x, y)) {
        return false;
    }
    if (!goodpos(x, y, &youmonst, 0)) {
        return false;
    }
    if (!tele_jump_ok(u.x, u.y, x, y)) {
        return false;
    }
    // The region check comes last, so it is asked about a square that has passed all the other
    // tests.
    return in_out_region(x, y);
}

// Teleport control as the teleports read it: a form that blurs its senses spoils it.
bool hero_controls_teleport() {
    // Debug mode grants control even to a hero who is stunned or lacks the property.
    if (flags.debug_mode) {
        return true;
    }
    return hero_teleport_control() && !hero_stunned();
}

// On these levels random_teleport_level answers the current depth, and level_tele refuses a typed
// positive depth.
bool on_held_still_level() {
    const level_id *still[] = {&dungeon_topology.knox_level, &dungeon_topology.blackmarket_level,
                               &dungeon_topology.nightmare_level, &dungeon_topology.beholder_level,
                               &dungeon_topology.lich_level};
    for (const level_id *l : still) {
        if (on_level(&u.level_now, l)) {
            return true;
        }
    }
    return false;
}

bool amulet_aboard() {
    // An Amulet carried by the steed counts as well, since it would travel with the hero.
    return (u.carried_specials & UC_AMULET) || (u.steed && mon_has_amulet(u.steed));
}

// A controlled level teleport, asked for: the depth, or 0 when it falls to a random draw.
// stop: the teleport ends without moving; exact: a level chosen from the debug menu, whose
// depth (which may be 0) is taken as it is.
int ask_teleport_depth(bool *stop, bool *exact, level_id *chosen) {
    const char *qbuf = "何階に移動しますか？";
    // A useless answer brings the question back with a hint. At the tenth one the choice falls to
    // a random draw.
    for (int trycnt = 0;; trycnt++) {
        char prompt[128];
        std::snprintf(prompt, sizeof prompt, "%s%s", qbuf,
                      trycnt == 0        ? ""
                      : flags.debug_mode ? " [type a number or ? for a menu]"
                                         : " [数字をいれてね]");
        char buf[256] = "";
        win_getlin(prompt, buf);
        (void)mungspaces(buf);
        if (buf[0] == '\033' && !buf[1]) {
            // A confused hero may fail even to cancel, and then gets a random level.
            if (hero_confused() && rnl(5)) {
                pline("おっと．．．");
                return 0;
            }
            *stop = true;
            return 0;
        }
        if (!std::strcmp(buf, "*")) {
            return 0;
        }
        // Confusion may also spoil a valid answer, which is then dropped before it is read.
        if (hero_confused() && rnl(5)) {
            pline("おっと．．．");
            return 0;
        }
        if (flags.debug_mode && !std::strcmp(buf, "?")) {
            // a choice always names a level number; a depth of 0 is a choice too
            int8_t lev = 0, dn = 0;
            int d = print_dungeon(true, &lev, &dn);
            // Success is judged by the level number, because the returned depth can be 0 for a
            // real choice.
            if (!lev) {
                *stop = true;
                return 0;
            }
            chosen->dnum = dn;
            chosen->dlevel = lev;
            // Whichever endgame level was picked, entry from outside is redirected to the earth
            // level, with an Amulet created for a hero who has none.
            if (In_endgame(chosen) && !In_endgame(&u.level_now)) {
                char text[128];
                std::snprintf(text, sizeof text, "Destination is earth level");
                if (!(u.carried_specials & UC_AMULET)) {
                    if (object *amulet = mksobj(AMULET_OF_YENDOR, true, false)) {
                        (void)addinv(amulet);
                        std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text),
                                      " with the amulet");
                    }
                }
                if (special_level_node *earth = find_level("earth")) {
                    *chosen = earth->level;
                }
                pline("%s.", text);
            }
            *exact = true;
            return d;
        }
        // Names are tried before numbers. A 0 from lev_by_name means no match, and the text is
        // then read as a number.
        int n = lev_by_name(buf);
        if (n) {
            return n;
        }
        if (flags.debug_mode) {
            // The move is scheduled here, and stop tells level_tele that nothing is left to do.
            if (special_level_node *s = find_level(buf)) {
                schedule_goto(&s->level, false, false, 0, nullptr, nullptr);
                *stop = true;
                return 0;
            }
        }
        n = std::atoi(buf);
        if (n) {
            return n;
        }
        // atoi gives 0 both for a typed zero and for plain text. "0" counts as numeric and leads
        // to the question below, "-3" has already been returned above, and "abc" is asked again.
        const bool numeric = digit(buf[0]) || (buf[0] == '-' && digit(buf[1]));
        if (numeric) {
            if (trycnt >= 9) {
                return 0;
            }
            if (yn_function("どこでもない場所に行きます？よろしいですか？", "ynq", 'q') != 'y') {
                *stop = true;
                return 0;
            }
            You("身体が移動しはじめると，苦しみ%s．．．",
                youmonst.form && youmonst.form->sound != SOUND_SILENT ? "の叫び声をあげた"
                                                                      : "で身もだえした");
            win_display_qzwindow(WIN_MESSAGE, 0);
            Your("存在は消滅した．");
            if (invent) {
                Your("持ちものはドサッと%sに落ちた．", surface(u.x, u.y));
            }
            killer_format = NO_KILLER_PREFIX;
            killer = "自殺行為で";
            done(DIED);
            // Reached when done() returns because the hero survived; he stays on this level.
            pline("エネルギーを帯びた塵が雲となり結合しはじめた．");
            Your("身体は再び実体化した．%s", invent ? "そして全ての持ち物を拾い上げた．" : "");
            *stop = true;
            return 0;
        }
        if (trycnt >= 9) {
            return 0;
        }
    }
}

// The hero leaves the dungeon upward by a level teleport to a negative depth.
void teleport_out_of_dungeon(int newlev) {
    // The shop is settled before he leaves, and both room lists are then emptied so that he no
    // longer counts as being in it.
    if (*u.shops_prev) {
        in_mklev = true;
        u_left_shop(reinterpret_cast<char *>(u.shops_prev), true);
        in_mklev = false;
        u.shops[0] = u.shops_prev[0] = 0;
    }
    // A depth of -10 or less kills at once, and -9 has a message of its own. From -8 to -1 he is
    // in the clouds, and the landing below decides.
    if (newlev <= -10) {
        You("天国に辿りついた．");
        verbalize("汝，死ぬには早すぎるがそれもよかろう．");
        killer_format = NO_KILLER_PREFIX;
        killer = "若くして天国に行き";
    } else if (newlev == -9) {
        You("狂ったような幸せを感じた．");
        pline("(実際，あなたはクラウド・ナインにいるのだ！) ");
        win_display_qzwindow(WIN_MESSAGE, 0);
    } else {
        You("雲の遥か上にいる．．．");
    }
    const char *escape = nullptr;
    // This relies on the caller having cleared killer, so that a non-null value here comes from
    // the branch above. A hero who neither levitates nor flies dies of the fall.
    if (!killer) {
        if (hero_levitating()) {
            escape = "羽毛のように地面に降り立った";
        } else if (hero_flying()) {
            escape = "ゆっくり地面に降り立った";
        } else {
            pline("不幸にも，あなたは飛びかたを知らない．");
            You("自らの死への数千フィートを真っ逆さまに落ちていった．");
            killer_format = NO_KILLER_PREFIX;
            killer = "迷宮を瞬間移動で飛びだし墜落して";
        }
    }
    if (killer) {
        // done() runs with the hero's level set to dungeon 0, at -10 for heaven or 0 for a fall.
        // If he survives, the real level is put back.
        level_id saved = u.level_now;
        u.level_now.dnum = 0;
        u.level_now.dlevel = static_cast<int8_t>(newlev <= -10 ? -10 : 0);
        done(DIED);
        u.level_now = saved;
        escape = "気がついたら地上に戻っていた";
    }
    You("%s．", escape);
}

} // namespace

// Moves the hero within the level with no check of the target: teleok or the caller has to approve
// it first.
void teleds(int nux, int nuy, bool allow_drag) {
    // The ball and chain are planned while the hero still stands on his old square, moved before
    // his position changes, and laid down afterwards.
    bc_put put = bc_plan_put(nux, nuy, allow_drag);
    flags.status_dirty = 1;
    u.prev_x = u.x;
    u.prev_y = u.y;
    u.trap_time = 0;
    u.holder = nullptr;
    const species *form = youmonst.form;
    bool hidden = false;
    // Whether he is hidden is worked out anew for the target: a form that hides under things needs
    // an object there, an eel needs water. A mimic drops its disguise.
    if (form && hides_under(form)) {
        hidden = level.object_grid[nux][nuy] != nullptr;
    } else if (form && form->mlet == S_EEL) {
        hidden = is_pool(nux, nuy);
    } else if (form && form->mlet == S_MIMIC) {
        youmonst.appearance_kind = 0;
    }
    u.status_bits =
        hidden ? (u.status_bits | hero_state::hidden) : (u.status_bits & ~hero_state::hidden);
    if (u_swallowed()) {
        u.swallow_time = 0;
        u.status_bits &= ~hero_state::engulfed;
        // ball and chain were off the map inside: they come out at his feet
        if (uball && uball->place == OBJ_FREE) {
            put = bc_put{true, false, false};
        }
        docrt();
    }
    bc_move_for_put(put, nux, nuy);
    u.x = static_cast<int8_t>(nux);
    u.y = static_cast<int8_t>(nuy);
    // Uses the square he left, which was saved in prev_x and prev_y before the move.
    fill_pit(u.prev_x, u.prev_y);
    bc_lay_after_put(put);
    // The old trail no longer leads to him, so tracking starts afresh.
    initrack();
    update_player_regions();
    // The steed shares its rider's square, so its position is kept the same as his.
    if (u.steed) {
        u.steed->x = u.x;
        u.steed->y = u.y;
    }
    newsym(u.prev_x, u.prev_y);
    see_monsters();
    vision_full_recalc = 1;
    nomul(0);
    vision_recalc(0);
    // Arrival effects come after position, steed and sight are up to date, because the new square
    // may hold a trap that moves him again.
    spoteffects(true);
    invocation_message();
}

bool safe_teleds(bool allow_drag) {
    // The first 201 draws avoid traps and the remaining 200 accept them. If none fits, the hero
    // stays and the answer is false.
    for (int tcnt = 0; tcnt <= 400; tcnt++) {
        int nux = rnd(COLNO - 1);
        int nuy = rn2(ROWNO);
        if (teleok(nux, nuy, tcnt > 200)) {
            teleds(nux, nuy, allow_drag);
            return true;
        }
    }
    return false;
}

void tele() {
    if (level.flags.no_teleport && !flags.debug_mode) {
        pline("奇妙な力が瞬間移動を防いだ！");
        return;
    }
    if (!(u.props[prop::blinded].intrinsic & PROP_TIMEOUT)) {
        make_blinded(0, false);
    }
    if ((amulet_aboard() || On_W_tower_level(&u.level_now)) && !flags.debug_mode) {
        You("一瞬方向感覚を失った．");
        return;
    }
    if (hero_controls_teleport()) {
        if (unconscious()) {
            pline("意識がないため，あなたは瞬間移動を制御できない．");
        } else {
            pline("どの位置に瞬間移動しますか？");
            int cx = u.x, cy = u.y;
            // Cancelling here ends the teleport, while an unsuitable choice below leads to a
            // random one. Trapped squares cannot be chosen.
            if (getpos(&cx, &cy, true, "移動したい場所") < 0) {
                return;
            }
            if (isok(cx, cy) && teleok(cx, cy, false)) {
                teleds(cx, cy, false);
                return;
            }
            pline("おっと．．．");
        }
    }
    (void)safe_teleds(false);
}

// Without a vault, or with an unsuitable square in it, this becomes an ordinary teleport.
void vault_tele() {
    room *vault = search_special(RM_VAULT);
    map_pos c;
    if (vault && somexy(vault, &c) && teleok(c.x, c.y, false)) {
        teleds(c.x, c.y, false);
        return;
    }
    tele();
}

int dotele() {
    trap *t = t_at(u.x, u.y);
    // A trap counts here if it is a teleportation trap the hero has already seen; otherwise he
    // uses his own powers.
    if (t && (!t->seen || t->kind != TELEP_TRAP)) {
        t = nullptr;
    }
    bool used_trap = false;
    bool one_shot = false;
    if (t) {
        if (t->once) {
            pline("これは一度かぎりの倉庫への瞬間移動装置だ．");
            if (yn_function("飛び込む？", "yn", 'n') == 'n') {
                // Declining the trap does not end the command: the hero goes on to try his own
                // powers.
                t = nullptr;
            } else {
                // Kept in a flag because the trap is deleted next and t must not be read through
                // afterwards.
                one_shot = true;
                deltrap(t);
                newsym(u.x, u.y);
            }
        }
        if (t) {
            used_trap = true;
            You("瞬間移動の罠に%s込んだ．", locomotion(youmonst.form, "飛び"));
        }
    }
    if (!used_trap) {
        bool castit = false;
        int spell = -1;
        // the property teleports at will from a level on, a form that teleports at any level
        const bool at_will =
            (u_has(prop::teleportitis) && u.exp_level >= (urole.malenum == PM_WIZARD ? 8 : 12)) ||
            (youmonst.form && can_teleport(youmonst.form));
        if (!at_will) {
            // Without the power to teleport at will he needs the spell, known and with a clear
            // head. The list of spells ends at the first zero id.
            if (objects_flag(SPE_TELEPORT_AWAY, KF_KIND_KNOWN) && !hero_confused()) {
                for (int i = 0; i < MAXSPELL && spl_book[i].id; i++) {
                    if (spl_book[i].id == SPE_TELEPORT_AWAY) {
                        castit = true;
                        spell = i;
                        break;
                    }
                }
            }
            if (!castit && !flags.debug_mode) {
                if (u_has(prop::teleportitis)) {
                    You("自分の意思で瞬間移動できない．");
                } else {
                    You("そんな呪文は知らない．");
                }
                return 0;
            }
        }
        // Weakness, lack of energy and a heavy load each cost the turn (1), while not knowing how
        // costs nothing (0).
        if ((u.nutrition <= 10 || acurr(A_STR) < 6) && !flags.debug_mode) {
            You("瞬間移動%sだけの強さがない．", castit ? "の呪文を唱える" : "する");
            return 1;
        }
        int energy = objects[SPE_TELEPORT_AWAY].bonus2 * 5;
        // He needs more energy than the cost: if it is 30, then 30 is refused and 31 is enough. In
        // debug mode he pays what he has.
        if (u.energy <= energy) {
            if (flags.debug_mode) {
                energy = u.energy;
            } else {
                You("瞬間移動%sだけの魔力がない．", castit ? "の呪文を唱える" : "する");
                return 1;
            }
        }
        if (check_capacity("あなたは物を持ちすぎており集中することができない．")) {
            return 1;
        }
        if (castit) {
            exercise(A_WIS, true);
            // A non-zero answer means the turn has been used by the spell, so the teleport below
            // must not follow.
            if (spelleffects(spell, true)) {
                return 1;
            }
            if (!flags.debug_mode) {
                return 0;
            }
        } else {
            u.energy -= energy;
            flags.status_dirty = 1;
        }
    }
    if (!next_to_u()) {
        You("一瞬震えた．");
        return 0;
    }
    if (one_shot) {
        vault_tele();
    } else {
        tele();
    }
    (void)next_to_u();
    // Hunger is the price of his own powers; a trap does not cause it.
    if (!used_trap && !one_shot) {
        morehungry(10);
    }
    return 1;
}

void tele_trap(trap *t) {
    if (In_endgame(&u.level_now) || hero_magic_resistant()) {
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
        }
        You("ねじられるような感覚をおぼえた．");
    } else if (!next_to_u()) {
        You("一瞬震えた．");
    } else if (t->once) {
        // The trap is removed before the jump, as it works once, and t is not used after that.
        deltrap(t);
        newsym(u.x, u.y);
        vault_tele();
    } else {
        tele();
    }
}

void level_tele_trap(trap *t) {
    You("別の階への瞬間移動の罠に%s込んだ！",
        hero_levitating() ? "浮いたまま入り" : locomotion(youmonst.form, "踏み"));
    const bool antimagic = hero_magic_resistant();
    if (antimagic) {
        shieldeff(u.x, u.y);
    }
    // The trap stays in place here; it is removed further down, once it is certain to be used up.
    if (antimagic || In_endgame(&u.level_now)) {
        You("ねじられたような感覚をおぼえた．");
        return;
    }
    if (!hero_blind()) {
        You("まばゆい光で一瞬目がくらんだ．");
    } else {
        You("一瞬方向感覚を失った．");
    }
    deltrap(t);
    newsym(u.x, u.y);
    level_tele();
}

void domagicportal(trap *t) {
    if (!next_to_u()) {
        You("一瞬震えた．");
        return;
    }
    if (!on_level(&u.level_now, &u.level_prev)) {
        return; // just come through a portal
    }
    pline("魔法の入口が作動した！");
    if (In_endgame(&u.level_now) && !(u.carried_specials & UC_AMULET)) {
        You("一瞬めまいを感じたが，何も起きなかった．．．");
        return;
    }
    level_id target = t->dst;
    // The move is just scheduled, so the hero is still on this level when the function returns.
    schedule_goto(&target, false, false, 1, nullptr,
                  "一瞬めまいを感じたが，その感覚は過ぎ去った．");
}

int random_teleport_level() {
    const int cur = depth(&u.level_now);
    // One time in five, and on the levels held still, the answer is the current depth, which
    // callers take as no move.
    if (!rn2(5) || on_held_still_level()) {
        return cur;
    }
    const dungeon_record &dg = dungeons[u.level_now.dnum];
    const int min_depth = In_quest(&u.level_now) ? dg.depth_start : 1;
    int max_depth = dg.depth_start + dunlevs_in_dungeon(&u.level_now) - 1;
    // Until the invocation is performed, the lowest level of hell is out of reach.
    if (In_hell(&u.level_now) && !(u.events & EVENT_PERFORMED_INVOCATION)) {
        max_depth--;
    }
    // The current depth is skipped and the draw reaches up to three levels below it. With
    // min_depth 1 and cur 10, rn2(12) gives 1 to 12, and 10 to 12 become 11 to 13. The result is 1
    // to 9 or 11 to 13.
    int n = min_depth + rn2(cur - min_depth + 3);
    if (n >= cur) {
        n++;
    }
    if (n > max_depth) {
        n = max_depth;
        // On the bottom level the cap would be the current depth, so he goes one to three levels
        // up instead.
        if (Is_botlevel(&u.level_now)) {
            n = max_depth - rnd(3);
        }
    }
    // Going up from the bottom may pass the top of a short dungeon. With min_depth, max_depth and
    // cur all 5, the draw ends at 5 again, and no move follows.
    if (n < min_depth) {
        n = min_depth;
        if (n == cur) {
            n = cur + rnd(3);
            if (n > max_depth) {
                n = max_depth;
            }
        }
    }
    return n;
}

void level_tele() {
    if ((amulet_aboard() || In_endgame(&u.level_now) || In_sokoban(&u.level_now)) &&
        !flags.debug_mode) {
        You("一瞬方向感覚を大きく失った．");
        return;
    }
    int newlev = 0;
    bool exact = false;
    level_id newlevel{};
    bool random_draw = true;
    if (hero_controls_teleport()) {
        bool stop = false;
        newlev = ask_teleport_depth(&stop, &exact, &newlevel);
        if (stop) {
            return;
        }
        // exact is tested as well, since a level picked from the menu may have depth 0.
        if (newlev || exact) {
            random_draw = false;
            if (!exact) {
                if (on_held_still_level() && newlev > 0) {
                    You("一瞬震えた．");
                    return;
                }
                // In the quest a typed number counts from its first level: if that lies at depth
                // 12, typing 3 means depth 14.
                if (In_quest(&u.level_now) && newlev > 0) {
                    newlev += dungeons[u.level_now.dnum].depth_start - 1;
                }
            }
        }
    }
    if (random_draw) {
        newlev = random_teleport_level();
        if (newlev == depth(&u.level_now)) {
            You("一瞬震えた．");
            return;
        }
    }
    if (!next_to_u()) {
        You("一瞬震えた．");
        return;
    }
    // Reached in debug mode alone, as the first test turns others away. Negative numbers count
    // back from the end: with six levels, -1 gives level 5, -5 gives level 1, and -6 is refused.
    if (In_endgame(&u.level_now)) {
        const level_id astral = dungeon_topology.astral_level;
        const int levels = dunlevs_in_dungeon(&astral);
        if (newlev < 0 && newlev > -levels) {
            level_id dest{astral.dnum, static_cast<int8_t>(levels + newlev)};
            schedule_goto(&dest, false, false, 0, nullptr, nullptr);
        } else {
            You("そこには行けない．");
        }
        return;
    }
    // Cleared because teleport_out_of_dungeon takes a set killer as a sign that the hero is to
    // die.
    killer = nullptr;
    if (newlev < 0 && !exact) {
        teleport_out_of_dungeon(newlev);
        newlevel.dnum = 0;
        newlevel.dlevel = 0;
    } else if (!exact) {
        const dungeon_record &dg = dungeons[u.level_now.dnum];
        // One more than the deepest level: a dungeon starting at depth 1 with 25 levels gives 26.
        // In Medusa's dungeon that depth or more leads to hell.
        const int bottom = dg.depth_start + dunlevs_in_dungeon(&u.level_now);
        if (u.level_now.dnum == dungeon_topology.medusa_level.dnum && newlev >= bottom) {
            find_hell(&newlevel);
        } else {
            if (!flags.debug_mode) {
                // The same limit as in random_teleport_level. With bottom at 46 the lowest level
                // is 45, and asking for 45 or deeper gives 44 until the invocation is done.
                if (In_hell(&u.level_now) && !(u.events & EVENT_PERFORMED_INVOCATION) &&
                    newlev >= bottom - 1) {
                    newlev = bottom - 2;
                    pline("おっと．．．");
                }
                if (In_quest(&u.level_now) && newlev < depth(&dungeon_topology.qstart_level)) {
                    newlev = depth(&dungeon_topology.qstart_level);
                }
            }
            get_level(&newlevel, newlev);
        }
    }
    schedule_goto(&newlevel, false, false, 0, nullptr, nullptr);
    // The move is carried out at once on the hero's own turn. While monsters are moving it stays
    // scheduled, so the level does not change under them.
    if (u.goto_kind && !flags.monsters_moving) {
        deferred_goto();
    }
}
