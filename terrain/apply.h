// The apply command and the tools used in place: leashes, jumping, the unicorn horn, setting
// traps, rubbing, figurines coming to life.
#pragma once

#include <cstdint>

struct monster;
struct object;

// The size of the trap setting's record in a saved game.
constexpr int TRAP_SETTING_FILE_SIZE = 12;

// The apply command: hands the chosen object to the handler of its kind.
int doapply();
int dojump();
// The jump action: magic 0 by the hero's own ability, else the jumping spell's skill level; 1
// when time passed.
int jump(int magic);
int dorub();
void use_unicorn_horn(object *horn);

// ---- setting traps
// Sets a beartrap or land mine on the hero's square over some turns, or resumes the setting.
void use_trap(object *obj);
// The setting occupation; 0 when it is over.
int set_trap();
// Forgets the setting under way.
void reset_trapset();
void save_trap_setting(int fd, int mode);
// False when the record read is damaged.
bool restore_trap_setting(int fd);

// ---- tools used in place
// The fire modes of the automatic guns (the object's alt_mode).
enum { FIRE_AUTOMATIC = 0, FIRE_BURST = 1, FIRE_SINGLE = 2 };

// The stethoscope's last use: the turn and the hero's movement points then. A second use with
// both unchanged costs the move.
struct stethoscope_use {
    int move;
    int movement;
};
extern stethoscope_use stethoscope_last;
// A corpse or statue at (x, y) reports to the listener; true when it did. *res becomes 1 when
// the report costs the move.
bool its_dead(int x, int y, int *res);

// The sharpening under way, kept while interrupted so that the same stone and object resume.
// Objects are named by id and looked for in the pack, so one used up or dropped is found gone.
struct whetstone_work {
    uint32_t object; // 0 when idle
    uint32_t stone;
    int turns_left;
};
extern whetstone_work whetstoneinfo;
// The sharpening occupation; 0 when it is over.
int set_whetstone();
void reset_whetstone();
// The troubles a unicorn horn (is_horn) or a blessed potion cannot cure.
int unfixable_trouble_count(bool is_horn);

// ---- the handlers of the apply command (a handler of int result gives the command's)
// Lights a stick of dynamite or a potion of oil.
void light_cocktail(object *obj);
void use_lamp(object *obj);
// *candle becomes null when the candle was used up.
void use_candle(object **candle);
void use_candelabrum(object *obj);
void use_whistle(object *obj);
void use_magic_whistle(object *obj);
int use_mirror(object *obj);
// *bell becomes null when the bell was used up.
void use_bell(object **bell);
int use_whip(object *obj);
int use_grapple(object *obj);
int use_cream_pie(object *obj);
// Polearms, lances and the fishing pole reach a square further off.
int use_pole(object *obj);
void use_leash(object *obj);
void use_tinning_kit(object *obj);
void use_grease(object *obj);
// The gray stones: rubbing and the touchstone.
void use_stone(object *obj);
// A wand chosen by the apply command is broken.
int do_break_wand(object *obj);
// The tools used in place, each its own small step.
void apply_lightsaber(object *obj); // wielded if needed, then switched on or off
int apply_torch(object *obj);
void apply_leaf(object *obj); // the eucalyptus leaf as a whistle
void apply_horn_of_plenty(object *obj);
void apply_spoon(object *obj);
void apply_fire_mode(object *obj); // the firing modes of the automatic guns
void apply_grenade(object *obj);   // pulls the pin
int apply_camera(object *obj);
int apply_towel(object *obj);
void apply_eye_cover(object *obj); // lenses and blindfold: put on or taken off
void apply_medical_kit(object *obj);
int apply_stethoscope(object *obj);
// *figurine becomes null when the figurine became a monster.
void apply_figurine(object **figurine);
void apply_tin_opener(object *obj);

// ---- leashes
// Whether a leash is tied to a pet.
bool leash_attached(object *leash);
// The leashed pets follow the hero's step to (x, y).
void check_leash(int x, int y);
// True when the hero is next to every leashed pet.
bool next_to_u();
void m_unleash(monster *mon, bool feedback);
// The leashes the hero holds that are tied to a monster; every leash let go.
int number_leashed();
// Every leash on the level comes off.
void unleash_all();
// The leash lets go of the monster it holds.
void o_unleash(object *leash);
// The leash in the hero's pack tied to the monster, or null.
object *get_mleash(monster *mon);

// ---- figurines
// The timer's callback: the figurine comes to life where it lies, or tries again later.
void fig_transform(void *arg, long timeout);
// Whether a figurine may come to life on (x, y); quietly false tells each refusal.
bool figurine_location_checks(object *figurine, int x, int y, bool quietly);

// ---- lights and tins
// Puts a lit lamp, candle or torch out; true when a light went out.
bool snuff_lit(object *obj);
// Puts a lit candle or Candelabrum out (thrown or kicked); true when one went out.
bool snuff_candle(object *obj);
// Fire lights a lamp, candle or torch; true when it did.
bool catch_lit(object *obj);
// A corpse whole enough to go into a tin.
bool tinnable(object *corpse);
// A wand releases its charges where it is (hero_broke: the hero broke it).
void wand_explode(object *obj, bool hero_broke);
