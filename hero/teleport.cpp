// Fit squares for creatures and objects, and moving monsters and objects about the level.
#include "hero/teleport.h"
#include "core/alloc.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/wizard.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "society/shk.h"
#include "society/sounds.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool hero_flies() {
    const species *form = youmonst.form;
    return u.props[prop::flying].extrinsic || (form && is_flyer(form)) ||
           (u.steed && is_flyer(u.steed->form));
}

// Whether the creature may stand in water: for the hero his own means, for a monster its body.
bool crosses_water(monster *mon) {
    if (mon == &youmonst) {
        const species *form = youmonst.form;
        return u.props[prop::levitation].intrinsic || hero_flies() ||
               (u.props[prop::water_walking].extrinsic && !Is_waterlevel(&u.level_now)) ||
               u_has(prop::swimming) || (form && is_swimmer(form)) ||
               (u.steed && is_swimmer(u.steed->form)) || u_has(prop::magical_breathing) ||
               (form && (amphibious(form) || breathless(form)));
    }
    const species *p = mon->form;
    return is_flyer(p) || is_swimmer(p) || is_clinger(p);
}

bool crosses_lava(monster *mon) {
    if (mon == &youmonst) {
        return u.props[prop::levitation].intrinsic != 0;
    }
    const species *p = mon->form;
    return is_flyer(p) || p == &mons[PM_FIRE_ELEMENTAL] || p == &mons[PM_SALAMANDER];
}

const species *form_of(monster *mon) {
    return mon == &youmonst ? youmonst.form : mon->form;
}

bool hero_in_room(char roomno) {
    for (int i = 0; i < static_cast<int>(sizeof u.rooms) && u.rooms[i]; i++) {
        if (u.rooms[i] == roomno) {
            return true;
        }
    }
    return false;
}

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
        if (a->inner_low_x > 0) {
            bool in1 =
                in_box(x1, y1, a->inner_low_x, a->inner_low_y, a->inner_high_x, a->inner_high_y);
            bool in2 =
                in_box(x2, y2, a->inner_low_x, a->inner_low_y, a->inner_high_x, a->inner_high_y);
            if (in1 != in2) {
                return false;
            }
        }
    }
    return true;
}

bool in_arrival_box(int x, int y, const arrival_area &a) {
    if (!in_box(x, y, a.low_x, a.low_y, a.high_x, a.high_y)) {
        return false;
    }
    return !(a.inner_low_x &&
             in_box(x, y, a.inner_low_x, a.inner_low_y, a.inner_high_x, a.inner_high_y));
}

// ---- the flood-fill grid of epathto and xpathto ----------------------------------------------

constexpr int GRID_ROWS = ROWNO + 2;
constexpr int GRID_BYTES = COLNO * GRID_ROWS; // 1,840
// north, south, east, west, then the diagonals
constexpr int FILL_DIRS[8] = {-COLNO, COLNO, 1, -1, -COLNO - 1, -COLNO + 1, COLNO + 1, COLNO - 1};

inline int cell_index(int x, int y) {
    return x + COLNO * (y + 1);
}

// The grid with its border marked blocked and every square of the map unreached.
uint8_t *new_fill_grid() {
    uint8_t *grid = static_cast<uint8_t *>(alloc(GRID_BYTES));
    std::memset(grid, 1, GRID_BYTES);
    for (int y = 0; y < ROWNO; y++) {
        for (int x = 1; x < COLNO; x++) {
            grid[cell_index(x, y)] = 0;
        }
    }
    return grid;
}

} // namespace

// ---- fit squares ------------------------------------------------------------------------------

int badpos(int x, int y, monster *mon, unsigned gpflags) {
    int result = 0;
    bool ignore_water = (gpflags & MM_IGNOREWATER) != 0;
    if (mon != &youmonst && x == u.x && y == u.y && !(mon && mon == u.steed)) {
        result = 1;
    }
    if (mon) {
        monster *there = level.monster_grid[x][y];
        if (there && !there->buried && (there != mon || mon->worm_number)) {
            result = 1;
        }
        const species *p = form_of(mon);
        if (p->mlet == S_EEL && !is_pool(x, y) && !ignore_water && rn2(13)) {
            result = 1;
        }
        if (is_pool(x, y) && !ignore_water) {
            return crosses_water(mon) ? result : -1;
        }
        if (is_lava(x, y)) {
            return crosses_lava(mon) ? result : -1;
        }
        if (passes_walls(p) && may_passwall(x, y)) {
            return result;
        }
    }
    int t = level.cells[x][y].terrain;
    if (t < TER_DOOR && !(ignore_water && is_pool(x, y))) {
        return -1;
    }
    if (closed_door(x, y)) {
        if (!mon) {
            return 1;
        }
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
        return throws_rocks(form_of(mon)) ? result : -1;
    }
    return result;
}

