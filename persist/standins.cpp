// Stand-ins for the persist work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

#include "core/cmd.h"
#include "display/jlib.h"
#include "persist/bones.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/rip.h"
#include "persist/save.h"
#include "persist/topten.h"
#include "platform/pcsys.h"
#include "platform/windows.h"

// ---- the end of a game, restoring and the score list ----------------------------------------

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

int done2() {
    return cmd_not_built();
}

int dosave() {
    return cmd_not_built();
}

int dolistvanq() {
    return cmd_not_built();
}

// No game can be saved yet, so a save always fails (and its callers keep what is on disk).
bool dosave0() {
    return false;
}

// Until the end of a game is built (disclosure, tombstone, scores), an end does what every end
// must: the finished game's level files and lock go, the windows close, the data libraries are
// let go and the program leaves through the port's exit, which restores the terminal. A panic
// keeps the level files (what is on disk may be all that is left of the game), and an
// interrupted game never comes here, so its files stay for recovery.
void done(int how) {
    program_state.gameover = 1;
    if (!program_state.panicking) {
        clearlocks();
    }
    if (iflags.window_inited) {
        win_exit_qzwindows(nullptr);
        iflags.window_inited = 0;
    }
    dlb_cleanup();
    jputchar(0);
    zethrun_exit(how == QUIT || how == ESCAPED || how == ASCENDED ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Level file 0 keeps only what start-up wrote until saving the game is built.
void savestateinlock() {}

// ---- bones: no bones level is ever loaded yet -----------------------------------------------

bool getbones() {
    return false;
}

// ---- the score list: no entry names an object yet -------------------------------------------

object *tt_oname(object *obj) {
    (void)obj;
    return nullptr;
}

// ---- recovery and the tombstone --------------------------------------------------------------

// Nothing can be rebuilt until saving exists: recovery fails, so the caller says so.
int recover_savefile() {
    return 0;
}

void genl_outrip(winid window, int how) {}
