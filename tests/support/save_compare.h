// The bytes of save files, read as the game codes them: decoded, the hero record found, and two
// saves compared outside what a restore changes. For the tests that save, restore and save
// again, and for the random-key sweep's comparison of its saves (tools/savecompare.cpp).
#pragma once

#include <algorithm>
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

// ---- the records of a level, named: which record of a level record an offset falls in, walked
// in the level writer's order with its records' sizes

// A little-endian signed word of a decoded save (zero past its end).
inline int32_t save_int(const std::string &s, size_t at, int width) {
    uint32_t w = 0;
    for (int i = width - 1; i >= 0; i--) {
        w = w << 8 |
            (at + size_t(i) < s.size() ? static_cast<unsigned char>(s[at + size_t(i)]) : 0);
    }
    return width == 4 ? int32_t(w) : width == 2 ? int16_t(w) : int8_t(w);
}

struct level_walk {
    const std::string &s;
    size_t at;     // the start of the next record
    size_t target; // the offset asked about
    std::string found;
    bool lost = false; // the records do not add up: the save ends or a length is wild

    bool done() const {
        return lost || !found.empty();
    }
    // The next `n` bytes as one record, named by `name` if the offset lies in it: the byte of
    // the record past its length word (`head` bytes), named by `field` when it is given.
    template <class Name>
    void take(int64_t n, Name name, size_t head = 0, const char *(*field)(size_t) = nullptr) {
        if (done()) {
            return;
        }
        if (n < 0 || at + size_t(n) > s.size()) {
            lost = true;
        } else if (target >= at && target < at + size_t(n)) {
            const size_t in = target - at;
            found = name() + (in < head ? std::string(", its length word")
                                        : ", its byte " + std::to_string(in - head));
            if (in >= head && field) {
                found += std::string(" (") + field(in - head) + ")";
            }
        } else {
            at += size_t(n);
        }
    }
    int32_t word(size_t off, int width = 4) const {
        return save_int(s, at + off, width);
    }
};

// The sizes of the level record's parts on file, as the writers lay them (the tests of the level
// file hold them to the game's own).
constexpr size_t kObjectRecord = 68, kMonsterRecord = 116, kTrapRecord = 16, kRoomRecord = 112,
                 kTimerRecord = 24, kLightRecord = 16, kEngravingHead = 24, kDamageRecord = 16,
                 kDoorBytes = 480, kArrivalArea = 8, kLevelFlags = 8, kStairwayBytes = 5,
                 kLevelStairways = 5;
constexpr int kMaxRooms = 40, kMaxSubrooms = 24, kWorms = 32;

// The fields of the monster and object records by their first byte, as their field lists
// (persist/savelev.cpp) lay them; a byte is named by the field it falls in.
struct record_field {
    size_t at;
    const char *name;
};
const record_field kMonsterFields[] = {
    {0, "next link"},
    {4, "form"},
    {8, "id"},
    {12, "species"},
    {14, "movement"},
    {16, "experience level"},
    {17, "alignment of its killing"},
    {18, "position"},
    {20, "believed position"},
    {22, "track"},
    {32, "hit points"},
    {36, "most hit points"},
    {40, "energy"},
    {44, "most energy"},
    {48, "appearance"},
    {52, "appearance kind"},
    {53, "tameness"},
    {56, "intrinsics"},
    {60, "special timer"},
    {64, "birth species"},
    {68, "bits: female, invisible (and blocked, for good), shape-changer (bits 4-6), hidden"},
    {69, "bits: cancelled, buried, speed, lasting speed, revived, avenge"},
    {70, "fleeing and its timer"},
    {71, "sight and blindness timer"},
    {72, "moving and frozen timer"},
    {73, "bits: asleep, stunned, confused, peaceful, trapped, leashed, summoned, hero's kill"},
    {74, "bits: traitor, shopkeeper, minion, guard, gypsy, priest, arch-enemy, worm number"},
    {76, "strategy"},
    {80, "traps seen"},
    {84, "last move"},
    {88, "gold"},
    {92, "inventory link"},
    {96, "wielded link"},
    {100, "worn mask"},
    {104, "weapon check"},
    {105, "name length"},
    {106, "extension length"},
    {108, "eating timer"},
    {kMonsterRecord, "name and extension"}};
