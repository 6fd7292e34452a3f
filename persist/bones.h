// Bones levels: the level where a hero died, left for a later game to find.
#pragma once

// Loads a bones level for the level being entered; true when one was loaded.
bool getbones();
