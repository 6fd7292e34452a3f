// Throwing and firing, the flight of a thrown object, what it meets and breaks, and the hero or
// a monster hurtled along a line.
#include "terrain/dothrow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/potion.h"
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
#include "monsters/steal.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/priest.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dokick.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Carries a throw from the 't' or 'f' command to the object's end: caught, broken, exploded,
// handed to a monster or laid on the floor. throw_obj checks the throw, sizes the volley and
// passes objects one by one to throwit, which picks the flight and settles what is left. The
// flight leaves its last square in bhitpos, which the later steps read, and thrownobj points at
// the object while it is on no list, so it must be cleared before the object is freed or placed.
// m_shot holds the volley's progress, and hurtle, which flings the hero backwards, can cut it
// short.
object *thrownobj = nullptr;

// ---- missiles and launchers ----------------------------------------------------------------

bool throwing_weapon(const object *obj) {
    if (is_missile(obj)) {
        return true;
    }
    if (obj->class_code != WEAPON_CLASS) {
        return false;
    }
    // Spears and javelins qualify outright. Skills from dagger to pick_axe qualify if the blow
    // includes PIERCE, so a purely slashing or blunt weapon in that range does not. The war hammer
    // and the aklys are admitted by kind. The test relies on the order of the skill constants.
    const int s = objects[obj->kind].skill;
    const int blow = objects_direction(obj->kind);
    return s == skill::spear || s == skill::javelin ||
           (s >= skill::dagger && s <= skill::pick_axe && (blow & PIERCE)) ||
           obj->kind == WAR_HAMMER || obj->kind == AKLYS;
}

namespace {

// Both lists end in 0 and differ in one class: weapons are offered normally, gems while a sling is
// wielded. Coins are in both.
constexpr char toss_objs[] = {COUNT_CODE, COIN_CLASS, ANY_CLASS_CODE, WEAPON_CLASS, 0};
constexpr char bullets[] = {COUNT_CODE, COIN_CLASS, ANY_CLASS_CODE, GEM_CLASS, 0};

bool wielding_sling() {
    return uwep && objects[uwep->kind].skill == skill::sling;
}

object *launcher_in(int slot) {
    // Slot 1 is the wielded weapon and slot 2 the one in the other hand; another value means no
    // launcher. thitmonst maps its kind argument the same way, so the two must stay in step.
    return slot == 1 ? uwep : slot == 2 ? uswapwep : nullptr;
}

// Air, cloud and water take a falling object softly.
bool soft_square(int x, int y) {
    const int t = level.cells[x][y].terrain;
    return t == TER_AIR || t == TER_CLOUD || IS_POOL(t) || t == TER_RAISED_DRAWBRIDGE;
}

bool on_water_level() {
    return Is_waterlevel(&u.level_now);
}

// Firearm ammunition shot from a firearm, which never lands whole.
bool is_fired_bullet(const object *obj, const object *launcher) {
    // Ammunition carries the negated skill of its launcher, hence the comparison with
    // -skill::firearm. A bullet thrown by hand fails the launcher tests and lands like any other
    // object.
    return obj->class_code == WEAPON_CLASS && objects[obj->kind].skill == -skill::firearm &&
           launcher && objects[launcher->kind].skill == skill::firearm &&
           ammo_and_launcher(obj, launcher);
}

bool explodes_on_landing(const object *obj) {
    return objects_flag(obj->kind, KF_EXPLODES);
}

// The returning hammer.
bool is_mjollnir(const object *obj) {
    return obj->artifact == ART_MJOLLNIR;
}

bool is_valkyrie() {
    return urole.malenum == PM_VALKYRIE;
}

// The hero's throw may go astray or fall short: confused, stunned, blind, hallucinating or
// fumbling.
bool throw_impaired() {
    return hero_confused() || hero_stunned() || hero_blind() || hero_hallucinating() ||
           hero_fumbling();
}

int hero_level() {
    return upolyd() ? mons[u.species_now].mlevel : u.exp_level;
}

void restore_two_weapon(bool twoweap) {
    u.two_weapon = twoweap ? 1 : 0;
}

// The object back in the hero's hand, as it was before it flew. One split off a stack joins the
// stack again, which may free it: the stack, still in the slot, is what is held.
void back_in_hand(object *obj, long wep_mask, bool twoweap) {
    // The object is about to be on a list again, so the in-flight pointer goes first. After addinv
    // the code uses held and not obj, because a merge into a stack may have freed obj.
    thrownobj = nullptr;
    object *held = addinv(obj);
    (void)encumber_msg();
    // wep_mask is the worn mask from before the volley. A weapon that was wielded goes through
    // setuwep; another slot is refilled by setworn unless the stack still occupies it. A mask of 0
    // leaves the object loose in the pack.
    if (wep_mask & WORN_WEAPON) {
        setuwep(held);
    } else if (wep_mask && !(held->worn_mask & wep_mask)) {
        setworn(held, static_cast<uint32_t>(wep_mask));
    }
    restore_two_weapon(twoweap);
}

} // namespace

// ---- the 't' and 'f' commands --------------------------------------------------------------

int dothrow() {
    char *const oldsave_cm = save_cm;
    if (youmonst.form->flags1 & BODY_CANNOT_PICK_UP) {
        You("何かを投げるのは身体の構造的に無理だ．");
        return 0;
    }
    if (check_capacity(nullptr)) {
        return 0;
    }
    object *obj = getobj(wielding_sling() ? bullets : toss_objs, "throw");
    if (!obj) {
        return 0;
    }
    // A count before 't' is the most the volley throws. It is spent here, as 'f' spends it:
    // given back, it would run the command again and ask anew what to throw.
    const int shotlimit = (multi || save_cm) ? multi + 1 : 0;
    const int result = throw_obj(obj, shotlimit, 1);
    // Just a positive count is cleared. A negative multi, such as the helplessness that hurtle
    // sets through nomul(-range) when a throw pushes the hero back, has to survive the command.
    if (multi > 0) {
        multi = 0;
    }
    save_cm = oldsave_cm;
    return result;
}

namespace {

// Fills the empty quiver from the pack with what suits the weapons in hand best.
void autoquiver() {
    object *best = nullptr, *missile = nullptr, *alternate = nullptr, *fallback = nullptr;
    for (object *o = invent; o; o = o->next) {
        // Worn items, artifacts and objects whose look is not known are passed over, so the quiver
        // is not filled with something the hero has not identified by sight or is using.
        if (o->worn_mask || o->artifact || !o->look_known) {
            continue;
        }
        // Rocks, known flint and known worthless glass count as sling fodder. Every other gem is
        // skipped by the next branch, so a possibly valuable stone is not loaded by accident.
        if (o->kind == ROCK || (o->kind == FLINT && kind_known(FLINT)) ||
            (o->class_code == GEM_CLASS && objects_material(o->kind) == MAT_GLASS &&
             kind_known(o->kind))) {
            if (wielding_sling()) {
                best = o;
            } else if (ammo_and_launcher(o, uswapwep)) {
                alternate = o;
            } else if (!fallback) {
                fallback = o;
            }
        } else if (o->class_code == GEM_CLASS) {
            continue;
        } else if (is_ammo(o)) {
            if (ammo_and_launcher(o, uwep)) {
                best = o;
            } else if (ammo_and_launcher(o, uswapwep)) {
                alternate = o;
            } else {
                fallback = o;
            }
        } else if (is_missile(o)) {
            missile = o;
        } else if (o->class_code == WEAPON_CLASS && throwing_weapon(o)) {
            // A dagger takes the missile place if that is still empty, but a real missile found
            // later in the pack replaces it. Further daggers, and other throwing weapons, become
            // the fallback.
            if (objects[o->kind].skill == skill::dagger && !missile) {
                missile = o;
            } else {
                fallback = o;
            }
        }
    }
    // The order is ammunition for the wielded launcher, then missiles, then ammunition for the
    // other hand's launcher, then the rest. Within most groups the last match in the pack wins,
    // since later finds overwrite earlier ones.
    object *pick = best ? best : missile ? missile : alternate ? alternate : fallback;
    if (pick) {
        setuqwep(pick);
    }
}

} // namespace

int dofire() {
    if (youmonst.form->flags1 & BODY_CANNOT_PICK_UP) {
        pline("それは身体の構造的に無理だ．");
        return 0;
    }
    if (check_capacity(nullptr)) {
        return 0;
    }
    if (!uquiver) {
        if (!flags.autoquiver) {
            You("発射準備が整っていない！");
            return dothrow();
        }
        autoquiver();
        if (!uquiver) {
            You("発射するものがない！");
            return dothrow();
        }
        You("装填した:");
        prinv(nullptr, uquiver, 0);
    }
    // Zero means no limit. With multi at 2 the limit is 3, since the current run counts as one. A
    // set save_cm makes even multi 0 a limit of 1. multi is then cleared so that the count is not
    // also used to repeat the command.
    const int shotlimit = (multi || save_cm) ? multi + 1 : 0;
    multi = 0;
    // Both hands fire when the quivered stack fits both launchers. If it does not, the wielded one
    // fires alone through the last line. When two-weapon fighting is no longer possible, it is
    // ended first and a single volley follows.
    if (u.two_weapon) {
        if (can_twoweapon()) {
            if (ammo_and_launcher(uquiver, uwep) && ammo_and_launcher(uquiver, uswapwep)) {
                const int first = throw_obj(uquiver, shotlimit, 1);
                // The second volley needs the first to have used the turn and something to be left
                // in the quiver, as the first may have thrown the last piece. Its own result is
                // dropped: the turn is spent already.
                if (first && uquiver) {
                    (void)throw_obj(uquiver, shotlimit, 2);
                }
                return first;
            }
        } else {
            untwoweapon();
        }
    }
    return throw_obj(uquiver, shotlimit, 1);
}

// ---- throwing one stack --------------------------------------------------------------------

