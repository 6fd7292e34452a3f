// The debug-mode commands through the real binary: what they refuse outside debug mode, what
// each does inside it, the panic they can call, and the self-report and conduct every game has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_game.h"
#include "support/library_image.h"

namespace {

const std::string greet = "sp\nsp\nsp\nsp\n";

// A lit room with the hero on its up stairs at screen (22, 11), and a room far east that the
// hero cannot see from there.
const char *const two_rooms = "level 1 quiet\n"
                              "\n\n\n\n\n\n\n\n"
                              "                    ------------                    -------\n"
                              "                    |..........|                    |.....|\n"
                              "                    |.<........|                    |.....|\n"
                              "                    |..........|                    |.....|\n"
                              "                    ------------                    -------\n";

// A game of the two rooms, without a pet and with the turn counter shown; `debug` plays as the
// debug-mode player. `options` go before those two.
game_run play_in(const temp_game_dir &dir, bool debug, const std::string &keys,
                 const std::string &options = "", const std::vector<std::string> &extra = {}) {
    std::vector<std::string> args = {"-n", "-p", "Valkyrie",
                                     "-@", "-u", debug ? "tolmen" : "Alice"};
    if (debug) {
        args.insert(args.begin(), "-D");
    }
    args.insert(args.end(), extra.begin(), extra.end());
    const std::string opts = (options.empty() ? "" : options + ",") + "time,pettype:none";
    game_run run = run_game(args, dir.path(),
                            {laid_levels(dir, two_rooms), {"MORVANEOPTIONS", opts}}, greet + keys);
    run.out += read_file(dir.file("paniclog"));
    return run;
}

game_run play(bool debug, const std::string &keys, const std::string &options = "",
              const std::vector<std::string> &extra = {}) {
    temp_game_dir dir;
    return play_in(dir, debug, keys, options, extra);
}

// An extended command typed after '#', with its Enter.
std::string ext(const std::string &name) {
    return "0x23\n" + name + "\n^J\n";
}

// The bottom status line.
std::string status_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    for (size_t i = rows.size(); i-- > 0;) {
        if (rows[i].find("経験:") != std::string::npos) {
            return rows[i];
        }
    }
    return "";
}

bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

TEST(DebugCommandsE2e, EveryDebugKeyRefusesOutsideDebugModeAndTakesNoTime) {
    struct row {
        const char *key;
        const char *text;
    } rows[] = {
        {"^C", "'^C'コマンドは使えない．"}, {"^E", "'^E'コマンドは使えない．"},
        {"^F", "'^F'コマンドは使えない．"}, {"^G", "'^G'コマンドは使えない．"},
        {"^I", "'^I'コマンドは使えない．"}, {"^J", "'^J'コマンドは使えない．"},
        {"^N", "'^N'コマンドは使えない．"}, {"^O", "'^O'コマンドは使えない．"},
        {"^V", "'^V'コマンドは使えない．"}, {"^W", "'^W'コマンドは使えない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.key);
        // with the number pad ^J and ^N are no directions, so they reach the command table
        game_run run = play(false, std::string(r.key) + "\n", "number_pad:1");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(top_row(run), r.text) << run.screen;
        EXPECT_TRUE(contains(status_line(run), "歩:1")) << run.screen;
    }
}

TEST(DebugCommandsE2e, TheListOfExtendedCommandsHasTheDebugOnesOnlyInDebugMode) {
    const char *debug_names[] = {"display", "levelchange", "light sources", "monpolycontrol",
                                 "panic",   "polyself",    "seenv",         "stats",
                                 "timeout", "vision",      "wmode"};
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        // both pages of the list
        const std::string pages =
            play(debug, ext("?")).screen + play(debug, ext("?") + "sp\n").screen;
        EXPECT_TRUE(contains(pages, "conduct         - ")) << pages;
        for (const char *name : debug_names) {
            SCOPED_TRACE(name);
            char line[40];
            std::snprintf(line, sizeof line, "    %-15s - ", name);
            EXPECT_EQ(contains(pages, line), debug) << pages;
        }
    }
}

