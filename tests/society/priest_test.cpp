// Temple priests: their names, the temple's welcome, sanctuary, the untended temple's ghost, and
// the goal-directed step priests and shopkeepers take.
#include <string>

#include "monsters/monster_fixture.h"

#include "display/do_name.h"
#include "display/jtrns.h"
#include "dungeon/mkroom.h"
#include "hero/kelm.h"
#include "society/pray.h"
#include "society/priest.h"
#include "society/shk.h"
#include "support/seen.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

class PriestTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        saved_role = urole;
        urole = roles[R_VALKYRIE];
        u.align_type = A_NEUTRAL;
        u.align_record = 10;
        temple = room_at(10, 5, 20, 10, RM_TEMPLE);
        corridor_at(22, 7);
        hero_at(22, 7);
        see_all();
    }
    void TearDown() override {
        free_monster_kits();
        urole = saved_role;
        MonsterTest::TearDown();
    }
    // The temple's altar of that mask at (15, 7), with its priest beside it.
    monster *tend(int mask) {
        level.cells[15][7].terrain = TER_ALTAR;
        level.cells[15][7].info = static_cast<uint8_t>(mask);
        priestini(&u.level_now, &rooms[temple], 15, 7, false);
        level.cells[15][7].info |= AM_SHRINE;
        return level.monster_grid[16][7];
    }
    void enter_temple() {
        hero_at(13, 7);
        u.rooms_prev[0] = 0;
        u.rooms[0] = static_cast<int8_t>(temple + ROOMOFFSET);
        u.rooms[1] = 0;
        see_all();
    }
    int temple = 0;
    role_record saved_role{};
};

TEST_F(PriestTest, APriestIsMadeBesideItsAltarAndNamedByItsGod) {
    monster *priest = tend(AM_NEUTRAL);
    ASSERT_NE(priest, nullptr);
    EXPECT_TRUE(priest->is_priest);
    EXPECT_TRUE(priest->peaceful);
    EXPECT_TRUE(has_shrine(priest));
    EXPECT_TRUE(p_coaligned(priest));
    EXPECT_EQ(findpriest(temple + ROOMOFFSET), priest);
    const std::string odin = jtrns_mon("Odin");
    char buf[MONNAM_BUFSZ];
    priest->female = 0;
    EXPECT_TEXT_EQ(priestname(priest, buf), odin + "の僧侶");
    priest->female = 1;
    EXPECT_TEXT_EQ(priestname(priest, buf), odin + "の尼僧");
    // a priest whose altar is gone roams as a renegade when it serves the hero's god angrily
    monster *roamer = mk_roamer(&mons[PM_ALIGNED_PRIEST], A_NEUTRAL, 12, 9, false);
    ASSERT_NE(roamer, nullptr);
    roamer->female = 0;
    EXPECT_TEXT_EQ(priestname(roamer, buf), odin + "の裏切り者の僧侶");
}

TEST_F(PriestTest, ACoalignedTempleWelcomesThePilgrimOnlyFromOutside) {
    tend(AM_NEUTRAL);
    flags.sound = 1;
    enter_temple();
    told().clear();
    intemple(temple + ROOMOFFSET);
    EXPECT_TRUE(was_told(std::string(jtrns_mon("Odin")) + "の"));
    EXPECT_TRUE(was_told("が詠唱した："));
    EXPECT_TRUE(was_told("「巡礼者よ，おまえは神聖なる地にいる！」"));
    EXPECT_TRUE(was_told("あなたは奇妙に満ち足りた気持ちになった．"));
    told().clear();
    u.rooms_prev[0] = static_cast<int8_t>(temple + ROOMOFFSET);
    intemple(temple + ROOMOFFSET);
    EXPECT_TRUE(told().empty());
}

TEST_F(PriestTest, ACrossAlignedTempleIsForbidding) {
    tend(AM_LAWFUL);
    flags.sound = 1;
    enter_temple();
    told().clear();
    intemple(temple + ROOMOFFSET);
    EXPECT_TRUE(was_told("あなたは奇妙に近づきがたい気持ちがした．．．"));
}

