// Wielded, alternate and quivered weapons, two-weapon combat, and the erosion and enchantment
// of weapons.
#include "magic/wield.h"

#include <cstdio>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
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
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/do_wear.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/trap.h"

// Moves objects between the wielded, alternate and quiver slots, runs two-weapon combat, and
// erodes or enchants weapons. The commands check the hero's form, a welded weapon and slot
// conflicts, then hand over to ready_weapon or to the slot setters, which write the slot through
// setworn. setuwep also works out unweapon from the new uwep, so code that wants another value
// must set it afterwards. Two-weapon combat is just the flag u.two_weapon laid over the two weapon
// slots, which is why commands that rearrange those slots also clear it.
bool unweapon = false;

namespace {

// Class lists of the questions: any class and '-' first, then the classes suggested.
const char wield_objs[] = {ANY_CLASS_CODE, HANDS_CODE, WEAPON_CLASS, TOOL_CLASS, 0};
const char ready_objs[] = {ANY_CLASS_CODE, HANDS_CODE, WEAPON_CLASS, 0};
// dowieldquiver asks with this list when a sling is in either weapon slot, so that gems are
// suggested as well.
const char bullets[] = {ANY_CLASS_CODE, HANDS_CODE, GEM_CLASS, WEAPON_CLASS, 0};

// Judges by curse and kind alone, not by slot, so ready_weapon can ask before the object is
// wielded; welded adds the test against uwep.
bool will_weld(const object *obj) {
    return obj->cursed && (is_weapon_like(obj) || obj->kind == HEAVY_IRON_BALL ||
                           obj->kind == IRON_CHAIN || obj->kind == TIN_OPENER);
}

// The inventory line of the object as it will be worn, without wearing it yet.
void prinv_as(object *obj, uint32_t bit) {
    int32_t saved = obj->worn_mask;
    obj->worn_mask |= static_cast<int32_t>(bit);
    prinv(nullptr, obj, 0);
    // The extra bit is for the printed line alone. setworn has yet to fill the slot, so the mask
    // must go back to what it was.
    obj->worn_mask = saved;
}

// The kind of the second attack of the hero's current form.
int second_attack_kind() {
    const species *form = youmonst.form ? youmonst.form : &mons[u.species_now];
    return form->mattk[1].kind;
}

// First letter raised (for the English-lettered words of a name) and made plural.
const char *subject_word(const char *word) {
    static char buf[OBJ_NAME_BUFSZ];
    snprintf(buf, sizeof buf, "%s", makeplural(word));
    if (buf[0] >= 'a' && buf[0] <= 'z') {
        buf[0] = static_cast<char>(buf[0] - 'a' + 'A');
    }
    return buf;
}

const char *role_word() {
    return flags.female && urole.jname.f ? urole.jname.f : urole.jname.m;
}

} // namespace

// A null form counts as unable to wield; testing it first keeps the reads after it valid.
bool cantwield(const species *form) {
    return !form || (form->flags1 & BODY_NO_HANDS) || form->msize == SIZE_TINY ||
           form->mlet == S_ANT;
}

bool is_weptool(const object *obj) {
    return obj->class_code == TOOL_CLASS && objects[obj->kind].skill != 0;
}

bool is_weapon_like(const object *obj) {
    return obj->class_code == WEAPON_CLASS || is_weptool(obj);
}

// Null gives false, so callers can pass an empty slot without a test of their own.
bool bimanual(const object *obj) {
    return obj && is_weapon_like(obj) && objects_flag(obj->kind, KF_BULKY);
}

// Relies on the sword skills being numbered without a gap from first_sword to last_sword. The
// object must not be null.
bool is_sword(const object *obj) {
    int s = objects[obj->kind].skill;
    return obj->class_code == WEAPON_CLASS && s >= skill::first_sword && s <= skill::last_sword;
}

// ---- the slot setters ---------------------------------------------------------------------------

