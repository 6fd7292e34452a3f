// Stand-ins for the dungeon work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/region.h"
#include "dungeon/sp_lev.h"
#include "persist/end.h"
#include "society/shknam.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

// ---- regions, growths and storms: none exist yet ------------------------------------------

void run_regions() {}

void dgn_growths(int showmsg, int update) {
    (void)showmsg;
    (void)update;
}

void do_storms() {}

void movebubbles() {}

// Stand-ins for the regions and the dungeon's named levels that the map display asks about.

region *visible_region_at(int x, int y) {
    (void)x;
    (void)y;
    return nullptr;
}

void show_region(region *reg, int x, int y) {
    (void)reg;
    (void)x;
    (void)y;
}

// Stand-in for arrival areas until special-level placement is built: a free floor square in the
// area (the whole map when the area is empty).

namespace {

bool fits(int x, int y, int nlx, int nly, int nhx, int nhy) {
    if (x < 1 || x >= COLNO || y < 0 || y >= ROWNO) {
        return false;
    }
    if (x >= nlx && x <= nhx && y >= nly && y <= nhy) {
        return false;
    }
    int t = level.cells[x][y].terrain;
    return (t == TER_ROOM || t == TER_CORRIDOR) && !occupied(x, y) && !level.monster_grid[x][y];
}

} // namespace

void place_lregion(int lx, int ly, int hx, int hy, int nlx, int nly, int nhx, int nhy, int kind,
                   void *lev) {
    (void)kind;
    (void)lev;
    if (!lx) {
        lx = 1;
        ly = 0;
        hx = COLNO - 1;
        hy = ROWNO - 1;
    }
    for (int tries = 0; tries < 200; tries++) {
        int x = lx + rn2(hx - lx + 1), y = ly + rn2(hy - ly + 1);
        if (fits(x, y, nlx, nly, nhx, nhy)) {
            u_on_newpos(x, y);
            return;
        }
    }
    for (int x = lx; x <= hx; x++) {
        for (int y = ly; y <= hy; y++) {
            if (fits(x, y, nlx, nly, nhx, nhy)) {
                u_on_newpos(x, y);
                return;
            }
        }
    }
}

void catchup_dgn_growths(int rounds) {
    (void)rounds;
}

// Stand-ins for the dungeon work the level maker needs.

void makemaz(const char *name) {
    (void)name;
    make_room_level();
}

void bound_digging() {}

void wallification(int x1, int y1, int x2, int y2, bool special) {
    (void)x1;
    (void)y1;
    (void)x2;
    (void)y2;
    (void)special;
}

void mazexy(map_pos *pos) {
    int xhalf = x_maze_max / 2 - 1, yhalf = y_maze_max / 2 - 1;
    if (xhalf >= 1 && yhalf >= 1) {
        for (int tries = 0; tries < 100; tries++) {
            int x = 3 + 2 * rn2(xhalf), y = 3 + 2 * rn2(yhalf);
            if (level.cells[x][y].terrain == TER_ROOM) {
                pos->x = static_cast<int8_t>(x);
                pos->y = static_cast<int8_t>(y);
                return;
            }
        }
    }
    for (int x = 3; x < x_maze_max && x < COLNO; x += 2) {
        for (int y = 3; y < y_maze_max && y < ROWNO; y += 2) {
            if (level.cells[x][y].terrain == TER_ROOM) {
                pos->x = static_cast<int8_t>(x);
                pos->y = static_cast<int8_t>(y);
                return;
            }
        }
    }
    panic("mazexy: can't find a place!");
}

void mkportal(int x, int y, int dnum, int dlevel) {
    trap *t = maketrap(x, y, MAGIC_PORTAL);
    if (!t) {
        impossible("portal on top of portal??");
        return;
    }
    t->dst.dnum = static_cast<int8_t>(dnum);
    t->dst.dlevel = static_cast<int8_t>(dlevel);
}

