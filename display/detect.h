// Searching: secret doors and corridors, hidden traps and hidden monsters next to the hero
// are found by chance, by command or every turn; finding magic reveals them within sight.
#pragma once

// Shows the squares near the hero as clairvoyance does.
void do_vicinity_map();
struct object;
// Shows the monsters (of class mclass, 0 all) on the level, as object_detect below shows the
// objects; nonzero when there was nothing to show and the detecting object was used up with a
// strange feeling.
int monster_detect(object *otmp, int mclass);
// The whole level is mapped as magic mapping does.
void do_mapping();

struct map_cell;
struct trap;

// The search command: one search of the eight neighbours; uses a turn.
int dosearch();
// One search; automatic (1) is the turn loop's for a hero who searches by nature, which
// neither touches squares blind nor looks for monsters. Returns 1.
int dosearch0(int automatic);
// Everything hidden within radius 6 that the hero could see is revealed; the count found.
int findit();
// The per-square work of findit, for do_clear_area; `arg` is the int count.
void findone(int x, int y, void *arg);
// Everything within radius 6 that the hero could see is opened (boxes, doors, secret passages,
// traps, drawbridges); the count opened, or -1 when an engulfer let the hero go instead.
int openit();
// The per-square work of openit, for do_clear_area; `arg` is the int count.
void openone(int x, int y, void *arg);
// Reveals one trap with its message.
void find_trap(trap *t);
// A secret door becomes a door: locked and trapped bits stay, closed unless locked.
void cvt_sdoor_to_door(map_cell *cell);

// ---- detection magic: each returns 0 when something was sensed (or stale memory was
// cleared) and 1 when nothing was, after the strange feeling of its source object

struct object;
struct monster;

// Forgets remembered objects of the class (20: every class) that are no longer there; a
// material given keeps what is of it. 1 when something was forgotten.
int clear_stale_map(char oclass, unsigned material);
// obj itself when of the class, else the first of the class among its contents, depth first.
object *o_in(object *obj, char oclass);
// obj or the first of its contents of the material, depth first.
object *o_material(object *obj, unsigned material);
// obj and everything inside it have their look seen.
void do_dknown_of(object *obj);
int gold_detect(object *sobj);
int food_detect(object *sobj);
// What a failed detection does with its source object: uses it up with the strange feeling,
// or only tells the feeling, for a caller that goes on holding the object (a scroll whose
// reading uses it up afterwards, an artifact).
enum detector_use { DETECTOR_USED_UP, DETECTOR_KEPT };
// class 0: every class.
int object_detect(object *detector, int oclass, detector_use use = DETECTOR_USED_UP);
// mclass 0: every class.
int monster_detect(object *otmp, int mclass);
int trap_detect(object *sobj);
// Shows one found trap, or (t null) a trapped box or door at (x, y).
void sense_trap(trap *t, int x, int y, int src_cursed);

// ---- the crystal ball and magic mapping
void use_crystal_ball(object *obj);
struct level_id;
// How far the level lies from the hero's, as a phrase.
const char *level_distance(level_id *where);
// Maps one square (one in seven while confused).
void show_map_spot(int x, int y);
// Maps the whole level.
void do_mapping();
// Maps a Sokoban level whole as it is made: every square, its boulders and its traps.
void sokoban_detect();
