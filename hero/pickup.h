// Picking up and containers: the pickup command and automatic pickup, the menus of objects and
// classes that picking up, dropping and containers share, and looting.
#pragma once

struct object;
struct monster;
struct menu_pick;

// ---- the choice of classes and categories ----------------------------------------------------

constexpr int VALID_MENU_CLASSES_SIZE = 32; // 31 entries and the terminator
// The classes and category codes ('u', 'x', 'A', 'B', 'C', 'U', 'X') chosen last.
extern char valid_menu_classes[VALID_MENU_CLASSES_SIZE];
extern int val_for_n_or_more; // the quantity n_or_more asks for

// 0 empties the choice; anything else is added to it.
void add_valid_menu_class(int c);

// ---- picking up ------------------------------------------------------------------------------

// what > 0: automatic pickup on arriving; 0: the command; < 0: the command with a count of
// -what. 1 when any pickup was tried.
int pickup(int what);
// count items of one floor object (from_afar: a whip snatched it). 1 taken (or go on), 0 not
// taken, -1 stop the whole pickup.
int pickup_object(object *obj, long count, bool from_afar);
// Lowers *count to what the hero can carry of obj (container: the one it comes out of). 1 lift,
// 0 skip, -1 stop.
int lift_object(object *obj, object *container, long *count, bool from_afar);
// Takes a floor object into the pack; the pack object it became.
object *pick_obj(object *obj);
// Describes what lies under the hero after arriving or picking up.
void check_here(bool picked_some);
// The first of the three texts that leaves room in the question; "" when none does.
const char *safe_qbuf(const char *question, unsigned pad, const char *first, const char *second,
                      const char *last_resort);
// The number of containers at (x, y); without count_all, 0 or 1.
int container_at(int x, int y, bool count_all);

// ---- the menus -------------------------------------------------------------------------------

// Flags of query_objlist.
constexpr int BY_NEXTHERE = 0x01;       // walk the list through the pile link
constexpr int AUTOSELECT_SINGLE = 0x02; // one candidate is taken without a menu
constexpr int USE_INVLET = 0x04;        // the objects' own letters as accelerators
constexpr int INVORDER_SORT = 0x08;     // class by class, in the pack order, under headings
constexpr int SIGNAL_NOMENU = 0x10;     // -1 when no object passes the filter
constexpr int FEEL_COCKATRICE = 0x20;   // stop at a petrifying corpse a blind hero would touch
constexpr int SIGNAL_CANCEL = 0x40;     // -2 when the player cancels

// Flags of query_category.
constexpr int WORN_TYPES = 0x08;
constexpr int UNPAID_TYPES = 0x02;
constexpr int ALL_TYPES = 0x10;
constexpr int BILLED_TYPES = 0x20;
constexpr int CHOOSE_ALL = 0x40;
constexpr int BUC_BLESSED_TYPES = 0x80;
constexpr int BUC_CURSED_TYPES = 0x100;
constexpr int BUC_UNCURSED_TYPES = 0x200;
constexpr int BUC_UNKNOWN_TYPES = 0x400;
constexpr int BUC_ALLBKNOWN = BUC_BLESSED_TYPES | BUC_CURSED_TYPES | BUC_UNCURSED_TYPES;
constexpr int ALL_TYPES_SELECTED = -2; // the identifier of the all-classes line

typedef bool (*obj_filter)(object *obj);

// A menu of the objects of `list` the filter allows; the number picked (picks allocated, to be
// freed by the caller), or -1 / -2 as the flags say.
int query_objlist(const char *prompt, object *list, int qflags, menu_pick **picks, int how,
                  obj_filter allow);
// A menu of the classes and categories present; the number of picks, each a class number, a
// category letter or ALL_TYPES_SELECTED.
int query_category(const char *prompt, object *list, int qflags, menu_pick **picks, int how);
// The traditional class question; true when the caller should go on. *menu_on_request, when
// given, becomes -2 or -3 when the player asked for a menu instead.
bool query_classes(char *oclasses, bool *one_at_a_time, bool *everything, const char *action,
                   object *objs, bool here, bool incl_gold, int *menu_on_request);
// The class symbols of the list, each once ('$' first with gold); their number.
int collect_obj_classes(char *ilets, object *otmp, bool here, bool incl_gold, obj_filter filter,
                        int *itemcount);

// Filters.
bool allow_all(object *obj);
bool allow_category(object *obj);
bool is_worn_by_type(object *obj);
bool n_or_more(object *obj);
bool all_but_uchain(object *obj);

// ---- containers ------------------------------------------------------------------------------

int doloot();
// The adjacent-monster part of #loot (its saddle); the time taken.
int loot_mon(monster *mon, int *passed_info, bool *prev_loot);
// Opens a container (held: carried by the hero); 1 when time passed. *container becomes null
// when it was destroyed.
int use_container(object **container, bool held);
// The per-object steps of a container: 1 moved, 0 refused, -1 stop everything.
int in_container(object *obj);
int out_container(object *obj);
bool ck_bag(object *obj);
// True when fn is a container step and the container is gone.
bool container_gone(int (*fn)(object *));
int menu_loot(int retry, object *container, bool put_in);
// Whether putting obj into a bag of holding makes the bag explode.
bool mbag_explodes(object *obj, int depth);
// A bag of holding blows up where it lies.
// An explosive bursts in the pack: the slot it filled is emptied and the hero loses damage.
void burst_in_pack(object *bomb, int damage);
// An explosive bursts in a monster's pack: it is no longer wielded and the monster loses
// damage; the monster when that leaves it no hit points, for the caller to kill.
monster *burst_in_monster_pack(object *bomb, bool silent, int damage);
// An explosive bursts on the floor at (x, y): the hero is told what he sees or feels, the noun
// naming it, and a hero walking on the water there meets it as a rust trap. True when the water
// took it without a blast (the hero flies or floats above it, or walks on it).
bool burst_on_floor(int x, int y, bool silent, const char *noun);
void destroy_mbag(object *bomb, bool silent);
