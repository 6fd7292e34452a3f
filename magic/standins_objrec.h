// Stand-ins for worn-item and eating work still to come that objects need.
#pragma once

struct object;

extern object *uwep;     // the wielded weapon
extern object *uswapwep; // the alternate weapon
extern object *uarmh;    // the worn helmet

void reset_remarm();
void drop_uswapwep();
int eaten_stat(int base, object *obj);
