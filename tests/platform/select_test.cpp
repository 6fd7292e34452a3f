// The port's start-up dialogs: the banner, choosing role, race, gender and alignment, and the
// player's name.
#include "msgwin_fixture.h"

#include <cstdio>

#include "core/role.h"
#include "support/seen.h"

namespace {

class Selection : public MsgWinTest {
protected:
    void SetUp() override {
        MsgWinTest::SetUp();
        flags.init_role = flags.init_race = flags.init_gender = flags.init_align = ROLE_NONE;
        flags.random_all = 0;
        plname[0] = '\0';
        tty_clear_qzwindow(BASE_WINDOW);
    }
    void TearDown() override {
        flags.init_role = flags.init_race = flags.init_gender = flags.init_align = ROLE_NONE;
        flags.random_all = 0;
        plname[0] = '\0';
        MsgWinTest::TearDown();
    }
    // The whole screen in the internal code, one row a line.
    static std::string screen() {
        std::string s;
        for (int r = 0; r < 25; r++) {
            s += row(r) + "\n";
        }
        return s;
    }
};

// A dialog that leaves early ends the program: each run happens in a child, which reports the
// four choices (or how it ended) on its error output and exits 42 when the dialog returned.
void report_choices() {
    std::fprintf(stderr, "choices %d %d %d %d\n", int(flags.init_role), int(flags.init_race),
                 int(flags.init_gender), int(flags.init_align));
    std::fflush(stderr);
    std::exit(42);
}

std::string choices(int role, int race, int gend, int align) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "choices %d %d %d %d", role, race, gend, align);
    return buf;
}

TEST_F(Selection, BannerFramesTheProductAndCreditLinesWithEmptyLines) {
    mach_reset();
    tty_init_qzwindows(nullptr, nullptr);
    const std::string empty = "";
    for (int r : {0, 4, 11}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(row(r), empty);
    }
    for (int r : {1, 2, 3, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(r);
        EXPECT_NE(row(r), empty);
    }
    EXPECT_EQ(row(1).rfind("Morvane", 0), 0u) << row(1);
    EXPECT_EQ(row(12), empty);
    // the port is usable for the questions that follow
    EXPECT_EQ(ttyDisplay->lastwin, BASE_WINDOW);
    EXPECT_EQ(map_menu_cmd(' '), '>');
}

struct menu_case {
    const char *what;
    int role, race, gend, align; // preset choices
    const char *keys;
    int want_role, want_race, want_gend, want_align;
};

TEST_F(Selection, MenusTakeTheLettersTheDialogGivesThem) {
    const menu_case cases[] = {
        // 'R' is the Ranger, who follows the Rogue; among the races the human follows the
        // hobbit and becomes 'H'; an elf has one alignment left, which needs no menu
        {"ranger", -1, -1, -1, -1, "nRHfc", R_RANGER, RACE_HUMAN, GEND_FEMALE, ALIGN_CHAOTIC},
        {"elven ranger", -1, -1, -1, -1, "nRem", R_RANGER, RACE_ELF, GEND_MALE, ALIGN_NEUTRAL},
        {"rogue", -1, -1, -1, -1, "nrvf", R_ROGUE, RACE_VAMPIRE, GEND_FEMALE, ALIGN_CHAOTIC},
        // a knight can only be a lawful human: the race and alignment menus are skipped
        {"knight", -1, -1, -1, -1, "nkm", R_KNIGHT, RACE_HUMAN, GEND_MALE, ALIGN_LAWFUL},
        // the first race line stays lower case, the dwarf after it does not
        {"dwarvish valk", -1, -1, -1, -1, "nvD", R_VALKYRIE, RACE_DWARF, GEND_FEMALE, ALIGN_LAWFUL},
        {"doppel valk", -1, -1, -1, -1, "nvd", R_VALKYRIE, RACE_DOPPELGANGER, GEND_FEMALE,
         ALIGN_NEUTRAL},
        {"archeologist", -1, -1, -1, -1, "naHfn", R_ARCHEOLOGIST, RACE_HUMAN, GEND_FEMALE,
         ALIGN_NEUTRAL},
        // a preset samurai is settled to a lawful human before the dialog: only the gender
        {"samurai", R_SAMURAI, -1, -1, -1, "nf", R_SAMURAI, RACE_HUMAN, GEND_FEMALE, ALIGN_LAWFUL},
        // a race left to chance shows no race menu even after 'n'
        {"random race", R_SAMURAI, ROLE_RANDOM, -1, -1, "nm", R_SAMURAI, RACE_HUMAN, GEND_MALE,
         ALIGN_LAWFUL},
        // a preset race the role cannot have is asked again
        {"invalid race", R_KNIGHT, RACE_ORC, GEND_MALE, ALIGN_LAWFUL, "", R_KNIGHT, RACE_HUMAN,
         GEND_MALE, ALIGN_LAWFUL},
    };
    for (const menu_case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                flags.init_role = c.role;
                flags.init_race = c.race;
                flags.init_gender = c.gend;
                flags.init_align = c.align;
                type(c.keys);
                tty_player_selection();
                report_choices();
            },
            ::testing::ExitedWithCode(42),
            choices(c.want_role, c.want_race, c.want_gend, c.want_align));
    }
}

