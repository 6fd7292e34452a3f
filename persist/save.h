// The buffered record writer and reader with the zero-run coding that every save, level and
// bones file goes through after its version stamp.
#pragma once

#include <cstdint>

enum { RECORD_BUFSZ = 256, INBUF_EOF_SEEN = 257 };

// writer state
extern unsigned char outbuf[RECORD_BUFSZ];
extern uint16_t outbufp;
extern int16_t outrunlength;
extern int bwritefd;
extern bool compressing;

// reader state
extern unsigned char inbuf[RECORD_BUFSZ];
extern uint16_t inbufsz;
extern uint16_t inbufp;
extern int16_t inrunlength;
extern int mreadfd;

void bufon();
void bufoff();
void bflush(int fd);
void bclose(int fd);
// Whether the file the last bclose closed was refused by the disk (a write or the close failed):
// it was not put in place. tell_write_failure gives the one message naming it and the cause.
bool write_failed_at_close();
void tell_write_failure();
void bwrite(int fd, const void *loc, unsigned num);

void minit();
int mread(int fd, void *buf, unsigned len);
// Reads len bytes whole; false when the file ends before them. Once an end was met it reads
// nothing more, so a file cut short is refused instead of ending the program.
bool mread_whole(int fd, void *buf, unsigned len);

// A place in a coded stream being read, to come back to with mread_seek.
struct mread_mark {
    long offset;       // file offset of the next coded byte
    int16_t runlength; // zeros still owed by the run being read
};
bool mread_tell(int fd, mread_mark *mark);
bool mread_seek(int fd, const mread_mark *mark);

// ---- records of the game state -----------------------------------------------------------------

struct fruit_entry;
struct special_level_node;
struct vitals_row;
struct spell_slot;
struct tech_slot;
struct quest_status_record;

// Bytes of the game state's fixed records on file.
enum {
    FRUIT_RECORD_SIZE = 40,
    SP_LEV_NODE_SIZE = 28,
    VITALS_RECORD_SIZE = 2448,
    QUEST_STATUS_SIZE = 8,
    SPL_BOOK_RECORD_SIZE = 480,
    TECH_LIST_RECORD_SIZE = 840
};

// The field lists of those records, for core/record_io.h's writer and reader alike.
template <class IO> void fruit_fields(IO &io, fruit_entry &f);
template <class IO> void sp_lev_fields(IO &io, special_level_node &n);
template <class IO> void vitals_fields(IO &io, vitals_row *rows);
template <class IO> void quest_status_fields(IO &io, quest_status_record &q);
template <class IO> void spl_book_fields(IO &io, spell_slot *book);
template <class IO> void tech_list_fields(IO &io, tech_slot *techs);

// ---- saving a game ---------------------------------------------------------------------------

// The progress of a save or a restore on the terminal port's map: a word, then a dot a level.
struct progress_dots {
    bool shown = false;
    int col = 0, row = 1;
    void start(const char *word);
    void dot();
};

// The ids written for the monster that holds the hero and for the steed (0 when none).
extern uint32_t ustuck_id, usteed_id;
// Whether the last checkpoint wrote a game state (it has nothing more to say while
// checkpointing stays off).
extern bool havestate;

// The save command.
int dosave();
// Writes the save file and removes the game's level files; true when the save file is in
// place. With `ask` an old save file is overwritten only when the player agrees; a hangup or
// a panic saves without a question.
bool dosave0(bool ask);
// The tests' entry to the save file's reader: the game saved as it lies, what the writers would
// put right and the readers refuse included. The game never calls it.
bool dosave0_as_it_lies();
// Writes the game state (mode as savelev's; with SAVE_FREE what it wrote is released).
void savegamestate(int fd, int mode);
// Writes the checkpoint into level file 0 with each arrival on a level; false when it could not
// be written (told), and the checkpoint before stays.
bool savestateinlock();
// Whether the disk has room for the checkpoint of an arrival on that level, which is written
// only once the hero is there.
bool checkpoint_room(int arriving_ledger);
void savefruitchn(int fd, int mode);
void freefruitchn(fruit_entry *chain);
// Releases what the game keeps outside its levels and lists before the program ends.
void freedynamicdata();
