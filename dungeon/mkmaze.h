// Mazes and the special-level dispatch: the maze carver, wall shaping, arrival areas, the
// digging bounds, portals and the water level.
#pragma once

struct map_pos;

// Makes the level by its special-level name, or a maze.
void makemaz(const char *name);
void bound_digging();
void wallification(int x1, int y1, int x2, int y2, bool special);
// A random floor square of the maze grid.
void mazexy(map_pos *pos);
void mkportal(int x, int y, int dnum, int dlevel);
// Puts the arrival (kind 5 or 6: the hero) on a free square of the box, outside the inner box.
void place_lregion(int lx, int ly, int hx, int hy, int nlx, int nly, int nhx, int nhy, int kind,
                   void *lev);
// The water level's bubbles move once a turn.
void movebubbles();
// The current of the water level may turn the hero's step.
void water_friction();
// The Japanese name of the water or lava at a square.
const char *waterbody_name(int x, int y);
// The water level's bubbles with the game state (mode as the level file's); only on that level.
void save_waterlevel(int fd, int mode);
// False when what was read does not hold together.
bool restore_waterlevel(int fd);
