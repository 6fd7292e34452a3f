// Long worms: a tail laid by hand along a room, then grown, shrunk, cut and kept in a level file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "monsters/monster_fixture.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/save.h"
#include "society/shk.h"
#include "support/game_state.h"
#include "support/temp_root.h"

namespace {

using monster_test::MonsterTest;
using monster_test::was_told;

// A draw sequence that makes rn2/rnd give the wanted values in turn, found by trying seeds.
unsigned seed_for(const std::vector<std::pair<int, int>> &draws) {
    // The caller must pass the result to srandom right before the code under test, because the
    // search itself leaves the generator advanced. Each pair is a range and the value wanted from
    // random() % range, so {20, 19} asks for the top of twenty.
    for (unsigned seed = 1; seed < 100000; seed++) {
        srandom(seed);
        bool fits = true;
        for (auto [n, want] : draws) {
            // After a mismatch the remaining draws are skipped, which does no harm because that
            // seed is dropped anyway.
            fits = fits && int(random() % n) == want;
        }
        if (fits) {
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives the draws";
    return 1;
}

// Builds worms directly in the global tables wtails, wheads and wgrowtime, all indexed by a worm's
// number. A chain runs from the far end of the tail to a last segment lying under the head. The
// move counter is set to 100 so that growth times can lie in the past or in the future.
class WormTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 5, 40, 15, 11, 6);
        moves = 100;
    }
    void TearDown() override {
        // Chains live in global tables outside the monsters, so they are released while the
        // monster list can still name them. wormgone leaves the monster itself in place, so
        // following next afterwards works.
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->worm_number) {
                wormgone(m);
            }
        }
        MonsterTest::TearDown();
    }

    // A long worm with its head at (hx, y) and a straight tail of `tail` segments to its west.
    monster *worm_along(int hx, int y, int tail) {
        monster *w = put(PM_LONG_WORM, hx, y);
        EXPECT_NE(w, nullptr);
        if (!w) {
            return nullptr;
        }
        // The new monster may already own a chain. Dropping it also takes the worm off the grid,
        // so the head square is filled in again before a new number is asked for.
        if (w->worm_number) {
            wormgone(w);
            level.monster_grid[hx][y] = w;
        }
        w->worm_number = uint16_t(get_wormno());
        const int wnum = w->worm_number;
        worm_segment *last = nullptr;
        // The end is inclusive, so there is one segment more than the tail asked for: a head at 20
        // with a tail of 3 gives 17, 18, 19 and 20, the last under the head.
        for (int x = hx - tail; x <= hx; x++) {
            // Zeroed memory leaves nseg null, which ends the chain at whichever segment was added
            // last.
            auto *seg = static_cast<worm_segment *>(std::calloc(1, sizeof(worm_segment)));
            seg->wx = int8_t(x);
            seg->wy = int8_t(y);
            (last ? last->nseg : wtails[wnum]) = seg;
            last = seg;
        }
        wheads[wnum] = last;
        // Zero means that no growth time is set yet, so the next worm_move grows the worm.
        wgrowtime[wnum] = 0;
        place_wsegs(w);
        return w;
    }

    // Lists the chain from tail to head, so back() is the head's square.
    static std::vector<std::pair<int, int>> squares(monster *w) {
        std::vector<std::pair<int, int>> out;
        for (worm_segment *s = wtails[w->worm_number]; s; s = s->nseg) {
            out.push_back({s->wx, s->wy});
        }
        return out;
    }
};

