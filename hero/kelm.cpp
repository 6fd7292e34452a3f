// The hero's movement: one step and what refuses it, the square arrived on, runs and travel,
// helplessness, hit points and the weight the hero carries.
#include "hero/kelm.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/priest.h"
#include "society/shk.h"
#include "society/sounds.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

// Null here means nothing special is pending, so unmul supplies its default sentence. An empty
// string is different: it ends helplessness without a word, which step_after uses for the turns
// lost to dragging the ball.
const char *nomovemsg = nullptr;
// A one-shot action for the end of helplessness. unmul clears it before making the call, so the
// routine called may install a new one without having it wiped.
void (*afternmv)() = nullptr;
// Turn of the last warning about low hit points. maybe_wail stays silent until more than 50 turns
// have passed since, and because this starts at 0 nothing is heard before turn 51.
long wailmsg = 0;
map_pos bhitpos = {0, 0};
// Carrying capacity as inv_weight last worked it out. calc_capacity and max_capacity read it right
// after calling inv_weight; read without that call, it may belong to an older form or strength.
int wc = 0;

namespace {

// ---- the hero's form and state -------------------------------------------------------------

bool tunnels_form() {
    // Forms that dig but need a pick are left out: they cannot chew, and this test leads to
    // still_chewing.
    return hero_form_has(BODY_TUNNELS) && !hero_form_has(BODY_NEEDS_PICK);
}

bool amorphous_form() {
    return hero_form_has(BODY_AMORPHOUS);
}

bool throws_rocks_form() {
    return (hero_form()->flags2 & NATURE_THROWS_BOULDERS) != 0;
}

bool in_sokoban() {
    return In_sokoban(&u.level_now);
}

// The hero's form may flow under a door with what it carries.
bool hero_can_ooze() {
    return can_ooze(&youmonst);
}

bool is_pool_or_lava(int x, int y) {
    return is_pool(x, y) || is_lava(x, y);
}

// An open door counts as well as a closed one, so the diagonal rules in test_move and push_blocked
// hold for both. The bits mean this for door terrain; callers check IS_DOOR first, since info
// carries other flags on walls.
bool door_intact(int x, int y) {
    return (level.cells[x][y].info & (D_ISOPEN | D_CLOSED | D_LOCKED | D_TRAPPED)) != 0;
}

bool mon_disguised(const monster *m) {
    return m->appearance_kind == APPEARANCE_FURNITURE || m->appearance_kind == APPEARANCE_OBJECT;
}

// Depends on the hero's state as much as on the pet's: a confused, stunned or hallucinating hero,
// or one with the option off, does not recognise the pet, and step_take then will not trade places
// with it.
bool safe_pet(monster *m) {
    return m->tameness && canspotmon(m) && flags.safe_pet && !hero_confused() &&
           !hero_hallucinating() && !hero_stunned();
}

// ---- the boulder push ----------------------------------------------------------------------

long lastmovetime = 0;

// The squeeze and rock-throwing rules after a push that could not be made.
bool cannot_push(object *boulder, int sx, int sy) {
    // The answer is moverock's: true lets the hero enter the square although the boulder is still
    // on it, false keeps the hero where he is. A form that throws boulders gets past in every
    // case, riding or not.
    if (throws_rocks_form()) {
        if (u.steed) {
            You("%sに%sを%sるほど技量がない．", mon_nam(u.steed), the(xname(boulder)),
                flags.autopickup ? "拾わせ" : "押させ");
            return true;
        }
        pline("しかし，あなたは簡単にそれを%s．",
              flags.autopickup && !in_sokoban() ? "拾えた" : "別の方に押せた");
        // Getting past a boulder without pushing it costs a point of luck in Sokoban; the squeeze
        // further down pays the same price.
        if (in_sokoban()) {
            change_luck(-1);
        }
        return true;
    }
    if (u.steed) {
        return false;
    }
    bool small = hero_form()->msize == SIZE_TINY;
    // inv_weight gives load minus capacity, so -850 asks for 850 units of free capacity. With a
    // capacity of 1000 the load may be 150 at most; with 800 not even a tiny load qualifies, and
    // only an empty pack counts as light.
    bool light = !invent || inv_weight() <= -850;
    bool straight = !u.dx || !u.dy;
    // These two squares flank a diagonal step. A small or lightly loaded hero squeezes past on a
    // straight step at once, but on a diagonal one only when both flanks are rock.
    bool between_rock =
        IS_ROCK(level.cells[u.x][sy].terrain) && IS_ROCK(level.cells[sx][u.y].terrain);
    if ((small || light) && (straight || between_rock)) {
        pline("しかし，あなたは小さい隙間にこじ入った．");
        if (in_sokoban()) {
            change_luck(-1);
        }
        return true;
    }
    return false;
}

void push_failure_message(object *boulder) {
    if (u.steed) {
        pline("%sは%sを動かそうとしたが出来なかった．", upstart(y_monnam(u.steed)),
              the(xname(boulder)));
    } else {
        You("%sを動かそうとしたが，だめだった．", the(xname(boulder)));
    }
}

// What stops the boulder before it moves: floating, a tiny form, the square beyond, Sokoban's
// diagonals, a rider reviving or a monster beyond. Nothing when the push may go on.
std::optional<bool> push_blocked(object *boulder, int sx, int sy, int rx, int ry) {
    // A held value is final and moverock returns it unchanged: false ends the step, and true,
    // which comes only through cannot_push, lets the hero in beside the boulder. An empty optional
    // sends the boulder on to the trap, door and water checks.
    if (hero_levitating() || Is_airlevel(&u.level_now)) {
        if (hero_blind()) {
            feel_location(sx, sy);
        }
        You("体が浮いているので%sを押せない．", the(xname(boulder)));
        return false;
    }
    // A tiny hero cannot push, yet cannot_push lets that same size slip past on any straight step,
    // so the refusal told here is often followed by the squeeze.
    if (hero_form()->msize == SIZE_TINY && !u.steed) {
        if (hero_blind()) {
            feel_location(sx, sy);
        }
        You("小さすぎて%sを押せない．", xname(boulder));
        return cannot_push(boulder, sx, sy);
    }
    // isok stands first because the later terms index the map with rx and ry. A door that still
    // stands stops only a diagonal push here; a closed door met in a straight line is refused in
    // moverock, after the traps were looked at.
    bool ok = isok(rx, ry) && !IS_ROCK(level.cells[rx][ry].terrain) &&
              level.cells[rx][ry].terrain != TER_IRON_BARS &&
              !(IS_DOOR(level.cells[rx][ry].terrain) && u.dx && u.dy && door_intact(rx, ry)) &&
              !boulder_at(rx, ry);
    if (!ok) {
        push_failure_message(boulder);
        if (hero_blind()) {
            feel_location(sx, sy);
        }
        return cannot_push(boulder, sx, sy);
    }
    if (in_sokoban() && u.dx && u.dy) {
        if (hero_blind()) {
            feel_location(sx, sy);
        }
        pline("%sの上では%sは斜めに押せない．", surface(sx, sy), The(xname(boulder)));
        return cannot_push(boulder, sx, sy);
    }
    // This comes before m_at, since a revival can put a monster beyond the boulder or move the one
    // standing there. After a revival the push is over and the hero stays put.
    if (revive_nasty(rx, ry, "向こう側で何かが動く気配がする．")) {
        return false;
    }
    monster *mtmp = m_at(rx, ry);
    trap *ttmp = t_at(rx, ry);
    // A ghost does not hold a boulder up, nor does a monster caught in a pit: there the boulder
    // must go on, so that boulder_meets_trap can drop it into the pit.
    if (mtmp && mtmp->form->mlet != S_GHOST &&
        !(mtmp->trapped && ttmp && (ttmp->kind == PIT || ttmp->kind == SPIKED_PIT))) {
        if (hero_blind()) {
            feel_location(sx, sy);
        }
        if (canspotmon(mtmp)) {
            pline("向こう側に%sがいる．", a_monnam(mtmp));
        } else {
            pline("%sの向こう側に怪物の気配がする．", the(xname(boulder)));
            map_invisible(rx, ry);
        }
        if (flags.verbose) {
            pline("たぶんこれが，岩を動かせない理由だ．");
        }
        return cannot_push(boulder, sx, sy);
    }
    return std::nullopt;
}

// The trap beyond takes the boulder: true when it did, and the push goes on with the next
// boulder; false when the boulder rolls on as over plain floor.
bool boulder_meets_trap(object *boulder, trap *ttmp, int sx, int sy, int rx, int ry,
                        bool &teleporter_drawn) {
    monster *mtmp = m_at(rx, ry);
    switch (ttmp->kind) {
    case LANDMINE:
        // Nine pushes in ten set the mine off; in the tenth the boulder rolls over it as over
        // plain floor.
        if (rn2(10)) {
            // The boulder is taken off its lists before it is placed anew, and the square it left
            // must stop blocking sight, because this path does not go through roll_boulder_on.
            obj_extract_self(boulder);
            place_object(boulder, rx, ry);
            unblock_point(sx, sy);
            newsym(sx, sy);
            pline("ちゅどーん！！%sで%s%sの起爆スイッチが入った．", xname(boulder),
                  ttmp->made_by_hero ? "あなたの仕掛けた" : "", "地雷");
            blow_up_landmine(ttmp);
            if (pos_in_sight(rx, ry)) {
                newsym(rx, ry);
            }
            return true;
        }
        return false;
    case PIT:
    case SPIKED_PIT:
        obj_extract_self(boulder);
        if (!hero_blind()) {
            viz_array[ry][rx] |= IN_SIGHT; // so that the messages name what is seen
        }
        // When flooreffects returns false the boulder still exists but lies on no list, having
        // just been extracted; placing it here keeps it from being lost.
        if (!flooreffects(boulder, rx, ry, "落ちる")) {
            place_object(boulder, rx, ry);
        }
        if (mtmp && !hero_blind()) {
            newsym(rx, ry);
        }
        return true;
    case HOLE:
    case TRAPDOOR:
        if (hero_blind()) {
            pline("ゴトン！あなたはもう%sを感じられない．", the(xname(boulder)));
        } else {
            pline("%sは落ちて%sの%sを埋めた！", xname(boulder), surface(rx, ry),
                  ttmp->kind == TRAPDOOR ? "落し扉" : "穴");
        }
        // The messages above still read the trap's kind and the boulder's name, so both are
        // removed only now. With the hole filled, whatever lay on that square is buried.
        deltrap(ttmp);
        delobj(boulder);
        bury_objs(rx, ry);
        if (pos_in_sight(rx, ry)) {
            newsym(rx, ry);
        }
        return true;
    case TELEP_TRAP:
    case LEVEL_TELEP: {
        int newlev = 0;
        if (ttmp->kind == LEVEL_TELEP) {
            newlev = random_teleport_level();
            if (newlev == depth(&u.level_now) || In_endgame(&u.level_now)) {
                // In the endgame, or when the draw gives the current level, the boulder stays
                // where it is. The first time this sets teleporter_drawn and returns true, so
                // moverock finds the same boulder again; the next such draw returns false and the
                // boulder rolls on. Without the flag the endgame case would loop for ever.
                if (teleporter_drawn) {
                    return false; // it rolls on as over plain floor
                }
            }
        }
        if (u.steed) {
            pline("%sが%sを押すと，突然それは消滅した！", upstart(y_monnam(u.steed)),
                  the(xname(boulder)));
        } else {
            You("%sを押すと，突然それは消滅した！", the(xname(boulder)));
        }
        if (ttmp->kind == TELEP_TRAP) {
            rloco(boulder);
            seetrap(ttmp);
        } else if (newlev != depth(&u.level_now) && !In_endgame(&u.level_now)) {
            obj_extract_self(boulder);
            add_to_migration(boulder);
            level_id dest;
            get_level(&dest, newlev);
            // While the boulder waits to arrive on another level, x and y hold the dungeon and
            // level numbers of its destination instead of a square.
            boulder->x = dest.dnum;
            boulder->y = dest.dlevel;
            boulder->worn_mask = 0; // random placement
            seetrap(ttmp);
        } else {
            teleporter_drawn = true;
        }
        return true;
    }
    default:
        return false;
    }
}

void roll_boulder_on(object *boulder, int sx, int sy, int rx, int ry) {
    // kept at the front of the level's list, so that a pile keeps its order on file
    if (level.object_list != boulder) {
        remove_object(boulder);
        place_object(boulder, boulder->x, boulder->y);
    }
    if (!u.steed) {
        // Pushing on without a pause is told once. After a push on turn 100 another on turn 102 is
        // silent, while one on turn 103 speaks again. The second test covers a turn counter that
        // stands below the remembered turn.
        if (moves > lastmovetime + 2 || moves < lastmovetime) {
            pline("%s力をこめて%sを押した．", throws_rocks_form() ? "ちょいと" : "",
                  the(xname(boulder)));
        }
        exercise(A_STR, true);
    } else {
        pline("%sは%sを動かした．", upstart(y_monnam(u.steed)), xname(boulder));
    }
    lastmovetime = moves;
    // push_blocked found nobody beyond that could stop the boulder, so a mark of an unseen monster
    // there is outdated.
    if (remembers_unseen_monster(rx, ry)) {
        unmap_object(rx, ry);
    }
    movobj(boulder, rx, ry);
    if (hero_blind()) {
        feel_location(rx, ry);
        feel_location(sx, sy);
    } else {
        newsym(sx, sy);
    }
}

// Pushes the boulders of (sx, sy) one square on; true when the hero may step there.
bool moverock(int sx, int sy) {
    object *boulder;
    // a level teleporter that keeps drawing this level is taken once, then treated as floor
    bool teleporter_drawn = false;
    // Each pass deals with one boulder until the square holds none. With two in a pile the first
    // rolls to (rx, ry), and the second then finds that square taken, so push_blocked refuses it
    // and cannot_push decides whether the hero gets in.
    while ((boulder = boulder_at(sx, sy)) != nullptr) {
        // A boulder lower in the pile is lifted and put down on the same square, so that it leads
        // the square's objects before it is pushed.
        if (level.object_grid[sx][sy] != boulder) {
            movobj(boulder, sx, sy);
        }
        // The hero has not moved yet, so two steps along his direction is the square beyond the
        // boulder. It may be off the map; push_blocked checks that before anything reads it.
        int rx = u.x + 2 * u.dx;
        int ry = u.y + 2 * u.dy;
        nomul(0);
        if (std::optional<bool> stopped = push_blocked(boulder, sx, sy, rx, ry)) {
            return *stopped;
        }
        trap *ttmp = t_at(rx, ry);
        // True means this boulder has been dealt with, so the loop looks for the next one. False
        // falls through to the door and water checks.
        if (ttmp && boulder_meets_trap(boulder, ttmp, sx, sy, rx, ry, teleporter_drawn)) {
            continue;
        }
        if (closed_door(rx, ry)) {
            push_failure_message(boulder);
            if (hero_blind()) {
                feel_location(sx, sy);
            }
            return cannot_push(boulder, sx, sy);
        }
        if (boulder_hits_pool(boulder, rx, ry, true)) {
            continue;
        }
        roll_boulder_on(boulder, sx, sy, rx, ry);
    }
    return true;
}

void clear_dig_state() {
    // Zeroing the position as well as the effort makes the next bite or dig elsewhere begin a
    // fresh job instead of adding to an old one.
    std::memset(&digging, 0, sizeof digging);
}

} // namespace

