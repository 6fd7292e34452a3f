// Special rooms: shops, temples, swamps and the monster-filled rooms; the room queries of
// play; and the room table on file.
#pragma once

#include <cstdint>

#include "dungeon/level.h"

struct species;
struct monster;

// ---- room kinds (the `kind` byte of a room)
enum {
    RM_ORDINARY = 0,
    RM_THRONE = 2,
    RM_SWAMP = 3,
    RM_VAULT = 4,
    RM_BEEHIVE = 5,
    RM_MORGUE = 6,
    RM_BARRACKS = 7,
    RM_ZOO = 8,
    RM_TEMPLE = 10,
    RM_REAL_ZOO = 11,
    RM_GIANT_COURT = 12,
    RM_LEPRECHAUN_HALL = 13,
    RM_DRAGON_LAIR = 14,
    RM_FOOD_ROOM = 15,
    RM_COCKATRICE_NEST = 16,
    RM_ANTHOLE = 17,
    RM_LEMURE_PIT = 18,
    RM_MIGO_HIVE = 19,
    RM_FUNGUS_FARM = 20,
    RM_SHOP_BASE = 21 // 21 + n: a shop of shop type n
};

// search_special's wildcards
enum { ANY_SPECIAL = -1, ANY_SHOP = -2 };

struct squad_row {
    int16_t species;
    int16_t weight;
};
constexpr int NSQUAD = 4;
extern const squad_row squadprob[NSQUAD];

// Bytes of one room on file.
constexpr int ROOM_RECORD_SIZE = 112;

// ---- making special rooms
void mkroom(int kind);
void mkzoo(int kind);
void mkswamp();
void mktemple();
room *pick_room(bool strict);
void fill_zoo(room *sroom);
species *courtmon();
species *realzoomon();
species *morguemon();
species *antholemon();
void mkundead(const map_pos *pos, bool revive_corpses, int mm_flags);

// ---- room queries
bool nexttodoor(int x, int y);
bool has_upstairs(const room *sroom);
bool has_dnstairs(const room *sroom);
int somex(const room *croom);
int somey(const room *croom);
bool somexy(const room *croom, map_pos *pos);
bool inside_room(const room *croom, int x, int y);
room *search_special(int kind);

// ---- the room table on file
void save_rooms(int fd);
// False (and nothing changed) when the table on file is damaged.
bool rest_rooms(int fd);
// The reader's rules, one home for the reader and the writer: a room record whose floor, kind,
// doors and subroom count are in range; a room table of no more rooms than a level holds; room
// for one more subroom after so many.
bool room_record_sane(const room &r);
bool room_count_fits(int32_t n);
bool subroom_fits(int subrooms_before);
// Holds the room table to those rules before it is written: what breaks one is told as a program
// error naming the room and kept to its range, and a room counts only the subrooms that are
// written after it.
void hold_rooms_to_reader();
// The field layout of one room; exposed so the record can be checked byte for byte.
void room_to_bytes(const room &r, uint8_t out[ROOM_RECORD_SIZE]);
void room_from_bytes(room &r, const uint8_t in[ROOM_RECORD_SIZE]);
