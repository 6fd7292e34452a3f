// Drinking through the real binary on rooms laid by hand: plain water, a blessed monster
// detection on a level with nobody else, and a fountain drunk from, and floated over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

// A lit room with a fountain north-east of the square east of the stairs.
std::string room_with(const std::string &things) {
    return "level 1 quiet\n" + things +
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |...{......|\n"
           "                    |.<........|\n"
           "                    |..........|\n"
           "                    ------------\n";
}

// A valkyrie, with what the laid room holds.
game_run play(const std::string &things, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", "Alice-val-hum-fem"}, dir.path(),
                    {laid_levels(dir, room_with(things)), no_pet()}, "sp\nsp\nsp\nsp\n" + keys);
}

// The letter of the n-th thing she picks up (from 0), as a key of the script.
std::string picked(int n = 0) {
    static const char first = letter_after_pack(play("", "i\n").screen);
    return std::string(1, static_cast<char>(first + n)) + "\n";
}

std::string top_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}

TEST(DrinkE2e, PotionsTellWhatTheyAre) {
    struct row {
        const char *object, *top;
    };
    const row rows[] = {
        {"object 23 11 ! water\n", "水のような味がする．"},
        {"object 23 11 blessed ! monster detection\n", "あなたは心細くなった．--More--"},
        {"object 23 11 ! booze\n", "うぇっぷ！これは燃料オイルのような味がする！--More--"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.object);
        game_run run = play(r.object, "l\nq\n" + picked());
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_line(run), r.top) << run.screen;
    }
}

TEST(DrinkE2e, AFountainIsDrunkFromAndALevitatingHeroFloatsAboveIt) {
    // 'u' from the square east of the stairs is the fountain
    game_run run = play("", "l\nu\nq\n.\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run).find("泉の遥か上方"), std::string::npos) << run.screen;
    EXPECT_NE(top_line(run), "") << run.screen;
    run = play("object 23 11 blessed ! levitation\n", "l\nq\n" + picked() + "u\nq\n.\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "あなたは泉の遥か上方に浮いている．") << run.screen;
    // nothing was rolled: stepping off, the fountain is still there
    run = play("object 23 11 blessed ! levitation\n", "l\nq\n" + picked() + "u\nq\n.\nl\n");
    EXPECT_NE(run.screen.find("|...{@"), std::string::npos) << run.screen;
}

} // namespace

namespace {

// A blessed scroll, blessed water (clear), a cursed gain energy and booze on the square east of
// the stairs, picked up together: the booze first, the scroll last.
const char *const dipping_kit = "object 23 11 blessed ? identify\n"
                                "object 23 11 blessed ! water\n"
                                "object 23 11 cursed ! gain energy\n"
                                "object 23 11 ! booze\n";

const std::string dip = "l\nsp\nsp\n#\nd\ni\np\n^J\n";

TEST(DipE2e, ABlessedScrollInHolyWaterIsInterestingAndTheWaterStays) {
    game_run run = play(dipping_kit, dip + picked(3) + picked(2));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run), "面白い．．．") << run.screen;
    run = play(dipping_kit, dip + picked(3) + picked(2) + "i\n");
    EXPECT_NE(run.screen.find(picked(2).substr(0, 1) + " - 澄んだ薬"), std::string::npos)
        << run.screen;
}

TEST(DipE2e, ACursedPotionMixedWithAnotherExplodes) {
    game_run run = play(dipping_kit, dip + picked(1) + picked(0));
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(top_line(run).rfind("薬は調合された．．．  バーン！爆発した！", 0), 0u) << run.screen;
    run = play(dipping_kit, dip + picked(1) + picked(0) + "i\n");
    EXPECT_EQ(run.screen.find(picked(0).substr(0, 1) + " - "), std::string::npos) << run.screen;
    EXPECT_EQ(run.screen.find(picked(1).substr(0, 1) + " - "), std::string::npos) << run.screen;
}

} // namespace
