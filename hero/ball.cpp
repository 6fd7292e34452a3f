// The ball and chain of a punished hero: placing, dragging and dropping them.
#include "hero/ball.h"

#include <cstdlib>
#include <initializer_list>

#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "persist/end.h"
#include "terrain/dbridge.h"
#include "terrain/dothrow.h"
#include "terrain/trap.h"

namespace {

// The remembered-object part of a square's memory (with the mark that it is a corpse).
constexpr uint32_t MEM_THING = MEM_OBJECT_MASK | MEM_CORPSE;

// Reads just the object bits of the square's memory, so the value can later go back through
// remember_at without touching what else the square remembers.
int32_t remembered_at(int x, int y) {
    return static_cast<int32_t>(level.cells[x][y].memory & MEM_THING);
}

// Swaps the object bits and keeps the others. The mask on thing stops a stray bit in the argument
// from altering the rest of the memory word.
void remember_at(int x, int y, int32_t thing) {
    uint32_t &m = level.cells[x][y].memory;
    m = (m & ~MEM_THING) | (static_cast<uint32_t>(thing) & MEM_THING);
}

// Reads through uball, so callers must know that the hero has a ball before they ask.
bool ball_carried() {
    return uball->place == OBJ_INVENT;
}

// Rock or a closed door: where the chain cannot lie.
bool chain_rock(int x, int y) {
    const map_cell &c = level.cells[x][y];
    return IS_ROCK(c.terrain) || (IS_DOOR(c.terrain) && (c.info & (D_CLOSED | D_LOCKED)));
}

bool is_pit_or_hole(const trap *t) {
    return t && (t->kind == PIT || t->kind == SPIKED_PIT || t->kind == HOLE || t->kind == TRAPDOOR);
}

// The square is noted before the object leaves the map, because newsym has to redraw the place it
// left.
void lift_off_map(object *obj) {
    const int x = obj->x, y = obj->y;
    obj_extract_self(obj);
    newsym(x, y);
}

// A blind hero feels one of ball and chain move to (x, y): the square it leaves shows again
// what was remembered under it, or the other one when that lay beneath and was felt.
void move_one_felt(object *moved, object *other, int32_t &under_moved, int32_t &under_other,
                   int felt_moved, int felt_other, int moved_on_top, int x, int y) {
    // The bits of ball_chain_felt are 1 for the ball and 2 for the chain. felt_moved and
    // felt_other are those bits for the two pieces, and moved_on_top is the ball_chain_order value
    // that puts the moved one uppermost: 2 for the ball, 1 for the chain.
    if (u.ball_chain_felt & felt_moved) {
        const bool shared = moved->x == other->x && moved->y == other->y;
        if (shared && u.ball_chain_order == moved_on_top && (u.ball_chain_felt & felt_other)) {
            map_object(other, 0);
        } else {
            remember_at(moved->x, moved->y, under_moved);
        }
        // The piece has not been felt on its new square yet, so a later move must not restore
        // memory there on its account.
        u.ball_chain_felt &= ~felt_moved;
    }
    // Read before the piece arrives. If the other piece already lies on the target square, the
    // memory there may show that piece, so what was saved from beneath it is taken instead.
    under_moved = (x != other->x || y != other->y) ? remembered_at(x, y) : under_other;
    movobj(moved, x, y);
}

} // namespace

// Lays both pieces at the hero's feet, so the hero's position must be final before the call. A
// carried ball stays in the inventory and the chain alone is laid.
void placebc() {
    if (!uchain || !uball) {
        impossible("Where are your ball and chain?");
        return;
    }
    (void)flooreffects(uchain, u.x, u.y, "");
    if (!ball_carried()) {
        (void)flooreffects(uball, u.x, u.y, "");
        place_object(uball, u.x, u.y);
        // 1 means the chain is uppermost, which holds because the chain is placed after the ball
        // below. 0 means the two share no pile.
        u.ball_chain_order = 1;
    } else {
        u.ball_chain_order = 0;
    }
    place_object(uchain, u.x, u.y);
    // Both saved memories are taken before newsym redraws the square, so they hold what was
    // remembered there before ball and chain were shown.
    u.ball_glyph = u.chain_glyph = remembered_at(u.x, u.y);
    newsym(u.x, u.y);
}

