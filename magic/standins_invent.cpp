// Stand-in for the ball-and-chain work still to come: nobody is punished yet.
#include "magic/standins_invent.h"

void unpunish() {}
