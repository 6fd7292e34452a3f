// Monsters casting at the hero on a level built by hand: the caster that cannot pay only curses,
// the success chance of a caster's level over many casts, the spells a caster will not choose,
// what the spells do to the hero, spells cast at an empty square, and spell rays.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/attack.h"
#include "core/hero.h"
#include "magic/potion.h"
#include "monsters/mcastu.h"
#include "monsters/monster_fixture.h"
#include "persist/end.h"

namespace {

using monster_test::hero_timeout;
using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

// The two attacks differ only in their damage kind, which is what sends a caster to the mage's or
// the cleric's spells. Both are const and shared by the tests, so a test that needs other numbers
// builds its own entry, as the ray test does.
const attack_entry mage_attack{ATTACK_SPELLCASTING, DAMAGE_MAGE, 0, 0};
const attack_entry cleric_attack{ATTACK_SPELLCASTING, DAMAGE_CLERICAL, 0, 0};

// One hero and one caster stand next to each other on a bare level, built anew by SetUp for each
// test. Tests that loop over cases or trials call refresh() at the head of each round, then apply
// the round's own setup. That order matters, because refresh() would undo much of what a setup
// does.
class MonsterCastTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 5, 20, 10, 14, 7);
        // With 500 points the hero outlasts the spells cast here, and the tests read a loss
        // straight off as 500 - u.hp. refresh() puts the same figure back.
        u.hp = u.hp_max = 500;
        caster = put(PM_KOBOLD_SHAMAN, 15, 7);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // caster, and aim_at_hero() below is not reached either.
        ASSERT_NE(caster, nullptr);
        aim_at_hero();
    }

    // The caster aims at the square it believes the hero to be on, not at u.x, u.y itself.
    // refresh() leaves this belief alone, so a test that shifts it must call this again before
    // casting at the hero.
    void aim_at_hero() {
        caster->believed_x = static_cast<int8_t>(u.x);
        caster->believed_y = static_cast<int8_t>(u.y);
    }

    // The hero and the caster as they were before a cast of an earlier try.
    void refresh(int level, int energy) {
        // Only the three timed afflictions are cleared here, each as a whole record. Resistances,
        // levitation and displacement outlast a refresh, so a test that grants one has to take it
        // away itself.
        for (int p : {prop::stunned, prop::confusion, prop::blinded}) {
            u.props[p] = {};
        }
        // 16 is the figure the weakness cases compare with: below 16 means strength was lost,
        // exactly 16 means the spell was resisted. The maximum is set along with the base so that
        // an earlier loss leaves no trace.
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = u.attr_max[i] = 16;
        }
        u.hp = u.hp_max = 500;
        // A paralysing spell leaves multi negative, for instance -14 from a level-10 caster.
        // Without this reset the next round would start with the hero still helpless.
        multi = 0;
        nomovemsg = nullptr;
        caster->experience_level = static_cast<uint8_t>(level);
        caster->energy = caster->energy_max = energy;
        // A timer above zero holds the caster back and turns the cast into a curse, so it must be
        // zero for a round that is meant to cast.
        caster->special_timer = 0;
        caster->invisible = caster->perm_invisible = 0;
        caster->speed = caster->perm_speed = 0;
        // The caster is left half hurt on purpose of the cure cases: at 20 of 40 a cure is worth
        // choosing and shows as hp above 20, while at full health the spell counts as useless.
        caster->hp_max = 40;
        caster->hp = 20;
        caster->confused = 0;
        told().clear();
    }

    // Points at the monster that SetUp places on the level. The fixture does not free it, and it
    // is the one monster counted when a test expects count_monsters() to be 1.
    monster *caster = nullptr;
};