// ---- door tests ----------------------------------------------------------------------------

bool closed_door(int x, int y) {
    // The terrain is tested first because info means something else on other squares: on walls it
    // holds WALL_UNPASSABLE, for one.
    return IS_DOOR(level.cells[x][y].terrain) && (level.cells[x][y].info & (D_LOCKED | D_CLOSED));
}

bool accessible(int x, int y) {
    return ACCESSIBLE(level.cells[x][y].terrain) && !closed_door(x, y);
}

// ---- helplessness ----------------------------------------------------------------------------

void nomul(int n) {
    // A call can lower multi or leave it equal, never raise it. With multi at -10, nomul(0) or
    // nomul(-2) changes nothing, so a long helplessness is not cut short; with a repeat count of
    // 5, nomul(0) drops it. Equal values pass, which is how nomul(0) stops a run while multi is
    // already 0.
    if (multi < n) {
        return;
    }
    u.status_bits &= ~hero_state::invulnerable;
    u.asleep_turn = 0;
    multi = n;
    // Every form of running and travel ends here, so a caller that wants travel to go on must set
    // run_style again, as travel_search does for its last step.
    flags.travel_active = 0;
    flags.move_repeat = 0;
    flags.run_style = 0;
    iflags.travel_first = 0;
}

void unmul(const char *msg) {
    multi = 0;
    // A message given here replaces a pending one; a null argument keeps what is pending, or falls
    // back on the default text. Only an empty string stays silent.
    if (msg) {
        nomovemsg = msg;
    } else if (!nomovemsg) {
        nomovemsg = "また動けるようになった．";
    }
    if (*nomovemsg) {
        pline("%s", nomovemsg);
    }
    nomovemsg = nullptr;
    u.asleep_turn = 0;
    if (afternmv) {
        // The pointer is copied and cleared first, so that the callback can start a new
        // helplessness with its own afternmv.
        void (*f)() = afternmv;
        afternmv = nullptr;
        f();
    }
}

// ---- movement tests --------------------------------------------------------------------------

bool may_passwall(int x, int y) {
    // Only wall terrain other than plain stone can forbid passing through. Elsewhere the same bit
    // of info may belong to a door or another feature, so it is not consulted.
    return !(IS_STWALL(level.cells[x][y].terrain) && level.cells[x][y].terrain != TER_STONE &&
             (level.cells[x][y].info & WALL_UNPASSABLE));
}

// Tells whether the square is an obstacle for this creature, which the squeeze rules need for both
// flanks of a diagonal. A boulder counts only in Sokoban; rock does not count for a chewer where
// digging is allowed, nor for one who passes walls where the wall permits it.
bool bad_rock(monster *mon, int x, int y) {
    if (in_sokoban() && boulder_at(x, y)) {
        return true;
    }
    if (!IS_ROCK(level.cells[x][y].terrain)) {
        return false;
    }
    const species *ptr = mon == &youmonst ? hero_form() : mon->form;
    bool tunnels = (ptr->flags1 & BODY_TUNNELS) && !(ptr->flags1 & BODY_NEEDS_PICK);
    // The hero's power to pass walls is asked of the hero, not of the form, while a monster's
    // comes from its species flags alone.
    bool walls = mon == &youmonst ? hero_passes_walls() : (ptr->flags1 & BODY_PASSES_WALLS) != 0;
    return !(tunnels && may_dig(x, y)) && !(walls && may_passwall(x, y));
}

bool invocation_pos(int x, int y) {
    return Invocation_lev(&u.level_now) && x == inv_pos.x && y == inv_pos.y;
}

namespace {

// Rock or iron bars ahead: passed through by a form that may, chewed by a tunneller, dug with a
// wielded pick, or refused; true when the step is refused.
bool rock_refuses(int x, int y, int mode) {
    // Messages, feeling the square, chewing and digging happen only in DO_MOVE. The test modes
    // must leave the game as it was, because travel_search asks about a great many squares; for
    // them a chewing form simply finds rock passable.
    const map_cell &tocell = level.cells[x][y];
    if (hero_blind() && mode == DO_MOVE) {
        feel_location(x, y);
    }
    if (tocell.terrain == TER_IRON_BARS) {
        if (!hero_passes_walls() && !passes_bars(hero_form())) {
            return true;
        }
        // Sokoban refuses its bars even to a form that could otherwise slip through them.
        if (in_sokoban()) {
            if (mode == DO_MOVE) {
                pline_The("倉庫番の鉄格子はあなたの能力を受け付けない．");
            }
            return true;
        }
    } else if (hero_passes_walls() && may_passwall(x, y)) {
        // through the wall
    } else if (tunnels_form()) {
        // still_chewing is true while rock remains after this bite. Once it returns false the way
        // is open and the hero steps in during the same move.
        if (mode == DO_MOVE && still_chewing(x, y)) {
            return true;
        }
    } else if (flags.autodig && !flags.run_style && !flags.no_pickup && uwep &&
               (uwep->kind == PICK_AXE || uwep->kind == DWARVISH_MATTOCK)) {
        if (mode == DO_MOVE) {
            (void)use_pick_axe2(uwep);
        }
        return true;
    } else {
        if (mode == DO_MOVE) {
            if (Is_special(&u.level_now) && is_db_wall(x, y) &&
                !std::strcmp(Is_special(&u.level_now)->proto, "castle")) {
                pline("跳ね橋は上っている！");
            }
            if (hero_passes_walls() && !may_passwall(x, y) && in_sokoban()) {
                pline_The("倉庫番の壁はあなたの能力を受け付けない．");
            }
        }
        return true;
    }
    return false;
}

// A door ahead: a closed one is passed only by a form that may, and none is entered
// diagonally while it stands; true when the step is refused.
bool door_refuses(int x, int y, int mode, bool diagonal) {
    if (closed_door(x, y)) {
        if (hero_blind() && mode == DO_MOVE) {
            feel_location(x, y);
        }
        // Tested before the ways of passing a closed door, so neither passing walls, oozing nor
        // chewing helps here; the branches only choose what the hero is told.
        if (artifact_door(x, y)) {
            if (mode == DO_MOVE) {
                if (amorphous_form()) {
                    You("扉の下からにじみ出ようとしたが，隙間が狭すぎた．");
                } else if (tunnels_form()) {
                    You("堅固な扉によって歯を痛めた．");
                } else if (!diagonal) {
                    if (hero_blind() || hero_stunned() || hero_fumbling() || acurr(A_DEX) < 10) {
                        pline("いてっ！あなたは重いドアにぶつかった．");
                        exercise(A_DEX, false);
                    } else {
                        pline("その扉は閉まっている．");
                    }
                }
            }
            return true;
        }
        if (hero_passes_walls()) {
            // through the door
        } else if (hero_can_ooze()) {
            if (mode == DO_MOVE) {
                You("扉の下からにじみ出た．");
            }
        } else if (tunnels_form()) {
            if (mode == DO_MOVE && still_chewing(x, y)) {
                return true;
            }
        } else {
            if (mode == DO_MOVE) {
                if (amorphous_form()) {
                    You("扉の下からにじみ出ようとしたが，持ち物はそうはいかなかった．");
                } else if (!diagonal) {
                    if (hero_blind() || hero_stunned() || hero_fumbling() || acurr(A_DEX) < 10) {
                        if (u.steed) {
                            You_cant("%sに閉まった扉を通過させることはできない．",
                                     y_monnam(u.steed));
                        } else {
                            pline("いてっ！頭を扉にぶつけた．");
                            exercise(A_DEX, false);
                        }
                    } else {
                        pline("扉は閉まっている．");
                    }
                }
            }
            // For a planned route a closed door is no wall: TEST_TRAV passes it on a straight step
            // and travel_search charges extra rounds for it. TEST_MOVE and DO_MOVE are refused,
            // and a diagonal stays refused in all modes.
            if (mode != TEST_TRAV) {
                return true;
            }
            if (diagonal && !hero_passes_walls()) {
                return true;
            }
        }
    } else if (diagonal && !hero_passes_walls() && (door_intact(x, y) || block_door(x, y))) {
        if (hero_blind() && mode == DO_MOVE) {
            feel_location(x, y);
        }
        return true;
    }
    return false;
}

// A diagonal step between two rocks: refused in Sokoban, to a large form and to a heavy pack.
bool squeeze_refuses(int ux, int uy, int x, int y, int mode) {
    // For a step from (ux, uy) to (x, y) these are the two squares touching its corner. One free
    // flank is enough to let the step through without any look at size or load.
    if (!(bad_rock(&youmonst, ux, y) && bad_rock(&youmonst, x, uy))) {
        return false;
    }
    if (in_sokoban()) {
        if (mode == DO_MOVE) {
            You("通りぬけできない．");
        }
        return true;
    }
    if (hero_form()->msize >= SIZE_LARGE) {
        if (mode == DO_MOVE) {
            Your("体が大きすぎて通りぬけられない．");
        }
        return true;
    }
    // inv_weight is load minus capacity, so adding the capacity back gives the bare load. With a
    // capacity of 800 and a load of 650 the sum is -150 + 800 = 650, over 600, and the hero does
    // not fit.
    if (invent && inv_weight() + weight_cap() > 600) {
        if (mode == DO_MOVE) {
            You("物を持ちすぎており通り抜けることができない．");
        }
        return true;
    }
    return false;
}

// A boulder ahead: a run stops at it, a test takes it as passable, the travel planner asks
// whether the hero could get past it, and a real step chews it or pushes it.
bool boulder_step(int ux, int uy, int x, int y, int mode) {
    // Refusing without a push keeps a fast run from shoving boulders along. A blind or
    // hallucinating hero does not notice the boulder, and the planner is asked separately below.
    if (!hero_blind() && !hero_hallucinating() && flags.run_style >= 2 && mode != TEST_TRAV) {
        return false;
    }
    if (mode == TEST_MOVE) {
        return true;
    }
    if (mode == TEST_TRAV) {
        // A single boulder on the way is taken as something the hero can push. Only when the
        // square he would come from holds one too, two in a row, is a means of breaking through
        // asked for.
        if (!boulder_at(ux, uy)) {
            return true;
        }
        // a wand of digging counts only while its kind is not known
        bool wand = false;
        for (object *o = invent; o; o = o->next) {
            wand |= o->kind == WAN_DIGGING && !(objects[WAN_DIGGING].flags & KF_KIND_KNOWN);
        }
        return in_sokoban() || hero_passes_walls() || tunnels_form() || carrying(PICK_AXE) ||
               carrying(DWARVISH_MATTOCK) || wand;
    }
    if (tunnels_form() && !in_sokoban()) {
        // The sense is reversed: still_chewing says the boulder is still there, while this
        // function says whether the step may be made.
        return !still_chewing(x, y);
    }
    return moverock(x, y);
}

} // namespace

