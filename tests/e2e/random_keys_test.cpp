// The random-key sweep: the keys of its two kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "support/random_keys.h"

namespace {

// The lines of a key script.
std::vector<std::string> lines_of(const std::string &keys) {
    std::vector<std::string> lines;
    for (size_t at = 0, nl; (nl = keys.find('\n', at)) != std::string::npos; at = nl + 1) {
        lines.push_back(keys.substr(at, nl - at));
    }
    return lines;
}

// The byte a line spells ("0x41"), or -1 for a typed text.
int byte_of(const std::string &line) {
    if (line.size() == 4 && line.compare(0, 2, "0x") == 0) {
        return static_cast<int>(std::stoul(line.substr(2), nullptr, 16));
    }
    return -1;
}

// A few names of each kind, in both languages, for the debug prompts.
const typed_names kNames = {{"long sword", "長剣", "scroll of teleportation"},
                            {"newt", "ジャッカル", "gnome lord"}};

uint64_t fingerprint(const std::string &text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The first kind plays on every clock the keys it always played there, so that a run reported
// before plays the same again.
TEST(SweepKeys, FirstKindDrawsTheKeysItAlwaysDrew) {
    struct row {
        uint32_t seed;
        uint64_t print;
    } rows[] = {
        {1704067200u, 0x08bc7b9774555f33ull},
        {1704067200u + 86413u, 0xbc753d6077c6a93cull},
        {42u, 0xe22d023adce03a32ull},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.seed);
        const std::string keys = played_key_lines(r.seed, 4000, sweep_skip);
        EXPECT_EQ(lines_of(keys).size(), 4000u);
        EXPECT_EQ(fingerprint(keys), r.print);
    }
}

// Each key of the second kind is a line: as many as asked for, the same for the same seed and
// another for another.
TEST(SweepKeys, SecondKindGivesAsManyKeysAsAskedOfItsSeed) {
    for (int count : {0, 1, 7, 4000}) {
        for (bool debug : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + (debug ? " debug" : ""));
            const std::string keys = varied_key_lines(5, count, sweep_skip, kNames, debug);
            EXPECT_EQ(lines_of(keys).size(), static_cast<size_t>(count));
            EXPECT_EQ(keys, varied_key_lines(5, count, sweep_skip, kNames, debug));
        }
    }
    EXPECT_NE(varied_key_lines(5, 200, sweep_skip, kNames, true),
              varied_key_lines(6, 200, sweep_skip, kNames, true));
}

// The share of the lines that are the key `c`.
double share_of(const std::vector<std::string> &lines, int c) {
    return static_cast<double>(std::count_if(
               lines.begin(), lines.end(), [c](const std::string &l) { return byte_of(l) == c; })) /
           static_cast<double>(lines.size());
}

// How often `first` is followed by a line of `then`.
int followed(const std::vector<std::string> &lines, int first, const std::set<std::string> &then) {
    int n = 0;
    for (size_t i = 0; i + 1 < lines.size(); i++) {
        n += byte_of(lines[i]) == first && then.count(lines[i + 1]);
    }
    return n;
}

