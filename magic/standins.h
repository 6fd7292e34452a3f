// Stand-ins for the magic work still to be built: worn items, armour class, hunger, spells.
#pragma once

void set_wear();
void find_ac();
void clear_bypasses();
void glibr();
void gethungry();
void age_spells();
void reset_eat();
bool maybe_finished_meal(bool stopping);
