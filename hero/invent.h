// The hero's pack: letters, entering and leaving it, stacking objects, and showing the pack.
#pragma once

#include <cstdint>

struct object;
struct monster;

// ---- the pack --------------------------------------------------------------------------------

extern object *invent;      // head of the pack; every object on it is OBJ_INVENT
extern int lastinvnr;       // number (0..51) of the letter given last; the next search starts after
extern bool mrg_to_wielded; // while set, full names leave out the wielded remark
// While a monster's possessions are listed with its own body words (display_minventory), that
// monster: its worn and wielded objects are named with their slot remarks, as the hero's are.
extern const monster *pack_listed_as_own;
extern int this_type;      // the class this_type_only accepts
extern int only_x, only_y; // the square only_here accepts

constexpr int NUM_INVLETS = 52; // 'a'..'z' then 'A'..'Z'
constexpr char NOINVSYM = '#';  // no letter was free

// ---- letters ---------------------------------------------------------------------------------

void assigninvlet(object *obj);
void reorder_invent();
void reassign();
int obj_to_let(object *obj);

// ---- entering and leaving --------------------------------------------------------------------

void addinv_core1(object *obj);
void addinv_core2(object *obj);
// The stack the object now belongs to (itself when nothing merged). Gold is counted and left
// free for the caller to dispose of.
object *addinv(object *obj);
void carry_obj_effects(monster *carrier, object *obj); // carrier null: the hero
void freeinv_core(object *obj);
void freeinv(object *obj);
void useup(object *obj);
void useupall(object *obj);
void delobj(object *obj);
void delallobj(int x, int y);
void consume_obj_charge(object *obj, bool maybe_unpaid);
object *mkgoldobj(int32_t amount);
// For a menu of the pack with the purse in it: a gold object of the whole purse at the head of
// the pack (null without gold), still counted in u.gold; and taken off again with what is left
// of it, which stays counted in the purse.
object *purse_into_pack();
void purse_out_of_pack(object *purse);
// Damage count for the hero: 2 for each object that would have moved while letters are fixed.
int jumble_pack();

// ---- lookups ---------------------------------------------------------------------------------

object *sobj_at(int kind, int x, int y);
object *carrying(int kind);
const char *currency(long amount);
bool have_lizard();
object *o_on(uint32_t id, object *list);
bool obj_here(object *obj, int x, int y);
object *g_at(int x, int y);

// ---- stacking --------------------------------------------------------------------------------

bool mergable(object *stack, object *newcomer);
// While one lives, the object given merges with nothing, as the stack or as the newcomer: a meal
// begun put back into the pack unmerged, a candle lit apart from the rest of its stack while the
// rest comes back. No field of the object is changed for it, so what the merge checks read stays
// where it is and a save made meanwhile (a hang-up at a message) writes the object as it is.
class kept_from_merging {
public:
    explicit kept_from_merging(const object *obj);
    ~kept_from_merging();
    kept_from_merging(const kept_from_merging &) = delete;
    kept_from_merging &operator=(const kept_from_merging &) = delete;

private:
    const object *outer_;
};
// 1 when *newcomer went into *stack (then *newcomer is gone and *stack names the result).
int merged(object **stack, object **newcomer);
// Merges into obj the first like object on its square; what now stands for obj (the stack may
// take the other's name, and then it is a new record: obj is gone).
object *stackobj(object *obj);
object *merge_choice(object *list, object *obj);

// ---- listings --------------------------------------------------------------------------------

const char *let_to_name(int cls, bool unpaid);
void free_invbuf();
// quantity 0 shows the object's own count; a null object makes a total line.
char *xprname(object *obj, const char *text, char letter, bool dot, long cost, int32_t quantity);
void prinv(const char *suffix, object *obj, int32_t quantity);
// The chosen letter, 0 (nothing), or 27 (cancelled); *count_out gets the picked count.
char display_pickinv(const char *letters, bool want_reply, long *count_out);
char display_inventory(const char *letters, bool want_reply);
bool tool_in_use(object *obj);
int count_unpaid(object *list);
int count_buc(object *list, int category);
object *find_unpaid(object *list, object **marker);
void invdisp_nothing(const char *heading, const char *text);
object *display_cinventory(object *container);
int display_binventory(int x, int y, bool mark_seen);
void fully_identify_obj(object *obj);
int identify(object *obj);

