#include "terrain/lock.h"

#include "combat/uhitm.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"
#include "hero/kelm.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

namespace {

constexpr int DOOR_STATE = 0x1F;      // the five state bits of a door's cell
constexpr int BODY_FINGER = 3;        // the body part that a door's trap catches

int door_state(int x, int y) {
    return level.cells[x][y].info & DOOR_STATE;
}

void set_door_state(int x, int y, int state) {
    map_cell &cell = level.cells[x][y];
    cell.info = static_cast<uint8_t>((cell.info & ~DOOR_STATE) | state);
}

bool hero_has_no_hands() {
    return (youmonst.form->flags1 & M1_NOHANDS) != 0;
}

bool hero_in_pit() {
    return u.trap_time && u.trap_kind == TT_PIT;
}

bool hero_is_tiny() {
    return youmonst.form->msize == SIZE_TINY;
}

// (Str + Dex + Con) / 3: what pushing a stuck door takes.
int door_roll() {
    return (acurrstr() + acurr(A_DEX) + acurr(A_CON)) / 3;
}

const char *blind_or_seen_ending() {
    return hero_blind() ? "ようだ" : "ように見える";
}

// A mimic passing for a closed door in the doorway; the hero walks into it.
bool mimic_as_closed_door(int x, int y) {
    monster *m = level.monster_grid[x][y];
    if (!m || m->buried || m->appearance_kind != M_AP_FURNITURE ||
        (m->appearance != S_vcdoor && m->appearance != S_hcdoor) ||
        u_has(prop::protection_from_shape_changers)) {
        return false;
    }
    stumble_onto_mimic(m);
    return true;
}

// After a door changed: felt by a blind hero, drawn anew otherwise.
void show_door(int x, int y) {
    if (hero_blind()) {
        feel_location(x, y);
    } else {
        newsym(x, y);
    }
}

} // namespace

int doopen() {
    if (hero_has_no_hands()) {
        You("何も開けることができない！手がないんだもの！");
        return 0;
    }
    if (hero_in_pit()) {
        pline("落し穴の中からは届かない．");
        return 0;
    }
    coord_xy cc;
    if (!get_adjacent_loc(nullptr, nullptr, u.x, u.y, &cc)) {
        return 0;
    }
    const int x = cc.x;
    const int y = cc.y;
    if (x == u.x && y == u.y) {
        return 0;
    }
    if (mimic_as_closed_door(x, y)) {
        return 1;
    }
    map_cell &door = level.cells[x][y];
    if (!IS_DOOR(door.terrain)) {
        if (is_db_wall(x, y)) {
            pline("跳ね橋を降ろす明白な方法はない．");
        } else {
            pline("そこには扉はない%s．", blind_or_seen_ending());
        }
        return 0;
    }
    const int state = door_state(x, y);
    if (!(state & D_CLOSED)) {
        switch (state) {
        case D_NODOOR:
            pline("出入口には扉がない．");
            break;
        case D_BROKEN:
            pline("扉は壊れている．");
            break;
        case D_ISOPEN:
            pline("扉はもう開いている．");
            break;
        default:
            pline("扉には鍵が掛かっている．");
            break;
        }
        if (hero_blind()) {
            feel_location(x, y);
        }
        return 0;
    }
    if (hero_is_tiny()) {
        You("小さすぎて扉を開けられない．");
        return 0;
    }
    if (rnl(20) < door_roll()) {
        pline("扉は開いた．");
        if (state & D_TRAPPED) {
            b_trapped("扉", BODY_FINGER);
            set_door_state(x, y, D_NODOOR);
            if (*in_rooms(x, y, RM_SHOP_BASE)) {
                add_damage(x, y, 0);
            }
        } else {
            set_door_state(x, y, D_ISOPEN);
        }
        show_door(x, y);
        unblock_point(x, y);
    } else {
        exercise(A_STR, true);
        pline("なかなか開かない！");
    }
    return 1;
}

int doclose() {
    if (hero_has_no_hands()) {
        You("閉めることができない！手がないんだもの！");
        return 0;
    }
    if (hero_in_pit()) {
        pline("落し穴の中からは届かない．");
        return 0;
    }
    if (!getdir(nullptr)) {
        return 0;
    }
    const int x = u.x + u.dx;
    const int y = u.y + u.dy;
    if (x == u.x && y == u.y) {
        pline("あなたが出入口にいるので閉まらない！");
        return 1;
    }
    if (!isok(x, y)) {
        return 0;
    }
    if (mimic_as_closed_door(x, y)) {
        return 1;
    }
    map_cell &door = level.cells[x][y];
    if (!IS_DOOR(door.terrain)) {
        if (door.terrain == TER_LOWERED_DRAWBRIDGE) {
            pline("跳ね橋を上げる明白な手段が見当たらない．");
        } else {
            pline("そこに扉はない%s．", blind_or_seen_ending());
        }
        return 0;
    }
    const int state = door_state(x, y);
    if (state == D_NODOOR) {
        pline("この戸口には扉がない．");
        return 0;
    }
    if (obstructed(x, y)) {
        return 0;
    }
    if (state == D_BROKEN) {
        pline("この扉は壊れてしまっている．");
        return 0;
    }
    if (state & (D_CLOSED | D_LOCKED)) {
        pline("扉はもう閉じている．");
        return 0;
    }
    if (state != D_ISOPEN) {
        return 0;
    }
    if (hero_is_tiny() && !u.steed) {
        You("小さすぎて扉を閉められない．");
        return 0;
    }
    if (u.steed || rn2(25) < door_roll()) {
        pline("扉は閉じた．");
        set_door_state(x, y, D_CLOSED);
        show_door(x, y);
        block_point(x, y);
    } else {
        exercise(A_STR, true);
        pline("なかなか閉まらない！");
    }
    return 1;
}

bool obstructed(int x, int y) {
    monster *m = level.monster_grid[x][y];
    if (m && !m->buried && m->appearance_kind != M_AP_FURNITURE) {
        if (m->appearance_kind == M_AP_OBJECT) {
            pline("何かが出入口にある．");
        } else if (canspotmon(m)) {
            pline("%sが立ちふさがっている！", Monnam(m));
        } else {
            pline("%sが立ちふさがっている！", "何者か");
            map_invisible(x, y);
        }
        return true;
    }
    if (level.object_grid[x][y]) {
        pline("何かが出入口にある．");
        return true;
    }
    return false;
}
