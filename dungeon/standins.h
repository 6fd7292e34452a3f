// Stand-ins for dungeon work still to come: structure, level creation and change, regions.
#pragma once

#include "core/hero.h"

void init_dungeons();
void mklev();
void u_on_upstairs();
void save_currentstate();
void deferred_goto();
void run_regions();
void dgn_growths(int showmsg, int update);
void do_storms();
void movebubbles();
int depth(const level_id *lev);
// Depth of the castle level; beyond every level while the dungeon has none.
int castle_depth();
bool In_endgame(const level_id *lev);
bool Is_waterlevel(const level_id *lev);