// Filters of object listings.
bool this_type_only(object *obj);
bool worn_wield_only(object *obj);
bool only_here(object *obj);

// Categories of count_buc.
constexpr int BUC_BLESSED = 0x80;
constexpr int BUC_CURSED = 0x100;
constexpr int BUC_UNCURSED = 0x200;
constexpr int BUC_UNKNOWN = 0x400;

// ---- choosing objects ------------------------------------------------------------------------

// Codes that open a class list of getobj, in this order: a count may be typed (before the coin
// class, which lets gold be chosen), any object may be chosen, '-' means bare hands, ',' takes a
// floor object, '.' the hero's own square.
constexpr char COUNT_CODE = 19;
constexpr char ANY_CLASS_CODE = 20;
constexpr char HANDS_CODE = 21;
constexpr char FLOOR_CODE = 22;
constexpr char HERE_CODE = 23;
// What getobj answers for '.': the hero's square, an object on no list.
extern object thisplace;

// Asks for one object for the action (its English key); zeroobj for '-', &thisplace for '.', a
// new gold object for '$', a pack or floor object; null when none was chosen.
object *getobj(const char *class_list, const char *action_key);
// Asks for classes and walks the pack with askchain, calling fn on each object chosen; the sum
// of fn's results, -1 (identify: nothing left), -2 / -3 (a menu was asked for: everything or the
// classes in valid_menu_classes), 0 when nothing was done.
constexpr unsigned ALL_FINISHED = 0x01;
int ggetobj(const char *action_key, int (*fn)(object *), int mx, bool combo, unsigned *resultflags);
// One question an object of the chain (olets: the classes in order, or null for any); the sum
// of fn's results.
int askchain(object **objchn, const char *olets, bool allflag, int (*fn)(object *),
             bool (*ckfn)(object *), int mx, const char *action_key);
// 0 offer the object for the action, 1 not: it is in that state already, 2 not: unsuitable.
int ugly_checks(const char *class_list, const char *action_key, object *obj);
bool allow_ugly(object *obj);
void silly_thing(const char *verb, object *obj);
// Worn, wielded, quivered, on a finger or over the eyes, or a worn saddle.
bool is_worn(object *obj);
// Rewrites each run of three or more consecutive letters as first letter, '-', last letter.
void compactify(char *letters);

// ---- commands --------------------------------------------------------------------------------

int ddoinv();
int dotypeinv();
int doprwep();
int doprarm();
int doprring();
int dopramulet();
int doprtool();
int doprinuse();
int doprgold();
// Looking at what lies here.
int dolook();
// Describes the hero's square: count is what the caller counted there, picked_some says the
// hero just picked something up. 1 when feeling the floor blind took the turn.
int look_here(int obj_cnt, bool picked_some);
// The dungeon feature of a square (into buf, 256 bytes), or null when it has none worth naming.
const char *dfeature_at(int x, int y, char *buf);
// A blind (or forced) touch of a petrifying corpse without gloves or resistance, and its end.
bool will_feel_cockatrice(object *obj, bool force);
void feel_cockatrice(object *obj, bool force);

// ---- arriving objects and identification -----------------------------------------------------

// Puts an object that arrives from outside into the pack, or at the hero's feet when it cannot
// be held (drop_fmt with drop_arg tells why); the object as it ends up: the stack it joined in
// the pack or at his feet, or null when it fell elsewhere (into an engulfer, water, a hole),
// where it may be gone.
object *hold_another_object(object *obj, const char *drop_fmt, const char *drop_arg,
                            const char *hold_msg);
// Uses up count items of a floor stack.
void useupf(object *obj, int32_t count);
// Uses up one item of a stack in the pack, or else of one where it lies (a shop bills it).
void use_up_one(object *obj);
// Identifies up to limit pack objects (0: all of them).
void identify_pack(int limit);

// Flags of display_minventory.
constexpr int MINV_NOSELECT = 0x1;
constexpr int MINV_ALL = 0x2;

// Lists a monster's inventory (all possessions) or its weapons and armour; the object chosen.
object *display_minventory(monster *mon, int dflags, const char *title);
int doorganize();
// Tells the inventory window of a change, once a window is up.
void update_inventory();
