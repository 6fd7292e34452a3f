// Monsters fighting monsters: what a blow and a miss say, the noise of a fight out of sight and
// how often it is heard, an acid blob's splash on the one who bites it, a grid bug's reach, and a
// repeated touch of a Rider turned to a stun, and where a conflict fight aims.
#include "combat/attack.h"
#include "combat/mhitm.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/steal.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

// Places monsters on chosen squares and has one strike another through mattackm, or through fightm
// for a conflict fight, then judges by the messages told, the hit points left and the level's
// monster grid. Blows are random, so the tests repeat the call, and often give the fighters far
// more hit points than the fight can take away. The told messages pile up over a whole test, so a
// test that reads them clears them once its monsters are in place.
class MonFightTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 3, 30, 10, 12, 5);
        flags.verbose = 1;
    }
    // Counts messages, not occurrences: each message adds 0 or 1, however often the text stands in
    // it.
    int count_told(const std::string &text) {
        int n = 0;
        for (const std::string &t : told()) {
            n += t.find(text) != std::string::npos;
        }
        return n;
    }
};

TEST_F(MonFightTest, ASeenFightTellsEveryBlowAndMiss) {
    monster *jackal = put(PM_JACKAL, 20, 5);
    monster *newt = put(PM_NEWT, 21, 5);
    ASSERT_NE(jackal, nullptr);
    ASSERT_NE(newt, nullptr);
    newt->hp = newt->hp_max = 200; // it outlives the test
    told().clear();
    for (int i = 0; i < 20; i++) {
        (void)mattackm(jackal, newt);
    }
    // Twenty calls have to bring at least 20 lines between them, bites and misses together, so a
    // blow that said nothing would leave the sum short.
    EXPECT_GT(count_told("ジャッカルはイモリに噛みついた．") +
                  count_told("ジャッカルのイモリへの攻撃は"),
              19);
    // The noise of fighting belongs to fights out of sight and must not be added to one the hero
    // watches.
    EXPECT_EQ(count_told("戦う音"), 0);
}

TEST_F(MonFightTest, AnUnseenFightIsHeardOnlyOnceInTenTurnsForEachDistance) {
    // far off in the rock around the room: out of the hero's sight, and far
    monster *jackal = put(PM_JACKAL, 60, 15);
    monster *newt = put(PM_NEWT, 61, 15);
    ASSERT_NE(jackal, nullptr);
    ASSERT_NE(newt, nullptr);
    newt->hp = newt->hp_max = 500;
    jackal->hp = jackal->hp_max = 500;
    // Pinning the turn gives the later steps a known start. The five calls below all fall in turn
    // 1000, and only the first may be heard.
    moves = 1000;
    told().clear();
    for (int i = 0; i < 5; i++) {
        (void)mattackm(jackal, newt);
    }
    EXPECT_EQ(count_told("遠くで何かが戦う音を聞いた．"), 1);
    // Turn 1005 is only five turns after the noise of turn 1000, so the count has to stay at 1.
    // The next step reaches 1011, eleven turns after it.
    moves += 5;
    (void)mattackm(jackal, newt);
    EXPECT_EQ(count_told("遠くで何かが戦う音を聞いた．"), 1);
    moves += 6; // more than ten turns since the last one heard
    (void)mattackm(jackal, newt);
    EXPECT_EQ(count_told("遠くで何かが戦う音を聞いた．"), 2);
}

TEST_F(MonFightTest, BitingAnAcidBlobSplashesTheBiter) {
    monster *jackal = put(PM_JACKAL, 20, 5);
    monster *blob = put(PM_ACID_BLOB, 21, 5);
    ASSERT_NE(jackal, nullptr);
    ASSERT_NE(blob, nullptr);
    jackal->hp = jackal->hp_max = 1000;
    blob->hp = blob->hp_max = 1000;
    told().clear();
    for (int i = 0; i < 40; i++) {
        (void)mattackm(jackal, blob);
    }
    EXPECT_GT(count_told("ジャッカルはアシッドブロブの酸を浴びた！"), 0);
    // Only the jackal is ever made to attack, so whatever it loses comes from the blob's answer to
    // its bites.
    EXPECT_LT(jackal->hp, 1000);
}

