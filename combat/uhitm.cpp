// The hero's attack on a monster: whether a blow is struck at all, the roll to hit, the attack
// sequence of the hero's form, and the damage of weapon, bare-handed and object hits (the
// passive defences of what was struck are in passive.cpp).
#include "combat/uhitm.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Zero unless the black blade takes the decision away from the player: attack_checks sets 1 when
// the wielded weapon is that blade, and 2 when the player answered no while it is the off-hand
// weapon. attack clears it before the checks, and weapon_attack reads it to pick the text, so a
// value left over from an earlier attack would print a false line.
int8_t override_confirmation = 0;
// Written by weapon_attack when a hit lands with a sleep-inducing attack entry, and read by
// damageum_sleep straight afterwards: a weapon-kind sleep attack takes hold when the striking hand
// was empty. It keeps its old value during other attacks, so nothing else should rely on it.
bool barehanded_hit = false;

namespace {

// The last twenty-sided roll of a melee attack; hmon reads it.
int dieroll = 0;

// ---- the hero's state as the fight sees it -----------------------------------------------------

bool sees(monster *mon) {
    return can_see_monster(mon);
}

bool senses(monster *mon) {
    return monster_sensed(mon);
}

bool spots(monster *mon) {
    return canspotmon(mon);
}

// The holder field alone is not enough, since it also names a monster that merely clings to the
// hero or is held by the hero; the swallowed test tells being inside from being stuck.
bool engulfed_by(monster *mon) {
    return u_swallowed() && u.holder == mon;
}

// True where the map still remembers an unseen monster. The player has then been warned about that
// square already, so attack_checks lets the blow go ahead where it would otherwise stop with a
// warning.
bool unseen_mark(int x, int y) {
    return memory_glyph(x, y) == GLYPH_INVISIBLE;
}

bool warning_glyph(int glyph) {
    return glyph >= GLYPH_WARNING_OFF && glyph < GLYPH_WARNING_OFF + WARNCOUNT;
}

bool disguised(monster *mon) {
    return mon->appearance_kind != 0;
}

bool protected_from_shapechangers() {
    return u_has(prop::protection_from_shape_changers);
}

bool is_stormbringer(const object *obj) {
    return obj && obj->artifact == ART_STORMBRINGER;
}

// Blind and telepathic, or wearing the telepathy: the hero senses what hides.
bool telepathic_enough() {
    return (hero_blind() && hero_telepathic()) || u.props[prop::telepathy].extrinsic;
}

int skill_level(int skill) {
    return u.skills[skill].level;
}

// A robe of some kind (or nothing) on the body and no shield: how a monk likes to fight.
bool robed_or_bare() {
    // The armour test compares kind numbers, so the robes must stay one unbroken run from ROBE to
    // ROBE_OF_WEAKNESS in the object table; another kind put between them would count as a robe
    // here. A cloak, helmet, gloves or boots make no difference.
    return (!uarm || (uarm->kind >= ROBE && uarm->kind <= ROBE_OF_WEAKNESS)) && !uarms;
}

bool petrifies(const species *ptr) {
    return ptr == &mons[PM_COCKATRICE] || ptr == &mons[PM_CHICKATRICE] ||
           ptr == &mons[PM_ASPHYNX] || ptr == &mons[PM_BASILISK];
}

// The range check comes before the table is indexed, so an egg or corpse whose species is negative
// or past the table is simply not petrifying.
bool petrifies(int mndx) {
    return mndx >= 0 && mndx < NUM_SPECIES && petrifies(&mons[mndx]);
}

// Sets the timeout of a property's intrinsic word, keeping its permanent bits.
void set_timeout(int property, uint32_t turns) {
    uint32_t &word = u.props[property].intrinsic;
    // The new count is masked before it is merged, so a value too large for the timeout bits loses
    // its high part and does not spill into the permanent bits of the same word.
    word = (word & ~PROP_TIMEOUT) | (turns & PROP_TIMEOUT);
}

bool is_silver(const object *obj) {
    return objects_material(obj->kind) == MAT_SILVER;
}

// A creature of form `ptr` uses hands: it has them, is not tiny and is not an ant.
bool uses_hands(const species *ptr) {
    return !nohands(ptr) && ptr->msize != SIZE_TINY && ptr->mlet != S_ANT;
}

// The engulfed hero's victim is shown at the engulfer's square; the hero was drawn on top.
bool engulf_shown() {
    // show_swallowing opens the temporary display under this test and end_engulf closes it under
    // the same one. Both must ask the same question, or a display would be opened and left, or
    // closed without having been opened.
    return !(hero_invisible() && !hero_sees_invisible());
}

// One field serves both directions: a sticky monster that has caught the hero, and a victim the
// hero's form has grabbed or wrapped. The status line depends on it, hence the dirty flag.
void hold_hero(monster *mon) {
    u.holder = mon;
    flags.status_dirty = 1;
}

// The square the hero's step aims at.
int target_x() {
    return u.x + u.dx;
}
int target_y() {
    return u.y + u.dy;
}

const char *exclam_or_stop(monster *mon, int dam) {
    return sees(mon) ? exclam(dam) : "．";
}

} // namespace

// ---- before the blow ---------------------------------------------------------------------------

void stumble_onto_mimic(monster *mon) {
    // Bumping into a sticky mimic leaves the hero stuck to it, unless something already holds the
    // hero or the mimic is running away. This happens whether or not the hero can see.
    if (!u.holder && !mon->fleeing && dmgtype(mon->form, DAMAGE_STICKING)) {
        hold_hero(mon);
    }
    if (hero_blind()) {
        if (!hero_telepathic()) {
            pline("待て！それは%sだ！", "怪物");
        } else if (mon->appearance_kind == 3) {
            pline("待て！それは%sだ！", a_monnam(mon));
        }
    } else {
        // The text depends on what the player took the monster for, so the remembered glyph is
        // read before wakeup is called at the end. A remembered door or gold piece gets its own
        // sentence, and other shapes fall back to the general one.
        int glyph = memory_glyph(mon->x, mon->y);
        const char *fmt = "待て！それは%sだ！";
        if (glyph == GLYPH_CMAP_OFF + S_vcdoor || glyph == GLYPH_CMAP_OFF + S_hcdoor) {
            fmt = "扉は実は%sだった！";
        } else if (glyph == GLYPH_OBJ_OFF + GOLD_PIECE) {
            fmt = "金貨は%sだった！";
        }
        const char *name = mon->invisible && !hero_sees_invisible() ? "怪物" : a_monnam(mon);
        pline(fmt, name);
    }
    wakeup(mon);
}

// Striking a monster that cannot move, sleeps, or flees without the avenge mark costs a lawful
// knight one point of alignment. A knight whose record is already -10 or lower is no longer
// scolded.
void check_caitiff(monster *mon) {
    if (urole.malenum == PM_KNIGHT && u.align_type == 1 && u.align_record > -10 &&
        (!mon->can_move || mon->asleep || (mon->fleeing && !mon->avenge))) {
        pline("やっていることがまるで蛮族だ！");
        adjalign(-1);
    }
}

// Sums the number that a twenty-sided roll must stay below. It is more than a calculation: it may
// cost alignment, print texts, wake a sleeper and free a frozen monster. Call it once for an
// attack sequence, as attack does; a second call would see a changed monster and give a lower sum.
int find_roll_to_hit(monster *mon) {
    // every addition is made on a signed byte, as the sum always was
    int8_t tmp = 1;
    // The cast wraps after each addition, so a sum that passes 127 turns negative: 120 plus 10
    // becomes -126. Adding in a wider type and narrowing at the end gives the same number, but
    // clamping would not.
    auto add = [&tmp](int n) { tmp = static_cast<int8_t>(tmp + n); };
    add(hero_luck());
    add(abon());
    add(find_mac(mon));
    add(u.hit_bonus);
    add(upolyd() ? hero_form()->mlevel : u.exp_level);

    // This must run before the sleep and paralysis tests below, because they clear the very fields
    // by which the knight's victim is judged helpless.
    check_caitiff(mon);
    if (urole.malenum == PM_SAMURAI && mon->peaceful && u.align_record > -10) {
        You("恥ずべきことに罪無き者を手にかけた！");
        adjalign(-1);
    }
    if (mon->stunned) {
        add(2);
    }
    if (mon->fleeing) {
        add(2);
    }
    // A sleeper gives the bonus for this one attack and is awake from here on, even if the blow
    // then misses.
    if (mon->asleep) {
        mon->asleep = 0;
        add(2);
    }
    // A frozen target is easier to hit, and one time in ten the attack also breaks the paralysis.
    // The bonus is granted before that roll, so it counts in both cases.
    if (!mon->can_move) {
        add(4);
        if (!rn2(10)) {
            mon->can_move = 1;
            mon->frozen_timer = 0;
        }
    }
    if (is_orc(mon->form) && (upolyd() ? is_elf(hero_form()) : urace.malenum == PM_ELF)) {
        add(1);
    }
    // An unarmed monk fights better the lighter the clothing. At level 14 a robed or unarmoured
    // monk without a shield gets 14/3 + 2 = 6, while one in other armour or with a shield gets
    // 14/9 + 1 = 2 along with a complaint.
    if (urole.malenum == PM_MONK && !upolyd() && !uwep && !(u.two_weapon && uswapwep)) {
        if (robed_or_bare()) {
            add(u.exp_level / 3 + 2);
        } else {
            pline("鎧がちょっと邪魔だ．．．");
            add(u.exp_level / 9 + 1);
        }
    }
    if (tech_inuse(T_KIII)) {
        add(4);
    }
    if (tech_inuse(T_BERSERK)) {
        add(2);
    }
    int burden = near_capacity();
    // The penalty grows by two for each step of burden: the first step costs 1, the second 3, the
    // third 5. An unburdened hero is skipped, as the formula would otherwise give a bonus of 1.
    if (burden > 0) {
        add(-(2 * burden - 1));
    }
    if (u.trap_time) {
        add(-3);
    }
    return tmp;
}

// Decides whether the blow goes ahead: 0 refuses it, and anything else allows it. It runs from
// what the hero cannot see, through disguises and hiding places, to the question about peaceful
// monsters. The order matters, since asking about a monster the hero has not yet discovered would
// give it away.
int attack_checks(monster *mon, bool barehanded) {
    int retval = (!barehanded && u.two_weapon && uswapwep) ? 3 : 1;
    // The waiting bits go before any test can return, so even an attack that is refused stops the
    // monster from lying in wait.
    mon->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);
    // Inside an engulfer there is no doubt about the target, and a forced fight is the player's
    // explicit choice, so both skip discovery and the peaceful question.
    if (engulfed_by(mon) || flags.force_fight) {
        return retval;
    }
    const int x = mon->x, y = mon->y;
    const int shown = glyph_at(x, y);
    // Handles a monster the hero has no hint of: not spotted, no warning shown and no mark on the
    // square. A monster hiding under something is left to the later branch when the hero can see,
    // because that branch can name the object it hides beneath.
    if (!spots(mon) && !warning_glyph(shown) && !unseen_mark(x, y) &&
        !(!hero_blind() && mon->hidden && hides_under(mon->form))) {
        pline("待て！そこには姿の見えない%sがいる！", c_common_strings[CS_SOMETHING]);
        map_invisible(x, y);
        if (disguised(mon) && !protected_from_shapechangers() && !u.holder && !mon->fleeing &&
            dmgtype(mon->form, DAMAGE_STICKING)) {
            hold_hero(mon);
        }
        // The discovery takes the place of the blow: the square is marked, the monster wakes, and
        // the next attempt passes the unseen test because the mark is now there.
        wakeup(mon);
        return 0;
    }
    // A disguise fools a hero who neither senses the monster nor is warned of it. If the square
    // already carries the unseen mark, the monster is revealed and the blow continues; otherwise
    // the hero blunders into it and the attack ends.
    if (disguised(mon) && !protected_from_shapechangers() && !senses(mon) &&
        !warning_glyph(shown)) {
        if (unseen_mark(x, y)) {
            seemimic(mon);
            return retval;
        }
        stumble_onto_mimic(mon);
        return 0;
    }
    // Creatures that hide under objects and eels are uncovered by the attempt itself. The hidden
    // state is cleared and the square redrawn before the hero's knowledge is weighed, so they stay
    // uncovered even when the blow is refused.
    if (mon->hidden && !sees(mon) && !warning_glyph(shown) &&
        (hides_under(mon->form) || mon->form->mlet == S_EEL)) {
        mon->asleep = 0;
        mon->hidden = 0;
        newsym(x, y);
        if (unseen_mark(x, y)) {
            seemimic(mon);
            return retval;
        }
        // A hero whose telepathy works at the moment expected the monster and strikes on. For
        // others the attack ends in the discovery, including the case where no object lies on the
        // square and so no text is printed.
        if (!telepathic_enough()) {
            if (hero_blind() || (is_pool(x, y) && !u_underwater())) {
                pline("待て！そこには怪物が隠れている！");
            } else if (object *top = level.object_grid[x][y]) {
                // the names share one ring of buffers: keep the first before the second
                char what[OBJ_NAME_BUFSZ];
                std::snprintf(what, sizeof what, "%s", doname(top));
                pline("待て！%sの下に%sが隠れている！", what, l_monnam(mon));
            }
            return 0;
        }
    }
    if ((mon->hidden || disguised(mon)) && senses(mon)) {
        mon->hidden = 0;
        wakeup(mon);
    }
    // The question is for a clear-headed hero facing a peaceful monster with the confirm option
    // on. Confusion, stunning or hallucination skips it, so such a hero strikes peaceful monsters
    // unasked.
    if (!flags.confirm || !mon->peaceful || hero_confused() || hero_stunned() ||
        hero_hallucinating()) {
        return retval;
    }
    if (!barehanded && is_stormbringer(uwep)) {
        override_confirmation = 1;
        return retval;
    }
    if (!spots(mon)) {
        return retval;
    }
    char question[MONNAM_BUFSZ + 64];
    std::snprintf(question, sizeof question, "本当に%sを攻撃するの？", mon_nam(mon));
    // The default answer is no, and whatever is not y counts as a refusal.
    if (yn_function(question, "yn", 'n') != 'y') {
        if (!barehanded && u.two_weapon && is_stormbringer(uswapwep)) {
            override_confirmation = 2;
            return 2;
        }
        // Declining costs no time. The earlier refusals in this function leave the flag alone, so
        // blundering into something hidden is not free in the same way.
        flags.turn_used = 0;
        return 0;
    }
    return retval;
}

