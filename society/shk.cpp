// Shopkeepers and the bill: finding shops and keepers, billing, and freeing billed objects.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <strings.h>

#include "combat/artifact.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/do_name.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "persist/files.h"
#include "platform/windows.h"
#include "society/gypsy.h"
#include "society/shknam.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/dothrow.h"
#include "terrain/trap.h"

// Tracks what the hero owes to shopkeepers: finds the keeper who minds a shop, writes goods on
// that keeper's bill, and follows them as they are split, merged, used up or freed. A bill line
// names its object by id, and the object's unpaid mark has to agree with it. Goods still in play
// are found through find_oid; used-up ones wait on billobjs until setpaid frees them. A keeper's
// record is reached through eshk, which gives null when there is none. Prices on the bill already
// hold an angry keeper's surcharge, so mood and prices change together.
object *billobjs = nullptr;

namespace shk_parts {

// Holds at the limit instead of wrapping, so a large debt cannot turn negative: 3000000000 becomes
// 2147483647.
int32_t clamp32(long long v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

const char *shop_kind_name(const shop_extension *e) {
    int row = e->shop_kind - RM_SHOP_BASE;
    return row >= 0 && row < NUM_SHOP_TYPES ? shtypes[row].name : "店";
}

bool shk_level_here(const shop_extension *e) {
    return e->shop_dnum == u.level_now.dnum && e->shop_dlevel == u.level_now.dlevel;
}

monster *current_keeper() {
    return u.shops[0] ? shop_keeper(u.shops[0]) : nullptr;
}

bool hero_in_shop_of(const shop_extension *e) {
    // The last test is needed because a shop_room of 0 would match any empty slot of u.shops.
    return std::memchr(u.shops, e->shop_room, sizeof u.shops) && e->shop_room;
}

bool awake_and_able(const monster *shk) {
    return shk->can_move && !shk->asleep;
}

bool partly_eaten(const object *o) {
    return o->class_code == FOOD_CLASS && o->eaten != 0;
}

bool hero_carrying_digger() {
    return carrying(PICK_AXE) || carrying(DWARVISH_MATTOCK);
}

bool player_is(const char *name) {
    return !strncasecmp(name, plname, 32);
}

bool same_customer(const shop_extension *e) {
    return !std::strncmp(e->customer, plname, 32);
}

void record_customer(shop_extension *e) {
    std::memset(e->customer, 0, sizeof e->customer);
    // Stops one byte short of the field, which was cleared first, so the name is terminated and no
    // tail of a longer one remains.
    std::memcpy(e->customer, plname, strnlen(plname, sizeof e->customer - 1));
}

void drop_line(shop_extension *e, bill_entry *bp) {
    e->bill_count--;
    *bp = e->bill[e->bill_count];
    std::memset(&e->bill[e->bill_count], 0, sizeof(bill_entry));
}

bool is_container_with_contents(const object *o) {
    return o->contents != nullptr;
}

} // namespace shk_parts

using namespace shk_parts;

namespace {

void clear_unpaid_monsters(monster *list) {
    for (monster *m = list; m; m = m->next) {
        clear_unpaid(m->inventory);
    }
}

void add_to_billobjs(object *obj) {
    // The object must be off every list, since its next pointer is overwritten below.
    if (obj->place != OBJ_FREE) {
        panic("add_to_billobjs: obj not free");
    }
    if (obj->timer_count) {
        obj_stop_timers(obj);
    }
    obj->next = billobjs;
    billobjs = obj;
    obj->place = OBJ_ONBILL;
}

// The keeper whose bill holds the object, or null.
monster *keeper_billing(object *obj) {
    for (monster *m = next_shkp(level.monster_list, false); m; m = next_shkp(m->next, false)) {
        if (onbill(obj, m, true)) {
            return m;
        }
    }
    return nullptr;
}

void bill_box_content(object *container, bool used_up, monster *shkp);

// A keeper's prices follow its mood: a calm one loses the surcharge, an angry one gains it.
void agree_mood(monster *shk) {
    // Lets a change of peaceful made elsewhere catch up with the bill. shop_keeper and next_shkp
    // call it, so merely looking up a keeper can change prices.
    if (shop_extension *e = eshk(shk)) {
        if (shk->peaceful && e->surcharge) {
            pacify_shk(shk);
        } else if (!shk->peaceful && !e->surcharge) {
            rile_shk(shk);
        }
    }
}

} // namespace

// ---- the keeper's record ------------------------------------------------------------------

shop_extension *eshk(monster *shk) {
    // The length is tested before the cast, so a shopkeeper without a full record yields null
    // instead of bytes that are not there.
    if (!shk || !shk->is_shopkeeper || shk->extension_length < SHOP_EXTENSION_LEN) {
        return nullptr;
    }
    return reinterpret_cast<shop_extension *>(mon_extension(shk));
}

bool shop_extension_ok(const uint8_t *bytes) {
    shop_extension e;
    std::memcpy(&e, bytes, sizeof e);
    auto on_map = [](int x, int y) { return x >= 0 && x < COLNO && y >= 0 && y < ROWNO; };
    // bill_count is tested here because it bounds the loop below. The name must hold a terminator,
    // as shkname hands it out as a string, and the loan may not exceed the debit.
    if (e.bill_count < 0 || e.bill_count > BILLSZ || e.shop_kind < RM_SHOP_BASE ||
        e.shop_kind >= RM_SHOP_BASE + NUM_SHOP_TYPES || e.shop_room < ROOMOFFSET ||
        e.shop_room >= int(ROOMOFFSET) + int(MAXNROFROOMS) || e.following > 1 || e.surcharge > 1 ||
        !on_map(e.own_x, e.own_y) || !on_map(e.door_x, e.door_y) || e.robbed < 0 || e.credit < 0 ||
        e.debit < 0 || e.loan < 0 || e.loan > e.debit || e.visit_count < 0 ||
        (e.services & ~SHK_SERVICES) != 0 ||
        !std::memchr(e.keeper_name, '\0', sizeof e.keeper_name)) {
        return false;
    }
    for (int i = 0; i < e.bill_count; i++) {
        const bill_entry &b = e.bill[i];
        if (b.object_id == 0 || b.used_up > 1 || b.price < 0 || b.quantity < 1) {
            return false;
        }
    }
    return true;
}

// ---- finding shops and keepers --------------------------------------------------------------

int inside_shop(int x, int y) {
    if (!isok(x, y)) {
        return 0;
    }
    const map_cell &c = level.cells[x][y];
    int r = c.room_number;
    // The room number is tested first, since it becomes an index into rooms. Squares on the room's
    // edge do not count as inside.
    if (r < ROOMOFFSET || c.room_edge || rooms[r - ROOMOFFSET].kind < RM_SHOP_BASE) {
        return 0;
    }
    return r;
}

monster *shop_keeper(int room) {
    if (room < ROOMOFFSET || room >= int(ROOMOFFSET) + int(MAXNROFROOMS)) {
        return nullptr;
    }
    monster *shk = rooms[room - ROOMOFFSET].resident;
    agree_mood(shk);
    return shk;
}

bool inhishop(monster *shk) {
    shop_extension *e = eshk(shk);
    // The level is compared too, because a room of the same number can exist on another level.
    return e && std::strchr(in_rooms(shk->x, shk->y, RM_SHOP_BASE), e->shop_room) &&
           shk_level_here(e);
}

bool tended_shop(int room_index) {
    monster *m = rooms[room_index].resident;
    return m && inhishop(m);
}

bool costly_spot(int x, int y) {
    if (!level.flags.has_shop || !isok(x, y)) {
        return false;
    }
    // Where no shop is found the room number is 0; shop_keeper then gives null, and so does eshk.
    // The square at own_x, own_y does not count below, though it may lie within the shop.
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    shop_extension *e = eshk(shk);
    return e && inhishop(shk) && inside_shop(x, y) && !(x == e->own_x && y == e->own_y);
}

bool is_fshk(monster *mon) {
    shop_extension *e = eshk(mon);
    return e && e->following;
}

const char *shkname(monster *shkp) {
    if (shop_extension *e = eshk(shkp)) {
        return e->keeper_name;
    }
    const char *n = mon_name(shkp);
    return n ? n : "店主";
}

monster *next_shkp(monster *mon, bool with_bill) {
    // Begins with mon itself, so a caller goes on with m->next. The dead and keepers without a
    // record are passed over, and a null at the end passes through agree_mood unharmed.
    for (; mon; mon = mon->next) {
        if (mon->hp <= 0 || !mon->is_shopkeeper) {
            continue;
        }
        shop_extension *e = eshk(mon);
        if (e && (!with_bill || e->bill_count > 0)) {
            break;
        }
    }
    agree_mood(mon);
    return mon;
}

void set_residency(monster *shk, bool leaving) {
    shop_extension *e = eshk(shk);
    // rooms describes the level the hero is on, so a keeper whose shop is elsewhere must not touch
    // it.
    if (!e || !shk_level_here(e)) {
        return;
    }
    rooms[e->shop_room - ROOMOFFSET].resident = leaving ? nullptr : shk;
}

void replshk(monster *old_shk, monster *new_shk) {
    shop_extension *e = eshk(new_shk);
    if (!e) {
        return;
    }
    rooms[e->shop_room - ROOMOFFSET].resident = new_shk;
    if (inhishop(old_shk) && u.shops[0] == e->shop_room) {
        e->bill_marker = BILL_OWN;
    }
}

void restshk(monster *shk, bool ghostly) {
    shop_extension *e = eshk(shk);
    if (!e || u.level_now.dlevel == 0) {
        return;
    }
    if (e->bill_marker != BILL_AWAY) {
        e->bill_marker = BILL_OWN;
    }
    if (ghostly) {
        e->shop_dnum = u.level_now.dnum;
        e->shop_dlevel = u.level_now.dlevel;
        // An angry keeper is calmed unless the player bears the name recorded as the customer,
        // compared without regard to case.
        if (!shk->peaceful && !player_is(e->customer)) {
            pacify_shk(shk);
        }
    }
}

// ---- the surcharge --------------------------------------------------------------------------

void rile_shk(monster *shk) {
    shk->peaceful = 0;
    shop_extension *e = eshk(shk);
    if (!e || e->surcharge) {
        return;
    }
    e->surcharge = 1;
    for (int i = 0; i < e->bill_count; i++) {
        // Adds a third, rounded up: 100 becomes 100 + 34 = 134. pacify_shk takes off a quarter,
        // rounded up, which is the exact reverse: 134 - 34 = 100. Prices that were clamped are the
        // exception.
        e->bill[i].price =
            clamp32(static_cast<long long>(e->bill[i].price) + (e->bill[i].price + 2LL) / 3);
    }
}

void pacify_shk(monster *shk) {
    shk->peaceful = 1;
    shop_extension *e = eshk(shk);
    if (!e || !e->surcharge) {
        return;
    }
    e->surcharge = 0;
    for (int i = 0; i < e->bill_count; i++) {
        e->bill[i].price = clamp32(e->bill[i].price - (e->bill[i].price + 3LL) / 4);
    }
}

// ---- the bill -------------------------------------------------------------------------------

bill_entry *onbill(object *obj, monster *shkp, bool silent) {
    shop_extension *e = eshk(shkp);
    if (!e) {
        return nullptr;
    }
    for (int i = 0; i < e->bill_count; i++) {
        if (e->bill[i].object_id == obj->id) {
            if (!obj->unpaid) {
                pline("勘定：払う？");
            }
            return &e->bill[i];
        }
    }
    // silent holds back just this message; the one above, for a line whose object is not marked
    // unpaid, comes either way.
    if (!silent && obj->unpaid) {
        pline("勘定：払わない？");
    }
    return nullptr;
}

object *bp_to_obj(bill_entry *bp) {
    // find_oid does not look through billobjs, so the used_up flag decides where to search. Null
    // means the object was not found.
    if (bp->used_up) {
        for (object *o = billobjs; o; o = o->next) {
            if (o->id == bp->object_id) {
                return o;
            }
        }
        return nullptr;
    }
    return find_oid(bp->object_id);
}

long addupbill(monster *shkp) {
    shop_extension *e = eshk(shkp);
    long long total = 0;
    for (int i = 0; e && i < e->bill_count; i++) {
        // Prices are for one piece: 3 at 20 and 1 at 50 make 110. The sum runs in 64 bits and is
        // clamped once at the end.
        total += static_cast<long long>(e->bill[i].price) * e->bill[i].quantity;
    }
    return clamp32(total);
}

long shop_debt(shop_extension *e) {
    // Starts from the debit, so this is the whole debt where addupbill gives the goods alone.
    // Unlike there, e must not be null.
    long long total = e->debit;
    for (int i = 0; i < e->bill_count; i++) {
        total += static_cast<long long>(e->bill[i].price) * e->bill[i].quantity;
    }
    return clamp32(total);
}

namespace {

// Bills one object without its contents.
void add_one_tobill(object *obj, bool used_up) {
    monster *shk = current_keeper();
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || onbill(obj, shk, true) || partly_eaten(obj)) {
        return;
    }
    if (e->bill_count >= BILLSZ) {
        You("それをただで手に入れた！");
        return;
    }
    // The mark is good for one pass: it is cleared and the object is left off the bill.
    if (obj->free_of_charge) {
        obj->free_of_charge = 0;
        return;
    }
    bill_entry &bp = e->bill[e->bill_count];
    bp.object_id = obj->id;
    bp.quantity = obj->quantity;
    bp.used_up = used_up ? 1 : 0;
    bp.price = clamp32(get_cost(obj, shk));
    e->bill_count++;
    if (used_up) {
        add_to_billobjs(obj);
    }
    obj->unpaid = 1;
}

void bill_box_content(object *container, bool used_up, monster *shkp) {
    for (object *o = container->contents; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        // A free container inside is not billed itself, but its contents are still visited.
        if (!o->free_of_charge) {
            add_one_tobill(o, used_up);
        }
        if (o->contents) {
            bill_box_content(o, used_up, shkp);
        }
    }
}

const char *greeting_title() {
    static const char *const honorifics[] = {"やぁ", "やぁ，名誉ある", "やぁ，上品な",
                                             "やぁ，尊敬する", "やぁ，高名で神聖な"};
    // The roll gives 0 to 3; once the event bit is set it shifts to 1 to 4, so the last greeting
    // becomes possible and the first no longer comes.
    return honorifics[rn2(4) + ((u.events & EVENT_KILLED_ARCH_ENEMY) ? 1 : 0)];
}

void quote_price(object *obj, monster *shk, bool in_inventory, long price) {
    if (awake_and_able(shk)) {
        if (price == 0) {
            pline("%sは%sに興味を示さない．", shkname(shk), the(xname(obj)));
            return;
        }
        char prefix[128];
        if (!shk->peaceful) {
            std::snprintf(prefix, sizeof prefix, "「このクソったれ");
        } else {
            const char *who = !is_human(youmonst.form) ? "生物どの"
                              : flags.female           ? "ご婦人"
                                                       : "旦那さま";
            std::snprintf(prefix, sizeof prefix, "「%s%s", greeting_title(), who);
        }
        if (in_inventory) {
            int32_t q = obj->quantity;
            // Set to 1 so that xname names a single piece, then restored after the line is shown.
            obj->quantity = 1;
            pline("%s．%sは%sたったの金貨%ld枚だ．」", prefix, xname(obj), q > 1 ? "1つ" : "",
                  price);
            obj->quantity = q;
        } else {
            pline("%sは%s%ld%sだ．", The(xname(obj)), obj->quantity > 1 ? "それぞれ" : "", price,
                  currency(price));
        }
    } else if (price) {
        pline("%sの値段は%s%ld%sだ．", the(xname(obj)), obj->quantity > 1 ? "それぞれ" : "", price,
              currency(price));
    } else {
        pline("%sは気がついていない．", shkname(shk));
    }
}

} // namespace

