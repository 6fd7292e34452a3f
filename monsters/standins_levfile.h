// Stand-ins for the monster work a level change reaches: followers, arrivals, relocation.
#pragma once

struct monster;

// No pet follows the hero yet.
void keepdogs(bool pets_only);
void losedogs();
void update_mlstmv();
void kill_genocided_monsters();
void resurrect();
// Moves the monster to a random free square of the level.
void rloc(monster *mon, bool suppress_impossible);
void create_mplayers(int num, bool special);
// A monster's timed states run down by the turns it spent off the current level.
void mon_catchup_elapsed_time(monster *mon, long turns);
// A shape-changer read back from a file takes up its changing again.
void restore_cham(monster *mon);
