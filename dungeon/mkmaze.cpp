// Mazes and the special-level dispatch: choosing and loading a level file, the adjustments
// some levels need after loading, random mazes, wall shaping, level regions, the digging bounds
// and the water level's bubbles.
#include "dungeon/mkmaze.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "dungeon/sp_lev.h"
#include "hero/ball.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

// Turns a level name into a finished level and keeps the water level moving. makemaz builds the
// name; if load_special succeeds, fixup_special uses up what the loader left in lregions and
// lev_message, otherwise random_maze carves and fills a maze. place_lregion sets stairs, portals,
// branches or the arriving hero in a rectangle. The bubbles form a linked list from bbubbles to
// ebubbles: setup_waterlevel or restore_waterlevel builds it, movebubbles lifts the contents and
// has mv_bubble set them down, and unsetup_waterlevel frees it.
const int8_t spine_array[16] = {1, 2, 2, 2, 1, 4, 3, 9, 1, 6, 5, 8, 1, 10, 11, 7};

namespace {

// Each mask holds its width, its height and then one byte per row, which bubble_bit reads with the
// lowest bit as the leftmost column. A byte per row limits a bubble to eight columns.
const uint8_t bm2[] = {2, 1, 0x03};
const uint8_t bm3[] = {3, 2, 0x07, 0x07};
const uint8_t bm4[] = {4, 3, 0x06, 0x0F, 0x06};
const uint8_t bm5[] = {5, 3, 0x0E, 0x1F, 0x0E};
const uint8_t bm6[] = {6, 4, 0x1E, 0x3F, 0x3F, 0x1E};
const uint8_t bm7[] = {7, 4, 0x3E, 0x7F, 0x7F, 0x3E};
const uint8_t bm8[] = {8, 4, 0x7E, 0xFF, 0xFF, 0x7E};

} // namespace

// A bubble keeps its index into this table and save_waterlevel writes that index out, so
// reordering the masks would change the bubbles of saved games.
const uint8_t *const bmask[NUM_BUBBLE_MASKS] = {bm2, bm3, bm4, bm5, bm6, bm7, bm8};

bubble *bbubbles, *ebubbles;
int water_xmin, water_ymin, water_xmax, water_ymax;
// Set when bubbles are set up or restored, so that the next level to pass through fixup_special
// frees them.
bool was_waterlevel;
// The magic portal found by set_wportal; null means it has to be looked up again. The trap itself
// stays in the level's trap list.
trap *wportal;

namespace {

constexpr int WALKSTACK = 420;

// One step of the maze carver: 0 up, 1 right, 2 down, 3 left.
void maze_move(int *x, int *y, int dir) {
    switch (dir) {
    case 0:
        --*y;
        break;
    case 1:
        ++*x;
        break;
    case 2:
        ++*y;
        break;
    case 3:
        --*x;
        break;
    default:
        panic("move: bad direction");
    }
}

// Maze cells lie two squares apart, so the target is two steps away with a wall between. Stone
// there means a cell not yet carved. x and y are copies, so the caller's position is untouched.
bool okay(int x, int y, int dir) {
    maze_move(&x, &y, dir);
    maze_move(&x, &y, dir);
    if (x < 3 || y < 3 || x > x_maze_max || y > y_maze_max) {
        return false;
    }
    return level.cells[x][y].terrain == TER_STONE;
}

// locale is indexed column first, with the wall itself at [1][1], and is true for wall or stone.
// The result is 1 when a spine runs towards (dx, dy). For dx = 1 the squares above and below the
// wall and its right neighbour are tested; if all four are solid, the spine is dropped.
int extend_spine(int locale[3][3], bool wall_there, int dx, int dy) {
    if (!wall_there) {
        return 0;
    }
    int nx = 1 + dx, ny = 1 + dy;
    if (dx) {
        // the spine goes sideways unless it is buried in walls above and below
        return locale[1][0] && locale[1][2] && locale[nx][0] && locale[nx][2] ? 0 : 1;
    }
    return locale[0][1] && locale[2][1] && locale[0][ny] && locale[2][ny] ? 0 : 1;
}

bool is_medusa_level() {
    return on_level(&u.level_now, &dungeon_topology.medusa_level);
}

// ---- the adjustments made after a level file is loaded

void stone_proof_statue(object *otmp) {
    // Draws again until the species is not stone-proof. The weight goes with the species, so it is
    // worked out anew after each draw.
    while (stone_proof_species(otmp->species)) {
        otmp->species = rndmonnum();
        otmp->total_weight = static_cast<uint32_t>(weight(otmp));
    }
}

// Works in the first room: one to four tries at a statue, each given up if its random square fails
// goodpos, then one more statue placed without that test.
void medusa_statues() {
    if (nroom == 0) {
        return;
    }
    room *croom = &rooms[0];
    for (int tryct = rnd(4); tryct; tryct--) {
        int x = somex(croom), y = somey(croom);
        if (goodpos(x, y, nullptr, 0)) {
            if (object *otmp = mk_tt_object(STATUE, x, y)) {
                stone_proof_statue(otmp);
            }
        }
    }
    object *otmp;
    int x = somex(croom), y = somey(croom);
    if (rn2(2)) {
        otmp = mk_tt_object(STATUE, x, y);
    } else {
        otmp = mkcorpstat(STATUE, nullptr, rndmonnum(), x, y, false);
    }
    if (otmp) {
        stone_proof_statue(otmp);
    }
}

// The morgue kind serves to find the room, which is then set back to ordinary with the morgue and
// graveyard flags cleared. Each square gets 600 to 899 gold; of those without a pool, 2 in 9 on
// average get a land mine and 1 in 9 a spiked pit.
void knox_treasury() {
    room *croom = search_special(RM_MORGUE);
    if (!croom) {
        return;
    }
    croom->kind = RM_ORDINARY;
    level.flags.has_morgue = 0;
    level.flags.graveyard = 0;
    for (int x = croom->low_x; x <= croom->high_x; x++) {
        for (int y = croom->low_y; y <= croom->high_y; y++) {
            (void)mkgold(600 + rn2(300), x, y);
            if (!rn2(3) && !is_pool(x, y)) {
                (void)maketrap(x, y, rn2(3) ? LANDMINE : SPIKED_PIT);
            }
        }
    }
}

} // namespace

