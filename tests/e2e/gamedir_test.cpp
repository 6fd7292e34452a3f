// The game directory seen from outside: the binary started by any path finds its files, and
// -d moves every file the game reads and writes.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>

#include "e2e/run_game.h"
#include "support/wrapped_text.h"

namespace {

// Names in a directory, without the harness's own files (key script, dump, output).
std::set<std::string> names_in(const std::string &dir) {
    std::set<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != ".." && n[0] != '.') {
                names.insert(n);
            }
        }
        closedir(d);
    }
    return names;
}

void copy_into(const std::string &from, const std::string &dir) {
    std::string cmd = "cp '" + from + "' '" + dir + "/'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

// A game installed as a build leaves it: the binary with its data libraries beside it.
struct installed_game {
    temp_game_dir top;
    std::string inst = top.file("inst");
    installed_game() {
        mkdir(inst.c_str(), 0755);
        copy_into(ZETHRUN_PATH, inst);
        copy_into(top.file("qzshare"), inst);
        copy_into(top.file("qzushare"), inst);
        mkdir(top.file("sub").c_str(), 0755);
        mkdir(top.file("links").c_str(), 0755);
        symlink((inst + "/zethrun").c_str(), top.file("links/zz").c_str());
    }
};

TEST(GameDirectory, BinaryStartedByAnyPathFindsItsFiles) {
    struct start {
        const char *how;
        std::string program; // as typed: relative to cwd, absolute, a link, or a PATH name
        std::string cwd;     // relative to the top directory
        bool on_path;
    };
    const start starts[] = {
        {"relative from above", "inst/zethrun", "", false},
        {"from its own directory", "./zethrun", "inst", false},
        {"up and down", "../inst/zethrun", "sub", false},
        {"absolute", "", "sub", false},
        {"through a symbolic link", "links/zz", "", false},
        {"on the search path", "zethrun", "sub", true},
    };
    for (const start &s : starts) {
        SCOPED_TRACE(s.how);
        installed_game g;
        std::string program = s.program.empty() ? g.inst + "/zethrun" : s.program;
        std::map<std::string, std::string> env = {{"ZETHRUNDIR", ""}};
        if (s.on_path) {
            env["PATH"] = g.inst + ":/usr/bin:/bin";
        }
        std::string cwd = s.cwd.empty() ? g.top.path() : g.top.file(s.cwd);
        game_run run =
            run_game({"-@", "-u", "Alice"}, g.top.path(), env, repeat_key(".", 3), cwd, program);
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(run.out.find("cannot write record"), std::string::npos) << run.out;
        std::set<std::string> files = names_in(g.inst);
        EXPECT_TRUE(files.count("record")) << run.out;
        EXPECT_TRUE(files.count("Alice.0")) << run.out;
        EXPECT_FALSE(files.count("QZPERM_lock"));
        // nothing of the game's lands where it was started from
        for (const std::string &n : cwd == g.inst ? std::set<std::string>{} : names_in(cwd)) {
            EXPECT_TRUE(n == "inst" || n == "sub" || n == "links" || n == "qzshare" ||
                        n == "qzushare" || n == "MORVANE1.tib" || n == "MORVANEo.tib" ||
                        n == "zethrun")
                << "left in the working directory: " << n;
        }
    }
}

TEST(GameDirectory, DirectorySwitchMovesEveryFile) {
    installed_game g;
    std::string data = g.top.file("data");
    mkdir(data.c_str(), 0755);
    copy_into(g.top.file("qzshare"), data);
    copy_into(g.top.file("qzushare"), data);
    unlink((g.inst + "/qzshare").c_str());
    unlink((g.inst + "/qzushare").c_str());
    for (const char *form : {"-d", "-d="}) {
        SCOPED_TRACE(form);
        std::vector<std::string> args = {form[2] ? std::string(form) + "../data" : "-d"};
        if (!form[2]) {
            args.push_back("../data");
        }
        args.insert(args.end(), {"-@", "-u", "Alice"});
        game_run run = run_game(args, g.top.path(), {{"ZETHRUNDIR", ""}}, repeat_key(".", 3),
                                g.top.file("sub"), g.inst + "/zethrun");
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(names_in(g.inst), std::set<std::string>{"zethrun"});
        std::set<std::string> files = names_in(data);
        EXPECT_TRUE(files.count("Alice.0")) << run.out;
        EXPECT_TRUE(files.count("record")) << run.out;
        EXPECT_TRUE(names_in(g.top.file("sub")).empty());
        unlink((data + "/Alice.0").c_str());
    }
}

TEST(GameDirectory, RelativeGameDirectoryVariableIsTakenOnce) {
    installed_game g;
    game_run run = run_game({"-@", "-u", "Alice"}, g.top.path(), {{"ZETHRUNDIR", "inst"}},
                            repeat_key(".", 3), g.top.path());
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.out.find("cannot write record"), std::string::npos) << run.out;
    EXPECT_TRUE(names_in(g.inst).count("Alice.0"));
}

