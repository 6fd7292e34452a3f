// Entry of the game's unit tests: the machine runs headless, so nothing reaches the real
// terminal; the game's globals are recorded as they start and put back before every test, and
// every file the game makes goes into the process's own temporary directory.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/game_state.h"

namespace {

class reset_before_each_test : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override {
        test_support::reset_game_state();
    }
};

// A game that ends the process (its end, a panic) in the middle of a test would leave it
// passed without having run the rest: that is a failure, unless a death test expects it.
void no_end_inside_a_test() {
    const testing::TestInfo *t = testing::UnitTest::GetInstance()->current_test_info();
    if (t && !testing::internal::InDeathTestChild()) {
        std::fprintf(stderr, "%s.%s ended the process before it finished\n", t->test_suite_name(),
                     t->name());
        std::_Exit(1);
    }
}

} // namespace

int main(int argc, char **argv) {
    setenv("MORVANE_PRESENTER", "headless", 1);
    // no power cut ends a test: the games here wait for no disk (the sync points are watched, not
    // waited on), unless the run sets it empty
    setenv("MORVANE_NO_SYNC", "1", 0);
    testing::InitGoogleTest(&argc, argv);
    test_support::record_start_state();
    testing::UnitTest::GetInstance()->listeners().Append(new reset_before_each_test);
    std::atexit(no_end_inside_a_test);
    return RUN_ALL_TESTS();
}
