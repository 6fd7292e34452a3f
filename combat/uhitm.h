// The hero's attack on a monster: the checks before a blow, the roll to hit, the attack
// sequence of the hero's form, weapon and bare-handed hits, and the defenders' passive answers.
#pragma once

#include <cstdint>

struct attack_entry;
struct monster;
struct object;

// Why the peaceful question was passed over: 1 the primary weapon is Stormbringer and strikes
// on its own, 2 the player refused but the off-hand Stormbringer strikes alone.
extern int8_t override_confirmation;
// The last hand that struck with a sleep attack held no weapon.
extern bool barehanded_hit;

// How a hit reaches its target (the `how` of hmon).
enum {
    HMON_MELEE = 0,
    HMON_FIRED = 1,         // from the hero's primary weapon, its launcher
    HMON_FIRED_OFFHAND = 2, // from the off-hand weapon
    HMON_THROWN = 3         // thrown by hand, a swung ball, a falling object
};

// Bits of one attack's result in the hero's attack sequence.
constexpr int HIT_UWEP = 0x1;
constexpr int HIT_USWAPWEP = 0x2;
constexpr int HIT_BODY = 0x4;  // a touching attack hit
constexpr int HIT_OTHER = 0x8; // a gaze, seduction or explosion hit
constexpr int HIT_FATAL = 0x10;

// ---- the hero's melee
// True when the hero's action is spent on the monster; false when the caller goes on as if no
// attack happened (a safe pet to swap places with, a leprechaun that dodged).
bool attack(monster *mon);
// 0 no attack; 1 with the primary weapon or bare hands; 2 the off-hand weapon only; 3 both.
int attack_checks(monster *mon, bool barehanded);
// The knight's code of honour.
void check_caitiff(monster *mon);
// The enchantment a blow needs to hurt the monster (0 to 4, by its resistances).
int needed_enchantment(const monster *mon);
// The enchantment the hero's form hits as (its highest hit-as bit).
int form_hits_as();
// The roll to hit: a twenty-sided roll below it hits (a signed byte, as it was summed).
int find_roll_to_hit(monster *mon);
// The hero ran into a disguised mimic.
void stumble_onto_mimic(monster *mon);

// ---- hits
// One hit of the hero on a monster with the object (null: bare hands); false when it died.
bool hmon(monster *mon, object *obj, int how);
// Every attack of the hero's form against the monster; true when any hit.
bool hmonas(monster *mon, int to_hit);
// The damage kind of one attack of the hero's form: 0 nothing (a summoning instead), 1 the
// target lives, 2 it died.
int damageum(monster *mon, const attack_entry *mattk);
// The hero gazes at the monster: true when the gaze takes hold; false when it does nothing
// (the monster cannot see it, or does not see the invisible hero) or when he looked Medusa in
// the face and was stoned.
bool gaze_meets(monster *mon);
// The miss message of one attack (to-hit value, roll), and the target wakes.
void missum(monster *mon, int to_hit, int roll, const attack_entry *mattk);
// The grab slipped off the target's slippery clothing.
bool m_slips_free(monster *mon, const attack_entry *mattk);
// Rust (24), rot (34) or corrosion (44) of a piece of the monster's armour.
void hurtmarmor(monster *mon, int damage_kind);
// The hero's form swallows the target; as damageum.
int gulpum(monster *mon, const attack_entry *mattk);
void end_engulf();

// ---- passive defences
// The defender answers the hero's attack (hit bits, alive 1 or 0, attack kind); 2 when the
// hero was stoned or the vampire bite ended it, else the hit bits or'ed with alive.
int passive(monster *mon, int hitbits, int alive, int attack_kind);
// The object-damaging part of the defender's passive defence (mattk null: its own).
void passive_obj(monster *mon, object *obj, const attack_entry *mattk);
// A bright flash on the monster; 1 when the hero saw it.
int flash_hits_mon(monster *mon, object *light);
// The blow's table has a row for the damage kind (a kind without one would do nothing).
bool hero_blow_has_part(int kind);