// The caller must make sure that the target is on the map, since the cells are indexed at once.
// DO_MOVE carries out what the step involves (pushing, chewing, messages), TEST_MOVE only asks,
// and TEST_TRAV asks for a planned route, where closed doors and lone boulders do not bar the way.
bool test_move(int ux, int uy, int dx, int dy, int mode) {
    int x = ux + dx;
    int y = uy + dy;
    const map_cell &tocell = level.cells[x][y];
    const map_cell &fromcell = level.cells[ux][uy];
    bool diagonal = dx && dy;

    if (IS_ROCK(tocell.terrain) || tocell.terrain == TER_IRON_BARS) {
        if (rock_refuses(x, y, mode)) {
            return false;
        }
    } else if (IS_DOOR(tocell.terrain)) {
        if (door_refuses(x, y, mode, diagonal)) {
            return false;
        }
    }
    if (diagonal && squeeze_refuses(ux, uy, x, y, mode)) {
        return false;
    }
    // Travel keeps clear of traps the hero has seen and of known water or lava he would fall into.
    // His own square is exempt: the exact search runs from the destination back to him, and a hero
    // standing on a known trap could otherwise never be reached.
    if (mode != DO_MOVE && flags.run_style == RUN_TRAVEL && !(x == u.x && y == u.y)) {
        trap *t = t_at(x, y);
        if ((t && t->seen) || (!hero_levitating() && !hero_flying() && !hero_clinging() &&
                               is_pool_or_lava(x, y) && level.cells[x][y].seen_from)) {
            return false;
        }
    }
    // The same door rule seen from the other side: a doorway with a standing door is not left
    // diagonally either.
    if (diagonal && !hero_passes_walls() && IS_DOOR(fromcell.terrain) &&
        (door_intact(ux, uy) || block_entry(x, y))) {
        return false;
    }
    // The boulder comes last because in DO_MOVE this call really pushes or eats it. Earlier, a
    // boulder could be moved for a step that the door or squeeze rule then refuses.
    if (boulder_at(x, y) && (in_sokoban() || !hero_passes_walls())) {
        return boulder_step(ux, uy, x, y, mode);
    }
    return true;
}

// One bite at rock, tree, door or boulder; true while the way is still blocked, false once the
// hero may step in. Progress lives in digging between turns, together with the place and level it
// belongs to.
bool still_chewing(int x, int y) {
    if (digging.down) {
        clear_dig_state();
    }
    object *boulder = boulder_at(x, y);
    map_cell &cell = level.cells[x][y];
    // Rock that may not be dug ends the attempt before digging is touched. A boulder lying on the
    // square is exempt, as it is the boulder that gets eaten first.
    if (!boulder && IS_ROCK(cell.terrain) && !may_dig(x, y)) {
        You("%sで歯を痛めた．", IS_TREE(cell.terrain) ? "木" : "固い岩");
        nomul(0);
        return true;
    }
    const char *noun = boulder                 ? "岩"
                       : IS_TREE(cell.terrain) ? "木"
                       : IS_ROCK(cell.terrain) ? "石"
                                               : "扉";
    // Another square, or the same coordinates on another level, starts a new job; this first bite
    // only opens it and never gets through.
    if (digging.x != x || digging.y != y || !on_level(&digging.level, &u.level_now)) {
        digging.down = false;
        digging.chew = true;
        digging.warned = false;
        digging.x = static_cast<int8_t>(x);
        digging.y = static_cast<int8_t>(y);
        digging.level = u.level_now;
        // The bite that passes 100 breaks through, and each later bite adds 30 plus the damage
        // bonus. Without a bonus rock goes 30, 60, 90, 120 and opens on the fourth bite; a tree,
        // door or boulder starts at 60 and opens on the third.
        digging.effort = (IS_ROCK(cell.terrain) && !IS_TREE(cell.terrain) && !boulder ? 30 : 60) +
                         u.damage_bonus;
        bool bite = boulder || IS_TREE(cell.terrain);
        You("%s%sはじめた．", noun, bite ? "を噛み" : "に穴をあけ");
        watch_dig(nullptr, x, y, false);
        return true;
    }
    digging.effort += 30 + u.damage_bonus;
    if (digging.effort <= 100) {
        if (flags.verbose) {
            You("%sを噛み%s．", noun, digging.chew ? "続けた" : "はじめた");
        }
        digging.chew = true;
        watch_dig(nullptr, x, y, false);
        return true;
    }

    // Whatever was chewed counts as a meal for the hero's conduct and feeds him 1 to 20 points,
    // rock and doors included.
    u.conduct.meals++;
    u.nutrition += rnd(20);
    const char *text = nullptr;
    const char *shop_text = nullptr;
    if (boulder) {
        delobj(boulder);
        You("岩を食べた．");
        // Under the eaten boulder there may be rock, a closed door or another boulder. Sight stays
        // blocked then, and true tells the caller that the hero cannot enter yet; the next bite
        // begins a new job.
        if (IS_ROCK(cell.terrain) || closed_door(x, y) || boulder_at(x, y)) {
            block_point(x, y);
            clear_dig_state();
            return true;
        }
    } else if (IS_WALL(cell.terrain)) {
        if (*in_rooms(x, y, RM_SHOP_BASE)) {
            // The damage is recorded here, but payment is asked for only after the hole has been
            // opened, drawn and told of.
            add_damage(x, y, 10L * acurrstr());
            shop_text = "傷つける";
        }
        open_dug_wall(x, y);
        text = "壁を齧って穴を開けた．";
    } else if (IS_TREE(cell.terrain)) {
        cell.terrain = TER_ROOM;
        text = "木を齧って倒した．";
    } else if (cell.terrain == TER_SECRET_DOOR) {
        // The trap bit is read before info is overwritten. On a trapped door text stays null,
        // because b_trapped does the telling; the square becomes an ordinary door location in
        // either case.
        if (cell.info & D_TRAPPED) {
            cell.info = D_NODOOR;
            b_trapped("隠し扉", 0);
        } else {
            text = "隠し扉を噛み砕いた．";
            cell.info = D_BROKEN;
        }
        cell.terrain = TER_DOOR;
    } else if (IS_DOOR(cell.terrain)) {
        if (*in_rooms(x, y, RM_SHOP_BASE)) {
            add_damage(x, y, 400L);
            shop_text = "壊す";
        }
        if (cell.info & D_TRAPPED) {
            cell.info = D_NODOOR;
            b_trapped("扉", 0);
        } else {
            text = "扉を噛み砕いた．";
            cell.info = D_BROKEN;
        }
    } else {
        cell.terrain = TER_CORRIDOR;
        text = "岩を噛み砕いて通り抜けた．";
    }
    unblock_point(x, y);
    newsym(x, y);
    if (text) {
        You("%s", text);
    }
    if (shop_text) {
        pay_for_damage(shop_text, false);
    }
    // With the state cleared no old effort carries over to the next wall. The false that follows
    // lets test_move go on, so the hero moves into the gap at once.
    clear_dig_state();
    return false;
}

// ---- one step --------------------------------------------------------------------------------

