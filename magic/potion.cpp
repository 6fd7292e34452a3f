// Potions: the hero's status timeouts and their setters, drinking, vapours and thrown potions.
#include "magic/potion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jlib.h"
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
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/were.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// The effect told nothing of the kind; nothing noticeable happened. Reset for every drink.
int unkn = 0;
// A nonzero value in either counter keeps dopotion() from discovering the kind, because it adds to
// unkn whenever nothing is set. Effects may also take a count back: blessed_monster_detection()
// resets unkn to 0 and drink_fruit_juice() decrements it once the hero has seen what the potion
// did.
int nothing = 0;

// What the eyes did for a moment, and how it ended; the eye word and what it did.
const char *const vismsg = "視界は一瞬%sが，%s．";
const char *const eyemsg = "%sは一瞬%s．";

bool form_has_no_eyes() {
    return (hero_form()->flags1 & BODY_NO_EYES) != 0;
}

// Blindfolded: the eyewear is no lenses and not an invisible one.
bool blindfolded() {
    return ublindf && ublindf->kind != LENSES && !ublindf->invisible;
}

// The reference is to the whole property word: the timeout sits in the PROP_TIMEOUT bits and flags
// such as PROP_FROM_OUTSIDE lie outside them. A plain assignment through it wipes those flags, so
// timeouts are written with set_itimeout() or incr_itimeout().
uint32_t &word(int p) {
    return u.props[p].intrinsic;
}

// A timeout lengthened by incr, kept inside its 24 bits whatever it held.
long lengthened(int p, long incr) {
    // The make_ functions set a timeout outright, so a caller that wants to add to a running one
    // passes this sum. With 40 turns left and incr 10 it yields 50.
    return itimeout_incr(static_cast<long>(word(p)), incr);
}

// Takes one potion away according to where it lies. A monster's potion has to go through its
// carrier, and an object in no known place is handed whole to dealloc_obj(). The caller must not
// touch obj afterwards.
void use_up(object *obj) {
    switch (obj->place) {
    case OBJ_FLOOR:
    case OBJ_INVENT:
        use_up_one(obj);
        break;
    case OBJ_MINVENT:
        m_useup(obj->link.carrier, obj);
        break;
    default:
        dealloc_obj(obj);
        break;
    }
}

// The lycanthropy's own race cannot be purified of it.
bool curable_lycanthrope() {
    return u.were_species != NON_PM && urace.malenum != PM_WEREWOLF;
}

// Starts at a random attribute and walks once round them all. An uncursed potion stops at the
// first one it raises, a blessed one goes on through the rest. A raised attribute goes straight to
// its limit, not up by one point as in ability_vapour().
void restore_ability(object *obj) {
    unkn++;
    if (obj->cursed) {
        pline("うげ！ 自分が凡庸になってしまったような気がする！");
        return;
    }
    pline("ワーオ！気分が%sよくなった！",
          obj->blessed ? (unfixable_trouble_count(false) ? "とても" : "より") : "");
    int i = rn2(NUM_ATTRS);
    for (int ii = 0; ii < NUM_ATTRS; ii++) {
        int lim = u.attr_max[i];
        // While the hero is Weak or worse from hunger, the Strength limit is one below the
        // maximum: with a maximum of 18 the potion restores Strength to 17.
        if (i == A_STR && u.hunger_state >= WEAK) {
            lim--;
        }
        if (u.attr_base[i] < lim) {
            u.attr_base[i] = static_cast<int8_t>(lim);
            flags.status_dirty = 1;
            if (!obj->blessed) {
                break;
            }
        }
        // The step wraps past the last attribute to the first, so NUM_ATTRS rounds visit each
        // attribute once whatever the random start.
        i = (i + 1) % NUM_ATTRS;
    }
}

// Plain water leaves unkn at 0, so dopotion() discovers the kind; blessed and cursed water count
// in unkn and do not reveal it this way. The rest depends on whether the hero counts as unholy.
void drink_water(object *obj) {
    if (!obj->blessed && !obj->cursed) {
        pline("水のような味がする．");
        u.nutrition += rnd(10);
        newuhs(false);
        return;
    }
    unkn++;
    // An undead or demonic form is enough, and so is a negative alignment type whatever the form.
    // For such a hero the roles swap: blessed water burns for 6 to 36 points and cursed water
    // heals by the same roll.
    bool unholy_nature = is_undead(hero_form()) || is_demon(hero_form()) || u.align_type < 0;
    if (unholy_nature) {
        if (obj->blessed) {
            pline("酸のように舌がひりひりする！");
            exercise(A_CON, false);
            // The message names the species, so it has to come before were_species is cleared.
            // Here you_unwere() gets false and this function clears the field itself; the holy
            // branch further down passes true and leaves the field to the call.
            if (curable_lycanthrope()) {
                Your("%sへの親近感はなくなった！",
                     makeplural(jtrns_mon(mons[u.were_species].mname)));
                you_unwere(false);
                u.were_species = NON_PM;
            }
            losehp(d(6, 6), "聖水で", KILLED_BY_AN);
        } else {
            You("自尊心を感じた．");
            healup(d(6, 6), 0, false, false);
            // Cursed water brings on the beast form just for a lycanthrope who is in his own form;
            // one already polymorphed stays as he is.
            if (u.were_species != NON_PM && !upolyd()) {
                you_were();
            }
            exercise(A_CON, true);
        }
        return;
    }
    if (obj->blessed) {
        You("畏怖の念に満たされた．");
        // The healing is for a positive alignment type. A hero of type 0 still gets the cure of
        // sickness, the exercise and the purification below.
        if (u.align_type > 0) {
            healup(d(6, 6), 0, false, false);
        }
        make_sick(0, nullptr, true, SICK_ALL);
        exercise(A_WIS, true);
        exercise(A_CON, true);
        if (curable_lycanthrope()) {
            you_unwere(true);
        }
    } else {
        // A hero of alignment type 0 is merely frightened, while a positive one loses 2 to 12
        // points. Both go on to the lycanthropy check and the loss of Constitution exercise.
        if (u.align_type > 0) {
            pline("酸のように舌がひりひりする！");
            losehp(d(2, 6), "不浄な水で", KILLED_BY_AN);
        } else {
            You("恐怖の虜になった．");
        }
        if (u.were_species != NON_PM && !upolyd()) {
            you_were();
        }
        exercise(A_CON, false);
    }
}

// Monster detection when blessed: the sense lasts a while; empty levels feel lonely.
void blessed_monster_detection() {
    // Asked before the timeout is lengthened, since afterwards the hero would have the sense in
    // any case.
    if (u_has(prop::detect_monsters)) {
        nothing++;
    }
    unkn++;
    // The local name hides the word() helper for the rest of this function.
    uint32_t &word = u.props[prop::detect_monsters].intrinsic;
    // With 299 turns or fewer left the sense gains 21 to 60 turns; above that a potion adds a
    // single turn, so repeated drinking cannot pile up long spans quickly.
    incr_itimeout(&word, (word & PROP_TIMEOUT) > 299 ? 1 : rn2(40) + 21);
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            // Remembered marks of unseen monsters are wiped first, so that see_monsters() below
            // draws onto a map without stale guesses.
            if (memory_glyph(x, y) == GLYPH_INVISIBLE) {
                unmap_object(x, y);
                newsym(x, y);
            }
            monster *m = level.monster_grid[x][y];
            if (m && !m->buried) {
                // One monster that is not buried is enough to undo the count made above. After the
                // loop a nonzero unkn therefore means that none was found, which gives the lonely
                // message and leaves the kind undiscovered.
                unkn = 0;
            }
        }
    }
    see_monsters();
    if (unkn) {
        You("心細くなった．");
    }
}

// A vampiric form, or a vampire by race when in his own form: blood is his food.
bool hero_counts_as_vampire() {
    return upolyd() ? (hero_form()->flags2 & NATURE_VAMPIRE) != 0 : urace.malenum == PM_VAMPIRE;
}

// Splits first on whether the drinker counts as a vampire, then on which blood it is. A vampire is
// fed, anyone else is sickened by common blood and may be turned by vampire blood. No path lets
// dopotion() discover the kind, since unkn is counted at once.
void drink_blood(object *obj) {
    unkn++;
    u.conduct.non_vegan_meals++;
    bool vampire = hero_counts_as_vampire();
    bool vblood = obj->kind == POT_VAMPIRE_BLOOD;
    if (vampire) {
        violated_vegetarian();
        if (obj->cursed) {
            pline("ゲェー！こりゃ%s．",
                  hero_hallucinating() ? "よくかき混ぜないとダメだ" : "血が固まっちまってる");
            return;
        }
        pline(hero_hallucinating() ? "%s液体が故郷の記憶を呼び起こす．" : "%s血液は美味しい．",
              is_diluted(obj) ? "水っぽい" : "濃い");
        // Vampire blood feeds 800, or 400 when diluted. Other blood feeds 30 when blessed and 20
        // when not, and half of that when diluted.
        lesshungry((is_diluted(obj) ? 1 : 2) * (vblood ? 400 : obj->blessed ? 15 : 10));
        // Blessed vampire blood raises the current and the maximum hit points by the same roll,
        // for the polymorphed form if there is one and for the hero's own body otherwise.
        if (vblood && obj->blessed) {
            int gain = newhp();
            if (upolyd()) {
                u.poly_hp_max += gain;
                u.poly_hp += gain;
            } else {
                u.hp_max += gain;
                u.hp += gain;
            }
            flags.status_dirty = 1;
        }
        return;
    }
    if (!vblood) {
        violated_vegetarian();
        pline("ウゲェー，こりゃ酷い．");
        // The roll of 10 to 80 turns is added to the vomiting already running, since
        // make_vomiting() replaces the timeout with what it is given.
        make_vomiting(timeout_of(prop::vomiting) + d(10, 8), true);
        return;
    }
    // Vampire blood raises the conduct counter directly instead of calling violated_vegetarian(),
    // and the guilt and the alignment loss are settled right below.
    u.conduct.non_vegetarian_meals++;
    bool monk = urole.malenum == PM_MONK;
    // A monk is punished whatever his alignment: 15 points and an angrier god. Others lose 15 with
    // a positive type and 3 with type 0; a negative type loses nothing.
    if (u.align_type > 0 || monk) {
        You("下劣なものを飲んでしまうことによる罪を%s感じた．", monk ? "激しく" : "");
        u.god_anger++;
        adjalign(-15);
    } else if (u.align_type == 0) {
        adjalign(-3);
    }
    exercise(A_CON, false);
    // The change is tried just when the hero can change at all. Once polymon() has succeeded, the
    // turn count it left for the new form is replaced by 0.
    if (!hero_unchanging() && polymon(PM_VAMPIRE)) {
        u.poly_turns = 0;
    }
}