TEST_F(MonsterCastTest, ACasterThatCannotCastOnlyCurses) {
    // without the energy for any spell the drawn one is the aimed psi bolt; a caster held back
    // otherwise may have drawn a spell on itself, which curses all around
    struct curse_case {
        // The text is a fragment looked for among the messages. The two energy cases can name the
        // whole aimed line, but the last two give only its ending, which fits both the curse at
        // the hero and the one cast all around.
        const char *name;
        std::function<void(monster *)> setup;
        const char *text;
    } cases[] = {
        {"no energy", [](monster *m) { m->energy = 0; },
         "コボルドのシャーマンはあなたを指差し，呪いをかけた．"},
        {"four energy", [](monster *m) { m->energy = 4; },
         "コボルドのシャーマンはあなたを指差し，呪いをかけた．"},
        {"cancelled", [](monster *m) { m->cancelled = 1; }, "を指差し，呪いをかけた．"},
        {"still recovering from a cast", [](monster *m) { m->special_timer = 3; },
         "を指差し，呪いをかけた．"},
    };
    for (const curse_case &c : cases) {
        SCOPED_TRACE(c.name);
        // The refresh comes before the case's setup, which then takes away the energy or starts
        // the timer. Done the other way round, each case would begin with a caster fit to cast.
        refresh(5, 100);
        // refresh() does not touch cancelled, so it is cleared by hand; otherwise the cancelled
        // case would also decide the outcome of the case after it.
        caster->cancelled = 0;
        c.setup(caster);
        // The energy is read after the setup, so each case is compared with its own start: 0 stays
        // 0, 4 stays 4, and the cancelled caster keeps its 100. A curse costs nothing, unlike a
        // cast that fails.
        const int energy = caster->energy;
        EXPECT_EQ(castmu(caster, &mage_attack, true, true), 0);
        EXPECT_TRUE(was_told(c.text)) << test_support::listing(told());
        // Exactly one message means the curse stands alone, with no line about a failed or a
        // finished spell beside it.
        EXPECT_EQ(told().size(), 1u) << test_support::listing(told());
        EXPECT_EQ(caster->energy, energy);
        EXPECT_EQ(u.hp, 500);
    }
}

TEST_F(MonsterCastTest, ACurseAtAnImageOrInTheDarkIsToldAsSuch) {
    // aimed at a displaced image beside the hero
    refresh(5, 0);
    // Displacement and the shifted belief go together: the caster points one square to the hero's
    // side, and the property is what makes that square his image. Zero energy makes certain that
    // the result is a curse.
    u.props[prop::displaced].extrinsic = 1;
    caster->believed_x = static_cast<int8_t>(u.x - 1);
    EXPECT_EQ(castmu(caster, &mage_attack, true, true), 0);
    EXPECT_TRUE(was_told("はあなたの幻影を指差し，呪いをかけた．"))
        << test_support::listing(told());
    // a caster the hero cannot see (invisible to him) is only heard, on a fourth turn
    u.props[prop::displaced] = {};
    aim_at_hero();
    // 400 is a multiple of four, so this is a turn on which the muttering can be heard.
    moves = 400;
    // This also drops the message of the first half and makes the caster visible again, so
    // invisible has to be set after it, not before.
    refresh(5, 0);
    caster->invisible = 1;
    EXPECT_EQ(castmu(caster, &mage_attack, true, true), 0);
    EXPECT_TRUE(was_told("呪いの言葉をつぶやく声を聞いた．")) << test_support::listing(told());
}