// Handles the hero walking into a monster. True means the step was dealt with here, whether by a
// blow, a refusal or a pet in the way. False leaves the step to the caller: the pet may be
// displaced, or the leprechaun is no longer on the square aimed at.
bool attack(monster *mon) {
    // 1. a pet the hero can see is not hit by walking into it
    if (mon->tameness && spots(mon) && flags.safe_pet && !hero_confused() && !hero_stunned() &&
        !hero_hallucinating() && !flags.force_fight && !is_stormbringer(uwep) &&
        !(u.two_weapon && is_stormbringer(uswapwep))) {
        // A visible pet blocks the way when the hero is chained to a ball, by chance one time in
        // seven, or when it is part of a long worm. The chance is not rolled when the ball has
        // already decided.
        bool blocked = uball != nullptr || !rn2(7) || mon->form == &mons[PM_BABY_LONG_WORM] ||
                       mon->form == &mons[PM_LONG_WORM] || mon->form == &mons[PM_LONG_WORM_TAIL];
        if (!blocked) {
            // Within a shop whose keeper is at home the pet also stays in the way. The loop ends
            // at the first such shop, as overlapping rooms can list several for one square.
            for (const char *r = in_rooms(mon->x, mon->y, RM_SHOP_BASE); *r && !blocked; r++) {
                monster *shk = shop_keeper(*r - ROOMOFFSET);
                blocked = shk && inhishop(shk);
            }
        }
        if (!blocked) {
            // The pet would have to take the hero's square, so a hero standing in rock can change
            // places with a pet that passes walls but not with another.
            blocked = IS_ROCK(level.cells[u.x][u.y].terrain) && !passes_walls(mon->form);
        }
        if (blocked) {
            monflee(mon, rnd(6), false, false);
            char name[MONNAM_BUFSZ];
            // The name is copied because its first letter is changed, and the naming functions
            // hand out shared buffers.
            std::snprintf(name, sizeof name, "%s", y_monnam(mon));
            name[0] = highc(name[0]);
            You("止まった．行く手に%sがいる！", name);
            return true;
        }
        // A pet that is frozen, helpless or has no speed refuses five times in six; the sixth time
        // the step goes on as if it could move.
        if ((!mon->can_move || mon->frozen_timer || mon->form->mmove == 0) && rn2(6)) {
            pline("%sは動きそうにない！", Monnam(mon));
            return true;
        }
        return false;
    }

    // 2. whether a blow is struck at all
    override_confirmation = 0;
    // A refused attack still returns true: the hero must not walk on into the occupied square.
    if (!attack_checks(mon, uwep == nullptr)) {
        return true;
    }

    bool strike = true;
    if (upolyd() && noattacks(hero_form())) {
        You("物理的に怪物を攻撃するすべがない．");
        mon->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);
        strike = false;
    } else if (check_capacity("あなたは物を持ちすぎており戦うことができない．")) {
        strike = false;
    }

    if (strike) {
        // The off-hand may have become unusable since two-weapon fighting began, so this is
        // settled before the attack checks which hands to use.
        if (u.two_weapon && !can_twoweapon()) {
            untwoweapon();
        }
        // The flag asks for one description of how the hero now fights. It is cleared even when
        // verbose texts are off, so the line does not turn up later in the middle of a fight.
        if (unweapon) {
            unweapon = false;
            if (flags.verbose) {
                if (uwep) {
                    You("%sで怪物をなぐりつけた．", aobjnam(uwep, nullptr));
                } else if (tech_inuse(T_EVISCERATE)) {
                    You("爪でモンスターをなで斬りにした．");
                } else if (uses_hands(hero_form())) {
                    if (skill_level(skill::martial_arts) > skill::skilled) {
                        You("マーシャルアーツの構えをとった．");
                    } else {
                        You("%s%sで怪物を%sつけた．", uarmg ? "グローブをはめた" : "",
                            body_part(BODY_PART_HAND),
                            urole.malenum == PM_MONK ? "打ち" : "なぐり");
                    }
                }
            }
        }
        exercise(A_STR, true);
        u_wipe_engr(3);

        // a leprechaun may dodge first
        if (mon->form->mlet == S_LEPRECHAUN && mon->can_move && !mon->asleep && !mon->confused &&
            mon->can_see && !rn2(7)) {
            // The dodge is a real move of the monster: it may die on the way or end up elsewhere.
            // In both cases there is nothing left on the target square to hit. If it stayed put,
            // the attack proceeds as usual.
            if (m_move(mon, 0) == MOVE_DIED || mon->x != target_x() || mon->y != target_y()) {
                return false;
            }
        }

        (void)hmonas(mon, find_roll_to_hit(mon));
        // A pending run of repeated blows is dropped once its target is dead, or it would carry
        // over to whatever comes next.
        if (mon->hp <= 0) {
            repeat_hit = 0;
        }
    }
    mon->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);

    // After a forced fight against something still alive and unseen, the square is marked so that
    // the player knows where the blow landed.
    if (flags.force_fight && mon->hp > 0 && !spots(mon) && !unseen_mark(u.x + u.dx, u.y + u.dy) &&
        !engulfed_by(mon)) {
        map_invisible(u.x + u.dx, u.y + u.dy);
    }
    return true;
}

// ---- one hit -----------------------------------------------------------------------------------

// The enchantment a weapon needs to hurt the monster at all (its highest +N bit).
int needed_enchantment(const monster *mon) {
    // The bits are tested from the highest down, so a monster carrying both the +1 and the +3 bit
    // needs 3.
    uint32_t r = mon->intrinsics;
    return (r & HARMED_BY_PLUS4)   ? 4
           : (r & HARMED_BY_PLUS3) ? 3
           : (r & HARMED_BY_PLUS2) ? 2
           : (r & HARMED_BY_PLUS1) ? 1
                                   : 0;
}

// Joins the hero's own bits with those of the current form and takes the highest. hmon uses it in
// place of the weapon's enchantment while the hero is polymorphed, and damageum uses it for the
// form's natural attacks.
int form_hits_as() {
    uint32_t r = youmonst.intrinsics | hero_form()->mresists;
    return (r & HITS_AS_PLUS4)   ? 4
           : (r & HITS_AS_PLUS3) ? 3
           : (r & HITS_AS_PLUS2) ? 2
           : (r & HITS_AS_PLUS1) ? 1
                                 : 0;
}

