// Regions in the level file: written field by field and read back the same, aged by the turns
// the hero was away, forgetting blame and lost monsters on a bones level, and a damaged record
// refusing the whole file with a message naming it.
#include "display/vision.h"
#include "dungeon/region.h"
#include "levfile_fixture.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "society/vault.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

class RegionFileTest : public LevelFileTest {
protected:
    void SetUp() override {
        LevelFileTest::SetUp();
        vision_init(); // a cloud made redraws what the hero sees of it
    }
    void TearDown() override {
        clear_regions();
        LevelFileTest::TearDown();
    }
    // A cloud of one square at (x, y) with the time and damage given.
    static region *cloud_at(int x, int y, int ttl, int damage) {
        region *cloud = create_gas_cloud(x, y, 1, damage);
        cloud->ttl = int16_t(ttl);
        return cloud;
    }
};

// The bytes of one cloud of one square from its start: the offsets of its fields.
enum : size_t {
    AT_RECTS = 4,
    AT_RECT = 6,
    AT_ENTER_LEN = 15,
    AT_TTL = 23,
    AT_EXPIRE = 25,
    AT_INSIDE = 35,
    AT_FLAGS = 37,
    AT_MONS = 38,
    AT_GLYPH = 41,
    ONE_SQUARE_CLOUD = 49,
};

TEST_F(RegionFileTest, RegionsReadBackAndWrittenAgainAreTheSameBytes) {
    region *big = create_gas_cloud(20, 8, 3, 12);
    big->ttl = 5;
    big->monsters = {77, 78};
    region *odd = cloud_at(40, 10, 3, 4);
    const char enter[] = "gas!";
    odd->enter_msg = new char[sizeof enter];
    std::memcpy(odd->enter_msg, enter, sizeof enter);
    odd->expire_f = REVIVE_CTHULHU;
    const std::string first = write_level();
    clear_regions();
    ASSERT_TRUE(read_level()) << getlev_error;
    ASSERT_EQ(n_regions, 2);
    EXPECT_EQ(regions[0]->rects.size(), 3u);
    EXPECT_EQ(regions[0]->monsters, (std::vector<uint32_t>{77, 78}));
    EXPECT_STREQ(regions[1]->enter_msg, "gas!");
    EXPECT_EQ(regions[1]->expire_f, REVIVE_CTHULHU);
    EXPECT_EQ(write_level(), first);
}

// A cloud made against an edge or a corner of the map (a blessed scroll's, radius 4) covers the
// squares of its diamond on the map and is written, without a program error, and read back.
TEST_F(RegionFileTest, ACloudAtTheEdgeOfTheMapKeepsItsSquaresOnTheMapAndReadsBack) {
    const std::pair<int, int> centres[] = {
        {1, 0}, {COLNO - 1, ROWNO - 1}, {1, ROWNO - 1}, {COLNO - 1, 0}, {40, 1}, {2, 10}};
    for (auto [x, y] : centres) {
        create_gas_cloud(x, y, 4, 16);
    }
    write_file("paniclog", "");
    const std::string first = write_level();
    EXPECT_EQ(read_file("paniclog"), "");
    clear_regions();
    ASSERT_TRUE(read_level()) << getlev_error;
    ASSERT_EQ(n_regions, int(std::size(centres)));
    for (int i = 0; i < n_regions; i++) {
        const auto [x, y] = centres[i];
        SCOPED_TRACE(testing::Message() << "the cloud about " << x << "," << y);
        ASSERT_EQ(regions[i]->rects.size(), 4u);
        for (const region_rect &r : regions[i]->rects) {
            EXPECT_TRUE(r.lx >= 0 && r.ly >= 0 && r.hx < COLNO && r.hy < ROWNO && r.lx <= r.hx &&
                        r.ly <= r.hy);
        }
        // the squares of the diamond that are on the map, and none beyond it
        for (int dx = -3; dx <= 3; dx++) {
            for (int dy = -3; dy <= 3; dy++) {
                if (isok(x + dx, y + dy)) {
                    EXPECT_EQ(inside_region(regions[i], x + dx, y + dy),
                              std::abs(dx) + std::abs(dy) <= 3)
                        << dx << "," << dy;
                }
            }
        }
    }
    EXPECT_EQ(write_level(), first);
}