TEST_F(MonsterCastTest, ALevelTenMageGetsSeventyCastsInAHundredRight) {
    // The second argument makes no difference at this level: 1 and 2 both give 70.
    EXPECT_EQ(mcast_success_chance(10, 1), 70);
    EXPECT_EQ(mcast_success_chance(10, 2), 70);
    int cast = 0, fizzled = 0;
    for (int trial = 0; trial < 2000; trial++) {
        // Each trial has a seed of its own, 17 for the first and 7936 for the second, so the count
        // of successes is the same on each run with the same generator, and a failure can be
        // repeated.
        srandom(static_cast<unsigned>(7919 * trial + 17));
        // 1000 energy is there to rule out a curse for want of it. Only the success roll is left
        // to separate the two outcomes counted below.
        refresh(10, 1000);
        const int result = castmu(caster, &mage_attack, true, true);
        if (was_told("の回りの空気がパチパチ音をたてている．")) {
            EXPECT_EQ(result, 0);
            fizzled++;
        } else if (was_told("呪文を唱えた！")) {
            EXPECT_EQ(result, 1) << test_support::listing(told());
            cast++;
        }
        // a failed cast costs its energy all the same
        EXPECT_LT(caster->energy, 1000);
    }
    // Each trial has to end in one of the two messages. A curse, or a cast that says neither,
    // would leave the sum short and make the share of successes below meaningless.
    ASSERT_EQ(cast + fizzled, 2000);
    // 1400 expected; the spread of 2000 casts is about 20
    EXPECT_GT(cast, 1300);
    // The spread is the root of 2000 * 0.7 * 0.3, about 20.5, so a margin of 100 either way is
    // nearly five spreads. A chance of 60 in a hundred would give about 1200 and fall well
    // outside.
    EXPECT_LT(cast, 1500);
}

// The question is put straight to spell_would_be_useless(), with no draw, cost or success roll in
// between. Several spells appear both ways, so that neither a constant yes nor a constant no would
// pass.
TEST_F(MonsterCastTest, UselessSpellsAreNotChosen) {
    struct useless_case {
        const char *name;
        int kind, spell;
        // Setups that change the caster capture this, because the caster belongs to the fixture;
        // those that change only the hero, the level or the flags need no capture.
        std::function<void()> setup;
        bool useless;
    } cases[] = {
        {"peaceful aggravation", DAMAGE_MAGE, mage_aggravation, [this] { caster->peaceful = 1; },
         true},
        {"peaceful summoning", DAMAGE_MAGE, mage_summon_monsters, [this] { caster->peaceful = 1; },
         true},
        {"peaceful undead", DAMAGE_MAGE, mage_summon_undead, [this] { caster->peaceful = 1; },
         true},
        {"peaceful cloning", DAMAGE_MAGE, mage_clone_arch_enemy, [this] { caster->peaceful = 1; },
         true},
        {"peaceful insects", DAMAGE_CLERICAL, cleric_insects, [this] { caster->peaceful = 1; },
         true},
        {"hostile summoning", DAMAGE_MAGE, mage_summon_monsters, [] {}, false},
        {"haste when fast for good", DAMAGE_MAGE, mage_haste_self,
         [this] { caster->perm_speed = 2; }, true},
        {"haste when slow", DAMAGE_MAGE, mage_haste_self, [] {}, false},
        {"disappear when invisible", DAMAGE_MAGE, mage_disappear, [this] { caster->invisible = 1; },
         true},
        {"cure at full health", DAMAGE_MAGE, mage_cure_self,
         [this] { caster->hp = caster->hp_max; }, true},
        {"cure when hurt", DAMAGE_CLERICAL, cleric_cure_self, [] {}, false},
        {"undead from a kobold", DAMAGE_MAGE, mage_summon_undead, [] {}, true},
        {"cloning by anyone but the arch-enemy", DAMAGE_MAGE, mage_clone_arch_enemy, [] {}, true},
        {"cloning by the arch-enemy alone", DAMAGE_MAGE, mage_clone_arch_enemy,
         [this] {
             // Both conditions must hold for cloning to be worthwhile: the caster is the
             // arch-enemy and the count is 1. The case before this one fails the first, and the
             // one after, with a count of 2, fails the second.
             caster->is_arch_enemy = 1;
             flags.arch_enemy_count = 1;
         },
         false},
        {"cloning when there are two", DAMAGE_MAGE, mage_clone_arch_enemy,
         [this] {
             caster->is_arch_enemy = 1;
             flags.arch_enemy_count = 2;
         },
         true},
        {"a pool with the hero on a doorway", DAMAGE_MAGE, mage_create_pool,
         [] { level.cells[u.x][u.y].terrain = TER_DOOR; }, true},
        {"a pool for the bearer of the amulet", DAMAGE_MAGE, mage_create_pool,
         [] { u.carried_specials = 1; }, false},
        {"blindness on the blind", DAMAGE_CLERICAL, cleric_blind_you,
         [] { u.props[prop::blinded].intrinsic = 30; }, true},
        {"blindness on the seeing", DAMAGE_CLERICAL, cleric_blind_you, [] {}, false},
        {"a psi bolt is always worth it", DAMAGE_MAGE, mage_psi_bolt, [] {}, false},
    };
    for (const useless_case &c : cases) {
        SCOPED_TRACE(c.name);
        refresh(10, 100);
        // These fields and the hero's square are not covered by refresh(), and each is changed by
        // some setup above. A new case that changes anything else must have it put back here too.
        caster->peaceful = 0;
        caster->is_arch_enemy = 0;
        flags.arch_enemy_count = 0;
        u.carried_specials = 0;
        level.cells[u.x][u.y].terrain = TER_ROOM;
        c.setup();
        EXPECT_EQ(spell_would_be_useless(caster, c.kind, c.spell), c.useless);
    }
    level.cells[u.x][u.y].terrain = TER_ROOM;
}

