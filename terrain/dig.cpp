// Digging: the dig state, holes and pits, burial, graves and rotting.
#include "terrain/dig.h"

#include <cstring>

#include <algorithm>
#include <cstdio>

#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jconj.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/fountain.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dokick.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

// Breaks rock, walls, doors, trees and floors by zapped beam, wielded tool or tunnelling monster,
// and moves objects into and out of the ground. A tool dig is spread over turns: use_pick_axe asks
// for a direction, use_pick_axe2 records the target in digging and sets dig as the occupation, and
// dig adds effort until dig_through or dighole changes the square. dighole judges the hero's
// square and leaves the trap, and whoever stands on it, to digactualhole. The digging record is
// shared by these steps and by watch_dig, and its level must match the hero's for a dig to go on.
// Sight is updated after the map cell changes.
dig_state digging;

// ---- the digging beam --------------------------------------------------------------------------

namespace {

constexpr uint32_t BODY_PASSES_WALLS_BIT = 0x200000; // earth elementals and xorns

// The result of in_rooms starts with 0 when no shop covers the square, so testing the first entry
// is enough.
bool in_a_shop(int x, int y) {
    return *in_rooms(x, y, RM_SHOP_BASE) != 0;
}

} // namespace

// A helmet whose material lies from iron to mithril cuts the damage to at most 2 instead of 6. The
// rock then really lies on the hero's square and joins a matching stack there; a failed creation
// is simply passed over.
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

namespace {

// Inside an engulfer the beam opens its wall and the hero is let out; a vortex or an air
// elemental has no wall to open.
void dig_out_of_engulfer() {
    // The beam does not kill the engulfer: whatever hit points it had, it is left with 1 and made
    // to let the hero out. A vortex or an air elemental skips the whole block, so the zap has no
    // effect on it.
    monster *mtmp = u.holder;
    if (mtmp->form->mlet != S_VORTEX && mtmp->species_number != PM_AIR_ELEMENTAL) {
        if (is_animal(mtmp->form)) {
            You("%sの%sの壁に穴を開けた！", mon_nam(mtmp), mbodypart(mtmp, BODY_PART_STOMACH));
        }
        mtmp->hp = 1;
        expels(mtmp, mtmp->form, !is_animal(mtmp->form));
    }
}

// Down the beam digs a hole; up, or down on stairs or a ladder, it brings a rock on the head.
void dig_up_or_down() {
    const map_cell &here = level.cells[u.x][u.y];
    // On the air and water levels and under water the zap is spent without a message, since the
    // code below counts on a ceiling or a floor.
    if (Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now) || u_underwater()) {
        return;
    }
    const bool on_stairs = here.terrain == TER_STAIRS || here.terrain == TER_LADDER;
    if (u.dz > 0 && !on_stairs) {
        // The watch must be told before dighole runs, because watch_dig judges by the terrain
        // still on the square, such as a fountain. Passing true for zap brings the arrest at once,
        // with no warning first.
        watch_dig(nullptr, u.x, u.y, true);
        (void)dighole(false);
        return;
    }
    // A beam still going down here has met stairs or a ladder, as the branch above returned for
    // other squares. It bounces, and control runs on to the same falling rock as for a beam aimed
    // up.
    if (u.dz > 0) {
        pline("光線は%sで反射し%sに命中した．", here.terrain == TER_LADDER ? "はしご" : "階段",
              ceiling(u.x, u.y));
    }
    pline("%sの岩がガタガタしはじめた．", ceiling(u.x, u.y));
    pline("それはあなたの%sに落ちてきた！", body_part(BODY_PART_HEAD));
    rock_hits_hero();
}

// The beam's reach and what it has broken of a shop on the way.
struct dig_beam {
    // Steps left to the beam. zap_dig takes one for each square entered, and the digging functions
    // take more for what they break.
    int depth;
    bool maze_dig;
    // These two flags outlive the single squares so that zap_dig can present one bill after the
    // beam has ended.
    bool shopdoor = false;
    bool shopwall = false;
};

// Creatures of earth and stone are bored into; the rest do not feel it.
void bore_into_monster(int zx, int zy) {
    monster *mtmp = level.monster_grid[zx][zy];
    if (!mtmp || mtmp->buried) {
        return;
    }
    const bool wallwalker =
        (mtmp->form->flags1 & BODY_PASSES_WALLS_BIT) && (mtmp->form->flags1 & BODY_PASSES_WALLS);
    if (wallwalker || mtmp->species_number == PM_STONE_GOLEM ||
        mtmp->species_number == PM_STATUE_GARGOYLE) {
        You("%sに穴を穿った！", mon_nam(mtmp));
        // Half the hit points are lost but never the last one: 7 becomes 3, while 1 would halve to
        // 0 and is kept at 1. The beam therefore cannot kill here, and a peaceful creature is
        // angered by the next call.
        mtmp->hp = mtmp->hp / 2 > 0 ? mtmp->hp / 2 : 1;
        setmangry(mtmp);
    } else {
        pline("%sは影響を受けない！", Monnam(mtmp));
    }
}

void split_boulder(int zx, int zy) {
    object *top = level.object_grid[zx][zy];
    // Just the top of the pile is looked at, so a boulder has to lie above other objects to be
    // split. dig_through puts a remaining boulder back on top for the same reason.
    if (!top || top->kind != BOULDER) {
        return;
    }
    if (In_sokoban(&u.level_now)) {
        change_luck(-1);
    }
    delobj(top);
    unblock_point(zx, zy);
    newsym(zx, zy);
    pline("岩は真っぷたつになった！");
}

// A closed or secret door is broken open; true when the beam stops there.
bool beam_breaks_door(dig_beam &b, int zx, int zy) {
    map_cell &room = level.cells[zx][zy];
    if (artifact_door(zx, zy)) {
        if (pos_in_sight(zx, zy)) {
            pline("扉は一瞬輝いた．");
        }
        // The beam ends at an artifact door before any damage is booked, the watch is told or the
        // door changes.
        return true;
    }
    if (in_a_shop(zx, zy)) {
        add_damage(zx, zy, 400);
        b.shopdoor = true;
    }
    if (room.terrain == TER_SECRET_DOOR) {
        room.terrain = TER_DOOR;
    } else if (pos_in_sight(zx, zy)) {
        pline("扉は崩れ落ちた！");
    }
    // This has to come before the door is set to D_NODOOR, because watch_dig ignores a square that
    // no longer counts as a closed door.
    watch_dig(nullptr, zx, zy, true);
    room.info = D_NODOOR;
    unblock_point(zx, zy);
    b.depth -= 2;
    // In a maze one broken door ends the beam, just as one opened wall does; elsewhere it goes on
    // with two steps fewer.
    return b.maze_dig;
}

// In a maze the beam opens one wall, tree or stone and stops there.
bool beam_digs_maze(dig_beam &b, int zx, int zy) {
    // Each branch that finds something solid returns true, dug or not, so an undiggable wall stops
    // the beam as surely as an opened one. Open floor falls to the final false and lets the beam
    // fly on.
    map_cell &room = level.cells[zx][zy];
    if (IS_WALL(room.terrain)) {
        if (room.info & WALL_UNDIGGABLE) {
            if (!hero_blind()) {
                pline("壁は一瞬輝いた．");
            }
        } else {
            if (in_a_shop(zx, zy)) {
                add_damage(zx, zy, 200);
                b.shopwall = true;
            }
            room.terrain = TER_ROOM;
            unblock_point(zx, zy);
        }
        return true;
    }
    // Trees are tested before stone because on an arboreal level plain stone stands for trees. It
    // must then become floor here, not the corridor that the stone branch below would leave.
    if (IS_TREE(room.terrain) || (room.terrain == TER_STONE && level.flags.arboreal)) {
        if (room.info & WALL_UNDIGGABLE) {
            if (!hero_blind()) {
                pline("木はゆれたが傷つかなかった．");
            }
        } else {
            room.terrain = TER_ROOM;
            unblock_point(zx, zy);
        }
        return true;
    }
    if (room.terrain == TER_STONE || room.terrain == TER_SECRET_CORRIDOR) {
        if (room.info & WALL_UNDIGGABLE) {
            if (!hero_blind()) {
                pline("石は一瞬輝いた．");
            }
        } else {
            room.terrain = TER_CORRIDOR;
            unblock_point(zx, zy);
        }
        return true;
    }
    return false;
}

