// Kicking, jumping, and objects that leave the level: down the stairs or a ladder, or into a
// hole or trap door the hero knows of; they travel as migrating objects and are delivered when
// the hero arrives.
#include "terrain/dokick.h"
#include "core/cmd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jlib.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/quest.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

namespace {

// How objects at the last square tested leave it; null when they cannot.
const char *gate_str = nullptr;

// The shopkeeper's sums, read from its extension as the bill keeps them.
struct shop_sums {
    // Grows when goods are lost as a theft. impact_drop reads it before and after a fall to tell a
    // robbery from a debt.
    long robbed;
    // Grows when the loss is put down as something the hero owes; the growth is the amount
    // impact_drop names to the hero.
    long debit;
};

// Reads two 32-bit values at byte offsets 0 and 8 of the extension. A null keeper, or an extension
// shorter than the shop's, gives zeros, so two readings of such a keeper are equal and impact_drop
// then reports neither theft nor debt.
shop_sums sums_of(monster *shkp) {
    shop_sums s{0, 0};
    if (shkp && shkp->extension_length >= SHOP_EXTENSION_LEN) {
        record_reader r{mon_extension(shkp)};
        s.robbed = r.get<int32_t>(0);
        s.debit = r.get<int32_t>(8);
    }
    return s;
}

// Records the hero as the shop's customer when it has none yet.
void note_customer(monster *shkp) {
    if (shkp && shkp->extension_length >= SHOP_EXTENSION_LEN) {
        // The name field is 32 bytes starting at byte 3244, and a zero first byte marks it empty.
        // snprintf cuts a longer name to 31 bytes and keeps the terminator, and a name already
        // there is left as it is.
        char *customer = reinterpret_cast<char *>(mon_extension(shkp) + 3244);
        if (!customer[0]) {
            std::snprintf(customer, 32, "%s", plname);
        }
    }
}

// Uses the first shop room listed for the square. Its callers ask costly_spot first and take the
// keeper as null when that fails.
monster *shopkeeper_at(int x, int y) {
    return shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
}

// Both tests are needed: the hero must stand where goods are charged for, and the first shop room
// of his square must be that of (x, y). The answer goes to stolen_value, which thereby learns
// whether the loss happened in the hero's presence.
bool hero_in_same_shop(int x, int y) {
    return costly_spot(u.x, u.y) &&
           *in_rooms(u.x, u.y, RM_SHOP_BASE) == *in_rooms(x, y, RM_SHOP_BASE);
}

} // namespace

// Finds the way down at a square and returns the code for where a thing arrives on the other
// level. As a side effect it sets gate_str, which the next call overwrites; ship_object and
// impact_drop therefore copy the pointer straight after their own call.
int down_gate(int x, int y) {
    gate_str = nullptr;
    // On the quest's first level nothing may go down before the hero himself is allowed to,
    // whatever stairs or holes the square has.
    if (on_level(&u.level_now, &dungeon_topology.qstart_level) && !ok_to_quest()) {
        return ARRIVE_NOWHERE;
    }
    // The code names the far end: a thing dropped down the down stairs arrives at the up stairs of
    // the level below. The branch stairs count just when they lead down.
    if (stairway_at(dnstair, x, y) || (stairway_at(sstairs, x, y) && !sstairs.up)) {
        gate_str = "階段から";
        return stairway_at(dnstair, x, y) ? ARRIVE_UP_STAIRS : ARRIVE_BRANCH_STAIRS;
    }
    if (stairway_at(dnladder, x, y)) {
        gate_str = "はしごから";
        return ARRIVE_UP_LADDER;
    }
    trap *t = t_at(x, y);
    // An unseen hole or trap door gives no way out, so what lands there neither falls nor betrays
    // the trap.
    if (t && t->seen && (t->kind == HOLE || t->kind == TRAPDOOR)) {
        gate_str = t->kind == HOLE ? "穴に" : "落し扉に";
        return ARRIVE_AT_RANDOM;
    }
    return ARRIVE_NOWHERE;
}

// Turns an arrival code into a level. A dlevel of 0 means there is nowhere to go, and both callers
// test for that before they move anything.
void drop_to(level_id *cc, int code) {
    cc->dnum = u.level_now.dnum;
    cc->dlevel = 0;
    switch (code) {
    case ARRIVE_AT_RANDOM:
        // Tested ahead of the bottom-level case, because the castle's holes lead into the valley,
        // which is a whole level_id with its own dungeon number, not just the next dlevel.
        if (on_level(&u.level_now, &dungeon_topology.castle_level)) {
            *cc = dungeon_topology.valley_level;
        } else if (In_endgame(&u.level_now) || Is_botlevel(&u.level_now)) {
            // No level lies beneath, so the 0 tells the caller that the object stays.
            cc->dlevel = 0;
        } else {
            cc->dlevel = static_cast<int8_t>(u.level_now.dlevel + 1);
        }
        break;
    case ARRIVE_UP_STAIRS:
    case ARRIVE_UP_LADDER:
        // Stairs and ladders lead one level down in the same dungeon: from dlevel 4 the object
        // goes to 5.
        cc->dlevel = static_cast<int8_t>(u.level_now.dlevel + 1);
        break;
    // The whole destination is copied, dungeon number included, since a branch may lead into
    // another dungeon.
    case ARRIVE_BRANCH_STAIRS:
        *cc = sstairs.destination;
        break;
    default:
        cc->dlevel = 0;
        break;
    }
}

// Tries to send an object that comes to (x, y) down the way found there. True means the object is
// out of the caller's hands, either migrating or broken and freed, so the caller must not place or
// use it as before. False means the caller still has it, though other things on the square may
// already have been knocked down.
bool ship_object(object *obj, int x, int y, bool shop_floor_obj) {
    if (!obj) {
        return false;
    }
    const int code = down_gate(x, y);
    if (code == ARRIVE_NOWHERE) {
        return false;
    }
    level_id dest;
    drop_to(&dest, code);
    if (!dest.dlevel) {
        return false;
    }
    const char *gate = gate_str;
    // The hero's ball and chain stay. A ladder lets any other object through without a roll; at
    // stairs, holes and trap doors rn2(3) gives 0 one time in three, and just then the object
    // falls.
    const bool nodrop = obj == uball || obj == uchain || (code != ARRIVE_UP_LADDER && rn2(3));
    // A container that is itself paid for still counts as unpaid when something inside it is on
    // the bill.
    const bool unpaid = obj->unpaid || (obj->contents && count_unpaid(obj->contents));
    long n = 0;
    // Counts the other things on the square by quantity. The object itself is skipped because it
    // may already lie in this pile, and it must not count as hitting itself.
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o != obj) {
            n += o->quantity;
        }
    }
    const bool impact = n > 0;
    // A boulder does not go down by this way, but its arrival can still jar loose what lies there.
    // The caller keeps the boulder.
    if (obj->kind == BOULDER) {
        if (impact) {
            impact_drop(obj, x, y, 0);
        }
        return false;
    }
    // Told before the object is moved or freed, while its name can still be asked for. An object
    // that stays is mentioned just when it struck something.
    if (pos_in_sight(x, y)) {
        char text[OBJ_NAME_BUFSZ * 2];
        std::snprintf(text, sizeof text, "%sは", xname(obj));
        if (impact) {
            pline("%s他の物体に命中して%s%s", text, nodrop ? "" : gate,
                  nodrop ? "止まった．" : "落ちた．");
        } else if (!nodrop) {
            pline("%s%s落ちた．", text, gate);
        }
    }
    // The object stays, yet the blow can still send its neighbours down.
    if (nodrop) {
        if (impact) {
            impact_drop(obj, x, y, 0);
        }
        return false;
    }
    // Goods that leave the level are charged for here. An unpaid object first comes off the bill
    // and is then charged at the hero's own square; goods from a shop's floor are charged at (x,
    // y), with word of whether the hero was in that same shop.
    if (unpaid || shop_floor_obj) {
        if (unpaid) {
            subfrombill(obj, shop_keeper(*u.shops));
            (void)stolen_value(obj, u.x, u.y, true, false);
        } else {
            (void)stolen_value(obj, x, y, hero_in_same_shop(x, y), false);
        }
        if (obj->contents) {
            picked_container(obj);
        }
        // Coins are left out: the mark that goods are free of charge is cleared for other classes.
        if (obj->class_code != COIN_CLASS) {
            obj->free_of_charge = 0;
        }
    }
    // Done before the object can be freed or sent away, so that no weapon slot goes on pointing at
    // it.
    leave_weapon_slots(obj);
    // A fragile object breaks at the bottom of the fall. It is heard rather than seen, and is
    // destroyed now instead of travelling as a migrating object.
    if (breaktest(obj)) {
        const char *word;
        if (objects_material(obj->kind) == MAT_GLASS || obj->kind == EXPENSIVE_CAMERA) {
            if (obj->kind == MIRROR) {
                change_luck(-2);
            }
            word = "グシャッ";
        } else {
            // Luck falls by one for each such egg, five at most: a stack of 3 costs 3 and a stack
            // of 7 costs 5.
            if (obj->kind == EGG && obj->enchantment && obj->species >= 0) {
                change_luck(-static_cast<int>(obj->quantity > 5 ? 5 : obj->quantity));
            }
            word = "ベチャッ";
        }
        You_hear("こもった%sという音を聞いた．", word);
        // Taken off its list before it is freed, or the list would keep a link to dead memory.
        obj_extract_self(obj);
        obfree(obj, nullptr);
        return true;
    }
    // The object must leave the floor list before it joins the migrating one. On that list its
    // fields change meaning: x is the dungeon number, y the level, and worn_mask the arrival code.
    // obj_delivery reads them back the same way.
    obj_extract_self(obj);
    add_to_migration(obj);
    obj->x = dest.dnum;
    obj->y = dest.dlevel;
    obj->worn_mask = code;
    if (obj->kind == BOULDER) {
        obj->trapped = 0;
    }
    // By now the object has left the pile, so impact_drop deals with its neighbours alone. It is
    // still passed along because its kind affects the boulder odds and the wording of the message.
    if (impact) {
        impact_drop(obj, x, y, 0);
        newsym(x, y);
    }
    return true;
}

