// Shops and shopkeepers: the bill, prices, entering and leaving, paying and selling.
#include "society/shk.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <strings.h>
#include <vector>

#include "combat/artifact.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "persist/files.h"
#include "platform/windows.h"
#include "society/gypsy.h"
#include "society/priest.h"
#include "society/shknam.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/dothrow.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

object *billobjs = nullptr;

namespace {

constexpr int MESSAGE_SIZE = 512; // one message or question

// Money is counted in 32 bits: sums that would pass the limits stop there.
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

// The keeper of the hero's current shop.
monster *current_keeper() {
    return u.shops[0] ? shop_keeper(u.shops[0]) : nullptr;
}

bool hero_in_shop_of(const shop_extension *e) {
    return std::memchr(u.shops, e->shop_room, sizeof u.shops) && e->shop_room;
}

bool awake_and_able(const monster *shk) {
    return shk->can_move && !shk->asleep;
}

const char *he_word(const monster *m) {
    return m->female ? "彼女" : "彼";
}

bool partly_eaten(const object *o) {
    return o->class_code == FOOD_CLASS && o->eaten != 0;
}

bool kind_unknown(const object *o) {
    return !o->look_known || !objects_flag(o->kind, KF_KIND_KNOWN);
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
    std::memcpy(e->customer, plname, strnlen(plname, sizeof e->customer - 1));
}

// Removes bill line i, the last line taking its place.
void drop_line(shop_extension *e, bill_entry *bp) {
    e->bill_count--;
    *bp = e->bill[e->bill_count];
    std::memset(&e->bill[e->bill_count], 0, sizeof(bill_entry));
}

void clear_unpaid_monsters(monster *list) {
    for (monster *m = list; m; m = m->next) {
        clear_unpaid(m->inventory);
    }
}

void add_to_billobjs(object *obj) {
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
    if (!shk || !shk->is_shopkeeper || shk->extension_length < SHOP_EXTENSION_LEN) {
        return nullptr;
    }
    return reinterpret_cast<shop_extension *>(mon_extension(shk));
}

bool shop_extension_ok(const uint8_t *bytes) {
    shop_extension e;
    std::memcpy(&e, bytes, sizeof e);
    auto on_map = [](int x, int y) { return x >= 0 && x < COLNO && y >= 0 && y < ROWNO; };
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
    if (!silent && obj->unpaid) {
        pline("勘定：払わない？");
    }
    return nullptr;
}

object *bp_to_obj(bill_entry *bp) {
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
        total += static_cast<long long>(e->bill[i].price) * e->bill[i].quantity;
    }
    return clamp32(total);
}

