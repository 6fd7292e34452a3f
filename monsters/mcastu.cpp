// Monster spellcasting: mage and cleric spells and spell rays.
#include "monsters/mcastu.h"

#include <cstdio>

#include "combat/attack.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/potion.h"
#include "magic/sit.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

constexpr uint32_t CARRIES_AMULET = 0x01; // of u.carried_specials
// The damage kinds a spell ray can carry: magic missile (1) to the tenth.
constexpr int SPELL_RAY_LAST = 10;

// The mage spell for a drawn value; values beyond the table fall back to the psi bolt.
int choose_magic_spell(int v) {
    // Repeated entries are the weights of the draw: castmu draws rn2(level), so a slot is only
    // reachable by a caster whose level exceeds its index. Touch of death fills slots 20 to 22 and
    // needs level 21 or more. Inserting or moving an entry also changes what spell_level_for lands
    // on when it lowers a value: 1 is cure self, 8 destroy armor, 15 summon monsters.
    static constexpr int spell_of[] = {
        mage_psi_bolt,        mage_cure_self,       mage_haste_self,       mage_stun_you,
        mage_disappear,       mage_disappear,       mage_weaken_you,       mage_weaken_you,
        mage_destroy_armor,   mage_summon_undead,   mage_curse_items,      mage_curse_items,
        mage_create_pool,     mage_aggravation,     mage_aggravation,      mage_summon_monsters,
        mage_summon_monsters, mage_summon_monsters, mage_clone_arch_enemy, mage_clone_arch_enemy,
        mage_touch_of_death,  mage_touch_of_death,  mage_touch_of_death};
    // The bounds check below spells the table size out as a number; this assertion stops the build
    // if the two drift apart.
    static_assert(sizeof spell_of / sizeof spell_of[0] == 23);
    // The lower bound matters too: spell_level_for produces a negative value, such as -6, for a
    // caster with less than 5 energy.
    return v >= 0 && v < 23 ? spell_of[v] : mage_psi_bolt;
}

// The clerical counterpart of choose_magic_spell, with open wounds as the fallback for negative
// values and for 14 and up. The table is shorter, so a high-level cleric falls back more often: at
// level 28 half of the raw draws are 14 or more.
int choose_clerical_spell(int v) {
    static constexpr int spell_of[] = {cleric_open_wounds, cleric_cure_self,   cleric_confuse_you,
                                       cleric_confuse_you, cleric_paralyze,    cleric_paralyze,
                                       cleric_blind_you,   cleric_blind_you,   cleric_insects,
                                       cleric_curse_items, cleric_curse_items, cleric_lightning,
                                       cleric_fire_pillar, cleric_geyser};
    static_assert(sizeof spell_of / sizeof spell_of[0] == 14);
    return v >= 0 && v < 14 ? spell_of[v] : cleric_open_wounds;
}

// The caster aims somewhere other than the hero's own square.
bool aims_elsewhere(monster *mtmp) {
    return mtmp->believed_x != u.x || mtmp->believed_y != u.y;
}

// An invisible hero the caster cannot see, and who cannot see himself, is only guessed at.
bool unseen_hero_missed(monster *mtmp) {
    return hero_invisible() && !hero_sees_invisible() && !perceives(mtmp->form) &&
           aims_elsewhere(mtmp);
}

// Callers test unseen_hero_missed first and this second, so a hero who is both invisible and
// displaced gets the message for the unseen case.
bool displaced_hero_missed(monster *mtmp) {
    return u_has(prop::displaced) && aims_elsewhere(mtmp);
}

// A spell's energy level for a drawn value, lowered to what the caster's energy pays for.
void spell_level_for(monster *mtmp, int &v, int &spell_level) {
    // Seven consecutive values share a level: 0 to 6 give level 1, 7 to 13 level 2, and so on up
    // to the cap of 10.
    spell_level = v / 7 + 1;
    if (spell_level > 10) {
        spell_level = 10;
    }
    // A level costs 5 energy. With v = 20 the level is 3 and costs 15; a caster with 12 energy
    // drops to level 2, and v becomes 7 * 2 - 6 = 8, which maps back to level 2. Below 5 energy
    // the level becomes 0 and v -6, and castmu must refuse the cast before using either.
    if (5 * spell_level > mtmp->energy) {
        spell_level = mtmp->energy / 5;
        v = 7 * spell_level - 6;
    }
}

