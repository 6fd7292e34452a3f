// Wielded, alternate and quivered weapons, two-weapon combat, and the erosion and enchantment
// of weapons.
#pragma once

struct object;
struct species;

// The next blow prints the hero's way of fighting (what is wielded is no weapon, or changed).
extern bool unweapon;

// ---- the slots (put_away: a displaced lit torch is put out first)
void setuwep(object *obj, bool put_away = false);
// Whether what is wielded (or no weapon) fights as a weapon, from the slot as it stands: the
// restore puts the slots back without wielding anything anew.
void note_wielded_kind();
void setuswapwep(object *obj, bool put_away = false);
void setuqwep(object *obj);
// A displaced weapon goes back to the pack.
void unwield(object *obj, bool put_away);
// The object is no longer the wielded, alternate or quivered weapon, whichever it was (it is
// being worn, or leaves the pack).
void leave_weapon_slots(object *obj);
// The object in that slot is being destroyed or taken away.
void uwepgone();
void uswapwepgone();
void uqwepgone();

// ---- kinds of held things
// A tool with a weapon skill (a pick-axe, a unicorn horn).
bool is_weptool(const object *obj);
bool is_weapon_like(const object *obj);
// A weapon or weapon-tool that takes both hands.
bool bimanual(const object *obj);
// A weapon of one of the sword skills.
bool is_sword(const object *obj);

// ---- wielding
// The form has no hands to wield with.
bool cantwield(const species *form);
// Wields the object (null: bare hands); 1 when that used a move.
int ready_weapon(object *wep, bool put_away);
int dowield();
int doswapweapon();
int dowieldquiver();
// Wields a tool to apply it; 1 when it is now wielded.
int wield_tool(object *obj, const char *verb);
// The wielded object is welded to the hero's hand (and its curse becomes known).
bool welded(object *obj);
void weldmsg(object *obj);

// ---- two weapons
// The form's second attack is a weapon attack and the hero's two-weapon skill may rise far
// enough for it: the first test of two-weapon combat.
bool passes_two_weapon_gate();
// Whether two-weapon combat may start or go on (with a message when not).
bool can_twoweapon();
int dotwoweapon();
// Ends two-weapon combat, with a message when it was on.
void untwoweapon();
// The alternate weapon slips to the floor.
void drop_uswapwep();

// ---- erosion and enchantment
// One step of erosion of an object (acid: corrosion, else rust); fade_scrolls: a scroll's
// writing is washed off instead.
void erode_obj(object *target, bool acid_dmg, bool fade_scrolls);
// Enchants the wielded weapon by amount (otmp: the scroll, or null); 0 when nothing could be.
int chwepon(object *otmp, int amount);
// A weapon, or a tool used as one.
bool weapon_or_weptool(const object *obj);
