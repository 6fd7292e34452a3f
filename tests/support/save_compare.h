// The bytes of save files, read as the game codes them: decoded, the hero record found, and two
// saves compared outside what a restore changes. For the tests that save, restore and save
// again, and for the random-key sweep's comparison of its saves (tools/savecompare.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// The coded stream of a save file decoded (a zero byte is followed by the count of further
// zeros), without the version stamp at its head.
inline std::string decoded_save(const std::string &file) {
    std::string out;
    for (size_t i = 16; i < file.size(); i++) {
        if (file[i] != 0) {
            out += file[i];
            continue;
        }
        const size_t more = i + 1 < file.size() ? static_cast<unsigned char>(file[++i]) : 0;
        out.append(more + 1, '\0');
    }
    return out;
}

// Where the hero record begins in a decoded save: right after the game's flags, found by the
// inventory order that the flags hold (the default one: no option changes it here).
inline size_t hero_record_at(const std::string &save) {
    const std::string order("\x0c\x05\x02\x03\x07\x09\x0a\x08\x04\x0b\x06\x0d\x0e\x0f\x10", 15);
    constexpr size_t kOrderInFlags = 132, kFlagsSize = 176;
    const size_t at = save.find(order);
    return at == std::string::npos || at < kOrderInFlags ? std::string::npos
                                                         : at - kOrderInFlags + kFlagsSize;
}

// What a restore may change, as offsets into the flags and the hero record: it marks the
// status line for redrawing, in part or whole; the start of the turn loop sets whether a turn was
// used, the moon's phase and the previous level (a save made before the first turn has them unset),
// and clears before each of the hero's commands whether the hero moved and whether the move picks
// things up (a save at a --More-- after a step, or inside a travel, has them set); the rooms and
// shops the hero stands in are worked out anew on arrival, and the armour class anew from the
// worn things put back in their slots (a save made in the greeting of a new game comes before
// the kit is worn).
struct save_field {
    const char *name;
    int from, to; // relative to the hero record; the flags lie just before it
};
constexpr int kFlags = -176;
const save_field kRestoreChanges[] = {
    {"flags.status_dirty", kFlags + 4, kFlags + 5},
    {"flags.status_full_redraw", kFlags + 5, kFlags + 6},
    {"flags.turn_used", kFlags + 24, kFlags + 25},
    {"flags.no_pickup", kFlags + 28, kFlags + 29},
    {"flags.moon_phase", kFlags + 64, kFlags + 68},
    {"u.level_prev", 12, 14},
    {"u.moved", 17, 18},
    {"u.rooms to u.shops_left", 40, 75},
    {"u.ac", 1165, 1166},
};

// The map of the level a save begins with, the level the hero is on: after its process id, its
// ledger number and the game's stamp, the cells in runs, each a count and one cell's eight bytes
// (the memory word first). Empty when the runs do not add up to the map.
struct saved_map {
    std::vector<uint64_t> cells; // column by column within each row, as written
    size_t end = 0;              // the offset just past the map
};
constexpr size_t kMapAt = 9, kMapCells = 80 * 21;

inline saved_map map_of_save(const std::string &save) {
    saved_map m;
    size_t at = kMapAt;
    while (m.cells.size() < kMapCells) {
        if (at + 9 > save.size() || save[at] == 0) {
            return {};
        }
        uint64_t word = 0;
        for (int i = 7; i >= 0; i--) {
            word = word << 8 | static_cast<unsigned char>(save[at + 1 + size_t(i)]);
        }
        m.cells.insert(m.cells.end(), static_cast<unsigned char>(save[at]), word);
        at += 9;
    }
    if (m.cells.size() != kMapCells) {
        return {};
    }
    m.end = at;
    return m;
}

// A 32-bit little-endian word of the hero record (or of any record of a decoded save).
inline uint32_t hero_word(const std::string &save, size_t hero, int offset) {
    uint32_t w = 0;
    for (int i = 3; i >= 0; i--) {
        w = w << 8 | static_cast<unsigned char>(save[hero + size_t(offset + i)]);
    }
    return w;
}

