// Stand-ins for the display work still to be built.
#include "display/standins.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/alloc.h"
#include "core/standins.h"
#include "display/light.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"

// Stand-ins for the display work still to be built: clairvoyance and searching.

// ---- clairvoyance and searching: nothing is sensed yet ------------------------------------

void do_vicinity_map() {}

int dosearch0(int aflag) {
    (void)aflag;
    return 1;
}

// Stand-ins for searching, looking, naming and help: the neutral action,
// no time spent, until their own code is built.

int dosearch() {
    return dosearch0(0);
}

int do_mname() {
    return 0;
}

int ddocall() {
    return 0;
}

int dohelp() {
    return 0;
}

int dohistory() {
    return 0;
}

int dowhatis() {
    return 0;
}

int dowhatdoes() {
    return 0;
}

int doquickwhatis() {
    return 0;
}

int doidtrap() {
    return 0;
}

const char *dowhatdoes_core(char key, char *buf) {
    (void)key;
    (void)buf;
    return nullptr;
}

int getpos(int *x, int *y, bool force, const char *goal) {
    (void)x;
    (void)y;
    (void)force;
    (void)goal;
    return -1;
}

// Stand-ins for the naming work still to come that objects need: renaming object records.

object *realloc_obj(object *obj, int extra_length, const void *extra, int name_length,
                    const char *name) {
    size_t size =
        sizeof(object) + static_cast<size_t>(extra_length) + static_cast<size_t>(name_length);
    auto *otmp = static_cast<object *>(alloc(size));
    *otmp = *obj;
    if (extra_length > 0 && extra) {
        std::memcpy(obj_extra(otmp), extra, static_cast<size_t>(extra_length));
    }
    otmp->lit = 0;
    if (!extra_length) {
        otmp->attachment = OATTACHED_NOTHING;
    }
    otmp->timer_count = 0;
    otmp->name_length = static_cast<uint8_t>(name_length);
    otmp->extra_length = static_cast<int16_t>(extra_length);
    if (name_length > 0 && name) {
        std::memcpy(obj_name(otmp), name, static_cast<size_t>(name_length));
    }
    replace_object(obj, otmp);
    for (object *inner = otmp->contents; inner; inner = inner->next) {
        inner->link.container = otmp;
    }
    if (obj->timer_count) {
        obj_move_timers(obj, otmp);
    }
    if (obj->lit) {
        obj_move_light_source(obj, otmp);
        obj->lit = 0; // its light went with it
    }
    obj->contents = nullptr;
    obj->place = OBJ_FREE;
    dealloc_obj(obj);
    return otmp;
}

object *oname(object *obj, const char *name) {
    char buf[63];
    size_t n = std::strlen(name);
    if (n > 62) {
        n = 62;
    }
    std::memcpy(buf, name, n);
    buf[n] = '\0';
    // a two-byte character cut in half is dropped whole
    size_t i = 0;
    while (i < n) {
        if (static_cast<unsigned char>(buf[i]) & 0x80) {
            if (i + 1 >= n) {
                buf[i] = '\0';
                n = i;
                break;
            }
            i += 2;
        } else {
            i++;
        }
    }
    if (obj->artifact) {
        return obj;
    }
    int len = n ? static_cast<int>(n) + 1 : 0;
    if (len == obj->name_length) {
        if (len) {
            std::memcpy(obj_name(obj), buf, static_cast<size_t>(len));
        }
        return obj;
    }
    return realloc_obj(obj, obj->extra_length, obj_extra(obj), len, buf);
}

// Stand-ins for the wish parser still to come.

object *readobjnam(char *text, object *no_wish, bool from_user) {
    (void)text;
    (void)no_wish;
    (void)from_user;
    return const_cast<object *>(&zeroobj);
}