TEST_F(RegionFileTest, TimeAwayAgesRegionsAndThoseRunOutAreGoneWithoutExpiring) {
    cloud_at(20, 8, 6, 12);
    cloud_at(30, 8, 2, 12);
    cloud_at(40, 8, -1, 12);
    write_level();
    clear_regions();
    moves += 4;
    ASSERT_TRUE(read_level()) << getlev_error;
    ASSERT_EQ(n_regions, 2);
    std::vector<int> ttls = {regions[0]->ttl, regions[1]->ttl};
    std::sort(ttls.begin(), ttls.end());
    EXPECT_EQ(ttls, (std::vector<int>{-1, 2}));
}

// A cloud at its last turn (time to live 0) read back with no time passed, as a save and its
// restore read it, is the cloud that was written, and the next turn expires it as play would
// have: the thick cloud thins and stays, the thin one goes. Read after time away, or from bones,
// it is gone without its expiry.
TEST_F(RegionFileTest, ACloudAtItsLastTurnIsKeptWhenNoTimePassedAndExpiresAtTheNextTurn) {
    struct when {
        const char *label;
        int away;     // turns between the write and the read
        bool ghostly; // read as bones
        int damage;
        bool kept;          // there after the read
        int ttl_after_turn; // after the next turn's expiry; -2: gone
    };
    const when cases[] = {
        {"restored, thick", 0, false, 12, true, 2},
        {"restored, thin", 0, false, 4, true, -2},
        {"back after a turn away", 1, false, 12, false, -2},
        {"bones", 0, true, 12, false, -2},
    };
    for (const when &c : cases) {
        SCOPED_TRACE(c.label);
        clear_regions();
        std::string written;
        if (c.ghostly) {
            std::vector<region *> read = {new region};
            read[0]->ttl = 0;
            read[0]->arg = c.damage;
            rest_regions(read, int32_t(moves), true, true);
        } else {
            cloud_at(20, 8, 0, c.damage);
            written = write_level();
            clear_regions();
            moves += c.away;
            ASSERT_TRUE(read_level()) << getlev_error;
        }
        ASSERT_EQ(n_regions, c.kept ? 1 : 0);
        if (!c.kept) {
            continue;
        }
        EXPECT_EQ(write_level(), written) << "read back as it was written";
        run_regions();
        if (c.ttl_after_turn == -2) {
            EXPECT_EQ(n_regions, 0);
        } else {
            ASSERT_EQ(n_regions, 1);
            EXPECT_EQ(regions[0]->ttl, c.ttl_after_turn - 1) << "thinned, then a turn older";
            EXPECT_EQ(regions[0]->arg, c.damage / 2);
        }
    }
}

TEST_F(RegionFileTest, ABonesLevelsRegionsBlameNobodyAndForgetMonstersLeftBehind) {
    std::vector<region *> read = {new region};
    read[0]->ttl = 3;
    read[0]->player_flags = REG_HERO_INSIDE;
    read[0]->monsters = {5, 6, 7};
    add_id_mapping(5, 50);
    add_id_mapping(7, 70);
    rest_regions(read, 0, true, true);
    ASSERT_EQ(n_regions, 1);
    EXPECT_EQ(regions[0]->ttl, 3);
    EXPECT_EQ(regions[0]->player_flags, REG_NOT_HEROS);
    std::vector<uint32_t> ids = regions[0]->monsters;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<uint32_t>{50, 70}));
    clear_id_mapping();
}