void addtobill(object *obj, bool in_inventory, bool dummy, bool silent) {
    monster *shk = current_keeper();
    if (!shk || !inhishop(shk) || onbill(obj, shk, true) || partly_eaten(obj)) {
        return;
    }
    shop_extension *e = eshk(shk);
    if (e->bill_count >= BILLSZ) {
        You("それをただで手に入れた！");
        return;
    }
    if (obj->class_code == COIN_CLASS) {
        costly_gold(obj->x, obj->y, obj->quantity);
        return;
    }
    long price = obj->free_of_charge ? 0 : get_cost(obj, shk);
    if (!obj->contents) {
        if (obj->free_of_charge) {
            obj->free_of_charge = 0;
        } else {
            add_one_tobill(obj, dummy);
        }
    } else {
        // Both sums are taken apart from the container's own price: a box at 8 with goods at 30 is
        // quoted as 38, while gold inside goes to costly_gold.
        long contents_price = contained_cost(obj, shk, 0, false, false);
        long gold = contained_gold(obj);
        if (price) {
            add_one_tobill(obj, dummy);
        }
        if (contents_price) {
            bill_box_content(obj, dummy, shk);
        }
        // Must follow the billing, because bill_box_content reads the free marks that this clears.
        picked_container(obj);
        price += contents_price;
        if (gold) {
            costly_gold(obj->x, obj->y, gold);
            if (!price) {
                return;
            }
        }
        // A free container may still hold goods that cost something, and then the contents' price
        // is quoted.
        if (obj->free_of_charge) {
            obj->free_of_charge = 0;
            if (!price) {
                return;
            }
        }
    }
    if (!silent) {
        quote_price(obj, shk, in_inventory, price);
    }
}

