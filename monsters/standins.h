// Stand-ins for the monsters work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include <cstdint>

#include "core/botl.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"

// Stand-ins for the monsters work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.

// Stand-ins for monster work still to come: turns, pets, the amulet, the arch-enemy.

int movemon();
int mcalcmove(monster *mon);
void mcalcdistress();
monster *makedog();
void mnexto(monster *mon);
void amulet();
void intervene();
void you_were();

// Stand-ins for monsters: handlers the command table names.

struct monster;
void aggravate();
void setmangry(monster *mon);

// Stand-ins for the long worm's tail and the lists of monsters off the level.

struct monster;

extern monster *migrating_mons; // monsters travelling between levels
extern monster *mydogs;         // monsters following the hero to the next level

// Redraws every tail segment of a long worm.
void see_wsegs(monster *worm);

// Stand-ins for monster-generation work still to come that experience levels need.

// Forgets the cached weights of random monster generation (-1: all).
void reset_rndmonst(int mndx);

// Stand-ins for the monster work a level change reaches: followers, arrivals, relocation.

struct monster;

// No pet follows the hero yet.
void keepdogs(bool pets_only);
void losedogs();
void update_mlstmv();
void kill_genocided_monsters();
void resurrect();
// Moves the monster to a random free square of the level.
void rloc(monster *mon, bool suppress_impossible);
void create_mplayers(int num, bool special);
// A monster's timed states run down by the turns it spent off the current level.
void mon_catchup_elapsed_time(monster *mon, long turns);
// A shape-changer read back from a file takes up its changing again.
void restore_cham(monster *mon);

// Stand-ins for the monster work the level maker needs: class and demon choice, disguises and
// the alignment record.

struct species;
struct monster;

// A random species of the class for the level; null while species choice is not built.
species *mkclass(int mclass, int flags);
species *ndemon(int alignment);
void set_mimic_sym(monster *mon);
void set_malign(monster *mon);

// Stand-ins for the monster code a step of the hero reaches: swapped pets and their traps.

struct monster;

// True when the monster died in the water or lava of its square.
bool minliquid(monster *mon);
// 0 nothing happened, 1 trapped, 2 died, 3 moved away.
int mintrap(monster *mon);
void m_unleash(monster *mon, bool feedback);
void seemimic(monster *mon);
int curr_mon_load(monster *mon);
void abuse_dog(monster *mon);
bool onscary(int x, int y, monster *mon);

// Stand-in for the long worm question that monster names need.

struct monster;

// True when segments of the long worm are known to be in view.
bool worm_known(monster *worm);

// Stand-ins for monster work still to come that objects need: random species, corpse forms,
// hatching and extinction.

struct species;

species *rndmonst();
int undead_to_corpse(int mndx);
int can_be_hatched(int mndx);
bool dead_species(int mndx, bool egg);

// Stand-ins for what the species predicates ask of items, the hero's senses and other monsters'
// roles before those parts are built.

// The hero's own form row while not polymorphed (filled when the hero's form is set up).
extern species upermonst;

// ---- the hero
object *hero_wielded(); // the wielded weapon, or null
object *hero_pack();    // first object of the hero's inventory, or null
bool hero_blind(); // the map display's
bool hero_unaware();     // asleep or otherwise unconscious
bool hero_blindfolded(); // wears a blindfold or towel over the eyes
bool hero_wears_lenses();
bool hero_eyes_covered(); // any eye covering at all (blindfold, towel or lenses)

// ---- objects
object *next_carried(const object *obj); // the next object in the same inventory
int obj_kind(const object *obj);         // object-table index
bool obj_is_artifact(const object *obj, int art);
bool worn_gives_property(const object *obj, int property);
const char *obj_unidentified_description(const object *obj);
object *which_armor(monster *mon, std::uint32_t slot);
bool defends(int adtyp, const object *obj);  // artifact defends against the damage kind
bool protects(int adtyp, const object *obj); // carried artifact protects against it

// ---- other monsters and the hero's perception
bool is_fshk(monster *mon); // a shopkeeper following the hero
bool mon_has_amulet(monster *mon);
bool can_see_monster(monster *mon);
bool can_spot_monster(monster *mon);

// Stand-in for waking the monsters near the hero after a loud noise.

// Wakes every monster within the hero's level times 20 (squared distance).
void wake_nearby();

// Stand-ins for the monster life cycle that renaming a monster needs.

struct monster;

// Puts the new record in the old one's place (level list, monster grid, steed, the carrier
// link of its inventory) and frees the old record.
void replmon(monster *old_mon, monster *new_mon);