namespace {

// What one step is about, as its phases work it out in turn.
struct step_plan {
    int wtcap = 0;           // the load, read once for the whole step
    int x = 0, y = 0;        // the square stepped to
    monster *mtmp = nullptr; // the monster met there
    bool displacer = false;  // a displacer beast trades places instead of being fought
    int bc_control = 0;      // how ball and chain follow the hero
    int ballx = 0, bally = 0, chainx = 0, chainy = 0;
    bool cause_delay = false; // dragging the ball costs a turn
};

// Burden comes first: an overloaded or exhausted hero does not even choose a square.
bool step_burden(step_plan &p) {
    p.wtcap = near_capacity();
    // A hero at full hit points is never called exhausted, however few he has: with a maximum of 8
    // and all 8 left he can still move under a load. Low points matter only above slight
    // encumbrance.
    bool low_hp =
        upolyd() ? (u.poly_hp < 5 && u.poly_hp != u.poly_hp_max) : (u.hp < 10 && u.hp != u.hp_max);
    if ((p.wtcap >= OVERLOADED || (p.wtcap > SLT_ENCUMBER && low_hp)) &&
        !Is_airlevel(&u.level_now)) {
        if (p.wtcap < OVERLOADED) {
            You("へとへとで動けない．");
            exercise(A_CON, false);
        } else {
            pline("物を持ちすぎて倒れた．");
        }
        nomul(0);
        return false;
    }
    return true;
}

// On the air level a step may come to nothing before any square is chosen; ice under the feet
// may make them fumble. (Inside an engulfer the engulfer itself is the target: domove.)
bool step_air_or_ice() {
    // Without levitation or flight three attempts in four come to nothing on the air level. The
    // dexterity gained or lost depends on which of the three mishaps is drawn.
    if (Is_airlevel(&u.level_now) && rn2(4) && !hero_levitating() && !hero_flying()) {
        switch (rn2(3)) {
        case 0:
            You("その場で宙返りしてしまった．");
            exercise(A_DEX, false);
            break;
        case 1:
            You("自分の動きをうまく制御できない．");
            break;
        default:
            pline("何もない空中を歩くのは難しい．");
            exercise(A_DEX, true);
            break;
        }
        return false;
    }

    hero_property &fumble = u.props[prop::fumbling];
    bool on_ice = !hero_levitating() && is_ice(u.x, u.y);
    if (on_ice) {
        static int skates = 0;
        // The kind of the skates is looked up once and kept; 0 stands for not looked up yet.
        if (!skates) {
            skates = find_skates();
        }
        bool protected_ = (uarmf && uarmf->kind == skates) || (youmonst.intrinsics & RESIST_COLD) ||
                          hero_flying() || hero_form_floats() || hero_clinging() ||
                          hero_form()->mlet == S_VORTEX || u.species_now == PM_AIR_ELEMENTAL;
        if (!protected_) {
            // the cold-resistance property alone steadies the feet; the form's protects above
            if (!rn2(u_has(prop::cold_resistance) ? 3 : 2)) {
                // The old timer is dropped and set to 1, so the fumbling comes due almost at once.
                // The chance is one step in two on ice, one in three with the cold resistance
                // property.
                fumble.intrinsic = (fumble.intrinsic & ~PROP_TIMEOUT) | PROP_FROM_OUTSIDE | 1;
            }
        } else {
            fumble.intrinsic &= ~PROP_FROM_OUTSIDE;
        }
    } else {
        // PROP_FROM_OUTSIDE serves as the mark that ice put on the fumbling, so it has to go as
        // soon as the hero is off the ice.
        fumble.intrinsic &= ~PROP_FROM_OUTSIDE;
    }
    return true;
}

// Confusion and the like choose the square: an unresponsive steed, stunning or confusion (a
// random direction), the drag of water, the map's edge, then a trap the hero knows of.
bool step_confusion(step_plan &p) {
    int x = u.x + u.dx;
    int y = u.y + u.dy;
    if (u.steed && (!u.steed->can_move || u.steed->asleep)) {
        Your("騎乗している%sからの反応がない！", Monnam(u.steed));
        nomul(0);
        return false;
    }
    // A stunned hero or a confused steed always staggers, a confused hero one step in five.
    if (hero_stunned() || (hero_confused() && !rn2(5)) || (u.steed && u.steed->confused)) {
        int tries = 0;
        do {
            // Up to 51 directions are drawn until one leads to a square on the map that is not
            // solid for the hero. Walled in on all sides he gives up and stays; the limit is what
            // keeps the loop finite.
            if (tries++ > 50) {
                nomul(0);
                return false;
            }
            confdir();
            x = u.x + u.dx;
            y = u.y + u.dy;
        } while (!isok(x, y) || bad_rock(&youmonst, x, y));
    }
    if (u_underwater()) {
        // The drag may turn the direction or cancel it altogether, so the target is worked out
        // again from u.dx and u.dy afterwards.
        water_friction();
        if (!u.dx && !u.dy) {
            nomul(0);
            return false;
        }
        x = u.x + u.dx;
        y = u.y + u.dy;
    }
    // From here on p.x and p.y must agree with the hero's square plus u.dx and u.dy: step_take
    // advances by the direction but looks for region, ball and monster at the planned square.
    p.x = x;
    p.y = y;
    if (!isok(x, y)) {
        nomul(0);
        return false;
    }
    trap *known = t_at(x, y);
    if ((known && known->seen) ||
        (hero_blind() && !hero_levitating() && !hero_flying() && !hero_clinging() &&
         is_pool_or_lava(x, y) && level.cells[x][y].seen_from)) {
        // A fast run halts in front of the danger and the turn is not used. Any other step only
        // loses its repeat count and run, and then goes ahead onto the trap.
        if (flags.run_style >= 2) {
            nomul(0);
            flags.turn_used = 0;
            return false;
        }
        nomul(0);
    }
    return true;
}

// Trapped by a holder: a monster that holds the hero lets go, is shaken off, or keeps the hero
// in place; then running stops short of a monster the hero can see.
bool step_trapped(step_plan &p) {
    const int x = p.x;
    const int y = p.y;
    if (u.holder && (x != u.holder->x || y != u.holder->y)) {
        monster *holder = u.holder;
        // dist2 is a squared distance, so 2 is a diagonal neighbour. A holder farther off than
        // that cannot be holding on, and the hold is dropped without a message.
        if (dist2(u.x, u.y, holder->x, holder->y) > 2) {
            u.holder = nullptr;
            flags.status_dirty = 1;
        } else if (sticks(hero_form())) {
            You("%sを放した．", mon_nam(holder));
            u.holder = nullptr;
            flags.status_dirty = 1;
        } else {
            // Draws 0 to 2 free the hero: 3 chances in 40 against an active holder, 3 in 8 against
            // one that cannot move.
            int r = holder->can_move ? rn2(40) : rn2(8);
            bool freed = r <= 2;
            if (!freed) {
                // A helpless holder on a draw of 3 gets a freeze timer of one, so that it is about
                // to recover, while the hero remains held for this step.
                if (r == 3 && !holder->can_move) {
                    holder->can_move = 0;
                    holder->frozen_timer = 1;
                    holder->asleep = 0;
                }
                // A tame holder lets go on any draw, unless it is confused or conflict is at work.
                freed = holder->tameness && !holder->confused && !u_has(prop::conflict);
            }
            if (freed) {
                You("%sをひきはなした．", mon_nam(holder));
                u.holder = nullptr;
                flags.status_dirty = 1;
            } else {
                You("%sから逃げられない！", mon_nam(holder));
                nomul(0);
                return false;
            }
        }
    }
    p.mtmp = m_at(x, y);
    monster *mtmp = p.mtmp;
    // The run stops before the monster and the turn is handed back. A disguised monster does not
    // stop it unless it is sensed or the hero is protected from shape changers, so a mimic is not
    // given away.
    if (mtmp && flags.run_style &&
        ((!hero_blind() && monster_visible(mtmp) &&
          (!mon_disguised(mtmp) || u_has(prop::protection_from_shape_changers))) ||
         monster_sensed(mtmp))) {
        nomul(0);
        flags.turn_used = 0;
        return false;
    }
    return true;
}

// The attack: a monster on the square is fought (or, with no-pickup, only approached) before
// any thought of moving; a displacer beast may trade places instead.
bool step_attack(step_plan &p) {
    const int x = p.x;
    const int y = p.y;
    // A reference into the plan: setting it to null below records that the monster no longer
    // stands in the way of the step.
    monster *&mtmp = p.mtmp;
    // The old square is noted before anything moves. step_take sends a traded monster there or
    // puts the hero back, and step_after compares against it to see whether he moved.
    u.prev_x = u.x;
    u.prev_y = u.y;
    bhitpos.x = static_cast<int8_t>(x);
    bhitpos.y = static_cast<int8_t>(y);

    if (mtmp) {
        nomul(0);
        if (flags.no_pickup && (canspotmon(mtmp) || remembers_unseen_monster(x, y))) {
            if (mtmp->appearance_kind && !monster_sensed(mtmp) &&
                !u_has(prop::protection_from_shape_changers)) {
                stumble_onto_mimic(mtmp);
            } else if (mtmp->peaceful && !hero_hallucinating()) {
                pline("ちょっとごめんなさいよ，%sさん．", m_monnam(mtmp));
            } else {
                You("%sのそばに移動した．", mon_nam(mtmp));
            }
            return false;
        }
        bool leave_alone = false;
        if (!flags.force_fight && mtmp->hidden && !monster_sensed(mtmp)) {
            // An undetected hidden monster is walked over, unless it is an eel or hides under
            // objects, and a recognised pet is left alone even then. It stays on its square;
            // spoteffects uncovers it after the hero has arrived and moves it aside.
            bool attacks =
                (mtmp->form->flags1 & BODY_HIDES_UNDER_OBJECTS) || mtmp->form->mlet == S_EEL;
            leave_alone = !attacks || safe_pet(mtmp);
        }
        if (leave_alone) {
            mtmp = nullptr;
        } else {
            gethungry();
            // Fighting under a heavy load costs a hit point on two turns out of three. The last
            // point is never taken: the hero faints for ten turns instead.
            if (p.wtcap >= HVY_ENCUMBER && moves % 3) {
                int &hp = upolyd() ? u.poly_hp : u.hp;
                if (hp > 1) {
                    hp--;
                } else {
                    You("気絶した．");
                    exercise(A_CON, false);
                    fall_asleep(-10, false);
                }
            }
            // Hunger or the faint just above may have left the hero helpless, and then no blow is
            // struck and no step made.
            if (multi < 0) {
                return false;
            }
            // Half the time the displacer evades the blow, and the step goes on with the monster
            // still in the plan. When attack returns false the monster is dropped from the plan
            // and the hero moves as if the square were free.
            if (mtmp->species_number == PM_DISPLACER_BEAST && !rn2(2)) {
                p.displacer = true;
            } else if (attack(mtmp)) {
                return false;
            } else {
                mtmp = nullptr;
            }
        }
    }
    return true;
}

// A fight forced on a square with no monster, or on the mark of one unseen: the blow falls on
// thin air and the mark goes. True when it was struck (the step is over).
bool attack_thin_air(int x, int y) {
    if (flags.force_fight || (remembers_unseen_monster(x, y) && !flags.no_pickup)) {
        bool explode = upolyd() && attacktype(hero_form(), 13);
        char where[64];
        if (!u_underwater()) {
            std::snprintf(where, sizeof where, "%s", "何もない空間");
        } else if (is_pool(x, y)) {
            std::snprintf(where, sizeof where, "%s", "何もない水中");
        } else {
            std::snprintf(where, sizeof where, "%sの空いている場所", surface(x, y));
        }
        You("%s%sした．", where, explode ? "めがけて爆発" : "を攻撃");
        unmap_object(x, y);
        newsym(x, y);
        nomul(0);
        // The explosion uses up the assumed body: its hit points go below one and rehumanize is
        // called, as losehp does when the body is spent.
        if (explode) {
            u.poly_hp = -1;
            rehumanize();
        }
        return true;
    }
    // Reached only on a no-pickup step, since otherwise the mark would have drawn a blow. The mark
    // goes and the step continues.
    if (remembers_unseen_monster(x, y)) {
        unmap_object(x, y);
        newsym(x, y);
    }
    return false;
}

void climb_out_of_pit() {
    // With a boulder in the pit half the attempts only get a leg stuck, and the counter is not
    // touched by those.
    if (!rn2(2) && boulder_at(u.x, u.y)) {
        Your("%sは割れ目にはまった．", body_part(BODY_PART_LEG));
        win_display_qzwindow(WIN_MESSAGE, 0);
        win_clear_qzwindow(WIN_MESSAGE);
        You("%sを引き抜いた．", body_part(BODY_PART_LEG));
    } else if (hero_flying() && !in_sokoban()) {
        You("穴から飛び出した．");
        u.trap_time = 0;
        fill_pit(u.x, u.y);
        // Sight from inside a pit differs from sight at ground level, so it is worked out afresh
        // both here and when the hero crawls out.
        vision_full_recalc = 1;
    } else if (!--u.trap_time) {
        // trap_time must be above zero on entry, which step_move_test checks; from zero the
        // decrement would go negative and the hero would not get out this way.
        You("落し穴のはじまで%s．", in_sokoban() && hero_levitating() ? "空中をもがいて移動した"
                                    : u.steed                         ? "乗騎を進めた"
                                                                      : "這っていった");
        fill_pit(u.x, u.y);
        vision_full_recalc = 1;
    } else if (flags.verbose) {
        if (u.steed) {
            Norep("%sはまだ落し穴にいる．", upstart(y_monnam(u.steed)));
        } else {
            Norep("%s", hero_hallucinating() && !rn2(5) ? "あなたは落ちた，起きあがれないよう．"
                                                        : "まだ落し穴にいる．");
        }
    }
}

// The hero held by a trap spends the step working loose of it, by the kind of the hold.
void struggle_in_trap(int x, int y) {
    // The caller ends the step whatever happens here, so even the turn that frees the hero does
    // not move him; the next step does.
    switch (u.trap_kind) {
    case UTRAP_PIT:
        climb_out_of_pit();
        break;
    case UTRAP_LAVA:
        if (flags.verbose) {
            if (u.steed) {
                Norep("%sは%s．", upstart(y_monnam(u.steed)), "溶岩にはまった");
            } else {
                Norep("あなたは%s．", "溶岩にはまった");
            }
        }
        // Only a pull towards a square without lava counts. The steps left are kept in the low
        // byte: 0x0203 reaches 0x0200 after three of them, the low byte is zero, and the whole
        // value is then cleared.
        if (!is_lava(x, y)) {
            u.trap_time--;
            if ((u.trap_time & 0xFF) == 0) {
                if (u.steed) {
                    You("%sを溶岩の端まで導いた．", y_monnam(u.steed));
                } else {
                    You("溶岩の端までたどりついた．");
                }
                u.trap_time = 0;
            }
        }
        u.moved = 1;
        break;
    case UTRAP_WEB:
        if (uwep && uwep->artifact == 2) {
            u.trap_time = 0;
            pline("スティングはくもの巣を切りさいた！");
            break;
        }
        if (!--u.trap_time) {
            if (u.steed) {
                pline("%sはくもの巣を引きちぎった．", upstart(y_monnam(u.steed)));
            } else {
                You("自分でふりほどいた．");
            }
        } else if (flags.verbose) {
            if (u.steed) {
                Norep("%sは%s．", upstart(y_monnam(u.steed)), "くもの巣にひっかかった");
            } else {
                Norep("あなたは%s．", "くもの巣にひっかかった");
            }
        }
        break;
    case UTRAP_IN_FLOOR:
        if (!--u.trap_time) {
            if (u.steed) {
                pline("%sは体をくねらせて抜けた．", upstart(y_monnam(u.steed)));
            } else {
                You("体をくねらせて抜けた．");
            }
        } else if (flags.verbose) {
            if (u.steed) {
                Norep("%sは%s%s．", upstart(y_monnam(u.steed)), surface(u.x, u.y), "にはまった");
            } else {
                Norep("あなたは%s%s．", surface(u.x, u.y), "にはまった");
            }
        }
        break;
    default: // UTRAP_BEAR_TRAP
        if (flags.verbose) {
            if (u.steed) {
                Norep("%sは%s．", upstart(y_monnam(u.steed)), "熊の罠につかまった");
            } else {
                Norep("あなたは%s．", "熊の罠につかまった");
            }
        }
        // A diagonal pull always loosens the trap, a straight one only one time in five. Nothing
        // is said on release; the next step simply finds trap_time at zero.
        if ((u.dx && u.dy) || !rn2(5)) {
            u.trap_time--;
        }
        break;
    }
}

// The move test: an attack on thin air, a steed that will not go, a rooted form, a trap that
// holds the hero, and then the terrain's own test of the step.
bool step_move_test(step_plan &p) {
    const int x = p.x;
    const int y = p.y;
    monster *mtmp = p.mtmp;
    // A displacer trade skips forced fights, the steed, roots and traps and asks the terrain with
    // TEST_MOVE only, so that nothing is pushed or chewed for it. If the terrain forbids the
    // trade, the monster is attacked after all.
    if (!p.displacer) {
        if (attack_thin_air(x, y)) {
            return false;
        }
        if (u.steed && !u.steed->can_move && (u.dx || u.dy)) {
            pline("%sは動こうとしない！", upstart(y_monnam(u.steed)));
            nomul(0);
            return false;
        }
        if (!hero_form()->mmove) {
            You("%sに根付いている．",
                hero_levitating() || Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now)
                    ? "この場"
                    : "地面");
            nomul(0);
            return false;
        }
        if (u.trap_time) {
            struggle_in_trap(x, y);
            return false;
        }
        // The one call that may change the map on the hero's behalf. When it refuses, run and
        // repeat count end and the turn is marked as not used.
        if (!test_move(u.x, u.y, x - u.x, y - u.y, DO_MOVE)) {
            flags.turn_used = 0;
            nomul(0);
            return false;
        }
    } else if (!test_move(u.x, u.y, u.dx, u.dy, TEST_MOVE)) {
        if (attack(mtmp)) {
            return false;
        }
        flags.turn_used = 0;
        nomul(0);
        return false;
    }
    return true;
}

