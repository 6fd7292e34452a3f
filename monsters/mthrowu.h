// Monster missiles: volleys, flights, and what they hit.
#pragma once

struct attack_entry;
struct monster;
struct object;

// The current volley: missiles in it, the one in flight (from 1), their kind, from a launcher.
struct volley_count {
    int count;
    int current;
    int kind;
    bool from_launcher;
};
extern volley_count m_shot;

// The first object of the kind the monster carries, or null.
object *m_carrying(monster *mon, int kind);
// The monster stands in a line with the hero, near enough to shoot.
bool lined_up(monster *mon);
// The monster uses up one of the object.
void m_useup(monster *mon, object *obj);
// A breath attack along (dx, dy), as a door-busting monster breathes.
void breamspot(monster *mon, const attack_entry *mattk, int dx, int dy);
// The monster's breath at the hero; 0 when a cancelled one only coughed.
int breamu(monster *mon, const attack_entry *mattk);
// The monster spits its venom at the hero; always 0.
int spitmu(monster *mon, const attack_entry *mattk);
// The monster throws or fires its missiles (or thrusts a polearm) at the hero.
void thrwmu(monster *mon);

// A missile flies at the hero (name: what it is called, or null to name the object); 1 when it
// hit.
int thitu(int tlev, int dam, object *obj, const char *name);
// A missile of the thrower (null: none) meets the target; 1 when it is used up or lies there.
int ohitmon(monster *thrower, monster *target, object *obj, int range, bool verbose);
// A flying object meets iron bars at (x, y); true when they stop it (*obj_p null: it broke).
bool hits_bars(object **obj_p, int x, int y, bool always_hit, int whodidit);