// Takes off the map whatever part of ball and chain lies on the floor. A carried ball stays
// carried, and for a swallowed hero nothing is touched.
void unplacebc() {
    if (u_swallowed()) {
        return;
    }
    if (!ball_carried() && uball->place == OBJ_FLOOR) {
        const int x = uball->x, y = uball->y;
        obj_extract_self(uball);
        // A blind hero who felt the ball here has it in the square's memory. The saved object bits
        // replace it before the redraw, or the ball would go on being shown where it no longer
        // lies.
        if (hero_blind() && (u.ball_chain_felt & 1)) {
            remember_at(x, y, u.ball_glyph);
        }
        newsym(x, y);
    }
    if (uchain->place == OBJ_FLOOR) {
        const int x = uchain->x, y = uchain->y;
        obj_extract_self(uchain);
        if (hero_blind() && (u.ball_chain_felt & 2)) {
            remember_at(x, y, u.chain_glyph);
        }
        newsym(x, y);
    }
    u.ball_chain_felt = 0;
}

namespace {

// What lay_unplaced_bc laid at the hero's feet for a save, to be lifted again should the game go
// on (a save refused) while ball and chain still wait off the map.
bool ball_laid_for_save = false, chain_laid_for_save = false;

} // namespace

// Places only pieces that are in no list at all (OBJ_FREE). The two flags record which ones, so
// that lift_unplaced_bc can undo this call and leave alone a piece that was on the floor already.
void lay_unplaced_bc() {
    ball_laid_for_save = chain_laid_for_save = false;
    if (!uball || !uchain) {
        return;
    }
    if (uball->place == OBJ_FREE) {
        place_object(uball, u.x, u.y);
        ball_laid_for_save = true;
    }
    if (uchain->place == OBJ_FREE) {
        place_object(uchain, u.x, u.y);
        chain_laid_for_save = true;
    }
}

void lift_unplaced_bc() {
    // The flags are copied and cleared before the early return, so a hero freed of his ball in the
    // meantime leaves no stale flag for a later call.
    const bool ball_laid = ball_laid_for_save, chain_laid = chain_laid_for_save;
    ball_laid_for_save = chain_laid_for_save = false;
    if (!uball || !uchain) {
        return;
    }
    if (uchain->place == OBJ_FLOOR && (chain_laid || u_swallowed())) {
        obj_extract_self(uchain);
    }
    if (uball->place == OBJ_FLOOR && (ball_laid || u_swallowed())) {
        obj_extract_self(uball);
    }
}

// Answers 0 when the two share no floor square, 1 when the chain lies above the ball and 2 when
// the ball lies above the chain. The pile is walked from its head, so the first of the two met is
// the upper one: a pile of dagger, chain, ball gives 1.
int bc_order() {
    if (uchain->x != uball->x || uchain->y != uball->y || ball_carried() || u_swallowed()) {
        return 0;
    }
    for (object *o = level.object_grid[uball->x][uball->y]; o; o = o->link.next_here) {
        if (o == uchain) {
            return 1;
        }
        if (o == uball) {
            return 2;
        }
    }
    impossible("bc_order:  ball&chain not in same location!");
    return 0;
}

