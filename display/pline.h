// The message functions: every line of the message area, error reports and raw prints.
#pragma once

#include <cstdarg>

// Formats (when the format holds '%') and hands the line to the message window, or to the raw
// print before the window port has started.
void vpline(const char *fmt, va_list ap);

// Holds the messages told while it lives, to tell them when it is released or goes: a step that
// takes something off every list tells of it only once it lies somewhere again, for a message can
// wait on a key (its --More--), and a save made there (a hang-up) keeps only what lies somewhere.
// Holds nest: the outermost tells. Whatever waits for a key meanwhile (a question, a menu, a
// --More--) tells what is held first and holds nothing while it waits (message_hold_pause, which
// the window calls that wait set up).
class message_hold {
public:
    message_hold();
    ~message_hold();
    message_hold(const message_hold &) = delete;
    message_hold &operator=(const message_hold &) = delete;
    // Tells what is held now, and holds no more.
    void release();

private:
    bool holding_;
};

// While it lives (a wait for a key) every hold is set aside, what was held told first; the holds
// come back with its end.
class message_hold_pause {
public:
    message_hold_pause();
    ~message_hold_pause();
    message_hold_pause(const message_hold_pause &) = delete;
    message_hold_pause &operator=(const message_hold_pause &) = delete;

private:
    int depth_;
};

void pline(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// As pline, but a line equal to the one on the message line is dropped.
void Norep(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void You(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Your(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void You_feel(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void You_cant(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void pline_The(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void There(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void You_hear(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Speech: nothing at all when the hero cannot hear.
void verbalize(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void raw_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Reports an internal inconsistency to the panic log and the player; the game goes on.
void impossible(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Frees the buffer the prefixing variants share (the game's dynamic data is being released).
void free_youbuf();
struct monster;
// The probing report of a monster's state.
void mstatusline(monster *mon);
// The alignment word of a signed alignment type.
const char *align_str(int alignment);
// The message when the hero turns invisible.
void self_invis_message();

struct monster;
// Probing: one line of the monster's state (name, alignment, level, hit points, energy, armour
// class and its conditions), and the hero's.
void mstatusline(monster *mon);
void ustatusline();
