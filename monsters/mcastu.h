// Monster spellcasting: mage and cleric spells and spell rays.
#pragma once

struct attack_entry;
struct monster;

// One casting of the attack's spells (thinks_it_foundyou, foundyou); nonzero when it cast.
int castmu(monster *mon, const attack_entry *mattk, bool thinks_it_foundyou, bool foundyou);
// A ray spell at the hero; 0 when nothing was cast.
int buzzmu(monster *mon, const attack_entry *mattk);
