// Stand-ins for the hero-movement work still to be built.
#include "hero/standins.h"

#include "core/decl.h"

void check_special_room(int leaving) { (void)leaving; }

int pickup(int what) {
    (void)what;
    return 0;
}

void initrack() {}
void settrack() {}

// Nothing is carried yet, so the hero is never burdened.
int encumber_msg() {
    return 0;
}

// Nothing around the hero interrupts a run yet.
void lookaround() {}

// A step that cannot be made yet ends the repeat.
void domove() {
    multi = 0;
    flags.move_repeat = 0;
    flags.turn_used = 0;
}

int monster_nearby() {
    return 0;
}

void nomul(int nval) {
    if (multi < nval) {
        return;
    }
    multi = nval;
    flags.travel_active = 0;
    flags.move_repeat = 0;
    flags.run_style = 0;
}

void unmul(const char *msg) {
    (void)msg;
    multi = 0;
}

void tele() {}

bool next_to_u() {
    return true;
}
