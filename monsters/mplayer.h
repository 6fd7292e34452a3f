// Player-monsters: hostile adventurers of the hero's kind.
#pragma once

struct monster;
struct species;

// Places num player-monsters on the level (special: the endgame's richly equipped ones).
void create_mplayers(int num, bool special);
// A player-monster of a role species with its kit; null when none could be made.
monster *mk_mplayer(species *ptr, int x, int y, bool special);
// A hostile player-monster of the endgame answers the hero who talks to it.
void mplayer_talk(monster *mon);