// Uncursed, it grants a level; cursed, it lifts the hero bodily one level up the dungeon, if there
// is a way up. Just the cursed potion counts in unkn.
void gain_level(object *obj) {
    if (!obj->cursed) {
        pluslvl(false);
        // The experience is set after pluslvl() has run, so the random value drawn for a blessed
        // potion is the one that stays.
        if (obj->blessed) {
            u.experience = static_cast<int32_t>(rndexp(true));
        }
        return;
    }
    unkn++;
    // From the topmost level of the dungeon the way up leads to the earth level, and without the
    // amulet flag it is open only if Can_rise_up() allows it.
    bool top = ledger_no(&u.level_now) == 1;
    if ((top && (u.carried_specials & UC_AMULET)) || Can_rise_up(u.x, u.y, &u.level_now)) {
        if (obj->place == OBJ_FLOOR) {
            if (obj->quantity > 1) {
                obj = splitobj(obj, 1);
            }
            obj_extract_self(obj);
        }
        if (top) {
            You("宙に浮き，%sを突き抜けた！", ceiling(u.x, u.y));
            goto_level(&dungeon_topology.earth_level, false, false, false);
            return;
        }
        level_id target{};
        get_level(&target, depth(&u.level_now) - 1);
        // get_level() can hand back the level the hero is already on. Comparing both the dungeon
        // and the level number catches that, and the potion then just tastes bad.
        if (target.dnum == u.level_now.dnum && target.dlevel == u.level_now.dlevel) {
            pline("とても不味い．");
        } else {
            You("宙に浮き，%sを突き抜けた！", ceiling(u.x, u.y));
            goto_level(&target, false, false, false);
        }
        return;
    }
    You("不安な気持になった．");
}

} // namespace

// A potion's dilution is kept in the erosion field, and any nonzero value counts as diluted.
bool is_diluted(const object *obj) {
    return obj->erosion != 0;
}

// Brings any value into the range 0 to PROP_TIMEOUT, so it can be stored without spilling into the
// flag bits. For example -5 becomes 0, and anything above the mask becomes the mask itself.
long itimeout(long val) {
    if (val >= static_cast<long>(PROP_TIMEOUT)) {
        return PROP_TIMEOUT;
    }
    if (val < 1) {
        return 0;
    }
    return val;
}

// The flag bits of old are masked off before the sum, so callers may pass a whole property word. A
// negative incr shortens: 10 turns left and -30 give 0, not a wrapped number.
long itimeout_incr(long old, long incr) {
    return itimeout((old & static_cast<long>(PROP_TIMEOUT)) + incr);
}

// Replaces the timeout bits and keeps the flags, so a property granted for good survives when its
// timer is set or runs out.
void set_itimeout(uint32_t *which, long val) {
    *which = (*which & ~PROP_TIMEOUT) | static_cast<uint32_t>(itimeout(val));
}

void incr_itimeout(uint32_t *which, long incr) {
    set_itimeout(which, itimeout_incr(static_cast<long>(*which), incr));
}

// Sets the timeout to xtime rather than adding to it; 0 ends the confusion. The end is announced
// here when talk is set, but its start is left to the caller's own message.
void make_confused(long xtime, bool talk) {
    uint32_t old = word(prop::confusion);
    if (!xtime && old && talk) {
        You("%sがおさまった．", hero_hallucinating() ? "ヘロヘロ" : "混乱");
    }
    // The status line is marked for redrawing just when confusion begins or ends, not when a
    // running one is lengthened.
    if ((xtime && !old) || (!xtime && old)) {
        flags.status_dirty = 1;
    }
    set_itimeout(&word(prop::confusion), xtime);
}

// Like make_confused(), but the start is announced as well, with one text for a rider and another,
// fitted to the form, for a hero on foot. The texts depend on the state before the change, so the
// new timeout is written last.
void make_stunned(long xtime, bool talk) {
    uint32_t old = word(prop::stunned);
    if (!xtime && old && talk) {
        You_feel("%s．",
                 hero_hallucinating() ? "へろりらがおさまった" : "だんだんしっかりしてきた");
    }
    if (xtime && !old && talk) {
        if (u.steed) {
            You("鞍の上でぐらぐらした．");
        } else {
            You("%s．．．", stagger(hero_form(), "くらくらした"));
        }
    }
    if ((xtime && !old) || (!xtime && old)) {
        flags.status_dirty = 1;
    }
    set_itimeout(&word(prop::stunned), xtime);
}

// A positive xtime makes the hero ill with the kinds in type; otherwise those kinds are cured.
// Both kinds share one timeout and one cause text, while u.sick_kind remembers which are present.
void make_sick(long xtime, const char *cause, bool talk, int type) {
    uint32_t &sick = word(prop::sick);
    const uint32_t old = sick;
    if (xtime > 0) {
        // A resistant hero leaves here, before the timeout, the kinds or the remembered cause are
        // touched.
        if (hero_resists_sickness()) {
            return;
        }
        if (!old) {
            // the hero is told whatever the caller asked
            You("病気で死にそうだ．");
        } else if (talk) {
            // The new illness is called fatal when it leaves at most half the time the old one
            // had: with 20 turns left, 10 is fatal and 11 is merely worse.
            long left = static_cast<long>(old & PROP_TIMEOUT);
            Your("病状は%s悪化したようだ．", xtime <= left / 2 ? "致命的に" : "さらに");
        }
        // The new time replaces the old outright, while the kinds below accumulate.
        set_itimeout(&sick, xtime);
        u.sick_kind = static_cast<uint8_t>(u.sick_kind | (type & SICK_ALL));
        flags.status_dirty = 1;
    } else if (old && (u.sick_kind & type & SICK_ALL)) {
        // only the two type bits of the byte belong to sickness
        u.sick_kind = static_cast<uint8_t>(u.sick_kind & ~(type & SICK_ALL));
        // One kind is cured but the other remains, so the hero gets twice the time: 15 turns left
        // become 30.
        if (u.sick_kind & SICK_ALL) {
            if (talk) {
                You("ちょっとよくなった．");
            }
            set_itimeout(&sick, static_cast<long>(old & PROP_TIMEOUT) * 2);
        } else {
            if (talk) {
                pline("ああ助かった！");
            }
            // With no kind left the whole word is cleared, flags included, not just the timeout
            // bits.
            sick = 0;
        }
        flags.status_dirty = 1;
    } else if (!old) {
        // A cure for a hero who was not ill merely wipes the cause text and stays silent.
        std::memset(u.sick_cause, 0, sizeof u.sick_cause);
        return;
    }

    // the whole field is set: the tail of a longer cause before it is no part of the game, and
    // the hero's record is written with the field whole
    std::memset(u.sick_cause, 0, sizeof u.sick_cause);
    if (sick) {
        // Reached with a new or worsened illness, and also after a cure that left the hero still
        // sick; Constitution suffers in both cases. A cure passes no cause, so the text then stays
        // empty.
        exercise(A_CON, false);
        if (cause) {
            // a cut falls between whole characters
            std::snprintf(u.sick_cause, sizeof u.sick_cause, "%s", cause);
            jcut(u.sick_cause, sizeof u.sick_cause - 1);
        }
    }
}

// Announces just the end of the nausea. The time given replaces the running one, so callers that
// mean to add pass the sum.
void make_vomiting(long xtime, bool talk) {
    if (word(prop::vomiting) && !xtime && talk) {
        You("吐き気がおさまった．");
    }
    set_itimeout(&word(prop::vomiting), xtime);
}

// Has two uses. With mask 0 it sets the hallucination timeout. With a mask it switches that source
// of resistance, on when xtime is 0 and off otherwise, and leaves the timeout alone. Returns 1
// when what the hero perceives changed, else 0.
int make_hallucinated(long xtime, bool talk, long mask) {
    // both chosen before anything changes
    const char *message =
        xtime ? "ワーオ！何もかも全宇宙的視野で%sる！" : "何もかもが＊退屈＊に%sる．";
    // The word is a verb stem that both message texts complete with the same ending, so the two
    // choices must stay stems.
    const char *verb = hero_blind() ? "感じ" : "見え";
    uint32_t &resist = u.props[prop::hallucination_resistance].extrinsic;
    const uint32_t old = word(prop::hallucination);
    bool changed;
    if (mask) {
        // Switching a resistance matters just when a hallucination is running beneath it.
        changed = old != 0;
        if (!xtime) {
            resist |= static_cast<uint32_t>(mask);
        } else {
            resist &= ~static_cast<uint32_t>(mask);
        }
    } else {
        // Under a resistance the clock is still set but nothing visible changes. Without one, the
        // change counts when the timeout goes from zero to nonzero or back.
        changed = resist == 0 && ((old != 0) != (xtime != 0));
        set_itimeout(&word(prop::hallucination), xtime);
        // A hallucination ran out that the resistance had hidden all along, so the hero notices no
        // more than a flicker.
        if (!changed && !word(prop::hallucination) && old && talk) {
            if (form_has_no_eyes()) {
                strange_feeling(nullptr, nullptr);
            } else if (hero_blind()) {
                Your(eyemsg, body_part(BODY_PART_EYE), "かゆくなった");
            } else {
                Your(vismsg, "平凡になった", "すぐに元に戻った");
            }
        }
    }
    if (changed) {
        // What the map shows depends on hallucination, so the whole view is drawn again. Inside a
        // monster there is just the stomach to draw.
        if (u_swallowed()) {
            swallowed(0);
        } else {
            see_monsters();
            see_objects();
            see_traps();
        }
        // A window port may leave this pointer null, hence the test before the call.
        if (windowprocs.win_update_inventory) {
            win_update_inventory();
        }
        flags.status_dirty = 1;
        if (talk) {
            pline(message, verb);
        }
    }
    return changed ? 1 : 0;
}

