// Quest texts: the quest text file and the pagers that show its messages.
#pragma once

#include <cstddef>
#include <cstdint>

struct object;
struct dlb_handle;

// One message of a class: its number, how it is shown ('p' the message line, else a window),
// and where its text lies in the file. The same 16 bytes as the file's message header.
struct qtmsg {
    int32_t msgnum;
    char delivery;
    char pad[3];
    int32_t offset;
    int32_t size;
};
static_assert(sizeof(qtmsg) == 16);

// The two loaded indexes, each ended by an entry numbered -1; null while none is loaded.
struct qtlists {
    qtmsg *common;
    qtmsg *chrole;
};

constexpr int QT_MAX_CLASSES = 32;    // classes a quest text file may hold
constexpr int QT_MAX_MESSAGES = 1000; // messages one class may hold
constexpr int QT_LINE_LEN = 80;       // a stored line with its terminator
constexpr int QT_OUT_LEN = 128;       // an expanded line with its terminator
constexpr int QT_SUBST_LEN = 64;      // one substitution with its terminator

extern dlb_handle *msg_file;
extern qtlists qt_list;

// Reads the quest text file's directory; a file missing or damaged ends the game.
void load_qtlist();
// Lets the file and the indexes go.
void unload_qtlist();
// Reads the directory of an open quest text file into `lists` for the role with that file code.
// False, with `why` filled in (bounded by whysz), when the file is short or damaged; nothing is
// kept then.
bool read_qtlist(dlb_handle *fp, const char *filecode, qtlists &lists, char *why, size_t whysz);
void free_qtlist(qtlists &lists);
// Shows the common message of that number.
void com_pager(int msgnum);
// Shows the hero's role's message of that number.
void qt_pager(int msgnum);
// Expands the escapes of one descrambled line into out (QT_OUT_LEN bytes).
void convert_line(const char *in, char *out);
// The leader's name as the player reads it.
const char *ldrname();
bool is_quest_artifact(object *obj);
