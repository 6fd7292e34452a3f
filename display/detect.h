// Searching: secret doors and corridors, hidden traps and hidden monsters next to the hero
// are found by chance, by command or every turn; finding magic reveals them within sight.
#pragma once

// Shows the squares near the hero as clairvoyance does.
void do_vicinity_map();

struct map_cell;
struct trap;

// The search command: one search of the eight neighbours; uses a turn.
int dosearch();
// One search; automatic (1) is the turn loop's for a hero who searches by nature, which
// neither touches squares blind nor looks for monsters. Returns 1.
int dosearch0(int automatic);
// Everything hidden within radius 6 that the hero could see is revealed; the count found.
int findit();
// The per-square work of findit, for do_clear_area; `arg` is the int count.
void findone(int x, int y, void *arg);
// Everything within radius 6 that the hero could see is opened (boxes, doors, secret passages,
// traps, drawbridges); the count opened, or -1 when an engulfer let the hero go instead.
int openit();
// The per-square work of openit, for do_clear_area; `arg` is the int count.
void openone(int x, int y, void *arg);
// Reveals one trap with its message.
void find_trap(trap *t);
// A secret door becomes a door: locked and trapped bits stay, closed unless locked.
void cvt_sdoor_to_door(map_cell *cell);
// Maps a Sokoban level whole as it is made: every square, its boulders and its traps.
void sokoban_detect();
