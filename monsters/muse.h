// Monster item use: defensive, offensive and other items, and what monsters look for.
#pragma once

struct monster;
struct object;

// What a finding step chose, for the using step called right after it. An object pointer is
// meaningless while its kind is 0; nothing of it outlives the monster's turn.
struct item_choice {
    object *offensive_item;
    object *defensive_item; // null for uses that need none (stairs, traps, a unicorn's horn)
    object *misc_item;      // null for the polymorph trap
    int offensive_kind;
    int defensive_kind;
    int misc_kind;
};
// The choice as the last finding step left it (the module's own record `m`).
item_choice &muse_choice();
// The trap square chosen for the trap-door, teleport-trap and polymorph-trap uses.
extern int trapx, trapy;

enum {
    def_scroll_teleport = 1,
    def_wand_teleport_self = 2,
    def_potion_healing = 3,
    def_potion_extra_healing = 4,
    def_wand_digging = 5,
    def_trap_door = 6,
    def_teleport_trap = 7,
    def_up_stairs = 8,
    def_down_stairs = 9,
    def_wand_create_monster = 10,
    def_scroll_create_monster = 11,
    def_up_ladder = 12,
    def_down_ladder = 13,
    def_branch_stairs = 14,
    def_wand_teleport = 15,
    def_bugle = 16,
    def_unicorn_horn = 17,
    def_potion_full_healing = 18,
    def_lizard_corpse = 19,
    def_wand_healing = 20,
    def_wand_extra_healing = 21,
    def_wand_create_horde = 22,
    def_potion_vampire_blood = 23,
};

// 9 and 18 are never chosen.
enum {
    off_wand_death = 1,
    off_wand_sleep = 2,
    off_wand_fireball = 3,
    off_wand_fire = 4,
    off_wand_cold = 5,
    off_wand_lightning = 6,
    off_wand_magic_missile = 7,
    off_wand_striking = 8,
    off_potion_paralysis = 10,
    off_potion_blindness = 11,
    off_potion_confusion = 12,
    off_potion_sleeping = 13,
    off_potion_acid = 14,
    off_frost_horn = 15,
    off_fire_horn = 16,
    off_wand_draining = 17,
    off_scroll_earth = 19,
    off_potion_amnesia = 20,
    off_wand_cancellation = 21,
};

enum {
    misc_potion_gain_level = 1,
    misc_wand_make_invisible = 2,
    misc_potion_invisibility = 3,
    misc_polymorph_trap = 4,
    misc_wand_polymorph = 5,
    misc_potion_speed = 6,
    misc_wand_speed_monster = 7,
    misc_bullwhip = 8,
    misc_potion_polymorph = 9,
};

// A find step only records the choice; its use step answers 0 nothing done, 1 the monster
// died, 2 its action is spent.
bool find_defensive(monster *mon);
int use_defensive(monster *mon);
bool find_offensive(monster *mon);
bool find_misc(monster *mon);
int use_misc(monster *mon);
// A kind of object a new monster may be given; 0 for none.
int rnd_offensive_item(monster *mon);
int rnd_defensive_item(monster *mon);
int rnd_misc_item(monster *mon);
// True while a monster is using an item on others: kills are then the monster's, not the hero's.
extern bool m_using;
// Whether the monster goes after the object to use it.
bool searches_for_item(monster *mon, object *obj);
// 0 nothing used, 1 the monster died of it, 2 it used an item (its move is spent).
int use_offensive(monster *mon);

// The check just before an object is used: a bottle may hold a ghost or a djinni, a cursed
// wand may blow up. 0 go on, 1 the monster died, 2 its action is spent.
int precheck(monster *mon, object *obj);
// What the hero sees or hears of a zap, a drink and a reading.
void mzapmsg(monster *mon, object *wand, bool self);
void mquaffmsg(monster *mon, object *potion);
void mreadmsg(monster *mon, object *scroll);
// A beam from the monster towards where it believes the hero is, for range squares: fhitm on
// each creature it meets (the hero as youmonst), fhito on each object.
void mbhit(monster *mon, int range, int (*fhitm)(monster *, object *),
           int (*fhito)(object *, object *), object *obj);
// A monster's beam wand on a creature (youmonst: the hero); always 0.
int mbhitm(monster *target, object *obj);

// Whether the monster reflects; fmt, when given, tells it with the monster and the reflector.
bool mon_reflects(monster *mon, const char *fmt);
// Whether the hero reflects; fmt tells it with the name and the word for what reflected.
bool ureflects(const char *fmt, const char *name);
// A monster turning to stone eats or drinks a cure; true when it was cured.
bool munstone(monster *mon, bool by_you);
// The monster eats or drinks obj against stoning (or a lizard against confusion).
void mon_consume_unstone(monster *mon, object *obj, bool by_you, bool stoning);
