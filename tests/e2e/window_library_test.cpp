// The window library is loaded only when a window is opened: the binary does not depend on it,
// a game in the terminal maps none of it, and a machine without it still plays in text.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"

namespace {

// Libraries of the window and its display, as a dependency list or a memory map names them.
bool names_a_window_library(const std::string &text) {
    for (const char *name : {"libSDL2", "libX11", "libxcb", "libwayland"}) {
        if (text.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(WindowLibraryTerminal, ATerminalGameMapsNoWindowLibrary) {
    std::string needs = capture_output(std::string("ldd ") + ZETHRUN_PATH);
    ASSERT_NE(needs.find("libc.so"), std::string::npos) << needs;
    EXPECT_FALSE(names_a_window_library(needs)) << needs;
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane s("morvane_window_library");
    ASSERT_TRUE(s.started());
    // a display is there: the terminal game still has no use for the window library
    write_file(dir.file("run.sh"),
               "cd " + dir.path() + "\necho $$ >" + dir.file("pid") + "\nDISPLAY=:0 ZETHRUNDIR=" +
                   dir.path() + " MORVANE_CLOCK=1704067200 MORVANEOPTIONS=pettype:none,!legacy " +
                   sanitizer_env() + "exec " + ZETHRUN_PATH + " -n -p Valkyrie -@ -u Alice\n");
    s.type("clear; sh " + dir.file("run.sh"));
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("Morvaneの世界へ")) << s.screen();
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("地下:1")) << s.screen();
    std::string pid = read_file(dir.file("pid"));
    while (!pid.empty() && pid.back() == '\n') {
        pid.pop_back();
    }
    ASSERT_FALSE(pid.empty());
    std::string maps = read_file("/proc/" + pid + "/maps");
    ASSERT_NE(maps.find("zethrun"), std::string::npos) << maps;
    EXPECT_FALSE(names_a_window_library(maps)) << maps;
    EXPECT_TRUE(saved_with_s(s, dir, "Alice")) << s.screen();
}

// The file the dynamic loader finds for the window library; empty when it is not installed.
std::string window_library_file() {
    void *lib = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) {
        return "";
    }
    std::string path;
    link_map *map = nullptr;
    char real[PATH_MAX];
    if (dlinfo(lib, RTLD_DI_LINKMAP, &map) == 0 && map && realpath(map->l_name, real)) {
        path = real;
    }
    dlclose(lib);
    return path;
}

// With the window library gone (nothing but an empty file where the loader finds it, in a mount
// namespace of the game's own), a window asked for is refused with a word and the game plays in
// the terminal; tiles asked for are refused as tiles without a window are.
TEST(WindowLibrary, WithoutTheWindowLibraryTheGamePlaysInTheTerminal) {
    const std::string lib = window_library_file();
    if (lib.empty()) {
        GTEST_SKIP() << "the window library is not installed: nothing to take away";
    }
    // root makes the namespace itself; anyone else (and root in a chroot, where no user
    // namespace may be made) as the root of a user namespace of their own
    const std::string unshare = geteuid() == 0 ? "-m" : "-rm";
    if (std::system(("unshare " + unshare + " true >/dev/null 2>&1").c_str()) != 0) {
        GTEST_SKIP() << "no mount namespace can be made here";
    }
    struct case_ {
        const char *presenter;
        const char *options;
        const char *told;
        const char *keys;
    } cases[] = {
        {"sdl", "", "no window library (", "sp\nsp\n^[\n"},
        // (the refusal waits for Enter)
        {"tty", "video:vga", "Reverting to TTY mode, tile initialization failure (8).",
         "^M\nsp\n^[\n"},
    };
    for (const case_ &c : cases) {
        SCOPED_TRACE(c.presenter);
        temp_game_dir dir;
        std::map<std::string, std::string> env = {{"MORVANE_PRESENTER", c.presenter},
                                                  {"TERM", "xterm-256color"},
                                                  {"DISPLAY", ":0"},
                                                  {"WAYLAND_DISPLAY", ""},
                                                  {"SDL_VIDEODRIVER", ""}};
        if (*c.options) {
            env["MORVANEOPTIONS"] = c.options;
        }
        game_run run =
            run_game({unshare, "sh", "-c", "mount --bind /dev/null \"$0\" && exec \"$@\"", lib,
                      ZETHRUN_PATH, "-n", "-p", "Valkyrie", "-@", "-u", "Alice"},
                     dir.path(), env, c.keys, "", "unshare");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.out.find(c.told), std::string::npos) << run.out;
        EXPECT_NE(run.screen.find("地下:1"), std::string::npos) << run.screen;
    }
}

} // namespace