TEST_F(PriestTest, SanctuaryKeepsOutHostilesButNotTheRiders) {
    monster *priest = tend(AM_NEUTRAL);
    enter_temple();
    EXPECT_TRUE(in_your_sanctuary(nullptr, 12, 6));
    EXPECT_FALSE(in_your_sanctuary(nullptr, 22, 7)) << "the corridor outside";
    monster *rider = put(PM_DEATH, 11, 6);
    ASSERT_NE(rider, nullptr);
    EXPECT_FALSE(in_your_sanctuary(rider, 0, 0));
    u.align_record = -4;
    EXPECT_FALSE(in_your_sanctuary(nullptr, 12, 6)) << "a strayed hero";
    u.align_record = 10;
    priest->peaceful = 0;
    EXPECT_FALSE(in_your_sanctuary(nullptr, 12, 6)) << "an angry priest";
}

TEST_F(PriestTest, AnUntendedTempleRaisesAGhostAtMostOneTimeInFive) {
    enter_temple();
    constexpr int tries = 500;
    int ghosts = 0;
    for (int i = 0; i < tries; i++) {
        told().clear();
        nomul(0);
        multi = 0;
        intemple(temple + ROOMOFFSET);
        ASSERT_FALSE(told().empty());
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->species_number == PM_GHOST && m->hp > 0) {
                ghosts++;
                EXPECT_EQ(multi, -3);
                mongone(m);
            }
        }
        dmonsfree();
    }
    EXPECT_NEAR(ghosts, tries / 5, 40);
}

TEST_F(PriestTest, TheSpecialStepGoesStrictlyNearerAndNeverFromItsGoal) {
    monster *priest = tend(AM_NEUTRAL);
    ASSERT_NE(priest, nullptr);
    hero_at(22, 7);
    // on its goal it stays, even confused
    priest->confused = 1;
    EXPECT_EQ(move_special(priest, false, 1, false, false, 16, 7, 16, 7), 0);
    EXPECT_EQ(priest->x, 16);
    priest->confused = 0;
    // toward a goal two squares north it steps to the square straight north of it
    EXPECT_EQ(move_special(priest, false, 1, false, false, 16, 7, 16, 5), 1);
    EXPECT_EQ(priest->x, 16);
    EXPECT_EQ(priest->y, 6);
    EXPECT_EQ(level.monster_grid[16][7], nullptr);
    EXPECT_EQ(level.monster_grid[16][6], priest);
}

// A confused mover is offered the hero's square and the squares of monsters: the special step
// takes none of them, with the hero and a monster beside it, whatever its goal.
TEST_F(PriestTest, AConfusedSpecialMoverNeverStepsOntoTheHeroOrAnotherMonster) {
    monster *priest = tend(AM_NEUTRAL);
    ASSERT_NE(priest, nullptr);
    monster *keeper = put(PM_SHOPKEEPER, 18, 9);
    ASSERT_NE(keeper, nullptr);
    keeper->is_shopkeeper = 1;
    ASSERT_NE(eshk(keeper), nullptr);
    eshk(keeper)->following = 1; // a keeper after the hero steps onto any ground
    struct mover {
        const char *who;
        monster *mon;
    } movers[] = {{"a temple priest", priest}, {"a keeper following the hero", keeper}};
    for (const mover &m : movers) {
        SCOPED_TRACE(m.who);
        // the mover at (13, 8) inside the temple, the hero west of it, a newt north of it
        hero_at(12, 8);
        monster *newt = put(PM_NEWT, 13, 7);
        ASSERT_NE(newt, nullptr);
        for (int8_t approach : {int8_t(0), int8_t(1)}) {
            int moved = 0;
            for (int i = 0; i < 60; i++) {
                level.monster_grid[m.mon->x][m.mon->y] = nullptr;
                place_monster(m.mon, 13, 8);
                m.mon->confused = 1;
                moved += move_special(m.mon, false, approach, false, false, 13, 8, u.x, u.y);
                ASSERT_FALSE(m.mon->x == u.x && m.mon->y == u.y) << "on the hero, move " << i;
                ASSERT_FALSE(m.mon->x == 13 && m.mon->y == 7) << "on the newt, move " << i;
                EXPECT_EQ(level.monster_grid[13][7], newt);
                EXPECT_EQ(level.monster_grid[m.mon->x][m.mon->y], m.mon);
            }
            EXPECT_GT(moved, 0) << "the squares left free are still taken";
        }
        mongone(newt);
        dmonsfree();
        level.monster_grid[m.mon->x][m.mon->y] = nullptr;
        place_monster(m.mon, m.mon == priest ? 16 : 18, m.mon == priest ? 7 : 9);
    }
}

} // namespace