// A hallucinating hero remembers a random object and trap on every square he maps, and the
// restore's redrawing of the screen maps every square in sight anew: the remembered object, its
// corpse bit and the remembered trap of the level's cells are then the restore's, not the save's
// (the background, the unseen monster's mark and the rest of each cell are kept). The hero
// hallucinates while his hallucination word is set and nothing worn resists it (a form of his
// that hallucinates others is not told apart here).
constexpr int kHallucinationAt = 92 + 12 * 35, kHallucinationResistedAt = 84 + 12 * 36;
constexpr uint64_t kHallucinatedMemory = 0x003FFFC0; // trap, object and corpse bits

inline bool hallucinating(const std::string &save, size_t hero) {
    return hero + kHallucinationResistedAt + 4 <= save.size() &&
           hero_word(save, hero, kHallucinationAt) != 0 &&
           hero_word(save, hero, kHallucinationResistedAt) == 0;
}

// An engraving still being written when the game was saved is readable at once after a restore:
// its readable turn, later than the game's turn in the first save, is that turn in the second.
// Its record in a level: its text's length, then the record (two zero pointer words, the square,
// the length again, the readable turn, the kind) and the text with its ending zero.
constexpr size_t kEngravingTurnInRecord = 20, kEngravingRecordSize = 28;

inline bool engraving_finished_by_restore(const std::string &a, const std::string &b, size_t i,
                                          size_t from, size_t from_b, uint32_t turn) {
    for (size_t t = i >= 3 ? i - 3 : 0; t <= i; t++) {
        if (t < from + kEngravingTurnInRecord) {
            continue;
        }
        const size_t rec = t - kEngravingTurnInRecord, rec_b = rec - from + from_b;
        const uint32_t lth = hero_word(a, rec, 0);
        const size_t end = rec + kEngravingRecordSize + lth; // just past its text
        if (lth == 0 || lth > 256 || end > a.size() || hero_word(a, rec, 16) != lth ||
            a.compare(rec + 4, 8, std::string(8, '\0')) != 0 || a[end - 1] != '\0') {
            continue;
        }
        if (hero_word(a, t, 0) > turn && hero_word(b, rec_b, kEngravingTurnInRecord) == turn &&
            a.compare(rec, kEngravingTurnInRecord, b, rec_b, kEngravingTurnInRecord) == 0 &&
            a.compare(t + 4, end - t - 4, b, rec_b + kEngravingTurnInRecord + 4, end - t - 4) ==
                0) {
            return true;
        }
    }
    return false;
}

// The first difference of two decoded saves outside the fields a restore changes; empty when
// there is none. The level's map is compared cell by cell: what its runs come to, not how they
// are cut, is the game (a remembered object the restore changes can split a run or join two).
inline std::string save_difference(const std::string &a, const std::string &b) {
    const size_t hero = hero_record_at(a), hero_b = hero_record_at(b);
    if (hero == std::string::npos || hero_b == std::string::npos) {
        return a.size() != b.size()
                   ? "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size())
                   : "no hero record found";
    }
    // past the map, or from the start when a map is not read whole
    size_t from = 0, from_b = 0;
    uint32_t turn = 0;
    bool turn_known = false;
    const saved_map ma = map_of_save(a), mb = map_of_save(b);
    if (!ma.cells.empty() && !mb.cells.empty() && ma.end <= hero && mb.end <= hero_b) {
        if (a.compare(0, kMapAt, b, 0, kMapAt) != 0) {
            return "the level's head";
        }
        const uint64_t kept = hallucinating(a, hero) ? ~kHallucinatedMemory : ~uint64_t(0);
        for (size_t i = 0; i < kMapCells; i++) {
            if ((ma.cells[i] ^ mb.cells[i]) & kept) {
                return "map cell (" + std::to_string(i % 80) + ", " + std::to_string(i / 80) + ")";
            }
        }
        from = ma.end;
        from_b = mb.end;
        turn = hero_word(a, from, 0); // the level's turn, written right after its map
        turn_known = true;
    }
    if (a.size() - from != b.size() - from_b || hero - from != hero_b - from_b) {
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    }
    for (size_t i = from; i < a.size(); i++) {
        if (a[i] == b[i - from + from_b]) {
            continue;
        }
        const long rel = long(i) - long(hero);
        bool named = false;
        for (const save_field &f : kRestoreChanges) {
            named = named || (rel >= f.from && rel < f.to);
        }
        if (!named && turn_known && engraving_finished_by_restore(a, b, i, from, from_b, turn)) {
            continue;
        }
        if (!named) {
            return "byte " + std::to_string(i) + " (hero record " + std::to_string(rel) + ")";
        }
    }
    return "";
}

} // namespace test_support
