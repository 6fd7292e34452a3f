// Stand-ins for the persist work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdio>
#include <cstdlib>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/role.h"
#include "display/do_name.h"
#include "display/jlib.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "display/pline.h"
#include "persist/bones.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/rip.h"
#include "persist/save.h"
#include "persist/topten.h"
#include "platform/pcsys.h"
#include "platform/pctty.h"
#include "platform/windows.h"

// ---- the end of a game, restoring and the score list ----------------------------------------

// No save format is readable yet: the restore fails and a new game starts.
int dorecover(int fd) {
    game_close(fd);
    return 0;
}

void prscore(int argc, char **argv) {
    (void)argc;
    (void)argv;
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

// Until the end of a game is built, every end removes the game's files as a finished game's
// go, closes the windows with the farewell line (and, for a hero who left the dungeon, the
// line that says so), and leaves the program with the terminal restored.
void done(int how) {
    const bool windows = iflags.window_inited != 0;
    // A panic keeps the level files of a game (what is on disk may be all that is left of
    // it); before a game exists there is nothing to keep. Only the files of the game this
    // process holds are removed.
    const bool keep = program_state.panicking && program_state.something_worth_saving;
    program_state.gameover = 1;
    program_state.something_worth_saving = 0;
    if (levelfile0_held() && !keep) {
        clearlocks();
    }
    char farewell[256] = "";
    char escaped[256] = "";
    if (windows) {
        const char *title = (flags.female && urole.jname.f) ? urole.jname.f : urole.jname.m;
        std::snprintf(farewell, sizeof farewell, "%s%sの%s．．．", Goodbye(0), title ? title : "",
                      plname);
        if (how == ESCAPED) {
            std::snprintf(escaped, sizeof escaped, "あなたは迷宮から脱出した．");
        }
        win_exit_qzwindows(nullptr);
        release_console();
        win_raw_print(farewell);
        if (escaped[0]) {
            win_raw_print(escaped);
        }
    }
    terminate(how == QUIT || how == ESCAPED || how == ASCENDED ? EXIT_SUCCESS : EXIT_FAILURE);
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

// Stand-in for the disclosure of container contents until the end of a game is built: the
// first container's contents as a list.
void container_contents(object *list, bool identified, bool all) {
    (void)identified;
    for (object *o = list; o; o = all ? o->next : nullptr) {
        if (o->contents) {
            (void)display_cinventory(o);
        }
    }
}

// The killing blow of a monster names it as the cause, then the game ends.
void done_in_by(monster *mon) {
    static char cause[MONNAM_BUFSZ];
    You("死にました．．．");
    std::snprintf(cause, sizeof cause, "%s", a_monnam(mon));
    killer_format = KILLED_BY_AN;
    killer = cause;
    done(DIED);
}