void setuwep(object *obj, bool put_away) {
    // Wielding the same object again changes nothing, not even unweapon.
    if (obj == uwep) {
        return;
    }
    object *olduwep = uwep;
    setworn(obj, WORN_WEAPON);
    // Checked after setworn, so the old sword goes dark only once the slot really holds the new
    // object.
    if (olduwep && uwep == obj && olduwep->artifact == ART_SUNSWORD && olduwep->lit) {
        end_burn(olduwep, false);
        if (!hero_blind()) {
            pline("%sは輝きを止めた．", xname(olduwep));
        }
    }
    // Must follow setworn, because it reads uwep rather than taking the object as an argument.
    note_wielded_kind();
    if (olduwep) {
        unwield(olduwep, put_away);
    }
    update_inventory();
}

void note_wielded_kind() {
    if (!uwep) {
        unweapon = true;
    } else if (uwep->class_code == WEAPON_CLASS) {
        int s = objects[uwep->kind].skill;
        // The second range mirrors the first for negated skill numbers, which is why crossbow
        // comes first there: the larger number is the smaller one once negated.
        if ((s >= skill::bow && s <= skill::crossbow) ||
            (s >= -skill::crossbow && s <= -skill::bow) || (s >= -29 && s <= -27)) {
            unweapon = true;
        } else if (s == skill::polearms || s == skill::lance) {
            // Polearms and lances count as proper weapons only while the hero is riding.
            unweapon = !u.steed;
        } else {
            unweapon = false;
        }
    } else {
        unweapon = !is_weptool(uwep);
    }
}

// Has no early return for an unchanged object: the slot is written again, but unwield is skipped
// because nothing was displaced.
void setuswapwep(object *obj, bool put_away) {
    object *oldswap = uswapwep;
    setworn(obj, WORN_ALTERNATE_WEAPON);
    if (oldswap && oldswap != obj) {
        unwield(oldswap, put_away);
    }
    update_inventory();
}

void setuqwep(object *obj) {
    setworn(obj, WORN_QUIVER);
    update_inventory();
}

// Changes no slot; its one effect is to put out a lit torch when put_away is set. dotwoweapon and
// untwoweapon call it on an alternate weapon that stays in its slot. The object must not be null.
void unwield(object *obj, bool put_away) {
    if (put_away && obj->kind == TORCH && obj->lit) {
        You("%sをしまう前に灯を消した．", yname(obj));
        end_burn(obj, true); // its burn timer stops with it
    }
}

// Asking has a side effect: a true answer also marks the curse as known. Null gives false, so uwep
// can be passed while the hands are empty.
bool welded(object *obj) {
    if (obj && obj == uwep && will_weld(obj)) {
        obj->bless_known = 1;
        return true;
    }
    return false;
}

void weldmsg(object *obj) {
    int32_t saved = obj->worn_mask;
    You("%sを%sに構えた！", xname(obj), body_part(BODY_PART_HAND));
    obj->worn_mask = saved;
}

// ---- wielding -----------------------------------------------------------------------------------