namespace {

// A mounted hero's lance charge: none, a joust, or a joust that breaks the lance.
enum class joust_kind { none, joust, breaks_lance };

// The state of one call of hmon.
struct hit_state {
    // The running damage. It is built up by the branch for bare hands, weapon or object, then by
    // the shared bonuses, and is subtracted from the monster in take_damage alone. A knock-back
    // may hurt the monster separately.
    int dmg = 0;
    // Set when some branch has already told the player about the hit; hit_message then stays
    // silent.
    bool hittxt = false;
    // Allows the bonuses from rings and strength, and lets damage_floors raise a harmless blow to
    // 1. Eggs, pies, venom and a broken mirror switch it off.
    bool get_dmg_bonus = true;
    bool ispoisoned = false;
    bool silvermsg = false;
    bool silverobj = false;
    joust_kind jousting = joust_kind::none;
    bool burning = false;
    // The monster died of being thrown back, before the damage was taken off. The later steps test
    // this so that they neither subtract from a dead monster nor kill it a second time.
    bool already_killed = false;
    // Stricter than having no weapon: body armour and a shield must be missing too. It is one of
    // the conditions of staggering_blow.
    bool unarmed = false;
    // Marks a blow that earns the skill bonus and trains the skill. The base damage must exceed 1,
    // except that a joust counts whatever the damage.
    bool valid_weapon_attack = false;
    // The blow's enchantment is below what the monster requires. bare_hands and weapon_hit work it
    // out again when they change the enchantment, so a later change to blow_ench must refresh this
    // too.
    bool no_effect = false;
    int blow_ench = 0;
    int needed_ench = 0;
    // The weapon's name as it was before the blow. silver_burns needs it late in the call, when
    // the object itself may have been used up.
    char saved_oname[OBJ_NAME_BUFSZ] = "";
};

// The fire, cold and shock of the elemental fist: what the element does to the monster's goods
// before and after its resistance is asked.
struct fist_element {
    const char *struck, *unaffected; // Monnam, mon_nam
    int damage_kind;
    uint32_t resistance;
    int burnt_first[2];        // classes destroyed whatever the resistance (0: none)
    int burnt_class;           // the class destroyed when the element takes, and again after
    bool lost_when_unaffected; // the extra damage goes however the element failed
};
const fist_element fist_elements[3] = {
    {"%sは燃えた！",
     "炎は%sに影響がない！",
     DAMAGE_FIRE,
     RESIST_FIRE,
     {SCROLL_CLASS, SPBOOK_CLASS},
     POTION_CLASS,
     false},
    {"%sは氷で覆われた！",
     "氷は%sを凍らせることができない！",
     DAMAGE_COLD,
     RESIST_COLD,
     {0, 0},
     POTION_CLASS,
     true},
    {"%sは電撃をくらった！",
     "電撃は%sに影響を与えない！",
     DAMAGE_SHOCK,
     RESIST_SHOCK,
     {WAND_CLASS, 0},
     RING_CLASS,
     false},
};

void elemental_fist(monster *mon, hit_state &st) {
    // A blow too weak in enchantment starts with no extra damage, though goods it destroys below
    // can still add some.
    int extra = st.no_effect ? 0 : d(2, 4);
    const int element = rn2(4);
    switch (element) {
    case 0:
    case 1:
    case 2: {
        const fist_element &e = fist_elements[element];
        if (!hero_blind()) {
            pline(e.struck, Monnam(mon));
        }
        // These classes are at risk before resistance is looked at, so even a fire-resistant
        // monster may lose its scrolls and spellbooks.
        for (int cls : e.burnt_first) {
            if (cls) {
                extra += destroy_mitem(mon, cls, e.damage_kind);
            }
        }
        if (!st.no_effect && !(mon->intrinsics & e.resistance)) {
            extra += destroy_mitem(mon, e.burnt_class, e.damage_kind);
        } else {
            if (!st.no_effect) {
                shieldeff(mon->x, mon->y);
            }
            if (!hero_blind()) {
                pline_The(e.unaffected, mon_nam(mon));
            }
            golemeffects(mon, e.damage_kind, extra);
            // When the element fails, fire and shock keep the damage gathered from destroyed goods
            // if the cause was a weak blow and not a resistance. Cold drops it in both cases.
            if (e.lost_when_unaffected || (mon->intrinsics & e.resistance)) {
                extra = 0;
            }
            // The last class is attacked after the reset, so the harm done by bursting goods still
            // counts against a monster that resists the element itself.
            extra += destroy_mitem(mon, e.burnt_class, e.damage_kind);
        }
        break;
    }
    default:
        if (!hero_blind()) {
            pline("%sは酸を浴びた！", Monnam(mon));
        }
        if (st.no_effect || (mon->intrinsics & RESIST_ACID)) {
            if (!hero_blind()) {
                pline_The("酸は%sを侵すことができない！", Monnam(mon));
            }
            extra = 0;
        }
        break;
    }
    if (extra > 0) {
        st.dmg += extra;
    }
    st.hittxt = true;
}

// The bare-handed blow of hmon: martial arts, gloves or silver rings, and the techniques.
void bare_hands(monster *mon, hit_state &st) {
    const species *ptr = mon->form;
    // A monk's fists count as enchanted by a quarter of the level, so level 12 can hurt what needs
    // +3. The answer stored before this call assumed bare hands of enchantment 0 and has to be
    // worked out again.
    if (urole.malenum == PM_MONK && !upolyd()) {
        st.blow_ench = std::max(st.blow_ench, u.exp_level / 4);
        st.no_effect = st.blow_ench < st.needed_ench;
    }
    int martial = skill_level(skill::martial_arts);
    if (martial <= skill::unskilled) {
        st.dmg = ptr == &mons[PM_SHADE] ? 0 : rnd(2);
    } else if (ptr == &mons[PM_SHADE]) {
        st.dmg = rn2(3);
    } else {
        int dice;
        // The number of two-sided dice grows with level until skill caps it. With a skill value of
        // 4 the limit is level 2*4 + 1 = 9: level 8 rolls (8 + 2)/3 = 3 dice, and level 12 rolls 4
        // - 1 = 3. A grand master monk above level 16 rolls 6.
        if (urole.malenum == PM_MONK && !upolyd() && martial >= skill::grand_master &&
            u.exp_level > 16) {
            dice = 6;
        } else if (u.exp_level <= 2 * martial + 1) {
            dice = (u.exp_level + 2) / 3;
        } else {
            dice = martial - 1;
        }
        st.dmg = d(dice, 2);
        // Light clothing doubles the roll and anything heavier adds a flat 2, so three dice give 6
        // to 12 in a robe and 5 to 8 in armour.
        if (robed_or_bare()) {
            st.dmg *= 2;
        } else {
            st.dmg += 2;
        }
    }
    // Decided here, before gloves, rings and techniques add their share, so that those cannot turn
    // a feeble punch into one that trains the skill.
    st.valid_weapon_attack = st.dmg > 1;
    if (uarmg) {
        if (uarmg->blessed && (is_undead(ptr) || is_demon(ptr))) {
            st.dmg += rnd(4);
        }
        st.dmg += uarmg->enchantment;
    } else {
        // Silver rings touch the monster when no gloves cover them. Two rings burn no more than
        // one: the count is merely tested for being non-zero, and the roll is made once.
        int rings = (uleft && is_silver(uleft)) + (uright && is_silver(uright));
        if (rings && hates_silver(ptr)) {
            st.dmg += rnd(20);
            st.silvermsg = true;
        }
    }
    if (tech_inuse(T_CHI_STRIKE) && u.energy > 0) {
        You("力の高まりを感じた．");
        // The strike pays for its damage in energy, up to a limit that grows with level. At level
        // 20 the limit is 14: a hero with 9 energy adds 9 and is left with 0, one with 30 adds 14
        // and keeps 16.
        int power = u.exp_level / 5 + 10;
        st.dmg += std::min<int>(u.energy, power);
        u.energy = std::max(0, u.energy - power);
        flags.status_dirty = 1;
    }
    if (tech_inuse(T_E_FIST)) {
        elemental_fist(mon, st);
    }
    st.get_dmg_bonus = true;
}

// A wielded potion breaks on the monster; false when the call ends (the monster died).
bool potion_hit(monster *mon, object *&obj, hit_state &st) {
    // One potion is taken from the hand that struck. A stack is split, so the rest stays wielded;
    // a single potion has its slot emptied before it leaves the pack, or the slot would go on
    // pointing at an object that potionhit is about to consume.
    if (!u.two_weapon || obj == uwep) {
        if (obj->quantity > 1) {
            obj = splitobj(obj, 1);
        } else {
            setuwep(nullptr);
        }
    } else if (obj->quantity > 1) {
        obj = splitobj(obj, 1);
    } else {
        setuswapwep(nullptr);
    }
    freeinv(obj);
    potionhit(mon, obj, true);
    obj = nullptr; // gone with the blow: no object is held any more, as after a broken mirror
    // The potion's own effect may have killed the monster, in which case the remaining steps of
    // the hit must not run on it.
    if (mon->hp <= 0) {
        return false;
    }
    st.dmg = mon->form == &mons[PM_SHADE] ? 0 : 1;
    st.hittxt = true;
    st.get_dmg_bonus = true;
    return true;
}

// The object of a hit that goes with the blow: one that flew to the monster (thrown, fired or
// kicked) is out of the pack already and is freed; one in the hand is used up, the whole stack
// or one of it. Nothing of the hit reads it afterwards.
void gone_with_blow(object *&obj, int how, bool whole_stack) {
    if (how != HMON_MELEE) {
        obfree(obj, nullptr);
    } else if (whole_stack) {
        useupall(obj);
    } else {
        useup(obj);
    }
    // The caller's pointer is cleared through the reference. The later steps of hmon test obj for
    // null before they look at it, which is what keeps them away from the freed object.
    obj = nullptr;
}

// An egg splatters or turns to stone (the branch of eggs).
enum class branch_end { go_on, stop_alive, stop_dead };

branch_end egg_hit(monster *mon, object *&obj, int how, hit_state &st) {
    st.dmg = 1;
    st.hittxt = true;
    st.get_dmg_bonus = false;
    if (obj == uwep) {
        unweapon = true;
    }
    // Species and recognition are copied first, because the egg may be freed before the texts and
    // tests that need them.
    const int mndx = obj->species;
    const bool known = obj->detail_known;
    // An egg with this mark and a species costs one point of luck for each egg in the stack, at
    // most five: a stack of 7 costs 5.
    if (obj->enchantment && mndx >= 0) {
        change_luck(-std::min<int>(obj->quantity, 5));
    }
    if (petrifies(mndx)) {
        pline("ビチャッ！あなたは%sに%s%sの卵を命中させた！", mon_nam(mon),
              obj->quantity > 1 ? "複数の" : "", known ? jtrns_mon(mons[mndx].mname) : "石化");
        gone_with_blow(obj, how, true);
        if (!munstone(mon, true)) {
            minstapetrify(mon, true);
        }
        // A monster without resistance has had its fate settled by the stoning, so the hit ends
        // here. It may still have hit points, and then the caller is told it lives. A resistant
        // one takes the egg's single point of damage in the usual way.
        if (!(mon->intrinsics & RESIST_STONING)) {
            return mon->hp > 0 ? branch_end::stop_alive : branch_end::stop_dead;
        }
        return branch_end::go_on;
    }
    const bool named = mndx >= 0 && known;
    You("%sに%s%s%s卵を命中させた．", mon_nam(mon), obj->quantity > 1 ? "複数の" : "",
        named ? jtrns_mon(mons[mndx].mname) : "", named ? "の" : "");
    // An egg no older than 400 turns that strikes a petrifying creature turns into a rock in
    // place. Its timers are stopped while it is still an egg, since one left running would fire on
    // a rock.
    if (petrifies(mon->form) && monstermoves - obj->age <= 400) {
        pline("もう卵が孵化することはないだろう．．．");
        if (obj->timer_count) {
            obj_stop_timers(obj);
        }
        obj->kind = ROCK;
        obj->class_code = GEM_CLASS;
        obj->artifact = 0;
        obj->enchantment = 0;
        obj->detail_known = 0;
        obj->look_known = 0;
        obj->bless_known = 0;
        // The weight is worked out again only after the kind has changed, since it depends on it.
        obj->total_weight = static_cast<uint32_t>(weight(obj));
        // A thrown egg is no longer in the pack, so the rock needs a place on the map. In melee
        // the object stays in the hero's hand as a rock, and the hit goes on with obj still set.
        if (how != HMON_MELEE) {
            place_object(obj, mon->x, mon->y);
        }
    } else {
        pline("ビチャッ！");
        gone_with_blow(obj, how, true);
        exercise(A_WIS, false);
    }
    return branch_end::go_on;
}

void pie_or_venom_hit(monster *mon, object *&obj, int how) {
    const bool pie = obj->kind == CREAM_PIE;
    mon->asleep = 0;
    if (!can_blnd(&youmonst, mon, pie ? ATTACK_WEAPON : ATTACK_SPIT, obj)) {
        pline(pie ? "ベチャッ！" : "ピチャッ！");
        setmangry(mon);
    } else {
        if (hero_blind()) {
            pline(pie ? "ベチャッ！" : "ピチャッ！");
        } else if (pie) {
            // Names are copied into local buffers before they are combined, as the naming
            // functions reuse theirs and a later call could overwrite an earlier result.
            char what[OBJ_NAME_BUFSZ];
            if (how == HMON_MELEE && obj->quantity > 1) {
                std::snprintf(what, sizeof what, "%s", An(singular(obj, xname)));
            } else {
                std::snprintf(what, sizeof what, "%s", The(xname(obj)));
            }
            char whom[MONNAM_BUFSZ + 64];
            std::snprintf(whom, sizeof whom, "%s", mon_nam(mon));
            if (has_eyes(mon->form) && mon->form != &mons[PM_FLOATING_EYE]) {
                std::snprintf(whom + std::strlen(whom), sizeof whom - std::strlen(whom), "の%s",
                              mbodypart(mon, BODY_PART_FACE));
            }
            pline("%sは%sにぶちまけられた！", what, whom);
        } else {
            pline("毒液が%sの目を%s潰した！", mon_nam(mon), mon->can_see ? "" : "さらに");
        }
        setmangry(mon);
        mon->can_see = 0;
        // Adds 21 to 45 turns to whatever blindness is left and stops at 127: 100 turns left and a
        // roll of 10 make 131, stored as 127.
        int t = mon->blind_timer + rn2(25) + 21;
        mon->blind_timer = static_cast<uint8_t>(std::min(t, 127));
    }
    gone_with_blow(obj, how, false);
}

// Hits with anything that is no weapon, weapon-tool or gem; stops the call when it says so.
branch_end object_hit(monster *mon, object *&obj, int how, hit_state &st) {
    const species *ptr = mon->form;
    if (obj->class_code == POTION_CLASS) {
        return potion_hit(mon, obj, st) ? branch_end::go_on : branch_end::stop_dead;
    }
    // A shade is untouched by ordinary objects; the kinds listed and silver ones go on to their
    // own rules. Potions were handled above, so they reach potionhit even against a shade.
    if (ptr == &mons[PM_SHADE] && obj->kind != BOULDER && obj->kind != HEAVY_IRON_BALL &&
        obj->kind != IRON_CHAIN && obj->kind != MIRROR && obj->kind != CLOVE_OF_GARLIC &&
        !is_silver(obj)) {
        st.dmg = 0;
        st.get_dmg_bonus = true;
        return branch_end::go_on;
    }
    switch (obj->kind) {
    case BOULDER:
    case HEAVY_IRON_BALL:
    case IRON_CHAIN:
        st.dmg = dmgval(obj, mon);
        st.get_dmg_bonus = true;
        break;
    case EXPENSIVE_CAMERA: {
        char your[OBJ_NAME_BUFSZ];
        You("%sカメラを壊すことに成功した．おめでとう！", shk_your(your, obj));
        useup(obj);
        // Breaking a camera ends the hit at once: no damage, no bonuses and no hit text. The
        // caller is told the monster lives.
        return branch_end::stop_alive;
    }
    case MIRROR:
        if (breaktest(obj)) {
            char your[OBJ_NAME_BUFSZ];
            You("%s鏡を割ってしまった．なんて縁起の悪い！", shk_your(your, obj));
            change_luck(-2);
            useup(obj);
            obj = nullptr;
            // With the mirror gone obj is null, which elsewhere means a bare-handed blow, so the
            // flag is cleared to keep the blow from being taken for one.
            st.unarmed = false;
            st.hittxt = true;
            st.get_dmg_bonus = false;
        } else {
            st.get_dmg_bonus = true;
        }
        st.dmg = 1;
        break;
    case CORPSE:
        if (petrifies(obj->species)) {
            You("%sを%sの死体で攻撃した．", mon_nam(mon), jtrns_mon(mons[obj->species].mname));
            if (!munstone(mon, true)) {
                minstapetrify(mon, true);
            }
            if (!(mon->intrinsics & RESIST_STONING)) {
                return mon->hp > 0 ? branch_end::stop_alive : branch_end::stop_dead;
            }
            st.dmg = 1;
            st.hittxt = true;
        } else {
            // An ordinary corpse hits by the size of the creature it came from, size plus 1. A
            // species outside the table gives 1.
            st.dmg =
                obj->species >= 0 && obj->species < NUM_SPECIES ? mons[obj->species].msize + 1 : 1;
        }
        st.get_dmg_bonus = true;
        break;
    case EGG:
        return egg_hit(mon, obj, how, st);
    case CLOVE_OF_GARLIC:
        if (is_undead(ptr)) {
            monflee(mon, d(2, 4), false, true);
        }
        st.dmg = 1;
        st.get_dmg_bonus = true;
        break;
    case CREAM_PIE:
    case BLINDING_VENOM:
        pie_or_venom_hit(mon, obj, how);
        st.dmg = 0;
        st.hittxt = true;
        st.get_dmg_bonus = false;
        break;
    case ACID_VENOM:
        if (mon->intrinsics & RESIST_ACID) {
            pline("毒液は%sに命中したが効果がなかった．", mon_nam(mon));
            st.dmg = 0;
        } else {
            Your("毒液が%sを灼いた！", mon_nam(mon));
            st.dmg = dmgval(obj, mon);
        }
        gone_with_blow(obj, how, false);
        st.hittxt = true;
        st.get_dmg_bonus = false;
        break;
    default: {
        // Heavy things hurt by weight: 350 gives n = 3 and a roll of 1 to 3, anything below 200
        // gives 1, and the result is capped at 6. The cap applies to the roll, so silver adds its
        // own damage on top.
        int n = static_cast<int>(obj->total_weight) / 100;
        st.dmg = n > 0 ? std::min(rnd(n), 6) : 1;
        if (is_silver(obj) && hates_silver(ptr)) {
            st.dmg += rnd(20);
            st.silvermsg = true;
            st.silverobj = true;
        }
        st.get_dmg_bonus = true;
        break;
    }
    }
    return branch_end::go_on;
}

// The tail of hmon after any path: the temple priest's god, the watch.
void hmon_tail(monster *mon, bool anger_guards) {
    if (mon->is_priest && !rn2(2)) {
        ghod_hitsu(mon);
    }
    if (anger_guards) {
        (void)angry_guards(!flags.sound);
    }
}

// The blow is no proper use of the weapon: a launcher swung, a missile or ammunition in the
// hand, a polearm on foot, an unlit lightsaber, ammunition fired without its launcher.
bool improper_weapon_hit(object *obj, int how, object *launcher) {
    return is_launcher(obj) || (how == HMON_MELEE && (is_missile(obj) || is_ammo(obj))) ||
           (how == HMON_MELEE && !u.steed && is_pole(obj)) || (is_lightsaber(obj) && !obj->lit) ||
           ((how == HMON_FIRED || how == HMON_FIRED_OFFHAND) && is_ammo(obj) &&
            !ammo_and_launcher(obj, launcher));
}

// A proper blow finds a fleeing monster's back, or a lucky two-handed blow shatters its weapon.
void backstab_or_shatter(monster *mon, object *obj, hit_state &st) {
    // A rogue in natural form adds a roll up to the level against a fleeing target. Otherwise a
    // die roll of exactly 2 with a two-handed weapon, or a samurai's katana without a shield, may
    // shatter the weapon the monster holds. The more eroded the hero's own weapon, the likelier
    // the target resists: erosion 2 makes the chance 50 + 30 = 80.
    if (mon->fleeing && urole.malenum == PM_ROGUE && !upolyd()) {
        You("%sを背後から攻撃した！", mon_nam(mon));
        st.dmg += rnd(u.exp_level);
        st.hittxt = true;
    } else if (dieroll == 2 && obj == uwep && !u.two_weapon && obj->class_code == WEAPON_CLASS &&
               (bimanual(obj) || (urole.malenum == PM_SAMURAI && obj->kind == KATANA && !uarms)) &&
               uwep_skill_type() >= 0 && skill_level(uwep_skill_type()) >= skill::skilled &&
               mon->wielded && objects_material(mon->wielded->kind) > MAT_LEATHER &&
               mon->wielded->kind != RUBBER_HOSE &&
               !obj_resists(mon->wielded, 50 + 15 * std::max<int>(obj->erosion, obj->erosion2),
                            100)) {
        // The weapon is taken out of the monster's hand, the slot cleared and the monster told to
        // look for another before the object is destroyed, so nothing keeps pointing at it. The
        // name is copied for the same reason.
        object *monwep = mon->wielded;
        setmnotwielded(mon, monwep);
        mon->wielded = nullptr;
        mon->weapon_check = NEED_WEAPON;
        char wname[OBJ_NAME_BUFSZ];
        std::snprintf(wname, sizeof wname, "%s", xname(monwep));
        pline("%sの%sはあなたの一撃で粉々になった！", Monnam(mon), wname);
        m_useup(mon, monwep);
        if (rn2(4)) {
            monflee(mon, d(2, 3), true, true);
        }
        st.hittxt = true;
    }
}

// A mounted hero's lance may joust; a rare joust breaks the lance.
joust_kind check_joust(monster *mon, object *obj, int how, int dmg) {
    if (!(u.steed && how == HMON_MELEE && dmg > 0 && kind_skill(obj) == skill::lance &&
          mon != u.holder && !hero_fumbling() && !hero_stunned() &&
          (obj == uwep || (u.two_weapon && obj == uswapwep)))) {
        return joust_kind::none;
    }
    // The skill value is the chance in fifths: the roll r runs from 0 to 4 and must stay below the
    // rating, so 3 jousts on 0, 1 and 2. Fighting with two weapons uses the weaker of the two
    // skills, and a restricted rider still gets the unskilled chance.
    int rating = skill_level(skill::lance);
    if (u.two_weapon) {
        rating = std::min(rating, skill_level(skill::two_weapon_combat));
    }
    if (rating == skill::restricted) {
        rating = skill::unskilled;
    }
    int r = rn2(5);
    if (rating <= r) {
        return joust_kind::none;
    }
    // Breaking is a rare outcome inside the r == 0 case. It also needs a solid target and a lance
    // that does not resist, and failing that the blow is still an ordinary joust.
    if (r == 0 && rnl(50) == 49 && !unsolid(mon->form) && !obj_resists(obj, 0, 100)) {
        return joust_kind::breaks_lance;
    }
    return joust_kind::joust;
}

// Fired ammunition takes its launcher's artifact bonus and the archery of some roles and races.
void archery_bonus(monster *mon, object *obj, object *launcher, hit_state &st) {
    if (launcher->artifact) {
        st.dmg += spec_dbon(launcher, mon, st.dmg);
    }
    if (urole.malenum == PM_SAMURAI && obj->kind == YA && launcher->kind == YUMI) {
        st.dmg++;
    } else if (urace.malenum == PM_ELF && obj->kind == ELVEN_ARROW && launcher->kind == ELVEN_BOW) {
        st.dmg++;
        if (tech_inuse(T_FLURRY)) {
            st.dmg += 2;
        }
    } else if (urace.malenum == PM_DROW && obj->kind == DARK_ELVEN_ARROW &&
               launcher->kind == DARK_ELVEN_BOW) {
        // The order of adding and doubling matters. With 5 damage, a drow during a flurry gets (5
        // + 2) * 2 = 14, while an elf with matching bow and arrow gets 5 + 1 + 2 = 8.
        st.dmg += 2;
        if (tech_inuse(T_FLURRY)) {
            st.dmg *= 2;
        }
    }
}

// The damage of a proper weapon hit; stops the call when an artifact's hit settled it.
branch_end proper_weapon_hit(monster *mon, object *obj, int how, object *launcher, hit_state &st) {
    st.dmg = dmgval(obj, mon);
    st.valid_weapon_attack = st.dmg > 1;
    // The holder is excluded, so neither a backstab nor a shattered weapon happens against a
    // monster the hero is grappling with.
    if (st.valid_weapon_attack && mon != u.holder) {
        backstab_or_shatter(mon, obj, st);
    }
    // artifact_hit may change the damage through the pointer and may finish the monster itself. A
    // dead monster ends the hit; damage set to zero means the artifact has dealt with the blow and
    // the monster lives.
    if (obj->artifact && artifact_hit(&youmonst, mon, obj, &st.dmg, dieroll)) {
        if (mon->hp <= 0) {
            return branch_end::stop_dead;
        }
        if (st.dmg == 0) {
            return branch_end::stop_alive;
        }
        st.hittxt = true;
    }
    if (is_silver(obj) && hates_silver(mon->form)) {
        st.silvermsg = true;
        st.silverobj = true;
    }
    // Asked after the artifact has had its say, because a blow without damage cannot joust. The
    // result is just stored here; hmon carries it out once the bonuses are summed.
    st.jousting = check_joust(mon, obj, how, st.dmg);
    if (st.jousting != joust_kind::none) {
        st.valid_weapon_attack = true;
    }
    if (how != HMON_MELEE && ammo_and_launcher(obj, launcher)) {
        archery_bonus(mon, obj, launcher, st);
    }
    // A lit torch adds 1, and up to 3 more against a creature of the cold. The flag has
    // burning_torch set fire to the monster's goods after the damage is taken.
    if (obj->kind == TORCH && obj->lit && !(mon->intrinsics & RESIST_FIRE)) {
        st.dmg++;
        if (mon->intrinsics & RESIST_COLD) {
            st.dmg += rnd(3);
        }
        st.burning = true;
    }
    st.get_dmg_bonus = true;
    return branch_end::go_on;
}

// A weapon, weapon-tool or gem: its enchantment, its poison and its damage.
branch_end weapon_hit(monster *mon, object *obj, int how, object *launcher, hit_state &st) {
    // An artifact counts as two better than its enchantment, so a +1 one strikes as +3. The one
    // named here and a lightsaber count as 4 outright, whatever their enchantment.
    if (obj->artifact == ART_MAGICBANE) {
        st.blow_ench = 4;
    } else if (obj->artifact) {
        st.blow_ench += 2;
    }
    if (is_lightsaber(obj)) {
        st.blow_ench = 4;
    }
    int skill = kind_skill(obj);
    // The trapped bit of the object doubles as its poison mark for blades, polearms and similar
    // weapons. The answer is stored, so the blow stays poisoned even if the coating wears off
    // during it.
    st.ispoisoned =
        obj->class_code == WEAPON_CLASS &&
        (skill <= skill::saber || (skill >= skill::polearms && skill <= skill::lance)) &&
        skill != -skill::firearm && obj->kind != STICK_OF_DYNAMITE && obj->trapped;
    // Poison works without regard to enchantment, so a poisoned weapon is not turned away by a
    // monster that needs a better one.
    st.no_effect = !st.ispoisoned && st.blow_ench < st.needed_ench;
    // the name is taken before the hit can change or use up the object
    std::snprintf(st.saved_oname, sizeof st.saved_oname, "%s", cxname(obj));
    if (improper_weapon_hit(obj, how, launcher)) {
        // A misused weapon does 1 or 2 points whatever its kind, and skips backstabs, artifact
        // powers and jousts. Since valid_weapon_attack stays false, it trains no skill either.
        st.dmg = (mon->form == &mons[PM_SHADE] && obj->kind != SILVER_ARROW) ? 0 : rnd(2);
        st.get_dmg_bonus = true;
        return branch_end::go_on;
    }
    return proper_weapon_hit(mon, obj, how, launcher, st);
}

// What the poison on a weapon does: nothing to a resistant monster, kills it outright, or adds
// to the blow's damage.
enum class poison_end { none, resisted, deadly, hurts };

// The poison on a weapon: the hero's conscience, the poison wearing off, and what it does.
poison_end poisoned_blow(monster *mon, object *obj, hit_state &st) {
    // Light weapons keep their poison longer: weight 30 loses it one time in 7, and weight 80 or
    // more one time in 2, the lower bound that also keeps the die from reaching zero.
    int nopoison = std::max(2, 10 - static_cast<int>(obj->total_weight) / 10);
    if (urole.malenum == PM_SAMURAI) {
        You("恥ずべきことに毒の武器を使用した！");
        adjalign(u.align_type > 0 ? -1 : u.align_type < 0 ? 1 : 0);
    } else if (u.align_type == 1 && u.align_record > -10) {
        You("毒の武器を使用するのは卑怯で邪悪だと感じた．");
        adjalign(-1);
    }
    if (!rn2(nopoison)) {
        obj->trapped = 0;
        Your("%sにはもう毒が塗られていない．", xname(obj));
    }
    if (mon->intrinsics & RESIST_POISON) {
        return poison_end::resisted;
    }
    if (!rn2(10)) {
        // The kill is reported and not carried out here. hmon first finishes the damage and its
        // texts, then kills the monster, so the messages come in a sensible order.
        return poison_end::deadly;
    }
    st.dmg += rnd(6);
    return poison_end::hurts;
}

// The bonuses every blow may get: strength and rings, techniques, skill.
void common_bonuses(monster *mon, object *obj, int how, object *launcher, hit_state &st) {
    if (st.get_dmg_bonus && st.dmg > 0) {
        st.dmg += u.damage_bonus;
        // Ammunition from a matching launcher gets the general damage bonus but not the one for
        // strength; blows in the hand and things thrown without a launcher get both.
        if (!(obj && how != HMON_MELEE && ammo_and_launcher(obj, launcher))) {
            st.dmg += dbon();
        }
    }
    // kiii doubles what is summed so far, not the terms of berserk and evisceration after it
    if (tech_inuse(T_KIII)) {
        st.dmg *= 2;
    }
    if (tech_inuse(T_BERSERK)) {
        st.dmg += 4;
    }
    if (tech_inuse(T_EVISCERATE)) {
        // At level 10 this adds 6 to 11: a roll of 1 to 6 plus 5.
        st.dmg += rnd(u.exp_level / 2 + 1) + u.exp_level / 2;
        You("%sを切り裂いた！", mon_nam(mon));
        st.hittxt = true;
    }
    if (st.valid_weapon_attack) {
        // For ammunition the launcher's skill is the one that counts. With bare hands obj is null,
        // and the null is handed on as the sign for unarmed skill.
        object *wep = obj && launcher && is_ammo(obj) ? launcher : obj;
        st.dmg += weapon_dam_bonus(wep);
        int skill = weapon_type(wep);
        // With two weapons the practice goes half the time to two-weapon combat and half to the
        // weapon, but the damage bonus above has already been taken from the weapon.
        if (how == HMON_MELEE && u.two_weapon && rn2(2)) {
            skill = skill::two_weapon_combat;
        }
        use_skill(skill, 1);
    }
}

// A blow below 1 does nothing to a shade and 1 to anything else that takes the bonus.
void damage_floors(monster *mon, hit_state &st) {
    if (st.dmg >= 1) {
        return;
    }
    // Badly enchanted gloves or weapons can bring the sum below zero. It is raised to 0 first, so
    // that subtracting it cannot heal the monster.
    st.dmg = 0;
    if (mon->form == &mons[PM_SHADE]) {
        if (!st.hittxt) {
            Your("攻撃は%sをすり抜けた．", mon_nam(mon));
            st.hittxt = true;
        }
    } else if (st.get_dmg_bonus) {
        st.dmg = 1;
    }
}

// A blow that does not kill throws the monster back; it may die of the fall.
void knock_back(monster *mon, hit_state &st) {
    // The blow itself has not been subtracted yet, so this asks whether the monster would survive
    // it. Being hurled can hurt it on its own account, hence the second look at its hit points.
    if (st.dmg < mon->hp) {
        mhurtle(mon, u.dx, u.dy, 1);
        if (mon->hp <= 0) {
            st.already_killed = true;
        }
    }
}

void staggering_text(monster *mon) {
    if (spots(mon)) {
        pline("%sはあなたの会心の一撃で%s！", Monnam(mon), stagger(mon->form, "よろめいた"));
    }
}

// The joust's damage and text; a breaking lance is used up and no longer held.
void joust(monster *mon, object *&obj, hit_state &st) {
    // The bonus is 2 to 20 for the lance in the main hand and 2 to 4 for one in the off-hand.
    st.dmg += obj == uwep ? d(2, 10) : d(2, 2);
    You("%sに突撃した%s", mon_nam(mon), exclam_or_stop(mon, st.dmg));
    if (st.jousting == joust_kind::breaks_lance) {
        Your("%sは衝撃で砕け散った！", xname(obj));
        // The hands are sorted out before the lance is destroyed. Two-weapon fighting ends, the
        // main slot is emptied if it held the lance, and after useup the pointer is cleared so
        // that later steps see there is no object.
        if (u.two_weapon) {
            untwoweapon();
        }
        if (obj == uwep) {
            uwepgone();
        }
        useup(obj);
        obj = nullptr;
    }
    knock_back(mon, st);
    st.hittxt = true;
}

// A bare-handed melee blow of the unchanged hero may stagger a monster of man size or less.
bool staggering_blow(monster *mon, object *obj, int how, const hit_state &st) {
    const species *ptr = mon->form;
    // The skill value is used as a percentage and the roll must stay below it, so a value of 4
    // staggers on 1, 2 or 3.
    return st.unarmed && how == HMON_MELEE && !obj && st.dmg > 1 && !upolyd() &&
           rnd(100) < skill_level(skill::bare_handed_combat) && ptr->msize <= SIZE_MEDIUM &&
           !thick_skinned(ptr);
}

// A blow too weak in enchantment to hurt the monster; silver still burns.
void blow_without_effect(monster *mon, hit_state &st) {
    if (st.silvermsg) {
        // Silver burns for a fixed 8 points and replaces whatever the blow had gathered, bonuses
        // included.
        st.dmg = 8;
    } else {
        Your("攻撃は%sにダメージを与えられなかったようだ．", mon_nam(mon));
        st.hittxt = true;
        st.dmg = 0;
    }
}

// A wooden stake in a vampire: a slayer may drive it through the heart; true when it did.
bool stake_vampire(monster *mon, object *obj, hit_state &st) {
    // True asks for the vampire's outright death, which death_or_after_effects brings about. No
    // extra damage is added in that case, as it would not matter; the other outcomes add theirs to
    // the blow.
    bool through_heart = false;
    if (urole.malenum == PM_UNDEAD_SLAYER || skill_level(skill::dagger) > skill::skilled ||
        obj->artifact == ART_STAKE_OF_VAN_HELSING) {
        if (!rn2(10)) {
            You("%sの心臓に杭を突き刺した．", mon_nam(mon));
            through_heart = true;
        } else {
            You("%sに杭を打ち込んだ．", mon_nam(mon));
            st.dmg += rnd(6) + 2;
        }
    } else {
        You("%sに杭を打ち込んだ．", mon_nam(mon));
        st.dmg += rnd(6);
    }
    st.hittxt = true;
    return through_heart;
}

// The monk's bare, robed blow on an adjacent monster: a great blow or a staggering one.
void monk_blows(monster *mon, hit_state &st) {
    const species *ptr = mon->form;
    // One roll decides among three outcomes, the strongest first. At level 24 the limits are 3, 6
    // and 12: rolls 1 and 2 double the damage, 3 to 5 add half, and 6 to 11 stagger a target of
    // medium size or less. Thick skin protects against all three.
    int r = rnd(100);
    if (r < u.exp_level / 8 && !thick_skinned(ptr)) {
        if (spots(mon)) {
            You("%sに極めて大きな打撃を与えた！", mon_nam(mon));
        }
        st.dmg *= 2;
        st.hittxt = true;
    } else if (r < u.exp_level / 4 && !thick_skinned(ptr)) {
        if (spots(mon)) {
            You("%sに極めて大きな打撃を与えた！", mon_nam(mon));
        }
        st.dmg += st.dmg / 2;
        st.hittxt = true;
    } else if (r < u.exp_level / 2 && ptr->msize <= SIZE_MEDIUM && !thick_skinned(ptr)) {
        staggering_text(mon);
        knock_back(mon, st);
        st.hittxt = true;
    }
}

// The damage is taken; a hurt pet runs from the hero; a pudding divides under iron. True when
// the monster is left with no hit points.
bool take_damage(monster *mon, object *obj, int how, const hit_state &st) {
    const species *ptr = mon->form;
    // After a deadly knock-back the damage is left out, since the monster is already dead.
    if (!st.already_killed) {
        mon->hp -= st.dmg;
    }
    if (mon->hp > mon->hp_max) {
        mon->hp = mon->hp_max;
    }
    const bool destroyed = mon->hp <= 0;
    // A pet that is hurt loses trust and flees for ten times a roll up to the damage: 3 points
    // mean 10, 20 or 30 turns. A pet already fleeing without a time limit is left out, because a
    // timed flight would shorten it.
    if (mon->tameness && !(mon->fleeing && !mon->flee_timer) && st.dmg > 0) {
        abuse_dog(mon);
        monflee(mon, 10 * rnd(st.dmg), false, false);
    }
    // Division needs an iron object swung by hand, more than 1 hit point left to share, and a
    // pudding that is not cancelled. The surviving hit points are those after this blow, so the
    // check must follow the subtraction.
    if ((ptr == &mons[PM_BLACK_PUDDING] || ptr == &mons[PM_BROWN_PUDDING]) && obj &&
        how == HMON_MELEE && objects_material(obj->kind) == MAT_IRON && mon->hp > 1 &&
        !mon->cancelled) {
        if (clone_mon(mon, 0, 0)) {
            // the hit is still told after the division
            pline("あなたの攻撃で%sは分裂した！", Monnam(mon));
        }
    }
    return destroyed;
}

// The plain hit text, when nothing else told of the hit; a kill is told only within a volley.
void hit_message(monster *mon, object *obj, int how, const hit_state &st, bool destroyed) {
    // A kill normally has its own message, so the hit is not announced as well. The exception is
    // one missile of a volley of several, where each hit is told so that the player can count
    // them.
    if (st.hittxt || (destroyed && !(how != HMON_MELEE && m_shot.count > 1 && obj &&
                                     m_shot.kind == obj->kind))) {
        return;
    }
    if (how != HMON_MELEE && obj) {
        hit(mshot_xname(obj), mon, exclam(st.dmg));
    } else if (!flags.verbose) {
        pline("攻撃は命中した．");
    } else {
        Your("%sへの%sは命中した%s", mon_nam(mon), urole.malenum == PM_BARBARIAN ? "強打" : "攻撃",
             exclam_or_stop(mon, st.dmg));
    }
}

// A burning torch scorches the monster and its goods, and goes out in a water elemental.
void burning_torch(monster *mon, object *obj) {
    const bool water = mon->form == &mons[PM_WATER_ELEMENTAL];
    if (!hero_blind()) {
        char tname[OBJ_NAME_BUFSZ];
        std::snprintf(tname, sizeof tname, "%s", xname(obj));
        Your("%sは%s%s．", tname, mon_nam(mon), water ? "の一部を蒸発させた" : "を燃やした");
    }
    // Half the time the torch sets armour alight, and if that takes, the fire reaches the carried
    // goods too.
    if (!rn2(2) && burnarmor(mon)) {
        fire_reaches_carried(mon);
    }
    if (water) {
        if (!hero_blind()) {
            Your("%sの火が消えた．", xname(obj));
        }
        end_burn(obj, true);
    } else {
        burn_faster(obj, 1);
    }
}

// The text of silver burning the monster: the rings, the object by its saved name, or silver.
void silver_burns(monster *mon, const hit_state &st) {
    char fmt[OBJ_NAME_BUFSZ + 64];
    if (!st.silverobj) {
        // The pattern is copied through a plain %s so that its own %s survives; it marks where the
        // victim's name goes in further below.
        std::snprintf(fmt, sizeof fmt, "%s", "あなたの銀の指輪が%sを焼き焦がした！");
    } else if (st.saved_oname[0]) {
        std::snprintf(fmt, sizeof fmt, "%s%s%s", st.saved_oname,
                      std::strstr(st.saved_oname, "銀") ? "" : "の銀", "が%sを焼き焦がした！");
    } else {
        std::snprintf(fmt, sizeof fmt, "%s", "銀が%sを焼き焦がした！");
    }
    const bool perceived = sees(mon) || senses(mon);
    if (!perceived) {
        std::snprintf(fmt, sizeof fmt, "%s", "%sは焼き焦げた！");
    }
    char whom[MONNAM_BUFSZ + 16];
    std::snprintf(whom, sizeof whom, "%s", mon_nam(mon));
    if (mon->form->mlet != S_GHOST) {
        std::snprintf(whom, sizeof whom, "%sの肉体", s_suffix(mon_nam(mon)));
    }
    // When the hero does not perceive the victim the sentence begins with its name, so the first
    // letter is raised.
    if (!perceived) {
        whom[0] = highc(whom[0]);
    }
    // the format is built from the game's own texts and the object's name
    char line[sizeof fmt + sizeof whom];
    // The name is spliced in by hand at the first %s, and the line is then printed as data.
    // Passing the pattern to pline as a format would let a percent sign in an object's name be
    // read as a conversion.
    const char *p = std::strstr(fmt, "%s");
    std::snprintf(line, sizeof line, "%.*s%s%s", p ? int(p - fmt) : int(std::strlen(fmt)), fmt,
                  p ? whom : "", p ? p + 2 : "");
    pline("%s", line);
}

// The charged confusing touch of the hero's hands counts down and may confuse the monster.
void confusing_touch(monster *mon) {
    if (u.confuse_touch == 1) {
        if (!hero_blind()) {
            Your("%sの%s輝きはなくなった．", makeplural(body_part(BODY_PART_HAND)), hcolor("赤い"));
        } else {
            Your("%sの痺れがとれた．", makeplural(body_part(BODY_PART_HAND)));
        }
    } else if (!hero_blind()) {
        Your("%sの%s輝きがなくなってきた．", makeplural(body_part(BODY_PART_HAND)), hcolor("赤い"));
    } else {
        pline("%sの痺れがとれてきた．", makeplural(body_part(BODY_PART_HAND)));
    }
    // The charge is spent whether or not the monster resists. The texts above compare the count
    // before this, so 1 means the last use.
    u.confuse_touch--;
    if (!resist(mon, SPBOOK_CLASS, 0, 0)) {
        mon->confused = 1;
        if (mon->can_move && !mon->asleep && !mon->stunned && sees(mon)) {
            pline("%sは混乱しているようだ．", Monnam(mon));
        }
    }
}

// The monster dies of the stake through its heart or of its wounds, or lives to feel the
// after-effects; true alive.
bool death_or_after_effects(monster *mon, int how, const hit_state &st, bool staked) {
    // The stake kills regardless of the hit points left, so it is looked at before them. If the
    // fall has already killed the monster, only the text remains to be given.
    if (staked) {
        if (pos_in_sight(mon->x, mon->y)) {
            pline("%sの肉体が蒸発した！", Monnam(mon));
        }
        if (!st.already_killed) {
            xkilled(mon, 2);
        }
        return false;
    }
    if (mon->hp <= 0) {
        if (!st.already_killed) {
            killed(mon);
        }
        return false;
    }
    // The confusing touch needs a living target that is not yet confused, so its charge is not
    // wasted on a corpse or on a monster already reeling.
    if (how == HMON_MELEE && u.confuse_touch && !mon->confused) {
        confusing_touch(mon);
    }
    showdmg(st.dmg);
    return true;
}

} // namespace

