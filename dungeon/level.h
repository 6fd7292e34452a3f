// The level the hero stands on: its map cells, object and monster grids, lists, flags, rooms,
// doors and stairs. Only this one level lives in memory; the others wait in their level files.
#pragma once

#include <cstdint>

#include "core/hero.h" // level_id

struct object;
struct monster;
struct shop_damage;

enum { COLNO = 80, ROWNO = 21 };
// A square of the map: column 0 is never part of it.
inline bool isok(int x, int y) {
    return x >= 1 && x <= COLNO - 1 && y >= 0 && y <= ROWNO - 1;
}

// ---- terrain codes (the `terrain` byte of a cell)
enum terrain_type : int8_t {
    TER_STONE = 0,
    TER_VERTICAL_WALL = 1,
    TER_HORIZONTAL_WALL = 2,
    TER_TOP_LEFT_CORNER = 3,
    TER_TOP_RIGHT_CORNER = 4,
    TER_BOTTOM_LEFT_CORNER = 5,
    TER_BOTTOM_RIGHT_CORNER = 6,
    TER_CROSS_WALL = 7,
    TER_T_UP_WALL = 8,
    TER_T_DOWN_WALL = 9,
    TER_T_LEFT_WALL = 10,
    TER_T_RIGHT_WALL = 11,
    TER_DRAWBRIDGE_WALL = 12,
    TER_TREE = 13,
    TER_SECRET_DOOR = 14,
    TER_SECRET_CORRIDOR = 15,
    TER_POOL = 16,
    TER_MOAT = 17,
    TER_WATER = 18,
    TER_RAISED_DRAWBRIDGE = 19,
    TER_LAVA = 20,
    TER_IRON_BARS = 21,
    TER_DOOR = 22,
    TER_CORRIDOR = 23,
    TER_ROOM = 24,
    TER_STAIRS = 25,
    TER_LADDER = 26,
    TER_FOUNTAIN = 27,
    TER_THRONE = 28,
    TER_SINK = 29,
    TER_TOILET = 30,
    TER_GRAVE = 31,
    TER_ALTAR = 32,
    TER_ICE = 33,
    TER_LOWERED_DRAWBRIDGE = 34,
    TER_AIR = 35,
    TER_CLOUD = 36,
    TER_MAX = 36
};

// ---- the packed memory word of a cell
constexpr uint32_t MEM_BACKGROUND_MASK = 0x0000003F; // bits 0-5: a map-symbol number
constexpr int MEM_TRAP_SHIFT = 6;                    // bits 6-10: a trap kind
constexpr uint32_t MEM_TRAP_MASK = 0x000007C0;
constexpr int MEM_OBJECT_SHIFT = 11; // bits 11-20: object type + 1, or species + 1 of a corpse
constexpr uint32_t MEM_OBJECT_MASK = 0x001FF800;
constexpr uint32_t MEM_CORPSE = 0x00200000;         // bit 21
constexpr uint32_t MEM_UNSEEN_MONSTER = 0x00400000; // bit 22
constexpr uint32_t MEM_USED_BITS = 0x007FFFFF;

// One map position, 8 bytes as the level file stores it. Bit fields are laid out from the low
// bit up, which is the order the file keeps.
struct map_cell {
    uint32_t memory;
    int8_t terrain;
    uint8_t seen_from; // one bit a direction the square was seen from
    uint8_t info : 5;  // meaning depends on the terrain
    uint8_t horizontal : 1;
    uint8_t lit : 1;
    uint8_t was_lit : 1;
    uint8_t room_number : 6; // 0 none, 1 shared wall, 2 subroom wall, 3+ room index + 3
    uint8_t room_edge : 1;
    uint8_t door_warned : 1; // the watch has warned the hero off picking this door's lock
};
static_assert(sizeof(map_cell) == 8);

// Room numbers with a meaning of their own.
enum { NO_ROOM = 0, SHARED = 1, SHARED_PLUS = 2, ROOMOFFSET = 3 };

// info bits of doors
enum {
    D_NODOOR = 0,
    D_BROKEN = 0x01,
    D_ISOPEN = 0x02,
    D_CLOSED = 0x04,
    D_LOCKED = 0x08,
    D_TRAPPED = 0x10
};
// info bits of stone and walls
enum { WM_MASK = 0x07, WALL_UNDIGGABLE = 0x08, WALL_UNPASSABLE = 0x10 };
// info bits of stairs and ladders
enum { LA_UP = 0x01, LA_DOWN = 0x02 };
// info of altars: alignment in bits 0-2, and the shrine bit
enum { AM_NONE = 0, AM_CHAOTIC = 1, AM_NEUTRAL = 2, AM_LAWFUL = 4, AM_MASK = 7, AM_SHRINE = 8 };
// info bits of fountains, sinks and trees
enum { FOUNTAIN_LOOTED = 0x01, FOUNTAIN_WARNED = 0x02 };
enum { SINK_PUDDING_OUT = 0x01, SINK_DISHWASHER_OUT = 0x02, SINK_RING_FOUND = 0x04 };
enum { TREE_LOOTED = 0x01, TREE_SWARM = 0x02 };
// info of a raised drawbridge: its side in bits 0-1, what lies under it in bits 2-4
enum {
    DB_DIR = 0x03,
    DB_UNDER = 0x1C,
    DB_MOAT = 0x00,
    DB_LAVA = 0x04,
    DB_ICE = 0x08,
    DB_FLOOR = 0x10
};

