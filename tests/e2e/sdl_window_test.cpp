// The window presenter under a virtual X display (Xvfb): the window shows the VGA picture at its
// scale, a bigger window leaves nothing but the picture and black around it, closing the window,
// the window taken away and the display lost each save the game, and a game waiting for a key
// sleeps until one comes.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/run_game.h"
#include "e2e/tmux_pane.h"
#include "support/virtual_display.h"
#include "support/wrapped_text.h"

namespace {

std::string pixels_of(const std::string &ppm, int *w, int *h) {
    char magic[3] = {};
    int maxval = 0, used = 0;
    if (std::sscanf(ppm.c_str(), "%2s %d %d %d%n", magic, w, h, &maxval, &used) != 4 ||
        std::strcmp(magic, "P6") != 0) {
        return "";
    }
    return ppm.substr(size_t(used) + 1);
}

std::map<std::string, std::string> window_env(const test_support::virtual_display &d) {
    return {{"MORVANE_PRESENTER", "sdl"},
            {"DISPLAY", d.name()},
            {"MORVANE_SCALE", "2"},
            {"SDL_VIDEODRIVER", ""},
            {"WAYLAND_DISPLAY", ""}};
}

// The environment of a game in a window of the display, playing in VGA with the options given
// (written to the game directory's options file).
std::map<std::string, std::string> vga_window_env(const test_support::virtual_display &display,
                                                  const temp_game_dir &dir, const char *options) {
    write_file(dir.file("vga.cnf"), std::string("OPTIONS=") + options + "\n");
    auto env = window_env(display);
    env["MORVANEOPTIONS"] = dir.file("vga.cnf");
    return env;
}

const std::vector<std::string> kAlice = {"-n",     "-p", "Valkyrie", "-r", "human", "-g",
                                         "female", "-a", "neutral",  "-u", "Alice"};

TEST(SdlWindow, TheWindowShowsThePictureAtItsScale) {
    test_support::virtual_display display;
    if (display.name().empty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    temp_game_dir dir;
    auto env = vga_window_env(display, dir, "video:vga,BIOS,hilite_pet,!legacy");
    game_run run = run_game(kAlice, dir.path(), env, "^[\nllll\n3e:0:0\n");
    ASSERT_EQ(run.status, 3) << run.out;
    int w = 0, h = 0, sw = 0, sh = 0;
    std::string picture = pixels_of(read_file(dir.file(".dump.ppm")), &w, &h);
    std::string shot = pixels_of(read_file(dir.file(".dump.window.ppm")), &sw, &sh);
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 480);
    ASSERT_EQ(sw, 1280);
    ASSERT_EQ(sh, 960);
    ASSERT_EQ(shot.size(), size_t(sw) * sh * 3);
    int differ = 0;
    for (int y = 0; y < sh; y++) {
        for (int x = 0; x < sw; x++) {
            differ += shot.compare(size_t(y * sw + x) * 3, 3, picture,
                                   size_t((y / 2) * w + x / 2) * 3, 3) != 0;
        }
    }
    EXPECT_EQ(differ, 0);
}

// A lit room laid by hand: the hero on the up stairs, a sleeping jackal, coyote and newt in a
// row east of her, a dagger and a potion under them, a fountain, the down stairs and a closed
// door in the east wall.
const char *const kTileRoom = "level 1 quiet\n"
                              "monster 10 10 asleep jackal\n"
                              "monster 12 10 asleep coyote\n"
                              "monster 14 10 asleep newt\n"
                              "object 10 12 ) dagger\n"
                              "object 12 12 ! sickness\n"
                              "\n\n\n\n\n\n\n\n"
                              "    -----------------\n"
                              "    |.......{.......|\n"
                              "    |.<.............+\n"
                              "    |...............|\n"
                              "    |...........>...|\n"
                              "    -----------------\n";

// The picture of tile n of the full tile file, as 16 rows of 16 colour numbers.
std::vector<int> tile_colours(const std::string &file, int n) {
    std::vector<int> colours;
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            int colour = 0;
            for (int plane = 0; plane < 4; plane++) { // colour bits 8, 4, 2, 1
                size_t at = 1024 + size_t(n) * 128 + size_t(plane * 32 + y * 2 + x / 8);
                if (uint8_t(file[at]) & (0x80 >> (x % 8))) {
                    colour |= 8 >> plane;
                }
            }
            colours.push_back(colour);
        }
    }
    return colours;
}