// Carries out one hit and returns true when the monster survives. A branch for hands, weapon or
// object sets the base damage in hit_state, then bonuses, poison, floors and special blows change
// it, then it is subtracted, and last come texts and death. obj may become null on the way, and a
// caller should not use its own pointer afterwards without knowing that the object survived.
bool hmon(monster *mon, object *obj, int how) {
    hit_state st;
    const species *ptr = mon->form;
    // asked before the blow, which wakes and may anger or kill the monster
    const bool anger_guards =
        mon->peaceful && (mon->is_shopkeeper || mon->is_priest || ptr == &mons[PM_WATCHMAN] ||
                          ptr == &mons[PM_WATCH_CAPTAIN]);
    st.unarmed = !uwep && !uarm && !uarms;
    object *launcher = how == HMON_FIRED ? uwep : how == HMON_FIRED_OFFHAND ? uswapwep : nullptr;
    st.needed_ench = needed_enchantment(mon);
    if (obj) {
        // A negative enchantment counts as 0 here, so a cursed blade is no worse than a plain one
        // against monsters that need no bonus. It still lowers the damage itself elsewhere.
        st.blow_ench = std::max<int>(obj->enchantment, 0);
    }
    if (upolyd()) {
        // In another form it is the body that counts, and the weapon's own enchantment is set
        // aside. weapon_hit may still raise the value for artifacts and lightsabers.
        st.blow_ench = form_hits_as();
    }
    st.no_effect = st.blow_ench < st.needed_ench;
    wakeup(mon);

    if (!obj) {
        bare_hands(mon, st);
    } else if (obj->class_code == WEAPON_CLASS || is_weptool(obj) || obj->class_code == GEM_CLASS) {
        // an artifact's hit that settles the blow ends it before the priest and the watch hear
        branch_end end = weapon_hit(mon, obj, how, launcher, st);
        if (end != branch_end::go_on) {
            return end == branch_end::stop_alive;
        }
    } else {
        // the object may be used up here: from now on obj is null when it is gone
        branch_end end = object_hit(mon, obj, how, st);
        if (end != branch_end::go_on) {
            hmon_tail(mon, anger_guards);
            return end == branch_end::stop_alive;
        }
    }

    common_bonuses(mon, obj, how, launcher, st);
    const poison_end poison = st.ispoisoned ? poisoned_blow(mon, obj, st) : poison_end::none;
    damage_floors(mon, st);
    // the joust and the staggering blow come after the floors: a knock-back needs the final blow
    if (st.jousting != joust_kind::none) {
        joust(mon, obj, st);
    } else if (staggering_blow(mon, obj, how, st)) {
        staggering_text(mon);
        knock_back(mon, st);
        st.hittxt = true;
    }
    // Comes after the bonuses and the joust, so that nothing can add damage again to a blow that
    // cannot hurt the monster.
    if (st.no_effect && st.dmg) {
        blow_without_effect(mon, st);
    }
    const bool staked =
        obj && obj->kind == WOODEN_STAKE && is_vampire(ptr) && stake_vampire(mon, obj, st);
    if (urole.malenum == PM_MONK && how == HMON_MELEE && !upolyd() && !uwep && robed_or_bare() &&
        dist2(u.x, u.y, mon->x, mon->y) <= 2 && !obj) {
        monk_blows(mon, st);
    }
    const bool destroyed = take_damage(mon, obj, how, st);
    // the texts follow the damage, so that they know whether the monster died
    hit_message(mon, obj, how, st, destroyed);
    if (st.burning && obj) {
        burning_torch(mon, obj);
    }
    if (st.silvermsg) {
        silver_burns(mon, st);
    }
    if (poison == poison_end::resisted) {
        pline("毒は%sに効かなかったようだ．", mon_nam(mon));
    }
    if (poison == poison_end::deadly) {
        pline("毒は致死量だった．．．");
        // The ordinary damage was already subtracted, but the kill still has to be made formally,
        // unless the knock-back has done so.
        if (!st.already_killed) {
            xkilled(mon, 0);
        }
        hmon_tail(mon, anger_guards);
        return false;
    }
    bool alive = death_or_after_effects(mon, how, st, staked);
    hmon_tail(mon, anger_guards);
    return alive;
}