TEST(DebugCommandsE2e, LevelChangeSetsTheLevelWithinItsBounds) {
    // every level gained says so behind a --More--
    const std::string up = ext("levelchange") + "40\n^J\n" + repeat_key("sp", 40);
    game_run run = play(true, up);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(contains(status_line(run), "経験:30")) << run.screen;

    run = play(true, up + ext("levelchange") + "30\n^J\n");
    EXPECT_EQ(top_row(run), "あなたはすでにその経験レベルだ．") << run.screen;
    run = play(true, ext("levelchange") + "abc\n^J\n");
    EXPECT_EQ(top_row(run), "え？") << run.screen;
    EXPECT_TRUE(contains(status_line(run), "経験:1")) << run.screen;
    EXPECT_TRUE(contains(status_line(run), "歩:1")) << "no time passes";
}

TEST(DebugCommandsE2e, InvulnerabilityTogglesOnTheNumberPadKeyAndFromTheWizardMenu) {
    game_run run = play(true, "^N\n", "number_pad:1");
    EXPECT_EQ(top_row(run), "あなたは32000ターン無敵状態になった．") << run.screen;
    run = play(true, "^N\n^N\n", "number_pad:1");
    EXPECT_EQ(top_row(run), "あなたはもう無敵ではない．") << run.screen;
    // without the number pad ^N runs south-east; the menu reaches the command
    run = play(true, "~\nw\nn\n");
    EXPECT_EQ(top_row(run), "あなたは32000ターン無敵状態になった．") << run.screen;
}

TEST(DebugCommandsE2e, ArmourClassDropsByOne) {
    game_run before = play(true, "");
    game_run run = play(true, "^C\n");
    EXPECT_EQ(top_row(run), "生身でのACを1増やした．") << run.screen;
    const std::string was = status_line(before);
    const std::string now = status_line(run);
    const size_t at = was.find("鎧:");
    ASSERT_NE(at, std::string::npos) << was;
    const int ac_before = std::stoi(was.substr(at + std::string("鎧:").size()));
    const int ac_now = std::stoi(now.substr(now.find("鎧:") + std::string("鎧:").size()));
    EXPECT_EQ(ac_now, ac_before - 1) << now;
}

