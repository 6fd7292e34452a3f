// The vault and its guard.
#pragma once

#include <cstdint>

// Once a turn while the hero is in a vault: the guard comes.
void invault();
// Gold inside carried containers.
int32_t hidden_gold();