// The cell of map square (x, y) in the window's picture at scale 2 (the view on the map's
// first 40 columns), each pixel as the colour of the file's palette nearest to it: the
// screen's colour registers hold six bits of each component.
std::vector<int> cell_colours(const std::string &shot, int width, const std::string &file, int x,
                              int y) {
    std::vector<int> colours;
    for (int py = 0; py < 16; py++) {
        for (int px = 0; px < 16; px++) {
            size_t at =
                (size_t(2 * (16 + 16 * y + py)) * size_t(width) + size_t(2 * (16 * x + px))) * 3;
            int best = 0, best_distance = 1 << 30;
            for (int c = 0; c < 16; c++) {
                int d = 0;
                for (int k = 0; k < 3; k++) {
                    int diff =
                        uint8_t(shot[at + size_t(k)]) - uint8_t(file[112 + size_t(3 * c + k)]);
                    d += diff * diff;
                }
                if (d < best_distance) {
                    best = c, best_distance = d;
                }
            }
            colours.push_back(best);
        }
    }
    return colours;
}

TEST(SdlWindow, TheTileViewShowsEachThingOfARoomAsItsOwnPicture) {
    test_support::virtual_display display;
    if (display.name().empty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    temp_game_dir dir;
    auto env = vga_window_env(display, dir, "video:vga,BIOS,!legacy,pettype:none");
    env.insert(laid_levels(dir, kTileRoom));
    game_run run = run_game({"-u", "Alice-val-hum-fem"}, dir.path(), env, "sp\nsp\nsp\nsp\n");
    ASSERT_EQ(run.status, 3) << run.out;
    int w = 0, h = 0;
    std::string shot = pixels_of(read_file(dir.file(".dump.window.ppm")), &w, &h);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 960);
    std::string tiles = read_file(std::string(MORVANE_GAMEDIR) + "/MORVANE1.tib");
    ASSERT_EQ(tiles.size(), size_t(1024 + 1404 * 128));
    // what each square shows: a species, a map feature or (-1) some object's picture
    struct square {
        const char *what;
        int x, y, tile;
    };
    const int cmap = 1175;
    const square squares[] = {
        {"the hero, a valkyrie", 6, 10, 555},
        {"the jackal", 10, 10, 33},
        {"the coyote", 12, 10, 35},
        {"the newt", 14, 10, 516},
        {"the fountain", 12, 9, cmap + 31},
        {"the down stairs", 16, 12, cmap + 23},
        {"the closed door", 20, 10, cmap + 15},
        {"the floor", 8, 11, cmap + 19},
        {"the dagger", 10, 12, -1},
        {"the potion", 12, 12, -1},
    };
    std::set<std::vector<int>> seen;
    for (const square &s : squares) {
        SCOPED_TRACE(s.what);
        std::vector<int> cell = cell_colours(shot, w, tiles, s.x, s.y);
        if (s.tile == 555) {
            // the cursor marks the hero's corners: the rest is her picture
            std::vector<int> hero = tile_colours(tiles, s.tile);
            int differ = 0;
            for (size_t i = 0; i < cell.size(); i++) {
                differ += cell[i] != hero[i];
            }
            EXPECT_LE(differ, 16);
        } else if (s.tile >= 0) {
            EXPECT_TRUE(cell == tile_colours(tiles, s.tile));
        } else {
            bool an_object = false;
            for (int t = 638; t < cmap && !an_object; t++) {
                an_object = cell == tile_colours(tiles, t);
            }
            EXPECT_TRUE(an_object);
        }
        EXPECT_TRUE(seen.insert(cell).second) << "looks like another square";
        EXPECT_TRUE(std::count(cell.begin(), cell.end(), 0) < 256) << "nothing is drawn";
    }
}