// The step itself: ball and chain and regions may still refuse it; then the hero (and the
// steed) stand on the new square, trading places with a displacer or a pet there.
bool step_take(step_plan &p) {
    const int x = p.x;
    const int y = p.y;
    // where ball and chain lie, for a step the regions refuse once they were lifted to follow
    const int was_ballx = uball ? uball->x : 0, was_bally = uball ? uball->y : 0;
    // uchain is read whenever uball is set: the two exist together or not at all.
    const int was_chainx = uball ? uchain->x : 0, was_chainy = uball ? uchain->y : 0;
    const int was_order = uball ? bc_order() : 0;
    // drag_ball answers whether the hero can move at all on his chain and fills in where ball and
    // chain will lie. They are put down there by move_bc only after the regions have agreed.
    if (uball && !drag_ball(x, y, &p.bc_control, &p.ballx, &p.bally, &p.chainx, &p.chainy,
                            &p.cause_delay, true)) {
        return false;
    }
    if (!in_out_region(x, y)) {
        if (uball) {
            // the hero stays: ball and chain lie where they lay, nothing dragged
            u.ball_chain_order = was_order;
            move_bc(0, 0, was_ballx, was_bally, was_chainx, was_chainy);
            p.cause_delay = false;
        }
        return false;
    }

    // Looked up again instead of taken from the plan, because step_attack drops a hidden monster
    // from the plan although it still stands on the square.
    monster *mtmp = m_at(x, y);
    u.x = static_cast<int8_t>(u.x + u.dx);
    u.y = static_cast<int8_t>(u.y + u.dy);
    // ball and chain are on the ground again before anything is told of the step (a pet met, a
    // trap it meets, the leash), each message a moment a hang-up may save: never out of his
    // reach, nor off the map; and where they lie is in reach of his old square too, should he
    // go back to it
    if (uball) {
        move_bc(0, p.bc_control, p.ballx, p.bally, p.chainx, p.chainy);
    }
    if (u.steed) {
        u.steed->x = u.x;
        u.steed->y = u.y;
        exercise_steed();
    }

    if (p.displacer && mtmp) {
        char name[OBJ_NAME_BUFSZ];
        u.trap_time = 0;
        // The name is copied now because the monster may die in water or in a trap a few lines
        // below, and because later naming calls may overwrite the returned text.
        std::snprintf(name, sizeof name, "%s", mon_nam(mtmp));
        // The hero already has this square, so the monster's entry is cleared by hand before it is
        // put on the square he left. place_monster fills in only the new place.
        level.monster_grid[x][y] = nullptr;
        place_monster(mtmp, u.prev_x, u.prev_y);
        if (minliquid(mtmp)) {
            u.conduct.kills++;
        } else {
            switch (mintrap(mtmp)) {
            case 0:
                You("%sと位置を交換した．", name);
                break;
            case 2:
                u.conduct.kills++;
                break;
            default:
                break;
            }
        }
    } else if (mtmp && safe_pet(mtmp) && !(mtmp->hidden && (mtmp->form->flags1 & BODY_HIDES))) {
        bool went_wild = false;
        if (mtmp->trapped) {
            // One chance in the tameness value that a trapped pet turns wild: certain at 1, one in
            // twenty at 20. safe_pet has made sure the value is not zero, which rn2 could not
            // take.
            if (!rn2(mtmp->tameness)) {
                mtmp->tameness = 0;
                mtmp->peaceful = 0;
                mtmp->asleep = 0;
                if (mtmp->leashed) {
                    m_unleash(mtmp, true);
                }
                went_wild = true;
                pet_distress(mtmp, 3);
            } else {
                pet_distress(mtmp, 2);
            }
        }
        mtmp->hidden = 0;
        if (mtmp->appearance_kind) {
            seemimic(mtmp);
        } else if (went_wild) {
            newsym(mtmp->x, mtmp->y);
        }
        trap *pettrap = t_at(x, y);
        if (mtmp->trapped && pettrap && (pettrap->kind == PIT || pettrap->kind == SPIKED_PIT) &&
            boulder_at(x, y)) {
            // The boulder over the pit keeps the pet where it is, so the hero returns to his old
            // square. The function still returns true: step_after runs, finds him unmoved, and
            // redraws nothing for a move.
            u.x = u.prev_x;
            u.y = u.prev_y;
        } else if (u.dx && u.dy && bad_rock(mtmp, x, u.prev_y) && bad_rock(mtmp, u.prev_x, y) &&
                   (mtmp->form->msize >= SIZE_LARGE || curr_mon_load(mtmp) > 600)) {
            u.x = u.prev_x;
            u.y = u.prev_y;
            You("止まった．%sは通り抜けられない．", upstart(y_monnam(mtmp)));
        } else {
            char name[OBJ_NAME_BUFSZ];
            std::snprintf(name, sizeof name, "%s", y_monnam(mtmp));
            // The trap that held the pet stays behind on the square it leaves. mintrap then looks
            // at the square it arrives on, the hero's old one.
            mtmp->trapped = 0;
            level.monster_grid[x][y] = nullptr;
            place_monster(mtmp, u.prev_x, u.prev_y);
            // A pet lost to water or lava is treated like one killed by a trap, result 2. Results
            // 1 and 3 leave it alive but count as abuse; 0 is an ordinary swap.
            int r = minliquid(mtmp) ? 2 : mintrap(mtmp);
            switch (r) {
            case 0:
                You("%s%sた．", name, mtmp->tameness ? "と入れ換わっ" : "を怖がらせ");
                break;
            case 1:
            case 3:
                abuse_dog(mtmp);
                adjalign(-3);
                break;
            case 2:
                // Three deaths in four weigh on the hero's conscience with divine anger and 15
                // points of alignment, but each one counts as a kill.
                if (rn2(4)) {
                    pline("このような形でペットを失うとは罪深いことだと思った．");
                    u.god_anger++;
                    adjalign(-15);
                }
                u.conduct.kills++;
                break;
            default:
                pline("that's strange, unknown mintrap result!");
                break;
            }
        }
    }
    return true;
}

// After the step: occupations and running react to the new square, hiding and disguise
// change, sight and the map follow, and the square's own effects happen last.
void step_after(step_plan &p) {
    reset_occupations();
    // Travel is exempt, because its route may lead through doorways and over furniture on purpose.
    if (flags.run_style && flags.run_style < RUN_TRAVEL) {
        int t = level.cells[u.x][u.y].terrain;
        if (IS_ROCK(t) || IS_DOOR(t) || IS_FURNITURE(t)) {
            nomul(0);
        }
    }

    // Hiding follows the new square: under objects for forms that hide there, in a pool for an
    // eel. Other forms lose it on any real step, but keep it when the direction is zero, as in a
    // fight from inside an engulfer.
    if (hero_form_has(BODY_HIDES_UNDER_OBJECTS)) {
        u.status_bits = level.object_grid[u.x][u.y] ? (u.status_bits | hero_state::hidden)
                                                    : (u.status_bits & ~hero_state::hidden);
    } else if (hero_form()->mlet == S_EEL) {
        u.status_bits = is_pool(u.x, u.y) && !Is_waterlevel(&u.level_now)
                            ? (u.status_bits | hero_state::hidden)
                            : (u.status_bits & ~hero_state::hidden);
    } else if (u.dx || u.dy) {
        u.status_bits &= ~hero_state::hidden;
    }
    if ((u.dx || u.dy) && (youmonst.appearance_kind == APPEARANCE_FURNITURE ||
                           youmonst.appearance_kind == APPEARANCE_OBJECT)) {
        youmonst.appearance_kind = APPEARANCE_NONE;
    }

    check_leash(u.prev_x, u.prev_y);
    // Compared with the stored square because step_take may have put the hero back. Sight is
    // brought up to date before spoteffects, whose messages depend on what he can see from here.
    if (u.x != u.prev_x || u.y != u.prev_y) {
        u.moved = 1;
        newsym(u.prev_x, u.prev_y);
        vision_recalc(1);
        invocation_message();
    }
    spoteffects(true);
    if (p.cause_delay) {
        // The empty text makes the two lost turns end without the usual sentence about being able
        // to move again.
        nomul(-2);
        nomovemsg = "";
    }

    if (flags.run_style && iflags.runmode != 0) {
        // Mode 0 shows nothing in between, mode 1 every seventh turn, other modes every step; mode
        // 3 waits five times as long as a single delay.
        if (iflags.runmode != 1 || moves % 7 == 0) {
            if (flags.time) {
                flags.status_dirty = 1;
            }
            curs_on_u();
            win_delay_output();
            if (iflags.runmode == 3) {
                for (int i = 0; i < 4; i++) {
                    win_delay_output();
                }
            }
        }
    }
}

} // namespace

void domove() {
    u_wipe_engr(rnd(5));

    if (flags.travel_active) {
        // An exact route is tried first; only when there is none does the second call settle for
        // the nearest reachable place. Both leave their answer in u.dx and u.dy, which the phases
        // below read.
        if (!findtravelpath(false)) {
            (void)findtravelpath(true);
        }
        iflags.travel_first = 0;
    }

    step_plan p;
    // Each phase returns false when the step is over, and none after it runs. The order matters,
    // as later phases rely on what earlier ones put into the plan.
    if (!step_burden(p)) {
        return;
    }
    // swallowed: the only way out is through the engulfer
    if (u_swallowed()) {
        // With a zero direction and the engulfer as the monster met, the attack phase fights it
        // from inside. The square is copied from the engulfer, which may have moved since, and the
        // phases that choose a square are skipped.
        u.dx = u.dy = 0;
        p.x = u.holder->x;
        p.y = u.holder->y;
        u.x = static_cast<int8_t>(p.x);
        u.y = static_cast<int8_t>(p.y);
        p.mtmp = u.holder;
    } else if (!step_air_or_ice() || !step_confusion(p) || !step_trapped(p)) {
        return;
    }
    if (!step_attack(p) || !step_move_test(p) || !step_take(p)) {
        return;
    }
    step_after(p);
}

// ---- arriving on a square ------------------------------------------------------------------

namespace {

bool has_char(const int8_t *s, int8_t c) {
    for (; *s; s++) {
        if (*s == c) {
            return true;
        }
    }
    return false;
}

// These lists hold at most four rooms and a closing zero, five bytes in all. A fifth room is
// dropped without notice instead of running past the end.
void append_room(int8_t *s, int8_t c) {
    size_t n = std::strlen(reinterpret_cast<char *>(s));
    if (n < 4) {
        s[n] = c;
        s[n + 1] = 0;
    }
}

void wake_some() {
    if (hero_stealthy()) {
        return;
    }
    // One living sleeper in three wakes, anywhere on the level and not just in the room entered.
    // Dead monsters can still be on the list, hence the test of hit points.
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0 && !rn2(3)) {
            m->asleep = 0;
        }
    }
}

bool soldiers_in_room(int roomno) {
    // Relies on the soldier ranks having consecutive species numbers from PM_SOLDIER to
    // PM_CAPTAIN.
    for (int pm = PM_SOLDIER; pm <= PM_CAPTAIN; pm++) {
        if (monstinroom(pm, roomno)) {
            return true;
        }
    }
    return false;
}

// The entry message of a room kind; true when the room turns ordinary afterwards.
bool announce_room(int kind, int roomno) {
    // After a true answer check_special_room makes the room ordinary, so that its message comes
    // only once. A temple returns false and keeps its kind, so intemple is called on every entry.
    switch (kind) {
    case RM_THRONE:
        You("華やかな玉座の間に入った！");
        break;
    case RM_SWAMP:
        pline("かなり%s%s．", hero_blind() ? "湿気がある" : "どろどろしている",
              hero_blind() ? "場所のようだ" : "場所だ");
        break;
    case RM_BEEHIVE:
        You("巨大な蜂の巣に入った！");
        break;
    case RM_MORGUE:
        if (midnight()) {
            pline("逃げろ！逃げろ！");
        } else {
            You("不気味な感じがした．．．");
        }
        break;
    case RM_BARRACKS:
        if (soldiers_in_room(roomno)) {
            You("軍人の兵舍に入った！");
        } else {
            You("放置されたままの兵舍に入った．");
        }
        break;
    case RM_ZOO:
        pline("ボリック宝箱動物園にようこそ！");
        break;
    case 9: // the oracle's centre
        if (monstinroom(PM_ORACLE, roomno)) {
            verbalize("おお%s，デルファイの神託所によくぞまいられた！", plname);
        }
        break;
    case RM_TEMPLE:
        intemple(roomno + ROOMOFFSET);
        return false;
    case RM_REAL_ZOO:
        pline("すごい匂いがする！");
        You("動物園に入った！");
        break;
    case RM_GIANT_COURT:
        You("巨大な玉座がある部屋に入った！");
        break;
    case RM_LEPRECHAUN_HALL:
        You("レプラコーンホールに入った！");
        break;
    case RM_DRAGON_LAIR:
        You("ドラゴンの巣に入った．．．");
        break;
    case 15:
        You("捨てられた店に入った．．．");
        break;
    case RM_COCKATRICE_NEST:
        You("むっとする臭いがたちこめた巣に入った！");
        break;
    case RM_ANTHOLE:
        You("アリの巣に入った！");
        break;
    case RM_LEMURE_PIT:
        You("叫喚のレムレースの住み処に入った！");
        break;
    case RM_MIGO_HIVE:
        You("奇妙な巣の中に入った！");
        break;
    case RM_FUNGUS_FARM:
        You("キノコで一杯の部屋に入った！");
        break;
    default:
        return false;
    }
    return true;
}

void clear_level_flag(int kind) {
    // The flag stays while another room of this kind exists. The caller must already have changed
    // the kind of the room just entered, or the search would find that very room.
    if (search_special(kind)) {
        return;
    }
    switch (kind) {
    case RM_THRONE:
    case RM_GIANT_COURT:
        level.flags.has_throne_room = 0;
        break;
    case RM_SWAMP:
        level.flags.has_swamp = 0;
        break;
    case RM_BEEHIVE:
        level.flags.has_beehive = 0;
        break;
    case RM_MORGUE:
        level.flags.has_morgue = 0;
        break;
    case RM_BARRACKS:
        level.flags.has_barracks = 0;
        break;
    case RM_ZOO:
    case RM_REAL_ZOO:
        level.flags.has_zoo = 0;
        break;
    case RM_LEMURE_PIT:
        level.flags.has_lemure_pit = 0;
        break;
    case RM_MIGO_HIVE:
        level.flags.has_migo_hive = 0;
        break;
    case RM_FUNGUS_FARM:
        level.flags.has_fungus_farm = 0;
        break;
    default:
        break;
    }
}

} // namespace

