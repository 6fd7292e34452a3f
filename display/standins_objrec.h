// Stand-ins for display work still to come that objects need: renaming object records.
#pragma once

#include "display/do_name.h" // mon_nam
#include "display/light.h"   // the light sources of burning objects
#include "display/objnam.h"  // doname

struct object;
struct monster;

// A new record with the given extra data and name (either may be null to keep the old one);
// the old record is freed.
object *realloc_obj(object *obj, int extra_length, const void *extra, int name_length,
                    const char *name);
object *oname(object *obj, const char *name);
