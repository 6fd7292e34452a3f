// Reading scrolls and books: scroll effects, charging, amnesia, genocide and punishment.
#pragma once

struct object;
struct monster;
struct species;

// Set by a scroll's effect (or a detection) that made its kind plain to the reader.
extern bool known;
// The classes offered for reading, and the list charging asks with (a count, any class).
extern const char readable[];
extern const char all_count[];
// What is printed on T-shirts, by identity number modulo 16.
extern const char *const shirt_msgs[16];

int doread();
// The effect of reading a scroll (or of a spell that works as one); 1 when the effect has
// already used the scroll up.
int seffects(object *sobj);
// A boulder, or when confused a handful of rocks, made to fall from the ceiling (a scroll of
// earth's, whoever read it); null when none could be made.
object *falling_rock(bool confused);
// A form that the falling rocks pass through, or that they cannot harm.
bool form_untouched_by_rocks(const species *p);
// A boulder or rocks fallen from the ceiling (a scroll of earth's, whoever read it) come to
// rest on (x, y), unless the ground there takes them first.
void land_rock(object *o, int x, int y);

// ---- charging
// how: -1 a cursed scroll, 0 uncursed, 1 blessed.
void recharge(object *obj, int how);
// Wands, spellbooks, and the rings and tools that hold charges.
bool is_chargeable(object *obj);
// The object loses its charges (a cursed charging).
void stripspe(object *obj);
// The object glows (or shakes, for a blind hero) briefly; in a colour.
void p_glow1(object *obj);
void p_glow2(object *obj, const char *colour);

// ---- amnesia
// howmuch bit 1: the whole map; bit 2: spells too.
void forget(int howmuch);
// Amnesia: the map and the traps of the level are forgotten.
void forget_map(int howmuch);
// Amnesia: the hero forgets maps, objects and spells (howmuch: 1 a little, 3 much).
void forget(int howmuch);
void forget_traps();
// Amnesia: percent of the levels and of the object kinds are forgotten.
void forget_levels(int percent);
void forget_objects(int percent);
// Shuffles n integers in place.
void randomize(int *list, int n);

// ---- taming and light
// A scroll or spell of taming reaches the monster.
void maybe_tame(monster *mon, object *obj);
// Lights (on) or darkens the hero's surroundings; obj is the scroll, spell or other source.
void litroom(bool on, object *obj);
// For do_clear_area: value non-null lights the square.
void set_lit(int x, int y, void *value);

// ---- genocide, punishment and monsters made by name
// how bit 1: really (else the species is sent in), 2: the hero's own kind, 4: from a throne.
void do_genocide(int how);
// Puts the ball and chain on the hero; sobj is the scroll, or null.
void punish(object *sobj);
// Takes the ball and chain off the hero.
void unpunish();
// Species that may not be made by name become one that may; 1 when it changed the number.
bool cant_create(int *mtype, bool revived);
// Debug mode: asks for a particular monster and makes it; null when none was made.
monster *create_particular();
