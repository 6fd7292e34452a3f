// Stand-ins for dungeon work still to come: structure, level change, regions.
#pragma once

#include "core/hero.h"

void save_currentstate();
void deferred_goto();
void run_regions();
void dgn_growths(int showmsg, int update);
void do_storms();
void movebubbles();
void goto_level(level_id *newlevel, bool at_stairs, bool falling, bool portal);