TEST_F(RegionFileTest, ADamagedRegionRefusesTheLevelFileNamingWhatIsWrong) {
    struct damage {
        const char *label;
        size_t at; // from the cloud's first byte; SIZE_MAX: the region count
        uint8_t bytes[2];
        int width;
        const char *named;
    };
    const damage cases[] = {
        {"a count past the map", SIZE_MAX, {0xff, 0x7f}, 2, "count of regions"},
        {"a negative rectangle count", AT_RECTS, {0xff, 0xff}, 2, "rectangles"},
        {"a rectangle off the map", AT_RECT, {0x90, 0}, 1, "off the map"},
        {"a message longer than a line", AT_ENTER_LEN, {0xff, 0x7f}, 2, "message"},
        {"a time below forever", AT_TTL, {0xfb, 0xff}, 2, "time to live"},
        {"an expiry past the table", AT_EXPIRE, {3, 0}, 2, "callback"},
        {"an inside effect past the table", AT_INSIDE, {0x40, 0}, 2, "callback"},
        {"unknown flags", AT_FLAGS, {0x84, 0}, 1, "flags"},
        {"a monster count past the map", AT_MONS, {0xff, 0x7f}, 2, "monsters"},
        {"a picture past the glyphs", AT_GLYPH, {0xff, 0x7f}, 2, "picture"},
    };
    cloud_at(20, 8, 4, 10);
    const std::string good = write_level();
    const size_t start = good.size() - ONE_SQUARE_CLOUD;
    for (const damage &c : cases) {
        SCOPED_TRACE(c.label);
        clear_regions();
        std::string bad = good;
        size_t at = c.at == SIZE_MAX ? start - 4 : start + c.at;
        for (int i = 0; i < c.width; i++) {
            bad[at + size_t(i)] = char(c.bytes[i]);
        }
        put_file(bad);
        EXPECT_FALSE(read_level());
        EXPECT_NE(std::string(getlev_error).find(c.named), std::string::npos) << getlev_error;
        EXPECT_EQ(n_regions, 0);
    }
}

// A guard leading the hero out: its corridor of three squares, the first its doorway.
monster *guard_with_corridor() {
    monster *guard = makemon(&mons[PM_GUARD], 30, 8, creation_flag::no_inventory);
    guard->is_guard = 1;
    guard->peaceful = 1;
    guard_extension *e = egd(guard);
    e->fcbeg = 0;
    e->fcend = 3;
    e->gdx = 40;
    e->gdy = 12;
    e->ogx = 30;
    e->ogy = 8;
    e->gdlevel = u.level_now;
    e->warncnt = 1;
    e->fakecorr[0] = {71, 17, TER_HORIZONTAL_WALL};
    e->fakecorr[1] = {72, 18, TER_STONE};
    e->fakecorr[2] = {73, 18, TER_STONE};
    return guard;
}

TEST_F(RegionFileTest, AGuardsCorridorAndTheRegionsReadBackAndWrittenAgainAreTheSameBytes) {
    create_gas_cloud(20, 8, 2, 12)->ttl = 4;
    guard_with_corridor();
    const std::string first = write_level();
    savelev(-1, 0, SAVE_FREE);
    ASSERT_TRUE(read_level()) << getlev_error;
    monster *guard = findgd();
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(egd(guard)->fcend, 3);
    EXPECT_EQ(egd(guard)->fakecorr[2].x, 73);
    EXPECT_EQ(write_level(), first);
}

TEST_F(RegionFileTest, AGuardsCorridorOutOfBoundsRefusesTheLevelFile) {
    guard_with_corridor();
    const std::string good = write_level();
    const std::string marker = "\x47\x11\x02\x48\x12";
    const size_t squares = good.find(marker);
    ASSERT_NE(squares, std::string::npos);
    struct damage {
        const char *label;
        size_t at; // from the start of the guard's record
        char value;
    };
    for (const damage &c : {damage{"a corridor longer than it holds", 4, char(102)},
                            damage{"an end before the beginning", 0, char(4)},
                            damage{"a square off the map", 21, char(ROWNO)}}) {
        SCOPED_TRACE(c.label);
        savelev(-1, 0, SAVE_FREE);
        std::string bad = good;
        bad[squares - 20 + c.at] = c.value;
        put_file(bad);
        EXPECT_FALSE(read_level());
        EXPECT_NE(std::string(getlev_error).find("vault guard"), std::string::npos) << getlev_error;
    }
}

} // namespace
