// Special-level files: reading a compiled level description and placing what it names, and the
// cave maps some of them grow first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct room;
struct map_pos;

// ---- the map initialisation record of a level file
struct lev_init {
    int8_t style; // 0 none, else a cave map
    int8_t fg, bg;
    bool smoothed, joined;
    int8_t lit; // -1 random
    bool walled;
};

// ---- what a level file hands to the maze maker
struct lev_region {
    int8_t x1, y1, x2, y2;     // the area, resolved to map squares
    int8_t nx1, ny1, nx2, ny2; // the excluded area
    int8_t kind;               // 0 down stairs .. 6 down-teleport arrival
    std::string name;          // a portal's destination
};
extern std::vector<lev_region> lregions;
extern std::string lev_message;

// Alignment masks shuffled at every load.
extern int8_t ralign[3];
// 1 on squares a map part drew, for the maze furnishing of level files.
extern uint8_t sp_map[80][21];

// Limits a level file is held to; a file beyond them is refused as damaged.
enum {
    SP_MAX_LIST = 10,  // random classes, place lists and their places, areas
    SP_MAX_WALKS = 50, // mazewalks of a level
    SP_MAX_PARTS = 9,  // map parts
    SP_MAX_TEXT = 255, // any name, message or engraving
    SP_MAX_ROOMS = 40, // rooms, and subrooms in all, of a rooms level
    SP_MAX_SUBS = 24   // subrooms of one room
};

// ---- loading
// Makes the current level from the named level file; false (nothing drawn) when it cannot be
// opened, has another version, is of an unknown kind or is damaged.
bool load_special(const char *name);
// Why the last load_special refused its file; empty after a success.
extern char sp_load_error[128];
// Reads a level file's bytes and checks every count, index and length without drawing; the
// reason when it refuses. numpart is the map part count of a maze file (0 when none).
bool sp_check_bytes(const uint8_t *data, size_t size, std::string *why, int *numpart);

// ---- placement
bool get_location(int8_t *x, int8_t *y, int classes);
bool is_ok_location(int x, int y, int classes);
void get_room_loc(int8_t *x, int8_t *y, room *croom);
void get_free_room_loc(int8_t *x, int8_t *y, room *croom);
void maze1xy(map_pos *m, int classes);
// Shuffles n entries of list1, and list2 the same way when given.
void sp_lev_shuffle(char *list1, char *list2, int n);
int noncoalignment(int alignment);
void create_secret_door(room *croom, int walls);
bool search_door(room *croom, int8_t *x, int8_t *y, int wall, int cnt);
void set_wall_property(int x1, int y1, int x2, int y2, int bits);
// Fills a special room of a level file (its monsters, gold, stock) and sets its level flag.
void fill_room(room *croom, bool prefilled);
int rndtrap();

// Terrain classes for positions.
enum { DRY = 0x1, WET = 0x2, HOT = 0x4 };

// ---- cave maps
void mkmap(lev_init *init);
// The steps of mkmap that shape the cave, in its order: every square becomes bg; 624 squares of
// bg are turned to fg; after the smoothing, the pockets of fg become rooms joined by corridors
// (pockets of 3 squares or fewer are filled in).
void init_map(int bg);
void init_fill(int bg, int fg);
void join_map(int bg, int fg);
void flood_fill_rm(int sx, int sy, int rmno, bool lit, bool anyroom);
void remove_rooms(int lx, int ly, int hx, int hy);
// Bounding box and count of the last flood fill.
extern int min_rx, max_rx, min_ry, max_ry, n_loc_filled;
