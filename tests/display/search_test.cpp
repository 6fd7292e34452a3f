// Searching next to the hero on a level built by hand: the odds of finding secret doors and
// corridors, what a found door becomes, and searching from inside an engulfer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/detect.h"
#include "hero/move_fixture.h"

namespace {

using move_test::MoveTest;
using move_test::was_told;

class SearchTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        room_at(10, 5, 14, 8);
        hero_at(14, 6);
        see_all();
    }
};

// One search a trial, each with its own seed: the share found is the chance per search.
TEST_F(SearchTest, SecretDoorsAndCorridorsAreFoundOneSearchInSevenAtLuckZero) {
    struct hidden {
        const char *what;
        int terrain;
        int found_as;
    };
    const hidden cases[] = {{"secret door", TER_SECRET_DOOR, TER_DOOR},
                            {"secret corridor", TER_SECRET_CORRIDOR, TER_CORRIDOR}};
    for (const hidden &h : cases) {
        SCOPED_TRACE(h.what);
        for (int automatic : {0, 1}) {
            SCOPED_TRACE(automatic);
            const int trials = 7000;
            int found = 0;
            for (int seed = 0; seed < trials; seed++) {
                level.cells[15][6].terrain = static_cast<int8_t>(h.terrain);
                level.cells[15][6].info = 0;
                srandom(static_cast<unsigned>(seed));
                EXPECT_EQ(dosearch0(automatic), 1);
                found += level.cells[15][6].terrain == h.found_as;
            }
            // 1000 expected; the bounds are four standard deviations (29) either side
            EXPECT_GT(found, 884);
            EXPECT_LT(found, 1116);
        }
    }
}

TEST_F(SearchTest, BadLuckMakesFindingRarer) {
    u.luck = -10;
    int found = 0;
    for (int seed = 0; seed < 2000; seed++) {
        level.cells[15][6].terrain = TER_SECRET_DOOR;
        srandom(static_cast<unsigned>(seed));
        dosearch0(0);
        found += level.cells[15][6].terrain == TER_DOOR;
    }
    EXPECT_LT(found, 150); // well below one in seven (286)
}

TEST_F(SearchTest, FoundSecretDoorKeepsItsLockAndTrap) {
    struct door {
        int before;
        int after;
    };
    const door cases[] = {
        {0, D_CLOSED},
        {D_LOCKED, D_LOCKED},
        {D_TRAPPED, D_CLOSED | D_TRAPPED},
        {D_LOCKED | D_TRAPPED, D_LOCKED | D_TRAPPED},
        {0x03, D_CLOSED}, // wall-mode bits go
    };
    for (const door &d : cases) {
        SCOPED_TRACE(d.before);
        map_cell cell{};
        cell.terrain = TER_SECRET_DOOR;
        cell.info = static_cast<uint8_t>(d.before);
        cell.lit = 1;
        cvt_sdoor_to_door(&cell);
        EXPECT_EQ(cell.terrain, TER_DOOR);
        EXPECT_EQ(cell.info, d.after);
        EXPECT_EQ(cell.lit, 1);
    }
}

TEST_F(SearchTest, FoundDoorStopsACountedSearch) {
    multi = 10;
    for (int seed = 0; seed < 50 && level.cells[15][6].terrain != TER_DOOR; seed++) {
        level.cells[15][6].terrain = TER_SECRET_DOOR;
        srandom(static_cast<unsigned>(seed));
        dosearch0(0);
    }
    ASSERT_EQ(level.cells[15][6].terrain, TER_DOOR);
    EXPECT_EQ(multi, 0);
}

TEST_F(SearchTest, SearchingInsideAnEngulferFindsAnExitOnlyByCommand) {
    u.status_bits |= hero_state::engulfed;
    EXPECT_EQ(dosearch0(1), 1);
    EXPECT_FALSE(was_told("何を探すんだい？非常口？"));
    EXPECT_EQ(dosearch(), 1);
    EXPECT_TRUE(was_told("何を探すんだい？非常口？"));
}

TEST_F(SearchTest, FindingMagicRevealsEverySecretInSight) {
    level.cells[15][6].terrain = TER_SECRET_DOOR;
    level.cells[12][9].terrain = TER_SECRET_CORRIDOR;
    see_all();
    EXPECT_EQ(findit(), 2);
    EXPECT_EQ(level.cells[15][6].terrain, TER_DOOR);
    EXPECT_EQ(level.cells[12][9].terrain, TER_CORRIDOR);
    EXPECT_EQ(findit(), 0); // nothing is found twice
}

TEST_F(SearchTest, OpeningMagicOpensDoorsPassagesAndBoxesInSight) {
    door_at(15, 6, D_LOCKED);
    level.cells[12][9].terrain = TER_SECRET_CORRIDOR;
    object *chest = mksobj(CHEST, false, false);
    chest->locked = 1;
    place_object(chest, 12, 6);
    see_all();
    EXPECT_EQ(openit(), 3);
    EXPECT_EQ(level.cells[15][6].info & 0x1F, D_ISOPEN);
    EXPECT_FALSE(does_block(15, 6, &level.cells[15][6]));
    EXPECT_EQ(level.cells[12][9].terrain, TER_CORRIDOR);
    EXPECT_EQ(chest->locked, 0);
    EXPECT_EQ(openit(), 0);
}

// A trapped door two squares away goes up without harming the hero: no door is left.
TEST_F(SearchTest, OpeningATrappedDoorFromAfarExplodesIt) {
    hero_at(13, 6);
    door_at(15, 6, D_CLOSED | D_TRAPPED);
    see_all();
    EXPECT_EQ(openit(), 1);
    EXPECT_EQ(level.cells[15][6].info & 0x1F, D_NODOOR);
    EXPECT_TRUE(was_told("あなたは爆発を見た！"));
}

} // namespace
