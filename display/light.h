// Light from things: burning lamps and candles, glowing monsters, rays and explosions, and the
// squares each of them lights during a vision recalculation.
#pragma once

#include <cstdint>

struct object;
struct monster;

// owner types
enum { LS_OBJECT = 0, LS_MONSTER = 1, LS_TEMP = 2 };
// flag bits
enum : int16_t {
    LIGHT_SHOWN = 0x1,           // lit during the current recalculation
    LIGHT_OWNER_IS_ID = 0x2,     // owner holds an id number, not a pointer
    LIGHT_POSITION_UNKNOWN = 0x4 // position not known yet
};
// save modes and ranges
enum { COUNT_SAVE = 0x1, WRITE_SAVE = 0x2, FREE_SAVE = 0x4 };
enum { RANGE_LEVEL = 0, RANGE_GLOBAL = 1 };

constexpr int LIGHT_RECORD_SIZE = 16; // one source on file
constexpr int MAX_LIGHT_RANGE = 15;

struct light_source {
    light_source *next;
    uint8_t x, y;
    int16_t range;
    int16_t flags;
    int16_t type;
    // the object or monster; a fixed light's number; with LIGHT_OWNER_IS_ID the owner's id
    void *owner;
};

extern light_source *light_base;

void new_light_source(int x, int y, int range, int type, void *owner);
void del_light_source(int type, void *owner);
void do_light_sources(uint8_t **cs_rows);
int any_light_source();
// Where find_mid looks, bits of its where: the level's living monsters, the monsters migrating
// between levels, the pets following the hero; or all three.
constexpr int FIND_ON_LEVEL = 1;
constexpr int FIND_MIGRATING = 2;
constexpr int FIND_FOLLOWING = 4;
constexpr int FIND_ANYWHERE = FIND_ON_LEVEL | FIND_MIGRATING | FIND_FOLLOWING;
// The monster of that id in the lists where names (id 0: the hero's own record), or null.
monster *find_mid(uint32_t id, int where);

void save_light_sources(int fd, int mode, int range);
// Reads the sources of a file; false when the record is damaged, and then nothing is added.
bool restore_light_sources(int fd);
void relink_light_sources(bool ghostly);
int maybe_write_ls(int fd, int range, bool write_it);
// The reader's rule for one source as its record holds it (the owner an id): a square of the
// grid, a range the circle tables have, an owner kind that is written, only known flags.
bool light_record_ok(const light_source &rec);
// Holds the sources of the range to that rule before they are written, and to the rule that
// each owner is among what is written with them (`owner_written` says it, of the source's type
// and its owner's id): one with no owner, of a type no file holds, whose owner is not written
// or beyond the count a file holds is told as a program error, `where` naming the writer, and
// removed; one out of range is told and kept to its ranges.
void hold_lights_to_reader(int range, bool (*owner_written)(int type, uint32_t id),
                           const char *where);

void obj_move_light_source(object *src, object *dest);
int obj_is_burning(object *obj);
int obj_sheds_light(object *obj);
void snuff_light_source(int x, int y);
int candle_light_range(object *obj);
void obj_split_light_source(object *src, object *dest);
void obj_merge_light_sources(object *src, object *dest);
int wiz_light_sources();