bool goodpos(int x, int y, monster *mon, unsigned gpflags) {
    return isok(x, y) && badpos(x, y, mon, gpflags) == 0;
}

bool enexto_core(map_pos *out, int x, int y, const species *ptr, unsigned gpflags) {
    constexpr int MAX_CANDIDATES = 15;
    map_pos found[MAX_CANDIDATES];
    int count = 0;
    monster scratch{};
    scratch.form = const_cast<species *>(ptr ? ptr : &mons[u.species_natural]);
    auto consider = [&](int cx, int cy) {
        if (count < MAX_CANDIDATES && goodpos(cx, cy, &scratch, gpflags)) {
            found[count++] = {static_cast<int8_t>(cx), static_cast<int8_t>(cy)};
        }
        return count == MAX_CANDIDATES;
    };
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
template <class Reach>
void spread_ring(uint8_t *grid, int x, int y, int d, int dirs, Reach reach) {
    uint8_t mark = static_cast<uint8_t>(3 + d % 2);
    uint8_t next_mark = static_cast<uint8_t>(3 + (d + 1) % 2);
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
                if (!grid[to]) {
                    grid[to] = reach(to % COLNO, to / COLNO - 1) ? next_mark : 1;
                }
            }
        }
    }
}

} // namespace

int epathto(map_pos *positions, int n, int x, int y, const species *ptr) {
    uint8_t *grid = new_fill_grid();
    monster scratch{};
    scratch.form = const_cast<species *>(ptr);
    int dirs = ptr == &mons[PM_GRID_BUG] ? 4 : 8;
    int count = 0;
    grid[cell_index(x, y)] = 3;
    if (badpos(x, y, &scratch, 0) == 0) {
        positions[count++] = {static_cast<int8_t>(x), static_cast<int8_t>(y)};
    }
    for (int d = 0;; d++) {
        int base = count;
        int found_in_ring = 0;
        spread_ring(grid, x, y, d, dirs, [&](int nx, int ny) {
            int bad = badpos(nx, ny, &scratch, 0);
            if (bad == 0) {
                // once the list is full a later find replaces one of this ring's at random
                found_in_ring++;
                map_pos here = {static_cast<int8_t>(nx), static_cast<int8_t>(ny)};
                if (count < n) {
                    positions[count] = here;
                } else if (rn2(found_in_ring) < n - base) {
                    positions[base + rn2(n - base)] = here;
                }
                count++;
            }
            return bad >= 0;
        });
        if (!found_in_ring || count >= n) {
            break;
        }
    }
    free(grid);
    return std::min(count, n);
}