// Prepares the saved memories that the blind branches of move_bc and unplacebc restore from. Both
// pieces count as felt (3), or the chain alone (2) when the ball is carried.
void set_bc(int already_blind) {
    const bool ball_on_floor = !ball_carried();
    // The order has to be taken while both pieces still lie in the pile, since they are lifted
    // below and put back by it.
    u.ball_chain_order = bc_order();
    u.ball_chain_felt = ball_on_floor ? 3 : 2;
    // Without sight, lifting the pieces and redrawing would not show what lies beneath, so the
    // memory of the hero's own square serves for both.
    if (already_blind || u_swallowed()) {
        u.ball_glyph = u.chain_glyph = remembered_at(u.x, u.y);
        return;
    }
    const int cx = uchain->x, cy = uchain->y;
    obj_extract_self(uchain);
    int bx = 0, by = 0;
    if (ball_on_floor) {
        bx = uball->x;
        by = uball->y;
        obj_extract_self(uball);
    }
    // With the pieces lifted, the redraw puts into memory what lies under them, and that is what
    // gets saved. They are then put back and the square drawn again.
    newsym(cx, cy);
    u.chain_glyph = remembered_at(cx, cy);
    if (!ball_on_floor || bx != cx || by != cy) {
        place_object(uchain, cx, cy);
        newsym(cx, cy);
        if (ball_on_floor) {
            newsym(bx, by);
            u.ball_glyph = remembered_at(bx, by);
            place_object(uball, bx, by);
            newsym(bx, by);
        }
        return;
    }
    u.ball_glyph = u.chain_glyph;
    // place_object lays on top of the pile, so the lower piece goes back first: the ball when the
    // order is 1, otherwise the chain.
    if (u.ball_chain_order == 1) {
        place_object(uball, bx, by);
        place_object(uchain, cx, cy);
    } else {
        place_object(uchain, cx, cy);
        place_object(uball, bx, by);
    }
    newsym(bx, by);
}

// Works in two halves around the hero's move: before nonzero lifts the pieces, before zero lays
// them at the given squares. Bit 1 of control says the ball moves, bit 2 the chain. Both halves
// must be called with the same control, and between them a sighted hero's pieces are off the map.
void move_bc(int before, int control, int ballx, int bally, int chainx, int chainy) {
    if (!hero_blind()) {
        if (before) {
            // When neither piece moves, the pile must come back as it was, so its order is noted
            // before lifting. When one moves, control alone decides the order.
            if (!control) {
                u.ball_chain_order = bc_order();
            }
            lift_off_map(uchain);
            if (!ball_carried()) {
                lift_off_map(uball);
            }
            return;
        }
        // A chain that moves ends up on top, also when both move. With control 1 the ball is laid
        // last and covers the chain.
        const bool chain_on_top = (control & 2) || (!control && u.ball_chain_order == 1);
        if (chain_on_top) {
            if (!ball_carried()) {
                place_object(uball, ballx, bally);
            }
            place_object(uchain, chainx, chainy);
        } else {
            place_object(uchain, chainx, chainy);
            if (!ball_carried()) {
                place_object(uball, ballx, bally);
            }
        }
        newsym(chainx, chainy);
        if (!ball_carried()) {
            newsym(ballx, bally);
        }
        return;
    }
    // For a blind hero nothing is lifted in the first half, so the second half still finds the old
    // squares in uball and uchain and can restore their memory.
    if (before) {
        return;
    }
    // Both old squares are restored before either new one is read. In a drag the ball goes to the
    // square the chain leaves, so reading first could save the chain itself as the thing lying
    // under the ball.
    if ((control & 3) == 3) {
        if (u.ball_chain_felt & 1) {
            remember_at(uball->x, uball->y, u.ball_glyph);
        }
        if (u.ball_chain_felt & 2) {
            remember_at(uchain->x, uchain->y, u.chain_glyph);
        }
        u.ball_chain_felt = 0;
        u.ball_glyph = remembered_at(ballx, bally);
        u.chain_glyph = remembered_at(chainx, chainy);
        movobj(uball, ballx, bally);
        movobj(uchain, chainx, chainy);
    } else if (control & 1) {
        move_one_felt(uball, uchain, u.ball_glyph, u.chain_glyph, 1, 2, 2, ballx, bally);
    } else if (control & 2) {
        move_one_felt(uchain, uball, u.chain_glyph, u.ball_glyph, 2, 1, 1, chainx, chainy);
    }
    u.ball_chain_order = bc_order();
}

