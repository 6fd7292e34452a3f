// Entry of the game's unit tests: the machine runs headless, so nothing reaches the real terminal.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    setenv("MORVANE_PRESENTER", "headless", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