// Shared by both spell lists. The damage is passed by reference because healing has to clear it:
// whatever is left in dmg when the caller's switch ends is taken from the hero's hit points.
void cure_self(monster *mtmp, int &dmg) {
    if (mtmp->hp < mtmp->hp_max) {
        if (can_see_monster(mtmp)) {
            pline("%sは気分がよさそうだ．", Monnam(mtmp));
        }
        mtmp->hp += d(3, 6);
        if (mtmp->hp > mtmp->hp_max) {
            mtmp->hp = mtmp->hp_max;
        }
        dmg = 0;
    }
}

void curse_items() {
    You_feel("誰かの助けが必要な気がした．");
    rndcurse();
}

// Three outcomes, tested in order: a nonliving or demonic form is immune, then magic resistance or
// a failed level roll spares the hero, and otherwise he dies unless he is hallucinating.
void touch_of_death(monster *mtmp) {
    static const char *const pronoun[] = {"彼", "彼女", "それ"};
    const int g = pronoun_gender(mtmp);
    // Any gender value outside the table is read as the neuter pronoun, so the index stays in
    // range.
    pline("なんてこったい，%sは死の宣告を使っている！", pronoun[g >= 0 && g <= 2 ? g : 2]);
    // The form pointer may be null, in which case the species table supplies the hero's current
    // form.
    const species *f = youmonst.form ? youmonst.form : &mons[u.species_now];
    if (nonliving(f) || is_demon(f)) {
        // The roll must exceed 12, so a caster of level 13 or less cannot kill this way. At level
        // 14 only a 13 works, 1 chance in 14; at level 20 the values 13 to 19 do, 7 in 20.
        You("これ以上死ねないようだ．");
    } else if (!hero_magic_resistant() && rn2(mtmp->experience_level) > 12) {
        if (hero_hallucinating()) {
            You("幽体離脱を体験した．");
        } else {
            killer_format = KILLED_BY_AN;
            killer = "死の宣告で";
            done(DIED);
        }
    } else {
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
        }
        pline("運のよいことになんともなかった！");
    }
}

// Nasty monsters around the hero, or around where the caster believes the hero is.
void summon_nasty_monsters(monster *mtmp) {
    (void)nasty(mtmp);
    if (mtmp->is_arch_enemy) {
        verbalize("盗賊を殺せ！我が下僕よ！");
    } else {
        pline("怪物が%s現れた！", unseen_hero_missed(mtmp) ? "あなたのすぐそばを囲むように"
                                  : displaced_hero_missed(mtmp) ? "あなたの幻影を囲むように"
                                                                : "どこからともなく");
    }
}

// The loss grows with caster level: level 10 gives a base of 4, which hero_spell_damage adjusts
// before rnd picks the actual loss. Magic resistance blocks it entirely.
void weaken_hero(monster *mtmp) {
    if (hero_magic_resistant()) {
        shieldeff(u.x, u.y);
        You_feel("一瞬弱くなったような気がした．");
    } else {
        You("突然弱くなったような気がした．");
        int n = hero_spell_damage(mtmp->experience_level - 6);
        // a caster too weak for the spell still takes a point
        losestr(rnd(n > 0 ? n : 1));
        // Hit points are checked right after the strength loss so that a death it causes is put
        // down to this caster.
        if (u.hp < 1) {
            done_in_by(mtmp);
        }
    }
}

// Magic resistance or free action does not cancel the stun, it cuts it to a single turn.
void stun_hero() {
    if (hero_magic_resistant() || hero_free_action()) {
        shieldeff(u.x, u.y);
        if (!hero_stunned()) {
            You("一瞬方向感覚を失った．");
        }
        make_stunned(1, false);
    } else {
        You(hero_stunned() ? "バランスを取ろうともがいた．" : "よろめいた．．．");
        // A clumsy hero, with dexterity 11 or less, rolls 6d4 (6 to 24) where others roll 4d4 (4
        // to 16).
        int n = hero_spell_damage(acurr(A_DEX) <= 11 ? d(6, 4) : d(4, 4));
        // The new turns are added to those still running. The mask keeps only the timer part of
        // the property word, so its other bits do not enter the sum.
        make_stunned(itimeout_incr(u.props[prop::stunned].intrinsic & PROP_TIMEOUT, n), false);
    }
}

