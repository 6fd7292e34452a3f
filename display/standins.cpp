// Stand-ins for the display work still to be built: clairvoyance and searching.
#include "display/standins.h"

// ---- clairvoyance and searching: nothing is sensed yet ------------------------------------

void do_vicinity_map() {}

int dosearch0(int aflag) {
    (void)aflag;
    return 1;
}