// Compares the rooms of the hero's square with those of the last call to get what was entered and
// left. Going from room A to a square shared by A and shop B gives entered {B} and shops_entered
// {B}; going back gives shops_left {B}. With newlev set all current lists are emptied and every
// shop he was in counts as left.
void check_special_room(bool newlev) {
    std::memcpy(u.rooms_prev, u.rooms, sizeof u.rooms);
    std::memcpy(u.shops_prev, u.shops, sizeof u.shops);
    if (newlev) {
        u.rooms[0] = u.rooms_entered[0] = u.shops[0] = u.shops_entered[0] = 0;
        std::memcpy(u.shops_left, u.shops_prev, sizeof u.shops_left);
    } else {
        // This points into the static buffer of in_rooms, so nothing in the loop below may call
        // in_rooms again before the list has been read.
        const char *now = in_rooms(u.x, u.y, 0);
        std::memset(u.rooms, 0, sizeof u.rooms);
        std::memset(u.rooms_entered, 0, sizeof u.rooms_entered);
        std::memset(u.shops, 0, sizeof u.shops);
        std::memset(u.shops_entered, 0, sizeof u.shops_entered);
        for (int i = 0; now[i] && i < 4; i++) {
            int8_t c = static_cast<int8_t>(now[i]);
            u.rooms[i] = c;
            if (!has_char(u.rooms_prev, c)) {
                append_room(u.rooms_entered, c);
            }
            if (rooms[c - ROOMOFFSET].kind >= RM_SHOP_BASE) {
                append_room(u.shops, c);
                if (!has_char(u.shops_prev, c)) {
                    append_room(u.shops_entered, c);
                }
            }
        }
        std::memset(u.shops_left, 0, sizeof u.shops_left);
        for (const int8_t *s = u.shops_prev; *s; s++) {
            if (!has_char(u.shops, *s)) {
                append_room(u.shops_left, *s);
            }
        }
    }
    // a step from inside a shop onto its doorway leaves no shop yet, but the keeper speaks
    if (u.shops_left[0] || u.shops_prev[0]) {
        u_left_shop(reinterpret_cast<char *>(u.shops_left), newlev);
    }
    if (!u.rooms_entered[0] && !u.shops_entered[0]) {
        return;
    }
    if (u.shops_entered[0]) {
        u_entered_shop(reinterpret_cast<char *>(u.shops_entered));
    }
    for (const int8_t *p = u.rooms_entered; *p; p++) {
        int roomno = *p - ROOMOFFSET;
        int kind = rooms[roomno].kind;
        // Shops were handled by u_entered_shop above and never turn ordinary by being entered.
        if (kind >= RM_SHOP_BASE) {
            continue;
        }
        if (announce_room(kind, roomno)) {
            if (kind == RM_THRONE || kind == RM_SWAMP || kind == RM_MORGUE || kind == RM_ZOO) {
                wake_some();
            }
            // The kind is changed before clear_level_flag searches for others of its sort.
            rooms[roomno].kind = RM_ORDINARY;
            clear_level_flag(kind);
        }
    }
}

// Returns the rooms a square belongs to as a zero-ended string of room index plus ROOMOFFSET,
// empty when there are none. A kind of 0 accepts any room, RM_SHOP_BASE any shop, others an exact
// match. The buffer is static: the next call overwrites the result.
char *in_rooms(int x, int y, int kind) {
    static char buf[5];
    buf[0] = 0;
    auto qualifies = [kind](int c) {
        // Numbers below ROOMOFFSET are marks such as no room, not indexes; without this test the
        // lookup would read in front of the rooms array.
        if (c < ROOMOFFSET) {
            return false;
        }
        int rk = rooms[c - ROOMOFFSET].kind;
        return kind == 0 || rk == kind || (kind == RM_SHOP_BASE && rk > RM_SHOP_BASE);
    };
    int rno = level.cells[x][y].room_number;
    if (rno == NO_ROOM) {
        return buf;
    }
    if (rno != SHARED && rno != SHARED_PLUS) {
        if (qualifies(rno)) {
            buf[0] = static_cast<char>(rno);
            buf[1] = 0;
        }
        return buf;
    }
    // A shared square takes its rooms from its neighbours. SHARED steps by 2 and sees only the
    // corners: for (10, 5) those are (9, 4), (9, 6), (11, 4) and (11, 6). SHARED_PLUS steps by 1
    // and sees the whole block of nine.
    int step = rno == SHARED ? 2 : 1;
    // At the map's edge the bound moves inwards by a whole step, so a search by corners stays on
    // corner columns and rows.
    int minx = x - 1 < 0 ? x - 1 + step : x - 1;
    int maxx = x + 1 >= COLNO ? x + 1 - step : x + 1;
    int miny = y - 1 < 0 ? y - 1 + step : y - 1;
    int maxy = y + 1 >= ROWNO ? y + 1 - step : y + 1;
    int n = 0;
    for (int xx = minx; xx <= maxx; xx += step) {
        for (int yy = miny; yy <= maxy; yy += step) {
            int c = level.cells[xx][yy].room_number;
            if (qualifies(c) && !std::strchr(buf, c) && n < 4) {
                // New rooms go in front; moving n + 1 bytes carries the closing zero along, and
                // the limit of four keeps it within the five bytes.
                std::memmove(buf + 1, buf, static_cast<size_t>(n) + 1);
                buf[0] = static_cast<char>(c);
                n++;
            }
        }
    }
    return buf;
}

bool monstinroom(int species_number, int roomno) {
    for (monster *m = level.monster_list; m; m = m->next) {
        // roomno is an index without the offset, which is added here because in_rooms lists rooms
        // with it.
        if (m->hp > 0 && m->form == &mons[species_number] &&
            std::strchr(in_rooms(m->x, m->y, 0), roomno + ROOMOFFSET)) {
            return true;
        }
    }
    return false;
}

bool in_town(int x, int y) {
    special_level_node *sp = Is_special(&u.level_now);
    if (!sp || !sp->flags.town) {
        return false;
    }
    // On a town level whose rooms have subrooms, only squares of those outer rooms are in town.
    // When no room has any, the whole level counts.
    bool has_subrooms = false;
    for (int i = 0; i < nroom && rooms[i].high_x >= 0; i++) {
        if (rooms[i].subroom_count > 0) {
            has_subrooms = true;
            if (std::strchr(in_rooms(x, y, 0), i + ROOMOFFSET)) {
                return true;
            }
        }
    }
    return !has_subrooms;
}

void invocation_message() {
    if (!invocation_pos(u.x, u.y) || On_stairs(u.x, u.y)) {
        return;
    }
    nomul(0);
    if (hero_hallucinating()) {
        pline("あなたはイイ感じの振動を感じた！");
    } else {
        char where[OBJ_NAME_BUFSZ];
        if (u.steed) {
            std::snprintf(where, sizeof where, "%sの下に", y_monnam(u.steed));
        } else {
            std::snprintf(where, sizeof where, "%s",
                          hero_levitating() || hero_flying() ? "下方に" : "足元に");
        }
        You("%s奇妙な振動を感じた．", where);
    }
    for (object *o = invent; o; o = o->next) {
        if (o->kind == CANDELABRUM_OF_INVOCATION && o->enchantment == 7 && o->lit) {
            pline("%sは%sした！", The(xname(o)), hero_blind() ? "かすかに振動" : "奇妙な光を発");
            break;
        }
    }
}

bool revive_nasty(int x, int y, const char *msg) {
    bool revived = false;
    bool tried = false;
    object *next;
    for (object *o = level.object_grid[x][y]; o; o = next) {
        // The next object is taken first, since reviving uses the corpse up and its link could no
        // longer be followed.
        next = o->link.next_here;
        if (o->kind != CORPSE) {
            continue;
        }
        int pm = o->species;
        if (pm != 503 && pm != 504 && pm != 505 && pm != 469) {
            continue;
        }
        monster *there = m_at(x, y);
        map_pos cc;
        // Whoever stands on the corpse is moved to a nearby square, so that the revived monster
        // can have this one.
        if (there && enexto(&cc, x, y, there->form)) {
            rloc_to(there, cc.x, cc.y);
        }
        if (msg) {
            Norep("%s", msg);
        }
        revived = revive_corpse(o, false);
        tried = true;
    }
    monster *there = m_at(x, y);
    // After a revival the square may hold a monster that cannot stay on such ground; it is moved
    // off. Without any corpse tried, a monster that was there before is left alone.
    if (tried && there && !goodpos(x, y, there, 0)) {
        map_pos cc;
        if (enexto(&cc, x, y, there->form)) {
            rloc_to(there, cc.x, cc.y);
        }
    }
    return revived;
}

void movobj(object *obj, int x, int y) {
    // The old coordinates are saved because place_object gives the object new ones, and both
    // squares have to be redrawn.
    int ox = obj->x;
    int oy = obj->y;
    remove_object(obj);
    newsym(ox, oy);
    place_object(obj, x, y);
    newsym(x, y);
}

// Effects run from the most pressing to the least: water and lava, rooms, a sink, pits, pickup,
// other traps, and last a monster sharing the square. pick tells whether objects may be picked up
// on arrival.
void spoteffects(bool pick) {
    if (u_underwater()) {
        bool was_under = true;
        bool left = false;
        if (!is_pool(u.x, u.y)) {
            if (Is_waterlevel(&u.level_now)) {
                You("ひょいと空気の泡に入った．");
            } else if (is_lava(u.x, u.y)) {
                You("水から抜けだした．．．");
            } else {
                You("固い%sの上にまた戻った．", is_ice(u.x, u.y) ? "氷" : "地面");
            }
            left = true;
        } else if (Is_waterlevel(&u.level_now)) {
            // still in the water
        } else if (hero_levitating()) {
            You("コルク栓のように水から飛びだした！");
            left = true;
        } else if (hero_flying()) {
            You("水から飛びだした．");
            left = true;
        } else if (hero_water_walking()) {
            You("ゆっくり水面まで上がった．");
            left = true;
        }
        if (left) {
            // The flag is cleared before the redraw, so that docrt draws the whole map again and
            // not the narrow view from under water.
            u.status_bits &= ~hero_state::underwater;
            if (was_under && !Is_waterlevel(&u.level_now)) {
                docrt();
                vision_full_recalc = 1;
            }
        }
    }
    if (!hero_levitating() && !u.holder && !hero_flying() && is_pool_or_lava(u.x, u.y)) {
        // A steed that cannot keep above the surface throws its rider instead of drowning him, and
        // the pickup is then dropped, except on the air and water levels.
        if (u.steed && !(u.steed->form->flags1 & (BODY_FLIES | BODY_CLINGS)) &&
            u.steed->form->mlet != S_EYE) {
            dismount_steed(u_underwater() ? 1 : 0);
            if (!Is_airlevel(&u.level_now) && !Is_waterlevel(&u.level_now)) {
                pick = false;
            }
        } else if (is_lava(u.x, u.y)) {
            // A true result here, or from drown, means that nothing more is to be done for this
            // square; the hero may no longer be on it.
            if (lava_effects()) {
                return;
            }
        } else if (!hero_water_walking() || Is_waterlevel(&u.level_now)) {
            if (drown()) {
                return;
            }
        }
    }
    check_special_room(false);

    hero_property &lev = u.props[prop::levitation];
    if (level.cells[u.x][u.y].terrain == TER_SINK && hero_levitating()) {
        if (hero_form_floats() || (lev.intrinsic & PROP_FROM_OUTSIDE)) {
            You("ちょっとふらついた．");
        } else {
            // For the length of the fall the hero must not count as levitating, or the damage and
            // the touching of things below would not be those of someone on the floor. The saved
            // value returns once the fall is over.
            hero_property saved = lev;
            lev.intrinsic = lev.extrinsic = 0;
            You("床に叩きつけられた！");
            // The damage is 25 less constitution plus 0 to 7: with a constitution of 10 it is 15
            // to 22. Each weapon or weapon-like tool in the sink adds 1 to 3 more.
            losehp(25 - acurr(A_CON) + rn2(8), "流し台に落ちて", KILLED_BY);
            exercise(A_DEX, false);
            selftouch("落ちながら，あなたは");
            for (object *o = level.object_grid[u.x][u.y]; o; o = o->link.next_here) {
                if (o->class_code == WEAPON_CLASS ||
                    (o->class_code == TOOL_CLASS && objects[o->kind].skill != 0)) {
                    You("%sの上に落ちた．", doname(o));
                    losehp(rnd(3), "流し台に落ちて", KILLED_BY);
                    exercise(A_CON, false);
                }
            }
            lev = saved;
        }
        lev.extrinsic &= ~FROM_INVOKED_ARTIFACT;
        lev.intrinsic &= ~(PROP_CONTROLLED | PROP_TIMEOUT);
        // A single unit of time keeps the hero levitating while rings and boots come off one by
        // one, so that no single removal brings him down early. It is taken away again after the
        // last of them.
        lev.intrinsic |= 1;
        // what floats the hero comes off through its own routine, as taking it off would
        for (object *ring : {uleft, uright}) {
            if (ring && ring->kind == RIN_LEVITATION) {
                Ring_off(ring);
                off_msg(ring);
            }
        }
        if (object *boots = uarmf; boots && boots->kind == LEVITATION_BOOTS) {
            Boots_off();
            off_msg(boots);
        }
        lev.intrinsic--;
    }

    if (!in_steed_dismounting) {
        trap *t = t_at(u.x, u.y);
        // Pits work before the pickup, since the hero has to be down there to reach what lies in
        // them. Other traps wait until after it, as they may carry him off.
        if (t && (t->kind == PIT || t->kind == SPIKED_PIT)) {
            dotrap(t, 0);
        }
        if (pick) {
            (void)pickup(1);
        }
        // Looked up anew: the pit or the pickup may have moved the hero or changed the trap.
        t = t_at(u.x, u.y);
        if (t && t->kind != PIT && t->kind != SPIKED_PIT) {
            dotrap(t, 0);
        }
    }

    monster *mtmp = m_at(u.x, u.y);
    // This is where a hidden monster that step_attack left alone comes to light. Two creatures
    // cannot share the square, so mnexto at the end puts it beside the hero.
    if (mtmp && !u_swallowed()) {
        mtmp->hidden = 0;
        mtmp->asleep = 0;
        if (mtmp->form->mlet == S_PIERCER) {
            pline("%sが突然%sから落ちてきた！", Amonnam(mtmp), ceiling(u.x, u.y));
            if (!mtmp->tameness) {
                bool metal_helm =
                    uarmh && objects[uarmh->kind].flags &&
                    ((objects[uarmh->kind].flags & KF_MAT_MASK) >> KF_MAT_SHIFT) >= MAT_IRON &&
                    ((objects[uarmh->kind].flags & KF_MAT_MASK) >> KF_MAT_SHIFT) <= MAT_MITHRIL;
                if (metal_helm) {
                    pline("攻撃はあなたの兜をかすめただけだった．");
                } else if (rnd(20) < u.ac + 3) {
                    You("落ちてきた%sに当たった！", x_monnam(mtmp, 2, nullptr, 0, true));
                    int dmg = d(4, 6);
                    if (hero_half_physical_damage()) {
                        dmg = (dmg + 1) / 2;
                    }
                    mdamageu(mtmp, dmg);
                } else {
                    You("落ちてきた%sにもう少しで当たるところだった！",
                        x_monnam(mtmp, 2, nullptr, 0, true));
                }
            }
        } else if (mtmp->tameness) {
            pline("%sが%sからあなたの近くに飛んできた．", Amonnam(mtmp), ceiling(u.x, u.y));
        } else if (mtmp->peaceful) {
            You("%sを驚かした！", hero_blind() && !monster_sensed(mtmp) ? "何か" : a_monnam(mtmp));
            mtmp->peaceful = 0;
        } else {
            pline("%sは驚いてあなたを攻撃した！", Amonnam(mtmp));
        }
        mnexto(mtmp);
    }
}