// Sends some of the things lying at (x, y) down the way found there, settling with the shopkeeper
// for the lot. A null missile means that no object struck them, which changes the message. A
// square without a way down leaves everything in place, even when dlev names a level.
void impact_drop(object *missile, int x, int y, int dlev) {
    if (!level.object_grid[x][y]) {
        return;
    }
    int code = down_gate(x, y);
    if (code == ARRIVE_NOWHERE) {
        return;
    }
    level_id dest;
    drop_to(&dest, code);
    if (!dest.dlevel) {
        return;
    }
    const char *gate = gate_str;
    // A nonzero dlev overrides the gate's own destination: the things go to that level of the
    // present dungeon and arrive beside the hero instead of at the stairs.
    if (dlev) {
        dest.dnum = u.level_now.dnum;
        dest.dlevel = static_cast<int8_t>(dlev);
        code = ARRIVE_NEAR_HERO;
    }
    const bool costly = costly_spot(x, y);
    monster *shkp = costly ? shopkeeper_at(x, y) : nullptr;
    // Read before the loop, since stolen_value changes the sums; the difference afterwards shows
    // how the keeper took the loss.
    const shop_sums before = sums_of(shkp);
    // Also taken before the loop, so that the message can tell a keeper who was already hostile
    // from one angered by this loss.
    const bool angry = shkp && !shkp->peaceful;
    const bool isrock = missile && missile->kind == ROCK;
    long price = 0;
    long total = 0, fell = 0, fell_stacks = 0;
    // The next link is saved first, because taking an object off the floor and putting it on the
    // migrating list changes its links.
    for (object *o = level.object_grid[x][y], *next; o; o = next) {
        next = o->link.next_here;
        if (o == missile) {
            continue;
        }
        // Counted before the ball and chain are passed over but after the missile is, so fell
        // equals total just when everything else on the square went down.
        total += o->quantity;
        if (o == uball || o == uchain) {
            continue;
        }
        // A boulder hit by a rock does not budge and otherwise falls one time in thirty; other
        // things fall one time in three.
        if (o->kind == BOULDER ? (isrock || rn2(30)) : rn2(3)) {
            continue;
        }
        obj_extract_self(o);
        if (costly) {
            // Each loss is charged while the object still has its old place fields, before the
            // lines below overwrite them with the destination. The prices add up to the sum told
            // to the hero.
            price += stolen_value(o, x, y, hero_in_same_shop(x, y), true);
            if (o->contents) {
                picked_container(o);
            }
            if (o->class_code != COIN_CLASS) {
                o->free_of_charge = 0;
            }
        }
        // The same use of x, y and worn_mask as in ship_object, to be undone by obj_delivery.
        add_to_migration(o);
        o->x = dest.dnum;
        o->y = dest.dlevel;
        o->worn_mask = code;
        fell += o->quantity;
        fell_stacks++;
    }
    if (fell && pos_in_sight(x, y)) {
        if (missile) {
            pline("衝撃で，他の%sが落ちた．", "物");
        } else if (fell == total) {
            pline("近くにあった%sが%s落ちた．", "物", gate);
        } else {
            // The choice of words goes by stacks, not by quantity: one stack of 20 arrows is told
            // as a single thing that fell.
            pline("近くにあった%s%s%s落ちた．", "物", fell_stacks == 1 ? "が" : "のいくつかが",
                  gate);
        }
    }
    newsym(x, y);
    // Whichever of the keeper's sums grew decides the outcome: robbed means theft, otherwise debit
    // means a debt. If debit went from 100 to 250, the hero is told of 150. If neither grew,
    // nothing is said.
    if (costly && shkp && price) {
        const shop_sums after = sums_of(shkp);
        if (after.robbed > before.robbed) {
            You("%ld%s分の品物を投棄してしまった！", price, currency(price));
            // A visible keeper names the hero as a thief, so the customer's name is filled in
            // first if it was blank. An unseen keeper is just heard.
            if (can_see_monster(shkp)) {
                note_customer(shkp);
                if (angry) {
                    pline("%sは激怒した！", Monnam(shkp));
                } else {
                    pline("「%sめ，おまえは泥棒だな！」", plname);
                }
            } else {
                You_hear("金切り声を聞いた「泥棒！」");
            }
            // The pursuit and the guards' anger follow from the theft itself, whether or not the
            // hero can see the keeper.
            hot_pursuit(shkp);
            angry_guards(false);
        } else if (after.debit > before.debit) {
            long grown = after.debit - before.debit;
            You("品物消失のため%sに%ld%sの借りをつくった．", Monnam(shkp), grown, currency(grown));
        }
    }
}

// Puts down what migrated to the level the hero is now on; things bound for other levels stay on
// the list. u.level_now, the stairs and the hero's position must already be those of the new
// level, since all of them are read here.
void obj_delivery() {
    for (object *obj = migrating_objs, *next; obj; obj = next) {
        // Saved before the object leaves this list, because placing it gives it other links.
        next = obj->next;
        if (obj->x != u.level_now.dnum || obj->y != u.level_now.dlevel) {
            continue;
        }
        obj_extract_self(obj);
        // The arrival code is taken out and the field cleared before the object is put down, or
        // the code would be read there as a mask of worn slots.
        const int code = obj->worn_mask;
        obj->worn_mask = 0;
        int nx = 0, ny = 0;
        switch (code) {
        case ARRIVE_UP_STAIRS:
            nx = upstair.x;
            ny = upstair.y;
            break;
        case ARRIVE_UP_LADDER:
            nx = upladder.x;
            ny = upladder.y;
            break;
        case ARRIVE_BRANCH_STAIRS:
            nx = sstairs.x;
            ny = sstairs.y;
            break;
        case ARRIVE_NEAR_HERO:
            nx = u.x;
            ny = u.y;
            break;
        // A random arrival leaves nx at 0, which the test below takes as having no fixed spot.
        default:
            break;
        }
        if (nx > 0) {
            // flung about before it joins a like stack there, which may free it
            place_object(obj, nx, ny);
            // The id is copied while the object surely exists. After scatter the pointer may be
            // stale, so the object is looked up again by id, and nothing is stacked if the lookup
            // finds none.
            const uint32_t id = obj->id;
            scatter(nx, ny, rnd(2), 0, obj); // which stacks what it moves, and may free obj
            if (object *still = find_oid(id)) {
                stackobj(still);
            }
        } else {
            // The dungeon and level numbers still in x and y are not a map square, so they are
            // wiped before rloco picks a random one.
            obj->x = obj->y = 0;
            rloco(obj);
        }
    }
}

// ---- kicking --------------------------------------------------------------------------------

