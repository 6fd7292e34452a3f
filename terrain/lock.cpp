// Doors and locks: opening and closing doors, doorways that something blocks, lock picking,
// forcing boxes and doors, and the locking magic of wands and spells on boxes and doors.
#include "terrain/lock.h"

#include <algorithm>
#include <cstdio>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

constexpr int DOOR_STATE = 0x1F; // the five state bits of a door's cell

int door_state(int x, int y) {
    return level.cells[x][y].info & DOOR_STATE;
}

void set_door_state(int x, int y, int state) {
    map_cell &cell = level.cells[x][y];
    // The bits of info outside the mask belong to other uses and are carried over. The state
    // passed in must fit the mask, or the OR would set some of them.
    cell.info = static_cast<uint8_t>((cell.info & ~DOOR_STATE) | state);
}

bool hero_has_no_hands() {
    return (youmonst.form->flags1 & BODY_NO_HANDS) != 0;
}

bool hero_is_tiny() {
    return youmonst.form->msize == SIZE_TINY;
}

// (Str + Dex + Con) / 3: what pushing a stuck door takes.
int door_roll() {
    // The sum is cut down to a whole number: 16, 14 and 17 add up to 47 and give 15. doopen sets
    // this against rnl(20), doclose against rn2(25).
    return (acurrstr() + acurr(A_DEX) + acurr(A_CON)) / 3;
}

// Ends a sentence about what the hero takes to be there: one wording for a blind hero, another for
// one who sees.
const char *blind_or_seen_ending() {
    return hero_blind() ? "ようだ" : "ように見える";
}

// A mimic passing for a closed door in the doorway; the hero walks into it.
bool mimic_as_closed_door(int x, int y) {
    monster *m = level.monster_grid[x][y];
    // A buried monster, some other disguise, or a hero protected from shape changers gives false,
    // and the caller goes on to look at the square itself.
    if (!m || m->buried || m->appearance_kind != APPEARANCE_FURNITURE ||
        (m->appearance != S_vcdoor && m->appearance != S_hcdoor) ||
        u_has(prop::protection_from_shape_changers)) {
        return false;
    }
    // From here the caller returns 1, so bumping into the mimic uses up the hero's action.
    stumble_onto_mimic(m);
    return true;
}

} // namespace

// Returns 1 when the hero bumped a mimic or really tried the door, whether or not it gave way, and
// 0 for every refusal. The door's state is looked at before the hero's size, so a tiny hero still
// learns that a door is locked or broken.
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
    // This comes before the terrain test because the mimic's disguise counts whether or not the
    // square is a doorway.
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
    // Testing the bit rather than comparing the whole state lets a closed door with a trap through
    // as well.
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
        // What is left is a door that is not closed and matches no plain state, such as a locked
        // one, with or without the trap bit.
        default:
            pline("扉には鍵が掛かっている．");
            break;
        }
        // A blind hero who was refused has still touched the doorway, so the map is updated by
        // feel.
        if (hero_blind()) {
            feel_location(x, y);
        }
        return 0;
    }
    if (hero_is_tiny()) {
        You("小さすぎて扉を開けられない．");
        return 0;
    }
    // With a door_roll of 15, a result of 0 to 14 opens the door and 15 to 19 leaves it stuck. A
    // roll of 20 or more cannot fail.
    if (rnl(20) < door_roll()) {
        pline("扉は開いた．");
        if (state & D_TRAPPED) {
            b_trapped("扉", BODY_PART_FINGER);
            // The explosion takes the door with it, so the square becomes an empty doorway and the
            // trap bit goes too. Inside a shop the damage is put on record.
            set_door_state(x, y, D_NODOOR);
            if (*in_rooms(x, y, RM_SHOP_BASE)) {
                add_damage(x, y, 0);
            }
        } else {
            set_door_state(x, y, D_ISOPEN);
        }
        show_or_feel(x, y);
        // Both outcomes above leave nothing standing in the way, so sight through the square is
        // freed in either case, after the new state is on the map.
        unblock_point(x, y);
    } else {
        exercise(A_STR, true);
        pline("なかなか開かない！");
    }
    return 1;
}

// Mirrors doopen, but a door that is already shut, broken or missing is refused, and whatever
// stands in the doorway is reported before the broken door is. Returns 1 when the hero is in the
// doorway himself, meets a mimic or tries the door.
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
    // The hero may stand at the edge of the map, so the target must be checked before it indexes
    // the level arrays below.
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
    // An open state mixed with other bits, such as the trap bit, ends here without a word.
    if (state != D_ISOPEN) {
        return 0;
    }
    if (hero_is_tiny() && !u.steed) {
        You("小さすぎて扉を閉められない．");
        return 0;
    }
    // A rider skips the roll altogether. On foot the die has 25 sides against 20 in doopen: a
    // door_roll of 15 shuts the door on 0 to 14, which is 15 times in 25.
    if (u.steed || rn2(25) < door_roll()) {
        pline("扉は閉じた．");
        set_door_state(x, y, D_CLOSED);
        show_or_feel(x, y);
        // Sight is blocked only after the closed state is written, because block_point works from
        // the map as it stands.
        block_point(x, y);
    } else {
        exercise(A_STR, true);
        pline("なかなか閉まらない！");
    }
    return 1;
}