// Elsewhere the beam goes on through rock, a wall costing it more than plain stone; true when
// the rock may not be dug and stops it.
bool beam_digs_rock(dig_beam &b, int zx, int zy) {
    map_cell &room = level.cells[zx][zy];
    if (!may_dig(zx, zy)) {
        return true;
    }
    if (IS_WALL(room.terrain) || room.terrain == TER_SECRET_DOOR) {
        if (in_a_shop(zx, zy)) {
            add_damage(zx, zy, 200);
            b.shopwall = true;
        }
        // Called while the square is still a wall, since watch_dig reads the terrain to decide
        // whether the watch minds.
        watch_dig(nullptr, zx, zy, true);
        if (level.flags.cavernous && !in_town(zx, zy)) {
            room.terrain = TER_CORRIDOR;
        } else {
            room.terrain = TER_DOOR;
            // The info field held wall bits such as WALL_UNDIGGABLE and holds door state from now
            // on, so it must be overwritten along with the terrain.
            room.info = D_NODOOR;
        }
        // With the step already taken for entering the square, a wall costs 3 and plain stone 2.
        // From a depth of 8 the beam opens three walls in a row (8 to 5, 2 and -1) or four squares
        // of stone (8 to 6, 4, 2 and 0).
        b.depth -= 2;
    } else if (IS_TREE(room.terrain) || (room.terrain == TER_STONE && level.flags.arboreal)) {
        room.terrain = TER_ROOM;
        b.depth -= 2;
    } else {
        room.terrain = TER_CORRIDOR;
        b.depth--;
    }
    unblock_point(zx, zy);
    return false;
}

// One square of the beam; true when the beam stops there.
bool beam_digs_square(dig_beam &b, int zx, int zy) {
    tmp_at(zx, zy);
    win_delay_output();
    // whoever stands there and a boulder lying there are met before the square itself
    bore_into_monster(zx, zy);
    split_boulder(zx, zy);
    const map_cell &room = level.cells[zx][zy];
    // Doors come first because a secret door also counts as rock, and would otherwise be handled
    // by the maze or rock code instead of being broken open.
    if (closed_door(zx, zy) || room.terrain == TER_SECRET_DOOR) {
        return beam_breaks_door(b, zx, zy);
    }
    if (b.maze_dig) {
        return beam_digs_maze(b, zx, zy);
    }
    if (IS_ROCK(room.terrain)) {
        return beam_digs_rock(b, zx, zy);
    }
    return false;
}

} // namespace

// Being engulfed overrides the direction, and a vertical zap overrides a sideways one. Just the
// sideways case builds a beam, which needs DISP_BEAM before the first square and DISP_END after
// the last, however the loop ends.
void zap_dig() {
    if (u_swallowed()) {
        dig_out_of_engulfer();
        return;
    }
    if (u.dz) {
        dig_up_or_down();
        return;
    }
    // The earth level is left out even if it is flagged as a maze, so the beam bores on through
    // its rock instead of stopping at the first square.
    const bool maze_dig =
        level.flags.maze_level && !on_level(&u.level_now, &dungeon_topology.earth_level);
    dig_beam b{rn2(18) + 8, maze_dig};
    int zx = u.x + u.dx, zy = u.y + u.dy;
    tmp_at(DISP_BEAM, cmap_to_glyph(S_digbeam));
    // The depth starts at 8 to 25. It is lowered before the test, so a depth of 8 gives exactly 8
    // squares over open floor. Anything dug on the way lowers it further, and it may drop below 0,
    // which also ends the loop.
    while (--b.depth >= 0) {
        if (!isok(zx, zy) || beam_digs_square(b, zx, zy)) {
            break;
        }
        zx += u.dx;
        zy += u.dy;
    }
    tmp_at(DISP_END, 0);
    // A broken door takes precedence, so a beam that broke both a shop door and a shop wall leads
    // to one demand for payment, worded for the door.
    if (b.shopdoor) {
        pay_for_damage("破壊する", false);
    } else if (b.shopwall) {
        pay_for_damage("穴をあける", false);
    }
}

// ---- digging with a tool -----------------------------------------------------------------------

namespace {

// The values are row numbers in target_name, doing_word and do_word, so a new kind needs a row in
// all three tables at the same position.
enum dig_target {
    DIGTYP_UNDIGGABLE,
    DIGTYP_ROCK,
    DIGTYP_STATUE,
    DIGTYP_BOULDER,
    DIGTYP_DOOR,
    DIGTYP_TREE
};

const char *const target_name[] = {"", "石", "彫像", "岩", "扉", "木"};

// Column 0 for picks and axes, column 1 for lightsabers.
const char *const doing_word[6][2] = {{"振り", "空を斬り"},
                                      {"掘り", "壁を斬り崩し"},
                                      {"彫像を削り", "彫像を斬り倒し"},
                                      {"岩を打ちつけ", "岩を斬り崩し"},
                                      {"扉を削り", "扉を焼き切り"},
                                      {"木を切り", "木を斬り倒し"}};
// The dictionary forms, used when a dig is taken up again. The table above holds the stems that go
// before the word for beginning.
const char *const do_word[6][2] = {{"振る", "空を斬る"},
                                   {"掘る", "壁を斬り崩す"},
                                   {"彫像を削る", "彫像を斬り倒す"},
                                   {"岩を打ちつける", "岩を斬り崩す"},
                                   {"扉を削る", "扉を焼き切る"},
                                   {"木を切る", "木を斬り倒す"}};

// The first blow of the current sideways dig has been told.
bool did_dig_msg;

// A tree, or the stone of a level whose rock is all trees.
bool tree_square(int x, int y) {
    const int t = level.cells[x][y].terrain;
    return IS_TREE(t) || (t == TER_STONE && level.flags.arboreal);
}

} // namespace

bool on_earth_level() {
    return on_level(&u.level_now, &dungeon_topology.earth_level);
}

namespace {

// No hero stands on dlevel -1, so the level test in dig and the resume test in use_pick_axe2 both
// fail from now on. The position is left alone on purpose of the autodig test, which compares
// digging.x and digging.y with the hero's square.
void stop_digging_record() {
    digging.level.dnum = 0;
    digging.level.dlevel = -1;
}

// The digging in a web: stuck until the hero pulls free.
void swing_into_web(int x, int y, object *tool) {
    // The caller has already found a web here, so t_at is not checked for null.
    trap *t = t_at(x, y);
    if (!t->seen) {
        seetrap(t);
        pline("そこにはくもの巣がある！");
    }
    Your("%sはくもの巣にからまった．", xname(tool));
    // The negative count holds the hero for 2 to 4 turns, and nomovemsg is what he is told when
    // they are over.
    nomul(-d(2, 2));
    nomovemsg = "ひきはなした．";
}

// After a sideways dig changed the square: the view, the shop's bill and the watch.
void finish_sideways(int x, int y, const char *msg, const char *dmgword) {
    map_cell &cell = level.cells[x][y];
    // The square may still block sight after the dig, for instance when a second boulder lies
    // there, so the map is asked before sight is opened.
    if (!does_block(x, y, &cell)) {
        unblock_point(x, y);
    }
    show_or_feel(x, y);
    if (msg && !digging.quiet) {
        pline("%s", msg);
    }
    if (dmgword) {
        pay_for_damage(dmgword, false);
    }
    // On the earth level one sideways dig in three tries to bring a creature to life on the opened
    // square. If makemon cannot place it, nothing is said.
    if (on_earth_level() && !rn2(3)) {
        const int pm = rn2(2) ? PM_EARTH_ELEMENTAL : PM_XORN;
        if (makemon(&mons[pm], x, y, 0)) {
            pline("砕かれた岩の破片が生命を帯びた！");
        }
    }
    // dig_through leaves D_TRAPPED set on a door so that the trap can go off here. The door is
    // marked as gone before the explosion, and the square is drawn again because it was last shown
    // with the door.
    if (IS_DOOR(cell.terrain) && (cell.info & D_TRAPPED)) {
        cell.info = D_NODOOR;
        b_trapped("扉", 0);
        newsym(x, y);
    }
}

// The dig passed its threshold sideways; false when nothing there could be dug.
bool dig_through(int x, int y, object *tool) {
    map_cell &cell = level.cells[x][y];
    const char *msg = nullptr;
    const char *dmgword = nullptr;
    const bool shop = in_a_shop(x, y);
    object *top = level.object_grid[x][y];
    object *statue = sobj_at(STATUE, x, y);
    object *boulder = sobj_at(BOULDER, x, y);
    // Objects are dealt with before terrain, in the same order as dig_typ names them: statue,
    // boulder, then the square itself. A statue or boulder therefore has to go before the rock or
    // wall under it can be dug.
    if (statue) {
        if (break_statue(statue)) {
            msg = "彫像はこなごなになった．";
        }
    } else if (boulder) {
        fracture_rock(boulder);
        if (object *other = sobj_at(BOULDER, x, y)) {
            // the boulder left must lie on top again, where the eye and the next blow meet it
            obj_extract_self(other);
            place_object(other, x, y);
        }
        msg = "岩はこなごなになった．";
    } else if (cell.terrain == TER_STONE || cell.terrain == TER_SECRET_CORRIDOR ||
               tree_square(x, y)) {
        // On the earth level the blow may set off a cave or a cave-in instead of an ordinary dig.
        // Both return true without finish_sideways, because mkcavearea does its own drawing and
        // sight updates.
        if (on_earth_level()) {
            if (tool->blessed && !rn2(3)) {
                mkcavearea(false);
                return true;
            }
            // A cursed tool gets both rolls: 1 in 4, then 1 in 6 of the remaining three quarters,
            // which makes 3 in 8. An uncursed one has the 1 in 6, and a blessed one has neither
            // and digs normally if its own roll above failed.
            if ((tool->cursed && !rn2(4)) || (!tool->blessed && !rn2(6))) {
                mkcavearea(true);
                return true;
            }
        }
        if (tree_square(x, y)) {
            cell.terrain = TER_ROOM;
            cell.info = 0;
            if (!rn2(5)) {
                (void)rnd_treefruit_at(x, y);
            }
            msg = "木を切り倒した．";
        } else {
            cell.terrain = TER_CORRIDOR;
            msg = "岩を少し切りとった．";
        }
    } else if (IS_WALL(cell.terrain)) {
        if (shop) {
            // The sum booked grows with the hero's strength, while a door further down has a fixed
            // 400. Setting dmgword makes finish_sideways ask for payment once the square has been
            // redrawn.
            add_damage(x, y, 10L * acurrstr());
            dmgword = "傷つける";
        }
        open_dug_wall(x, y);
        msg = "壁に穴を空けた．";
    } else if (cell.terrain == TER_SECRET_DOOR) {
        cvt_sdoor_to_door(&cell);
        // A trapped door keeps its flag here instead of becoming D_BROKEN, because finish_sideways
        // looks for the flag to set the trap off.
        if (!(cell.info & D_TRAPPED)) {
            cell.info = D_BROKEN;
        }
        msg = "隠し扉を通り抜けた！";
    } else if (closed_door(x, y)) {
        if (shop) {
            add_damage(x, y, 400L);
            dmgword = "壊す";
        }
        if (!(cell.info & D_TRAPPED)) {
            cell.info = D_BROKEN;
        }
        msg = "扉を通り抜けた．";
    } else {
        // Nothing diggable is left, perhaps because the square changed between turns. dig then
        // ends the occupation but keeps its record and effort.
        return false;
    }
    (void)top;
    finish_sideways(x, y, msg, dmgword);
    return true;
}

// A fumbled blow: one of three mishaps.
void fumble_dig(object *tool) {
    switch (rn2(3)) {
    case 0:
        // A welded tool cannot leave the hand, so in place of being dropped it bounces back and
        // wounds the right leg for 6 to 10 turns. With a steed the message names the steed.
        if (!welded(tool)) {
            pline("手を滑らせて%sを落した．", yname(tool));
            dropx(tool);
        } else {
            if (u.steed) {
                pline("%sは跳ねかえり%sに命中した！", Yname2(tool), mon_nam(u.steed));
            } else {
                pline("いてっ！%sは跳ねかえりあなたに命中した！", Yname2(tool));
            }
            set_wounded_legs(RIGHT_SIDE, 5 + rnd(5));
        }
        break;
    case 1:
        pline("バン！%sの柄で打ってしまった！", the(xname(tool)));
        break;
    default:
        pline("狙いを定めて振りおろしたがはずした．");
        break;
    }
}

} // namespace