// Blindness has other causes besides this timeout, such as a blindfold, so the function compares
// what the hero can see before and after rather than the timeout alone. A timeout that changes
// without changing sight gives one of the eye messages instead.
void make_blinded(long xtime, bool talk) {
    uint32_t &blind = word(prop::blinded);
    const uint32_t old = blind;
    const bool could_see = !hero_blind();
    // A probe: the word is set to 1 or 0 for a moment so that hero_blind() answers as it would
    // afterwards, then the old value is put back. The messages below thus still run in the old
    // state.
    blind = xtime ? 1 : 0;
    const bool can_see_now = !hero_blind();
    blind = old;
    // A sleeping hero notices nothing, so talk is dropped for every message below.
    if (u.asleep_turn) {
        talk = false;
    }

    if (can_see_now && !could_see) {
        if (talk) {
            if (hero_hallucinating()) {
                pline("素晴らしい！また何もかもが全宇宙的視野だ！");
            } else {
                You("また見えるようになった．");
            }
        }
    } else if (old && !xtime && talk) {
        // a timed blindness ends that did not change what the hero sees
        if (form_has_no_eyes()) {
            strange_feeling(nullptr, nullptr);
        } else if (blindfolded()) {
            Your(eyemsg, body_part(BODY_PART_EYE), "かゆくなった");
        } else {
            Your(vismsg, "まぶしく輝いた",
                 hero_hallucinating() ? "再び陰惨な状態に逆戻りした" : "すぐに元に戻った");
        }
    }

    if (could_see && !can_see_now) {
        if (talk) {
            if (hero_hallucinating()) {
                pline("暗いよー，狭いよー，恐いよー！");
            } else {
                pline("暗黒の雲があなたを覆った．");
            }
        }
        // The ball and chain are dealt with while the old timeout is still in place; the new one
        // is written further down.
        if (uball) {
            set_bc(0);
        }
    } else if (!old && xtime && talk) {
        // a timed blindness starts that does not change what the hero sees
        if (form_has_no_eyes()) {
            strange_feeling(nullptr, nullptr);
        } else if (blindfolded()) {
            Your(eyemsg, body_part(BODY_PART_EYE), "ピクピクした");
        } else {
            Your(vismsg, "薄暗くなった",
                 hero_hallucinating() ? "再び幸福な状態になった" : "すぐに元に戻った");
        }
    }

    // The one lasting write of the new timeout, placed after the messages. Whatever redraws must
    // come after it.
    set_itimeout(&blind, xtime);

    if (could_see != can_see_now) {
        flags.status_dirty = 1;
        vision_full_recalc = 1;
        // Telepathy and infravision show monsters according to whether the hero is blind, so a
        // change of sight changes which ones are drawn.
        if (hero_telepathic() || hero_infravision()) {
            see_monsters();
        }
    }
}

// Heals the polymorphed form if there is one, else the hero's own body. The maximum rises by nxtra
// just when the healing would overshoot it: at 10 of 12 points, healing 8 with nxtra 1 gives 13 of
// 13. With nhp 0 the points are untouched and only the cures apply.
void healup(int nhp, int nxtra, bool curesick, bool cureblind) {
    if (nhp) {
        // 64-bit sums: a huge heal never wraps the hit points
        int32_t &hp = upolyd() ? u.poly_hp : u.hp;
        int32_t &hpmax = upolyd() ? u.poly_hp_max : u.hp_max;
        long sum = static_cast<long>(hp) + nhp;
        if (sum > hpmax) {
            long raised = static_cast<long>(hpmax) + nxtra;
            hpmax = static_cast<int32_t>(raised > INT32_MAX ? INT32_MAX : raised);
            sum = hpmax;
        }
        hp = static_cast<int32_t>(sum < INT32_MIN ? INT32_MIN : sum);
    }
    if (cureblind) {
        make_blinded(0, true);
    }
    if (curesick) {
        make_sick(0, nullptr, true, SICK_ALL);
    }
    flags.status_dirty = 1;
}

// Without obj this is a mere message, which is how the make_ functions use it. With obj it also
// offers to name the kind and uses the object up, so the caller must not touch obj afterwards. A
// novice, or a caller without a text, gets the general wording.
void strange_feeling(object *obj, const char *txt) {
    if (flags.novice || !txt) {
        You("%s気分におそわれたが，すぐに消え去った．",
            hero_hallucinating() ? "ありきたりな" : "奇妙な");
    } else {
        pline("%s", txt);
    }
    if (!obj) {
        return;
    }
    if (obj->look_known && !objects_flag(obj->kind, KF_KIND_KNOWN) &&
        !objects[obj->kind].called_name) {
        docall(obj);
    }
    use_up_one(obj);
}

void feel_self_knowledgeable() {
    You("自分自身が判るような気がした．．．");
    // Shows the messages so far before the enlightenment display opens over them.
    win_display_qzwindow(WIN_MESSAGE, false);
    enlightenment(0);
    pline("その感じはなくなった．");
    exercise(A_WIS, true);
}

// For a potion a nonzero species marks that it came from a sink. drink_sickness() uses this to
// word the cause of death.
bool potion_from_sink(const object *obj) {
    return obj->class_code == POTION_CLASS && obj->species != 0;
}

// The drink command: 0 when no time passed, 1 when it did, otherwise what dopotion() returns. It
// chooses between the hero's surroundings and a potion, and rolls for a ghost or a djinni before
// the potion's own effect is tried.
int dodrink() {
    if (u.props[prop::strangled].intrinsic) {
        pline("息もできないのに，どうやって液体を飲むんだい？");
        return 0;
    }
    // At most three codes and the closing zero are stored, so four of the eight places are used.
    char list[8];
    int n = 0;
    list[n++] = FLOOR_CODE;
    int ter = level.cells[u.x][u.y].terrain;
    if ((!u_swallowed() && (ter == TER_FOUNTAIN || ter == TER_SINK || ter == TER_TOILET)) ||
        u_underwater() || (ter >= TER_POOL && ter <= TER_RAISED_DRAWBRIDGE)) {
        list[n++] = HERE_CODE;
    }
    list[n++] = POTION_CLASS;
    list[n] = 0;
    object *obj = getobj(list, "drink");
    // The address of thisplace is a marker for the hero's own square, not a real object. It must
    // be caught before any field of obj is read.
    if (obj == &thisplace) {
        if (ter == TER_FOUNTAIN) {
            drinkfountain();
        } else if (ter == TER_SINK) {
            drinksink();
        } else if (ter == TER_TOILET) {
            drinktoilet();
        } else {
            pline("この水中にはどんな生物がいるのか知っているのかい！");
        }
        return 1;
    }
    // No choice, or the empty choice: neither is a potion, so nothing is marked or used up and no
    // time passes.
    if (!obj || obj == &zeroobj) {
        return 0;
    }
    obj->in_use = 1;
    const char *look = obj_appearance(obj->kind);
    // The chance is 1 in 13 at first and falls with each earlier one: 1 in 23 after five. From 120
    // on the first test fails and no random number is drawn.
    auto bottle_roll = [](int32_t count) { return count < 120 && !rn2(13 + 2 * count); };
    if (look && !std::strcmp(look, "milky") && bottle_roll(flags.ghost_count)) {
        // Counted before the ghost is made, so a bottle that proves empty also lowers the later
        // chances.
        flags.ghost_count++;
        if (!makemon(&mons[PM_GHOST], u.x, u.y, creation_flag::no_wait)) {
            pline("瓶は空っぽだった．");
        } else {
            if (hero_blind()) {
                pline("瓶を開けると，何かが飛び出てきた．");
            } else {
                pline("瓶を開けると，中から巨大な%sが出てきた！",
                      hero_hallucinating() ? rndmonnam() : "幽霊");
                if (flags.verbose) {
                    You("まっさおになって驚き，動けなくなった．");
                }
            }
            // Three turns of helplessness follow whether or not the hero could see the ghost.
            nomul(-3);
            nomovemsg = "あなたは平静を取り戻した．";
        }
        // The bottle is gone and peffects() is skipped, so the potion's own effect does not happen
        // and its kind is not learnt from it.
        use_up(obj);
        return 1;
    }
    if (look && !std::strcmp(look, "smoky") && bottle_roll(flags.djinni_count)) {
        flags.djinni_count++;
        djinni_from_bottle(obj);
        use_up(obj);
        return 1;
    }
    return dopotion(obj);
}

// Runs the effect, then settles what was learnt, then uses the potion up. The counters are reset
// here, so peffects() called from elsewhere works on whatever values they hold.
int dopotion(object *obj) {
    obj->in_use = 1;
    unkn = nothing = 0;
    int r = peffects(obj);
    // A result of 0 or more is final and is passed on at once, without naming the potion or using
    // it up. Just -1 leads to the steps below.
    if (r >= 0) {
        return r;
    }
    if (nothing) {
        unkn++;
        You("%s気分におそわれたが，すぐに消え去った．",
            hero_hallucinating() ? "ありきたりな" : "独特な");
    }
    // Learning needs a look the hero knows and a kind not yet known. With unkn at 0 the kind is
    // discovered and rewarded; otherwise the hero may give it a name, unless it has one.
    if (obj->look_known && !objects_flag(obj->kind, KF_KIND_KNOWN)) {
        if (!unkn) {
            discover_object(obj->kind, true, true);
            more_experienced(0, 10);
        } else if (!objects[obj->kind].called_name) {
            docall(obj);
        }
    }
    // Comes last because the steps above still read the potion's kind.
    use_up(obj);
    return 1;
}

