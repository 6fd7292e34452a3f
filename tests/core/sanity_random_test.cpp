// The consistency check after every turn of a debug-mode game of random keys: a sound game
// reports nothing. The game runs whole in a child (start-up, the turn loop, its end), and every
// line the check writes on the message window lands in a file the test reads.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/allmain.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/pcmain.h"
#include "platform/windows.h"
#include "support/game_state.h"
#include "support/random_keys.h"
#include "support/temp_root.h"

namespace {

std::string reports_file;
void (*port_putstr)(winid, int, const char *) = nullptr;

// Every line the check writes goes on as the port shows it, and into the file.
void record_reports(winid w, int attr, const char *text) {
    if (w == WIN_MESSAGE && std::strstr(text, "sanity")) {
        if (FILE *f = std::fopen(reports_file.c_str(), "a")) {
            std::fprintf(f, "%s\n", text);
            std::fclose(f);
        }
    }
    port_putstr(w, attr, text);
}

// Plays the keys in a debug-mode game with the check on; the game ends when the keys do.
[[noreturn]] void play_checked(const std::string &dir, const std::string &keys) {
    setenv("ZETHRUNDIR", dir.c_str(), 1);
    setenv("MORVANE_CLOCK", "1704067200", 1);
    const std::string script = dir + "/keys";
    std::ofstream(script) << "sp\nsp\nsp\nsp\n" << keys;
    setenv("MORVANE_KEYS", script.c_str(), 1);
    setenv("MORVANE_DUMP", (dir + "/screen").c_str(), 1);
    setenv("MORVANEOPTIONS", "pettype:none", 1);
    char a0[] = "zethrun", a1[] = "-D", a2[] = "-n", a3[] = "-@", a4[] = "-u", a5[] = "tolmen";
    char *argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    pcmain(6, argv);
    iflags.sanity_check = 1;
    u.hp = u.hp_max = 30000; // a long life, so that most of the keys are played
    port_putstr = windowprocs.win_putstr;
    windowprocs.win_putstr = record_reports;
    moveloop();
    _exit(2); // the turn loop never returns
}

bool ended_whole(int status) {
    return WIFEXITED(status) &&
           (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
}

TEST(SanityOverRandomKeys, ASoundGameReportsNothing) {
    // no shell, save (S, ^S), quit (Q, ^Q), extended command (its panic and quit), suspend or
    // stairs out of the dungeon
    const std::string skip = "!SQ#\x11\x13\x1A<";
    for (uint32_t seed : {31u, 2718u}) {
        SCOPED_TRACE(seed);
        const std::string dir = test_support::make_temp_dir("sanity");
        ASSERT_FALSE(dir.empty());
        for (const char *lib : {"qzshare", "qzushare"}) {
            std::filesystem::copy_file(test_support::game_dir() + lib, dir + "/" + lib);
        }
        reports_file = dir + "/reports";
        const std::string keys = random_key_lines(seed, 10000, skip);
        // the game ends when the keys run out (3), or earlier when a death is let be (0, 1)
        EXPECT_EXIT(play_checked(dir, keys), ended_whole, "");
        std::ifstream in(reports_file);
        const std::string reports((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
        EXPECT_EQ(reports, "") << "the check found a fault";
    }
}

} // namespace