// The headache, as bad as the damage (halved by magic resistance), which is returned.
int psi_bolt(int dmg) {
    if (hero_magic_resistant()) {
        shieldeff(u.x, u.y);
        // Halving rounds up, so 7 becomes 4 and 1 stays 1. It comes before the message is chosen,
        // which makes the text match the damage really dealt: a bolt of 12 reads as a 6.
        dmg = (dmg + 1) / 2;
    }
    if (dmg <= 5) {
        You("ちょっと%s痛がした．", body_part(BODY_PART_HEAD));
    } else if (dmg <= 10) {
        Your("脳が焼けるように痛い！");
    } else if (dmg <= 20) {
        Your("%sは突然激しい痛みにおそわれた！", body_part(BODY_PART_HEAD));
    } else {
        Your("%sは突然ひどく激しい痛みにおそわれた！", body_part(BODY_PART_HEAD));
    }
    return dmg;
}

// Only room and corridor floor can turn into a pool, the same two terrains spell_would_be_useless
// accepts.
void pool_under_hero() {
    map_cell &c = level.cells[u.x][u.y];
    if (c.terrain == TER_ROOM || c.terrain == TER_CORRIDOR) {
        pline("あなたの足元に水たまりが出現した！");
        // The terrain changes first because the later steps act on a square that is already water:
        // the engraving goes, the objects lying there get wet, the map is redrawn, and last the
        // hero meets his new surroundings.
        c.terrain = TER_POOL;
        del_engr_at(u.x, u.y);
        water_damage(level.object_grid[u.x][u.y], false, true);
        newsym(u.x, u.y);
        spoteffects(false);
    } else {
        impossible("bad pool creation?");
    }
}

} // namespace

// Carries out one mage spell. The switch works through dmg: a spell with its own effect sets it to
// 0, while the psi bolt leaves the amount to lose, and the single mdamageu call at the end applies
// what remains. A new case that forgets to clear dmg would also hurt the hero.
void cast_wizard_spell(monster *mtmp, int dmg, int spellnum) {
    // castmu passes 0 damage when the caster has not really found the hero, which only a spell
    // that needs no target may go along with.
    if (dmg == 0 && !is_undirected_spell(DAMAGE_MAGE, spellnum)) {
        impossible("cast directed wizard spell (%d) with dmg=0?", spellnum);
        return;
    }
    switch (spellnum) {
    case mage_touch_of_death:
        touch_of_death(mtmp);
        dmg = 0;
        break;
    case mage_clone_arch_enemy:
        // Cloning needs the arch enemy to be the only one in play, matching the test in
        // spell_would_be_useless.
        if (mtmp->is_arch_enemy && flags.arch_enemy_count == 1) {
            pline("二重苦だ．．．");
            clonewiz();
            dmg = 0;
        } else {
            impossible("bad wizard cloning?");
        }
        break;
    case mage_summon_monsters:
        summon_nasty_monsters(mtmp);
        dmg = 0;
        break;
    case mage_aggravation:
        You_feel("怪物たちにあなたの存在を知られたような気がした．");
        aggravate();
        dmg = 0;
        break;
    case mage_curse_items:
        curse_items();
        dmg = 0;
        break;
    case mage_destroy_armor:
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
            // With no armor to destroy, the hero just feels an itch.
            pline("不思議な力があなたをとりまいた！");
        } else if (!destroy_arm(some_armor(&youmonst))) {
            You("ムズムズした．");
        }
        dmg = 0;
        break;
    case mage_weaken_you:
        weaken_hero(mtmp);
        dmg = 0;
        break;
    case mage_disappear:
        if (!mtmp->invisible && !mtmp->invisible_blocked) {
            // The message has to come before the change, while the caster can still be seen; what
            // it says depends on whether the hero sees invisible things.
            if (can_see_monster(mtmp)) {
                pline("%sは突然%s！", Monnam(mtmp),
                      hero_sees_invisible() ? "透明になった" : "消えた");
            }
            mon_set_minvis(mtmp);
            dmg = 0;
        } else {
            impossible("no reason for monster to cast disappear spell?");
        }
        break;
    case mage_stun_you:
        stun_hero();
        dmg = 0;
        break;
    case mage_haste_self:
        mon_adjust_speed(mtmp, 1, nullptr);
        dmg = 0;
        break;
    case mage_cure_self:
        cure_self(mtmp, dmg);
        break;
    case mage_psi_bolt:
        dmg = psi_bolt(dmg);
        break;
    case mage_create_pool:
        pool_under_hero();
        dmg = 0;
        break;
    case mage_summon_undead: {
        pline("不死の怪物たちが墓の外に呼び出された！");
        // The undead gather around the hero's true square, unlike the insects, which appear where
        // the caster believes he is.
        map_pos here{static_cast<int8_t>(u.x), static_cast<int8_t>(u.y)};
        mkundead(&here, false, creation_flag::no_inventory);
        dmg = 0;
        break;
    }
    default:
        impossible("mcastu: invalid magic spell (%d)", spellnum);
        dmg = 0;
        break;
    }
    if (dmg) {
        mdamageu(mtmp, dmg);
    }
}