int ready_weapon(object *wep, bool put_away) {
    if (!wep) {
        if (!uwep) {
            You("すでに何も%sに持っていない．", body_part(BODY_PART_HAND));
            return 0;
        }
        You("%sを空けた．", body_part(BODY_PART_HAND));
        setuwep(nullptr, put_away);
        return 1;
    }
    // Bare hands on such a corpse are dealt with before the shield and artifact tests. If
    // instapetrify returns, the corpse is still not wielded and no move is charged.
    if (!uarmg && !hero_resists_stoning() && petrifying_corpse(wep)) {
        char kbuf[OBJ_NAME_BUFSZ];
        const char *name = jtrns_mon(mons[wep->species].mname);
        You("%sの死体を素%sで持ってしまった．", name, makeplural(body_part(BODY_PART_HAND)));
        snprintf(kbuf, sizeof kbuf, "%sの死体に触れて", name);
        instapetrify(kbuf);
        return 0;
    }
    if (uarms && bimanual(wep)) {
        pline("盾を装備しているときに両手持ちの%sを装備できない．", is_sword(wep) ? "剣"
                                                                    : wep->kind == BATTLE_AXE
                                                                        ? "斧"
                                                                        : "武器");
        return 0;
    }
    if (wep->artifact && !touch_artifact(wep, &youmonst)) {
        return 1;
    }
    if (tech_inuse(T_EVISCERATE)) {
        You("爪を引っ込めることはできない！");
        return 0;
    }
    // Uses will_weld because wep is not yet in the slot and welded would answer false. The curse
    // is marked known by hand for the same reason.
    if (will_weld(wep)) {
        pline("%sはあなたの%s%sに癒着してしまった！", xname(wep), bimanual(wep) ? "両" : "",
              body_part(BODY_PART_HAND));
        wep->bless_known = 1;
    } else {
        prinv_as(wep, WORN_WEAPON);
    }
    setuwep(wep, put_away);
    arti_speak(wep);
    // Lit after setuwep, so the light starts with the sword in hand. setuwep and uwepgone put it
    // out again when the sword leaves the slot.
    if (wep->artifact == ART_SUNSWORD && !wep->lit) {
        begin_burn(wep, false);
        if (!hero_blind()) {
            pline("%sが光り輝きはじめた！", xname(wep));
        }
    }
    if (wep->unpaid) {
        // Room 0 means the hero is in no shop, so no keeper is looked up; a keeper who is away
        // from the shop says nothing.
        int room = inside_shop(u.x, u.y);
        monster *shk = room ? shop_keeper(room) : nullptr;
        if (shk && inhishop(shk)) {
            pline("%sは言った「%sの扱いは気をつけてくれよ！」", shkname(shk), xname(wep));
        }
    }
    return 1;
}

int dowield() {
    multi = 0;
    if (cantwield(youmonst.form)) {
        pline("ばかばかしい！");
        return 0;
    }
    object *wep = getobj(wield_objs, "wield");
    if (!wep) {
        return 0;
    }
    if (wep == uwep) {
        You("すでにそれを構えている！");
        // setuwep would return at once for the same object and leave unweapon alone, so the flag
        // is cleared here directly.
        if (is_weptool(wep)) {
            unweapon = false;
        }
        return 0;
    }
    // Tested after the question, so choosing the welded weapon itself gets the milder message
    // above.
    if (welded(uwep)) {
        weldmsg(uwep);
        reset_remarm();
        return 0;
    }
    // getobj returns the address of zeroobj for bare hands and null for a cancelled question. From
    // here on null means bare hands, as ready_weapon expects.
    if (wep == &zeroobj) {
        wep = nullptr;
    } else if (wep == uswapwep) {
        // Trading the two slots needs its own order of steps. doswapweapon also clears
        // u.two_weapon itself, so the early return skips nothing that matters.
        return doswapweapon();
    } else if (wep == uquiver) {
        // Taken out of the quiver first, so that one object does not fill two slots.
        setuqwep(nullptr);
    } else if (wep->worn_mask & (WORN_ANY_ARMOR | WORN_ACCESSORIES | WORN_SADDLE)) {
        You("それを装備できない！");
        return 0;
    }
    object *oldwep = uwep;
    int result = ready_weapon(wep, true);
    // ready_weapon may have refused, so the old weapon becomes the alternate only when uwep really
    // changed; otherwise it would sit in both slots.
    if (flags.pushweapon && oldwep && uwep != oldwep) {
        setuswapwep(oldwep, true);
    }
    untwoweapon();
    return result;
}

int doswapweapon() {
    multi = 0;
    if (cantwield(youmonst.form)) {
        pline("ばかばかしい！");
        return 0;
    }
    if (welded(uwep)) {
        weldmsg(uwep);
        return 0;
    }
    object *oldwep = uwep;
    object *oldswap = uswapwep;
    u.two_weapon = 0;
    // Emptied before the swap, so that oldswap is not wielded and alternate at once. Both pointers
    // were saved above for the steps below.
    setuswapwep(nullptr, false);
    int result = ready_weapon(oldswap, true);
    // An unchanged uwep means the swap was refused, or that both slots were empty, so the
    // alternate goes back. Otherwise a sword in hand and a dagger in reserve end as dagger in hand
    // and sword in reserve.
    if (uwep == oldwep) {
        setuswapwep(oldswap, false);
    } else {
        setuswapwep(oldwep, false);
        if (uswapwep) {
            prinv(nullptr, uswapwep, 0);
        } else {
            You("予備の武器を用意していない．");
        }
    }
    return result;
}

