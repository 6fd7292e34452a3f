// Stand-ins for saving and the end of the game: the neutral action,
// no time spent, until their own code is built.
#include "persist/standins_cmd.h"

int done2() {
    return 0;
}

int dosave() {
    return 0;
}

int dolistvanq() {
    return 0;
}