void fixup_special() {
    bool added_branch = false;
    // The bubbles of an earlier water level are still listed: free them and end the hero's
    // underwater state, which belonged to that level.
    if (was_waterlevel) {
        was_waterlevel = false;
        u.status_bits &= ~hero_state::underwater;
        unsetup_waterlevel();
    } else if (Is_waterlevel(&u.level_now)) {
        level.flags.hero_memory = 0;
        was_waterlevel = true;
        setup_waterlevel();
    }

    // A region's kind decides its use: 0 and 1 are stairs, 2 a portal, 3 the branch. Kinds 4 to 6
    // are arrival areas, stored in updest and dndest instead of being placed now; kind 4 fills
    // both.
    for (lev_region &r : lregions) {
        level_id dest{0, 0};
        const level_id *destp = nullptr;
        switch (r.kind) {
        case 3:
            added_branch = true;
            break;
        case 2:
            // A name starting with a digit is a level number in the present dungeon, so "3" leads
            // to its level 3. Other names are looked up, and an unknown one skips the region.
            if (r.name[0] >= '0' && r.name[0] <= '9') {
                dest.dnum = u.level_now.dnum;
                dest.dlevel = static_cast<int8_t>(std::atoi(r.name.c_str()));
            } else if (special_level_node *sp = find_level(r.name.c_str())) {
                dest = sp->level;
            } else {
                impossible("portal to an unknown level \"%s\"", r.name.c_str());
                continue;
            }
            destp = &dest;
            break;
        default:
            break;
        }
        if (r.kind <= 3) {
            place_lregion(r.x1, r.y1, r.x2, r.y2, r.nx1, r.ny1, r.nx2, r.ny2, r.kind, destp);
        }
        if (r.kind == 4 || r.kind == 5) {
            updest = {r.x1, r.y1, r.x2, r.y2, r.nx1, r.ny1, r.nx2, r.ny2};
        }
        if (r.kind == 4 || r.kind == 6) {
            dndest = {r.x1, r.y1, r.x2, r.y2, r.nx1, r.ny1, r.nx2, r.ny2};
        }
    }
    // No region placed the branch, so it may go anywhere: zero bounds stand for the whole level.
    if (!added_branch && Is_branchlev(&u.level_now)) {
        place_lregion(0, 0, 0, 0, 0, 0, 0, 0, 3, nullptr);
    }

    if (In_sokoban(&u.level_now)) {
        sokoban_detect();
    }

    if (is_medusa_level()) {
        medusa_statues();
    } else if (on_level(&u.level_now, &dungeon_topology.wiz1_level)) {
        if (room *croom = search_special(RM_MORGUE)) {
            create_secret_door(croom, 14);
        }
    } else if (on_level(&u.level_now, &dungeon_topology.knox_level)) {
        knox_treasury();
    } else if ((urole.filecode && std::strcmp(urole.filecode, "Pri") == 0 &&
                In_quest(&u.level_now)) ||
               on_level(&u.level_now, &dungeon_topology.castle_level)) {
        level.flags.graveyard = 1;
    } else if (on_level(&u.level_now, &dungeon_topology.sanctum_level)) {
        if (room *croom = search_special(RM_TEMPLE)) {
            create_secret_door(croom, 15);
        }
    } else if (on_level(&u.level_now, &dungeon_topology.orcus_level)) {
        // next is read first because mongone may take m out of the list.
        for (monster *m = level.monster_list, *next; m; m = next) {
            next = m->next;
            if (m->is_shopkeeper) {
                mongone(m);
            }
        }
    }

    // Shows the message line by line. The bound is inclusive because a final newline leaves start
    // equal to the size, where find and substr are still valid; that yields one empty last line.
    if (!lev_message.empty()) {
        size_t start = 0;
        while (start <= lev_message.size()) {
            size_t nl = lev_message.find('\n', start);
            std::string line = lev_message.substr(start, nl == std::string::npos ? nl : nl - start);
            pline("%s", line.c_str());
            if (nl == std::string::npos) {
                break;
            }
            start = nl + 1;
        }
        lev_message.clear();
    }
    lregions.clear();
}

