// The greeting of a new and of a restored game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/decl.h"
#include "core/pcmain.h"
#include "core/role.h"
#include "platform/windows.h"

namespace {

// Runs welcome() once per table row with a window table that is zeroed except for raw printing,
// and checks how the single printed line ends. A row puts role, race, gender and alignments into
// the globals, because welcome() takes nothing but the new-game flag. fake_print appends to
// printed, which is cleared before each row, so the line count and the text belong to that row.
std::vector<std::string> printed;
void fake_print(const char *text) {
    printed.emplace_back(text);
}

struct Case {
    const char *name;
    int role;
    int race;
    bool female;
    int8_t born_align; // the alignment the hero started with
    int8_t now_align;  // the current base alignment
    int new_game;
    int init_gender;
    const char *tail; // the text after the greeting
};

TEST(Welcome, TextsByRoleGenderAndAlignment) {
    const Case cases[] = {
        {"female-only role names no gender", R_VALKYRIE, RACE_HUMAN, true, 0, 0, 1, 1,
         "，Morvaneの世界へ！このゲームではあなたは人間のワルキューレ(中立)だ．"},
        {"either gender, no English female name", R_SAMURAI, RACE_HUMAN, false, 1, 1, 1, 0,
         "，Morvaneの世界へ！このゲームではあなたは人間の侍(秩序の男性)だ．"},
        {"an English female name needs no gender word", R_CAVEMAN, RACE_DWARF, true, 1, 1, 1, 1,
         "，Morvaneの世界へ！このゲームではあなたはドワーフの洞窟人(秩序)だ．"},
        {"the female name of the role", R_PRIEST, RACE_ELF, true, -1, -1, 1, 1,
         "，Morvaneの世界へ！このゲームではあなたはエルフの尼僧(混沌)だ．"},
        {"restored", R_SAMURAI, RACE_HUMAN, false, 1, 1, 0, 0,
         "，Morvaneの世界へ！あなたは人間の侍だ！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every entry but win_raw_print stays null, so the greeting has to arrive through that one
        // function.
        std::memset(&windowprocs, 0, sizeof windowprocs);
        windowprocs.win_raw_print = fake_print;
        iflags.window_inited = 0;
        printed.clear();
        std::memset(&u, 0, sizeof u);
        std::strcpy(plname, "Alice");
        urole = roles[c.role];
        urace = races[c.race];
        flags.female = c.female;
        flags.init_gender = c.init_gender;
        // Index 1 holds the starting alignment and index 0 the current one.
        u.align_base[1] = c.born_align;
        u.align_base[0] = c.now_align;
        welcome(c.new_game);
        // Stops the test before printed[0] is read from an empty vector.
        ASSERT_EQ(printed.size(), 1u);
        const std::string &line = printed[0];
        // Without this the unsigned subtraction below would wrap for a short line and substr would
        // throw.
        ASSERT_GE(line.size(), std::strlen(c.tail));
        EXPECT_EQ(line.substr(line.size() - std::strlen(c.tail)), c.tail) << line;
        EXPECT_NE(line.find("Alice"), std::string::npos) << line;
    }
}

} // namespace
