// Monster missiles: volleys, flights, and what they hit; breath and spit at the hero.
#pragma once

struct attack_entry;
struct map_pos;
struct monster;
struct object;
struct species;

// The current volley: missiles in it, the one in flight (from 1), their kind, from a launcher.
struct volley_count {
    int count;
    int current;
    int kind;
    bool from_launcher;
};
extern volley_count m_shot;
// The step from the thrower towards its target that linedup found.
extern int tbx, tby;
// The names of the breath kinds, by damage kind - 1 (the last six unused).
extern const char *const breathwep[16];

// The first object of the kind the monster carries, or null.
object *m_carrying(monster *mon, int kind);
// (ax, ay) and (bx, by) lie on one line within range, with nothing between.
bool linedup(int ax, int ay, int bx, int by);
// The monster stands in a line with where it thinks the hero is, near enough to shoot.
bool lined_up(monster *mon);
// The monster uses up one of the object.
void m_useup(monster *mon, object *obj);
// How many of the missile the monster lets fly in one volley (launcher: what it wields).
int m_volley_size(monster *mon, object *missile, object *launcher);
// The monster throws or fires at the hero what it carries.
void thrwmu(monster *mon);
// The monster's ranged weapon attack on another monster; the fight's result bits.
int thrwmm(monster *magr, monster *mdef);
// One of the object flies from (x, y) along (dx, dy) for `range` squares.
void m_throw(monster *mon, int x, int y, int dx, int dy, int range, object *obj);
// A missile's blow at the hero; 1 when it hit.
int thitu(int tlev, int dam, object *obj, const char *name);
// The missile's blow at a monster on its way; 1 when the flight ends there.
int ohitmon(monster *thrower, monster *mtmp, object *otmp, int range, bool verbose);
// The missile comes down at (x, y), or breaks; 1 when it is gone.
int drop_throw(monster *thrower, object *obj, bool hit, int x, int y);
// Iron bars at (x, y) stop the object (who: 0 a monster, 1 the hero, -1 only asking); one they
// stop may break there, and a broken one leaves *objp null.
bool hits_bars(object **objp, int x, int y, bool always_hit, int who);
// The damage kind of one breath of the attack: a random breath draws one of the eight elements
// anew each time.
int breath_kind(const attack_entry *mattk);
// A breath of the damage kind comes out as a ray: the eight elements that rays carry. The few
// dragons whose breath stuns or drains levels, which no ray carries, hold their breath.
bool breath_has_ray(int kind);
// The species' breath attack when its breath comes out as a ray; null when it has none or holds
// the one it has.
const attack_entry *ray_breath(const species *ptr);
// The monster's breath at the hero; 0 when a cancelled one only coughed.
int breamu(monster *mon, const attack_entry *mattk);
// A breath attack along (dx, dy), as a door-busting monster breathes.
int breamspot(monster *mon, const attack_entry *mattk, int dx, int dy);
// The venom a spit attack makes (the caller's name for the program error of a strange kind).
object *m_venom(const attack_entry *mattk, const char *caller);
// The monster's venom spat at the hero.
int spitmu(monster *mon, const attack_entry *mattk);
