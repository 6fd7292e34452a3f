// Stand-ins for the map-display services the terminal port calls.
#include "display/standins_platform.h"

#include "display/standins.h"

// No display buffer exists yet: nothing to refill.
void row_refresh(int start, int stop, int y) {}

void doredraw() {
    docrt();
}
