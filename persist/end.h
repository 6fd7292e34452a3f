// The end of a game: its causes, death and its prevention, quitting, the disclosure of what
// the hero had and did, the closing texts, the fatal-error exit and the panic log.
#pragma once

#include <cstddef>

struct monster;
struct object;
struct monster;

// How a game ends (the `how` of done).
enum end_cause {
    DIED = 0,
    BETRAYED = 1,
    CHOKING = 2,
    POISONING = 3,
    STARVING = 4,
    DROWNING = 5,
    BURNING = 6,
    DISSOLVED = 7,
    CRUSHING = 8,
    STONING = 9,
    TURNED_SLIME = 10,
    GENOCIDED = 11,
    PANICKED = 12,
    TRICKED = 13,
    QUIT = 14,
    ESCAPED = 15,
    ASCENDED = 16
};

constexpr int NUM_END_CAUSES = 17;
// What the hero did, by cause (a last entry, "殺された", follows killer format 3).
extern const char *const ends[NUM_END_CAUSES + 1];
// The suffix that follows a killer's name, by cause.
extern const char *const killed_by_prefix[NUM_END_CAUSES];
// The cause of death as the tombstone, the score record and the grave tell it: the killer text
// (cut first to `text_limit` bytes, so that its ending is never lost) with the ending its
// format and the way of death give.
void phrase_killer(char *buf, size_t size, int how, size_t text_limit = static_cast<size_t>(-1));

// The state of the process as a whole (never saved).
struct sinfo {
    int gameover;               // the game has ended
    int stopprint;              // the closing texts are being skipped
    int something_worth_saving; // a game exists (start-up counts it up)
    int panicking;              // inside panic: the score files are left alone
    int in_paniclog;            // keeps paniclog from running inside itself
    int restoring;              // a saved game is being read back
    int in_impossible;          // an error report is running
    int calendar_luck;          // the moon's and the calendar's luck is in the hero's: play has
                                // begun (a save before that, at a hangup, has none to take out)
    int ending;                 // done has begun (or a death blow is told): a hangup finishes
                                // the ending rather than saving a hero who is dying
    int hung_up;                // the player is gone: the game only finishes what it was doing
};
extern sinfo program_state;

// How the killer text is phrased (killer_format): with an article and the cause's suffix, with
// the suffix, alone, or already ending in "に" before "殺された".
enum { KILLED_BY_AN = 0, KILLED_BY = 1, NO_KILLER_PREFIX = 2, KILLED_BY_NI = 3 };

// The cause of death, how it is to be phrased, and one set ahead of a delayed death (stoning).
extern const char *killer;
extern int killer_format;
extern const char *delayed_killer;

// Ends the game; returns only when the death is prevented or refused.
void done(int how);
// The killing blow of a monster: the killer text is made from it, then done.
void done_in_by(monster *mon);
// Restores a hero whose death was prevented.
void savelife(int how);
// The interrupt handler while a game exists: asks whether to quit.
void done1(int sig);
// The quit command.
int done2();
// The interrupt handler while the closing texts run: they are cut short.
void done_intr(int sig);
// The vanquished list; the total number of kills.
long list_vanquished(char defquery, bool ask);
int num_genocides();
// Reads the disclose option for a category of "iavgc": whether to ask, and the answer
// taken when not asking (or offered first when asking).
bool should_query_disclose_option(int category, char *defquery);
// Lists the contents of the containers on the list (only its first object unless all).
void container_contents(object *list, bool identified, bool all);
// The score of an ending with the hero's gold, deepest level and cause, as done adds it.
long end_score_gain(long gold_now, long gold_at_start, int deepest, int how);
// A closed terminal or a termination request: the game is saved when it can be, its files go,
// and the program ends with the terminal given back. Once an ending is under way it returns
// instead, and the game finishes that ending without its player (every key is Escape).
void hangup_end();
int dolistvanq();
// The program's end after a game: data libraries closed, pending output written.
[[noreturn]] void terminate(int status);

[[noreturn]] void panic(const char *str, ...) __attribute__((format(printf, 1, 2)));
void paniclog(const char *type, const char *reason);
// Copies text into out (size bytes with its zero) as one printable line: a line break becomes a
// blank, a control byte and a byte that begins no EUC-JP character become \xNN, and a cut
// falls between whole characters and escapes. Returns the length written.
size_t escape_log_text(const char *text, char *out, size_t size);
// The interrupt handler once a game is under way: asks whether to quit.
void on_interrupt(int sig);
