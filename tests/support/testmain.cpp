// Entry of the game's unit tests: the machine runs headless, so nothing reaches the real
// terminal; the game's globals are recorded as they start and put back before every test, and
// every file the game makes goes into the process's own temporary directory.
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/game_state.h"

namespace {

class reset_before_each_test : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override {
        test_support::reset_game_state();
    }
};

} // namespace

int main(int argc, char **argv) {
    setenv("MORVANE_PRESENTER", "headless", 1);
    testing::InitGoogleTest(&argc, argv);
    test_support::record_start_state();
    testing::UnitTest::GetInstance()->listeners().Append(new reset_before_each_test);
    return RUN_ALL_TESTS();
}
