// Restoring a saved game, and rebuilding a save file from an interrupted game's level files.
#pragma once

#include <cstdint>
#include <span>

struct fruit_entry;

// Reads the saved game from the open file (positioned after its stamp); nonzero when the game
// was restored. A file that is not whole, or not this player's, is refused and kept: nothing
// of it is applied and no level file is written from it.
int dorecover(int fd);
// Writes the level now in memory to the level file of the ledger (and frees it); 2.
int restlevelfile(int fd, int ledger);
// Links the hero to the monster holding it and to the steed, by their stored ids, on the
// current level; false when one of them is not there.
bool restlevelstate(uint32_t stuck_id, uint32_t steed_id);
// False for a hero with no hit points left (in a polymorphed form that has none either): such a
// hero is dead, and a save of one is refused on restoring.
bool hero_fit_to_resume();
// The level the hero is on, read back from his save, gives him back what it kept of his: the
// ball and chain take their slots again, and leave the map again while he is engulfed.
void take_back_bc();
// Finishes what was being used up when the game was saved.
void inven_inuse(bool quietly);
// Whether the game's lists (the pack, the objects and monsters on their way between levels, the
// followers and the current level) hold the owner of a timer of that kind and id: the reader's
// rule for a global timer's owner.
bool game_holds_owner(int kind, uint32_t id);
// One rule a record of the game state is read by, one home for the reader and the writer:
// what it is about, whether the record in memory keeps it, and how the writer puts it right.
struct record_rule {
    const char *what;
    bool (*holds)();
    void (*put_right)();
};
// The rules of the flags record, and of the hero record.
std::span<const record_rule> flags_rules();
std::span<const record_rule> hero_rules();
// The ball and chain of a punished hero, as the pack and the hero's level hold them: the chain
// on the floor at the hero's feet or beside him, the ball carried or within the chain's reach of
// it. False when there is only one of them, two of either, or the two lie apart. The reader's
// rule, one home for the reader and the writer.
bool punishment_sound();
// The hero's level is one of the dungeons the game holds (read with the dungeons, after the
// hero record).
bool hero_level_in_dungeons();
// The reader's rules for the fruit chain, one home for the reader and the writer: an entry of
// a number the table has (0 ends the chain on file) and a name that ends in its field; no more
// entries before the end than the table has numbers (`n` counts those before it).
bool fruit_record_ok(const fruit_entry &f);
bool fruit_count_fits(int n);
// Reads a fruit chain (it comes back reversed); *ok false and nothing returned when damaged.
fruit_entry *loadfruitchn(int fd, bool *ok);

// What level file 0 holds before its game state: the game's instance number, the level the hero
// is on, the save file's name and the stamp of the build that wrote it.
struct checkpoint_head {
    int32_t pid = 0;
    int32_t here = 0;
    char savename[80] = {};
    unsigned char stamp[16] = {};
};
constexpr int CHECKPOINT_HEAD_SIZE = 4 + 4 + 80 + 16;
// How far a checkpoint's head could be read from the descriptor: not even the instance number,
// the instance number only (checkpointing was off), or more but not the whole head.
enum class head_read { none, pid, ledger, whole };
head_read read_checkpoint_head(int fd, checkpoint_head &head);
// The stamp of the game the checkpoint in level file 0 (fd, from its start) is of; 0 when it holds
// none.
uint32_t checkpoint_game(int fd);
// Reads the checkpoint in level file 0 (fd, from its start) with the level file of the level it
// names (level_fd) as a recovery reads them, and only judges them: nothing of either becomes the
// game. The stamp of the game it says it is of goes to *game. A level file that is refused
// (damaged, or of another level or another game than the checkpoint) is told apart from a
// damaged checkpoint.
enum class checkpoint_verdict { sound, damaged, level_refused };
checkpoint_verdict checkpoint_sound(int fd, int level_fd, uint32_t *game);

// Rebuilds the save file from an interrupted game's level files; nonzero on success.
int recover_savefile();
// Why the last rebuild failed: the file it could not use and why, as a sentence.
const char *recover_failure();
// Copies everything left in one descriptor to the other in pieces; the bytes copied, or -1 when
// a read fails or a write takes less than was read (errno tells why).
long copy_bytes(int from, int to);
// A save rebuilt at this start-up waits to be restored; level file 0 still holds its checkpoint.
bool rebuilt_save_pending();
// True when the player's save file is whole and at least as new as the checkpoint that level
// file 0 holds (or level file 0 holds none): the save is then the game to go on with, and the
// level files left beside it are stale.
bool save_supersedes_checkpoint();