TEST_F(MonFightTest, AGridBugStrikesOnlyAlongARowOrColumn) {
    monster *bug = put(PM_GRID_BUG, 20, 5);
    // One step away in both x and y, so the newt is adjacent but shares neither row nor column
    // with the bug.
    monster *diagonal = put(PM_NEWT, 21, 6);
    ASSERT_NE(bug, nullptr);
    ASSERT_NE(diagonal, nullptr);
    told().clear();
    for (int i = 0; i < 10; i++) {
        // The refusal has to be a plain miss in the result and also silent, as the empty message
        // list below checks.
        EXPECT_EQ(mattackm(bug, diagonal), FIGHT_MISSED);
    }
    EXPECT_TRUE(told().empty());
}

TEST_F(MonFightTest, AnEngulferSpitsOutWhatItCannotFinishAndNeverSwallowsTheHuge) {
    monster *cloud = put(PM_FOG_CLOUD, 20, 5);
    monster *newt = put(PM_NEWT, 21, 5);
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(newt, nullptr);
    told().clear();
    for (int i = 0; i < 40 && !was_told("吐き戻された！"); i++) {
        // The newt is refilled before each try so that the cloud cannot finish it. A newt that
        // died inside would never be spat out.
        newt->hp = newt->hp_max = 500;
        (void)mattackm(cloud, newt);
    }
    EXPECT_TRUE(was_told("ぐっと飲みこんだ．"));
    EXPECT_TRUE(was_told("イモリは吐き戻された！"));
    // both back where they stood, each on its own square of the grid
    EXPECT_EQ(level.monster_grid[20][5], cloud);
    EXPECT_EQ(level.monster_grid[21][5], newt);
    EXPECT_EQ(cloud->x, 20);

    // The mastodon goes on the cloud's west side because the newt still holds the square to the
    // east.
    monster *huge = put(PM_MASTODON, 19, 5);
    ASSERT_NE(huge, nullptr);
    // The swallowing of the newt was told with the same words that are looked for below, so those
    // lines must go first.
    told().clear();
    for (int i = 0; i < 20; i++) {
        (void)mattackm(cloud, huge);
    }
    EXPECT_FALSE(was_told("ぐっと飲みこんだ．"));
    EXPECT_EQ(level.monster_grid[19][5], huge);
}

TEST_F(MonFightTest, AStakeIsDrivenIntoAVampire) {
    monster *hunter = put(PM_SOLDIER, 20, 5);
    monster *vampire = put(PM_VAMPIRE, 21, 5);
    ASSERT_NE(hunter, nullptr);
    ASSERT_NE(vampire, nullptr);
    object *stake = mksobj(WOODEN_STAKE, false, false);
    (void)mpickobj(hunter, stake);
    // The monster's weapon pointer and the stake's own worn mask both record the wielding, so they
    // are set together.
    hunter->wielded = stake;
    stake->worn_mask = WORN_WEAPON;
    hunter->weapon_check = 0; // it keeps to the stake
    vampire->hp = vampire->hp_max = 500;
    told().clear();
    for (int i = 0; i < 40 && !count_told("杭を打ち込んだ．"); i++) {
        (void)mattackm(hunter, vampire);
    }
    EXPECT_GT(count_told("杭を打ち込んだ．"), 0);
}

TEST_F(MonFightTest, AKillIsReportedInTheResult) {
    monster *jackal = put(PM_JACKAL, 20, 5);
    ASSERT_NE(jackal, nullptr);
    int result = 0;
    // Each try uses a fresh newt with one hit point, so the first blow that lands kills. The loop
    // ends at that kill and keeps its result for the checks below.
    for (int i = 0; i < 50 && !(result & FIGHT_DEFENDER_DIED); i++) {
        monster *newt = put(PM_NEWT, 21, 5);
        ASSERT_NE(newt, nullptr);
        newt->hp = 1;
        result = mattackm(jackal, newt);
        // Only a survivor is removed by hand, which frees the square for the next newt. A killed
        // one must not be removed a second time.
        if (!(result & FIGHT_DEFENDER_DIED)) {
            mongone(newt);
        }
        dmonsfree();
    }
    // The result is a set of bits, so each death is tested with a mask and not by comparing the
    // whole value.
    EXPECT_TRUE(result & FIGHT_DEFENDER_DIED);
    EXPECT_FALSE(result & FIGHT_ATTACKER_DIED);
}

