// Entering and leaving a shop: the greetings, the keeper at the door, the hero who walks off.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <cstdlib>
#include <cstring>

#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "society/vault.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

using namespace shk_parts;

namespace {

// Handles the hero crossing a shop's threshold in either direction. On the way in, the keeper is
// looked up from the room code, the bill marker is set, and the hero is greeted, refused or
// warned, with the keeper moving up over a digging tool or a steed. Going out with something owed
// brings a demand at the edge and, past it, rob_shop and the kops. The two block functions answer
// whether the keeper bars a step. Both paths for an abandoned shop share empty_shops, so a shop
// listed there is not announced again.
char empty_shops[sizeof u.shops + 1]; // deserted shops already told of on this visit

// Speaks only when the number of shops at the hero's square differs from the number at the square
// before. Zeroing u.shops afterwards makes the hero count as being in no shop, so it has to follow
// the copy.
void deserted(int room) {
    if (!std::strchr(empty_shops, room) &&
        std::strlen(in_rooms(u.x, u.y, RM_SHOP_BASE)) !=
            std::strlen(in_rooms(u.prev_x, u.prev_y, RM_SHOP_BASE))) {
        pline("店は廃虚と化している．");
    }
    std::memcpy(empty_shops, u.shops, sizeof u.shops);
    // The copy takes the raw array, so the extra byte guarantees the terminator that strchr needs.
    empty_shops[sizeof u.shops] = '\0';
    u.shops[0] = 0;
}

// The keeper takes one more move at once: to the door, when that is where it wants to be.
void keeper_steps_up(monster *shk) {
    (void)dochug(shk);
}

} // namespace

void u_entered_shop(char *entered) {
    if (!entered || !*entered) {
        return;
    }
    int room = static_cast<unsigned char>(*entered);
    monster *shk = shop_keeper(room);
    shop_extension *e = eshk(shk);
    if (!e) {
        deserted(room);
        return;
    }
    if (!inhishop(shk)) {
        e->bill_marker = BILL_AWAY;
        if (!std::strchr(empty_shops, room)) {
            pline("店は廃虚と化している．");
        }
        std::memcpy(empty_shops, u.shops, sizeof u.shops);
        empty_shops[sizeof u.shops] = '\0';
        u.shops[0] = 0;
        return;
    }
    e->bill_marker = BILL_OWN;
    // A keeper fresh from make_keeper has zero visits and an empty customer name, so a first entry
    // passes this test and records the hero. A different customer's name passes too, which
    // restarts the visit count and drops any pursuit.
    if ((!e->visit_count || e->customer[0]) && !player_is(e->customer)) {
        e->visit_count = 0;
        e->following = 0;
        record_customer(e);
        pacify_shk(shk);
    }
    if (!awake_and_able(shk) || e->following) {
        return;
    }
    // Outside the black market an unseen hero is turned away before the visit is counted; inside
    // it the keeper only remarks on it and goes on to the checks below.
    if (hero_invisible()) {
        pline("%sはあなたの存在に気がついた．", shkname(shk));
        if (!on_blackmarket()) {
            verbalize("透明なお客さまのご入店はお断りしています！");
            return;
        }
    }
    if (on_blackmarket() && u.species_now > 0 && youmonst.form && youmonst.form->mlet != S_HUMAN) {
        verbalize("人間じゃないお客さまのご入店はお断りしています！");
        return;
    }
    if (!shk->peaceful) {
        verbalize("%s！わざわざ%sの%sに何しに戻ってきた？！", plname, shkname(shk),
                  shop_kind_name(e));
    } else if (e->robbed > 0) {
        pline("%sは万引き犯への悪態を呟いている．", shkname(shk));
    } else {
        // The count is read before it is raised: 0 gives the welcome, 1 or more the words for a
        // returning customer. It stops at INT32_MAX rather than overflow.
        verbalize("%s！%sの%sに%s！", Hello(1), shkname(shk), shop_kind_name(e),
                  e->visit_count ? "また来ましたね" : "ようこそ");
        if (e->visit_count < INT32_MAX) {
            e->visit_count++;
        }
    }
    if (inside_shop(u.x, u.y)) {
        return; // came in some other way than by the door
    }
    if (hero_carrying_digger()) {
        // A digger in the pack that is not a pick-axe must be the mattock, and a hero who can see
        // learns that kind here.
        if (!carrying(PICK_AXE) && !hero_blind()) {
            discover_object(DWARVISH_MATTOCK, true, true);
        }
        verbalize(shk->peaceful ? "%sを外に置いてきていただけませんか？" : "%sを外へ置いてこい！",
                  "つるはし");
        keeper_steps_up(shk);
    } else if (u.steed) {
        verbalize(shk->peaceful ? "%sを外に置いてきていただけませんか？" : "%sを外へ置いてこい！",
                  y_monnam(u.steed));
        keeper_steps_up(shk);
    } else if (u_has(prop::fast) &&
               (sobj_at(PICK_AXE, u.x, u.y) || sobj_at(DWARVISH_MATTOCK, u.x, u.y))) {
        keeper_steps_up(shk);
    }
}

