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

int ddoinv() {
    return 0;
}

int dotypeinv() {
    return 0;
}

int doloot() {
    return 0;
}

int doorganize() {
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

int doprwep() {
    return 0;
}

int doprarm() {
    return 0;
}

int doprring() {
    return 0;
}

int dopramulet() {
    return 0;
}

int doprtool() {
    return 0;
}

int doprinuse() {
    return 0;
}

int doprgold() {
    return 0;
}

int doride() {
    return 0;
}

bool test_move(int x, int y, int dx, int dy, int mode) {
    (void)x;
    (void)y;
    (void)dx;
    (void)dy;
    (void)mode;
    return true;
}
