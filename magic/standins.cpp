// Stand-ins for the magic work still to be built: nothing is worn, eaten or cast yet.
#include "magic/standins.h"

void set_wear() {}
void find_ac() {}
void clear_bypasses() {}
void glibr() {}
void gethungry() {}
void age_spells() {}
void reset_eat() {}

bool maybe_finished_meal(bool stopping) {
    (void)stopping;
    return false;
}
