// The sounds of the level: nothing is heard by a hero who cannot hear, a vault or shop flag
// without its room is forgotten, and what fires always ends the turn's sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "monsters/monster_fixture.h"

#include "core/flag.h"
#include "core/hero.h"
#include "dungeon/mkroom.h"
#include "society/sounds.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;

class LevelSoundTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 3, 20, 10, 8, 6);
        told().clear();
    }
    // The lines told over many turns.
    size_t lines_over(int turns) {
        told().clear();
        for (int i = 0; i < turns; i++) {
            dosounds();
        }
        return told().size();
    }
};

TEST_F(LevelSoundTest, AFountainIsHeardNowAndThenUnlessTheHeroCannotHear) {
    level.flags.fountain_count = 1;
    EXPECT_GT(lines_over(4000), 0u);
    for (const char *why : {"deaf", "engulfed", "under water"}) {
        SCOPED_TRACE(why);
        flags.sound = std::string(why) != "deaf";
        u.status_bits = std::string(why) == "engulfed"      ? hero_state::engulfed
                        : std::string(why) == "under water" ? hero_state::underwater
                                                            : 0;
        EXPECT_EQ(lines_over(4000), 0u);
    }
}

TEST_F(LevelSoundTest, AVaultOrShopFlagWithoutItsRoomIsForgottenSilently) {
    level.flags.has_vault = 1;
    level.flags.has_shop = 1;
    EXPECT_EQ(lines_over(4000), 0u);
    EXPECT_FALSE(level.flags.has_vault);
    EXPECT_FALSE(level.flags.has_shop);
}

TEST_F(LevelSoundTest, ASoberHeroHearsOnlyTheSoberRows) {
    level.flags.fountain_count = 1;
    level.flags.sink_count = 1;
    lines_over(20000);
    for (const std::string &line : told()) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("ソーダの泉"), std::string::npos);
        EXPECT_EQ(line.find("皿を洗う"), std::string::npos);
    }
}

// The water is heard beside anything else, but the first room heard ends the turn's sounds:
// never two rooms in one turn, so never more than three lines.
TEST_F(LevelSoundTest, TheFirstRoomHeardSilencesTheRestOfTheTurn) {
    rooms[0].kind = RM_ZOO;
    for (int x = 10; x < 14; x++) {
        ASSERT_NE(put(PM_JACKAL, x, 4), nullptr);
    }
    level.flags.fountain_count = 1;
    level.flags.sink_count = 1;
    level.flags.has_swamp = level.flags.spooky = level.flags.has_zoo = 1;
    size_t most = 0, rooms_heard = 0;
    for (int i = 0; i < 200000; i++) {
        told().clear();
        dosounds();
        size_t water = 0;
        for (const std::string &line : told()) {
            water += line.find("水") != std::string::npos || line.find("泉") != std::string::npos ||
                     line.find("がらがら") != std::string::npos;
        }
        EXPECT_LE(told().size() - water, 1u) << "turn " << i;
        rooms_heard += told().size() - water;
        most = std::max(most, told().size());
    }
    EXPECT_GT(rooms_heard, 0u);
    EXPECT_LE(most, 3u);
}

} // namespace
