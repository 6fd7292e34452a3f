// Restoring a saved game, and rebuilding a save file from an interrupted game's level files.
#pragma once

// Reads the saved game from the open file; nonzero when the game was restored.
int dorecover(int fd);
// Rebuilds the save file from an interrupted game's level files; nonzero on success.
int recover_savefile();