TEST_F(MonsterCastTest, APeacefulCasterNeverSummonsNorAggravates) {
    // every spell of a level-30 mage may be drawn: the hero is a floating zombie, whom neither
    // the touch of death nor a pool underfoot can end
    youmonst.form = &mons[PM_HUMAN_ZOMBIE];
    // Form and levitation are set once, outside the loop, because refresh() leaves both alone.
    u.props[prop::levitation].extrinsic = 1;
    for (int trial = 0; trial < 300; trial++) {
        refresh(30, 1000);
        caster->peaceful = 1;
        (void)castmu(caster, &mage_attack, true, true);
        // The three fragments stand for summoning, aggravation and the raising of undead. They are
        // checked apart from the monster count because a spell can be announced without anything
        // arriving.
        EXPECT_FALSE(was_told("怪物が")) << test_support::listing(told());
        EXPECT_FALSE(was_told("存在を知られた")) << test_support::listing(told());
        EXPECT_FALSE(was_told("不死の怪物")) << test_support::listing(told());
        // The caster itself is the one monster. This catches an arrival that no message told of, a
        // clone included.
        EXPECT_EQ(count_monsters(), 1);
        // Fatal, unlike the checks above: once the game has ended the remaining trials would say
        // nothing about the caster.
        ASSERT_FALSE(program_state.gameover);
    }
    youmonst.form = &mons[PM_HUMAN];
    u.props[prop::levitation] = {};
}

