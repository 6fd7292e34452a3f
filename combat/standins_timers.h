// Stand-in for the technique clocks the countdowns run each turn.
#pragma once

// Techniques are not built yet: no clock to advance.
void tech_timeout();