// ---- the attack sequence -----------------------------------------------------------------------

namespace {

// damageum and gulpum answer 0 for nothing, 1 for a hit and 2 for a death; these tables turn that
// into the bits that hmonas and passive work with. The first is for attacks that touch the body,
// the second for those that do not.
constexpr int hit_touch[3] = {0, HIT_BODY, HIT_BODY | HIT_FATAL};
constexpr int hit_notouch[3] = {0, HIT_OTHER, HIT_OTHER | HIT_FATAL};

// The two weapon rolls and their to-hit values: primary roll, secondary roll, primary to-hit,
// secondary to-hit.
int rolls[4] = {};

int result_of(const int table[3], int r) {
    // The clamp keeps an unexpected answer inside the table: above 2 reads as a death, and below 0
    // as nothing.
    return table[std::clamp(r, 0, 2)];
}

bool holds_weapon() {
    return uwep || (u.two_weapon && uswapwep);
}

bool hero_is_vampire() {
    return upolyd() ? is_vampire(hero_form()) : urace.malenum == PM_VAMPIRE;
}

bool touch_petrifies_or_medusa(const species *ptr) {
    return petrifies(ptr) || ptr == &mons[PM_MEDUSA];
}

// The Riders and green slime are not bitten by a vampire that holds a weapon.
bool vampire_shuns(const species *ptr) {
    return ptr == &mons[PM_DEATH] || ptr == &mons[PM_PESTILENCE] || ptr == &mons[PM_FAMINE] ||
           ptr == &mons[PM_GREEN_SLIME];
}

const char *fury_cry(int n) {
    switch (n) {
    case 0:
    case 1:
        return "グルルルルルッ！";
    case 2:
        return "ガルルルルルルッ！";
    case 3:
        return "グルルァッルルッッ！";
    case 4:
        return "ガルァグルルググルァ！";
    case 5:
        return "ガァァッッルッルルルッ！";
    default:
        return "グルルルルルルラルルルルッ！";
    }
}

// One weapon attack with the hand given; the result bits.
int weapon_attack(monster *mon, const attack_entry *mattk, int to_hit, bool secondary, int tx,
                  int ty) {
    // One blow of one hand: the roll, the hit through hmon, flight, the fury of some heroes, and
    // then the extra damage kind of the form. An empty hand passes null to hmon, which means a
    // bare-handed blow.
    object *weapon = secondary ? uswapwep : uwep;
    int hand_to_hit = to_hit;
    if (weapon) {
        hand_to_hit += hitval(weapon, mon) - (secondary ? 2 : 0);
    }
    int roll = rnd(20);
    bool hit = roll < hand_to_hit;
    if (hit) {
        exercise(A_DEX, true);
    } else if (u_swallowed()) {
        hit = true;
    }
    rolls[secondary ? 1 : 0] = roll;
    rolls[secondary ? 3 : 2] = hand_to_hit;
    if (hit && mattk->damage == DAMAGE_SLEEP) {
        barehanded_hit = weapon == nullptr;
    }
    if (override_confirmation && flags.verbose) {
        if (override_confirmation == 1) {
            Your("武器は血に飢えている！");
        } else {
            pline("誰にも黒の刃を妨げることはできない！");
        }
    }
    if (!hit) {
        missum(mon, hand_to_hit, roll, mattk);
        return 0;
    }
    // True when the square aimed at is not where the monster's head is, as with the tail of a long
    // worm. eat_brain relies on it.
    notonhead = mon->x != u.x + u.dx || mon->y != u.y + u.dy;
    const int hp_before = mon->hp;
    bool alive;
    if (!secondary) {
        if (weapon_or_weptool(uwep)) {
            u.conduct.weapon_hits++;
        }
        dieroll = roll;
        alive = hmon(mon, uwep, HMON_MELEE);
    } else {
        // The first hand may have knocked the target away or moved it, and then the second hand
        // has nothing in reach.
        if (mon->x != tx || mon->y != ty) {
            return 0;
        }
        if (uswapwep) {
            u.conduct.weapon_hits++;
        }
        dieroll = roll;
        alive = hmon(mon, uswapwep, HMON_MELEE);
    }
    bool counted = true;
    if (alive) {
        // One blow in 25 that leaves the monster below half its hit points makes it flee, a third
        // of the time for up to 100 turns and otherwise without a timer. The target inside which
        // the hero sits is left out.
        if (!rn2(25) && mon->hp < mon->hp_max / 2 && !engulfed_by(mon)) {
            if (!rn2(3)) {
                monflee(mon, rnd(100), false, true);
            } else {
                monflee(mon, 0, false, true);
            }
            // A fleeing monster lets go of the hero, unless it is the hero's own form that does
            // the holding.
            if (u.holder == mon && !u_swallowed() && !sticks(hero_form())) {
                u.holder = nullptr;
                flags.status_dirty = 1;
            }
        }
        // A blow that took no hit points does not count as a weapon hit: the conduct counter is
        // put back and the result carries no hit bit.
        if (mon->hp == hp_before) {
            counted = false;
            if (weapon_or_weptool(uwep)) {
                u.conduct.weapon_hits--;
            }
        }
        if (mon->worm_number && counted) {
            (void)cutworm(mon, tx, ty, secondary ? uswapwep : uwep);
        }
    }
    if (urace.malenum == PM_WEREWOLF && alive && !tech_inuse(T_EVISCERATE)) {
        if (!rn2(24)) {
            repeat_hit += rn2(4) + 1;
            pline("%s", fury_cry(repeat_hit));
        }
    } else if (tech_inuse(T_EVISCERATE) && alive) {
        // The run of blows is set once and then left to count down elsewhere, so a blow within the
        // run does not restart it. Level 5 gives 3 more, level 6 and above 4, and levels 1 and 2
        // none, as the negative value is raised to 0.
        if (repeat_hit == 0) {
            int level = techlev_of(T_EVISCERATE);
            int n = level >= 6 ? 4 : level - 2;
            repeat_hit = std::max(n, 0);
            mon->frozen_timer = static_cast<uint8_t>(std::clamp(n, 0, 127));
        }
        mon->stunned = 1;
        mon->can_move = 0;
    }
    int result = 0;
    if (counted) {
        result |= secondary ? HIT_USWAPWEP : HIT_UWEP;
    }
    if (!alive || mon->hp <= 0) {
        return result | HIT_FATAL;
    }
    // hmon has dealt with the weapon's damage; this adds the special effect of the form's attack.
    // It needs a target still on its old square, and skips the physical kind, which would count
    // the blow twice.
    if (mon->x == tx && mon->y == ty && mattk->damage != DAMAGE_PHYSICAL &&
        mattk->damage != DAMAGE_MAGE) {
        if (damageum(mon, mattk) == 2) {
            result |= HIT_FATAL;
        }
    }
    return result;
}

// A claw, bite, kick, sting, butt, touch or tentacle of hmonas: its roll, a seduction, its text.
int touch_attack(monster *mon, const attack_entry *mattk, int to_hit) {
    dieroll = rnd(20);
    if (!(dieroll < to_hit || u_swallowed())) {
        missum(mon, to_hit, dieroll, mattk);
        return 0;
    }
    if (!u_swallowed()) {
        // A form able to seduce the target approaches it with charm, so the attack uses the table
        // for contact-free results and skips the texts for claws and teeth.
        if (int lure = could_seduce(&youmonst, mon, mattk)) {
            You("%sへ%s%s．", mon_nam(mon), lure == 2 ? "魅力的に" : "誘惑的に",
                mon->can_see && has_eyes(mon->form) ? "微笑みかけた" : "話しかけた");
            return result_of(hit_notouch, damageum(mon, mattk));
        }
    }
    wakeup(mon);
    // A blessed boot is the one natural attack that reaches a shade. physical_damage relies on the
    // others having been stopped here.
    if (mon->form == &mons[PM_SHADE] && !(mattk->kind == ATTACK_KICK && uarmf && uarmf->blessed)) {
        Your("攻撃は%sを傷つけずにすり抜けた．", mon_nam(mon));
        return 0;
    }
    switch (mattk->kind) {
    case ATTACK_KICK:
        You("%sを蹴った．", mon_nam(mon));
        break;
    case ATTACK_BITE:
        You("%sに噛みついた．", mon_nam(mon));
        break;
    case ATTACK_STING:
        You("%sを突き刺した．", mon_nam(mon));
        break;
    case ATTACK_BUTT:
        You("%sに頭突きをくらわした．", mon_nam(mon));
        break;
    case ATTACK_TOUCH:
        You("%sに触れた．", mon_nam(mon));
        break;
    case ATTACK_TENTACLE:
        Your("触手が%sの体液を吸いとった．", mon_nam(mon));
        break;
    default:
        Your("%sへの攻撃は命中した．", mon_nam(mon));
        break;
    }
    return result_of(hit_touch, damageum(mon, mattk));
}

int hug_attack(monster *mon, const attack_entry *mattk, int i, const int sum[ATTACKS_PER_SPECIES]) {
    wakeup(mon);
    if (mon->form == &mons[PM_SHADE]) {
        You("%sを羽交い絞めにしようとしたが通り抜けた．", mon_nam(mon));
        return 0;
    }
    if (sticks(mon->form) || u_swallowed()) {
        return 0;
    }
    // A monster already held is squeezed without further conditions. A new grab requires that both
    // preceding attacks of the sequence landed, and the test i >= 2 keeps the look back inside the
    // array.
    if (mon == u.holder) {
        const char *how = "押し潰されている";
        if (hero_form() == &mons[PM_ROPE_GOLEM]) {
            how = breathless(mon->form) ? "巻きつかれている" : "首を絞められている";
        }
        pline("%sは%s．", Monnam(mon), how);
    } else if (i >= 2 && sum[i - 1] && sum[i - 2]) {
        You("%sをつかまえた！", mon_nam(mon));
        hold_hero(mon);
    } else {
        return 0;
    }
    return result_of(hit_touch, damageum(mon, mattk));
}

int engulf_attack(monster *mon, const attack_entry *mattk, int i, int to_hit) {
    // The die grows with the position of the attack, so a swallowing listed later in the form's
    // sequence is a little harder: the third entry rolls 1 to 22.
    dieroll = rnd(20 + i);
    if (dieroll >= to_hit) {
        missum(mon, to_hit, dieroll, mattk);
        return 0;
    }
    wakeup(mon);
    if (mon->form == &mons[PM_SHADE]) {
        You("%sを飲みこもうとしたが失敗した．", mon_nam(mon));
        return 0;
    }
    const species *ptr = mon->form;
    int result = result_of(hit_touch, gulpum(mon, mattk));
    // Swallowing a zombie or mummy whole makes a hero without resistance ill four times out of
    // five, for up to 8 points.
    if ((result & HIT_FATAL) && (ptr->mlet == S_ZOMBIE || ptr->mlet == S_MUMMY) && rn2(5) &&
        !hero_resists_sickness()) {
        You_feel("%s気分が悪い．", u_has(prop::sick) ? "とても" : "");
        mdamageu(mon, rnd(8));
    }
    return result;
}

// The form explodes at the target; the form ends afterwards.
int explode_attack(monster *mon, const attack_entry *mattk) {
    // The explosion needs no roll to hit. The form's end is not handled here: hmonas sees that
    // this was an explosion and returns the hero to the natural form afterwards.
    wakeup(mon);
    int dmg = d(mattk->dice, mattk->sides);
    You("爆発した！");
    bool killed_it = false;
    switch (mattk->damage) {
    case DAMAGE_FIRE:
    case DAMAGE_COLD:
    case DAMAGE_SHOCK: {
        const char *word = mattk->damage == DAMAGE_FIRE   ? "炎"
                           : mattk->damage == DAMAGE_COLD ? "冷気"
                                                          : "電撃";
        uint32_t bit = mattk->damage == DAMAGE_FIRE   ? RESIST_FIRE
                       : mattk->damage == DAMAGE_COLD ? RESIST_COLD
                                                      : RESIST_SHOCK;
        if (!(mon->intrinsics & bit)) {
            pline("%sは%sの爆風を浴びた！", Monnam(mon), word);
            mon->hp -= dmg;
            if (mon->hp <= 0) {
                killed(mon);
                killed_it = true;
            }
        } else {
            shieldeff(mon->x, mon->y);
            if (mon->form->mlet == S_GOLEM) {
                golemeffects(mon, mattk->damage, dmg);
            } else {
                pline("%sの爆風は%sに影響を与えなかったようだ．", word, mon_nam(mon));
            }
        }
        break;
    }
    case DAMAGE_BLINDING:
        if (!resists_blnd(mon)) {
            pline("%sはまばゆい光で目がくらんだ！", Monnam(mon));
            mon->can_see = 0;
            mon->blind_timer = static_cast<uint8_t>(std::min(127, mon->blind_timer + dmg));
        }
        break;
    case DAMAGE_HALLUCINATION:
        if (has_eyes(mon->form) && mon->can_see) {
            pline("%sはまばゆい光の影響を受けた！", Monnam(mon));
            mon->confused = 1;
        }
        break;
    default:
        break;
    }
    // The result reports a hit even if the target resisted, and a death when the blast killed it,
    // so that hmonas stops in time.
    return result_of(hit_notouch, killed_it ? 2 : 1);
}

int gaze_attack(monster *mon, const attack_entry *mattk) {
    if (hero_blind()) {
        return 0;
    }
    // At a target the hero cannot see, the gaze goes astray two times out of three.
    if (!sees(mon) && rn2(3)) {
        You("あたりを睨みつけたが外した！");
        return 0;
    }
    if (!gaze_meets(mon)) {
        return 0;
    }
    return result_of(hit_notouch, damageum(mon, mattk));
}

} // namespace

// Answers whether a gaze takes effect, with the texts for the cases where it does not. Looking at
// Medusa ends the game, and the false after it matters if done comes back: the dead stare must not
// go on to do damage.
bool gaze_meets(monster *mon) {
    You("%sを睨みつけた．．．", mon_nam(mon));
    if (mon->form == &mons[PM_MEDUSA] && !mon->cancelled) {
        pline("メデューサを睨むのは全く良くない考えだ．");
        You("石になった．．．");
        killer_format = KILLED_BY;
        killer = "恐ろしいメデューサの顔を故意に見つめて";
        done(STONING);
        return false;
    }
    if (!mon->can_see || mon->asleep) {
        pline("何も起こらなかった．");
        return false;
    }
    if (hero_invisible() && !perceives(mon->form)) {
        pline("%sはあなたの睨みに気付いていないようだ．", Monnam(mon));
        return false;
    }
    return true;
}