namespace {

// Insects (or snakes, when no insect may be made) around where the caster believes the hero is.
void summon_insects(monster *mtmp) {
    // One trial draw fixes the class for the whole casting, so insects and snakes are never mixed
    // and the message can name one kind.
    const bool ants = mkclass(S_ANT, 0) != nullptr;
    const int let = ants ? S_ANT : S_SNAKE;
    int quan = 3;
    // The guard keeps the range of rnd at 1 or more, since a level 1 caster would halve to 0. At
    // level 10 the roll is 1 to 5, raised to at least 3.
    if (mtmp->experience_level >= 2) {
        quan = rnd(mtmp->experience_level / 2);
        if (quan < 3) {
            quan = 3;
        }
    }
    bool made = false;
    // The bound is inclusive, so a quan of 3 means four attempts. Attempts can fail, so fewer
    // creatures may arrive.
    for (int i = 0; i <= quan; i++) {
        map_pos pos{};
        // Without a free square near the believed position, further attempts are pointless and the
        // loop ends.
        if (!enexto(&pos, mtmp->believed_x, mtmp->believed_y, mtmp->form)) {
            break;
        }
        // Each creature gets its own draw from the class, so one casting may bring several
        // species. A failed draw skips that creature only.
        species *ptr = mkclass(let, 0);
        monster *m = ptr ? makemon(ptr, pos.x, pos.y, 0) : nullptr;
        if (m) {
            made = true;
            // Whatever temper makemon gave it, the creature is made hostile and awake. set_malign
            // follows because its alignment record should be worked out from the final temper.
            m->tameness = 0;
            m->peaceful = 0;
            m->asleep = 0;
            set_malign(m);
        }
    }
    // a summoning that brought nothing is told as the failure it is
    if (!made) {
        pline("%sは棒切れに魔法をかけたが，なにもおこらなかった．", Monnam(mtmp));
    } else if (let == S_SNAKE) {
        pline("%sは棒切れをヘビに変えた！", Monnam(mtmp));
    } else if (unseen_hero_missed(mtmp)) {
        pline("%sは虫をあなたのすぐそばに召喚した！", Monnam(mtmp));
    } else if (displaced_hero_missed(mtmp)) {
        pline("%sは虫をあなたの幻影の周りに召喚した！", Monnam(mtmp));
    } else {
        pline("%sは虫を召喚した！", Monnam(mtmp));
    }
}

} // namespace

// True for spells that need no target. castmu lets a caster unaware of the hero use only these,
// and the two cast functions accept them with 0 damage. Attack kinds other than mage and clerical
// give false.
bool is_undirected_spell(int adtyp, int spellnum) {
    if (adtyp == DAMAGE_MAGE) {
        switch (spellnum) {
        case mage_cure_self:
        case mage_haste_self:
        case mage_disappear:
        case mage_aggravation:
        case mage_summon_monsters:
        case mage_clone_arch_enemy:
        case mage_summon_undead:
            return true;
        default:
            return false;
        }
    }
    if (adtyp == DAMAGE_CLERICAL) {
        return spellnum == cleric_cure_self || spellnum == cleric_insects;
    }
    return false;
}

