// Fit squares for creatures and objects, the searches built on them, and moving monsters and
// objects about a level built by hand.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "monsters/monster_fixture.h"

#include "hero/teleport.h"
#include "monsters/worm.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

// Asks goodpos() and badpos() about single squares, runs the searches enexto(), epathto() and
// xpathto() over small areas, and lets rloc(), rloc_to() and rloco() move things. The expected
// squares follow from the room: room_with_hero(10, 5, 20, 10, 12, 7) gives floor in columns 10 to
// 20 and rows 5 to 10, walls just outside, and the hero at (12, 7). Where the outcome may be drawn
// at random, the call is repeated many times.
class PlaceTest : public MonsterTest {};

TEST_F(PlaceTest, GoodposWithoutACreature) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    door_at(21, 7, D_NODOOR);
    door_at(9, 7, D_CLOSED);
    boulder_at(15, 8);
    object *rock = mksobj(ROCK, false, false);
    place_object(rock, 16, 8);
    struct {
        int x, y;
        bool fit;
        const char *what;
    } cases[] = {
        {12, 7, false, "the hero's square"},      {15, 8, false, "a boulder"},
        {9, 7, false, "a closed door"},           {21, 7, true, "an empty doorway"},
        {16, 8, true, "floor with an object"},    {30, 15, false, "solid stone"},
        {0, 7, false, "column 0 is off the map"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // With no creature given, the hero, a boulder, a closed door and stone spoil a square,
        // while a loose rock does not.
        EXPECT_EQ(goodpos(c.x, c.y, nullptr, 0), c.fit);
    }
}

TEST_F(PlaceTest, GoodposForMonsters) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *dog = put(PM_JACKAL, 14, 7);
    monster *other = put(PM_JACKAL, 15, 7);
    ASSERT_TRUE(dog && other);
    EXPECT_TRUE(goodpos(14, 7, dog, 0)) << "its own square";
    EXPECT_FALSE(goodpos(15, 7, dog, 0)) << "another monster's square";
    EXPECT_FALSE(goodpos(12, 7, dog, 0)) << "the hero's square";
    other->buried = 1;
    EXPECT_TRUE(goodpos(15, 7, dog, 0)) << "a buried monster does not count";
    // A nonzero worm_number is enough to count as a worm with a tail, though none is on the map.
    // It goes back to 0 so that the steed check sees an ordinary jackal.
    dog->worm_number = 3;
    EXPECT_FALSE(goodpos(14, 7, dog, 0)) << "a long worm with a tail never its own square";
    dog->worm_number = 0;

    // the ridden steed alone may share the hero's square
    u.steed = dog;
    EXPECT_TRUE(goodpos(12, 7, dog, 0));
    u.steed = nullptr;

    // a closed door: a handed species could open it later, a handless one never
    door_at(9, 7, D_CLOSED);
    // badpos() tells apart two refusals that goodpos() gives alike as false: 1 for not now, -1 for
    // not ever.
    EXPECT_EQ(badpos(9, 7, put(PM_GNOME_LORD, 16, 9), 0), 1);
    EXPECT_EQ(badpos(9, 7, dog, 0), -1);
}

TEST_F(PlaceTest, SeaMonstersOutOfWaterAreMostlyRefused) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster trial{};
    trial.form = &mons[PM_GIANT_EEL];
    int accepted = 0, ignoring_water = 0;
    // At 1 in 13, 1300 draws accept about 100 with a standard deviation near 10, so the limits 40
    // and 180 hardly ever fail by chance.
    for (int i = 0; i < 1300; i++) {
        accepted += goodpos(15, 8, &trial, 0);
        ignoring_water += goodpos(15, 8, &trial, creation_flag::ignore_water);
    }
    EXPECT_GT(accepted, 40); // 1 in 13 of the draws: about 100
    EXPECT_LT(accepted, 180);
    EXPECT_EQ(ignoring_water, 1300);
}

TEST_F(PlaceTest, EnextoTakesTheNearestRingAndNeverTheCentre) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    for (int i = 0; i < 200; i++) {
        map_pos p{};
        ASSERT_TRUE(enexto(&p, 15, 8, &mons[PM_JACKAL]));
        EXPECT_FALSE(p.x == 15 && p.y == 8);
        EXPECT_LE(distmin(p.x, p.y, 15, 8), 1);
    }
    // with the ring around a point filled by monsters, the next ring serves
    for (int x = 14; x <= 16; x++) {
        for (int y = 7; y <= 9; y++) {
            if (x != 15 || y != 8) {
                put(PM_JACKAL, x, y);
            }
        }
    }
    map_pos p{};
    ASSERT_TRUE(enexto(&p, 15, 8, &mons[PM_JACKAL]));
    // The eight jackals leave (15, 8) itself empty, so a result at distance 2 shows that the
    // centre is passed over even when it is the nearest free square.
    EXPECT_EQ(distmin(p.x, p.y, 15, 8), 2);
}

TEST_F(PlaceTest, EnextoInASealedPocketFailsAndLeavesTheOutputAlone) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    // Zeroed cells are solid stone, so the one floor square left is the centre, which enexto()
    // does not offer. The 7, 7 in p would show any write by the failed search.
    std::memset(level.cells, 0, sizeof level.cells);
    level.cells[40][15].terrain = TER_ROOM; // one floor square in solid stone
    map_pos p{7, 7};
    EXPECT_FALSE(enexto(&p, 40, 15, &mons[PM_JACKAL]));
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 7);
}