// Filling or emptying the quiver takes no move: every path returns 0.
int dowieldquiver() {
    bool sling = (uwep && objects[uwep->kind].skill == skill::sling) ||
                 (uswapwep && objects[uswapwep->kind].skill == skill::sling);
    multi = 0;
    object *newquiver = getobj(sling ? bullets : ready_objs, "ready");
    if (!newquiver) {
        return 0;
    }
    if (newquiver == &zeroobj) {
        if (uquiver) {
            pline("矢筒を空にした．");
            setuqwep(nullptr);
        } else {
            pline("矢筒はすでに空だ！");
        }
        return 0;
    }
    if (newquiver == uquiver) {
        pline("それはすでに矢筒に入っている！");
        return 0;
    }
    // The wielded object is refused, while the alternate weapon is moved over further down.
    if (newquiver == uwep) {
        pline("それはすでに武器として使われている！");
        return 0;
    }
    if (newquiver->worn_mask & (WORN_ANY_ARMOR | WORN_ACCESSORIES | WORN_SADDLE)) {
        You("それは矢筒には入らない！");
        return 0;
    }
    // Its old slot is emptied first. Two-weapon combat has then lost its second weapon, so it ends
    // too.
    if (newquiver == uswapwep) {
        setuswapwep(nullptr, true);
        untwoweapon();
    }
    prinv_as(newquiver, WORN_QUIVER);
    setuqwep(newquiver);
    return 0;
}

// Unlike ready_weapon, 1 means that the object is in hand, whether or not anything had to change;
// 0 means that the caller must not use it.
int wield_tool(object *obj, const char *verb) {
    (void)verb;
    if (obj == uwep) {
        return 1;
    }
    if (obj->worn_mask & (WORN_ANY_ARMOR | WORN_ACCESSORIES)) {
        char buf[OBJ_NAME_BUFSZ];
        pline("身につけたままでは%s%sは使えない．", shk_your(buf, obj), xname(obj));
        return 0;
    }
    if (welded(uwep)) {
        if (flags.verbose) {
            pline("武器があなたの%s%sに癒着しているので，%sを使えない．",
                  bimanual(uwep) ? "両" : "", body_part(BODY_PART_HAND), xname(obj));
        } else {
            pline("それはできない．");
        }
        return 0;
    }
    if (cantwield(youmonst.form)) {
        You("それをしっかりと持つには強さが足りない．");
        return 0;
    }
    if (uarms && bimanual(obj)) {
        pline("盾を装備したまま両手持ちの%sを装備できない．",
              obj->class_code == WEAPON_CLASS ? "武器" : "道具");
        return 0;
    }
    if (uquiver == obj) {
        setuqwep(nullptr);
    }
    if (uswapwep == obj) {
        doswapweapon();
        // doswapweapon puts the object back into the alternate slot when wielding it is refused,
        // so finding it there means failure. Its own result would not tell, since that reports
        // moves.
        if (uswapwep == obj) {
            return 0;
        }
    } else {
        You("%sを装備した．", doname(obj));
        setuwep(obj, true);
    }
    if (uwep != obj) {
        return 0;
    }
    // A swap has already cleared the flag; this serves the path through setuwep.
    if (u.two_weapon) {
        untwoweapon();
    }
    if (!is_weapon_like(obj)) {
        unweapon = true;
    }
    return 1;
}

// ---- objects that vanish ------------------------------------------------------------------------

void leave_weapon_slots(object *obj) {
    if (obj == uwep) {
        setuwep(nullptr);
    }
    if (obj == uswapwep) {
        setuswapwep(nullptr);
    }
    if (obj == uquiver) {
        setuqwep(nullptr);
    }
}