namespace {

// One procedure a potion kind; each counts in unkn and nothing what its effect showed of the kind.
void drink_booze(object *otmp) {
    // The sign is 1 for blessed, 0 for uncursed and -1 for cursed. The food below is thus worth
    // 30, 20 and 10.
    int bc = bcsign(otmp);
    bool halluc = hero_hallucinating();
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    unkn++;
    pline("うぇっぷ！これは%s%sのような味がする！", is_diluted(otmp) ? "水割りの" : "",
          halluc ? "タンポポワイン" : "燃料オイル");
    if (!blessed) {
        make_confused(lengthened(prop::confusion, d(3, 8)), false);
    }
    // Watered booze does not give the single hit point.
    if (!is_diluted(otmp)) {
        healup(1, 0, false, false);
    }
    u.nutrition += 10 * (2 + bc);
    newuhs(false);
    exercise(A_WIS, false);
    if (cursed) {
        You("気絶した．");
        // A cursed drink sets the helpless turns directly, 1 to 15 of them.
        multi = -rnd(15);
        nomovemsg = "頭痛とともに目覚めた．";
    }
}

// Serves both fruit juice and see invisible, which taste the same. unkn is counted for both, and
// just the second can take it back.
void drink_fruit_juice(object *otmp) {
    int bc = bcsign(otmp);
    bool halluc = hero_hallucinating();
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    // Remembered before the potion works, because afterwards it could no longer be told that the
    // hero had been unable to see himself.
    bool was_invisible = hero_invisible() && !hero_sees_invisible() && !hero_blind();
    unkn++;
    if (cursed) {
        pline("オェー！これは%s味がする．", halluc ? "熟しすぎた" : "腐った");
    } else {
        pline(halluc ? "これは%s天然%s果汁10%%の無濃縮還元飲料のような味がする．"
                     : "これは%s%sの味がする．",
              is_diluted(otmp) ? "成分調整された" : "", fruitname(false));
    }
    // Juice ends here with its food: undiluted 10, 20 or 30 for cursed, uncursed or blessed, and
    // half of that when diluted.
    if (otmp->kind == POT_FRUIT_JUICE) {
        u.nutrition += (is_diluted(otmp) ? 5 : 10) * (2 + bc);
        newuhs(false);
        return;
    }
    if (!cursed) {
        make_blinded(0, true);
    }
    // Blessed, the sight is for good; otherwise, cursed included, it lasts 750 to 849 turns more.
    if (blessed) {
        u.props[prop::see_invisible].intrinsic |= PROP_FROM_OUTSIDE;
    } else {
        incr_itimeout(&word(prop::see_invisible), rn2(100) + 750);
    }
    // The new sight changes what is visible on the map, so the blocking squares, the monsters and
    // the hero's own square are brought up to date.
    set_mimic_blocking();
    see_monsters();
    newsym(u.x, u.y);
    if (was_invisible && !hero_blind()) {
        You("透明である．しかし見えるようになった！");
        // Seeing himself appear tells the hero what he drank, so the count made above is taken
        // back and dopotion() discovers the kind.
        unkn--;
    }
}

// Leaves unkn alone, so the kind is learnt however mild the effect. A blessed potion costs 1
// point, and a healer nothing.
void drink_sickness(object *otmp) {
    bool halluc = hero_hallucinating();
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    pline("ウェー！この薬は毒のような味がする．");
    if (blessed) {
        pline("(だが実のところ，それは少し古くなった%sだ．)", fruitname(true));
        if (urole.malenum != PM_HEALER) {
            losehp(1, "軽く汚染された薬で", KILLED_BY_AN);
        }
    } else {
        bool poison_res = hero_resists_poison();
        bool healer = urole.malenum == PM_HEALER;
        if (poison_res) {
            pline("(だが実のところ，それは生物学的に汚染された%sだ．)", fruitname(true));
        }
        // Both together give full immunity. Resistance alone still costs one point of an attribute
        // but no hit points.
        if (poison_res && healer) {
            pline("幸運なことに，あなたには免疫がある．");
        } else {
            int typ = rn2(NUM_ATTRS);
            if (!u.props[prop::fixed_abilities].extrinsic) {
                // Unless an item holds the attributes fixed, a random one drops by 1 under poison
                // resistance and by 3 to 6 without it.
                poisontell(typ);
                (void)adjattrib(typ, poison_res ? -1 : -(rn2(4) + 3), 1);
            }
            if (!poison_res) {
                // The flag counts as 0 or 1: 1 to 10 points, or 6 to 15 when cursed.
                losehp(rnd(10) + 5 * cursed,
                       potion_from_sink(otmp) ? "汚染された水道水を飲んで" : "汚染された薬を飲んで",
                       KILLED_BY_AN);
            }
            exercise(A_CON, false);
        }
    }
    if (halluc) {
        You("五感に衝撃を受けた！");
        // The shock ends any hallucination, silently, since the line above has already told of it.
        make_hallucinated(0, false, 0);
    }
}

void drink_sleeping(object *otmp) {
    int bc = bcsign(otmp);
    if (hero_resists_sleep() || hero_free_action()) {
        You("あくびをした．");
    } else {
        pline("突然眠ってしまった！");
        // The number of turns is passed as a negative: 13 to 22 when blessed, 25 to 34 uncursed,
        // 37 to 46 when cursed.
        fall_asleep(-(rn2(10) + 25 - 12 * bc), true);
    }
}

void drink_clairvoyance(object *otmp) {
    bool halluc = hero_hallucinating();
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    if (cursed) {
        nothing++;
        return;
    }
    // A blocked clairvoyance gives no view of the surroundings now, but a blessed potion still
    // adds its 100 to 149 turns below.
    if (!u.props[prop::clairvoyant].blocked) {
        if (halluc) {
            pline("見てみなよ！壁がシースルーだ！");
        }
        do_vicinity_map();
    }
    if (blessed) {
        incr_itimeout(&word(prop::clairvoyant), rn2(50) + 100);
    }
}

void drink_confusion(object *otmp) {
    int bc = bcsign(otmp);
    bool halluc = hero_hallucinating();
    // An already confused hero notices nothing new. One who hallucinates mistakes the feeling, so
    // unkn is counted; otherwise the kind is learnt.
    if (hero_confused()) {
        nothing++;
    } else if (halluc) {
        pline("なんかヘロヘロする！");
        unkn++;
    } else {
        pline("ほえ？私は誰？");
    }
    // Adds 8 to 14 turns when blessed, 16 to 22 uncursed and 24 to 30 when cursed.
    make_confused(lengthened(prop::confusion, rn2(7) + 16 - 8 * bc), false);
}

void drink_hallucination(object *otmp) {
    int bc = bcsign(otmp);
    bool halluc = hero_hallucinating();
    if (halluc || hero_resists_hallucination()) {
        nothing++;
    } else {
        // Discovered here, before the hallucination starts, and not left to dopotion().
        discover_object(POT_HALLUCINATION, true, true);
    }
    // Adds 300 to 499 turns when blessed, 600 to 799 uncursed and 900 to 1099 when cursed.
    make_hallucinated(lengthened(prop::hallucination, rn2(200) + 600 - 300 * bc), true, 0);
}

void drink_healing(object *otmp) {
    int bc = bcsign(otmp);
    bool cursed = otmp->cursed;
    You("気分がよくなった．");
    // Heals 10 to 35 points when blessed, 5 to 30 uncursed and 0 to 25 when cursed. An overshoot
    // raises the maximum by 1, unless the potion is cursed.
    healup(d(5, 6) + 5 * bc, cursed ? 0 : 1, true, !cursed);
    exercise(A_CON, true);
}

void drink_extra_healing(object *otmp) {
    int bc = bcsign(otmp);
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    You("気分がとてもよくなった．");
    // Heals 11 to 53 points when blessed, 6 to 48 uncursed and 1 to 43 when cursed; an overshoot
    // raises the maximum by 5, 2 or 0.
    healup(d(6, 8) + 5 * bc, blessed ? 5 : cursed ? 0 : 2, !cursed, true);
    make_hallucinated(0, true, 0);
    exercise(A_CON, true);
    exercise(A_STR, true);
}

void drink_blindness(object *otmp) {
    int bc = bcsign(otmp);
    // Read before the timeout changes, because it also decides whether make_blinded() speaks. The
    // span added is 125 to 324, 250 to 449 or 375 to 574 turns for blessed, uncursed or cursed.
    bool was_blind = hero_blind();
    if (was_blind) {
        nothing++;
    }
    make_blinded(lengthened(prop::blinded, rn2(200) + 250 - 125 * bc), !was_blind);
}

void drink_esp(object *otmp) {
    bool halluc = hero_hallucinating();
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    const char *how = nullptr; // the gain, full or loss word
    bool halluc_words = halluc;
    // This reference hides the word() helper inside the function. how stays null just when a
    // cursed potion finds no telepathy to take away, and then no message is given.
    uint32_t &word = u.props[prop::telepathy].intrinsic;
    if (cursed) {
        if (word) {
            how = halluc_words ? "の交信が途絶えた" : "消えてしまった";
        } else {
            unkn++;
        }
        // Clears flags and timeout together, so even telepathy granted for good is lost.
        word = 0;
    } else if (blessed) {
        incr_itimeout(&word, rn2(100) + 200);
        word |= PROP_FROM_OUTSIDE;
        how = halluc_words ? "完全に一体化している" : "完全になった";
    } else {
        incr_itimeout(&word, rn2(50) + 100);
        how = halluc_words ? "接触している" : "強まった";
    }
    if (how) {
        You_feel(halluc_words ? "宇宙と%sような気がした．" : "精神的な鋭敏さが%sような気がした．",
                 how);
    }
    // A blind hero may now sense more monsters or fewer, so they are drawn again.
    see_monsters();
}

void drink_gain_energy(object *otmp) {
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    if (cursed) {
        You("意気消沈した．");
    } else {
        pline("魔法のエネルギーがあなたの体に満ちた．");
    }
    // The current energy changes by 11 to 35, or 16 to 40 when blessed, and the maximum by 2 to 3,
    // or 4 to 5. A cursed potion subtracts both.
    int num = rnd(25) + 5 * blessed + 10;
    int num2 = rnd(2) + 2 * blessed + 1;
    u.energy_max += cursed ? -num2 : num2;
    u.energy += cursed ? -num : num;
    if (u.energy_max < 0) {
        u.energy_max = 0;
    }
    if (u.energy < 0) {
        u.energy = 0;
    }
    if (u.energy > u.energy_max) {
        // Half of what exceeds the maximum is added to it, and the energy is then cut to the new
        // maximum: 30 of 20 becomes 25 of 25.
        u.energy_max += (u.energy - u.energy_max) / 2;
        u.energy = u.energy_max;
    }
    flags.status_dirty = 1;
    exercise(A_WIS, true);
}

void drink_invisibility(object *otmp) {
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    // Tested before the property is set, since afterwards the hero would count as invisible
    // because of this very potion. The timer of 31 to 45 turns, or the lasting gift when blessed,
    // is granted in any case.
    if (hero_invisible() || hero_blind() || u.props[prop::invisible].blocked) {
        nothing++;
    } else {
        self_invis_message();
    }
    if (blessed) {
        u.props[prop::invisible].intrinsic |= PROP_FROM_OUTSIDE;
    } else {
        incr_itimeout(&word(prop::invisible), rn2(15) + 31);
    }
    newsym(u.x, u.y);
    if (cursed) {
        pline("なぜか，存在が知られているような気がした．");
        aggravate();
    }
}

// The spell is smothered under a mummy wrapping that blocks invisibility; otherwise as the potion.
void cast_invisibility(object *otmp) {
    if (u.props[prop::invisible].blocked && uarmc && uarmc->kind == MUMMY_WRAPPING) {
        You("%sの下がムズムズした．", xname(uarmc));
        return;
    }
    drink_invisibility(otmp);
}

int drink_monster_detection(object *otmp) {
    if (otmp->blessed) {
        blessed_monster_detection();
        return -1;
    }
    // A nonzero result is returned as 1, at which dopotion() stops and leaves the potion alone.
    // drink_object_detection() follows the same rule.
    if (monster_detect(otmp, 0)) {
        return 1;
    }
    exercise(A_WIS, true);
    return -1;
}

int drink_object_detection(object *otmp) {
    if (object_detect(otmp, 0)) {
        return 1;
    }
    exercise(A_WIS, true);
    return -1;
}

void drink_enlightenment(object *otmp) {
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    if (cursed) {
        unkn++;
        You("不安な気持になった．．．");
        exercise(A_WIS, false);
        return;
    }
    // The attributes are raised first, so the display that follows already shows them.
    if (blessed) {
        (void)adjattrib(A_INT, 1, 0);
        (void)adjattrib(A_WIS, 1, 0);
    }
    feel_self_knowledgeable();
}

void drink_full_healing(object *otmp) {
    int bc = bcsign(otmp);
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    You("完全に回復した．");
    // The maximum can rise by 8, 4 or 0 for blessed, uncursed or cursed, if the 400 points
    // overshoot it.
    healup(400, 4 + 4 * bc, !cursed, true);
    if (blessed && u.exp_level < u.exp_level_max) {
        // Each lost level regained lowers the highest level on record by one, so the potion cannot
        // win them all back. At level 6 with a record of 10, one potion gives 7 of 9 and the next
        // 8 of 8, where it stops.
        u.exp_level_max--;
        pluslvl(false);
    }
    make_hallucinated(0, true, 0);
    exercise(A_STR, true);
    exercise(A_CON, true);
}

void drink_levitation(object *otmp) {
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    uint32_t &word = u.props[prop::levitation].intrinsic;
    // A curse takes away the control over levitation, even one the hero had before this potion.
    if (cursed) {
        word &= ~PROP_CONTROLLED;
    }
    if (!hero_levitating()) {
        // A timeout of 1 stands in for a moment so that float_up() finds the hero levitating. It
        // is then cleared, and the real span is added at the end.
        word = (word & ~PROP_TIMEOUT) | 1;
        float_up();
        word &= ~PROP_TIMEOUT;
        if (cursed && !Is_waterlevel(&u.level_now)) {
            // A cursed rise under stairs or a ladder leading up carries the hero to the next
            // level. Elsewhere he hits the ceiling, for 1 point with a helmet and 1 to 10 without.
            bool up_stairs = (u.x == upstair.x && u.y == upstair.y) ||
                             (u.x == sstairs.x && u.y == sstairs.y && sstairs.up) ||
                             (u.x == upladder.x && u.y == upladder.y);
            if (up_stairs) {
                (void)doup();
            } else {
                You("%sを%sにぶつけた．", body_part(BODY_PART_HEAD), ceiling(u.x, u.y));
                losehp(uarmh ? 1 : rnd(10), "天井に衝突して", KILLED_BY);
            }
        }
    } else {
        nothing++;
    }
    // Blessed gives 250 to 299 turns under control, otherwise 10 to 149 turns. The reference
    // points into the hero's own record, so it still holds after doup() has changed the level.
    if (blessed) {
        incr_itimeout(&word, rn2(50) + 250);
        word |= PROP_CONTROLLED;
    } else {
        incr_itimeout(&word, rn2(140) + 10);
    }
    spoteffects(false);
}

void drink_polymorph() {
    You("少し%sな感じがした．", hero_hallucinating() ? "ありきたり" : "奇妙");
    if (!hero_unchanging()) {
        polyself(0);
    }
}

void haste_self(object *otmp) {
    int bc = bcsign(otmp);
    // Speed from a timer, an item or any flag outside PROP_PERMANENT means he is already as fast
    // as this makes him, so he feels no more than energy in his legs. A nonzero intrinsic in the
    // other branch is thus permanent speed alone, and the gain is called smaller.
    if ((u.props[prop::fast].intrinsic & ~PROP_PERMANENT) || u.props[prop::fast].extrinsic) {
        pline("%sにエネルギーが注ぎこまれるような感じがした．",
              makeplural(body_part(BODY_PART_LEG)));
        unkn++;
    } else {
        You("突然%s速く移動できるようになった．", u.props[prop::fast].intrinsic ? "" : "とても");
    }
    exercise(A_DEX, true);
    // Lasts 160 to 169 turns more when blessed, 100 to 109 uncursed and 40 to 49 when cursed.
    incr_itimeout(&word(prop::fast), rn2(10) + 100 + 60 * bc);
}

// Speed mends wounded legs first and then does nothing else.
void drink_speed(object *otmp) {
    // A cursed potion, or a hero in the saddle, skips the healing and goes on to the haste.
    if (hero_wounded_legs() && !otmp->cursed && !u.steed) {
        heal_legs();
        unkn++;
        return;
    }
    haste_self(otmp);
}

void drink_acid(object *otmp) {
    bool halluc = hero_hallucinating();
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    if (hero_resists_acid()) {
        pline("%s味がする．", halluc ? "ぴりっとした" : "酸っぱい");
    } else {
        pline("喉が%s！", blessed ? "少し灼かれた" : cursed ? "灼け爛れた" : "酸に灼かれた");
        // Costs 1 to 4 points when blessed, 1 to 8 uncursed and 2 to 16 when cursed.
        losehp(d(cursed ? 2 : 1, blessed ? 4 : 8), "酸の薬を飲んで", KILLED_BY_AN);
        exercise(A_CON, false);
    }
    // Acid halts a petrification in progress even for a hero whom it does not burn.
    if (u.props[prop::stoned].intrinsic) {
        fix_petrification();
    }
    unkn++;
}

void drink_oil(object *otmp) {
    bool cursed = otmp->cursed;
    if (otmp->lit) {
        int pm = u.species_now;
        // Forms made of fire enjoy burning oil. For others it costs 3 to 12 points, or 1 to 4 with
        // fire resistance.
        if (pm == PM_FLAMING_SPHERE || pm == PM_FIRE_VORTEX || pm == PM_FIRE_ELEMENTAL ||
            pm == PM_FIRE_VAMPIRE || pm == PM_SALAMANDER) {
            pline("あぁ，この一杯は生き返る．");
            exercise(A_WIS, true);
        } else {
            Your("%sは黒焦げになった．", body_part(BODY_PART_FACE));
            losehp(d(hero_resists_fire() ? 1 : 3, 4), "燃えている油を飲んで", KILLED_BY_AN);
            exercise(A_WIS, false);
        }
    } else {
        pline(cursed ? "ひまし油のような味がする．" : "口あたりがよい！");
        exercise(A_WIS, false);
    }
}

void drink_gain_ability(object *otmp) {
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    if (cursed) {
        pline("ウェ！悪臭がする！");
        unkn++;
    } else if (u.props[prop::fixed_abilities].extrinsic) {
        nothing++;
    } else {
        // Blessed, the loop tries each attribute in turn and never stops early. Uncursed, it draws
        // a random one each time until one can be raised, so at most one goes up. The last
        // argument is 0 for a blessed potion or the final try and -1 before that.
        for (int tries = 0; tries < NUM_ATTRS; tries++) {
            int i = blessed ? tries : rn2(NUM_ATTRS);
            bool last = tries == NUM_ATTRS - 1;
            if (adjattrib(i, 1, blessed || last ? 0 : -1) && !blessed) {
                break;
            }
        }
    }
}

void drink_invulnerability(object *otmp) {
    int bc = bcsign(otmp);
    bool halluc = hero_hallucinating();
    // Adds 12 to 15 turns when blessed, 8 to 11 uncursed and 4 to 7 when cursed.
    incr_itimeout(&word(prop::invulnerable), rn2(4) + 8 + 4 * bc);
    You_feel(halluc ? "極上のヒーローのようだ！" : "無敵になった気がした！");
}

void drink_paralysis(object *otmp) {
    int bc = bcsign(otmp);
    if (hero_free_action()) {
        You("一瞬動けなくなった．");
    } else {
        if (hero_levitating() || Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now)) {
            You("空中で動けなくなった．");
        } else if (u.steed) {
            You("その場で動けなくなった！");
        } else {
            You("動けなくなった！");
        }
        // Helpless for 13 to 22 turns when blessed, 25 to 34 uncursed and 37 to 46 when cursed,
        // the same spans as for sleep.
        nomul(-(rn2(10) + 25 - 12 * bc));
        nomovemsg = c_common_strings[CS_MOVE_AGAIN];
        exercise(A_DEX, false);
    }
}

