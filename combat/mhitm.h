// Monster-against-monster fights and their damage.
#pragma once

struct attack_entry;
struct monster;
struct species;

// Bits of mattackm's result.
constexpr int FIGHT_MISSED = 0x0;
constexpr int FIGHT_HIT = 0x1;
constexpr int FIGHT_DEFENDER_DIED = 0x2;
constexpr int FIGHT_ATTACKER_DIED = 0x4;

// The square attacked is not the defender's head (a long worm's tail).
extern bool notonhead;

// One round of a monster's attacks on another.
int mattackm(monster *magr, monster *mdef);
// A monster under the hero's conflict fights a neighbour; nonzero when it acted.
int fightm(monster *mon);
// What one attack that reached the defender does to it; result bits.
int mdamagem(monster *magr, monster *mdef, const attack_entry *mattk);

// The worn slots that keep an attack of that kind from touching a petrifying target: 0 none
// can, -1 the attack makes no contact.
long attk_protection(int aatyp);
// True when the species has no active attack.
bool noattacks(const species *ptr);
// Puts the monster to sleep for amt turns (how: the kind of attack); true when it slept.
bool sleep_monst(monster *mon, int amt, int how);
// A monster that fell asleep lets go of the hero.
void slept_monst(monster *mon);
// The blow's table has a row for the damage kind (a kind without one would do nothing).
bool monster_blow_on_monster_has_part(int kind);