namespace {

// The gold's road: it goes into an engulfer, up and back down, or sideways to a monster.
int throw_gold(object *obj) {
    // Inside an engulfer the direction does not matter. The sum is added to the monster's gold
    // field and the coin object freed, so nothing is left to place.
    if (u_swallowed()) {
        monster *engulfer = u.holder;
        pline(is_animal(engulfer->form) ? "%sは%sの腹の中へ消えていった．"
                                        : "%sは%sの中へ消えていった．",
              "金貨", mon_nam(engulfer));
        engulfer->gold += obj->quantity;
        obfree(obj, nullptr);
        return 1;
    }
    if (u.dz) {
        // The ceiling message is skipped on the air and water levels and under water. Whatever the
        // vertical direction, the gold ends on the hero's own square and does no damage.
        if (u.dz < 0 && !Is_airlevel(&u.level_now) && !u_underwater() && !on_water_level()) {
            pline("金貨は%sに命中し，あなたの%sの真上に落ちてきた．", ceiling(u.x, u.y),
                  body_part(BODY_PART_HEAD));
            if (uarmh) {
                pline("幸運なことに，あなたは兜を身につけている！");
            }
        }
        bhitpos.x = u.x;
        bhitpos.y = u.y;
    } else {
        // Half the strength figure less one square for each 40 units of weight, and not below 0.
        // With acurrstr() at 18 and gold weighing 100 this gives 9 - 2 = 7 squares.
        const int range = std::max(0, acurrstr() / 2 - static_cast<int>(obj->total_weight) / 40);
        const int nx = u.x + u.dx, ny = u.y + u.dy;
        // When the first square is off the map, rock or a closed door there is no flight at all,
        // and the gold drops at the hero's feet.
        if (!isok(nx, ny) || IS_ROCK(level.cells[nx][ny].terrain) || closed_door(nx, ny)) {
            bhitpos.x = u.x;
            bhitpos.y = u.y;
        } else {
            // bhit is given the address of obj and may clear it when the gold is used up on the
            // way, so the pointer must be tested before anything else touches it.
            monster *mon = bhit(u.dx, u.dy, range, THROWN_WEAPON, nullptr, nullptr, &obj);
            if (!obj) {
                return 1;
            }
            if (mon && ghitm(mon, obj)) {
                return 1;
            }
            if (ship_object(obj, bhitpos.x, bhitpos.y, false)) {
                return 1;
            }
        }
    }
    const int x = bhitpos.x, y = bhitpos.y;
    // The order matters: flooreffects may consume the gold, so it comes before placing; the sale
    // needs the gold on the floor; and stackobj comes last because merging can leave obj pointing
    // at something that no longer exists.
    if (flooreffects(obj, x, y, "落ちる")) {
        return 1;
    }
    if (u.dz > 0) {
        pline("金貨は%sに命中した．", surface(x, y));
    }
    place_object(obj, x, y);
    if (*u.shops) {
        sellobj(obj, x, y);
    }
    stackobj(obj);
    newsym(x, y);
    return 1;
}

// How many of the stack this volley throws.
int volley_size(object *obj, object *launcher, int shotlimit) {
    const int skill_of = objects[obj->kind].skill;
    const bool fits_wielded = ammo_and_launcher(obj, uwep);
    // More than one object flies for ammunition that fits the wielded launcher, for daggers, darts
    // and shuriken. Everything else, and any throw while confused or stunned, is a single throw.
    if (!(fits_wielded || skill_of == skill::dagger || skill_of == -skill::dart ||
          skill_of == -skill::shuriken) ||
        hero_confused() || hero_stunned()) {
        return 1;
    }
    int base;
    switch (u.skills[weapon_type(obj)].level) {
    case skill::skilled:
        base = 2;
        break;
    case skill::expert:
        base = 3;
        break;
    default:
        base = 1;
        break;
    }
    // These bonuses raise the ceiling of the roll below, not the number thrown. Elven arrows and
    // an elven bow, when not cursed, each have a one in three chance to add 1.
    if (obj->kind == ELVEN_ARROW && !obj->cursed && !rn2(3)) {
        base++;
    }
    if (launcher && launcher->kind == ELVEN_BOW && !launcher->cursed && !rn2(3)) {
        base++;
    }
    if (launcher && launcher->enchantment > 1) {
        base += rounddiv(launcher->enchantment, 3);
    }
    const int role = urole.malenum, race = urace.malenum;
    if (role == PM_RANGER) {
        base++;
    } else if (role == PM_ROGUE && skill_of == skill::dagger) {
        base++;
    } else if (role == PM_SAMURAI && obj->kind == YA && launcher && launcher->kind == YUMI) {
        base++;
    }
    if (race == PM_ORC && obj->kind == ORCISH_ARROW && uwep && uwep->kind == ORCISH_BOW) {
        base++;
    } else if (race == PM_ELF && obj->kind == ELVEN_ARROW && launcher &&
               launcher->kind == ELVEN_BOW) {
        base++;
    }
    // The ceiling is held to the stack before rolling. An expert ranger has 3 + 1 = 4 and so
    // throws 1 to 4, each equally likely; with two left in the stack the roll is 1 to 2.
    base = std::min<long>(base, obj->quantity);
    int size = base > 0 ? rnd(base) : 1;
    // The flurry technique adds one shot after the roll. The message is held back when the count
    // or the stack would not allow the extra shot.
    if (skill_of == -skill::bow && tech_inuse(T_FLURRY)) {
        size++;
        if ((!shotlimit || shotlimit >= size) && size <= obj->quantity) {
            You("%sを連射した！", xname(obj));
        }
    }
    if (shotlimit > 0 && size > shotlimit) {
        size = shotlimit;
    }
    if (launcher && launcher->class_code == WEAPON_CLASS && is_launcher(launcher)) {
        // For a launcher large_damage is used as its rate of fire and not as damage. A rate of 4
        // turns a roll of 2 into 2 + 3 = 5 shots.
        const int rate = objects[launcher->kind].large_damage;
        if (rate) {
            size += rate - 1;
        }
        // alt_mode then cuts the volley: 2 makes it one shot, 1 divides it by three with at least
        // one left, so 5 becomes 1 and 9 becomes 3. Other values keep the full number.
        switch (launcher->alt_mode) {
        case 2: // single shots
            size = 1;
            break;
        case 1: // bursts
            size = size <= 3 ? 1 : size / 3;
            break;
        default:
            break;
        }
    }
    // The rate may have pushed the size past what the stack holds, so it is capped again. The
    // final max guarantees the loop in throw_obj at least one object.
    size = std::min<long>(size, obj->quantity);
    return std::max(size, 1);
}

} // namespace

int throw_obj(object *obj, int shotlimit, int launcher_slot) {
    multi = 0;
    object *launcher = launcher_in(launcher_slot);
    // A launcher that does not fit the object is dropped here, so volley_size gives its
    // enchantment, rate and mode no say in an ordinary hand throw.
    if (!ammo_and_launcher(obj, launcher)) {
        launcher = nullptr;
    }
    if (obj->class_code == COIN_CLASS && obj->place == OBJ_INVENT) {
        freeinv(obj); // the purse itself: thrown whole, out of the pack like split-off gold
    }
    // Cancelling the direction costs no time. Gold has already been taken out of the pack, so its
    // amount is returned to u.gold and the object freed; without this the sum would be lost.
    if (!getdir(nullptr)) {
        if (obj->class_code == COIN_CLASS && obj->place == OBJ_FREE) {
            u.gold += obj->quantity;
            flags.status_dirty = 1;
            obfree(obj, nullptr);
        }
        return 0;
    }
    // Gold takes its own path before the checks on weapons and letting go. From here on a return
    // of 0 means no time has passed, and 1 that the attempt used the turn.
    if (obj->class_code == COIN_CLASS && obj->place == OBJ_FREE) {
        return throw_gold(obj);
    }
    if (!canletgo(obj, "投げる")) {
        return 0;
    }
    if (obj == uwep && welded(obj)) {
        weldmsg(obj);
        return 1;
    }
    // The hammer must be wielded, which costs nothing to be told, and needs a strength of at least
    // 125; trying with less uses the turn.
    if (is_mjollnir(obj)) {
        if (obj != uwep) {
            pline("投げる前に%sを装備しなくてはならない．", The(xname(obj)));
            return 0;
        }
        if (acurr(A_STR) < 125) {
            pline("重すぎて投げられない．");
            return 1;
        }
    }
    if (obj->kind == BOULDER && !throws_rocks(youmonst.form)) {
        pline("重すぎて投げられない．");
        return 1;
    }
    if (!u.dx && !u.dy && !u.dz) {
        pline("自分に向かっては投げられない．");
        return 0;
    }
    u_wipe_engr(2);
    if (!uarmg && !hero_resists_stoning() && petrifying_corpse(obj)) {
        // The buffer is static so that the cause of death stays readable after this block ends.
        // Should the hero survive instapetrify, the throw goes on as usual.
        static char killer_buf[OBJ_NAME_BUFSZ];
        const char *name = jtrns_mon(mons[obj->species].mname);
        You("素%sで%sの死体を投げた．", body_part(BODY_PART_HAND), name);
        std::snprintf(killer_buf, sizeof killer_buf, "%sの死体を素手で投げて", name);
        instapetrify(killer_buf);
    }
    const int size = volley_size(obj, launcher, shotlimit);
    m_shot.from_launcher = ammo_and_launcher(obj, uwep);
    if (size > 1 || shotlimit) {
        You("%d%sの%sを%s．", size, numeral(obj), xname(obj),
            m_shot.from_launcher ? "撃った" : "投げた");
    }
    // Read before remove_worn_item can clear it, because back_in_hand needs the old slot to put a
    // returning weapon back where it was.
    const long wep_mask = obj->worn_mask;
    m_shot.count = size;
    m_shot.current = 1;
    m_shot.kind = obj->kind;
    // The count is read again on each pass, since hurtle may lower m_shot.count to the current
    // shot and so end the volley when the recoil carries the hero away.
    for (; m_shot.current <= m_shot.count; m_shot.current++) {
        // Taken before the worn item is removed, so that a weapon that comes back can restore
        // two-weapon fighting as it stood for this shot.
        const bool twoweap = u.two_weapon != 0;
        object *one;
        // With more than one left a single piece is split off and the stack keeps its slot. The
        // last piece is the stack itself, and has to be unworn before it leaves the pack.
        if (obj->quantity > 1) {
            one = splitobj(obj, 1);
        } else {
            one = obj;
            remove_worn_item(one, false);
        }
        // what its flight tells is told once it has landed: in the air it lies on no list, and a
        // save made at a word of it (a hang-up) would lose it
        message_hold told_when_it_lands;
        freeinv(one);
        throwit(one, wep_mask, twoweap, launcher_slot);
        told_when_it_lands.release();
        // The comparison uses the pointer values alone. After the last piece has flown obj may
        // have been freed or merged, so the loop must not look at its quantity again.
        if (one == obj) {
            break; // the last of the stack has gone
        }
    }
    // With a count of 0, hurtle takes it that no volley is under way and has nothing to cut short.
    m_shot = {0, 0, 0, false};
    return 1;
}