namespace {

// The kicked square's map cell; a kick at a drawbridge's wall moves it to the span.
map_cell *maploc = nullptr;
// The object being kicked; bhit may replace it as it merges or breaks in flight.
object *kickobj = nullptr;

// One kick: the square it lands on, the way it goes (the way back is the hero's recoil), and its
// strength.
struct kick_aim {
    // The square aimed at, one step from the hero. It may lie off the map; dokick handles that
    // case before anything asks for its cell.
    int x, y;
    // Each is -1, 0 or 1 and not both are 0, since dokick turns away a kick with no direction on
    // the map.
    int dx, dy;
    // The result of kick_average, which doors, secret doors and secret corridors roll against.
    int avrg;
    // the map cell of the square (never asked of a square off the map)
    map_cell &cell() const {
        // There is no bounds check here, so isok must have held for x and y first.
        return level.cells[x][y];
    }
};

// Kicking boots or the martial arts make a kick a trained one.
bool martial() {
    // The skill counts from the first level above unskilled. A hero in sasquatch form needs
    // neither skill nor boots.
    return u.skills[skill::martial_arts].level > skill::unskilled ||
           u.species_now == PM_SASQUATCH || (uarmf && uarmf->kind == KICKING_BOOTS);
}

// The kick's strength: strength, dexterity and constitution, or the boots' own.
int kick_average() {
    // With 99 the roll of rn2(30) against a secret door or corridor cannot fail, as it gives 29 at
    // most.
    if (uarmf && uarmf->kind == KICKING_BOOTS) {
        return 99;
    }
    // Strength 18, dexterity 12 and constitution 15 make 45 / 3 = 15.
    return (acurrstr() + acurr(A_DEX) + acurr(A_CON)) / 3;
}

// The kick hurt the hero's foot. A kicked object names the cause, else the terrain does.
int kick_ouch(const kick_aim &k) {
    // Reads both maploc and kickobj, so dokick must have set them for this kick. It returns 1, for
    // the turn is spent. Many kicks that achieve nothing end here.
    const int x = k.x, y = k.y;
    pline("いてっ！怪我した！");
    exercise(A_DEX, false);
    exercise(A_STR, false);
    if (hero_blind()) {
        feel_location(x, y);
    }
    if (is_drawbridge_wall(x, y) >= 0) {
        pline("跳ね橋はびくともしない．");
        int bx = x, by = y;
        // find_drawbridge moves bx and by from the wall to the bridge itself. maploc follows, so
        // the cause of death below is named after the bridge's cell.
        if (find_drawbridge(&bx, &by)) {
            maploc = &level.cells[bx][by];
        }
    }
    if (!rn2(3)) {
        set_wounded_legs(RIGHT_SIDE, 5 + rnd(5));
    }
    // A constitution above 15 limits the harm to 1 to 3 points; otherwise it is 1 to 5.
    const int dmg = acurr(A_CON) > 15 ? rnd(3) : rnd(5);
    // Static, so that the text outlives this call if the cause is still wanted after losehp, as
    // when the hero dies of it.
    static char cause[OBJ_NAME_BUFSZ + 16];
    const char *what;
    if (kickobj) {
        what = distant_name(kickobj, doname);
    } else {
        const int t = maploc->terrain;
        what = IS_DOOR(t)                                         ? "扉"
               : tree_like(t)                                     ? "木"
               : IS_STWALL(t) || t == TER_STONE                   ? "壁"
               : t == TER_SECRET_DOOR || t == TER_SECRET_CORRIDOR ? "岩"
               : t == TER_THRONE                                  ? "玉座"
               : t == TER_FOUNTAIN                                ? "泉"
               : t == TER_GRAVE                                   ? "墓石"
               : t == TER_SINK                                    ? "流し台"
               : t == TER_TOILET                                  ? "トイレ"
               : t == TER_ALTAR                                   ? "祭壇"
               : IS_DRAWBRIDGE(t)                                 ? "跳ね橋"
               : t == TER_STAIRS                                  ? "階段"
               : t == TER_LADDER                                  ? "はしご"
               : t == TER_IRON_BARS                               ? "鉄格子"
                                                                  : "何か妙なもの";
    }
    std::snprintf(cause, sizeof cause, "%sを蹴って", what);
    losehp(dmg, cause, KILLED_BY);
    // With nothing to hold him down the hero is thrown back the opposite way, by 4 or 5 squares.
    if (Is_airlevel(&u.level_now) || hero_levitating()) {
        hurtle(-k.dx, -k.dy, rn2(2) + 4, true);
    }
    return 1;
}

// The kick met only air.
int kick_dumb(const kick_aim &k) {
    // The result is 1 just when the hero drifts back from his kick; otherwise it is 0 and dokick
    // passes that on.
    exercise(A_DEX, false);
    // A trained hero, or one with dexterity above 15, does not strain himself. Others do one time
    // in three.
    if (martial() || acurr(A_DEX) > 15 || rn2(3)) {
        You("何もない空間を蹴った．");
        if (hero_blind()) {
            feel_location(k.x, k.y);
        }
    } else {
        pline("ばかげた動きだ！筋肉を痛めた．");
        exercise(A_STR, false);
        set_wounded_legs(RIGHT_SIDE, 5 + rnd(5));
    }
    if ((Is_airlevel(&u.level_now) || hero_levitating()) && rn2(2)) {
        hurtle(-k.dx, -k.dy, 1, true);
        return 1;
    }
    return 0;
}

// A form with kicks of its own kicks with each of them, as it attacks.
void kick_as_polyform(monster *mon) {
    // The to-hit number is worked out once and serves each kick of the form. The loop also ends
    // when multi goes below 0, so a hero made helpless by the monster's passive answer does not go
    // on kicking.
    const int tmp = find_roll_to_hit(mon);
    for (int i = 0; i < ATTACKS_PER_SPECIES && multi >= 0; i++) {
        const attack_entry &a = youmonst.form->mattk[i];
        if (a.kind != ATTACK_KICK) {
            continue;
        }
        // A shade can be kicked just with blessed boots on. Without them the remaining kicks would
        // pass through as well, so the whole attack ends.
        if (mon->form == &mons[PM_SHADE] && !(uarmf && uarmf->blessed)) {
            You("%sを蹴ったが，%s．", mon_nam(mon), "蹴りはダメージを与えずにすり抜けた");
            return;
        }
        // A to-hit number of 11 hits on rolls of 1 to 10 and misses on 11 to 20.
        const int roll = rnd(20);
        if (tmp > roll) {
            You("%sを蹴った．", mon_nam(mon));
            // A result of 2 means the monster died. passive is told so, and the loop must stop
            // because there is nothing left to kick.
            const int r = damageum(mon, &a);
            (void)passive(mon, r > 0, r != 2, ATTACK_KICK);
            if (r == 2) {
                return;
            }
        } else {
            missum(mon, tmp, roll, &a);
            (void)passive(mon, 0, 1, ATTACK_KICK);
        }
    }
}

// How a kick goes in: it falls short before it lands (a floating miss, too little enchantment,
// or a load that spoils it), or it goes in clumsy, or cleanly.
enum class kick_start { falls_short, clumsy, clean };

// Judges the kick before it touches the monster. Each path that falls short has already given its
// message and let the monster's passive defence answer, so the caller has just the turn to spend.
kick_start how_kick_goes_in(monster *mon) {
    if (hero_levitating() && !rn2(3) && verysmall(mon->form) && !is_flyer(mon->form)) {
        pline("空中に浮いているので，大きく外した！");
        exercise(A_DEX, false);
        (void)passive(mon, 0, 1, ATTACK_KICK);
        return kick_start::falls_short;
    }
    int kick_ench;
    if (urole.malenum == PM_MONK && !upolyd()) {
        // A monk in his own form kicks as if enchanted by his level, but not with a weapon in
        // hand. At level 12 that is 3, or 2 in body armour or with a shield. Anyone else relies on
        // the boots.
        kick_ench = uwep ? 0 : (uarm || uarms) ? u.exp_level / 6 : u.exp_level / 4;
    } else {
        kick_ench = uarmf ? uarmf->enchantment : 0;
    }
    // A monster that needs more enchantment than the kick has takes no harm. A polymorphed hero is
    // exempt from this test.
    if (needed_enchantment(mon) > kick_ench && !upolyd()) {
        Your("攻撃は%sにダメージを与えなかったようだ．", mon_nam(mon));
        (void)passive(mon, 0, 1, ATTACK_KICK);
        return kick_start::falls_short;
    }
    bool clumsy = false;
    const int spare = weight_cap() - inv_weight(), cap = weight_cap();
    if (spare < 3 * cap / 10) {
        const int k = spare < cap / 10 ? 2 : spare < cap / 5 ? 3 : 4;
        if (!rn2(k)) {
            if (!(martial() && !rn2(2))) {
                Your("不器用な蹴りでダメージを与えられなかった．");
                (void)passive(mon, 0, 1, ATTACK_KICK);
                return kick_start::falls_short;
            }
        } else {
            clumsy = spare < cap / 10 || !rn2(spare < cap / 5 ? 2 : 3);
        }
    }
    // Fumbling makes the kick clumsy outright. Bulky armour does so when rnd(25) beats dexterity:
    // at 18 the rolls 19 to 25 do, 7 in 25.
    if (hero_fumbling()) {
        clumsy = true;
    } else if (uarm && objects_flag(uarm->kind, KF_BULKY) && acurr(A_DEX) < rnd(25)) {
        clumsy = true;
    }
    return clumsy ? kick_start::clumsy : kick_start::clean;
}

// A nimble monster that sees the kick coming blocks it with its hands or steps aside; true
// when it did.
bool kick_blocked_or_dodged(monster *mon, const kick_aim &k, bool clumsy) {
    // Returns false either when the monster did not react or when it had nowhere to go; in both
    // cases kick_monster lets the kick land.
    const species *p = mon->form;
    const int x = k.x, y = k.y;
    // One clumsy kick in three can be avoided, and one clean kick in four. Against a clean kick
    // the monster must also be of medium size or less. In either case it has to see, be free to
    // act, and have a speed of at least 12.
    if (!rn2(clumsy ? 3 : 4) && (clumsy || p->msize <= SIZE_MEDIUM) && mon->can_see &&
        !mon->trapped && !(p->flags1 & BODY_THICK_HIDE) && p->mlet != S_EEL &&
        !(p->flags1 & BODY_NO_EYES) && mon->can_move && !mon->stunned && !mon->confused &&
        !mon->asleep && p->mmove >= 12) {
        // A monster with hands blocks one time in three, or one in five against a trained kick;
        // failing that it tries to step aside.
        if (!nohands(p) && !rn2(martial() ? 5 : 3)) {
            pline("%sはあなたの%s蹴りを防いだ．", Monnam(mon), clumsy ? "不器用な" : "");
            (void)passive(mon, 0, 1, ATTACK_KICK);
            return true;
        }
        // mnexto moves the monster to another square near the hero. If its position is unchanged
        // it found no place, no dodge is told, and the kick goes home.
        mnexto(mon);
        if (mon->x != x || mon->y != y) {
            // The marker for an unseen monster belongs to the square just left, so it is cleared
            // there.
            if (memory_glyph(x, y) == GLYPH_INVISIBLE) {
                unmap_object(x, y);
                newsym(x, y);
            }
            const char *how = can_teleport(p)                                 ? "瞬間移動し"
                              : is_floater(p)                                 ? "浮き"
                              : is_flyer(p)                                   ? "はばたき"
                              : (p->flags1 & (BODY_NO_LIMBS | BODY_SLITHERS)) ? "横に滑り"
                                                                              : "跳ね";
            pline("%sは%s，%sあなたの%s蹴りをたくみに避けた．", Monnam(mon), how,
                  clumsy ? "楽々と" : "素早く", clumsy ? "不器用な" : "");
            (void)passive(mon, 0, 1, ATTACK_KICK);
            return true;
        }
    }
    return false;
}

// The kick lands: its damage, a pet's fright, and a martial artist's blow that staggers the
// monster a square on.
void kick_lands(monster *mon, const kick_aim &k, bool clumsy) {
    const species *p = mon->form;
    const int x = k.x, y = k.y, dx = k.dx, dy = k.dy;
    // The base is small: 18, 15 and 12 give 45 / 15 = 3. Kicking boots raise that to 8, and a
    // clumsy kick halves it to 4.
    int dmg = (acurrstr() + acurr(A_DEX) + acurr(A_CON)) / 15;
    if (uarmf && uarmf->kind == KICKING_BOOTS) {
        dmg += 5;
    }
    if (clumsy) {
        dmg /= 2;
    }
    // This zeroes just the base. Blessed boots, the boots' enchantment and the hero's damage bonus
    // are added further down and can still hurt such a monster.
    if ((p->flags1 & BODY_THICK_HIDE) || p == &mons[PM_SHADE]) {
        dmg = 0;
    }
    const bool blessed_boots_bite = uarmf && uarmf->blessed && (is_undead(p) || is_demon(p));
    if (p == &mons[PM_SHADE] && !blessed_boots_bite) {
        pline_The("%s．", "蹴りはダメージを与えずにすり抜けた");
        return;
    }
    // A disguised monster shows itself before the blow is worked out.
    if (mon->appearance_kind) {
        seemimic(mon);
    }
    check_caitiff(mon);
    if (mon->tameness) {
        abuse_dog(mon);
        // Tested again because abuse_dog may have used up the last of the tameness. A pet that is
        // still tame flees; one that has turned does not. rnd needs at least 1, hence the fixed 1
        // when there is no damage.
        if (mon->tameness) {
            monflee(mon, dmg ? rnd(dmg) : 1, false, false);
        } else {
            mon->fleeing = 0;
        }
    }
    bool trained = false;
    if (dmg > 0) {
        // The base is now the upper limit of a roll: 8 becomes 1 to 8.
        dmg = rnd(dmg);
        if (martial()) {
            // The skill gains practice just when the roll came above 1. The use is counted at the
            // very end, after the blow has been settled.
            if (dmg > 1) {
                trained = true;
            }
            dmg += rn2(acurr(A_DEX) / 2 + 1) + weapon_dam_bonus(nullptr);
        }
        exercise(A_DEX, true);
    }
    if (blessed_boots_bite) {
        dmg += rnd(4);
    }
    // The enchantment may be negative and undo the damage altogether, so the total is tested again
    // before any hit points are taken.
    if (uarmf) {
        dmg += uarmf->enchantment;
    }
    dmg += u.damage_bonus;
    if (dmg > 0) {
        mon->hp -= dmg;
        showdmg(dmg);
    }
    bool trap_killed = false;
    // One trained kick in three sends a living monster of medium size or less back a square. It
    // must be able to move, be neither trapped nor holding the hero, and have a good square behind
    // it.
    if (mon->hp > 0 && martial() && p->msize <= SIZE_MEDIUM && !rn2(3) && mon->can_move &&
        mon != u.holder && !mon->trapped && goodpos(x + dx, y + dy, mon, 0)) {
        pline("%sは強打されよろめいた．", Monnam(mon));
        if (m_in_out_region(mon, x + dx, y + dy)) {
            // The old square must be emptied before the monster is placed on the new one, or the
            // grid would hold it twice. Both squares are then redrawn.
            level.monster_grid[x][y] = nullptr;
            newsym(x, y);
            place_monster(mon, x + dx, y + dy);
            newsym(mon->x, mon->y);
            set_apparxy(mon);
            // A result of 2 means the trap on the new square killed it. That death is already
            // dealt with, so killed must not be called again below.
            trap_killed = mintrap(mon) == 2;
        }
    }
    (void)passive(mon, 1, mon->hp > 0, ATTACK_KICK);
    if (mon->hp <= 0 && !trap_killed) {
        killed(mon);
    }
    if (trained) {
        use_skill(skill::martial_arts, 1);
    }
}

// A monster the hero kicks: the to-hit by load and clumsiness, blocks and dodges, damage.
// False when the hero thought better of it.
bool kick_monster(monster *mon, const kick_aim &k) {
    bhitpos.x = static_cast<int8_t>(k.x);
    bhitpos.y = static_cast<int8_t>(k.y);
    // Backing out here returns false before anything has happened to the monster. dokick still
    // counts the turn but spares the hero the recoil.
    if (!attack_checks(mon, true)) {
        return false;
    }
    setmangry(mon);
    // A polymorphed hero whose form has a kick attack uses that form's own rolls and damage; the
    // rest of this method is for ordinary legs.
    if (upolyd() && attacktype(youmonst.form, ATTACK_KICK)) {
        kick_as_polyform(mon);
        return true;
    }
    const kick_start start = how_kick_goes_in(mon);
    if (start == kick_start::falls_short) {
        return true;
    }
    const bool clumsy = start == kick_start::clumsy;
    You("%sを蹴った．", mon_nam(mon));
    if (!kick_blocked_or_dodged(mon, k, clumsy)) {
        kick_lands(mon, k, clumsy);
    }
    return true;
}

// Whether a kick at an object goes on, or is over with the turn spent on it.
enum class kick_next { goes_on, over };

// What keeps the kick from the object: a pit or web it lies in, or a fumbled kick; a bare foot
// on a cockatrice corpse is told here and goes on. The kick goes on when it reaches it.
kick_next object_out_of_kick(const kick_aim &k) {
    // A hero who passes through walls can reach into a pit, but a web keeps the object from him
    // too.
    if (trap *t = t_at(k.x, k.y);
        t &&
        (((t->kind == PIT || t->kind == SPIKED_PIT) && !hero_passes_walls()) || t->kind == WEB)) {
        // Something was plainly in the way, so a trap not yet seen is now revealed.
        if (!t->seen) {
            find_trap(t);
        }
        You("%s%sを蹴ることができない！",
            hero_hallucinating() ? "のぼせ上がっていては"
            : t->kind == WEB     ? "くもの巣の中の"
                                 : "穴の底にある",
            "何か");
        return kick_next::over;
    }
    if (hero_fumbling() && !rn2(3)) {
        Your("不器用な蹴りは外れた．");
        return kick_next::over;
    }
    // Boots or resistance to stoning avert this. A form that can turn into a stone golem does so
    // instead of dying, and the kick then goes on; it also goes on if done returns.
    if (petrifying_corpse(kickobj) && !uarmf && !hero_resists_stoning()) {
        You("素%sで%sを蹴った．", makeplural(body_part(BODY_PART_FOOT)),
            corpse_xname(kickobj, true));
        if (!(poly_when_stoned(youmonst.form) && polymon(PM_STONE_GOLEM))) {
            // Static because killer keeps pointing at this text after the block ends.
            static char cause[OBJ_NAME_BUFSZ + 16];
            std::snprintf(cause, sizeof cause, "靴無しで%sを蹴って", an(killer_xname(kickobj)));
            You("石になった．．．");
            killer = cause;
            killer_format = KILLED_BY;
            done(STONING);
        }
    }
    return kick_next::goes_on;
}

// How far a kicked object may go, and whether it slides there over ice or grease.
struct kick_reach {
    // Counted in squares. Below 2 the object does not fly: kick_a_box and kick_object treat it as
    // a dull thud.
    int range;
    bool slide;
};

// How far the kicked object may go: by strength and its weight, farther for a martial artist
// and over ice or grease, shorter out of water, one square against rock beyond.
kick_reach kick_range(const kick_aim &k, bool trained, bool isgold) {
    // Works out the flight without moving anything. The order matters: the fixed value of 1 for a
    // special object or a blocked way comes last and overrides every bonus.
    bool slide = false;
    const int x = k.x, y = k.y;
    int wt = static_cast<int>(kickobj->total_weight);
    // One item of a stack flies, so its share of the weight counts. Gold flies as a whole and is
    // weighed as a whole.
    if (kickobj->quantity > 1 && !isgold) {
        wt /= kickobj->quantity;
    }
    // Strength 18 and a weight of 120 give 9 - 3 = 6 squares. A heavy object can bring this to 0
    // or below.
    int range = acurrstr() / 2 - wt / 40;
    if (trained) {
        range += rnd(3);
    }
    // In water a range of 6 becomes 6 / 3 + 1 = 3, and neither ice nor grease helps.
    if (is_pool(x, y)) {
        range = range / 3 + 1;
    } else {
        if (is_ice(x, y)) {
            range += rnd(3);
            slide = true;
        }
        if (kickobj->greased) {
            range += rnd(3);
            slide = true;
        }
    }
    if (kickobj->artifact == ART_MJOLLNIR) {
        range = 1;
    }
    // isok comes first, as it guards the map lookup that follows. The map's edge, rock or a closed
    // door right behind the object leaves it no room to fly.
    const int bx = x + k.dx, by = y + k.dy;
    if (!isok(bx, by) || IS_ROCK(level.cells[bx][by].terrain) || closed_door(bx, by)) {
        range = 1;
    }
    return {range, slide};
}

// An object stuck in rock or a closed door is kicked loose to the hero's feet, or stays.
bool kick_loose_from_rock(const kick_aim &k, bool costly, bool trained) {
    const int x = k.x, y = k.y;
    // An untrained kick fails when rn2(20) exceeds dexterity: at 12 the rolls 13 to 19 do, 7 in
    // 20. It also fails when the hero himself is in rock or a closed door, as the object would
    // land on his square.
    if ((!trained && rn2(20) > acurr(A_DEX)) || IS_ROCK(level.cells[u.x][u.y].terrain) ||
        closed_door(u.x, u.y)) {
        if (hero_blind()) {
            pline("びくともしない．");
        } else {
            pline("%sはびくともしない．", distant_name(kickobj, xname));
        }
        // True ends the kick with a turn spent, which a trained kicker can count on. False, two
        // times in three for others, makes dokick hurt the hero's foot.
        return !rn2(3) || trained;
    }
    if (hero_blind()) {
        pline("何かが緩んでとれた．");
    } else {
        pline("%sは緩んでとれた．", distant_name(kickobj, xname));
    }
    object *loose = kickobj;
    // the keeper's price and what the hero's square does to it are told once it lies there: a
    // word can wait on a key, and a save made there (a hang-up) keeps only what lies somewhere
    message_hold told_where_it_lands;
    obj_extract_self(loose);
    newsym(x, y);
    // The object goes on the bill just when it leaves its shop, that is, when the hero's square is
    // not charged for or u.shops does not list the object's shop room.
    if (costly && (!costly_spot(u.x, u.y) || !std::strchr(reinterpret_cast<const char *>(u.shops),
                                                          *in_rooms(x, y, RM_SHOP_BASE)))) {
        addtobill(loose, false, false, false);
    }
    // True means the square has already dealt with the object, as water or a hole might; it must
    // then not be placed or stacked.
    if (!flooreffects(loose, u.x, u.y, "落ちる")) {
        place_object(loose, u.x, u.y);
        stackobj(loose);
        newsym(u.x, u.y);
    }
    return true;
}

// A box kicked: its contents take the blow, and its lock may break or its lid fly open. The
// kick goes on when the box goes on to fly.
kick_next kick_a_box(int range, bool trained) {
    object *box = kickobj;
    if (range < 2) {
        pline("ガン！");
    }
    // The contents are shaken at each kick that reaches the box, before it is known whether lock
    // or lid gives way.
    container_impact_dmg(box);
    if (box->locked) {
        // A lock breaks one time in five, or three in five for a trained kick: 1/5 plus half of
        // the remaining 4/5.
        if (!rn2(5) || (trained && !rn2(2))) {
            You("錠を壊し開けた！");
            box->locked = 0;
            box->lock_broken = 1;
            // A trap in the box goes off at the opening. The box is not used again after
            // chest_trap, and the kick ends here instead of sending it flying.
            if (box->trapped) {
                (void)chest_trap(box, BODY_PART_LEG, false);
            }
            return kick_next::over;
        }
    } else if (!rn2(3) || (trained && !rn2(2))) {
        // An unlocked lid flies open one time in three, or two in three for a trained kick, and
        // sets off a trap just as a broken lock does.
        pline("蓋がばたんと開き，閉じた．");
        if (box->trapped) {
            (void)chest_trap(box, BODY_PART_LEG, false);
        }
        return kick_next::over;
    }
    if (range < 2) {
        return kick_next::over;
    }
    return kick_next::goes_on;
}

// The kicked object flies its range, hits what it meets, and lands; a shop's goods that leave
// the shop go on the bill.
bool send_kicked_object(const kick_aim &k, int range, bool slide, monster *shkp) {
    // Once the object is in flight the method returns true whatever becomes of it. On each of
    // those paths kickobj ends up null, so no pointer to a freed or moved object is left in the
    // shared variable.
    const int x = k.x, y = k.y;
    const bool costly = shkp != nullptr;
    const bool isgold = kickobj->class_code == COIN_CLASS;
    // One item is split off and flies while the rest of the stack stays. Gold goes as a whole.
    if (kickobj->quantity > 1 && !isgold) {
        kickobj = splitobj(kickobj, 1);
    }
    if (slide && !hero_blind()) {
        pline("イェー！%sは%sの上を滑っていった．", Doname2(kickobj), surface(x, y));
    }
    // what its flight tells is told once it has landed: in the air it lies on no list, and a save
    // made at a word of it (a hang-up) would lose it
    message_hold told_when_it_lands;
    obj_extract_self(kickobj);
    (void)snuff_lit(kickobj);
    newsym(x, y);
    monster *mon = bhit(k.dx, k.dy, range, KICKED_WEAPON, nullptr, nullptr, &kickobj);
    // bhit may use the object up on its way and clears the pointer through its last argument;
    // there is then nothing left to land or charge for.
    if (!kickobj) {
        return true;
    }
    if (mon) {
        // The object is already in a monster's inventory, caught by the keeper, so it must be
        // neither thrown at him nor put on the floor.
        if (mon->is_shopkeeper && kickobj->place == OBJ_MINVENT) {
            kickobj = nullptr;
            return true;
        }
        // A monster longer than one square can be hit away from its head; the flag tells the hit
        // code so.
        notonhead = bhitpos.x != mon->x || bhitpos.y != mon->y;
        // True means the object was used up or taken by the monster, and it must not be touched
        // again.
        if (isgold ? ghitm(mon, kickobj) : thitmonst(mon, kickobj, 3)) {
            kickobj = nullptr;
            return true;
        }
    }
    // Charges at the square the object was kicked from, not where it landed. It reads shkp without
    // a test, so it is called just when costly is true.
    auto charge = [&](object *o) {
        if (o->class_code == COIN_CLASS) {
            costly_gold(x, y, o->quantity);
        } else {
            (void)stolen_value(o, x, y, shkp->peaceful, false);
        }
    };
    if (kickobj->place == OBJ_MIGRATING) {
        // it fell down a hole or the stairs on its way
        if (costly) {
            charge(kickobj);
        }
        kickobj = nullptr;
        return true;
    }
    // Moving goods about inside the same shop costs nothing. Landing outside it, or in a different
    // shop, counts as taking them.
    if (costly &&
        (!costly_spot(bhitpos.x, bhitpos.y) ||
         *in_rooms(bhitpos.x, bhitpos.y, RM_SHOP_BASE) != *in_rooms(x, y, RM_SHOP_BASE))) {
        charge(kickobj);
    }
    // The shared pointer is cleared first, because landing may destroy the object or merge it into
    // another stack.
    object *landed = kickobj;
    kickobj = nullptr;
    if (flooreffects(landed, bhitpos.x, bhitpos.y, "落ちる")) {
        return true;
    }
    place_object(landed, bhitpos.x, bhitpos.y);
    stackobj(landed);
    newsym(bhitpos.x, bhitpos.y);
    return true;
}

// The kick reaches the top object of (x, y); true when the kick did its work.
bool kick_object(const kick_aim &k) {
    const int x = k.x, y = k.y;
    // False sends dokick to kick_ouch. A boulder, ball or chain stays in kickobj at that point, so
    // it is named as the cause of the injury.
    kickobj = level.object_grid[x][y];
    if (!kickobj || kickobj->kind == BOULDER || kickobj == uball || kickobj == uchain) {
        return false;
    }
    if (object_out_of_kick(k) == kick_next::over) {
        return true;
    }
    const bool trained = martial();
    const bool isgold = kickobj->class_code == COIN_CLASS;
    const auto [range, slide] = kick_range(k, trained, isgold);
    monster *shkp = costly_spot(x, y) ? shopkeeper_at(x, y) : nullptr;
    // Something embedded in rock or a closed door cannot fly, so it is handled before the tests
    // for boxes and breaking.
    if (IS_ROCK(level.cells[x][y].terrain) || closed_door(x, y)) {
        return kick_loose_from_rock(k, shkp != nullptr, trained);
    }
    const bool is_box = kickobj->kind == LARGE_BOX || kickobj->kind == CHEST;
    if (is_box) {
        if (kick_a_box(range, trained) == kick_next::over) {
            return true;
        }
    }
    // The object is gone if it broke, so the pointer to it is dropped.
    if (hero_breaks(kickobj, x, y, false)) {
        kickobj = nullptr;
        return true;
    }
    // More than 300 gold pieces are too many to fly, whatever the range. A box has already made
    // its own sound in kick_a_box.
    if (range < 2 || (isgold && kickobj->quantity > 300)) {
        if (!is_box) {
            pline("ゴツン！");
        }
        return !rn2(3) || trained;
    }
    return send_kicked_object(k, range, slide, shkp);
}

// The town watch sees the hero at a door: a warning first, then the arrest.
void watch_sees_door_kick(int x, int y, bool broke) {
    if (!in_town(x, y)) {
        return;
    }
    // The first living, peaceful watchman with a view of the hero answers, and the return after
    // him keeps others from shouting too.
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0 || !m->peaceful ||
            (monsndx(m->form) != PM_WATCHMAN && monsndx(m->form) != PM_WATCH_CAPTAIN) ||
            !pos_could_see(m->x, m->y)) {
            continue;
        }
        if (can_see_monster(m) || canspotmon(m)) {
            pline("%sは叫んだ：", Amonnam(m));
        } else {
            You_hear("誰かが叫んでいるのを聞いた：");
        }
        // A broken door means arrest at once. For a door still standing the first kick earns a
        // warning that warn_door marks on the door, and the next one seen leads to arrest.
        if (broke) {
            verbalize("止まれ泥棒！おまえを逮捕する！");
            angry_guards(false);
        } else if (level.cells[x][y].door_warned) {
            verbalize("止まれ野蛮人！おまえを逮捕する！");
            angry_guards(false);
        } else {
            verbalize("おい，扉を破壊するのをやめろ！");
            (void)warn_door(x, y);
        }
        return;
    }
}

