// Doors and locks: opening and closing the door next to the hero, the test that nothing stands
// in a doorway, lock picking, forcing and locking magic.
#pragma once

struct object;

// The size of the lock work's record in a saved game.
constexpr int LOCK_WORK_FILE_SIZE = 24;

// The open command; 1 when time was used.
int doopen();
// The close command; 1 when time was used.
int doclose();
// True, with a message, when a monster or an object blocks the doorway at (x, y); an unseen
// monster found there is remembered.
bool obstructed(int x, int y);

// ---- picking and forcing
// Works a box here or a door next to the hero with a skeleton key, lock pick or credit card; 1
// when an attempt started or resumed (or a box's tool broke). *tool becomes null when it broke.
int pick_lock(object **tool);
// The picking occupation; 0 when it is over.
int picklock();
// What the attempt under way does, in words ("扉の錠をはずす").
const char *lock_action();
// Forgets the attempt under way (but not the artifact of the last tool used on a door).
void reset_pick();
// The force command: the wielded weapon against a locked box or a door.
int doforce();
// The occupations of forcing a box's lock and breaking a door open; 0 when over.
int forcelock();
int forcedoor();
// True while the hero picks or forces a lock; the lock's square in x, y (0, 0 otherwise).
bool picking_lock(int *x, int *y);
// True while the hero picks the lock of the door at (x, y).
bool picking_at(int x, int y);
// The artifact whose key alone picks the door at (x, y); 0 for an ordinary door.
int artifact_door(int x, int y);

// ---- locking magic
// Locking, opening or striking magic at a door; true when something happened.
bool doorlock(object *zapped, int x, int y);
// Locking or opening magic on a box; true when something happened.
bool boxlock(object *box, object *zapped);

// ---- the attempt across a save
void save_lock_work(int fd, int mode);
// False when the record read is damaged.
bool restore_lock_work(int fd);
