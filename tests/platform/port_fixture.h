// A fresh machine and a started terminal port for each test.
#pragma once

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "display/jlib.h"
#include "machine/machine.h"
#include "platform/pcsys.h"
#include "platform/video.h"
#include "platform/windows.h"
#include "platform/wintty.h"

// Each test gets a reset machine and newly started windows, and TearDown closes the windows and
// puts the shared globals back for the next test. Derived fixtures call this SetUp first and this
// TearDown last.
class PortTest : public ::testing::Test {
protected:
    void SetUp() override {
        mach_init();
        mach_reset();
        jlib_reset_streams();
        output_kcode = input_kcode = KCODE_EUC;
        std::memset(&iflags, 0, sizeof iflags);
        // This must follow the memset, which would wipe it, and precede the window start, which
        // depends on it for the screen size.
        iflags.BIOS = bios_option();
        flags.status_full_redraw = 0;
        clipping = 0;
        choose_windows("tty");
        tty_init_qzwindows(nullptr, nullptr);
        tty_clear_qzwindow(BASE_WINDOW);
    }
    void TearDown() override {
        for (int i = 0; i < MAXWIN; i++) {
            if (wins[i]) {
                tty_destroy_qzwindow(i);
            }
        }
        // The windows are gone by now, so the global numbers must not go on naming them.
        WIN_MESSAGE = WIN_STATUS = WIN_MAP = WIN_INVEN = WIN_ERR;
        BASE_WINDOW = WIN_ERR;
        jlib_reset_streams();
        output_kcode = input_kcode = KCODE_SJIS;
        std::memset(&iflags, 0, sizeof iflags);
    }
    virtual boolean bios_option() {
        return 0;
    }
    // The bytes of screen row `row` from column `col`, `n` cells.
    static std::string cells(int row, int col, int n) {
        std::string s;
        for (int i = 0; i < n; i++) {
            s += char(mach_cell_at(row, col + i).ch);
        }
        return s;
    }
    static std::string blanks(int n) {
        return std::string(size_t(n), ' ');
    }
};