void sub_one_frombill(object *obj, monster *shkp) {
    bill_entry *bp = onbill(obj, shkp, false);
    if (!bp) {
        if (obj->unpaid) {
            impossible("sub_one_frombill: unpaid object not on bill");
            obj->unpaid = 0;
        }
        return;
    }
    obj->unpaid = 0;
    // Part of the stack is given back and the rest must still be paid for. With 5 on the line and
    // 3 in obj, a copy of 2 with its own id takes over the line as used up, at the same price for
    // each.
    if (bp->quantity > obj->quantity) {
        auto *copy = static_cast<object *>(alloc(sizeof(object)));
        *copy = *obj;
        // The struct copy also took over pointers and marks that belong to obj. They are reset so
        // the two share no contents, timers or carrier, and the place must be OBJ_FREE for
        // add_to_billobjs.
        copy->name_length = 0;
        copy->extra_length = 0;
        copy->id = next_ident();
        copy->quantity = bp->quantity - obj->quantity;
        bp->quantity = copy->quantity;
        bp->object_id = copy->id;
        copy->next = nullptr;
        copy->contents = nullptr;
        copy->link = {};
        copy->place = OBJ_FREE;
        copy->total_weight = 0;
        copy->timer_count = 0;
        copy->worn_mask = 0;
        copy->attachment = 0;
        copy->lit = 0;
        bp->used_up = 1;
        add_to_billobjs(copy);
        return;
    }
    drop_line(eshk(shkp), bp);
}