long shop_debt(shop_extension *e) {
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
    return honorifics[rn2(4) + ((u.events & UE_UDEMIGOD) ? 1 : 0)];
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
        long contents_price = contained_cost(obj, shk, 0, false, false);
        long gold = contained_gold(obj);
        if (price) {
            add_one_tobill(obj, dummy);
        }
        if (contents_price) {
            bill_box_content(obj, dummy, shk);
        }
        picked_container(obj);
        price += contents_price;
        if (gold) {
            costly_gold(obj->x, obj->y, gold);
            if (!price) {
                return;
            }
        }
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
    if (bp->quantity > obj->quantity) {
        auto *copy = static_cast<object *>(alloc(sizeof(object)));
        *copy = *obj;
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
    bp->quantity -= copy->quantity;
    shop_extension *e = eshk(shk);
    if (e->bill_count >= BILLSZ) {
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
    clear_unpaid(invent);
    clear_unpaid(level.object_list);
    clear_unpaid(level.buried_object_list);
    if (thrownobj) {
        thrownobj->unpaid = 0;
    }
    clear_unpaid_monsters(level.monster_list);
    clear_unpaid_monsters(migrating_mons);
    while (object *o = billobjs) {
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
        obfree(obj, nullptr);
        break;
    default:
        panic("delete_contents");
    }
}

} // namespace

void delete_contents(object *obj) {
    while (object *inner = obj->contents) {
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
    if (obj->contents) {
        report_full_container(obj);
        delete_contents(obj);
    }
    monster *shk = obj->unpaid ? keeper_billing(obj) : nullptr;
    if (!shk) {
        shk = current_keeper();
    }
    if (bill_entry *bp = shk ? onbill(obj, shk, false) : nullptr) {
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
        target->quantity = clamp32(static_cast<long long>(target->quantity) + bp->quantity);
        drop_line(eshk(shk), bp);
    }
    dealloc_obj(obj);
}

// ---- prices ---------------------------------------------------------------------------------

namespace {

bool tourist_like() {
    return (urole.malenum == PM_TOURIST && u.exp_level <= 14) ||
           (uarmu && !uarmu->invisible && !uarm && (!uarmc || uarmc->invisible));
}

bool wears_dunce_cap() {
    return uarmh && uarmh->kind == DUNCE_CAP && !uarmh->invisible;
}

struct glass_row {
    int glass, pseudo, otherwise;
};
constexpr glass_row glass_rows[] = {
    {WORTHLESS_WHITE_GLASS, DIAMOND, OPAL},       {WORTHLESS_BLUE_GLASS, SAPPHIRE, AQUAMARINE},
    {WORTHLESS_RED_GLASS, RUBY, JASPER},          {WORTHLESS_YELLOWISH_BROWN_GLASS, AMBER, TOPAZ},
    {WORTHLESS_ORANGE_GLASS, JACINTH, AGATE},     {WORTHLESS_YELLOW_GLASS, CITRINE, CHRYSOBERYL},
    {WORTHLESS_BLACK_GLASS, BLACK_OPAL, JET},     {WORTHLESS_GREEN_GLASS, EMERALD, JADE},
    {WORTHLESS_VIOLET_GLASS, AMETHYST, FLUORITE},
};

long glass_price(int kind) {
    const bool pseudo = static_cast<long>(u.birth_time % kind) >= kind / 2;
    for (const glass_row &g : glass_rows) {
        if (g.glass == kind) {
            return objects[pseudo ? g.pseudo : g.otherwise].cost;
        }
    }
    impossible("bad glass gem %d?", kind);
    return 0;
}

bool magic_priced(const object *obj) {
    switch (obj->class_code) {
    case RING_CLASS:
    case AMULET_CLASS:
    case POTION_CLASS:
    case SCROLL_CLASS:
    case SPBOOK_CLASS:
    case WAND_CLASS:
        return true;
    default:
        return obj->kind == LUCKSTONE || obj->kind == LOADSTONE || obj->kind == HEALTHSTONE ||
               objects_flag(obj->kind, KF_MAGICAL);
    }
}

} // namespace

long getprice(object *obj, bool shk_buying) {
    long long price = obj->artifact ? arti_cost(obj) : objects[obj->kind].cost;
    if (obj->artifact && shk_buying) {
        price /= 4;
    }
    switch (obj->class_code) {
    case WEAPON_CLASS:
    case ARMOR_CLASS:
        if (obj->enchantment > 0) {
            price += 10LL * obj->enchantment;
        }
        if (is_grenade(obj) && obj->locked) {
            price = 0; // armed: about to go off
        }
        break;
    case TOOL_CLASS:
        if (is_candle_kind(obj->kind) && obj->age < 20L * objects[obj->kind].cost) {
            price /= 2;
        } else if (obj->kind == TORCH) {
            price = obj->age <= 0   ? 0
                    : obj->age < 25 ? price / 4
                    : obj->age < 50 ? price / 2
                                    : price;
        }
        break;
    case FOOD_CLASS:
        if (!shk_buying && u.hunger_state >= HUNGRY && u.hunger_state <= FAINTING) {
            price *= u.hunger_state;
        } else if (!shk_buying && u.hunger_state > FAINTING) {
            price *= FAINTING;
        }
        if (obj->eaten) {
            price = 0;
        }
        break;
    case POTION_CLASS:
        if (obj->kind == POT_WATER && !obj->blessed && !obj->cursed) {
            price = 0;
        }
        break;
    case WAND_CLASS:
        if (obj->enchantment == -1) {
            price = 0;
        }
        break;
    default:
        break;
    }
    return clamp32(price);
}

long get_cost(object *obj, monster *shkp) {
    long long price = getprice(obj, false);
    if (price == 0) {
        price = 5;
    }
    if (kind_unknown(obj)) {
        if (obj->class_code == GEM_CLASS && objects_material(obj->kind) == MAT_GLASS) {
            price = glass_price(obj->kind);
        } else if (obj->id % 4 == 0) {
            price += price / 3;
        }
    }
    if (tourist_like() || wears_dunce_cap()) {
        price += price / 3;
    }
    int cha = acurr(A_CHA);
    if (cha > 18) {
        price /= 2;
    } else if (cha == 18) {
        price -= price / 3;
    } else if (cha >= 16) {
        price -= price / 4;
    } else if (cha <= 5) {
        price *= 2;
    } else if (cha <= 7) {
        price += price / 2;
    } else if (cha <= 10) {
        price += price / 3;
    }
    if (price <= 0) {
        price = 1;
    } else if (obj->artifact) {
        price *= 4;
    }
    if (urole.malenum == PM_BARBARIAN) {
        price *= 3;
    } else if (urole.malenum == PM_ROGUE || urole.malenum == PM_SAMURAI) {
        price *= 2;
    }
    if (shop_extension *e = eshk(shkp); e && e->surcharge) {
        price += (price + 2) / 3;
    }
    if (on_blackmarket()) {
        price *= magic_priced(obj) ? 50 : 25;
    }
    return clamp32(price);
}

long set_cost(object *obj, monster *shkp) {
    long long total = static_cast<long long>(getprice(obj, true)) * obj->quantity;
    total = (tourist_like() || wears_dunce_cap()) ? total / 3 : total / 2;
    if (kind_unknown(obj)) {
        int mat = objects_material(obj->kind);
        if (obj->class_code == GEM_CLASS && (mat == MAT_GLASS || mat == MAT_GEMSTONE)) {
            long each = obj->kind % (6 - static_cast<long>(shkp ? shkp->id % 3 : 0)) + 3;
            total = each * obj->quantity;
        } else if (total > 1 && !rn2(4)) {
            total -= total / 4;
        }
    }
    return clamp32(total);
}

long contained_cost(object *obj, monster *shkp, long price, bool usell, bool unpaid_only) {
    long long sum = price;
    for (object *o = obj->contents; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        if (usell) {
            if (saleable(shkp, o) && !o->unpaid && o->kind != HEAVY_IRON_BALL && !o->prior_kind &&
                !partly_eaten(o) &&
                !(is_candle_kind(o->kind) && o->age < 20L * objects[o->kind].cost)) {
                sum += set_cost(o, shkp);
            }
        } else if (!o->free_of_charge && (!unpaid_only || o->unpaid)) {
            sum += static_cast<long long>(get_cost(o, shkp)) * o->quantity;
        }
        if (o->contents) {
            sum += contained_cost(o, shkp, 0, usell, unpaid_only);
        }
    }
    return clamp32(sum);
}

// ---- entering and leaving -------------------------------------------------------------------

namespace {

char empty_shops[sizeof u.shops + 1]; // deserted shops already told of on this visit

void deserted(int room) {
    if (!std::strchr(empty_shops, room) &&
        std::strlen(in_rooms(u.x, u.y, RM_SHOP_BASE)) !=
            std::strlen(in_rooms(u.prev_x, u.prev_y, RM_SHOP_BASE))) {
        pline("店は廃虚と化している．");
    }
    std::memcpy(empty_shops, u.shops, sizeof u.shops);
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
    if ((!e->visit_count || e->customer[0]) && !player_is(e->customer)) {
        e->visit_count = 0;
        e->following = 0;
        record_customer(e);
        pacify_shk(shk);
    }
    if (!awake_and_able(shk) || e->following) {
        return;
    }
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

// ---- paying ---------------------------------------------------------------------------------

namespace {

struct spot {
    int x, y;
};
spot repo_location; // where a dead hero's pack goes; (0, 0) none

const char *stash_suffix(bool stashed) {
    return stashed ? "ようだ" : "";
}

void no_money(bool stashed) {
    pline("しかし，あなたにはお金がない%s．", stash_suffix(stashed));
}

void not_enough_money(monster *shk) {
    pline("しかも，あなたは%sが興味を持つほどのお金は持っていない！", he_word(shk));
}

// The hero's gold and credit together.
long long purse_and_credit(const shop_extension *e) {
    return static_cast<long long>(u.gold) + e->credit;
}

enum { PAY_CANT = -1, PAY_BROKE = -2, PAY_SKIP = 0, PAY_SOME = 1, PAY_BOUGHT = 2 };

// Offers one bill line; pass 0 (consumed) charges what was used up of it.
int pay_one(monster *shk, bill_entry *bp, object *obj, bool consumed, bool itemize, bool stashed) {
    shop_extension *e = eshk(shk);
    if (!obj->unpaid && !bp->used_up) {
        impossible("Paid object on bill??");
        return PAY_BOUGHT;
    }
    if (itemize && u.gold == 0 && e->credit == 0) {
        You("もうお金も預け金もない%s．", stash_suffix(stashed));
        return PAY_BROKE;
    }
    const int32_t kept = obj->quantity;
    int32_t q = consumed ? (bp->quantity > kept ? bp->quantity - kept : bp->quantity) : kept;
    if (consumed && bp->used_up) {
        q = bp->quantity;
    }
    obj->quantity = q;
    const uint8_t was_unpaid = obj->unpaid;
    obj->unpaid = 0;
    const long amount = clamp32(static_cast<long long>(bp->price) * q);
    auto restore = [&] {
        obj->quantity = kept;
        obj->unpaid = was_unpaid;
    };
    if (itemize) {
        char question[MESSAGE_SIZE];
        std::snprintf(question, sizeof question, "%sは%ld%sです．買いますか？",
                      q == 1 ? an(xname(obj)) : doname(obj), amount, currency(amount));
        if (yn_function(question, "yn", 'n') == 'n') {
            restore();
            return PAY_SKIP;
        }
        if (!consumed && q < bp->quantity) {
            obj->quantity = bp->quantity - q;
            verbalize("それを買うまえに%sの使用料を%s", xname(obj),
                      shk->peaceful ? "払ってください．" : "払え！");
            restore();
            return PAY_SKIP;
        }
    }
    if (purse_and_credit(e) < amount) {
        You("%sの代金を支払うだけの金貨%s持ってない%s．", doname(obj),
            e->credit ? "も預け金も" : "を", stash_suffix(stashed));
        restore();
        return itemize ? PAY_SKIP : PAY_CANT;
    }
    pay(amount, shk);
    shk_names_obj(shk, obj,
                  consumed ? "%sの使用料として金貨%ld枚%sを支払った%s．"
                           : "%sを金貨%ld枚%sで買った%s．",
                  amount, "");
    obj->quantity = kept;
    if (consumed) {
        if (q != bp->quantity) {
            bp->quantity = kept;
            obj->unpaid = 1;
            bp->used_up = 0;
            return PAY_SOME;
        }
        if (obj->place == OBJ_ONBILL) {
            object **pp = &billobjs;
            while (*pp && *pp != obj) {
                pp = &(*pp)->next;
            }
            if (*pp) {
                *pp = obj->next;
            }
            obj->next = nullptr;
            obj->place = OBJ_FREE;
            dealloc_obj(obj);
        }
        return PAY_BOUGHT;
    }
    if (itemize) {
        win_update_inventory();
    }
    return PAY_BOUGHT;
}

// Paying an angry or robbed keeper who is owed nothing on the bill.
int pay_grievance(monster *shk, long gold, bool stashed) {
    shop_extension *e = eshk(shk);
    const long robbed = e->robbed;
    if (robbed > 0) {
        pline("%sはお金ではなく，あなたの流血を望んでいる！", shkname(shk));
        if (gold < robbed / 2 || (stashed && gold < robbed)) {
            if (gold == 0) {
                no_money(stashed);
            } else {
                not_enough_money(shk);
            }
            return 1;
        }
        pline("しかし，%s店は最近盗みにあったので，", shk->female ? "彼女の" : "彼の");
        You("%sの損失%sを補填した．", shkname(shk), gold < robbed ? "の一部" : "");
        pay(gold < robbed ? gold : robbed, shk);
        make_happy_shk(shk, false);
        return 1;
    }
    if (shk->peaceful) {
        You("%sに借りはない．", shkname(shk));
        if (gold == 0) {
            no_money(stashed);
        }
        shk_other_services();
        return 1;
    }
    pline("%sはお金ではなく，あなたから皮を剥ぐことを望んでいる！", shkname(shk));
    if (gold < 1000) {
        if (gold == 0) {
            no_money(stashed);
        } else {
            not_enough_money(shk);
        }
        return 1;
    }
    You("金貨1000枚を怒った%sに手渡してなだめようとした．", shkname(shk));
    pay(1000, shk);
    if (!same_customer(e) || rn2(3)) {
        make_happy_shk(shk, false);
    } else {
        pline("しかし%sの怒りに火を注いだだけだった．", shkname(shk));
    }
    return 1;
}

// A peaceful keeper of another shop, owed for a robbery only.
int pay_other_keeper(monster *shk, long gold, bool stashed) {
    shop_extension *e = eshk(shk);
    const long robbed = e->robbed;
    if (!robbed) {
        You("%sに借りはない．", shkname(shk));
        return 1;
    }
    if (gold == 0) {
        You("お金がない%s．", stash_suffix(stashed));
        if (stashed) {
            pline("しかし，あなたにはちょっとしたヘソクリがある．");
        }
        return 1;
    }
    if (gold > robbed) {
        You("%sに望み通り%ldの金貨を与えた．", shkname(shk), robbed);
        pay(robbed, shk);
    } else {
        You("%sに%s金貨全部を与えた．", shkname(shk), stashed ? "手持ちの" : "");
        pay(gold, shk);
        if (stashed) {
            pline("しかし，あなたにはヘソクリがある！");
        }
    }
    if (gold < robbed / 2 || (stashed && gold < robbed)) {
        pline("残念ながら，%sは満足してないようだ．", he_word(shk));
    } else {
        make_happy_shk(shk, false);
    }
    return 1;
}

// Settles the debit (usage fees, gold picked up); false when the purse cannot.
bool pay_debit(monster *shk, bool *paid) {
    shop_extension *e = eshk(shk);
    const long debit = e->debit, loan = e->loan;
    const char *why = loan == 0       ? "使った商品の使用料として，"
                      : loan == debit ? "店の中で拾ったものに対して，"
                                      : "店内で拾った金貨や使った商品の使用料として，";
    You("%s%sに%ld%s分の借りがある．", why, shkname(shk), debit, currency(debit));
    if (purse_and_credit(e) < debit) {
        pline("しかし，金貨%s足りない%s．", e->credit ? "と預け金あわせても" : "が",
              stash_suffix(hidden_gold() > 0));
        return false;
    }
    if (e->credit >= debit) {
        e->credit -= static_cast<int32_t>(debit);
        Your("借金は預け金で補われた．");
    } else if (e->credit == 0) {
        u.gold -= static_cast<int32_t>(debit);
        shk->gold = clamp32(static_cast<long long>(shk->gold) + debit);
        flags.status_dirty = 1;
        You("借金を払った．");
    } else {
        long rest = debit - e->credit;
        u.gold -= static_cast<int32_t>(rest);
        shk->gold = clamp32(static_cast<long long>(shk->gold) + rest);
        e->credit = 0;
        flags.status_dirty = 1;
        pline("その借金は一部預け金で相殺された．");
        You("残りを払った．");
    }
    e->debit = e->loan = 0;
    *paid = true;
    return true;
}

// Pays the bill lines; false when the command ends at once.
int pay_bill_lines(monster *shk, bool paid, bool stashed) {
    shop_extension *e = eshk(shk);
    if (u.gold == 0 && e->credit == 0) {
        You("%sお金も預け金も持ってない%s．", paid ? "もう" : "", stash_suffix(stashed));
        return paid ? 1 : 0;
    }
    long long cheapest = LLONG_MAX;
    for (int i = 0; i < e->bill_count; i++) {
        long long line = static_cast<long long>(e->bill[i].price) * e->bill[i].quantity;
        if (line < cheapest) {
            cheapest = line;
        }
    }
    if (purse_and_credit(e) < cheapest) {
        pline("拾った商品を買うにはお金が足りない．");
        if (stashed) {
            pline("どこかに金貨を隠しているのかも？");
        }
        return paid ? 1 : 0;
    }
    const bool itemize =
        e->bill_count > 1 ? yn_function("個別に勘定しますか？", "yn", 'n') == 'y' : true;
    for (int pass = 0; pass <= 1; pass++) {
        int i = 0;
        while (i < e->bill_count) {
            bill_entry *bp = &e->bill[i];
            object *obj = bp_to_obj(bp);
            if (!obj) {
                impossible("Shopkeeper administration out of order.");
                setpaid(shk);
                return 1;
            }
            if (bp->used_up) {
                obj->quantity = bp->quantity;
            }
            if (pass == bp->used_up && obj->quantity == bp->quantity) {
                i++;
                continue;
            }
            switch (pay_one(shk, bp, obj, pass == 0, itemize, stashed)) {
            case PAY_CANT:
                return 1;
            case PAY_BROKE:
                paid = true;
                goto done;
            case PAY_SKIP:
                i++;
                break;
            case PAY_SOME:
                paid = true;
                if (itemize) {
                    bot();
                }
                break;
            default:
                paid = true;
                if (itemize) {
                    bot();
                }
                drop_line(e, &e->bill[i]);
                break;
            }
        }
    }
done:
    if (!itemize) {
        win_update_inventory();
    }
    if (shk->peaceful && paid) {
        verbalize("%sの%sへまたどうぞ！", shkname(shk), shop_kind_name(e));
    }
    return 1;
}

// Whom the hero pays: a near angry keeper, the resident, or one pointed at. Returns the
// keeper (null: done, *result says whether time passed) and whether it is the resident.
monster *choose_payee(bool *is_resident, int *result) {
    int count = 0, seen = 0;
    monster *angry_near = nullptr, *resident = nullptr, *gypsy = nullptr;
    for (monster *m = next_shkp(level.monster_list, false); m; m = next_shkp(m->next, false)) {
        count++;
        if (!m->peaceful && dist2(m->x, m->y, u.x, u.y) <= 2 && !angry_near) {
            angry_near = m;
        }
        if (canspotmon(m)) {
            seen++;
        }
        shop_extension *e = eshk(m);
        if (u.shops[0] && e->shop_room == u.shops[0] && inhishop(m)) {
            resident = m;
        }
    }
    *is_resident = false;
    if (angry_near) {
        *is_resident = angry_near == resident;
        return angry_near;
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0 && m->is_gypsy && m->peaceful && dist2(m->x, m->y, u.x, u.y) <= 2 &&
            canspotmon(m)) {
            count++;
            seen++;
            gypsy = m;
        }
    }
    const bool telepathic = u_has(prop::telepathy);
    if ((!count && (!hero_blind() || telepathic)) || (!hero_blind() && !seen)) {
        pline("支払いを受けとる店主はここにはいないようだ．");
        *result = 0;
        return nullptr;
    }
    if (!seen) {
        You("見ることができない．．．");
        *result = 0;
        return nullptr;
    }
    if (seen == 1 && resident) {
        *is_resident = true;
        return resident;
    }
    if (seen == 1) {
        if (gypsy) {
            *result = gypsy_chat(gypsy);
            return nullptr;
        }
        monster *first = nullptr;
        for (monster *m = next_shkp(level.monster_list, false); m && !first;
             m = next_shkp(m->next, false)) {
            if (canspotmon(m)) {
                first = m;
            }
        }
        if (first && first != resident && dist2(first->x, first->y, u.x, u.y) > 2) {
            pline("%sは遠くにいるので支払いを受け取れない．", shkname(first));
            *result = 0;
            return nullptr;
        }
        *is_resident = first == resident;
        return first;
    }
    pline("誰に払う？");
    for (;;) {
        int x = u.x, y = u.y;
        if (getpos(&x, &y, true, "支払いたい相手") < 0) {
            *result = 0;
            return nullptr;
        }
        if (!isok(x, y)) {
            pline("もう一度．．．");
            continue;
        }
        if (x == u.x && y == u.y) {
            pline("自分自身には気前がいい．");
            *result = 0;
            return nullptr;
        }
        monster *m = level.monster_grid[x][y];
        if (!m || m->buried) {
            pline("支払いを受けとれる相手は誰もいない．");
            *result = 0;
            return nullptr;
        }
        if (m->is_gypsy && m->peaceful && dist2(x, y, u.x, u.y) <= 2) {
            *result = gypsy_chat(m);
            return nullptr;
        }
        if (!m->is_shopkeeper || !eshk(m)) {
            pline("%sは支払いに興味を示さない．", Monnam(m));
            *result = 0;
            return nullptr;
        }
        if (m != resident && dist2(x, y, u.x, u.y) > 2) {
            pline("%sは遠くにいるので支払いを受け取れない．", shkname(m));
            *result = 0;
            return nullptr;
        }
        *is_resident = m == resident;
        return m;
    }
}

} // namespace

int dopay() {
    multi = 0;
    bool is_resident = false;
    int result = 0;
    monster *shk = choose_payee(&is_resident, &result);
    if (!shk) {
        return result;
    }
    shop_extension *e = eshk(shk);
    if (e->robbed || e->bill_count || e->debit) {
        rouse_shk(shk, true);
    }
    if (!awake_and_able(shk)) {
        pline("%sは%s．", shkname(shk), rn2(2) ? "居眠りをしているようだ" : "返事をしない");
        return 0;
    }
    const bool stashed = hidden_gold() > 0;
    const long gold = u.gold;
    if (shk->peaceful && !is_resident) {
        return pay_other_keeper(shk, gold, stashed);
    }
    if (!e->bill_count && !e->debit) {
        return pay_grievance(shk, gold, stashed);
    }
    if (!is_resident) {
        impossible("dopay: not to shopkeeper?");
        if (monster *res = current_keeper()) {
            setpaid(res);
        }
        return 0;
    }
    bool paid = false;
    if (e->debit && !pay_debit(shk, &paid)) {
        return 1;
    }
    if (!e->bill_count) {
        if (shk->peaceful && paid) {
            verbalize("%sの%sへまたどうぞ！", shkname(shk), shop_kind_name(e));
        }
        return 1;
    }
    return pay_bill_lines(shk, paid, stashed);
}

long check_credit(long amount, monster *shkp) {
    shop_extension *e = eshk(shkp);
    if (!e || e->credit == 0 || amount <= 0) {
        return amount;
    }
    if (e->credit >= amount) {
        pline("代金は預け金から差し引かれた．");
        e->credit -= static_cast<int32_t>(amount);
        return 0;
    }
    // what the credit did not cover is still to pay; the credit itself is spent
    long rest = amount - e->credit;
    pline("代金の一部はあなたの預け金で補われた．");
    e->credit = 0;
    return rest;
}

void pay(long amount, monster *shkp) {
    shop_extension *e = eshk(shkp);
    long rest = check_credit(amount, shkp);
    u.gold = clamp32(static_cast<long long>(u.gold) - rest);
    shkp->gold = clamp32(static_cast<long long>(shkp->gold) + rest);
    flags.status_dirty = 1;
    if (e && e->robbed && amount > 0) {
        e->robbed = clamp32(static_cast<long long>(e->robbed) - amount);
        if (e->robbed < 0) {
            e->robbed = 0;
        }
    }
}

void costly_gold(int x, int y, long amount) {
    if (!costly_spot(x, y)) {
        return;
    }
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    shop_extension *e = eshk(shk);
    if (!e) {
        return;
    }
    if (e->credit >= amount) {
        if (e->credit > amount) {
            Your("預け金は%ld%s減った．", amount, currency(amount));
        } else {
            Your("預け金は帳消しになった．");
        }
        e->credit -= static_cast<int32_t>(amount);
        return;
    }
    long delta = amount - e->credit;
    if (e->credit) {
        Your("預け金は帳消しになった．");
    }
    if (e->debit) {
        Your("借金は%ld%s分増えた．", delta, currency(delta));
    } else {
        You("%sに%ld%sの借りをつくった．", shkname(shk), delta, currency(delta));
    }
    e->debit = clamp32(static_cast<long long>(e->debit) + delta);
    e->loan = clamp32(static_cast<long long>(e->loan) + delta);
    e->credit = 0;
}

void shopper_financial_report() {
    monster *here = shop_keeper(inside_shop(u.x, u.y));
    shop_extension *he = eshk(here);
    if (he && !he->credit && !shop_debt(he)) {
        You("あなたにはここに対しての貸し借りはない．");
        here = nullptr;
    }
    for (int pass = here ? 0 : 1; pass <= 1; pass++) {
        for (monster *m = next_shkp(level.monster_list, false); m; m = next_shkp(m->next, false)) {
            if ((m == here) != (pass == 0)) {
                continue;
            }
            shop_extension *e = eshk(m);
            if (e->credit) {
                You("%sの%sには%ld%s分の預け金を持っている．", shkname(m), shop_kind_name(e),
                    static_cast<long>(e->credit), currency(e->credit));
            } else if (m == here) {
                You("ここの預け金を持っていない．");
            }
            long debt = shop_debt(e);
            if (debt > 0) {
                You("%sに%ld%s分の借りがある．", shkname(m), debt, currency(debt));
            } else if (m == here) {
                You("この店に借りはない．");
            }
        }
    }
}

int doinvbill(int mode) {
    monster *shk = current_keeper();
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk)) {
        if (mode) {
            impossible("doinvbill: no shopkeeper?");
        }
        return 0;
    }
    if (mode == 0) {
        int n = e->debit ? 1 : 0;
        for (int i = 0; i < e->bill_count; i++) {
            object *o = bp_to_obj(&e->bill[i]);
            if (e->bill[i].used_up || (o && o->quantity < e->bill[i].quantity)) {
                n++;
            }
        }
        return n;
    }
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_putstr(win, 0, "すでに使ってしまった未払の品目：");
    win_putstr(win, 0, "");
    long long total = 0;
    bool lines = false;
    for (int i = 0; i < e->bill_count; i++) {
        bill_entry *bp = &e->bill[i];
        object *o = bp_to_obj(bp);
        if (!o) {
            impossible("Bad shopkeeper administration.");
            win_destroy_qzwindow(win);
            return 0;
        }
        int32_t used = bp->used_up                  ? bp->quantity
                       : o->quantity < bp->quantity ? bp->quantity - o->quantity
                                                    : 0;
        if (!used) {
            continue;
        }
        long cost = clamp32(static_cast<long long>(bp->price) * used);
        uint8_t was = o->unpaid;
        o->unpaid = 0;
        win_putstr(win, 0, xprname(o, nullptr, 'x', false, cost, used));
        o->unpaid = was;
        total += cost;
        lines = true;
    }
    if (e->debit) {
        if (lines) {
            win_putstr(win, 0, "");
        }
        win_putstr(win, 0, xprname(nullptr, "使用料または他の手数料", '$', false, e->debit, 0));
        total += e->debit;
    }
    win_putstr(win, 0, "");
    win_putstr(win, 0, xprname(nullptr, "合計：", '*', false, clamp32(total), 0));
    win_display_qzwindow(win, 1);
    win_destroy_qzwindow(win);
    return 0;
}

void shk_names_obj(monster *shk, object *obj, const char *fmt, long amount, const char *extra) {
    bool was_unknown = !obj->look_known;
    obj->look_known = 1;
    const int oc = obj->class_code;
    if (!objects_flag(obj->kind, KF_MAGICAL) && saleable(shk, obj) &&
        (oc == WEAPON_CLASS || oc == ARMOR_CLASS || oc == SCROLL_CLASS || oc == SPBOOK_CLASS ||
         obj->kind == MIRROR)) {
        was_unknown |= !objects_flag(obj->kind, KF_KIND_KNOWN);
        discover_object(obj->kind, true, true);
    }
    char msg[MESSAGE_SIZE];
    std::snprintf(msg, sizeof msg, fmt, doname(obj), amount, "", extra);
    if (was_unknown) {
        pline("%s", msg);
    } else {
        You("%s", msg);
    }
}

void rouse_shk(monster *shk, bool verbosely) {
    if (awake_and_able(shk)) {
        return;
    }
    if (verbosely && canspotmon(shk)) {
        pline("%sは%s．", shkname(shk),
              shk->asleep ? "目を覚ました" : "ふたたび動けるようになった");
    }
    shk->asleep = 0;
    shk->frozen_timer = 0;
    shk->can_move = 1;
}

// ---- the end of the game --------------------------------------------------------------------

namespace {

void set_repo_loc(monster *shk) {
    shop_extension *e = eshk(shk);
    int x = u.x, y = u.y;
    if (!hero_in_shop_of(e) || IS_DOOR(level.cells[u.x][u.y].terrain) ||
        (u.x == e->own_x && u.y == e->own_y)) {
        x = e->own_x + sgn(e->own_x - e->door_x);
        y = e->own_y + sgn(e->own_y - e->door_y);
    }
    repo_location = {x, y};
}

bool inherits(monster *shk, int n, int how) {
    shop_extension *e = eshk(shk);
    bool taken = false;
    const bool home = inhishop(shk);
    const bool hero_here = hero_in_shop_of(e);
    if (n > 1) {
        if (how && pos_in_sight(shk->x, shk->y)) {
            pline("%sは%sあなたの死体を見て%s%s．", shkname(shk),
                  awake_and_able(shk) ? "" : "目をさますと", rn2(2) ? "首を振り，" : "",
                  home ? "溜息をついた" : "姿を消した");
        }
        taken = u.shops[0] == e->shop_room;
    } else if (hero_here && home && !e->bill_count && !e->robbed && !e->debit && !e->following &&
               shk->peaceful) {
        if (invent) {
            pline("%sはあなたの持ち物をありがたく受けとった．", shkname(shk));
        }
        set_repo_loc(shk);
        setpaid(shk);
        return true;
    } else {
        long long loss = 0;
        bool takes = false;
        if (e->bill_count || e->debit || e->robbed) {
            if (hero_here && home) {
                loss = static_cast<long long>(addupbill(shk)) + e->debit;
            }
            if (loss < e->robbed) {
                loss = e->robbed;
            }
            takes = true;
        }
        if ((e->following || !shk->peaceful || takes) && (invent || u.gold)) {
            char phrase[64] = "";
            const bool far = dist2(shk->x, shk->y, u.x, u.y) > 2;
            if (!awake_and_able(shk)) {
                std::strcat(phrase, "目がさめると");
            }
            if (far) {
                std::strcat(phrase, "近づき");
            }
            if (phrase[0]) {
                std::strcat(phrase, "，");
            }
            if (u.gold >= loss && loss > 0 && !hero_here) {
                shk->gold = clamp32(static_cast<long long>(shk->gold) + loss);
                u.gold -= static_cast<int32_t>(loss);
                pline("%sは%s%s借りている%lld%sを受けとった．", shkname(shk), phrase,
                      same_customer(e) ? "あなたが" : "", loss, currency(static_cast<long>(loss)));
                pacify_shk(shk);
                e->following = 0;
                e->robbed = 0;
            } else {
                e->robbed = clamp32(static_cast<long long>(e->robbed) - u.gold);
                if (e->robbed < 0) {
                    e->robbed = 0;
                }
                shk->gold = clamp32(static_cast<long long>(shk->gold) + u.gold);
                u.gold = 0;
                pline("%sは%sあなたの持ち物すべてをもらった．", shkname(shk), phrase);
                set_repo_loc(shk);
                taken = true;
            }
        } else if (!takes && !e->following && shk->peaceful) {
            setpaid(shk);
            return false;
        }
    }
    rouse_shk(shk, false);
    if (!inhishop(shk)) {
        home_shk(shk, false);
    }
    setpaid(shk);
    return taken;
}

} // namespace

bool paybill(int how) {
    if (how == -1) {
        return false;
    }
    repo_location = {0, 0};
    bool taken = false;
    int n = 0;
    monster *first = current_keeper();
    if (first && inhishop(first)) {
        n++;
        taken |= inherits(first, n, how);
    } else {
        first = nullptr;
    }
    for (monster *m = next_shkp(level.monster_list, false); m;) {
        monster *next = next_shkp(m->next, false);
        if (m != first) {
            if (!shk_level_here(eshk(m))) {
                mongone(m);
            } else {
                n++;
                taken |= inherits(m, n, how);
            }
        }
        m = next;
    }
    return taken;
}

void finish_paybill() {
    if (!repo_location.x && !repo_location.y) {
        return;
    }
    unleash_all();
    while (object *o = invent) {
        if (o->worn_mask) {
            setnotworn(o);
        }
        o->worn_mask = 0;
        o->lit = 0;
        if (rn2(5)) {
            curse(o);
        }
        obj_extract_self(o);
        place_object(o, repo_location.x, repo_location.y);
    }
}

// ---- selling --------------------------------------------------------------------------------

namespace {

int sell_how = 0;         // 0 normal, 1 a drop command (the keeper asks), 2 do not sell
char sell_response = 'a'; // the answer kept for the rest of a multiple drop
bool auto_credit = false; // 'a' answered to a credit offer

bool is_container_with_contents(const object *o) {
    return o->contents != nullptr;
}

// The hero keeps what he would not sell: it and what it holds are his, free to take back.
void refuse_sale(object *obj, monster *shk) {
    if (obj->contents) {
        dropped_container(obj, shk, false);
    }
    if (!obj->unpaid) {
        obj->free_of_charge = 1;
    }
    subfrombill(obj, shk);
}

void unwanted(object *obj, monster *shk, bool gold_inside) {
    pline("%sは%s興味がないようだ．", shkname(shk), gold_inside ? "残り物には" : "");
    if (obj->contents) {
        dropped_container(obj, shk, false);
    }
    obj->free_of_charge = 1;
}

} // namespace

void sellobj_state(int mode) {
    sell_how = mode;
    auto_credit = false;
    sell_response = mode == 0 ? 'a' : 0;
}

void sellobj(object *obj, int x, int y) {
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || !costly_spot(x, y) || !*u.shops) {
        return;
    }
    const bool coins = obj->class_code == COIN_CLASS;
    if (obj->unpaid && !is_container_with_contents(obj) && !coins) {
        sub_one_frombill(obj, shk);
        return;
    }
    long contents_offer = 0, contents_gold = 0;
    if (is_container_with_contents(obj)) {
        contents_offer = contained_cost(obj, shk, 0, true, false);
        contents_gold = contained_gold(obj);
    }
    const bool cgold = contents_gold > 0;
    const bool saleitem = saleable(shk, obj);
    const long item_offer = !coins && !obj->unpaid && saleitem ? set_cost(obj, shk) : 0;
    long offer = clamp32(static_cast<long long>(item_offer) + contents_offer);

    if (!coins && (offer + contents_gold == 0 || sell_how == 2)) {
        const bool unpaid = obj->unpaid || (obj->contents && count_unpaid(obj->contents));
        if (obj->contents) {
            dropped_container(obj, shk, false);
            if (!obj->unpaid && !saleitem) {
                obj->free_of_charge = 1;
            }
            if (unpaid) {
                subfrombill(obj, shk);
            }
        } else {
            obj->free_of_charge = 1;
        }
        if (!unpaid && sell_how != 2) {
            pline("%sは興味がないようだ．", shkname(shk));
        }
        return;
    }
    rouse_shk(shk, true);
    if (!shk->peaceful) {
        verbalize("ありがとよ，このクソったれ！");
        subfrombill(obj, shk);
        return;
    }
    if (e->robbed) {
        offer = coins ? obj->quantity : offer + (cgold ? 1 : 0);
        e->robbed = 0;
        if (offer) {
            verbalize("寄贈をどうもありがとう．最近盗みにあって参ってたんだ．");
        }
        subfrombill(obj, shk);
        return;
    }
    if (coins || cgold) {
        const long gold = coins ? obj->quantity : contents_gold;
        if (e->debit >= gold) {
            e->loan = e->loan > gold ? static_cast<int32_t>(e->loan - gold) : 0;
            e->debit -= static_cast<int32_t>(gold);
            Your("借金は%s支払われた．", e->debit ? "一部" : "");
        } else {
            long delta = gold - e->debit;
            e->credit = clamp32(static_cast<long long>(e->credit) + delta);
            if (e->debit) {
                e->debit = 0;
                e->loan = 0;
                Your("借金は支払われた．");
            }
            You("%ld%sを預けた．", delta, currency(delta));
        }
        if (!offer) {
            if (!coins) {
                dropped_container(obj, shk, false);
                if (!obj->unpaid && !saleitem) {
                    obj->free_of_charge = 1;
                }
                subfrombill(obj, shk);
            }
            return;
        }
    }
    if ((!saleitem && !(obj->contents && contents_offer > 0)) || e->bill_count >= BILLSZ ||
        obj->kind == HEAVY_IRON_BALL || obj->kind == IRON_CHAIN || offer == 0 || obj->prior_kind ||
        partly_eaten(obj) ||
        (is_candle_kind(obj->kind) && obj->age < 20L * objects[obj->kind].cost)) {
        unwanted(obj, shk, cgold);
        return;
    }
    if (shk->gold <= 0) {
        long credit = offer * 9 / 10 + (offer <= 1 ? 1 : 0);
        bool accept = false;
        if (sell_how == 0 || auto_credit) {
            accept = true;
            sell_response = 'y';
        } else if (sell_response != 'n') {
            pline("%sは今のところは支払えない．", shkname(shk));
            char question[MESSAGE_SIZE];
            std::snprintf(question, sizeof question, "%sについて%ld%sの預け金を受けいれますか？",
                          doname(obj), credit, currency(credit));
            switch (yn_function(question, "ynaq", 'y')) {
            case 'a':
                auto_credit = true;
                accept = true;
                break;
            case 'y':
                accept = true;
                break;
            case 'q':
                sell_response = 'n';
                break;
            default:
                break;
            }
        }
        if (accept) {
            shk_names_obj(shk, obj,
                          sell_how ? "%sを%ldゴールド分の預け金で受けとった%s．"
                                   : "%sを渡し，%ldゴールド分の預け金を得た%s．",
                          credit, "");
            e->credit = clamp32(static_cast<long long>(e->credit) + credit);
            subfrombill(obj, shk);
        } else {
            refuse_sale(obj, shk);
        }
        return;
    }
    const bool short_funds = offer > shk->gold;
    if (short_funds) {
        offer = shk->gold;
    }
    char answer = sell_response;
    bool partly = false;
    if (!answer) {
        if (obj->contents) {
            partly =
                contained_cost(obj, shk, 0, true, false) != contained_cost(obj, shk, 0, true, true);
        }
        char question[MESSAGE_SIZE];
        std::snprintf(question, sizeof question, "%sはあなたの%s%sに金貨%ld枚の値%s．売りますか？",
                      shkname(shk), cxname(obj), item_offer == 0 && contents_offer ? "の中身" : "",
                      offer, short_funds ? "しかつけなかった" : "をつけた");
        answer = yn_function(question, "ynaq", 'y');
    }
    switch (answer) {
    case 'q':
        sell_response = 'n';
        [[fallthrough]];
    case 'n':
        refuse_sale(obj, shk);
        break;
    case 'a':
        sell_response = 'y';
        [[fallthrough]];
    case 'y':
        if (obj->contents) {
            dropped_container(obj, shk, true);
        }
        if (!obj->unpaid && !saleitem) {
            obj->free_of_charge = 1;
        }
        subfrombill(obj, shk);
        pay(-offer, shk);
        shk_names_obj(shk, obj,
                      sell_how == 0 ? "%sを渡し，金貨%ld枚%sの代償を受けとった%s．"
                      : item_offer == 0 && contents_offer && partly
                          ? "%sの中身を金貨%ld枚%sで売った%s．"
                          : "%sを金貨%ld枚%sで売った%s．",
                      offer, "");
        break;
    default:
        impossible("invalid sell response");
        break;
    }
}