// Shared by the hero's dig and by mdig_tunnel. It changes the cell but not sight, so the caller
// must unblock and redraw the square afterwards.
void open_dug_wall(int x, int y) {
    map_cell &cell = level.cells[x][y];
    if (level.flags.maze_level) {
        cell.terrain = TER_ROOM;
    } else if (level.flags.cavernous && !in_town(x, y)) {
        cell.terrain = TER_CORRIDOR;
    } else {
        cell.terrain = TER_DOOR;
        cell.info = D_NODOOR;
    }
}

bool is_pick(const object *obj) {
    return obj && (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
           objects[obj->kind].skill == skill::pick_axe;
}

bool is_axe(const object *obj) {
    return obj && obj->class_code == WEAPON_CLASS && objects[obj->kind].skill == skill::axe;
}

// A statue or boulder hides the terrain under it, but just for a pick. Axes and lightsabers get
// doors and trees, and a pick is refused trees. WALL_UNDIGGABLE is not looked at here: such a wall
// still comes back as DIGTYP_ROCK and is turned down by dig.
int dig_typ(object *obj, int x, int y) {
    const bool pick = is_pick(obj);
    if (pick && sobj_at(STATUE, x, y)) {
        return DIGTYP_STATUE;
    }
    if (pick && sobj_at(BOULDER, x, y)) {
        return DIGTYP_BOULDER;
    }
    if (closed_door(x, y)) {
        return DIGTYP_DOOR;
    }
    if (tree_square(x, y)) {
        return pick ? DIGTYP_UNDIGGABLE : DIGTYP_TREE;
    }
    const int t = level.cells[x][y].terrain;
    if (pick && IS_ROCK(t) && !(level.flags.arboreal && t >= TER_TREE)) {
        return DIGTYP_ROCK;
    }
    return DIGTYP_UNDIGGABLE;
}

bool is_digging() {
    return occupation == dig;
}

// An estimate of the turns left until the hole at 250 effort, taking 20 effort a turn: an effort
// of 90 gives 8, and 235 gives 0. The answer is -1 when the hero is not digging or is not in a
// shop.
int holetime() {
    if (occupation != dig || !*u.shops) {
        return -1;
    }
    return (250 - digging.effort) / 20;
}

// One turn of the occupation: 1 asks to be called again, 0 ends it. An early 0 leaves digging
// untouched in most cases, so applying the tool again on the same target resumes with the effort
// already spent.
int dig() {
    object *tool = uwep;
    const bool saber = is_lightsaber(tool);
    const char *verb = !tool || is_pick(tool) ? "掘れない" : saber ? "斬れない" : "砕けない";
    const int dpx = digging.x, dpy = digging.y;
    // The conditions are tested again each turn because the hero may have been moved or disarmed
    // since the last one. A sideways target must stay adjacent: a diagonal neighbour has a squared
    // distance of 2, anything farther has more. A lightsaber must also be lit.
    if (u_swallowed() || !tool || (!is_pick(tool) && !(saber && tool->lit) && !is_axe(tool)) ||
        !on_level(&digging.level, &u.level_now) ||
        (digging.down ? (dpx != u.x || dpy != u.y) : dist2(u.x, u.y, dpx, dpy) > 2)) {
        return 0;
    }
    if (digging.down) {
        if (!dig_check(&youmonst, true, u.x, u.y)) {
            return 0;
        }
    } else {
        const int typ = dig_typ(tool, dpx, dpy);
        if (tree_square(dpx, dpy) && !may_dig(dpx, dpy) && typ == DIGTYP_TREE) {
            pline("この木は石化しているようだ．");
            return 0;
        }
        if ((IS_ROCK(level.cells[dpx][dpy].terrain) && !may_dig(dpx, dpy) && typ == DIGTYP_ROCK) ||
            (IS_DOOR(level.cells[dpx][dpy].terrain) && artifact_door(dpx, dpy))) {
            pline("この%sはとても固くて%s．", IS_DOOR(level.cells[dpx][dpy].terrain) ? "扉" : "壁",
                  verb);
            return 0;
        }
    }
    // One blow in three goes wrong for a fumbling hero. It ends the occupation and adds no effort;
    // a lightsaber is exempt.
    if (hero_fumbling() && !saber && !rn2(3)) {
        fumble_dig(tool);
        return 0;
    }
    // With no modifiers a blow adds 10 to 14, so a sideways dig needs 8 to 11 turns to pass 100
    // and a hole 18 to 26 to pass 250. Of the two kinds of erosion just the worse one counts.
    int bonus = 10 + rn2(5) + abon() + tool->enchantment -
                std::max<int>(tool->erosion, tool->erosion2) + u.damage_bonus;
    if (urace.malenum == PM_DWARF) {
        bonus *= 2;
    }
    // Taken off after the dwarf's doubling, so it is not doubled. It can exceed the rest of the
    // bonus: 10 less 19 is -9, and that turn lowers the effort.
    if (saber) {
        bonus -= rn2(20);
    }
    digging.effort += bonus;

    if (digging.down) {
        // Past 250 the floor is pierced. The whole record is reset, not just its level, so nothing
        // of this dig carries over to the next.
        if (digging.effort > 250) {
            (void)dighole(false);
            digging = dig_state{};
            return 0;
        }
        if (digging.effort <= 50) {
            return 1;
        }
        trap *t = t_at(dpx, dpy);
        // Between 51 and 250 a pick stops once to make a pit. A lightsaber makes none, and a
        // square that already has a trap numbered from PIT to TRAPDOOR needs none, so both work on
        // towards 250.
        if (saber || (t && t->kind >= PIT && t->kind <= TRAPDOOR)) {
            return 1;
        }
        if (dighole(true)) {
            stop_digging_record();
        }
        return 0;
    }

    map_cell &cell = level.cells[dpx][dpy];
    const bool door = dig_typ(tool, dpx, dpy) == DIGTYP_DOOR;
    if (digging.effort <= 100) {
        // Shop walls and doors turn the blow down while the effort is 100 or less, which ends the
        // occupation. The effort of the blow has already been added above and stays in the record.
        if ((IS_WALL(cell.terrain) || door) && in_a_shop(dpx, dpy)) {
            pline("この%sはとても固くて%s．", IS_DOOR(cell.terrain) ? "扉" : "壁", verb);
            return 0;
        }
        // The blow is described once per dig. use_pick_axe2 clears the flag for a new or resumed
        // dig, and sets it beforehand for a quiet one.
        if (!did_dig_msg) {
            const char *what = target_name[dig_typ(tool, dpx, dpy)];
            if (saber) {
                pline("%sを貫いて焼き斬った．", what);
            } else {
                pline("%sを力一杯打ちつけた．", what);
            }
            did_dig_msg = true;
        }
        return 1;
    }
    if (dig_through(dpx, dpy, tool)) {
        // The time is kept for the autodig test in use_pick_axe2, which starts the next dig
        // quietly if it follows soon enough. Clearing the level marks this one as finished.
        digging.lastdigtime = moves;
        digging.quiet = false;
        stop_digging_record();
    }
    return 0;
}

// Returns 1 when game time was spent. Wielding the tool already costs the turn, so took stays 1
// even if the hero is stuck in a web or cancels the prompt.
int use_pick_axe(object *obj) {
    const char *dirs = iflags.number_pad ? ndir : sdir;
    int took = 0;
    if (obj != uwep) {
        if (!wield_tool(obj, "振る")) {
            return 0;
        }
        took = 1;
    }
    const char *verb = is_pick(obj) ? "掘る" : "砕く";
    if (u.trap_time && u.trap_kind == TT_WEB) {
        pline("%sくもの巣にひっかかっている間は%s．", took ? "しかし" : "残念ながら",
              jconj(verb, "ない"));
        return took;
    }
    // Ten directions at most and the closing zero fit into the 16 places. Down is offered without
    // a test and up is left out, while the compass directions are offered where dig_typ finds
    // something.
    char letters[16];
    int n = 0;
    for (int i = 0; i < 10; i++) {
        if (zdir[i] > 0) {
            letters[n++] = dirs[i];
            continue;
        }
        if (zdir[i] < 0) {
            continue;
        }
        const int x = u.x + xdir[i], y = u.y + ydir[i];
        if (isok(x, y) && dig_typ(obj, x, y) != DIGTYP_UNDIGGABLE) {
            letters[n++] = dirs[i];
        }
    }
    letters[n] = '\0';
    char prompt[OBJ_NAME_BUFSZ];
    std::snprintf(prompt, sizeof prompt, "どの方向を%s？[%s]", verb, letters);
    // The letters are a hint and not a filter: another direction that getdir accepts also goes on,
    // and use_pick_axe2 then tells the hero why nothing is dug.
    if (!getdir(prompt)) {
        return took;
    }
    return use_pick_axe2(obj) | took;
}

// Works on the direction left in u.dx, u.dy and u.dz. The cases are ordered: engulfed, under
// water, up, at oneself, down, sideways. Every path returns 1, so even a refused swing costs the
// turn.
int use_pick_axe2(object *obj) {
    const bool saber = is_lightsaber(uwep);
    const char *verb = is_pick(obj) ? "掘る" : saber ? "斬る" : "砕く";
    if (u_swallowed() && attack(u.holder)) {
        return 1;
    }
    if (u_underwater()) {
        pline("%sとすると乱水流が起きた．", jconj(verb, "よう"));
        return 1;
    }
    if (u.dz < 0) {
        if (hero_levitating()) {
            pline(saber ? "天井は固すぎて斬れない．" : "浮いているのでふんばりがきかない．");
        } else {
            pline("%sに届かない．", ceiling(u.x, u.y));
        }
        return 1;
    }
    if (!u.dx && !u.dy && !u.dz) {
        int dam = rnd(2) + dbon() + obj->enchantment;
        // A badly enchanted tool could bring the sum to 0 or below, for example 2 - 3 = -1; the
        // blow still costs at least 1.
        if (dam <= 0) {
            dam = 1;
        }
        char name[OBJ_NAME_BUFSZ];
        std::snprintf(name, sizeof name, "%s", yname(obj));
        pline("自分自身を%sで叩いた．", name);
        char why[OBJ_NAME_BUFSZ + 32];
        std::snprintf(why, sizeof why, "自分自身を%sで叩いて", name);
        losehp(dam, why, KILLED_BY);
        flags.status_dirty = 1;
        return 1;
    }
    if (u.dz > 0) {
        if (Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now)) {
            pline("%sを何もない空間で振りまわした．", xname(obj));
        } else if (!can_reach_floor()) {
            pline("%sに届かない．", surface(u.x, u.y));
        } else if (is_pool(u.x, u.y) || is_lava(u.x, u.y)) {
            pline("%sには長時間いられない．", is_lava(u.x, u.y) ? "溶岩の中" : "水面下");
        } else if (!is_pick(obj) && !saber) {
            // An axe cannot dig down. It scratches the floor, which may smudge an engraving there,
            // and no occupation is started.
            pline("%sは%sにかすり傷をつけただけだった．", aobjnam(obj, nullptr), surface(u.x, u.y));
            u_wipe_engr(3);
        } else {
            // The old effort is kept just when the record points down at this very square and
            // level. Otherwise all the fields are set afresh, including warned, so the watch will
            // warn once more before it arrests.
            if (digging.down && digging.x == u.x && digging.y == u.y &&
                on_level(&digging.level, &u.level_now)) {
                pline("下向きに%sのを再開した．", verb);
            } else {
                digging.chew = false;
                digging.x = u.x;
                digging.y = u.y;
                digging.down = true;
                digging.warned = false;
                digging.level = u.level_now;
                digging.effort = 0;
                pline("下向きに%s．", jconj(verb, "はじめた"));
                if (*u.shops) {
                    shopdig(0);
                }
            }
            did_dig_msg = false;
            set_occupation(dig, verb, 0);
        }
        return 1;
    }
    // A stunned hero swings in a random direction without fail, a confused one in one case out of
    // five. This must come before the target is worked out from u.dx and u.dy.
    if (hero_stunned() || (hero_confused() && !rn2(5))) {
        confdir();
    }
    const int rx = u.x + u.dx, ry = u.y + u.dy;
    if (!isok(rx, ry)) {
        if (saber) {
            Your("%sは傷をつけることなく跳ね返った．", xname(obj));
        } else {
            pline("ガラガラ！");
        }
        return 1;
    }
    // When attack takes the swing as a fight, the turn ends here. If it returns false, the dig
    // goes on at the monster's square.
    if (monster *mtmp = level.monster_grid[rx][ry]; mtmp && !mtmp->buried && attack(mtmp)) {
        return 1;
    }
    const int typ = dig_typ(obj, rx, ry);
    // These answers explain a refusal from dig_typ, so the order matters: a web comes before the
    // terrain beneath it, and a tree before rock, because on an arboreal level the two share a
    // terrain value.
    if (typ == DIGTYP_UNDIGGABLE) {
        const map_cell &cell = level.cells[rx][ry];
        trap *t = t_at(rx, ry);
        if (t && t->kind == WEB) {
            swing_into_web(rx, ry, obj);
        } else if (cell.terrain == TER_IRON_BARS) {
            pline("ガツン！");
            wake_nearby();
        } else if (tree_square(rx, ry)) {
            pline("木を切るには斧が必要だ．");
        } else if (IS_ROCK(cell.terrain)) {
            pline("掘るにはつるはしが必要だ．");
        } else if (!is_pick(obj) && (sobj_at(STATUE, rx, ry) || sobj_at(BOULDER, rx, ry))) {
            // One swing in three against a statue or boulder jars the hero for 2 points of damage.
            // The roll is made first because the message needs it as well.
            const bool vibrate = !rn2(3);
            pline("%sを切ろうとしたら火花が散った！%s", sobj_at(STATUE, rx, ry) ? "彫像" : "岩",
                  vibrate ? "斧は激しく振動した！" : "");
            if (vibrate) {
                losehp(2, "固いものに斧を使おうとして", KILLED_BY);
            }
        } else {
            pline("何もない空間で%sを振りまわした．", xname(obj));
        }
        return 1;
    }
    const int col = saber ? 1 : 0;
    did_dig_msg = false;
    digging.quiet = false;
    if (digging.x == rx && digging.y == ry && !digging.down &&
        on_level(&digging.level, &u.level_now)) {
        // A record with chew set is reported as a start and not as a resumption. Its effort is
        // kept either way.
        pline("%sのを%sした", do_word[typ][col], digging.chew ? "開始" : "再開");
        digging.chew = false;
    } else {
        // With autodig, a hero who steps into the square he has just opened and digs on within two
        // moves does so without messages: a dig finished on move 100 counts until move 102.
        // digging.x and digging.y still hold that square, because ending a dig clears just the
        // level.
        if (typ == DIGTYP_ROCK && flags.autodig && !digging.down && digging.x == u.x &&
            digging.y == u.y && moves >= digging.lastdigtime && moves <= digging.lastdigtime + 2) {
            did_dig_msg = true;
            digging.quiet = true;
        }
        digging.chew = false;
        digging.down = false;
        digging.warned = false;
        digging.x = static_cast<int8_t>(rx);
        digging.y = static_cast<int8_t>(ry);
        digging.level = u.level_now;
        digging.effort = 0;
        if (!digging.quiet) {
            pline("%sはじめた．", doing_word[typ][col]);
        }
    }
    set_occupation(dig, verb, 0);
    return 1;
}