// ---- the flight of one object ---------------------------------------------------------------

namespace {

// An object thrown straight up comes back down on the hero.
void toss_up(object *obj, bool hitsroof) {
    const char *roof = ceiling(u.x, u.y);
    // An object that shatters on the ceiling is gone there and does the hero no harm. If it missed
    // the ceiling or held together, it comes down and is tested again below.
    if (hitsroof && breaktest(obj)) {
        pline("%sは%sに命中した．", Doname2(obj), roof);
        breakmsg(obj, !hero_blind());
        breakobj(obj, u.x, u.y, true, true);
        return;
    }
    pline("%sは%s%sから，あなたの%sの上に落ちてきた．", Doname2(obj), roof,
          hitsroof ? "に当たって" : "近くまで飛んで", body_part(BODY_PART_HEAD));
    if (obj->class_code == POTION_CLASS) {
        potionhit(&youmonst, obj, true);
        return;
    }
    // Noted now because breakobj frees the egg, and the check for turning to stone comes after
    // that. The blindness roll and the venom test below are taken early for the same reason.
    const bool petrifier = obj->kind == EGG && touch_petrifies(obj->species);
    if (breaktest(obj)) {
        int blindinc = 0;
        if ((obj->kind == CREAM_PIE || obj->kind == BLINDING_VENOM) &&
            can_blnd(&youmonst, &youmonst, ATTACK_WEAPON, obj)) {
            blindinc = rnd(25);
        }
        const bool venom = obj->kind == BLINDING_VENOM;
        breakmsg(obj, !hero_blind());
        breakobj(obj, u.x, u.y, true, true);
        // Any helmet or stone resistance averts the egg's effect. Failing those, polymon is tried
        // last, as it really changes the hero's form and must not run when he is already
        // protected.
        if (petrifier && !uarmh && !hero_resists_stoning() &&
            !(poly_when_stoned(youmonst.form) && polymon(PM_STONE_GOLEM))) {
            killer = "初等物理により";
            killer_format = KILLED_BY;
            You("石になった．");
            done(STONING);
            return;
        }
        pline("それは%sをべっとりと覆った！", body_part(BODY_PART_FACE));
        if (blindinc) {
            if (venom && !hero_blind()) {
                pline("目が見えなくなった！");
            }
            // The cream on the face and the blindness are kept separately: the roll of 1 to 25 is
            // added to u.creamed and also to the time left of any present blindness, so the two
            // effects extend each other.
            u.creamed += static_cast<uint32_t>(blindinc);
            make_blinded(static_cast<long>(u.props[prop::blinded].intrinsic & PROP_TIMEOUT) +
                             blindinc,
                         false);
            if (!hero_blind()) {
                Your("%s", c_common_strings[8]);
            }
        }
        return;
    }
    // Relies on the metals lying together between iron and mithril in the material order.
    const bool metal_helm = uarmh && objects_material(uarmh->kind) >= MAT_IRON &&
                            objects_material(uarmh->kind) <= MAT_MITHRIL;
    int dmg = dmgval(obj, &youmonst);
    bool artimsg = false;
    if (obj->artifact) {
        artimsg = artifact_hit(nullptr, &youmonst, obj, &dmg, rn2(18) + 2);
    }
    // Things without damage of their own hurt by weight, from 1 to 6: weight 480 gives 4, weight
    // 50 gives 1. A hero in shade form takes nothing from them unless they are silver.
    if (!dmg) {
        dmg = std::clamp(static_cast<int>(obj->total_weight) / 100, 1, 6);
        if (youmonst.form == &mons[PM_SHADE] && objects_material(obj->kind) != MAT_SILVER) {
            dmg = 0;
        }
    }
    // A metal helmet cuts the blow to 1 before the hero's damage bonus is added, so that bonus
    // still counts in full. A negative bonus may take the sum below zero, which is why it is
    // raised to 0 afterwards.
    if (metal_helm && dmg > 1) {
        dmg = 1;
    }
    if (dmg > 0) {
        dmg += u.damage_bonus;
    }
    if (dmg < 0) {
        dmg = 0;
    }
    if (hero_half_physical_damage()) {
        // Halving rounds up, so 5 becomes 3 and a blow of 1 still costs 1.
        dmg = (dmg + 1) / 2;
    }
    const bool petrifies = petrifying_corpse(obj);
    // Wearing any helmet rules out petrification by a falling corpse, as that test is in the other
    // branch. Metal just decides which message is shown.
    if (uarmh) {
        if (metal_helm && dmg < hero_hp()) {
            if (!artimsg) {
                pline("幸運なことに，あなたは兜を身につけている！");
            }
        } else if (flags.verbose && !petrifies) {
            Your("%sでは防ぎきれなかった．", xname(uarmh));
        }
    } else if (petrifies && !hero_resists_stoning() &&
               !(poly_when_stoned(youmonst.form) && polymon(PM_STONE_GOLEM))) {
        killer = "初等物理により";
        killer_format = KILLED_BY;
        You("石になった．");
        // The corpse is laid down before done, as otherwise it would be on no list when the game
        // ends.
        dropy(obj);
        done(STONING);
        return;
    }
    // hitfloor may break, ship or merge the object, so obj is not used after it. The damage comes
    // last, and a fatal blow finds the object already dealt with.
    hitfloor(obj);
    losehp(dmg, "落下物で", KILLED_BY_AN);
}

// Firearm ammunition fired straight up or down: it vanishes or explodes where it strikes.
void shoot_up_or_down(object *obj) {
    if (Is_airlevel(&u.level_now) || on_water_level() || u_underwater()) {
        // nothing to strike: it is lost
    } else if (explodes_on_landing(obj)) {
        pline("%sは%sにあたり，火の玉を上げて爆発した！", Doname2(obj),
              u.dz > 0 ? surface(u.x, u.y) : ceiling(u.x, u.y));
        // The blast is centred on the hero's own square, whichever way the shot went, so he is in
        // it.
        explode(u.x, u.y, 11, d(3, 8), WEAPON_CLASS, EXPL_FIERY);
    }
    // The bill has to be settled while the object exists; obfree follows straight after.
    check_shop_obj(obj, u.x, u.y, true);
    obfree(obj, nullptr);
}

// The returning hammer flies back, and may be caught.
void hammer_returns(object *obj, long wep_mask, bool twoweap, bool impaired) {
    sho_obj_return_to_u(obj);
    // An unimpaired hero catches it 99 times in 100. throwit has already made a similar roll on
    // whether the hammer comes back at all.
    if (!impaired && rn2(100)) {
        pline("%sはあなたの手に戻ってきた！", xname(obj));
        back_in_hand(obj, wep_mask, twoweap);
        if (pos_in_sight(bhitpos.x, bhitpos.y)) {
            newsym(bhitpos.x, bhitpos.y);
        }
        return;
    }
    // A failed catch is harmless half the time. Otherwise the damage is 1 + rnd(3), so 2 to 4,
    // which artifact_hit may still change through the pointer.
    int dmg = rn2(2);
    const char *back = hero_blind() ? "" : "戻ってきて，";
    if (!dmg) {
        pline("%sは%sあなたの%sの%sに落ちた．", xname(obj), back, body_part(BODY_PART_FOOT),
              hero_levitating() ? "下" : "そば");
    } else {
        dmg += rnd(3);
        pline("%sは%sあなたの%sに命中した！", xname(obj), back, body_part(BODY_PART_ARM));
        (void)artifact_hit(nullptr, &youmonst, obj, &dmg, 0);
        static char cause[OBJ_NAME_BUFSZ];
        std::snprintf(cause, sizeof cause, "%sを受け止め損ねて", xname(obj));
        losehp(dmg, cause, KILLED_BY);
    }
    // Kept set through the damage above, as until here the hammer is neither in the pack nor on
    // the floor. ship_object may then send it down a level, and dropy must not follow if it did.
    thrownobj = nullptr;
    if (!ship_object(obj, u.x, u.y, false)) {
        dropy(obj);
    }
}

// The explosive shot bursts where it stopped.
void burst_here(object *obj, int dice, int sides) {
    // Makes the blast and its message but does not free the object, so that callers can still
    // settle the bill. They decide what becomes of it.
    if (pos_in_sight(bhitpos.x, bhitpos.y)) {
        pline("%sは火の玉を上げて爆発した！", Doname2(obj));
    } else {
        You_hear("爆発音を聞いた．");
    }
    explode(bhitpos.x, bhitpos.y, 11, d(dice, sides), WEAPON_CLASS, EXPL_FIERY);
}

// Before it flies: the plague bow poisons its arrows, a slippery object may go astray, and a
// weak hero may drop a heavy one. Returns whether the throw is impaired.
bool ready_the_throw(object *obj, object *launcher, bool impaired) {
    const int skill_of = objects[obj->kind].skill;
    // The skill test lets ammunition through because its skill is negative; firearm ammunition and
    // dynamite are then ruled out. The trapped flag serves as the poison mark on weapons.
    if (launcher && launcher->artifact == ART_PLAGUE && obj->class_code == WEAPON_CLASS &&
        ammo_and_launcher(obj, launcher) &&
        (skill_of <= skill::saber || (skill_of >= skill::polearms && skill_of <= skill::lance)) &&
        skill_of != -skill::firearm && obj->kind != STICK_OF_DYNAMITE) {
        obj->trapped = 1; // poisoned
    }
    obj->thrown_by_hero = 1;
    // A cursed or greased object slips one time in seven on a level throw. A cursed one that is
    // neither greased nor made for throwing nor fitted to its launcher flies straight after all.
    if ((obj->cursed || obj->greased) && (u.dx || u.dy) && !rn2(7)) {
        bool astray = true;
        if (ammo_and_launcher(obj, launcher)) {
            pline("%sははずれた！", xname(obj));
        } else if (obj->greased || throwing_weapon(obj)) {
            pline("%sを投げようとしたが，ずり落ちてしまった！", xname(obj));
        } else {
            astray = false;
        }
        if (astray) {
            // Each axis is drawn anew from -1, 0 and 1. The true direction may come up again; both
            // zero, one case in nine, turns the throw into a drop to the floor. The caller must
            // therefore choose the flight after this.
            u.dx = static_cast<int8_t>(rn2(3) - 1);
            u.dy = static_cast<int8_t>(rn2(3) - 1);
            if (!u.dx && !u.dy) {
                u.dz = 1;
            }
            impaired = true;
        }
    }
    // All of these must hold: an encumbering weight, low and not full hit points, an object
    // heavier than twice those points, and not the air level. At 8 hit points something of weight
    // 17 slips; an object thrown at the floor is exempt.
    if ((u.dx || u.dy || u.dz <= 0) && calc_capacity(static_cast<int>(obj->total_weight)) > 1 &&
        (upolyd() ? u.poly_hp < 5 : u.hp < 10) && hero_hp() != hero_hp_max() &&
        static_cast<int>(obj->total_weight) > 2 * hero_hp() && !Is_airlevel(&u.level_now)) {
        You("握力がなくなっていたので，%sを握りそこねて落とした．", the(xname(obj)));
        exercise(A_CON, false);
        u.dx = u.dy = 0;
        u.dz = 1;
    }
    return impaired;
}

// Thrown straight up or down: the hammer comes back from the ceiling, a shot strikes, and
// anything else falls back on the hero or hits the floor.
void throw_up_or_down(object *obj, object *launcher, long wep_mask, bool twoweap, bool impaired) {
    // An unimpaired Valkyrie gets the hammer back from an upward throw without a catch roll,
    // unlike a level throw.
    if (u.dz < 0 && is_valkyrie() && is_mjollnir(obj) && !impaired) {
        pline("%sは%sに命中しあなたの手に戻ってきた！", xname(obj), ceiling(u.x, u.y));
        back_in_hand(obj, wep_mask, twoweap);
        return;
    }
    // Armed before the object comes down, because toss_up and hitfloor may place or destroy it.
    if (is_grenade(obj)) {
        arm_bomb(obj, true);
    }
    if (is_fired_bullet(obj, launcher)) {
        thrownobj = nullptr;
        shoot_up_or_down(obj);
        return;
    }
    thrownobj = nullptr;
    // An upward throw strikes the ceiling four times in five. Where there is no ceiling, on the
    // air or water level or under water, it is handled as a drop, like a downward throw.
    if (u.dz < 0 && !Is_airlevel(&u.level_now) && !u_underwater() && !on_water_level()) {
        toss_up(obj, rn2(5) != 0);
    } else {
        hitfloor(obj);
    }
}

// How far a straight throw goes: by strength and weight, by the launcher for its ammunition,
// less while floating (the rest of the strength, through urange, pushes the hero back).
int straight_throw_range(object *obj, object *launcher, int &urange) {
    urange = acurrstr() / 2;
    const int wt = static_cast<int>(obj->total_weight);
    // One square is lost for each 40 units of weight, or each 100 for a heavy iron ball. With
    // acurrstr() at 18 and weight 120 the range is 9 - 3 = 6.
    int range = obj->kind == HEAVY_IRON_BALL ? urange - wt / 100 : urange - wt / 40;
    if (obj == uball) {
        // The ball chained to the hero goes five squares at most, and one while something holds
        // him.
        range = u.holder ? 1 : std::min(range, 5);
    }
    range = std::max(range, 1);
    if (is_ammo(obj)) {
        if (ammo_and_launcher(obj, launcher)) {
            // For a real launcher small_damage is used as its reach and replaces the
            // strength-based range. A matching launcher without a reach adds one square.
            // Ammunition thrown by hand goes half as far, gems excepted.
            const int reach = objects[launcher->kind].small_damage;
            range = is_launcher(launcher) && reach ? reach : range + 1;
        } else if (obj->class_code != GEM_CLASS) {
            range /= 2;
        }
    }
    // Afloat, the throw and the recoil share the strength. With 9 for strength and a range of 6,
    // urange becomes 3 and the range 6 - 3 = 3. Each is kept at 1 or more, so the hero is pushed
    // at least one square.
    if (Is_airlevel(&u.level_now) || hero_levitating()) {
        urange = std::max(urange - range, 1);
        range = std::max(range - urange, 1);
    }
    // These kinds override what strength and weight gave, so they have to come after it. The
    // underwater limit is last, and binds even a boulder.
    if (obj->kind == BOULDER) {
        range = 20;
    } else if (is_mjollnir(obj)) {
        range = (range + 1) / 2;
    } else if (obj == uball && u.trap_time && u.trap_kind == UTRAP_IN_FLOOR) {
        range = 1;
    }
    if (u_underwater()) {
        range = 1;
    }
    return range;
}

// The object meets a monster: a shopkeeper may catch it, else it strikes, and a shopkeeper
// struck outside the hero's shop gives chase. True when the object is gone.
bool throw_meets_monster(object *obj, monster *mon, int launcher_slot, bool &shopkeeper_hit) {
    // bhit may have let the shopkeeper catch the object, which then sits in his inventory. It must
    // not be used to hit him as well.
    if (mon->is_shopkeeper && obj->place == OBJ_MINVENT) {
        return true; // it caught the object
    }
    (void)snuff_lit(obj);
    // A monster can fill more than its own square, as a long worm does; the flag tells the hit
    // code that the object struck away from the head.
    notonhead = bhitpos.x != mon->x || bhitpos.y != mon->y;
    const int gone = thitmonst(mon, obj, launcher_slot);
    // Looked up afresh, because the hit may have killed or moved the monster. The test is on
    // whoever stands there now.
    monster *there = level.monster_grid[bhitpos.x][bhitpos.y];
    if (there && !there->buried && there->is_shopkeeper) {
        shopkeeper_hit = true;
        const char *hero_shop = in_rooms(u.x, u.y, RM_SHOP_BASE);
        const char *its_shops = in_rooms(there->x, there->y, RM_SHOP_BASE);
        // The keeper gives chase unless the hero is inside a shop that the keeper's square also
        // belongs to; the room codes are compared for that.
        if (!inside_shop(u.x, u.y) || !*hero_shop || !std::strchr(its_shops, *hero_shop)) {
            hot_pursuit(there);
        }
    }
    return gone != 0;
}

// Where the flight ends: it breaks, falls away, is snatched by the shopkeeper it struck, or lies
// on the floor, billed in a shop and jolted on a hard one.
void thrown_object_lands(object *obj, monster *mon, bool met_monster, bool shopkeeper_hit) {
    const int x = bhitpos.x, y = bhitpos.y;
    // Air, cloud and water spare fragile objects. Elsewhere one that fails the test is flashed for
    // a moment on its square and then destroyed, so no later step applies.
    if (!soft_square(x, y) && breaktest(obj)) {
        tmp_at(DISP_FLASH, objnum_to_glyph(obj->kind));
        tmp_at(x, y);
        win_delay_output();
        tmp_at(DISP_END, 0);
        thrownobj = nullptr;
        breakmsg(obj, pos_in_sight(x, y));
        breakobj(obj, x, y, true, true);
        return;
    }
    thrownobj = nullptr;
    // True means the floor consumed the object, by water or a hole for instance, and nothing below
    // may touch it.
    if (flooreffects(obj, x, y, "落ちる")) {
        return;
    }
    obj_no_longer_held(obj);
    // Digging tools are what the struck keeper seizes, and just while he lives and is not buried.
    // The bill is settled before mpickobj, which takes the object over and may merge it.
    if (shopkeeper_hit && mon && !mon->buried && mon->hp > 0 &&
        (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
        objects[obj->kind].skill == skill::pick_axe) {
        if (pos_in_sight(x, y)) {
            pline("%sは%sを奪いとった．", Monnam(mon), the(xname(obj)));
        }
        if (*u.shops) {
            check_shop_obj(obj, x, y, false);
        }
        (void)mpickobj(mon, obj);
        return;
    }
    (void)snuff_lit(obj);
    // An object that met a monster is not sent on down a hole or stairs; it stays on the square.
    if (!met_monster && ship_object(obj, x, y, false)) {
        return;
    }
    place_object(obj, x, y);
    if (*u.shops && obj != uball) {
        check_shop_obj(obj, x, y, false);
    }
    // stackobj may merge the object into a pile already there, so the rest works on what it
    // returns. The chained ball then needs drop_ball to bring chain and hero into line.
    obj = stackobj(obj);
    if (obj == uball) {
        drop_ball(x, y);
    }
    if (pos_in_sight(x, y)) {
        newsym(x, y);
    }
    if (obj->lit) {
        vision_full_recalc = 1;
    }
    if (!soft_square(x, y)) {
        container_impact_dmg(obj);
    }
}

} // namespace

void throwit(object *obj, long wep_mask, bool twoweap, int launcher_slot) {
    bool impaired = throw_impaired();
    object *launcher = launcher_in(launcher_slot);
    // Must run before the flight is chosen, since a slip or a weak grip can change u.dx, u.dy and
    // u.dz.
    impaired = ready_the_throw(obj, launcher, impaired);
    thrownobj = obj;
    monster *mon = nullptr;
    bool met_monster = false;
    // Tested before the direction: an engulfed hero hits his engulfer whichever way he throws.
    if (u_swallowed()) {
        mon = u.holder;
        bhitpos.x = mon->x;
        bhitpos.y = mon->y;
        met_monster = true;
    } else if (u.dz) {
        throw_up_or_down(obj, launcher, wep_mask, twoweap, impaired);
        return;
    } else if (obj->kind == BOOMERANG && !u_underwater()) {
        if (Is_airlevel(&u.level_now) || hero_levitating()) {
            hurtle(-u.dx, -u.dy, 1, true);
        }
        mon = boomhit(u.dx, u.dy);
        // boomhit returns the hero's own monster record when he catches the boomerang, a monster
        // when it hit one, and null when it just fell.
        if (mon == &youmonst) {
            exercise(A_DEX, true);
            back_in_hand(obj, wep_mask, twoweap);
            return;
        }
        met_monster = mon != nullptr;
    } else {
        int urange = 0;
        const int range = straight_throw_range(obj, launcher, urange);
        mon = bhit(u.dx, u.dy, range, THROWN_WEAPON, nullptr, nullptr, &obj);
        // bhit may have cleared obj, and thrownobj must follow it. The recoil comes before the
        // null test, so the hero is pushed back even when the object is already gone.
        thrownobj = obj;
        if (Is_airlevel(&u.level_now) || hero_levitating()) {
            hurtle(-u.dx, -u.dy, urange, true);
        }
        if (!obj) {
            thrownobj = nullptr;
            return;
        }
        met_monster = mon != nullptr;
    }
    bool shopkeeper_hit = false;
    if (met_monster && mon && throw_meets_monster(obj, mon, launcher_slot, shopkeeper_hit)) {
        thrownobj = nullptr;
        return;
    }
    // Reached when the object is still whole after a miss or a hit. Grenades are armed here,
    // before they come to rest.
    if (is_grenade(obj)) {
        arm_bomb(obj, true);
    }
    if (explodes_on_landing(obj) && ammo_and_launcher(obj, launcher)) {
        burst_here(obj, 3, 8);
    }
    // Fired bullets disappear even on a miss, with the bill settled first. Grenade ammunition is
    // the exception and goes on to land.
    if (is_fired_bullet(obj, launcher) && objects[obj->kind].bonus2 != AMMO_GRENADE) {
        thrownobj = nullptr;
        check_shop_obj(obj, bhitpos.x, bhitpos.y, true);
        obfree(obj, nullptr);
        return;
    }
    // Asked again because the hit may have killed the engulfer. If so the hero is free, and the
    // object goes on to land at bhitpos.
    if (u_swallowed()) {
        thrownobj = nullptr;
        // the chained ball stays off the map with the chain until the hero is let out, when
        // both are laid under him
        if (obj != uball) {
            (void)mpickobj(u.holder, obj);
        }
        return;
    }
    // The hammer turns back 99 times in 100 for a Valkyrie, and that includes impaired throws;
    // hammer_returns then decides about the catch.
    if (is_mjollnir(obj) && is_valkyrie() && rn2(100)) {
        hammer_returns(obj, wep_mask, twoweap, impaired);
        return;
    }
    thrown_object_lands(obj, mon, met_monster, shopkeeper_hit);
}

void check_shop_obj(object *obj, int x, int y, bool broken) {
    // The first shop the hero stands in decides whose bill is concerned. Without a keeper there is
    // nothing to settle.
    monster *shkp = shop_keeper(*u.shops);
    if (!shkp) {
        return;
    }
    // The debt is told once the line is off the bill: the object lies on no list, and a save at
    // the word (a hang-up) must find no line for it.
    message_hold told_when_settled;
    // A broken unpaid object is charged and then struck off the bill, in that order. The
    // free_of_charge mark keeps breakobj from charging for it a second time as shop goods.
    if (broken) {
        if (obj->unpaid) {
            (void)stolen_value(obj, u.x, u.y, shkp->peaceful, false);
            subfrombill(obj, shkp);
        }
        obj->free_of_charge = 1;
        return;
    }
    // Goods that came down outside this shop are charged like stolen ones. Inside it, an unpaid
    // object simply leaves the bill, while the hero's own is offered for sale unless it lies on
    // the keeper's square.
    if (!costly_spot(x, y) || *in_rooms(x, y, RM_SHOP_BASE) != *u.shops) {
        if (obj->unpaid) {
            (void)stolen_value(obj, u.x, u.y, shkp->peaceful, false);
            subfrombill(obj, shkp);
        }
    } else if (costly_spot(u.x, u.y) && costly_spot(x, y)) {
        if (obj->unpaid) {
            subfrombill(obj, shkp);
        } else if (x != shkp->x || y != shkp->y) {
            sellobj(obj, x, y);
        }
    }
}

void sho_obj_return_to_u(object *obj) {
    // Without a direction the loop below would stand still for ever. With the hero at x 10, dx 1
    // and the flight ended at 14, it draws 13, 12 and 11. The isok test ends it if the line misses
    // the hero.
    if ((u.dx || u.dy) && (bhitpos.x != u.x || bhitpos.y != u.y)) {
        int x = bhitpos.x - u.dx, y = bhitpos.y - u.dy;
        tmp_at(DISP_FLASH, objnum_to_glyph(obj->kind));
        while (isok(x, y) && (x != u.x || y != u.y)) {
            tmp_at(x, y);
            win_delay_output();
            x -= u.dx;
            y -= u.dy;
        }
        tmp_at(DISP_END, 0);
    }
}

// ---- a thrown object meets a monster --------------------------------------------------------

int omon_adj(monster *mon, object *obj, bool mon_notices) {
    // Big targets are easier: each size step above medium adds 1, each below takes 1. Sleep adds 2
    // and being unable to move 4.
    int tmp = mon->form->msize - SIZE_MEDIUM;
    if (mon->asleep) {
        tmp += 2;
        if (mon_notices) {
            mon->asleep = 0;
        }
    }
    if (!mon->can_move || !mon->form->mmove) {
        tmp += 4;
        // With mon_notices set the call has side effects: the sleeper wakes, and a frozen monster
        // that can move by nature is freed one time in ten. Pass false to work out the figure
        // without them.
        if (mon_notices && mon->form->mmove && !rn2(10)) {
            mon->can_move = 1;
            mon->frozen_timer = 0;
        }
    }
    if (obj->kind == HEAVY_IRON_BALL) {
        if (obj != uball) {
            tmp += 2;
        }
    } else if (obj->kind == BOULDER) {
        tmp += 6;
    } else if (obj->class_code == WEAPON_CLASS || is_weptool(obj) || obj->class_code == GEM_CLASS) {
        tmp += hitval(obj, mon);
    }
    return tmp;
}

void tmiss(object *obj, monster *mon) {
    const char *name = mshot_xname(obj);
    if (can_see_monster(mon) && mon->appearance_kind != APPEARANCE_FURNITURE &&
        mon->appearance_kind != APPEARANCE_OBJECT) {
        miss(name, mon);
    } else {
        pline("%sははずれた．", The(name));
    }
    // A miss still rouses the target one time in three.
    if (!rn2(3)) {
        wakeup(mon);
    }
}

namespace {

// A unicorn judges the gem thrown to it; 1 when it took the gem.
int gem_to_unicorn(monster *mon, object *obj) {
    // A tame unicorn declines the gem and stays where it is; the 0 lets the gem land.
    if (mon->tameness) {
        pline("%sは%sをくわえて置いた．", Monnam(mon), the(xname(obj)));
        return 0;
    }
    pline("%sは%sをくわえた．", Monnam(mon), the(xname(obj)));
    char text[LINE_SIZE];
    std::snprintf(text, sizeof text, "%sは", Monnam(mon));
    mon->peaceful = 1;
    mon->avenge = 0;
    // Alignments are compared by sign, so their strength does not matter. A like-minded unicorn
    // gives sure luck; with another the change is random.
    const bool buddy = sgn(mon->form->alignment) == sgn(u.align_type);
    const bool precious = objects_material(obj->kind) == MAT_GEMSTONE;
    const bool identified = obj->look_known && kind_known(obj->kind);
    const bool named = obj_name(obj) || objects[obj->kind].called_name;
    bool accepted = true;
    const char *how = "丁重に";
    if (precious) {
        how = buddy ? "喜んで" : "ためらいながら";
        // Identified gems give +5, or -3 to +3 across alignments; named ones +2, unknown ones +1,
        // or -1 to +1 for both. Glass changes no luck: it is accepted while unrecognised and
        // refused once identified or named.
        if (identified) {
            change_luck(buddy ? 5 : rn2(7) - 3);
        } else if (named) {
            change_luck(buddy ? 2 : rn2(3) - 1);
        } else {
            change_luck(buddy ? 1 : rn2(3) - 1);
        }
    } else if (identified || named) {
        accepted = false;
    }
    const size_t len = std::strlen(text);
    if (accepted) {
        std::snprintf(text + len, sizeof text - len, "%sあなたの贈り物を受けとった．", how);
    } else {
        std::snprintf(text + len, sizeof text - len, "あなたのガラクタに興味を示さない．");
    }
    int result = 0;
    if (accepted) {
        // The bill is settled before the gem passes to the unicorn, as mpickobj may merge it away.
        if (*u.shops) {
            check_shop_obj(obj, mon->x, mon->y, true);
        }
        (void)mpickobj(mon, obj);
        result = 1;
    }
    if (!hero_blind()) {
        pline("%s", text);
    }
    // It teleports off whether or not it took the gem, where the level allows. A refused gem then
    // falls where the unicorn stood.
    if (!tele_restrict(mon)) {
        (void)rloc(mon, false);
    }
    return result;
}

// The quest artifact thrown to the quest leader.
int artifact_to_leader(monster *mon, object *obj) {
    mon->asleep = 0;
    mon->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);
    // A leader unable to move cannot take it, and the 0 lets the artifact fall like any other
    // throw.
    if (!mon->can_move) {
        return 0;
    }
    pline("%sは%sを掴んだ．", Monnam(mon), the(xname(obj)));
    // A peaceful leader finishes the quest and gives the artifact back, thrown across if he is not
    // adjacent. A hostile one keeps it. Either way the result is 1, as the object is on a list
    // again.
    if (mon->peaceful) {
        const bool next = monnear(mon, u.x, u.y);
        finish_quest(obj);
        pline("%sは%sをあなたに%s返した．", Monnam(mon), xname(obj), next ? "" : "投げ");
        if (!next) {
            sho_obj_return_to_u(obj);
        }
        (void)addinv(obj);
        (void)encumber_msg();
    } else {
        (void)mpickobj(mon, obj);
    }
    return 1;
}

// Gloves hinder an archer.
int glove_penalty() {
    if (!uarmg) {
        return 0;
    }
    switch (uarmg->kind) {
    case GAUNTLETS_OF_FUMBLING:
        return -3;
    case GAUNTLETS_OF_POWER:
        return -2;
    case LEATHER_GLOVES:
    case GAUNTLETS_OF_SWIMMING:
    case GAUNTLETS_OF_DEXTERITY:
        return 0;
    default:
        impossible("Unknown type of gloves (%d)", uarmg->kind);
        return 0;
    }
}

int launcher_bonus(object *obj, object *launcher, monster *mon) {
    // Ammunition without its launcher is clumsy to throw, a flat -4, and gets none of the bonuses
    // below.
    if (!ammo_and_launcher(obj, launcher)) {
        return -4;
    }
    // Enchantment less the worse of the two erosions, so a +3 bow with erosions 1 and 2 gives 1,
    // plus the hero's skill with it.
    int tmp = launcher->enchantment - std::max(launcher->erosion, launcher->erosion2) +
              weapon_hit_bonus(launcher);
    if (launcher->artifact) {
        tmp += spec_abon(launcher, mon);
    }
    if (objects[launcher->kind].skill == skill::bow) {
        const int race = urace.malenum, role = urole.malenum;
        // The racial bow bonus needs the hero in his own shape or changed into his own race. The
        // samurai's is for an unchanged hero. Each gives 1 with any bow and 2 with the people's
        // own.
        const bool own_form = !upolyd() || u.species_now == race;
        if (own_form && race == PM_ELF) {
            tmp += launcher->kind == ELVEN_BOW ? 2 : 1;
        } else if (own_form && race == PM_DROW) {
            tmp += launcher->kind == DARK_ELVEN_BOW ? 2 : 1;
        } else if (!upolyd() && role == PM_SAMURAI) {
            tmp += launcher->kind == YUMI ? 2 : 1;
        }
    }
    return tmp;
}

// A projectile that hit may be used up; 1 when it is gone.
int projectile_used_up(monster *mon, object *obj, object *launcher, int kind) {
    const int s = objects[obj->kind].skill;
    // Negative skills down to -shuriken mark ammunition and throwing missiles. Daggers, spears and
    // other weapons outlast their hits.
    if (s < -skill::shuriken || s > -1) {
        return 0;
    }
    // A plain missile has chance 3 and breaks two times in three; with erosion 2 it is 5 and
    // breaks four in five. At +2 the value is 1, and the fixed one in four applies.
    const int chance = 3 + std::max(obj->erosion, obj->erosion2) - obj->enchantment;
    bool broken = chance > 1 ? rn2(chance) != 0 : !rn2(4);
    if (obj->blessed && !rnl(4)) {
        broken = false;
    }
    if (!broken) {
        return 0;
    }
    if (*u.shops) {
        check_shop_obj(obj, bhitpos.x, bhitpos.y, true);
    }
    // A grenade shot from either hand's launcher goes off now. grenade_explode takes the object,
    // so the obfree below must not be reached.
    if ((kind == 1 || kind == 2) && is_grenade(obj)) {
        grenade_explode(obj, bhitpos.x, bhitpos.y, true, 0);
        return 1;
    }
    if (explodes_on_landing(obj) && ammo_and_launcher(obj, launcher)) {
        burst_here(obj, 3, 8);
    }
    (void)mon;
    obfree(obj, nullptr);
    return 1;
}

} // namespace

