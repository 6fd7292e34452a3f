// A fixture for the option and configuration tests: a fake window port that records what is
// printed, a private configuration directory, and the option state back at its defaults.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/decl.h"
#include "core/options.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "platform/windows.h"
#include "support/seen.h"
#include "support/temp_root.h"

namespace options_test {

// Shared by the fakes and the tests: the fakes append to printed, prompts included, and
// fake_getlin hands back typed_answer, so a test must set that before the call that asks.
inline std::vector<std::string> printed;
inline std::string typed_answer;

inline void fake_print(const char *text) {
    printed.emplace_back(text);
}
inline void fake_putstr(winid, int, const char *text) {
    printed.emplace_back(text);
}
inline void fake_nothing() {}
inline winid fake_create(int) {
    return 1;
}
inline void fake_window(winid) {}
inline void fake_display(winid, boolean) {}
inline void fake_number_pad(int) {}
// The prompt lands in printed beside the ordinary messages. Up to 256 bytes are written, end mark
// included, so the caller's buffer must have that much room.
inline void fake_getlin(const char *prompt, char *out) {
    printed.emplace_back(prompt);
    std::snprintf(out, 256, "%s", typed_answer.c_str());
}

class Options : public testing::Test {
protected:
    void SetUp() override {
        // initoptions runs at the end of this set-up and takes these variables into account, so
        // values from the surrounding shell have to go first.
        for (const char *v : {"MORVANEOPTIONS", "ZETHRUNOPTIONS", "KELMOPTIONS", "WIZKIT"}) {
            unsetenv(v);
        }
        std::memset(&windowprocs, 0, sizeof windowprocs);
        windowprocs.win_raw_print = fake_print;
        windowprocs.win_putstr = fake_putstr;
        windowprocs.win_wait_synch = fake_nothing;
        windowprocs.win_update_inventory = fake_nothing;
        windowprocs.win_number_pad = fake_number_pad;
        windowprocs.win_getlin = fake_getlin;
        windowprocs.win_create_qzwindow = fake_create;
        windowprocs.win_display_qzwindow = fake_display;
        windowprocs.win_destroy_qzwindow = fake_window;
        printed.clear();
        typed_answer.clear();
        std::memset(&flags, 0, sizeof flags);
        std::memset(&iflags, 0, sizeof iflags);
        output_kcode = input_kcode = KCODE_SJIS;
        dir_ = test_support::make_temp_dir("options");
        prefix_ = dir_ + "/";
        // These entries point into the buffer of prefix_ itself, so prefix_ must stay unchanged
        // until TearDown sets them back to null.
        for (char *&p : fqn_prefix) {
            p = prefix_.data();
        }
        std::snprintf(configfile, sizeof configfile, "%s", "defaults.qz");
        std::snprintf(debug_name, sizeof debug_name, "%s", "tolmen");
        plname[0] = '\0';
        tileset[0] = '\0';
        no_tilesets = 0;
        wizkit[0] = '\0';
        preferred_pet = 0;
        pl_race = 0;
        pl_character[0] = '\0';
        for (char *name : {dogname, catname, wolfname, ghoulname, horsename}) {
            name[0] = '\0';
        }
        free_menu_coloring();
        n_menu_mapped = 0;
        mapped_menu_cmds[0] = mapped_menu_op[0] = '\0';
        // Fruit numbers follow the order of registration, so leftovers from an earlier test would
        // shift them. The link is read before its node is freed.
        while (ffruit) {
            fruit_entry *next = ffruit->nextf;
            std::free(ffruit);
            ffruit = next;
        }
        current_fruit = 0;
        // Comes last because it builds on the cleared state and the directory set above. What it
        // prints is then dropped, so a test starts with an empty record.
        initoptions();
        printed.clear();
    }
    void TearDown() override {
        for (const char *v : {"MORVANEOPTIONS", "ZETHRUNOPTIONS", "KELMOPTIONS", "WIZKIT"}) {
            unsetenv(v);
        }
        std::string cmd = "rm -rf '" + dir_ + "'";
        (void)std::system(cmd.c_str());
        for (char *&p : fqn_prefix) {
            p = nullptr;
        }
        // Tests of the kcode option change these globals, which outlive the fixture object.
        output_kcode = input_kcode = KCODE_SJIS;
    }

    // Parses one option text as the option variable would give it at start-up.
    static void env_option(const std::string &text) {
        // parseoptions takes a writable buffer, so the text is copied; anything beyond 1023 bytes
        // would be cut off here.
        char buf[1024];
        std::snprintf(buf, sizeof buf, "%s", text.c_str());
        parseoptions(buf, 1, 0);
    }
    // ... as the options command gives it during the game.
    static void game_option(const std::string &text) {
        char buf[1024];
        std::snprintf(buf, sizeof buf, "%s", text.c_str());
        parseoptions(buf, 0, 0);
    }
    std::string file(const std::string &name) const {
        return dir_ + "/" + name;
    }
    void write(const std::string &name, const std::string &text) const {
        // The temporary stream closes at the end of the statement, so the contents are written out
        // before the next one runs. Binary mode keeps line ends as given.
        std::ofstream(file(name), std::ios::binary) << text;
    }
    // Everything printed, one text after another.
    static std::string all_printed() {
        // Texts "a" and "b" become "a|b|", so an exact comparison has to include the closing bar;
        // with nothing printed the result is empty.
        std::string s;
        for (const std::string &p : printed) {
            s += p;
            s += '|';
        }
        return s;
    }
    static testing::AssertionResult was_printed(const std::string &text) {
        return test_support::holds(all_printed(), text);
    }

    std::string dir_;
    std::string prefix_;
};

} // namespace options_test