TEST_F(MonFightTest, ASecondPestilenceTouchAfterOneThatHitStunsTheDefender) {
    monster *rider = put(PM_PESTILENCE, 20, 5);
    monster *jackal = put(PM_JACKAL, 21, 5);
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(jackal, nullptr);
    jackal->hp = jackal->hp_max = 1000;
    told().clear();
    // Stops at the first stun, since touches may miss and the number of calls needed is not fixed.
    for (int i = 0; i < 10 && !jackal->stunned; i++) {
        (void)mattackm(rider, jackal);
    }
    EXPECT_TRUE(jackal->stunned);
    EXPECT_LT(jackal->hp, 1000) << "the stun touch does its dice as damage";
}

TEST_F(MonFightTest, ADragonBreathesAtAMonsterInLineOnlyTheRaysItHas) {
    struct breath_case {
        int pm;
        bool breathes;
    };
    const breath_case cases[] = {
        {PM_RED_DRAGON, true}, {PM_SHIMMERING_DRAGON, false}, {PM_DEEP_DRAGON, false}};
    for (const breath_case &c : cases) {
        SCOPED_TRACE(mons[c.pm].mname);
        int breaths = 0;
        // Breathing is a matter of chance, so each kind gets twenty single attacks, each with its
        // own seed and a fresh pair of monsters.
        for (unsigned seed = 1; seed <= 20; seed++) {
            // Dragon and giant share row 8 but stand four squares apart, in line for a ray and out
            // of reach of claws and teeth.
            monster *dragon = put(c.pm, 16, 8);
            monster *target = put(PM_HILL_GIANT, 20, 8);
            ASSERT_NE(dragon, nullptr);
            ASSERT_NE(target, nullptr);
            target->hp = target->hp_max = 500;
            // Seeded after both monsters are placed, so the draws made in creating them do not
            // shift those of the attack.
            srandom(seed);
            told().clear();
            (void)mattackm(dragon, target);
            breaths += count_told("ブレスを吐いた！");
            EXPECT_EQ(count_told("プログラムに障害発生"), 0);
            EXPECT_EQ(count_told("Breath weapon"), 0);
            if (!c.breathes) {
                EXPECT_EQ(target->hp, 500) << "nothing came out";
            }
            mongone(dragon);
            mongone(target);
            dmonsfree();
        }
        // A dragon with a ray needs to breathe for just one of the twenty seeds, while the others
        // must not breathe for any.
        EXPECT_EQ(breaths > 0, c.breathes);
    }
}

TEST_F(MonFightTest, AConflictFightAimsAtTheVictimsSquare) {
    monster *jackal = put(PM_JACKAL, 20, 5);
    // The newt stands on a diagonal so that both its coordinates differ from the jackal's. An aim
    // left at the attacker's square would fail on x and on y.
    monster *newt = put(PM_NEWT, 21, 6);
    ASSERT_NE(jackal, nullptr);
    ASSERT_NE(newt, nullptr);
    jackal->hp = jackal->hp_max = 1000;
    newt->hp = newt->hp_max = 1000;
    // Cleared to a square that is not the newt's, so a value left from earlier cannot pass for the
    // aim.
    bhitpos = {0, 0};
    int fought = 0;
    for (int i = 0; i < 20 && !fought; i++) {
        jackal->can_move = 1;
        fought = fightm(jackal); // a monster may shrug off the conflict
    }
    // Without a fight the aim would mean nothing, so the test stops here if all twenty tries were
    // shrugged off.
    ASSERT_EQ(fought, 1);
    EXPECT_EQ(bhitpos.x, 21);
    EXPECT_EQ(bhitpos.y, 6);
}

} // namespace
} // namespace monster_test