// Returns 1 when the object is gone or has a new owner, and 0 when the caller still has to deal
// with it. The to-hit figure is built up first; which branch uses it depends on the object.
int thitmonst(monster *mon, object *obj, int kind) {
    object *launcher = kind == 1 ? uwep : kind == 2 ? uswapwep : nullptr;
    const bool guaranteed = u_swallowed() && mon == u.holder;
    int tmp = -1 + hero_luck() + find_mac(mon) + u.hit_bonus + hero_level();
    const int dex = acurr(A_DEX);
    if (dex < 4) {
        tmp -= 3;
    } else if (dex < 6) {
        tmp -= 2;
    } else if (dex < 8) {
        tmp -= 1;
    } else if (dex >= 14) {
        tmp += dex - 14;
    }
    // Distance counts from +2 when adjacent through 0 at three squares to -4 at seven or more.
    tmp += std::max(3 - distmin(u.x, u.y, mon->x, mon->y), -4);
    if (launcher && objects[launcher->kind].skill == skill::bow) {
        tmp += glove_penalty();
    }
    tmp += omon_adj(mon, obj, true);
    if (is_orc(mon->form) && (upolyd() ? is_elf(youmonst.form) : urace.malenum == PM_ELF)) {
        tmp++;
    }
    if (guaranteed) {
        // Large enough to beat any roll, because an engulfed hero cannot miss what surrounds him.
        tmp += 1000;
    }
    const int hmon_how = kind == 1 || kind == 2 ? kind : HMON_THROWN;

    // Gifts come before the hit roll, so a waking unicorn judges a gem instead of being struck by
    // it. An asleep one would be hit, but omon_adj has just woken it.
    if (obj->class_code == GEM_CLASS && mon->form->mlet == S_UNICORN && likes_gems(mon->form) &&
        !mon->asleep) {
        return gem_to_unicorn(mon, obj);
    }
    if (obj->artifact && is_quest_artifact(obj) && mon->form->sound == SOUND_LEADER) {
        return artifact_to_leader(mon, obj);
    }
    if (obj->class_code == WEAPON_CLASS || is_weptool(obj) || obj->class_code == GEM_CLASS) {
        if (is_ammo(obj)) {
            tmp += launcher_bonus(obj, launcher, mon);
        } else {
            tmp += obj->kind == BOOMERANG ? 4 : throwing_weapon(obj) ? 2 : -2;
            tmp += weapon_hit_bonus(obj);
        }
        // With a total of 10 the throw hits ten times in twenty; 20 or more does not miss.
        if (tmp >= rnd(20)) {
            const int mx = bhitpos.x, my = bhitpos.y;
            // hmon returns true while the monster lives, and just then can a worm be cut. The
            // square was noted beforehand, in case the hit changes bhitpos.
            if (hmon(mon, obj, hmon_how)) {
                (void)cutworm(mon, mx, my, obj);
            }
            exercise(A_DEX, true);
            if (launcher && launcher->artifact == ART_HELLFIRE &&
                ammo_and_launcher(obj, launcher)) {
                burst_here(obj, 2, 6);
            }
            // Checked before the passive reaction, which needs an object that still exists and a
            // monster that survived.
            if (projectile_used_up(mon, obj, launcher, kind)) {
                return 1;
            }
            if (mon->hp > 0) {
                passive_obj(mon, obj, nullptr);
            }
            return 0;
        }
        tmiss(obj, mon);
        return 0;
    }
    if (obj->kind == HEAVY_IRON_BALL || obj->kind == BOULDER) {
        exercise(A_STR, true);
        if (tmp >= rnd(20)) {
            exercise(A_DEX, true);
            const bool alive = hmon(mon, obj, hmon_how);
            if (!alive && guaranteed && !u_swallowed() && obj == uball) {
                return 1; // the engulfer died and the ball lies where the hero is
            }
        } else {
            tmiss(obj, mon);
        }
        return 0;
    }
    // These go by dexterity and not by the to-hit figure: 14 beats rnd(25) thirteen times in 25. A
    // hit uses them up. On a miss an egg or pie goes on to the food test below.
    if ((obj->kind == EGG || obj->kind == CREAM_PIE || obj->kind == BLINDING_VENOM ||
         obj->kind == ACID_VENOM) &&
        (guaranteed || acurr(A_DEX) > rnd(25))) {
        (void)hmon(mon, obj, hmon_how);
        return 1;
    }
    if (obj->class_code == POTION_CLASS && (guaranteed || acurr(A_DEX) > rnd(25))) {
        potionhit(mon, obj, true);
        return 1;
    }
    const int s = monsndx(mon->form);
    const bool befriends = (obj->class_code == FOOD_CLASS &&
                            ((mon->form->flags2 & NATURE_DOMESTIC) ||
                             (obj->kind == CHEESE && (s == PM_GIANT_RAT || s == PM_SEWER_RAT ||
                                                      s == PM_BLACK_RAT || s == PM_PACK_RAT)) ||
                             (obj->kind == CARROT && (s == PM_RABBIT || s == PM_RABID_RABBIT)) ||
                             (obj->kind == BANANA && mon->form->mlet == S_YETI))) ||
                           (mon->tameness && dogfood(mon, obj) <= ACCFOOD);
    if (befriends) {
        // True means the monster took the food, and the object with it. Otherwise the throw counts
        // as a miss, but it wakes the monster and ends its waiting.
        if (tamedog(mon, obj)) {
            return 1;
        }
        miss(xname(obj), mon);
        mon->asleep = 0;
        mon->strategy &= ~STRAT_WAITFORU;
        return 0;
    }
    if (guaranteed) {
        wakeup(mon);
        // An animal that swallows a petrifying corpse turns to stone. If that frees the hero, the
        // corpse is destroyed here and 1 returned; if not, it goes to the engulfer by way of
        // throwit.
        if (petrifying_corpse(obj) && is_animal(mon->form)) {
            minstapetrify(mon, true);
            if (!u_swallowed()) {
                obj_extract_self(obj);
                obfree(obj, nullptr);
                return 1;
            }
        }
        pline("%sは%sの%sへ消えた．", xname(obj), mon_nam(mon),
              is_animal(mon->form) ? "内臓の中" : "流れ");
        return 0;
    }
    tmiss(obj, mon);
    return 0;
}

