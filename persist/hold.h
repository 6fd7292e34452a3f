// The writers' hold of the readers' rules: what the level writer and the game-state writer
// would write that their readers refuse is told and put right before it is written.
#pragma once

// Holds the current level, and the pack and what is on its way between levels, to the rules their
// readers refuse files by: whatever breaks one is told through impossible where it is met and
// put right (mended, placed on the map, or used up), so that the file written is always one the
// game reads. The level writer and the game-state writer call them before they write.
void hold_level_to_reader();
void hold_carried_to_reader();
// A map cell of a terrain the table does not know, met as the map is written (the writer asks
// each cell as it writes it, where a walk of its own would cost another of the whole map): told,
// and the room floor the display already shows there.
void hold_cell_to_reader(int x, int y);
// Holds the ball and chain of a punished hero to their reader's rule (punishment_sound) as the
// game is saved, the hero on the level written and still seeing it: ball and chain out of reach
// are told and laid at his feet.
void hold_bc_to_reader();
