// Stand-ins for the persist work still to be built.
#include "persist/standins.h"

#include <cstdio>
#include <cstdlib>

#include "machine/machine.h"
#include "persist/end.h"
#include "persist/files.h"

// Stand-ins for the end of game, restoring and the score list, still to be built.

const char *killer = nullptr;
int killer_format = 0;

// The quit question is not built yet: an interrupt while a game exists is ignored, so the
// game goes on and nothing is lost.
void done1(int sig) {
    (void)sig;
}

// No save format is readable yet: the restore fails and a new game starts.
int dorecover(int fd) {
    game_close(fd);
    return 0;
}

void prscore(int argc, char **argv) {
    (void)argc;
    (void)argv;
}

// Stand-ins for saving and the end of the game: the neutral action,
// no time spent, until their own code is built.

int done2() {
    return 0;
}

int dosave() {
    return 0;
}

int dolistvanq() {
    return 0;
}

// No game can be saved yet, so a save always fails (and its callers keep what is on disk).
bool dosave0() {
    return false;
}

// Until the end of a game is built, every end leaves the program with the terminal restored;
// nothing is deleted, so an interrupted game's files stay for recovery.
void done(int how) {
    mach_shutdown();
    exit(how == QUIT || how == ESCAPED || how == ASCENDED ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Stand-in until saving the game is built: level file 0 keeps only what start-up wrote.

void savestateinlock() {}

// Stand-ins for the bones work the level maker needs.

bool getbones() {
    return false;
}

// Stand-ins for the score list work still to come: no entry names an object yet.

object *tt_oname(object *obj) {
    (void)obj;
    return nullptr;
}

// Stand-ins for the end-of-game and recovery services the terminal port calls.

// Nothing can be rebuilt until saving exists: recovery fails, so the caller says so.
int recover_savefile() {
    return 0;
}

void genl_outrip(winid window, int how) {}

// Stand-in for the delayed cause of death that the end of a game keeps.

const char *delayed_killer = nullptr;
