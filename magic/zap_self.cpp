// Zapping oneself: what each wand and ray spell does to the hero who points it at himself.
#include "magic/zap.h"
#include "magic/zap_parts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/uhitm.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jlib.h"
#include "display/light.h"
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
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

using namespace zap_parts;

// ---- zapping oneself
// -----------------------------------------------------------------------------

namespace {

// A wand of the element at oneself: the damage unless resisted, a resisted element healing or
// slowing a golem form instead.
int self_element(int adtyp, const char *resisted, const char *hurt) {
    // Both outcomes roll twelve six-sided dice, 12 to 72: a resisted zap hands the roll to
    // ugolemeffects and returns 0, an unresisted one returns it as damage. No hit points are taken
    // here.
    if (hero_resists(adtyp)) {
        shieldeff(u.x, u.y);
        pline("%s", resisted);
        ugolemeffects(adtyp, d(12, 6));
        return 0;
    }
    pline("%s", hurt);
    return d(12, 6);
}

// These wands name themselves whatever they then do; the rest as each effect says.
void name_self_zapped_wand(int kind) {
    // Runs before the effect is chosen, so these wands become known even when the hero resists.
    // Spells and horns fall through to the default, and other wands are made known, if at all, in
    // their own branch.
    switch (kind) {
    case WAN_STRIKING:
    case WAN_DRAINING:
    case WAN_MAGIC_MISSILE:
    case WAN_FIRE:
    case WAN_COLD:
    case WAN_LIGHTNING:
    case WAN_FIREBALL:
    case WAN_SLEEP:
    case WAN_UNDEAD_TURNING:
        make_known(kind);
        break;
    default:
        break;
    }
}

// Returns the damage and leaves applying it to the caller. Magic resistance returns before any
// dice are rolled and before strength is exercised.
int strike_self(const object *obj, bool ordinary) {
    if (hero_magic_resistant()) {
        shieldeff(u.x, u.y);
        pline("ボイン！");
        return 0;
    }
    int damage;
    if (ordinary) {
        You("自分自身を撃った！");
        damage = d(2, 12);
    } else {
        // The extra die keeps the roll above zero at enchantment 0. With enchantment 3 it is four
        // dice, 4 to 24, while an ordinary zap above gives 2 to 24 whatever the enchantment.
        damage = d(obj->enchantment + 1, 6);
    }
    exercise(A_STR, false);
    return damage;
}

void drain_self() {
    // The loss goes straight through losexp, so there is no damage to return and zapyourself
    // reports 0 for it.
    if (!hero_resists_drain()) {
        losexp("生命力を吸収されて", false);
    } else {
        shieldeff(u.x, u.y);
        pline("ボイン！");
    }
}

// The fire reaches the slime and the armour before what burns in the pack.
int burn_self() {
    const int damage = self_element(DAMAGE_FIRE, "少々暑すぎるようだ．", "自分を火だるまにした！");
    if (u_has(prop::slimed)) {
        pline("スライムが焼け落ちた！");
    }
    // Called even when the hero resisted and damage is 0, since resistance covers his body and not
    // what he wears or carries.
    fire_engulfs_hero();
    return damage;
}

int shock_self() {
    const int damage = self_element(DAMAGE_SHOCK, "自分自身に電撃を撃ったが，傷つかなかった．",
                                    "自分自身に電撃をくらわせた！");
    // Twelve dice never total less than 12, so a zero here can only mean the shock was resisted.
    if (damage) {
        exercise(A_CON, false);
    }
    // Wands and rings are exposed to the shock and the flash goes off whether or not the hero
    // resisted; only the damage and the exercise depend on that.
    destroy_item(WAND_CLASS, DAMAGE_SHOCK);
    destroy_item(RING_CLASS, DAMAGE_SHOCK);
    flash_blinds_hero(rnd(100));
    return damage;
}

void put_self_to_sleep() {
    if (hero_resists(DAMAGE_SLEEP)) {
        shieldeff(u.x, u.y);
        You("眠くならない！");
    } else {
        pline("眠り光線があなたに命中した！");
        // The count is passed negated, from -50 to -1.
        fall_asleep(-rnd(50), true);
    }
}

void kill_self(const object *obj) {
    // The order of the tests matters: a nonliving or demonic form is answered first, so the
    // invulnerability message is reached only by a hero the ray could otherwise kill.
    if (hero_nonliving_or_demon()) {
        pline(obj->kind == WAN_DEATH ? "杖の光線はどうやらあなたに影響を与えないもののようだ．"
                                     : "あなたはこれ以上死ねないようだ．");
    } else if (u_invulnerable()) {
        pline("あなたは傷つかない！");
    } else {
        // The cause of death travels in these globals, so both must be set before done is called.
        // The object is also made known first, as done may end the game.
        killer_format = KILLED_BY;
        killer = "自分が撃った死の光線によって";
        pline("純粋なエネルギーを自分自身に照射した．");
        You("死にました．");
        make_known(obj->kind);
        done(DIED);
    }
}

// The damage is rolled before the weapons and the armour are tried, each with its own draw.
int splash_acid_on_self() {
    // Unlike fire and shock, resisted acid stops here: the gear is not touched and nothing is
    // exercised.
    if (hero_resists(DAMAGE_ACID)) {
        return 0;
    }
    pline_The("酸を浴びた！");
    const int damage = d(12, 6);
    exercise(A_STR, false);
    acid_reaches_hero_gear();
    return damage;
}

// Whether the hero saw himself is read before he vanishes: only then does he notice.
void turn_self_invisible(const object *obj, bool ordinary) {
    // The wrapping ends the zap before the property is changed, so the hero gains no invisibility
    // and the wand stays unidentified.
    if (uarmc && uarmc->kind == MUMMY_WRAPPING) {
        pline("%sの下がムズムズした．", xname(uarmc));
        return;
    }
    // Blocked invisibility counts as not noticing, because setting the property then changes
    // nothing the hero could see.
    const bool was_seen = !hero_invisible() && !hero_blind() && !u.props[prop::invisible].blocked;
    // An ordinary zap always sets the lasting bit, without drawing rn2. Otherwise that happens one
    // time in ten, and the rest add a timed spell: enchantment 4 gives 4 to 1000 turns.
    if (ordinary || !rn2(10)) {
        u.props[prop::invisible].intrinsic |= PROP_FROM_OUTSIDE;
    } else {
        incr_itimeout(&u.props[prop::invisible].intrinsic, d(obj->enchantment, 250));
    }
    if (was_seen) {
        make_known(WAN_MAKE_INVISIBLE);
        // The square is redrawn only after the property has been set, so that the map shows the
        // new state.
        newsym(u.x, u.y);
        self_invis_message();
    }
}

void speed_self() {
    // The message depends on the speed the hero had before the zap, so these tests must come
    // before the bit is set at the end. A hero with permanent speed gets no message and does not
    // learn the wand.
    if (!(u.props[prop::fast].intrinsic & PROP_PERMANENT)) {
        You(u_has(prop::fast) ? "速さに慣れてきた．" : "動きが速くなった．");
        make_known(WAN_SPEED_MONSTER);
        exercise(A_DEX, true);
    }
    u.props[prop::fast].intrinsic |= PROP_FROM_OUTSIDE;
}

void turn_undead_on_self() {
    (void)unturn_dead(&youmonst);
    if (is_undead(uform_now())) {
        pline("恐怖し%sくらくらした．", hero_stunned() ? "さらに" : "");
        // The new stun is added to what remains, with the mask dropping the flag bits from the
        // count: 12 turns left and a roll of 8 make 20.
        make_stunned((u.props[prop::stunned].intrinsic & PROP_TIMEOUT) + rnd(30), false);
    } else {
        You("恐怖で震えた．");
    }
}

void heal_self(const object *obj) {
    switch (obj->kind) {
    case SPE_HEALING:
    case SPE_EXTRA_HEALING:
        // The plain spell heals 5 to 14 points and the stronger one 9 to 30. Neither exercises an
        // attribute, as the wands below do.
        healup(obj->kind == SPE_HEALING ? rnd(10) + 4 : d(3, 8) + 6, 0, false, false);
        You_feel("%s気分がよくなった．", obj->kind == SPE_EXTRA_HEALING ? "とても" : "");
        break;
    case WAN_HEALING:
        You_feel("気分がよくなった．");
        healup(d(5, 6), 0, false, false);
        exercise(A_STR, true);
        make_known(WAN_HEALING);
        break;
    // zapyourself sends only four kinds here, so this is WAN_EXTRA_HEALING: 6 to 48 points, and
    // hallucination is set to zero as well.
    default:
        You_feel("気分がとてもよくなった．");
        healup(d(6, 8), 0, false, false);
        (void)make_hallucinated(0, true, 0);
        exercise(A_STR, true);
        exercise(A_CON, true);
        make_known(WAN_EXTRA_HEALING);
        break;
    }
}

// The blindness is rolled whether or not the hero can be blinded.
void blind_self(const object *obj) {
    // A light wand with enchantment 4 rolls five dice in all, 5 to 125 turns; the camera blinds
    // for 1 to 25 regardless of its enchantment.
    long blindness = obj->kind == WAN_LIGHT ? d(obj->enchantment, 25) + rnd(25) : rnd(25);
    if (!resists_blnd(&youmonst)) {
        You("まばゆい光で目がくらんだ！");
        make_blinded(blindness, false);
        make_known(obj->kind);
        // Asked again after the timeout is set: a hero who can still see despite it is told that
        // his vision clears.
        if (!hero_blind()) {
            Your("%s", c_common_strings[CS_VISION_CLEARS]);
        }
    }
}

// What was stone in the pack is flesh now and may stack with what was flesh already: the scan
// starts over after every merge, since a merge frees one of the pair.
void merge_inventory_again() {
    bool again = true;
    // Each repeat follows a merge that left one stack fewer, so the loop must end. The last pass
    // is the one that finds no pair to join.
    while (again) {
        again = false;
        // nothing of a pair is read after it merges: the stack itself is a new record when it
        // takes the other's name
        for (object *a = invent; a && !again; a = a->next) {
            for (object *b = a->next; b; b = b->next) {
                // merged takes the address of both pointers and may change them, so a copy of the
                // outer one is passed, and both loops are left at once after a success.
                object *keep = a;
                if (merged(&keep, &b)) {
                    again = true;
                    break;
                }
            }
            if (again) {
                break;
            }
        }
    }
}

void turn_self_to_flesh(object *obj) {
    // The hero's own body is dealt with before the pack: first a stone golem form, then
    // petrification in progress.
    if (u.species_now == PM_STONE_GOLEM) {
        (void)polymon(PM_FLESH_GOLEM);
    }
    if (u_has(prop::stoned)) {
        fix_petrification();
    }
    for (object *o = invent; o;) {
        // The successor is read before bhito runs, because that call may replace or free the
        // object and its link with it.
        object *next = o->next;
        (void)bhito(o, obj);
        o = next;
    }
    // Merging waits until the whole pack has been converted; doing it inside the loop could free
    // the saved successor.
    merge_inventory_again();
}

} // namespace