// A closed or locked door takes the kick.
int kick_door(const kick_aim &k) {
    const int x = k.x, y = k.y;
    // A floating hero has no footing, and a door held by an artifact does not yield, so both just
    // hurt the foot.
    if (hero_levitating() || artifact_door(x, y)) {
        return kick_ouch(k);
    }
    exercise(A_DEX, true);
    map_cell &door = k.cell();
    // A strength of 15 opens the door on rolls below 15. A trained hero adds his dexterity, so 15
    // with dexterity 14 succeeds on every roll below 29.
    if (rnl(35) < k.avrg + (martial() ? acurr(A_DEX) : 0)) {
        const bool shopdoor = *in_rooms(x, y, RM_SHOP_BASE) != 0;
        // A trapped door blows up under the kick and leaves an empty doorway. This goes ahead of
        // the other outcomes, so strength does not matter.
        if (door.info & D_TRAPPED) {
            if (flags.verbose) {
                You("扉を蹴った．");
            }
            exercise(A_STR, false);
            door.info = D_NODOOR;
            b_trapped("扉", BODY_PART_FOOT);
        } else if (acurr(A_STR) > 18 && !rn2(5) && !shopdoor) {
            pline("扉を蹴ると，こなごなにくだけた！");
            exercise(A_STR, true);
            door.info = D_NODOOR;
        } else {
            pline("扉を蹴ると，壊れて開いた！");
            exercise(A_STR, true);
            door.info = D_BROKEN;
        }
        // The warning belonged to the door that is now gone. The view is refreshed after door.info
        // has changed, since a broken or missing door no longer blocks sight.
        door.door_warned = 0;
        show_or_feel(x, y);
        unblock_point(x, y);
        if (shopdoor) {
            add_damage(x, y, 400);
            pay_for_damage("壊す", false);
        }
        watch_sees_door_kick(x, y, true);
    } else {
        if (hero_blind()) {
            feel_location(x, y);
        }
        exercise(A_STR, true);
        pline("ぐぁぁぁん！");
        watch_sees_door_kick(x, y, false);
    }
    return 1;
}

