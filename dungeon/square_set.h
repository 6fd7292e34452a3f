// A set of the map's squares, for the rules of one thing a square that the level reader refuses
// a file by and the level writer holds its level to: a few words to make empty, where a table
// of the map is kilobytes cleared at every read and every write.
#pragma once

#include <cstdint>

#include "dungeon/level.h" // COLNO, ROWNO

class square_set {
public:
    // Adds a square of the grids (column 0 included); false when it was in the set already.
    bool take(int x, int y) {
        const unsigned at = unsigned(x) * ROWNO + unsigned(y);
        const uint64_t bit = uint64_t(1) << (at % 64);
        if (bits_[at / 64] & bit) {
            return false;
        }
        bits_[at / 64] |= bit;
        return true;
    }

private:
    uint64_t bits_[(COLNO * ROWNO + 63) / 64] = {};
};