TEST(DebugCommandsE2e, GenesisPutsTheSpeciesBesideTheHero) {
    game_run run = play(true, "^G\nnewt\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    const std::string around = around_hero(run.screen);
    const auto newts = std::count(around.begin(), around.end(), ':');
    EXPECT_EQ(newts, 1) << run.screen;

    run = play(true, "^G\nxyzzy\n^J\n");
    EXPECT_TRUE(contains(top_row(run), "そのような怪物は聞いたことがない．")) << run.screen;
    // five names that are none end the asking
    run = play(true, "^G\n" + repeat_key("xyzzy\n^J\nsp", 4) + "xyzzy\n^J\n");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(contains(top_row(run), "いい加減にしろ！")) << run.screen;
    EXPECT_TRUE(contains(status_line(run), "歩:1")) << run.screen;
}

TEST(DebugCommandsE2e, MapShowsTheRoomOutOfSight) {
    const std::string far_wall = "|.@........|                    |     |";
    game_run before = play(true, "");
    EXPECT_FALSE(contains(before.screen, far_wall)) << before.screen;
    game_run run = play(true, "^F\n");
    EXPECT_TRUE(contains(run.screen, far_wall)) << run.screen;
}

TEST(DebugCommandsE2e, LevelTeleportGoesWhereAskedAndRefusesNowhere) {
    game_run run = play(true, "^V\n4\n^J\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(contains(status_line(run), "地下:4")) << run.screen;

    run = play(true, "^V\nnowhere\n^J\n");
    EXPECT_EQ(top_row(run), "何階に移動しますか？ [type a number or ? for a menu]") << run.screen;
    run = play(true, "^V\nnowhere\n^J\n^[\n");
    EXPECT_TRUE(contains(status_line(run), "地下:1")) << run.screen;
}

// A debug-mode game of the keys.
game_run debug_play(const std::string &keys) {
    return play(true, keys);
}

// The keys that open the level teleport's menu after `keys` and choose the line of `line` and
// a depth ("earth: -1", or "oracle: " for whatever the oracle's depth is), paging on to it; the
// menu as the game (run by `runner`) lays it out is read first.
std::string menu_choice(const std::string &keys, const std::string &line,
                        const std::function<game_run(const std::string &)> &runner = debug_play) {
    const std::string open = keys + "^V\n?\n^J\n";
    for (int pages = 0; pages < 6; pages++) {
        game_run run = runner(open + repeat_key(">", pages));
        for (const std::string &row : rows_of(run.screen)) {
            const size_t at = row.find(" -    " + line);
            if (at != std::string::npos && at >= 1 &&
                row.find_first_not_of("-0123456789", at + 6 + line.size()) == std::string::npos) {
                // the letter, and the messages of the arrival taken away
                return open + repeat_key(">", pages) + row.substr(at - 1, 1) + "\n" +
                       repeat_key("sp", 8);
            }
        }
    }
    ADD_FAILURE() << "no line " << line << " in the level menu";
    return keys;
}

// The same keys, the messages of the arrival left on the screen.
std::string menu_choice_told(const std::string &keys, const std::string &line,
                             const std::function<game_run(const std::string &)> &runner) {
    std::string chosen = menu_choice(keys, line, runner);
    chosen.resize(chosen.size() - repeat_key("sp", 8).size());
    return chosen;
}

// A debug-mode game of the keys in a dungeon whose planes' sixth level, at depth 0 below the
// Plane of Earth, is a special level of its own (as a dungeon description may well have it).
game_run play_with_a_level_below_the_planes(const std::string &keys) {
    temp_game_dir dir;
    std::string text = read_file(std::string(MORVANE_SOURCE_DIR) + "/dat/dungeon.txt");
    const std::string earth = "  level  name=earth base=5 letter=e\n";
    const size_t at = text.find(earth);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) {
        text.insert(at + earth.size(), "  level  name=dummy base=6\n");
    }
    write_file(dir.file("dungeon.txt"), text);
    const std::string compile = std::string(MORVANE_GAMEDIR) + "/dgn_comp '" +
                                dir.file("dungeon.txt") + "' '" + dir.file("dungeon.new") + "'";
    EXPECT_EQ(std::system(compile.c_str()), 0);
    std::vector<library_member> members = members_of(read_file(dir.file("qzshare")));
    for (library_member &m : members) {
        if (m.name == "dungeon") {
            m.bytes = read_file(dir.file("dungeon.new"));
        }
    }
    write_file(dir.file("qzshare"), make_library(members));
    return play_in(dir, true, keys);
}

// The levels of the planes from the menu: from the dungeon its choice of a plane takes the hero,
// given the Amulet, to the Plane of Earth; on the planes each choice of a plane goes there, and
// the choice of a level the planes' level teleport cannot reach is refused as such: a level of
// the dungeon, and a level at depth 0 below the planes, which is a choice like any other.
TEST(DebugCommandsE2e, TheLevelMenuOnThePlanesGoesToEachPlaneAndRefusesTheLevelsBeyond) {
    const std::string earth = menu_choice("", "earth: -1");
    game_run run = play(true, earth);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(contains(status_line(run), "最終試練")) << run.screen;
    const std::string astral = menu_choice(earth, "astral: -5");
    run = play(true, astral);
    EXPECT_TRUE(contains(status_line(run), "天上界")) << run.screen;
    run = play(true, menu_choice(astral, "earth: -1"));
    EXPECT_TRUE(contains(status_line(run), "最終試練")) << run.screen;

    run = play(true, menu_choice_told(astral, "oracle: ", debug_play));
    EXPECT_EQ(top_row(run), "あなたはそこには行けない．") << run.screen;
    EXPECT_TRUE(contains(status_line(run), "天上界")) << run.screen;

    const auto below = play_with_a_level_below_the_planes;
    const std::string there = menu_choice(menu_choice("", "earth: -1", below), "astral: -5", below);
    run = below(menu_choice_told(there, "dummy: 0", below));
    EXPECT_EQ(top_row(run), "あなたはそこには行けない．") << run.screen;
    EXPECT_TRUE(contains(status_line(run), "天上界")) << run.screen;
}

// A game ended on each plane: its log line holds the plane's depth, and the same line in the
// score record is listed under the plane's name (the debug-mode game itself is not scored, and
// a game of no points ends the record, so the line is given some).
TEST(DebugCommandsE2e, AnEndingOnEachPlaneIsLoggedAtItsDepthAndListedUnderItsName) {
    const std::string earth = menu_choice("", "earth: -1");
    const struct {
        const char *line;
        int depth;
        const char *place;
    } planes[] = {
        {"astral: -5", -5, "天上界にて"},    {"water: -4", -4, "水の精霊界にて"},
        {"fire: -3", -3, "火の精霊界にて"},  {"air: -2", -2, "風の精霊界にて"},
        {"earth: -1", -1, "地の精霊界にて"},
    };
    for (const auto &p : planes) {
        SCOPED_TRACE(p.line);
        const std::string there = p.depth == -1 ? earth : menu_choice(earth, p.line);
        temp_game_dir dir;
        game_run run = play_in(dir, true, there + ext("quit") + "y\nn\nn\nn\nsp\nsp\n");
        ASSERT_EQ(run.status, 0) << run.out << run.screen;
        std::istringstream log(read_file(dir.file("logfile")));
        std::string version;
        long points = 0;
        int dnum = 0, level = 99;
        log >> version >> points >> dnum >> level;
        EXPECT_EQ(level, p.depth) << read_file(dir.file("logfile"));
        std::string line;
        std::getline(log, line);
        write_file(dir.file("record"), version + " 100 " + std::to_string(dnum) + " " +
                                           std::to_string(level) + line + "\n");
        game_run listed = run_game({"-s", "all"}, dir.path());
        std::string joined;
        for (size_t i = 0; i < listed.out.size(); i++) {
            if (listed.out[i] == '\n') {
                while (i + 1 < listed.out.size() && listed.out[i + 1] == ' ') {
                    i++;
                }
            } else {
                joined += listed.out[i];
            }
        }
        EXPECT_TRUE(contains(joined, std::string(p.place) + "魔除けを手に抜けた．")) << listed.out;
    }
}

// The first square of `c` on the map rows of the screen, as (column, row); (-1, -1) when none.
std::pair<int, int> first_on_map(const std::string &screen, char c) {
    std::vector<std::string> rows = rows_of(screen);
    for (size_t y = 1; y < rows.size() && y <= 21; y++) {
        const size_t x = rows[y].find(c);
        if (x != std::string::npos) {
            return {int(x), int(y)};
        }
    }
    return {-1, -1};
}

// A step into a gap shown on the screen: the floor square beside the first gap that has one,
// and the key of the step from there into the gap.
struct step_into {
    int x = -1, y = -1; // the floor square
    const char *key = "";
    int gx = -1, gy = -1; // the gap
};

step_into step_into_a_gap(const std::string &screen) {
    std::vector<std::string> rows = rows_of(screen);
    const auto at = [&](int x, int y) {
        return y >= 1 && y <= 21 && size_t(y) < rows.size() && x >= 0 &&
                       size_t(x) < rows[size_t(y)].size()
                   ? rows[size_t(y)][size_t(x)]
                   : ' ';
    };
    const struct {
        int dx, dy;
        const char *key;
    } sides[] = {{-1, 0, "l"}, {1, 0, "h"}, {0, -1, "j"}, {0, 1, "k"}};
    for (int y = 1; y <= 21; y++) {
        for (int x = 0; x < 80; x++) {
            if (at(x, y) != '^') {
                continue;
            }
            for (const auto &s : sides) {
                if (at(x + s.dx, y + s.dy) == '.') {
                    return {x + s.dx, y + s.dy, s.key, x, y};
                }
            }
        }
    }
    return {};
}

// The hero steps into a gap of each Sokoban level he is sent to: on the bottom level, which
// nothing falls through, it is a pit the air current drags him into and he stays there; on the
// level above it is a hole he falls through to the bottom one. Neither level lays a gap the game
// cannot have there (a hole where nothing falls through was a program error at every step into
// it, the hero's or a monster's).
TEST(DebugCommandsE2e, EachSokobanGapIsOneTheLevelCanHave) {
    const struct {
        const char *level;
        const char *dragged; // the first message of the step
        int falls;           // levels down the step takes the hero
    } cases[] = {
        {"soko4: ", "強い気流があなたを落とし穴へと引き寄せた！", 0},
        {"soko3: ", "強い気流があなたを穴へと引き寄せた！", 1},
    };
    const auto depth = [](const game_run &run) {
        const std::string line = status_line(run), word = "地下:";
        const size_t at = line.find(word);
        return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + word.size());
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        const std::string there = menu_choice("", c.level);
        game_run arrived = play(true, there);
        ASSERT_EQ(arrived.status, 3) << arrived.out;
        ASSERT_GT(depth(arrived), 0) << arrived.screen;
        const auto [hx, hy] = first_on_map(arrived.screen, '@');
        const step_into s = step_into_a_gap(arrived.screen);
        ASSERT_GE(hx, 0) << arrived.screen;
        ASSERT_GE(s.x, 0) << "no gap shown beside floor\n" << arrived.screen;
        // teleported beside the gap, then one step into it
        std::string to = "^T\n";
        to += repeat_key(s.x > hx ? "l" : "h", std::abs(s.x - hx));
        to += repeat_key(s.y > hy ? "j" : "k", std::abs(s.y - hy));
        to += ".\n" + std::string(s.key) + "\n";
        game_run step = play(true, there + to);
        ASSERT_EQ(step.status, 3) << step.out;
        EXPECT_EQ(top_row(step).rfind(c.dragged, 0), 0u) << step.screen;
        game_run after = play(true, there + to + repeat_key("sp", 6));
        EXPECT_EQ(depth(after), depth(arrived) + c.falls) << after.screen;
        EXPECT_FALSE(contains(after.out, "cannot exist")) << after.out;
        if (c.falls == 0) {
            EXPECT_EQ(first_on_map(after.screen, '@'), std::make_pair(s.gx, s.gy)) << after.screen;
        }
    }
}

