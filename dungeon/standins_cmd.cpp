// Stand-ins for level change: the neutral action,
// no time spent, until their own code is built.
#include "dungeon/standins_cmd.h"

int doup() {
    return 0;
}

int dodown() {
    return 0;
}
