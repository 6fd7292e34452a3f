// The bytes of save files, read as the game codes them: decoded, the hero record found, and two
// saves compared outside what a restore changes. For the tests that save, restore and save
// again, and for the random-key sweep's comparison of its saves (tools/savecompare.cpp).
#pragma once

#include <string>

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

// The first difference of two decoded saves outside the fields a restore changes; empty when
// there is none.
inline std::string save_difference(const std::string &a, const std::string &b) {
    if (a.size() != b.size()) {
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    }
    const size_t hero = hero_record_at(a);
    if (hero == std::string::npos || hero != hero_record_at(b)) {
        return "no hero record found";
    }
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i] == b[i]) {
            continue;
        }
        const long rel = long(i) - long(hero);
        bool named = false;
        for (const save_field &f : kRestoreChanges) {
            named = named || (rel >= f.from && rel < f.to);
        }
        if (!named) {
            return "byte " + std::to_string(i) + " (hero record " + std::to_string(rel) + ")";
        }
    }
    return "";
}

} // namespace test_support