namespace {

// A shopkeeper who caught the hero's gold makes good what was stolen, or keeps it as the
// hero's credit. The sums lie in its extension as the shop keeps them on file.
void shopkeeper_takes_gold(monster *shkp, long amount) {
    // A record too short to hold the shop's sums is left alone.
    if (shkp->extension_length < SHOP_EXTENSION_LEN) {
        return;
    }
    uint8_t *ext = mon_extension(shkp);
    record_reader r{ext};
    record_writer w{ext};
    // The robbed sum is a 32-bit value at offset 0, and the credit one at offset 4. Of 300 robbed,
    // a throw of 200 leaves 100 and the anger; a throw of 500 clears it and calms the keeper, with
    // the rest not credited.
    const long robbed = r.get<int32_t>(0);
    if (robbed) {
        const long left = std::max(robbed - amount, 0L);
        w.put(0, static_cast<int32_t>(left));
        const int g = pronoun_gender(shkp);
        pline("%s%s損失を補填するのに使われた．", left ? "金の一部は" : "",
              g == 2 ? "" : genders[g].his);
        if (!left) {
            make_happy_shk(shkp, false);
        }
    } else if (shkp->peaceful) {
        const long credit = r.get<int32_t>(4) + amount;
        w.put(4, static_cast<int32_t>(std::min(credit, 0x7fffffffL)));
        You("%ld%sを貸しにした．", credit, currency(credit));
    } else {
        verbalize("ありがとよ！くそったれ！");
    }
}

} // namespace

