// Stand-in for the inventory's class headings, until the inventory code is built.
#include "hero/standins_objects.h"

#include "dungeon/objects.h"

const char *let_to_name(int cls, bool unpaid) {
    static const char *const words[MAXOCLASSES] = {
        "",        "illegal objects", "weapons",      "armor",
        "rings",   "amulets",         "tools",        "food",
        "potions", "scrolls",         "spell books",  "wands",
        "coins",   "rocks",           "large stones", "iron balls",
        "chains",  "venoms"};
    return cls > 0 && cls < MAXOCLASSES ? words[cls] : "";
}
