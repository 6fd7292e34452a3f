// The start refused, seen from outside: a data library that cannot serve, an empty setting, an
// outside text of any length or content, and a fatal error while the screen is up. Each refusal
// says what is wrong at once, in its own words, before anything waits for the player.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "support/wrapped_text.h"

namespace {

const std::vector<std::string> kAlice = {"-n", "-u", "Alice", "-p", "Valkyrie", "-@"};

bool exists(const std::string &path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string built(const char *name) {
    return read_file(std::string(MORVANE_GAMEDIR) + "/" + name);
}

// A game started through env(1), which can give a variable an empty value.
game_run run_with(const temp_game_dir &dir, const std::vector<std::string> &settings,
                  const std::vector<std::string> &args, const std::string &keys,
                  const std::map<std::string, std::string> &env = {}) {
    std::vector<std::string> all = settings;
    all.push_back(ZETHRUN_PATH);
    all.insert(all.end(), args.begin(), args.end());
    return run_game(all, dir.path(), env, keys, "", "env");
}

// The libraries as the game finds them in its directory: a library that is cut short, not a
// library, missing, or the other library in its place is refused before any question or screen,
// naming the file and what is wrong with it; a saved game waiting there is left as it was.
TEST(StartRefusal, ADataLibraryThatCannotServeIsNamedWithWhatIsWrongBeforeAnythingIsAsked) {
    const std::string share = built("qzshare"), ushare = built("qzushare");
    ASSERT_GT(share.size(), 100000u);
    struct row {
        const char *name;
        std::string qzshare, qzushare; // "" for a library that is not there
        const char *refused;
        std::string why;
    };
    const row rows[] = {
        {"qzshare cut short", share.substr(0, 100000), ushare, "qzshare",
         "it is cut short: 100000 of its " + std::to_string(share.size()) + " bytes"},
        {"the two swapped", ushare, share, "qzshare", "it is the data library qzushare"},
        {"qzshare copied over qzushare", share, share, "qzushare",
         "it is the data library qzshare"},
        {"qzushare missing", share, "", "qzushare", "No such file or directory"},
        {"no library at all", "not a library\n", ushare, "qzshare", "its directory is damaged"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        temp_game_dir dir;
        const game_run saved = run_game(kAlice, dir.path(), {no_pet()}, greeting_keys + "S\ny\n");
        const std::string save = read_file(dir.file("Alice.sav"));
        ASSERT_FALSE(save.empty()) << saved.out << saved.screen;
        for (const auto &[file, bytes] :
             {std::pair{"qzshare", r.qzshare}, {"qzushare", r.qzushare}}) {
            unlink(dir.file(file).c_str());
            if (!bytes.empty()) {
                write_file(dir.file(file), bytes);
            }
        }
        const game_run run = run_game(kAlice, dir.path(), {no_pet()}, "y\n^J\nsp\nsp\n");
        EXPECT_EQ(run.status, 1) << run.out << run.screen;
        EXPECT_TRUE(test_support::holds_wrapped(
            run.out, "Cannot open the data library " + dir.file(r.refused) + " (" + r.why + ")."))
            << run.out;
        EXPECT_EQ(run.out.find("Oops"), std::string::npos) << run.out;
        EXPECT_TRUE(run.screen.empty()) << "no key was read\n" << run.screen;
        EXPECT_EQ(read_file(dir.file("Alice.sav")), save);
        EXPECT_FALSE(exists(dir.file("Alice.0")));
        EXPECT_EQ(read_file(dir.file("paniclog")), "");
    }
    // both whole again: the saved game comes back
    temp_game_dir dir;
    run_game(kAlice, dir.path(), {no_pet()}, greeting_keys + "S\ny\n");
    const game_run back = run_game(kAlice, dir.path(), {no_pet()}, "sp\nsp\nsp\n");
    EXPECT_EQ(back.status, 3) << back.out;
    EXPECT_NE(back.screen.find("地下:1"), std::string::npos) << back.screen;
}

// A fatal error while the screen is up: the screen that waits for Enter says what went wrong
// under its "Oops...", and no stray character stands before it.
TEST(StartRefusal, AFatalErrorOnTheScreenShowsItsReasonBeforeItWaits) {
    temp_game_dir dir;
    write_file(dir.file("other.txt"), "nothing here\n");
    const std::string pack = std::string(MORVANE_GAMEDIR) + "/librarian '" + dir.file("qzshare") +
                             "' other='" + dir.file("other.txt") + "'";
    ASSERT_EQ(std::system(pack.c_str()), 0);
    // the question of the random hero answered, then the wait for Enter meets the script's end
    const game_run run = run_game({"-n", "-u", "Alice-val-hum-fem"}, dir.path(), {}, "y\n");
    ASSERT_EQ(run.status, 3) << run.out;
    const std::vector<std::string> rows = rows_of(run.screen);
    size_t oops = 0;
    while (oops < rows.size() && rows[oops] != "Oops...") {
        oops++;
    }
    ASSERT_LT(oops + 2, rows.size()) << run.screen;
    EXPECT_TRUE(oops == 0 || rows[oops - 1].empty()) << run.screen;
    EXPECT_EQ(rows[oops + 1].rfind("Cannot open dungeon description - \"dungeon\" from", 0), 0u)
        << run.screen;
    EXPECT_TRUE(test_support::holds_wrapped(run.screen, "\"" + dir.file("qzshare") +
                                                            "\" file! Hit <Enter> to continue."))
        << run.screen;
}

// A variable given empty is no setting: the game goes on as without it.
TEST(StartRefusal, AnEmptySettingIsNoSetting) {
    {
        SCOPED_TRACE("ZETHRUNDIR empty: the game directory from KELMDIR");
        temp_game_dir dir;
        const game_run run = run_with(dir, {"ZETHRUNDIR=", "KELMDIR=" + dir.path()}, kAlice,
                                      greeting_keys, {no_pet()});
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.screen.find("地下:1"), std::string::npos) << run.out << run.screen;
        EXPECT_TRUE(exists(dir.file("Alice.0")));
    }
    {
        SCOPED_TRACE("MORVANEOPTIONS empty: the options of ZETHRUNOPTIONS");
        temp_game_dir dir;
        const game_run run =
            run_with(dir, {"MORVANEOPTIONS=", "ZETHRUNOPTIONS=time,pettype:none,!legacy"}, kAlice,
                     greeting_keys);
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.screen.find("歩:1"), std::string::npos) << run.screen;
    }
    {
        SCOPED_TRACE("TERM empty: told as not set");
        temp_game_dir dir;
        const game_run run =
            run_with(dir, {"TERM="}, kAlice, greeting_keys, {{"MORVANE_PRESENTER", "tty"}});
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_TRUE(test_support::holds_wrapped(
            run.out, "端末の種類 TERM が設定されていないため，画面を表示できません．"))
            << run.out;
    }
}

// An outside text in a refusal (a setting, a directory name, an argument) is shown in its own
// characters, and cut with "..." past a couple of lines, so the refusal's words stay whole and in
// view whatever its length; a control character in it is shown as '?', never sent to the
// terminal.
TEST(StartRefusal, AnOutsideTextInARefusalIsShownInItsOwnCharactersAndBounded) {
    temp_game_dir dir;
    const std::string huge_term(100000, 'x');
    const std::string long_dir = dir.path() + "/" + std::string(3000, 'd');
    const std::string missing = dir.file("ゲームなし");
    const std::string long_switch = "-" + std::string(5000, 'q');
    struct row {
        const char *name;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::vector<std::string> told; // each whole
    };
    const row rows[] = {
        {"a TERM of 100 kB",
         kAlice,
         {{"MORVANE_PRESENTER", "tty"}, {"TERM", huge_term}},
         {"端末の種類 TERM=xxxxxxxxxx", "x... が terminfo に見つからないため，",
          "TERM を確かめてください．"}},
        {"a TERM with an escape sequence",
         kAlice,
         {{"MORVANE_PRESENTER", "tty"}, {"TERM", "ab\x1b[31mred"}},
         {"端末の種類 TERM=ab?[31mred が terminfo に見つからないため"}},
        {"a game directory of 3,000 characters",
         kAlice,
         {{"ZETHRUNDIR", long_dir}},
         {"Game directory name too long: " + dir.path() + "/ddd", "ddd..."}},
        {"a missing game directory of Japanese name",
         kAlice,
         {{"ZETHRUNDIR", missing}},
         {"Cannot chdir to " + missing + "."}},
        {"an unknown switch of 5,000 characters",
         {"-d", dir.path(), long_switch},
         {},
         {"Unknown switch: -qqq", "qqq...", "Usage: "}},
        {"an unknown switch of Japanese",
         {"-d", dir.path(), "-ゲーム"},
         {},
         {"Unknown switch: -ゲーム"}},
        {"a presenter's name of 3,000 characters",
         kAlice,
         {{"MORVANE_PRESENTER", std::string(3000, 'p')}, {"TERM", "dumb"}},
         {"unknown presenter \"ppp", "ppp...\"; using tty"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const game_run run = run_game(r.args, dir.path(), r.env, "y\n^J\n");
        EXPECT_NE(run.status, 3) << "refused before any key\n" << run.out.substr(0, 2000);
        EXPECT_LT(run.out.size(), 1200u) << run.out.substr(0, 2000);
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out.substr(0, 2000);
        for (const std::string &text : r.told) {
            // (what the console prints it wraps at 80 columns)
            EXPECT_TRUE(test_support::holds_wrapped(run.out, text)) << text << "\n"
                                                                    << run.out.substr(0, 2000);
        }
    }
}

} // namespace
