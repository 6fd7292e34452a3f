// Putting on and taking off armour, rings, amulets and eyewear; the hero's armour class.
#pragma once

void set_wear();
// Recomputes the hero's armour class; marks the status lines when it changed.
void find_ac();
void glibr();
void reset_remarm();
int doddoremarm();
int doputon();
int doremring();
int dowear();
int dotakeoff();