void uwepgone() {
    if (uwep) {
        // The light must end while uwep still points at the object, since both end_burn and the
        // message need it.
        if (artifact_light(uwep) && uwep->lit) {
            end_burn(uwep, false);
            if (!hero_blind()) {
                pline("%sは輝きを止めた．", xname(uwep));
            }
        }
        setworn(nullptr, WORN_WEAPON);
        // setworn is called directly here, so note_wielded_kind does not run and the flag has to
        // be set by hand.
        unweapon = true;
        update_inventory();
    }
}

void uswapwepgone() {
    if (uswapwep) {
        setworn(nullptr, WORN_ALTERNATE_WEAPON);
        update_inventory();
    }
}

void uqwepgone() {
    if (uquiver) {
        setworn(nullptr, WORN_QUIVER);
        update_inventory();
    }
}

// ---- two weapons --------------------------------------------------------------------------------

bool passes_two_weapon_gate() {
    const int maxlev = u.skills[skill::two_weapon_combat].maximum;
    return second_attack_kind() == ATTACK_WEAPON &&
           (maxlev > skill::basic ||
            (maxlev == skill::basic && (urace.malenum == PM_HUMAN || urace.malenum == PM_DWARF)));
}

// More than a question: it prints the reason for a refusal and can make the hero drop the
// alternate weapon. Call it when combat is really about to start or go on, not to probe.
bool can_twoweapon() {
    int attack2 = second_attack_kind();
    int maxlev = u.skills[skill::two_weapon_combat].maximum;
    // The gate binds only a hero who holds something in a weapon slot. With both slots empty the
    // test is left to the attack kinds below, which also accept claws.
    if (!passes_two_weapon_gate() && (uwep || uswapwep)) {
        const char *what = uwep && uswapwep ? "二刀流" : "二本以上の武器";
        if (cantwield(youmonst.form)) {
            pline("ばかばかしい！");
            return false;
        }
        if (upolyd()) {
            pline("今の姿では%sを使用できない．", what);
            return false;
        }
        char subject[OBJ_NAME_BUFSZ];
        // The message blames whatever stands in the way: the role when the skill cannot rise above
        // unskilled, the race when its second attack is no weapon attack, and both when only the
        // mix of race and maximum falls short.
        if (maxlev <= skill::unskilled) {
            snprintf(subject, sizeof subject, "%s", role_word());
        } else if (attack2 != ATTACK_WEAPON) {
            snprintf(subject, sizeof subject, "%s", urace.jnoun);
        } else {
            snprintf(subject, sizeof subject, "%sの%s", urace.jnoun, role_word());
        }
        pline("%sは%sを同時に扱えない．", subject_word(subject), what);
        return false;
    }
    if (cantwield(youmonst.form)) {
        pline("ばかばかしい！");
        return false;
    }
    // Fires only with both slots empty, because a hero holding a weapon has passed the gate, which
    // already demands a weapon attack.
    if (attack2 != ATTACK_WEAPON && attack2 != ATTACK_CLAW) {
        if (upolyd()) {
            You("今の姿では両%sでの戦闘はできない．", makeplural(body_part(BODY_PART_HAND)));
        } else {
            pline("%sは両手持ちによる戦闘ができない．", subject_word(urace.jnoun));
        }
        return false;
    }
    // An empty slot passes, so one weapon and a free hand is allowed.
    for (object *o : {uwep, uswapwep}) {
        if (o && !is_weapon_like(o)) {
            pline("%sは武器じゃない．", Yname2(o));
            return false;
        }
    }
    if (bimanual(uwep) || bimanual(uswapwep)) {
        pline("%sは片手持ちの武器じゃない．", Yname2(bimanual(uwep) ? uwep : uswapwep));
        return false;
    }
    if (uarms) {
        if (uwep && uswapwep) {
            You("盾を持っている間は%s．", "二刀流はできない");
        } else if (uwep || uswapwep) {
            You("盾を持っている間は%s．", "二本以上の武器は使えない");
        } else {
            char phrase[OBJ_NAME_BUFSZ];
            snprintf(phrase, sizeof phrase, "両%sによる戦闘はできない",
                     makeplural(body_part(BODY_PART_HAND)));
            You("盾を持っている間は%s．", phrase);
        }
        return false;
    }
    if (uswapwep && !uarmg && !hero_resists_stoning() && petrifying_corpse(uswapwep)) {
        char kbuf[OBJ_NAME_BUFSZ];
        const char *name = jtrns_mon(mons[uswapwep->species].mname);
        You("%sを素%sで掴んだ．", name, body_part(BODY_PART_HAND));
        snprintf(kbuf, sizeof kbuf, "%sの死体に触れて", name);
        instapetrify(kbuf);
        return false;
    }
    if (!uswapwep) {
        return true;
    }
    bool glib = u_has(prop::glib);
    // Slippery fingers or a curse makes the alternate weapon fall. The curse becomes known only
    // when the fingers are not slippery, for otherwise the fall has another explanation.
    if (glib || uswapwep->cursed) {
        if (!glib) {
            uswapwep->bless_known = 1;
        }
        drop_uswapwep();
        return false;
    }
    return true;
}