void subfrombill(object *obj, monster *shkp) {
    sub_one_frombill(obj, shkp);
    // The container itself is done first. Inner containers go through the recursion, which takes
    // off their own line too, so no object is taken off twice.
    for (object *o = obj->contents; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        if (o->contents) {
            subfrombill(o, shkp);
        } else {
            sub_one_frombill(o, shkp);
        }
    }
}

void splitbill(object *obj, object *copy) {
    monster *shk = current_keeper();
    if (!shk || !inhishop(shk)) {
        impossible("splitbill: no resident shopkeeper??");
        return;
    }
    bill_entry *bp = onbill(obj, shk, false);
    if (!bp) {
        impossible("splitbill: not on bill?");
        return;
    }
    if (bp->quantity < copy->quantity) {
        impossible("Negative quantity on bill??");
    }
    if (bp->quantity == copy->quantity) {
        impossible("Zero quantity on bill??");
    }
    // A line for 5 with a copy of 2 becomes 3, and the copy gets a line of its own for 2 at the
    // same price each, taken from the old line rather than asked of get_cost again.
    bp->quantity -= copy->quantity;
    shop_extension *e = eshk(shk);
    if (e->bill_count >= BILLSZ) {
        // With no room for another line the copy goes free, and its mark must say so.
        copy->unpaid = 0;
        return;
    }
    int32_t price = bp->price;
    bill_entry &nb = e->bill[e->bill_count++];
    nb.object_id = copy->id;
    nb.quantity = copy->quantity;
    nb.price = price;
    nb.used_up = 0;
}

