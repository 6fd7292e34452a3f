// A machine at power-on for every test, with no terminal behind it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "machine/machine.h"

// A file name in the test directory that no other test process uses at the same time.
inline std::string temp_path(const std::string &name) {
    return testing::TempDir() + name + "." + std::to_string(getpid());
}

class MachineTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("MORVANE_PRESENTER", "headless", 1);
        unsetenv("MORVANE_KEYS");
        mach_init();
        mach_reset();
        own();
    }
    // The game starts its screen (a mode set), so console text stays in the cells.
    static void own() {
        bios_set_mode(3);
    }
    // Writes text through the DOS console.
    static void out(const std::string &s) {
        con_write(s.data(), s.size());
    }
    static std::string row(int r) {
        return mach_row_utf8(r);
    }
};
