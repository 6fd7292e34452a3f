// Stand-ins for what the species predicates ask of items, the hero's senses and other monsters'
// roles before those parts are built.
#pragma once

#include <cstdint>

#include "monsters/makemon.h"
#include "core/botl.h" // title_to_mon
#include "monsters/monst.h"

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