// ---- running and travel --------------------------------------------------------------------

namespace {

// The order in which directions are tried. A form limited to straight steps uses only the first
// four entries, so those must stay the straight ones.
constexpr int ordered[8] = {0, 2, 4, 6, 1, 3, 5, 7};
constexpr int powers[12] = {14, 12, 6, 2, 5, 1, 3, 4, 15, 19, 26, 13};
static_assert(sizeof powers / sizeof powers[0] == 12, "the twelve powers a hero may lose");

// Travel plans only over squares the hero has seen or could see now, so a route does not give away
// unknown parts of the map.
bool travel_known(int x, int y) {
    return level.cells[x][y].seen_from || (!hero_blind() && pos_could_see(x, y));
}

} // namespace

// Before a running step, either stops the run with nomul(0) or turns u.dx and u.dy to follow a
// corridor. It looks at the eight neighbours, and does nothing for a blind hero or one who is not
// running.
void lookaround() {
    if (hero_is_grid_bug() && u.dx && u.dy) {
        nomul(0);
        return;
    }
    if (hero_blind() || flags.run_style == 0) {
        return;
    }
    int corrct = 0;
    // i0 is the smallest squared distance found between a corridor square and the square straight
    // ahead, at (x0, y0). It starts at 9 because no neighbour is farther from there than 8. m0
    // notes a monster on that square, and noturn a fork.
    int x0 = 0, y0 = 0, i0 = 9, m0 = 1, noturn = 0;
    const int mode = flags.run_style;
    for (int x = u.x - 1; x <= u.x + 1; x++) {
        for (int y = u.y - 1; y <= u.y + 1; y++) {
            if (!isok(x, y) || (x == u.x && y == u.y)) {
                continue;
            }
            if (hero_is_grid_bug() && x != u.x && y != u.y) {
                continue;
            }
            monster *mtmp = m_at(x, y);
            if (mtmp && !mon_disguised(mtmp) && (!mtmp->invisible || hero_sees_invisible()) &&
                !mtmp->hidden) {
                // Modes above 1 stop for any visible monster that is not tame, peaceful ones
                // included. Directly ahead, every visible monster stops the run, pets too.
                if ((mode != 1 && !mtmp->tameness) || (x == u.x + u.dx && y == u.y + u.dy)) {
                    nomul(0);
                    return;
                }
            }
            int t = level.cells[x][y].terrain;
            if (t == TER_STONE) {
                continue;
            }
            // The square just left is passed over, or a corridor would seem to fork on each step.
            if (x == u.x - u.dx && y == u.y - u.dy) {
                continue;
            }
            if (IS_ROCK(t) || t == TER_ROOM || t == TER_AIR || t == TER_CLOUD) {
                continue;
            }
            bool as_corridor = false;
            if (closed_door(x, y) ||
                (mtmp && mtmp->appearance_kind == APPEARANCE_FURNITURE &&
                 (mtmp->appearance == S_vcdoor || mtmp->appearance == S_hcdoor))) {
                // A closed door at a corner cannot be entered, so it is ignored there. Beside or
                // ahead it ends the faster runs, and mode 1 treats it as more corridor.
                if (x != u.x && y != u.y) {
                    continue;
                }
                if (mode != 1) {
                    nomul(0);
                    return;
                }
                as_corridor = true;
            } else if (t == TER_CORRIDOR) {
                as_corridor = true;
            } else {
                trap *trp = t_at(x, y);
                if (trp && trp->seen) {
                    if (mode == 1) {
                        as_corridor = true;
                    } else {
                        if (x == u.x + u.dx && y == u.y + u.dy) {
                            nomul(0);
                            return;
                        }
                        continue;
                    }
                } else if (is_pool_or_lava(x, y)) {
                    if (x == u.x + u.dx && y == u.y + u.dy && !hero_levitating() &&
                        !hero_flying() && !hero_clinging()) {
                        nomul(0);
                        return;
                    }
                    continue;
                } else {
                    if (mode == 1) {
                        as_corridor = true;
                    } else if (mode == RUN_TRAVEL) {
                        continue;
                    } else if (mtmp) {
                        continue;
                    } else if ((x == u.x - u.dx && y != u.y + u.dy) ||
                               (y == u.y - u.dy && x != u.x + u.dx)) {
                        continue;
                    } else {
                        nomul(0);
                        return;
                    }
                }
            }
            if (as_corridor) {
                if (level.cells[u.x][u.y].terrain != TER_ROOM) {
                    if (mode == 1 || mode == 3 || mode == RUN_TRAVEL) {
                        // 0 is straight ahead, 1 a bend of 45 degrees, and 2, on a straight run,
                        // one of 90. Anything farther leads backwards and is not counted.
                        int i = dist2(x, y, u.x + u.dx, u.y + u.dy);
                        if (i > 2) {
                            continue;
                        }
                        // A second corridor square that does not touch the best one so far means a
                        // real fork, and the hero is not turned by himself there.
                        if (corrct == 1 && dist2(x, y, x0, y0) != 1) {
                            noturn = 1;
                        }
                        if (i < i0) {
                            i0 = i;
                            x0 = x;
                            y0 = y;
                            m0 = mtmp ? 1 : 0;
                        }
                    }
                    corrct++;
                }
            }
        }
    }
    if (corrct > 1 && mode == 2) {
        nomul(0);
        return;
    }
    if ((mode == 1 || mode == 3 || mode == RUN_TRAVEL) && !noturn && !m0 && i0 &&
        (corrct == 1 || (corrct == 2 && i0 == 1))) {
        int turn;
        if (i0 == 2) {
            // Positive turns are clockwise on the screen, where y grows downwards. Running east
            // with the corridor going on to the south, u.dx is 1 and y0 - u.y is 1, and both other
            // terms are 0, so the turn is 2.
            turn = (u.dx == y0 - u.y && u.dy == u.x - x0) ? 2 : -2;
        } else if (u.dx && u.dy) {
            turn = ((u.dx == u.dy && y0 == u.y) || (u.dx != u.dy && y0 != u.y)) ? -1 : 1;
        } else {
            turn = ((x0 - u.x == y0 - u.y && !u.dy) || (x0 - u.x != y0 - u.y && u.dy)) ? 1 : -1;
        }
        int sum = u.run_turn + turn;
        // The balance of turns stays between -2 and 2. After one right angle to the right a second
        // one the same way is refused, which keeps the run from circling; a turn back to the left
        // is still allowed.
        if (sum >= -2 && sum <= 2) {
            u.run_turn = sum;
            u.dx = static_cast<int8_t>(x0 - u.x);
            u.dy = static_cast<int8_t>(y0 - u.y);
        }
    }
}

namespace {

// The breadth-first search from source to goal; true when a step was found.
bool travel_search(int srcx, int srcy, int goalx, int goaly, bool guess, int destx, int desty) {
    // travel holds the round in which a square was first reached, 0 for not reached. The two
    // queues hold this round's squares and the next's and change places after each round. All are
    // static, so a search must be done with them before another begins.
    static uint8_t travel[COLNO][ROWNO];
    static int8_t qx[2][COLNO * ROWNO];
    static int8_t qy[2][COLNO * ROWNO];
    std::memset(travel, 0, sizeof travel);
    int cur = 0;
    int n = 1;
    qx[cur][0] = static_cast<int8_t>(srcx);
    qy[cur][0] = static_cast<int8_t>(srcy);
    int radius = 1;
    int dirs = hero_is_grid_bug() ? 4 : 8;
    while (n != 0) {
        int nn = 0;
        int next = 1 - cur;
        for (int i = 0; i < n; i++) {
            int x = qx[cur][i];
            int y = qy[cur][i];
            for (int dir = 0; dir < dirs; dir++) {
                int nx = x + xdir[ordered[dir]];
                int ny = y + ydir[ordered[dir]];
                // A boulder or closed door is held back to make it dearer than open floor. Reached
                // in round 5, it waits through rounds 6 and 7 and spreads only in round 8, so a
                // detour up to two steps longer wins.
                if ((boulder_at(x, y) ||
                     (closed_door(x, y) && !hero_passes_walls() && !hero_can_ooze())) &&
                    travel[x][y] > radius - 3) {
                    if (nn < COLNO * ROWNO) {
                        qx[next][nn] = static_cast<int8_t>(x);
                        qy[next][nn] = static_cast<int8_t>(y);
                        nn++;
                    }
                    continue;
                }
                if (!isok(nx, ny)) {
                    continue;
                }
                // isok was checked first, since both of these tests index the map.
                if (!test_move(x, y, nx - x, ny - y, TEST_TRAV) || !travel_known(nx, ny)) {
                    continue;
                }
                if (nx == goalx && ny == goaly) {
                    if (!guess) {
                        // The exact search runs from the destination towards the hero, so the
                        // square from which he is reached is his first step, and the direction
                        // points from him to it.
                        u.dx = static_cast<int8_t>(x - goalx);
                        u.dy = static_cast<int8_t>(y - goaly);
                        if (x == destx && y == desty) {
                            // Arrival is one step away: nomul ends the travel, and run_style is
                            // set again because nomul cleared it and this last step still has to
                            // follow travel's rules.
                            nomul(0);
                            flags.run_style = RUN_TRAVEL;
                            iflags.travel_x = iflags.travel_y = -1;
                        }
                        return true;
                    }
                } else if (!travel[nx][ny] && nn < COLNO * ROWNO) {
                    qx[next][nn] = static_cast<int8_t>(nx);
                    qy[next][nn] = static_cast<int8_t>(ny);
                    nn++;
                    travel[nx][ny] = static_cast<uint8_t>(radius);
                }
            }
        }
        n = nn;
        cur = next;
        radius++;
    }
    if (!guess) {
        return false;
    }
    // the nearest reachable square in sight stands in for the destination
    int px = u.x, py = u.y;
    int dist = distmin(u.x, u.y, destx, desty);
    int d2 = dist2(u.x, u.y, destx, desty);
    for (int tx = 1; tx < COLNO; tx++) {
        for (int ty = 0; ty < ROWNO; ty++) {
            if (!travel[tx][ty]) {
                continue;
            }
            int nxtdist = distmin(tx, ty, destx, desty);
            if (nxtdist == dist && pos_could_see(tx, ty)) {
                int nd2 = dist2(tx, ty, destx, desty);
                if (nd2 < d2) {
                    px = tx;
                    py = ty;
                    d2 = nd2;
                }
            } else if (nxtdist < dist && pos_could_see(tx, ty)) {
                px = tx;
                py = ty;
                dist = nxtdist;
                d2 = dist2(tx, ty, destx, desty);
            }
        }
    }
    // Nothing reachable is nearer. One step straight towards the destination is tried, and if the
    // terrain refuses that the travel ends.
    if (px == u.x && py == u.y) {
        u.dx = static_cast<int8_t>(sgn(destx - u.x));
        u.dy = static_cast<int8_t>(sgn(desty - u.y));
        if (test_move(u.x, u.y, u.dx, u.dy, TEST_MOVE)) {
            return true;
        }
        u.dx = u.dy = 0;
        nomul(0);
        return false;
    }
    // The outward search shows what can be reached but not the first step. A second, exact search
    // from the chosen square back to the hero gives it; it cannot recurse again, as guess is
    // false.
    return travel_search(px, py, u.x, u.y, false, px, py);
}

} // namespace