void drop_uswapwep() {
    // The pointer is kept because the setter clears uswapwep. The slot is emptied before dropx, so
    // that no slot still names an object that has left the pack. The alternate slot must not be
    // empty on entry.
    object *obj = uswapwep;
    You("%sを落してしまった！", xname(obj));
    setuswapwep(nullptr, false);
    dropx(obj);
}

int dotwoweapon() {
    // A second use of the command turns the mode off, at no cost in moves.
    if (u.two_weapon) {
        if (uwep) {
            You("主武器のみで戦闘することにした．");
        } else if (uswapwep) {
            // the handedness word is a whole verb ("手にする", "握る"), so it is conjugated
            // rather than given a second "にする"
            You("何も%s．", jconj(body_part(BODY_PART_HANDED), "ていない"));
            unweapon = true;
        } else {
            You("右%sに持ち替えた．", body_part(BODY_PART_HAND));
        }
        // The alternate weapon stays in its slot, but a lit torch there is put out, as it is no
        // longer held ready.
        if (uswapwep) {
            unwield(uswapwep, true);
        }
        u.two_weapon = 0;
        update_inventory();
        return 0;
    }
    if (!can_twoweapon()) {
        return 0;
    }
    if (uwep && uswapwep) {
        You("二刀流で戦闘することにした．");
    } else if (uwep || uswapwep) {
        You("武器と%s%sで戦闘することにした．", uwep ? "左" : "右", body_part(BODY_PART_HAND));
        unweapon = false;
    } else if (upolyd()) {
        You("%sだけで戦闘することにした．", makeplural(body_part(BODY_PART_HAND)));
    } else {
        You("両手持ちで戦闘することにした．");
    }
    u.two_weapon = 1;
    update_inventory();
    // Starting may cost a move: with dexterity 15, rolls of 16 to 20 do, 5 chances in 20. At 20 or
    // more it is free.
    return rnd(20) > acurr(A_DEX) ? 1 : 0;
}

void untwoweapon() {
    // Does nothing when the mode is off, so callers need not test first.
    if (!u.two_weapon) {
        return;
    }
    if (uwep && uswapwep) {
        You("もう２つの武器を同時に使用することはできない．");
    } else if (cantwield(youmonst.form)) {
        You("この%sではもう武器を保持していくことができない．", body_part(BODY_PART_HAND));
    } else {
        You("もう両%sでの戦闘をすることはできない．", makeplural(body_part(BODY_PART_HAND)));
    }
    if (uswapwep) {
        unwield(uswapwep, true);
    }
    u.two_weapon = 0;
    update_inventory();
}

// ---- erosion ------------------------------------------------------------------------------------

