// Objects that leave the level: down the stairs or a ladder, or into a hole or trap door the
// hero knows of; they travel as migrating objects and are delivered when the hero arrives.
#include "terrain/dokick.h"
#include "core/cmd.h"

#include <cstdio>
#include <cstring>

#include "combat/explode.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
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
#include "hero/teleport.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "society/quest.h"
#include "society/shk.h"
#include "terrain/dothrow.h"
#include "terrain/trap.h"

namespace {

// How objects at the last square tested leave it; null when they cannot.
const char *gate_str = nullptr;

bool at_stair(const stairway &s, int x, int y) {
    return s.x && s.x == x && s.y == y;
}

// The shopkeeper's sums, read from its extension as the bill keeps them.
struct shop_sums {
    long robbed;
    long debit;
};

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
        char *customer = reinterpret_cast<char *>(mon_extension(shkp) + 3244);
        if (!customer[0]) {
            std::snprintf(customer, 32, "%s", plname);
        }
    }
}

monster *shopkeeper_at(int x, int y) {
    return shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
}

bool hero_in_same_shop(int x, int y) {
    return costly_spot(u.x, u.y) &&
           *in_rooms(u.x, u.y, RM_SHOP_BASE) == *in_rooms(x, y, RM_SHOP_BASE);
}

} // namespace

int down_gate(int x, int y) {
    gate_str = nullptr;
    if (on_level(&u.level_now, &dungeon_topology.qstart_level) && !ok_to_quest()) {
        return MIGR_NOWHERE;
    }
    if (at_stair(dnstair, x, y) || (at_stair(sstairs, x, y) && !sstairs.up)) {
        gate_str = "階段から";
        return at_stair(dnstair, x, y) ? MIGR_STAIRS_UP : MIGR_SSTAIRS;
    }
    if (at_stair(dnladder, x, y)) {
        gate_str = "はしごから";
        return MIGR_LADDER_UP;
    }
    trap *t = t_at(x, y);
    if (t && t->seen && (t->kind == HOLE || t->kind == TRAPDOOR)) {
        gate_str = t->kind == HOLE ? "穴に" : "落し扉に";
        return MIGR_RANDOM;
    }
    return MIGR_NOWHERE;
}

void drop_to(level_id *cc, int code) {
    cc->dnum = u.level_now.dnum;
    cc->dlevel = 0;
    switch (code) {
    case MIGR_RANDOM:
        if (on_level(&u.level_now, &dungeon_topology.castle_level)) {
            *cc = dungeon_topology.valley_level;
        } else if (In_endgame(&u.level_now) || Is_botlevel(&u.level_now)) {
            cc->dlevel = 0;
        } else {
            cc->dlevel = static_cast<int8_t>(u.level_now.dlevel + 1);
        }
        break;
    case MIGR_STAIRS_UP:
    case MIGR_LADDER_UP:
        cc->dlevel = static_cast<int8_t>(u.level_now.dlevel + 1);
        break;
    case MIGR_SSTAIRS:
        *cc = sstairs.destination;
        break;
    default:
        cc->dlevel = 0;
        break;
    }
}

bool ship_object(object *obj, int x, int y, bool shop_floor_obj) {
    if (!obj) {
        return false;
    }
    const int code = down_gate(x, y);
    if (code == MIGR_NOWHERE) {
        return false;
    }
    level_id dest;
    drop_to(&dest, code);
    if (!dest.dlevel) {
        return false;
    }
    const char *gate = gate_str;
    const bool nodrop = obj == uball || obj == uchain || (code != MIGR_LADDER_UP && rn2(3));
    const bool unpaid = obj->unpaid || (obj->contents && count_unpaid(obj->contents));
    long n = 0;
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o != obj) {
            n += o->quantity;
        }
    }
    const bool impact = n > 0;
    if (obj->kind == BOULDER) {
        if (impact) {
            impact_drop(obj, x, y, 0);
        }
        return false;
    }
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
    if (nodrop) {
        if (impact) {
            impact_drop(obj, x, y, 0);
        }
        return false;
    }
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
        if (obj->class_code != COIN_CLASS) {
            obj->free_of_charge = 0;
        }
    }
    leave_weapon_slots(obj);
    if (breaktest(obj)) {
        const char *word;
        if (objects_material(obj->kind) == MAT_GLASS || obj->kind == EXPENSIVE_CAMERA) {
            if (obj->kind == MIRROR) {
                change_luck(-2);
            }
            word = "グシャッ";
        } else {
            if (obj->kind == EGG && obj->enchantment && obj->species >= 0) {
                change_luck(-static_cast<int>(obj->quantity > 5 ? 5 : obj->quantity));
            }
            word = "ベチャッ";
        }
        You_hear("こもった%sという音を聞いた．", word);
        obj_extract_self(obj);
        obfree(obj, nullptr);
        return true;
    }
    obj_extract_self(obj);
    add_to_migration(obj);
    obj->x = dest.dnum;
    obj->y = dest.dlevel;
    obj->worn_mask = code;
    if (obj->kind == BOULDER) {
        obj->trapped = 0;
    }
    if (impact) {
        impact_drop(obj, x, y, 0);
        newsym(x, y);
    }
    return true;
}

