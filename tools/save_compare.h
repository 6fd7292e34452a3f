// Save files read as the game lays them, for the random-key sweep's comparison of its saves
// (tools/savecompare.cpp) and for the tests that save, restore and save again: the coded stream
// decoded, its records walked and named, and two saves of one game compared outside what a
// restore changes. The places of the fields in the fixed records come from the game's own field
// lists, written through its own record writer (save_compare.cpp): nothing here keeps a copy of
// the layout that could drift from the game's.
//
// This header holds no game header, so that the end-to-end tests (UTF-8 code) can use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace save_compare {

// The coded stream of a save file decoded (a zero byte is followed by the count of further
// zeros), without the version stamp at its head.
std::string decoded_save(const std::string &file);

// A little-endian signed word of `width` bytes (1, 2 or 4) of a decoded save; zero past its end.
int32_t save_int(const std::string &s, size_t at, int width = 4);
// A 32-bit little-endian word of a decoded save.
uint32_t save_word(const std::string &s, size_t at);

// ---- the fixed records, as the game's field lists lay them

// Where one field of a record lies: each byte of the record it takes, with the bits of it.
struct field_place {
    std::string name;
    std::vector<std::pair<size_t, uint8_t>> bits;
    size_t first() const {
        return bits.empty() ? 0 : bits.front().first;
    }
};

struct record_layout {
    size_t size = 0;
    std::vector<field_place> fields;
    // The bits of each byte that the record's field list writes at all.
    std::vector<uint8_t> written;

    // The first byte of the field of that name (a name the comparison does not know is a program
    // error of the tool: it stops).
    size_t at(const std::string &name) const;
    // The fields whose bits of that byte are among `bits`, by name ("kind"; "cursed, blessed").
    std::string named_at(size_t byte, uint8_t bits = 0xFF) const;
};

// The object record and the monster record, every field of their lists named.
const record_layout &object_layout();
const record_layout &monster_layout();

// ---- the level the hero is on, at the head of a save

// The map of the level record at `level` (0: the hero's, at the head of a decoded save): the
// cells its runs come to, row by row, each cell's eight bytes as one little-endian word. Empty
// when the runs do not add up to the map.
struct saved_map {
    std::vector<uint64_t> cells;
    size_t end = 0; // the offset just past the map
};
saved_map map_of_save(const std::string &save, size_t level = 0);
// Where the map of a level record begins, and how many cells it holds.
size_t map_offset();
size_t map_cells();

// Where the hero record lies in a decoded save (the level at its head walked to its end, the
// game state's head passed); npos when the save does not add up to it.
size_t hero_record_at(const std::string &save);

// Whether the hero of the save hallucinates: his hallucination is set and nothing worn resists
// it (a form of his that hallucinates others is not told apart here).
bool hallucinating(const std::string &save, size_t hero);

// An engraving of a level record, as the walk finds it.
struct engraving_place {
    size_t record; // its length word
    size_t time;   // its readable turn
    size_t end;    // just past its text
};
// The engravings of the level record at `level`.
std::vector<engraving_place> engravings_of(const std::string &save, size_t level = 0);

// ---- records named

// The record of the level record at `level` that `target` lies in, with the place inside it
// ("monster id 12 of species 5, its byte 96 (wielded link)"); `bits` narrows a field to the bits
// that differ. Empty when the target lies past the level record or the records do not add up.
// `end`, if given, takes where the level record ends.
std::string level_part_at(const std::string &s, size_t level, size_t target, size_t *end = nullptr,
                          uint8_t bits = 0xFF);

// The level records of a decoded save: the hero's at its head, then each other level's (its
// ledger byte just before it).
std::vector<size_t> level_records(const std::string &s);

// Where a decoded save holds the stamp its game drew when it began: the head of each level
// record and the game state's head.
std::vector<size_t> stamp_offsets(const std::string &s);

// What an offset of a decoded save lies in, named: a record of one of its levels, or of the game
// state; empty when it cannot be told.
std::string record_at(const std::string &s, size_t offset, uint8_t bits = 0xFF);

// ---- two saves compared

// The save with the lists a restore turns round (the engravings and light sources of each level,
// the light sources of the game, the fruits) each laid in one order of their own, the order of
// their records' bytes, and the mark of a light shown (worked out anew by the restore's sight)
// cleared; everything else as it was. Empty when the save does not add up.
std::string in_canonical_order(const std::string &save);

// The first difference of two decoded saves of one game outside what a restore changes: the lists
// a restore turns round compared whatever their order, the level's map cell by cell, the fields a
// restore sets anew left out; saves of two sizes up to the first byte that differs, the sizes
// told. Empty when there is none; a save that does not add up is told.
std::string save_difference(const std::string &a, const std::string &b);

} // namespace save_compare