long unpaid_cost(object *obj) {
    for (monster *m = next_shkp(level.monster_list, true); m; m = next_shkp(m->next, true)) {
        if (bill_entry *bp = onbill(obj, m, true)) {
            return static_cast<long>(clamp32(static_cast<long long>(bp->price) * obj->quantity));
        }
    }
    impossible("unpaid_cost: object wasn't on any bill!");
    return 0;
}

bool same_price(object *a, object *b) {
    monster *shk = keeper_billing(a);
    bill_entry *ba = shk ? onbill(a, shk, true) : nullptr;
    bill_entry *bb = shk ? onbill(b, shk, true) : nullptr;
    if (!bb) {
        monster *other = keeper_billing(b);
        bb = other ? onbill(b, other, true) : nullptr;
        // Different keepers mean different debts, so the answer is then false even when the prices
        // are equal.
        if (other != shk) {
            shk = nullptr;
        }
    }
    if (!ba || !bb) {
        impossible("same_price: object wasn't on any bill!");
        return false;
    }
    return shk && ba->price == bb->price;
}

void clear_unpaid(object *list) {
    for (object *o = list; o; o = o->next) {
        o->unpaid = 0;
        if (o->contents) {
            clear_unpaid(o->contents);
        }
    }
}

void setpaid(monster *shkp) {
    // The marks are cleared in the lists below whichever keeper billed the goods; the lines wiped
    // at the end are those of shkp.
    clear_unpaid(invent);
    clear_unpaid(level.object_list);
    clear_unpaid(level.buried_object_list);
    if (thrownobj) {
        thrownobj->unpaid = 0;
    }
    clear_unpaid_monsters(level.monster_list);
    clear_unpaid_monsters(migrating_mons);
    while (object *o = billobjs) {
        // Taken off the head and marked free before it is released, so billobjs never points at a
        // freed object.
        billobjs = o->next;
        o->next = nullptr;
        o->place = OBJ_FREE;
        dealloc_obj(o);
    }
    if (shop_extension *e = eshk(shkp)) {
        std::memset(e->bill, 0, sizeof e->bill);
        e->bill_count = 0;
        e->credit = e->debit = e->loan = 0;
    }
}