// ---- refusals, holes and pits
// --------------------------------------------------------------------

namespace {

bool hero_wont_fall() {
    return hero_levitating() || hero_flying();
}

// A column of 0 marks a ladder that the level lacks, so it is not allowed to match.
bool is_ladder_x(int x) {
    return (dnladder.x && x == dnladder.x) || (upladder.x && x == upladder.x);
}

// The span of a raised bridge is not counted here. dighole gives that terrain its own case, in
// which liquid may run in under the bridge.
bool on_drawbridge_part(int x, int y) {
    return level.cells[x][y].terrain == TER_LOWERED_DRAWBRIDGE || is_drawbridge_wall(x, y) >= 0;
}

// destroy_drawbridge wants the span, so find_drawbridge moves copies of the coordinates there. The
// caller's square may be the wall side.
void wreck_drawbridge(int x, int y) {
    int bx = x, by = y;
    if (find_drawbridge(&bx, &by)) {
        destroy_drawbridge(bx, by);
    }
}

// Liquid ran into the hole the hero dug at his feet.
void liquid_flows_in(int lq) {
    // The caller has already turned the square to liquid, so the old trap goes and buried objects
    // come up before the hero is put in danger. A hero who levitates or flies stops short of both
    // lava and drowning.
    if (trap *t = t_at(u.x, u.y)) {
        (void)delfloortrap(t);
    }
    unearth_objs(u.x, u.y);
    pline("あなたが掘った穴に%sが流れ込んできた！", lq == TER_LAVA ? "溶岩" : "水");
    newsym(u.x, u.y);
    if (hero_wont_fall()) {
        return;
    }
    if (lq == TER_LAVA) {
        (void)lava_effects();
    } else if (!(hero_water_walking() && !Is_waterlevel(&u.level_now)) && !hero_swimming()) {
        (void)drown();
    }
}

// A monster on a new hole leaves for the level below, unless something keeps it.
void monster_falls(monster *mtmp, int x, int y) {
    const species *p = mtmp->form;
    // Flyers, floaters, a wumpus, creatures above SIZE_LARGE, a long worm with more than five
    // segments and whoever holds the hero stay where they are. A false from teleport_pet below
    // also keeps the monster on the level.
    if (is_flyer(p) || is_floater(p) || mtmp->species_number == PM_WUMPUS ||
        (mtmp->worm_number && count_wsegs(mtmp) > 5) || p->msize > SIZE_LARGE || mtmp == u.holder) {
        return;
    }
    if (!teleport_pet(mtmp, false)) {
        return;
    }
    level_id dest;
    // The castle has to be tested before the bottom level test: its holes lead to the valley,
    // which is not reached by adding one to the depth.
    if (on_level(&u.level_now, &dungeon_topology.castle_level)) {
        dest = dungeon_topology.valley_level;
    } else if (Is_botlevel(&u.level_now)) {
        if (can_see_monster(mtmp)) {
            pline("%sは罠を避けた．", Monnam(mtmp));
        }
        return;
    } else {
        get_level(&dest, depth(&u.level_now) + 1);
    }
    if (mtmp->is_shopkeeper) {
        make_angry_shk(mtmp, 0, 0);
    }
    (void)x;
    (void)y;
    migrate_to_level(mtmp, ledger_no(&dest), ARRIVE_AT_RANDOM, nullptr);
}

} // namespace

