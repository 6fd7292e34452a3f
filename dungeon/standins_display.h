// Stand-ins for the regions that the map display asks about.
#pragma once

#include "core/hero.h"

struct region;

// No region exists until the regions are built.
region *visible_region_at(int x, int y);
void show_region(region *reg, int x, int y);
