// Player-monsters: hostile adventurers of the hero's kind.
#pragma once

// Places num player-monsters on the level (special: the endgame's richly equipped ones).
void create_mplayers(int num, bool special);
