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
