// The map cursor's keys and the naming of monsters, objects and kinds.
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "support/seen.h"

namespace {

// Runs the map cursor and the naming commands against a scripted window port. Tests queue keys and
// answers, the k_ functions hand them to the game, and what the game prints or asks collects in
// said and prompts. GetposTest puts these functions into windowprocs and empties the queues before
// each test; NamingTest adds monster records on top of that. The cursor tests check where getpos
// leaves the coordinates and what it returns, and the naming tests check the records, the kind
// table and the questions asked.
std::deque<int> keys;
std::deque<std::string> answers;
std::vector<std::string> said;
std::vector<std::string> prompts;

int k_poskey(int *, int *, int *) {
    // A script that runs out answers with escape, so a pick that wants more keys than the test
    // queued is cancelled instead of waiting forever.
    if (keys.empty()) {
        return '\033';
    }
    int c = keys.front();
    keys.pop_front();
    return c;
}
void k_getlin(const char *prompt, char *out) {
    prompts.emplace_back(prompt);
    // With no answer queued the question is cancelled by escape. The front is copied before it is
    // popped, because the pop destroys it.
    std::string a = answers.empty() ? std::string("\033") : answers.front();
    if (!answers.empty()) {
        answers.pop_front();
    }
    std::snprintf(out, 256, "%s", a.c_str());
}
// Window text and raw text go into the same list, so a test need not know which of the two ways a
// message took.
void k_putstr(winid, int, const char *text) {
    said.emplace_back(text);
}
void k_raw(const char *text) {
    said.emplace_back(text);
}
void k_curs(winid, int, int) {}
void k_clear(winid) {}
void k_clip(int, int) {}
void k_display(winid, boolean) {}
// A fixed handle that differs from the map's 3 and the message window's 1, so a new window is not
// mistaken for either.
winid k_create(int) {
    return 7;
}
void k_destroy(winid) {}
void k_update() {}
// The object question takes the first letter; every other question is answered yes.
char k_yn(const char *question, const char *, char) {
    // Compares only the start of the question, so whatever follows the prefix does not matter. The
    // letter 'a' is the one the artifact test gives its sword.
    return std::strncmp(question, "どれを", std::strlen("どれを")) == 0 ? 'a' : 'y';
}
void k_start_menu(winid) {}
void k_add_menu(winid, int, const menu_ident *, char, char, int, const char *, boolean) {}
void k_end_menu(winid, const char *) {}
// Picks the first inventory letter.
int k_select_menu(winid, int, menu_pick **picks) {
    *picks = static_cast<menu_pick *>(std::calloc(1, sizeof(menu_pick)));
    (*picks)[0].item.a_char = 'a';
    (*picks)[0].count = -1;
    // One entry is reported, matching the single element allocated above. The array passes to the
    // caller and is not freed here.
    return 1;
}

testing::AssertionResult said_has(const std::string &text) {
    return test_support::told_part(said, text);
}

class GetposTest : public testing::Test {
protected:
    void SetUp() override {
        // windowprocs is global, so the whole table is copied before the first entry is replaced.
        // TearDown puts it back, along with the two window numbers, for the tests that run
        // afterwards.
        saved = windowprocs;
        saved_map = WIN_MAP;
        saved_message = WIN_MESSAGE;
        windowprocs.win_qz_poskey = k_poskey;
        windowprocs.win_getlin = k_getlin;
        windowprocs.win_putstr = k_putstr;
        windowprocs.win_raw_print = k_raw;
        windowprocs.win_curs = k_curs;
        windowprocs.win_clear_qzwindow = k_clear;
        windowprocs.win_cliparound = k_clip;
        windowprocs.win_display_qzwindow = k_display;
        windowprocs.win_create_qzwindow = k_create;
        windowprocs.win_destroy_qzwindow = k_destroy;
        windowprocs.win_update_inventory = k_update;
        windowprocs.win_yn_function = k_yn;
        windowprocs.win_start_menu = k_start_menu;
        windowprocs.win_add_menu = k_add_menu;
        windowprocs.win_end_menu = k_end_menu;
        windowprocs.win_select_menu = k_select_menu;
        WIN_MAP = 3;
        WIN_MESSAGE = 1;
        iflags.window_inited = 0;
        // Letters move one step only while the number pad is off; the pad test switches it on
        // after this.
        iflags.number_pad = 0;
        flags.verbose = 0;
        keys.clear();
        answers.clear();
        said.clear();
        prompts.clear();
        std::memset(&level, 0, sizeof level);
        // An empty map buffer means that a symbol key finds nothing unless the test has placed
        // that symbol with show_symbol.
        clear_glyph_buffer();
    }
    void TearDown() override {
        windowprocs = saved;
        WIN_MAP = saved_map;
        WIN_MESSAGE = saved_message;
    }
    void press(const std::string &s) {
        // Reading the bytes as unsigned keeps values above 127 from turning into negative keys.
        // Keys are added to the queue, so loops clear it before each case.
        for (unsigned char c : s) {
            keys.push_back(c);
        }
    }
    void show_symbol(int x, int y, int sym) {
        // The buffer is indexed by row first, unlike level.cells. Only the shown glyph is written
        // and the level stays blank, which is enough because the symbol search goes by what is
        // displayed.
        gbuf[y][x].glyph = GLYPH_CMAP_OFF + sym;
    }
    window_procs saved;
    winid saved_map = WIN_ERR;
    winid saved_message = WIN_ERR;
};

TEST_F(GetposTest, MovementKeysMoveTheCursorAndPickKeysGiveTheirIndex) {
    struct step_case {
        const char *keys;
        int x0, y0;
        int x, y, result;
    };
    // Each script ends in a pick key, and '.', ',', ';' and ':' return 0, 1, 2 and 3. Capitals
    // move eight but stop at columns 1 and 79 and rows 0 and 20. A diagonal is shortened equally
    // both ways: 'N' from (75, 18) has two rows left, so it ends at (77, 20) and not at (79, 20).
    const step_case cases[] = {
        {"l.", 10, 10, 11, 10, 0},    {"h,", 10, 10, 9, 10, 1},  {"k;", 10, 10, 10, 9, 2},
        {"j:", 10, 10, 10, 11, 3},    {"y.", 10, 10, 9, 9, 0},   {"u.", 10, 10, 11, 9, 0},
        {"b.", 10, 10, 9, 11, 0},     {"n.", 10, 10, 11, 11, 0}, {"L.", 10, 10, 18, 10, 0},
        {"H.", 10, 10, 2, 10, 0},     {"K.", 10, 10, 10, 2, 0},  {"J.", 10, 3, 10, 11, 0},
        {"L.", 75, 5, 79, 5, 0},      {"H.", 4, 5, 1, 5, 0},     {"K.", 5, 3, 5, 0, 0},
        {"N.", 75, 18, 77, 20, 0},    {"Y.", 3, 10, 1, 8, 0},    {"B.", 10, 17, 7, 20, 0},
        {"hhll.", 10, 10, 10, 10, 0},
    };
    for (const step_case &c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " from " + std::to_string(c.x0) + "," +
                     std::to_string(c.y0));
        keys.clear();
        press(c.keys);
        int x = c.x0;
        int y = c.y0;
        EXPECT_EQ(getpos(&x, &y, false, "x"), c.result);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(GetposTest, NumberPadDigitsMoveOneAndEveryLetterMovesEight) {
    iflags.number_pad = 1;
    struct pad_case {
        const char *keys;
        int x, y;
    };
    // Starts at (30, 10), where eight columns to the right still fit: 'l' and 'L' both reach 38.
    const pad_case cases[] = {
        {"6.", 31, 10}, {"2.", 30, 11}, {"l.", 38, 10}, {"L.", 38, 10}, {"7.", 29, 9}};
    for (const pad_case &c : cases) {
        SCOPED_TRACE(c.keys);
        keys.clear();
        press(c.keys);
        int x = 30;
        int y = 10;
        EXPECT_EQ(getpos(&x, &y, false, "x"), 0);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// How a pick ends, from (10, 10): what getpos gives back, where it leaves the cursor and what
// it says on the way.
TEST_F(GetposTest, EveryWayAPickEnds) {
    struct end_case {
        const char *name;
        const char *keys;
        bool forced;
        int result, x, y;
        const char *says; // null: nothing in particular
    };
    // The result alone does not tell a pick from a stop. Escape gives -1 and (-10, -10), but a
    // stop key gives 0, the same as '.', and is known only by x = -1. The control key appears
    // twice because each row can check one message.
    const end_case cases[] = {
        {"escape cancels", "ll\033", false, -1, -10, -10, nullptr},
        {"a stop key ends without a choice", "l ", false, 0, -1, 0, "以上．"},
        {"a forced pick ignores stop keys and unknown symbols", " \n\001l.", true, 0, 11, 10,
         "[hjkl]で移動，[.]で終了"},
        {"a key of no map symbol stops an unforced pick", "\001", false, 0, -1, 0,
         "その方向はない：'^A' (中断した)"},
        {"a key of no map symbol says it stopped", "\001", false, 0, -1, 0, "以上．"},
        // '@' is a map symbol (the shield effect), so it searches like '<' and finds nothing
        {"the at sign searches for its symbol and keeps the cursor", "@l.", false, 0, 11, 10,
         "'@'？"},
        {"a symbol not on the map keeps the cursor", ">.", false, 0, 10, 10, "'>'？"},
    };
    for (const end_case &c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        // Messages from the row before would otherwise satisfy the check below.
        said.clear();
        press(c.keys);
        int x = 10;
        int y = 10;
        EXPECT_EQ(getpos(&x, &y, c.forced, "x"), c.result);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        if (c.says) {
            EXPECT_TRUE(said_has(c.says));
        }
    }
}

TEST_F(GetposTest, SymbolKeysJumpInReadingOrderAndWrapAround) {
    show_symbol(30, 5, S_upstair);
    show_symbol(12, 15, S_upstair);
    show_symbol(50, 8, S_dnstair);
    show_symbol(60, 12, S_altar);
    struct jump_case {
        const char *keys;
        int x0, y0;
        int x, y;
    };
    // The search starts after the cursor, so a staircase under it is not found first: from (30, 5)
    // the next is (12, 15). From (40, 15) the staircase at column 12 is already behind in the same
    // row, so the search wraps to (30, 5).
    const jump_case cases[] = {
        {"<.", 20, 5, 30, 5},  // further along the row
        {"<.", 30, 5, 12, 15}, // the following rows
        {"<.", 40, 15, 30, 5}, // wraps to the top
        {"<<.", 1, 1, 12, 15}, // the second press goes on from the first find
        {">.", 1, 1, 50, 8},   {"_.", 70, 20, 60, 12},
    };
    for (const jump_case &c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " from " + std::to_string(c.x0) + "," +
                     std::to_string(c.y0));
        keys.clear();
        press(c.keys);
        int x = c.x0;
        int y = c.y0;
        EXPECT_EQ(getpos(&x, &y, false, "x"), 0);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(GetposTest, HelpNamesTheGoalAndTheExtraPickKeysOnlyForLooking) {
    // The help key does not end the pick, so a '.' follows to make getpos return.
    press("?.");
    int x = 10;
    int y = 10;
    EXPECT_TEXT_EQ(getpos(&x, &y, false, "謎の物体"), 0);
    EXPECT_TRUE(said_has("[hjkl]でカーソルを謎の物体へ移動できる．"));
    EXPECT_TRUE(said_has("目的地にカーソルを移動したら，[.][,][;][:]で決定．"));
    EXPECT_TRUE(said_has("スペースまたはエスケープで中断．"));

    said.clear();
    press("?.");
    // Both the goal and the forced argument change here; the help then lists '.' alone and leaves
    // out the line on stopping.
    EXPECT_TEXT_EQ(getpos(&x, &y, true, "移動先"), 0);
    EXPECT_TRUE(said_has("目的地にカーソルを移動したら，[.]で決定．"));
    EXPECT_FALSE(said_has("スペースまたはエスケープで中断．"));
}

// ---- names ---------------------------------------------------------------------------------

TEST(NameCut, LongNamesKeepWholeCharacters) {
    struct cut_case {
        std::string in;
        size_t kept;
    };
    const std::string kanji = "竜"; // two bytes
    // At most 62 bytes are kept, and a two-byte character is never split. After 61 letters it
    // would end at byte 63, so it is dropped whole and 61 remain; after 60 letters it ends exactly
    // at 62 and stays.
    const cut_case cases[] = {
        {std::string(70, 'a'), 62},
        {std::string(61, 'a') + kanji + "bbbbbbb", 61},
        {std::string(60, 'a') + kanji + "bbbbbbb", 62},
        {"Fido", 4},
        {"", 0},
    };
    for (const cut_case &c : cases) {
        SCOPED_TRACE(c.in.size());
        char buf[128];
        std::snprintf(buf, sizeof buf, "%s", c.in.c_str());
        cut_name(buf);
        EXPECT_EQ(std::strlen(buf), c.kept);
        EXPECT_EQ(std::string(buf), c.in.substr(0, c.kept));
    }
}

class NamingTest : public GetposTest {
protected:
    // Makes a record with extension bytes behind it, numbered 1, 2, 3 and so on, so that a test
    // can tell whether they survived a move. The monster is linked into both the level's list and
    // its grid, the two places that must follow if naming replaces the record.
    monster *new_monster(int extension) {
        auto *m = static_cast<monster *>(std::calloc(1, sizeof(monster) + extension));
        m->extension_length = static_cast<int16_t>(extension);
        m->form = &mons[PM_JACKAL];
        m->hp = m->hp_max = 1;
        for (int i = 0; i < extension; i++) {
            mon_extension(m)[i] = static_cast<uint8_t>(i + 1);
        }
        m->x = 5;
        m->y = 6;
        m->next = level.monster_list;
        level.monster_list = m;
        level.monster_grid[5][6] = m;
        return m;
    }
};

TEST_F(NamingTest, ChristeningGrowsTheRecordAndKeepsItsExtension) {
    monster *m = new_monster(3);
    // The result has to be taken, because a longer name may need a new record and the old pointer
    // is then no longer valid.
    m = christen_monst(m, "Fido");
    ASSERT_NE(mon_name(m), nullptr);
    EXPECT_STREQ(mon_name(m), "Fido");
    // The length counts the closing zero: four letters give 5.
    EXPECT_EQ(m->name_length, 5);
    EXPECT_EQ(level.monster_list, m);
    EXPECT_EQ(level.monster_grid[5][6], m);
    EXPECT_EQ(mon_extension(m)[2], 3);

    // "Rex!" needs the same five bytes as "Fido", so it is written in place and the pointer does
    // not change.
    monster *same = christen_monst(m, "Rex!");
    EXPECT_EQ(same, m);
    EXPECT_STREQ(mon_name(m), "Rex!");

    m = christen_monst(m, "");
    EXPECT_EQ(m->name_length, 0);
    EXPECT_EQ(mon_name(m), nullptr);
    EXPECT_EQ(level.monster_grid[5][6], m);
    std::free(m);
}

TEST_F(NamingTest, ObjectNamesAreCutAndTheRecordReplaced) {
    object *obj = mksobj(ROCK, false, false);
    ASSERT_NE(obj, nullptr);
    obj = oname(obj, std::string(70, 'z').c_str());
    EXPECT_EQ(std::strlen(obj_name(obj)), 62u);
    // 70 letters are cut to 62, and the closing zero makes 63.
    EXPECT_EQ(obj->name_length, 63);
    obj = oname(obj, "");
    EXPECT_EQ(obj->name_length, 0);
    dealloc_obj(obj);
}

TEST_F(NamingTest, NamingTheHerosOwnSquareWithoutASteedChangesNothing) {
    u.x = 10;
    u.y = 10;
    u.steed = nullptr;
    std::snprintf(plname, sizeof plname, "%s", "Alice");
    // The cursor begins on the hero's square, so a lone '.' picks the hero.
    press(".");
    EXPECT_EQ(do_mname(), 0);
    EXPECT_TRUE(said_has("生き物はAliceと呼ばれていて，名前は変更できない．"));
}

TEST_F(NamingTest, NamingAnEmptySquareSaysNoMonster) {
    u.x = 10;
    u.y = 10;
    // One step right lands on (11, 10), where the cleared level holds no monster.
    press("l.");
    EXPECT_EQ(do_mname(), 0);
    EXPECT_TRUE(said_has("そこに怪物はいない．"));
}

TEST_F(NamingTest, AnEmptyTypeNameRemovesTheOldOne) {
    object *obj = mksobj(SCR_LIGHT, false, false);
    ASSERT_NE(obj, nullptr);
    obj->look_known = 1;
    answers.push_back("glowing");
    docall(obj);
    ASSERT_NE(objects[SCR_LIGHT].called_name, nullptr);
    EXPECT_STREQ(objects[SCR_LIGHT].called_name, "glowing");

    // Blanks alone count as an empty name, which removes the old one, while escape below leaves
    // the kind as it is.
    answers.push_back("   ");
    docall(obj);
    EXPECT_EQ(objects[SCR_LIGHT].called_name, nullptr);

    answers.push_back("\033");
    docall(obj);
    EXPECT_EQ(objects[SCR_LIGHT].called_name, nullptr);
    dealloc_obj(obj);
}

TEST_F(NamingTest, APotionSeenOnlyAsTheStreamFromATapIsCalledByItsColour) {
    object *potion = mksobj(POT_HEALING, false, false);
    ASSERT_NE(potion, nullptr);
    potion->look_known = 1;
    // The expected wording is built from the kind's own appearance, so the test does not depend on
    // which colour the potion has.
    const std::string colour = jtrns_obj('!', obj_appearance(POT_HEALING));
    struct prompt_case {
        const char *what;
        int32_t mark;
        std::string asked;
    };
    const prompt_case cases[] = {
        {"from the tap", 1, colour + "液体に何と名前をつける？"},
        {"from a bottle", 0, std::string(xname(potion)) + "に何と名前をつける？"},
    };
    for (const prompt_case &c : cases) {
        SCOPED_TRACE(c.what);
        // For a potion this field serves as the tap mark: 1 asks about the coloured liquid, 0 asks
        // by the object's usual name.
        potion->species = c.mark;
        prompts.clear();
        // Escape leaves the kind unnamed, so the second case asks under the same conditions as the
        // first.
        answers.push_back("\033");
        docall(potion);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0], c.asked);
    }
    dealloc_obj(potion);
}

TEST_F(NamingTest, TheNameOfAnExistingArtifactSlipsByOneCharacter) {
    init_artifacts();
    object *sword = mksobj(LONG_SWORD, false, false);
    ASSERT_NE(sword, nullptr);
    std::int16_t kind = 0;
    ASSERT_NE(artifact_name("Excalibur", &kind), nullptr);
    ASSERT_EQ(kind, LONG_SWORD);
    // Artifact numbers start at 1, and artiname can give null, which strcmp must not receive.
    // Setting the mark directly makes Excalibur count as existing without creating one.
    for (int i = 1; i <= NROFARTIFACTS; i++) {
        if (artiname(i) && std::strcmp(artiname(i), "Excalibur") == 0) {
            artiexist[i] = 1;
        }
    }
    ASSERT_TRUE(exist_artifact(LONG_SWORD, "Excalibur"));
    sword->place = OBJ_INVENT;
    // Must match the letter that the scripted question and menu give back.
    sword->letter = 'a';
    invent = sword;
    answers.push_back("Excalibur");
    EXPECT_EQ(ddocall(), 0);
    ASSERT_NE(invent, nullptr);
    // Read again from the inventory, since naming may have replaced the sword's record.
    object *named = invent;
    ASSERT_NE(obj_name(named), nullptr);
    std::string got = obj_name(named);
    ASSERT_EQ(got.size(), std::strlen("Excalibur"));
    // Counts differing characters without saying which one slips, so the test holds wherever the
    // change falls.
    int changed = 0;
    for (size_t i = 0; i < got.size(); i++) {
        changed += got[i] != "Excalibur"[i];
    }
    EXPECT_EQ(changed, 1) << got;
    EXPECT_TRUE(said_has("刻んだ: 「" + got + "」．"));
    EXPECT_EQ(named->artifact, 0);
    invent = nullptr;
    // The sword is taken out of the inventory and marked free before it is released, so that
    // nothing still points at it.
    named->place = OBJ_FREE;
    dealloc_obj(named);
    init_artifacts();
}

} // namespace