TEST_F(MonsterCastTest, TheSpellsDoWhatTheySay) {
    struct spell_case {
        const char *name;
        // dmg is handed to the spell as it is, and what becomes of it depends on the spell. A psi
        // bolt of 11 takes 11 points, or (11 + 1) / 2 = 6 against magic resistance, while stun and
        // confusion take no points at all.
        int kind, spell, dmg;
        std::function<void()> setup;
        // Null where no message is checked, as with haste.
        const char *told_text;
        // Run after the spell, to look at what it changed. It just returns true where the message
        // and the hit points already tell the whole story. Confusion adds to what is there: 5
        // turns set beforehand and 10 from the spell make 15.
        std::function<bool()> effect;
        int hp_lost; // -1: some
    } cases[] = {
        {"a small psi bolt", DAMAGE_MAGE, mage_psi_bolt, 5, [] {}, "ちょっと頭痛がした．",
         [] { return true; }, 5},
        {"a psi bolt of 11", DAMAGE_MAGE, mage_psi_bolt, 11, [] {},
         "頭は突然激しい痛みにおそわれた！", [] { return true; }, 11},
        {"a psi bolt halved by magic resistance", DAMAGE_MAGE, mage_psi_bolt, 11,
         [] { u.props[prop::antimagic].extrinsic = 1; }, "脳が焼けるように痛い！",
         [] { return true; }, 6},
        {"stun", DAMAGE_MAGE, mage_stun_you, 1, [] {}, "よろめいた．．．",
         [] { return hero_timeout(prop::stunned) >= 4; }, 0},
        {"stun against free action", DAMAGE_MAGE, mage_stun_you, 1,
         [] { u.props[prop::free_action].extrinsic = 1; }, "一瞬方向感覚を失った．",
         [] { return hero_timeout(prop::stunned) == 1; }, 0},
        {"weakness", DAMAGE_MAGE, mage_weaken_you, 1, [] {}, "突然弱くなったような気がした．",
         [] { return u.attr_base[A_STR] < 16; }, 0},
        {"weakness against magic resistance", DAMAGE_MAGE, mage_weaken_you, 1,
         [] { u.props[prop::antimagic].extrinsic = 1; }, "一瞬弱くなったような気がした．",
         [] { return u.attr_base[A_STR] == 16; }, 0},
        {"a cure", DAMAGE_MAGE, mage_cure_self, 9, [] {},
         "コボルドのシャーマンは気分がよさそうだ．", [this] { return caster->hp > 20; }, 0},
        {"haste", DAMAGE_MAGE, mage_haste_self, 9, [] {}, nullptr,
         [this] { return caster->speed == 2; }, 0},
        {"disappearing", DAMAGE_MAGE, mage_disappear, 9, [] {},
         "コボルドのシャーマンは突然消えた！", [this] { return caster->invisible == 1; }, 0},
        {"death on a living hero with luck", DAMAGE_MAGE, mage_touch_of_death, 9, [] {},
         "運のよいことになんともなかった！", [] { return u.hp > 0; }, 0},
        {"death on an undead form", DAMAGE_MAGE, mage_touch_of_death, 9,
         [] { youmonst.form = &mons[PM_HUMAN_ZOMBIE]; }, "これ以上死ねないようだ．",
         [] { return true; }, 0},
        {"a pool", DAMAGE_MAGE, mage_create_pool, 9,
         [] { u.props[prop::levitation].extrinsic = 1; }, "あなたの足元に水たまりが出現した！",
         [] { return level.cells[u.x][u.y].terrain == TER_POOL; }, 0},
        {"small wounds", DAMAGE_CLERICAL, cleric_open_wounds, 3, [] {},
         "皮膚は一瞬，ひどくムズムズとした．", [] { return true; }, 3},
        {"bad wounds", DAMAGE_CLERICAL, cleric_open_wounds, 25, [] {},
         "身体が痛々しい傷で覆われた！", [] { return true; }, 25},
        {"confusion", DAMAGE_CLERICAL, cleric_confuse_you, 9, [] {}, "あなたは混乱した！",
         [] { return hero_timeout(prop::confusion) == 10; }, 0},
        {"more confusion", DAMAGE_CLERICAL, cleric_confuse_you, 9, [] { make_confused(5, false); },
         "もっと混乱した！", [] { return hero_timeout(prop::confusion) == 15; }, 0},
        {"paralysis", DAMAGE_CLERICAL, cleric_paralyze, 9, [] {}, "その場で動けなくなった！",
         [] { return multi == -14 && nomovemsg == nullptr; }, 0},
        {"paralysis against free action", DAMAGE_CLERICAL, cleric_paralyze, 9,
         [] { u.props[prop::free_action].extrinsic = 1; }, "一瞬硬直した．",
         [] { return multi == -1; }, 0},
        {"blindness", DAMAGE_CLERICAL, cleric_blind_you, 9, [] {}, "鱗があなたの目を覆った！",
         [] { return hero_timeout(prop::blinded) == 200; }, 0},
        {"blindness with half spell damage", DAMAGE_CLERICAL, cleric_blind_you, 9,
         [] { u.props[prop::half_spell_damage].extrinsic = 1; }, "鱗があなたの目を覆った！",
         [] { return hero_timeout(prop::blinded) == 100; }, 0},
        {"lightning", DAMAGE_CLERICAL, cleric_lightning, 9, [] {}, "まばゆい光で目がくらんだ！",
         [] { return hero_timeout(prop::blinded) == 20; }, -1},
        {"confusion from a level-9 caster with half spell damage, rounded up", DAMAGE_CLERICAL,
         cleric_confuse_you, 9,
         [this] {
             // The setup runs after refresh(10, 100), so it can lower the level. A level-10 caster
             // confuses for 10 turns; at level 9 half of 9 rounded up is (9 + 1) / 2 = 5, where
             // rounding down would give 4. An even level could not tell the two apart.
             caster->experience_level = 9;
             u.props[prop::half_spell_damage].extrinsic = 1;
         },
         "あなたは混乱した！", [] { return hero_timeout(prop::confusion) == 5; }, 0},
        {"paralysis from a level-9 caster with half spell damage", DAMAGE_CLERICAL, cleric_paralyze,
         9,
         [this] {
             // At level 10 the full count is 14. One turn less for the lower level makes 13, and
             // half of that rounded up is the 7 expected here; rounding down would give 6.
             caster->experience_level = 9;
             u.props[prop::half_spell_damage].extrinsic = 1;
         },
         "その場で動けなくなった！", [] { return multi == -7; }, 0},
        {"lightning with half spell damage", DAMAGE_CLERICAL, cleric_lightning, 9,
         [] { u.props[prop::half_spell_damage].extrinsic = 1; }, "まばゆい光で目がくらんだ！",
         [] { return hero_timeout(prop::blinded) == 10; }, -1},
        {"lightning on the shock resistant still blinds", DAMAGE_CLERICAL, cleric_lightning, 9,
         [] { u.props[prop::shock_resistance].extrinsic = 1; }, "一筋の稲妻が降り注いだ！",
         [] { return hero_timeout(prop::blinded) == 20; }, 0},
        {"a fire pillar on the fire resistant", DAMAGE_CLERICAL, cleric_fire_pillar, 9,
         [] { u.props[prop::fire_resistance].extrinsic = 1; }, "あなたの周りに火柱が立った！",
         [] { return true; }, 0},
        {"a geyser", DAMAGE_CLERICAL, cleric_geyser, 9, [] {},
         "濁流がどこからともなく現れてあなたを直撃した！", [] { return true; }, -1},
        {"insects", DAMAGE_CLERICAL, cleric_insects, 9, [] {}, "コボルドのシャーマンは",
         [this] { return count_monsters() > 1; }, 0},
    };
    // Nothing removes the insects of the last case, so a case that counts monsters must not follow
    // it without allowing for them.
    for (const spell_case &c : cases) {
        SCOPED_TRACE(c.name);
        refresh(10, 100);
        // Each property that a setup grants has to be in this list, since refresh() does not clear
        // them. A resistance left over from one case would weaken the spell of the next.
        for (int p : {prop::antimagic, prop::free_action, prop::shock_resistance,
                      prop::fire_resistance, prop::half_spell_damage, prop::levitation}) {
            u.props[p] = {};
        }
        youmonst.form = &mons[PM_HUMAN];
        // Needed after the pool case, which turns the hero's own square into water.
        level.cells[u.x][u.y].terrain = TER_ROOM;
        c.setup();
        // The spell is cast directly, not through castmu(), so the choice of spell, its energy and
        // the chance of failure play no part and each case gets just the spell it names.
        if (c.kind == DAMAGE_MAGE) {
            cast_wizard_spell(caster, c.dmg, c.spell);
        } else {
            cast_cleric_spell(caster, c.dmg, c.spell);
        }
        if (c.told_text) {
            EXPECT_TRUE(was_told(c.told_text)) << test_support::listing(told());
        }
        EXPECT_TRUE(c.effect()) << test_support::listing(told());
        if (c.hp_lost >= 0) {
            // Zero is checked as strictly as any other figure: a spell that is not meant to hurt
            // must leave all 500 points. Only -1 leaves the amount open, and then some loss is
            // still required.
            EXPECT_EQ(500 - u.hp, c.hp_lost) << test_support::listing(told());
        } else {
            EXPECT_LT(u.hp, 500);
        }
    }
    youmonst.form = &mons[PM_HUMAN];
    level.cells[u.x][u.y].terrain = TER_ROOM;
}

