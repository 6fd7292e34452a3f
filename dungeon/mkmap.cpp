// Cave maps: a cellular cave grown from noise, its open pockets joined into irregular rooms,
// walled and lit; and the removal of rooms that a map part draws over.
#include <cstdlib>
#include <cstring>

#include "core/hero.h"
#include "core/rnd.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkroom.h"
#include "dungeon/sp_lev.h"

// Grows a cave in level.cells and can turn its pockets into numbered rooms. mkmap drives the steps
// in a fixed order: background, scattered foreground, smoothing passes, joining, then walls and
// light. flood_fill_rm reports through the bounds and the counter declared here, which a caller
// must reset before each fill. A room's number on the map is its index plus ROOMOFFSET, so
// join_map and remove_rooms have to change the room table and the cells together.
int min_rx, max_rx, min_ry, max_ry, n_loc_filled;

namespace {

constexpr int WIDTH = 78;  // the cave's columns are 1..78
constexpr int HEIGHT = 20; // and its rows 0..19
// Foreground cells that init_fill scatters. Its region has 77 * 19 = 1463 cells, so about 43 in
// 100 start as foreground.
constexpr int SEEDED = 624;

// Points at a buffer on mkmap's stack while the passes run and is null again once mkmap returns,
// so pass_two and pass_three work only from inside mkmap.
int8_t (*new_locations)[ROWNO - 1];

const int dirs[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// Squares beyond the cave read as background, so cells at its rim find fewer foreground
// neighbours.
int get_map(int x, int y, int bg) {
    if (x <= 0 || y < 0 || x > WIDTH || y >= HEIGHT) {
        return bg;
    }
    return level.cells[x][y].terrain;
}

int fg_neighbours(int x, int y, int fg, int bg) {
    int n = 0;
    for (const auto &d : dirs) {
        n += get_map(x + d[0], y + d[1], bg) == fg;
    }
    return n;
}

void copy_back() {
    for (int x = 2; x <= WIDTH; x++) {
        for (int y = 1; y < HEIGHT; y++) {
            level.cells[x][y].terrain = new_locations[x][y];
        }
    }
}

// Works in place: a cell sees the new terrain of the column to its left and of the cell above it,
// and the old terrain elsewhere. With 3 or 4 foreground neighbours a cell stays as it was.
void pass_one(int bg, int fg) {
    for (int x = 2; x <= WIDTH; x++) {
        for (int y = 1; y < HEIGHT; y++) {
            int n = fg_neighbours(x, y, fg, bg);
            if (n <= 2) {
                level.cells[x][y].terrain = static_cast<int8_t>(bg);
            } else if (n >= 5) {
                level.cells[x][y].terrain = static_cast<int8_t>(fg);
            }
        }
    }
}

// Exactly five foreground neighbours turn a cell to background; with 4 or 6 it keeps its terrain.
// Results go to new_locations first, so each count sees the map as it stood before the pass.
void pass_two(int bg, int fg) {
    for (int x = 2; x <= WIDTH; x++) {
        for (int y = 1; y < HEIGHT; y++) {
            new_locations[x][y] = fg_neighbours(x, y, fg, bg) == 5 ? static_cast<int8_t>(bg)
                                                                   : level.cells[x][y].terrain;
        }
    }
    copy_back();
}

void pass_three(int bg, int fg) {
    for (int x = 2; x <= WIDTH; x++) {
        for (int y = 1; y < HEIGHT; y++) {
            new_locations[x][y] = fg_neighbours(x, y, fg, bg) < 3 ? static_cast<int8_t>(bg)
                                                                  : level.cells[x][y].terrain;
        }
    }
    copy_back();
}

void finish_map(int fg, int bg, bool lit, bool walled) {
    if (walled) {
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                if (level.cells[x][y].terrain != TER_STONE) {
                    continue;
                }
                for (const auto &d : dirs) {
                    int nx = x + d[0], ny = y + d[1];
                    if (nx < 1 || nx >= COLNO || ny < 0 || ny >= ROWNO) {
                        continue;
                    }
                    // There is no break, so the last matching direction in dirs decides: floor at
                    // the left alone gives a vertical wall, floor at the left and the lower right
                    // a horizontal one.
                    if (level.cells[nx][ny].terrain == TER_ROOM) {
                        level.cells[x][y].terrain =
                            ny != y ? TER_HORIZONTAL_WALL : TER_VERTICAL_WALL;
                    }
                }
            }
        }
    }
    if (lit) {
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                int t = level.cells[x][y].terrain;
                if ((!IS_ROCK(fg) && t == fg) || (!IS_ROCK(bg) && t == bg) ||
                    (bg == TER_TREE && t == bg) || (walled && IS_WALL(t))) {
                    level.cells[x][y].lit = 1;
                }
            }
        }
        for (int i = 0; i < nroom; i++) {
            rooms[i].lit = 1;
        }
    }
    // lava gives its own light
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            if (level.cells[x][y].terrain == TER_LAVA) {
                level.cells[x][y].lit = 1;
            }
        }
    }
}

