// The hero's attack on a monster: the checks before a blow (pets, peacefuls, hidden monsters),
// the roll to hit, weapon and bare-handed hits, misses, the defenders' passive answers, and a
// swallowed victim let out again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monsters/monster_fixture.h"

#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/role.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/tmp_at.h"
#include "magic/zap.h"
#include "platform/windows.h"

namespace {

using monster_test::told;
using monster_test::was_told;

// Answers for the coming yes-or-no questions, taken from the front. It is global because the
// window hook is a plain function and carries no test object.
std::vector<char> yn_answers;

// Stands in for the window system's question. The text is recorded with the other messages, so a
// test can check that it was asked, or that it was not. With no answers left the question's own
// default is returned.
char answer_yn(const char *question, const char *, char def) {
    told().emplace_back(question);
    if (yn_answers.empty()) {
        return def;
    }
    char c = yn_answers.front();
    yn_answers.erase(yn_answers.begin());
    return c;
}

// Sets up a first-level Valkyrie whose roll is easy to add up: 1 + 0 from abilities + 7 for a
// jackal's armour class + 1 for the level = 9. A test faces a square, puts a monster there and
// calls one stage of the attack, or attack() for the whole, then reads the monster, the hero and
// the recorded messages.
class FightTest : public monster_test::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        windowprocs.win_yn_function = answer_yn;
        // Cleared for each test, since answers that were never asked for would otherwise reach the
        // next one.
        yn_answers.clear();
        room_with_hero(10, 5, 30, 12, 12, 7);
        urole = roles[R_VALKYRIE];
        flags.confirm = 1;
        flags.safe_pet = 1;
        u.luck = 0;
        u.luck_bonus = 0;
        u.hit_bonus = 0;
        u.damage_bonus = 0;
        u.exp_level = 1;
        // Str 6 and Dex 10 cancel the low-level help: abon is 0
        u.attr_base[A_STR] = u.attr_max[A_STR] = 6;
        u.attr_base[A_DEX] = u.attr_max[A_DEX] = 10;
        // The direction has to be set before a monster is placed, as the square beside the hero is
        // worked out from it.
        face(1, 0);
    }

    void face(int dx, int dy) {
        u.dx = static_cast<int8_t>(dx);
        u.dy = static_cast<int8_t>(dy);
    }

    // A monster next to the hero in the direction faced.
    monster *beside(int mndx) {
        return put(mndx, u.x + u.dx, u.y + u.dy);
    }

    // Makes the object without random extras and puts it in the hand directly. Its place, its link
    // at the head of the pack, the wielded pointer and the worn mask are all set here and have to
    // agree, since code that uses up a wielded object relies on them.
    object *wield(int kind, int enchantment = 0) {
        object *o = mksobj(kind, false, false);
        o->enchantment = static_cast<int8_t>(enchantment);
        // Neither cursed nor blessed, so that no extra damage or effect comes into a hit.
        o->cursed = o->blessed = 0;
        o->place = OBJ_INVENT;
        o->next = invent;
        invent = o;
        uwep = o;
        o->worn_mask = WORN_WEAPON;
        return o;
    }
};