namespace {

// ---- the file name of a special level

// Debug mode: SPLEVTYPE="name-N,..." picks the variant N of the level whose file name without
// its number is name-.
void splev_override(char *protofile, int rndlevs) {
    const char *ep = std::getenv("SPLEVTYPE");
    const char *dash = std::strrchr(protofile, '-');
    if (!ep || !dash) {
        return;
    }
    size_t len = size_t(dash - protofile) + 1;
    char buf[256];
    // strtok writes into the text it splits, so it works on a copy of the environment string.
    std::snprintf(buf, sizeof buf, "%s", ep);
    for (char *entry = std::strtok(buf, ","); entry; entry = std::strtok(nullptr, ",")) {
        // The entry must go on past the dash, and case does not matter. With protofile "abc-1" and
        // the entry "ABC-3", len is 4 and the name becomes "abc-3" if there are at least three
        // variants.
        if (std::strlen(entry) > len && strncasecmp(entry, protofile, len) == 0) {
            char *end = nullptr;
            long n = std::strtol(entry + len, &end, 10);
            if (end != entry + len && *end == '\0' && n >= 1 && n <= rndlevs) {
                std::snprintf(protofile + len, 20 - len, "%ld", n % 100);
            }
            return;
        }
    }
}

void random_maze() {
    level.flags.maze_level = 1;
    for (int x = 2; x <= x_maze_max; x++) {
        for (int y = 2; y <= y_maze_max; y++) {
            // Squares with both coordinates odd are stone, the cells still to be carved; the rest
            // is wall. walkfrom relies on this grid, so carving has to start on an odd square.
            level.cells[x][y].terrain = (x % 2 && y % 2) ? TER_STONE : TER_HORIZONTAL_WALL;
        }
    }
    map_pos mm;
    mm.x = static_cast<int8_t>(3 + 2 * rn2(x_maze_max / 2 - 1));
    mm.y = static_cast<int8_t>(3 + 2 * rn2(y_maze_max / 2 - 1));
    walkfrom(mm.x, mm.y);
    (void)mksobj_at(BOULDER, mm.x, mm.y, true, false);
    wallification(2, 2, x_maze_max, y_maze_max, true);

    // The upstair comes first because the search for the invocation square below measures from it.
    mazexy(&mm);
    mkstairs(mm.x, mm.y, true, nullptr);
    if (!Invocation_lev(&u.level_now)) {
        mazexy(&mm);
        mkstairs(mm.x, mm.y, false, nullptr);
    } else {
        // Refuses a square that shares a row, column or diagonal with the upstair, lies within 11
        // squares of it, has a terrain up to TER_DOOR or is occupied. With the stair at (20, 10),
        // (30, 12) is too near at distance 10, while (40, 13) passes the position tests.
        auto bad_spot = [](int x, int y) {
            int dx = std::abs(x - upstair.x), dy = std::abs(y - upstair.y);
            return x == upstair.x || y == upstair.y || dx == dy || std::max(dx, dy) <= 11 ||
                   level.cells[x][y].terrain <= TER_DOOR || occupied(x, y);
        };
        int x = 0, y = 0;
        bool found = false;
        // Random tries come first. The scan after them covers the same range, columns 7 to
        // x_maze_max - 5 and rows 6 to y_maze_max - 4, so a usable square is found if there is
        // one.
        for (int tries = 0; tries < 1000 && !found; tries++) {
            x = 7 + rn2(x_maze_max - 11);
            y = 6 + rn2(y_maze_max - 9);
            found = !bad_spot(x, y);
        }
        for (int sx = 7; sx < x_maze_max - 4 && !found; sx++) {
            for (int sy = 6; sy < y_maze_max - 3 && !found; sy++) {
                if (!bad_spot(sx, sy)) {
                    x = sx;
                    y = sy;
                    found = true;
                }
            }
        }
        if (found) {
            inv_pos.x = static_cast<int8_t>(x);
            inv_pos.y = static_cast<int8_t>(y);
        } else {
            impossible("no place for the invocation on this level");
        }
    }
    place_branch(Is_branchlev(&u.level_now), 0, 0);

    // The contents are 11 to 18 objects, about half of them drawn as gems, 2 to 11 boulders, 0 to
    // 2 minotaurs, 7 to 11 random monsters, 7 to 12 heaps of gold and 7 to 12 traps. mazexy may
    // pick a square more than once.
    for (int n = 11 + rn2(8); n; n--) {
        mazexy(&mm);
        (void)mkobj_at(rn2(2) ? GEM_CLASS : 0, mm.x, mm.y, true);
    }
    for (int n = 2 + rn2(10); n; n--) {
        mazexy(&mm);
        (void)mksobj_at(BOULDER, mm.x, mm.y, true, false);
    }
    for (int n = rn2(3); n; n--) {
        mazexy(&mm);
        (void)makemon(&mons[PM_MINOTAUR], mm.x, mm.y, 0);
    }
    for (int n = 7 + rn2(5); n; n--) {
        mazexy(&mm);
        (void)makemon(nullptr, mm.x, mm.y, 0);
    }
    for (int n = 7 + rn2(6); n; n--) {
        mazexy(&mm);
        (void)mkgold(0, mm.x, mm.y);
    }
    for (int n = 7 + rn2(6); n; n--) {
        mktrap(0, true, nullptr, nullptr);
    }
}

} // namespace

// ---- making the level

void makemaz(const char *s) {
    char protofile[40]; // cut to 19 characters once made
    protofile[0] = '\0';
    special_level_node *sp = Is_special(&u.level_now);
    int rndlevs = sp ? sp->variant_count : 0;
    const dungeon_record &dgn = dungeons[u.level_now.dnum];
    if (*s) {
        if (sp && rndlevs > 1) {
            std::snprintf(protofile, sizeof protofile, "%s-%d", s, rnd(rndlevs));
        } else {
            std::snprintf(protofile, sizeof protofile, "%s", s);
        }
    } else if (dgn.proto[0]) {
        if (dunlevs_in_dungeon(&u.level_now) > 1) {
            // Fourteen characters of the prefix leave room for a two-digit level, a dash and a
            // two-digit variant: 14 + 2 + 1 + 2 = 19.
            if (sp && rndlevs > 1) {
                std::snprintf(protofile, sizeof protofile, "%.14s%d-%d", dgn.proto,
                              dunlev(&u.level_now), rnd(rndlevs));
            } else {
                std::snprintf(protofile, sizeof protofile, "%.14s%d", dgn.proto,
                              dunlev(&u.level_now));
            }
        } else if (sp && rndlevs > 1) {
            std::snprintf(protofile, sizeof protofile, "%.14s-%d", dgn.proto, rnd(rndlevs));
        } else {
            std::snprintf(protofile, sizeof protofile, "%.14s", dgn.proto);
        }
    }
    protofile[19] = '\0';
    if (flags.debug_mode && protofile[0] && sp && rndlevs > 1) {
        splev_override(protofile, rndlevs);
    }
    if (protofile[0]) {
        char file[32];
        std::snprintf(file, sizeof file, "%s.lev", protofile);
        if (load_special(file)) {
            fixup_special();
            dmonsfree();
            return;
        }
        if (sp_load_error[0]) {
            impossible("%s: %s", file, sp_load_error);
        }
        // A failed load is reported, and the hero still gets a level from random_maze below.
        impossible("Couldn't load \"%s\" - making a maze.", file);
    }
    random_maze();
}

// Depth-first carving with a stack of its own instead of recursion. The top cell becomes floor,
// the wall towards one random uncarved neighbour is opened and that neighbour is pushed; a cell
// without such a neighbour is popped. On a fresh grid this makes no loops, so a single path links
// any two cells.
void walkfrom(int x, int y) {
    int stack_x[WALKSTACK], stack_y[WALKSTACK];
    int pos = 0;
    stack_x[pos] = x;
    stack_y[pos] = y;
    pos++;
    while (pos > 0) {
        x = stack_x[pos - 1];
        y = stack_y[pos - 1];
        map_cell &c = level.cells[x][y];
        // Later cells were stone when they were chosen, so just the start can be a door; it keeps
        // its terrain and state.
        if (!IS_DOOR(c.terrain)) {
            c.terrain = TER_ROOM;
            c.info = 0;
        }
        int dirs[4], q = 0;
        for (int a = 0; a < 4; a++) {
            if (okay(x, y, a)) {
                dirs[q++] = a;
            }
        }
        if (!q) {
            pos--;
            continue;
        }
        int dir = dirs[rn2(q)];
        maze_move(&x, &y, dir);
        level.cells[x][y].terrain = TER_ROOM;
        maze_move(&x, &y, dir);
        if (pos >= WALKSTACK) {
            panic("Overflow in walkfrom");
        }
        stack_x[pos] = x;
        stack_y[pos] = y;
        pos++;
    }
}