TEST_F(MonsterCastTest, ASpellAtAnEmptySquareCostsNothing) {
    struct empty_case {
        int terrain;
        const char *text;
    } cases[] = {
        {TER_ROOM, "コボルドのシャーマンは何もない空間に呪文をかけた！"},
        {TER_WATER, "コボルドのシャーマンは何もない水中に呪文をかけた！"},
    };
    for (const empty_case &c : cases) {
        SCOPED_TRACE(c.text);
        refresh(1, 50); // a level-1 mage can only draw the psi bolt, an aimed spell
        // The belief is two squares off and the hero is not displaced, so there is neither hero
        // nor image where the spell goes.
        caster->believed_x = static_cast<int8_t>(u.x - 2);
        level.cells[u.x - 2][u.y].terrain = static_cast<uint8_t>(c.terrain);
        EXPECT_EQ(castmu(caster, &mage_attack, true, false), 0);
        EXPECT_TRUE(was_told(c.text)) << test_support::listing(told());
        // The energy is untouched, in contrast to a cast that fails its success roll, which is
        // paid for.
        EXPECT_EQ(caster->energy, 50);
        EXPECT_EQ(u.hp, 500);
    }
    // The last case left water on this square.
    level.cells[u.x - 2][u.y].terrain = TER_ROOM;
    aim_at_hero();
}

