// Stand-ins for objects that fall or travel with the hero between levels.
#pragma once

struct object;

void impact_drop(object *missile, int x, int y, int dlev);
void obj_delivery();
