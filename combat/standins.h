// Stand-ins for the combat work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#pragma once

#include <cstdint>

// Stand-ins for the combat work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.

// Stand-ins for the combat work still to be built: techniques and the hero's own polymorph.

int tech_inuse(int tech);
void rehumanize();
void polyself(int how);
// Points youmonst at the hero's current form.
void set_uasmon();

// Stand-ins for polymorphed forms, skills and techniques: handlers the command table names.

int polyatwill();
int enhance_weapon_skill();
int doinvoke();
int dotech();
int dobreathe();
int dospit();
int doremove();
int dogaze();
int dosummon();
int dospinweb();
int dohide();
int domindblast();

// Stand-ins for the artifact powers the light sources ask about.

struct object;

// Whether the object is a light-giving artifact.
bool artifact_light(const object *obj);

// Stand-ins for skill, technique and hero-form work still to come that the new hero needs.

struct skill_pair {
    int8_t skill;
    int8_t max_level;
};

constexpr int MAXTECH = 42;
struct tech_slot {
    int32_t id; // 0 empty
    int32_t level;
    int32_t timeout;
    int32_t in_use;
    int32_t spare;
};
extern tech_slot tech_list[MAXTECH];

// Sets every skill from the role's list; skills missing from the list are restricted.
void skill_init(const skill_pair *list);
void add_weapon_skill(int n);
void lose_weapon_skill(int n);
void adjtech(int oldlevel, int newlevel);
void init_uasmon();

// Stand-ins for artifact work still to come that the pack needs.

struct object;
struct monster;

constexpr long W_ART = 0x1000; // the property source "carried artifact"

// Turns the powers an artifact gives by being carried on or off.
void set_artifact_intrinsic(object *obj, bool on, long mask);
// Whether the creature may hold the artifact (false: it was refused, with its effects).
bool touch_artifact(object *obj, monster *who);

// Stand-ins for the fight code a step of the hero reaches: attacking and bumping into mimics.

struct monster;

// The hero's attack on a monster; true when the step is spent on it.
bool attack(monster *mon);
void stumble_onto_mimic(monster *mon);
// A monster's damage to the hero.
void mdamageu(monster *mon, int n);
// True when the species has no active attack.
bool noattacks(const struct species *ptr);

// Stand-ins for artifact work still to come that objects need.

struct object;

object *mk_artifact(object *obj, int alignment);
bool confers_luck(object *obj);

// Stand-in for the hero-form service the Japanese word tables call.

// The Japanese word for a body part of the hero's current form (3 finger, 5 foot, 6 hand,
// 9 leg, 11 neck, 13 toe, 16 lungs, 17 nose).
const char *body_part(int part);

// Stand-in for the technique clocks the countdowns run each turn.

// Techniques are not built yet: no clock to advance.
void tech_timeout();

// Stand-ins for the artifact naming rules that object naming needs.

struct object;

// Whether the name may not be given to the object; until the rules exist every name may.
bool restrict_name(object *obj, const char *name);
// Makes the object the artifact of that name when one fits; until then the object stays as is.
void artifact_exists(object *obj, const char *name, bool mod);
