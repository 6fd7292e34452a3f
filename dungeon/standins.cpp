// Stand-ins for the dungeon work still to be built: level creation and change, regions.
#include "dungeon/standins.h"

#include <cstring>

#include "core/decl.h"
#include "dungeon/level.h"

// Until levels are made for real, every level is one lit room with its stairs.
void mklev() {
    std::memset(&level, 0, sizeof level);
    level.flags.hero_memory = 1;
    for (int x = 30; x <= 50; x++) {
        for (int y = 6; y <= 14; y++) {
            map_cell &c = level.cells[x][y];
            bool vwall = x == 30 || x == 50, hwall = y == 6 || y == 14;
            c.terrain = vwall ? TER_VERTICAL_WALL : hwall ? TER_HORIZONTAL_WALL : TER_ROOM;
            c.lit = 1;
        }
    }
    level.cells[30][6].terrain = TER_TOP_LEFT_CORNER;
    level.cells[50][6].terrain = TER_TOP_RIGHT_CORNER;
    level.cells[30][14].terrain = TER_BOTTOM_LEFT_CORNER;
    level.cells[50][14].terrain = TER_BOTTOM_RIGHT_CORNER;
    upstair = {34, 10, {}, 1};
    dnstair = {46, 10, {}, 0};
    level.cells[34][10].terrain = TER_STAIRS;
    level.cells[34][10].info = LA_UP;
    level.cells[46][10].terrain = TER_STAIRS;
    level.cells[46][10].info = LA_DOWN;
}

void save_currentstate() {}

void deferred_goto() {
    u.goto_kind = 0;
}

void run_regions() {}

void dgn_growths(int showmsg, int update) {
    (void)showmsg;
    (void)update;
}

void do_storms() {}

void movebubbles() {}


// Level change is not built yet: the hero stays where it is.
void goto_level(level_id *newlevel, bool at_stairs, bool falling, bool portal) {
    (void)newlevel;
    (void)at_stairs;
    (void)falling;
    (void)portal;
}
