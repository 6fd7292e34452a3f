// Stand-ins for the shop and temple services that object and monster names need.
#include "society/standins_names.h"

#include <cstdio>
#include <cstring>

#include "display/jtrns.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"

namespace {
const char *species_text(monster *mon) {
    if (mon->species_number < 0 || mon->species_number >= NUMMONS) {
        return "何か";
    }
    return jtrns_mon(mons[mon->species_number].mname);
}
} // namespace

char *shk_your(char *buf, object *obj) {
    std::strcpy(buf, obj->place == OBJ_INVENT ? "あなたの" : "");
    return buf;
}

// No bills exist yet: the list price of the stack.
long unpaid_cost(object *obj) {
    if (obj->kind < 0 || obj->kind >= NUM_OBJECTS) {
        return 0;
    }
    return static_cast<long>(objects[obj->kind].cost) * obj->quantity;
}

long contained_cost(object *obj, monster *shkp, long price, bool usell, bool unpaid_only) {
    (void)obj;
    (void)shkp;
    (void)usell;
    (void)unpaid_only;
    return price;
}

// No shops are built yet.
bool costly_spot(int x, int y) {
    (void)x;
    (void)y;
    return false;
}

// Until temples exist a priest is named by its species alone.
char *priestname(monster *mon, char *buf) {
    std::snprintf(buf, 256, "%s", species_text(mon));
    return buf;
}

// Until shops exist a shopkeeper answers to its own name, else its species.
const char *shkname(monster *shkp) {
    const char *n = mon_name(shkp);
    return n ? n : species_text(shkp);
}