// Tells the player what is in the way as well as answering, so call it only when that message is
// wanted. A monster is looked for first, then objects. One disguised as furniture does not count
// here; doclose has dealt with false doors before it calls this.
bool obstructed(int x, int y) {
    monster *m = level.monster_grid[x][y];
    if (m && !m->buried && m->appearance_kind != APPEARANCE_FURNITURE) {
        // A monster posing as an object gets the same words as a real object, so the message does
        // not give it away.
        if (m->appearance_kind == APPEARANCE_OBJECT) {
            pline("何かが出入口にある．");
        } else if (canspotmon(m)) {
            pline("%sが立ちふさがっている！", Monnam(m));
        } else {
            pline("%sが立ちふさがっている！", "何者か");
            // The unseen monster is marked on the map, since the hero now knows that something is
            // there.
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

// ================================================================ the lock work

namespace {

// The counter is tested before it is raised, so 50 turns are rolled and the 51st call gives up.
constexpr int LOCK_TURNS_MAX = 50; // turns an attempt is worked before the hero gives up
// The resume tests in pick_lock and doforce compare this one shared field, so no lock tool may
// have the kind 0, 1 or 2. Otherwise a forced lock could be taken up again as a picked one.
constexpr int FORCE_BLUNT = 0;     // kinds of forcing, kept where picking keeps its tool
constexpr int FORCE_BLADE = 1;
constexpr int FORCE_LIGHTSABER = 2;

// The one attempt on a lock, picked or forced. The box is named by its id and the door by its
// square on a level, so an attempt whose target went away (the box smashed or carried off, the
// level left) is found gone rather than followed to memory that is no longer it.
struct lock_work {
    // At most one of door_cell and a nonzero box is set. work_on_box and work_on_door each clear
    // the other, and restore_lock_work rejects a record that has both.
    bool door_cell = false; // a door is being worked, at (door_x, door_y) of `where`
    int door_x = 0, door_y = 0;
    uint32_t box = 0;   // id of the box being worked; 0 none
    level_id where{};   // the level of the door or box
    int pick_kind = 0;  // picking: the tool's kind; forcing: FORCE_*
    int chance = 0;     // per cent a turn; -1 never
    // Starting an attempt stores 0 and the first worked turn makes it 1, so an attempt interrupted
    // before that turn begins afresh.
    int turns_used = 0; // 0: nothing to resume
    // The artifact number of the tool last put to a door, 0 for an ordinary one. It outlives
    // reset_pick and decides whether a door attempt may be resumed.
    int key_artifact = 0;
};
lock_work xlock;

bool is_lock_tool(int kind) {
    return kind == SKELETON_KEY || kind == LOCK_PICK || kind == CREDIT_CARD;
}

bool hero_is_rogue() {
    return urole.malenum == PM_ROGUE;
}

// The box of the attempt, when it still lies on the hero's square.
object *lock_box() {
    // The level is compared first, so a pile at the same coordinates on another level is not
    // searched. Null also results when the hero has stepped off the box's square.
    if (!xlock.box || !on_level(&xlock.where, &u.level_now)) {
        return nullptr;
    }
    for (object *o = level.object_grid[u.x][u.y]; o; o = o->link.next_here) {
        if (o->id == xlock.box) {
            return o;
        }
    }
    return nullptr;
}

// Whether the door of the attempt is the square (x, y) of this level.
bool lock_door_is(int x, int y) {
    return xlock.door_cell && xlock.door_x == x && xlock.door_y == y &&
           on_level(&xlock.where, &u.level_now);
}

// Whether the attempt's target is still there to go on with.
bool lock_target_here() {
    if (xlock.box) {
        return lock_box() != nullptr;
    }
    // Whether the hero still stands next to the door is not asked here. worked_door_ahead settles
    // that on each turn of the work.
    return xlock.door_cell && on_level(&xlock.where, &u.level_now) &&
           IS_DOOR(level.cells[xlock.door_x][xlock.door_y].terrain);
}

// Sets the target only. The caller must still fill in chance, pick_kind and turns_used before the
// occupation starts.
void work_on_box(object *box) {
    xlock.door_cell = false;
    xlock.box = box->id;
    xlock.where = u.level_now;
}

void work_on_door(int x, int y) {
    xlock.box = 0;
    xlock.door_cell = true;
    xlock.door_x = x;
    xlock.door_y = y;
    xlock.where = u.level_now;
}

// The tool used up by a bad turn of the hand; the caller no longer holds it.
void lock_tool_breaks(object **toolp) {
    useup(*toolp);
    *toolp = nullptr;
}

// The breakage roll for a tool at a box (door false) or a door; true when the tool broke.
bool lock_tool_broke(object **toolp, bool door) {
    object *tool = *toolp;
    // Blessed tools and artifacts skip the roll and cannot break here.
    if (tool->blessed || tool->artifact) {
        return false;
    }
    // An ordinary tool is rolled for once per attempt, not once per turn. A card breaks 1 time in
    // 20 (1 in 30 for a tourist at a door), a lock pick 1 in 30 (1 in 40 for a rogue) and the key
    // 1 in 15.
    switch (tool->kind) {
    case CREDIT_CARD:
        if (!door && !rn2(20)) {
            Your("クレジットカードは真っ二つに折れた！");
        } else if (door && !rn2(urole.malenum == PM_TOURIST ? 30 : 20)) {
            pline("扉の隙間に差し込んだカードは折れてしまった！");
        } else {
            return false;
        }
        break;
    case LOCK_PICK:
        if (rn2(hero_is_rogue() ? 40 : 30)) {
            return false;
        }
        You("工具を壊してしまった！");
        break;
    default: // the skeleton key
        if (rn2(15)) {
            return false;
        }
        Your(door ? "鍵はこの扉のための鍵ではなかったので壊れてしまった！"
                  : "鍵は全く鍵穴に合わずポキンと折れてしまった！");
        break;
    }
    lock_tool_breaks(toolp);
    return true;
}

// The per cent chance for one turn. At dexterity 16 a card gives 16 on a box and 32 on a door, a
// lock pick 64 and 48, the skeleton key 91 and 86. A rogue's lock pick rises to 89 and 78. Sums of
// 100 or more are not capped; they simply succeed on the first turn.
int pick_chance(int kind, bool door) {
    const int dex = acurr(A_DEX);
    const bool rogue = hero_is_rogue();
    switch (kind) {
    case CREDIT_CARD:
        return (door ? 2 * dex : dex) + (rogue ? 20 : 0);
    case LOCK_PICK:
        return door ? 3 * dex + (rogue ? 30 : 0) : 4 * dex + (rogue ? 25 : 0);
    default:
        return (door ? 70 : 75) + dex;
    }
}

// The boxes on the hero's square, top first, each offered in turn; the chosen one in *chosen.
// Returns -1 when the question was quit or the floor is out of reach (the command ends with 0),
// else the number of boxes found.
int offer_boxes_to_pick(object **toolp, object **chosen, bool *tool_broke) {
    object *tool = *toolp;
    int found = 0;
    *chosen = nullptr;
    for (object *box = level.object_grid[u.x][u.y]; box; box = box->link.next_here) {
        if (!is_box(box)) {
            continue;
        }
        // Counted before the player is asked, so the caller can tell "no box here" (0) from "all
        // declined" (more than 0) and stays quiet in the second case.
        found++;
        if (!can_reach_floor()) {
            Your("今の高い位置からでは%sに届かない．", the(xname(box)));
            return -1;
        }
        // A broken lock is tested first, so the offer reads as a repair whatever the locked flag
        // says.
        const char *verb = box->lock_broken          ? "修復する"
                           : !box->locked            ? "鍵をかける"
                           : tool->kind == LOCK_PICK ? "こじあける"
                                                     : "鍵をはずす";
        char qbuf[QUESTION_SIZE];
        std::snprintf(qbuf, sizeof qbuf, "ここには%sがある．%s？",
                      safe_qbuf("", 35, doname(box), an(simple_typename(box->kind)), "箱"), verb);
        const char c = yn_function(qbuf, ynqchars, 'q');
        if (c == 'q') {
            return -1;
        }
        if (c == 'n') {
            continue;
        }
        // The repair can be agreed to but not done: the command ends here with the tool unharmed,
        // as the breakage roll comes later.
        if (box->lock_broken) {
            You("壊れた錠を%sで修復できない．", doname(tool));
            return -1;
        }
        // A card can slip a lock open but cannot turn one shut.
        if (tool->kind == CREDIT_CARD && !box->locked) {
            pline("%sじゃそんなことはできない．", doname(tool));
            return -1;
        }
        // A broken tool is reported through its own flag, because -1 alone would make pick_lock
        // return 0, while a tool lost on a box returns 1.
        if (lock_tool_broke(toolp, false)) {
            *tool_broke = true;
            return -1;
        }
        *chosen = box;
        return found;
    }
    return found;
}

// Lava melts what is put to it and water has no keyhole: true, with the word, when the hero's
// own square refuses the tool or weapon.
bool underfoot_refuses(object *tool) {
    if (is_lava(u.x, u.y)) {
        pline("そんなことをしたら%sが溶けてしまう．", xname(tool));
        return true;
    }
    // A hero who is already underwater can work on what lies there with him; only one above the
    // surface is refused.
    if (is_pool(u.x, u.y) && !u_underwater()) {
        pline("水に鍵穴はない．");
        return true;
    }
    return false;
}

// Whether the door of the attempt still stands in the hero's last direction with a lock to
// work; when not, the attempt ends (with a word when the door is there but open or gone).
bool worked_door_ahead() {
    const int x = u.x + u.dx;
    const int y = u.y + u.dy;
    const char *why = nullptr;
    // The stored target must match the square ahead. A hero who has turned or moved away ends the
    // attempt without a message.
    if (lock_door_is(x, y) && IS_DOOR(level.cells[x][y].terrain)) {
        switch (door_state(x, y)) {
        case D_NODOOR:
            why = "この戸口には扉がない．";
            break;
        case D_ISOPEN:
            why = "開いた扉に鍵はかけられない．";
            break;
        case D_BROKEN:
            why = "この扉は壊れてしまっている．";
            break;
        // Closed and locked doors both pass, with or without a trap, because the lock may be
        // worked either way.
        default:
            return true;
        }
        pline("%s", why);
    }
    // Zeroing the count is what ends the attempt: pick_lock and doforce will not resume with it at
    // 0.
    xlock.turns_used = 0;
    return false;
}

} // namespace

// Names the work from the target's present state: an unlocked target means locking it, a locked
// one means unlocking. The door is read from the current level, so the target must have been
// checked first, as the callers here do.
const char *lock_action() {
    if (xlock.door_cell) {
        if (!(door_state(xlock.door_x, xlock.door_y) & D_LOCKED)) {
            return "扉に鍵をかける";
        }
    } else if (object *box = lock_box(); box && !box->locked) {
        return box->kind == CHEST ? "宝箱に鍵をかける" : "箱に鍵をかける";
    }
    // The lock pick and the card share one phrase for unlocking, whether the target is a door or a
    // box. Only the key's wording names it.
    if (xlock.pick_kind == LOCK_PICK || xlock.pick_kind == CREDIT_CARD) {
        return "錠をはずす";
    }
    if (xlock.door_cell) {
        return "扉の錠をはずす";
    }
    object *box = lock_box();
    return box && box->kind == CHEST ? "宝箱の錠をはずす" : "箱の錠をはずす";
}

// Forgets target, chance, kind and turns in one assignment but carries key_artifact over, as
// save_lock_work also does.
void reset_pick() {
    const int key = xlock.key_artifact;
    xlock = lock_work{};
    xlock.key_artifact = key;
}

// One turn of picking, run as an occupation: 1 asks for another turn, 0 means the work is over.
// The target is looked up again each time, since it may have gone or changed since the last turn.
// Success flips the lock, so the same code locks and unlocks.
int picklock() {
    if (xlock.box) {
        if (!lock_box()) {
            xlock.turns_used = 0;
            return 0;
        }
    } else {
        if (!worked_door_ahead()) {
            return 0;
        }
    }
    // Hands are checked on each turn because the hero can lose the use of them while he works.
    if (xlock.turns_used++ >= LOCK_TURNS_MAX || hero_handless()) {
        pline("%sのをあきらめた．", lock_action());
        exercise(A_DEX, true);
        xlock.turns_used = 0;
        return 0;
    }
    // A chance of 86 succeeds on 0 to 85. The stored -1 for a wrong artifact door fails on every
    // roll, so that work runs until the turns are spent.
    if (rn2(100) >= xlock.chance) {
        return 1;
    }
    // The message must come before the lock is flipped, since lock_action reads the present state
    // and would otherwise name the opposite deed.
    You("%sのに成功した．", lock_action());
    if (xlock.door_cell) {
        const int x = xlock.door_x;
        const int y = xlock.door_y;
        const int state = door_state(x, y);
        // The trap goes off whether the hero was locking or unlocking, and the door is destroyed
        // instead of changing its lock.
        if (state & D_TRAPPED) {
            b_trapped("扉", BODY_PART_FINGER);
            set_door_state(x, y, D_NODOOR);
            unblock_point(x, y);
            if (*in_rooms(x, y, RM_SHOP_BASE)) {
                add_damage(x, y, 0);
            }
            newsym(x, y);
        } else {
            // The trapped case is dealt with above, so comparing with plain D_LOCKED is enough:
            // locked becomes closed, and closed becomes locked.
            set_door_state(x, y, state == D_LOCKED ? D_CLOSED : D_LOCKED);
        }
    } else if (object *box = lock_box()) {
        box->locked = !box->locked;
        // The lock is flipped before the trap goes off, and the box is not touched again after
        // chest_trap.
        if (box->trapped) {
            (void)chest_trap(box, BODY_PART_FINGER, false);
        }
    }
    exercise(A_DEX, true);
    xlock.turns_used = 0;
    return 0;
}

// Resumes the earlier attempt or sets up a new one, then leaves the turns to picklock. The tool
// may be used up on the way, which is why its pointer is passed by address and comes back null.
// Returns 1 when the work starts or resumes, or when the tool broke on a box, and 0 otherwise.
int pick_lock(object **toolp) {
    object *tool = *toolp;
    const int kind = tool->kind;
    // Both the spent turns and the kind must fit. A change from key to lock pick starts anew,
    // since the stored chance belongs to the old kind.
    if (xlock.turns_used && kind == xlock.pick_kind) {
        const char *what = kind == LOCK_PICK ? "工具" : kind == CREDIT_CARD ? "カード" : "鍵";
        if (hero_handless()) {
            pline("ざんねんながら，あなたは%s%s．", what, "をつかめない");
            reset_pick();
            return 0;
        }
        if (xlock.box && !can_reach_floor()) {
            pline("ざんねんながら，あなたは%s%s．", "錠", "に届かない");
            reset_pick();
            return 0;
        }
        // A box can be resumed with another tool of the same kind. A door also needs the same
        // artifact number, because whether the key fits was settled for that tool. If it differs,
        // control falls through to a new attempt.
        if (!lock_target_here()) {
            reset_pick(); // the box or door went away: a new attempt
        } else if (!xlock.door_cell || tool->artifact == xlock.key_artifact) {
            pline("%sのを再開した．", lock_action());
            set_occupation(picklock, lock_action(), 0);
            return 1;
        }
    }
    if (hero_handless()) {
        You("%sをつかむことができない！手がないんだもの！", xname(tool));
        return 0;
    }
    if (!is_lock_tool(kind)) {
        impossible("picking lock with object %d?", kind);
        return 0;
    }
    coord_xy cc{};
    if (!get_adjacent_loc(nullptr, "位置がおかしい！", u.x, u.y, &cc)) {
        return 0;
    }
    int chance = 0;
    // The hero's own square means a box on the floor; any other square means a door. Both branches
    // leave the target and chance for the shared ending.
    if (cc.x == u.x && cc.y == u.y) {
        if (u.dz < 0) {
            pline("%sには鍵をかけるような物はない．", hero_levitating() ? "ここ" : "上の方");
            return 0;
        }
        if (underfoot_refuses(tool)) {
            return 0;
        }
        object *box = nullptr;
        bool broke = false;
        const int found = offer_boxes_to_pick(toolp, &box, &broke);
        if (broke) {
            return 1;
        }
        // A found of -1 has already been explained or was the player's own choice, so only 0 gets
        // a message.
        if (!box) {
            if (found == 0) {
                pline("ここには鍵穴のついている物はないようだ．");
            }
            return 0;
        }
        chance = pick_chance(kind, false);
        // A cursed box halves the chance, rounding down: 91 becomes 45.
        if (box->cursed) {
            chance /= 2;
        }
        work_on_box(box);
    } else {
        const int x = cc.x;
        const int y = cc.y;
        if (hero_in_pit()) {
            pline("落し穴の中からは届かない．");
            return 0;
        }
        // Only a monster the hero can spot, and not one posing as furniture or an object, gets
        // this refusal. Others fall through, so the answer does not reveal them.
        monster *m = level.monster_grid[x][y];
        if (m && !m->buried && canspotmon(m) && m->appearance_kind != APPEARANCE_FURNITURE &&
            m->appearance_kind != APPEARANCE_OBJECT) {
            if (kind == CREDIT_CARD && (m->is_shopkeeper || m->form == &mons[PM_ORACLE])) {
                verbalize("いつもニコニコ現金払い．");
            } else {
                pline("%sがその価値を認めるとは思えない．", mon_nam(m));
            }
            return 0;
        }
        if (!IS_DOOR(level.cells[x][y].terrain)) {
            if (is_drawbridge_wall(x, y) >= 0) {
                pline("跳ね橋には鍵穴がない%s．", blind_or_seen_ending());
            } else {
                pline("ここには扉がない%s．", blind_or_seen_ending());
            }
            return 0;
        }
        const int state = door_state(x, y);
        switch (state) {
        case D_BROKEN:
            pline("この扉は壊れてしまっている．");
            return 0;
        case D_ISOPEN:
            pline("開いた扉に鍵はかけられない．");
            return 0;
        case D_NODOOR:
            pline("この戸口には扉がない．");
            return 0;
        default:
            break;
        }
        // A closed but unlocked door could only be locked, which a card cannot do. This stands
        // before the question, so the player is not asked in vain.
        if (kind == CREDIT_CARD && !(state & D_LOCKED)) {
            You("クレジットカードで鍵をかけることはできない．");
            return 0;
        }
        // The artifact number this door demands, 0 for an ordinary door.
        const int door_key = artifact_door(x, y);
        char qbuf[QUESTION_SIZE];
        std::snprintf(qbuf, sizeof qbuf, "%sますか？", (state & D_LOCKED) ? "はずし" : "かけ");
        if (yn_function(qbuf, ynchars, 'n') == 'n') {
            return 0;
        }
        if (lock_tool_broke(toolp, true)) {
            return 0;
        }
        chance = pick_chance(kind, true);
        // The target is stored before the key is compared, so a refusal below has to clear it
        // again through reset_pick.
        work_on_door(x, y);
        xlock.key_artifact = tool->artifact;
        if (door_key && door_key != tool->artifact) {
            if (kind == SKELETON_KEY) {
                Your("鍵は合わないようだ．");
                // nothing of this refusal may be resumed: another key at another door would
                // otherwise carry on the attempt with the chance stored for this one
                reset_pick();
                return 0;
            }
            // Tools other than the skeleton key are not told that they cannot work. The hero tries
            // for all his turns and then gives up.
            chance = -1;
        }
    }
    xlock.chance = chance;
    xlock.pick_kind = kind;
    flags.turn_used = 0; // the command itself takes no time; the work does
    xlock.turns_used = 0;
    // lock_action reads the target and pick_kind, so both must be stored before this call.
    set_occupation(picklock, lock_action(), 0);
    return 1;
}

// True while a lock is picked or a door forced; forcing a box is not counted. The square given is
// the one in the hero's last direction, not the stored target, and both coordinates are 0 when the
// answer is false.
bool picking_lock(int *x, int *y) {
    if (occupation == picklock || occupation == forcedoor) {
        *x = u.x + u.dx;
        *y = u.y + u.dy;
        return true;
    }
    *x = *y = 0;
    return false;
}

// Forcing a door does not match. forcedoor looks at the door again on each of its own turns.
bool picking_at(int x, int y) {
    return occupation == picklock && lock_door_is(x, y);
}

// Searches the level's door list and gives the number of the artifact key that the door needs. A
// door with no key and a square not in the list both give 0, which callers read as an ordinary
// door.
int artifact_door(int x, int y) {
    for (int i = 0; i < doorindex && i < DOORMAX; i++) {
        if (doors[i].x == x && doors[i].y == y) {
            return doors[i].key_artifact;
        }
    }
    return 0;
}

// ================================================================ forcing

namespace {

// What a smashed box never takes with it.
bool survives_smashing(const object *obj) {
    // The last test spares a container that still holds something, so its contents are not lost
    // with it. An empty one can break.
    return obj->kind == AMULET_OF_YENDOR || obj->kind == CANDELABRUM_OF_INVOCATION ||
           obj->kind == BELL_OF_OPENING || obj->kind == SPE_BOOK_OF_THE_DEAD ||
           obj->artifact == ART_KEY_OF_LAW || obj->artifact == ART_KEY_OF_NEUTRALITY ||
           obj->artifact == ART_KEY_OF_CHAOS || obj->contents;
}

const char *smashed_word(int material) {
    switch (material) {
    case MAT_WAX:
        return "は砕け散った";
    case MAT_VEGGY:
        return "はどろどろになった";
    case MAT_FLESH:
        return "は叩き潰された";
    case MAT_PAPER:
        return "は千切れ飛んだ";
    case MAT_WOOD:
        return "は木っ端微塵になった";
    case MAT_GLASS:
        return "は割れた";
    default:
        return "は破壊された";
    }
}

// Fits xname, seen as from a distance, to the plain function signature that singular takes.
char *xname_unseen(object *obj) {
    return distant_name(obj, xname);
}

// The object must already be out of its container. It may merge into a pile here, so the callers
// do not use it afterwards.
void lay_here(object *obj) {
    place_object(obj, u.x, u.y);
    stackobj(obj);
}

// The box breaks apart under the blows; some of what it held breaks with it, and a shop
// charges for the box and for what broke.
void smash_box(object *box) {
    monster *shkp = nullptr;
    // Whether the shop charges is settled once, up front, as the hero's square does not change
    // during the smashing.
    const bool costly = *in_rooms(u.x, u.y, RM_SHOP_BASE) && costly_spot(u.x, u.y);
    if (costly) {
        shkp = shop_keeper(*in_rooms(u.x, u.y, RM_SHOP_BASE));
    }
    const bool peaceful = shkp && shkp->peaceful;
    long loss = 0;
    pline("実際のところ，%sを完全に壊してしまった．", xname(box));
    // The loop takes the first item until none is left, so each path must remove that item from
    // the box or the loop would not end.
    while (object *obj = box->contents) {
        // Potions not on the spared list break each time; other things survive two times in three.
        // A spared item is laid on the floor with its whole stack.
        if (survives_smashing(obj) || (rn2(3) && obj->class_code != POTION_CLASS)) {
            obj_extract_self(obj);
            lay_here(obj);
            continue;
        }
        object *gone = obj;
        // Only one of a stack breaks. Of five potions, one is split off and lost, and the other
        // four are laid on the floor.
        if (obj->quantity > 1) {
            gone = splitobj(obj, 1);
            obj_extract_self(obj);
            lay_here(obj);
        }
        obj_extract_self(gone);
        if (gone->class_code == POTION_CLASS) {
            if (!hero_blind()) {
                pline("%sが割れた！", bottlename());
            } else {
                You_hear("%sが割れる音を聞いた！", bottlename());
            }
            // The vapours reach the hero unless his form both does not breathe and has no eyes.
            if (!(breathless(youmonst.form) && (youmonst.form->flags1 & BODY_NO_EYES))) {
                potionbreathe(gone);
            }
        } else {
            pline("%s%s！", singular(gone, xname_unseen),
                  smashed_word(objects_material(gone->kind)));
        }
        // The price is taken before obfree, while the object still exists. The box is likewise
        // priced before delobj.
        if (costly) {
            loss += stolen_value(gone, u.x, u.y, peaceful, true);
        }
        obfree(gone, nullptr);
    }
    if (costly) {
        loss += stolen_value(box, u.x, u.y, peaceful, true);
        if (loss) {
            You("器物破損で%ld%sの借りをつくった．", loss, currency(loss));
        }
    }
    delobj(box);
}

// Per cent a turn for a box. A +3 weapon with a large damage of 8 gives 2 * (3 + 8) = 22, and a +3
// lightsaber gives 81. A bad enough enchantment brings the first sum to 0 or less, and then no
// roll succeeds.
int force_chance(object *weapon, int kind) {
    const int die = objects[weapon->kind].large_damage;
    return kind == FORCE_LIGHTSABER ? 2 * weapon->enchantment + 75
                                    : 2 * (weapon->enchantment + die);
}

// The locked boxes on the hero's square offered to the weapon, top first; the chosen one, or
// null. *quit is set when the command is to end without another word.
object *offer_boxes_to_force(int kind, bool *quit) {
    for (object *box = level.object_grid[u.x][u.y]; box; box = box->link.next_here) {
        if (!is_box(box)) {
            continue;
        }
        if (!can_reach_floor()) {
            Your("今の高い位置からでは%sに届かない．", the(xname(box)));
            *quit = true;
            return nullptr;
        }
        // Boxes with nothing to force are mentioned and passed over without a question, so the
        // search goes on down the pile.
        if (box->lock_broken || !box->locked) {
            pline("ここには%sがあるが，その錠はもう%s．", doname(box),
                  box->lock_broken ? "壊れている" : "はずされている");
            continue;
        }
        char qbuf[QUESTION_SIZE];
        std::snprintf(qbuf, sizeof qbuf, "ここには%sがある，錠をこじあけますか？",
                      safe_qbuf("", 37, doname(box), an(simple_typename(box->kind)), "箱"));
        const char c = yn_function(qbuf, ynqchars, 'q');
        if (c == 'q') {
            *quit = true;
            return nullptr;
        }
        if (c == 'n') {
            continue;
        }
        if (kind == FORCE_LIGHTSABER) {
            You("%sで錠前を溶かし始めた．", xname(uwep));
        } else if (kind == FORCE_BLADE) {
            You("%sを鍵穴に入れてガチャガチャした．", xname(uwep));
        } else {
            pline("%sで殴りつけた．", xname(uwep));
        }
        return box;
    }
    return nullptr;
}

// The hero's own square: a box to force.
int force_box_here(int kind) {
    if (u.dz < 0) {
        pline("%sには鍵がかかっていそうな物はない．", hero_levitating() ? "ここ" : "そこ");
        return 0;
    }
    if (underfoot_refuses(uwep)) {
        return 0;
    }
    bool quit = false;
    object *box = offer_boxes_to_force(kind, &quit);
    if (quit) {
        return 0;
    }
    if (!box) {
        pline("それは無意味な行為だ．");
        return 0;
    }
    // Target, chance, turns and kind are all replaced together, so nothing of an earlier attempt
    // reaches forcelock.
    work_on_box(box);
    xlock.chance = force_chance(uwep, kind);
    xlock.turns_used = 0;
    xlock.pick_kind = kind;
    set_occupation(forcelock, "錠をこじあける", 0);
    return 1;
}

// A door next to the hero, in the last direction.
int force_door_there(int kind) {
    const int x = u.x + u.dx;
    const int y = u.y + u.dy;
    if (!isok(x, y)) {
        return 0;
    }
    monster *m = level.monster_grid[x][y];
    if (m && !m->buried && canspotmon(m) && m->appearance_kind != APPEARANCE_FURNITURE &&
        m->appearance_kind != APPEARANCE_OBJECT) {
        if (m->is_shopkeeper || m->form == &mons[PM_ORACLE]) {
            verbalize("自分が何をしているのか判っているのか？ジェダイよ．");
        } else {
            pline("%sはそれを評価しないんじゃないかな．", mon_nam(m));
        }
        return 0;
    }
    const int skill = objects[uwep->kind].skill;
    const int cls = uwep->class_code;
    // Digging tools, axes and lightsabers are handed to the digging code, which cuts through
    // instead of forcing. From here on, kind is therefore FORCE_BLADE or FORCE_BLUNT.
    if (((cls == WEAPON_CLASS || cls == TOOL_CLASS) && skill == skill::pick_axe) ||
        skill == skill::lightsaber || (cls == WEAPON_CLASS && skill == skill::axe)) {
        return use_pick_axe2(uwep);
    }
    if (!IS_DOOR(level.cells[x][y].terrain)) {
        if (is_drawbridge_wall(x, y) >= 0) {
            pline("自明な方法じゃ跳ね橋は降りない．");
        } else {
            pline("そこには扉はない%s．", blind_or_seen_ending());
        }
        return 0;
    }
    // A door with its own artifact key cannot be forced at all, whatever the weapon.
    if (artifact_door(x, y)) {
        pline("この扉はあまりにも強固でこじ開けることができない．");
        return 0;
    }
    switch (door_state(x, y)) {
    case D_NODOOR:
        pline("この戸口には扉がない．");
        return 0;
    case D_BROKEN:
        pline("この扉は壊れてしまっている．");
        return 0;
    case D_ISOPEN:
        pline("開いた扉はこじ開けられない．");
        return 0;
    default:
        break;
    }
    if (yn_function("扉を破壊しますか？", ynchars, 'n') != 'y') {
        return 0;
    }
    if (kind == FORCE_BLADE) {
        You("%sを割れ目にねじ込んでこじ開けた．", xname(uwep));
    } else {
        You("%sで扉を殴りつけはじめた．", xname(uwep));
    }
    // The same sum as for a box but not doubled: a +3 weapon with a large damage of 8 gives 11
    // where the box would get 22.
    xlock.chance = uwep->enchantment + objects[uwep->kind].large_damage;
    xlock.pick_kind = kind;
    xlock.turns_used = 0;
    work_on_door(x, y);
    set_occupation(forcedoor, "鍵をこじあける", 0);
    return 1;
}

// Blunt blows train strength; blades and lightsabers train dexterity.
void exercise_for_force(int kind) {
    exercise(kind == FORCE_BLUNT ? A_STR : A_DEX, true);
}

// The town watch in sight of a door the hero broke open calls for his arrest.
void watch_sees_door_broken() {
    for (monster *m = level.monster_list; m; m = m->next) {
        // Dead, already hostile and out-of-sight monsters are passed over. The first watchman left
        // raises the alarm, and the search stops so that only one shouts.
        if (m->hp <= 0 || !m->peaceful ||
            (m->form != &mons[PM_WATCHMAN] && m->form != &mons[PM_WATCH_CAPTAIN]) ||
            !pos_could_see(m->x, m->y)) {
            continue;
        }
        if (canspotmon(m)) {
            pline("%sは叫んだ：", Amonnam(m));
        } else {
            You_hear("誰かが叫んでいるのを聞いた：");
        }
        verbalize("止まれ泥棒！おまえを逮捕する！");
        angry_guards(false);
        return;
    }
}

} // namespace

// Sorts the wielded item into a kind of forcing, or passes a lock tool on to pick_lock, then
// resumes a matching attempt or asks for a direction. That direction decides between a box
// underfoot and a door beside the hero.
int doforce() {
    if (!uwep) {
        pline("武器なしで鍵をこじあけることはできない．");
        return 0;
    }
    if (u.trap_time && u.trap_kind == TT_WEB) {
        You("くもの巣に絡まった！");
        return 0;
    }
    const int skill = objects[uwep->kind].skill;
    const int cls = uwep->class_code;
    int kind = FORCE_BLUNT;
    if (skill == skill::lightsaber) {
        kind = FORCE_LIGHTSABER;
        if (!uwep->lit) {
            Your("%sは起動していない！", xname(uwep));
            return 0;
        }
    } else if (is_lock_tool(uwep->kind)) {
        object *tool = uwep; // picking may use it up; the wielding module lets go of it then
        return pick_lock(&tool);
    } else {
        // The skill must lie between dagger and lance in the order of the skill numbers, so that
        // order matters to this test. The three kinds named are shut out although their skill may
        // fit.
        if ((cls != WEAPON_CLASS && cls != TOOL_CLASS) || skill < skill::dagger ||
            skill > skill::lance || uwep->kind == FLAIL || uwep->kind == AKLYS ||
            uwep->kind == RUBBER_HOSE) {
            pline("%s武器なしで鍵をこじあけることはできない．", "適切な");
            return 0;
        }
        // Only weapons from dagger to saber are pushed in as blades. Everything else that got this
        // far, tools included, strikes as blunt.
        kind = cls == WEAPON_CLASS && skill >= skill::dagger && skill <= skill::saber ? FORCE_BLADE
                                                                                      : FORCE_BLUNT;
    }
    // The kind of forcing must match, not the very weapon; the chance stored at the start is kept.
    if (xlock.turns_used && kind == xlock.pick_kind) {
        if (!lock_target_here()) {
            reset_pick(); // what was being forced is gone: a new attempt
        } else if (xlock.box) {
            // Out of reach, the attempt is left as it is, so the hero can resume it once he is
            // down again.
            if (!can_reach_floor()) {
                pline("ざんねんながら，あなたは鍵穴に届かない．");
                return 0;
            }
            pline("箱の錠をこじあけるのを再開した．");
            set_occupation(forcelock, "鍵をこじあける", 0);
            return 1;
        } else {
            pline("扉をこじあけるのを再開した．");
            set_occupation(forcedoor, "扉をこじあける", 0);
            return 1;
        }
    }
    xlock.box = 0;
    if (!getdir(nullptr)) {
        return 0;
    }
    if (!u.dx && !u.dy) {
        return force_box_here(kind);
    }
    return force_door_there(kind);
}

// One turn at a locked box, with the same return values as picklock. Each turn may break a blade
// or make noise before the lock is rolled for.
int forcelock() {
    object *box = lock_box();
    if (!box) {
        xlock.turns_used = 0;
        return 0;
    }
    const int kind = xlock.pick_kind;
    // The earlier count is kept because giving up has different results: running out of turns
    // trains the hero, losing the weapon or his hands does not.
    const int spent = xlock.turns_used++;
    if (spent >= LOCK_TURNS_MAX || !uwep || hero_handless()) {
        pline("錠をこじ開けるのをあきらめた．");
        if (spent >= LOCK_TURNS_MAX) {
            exercise_for_force(kind);
        }
        xlock.turns_used = 0;
        return 0;
    }
    if (kind == FORCE_BLADE) {
        const int worse = std::max<int>(uwep->erosion, uwep->erosion2);
        // An unenchanted, uneroded blade risks 993 to 999 out of 1000, which is 0.7 per cent a
        // turn. With erosion 3 the range starts at 963, or 3.7 per cent. Enchantment shrinks the
        // die: at +7 the highest roll is 992, so an uneroded blade cannot break. A cursed blade is
        // exempt, and obj_resists can still save the others.
        if (rn2(1000 - uwep->enchantment) > 992 - 10 * worse && !uwep->cursed &&
            !obj_resists(uwep, 0, 99)) {
            pline("%sは壊れてしまった！", xname(uwep));
            useup(uwep);
            pline("錠をこじ開けるのをあきらめた．");
            exercise(A_DEX, true);
            xlock.turns_used = 0;
            return 0;
        }
    } else if (kind == FORCE_BLUNT) {
        // Each blunt blow can wake those nearby, even one that does not open the lock.
        wake_nearby();
    }
    if (rn2(100) >= xlock.chance) {
        return 1;
    }
    pline("錠をこじ開けた．");
    box->locked = 0;
    box->lock_broken = 1;
    // A blunt weapon wrecks the box one time in three and a lightsaber one in five. A blade spares
    // it.
    if ((kind == FORCE_BLUNT && !rn2(3)) || (kind == FORCE_LIGHTSABER && !rn2(5))) {
        // The id is dropped first, as smash_box deletes the box and the attempt must not name it
        // any longer.
        xlock.box = 0;
        smash_box(box);
    }
    exercise_for_force(kind);
    xlock.turns_used = 0;
    return 0;
}

// One turn at a door, with the same return values as picklock. worked_door_ahead has made sure
// that the door is ahead and still shut, so the stored coordinates can be used below.
int forcedoor() {
    if (!worked_door_ahead()) {
        return 0;
    }
    const int x = xlock.door_x;
    const int y = xlock.door_y;
    const char *how = xlock.pick_kind == FORCE_BLADE ? "こじ" : "壊して";
    if (xlock.turns_used++ >= LOCK_TURNS_MAX || hero_handless()) {
        You("扉を%s開けようとするのをあきらめた．", how);
        exercise(A_STR, true);
        xlock.turns_used = 0;
        return 0;
    }
    // The test is "greater than", so a chance of 11 succeeds on 0 to 11, twelve times in a
    // hundred.
    if (rn2(100) > xlock.chance) {
        return 1;
    }
    You("ドアを%s開けた．", how);
    const int state = door_state(x, y);
    if (state & D_TRAPPED) {
        b_trapped("扉", BODY_PART_ARM);
        set_door_state(x, y, D_NODOOR);
    } else {
        // A blade leaves a broken door in place, while blows knock it out and leave an empty
        // doorway.
        set_door_state(x, y, xlock.pick_kind == FORCE_BLADE ? D_BROKEN : D_NODOOR);
    }
    unblock_point(x, y);
    // A shop door is recorded at a cost of 400 and the shopkeeper's claim is settled at once. The
    // watch is looked for only when such a shop door also lies in a town.
    if (*in_rooms(x, y, RM_SHOP_BASE)) {
        add_damage(x, y, 400);
        pay_for_damage("壊す", false);
        if (in_town(x, y)) {
            watch_sees_door_broken();
        }
    }
    show_or_feel(x, y);
    exercise(A_STR, true);
    xlock.turns_used = 0;
    return 0;
}

// ================================================================ locking magic

namespace {

enum class lock_magic { locking, opening, striking, polymorph, other };

lock_magic magic_of(const object *zapped) {
    switch (zapped->kind) {
    case WAN_LOCKING:
    case SPE_WIZARD_LOCK:
        return lock_magic::locking;
    case WAN_OPENING:
    case SPE_KNOCK:
        return lock_magic::opening;
    case WAN_STRIKING:
    case SPE_FORCE_BOLT:
        return lock_magic::striking;
    case WAN_POLYMORPH:
    case SPE_POLYMORPH:
        return lock_magic::polymorph;
    default:
        return lock_magic::other;
    }
}

} // namespace

// Returns true only when the lock visibly changed. Striking is not handled here and comes back
// false with the box untouched.
bool boxlock(object *box, object *zapped) {
    switch (magic_of(zapped)) {
    case lock_magic::locking:
        if (box->locked) {
            return false;
        }
        pline("カチ！");
        box->locked = 1;
        // Locking also mends a lock that had been forced.
        box->lock_broken = 0;
        return true;
    case lock_magic::opening:
        if (!box->locked) {
            // Opening magic on an unlocked box quietly clears the broken mark but reports no
            // effect.
            box->lock_broken = 0;
            return false;
        }
        pline("コンコン！");
        box->locked = 0;
        return true;
    case lock_magic::polymorph:
        // The box may turn into something else, so an attempt on its id must not be resumed.
        if (xlock.box && xlock.box == box->id) {
            reset_pick();
        }
        return false;
    default:
        return false;
    }
}

// Applies lock magic to a door or secret door and returns whether it took effect. A secret door is
// first turned into a real one, then each kind of magic sets the new state, and the shared ending
// deals with message, noise, shop and any picking in progress.
bool doorlock(object *zapped, int x, int y) {
    map_cell &door = level.cells[x][y];
    const int key = artifact_door(x, y);
    const lock_magic magic = magic_of(zapped);
    if (door.terrain == TER_SECRET_DOOR) {
        if (magic != lock_magic::opening && magic != lock_magic::striking) {
            return false;
        }
        if (key) {
            cvt_sdoor_to_door(&door);
        } else {
            door.terrain = TER_DOOR;
            // The revealed door is closed but not locked, and it keeps a trap it already had.
            set_door_state(x, y, D_CLOSED | (door_state(x, y) & D_TRAPPED));
        }
        newsym(x, y);
        if (pos_in_sight(x, y)) {
            pline("壁から扉が現れた！");
        }
        // Opening magic has done its work by revealing the door. Striking goes on and smashes the
        // door it just uncovered.
        if (magic == lock_magic::opening) {
            return true;
        }
    }
    // Read only now, because the secret door branch may have rewritten the state.
    const int state = door_state(x, y);
    const char *msg = nullptr;
    int loudness = 0;
    bool res = true;
    switch (magic) {
    case lock_magic::locking:
        if (obstructed(x, y)) {
            return false;
        }
        if (t_at(x, y)) {
            pline("%sが出入口に立ちこめたが，%s．", "ほこり", "あっと言うまに飛び散った");
            return false;
        }
        // The trap bit is masked out, so a trapped door gets the same message as a plain one. It
        // is put back when the new state is written.
        switch (state & ~D_TRAPPED) {
        case D_CLOSED:
            msg = key ? "扉が閉まった！" : "扉に鍵がかかった！";
            break;
        case D_ISOPEN:
            msg = key ? "扉は勢いよく閉まった！" : "扉は勢いよく閉まり，鍵がかかった！";
            break;
        case D_BROKEN:
            msg = key ? "壊れた扉が集まって元通りになった！"
                      : "壊れた扉が集まって元通りになり，鍵がかかった！";
            break;
        case D_NODOOR:
            msg = "ほこりがたちこめ，集まって扉になった！";
            break;
        // A door already locked gets no message, and the false result leaves picking at it
        // undisturbed.
        default:
            res = false;
            break;
        }
        set_door_state(x, y, (key ? D_CLOSED : D_LOCKED) | (state & D_TRAPPED));
        // the blocking tables are read from the map: the door blocks once it is closed
        block_point(x, y);
        newsym(x, y);
        break;
    case lock_magic::opening:
        // Only an ordinary locked door responds; one with an artifact key resists.
        if (key || !(state & D_LOCKED)) {
            return false;
        }
        msg = "扉の鍵ははずれた！";
        set_door_state(x, y, D_CLOSED | (state & D_TRAPPED));
        break;
    case lock_magic::striking:
        // Open, broken and missing doors have nothing to smash, and a door with an artifact key
        // resists.
        if (key || !(state & (D_CLOSED | D_LOCKED))) {
            return false;
        }
        if (state & D_TRAPPED) {
            // A monster in the doorway takes the blast through mb_trapped. Without one, the player
            // just sees or hears the explosion, if messages are verbose.
            monster *m = level.monster_grid[x][y];
            if (m && !m->buried) {
                (void)mb_trapped(m);
            } else if (flags.verbose) {
                if (pos_in_sight(x, y)) {
                    pline("ちゅどーん！扉が爆発した．");
                } else if (flags.sound) {
                    You_hear("遠くの爆発音を聞いた．");
                }
            }
            set_door_state(x, y, D_NODOOR);
            unblock_point(x, y);
            newsym(x, y);
            // The explosion carries further than the breaking of a plain door, which uses 20.
            // Other magic leaves this at 0 and so wakes no one.
            loudness = 40;
        } else {
            set_door_state(x, y, D_BROKEN);
            if (flags.verbose) {
                if (pos_in_sight(x, y)) {
                    pline("扉は壊れ開いた！");
                } else if (flags.sound) {
                    You_hear("何かが壊れる音を聞いた．");
                }
            }
            unblock_point(x, y);
            newsym(x, y);
            if (vision_full_recalc) {
                vision_recalc(0); // the messages that follow see the opened view
            }
            loudness = 20;
        }
        break;
    default:
        impossible("magic (%d) attempted on door.", zapped->kind);
        break;
    }
    if (msg && pos_in_sight(x, y)) {
        pline("%s", msg);
    }
    if (loudness > 0) {
        wake_nearto(x, y, loudness);
        if (*in_rooms(x, y, RM_SHOP_BASE)) {
            add_damage(x, y, 0);
        }
    }
    // The lock has changed under the hero's hands, so the stored work is void. The test must come
    // before both calls, as it reads the occupation and the target that they clear.
    if (res && picking_at(x, y)) {
        stop_occupation();
        reset_pick();
    }
    return res;
}

// ================================================================ the attempt across a save

namespace {

enum : uint8_t { LOCK_ON_DOOR = 1 };

// Writer and reader go through this one list, so the two layouts cannot drift apart. The last
// field ends at byte 24, and the record must be at least that long.
template <class IO>
void lock_work_fields(IO &io, uint32_t &box, int8_t &x, int8_t &y, uint8_t &bits, int32_t &kind,
                      int32_t &chance, int32_t &turns, int32_t &key) {
    io.field(0, box);
    io.field(4, x);
    io.field(5, y);
    io.field(6, bits);
    // Byte 7 is skipped. save_lock_work clears the whole record first, so it is written as 0.
    io.field(8, kind);
    io.field(12, chance);
    io.field(16, turns);
    io.field(20, key);
}

// Per cent chances lie well inside this; a record beyond it is damaged.
constexpr int LOCK_CHANCE_BOUND = 1000;

} // namespace

void save_lock_work(int fd, int mode) {
    if (!(mode & (SAVE_COUNT | SAVE_WRITE))) {
        return;
    }
    // an attempt left on another level has nothing here to go on with
    lock_work w = on_level(&xlock.where, &u.level_now) ? xlock : lock_work{};
    // The artifact number is kept even when the rest is blanked for an attempt on another level.
    w.key_artifact = xlock.key_artifact;
    uint32_t box = w.box;
    // Coordinates are written as 0 without a door, because restore_lock_work rejects any others in
    // that case.
    int8_t x = static_cast<int8_t>(w.door_cell ? w.door_x : 0);
    int8_t y = static_cast<int8_t>(w.door_cell ? w.door_y : 0);
    uint8_t bits = w.door_cell ? LOCK_ON_DOOR : 0;
    int32_t kind = w.pick_kind, chance = w.chance, turns = w.turns_used, key = w.key_artifact;
    uint8_t rec[LOCK_WORK_FILE_SIZE] = {};
    record_writer io{rec};
    lock_work_fields(io, box, x, y, bits, kind, chance, turns, key);
    bwrite(fd, rec, sizeof rec);
}

// Reads one record and checks every field before touching xlock, so a short or damaged record
// returns false and leaves the current attempt as it was.
bool restore_lock_work(int fd) {
    uint8_t rec[LOCK_WORK_FILE_SIZE];
    if (!mread_whole(fd, rec, sizeof rec)) {
        return false;
    }
    uint32_t box = 0;
    int8_t x = 0, y = 0;
    uint8_t bits = 0;
    int32_t kind = 0, chance = 0, turns = 0, key = 0;
    record_reader io{rec};
    lock_work_fields(io, box, x, y, bits, kind, chance, turns, key);
    const bool door = bits & LOCK_ON_DOOR;
    const bool kind_ok = kind == FORCE_BLUNT || kind == FORCE_BLADE || kind == FORCE_LIGHTSABER ||
                         is_lock_tool(kind);
    // Refused are unknown bits, door and box together, a door off the map, coordinates without a
    // door, an unknown kind, numbers out of range, and spent turns with no target to have spent
    // them on.
    if ((bits & ~LOCK_ON_DOOR) || (door && box) || (door && !isok(x, y)) || (!door && (x || y)) ||
        !kind_ok || chance < -LOCK_CHANCE_BOUND || chance > LOCK_CHANCE_BOUND || turns < 0 ||
        turns > LOCK_TURNS_MAX || key < 0 || key > NROFARTIFACTS || (turns && !door && !box)) {
        return false;
    }
    xlock = lock_work{};
    xlock.door_cell = door;
    xlock.door_x = x;
    xlock.door_y = y;
    xlock.box = box;
    // The level is not in the record. Only an attempt on the hero's own level is saved, so his
    // current level is the right one, and it must be set before this runs.
    xlock.where = u.level_now;
    xlock.pick_kind = kind;
    xlock.chance = chance;
    xlock.turns_used = turns;
    xlock.key_artifact = key;
    return true;
}