const record_field kObjectFields[] = {
    {0, "next link"},
    {8, "contents link"},
    {12, "id"},
    {16, "position"},
    {18, "kind"},
    {20, "prior kind"},
    {24, "total weight"},
    {28, "quantity"},
    {32, "enchantment"},
    {33, "class"},
    {34, "letter"},
    {35, "artifact"},
    {36, "alternate mode"},
    {37, "place"},
    {38, "timer count"},
    {39, "bits: cursed, blessed, unpaid, free, detail, look, blessing and proofing known"},
    {40, "bits: erosion, second erosion, proofed, locked, lock broken, trapped"},
    {41, "bits: recharges, lit, invisible, greased, attachment"},
    {42, "bits: in use, bypass, lit by the hero, thrown by the hero"},
    {44, "species"},
    {48, "eaten"},
    {52, "age"},
    {56, "name length"},
    {58, "extension length"},
    {60, "worn mask"},
    {kObjectRecord, "name and extension"}};

template <size_t N> const char *field_named(const record_field (&fields)[N], size_t at) {
    const char *name = fields[0].name;
    for (const record_field &f : fields) {
        name = f.at <= at ? f.name : name;
    }
    return name;
}
inline const char *monster_field(size_t at) {
    return field_named(kMonsterFields, at);
}
inline const char *object_field(size_t at) {
    return field_named(kObjectFields, at);
}

constexpr int64_t kWildLength = 1 << 16; // no name or extension of a record is as long

inline void walk_objects(level_walk &w, const std::string &where) {
    while (!w.done()) {
        const int32_t len = w.word(0);
        if (len == -1) {
            w.take(4, [&] { return "the end of " + where; });
            return;
        }
        if (len < 0 || len > kWildLength) {
            w.lost = true;
            return;
        }
        const int32_t id = w.word(4 + 12), kind = w.word(4 + 18, 2);
        const bool contents = w.word(4 + 8) != 0;
        w.take(
            4 + kObjectRecord + int64_t(len),
            [&] {
                return "object id " + std::to_string(id) + " of kind " + std::to_string(kind) +
                       " in " + where;
            },
            4, object_field);
        if (contents) {
            walk_objects(w, "the contents of object " + std::to_string(id));
        }
    }
}

inline void walk_room(level_walk &w, int depth_left) {
    const int subrooms = w.word(8, 1);
    w.take(kRoomRecord, [] { return std::string("a room"); });
    for (int i = 0; depth_left > 0 && i < subrooms && i < kMaxSubrooms && !w.done(); i++) {
        walk_room(w, depth_left - 1);
    }
}

inline void walk_regions(level_walk &w) {
    w.take(4, [] { return std::string("the regions' turn"); });
    const int32_t n = w.word(0);
    w.take(4, [] { return std::string("the count of regions"); });
    for (int32_t i = 0; i < n && !w.done(); i++) {
        // the bounds, the rectangles, the hero's tie, the monster's, the two texts, the lifetime
        // and the six hooks, the player flags, the occupants, whether seen, the glyph and argument
        size_t at = w.at + 4;
        const int rects = save_int(w.s, at, 2);
        at += 2 + 4 * size_t(std::max(rects, 0)) + 1 + 4;
        for (int text = 0; text < 2; text++) {
            at += 4 + size_t(std::clamp<int64_t>(save_int(w.s, at, 4), 0, kWildLength));
        }
        at += 14 + 1;
        const int occupants = save_int(w.s, at, 2);
        at += 2 + 4 * size_t(std::max(occupants, 0)) + 1 + 4 + 4;
        w.take(int64_t(at - w.at), [i] { return "region " + std::to_string(i); });
    }
}