// ---- robbery, anger and the Kops ------------------------------------------------------------

namespace {

// The four ranks of the law that answer a shop's alarm, lowest first.
const int *kop_ranks() {
    static const int kops[4] = {PM_KEYSTONE_KOP, PM_KOP_SERGEANT, PM_KOP_LIEUTENANT,
                                PM_KOP_KAPTAIN};
    static const int soldiers[4] = {PM_SOLDIER, PM_SERGEANT, PM_LIEUTENANT, PM_CAPTAIN};
    return on_blackmarket() ? soldiers : kops;
}

bool all_kops_gone() {
    const int *ranks = kop_ranks();
    for (int i = 0; i < 4; i++) {
        if (!species_gone(ranks[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool rob_shop(monster *shk) {
    shop_extension *e = eshk(shk);
    rouse_shk(shk, true);
    const long long total = static_cast<long long>(addupbill(shk)) + e->debit;
    if (e->credit >= total) {
        Your("預け金から%ld%sが勘定の支払いに使われた．", static_cast<long>(total),
             currency(total));
        setpaid(shk);
        return false;
    }
    You("代金を払わずに店から逃げた！");
    const long credit = e->credit;
    setpaid(shk);
    if (total == credit) {
        return false;
    }
    const long stolen = static_cast<long>(total - credit);
    e->robbed = clamp32(static_cast<long long>(e->robbed) + stolen);
    You("商品を%ld%s分盗んだ．", stolen, currency(stolen));
    if (!role_is(PM_ROGUE)) {
        adjalign(-sgn(u.align_type));
        pline("これではまるで泥棒だ．");
    }
    hot_pursuit(shk);
    return true;
}

void hot_pursuit(monster *shkp) {
    shop_extension *e = eshk(shkp);
    if (!shkp->is_shopkeeper || !e) {
        return;
    }
    rile_shk(shkp);
    record_customer(e);
    e->following = 1;
}

void make_angry_shk(monster *shk, int x, int y) {
    shop_extension *e = eshk(shk);
    if (!e) {
        setmangry(shk);
        return;
    }
    if (e->bill_count || e->debit || e->loan || e->credit) {
        long long owed = static_cast<long long>(addupbill(shk)) + e->debit + e->loan - e->credit;
        e->robbed = clamp32(std::max(0LL, static_cast<long long>(e->robbed) + owed));
        setpaid(shk);
    }
    // named where the hero sees the trouble, though not the keeper itself
    const int sx = shk->x, sy = shk->y;
    if (isok(x, y) && in_sight(x, y) && !in_sight(sx, sy)) {
        shk->x = static_cast<int8_t>(x);
        shk->y = static_cast<int8_t>(y);
    }
    pline("%sは%s！", Monnam(shk), shk->peaceful ? "怒った" : "怒り狂っている");
    shk->x = static_cast<int8_t>(sx);
    shk->y = static_cast<int8_t>(sy);
    hot_pursuit(shk);
}

void make_happy_shk(monster *shk, bool silently) {
    shop_extension *e = eshk(shk);
    if (!e) {
        shk->peaceful = 1;
        return;
    }
    const bool was_hostile = !shk->peaceful;
    const bool forgive = was_hostile || e->following || e->surcharge || e->robbed;
    pacify_shk(shk);
    e->following = 0;
    e->robbed = 0;
    if (forgive && !role_is(PM_ROGUE)) {
        adjalign(sgn(u.align_type));
        You("罪が許されたと感じた．");
    }
    if (!inhishop(shk)) {
        char name[MESSAGE_SIZE];
        std::snprintf(name, sizeof name, "%s", mon_nam(shk));
        bool vanished = can_see_monster(shk);
        if (shk_level_here(e)) {
            home_shk(shk, false);
            vanished = vanished && !can_see_monster(shk);
        } else {
            vanished = canspotmon(shk);
            mdrop_special_objs(shk);
            level_id home = {e->shop_dnum, e->shop_dlevel};
            map_pos door = {e->door_x, e->door_y};
            migrate_to_level(shk, ledger_no(&home), MIGR_APPROX_XY, &door);
        }
        if (vanished) {
            pline("%sは満足すると，突然消えた！", name);
        }
    } else if (was_hostile) {
        pline("%sは怒りを収めた．", Monnam(shk));
    }
    for (monster *m = next_shkp(level.monster_list, false); m; m = next_shkp(m->next, false)) {
        if (!m->peaceful) {
            return;
        }
    }
    kops_gone(silently);
}

long stolen_container(object *box, monster *shk, bool in_inventory, bool destroyed) {
    long long value = 0;
    if (!(destroyed && obj_resists_destruction(box))) {
        if (in_inventory && box->unpaid) {
            value += get_cost(box, shk);
        } else if (!in_inventory) {
            if (!box->free_of_charge) {
                value += get_cost(box, shk);
            }
            box->free_of_charge = 0;
        }
    }
    for (object *o = box->contents; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        if (o->contents) {
            value += stolen_container(o, shk, in_inventory, destroyed);
            continue;
        }
        if (destroyed && obj_resists_destruction(o)) {
            continue;
        }
        if (in_inventory) {
            if (o->unpaid) {
                value += static_cast<long long>(o->quantity) * get_cost(o, shk);
            }
        } else {
            if (!o->free_of_charge && !partly_eaten(o)) {
                value += static_cast<long long>(o->quantity) * get_cost(o, shk);
            }
            o->free_of_charge = 0;
        }
    }
    return clamp32(value);
}

long stolen_value(object *obj, int x, int y, bool peaceful, bool silent, bool destroyed) {
    monster *shk = isok(x, y) ? shop_keeper(*in_rooms(x, y, RM_SHOP_BASE)) : nullptr;
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk)) {
        return 0;
    }
    long value = 0;
    if (obj->class_code == COIN_CLASS) {
        value = obj->quantity;
    } else if (is_container_with_contents(obj)) {
        const bool in_inventory = count_unpaid(obj->contents) > 0;
        value = stolen_container(obj, shk, in_inventory, destroyed);
        if (!in_inventory) {
            value = clamp32(static_cast<long long>(value) + contained_gold(obj));
        }
    } else if (!obj->free_of_charge && saleable(shk, obj) &&
               !(destroyed && obj_resists_destruction(obj))) {
        value = get_cost(obj, shk);
    }
    if (value == 0) {
        return 0;
    }
    if (peaceful) {
        const bool credit_used = e->credit > 0;
        long rest = check_credit(value, shk);
        if (!shk->peaceful) {
            e->robbed = clamp32(static_cast<long long>(e->robbed) + rest);
        } else {
            e->debit = clamp32(static_cast<long long>(e->debit) + rest);
        }
        if (!silent) {
            if (credit_used && e->credit > 0) {
                You("%ld%sの預け金が残っている．", static_cast<long>(e->credit),
                    currency(e->credit));
            } else if (credit_used && rest == 0) {
                pline("預け金はなくなった．");
            } else {
                You("%s%sに%ld%sの借りをつくった！", credit_used ? "さらに" : "", shkname(shk),
                    rest, currency(rest));
            }
        }
        return rest;
    }
    e->robbed = clamp32(static_cast<long long>(e->robbed) + value);
    if (!silent) {
        if (canspotmon(shk)) {
            Norep("%sは叫んだ：「%s，待て！このどろぼうめ！」", Monnam(shk), plname);
        } else {
            Norep("金切り声を聞いた，「待て！このどろぼうめ！」");
        }
    }
    hot_pursuit(shk);
    angry_guards(false);
    return value;
}

void makekops(map_pos *where) {
    const int *ranks = kop_ranks();
    int cnt = on_blackmarket() ? rnd(10) + 7 : std::abs(depth(&u.level_now)) + rnd(5);
    const int counts[4] = {cnt, cnt / 3 + 1, cnt / 6, cnt / 9};
    for (int rank = 0; rank < 4; rank++) {
        if (species_gone(ranks[rank]) || counts[rank] <= 0) {
            continue;
        }
        species *ptr = &mons[ranks[rank]];
        std::vector<map_pos> spots(static_cast<size_t>(counts[rank]));
        int found = epathto(spots.data(), counts[rank], where->x, where->y, ptr);
        while (--found >= 0) {
            makemon(ptr, spots[static_cast<size_t>(found)].x, spots[static_cast<size_t>(found)].y,
                    0);
        }
    }
}

void call_kops(monster *shk, bool nearshop) {
    if (!shk) {
        return;
    }
    const char *kop_name = on_blackmarket() ? "守衛" : jtrns_mon(mons[PM_KEYSTONE_KOP].mname);
    if (flags.sound) {
        pline("警報が鳴りひびいた！");
    }
    const bool nokops = all_kops_gone();
    // no town watch answers here: the Kops are the only help that comes
    angry_guards(!flags.sound);
    if (nokops) {
        if (flags.verbose && flags.sound) {
            pline("しかし誰も応答しなかった．");
        }
        return;
    }
    if (nearshop && !on_blackmarket()) {
        if (flags.verbose) {
            pline_The("%sが現れた！", kop_name);
        }
        map_pos here = {u.x, u.y};
        makekops(&here);
        return;
    }
    if (flags.verbose) {
        pline_The("%sがあなたを追ってくる！", kop_name);
    }
    map_pos from = {dnstair.x, dnstair.y};
    if (on_blackmarket()) {
        for (trap *t = ftrap; t; t = t->next) {
            if (t->kind == MAGIC_PORTAL) {
                from = {t->tx, t->ty};
            }
        }
    }
    makekops(&from);
    map_pos at_keeper = {shk->x, shk->y};
    makekops(&at_keeper);
}

void kops_gone(bool silent) {
    int seen = 0;
    for (monster *m = level.monster_list, *next; m; m = next) {
        next = m->next;
        if (m->hp <= 0 || m->form->mlet != S_KOP) {
            continue;
        }
        if (canspotmon(m)) {
            seen++;
        }
        mongone(m);
    }
    if (seen && !silent) {
        pline("がっかりした警官は空気に溶けるように消えた．");
    }
}

void blkmar_guards(monster *shk) {
    static bool calling = false;
    if (calling) {
        return;
    }
    calling = true;
    const int room = eshk(shk) ? eshk(shk)->shop_room : 0;
    bool called = false;
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0 || m == shk || m->tameness || !m->peaceful || !mon_name(m) || !room ||
            *in_rooms(m->x, m->y, RM_SHOP_BASE) != room) {
            continue;
        }
        if (!called) {
            pline("%sは助っ人を呼んだ！", noit_Monnam(shk));
            called = true;
        }
        wakeup(m);
    }
    calling = false;
}

// ---- shopkeepers on the move ----------------------------------------------------------------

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
    after_shk_move(shk);
}

void after_shk_move(monster *shk) {
    shop_extension *e = eshk(shk);
    if (e && e->bill_marker == BILL_AWAY && inhishop(shk)) {
        e->bill_marker = BILL_OWN;
        check_special_room(false);
    }
}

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
    if (int8_t *at = static_cast<int8_t *>(std::memchr(u.shops, e->shop_room, sizeof u.shops));
        at && e->shop_room) {
        setpaid(shk);
        e->bill_marker = 0;
        std::memmove(at, at + 1, static_cast<size_t>(u.shops + sizeof u.shops - at - 1));
        u.shops[sizeof u.shops - 1] = 0;
    }
}

