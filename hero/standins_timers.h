// Stand-ins for the hero work the timers and countdowns call: corpses that mould or revive,
// and healing legs.
#pragma once

// Corpses neither mould nor revive yet: the corpse stays.
void moldy_corpse(void *arg, long timeout);
void revive_mon(void *arg, long timeout);
// The wounded legs are whole again.
void heal_legs();
