// Stand-ins for the long worm's tail and the lists of monsters off the level.
#include "monsters/standins_display.h"

monster *migrating_mons = nullptr;
monster *mydogs = nullptr;

// No worm has segments until the long worm is built.
void see_wsegs(monster *worm) {
    (void)worm;
}
