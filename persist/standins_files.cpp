#include "persist/standins_files.h"

#include <cstdlib>

#include "machine/machine.h"
#include "persist/end.h"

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