TEST_F(FightTest, TheRollToHitTermByTerm) {
    struct roll_case {
        const char *what;
        void (*set)(monster *);
        int expected;
    } cases[] = {
        {"level 1, Luck 0, no bonuses, against AC 7", [](monster *) {}, 9},
        {"asleep", [](monster *m) { m->asleep = 1; }, 11},
        {"stunned", [](monster *m) { m->stunned = 1; }, 11},
        {"fleeing", [](monster *m) { m->fleeing = 1; }, 11},
        {"stunned and fleeing", [](monster *m) { m->stunned = m->fleeing = 1; }, 13},
        {"trapped hero", [](monster *) { u.trap_time = 3; }, 6},
        {"Luck 3", [](monster *) { u.luck = 3; }, 12},
        {"hit bonus 2", [](monster *) { u.hit_bonus = 2; }, 11},
        {"level 5", [](monster *) { u.exp_level = 5; }, 12}, // and the low-level help is gone
    };
    // Each row changes one term or two of the base 9: a trap takes 3, Luck 3 adds 3, and sleep,
    // stun and flight add 2 apiece. At level 5 the ability term is -1 without the low-level help,
    // so the sum is 1 - 1 + 7 + 5 = 12.
    for (const roll_case &c : cases) {
        SCOPED_TRACE(c.what);
        monster *m = beside(PM_JACKAL);
        // Every expected sum contains this 7, so a different armour class should stop the test
        // here with a clear reason.
        ASSERT_EQ(find_mac(m), 7);
        c.set(m);
        EXPECT_EQ(find_roll_to_hit(m), c.expected);
        // Working out the roll has a side effect: the sleeper is awake afterwards. Calling it
        // twice on one monster may therefore give two different sums.
        EXPECT_EQ(m->asleep, 0) << "a blow wakes the target";
        // Removed and then released, so the square is free for the next row's jackal.
        mongone(m);
        dmonsfree();
        // Several rows change the hero and not the monster, and the hero outlives the row.
        u.trap_time = 0;
        u.luck = 0;
        u.hit_bonus = 0;
        u.exp_level = 1;
    }
}

TEST_F(FightTest, AHelplessTargetIsEasierToHitAndMayComeToItself) {
    int freed = 0;
    for (int i = 0; i < 200; i++) {
        // A fresh jackal in each round, as the call itself may let the monster move again.
        monster *m = beside(PM_JACKAL);
        m->can_move = 0;
        m->frozen_timer = 20;
        // The 9 of the plain case and 4 for a target that cannot move. The bonus counts even when
        // this very blow frees it.
        EXPECT_EQ(find_roll_to_hit(m), 13);
        freed += m->can_move;
        if (m->can_move) {
            EXPECT_EQ(m->frozen_timer, 0);
        }
        mongone(m);
        dmonsfree();
    }
    // Of 200 tries about 20 should free the target. The bounds are far from that on both sides, so
    // chance hardly ever fails the test, while a rate of none or of one half does.
    EXPECT_GT(freed, 5) << "one time in ten";
    EXPECT_LT(freed, 45);
}

TEST_F(FightTest, BurdenCostsTheRoll) {
    monster *m = beside(PM_JACKAL);
    int cap = weight_cap();
    // One unit over the limit is already the first step of burden, which costs 1.
    object *load = carry(cap + 1);
    ASSERT_EQ(near_capacity(), SLT_ENCUMBER);
    EXPECT_EQ(find_roll_to_hit(m), 9 - 1);
    // The weight of the same load is changed in place: half the limit more reaches the second
    // step, which costs 3.
    load->total_weight = static_cast<uint32_t>(cap + cap / 2 + 1);
    ASSERT_EQ(near_capacity(), MOD_ENCUMBER);
    EXPECT_EQ(find_roll_to_hit(m), 9 - 3);
}

TEST_F(FightTest, TheRollIsSummedOnASignedByte) {
    monster *m = beside(PM_JACKAL);
    u.hit_bonus = 120;
    u.exp_level = 30;
    // 1 + abon + 7 + 120 + 30 passes 127 and wraps
    const int sum = 1 + abon() + 7 + 120 + 30;
    ASSERT_GT(sum, 127);
    EXPECT_EQ(find_roll_to_hit(m), sum - 256);
}

TEST_F(FightTest, AnElfStrikesOrcsMoreSurely) {
    monster *orc = beside(PM_HILL_ORC);
    // Measured before the race changes and on the same orc, so the difference of 1 is due to the
    // race alone.
    int base = find_roll_to_hit(orc);
    urace = races[RACE_ELF];
    EXPECT_EQ(find_roll_to_hit(orc), base + 1);
}

TEST_F(FightTest, AMonkFightsBestInARobe) {
    urole = roles[R_MONK];
    u.exp_level = 9;
    monster *m = beside(PM_JACKAL);
    // The terms that are the same with and without armour. Unarmoured and unarmed, level 9 adds 9
    // / 3 + 2 = 5; in body armour it adds 9 / 9 + 1 = 2.
    const int without = 1 + abon() + 7 + 9;
    EXPECT_EQ(find_roll_to_hit(m), without + 9 / 3 + 2);
    object *plate = mksobj(PLATE_MAIL, false, false);
    plate->place = OBJ_INVENT;
    plate->next = invent;
    invent = plate;
    // Body armour is recognised by this pointer, while the link into the pack makes the plate a
    // carried object.
    uarm = plate;
    told().clear();
    EXPECT_EQ(find_roll_to_hit(m), without + 9 / 9 + 1);
    EXPECT_TRUE(was_told("鎧がちょっと邪魔だ．．．"));
    uarm = nullptr;
}

