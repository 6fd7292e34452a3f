// The level living on its own, through the real binary on laid levels: stinking clouds that
// linger, thin and go (and keep their time across levels and saves), and the vault guard who
// comes for a hero in a closed vault and leads them out; the sounds of what a level holds; the
// mail daemon; garlic that grows and spreads.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "laid_rooms.h"
#include "run_game.h"
#include "save_bytes.h"

namespace {

const std::string greet = "sp\nsp\nsp\nsp\n";
const char *const BARBARIAN = "Alice-bar-hum-fem"; // resists poison: coughs and lives
const char *const VALKYRIE = "Alice-val-hum-fem";

// A lit room of four rows, the hero on the up staircase at screen (22, 11), the down staircase
// below it, a scroll of stinking cloud on the down staircase, and a small level below.
const std::string cloud_levels = "level 1 quiet\n"
                                 "\n\n\n\n\n\n\n\n"
                                 "                    --------------------\n"
                                 "                    |..................|\n"
                                 "                    |.<................|\n"
                                 "                    |.>................|\n"
                                 "                    |..................|\n"
                                 "                    --------------------\n"
                                 "object 22 11 ? stinking cloud\n"
                                 "level 2 quiet\n"
                                 "\n\n\n\n\n\n\n\n"
                                 "                    ------------\n"
                                 "                    |..........|\n"
                                 "                    |.<........|\n"
                                 "                    |..........|\n"
                                 "                    ------------\n";

// Aims the cloud four squares east of the hero.
// Picks up the scroll on the stairs below and reads it.
const std::string READ = greet + "j\n,\nr\ne\nsp\n";
const std::string FOUR_EAST = "l\nl\nl\nl\n.\n";

game_run play(const std::string &keys, const char *who = BARBARIAN) {
    return e2e::play_with_messages(who, cloud_levels, keys);
}

using e2e::shows;

// The cloud squares (#) on the room's floor, screen rows 10 to 13 (the cloud of radius 3 four
// squares east of the hero covers 12 of them; its lowest square is wall).
int cloud_squares(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    int n = 0;
    for (size_t y = 10; y <= 13 && y < rows.size(); y++) {
        for (size_t x = 21; x <= 38 && x < rows[y].size(); x++) {
            n += rows[y][x] == '#';
        }
    }
    return n;
}

std::string waits(int n) {
    std::string keys;
    for (int i = 0; i < n; i++) {
        keys += "s\n";
    }
    return keys;
}

TEST(StinkingCloud, TheHeroInsideCoughsOrBurnsEachTurn) {
    // autopickup off: the scroll is picked up by hand
    auto keys = [](const char *after) { return greet + "j\n,\nr\ne\nsp\n" + after; };
    game_run coughed = play(keys(".\n"));
    EXPECT_TRUE(shows(coughed.screen, "あなたは咳きこんだ！"));
    game_run burned = play(keys(".\n"), VALKYRIE);
    EXPECT_TRUE(shows(burned.screen, "何かがあなたの肺を灼いた！"));
    game_run history = play(keys(".\ns\ns\n^P\n"));
    EXPECT_TRUE(shows(history.screen, "あなたは咳きこんだ！\n"));
}

TEST(StinkingCloud, ACloudAwayFromTheHeroIsDrawnThinsAndIsGone) {
    const std::string read = READ + FOUR_EAST;
    game_run made = play(read);
    EXPECT_EQ(cloud_squares(made), 12) << made.screen;
    game_run gone = play(read + waits(14));
    EXPECT_EQ(cloud_squares(gone), 0) << gone.screen;
}

TEST(StinkingCloud, ALevelLeftAndRevisitedKeepsItsCloudWithTheTimeLeft) {
    const std::string read = READ + FOUR_EAST;
    game_run back = play(read + ">\n<\n");
    EXPECT_EQ(cloud_squares(back), 12) << back.screen;
    // away longer than the cloud lives: it is gone on return
    game_run later = play(read + ">\n" + waits(8) + "<\n");
    EXPECT_TRUE(shows(later.screen, "地下:1"));
    EXPECT_EQ(cloud_squares(later), 0) << later.screen;
}

TEST(StinkingCloud, ASaveKeepsTheCloud) {
    temp_game_dir dir;
    const auto levels = laid_levels(dir, cloud_levels);
    const std::pair<std::string, std::string> options = {"MORVANEOPTIONS",
                                                         "msg_window:r,pettype:none,!autopickup"};
    const std::string read = READ + FOUR_EAST;
    game_run saved = run_game({"-u", BARBARIAN}, dir.path(), {levels, options}, read + "S\ny\n");
    ASSERT_TRUE(shows(saved.out + saved.screen, "また会いましょう")) << saved.out;
    game_run restored = run_game({"-u", BARBARIAN}, dir.path(), {levels, options}, "sp\nsp\n");
    EXPECT_EQ(cloud_squares(restored), 12) << restored.screen;
}

// A hang-up at each turn of a cloud over the hero, its last turn before each expiry among them,
// saves the cloud as it was: the restore gives back the same save, and in the turn after it the
// hero coughs as in the unbroken game (the thick cloud thins and lingers, not gone at once).
TEST(StinkingCloud, AHangupAtEveryTurnOfTheCloudRestoresItAndItsNextTurn) {
    const std::vector<std::string> args = {"-n", "-u", BARBARIAN};
    const std::string read = READ + ".\n";
    const std::pair<std::string, std::string> options = {"MORVANEOPTIONS",
                                                         "msg_window:r,pettype:none,!autopickup"};
    auto in_dir = [&](const temp_game_dir &dir) {
        return std::map<std::string, std::string>{laid_levels(dir, cloud_levels), options};
    };
    const char *const cough = "あなたは咳きこんだ！";
    int coughed = 0;
    bool last_coughed = true;
    for (int k = 0; k <= 12; k++) {
        SCOPED_TRACE(testing::Message() << "a hang-up after " << k << " turns of the cloud");
        temp_game_dir whole;
        const game_run unbroken =
            run_game(args, whole.path(), in_dir(whole), read + waits(k) + "s\n");
        temp_game_dir dir;
        const auto env = in_dir(dir);
        run_game(args, dir.path(), env, read + waits(k) + "hangup\n");
        ASSERT_FALSE(read_file(dir.file("Alice.sav")).empty()) << "the hang-up saved the game";
        EXPECT_EQ(e2e::resave_fault(args, dir, env, "Alice.sav"), "");
        const game_run next = run_game(args, dir.path(), env, "sp\nsp\ns\n");
        EXPECT_EQ(shows(next.screen, cough), shows(unbroken.screen, cough))
            << next.screen << unbroken.screen;
        EXPECT_EQ(read_file(dir.file("paniclog")), "");
        coughed += shows(unbroken.screen, cough);
        last_coughed = shows(unbroken.screen, cough);
    }
    EXPECT_GT(coughed, 4) << "the cloud lived and thinned";
    EXPECT_FALSE(last_coughed) << "and was gone by the last turn";
}

const std::string vault_level = e2e::vault_with_corridor;

// Steps onto the gold and back (the first step tells the hero they are in the vault), then
// waits until the guard comes and answers its question with the name.
std::string meet_guard(const std::string &name, bool take_gold) {
    return greet + (take_gold ? "j\nk\n" : "h\nl\n") + "40s\nsp\n" + name + "\n^J\n";
}
// Drops the gold after the guard's three lines.
const std::string DROP_GOLD = "sp\nsp\nsp\nd\n$\n";
// Follows the guard out: to its doorway, then along the corridor it digs to the real one.
const std::string FOLLOW_TO_DOORWAY = "b\ns\nh\n";
const std::string FOLLOW_OUT = "s\nb\nj\nj\n";

game_run play_vault(const std::string &keys) {
    temp_game_dir dir;
    return run_game(
        {"-u", VALKYRIE}, dir.path(),
        {laid_levels(dir, vault_level), {"MORVANEOPTIONS", "msg_window:r,pettype:none"}}, keys);
}

// The vault's rows on the screen, walls whole and nobody but the hero's gold inside.
const char *const VAULT_CLOSED[] = {"                    ----", "                    |.$|",
                                    "                    |..|", "                    ----"};

testing::AssertionResult vault_closed(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    for (int i = 0; i < 4; i++) {
        if (rows.size() <= size_t(9 + i) || rows[size_t(9 + i)] != VAULT_CLOSED[i]) {
            return testing::AssertionFailure() << "the vault is not closed:\n" << run.screen;
        }
    }
    return testing::AssertionSuccess();
}

// The hero stands on the real corridor below the vault, where the guard's corridor met it.
testing::AssertionResult on_the_corridor(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    if (rows.size() > 14 && rows[14].size() > 19 && rows[14][19] == '@') {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the hero is not out:\n" << run.screen;
}

TEST(VaultGuard, TheOwnersNameSendsTheGuardAway) {
    game_run run = play_vault(meet_guard("talvoris", false) + "^P\n");
    EXPECT_TRUE(shows(run.screen, "突然，倉庫の警備員が入ってきた！"));
    EXPECT_TRUE(shows(run.screen, "「見ない顔だな，おまえは誰だ？」-"));
    EXPECT_TRUE(shows(run.screen, "「いや，こりゃ，えーと，お騒がせした．」"));
    game_run after = play_vault(meet_guard("talvoris", false) + "s\n");
    EXPECT_EQ(after.screen.find("@."), std::string::npos) << after.screen;
}

TEST(VaultGuard, AnotherNameWithGoldIsToldToDropItAndLedOutTheCorridorClosingBehind) {
    const std::string keys = meet_guard("Bob", true) + DROP_GOLD + FOLLOW_TO_DOORWAY + FOLLOW_OUT;
    game_run run = play_vault(keys + "^P\n");
    for (const char *line :
         {"「知らんな．」", "「お前の持っている金貨はこの倉庫から盗んだ金貨ばかりだな．」",
          "「それをそっくり戻してから，私の後についてきなさい．」", "突然，警備員は消えた．"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(shows(run.screen, line));
    }
    game_run out = play_vault(keys);
    EXPECT_TRUE(vault_closed(out));
    EXPECT_TRUE(on_the_corridor(out));
}

TEST(VaultGuard, AHeroWithoutGoldIsToldToFollow) {
    game_run run = play_vault(meet_guard("Bob", false));
    EXPECT_TRUE(shows(run.screen, "「知らんな．」  「私の後についてきなさい．」"));
}

TEST(VaultGuard, ASaveInTheGuardsCorridorComesBackToTheSameCorridor) {
    temp_game_dir dir;
    const auto levels = laid_levels(dir, vault_level);
    const std::pair<std::string, std::string> options = {"MORVANEOPTIONS",
                                                         "msg_window:r,pettype:none"};
    const std::string keys = meet_guard("Bob", true) + DROP_GOLD + FOLLOW_TO_DOORWAY;
    game_run saved = run_game({"-u", VALKYRIE}, dir.path(), {levels, options}, keys + "S\ny\n");
    ASSERT_TRUE(shows(saved.out + saved.screen, "また会いましょう")) << saved.out;
    game_run out =
        run_game({"-u", VALKYRIE}, dir.path(), {levels, options}, "sp\nsp\n" + FOLLOW_OUT);
    EXPECT_TRUE(vault_closed(out));
    EXPECT_TRUE(on_the_corridor(out));
}

// A lit room with the hero on its up staircase and the lines given, and a closed vault east.
std::string sounding_level(const std::string &room_row, const std::string &lines) {
    return "level 1 quiet\n"
           "\n\n\n\n\n\n\n\n"
           "                    ------------        ----\n"
           "                    |..........|        |..|\n" +
           room_row +
           "                    |..........|        ----\n"
           "                    ------------\n" +
           lines;
}

TEST(LevelSounds, AFountainAndAVaultAreHeardOverALongSearch) {
    struct sound_case {
        const char *label;
        std::string level;
        std::vector<const char *> heard; // one of them
    };
    const sound_case cases[] = {
        {"fountain",
         sounding_level("                    |.<......{.|        |..|\n", ""),
         {"コポコポという水の音を聞いた．", "降り注ぐ水の音を聞いた．",
          "泉の精が水浴びをする音を聞いた．"}},
        {"vault",
         sounding_level("                    |.<........|        |..|\n",
                        "vault 41 9\nobject 42 10 50 $ gold piece\n"),
         {"警備員のパトロールする音を聞いた．", "誰かがお金を数えている声を聞いた．"}},
    };
    for (const sound_case &c : cases) {
        SCOPED_TRACE(c.label);
        temp_game_dir dir;
        game_run run =
            run_game({"-u", VALKYRIE}, dir.path(),
                     {laid_levels(dir, c.level), {"MORVANEOPTIONS", "msg_window:r,pettype:none"}},
                     greet + "900s\n^P\n");
        bool heard = false;
        for (const char *line : c.heard) {
            heard = heard || run.screen.find(line) != std::string::npos;
        }
        EXPECT_TRUE(heard) << run.screen;
    }
}

// A room to wait in, the hero well fed for the thousands of commands mail takes.
const std::string mail_level = "level 1 quiet\n"
                               "\n\n\n\n\n\n\n\n"
                               "                    ------------\n"
                               "                    |..........|\n"
                               "                    |.<........|\n"
                               "                    |..........|\n"
                               "                    ------------\n"
                               "hero nutrition 5000\n";

// n commands read: a search, then a space (no time, and it ends any --More--).
std::string commands(int n) {
    std::string keys = greet;
    for (int i = 0; i < n; i++) {
        keys += "s\nsp\n";
    }
    return keys;
}

game_run play_mail(const std::string &keys, const char *options = "msg_window:r,pettype:none") {
    temp_game_dir dir;
    return run_game({"-u", VALKYRIE}, dir.path(),
                    {laid_levels(dir, mail_level), {"MORVANEOPTIONS", options}}, keys);
}

bool has_mail(const game_run &run) {
    return run.screen.find("切手の貼られた巻物") != std::string::npos;
}

TEST(MailDaemon, MailComesWithTheOptionAndItsScrollReadsARumor) {
    // the first mail comes within 2100 commands read
    game_run read = play_mail(commands(1100) + "r\ne\nsp\n");
    EXPECT_TRUE(shows(read.screen, "それを読んだ：")) << read.screen;
    game_run none = play_mail(commands(1100) + "i\n", "msg_window:r,pettype:none,!mail");
    EXPECT_FALSE(has_mail(none)) << none.screen;
    // the command after which the scroll is first carried: there the daemon spoke
    int low = 0, high = 1100;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (has_mail(play_mail(commands(mid) + "i\n")) ? high : low) = mid;
    }
    game_run delivered = play_mail(commands(high) + "^P\n");
    EXPECT_TRUE(shows(delivered.screen, "Aliceよ，メールを持ってきたよ．」"));
}

// A lit room with cloves of garlic on every other square of the hero's row.
std::string garlic_level() {
    std::string level = "level 1 quiet\n"
                        "\n\n\n\n\n\n\n\n"
                        "                    ------------------------------\n"
                        "                    |............................|\n"
                        "                    |.<..........................|\n"
                        "                    |............................|\n"
                        "                    |............................|\n"
                        "                    ------------------------------\n"
                        "hero nutrition 5000\n";
    for (int x = 23; x <= 47; x += 2) {
        level += "object " + std::to_string(x) + " 11 % clove of garlic\n";
    }
    return level;
}

TEST(Growths, GarlicOnALitFloorSpreadsOverSomeHundredsOfTurns) {
    auto play_garlic = [](const std::string &keys) {
        temp_game_dir dir;
        return run_game({"-u", VALKYRIE}, dir.path(),
                        {laid_levels(dir, garlic_level()),
                         {"MORVANEOPTIONS", "msg_window:r,pettype:none,!mail"}},
                        keys);
    };
    game_run start = play_garlic(greet);
    game_run later = play_garlic(greet + "1500s\n");
    EXPECT_TRUE(shows(later.screen, "あなたは急ににんにくが床の上で成長していることに気づいた．"));
    auto cloves = [](const game_run &run) {
        int n = 0;
        for (const std::string &row : rows_of(run.screen)) {
            n += int(std::count(row.begin(), row.end(), '%'));
        }
        return n;
    };
    EXPECT_GT(cloves(later), cloves(start)) << later.screen;
}

} // namespace
