// Saves compared after a restore (tools/save_compare.h) through the real binary: a hallucinating
// hero's save comes back the same, though the restore's redrawing gives every object and trap in
// sight a new random memory, and what else the level's map holds is still compared, cell by cell
// however its runs are cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "e2e/save_bytes.h"
#include "support/random_keys.h"

namespace {

const std::vector<std::string> kDebugger = {"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"};

// A lit room with the hero on its up stairs and things strewn about him, all in his sight.
const char *const strewn_room = "level 1 quiet\n"
                                "\n\n\n\n\n\n\n\n"
                                "                    ------------\n"
                                "                    |..........|\n"
                                "                    |..........|\n"
                                "                    |.<........|\n"
                                "                    |..........|\n"
                                "                    |..........|\n"
                                "                    |.........>|\n"
                                "                    ------------\n"
                                "object 24 10 ) dagger\n"
                                "object 26 10 ) arrow\n"
                                "object 28 12 ( bag of holding\n"
                                "object 30 13 [ leather armor\n"
                                "object 25 14 % apple\n"
                                "object 27 9 * rock\n"
                                "object 29 11 ) spear\n";

struct saved_game {
    temp_game_dir dir;
    std::map<std::string, std::string> env;
    std::string save; // the file's bytes as first saved
};

// A debug-mode game in the strewn room hung up after `keys`; with `hallucinating` the hero has
// drunk a potion of hallucination first.
void play_and_hang_up(saved_game &g, bool hallucinating) {
    g.env = {laid_levels(g.dir, strewn_room), {"MORVANEOPTIONS", "time,pettype:none"}};
    std::string keys = "sp\nsp\nsp\nsp\n";
    if (hallucinating) {
        // the potion's letter, from the same wish in a game of its own
        const std::string wish = keys + "^W\npotion of hallucination\n^J\n";
        temp_game_dir probe;
        const game_run wished = run_game(
            kDebugger, probe.path(),
            {laid_levels(probe, strewn_room), {"MORVANEOPTIONS", "time,pettype:none"}}, wish);
        const std::string told = top_row(wished);
        ASSERT_GT(told.size(), 4u) << wished.screen;
        ASSERT_EQ(told.substr(1, 3), " - ") << wished.screen;
        keys = wish + "q\n" + told.substr(0, 1) + "\n" + repeat_key("sp", 3);
    }
    run_game(kDebugger, g.dir.path(), g.env, keys + "hangup\n");
    g.save = read_file(g.dir.file("tolmen.sav"));
}

// The map cells of a decoded save written again in runs of `run` cells at most, each of equal
// cells: the same map cut otherwise than the game cuts it.
std::string recut(const std::string &save, const std::vector<uint64_t> &cells, size_t end,
                  size_t run) {
    std::string out = save.substr(0, save_compare::map_offset());
    for (size_t i = 0; i < cells.size();) {
        size_t n = 1;
        while (n < run && i + n < cells.size() && cells[i + n] == cells[i]) {
            n++;
        }
        out += char(n);
        for (int b = 0; b < 8; b++) {
            out += char(cells[i] >> (8 * b));
        }
        i += n;
    }
    return out + save.substr(end);
}

// The index of the first cell of the map whose memory holds an object.
size_t first_cell_with_object(const std::vector<uint64_t> &cells) {
    for (size_t i = 0; i < cells.size(); i++) {
        if (cells[i] & 0x001FF800) {
            return i;
        }
    }
    return cells.size();
}

TEST(SaveCompare, AHallucinatingHerosSaveComesBackTheSameOutsideTheMemoriesHeMapsAnew) {
    saved_game g;
    play_and_hang_up(g, true);
    ASSERT_FALSE(g.save.empty());
    const std::string a = e2e::decoded_save(g.save);
    ASSERT_TRUE(save_compare::hallucinating(a, e2e::hero_record_at(a)));
    EXPECT_EQ(e2e::resave_fault(kDebugger, g.dir, g.env, "tolmen.sav"), "");
    // the restore did map the things in sight anew, and at random
    const std::string last = e2e::decoded_save(read_file(g.dir.file("tolmen.sav")));
    EXPECT_NE(save_compare::map_of_save(a).cells, save_compare::map_of_save(last).cells);
}

// What the compare leaves out for a hallucinating hero it leaves out for him alone, and nothing
// else of a cell: a changed memory of an object is found in a sober hero's save, a changed
// terrain in either; a map cut in other runs is the same map, whatever its size.
TEST(SaveCompare, TheMapIsComparedCellByCellAndOnlyAHallucinatedMemoryIsLeftOut) {
    for (bool hallucinating : {false, true}) {
        SCOPED_TRACE(hallucinating ? "hallucinating" : "sober");
        saved_game g;
        play_and_hang_up(g, hallucinating);
        ASSERT_FALSE(g.save.empty());
        const std::string a = e2e::decoded_save(g.save);
        const save_compare::saved_map map = save_compare::map_of_save(a);
        ASSERT_EQ(map.cells.size(), save_compare::map_cells());
        const size_t at = first_cell_with_object(map.cells);
        ASSERT_LT(at, map.cells.size());
        const std::string where =
            "map cell (" + std::to_string(at % 80) + ", " + std::to_string(at / 80) + ")";

        EXPECT_EQ(e2e::save_difference(a, recut(a, map.cells, map.end, 1)), "");
        EXPECT_EQ(e2e::save_difference(a, recut(a, map.cells, map.end, 254)), "");

        std::vector<uint64_t> other = map.cells;
        other[at] ^= uint64_t(1) << 11; // another object remembered there
        EXPECT_EQ(e2e::save_difference(a, recut(a, other, map.end, 254)),
                  hallucinating ? "" : where);
        other = map.cells;
        other[at] ^= uint64_t(1) << 6; // a trap remembered there
        EXPECT_EQ(e2e::save_difference(a, recut(a, other, map.end, 254)),
                  hallucinating ? "" : where);
        other = map.cells;
        other[at] ^= uint64_t(1) << 32; // another terrain
        EXPECT_EQ(e2e::save_difference(a, recut(a, other, map.end, 254)), where);
        other = map.cells;
        other[at] ^= uint64_t(1) << 22; // an unseen monster's mark
        EXPECT_EQ(e2e::save_difference(a, recut(a, other, map.end, 254)), where);
    }
}

// An engraving still being written when the game was saved is readable at once after the restore:
// its later readable turn in the first save, the level's turn in the second, is the restore's.
// Anything else of it changed, or a readable one made unreadable again, is still found.
TEST(SaveCompare, AnEngravingStillBeingWrittenIsFinishedByTheRestoreAndTheRestOfItCompared) {
    saved_game g;
    g.env = {laid_levels(g.dir, strewn_room), {"MORVANEOPTIONS", "time,pettype:none"}};
    run_game(kDebugger, g.dir.path(), g.env, "sp\nsp\nsp\nsp\nl\nE\n-\n^M\nElbereth\n^M\nhangup\n");
    const std::string now = e2e::decoded_save(read_file(g.dir.file("tolmen.sav")));
    const save_compare::saved_map map = save_compare::map_of_save(now);
    ASSERT_EQ(map.cells.size(), save_compare::map_cells());
    const size_t text = now.find(std::string("Elbereth\0", 9), map.end);
    ASSERT_NE(text, std::string::npos);
    const std::vector<save_compare::engraving_place> engravings = save_compare::engravings_of(now);
    ASSERT_EQ(engravings.size(), 1u);
    ASSERT_EQ(engravings[0].end, text + 9);
    const size_t rec = engravings[0].record, turn_at = engravings[0].time;
    const uint32_t turn = save_compare::save_word(now, map.end); // the level's turn
    ASSERT_EQ(save_compare::save_word(now, rec), 9u);
    ASSERT_LE(save_compare::save_word(now, turn_at), turn); // written in the dust at once

    const auto with_turn = [&](uint32_t t) {
        std::string s = now;
        for (int b = 0; b < 4; b++) {
            s[turn_at + size_t(b)] = char(t >> (8 * b));
        }
        return s;
    };
    // as saved while it was being written, and as the restore finishes it
    const std::string unfinished = with_turn(turn + 3), finished = with_turn(turn);
    const size_t hero = e2e::hero_record_at(now);
    ASSERT_NE(hero, std::string::npos);
    const int x = now[rec + 12], y = now[rec + 13];
    const auto at = [&](size_t i, const std::string &field) {
        return "byte " + std::to_string(i) + " (hero record " +
               std::to_string(long(i) - long(hero)) +
               "), in the level of ledger 1 (the hero's): the engraving at (" + std::to_string(x) +
               ", " + std::to_string(y) + "), its byte " + std::to_string(i - rec - 4) + " (" +
               field + ")";
    };
    const std::string where = at(turn_at, "readable turn");
    EXPECT_EQ(e2e::save_difference(unfinished, finished), "");
    EXPECT_EQ(e2e::save_difference(finished, unfinished), where);
    EXPECT_EQ(e2e::save_difference(unfinished, with_turn(turn + 1)), where);
    EXPECT_EQ(e2e::save_difference(with_turn(turn), with_turn(turn - 1)), where);
    std::string moved = finished;
    moved[rec + 12]++; // its column
    EXPECT_EQ(e2e::save_difference(unfinished, moved), at(rec + 12, "column"));
    // another text finished by the restore is another engraving: its text is told
    std::string rewritten = finished;
    rewritten[text] = 'e';
    EXPECT_EQ(e2e::save_difference(unfinished, rewritten), at(text, "its text"));
    // a longer text makes a longer save, still compared up to what grew
    std::string longer = finished;
    longer.insert(text, "e");
    longer[rec] = longer[rec + 16] = 10; // its length, before its record and in it
    EXPECT_EQ(
        e2e::save_difference(finished, longer),
        "byte " + std::to_string(rec) + " (hero record " + std::to_string(long(rec) - long(hero)) +
            "), in the level of ledger 1 (the hero's): the engraving at (" + std::to_string(x) +
            ", " + std::to_string(y) + "), its length word (the saves' sizes " +
            std::to_string(finished.size()) + " and " + std::to_string(longer.size()) + ")");
}

// Two processes that play the same keys on the same clock write the same save, byte for byte
// but for the stamp each game draws for itself: nothing that the heap or an earlier, longer text
// left in memory is written. Each process fills what it allocates with a byte of its own (the
// C library's and the address sanitizer's fill alike), so a byte written without being set
// differs between the two.
TEST(SaveBytes, TwoProcessesPlayingOneGameWriteTheSameBytes) {
    const typed_names names = {{"oil lamp", "long sword", "scroll of teleportation"},
                               {"newt", "gnome lord", "watchman"}};
    const char *asan = std::getenv("ASAN_OPTIONS");
    struct row {
        const char *what;
        bool rich, debug;
        std::string keys;
    } rows[] = {
        {"a wishing game on the rich laid levels", true, true,
         varied_key_lines(5, 1500, sweep_skip, names, true)},
        {"a walk through made levels", false, false, played_key_lines(7, 1500, sweep_skip)},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<std::string> args =
            r.debug ? std::vector<std::string>{"-D", "-n", "-u", "tolmen", "-@"}
                    : std::vector<std::string>{"-n", "-u", "Rnd", "-@"};
        const std::string save = r.debug ? "tolmen.sav" : "Rnd.sav";
        std::vector<std::string> saves;
        for (const char *fill : {"17", "34"}) {
            temp_game_dir dir;
            std::map<std::string, std::string> env = {
                {"MORVANEOPTIONS", "fruit:mango"},
                {"MALLOC_PERTURB_", fill},
                {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":malloc_fill_byte=" + fill +
                                     ":max_malloc_fill_size=1048576"}};
            if (r.rich) {
                env["MORVANE_LEVELS"] = MORVANE_SOURCE_DIR "/tests/support/rich_levels.txt";
            }
            run_game(args, dir.path(), env, r.keys + "hangup\n");
            saves.push_back(e2e::decoded_save(read_file(dir.file(save))));
            ASSERT_NE(e2e::hero_record_at(saves.back()), std::string::npos)
                << "no whole save of the game (" << fill << ")";
        }
        for (std::string &s : saves) {
            for (size_t at : save_compare::stamp_offsets(s)) {
                s.replace(at, 4, 4, '\0');
            }
        }
        ASSERT_EQ(saves[0].size(), saves[1].size());
        const auto differ = std::mismatch(saves[0].begin(), saves[0].end(), saves[1].begin());
        const size_t at = size_t(differ.first - saves[0].begin());
        EXPECT_EQ(at, saves[0].size())
            << "byte " << at << ", " << save_compare::record_at(saves[0], at);
    }
}

} // namespace
