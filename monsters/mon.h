// The monster life cycle: the turn loop and movement rate of monsters, the level's monster list,
// water and lava, eggs and genocide, corpses, shape-changers, waking and anger.
#pragma once

struct monster;

// ---- turns
// Lets the monsters with movement left act; nonzero while one still may.
int movemon();
// A monster's movement points for the new turn.
int mcalcmove(monster *mon);
// The per-turn countdowns of every monster.
void mcalcdistress();
// True when the monster died in the water or lava of its square.
bool minliquid(monster *mon);

// ---- the level's monster list
// Moves the monster next to the hero.
void mnexto(monster *mon);
// Puts the new record in the old one's place (level list, monster grid, steed, the carrier
// link of its inventory) and frees the old record.
void replmon(monster *old_mon, monster *new_mon);
// The weight a monster carries.
int curr_mon_load(monster *mon);
// Frees the records of monsters that died while the level was being made.
void dmonsfree();
// Removes a monster from the level without a corpse or messages.
void mongone(monster *mon);
// Moves a monster to (x, y) or the nearest free square; move_other moves one standing there.
int mnearto(monster *mon, int x, int y, bool move_other);

// ---- eggs, genocide and corpses
int can_be_hatched(int mndx);
bool dead_species(int mndx, bool egg);
void kill_genocided_monsters();
// The species whose corpse an undead of that species leaves.
int undead_to_corpse(int mndx);
// A shape-changer read back from a file takes up its changing again.
void restore_cham(monster *mon);

// ---- waking and anger
void setmangry(monster *mon);
// Wakes every monster within the hero's level times 20 (squared distance).
void wake_nearby();
// Wakes the monsters within squared distance `distance` of (x, y).
void wake_nearto(int x, int y, int distance);
// A disguised monster shows itself.
void seemimic(monster *mon);