// castmu draws again while this returns true. It is not a pure test: the pool check may use up a
// random number, so asking twice about the same spell can give different answers.
bool spell_would_be_useless(monster *mtmp, int adtyp, int spellnum) {
    // Summoning is pointless unless the caster's square lies in the hero's line of view.
    const bool sees_hero_square = pos_could_see(mtmp->x, mtmp->y);
    if (adtyp == DAMAGE_MAGE) {
        if (mtmp->peaceful &&
            (spellnum == mage_aggravation || spellnum == mage_summon_monsters ||
             spellnum == mage_clone_arch_enemy || spellnum == mage_summon_undead)) {
            return true;
        }
        if (mtmp->perm_speed == 2 && spellnum == mage_haste_self) {
            return true;
        }
        if (spellnum == mage_disappear && (mtmp->invisible || mtmp->invisible_blocked)) {
            return true;
        }
        // A peaceful caster does not vanish from a hero who would then lose sight of it.
        if (mtmp->peaceful && !hero_sees_invisible() && spellnum == mage_disappear) {
            return true;
        }
        if (mtmp->hp == mtmp->hp_max && spellnum == mage_cure_self) {
            return true;
        }
        if (!sees_hero_square &&
            (spellnum == mage_summon_monsters || spellnum == mage_summon_undead ||
             (!mtmp->is_arch_enemy && spellnum == mage_clone_arch_enemy))) {
            return true;
        }
        if (spellnum == mage_summon_undead && mtmp->form->mlet != S_LICH) {
            return true;
        }
        // On suitable floor a hero carrying the Amulet always qualifies. For anyone else the spell
        // passes only when rn2(10) gives 0, one time in ten.
        if (spellnum == mage_create_pool) {
            const int t = level.cells[u.x][u.y].terrain;
            const bool floor = t == TER_ROOM || t == TER_CORRIDOR;
            if (!floor || !((u.carried_specials & CARRIES_AMULET) || !rn2(10))) {
                return true;
            }
        }
        if (spellnum == mage_clone_arch_enemy &&
            (!mtmp->is_arch_enemy || flags.arch_enemy_count > 1)) {
            return true;
        }
    } else if (adtyp == DAMAGE_CLERICAL) {
        if (mtmp->peaceful && spellnum == cleric_insects) {
            return true;
        }
        if (mtmp->hp == mtmp->hp_max && spellnum == cleric_cure_self) {
            return true;
        }
        if (!sees_hero_square && spellnum == cleric_insects) {
            return true;
        }
        // Blindness is refused while a timed one is running, because the spell starts a fresh
        // timer instead of extending the old one.
        if (spellnum == cleric_blind_you && (u.props[prop::blinded].intrinsic & PROP_TIMEOUT)) {
            return true;
        }
    }
    return false;
}

// Shows a spell attempt that came to nothing but a curse. castmu uses it when the caster cannot
// cast, and buzzmu when the caster is cancelled.
void cursetxt(monster *mtmp, bool undirected) {
    if (can_see_monster(mtmp) && pos_could_see(mtmp->x, mtmp->y)) {
        const char *point_msg;
        if (undirected) {
            // The order decides the wording: an untargeted spell points all around, a hidden,
            // disguised or unseen hero gets a vague direction, then comes the displaced image, and
            // only then the hero himself.
            point_msg = "あたり一面を";
        } else if ((hero_invisible() && !perceives(mtmp->form) && aims_elsewhere(mtmp)) ||
                   (youmonst.appearance_kind == APPEARANCE_OBJECT &&
                    youmonst.appearance == STRANGE_OBJECT) ||
                   (u.status_bits & hero_state::hidden)) {
            point_msg = "あなたのいるあたりを";
        } else if (displaced_hero_missed(mtmp)) {
            point_msg = "あなたの幻影を";
        } else {
            point_msg = "あなたを";
        }
        // For a caster out of sight the mutter is heard on every fourth move and otherwise one
        // time in four, 7 chances in 16 overall, and only with sound on.
        pline("%sは%s指差し，呪いをかけた．", Monnam(mtmp), point_msg);
    } else if ((!(moves % 4) || !rn2(4)) && flags.sound) {
        Norep("呪いの言葉をつぶやく声を聞いた．");
    }
}

// Percent chance that a spell works. For caster level 10 and spell level 2: difficulty is 15 - 5 =
// 10, base 11 * 2 + 133 = 155, learning 15 * (5 / 2) = 30 cut to 20, and the sum 175 is capped at
// 120. The result is 120 * 10 / 15 - 10 = 70.
int mcast_success_chance(int ml, int spell_level) {
    // Level 0 is what a caster without energy ends up with; leaving here also avoids dividing by
    // it below.
    if (spell_level < 1) {
        return 0;
    }
    int difficulty = 15 - ml / 2;
    if (difficulty < 5) {
        difficulty = 5;
    }
    const int base = ml <= 25 ? 11 * (ml / 5) + 133 : 199;
    // The inner division drops its remainder before the multiplication, so this moves in steps of
    // 15. It is negative when the spell is far above the caster.
    int learning = 15 * ((ml + 3 - 4 * spell_level) / spell_level);
    if (learning > 20) {
        learning = 20;
    }
    int chance = base + learning;
    chance = chance < 0 ? 0 : chance > 120 ? 120 : chance;
    chance = chance * (20 - difficulty) / 15 - difficulty;
    return chance < 0 ? 0 : chance > 100 ? 100 : chance;
}