// ---- shop damage and repair -----------------------------------------------------------------

namespace {

shop_damage *&damage_head() {
    return level.damage_list;
}

// The shop rooms of a square, each a room number (at most four, zero-ended).
const char *shop_rooms_at(int x, int y) {
    static char rooms_here[5];
    std::snprintf(rooms_here, sizeof rooms_here, "%s", in_rooms(x, y, RM_SHOP_BASE));
    return rooms_here;
}

bool hero_at(int x, int y) {
    return u.x == x && u.y == y;
}

// The object goes off its keeper's bill (if on one) and into the keeper's pack.
void keeper_takes(monster *shk, object *obj) {
    if (obj->unpaid) {
        subfrombill(obj, shk);
    }
    (void)mpickobj(shk, obj);
}

} // namespace

void free_damage_list() {
    while (shop_damage *d = damage_head()) {
        damage_head() = d->next;
        delete d;
    }
}

void add_damage(int x, int y, long cost) {
    if (level.cells[x][y].terrain == TER_DOOR) {
        bool keepers_door = false;
        for (const char *r = shop_rooms_at(x, y); *r && !keepers_door; r++) {
            shop_extension *e = eshk(shop_keeper(static_cast<unsigned char>(*r)));
            keepers_door = e && e->door_x == x && e->door_y == y;
        }
        if (!keepers_door) {
            return;
        }
    }
    for (shop_damage *d = damage_head(); d; d = d->next) {
        if (d->x == x && d->y == y) {
            d->cost = clamp32(static_cast<long long>(d->cost) + cost);
            return;
        }
    }
    shop_damage *d = new shop_damage{};
    d->when = monstermoves;
    d->cost = clamp32(cost);
    d->x = static_cast<int8_t>(x);
    d->y = static_cast<int8_t>(y);
    d->terrain = static_cast<uint8_t>(level.cells[x][y].terrain);
    d->next = damage_head();
    damage_head() = d;
    if (in_sight(x, y)) {
        level.cells[x][y].seen_from = 0xff;
    }
}