// Whether (x, y) belongs to the fill: the start terrain, or any floor when anyroom.
bool fill_match(int x, int y, int fg_typ, bool anyroom) {
    int t = level.cells[x][y].terrain;
    return anyroom ? IS_ROOM(t) : t == fg_typ;
}

// Fills one horizontal run, then recurses into the rows above and below. It slides left to the
// start of the run and marks rightward. Marked squares carry rmno and are not entered again, which
// ends the recursion.
void fill_rm(int sx, int sy, int rmno, bool lit, bool anyroom, int fg_typ) {
    while (sx > 0 && fill_match(sx, sy, fg_typ, anyroom) &&
           level.cells[sx][sy].room_number != rmno) {
        sx--;
    }
    sx++;
    if (sx < min_rx) {
        min_rx = sx;
    }
    if (sy < min_ry) {
        min_ry = sy;
    }
    int i;
    for (i = sx; i <= WIDTH && level.cells[i][sy].terrain == fg_typ; i++) {
        map_cell &c = level.cells[i][sy];
        c.room_number = static_cast<uint8_t>(rmno);
        c.lit = lit;
        if (anyroom) {
            // the room's walls and doors join it as its edge
            for (int ii = i == sx ? i - 1 : i; ii <= i + 1; ii++) {
                for (int jj = sy - 1; jj <= sy + 1; jj++) {
                    if (ii < 1 || ii >= COLNO || jj < 0 || jj >= ROWNO) {
                        continue;
                    }
                    map_cell &w = level.cells[ii][jj];
                    if (IS_WALL(w.terrain) || IS_DOOR(w.terrain)) {
                        w.room_edge = 1;
                        if (lit) {
                            w.lit = 1;
                        }
                        if (w.room_number != rmno) {
                            w.room_number = SHARED;
                        }
                    }
                }
            }
        }
        n_loc_filled++;
    }
    const int nx = i;
    for (int ny : {sy - 1, sy + 1}) {
        if (ny < 0 || ny >= ROWNO) {
            continue;
        }
        for (i = sx; i < nx; i++) {
            if (fill_match(i, ny, fg_typ, anyroom)) {
                if (level.cells[i][ny].room_number != rmno) {
                    fill_rm(i, ny, rmno, lit, anyroom, fg_typ);
                }
            } else {
                // When the square straight above or below does not match, its left and right
                // neighbours are tried, so pockets that touch only at a corner become one room.
                if ((i > sx || i - 1 >= 1) && fill_match(i - 1, ny, fg_typ, anyroom) &&
                    level.cells[i - 1][ny].room_number != rmno) {
                    fill_rm(i - 1, ny, rmno, lit, anyroom, fg_typ);
                }
                if ((i < nx - 1 || i + 1 < COLNO) && i + 1 < COLNO &&
                    fill_match(i + 1, ny, fg_typ, anyroom) &&
                    level.cells[i + 1][ny].room_number != rmno) {
                    fill_rm(i + 1, ny, rmno, lit, anyroom, fg_typ);
                }
            }
        }
    }
    if (nx - 1 > max_rx) {
        max_rx = nx - 1;
    }
    if (sy > max_ry) {
        max_ry = sy;
    }
}

} // namespace

void init_map(int bg) {
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            level.cells[x][y].terrain = static_cast<int8_t>(bg);
        }
    }
}

// Only cells that are still background count towards the total, so exactly SEEDED cells turn.
// init_map must have laid the background first, or the loop may not find enough of it.
void init_fill(int bg, int fg) {
    int turned = 0;
    while (turned < SEEDED) {
        int x = 2 + rn2(WIDTH - 1), y = rnd(HEIGHT - 1);
        if (level.cells[x][y].terrain == bg) {
            level.cells[x][y].terrain = static_cast<int8_t>(fg);
            turned++;
        }
    }
}