void impact_drop(object *missile, int x, int y, int dlev) {
    if (!level.object_grid[x][y]) {
        return;
    }
    int code = down_gate(x, y);
    if (code == MIGR_NOWHERE) {
        return;
    }
    level_id dest;
    drop_to(&dest, code);
    if (!dest.dlevel) {
        return;
    }
    const char *gate = gate_str;
    if (dlev) {
        dest.dnum = u.level_now.dnum;
        dest.dlevel = static_cast<int8_t>(dlev);
        code = MIGR_NEAR_PLAYER;
    }
    const bool costly = costly_spot(x, y);
    monster *shkp = costly ? shopkeeper_at(x, y) : nullptr;
    const shop_sums before = sums_of(shkp);
    const bool angry = shkp && !shkp->peaceful;
    const bool isrock = missile && missile->kind == ROCK;
    long price = 0;
    long total = 0, fell = 0, fell_stacks = 0;
    for (object *o = level.object_grid[x][y], *next; o; o = next) {
        next = o->link.next_here;
        if (o == missile) {
            continue;
        }
        total += o->quantity;
        if (o == uball || o == uchain) {
            continue;
        }
        if (o->kind == BOULDER ? (isrock || rn2(30)) : rn2(3)) {
            continue;
        }
        obj_extract_self(o);
        if (costly) {
            price += stolen_value(o, x, y, hero_in_same_shop(x, y), true);
            if (o->contents) {
                picked_container(o);
            }
            if (o->class_code != COIN_CLASS) {
                o->free_of_charge = 0;
            }
        }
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
            pline("近くにあった%s%s%s落ちた．", "物", fell_stacks == 1 ? "が" : "のいくつかが",
                  gate);
        }
    }
    newsym(x, y);
    if (costly && shkp && price) {
        const shop_sums after = sums_of(shkp);
        if (after.robbed > before.robbed) {
            You("%ld%s分の品物を投棄してしまった！", price, currency(price));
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
            hot_pursuit(shkp);
            angry_guards(false);
        } else if (after.debit > before.debit) {
            long grown = after.debit - before.debit;
            You("品物消失のため%sに%ld%sの借りをつくった．", Monnam(shkp), grown, currency(grown));
        }
    }
}

void obj_delivery() {
    for (object *obj = migrating_objs, *next; obj; obj = next) {
        next = obj->next;
        if (obj->x != u.level_now.dnum || obj->y != u.level_now.dlevel) {
            continue;
        }
        obj_extract_self(obj);
        const int code = obj->worn_mask;
        obj->worn_mask = 0;
        int nx = 0, ny = 0;
        switch (code) {
        case MIGR_STAIRS_UP:
            nx = upstair.x;
            ny = upstair.y;
            break;
        case MIGR_LADDER_UP:
            nx = upladder.x;
            ny = upladder.y;
            break;
        case MIGR_SSTAIRS:
            nx = sstairs.x;
            ny = sstairs.y;
            break;
        case MIGR_NEAR_PLAYER:
            nx = u.x;
            ny = u.y;
            break;
        default:
            break;
        }
        if (nx > 0) {
            // flung about before it joins a like stack there, which may free it
            place_object(obj, nx, ny);
            const uint32_t id = obj->id;
            scatter(nx, ny, rnd(2), 0, obj); // which stacks what it moves, and may free obj
            if (object *still = find_oid(id)) {
                stackobj(still);
            }
        } else {
            obj->x = obj->y = 0;
            rloco(obj);
        }
    }
}