// A secret door kicked open, or found locked.
int kick_secret_door(const kick_aim &k) {
    // With a strength of 15 the rolls 0 to 14 succeed, half of them.
    if (hero_levitating() || rn2(30) >= k.avrg) {
        return kick_ouch(k);
    }
    map_cell &cell = k.cell();
    // Worked out before the conversion changes the cell. A locked door without a trap is just
    // discovered and stays locked; any other is kicked open.
    const bool found = (cell.info & D_LOCKED) && !(cell.info & D_TRAPPED);
    cvt_sdoor_to_door(&cell);
    pline("ガシャン！あなたは隠し扉を%s！", found ? "発見した" : "蹴り開けた");
    exercise(A_DEX, true);
    if (cell.info & D_TRAPPED) {
        cell.info = D_NODOOR;
        b_trapped("扉", BODY_PART_FOOT);
    } else if (cell.info != D_NODOOR && !(cell.info & D_LOCKED)) {
        cell.info = D_ISOPEN;
    }
    show_or_feel(k.x, k.y);
    // Sight is opened just for a door that lets it through. One merely discovered and still locked
    // goes on blocking it.
    if (cell.info == D_NODOOR || (cell.info & (D_ISOPEN | D_BROKEN))) {
        unblock_point(k.x, k.y);
    }
    return 1;
}

