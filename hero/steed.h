// Riding: saddling, mounting and dismounting, the steed's exercise, and the one way into the
// monster grid.
#pragma once

struct monster;
struct object;

// Why the hero leaves the steed (dismount_steed's reason).
enum {
    DISMOUNT_GENERIC = 0, // no message
    DISMOUNT_FELL = 1,
    DISMOUNT_THROWN = 2,
    DISMOUNT_POLY = 3,     // the hero's new form cannot ride
    DISMOUNT_ENGULFED = 4, // the caller gives the message
    DISMOUNT_BONES = 5,    // the hero died; the steed is left next to him
    DISMOUNT_BYCHOICE = 6
};

extern bool in_steed_dismounting; // while the hero is being set down from the steed

int doride();
// Puts the hero on the monster (null: none there); force skips the chances (debug mode).
bool mount_steed(monster *mon, bool force);
void dismount_steed(int reason);
// The steed as messages name it: the saddle left out, definite unless it has a name.
char *steed_name(const char *adjective);
void exercise_steed();
// The hero kicks the steed: it may gallop, or throw him.
void kick_steed();
// Puts a monster on (x, y) of the monster grid.
void place_monster(monster *mon, int x, int y);
// The refusal of a rider whose skill is too low to reach the floor.
void rider_cant_reach();

// Whether a monster can wear a saddle, and whether the hero can ride it.
bool can_saddle(monster *mon);
// Applies a saddle to the monster next to the hero; 1 when time passed.
int use_saddle(object *saddle);
bool can_ride(monster *mon);
// After the steed or its rider changed form (rider_changed: the hero did): a steed whose touch
// turns to stone may petrify a rider who does not resist it, and a steed the hero can no
// longer ride throws him.
void steed_form_check(bool rider_changed);