// Tries 100 random odd squares, then scans the odd squares in order, and panics if no floor turns
// up. With x_maze_max 76, xhalf is 37 and x is one of 3, 5 up to 75. The first test keeps rn2 from
// a range below 1.
void mazexy(map_pos *pos) {
    int xhalf = x_maze_max / 2 - 1, yhalf = y_maze_max / 2 - 1;
    if (xhalf >= 1 && yhalf >= 1) {
        for (int tries = 0; tries < 100; tries++) {
            int x = 3 + 2 * rn2(xhalf), y = 3 + 2 * rn2(yhalf);
            if (level.cells[x][y].terrain == TER_ROOM) {
                set_pos(pos, x, y);
                return;
            }
        }
    }
    for (int x = 3; x < x_maze_max && x < COLNO; x += 2) {
        for (int y = 3; y < y_maze_max && y < ROWNO; y += 2) {
            if (level.cells[x][y].terrain == TER_ROOM) {
                set_pos(pos, x, y);
                return;
            }
        }
    }
    panic("mazexy: can't find a place!");
}

// ---- wall shaping

bool iswall(int x, int y) {
    if (!isok(x, y)) {
        return false;
    }
    int t = level.cells[x][y].terrain;
    return IS_WALL(t) || IS_DOOR(t) || t == TER_SECRET_DOOR || t == TER_IRON_BARS;
}

// Here the outside of the map counts as stone, so walls at its rim are treated as backed by rock.
bool iswall_or_stone(int x, int y) {
    if (!isok(x, y)) {
        return true;
    }
    return level.cells[x][y].terrain == TER_STONE || iswall(x, y);
}

bool is_solid(int x, int y) {
    return !isok(x, y) || IS_STWALL(level.cells[x][y].terrain);
}

// With special, one roll of 20 settles the look of the whole area: 4 in 20 give ordinary walls, 2
// cloud, 4 moat, 4 ice, 3 lava and 3 iron bars.
void wallification(int x1, int y1, int x2, int y2, bool special) {
    if (special) {
        int e = rn2(20);
        if (e < 4) {
            wallify_stone(x1, y1, x2, y2);
        } else if (e < 6) {
            wallify_special(x1, y1, x2, y2, TER_CLOUD);
        } else if (e < 10) {
            wallify_special(x1, y1, x2, y2, TER_MOAT);
        } else if (e < 14) {
            wallify_special(x1, y1, x2, y2, TER_ICE);
        } else if (e < 17) {
            wallify_special(x1, y1, x2, y2, TER_LAVA);
        } else {
            wallify_special(x1, y1, x2, y2, TER_IRON_BARS);
        }
        return;
    }
    wallify_stone(x1, y1, x2, y2);
}

void wallify_special(int x1, int y1, int x2, int y2, int terrain) {
    if (x1 < 0 || x2 >= COLNO || x1 > x2 || y1 < 0 || y2 >= ROWNO || y1 > y2) {
        panic("wallify_fire: bad bounds (%d,%d) to (%d,%d)", x1, y1, x2, y2);
    }
    for (int x = x1; x <= x2; x++) {
        for (int y = y1; y <= y2; y++) {
            map_cell &c = level.cells[x][y];
            if (IS_WALL(c.terrain)) {
                c.terrain = static_cast<int8_t>(terrain);
                if (terrain == TER_LAVA) {
                    c.lit = 1;
                }
            } else if (c.terrain == TER_SECRET_DOOR || c.terrain == TER_SECRET_CORRIDOR ||
                       IS_DOOR(c.terrain)) {
                // Doors and secret ways become plain floor, and info is cleared so that no door
                // state stays on it.
                c.terrain = TER_ROOM;
                c.info = 0;
            }
        }
    }
}

void wallify_stone(int x1, int y1, int x2, int y2) {
    if (x1 < 0 || x2 >= COLNO || x1 > x2 || y1 < 0 || y2 >= ROWNO || y1 > y2) {
        panic("wallify_stone: bad bounds (%d,%d) to (%d,%d)", x1, y1, x2, y2);
    }
    // walls buried in rock are rock
    for (int x = x1; x <= x2; x++) {
        for (int y = y1; y <= y2; y++) {
            int t = level.cells[x][y].terrain;
            // The drawbridge wall is left out of both passes, so it keeps its terrain.
            if (!IS_WALL(t) || t == TER_DRAWBRIDGE_WALL) {
                continue;
            }
            bool buried = true;
            for (int dx = -1; dx <= 1 && buried; dx++) {
                for (int dy = -1; dy <= 1 && buried; dy++) {
                    if ((dx || dy) && !is_solid(x + dx, y + dy)) {
                        buried = false;
                    }
                }
            }
            if (buried) {
                level.cells[x][y].terrain = TER_STONE;
            }
        }
    }
    // the joint of each wall follows the walls around it
    for (int x = x1; x <= x2; x++) {
        for (int y = y1; y <= y2; y++) {
            int t = level.cells[x][y].terrain;
            if (!IS_WALL(t) || t == TER_DRAWBRIDGE_WALL) {
                continue;
            }
            int locale[3][3];
            for (int i = 0; i < 3; i++) {
                for (int j = 0; j < 3; j++) {
                    locale[i][j] = iswall_or_stone(x + i - 1, y + j - 1);
                }
            }
            // Builds the index into spine_array: up adds 8, down 4, right 2 and left 1. A wall
            // running on upwards and to the right gives 8 + 2 = 10.
            int bits = 0;
            bits |= extend_spine(locale, iswall(x, y - 1), 0, -1) << 3;
            bits |= extend_spine(locale, iswall(x, y + 1), 0, 1) << 2;
            bits |= extend_spine(locale, iswall(x + 1, y), 1, 0) << 1;
            bits |= extend_spine(locale, iswall(x - 1, y), -1, 0);
            // With no spine at all the wall keeps the kind it had.
            if (bits) {
                level.cells[x][y].terrain = spine_array[bits];
            }
        }
    }
}