void drink_amnesia(object *otmp) {
    bool halluc = hero_hallucinating();
    bool blessed = otmp->blessed;
    pline(halluc ? "これはシャンパンによく似た味だ！"
                 : "あなたが飲むと液体はシュッという音を立てて泡立った．");
    forget(blessed ? 1 : 3);
    if (halluc) {
        pline("ハクナマタタ！");
    } else {
        You("記憶がぼやけていくのを感じた．");
    }
    // Uncursed or cursed, the potion does nothing but take memories. Blessed, it also makes the
    // body forget lycanthropy and sickness and feeds 51 to 100.
    if (!blessed) {
        exercise(A_WIS, false);
        return;
    }
    if (curable_lycanthrope()) {
        // Names the species, so it must run before were_species is cleared below.
        You("%sへの親近感を忘れ去った！", jtrns_mon(mons[u.were_species].mname));
        you_unwere(false);
        u.were_species = NON_PM;
    }
    make_sick(0, nullptr, true, SICK_ALL);
    u.nutrition += rnd(50) + 50;
    newuhs(false);
}

} // namespace

// Picks the effect by kind, for potions and for the spells that share one. -1 means the effect is
// done and the caller finishes the potion; 0 or more is a final result. An unknown kind gives 0,
// so dopotion() neither uses it up nor spends time.
int peffects(object *otmp) {
    switch (otmp->kind) {
    case POT_BOOZE:
        drink_booze(otmp);
        return -1;
    case POT_FRUIT_JUICE:
    case POT_SEE_INVISIBLE:
        drink_fruit_juice(otmp);
        return -1;
    case POT_SICKNESS:
        drink_sickness(otmp);
        return -1;
    case POT_SLEEPING:
        drink_sleeping(otmp);
        return -1;
    case POT_CLAIRVOYANCE:
        drink_clairvoyance(otmp);
        return -1;
    case POT_CONFUSION:
        drink_confusion(otmp);
        return -1;
    case POT_HALLUCINATION:
        drink_hallucination(otmp);
        return -1;
    case POT_HEALING:
        drink_healing(otmp);
        return -1;
    case POT_EXTRA_HEALING:
        drink_extra_healing(otmp);
        return -1;
    case POT_RESTORE_ABILITY:
    case SPE_RESTORE_ABILITY:
        restore_ability(otmp);
        return -1;
    case POT_BLINDNESS:
        drink_blindness(otmp);
        return -1;
    case POT_ESP:
        drink_esp(otmp);
        return -1;
    case POT_GAIN_ENERGY:
        drink_gain_energy(otmp);
        return -1;
    case POT_INVISIBILITY:
        drink_invisibility(otmp);
        return -1;
    case SPE_INVISIBILITY:
        cast_invisibility(otmp);
        return -1;
    case POT_MONSTER_DETECTION:
    case SPE_DETECT_MONSTERS:
        return drink_monster_detection(otmp);
    case POT_OBJECT_DETECTION:
    case SPE_DETECT_TREASURE:
        return drink_object_detection(otmp);
    case POT_ENLIGHTENMENT:
        drink_enlightenment(otmp);
        return -1;
    case POT_FULL_HEALING:
        drink_full_healing(otmp);
        return -1;
    case POT_LEVITATION:
    case SPE_LEVITATION:
        drink_levitation(otmp);
        return -1;
    case POT_POLYMORPH:
        drink_polymorph();
        return -1;
    case POT_SPEED:
        drink_speed(otmp);
        return -1;
    case SPE_HASTE_SELF:
        haste_self(otmp);
        return -1;
    case POT_ACID:
        drink_acid(otmp);
        return -1;
    case POT_OIL:
        drink_oil(otmp);
        return -1;
    case POT_GAIN_ABILITY:
        drink_gain_ability(otmp);
        return -1;
    case POT_GAIN_LEVEL:
        gain_level(otmp);
        return -1;
    case POT_INVULNERABILITY:
        drink_invulnerability(otmp);
        return -1;
    case POT_PARALYSIS:
        drink_paralysis(otmp);
        return -1;
    case POT_WATER:
        drink_water(otmp);
        return -1;
    case POT_BLOOD:
    case POT_VAMPIRE_BLOOD:
        drink_blood(otmp);
        return -1;
    case POT_AMNESIA:
        drink_amnesia(otmp);
        return -1;
    default:
        impossible("What a funny potion! (%u)", static_cast<unsigned>(otmp->kind));
        return 0;
    }
}