// Picks and casts one spell; 1 if it went off, 0 if nothing came of it. thinks_it_foundyou is the
// caster's belief and foundyou the fact. The order sets the cost of failure: a refused choice or a
// curse costs nothing, a spell aimed at an empty square starts only the waiting time, and a fizzle
// costs energy as well.
int castmu(monster *mtmp, const attack_entry *mattk, bool thinks_it_foundyou, bool foundyou) {
    int ml = mtmp->experience_level;
    int spellnum = 0;
    int spell_level = 0;
    const bool spell_kind = mattk->damage == DAMAGE_MAGE || mattk->damage == DAMAGE_CLERICAL;

    if (spell_kind && ml > 0) {
        // Bounds the redraws. The fortieth draw gives up without being tested, so a caster with
        // nothing useful to cast cannot loop forever.
        int cnt = 40;
        do {
            int v = rn2(ml);
            spell_level_for(mtmp, v, spell_level);
            spellnum =
                mattk->damage == DAMAGE_MAGE ? choose_magic_spell(v) : choose_clerical_spell(v);
            if (!thinks_it_foundyou) {
                // a caster that has not noticed the hero only works on itself
                if (!is_undirected_spell(mattk->damage, spellnum) ||
                    spell_would_be_useless(mtmp, mattk->damage, spellnum)) {
                    if (foundyou) {
                        impossible("spellcasting monster found you and doesn't know it?");
                    }
                    // No redraw here: an unaware caster gets one draw, and an unsuitable one ends
                    // the attempt.
                    return 0;
                }
                break;
            }
            if (--cnt <= 0) {
                return 0;
            }
        } while (spell_would_be_useless(mtmp, mattk->damage, spellnum));
    } else {
        // the caster's own level stands for the drawn value, and is what the energy lowers
        spell_level_for(mtmp, ml, spell_level);
    }
    const bool undirected = is_undirected_spell(mattk->damage, spellnum);

    // Energy of 4 or less cannot pay even a level 1 spell. This check also stops the zero or
    // negative levels spell_level_for can leave, and special_timer keeps a recent caster waiting.
    if (mtmp->cancelled || mtmp->energy <= 4 || mtmp->special_timer || ml <= 0) {
        cursetxt(mtmp, undirected);
        return 0;
    }

    if (spell_kind) {
        // Higher levels wait less. A level 5 mage has x from -5 to 9 and waits 2 in 9 cases of 15,
        // otherwise not at all; from level 14 a mage never waits. A cleric waits at least 2, and a
        // level 5 one up to 9.
        const int x = rn2(15) - ml;
        if (mattk->damage == DAMAGE_MAGE) {
            mtmp->special_timer = x > 0 ? 2 : 0;
        } else {
            mtmp->special_timer = x >= 2 ? x : 2;
        }
    }

    if (!foundyou && thinks_it_foundyou && !undirected) {
        const int bx = mtmp->believed_x, by = mtmp->believed_y;
        // The believed position is checked against the map before it is used as an index.
        const bool water = isok(bx, by) && level.cells[bx][by].terrain == TER_WATER;
        pline("%sは何もない%sに呪文をかけた！", canspotmon(mtmp) ? Monnam(mtmp) : "何者か",
              water ? "水中" : "空間");
        return 0;
    }

    nomul(0);
    // Paid before the success roll, so a fizzled spell still costs. The level was already lowered
    // to what the energy covers, so this cannot go below zero: 12 energy at level 2 leaves 2.
    mtmp->energy -= 5 * spell_level;
    // A chance of 70 fails when the roll is 71 to 100. Confusion fails outright.
    if (mtmp->confused || mcast_success_chance(ml, spell_level) < rnd(100)) {
        if (can_see_monster(mtmp) && flags.sound) {
            pline("%sの回りの空気がパチパチ音をたてている．", mon_nam(mtmp));
        }
        return 0;
    }

    // An unseen caster is reported only when the spell is aimed at the hero; its untargeted spells
    // pass without this message.
    if (canspotmon(mtmp) || !undirected) {
        const char *who = canspotmon(mtmp) ? Monnam(mtmp) : "何者か";
        if (undirected) {
            pline("%sは呪文を唱えた！", who);
        } else {
            pline("%sはあなた%sに向かって呪文を唱えた！", who,
                  unseen_hero_missed(mtmp)      ? "のすぐそば"
                  : displaced_hero_missed(mtmp) ? "の幻影"
                                                : "");
        }
    }

    int dmg = 0;
    if (!foundyou) {
        if (!spell_kind) {
            impossible("%s casting non-hand-to-hand version of hand-to-hand spell %d?",
                       Monnam(mtmp), mattk->damage);
            return 0;
        }
    } else {
        // Half the caster's level adds dice: at level 10 an attack of 2d6 rolls 7d6, and one with
        // no sides given rolls 6d6. For attacks outside the two spell lists, ml may already have
        // been lowered by lack of energy.
        dmg = hero_spell_damage(mattk->sides ? d(ml / 2 + mattk->dice, mattk->sides)
                                             : d(ml / 2 + 1, 6));
    }

    switch (mattk->damage) {
    case DAMAGE_MAGIC_MISSILE:
        You("魔法の矢の雨を浴びた！");
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
            pline("魔法の矢の雨は反射した！");
            dmg = 0;
        }
        break;
    case DAMAGE_FIRE:
        You("炎につつまれた．");
        if (hero_resists(DAMAGE_FIRE)) {
            shieldeff(u.x, u.y);
            pline("しかし，あなたは影響を受けない．");
            dmg = 0;
        }
        // Fire clears the slime even when the hero resists the heat.
        if (u.props[prop::slimed].intrinsic) {
            pline("スライムが焼け落ちた！");
            u.props[prop::slimed].intrinsic = 0;
            flags.status_dirty = 1;
        }
        burn_away_slime();
        break;
    case DAMAGE_COLD:
        You("氷に覆われた．");
        if (hero_resists(DAMAGE_COLD)) {
            shieldeff(u.x, u.y);
            pline("しかし，あなたは影響を受けない．");
            dmg = 0;
        }
        break;
    case DAMAGE_CLERICAL:
        cast_cleric_spell(mtmp, dmg, spellnum);
        // The cast function has already applied its damage, so it is cleared here to keep mdamageu
        // below from charging it twice. The mage case does the same.
        dmg = 0;
        break;
    case DAMAGE_MAGE:
        cast_wizard_spell(mtmp, dmg, spellnum);
        dmg = 0;
        break;
    default:
        break;
    }
    if (dmg) {
        mdamageu(mtmp, dmg);
    }
    return 1;
}

