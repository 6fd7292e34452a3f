// Stand-ins for the dungeon structure's counts that the level files use, until it is built.
#pragma once

extern int n_dgns; // dungeons in use; 0 until the dungeon structure is built

// The highest ledger number in use.
int maxledgerno();

struct level_id;

// Until the dungeon structure exists: the letter naming the level's dungeon in bones file
// names, the special level's own letter (0 when the level is not special), and whether the
// level lies in the quest dungeon.
char dungeon_bones_letter(const level_id *lev);
char special_bones_letter(const level_id *lev);
bool In_quest(const level_id *lev);