TEST_F(FightTest, AKnightWhoStrikesTheHelplessLosesAlignment) {
    urole = roles[R_KNIGHT];
    u.align_type = 1;
    u.align_record = 10;
    monster *m = beside(PM_JACKAL);
    // Sleep is what makes the blow dishonourable. The first call also wakes the jackal, so the
    // second finds a target that can defend itself and costs nothing.
    m->asleep = 1;
    (void)find_roll_to_hit(m);
    EXPECT_TRUE(was_told("やっていることがまるで蛮族だ！"));
    EXPECT_EQ(u.align_record, 9);
    told().clear();
    (void)find_roll_to_hit(m); // awake now
    EXPECT_FALSE(was_told("蛮族"));
}

TEST_F(FightTest, APeacefulMonsterIsAskedAboutAndNoTurnPassesOnNo) {
    monster *m = beside(PM_JACKAL);
    m->peaceful = 1;
    const int hp = m->hp;
    yn_answers = {'n'};
    // Set beforehand so that the zero below shows the refusal giving the turn back, and not a flag
    // that was unset all along.
    flags.turn_used = 1;
    // True means that the step has been dealt with and the hero must not walk on, even though no
    // blow was struck.
    EXPECT_TRUE(attack(m));
    std::string question = std::string("本当に") + mon_nam(m) + "を攻撃するの？";
    EXPECT_TRUE(test_support::told(told(), question));
    EXPECT_EQ(flags.turn_used, 0);
    EXPECT_EQ(m->hp, hp);
    EXPECT_TRUE(m->peaceful);
}

TEST_F(FightTest, SayingYesAngersThePeaceful) {
    monster *m = beside(PM_JACKAL);
    m->peaceful = 1;
    yn_answers = {'y'};
    // Kept before the attack: the test asks for a loss of alignment without fixing its size.
    const int record = u.align_record;
    EXPECT_TRUE(attack(m));
    EXPECT_FALSE(m->peaceful);
    EXPECT_LT(u.align_record, record);
}