// ---- digging bounds

void bound_digging() {
    if (on_level(&u.level_now, &dungeon_topology.earth_level)) {
        return;
    }
    const bool maze = level.flags.maze_level;
    // Whether the column (or row, within xmin..xmax) holds anything but stone, and whether all
    // of that is wall.
    auto column = [](int x, bool *all_wall) {
        bool any = false;
        *all_wall = true;
        for (int y = 0; y < ROWNO; y++) {
            int t = level.cells[x][y].terrain;
            if (t != TER_STONE) {
                any = true;
                *all_wall = *all_wall && IS_WALL(t);
            }
        }
        return any;
    };
    bool walls = false;
    int xmin = -1, xmax = -1;
    for (int x = 0; x < COLNO && xmin < 0; x++) {
        if (column(x, &walls)) {
            // The margin is one square when the outermost column is pure wall on a maze level,
            // else two. If column 5 is the first, xmin is 4 or 3, and squares up to and including
            // xmin become undiggable.
            xmin = std::max(0, x - (walls && maze ? 1 : 2));
        }
    }
    if (xmin < 0) {
        return; // nothing on the level to bound
    }
    for (int x = COLNO - 1; x >= 0 && xmax < 0; x--) {
        if (column(x, &walls)) {
            xmax = std::min(COLNO - 1, x + (walls && maze ? 1 : 2));
        }
    }
    // The rows are searched between the bounds just found, so the columns have to be settled
    // first.
    auto row = [xmin, xmax](int y, bool *all_wall) {
        bool any = false;
        *all_wall = true;
        for (int x = xmin; x <= xmax; x++) {
            int t = level.cells[x][y].terrain;
            if (t != TER_STONE) {
                any = true;
                *all_wall = *all_wall && IS_WALL(t);
            }
        }
        return any;
    };
    int ymin = -1, ymax = -1;
    for (int y = 0; y < ROWNO && ymin < 0; y++) {
        if (row(y, &walls)) {
            ymin = std::max(0, y - (walls && maze ? 1 : 2));
        }
    }
    for (int y = ROWNO - 1; y >= 0 && ymax < 0; y--) {
        if (row(y, &walls)) {
            ymax = std::min(ROWNO - 1, y + (walls && maze ? 1 : 2));
        }
    }
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            if (y <= ymin || y >= ymax || x <= xmin || x >= xmax) {
                level.cells[x][y].info |= WALL_UNDIGGABLE;
            }
        }
    }
}

// ---- level regions and portals

void mkportal(int x, int y, int dnum, int dlevel) {
    trap *t = maketrap(x, y, MAGIC_PORTAL);
    if (!t) {
        impossible("portal on top of portal??");
        return;
    }
    t->dst.dnum = static_cast<int8_t>(dnum);
    t->dst.dlevel = static_cast<int8_t>(dlevel);
}

// The second rectangle is shut out, borders included; given as zeros it covers just (0, 0).
// Corridor squares are accepted on maze levels alone.
bool bad_location(int x, int y, int nlx, int nly, int nhx, int nhy) {
    if (occupied(x, y)) {
        return true;
    }
    if (x >= nlx && x <= nhx && y >= nly && y <= nhy) {
        return true;
    }
    int t = level.cells[x][y].terrain;
    return !(t == TER_ROOM || t == TER_AIR || (level.flags.maze_level && t == TER_CORRIDOR));
}

// Returns whether the square was used. Without oneshot, an obstacle refuses the square. With it, a
// trap other than a magic portal is deleted and a monster in the arrival square is moved away,
// because there may be no better square to try.
bool put_lregion_here(int x, int y, int nlx, int nly, int nhx, int nhy, int kind, bool oneshot,
                      const level_id *dest) {
    if (bad_location(x, y, nlx, nly, nhx, nhy)) {
        if (!oneshot) {
            return false;
        }
        trap *t = t_at(x, y);
        if (t && t->kind != MAGIC_PORTAL) {
            deltrap(t);
        }
        if (bad_location(x, y, nlx, nly, nhx, nhy)) {
            return false;
        }
    }
    switch (kind) {
    case 4:
    case 5:
    case 6: {
        monster *mtmp = level.monster_grid[x][y];
        if (mtmp && !mtmp->buried) {
            if (!oneshot) {
                return false;
            }
            rloc(mtmp, false);
        }
        u_on_newpos(x, y);
        break;
    }
    case 2:
        if (dest) {
            mkportal(x, y, dest->dnum, dest->dlevel);
        }
        break;
    case 0:
    case 1:
        mkstairs(x, y, kind == 1, nullptr);
        break;
    case 3:
        place_branch(Is_branchlev(&u.level_now), x, y);
        break;
    default:
        break;
    }
    return true;
}

void place_lregion(int lx, int ly, int hx, int hy, int nlx, int nly, int nhx, int nhy, int kind,
                   const level_id *dest) {
    // lx 0 asks for the whole level. On a level with rooms the branch is left to place_branch,
    // which gets 0, 0 in place of a square; otherwise the bounds are opened to the map, leaving
    // out column 0 and row 0.
    if (!lx) {
        if (kind == 3 && nroom) {
            place_branch(Is_branchlev(&u.level_now), 0, 0);
            return;
        }
        lx = 1;
        hx = COLNO - 1;
        ly = 1;
        hy = ROWNO - 1;
    }
    if (lx < 1) {
        lx = 1;
    }
    if (hx > COLNO - 1) {
        hx = COLNO - 1;
    }
    if (ly < 0) {
        ly = 0;
    }
    if (hy > ROWNO - 1) {
        hy = ROWNO - 1;
    }
    // A single square offers no second choice, so it is forced from the first try.
    const bool oneshot = lx == hx && ly == hy;
    for (int tries = 0; tries < 200 && lx <= hx && ly <= hy; tries++) {
        int x = lx + rn2(hx - lx + 1), y = ly + rn2(hy - ly + 1);
        if (put_lregion_here(x, y, nlx, nly, nhx, nhy, kind, oneshot, dest)) {
            return;
        }
    }
    // As a last resort the rectangle is gone through in order, and the first square that can be
    // cleared is forced.
    for (int x = lx; x <= hx; x++) {
        for (int y = ly; y <= hy; y++) {
            if (put_lregion_here(x, y, nlx, nly, nhx, nhy, kind, true, dest)) {
                return;
            }
        }
    }
    impossible("Couldn't place lregion type %d!", kind);
}