// Returns the damage still to be applied by the caller. Effects that act on the hero directly,
// such as draining, sleep, death, healing or the explosion, leave it at 0.
int zapyourself(object *obj, bool ordinary) {
    int damage = 0;
    name_self_zapped_wand(obj->kind);
    switch (obj->kind) {
    case WAN_STRIKING:
    case SPE_FORCE_BOLT:
        damage = strike_self(obj, ordinary);
        break;
    case WAN_DRAINING:
    case SPE_DRAIN_LIFE:
        drain_self();
        break;
    case WAN_MAGIC_MISSILE:
    case SPE_MAGIC_MISSILE:
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
            pline("魔法の矢ははねかえった！");
        } else {
            pline("何やってんだ！あなたは自分自身を撃った！");
            damage = d(4, 6);
        }
        break;
    case WAN_FIRE:
    case FIRE_HORN:
        damage = burn_self();
        break;
    case WAN_COLD:
    case FROST_HORN:
    case SPE_CONE_OF_COLD:
        damage =
            self_element(DAMAGE_COLD, "ちょっと冷たく感じた．", "アイスキャンデーのようになった！");
        // Potions are exposed to the cold even if the hero himself resisted it.
        destroy_item(POTION_CLASS, DAMAGE_COLD);
        break;
    case WAN_LIGHTNING:
    case SPE_LIGHTNING:
        damage = shock_self();
        break;
    case WAN_FIREBALL:
    case SPE_FIREBALL:
        pline("自分の目の前でファイアボールを炸裂させた！");
        // The explosion is centred on the hero's square and deals its own 6 to 36 points, so
        // damage stays 0 and the harm is not counted twice.
        explode(u.x, u.y, 11, d(6, 6), WAND_CLASS, EXPL_FIERY);
        break;
    case WAN_SLEEP:
    case SPE_SLEEP:
        put_self_to_sleep();
        break;
    case WAN_DEATH:
    case SPE_FINGER_OF_DEATH:
        kill_self(obj);
        break;
    case SPE_POISON_BLAST:
        poisoned("息", A_DEX, "自分自身への毒吹き", 15);
        break;
    case SPE_ACID_STREAM:
        damage = splash_acid_on_self();
        break;
    case WAN_POLYMORPH:
        // An unchanging hero sees nothing happen, so the wand is not made known. The spell below
        // applies the same test but has no wand to identify.
        if (!hero_unchanging()) {
            make_known(WAN_POLYMORPH);
            polyself(0);
        }
        break;
    case SPE_POLYMORPH:
        if (!hero_unchanging()) {
            polyself(0);
        }
        break;
    case WAN_CANCELLATION:
    case SPE_CANCELLATION:
        (void)cancel_monst(&youmonst, obj, true, false, true);
        break;
    case WAN_MAKE_INVISIBLE:
        turn_self_invisible(obj, ordinary);
        break;
    case WAN_SPEED_MONSTER:
        speed_self();
        break;
    case WAN_SLOW_MONSTER:
    case SPE_SLOW_MONSTER:
        // Only timed or permanent speed can be taken away; without either the zap does nothing and
        // the object stays unidentified.
        if (u.props[prop::fast].intrinsic & (PROP_TIMEOUT | PROP_PERMANENT)) {
            u_slow_down();
            make_known(obj->kind);
        }
        break;
    case WAN_TELEPORTATION:
    case SPE_TELEPORT_AWAY:
        tele();
        make_known(obj->kind);
        break;
    case WAN_UNDEAD_TURNING:
    case SPE_TURN_UNDEAD:
        turn_undead_on_self();
        break;
    case SPE_HEALING:
    case SPE_EXTRA_HEALING:
    case WAN_HEALING:
    case WAN_EXTRA_HEALING:
        heal_self(obj);
        break;
    case WAN_LIGHT:
    case EXPENSIVE_CAMERA:
        blind_self(obj);
        break;
    case WAN_OPENING:
    case SPE_KNOCK:
        // Only a hero chained to a ball notices anything. The chain merely trembles and stays
        // attached, and just the wand is made known, not the spell.
        if (uball) {
            if (obj->kind == WAN_OPENING) {
                make_known(WAN_OPENING);
            }
            Your("鎖は一瞬震えた．");
        }
        break;
    case WAN_PROBING:
        // Every carried object has its details marked as known before the hero's own status line
        // is shown.
        for (object *o = invent; o; o = o->next) {
            o->detail_known = 1;
        }
        make_known(WAN_PROBING);
        ustatusline();
        break;
    case WAN_FEAR:
        pline("急にパニックに陥った！");
        // An existing confusion is left as it is, so the short roll of 1 to 10 cannot replace a
        // longer one.
        if (!hero_confused()) {
            make_confused(rnd(10), false);
        }
        break;
    case SPE_STONE_TO_FLESH:
        turn_self_to_flesh(obj);
        break;
    // These do nothing to the hero, and are listed so that they do not reach the impossible report
    // below.
    case SPE_DETECT_UNSEEN:
    case SPE_WIZARD_LOCK:
    case SPE_DIG:
    case WAN_NOTHING:
    case WAN_LOCKING:
    case WAN_DIGGING:
        break;
    default:
        // An unexpected kind is reported and then treated as harmless, returning 0.
        impossible("object %d used?", obj->kind);
        break;
    }
    return damage;
}
