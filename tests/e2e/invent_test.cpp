// The inventory commands on a new hero, seen on the real screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

// The keys that dismiss the greeting and its follow-ups before the first command.
const std::string greet = "sp\nsp\nsp\nsp\n";

// The text of each row from the first column the menu uses, trailing blanks dropped.
std::vector<std::string> menu_rows(const std::string &screen, const std::string &first) {
    // The first row that holds the wanted text fixes the left edge of the menu, and whatever
    // stands left of it is cut from the rows. The edge is a byte offset, so it fits the other rows
    // only where the text left of it takes as many bytes.
    std::vector<std::string> rows = rows_of(screen);
    size_t col = std::string::npos;
    for (const std::string &r : rows) {
        col = r.find(first);
        if (col != std::string::npos) {
            break;
        }
    }
    std::vector<std::string> out;
    // An empty result means the text is nowhere on the screen; callers assert on the size before
    // they index.
    if (col == std::string::npos) {
        return out;
    }
    // This starts again from the top of the screen, so a row above the heading that reaches the
    // edge is kept too. A test that finds the heading in rows[0] thus also shows that nothing
    // precedes it there.
    for (const std::string &r : rows) {
        // A row shorter than the edge has to be skipped, since substr throws when its start is
        // past the end.
        if (r.size() <= col) {
            continue;
        }
        std::string part = r.substr(col);
        // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // part is erased and then dropped.
        part.erase(part.find_last_not_of(' ') + 1);
        if (!part.empty()) {
            out.push_back(part);
        }
        // The end mark has already been stored, so it becomes the last element, and the rows below
        // the menu stay out.
        if (part == "(end)") {
            break;
        }
    }
    return out;
}

// The name carries the role, race and sex after its dashes, which settles the kit the tests
// expect.
game_run play(const std::string &name, const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", name}, dir.path(), {}, greet + keys);
}

// The pattern must cover the whole row, so "b - .*短剣" accepts no note after the item's name.
bool has_row(const std::vector<std::string> &rows, const std::string &pattern) {
    std::regex re(pattern);
    for (const std::string &r : rows) {
        if (std::regex_match(r, re)) {
            return true;
        }
    }
    return false;
}

// The letters of the object rows, in screen order.
std::string letters_of(const std::vector<std::string> &rows) {
    // Class headings and the end mark do not have the form "letter - text" and are passed over:
    // 武器, a, b, 鎧, c gives "abc".
    std::string out;
    std::regex item("^([a-zA-Z]) - .*");
    std::smatch m;
    for (const std::string &r : rows) {
        if (std::regex_match(r, m, item)) {
            out += m[1].str();
        }
    }
    return out;
}

// A blessing word or none: the kit rolls some of them.
const std::string buc = "(祝福された|呪われていない|呪われた)?";

// The arrow and wafer counts vary, so they are matched as digits, while the enchantments are
// fixed.
TEST(Inventory, AnElvenRangersKitIsListedByClassWithLetters) {
    game_run run = play("Alice-ran-elf-mal", "i\n");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = menu_rows(run.screen, "武器");
    ASSERT_GE(rows.size(), 9u) << run.screen;
    EXPECT_EQ(rows[0], "武器");
    EXPECT_TRUE(
        std::regex_match(rows[1], std::regex("a - " + buc + "\\+1 エルフの短剣\\(手にしている\\)")))
        << rows[1];
    EXPECT_TRUE(has_row(rows, "b - " + buc + "\\+1 エルフの弓\\(予備の武器;装備していない\\)"))
        << run.screen;
    EXPECT_TRUE(has_row(rows, "c - \\d+本の" + buc + "\\+2 エルフの矢\\(装填している\\)"))
        << run.screen;
    EXPECT_TRUE(has_row(rows, "d - \\d+本の" + buc + "\\+0 エルフの矢")) << run.screen;
    EXPECT_TRUE(has_row(rows, "鎧")) << run.screen;
    EXPECT_TRUE(has_row(rows, "e - " + buc + "\\+2 エルフのクローク\\(身につけている\\)"))
        << run.screen;
    EXPECT_TRUE(has_row(rows, "食料")) << run.screen;
    EXPECT_TRUE(has_row(rows, "f - \\d+枚の" + buc + "レンバス")) << run.screen;
    // Further items after f are allowed; fewer than six letters give a shorter string and fail.
    EXPECT_EQ(letters_of(rows).substr(0, 6), "abcdef");
    EXPECT_EQ(rows.back(), "(end)");
}

