// Monster attacks on the hero, their hits by damage kind, and the damage they do.
#pragma once

struct attack_entry;
struct monster;
struct species;

// One round of the monster's attacks on the hero; 1 when the monster died of it.
int mattacku(monster *mon);
// The monster's gaze at the hero; 2 when the gazer died of it.
int gazemu(monster *mon, const attack_entry *mattk);

// A monster's damage to the hero.
void mdamageu(monster *mon, int n);
// The engulfer lets the hero go (with a message when `message`).
void expels(monster *mon, species *form, bool message);