// The dump is UTF-8 whatever the game's code: the texts are compared as UTF-8 too.
std::string utf8(const char8_t *s) {
    return reinterpret_cast<const char *>(s);
}

TEST_F(Selection, RoleMenuShowsTheCompatibleRolesInJapanese) {
    flags.init_race = RACE_DWARF;
    std::vector<std::string> rows = screen_when_keys_run_out([] {
        type("n");
        tty_player_selection();
    });
    std::string all;
    for (const std::string &r : rows) {
        all += r + "\n";
    }
    EXPECT_TEXT_EQ(rows.at(0).rfind(utf8(u8"職業選択"), 0), 0u) << all;
    EXPECT_TEXT_NE(all.find(utf8(u8"ドワーフの職業を選択してください．")), std::string::npos)
        << all;
    // dwarves are archeologists, cavemen and valkyries only
    for (const char8_t *line :
         {u8"a - 考古学者", u8"c - 洞窟人", u8"v - ワルキューレ", u8"* - 適当", u8"q - 中断"}) {
        SCOPED_TRACE(utf8(line));
        EXPECT_NE(all.find(utf8(line)), std::string::npos) << all;
    }
    EXPECT_TEXT_EQ(all.find(utf8(u8"野蛮人")), std::string::npos) << all;
}

TEST_F(Selection, EscapeAtTheQuestionLeavesEverythingToChance) {
    EXPECT_EXIT(
        {
            type("\033");
            tty_player_selection();
            bool sound = validrole(flags.init_role) &&
                         validrace(flags.init_role, flags.init_race) &&
                         validgend(flags.init_role, flags.init_race, flags.init_gender) &&
                         validalign(flags.init_role, flags.init_race, flags.init_align);
            std::fprintf(stderr, sound ? "sound\n" : "unsound\n");
            // no menu was shown: the question and its echoed answer stay on the screen
            std::fprintf(stderr, "%s\n",
                         screen().find("[ynq] y") != std::string::npos ? "answer shown"
                                                                       : "answer gone");
            std::exit(42);
        },
        ::testing::ExitedWithCode(42), "sound\nanswer shown");
}

TEST_F(Selection, AnswerIsEchoedInLowerCaseAfterTheQuestion) {
    flags.init_role = R_SAMURAI;
    type("Y");
    tty_player_selection();
    EXPECT_TRUE(validgend(R_SAMURAI, RACE_HUMAN, flags.init_gender));
    const std::string q = row(1);
    ASSERT_GE(q.size(), 7u) << q;
    EXPECT_EQ(q.substr(q.size() - 7), "[ynq] y");
    // the empty line after the answer ends the question's row
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(wins[BASE_WINDOW]->cury, 2);
}

