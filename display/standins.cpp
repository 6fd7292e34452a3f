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

// Stand-ins for the wish parser still to come.

object *readobjnam(char *text, object *no_wish, bool from_user) {
    (void)text;
    (void)no_wish;
    (void)from_user;
    return const_cast<object *>(&zeroobj);
}