int repair_damage(monster *shk, shop_damage *dam, bool catch_up) {
    const int x = dam->x, y = dam->y;
    if (monstermoves - dam->when <= 4 || !awake_and_able(shk) || eshk(shk)->following) {
        return 0;
    }
    if (dam->terrain < TER_ROOM) {
        monster *m = level.monster_grid[x][y];
        if ((hero_at(x, y) && !hero_passes_walls()) || (shk->x == x && shk->y == y) ||
            (m && !m->buried && !passes_walls(m->form))) {
            return 0;
        }
    }
    if (trap *t = t_at(x, y)) {
        if (hero_at(x, y) && !hero_passes_walls()) {
            return 0;
        }
        if (t->kind == BEAR_TRAP || t->kind == LANDMINE) {
            object *o = mksobj(t->kind == BEAR_TRAP ? BEARTRAP : LAND_MINE, true, false);
            o->quantity = 1;
            o->total_weight = weight(o);
            (void)mpickobj(shk, o);
        }
        deltrap(t);
        if (level.cells[x][y].terrain == TER_DOOR) {
            level.cells[x][y].info = D_CLOSED;
            block_point(x, y);
        } else if (IS_WALL(dam->terrain)) {
            level.cells[x][y].terrain = static_cast<int8_t>(dam->terrain);
            block_point(x, y);
        }
        newsym(x, y);
        return 3;
    }
    if (IS_ROOM(dam->terrain)) {
        return 1; // the hole is already filled
    }
    map_cell &cell = level.cells[x][y];
    if (cell.terrain == dam->terrain &&
        (cell.terrain != TER_DOOR || !(cell.info == D_BROKEN || cell.info == D_NODOOR))) {
        return 1;
    }
    cell.terrain = static_cast<int8_t>(dam->terrain);
    // what lies in the mended wall is thrown into the shop, never out of it
    bool in_shop_next[9] = {}, redraw[9] = {};
    if (level.object_grid[x][y]) {
        const int room = eshk(shk)->shop_room;
        for (int i = 0; i < 9; i++) {
            int nx = x + i % 3 - 1, ny = y + i / 3 - 1;
            if (i == 4 || !isok(nx, ny) || level.cells[nx][ny].terrain < TER_POOL) {
                continue;
            }
            in_shop_next[i] = inside_shop(nx, ny) == room;
        }
        if (uball && uball->place == OBJ_FLOOR && uball->x == x && uball->y == y &&
            !u_swallowed()) {
            verbalize("そのガラクタを店の壁からどけろ！");
            unplacebc();
            placebc();
        }
        bool anywhere = false;
        for (bool b : in_shop_next) {
            anywhere = anywhere || b;
        }
        for (object *o = level.object_grid[x][y], *next; o; o = next) {
            next = o->link.next_here;
            if (o == uball || o == uchain) {
                continue;
            }
            if (o->kind == BOULDER || o->kind == ROCK) {
                remove_object(o);
                obfree(o, nullptr);
                continue;
            }
            if (!anywhere) {
                continue;
            }
            int k;
            do {
                k = rn2(9);
            } while (!in_shop_next[k]);
            remove_object(o);
            place_object(o, x + k % 3 - 1, y + k / 3 - 1);
            redraw[k] = true;
        }
    }
    if (catch_up) {
        return 1;
    }
    block_point(x, y);
    if (cell.terrain == TER_DOOR) {
        cell.info = D_CLOSED;
        newsym(x, y);
    } else if (in_sight(x, y)) {
        cell.seen_from = 0xff;
        newsym(x, y);
    }
    for (int i = 0; i < 9; i++) {
        if (redraw[i]) {
            newsym(x + i % 3 - 1, y + i / 3 - 1);
        }
    }
    return 2;
}

void remove_damage(monster *shk, bool croaked) {
    shop_extension *e = eshk(shk);
    if (!e) {
        return;
    }
    const char room = static_cast<char>(e->shop_room);
    int walls = 0, door_count = 0, floors = 0, traps = 0;
    bool repaired = false, picking_found = false;
    shop_damage **link = &damage_head();
    while (shop_damage *d = *link) {
        const char *rooms_here = shop_rooms_at(d->x, d->y);
        if (!std::strchr(rooms_here, room) || !room) {
            link = &d->next;
            continue;
        }
        if (croaked) {
            if (std::strlen(rooms_here) == 1) {
                *link = d->next;
                delete d;
            } else {
                link = &d->next;
            }
            continue;
        }
        if (!picking_found && level.cells[d->x][d->y].terrain == TER_DOOR &&
            level.cells[d->x][d->y].info == D_CLOSED && d->terrain == TER_DOOR) {
            picking_found = picking_at(d->x, d->y);
        }
        const int result = repair_damage(shk, d, false);
        if (result == 0) {
            picking_found = false;
            link = &d->next;
            continue;
        }
        const int x = d->x, y = d->y;
        *link = d->next;
        delete d;
        if (result > 1) {
            repaired = true;
            if (in_sight(x, y)) {
                if (result == 3) {
                    traps++;
                } else if (IS_WALL(level.cells[x][y].terrain)) {
                    walls++;
                } else if (level.cells[x][y].terrain == TER_DOOR) {
                    door_count++;
                } else {
                    floors++;
                }
            }
        }
    }
    if (!repaired) {
        return;
    }
    if (walls) {
        pline("突然，%s壁の穴がふさがった！", walls == 1   ? ""
                                              : walls <= 3 ? "何箇所か"
                                                           : "あちこちで");
        if (door_count) {
            pline("店の扉が復活した！");
        }
        if (floors) {
            pline("床は修復された！");
        }
    } else if (door_count) {
        pline("突然，店の扉が復活した！");
    } else if (floors) {
        pline("突然，床の損傷が消え失せた！");
    } else if (traps) {
        pline("突然，罠が床から除かれた！");
    } else if (hero_in_shop_of(e)) {
        You_feel("前より閉所恐怖症気味になった気がした．");
    } else if (flags.sound && !rn2(10)) {
        Norep("迷宮の音響はいちじるしく変った．");
    }
    if (picking_found) {
        stop_occupation();
    }
}

