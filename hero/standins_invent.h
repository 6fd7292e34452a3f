// Stand-ins for the pickup work still to come that the inventory listings need: the object
// list menu and the class menu.
#pragma once

#include "platform/windows.h"

struct object;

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

// Drops an object at the hero's feet (dropy: already out of the pack; dropx: still in it).
void dropy(object *obj);
void dropx(object *obj);

// Class-list code of getobj: any object may be chosen.
constexpr char ANY_CLASS_CODE = 20;
// Asks for one pack object for the action; null when none was chosen. Until the chooser
// exists the whole pack is offered as a menu.
object *getobj(const char *class_list, const char *action_key);
// Rewrites each run of three or more consecutive letters as first letter, '-', last letter.
void compactify(char *letters);
