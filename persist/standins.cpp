// Stand-ins for the end of game, restoring and the score list, still to be built.
#include "persist/standins.h"

#include <cstdio>

#include "persist/end.h"
#include "persist/files.h"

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