// Runs through the attack entries of the hero's form against one target. to_hit was worked out
// once by the caller and is shared by them. Results are kept for each entry, because a hug looks
// back at the two before it. True means that something landed, or, after a death, what passive
// answered.
bool hmonas(monster *mon, int to_hit) {
    int sum[ATTACKS_PER_SPECIES] = {};
    int total = 0;
    bool use_secondary = false;
    // The square and the form at the start are remembered, since the blows can move the target and
    // the passive defence can change the hero.
    const int tx = mon->x, ty = mon->y;
    const int start_form = u.species_now;
    const bool start_poly = upolyd();
    attack_entry spare{};
    for (int i = 0; i < ATTACKS_PER_SPECIES; i++) {
        sum[i] = 0;
        const species *form = hero_form();
        const attack_entry *mattk = getmattk(form, i, sum, &spare);
        int hit_flag = 0;
        bool weapon = false;
        bool no_passive = false;
        int kind = mattk->kind;
        switch (kind) {
        // These entries are no attack at all, so they also skip the passive defence at the end of
        // the loop.
        case ATTACK_NONE:
        case ATTACK_EXPLODE_DEATH:
            continue;
        case ATTACK_CLAW:
        case ATTACK_BITE:
        case ATTACK_BUTT:
        case ATTACK_TOUCH:
        case ATTACK_STING:
        case ATTACK_TENTACLE:
            // A form with usable hands strikes with what it wields in place of its claws, except a
            // marilith, which keeps its claw attacks.
            if (kind == ATTACK_CLAW && uses_hands(form) && form != &mons[PM_MARILITH]) {
                weapon = true;
                break;
            }
            if ((kind == ATTACK_CLAW || kind == ATTACK_BITE) && is_vampire(form) &&
                holds_weapon() && vampire_shuns(mon->form)) {
                break; // no roll, but the passive defence answers
            }
            if (i == 0 && uwep && form->mlet == S_LICH) {
                weapon = true;
                break;
            }
            if (holds_weapon() && touch_petrifies_or_medusa(mon->form)) {
                break; // no roll, but the passive defence answers
            }
            sum[i] = touch_attack(mon, mattk, to_hit);
            break;
        case ATTACK_KICK:
            sum[i] = touch_attack(mon, mattk, to_hit);
            break;
        case ATTACK_HUG:
            sum[i] = hug_attack(mon, mattk, i, sum);
            break;
        case ATTACK_ENGULF:
            sum[i] = engulf_attack(mon, mattk, i, to_hit);
            break;
        case ATTACK_EXPLODE:
            sum[i] = explode_attack(mon, mattk);
            hit_flag = -1;
            break;
        case ATTACK_GAZE:
            sum[i] = gaze_attack(mon, mattk);
            break;
        case ATTACK_SPIT:
        case ATTACK_BREATH:
            break;
        case ATTACK_MULTIPLY:
            (void)cloneu();
            break;
        case ATTACK_SPELLCASTING:
            if (i == 0 &&
                (form->mlet == S_KOBOLD || form->mlet == S_ORC || form->mlet == S_GNOME)) {
                weapon = true;
            } else {
                no_passive = true;
            }
            break;
        case ATTACK_WEAPON:
            weapon = true;
            break;
        default:
            impossible("strange attack of yours (%d)", kind);
            break;
        }
        if (no_passive) {
            continue;
        }
        if (weapon) {
            // Weapon entries alternate between the hands: main, off, main. A hero who is not
            // fighting with two weapons loses the off-hand turn entirely, including the passive
            // answer to it.
            bool secondary = use_secondary;
            use_secondary = !use_secondary;
            if (secondary && !u.two_weapon) {
                continue;
            }
            object *hand = secondary ? uswapwep : uwep;
            // an empty hand does not touch what petrifies while the other holds a weapon
            if (!(holds_weapon() && !hand && touch_petrifies_or_medusa(mon->form))) {
                sum[i] = weapon_attack(mon, mattk, to_hit, secondary, tx, ty);
            }
        }
        if (hit_flag == -1) {
            // The exploded form is spent. Its hit points are put below zero before the return to
            // natural form, after the target has been dealt with but before its passive defence
            // answers.
            u.poly_hp = -1;
            rehumanize();
        }
        // A dead target ends the sequence. The passive defence is still asked, told by the 0 that
        // the monster is no longer alive.
        if (sum[i] & HIT_FATAL) {
            return passive(mon, sum[i], 0, kind) != 0;
        }
        (void)passive(mon, sum[i], 1, kind);
        total |= sum[i];
        // If the hero changed form or became helpless, the remaining entries belong to a body or a
        // moment that is gone, so the loop stops.
        if (u.species_now != start_form || upolyd() != start_poly || multi < 0) {
            break;
        }
    }
    return total != 0;
}

// ---- the damage kinds of the hero's form -------------------------------------------------------

namespace {

// Steals from the target (the damage kinds of theft).
void steal_it(monster *mon, const attack_entry *mattk) {
    if (!mon->inventory) {
        return;
    }
    object *stealoid = nullptr;
    // A seducer gets more than a thief: a worn suit is moved to the end of the list and its
    // pointer kept. The loop below then goes on through the whole inventory, while without a suit
    // to wait for it stops after one item.
    if (could_seduce(&youmonst, mon, mattk)) {
        // the worn suit goes to the end of the list, to be taken off last
        for (object **link = &mon->inventory; *link;) {
            object *o = *link;
            if (o->worn_mask & WORN_BODY_ARMOR) {
                if (stealoid) {
                    panic("steal_it: multiple worn suits");
                }
                *link = o->next;
                o->next = nullptr;
                stealoid = o;
            } else {
                link = &o->next;
            }
        }
        if (stealoid) {
            object **end = &mon->inventory;
            while (*end) {
                end = &(*end)->next;
            }
            *end = stealoid;
            if (gender(mon) == (flags.female ? 1 : 0) && hero_form()->mlet == S_NYMPH) {
                You("%sをうっとりさせた．彼女はよろこんで持ち物を差し出した．", mon_nam(mon));
            } else {
                You("%sを誘惑した．%sは服を脱ぎはじめた．", mon_nam(mon),
                    pronoun_gender(mon) == 1   ? "彼女"
                    : pronoun_gender(mon) == 0 ? "彼"
                                               : "それ");
            }
        }
    }
    while (object *otmp = mon->inventory) {
        // Taking an item may have cost the hero the stealing form, so this is asked again for each
        // item.
        if (!upolyd()) {
            break;
        }
        obj_extract_self(otmp);
        // The worn bits are kept aside before they are cleared, because what the monster does next
        // depends on whether its weapon or its gloves went.
        const uint32_t worn = static_cast<uint32_t>(otmp->worn_mask);
        if (worn) {
            mon->worn_mask &= ~worn;
            if (worn & WORN_WEAPON) {
                setmnotwielded(mon, otmp);
                mon->wielded = nullptr;
            }
            otmp->worn_mask = 0;
            update_mon_intrinsics(mon, otmp, false, false);
            if (otmp == stealoid) {
                pline("%sは脱ぎ終えた．", Monnam(mon));
            }
        }
        char what[OBJ_NAME_BUFSZ];
        // The name is taken now, as the next call may drop the object or merge it into a stack.
        std::snprintf(what, sizeof what, "%s", doname(otmp));
        otmp = hold_another_object(otmp, "あなたは%sを取り上げようとして落としてしまった．", what,
                                   "を盗んだ．");
        // An item that did not end up in the pack skips the checks below, including the one that
        // stops after a single theft, so the loop tries the next item.
        if (!otmp || otmp->place != OBJ_INVENT) {
            continue;
        }
        if (otmp->kind == CORPSE && petrifies(otmp->species) && !uarmg && !hero_resists_stoning()) {
            // Static, because the cause of death is kept as a pointer that can be read after this
            // function has returned.
            static char kbuf[OBJ_NAME_BUFSZ];
            std::snprintf(kbuf, sizeof kbuf, "%sの死体を盗んで",
                          jtrns_mon(mons[otmp->species].mname));
            instapetrify(kbuf);
            break;
        }
        if (worn & WORN_WEAPON) {
            possibly_unwield(mon, false);
        } else if (worn & WORN_GLOVES) {
            // Without gloves a monster may now touch a petrifying thing it holds. If that kills
            // it, there is nobody left to steal from.
            mselftouch(mon, nullptr, true);
            if (mon->hp <= 0) {
                break;
            }
        }
        if (!stealoid) {
            break;
        }
    }
}

// The gold of the target goes to the hero.
void steal_gold(monster *mon) {
    if (mon->gold) {
        u.gold += mon->gold;
        mon->gold = 0;
        You("財布が重くなったようだ．");
        flags.status_dirty = 1;
    }
    exercise(A_DEX, true);
}

// Damage kind 0 and those handled like it.
int physical_damage(monster *mon, const attack_entry *mattk, int dmg) {
    const species *ptr = mon->form;
    // The wielded weapon has done its damage through hmon, so the form's own dice must not be
    // added to it.
    if (mattk->kind == ATTACK_WEAPON && uwep) {
        return 0;
    }
    if (mattk->kind == ATTACK_KICK) {
        if (ptr == &mons[PM_SHADE]) {
            if (uarmf && uarmf->blessed) {
                return rnd(4);
            }
            impossible("bad shade attack function flow?");
            return 0;
        }
        if (thick_skinned(ptr)) {
            return 0;
        }
    }
    if (mattk->kind == ATTACK_HUG && hero_form() == &mons[PM_ROPE_GOLEM] && breathless(ptr)) {
        // Strangling does not work on what does not breathe; half the damage remains, rounded up,
        // so 7 becomes 4.
        return (dmg + 1) / 2;
    }
    return dmg;
}

void eat_brain(monster *mon, const attack_entry *mattk, int &dmg) {
    const species *ptr = mon->form;
    // There is no brain to reach at a worm's tail or in a headless creature, so the damage is
    // cancelled. Sucking at a green slime still infects the hero.
    if (notonhead || !has_head(ptr)) {
        pline("%sは傷ついてないようだ．", Monnam(mon));
        dmg = 0;
        if (!hero_unchanging() && ptr == &mons[PM_GREEN_SLIME] && !u_has(prop::slimed)) {
            You("スライムを吸ってしまい，とても気分が悪くなった．");
            set_timeout(prop::slimed, 10);
            static char kbuf[OBJ_NAME_BUFSZ];
            std::snprintf(kbuf, sizeof kbuf, "%sを啜って", jtrns_mon(ptr->mname));
            delayed_killer = kbuf;
            flags.status_dirty = 1;
        }
        return;
    }
    if (m_slips_free(mon, mattk)) {
        dmg = 0;
        return;
    }
    // A helmet stops the brain from being eaten seven times in eight, but the damage of the
    // tentacle stays as rolled.
    if ((mon->worn_mask & WORN_HELMET) && rn2(8)) {
        pline("%sの兜が頭への攻撃を防いだ．", Monnam(mon));
        return;
    }
    You("%sの脳を食べた！", mon_nam(mon));
    u.conduct.meals++;
    if (petrifies(ptr) && !hero_resists_stoning() && !u_has(prop::stoned)) {
        // A petrifying brain starts the slow stoning of an unprotected hero, with five turns to
        // find a cure, and the meal still goes on below.
        set_timeout(prop::stoned, 5);
        killer_format = 0;
        static char kbuf[OBJ_NAME_BUFSZ];
        std::snprintf(kbuf, sizeof kbuf, "%sの脳で", jtrns_mon(ptr->mname));
        delayed_killer = kbuf;
    }
    if (!vegan(ptr)) {
        u.conduct.non_vegan_meals++;
    }
    if (!vegetarian(ptr)) {
        violated_vegetarian();
    }
    if (mindless(ptr)) {
        pline("%sは気にかけていない．", Monnam(mon));
        return;
    }
    dmg += rnd(10);
    // A negative hunger is a meal: 1 to 30 points of nourishment.
    morehungry(-rnd(30));
    // Intelligence recovers by up to 4 but not past its maximum: at 15 with a maximum of 17, a
    // roll of 4 gives 17.
    if (u.attr_base[A_INT] < u.attr_max[A_INT]) {
        u.attr_base[A_INT] =
            static_cast<int8_t>(std::min<int>(u.attr_base[A_INT] + rnd(4), u.attr_max[A_INT]));
        flags.status_dirty = 1;
    }
    exercise(A_WIS, true);
}

void wrap_around(monster *mon, const attack_entry *mattk, int &dmg) {
    const species *ptr = mon->form;
    if (sticks(ptr)) {
        dmg = 0;
        return;
    }
    // While nothing is held there is one chance in ten to wrap around the target. The other nine
    // fall through to the harmless brush at the end, which sets the damage to zero.
    if (!u.holder && !rn2(10)) {
        if (m_slips_free(mon, mattk)) {
            dmg = 0;
        } else {
            You("%sに巻きついた！", mon_nam(mon));
            hold_hero(mon);
        }
        return;
    }
    if (u.holder == mon) {
        // The water must be on the hero's own square. Drowning is expressed as damage equal to the
        // remaining hit points, so that damageum makes the kill in its normal way.
        if (is_pool(u.x, u.y) && !is_swimmer(ptr) && !amphibious(ptr) && !breathless(ptr)) {
            You("%sを溺れさせた．．．", mon_nam(mon));
            dmg = mon->hp;
        } else if (mattk->kind == ATTACK_HUG) {
            pline("%sは押し潰されている．", Monnam(mon));
        }
        return;
    }
    if (flags.verbose) {
        You("%sの%sに触れた．", mon_nam(mon), mbodypart(mon, BODY_PART_LEG));
    }
    dmg = 0;
}

void level_drain(monster *mon, const attack_entry *mattk, bool negated, int &dmg) {
    const species *ptr = mon->form;
    if (negated || rn2(3) || resists_drli(mon)) {
        return;
    }
    // The drain cannot take more than the monster has left. The same number is removed from its
    // maximum, and it feeds a vampire sixfold: 7 points drained give 42 of nourishment.
    int n = std::min(d(2, 6), mon->hp);
    if (hero_is_vampire() && mattk->kind == ATTACK_BITE && has_blood(ptr) &&
        (!is_undead(ptr) || is_vampire(ptr))) {
        if (flags.verbose) {
            You("生き血を啜った．");
        }
        lesshungry(n * 6);
    }
    pline("%sは突然弱くなったようだ！", Monnam(mon));
    mon->hp_max -= n;
    if (n < mon->hp) {
        showdmg(n);
    }
    mon->hp -= n;
    // A monster already at level 0 dies of the drain even with hit points left, because there is
    // no lower level to fall to.
    if (mon->hp <= 0 || mon->experience_level == 0) {
        pline("%sは死んだ！", Monnam(mon));
        xkilled(mon, 0);
    } else {
        mon->experience_level--;
    }
    // The loss has been taken here directly, so the shared subtraction in damageum must find
    // nothing more.
    dmg = 0;
}

} // namespace