TEST(Inventory, AValkyriesKitIsListedByClassWithLetters) {
    game_run run = play("Val-val-hum-fem", "i\n");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = menu_rows(run.screen, "武器");
    // Eight is three headings, the four items a to d and the end mark, which makes the fixed
    // indexes up to 6 valid.
    ASSERT_GE(rows.size(), 8u) << run.screen;
    EXPECT_EQ(rows[0], "武器");
    EXPECT_TRUE(std::regex_match(rows[1], std::regex("a - " + buc + "\\+1 槍\\(手にしている\\)")))
        << rows[1];
    EXPECT_TRUE(std::regex_match(rows[2], std::regex("b - .*短剣"))) << rows[2];
    EXPECT_EQ(rows[3], "鎧");
    EXPECT_TRUE(
        std::regex_match(rows[4], std::regex("c - " + buc + "\\+3 小盾\\(身につけている\\)")))
        << rows[4];
    EXPECT_EQ(rows[5], "食料");
    EXPECT_TRUE(std::regex_match(rows[6], std::regex("d - .*携帯食"))) << rows[6];
    std::string letters = letters_of(rows);
    // The letters must run from a without a gap, however many items there are up to eight: five
    // items must read "abcde".
    EXPECT_EQ(letters, std::string("abcdefgh").substr(0, letters.size()));
    EXPECT_EQ(rows.back(), "(end)");
}

TEST(Inventory, TheClassListingAsksForAClassAndShowsOnlyIt) {
    game_run run = play("Val-val-hum-fem", "I\n)\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(run.screen.find("どの種類の持ち物を見ますか？"), std::string::npos) << run.screen;
    std::vector<std::string> rows = menu_rows(run.screen, "武器");
    ASSERT_FALSE(rows.empty()) << run.screen;
    EXPECT_TRUE(has_row(rows, "a - .*槍\\(手にしている\\)")) << run.screen;
    EXPECT_TRUE(has_row(rows, "b - .*短剣")) << run.screen;
    EXPECT_EQ(run.screen.find("小盾"), std::string::npos) << run.screen;
    EXPECT_EQ(run.screen.find("携帯食"), std::string::npos) << run.screen;
}

TEST(Inventory, TheClassQuestionNamesTheClassesCarried) {
    game_run run = play("Val-val-hum-fem", "I\n");
    ASSERT_EQ(run.status, 3) << run.out;
    // The question is itself the first row, so the classes start at rows[1]; with three classes
    // and the end mark that makes five.
    std::vector<std::string> rows = menu_rows(run.screen, "どの種類の持ち物を見ますか？");
    ASSERT_GE(rows.size(), 5u) << run.screen;
    // letters in the menu's order; the class symbols pick as group keys
    EXPECT_EQ(rows[1], "a - 武器");
    EXPECT_EQ(rows[2], "b - 鎧");
    EXPECT_EQ(rows[3], "c - 食料");
    EXPECT_EQ(rows.back(), "(end)");
}

TEST(Inventory, GoldAndWeaponCommandsReport) {
    game_run run = play("Val-val-hum-fem", "$\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.screen.find("あなたの財布は空っぽだ．"), std::string::npos) << run.screen;
    // This is a second new game, not a continuation of the first.
    run = play("Val-val-hum-fem", ")\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(
        std::regex_search(run.screen, std::regex("a - " + buc + "\\+1 槍\\(手にしている\\)．")))
        << run.screen;
}

// The cause of death names the corpse once: "コカトリスの死体に触れて", never "…の死体の死体…".
TEST(Inventory, PickingUpACockatriceCorpseBarehandedNamesTheCorpseOnceInTheCause) {
    // The directory is held here and not inside play because the log is read from it after the
    // game has ended.
    temp_game_dir dir;
    // The corpse must lie where the hero starts, since the only command before the escapes is the
    // pick-up.
    const std::string levels = small_room_with("object 22 10 % corpse of cockatrice\n");
    game_run run =
        run_game({"-u", "Alice-val-hum-fem"}, dir.path(), {laid_levels(dir, levels), no_pet()},
                 greet + ",\n" + repeat_key("^[", 14));
    ASSERT_EQ(run.status, 0) << "the game ends with the hero's death: " << run.out;
    // The game's log is in EUC-JP while the expected texts here are UTF-8, so it is converted
    // before the search.
    std::string cmd = "iconv -f EUC-JP -t UTF-8 '" + dir.file("logfile") + "' > '" +
                      dir.file("logfile.utf8") + "' 2>/dev/null";
    // A nonzero result means the conversion did not succeed, and the log could not be judged.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string log = read_file(dir.file("logfile.utf8"));
    EXPECT_NE(log.find("コカトリスの死体に触れて"), std::string::npos) << log;
    EXPECT_EQ(log.find("死体の死体"), std::string::npos) << log;
}

} // namespace