TEST_F(PlaceTest, EpathtoWalksAndGridBugsWalkStraight) {
    // two rooms joined only through a diagonal gap in a corridor
    room_with_hero(10, 5, 14, 9, 60, 18);
    corridor_at(15, 7);
    corridor_at(16, 8); // reached from (15, 7) only diagonally
    map_pos out[4];
    // The start square comes first, so it is the one returned when there is room for a single
    // result.
    EXPECT_EQ(epathto(out, 1, 12, 7, &mons[PM_JACKAL]), 1);
    EXPECT_EQ(out[0].x, 12);
    EXPECT_EQ(out[0].y, 7);

    auto reaches = [&](int mndx) {
        map_pos all[100];
        // 100 entries exceed the 25 floor and 2 corridor squares, so the limit cannot be what
        // leaves out (16, 8).
        int n = epathto(all, 100, 12, 7, &mons[mndx]);
        for (int i = 0; i < n; i++) {
            if (all[i].x == 16 && all[i].y == 8) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(reaches(PM_JACKAL));
    EXPECT_FALSE(reaches(PM_GRID_BUG));
}

TEST_F(PlaceTest, XpathtoSpreadsRingByRingAndStopsAtBlocks) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    struct seen_squares {
        std::vector<std::pair<int, int>> visited;
    } seen;
    auto visit = [](void *data, int x, int y) {
        static_cast<seen_squares *>(data)->visited.push_back({x, y});
        // A true result stops the spread at this square, but it has been recorded by then, which
        // is how the walls get into the count.
        return !ACCESSIBLE(level.cells[x][y].terrain);
    };
    xpathto(0, 15, 8, visit, &seen);
    ASSERT_EQ(seen.visited.size(), 1u);

    seen.visited.clear();
    xpathto(30, 15, 8, visit, &seen);
    std::set<std::pair<int, int>> unique(seen.visited.begin(), seen.visited.end());
    EXPECT_EQ(unique.size(), seen.visited.size()) << "each square visited once";
    // the room's floor and its walls are reached; nothing beyond the walls
    EXPECT_EQ(unique.size(), size_t(13 * 8));
}

TEST_F(PlaceTest, RlocFindsAFitSquareOrReportsAFullLevel) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *m = put(PM_JACKAL, 15, 8);
    for (int i = 0; i < 50; i++) {
        ASSERT_TRUE(rloc(m, false));
        EXPECT_EQ(level.monster_grid[m->x][m->y], m);
        EXPECT_TRUE(m->x >= 10 && m->x <= 20 && m->y >= 5 && m->y <= 10)
            << int(m->x) << "," << int(m->y) << " terrain " << int(level.cells[m->x][m->y].terrain);
        EXPECT_FALSE(m->x == u.x && m->y == u.y);
    }
    // a level whose only two floor squares are taken: a monster arriving has nowhere to go
    std::memset(level.cells, 0, sizeof level.cells);
    // The monster is taken off the map by hand, grid entry and coordinates together. The failed
    // rloc() must leave it at column 0, off the map.
    level.monster_grid[m->x][m->y] = nullptr;
    m->x = m->y = 0;
    for (int x : {30, 31}) {
        level.cells[x][10].terrain = TER_ROOM;
        put(PM_JACKAL, x, 10);
    }
    told().clear();
    EXPECT_FALSE(rloc(m, false));
    EXPECT_TRUE(was_told("rloc(): couldn't relocate monster"));
    EXPECT_EQ(m->x, 0);
    told().clear();
    EXPECT_FALSE(rloc(m, true));
    EXPECT_FALSE(was_told("couldn't relocate")) << "quiet";
}

TEST_F(PlaceTest, RlocToReleasesAHolderButNotOnItsOwnSquare) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *m = put(PM_JACKAL, 13, 7);
    u.holder = m;
    rloc_to(m, 13, 7);
    EXPECT_EQ(u.holder, m) << "its own square changes nothing";
    // A real move ends the hold, empties the old grid entry and fills the new one.
    rloc_to(m, 16, 9);
    EXPECT_EQ(u.holder, nullptr);
    EXPECT_EQ(level.monster_grid[13][7], nullptr);
    EXPECT_EQ(level.monster_grid[16][9], m);
}

TEST_F(PlaceTest, TeleportForbiddenIsSaidWhenSeen) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *m = put(PM_JACKAL, 15, 7);
    EXPECT_FALSE(tele_restrict(m));
    level.flags.no_teleport = 1;
    EXPECT_TRUE(tele_restrict(m));
    EXPECT_TRUE(was_told("瞬間移動を防いだ！"));
}

TEST_F(PlaceTest, RlocoLandsObjectsOnFitSquares) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    object *rock = mksobj(ROCK, false, false);
    place_object(rock, 15, 8);
    for (int i = 0; i < 40; i++) {
        rloco(rock);
        ASSERT_EQ(rock->place, OBJ_FLOOR);
        // The rock does not spoil its own square, since goodpos() without a creature ignores loose
        // objects.
        EXPECT_TRUE(goodpos(rock->x, rock->y, nullptr, 0));
        EXPECT_EQ(level.object_grid[rock->x][rock->y], rock);
    }
}

} // namespace
