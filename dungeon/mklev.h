// Making a new level of rooms joined by corridors, and the room, door, niche, trap and stair
// primitives the other level makers share.
#pragma once

#include <cstdint>

#include "dungeon/level.h"

struct branch_record;

// ---- the level maker's state
extern int8_t vault_x, vault_y; // corner reserved for the vault; vault_x -1: none
extern bool made_branch;        // the branch of this level has been placed
extern const map_cell zerorm;   // an all-zero cell: the map is cleared with it
extern int smeq[MAXNROFROOMS + 1];
constexpr int TRAP_KINDS_WITH_ZERO = 23;
extern const char *const trap_engravings[TRAP_KINDS_WITH_ZERO];

// ---- level making
void mklev();
// Empties the level record, its lists, rooms, doors and stairs for a new level.
void clear_level();
// Steps of a room-and-corridor level: rooms, stairs, corridors, niches, vault, special
// rooms, the branch and the contents of the ordinary rooms.
void make_room_level();
bool create_room(int x, int y, int w, int h, int xalign, int yalign, int kind, int lit);
bool check_room(int *lowx, int *dx, int *lowy, int *dy, bool vault);
void sort_rooms();
void makerooms();
void makecorridors();
void join(int a, int b, bool nxcor);
bool dig_corridor(const map_pos *from, const map_pos *to, bool nxcor, int floor, int rock);
void makeniche(int trap_kind);
void mkstairs(int x, int y, bool up, room *croom);
void mktrap(int kind, bool in_maze, room *croom, const map_pos *pos);
void place_branch(branch_record *br, int x, int y);
bool occupied(int x, int y);
bool bydoor(int x, int y);
bool okdoor(int x, int y);
void finddpos(map_pos *pos, int xl, int yl, int xh, int yh);
void mkinvokearea();
void mkinvpos(int x, int y, int dist);

// ---- room and door primitives
void add_room(int lowx, int lowy, int hix, int hiy, bool lit, int kind, bool special);
void add_subroom(room *parent, int lowx, int lowy, int hix, int hiy, bool lit, int kind,
                 bool special);
void do_room_or_subroom(room *croom, int lowx, int lowy, int hix, int hiy, bool lit, int kind,
                        bool special, bool is_room);
int add_door(int x, int y, room *aroom);
void dodoor(int x, int y, room *aroom);
void dosdoor(int x, int y, room *aroom, int terrain);
void topologize(room *croom);
// The room whose floor holds the square; null for none.
room *pos_to_room(int x, int y);
