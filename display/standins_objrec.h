// Stand-ins for display work still to come that objects need: sight blocking, light sources,
// object and monster names, and renaming records.
#pragma once

struct object;
struct monster;

void block_point(int x, int y);
void unblock_point(int x, int y);
bool obj_sheds_light(object *obj);
void obj_split_light_source(object *src, object *dest);
void del_light_source(int type, void *owner);
char *doname(object *obj);
char *mon_nam(monster *mon);
// A new record with the given extra data and name (either may be null to keep the old one);
// the old record is freed.
object *realloc_obj(object *obj, int extra_length, const void *extra, int name_length,
                    const char *name);
object *oname(object *obj, const char *name);
