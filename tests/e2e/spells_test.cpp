// Spells, the marker and the spell list through the real binary, on a room laid by hand:
// studying a book for its time, the list with its chances, a confused cast, the list kept by
// a save, and writing with too little ink or with a line of any bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

const std::string greet = "sp\nsp\nsp\nsp\n";
const char *const options = "time,!autopickup,pettype:none";

// The small room with the given object lines under the hero and the level lines before it.
std::string room(const std::string &objects, const std::string &head = "") {
    return "level 1 quiet\n" + head +
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |.<........|\n" +
           objects +
           "                    |..........|\n"
           "                    |..........|\n"
           "                    ------------\n";
}

game_run play(const std::string &who, const std::string &levels, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(),
                    {laid_levels(dir, levels), {"MORVANEOPTIONS", options}}, greet + keys);
}

bool has(const std::string &screen, const std::string &text) {
    return screen.find(text) != std::string::npos;
}

int turn_shown(const std::string &screen) {
    size_t at = screen.find("歩:");
    return at == std::string::npos ? -1 : std::atoi(screen.c_str() + at + std::strlen("歩:"));
}

// The inventory letter of the first line of the pack list that holds the text.
char letter_of(const std::string &screen, const std::string &text) {
    for (const std::string &row : rows_of(screen)) {
        size_t at = row.find(text);
        size_t dash = row.find(" - ");
        if (at != std::string::npos && dash != std::string::npos && dash > 0) {
            return row[dash - 1];
        }
    }
    return '?';
}

// Picks up everything under the hero: one object, or several from their menu.
const std::string pick_one = ",\n";
const std::string pick_all = ",\n,\n^J\n";

TEST(Spells, StudyTakesTheBooksTimeAndTeachesItsSpellWhichTheListShows) {
    struct {
        const char *book;
        int turns; // reading and the study: the book's level and delay
        const char *line;
    } cases[] = {
        {"healing", 1 + 2 * 2 + 1, "回復の魔法書"},               // level 1, delay 2
        {"cure sickness", 1 + 2 * 2 * 3 + 1, "病気回復の魔法書"}, // level 3, delay 3
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.book);
        const std::string levels = room(std::string("object 22 10 blessed + ") + c.book + "\n");
        const game_run pack = play("Alice-val-hum-fem", levels, pick_one + "i\n");
        const char letter = letter_of(pack.screen, "魔法書");
        ASSERT_NE(letter, '?') << pack.screen;
        const int before = turn_shown(pack.screen);
        ASSERT_GT(before, 0) << pack.screen;

        const std::string read = pick_one + "r\n" + letter + "\n";
        const game_run studied = play("Alice-val-hum-fem", levels, read + repeat_key("sp", 3));
        EXPECT_EQ(turn_shown(studied.screen), before + c.turns) << studied.screen;

        const game_run listed =
            play("Alice-val-hum-fem", levels, read + repeat_key("sp", 3) + "+\n");
        const std::regex line(std::string(c.line) +
                              R"( +\d+ +(攻撃|治癒|予知|補助|護り|肉体|物質) +\d+%)");
        bool found = false;
        for (const std::string &row : rows_of(listed.screen)) {
            found = found || std::regex_search(row, line);
        }
        EXPECT_TRUE(found) << listed.screen;
        EXPECT_TRUE(has(listed.screen, "現在記憶している呪文一覧")) << listed.screen;
        EXPECT_TRUE(has(listed.screen, "成功率")) << listed.screen;
    }
}

TEST(Spells, AConfusedWizardFailsTheCastAndLosesHalfItsEnergy) {
    const std::string levels = room("", "hero confused 50\n");
    const game_run before = play("Alice-wiz-hum-fem-neu", levels, "");
    std::smatch m;
    const std::regex energy(R"(魔:(\d+)\((\d+)\))");
    ASSERT_TRUE(std::regex_search(before.screen, m, energy)) << before.screen;
    const int full = std::stoi(m[1]);
    ASSERT_GE(full, 5) << "a wizard has the energy for force bolt";

    // as many casts as the energy allows: each fails, each costs two of force bolt's five
    for (int cast = 1; full - 2 * (cast - 1) >= 5 && cast <= 3; cast++) {
        SCOPED_TRACE(cast);
        std::string keys;
        for (int i = 1; i < cast; i++) {
            keys += "Z\na\nsp\n";
        }
        const game_run run = play("Alice-wiz-hum-fem-neu", levels, keys + "Z\na\n");
        EXPECT_TRUE(has(run.screen, "呪文を正しく唱えることができなかった．")) << run.screen;
        ASSERT_TRUE(std::regex_search(run.screen, m, energy)) << run.screen;
        EXPECT_EQ(std::stoi(m[1]), full - 2 * cast) << run.screen;
    }
}