// ---- the water level

namespace {

bool bubble_bit(const bubble *b, int i, int j) {
    return (bmask[b->mask][2 + j] >> i) & 1;
}

// What a bubble leaves behind it.
void set_water_pos(int x, int y) {
    map_cell &c = level.cells[x][y];
    c = map_cell{};
    c.memory = 41; // the remembered water
    c.terrain = TER_WATER;
}

} // namespace

void setup_waterlevel() {
    water_xmin = 3;
    water_ymin = 1;
    water_xmax = 78;
    water_ymax = 20;
    for (int x = water_xmin; x <= water_xmax && x < COLNO; x++) {
        for (int y = water_ymin; y <= water_ymax && y < ROWNO; y++) {
            map_cell &c = level.cells[x][y];
            c.memory = (c.memory & ~MEM_BACKGROUND_MASK) | 41;
        }
    }
    // The bubbles start on a grid with random spacing, 10 to 19 columns and 4 to 7 rows. The
    // widest spacing gives 4 * 3 = 12 bubbles, the narrowest 8 * 5 = 40.
    const int xskip = 10 + rn2(10), yskip = 4 + rn2(4);
    for (int x = water_xmin + 1; x <= water_xmax - 1; x += xskip) {
        for (int y = water_ymin + 1; y <= water_ymax - 1; y += yskip) {
            mk_bubble(x, y, rn2(7));
        }
    }
}

// Frees the bubbles but not the things their items point at. The portal is merely forgotten, as
// its trap is not owned here.
void unsetup_waterlevel() {
    for (bubble *b = bbubbles, *next; b; b = next) {
        next = b->next;
        delete b;
    }
    bbubbles = ebubbles = nullptr;
    wportal = nullptr;
}

void set_wportal() {
    for (wportal = ftrap; wportal; wportal = wportal->next) {
        if (wportal->kind == MAGIC_PORTAL) {
            return;
        }
    }
    impossible("set_wportal(): no portal!");
}

void mk_bubble(int x, int y, int n) {
    if (x >= water_xmax - 1 || y >= water_ymax - 1) {
        return;
    }
    if (n >= NUM_BUBBLE_MASKS) {
        impossible("n too large (mk_bubble)");
        n = NUM_BUBBLE_MASKS - 1;
    }
    if (n < 0) {
        n = 0;
    }
    const uint8_t *m = bmask[n];
    bubble *b = new bubble{};
    // Shifts back a bubble that would reach too far. With water_xmax 78, x 74 and width 8, the sum
    // 82 exceeds 77 and x becomes 69, so the last column is 76.
    if (x + m[0] > water_xmax - 1) {
        x = water_xmax - 1 - m[0];
    }
    if (y + m[1] > water_ymax - 1) {
        y = water_ymax - 1 - m[1];
    }
    b->x = static_cast<int8_t>(x);
    b->y = static_cast<int8_t>(y);
    b->dx = static_cast<int8_t>(1 - rn2(3));
    b->dy = static_cast<int8_t>(1 - rn2(3));
    b->mask = static_cast<int8_t>(n);
    // Appended at the tail. movebubbles walks the list both ways, so prev and next must agree.
    b->prev = ebubbles;
    b->next = nullptr;
    if (ebubbles) {
        ebubbles->next = b;
    } else {
        bbubbles = b;
    }
    ebubbles = b;
    mv_bubble(b, 0, 0, true);
}