TEST_F(WormTest, ATailTakesItsSquaresOnTheGridAndAOneSegmentChainHasNone) {
    monster *w = worm_along(20, 10, 3);
    EXPECT_EQ(count_wsegs(w), 3);
    for (int x = 17; x <= 20; x++) {
        EXPECT_EQ(level.monster_grid[x][10], w) << x;
    }
    // A tail of 0 still makes a chain of one segment, the one under the head, and count_wsegs
    // leaves that one out.
    monster *bare = worm_along(30, 12, 0);
    EXPECT_EQ(count_wsegs(bare), 0);
    worm_nomove(bare); // nothing to shrink
    EXPECT_EQ(squares(bare), (std::vector<std::pair<int, int>>{{30, 12}}));
    remove_worm(w);
    for (int x = 17; x <= 20; x++) {
        EXPECT_EQ(level.monster_grid[x][10], nullptr) << x;
    }
    EXPECT_EQ(count_wsegs(w), 3) << "the chain stays for a relocation";
    place_worm_tail_randomly(w, 25, 8);
    EXPECT_EQ(squares(w).back(), (std::pair<int, int>{25, 8}));
    EXPECT_EQ(count_wsegs(w), 3);
    for (auto [x, y] : squares(w)) {
        // Three segments, each at most one diagonal step from the last, reach 3 columns and 3 rows
        // away: 9 + 9 = 18.
        EXPECT_LE(dist2(x, y, 25, 8), 18) << "laid out from its new square";
    }
}

TEST_F(WormTest, AMoveGrowsTheWormOnlyWhenItsTimeHasCome) {
    struct grow_case {
        const char *name;
        int32_t growtime;
        int hp;
        int tail_after, hp_after;
    };
    // With moves at 100, a growth time of 90 has passed and 150 has not. Growing adds one segment
    // and 3 hit points, capped at 500, so 499 ends at 500 and not 502.
    const grow_case cases[] = {
        {"time not set: grows", 0, 20, 3, 23},
        {"time passed: grows", 90, 20, 3, 23},
        {"time to come: same length", 150, 20, 2, 20},
        {"never above 500", 0, 499, 3, 500},
    };
    for (const grow_case &c : cases) {
        SCOPED_TRACE(c.name);
        monster *w = worm_along(20, 10, 2);
        wgrowtime[w->worm_number] = c.growtime;
        w->hp = w->hp_max = c.hp;
        // the head steps east, as a move puts it there
        level.monster_grid[20][10] = nullptr;
        // The head's new position must be in place before worm_move, which ends the chain there.
        // Without growth the far end is given up in exchange, so the length stays 2.
        w->x = 21;
        level.monster_grid[21][10] = w;
        worm_move(w);
        EXPECT_EQ(count_wsegs(w), c.tail_after);
        EXPECT_EQ(w->hp, c.hp_after);
        EXPECT_GE(w->hp_max, w->hp);
        EXPECT_EQ(squares(w).back(), (std::pair<int, int>{21, 10}));
        EXPECT_EQ(level.monster_grid[20][10], w) << "the old head square is a tail square";
        // An unset time is counted from the current move, giving 101 to 105. A time that has
        // passed is counted from its old value, so 90 becomes 93 to 107 and may still lie in the
        // past.
        if (c.growtime == 0) {
            EXPECT_GE(wgrowtime[w->worm_number], moves + 1);
            EXPECT_LE(wgrowtime[w->worm_number], moves + 5);
        } else if (c.growtime < moves) {
            EXPECT_GE(wgrowtime[w->worm_number], c.growtime + 3);
            EXPECT_LE(wgrowtime[w->worm_number], c.growtime + 17);
        }
        // The chain goes first, then the monster, then dmonsfree clears away the dead, so the next
        // case can lay its worm on the same squares.
        wormgone(w);
        mongone(w);
        dmonsfree();
    }
}

TEST_F(WormTest, StandingStillCostsASegmentAndThreeHitPointsButNeverTheLast) {
    monster *w = worm_along(20, 10, 2);
    // 5 falls to 2, and the next loss of 3 stops at 1 instead of going below zero. Those two calls
    // use up both tail segments, so the third changes nothing.
    w->hp = 5;
    worm_nomove(w);
    EXPECT_EQ(count_wsegs(w), 1);
    EXPECT_EQ(w->hp, 2);
    EXPECT_EQ(level.monster_grid[18][10], nullptr);
    worm_nomove(w);
    EXPECT_EQ(w->hp, 1);
    worm_nomove(w);
    EXPECT_EQ(w->hp, 1);
}

