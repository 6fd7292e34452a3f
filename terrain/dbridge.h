// Water, lava, ice and drawbridges.
#pragma once

bool is_pool(int x, int y);
bool is_lava(int x, int y);
// True when the square is on the map and is ice, or a drawbridge span over ice.
bool is_ice(int x, int y);
// True for the wall side of a raised drawbridge.
bool is_db_wall(int x, int y);
