// Picking up and containers: the pickup command and automatic pickup, the menus of objects and
// classes that picking up, dropping and containers share, and looting.
#pragma once

struct object;
struct menu_pick;

// Picks up at the hero's square (what: a count, or -1 for automatic pickup); 1 when time passed.
int pickup(int what);
int doloot();

// Flags of query_objlist.
constexpr int BY_NEXTHERE = 0x1;   // walk the list through the pile link
constexpr int INVORDER_SORT = 0x2; // class by class, in the pack order
constexpr int USE_INVLET = 0x4;    // the objects' own letters as accelerators
// Extra categories of query_category.
constexpr int UNPAID_TYPES = 0x2;
constexpr int BILLED_TYPES = 0x10;

typedef bool (*obj_filter)(object *obj);

bool allow_all(object *obj);
// A menu of the objects of `list` the filter allows; the number picked (picks allocated).
int query_objlist(const char *prompt, object *list, int qflags, menu_pick **picks, int how,
                  obj_filter allow);
// One class chosen from those present in the list: its class number, or 'u' or 'x'; 0 none.
int query_category(const char *prompt, object *list, int qflags);