// Stone, walls and trees marked undiggable refuse; everything else may be dug.
bool may_dig(int x, int y) {
    const map_cell &c = level.cells[x][y];
    return !((IS_STWALL(c.terrain) || IS_TREE(c.terrain)) && (c.info & WALL_UNDIGGABLE));
}

// A null madeby means that no creature is digging. Thrones then pass and altars refuse on the
// astral and sanctum levels alone, while an existing trap or liquid refuses at the end of the
// chain. The first matching case decides both the answer and the message.
bool dig_check(monster *madeby, bool verbose, int x, int y) {
    const char *verb = "掘れない";
    if (madeby == &youmonst && uwep) {
        if (is_lightsaber(uwep)) {
            verb = "斬れない";
        } else if (!is_pick(uwep)) {
            verb = "砕けない";
        }
    }
    const map_cell &cell = level.cells[x][y];
    trap *t = t_at(x, y);
    const char *why = nullptr;
    char buf[OBJ_NAME_BUFSZ];
    bool ok = true;
    if (On_stairs(x, y)) {
        if (is_ladder_x(x)) {
            why = "はしごは影響を受けなかった．";
        } else {
            std::snprintf(buf, sizeof buf, "階段はとても固くて%s．", verb);
            why = buf;
        }
        ok = false;
    } else if (IS_DOOR(cell.terrain) && artifact_door(x, y)) {
        std::snprintf(buf, sizeof buf, "%sはとても固くて掘れない．", surface(x, y));
        why = buf;
        ok = false;
    } else if (cell.terrain == TER_THRONE && madeby) {
        why = "玉座はとても固くて壊せない．";
        ok = false;
    } else if (cell.terrain == TER_ALTAR &&
               (madeby || on_level(&u.level_now, &dungeon_topology.astral_level) ||
                on_level(&u.level_now, &dungeon_topology.sanctum_level))) {
        why = "祭壇はとても固くて壊せない．";
        ok = false;
    } else if (Is_airlevel(&u.level_now)) {
        std::snprintf(buf, sizeof buf, "あなたは何もない空間を%s．", verb);
        why = buf;
        ok = false;
    } else if (Is_waterlevel(&u.level_now)) {
        why = "水がピシャッと跳ねた．";
        ok = false;
    } else if ((IS_ROCK(cell.terrain) && cell.terrain != TER_SECRET_DOOR &&
                (cell.info & WALL_UNDIGGABLE)) ||
               (t && (t->kind == MAGIC_PORTAL || !Can_dig_down(&u.level_now)))) {
        // An existing trap on a level that cannot be dug through is refused, as there is nothing
        // deeper to make. Without a trap the square passes, and dighole limits the result to a
        // pit.
        std::snprintf(buf, sizeof buf, "%sはとても固くて%s．", surface(x, y), verb);
        why = buf;
        ok = false;
    } else if (sobj_at(BOULDER, x, y)) {
        std::snprintf(buf, sizeof buf, "十分な場所がないので%s．", verb);
        why = buf;
        ok = false;
    } else if (!madeby && (t || is_pool(x, y) || is_lava(x, y))) {
        // Here why stays null, so this refusal is silent even when verbose is set.
        ok = false;
    }
    if (!ok && verbose && why) {
        pline("%s", why);
    }
    return ok;
}

// Counts the liquid in the nine squares around and including (x, y), clipped to the map, and rolls
// for what runs into a hole there. A raised drawbridge counts as what it spans. TER_ROOM means
// that the hole stays dry.
int fillholetyp(int x, int y) {
    int pool = 0, moat = 0, lava = 0;
    for (int i = std::max(1, x - 1); i <= std::min(x + 1, COLNO - 1); i++) {
        for (int j = std::max(0, y - 1); j <= std::min(y + 1, ROWNO - 1); j++) {
            const map_cell &c = level.cells[i][j];
            const int under = c.info & DB_UNDER;
            if (c.terrain == TER_POOL) {
                pool++;
            } else if (c.terrain == TER_MOAT ||
                       (c.terrain == TER_RAISED_DRAWBRIDGE && under == DB_MOAT)) {
                moat++;
            } else if (c.terrain == TER_LAVA ||
                       (c.terrain == TER_RAISED_DRAWBRIDGE && under == DB_LAVA)) {
                lava++;
            }
        }
    }
    // Pool squares weigh a third: two of them count as none, six as 2. A count of n then floods
    // with a chance of n in n + 1, so six pools give 2 in 3, and three moat squares 3 in 4.
    pool /= 3;
    // Lava has to outnumber the moat and the reduced pools together. When its roll fails, the
    // water counts below still get theirs.
    if (lava > moat + pool && rn2(lava + 1)) {
        return TER_LAVA;
    }
    if (moat > 0 && rn2(moat + 1)) {
        return TER_MOAT;
    }
    if (pool > 0 && rn2(pool + 1)) {
        return TER_POOL;
    }
    return TER_ROOM;
}