// Carries out one clerical spell under the same dmg convention as cast_wizard_spell. Geyser, fire
// pillar and lightning ignore the amount passed in and roll their own 8d6.
void cast_cleric_spell(monster *mtmp, int dmg, int spellnum) {
    if (dmg == 0 && !is_undirected_spell(DAMAGE_CLERICAL, spellnum)) {
        impossible("cast directed cleric spell (%d) with dmg=0?", spellnum);
        return;
    }
    switch (spellnum) {
    case cleric_geyser:
        pline("濁流がどこからともなく現れてあなたを直撃した！");
        dmg = d(8, 6);
        if (hero_half_physical_damage()) {
            // Halved with rounding up, so 27 becomes 14.
            dmg = (dmg + 1) / 2;
        }
        break;
    case cleric_fire_pillar:
        pline("あなたの周りに火柱が立った！");
        if (hero_resists(DAMAGE_FIRE)) {
            shieldeff(u.x, u.y);
            dmg = 0;
        } else {
            dmg = d(8, 6);
        }
        dmg = hero_spell_damage(dmg);
        // Resistance spares only hit points: the flames still reach the hero's surroundings and
        // any paper on the floor.
        fire_engulfs_hero();
        (void)burn_floor_paper(u.x, u.y, true, false);
        break;
    case cleric_lightning: {
        zap_strike_fx(u.x, u.y, 5);
        pline("あなたの真上から一筋の稲妻が降り注いだ！");
        // Asked once and kept, so that the reflection message comes before the flash and the
        // result can still decide the damage after it.
        const bool reflects = ureflects("それはあなたの%s%sで跳ね返った．", "");
        // the flash blinds whether or not the bolt itself comes back off a shield
        if (!hero_blind()) {
            You("まばゆい光で目がくらんだ！");
            make_blinded(itimeout_incr(u.props[prop::blinded].intrinsic & PROP_TIMEOUT,
                                       hero_spell_damage(20)),
                         false);
        }
        // Leaving here also skips the item destruction below, so a reflected bolt spares wands and
        // rings. Shock resistance does not: it only removes the hit point loss.
        if (reflects) {
            shieldeff(u.x, u.y);
            dmg = 0;
            break;
        }
        if (hero_resists(DAMAGE_SHOCK)) {
            shieldeff(u.x, u.y);
            dmg = 0;
        } else {
            dmg = d(8, 6);
        }
        dmg = hero_spell_damage(dmg);
        destroy_item(WAND_CLASS, DAMAGE_SHOCK);
        destroy_item(RING_CLASS, DAMAGE_SHOCK);
        break;
    }
    case cleric_curse_items:
        curse_items();
        dmg = 0;
        break;
    case cleric_insects:
        summon_insects(mtmp);
        dmg = 0;
        break;
    case cleric_blind_you:
        if (!(u.props[prop::blinded].intrinsic & PROP_TIMEOUT)) {
            pline("鱗があなたの%sを覆った！", body_part(BODY_PART_EYE));
            make_blinded(hero_spell_damage(200), false);
            // The hero may still be able to see despite the new timer, and is then told that his
            // vision clears.
            if (!hero_blind()) {
                Your("%s", c_common_strings[CS_VISION_CLEARS]);
            }
            dmg = 0;
        } else {
            impossible("no reason for monster to cast blindness spell?");
        }
        break;
    case cleric_paralyze:
        // Resistance shortens the paralysis to one move, it does not prevent it. In both branches
        // the message is skipped when multi is negative, as the hero is already helpless.
        if (hero_magic_resistant() || hero_free_action()) {
            shieldeff(u.x, u.y);
            if (multi >= 0) {
                You("一瞬硬直した．");
            }
            nomul(-1);
        } else {
            if (multi >= 0) {
                You("その場で動けなくなった！");
            }
            // A level 10 caster gives a base of 14 moves; the negative count is what makes them
            // helpless ones.
            const int n = hero_spell_damage(4 + mtmp->experience_level);
            nomul(-n);
        }
        nomovemsg = nullptr;
        dmg = 0;
        break;
    case cleric_confuse_you:
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
            You("一瞬めまいがした．");
        } else {
            // Read before the timer is extended, otherwise every casting would look like added
            // confusion.
            const bool already = hero_confused();
            const int n = hero_spell_damage(mtmp->experience_level);
            make_confused(itimeout_incr(u.props[prop::confusion].intrinsic & PROP_TIMEOUT, n),
                          false);
            if (hero_hallucinating()) {
                You("%sへろへろになった！", already ? "もっと" : "");
            } else {
                You("%s混乱した！", already ? "もっと" : "");
            }
        }
        dmg = 0;
        break;
    case cleric_cure_self:
        cure_self(mtmp, dmg);
        break;
    case cleric_open_wounds:
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
            // Rounded up and applied before the message is picked, as in psi_bolt, so the wounds
            // described fit the damage taken.
            dmg = (dmg + 1) / 2;
        }
        if (dmg <= 5) {
            Your("皮膚は一瞬，ひどくムズムズとした．");
        } else if (dmg <= 10) {
            pline("あなたの身体に傷が現れた！");
        } else if (dmg <= 20) {
            pline("あなたの身体にひどい傷が現れた！");
        } else {
            Your("身体が痛々しい傷で覆われた！");
        }
        break;
    default:
        impossible("mcastu: invalid clerical spell (%d)", spellnum);
        dmg = 0;
        break;
    }
    if (dmg) {
        mdamageu(mtmp, dmg);
    }
}

