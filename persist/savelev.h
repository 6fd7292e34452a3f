// The level file: the whole current level written to its file and read back, with the object and
// monster chains in it and the identity map of bones levels. The record writer and reader it
// goes through are in persist/save.h; both directions of each record stand side by side here.
#pragma once

#include <cstdint>

#include "dungeon/square_set.h"

struct object;
struct monster;

// Save modes.
enum { SAVE_COUNT = 0x1, SAVE_WRITE = 0x2, SAVE_FREE = 0x4 };

// Bytes of the fixed parts on file.
constexpr int OBJ_FILE_SIZE = 68;
constexpr int MON_FILE_SIZE = 116;
constexpr int TRAP_FILE_SIZE = 16;
constexpr int LEVEL_DOOR_BYTES = 480;
// What a level record says it is before its map: the instance number, the ledger number and
// the stamp of its game.
constexpr int LEVEL_HEADER_SIZE = 4 + 1 + 4;

struct fruit_entry;
struct trap;
struct shop_damage;

// The fixed records of the level file, each written and read by one field list (the codecs
// are core/record_io.h's). A link is on file only as whether it was there.
struct object_links {
    bool next = false, contents = false;
};
struct monster_links {
    bool next = false, inventory = false, wielded = false;
    uint32_t form = 0; // the form's place in the species table, as the file keeps it
};
template <class IO> void object_fields(IO &io, object &o, object_links &l);
template <class IO> void monster_fields(IO &io, monster &m, monster_links &l);
template <class IO> void trap_fields(IO &io, trap &t);
template <class IO> void damage_fields(IO &io, shop_damage &d);
struct map_cell;
constexpr int CELL_FILE_SIZE = 8;
template <class IO> void cell_fields(IO &io, map_cell &c);
// A cell's eight bytes on file as one little-endian word, from the same field list.
uint64_t cell_word(const map_cell &c);
// Bits 0-22 of the first word and 0-30 of the second: what a cell must share with the first of
// its run of the map on file. The others come back as the run's first cell's.
constexpr uint64_t CELL_RUN_BITS = (uint64_t(0x7FFFFFFF) << 32) | 0x007FFFFF;

extern int32_t omoves; // monstermoves of the level record being read
// The fruits of the game a bones file was left by, while its level is read.
extern fruit_entry *oldfruit;

extern char getlev_error[256]; // why the last getlev refused its file; empty when it did not
// Set while the record read is followed by more of its file (a save file): getlev then does
// not look for the file's end after it.
extern bool getlev_followed;
// What the last level record read said it was: the ledger number of its level and the stamp of
// its game. A reader that asked for no check (a save file's, read before its game state) holds
// them to the game it reads.
extern int getlev_stored_ledger;
extern uint32_t getlev_stored_game;
// Set when the last getlev refused its record as one of another game or another level (its
// reason in getlev_error), not as a damaged one.
extern bool getlev_foreign;
// The stamp of the game being played, made when it begins: every level file, the save and the
// checkpoint carry it, and a level file is taken only by the game of its stamp.
extern uint32_t game_stamp;
void new_game_stamp();
// What the player is told of a level file the last getlev refused, naming it.
const char *level_file_refusal(int ledger);

// A square of the level's grids, column 0 included (no square of the map is there, but a
// staircase, a door or an arrival area of none names it).
inline bool on_grid(int x, int y) {
    return x >= 0 && x < COLNO && y >= 0 && y < ROWNO;
}

// Writes the current level, held to its reader's rules first (hold_level_to_reader,
// persist/hold.h).
void savelev(int fd, int ledger, int mode);
// The tests' entry to the reader: the level written as it lies, what the writer would put right
// and the reader refuses included. The game never calls it.
void savelev_as_it_lies(int fd, int ledger, int mode);
// Reads a level record into the current level. False when the file is refused (damaged,
// truncated, or holding more than was written, or with a nonzero pid or ledger a record of
// another game or another level): the reason is left in getlev_error for the caller to report
// with the file's name (level_file_refusal), and nothing of it is applied.
bool getlev(int fd, int pid, int ledger, bool ghostly);
// Reads the level file open at fd (from its start) whole, as getlev reads it, and only judges it:
// true when getlev would take it as level `ledger` of the game of stamp `game` (0: of any level,
// of any game). Nothing of it becomes the level. What it says it is is left in
// getlev_stored_ledger and getlev_stored_game, and why it was refused in getlev_error.
bool level_record_sound(int fd, int ledger, uint32_t game);
// Reads the record of the level the hero was on when the game was saved, back as it was left:
// the links its owners keep are set again (a shop's keeper), but no time passes on it (no
// monster catches up, no keeper mends his shop, nothing grows, no region ends): the save was
// made this very turn, and a restore plays none of it. The same refusals as getlev(fd, 0, 0,
// false).
bool getlev_as_saved(int fd);
// Whether the coded stream from the descriptor's place to the end of its file ends whole: a zero
// byte is always followed by its count.
bool stream_ends_whole(int fd);

