// One reset of the whole game state for the unit tests, so that a test sees the same game
// whether it runs alone, after any other, or twice.
#pragma once

#include <string>

namespace test_support {

// Records every game global as the program started. The test main calls it before any test.
void record_start_state();

// Puts every game global back as the program started (tables, hero, level, options, window
// port, message buffers, files, the emulated machine), closes what the game held open, points
// every file prefix at the process's own game directory and seeds the random generator.
void reset_game_state(unsigned seed = 1);

// The process's own game directory (ends in '/'): a copy of the data libraries the build made,
// and the place every file prefix points after a reset.
const std::string &game_dir();

} // namespace test_support
