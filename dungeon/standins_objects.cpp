// Stand-in for the dungeon structure's ledger numbers, until the structure is built.
#include "dungeon/standins_objects.h"

int ledger_no(const level_id *lev) {
    return lev->dlevel;
}