void u_left_shop(char *left, bool noisy) {
    // An empty list of shops left means the hero is still within the shop's bounds. Only the step
    // from an inner square onto the edge, where the door is, draws the demand for payment.
    const bool on_edge = level.cells[u.x][u.y].room_edge;
    if (!left || !*left) {
        if (!on_edge || level.cells[u.prev_x][u.prev_y].room_edge) {
            return;
        }
    }
    monster *shk = shop_keeper(static_cast<unsigned char>(u.shops_prev[0]));
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || (!e->bill_count && !e->debit)) {
        return;
    }
    if (!left || !*left) {
        if (awake_and_able(shk)) {
            if (shk->peaceful) {
                verbalize("%sさん！お帰りの前にお支払いを．", plname);
            } else {
                verbalize("%s！金を払わずに帰るつもりか！", plname);
            }
        }
        return;
    }
    if (rob_shop(shk)) {
        if (on_blackmarket()) {
            blkmar_guards(shk);
        }
        call_kops(shk, !noisy && level.cells[u.prev_x][u.prev_y].room_edge);
    }
}

void remote_burglary(int x, int y) {
    // The shop is found from the given square, not from where the hero stands, so goods can be
    // taken from a distance.
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || (!e->bill_count && !e->debit)) {
        return;
    }
    if (rob_shop(shk)) {
        if (on_blackmarket()) {
            blkmar_guards(shk);
        }
        call_kops(shk, false);
    }
}

bool block_door(int x, int y) {
    int room = *in_rooms(x, y, RM_SHOP_BASE);
    // The room code is checked against ROOMOFFSET first, because a smaller one would index before
    // the start of rooms.
    if (room < ROOMOFFSET || rooms[room - ROOMOFFSET].kind < RM_SHOP_BASE ||
        !IS_DOOR(level.cells[x][y].terrain) || u.shops[0] != room) {
        return false;
    }
    monster *shk = shop_keeper(room);
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || shk->x != e->own_x || shk->y != e->own_y || x != e->door_x ||
        y != e->door_y || !awake_and_able(shk) || (!e->debit && !e->bill_count && !e->robbed)) {
        return false;
    }
    pline("%sは%sあなたの前に立ちふさがった！", shkname(shk),
          hero_invisible() ? "動きを感じとり，" : "");
    return true;
}

bool block_entry(int x, int y) {
    const map_cell &here = level.cells[u.x][u.y];
    if (!IS_DOOR(here.terrain) || here.info != D_BROKEN) {
        return false;
    }
    int room = *in_rooms(x, y, RM_SHOP_BASE);
    if (room < ROOMOFFSET || rooms[room - ROOMOFFSET].kind < RM_SHOP_BASE) {
        return false;
    }
    monster *shk = shop_keeper(room);
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || shk->x != e->own_x || shk->y != e->own_y || u.x != e->door_x ||
        u.y != e->door_y || !awake_and_able(shk)) {
        return false;
    }
    // With the door at (10,5) and the keeper at (11,5), a step to (11,4) differs by one in y and
    // can be barred. A step to (11,5), the keeper's own square, differs by nothing and is not
    // handled here.
    if (!(std::abs(x - shk->x) == 1 || std::abs(y - shk->y) == 1)) {
        return false;
    }
    if (!hero_invisible() && !hero_carrying_digger() && !u.steed) {
        return false;
    }
    pline("%s%sあなたの前に立ちふさがった！", shkname(shk),
          hero_invisible() ? "動きを感じとり，" : "");
    return true;
}
