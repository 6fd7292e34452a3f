// Stand-in for the long worm question that monster names need.
#include "monsters/standins_names.h"

// No worm segments are tracked yet, so none is known to be in view.
bool worm_known(monster *worm) {
    (void)worm;
    return false;
}