// Works on the hero's own square and returns true when something was changed, which need not be a
// new hole: a wrecked bridge, a fallen boulder or inflowing liquid count too. pit_only limits a
// plain dig to a pit.
bool dighole(bool pit_only) {
    map_cell &cell = level.cells[u.x][u.y];
    trap *t = t_at(u.x, u.y);
    if ((t && (t->kind == MAGIC_PORTAL || !Can_dig_down(&u.level_now))) ||
        (IS_DOOR(cell.terrain) && artifact_door(u.x, u.y)) ||
        (IS_ROCK(cell.terrain) && cell.terrain != TER_SECRET_DOOR &&
         (cell.info & WALL_UNDIGGABLE))) {
        pline_The("%sはとても固くて掘れない．", surface(u.x, u.y));
        return false;
    }
    if (is_pool(u.x, u.y) || is_lava(u.x, u.y)) {
        pline_The("%sは激しく波うったが，次第におさまった．", is_lava(u.x, u.y) ? "溶岩" : "水");
        wake_nearby();
        return false;
    }
    if (on_drawbridge_part(u.x, u.y)) {
        // A blow for a pit is refused by the bridge. Just the full hole wrecks it, and then no
        // trap is made.
        if (pit_only) {
            pline("跳ね橋はとても固くて掘れそうにない．");
            return false;
        }
        wreck_drawbridge(u.x, u.y);
        return true;
    }
    if (object *boulder = sobj_at(BOULDER, u.x, u.y)) {
        if (t && (t->kind == PIT || t->kind == SPIKED_PIT) && rn2(2)) {
            pline("岩は落し穴を埋めた．");
            // The pit remains as a plain PIT, so a spiked one loses its spikes. In the other
            // branch the trap goes, and either way the boulder is used up and the dig ends without
            // a new hole.
            t->kind = PIT;
        } else {
            pline("どどーん！岩は落ちた！");
            if (t) {
                (void)delfloortrap(t);
            }
        }
        delobj(boulder);
        newsym(u.x, u.y);
        return true;
    }
    int lq;
    switch (cell.terrain) {
    case TER_GRAVE:
        // dig_up_grave runs first because it clears the headstone and turns the square to floor,
        // on which the pit is then made. A grave yields a pit even when a full hole was asked for.
        dig_up_grave();
        digactualhole(u.x, u.y, &youmonst, PIT);
        return true;
    case TER_RAISED_DRAWBRIDGE:
        lq = fillholetyp(u.x, u.y);
        if (lq == TER_ROOM) {
            pline_The("%sはとても固くて掘れない．", surface(u.x, u.y));
            return false;
        }
        // Only the underside bits are replaced. The other bits, among them the direction of the
        // bridge, must survive, as the raised bridge still stands. Pool water is stored as moat
        // here.
        cell.info =
            static_cast<uint8_t>((cell.info & ~DB_UNDER) | (lq == TER_LAVA ? DB_LAVA : DB_MOAT));
        liquid_flows_in(lq);
        return true;
    case TER_THRONE:
        pline("玉座はとても固くて壊せない．");
        return false;
    case TER_ALTAR:
        pline_The("祭壇はとても固くて壊せない．");
        return false;
    default:
        lq = fillholetyp(u.x, u.y);
        if (lq != TER_ROOM) {
            cell.terrain = static_cast<int8_t>(lq);
            cell.info = 0;
            liquid_flows_in(lq);
            return true;
        }
        // The condition groups as (cannot dig down or pit_only), so either one gives a pit and a
        // hole needs both to be false.
        digactualhole(u.x, u.y, &youmonst, !Can_dig_down(&u.level_now) || pit_only ? PIT : HOLE);
        return true;
    }
}

void digactualhole(int x, int y, monster *madeby, int ttyp) {
    const bool by_hero = madeby == &youmonst;
    const bool at_hero = x == u.x && y == u.y;
    const bool wont_fall = hero_wont_fall();
    map_cell &cell = level.cells[x][y];
    // A hero stuck in the floor is freed, because that floor is about to be opened or broken.
    if (at_hero && u.trap_time && u.trap_kind == TT_INFLOOR) {
        u.trap_time = 0;
    }
    switch (cell.terrain) {
    case TER_FOUNTAIN:
        dogushforth(false);
        cell.info |= FOUNTAIN_WARNED;
        dryup(x, y, by_hero);
        return;
    case TER_SINK:
        breaksink(x, y);
        return;
    case TER_TOILET:
        breaktoilet(x, y);
        // Unlike the fountain and the sink, which end the work here, a broken toilet goes on to
        // get its pit or hole.
        break;
    default:
        if (on_drawbridge_part(x, y)) {
            wreck_drawbridge(x, y);
            return;
        }
        break;
    }
    if (ttyp != PIT && !Can_dig_down(&u.level_now)) {
        impossible("digactualhole: can't dig %s on this level.", trap_name(ttyp));
        ttyp = PIT;
    }
    // The name of the place and the shop door test are taken before maketrap, so that they
    // describe the square as it was before the trap was put there.
    const char *place = cell.terrain == TER_GRAVE ? "墓" : surface(x, y);
    const bool shopdoor = cell.terrain == TER_DOOR && in_a_shop(x, y);
    // Kept for comparison: if the top of the pile differs later, objects have come or gone on the
    // square and the hero gets a chance to pick up.
    object *objs_before = level.object_grid[x][y];
    trap *t = maketrap(x, y, ttyp);
    if (!t) {
        return;
    }
    t->seen = by_hero || pos_in_sight(x, y);
    t->made_by_hero = by_hero;
    newsym(x, y);
    monster *mtmp = at_hero ? nullptr : level.monster_grid[x][y];
    if (mtmp && mtmp->buried) {
        mtmp = nullptr;
    }
    if (ttyp == PIT) {
        if (by_hero) {
            You("%sに落し穴を掘った．", place);
            if (shopdoor) {
                pay_for_damage("めちゃめちゃにする", false);
            }
        } else if (madeby && can_see_monster(madeby)) {
            pline("%sは%sに落し穴を掘った．", Monnam(madeby), place);
        } else if (pos_in_sight(x, y) && flags.verbose) {
            pline("落し穴が%sに現れた．", place);
        }
        if (at_hero) {
            if (!wont_fall) {
                u.trap_kind = TT_PIT;
                if (!hero_passes_walls()) {
                    // The hero is held for 2 to 5 turns. One who passes through walls gets the
                    // trap kind but no time added.
                    u.trap_time = rn2(4) + 2;
                }
                vision_full_recalc = 1;
            } else {
                u.trap_time = 0;
            }
            if (objs_before != level.object_grid[x][y]) {
                (void)pickup(1);
            }
        } else if (mtmp) {
            if (is_flyer(mtmp->form) || is_floater(mtmp->form)) {
                if (can_see_monster(mtmp)) {
                    pline("%sは%s落し穴を越えた．", Monnam(mtmp),
                          is_flyer(mtmp->form) ? "飛んで" : "浮いて");
                }
            } else if (mtmp != madeby) {
                (void)mintrap(mtmp);
            }
        }
        return;
    }
    if (by_hero) {
        You("%sに穴を開けた．", place);
    } else if (madeby && can_see_monster(madeby)) {
        pline("%sは%sに穴を開けた．", Monnam(madeby), place);
    } else if (pos_in_sight(x, y) && flags.verbose) {
        pline("%sに穴が現れた．", place);
    }
    if (at_hero) {
        bool stays = wont_fall;
        // A hero who is not held and would fall can still be kept back when next_to_u fails. Like
        // one who floats or is held, he stays above while loose objects drop through the hole.
        if (!u.holder && !wont_fall && !next_to_u()) {
            You("ペットによって引き戻された！");
            stays = true;
        }
        if (u.holder || stays) {
            impact_drop(nullptr, x, y, 0);
            if (objs_before != level.object_grid[x][y]) {
                (void)pickup(1);
            }
            if (shopdoor && by_hero) {
                pay_for_damage("めちゃめちゃにする", false);
            }
            return;
        }
        if (*u.shops && by_hero) {
            shopdig(1);
        }
        if (!by_hero) {
            pay_for_damage("穴をあける", true);
        }
        level_id dest = u.level_now;
        dest.dlevel = static_cast<int8_t>(dest.dlevel + 1);
        // While monsters are moving the level must not be swapped under their loop, so the fall is
        // scheduled for later. On the hero's own action he goes down at once, and the new square
        // takes effect on him.
        if (flags.monsters_moving) {
            schedule_goto(&dest, false, true, 0, "あなたは落ちた．．．", nullptr);
        } else {
            You("落ちた．．．");
            goto_level(&dest, false, true, false);
            spoteffects(false);
        }
        return;
    }
    if (shopdoor && by_hero) {
        pay_for_damage("めちゃめちゃにする", false);
    }
    impact_drop(nullptr, x, y, 0);
    if (mtmp) {
        monster_falls(mtmp, x, y);
    }
}

