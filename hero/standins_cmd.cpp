// Stand-ins for hero movement and inventory: the neutral action,
// no time spent, until their own code is built.
#include "hero/standins_cmd.h"

int dotele() {
    return 0;
}

int dodrop() {
    return 0;
}

int doddrop() {
    return 0;
}

int doloot() {
    return 0;
}

int dowipe() {
    return 0;
}

// Resting uses the turn.
int donull() {
    return 1;
}

int dopickup() {
    return 0;
}

int dolook() {
    return 0;
}

int doride() {
    return 0;
}