void join_map(int bg, int fg) {
    for (int x = 2; x <= WIDTH; x++) {
        for (int y = 1; y < HEIGHT; y++) {
            map_cell &c = level.cells[x][y];
            if (c.terrain != fg || c.room_number != NO_ROOM) {
                continue;
            }
            min_rx = max_rx = x;
            min_ry = max_ry = y;
            n_loc_filled = 0;
            // Marks the pocket with the number the next added room will have, so a pocket that is
            // kept needs no renumbering.
            flood_fill_rm(x, y, nroom + ROOMOFFSET, false, false);
            if (n_loc_filled > 3) {
                add_room(min_rx, min_ry, max_rx, max_ry, false, RM_ORDINARY, true);
                rooms[nroom - 1].irregular = 1;
                if (nroom >= MAXNROFROOMS) {
                    goto joinm;
                }
            } else {
                // a pocket too small to be a room is filled in
                for (int sx = min_rx; sx <= max_rx; sx++) {
                    for (int sy = min_ry; sy <= max_ry; sy++) {
                        map_cell &s = level.cells[sx][sy];
                        // The bounding box can take in squares of other rooms, so the number
                        // decides. Resetting it frees the number for the next pocket.
                        if (s.room_number == nroom + ROOMOFFSET) {
                            s.terrain = static_cast<int8_t>(bg);
                            s.room_number = NO_ROOM;
                        }
                    }
                }
            }
        }
    }
joinm:
    // the rooms are joined in the order they were found, never sorted
    room *croom = &rooms[0];
    for (room *croom2 = &rooms[1]; croom2->high_x >= 0 && croom2 < &rooms[nroom]; croom2++) {
        map_pos sm, em;
        if (!somexy(croom, &sm) || !somexy(croom2, &em)) {
            impossible("No start/end room loc in join_map.");
            sm.x = static_cast<int8_t>(croom->low_x + (croom->high_x - croom->low_x) / 2);
            sm.y = static_cast<int8_t>(croom->low_y + (croom->high_y - croom->low_y) / 2);
            em.x = static_cast<int8_t>(croom2->low_x + (croom2->high_x - croom2->low_x) / 2);
            em.y = static_cast<int8_t>(croom2->low_y + (croom2->high_y - croom2->low_y) / 2);
        }
        (void)dig_corridor(&sm, &em, false, fg, bg);
        bool right = croom2->low_x > croom->high_x;
        bool above_or_below = croom2->high_y < croom->low_y || croom2->low_y > croom->high_y;
        // Move on to the room just joined when it lies wholly to the right, or two times in three
        // when it lies wholly above or below. Otherwise the next room is joined to the same croom.
        if (right || (above_or_below && rn2(3))) {
            croom = croom2;
        }
    }
}

// The fill matches the terrain of the start square. Set the four bounds to that square and
// n_loc_filled to 0 beforehand, since the fill only widens and adds.
void flood_fill_rm(int sx, int sy, int rmno, bool lit, bool anyroom) {
    fill_rm(sx, sy, rmno, lit, anyroom, level.cells[sx][sy].terrain);
}

void mkmap(lev_init *init) {
    const int fg = init->fg, bg = init->bg;
    bool lit;
    if (init->lit < 0) {
        // Down to depth 9 the first test always passes, since rnd(10) is at most 10; at depth 20
        // it passes 10 times in 21. The second leaves one map in 77 dark anyway.
        lit = rnd(1 + std::abs(depth(&u.level_now))) < 11 && rn2(77);
    } else {
        lit = init->lit != 0;
    }
    int8_t scratch[COLNO][ROWNO - 1];
    new_locations = scratch;
    init_map(bg);
    init_fill(bg, fg);
    pass_one(bg, fg);
    pass_two(bg, fg);
    if (init->smoothed) {
        pass_three(bg, fg);
        pass_three(bg, fg);
    }
    if (init->joined) {
        join_map(bg, fg);
    }
    finish_map(fg, bg, lit, init->walled);
    if (init->walled && init->joined) {
        level.flags.maze_level = 0;
        level.flags.cavernous = 1;
    }
    new_locations = nullptr;
}

// hx and hy lie one past the rectangle. The walk goes from the last room down, so a room moved
// into a freed slot has already been looked at: with five rooms, removing index 2 brings index 4
// there.
void remove_rooms(int lx, int ly, int hx, int hy) {
    for (int i = nroom - 1; i >= 0; i--) {
        room &r = rooms[i];
        if (r.high_x < lx || r.low_x >= hx || r.high_y < ly || r.low_y >= hy) {
            continue; // no overlap
        }
        if (r.low_x < lx || r.high_x >= hx || r.low_y < ly || r.high_y >= hy) {
            if (!r.irregular) {
                impossible("regular room in joined map");
            }
            continue;
        }
        // wholly inside: its squares name no room any more (a part drawn over them has cleared
        // them, but a cave taken whole keeps them), and the last room takes its slot
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                if (level.cells[x][y].room_number == i + ROOMOFFSET) {
                    level.cells[x][y].room_number = NO_ROOM;
                }
            }
        }
        nroom--;
        if (i != nroom) {
            rooms[i] = rooms[nroom];
            const int from = nroom + ROOMOFFSET, to = i + ROOMOFFSET;
            // The moved room's squares must follow it to its new number, which the loop above has
            // just freed.
            for (int x = 1; x < COLNO; x++) {
                for (int y = 0; y < ROWNO; y++) {
                    if (level.cells[x][y].room_number == from) {
                        level.cells[x][y].room_number = static_cast<uint8_t>(to);
                    }
                }
            }
        }
        rooms[nroom].high_x = -1;
    }
}
