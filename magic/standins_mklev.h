// Stand-ins for the magic work the level maker needs: reviving corpses and breaking boulders.
#pragma once

struct object;
struct monster;

monster *revive(object *corpse);
// Turns a boulder or statue into rocks where it lies.
void fracture_rock(object *obj);