TEST(SdlWindow, InTextModeTheWindowShowsTheTextScreen) {
    test_support::virtual_display display;
    if (display.name().empty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    temp_game_dir dir;
    game_run run = run_game(kAlice, dir.path(), window_env(display), "^[\n");
    ASSERT_EQ(run.status, 3) << run.out;
    int w = 0, h = 0;
    std::string shot = pixels_of(read_file(dir.file(".dump.window.ppm")), &w, &h);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 960);
    ASSERT_EQ(shot.size(), size_t(w) * h * 3);
    // lit pixels in the text rows (the map and the status lines), none under the 25th row
    auto lit = [&](int y0, int y1) {
        long n = 0;
        for (size_t i = size_t(y0) * w * 3; i < size_t(y1) * w * 3; i++) {
            n += shot[i] != 0;
        }
        return n;
    };
    EXPECT_GT(lit(0, 32 * 22), 1000);       // the map rows
    EXPECT_GT(lit(32 * 22, 32 * 25), 1000); // the status lines
    EXPECT_EQ(lit(32 * 25, h), 0);
}

// A tile file the window cannot use is named with what is wrong with it, and the window shows
// the text screen the game goes on in.
TEST(SdlWindow, ATileFileTheWindowCannotUseIsNamedAndTheTextScreenShown) {
    test_support::virtual_display display;
    if (display.name().empty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    temp_game_dir dir;
    // (the size of the whole file, as the build made it)
    const auto whole = std::filesystem::file_size(dir.file("MORVANEo.tib"));
    ASSERT_EQ(truncate(dir.file("MORVANEo.tib").c_str(), 4096), 0);
    auto env = vga_window_env(display, dir, "video:vga,BIOS,!legacy,pettype:none");
    // the notice waits for Enter, then the greeting
    game_run run = run_game(kAlice, dir.path(), env, "^J\n^[\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("Reverting to TTY mode, tile initialization failure (2)."),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(test_support::holds_wrapped(
        run.out, dir.file("MORVANEo.tib") + " holds 4096 bytes where an overview tile file holds " +
                     std::to_string(whole) + "."))
        << run.out;
    int w = 0, h = 0;
    std::string shot = pixels_of(read_file(dir.file(".dump.window.ppm")), &w, &h);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 960);
    ASSERT_EQ(shot.size(), size_t(w) * h * 3);
    // the text rows lit, and nothing of a picture below the text screen's 25 rows
    long text = 0, below = 0;
    for (size_t i = 0; i < shot.size(); i++) {
        (i < size_t(32 * 25) * w * 3 ? text : below) += shot[i] != 0;
    }
    EXPECT_GT(text, 1000);
    EXPECT_EQ(below, 0);
}

// ---- a client of the display, as a window manager or the player's mouse would be ------------

Window find_window(Display *d, Window w, const char *title) {
    char *name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match) {
            return w;
        }
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; i++) {
            found = find_window(d, children[i], title);
        }
        if (children) {
            XFree(children);
        }
    }
    return found;
}

// A window that is not mapped yet refuses to be read: that is asked again, not a failure.
int ignore_x_errors(Display *, XErrorEvent *) {
    return 0;
}