void pay_for_damage(const char *dmgstr, bool cant_mollify) {
    const bool wand_hole = !std::strcmp(dmgstr, "穴をあける");
    const bool dug_wall = wand_hole || !std::strcmp(dmgstr, "傷つける");
    long long cost_total = 0;
    monster *shk = nullptr;
    shop_damage *chosen = nullptr;
    int shk_dist = 7000, dam_dist = 7000, ties = 0;
    for (shop_damage *d = damage_head(); d && d->when == monstermoves; d = d->next) {
        if (!d->cost) {
            continue;
        }
        cost_total += d->cost;
        for (const char *r = shop_rooms_at(d->x, d->y); *r; r++) {
            monster *k = shop_keeper(static_cast<unsigned char>(*r));
            if (!k) {
                continue;
            }
            const int dd = dist2(d->x, d->y, u.x, u.y);
            if (k == shk) {
                if (dd < dam_dist) {
                    chosen = d;
                    dam_dist = dd;
                }
                continue;
            }
            const int kd = dist2(k->x, k->y, u.x, u.y);
            if (!inhishop(k) || kd > shk_dist) {
                continue;
            }
            ties = kd == shk_dist ? ties + 1 : 1;
            if (ties == 1 || !rn2(ties)) {
                shk = k;
                shk_dist = kd;
                chosen = d;
                dam_dist = dd;
            }
        }
    }
    if (!cost_total || !shk) {
        return;
    }
    shop_extension *e = eshk(shk);
    const int x = chosen->x, y = chosen->y;
    record_customer(e);
    const char *what = dug_wall ? "店" : "扉";
    const char *particle = wand_hole ? "に" : "を";
    auto reproach = [&]() {
        verbalize("どうして%s%s%sりしたんだ？", what, particle, jpast(dmgstr));
        hot_pursuit(shk);
    };
    if (!shk->peaceful || e->following) {
        hot_pursuit(shk);
        return;
    }
    if (!*in_rooms(shk->x, shk->y, RM_SHOP_BASE)) {
        if (can_see_monster(shk)) {
            reproach();
        }
        return;
    }
    if (u.shops[0]) {
        if (um_dist(shk->x, shk->y, 1) && !um_dist(shk->x, shk->y, 3)) {
            pline("%sはあなたに飛びかかった！", shkname(shk));
            mnexto(shk);
        }
        if (um_dist(shk->x, shk->y, 1)) {
            reproach();
            return;
        }
    } else {
        monster *m = level.monster_grid[x][y];
        if (m && !m->buried && flags.sound) {
            You_hear("怒りの声を聞いた：");
            verbalize("どけ！クソったれ！");
            win_wait_synch();
        }
        (void)mnearto(shk, x, y, true);
    }
    const bool far_outside = um_dist(x, y, 1) && !u.shops[0];
    if (far_outside || cant_mollify || static_cast<long long>(u.gold) + e->credit < cost_total ||
        !rn2(50)) {
        if (far_outside) {
            pline("%sはさけんだ：", shkname(shk));
            verbalize("誰が%s%s%sりしたんだろう？", what, particle, jpast(dmgstr));
            hot_pursuit(shk);
        } else {
            reproach();
        }
        return;
    }
    if (hero_invisible()) {
        pline("%sは透明なあなたにだまされなかった！", shkname(shk));
    }
    char question[MESSAGE_SIZE];
    std::snprintf(question, sizeof question, "「おい！%ld%sの損害だ！」払いますか？",
                  static_cast<long>(cost_total), currency(cost_total));
    if (yn_function(question, "yn", 'n') == 'n') {
        verbalize("さあ，払うんだ！");
        hot_pursuit(shk);
        adjalign(-sgn(u.align_type));
        return;
    }
    long rest = check_credit(clamp32(cost_total), shk);
    u.gold = clamp32(static_cast<long long>(u.gold) - rest);
    shk->gold = clamp32(static_cast<long long>(shk->gold) + rest);
    flags.status_dirty = 1;
    pline("%sは，賠償金を受けとり，怒りを収めた．", shkname(shk));
    home_shk(shk, false);
    pacify_shk(shk);
}

void shopdig(int fall) {
    monster *shk = current_keeper();
    shop_extension *e = eshk(shk);
    if (!e) {
        return;
    }
    const int sound = shk->form->sound;
    const int speech = !awake_and_able(shk) || sound == SOUND_SILENT || (sound >= 14 && sound <= 19)
                           ? 0
                       : sound <= 13 ? 1
                                     : 2;
    auto knight_guilt = [] {
        if (role_is(PM_KNIGHT)) {
            You("泥棒同然な気がした．");
            adjalign(-sgn(u.align_type));
        }
    };
    if (!inhishop(shk)) {
        knight_guilt();
        make_angry_shk(shk, 0, 0);
        return;
    }
    if (!fall) {
        if (speech == 2) {
            const char *sir = flags.female ? "ご婦人" : "旦那さま";
            if (u.trap_time && u.trap_kind == UTRAP_PIT) {
                verbalize("注意してください%s，床を掘り抜いて落ちますよ．", sir);
            } else {
                verbalize("%s，床に傷をつけないでください！", sir);
            }
        }
        knight_guilt();
        return;
    }
    if (!um_dist(shk->x, shk->y, 5) && awake_and_able(shk) && (e->bill_count || e->debit)) {
        const char *grabs = (shk->form->flags1 & BODY_NO_LIMBS) ? "叩き落した" : "つかんだ";
        if (dist2(shk->x, shk->y, u.x, u.y) > 2) {
            mnexto(shk);
            if (dist2(shk->x, shk->y, u.x, u.y) > 2) {
                if (speech == 2) {
                    pline("%sは怒りと不満のあまりあなたを呪った！", shkname(shk));
                }
                rile_shk(shk);
                return;
            }
            pline("%sは飛びついて，あなたのナップザックを%s！", shkname(shk), grabs);
        } else {
            pline("%sはあなたのナップザックを%s！", shkname(shk), grabs);
        }
        for (object *o = invent, *next; o; o = next) {
            next = o->next;
            const uint32_t worn = o->worn_mask & ~(WORN_ALTERNATE_WEAPON | WORN_QUIVER);
            if (worn || (o == uswapwep && u.two_weapon) ||
                (o->kind == LEASH && leash_attached(o)) || o == current_wand) {
                continue;
            }
            if (o->worn_mask) {
                setnotworn(o);
            }
            freeinv(o);
            keeper_takes(shk, o);
        }
        return;
    }
    rile_shk(shk);
}

monster *shkcatch(object *obj, int x, int y) {
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || !awake_and_able(shk)) {
        return nullptr;
    }
    if (u.shops[0] == e->shop_room && inside_shop(u.x, u.y) == e->shop_room) {
        return nullptr;
    }
    if (dist2(shk->x, shk->y, x, y) > 2 || (shk->x == x && shk->y == y)) {
        return nullptr;
    }
    if (level.monster_grid[x][y] && level.monster_grid[x][y] != shk) {
        verbalize("どけ，クソったれ！");
    }
    (void)mnearto(shk, x, y, true);
    if (in_sight(x, y)) {
        pline("%sはすばやく%s%sをつかまえた．", Monnam(shk),
              shk->x == x && shk->y == y ? "" : "近づいて", an(xname(obj)));
        if (!canspotmon(shk)) {
            map_invisible(x, y);
        }
        win_wait_synch();
    }
    keeper_takes(shk, obj);
    return shk;
}

// ---- talk, price quotes and usage fees ------------------------------------------------------

namespace {

const char *const Bostel_speaks[9] = {
    "%s曰く『ショッピングモールってやつは僕にとっては頭痛のタネだったよ．』",
    "%s曰く『落ち着いてやろう．理路整然と考えるんだ．』",
    "%s曰く『物事は一度に一つずつ解決していくべきだ．』",
    "%s曰く『甘いコーヒは好きじゃない．．．コロンビアン・スプレモをたのむ．』",
    "%sは開発チームの統一見解を定めることは困難だ，と述べた．",
    "%sは自らの神に奉仕するものは成功することに気づいた，と述べた．",
    "%s曰く『私から盗もうなんて思わないことだ．天界に友達がいるからね！』",
    "%s曰く『君はおそらく，将来この店の何かを必要とすることになるだろう．』",
    "%sは死の谷は言わばゲートウェイだろうとコメントを述べた．",
};

bool hero_ball_or_chain(const object *o) {
    return (uball && o == uball) || (uchain && o == uchain);
}

// The quoted price of one object of the pile: nothing for what is free.
long quoted_price(object *o, monster *shk) {
    if (o->free_of_charge || hero_ball_or_chain(o)) {
        return 0;
    }
    long price = get_cost(o, nullptr);
    if (is_container_with_contents(o)) {
        price += contained_cost(o, shk, 0, false, false);
    }
    return price;
}

const char *praise(object *o, long price) {
    if (rn2(3)) {
        return o->artifact ? "これは世界にまたとない！" : "";
    }
    int k = rn2(5);
    if (k == 0) {
        k = price < 100 ? 1 : price < 500 ? 2 : 3;
    }
    switch (k) {
    case 1:
        return "本日の目玉商品！";
    case 2:
        return "さすがお客さん目が高い！";
    case 3:
        return "最高の品質を誇る";
    default:
        break;
    }
    if (price < 10) {
        return "";
    }
    if (o->class_code == FOOD_CLASS) {
        return "グルメが泣いて喜ぶ";
    }
    const bool known = objects_flag(o->kind, KF_KIND_KNOWN);
    const int c = o->class_code;
    if ((known && objects_flag(o->kind, KF_MAGICAL)) ||
        (!known && (c == AMULET_CLASS || c == RING_CLASS || c == WAND_CLASS || c == POTION_CLASS ||
                    c == SCROLL_CLASS || c == SPBOOK_CLASS))) {
        return "一級の魔力を秘めた";
    }
    return "一流職人の作った";
}

} // namespace

void shk_chat(monster *shk) {
    shop_extension *e = eshk(shk);
    if (!shk->is_shopkeeper || !e) {
        pline("%sは最近どこかに放置された店はなかったかとたずねた．", Monnam(shk));
        return;
    }
    const char *name = shkname(shk);
    if (!shk->peaceful) {
        pline("%sは%s客は大嫌いだと言った．", name, e->robbed ? "金を支払わない" : "無礼な");
        return;
    }
    if (e->following) {
        if (same_customer(e)) {
            verbalize("%s！支払いを忘れていませんか？", Hello(true));
        } else {
            verbalize("%s！私は%.32sを探しています．", Hello(true), e->customer);
            e->following = 0;
        }
        return;
    }
    if (e->bill_count) {
        const long total = clamp32(static_cast<long long>(addupbill(shk)) + e->debit);
        pline("%sは勘定が%ld%sになると言った．", name, total, currency(total));
    } else if (e->debit) {
        pline("%sはあなたには%ld%sの貸しがあると念を押した．", name, static_cast<long>(e->debit),
              currency(e->debit));
    } else if (e->credit) {
        pline("%sは%ld%s分の預り金を使うよう勧めた．", name, static_cast<long>(e->credit),
              currency(e->credit));
    } else if (e->robbed) {
        pline("%sは最近強盗されたことについて愚痴をこぼした．", name);
    } else if (shk->gold < 50) {
        pline("%sは商売がうまくいってないと愚痴をこぼした．", name);
    } else if (shk->gold <= 4000) {
        if (!std::strcmp(name, "Bostel")) {
            pline(Bostel_speaks[rn2(9)], name);
        } else {
            pline("%sは万引の問題について話した．", name);
        }
    } else {
        pline("%sは商売がうまくいっていると言った．", name);
    }
}

object *shop_object(int x, int y) {
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    if (!shk || !inhishop(shk)) {
        return nullptr;
    }
    object *o = level.object_grid[x][y];
    while (o && o->class_code == COIN_CLASS) {
        o = o->link.next_here;
    }
    if (!o || !costly_spot(x, y) || !shk->peaceful || !awake_and_able(shk)) {
        return nullptr;
    }
    return o;
}

