// Demon princes asking their toll and what the hero's answer brings, and the summons of demons.
#include <gtest/gtest.h>

#include <cstring>

#include "core/flag.h"
#include "monster_fixture.h"
#include "monsters/minion.h"
#include "platform/windows.h"

namespace monster_test {
namespace {

const char *typed_answer = "";

class MinionTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 5, 30, 15, 10, 10);
        saved_getlin = windowprocs.win_getlin;
        windowprocs.win_getlin = [](const char *, char *out) { std::strcpy(out, typed_answer); };
    }
    void TearDown() override {
        // windowprocs outlives the test, so the real prompt has to be put back for whatever runs
        // next.
        windowprocs.win_getlin = saved_getlin;
        free_monster_kits();
        MonsterTest::TearDown();
    }
    // The prince stands beside the hero, peaceful and visible, which is the state the toll cases
    // start from. It may be null, and the callers check for that.
    monster *prince() {
        monster *m = put(PM_GERYON, 11, 10);
        if (m) {
            m->peaceful = 1;
            m->invisible = m->perm_invisible = 0;
        }
        return m;
    }
    void (*saved_getlin)(const char *, char *) = nullptr;
};

TEST_F(MinionTest, TheTollAndTheAnswers) {
    // A result of 1 means the toll was paid. An offer above the purse takes all of it: 1000 typed
    // with 500 gold leaves 0, and so does a number too long for a long. A refused or unreadable
    // answer costs nothing but leaves the prince hostile.
    const struct {
        const char *typed;
        long gold;
        int result;
        const char *told;
        bool peaceful_after;
        long gold_after;
    } cases[] = {
        {"1000", 500, 1, "臆病な定命の者を笑いながら，", true, 0},
        {"99999999999999999999999", 500, 1, "金貨を全て与えた", true, 0},
        {"abc", 500, 0, "は怒った．．．", false, 500},
        {"-5", 500, 0, "だまそうとしたが，失敗した．", false, 500},
        {"0", 500, 0, "拒んだ．", false, 500},
        {"1000", 0, 0, nullptr, false, 0}, // nothing to ask of a hero without gold
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        told().clear();
        typed_answer = c.typed;
        u.gold = static_cast<int32_t>(c.gold);
        monster *m = prince();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(demon_talk(m), c.result);
        if (c.told) {
            EXPECT_TRUE(was_told(c.told));
            EXPECT_TRUE(was_told("通行料として"));
        } else {
            EXPECT_TRUE(told().empty());
        }
        EXPECT_EQ(u.gold, c.gold_after);
        // After a paid toll the prince has already left, so only one that stayed is read and
        // removed. Either way (11, 10) is free for the next row.
        if (!c.result) {
            EXPECT_EQ(m->peaceful, c.peaceful_after);
            mongone(m);
        }
        dmonsfree();
    }
}

TEST_F(MinionTest, AHeroOfTheDemonsOwnKindIsWishedGoodHunting) {
    u.gold = 500;
    monster *m = prince();
    ASSERT_NE(m, nullptr);
    const int before = u.species_now;
    // The species number and the form pointer describe the same body, so they are changed together
    // and restored together.
    u.species_now = PM_HORNED_DEVIL;
    youmonst.form = &mons[PM_HORNED_DEVIL];
    EXPECT_EQ(demon_talk(m), 1);
    EXPECT_TRUE(was_told("楽しい狩りを！"));
    EXPECT_EQ(u.gold, 500);
    u.species_now = before;
    youmonst.form = &mons[before];
}

TEST_F(MinionTest, ABornUniquePrinceIsNeverSummonedTwice) {
    // Relies on the princes having consecutive numbers from Orcus to Demogorgon.
    for (int pm = PM_ORCUS; pm <= PM_DEMOGORGON; pm++) {
        mvitals[pm].mvflags |= VITALS_EXTINCT;
    }
    for (int i = 0; i < 40; i++) {
        const int t = dprince(A_NONE);
        SCOPED_TRACE(t);
        // Whatever else dprince returns is accepted, as long as it is none of the princes marked
        // above.
        EXPECT_FALSE(t >= PM_ORCUS && t <= PM_DEMOGORGON);
    }
}

} // namespace
} // namespace monster_test