// A secret corridor kicked through.
int kick_secret_corridor(const kick_aim &k) {
    if (hero_levitating() || rn2(30) >= k.avrg) {
        return kick_ouch(k);
    }
    pline("ガシャン！あなたは隠し通路を蹴りやぶった！");
    exercise(A_DEX, true);
    // The terrain must change first, so that the redrawing and the sight lines below see a
    // corridor and no longer a wall.
    k.cell().terrain = TER_CORRIDOR;
    show_or_feel(k.x, k.y);
    unblock_point(k.x, k.y);
    return 1;
}

// A throne broken, giving up its ornaments, or opening the floor beneath.
int kick_throne(const kick_aim &k) {
    if (hero_levitating()) {
        return kick_dumb(k);
    }
    const int x = k.x, y = k.y;
    map_cell &cell = k.cell();
    // Bit 0 of info records that the ornaments were already kicked loose.
    const bool looted = cell.info & 1;
    // Bad luck or an already looted throne gives a one in three chance of wrecking it. The square
    // becomes plain floor with info cleared, and 1 to 200 gold appear.
    if ((hero_luck() < 0 || looted) && !rn2(3)) {
        cell.terrain = TER_ROOM;
        cell.info = 0;
        (void)mkgold(rnd(200), x, y);
        if (hero_blind()) {
            pline("ガシャン！あなたは何かを破壊した．");
        } else {
            pline("ガシャン！あなたは玉座を破壊した．");
            newsym(x, y);
        }
        exercise(A_DEX, true);
        return 1;
    }
    // Good luck gives one chance in three of 300 to 500 gold and luck + 1 gems, six at most: luck
    // 3 gives 4 gems. Setting info afterwards keeps this to once per throne.
    if (hero_luck() > 0 && !rn2(3) && !looted) {
        (void)mkgold(rn2(201) + 300, x, y);
        const int gems = std::min(hero_luck() + 1, 6);
        for (int i = 0; i < gems; i++) {
            (void)mksobj_at(rnd_class(DILITHIUM_CRYSTAL, WORTHLESS_VIOLET_GLASS), x, y, false,
                            true);
        }
        if (hero_blind()) {
            You("なにかを蹴り散らした！");
        } else {
            You("装飾用の金貨や宝石を蹴り散らした！");
            newsym(x, y);
        }
        cell.info = 1;
        return 1;
    }
    // One time in four the floor opens, except on the bottom level, where there is nothing to fall
    // to.
    if (!rn2(4) && !Is_botlevel(&u.level_now)) {
        fall_through(false);
        return 1;
    }
    return kick_ouch(k);
}

// An altar kicked angers its god, unless the kick only hurts.
int kick_altar(const kick_aim &k) {
    if (hero_levitating()) {
        return kick_dumb(k);
    }
    You("%sを蹴った．", hero_blind() ? "何か" : "祭壇");
    // One time in three the kick just hurts, and the god takes no notice.
    if (!rn2(3)) {
        return kick_ouch(k);
    }
    altar_wrath(k.x, k.y);
    exercise(A_DEX, true);
    return 1;
}

// A fountain kicked wets the boots.
int kick_fountain(const kick_aim &k) {
    if (hero_levitating()) {
        return kick_dumb(k);
    }
    You("%sを蹴った．", hero_blind() ? "何か" : "泉");
    if (!rn2(3)) {
        return kick_ouch(k);
    }
    // The plain message that the boots are wet comes two times in three, and just when rust_dmg
    // reports no effect of its own on them.
    if (uarmf && rn2(3) && !rust_dmg(uarmf, "金属の靴", 1, false, &youmonst)) {
        Your("靴は濡れた．");
    }
    exercise(A_DEX, true);
    return 1;
}

// A tree kicked drops its fruit once, or wakes the bees in it once.
int kick_tree(const kick_aim &k) {
    // Two kicks in three just hurt. The buzzing hints at the bees, so it is withheld once the
    // species is gone.
    if (rn2(3)) {
        if (!rn2(6) && !(mvitals[PM_KILLER_BEE].mvflags & VITALS_GONE)) {
            You_hear("ぶーんという音を聞いた．");
        }
        return kick_ouch(k);
    }
    const int x = k.x, y = k.y;
    map_cell &cell = k.cell();
    object *fruit;
    // rnd_treefruit_at creates an object and so stands last in the condition: no fruit is made
    // when the roll fails or the tree has been looted.
    if (rn2(15) && !(cell.info & TREE_LOOTED) && (fruit = rnd_treefruit_at(x, y)) != nullptr) {
        const long n = 8 - rnl(7);
        fruit->quantity = static_cast<int32_t>(n);
        // The weight must be worked out anew whenever the quantity is set by hand.
        fruit->total_weight = static_cast<uint32_t>(weight(fruit));
        if (n > 1) {
            pline("%sが何%sか木から落ちてきた！", xname(fruit), numeral(fruit));
        } else {
            pline("%sが木から落ちてきた！", An(xname(fruit)));
        }
        // The kind is saved because scatter may free the fruit or merge it into another stack.
        const int kind = fruit->kind;
        const long fallen = scatter(x, y, 2, 6, fruit);
        // With 6 fruits and 4 fallen, 2 are told as caught in the branches. The object made here
        // just supplies their name and is freed at once; those fruits do not exist.
        if (fallen < n) {
            object *rest = mksobj(kind, true, false);
            rest->quantity = static_cast<int32_t>(n - fallen);
            pline("%ld%sの%sが枝にひっかかった．", n - fallen, numeral(rest), xname(rest));
            obfree(rest, nullptr);
        }
        exercise(A_DEX, true);
        exercise(A_WIS, true);
        newsym(x, y);
        cell.info |= TREE_LOOTED;
        return 1;
    }
    // Bees come once per tree. Each new one is placed near the last, so the swarm spreads outward,
    // and a lack of room ends it early. The flag is set even when none appeared, in which case
    // just a smell of old honey is told.
    if (!(cell.info & TREE_SWARM)) {
        int count = rnl(4) + 2;
        bool came = false;
        int bx = x, by = y;
        while (count-- > 0) {
            map_pos spot;
            if (!enexto(&spot, bx, by, &mons[PM_KILLER_BEE])) {
                break;
            }
            if (makemon(&mons[PM_KILLER_BEE], spot.x, spot.y, creation_flag::angry)) {
                came = true;
                bx = spot.x;
                by = spot.y;
            }
        }
        pline(came ? "木の先住民を起こしてしまった！" : "古いはちみつのにおいがした．");
        cell.info |= TREE_SWARM;
        return 1;
    }
    return kick_ouch(k);
}

