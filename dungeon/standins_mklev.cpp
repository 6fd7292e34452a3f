// Stand-ins for the dungeon work the level maker needs.
#include "dungeon/standins_mklev.h"

#include <cstdlib>

#include "core/decl.h"
#include "core/rnd.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "persist/end.h"
#include "society/standins_mklev.h"
#include "terrain/standins_mklev.h"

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

// Picks a random TER_ROOM square with odd coordinates from 3 up. With x_maze_max at 20, xhalf is 9
// and x runs over 3, 5 .. 19.
void mazexy(map_pos *pos) {
    int xhalf = x_maze_max / 2 - 1, yhalf = y_maze_max / 2 - 1;
    // A very small maze makes a half 0 or negative, which is no range to draw from; the scan below
    // then decides alone.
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
    // Walks the same odd squares in order, so the panic is reached only when none of them is
    // TER_ROOM.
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
    // The trap is made first and its destination filled in afterwards; when maketrap gives none,
    // the fault is reported and nothing is written.
    trap *t = maketrap(x, y, MAGIC_PORTAL);
    if (!t) {
        impossible("portal on top of portal??");
        return;
    }
    t->dst.dnum = static_cast<int8_t>(dnum);
    t->dst.dlevel = static_cast<int8_t>(dlevel);
}

// Works in two steps: the contents, skipped when prefilled is set, then the level flag for the
// kinds named in the second switch. A null or ordinary room changes nothing.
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
                    // The absolute depth scales the gold on each square: at depth 5 the amount is
                    // 51 to 550. At depth 0 the draw is rn2(1), so it is 51.
                    int d = std::abs(depth(&u.level_now));
                    (void)mkgold(rn2(d > 0 ? d * 100 : 1) + 51, x, y);
                }
            }
            break;
        default:
            // Shop kinds are numbered upward from RM_SHOP_BASE, and the difference is the shop
            // type handed to stock_room: RM_SHOP_BASE + 2 gives 2. The flag is set here because
            // the return skips the switch below.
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