// ================================================================ vapours

const char *bottlename() {
    static const char *const bottlenames[] = {"瓶",       "玻璃瓶", "一升瓶",  "水差し",
                                              "フラスコ", "壷",     "ガラス瓶"};
    // Ties the table to the bound given to rn2() below; a name added to one alone does not
    // compile.
    static_assert(sizeof bottlenames / sizeof bottlenames[0] == 7);
    return bottlenames[rn2(7)];
}

namespace {

// A cursed vapour stinks or stings the eyes; any other raises one lowered attribute by a point,
// or, blessed, each of them.
void ability_vapour(object *obj) {
    const species *f = hero_form();
    if (obj->cursed) {
        // A form that does not breathe but has eyes gets the sting instead of the smell. One with
        // neither notices nothing.
        if (!breathless(f)) {
            pline("ウゲェ！薬はものすごい臭いがする！");
        } else if (!(f->flags1 & BODY_NO_EYES)) {
            Your("%sがずきずきする！", body_part(BODY_PART_EYE));
        }
        return;
    }
    // The same walk from a random start as in restore_ability(), but with the plain maximum as the
    // limit.
    int i = rn2(NUM_ATTRS);
    for (int ii = 0; ii < NUM_ATTRS; ii++) {
        if (u.attr_base[i] < u.attr_max[i]) {
            u.attr_base[i]++;
            flags.status_dirty = 1;
            if (!obj->blessed) {
                break;
            }
        }
        i = (i + 1) % NUM_ATTRS;
    }
}

// A hit point or up to three, to the form and to the hero beneath it.
void healing_vapour(object *obj) {
    auto heal_one = [](int32_t &hp, int32_t max) {
        if (hp < max) {
            hp++;
            flags.status_dirty = 1;
        }
    };
    // One round for healing, two for extra healing, three for full healing. Each round gives a
    // point to the form and to the body beneath it, and neither goes past its maximum.
    int times = obj->kind == POT_HEALING ? 1 : obj->kind == POT_EXTRA_HEALING ? 2 : 3;
    while (times-- > 0) {
        if (upolyd()) {
            heal_one(u.poly_hp, u.poly_hp_max);
        }
        heal_one(u.hp, u.hp_max);
    }
    exercise(A_CON, true);
}

// A gremlin splits, fire and iron forms are hurt; the memory blurs whatever the form.
void amnesia_vapour() {
    if (u.species_now == PM_GREMLIN) {
        (void)split_mon(&youmonst, nullptr);
    } else if (u.species_now == PM_FLAMING_SPHERE) {
        You("ちらついた！");
        losehp(d(1, 6), "記憶喪失の薬で", KILLED_BY_AN);
    } else if (u.species_now == PM_IRON_GOLEM) {
        You("錆びた！");
        losehp(d(1, 6), "記憶喪失の薬で", KILLED_BY_AN);
    }
    You("めまいを感じた！");
    forget(rn2(5) + 1);
}

} // namespace