// A sink kicked rattles, or gives up its pudding, its washer and its ring, once each.
int kick_sink(const kick_aim &k) {
    const int g = poly_gender();
    // The visitor's kind goes by the hero's present gender; a value of 2 leaves it to an even
    // roll.
    const int washer = (g == 1 || (g == 2 && rn2(2))) ? PM_INCUBUS : PM_SUCCUBUS;
    if (hero_levitating()) {
        return kick_dumb(k);
    }
    const int x = k.x, y = k.y;
    map_cell &cell = k.cell();
    // Four kicks in five just make the pipes rattle, so the finds below share the remaining fifth.
    if (rn2(5)) {
        pline(flags.sound ? "ガラン！パイプはうるさく振動した．" : "ガラン！");
        exercise(A_DEX, true);
        return 1;
    }
    // The chance is one in three while the species still exists. The flag is set whether or not
    // makemon found a place, so the pudding is not tried twice.
    if (!(cell.info & SINK_PUDDING_OUT) && !rn2(3) &&
        !(mvitals[PM_BLACK_PUDDING].mvflags & VITALS_GONE)) {
        if (hero_blind()) {
            You_hear("なにかが噴出する音を聞いた．");
        } else {
            pline("%s泥が排水口から噴き出した！", hcolor("黒い"));
        }
        (void)makemon(&mons[PM_BLACK_PUDDING], x, y, creation_flag::no_wait);
        exercise(A_DEX, true);
        newsym(x, y);
        cell.info |= SINK_PUDDING_OUT;
        return 1;
    }
    // This runs by the same rule as the pudding: one chance in three, and used up even if no
    // monster could be made.
    if (!(cell.info & SINK_DISHWASHER_OUT) && !rn2(3) && !(mvitals[washer].mvflags & VITALS_GONE)) {
        pline("%sが戻ってきた！", hero_blind() ? "何か" : "皿洗い");
        if (makemon(&mons[washer], x, y, 0)) {
            newsym(x, y);
        }
        cell.info |= SINK_DISHWASHER_OUT;
        exercise(A_DEX, true);
        return 1;
    }
    if (!rn2(3)) {
        pline("うわ！%s．", hero_blind() ? "あなたは，バチャバチャする音を聞いた"
                                         : "排水口からどろどろの廃棄物が出てくる");
        // The sludge can come up again and again, but the ring is made just the first time.
        if (!(cell.info & SINK_RING_FOUND)) {
            if (!hero_blind()) {
                You("その中に光る指輪を見つけた．");
            }
            (void)mkobj_at(RING_CLASS, x, y, true);
            newsym(x, y);
            exercise(A_DEX, true);
            exercise(A_WIS, true);
            cell.info |= SINK_RING_FOUND;
        }
        return 1;
    }
    return kick_ouch(k);
}

// The kick lands on the furniture or terrain of its square.
int kick_terrain(const kick_aim &k) {
    // Sends the kick to the method for the terrain, and what that returns becomes the result of
    // dokick. Anything not named here counts as empty air.
    const map_cell &cell = k.cell();
    const int t = cell.terrain;
    if (t == TER_SECRET_DOOR) {
        return kick_secret_door(k);
    }
    if (t == TER_SECRET_CORRIDOR) {
        return kick_secret_corridor(k);
    }
    if (t == TER_THRONE) {
        return kick_throne(k);
    }
    if (t == TER_ALTAR) {
        return kick_altar(k);
    }
    if (t == TER_FOUNTAIN) {
        return kick_fountain(k);
    }
    if (t == TER_GRAVE || t == TER_IRON_BARS) {
        return kick_ouch(k);
    }
    if (tree_like(t)) {
        return kick_tree(k);
    }
    if (t == TER_SINK) {
        return kick_sink(k);
    }
    if (t == TER_TOILET) {
        if (hero_levitating()) {
            return kick_dumb(k);
        }
        pline("ガラン！");
        if (!rn2(4)) {
            breaktoilet(k.x, k.y);
        }
        return 1;
    }
    if (t == TER_STAIRS || t == TER_LADDER) {
        // Stairs or a ladder leading down are an opening, so the foot meets air; those leading up
        // are solid and hurt.
        return (cell.info & LA_DOWN) ? kick_dumb(k) : kick_ouch(k);
    }
    if (IS_STWALL(t) || t == TER_STONE || t == TER_TREE) {
        return kick_ouch(k);
    }
    if (IS_DOOR(t)) {
        // An empty, broken or open doorway offers nothing to hit. Just a closed or locked door
        // reaches kick_door.
        if (cell.info == D_NODOOR || (cell.info & (D_BROKEN | D_ISOPEN))) {
            return kick_dumb(k);
        }
        return kick_door(k);
    }
    return kick_dumb(k);
}

// Refuses a kick the hero's form, load or state cannot make; true when refused.
bool cannot_kick() {
    // The first reason that applies is the one told. Most leave the hero no choice, but under
    // water the refusal is a roll, so the next attempt may succeed.
    const species *f = youmonst.form;
    if (f->flags1 & (BODY_NO_LIMBS | BODY_SLITHERS)) {
        You("何かを蹴ろうにも足がない．");
    } else if (verysmall(f)) {
        You("何かを蹴るには小さすぎる．");
    } else if (hero_wounded_legs()) {
        // With one leg hurt its side is named; with both, the side is dropped and the word for leg
        // is made plural.
        const uint32_t side = u.props[prop::wounded_legs].extrinsic & (LEFT_SIDE | RIGHT_SIDE);
        const char *leg = body_part(BODY_PART_LEG);
        You("%s%sを怪我をしており蹴れない．",
            side == LEFT_SIDE    ? "左"
            : side == RIGHT_SIDE ? "右"
                                 : "",
            side == LEFT_SIDE || side == RIGHT_SIDE ? leg : makeplural(leg));
    } else if (near_capacity() > 1) {
        You("ナップザックが重すぎて蹴りのためのバランスがとれない．");
    } else if (f->mlet == S_LIZARD) {
        Your("足ではうまく蹴れない．");
    } else if (u_underwater() && !rn2(2)) {
        Your("遅い動きの蹴りでは命中しようがない．");
    } else if (u.trap_time) {
        switch (u.trap_kind) {
        case UTRAP_PIT:
            pline("空間に蹴るだけの余裕がない．");
            break;
        case UTRAP_BEAR_TRAP:
        case UTRAP_WEB:
            You("%sを動かすことができない！", body_part(BODY_PART_LEG));
            break;
        default:
            break;
        }
    } else {
        return false;
    }
    return true;
}

} // namespace

// Marks a door as warned about and returns whether it could. The square must be in the level's
// door list: one already there is used, otherwise it is added, and if add_door returns a negative
// number the door stays unmarked.
bool warn_door(int x, int y) {
    bool listed = false;
    for (int i = doorindex - 1; i >= 0 && !listed; i--) {
        listed = doors[i].x == x && doors[i].y == y;
    }
    if (listed || add_door(x, y, nullptr) >= 0) {
        level.cells[x][y].door_warned = 1;
        return true;
    }
    return false;
}

