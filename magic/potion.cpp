// Potions: the hero's status timeouts and their setters, drinking, vapours, dipping and mixing.
#include "magic/potion.h"
#include "combat/mhitu.h"
#include "combat/weapon.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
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
#include "display/jconj.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// The effect told nothing of the kind; nothing noticeable happened. Reset for every drink.
int unkn = 0;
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

uint32_t &word(int p) {
    return u.props[p].intrinsic;
}

// A timeout lengthened by incr, kept inside its 24 bits whatever it held.
long lengthened(int p, long incr) {
    return itimeout_incr(static_cast<long>(word(p)), incr);
}

bool resists(int p, uint32_t form_bit) {
    return u_has(p) || (hero_form()->mresists & form_bit);
}

bool is_diluted(const object *obj) {
    return obj->erosion != 0;
}

void use_up(object *obj) {
    switch (obj->place) {
    case OBJ_FLOOR:
        useupf(obj, 1);
        break;
    case OBJ_INVENT:
        useup(obj);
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
        i = (i + 1) % NUM_ATTRS;
    }
}

void drink_water(object *obj) {
    if (!obj->blessed && !obj->cursed) {
        pline("水のような味がする．");
        u.nutrition += rnd(10);
        newuhs(false);
        return;
    }
    unkn++;
    bool unholy_nature = is_undead(hero_form()) || is_demon(hero_form()) || u.align_type < 0;
    if (unholy_nature) {
        if (obj->blessed) {
            pline("酸のように舌がひりひりする！");
            exercise(A_CON, false);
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
            if (u.were_species != NON_PM && !upolyd()) {
                you_were();
            }
            exercise(A_CON, true);
        }
        return;
    }
    if (obj->blessed) {
        You("畏怖の念に満たされた．");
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
    if (u_has(prop::detect_monsters)) {
        nothing++;
    }
    unkn++;
    uint32_t &word = u.props[prop::detect_monsters].intrinsic;
    incr_itimeout(&word, (word & PROP_TIMEOUT) > 299 ? 1 : rn2(40) + 21);
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            if (memory_glyph(x, y) == GLYPH_INVISIBLE) {
                unmap_object(x, y);
                newsym(x, y);
            }
            monster *m = level.monster_grid[x][y];
            if (m && !m->buried) {
                unkn = 0;
            }
        }
    }
    see_monsters();
    if (unkn) {
        You("心細くなった．");
    }
}

void drink_blood(object *obj) {
    unkn++;
    u.conduct.non_vegan_meals++;
    bool vampire =
        upolyd() ? (hero_form()->flags2 & NATURE_VAMPIRE) != 0 : urace.malenum == PM_VAMPIRE;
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
        lesshungry((is_diluted(obj) ? 1 : 2) * (vblood ? 400 : obj->blessed ? 15 : 10));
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
        make_vomiting(timeout_of(prop::vomiting) + d(10, 8), true);
        return;
    }
    u.conduct.non_vegetarian_meals++;
    bool monk = urole.malenum == PM_MONK;
    if (u.align_type > 0 || monk) {
        You("下劣なものを飲んでしまうことによる罪を%s感じた．", monk ? "激しく" : "");
        u.god_anger++;
        adjalign(-15);
    } else if (u.align_type == 0) {
        adjalign(-3);
    }
    exercise(A_CON, false);
    if (!u_has(prop::unchanging) && polymon(PM_VAMPIRE)) {
        u.poly_turns = 0;
    }
}

