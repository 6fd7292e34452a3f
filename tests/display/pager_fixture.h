// A scratch game directory holding data libraries made by the test (or copies of the built
// ones), and a window port that records what the help code shows and answers its questions.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/decl.h"
#include "core/flag.h"
#include "display/pager.h"
#include "persist/dlb.h"
#include "platform/windows.h"
#include "support/library_image.h"

namespace pager_test {

// Replaces the window port with functions that write into one shared recorder, so a test can read
// back what the help code showed, asked or opened. SetUp makes a scratch directory, points the
// file prefixes at it and installs the port; TearDown puts the saved globals back and deletes the
// directory. In between, a test writes its libraries, scripts the replies in rec, calls the
// command and looks at rec. The replies have to be set before the call, because the port uses them
// up while the command runs.
struct shown_window {
    winid id;
    int type;
    std::vector<std::string> lines;
    bool displayed = false;
};

struct menu_line {
    int identifier;
    std::string text;
};

// Assigning a fresh recorder() clears both the records and the scripted replies, so a test must
// set answers and pick after that reset.
struct recorder {
    std::vector<shown_window> windows;
    std::vector<std::string> messages;  // raw prints: pline before the windows, impossible
    std::vector<std::string> questions; // yn_function prompts
    std::vector<std::string> files;     // names given to win_display_file
    std::vector<menu_line> menu;
    std::string menu_prompt;
    std::string answers; // the answers to questions, in order; ESC when they run out
    int pick = 0;        // the identifier the menu returns; 0 picks nothing
};

// The port's entries are plain functions with no state of their own, so they all write here.
inline recorder rec;

// The pointer leads into rec.windows and goes stale when r_create adds another window, so use it
// at once.
inline shown_window *find_window(winid w) {
    for (auto &sw : rec.windows) {
        if (sw.id == w) {
            return &sw;
        }
    }
    return nullptr;
}

inline winid r_create(int type) {
    // Ids follow the count: the first window is 10, the second 11. They stay unique because no
    // record is removed before rec is reset.
    winid id = static_cast<winid>(rec.windows.size()) + 10;
    rec.windows.push_back({id, type, {}, false});
    return id;
}
inline void r_putstr(winid w, int, const char *text) {
    if (shown_window *sw = find_window(w)) {
        sw->lines.emplace_back(text);
    }
}
inline void r_display(winid w, boolean) {
    if (shown_window *sw = find_window(w)) {
        sw->displayed = true;
    }
}
// The record stays after the window is destroyed, so a test can read its lines once the command
// has returned.
inline void r_destroy(winid) {}
inline void r_raw_print(const char *text) {
    rec.messages.emplace_back(text);
}
inline char r_yn(const char *question, const char *, char) {
    rec.questions.emplace_back(question);
    // Running out of answers counts as the player pressing escape, so an unscripted question can't
    // hang the test.
    if (rec.answers.empty()) {
        return '\033';
    }
    char c = rec.answers[0];
    rec.answers.erase(0, 1);
    return c;
}
inline void r_display_file(const char *name, boolean) {
    rec.files.emplace_back(name);
}
inline void r_start_menu(winid) {
    rec.menu.clear();
}
inline void r_add_menu(winid, int, const menu_ident *id, char, char, int, const char *text,
                       boolean) {
    // A line without an identifier is stored as 0, the value that also means "nothing picked".
    rec.menu.push_back({id ? id->a_int : 0, text});
}
inline void r_end_menu(winid, const char *prompt) {
    rec.menu_prompt = prompt ? prompt : "";
}
// Returns rec.pick without checking that the menu offered it; the test has to choose an identifier
// that exists.
inline int r_select_menu(winid, int, menu_pick **picks) {
    if (!rec.pick) {
        *picks = nullptr;
        return 0;
    }
    *picks = static_cast<menu_pick *>(std::malloc(sizeof(menu_pick)));
    (*picks)[0].item.a_int = rec.pick;
    (*picks)[0].count = -1;
    return 1;
}
inline void r_nothing() {}

using member = library_member;

// A help database in the shipped format: title, text offset, index, ".", text part.
// Each entry is its key lines and its text lines (tabs added here).
struct db_entry {
    std::vector<std::string> keys;
    std::vector<std::string> text;
};

// For one entry with key "a" and text "b" the index is "a\n0,1\n.\n", 8 bytes. The text part then
// starts at 14 (title) + 9 + 8 = 31, written as 0000001f.
inline std::string make_database(const std::vector<db_entry> &entries) {
    std::string index, text;
    for (const auto &e : entries) {
        for (const auto &k : e.keys) {
            index += k + "\n";
        }
        // Must come before the text is appended, since text.size() is where this entry starts.
        // After a first entry of 3 bytes, a second with two lines gets "3,2".
        index += std::to_string(text.size()) + "," + std::to_string(e.text.size()) + "\n";
        for (const auto &l : e.text) {
            text += "\t" + l + "\n";
        }
    }
    index += ".\n";
    const std::string title = "test database\n";
    char offset[16];
    // The 9 is this line's own length: eight hex digits and the newline.
    std::snprintf(offset, sizeof offset, "%08lx\n",
                  static_cast<unsigned long>(title.size() + 9 + index.size()));
    return title + offset + index + text;
}

class PagerTest : public ::testing::Test {
protected:
    std::string dir;
    // fqn_prefix points into this array while a test runs, so the saved pointers must be back
    // before the fixture is destroyed.
    char prefix[512] = {};
    char *saved_prefix[PREFIX_COUNT] = {};
    window_procs saved_procs{};
    bool saved_debug = false;
    boolean saved_inited = 0;
    const char *saved_items[14] = {};

    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this has to be a writable array.
        char tmpl[] = "/tmp/morvane-pager-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        std::snprintf(prefix, sizeof prefix, "%s/", dir.c_str());
        for (int i = 0; i < PREFIX_COUNT; ++i) {
            saved_prefix[i] = fqn_prefix[i];
            fqn_prefix[i] = prefix;
        }
        // The whole table is copied before any entry is replaced, so one assignment in TearDown
        // restores it.
        saved_procs = windowprocs;
        windowprocs.win_create_qzwindow = r_create;
        windowprocs.win_putstr = r_putstr;
        windowprocs.win_display_qzwindow = r_display;
        windowprocs.win_destroy_qzwindow = r_destroy;
        windowprocs.win_raw_print = r_raw_print;
        windowprocs.win_raw_print_bold = r_raw_print;
        windowprocs.win_yn_function = r_yn;
        windowprocs.win_display_file = r_display_file;
        windowprocs.win_start_menu = r_start_menu;
        windowprocs.win_add_menu = r_add_menu;
        windowprocs.win_end_menu = r_end_menu;
        windowprocs.win_select_menu = r_select_menu;
        windowprocs.win_mark_synch = r_nothing;
        windowprocs.win_wait_synch = r_nothing;
        saved_inited = iflags.window_inited;
        iflags.window_inited = 0; // messages arrive as raw prints
        saved_debug = flags.debug_mode;
        for (int i = 0; i < 14; ++i) {
            saved_items[i] = help_menu_items[i];
        }
        rec = recorder();
        dlb_cleanup();
    }

