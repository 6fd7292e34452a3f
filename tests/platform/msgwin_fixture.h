// A started terminal port with its message window shown, keys typed into the keyboard, and
// the screen as it stands when the keys run out.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "port_fixture.h"

#include "core/options.h"
#include "display/pline.h"
#include "platform/getline.h"
#include "platform/topl.h"
#include "support/temp_root.h"

class MsgWinTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        n_menu_mapped = 0;
        mapped_menu_cmds[0] = mapped_menu_op[0] = '\0';
        add_menu_cmd_alias(' ', '>');
        flags.standout = 0;
        flags.sound = 1;
        iflags.msg_window = 's';
        iflags.msghistory = 20;
        toplines[0] = '\0';
        morc = 0;
        yn_number = 0;
        WIN_MESSAGE = tty_create_qzwindow(WINDOW_MESSAGE);
        // rows a long message covered are repaired from the map
        WIN_MAP = tty_create_qzwindow(WINDOW_MAP);
        tty_display_qzwindow(WIN_MAP, 0);
        tty_display_qzwindow(WIN_MESSAGE, 0);
        tty_clear_qzwindow(WIN_MESSAGE);
    }
    void TearDown() override {
        EXPECT_FALSE(bios_key_waiting()) << "every key typed was read";
        while (bios_key_waiting()) {
            (void)mach_dos_read_key();
        }
        toplines[0] = '\0';
        ttyDisplay->toplin = TOPL_EMPTY; // nothing left for the player to see
        // the base window goes last: the others move its cursor as they leave
        for (int i = 0; i < MAXWIN; i++) {
            if (wins[i] && i != BASE_WINDOW) {
                tty_destroy_qzwindow(i);
            }
        }
        PortTest::TearDown();
    }
    // Types the bytes of `s`, one key each (a 0 byte is a read of 0).
    static void type(const std::string &s) {
        for (unsigned char c : s) {
            mach_push_key(0, c, 0);
        }
    }
    // Screen row `r` in the internal code, without its trailing blanks.
    static std::string row(int r) {
        std::string s = cells(r, 0, 80);
        while (!s.empty() && s.back() == ' ') {
            s.pop_back();
        }
        return s;
    }
    static tty_window_record *msgwin() {
        return wins[WIN_MESSAGE];
    }
    // Runs `fn` in a child that ends when the keys run out, and returns the screen it left, as
    // UTF-8 rows (only ASCII is compared from it).
    static std::vector<std::string> screen_when_keys_run_out(const std::function<void()> &fn) {
        std::string path = test_support::temp_file_name("screen.txt");
        std::remove(path.c_str());
        setenv("MORVANE_DUMP", path.c_str(), 1);
        EXPECT_EXIT(
            {
                fn();
                std::exit(0);
            },
            ::testing::ExitedWithCode(3), "");
        unsetenv("MORVANE_DUMP");
        std::ifstream in(path);
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && line.back() == ' ') {
                line.pop_back();
            }
            rows.push_back(line);
        }
        std::remove(path.c_str());
        return rows;
    }
};
