// A game whose terminal goes ends, saved when it can be, within seconds: held at a key by its
// script, with its key file or its whole directory taken away as well; and a game in a real
// terminal (tmux) closed under it has ended, saved, once the pane is gone.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

// The process whose working directory is `dir` (a game moves into its game directory); 0 when
// none is found within ten seconds.
pid_t process_in(const std::string &dir) {
    for (int look = 0; look < 1000; look++) {
        if (DIR *proc = opendir("/proc")) {
            while (const dirent *e = readdir(proc)) {
                const std::string pid = e->d_name;
                if (pid.find_first_not_of("0123456789") != std::string::npos) {
                    continue;
                }
                std::error_code ec;
                const auto cwd = std::filesystem::read_symlink("/proc/" + pid + "/cwd", ec);
                if (!ec && cwd == dir) {
                    closedir(proc);
                    return static_cast<pid_t>(std::stol(pid));
                }
            }
            closedir(proc);
        }
        usleep(10 * 1000);
    }
    return 0;
}

TEST(GoneTerminal, AGameHeldAtAKeyEndsWithinSecondsOnceItsTerminalIsGone) {
    struct gone_case {
        const char *name;
        bool directory_too; // the game directory goes with the key file
    };
    const gone_case cases[] = {{"its key file gone", false}, {"its directory gone", true}};
    for (const gone_case &c : cases) {
        SCOPED_TRACE(c.name);
        temp_game_dir dir;
        // the player waits at the first key for a file that never comes: a minute at most
        const std::string keys = greeting_keys + "await " + dir.file("never") + "\nS\ny\n";
        game_run run;
        const auto started = std::chrono::steady_clock::now();
        std::chrono::steady_clock::time_point ended;
        std::thread game([&] {
            run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(), {no_pet()}, keys);
            ended = std::chrono::steady_clock::now();
        });
        const pid_t pid = process_in(dir.path());
        // at its key once its game is on file (the wait is the first key after the greeting)
        for (int i = 0; i < 1000 && access(dir.file("Alice.0").c_str(), F_OK) != 0; i++) {
            usleep(10 * 1000);
        }
        usleep(500 * 1000);
        std::error_code ec;
        std::filesystem::remove(dir.file(".keys"), ec);
        if (c.directory_too) {
            std::filesystem::remove_all(dir.path(), ec);
        }
        const auto hung_up = std::chrono::steady_clock::now();
        if (pid > 0) {
            kill(pid, SIGHUP);
        }
        game.join();
        ASSERT_GT(pid, 0) << "the game was not found running";
        const auto took = std::chrono::duration_cast<std::chrono::seconds>(ended - hung_up);
        EXPECT_LT(took.count(), 20)
            << "the game went on " << took.count() << " s after its terminal was gone";
        EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(ended - started).count(), 55)
            << "the game ended at the end of the wait, not at the hang-up";
        EXPECT_LT(run.status, 128) << "no signal ended the game: " << run.status;
        if (!c.directory_too) {
            EXPECT_EQ(run.status, 1) << run.out;
            EXPECT_TRUE(std::filesystem::exists(dir.file("Alice.sav"))) << "saved at the hang-up";
        }
    }
}

TEST(GoneTerminal, AGameInATerminalClosedUnderItHasEndedSavedOnceThePaneIsGone) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane s("morvane_gone");
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(start_laid_game(s, dir, small_room_with(""), "地下:1")) << s.screen();
    s.type("i");
    ASSERT_TRUE(s.wait_for(" - ")) << s.screen();
    s.close();
    EXPECT_TRUE(std::filesystem::exists(dir.file("Alice.sav")))
        << "the game saved at the closed terminal before the pane was gone";
    EXPECT_FALSE(std::filesystem::exists(dir.file("Alice.0"))) << "and left no game in play";
}

} // namespace