namespace {

// A knight's move from the ball: the chain takes one of the two squares between, avoiding rock;
// true when both are rock, or the hero's path would have the chain drag round a corner.
bool knights_move_chain(int x, int y, bool in_rock, bool allow_drag, int *chainx, int *chainy) {
    const int bx = uball->x, by = uball->y;
    int tx1, ty1, tx2, ty2;
    // With the ball at (10,10) and a step to (11,12), the candidates are (11,11) and (10,11). For
    // a step to (12,11) they are (11,11) and (11,10). Each touches both ends.
    if (std::abs(x - bx) == 1) {
        tx1 = x;
        ty1 = (y + by) / 2;
        tx2 = bx;
        ty2 = (y + by) / 2;
    } else {
        tx1 = (x + bx) / 2;
        ty1 = y;
        tx2 = (x + bx) / 2;
        ty2 = by;
    }
    const bool rock1 = chain_rock(tx1, ty1), rock2 = chain_rock(tx2, ty2);
    if (rock1 && rock2 && !in_rock) {
        return true;
    }
    // One candidate is rock: (rx, ry) is that one and (ox, oy) the open one.
    if ((rock1 != rock2) && !in_rock) {
        const int rx = rock1 ? tx1 : tx2, ry = rock1 ? ty1 : ty2;
        const int ox = rock1 ? tx2 : tx1, oy = rock1 ? ty2 : ty1;
        // Measured from the square the hero is leaving. With the ball at (10,10), a step from
        // (12,11) to (11,12) starts at squared distance 5; if (11,11) is rock, it lies at distance
        // 1 from the target, and the ball is dragged rather than the chain led round the corner.
        const int from_ball = dist2(u.x, u.y, bx, by);
        if (allow_drag && ((from_ball == 5 && dist2(x, y, rx, ry) == 1) ||
                           (from_ball == 4 && dist2(x, y, rx, ry) == 2))) {
            return true;
        }
        *chainx = ox;
        *chainy = oy;
        return false;
    }
    const int d1 = dist2(tx1, ty1, uchain->x, uchain->y);
    const int d2 = dist2(tx2, ty2, uchain->x, uchain->y);
    // The candidate nearer to the chain's present square wins. Only a tie costs a random draw.
    const bool first = d1 < d2 || (d1 == d2 && rn2(2));
    *chainx = first ? tx1 : tx2;
    *chainy = first ? ty1 : ty2;
    return false;
}

// Only the chain moves while the ball stays, to a square by the ball's distance from (x, y);
// true when that square is rock the chain cannot take, so that the ball is dragged instead.
bool place_chain_only(int x, int y, bool allow_drag, int *chainx, int *chainy) {
    // If hero, chain or ball is in rock already, rock no longer bars the chain; otherwise someone
    // moving through rock would drag the ball at every turn.
    const bool in_rock =
        chain_rock(u.x, u.y) || chain_rock(uchain->x, uchain->y) || chain_rock(uball->x, uball->y);
    const int bx = uball->x, by = uball->y;
    const int d = dist2(x, y, bx, by);
    bool drag = false;
    // The caller has made sure the ball is at most two squares away in either direction, so the
    // squared distance can only be 0, 1, 2, 4, 5 or 8. Where a case breaks without writing, the
    // chain keeps the square that the caller put into chainx and chainy.
    switch (d) {
    case 8: {
        // Two squares off on the diagonal, just one square touches both ends: (11,11) for (10,10)
        // and (12,12).
        const int mx = (bx + x) / 2, my = (by + y) / 2;
        if (chain_rock(mx, my) && !in_rock) {
            drag = true;
        } else {
            *chainx = mx;
            *chainy = my;
        }
        break;
    }
    case 5:
        drag = knights_move_chain(x, y, in_rock, allow_drag, chainx, chainy);
        break;
    case 4: {
        // A squared distance of 2 or less means the same or a neighbouring square. A chain that
        // already touches both ends need not move, even if it is off the straight line between
        // them.
        if (dist2(x, y, uchain->x, uchain->y) <= 2 && dist2(bx, by, uchain->x, uchain->y) <= 2) {
            break;
        }
        const int mx = (bx + x) / 2, my = (by + y) / 2;
        if (chain_rock(mx, my) && !in_rock) {
            drag = true;
        } else {
            *chainx = mx;
            *chainy = my;
        }
        break;
    }
    case 2:
        // The chain is two squares straight behind the target and slides one square along that
        // line. With the ball at (10,10), the target (11,11) and the chain at (9,11), it goes to
        // (10,11), which touches both.
        if (dist2(x, y, uchain->x, uchain->y) == 4) {
            int nx = uchain->x, ny = uchain->y;
            if (uchain->y == y) {
                nx = bx;
            } else {
                ny = by;
            }
            if (chain_rock(nx, ny) && !in_rock) {
                drag = true;
            } else {
                *chainx = nx;
                *chainy = ny;
            }
            break;
        }
        [[fallthrough]];
    case 1:
    case 0:
        if (dist2(x, y, uchain->x, uchain->y) <= 2 && dist2(bx, by, uchain->x, uchain->y) <= 2) {
            break;
        }
        // The square the hero leaves is preferred if it links target and ball; failing that, the
        // chain goes under him on the target square.
        if (dist2(x, y, u.x, u.y) <= 2 && dist2(bx, by, u.x, u.y) <= 2) {
            *chainx = u.x;
            *chainy = u.y;
        } else {
            *chainx = x;
            *chainy = y;
        }
        break;
    default:
        impossible("bad chain movement");
        break;
    }
    return drag;
}

// The chain lies over water or a hole: the ball drags the hero onto it, striking whatever stands
// there first. True when it did, and the step the hero meant is not taken; a levitating hero
// only feels the pull.
bool pulled_by_the_ball(int *bc_control, int *ballx, int *bally, int *chainx, int *chainy) {
    const int cx = uchain->x, cy = uchain->y;
    trap *t = t_at(cx, cy);
    // Deep water other than TER_POOL does not count when the ball lies in such water as well, so a
    // hero already dragging the ball through it is not pulled at each step.
    const bool watery = is_pool(cx, cy) &&
                        (level.cells[cx][cy].terrain == TER_POOL || !is_pool(uball->x, uball->y) ||
                         level.cells[uball->x][uball->y].terrain == TER_POOL);
    if (!watery && !is_pit_or_hole(t)) {
        return false;
    }
    // Returning false lets the drag go on as usual; the trap is merely revealed.
    if (hero_levitating()) {
        You("鉄球に引っぱられた．");
        if (t) {
            t->seen = 1;
        }
        return false;
    }
    You("鉄球にぐいと引っぱられた！");
    monster *mon = level.monster_grid[cx][cy];
    if (mon && !mon->buried) {
        // The blow lands when tmp reaches a roll of 1 to 20, so a tmp of 5 hits five times in
        // twenty and one of 0 or less misses.
        const int tmp = -2 + hero_luck() + find_mac(mon) + omon_adj(mon, uball, true);
        if (tmp >= rnd(20)) {
            (void)hmon(mon, uball, 3);
        } else {
            miss(xname(uball), mon);
        }
    }
    // Looked up again, since the blow may have killed the monster or moved it. If one still stands
    // there, the hero keeps his square, but the ball is moved and true is returned all the same.
    monster *there = level.monster_grid[cx][cy];
    if (!there || there->buried) {
        const int ox = u.x, oy = u.y;
        u.x = static_cast<int8_t>(cx);
        u.y = static_cast<int8_t>(cy);
        newsym(ox, oy);
    }
    nomul(0);
    *bc_control = 1;
    // Only the ball moves here, onto the chain's square. Both halves of the move are done on the
    // spot, so drag_ball's caller must not lay the pieces again.
    move_bc(1, 1, *ballx, *bally, *chainx, *chainy);
    *ballx = uchain->x;
    *bally = uchain->y;
    move_bc(0, 1, *ballx, *bally, *chainx, *chainy);
    // Comes after ball and chain are back on the map, because the water or hole may take the hero
    // elsewhere at once.
    spoteffects(true);
    return true;
}

} // namespace