namespace {

// ---- the damage kinds of the hero's blow at a monster, one function a kind

// What the blow under way carries from its damage kind to what follows it.
struct damageum_blow {
    monster *mon;
    const attack_entry *mattk;
    const species *ptr;
    // The parts change this field, and damageum reads it back when they are done. Zero means that
    // nothing more is to be subtracted, either because the attack failed or because the part did
    // the harm itself.
    int dmg;
    bool negated;
    int hits_as;
    uint32_t r;
    bool no_effect;
    // Means that the hero is not blind. It does not say that this particular monster is visible;
    // parts that need that ask for it themselves.
    bool seen;
};

// Also the part of DAMAGE_LEG_WOUNDING, DAMAGE_HEALING and DAMAGE_LYCANTHROPY.
blow_part_end damageum_physical(damageum_blow &b) {
    b.dmg = physical_damage(b.mon, b.mattk, b.dmg);
    return blow_goes_on;
}

blow_part_end damageum_fire(damageum_blow &b) {
    if (b.negated) {
        b.dmg = 0;
        return blow_goes_on;
    }
    if (b.seen) {
        pline("%sは%s！", Monnam(b.mon), on_fire(b.ptr, b.mattk));
    }
    // Straw and paper burn away at once. The part still goes on, and damageum recognises the death
    // by the hit points; wax instead ends the blow directly with the result for a death.
    if (b.ptr == &mons[PM_STRAW_GOLEM] || b.ptr == &mons[PM_PAPER_GOLEM]) {
        if (b.seen) {
            pline("%sは燃え尽きた！", Monnam(b.mon));
        }
        xkilled(b.mon, 2);
        b.dmg = 0;
        return blow_goes_on;
    }
    if (b.ptr == &mons[PM_WAX_GOLEM]) {
        if (b.seen) {
            pline("%sはバラバラに崩れた！", Monnam(b.mon));
        }
        xkilled(b.mon, 3);
        return blow_ends(2);
    }
    b.dmg += destroy_mitem(b.mon, SCROLL_CLASS, DAMAGE_FIRE);
    b.dmg += destroy_mitem(b.mon, SPBOOK_CLASS, DAMAGE_FIRE);
    // Scrolls and books burn before resistance is asked, and their damage is wiped out with the
    // rest when it applies. Potions come after it, so the damage from their boiling counts even
    // against a resistant monster.
    if (b.r & RESIST_FIRE) {
        if (b.seen) {
            pline("炎は%sを焼くことができない！", mon_nam(b.mon));
        }
        golemeffects(b.mon, DAMAGE_FIRE, b.dmg);
        shieldeff(b.mon->x, b.mon->y);
        b.dmg = 0;
    }
    b.dmg += destroy_mitem(b.mon, POTION_CLASS, DAMAGE_FIRE);
    return blow_goes_on;
}

blow_part_end damageum_cold(damageum_blow &b) {
    if (b.negated) {
        b.dmg = 0;
        return blow_goes_on;
    }
    if (b.seen) {
        pline("%sは氷で覆われた！", Monnam(b.mon));
    }
    if (b.r & RESIST_COLD) {
        shieldeff(b.mon->x, b.mon->y);
        if (b.seen) {
            pline("冷気は%sを凍らせることができない！", mon_nam(b.mon));
        }
        golemeffects(b.mon, DAMAGE_COLD, b.dmg);
        b.dmg = 0;
    }
    b.dmg += destroy_mitem(b.mon, POTION_CLASS, DAMAGE_COLD);
    return blow_goes_on;
}

blow_part_end damageum_sleep(damageum_blow &b) {
    // The first call, without a text, asks whether the gaze is reflected; the second gives the
    // text. A reflected gaze works on the hero instead, for 1 to 10 turns unless resisted.
    if (b.mattk->kind == ATTACK_GAZE && mon_reflects(b.mon, nullptr)) {
        (void)mon_reflects(b.mon, "しかしそれは%sの%sで反射した！");
        if (hero_resists_sleep() || hero_free_action()) {
            pline("あなたはあくびした．");
        } else {
            nomul(-rnd(10));
            u.asleep_turn = moves;
            nomovemsg = "目を覚ました．";
            if (b.seen) {
                You("反射してきた睨みで突然眠りにおちた！");
            } else {
                You("突然眠りにおちた！");
            }
        }
        b.dmg = 0;
        return blow_goes_on;
    }
    if (!b.negated && !b.mon->asleep) {
        // With a weapon-kind attack the sleep comes from the touch of the hand, so a blow made
        // with a weapon carries none and does no further damage.
        if (b.mattk->kind == ATTACK_WEAPON && !barehanded_hit) {
            b.dmg = 0;
        } else if (sleep_monst(b.mon, rnd(10), -1)) {
            if (b.seen) {
                You("%sを眠らせた！", Monnam(b.mon));
            }
            slept_monst(b.mon);
        } else {
            b.dmg = 0;
        }
    } else {
        b.dmg = 0;
    }
    return blow_goes_on;
}

blow_part_end damageum_shock(damageum_blow &b) {
    if (b.negated) {
        b.dmg = 0;
        return blow_goes_on;
    }
    if (b.seen) {
        pline("%sは電撃をくらった！", Monnam(b.mon));
    }
    b.dmg += destroy_mitem(b.mon, WAND_CLASS, DAMAGE_SHOCK);
    if (b.r & RESIST_SHOCK) {
        if (b.seen) {
            pline("電撃は%sに影響を与えない！", mon_nam(b.mon));
        }
        golemeffects(b.mon, DAMAGE_SHOCK, b.dmg);
        shieldeff(b.mon->x, b.mon->y);
        b.dmg = 0;
    }
    b.dmg += destroy_mitem(b.mon, RING_CLASS, DAMAGE_SHOCK);
    return blow_goes_on;
}

// Also the part of DAMAGE_DEX_POISON and DAMAGE_CON_POISON.
blow_part_end damageum_str_poison(damageum_blow &b) {
    if (!b.negated && !rn2(8)) {
        Your("%sは毒を帯びている！", mpoisons_subj(&youmonst, b.mattk));
        if (b.r & RESIST_POISON) {
            pline("毒は%sには効かないようだ．", mon_nam(b.mon));
        } else if (!rn2(10)) {
            Your("与えた毒は致死量だった．．．");
            // A deadly dose is expressed as damage equal to the remaining hit points, leaving the
            // kill to damageum.
            b.dmg = b.mon->hp;
        } else {
            b.dmg += rn2(10) + 6;
        }
    }
    return blow_goes_on;
}

blow_part_end damageum_acid(damageum_blow &b) {
    if (b.r & RESIST_ACID) {
        b.dmg = 0;
    }
    return blow_goes_on;
}

blow_part_end damageum_blinding(damageum_blow &b) {
    if (can_blnd(&youmonst, b.mon, b.mattk->kind, nullptr)) {
        if (b.seen && b.mon->can_see) {
            pline("%sは目が見えなくなった．", Monnam(b.mon));
        }
        b.mon->can_see = 0;
        // The rolled damage is used as the length of the blindness and then cleared, so the attack
        // itself costs no hit points. The sum stops at 127.
        b.mon->blind_timer = static_cast<uint8_t>(std::min(127, b.mon->blind_timer + b.dmg));
    }
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end damageum_stun(damageum_blow &b) {
    if (b.seen) {
        pline("%sは一瞬%s．", Monnam(b.mon), stagger(b.ptr, "よろめいた"));
    }
    b.mon->stunned = 1;
    b.dmg = physical_damage(b.mon, b.mattk, b.dmg);
    return blow_goes_on;
}

blow_part_end damageum_slow(damageum_blow &b) {
    if (!b.negated && b.mon->speed != 1) {
        unsigned old = b.mon->speed;
        mon_adjust_speed(b.mon, -1, nullptr);
        if (b.mon->speed != old && sees(b.mon)) {
            pline("%sはのろくなった．", Monnam(b.mon));
        }
    }
    return blow_goes_on;
}

blow_part_end damageum_paralysis(damageum_blow &b) {
    // Paralysis is tried only when the damage will not kill anyway. The same test guards the
    // tickling attack.
    if (!b.negated && b.mon->can_move && !rn2(3) && b.dmg < b.mon->hp) {
        if (b.seen) {
            pline("%sは動けなくなった！", Monnam(b.mon));
        }
        b.mon->can_move = 0;
        b.mon->frozen_timer = static_cast<uint8_t>(rnd(10));
    }
    return blow_goes_on;
}

blow_part_end damageum_level_drain(damageum_blow &b) {
    level_drain(b.mon, b.mattk, b.negated, b.dmg);
    return blow_goes_on;
}

blow_part_end damageum_energy_drain(damageum_blow &b) {
    if (!resists_magm(b.mon)) {
        mon_drain_en(b.mon, b.mon->experience_level ? rnd(b.mon->experience_level) + 1 : 1);
    } else if (b.seen) {
        shieldeff(b.mon->x, b.mon->y);
        pline("%sは影響を受けない．", Monnam(b.mon));
    }
    return blow_goes_on;
}

blow_part_end damageum_petrification(damageum_blow &b) {
    if (!munstone(b.mon, true)) {
        minstapetrify(b.mon, true);
    }
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end damageum_sticking(damageum_blow &b) {
    // Here it is the hero's form that sticks, so the target becomes the one held. Two sticky
    // bodies do not grab each other.
    if (!b.negated && !sticks(b.ptr)) {
        hold_hero(b.mon);
    }
    return blow_goes_on;
}

blow_part_end damageum_gold_theft(damageum_blow &b) {
    steal_gold(b.mon);
    b.dmg = 0;
    return blow_goes_on;
}

// Also the part of DAMAGE_CHARM_THEFT and DAMAGE_SEDUCTION.
blow_part_end damageum_item_theft(damageum_blow &b) {
    steal_it(b.mon, b.mattk);
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end damageum_teleport(damageum_blow &b) {
    if (b.dmg < 1) {
        b.dmg = 1;
    }
    if (!b.negated && b.dmg < b.mon->hp) {
        // Sight and name are recorded before the teleport, as afterwards the monster may be out of
        // view and could not be named as it was seen. The text appears when it really vanished
        // from sight.
        const bool was_seen = sees(b.mon) || engulfed_by(b.mon);
        char name[MONNAM_BUFSZ];
        std::snprintf(name, sizeof name, "%s", Monnam(b.mon));
        if (u_teleport_mon(b.mon, false) && was_seen && !sees(b.mon)) {
            pline("%sは突然消えた！", name);
        }
    }
    return blow_goes_on;
}

blow_part_end damageum_rust(damageum_blow &b) {
    if (b.ptr == &mons[PM_IRON_GOLEM]) {
        pline("%sはバラバラに崩れた！", Monnam(b.mon));
        xkilled(b.mon, 0);
    } else if (!nonliving(b.ptr)) {
        hurtmarmor(b.mon, DAMAGE_RUST);
    }
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end damageum_confusion(damageum_blow &b) {
    if (!b.mon->confused) {
        if (sees(b.mon)) {
            pline("%sは混乱したようだ．", Monnam(b.mon));
        }
    } else if (sees(b.mon)) {
        pline("%sはますます混乱した．", Monnam(b.mon));
    }
    b.mon->confused = 1;
    return blow_goes_on;
}

blow_part_end damageum_wrap(damageum_blow &b) {
    wrap_around(b.mon, b.mattk, b.dmg);
    return blow_goes_on;
}

blow_part_end damageum_brain_eating(damageum_blow &b) {
    eat_brain(b.mon, b.mattk, b.dmg);
    return blow_goes_on;
}

blow_part_end damageum_rot(damageum_blow &b) {
    if (b.ptr == &mons[PM_WOOD_GOLEM] || b.ptr == &mons[PM_LEATHER_GOLEM]) {
        pline("%sはバラバラに崩れた！", Monnam(b.mon));
        xkilled(b.mon, 0);
    } else if (!nonliving(b.ptr)) {
        hurtmarmor(b.mon, DAMAGE_ROT);
    }
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end damageum_death(damageum_blow &b) {
    // One blow in sixteen has the deadly effect; the others do the rolled damage and nothing more.
    if (rn2(16)) {
        return blow_goes_on;
    }
    if (b.mattk->kind == ATTACK_GAZE) {
        You("%sのいる方向を見た！", mon_nam(b.mon));
        if (mon_reflects(b.mon, nullptr)) {
            shieldeff(b.mon->x, b.mon->y);
            (void)mon_reflects(b.mon, "しかしそれは%sの%sで反射した！");
            // A reflected death gaze kills a hero without magic resistance. If the game goes on
            // after done, the target is left unharmed by the cleared damage.
            if (!hero_magic_resistant()) {
                You("死んだ．．．");
                killer_format = 1;
                killer = "反射された死の睨みで";
                done(DIED);
            } else {
                You("一瞬震えた．．．");
            }
            b.dmg = 0;
            return blow_goes_on;
        }
    }
    if (is_undead(b.ptr)) {
        if (b.seen) {
            pline("何かが動かなくなった．．．");
        }
    } else if (resists_magm(b.mon)) {
        if (b.seen) {
            pline("%sは一瞬震えた．．．", Monnam(b.mon));
        }
    } else {
        b.dmg = b.mon->hp;
    }
    return blow_goes_on;
}

blow_part_end damageum_sliming(damageum_blow &b) {
    // Fire-bodied creatures and green slimes themselves cannot be turned. For others one time in
    // four the change replaces the damage.
    if (!b.negated && !rn2(4) && b.ptr != &mons[PM_FIRE_VORTEX] &&
        b.ptr != &mons[PM_FLAMING_SPHERE] && b.ptr != &mons[PM_FIRE_ELEMENTAL] &&
        b.ptr != &mons[PM_SALAMANDER] && b.ptr != &mons[PM_GREEN_SLIME]) {
        You("%sをスライムに変えた．", mon_nam(b.mon));
        (void)newcham(b.mon, &mons[PM_GREEN_SLIME], false, b.seen);
        b.dmg = 0;
    }
    return blow_goes_on;
}

blow_part_end damageum_calming(damageum_blow &b) {
    if (!b.mon->is_arch_enemy && b.ptr != &mons[PM_MEDUSA] && !is_covetous(b.ptr) &&
        !(b.ptr->geno & BIRTH_UNIQUE)) {
        You("%sを落ちつかせた．", mon_nam(b.mon));
        // The effect makes peace, not friendship: a tame monster loses its tameness and ends up
        // merely peaceful. Unique and covetous monsters, Medusa and the hero's arch enemy are
        // exempt and take the damage instead.
        b.mon->peaceful = 1;
        b.mon->tameness = 0;
        b.dmg = 0;
    }
    return blow_goes_on;
}

blow_part_end damageum_disenchant(damageum_blow &b) {
    return blow_goes_on;
}

blow_part_end damageum_polymorph(damageum_blow &b) {
    if (b.dmg < b.mon->hp) {
        if (resists_magm(b.mon)) {
            shieldeff(b.mon->x, b.mon->y);
        } else if (!mon_poly(b.mon, true, "%sは奇形な変化をしはじめた！")) {
            b.dmg = 0;
        }
    }
    return blow_goes_on;
}

blow_part_end damageum_corrosion(damageum_blow &b) {
    hurtmarmor(b.mon, DAMAGE_CORROSION);
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end damageum_tickling(damageum_blow &b) {
    if (!b.negated && b.mon->can_move && !rn2(3) && b.dmg < b.mon->hp) {
        if (b.seen) {
            You("容赦なく%sをくすぐった！", mon_nam(b.mon));
        }
        b.mon->can_move = 0;
        b.mon->frozen_timer = static_cast<uint8_t>(rnd(10));
    }
    return blow_goes_on;
}

blow_part_end damageum_curse(damageum_blow &b) {
    if (night() && !rn2(10) && !b.mon->cancelled) {
        if (b.ptr == &mons[PM_CLAY_GOLEM]) {
            if (b.seen) {
                pline("%sの頭から何かの文字が幾つか消えた！", Monnam(b.mon));
            }
            xkilled(b.mon, 0);
        } else {
            b.mon->cancelled = 1;
            You("くすくす笑った．");
        }
    }
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end damageum_other(damageum_blow &b) {
    b.dmg = 0;
    return blow_goes_on;
}

// Each damage kind's part of the blow, in the order the kinds are told.
constexpr damage_part<damageum_blow> damageum_parts[] = {
    {DAMAGE_PHYSICAL, damageum_physical},
    {DAMAGE_LEG_WOUNDING, damageum_physical},
    {DAMAGE_HEALING, damageum_physical},
    {DAMAGE_LYCANTHROPY, damageum_physical},
    {DAMAGE_FIRE, damageum_fire},
    {DAMAGE_COLD, damageum_cold},
    {DAMAGE_SLEEP, damageum_sleep},
    {DAMAGE_SHOCK, damageum_shock},
    {DAMAGE_STR_POISON, damageum_str_poison},
    {DAMAGE_DEX_POISON, damageum_str_poison},
    {DAMAGE_CON_POISON, damageum_str_poison},
    {DAMAGE_ACID, damageum_acid},
    {DAMAGE_BLINDING, damageum_blinding},
    {DAMAGE_STUN, damageum_stun},
    {DAMAGE_SLOW, damageum_slow},
    {DAMAGE_PARALYSIS, damageum_paralysis},
    {DAMAGE_LEVEL_DRAIN, damageum_level_drain},
    {DAMAGE_ENERGY_DRAIN, damageum_energy_drain},
    {DAMAGE_PETRIFICATION, damageum_petrification},
    {DAMAGE_STICKING, damageum_sticking},
    {DAMAGE_GOLD_THEFT, damageum_gold_theft},
    {DAMAGE_ITEM_THEFT, damageum_item_theft},
    {DAMAGE_CHARM_THEFT, damageum_item_theft},
    {DAMAGE_SEDUCTION, damageum_item_theft},
    {DAMAGE_TELEPORT, damageum_teleport},
    {DAMAGE_RUST, damageum_rust},
    {DAMAGE_CONFUSION, damageum_confusion},
    {DAMAGE_WRAP, damageum_wrap},
    {DAMAGE_BRAIN_EATING, damageum_brain_eating},
    {DAMAGE_ROT, damageum_rot},
    {DAMAGE_DEATH, damageum_death},
    {DAMAGE_SLIMING, damageum_sliming},
    {DAMAGE_CALMING, damageum_calming},
    {DAMAGE_DISENCHANT, damageum_disenchant},
    {DAMAGE_POLYMORPH, damageum_polymorph},
    {DAMAGE_CORROSION, damageum_corrosion},
    {DAMAGE_TICKLING, damageum_tickling},
    {DAMAGE_CURSE, damageum_curse},
    // kinds that do nothing of their own in this kind of blow
    {DAMAGE_MAGIC_MISSILE, damageum_other},
    {DAMAGE_DISINTEGRATION, damageum_other},
    {DAMAGE_DIGESTION, damageum_other},
    {DAMAGE_DISEASE, damageum_other},
    {DAMAGE_HALLUCINATION, damageum_other},
    {DAMAGE_PESTILENCE, damageum_other},
    {DAMAGE_FAMINE, damageum_other},
    {DAMAGE_CLERICAL, damageum_other},
    {DAMAGE_MAGE, damageum_other},
    {DAMAGE_RANDOM_BREATH, damageum_other},
    {DAMAGE_AMULET_THEFT, damageum_other},
};

} // namespace

bool hero_blow_has_part(int kind) {
    // Asks the same table that damageum runs through, so the answer cannot drift from what the
    // blow really does. The kinds listed with damageum_other count as having a row.
    return has_damage_part(damageum_parts, kind);
}

// Applies the damage kind of one natural attack: 0 when no blow was made, 1 when the target lives,
// 2 when it is dead. The part for the kind runs first and may change the damage, kill the target
// or end the call; then the rest is subtracted and a death carried out.
int damageum(monster *mon, const attack_entry *mattk) {
    const species *ptr = mon->form;
    int dmg = d(mattk->dice, mattk->sides);
    // Armour can cancel the special effect. A negation of 1 does so in about a third of the blows,
    // and 3 or more passes the first test each time, leaving one blow in fifty that gets through.
    bool negated = rn2(3) < magic_negation(mon) && rn2(50);

    int hits_as = form_hits_as();
    uint32_t r = mon->intrinsics;
    bool no_effect =
        ((r & HARMED_BY_PLUS1) && hits_as < 1) || ((r & HARMED_BY_PLUS2) && hits_as < 2) ||
        ((r & HARMED_BY_PLUS3) && hits_as < 3) || ((r & HARMED_BY_PLUS4) && hits_as < 4);

    // A demon form without a weapon calls for help one time in thirteen, and that replaces the
    // blow. The helper is of the hero's own kind, or one time in six a demon chosen by alignment
    // if there is one.
    if (is_demon(hero_form()) && !rn2(13) && !uwep && hero_form() != &mons[PM_SUCCUBUS] &&
        hero_form() != &mons[PM_INCUBUS] && hero_form() != &mons[PM_BALROG]) {
        pline("地獄から援軍が現れた！");
        species *kind = const_cast<species *>(hero_form());
        if (!rn2(6)) {
            if (species *demon = ndemon(u.align_type)) {
                kind = demon;
            }
        }
        if (monster *helper = makemon(kind, u.x, u.y, 0)) {
            (void)tamedog(helper, nullptr);
        }
        exercise(A_WIS, true);
        return 0;
    }

    const bool seen = !hero_blind();
    damageum_blow b{mon, mattk, ptr, dmg, negated, hits_as, r, no_effect, seen};
    const blow_part_end ended = run_damage_part(damageum_parts, mattk->damage, b, damageum_other);
    dmg = b.dmg;
    if (ended.next == blow_next::stops) {
        return ended.result;
    }

    mon->strategy &= ~STRAT_WAITFORU;
    if (mon->hp <= 0) {
        // a case that killed the target itself left nothing more to do but the messages
        dmg = 0;
    }
    // Checked after the part has run, so the special effect may happen even though the form is too
    // weakly enchanted to take hit points.
    if (no_effect && dmg && mon->hp > 0) {
        You("%sにダメージを与えられなかったようだ．", mon_nam(mon));
        return 1;
    }
    if (dmg < mon->hp) {
        showdmg(dmg);
    }
    mon->hp -= dmg;
    if (mon->hp > 0) {
        return 1;
    }
    if (mon->tameness && !pos_in_sight(mon->x, mon->y)) {
        You("一瞬気まずくなった．");
        // Zero damage together with no hit points means the part has already killed the target.
        // Killing it again would count the death twice, so just the text is given.
        if (dmg) {
            xkilled(mon, 0);
        }
    } else if (!flags.verbose) {
        You("倒した！");
        if (dmg) {
            xkilled(mon, 0);
        }
    } else if (dmg) {
        killed(mon);
    }
    return 2;
}

// ---- misses, grabs, armour and engulfing -------------------------------------------------------

void missum(monster *mon, int to_hit, int roll, const attack_entry *mattk) {
    const bool nearmiss = to_hit == roll;
    object *blocker = nullptr;
    // Finds the piece of armour that made the difference. Starting from the failed sum, the worth
    // of each worn piece is added until the roll would have hit: with 5 against a roll of 9, a
    // helmet of 1 gives 6 and a mail of 5 gives 11, so the mail gets the credit. Erosion cannot
    // take away more than a piece's base value.
    if (to_hit < roll) {
        int total = to_hit;
        for (object *o = mon->inventory; o; o = o->next) {
            if (static_cast<uint32_t>(o->worn_mask) & mon->worn_mask) {
                int base = objects[o->kind].bonus1;
                total += base + o->enchantment -
                         std::min<int>(base, std::max<int>(o->erosion, o->erosion2));
                if (total > roll) {
                    blocker = o;
                    break;
                }
            }
        }
    }
    if (could_seduce(&youmonst, mon, mattk)) {
        You("%sに友好的なふりをした．", mon_nam(mon));
    } else if (spots(mon) && flags.verbose) {
        if (!blocker || nearmiss) {
            Your("%sへの攻撃は%s外れた．", mon_nam(mon), nearmiss ? "ぎりぎり" : "");
        } else {
            char owner[MONNAM_BUFSZ];
            std::snprintf(owner, sizeof owner, "%s", Monnam(mon));
            pline("%sはあなたの攻撃を%sによって%s．", owner, aobjnam(blocker, nullptr),
                  rn2(2) ? "防いだ" : "弾いた");
        }
    } else {
        Your("何者かへの攻撃は%s外れた．", nearmiss && flags.verbose ? "ぎりぎり" : "");
    }
    // A miss alerts a monster that is awake and able to move, but does not rouse a sleeping or
    // frozen one.
    if (!mon->asleep && mon->can_move) {
        wakeup(mon);
    }
}

bool m_slips_free(monster *mon, const attack_entry *mattk) {
    object *obj;
    if (mattk->damage == DAMAGE_BRAIN_EATING) {
        // Tentacles go for the head, so the helmet is what may be slippery. Grabs meet the
        // outermost layer: cloak, then body armour, then shirt, and a greased shirt under dry mail
        // does not help.
        obj = which_armor(mon, WORN_HELMET);
    } else {
        obj = which_armor(mon, WORN_CLOAK);
        if (!obj) {
            obj = which_armor(mon, WORN_BODY_ARMOR);
        }
        if (!obj) {
            obj = which_armor(mon, WORN_SHIRT);
        }
    }
    if (!obj || !(obj->greased || obj->kind == OILSKIN_CLOAK)) {
        return false;
    }
    // A cursed slippery piece fails its wearer one time in three.
    if (obj->cursed && !rn2(3)) {
        return false;
    }
    const char *his = pronoun_gender(mon) == 1 ? "彼女の" : pronoun_gender(mon) == 0 ? "彼の" : "";
    const char *name = obj->greased || objects_flag(obj->kind, KF_KIND_KNOWN)
                           ? xname(obj)
                           : cloak_simple_name(obj);
    You("%s%sとしたが，%s%s%sで滑った！", mon_nam(mon),
        mattk->damage == DAMAGE_WRAP ? "に巻きつこう" : "を掴もう", his,
        obj->greased ? "脂の塗られた" : "滑りやすい", name);
    // Half of the escapes wipe the grease off, so the protection does not last.
    if (obj->greased && !rn2(2)) {
        pline("脂は落ちてしまった．");
        obj->greased = 0;
    }
    return true;
}

void hurtmarmor(monster *mon, int damage_kind) {
    const int hurt = damage_kind == DAMAGE_RUST        ? ERODE_RUST
                     : damage_kind == DAMAGE_CORROSION ? ERODE_CORRODE
                                                       : ERODE_ROT;
    // Picks places at random until a piece has been damaged. An empty place or an undamaged piece
    // means another throw. The body, reached by the throw of 1, returns whatever happens, which is
    // what ends the loop for a monster wearing nothing.
    for (;;) {
        object *target = nullptr;
        switch (rn2(5)) {
        case 0:
            target = which_armor(mon, WORN_HELMET);
            break;
        case 2:
            target = which_armor(mon, WORN_GLOVES);
            break;
        case 3:
            target = which_armor(mon, WORN_BOOTS);
            break;
        case 4:
            target = which_armor(mon, WORN_SHIELD);
            break;
        default:
            target = which_armor(mon, WORN_CLOAK);
            if (!target) {
                target = which_armor(mon, WORN_BODY_ARMOR);
            }
            if (!target) {
                target = which_armor(mon, WORN_SHIRT);
            }
            if (target) {
                (void)rust_dmg(target, xname(target), hurt, true, mon);
            }
            return;
        }
        if (target && rust_dmg(target, xname(target), hurt, false, mon)) {
            return;
        }
    }
}

void end_engulf() {
    if (engulf_shown()) {
        tmp_at(DISP_END, 0);
        newsym(u.x, u.y);
    }
}

namespace {

// The swallowing is drawn at the victim's square, unless the hero cannot be seen doing it.
void show_swallowing(monster *mon) {
    if (engulf_shown()) {
        map_location(u.x, u.y, 1);
        int glyph = hero_hallucinating() ? rn2(NUM_SPECIES) : u.species_now;
        tmp_at(DISP_FLASH_ALWAYS, GLYPH_MON_OFF + glyph);
        tmp_at(mon->x, mon->y);
    }
    You("%sを飲み込んだ！", mon_nam(mon));
    win_delay_output();
    win_delay_output();
}

// Fire, cold or shock inside the hero's form, half the time; a resistant victim takes none.
void elemental_gullet(monster *mon, const attack_entry *mattk, int &dmg) {
    // Half the time the element does nothing at all, without a text.
    if (!rn2(2)) {
        dmg = 0;
        return;
    }
    if (mattk->damage == DAMAGE_FIRE) {
        if (mon->intrinsics & RESIST_FIRE) {
            pline("%sは温まったようだ．", Monnam(mon));
            dmg = 0;
        } else {
            pline("%sは燃えてカラカラになった！", Monnam(mon));
        }
    } else if (mattk->damage == DAMAGE_COLD) {
        if (mon->intrinsics & RESIST_COLD) {
            pline("%sは涼しげだ．", Monnam(mon));
            dmg = 0;
        } else {
            pline("%sは凍死しそうだ！", Monnam(mon));
        }
    } else {
        pline("%sの回りの空気は電気でピリピリしている．", mon_nam(mon));
        if (mon->intrinsics & RESIST_SHOCK) {
            pline("しかし，%sは平気なようだ．", mon_nam(mon));
            dmg = 0;
        }
    }
    // Called after the resistances have been applied, so a resistant golem is passed a damage of
    // zero here, unlike in damageum_fire.
    golemeffects(mon, mattk->damage, dmg);
}

// The victim digested whole is eaten: the meal is counted, its corpse feeds the hero, and the
// hero lies helpless while digesting; 2, or 0 when a Rider ended the game.
int digest_whole(monster *mon) {
    const species *ptr = mon->form;
    if (is_rider(ptr)) {
        pline("残念ながら，それを食べるのは致命的な間違いだ．");
        end_engulf();
        static char kbuf[OBJ_NAME_BUFSZ];
        std::snprintf(kbuf, sizeof kbuf, "愚かにも%sを食べて", jtrns_mon(ptr->mname));
        killer_format = 1;
        killer = kbuf;
        done(DIED);
        return 0;
    }
    u.conduct.meals++;
    if (!vegan(ptr)) {
        u.conduct.non_vegan_meals++;
    }
    if (!vegetarian(ptr)) {
        violated_vegetarian();
    }
    // The amulet is used up beforehand, so it cannot bring the victim back inside the hero's
    // stomach.
    if (object *amulet = mlifesaver(mon)) {
        m_useup(mon, amulet);
    }
    newuhs(false);
    const int mndx = monsndx(ptr);
    // the name is taken while the victim lives, for the texts after its death
    char name[MONNAM_BUFSZ];
    std::snprintf(name, sizeof name, "%s", mon_nam(mon));
    xkilled(mon, 2);
    // The victim can still have hit points after the kill, and then it is spat out and not
    // digested.
    if (mon->hp <= 0) {
        // Digestion takes one turn and another for each 256 of body weight: 1450 takes 6. If no
        // corpse results, the hero gets no food and loses no time. Otherwise half the corpse's
        // nourishment is gained, rounded up.
        int turns = 1 + ptr->cwt / 256;
        if (corpse_chance(mon, &youmonst, true) && !(mvitals[mndx].mvflags & MV_NOCORPSE)) {
            u.nutrition += (ptr->cnutrit + 1) / 2;
        } else {
            turns = 0;
        }
        // Static, because nomovemsg keeps a pointer to it and the text is shown when the helpless
        // turns are over.
        static char msgbuf[MONNAM_BUFSZ + 64];
        if (ptr == &mons[PM_GREEN_SLIME]) {
            std::snprintf(msgbuf, sizeof msgbuf, "%sはあなたとうまく折り合いをつけられないようだ．",
                          jtrns_mon(ptr->mname));
            if (!hero_unchanging()) {
                set_timeout(prop::slimed, 5);
                flags.status_dirty = 1;
            }
        } else {
            std::snprintf(msgbuf, sizeof msgbuf, "あなたは%sを完全に消化した．", name);
            exercise(A_CON, true);
        }
        if (turns == 0) {
            pline("%s", msgbuf);
        } else {
            You("%sを消化している．", name);
            nomul(-turns);
            nomovemsg = msgbuf;
        }
    } else {
        You("%sの中でシューシューという音を立てているものを大急ぎで吐き戻した．",
            body_part(BODY_PART_STOMACH));
    }
    end_engulf();
    return 2;
}

// What the engulfing does by its damage kind, changing the damage: it goes on to the damage, or
// it decided the call with its result (a victim digested whole).
blow_part_end engulfing_damage(monster *mon, const attack_entry *mattk, bool slow_digestion,
                               int &dmg) {
    const species *ptr = mon->form;
    switch (mattk->damage) {
    case DAMAGE_PHYSICAL:
        if (hero_form() == &mons[PM_FOG_CLOUD]) {
            pline("%sはあなたの湿気に苦しめられている．", Monnam(mon));
            // Only those who can do without air escape the cloud's choking damp, and the fiery
            // ones suffer in it even so.
            if ((amphibious(ptr) || breathless(ptr)) && ptr != &mons[PM_FIRE_VORTEX] &&
                ptr != &mons[PM_FLAMING_SPHERE] && ptr != &mons[PM_FIRE_ELEMENTAL] &&
                ptr != &mons[PM_SALAMANDER]) {
                pline("%sは傷ついていないようだ．", Monnam(mon));
                dmg = 0;
            }
        } else {
            pline("%sを瓦礫で痛めつけた！", Monnam(mon));
        }
        break;
    case DAMAGE_FIRE:
    case DAMAGE_COLD:
    case DAMAGE_SHOCK:
        elemental_gullet(mon, mattk, dmg);
        break;
    case DAMAGE_ACID:
        pline("%sを粘液で覆った！", Monnam(mon));
        if (mon->intrinsics & RESIST_ACID) {
            pline("しかし，%sはなんともない．", mon_nam(mon));
            dmg = 0;
        }
        break;
    case DAMAGE_BLINDING:
        // As in damageum_blinding, the rolled damage becomes the length of the blindness, and the
        // attack takes no hit points.
        if (can_blnd(&youmonst, mon, mattk->kind, nullptr)) {
            if (mon->can_see) {
                pline("%sは目が見えなくなった！", Monnam(mon));
            }
            mon->can_see = 0;
            mon->blind_timer = static_cast<uint8_t>(std::min(127, mon->blind_timer + dmg));
        }
        dmg = 0;
        break;
    case DAMAGE_DIGESTION:
        // a Rider is fatal even to a slow digestion
        if (!slow_digestion || is_rider(ptr)) {
            return blow_ends(digest_whole(mon));
        }
        dmg = 0;
        break;
    default:
        break;
    }
    return blow_goes_on;
}

} // namespace

// Swallows the target: 2 when it dies, and 0 when it was refused or came out alive. A huge target,
// a hero with a nutrition of 1500 or more, or a hero who is swallowed prevents the attempt. The
// lights the victim carries go out before anything is drawn.
int gulpum(monster *mon, const attack_entry *mattk) {
    const species *ptr = mon->form;
    // the dice are rolled before anything can refuse the swallowing
    int dmg = d(mattk->dice, mattk->sides);
    if (ptr->msize >= SIZE_HUGE || u.nutrition >= 1500 || u_swallowed()) {
        return 0;
    }
    for (object *o = mon->inventory; o; o = o->next) {
        (void)snuff_lit(o);
    }
    // Biting a petrifying creature turns an unprotected hero to stone before the swallowing is
    // drawn, so there is no temporary display to close on this way out.
    if (petrifies(ptr) && !hero_resists_stoning()) {
        You("%sに噛みついた．", mon_nam(mon));
        static char kbuf[MONNAM_BUFSZ + 32];
        std::snprintf(kbuf, sizeof kbuf, "%sを完全に飲み込んで", a_monnam(mon));
        instapetrify(kbuf);
        return 0;
    }
    show_swallowing(mon);
    const bool slow_digestion = u_has(prop::slow_digestion);
    // digest_whole closes the display on its own paths, so a decided result returns at once and
    // must not pass end_engulf again.
    if (blow_part_end decided = engulfing_damage(mon, mattk, slow_digestion, dmg);
        decided.next == blow_next::stops) {
        return decided.result;
    }
    end_engulf();
    mon->hp -= dmg;
    if (mon->hp <= 0) {
        killed(mon);
        // The hit points are read again after killed, since the victim may have been saved from
        // death; it is then expelled like a survivor.
        if (mon->hp <= 0) {
            return 2;
        }
    }
    You("%sを%sした！", mon_nam(mon), is_animal(hero_form()) ? "吐き戻" : "排出");
    if (slow_digestion || is_animal(hero_form())) {
        pline("どうも%sの味は好きになれない．", s_suffix(mon_nam(mon)));
    }
    return 0;
}
