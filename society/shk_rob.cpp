// Robbery, anger and the Kops: the thief, the keeper's anger and peace, the law at the alarm.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "combat/artifact.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/do_name.h"
#include "display/jtrns.h"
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
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "platform/windows.h"
#include "society/gypsy.h"
#include "society/shknam.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

using namespace shk_parts;

namespace {

// The four ranks of the law that answer a shop's alarm, lowest first.
const int *kop_ranks() {
    // Static storage keeps the returned pointer valid after the call. Both tables must hold four
    // entries in rising rank, because makekops matches them by index with its head counts.
    static const int kops[4] = {PM_KEYSTONE_KOP, PM_KOP_SERGEANT, PM_KOP_LIEUTENANT,
                                PM_KOP_KAPTAIN};
    static const int soldiers[4] = {PM_SOLDIER, PM_SERGEANT, PM_LIEUTENANT, PM_CAPTAIN};
    return on_blackmarket() ? soldiers : kops;
}

// One surviving rank is enough for an answer to the alarm, as makekops skips the extinct ranks one
// by one.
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

// Settles the account of a hero who left without paying. True means that something was stolen and
// the chase has begun; false means that credit covered the bill and the debit.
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
    // Read before setpaid closes the account, since the stolen sum still needs it. A bill of 300
    // with a debit of 50 and a credit of 100 leaves 250 stolen.
    const long credit = e->credit;
    setpaid(shk);
    if (total == credit) {
        return false;
    }
    const long stolen = static_cast<long>(total - credit);
    // Added to what earlier thefts left, not written over it, so that repeated robberies mount up.
    e->robbed = clamp32(static_cast<long long>(e->robbed) + stolen);
    You("商品を%ld%s分盗んだ．", stolen, currency(stolen));
    if (!role_is(PM_ROGUE)) {
        adjalign(-sgn(u.align_type));
        pline("これではまるで泥棒だ．");
    }
    hot_pursuit(shk);
    return true;
}

// Common last step of rob_shop, make_angry_shk and the hostile branch of stolen_value. It does
// nothing for a monster that is not a shopkeeper or has no shop data; the following mark it sets
// is cleared again in make_happy_shk.
void hot_pursuit(monster *shkp) {
    shop_extension *e = eshk(shkp);
    if (!shkp->is_shopkeeper || !e) {
        return;
    }
    rile_shk(shkp);
    record_customer(e);
    e->following = 1;
}

// Turns every open account into a robbery claim before the chase starts. A keeper without shop
// data is simply angered like another monster.
void make_angry_shk(monster *shk, int x, int y) {
    shop_extension *e = eshk(shk);
    if (!e) {
        setmangry(shk);
        return;
    }
    if (e->bill_count || e->debit || e->loan || e->credit) {
        long long owed = static_cast<long long>(addupbill(shk)) + e->debit + e->loan - e->credit;
        // Credit counts against the claim and may also reduce an older one: robbed 150, bill 200
        // and credit 300 leave 50. The lower bound of 0 keeps a large credit from making the claim
        // negative.
        e->robbed = clamp32(std::max(0LL, static_cast<long long>(e->robbed) + owed));
        setpaid(shk);
    }
    // named where the hero sees the trouble, though not the keeper itself
    const int sx = shk->x, sy = shk->y;
    if (isok(x, y) && in_sight(x, y) && !in_sight(sx, sy)) {
        // Only the coordinates are borrowed, for the length of the message; the true ones are kept
        // in sx and sy.
        shk->x = static_cast<int8_t>(x);
        shk->y = static_cast<int8_t>(y);
    }
    pline("%sは%s！", Monnam(shk), shk->peaceful ? "怒った" : "怒り狂っている");
    // Restored before hot_pursuit, so that the chase starts from where the keeper really stands.
    shk->x = static_cast<int8_t>(sx);
    shk->y = static_cast<int8_t>(sy);
    hot_pursuit(shk);
}

// Ends the quarrel: the keeper is pacified, its claims are dropped, it goes back to its shop if it
// was away, and the Kops leave once no keeper on the level is still hostile.
void make_happy_shk(monster *shk, bool silently) {
    shop_extension *e = eshk(shk);
    if (!e) {
        shk->peaceful = 1;
        return;
    }
    const bool was_hostile = !shk->peaceful;
    // Worked out before pacify_shk and the resets below, which change the very fields it reads.
    // Without it a keeper who had no grievance would also bring the hero forgiveness.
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
        // The name is copied while the keeper is still in place, because the message comes after
        // the move, when it may no longer be in view.
        std::snprintf(name, sizeof name, "%s", mon_nam(shk));
        bool vanished = can_see_monster(shk);
        if (shk_level_here(e)) {
            home_shk(shk, false);
            // On the shop's own level the keeper vanishes for the hero only if it was seen before
            // the move and is not seen after it.
            vanished = vanished && !can_see_monster(shk);
        } else {
            vanished = canspotmon(shk);
            // Done before the migration, so that the special objects stay on this level instead of
            // leaving with the keeper.
            mdrop_special_objs(shk);
            level_id home = {e->shop_dnum, e->shop_dlevel};
            map_pos door = {e->door_x, e->door_y};
            migrate_to_level(shk, ledger_no(&home), ARRIVE_NEAR_SQUARE, &door);
        }
        if (vanished) {
            pline("%sは満足すると，突然消えた！", name);
        }
    } else if (was_hostile) {
        pline("%sは怒りを収めた．", Monnam(shk));
    }
    // A single hostile keeper left on the level ends the function here and keeps the Kops in play.
    for (monster *m = next_shkp(level.monster_list, false); m; m = next_shkp(m->next, false)) {
        if (!m->peaceful) {
            return;
        }
    }
    kops_gone(silently);
}