// 8 bytes of level properties, saved whole with the level.
struct level_flags {
    uint8_t fountain_count;
    uint8_t sink_count;
    uint8_t has_shop : 1;
    uint8_t has_vault : 1;
    uint8_t has_zoo : 1;
    uint8_t has_throne_room : 1;
    uint8_t has_morgue : 1;
    uint8_t has_beehive : 1;
    uint8_t has_barracks : 1;
    uint8_t has_temple : 1;
    uint8_t has_lemure_pit : 1;
    uint8_t has_migo_hive : 1;
    uint8_t has_fungus_farm : 1;
    uint8_t has_swamp : 1;
    uint8_t no_teleport : 1;
    uint8_t hard_floor : 1;
    uint8_t no_magic_mapping : 1;
    uint8_t hero_memory : 1;
    uint8_t short_sighted : 1;
    uint8_t graveyard : 1;
    uint8_t maze_level : 1;
    uint8_t cavernous : 1;
    uint8_t arboreal : 1;
    uint8_t spooky : 1;
    uint8_t lethe : 1;
    uint8_t unused4 : 1;
    uint8_t unused5;
    uint8_t unused6;
    uint8_t unused7;
};
static_assert(sizeof(level_flags) == 8);

struct level_record {
    map_cell cells[COLNO][ROWNO];
    object *object_grid[COLNO][ROWNO];
    monster *monster_grid[COLNO][ROWNO];
    object *object_list;
    object *buried_object_list;
    monster *monster_list;
    shop_damage *damage_list; // the shops' damage, newest first
    level_flags flags;
};

enum { MAXNROFROOMS = 40, MAX_SUBROOMS = 24, DOORMAX = 120 };

struct room {
    int8_t low_x, high_x, low_y, high_y; // the floor, walls excluded; high_x -1 ends a list
    int8_t kind;                         // 0 ordinary; shops 21 and up
    int8_t lit;
    int8_t door_count;
    int8_t first_door;
    int8_t subroom_count;
    uint8_t irregular;
    room *subroom_list[MAX_SUBROOMS];
    monster *resident;
};

struct door_entry {
    int8_t x, y;
    int16_t key_artifact; // 0 ordinary; an artifact-key number from a special-level file
};
static_assert(sizeof(door_entry) == 4);

struct stairway {
    int8_t x, y; // x 0: there is none
    level_id destination;
    int8_t up;
};
// The staircase or ladder is there and stands at (x, y).
inline bool stairway_at(const stairway &s, int x, int y) {
    return s.x && s.x == x && s.y == y;
}

struct arrival_area {
    int8_t low_x, low_y, high_x, high_y;
    int8_t inner_low_x, inner_low_y, inner_high_x, inner_high_y;
};

struct map_pos {
    int8_t x, y;
};
inline void set_pos(map_pos *p, int x, int y) {
    p->x = static_cast<int8_t>(x);
    p->y = static_cast<int8_t>(y);
}

// level_info bits, one byte per ledger number
enum { LEVEL_VISITED = 0x01, LEVEL_FORGOTTEN = 0x02, LEVEL_FILE_EXISTS = 0x04 };
enum { MAXLINFO = 1600 };

extern level_record level;
inline int terrain_at(int x, int y) {
    return level.cells[x][y].terrain;
}
extern room rooms[(MAXNROFROOMS + 1) * 2];
extern room *subrooms;
extern int nroom, nsubroom;
extern door_entry doors[DOORMAX];
extern int doorindex;
extern stairway upstair, dnstair, upladder, dnladder, sstairs;
extern room *upstairs_room, *dnstairs_room, *sstairs_room;
extern arrival_area updest, dndest;
extern map_pos inv_pos;
extern bool in_mklev;
extern uint8_t level_info[MAXLINFO];

// ---- terrain classes
inline bool IS_WALL(int t) {
    return t >= TER_VERTICAL_WALL && t <= TER_DRAWBRIDGE_WALL;
}
inline bool IS_STWALL(int t) {
    return t <= TER_DRAWBRIDGE_WALL;
}
inline bool IS_ROCK(int t) {
    return t < TER_POOL;
}
inline bool IS_DOOR(int t) {
    return t == TER_DOOR;
}
inline bool IS_TREE(int t) {
    return t == TER_TREE;
}
// A tree, or unbroken rock on a level of forest, where rock stands for trees.
inline bool tree_like(int t) {
    return IS_TREE(t) || (t == TER_STONE && level.flags.arboreal);
}
// Water, and the raised drawbridge over it.
inline bool water_or_raised_bridge(int t) {
    return t >= TER_POOL && t <= TER_RAISED_DRAWBRIDGE;
}
inline bool IS_POOL(int t) {
    return t >= TER_POOL && t <= TER_WATER;
}
inline bool IS_DRAWBRIDGE(int t) {
    return t == TER_RAISED_DRAWBRIDGE || t == TER_LOWERED_DRAWBRIDGE;
}
inline bool IS_ROOM(int t) {
    return t >= TER_ROOM;
}
inline bool IS_FURNITURE(int t) {
    return t >= TER_STAIRS && t <= TER_ALTAR;
}
inline bool ACCESSIBLE(int t) {
    return t >= TER_DOOR;
}