void picked_container(object *obj) {
    for (object *o = obj->contents; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        // dropped_container sets this mark; clearing it after a pickup makes it count once.
        o->free_of_charge = 0;
        if (o->contents) {
            picked_container(o);
        }
    }
}

void dropped_container(object *obj, monster *shkp, bool selling) {
    for (object *o = obj->contents; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        // Goods that are the hero's own and are not being sold get the mark, so picking them up
        // again costs nothing. Unpaid goods keep their debt.
        if (!o->unpaid && !(selling && saleable(shkp, o))) {
            o->free_of_charge = 1;
        }
        if (o->contents) {
            dropped_container(o, shkp, selling);
        }
    }
}

long contained_gold(object *obj) {
    long long total = 0;
    for (object *o = obj->contents; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            total += o->quantity;
        } else if (o->contents) {
            total += contained_gold(o);
        }
    }
    return clamp32(total);
}

// ---- finding objects ------------------------------------------------------------------------

namespace {

object *in_list(object *list, uint32_t id) {
    for (object *o = list; o; o = o->next) {
        if (o->id == id) {
            return o;
        }
        if (object *inner = in_list(o->contents, id)) {
            return inner;
        }
    }
    return nullptr;
}

object *in_monsters(monster *list, uint32_t id) {
    for (monster *m = list; m; m = m->next) {
        if (object *o = in_list(m->inventory, id)) {
            return o;
        }
    }
    return nullptr;
}

} // namespace

