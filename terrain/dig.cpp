// Digging: the dig state, holes and pits, burial, graves and rotting.
#include "terrain/dig.h"

#include <cstring>

#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"

dig_state digging;

// ---- the digging beam --------------------------------------------------------------------------

namespace {

constexpr uint32_t M1_WALLWALK_BIT = 0x200000; // earth elementals and xorns

bool in_a_shop(int x, int y) {
    return *in_rooms(x, y, RM_SHOP_BASE) != 0;
}

} // namespace

void rock_hits_hero() {
    const bool metal_hat = uarmh && objects_material(uarmh->kind) >= MAT_IRON &&
                           objects_material(uarmh->kind) <= MAT_MITHRIL;
    losehp(metal_hat ? rnd(2) : rnd(6), "落岩で", KILLED_BY_AN);
    if (object *rock = mksobj_at(ROCK, u.x, u.y, false, false)) {
        (void)xname(rock);
        stackobj(rock);
    }
    newsym(u.x, u.y);
}

void zap_dig() {
    if (u_swallowed()) {
        monster *mtmp = u.holder;
        if (mtmp->form->mlet != S_VORTEX && mtmp->species_number != PM_AIR_ELEMENTAL) {
            if (is_animal(mtmp->form)) {
                You("%sの%sの壁に穴を開けた！", mon_nam(mtmp), mbodypart(mtmp, BP_STOMACH));
            }
            mtmp->hp = 1;
            expels(mtmp, mtmp->form, !is_animal(mtmp->form));
        }
        return;
    }
    if (u.dz) {
        const map_cell &here = level.cells[u.x][u.y];
        if (Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now) || u_underwater()) {
            return;
        }
        const bool on_stairs = here.terrain == TER_STAIRS || here.terrain == TER_LADDER;
        if (u.dz > 0 && !on_stairs) {
            watch_dig(nullptr, u.x, u.y, true);
            (void)dighole(false);
            return;
        }
        if (u.dz > 0) {
            pline("光線は%sで反射し%sに命中した．",
                  here.terrain == TER_LADDER ? "はしご" : "階段", ceiling(u.x, u.y));
        }
        pline("%sの岩がガタガタしはじめた．", ceiling(u.x, u.y));
        pline("それはあなたの%sに落ちてきた！", body_part(BP_HEAD));
        rock_hits_hero();
        return;
    }
    const bool maze_dig = level.flags.maze_level &&
                          !on_level(&u.level_now, &dungeon_topology.earth_level);
    bool shopdoor = false, shopwall = false;
    int zx = u.x + u.dx, zy = u.y + u.dy;
    int digdepth = rn2(18) + 8;
    tmp_at(DISP_BEAM, cmap_to_glyph(S_digbeam));
    while (--digdepth >= 0) {
        if (!isok(zx, zy)) {
            break;
        }
        map_cell &room = level.cells[zx][zy];
        tmp_at(zx, zy);
        win_delay_output();
        if (monster *mtmp = level.monster_grid[zx][zy]; mtmp && !mtmp->buried) {
            const bool wallwalker =
                (mtmp->form->flags1 & M1_WALLWALK_BIT) && (mtmp->form->flags1 & M1_WALLWALK);
            if (wallwalker || mtmp->species_number == PM_STONE_GOLEM ||
                mtmp->species_number == PM_STATUE_GARGOYLE) {
                You("%sに穴を穿った！", mon_nam(mtmp));
                mtmp->hp = mtmp->hp / 2 > 0 ? mtmp->hp / 2 : 1;
                setmangry(mtmp);
            } else {
                pline("%sは影響を受けない！", Monnam(mtmp));
            }
        }
        if (object *top = level.object_grid[zx][zy]; top && top->kind == BOULDER) {
            if (In_sokoban(&u.level_now)) {
                change_luck(-1);
            }
            delobj(top);
            unblock_point(zx, zy);
            newsym(zx, zy);
            pline("岩は真っぷたつになった！");
        }
        if (closed_door(zx, zy) || room.terrain == TER_SECRET_DOOR) {
            if (artifact_door(zx, zy)) {
                if (pos_in_sight(zx, zy)) {
                    pline("扉は一瞬輝いた．");
                }
                break;
            }
            if (in_a_shop(zx, zy)) {
                add_damage(zx, zy, 400);
                shopdoor = true;
            }
            if (room.terrain == TER_SECRET_DOOR) {
                room.terrain = TER_DOOR;
            } else if (pos_in_sight(zx, zy)) {
                pline("扉は崩れ落ちた！");
            }
            watch_dig(nullptr, zx, zy, true);
            room.info = D_NODOOR;
            unblock_point(zx, zy);
            digdepth -= 2;
            if (maze_dig) {
                break;
            }
        } else if (maze_dig) {
            if (IS_WALL(room.terrain)) {
                if (room.info & W_NONDIGGABLE) {
                    if (!hero_blind()) {
                        pline("壁は一瞬輝いた．");
                    }
                } else {
                    if (in_a_shop(zx, zy)) {
                        add_damage(zx, zy, 200);
                        shopwall = true;
                    }
                    room.terrain = TER_ROOM;
                    unblock_point(zx, zy);
                }
                break;
            }
            if (IS_TREE(room.terrain) || (room.terrain == TER_STONE && level.flags.arboreal)) {
                if (room.info & W_NONDIGGABLE) {
                    if (!hero_blind()) {
                        pline("木はゆれたが傷つかなかった．");
                    }
                } else {
                    room.terrain = TER_ROOM;
                    unblock_point(zx, zy);
                }
                break;
            }
            if (room.terrain == TER_STONE || room.terrain == TER_SECRET_CORRIDOR) {
                if (room.info & W_NONDIGGABLE) {
                    if (!hero_blind()) {
                        pline("石は一瞬輝いた．");
                    }
                } else {
                    room.terrain = TER_CORRIDOR;
                    unblock_point(zx, zy);
                }
                break;
            }
        } else if (IS_ROCK(room.terrain)) {
            if (!may_dig(zx, zy)) {
                break;
            }
            if (IS_WALL(room.terrain) || room.terrain == TER_SECRET_DOOR) {
                if (in_a_shop(zx, zy)) {
                    add_damage(zx, zy, 200);
                    shopwall = true;
                }
                watch_dig(nullptr, zx, zy, true);
                if (level.flags.cavernous && !in_town(zx, zy)) {
                    room.terrain = TER_CORRIDOR;
                } else {
                    room.terrain = TER_DOOR;
                    room.info = D_NODOOR;
                }
                digdepth -= 2;
            } else if (IS_TREE(room.terrain) ||
                       (room.terrain == TER_STONE && level.flags.arboreal)) {
                room.terrain = TER_ROOM;
                digdepth -= 2;
            } else {
                room.terrain = TER_CORRIDOR;
                digdepth--;
            }
            unblock_point(zx, zy);
        }
        zx += u.dx;
        zy += u.dy;
    }
    tmp_at(DISP_END, 0);
    if (shopdoor) {
        pay_for_damage("破壊する", false);
    } else if (shopwall) {
        pay_for_damage("穴をあける", false);
    }
}
