// Stand-ins for dungeon work still to come: structure, level change, regions.
#pragma once

#include "core/hero.h"
#include "hero/do.h" // level change, for the includers of this file

void run_regions();
void dgn_growths(int showmsg, int update);
void do_storms();
void movebubbles();