TEST_F(MonsterCastTest, ACasterThatHasNotNoticedTheHeroOnlyCastsOnItself) {
    for (int trial = 0; trial < 200; trial++) {
        refresh(12, 200);
        // The third argument is false here and true in the other tests: the caster has not noticed
        // the hero. It therefore has no target for an aimed spell, whatever it draws.
        const int result = castmu(caster, &cleric_attack, false, false);
        EXPECT_EQ(u.hp, 500) << test_support::listing(told());
        EXPECT_FALSE(was_told("あなたに向かって")) << test_support::listing(told());
        // A result of 0 is allowed and asks for no message, since a cast may come to nothing. Only
        // a result of 1 must come with the line of a finished spell.
        if (result) {
            EXPECT_TRUE(was_told("は呪文を唱えた！")) << test_support::listing(told());
        }
    }
}

TEST_F(MonsterCastTest, SpellRays) {
    attack_entry beyond{ATTACK_SPELLCASTING, DAMAGE_MAGE, 2, 6};
    // The mage's damage kind is no ray, so nothing is shot and the result is 0, even though the
    // caster is fit to cast.
    EXPECT_EQ(buzzmu(caster, &beyond), 0);
    attack_entry fire{ATTACK_SPELLCASTING, DAMAGE_FIRE, 2, 6};
    // A cancelled caster answers with the curse in place of the ray. The flag must be cleared
    // again below, because this test does not call refresh().
    caster->cancelled = 1;
    told().clear();
    EXPECT_EQ(buzzmu(caster, &fire), 0);
    EXPECT_TRUE(was_told("指差し，呪いをかけた．")) << test_support::listing(told());
    caster->cancelled = 0;
    // lined up two squares off, the caster shoots within a few tries
    bool shot = false;
    for (int tries = 0; tries < 30 && !shot; tries++) {
        told().clear();
        // A ray may hurt the hero, so each try starts from full health.
        u.hp = u.hp_max = 500;
        // The result is 1 on each try, whether or not a ray was let go, so only the message can
        // tell that one was shot.
        EXPECT_EQ(buzzmu(caster, &fire), 1);
        shot = was_told("コボルドのシャーマンは火の玉をあなたに向けて放った．");
    }
    EXPECT_TRUE(shot);
}

} // namespace