void erode_obj(object *target, bool acid_dmg, bool fade_scrolls) {
    if (!target) {
        return;
    }
    monster *victim = nullptr;
    // victim stays null for an object in neither the hero's nor a monster's pack. link.carrier is
    // read only when place says that a monster holds the object.
    if (target->place == OBJ_INVENT) {
        victim = &youmonst;
    } else if (target->place == OBJ_MINVENT) {
        victim = target->link.carrier;
    }
    bool vismon = victim && victim != &youmonst && can_see_monster(victim);
    // Sight of an object nobody carries is judged at bhitpos, not at the object's own place, so
    // the caller must have bhitpos set to where it lies.
    bool visobj = !victim && pos_in_sight(bhitpos.x, bhitpos.y);
    int erosion = acid_dmg ? target->erosion2 : target->erosion;
    // Grease takes the whole step: neither fading nor erosion follows, whatever grease_protect
    // does to the coating.
    if (target->greased) {
        grease_protect(target, nullptr, victim);
        return;
    }
    // Scrolls end here even when fade_scrolls is off, so they do not reach the test of materials.
    if (target->class_code == SCROLL_CLASS) {
        if (fade_scrolls && target->kind != SCR_BLANK_PAPER && target->kind != SCR_MAIL) {
            if (!hero_blind()) {
                if (victim == &youmonst) {
                    Your("%sの文字が消えた．", xname(target));
                } else if (vismon) {
                    pline("%sが持つ%sの文字が消えた．", Monnam(victim), xname(target));
                } else if (visobj) {
                    pline("%sの文字が消えた．", xname(target));
                }
            }
            // Done whether or not anyone saw it; blindness and distance silence only the message.
            target->kind = SCR_BLANK_PAPER;
            target->enchantment = 0;
        }
        return;
    }
    int mat = objects_material(target->kind);
    // Acid eats iron and copper, while rust touches iron alone.
    bool erodible = acid_dmg ? (mat == MAT_IRON || mat == MAT_COPPER) : mat == MAT_IRON;
    if (target->proofed || !erodible) {
        // Silent only when verbose is off and the hero already knows that the object is proofed.
        if (flags.verbose || !(target->proofed && target->proof_known)) {
            if (victim == &youmonst) {
                Your("%sは影響を受けない．", xname(target));
            } else if (vismon) {
                pline("%sの%sは影響を受けない．", Monnam(victim), xname(target));
            }
        }
        if (target->proofed) {
            target->proof_known = 1;
        }
        return;
    }
    const char *verb = acid_dmg ? "腐食し" : "錆び";
    // Each counter runs from 0 to 3, and rust and corrosion are counted apart. At 2 the step is
    // reported as complete and 3 is stored; at 3 nothing changes and at most a message follows.
    if (erosion < 3) {
        const char *degree = erosion == 2 ? "完全に" : erosion == 1 ? "さらに" : "";
        if (victim == &youmonst) {
            Your("%sは%s%sた！", xname(target), degree, verb);
        } else if (vismon) {
            pline("%sの%sは%s%sた！", Monnam(victim), xname(target), degree, verb);
        } else if (visobj) {
            pline("%sは%s%sた！", xname(target), degree, verb);
        }
        if (acid_dmg) {
            target->erosion2 = static_cast<uint8_t>(erosion + 1);
        } else {
            target->erosion = static_cast<uint8_t>(erosion + 1);
        }
    } else if (flags.verbose) {
        const char *seems = hero_blind() ? "ようだ" : "";
        if (victim == &youmonst) {
            Your("%sは完全に%sてしまっている%s．", xname(target), verb, seems);
        } else if (vismon) {
            pline("%sの%sは完全に%sてしまっている%s．", Monnam(victim), xname(target), verb, seems);
        } else if (visobj) {
            Your("%sは完全に%sてしまっている．", xname(target), verb);
        }
    }
}

// ---- enchanting the wielded weapon --------------------------------------------------------------

