// Start-up seen from outside: usage, the -d switch, bad input, the lock and level file 0,
// and the turn loop driven by a key script.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "e2e/run_game.h"
#include "support/wrapped_text.h"

namespace {

const std::string kPath = ZETHRUN_PATH;

// Both usage lines, in order, as one text without line breaks (the console wraps them at its 80
// columns).
std::string usage_text() {
    return "Usage: " + kPath + " [-d dir] -s [-r race] [-p profession] [maxrank] [name]..." +
           "       or" + "       " + kPath +
           " [-d dir] [-u name] [-r race] [-p profession] [-[DX]] [-n] [-I] [-i] [-d]";
}

TEST(Startup, UsageSwitches) {
    for (const char *sw : {"-?", "--help", "/?"}) {
        SCOPED_TRACE(sw);
        temp_game_dir dir;
        game_run run = run_game({sw}, dir.path());
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(test_support::holds_wrapped(run.out, usage_text())) << run.out;
        EXPECT_EQ(run.out.find("\nUsage: "), 0u) << run.out;
    }
}

TEST(Startup, UsageAfterTheDirectorySwitch) {
    temp_game_dir dir;
    mkdir(dir.file("g").c_str(), 0755);
    game_run run = run_game({"-d", "g", "-?"}, dir.path(), {}, "", dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(test_support::holds_wrapped(run.out, usage_text())) << run.out;
}

TEST(Startup, DirectorySwitchNeedsAName) {
    temp_game_dir dir;
    game_run run = run_game({"-d"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Flag -d must be followed by a directory name."), std::string::npos)
        << run.out;
}

TEST(Startup, DirectoryFormsNameTheSameDirectory) {
    std::vector<std::vector<std::string>> forms = {
        {"-d=nosuch"}, {"-d:nosuch"}, {"-d", "nosuch"}, {"-dnosuch"}};
    for (const auto &args : forms) {
        SCOPED_TRACE(args[0]);
        temp_game_dir dir;
        game_run run = run_game(args, dir.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find("Cannot chdir to nosuch."), std::string::npos) << run.out;
    }
}

TEST(Startup, ExistingDirectoryIsTakenInEveryForm) {
    std::vector<std::vector<std::string>> forms = {{"-d=g"}, {"-d:g"}, {"-d", "g"}};
    for (const auto &form : forms) {
        SCOPED_TRACE(form[0]);
        temp_game_dir dir;
        mkdir(dir.file("g").c_str(), 0755);
        // the data libraries lie in the game directory
        for (const char *lib : {"qzshare", "qzushare"}) {
            write_file(dir.file("g/") + lib, read_file(dir.file(lib)));
        }
        std::vector<std::string> args = form;
        args.insert(args.end(), {"-@", "-u", "Alice"});
        // a relative directory is taken from where the game was started
        game_run run = run_game(args, dir.path(), {}, repeat_key(".", 3), dir.path());
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(run.out.find("Cannot chdir"), std::string::npos) << run.out;
        EXPECT_EQ(access(dir.file("g/Alice.0").c_str(), F_OK), 0) << run.out;
    }
}

TEST(Startup, DecIsNotADirectory) {
    temp_game_dir dir;
    game_run run = run_game({"-dec", "-@", "-u", "Alice"}, dir.path(), {}, repeat_key(".", 3));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.out.find("Cannot chdir"), std::string::npos) << run.out;
}

TEST(Startup, OverlongDirectoryIsRefused) {
    temp_game_dir dir;
    std::string longname(100, 'd');
    game_run run = run_game({"-d", longname}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Game directory name too long"), std::string::npos) << run.out;
}

TEST(Startup, MissingGameDirectoryIsFatal) {
    temp_game_dir dir;
    std::string missing = dir.file("nowhere");
    game_run run = run_game({"-u", "Alice"}, dir.path(), {{"ZETHRUNDIR", missing}});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Cannot chdir to " + missing + "."), std::string::npos) << run.out;
}

TEST(Startup, OverlongGameDirectoryIsFatal) {
    temp_game_dir dir;
    std::string deep = dir.path();
    while (deep.size() < 80) {
        deep += "/subdirectory";
        mkdir(deep.c_str(), 0755);
    }
    game_run run = run_game({"-u", "Alice"}, dir.path(), {{"ZETHRUNDIR", deep}});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Game directory name too long"), std::string::npos) << run.out;
}

TEST(Startup, UnknownSwitch) {
    temp_game_dir dir;
    game_run run = run_game({"-zzz"}, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\nUnknown switch: -zzz"), std::string::npos) << run.out;
    EXPECT_TRUE(test_support::holds_wrapped(run.out, usage_text())) << run.out;
}

TEST(Startup, LevelFileZeroHoldsGameOne) {
    temp_game_dir dir;
    game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {}, repeat_key(".", 2));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(read_file(dir.file("Alice.0")), std::string("\x01\x00\x00\x00", 4));
}

TEST(Startup, PlayerNameBecomesAFileSafeBase) {
    temp_game_dir dir;
    game_run run = run_game({"-@", "-u", "x.y z"}, dir.path(), {}, repeat_key(".", 2));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(read_file(dir.file("x_y_z.0")), std::string("\x01\x00\x00\x00", 4));
}

TEST(Startup, OverlongPlayerNameIsCut) {
    temp_game_dir dir;
    std::string name(100, 'n');
    game_run run = run_game({"-@", "-u", name}, dir.path(), {}, repeat_key(".", 2));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(read_file(dir.file(std::string(31, 'n') + ".0")), std::string("\x01\x00\x00\x00", 4));
}

TEST(Startup, NameExpectedAfterU) {
    temp_game_dir dir;
    // The name is then asked for; the script types it.
    game_run run = run_game({"-@", "-u"}, dir.path(), {}, "Bob\n^J\n.\n.\n");
    EXPECT_NE(run.out.find("Player name expected after -u"), std::string::npos) << run.out;
}

std::string first_row(const std::string &screen) {
    return screen.substr(0, screen.find('\n'));
}

TEST(Startup, NewGameGreetsThePlayer) {
    temp_game_dir dir;
    game_run run =
        run_game({"-n", "-p", "val", "-r", "human", "-g", "female", "-a", "neutral", "-u", "Alice"},
                 dir.path(), {}, repeat_key(".", 1));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(first_row(run.screen)
                  .find("Aliceよ，Morvaneの世界へ！このゲームではあなたは人間のワルキューレ("),
              std::string::npos)
        << run.screen;
}

// The first screen of a new hero tells no skill limit raised for the kit: the Ice Mage's cone
// of cold asked for more than its list allowed, on every game.
TEST(Startup, AnIceMagesFirstScreenTellsNoSkillFixed) {
    for (const char *race : {"human", "elf", "gnome"}) {
        SCOPED_TRACE(race);
        temp_game_dir dir;
        game_run run = run_game(
            {"-n", "-p", "ice", "-r", race, "-g", "female", "-a", "neutral", "-u", "Alice"},
            dir.path(), {}, repeat_key(".", 1));
        EXPECT_NE(run.screen.find("Morvaneの世界へ"), std::string::npos) << run.screen;
        EXPECT_EQ(run.screen.find("Fixing"), std::string::npos) << run.screen;
        EXPECT_EQ(run.out.find("Fixing"), std::string::npos) << run.out;
    }
}

TEST(Startup, DebugModeNeedsTheDebugName) {
    struct Case {
        const char *name;
        const char *mode;
        bool explore;
    } cases[] = {
        {"Alice", "-D", true},   // the wrong name quietly becomes explore mode
        {"tolmen", "-D", false}, // the debug-mode name keeps debug mode
        {"Alice", "-X", true},
        {"Alice", "-n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.name);
        temp_game_dir dir;
        // the space takes the greeting's --More--; the explore-mode notice follows it
        game_run run =
            run_game({"-n", c.mode, "-@", "-u", c.name}, dir.path(), {}, repeat_key("sp", 1));
        EXPECT_EQ(run.status, 3) << run.out;
        bool shown =
            first_row(run.screen).find("発見モードではスコアはのらないよ．") != std::string::npos;
        EXPECT_EQ(shown, c.explore) << run.screen;
    }
}

TEST(Startup, ScoreListStartsNoGame) {
    temp_game_dir dir;
    game_run run = run_game({"-s"}, dir.path());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(read_file(dir.file("1lock.0")), "");
    EXPECT_TRUE(run.screen.empty());
}

TEST(Startup, SwitchParsingEndsAtAPlainWord) {
    // "-u Bob" after the plain word is never read: the name comes from the first -u.
    temp_game_dir dir;
    game_run run = run_game({"-n", "-@", "-u", "Alice", "word", "-u", "Bob"}, dir.path(), {},
                            repeat_key(".", 1));
    EXPECT_EQ(run.status, 3) << run.out;
    // Alice's level file 0 holds her game's instance number, then its checkpoint
    EXPECT_EQ(read_file(dir.file("Alice.0")).substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(read_file(dir.file("Bob.0")), "");
}

TEST(Startup, LaterWordIsTriedAsARoleName) {
    temp_game_dir dir;
    game_run run =
        run_game({"-n", "-u", "Alice", "-Samurai", "-r", "human", "-g", "male", "-a", "lawful"},
                 dir.path(), {}, repeat_key(".", 1));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(first_row(run.screen).find("人間の侍"), std::string::npos) << run.screen;
}

TEST(Startup, OverlongWorkingDirectoryIsFatal) {
    temp_game_dir dir;
    std::string deep = dir.path();
    while (deep.size() < 90) {
        deep += "/working";
        mkdir(deep.c_str(), 0755);
    }
    game_run run = run_game({"-u", "Alice"}, dir.path(), {}, "", deep);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Zethrun: current directory path too long"), std::string::npos)
        << run.out;
}

TEST(Startup, TurnLoopRunsAScriptOfRests) {
    temp_game_dir dir;
    game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {}, repeat_key(".", 300));
    // Every key was read as a command, then the script ran out.
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_FALSE(run.screen.empty());
}

// The game cannot write its files: reported naming the file, and the game ends before the first
// key is read. A directory below a plain file refuses even the super-user; the permission bits
// bind everyone else too.
TEST(Startup, UnwritableGameDirectoryIsReported) {
    {
        temp_game_dir dir;
        write_file(dir.file("plain"), "not a directory\n");
        write_file(dir.file("defaults.qz"), "LEVELDIR=" + dir.file("plain") + "/levels\n");
        game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {}, repeat_key(".", 2));
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_TRUE(test_support::holds_wrapped(run.out, "Cannot open " + dir.file("plain") +
                                                             "/levels/Alice.0"))
            << run.out;
    }
    if (geteuid() != 0) {
        temp_game_dir dir;
        chmod(dir.path().c_str(), 0555);
        game_run run = run_game({"-@", "-u", "Alice"}, dir.path(), {}, repeat_key(".", 2));
        chmod(dir.path().c_str(), 0755);
        EXPECT_NE(run.status, 3) << run.out;
        EXPECT_FALSE(run.out.empty());
    }
}

// A terminal that cannot put its cursor anywhere, or one terminfo does not know, is refused
// with words, before a game exists.
TEST(Startup, ATerminalThatCannotShowTheGameIsRefusedPlainly) {
    struct refused {
        const char *term;
        const char *said;
    } cases[] = {
        {"dumb", "この端末（TERM=dumb）はカーソルを画面の好きな位置へ動かせないため"},
        {"no-such-terminal", "端末の種類 TERM=no-such-terminal が terminfo に見つからない"},
    };
    for (const refused &k : cases) {
        SCOPED_TRACE(k.term);
        temp_game_dir dir;
        game_run run = run_game({"-n", "-u", "Bob"}, dir.path(),
                                {{"MORVANE_PRESENTER", "tty"}, {"TERM", k.term}});
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find(k.said), std::string::npos) << run.out;
        EXPECT_NE(access(dir.file("Bob.0").c_str(), F_OK), 0) << "no game was begun";
    }
}

} // namespace
