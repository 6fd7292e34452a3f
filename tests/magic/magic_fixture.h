// Shared set-up of the tests of objects in use: a human hero of the first level standing on
// the map, a quiet port whose keys come from the test's queue, and the port put back after.
#pragma once

#include "core/decl.h"
#include "core/hero_fixture.h"
#include "monsters/makemon.h"
#include "support/key_queue.h"
#include "support/quiet_port.h"

class MagicTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        saved_port_ = windowprocs;
        test_support::read_keys_from_queue();
        test_support::fill_quiet_port(windowprocs);
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        u.hp = u.hp_max = 30;
        u.exp_level = 1;
        for (int a = 0; a < NUM_ATTRS; a++) {
            u.attr_base[a] = u.attr_max[a] = 16;
        }
        u.x = 10;
        u.y = 5;
        flags.sound = 1;
        flags.fixinv = 1; // the letters stay as the pack gave them
    }
    void TearDown() override {
        windowprocs = saved_port_;
        HeroTest::TearDown();
    }

private:
    window_procs saved_port_{};
};