// The last letter a prompt for an object offers ("[lmnop or ?*]" gives 'p').
char last_offered(const std::string &screen) {
    size_t at = screen.find(" or ?*]");
    return at == std::string::npos || at == 0 ? '?' : screen[at - 1];
}

TEST(Spells, SleepAndAStudiedForceBoltStrikeAMonsterOnTheMap) {
    // a newt asleep out of the hero's reach, a book of force bolt under the wizard
    const std::string levels =
        room("object 22 10 blessed + force bolt\nmonster 29 10 asleep newt\n");
    const std::string wizard = "Alice-wiz-hum-fem-neu";
    const char book = last_offered(play(wizard, levels, pick_one + "r\n").screen);
    ASSERT_NE(book, '?');
    const std::string study = pick_one + "r\n" + book + "\n" + repeat_key("sp", 4);
    const game_run listed = play(wizard, levels, study + "+\n");
    const char bolt = letter_of(listed.screen, "衝撃の魔法書");
    ASSERT_NE(bolt, '?') << listed.screen;
    std::smatch m;
    const std::regex energy(R"(魔:(\d+)\((\d+)\))");
    ASSERT_TRUE(std::regex_search(listed.screen, m, energy)) << listed.screen;
    const int full = std::stoi(m[1]);

    const game_run bolted = play(wizard, levels, study + "Z\n" + bolt + "\nl\n");
    EXPECT_TRUE(has(bolted.screen, "イモリに命中した")) << bolted.screen;
    ASSERT_TRUE(std::regex_search(bolted.screen, m, energy)) << bolted.screen;
    EXPECT_EQ(std::stoi(m[1]), full - 5);

    const char sleep = letter_of(listed.screen, "眠りの魔法書");
    // the kit's attack spell is force bolt or sleep: when it is sleep, its ray strikes too
    if (sleep != '?') {
        const game_run slept = play(wizard, levels, "Z\n" + std::string(1, sleep) + "\nl\n");
        EXPECT_TRUE(has(slept.screen, "眠り光線はイモリに命中した")) << slept.screen;
    }
}

TEST(Spells, TheSpellListOutlivesASave) {
    const std::string levels = room("object 22 10 blessed + healing\n");
    const char letter =
        letter_of(play("Alice-val-hum-fem", levels, pick_one + "i\n").screen, "魔法書");
    ASSERT_NE(letter, '?');
    temp_game_dir dir;
    const std::map<std::string, std::string> env = {laid_levels(dir, levels),
                                                    {"MORVANEOPTIONS", options}};
    const std::string study = greet + pick_one + "r\n" + letter + "\n" + repeat_key("sp", 3);
    const game_run saved = run_game({"-u", "Alice-val-hum-fem"}, dir.path(), env, study + "S\ny\n");
    ASSERT_EQ(saved.status, 0) << saved.out << saved.screen;
    const game_run resumed = run_game({"-u", "Alice-val-hum-fem"}, dir.path(), env, "sp\nsp\n+\n");
    EXPECT_TRUE(has(resumed.screen, "回復の魔法書")) << resumed.screen;
    EXPECT_TRUE(has(resumed.screen, "治癒")) << resumed.screen;
}

// The keys that pick up a marker of the charges and a blank scroll and start writing on it.
std::string start_writing(const std::string &levels) {
    const game_run pack = play("Alice-val-hum-fem", levels, pick_all + "i\n");
    const char pen = letter_of(pack.screen, "マーカー");
    const char paper = letter_of(pack.screen, "巻物");
    EXPECT_NE(pen, '?') << pack.screen;
    EXPECT_NE(paper, '?') << pack.screen;
    return pick_all + "a\n" + pen + "\n" + paper + "\n";
}

std::string marker_room(int charges) {
    return room("object 22 10 enchantment " + std::to_string(charges) +
                " ( magic marker\nobject 22 10 ? blank paper\n");
}