// Applies the weaker effect of the vapour, then settles what the hero learnt. kn is set in the
// cases where the effect gives the kind away. The potion is not used up here; that stays with the
// caller.
void potionbreathe(object *obj) {
    bool kn = false;
    switch (obj->kind) {
    case POT_RESTORE_ABILITY:
    case POT_GAIN_ABILITY:
        ability_vapour(obj);
        break;
    case POT_FULL_HEALING:
    case POT_EXTRA_HEALING:
    case POT_HEALING:
        healing_vapour(obj);
        break;
    case POT_SICKNESS:
        if (urole.malenum != PM_HEALER) {
            int32_t &hp = upolyd() ? u.poly_hp : u.hp;
            // The vapour takes 5 points but cannot kill: 7 becomes 2, and 5 or less becomes 1.
            hp = hp > 5 ? hp - 5 : 1;
            flags.status_dirty = 1;
            exercise(A_CON, false);
        }
        break;
    case POT_HALLUCINATION:
        You("一瞬幻影につつまれた．");
        break;
    case POT_CONFUSION:
    case POT_BOOZE:
        if (!hero_confused()) {
            You("めまいを感じた．");
        }
        make_confused(lengthened(prop::confusion, rnd(5)), false);
        break;
    case POT_INVISIBILITY:
        if (!hero_blind() && !hero_invisible()) {
            kn = true;
            pline("一瞬自分の身体が%s見えなくなった！", hero_sees_invisible() ? "正しく" : "");
        }
        break;
    case POT_PARALYSIS:
        kn = true;
        if (hero_free_action()) {
            You("一瞬硬直した．");
        } else {
            pline("%sがあなたをつかまえているような気がした．", c_common_strings[CS_SOMETHING_CAP]);
            nomul(-rnd(5));
            nomovemsg = c_common_strings[CS_MOVE_AGAIN];
            exercise(A_DEX, false);
        }
        break;
    case POT_SLEEPING:
        kn = true;
        if (hero_free_action() || hero_resists_sleep()) {
            You("あくびをした．");
        } else {
            You("すこし疲れた．");
            nomul(-rnd(5));
            nomovemsg = c_common_strings[CS_MOVE_AGAIN];
            exercise(A_DEX, false);
        }
        break;
    case POT_BLINDNESS:
        // The kind is learnt just when the hero could see the darkness fall, so this is asked
        // before the timeout of 1 to 5 turns is added.
        if (!hero_blind() && !u.asleep_turn) {
            kn = true;
            pline("突然暗くなった．");
        }
        make_blinded(lengthened(prop::blinded, rnd(5)), false);
        if (!hero_blind() && !u.asleep_turn) {
            Your("%s", c_common_strings[CS_VISION_CLEARS]);
        }
        break;
    case POT_SPEED:
        if (!u_has(prop::fast)) {
            Your("膝はよりすばやく動くようになった．");
        }
        incr_itimeout(&word(prop::fast), rnd(5));
        exercise(A_DEX, true);
        break;
    case POT_WATER:
        if (u.species_now == PM_GREMLIN) {
            (void)split_mon(&youmonst, nullptr);
        } else if (u.were_species != NON_PM) {
            if (u.species_now == u.were_species && obj->blessed) {
                you_unwere(false);
            } else if (!upolyd() && obj->cursed) {
                you_were();
            }
        }
        break;
    case POT_BLOOD:
    case POT_VAMPIRE_BLOOD: {
        bool vampire = hero_counts_as_vampire();
        if (vampire) {
            exercise(A_WIS, false);
            You("%s喪失感におそわれた．", obj->kind == POT_VAMPIRE_BLOOD ? "恐ろしい" : "");
        } else {
            exercise(A_CON, false);
        }
        break;
    }
    case POT_AMNESIA:
        amnesia_vapour();
        break;
    case POT_ACID:
    case POT_POLYMORPH:
        exercise(A_CON, false);
        break;
    default:
        break;
    }
    // A telling effect discovers the kind. Otherwise a hero who can see may name it, if it is
    // neither known nor named.
    if (obj->look_known) {
        if (kn) {
            discover_object(obj->kind, true, true);
        } else if (!objects_flag(obj->kind, KF_KIND_KNOWN) && !objects[obj->kind].called_name &&
                   !hero_blind()) {
            docall(obj);
        }
    }
}

// ---- thrown potions -------------------------------------------------------------------------

namespace {

// The monster falls ill from the potion: its hit points and their maximum may halve.
void potion_illness(monster *mon) {
    // The maximum and the current points each get their own resistance roll, so one may be halved
    // without the other. From 11 of 20, halving both gives 5 of 10, while halving the maximum
    // alone gives 10 of 10. The limits keep at least 1 point, so this does not kill.
    if (mon->hp_max > 3 && !resist(mon, POTION_CLASS, 0, 0)) {
        mon->hp_max /= 2;
    }
    if (mon->hp > 2 && !resist(mon, POTION_CLASS, 0, 0)) {
        mon->hp /= 2;
    }
    if (mon->hp > mon->hp_max) {
        mon->hp = mon->hp_max;
    }
    if (can_see_monster(mon)) {
        pline("%sはかなり気分が悪くなったようだ．", Monnam(mon));
    }
}

// The potion hurt the monster; it dies of it at 0.
void potion_hurts(monster *mon, int dmg, bool your_fault) {
    // The monster may be dead on return, so callers must look at its hit points before doing more
    // with it. The blame decides whether the hero is credited with the kill.
    mon->hp -= dmg;
    if (mon->hp <= 0) {
        if (your_fault) {
            killed(mon);
        } else {
            monkilled(mon, "", DAMAGE_ACID);
        }
    }
}

// A flaming sphere flickers and an iron golem rusts; true when it is still alive.
bool sphere_or_golem(monster *mon, bool your_fault) {
    if (can_see_monster(mon)) {
        pline("%sは%s．", Monnam(mon),
              monsndx(mon->form) == PM_IRON_GOLEM ? "錆びた" : "ちらついた");
    }
    potion_hurts(mon, d(1, 6), your_fault);
    return mon->hp > 0;
}

void writhes(monster *mon) {
    pline("%sは苦痛%s！", Monnam(mon),
          mon->form->sound == SOUND_SILENT ? "に身もだえした" : "の叫び声をあげた");
}

// Holy water burns the unholy and unholy water heals them; plain water splits a gremlin and
// rusts or douses what is made of iron or fire. false when the monster is not to be angered.
bool water_on_monster(monster *mon, object *obj, bool your_fault) {
    const int s = monsndx(mon->form);
    const bool seen = can_see_monster(mon);
    if (is_undead(mon->form) || is_demon(mon->form) || is_were(mon->form)) {
        if (obj->blessed) {
            writhes(mon);
            potion_hurts(mon, d(2, 6), your_fault);
            // A lycanthrope in beast form that survives the burn is turned back to its human
            // shape.
            if (mon->hp > 0 && is_were(mon->form) && !is_human(mon->form)) {
                new_were(mon);
            }
            return true;
        }
        if (obj->cursed) {
            if (seen) {
                pline("%sはより元気になったように見える．", Monnam(mon));
            }
            // The healing stops at the maximum, which cursed water does not raise.
            mon->hp = std::min(mon->hp + d(2, 6), mon->hp_max);
            // Cursed water brings out the beast in one that looks human, unless the hero is
            // protected from shape changers.
            if (is_were(mon->form) && is_human(mon->form) &&
                !u_has(prop::protection_from_shape_changers)) {
                new_were(mon);
            }
            return false;
        }
        // Plain water does nothing to the unholy, but the throw still angers them.
        return true;
    }
    if (s == PM_GREMLIN) {
        (void)split_mon(mon, nullptr);
        return false;
    }
    if (s == PM_FLAMING_SPHERE || s == PM_IRON_GOLEM) {
        (void)sphere_or_golem(mon, your_fault);
    }
    return true;
}

// Amnesia: the great ones shrug it off each in its way, the rest may forget their quarrel with
// the hero. false when the monster is not to be angered.
bool amnesia_on_monster(monster *mon, bool your_fault) {
    const bool seen = can_see_monster(mon);
    switch (monsndx(mon->form)) {
    case PM_WIZARD_OF_YENDOR:
        // The hero, not the wizard, loses memories, and just when the throw was his.
        if (your_fault) {
            if (seen) {
                pline("%sはあなたに向かって笑いかけた！", Monnam(mon));
            }
            forget(1);
        }
        return true;
    case PM_TALVORIS:
        if (seen) {
            pline("『ワシの金！ワシの金を数えなければ！』と%sはつぶやいた．", mon_nam(mon));
        }
        return true;
    case PM_MEDUSA:
        if (seen) {
            pline("%sは整髪料の質の悪さを気にしているようだ！", Monnam(mon));
        }
        return true;
    case PM_DEATH:
        if (seen) {
            pline("%sは足を止め，あなたをつくづくと見つめた．！", Monnam(mon));
        }
        return true;
    case PM_PESTILENCE:
        if (seen) {
            pline("%sは異常に元気そうに見える！", Monnam(mon));
        }
        return true;
    case PM_FAMINE:
        if (seen) {
            pline("%sは異常に空腹なように見える！", Monnam(mon));
        }
        return true;
    case PM_GREMLIN:
        mon->tameness = 0;
        (void)split_mon(mon, nullptr);
        return true;
    case PM_FLAMING_SPHERE:
    case PM_IRON_GOLEM:
        // The monster forgets its master if it outlived the damage.
        if (sphere_or_golem(mon, your_fault)) {
            mon->tameness = 0;
        }
        return true;
    default:
        break;
    }
    // Applies to a nemesis that is seen and was hit by the hero. In any other case it falls
    // through to the general rule below.
    if (mon->form->sound == SOUND_NEMESIS && seen && your_fault) {
        pline("%sはあなたの先祖を呪った！", Monnam(mon));
        return true;
    }
    if (mon->is_shopkeeper) {
        if (seen) {
            pline("%sはあなたを好奇のまなざしで見つめた．", Monnam(mon));
        }
        make_happy_shk(mon, false);
        return false;
    }
    // A monster that is not covetous has one chance in four, and must also fail its resistance, to
    // forget the quarrel.
    if (!is_covetous(mon->form) && !rn2(4) && !resist(mon, POTION_CLASS, 0, 0)) {
        if (seen) {
            if (mon->asleep) {
                wakeup(mon);
                pline("%sは目覚めたが戸惑っているようだ！", Monnam(mon));
            } else {
                pline("%sは戸惑っているようだ！", Monnam(mon));
            }
        }
        // Set after wakeup(), so that whatever the waking does to its temper, it ends up peaceful.
        // A pet is no longer tame.
        mon->peaceful = 1;
        mon->tameness = 0;
        return false;
    }
    return true;
}

// The potion's kind acts on the monster; false when the monster is not to be angered.
bool potion_on_monster(monster *mon, object *obj, bool your_fault) {
    const int s = monsndx(mon->form);
    const bool seen = can_see_monster(mon);
    const bool pestilence = s == PM_PESTILENCE;
    switch (obj->kind) {
    case POT_HEALING:
        // For this one monster the healing kinds work the other way: they make it ill, and the
        // throw angers it.
        if (pestilence) {
            potion_illness(mon);
            return true;
        }
        if (seen) {
            pline("%sは気分がよさそうだ．", Monnam(mon));
        }
        // The same dice and the same rise of the maximum as when the hero drinks it.
        healup_mon(mon, d(5, 6) + 5 * bcsign(obj), obj->cursed ? 0 : 1);
        return false;
    case POT_EXTRA_HEALING:
        if (pestilence) {
            potion_illness(mon);
            return true;
        }
        if (seen) {
            pline("%sはとても気分がよさそうだ．", Monnam(mon));
        }
        healup_mon(mon, d(6, 8) + 5 * bcsign(obj), obj->blessed ? 5 : obj->cursed ? 0 : 2);
        return false;
    case POT_FULL_HEALING:
        if (pestilence) {
            potion_illness(mon);
            return true;
        }
        [[fallthrough]];
    case POT_RESTORE_ABILITY:
    case POT_GAIN_ABILITY:
        if (seen) {
            pline("%sは元気になったようだ．", Monnam(mon));
        }
        // Full healing joins the two ability kinds here: 400 points, with the maximum rising by 10
        // when blessed and 5 otherwise if they overshoot it.
        healup_mon(mon, 400, obj->blessed ? 10 : 5);
        return false;
    case POT_SICKNESS:
        if (!pestilence &&
            (dmgtype(mon->form, DAMAGE_DISEASE) || dmgtype(mon->form, DAMAGE_PESTILENCE) ||
             (mon->intrinsics & RESIST_POISON))) {
            if (seen) {
                pline("%sはなんともないようだ．", Monnam(mon));
            }
            return true;
        }
        potion_illness(mon);
        return true;
    case POT_CONFUSION:
    case POT_BOOZE:
        if (!resist(mon, POTION_CLASS, 0, 0)) {
            mon->confused = 1;
        }
        return true;
    case POT_INVISIBILITY:
        mon_set_minvis(mon);
        return false;
    case POT_SLEEPING:
        if (sleep_monst(mon, rnd(12), POTION_CLASS)) {
            pline("%sは眠ってしまった．", Monnam(mon));
            slept_monst(mon);
        }
        return true;
    case POT_PARALYSIS:
        // A monster already unable to move keeps its old timer; otherwise it is frozen for 1 to 25
        // turns.
        if (mon->can_move) {
            mon->can_move = 0;
            mon->frozen_timer = static_cast<uint8_t>(rnd(25));
        }
        return true;
    case POT_SPEED:
        mon_adjust_speed(mon, 1, obj);
        return false;
    case POT_BLINDNESS:
        if (!(mon->form->flags1 & BODY_NO_EYES)) {
            // both spans are drawn before the resistance roll
            const int base = 64 + rn2(32);
            const int extra = rn2(32);
            // A monster that resists gets just the base of 64 to 95 turns; otherwise up to 31 more
            // are added. The sum with the blindness it already has is held to 127: 95 + 31 + 20
            // gives 127, not 146.
            const int btmp = base + extra * (resist(mon, POTION_CLASS, 0, 0) ? 0 : 1);
            mon->blind_timer = static_cast<uint8_t>(std::min(btmp + mon->blind_timer, 127));
            mon->can_see = 0;
        }
        return true;
    case POT_WATER:
        return water_on_monster(mon, obj, your_fault);
    case POT_OIL:
        if (obj->lit) {
            splatter_burning_oil(mon->x, mon->y);
        }
        return true;
    case POT_ACID:
        if (!(mon->intrinsics & RESIST_ACID) && !resist(mon, POTION_CLASS, 0, 0)) {
            writhes(mon);
            potion_hurts(mon, d(obj->cursed ? 2 : 1, obj->blessed ? 4 : 8), your_fault);
        }
        return true;
    case POT_POLYMORPH:
        // Magic resistance stops the change outright. Without it an ordinary resistance roll
        // follows, and the kind is learnt if the hero sees the result with clear senses.
        if (resists_magm(mon)) {
            shieldeff(mon->x, mon->y);
        } else if (!resist(mon, POTION_CLASS, 0, 0)) {
            (void)mon_poly(mon, your_fault, "%sは変化した！");
            if (!hero_hallucinating() && canspotmon(mon)) {
                discover_object(POT_POLYMORPH, true, true);
            }
        }
        return true;
    case POT_AMNESIA:
        return amnesia_on_monster(mon, your_fault);
    default:
        return true;
    }
}

// The potion's kind acts on the hero it broke on.
void potion_on_hero(object *obj) {
    switch (obj->kind) {
    case POT_ACID:
        if (!hero_resists_acid()) {
            pline("%s灼かれる！", obj->blessed ? "少し" : obj->cursed ? "はげしく" : "");
            losehp(d(obj->cursed ? 2 : 1, obj->blessed ? 4 : 8), "酸の薬を浴びて", KILLED_BY_AN);
        }
        break;
    case POT_POLYMORPH:
        You("%sな感じがした．", hero_hallucinating() ? "ありきたり" : "奇妙");
        // Unlike a swallowed potion, a splash is also stopped by magic resistance.
        if (!hero_unchanging() && !hero_magic_resistant()) {
            polyself(0);
        }
        break;
    case POT_OIL:
        if (obj->lit) {
            splatter_burning_oil(u.x, u.y);
        }
        break;
    case POT_AMNESIA:
        // A worn helmet may get wet: one chance in two when cursed, nine in ten otherwise.
        if (uarmh && objects[uarmh->kind].class_code == ARMOR_CLASS &&
            objects[uarmh->kind].skill == ARM_HELM && (uarmh->cursed ? rn2(2) : rn2(10))) {
            (void)get_wet(uarmh, true);
        }
        break;
    default:
        break;
    }
}

} // namespace