// Shifts a bubble by at most one square each way, opens its new squares to air and sets down what
// movebubbles lifted. dx and dy are the step for this turn; the lasting drift is b->dx and b->dy,
// adjusted at the end.
void mv_bubble(bubble *b, int dx, int dy, bool initial) {
    if (dx < -1 || dx > 1) {
        dx = dx > 0 ? 1 : -1;
    }
    if (dy < -1 || dy > 1) {
        dy = dy > 0 ? 1 : -1;
    }
    const int w = bmask[b->mask][0], h = bmask[b->mask][1];
    // Bit 2 notes contact with the left or right border, bit 1 with the top or bottom, both taken
    // before the move. The switch at the end reads them.
    int colli = 0;
    if (b->x <= water_xmin + 1 || b->x + w - 1 >= water_xmax - 1) {
        colli |= 2;
    }
    if (b->y <= water_ymin + 1 || b->y + h - 1 >= water_ymax - 1) {
        colli |= 1;
    }
    if (b->x < water_xmin) {
        impossible("bubble xmin: x = %d, xmin = %d", b->x, water_xmin);
        b->x = static_cast<int8_t>(water_xmin);
    }
    if (b->y < water_ymin) {
        impossible("bubble ymin: y = %d, ymin = %d", b->y, water_ymin);
        b->y = static_cast<int8_t>(water_ymin);
    }
    if (b->x + w - 1 > water_xmax) {
        impossible("bubble xmax: x = %d, xmax = %d", b->x + w - 1, water_xmax);
        b->x = static_cast<int8_t>(water_xmax - w + 1);
    }
    if (b->y + h - 1 > water_ymax) {
        impossible("bubble ymax: y = %d, ymax = %d", b->y + h - 1, water_ymax);
        b->y = static_cast<int8_t>(water_ymax - h + 1);
    }
    // a move toward a border the bubble touches turns back
    if ((colli & 2) &&
        ((dx < 0 && b->x <= water_xmin + 1) || (dx > 0 && b->x + w - 1 >= water_xmax - 1))) {
        dx = -dx;
    }
    if ((colli & 1) &&
        ((dy < 0 && b->y <= water_ymin + 1) || (dy > 0 && b->y + h - 1 >= water_ymax - 1))) {
        dy = -dy;
    }
    b->x = static_cast<int8_t>(b->x + dx);
    b->y = static_cast<int8_t>(b->y + dy);
    // The squares turn to air before the contents arrive, so these are set down in the bubble and
    // not in water.
    for (int j = 0; j < h; j++) {
        for (int i = 0; i < w; i++) {
            int x = b->x + i, y = b->y + j;
            if (bubble_bit(b, i, j) && isok(x, y)) {
                map_cell &c = level.cells[x][y];
                c.terrain = TER_AIR;
                c.lit = 1;
                unblock_point(x, y);
            }
        }
    }
    // Each item remembers the square it was lifted from and moves by the same step as the bubble.
    for (bubble_item &it : b->items) {
        int nx = it.x + dx, ny = it.y + dy;
        switch (it.kind) {
        case 0:
            while (object *o = it.objs) {
                it.objs = o->next;
                o->next = nullptr;
                place_object(o, nx, ny);
                newsym(nx, ny);
            }
            break;
        case 1:
            (void)mnearto(it.mon, nx, ny, false);
            break;
        case 2: {
            // The old square is kept because u_on_newpos changes the hero's position, and the
            // place left behind needs redrawing.
            int ox = u.x, oy = u.y;
            u_on_newpos(nx, ny);
            newsym(ox, oy);
            if (monster *m = level.monster_grid[u.x][u.y]) {
                mnexto(m);
            }
            break;
        }
        case 3:
            // The trap stays the same object with new coordinates, so wportal remains valid.
            it.trp->tx = static_cast<int8_t>(nx);
            it.trp->ty = static_cast<int8_t>(ny);
            break;
        default:
            impossible("mv_bubble: unknown bubble contents");
            break;
        }
    }
    b->items.clear();
    // Contact with a border reverses the drift across it for coming turns; in a corner both parts
    // turn. Elsewhere a drifting bubble draws a new direction 1 time in 20 and a resting one 1 in
    // 5. initial holds back this random change, not the reversal.
    switch (colli) {
    case 1:
        b->dy = static_cast<int8_t>(-b->dy);
        break;
    case 3:
        b->dy = static_cast<int8_t>(-b->dy);
        b->dx = static_cast<int8_t>(-b->dx);
        break;
    case 2:
        b->dx = static_cast<int8_t>(-b->dx);
        break;
    default:
        if (!initial && !rn2((b->dx || b->dy) ? 20 : 5)) {
            b->dx = static_cast<int8_t>(1 - rn2(3));
            b->dy = static_cast<int8_t>(1 - rn2(3));
        }
        break;
    }
}

// Runs twice over the list: the first round lifts the contents of each bubble and turns its
// squares to water, the second moves the bubbles. In a single round, a later bubble could turn
// squares back to water that an earlier one had just opened.
void movebubbles() {
    // Flipped between the rounds, so the second runs against the first and the order alternates
    // from turn to turn.
    static bool up;
    if (!wportal) {
        set_wportal();
    }
    vision_recalc(2);
    // Ball and chain come off the map first, or the bubbles would lift them as plain objects; they
    // return after the hero has moved.
    if (uball) {
        unplacebc();
    }
    for (bubble *b = up ? bbubbles : ebubbles; b; b = up ? b->next : b->prev) {
        if (!b->items.empty()) {
            panic("movebubbles: cons != null");
        }
        const int w = bmask[b->mask][0], h = bmask[b->mask][1];
        for (int j = 0; j < h; j++) {
            for (int i = 0; i < w; i++) {
                if (!bubble_bit(b, i, j)) {
                    continue;
                }
                int x = b->x + i, y = b->y + j;
                if (!isok(x, y)) {
                    impossible("movebubbles: bad pos (%d,%d)", x, y);
                    continue;
                }
                if (object *pile = level.object_grid[x][y]) {
                    bubble_item it{0, int8_t(x), int8_t(y), nullptr, nullptr, nullptr};
                    object *tail = nullptr;
                    // Takes the top of the pile until none is left and appends at the tail, which
                    // keeps the pile's order in the chain.
                    for (object *o = pile; o; o = level.object_grid[x][y]) {
                        remove_object(o);
                        o->next = nullptr;
                        if (tail) {
                            tail->next = o;
                        } else {
                            it.objs = o;
                        }
                        tail = o;
                    }
                    b->items.push_back(it);
                }
                monster *m = level.monster_grid[x][y];
                if (m && !m->buried) {
                    // From here the item holds the monster. Emptying the grid also keeps an
                    // overlapping bubble from lifting it twice.
                    level.monster_grid[x][y] = nullptr;
                    newsym(x, y);
                    b->items.push_back({1, int8_t(x), int8_t(y), nullptr, m, nullptr});
                }
                if (!u_swallowed() && u.x == x && u.y == y) {
                    b->items.push_back({2, int8_t(x), int8_t(y), nullptr, nullptr, nullptr});
                }
                if (trap *t = t_at(x, y)) {
                    b->items.push_back({3, int8_t(x), int8_t(y), nullptr, nullptr, t});
                }
                set_water_pos(x, y);
                block_point(x, y);
            }
        }
    }
    up = !up;
    for (bubble *b = up ? bbubbles : ebubbles; b; b = up ? b->next : b->prev) {
        int rx = rn2(3), ry = rn2(3);
        // The step is the drift plus some chance. Drift 0 gives 1, 0 or -1 alike; drift 1 gives 2
        // or 1, both 1 after mv_bubble's clamp; drift -1 gives 0 one time in three, else -1.
        mv_bubble(b, b->dx + 1 - (!b->dx ? rx : (rx ? 1 : 0)),
                  b->dy + 1 - (!b->dy ? ry : (ry ? 1 : 0)), false);
    }
    if (uball) {
        placebc();
    }
    vision_full_recalc = 1;
}