// Fires a spell ray along a line at the hero. The result is 0 only for a damage kind beyond the
// rays or a cancelled caster; it is 1 even when the caster was not lined up or the roll held the
// ray back.
int buzzmu(monster *mtmp, const attack_entry *mattk) {
    if (mattk->damage > SPELL_RAY_LAST) {
        return 0;
    }
    if (mtmp->cancelled) {
        cursetxt(mtmp, false);
        return 0;
    }
    // A caster in line fires two times in three. The roll is made only once the line is
    // established.
    if (lined_up(mtmp) && rn2(3)) {
        nomul(0);
        if (mattk->damage >= 1 && mattk->damage <= SPELL_RAY_LAST) {
            if (can_see_monster(mtmp)) {
                pline("%sは%sをあなたに向けて放った．", Monnam(mtmp),
                      flash_types[mattk->damage + 9]);
            }
            // Kind 1 becomes ray type -10 and kind 10 becomes -19; the name above uses the same
            // number without the sign, index 10 for kind 1. sgn cuts the offsets down to a single
            // step in the ray's direction.
            buzz(-10 - (mattk->damage - 1), mattk->dice, mtmp->x, mtmp->y, sgn(tbx), sgn(tby));
        } else {
            impossible("Monster spell %d cast", mattk->damage - 1);
        }
    }
    return 1;
}
