// Engravings: the words for the ground and what is overhead, and whether the hero can touch the
// floor or has a hand free (the engravings themselves join them as they are built).
#include "terrain/engrave.h"

#include "combat/weapon.h"
#include "core/decl.h"
#include "core/hero.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "terrain/dbridge.h"

namespace {

bool on_earth_level() {
    return on_level(&u.level_now, &dungeon_topology.earth_level);
}

// The kind of the room holding the square; -1 outside every room.
int room_kind_at(int x, int y) {
    int n = level.cells[x][y].room_number;
    return n >= ROOMOFFSET ? rooms[n - ROOMOFFSET].kind : -1;
}

// Floor and walls of built places, as opposed to rock and the earth level's ground.
bool built_square(int ter) {
    return (ter >= TER_ROOM && !on_earth_level()) || IS_WALL(ter) || ter == TER_DOOR ||
           ter == TER_SECRET_DOOR;
}

} // namespace

bool can_reach_floor() {
    if (u_swallowed()) {
        return false;
    }
    if (u.steed && u.skills[skill::riding].level < skill::basic) {
        return false;
    }
    if (!hero_levitating()) {
        return true;
    }
    return Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now);
}

bool freehand() {
    if (!uwep || !welded(uwep)) {
        return true;
    }
    if (objects_flag(uwep->kind, KF_BULKY)) {
        return false; // a welded two-handed weapon takes both hands
    }
    return !(uarms && uarms->cursed);
}

const char *surface(int x, int y) {
    int ter = level.cells[x][y].terrain;
    if (x == u.x && y == u.y && u_swallowed() && u.holder && u.holder->form &&
        (u.holder->form->flags1 & M1_ANIMAL)) {
        return "胃袋";
    }
    if ((ter == TER_AIR || ter == TER_CLOUD) && Is_airlevel(&u.level_now)) {
        return "空中";
    }
    if (is_pool(x, y)) {
        return u_underwater() && !Is_waterlevel(&u.level_now) ? "水の底" : "水中";
    }
    if (is_ice(x, y)) {
        return "氷";
    }
    if (is_lava(x, y)) {
        return "溶岩";
    }
    switch (ter) {
    case TER_LOWERED_DRAWBRIDGE:
        return "橋";
    case TER_ALTAR:
        return "祭壇";
    case TER_GRAVE:
        return "墓石";
    case TER_FOUNTAIN:
        return "泉";
    default:
        break;
    }
    return built_square(ter) ? "床" : "地面";
}

const char *ceiling(int x, int y) {
    int ter = level.cells[x][y].terrain;
    int kind = room_kind_at(x, y);
    if (kind == RM_VAULT) {
        return "倉庫の天井";
    }
    if (kind == RM_TEMPLE) {
        return "寺院の天井";
    }
    if (kind >= RM_SHOP_BASE) {
        return "店の天井";
    }
    if (ter == TER_AIR || ter == TER_CLOUD) {
        return "空";
    }
    if (u_underwater()) {
        return "水面";
    }
    return built_square(ter) ? "天井" : "上方の岩";
}
