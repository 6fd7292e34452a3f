// Stand-ins for the end-of-game and recovery services the terminal port calls.
#pragma once

#include "platform/windows.h"

// Rebuilds the save file from an interrupted game's level files; nonzero on success.
int recover_savefile();
// The general tombstone of the end of a game.
void genl_outrip(winid window, int how);
