// Stand-ins for inventory work still to come: the letters are kept as they are.
#include "hero/standins_options.h"

void reassign() {}
