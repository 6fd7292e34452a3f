// The monster life cycle: the turn loop and movement rate of monsters, the level's monster list,
// water and lava, eggs and genocide, corpses, shape-changers, waking and anger.
#pragma once

#include <cstdint>

#include "core/decl.h"
#include "monsters/monst.h"

struct map_pos;
struct monster;
struct object;
struct species;

// Monsters detached from the map and not yet freed.
extern int pending_removals;

// The species of an egg a parent of pm lays (force_ordinary: never a special egg); NON_PM when it
// lays none.
int egg_type_from_parent(int pm, bool force_ordinary);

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
// Frees the dead monsters of the level's list.
void dmonsfree();
// Takes a live monster off the list and the grid; the record is kept.
void relmon(monster *mon);
// Puts the new record in the old one's place (level list, monster grid, steed, hold, light,
// timers, the carrier link of its inventory) and frees the old record.
void replmon(monster *old_mon, monster *new_mon);
// Cuts a dying monster loose from everything; it stays listed with 0 hit points.
void m_detach(monster *mon, const species *ptr);
// Removes a monster without a corpse or any drop but its special objects.
void mongone(monster *mon);
// Debug check: reports, one line each, a square of the monster grid that holds a monster
// standing elsewhere (a long worm's tail squares are its own).
void mon_sanity_check();
// Ends the monster's hold on the hero.
void unstuck(monster *mon);
// Moves the monster next to the hero.
void mnexto(monster *mon);
// Moves the monster to (x, y) or near it; 1 when a monster moved aside did not get back there.
int mnearto(monster *mon, int x, int y, bool move_other);
// Its worn amulet of life saving, or null.
object *mlifesaver(monster *mon);
// Lets that amulet act on a dying monster; hp stays 0 when it does not.
void lifesaved_monster(monster *mon);

// The monster on the square, unless it is buried there.
monster *m_at(int x, int y);

// The hero is invisible by the property or by his form, whether or not a worn item blocks it.
inline bool hero_invisible_unless_blocked() {
    const species *form = youmonst.form;
    return u_has(prop::invisible) ||
           (form && (form == &mons[PM_STALKER] || form == &mons[PM_BLACK_LIGHT] ||
                     form == &mons[PM_STAR_VAMPIRE]));
}

// The hero counts as invisible to the monsters that look for him (his invisibility not blocked).
// In the header: every monster asks it several times a turn.
inline bool hero_invisible() {
    return !u.props[prop::invisible].blocked && hero_invisible_unless_blocked();
}

// ---- the squares a monster may step to
constexpr long ALLOW_TRAPS = 0x20000;
constexpr long ALLOW_U = 0x40000;
constexpr long ALLOW_M = 0x80000;
constexpr long ALLOW_TM = 0x100000;
constexpr long ALLOW_ALL = ALLOW_U | ALLOW_M | ALLOW_TM | ALLOW_TRAPS;
constexpr long NOTONL = 0x200000;
constexpr long OPENDOOR = 0x400000;
constexpr long UNLOCKDOOR = 0x800000;
constexpr long BUSTDOOR = 0x1000000;
constexpr long ALLOW_ROCK = 0x2000000;
constexpr long ALLOW_WALL = 0x4000000;
constexpr long ALLOW_DIG = 0x8000000;
constexpr long ALLOW_BARS = 0x10000000;
constexpr long ALLOW_SANCT = 0x20000000;
constexpr long ALLOW_SSM = 0x40000000;
constexpr long NOGARLIC = 0x80000000L;
// The squares next to the monster it may enter with the permissions of flag, each with the
// permissions it needed; their number (at most 8).
int mfndpos(monster *mon, map_pos *poss, long *info, long flag);
// (x, y) is next to the monster or under it (never diagonally for a grid bug).
bool monnear(monster *mon, int x, int y);

