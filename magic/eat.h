// Hunger and eating: the nutrition counter, the eat command and its occupation, corpses,
// tins and the food that is no food.
#pragma once

#include <cstdint>

struct monster;
struct object;
struct species;

// ---- hunger
// Hunger states (u.hunger_state).
enum { SATIATED = 0, NOT_HUNGRY = 1, HUNGRY = 2, WEAK = 3, FAINTING = 4, FAINTED = 5, STARVED = 6 };
// Set for the length of one bite: hunger changes then behave as during the meal.
extern bool force_save_hs;

// Nutrition 900, not hungry.
void init_uhunger();
// The nutrition one turn costs.
void gethungry();
// The hunger counter drops by n.
void morehungry(int n);
// The hunger counter rises by n (the hero ate), with the full-belly warning and choking.
void lesshungry(int n);
// The hunger state follows the counter (incr: it went down, the hero got hungrier).
void newuhs(bool incr);
// The hero chokes on the food being eaten (null: on nothing in particular).
void choke(object *food);
// The hero comes round after fainting; 0.
int unfaint();
// A fainted hero comes round at once.
void reset_faint();
// The hero vomits: food poisoning is cured, helpless for 2 turns.
void vomit();
// The hero hears again (run on waking); 0.
int Hear_again();

// ---- the meal
// The meal being eaten, or the last one left unfinished.
struct meal_record {
    object *food;
    int32_t turns_used;
    int32_t turns_needed;
    int32_t per_turn; // coded nutrition step (see the nutrition rule)
    bool may_choke;   // the hero was satiated when the meal was set up
    bool warned_full;
    bool in_progress;
    bool stop_pending; // stops at the end of this turn
};
extern meal_record victual;
// The tin being opened.
struct tin_record {
    object *tin;
    int32_t turns_used;
    int32_t turns_needed;
};
extern tin_record tin;

int doeat();
// Starts or resumes the meal of the meal record.
void start_eating(object *obj);
// The occupation of the meal: 1 while it goes on.
int eatfood();
// One turn's nutrition; true when the hero choked.
bool bite();
// Ends the meal with the food's after-effects (message: tell the end).
void done_eating(bool message);
// Stops the meal now, keeping the partly eaten food.
void do_reset_eat();
// Stops the meal at the end of this turn.
void reset_eat();
// One piece of the object, started and billed when it must be; returns the piece.
object *touchfood(object *obj);
// The singular name of the food (definite: put through the).
char *food_xname(object *food, bool definite);
// Scales a value by the part of a partly eaten object that is left.
int eaten_stat(int base, object *obj);
// Takes nutrition from what is left of a partly eaten object (see the nutrition rule).
void consume_oeaten(object *obj, int amount);
// When the meal's last turn is due, eats it now (stopping: the occupation ends first).
bool maybe_finished_meal(bool stopping);
// A corpse whose blood a vampire has drunk.
bool is_drained(const object *obj);
// Whether the hero's current form can eat the object.
bool is_edible(object *obj);
// Whether the hero can take or eat objects from the floor here.
bool can_reach_floorobj();
// The meal's object weighs what is left of it.
void recalc_wt();
// The object is gone: no meal or tin follows it any more.
void food_disappears(object *obj);
// Hands food in use over to its new record.
void food_substitution(object *old_obj, object *new_obj);
// The mimicking after a mimic corpse is over; 0.
int eatmdone();
// The wake-up text while the hero mimics an object after eating a mimic (owned here).
extern char *eatmbuf;

// ---- the meal across a save
// A meal broken off is kept with the game, so that the food resumes after a restore: its food is
// named on file by its id, and found again in the pack or on the hero's square.
constexpr int MEAL_FILE_SIZE = 20;
// The longest meal a file may claim, in turns, and the most nutrition a turn of it may give.
constexpr int32_t MEAL_TURNS_MAX = 32767;
constexpr int32_t MEAL_STEP_MAX = 32767;
// Takes the meal as the save will write it, before the save frees the food it names (the
// callers of the game state's writer, as they note the holder and the steed).
void note_meal_for_save();
// Writes the meal noted last (with the writing modes).
void save_meal(int fd, int mode);
// Reads a meal record; false when it does not hold together. Nothing changes until
// relink_meal.
bool restore_meal(int fd);
// After a whole restore: the meal read follows its food again, when the pack or the hero's
// square holds it; otherwise there is no meal to resume.
void relink_meal();

// ---- corpses
// The checks before a corpse meal: 0 eat, 1 set up but not started, 2 the corpse is gone,
// 3 not eaten.
int eatcorpse(object *obj);
// The first bite of a corpse (or tin) of the species, and the meal's end.
void cprefx(int pm);
void cpostfx(int pm);
// Rotten food; true when the hero was knocked out.
bool rottenfood(object *obj);
// Eating one's own kind; true when the species is of the hero's race.
bool maybe_cannibal(int pm, bool allowmsg);
// Whether the species' flesh is vegan or vegetarian food.
bool vegan(const species *ptr);
bool vegetarian(const species *ptr);
// A meal broke the vegetarian conduct.
void violated_vegetarian();
// The stoning stops.
void fix_petrification();
// The hero, in a biting form, eats part of the live monster; true when the hero died.
bool bite_monster(monster *mon);

// ---- tins and special food
// The occupation of opening a tin: 1 while it goes on.
int opentin();
// Bills a tin of a shop (verb: the shopkeeper's word, null for "opened").
void costly_tin(const char *verb);
// The start of a meal: the food's message and effect.
void fprefx(object *obj);
// The end of a non-food meal.
void eatspecial();
// The after-effect of food other than a corpse, at the end of its meal.
void fpostfx(object *obj);
// The ring or amulet eaten takes effect.
void accessory_has_effect(object *obj);
// What the object is made of, as food.
const char *foodword(object *obj);