TEST(Marker, TooLittleInkForIdentifyIsTold) {
    const std::string levels = marker_room(6);
    const std::string write = start_writing(levels);
    const game_run dry = play("Alice-val-hum-fem", levels, write + "identify\n^J\n");
    EXPECT_TRUE(has(dry.screen, "マーカは乾きすぎておりうまく書けなかった！")) << dry.screen;

    // the paper is still there, blank
    const game_run after = play("Alice-val-hum-fem", levels, write + "identify\n^J\ni\n");
    EXPECT_TRUE(has(after.screen, "ラベルのない巻物")) << after.screen;
}

TEST(Marker, ALineOfAnyBytesNamesNothingAndSpendsNoInk) {
    const std::string levels = marker_room(50);
    const std::string write = start_writing(levels);
    const std::vector<std::string> lines = {
        repeat_key("x", 120), // past the line's room
        "0xA4\n0xA4\n0xA4\n", // a character cut in half, thrice
        "0x8E\n0xFE\n0x81\n", // bytes of no character
        "^A\n^B\n^C\n0x7F\n", // control characters
        "scroll of \n0xB0\n", // a name cut off
    };
    for (const std::string &line : lines) {
        SCOPED_TRACE(line.substr(0, 20));
        const game_run run = play("Alice-val-hum-fem", levels, write + line + "^J\nsp\ni\n");
        EXPECT_EQ(run.status, 3) << run.out << run.screen;
        EXPECT_TRUE(has(run.screen, "ラベルのない巻物")) << run.screen;
    }
}

} // namespace

namespace {

// A small room laid as the castle, its tune ABCDE, with a raised drawbridge in its east wall
// next to the stairs and a tooled horn under the hero.
std::string castle_room() {
    return "level 1 quiet\n"
           "castle ABCDE\n"
           "drawbridge 23 10 east\n"
           "\n\n\n\n\n\n\n\n"
           "                    -----\n"
           "                    |...|\n"
           "                    |.<}|\n"
           "object 22 10 ( tooled horn\n"
           "                    |...|\n"
           "                    -----\n";
}

TEST(Instrument, ASwappedTuneClicksAndTheTuneOpensTheBridgeInNoTime) {
    const std::string levels = castle_room();
    const game_run pack = play("Alice-val-hum-fem", levels, ",\ni\n");
    const char horn = letter_of(pack.screen, "角笛");
    ASSERT_NE(horn, '?') << pack.screen;
    const int before = turn_shown(pack.screen);
    const std::string tune = ",\na\n" + std::string(1, horn) + "\nn\n";

    const game_run swapped = play("Alice-val-hum-fem", levels, tune + "BACDE\n^J\nsp\n");
    EXPECT_TRUE(has(swapped.screen, "2の金具がカチっとなり，3の歯車がまわる音を聞いた．"))
        << swapped.screen;
    EXPECT_TRUE(has(swapped.screen, "|.@}#")) << "the bridge stays up\n" << swapped.screen;
    EXPECT_EQ(turn_shown(swapped.screen), before + 1) << swapped.screen;

    const game_run exact = play("Alice-val-hum-fem", levels, tune + "ABCDE\n^J\n");
    EXPECT_TRUE(has(exact.screen, "跳ね橋が開く")) << exact.screen;
    EXPECT_TRUE(has(exact.screen, "|.@..")) << exact.screen;
    EXPECT_EQ(turn_shown(exact.screen), before) << exact.screen;
}

TEST(Instrument, ALineOfAnyBytesIsOnlyAStrangeSound) {
    const std::string levels = castle_room();
    const game_run pack = play("Alice-val-hum-fem", levels, ",\ni\n");
    const char horn = letter_of(pack.screen, "角笛");
    const std::string tune = ",\na\n" + std::string(1, horn) + "\nn\n";
    for (const std::string &line :
         {repeat_key("A", 120), std::string("0xA4\n0xA4\n0xA4\n"),
          std::string("0x8E\n0x8E\n0xFE\n"), std::string("^A\n^B\n0x7F\n")}) {
        SCOPED_TRACE(line.substr(0, 20));
        const game_run run = play("Alice-val-hum-fem", levels, tune + line + "^J\n");
        EXPECT_EQ(run.status, 3) << run.out << run.screen;
        EXPECT_TRUE(has(run.screen, "奇妙な音を出した")) << run.screen;
        EXPECT_TRUE(has(run.screen, "|.@}#")) << run.screen;
    }
}

} // namespace
