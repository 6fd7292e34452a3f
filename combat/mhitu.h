// Monster attacks on the hero, their hits by damage kind, and the damage they do.
#pragma once

struct monster;
struct species;

// A monster's damage to the hero.
void mdamageu(monster *mon, int n);
// The engulfer lets the hero go (with a message when `message`).
void expels(monster *mon, species *form, bool message);
