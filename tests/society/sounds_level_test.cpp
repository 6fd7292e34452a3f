// The sounds of the level: nothing is heard by a hero who cannot hear, a vault or shop flag
// without its room is forgotten, and what fires always ends the turn's sounds.
#include <gtest/gtest.h>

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
        u.status_bits = std::string(why) == "engulfed"      ? US_SWALLOWED
                        : std::string(why) == "under water" ? US_UNDERWATER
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

} // namespace