// ---- caves on the earth level ----------------------------------------------------------------

namespace {

// Changes one square of the cave area, to stone if rockit is set and to floor otherwise. Squares
// that are off the map, already as wanted, or trapped when rock is to fall are left alone.
void mkcavepos(int x, int y, int dist, bool waslit, bool rockit) {
    if (!isok(x, y)) {
        return;
    }
    map_cell &cell = level.cells[x][y];
    if (rockit) {
        if (IS_ROCK(cell.terrain) || t_at(x, y)) {
            return;
        }
        // A monster about to be covered by stone is moved elsewhere, unless it can pass through
        // walls.
        if (monster *mtmp = level.monster_grid[x][y];
            mtmp && !mtmp->buried && !passes_walls(mtmp->form)) {
            (void)rloc(mtmp, false);
        }
    } else if (cell.terrain == TER_ROOM) {
        return;
    }
    if (dist >= 3) {
        impossible("mkcavepos called with dist %d", dist);
        return;
    }
    // What was remembered about the old square, such as the sides it was seen from, no longer fits
    // the new terrain and is cleared.
    cell.seen_from = 0;
    cell.info = 0;
    cell.lit = !rockit;
    if (waslit) {
        cell.was_lit = !rockit;
    }
    cell.horizontal = 0;
    // Marked as in sight so that the change can be drawn at once. The full recalculation of sight
    // follows when mkcavearea ends. The table is indexed by row first, unlike level.cells.
    viz_array[y][x] = IN_SIGHT | COULD_SEE;
    cell.terrain = rockit ? TER_STONE : TER_ROOM;
    // the blocking tables are read from the map, so sight is told after the change
    if (rockit) {
        block_point(x, y);
    } else {
        unblock_point(x, y);
    }
    show_or_feel(x, y);
}

} // namespace

// Changes the 14 squares around the hero in a block five wide and three high, first the eight
// neighbours and then the three on each outer side. Flushing the screen and pausing between the
// rings shows the cave spreading.
void mkcavearea(bool rockit) {
    const int x = u.x, y = u.y;
    // One lit square anywhere in the block makes the whole new area count as lit. The search stops
    // at the first one found.
    bool waslit = level.cells[x][y].terrain == TER_ROOM && level.cells[x][y].was_lit;
    for (int i = x - 2; i <= x + 2 && !waslit; i++) {
        for (int j = y - 1; j <= y + 1; j++) {
            if (isok(i, j) && level.cells[i][j].was_lit) {
                waslit = true;
                break;
            }
        }
    }
    const bool in_corridor = level.cells[x][y].terrain == TER_CORRIDOR;
    if (rockit) {
        pline("げげん！あなたのまわりの天井が崩れた！");
    } else {
        pline("神秘的な力によりあなたのまわり%sた！",
              in_corridor ? "に洞窟ができ" : "の洞窟が広がっ");
    }
    win_display_qzwindow(WIN_MESSAGE, 1);
    mkcavepos(x, y - 1, 1, waslit, rockit);
    mkcavepos(x, y + 1, 1, waslit, rockit);
    for (int j = y - 1; j <= y + 1; j++) {
        mkcavepos(x - 1, j, 1, waslit, rockit);
        mkcavepos(x + 1, j, 1, waslit, rockit);
    }
    flush_screen(1);
    win_delay_output();
    for (int j = y - 1; j <= y + 1; j++) {
        mkcavepos(x - 2, j, 2, waslit, rockit);
        mkcavepos(x + 2, j, 2, waslit, rockit);
    }
    flush_screen(1);
    win_delay_output();
    // The rings leave out the hero's own square. When a cave opens around a corridor, that square
    // has to be turned to floor separately; in a cave-in it keeps its terrain.
    if (!rockit && in_corridor) {
        map_cell &here = level.cells[x][y];
        here.terrain = TER_ROOM;
        if (waslit) {
            here.was_lit = 1;
        }
        newsym(x, y);
    }
    vision_full_recalc = 1;
}

// ---- the town watch and tunnelling monsters --------------------------------------------------

void watch_dig(monster *mtmp, int x, int y, bool zap) {
    if (!in_town(x, y)) {
        return;
    }
    const int t = level.cells[x][y].terrain;
    // The watch minds closed and secret doors, walls, fountains and trees. Callers must therefore
    // come here before they change the square.
    if (!(closed_door(x, y) || t == TER_SECRET_DOOR || IS_WALL(t) || t == TER_FOUNTAIN ||
          tree_square(x, y))) {
        return;
    }
    if (!mtmp) {
        // Without a given witness, the first living and peaceful watchman who can see the hero is
        // taken. With none, the digging goes unnoticed.
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->hp > 0 &&
                (m->species_number == PM_WATCHMAN || m->species_number == PM_WATCH_CAPTAIN) &&
                m->can_see && m_canseeu(m) && m->peaceful) {
                mtmp = m;
                break;
            }
        }
    }
    if (!mtmp) {
        return;
    }
    // The first offence with a tool earns a warning, stored in digging.warned; the next one, or a
    // zap, angers the guards. A newly started dig clears the flag.
    if (zap || digging.warned) {
        verbalize("止まれ野蛮人！おまえを逮捕する！");
        angry_guards(!flags.sound);
    } else {
        const char *what = IS_DOOR(t) || t == TER_SECRET_DOOR ? "扉"
                           : tree_square(x, y)                ? "木"
                           : t == TER_FOUNTAIN                ? "泉"
                                                              : "壁";
        verbalize("おい，%sを破壊するのをやめろ！", what);
        digging.warned = true;
    }
    // The dig is interrupted even by a mere warning, so the player has to choose to go on.
    if (is_digging()) {
        stop_occupation();
    }
}

// Opens the square on which the monster already stands. It returns true just when a door trap
// finishes the monster off, and the caller must then not use it further.
bool mdig_tunnel(monster *mtmp) {
    const int x = mtmp->x, y = mtmp->y;
    map_cell &cell = level.cells[x][y];
    // One roll of 1 to 12 decides what is left behind: in stone a 1 gives a boulder, 2 to 4 a rock
    // and the rest nothing, while a tree drops fruit on 1 to 4, one time in three.
    const int pile = rnd(12);
    if (cell.terrain == TER_SECRET_DOOR) {
        cvt_sdoor_to_door(&cell);
    }
    if (closed_door(x, y)) {
        if (in_a_shop(x, y)) {
            // Booked at a price of 0, here and for walls: the shop learns of the damage but no sum
            // is set for it.
            add_damage(x, y, 0L);
        }
        // sight is told once the door is gone: the blocking tables are read from the map
        if (cell.info & D_TRAPPED) {
            cell.info = D_NODOOR;
            unblock_point(x, y);
            if (mb_trapped(mtmp)) {
                newsym(x, y);
                return true;
            }
        } else {
            cell.info = D_BROKEN;
            unblock_point(x, y);
            if (!rn2(3) && flags.verbose) {
                pline("思いもよらず，すきま風を感じた．");
            }
        }
        newsym(x, y);
        return false;
    }
    if (!IS_ROCK(cell.terrain)) {
        return false;
    }
    if (cell.info & WALL_UNDIGGABLE) {
        impossible("mdig_tunnel:  %s at (%d,%d) is undiggable",
                   IS_WALL(cell.terrain) ? "wall" : "stone", x, y);
        return false;
    }
    if (IS_WALL(cell.terrain)) {
        if (flags.sound && flags.verbose && !rn2(5)) {
            You_hear("岩のくだける音を聞いた．");
        }
        if (in_a_shop(x, y)) {
            add_damage(x, y, 0L);
        }
        open_dug_wall(x, y);
    } else if (tree_square(x, y)) {
        cell.terrain = TER_ROOM;
        cell.info = 0;
        if (pile && pile < 5) {
            (void)rnd_treefruit_at(x, y);
        }
    } else {
        cell.terrain = TER_CORRIDOR;
        if (pile == 1) {
            (void)mksobj_at(BOULDER, x, y, true, false);
        } else if (pile > 1 && pile < 5) {
            (void)mksobj_at(ROCK, x, y, true, false);
        }
    }
    newsym(x, y);
    // A boulder that was just left here keeps blocking sight, so the square is opened to view just
    // when there is none.
    if (!sobj_at(BOULDER, x, y)) {
        unblock_point(x, y);
    }
    return false;
}

// ---- burial, graves and rotting --------------------------------------------------------------