void water_friction() {
    if (hero_swimming() && rn2(4)) {
        return;
    }
    bool eff = false;
    // A straight sideways move is upset 1 time in 3, a diagonal one 1 in 6. The sideways part is
    // then dropped and an up or down part drawn, which may be 0 and stop the hero.
    if (u.dx && !rn2(!u.dy ? 3 : 6)) {
        int dy;
        // Draws again while the new square is off the map or no pool. A 0 is accepted at once, so
        // the loop can end anywhere.
        do {
            dy = rn2(3) - 1;
        } while (dy && (!isok(u.x, u.y + dy) || !is_pool(u.x, u.y + dy)));
        u.dx = 0;
        u.dy = static_cast<int8_t>(dy);
        eff = true;
    } else if (u.dy && !rn2(!u.dx ? 3 : 5)) {
        int dx;
        do {
            dx = rn2(3) - 1;
        } while (dx && (!isok(u.x + dx, u.y) || !is_pool(u.x + dx, u.y)));
        u.dy = 0;
        u.dx = static_cast<int8_t>(dx);
        eff = true;
    }
    if (eff) {
        pline("水の流れがあなたの動きに影響を与えた．");
    }
}

void save_waterlevel(int fd, int mode) {
    if (!Is_waterlevel(&u.level_now)) {
        return;
    }
    // The modes are bits and can be combined, so writing has to come before freeing.
    if (mode & SAVE_WRITE) {
        int32_t n = 0;
        for (bubble *b = bbubbles; b; b = b->next) {
            n++;
        }
        // Five 32-bit values, low byte first: a count of 40 goes out as 40, 0, 0, 0.
        // restore_waterlevel puts them together in the same order, whatever the byte order of the
        // machine.
        uint8_t head[20];
        const int32_t vals[5] = {n, water_xmin, water_ymin, water_xmax, water_ymax};
        for (int i = 0; i < 5; i++) {
            for (int k = 0; k < 4; k++) {
                head[4 * i + k] = uint8_t(uint32_t(vals[i]) >> (8 * k));
            }
        }
        bwrite(fd, head, sizeof head);
        // The records follow list order, so reading them back rebuilds the same order. Contents
        // are not written; mv_bubble has emptied the items by the end of each move.
        for (bubble *b = bbubbles; b; b = b->next) {
            uint8_t rec[BUBBLE_RECORD_SIZE] = {};
            rec[0] = uint8_t(b->x);
            rec[1] = uint8_t(b->y);
            rec[2] = uint8_t(b->dx);
            rec[3] = uint8_t(b->dy);
            rec[4] = uint8_t(b->mask); // the mask's number; the links stay zero
            bwrite(fd, rec, sizeof rec);
        }
    }
    if (mode & SAVE_FREE) {
        unsetup_waterlevel();
    }
}

bool restore_waterlevel(int fd) {
    if (!Is_waterlevel(&u.level_now)) {
        return true;
    }
    // The level's traps must already be in ftrap, or the portal is not found.
    set_wportal();
    uint8_t head[20];
    if (mread(fd, head, sizeof head) != 0) {
        return false;
    }
    int32_t vals[5];
    for (int i = 0; i < 5; i++) {
        uint32_t v = 0;
        for (int k = 0; k < 4; k++) {
            v |= uint32_t(head[4 * i + k]) << (8 * k);
        }
        vals[i] = int32_t(v);
    }
    const int32_t n = vals[0];
    // Refuses a count beyond the squares of the map and bounds that are reversed or off the map,
    // since later loops and cell accesses depend on them.
    if (n < 0 || n > COLNO * ROWNO || vals[1] < 1 || vals[3] >= COLNO || vals[1] > vals[3] ||
        vals[2] < 0 || vals[4] >= ROWNO || vals[2] > vals[4]) {
        return false;
    }
    // Bubbles gather here first, so a failed read can delete them without touching the live list.
    std::vector<bubble *> read;
    for (int32_t i = 0; i < n; i++) {
        uint8_t rec[BUBBLE_RECORD_SIZE];
        if (mread(fd, rec, sizeof rec) != 0 || rec[4] >= NUM_BUBBLE_MASKS) {
            for (bubble *b : read) {
                delete b;
            }
            return false;
        }
        bubble *b = new bubble{};
        b->x = int8_t(rec[0]);
        b->y = int8_t(rec[1]);
        b->dx = int8_t(rec[2]);
        b->dy = int8_t(rec[3]);
        b->mask = int8_t(rec[4]);
        read.push_back(b);
    }
    // The records have passed their checks, so the old list can go. This also clears wportal,
    // which is looked up again.
    unsetup_waterlevel();
    wportal = nullptr;
    set_wportal();
    water_xmin = vals[1];
    water_ymin = vals[2];
    water_xmax = vals[3];
    water_ymax = vals[4];
    for (bubble *b : read) {
        b->prev = ebubbles;
        if (ebubbles) {
            ebubbles->next = b;
        } else {
            bbubbles = b;
        }
        ebubbles = b;
    }
    // The bounds must be in place before the air is opened, since mv_bubble corrects positions
    // against them.
    for (bubble *b = bbubbles; b; b = b->next) {
        mv_bubble(b, 0, 0, true);
    }
    was_waterlevel = true;
    return true;
}

const char *waterbody_name(int x, int y) {
    if (!isok(x, y)) {
        return "酒";
    }
    const map_cell &c = level.cells[x][y];
    const int t = c.terrain;
    const int under = c.info & DB_UNDER;
    if (is_lava(x, y)) {
        return "溶岩";
    }
    if (t == TER_ICE || (t == TER_RAISED_DRAWBRIDGE && under == DB_ICE)) {
        return "氷";
    }
    bool pool_or_water = t == TER_POOL || t == TER_WATER;
    bool special_water = is_medusa_level() || Is_waterlevel(&u.level_now) ||
                         on_level(&u.level_now, &dungeon_topology.juiblex_level);
    // On ordinary levels whatever is neither pool nor open water is called a moat here, as is a
    // raised drawbridge over a moat on any level. On Medusa's, Juiblex's and the water level other
    // squares go on to the tests below.
    if ((!pool_or_water && !special_water) || (t == TER_RAISED_DRAWBRIDGE && under == DB_MOAT)) {
        return "堀";
    }
    if (!pool_or_water && on_level(&u.level_now, &dungeon_topology.juiblex_level)) {
        return "沼";
    }
    if (t == TER_POOL) {
        return "水たまり";
    }
    // Left over are TER_WATER squares and, on Medusa's and the water level, squares such as moat.
    return "水中";
}