// Carries out the kick command and returns 1 when it used the turn, 0 when it was refused or came
// to nothing. The order of targets is fixed: the steed, the creature that swallowed the hero, a
// monster, the pile on the square, then the terrain.
int dokick() {
    const species *form = youmonst.form;
    // A rider kicks his mount and nothing else; declining costs no turn. A form without legs or
    // too small skips this and is refused by cannot_kick.
    if (u.steed && !(form->flags1 & (BODY_NO_LIMBS | BODY_SLITHERS)) && !verysmall(form)) {
        if (yn_function("乗騎を蹴る？", "yn", 'y') == 'y') {
            You("%sを蹴った．", mon_nam(u.steed));
            kick_steed();
            return 1;
        }
        return 0;
    }
    if (cannot_kick()) {
        win_display_qzwindow(WIN_MESSAGE, true);
        return 0;
    }
    // Up, down or the hero's own square leave both dx and dy at 0 and give no square to kick.
    if (!getdir(nullptr) || (!u.dx && !u.dy)) {
        return 0;
    }
    const kick_aim k{u.x + u.dx, u.y + u.dy, u.dx, u.dy, kick_average()};
    const int x = k.x, y = k.y, dx = k.dx, dy = k.dy;
    if (u_swallowed()) {
        switch (rn2(3)) {
        case 0:
            You("%sを動かすことができない！", body_part(BODY_PART_LEG));
            break;
        case 1:
            // An animal belches; any other creature falls through to the message that the kick had
            // no effect.
            if (is_animal(u.holder->form)) {
                pline("%sは大きなゲップをした．", Monnam(u.holder));
                break;
            }
            [[fallthrough]];
        default:
            Your("弱々しい蹴りではなんの効果もなかった．");
            break;
        }
        return 1;
    }
    // A floating hero needs something at his back to push against: rock, a doorway or the map's
    // edge, or on the air level an object there. Otherwise the kick is refused at no cost.
    if (hero_levitating()) {
        const int bx = u.x - dx, by = u.y - dy;
        if (isok(bx, by) && !IS_ROCK(level.cells[bx][by].terrain) &&
            level.cells[bx][by].terrain != TER_DOOR &&
            (!Is_airlevel(&u.level_now) || !level.object_grid[bx][by])) {
            pline("支えにできるようなものがない．");
            return 0;
        }
    }
    // Must come before anything indexes the map with x and y, which the lines below do.
    if (!isok(x, y)) {
        return kick_dumb(k);
    }
    wake_nearby();
    u_wipe_engr(2);
    // Both shared variables are set afresh for this kick. kick_ouch would otherwise name an object
    // from an earlier kick as the cause.
    maploc = &level.cells[x][y];
    kickobj = nullptr;
    monster *mon = level.monster_grid[x][y];
    if (mon && !mon->buried) {
        const bool sensed = canspotmon(mon);
        // The flag is up for a hostile or unsensed monster, and just for the length of
        // kick_monster; left set, it would colour later actions.
        if (!mon->peaceful || !sensed) {
            flags.force_fight = 1;
        }
        const bool kicked = kick_monster(mon, k);
        flags.force_fight = 0;
        // A monster that survived, did not move and is still not sensed leaves a marker on its
        // square, unless one is there already or it is the one holding the hero.
        if (mon->hp > 0 && !canspotmon(mon) && mon->x == x && mon->y == y &&
            memory_glyph(x, y) != GLYPH_INVISIBLE && mon != u.holder) {
            map_invisible(x, y);
        }
        if (kicked && (Is_airlevel(&u.level_now) || hero_levitating())) {
            // The recoil grows with the monster's weight against the hero's own plus his load:
            // 1450 against 2000 gives 4350 / 2000 = 2 squares. The floor of 1 keeps both the
            // distance and the divisor positive.
            const int hero_wt = mons[u.species_now].cwt + weight_cap() + inv_weight();
            const int range = std::max(1, 3 * mon->form->cwt / std::max(hero_wt, 1));
            hurtle(-dx, -dy, range, true);
        }
        return 1;
    }
    // The square turned out to hold no monster, so the old marker of an unseen one is removed.
    if (memory_glyph(x, y) == GLYPH_INVISIBLE) {
        unmap_object(x, y);
        newsym(x, y);
    }
    // The hero stands on land and kicks into water, or is under water and kicks at a square that
    // has none. Either way he just splashes.
    if (is_pool(x, y) != (u_underwater() != 0)) {
        You("水を回りにまきちらした．");
        return 1;
    }
    // A floating hero is too high for things on the floor, except on the air and water levels or
    // when a boulder stands there; otherwise his kick goes on to the terrain.
    if (level.object_grid[x][y] && (!hero_levitating() || Is_airlevel(&u.level_now) ||
                                    Is_waterlevel(&u.level_now) || sobj_at(BOULDER, x, y))) {
        if (kick_object(k)) {
            if (Is_airlevel(&u.level_now)) {
                hurtle(-dx, -dy, 1, true);
            }
            return 1;
        }
        return kick_ouch(k);
    }
    return kick_terrain(k);
}

// ---- jumping --------------------------------------------------------------------------------

int dojump() {
    return jump(0);
}

// A magic of 0 is the hero's own leap; a larger value is a magical one and lengthens the reach.
// Many hindrances refuse the plain leap for free, while the magical one goes off, does nothing
// useful and costs the turn.
int jump(int magic) {
    const species *f = youmonst.form;
    const hero_property &jp = u.props[prop::jumping];
    if (!magic && (f->flags1 & (BODY_NO_LIMBS | BODY_SLITHERS))) {
        pline("跳べない．あなたには脚がない！");
        return 0;
    }
    if (!magic && !jp.intrinsic && !jp.extrinsic) {
        You_cant("そんな遠くまで跳べない．");
        return 0;
    }
    if (u_swallowed()) {
        if (!magic) {
            pline("冗談はよしこさん！");
            return 0;
        }
        You("少し跳ね返りまくった．");
        return 1;
    }
    if (u_underwater()) {
        if (!magic) {
            pline("それは『泳ぐ』であって，『跳ぶ』じゃない！");
            return 0;
        }
        You("その場で音を立てて少し回転した．");
        return 1;
    }
    if (u.holder) {
        // A tame holder that is not confused lets go, unless conflict is at work. That uses the
        // turn without a leap.
        if (u.holder->tameness && !u.holder->confused && !u_has(prop::conflict)) {
            You("%sから離れた．", mon_nam(u.holder));
            u.holder = nullptr;
            flags.status_dirty = 1;
            return 1;
        }
        if (magic) {
            You("%sから逃れようとジタバタした！", mon_nam(u.holder));
            return 1;
        }
        You("%sから逃れられない！", mon_nam(u.holder));
        return 0;
    }
    if (hero_levitating() || Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now)) {
        if (magic) {
            You("その場で揺れ動いた．");
            return 1;
        }
        You("跳ぶための反動がつけられない．");
        return 0;
    }
    // Load, hunger and weakness hinder just the hero's own leap; magic passes over them.
    if (!magic && near_capacity() > 0) {
        You("物を持ちすぎており跳ぶことができない！");
        return 0;
    }
    if (!magic && (u.nutrition <= 100 || acurr(A_STR) <= 5)) {
        pline("あなたには跳ぶだけの力がない！");
        return 0;
    }
    // Hurt legs stop even a magical leap. When the hero rides, the legs in question are the
    // steed's.
    if (hero_wounded_legs()) {
        if (u.steed) {
            pline("%sは跳べる状態ではない．", Monnam(u.steed));
            return 0;
        }
        const uint32_t side = u.props[prop::wounded_legs].extrinsic & (LEFT_SIDE | RIGHT_SIDE);
        const char *leg = body_part(BODY_PART_LEG);
        const bool one = side == LEFT_SIDE || side == RIGHT_SIDE;
        Your("%s%sは跳べる状態ではない．",
             side == LEFT_SIDE    ? "左"
             : side == RIGHT_SIDE ? "右"
                                  : "両",
             one ? leg : makeplural(leg));
        return 0;
    }
    if (u.steed && u.trap_time) {
        pline("%sは罠にひっかかっている．", Monnam(u.steed));
        return 0;
    }
    pline("どこに跳びますか？");
    int cx = u.x, cy = u.y;
    if (getpos(&cx, &cy, true, "跳びたい場所") < 0) {
        return 0;
    }
    // True when the ability is an inborn one alone, with no timed or worn source. Such a leap must
    // be a knight's move in chess: 1 and 2 squares make 1 + 4 = 5, the one squared distance
    // allowed.
    const bool knight_only = !magic && !(jp.intrinsic & PROP_TIMEOUT) && !jp.extrinsic;
    const int d2 = dist2(u.x, u.y, cx, cy);
    if (knight_only && d2 != 5) {
        pline("その移動は桂馬跳びじゃない！");
        return 0;
    }
    // The limit is a squared distance: 9 for a plain leap, so three squares in a line, and 6 + 2 *
    // 3 = 12 for a magic of 2.
    if (d2 > (magic ? 6 + magic * 3 : 9)) {
        pline("遠すぎる！");
        return 0;
    }
    if (!isok(cx, cy)) {
        You("そこには跳べない！");
        return 0;
    }
    if (!pos_in_sight(cx, cy)) {
        pline("あなたには着地点が見えない！");
        return 0;
    }
    // Reached once the target has passed every test, so a refused leap neither hurts the hero nor
    // spoils the trap.
    if (u.trap_time) {
        switch (u.trap_kind) {
        case UTRAP_BEAR_TRAP:
            You("自分を熊の罠からひきはがした！ いてっ！");
            // A rider takes no damage himself, though wounded legs are set in either case.
            if (!u.steed) {
                losehp(rnd(10), "熊の罠から跳び出ようとして", KILLED_BY);
            }
            set_wounded_legs(rn2(3) ? LEFT_SIDE : RIGHT_SIDE, rn2(1000) + 500);
            break;
        case UTRAP_PIT:
            You("落し穴から跳び出た！");
            break;
        case UTRAP_WEB:
            You("くもの巣を引き裂き，自由になった！");
            // The web is torn for good, so the trap is removed from the level.
            if (trap *web = t_at(u.x, u.y)) {
                deltrap(web);
            }
            break;
        case UTRAP_LAVA:
            You("身体を溶岩から引き抜いた！");
            // Coming free of the lava is all this turn achieves; the hero stays where he is.
            u.trap_time = 0;
            return 1;
        case UTRAP_IN_FLOOR:
            You("%sを引っぱってみたが，まだ床に埋まったままだ．",
                makeplural(body_part(BODY_PART_LEG)));
            set_wounded_legs(LEFT_SIDE, rn2(10) + 11);
            set_wounded_legs(LEFT_SIDE | RIGHT_SIDE, rn2(10) + 11);
            return 1;
        default:
            break;
        }
    }
    // The longer of the two distances is the number of steps on the way: 2 across and 1 down take
    // 2.
    int range = std::max(std::abs(cx - u.x), std::abs(cy - u.y));
    // walk_path gets these by address, so they may come back as an earlier square if something
    // stops the hero; that is where he is then put down.
    int ex = cx, ey = cy;
    const int from_x = u.x, from_y = u.y;
    // The ball and chain are taken up before the flight and settled after it, so the steps between
    // do not drag them along one by one.
    const bc_flight flight = bc_take_off();
    (void)walk_path(u.x, u.y, &ex, &ey, hurtle_step, &range);
    bc_land(flight);
    if (In_sokoban(&u.level_now)) {
        change_luck(-1);
    }
    // the path took the hero square by square to the landing; he lands from where he leapt, so
    // that the ball and chain follow him from there (both come along to the landing) and not
    // as if he had stepped onto it from the square next to it
    u.x = static_cast<int8_t>(from_x);
    u.y = static_cast<int8_t>(from_y);
    teleds(ex, ey, true);
    // The hero loses one further move after landing. The empty nomovemsg keeps a message from
    // being shown when it is over.
    nomul(-1);
    nomovemsg = "";
    morehungry(rnd(25));
    return 1;
}
