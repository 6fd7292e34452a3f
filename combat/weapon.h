// Weapons: damage and to-hit values, weapon skills and #enhance, monsters' choice of weapon.
#pragma once

#include <cstdint>

struct object;

// ---- what kind of weapon an object is, by the skill byte of its kind
int kind_skill(const object *obj);
// A bow, sling, firearm or crossbow of the weapon class.
bool is_launcher(const object *obj);
// Ammunition: weapon or gem class, the negated skill of a launcher (-26 to -23).
bool is_ammo(const object *obj);
// A frag or gas grenade: ammunition of the grenade kind.
bool is_grenade(const object *obj);
// Missiles: weapon or tool class, the negated dart, shuriken or boomerang skill (-29 to -27).
bool is_missile(const object *obj);
// Polearms and lances, of the weapon or tool class.
bool is_pole(const object *obj);
bool is_lightsaber(const object *obj);
// The ammunition is fired by the launcher: the launcher's skill negated, the same ammunition.
bool ammo_and_launcher(const object *ammo, const object *launcher);

struct skill_pair {
    int8_t skill;
    int8_t max_level;
};

// Sets every skill from the role's list; skills missing from the list are restricted.
void skill_init(const skill_pair *list);
// Adds or removes weapon-skill slots on a level change.
void add_weapon_skill(int n);
void lose_weapon_skill(int n);
// #enhance: shows the skills and advances one that may; takes no time.
int enhance_weapon_skill();
// A restricted skill becomes learnable up to Basic.
void unrestrict_weapon_skill(int skill);
bool can_advance(int skill, bool speedy);
bool could_advance(int skill);
bool peaked_skill(int skill);
// Free slots that advancing the skill takes.
int slots_required(int skill);

struct object;
// The skill the object trains (bare hands when null); that of the hero's blows now.
int weapon_type(object *obj);
int uwep_skill_type();
// The bonuses a skill gives the weapon's blows.
int weapon_hit_bonus(object *obj);
int weapon_dam_bonus(object *obj);
int skill_bonus(int skill);
// Practice in a skill.
void use_skill(int skill, int degree);
// Weapon practice: starts the practice occupation with the wielded weapon (or bare hands);
// false when the skill can rise no more, which it says.
bool practice_weapon();
// The practice occupation: 1 while it goes on.
int practice();

struct monster;
struct object;
// The damage of a weapon (or other object) hitting the monster (youmonst: the hero).
int dmgval(object *otmp, monster *mon);
// The to-hit bonus of the weapon against the monster.
int hitval(object *otmp, monster *mon);

// What a monster's weapon_check asks for.
enum {
    NO_WEAPON_WANTED = 0,
    NEED_WEAPON = 1,
    NEED_RANGED_WEAPON = 2,
    NEED_HTH_WEAPON = 3,
    NEED_PICK_AXE = 4,
    NEED_AXE = 5,
    NEED_PICK_OR_AXE = 6
};
// The monster's best hand-to-hand weapon among what it carries, or null.
object *select_hwep(monster *mon);
// The monster's best ranged weapon, or null.
object *select_rwep(monster *mon);
// The monster wields what its weapon_check asks for; 1 when that used its move.
int mon_wield_item(monster *mon);
// The launcher select_rwep chose with its missile (zeroobj: thrown by hand; null: missing).
extern object *propellor;
// The first object of the kind the monster may use, or null.
object *oselect(monster *mon, int kind);
// The monster stops wielding the object (it stays in its inventory).
void setmnotwielded(monster *mon, object *obj);
// The monster lets go of a wielded weapon that is gone, or that its form cannot use.
void possibly_unwield(monster *mon, bool polyspot);
void mon_ignite_lightsaber(object *obj, monster *mon);

// ---- the hero's bonuses
// The to-hit bonus from strength and dexterity, and the damage bonus from strength.
int abon();
int dbon();