// What the reader would refuse in an object's own record, the first rule it breaks; none when it
// takes it. The one home of those rules: the reader refuses a file by them, and the writer holds
// every object it writes to them.
enum class object_fault { none, length, kind, place, id, name, artifact, fuel, position, worn };
object_fault object_record_fault(const object *o);
// Whether an object's kind and class are the table's: what anything of the object's kind reads.
bool object_kind_known(const object *o);
// The same for a monster's own record: what the reader says of it when it refuses it, or null.
const char *monster_record_fault(const monster *m);
// Whether the reader takes a monster's hit points: a living monster has some, and some at most;
// one of the rules of monster_record_fault.
bool monster_hit_points_ok(const monster *m);
// Whether the reader takes where a monster believes the hero is: a square of the grids for one
// on the map, (0, 0) included (it has not guessed yet), and the dungeon and level it goes to for
// one on its way off the map; one of the rules of monster_record_fault.
bool believed_square_ok(const monster *m);
// Whether the objects of the three chains (floor, buried, bill; what they hold included) or the
// monsters (with their packs) hold the owner of a timer of that kind and id: the level reader's
// rule for a level timer's owner.
bool level_holds_owner(int kind, uint32_t id, const object *const chains[3],
                       const monster *monsters);
// Whether the reader takes a trap, and a shop damage record.
bool trap_record_ok(const trap &t);
bool damage_record_ok(const shop_damage &d);
// Whether the reader takes a damage record after the records of `recorded`: one it takes, on a
// square no record before it names (the square is then recorded).
bool damage_record_fits(const shop_damage &d, square_set &recorded);
// Where a level's things stand, as its reader lays them on the grids: a floor object on a square
// of the map, and every monster but a guard parked off the map on a square of the map, no two
// that are not buried on one square. The one home of those rules: the reader refuses a file by
// them, and the writer holds the level it writes to them.
bool floor_object_on_map(const object *o);
// What the reader says of a monster's square after those of the monsters before it in its
// chain (`taken`, to which its square is added), or null when it takes it.
const char *monster_square_fault(const monster *m, square_set &taken);
// Whether each worn bit of a carried chain names a slot, and each slot one object.
bool worn_masks_ok(const object *chain);
// The bits of a carried object's worn mask that name no slot, or a slot of `taken` (the slots
// the objects before it in the chain wear): what worn_masks_ok refuses.
uint32_t worn_bits_astray(uint32_t mask, uint32_t taken);

// More of the reader's rules, which the writer's hold (persist/hold.h) keeps to as well.
// Limits of a level's chains: how deep containers nest, and how many records the level holds.
constexpr int MAX_CHAIN_DEPTH = 16;
constexpr int32_t MAX_CHAIN_RECORDS = 20000;
// The most fuel a light ever holds: what a charging or a full lamp gives.
constexpr int32_t MAX_FUEL = 1500;
// The kinds whose records may carry contents: containers and statues.
bool holds_contents(int kind);
// A vault guard that has let the hero go waits at (0, 0), off the map, for its corridor to close.
bool parked_guard(const monster *m);
// A terrain code of the table; what the display shows of any other is room floor. (Here, for the
// writer asks it of every cell of the map at every write.)
inline bool terrain_known(const map_cell &c) {
    return c.terrain >= 0 && c.terrain <= TER_MAX;
}
// Each corner of an arrival area's box and of the box inside it on the grids.
struct arrival_area;
bool area_ok(const arrival_area &a);

void saveobjchn(int fd, object *chain, int mode);
void savemonchn(int fd, monster *chain, int mode);
// Read one chain as the level reader does (every record bounded); *ok false and nothing
// returned when the chain is damaged or the file ends inside it.
object *restobjchn(int fd, bool ghostly, bool frozen, bool *ok);
monster *restmonchn(int fd, bool ghostly, bool *ok);
// Free a chain read back and never linked into the game (monsters with their inventories).
void free_object_chain(object *chain);
void free_monster_chain(monster *chain);

// ---- the identity map of bones levels
void add_id_mapping(uint32_t old_id, uint32_t new_id);
bool lookup_id_mapping(uint32_t old_id, uint32_t *new_id);
void clear_id_mapping();
extern int n_ids_mapped;

// Ends the game as a level of another game or another level (the reason is the cause).
void trickery(const char *reason);

// Frees a monster record with its inventory (the chains above own their records).
void free_monster_record(monster *mon);
