// Runs along corridors, travel to a chosen square, and the helplessness counter.
#include "move_fixture.h"

namespace move_test {
namespace {

// A corridor running east from (10, 10) to (14, 10) with a bend at its end.
class CorridorTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        for (int x = 10; x <= 14; x++) {
            corridor_at(x, 10);
        }
    }
};

TEST_F(CorridorTest, Mode3TurnsAtASingleBend) {
    // East of (14, 10) is solid stone, so (15, 11) is the one way on: the run keeps its count,
    // turns dy to 1 and notes one turn in run_turn.
    corridor_at(15, 11); // the corridor goes on south-east
    hero_at(14, 10);
    u.dx = 1;
    u.dy = 0;
    flags.run_style = 3;
    multi = 80;
    lookaround();
    EXPECT_EQ(multi, 80);
    EXPECT_EQ(u.dx, 1);
    EXPECT_EQ(u.dy, 1);
    EXPECT_EQ(u.run_turn, 1);
}

TEST_F(CorridorTest, AForkKeepsMode3GoingAndStopsMode2) {
    // Two ways on, mirrored above and below the hero's row, leave no single bend to follow. Mode 2
    // ends the run, while mode 3 keeps both its count and its direction.
    corridor_at(15, 9);
    corridor_at(15, 11);
    for (int style : {2, 3}) {
        SCOPED_TRACE(style);
        hero_at(14, 10);
        u.dx = 1;
        u.dy = 0;
        u.run_turn = 0;
        flags.run_style = style;
        multi = 80;
        lookaround();
        EXPECT_EQ(multi, style == 2 ? 0 : 80);
        EXPECT_EQ(u.dx, 1);
        EXPECT_EQ(u.dy, 0);
    }
}

TEST_F(CorridorTest, ARunThatTurnedTwiceOneWayDoesNotTurnThatWayAgain) {
    corridor_at(15, 11);
    hero_at(14, 10);
    u.dx = 1;
    u.dy = 0;
    // This is the bend that mode 3 takes when run_turn is 0; at 2 the same turn is refused and the
    // direction stays east.
    u.run_turn = 2;
    flags.run_style = 3;
    multi = 80;
    lookaround();
    EXPECT_EQ(u.dx, 1);
    EXPECT_EQ(u.dy, 0);
    EXPECT_EQ(u.run_turn, 2);
}

TEST_F(MoveTest, NomulNeverShortensALongerHelplessness) {
    // A negative multi is helplessness, and neither -5 nor 0 may cut -10 short. A positive count
    // is different: nomul(0) ends it and clears the run and travel flags as well.
    multi = -10;
    nomul(-5);
    EXPECT_EQ(multi, -10);
    nomul(0);
    EXPECT_EQ(multi, -10);
    multi = 5;
    flags.run_style = 3;
    flags.travel_active = 1;
    nomul(0);
    EXPECT_EQ(multi, 0);
    EXPECT_EQ(flags.run_style, 0);
    EXPECT_EQ(flags.travel_active, 0);
}

// afternmv is a plain function pointer without arguments, so the count has to live outside the
// test.
int after_calls = 0;
void count_after() {
    after_calls++;
}

TEST_F(MoveTest, UnmulShowsItsTextAndRunsTheFollowUpOnce) {
    struct row {
        const char *given;
        const char *pending;
        const char *shown; // null: nothing
    };
    // With neither text set, a default line is told; a given text is shown as it stands.
    const row rows[] = {
        {nullptr, nullptr, "また動けるようになった．"},
        {nullptr, "", nullptr},
        {"目が覚めた．", nullptr, "目が覚めた．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.shown ? r.shown : "(nothing)");
        told().clear();
        after_calls = 0;
        multi = -1;
        nomovemsg = r.pending;
        afternmv = count_after;
        unmul(r.given);
        EXPECT_EQ(multi, 0);
        EXPECT_EQ(after_calls, 1);
        // Both pointers are cleared, so a later unmul cannot run the same follow-up or show the
        // same text again.
        EXPECT_EQ(afternmv, nullptr);
        EXPECT_EQ(nomovemsg, nullptr);
        if (r.shown) {
            ASSERT_EQ(told().size(), 1u);
            EXPECT_EQ(told()[0], r.shown);
        } else {
            EXPECT_TRUE(told().empty());
        }
    }
}

// Travel walks the whole way, one domove a step, as the turn loop drives it.
class TravelTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        room_at(10, 5, 20, 10);
        door_at(21, 7, D_NODOOR);
        for (int x = 22; x <= 30; x++) {
            corridor_at(x, 7);
        }
        // Must come after the map is drawn, since it marks the squares as seen and recalculates
        // vision from them.
        see_all();
    }

    // Steps until travel ends; the number of steps taken.
    int travel_to(int x, int y) {
        u.travel_x = static_cast<int8_t>(x);
        u.travel_y = static_cast<int8_t>(y);
        flags.travel_active = 1;
        iflags.travel_first = 1;
        flags.run_style = RUN_TRAVEL;
        multi = 80;
        // The hero was placed after SetUp, so vision is worked out again from the starting square.
        see_all();
        int steps = 0;
        // Three things end the walk: multi running out or being cleared, a domove that leaves the
        // hero in place, which is not counted, and the cap of 100 steps. If a step clears multi,
        // the decrement leaves -1, which still ends the loop.
        while (multi > 0 && steps < 100) {
            int ox = u.x, oy = u.y;
            domove();
            if (u.x == ox && u.y == oy) {
                break;
            }
            steps++;
            multi--;
        }
        return steps;
    }
};