TEST_F(WormTest, ACutNeedsSeventeenOrABladeAndSeven) {
    object *dagger = mksobj(DAGGER, false, false);
    for (int draw = 1; draw <= 20; draw++) {
        for (bool blade : {false, true}) {
            SCOPED_TRACE(std::to_string(draw) + (blade ? " with a dagger" : " bare"));
            monster *w = worm_along(20, 10, 3);
            // the draw of the cut, then the fate of the part cut off: it dies
            srandom(seed_for({{20, draw - 1}, {3, 1}}));
            // The struck segment leaves with the part behind it: of 17 to 20, a hit at 18 takes 17
            // and 18 and leaves 19 and the head, a tail of 1.
            const bool cut = cutworm(w, 18, 10, blade ? dagger : nullptr);
            // The sum is taken before the comparison: a dagger adds 10, so a draw of 7 reaches 17,
            // while a bare hit needs the 17 itself.
            EXPECT_EQ(cut, draw + (blade ? 10 : 0) >= 17);
            EXPECT_EQ(count_wsegs(w), cut ? 1 : 3);
            wormgone(w);
            mongone(w);
            dmonsfree();
        }
    }
    obfree(dagger, nullptr);
}

TEST_F(WormTest, TheHeadIsNeverCutAndTheTailEndOnlyShortens) {
    monster *w = worm_along(20, 10, 3);
    // Value 19 of 0 to 19 is a draw of 20, enough for any cut, so the refusal comes from striking
    // the head and not from the roll.
    srandom(seed_for({{20, 19}}));
    EXPECT_FALSE(cutworm(w, 20, 10, nullptr));
    srandom(seed_for({{20, 19}}));
    EXPECT_TRUE(cutworm(w, 17, 10, nullptr));
    EXPECT_EQ(count_wsegs(w), 2);
    EXPECT_EQ(level.monster_list->next, nullptr) << "no second worm";
}

TEST_F(WormTest, CuttingInTwoLowersBothHalvesLevels) {
    // The rows pin the rule from both sides: two levels are lost, 5 to 3 and 7 to 5, but a worm of
    // level 3 keeps its level. Of these, just the one starting at 7 has its old half's maximum
    // rolled anew.
    struct level_case {
        int level, after;
        bool old_max_rolled;
    };
    for (level_case c :
         {level_case{5, 3, false}, level_case{7, 5, true}, level_case{3, 3, false}}) {
        SCOPED_TRACE(c.level);
        monster *w = worm_along(20, 10, 4);
        w->experience_level = uint8_t(c.level);
        // 100 is well above 8 * 5 = 40, the most a new roll at level 5 can give, so a kept maximum
        // and a rolled one cannot be confused.
        w->hp = w->hp_max = 100;
        // The second draw decides the fate of the part cut off: 0 lets it live as a worm of its
        // own, where 1 kills it.
        srandom(seed_for({{20, 19}, {3, 0}}));
        ASSERT_TRUE(cutworm(w, 18, 10, nullptr));
        monster *half = level.monster_grid[18][10];
        ASSERT_NE(half, nullptr);
        ASSERT_NE(half, w);
        EXPECT_EQ(w->experience_level, c.after);
        EXPECT_EQ(half->experience_level, c.after);
        EXPECT_GE(half->hp, c.after);
        EXPECT_LE(half->hp, 8 * c.after);
        EXPECT_EQ(half->hp, half->hp_max);
        if (c.old_max_rolled) {
            EXPECT_LE(w->hp_max, 8 * c.after);
            EXPECT_LE(w->hp, w->hp_max);
        } else {
            // the maximum stays; the split itself leaves the old half the larger share
            EXPECT_EQ(w->hp_max, 100);
            EXPECT_EQ(w->hp, 50);
        }
        // The chain 16 to 20 parts at 18: the new worm has 16, 17 and its head at 18, a tail of 2,
        // and the old one keeps 19 and its head at 20, a tail of 1.
        EXPECT_EQ(squares(half).back(), (std::pair<int, int>{18, 10}));
        EXPECT_EQ(count_wsegs(half), 2);
        EXPECT_EQ(count_wsegs(w), 1);
        EXPECT_TRUE(was_told("を真っぷたつにした．"));
        for (monster *m : {w, half}) {
            wormgone(m);
            mongone(m);
        }
        dmonsfree();
    }
}