TEST(GameDirectory, WarningWaitReadsTheNextKeyAndTheGameGoesOn) {
    temp_game_dir dir;
    // The option error is shown before the windows; Enter is the first key of the script.
    game_run run = run_game({"-n", "-@", "-u", "Alice"}, dir.path(),
                            {{"MORVANEOPTIONS", "frobnicate"}}, "x\n^J\n.\n.\n");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("Hit <Enter> to continue."), std::string::npos) << run.out;
    EXPECT_NE(run.screen.find("地下:1"), std::string::npos) << run.screen;
}

// A game installed in a directory of Japanese name: the binary with its data libraries beside it.
struct japanese_install {
    temp_game_dir top;
    std::string inst = top.file("遊び場");
    japanese_install() {
        mkdir(inst.c_str(), 0755);
        copy_into(ZETHRUN_PATH, inst);
        copy_into(top.file("qzshare"), inst);
        copy_into(top.file("qzushare"), inst);
    }
};

// A game directory of Japanese name is one like any other, however it is named and whatever the
// console's code: the game is played there and its files are made there.
TEST(GameDirectory, AGameDirectoryOfJapaneseNameIsPlayedThere) {
    struct start {
        const char *how;
        std::vector<std::string> args;
        std::string setting; // ZETHRUNDIR, or none: the binary's own directory
        const char *options;
    };
    japanese_install g;
    const start starts[] = {
        {"named by the setting", {}, g.inst, "!legacy"},
        {"named by -d", {"-d", g.inst}, "", "!legacy"},
        {"the binary's own", {}, "", "!legacy"},
        {"with a console of EUC-JP", {}, g.inst, "!legacy,kcode:E"},
        {"with a console of JIS", {}, g.inst, "!legacy,kcode:J"},
    };
    for (const start &s : starts) {
        SCOPED_TRACE(s.how);
        std::vector<std::string> args = s.args;
        args.insert(args.end(), {"-n", "-u", "花子", "-p", "Valkyrie", "-@"});
        game_run run =
            run_game(args, g.top.path(), {{"ZETHRUNDIR", s.setting}, {"MORVANEOPTIONS", s.options}},
                     repeat_key(".", 3), g.top.path(), g.inst + "/zethrun");
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.screen.find("地下:1"), std::string::npos) << run.out << run.screen;
        std::set<std::string> files = names_in(g.inst);
        EXPECT_TRUE(files.count("花子.0")) << run.out;
        EXPECT_TRUE(files.count("record")) << run.out;
        unlink((g.inst + "/花子.0").c_str());
        unlink((g.inst + "/花子.1").c_str());
    }
}

// What the start tells of a game directory and a program of Japanese name shows them in their
// own characters: the level file 0 that cannot be opened with the player's name after it, and
// the program in the usage text.
TEST(GameDirectory, AStartRefusalShowsAJapaneseDirectoryAndProgramInTheirOwnCharacters) {
    struct row {
        const char *what;
        std::vector<std::string> args;
        std::string blocked; // a directory made where level file 0 goes
        std::string setting; // ZETHRUNDIR, or none: the binary's own directory
        std::vector<std::string> told;
    };
    japanese_install g;
    const row rows[] = {
        {"level file 0 of a plain name",
         {"-n", "-u", "Alice", "-p", "Valkyrie", "-@"},
         "Alice.0",
         "",
         {"Cannot open " + g.inst + "/Alice.0 ("}},
        {"level file 0 of a Japanese name",
         {"-n", "-u", "花子", "-p", "Valkyrie", "-@"},
         "花子.0",
         "",
         {"Cannot open " + g.inst + "/花子.0 ("}},
        {"the usage text, the game directory elsewhere",
         {"-zz"},
         "",
         g.top.path(),
         {"Unknown switch: -zz", "Usage: " + g.inst + "/zethrun [-d dir]",
          g.inst + "/zethrun [-d dir] [-u name]"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        const std::string blocked = g.inst + "/" + r.blocked;
        if (!r.blocked.empty()) {
            ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
        }
        game_run run = run_game(r.args, g.top.path(), {{"ZETHRUNDIR", r.setting}},
                                repeat_key(".", 3), g.top.path(), g.inst + "/zethrun");
        EXPECT_NE(run.status, 3) << "refused before any key\n" << run.out;
        for (const std::string &text : r.told) {
            // (what the console prints it wraps at 80 columns)
            EXPECT_TRUE(test_support::holds_wrapped(run.out, text)) << text << "\n" << run.out;
        }
        if (!r.blocked.empty()) {
            rmdir(blocked.c_str());
        }
    }
}

} // namespace