void xpathto(int radius, int x, int y, bool (*visit)(void *, int, int), void *data) {
    uint8_t *grid = new_fill_grid();
    grid[cell_index(x, y)] = 3;
    int open = visit(data, x, y) ? 0 : 1;
    for (int d = 0; d < radius; d++) {
        int before = open;
        spread_ring(grid, x, y, d, 8, [&](int nx, int ny) {
            if (visit(data, nx, ny)) {
                return false;
            }
            open++;
            return true;
        });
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
    if (mon->x) {
        return tele_jump_ok(mon->x, mon->y, x, y);
    }
    if (On_W_tower_level(&u.level_now) && dndest.inner_low_x) {
        bool inside = in_box(x, y, dndest.inner_low_x, dndest.inner_low_y, dndest.inner_high_x,
                             dndest.inner_high_y);
        return inside == ((mon->y & 2) != 0);
    }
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
    bool was_in_shop = mon->is_shopkeeper && inhishop(mon);
    if (x == oldx && y == oldy) {
        return;
    }
    if (oldx) {
        if (mon->worm_number) {
            remove_worm(mon);
        } else {
            if (level.monster_grid[oldx][oldy] == mon) {
                level.monster_grid[oldx][oldy] = nullptr;
            }
            newsym(oldx, oldy);
        }
    }
    place_monster(mon, x, y);
    update_monster_region(mon);
    if (mon->worm_number) {
        place_worm_tail_randomly(mon, x, y);
    }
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
    if (was_in_shop && !inhishop(mon)) {
        make_angry_shk(mon, oldx, oldy);
    }
}

bool rloc(monster *mon, bool quiet) {
    if (mon == u.steed) {
        tele();
        return true;
    }
    int x = 0, y = 0;
    bool found = false;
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
    for (int tries = 0; !found && tries < 1000; tries++) {
        x = 2 + rn2(COLNO - 3);
        y = rn2(ROWNO);
        found = tries < 500 ? rloc_pos_ok(x, y, mon) : goodpos(x, y, mon, 0);
    }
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
    object *leash = get_mleash(mon);
    if (!leash) {
        impossible("%s is leashed, without a leash.", Monnam(mon));
        m_unleash(mon, false);
        return true;
    }
    if (leash->cursed && !force) {
        pet_distress(mon, 2);
        return false;
    }
    Your("紐はたるんだ．");
    m_unleash(mon, false);
    return true;
}

void mtele_trap(monster *mon, trap *t, bool in_sight) {
    if (tele_restrict(mon) || !teleport_pet(mon, false)) {
        return;
    }
    char name[MONNAM_BUFSZ];
    std::snprintf(name, sizeof name, "%s", Monnam(mon));
    bool moved = false;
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
        if (can_see_monster(mon)) {
            pline("%sは方向感覚を失ったようだ．", name);
        } else {
            pline("%sは突然消えた！", name);
        }
        seetrap(t);
    }
}

int mlevel_tele_trap(monster *mon, trap *t, bool force, bool in_sight) {
    if (mon == u.holder || !teleport_pet(mon, force)) {
        return 0;
    }
    level_id dest{};
    int arrival = MIGR_RANDOM;
    switch (t->kind) {
    case HOLE:
    case TRAPDOOR:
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
        arrival = MIGR_PORTAL;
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
        pline("突然%sが視界から消えた．", mon_nam(mon));
        seetrap(t);
    }
    migrate_to_level(mon, ledger_no(&dest), arrival, nullptr);
    return 3;
}

// ---- moving objects ---------------------------------------------------------------------------

void rloco(object *obj) {
    if (obj->kind == CORPSE && obj->species >= 0 && obj->species < NUMMONS &&
        is_rider(&mons[obj->species]) && revive_corpse(obj, false)) {
        return;
    }
    obj_extract_self(obj);
    int oldx = obj->x, oldy = obj->y;
    bool restricted = oldx == 0 && dndest.low_x;
    int x = 0, y = 0;
    for (int tries = 0; tries < 4000; tries++) {
        x = 2 + rn2(COLNO - 3);
        y = rn2(ROWNO);
        if (tries == 3999) {
            break; // the last draw stands untested
        }
        if (goodpos(x, y, nullptr, 0) && (!restricted || in_arrival_box(x, y, dndest))) {
            break;
        }
    }
    if (flooreffects(obj, x, y, "落ちる")) {
        return;
    }
    if (oldx || oldy) {
        if (costly_spot(oldx, oldy)) {
            // in_rooms answers in one shared buffer: the old room is taken first
            char old_room = *in_rooms(oldx, oldy, RM_SHOP_BASE);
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
    if (level.flags.no_teleport && u_swallowed() && mon == u.holder) {
        if (feedback) {
            You("%sの内部から脱出した！", mon_nam(mon));
        }
        unstuck(mon);
        (void)rloc(mon, false);
        return true;
    }
    if (is_rider(mon->form) && rn2(13)) {
        map_pos cc;
        if (enexto(&cc, u.x, u.y, mon->form)) {
            rloc_to(mon, cc.x, cc.y);
        }
        return true;
    }
    bool controlled = u_has(prop::teleport_control) ||
                      (youmonst.form && (youmonst.form->flags1 & M1_TPORT_CNTRL));
    if (flags.debug_mode && controlled) {
        pline("%sをどの位置に瞬間移動させますか？", mon_nam(mon));
        int x = mon->x, y = mon->y;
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
