// Stand-ins for terrain, traps, tools and missiles: the neutral action,
// no time spent, until their own code is built.
#include "terrain/standins_cmd.h"

int dokick() {
    return 0;
}

int doapply() {
    return 0;
}

int doclose() {
    return 0;
}

int doengrave() {
    return 0;
}

int dofire() {
    return 0;
}

int dojump() {
    return 0;
}

int doopen() {
    return 0;
}

int doforce() {
    return 0;
}

int dorub() {
    return 0;
}

int dothrow() {
    return 0;
}

int dountrap() {
    return 0;
}

void use_unicorn_horn(object *horn) {
    (void)horn;
}

void reset_pick() {}

void reset_trapset() {}