object *find_oid(uint32_t id) {
    // billobjs is not among the lists, so a used-up object is found through bp_to_obj instead.
    for (object *list : {invent, level.object_list, level.buried_object_list, migrating_objs}) {
        if (object *o = in_list(list, id)) {
            return o;
        }
    }
    for (monster *list : {level.monster_list, migrating_mons, mydogs}) {
        if (object *o = in_monsters(list, id)) {
            return o;
        }
    }
    return nullptr;
}

// ---- freeing objects ------------------------------------------------------------------------

namespace {

// A container freed with things still inside is a fault of the program: what it held and
// where it was go to the trouble file for whoever mends it.
void report_full_container(object *obj) {
    pline("BUG: obfree() called on non-empty container.  See buglog for details.");
    FILE *fp = fopen_datafile("buglog", "a", TROUBLEPREFIX);
    if (!fp) {
        return;
    }
    std::fprintf(fp, "%08ld: BUG: obfree() called on non-empty container.\n", yyyymmdd(0));
    uint8_t known = obj->look_known;
    // Raised for doname alone and put back, so that writing the log does not change what is known
    // of the object.
    obj->look_known = 1;
    std::fprintf(fp, "Container: %s\n", doname(obj));
    obj->look_known = known;
    std::fprintf(fp, "ID: %d\n", static_cast<int>(obj->id));
    std::fprintf(fp, "Contents of %s:\n", xname(obj));
    for (object *o = obj->contents; o; o = o->next) {
        std::fprintf(fp, "\t%s\n", doname(o));
    }
    switch (obj->place) {
    case OBJ_FREE:
        std::fprintf(fp, "Container is on free list.\n");
        break;
    case OBJ_FLOOR:
        std::fprintf(fp, "Container is on the floor at (%d, %d)\n", obj->x, obj->y);
        break;
    case OBJ_CONTAINED: {
        object *outer = obj->link.container;
        std::fprintf(fp, "Container is contained in %s at (%d, %d)\n", outer ? xname(outer) : "?",
                     outer ? outer->x : 0, outer ? outer->y : 0);
        break;
    }
    case OBJ_INVENT:
        std::fprintf(fp, "Container is in hero's inventory\n");
        break;
    case OBJ_MINVENT: {
        monster *m = obj->link.carrier;
        std::fprintf(fp, "Container is in %s's inventory at (%d, %d)\n", m ? mon_nam(m) : "?",
                     m ? m->x : 0, m ? m->y : 0);
        break;
    }
    case OBJ_MIGRATING:
        // For a migrating object x and y are the dungeon and level it is bound for, not a square,
        // hence the range test before x is used as an index.
        std::fprintf(fp, "Container is migrating to level %d of %s\n", obj->y,
                     obj->x >= 0 && obj->x < n_dgns ? dungeons[obj->x].name : "?");
        break;
    case OBJ_BURIED:
        std::fprintf(fp, "Container is buried at (%d, %d)\n", obj->x, obj->y);
        break;
    case OBJ_ONBILL:
        std::fprintf(fp, "Container is on shopping bill.\n");
        break;
    default:
        std::fprintf(fp, "Container is nowhere (%d).\n", obj->place);
        break;
    }
    std::fprintf(fp, "\n");
    std::fclose(fp);
}

// Puts an indestructible object where its container is.
void keep_indestructible(object *container, object *obj) {
    switch (container->place) {
    case OBJ_FLOOR:
        place_object(obj, container->x, container->y);
        break;
    case OBJ_CONTAINED:
        (void)add_to_container(container->link.container, obj);
        break;
    case OBJ_INVENT:
    case OBJ_MINVENT: {
        int x = container->place == OBJ_INVENT ? u.x : container->link.carrier->x;
        int y = container->place == OBJ_INVENT ? u.y : container->link.carrier->y;
        // The object lands on the carrier's square, not in the pack, and is placed when
        // flooreffects returns false.
        if (!flooreffects(obj, x, y, "fall")) {
            place_object(obj, x, y);
        }
        break;
    }
    case OBJ_MIGRATING:
        add_to_migration(obj);
        obj->x = container->x;
        obj->y = container->y;
        obj->worn_mask = container->worn_mask; // the way it arrives
        break;
    case OBJ_BURIED:
        obj->x = container->x;
        obj->y = container->y;
        add_to_buried(obj);
        break;
    case OBJ_FREE:
    case OBJ_ONBILL:
        impossible("indestructible object %s", container->place == OBJ_FREE ? "free" : "on bill");
        // A free or billed container has no place to leave the object in, so it is reported and
        // freed after all.
        obfree(obj, nullptr);
        break;
    default:
        panic("delete_contents");
    }
}

} // namespace