// The level file's worm section, written and read back with the level, and refused when its
// chains and its worms do not match.
class WormFileTest : public WormTest {
protected:
    monster_test::scratch_level_file file;
    std::string dir;
    void SetUp() override {
        WormTest::SetUp();
        file.open("worms");
        dir = file.dir;
    }
    std::string write_level() {
        return file.write();
    }
    bool read_level() {
        return file.read();
    }
};

TEST_F(WormFileTest, AnEmptySectionIsThirtyOneZeroCountsAndTheGrowthTimes) {
    int fd = ::open((dir + "/section").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bufoff();
    save_worm(fd, SAVE_WRITE);
    ::close(fd);
    std::string bytes = test_support::read_text(dir + "/section");
    // Numbers 1 to 31 each have a four-byte segment count, and 0, which marks a monster without a
    // chain, has none. The growth times cover all 32 slots, so the section is 124 + 128 = 252
    // bytes.
    EXPECT_EQ(bytes, std::string(31 * 4 + 32 * 4, '\0'));
}

TEST_F(WormFileTest, ATailComesBackWithItsLevel) {
    monster *w = worm_along(20, 10, 3);
    wgrowtime[w->worm_number] = 123;
    const int wnum = w->worm_number;
    write_level();
    // Writing the level releases the chains, so the number was saved beforehand and w is not used
    // again. The empty slot also proves that what is found later came from the file.
    EXPECT_EQ(wtails[wnum], nullptr);
    ASSERT_TRUE(read_level()) << getlev_error;
    monster *back = level.monster_grid[20][10];
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->worm_number, wnum);
    EXPECT_EQ(squares(back),
              (std::vector<std::pair<int, int>>{{17, 10}, {18, 10}, {19, 10}, {20, 10}}));
    EXPECT_EQ(wgrowtime[wnum], 123);
    for (int x = 17; x <= 20; x++) {
        EXPECT_EQ(level.monster_grid[x][10], back) << x;
    }
}

TEST_F(WormFileTest, AChainWithoutItsWormOrAWormWithoutItsChainIsRefused) {
    for (bool chain_lost : {false, true}) {
        SCOPED_TRACE(chain_lost ? "worm without chain" : "chain without worm");
        monster *w = worm_along(20, 10, 3);
        if (chain_lost) {
            wormgone(w);
            w->worm_number = 5; // names a chain the file does not have
            level.monster_grid[20][10] = w;
        } else {
            w->worm_number = 0; // its chain stays behind, owned by no one
        }
        // written as it lies: the game's writer would put it right
        file.write(true);
        EXPECT_FALSE(read_level());
        EXPECT_NE(getlev_error[0], '\0');
        for (int i = 1; i < MAX_NUM_WORMS; i++) {
            EXPECT_EQ(wtails[i], nullptr) << "nothing of a refused file is kept";
        }
        // build the next case from a clean level
        while (monster *m = level.monster_list) {
            // The list head moves on before the record is freed, because next could not be read
            // afterwards.
            level.monster_list = m->next;
            free_monster_record(m);
        }
        // The tail squares still point at the freed worm and must be emptied before the next one
        // is laid.
        std::memset(level.monster_grid, 0, sizeof level.monster_grid);
    }
}

} // namespace