TEST_F(TravelTest, TravelWalksThroughTheDoorwayToTheChosenSquare) {
    hero_at(12, 9);
    travel_to(28, 7);
    EXPECT_EQ(u.x, 28);
    EXPECT_EQ(u.y, 7);
}

TEST_F(TravelTest, AnUnreachableSquareLeadsToTheNearestReachableOneInView) {
    hero_at(12, 9);
    // solid rock below the room's south wall
    travel_to(15, 13);
    // The target lies three squares below the floor's last row, and the walk ends straight above
    // it, at y 10.
    EXPECT_EQ(u.x, 15);
    EXPECT_EQ(u.y, 10);
}

TEST_F(TravelTest, AnAdjacentDestinationIsOneStep) {
    hero_at(12, 9);
    EXPECT_EQ(travel_to(13, 8), 1);
    EXPECT_EQ(u.x, 13);
    EXPECT_EQ(u.y, 8);
    // Still the -1 that the fixture set: a one-step trip leaves no destination here.
    EXPECT_EQ(iflags.travel_x, -1);
}

} // namespace
} // namespace move_test

namespace move_test {
namespace {

// A room with a monster beside the running hero.
class RunMonsterTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        room_at(10, 5, 20, 10);
        // The member has no initialiser, so its fields start out undefined. Zeroing also puts it
        // at (0, 0), the cell that the first put() clears.
        std::memset(static_cast<void *>(&beast), 0, sizeof beast);
        beast.form = &mons[PM_JACKAL];
        beast.species_number = PM_JACKAL;
        beast.hp = beast.hp_max = 3;
        beast.can_move = 1;
        see_all();
    }
    void TearDown() override {
        // The grid points at a member of this fixture, so the entry must go before the object
        // does.
        level.monster_grid[beast.x][beast.y] = nullptr;
        MoveTest::TearDown();
    }
    // The old cell is cleared while beast still holds its old coordinates; changing them first
    // would leave a second pointer to it on the map.
    void put(int x, int y) {
        level.monster_grid[beast.x][beast.y] = nullptr;
        beast.x = static_cast<int8_t>(x);
        beast.y = static_cast<int8_t>(y);
        level.monster_grid[x][y] = &beast;
    }
    monster beast;
};

TEST_F(RunMonsterTest, OnlyTheFirstRunKindPassesMonstersBesideTheWay) {
    struct row {
        const char *what;
        int style;
        bool tame;
        int mx, my; // the hero runs east from (14, 7)
        bool stops;
    };
    // With the hero at (14, 7), (14, 8) is beside the way and (15, 7) is on it. A monster ahead
    // stops the run even if tame and even in mode 1; one beside it stops mode 2 when hostile, but
    // not mode 3 when tame.
    const row rows[] = {
        {"mode 1, hostile beside", 1, false, 14, 8, false},
        {"mode 2, hostile beside", 2, false, 14, 8, true},
        {"mode 3, tame beside", 3, true, 14, 8, false},
        {"mode 1, tame ahead", 1, true, 15, 7, true},
        {"mode 3, hostile ahead", 3, false, 15, 7, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        hero_at(14, 7);
        u.dx = 1;
        u.dy = 0;
        put(r.mx, r.my);
        beast.tameness = r.tame ? 10 : 0;
        flags.run_style = r.style;
        multi = 80;
        lookaround();
        EXPECT_EQ(multi == 0, r.stops);
    }
}

TEST_F(RunMonsterTest, ATamePetSwapsPlacesWithTheHero) {
    // SetUp clears all flags, so the option has to be turned on here.
    flags.safe_pet = 1;
    beast.tameness = 10;
    put(15, 7);
    hero_at(14, 7);
    see_all();
    step(1, 0);
    EXPECT_EQ(u.x, 15);
    EXPECT_EQ(beast.x, 14);
    // The pet's coordinates and the grid must change together, as TearDown uses beast.x and
    // beast.y to find the cell to clear.
    EXPECT_EQ(level.monster_grid[14][7], &beast);
    EXPECT_TRUE(was_told("と入れ換わった．"));
}

TEST_F(RunMonsterTest, RunningIntoASeenMonsterStopsWithoutUsingTime) {
    put(15, 7);
    hero_at(14, 7);
    see_all();
    flags.run_style = 3;
    multi = 80;
    step(1, 0);
    EXPECT_EQ(u.x, 14);
    EXPECT_EQ(multi, 0);
    // step() sets turn_used to 1 beforehand, so a false value shows that domove cleared it.
    EXPECT_FALSE(flags.turn_used);
}

} // namespace
} // namespace move_test
