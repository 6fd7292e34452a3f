// Stand-ins for the end-of-game and recovery services the terminal port calls.
#include "persist/standins_platform.h"

// Nothing can be rebuilt until saving exists: recovery fails, so the caller says so.
int recover_savefile() {
    return 0;
}

void genl_outrip(winid window, int how) {}