// Waits (up to a generous bound) for `ready`; false when it never came.
template <typename F> bool wait_until(F ready) {
    for (int i = 0; i < 100; i++) {
        if (ready()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

// Pixels of the window that are not black within a rectangle; -1 when it cannot be read (a
// window not mapped yet).
long lit_pixels(Display *d, Window w, int x0, int y0, int width, int height) {
    XImage *img = XGetImage(d, w, x0, y0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!img) {
        return -1;
    }
    long lit = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            lit += (XGetPixel(img, x, y) & 0xFFFFFF) != 0;
        }
    }
    XDestroyImage(img);
    return lit;
}

struct window_look {
    bool border_black = false;  // every pixel outside the centred picture
    bool picture_shown = false; // and something drawn inside it
};

window_look look_at(Display *d, Window w, int width, int height, int scale) {
    int ox = (width - 640 * scale) / 2, oy = (height - 480 * scale) / 2;
    long all = lit_pixels(d, w, 0, 0, width, height);
    long inside = lit_pixels(d, w, ox, oy, 640 * scale, 480 * scale);
    window_look look;
    look.border_black = all >= 0 && all == inside;
    look.picture_shown = inside > 0;
    return look;
}

// Something is drawn in the map's lines (16 to 351 of the picture, at scale 2).
bool map_drawn(Display *d, Window w) {
    return lit_pixels(d, w, 0, 32, 1280, 672) > 0;
}

TEST(SdlWindow, AResizedWindowKeepsNoStalePixelsAndClosingItSavesTheGame) {
    test_support::virtual_display display;
    if (display.name().empty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    temp_game_dir dir;
    auto env = vga_window_env(display, dir, "video:vga,BIOS,!legacy");
    window_look small{}, big{};
    bool closed = false;
    std::thread player([&] {
        Display *d = XOpenDisplay(display.name().c_str());
        if (!d) {
            return;
        }
        XSetErrorHandler(ignore_x_errors);
        // the window is looked up anew each time: the game may open it more than once
        Window w = 0;
        auto window = [&] { return (w = find_window(d, DefaultRootWindow(d), "Morvane")); };
        if (wait_until(
                [&] { return window() && (small = look_at(d, w, 1280, 960, 2)).picture_shown; })) {
            // made bigger by a size that is not a whole scale: the picture stays at 2 in the
            // middle, black all round
            XResizeWindow(d, w, 1330, 1010);
            XSync(d, False);
            wait_until([&] {
                big = window() ? look_at(d, w, 1330, 1010, 2) : window_look{};
                return big.border_black && big.picture_shown;
            });
            Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
            Atom close_it = XInternAtom(d, "WM_DELETE_WINDOW", False);
            XEvent ev{};
            ev.xclient.type = ClientMessage;
            ev.xclient.window = w;
            ev.xclient.message_type = protocols;
            ev.xclient.format = 32;
            ev.xclient.data.l[0] = long(close_it);
            ev.xclient.data.l[1] = CurrentTime;
            XSendEvent(d, w, False, NoEventMask, &ev);
            XFlush(d);
            closed = true;
        }
        XCloseDisplay(d);
    });
    // no key script: the game waits on the window, as for a player
    game_run run = run_game(kAlice, dir.path(), env);
    player.join();
    ASSERT_TRUE(closed) << run.out;
    EXPECT_TRUE(small.picture_shown);
    EXPECT_TRUE(big.border_black);
    EXPECT_TRUE(big.picture_shown);
    struct stat st;
    EXPECT_EQ(stat(dir.file("Alice.sav").c_str(), &st), 0) << run.out;
    EXPECT_NE(stat(dir.file("Alice.0").c_str(), &st), 0) << run.out;
    EXPECT_NE(run.out.find("ウィンドウが閉じられたので，ゲームを保存しておいた．"),
              std::string::npos)
        << run.out;
}

TEST(SdlWindow, ADisplayThatGoesAwaySavesTheGame) {
    test_support::virtual_display display;
    if (display.name().empty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    temp_game_dir dir;
    auto env = vga_window_env(display, dir, "video:vga,!legacy");
    bool shown = false, connected = false;
    std::thread session([&] {
        Display *d = XOpenDisplay(display.name().c_str());
        connected = d != nullptr;
        if (d) {
            XSetErrorHandler(ignore_x_errors);
            // the game is under way once its map is drawn: a window that shows only the
            // start-up is closed before there is a game to save
            shown = wait_until([&] {
                Window w = find_window(d, DefaultRootWindow(d), "Morvane");
                return w && map_drawn(d, w);
            });
            XCloseDisplay(d);
        }
        display.stop();
    });
    game_run run = run_game(kAlice, dir.path(), env);
    session.join();
    ASSERT_TRUE(connected) << display.name();
    ASSERT_TRUE(shown) << run.out;
    struct stat st;
    EXPECT_EQ(stat(dir.file("Alice.sav").c_str(), &st), 0) << run.out;
    EXPECT_NE(stat(dir.file("Alice.0").c_str(), &st), 0) << run.out;
}

bool exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The game in `dir` started again with the same name, as a player starts it on the terminal.
game_run start_again(const temp_game_dir &dir) {
    return run_game(kAlice, dir.path(), {}, "sp\n");
}

// The window taken away from outside (destroyed, as `xdotool windowclose` does) or its display
// lost each end the game as a closed terminal does: the game is saved, the terminal it was
// started from is told so in one line, and the next start takes the game up where it was.
TEST(SdlWindow, AWindowTakenAwayOrItsDisplayLostSavesTheGameAndTellsTheTerminal) {
    struct loss {
        const char *what;
        bool display;     // the display goes away, not only the window
        bool pointer_out; // the pointer (and with it the keyboard's focus) left the window first
        const char *told;
    };
    const char *const window_told = "ウィンドウが閉じられたので，ゲームを保存しておいた．";
    const loss cases[] = {
        {"the window destroyed from outside, the pointer on it", false, false, window_told},
        {"the window destroyed from outside, the pointer elsewhere", false, true, window_told},
        {"the display lost", true, false,
         "ディスプレイとの接続が切れたので，ゲームを保存しておいた．"},
    };
    for (const loss &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::virtual_display display;
        if (display.name().empty()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        temp_game_dir dir;
        auto env = vga_window_env(display, dir, "video:vga,!legacy");
        bool shown = false;
        std::atomic<bool> ended{false};
        std::thread outside([&] {
            if (Display *d = XOpenDisplay(display.name().c_str())) {
                XSetErrorHandler(ignore_x_errors);
                Window w = 0;
                // the game is under way once its map is drawn
                shown = wait_until([&] {
                    w = find_window(d, DefaultRootWindow(d), "Morvane");
                    return w && map_drawn(d, w);
                });
                if (shown && c.pointer_out) {
                    XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, 0, 0);
                    XSync(d, False);
                }
                if (shown && !c.display) {
                    XDestroyWindow(d, w);
                    XSync(d, False);
                    // (a game that waited on for ever is ended by its display going away, and
                    // then tells that instead)
                    for (int i = 0; i < 600 && !ended; i++) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    }
                }
                XCloseDisplay(d);
            }
            display.stop();
        });
        game_run run = run_game(kAlice, dir.path(), env);
        ended = true;
        outside.join();
        ASSERT_TRUE(shown) << run.out;
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_EQ(run.out.find("X Error"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.told), std::string::npos) << run.out;
        EXPECT_TRUE(exists(dir.file("Alice.sav"))) << run.out;
        EXPECT_FALSE(exists(dir.file("Alice.0"))) << run.out;
        // the next start restores the saved game: no recovery asked, the save taken up
        game_run back = start_again(dir);
        EXPECT_EQ(back.screen.find("Recover?"), std::string::npos) << back.screen;
        EXPECT_NE(back.screen.find("地下:1"), std::string::npos) << back.screen;
        EXPECT_FALSE(exists(dir.file("Alice.sav"))) << back.out;
    }
}

// ---- the wait for a key ---------------------------------------------------------------------

// The process id the window says it belongs to; 0 when it says none.
int window_pid(Display *d, Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    int pid = 0;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32 && count == 1) {
            pid = int(*reinterpret_cast<unsigned long *>(data));
        }
        XFree(data);
    }
    return pid;
}

