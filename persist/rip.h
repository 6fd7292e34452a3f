// The tombstone shown at the end of a game.
#pragma once

#include "platform/windows.h"

// The general tombstone of the end of a game.
void genl_outrip(winid window, int how);