void gain_level(object *obj) {
    if (!obj->cursed) {
        pluslvl(false);
        if (obj->blessed) {
            u.experience = static_cast<int32_t>(rndexp(true));
        }
        return;
    }
    unkn++;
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

long itimeout(long val) {
    if (val >= static_cast<long>(PROP_TIMEOUT)) {
        return PROP_TIMEOUT;
    }
    if (val < 1) {
        return 0;
    }
    return val;
}

long itimeout_incr(long old, long incr) {
    return itimeout((old & static_cast<long>(PROP_TIMEOUT)) + incr);
}

void set_itimeout(uint32_t *which, long val) {
    *which = (*which & ~PROP_TIMEOUT) | static_cast<uint32_t>(itimeout(val));
}

void incr_itimeout(uint32_t *which, long incr) {
    set_itimeout(which, itimeout_incr(static_cast<long>(*which), incr));
}

void make_confused(long xtime, bool talk) {
    uint32_t old = word(prop::confusion);
    if (!xtime && old && talk) {
        You("%sがおさまった．", hero_hallucinating() ? "ヘロヘロ" : "混乱");
    }
    if ((xtime && !old) || (!xtime && old)) {
        flags.status_dirty = 1;
    }
    set_itimeout(&word(prop::confusion), xtime);
}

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

void make_sick(long xtime, const char *cause, bool talk, int type) {
    uint32_t &sick = word(prop::sick);
    const uint32_t old = sick;
    if (xtime > 0) {
        const species *form = hero_form();
        if (word(prop::sickness_resistance) || form->mlet == S_FUNGUS || form == &mons[PM_GHOUL] ||
            defends(DAMAGE_DISEASE, uwep)) {
            return;
        }
        if (!old) {
            // the hero is told whatever the caller asked
            You("病気で死にそうだ．");
        } else if (talk) {
            long left = static_cast<long>(old & PROP_TIMEOUT);
            Your("病状は%s悪化したようだ．", xtime <= left / 2 ? "致命的に" : "さらに");
        }
        set_itimeout(&sick, xtime);
        u.sick_kind = static_cast<uint8_t>(u.sick_kind | (type & SICK_ALL));
        flags.status_dirty = 1;
    } else if (old && (u.sick_kind & type & SICK_ALL)) {
        // only the two type bits of the byte belong to sickness
        u.sick_kind = static_cast<uint8_t>(u.sick_kind & ~(type & SICK_ALL));
        if (u.sick_kind & SICK_ALL) {
            if (talk) {
                You("ちょっとよくなった．");
            }
            set_itimeout(&sick, static_cast<long>(old & PROP_TIMEOUT) * 2);
        } else {
            if (talk) {
                pline("ああ助かった！");
            }
            sick = 0;
        }
        flags.status_dirty = 1;
    } else if (!old) {
        u.sick_cause[0] = '\0';
        return;
    }

    if (sick) {
        exercise(A_CON, false);
        if (cause) {
            // a cut falls between whole characters
            std::snprintf(u.sick_cause, sizeof u.sick_cause, "%s", cause);
            jcut(u.sick_cause, sizeof u.sick_cause - 1);
        } else {
            u.sick_cause[0] = '\0';
        }
    } else {
        u.sick_cause[0] = '\0';
    }
}

void make_vomiting(long xtime, bool talk) {
    if (word(prop::vomiting) && !xtime && talk) {
        You("吐き気がおさまった．");
    }
    set_itimeout(&word(prop::vomiting), xtime);
}

int make_hallucinated(long xtime, bool talk, long mask) {
    // both chosen before anything changes
    const char *message =
        xtime ? "ワーオ！何もかも全宇宙的視野で%sる！" : "何もかもが＊退屈＊に%sる．";
    const char *verb = hero_blind() ? "感じ" : "見え";
    uint32_t &resist = u.props[prop::hallucination_resistance].extrinsic;
    const uint32_t old = word(prop::hallucination);
    bool changed;
    if (mask) {
        changed = old != 0;
        if (!xtime) {
            resist |= static_cast<uint32_t>(mask);
        } else {
            resist &= ~static_cast<uint32_t>(mask);
        }
    } else {
        changed = resist == 0 && ((old != 0) != (xtime != 0));
        set_itimeout(&word(prop::hallucination), xtime);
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
        if (u_swallowed()) {
            swallowed(0);
        } else {
            see_monsters();
            see_objects();
            see_traps();
        }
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

void make_blinded(long xtime, bool talk) {
    uint32_t &blind = word(prop::blinded);
    const uint32_t old = blind;
    const bool could_see = !hero_blind();
    blind = xtime ? 1 : 0;
    const bool can_see_now = !hero_blind();
    blind = old;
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

    set_itimeout(&blind, xtime);

    if (could_see != can_see_now) {
        flags.status_dirty = 1;
        vision_full_recalc = 1;
        const species *form = hero_form();
        if (u_has(prop::telepathy) || form == &mons[PM_FLOATING_EYE] ||
            form == &mons[PM_MIND_FLAYER] || form == &mons[PM_MASTER_MIND_FLAYER] ||
            u_has(prop::infravision) || (form->flags3 & HABIT_INFRAVISION)) {
            see_monsters();
        }
    }
}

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
    if (obj->place == OBJ_INVENT) {
        useup(obj);
    } else {
        useupf(obj, 1);
    }
}

bool potion_from_sink(const object *obj) {
    return obj->class_code == POTION_CLASS && obj->species != 0;
}

int dodrink() {
    if (u.props[prop::strangled].intrinsic) {
        pline("息もできないのに，どうやって液体を飲むんだい？");
        return 0;
    }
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
    if (!obj || obj == &zeroobj) {
        return 0;
    }
    obj->in_use = 1;
    const char *look = obj_appearance(obj->kind);
    auto bottle_roll = [](int32_t count) { return count < 120 && !rn2(13 + 2 * count); };
    if (look && !std::strcmp(look, "milky") && bottle_roll(flags.ghost_count)) {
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
            nomul(-3);
            nomovemsg = "あなたは平静を取り戻した．";
        }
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

int dopotion(object *obj) {
    obj->in_use = 1;
    unkn = nothing = 0;
    int r = peffects(obj);
    if (r >= 0) {
        return r;
    }
    if (nothing) {
        unkn++;
        You("%s気分におそわれたが，すぐに消え去った．",
            hero_hallucinating() ? "ありきたりな" : "独特な");
    }
    if (obj->look_known && !objects_flag(obj->kind, KF_KIND_KNOWN)) {
        if (!unkn) {
            discover_object(obj->kind, true, true);
            more_experienced(0, 10);
        } else if (!objects[obj->kind].called_name) {
            docall(obj);
        }
    }
    use_up(obj);
    return 1;
}

int peffects(object *otmp) {
    int bc = bcsign(otmp);
    bool halluc = hero_hallucinating();
    bool blessed = otmp->blessed, cursed = otmp->cursed;
    switch (otmp->kind) {
    case POT_BOOZE:
        unkn++;
        pline("うぇっぷ！これは%s%sのような味がする！", is_diluted(otmp) ? "水割りの" : "",
              halluc ? "タンポポワイン" : "燃料オイル");
        if (!blessed) {
            make_confused(lengthened(prop::confusion, d(3, 8)), false);
        }
        if (!is_diluted(otmp)) {
            healup(1, 0, false, false);
        }
        u.nutrition += 10 * (2 + bc);
        newuhs(false);
        exercise(A_WIS, false);
        if (cursed) {
            You("気絶した．");
            multi = -rnd(15);
            nomovemsg = "頭痛とともに目覚めた．";
        }
        return -1;
    case POT_FRUIT_JUICE:
    case POT_SEE_INVISIBLE: {
        bool was_invisible = hero_invisible() && !hero_sees_invisible() && !hero_blind();
        unkn++;
        if (cursed) {
            pline("オェー！これは%s味がする．", halluc ? "熟しすぎた" : "腐った");
        } else {
            pline(halluc ? "これは%s天然%s果汁10%%の無濃縮還元飲料のような味がする．"
                         : "これは%s%sの味がする．",
                  is_diluted(otmp) ? "成分調整された" : "", fruitname(false));
        }
        if (otmp->kind == POT_FRUIT_JUICE) {
            u.nutrition += (is_diluted(otmp) ? 5 : 10) * (2 + bc);
            newuhs(false);
            return -1;
        }
        if (!cursed) {
            make_blinded(0, true);
        }
        if (blessed) {
            u.props[prop::see_invisible].intrinsic |= PROP_FROM_OUTSIDE;
        } else {
            incr_itimeout(&word(prop::see_invisible), rn2(100) + 750);
        }
        set_mimic_blocking();
        see_monsters();
        newsym(u.x, u.y);
        if (was_invisible && !hero_blind()) {
            You("透明である．しかし見えるようになった！");
            unkn--;
        }
        return -1;
    }
    case POT_SICKNESS:
        pline("ウェー！この薬は毒のような味がする．");
        if (blessed) {
            pline("(だが実のところ，それは少し古くなった%sだ．)", fruitname(true));
            if (urole.malenum != PM_HEALER) {
                losehp(1, "軽く汚染された薬で", KILLED_BY_AN);
            }
        } else {
            bool poison_res = resists(prop::poison_resistance, RESIST_POISON);
            bool healer = urole.malenum == PM_HEALER;
            if (poison_res) {
                pline("(だが実のところ，それは生物学的に汚染された%sだ．)", fruitname(true));
            }
            if (poison_res && healer) {
                pline("幸運なことに，あなたには免疫がある．");
            } else {
                int typ = rn2(NUM_ATTRS);
                if (!u.props[prop::fixed_abilities].extrinsic) {
                    poisontell(typ);
                    (void)adjattrib(typ, poison_res ? -1 : -(rn2(4) + 3), 1);
                }
                if (!poison_res) {
                    losehp(rnd(10) + 5 * cursed,
                           potion_from_sink(otmp) ? "汚染された水道水を飲んで"
                                                  : "汚染された薬を飲んで",
                           KILLED_BY_AN);
                }
                exercise(A_CON, false);
            }
        }
        if (halluc) {
            You("五感に衝撃を受けた！");
            make_hallucinated(0, false, 0);
        }
        return -1;
    case POT_SLEEPING:
        if (resists(prop::sleep_resistance, RESIST_SLEEP) || u.props[prop::free_action].extrinsic) {
            You("あくびをした．");
        } else {
            pline("突然眠ってしまった！");
            fall_asleep(-(rn2(10) + 25 - 12 * bc), true);
        }
        return -1;
    case POT_CLAIRVOYANCE:
        if (cursed) {
            nothing++;
            return -1;
        }
        if (!u.props[prop::clairvoyant].blocked) {
            if (halluc) {
                pline("見てみなよ！壁がシースルーだ！");
            }
            do_vicinity_map();
        }
        if (blessed) {
            incr_itimeout(&word(prop::clairvoyant), rn2(50) + 100);
        }
        return -1;
    case POT_CONFUSION:
        if (hero_confused()) {
            nothing++;
        } else if (halluc) {
            pline("なんかヘロヘロする！");
            unkn++;
        } else {
            pline("ほえ？私は誰？");
        }
        make_confused(lengthened(prop::confusion, rn2(7) + 16 - 8 * bc), false);
        return -1;
    case POT_HALLUCINATION:
        if (halluc || u.props[prop::hallucination_resistance].extrinsic ||
            (upolyd() && dmgtype(hero_form(), DAMAGE_HALLUCINATION))) {
            nothing++;
        } else {
            discover_object(POT_HALLUCINATION, true, true);
        }
        make_hallucinated(lengthened(prop::hallucination, rn2(200) + 600 - 300 * bc), true, 0);
        return -1;
    case POT_HEALING:
        You("気分がよくなった．");
        healup(d(5, 6) + 5 * bc, cursed ? 0 : 1, true, !cursed);
        exercise(A_CON, true);
        return -1;
    case POT_EXTRA_HEALING:
        You("気分がとてもよくなった．");
        healup(d(6, 8) + 5 * bc, blessed ? 5 : cursed ? 0 : 2, !cursed, true);
        make_hallucinated(0, true, 0);
        exercise(A_CON, true);
        exercise(A_STR, true);
        return -1;
    case POT_RESTORE_ABILITY:
    case SPE_RESTORE_ABILITY:
        restore_ability(otmp);
        return -1;
    case POT_BLINDNESS: {
        bool was_blind = hero_blind();
        if (was_blind) {
            nothing++;
        }
        make_blinded(lengthened(prop::blinded, rn2(200) + 250 - 125 * bc), !was_blind);
        return -1;
    }
    case POT_ESP: {
        const char *how = nullptr; // the gain, full or loss word
        bool halluc_words = halluc;
        uint32_t &word = u.props[prop::telepathy].intrinsic;
        if (cursed) {
            if (word) {
                how = halluc_words ? "の交信が途絶えた" : "消えてしまった";
            } else {
                unkn++;
            }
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
            You_feel(halluc_words ? "宇宙と%sような気がした．"
                                  : "精神的な鋭敏さが%sような気がした．",
                     how);
        }
        see_monsters();
        return -1;
    }
    case POT_GAIN_ENERGY: {
        if (cursed) {
            You("意気消沈した．");
        } else {
            pline("魔法のエネルギーがあなたの体に満ちた．");
        }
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
            u.energy_max += (u.energy - u.energy_max) / 2;
            u.energy = u.energy_max;
        }
        flags.status_dirty = 1;
        exercise(A_WIS, true);
        return -1;
    }
    case SPE_INVISIBILITY:
        if (u.props[prop::invisible].blocked && uarmc && uarmc->kind == MUMMY_WRAPPING) {
            You("%sの下がムズムズした．", xname(uarmc));
            return -1;
        }
        [[fallthrough]];
    case POT_INVISIBILITY:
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
        return -1;
    case POT_MONSTER_DETECTION:
    case SPE_DETECT_MONSTERS:
        if (blessed) {
            blessed_monster_detection();
            return -1;
        }
        if (monster_detect(otmp, 0)) {
            return 1;
        }
        exercise(A_WIS, true);
        return -1;
    case POT_OBJECT_DETECTION:
    case SPE_DETECT_TREASURE:
        if (object_detect(otmp, 0)) {
            return 1;
        }
        exercise(A_WIS, true);
        return -1;
    case POT_ENLIGHTENMENT:
        if (cursed) {
            unkn++;
            You("不安な気持になった．．．");
            exercise(A_WIS, false);
            return -1;
        }
        if (blessed) {
            (void)adjattrib(A_INT, 1, 0);
            (void)adjattrib(A_WIS, 1, 0);
        }
        You("自分自身が判るような気がした．．．");
        win_display_qzwindow(WIN_MESSAGE, false);
        enlightenment(0);
        pline("その感じはなくなった．");
        exercise(A_WIS, true);
        return -1;
    case POT_FULL_HEALING:
        You("完全に回復した．");
        healup(400, 4 + 4 * bc, !cursed, true);
        if (blessed && u.exp_level < u.exp_level_max) {
            u.exp_level_max--;
            pluslvl(false);
        }
        make_hallucinated(0, true, 0);
        exercise(A_STR, true);
        exercise(A_CON, true);
        return -1;
    case POT_LEVITATION:
    case SPE_LEVITATION: {
        uint32_t &word = u.props[prop::levitation].intrinsic;
        if (cursed) {
            word &= ~PROP_CONTROLLED;
        }
        if (!u_has(prop::levitation) && hero_form()->mlet != S_EYE) {
            word = (word & ~PROP_TIMEOUT) | 1;
            float_up();
            word &= ~PROP_TIMEOUT;
            if (cursed && !Is_waterlevel(&u.level_now)) {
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
        if (blessed) {
            incr_itimeout(&word, rn2(50) + 250);
            word |= PROP_CONTROLLED;
        } else {
            incr_itimeout(&word, rn2(140) + 10);
        }
        spoteffects(false);
        return -1;
    }
    case POT_POLYMORPH:
        You("少し%sな感じがした．", halluc ? "ありきたり" : "奇妙");
        if (!u_has(prop::unchanging)) {
            polyself(0);
        }
        return -1;
    case POT_SPEED:
        if (u_has(prop::wounded_legs) && !cursed && !u.steed) {
            heal_legs();
            unkn++;
            return -1;
        }
        [[fallthrough]];
    case SPE_HASTE_SELF:
        if ((u.props[prop::fast].intrinsic & ~PROP_PERMANENT) || u.props[prop::fast].extrinsic) {
            pline("%sにエネルギーが注ぎこまれるような感じがした．",
                  makeplural(body_part(BODY_PART_LEG)));
            unkn++;
        } else {
            You("突然%s速く移動できるようになった．",
                u.props[prop::fast].intrinsic ? "" : "とても");
        }
        exercise(A_DEX, true);
        incr_itimeout(&word(prop::fast), rn2(10) + 100 + 60 * bc);
        return -1;
    case POT_ACID:
        if (u.props[prop::acid_resistance].extrinsic || (hero_form()->mresists & RESIST_ACID)) {
            pline("%s味がする．", halluc ? "ぴりっとした" : "酸っぱい");
        } else {
            pline("喉が%s！", blessed ? "少し灼かれた" : cursed ? "灼け爛れた" : "酸に灼かれた");
            losehp(d(cursed ? 2 : 1, blessed ? 4 : 8), "酸の薬を飲んで", KILLED_BY_AN);
            exercise(A_CON, false);
        }
        if (u.props[prop::stoned].intrinsic) {
            fix_petrification();
        }
        unkn++;
        return -1;
    case POT_OIL:
        if (otmp->lit) {
            int pm = u.species_now;
            if (pm == PM_FLAMING_SPHERE || pm == PM_FIRE_VORTEX || pm == PM_FIRE_ELEMENTAL ||
                pm == PM_FIRE_VAMPIRE || pm == PM_SALAMANDER) {
                pline("あぁ，この一杯は生き返る．");
                exercise(A_WIS, true);
            } else {
                Your("%sは黒焦げになった．", body_part(BODY_PART_FACE));
                losehp(d(resists(prop::fire_resistance, RESIST_FIRE) ? 1 : 3, 4),
                       "燃えている油を飲んで", KILLED_BY_AN);
                exercise(A_WIS, false);
            }
        } else {
            pline(cursed ? "ひまし油のような味がする．" : "口あたりがよい！");
            exercise(A_WIS, false);
        }
        return -1;
    case POT_GAIN_ABILITY:
        if (cursed) {
            pline("ウェ！悪臭がする！");
            unkn++;
        } else if (u.props[prop::fixed_abilities].extrinsic) {
            nothing++;
        } else {
            for (int tries = 0; tries < NUM_ATTRS; tries++) {
                int i = blessed ? tries : rn2(NUM_ATTRS);
                bool last = tries == NUM_ATTRS - 1;
                if (adjattrib(i, 1, blessed || last ? 0 : -1) && !blessed) {
                    break;
                }
            }
        }
        return -1;
    case POT_GAIN_LEVEL:
        gain_level(otmp);
        return -1;
    case POT_INVULNERABILITY:
        incr_itimeout(&word(prop::invulnerable), rn2(4) + 8 + 4 * bc);
        You_feel(halluc ? "極上のヒーローのようだ！" : "無敵になった気がした！");
        return -1;
    case POT_PARALYSIS:
        if (u.props[prop::free_action].extrinsic) {
            You("一瞬動けなくなった．");
        } else {
            if (hero_levitating() || hero_form()->mlet == S_EYE || Is_airlevel(&u.level_now) ||
                Is_waterlevel(&u.level_now)) {
                You("空中で動けなくなった．");
            } else if (u.steed) {
                You("その場で動けなくなった！");
            } else {
                You("動けなくなった！");
            }
            nomul(-(rn2(10) + 25 - 12 * bc));
            nomovemsg = c_common_strings[CS_MOVE_AGAIN];
            exercise(A_DEX, false);
        }
        return -1;
    case POT_WATER:
        drink_water(otmp);
        return -1;
    case POT_BLOOD:
    case POT_VAMPIRE_BLOOD:
        drink_blood(otmp);
        return -1;
    case POT_AMNESIA:
        pline(halluc ? "これはシャンパンによく似た味だ！"
                     : "あなたが飲むと液体はシュッという音を立てて泡立った．");
        forget(blessed ? 1 : 3);
        if (halluc) {
            pline("ハクナマタタ！");
        } else {
            You("記憶がぼやけていくのを感じた．");
        }
        if (!blessed) {
            exercise(A_WIS, false);
            return -1;
        }
        if (curable_lycanthrope()) {
            You("%sへの親近感を忘れ去った！", jtrns_mon(mons[u.were_species].mname));
            you_unwere(false);
            u.were_species = NON_PM;
        }
        make_sick(0, nullptr, true, SICK_ALL);
        u.nutrition += rnd(50) + 50;
        newuhs(false);
        return -1;
    default:
        impossible("What a funny potion! (%u)", static_cast<unsigned>(otmp->kind));
        return 0;
    }
}

void djinni_from_bottle(object *obj) {
    monster *mtmp = makemon(&mons[PM_DJINNI], u.x, u.y, creation_flag::no_wait);
    if (!mtmp) {
        pline(obj->kind == MAGIC_LAMP ? "ランプは空っぽだった．" : "瓶は空っぽだった．");
        return;
    }
    if (!hero_blind()) {
        pline("煙の中から，%sが現れた！", a_monnam(mtmp));
        pline("%sは話しかけた．", Monnam(mtmp));
    } else {
        pline("ツンとする匂いがした．");
        pline("%sが話しかけた．", c_common_strings[CS_SOMETHING_CAP]);
    }
    int chance = rn2(5);
    if (obj->blessed) {
        chance = chance == 4 ? rnd(4) : 0;
    } else if (obj->cursed) {
        chance = chance == 0 ? rn2(4) : 4;
    }
    switch (chance) {
    case 0:
        verbalize("お前には借りができた．１つ願いをかなえてやろう！");
        makewish();
        mongone(mtmp);
        break;
    case 1:
        verbalize("私を助けてくれたことに感謝する！");
        (void)tamedog(mtmp, nullptr);
        break;
    case 2:
        verbalize("解放してくれたのはお前か！");
        mtmp->peaceful = 1;
        set_malign(mtmp);
        break;
    case 3:
        verbalize("さらばだ！");
        pline("%sは消えた．", Monnam(mtmp));
        mongone(mtmp);
        break;
    default:
        verbalize("おまえは私の眠りを妨げた．おろかものめ！");
        break;
    }
}

// ================================================================ dipping and mixing

bool is_poisonable(const object *obj) {
    int skill = objects[obj->kind].skill;
    return obj->class_code == WEAPON_CLASS && (skill <= 10 || (skill >= 18 && skill <= 22)) &&
           skill != -25 && obj->kind != STICK_OF_DYNAMITE;
}

namespace {

// Holy water blesses, unholy water curses; what is blessed already goes on to the other dips.
bool holy_dip(object *obj, object *water) {
    bool seeing = !hero_blind();
    char whose[OBJ_NAME_BUFSZ];
    (void)Shk_Your(whose, obj);
    if (water->blessed) {
        if (obj->cursed) {
            if (seeing) {
                pline("%s%sはうっすらと%s輝いた．", whose, xname(obj),
                      jconj_adj(hcolor("琥珀色の")));
            }
            uncurse(obj);
        } else if (!obj->blessed) {
            if (seeing) {
                pline("%s%sはぼんやりとした%sオーラにつつまれた．", whose, xname(obj),
                      hcolor("水色の"));
            }
            bless(obj);
        } else {
            return false;
        }
    } else if (water->cursed) {
        if (obj->blessed) {
            if (seeing) {
                pline("%s%sは%s輝いた．", whose, xname(obj), jconj_adj(hcolor("茶色の")));
            }
            unbless(obj);
        } else if (!obj->cursed) {
            if (seeing) {
                pline("%s%sは%sオーラにつつまれた．", whose, xname(obj), hcolor("黒い"));
            }
            curse(obj);
        } else {
            return false;
        }
    } else {
        if (artifact_wet(obj, true) != -1) {
            (void)zap_over_floor(u.x, u.y, artifact_wet(obj, false) - 1, nullptr);
        }
        return get_wet(obj, false);
    }
    obj->bless_known = 1;
    return true;
}

void used_potion(object *potion) {
    if (!objects_flag(potion->kind, KF_KIND_KNOWN) && !objects[potion->kind].called_name) {
        docall(potion);
    }
    useup(potion);
}

// Oil on what was dipped into it: lit, it burns; cursed, it slicks the fingers; on a weapon it
// takes off rust. -1 when the object is not one oil does anything to.
int dip_into_oil(object *obj, object *potion) {
    bool wise = false;
    if (potion->lit) {
        if (!catch_lit(obj)) {
            if (obj->proofed || obj_resists(obj, 5, 95) || !is_flammable(obj) ||
                obj->class_code == FOOD_CLASS) {
                pline("%sは一瞬燃え上がったように見えた．", Yname2(obj));
            } else {
                int material = objects_material(obj->kind);
                if ((material == MAT_PAPER || material == MAT_PLASTIC) && !obj->artifact) {
                    obj->erosion = 3;
                }
                pline("%sは燃えている油によって%s．", yname(obj),
                      obj->erosion == 3 ? "破壊された" : "傷つけられた");
                if (obj->erosion == 3) {
                    useupall(obj);
                } else {
                    if (obj->unpaid) {
                        verbalize("燃やしたのなら買ってもらうよ！");
                        bill_dummy_object(obj);
                    }
                    obj->erosion++;
                }
            }
        }
    } else if (potion->cursed) {
        pline("薬は飛び散りあなたの%sを油まみれにした．", makeplural(body_part(BODY_PART_FINGER)));
        incr_itimeout(&u.props[prop::glib].intrinsic, d(2, 10));
    } else if (is_weapon_like(obj)) {
        int material = objects_material(obj->kind);
        if ((material == MAT_IRON || material == MAT_COPPER) && !is_ammo(obj) &&
            (obj->erosion || obj->erosion2)) {
            pline("%sの%sが取れた．", Yname2(obj),
                  obj->erosion && obj->erosion2 ? "腐食と錆"
                  : obj->erosion                ? "錆"
                                                : "腐食");
            if (obj->erosion) {
                obj->erosion--;
            }
            if (obj->erosion2) {
                obj->erosion2--;
            }
            wise = true;
        } else {
            pline("%sは油の光沢できらりと光った．", Yname2(obj));
        }
    } else {
        return -1;
    }
    exercise(A_WIS, wise);
    discover_object(POT_OIL, true, true);
    useup(potion);
    win_update_inventory();
    return 1;
}

// Acid on a weapon or a piece of armour takes its proofing, or only dulls it.
int dip_into_acid(object *obj, object *potion) {
    if (!potion->blessed && obj->proofed) {
        pline("%sは金色の輝きを失った．", Yname2(obj));
        obj->proofed = 0;
        discover_object(POT_ACID, true, true);
        exercise(A_WIS, false);
        useup(potion);
    } else {
        pline("%sの色が少し鈍ったように見える．", Yname2(obj));
        exercise(A_WIS, false);
        used_potion(potion);
    }
    win_update_inventory();
    return 1;
}

// A lamp filled from a potion of oil; a flame on either side sets the oil off instead.
int fill_lamp(object *lamp, object *potion) {
    if (lamp->lit || potion->lit) {
        useup(potion);
        explode(u.x, u.y, 11, d(6, 6), 0, EXPL_FIERY);
        exercise(A_WIS, false);
        return 1;
    }
    if (lamp->kind == MAGIC_LAMP && lamp->enchantment == 0) {
        lamp->kind = OIL_LAMP;
        lamp->age = 0;
    }
    if (lamp->age > 1000) {
        pline("%sにはたっぷり入っている．", Yname2(lamp));
        potion->in_use = 0;
    } else {
        You("%sに油を入れた．", yname(lamp));
        check_unpaid(potion);
        lamp->age = std::min<int32_t>(lamp->age + 2 * potion->age, 1500);
        useup(potion);
        exercise(A_WIS, true);
    }
    discover_object(POT_OIL, true, true);
    lamp->enchantment = 1;
    win_update_inventory();
    return 1;
}

} // namespace

// ================================================================ upgrading

namespace {

// What a gain-level dip turns a kind into (0: nothing), with the charges the new kind gets
// (-1: kept), a ceiling they are cut down to (-1: none), and whether the count must be learnt
// again.
struct upgrade_step {
    int kind = 0;
    int charges = -1;
    int ceiling = -1;
    bool hide_count = false;
};

upgrade_step upgraded_kind(int kind) {
    auto either = [](int a, int b) { return rn2(2) ? b : a; };
    auto charged = [](int to, int charges) { return upgrade_step{to, charges, -1, true}; };
    switch (kind) {
    case ORCISH_DAGGER:
        return {DAGGER};
    case DAGGER:
    case GREAT_DAGGER:
        return {either(ELVEN_DAGGER, DARK_ELVEN_DAGGER)};
    case ELVEN_DAGGER:
    case DARK_ELVEN_DAGGER:
        return {GREAT_DAGGER};
    case KNIFE:
        return {STILETTO};
    case STILETTO:
        return {KNIFE};
    case AXE:
        return {BATTLE_AXE};
    case BATTLE_AXE:
        return {AXE};
    case DWARVISH_MATTOCK:
        return {PICK_AXE};
    case PICK_AXE:
        return {DWARVISH_MATTOCK};
    case ORCISH_SHORT_SWORD:
        return {SHORT_SWORD};
    case SHORT_SWORD:
    case ELVEN_SHORT_SWORD:
    case DARK_ELVEN_SHORT_SWORD:
        return {DWARVISH_SHORT_SWORD};
    case DWARVISH_SHORT_SWORD:
        return {either(ELVEN_SHORT_SWORD, DARK_ELVEN_SHORT_SWORD)};
    case BROADSWORD:
        return {ELVEN_BROADSWORD};
    case ELVEN_BROADSWORD:
        return {BROADSWORD};
    case CLUB:
        return {AKLYS};
    case AKLYS:
        return {CLUB};
    case WAR_HAMMER:
        return {HEAVY_HAMMER};
    case HEAVY_HAMMER:
        return {WAR_HAMMER};
    case BOW: {
        static const int bows[] = {ELVEN_BOW, DARK_ELVEN_BOW, YUMI};
        return {bows[rn2(3)]};
    }
    case ORCISH_BOW:
    case ELVEN_BOW:
    case DARK_ELVEN_BOW:
    case YUMI:
        return {BOW};
    case ARROW: {
        static const int arrows[] = {ELVEN_ARROW, DARK_ELVEN_ARROW, YA};
        return {arrows[rn2(3)]};
    }
    case ORCISH_ARROW:
    case ELVEN_ARROW:
    case DARK_ELVEN_ARROW:
    case YA:
        return {ARROW};
    case DARK_ELVEN_MITHRIL_COAT:
        return {ELVEN_MITHRIL_COAT};
    case ELVEN_MITHRIL_COAT:
        return {DARK_ELVEN_MITHRIL_COAT};
    case CHAIN_MAIL:
        return {ORCISH_CHAIN_MAIL};
    case ORCISH_CHAIN_MAIL:
        return {CHAIN_MAIL};
    case LEATHER_ARMOR:
        return {STUDDED_LEATHER_ARMOR};
    case STUDDED_LEATHER_ARMOR:
    case LEATHER_JACKET:
        return {LEATHER_ARMOR};
    case ROBE:
        return {either(ROBE_OF_PROTECTION, ROBE_OF_POWER)};
    case ROBE_OF_PROTECTION:
    case ROBE_OF_POWER:
        return {ROBE};
    case ORCISH_CLOAK:
    case DWARVISH_CLOAK:
    case CLOAK_OF_PROTECTION:
    case CLOAK_OF_INVISIBILITY:
    case CLOAK_OF_MAGIC_RESISTANCE:
    case CLOAK_OF_DISPLACEMENT:
        return {either(OILSKIN_CLOAK, ELVEN_CLOAK)};
    case OILSKIN_CLOAK:
    case ELVEN_CLOAK: {
        static const int cloaks[] = {CLOAK_OF_PROTECTION, CLOAK_OF_INVISIBILITY,
                                     CLOAK_OF_MAGIC_RESISTANCE, CLOAK_OF_DISPLACEMENT};
        return {cloaks[rn2(4)]};
    }
    case ELVEN_LEATHER_HELM:
        return {FEDORA};
    case FEDORA:
        return {ELVEN_LEATHER_HELM};
    case ORCISH_HELM:
    case HELM_OF_BRILLIANCE:
    case HELM_OF_TELEPATHY:
        return {DWARVISH_IRON_HELM};
    case DWARVISH_IRON_HELM:
        return {either(HELM_OF_BRILLIANCE, HELM_OF_TELEPATHY)};
    case DENTED_POT:
        return {ORCISH_HELM};
    case CORNUTHAUM:
        return {DUNCE_CAP};
    case DUNCE_CAP:
        return {CORNUTHAUM};
    case LEATHER_GLOVES:
        return {either(GAUNTLETS_OF_SWIMMING, GAUNTLETS_OF_DEXTERITY)};
    case GAUNTLETS_OF_SWIMMING:
    case GAUNTLETS_OF_DEXTERITY:
        return {LEATHER_GLOVES};
    case ELVEN_SHIELD:
        return {either(URUK_HAI_SHIELD, ORCISH_SHIELD)};
    case URUK_HAI_SHIELD:
    case ORCISH_SHIELD:
        return {ELVEN_SHIELD};
    case LARGE_SHIELD:
        return {DWARVISH_ROUNDSHIELD};
    case DWARVISH_ROUNDSHIELD:
        return {LARGE_SHIELD};
    case LOW_BOOTS:
        return {HIGH_BOOTS};
    case HIGH_BOOTS:
        return {LOW_BOOTS};
    case LARGE_BOX:
    case ICE_BOX:
        return {CHEST};
    case CHEST:
        return {ICE_BOX};
    case SACK:
        return {rn2(5) ? OILSKIN_SACK : BAG_OF_HOLDING};
    case OILSKIN_SACK:
        return {BAG_OF_HOLDING};
    case BAG_OF_HOLDING:
        return {OILSKIN_SACK};
    case SKELETON_KEY:
        return {LOCK_PICK};
    case LOCK_PICK:
    case CREDIT_CARD:
        return {SKELETON_KEY};
    case TALLOW_CANDLE:
        return {WAX_CANDLE};
    case WAX_CANDLE:
        return {TALLOW_CANDLE};
    case OIL_LAMP:
        return {BRASS_LANTERN};
    case BRASS_LANTERN:
        return {OIL_LAMP};
    case TIN_WHISTLE:
        return {MAGIC_WHISTLE};
    case MAGIC_WHISTLE:
        return {TIN_WHISTLE};
    case WOODEN_FLUTE:
        // Unlike the horn's and the harp's, the flute's new count stays as known as it was.
        return {MAGIC_FLUTE, rn2(5) + 10};
    case MAGIC_FLUTE:
        return {WOODEN_FLUTE};
    case TOOLED_HORN: {
        static const int horns[] = {FROST_HORN, FIRE_HORN, HORN_OF_PLENTY};
        const int to = horns[rn2(3)];
        return charged(to, rn2(5) + 10);
    }
    case FROST_HORN:
    case FIRE_HORN:
    case HORN_OF_PLENTY:
        return {TOOLED_HORN};
    case WOODEN_HARP:
        return charged(MAGIC_HARP, rn2(5) + 10);
    case MAGIC_HARP:
        return {WOODEN_HARP};
    case CRYSTAL_BALL:
        return {MAGIC_MARKER};
    case MAGIC_MARKER:
        return {CRYSTAL_BALL, -1, rn2(10) + 3, true};
    case TINNING_KIT:
        return {TIN_OPENER};
    case TIN_OPENER:
        return charged(TINNING_KIT, rn2(30) + 70);
    case BLINDFOLD:
        return {TOWEL};
    case TOWEL:
        return {BLINDFOLD};
    case SADDLE:
        return {LEASH};
    case LEASH:
        return {SADDLE};
    case LOADSTONE:
        return {FLINT};
    case FLINT:
        return {either(LUCKSTONE, HEALTHSTONE)};
    case FOOD_RATION:
    case CRAM_RATION:
        return {LEMBAS_WAFER};
    case LEMBAS_WAFER:
    case K_RATION:
    case C_RATION:
        return {either(CRAM_RATION, FOOD_RATION)};
    default:
        return {};
    }
}

// A name that would make the upgraded object an artifact of its new kind gets one letter
// changed, so that no artifact comes of a potion.
void spoil_artifact_name(object *obj, int new_kind) {
    if (!obj->name_length) {
        return;
    }
    char name[256];
    std::snprintf(name, sizeof name, "%s", obj_name(obj));
    int16_t named_kind = 0;
    if (!artifact_name(name, &named_kind) || named_kind != new_kind) {
        return;
    }
    const int len = static_cast<int>(std::strlen(name));
    if (len == 0) {
        return;
    }
    const int at = rn2(len);
    const char old = name[at];
    const bool upper = old >= 'A' && old <= 'Z';
    const char lower_old = upper ? static_cast<char>(old - 'A' + 'a') : old;
    char replacement = lower_old;
    while (replacement == lower_old) {
        replacement = static_cast<char>('a' + rn2(25));
    }
    name[at] = upper ? static_cast<char>(replacement - 'a' + 'A') : replacement;
    if (oname(obj, name) != obj) {
        panic("upgrade_obj: unhandled realloc");
    }
}

// A shop's goods changed into another kind: the keeper takes it ill and the old kind is
// charged for.
void upgrade_in_shop(object *obj, bool carried) {
    int ox = 0, oy = 0;
    if ((carried && !obj->unpaid) || obj->prior_kind || !get_obj_location(obj, &ox, &oy, 0) ||
        !costly_spot(ox, oy)) {
        return;
    }
    char room = 0;
    monster *shk = floor_shopkeeper(ox, oy, &room);
    if (!shk || (obj->free_of_charge &&
                 !(obj->contents && contained_cost(obj, shk, 0, false, false) > 0))) {
        return;
    }
    if (shk->peaceful) {
        if (*u.shops == room && !costly_spot(u.x, u.y)) {
            make_angry_shk(shk, ox, oy);
        } else {
            pline("%sは激怒した！", Monnam(shk));
            hot_pursuit(shk);
        }
    } else {
        Norep("%sは怒った！", Monnam(shk));
    }
    if (costly_spot(u.x, u.y) && *u.shops == room) {
        bill_dummy_object(obj);
    } else {
        object *contents = obj->contents;
        obj->contents = nullptr; // the contents stay the shop's; only the container changed
        (void)stolen_value(obj, ox, oy, false, false);
        obj->contents = contents;
    }
}

} // namespace

int upgrade_obj(object *obj) {
    if (obj->lit) {
        end_burn(obj, true);
    }
    if (obj->artifact || obj->kind > FLINT) {
        return 0;
    }
    const upgrade_step step = upgraded_kind(obj->kind);
    if (!step.kind) {
        return 0;
    }
    const bool carried = obj->place == OBJ_INVENT;
    spoil_artifact_name(obj, step.kind);
    upgrade_in_shop(obj, carried);

    uint32_t kept_mask = 0;
    if (carried) {
        if (obj == uskin) {
            rehumanize();
        }
        kept_mask = fillable_mask(step.kind, static_cast<uint32_t>(obj->worn_mask));
        if (obj->kind == LEASH && obj->species > 0) {
            o_unleash(obj);
        }
        if (obj->worn_mask) {
            remove_worn_item(obj, true);
        }
    }
    obj->kind = static_cast<int16_t>(step.kind);
    if (step.charges >= 0) {
        obj->enchantment = static_cast<int8_t>(step.charges);
    }
    if (step.ceiling >= 0 && obj->enchantment > step.ceiling) {
        obj->enchantment = static_cast<int8_t>(step.ceiling);
    }
    if (step.hide_count) {
        obj->detail_known = 0;
    }
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    obj->class_code = objects[obj->kind].class_code;
    if (!objects_flag(obj->kind, KF_HAS_DETAIL)) {
        obj->detail_known = 1;
    }
    if (carried && kept_mask) {
        setworn(obj, kept_mask);
        puton_worn_item(obj);
    }

    if (obj->kind == BAG_OF_HOLDING) {
        bool explodes = false;
        for (object *inner = obj->contents; inner && !explodes; inner = inner->next) {
            explodes = mbag_explodes(inner, 0);
        }
        if (explodes) {
            pline("鞄をアップグレードしたとたん，魔法の爆発を浴びた！");
            delete_contents(obj);
            if (carried) {
                useup(obj);
            } else {
                useupf(obj, obj->quantity);
            }
            losehp(d(6, 6), "魔法の爆発で", 0);
            return -1;
        }
    }
    return 1;
}

namespace {

// The colour a gem dissolved in acid gives its potion (null: it gives none).
const char *gem_colour(int gem) {
    switch (gem) {
    case RUBY:
        return "ruby";
    case JACINTH:
        return "orange";
    case SAPPHIRE:
        return "brilliant blue";
    case BLACK_OPAL:
        return "black";
    case EMERALD:
        return "emerald";
    case TURQUOISE:
        return "sky blue";
    case CITRINE:
        return "yellow";
    case AQUAMARINE:
        return "cyan";
    case AMBER:
        return "brown";
    case TOPAZ:
        return "murky";
    case JET:
        return "dark";
    case OPAL:
        return "cloudy";
    case CHRYSOBERYL:
        return "golden";
    case GARNET:
        return "pink";
    case AMETHYST:
        return "magenta";
    case JASPER:
        return "purple-red";
    case FLUORITE:
        return "white";
    case OBSIDIAN:
        return "effervescent";
    case AGATE:
        return "swirly";
    case JADE:
        return "dark green";
    default:
        return nullptr;
    }
}

// The first potion kind that looks the colour this game.
int potion_of_colour(const char *colour) {
    for (int k = bases[POTION_CLASS]; k < NUM_OBJECTS && objects[k].class_code == POTION_CLASS;
         k++) {
        const char *look = obj_appearance(k);
        if (look && !std::strcmp(look, colour)) {
            return k;
        }
    }
    return 0;
}

} // namespace

int mixtype(object *o1, object *o2) {
    if (o1->class_code == POTION_CLASS &&
        (o2->kind == POT_GAIN_LEVEL || o2->kind == POT_GAIN_ENERGY || o2->kind == POT_HEALING ||
         o2->kind == POT_EXTRA_HEALING || o2->kind == POT_FULL_HEALING ||
         o2->kind == POT_ENLIGHTENMENT || o2->kind == POT_FRUIT_JUICE)) {
        object *t = o1;
        o1 = o2;
        o2 = t;
    }
    int a = o1->kind, b = o2->kind;
    switch (a) {
    case POT_HEALING:
        if (b == POT_SPEED || b == POT_GAIN_LEVEL || b == POT_GAIN_ENERGY) {
            return POT_EXTRA_HEALING;
        }
        break;
    case POT_EXTRA_HEALING:
        if (b == POT_GAIN_LEVEL || b == POT_GAIN_ENERGY) {
            return POT_FULL_HEALING;
        }
        break;
    case POT_FULL_HEALING:
        if (b == POT_GAIN_LEVEL || b == POT_GAIN_ENERGY) {
            return POT_GAIN_ABILITY;
        }
        break;
    case POT_GAIN_LEVEL:
    case POT_GAIN_ENERGY:
        switch (b) {
        case POT_BOOZE:
            return POT_HALLUCINATION;
        case POT_FRUIT_JUICE:
            return POT_SEE_INVISIBLE;
        case POT_CONFUSION:
            return !rn2(3) ? POT_ENLIGHTENMENT : POT_BOOZE;
        case POT_HEALING:
            return POT_EXTRA_HEALING;
        case POT_EXTRA_HEALING:
            return POT_FULL_HEALING;
        case POT_FULL_HEALING:
            return POT_GAIN_ABILITY;
        default:
            break;
        }
        break;
    case POT_FRUIT_JUICE:
        switch (b) {
        case POT_GAIN_ENERGY:
        case POT_GAIN_LEVEL:
            return POT_SEE_INVISIBLE;
        case POT_SPEED:
            return POT_BOOZE;
        case POT_SICKNESS:
        case POT_BLOOD:
        case POT_VAMPIRE_BLOOD:
            return b;
        default:
            break;
        }
        break;
    case POT_ENLIGHTENMENT:
        switch (b) {
        case POT_FRUIT_JUICE:
            return POT_BOOZE;
        case POT_LEVITATION:
            return rn2(3) ? POT_GAIN_LEVEL : 0;
        case POT_BOOZE:
            return POT_CONFUSION;
        default:
            break;
        }
        break;
    case UNICORN_HORN:
        switch (b) {
        case POT_SICKNESS:
            return POT_FRUIT_JUICE;
        case POT_CONFUSION:
        case POT_HALLUCINATION:
        case POT_BLINDNESS:
        case POT_BLOOD:
        case POT_VAMPIRE_BLOOD:
            return POT_WATER;
        default:
            break;
        }
        break;
    case AMETHYST:
        if (b == POT_BOOZE) {
            return POT_FRUIT_JUICE;
        }
        break;
    default:
        break;
    }
    if (o1->class_code == GEM_CLASS && b == POT_ACID) {
        if (a == DILITHIUM_CRYSTAL) {
            return POT_WATER;
        }
        const char *colour = gem_colour(a);
        return colour ? potion_of_colour(colour) : 0;
    }
    return 0;
}

namespace {

// The mixture went off in the hero's face: both are gone and the hero is hurt.
void mixture_explodes(object *obj, object *potion, object *vapour) {
    exercise(A_STR, false);
    if (!(breathless(hero_form()) && (hero_form()->flags1 & BODY_NO_EYES))) {
        potionbreathe(vapour);
    }
    useup(obj);
    useup(potion);
    losehp(hero_resists_acid() ? rnd(5) : rnd(10), "調合の失敗で", KILLED_BY_AN);
}

// A thing dipped into a potion of polymorph, or that potion dipped into another.
int polymorph_dip(object *obj, object *potion) {
    object *poly = potion->kind == POT_POLYMORPH ? potion : obj;
    object *other = poly == potion ? obj : potion; // the one that changes
    if ((obj->kind == POT_POLYMORPH && potion->kind == POT_POLYMORPH) ||
        other->kind == WAN_POLYMORPH || other->kind == SPE_POLYMORPH || other == uball ||
        other == uskin || obj_resists(poly, 5, 95)) {
        pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        potion->in_use = 0;
        return 1;
    }
    u.conduct.objects_polymorphed++;
    const int before = other->kind;
    const bool wielded = other == uwep, swapped = other == uswapwep, quivered = other == uquiver;
    object *changed = poly_obj(other, 0);
    if (changed) {
        if (wielded) {
            setuwep(changed);
        } else if (swapped) {
            setuswapwep(changed);
        } else if (quivered) {
            setuqwep(changed);
        }
    }
    if (changed && changed->kind != before) {
        discover_object(POT_POLYMORPH, true, true);
        useup(poly);
        prinv(nullptr, changed, 0);
    } else {
        pline("何も起こらなかったようだ．");
        used_potion(poly);
    }
    return 1;
}

// A unicorn horn or a gem dipped into a potion changes one potion of it; -1 when nothing mixes.
int change_potion(object *obj, object *potion) {
    const int made = mixtype(obj, potion);
    if (!made) {
        return -1;
    }
    const int old_kind = potion->kind;
    const bool seen = potion->look_known;
    const bool cursed = obj->cursed; // a gem that dissolves is gone before its curse passes on
    char old_colour[OBJ_NAME_BUFSZ] = "";
    if (seen) {
        std::snprintf(old_colour, sizeof old_colour, "%s",
                      jtrns_obj('!', hcolor(obj_appearance(old_kind))));
    }
    object *single = potion->quantity > 1 ? splitobj(potion, 1) : potion;
    if (obj->class_code == GEM_CLASS && old_kind == POT_ACID) {
        object *gem = obj->quantity > 1 ? splitobj(obj, 1) : obj;
        if (gem->kind == DILITHIUM_CRYSTAL || single->cursed || !rn2(10)) {
            if (hero_hallucinating() && gem->kind == DILITHIUM_CRYSTAL) {
                pline("危険です艦長！ このままではワープコアが破壊されます！");
            }
            pline("ボーンッ！ %sが爆発した！", xname(gem));
            mixture_explodes(gem, single, single);
            return 1;
        }
        pline("%sは%sに溶けた．", The(xname(gem)), the(xname(single)));
        discover_object(POT_ACID, true, true);
        useup(gem);
    }
    if (single->unpaid && costly_spot(u.x, u.y)) {
        You("使ってしまった，賠償せねばならない．");
        bill_dummy_object(single);
    }
    if (made == old_kind) {
        if (single != potion && !merged(&potion, &single)) {
            impossible("singlepotion won't merge with parent potion.");
        }
        win_update_inventory();
        return 1;
    }
    single->blessed = 0;
    single->kind = static_cast<int16_t>(made);
    if (made == POT_WATER) {
        single->erosion = 0;
        single->cursed = 0;
    } else {
        single->cursed = cursed;
    }
    single->bless_known = 0;
    if (hero_blind()) {
        single->look_known = 0;
    } else {
        single->look_known = !hero_hallucinating();
        if (made == POT_WATER) {
            pline("%s薬は透明になった．", old_colour);
        } else {
            pline("%s薬は%s薬になった．", old_colour, jtrns_obj('!', hcolor(obj_appearance(made))));
        }
    }
    if (seen && !objects_flag(old_kind, KF_KIND_KNOWN) && !objects[old_kind].called_name) {
        object *blank = mksobj(old_kind, false, false);
        blank->look_known = 1;
        docall(blank);
        dealloc_obj(blank);
    }
    freeinv(single);
    (void)hold_another_object(single, "お手玉して%sを落としてしまった！", doname(single), nullptr);
    win_update_inventory();
    return 1;
}

} // namespace

int dodip() {
    static const char allclasses[] = {ANY_CLASS_CODE, 0};
    object *obj = getobj(allclasses, "dip");
    if (!obj || obj == &zeroobj || obj == &thisplace) {
        return 0;
    }
    int ter = level.cells[u.x][u.y].terrain;
    if (ter == TER_FOUNTAIN) {
        if (yn_function("泉に浸しますか？", "ynq", 'n') == 'y') {
            dipfountain(obj);
            return 1;
        }
    } else if (ter == TER_TOILET) {
        if (yn_function("トイレに浸しますか？", "ynq", 'n') == 'y') {
            diptoilet(obj);
            return 1;
        }
    } else if (is_pool(u.x, u.y)) {
        char q[256];
        const char *water = waterbody_name(u.x, u.y);
        std::snprintf(q, sizeof q, "%sに浸しますか？", water);
        if (yn_function(q, "ynq", 'n') == 'y') {
            if (hero_levitating() || hero_form()->mlet == S_EYE) {
                floating_above(water);
            } else if (u.steed && !(u.steed->form->flags1 & BODY_SWIMS) &&
                       u.skills[skill::riding].level <= 1) {
                rider_cant_reach();
            } else {
                (void)get_wet(obj, false);
                if (obj->kind == POT_ACID) {
                    useup(obj);
                }
            }
            return 1;
        }
    }
    static const char beverages[] = {POTION_CLASS, 0};
    object *potion = getobj(beverages, "dip into");
    if (!potion) {
        return 0;
    }
    if (potion == obj && potion->quantity == 1) {
        pline("これは薬瓶だ！クラインの壷じゃない！");
        return 0;
    }
    if (obj->kind == POT_WATER && potion->kind != POT_WATER) {
        object *t = obj;
        obj = potion;
        potion = t;
    }
    potion->in_use = 1;
    if (potion->kind == POT_WATER) {
        if (holy_dip(obj, potion)) {
            potion->in_use = 0;
            used_potion(potion);
            return 1;
        }
    } else if (potion->kind == POT_AMNESIA) {
        if (potion == obj) {
            potion = splitobj(obj, 1); // a stack dipped into itself loses only one of its own
            potion->in_use = 1;
        }
        if (get_wet(obj, true)) {
            potion->in_use = 0;
            used_potion(potion);
            return 1;
        }
    } else if (potion->kind == POT_POLYMORPH || obj->kind == POT_POLYMORPH) {
        return polymorph_dip(obj, potion);
    } else if (potion->kind == POT_RESTORE_ABILITY && obj->prior_kind) {
        (void)stop_timer(TT_UNPOLY_OBJ, obj);
        obj->prior_kind = 0;
        if (!hero_blind()) {
            pline("%sのぼんやりした感じがなくなった．", Yname2(obj));
        }
        useup(potion);
        return 1;
    } else if (obj->class_code == POTION_CLASS && obj->kind != potion->kind) {
        pline("薬は調合された．．．");
        if (obj->cursed || obj->kind == POT_ACID || potion->cursed || potion->kind == POT_ACID ||
            !rn2(10)) {
            pline("バーン！爆発した！");
            mixture_explodes(obj, potion, obj);
            return 1;
        }
        obj->blessed = obj->cursed = obj->bless_known = 0;
        if (hero_blind() || hero_hallucinating()) {
            obj->look_known = 0;
        }
        int kind = mixtype(obj, potion);
        if (!kind) {
            if (is_diluted(obj)) {
                kind = POT_WATER;
            } else {
                switch (rnd(8)) {
                case 1:
                    kind = POT_WATER;
                    break;
                case 2:
                case 3:
                    kind = POT_SICKNESS;
                    break;
                case 4: {
                    object *o = mkobj(POTION_CLASS, false);
                    kind = o->kind;
                    dealloc_obj(o);
                    break;
                }
                default:
                    if (!hero_blind()) {
                        pline("混ぜると薬は明るく輝き，蒸発した．");
                    }
                    useup(obj);
                    useup(potion);
                    return 1;
                }
            }
        }
        obj->kind = static_cast<int16_t>(kind);
        obj->erosion = kind == POT_WATER ? 0 : 1;
        if (kind == POT_WATER) {
            if (!hero_hallucinating()) {
                pline("薬を混ぜると泡だ%s．", hero_blind() ? "った" : "ち，澄んだ");
            }
        } else if (!hero_blind()) {
            pline("混ぜた薬は%s薬に見える．", jtrns_obj('!', obj_appearance(kind)));
        }
        useup(potion);
        win_update_inventory();
        return 1;
    }
    if (potion->kind == POT_INVISIBILITY && !obj->invisible && obj->kind != MUMMY_WRAPPING &&
        obj->class_code != COIN_CLASS) {
        obj->invisible = 1;
        if (!hero_blind()) {
            if (hero_sees_invisible()) {
                pline("ゲーッ！%sは突然透き通って見えるようになった！", xname(obj));
            } else {
                pline("%sはどこに行った？", xname(obj));
            }
        }
        potion->in_use = 0;
        used_potion(potion);
        return 1;
    }
    if (potion->kind == POT_SEE_INVISIBLE && obj->invisible) {
        obj->invisible = 0;
        if (!hero_blind()) {
            if (hero_sees_invisible()) {
                You("%sはもう透き通っているように見えない．", xname(obj));
            } else {
                pline("%sは今までどこに行ってたんだ！", xname(obj));
            }
        }
        potion->in_use = 0;
        used_potion(potion);
        return 1;
    }
    if (is_poisonable(obj)) {
        if (potion->kind == POT_SICKNESS && !obj->trapped) {
            char what[256];
            std::snprintf(what, sizeof what, potion->quantity > 1 ? "%sのひとつ" : "%s",
                          the(xname(potion)));
            pline("%sが%sに塗られた．", what, the(xname(obj)));
            obj->trapped = 1;
            potion->in_use = 0;
            used_potion(potion);
            return 1;
        }
        if ((potion->kind == POT_HEALING || potion->kind == POT_EXTRA_HEALING ||
             potion->kind == POT_FULL_HEALING) &&
            obj->trapped) {
            pline("毒が%sから剥げおちた．", the(xname(obj)));
            obj->trapped = 0;
            potion->in_use = 0;
            used_potion(potion);
            return 1;
        }
    }
    if (potion->kind == POT_OIL) {
        const int res = dip_into_oil(obj, potion);
        if (res >= 0) {
            return res;
        }
    }
    if (potion->kind == POT_GAIN_LEVEL) {
        const int res = upgrade_obj(obj);
        if (res != 0) {
            if (res > 0) {
                pline("むむ！ 浸してしまった物はリコールできない．");
                prinv(nullptr, obj, 0);
            }
            used_potion(potion);
            win_update_inventory();
            exercise(A_WIS, true);
            return 1;
        }
    }
    if (potion->kind == POT_ACID &&
        (obj->class_code == WEAPON_CLASS || obj->class_code == ARMOR_CLASS || is_weptool(obj))) {
        return dip_into_acid(obj, potion);
    }
    if (potion->kind == POT_OIL && (obj->kind == OIL_LAMP || obj->kind == MAGIC_LAMP)) {
        return fill_lamp(obj, potion);
    }
    potion->in_use = 0;
    if (obj->kind == UNICORN_HORN || obj->class_code == GEM_CLASS) {
        const int res = change_potion(obj, potion);
        if (res >= 0) {
            return res;
        }
    }
    pline("面白い．．．");
    return 1;
}

// ================================================================ vapours

monster *split_mon(monster *mon, monster *attacker) {
    char reason[MONNAM_BUFSZ + 16] = "";
    if (attacker) {
        std::snprintf(reason, sizeof reason, "%sの熱で",
                      attacker == &youmonst ? "あなた" : mon_nam(attacker));
    }
    if (mon == &youmonst) {
        monster *copy = cloneu(); // the copy takes half of the form's hit points
        if (copy) {
            flags.status_dirty = 1;
            You("%s分裂した！", reason);
        }
        return copy;
    }
    monster *copy = clone_mon(mon, 0, 0); // likewise for a monster's
    if (copy && canspotmon(mon)) {
        pline("%sは%s分裂した！", Monnam(mon), reason);
    }
    return copy;
}

const char *bottlename() {
    static const char *const bottlenames[] = {"瓶",       "玻璃瓶", "一升瓶",  "水差し",
                                              "フラスコ", "壷",     "ガラス瓶"};
    static_assert(sizeof bottlenames / sizeof bottlenames[0] == 7);
    return bottlenames[rn2(7)];
}

void potionbreathe(object *obj) {
    bool kn = false;
    const species *f = hero_form();
    auto heal_one = [](int32_t &hp, int32_t max) {
        if (hp < max) {
            hp++;
            flags.status_dirty = 1;
        }
    };
    switch (obj->kind) {
    case POT_RESTORE_ABILITY:
    case POT_GAIN_ABILITY:
        if (obj->cursed) {
            if (!breathless(f)) {
                pline("ウゲェ！薬はものすごい臭いがする！");
            } else if (!(f->flags1 & BODY_NO_EYES)) {
                Your("%sがずきずきする！", body_part(BODY_PART_EYE));
            }
        } else {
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
        break;
    case POT_FULL_HEALING:
    case POT_EXTRA_HEALING:
    case POT_HEALING: {
        int times = obj->kind == POT_HEALING ? 1 : obj->kind == POT_EXTRA_HEALING ? 2 : 3;
        while (times-- > 0) {
            if (upolyd()) {
                heal_one(u.poly_hp, u.poly_hp_max);
            }
            heal_one(u.hp, u.hp_max);
        }
        exercise(A_CON, true);
        break;
    }
    case POT_SICKNESS:
        if (urole.malenum != PM_HEALER) {
            int32_t &hp = upolyd() ? u.poly_hp : u.hp;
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
        if (u.props[prop::free_action].extrinsic) {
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
        if (u.props[prop::free_action].extrinsic || resists(prop::sleep_resistance, RESIST_SLEEP)) {
            You("あくびをした．");
        } else {
            You("すこし疲れた．");
            nomul(-rnd(5));
            nomovemsg = c_common_strings[CS_MOVE_AGAIN];
            exercise(A_DEX, false);
        }
        break;
    case POT_BLINDNESS:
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
        bool vampire = upolyd() ? (f->flags2 & NATURE_VAMPIRE) != 0 : urace.malenum == PM_VAMPIRE;
        if (vampire) {
            exercise(A_WIS, false);
            You("%s喪失感におそわれた．", obj->kind == POT_VAMPIRE_BLOOD ? "恐ろしい" : "");
        } else {
            exercise(A_CON, false);
        }
        break;
    }
    case POT_AMNESIA:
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
        break;
    case POT_ACID:
    case POT_POLYMORPH:
        exercise(A_CON, false);
        break;
    default:
        break;
    }
    if (obj->look_known) {
        if (kn) {
            discover_object(obj->kind, true, true);
        } else if (!objects_flag(obj->kind, KF_KIND_KNOWN) && !objects[obj->kind].called_name &&
                   !hero_blind()) {
            docall(obj);
        }
    }
}

// ================================================================ getting wet

namespace {

bool unpaid_in_shop(const object *obj) {
    return obj->unpaid ||
           (obj->place == OBJ_FLOOR && costly_spot(obj->x, obj->y) && !obj->free_of_charge);
}

// The shopkeeper bills what the water spoilt.
void bill_spoilt(object *obj, const char *what) {
    if (unpaid_in_shop(obj)) {
        You("%s，賠償せねばならない．", what);
        bill_dummy_object(obj);
    }
}

void pre_downgrade_obj(object *obj, bool *used) {
    if (!*used) {
        Your("%sは一瞬泡立った．", xname(obj));
        if (unpaid_in_shop(obj)) {
            You("それの質を落してしまったため，賠償せねばならない．");
            bill_dummy_object(obj);
        }
    }
    *used = true;
}

void downgrade_obj(object *obj, int kind, bool *used) {
    pre_downgrade_obj(obj, used);
    obj->kind = static_cast<int16_t>(kind);
    obj->enchantment = 0;
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    flags.status_dirty = 1;
}

} // namespace

bool get_wet(object *obj, bool amnesia) {
    if (snuff_lit(obj)) {
        return true;
    }
    if (obj->greased) {
        grease_protect(obj, nullptr, &youmonst);
        return false;
    }
    bool used = false;
    bool general = true; // the rust and the drain that every other kind gets
    switch (obj->class_code) {
    case POTION_CLASS:
        general = false;
        if (obj->kind == POT_WATER) {
            if (!amnesia) {
                return false;
            }
            Your("%sは泡立ちはじめた．", xname(obj));
            obj->kind = POT_AMNESIA;
            obj->erosion = 0;
            used = true;
        } else if (obj->kind == POT_AMNESIA) {
            Your("%sは気が抜けてきた．", xname(obj));
            obj->kind = POT_WATER;
            obj->erosion = 0;
            used = true;
        } else if (obj->kind == POT_ACID) {
            pline("激しく沸騰した！");
            You("爆発に巻き込まれた！");
            losehp(rnd(10), "初等化学実験で", KILLED_BY);
            if (amnesia) {
                You("一瞬，爆発の原因を失念してしまった！");
                forget(rn2(3) + 2);
            }
            discover_object(POT_ACID, true, true);
            used = true;
        } else {
            if (amnesia) {
                pline("%sは完全に薄まった．", xname(obj));
            } else {
                pline("%sは%s薄まった．", xname(obj), is_diluted(obj) ? "さらに" : "");
            }
            bill_spoilt(obj, "薄めてしまった");
            if (is_diluted(obj) || amnesia) {
                obj->kind = POT_WATER;
                obj->erosion = 0;
                obj->blessed = obj->cursed = 0;
            } else {
                obj->erosion = 1;
            }
            used = true;
        }
        break;
    case SCROLL_CLASS:
        general = false;
        if (obj->kind != SCR_MAIL && obj->kind != SCR_BLANK_PAPER) {
            if (!hero_blind()) {
                pline("巻物の文字は薄れた．");
            }
            bill_spoilt(obj, "文字を消してしまった");
            obj->kind = SCR_BLANK_PAPER;
            obj->enchantment = 0;
            used = true;
        }
        break;
    case SPBOOK_CLASS:
        general = false;
        if (obj->kind == SPE_BOOK_OF_THE_DEAD) {
            pline("%sは突然熱くなり，蒸気がたちこめ，乾いてしまった．", The(xname(obj)));
            return false;
        }
        if (obj->kind != SPE_BLANK_PAPER) {
            if (!hero_blind()) {
                pline("魔法書の文字は薄れた．");
            }
            bill_spoilt(obj, "文字を消してしまった");
            obj->kind = SPE_BLANK_PAPER;
            used = true;
        }
        break;
    case GEM_CLASS:
        general = false;
        if (amnesia && (obj->kind == LUCKSTONE || obj->kind == HEALTHSTONE ||
                        obj->kind == LOADSTONE || obj->kind == TOUCHSTONE)) {
            downgrade_obj(obj, FLINT, &used);
        }
        break;
    case TOOL_CLASS:
        general = objects[obj->kind].skill != 0;
        if (amnesia && !obj->artifact) {
            switch (obj->kind) {
            case MAGIC_CANDLE:
                downgrade_obj(obj, rn2(2) ? TALLOW_CANDLE : WAX_CANDLE, &used);
                break;
            case MAGIC_LAMP:
                downgrade_obj(obj, OIL_LAMP, &used);
                break;
            case MAGIC_WHISTLE:
                downgrade_obj(obj, TIN_WHISTLE, &used);
                break;
            case MAGIC_FLUTE:
                downgrade_obj(obj, WOODEN_FLUTE, &used);
                break;
            case FROST_HORN:
            case FIRE_HORN:
            case HORN_OF_PLENTY:
                downgrade_obj(obj, TOOLED_HORN, &used);
                break;
            case MAGIC_HARP:
                downgrade_obj(obj, WOODEN_HARP, &used);
                break;
            case DRUM_OF_EARTHQUAKE:
                downgrade_obj(obj, LEATHER_DRUM, &used);
                break;
            case MAGIC_MARKER:
                if (obj->enchantment > 0) {
                    pre_downgrade_obj(obj, &used);
                    int left = obj->enchantment - (rn2(10) + 3);
                    obj->enchantment = static_cast<int8_t>(left < 0 ? 0 : left);
                }
                break;
            default:
                break;
            }
        }
        break;
    default:
        break;
    }
    if (general) {
        if (artifact_wet(obj, false) != -1) {
            return true;
        }
        if (amnesia && obj->enchantment > 0) {
            pre_downgrade_obj(obj, &used);
            (void)drain_item(obj);
        }
        if (objects_material(obj->kind) == MAT_IRON && !obj->proofed && obj->erosion < 3 &&
            !rn2(2)) {
            pline("%sは%s錆びた．", xname(obj), obj->erosion ? "さらに" : "");
            obj->erosion++;
            if (!used) {
                bill_spoilt(obj, "価値を下げてしまった");
            }
            used = true;
        }
    }
    if (amnesia) {
        if (obj->proofed && !rn2(13)) {
            pre_downgrade_obj(obj, &used);
            obj->proofed = 0;
        }
        if (obj->blessed || (obj->cursed && obj->kind == POT_WATER)) {
            pre_downgrade_obj(obj, &used);
        } else if (obj->cursed && !used) {
            Your("%sは一瞬泡立った．", xname(obj));
            used = true;
        }
        obj->blessed = obj->cursed = 0;
    }
    if (used) {
        win_update_inventory();
        return true;
    }
    pline("%sは濡れた．", xname(obj));
    return false;
}

// ---- thrown potions -------------------------------------------------------------------------

namespace {

// The monster falls ill from the potion: its hit points and their maximum may halve.
void potion_illness(monster *mon) {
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

// The potion's kind acts on the monster; false when the monster is not to be angered.
bool potion_on_monster(monster *mon, object *obj, bool your_fault) {
    const int s = monsndx(mon->form);
    const bool seen = can_see_monster(mon);
    const bool pestilence = s == PM_PESTILENCE;
    switch (obj->kind) {
    case POT_HEALING:
        if (pestilence) {
            potion_illness(mon);
            return true;
        }
        if (seen) {
            pline("%sは気分がよさそうだ．", Monnam(mon));
        }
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
            const int base = 64 + rn2(32);
            const int extra = rn2(32);
            const int btmp = base + extra * (resist(mon, POTION_CLASS, 0, 0) ? 0 : 1);
            mon->blind_timer = static_cast<uint8_t>(std::min(btmp + mon->blind_timer, 127));
            mon->can_see = 0;
        }
        return true;
    case POT_WATER:
        if (is_undead(mon->form) || is_demon(mon->form) || is_were(mon->form)) {
            if (obj->blessed) {
                writhes(mon);
                potion_hurts(mon, d(2, 6), your_fault);
                if (mon->hp > 0 && is_were(mon->form) && !is_human(mon->form)) {
                    new_were(mon);
                }
                return true;
            }
            if (obj->cursed) {
                if (seen) {
                    pline("%sはより元気になったように見える．", Monnam(mon));
                }
                mon->hp = std::min(mon->hp + d(2, 6), mon->hp_max);
                if (is_were(mon->form) && is_human(mon->form) &&
                    !u_has(prop::protection_from_shape_changers)) {
                    new_were(mon);
                }
                return false;
            }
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
        switch (s) {
        case PM_WIZARD_OF_YENDOR:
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
            if (sphere_or_golem(mon, your_fault)) {
                mon->tameness = 0;
            }
            return true;
        default:
            break;
        }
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
        if (!is_covetous(mon->form) && !rn2(4) && !resist(mon, POTION_CLASS, 0, 0)) {
            if (seen) {
                if (mon->asleep) {
                    wakeup(mon);
                    pline("%sは目覚めたが戸惑っているようだ！", Monnam(mon));
                } else {
                    pline("%sは戸惑っているようだ！", Monnam(mon));
                }
            }
            mon->peaceful = 1;
            mon->tameness = 0;
            return false;
        }
        return true;
    default:
        return true;
    }
}

// The potion's kind acts on the hero it broke on.
void potion_on_hero(object *obj) {
    switch (obj->kind) {
    case POT_ACID:
        if (!resists(prop::acid_resistance, RESIST_ACID)) {
            pline("%s灼かれる！", obj->blessed ? "少し" : obj->cursed ? "はげしく" : "");
            losehp(d(obj->cursed ? 2 : 1, obj->blessed ? 4 : 8), "酸の薬を浴びて", KILLED_BY_AN);
        }
        break;
    case POT_POLYMORPH:
        You("%sな感じがした．", hero_hallucinating() ? "ありきたり" : "奇妙");
        if (!u_has(prop::unchanging) && !u.props[prop::antimagic].extrinsic &&
            !(upolyd() && resists_magm(&youmonst))) {
            polyself(0);
        }
        break;
    case POT_OIL:
        if (obj->lit) {
            splatter_burning_oil(u.x, u.y);
        }
        break;
    case POT_AMNESIA:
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

void healup_mon(monster *mon, int nhp, int nxtra) {
    if (nhp) {
        mon->hp += nhp;
        if (mon->hp > mon->hp_max) {
            mon->hp_max += nxtra;
            mon->hp = mon->hp_max;
        }
    }
}

void potionhit(monster *mon, object *obj, bool your_fault) {
    const char *botlnam = bottlename();
    const bool hero = mon == &youmonst;
    int distance = 0;
    if (hero) {
        pline("%sがあなたの%sの上で壊れ破片となった．", botlnam, body_part(BODY_PART_HEAD));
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
        const bool angered = potion_on_monster(mon, obj, your_fault) && your_fault;
        if (mon->hp > 0) {
            if (angered) {
                wakeup(mon);
            } else {
                mon->asleep = 0;
            }
        }
    }
    if ((distance == 0 || (distance < 3 && rn2(5))) &&
        (!breathless(hero_form()) || !(hero_form()->flags1 & BODY_NO_EYES))) {
        potionbreathe(obj);
    } else if (obj->look_known && !objects_flag(obj->kind, KF_KIND_KNOWN) &&
               !objects[obj->kind].called_name && target_seen) {
        docall(obj);
    }
    if (*u.shops && obj->unpaid) {
        monster *shkp = shop_keeper(*in_rooms(u.x, u.y, RM_SHOP_BASE));
        if (!shkp) {
            obj->unpaid = 0;
        } else {
            (void)stolen_value(obj, u.x, u.y, shkp->peaceful, false);
            subfrombill(obj, shkp);
        }
    }
    obfree(obj, nullptr);
}
