// Shopkeepers on the move: where a keeper steps, going home, and leaving a shop for good.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <cstring>

#include "combat/mhitu.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "society/priest.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dig.h"

using namespace shk_parts;

// Chooses where a keeper should head and hands the step to move_special, unless the hero is close
// enough to be attacked or reminded of a debt first. A step that succeeds and a trip home both end
// in after_shk_move, which puts a bill marked BILL_AWAY back in force once the keeper stands in
// the shop. When a keeper is gone for good, its room, goods, bill and place in the hero's shop
// list are released. followmsg is the move of the last reminder, one value shared between keepers.
int followmsg = 0;

void home_shk(monster *shk, bool kill_kops) {
    shop_extension *e = eshk(shk);
    if (!e) {
        return;
    }
    mnearto(shk, e->own_x, e->own_y, true);
    level.flags.has_shop = 1;
    if (kill_kops) {
        kops_gone(true);
    }
    // Comes after mnearto because inhishop has to see the new position before the bill can be
    // taken up again.
    after_shk_move(shk);
}

void after_shk_move(monster *shk) {
    shop_extension *e = eshk(shk);
    if (e && e->bill_marker == BILL_AWAY && inhishop(shk)) {
        e->bill_marker = BILL_OWN;
        check_special_room(false);
    }
}

// Returns 0 when the keeper stays or has dealt with the hero, -1 when it has no shop data or gives
// up a distant chase, and otherwise whatever move_special answers.
int shk_move(monster *shk) {
    shop_extension *e = eshk(shk);
    if (!e) {
        return -1;
    }
    const int omx = shk->x, omy = shk->y;
    const bool in_shop = inhishop(shk);
    if (in_shop) {
        remove_damage(shk, false);
    }
    const int d = dist2(omx, omy, u.x, u.y);
    // Distances are squared, so 2 is a diagonal neighbour; a grid bug counts as near only in a
    // straight line.
    if (d <= 2 && (shk->form != &mons[PM_GRID_BUG] || omx == u.x || omy == u.y)) {
        if (!shk->peaceful || (u_has(prop::conflict) && !resist(shk, RING_CLASS, 0, 0))) {
            if (u_has(prop::displaced)) {
                pline("%sはあなたの幻影にだまされなかった！", Monnam(shk));
            }
            (void)mattacku(shk);
            return 0;
        }
        if (e->following) {
            if (!same_customer(e)) {
                verbalize("%s！わたしは%.32sを探しています．", Hello(true), e->customer);
                e->following = 0;
                return 0;
            }
            // With the last reminder at move 100, the next can come at move 105; one in nine of
            // them also angers the keeper.
            if (moves > followmsg + 4) {
                verbalize("%s！支払いを忘れていませんか？", Hello(true));
                followmsg = moves;
                if (!rn2(9)) {
                    pline("%sは金を払わない客が嫌いのようだ．", Monnam(shk));
                    rile_shk(shk);
                }
            }
            if (d <= 1) {
                return 0;
            }
        }
    }
    int8_t approach = 1;
    int gx = e->own_x, gy = e->own_y;
    const bool at_door = omx == e->own_x && omy == e->own_y;
    bool hero_on_door = false, avoid = false;
    int z;
    // Squares the digging time to match d: with 3 turns left the keeper sets out at d 9, not yet
    // at 8.
    if (e->following || (hero_in_shop_of(e) && (z = holetime()) >= 0 && z * z <= d)) {
        if (d > 4 && e->following && !e->bill_count) {
            return -1;
        }
        gx = u.x;
        gy = u.y;
    } else if (!shk->peaceful) {
        if (shk->can_see && m_canseeu(shk)) {
            gx = u.x;
            gy = u.y;
        }
        avoid = false;
    } else {
        const bool outsider_welcome =
            on_blackmarket() && u.species_now > 0 && mons[u.species_now].mlet != S_HUMAN;
        const bool unseen_guest =
            !on_blackmarket() && (hero_invisible() || u.steed) && !inside_shop(u.x, u.y);
        if (!outsider_welcome && !unseen_guest) {
            hero_on_door = u.x == e->door_x && u.y == e->door_y;
            bool bad = false;
            if (hero_on_door) {
                bad = hero_carrying_digger() ||
                      (u_has(prop::fast) &&
                       (sobj_at(PICK_AXE, u.x, u.y) || sobj_at(DWARVISH_MATTOCK, u.x, u.y)));
                if (at_door && bad) {
                    return 0;
                }
                // A hero in the doorway is given room unless digging tools are at hand; in that
                // case a keeper at its post has already refused to budge.
                avoid = !bad;
            } else {
                avoid = u.shops[0] && dist2(gx, gy, u.x, u.y) > 8;
            }
            const bool owed = e->robbed || e->bill_count || e->debit;
            if ((!owed || avoid) && dist2(omx, omy, gx, gy) <= 2) {
                if (!bad && !online2(omx, omy, u.x, u.y)) {
                    return 0;
                }
                if (at_door) {
                    approach = 0;
                    gx = gy = 0;
                }
            }
        }
    }
    z = move_special(shk, in_shop, approach, hero_on_door, avoid, omx, omy, gx, gy);
    if (z > 0) {
        after_shk_move(shk);
    }
    return z;
}

void shkgone(monster *shk) {
    shop_extension *e = eshk(shk);
    // The room table and u.shops used below belong to the current level, so a shop elsewhere must
    // not be looked up in them.
    if (!e || !shk_level_here(e)) {
        return;
    }
    remove_damage(shk, true);
    room *sroom = &rooms[e->shop_room - ROOMOFFSET];
    sroom->resident = nullptr;
    if (!search_special(ANY_SHOP)) {
        level.flags.has_shop = 0;
    }
    for (int x = sroom->low_x; x <= sroom->high_x; x++) {
        for (int y = sroom->low_y; y <= sroom->high_y; y++) {
            for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
                o->free_of_charge = 0;
            }
        }
    }
    // Free slots in u.shops are 0, so a shop_room of 0 would match one; the second test rules that
    // out.
    if (int8_t *at = static_cast<int8_t *>(std::memchr(u.shops, e->shop_room, sizeof u.shops));
        at && e->shop_room) {
        setpaid(shk);
        e->bill_marker = 0;
        // Closes the gap: rooms 3, 4, 5 without 4 become 3, 5, and the last slot is zeroed.
        std::memmove(at, at + 1, static_cast<size_t>(u.shops + sizeof u.shops - at - 1));
        u.shops[sizeof u.shops - 1] = 0;
    }
}
