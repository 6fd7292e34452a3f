// Stand-ins for the hero-movement work still to be built.
#include "hero/standins.h"

#include "core/decl.h"

int pickup(int what) {
    (void)what;
    return 0;
}

void tele() {}

bool next_to_u() {
    return true;
}