// True means the gold was taken and freed, so the caller must drop its pointer. False leaves it
// whole, to land on the floor.
bool ghitm(monster *mon, object *gold) {
    const bool caring =
        likes_gold(mon->form) || mon->is_shopkeeper || mon->is_priest || is_mercenary(mon->form);
    if (!caring) {
        wakeup(mon);
        miss(xname(gold), mon);
        return false;
    }
    // Someone who cannot move cannot catch, and the gold falls beside them without waking them or
    // changing their mood.
    if (!mon->can_move) {
        if (can_see_monster(mon) && mon->appearance_kind == APPEARANCE_NONE) {
            pline("%sは%sにが，ダメージにならなかった．", xname(gold), mon_nam(mon));
        } else {
            miss(xname(gold), mon);
        }
        return false;
    }
    mon->asleep = 0;
    mon->eating_timer = 0;
    // Even a catcher may take offence, one time in four. This comes before the payment below, so a
    // bribe or a repaid debt can still mend it.
    if (!rn2(4)) {
        setmangry(mon);
    }
    if (pos_in_sight(mon->x, mon->y)) {
        pline("%sは金貨をキャッチした．", Monnam(mon));
    }
    const long amount = gold->quantity;
    mon->gold += static_cast<int32_t>(amount);
    if (mon->is_shopkeeper) {
        shopkeeper_takes_gold(mon, amount);
    } else if (mon->is_priest) {
        verbalize(mon->peaceful ? "寄付に感謝します．" : "ありがとよ！くそったれ！");
    } else if (is_mercenary(mon->form)) {
        // A bribe has a chance to work two times in three, and just for the four ranks listed; for
        // other mercenaries the goal stays 0.
        if (rn2(3)) {
            long goal = 0;
            switch (monsndx(mon->form)) {
            case PM_SOLDIER:
                goal = 100;
                break;
            case PM_SERGEANT:
                goal = 250;
                break;
            case PM_LIEUTENANT:
                goal = 500;
                break;
            case PM_CAPTAIN:
                goal = 750;
                break;
            default:
                break;
            }
            // The price rises with the gold still in the purse and falls with charisma. With 500
            // gold, level 5, a roll of 2 and charisma 10, a soldier wants more than 100 + 510 / 10
            // = 151.
            if (goal && amount > goal + (u.gold + u.exp_level * rn2(5)) / acurr(A_CHA)) {
                mon->peaceful = 1;
            }
        }
        verbalize(mon->peaceful ? "なんだい？これは？さっさと失せろ！"
                                : "そんなもので済むか，卑怯者！");
    }
    obfree(gold, nullptr);
    return true;
}