// Works out where ball and chain go for a move to (x, y) and does the first half of move_bc. On
// true the caller must finish with move_bc(0, ...) and the values handed back; on false the pieces
// are already on the map and the step is refused.
bool drag_ball(int x, int y, int *bc_control, int *ballx, int *bally, int *chainx, int *chainy,
               bool *cause_delay, bool allow_drag) {
    *ballx = uball->x;
    *bally = uball->y;
    *chainx = uchain->x;
    *chainy = uchain->y;
    *bc_control = 0;
    *cause_delay = false;
    // The chain reaches the target from where it lies, so neither piece moves. The lift is still
    // made, to match the caller's second half.
    if (dist2(x, y, uchain->x, uchain->y) <= 2) {
        move_bc(1, 0, *ballx, *bally, *chainx, *chainy);
        return true;
    }
    const bool carried = ball_carried();
    if (carried || distmin(x, y, uball->x, uball->y) <= 2) {
        *bc_control = 2;
        move_bc(1, 2, *ballx, *bally, *chainx, *chainy);
        if (carried) {
            // the chain lies next to the hero or under him: a step out of its reach takes it
            // to the square he left, which is next to the one he steps to
            if (distmin(x, y, uchain->x, uchain->y) > 1) {
                *chainx = u.x;
                *chainy = u.y;
            }
            return true;
        }
        if (!place_chain_only(x, y, allow_drag, chainx, chainy)) {
            return true;
        }
        // the chain cannot go there: put it back and drag the ball instead
        *chainx = uchain->x;
        *chainy = uchain->y;
        // Completes the first half begun above, so that the checks below find the chain on the map
        // and the drag can start its own lift.
        move_bc(0, *bc_control, *ballx, *bally, *chainx, *chainy);
        *bc_control = 0;
    }

    // the drag case
    if (near_capacity() >= MOD_ENCUMBER && dist2(x, y, u.x, u.y) <= 2) {
        You("%s重い鉄球をひきずることができない．", invent ? "それだけの荷物を持ったまま" : "");
        nomul(0);
        return false;
    }
    // the square the chain lay on, which the dragged ball takes
    const int cx = uchain->x, cy = uchain->y;
    // On true the pull has already laid both pieces, and the hero may stand on the chain's old
    // square.
    if (pulled_by_the_ball(bc_control, ballx, bally, chainx, chainy)) {
        return false;
    }
    *bc_control = 3;
    move_bc(1, 3, *ballx, *bally, *chainx, *chainy);
    // On an ordinary step everything shifts up by one: ball (10,10), chain (11,10) and a hero
    // going from (12,10) to (13,10) give ball (11,10) and chain (12,10). On a longer move both
    // land on the target.
    if (dist2(x, y, u.x, u.y) <= 2) {
        *ballx = cx;
        *bally = cy;
        *chainx = u.x;
        *chainy = u.y;
    } else {
        *ballx = *chainx = x;
        *bally = *chainy = y;
    }
    *cause_delay = true;
    return true;
}

