// The map cursor that picks a square, and the commands that name monsters, objects and kinds.
#pragma once

struct object;
struct monster;

// ---- procedures ------------------------------------------------------------------------------

// Moves a cursor over the map from (*x, *y); the chosen square is written back. 0..3 for the
// pick keys ".,;:", 0 for a click; -1 on escape (position (-10, -10)); 0 with (-1, 0) when the
// player stops without choosing. With force the stop keys are ignored; goal names what is
// sought in the help.
int getpos(int *x, int *y, bool force, const char *goal);

// The 'C' command: names one monster on the map. No time passes.
int do_mname();
// The "name" command: names one carried object or a whole kind. No time passes.
int ddocall();
// Asks for and stores the type name of the object's kind.
void docall(object *obj);

// Cuts a name in place to 62 bytes, never leaving half a two-byte character.
void cut_name(char *name);
// The monster under its new name: the same record, or a new one that took its place.
monster *christen_monst(monster *mon, const char *name);
// The object under its new name: the same record, or a new one that took its place.
object *oname(object *obj, const char *name);
// A new record with the given extra data and name (either source may be null); the old record
// is freed and everything that pointed at it points at the new one.
object *realloc_obj(object *obj, int extra_length, const void *extra, int name_length,
                    const char *name);