    void TearDown() override {
        // Comes first, while the prefixes and the library files are still there.
        dlb_cleanup();
        for (int i = 0; i < 14; ++i) {
            help_menu_items[i] = saved_items[i];
        }
        flags.debug_mode = saved_debug;
        iflags.window_inited = saved_inited;
        windowprocs = saved_procs;
        for (int i = 0; i < PREFIX_COUNT; ++i) {
            fqn_prefix[i] = saved_prefix[i];
        }
        // With an error code, a failed removal doesn't throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void write_file(const std::string &name, const std::string &bytes) const {
        // The stream closes on return, so the bytes are on file before dlb_init looks for them.
        std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // The two libraries, with the given members in the user library.
    void libraries(const std::vector<member> &ushare) {
        write_file("qzshare", make_library({{"dungeon", "-"}}));
        write_file("qzushare", make_library(ushare));
        // A failure here ends only this helper; the calling test carries on with the failure
        // recorded.
        ASSERT_TRUE(dlb_init());
    }

    // Copies of the libraries the build made; false when there are none.
    bool built_libraries() {
        const char *gamedir = std::getenv("MORVANE_GAMEDIR");
        if (!gamedir) {
            return false;
        }
        for (const char *lib : {"qzshare", "qzushare"}) {
            std::error_code ec;
            std::filesystem::copy_file(std::string(gamedir) + "/" + lib, dir + "/" + lib,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            // A failed copy gives false and no test failure, so the caller decides what a missing
            // build means.
            if (ec) {
                return false;
            }
        }
        return dlb_init();
    }

    // The windows that were shown, with their lines.
    std::vector<shown_window> shown() const {
        // The result is a copy and stays valid when rec is reset.
        std::vector<shown_window> out;
        for (const auto &w : rec.windows) {
            if (w.displayed) {
                out.push_back(w);
            }
        }
        return out;
    }
};

} // namespace pager_test