// ---- breaking -------------------------------------------------------------------------------

bool breaktest(object *obj) {
    // Resistance is asked first and overrides both material and kind. Glass gems and glass
    // artifacts do not break by material.
    if (obj_resists(obj, 1, 99)) {
        return false;
    }
    if (objects_material(obj->kind) == MAT_GLASS && !obj->artifact &&
        obj->class_code != GEM_CLASS) {
        return true;
    }
    switch (obj->kind) {
    case EXPENSIVE_CAMERA:
    case EGG:
    case MELON:
    case CREAM_PIE:
    case BLINDING_VENOM:
    case ACID_VENOM:
        return true;
    default:
        return obj->class_code == POTION_CLASS;
    }
}

void breakmsg(object *obj, bool in_view) {
    const char *pieces = "くだけてばらばら";
    // All potions share one case by standing in as water. The splash of eggs, melons and venom is
    // told whether or not the square is in view.
    switch (obj->class_code == POTION_CLASS ? static_cast<int>(POT_WATER)
                                            : static_cast<int>(obj->kind)) {
    case POT_WATER:
        pieces = "こなごな";
        break;
    case EGG:
    case MELON:
    case BLINDING_VENOM:
    case ACID_VENOM:
        pline("ビチャ！");
        return;
    case CREAM_PIE:
        if (in_view) {
            pline("こりゃひどい！");
        }
        return;
    case CRYSTAL_PLATE_MAIL:
    case LENSES:
    case MIRROR:
    case CRYSTAL_BALL:
    case EXPENSIVE_CAMERA:
        break;
    default:
        // whatever of glass breaks (rings, wands, the phial) goes to pieces like the rest
        if (objects_material(obj->kind) != MAT_GLASS) {
            impossible("breaking odd object?");
        }
        break;
    }
    if (in_view) {
        pline("%sは%sになった！", Doname2(obj), pieces);
    } else {
        You_hear("%sが壊れる音を聞いた！", "何か");
    }
}

// Uses the object up, so callers must note what they need from it beforehand. Shop charges and
// loss of luck apply when hero_caused is set; from_invent tells the hero's own throw from goods
// broken where they lay.
void breakobj(object *obj, int x, int y, bool hero_caused, bool from_invent) {
    // These last between calls so that several things broken in one turn are charged at the
    // keeper's mood before the first one, and anger him once.
    static long last_charged_turn = -1;
    static bool peaceful_then = true;
    const map_cell &cell = level.cells[x][y];
    const int altar = cell.terrain == TER_ALTAR ? (cell.info & AM_MASK) : 0;
    // The shop settles for the broken thing before anything else it does: a potion's vapour
    // may ask for a name, a wait on a key where a save (a hang-up) finds a thrown one on no
    // list, and its bill line must then be gone with it.
    if (hero_caused) {
        if (from_invent) {
            if (*u.shops) {
                check_shop_obj(obj, x, y, true);
            }
        } else if (!obj->free_of_charge && costly_spot(x, y)) {
            monster *shkp = shop_keeper(*in_rooms(x, y, RM_SHOP_BASE));
            if (shkp) {
                if (moves != last_charged_turn) {
                    peaceful_then = shkp->peaceful;
                }
                const long cost = stolen_value(obj, x, y, peaceful_then, false);
                // He is angered when the hero breaks his goods from outside the shop. A hero
                // inside is charged without that.
                if (cost > 0 && (!*u.shops || *in_rooms(x, y, RM_SHOP_BASE) != *u.shops) &&
                    moves != last_charged_turn) {
                    make_angry_shk(shkp, x, y);
                }
                last_charged_turn = moves;
            }
        }
    }
    if (obj->class_code == POTION_CLASS) {
        if (obj->kind == POT_OIL && obj->lit) {
            splatter_burning_oil(x, y);
        } else if ((obj->kind == POT_BLOOD || obj->kind == POT_VAMPIRE_BLOOD) && altar &&
                   altar != AM_CHAOTIC) {
            if (hero_caused) {
                You("破廉恥な攻撃を後悔することになるだろう！");
                exercise(A_WIS, false);
            }
            pline("祭壇は血で汚された．");
            // Blood turns a non-chaotic altar chaotic and ends its shrine, but on the astral level
            // the altar keeps its alignment. The priest is angered in both cases, whoever caused
            // it.
            if (!on_level(&u.level_now, &dungeon_topology.astral_level)) {
                level.cells[x][y].info = static_cast<uint8_t>(
                    (level.cells[x][y].info & ~(AM_MASK | AM_SHRINE)) | AM_CHAOTIC);
            }
            angry_priest();
        } else if (dist2(x, y, u.x, u.y) <= 2 &&
                   (!breathless(youmonst.form) || !(youmonst.form->flags1 & BODY_NO_EYES))) {
            // Vapours reach the hero on his own and the eight adjacent squares, if he breathes or
            // has eyes. Water gives no smell but still goes through potionbreathe.
            if (obj->kind != POT_WATER) {
                if (!breathless(youmonst.form)) {
                    pline("薬っぽい匂いがした．．．");
                } else {
                    You("涙%sになった．", body_part(BODY_PART_EYE));
                }
            }
            potionbreathe(obj);
        }
    }
    // Marked eggs of a known species cost luck one for one up to 5, so a stack of eight costs 5.
    if (hero_caused && obj->kind == EGG && obj->enchantment && obj->species >= 0) {
        change_luck(-static_cast<int>(std::min<long>(obj->quantity, 5)));
    }
    if (hero_caused && obj->kind == MIRROR) {
        change_luck(-2);
    }
    // An object in flight is on no list and is freed directly; one that lies somewhere must be
    // taken off its list, which delobj does.
    if (obj->place == OBJ_FREE) {
        obfree(obj, nullptr);
    } else {
        delobj(obj);
    }
}

// For breakage the hero is not blamed for: no bill and no luck lost. True means the object no
// longer exists.
bool breaks(object *obj, int x, int y) {
    if (!breaktest(obj)) {
        return false;
    }
    breakmsg(obj, !hero_blind() && pos_in_sight(x, y));
    breakobj(obj, x, y, false, false);
    return true;
}

// The same test, but with the blame: breakobj charges the shop and takes luck. Seeing it depends
// on blindness alone.
bool hero_breaks(object *obj, int x, int y, bool from_invent) {
    if (!breaktest(obj)) {
        return false;
    }
    breakmsg(obj, !hero_blind());
    breakobj(obj, x, y, true, from_invent);
    return true;
}

void hitfloor(object *obj) {
    if (soft_square(u.x, u.y) || u_underwater()) {
        dropy(obj);
        return;
    }
    // The order is strike, break, fall further, settle. An altar shows its reaction before the
    // object can break, and each step that consumes the object returns at once.
    if (level.cells[u.x][u.y].terrain == TER_ALTAR) {
        doaltarobj(obj);
    } else {
        pline("%sは%sに命中した．", Doname2(obj), surface(u.x, u.y));
    }
    if (hero_breaks(obj, u.x, u.y, true)) {
        return;
    }
    if (ship_object(obj, u.x, u.y, false)) {
        return;
    }
    // what lands may join a stack there, or go into water or lava: the box hit is what lies there
    if (object *landed = dropy(obj)) {
        container_impact_dmg(landed);
    }
}