// First of three steps around setting the hero on a new square: this one before the move, then
// bc_move_for_put, then bc_lay_after_put once he is there. If the ball neither reaches nor may be
// dragged, both are taken off the map here.
bc_put bc_plan_put(int x, int y, bool allow_drag) {
    bc_put put;
    if (!uball || uball->place == OBJ_FREE) {
        return put;
    }
    put.active = true;
    if (!ball_carried() && distmin(x, y, uball->x, uball->y) <= 2) {
        put.in_range = true;
        put.drag = allow_drag;
    } else if (allow_drag && distmin(u.x, u.y, x, y) <= 1) {
        put.drag = true;
    } else {
        unplacebc();
    }
    return put;
}

void bc_move_for_put(bc_put &put, int x, int y) {
    if (!put.active || !(put.in_range || put.drag)) {
        return;
    }
    int bc_control = 0, ballx = 0, bally = 0, chainx = 0, chainy = 0;
    bool cause_delay = false;
    if (drag_ball(x, y, &bc_control, &ballx, &bally, &chainx, &chainy, &cause_delay, put.drag)) {
        move_bc(0, bc_control, ballx, bally, chainx, chainy);
        return;
    }
    // the ball would not follow (too heavy to drag, or it pulled the hero back onto the chain),
    // yet the hero is put on (x, y) all the same: ball and chain come along with him as on a
    // teleport, never left out of the chain's reach, and a hold met where he was pulled stays
    // with that square
    u.trap_time = 0;
    unplacebc();
    // With both flags off and active still set, bc_lay_after_put will lay the pieces at the hero's
    // new square.
    put.in_range = false;
    put.drag = false;
}

