// Doors and locks: opening and closing the door next to the hero, the test that nothing stands
// in a doorway, lock picking, forcing and locking magic.
#pragma once

// The open command; 1 when time was used.
int doopen();
// The close command; 1 when time was used.
int doclose();
// True, with a message, when a monster or an object blocks the doorway at (x, y); an unseen
// monster found there is remembered.
bool obstructed(int x, int y);
int doforce();
void reset_pick();
// Whether the door at (x, y) belongs to an artifact's protected place.
bool artifact_door(int x, int y);
// True while the hero picks or forces a lock; the lock's square in x, y (0, 0 otherwise).
bool picking_lock(int *x, int *y);
struct object;
// Locking or opening magic at a door; true when the hero saw it act.
bool doorlock(object *otmp, int x, int y);
// Locking or opening magic on a box; true when it said something.
bool boxlock(object *obj, object *otmp);