bool findtravelpath(bool guess) {
    int tx = u.travel_x;
    int ty = u.travel_y;
    if (!isok(tx, ty)) {
        u.dx = u.dy = 0;
        nomul(0);
        return false;
    }
    if (!guess && iflags.travel_first && distmin(u.x, u.y, tx, ty) == 1) {
        // For a neighbouring square on the first step the run style is switched off during the
        // test, so that travel's avoidance does not apply and the hero may step onto a known trap
        // he chose himself. If the step fails, the style is put back for the search.
        flags.run_style = 0;
        if (test_move(u.x, u.y, tx - u.x, ty - u.y, TEST_MOVE)) {
            u.dx = static_cast<int8_t>(tx - u.x);
            u.dy = static_cast<int8_t>(ty - u.y);
            nomul(0);
            iflags.travel_x = iflags.travel_y = -1;
            return true;
        }
        flags.run_style = RUN_TRAVEL;
    }
    if (tx == u.x && ty == u.y) {
        u.dx = u.dy = 0;
        nomul(0);
        return false;
    }
    if (guess) {
        return travel_search(u.x, u.y, tx, ty, true, tx, ty);
    }
    return travel_search(tx, ty, u.x, u.y, false, tx, ty);
}

int monster_nearby() {
    for (int x = u.x - 1; x <= u.x + 1; x++) {
        for (int y = u.y - 1; y <= u.y + 1; y++) {
            if (!isok(x, y) || (x == u.x && y == u.y)) {
                continue;
            }
            monster *m = m_at(x, y);
            // Counts a monster only when it is seen, awake, able to move and attack, and not kept
            // off by the hero's square. A hallucinating hero cannot tell friend from foe, so
            // peaceful ones count too.
            if (m && !mon_disguised(m) && (!m->peaceful || hero_hallucinating()) &&
                !(m->hidden && (m->form->flags1 & BODY_HIDES)) && !noattacks(m->form) &&
                m->can_move && !m->asleep && !onscary(u.x, u.y, m) && canspotmon(m)) {
                return 1;
            }
        }
    }
    return 0;
}

void maybe_wail() {
    // After a warning on turn 200 the hero hears nothing through turn 250; turn 251 is the first
    // that may warn again.
    if (moves <= wailmsg + 50) {
        return;
    }
    wailmsg = moves;
    int role = urole.malenum;
    if (role == 557 || role == 555 || urace.malenum == 443) {
        const char *who = role == 557 || role == 555 ? urole.jname.m : "エルフ";
        if (hero_hp() == 1) {
            pline("%sは死にかけている．", who);
        } else {
            int powercnt = 0;
            for (int p : powers) {
                if (u.props[p].intrinsic & PROP_PERMANENT) {
                    powercnt++;
                }
            }
            if (powercnt >= 4) {
                pline("%s，あなたの全ての力は失われつつある．．．", who);
            } else {
                pline("%s，あなたの生命力は尽きようとしている．．．", who);
            }
        }
    } else {
        You_hear("%s", hero_hp() == 1 ? "バンシーのすすり泣きが聞こえる．．．"
                                      : "クーン・アンヌーンの遠吠が聞こえる．．．");
    }
}

// ---- hit points and capacity -----------------------------------------------------------------

void losehp(int n, const char *cause, int cause_form) {
    // Subtracts from the assumed body while polymorphed, and from the hero's own points otherwise.
    // A negative n heals and raises the maximum if it is passed.
    if (u_has(prop::invulnerable) && u.props[prop::invulnerable].intrinsic) {
        pline("あなたは傷つかない！");
        n = 0;
    }
    if (flags.showdmg && n > 0) {
        pline("[%d pts.]", n);
    }
    if (upolyd()) {
        u.poly_hp -= n;
        if (u.poly_hp_max < u.poly_hp) {
            u.poly_hp_max = u.poly_hp;
        }
        // Losing the assumed body is not death by itself: rehumanize is called, and damage beyond
        // the body's last point is not carried over to u.hp by this function.
        if (u.poly_hp < 1) {
            rehumanize();
        } else if (n > 0 && u.poly_hp * 10 < u.poly_hp_max && hero_unchanging()) {
            maybe_wail();
        }
        return;
    }
    u.hp -= n;
    if (u.hp > u.hp_max) {
        u.hp_max = u.hp;
    }
    flags.status_dirty = 1;
    if (u.hp < 1) {
        // The cause and its form must be in place before done is called.
        killer_format = cause_form;
        killer = cause;
        You("死にました．．．");
        done(DIED);
    } else if (n > 0 && u.hp * 10 < u.hp_max) {
        maybe_wail();
    }
}

void showdmg(int n) {
    if (n <= 1 || !flags.showdmg) {
        return;
    }
    int need;
    switch (urole.malenum) {
    case 539:
    case 546:
        need = 10;
        break;
    case 540:
    case 555:
        need = 12;
        break;
    case 545:
    case 552:
        need = 14;
        break;
    default:
        need = 17;
        break;
    }
    // The race only lowers the level needed, never raises it: 17 becomes 14, while 10 and 12 stay.
    // Debug mode overrides both.
    if (urace.malenum == 296 && need > 14) {
        need = 14;
    }
    if (flags.debug_mode) {
        need = 1;
    }
    if (u.exp_level >= need) {
        pline("(%d pts.)", n);
    }
}

int weight_cap() {
    // With strength 16 and constitution 14 this gives 25 * 30 + 50 = 800. The ceiling of 1000 is
    // applied further down, after the form has been taken into account.
    long carrcap = 25L * (acurrstr() + acurr(A_CON)) + 50;
    if (upolyd()) {
        const species *f = hero_form();
        if (f->mlet == S_NYMPH) {
            carrcap = 1000;
        } else if (!f->cwt) {
            carrcap = carrcap * f->msize / 2;
        } else if (!(f->flags2 & NATURE_STRONG) || f->cwt > 1450) {
            carrcap = carrcap * f->cwt / 1450;
        }
    }
    // Held up by the air or by a strong steed the hero carries the full 1000 at once; form and
    // wounded legs do not matter then.
    if (hero_levitating() || Is_airlevel(&u.level_now) ||
        (u.steed && (u.steed->form->flags2 & NATURE_STRONG))) {
        return 1000;
    }
    if (carrcap > 1000) {
        carrcap = 1000;
    }
    if (!hero_flying()) {
        uint32_t legs = u.props[prop::wounded_legs].extrinsic;
        if (legs & LEFT_SIDE) {
            carrcap -= 100;
        }
        if (legs & RIGHT_SIDE) {
            carrcap -= 100;
        }
    }
    return carrcap < 0 ? 0 : static_cast<int>(carrcap);
}

// Returns load minus capacity, so a negative result is the room left, and sets wc on the way. Gold
// weighs one unit a hundred, rounded: 149 pieces weigh 1, 150 weigh 2. A gold object at the head
// of the pack is the purse put there for a menu; u.gold is then left out, or it would be weighed
// twice.
int inv_weight() {
    long wt = (invent && invent->class_code == COIN_CLASS) ? 0 : (u.gold + 50L) / 100;
    bool rock_thrower = throws_rocks_form();
    for (object *o = invent; o; o = o->next) {
        // Boulders weigh nothing for a form that throws them.
        if (o->kind == BOULDER && rock_thrower) {
            continue;
        }
        wt += o->total_weight;
    }
    wc = weight_cap();
    return static_cast<int>(wt - wc);
}

int calc_capacity(int extra) {
    int wt = inv_weight() + extra;
    if (wt <= 0) {
        return UNENCUMBERED;
    }
    // Guards the division below against a capacity of zero, and calls any excess overloaded when
    // there is practically no capacity.
    if (wc <= 1) {
        return OVERLOADED;
    }
    // Every half capacity of excess is one more step. With wc at 800, an excess of 1 to 399 gives
    // 1, 400 gives 2 and 800 gives 3, up to the limit of OVERLOADED.
    int cap = (wt * 2 / wc) + 1;
    return cap > OVERLOADED ? OVERLOADED : cap;
}

int near_capacity() {
    return calc_capacity(0);
}

int max_capacity() {
    // inv_weight has to run first, since it refreshes wc. The result is the load minus three times
    // the capacity, negative while there is room: with a capacity of 800 and a load of 1000 it is
    // 200 - 1600 = -1400.
    int wt = inv_weight();
    return wt - 2 * wc;
}

// True means the action is refused, and the hero has been told why; a null text gives the general
// sentence.
bool check_capacity(const char *text) {
    if (near_capacity() >= EXT_ENCUMBER) {
        if (text) {
            pline("%s", text);
        } else {
            You("物を持ちすぎており，そんなことはできない．");
        }
        return true;
    }
    return false;
}

int inv_cnt() {
    int n = 0;
    for (object *o = invent; o; o = o->next) {
        n++;
    }
    return n;
}

int encumber_msg() {
    // The level last reported. Only a change against it is told, and a jump over several levels
    // gives one message, for the level reached. It starts unencumbered, so a burden already
    // present is told on the first call.
    static int oldcap = UNENCUMBERED;
    int newcap = near_capacity();
    if (oldcap < newcap) {
        switch (newcap) {
        case 1:
            Your("動きは荷物のために少し遅くなった．");
            break;
        case 2:
            You("荷物の釣合をとり直したが，動きにくい．");
            break;
        case 3:
            You("荷物の重みで%s．動くのが非常にきつい．", stagger(hero_form(), "のたうちまわった"));
            break;
        case 4:
            You("かろうじて，動くことができる．");
            break;
        default:
            You("この重さでは少しも動けない！");
            break;
        }
        flags.status_dirty = 1;
    } else if (oldcap > newcap) {
        switch (newcap) {
        case 0:
            Your("動きは楽になった．");
            break;
        case 1:
            You("ちょっと動きやすくなった．");
            break;
        case 2:
            You("荷物の釣合をとり直した．だがまだ動くのはきつい．");
            break;
        case 3:
            You("荷物の重みがずっしりと肩にくる．まだ動くのが非常にきつい．");
            break;
        default:
            break;
        }
        flags.status_dirty = 1;
    }
    oldcap = newcap;
    return newcap;
}

// ---- the pickup command ----------------------------------------------------------------------

int dopickup() {
    // the count: the dispatcher has taken one off multi already
    int count = (multi || (save_cm && *save_cm == ',')) ? multi + 1 : 0;
    // The count now lives in the local variable; left in multi it would repeat the command. For a
    // typed 20 the dispatcher leaves 19, and the line above makes 20 of it again.
    multi = 0;
    if (u_swallowed()) {
        monster *engulfer = u.holder;
        if (engulfer && engulfer->inventory) {
            // The count is handed on as a negative number, to loot_mon as well as to pickup at the
            // end; 0 means that none was given.
            int tmpcount = -count;
            return loot_mon(engulfer, &tmpcount, nullptr);
        }
        if (engulfer && (engulfer->form->flags1 & BODY_ANIMAL)) {
            You("%sの舌を拾った．", mon_nam(engulfer));
            pline("しかし，それはぬるぬるして不快だったので捨ててしまった．");
        } else {
            pline("ここには拾えるものがない%s．", hero_blind() ? "ようだ" : "");
        }
        return 1;
    }
    // what keeps the hero above water or lava keeps the bottom out of reach
    bool kept_above = (hero_water_walking() && !Is_waterlevel(&u.level_now)) ||
                      hero_form_floats() || hero_clinging() ||
                      (hero_flying() && !hero_breathes_anywhere());
    if (is_pool(u.x, u.y)) {
        if (kept_above) {
            You("物を拾いあげるために水に飛びこめない．");
            return 0;
        }
        if (!u_underwater()) {
            pline("何かを拾うのはおろか，底さえ見えない．");
            return 0;
        }
    }
    if (is_lava(u.x, u.y)) {
        if (kept_above) {
            You_cant("物を拾い上げるために底までいけない．");
            return 0;
        }
        // Only these two forms reach into lava unharmed; others are warned, and no turn passes.
        if (u.species_now != PM_FIRE_ELEMENTAL && u.species_now != PM_SALAMANDER) {
            pline("何かを拾い上げようとしたら，あなたは丸焦げになってしまうだろう．");
            return 0;
        }
    }
    if (!level.object_grid[u.x][u.y]) {
        pline("ここには拾えるものはない．");
        return 0;
    }
    if (!can_reach_floor()) {
        if (u.steed && u.skills[skill::riding].level < skill::basic) {
            You("まだ十分に技量を積んでいないので，%sから届かない．", y_monnam(u.steed));
        } else {
            You("%sにたどりつくことができない．", surface(u.x, u.y));
        }
        return 0;
    }
    trap *here = t_at(u.x, u.y);
    // A pit the hero knows of but is not in keeps its objects out of reach. While he is held in
    // it, trap_time is set with the pit kind and the pickup goes ahead.
    if (here && here->seen && (here->kind == PIT || here->kind == SPIKED_PIT) &&
        !(u.trap_time && u.trap_kind == TT_PIT)) {
        You("落し穴の底に%sが届かなかった．", body_part(6));
        return 0;
    }
    return pickup(-count);
}
