// Stand-in for the regions a step enters.
#pragma once

// False forbids the hero's move to (x, y).
bool in_out_region(int x, int y);