void container_impact_dmg(object *obj) {
    const bool normal = obj->kind == LARGE_BOX || obj->kind == CHEST || obj->kind == ICE_BOX ||
                        obj->kind == SACK || obj->kind == OILSKIN_SACK || obj->kind == MEDICAL_KIT;
    // Acts on an ordinary container lying on the floor with something in it, so callers must place
    // the object first.
    if (!normal || obj->artifact == ART_WALLET_OF_PERSEUS || obj->place != OBJ_FLOOR ||
        !obj->contents) {
        return;
    }
    const int x = obj->x, y = obj->y;
    monster *shkp = costly_spot(x, y) ? shop_keeper(*in_rooms(x, y, RM_SHOP_BASE)) : nullptr;
    const bool costly = shkp != nullptr;
    const bool insider = inside_shop(u.x, u.y) && *u.shops == *in_rooms(x, y, RM_SHOP_BASE);
    long loss = 0;
    for (object *o = obj->contents, *next; o; o = next) {
        // Fetched before the item can be freed.
        next = o->next;
        const char *word = nullptr;
        // Glass other than gems breaks unless it resists, eggs one time in three. One piece per
        // stack is lost, so three mirrors become two, at the cost of 2 luck.
        if (objects_material(o->kind) == MAT_GLASS && o->class_code != GEM_CLASS &&
            !obj_resists(o, 33, 100)) {
            word = "ガチャン";
            if (o->kind == MIRROR) {
                change_luck(-2);
            }
        } else if (o->kind == EGG && !rn2(3)) {
            word = "グシャッ";
            if (o->enchantment && o->species >= 0) {
                change_luck(-1);
            }
        }
        if (!word) {
            continue;
        }
        You_hear("こもった%sという音を聞いた．", word);
        if (costly) {
            loss += stolen_value(o, x, y, shkp->peaceful, true);
        }
        if (o->quantity > 1) {
            o->quantity--;
            o->total_weight = static_cast<uint32_t>(weight(o));
        } else {
            obj_extract_self(o);
            obfree(o, nullptr);
        }
    }
    // Weighed once after the loop, as the lost contents still counted in the container's total.
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    // The losses of the whole container are told as one sum. A hero within that shop owes it; one
    // outside it makes the keeper angry.
    if (costly && loss) {
        if (!insider) {
            You("%ld%s分の損害を引きおこした！", loss, currency(loss));
            make_angry_shk(shkp, x, y);
        } else {
            You("器物破損で%sに%ld%sの借りをつくった．", mon_nam(shkp), loss, currency(loss));
        }
    }
}

// ---- hurtling -------------------------------------------------------------------------------

bool walk_path(int sx, int sy, int *ex, int *ey, walk_test check, void *arg) {
    // Steps along the longer axis and moves the shorter one when the summed error reaches the
    // longer length. From (0,0) to (4,2) it visits (1,0), (2,1), (3,1) and (4,2). The start is not
    // tested, and a path of no length succeeds at once.
    int dx = *ex - sx, dy = *ey - sy;
    const int x_step = dx < 0 ? -1 : 1, y_step = dy < 0 ? -1 : 1;
    dx = std::abs(dx);
    dy = std::abs(dy);
    const bool x_major = dx >= dy;
    const int major = x_major ? dx : dy, minor = x_major ? dy : dx;
    int x = sx, y = sy, err = 0;
    for (int i = 1; i <= major; i++) {
        const int prev_x = x, prev_y = y;
        if (x_major) {
            x += x_step;
        } else {
            y += y_step;
        }
        err += minor;
        if (err >= major) {
            if (x_major) {
                y += y_step;
            } else {
                x += x_step;
            }
            err -= major;
        }
        // On refusal the end is set back to the last square accepted, which is where the caller
        // finds the traveller. Otherwise the end stays as given.
        if (!check(arg, x, y)) {
            *ex = prev_x;
            *ey = prev_y;
            return false;
        }
    }
    return true;
}

namespace {

// The move from the hero's square to (x, y) squeezes between two rocks.
bool squeezes(int x, int y) {
    return x != u.x && y != u.y && bad_rock(&youmonst, u.x, y) && bad_rock(&youmonst, x, u.y);
}

bool heavy_pack() {
    return invent && inv_weight() + weight_cap() > 600;
}

} // namespace

// One step of the hero's flight, called by walk_path. False keeps him on the square before; true
// means he is now on (x, y). The squares still to go are counted down through arg.
bool hurtle_step(void *arg, int x, int y) {
    int &range = *static_cast<int *>(arg);
    if (!isok(x, y)) {
        You_feel("あなたを捕まえていた魂が戻った気がした．");
        return false;
    }
    if (!in_out_region(x, y) || range <= 0) {
        return false;
    }
    bool may_pass = true;
    const bool wall_walker = hero_passes_walls();
    if (wall_walker) {
        may_pass = may_passwall(x, y);
    }
    // A hero who passes walls skips these obstacles where the wall lets him. Where it does not, he
    // is stopped by them like anyone else, and by the wall's own limit if nothing else is there.
    if (!(wall_walker && may_pass)) {
        may_pass = !wall_walker;
        const map_cell &cell = level.cells[x][y];
        if (IS_ROCK(cell.terrain) || closed_door(x, y)) {
            pline("いてっ！");
            const char *why =
                IS_TREE(cell.terrain) || (cell.terrain == TER_STONE && level.flags.arboreal)
                    ? "木にぶちあたって"
                : IS_ROCK(cell.terrain) ? "壁にぶちあたって"
                                        : "扉にぶちあたって";
            // The further he still had to fly, the worse the blow: with 5 squares left it costs 1
            // to 7.
            losehp(rnd(2 + range), why, KILLED_BY);
            return false;
        }
        if (cell.terrain == TER_IRON_BARS) {
            You("鉄の棒にぶちあたった．いてっ！");
            losehp(rnd(2 + range), "鉄の棒にぶちあたって", KILLED_BY);
            return false;
        }
        if (object *boulder = sobj_at(BOULDER, x, y)) {
            You("%sにぶちあたった．いてっ！", xname(boulder));
            losehp(rnd(2 + range), "岩にぶちあたって", KILLED_BY);
            return false;
        }
        if (!may_pass) {
            You("何かにぶちあたった！");
            losehp(rnd(2 + range), "世界の果てに触れて", KILLED_BY);
            return false;
        }
        if (squeezes(x, y) && (youmonst.form->msize > SIZE_MEDIUM || heavy_pack())) {
            You("%sむりやりすき間に押し込められた．", heavy_pack() ? "持っている荷物ごと" : "");
            losehp(rnd(2 + range), "狭いすき間に押し込められて", KILLED_BY);
            return false;
        }
    }
    monster *mon = level.monster_grid[x][y];
    if (mon && !mon->buried) {
        You("%sにぶちあたった．", a_monnam(mon));
        wakeup(mon);
        return false;
    }
    if (In_sokoban(&u.level_now) && squeezes(x, y)) {
        You("急停止した！");
        return false;
    }
    const int ox = u.x, oy = u.y;
    // The position is set directly so that each square is seen as he passes. hurtle completes the
    // move with teleds at the end.
    u.x = static_cast<int8_t>(x);
    u.y = static_cast<int8_t>(y);
    newsym(ox, oy);
    vision_recalc(1);
    flush_screen(1);
    if (trap *t = t_at(x, y)) {
        // A portal ends the flight and a fire trap burns him in passing. In Sokoban a pit or hole
        // takes him: range becomes 0, so the square counts as reached and the next step is
        // refused. Other traps are flown over.
        if (t->kind == MAGIC_PORTAL) {
            dotrap(t, 0);
            return false;
        }
        if (t->kind == FIRE_TRAP) {
            dotrap(t, 0);
        } else if (t->kind >= PIT && t->kind <= TRAPDOOR && In_sokoban(&u.level_now)) {
            dotrap(t, 0);
            range = 0;
            return true;
        } else if (t->seen) {
            You("%sの真上を通過した．", trap_jname(t->kind));
        }
    }
    range = std::max(range - 1, 0);
    if (range > 0) {
        win_delay_output();
    }
    return true;
}

void hurtle(int dx, int dy, int range, bool verbose) {
    // The chain holds him unless he carries the ball, so no flight starts.
    if (uball && uball->place != OBJ_INVENT) {
        You_feel("鉄球にひっぱられるのを感じた．");
        nomul(0);
        return;
    }
    if (u.trap_time) {
        const char *what = u.trap_kind == UTRAP_WEB        ? "くもの巣"
                           : u.trap_kind == UTRAP_LAVA     ? "溶岩"
                           : u.trap_kind == UTRAP_IN_FLOOR ? surface(u.x, u.y)
                                                           : "罠";
        You("%sによって固定されている．", what);
        nomul(0);
        return;
    }
    dx = sgn(dx);
    dy = sgn(dy);
    // Something that holds him without engulfing him also keeps him in place.
    if (!range || (!dx && !dy) || (u.holder && !u_swallowed())) {
        return;
    }
    nomul(-range);
    nomovemsg = "";
    if (verbose) {
        You("逆方向に飛ばされた．");
    }
    // Setting the count to the current shot ends the loop in throw_obj, so the rest of the volley
    // is not thrown from wherever he lands.
    if (m_shot.count && m_shot.current < m_shot.count) {
        You("ひとつ目を%sところで残りを%sのをやめた．", m_shot.from_launcher ? "撃った" : "投げた",
            m_shot.from_launcher ? "撃つ" : "投げる");
        m_shot.count = m_shot.current;
    }
    if (In_sokoban(&u.level_now)) {
        change_luck(-1);
    }
    // The goal may lie off the map; hurtle_step refuses such squares, and walk_path writes back
    // the last good one.
    int ex = u.x + range * dx, ey = u.y + range * dy;
    int left = range;
    // Ball and chain are lifted for the flight and put down before teleds, which settles the hero
    // on his final square.
    const bc_flight flight = bc_take_off();
    (void)walk_path(u.x, u.y, &ex, &ey, hurtle_step, &left);
    bc_land(flight);
    teleds(ex, ey, false);
}

namespace {

// One step of a monster's flight. Each square must be a valid place for it and the regions must
// let it through, so walls and other monsters stop it without damage.
bool mhurtle_step(void *arg, int x, int y) {
    monster *mon = static_cast<monster *>(arg);
    if (!isok(x, y) || !goodpos(x, y, mon, 0) || !m_in_out_region(mon, x, y)) {
        return false;
    }
    // The old square is emptied before the monster is placed, or the grid would show it twice.
    level.monster_grid[mon->x][mon->y] = nullptr;
    newsym(mon->x, mon->y);
    place_monster(mon, x, y);
    newsym(x, y);
    set_apparxy(mon);
    (void)mintrap(mon);
    // The trap may have killed it or carried it elsewhere. In either case the path no longer
    // starts from here, and the flight ends.
    return mon->hp > 0 && mon->x == x && mon->y == y;
}

} // namespace

// The stun and the loss of its movement come first, so they hold even for a monster too big,
// trapped or holding the hero, which is not moved.
void mhurtle(monster *mon, int dx, int dy, int range) {
    mon->movement = 0;
    mon->stunned = 1;
    if (mon->form->msize > SIZE_LARGE || mon == u.holder || mon->trapped) {
        return;
    }
    dx = sgn(dx);
    dy = sgn(dy);
    if (!range || (!dx && !dy)) {
        return;
    }
    int ex = mon->x + range * dx, ey = mon->y + range * dy;
    (void)walk_path(mon->x, mon->y, &ex, &ey, mhurtle_step, mon);
}
