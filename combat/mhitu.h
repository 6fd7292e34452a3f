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

// The armour's magic cancellation of the creature (youmonst: the hero): 0 to 3.
int magic_negation(monster *mon);
// The word for the poisoning part of the attack.
const char *mpoisons_subj(monster *mon, const attack_entry *mattk);
// The attack entry to use for index indx of the species (prev_result: the earlier attacks of
// the sequence, alt: a spare entry the substitute may be written into).
const attack_entry *getmattk(const species *ptr, int indx, const int prev_result[],
                             attack_entry *alt);
// Whether the attack seduces the defender: 0 no, 1 yes, 2 a same-sex charm.
int could_seduce(monster *magr, monster *mdef, const attack_entry *mattk);
// The hero's form splits off a tame copy; the copy, or null.
monster *cloneu();