void price_quote(object *first) {
    monster *shk = shop_keeper(inside_shop(u.x, u.y));
    // a list of lines to read, so a text window (the menu kind would offer them as choices)
    winid win = win_create_qzwindow(WINDOW_TEXT);
    win_putstr(win, 0, "売りにでているすばらしい商品：");
    win_putstr(win, 0, "");
    int lines = 0;
    char line[MESSAGE_SIZE];
    for (object *o = first; o; o = o->link.next_here) {
        if (o->class_code == COIN_CLASS) {
            continue;
        }
        const long price = quoted_price(o, shk);
        char price_text[64];
        if (price == 0) {
            std::snprintf(price_text, sizeof price_text, "無料");
        } else {
            std::snprintf(price_text, sizeof price_text, "%s%ld%s",
                          o->quantity > 1 ? "それぞれ" : "", price, currency(price));
        }
        std::snprintf(line, sizeof line, "%s，%s", doname(o), price_text);
        win_putstr(win, 0, line);
        lines++;
    }
    if (lines > 1) {
        win_display_qzwindow(win, true);
    } else if (lines == 1) {
        if (first->free_of_charge || hero_ball_or_chain(first)) {
            pline("%s！", line);
        } else {
            const long price = quoted_price(first, shk);
            pline("%s%sは%s%ld%sだ．", praise(first, price), doname(first),
                  first->quantity > 1 ? "それぞれ" : "", price, currency(price));
        }
    }
    win_destroy_qzwindow(win);
}

void check_unpaid_usage(object *obj, bool altusage) {
    const bool charged_kind = objects_flag(obj->kind, KF_CHARGEABLE);
    const bool used_unpaid =
        obj->unpaid && u.shops[0] && (obj->enchantment > 0 || !charged_kind || obj->kind == TORCH);
    const bool used_on_floor = obj->place != OBJ_INVENT && obj->place == OBJ_FLOOR &&
                               costly_spot(obj->x, obj->y) && !obj->free_of_charge;
    if (!used_unpaid && !used_on_floor) {
        return;
    }
    monster *shk = current_keeper();
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk)) {
        return;
    }
    long fee = get_cost(obj, shk);
    const long quartered = obj->enchantment > 1 ? fee / 4 : fee;
    switch (obj->kind) {
    case MAGIC_LAMP:
        fee = altusage ? fee + fee / 3 : objects[OIL_LAMP].cost;
        break;
    case MAGIC_MARKER:
    case TORCH:
        fee /= 2;
        break;
    case BAG_OF_TRICKS:
    case MEDICAL_KIT:
    case HORN_OF_PLENTY:
    case POT_OIL:
        fee /= 5;
        break;
    case CRYSTAL_BALL:
    case OIL_LAMP:
    case BRASS_LANTERN:
        fee = quartered;
        break;
    case CAN_OF_GREASE:
    case TINNING_KIT:
    case EXPENSIVE_CAMERA:
        fee /= 10;
        break;
    default:
        if ((obj->kind >= MAGIC_FLUTE && obj->kind <= DRUM_OF_EARTHQUAKE) ||
            obj->class_code == WAND_CLASS) {
            fee = quartered;
        } else if (obj->class_code == SPBOOK_CLASS) {
            fee = altusage ? fee / 10 : fee - fee / 5;
        }
        break;
    }
    if (fee == 0) {
        return;
    }
    if (awake_and_able(shk) || shk->can_move || !shk->asleep) {
        if (obj->class_code == SPBOOK_CLASS && !altusage) {
            verbalize("%s閲覧料金として%s%ld%sだ．", rn2(2) ? "ここは図書館じゃないぞ！おい！" : "",
                      e->debit > 0 ? "さらに" : "", fee, currency(fee));
        } else if (obj->kind == POT_OIL) {
            verbalize("%s%s値段は%ld%s(イェンダー燃料税)だ．", "", "", fee, currency(fee));
        } else {
            const char *hey = !rn2(3) ? "おい！" : "";
            const char *ahem = !rn2(3) ? "ゴホン．" : "";
            verbalize("%s%s使用料は，%ld%sだ．", hey, ahem, fee, currency(fee));
        }
    }
    e->debit = clamp32(static_cast<long long>(e->debit) + fee);
    exercise(A_WIS, true);
}

void check_unpaid(object *obj) {
    check_unpaid_usage(obj, false);
}

char *shk_your(char *buf, object *obj) {
    buf[0] = '\0';
    int x = 0, y = 0;
    const bool located = get_obj_location(obj, &x, &y, 0);
    if (located &&
        (obj->unpaid || (obj->place == OBJ_FLOOR && !obj->free_of_charge && costly_spot(x, y)))) {
        if (monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE))) {
            std::snprintf(buf, OBJ_NAME_BUFSZ, "%sの", shkname(shk));
        }
        return buf;
    }
    if (obj->place == OBJ_MINVENT && obj->link.carrier) {
        std::snprintf(buf, OBJ_NAME_BUFSZ, "%sの", mon_nam(obj->link.carrier));
    }
    return buf;
}

char *Shk_Your(char *buf, object *obj) {
    return shk_your(buf, obj);
}

// ---- the keepers' other services ------------------------------------------------------------

namespace {

enum : uint32_t {
    SERVICE_BASIC_ID = 0x1,
    SERVICE_PREMIUM_ID = 0x2,
    SERVICE_UNCURSE = 0x8,
    SERVICE_APPRAISE = 0x40,
    SERVICE_REPAIR = 0x200,
    SERVICE_ENCHANT = 0x400,
    SERVICE_POISON = 0x800
};

const char identify_types[] = {
    ILLOBJ_CLASS, WEAPON_CLASS, ARMOR_CLASS,  RING_CLASS,   AMULET_CLASS, TOOL_CLASS,
    FOOD_CLASS,   POTION_CLASS, SCROLL_CLASS, SPBOOK_CLASS, WAND_CLASS,   COIN_CLASS,
    GEM_CLASS,    ROCK_CLASS,   BALL_CLASS,   CHAIN_CLASS,  VENOM_CLASS,  0};
const char weapon_types[] = {WEAPON_CLASS, TOOL_CLASS, 0};
const char armor_types[] = {ARMOR_CLASS, 0};
const char wand_types[] = {WAND_CLASS, 0};
const char tool_types[] = {TOOL_CLASS, 0};
const char ring_types[] = {RING_CLASS, 0};
const char spbook_types[] = {SPBOOK_CLASS, 0};

// A keeper who knows the hero's state plays a joke: charisma less a lucky roll is low.
bool charisma_test_fails() {
    return acurr(A_CHA) - rnl(3) <= 7;
}

int shop_class(const shop_extension *e) {
    int row = e->shop_kind - RM_SHOP_BASE;
    return row >= 0 && row < NUM_SHOP_TYPES ? shtypes[row].oclass : 0;
}

// One choice from a menu of (key, text) lines, 0 for none.
char menu_choice(const char *title, std::initializer_list<std::pair<char, const char *>> lines) {
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    for (const auto &[key, text] : lines) {
        if (!key) {
            continue;
        }
        menu_ident id{};
        id.a_int = key;
        win_add_menu(win, MAX_GLYPH, &id, key, 0, ATR_NONE, text, false); // no picture
    }
    win_end_menu(win, title);
    menu_pick *picks = nullptr;
    const int n = win_select_menu(win, PICK_ONE, &picks);
    win_destroy_qzwindow(win);
    const char chosen = n > 0 ? static_cast<char>(picks[0].item.a_int) : 0;
    std::free(picks);
    return chosen;
}

// The grade of a work offered in both a basic and a premium form: 'b', 'p' or 0 for none.
char service_grade(bool basic, bool premium) {
    if (basic && premium) {
        char c = yn_function("通常サービス[b] 又は特殊サービス [p]", "bp", '\0');
        return c == 'b' || c == 'p' ? c : 0;
    }
    if (basic) {
        verbalize("当店で提供できるのは通常サービスのみです．");
        return 'b';
    }
    verbalize("当店で提供できるのは特殊サービスのみです．");
    return 'p';
}

void identify_work(monster *shk, const shop_extension *e, const char *address) {
    object *obj = getobj(identify_types, "have identified");
    if (!obj) {
        return;
    }
    const bool unfamiliar = !saleable(shk, obj);
    if (unfamiliar) {
        verbalize("この種類の品を扱った事は無いのだが．．．やってみよう．");
    }
    const char grade =
        service_grade(e->services & SERVICE_BASIC_ID, e->services & SERVICE_PREMIUM_ID);
    if (!grade) {
        return;
    }
    long m = grade == 'p' ? 2 : 1;
    const bool kind_known = obj->look_known && objects_flag(obj->kind, KF_KIND_KNOWN);
    if (kind_known &&
        (grade == 'b' || (obj->detail_known && obj->bless_known && obj->proof_known))) {
        if (charisma_test_fails()) {
            pline("%sは強欲な笑みをもらした．．．", Monnam(shk));
            m = 1;
        } else {
            verbalize("それは既に識別済みですよ！");
            return;
        }
    }
    long price;
    switch (obj->class_code) {
    case ARMOR_CLASS:
        price = 100;
        break;
    case RING_CLASS:
        price = 300;
        break;
    case AMULET_CLASS:
        price = 375;
        break;
    case TOOL_CLASS:
        price = 50;
        break;
    case FOOD_CLASS:
        price = 25;
        break;
    case POTION_CLASS:
    case SCROLL_CLASS:
        price = 150;
        break;
    case SPBOOK_CLASS:
        price = 250;
        break;
    case WAND_CLASS:
        price = 200;
        break;
    case GEM_CLASS:
        price = 500;
        break;
    default:
        price = 75;
        break;
    }
    price *= m;
    if (obj->artifact) {
        price = price * 3 / 2;
    }
    shk_smooth_charge(&price, 25, 750);
    if (!shk_offer_price(address, price, shk)) {
        return;
    }
    if (grade == 'b') {
        if (hero_hallucinating()) {
            pline("あなたは%sが，これは花瓶だ，と言うのを聞いた．", mon_nam(shk));
            return;
        }
        if (hero_confused()) {
            pline("%sが何か言ったようだったがあなたは忘れてしまった．", Monnam(shk));
            return;
        }
    }
    if (unfamiliar) {
        if (grade == 'b' ? rn2(4) : rn2(2)) {
            verbalize("済まないな．日が悪かったようだ．");
            return;
        }
        verbalize("よし，成功だ！");
    }
    if (grade == 'p') {
        (void)identify(obj);
    } else {
        discover_object(obj->kind, true, true);
        obj->look_known = 1;
        prinv(nullptr, obj, 0);
    }
}

void uncurse_work(monster *shk, const char *address) {
    object *obj = getobj(identify_types, "uncurse");
    if (!obj) {
        return;
    }
    long price = get_cost(obj, shk);
    if (obj->artifact) {
        price = price * 3 / 2;
    }
    shk_smooth_charge(&price, 50, 250);
    if (!shk_offer_price(address, price, shk)) {
        return;
    }
    if (!obj->bless_known && !role_is(PM_PRIEST) && !role_is(PM_NECROMANCER) &&
        charisma_test_fails()) {
        pline("%sはほくそ笑んで言った．「ほら，呪いが解けたぞ！」", Monnam(shk));
        return;
    }
    if (hero_confused()) {
        You("何故かその品が呪われるよう頼んでしまった．");
        curse(obj);
    } else if (hero_hallucinating()) {
        if (rn2(4)) {
            You("真っ直ぐ物を見られなくて，違う品を指差した．");
            return;
        }
        pline("あなたの血走った%sに気を取られた店主は，", makeplural(body_part(BODY_PART_EYE)));
        pline("何故かその品を祝福してしまった！");
        bless(obj);
    } else {
        verbalize("終わったよ．これでもう手にしても大丈夫だ！");
        uncurse(obj);
    }
}

void appraise_work(monster *shk, const shop_extension *e, const char *address) {
    object *obj = getobj(weapon_types, "appraise");
    if (!obj) {
        return;
    }
    long price = get_cost(obj, shk) / 3;
    shk_smooth_charge(&price, 5, 50);
    const bool expert = shop_class(e) == WEAPON_CLASS;
    if (expert) {
        verbalize("オーケイ，%s．商品を見ていってくれ．", address);
    } else {
        verbalize("私はこの分野の専門では無いんですがねえ．");
    }
    if (!shk_offer_price(address, price, shk)) {
        return;
    }
    if (hero_confused()) {
        pline("数字があなたのあたまのなかですっかりごっちゃになってしまった．");
        return;
    }
    if (hero_hallucinating()) {
        You("%sがこれは文字通り「相手を叩き殺す」だろうと言うのを聞いた．", mon_nam(shk));
        return;
    }
    char small[16], large[16];
    std::snprintf(small, sizeof small, "%d", objects[obj->kind].small_damage);
    std::snprintf(large, sizeof large, "%d", objects[obj->kind].large_damage);
    if (!expert) {
        switch (rn2(10)) {
        case 1:
            verbalize("済まない%s，私にはわからない．", address);
            return;
        case 2:
            std::snprintf(large, sizeof large, "?");
            break;
        case 3:
            std::snprintf(small, sizeof small, "?");
            break;
        default:
            break;
        }
    }
    verbalize("小型の相手に最大%s，大型の相手に最大%sのダメージを与えられるな．", small, large);
}

// The price of one more point of enchantment (unit x the new enchantment squared, 100 for a
// negative one, twice for an artifact) is asked and paid. The keeper promises the money back
// should the work fail, so what it cannot improve past `limit` is refused before anything is
// paid.
bool enchanting_paid(object *obj, int limit, long unit, const char *address, monster *shk) {
    if (obj->enchantment + 1 > limit) {
        verbalize("これ以上は私には無理だ！");
        return false;
    }
    const long step = obj->enchantment + 1L;
    long price = obj->enchantment < 0 ? 100 : unit * step * step;
    if (obj->artifact) {
        price *= 2;
    }
    shk_smooth_charge(&price, 50, -1);
    return shk_offer_price(address, price, shk);
}

void weapon_work(monster *shk, const shop_extension *e, const char *address) {
    const bool repair = e->services & SERVICE_REPAIR, enchant = e->services & SERVICE_ENCHANT;
    object *obj = getobj(weapon_types, repair || enchant ? "improve" : "poison");
    if (!obj) {
        return;
    }
    if (obj->class_code == TOOL_CLASS && objects[obj->kind].skill == 0) {
        pline("%sは強欲ににやりと笑った．．．", Monnam(shk));
    }
    char work = 'p';
    if (repair || enchant) {
        const bool poison = (e->services & SERVICE_POISON) && is_poisonable(obj);
        work = menu_choice("武器加工:", {{repair ? 'w' : '\0', "修理"},
                                         {enchant ? 'e' : '\0', "魔力付与"},
                                         {poison ? 'p' : '\0', "毒塗り"}});
        if (!work) {
            pline("え？");
            return;
        }
    }
    verbalize("我々は最高のサービスを提供しております！");
    long price;
    switch (work) {
    case 'w': {
        verbalize("%sに触れないでくれよ！", xname(obj));
        const int eroded = obj->erosion + obj->erosion2;
        price = 500 + 500L * eroded;
        if (eroded > 2) {
            verbalize("これはまたひどい状態ですな，%s．", address);
        }
        const int mat = objects_material(obj->kind);
        if (obj->proofed ||
            (mat != MAT_IRON && mat != MAT_COPPER && !is_flammable(obj) && !is_rottable(obj))) {
            pline("%sはあなたを見て営業スマイルを浮かべた．．．", Monnam(shk));
        }
        if (obj->artifact) {
            price = price * 3 / 2;
        }
        shk_smooth_charge(&price, 200, 1500);
        if (!shk_offer_price(address, price, shk)) {
            return;
        }
        if (hero_confused()) {
            You("鑑定にくじけた．");
        } else if (hero_hallucinating()) {
            Your("缶の蓋は錆びてない！");
        }
        obj->erosion = obj->erosion2 = 0;
        obj->proofed = 1;
        obj->proof_known = 1;
        break;
    }
    case 'e': {
        verbalize("武器を壊したりはしませんぜ，もし壊したら御代は返します！");
        if (!enchanting_paid(obj, 5, 625, address, shk)) {
            return;
        }
        if (hero_confused()) {
            Your("%sは突然振動した！", xname(obj));
        } else if (hero_hallucinating()) {
            pline("「クホホホホホ！」あなたの%sは蒸発してしまった！", xname(obj));
        }
        if (obj->kind == WORM_TOOTH) {
            obj->kind = CRYSKNIFE;
            obj->cursed = 0;
            Your("武器はより鋭くなったように見える．");
        } else {
            obj->enchantment++;
        }
        break;
    }
    case 'p':
        verbalize("どんな毒塗り%sが出来上がるか想像してみてくれ！", xname(obj));
        price = 10L * obj->quantity;
        if (shk_offer_price(address, price, shk)) {
            obj->trapped = 1;
        }
        break;
    default:
        impossible("Unknown Weapon Enhancement");
        break;
    }
}

} // namespace

