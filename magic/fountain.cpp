// Fountains: quaffing and dipping, and their drying up.
#include "magic/fountain.h"

#include "display/pline.h"

void floating_above(const char *what) {
    You("%sの遥か上方に浮いている．", what);
}