int chwepon(object *otmp, int amount) {
    const char *color = hcolor(amount < 0 ? "黒い" : "青い");
    const char *adverb = jconj_adj(color);
    if (!uwep || !is_weapon_like(uwep)) {
        char buf[OBJ_NAME_BUFSZ];
        snprintf(buf, sizeof buf, "あなたの%sは%s．", makeplural(body_part(BODY_PART_HAND)),
                 amount >= 0 ? "ひきつった" : "ムズムズした");
        // the scroll's reading ends here: the feeling uses it up, as its result tells the reader
        strange_feeling(otmp, buf);
        // Zero counts with the positive amounts here, so it exercises dexterity rather than
        // abusing it. otmp must not be touched after strange_feeling.
        exercise(A_DEX, amount >= 0);
        return 0;
    }
    // Stays 0 without a scroll, which switches off the discover_object calls below.
    int scroll = otmp && otmp->class_code == SCROLL_CLASS ? otmp->kind : 0;
    // The change of kind replaces the enchanting: the function returns before amount is added, so
    // even an amount of 0 is enough and the enchantment stays as it was.
    if (amount >= 0 && uwep->kind == WORM_TOOTH) {
        uwep->kind = CRYSKNIFE;
        uwep->proofed = 0;
        uwep->cursed = 0;
        Your("武器はより鋭さを増したようだ．");
        if (scroll) {
            discover_object(scroll, true, true);
        }
        return 1;
    }
    if (amount < 0 && uwep->kind == CRYSKNIFE) {
        uwep->kind = WORM_TOOTH;
        uwep->proofed = 0;
        Your("武器はより鈍くなってしまったようだ．");
        // A loss identifies the scroll only if its blessing or curse was known, whereas the gain
        // above does so at once.
        if (scroll && otmp->bless_known) {
            discover_object(scroll, true, true);
        }
        return 1;
    }
    if (amount < 0 && uwep->artifact && restrict_name(uwep, artiname(uwep->artifact))) {
        if (!hero_blind()) {
            Your("%sはわずかに%s輝いた．", xname(uwep), adverb);
        }
        return 1;
    }
    // The test is on the enchantment before the change. At 5 a gain of 3 goes through and gives 8;
    // at 6 the next try, even with amount 0, destroys the weapon 2 times in 3. Below -5 the same
    // holds for losses.
    if (((uwep->enchantment > 5 && amount >= 0) || (uwep->enchantment < -5 && amount < 0)) &&
        rn2(3)) {
        if (!hero_blind()) {
            Your("%sはしばらくの間激しく%s輝き，蒸発した．", xname(uwep), adverb);
        } else {
            Your("%sは蒸発した．", xname(uwep));
        }
        useupall(uwep);
        return 1;
    }
    if (!hero_blind()) {
        Your("%sは%s%s%s輝いた．", xname(uwep),
             amount == 1 || amount == -1 ? "一瞬" : "しばらくの間", adverb,
             amount == 0 ? "激しく" : "");
        if (scroll && uwep->detail_known && (amount > 0 || (amount < 0 && otmp->bless_known))) {
            discover_object(scroll, true, true);
        }
    }
    // Added as an int and clamped before the cast, as the field has 8 bits: 120 plus 10 is stored
    // as 127 instead of wrapping to a negative value.
    int spe = uwep->enchantment + amount;
    uwep->enchantment = static_cast<int8_t>(spe > 127 ? 127 : spe < -127 ? -127 : spe);
    if (amount > 0) {
        uwep->cursed = 0;
    }
    // Reads the new enchantment: going from 0 by 2 gives the stronger feeling, while going from 0
    // by 1 gives the weaker one.
    if (uwep->artifact == ART_MAGICBANE && uwep->enchantment >= 0) {
        Your("右%sは%s！", body_part(BODY_PART_HAND),
             amount >= 2 && uwep->enchantment >= 2 ? "ひりひりした" : "ムズムズした");
    }
    // Warns that another enchantment may now destroy the weapon. Elven weapons and artifacts
    // always tremble, others 1 time in 7.
    if (uwep->enchantment > 5) {
        bool elven = uwep->kind == ELVEN_DAGGER || uwep->kind == ELVEN_SHORT_SWORD ||
                     uwep->kind == ELVEN_BROADSWORD || uwep->kind == ELVEN_SPEAR ||
                     uwep->kind == ELVEN_BOW || uwep->kind == ELVEN_ARROW;
        if (elven || uwep->artifact || !rn2(7)) {
            Your("%sは突然震えた．", xname(uwep));
        }
    }
    return 1;
}

// The same test as is_weapon_like, except that null is allowed and gives false.
bool weapon_or_weptool(const object *obj) {
    return obj && (obj->class_code == WEAPON_CLASS || is_weptool(obj));
}