// The maximum rises by nxtra just when the healing overshoots it: 18 of 20 healed by 10 with nxtra
// 1 becomes 21 of 21, while 5 of 20 becomes 15 of 20.
void healup_mon(monster *mon, int nhp, int nxtra) {
    if (nhp) {
        mon->hp += nhp;
        if (mon->hp > mon->hp_max) {
            mon->hp_max += nxtra;
            mon->hp = mon->hp_max;
        }
    }
}

// Breaks a thrown potion on a monster or on the hero: the message, the shop's claim, the blow of
// the bottle, the effect of the kind, then the vapour. It owns obj and frees it at the end, so the
// caller must not use it again.
void potionhit(monster *mon, object *obj, bool your_fault) {
    const char *botlnam = bottlename();
    const bool hero = mon == &youmonst;
    // Stays 0 when the hero is the target, which makes the vapour certain to reach him.
    int distance = 0;
    // The shop settles for the broken bottle as soon as it is told broken: what follows (a hurt
    // that kills, the vapour, the name its kind asks for) can wait on a key, where a save (a
    // hang-up) finds the bottle on no list, and its bill line must then be gone with it.
    auto settle_with_the_shop = [obj] {
        // Matters inside a shop and for unpaid goods. The loss is charged first and the bill line
        // removed after; with no keeper the mark is merely cleared.
        if (*u.shops && obj->unpaid) {
            monster *shkp = shop_keeper(*in_rooms(u.x, u.y, RM_SHOP_BASE));
            if (!shkp) {
                obj->unpaid = 0;
            } else {
                (void)stolen_value(obj, u.x, u.y, shkp->peaceful, false);
                subfrombill(obj, shkp);
            }
        }
    };
    if (hero) {
        pline("%sがあなたの%sの上で壊れ破片となった．", botlnam, body_part(BODY_PART_HEAD));
        settle_with_the_shop();
        losehp(rnd(2), "投げられた薬で", KILLED_BY_AN);
    } else {
        distance = dist2(mon->x, mon->y, u.x, u.y);
        if (pos_in_sight(mon->x, mon->y)) {
            char target[256];
            if (mon->form->flags1 & BODY_NO_HEAD) {
                std::snprintf(target, sizeof target, "%s", mon_nam(mon));
            } else {
                std::snprintf(target, sizeof target, "%sの%s", s_suffix(mon_nam(mon)),
                              notonhead ? "身体" : "頭");
            }
            pline("%sが%sの上で壊れ破片となった．", botlnam, target);
        } else {
            pline("ガシャン！");
        }
        settle_with_the_shop();
        // In four cases of five the bottle costs a point, but never the last one, so the blow
        // itself cannot kill a monster.
        if (rn2(5) && mon->hp > 1) {
            mon->hp--;
        }
    }
    const bool target_seen = hero || pos_in_sight(mon->x, mon->y);
    if (obj->kind != POT_OIL && target_seen) {
        pline("%sは蒸発した．", xname(obj));
    }
    if (hero) {
        potion_on_hero(obj);
    } else if (mon->hp > 0) {
        // The effect must stay on the left of the test: with the two swapped, a potion the hero
        // did not throw would do nothing to the monster.
        const bool angered = potion_on_monster(mon, obj, your_fault) && your_fault;
        // Asked again because the effect may have killed it. A survivor with no grudge is merely
        // woken.
        if (mon->hp > 0) {
            if (angered) {
                wakeup(mon);
            } else {
                mon->asleep = 0;
            }
        }
    }
    // The distance is squared, so below 3 means an adjacent square, diagonals included, and there
    // the vapour arrives four times in five. A form that neither breathes nor has eyes is spared
    // it.
    if ((distance == 0 || (distance < 3 && rn2(5))) &&
        (!breathless(hero_form()) || !(hero_form()->flags1 & BODY_NO_EYES))) {
        potionbreathe(obj);
    } else if (obj->look_known && !objects_flag(obj->kind, KF_KIND_KNOWN) &&
               !objects[obj->kind].called_name && target_seen) {
        docall(obj);
    }
    // Comes after everything that reads the kind or the blessing of the potion.
    obfree(obj, nullptr);
}