void shk_armor_works(const char *address, monster *shk) {
    const shop_extension *e = eshk(shk);
    object *obj = getobj(armor_types, "improve");
    if (!obj) {
        return;
    }
    const char work =
        menu_choice("防具加工:", {{e->services & SERVICE_REPAIR ? 'r' : '\0', "耐火/腐食防御"},
                                  {e->services & SERVICE_ENCHANT ? 'e' : '\0', "魔力付与"}});
    verbalize("我々は最高のサービスを提供しております！");
    long price;
    switch (work) {
    case 0:
        return;
    case 'r':
        if (!flags.female && is_human(hero_form())) {
            verbalize("あなたは鋼鉄の男と呼ばれるようになるだろうな！");
        }
        price = 300 + 300L * obj->erosion;
        if (obj->erosion > 2) {
            verbalize("うひゃ！ こいつは滅茶苦茶だな！");
        }
        if (obj->artifact) {
            price = price * 3 / 2;
        }
        shk_smooth_charge(&price, 100, 1000);
        if (!shk_offer_price(address, price, shk)) {
            return;
        }
        if (hero_confused()) {
            You("%sを身に着ける方法を忘れてしまった！", xname(obj));
        } else if (hero_hallucinating()) {
            You("%sをポットと間違えた．そして．．．", xname(obj));
        }
        obj->erosion = 0;
        obj->proofed = 1;
        obj->proof_known = 1;
        break;
    case 'e': {
        verbalize("どんな攻撃もあなたに当たらなくなりますよ．");
        if (!enchanting_paid(obj, 3, 500, address, shk)) {
            return;
        }
        if (hero_hallucinating()) {
            Your("%sはへこんだように見える．", xname(obj));
        }
        if (obj->kind >= GRAY_DRAGON_SCALES && obj->kind <= YELLOW_DRAGON_SCALES) {
            Your("%sは融合し固くなった！", xname(obj));
            const bool worn = obj->worn_mask & WORN_BODY_ARMOR;
            if (worn) {
                setworn(nullptr, WORN_BODY_ARMOR);
            }
            obj->kind =
                static_cast<int16_t>(obj->kind - (GRAY_DRAGON_SCALES - GRAY_DRAGON_SCALE_MAIL));
            obj->cursed = 0;
            obj->detail_known = 1;
            if (worn) {
                setworn(obj, WORN_BODY_ARMOR);
            }
        } else {
            obj->enchantment++;
            adj_abon(obj, 1);
        }
        break;
    }
    default:
        impossible("Unknown Armor Enhancement");
        break;
    }
}

void shk_charge(const char *address, monster *shk) {
    const shop_extension *e = eshk(shk);
    const char *types;
    switch (shop_class(e)) {
    case WAND_CLASS:
        types = wand_types;
        break;
    case TOOL_CLASS:
        types = tool_types;
        break;
    case RING_CLASS:
        types = ring_types;
        break;
    case SPBOOK_CLASS:
        types = spbook_types;
        break;
    default:
        return;
    }
    object *obj = getobj(types, "charge");
    if (!obj) {
        return;
    }
    char grade = 'b';
    long price = 300;
    if (obj->class_code == WAND_CLASS) {
        grade = service_grade(e->services & SERVICE_REPAIR, e->services & SERVICE_ENCHANT);
        if (!grade) {
            return;
        }
        price = grade == 'p' ? 1000 : 300;
    }
    if (obj->kind == WAN_WISHING) {
        price *= 3;
    } else {
        shk_smooth_charge(&price, 100, 1000);
    }
    if (!shk_offer_price(address, price, shk)) {
        return;
    }
    if ((hero_confused() || hero_hallucinating()) && charisma_test_fails()) {
        pline("%sは充填が終わったと言って，あなたを出入り口に押していった．", Monnam(shk));
        return;
    }
    const char letter = obj->letter;
    recharge(obj, grade == 'p' ? 1 : 0);
    obj = nullptr;
    for (object *o = invent; o; o = o->next) {
        if (o->letter == letter) {
            obj = o;
            break;
        }
    }
    if (!obj) {
        verbalize("おおっと！済まない．．．");
        return;
    }
    if (obj->class_code != WAND_CLASS) {
        return;
    }
    if (obj->kind == WAN_WISHING) {
        if (grade == 'p') {
            obj->enchantment++;
        }
        verbalize("あなたは望む物全てを手に入れられるのでしょうな．");
        verbalize("．．．私にお金を融資してはくれませんかね？");
        shk->gold = clamp32(static_cast<long long>(shk->gold) + u.gold);
        u.gold = 0;
        discover_object(obj->kind, true, true);
        bot();
    } else if (obj->enchantment <= 15) {
        obj->enchantment = static_cast<int8_t>(obj->enchantment + 5 + rn2(5));
    } else if (obj->enchantment < 20) {
        obj->enchantment++;
    }
}

void shk_smooth_charge(long *price, long lower, long upper) {
    const int cha = acurr(A_CHA);
    const int factor = cha > 21    ? 11
                       : cha >= 19 ? 12
                       : cha >= 16 ? 13
                       : cha >= 13 ? 14
                       : cha >= 11 ? 15
                       : cha >= 9  ? 16
                       : cha >= 4  ? 17 + (8 - cha)
                                   : 21;
    *price = *price * factor / 10;
    if (on_blackmarket()) {
        *price *= 3;
    }
    if (upper != -1) {
        const long s = u.attr_base[A_CHA] + u.attr_bonus[A_CHA] + u.attr_temp[A_CHA];
        if (s > 10) {
            upper -= (s - 10) * (upper / 50);
        }
        if (upper < lower) {
            upper = lower;
        }
        if (*price > upper) {
            *price = upper;
        }
    }
    if (*price < lower) {
        *price = lower;
    }
}

bool shk_offer_price(const char *address, long price, monster *shk) {
    char question[MESSAGE_SIZE];
    std::snprintf(question, sizeof question, "%ldゴールドかかります．宜しいですか？", price);
    if (yn_function(question, "yn", 'n') != 'y') {
        verbalize("あなたが頼んだんですよ，%s．", address);
        return false;
    }
    shop_extension *e = eshk(shk);
    if (price > static_cast<long long>(u.gold) + e->credit) {
        verbalize("これは現金払いでないと駄目ですぜ，%s，であんたは金を持ってない！", address);
        return false;
    }
    const long rest = check_credit(price, shk);
    u.gold = clamp32(static_cast<long long>(u.gold) - rest);
    shk->gold = clamp32(static_cast<long long>(shk->gold) + rest);
    flags.status_dirty = 1;
    bot();
    return true;
}

void shk_other_services() {
    if (yn_function("その他のサービスを受けますか？", "yn", 'n') != 'y') {
        return;
    }
    const char *address = !is_human(hero_form()) ? "お前さん" : flags.female ? "お嬢さん" : "旦那";
    monster *shk = current_keeper();
    shop_extension *e = eshk(shk);
    if (!e || !e->services) {
        return;
    }
    const uint32_t s = e->services;
    const int cls = shop_class(e);
    const bool works = s & (SERVICE_REPAIR | SERVICE_ENCHANT);
    const bool charger =
        cls == WAND_CLASS || cls == TOOL_CLASS || cls == SPBOOK_CLASS || cls == RING_CLASS;
    const char choice = menu_choice(
        "利用可能なサービス:",
        {{s & (SERVICE_BASIC_ID | SERVICE_PREMIUM_ID) ? 'i' : '\0', "識別"},
         {s & SERVICE_UNCURSE ? 'u' : '\0', "解呪"},
         {(s & SERVICE_APPRAISE) && (cls == 0 || cls == WEAPON_CLASS) ? 'a' : '\0', "武器鑑定"},
         {cls == WEAPON_CLASS && works ? 'w' : '\0', "武器加工"},
         {cls == WEAPON_CLASS && (s & SERVICE_POISON) && !works ? 'p' : '\0', "毒塗り"},
         {cls == ARMOR_CLASS && works ? 'r' : '\0', "防具加工"},
         {charger && works ? 'c' : '\0', "充填"}});
    switch (choice) {
    case 0:
        return;
    case 'i':
        identify_work(shk, e, address);
        break;
    case 'u':
        uncurse_work(shk, address);
        break;
    case 'a':
        appraise_work(shk, e, address);
        break;
    case 'w':
    case 'p':
        weapon_work(shk, e, address);
        break;
    case 'r':
        shk_armor_works(address, shk);
        break;
    case 'c':
        shk_charge(address, shk);
        break;
    default:
        pline("Unknown Service");
        break;
    }
}
