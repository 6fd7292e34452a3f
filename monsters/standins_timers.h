// Stand-in for waking the monsters near the hero after a loud noise.
#pragma once

// Wakes every monster within the hero's level times 20 (squared distance).
void wake_nearby();