// Lays the pieces only where they were taken off the map; in the other cases move_bc has already
// done it.
void bc_lay_after_put(const bc_put &put) {
    if (put.active && !put.in_range && !put.drag) {
        placebc();
    }
}

bc_flight bc_take_off() {
    bc_flight flight;
    if (!uball || !uchain || uchain->place != OBJ_FLOOR) {
        return flight;
    }
    // Must precede the lifting, since bc_order reads the pile.
    flight.order = bc_order();
    flight.chain = true;
    flight.chainx = uchain->x;
    flight.chainy = uchain->y;
    if (uball->place == OBJ_FLOOR) {
        flight.ball = true;
        flight.ballx = uball->x;
        flight.bally = uball->y;
        lift_off_map(uball);
    }
    lift_off_map(uchain);
    return flight;
}

void bc_land(const bc_flight &flight) {
    // A piece is put back only if it was lifted by bc_take_off and is still in no list; one placed
    // elsewhere or gone in the meantime is left alone.
    const bool ball = flight.ball && uball && uball->place == OBJ_FREE;
    const bool chain = flight.chain && uchain && uchain->place == OBJ_FREE;
    // the pile as it was: what lay on top is laid last
    if (ball && flight.order == 1) {
        place_object(uball, flight.ballx, flight.bally);
    }
    if (chain) {
        place_object(uchain, flight.chainx, flight.chainy);
        newsym(flight.chainx, flight.chainy);
    }
    if (ball && flight.order != 1) {
        place_object(uball, flight.ballx, flight.bally);
    }
    if (ball) {
        newsym(flight.ballx, flight.bally);
    }
}

void drop_ball(int x, int y) {
    if (hero_blind()) {
        u.ball_chain_order = bc_order();
        // If ball and chain share the square, its memory may show the chain, so what was saved
        // from under the chain is used.
        u.ball_glyph = u.ball_chain_order ? u.chain_glyph : remembered_at(x, y);
    }
    if (x == u.x && y == u.y) {
        return;
    }
    // A hold of kind TT_INFLOOR is not broken: trap_time stays set, and the test below then keeps
    // the hero from being drawn into water or a pit.
    if (u.trap_time && u.trap_kind != TT_INFLOOR) {
        switch (u.trap_kind) {
        case TT_PIT:
            pline("鉄球は%sからあなたを引っぱり出した！", "落し穴");
            break;
        case TT_WEB:
            pline("鉄球は%sからあなたを引っぱり出した！", "くもの巣");
            pline("くもの巣はこわれた！");
            if (trap *t = t_at(u.x, u.y)) {
                deltrap(t);
            }
            break;
        case TT_LAVA:
            pline("鉄球は%sからあなたを引っぱり出した！", "溶岩");
            break;
        case TT_BEARTRAP: {
            pline("鉄球は%sからあなたを引っぱり出した！", "熊の罠");
            // The left leg is hurt two times in three, for 500 to 1499 turns. A rider is spared
            // the message and the loss of hit points, though the wound is set all the same.
            const bool left = rn2(3) != 0;
            set_wounded_legs(left ? LEFT_SIDE : RIGHT_SIDE, rn2(1000) + 500);
            if (!u.steed) {
                Your("%s%sはひどい傷を負った．", left ? "左" : "右", body_part(BODY_PART_LEG));
                losehp(2, "熊の罠から抜けようと足を引っぱって", KILLED_BY);
            }
            break;
        }
        default:
            break;
        }
        u.trap_time = 0;
        fill_pit(u.x, u.y);
    }
    u.prev_x = u.x;
    u.prev_y = u.y;
    monster *mon = level.monster_grid[x][y];
    trap *t = t_at(x, y);
    // The hero goes onto the ball's own square only if it is water, a pit or a hole that can take
    // him. Otherwise he stops one step short: a ball at x 15 with dx 1 leaves him at 14.
    if (!hero_levitating() && !(mon && !mon->buried) && !u.trap_time &&
        (is_pool(x, y) || is_pit_or_hole(t))) {
        u.x = static_cast<int8_t>(x);
        u.y = static_cast<int8_t>(y);
    } else {
        u.x = static_cast<int8_t>(x - u.dx);
        u.y = static_cast<int8_t>(y - u.dy);
    }
    vision_full_recalc = 1;
    if (hero_blind()) {
        if (u.ball_chain_felt & 2) {
            remember_at(uchain->x, uchain->y, u.chain_glyph);
        }
        u.ball_chain_felt = 0;
        u.chain_glyph = u.ball_chain_order ? u.ball_glyph : remembered_at(u.x, u.y);
    }
    movobj(uchain, u.x, u.y);
    if (hero_blind()) {
        u.ball_chain_order = bc_order();
    }
    newsym(u.prev_x, u.prev_y);
    // Runs after the chain has followed, since the new square may move the hero on. No step taken
    // means no effects and no loss of luck.
    if (u.x != u.prev_x || u.y != u.prev_y) {
        spoteffects(true);
        if (In_sokoban(&u.level_now)) {
            change_luck(-1);
        }
    }
}

