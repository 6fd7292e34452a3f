// Detection, searching and clairvoyance: what the hero finds out about the squares around.
#pragma once

// Shows the squares near the hero as clairvoyance does.
void do_vicinity_map();
// One search of the squares around the hero; aflag set for the automatic search. 1: time passed.
int dosearch0(int aflag);
int dosearch();
// Maps a Sokoban level whole as it is made: every square, its boulders and its traps.
void sokoban_detect();