// ---- eating and picking up
// The weight a monster carries, and the most it can.
int curr_mon_load(monster *mon);
int max_mon_load(monster *mon);
bool can_carry(monster *mon, object *obj);
// What the monster eats or picks up where it stands; 2 when it died of it.
int meatobj(monster *mon);
int meatcorpse(monster *mon);
int meatmetal(monster *mon);
void mpickgold(monster *mon);
// Picks up objects of the classes in the list (null: what it can use); true when it did.
bool mpickstuff(monster *mon, const char *classes);

// ---- death
// The monster dies: life saving may keep it; the record stays listed until dmonsfree.
void mondead(monster *mon);
// As mondead, leaving a corpse by the species rules.
void mondied(monster *mon);
// The monsters whose hit points are gone but whose death was cut short before it let them go
// (a save at a hangup on the kill's message): let go now, with no word told, as death lets them
// go: their packs dropped where they stood, their deaths counted, their squares freed.
void let_go_the_dying();
// Killed by something other than the hero, and killed with the hero's credit.
void monkilled(monster *mon, const char *fltxt, int how);
void mon_xkilled(monster *mon, const char *fltxt, int how);
// The hero kills the monster (flags bit 1: announce it, bit 2: no corpse or treasure).
void xkilled(monster *mon, int xkill_flags);
void killed(monster *mon);
// A golem's element heals or slows it.
void golemeffects(monster *mon, int damtype, int dam);
// A golem turned to stone becomes a stone golem.
void mon_to_stone(monster *mon);
// An attack turned its target to stone: the next xkilled leaves a statue.
extern bool stoned;
// Turned to stone: a statue holds what it carried.
void monstone(monster *mon);

// ---- the town watch
bool angry_guards(bool silent);
// Every watchman and watch captain on the level is at peace with the hero again.
void pacify_guards();

// ---- eggs, genocide and corpses
int can_be_hatched(int mndx);
bool dead_species(int mndx, bool egg);
void kill_genocided_monsters();
// The species whose corpse an undead of that species leaves.
int undead_to_corpse(int mndx);
// The base race of a species (mode 1: the role of a quest guardian).
int genus(int mndx, int mode);
// Whether the dead monster leaves remains (the deaths that destroy the body happen here);
// magr is the engulfer of a swallowed one.
bool corpse_chance(monster *mon, monster *magr, bool was_swallowed);
// The remains of the monster on its square; the object left, or null.
object *make_corpse(monster *mon);
// The natural species of the shape-changer kinds 1 to 3.
extern const int16_t cham_to_pm[4];
// A shape-changer read back from a file takes up its changing again.
void restore_cham(monster *mon);
// The monster changes form (ptr null: a random one); 1 when it changed. polyspot: changed by a
// polymorph trap or the like, passed on to its weapons and armour.
int newcham(monster *mon, species *ptr, bool polyspot, bool msg);
// The shape-changer kind of a species; 0 for none.
int pm_to_cham(int mndx);

// ---- waking, anger and poison
// The hero is poisoned by the named source (fatal < 0: a poisoned missile).
void poisoned(const char *reason, int typ, const char *pkiller, int fatal);
void poisontell(int typ);
// A monster's reaction on noticing the hero (a shriek, a gaze).
void m_respond(monster *mon);
// Wakes every monster within the hero's level times 20 (squared distance).
void wake_nearby();
// Wakes the sleeping monsters within that squared distance of (x, y) (0: the whole level).
void wake_nearto(int x, int y, int distance);
// A disguised monster shows itself.
void seemimic(monster *mon);
// The hero disturbed it: awake and angry.
void wakeup(monster *mon);
// A peaceful monster turns hostile.
void setmangry(monster *mon);

// ---- change of form
// Every shape-changer on the level is held to its own form while the hero is protected from
// them, and set free again when the protection ends.
void rescham();
void restartcham();
// The list of animal forms a chameleon takes (build false: freed).
void mon_animal_list(bool build);