// The times the process's threads have gone to sleep of themselves: each wake-up of a wait
// (a timer run out, something to read) is followed by one more, so while it does not change
// the process has not woken.
long sleeps_of(int pid) {
    long total = 0;
    std::string tasks = capture_output("ls /proc/" + std::to_string(pid) + "/task 2>/dev/null");
    for (size_t at = 0, nl; (nl = tasks.find('\n', at)) != std::string::npos; at = nl + 1) {
        std::string status = read_file("/proc/" + std::to_string(pid) + "/task/" +
                                       tasks.substr(at, nl - at) + "/status");
        size_t v = status.find("\nvoluntary_ctxt_switches:");
        if (v != std::string::npos) {
            total += std::atol(status.c_str() + v + std::strlen("\nvoluntary_ctxt_switches:"));
        }
    }
    return total;
}

// The process sleeps in a wait on descriptors (the display's connection).
bool waiting_on_descriptors(int pid) {
    return read_file("/proc/" + std::to_string(pid) + "/wchan").find("poll") != std::string::npos;
}

// A key typed into the window, as the display hands it over.
void type_key(Display *d, Window w, KeySym key, unsigned modifiers) {
    XKeyEvent e{};
    e.display = d;
    e.window = w;
    e.root = DefaultRootWindow(d);
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(d, key);
    e.state = modifiers;
    e.type = KeyPress;
    XSendEvent(d, w, True, KeyPressMask, reinterpret_cast<XEvent *>(&e));
    e.type = KeyRelease;
    XSendEvent(d, w, True, KeyReleaseMask, reinterpret_cast<XEvent *>(&e));
    XFlush(d);
}

