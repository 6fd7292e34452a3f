// Stand-ins for the persist work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include "platform/windows.h"

// Stand-ins for the end of game, restoring and the score list, still to be built.

extern const char *killer;
extern int killer_format;

// The interrupt handler while a game exists.
void done1(int sig);
int dorecover(int fd);
void prscore(int argc, char **argv);

// Stand-ins for saving and the end of the game: handlers the command table names.

int done2();
int dosave();
int dolistvanq();

// Stand-ins for the saving of a game until it is built.

// Saves the game without questions; true when the save file was written.
bool dosave0();

// Stand-in for the game state written into level file 0 with each checkpoint.

void savestateinlock();

// Stand-ins for the bones work the level maker needs.

// No bones level is ever loaded yet.
bool getbones();

// Stand-ins for the score list work still to come that objects need.

struct object;

object *tt_oname(object *obj);

// Stand-ins for the end-of-game and recovery services the terminal port calls.

// Rebuilds the save file from an interrupted game's level files; nonzero on success.
int recover_savefile();
// The general tombstone of the end of a game.
void genl_outrip(winid window, int how);

// Stand-in for the delayed cause of death that the end of a game keeps.

// A cause of death set ahead of a delayed death (stoning), or null.
extern const char *delayed_killer;
