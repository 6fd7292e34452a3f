// Water, lava, ice and drawbridges.
#pragma once

#include "dungeon/level.h"

// The side of a drawbridge's wall square, seen from its span (the span's direction bits).
enum { DB_NORTH = 0, DB_SOUTH = 1, DB_EAST = 2, DB_WEST = 3 };

// What a raised drawbridge spans (its underside bits), or -1 for any other square.
inline int underside(const map_cell &c) {
    return c.terrain == TER_RAISED_DRAWBRIDGE ? (c.info & DB_UNDER) : -1;
}

// ---- terrain predicates (all false off the map)
// In the header: every monster asks them of every square around it, every turn.
inline bool is_pool(int x, int y) {
    if (!isok(x, y)) {
        return false;
    }
    const map_cell &c = level.cells[x][y];
    return c.terrain == TER_POOL || c.terrain == TER_MOAT || c.terrain == TER_WATER ||
           underside(c) == DB_MOAT;
}

inline bool is_lava(int x, int y) {
    if (!isok(x, y)) {
        return false;
    }
    const map_cell &c = level.cells[x][y];
    return c.terrain == TER_LAVA || underside(c) == DB_LAVA;
}
// True when the square is on the map and is ice, or a drawbridge span over ice.
bool is_ice(int x, int y);

// ---- drawbridge geometry
// For the wall square of a drawbridge (a door or the raised bridge's wall), the direction of its
// span (0 north, 1 south, 2 east, 3 west); -1 for any other square.
int is_drawbridge_wall(int x, int y);
// True for the wall side of a raised drawbridge.
bool is_db_wall(int x, int y);
// Finds a drawbridge at or next to (x, y) and moves (x, y) onto its span; false when none.
bool find_drawbridge(int *x, int *y);
// From a span, moves (x, y) to its wall square.
void get_wall_for_db(int *x, int *y);
// Makes a drawbridge at (x, y) whose wall is its neighbour in dir (0 north, 1 south, 2 east,
// 3 west); false when that neighbour is not a wall.
bool create_drawbridge(int x, int y, int dir, bool open);

// ---- moving and wrecking (x, y: the span; anything else is left alone)
void open_drawbridge(int x, int y);
void close_drawbridge(int x, int y);
void destroy_drawbridge(int x, int y);
