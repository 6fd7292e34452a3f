// Stand-ins for religion, quests and shops: the neutral action,
// no time spent, until their own code is built.
#include "society/standins_cmd.h"

int dopay() {
    return 0;
}

int dotalk() {
    return 0;
}

int dosacrifice() {
    return 0;
}

int dopray() {
    return 0;
}

int doturn() {
    return 0;
}
