// Shop damage and repair: the damage list, its payment and mending, digging, catching.
#include "society/shk.h"
#include "society/shk_parts.h"

#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "platform/windows.h"
#include "society/gypsy.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

using namespace shk_parts;

namespace {

// Hands out the list head by reference, so that callers can relink the first record by plain
// assignment.
shop_damage *&damage_head() {
    return level.damage_list;
}

// The shop rooms of a square, each a room number (at most four, zero-ended).
const char *shop_rooms_at(int x, int y) {
    // The text lives in one static buffer, which the next call overwrites. A caller must be done
    // with one square's rooms before it asks about another.
    static char rooms_here[5];
    std::snprintf(rooms_here, sizeof rooms_here, "%s", in_rooms(x, y, RM_SHOP_BASE));
    return rooms_here;
}

bool hero_at(int x, int y) {
    return u.x == x && u.y == y;
}

// The object goes off its keeper's bill (if on one) and into the keeper's pack.
void keeper_takes(monster *shk, object *obj) {
    // The bill line is settled first, while the object is still in the caller's hands. Neither
    // caller touches the object after this function returns.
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

// Stores the terrain as it stands now, so the call has to come before the square is changed, or
// the mending would restore the damaged state. A square that is no door is recorded without a
// check that it belongs to a shop.
void add_damage(int x, int y, long cost) {
    // A door counts when it is the entrance of one of the shops it borders. Damage to any other
    // door is dropped without a record.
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
    // One record per square: more damage adds to the cost but keeps the first turn and terrain.
    // The wait for repair is thus not restarted, and the original terrain is not replaced by a
    // half-ruined one.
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
    // New records go to the front, which keeps the newest first. pay_for_damage relies on this
    // when it stops at the first record of an older turn.
    d->next = damage_head();
    damage_head() = d;
    if (in_sight(x, y)) {
        level.cells[x][y].seen_from = 0xff;
    }
}

// Works through the obstacles first, then a trap, then the terrain, and leaves freeing the record
// to the caller. A result of 0 means that nothing was changed and the record must stay on the
// list.
int repair_damage(monster *shk, shop_damage *dam, bool catch_up) {
    const int x = dam->x, y = dam->y;
    // Damage has to be more than 4 turns old: recorded on turn 100, it is still refused on 104 and
    // can be mended from 105. A keeper that is unable to act or is following the hero mends
    // nothing.
    if (monstermoves - dam->when <= 4 || !awake_and_able(shk) || eshk(shk)->following) {
        return 0;
    }
    // Terrain numbered below TER_ROOM is not put back on top of somebody. The hero or a monster
    // able to pass walls does not hold it up, nor does a buried monster, but the keeper's own
    // presence does.
    if (dam->terrain < TER_ROOM) {
        monster *m = level.monster_grid[x][y];
        if ((hero_at(x, y) && !hero_passes_walls()) || (shk->x == x && shk->y == y) ||
            (m && !m->buried && !passes_walls(m->form))) {
            return 0;
        }
    }
    // A trap takes the whole repair: it is removed, the door or wall is restored with it, and 3 is
    // returned without reaching the code below. The hero is tested again because the test above
    // skips floor squares.
    if (trap *t = t_at(x, y)) {
        if (hero_at(x, y) && !hero_passes_walls()) {
            return 0;
        }
        if (t->kind == BEAR_TRAP || t->kind == LANDMINE) {
            // The keeper pockets the device as an object. The quantity is forced to one, and the
            // weight must be worked out again after that.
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
    // The square is already as it was, so the record can go without a word. For a door the same
    // terrain is not enough: a broken or missing door still has to be mended.
    if (cell.terrain == dam->terrain &&
        (cell.terrain != TER_DOOR || !(cell.info == D_BROKEN || cell.info == D_NODOOR))) {
        return 1;
    }
    cell.terrain = static_cast<int8_t>(dam->terrain);
    // what lies in the mended wall is thrown into the shop, never out of it
    bool in_shop_next[9] = {}, redraw[9] = {};
    if (level.object_grid[x][y]) {
        const int room = eshk(shk)->shop_room;
        // The nine indexes run over the 3 by 3 block row by row: i = 5 is (x+1, y) and i = 4 is
        // the mended square itself. A neighbour qualifies when it lies in this keeper's own room,
        // so goods do not land in an adjoining shop.
        for (int i = 0; i < 9; i++) {
            int nx = x + i % 3 - 1, ny = y + i / 3 - 1;
            if (i == 4 || !isok(nx, ny) || level.cells[nx][ny].terrain < TER_POOL) {
                continue;
            }
            in_shop_next[i] = inside_shop(nx, ny) == room;
        }
        // The ball and chain are taken up and placed afresh as a pair before the pile is walked.
        // The loop below skips both, since scattering them one by one would part them from the
        // hero.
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
            // The successor is read first, because removing or freeing the object breaks its link.
            next = o->link.next_here;
            if (o == uball || o == uchain) {
                continue;
            }
            // Boulders and rocks are destroyed instead of being thrown into the shop.
            if (o->kind == BOULDER || o->kind == ROCK) {
                remove_object(o);
                obfree(o, nullptr);
                continue;
            }
            // With no shop square around, the object stays where it is. This test also keeps the
            // draw below from looping forever.
            if (!anywhere) {
                continue;
            }
            int k;
            // Draws until a permitted square comes up, which gives each of them the same chance.
            // For example, k = 7 puts the object at (x, y+1).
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
    if (cell.terrain == TER_DOOR) {
        cell.info = D_CLOSED;
    }
    // the blocking tables are read from the map: the mended wall or door blocks from now on
    block_point(x, y);
    if (cell.terrain == TER_DOOR) {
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

// Mends or drops the records of this keeper's shop and sums up the visible results in a few
// messages, however many squares were mended. Records of other shops are passed over.
void remove_damage(monster *shk, bool croaked) {
    shop_extension *e = eshk(shk);
    if (!e) {
        return;
    }
    const char room = static_cast<char>(e->shop_room);
    int walls = 0, door_count = 0, floors = 0, traps = 0;
    bool repaired = false, picking_found = false;
    // Points at the pointer leading to the current record, so the first record and a later one are
    // unlinked in the same way. It moves on only when the record stays.
    shop_damage **link = &damage_head();
    while (shop_damage *d = *link) {
        const char *rooms_here = shop_rooms_at(d->x, d->y);
        // The test for room 0 is needed because strchr finds the terminating zero of any string,
        // so a zero room would match every record.
        if (!std::strchr(rooms_here, room) || !room) {
            link = &d->next;
            continue;
        }
        if (croaked) {
            // A square shared with another shop keeps its record when this keeper dies, so that
            // the other keeper can still mend it.
            if (std::strlen(rooms_here) == 1) {
                *link = d->next;
                delete d;
            } else {
                link = &d->next;
            }
            continue;
        }
        // Asked before the mending, while the door is still in the state the hero is working on.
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
        // The position is copied because the record is freed before the messages are counted.
        const int x = d->x, y = d->y;
        *link = d->next;
        delete d;
        // A result of 1 frees the record but counts for no message. The counters below cover
        // squares in the hero's sight and read the terrain as it is after mending.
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
        // One wall gets no adverb, two or three are "several places", and four or more are "here
        // and there". Doors and floors are added to the wall message; traps are told when nothing
        // else was seen.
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
        // Something was mended, but out of sight. A hero in the shop gets a vague feeling;
        // elsewhere there is a 1 in 10 chance of a hint, if sound is on.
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

// Picks one keeper to speak for this turn's damage, brings it near the hero and either takes
// payment or starts the pursuit. Payment leaves the damage records in place, so the squares are
// still mended later by remove_damage.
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
        // The total takes in every costed record of this turn, while a single keeper will ask for
        // it.
        cost_total += d->cost;
        for (const char *r = shop_rooms_at(d->x, d->y); *r; r++) {
            monster *k = shop_keeper(static_cast<unsigned char>(*r));
            if (!k) {
                continue;
            }
            const int dd = dist2(d->x, d->y, u.x, u.y);
            // The keeper already chosen may have several damaged squares; the one nearest to the
            // hero is kept as the spot to run to.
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
            // The nearest keeper standing in its shop wins. On equal distances the second replaces
            // the first with a chance of 1 in 2, the third with 1 in 3, so a tie does not favour
            // list order.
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
        // The keeper leaps when it is more than one but at most three squares away. The distance
        // is tested again afterwards, because a keeper still out of reach can only reproach the
        // hero and give chase.
        if (um_dist(shk->x, shk->y, 1) && !um_dist(shk->x, shk->y, 3)) {
            pline("%sはあなたに飛びかかった！", shkname(shk));
            mnexto(shk);
        }
        if (um_dist(shk->x, shk->y, 1)) {
            reproach();
            return;
        }
    } else {
        // With the hero outside any shop, the keeper goes to the damaged square, and whoever
        // stands there is shouted at first.
        monster *m = level.monster_grid[x][y];
        if (m && !m->buried && flags.sound) {
            You_hear("怒りの声を聞いた：");
            verbalize("どけ！クソったれ！");
            win_wait_synch();
        }
        (void)mnearto(shk, x, y, true);
    }
    const bool far_outside = um_dist(x, y, 1) && !u.shops[0];
    // No payment is offered if the hero is too far off, the caller rules it out, the money is
    // short, or by a 1 in 50 chance. Gold and credit count together and are added in 64 bits so
    // that the sum cannot overflow.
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
    // Credit is used first. With a cost of 450, a credit of 100 and 400 gold, the rest is 350: the
    // hero keeps 50 gold and the keeper gains 350. The test above ensures that the gold covers the
    // rest.
    long rest = check_credit(clamp32(cost_total), shk);
    u.gold = clamp32(static_cast<long long>(u.gold) - rest);
    shk->gold = clamp32(static_cast<long long>(shk->gold) + rest);
    flags.status_dirty = 1;
    pline("%sは，賠償金を受けとり，怒りを収めた．", shkname(shk));
    home_shk(shk, false);
    pacify_shk(shk);
}

// With fall at 0 the hero is still digging and is merely warned; otherwise the hole is open and
// the keeper tries to seize the pack before the hero is gone.
void shopdig(int fall) {
    monster *shk = current_keeper();
    shop_extension *e = eshk(shk);
    if (!e) {
        return;
    }
    const int sound = shk->form->sound;
    // Grades the keeper's voice: 0 for one that is helpless, silent or has a sound from 14 to 19,
    // 1 for a sound up to 13, and 2 from 20 on. Words are spoken at grade 2.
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
    // The pack is seized when the keeper is able to act, within five squares, and has a bill or
    // debit open. Failing that, its prices rise instead.
    if (!um_dist(shk->x, shk->y, 5) && awake_and_able(shk) && (e->bill_count || e->debit)) {
        const char *grabs = (shk->form->flags1 & BODY_NO_LIMBS) ? "叩き落した" : "つかんだ";
        // A squared distance of 2 is a diagonal neighbour, so anything above it is out of reach.
        // If the keeper finds no place next to the hero, it raises its prices and the pack is
        // spared.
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
            // Being readied as alternate weapon or in the quiver does not protect an object. What
            // stays is worn or wielded gear, the second weapon in two-weapon fighting, a leash in
            // use and the wand being used at the moment.
            const uint32_t worn = o->worn_mask & ~(WORN_ALTERNATE_WEAPON | WORN_QUIVER);
            if (worn || (o == uswapwep && u.two_weapon) ||
                (o->kind == LEASH && leash_attached(o)) || o == current_wand) {
                continue;
            }
            // Any alternate weapon or quiver slot has to be cleared before the object leaves the
            // pack, or the slot would still refer to it.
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
    // Just the first room of the square is looked at. Outside every shop that is 0, which has no
    // keeper, and the function ends with null.
    monster *shk = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || !awake_and_able(shk)) {
        return nullptr;
    }
    // Nothing is caught while the hero is inside this same shop, as the object is then not being
    // carried off.
    if (u.shops[0] == e->shop_room && inside_shop(u.x, u.y) == e->shop_room) {
        return nullptr;
    }
    // The keeper has to be on one of the eight squares around the object, not on the object's own
    // square.
    if (dist2(shk->x, shk->y, x, y) > 2 || (shk->x == x && shk->y == y)) {
        return nullptr;
    }
    if (level.monster_grid[x][y] && level.monster_grid[x][y] != shk) {
        verbalize("どけ，クソったれ！");
    }
    (void)mnearto(shk, x, y, true);
    if (in_sight(x, y)) {
        // Tested after the move: if the keeper could not take the exact square, the message says
        // that it came closer to make the catch.
        pline("%sはすばやく%s%sをつかまえた．", Monnam(shk),
              shk->x == x && shk->y == y ? "" : "近づいて", an(xname(obj)));
        if (!canspotmon(shk)) {
            map_invisible(x, y);
        }
        win_wait_synch();
    }
    // Handed over last, because the message above still needs the object's name.
    keeper_takes(shk, obj);
    return shk;
}