namespace {

// Must equal the number of lines in the table, because make_grave draws its index from it. With a
// larger number the surplus entries would be null.
constexpr int EPITAPH_COUNT = 30;

const char *const epitaphs[EPITAPH_COUNT] = {
    "安らかに眠れ．",
    "R.I.P.",
    "安らかに細切れ",
    "注意 --墓の中に価値あるものは＊ひとつも＊ない．",
    "1994-1995 今迄でもっとも長生きしたケルマー．",
    "名もしらぬケルマーの墓．",
    "ここに眠っているのは誰かは知らない．しかし我々は埋葬した．",
    "スパーキー -- すばらしい犬だった．",
    "送電用の第三のレールに気をつけよ．",
    "Made in Taiwan.",
    "オレトモダチ，オレイイヤツ，オレ死んだ，オレ食料．",
    "ビートルジュース ビートルジュース ビートルジュース",
    "下を見ろ！",
    "掘らないでください．とても幸せなんです．-- 居住者",
    // clang-format off
    "郵便屋さん．電報は下記の住所に転送してください．ゲヘナ市アスモデウス要塞，左から5番目の死霊宛．",
    // clang-format on
    "メリーさんの羊/ふわふわ真っ白/困ったときには/最初に逃げた",
    "気をつけよ！さもなくば同じことが起きる．-- 使用者",
    "お前もすぐにこやつ同様地獄行きよ！ -- イェンダーの魔法使い",
    "気をつけよ！この墓は有毒な廃棄物が含まれている．",
    "涅槃で待つ",
    "無神論者ここに眠る．みんな着飾っているが，行く所がない．",
    "エゼキエルここに眠る．享年102歳．いいやつは早く死ぬ．",
    "わが妻ここに眠る．ここに眠らせた！妻は安息を得，私も安息を得た．",
    "ゴンベエここに眠る．起きてご挨拶できず，あいすみません．",
    "彼はいつも土の上で眠っていたが，とうとう土の中で眠ることになった．",
    "自ら灰になった．",
    "早く咲けば，早く散る．早く去る．しかし決して忘れない．",
    "タロウここに眠る．ブレーキのつもりでアクセルを踏んだ．",
    "立ちされ！",
    "このおじいさん　１つ　たたいた　ぼくの　おやゆびのうえで　とんとん　たたいた",
};

} // namespace

// Buries the object and returns the one that lay below it, because the object may be freed or
// moved to the buried list. The chain and objects that resist stay where they are.
object *bury_an_obj(object *obj) {
    if (obj == uball) {
        unpunish();
    }
    // Read after unpunish, which may itself take the chain out of this pile, and before the object
    // leaves the pile and loses its link.
    object *next = obj->link.next_here;
    if (obj == uchain || obj_resists(obj, 0, 0)) {
        return next;
    }
    if (obj->kind == LEASH && obj->species) {
        o_unleash(obj);
    }
    if (usaddle && obj == usaddle) {
        dismount_steed(DISMOUNT_GENERIC);
    }
    // Burial puts out a burning light, but a lit potion of oil is left as it is.
    if (obj->lit && obj->kind != POT_OIL) {
        end_burn(obj, true);
    }
    obj_extract_self(obj);
    // Ice or soil decides what decays. In soil, things of material up to wood rot after 251 to 500
    // turns; under ice just potions do, after 1 to 250. Corpses are given no timer here, and plain
    // rocks in soil merge with the ground and are freed.
    const bool under_ice = is_ice(obj->x, obj->y);
    if (obj->kind == ROCK && !under_ice) {
        obfree(obj, nullptr);
        return next;
    }
    if (obj->kind != CORPSE &&
        ((under_ice && obj->class_code == POTION_CLASS) ||
         (!under_ice && objects_material(obj->kind) <= MAT_WOOD)) &&
        !obj_resists(obj, 5, 95)) {
        (void)start_timer((under_ice ? 0 : 250) + rnd(250), TIMER_OBJECT, TT_ROT_ORGANIC, obj);
    }
    add_to_buried(obj);
    return next;
}

void bury_objs(int x, int y) {
    for (object *o = level.object_grid[x][y]; o;) {
        o = bury_an_obj(o);
    }
    del_engr_at(x, y);
    newsym(x, y);
}

void unearth_objs(int x, int y) {
    object *next = nullptr;
    for (object *o = level.buried_object_list; o; o = next) {
        // The link is saved first because the object leaves the buried list and is placed in the
        // pile on the floor.
        next = o->next;
        if (o->x != x || o->y != y) {
            continue;
        }
        obj_extract_self(o);
        // The decay set going by the burial must stop, or the object would rot away while lying in
        // the open.
        if (o->timer_count) {
            (void)stop_timer(TT_ROT_ORGANIC, o);
        }
        place_object(o, x, y);
        stackobj(o);
    }
    del_engr_at(x, y);
    newsym(x, y);
}

void rot_organic(void *arg, long timeout) {
    (void)timeout;
    object *obj = static_cast<object *>(arg);
    while (object *inside = obj->contents) {
        // Contents take over the container's position, because bury_an_obj looks at the object's
        // own coordinates to tell ice from soil.
        inside->x = obj->x;
        inside->y = obj->y;
        (void)bury_an_obj(inside);
    }
    obj_extract_self(obj);
    obfree(obj, nullptr);
}

// Detaches the corpse from whoever holds it and then lets rot_organic free it. The position is
// copied beforehand, because the object is gone by the time the floor is redrawn.
void rot_corpse(void *arg, long timeout) {
    object *obj = static_cast<object *>(arg);
    int x = 0, y = 0;
    const bool on_floor = obj->place == OBJ_FLOOR;
    const bool in_pack = obj->place == OBJ_INVENT;
    if (on_floor) {
        x = obj->x;
        y = obj->y;
    } else if (in_pack) {
        if (flags.verbose) {
            const bool wielded = obj == uwep;
            Your("%s%sは腐ってしまった%s", wielded ? "手にしている" : "", corpse_xname(obj, false),
                 wielded ? "！" : "．");
        }
        // The hand, second weapon and quiver slots must be emptied before the corpse is freed, or
        // they would point at a dead object. An occupation is stopped too, as it may depend on the
        // item.
        if (obj == uwep) {
            uwepgone();
            stop_occupation();
        } else if (obj == uswapwep) {
            uswapwepgone();
            stop_occupation();
        } else if (obj == uquiver) {
            uqwepgone();
            stop_occupation();
        }
    } else if (obj->place == OBJ_MINVENT && (obj->worn_mask & WORN_WEAPON)) {
        monster *m = obj->link.carrier;
        // A monster's weapon is cleared in both places, the mask on the object and the pointer in
        // the monster.
        obj->worn_mask &= ~WORN_WEAPON;
        if (m && m->wielded == obj) {
            m->wielded = nullptr;
        }
    }
    rot_organic(obj, timeout);
    if (on_floor) {
        newsym(x, y);
    } else if (in_pack) {
        win_update_inventory();
    }
}

void dig_up_grave() {
    const int x = u.x, y = u.y;
    exercise(A_WIS, false);
    // The first match decides, so an archeologist or a samurai is not charged again for being
    // lawful. Other lawful heroes lose a point while their record is above -10.
    if (urole.malenum == PM_ARCHEOLOGIST) {
        adjalign(-sgn(u.align_type) * 3);
        pline("これではまるで墓泥棒だ！");
    } else if (urole.malenum == PM_SAMURAI) {
        adjalign(-sgn(u.align_type));
        You("名誉ある死者の眠りを妨げだ！");
    } else if (u.align_type == A_LAWFUL && u.align_record > -10) {
        adjalign(-1);
        You("聖なる墓地を犯した！");
    }
    // Two graves in five hold a corpse, one a zombie, one a mummy, and one is empty.
    switch (rn2(5)) {
    case 0:
    case 1:
        You("死体を掘り起した．");
        if (object *corpse = mk_tt_object(CORPSE, x, y)) {
            // Lowering the age by 100 makes the corpse count as 100 turns older than one that has
            // just died.
            corpse->age -= 100;
        }
        break;
    case 2:
        if (!hero_blind()) {
            pline(hero_hallucinating() ? "ゾンビがくるりと輪を描いた！"
                                       : "墓の所有者はとても驚いた！");
        }
        (void)makemon(mkclass(S_ZOMBIE, 0), x, y, 0);
        break;
    case 3:
        if (!hero_blind()) {
            pline(hero_hallucinating() ? "マミーが必要だ！" : "墓を荒してしまった！");
        }
        (void)makemon(mkclass(S_MUMMY, 0), x, y, 0);
        break;
    default:
        pline("この墓は未使用のようだ．奇妙だ．．．");
        break;
    }
    level.cells[x][y].terrain = TER_ROOM;
    del_engr_at(x, y);
    newsym(x, y);
}

void make_grave(int x, int y, const char *text) {
    map_cell &cell = level.cells[x][y];
    // Graves go on floor or replace an existing grave, and not on a trap. Elsewhere the call does
    // nothing and says nothing.
    if ((cell.terrain != TER_ROOM && cell.terrain != TER_GRAVE) || t_at(x, y)) {
        return;
    }
    cell.terrain = TER_GRAVE;
    if (!text) {
        text = epitaphs[rn2(EPITAPH_COUNT)];
    }
    // The old engraving goes first, so that the headstone carries just the new text.
    del_engr_at(x, y);
    make_engr_at(x, y, text, 0L, HEADSTONE);
}
