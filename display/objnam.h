// Object names: the base and full names of objects in Japanese, and the variants messages use.
#pragma once

#include <cstddef>

struct object;
struct monster;

// ---- name buffers ----------------------------------------------------------------------------

constexpr int OBJ_NAME_BUFS = 12;    // buffers in the ring
constexpr int OBJ_NAME_BUFSZ = 256;  // bytes of one buffer
constexpr int OBJ_NAME_PREFIX = 112; // room kept in front of a base name for the full name

// A naming function (xname, doname, cxname ...), as singular and distant_name take it.
typedef char *(*obj_namer)(object *obj);

// ---- the ring and the base and full names ----------------------------------------------------

char *nextobuf();
char *xname(object *obj);
char *xname2(object *obj);
char *mshot_xname(object *obj);
char *doname(object *obj);
char *Doname2(object *obj);
// Appends the erosion and erosion-proofing words to prefix (a buffer of `size` bytes).
void add_erosion_words(object *obj, char *prefix, size_t size = OBJ_NAME_BUFSZ);

// ---- kind names ------------------------------------------------------------------------------

char *obj_typename(int kind);
char *simple_typename(int kind);
const char *Japanese_item_name(int kind);

// ---- variants --------------------------------------------------------------------------------

bool obj_is_pname(object *obj);
char *distant_name(object *obj, obj_namer namer);
char *fruitname(bool juice);
bool not_fully_identified(object *obj);
char *corpse_xname(object *obj, bool ignore_quantity);
char *cxname(object *obj);
char *killer_xname(object *obj);
char *killer_cxname(object *obj, bool ignore_quantity);
char *singular(object *obj, obj_namer namer);
char *aobjnam(object *obj, const char *verb);
char *yname(object *obj);
char *Yname2(object *obj);
char *ysimple_name(object *obj);
char *Ysimple_name2(object *obj);

// ---- article and number words (Japanese names take none: these copy) -------------------------

char *the(const char *text);
char *The(const char *text);
char *an(const char *text);
char *An(const char *text);
char *makeplural(const char *text);
char *makesingular(const char *text);

// ---- constant names --------------------------------------------------------------------------

const char *cloak_simple_name(object *cloak);
const char *mimic_obj_name(monster *mimic);

// ---- wishes ----------------------------------------------------------------------------------

// The object a typed description names (the wish parser); the empty result when nothing is made.
object *readobjnam(char *text, object *no_wish, bool from_user);