// A game waiting for a key in its window sleeps until something comes: over two seconds of
// waiting it wakes not once, as the game in a terminal does not; the keys typed then wake it
// and are played (here the save command and its yes).
TEST(SdlWindow, WaitingForAKeyTheGameWakesOnlyForTheKey) {
    test_support::virtual_display display;
    if (display.name().empty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    temp_game_dir dir;
    auto env = vga_window_env(display, dir, "video:vga,!legacy");
    bool shown = false, settled = false;
    long woken = -1;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        if (Display *d = XOpenDisplay(display.name().c_str())) {
            XSetErrorHandler(ignore_x_errors);
            Window w = 0;
            int pid = 0;
            shown = wait_until([&] {
                w = find_window(d, DefaultRootWindow(d), "Morvane");
                return w && map_drawn(d, w) && (pid = window_pid(d, w)) > 0;
            });
            XSync(d, False);
            // once the window is shown, its last events taken and the game asleep in its wait
            for (int i = 0; shown && i < 50 && !settled; i++) {
                const long before = sleeps_of(pid);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                settled = waiting_on_descriptors(pid) && sleeps_of(pid) == before;
            }
            if (settled) {
                const long before = sleeps_of(pid);
                std::this_thread::sleep_for(std::chrono::seconds(2));
                woken = sleeps_of(pid) - before;
            }
            if (shown) {
                for (KeySym k : {XK_Escape, XK_S, XK_y}) {
                    type_key(d, w, k, k == XK_S ? ShiftMask : 0);
                }
                for (int i = 0; i < 600 && !ended; i++) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            }
            XCloseDisplay(d);
        }
        display.stop(); // (a game the keys did not reach ends here)
    });
    game_run run = run_game(kAlice, dir.path(), env);
    ended = true;
    player.join();
    ASSERT_TRUE(shown) << run.out;
    EXPECT_TRUE(settled) << "the game never slept in its wait for a key";
    EXPECT_EQ(woken, 0);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("また会いましょう"), std::string::npos) << run.out;
    EXPECT_TRUE(exists(dir.file("Alice.sav"))) << run.out;
}