TEST_F(FightTest, NoQuestionWhenConfusedHallucinatingOrWithoutConfirm) {
    struct {
        const char *what;
        void (*set)();
    } cases[] = {
        {"confused", [] { u.props[prop::confusion].intrinsic = 5; }},
        {"stunned", [] { u.props[prop::stunned].intrinsic = 5; }},
        {"hallucinating", [] { u.props[prop::hallucination].intrinsic = 5; }},
        {"confirm off", [] { flags.confirm = 0; }},
        {"the fight prefix", [] { flags.force_fight = 1; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        monster *m = beside(PM_JACKAL);
        m->peaceful = 1;
        // One condition at a time, each enough by itself to skip the question. They are all undone
        // at the end of the round, so none helps the next.
        c.set();
        told().clear();
        EXPECT_TRUE(attack(m));
        EXPECT_FALSE(was_told("本当に"));
        // The blow may have killed the jackal, which is then already off the map. The release
        // afterwards is needed in both cases.
        if (m->hp > 0) {
            mongone(m);
        }
        dmonsfree();
        u.props[prop::confusion].intrinsic = 0;
        u.props[prop::stunned].intrinsic = 0;
        u.props[prop::hallucination].intrinsic = 0;
        flags.confirm = 1;
        flags.force_fight = 0;
    }
}

TEST_F(FightTest, APetInTheWayStopsTheHeroOrTradesPlaces) {
    monster *pet = beside(PM_KITTEN);
    pet->tameness = 10;
    pet->peaceful = 1;
    // punished: always blocked, and the pet shies away
    object ball{};
    // Being punished is recognised by this pointer alone, so an empty local object will do. It is
    // cleared before the second half, where the hero must be able to trade places.
    uball = &ball;
    told().clear();
    EXPECT_TRUE(attack(pet));
    EXPECT_TRUE(was_told("止まった．行く手に"));
    EXPECT_TRUE(pet->fleeing);
    uball = nullptr;
    pet->fleeing = 0;
    pet->flee_timer = 0;
    // otherwise the hero trades places six times in seven
    int swaps = 0;
    for (int i = 0; i < 700; i++) {
        // False from attack() lets the hero's step go on, which for a pet means trading places.
        // The hero is not moved here, so the same meeting can be repeated.
        swaps += !attack(pet);
        pet->fleeing = 0;
        pet->flee_timer = 0;
    }
    // Six in seven of 700 is 600, with wide room for chance on both sides.
    EXPECT_GT(swaps, 550);
    EXPECT_LT(swaps, 660);
    EXPECT_EQ(pet->hp, pet->hp_max) << "a pet is never struck by walking into it";
}

TEST_F(FightTest, APetThatCannotMoveMostlyStaysPut) {
    monster *pet = beside(PM_KITTEN);
    pet->tameness = 10;
    pet->can_move = 0;
    pet->frozen_timer = 50;
    int stays = 0;
    for (int i = 0; i < 600; i++) {
        // Cleared in each round, or one early message would count for all the later ones.
        told().clear();
        bool spent = attack(pet);
        if (spent && was_told("動きそうにない！")) {
            stays++;
        }
        pet->fleeing = 0;
        pet->flee_timer = 0;
    }
    // blocked 1 in 7, else 5 in 6 it will not move
    EXPECT_GT(stays, 360);
    EXPECT_LT(stays, 500);
}

TEST_F(FightTest, AHiddenMonsterUnderAnObjectIsRevealedAndNotStruck) {
    object *rock = mksobj_at(ROCK, u.x + 1, u.y, false, false);
    monster *snake = beside(PM_GARTER_SNAKE);
    snake->hidden = 1;
    // The case needs a monster the hero cannot see; a visible snake would simply be attacked.
    ASSERT_FALSE(canspotmon(snake));
    const int hp = snake->hp;
    // Taken before the attack, while the rock is as the hero finds it. The message is expected to
    // name it in the same words.
    std::string rock_name = doname(rock);
    // Finding the snake uses up the attempt: the call reports the step as dealt with, and the hit
    // points stay as they were.
    EXPECT_TRUE(attack(snake));
    std::string expected = "待て！" + rock_name + "の下にガーター蛇が隠れている！";
    EXPECT_TRUE(test_support::told(told(), expected));
    EXPECT_EQ(snake->hp, hp);
    EXPECT_FALSE(snake->hidden);
    EXPECT_FALSE(snake->asleep);
}

TEST_F(FightTest, AHiddenMonsterOnBareFloorIsShownWithoutAWord) {
    monster *snake = beside(PM_GARTER_SNAKE);
    snake->hidden = 1;
    const int hp = snake->hp;
    told().clear();
    EXPECT_TRUE(attack(snake));
    // With no object to name, the sentence about hiding has nothing to say. The snake is uncovered
    // all the same and loses no hit points.
    EXPECT_FALSE(was_told("隠れている"));
    EXPECT_EQ(snake->hp, hp);
    EXPECT_FALSE(snake->hidden);
}

TEST_F(FightTest, BareHandsAndIronPassThroughAShade) {
    // Kind 0 stands for no weapon and gives a null object to hmon.
    for (int kind : {0, static_cast<int>(LONG_SWORD)}) {
        SCOPED_TRACE(kind ? "long sword" : "bare hands");
        monster *shade = beside(PM_SHADE);
        shade->hp = shade->hp_max = 50;
        object *weapon = kind ? wield(kind, 1) : nullptr;
        told().clear();
        // hmon answers whether the target is still alive, so true is right here even though no
        // damage was done.
        EXPECT_TRUE(hmon(shade, weapon, HMON_MELEE));
        EXPECT_EQ(shade->hp, 50);
        std::string expected = std::string("あなたの攻撃は") + mon_nam(shade) + "をすり抜けた．";
        EXPECT_TRUE(test_support::told(told(), expected));
        mongone(shade);
        dmonsfree();
    }
}

TEST_F(FightTest, IronDividesABlackPuddingAndSilverDoesNot) {
    struct {
        int kind;
        bool divides;
    } cases[] = {{LONG_SWORD, true}, {SILVER_SABER, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(obj_actual_name(c.kind));
        monster *pudding = beside(PM_BLACK_PUDDING);
        // Plenty of hit points, so that the pudding survives the blow and has enough left to
        // divide.
        pudding->hp = pudding->hp_max = 60;
        object *weapon = wield(c.kind);
        told().clear();
        EXPECT_TRUE(hmon(pudding, weapon, HMON_MELEE));
        EXPECT_EQ(count_monsters(), c.divides ? 2 : 1);
        std::string split = std::string("あなたの攻撃で") + Monnam(pudding) + "は分裂した！";
        EXPECT_EQ(bool(test_support::told(told(), split)), c.divides);
        EXPECT_TRUE(test_support::told_part(told(), "への攻撃は命中した"))
            << "the hit is told either way";
        // A divided pudding leaves two monsters, so the list is emptied until nothing is on it.
        // The next weapon then starts its count from one.
        while (monster *m = level.monster_list) {
            mongone(m);
            dmonsfree();
        }
    }
}

TEST_F(FightTest, AKillingBlowKillsAndTellsOfIt) {
    monster *jackal = beside(PM_JACKAL);
    // One hit point against a sword at +5: even the lowest roll of the die kills.
    jackal->hp = 1;
    object *sword = wield(LONG_SWORD, 5);
    EXPECT_FALSE(hmon(jackal, sword, HMON_MELEE));
    // The dead monster can still be read, because its memory is released by dmonsfree, which has
    // not run yet.
    EXPECT_LE(jackal->hp, 0);
    std::string expected = std::string("あなたは") + "ジャッカル" + "を倒した！";
    EXPECT_TRUE(test_support::told(told(), expected));
    EXPECT_GT(u.experience, 0);
}

TEST_F(FightTest, ASurvivingTargetHearsTheHit) {
    monster *dragon = beside(PM_RED_DRAGON);
    dragon->hp = dragon->hp_max = 200;
    object *sword = wield(LONG_SWORD);
    EXPECT_TRUE(hmon(dragon, sword, HMON_MELEE));
    EXPECT_TRUE(was_told(std::string("あなたの") + mon_nam(dragon) + "への攻撃は命中した"));
    EXPECT_LT(dragon->hp, 200);
    // The role changes the wording and nothing else in this case: a Barbarian's hit is told as a
    // heavy blow.
    urole = roles[R_BARBARIAN];
    told().clear();
    EXPECT_TRUE(hmon(dragon, sword, HMON_MELEE));
    EXPECT_TRUE(was_told("への強打は命中した"));
}

TEST_F(FightTest, DamageNeverRaisesHitPointsPastTheMaximum) {
    monster *m = beside(PM_RED_DRAGON);
    m->hp = m->hp_max = 100;
    // At -20 even the best roll of a long sword is far below zero. Subtracted as it stands, it
    // would heal the dragon, so damage needs a floor.
    object *weapon = wield(LONG_SWORD, -20);
    for (int i = 0; i < 50; i++) {
        EXPECT_TRUE(hmon(m, weapon, HMON_MELEE));
        EXPECT_LE(m->hp, m->hp_max);
        EXPECT_GT(m->hp, 0);
    }
}

TEST_F(FightTest, MissMessages) {
    monster *m = beside(PM_JACKAL);
    static const attack_entry weapon_attack = {ATTACK_WEAPON, DAMAGE_PHYSICAL, 1, 8};
    // A blow hits when the number to hit is greater than the roll. Equal numbers, 10 and 10, are
    // thus the narrowest possible miss and get their own wording; 10 against 15 is a plain one.
    struct {
        int to_hit, roll;
        const char *text;
    } cases[] = {
        {10, 10, "への攻撃はぎりぎり外れた．"},
        {10, 15, "への攻撃は外れた．"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        told().clear();
        missum(m, c.to_hit, c.roll, &weapon_attack);
        EXPECT_TRUE(test_support::told(told(), std::string("あなたの") + mon_nam(m) + c.text));
    }
}

TEST_F(FightTest, ArmourThatMakesUpTheShortfallIsNamedAsTheBlocker) {
    monster *m = beside(PM_HILL_ORC);
    object *helmet = mksobj(ORCISH_HELM, false, false);
    helmet->enchantment = 5;
    (void)add_to_minv(m, helmet);
    // Worn armour is noted twice, on the object and on its wearer. Both are needed for the helmet
    // to be found as something the orc has on.
    helmet->worn_mask = WORN_HELMET;
    m->worn_mask |= WORN_HELMET;
    static const attack_entry weapon_attack = {ATTACK_WEAPON, DAMAGE_PHYSICAL, 1, 8};
    told().clear();
    // The blow falls just short, 10 against 12, and the helmet's +5 more than covers the gap. The
    // miss is therefore put down to the helmet.
    missum(m, 10, 12, &weapon_attack);
    EXPECT_TRUE(was_told("はあなたの攻撃を"));
    EXPECT_TRUE(was_told("によって"));
}

TEST_F(FightTest, AFloatingEyeThatSeesLeavesTheHeroHelpless) {
    monster *eye = beside(PM_FLOATING_EYE);
    bool frozen = false;
    // The gaze does not answer every blow, so the attack is repeated until the hero freezes, and
    // sixty tries make a miss of the effect very unlikely. A negative multi counts turns of
    // helplessness.
    for (int i = 0; i < 60 && !frozen; i++) {
        (void)passive(eye, HIT_UWEP, 1, ATTACK_WEAPON);
        frozen = multi < 0;
    }
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(was_told("のにらみで動けなくなった！"));
}

TEST_F(FightTest, FreeActionOrABlindEyeSparesTheHero) {
    struct {
        const char *what;
        bool blind_eye;
        const char *text;
    } cases[] = {
        {"free action", false, "のにらみで一瞬硬直した！"},
        {"a blind eye", true, "は防御できない．"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        monster *eye = beside(PM_FLOATING_EYE);
        eye->can_see = !c.blind_eye;
        // A ring supplies free action in the first case. In the second it is taken away, so that
        // the eye's blindness alone protects the hero.
        u.props[prop::free_action].extrinsic = c.blind_eye ? 0 : WORN_LEFT_RING;
        told().clear();
        for (int i = 0; i < 60; i++) {
            (void)passive(eye, HIT_UWEP, 1, ATTACK_WEAPON);
        }
        // Still zero after sixty answers, so the hero did not lose a turn in any of them. The
        // message has to appear at least once, which shows that the gaze was really tried.
        EXPECT_EQ(multi, 0);
        EXPECT_TRUE(was_told(c.text));
        mongone(eye);
        dmonsfree();
    }
}

TEST_F(FightTest, NoPassiveDefenceIsAnswerOfTheHitBits) {
    monster *m = beside(PM_JACKAL);
    // The answer joins the bits for what hit with a 1 for a defender still alive. A jackal has no
    // defence of its own, so the arguments come back as they were given.
    EXPECT_EQ(passive(m, HIT_UWEP, 1, ATTACK_WEAPON), HIT_UWEP | 1);
    EXPECT_EQ(passive(m, 0, 0, ATTACK_WEAPON), 0);
}

TEST_F(FightTest, AnAttackOnThePeacefulWithAWeaponGoesThroughTheWholeSequence) {
    monster *m = beside(PM_JACKAL);
    // Enough hit points to outlast forty blows, so that a round ends in a hit or a miss and not in
    // a death.
    m->hp = m->hp_max = 300;
    wield(LONG_SWORD, 3);
    int hits = 0, misses = 0;
    for (int i = 0; i < 40; i++) {
        told().clear();
        EXPECT_TRUE(attack(m));
        hits += was_told("への攻撃は命中した");
        misses += was_told("外れた");
    }
    EXPECT_GT(hits, 0);
    EXPECT_GT(misses, 0);
    // The messages are cleared in each round and both counts go up by at most one, so a silent
    // blow would bring the sum below 40 and a blow told both ways above it.
    EXPECT_EQ(hits + misses, 40) << "every blow either hits or misses, and says so";
}

// What goes with a blow: an egg, a cream pie or venom is gone after the hit, whether it was in
// the hand or flew there thrown, fired (from either hand) or kicked, and nothing of the rest of
// the hit reads it again. A fresh egg on a cockatrice becomes a rock: kept in the hand, or
// left on the monster's square after a flight.
TEST_F(FightTest, EggsPiesAndVenomGoWithTheBlowWhateverBroughtThem) {
    const int kinds[] = {EGG, CREAM_PIE, BLINDING_VENOM, ACID_VENOM};
    const int modes[] = {HMON_MELEE, HMON_FIRED, HMON_FIRED_OFFHAND, HMON_THROWN};
    for (int kind : kinds) {
        for (int how : modes) {
            // Decides how the object is made: wielded for a melee blow, or loose and in no list
            // for the three kinds of flight.
            const bool in_hand = how == HMON_MELEE;
            if (in_hand && (kind == BLINDING_VENOM || kind == ACID_VENOM)) {
                continue; // venom is only ever spat
            }
            SCOPED_TRACE(std::string(obj_actual_name(kind)) + " mode " + std::to_string(how));
            monster *jackal = beside(PM_JACKAL);
            jackal->hp = jackal->hp_max = 100;
            object *obj = in_hand ? wield(kind) : mksobj(kind, false, false);
            // No species, so that the egg is an ordinary one and has no effect of a particular
            // monster.
            obj->species = NON_PM;
            obj->enchantment = 0;
            // The object may be freed inside this call, so the pointer is not used again
            // afterwards. The checks look at the pack, the hand and the floor instead.
            EXPECT_TRUE(hmon(jackal, obj, how));
            EXPECT_EQ(invent, nullptr) << "nothing of it stays in the pack";
            EXPECT_EQ(uwep, nullptr) << "the hand that held it is empty";
            EXPECT_EQ(level.object_grid[jackal->x][jackal->y], nullptr) << "nor does it lie there";
            // the next blow is a bare hand's
            EXPECT_TRUE(hmon(jackal, uwep, HMON_MELEE));
            mongone(jackal);
            dmonsfree();
        }
    }
    for (int how : modes) {
        SCOPED_TRACE("a fresh egg on a cockatrice, mode " + std::to_string(how));
        monster *cockatrice = beside(PM_COCKATRICE);
        cockatrice->hp = cockatrice->hp_max = 100;
        const bool in_hand = how == HMON_MELEE;
        object *egg = in_hand ? wield(EGG) : mksobj(EGG, false, false);
        egg->species = NON_PM;
        egg->enchantment = 0;
        // Laid this very turn, which makes it fresh: the change into a rock depends on that.
        egg->age = monstermoves;
        EXPECT_TRUE(hmon(cockatrice, egg, how));
        if (in_hand) {
            ASSERT_NE(uwep, nullptr);
            EXPECT_EQ(uwep->kind, ROCK);
            // The rock is cleared away after each mode, from the hand here and from the floor
            // below, so that the next mode cannot find the rock of the one before.
            useupall(uwep);
        } else {
            object *rock = level.object_grid[cockatrice->x][cockatrice->y];
            ASSERT_NE(rock, nullptr) << "the rock lies where the egg struck";
            EXPECT_EQ(rock->kind, ROCK);
            delobj(rock);
        }
        mongone(cockatrice);
        dmonsfree();
    }
}

TEST_F(FightTest, AWieldedStackOfPiesLosesOneAndOfEggsLosesAll) {
    monster *jackal = beside(PM_JACKAL);
    jackal->hp = jackal->hp_max = 100;
    object *pies = wield(CREAM_PIE);
    pies->quantity = 3;
    EXPECT_TRUE(hmon(jackal, pies, HMON_MELEE));
    // The same object stays in the hand with one pie fewer, 3 to 2. For eggs the whole stack of 3
    // goes in a single blow.
    ASSERT_EQ(uwep, pies);
    EXPECT_EQ(pies->quantity, 2);
    // The two pies left must go first, or the pack could not be empty at the end.
    useupall(pies);
    object *eggs = wield(EGG);
    eggs->species = NON_PM;
    eggs->enchantment = 0;
    eggs->quantity = 3;
    EXPECT_TRUE(hmon(jackal, eggs, HMON_MELEE));
    EXPECT_EQ(uwep, nullptr);
    EXPECT_EQ(invent, nullptr);
}

TEST_F(FightTest, PunctuationOfAHit) {
    EXPECT_STREQ(exclam(-1), "？");
    // The mark follows the damage: below zero is a question, 0 to 4 a plain full stop, and 5 is
    // the first value that earns an exclamation.
    EXPECT_STREQ(exclam(0), "．");
    EXPECT_STREQ(exclam(4), "．");
    EXPECT_STREQ(exclam(5), "！");
}

// The temporary drawing under way at each pause of the output: its style and glyph.
struct swallow_shown {
    int style, glyph;
    // Field by field, which is what lets whole vectors of these be compared below.
    bool operator==(const swallow_shown &) const = default;
};
std::vector<swallow_shown> shown_while_swallowing;
// Installed as the window system's pause, so it sees what is on the screen at that moment. {0, 0}
// is recorded when no drawing is under way, which keeps the number of pauses right even then.
void note_swallowing_shown() {
    shown_while_swallowing.push_back(tglyph ? swallow_shown{tglyph->style, tglyph->glyph}
                                            : swallow_shown{0, 0});
}

TEST_F(FightTest, ASwallowedVictimLeftAliveIsLetOutAndItsTasteDislikedBySlowOrAnimalStomachs) {
    struct gulp_case {
        const char *what;
        int form;
        bool slow_digestion;
        const char *let_out;
        bool disliked;
    } cases[] = {
        {"a fog cloud", PM_FOG_CLOUD, false, "あなたはジャッカルを排出した！", false},
        {"a fog cloud, digesting slowly", PM_FOG_CLOUD, true, "あなたはジャッカルを排出した！",
         true},
        {"a lurker above, digesting slowly", PM_LURKER_ABOVE, true,
         "あなたはジャッカルを吐き戻した！", true},
    };
    for (const gulp_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Polymorph is set up by hand: the species number and the hero's own monster form must
        // both change, as they describe the same body.
        u.species_now = c.form;
        youmonst.form = &mons[c.form];
        u.props[prop::slow_digestion].intrinsic = c.slow_digestion ? PROP_FROM_OUTSIDE : 0;
        u.nutrition = 900;
        monster *m = beside(PM_JACKAL);
        ASSERT_NE(m, nullptr);
        // So many hit points that being swallowed cannot kill the jackal, which is the condition
        // for letting it out.
        m->hp = m->hp_max = 1000;
        told().clear();
        shown_while_swallowing.clear();
        windowprocs.win_delay_output = note_swallowing_shown;
        EXPECT_EQ(gulpum(m, &mons[c.form].mattk[0]), 0);
        EXPECT_TRUE(was_told("あなたはジャッカルを飲み込んだ！"));
        // the hero's form is drawn on the victim, shown even out of sight, while it is swallowed
        const swallow_shown drawn = {DISP_FLASH_ALWAYS, GLYPH_MON_OFF + c.form};
        // Exactly two pauses, both with the same drawing. A pause before it began or after it
        // ended would leave {0, 0} in the list.
        EXPECT_EQ(shown_while_swallowing, std::vector<swallow_shown>(2, drawn));
        EXPECT_EQ(tglyph, nullptr) << "the drawing is over";
        EXPECT_TRUE(was_told(c.let_out));
        // The plain cloud and the slowly digesting one differ in that property alone, so it
        // accounts for the dislike.
        EXPECT_EQ(was_told("どうもジャッカルの味は好きになれない．"), c.disliked);
        EXPECT_GT(m->hp, 0);
        mongone(m);
        dmonsfree();
    }
    // The hero goes back to the natural form with species and form in step, as the code that
    // follows reads either of them.
    u.props[prop::slow_digestion].intrinsic = 0;
    u.species_now = u.species_natural;
    youmonst.form = &mons[u.species_now];
}

} // namespace