// Each slot that holds the ball is emptied before freeinv, so none goes on pointing at an object
// that has left the inventory.
void let_go_of_ball() {
    if (uswapwep == uball) {
        setuswapwep(nullptr);
    }
    if (uquiver == uball) {
        setuqwep(nullptr);
    }
    if (uwep == uball) {
        setuwep(nullptr);
    }
    freeinv(uball);
}

void ballfall() {
    // Decided before let_go_of_ball, which empties uwep and changes the ball's place. A wielded
    // ball or one on the hero's own square spares him; otherwise it strikes four times in five.
    const bool hits =
        (ball_carried() || uball->x != u.x || uball->y != u.y) && uwep != uball && rn2(5);
    if (ball_carried()) {
        pline("驚いてあなたは鉄球を落した．");
        let_go_of_ball();
    }
    if (!hits) {
        return;
    }
    // Gives 25 to 31 points, cut to a flat 3 by a metallic helmet; any other helmet changes
    // nothing.
    int dmg = rn2(7) + 25;
    pline("鉄球はあなたの%sの上に落ちた．", body_part(BODY_PART_HEAD));
    if (uarmh) {
        if (is_metallic_kind(uarmh->kind)) {
            pline("幸運にも，あなたは固い兜を身につけていた．");
            dmg = 3;
        } else if (flags.verbose) {
            Your("%sでは守れない．", xname(uarmh));
        }
    }
    losehp(dmg, "鉄球で頭を打って", KILLED_BY);
}

void litter() {
    const int capacity = weight_cap();
    object *next = nullptr;
    for (object *o = invent; o; o = next) {
        // Fetched first, because dropx takes the object out of the list being walked.
        next = o->next;
        // The chance grows with weight: an object of 100 against a capacity of 500 falls one time
        // in five.
        if (o != uball && static_cast<int>(o->total_weight) >= rnd(capacity) && canletgo(o, "")) {
            You("%sと一緒に階段を降りた．", xname(o));
            dropx(o);
        }
    }
}

void drag_down() {
    const bool carried = ball_carried();
    // The ball pulls him forward if it was wielded or his hands were empty, otherwise one time in
    // three. A ball that was not carried takes the path from behind.
    const bool forward = carried && (uwep == uball || !uwep || !rn2(3));
    if (carried) {
        You("鉄球を手から落してしまった．");
    }
    if (forward) {
        // Five times in six he tumbles for 1 to 6 points; otherwise he gets off free.
        if (rn2(6)) {
            You("鉄球によって階段をころがり落ちた！");
            losehp(rnd(6), "鉄球により階段をころがり落ちて", KILLED_BY);
            litter();
        }
        return;
    }
    // Out of six: three chances to be dragged down if the ball misses him, but one if it has
    // already struck him for up to 20 points.
    int dragchance = 3;
    if (rn2(2)) {
        pline("鉄球はあなたにゴツンとぶつかった！");
        losehp(rnd(20), "鉄球の衝突で", KILLED_BY_AN);
        exercise(A_STR, false);
        dragchance = 1;
    }
    if (rnd(6) <= dragchance) {
        You("鉄球によって階段をころがり落ちた！");
        losehp(rnd(3), "鉄球により階段をころがり落ちて", KILLED_BY);
        exercise(A_STR, false);
        litter();
    }
}
