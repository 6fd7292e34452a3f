// Wands and magic on objects and monsters: zapping, beams and rays, where things are.
#pragma once

#include <cstdint>

struct monster;
struct object;

int dozap();
// Where an object is on the map: locflags 1 look inside containers, 2 count buried objects.
bool get_obj_location(const object *obj, int *x, int *y, int locflags);
bool get_mon_location(monster *mon, int *x, int *y, int locflags);
// The outermost place of a container chain: the carrier when a monster holds it, else null;
// loc gets the place kind, container_nesting how many containers sit inside others.
monster *get_container_location(object *obj, int *loc, int *container_nesting);
// Brings a corpse back to life; the creature, or null.
monster *revive(object *corpse);
// Undead turning on an egg.
void revive_egg(object *obj);
// Undead turning: the corpses mon (or the hero) carries come back to life; how many did.
int unturn_dead(monster *mon);
// Turns a boulder or statue into rocks where it lies.
void fracture_rock(object *obj);
// A statue breaks where it stands, its contents left on the floor; true when it broke.
bool break_statue(object *obj);
// Whether the monster resists a magic of the object class (damage and tell as zapping does).
bool resist(monster *mon, char oclass, int damage, int tell);
// Cancels the creature (youmonst: the hero); false when it resisted.
bool cancel_monst(monster *mdef, object *obj, bool youattack, bool allow_cancel_kill,
                  bool self_cancel);
// The probing report of a monster and its inventory.
void probe_monster(monster *mon);
// The bonus a spell of that kind adds to its damage for this hero.
int spell_damage_bonus(int kind);
// Takes the magic out of an object; a shop charges for what it loses.
void cancel_item(object *obj);
void costly_cancel(object *obj);
// Takes enchantment from the object; true when it lost some.
bool drain_item(object *obj);
// The object becomes one of another kind (id: that kind, or 0 any of its class); the new one.
object *poly_obj(object *obj, int id);
// Whether a polymorphed object shudders and falls apart instead.
bool obj_shudders(object *obj);
// Polymorph destroys part of a stack instead.
void do_osshock(object *obj);
// After a transformation, a worn object takes effect as if put on.
void puton_worn_item(object *obj);
// The worn mask less the bits an object of the kind cannot fill: armour keeps only its own
// slot, the face slot only an eye cover.
uint32_t fillable_mask(int kind, uint32_t mask);
// The keeper of the shop the square lies in when he is there, with the shop's room; else null.
monster *floor_shopkeeper(int x, int y, char *room_out);
// The keeper of the shop at (x, y) whose goods the hero's magic changed: a peaceful one turns
// angry at once when the hero stands in his shop off the costly floor, else gives chase saying
// `angered`; one already hostile says `already`. Null, and nothing said, when no keeper is there
// or the goods were his free gift; `room_out` is the shop's room.
monster *keeper_angered_by_change(object *obj, int x, int y, char *room_out, const char *angered,
                                  const char *already);
// Fire, cold or electricity reaches the hero's items of the class.
void destroy_item(int osym, int dmgtyp);
// Fire wrapping the hero burns a sliming away, then his armour, then the scrolls, potions and
// books in his pack.
void fire_engulfs_hero();
// Fire, cold or electricity reaches the monster's items of the class; the stacks at risk.
int destroy_mitem(monster *mon, int osym, int dmgtyp);
// Fire that got past the carrier's armour goes on to the potions, the scrolls and the
// spellbooks it carries, each class by its own chance (a third, a third, a fifth); the hero is
// `&youmonst`.
void fire_reaches_carried(monster *carrier);
// The hero makes a wish.
void makewish();
// True when the object withstands destruction (chances in percent, ordinary and artifact).
bool obj_resists(object *obj, int ochance, int achance);
// A wish: the player names an object and gets it.
void makewish();
// The wand being zapped, null once something destroyed it.
extern object *current_wand;
// The material a polymorph beam set shuddering over a pile (-1 none yet), and whether any
// object fell apart; the pile walker reads and resets them.
extern int poly_zapped;
extern bool obj_zapped;

// Scrolls and books burning on a square; the count burnt.
int burn_floor_paper(int x, int y, bool give_feedback, bool u_caused);
// The ice at (x, y) melts.
void melt_ice(int x, int y);
struct map_pos;
// The creature remembered in a corpse or statue, made again at the position; null when none.
monster *montraits(object *obj, map_pos *cc);
// ---- hit and miss messages of missiles and beams
void hit(const char *str, monster *mon, const char *force);
void miss(const char *str, monster *mon);
// The punctuation of a hit of that force.
const char *exclam(int force);

// ---- zapping: the command, the charge rule and the dispatch of a zap --------------------------
// How the beam walker travels.
enum { ZAPPED_WAND = 0, THROWN_WEAPON = 1, KICKED_WEAPON = 2, FLASHED_LIGHT = 3, INVIS_BEAM = 4 };

// True (a charge spent) when the wand fires.
bool zappable(object *wand);
// The wand explodes in the hero's hands.
void backfire(object *wand);
// The effect of a zapped wand or a cast spell in the hero's direction.
void weffects(object *obj);
// The effect of a wand or spell that takes no direction.
void zapnodir(object *obj);
// A lightning bolt falls from the top of the map onto (x, y).
void zap_strike_fx(int x, int y, int type);
// The hero zaps himself (ordinary false for a broken wand or an accident); the damage to take.
int zapyourself(object *obj, bool ordinary);

// ---- beams
using bhitm_fn = int (*)(monster *, object *);
using bhito_fn = int (*)(object *, object *);
monster *bhit(int ddx, int ddy, int range, int weapon, bhitm_fn fhitm, bhito_fn fhito,
              object **obj_p);
// The callback over every object of the pile at (x, y); the sum of its results.
int bhitpile(object *obj, bhito_fn fhito, int tx, int ty);
// A thrown boomerang's curved flight: the monster hit, &youmonst when caught, or null.
monster *boomhit(int dx, int dy);
// An immediate wand or spell on one monster, and on one object (1 when it acted).
int bhitm(monster *mon, object *obj);
int bhito(object *obj, object *otmp);

// ---- rays
void buzz(int type, int nd, int sx, int sy, int dx, int dy);
// A ray of that kind on the monster: the damage done (1000 for disintegration); *ootmp gets a
// worn piece the disintegration took instead.
int zhitm(monster *mon, int type, int nd, object **ootmp);
// Whether a ray hits a target of that armour class (spell: the hero's spell kind, else 0).
bool zap_hit(int ac, int spell);
// A ray over a square: the change to its remaining range.
int zap_over_floor(int x, int y, int type, bool *shopdamage);
// The hero chooses the target square of an area spell; it is left in u.dx, u.dy.
bool throwspell();
extern const char *const flash_types[40];

// ---- resistances to the elements of rays and blasts (by damage kind)
bool hero_resists(int adtyp);
bool mon_resists_ad(monster *mon, int adtyp);
