// Stand-ins for the combat work still to be built: techniques and the hero's own polymorph.
#pragma once

int tech_inuse(int tech);
void rehumanize();
void polyself(int how);
// Points youmonst at the hero's current form.
void set_uasmon();
