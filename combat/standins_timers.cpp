// Stand-in for the technique clocks the countdowns run each turn.
#include "combat/standins_timers.h"

void tech_timeout() {}
