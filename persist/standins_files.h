// Stand-ins for the saving of a game until it is built.
#pragma once

// Saves the game without questions; true when the save file was written.
bool dosave0();