TEST_F(Selection, EveryWayOfGivingUpEndsTheProgramNormally) {
    const struct {
        const char *what;
        const char *keys;
    } cases[] = {
        {"q at the question", "q"},
        {"Q at the question", "Q"},
        {"quit line of the role menu", "nq"},
        {"escape in the role menu", "n\033"},
        {"quit line of the race menu", "nrq"},
        {"quit line of the gender menu", "nkq"},
        {"quit line of the alignment menu", "nvhq"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                type(c.keys);
                tty_player_selection();
                report_choices();
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(Selection, NoCompatibleRoleIsSaidAndARandomRoleTaken) {
    // a chaotic dwarf fits no role
    EXPECT_EXIT(
        {
            flags.random_all = 1;
            flags.init_race = RACE_DWARF;
            flags.init_align = ALIGN_CHAOTIC;
            tty_player_selection();
            std::fprintf(stderr, "%s\n",
                         screen().find("Incompatible role!") != std::string::npos ? "said"
                                                                                  : "silent");
            std::fprintf(stderr, "%s\n", validrole(flags.init_role) ? "role" : "no role");
            std::exit(42);
        },
        ::testing::ExitedWithCode(42), "said\nrole");
}

// ---- the name --------------------------------------------------------------------------------

class AskName : public Selection {};

TEST_F(AskName, TypedNameIsStoredAndTheCursorGoesBelow) {
    type("Bob\n");
    tty_askname();
    EXPECT_STREQ(plname, "Bob");
    EXPECT_TEXT_EQ(row(1), "あなたは誰？ Bob");
    EXPECT_EQ(wins[BASE_WINDOW]->cury, 2);
}

TEST_F(AskName, BackspaceTakesATwoByteCharacterWhole) {
    // the fixture types in EUC-JP
    type("あい\bう\177え\n");
    tty_askname();
    EXPECT_TEXT_EQ(plname, "あえ");
    EXPECT_TEXT_EQ(row(1), "あなたは誰？ あえ");
}

TEST_F(AskName, BackspaceOnAnEmptyNameDoesNothing) {
    type("\b\bab\b\bc\n");
    tty_askname();
    EXPECT_STREQ(plname, "c");
}

TEST_F(AskName, NameStopsAt31BytesAndNeverKeepsHalfACharacter) {
    const std::string thirty(30, 'x');
    const struct {
        const char *what;
        std::string keys;
        std::string want;
    } cases[] = {
        {"one-byte keys past the limit", std::string(40, 'y') + "\n", std::string(31, 'y')},
        {"a pair that just fits", std::string(29, 'x') + "あ\n", std::string(29, 'x') + "あ"},
        {"a pair at the limit is refused whole", thirty + "あz\n", thirty + "z"},
        {"and so is a pair past it", thirty + "zあ\n", thirty + "z"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        tty_clear_qzwindow(BASE_WINDOW);
        plname[0] = '\0';
        type(c.keys);
        tty_askname();
        EXPECT_EQ(std::string(plname), c.want);
        EXPECT_TEXT_EQ(row(1), "あなたは誰？ " + c.want);
    }
}

TEST_F(AskName, EmptyNameAsksAgainUnderTheQuestion) {
    type("\nAl\033\nZed\n");
    tty_askname();
    EXPECT_STREQ(plname, "Zed");
    EXPECT_TEXT_EQ(row(0), "あなたのキャラクタの名前は？");
    EXPECT_TEXT_EQ(row(1), "あなたは誰？ Zed");
}

TEST_F(AskName, TenEmptyNamesGiveUp) {
    EXPECT_EXIT(
        {
            type(std::string(10, '\n'));
            tty_askname();
            std::exit(42);
        },
        ::testing::ExitedWithCode(0), "");
    // nine are not enough
    type(std::string(9, '\n') + "Kay\n");
    tty_askname();
    EXPECT_STREQ(plname, "Kay");
}

TEST_F(AskName, NameTypedInShiftJisIsStoredInTheInternalCode) {
    input_kcode = KCODE_SJIS;
    // "あ" in Shift-JIS
    type("\x82\xa0\n");
    tty_askname();
    EXPECT_TEXT_EQ(plname, "あ");
}

} // namespace