TEST(DebugCommandsE2e, IdentifyNamesThePack) {
    const std::string wish = "^W\nring of conflict\n^J\n";
    game_run run = play(true, wish + "i\n");
    EXPECT_FALSE(contains(run.screen, "争いの指輪")) << run.screen;
    run = play(true, wish + "^I\n");
    EXPECT_TRUE(contains(top_row(run), "争いの指輪")) << run.screen;
}

TEST(DebugCommandsE2e, PanicEndsThroughThePanicPathAndLogsOneLine) {
    temp_game_dir dir;
    game_run run =
        run_game({"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"}, dir.path(),
                 {laid_levels(dir, two_rooms), no_pet()}, greet + ext("panic") + "y\n^J\n^J\n^J\n");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_TRUE(contains(run.out, "crash test.")) << run.out;
    const std::string log = read_file(dir.file("paniclog"));
    EXPECT_TRUE(contains(log, "panic crash test.")) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

    run = play(true, ext("panic") + "n\n");
    EXPECT_EQ(run.status, 3) << "no means no";
}

TEST(DebugCommandsE2e, ConductOfTheFirstTurnAndAfterAWish) {
    game_run run = play(false, ext("conduct"));
    ASSERT_EQ(run.status, 3) << run.out;
    for (const char *line :
         {"自発的挑戦:", "あなたは食事をしていない．", "あなたは無神論者である．",
          "あなたは装備している武器で攻撃していない．", "あなたは平和主義者である．",
          "あなたは読み書きしていない．", "あなたは怪物を虐殺していない．",
          "あなたは物体を変化させていない．", "あなたは変化していない．",
          "あなたは願い事をしていない．", "あなたは禁欲を貫いている．"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(contains(run.screen, line)) << run.screen;
    }
    run = play(true, "^W\narrow\n^J\n" + ext("conduct"));
    EXPECT_TRUE(contains(run.screen, "1回願い事をしている．")) << run.screen;
    EXPECT_TRUE(contains(run.screen, "あなたは聖器を願っていない．")) << run.screen;
}

TEST(DebugCommandsE2e, AttributesInExploreModeThenTheReport) {
    game_run run = play(false, "^X\n", "", {"-X"});
    ASSERT_EQ(run.status, 3) << run.out;
    for (const char *part : {"基本属性", "開始", "現在", "神", "ワルキューレ"}) {
        EXPECT_TRUE(contains(run.screen, part)) << part << "\n" << run.screen;
    }
    run = play(false, "^X\nsp\n", "", {"-X"});
    EXPECT_TRUE(contains(run.screen, "現在の属性：")) << run.screen;
    EXPECT_TRUE(contains(run.screen, "あなたは寒さへの耐性をもっている．")) << run.screen;

    // a game in play never shows the report after the attributes
    run = play(false, "^X\nsp\n");
    EXPECT_FALSE(contains(run.screen, "現在の属性：")) << run.screen;
}

TEST(DebugCommandsE2e, TheEndOfAGameInExploreModeDisclosesTheReport) {
    // quit, keep the pack unshown, then ask for the attributes
    game_run run = play(false, ext("quit") + "y\nn\ny\n", "", {"-X"});
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(contains(run.screen, "最終属性：")) << run.screen;
    EXPECT_TRUE(contains(run.screen, "あなたは寒さへの耐性をもっていた．")) << run.screen;
    EXPECT_TRUE(contains(run.screen, "あなたは生き延びた．")) << run.screen;
}

} // namespace