// The record of the level record at `level` that `target` lies in, with the offset inside it;
// empty when it lies past the level record (or the records do not add up). `end`, if given,
// takes where the level record ends.
inline std::string level_part_at(const std::string &s, size_t level, size_t target,
                                 size_t *end = nullptr) {
    level_walk w{s, level, target, "", false};
    w.take(kMapAt, [] { return std::string("the level's head"); });
    if (!w.done()) {
        const saved_map m = map_of_save(s.substr(w.at - kMapAt));
        if (m.cells.empty()) {
            return "";
        }
        w.take(int64_t(m.end - kMapAt), [] { return std::string("the map"); });
    }
    w.take(4, [] { return std::string("the level's turn"); });
    w.take(kStairwayBytes * kLevelStairways, [] { return std::string("the stairways"); });
    w.take(2 * kArrivalArea, [] { return std::string("the arrival areas"); });
    w.take(kLevelFlags, [] { return std::string("the level's flags"); });
    w.take(kDoorBytes, [] { return std::string("the doors"); });
    const int32_t rooms = w.word(0);
    w.take(4, [] { return std::string("the count of rooms"); });
    for (int32_t i = 0; i < rooms && !w.done(); i++) {
        walk_room(w, kMaxRooms);
    }
    const int32_t timers = w.word(0);
    w.take(4, [] { return std::string("the count of timers"); });
    for (int32_t i = 0; i < timers && !w.done(); i++) {
        const int kind = w.word(12, 2), func = w.word(14, 2);
        const int32_t owner = w.word(16);
        w.take(kTimerRecord, [&] {
            return "a timer of kind " + std::to_string(kind) + ", function " +
                   std::to_string(func) + ", owner " + std::to_string(owner);
        });
    }
    const int32_t lights = w.word(0);
    w.take(4, [] { return std::string("the count of light sources"); });
    for (int32_t i = 0; i < lights && !w.done(); i++) {
        w.take(kLightRecord, [] { return std::string("a light source"); });
    }
    w.take(4, [] { return std::string("the monsters' species base"); });
    while (!w.done()) {
        const int32_t len = w.word(0);
        if (len == -1) {
            w.take(4, [] { return std::string("the end of the monsters"); });
            break;
        }
        if (len < 0 || len > kWildLength) {
            w.lost = true;
            break;
        }
        const int32_t id = w.word(4 + 8), species = w.word(4 + 12, 2);
        const bool pack = w.word(4 + 92) != 0;
        w.take(
            4 + kMonsterRecord + int64_t(len),
            [&] {
                return "monster id " + std::to_string(id) + " of species " +
                       std::to_string(species);
            },
            4, monster_field);
        if (pack) {
            walk_objects(w, "the pack of monster " + std::to_string(id));
        }
    }
    for (int i = 1; i < kWorms && !w.done(); i++) {
        w.take(4 + 2 * int64_t(w.word(0)),
               [i] { return "the segments of worm " + std::to_string(i); });
    }
    w.take(4 * kWorms, [] { return std::string("the worms' growing times"); });
    while (!w.done()) {
        const bool last = w.at + kTrapRecord <= s.size() &&
                          s.compare(w.at, kTrapRecord, std::string(kTrapRecord, '\0')) == 0;
        w.take(kTrapRecord,
               [last] { return std::string(last ? "the end of the traps" : "a trap"); });
        if (last) {
            break;
        }
    }
    walk_objects(w, "the floor objects");
    walk_objects(w, "the buried objects");
    walk_objects(w, "the bill");
    while (!w.done()) {
        const int32_t len = w.word(0);
        if (len == 0) {
            w.take(4, [] { return std::string("the end of the engravings"); });
            break;
        }
        w.take(
            len < 0 || len > kWildLength ? -1 : 4 + kEngravingHead + int64_t(len),
            [] { return std::string("an engraving"); }, 4);
    }
    const int32_t damage = w.word(0);
    w.take(4 + kDamageRecord * int64_t(std::max(damage, 0)),
           [] { return std::string("the shops' damage"); });
    walk_regions(w);
    if (end && !w.lost) {
        *end = w.at;
    }
    return w.found;
}

// The level records of a decoded save: the hero's level at its head, and each other level after
// the game state (its ledger byte, then a record that begins with the head of the first).
inline std::vector<size_t> level_records(const std::string &s) {
    std::vector<size_t> at{0};
    if (s.size() < kMapAt) {
        return at;
    }
    const std::string pid = s.substr(0, 4), stamp = s.substr(5, 4);
    for (size_t i = s.find(stamp, 1); i != std::string::npos; i = s.find(stamp, i + 1)) {
        if (i >= 6 && s.compare(i - 5, 4, pid) == 0 && s[i - 6] == s[i - 1]) {
            at.push_back(i - 5);
        }
    }
    return at;
}

// What a differing offset of a decoded save lies in: a record of one of its levels, named, or
// empty (the game state between them).
inline std::string record_at(const std::string &s, size_t offset) {
    const std::vector<size_t> levels = level_records(s);
    size_t level = 0;
    for (size_t l : levels) {
        level = l <= offset ? l : level;
    }
    const std::string part = level_part_at(s, level, offset);
    if (part.empty()) {
        return "";
    }
    return "in the level of ledger " + std::to_string(static_cast<unsigned char>(s[level + 4])) +
           (level == 0 ? " (the hero's)" : "") + ": " + part;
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
            const std::string in = record_at(a, i);
            return "byte " + std::to_string(i) + " (hero record " + std::to_string(rel) + ")" +
                   (in.empty() ? "" : ", " + in);
        }
    }
    return "";
}

} // namespace test_support