void delete_contents(object *obj) {
    // Starts from the head each time, since every pass takes the first object out. An
    // indestructible object deep inside climbs one step at a time: the recursion puts it into obj,
    // and this loop then moves it on to where obj is.
    while (object *inner = obj->contents) {
        // Emptied first, because obfree reports a container that still holds things.
        if (inner->contents) {
            delete_contents(inner);
        }
        obj_extract_self(inner);
        if (obj_resists_destruction(inner)) {
            keep_indestructible(obj, inner);
        } else {
            obfree(inner, nullptr);
        }
    }
}

void obfree(object *obj, object *merge_into) {
    if (u.steed && obj == usaddle) {
        dismount_steed(DISMOUNT_GENERIC);
    }
    if (obj->kind == LEASH && obj->species != 0) {
        o_unleash(obj);
    }
    let_go_of(obj);
    if (obj->contents) {
        report_full_container(obj);
        delete_contents(obj);
    }
    monster *shk = obj->unpaid ? keeper_billing(obj) : nullptr;
    // Falls back to the keeper of the hero's first listed shop when obj is not marked unpaid or is
    // on no bill.
    if (!shk) {
        shk = current_keeper();
    }
    if (bill_entry *bp = shk ? onbill(obj, shk, false) : nullptr) {
        // A billed object that is used up is kept, not released: bp_to_obj still needs it until
        // the bill is settled. The caller must have taken it off its list, or add_to_billobjs
        // panics.
        if (!merge_into) {
            bp->used_up = 1;
            obj->unpaid = 0;
            add_to_billobjs(obj);
            return;
        }
        bill_entry *target = onbill(merge_into, shk, false);
        if (!target) {
            impossible("obfree: not on bill??");
            return;
        }
        // Has to come before drop_line, which may move the target's line into the gap. A line of 2
        // merged into one of 3 gives 5, at the target's price.
        target->quantity = clamp32(static_cast<long long>(target->quantity) + bp->quantity);
        drop_line(eshk(shk), bp);
    }
    dealloc_obj(obj);
}
