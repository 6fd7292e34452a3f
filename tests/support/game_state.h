// One reset of the whole game state for the unit tests, so that a test sees the same game
// whether it runs alone, after any other, or twice.
#pragma once

#include <cstddef>
#include <string>

namespace test_support {

// Records every game global as the program started. The test main calls it before any test.
void record_start_state();
// The same without the game directory, for a program that makes its own.
void record_globals();

// Puts every game global back as the program started (tables, hero, level, options, window
// port, message buffers, files, the emulated machine), closes what the game held open, points
// every file prefix at the process's own game directory and seeds the random generator.
void reset_game_state(unsigned seed = 1);

// Only the globals put back, byte for byte (the fuzz targets' reset between two inputs): what
// they pointed to is the caller's to free first.
void restore_globals();

// Whether the bytes at `at` lie inside a global the reset puts back.
bool restored_by_reset(const void *at, size_t size);

// The process's own game directory (ends in '/'): a copy of the data libraries the build made,
// and the place every file prefix points after a reset.
const std::string &game_dir();

} // namespace test_support