// What the first kind plays little the second plays often: the commands that use the pack, the
// extended commands by name, the menus left half way, and in debug mode the wishes, the monsters
// made and the level teleports, with the names it was given.
TEST(SweepKeys, SecondKindPlaysWhatTheFirstPlaysLittle) {
    constexpr int kKeys = 40000;
    const std::vector<std::string> first = lines_of(played_key_lines(11, kKeys, sweep_skip));
    const std::vector<std::string> second =
        lines_of(varied_key_lines(11, kKeys, sweep_skip, kNames, true));
    // throw, fire, apply, wield, quaff, read, zap, engrave
    for (char c : std::string("tfawqrzE")) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_GT(share_of(second, c), 2 * share_of(first, c));
    }
    // the first kind never opens the command menu, and gives no extended command ('#' is only
    // a corridor square of its travels)
    EXPECT_EQ(share_of(first, '~'), 0);
    EXPECT_EQ(followed(first, '#', {"pray"}), 0);
    for (const char *name : {"pray", "force", "ride", "enhance", "levelchange"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(followed(second, '#', {name}), kKeys / 2000);
    }
    EXPECT_GT(followed(second, '~', {"0x69", "0x61", "0x70", "0x64", "0x3F", "0x77"}),
              kKeys / 1000);
    const std::set<std::string> objects(kNames.objects.begin(), kNames.objects.end());
    const std::set<std::string> monsters(kNames.monsters.begin(), kNames.monsters.end());
    EXPECT_GT(followed(second, 0x17, objects), kKeys / 200);  // ^W, a wish
    EXPECT_GT(followed(second, 0x07, monsters), kKeys / 400); // ^G, a monster made
    int teleports = 0;
    for (size_t i = 0; i + 1 < second.size(); i++) {
        const std::string &to = second[i + 1];
        teleports +=
            byte_of(second[i]) == 0x16 &&
            (to == "?" || (!to.empty() && to.find_first_not_of("0123456789") == std::string::npos));
    }
    EXPECT_GT(teleports, kKeys / 400);
    // a wish sometimes says how the object is to come
    EXPECT_GT(followed(second, 0x17, {"blessed long sword", "2 long sword", "+3 long sword"}), 0);

    // out of debug mode nothing asks for a name, a depth or a debug command
    const std::vector<std::string> plain =
        lines_of(varied_key_lines(11, kKeys, sweep_skip, kNames, false));
    for (const std::string &line : plain) {
        ASSERT_TRUE(!objects.count(line) && !monsters.count(line) && line != "levelchange" &&
                    line != "polyself")
            << line;
    }
    EXPECT_GT(followed(plain, '#', {"pray"}), kKeys / 2000);
}

// No key of the second kind ends the game or its keys early: no save, quit, shell or suspend
// at all, an extended command only of those it may give ('#' else only a corridor square of a
// travel), the command menu only into a submenu that neither saves nor quits, and no typed
// answer that the key script reads as a key of its own.
TEST(SweepKeys, SecondKindNeverEndsTheGameOrItsKeys) {
    std::set<std::string> allowed(varied_extended.begin(), varied_extended.end());
    std::set<std::string> allowed_debug = allowed;
    allowed_debug.insert(varied_debug_extended.begin(), varied_debug_extended.end());
    for (const char *never : {"quit", "explore", "panic", "?"}) {
        ASSERT_FALSE(allowed_debug.count(never)) << never;
    }
    const std::string never = "SQ!\x11\x13\x1A";
    for (uint32_t seed = 1; seed <= 200; seed++) {
        for (bool debug : {false, true}) {
            SCOPED_TRACE(std::to_string(seed) + (debug ? " debug" : ""));
            const std::vector<std::string> lines =
                lines_of(varied_key_lines(seed, 2000, sweep_skip, kNames, debug));
            for (size_t i = 0; i < lines.size(); i++) {
                const int c = byte_of(lines[i]);
                const std::string next = i + 1 < lines.size() ? lines[i + 1] : "";
                ASSERT_TRUE(c < 0 || never.find(static_cast<char>(c)) == std::string::npos)
                    << i << ": " << lines[i];
                if (c == '#') {
                    const int before = i > 0 ? byte_of(lines[i - 1]) : -1;
                    ASSERT_TRUE(before == '_' || before == '#' ||
                                (debug ? allowed_debug : allowed).count(next) || next.empty())
                        << i << ": # then " << next;
                }
                if (c == '~' && !next.empty()) {
                    const int sub = byte_of(next);
                    ASSERT_NE(std::string(debug ? "iapd?w" : "iapd?").find(static_cast<char>(sub)),
                              std::string::npos)
                        << i << ": ~ then " << next;
                }
                if (c < 0) {
                    const std::string &t = lines[i];
                    ASSERT_TRUE(!t.empty() && t != "sp" && t != "hangup" && t[0] != '^' &&
                                t.rfind("pause ", 0) != 0 && t.rfind("await ", 0) != 0 &&
                                t.find(':') == std::string::npos)
                        << i << ": " << t;
                }
            }
        }
    }
}

} // namespace