void fill_room(room *croom, bool prefilled) {
    if (!croom || croom->kind == RM_ORDINARY) {
        return;
    }
    int kind = croom->kind;
    if (!prefilled) {
        switch (kind) {
        case RM_THRONE:
        case RM_BEEHIVE:
        case RM_MORGUE:
        case RM_BARRACKS:
        case RM_ZOO:
        case RM_LEMURE_PIT:
        case RM_MIGO_HIVE:
        case RM_FUNGUS_FARM:
            fill_zoo(croom);
            break;
        case RM_VAULT:
            for (int x = croom->low_x; x <= croom->high_x; x++) {
                for (int y = croom->low_y; y <= croom->high_y; y++) {
                    int d = std::abs(depth(&u.level_now));
                    (void)mkgold(rn2(d > 0 ? d * 100 : 1) + 51, x, y);
                }
            }
            break;
        default:
            if (kind >= RM_SHOP_BASE) {
                stock_room(kind - RM_SHOP_BASE, croom);
                level.flags.has_shop = 1;
                return;
            }
            break;
        }
    }
    level_flags &f = level.flags;
    switch (kind) {
    case RM_THRONE:
        f.has_throne_room = 1;
        break;
    case RM_SWAMP:
        f.has_swamp = 1;
        break;
    case RM_VAULT:
        f.has_vault = 1;
        break;
    case RM_BEEHIVE:
        f.has_beehive = 1;
        break;
    case RM_MORGUE:
        f.has_morgue = 1;
        break;
    case RM_BARRACKS:
        f.has_barracks = 1;
        break;
    case RM_ZOO:
        f.has_zoo = 1;
        break;
    case RM_TEMPLE:
        f.has_temple = 1;
        break;
    case RM_LEMURE_PIT:
        f.has_lemure_pit = 1;
        break;
    case RM_MIGO_HIVE:
        f.has_migo_hive = 1;
        break;
    case RM_FUNGUS_FARM:
        f.has_fungus_farm = 1;
        break;
    default:
        break;
    }
}

void clear_regions() {}

// The water level is not built: nothing turns the hero's step.
void water_friction() {}

// No bubbles exist until the water level is built: there is nothing of them to keep.
void save_waterlevel(int fd, int mode) {
    (void)fd;
    (void)mode;
}

bool restore_waterlevel(int fd) {
    (void)fd;
    return true;
}

// Stand-in for regions: none exist yet, so nothing forbids a move.

bool in_out_region(int x, int y) {
    (void)x;
    (void)y;
    return true;
}

// ---- regions and the monsters in them

bool m_in_out_region(monster *mon, int x, int y) {
    (void)mon;
    (void)x;
    (void)y;
    return true;
}
void update_monster_region(monster *mon) {
    (void)mon;
}

// Stand-in until the special levels name their waters: the liquid by its terrain.
const char *waterbody_name(int x, int y) {
    if (x < 1 || x >= COLNO || y < 0 || y >= ROWNO) {
        return "酒";
    }
    if (is_lava(x, y)) {
        return "溶岩";
    }
    if (is_ice(x, y)) {
        return "氷";
    }
    const map_cell &cell = level.cells[x][y];
    int ter = cell.terrain;
    bool standing = ter == TER_POOL || ter == TER_WATER;
    bool medusa = on_level(&u.level_now, &dungeon_topology.medusa_level);
    bool juiblex = on_level(&u.level_now, &dungeon_topology.juiblex_level);
    bool water = Is_waterlevel(&u.level_now);
    if ((!standing && !medusa && !water && !juiblex) ||
        (ter == TER_RAISED_DRAWBRIDGE && (cell.info & DB_UNDER) == DB_MOAT)) {
        return "堀";
    }
    if (!standing && juiblex) {
        return "沼";
    }
    return ter == TER_POOL ? "水たまり" : "水中";
}

// No regions are made yet: the dying Cthulhu leaves no cloud.
void create_cthulhu_death_cloud(int x, int y, int radius, int damage) {
    (void)x;
    (void)y;
    (void)radius;
    (void)damage;
}

// Stand-in until regions of gas and the like are built: the hero stands in none.
void update_player_regions() {}

// Stand-in until regions are built: no cloud forms yet, and the reader is told so.
void create_gas_cloud(int x, int y, int radius, int damage) {
    (void)x;
    (void)y;
    (void)radius;
    (void)damage;
    pline("しかし，悪臭雲はまだこの世界に広がらない．");
}