TEST(SdlWindow, WithNoDisplayTheGamePlaysInTheTerminal) {
    temp_game_dir dir;
    game_run run = run_game({"-@", "-u", "Alice"}, dir.path(),
                            {{"MORVANE_PRESENTER", "sdl"},
                             {"TERM", "xterm-256color"}, // the terminal it falls back to
                             {"DISPLAY", ""},
                             {"WAYLAND_DISPLAY", ""},
                             {"SDL_VIDEODRIVER", ""}},
                            "^[\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("no display for the window; using the terminal"), std::string::npos)
        << run.out;
    EXPECT_NE(run.screen.find('@'), std::string::npos) << run.screen;
}

} // namespace

namespace {

// In a terminal with no display to open a window on, the tiles cannot be seen: the game says so
// and plays on in text.
TEST(VgaTerminal, WithNoWindowToOpenTheGamePlaysInText) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    temp_game_dir dir;
    tmux_pane s("morvane_vga_text");
    ASSERT_TRUE(s.started());
    write_file(dir.file("vga.cnf"), "OPTIONS=video:vga,pettype:none,!legacy\n");
    const std::string script = "cd " + dir.path() + "\nunset DISPLAY WAYLAND_DISPLAY\n" +
                               "ZETHRUNDIR=" + dir.path() + " MORVANE_CLOCK=1704067200 " +
                               "MORVANEOPTIONS=" + dir.file("vga.cnf") + " " + sanitizer_env() +
                               ZETHRUN_PATH + " -n -p Valkyrie -@ -u Alice\n";
    write_file(dir.file("run.sh"), script);
    s.type("clear; sh " + dir.file("run.sh"));
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("Reverting to TTY mode, tile initialization failure (8)."))
        << s.screen();
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("Morvaneの世界へ")) << s.screen();
    s.key("Enter");
    ASSERT_TRUE(s.wait_for("地下:1")) << s.screen();
    EXPECT_NE(s.screen().find('@'), std::string::npos) << s.screen();
    EXPECT_TRUE(saved_with_s(s, dir, "Alice")) << s.screen();
}

// The text the tiles fall back to is the text game's own screen: it fits a terminal of 80x24,
// the options menu's pages included, and with the BIOS option it has the 25 rows of the BIOS's
// text screen, which it asks the terminal for as the text game does.
TEST(VgaTerminal, TheTextFallenBackToHasTheTextGamesRows) {
    if (!have_tmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    const struct {
        const char *options;
        const char *menu_shows;
    } cases[] = {
        {"video:vga", "(1/"},
        {"video:vga,BIOS", "端末の大きさを 80x25 以上に"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options);
        temp_game_dir dir;
        tmux_pane s("morvane_vga_rows");
        ASSERT_TRUE(s.started());
        s.command("resize-window", "-x 80 -y 24");
        write_file(dir.file("vga.cnf"),
                   std::string("OPTIONS=") + c.options + ",pettype:none,!legacy\n");
        write_file(dir.file("run.sh"),
                   "cd " + dir.path() + "\nunset DISPLAY WAYLAND_DISPLAY\n" +
                       "ZETHRUNDIR=" + dir.path() +
                       " MORVANE_CLOCK=1704067200 MORVANEOPTIONS=" + dir.file("vga.cnf") + " " +
                       sanitizer_env() + ZETHRUN_PATH + " -n -p Valkyrie -@ -u Alice\n");
        s.type("clear; sh " + dir.file("run.sh"));
        s.key("Enter");
        ASSERT_TRUE(s.wait_for("tile initialization failure (8).")) << s.screen();
        s.key("Enter");
        ASSERT_TRUE(s.wait_for("地下:1")) << s.screen();
        take_the_greeting_away(s);
        EXPECT_EQ(s.screen().find("以上に"), std::string::npos) << s.screen();
        s.type("O");
        EXPECT_TRUE(s.wait_for(c.menu_shows)) << s.screen();
        s.command("resize-window", "-x 80 -y 25");
        s.key("Escape");
        for (int i = 0; i < 100 && s.screen().find("どのオプション") != std::string::npos; i++) {
            usleep(100 * 1000);
        }
        EXPECT_TRUE(saved_with_s(s, dir, "Alice")) << s.screen();
    }
}

} // namespace