// Sums what the hero owes for a container and all it holds. Carried goods count when marked
// unpaid; goods on the floor count unless marked free of charge, and that mark is cleared on the
// way, so a second call can give a higher value. A box at 10 holding three pieces at 20 comes to
// 70.
long stolen_container(object *box, monster *shk, bool in_inventory, bool destroyed) {
    long long value = 0;
    // A box that survives the destruction is not charged for, but its contents are still looked at
    // one by one below.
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
            // The recursive call has already priced this inner container itself, so going on would
            // charge for it twice.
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

// Charges the hero for goods lost or taken at a spot in a shop and returns the amount, or 0 when
// no keeper is at home there or nothing is owed. The peaceful argument chooses between a quiet
// debt and a cry of theft.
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
        // Whether the container is treated as carried is judged from unpaid goods inside it, not
        // from where it lies. Its gold is added only in the other case.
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
        // The argument and the keeper's own mood are separate: even on the quiet path a keeper
        // already hostile books the rest as robbery, not as debit.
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
        // Only the part that credit did not cover is returned, so this can be 0 although the goods
        // had value.
        return rest;
    }
    // On this path credit is not touched and the full value becomes a robbery claim.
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
    // Gives the size of the lowest rank, from which the others follow. At depth 10 with a roll of
    // 3 it is 13, and the ranks number 13, 5, 2 and 1. The black market ignores depth and rolls 8
    // to 17.
    int cnt = on_blackmarket() ? rnd(10) + 7 : std::abs(depth(&u.level_now)) + rnd(5);
    const int counts[4] = {cnt, cnt / 3 + 1, cnt / 6, cnt / 9};
    for (int rank = 0; rank < 4; rank++) {
        if (species_gone(ranks[rank]) || counts[rank] <= 0) {
            continue;
        }
        species *ptr = &mons[ranks[rank]];
        // The buffer has exactly as many places as are asked of epathto, which may find fewer; the
        // loop below uses only those found, and none at all if there is no room.
        std::vector<map_pos> spots(static_cast<size_t>(counts[rank]));
        int found = epathto(spots.data(), counts[rank], where->x, where->y, ptr);
        while (--found >= 0) {
            makemon(ptr, spots[static_cast<size_t>(found)].x, spots[static_cast<size_t>(found)].y,
                    0);
        }
    }
}

// Sounds the alarm and brings the law, if any rank of it survives. Near the shop one group appears
// around the hero; otherwise, and in every case on the black market, two groups come, one from the
// way in and one at the keeper.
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
        // The search does not stop at the first portal, so with several the last in the list is
        // used. With none, the position of the down stairs stands.
        for (trap *t = ftrap; t; t = t->next) {
            if (t->kind == MAGIC_PORTAL) {
                from = {t->tx, t->ty};
            }
        }
    }
    makekops(&from);
    map_pos at_keeper = {shk->x, shk->y};
    // A second full call, with its own roll for numbers, so the two groups may differ in size.
    makekops(&at_keeper);
}

void kops_gone(bool silent) {
    int seen = 0;
    for (monster *m = level.monster_list, *next; m; m = next) {
        // The link is taken before mongone, since a removed monster's own link can no longer be
        // relied on to continue the walk.
        next = m->next;
        if (m->hp <= 0 || m->form->mlet != S_KOP) {
            continue;
        }
        if (canspotmon(m)) {
            seen++;
        }
        mongone(m);
    }
    // The message needs at least one Kop that the hero could perceive; the others go without a
    // word.
    if (seen && !silent) {
        pline("がっかりした警官は空気に溶けるように消えた．");
    }
}

// Wakes the peaceful, untamed, named monsters standing in the keeper's shop, and announces the
// call once, at the first one found.
void blkmar_guards(monster *shk) {
    static bool calling = false;
    // Waking a helper can set off more anger, so a call made while one is in progress returns at
    // once instead of nesting. Any new exit after the flag is set must clear it, or no later call
    // would do anything.
    if (calling) {
        return;
    }
    calling = true;
    // A keeper without shop data gives room 0, and the test in the loop then passes over every
    // monster.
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
