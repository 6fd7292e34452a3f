// The message functions: prefixes, no repeats, speech, formatting, raw prints, error reports.
#include "../platform/msgwin_fixture.h"

#include <sys/wait.h>

#include <filesystem>

#include "core/cmd.h"
#include "core/hero.h"
#include "persist/end.h"
#include "persist/files.h"
#include "support/seen.h"
#include "support/temp_root.h"

namespace {

// Calls the message functions on a terminal message window and checks toplines, the drawn row, or
// both. The fixture zeroes the hero before and after each test, so a test sets only the conditions
// it needs. Messages that follow one another are joined on the line with two spaces, which is why
// the loops over printed cases clear the window and toplines on each pass. A second fixture turns
// the window flag off and sends the trouble prefix to a scratch directory, so that messages take
// the raw print and error reports land in a log the test can read.
class Messages : public MsgWinTest {
protected:
    void SetUp() override {
        MsgWinTest::SetUp();
        std::memset(&u, 0, sizeof u);
    }
    void TearDown() override {
        std::memset(&u, 0, sizeof u);
        MsgWinTest::TearDown();
    }
    // Moves on when a message enters the window, so an unchanged value shows that nothing was
    // added.
    int history_next() const {
        return wins[WIN_MESSAGE]->maxrow;
    }
};

TEST_F(Messages, EmptyAndNullPrintNothing) {
    pline("before");
    const int next = history_next();
    // through a pointer: the format checks would refuse an empty format
    void (*print)(const char *, ...) = pline;
    print("");
    print(nullptr);
    void (*you)(const char *, ...) = You;
    // A null format must not leave the bare prefix on the line either.
    you(nullptr);
    EXPECT_EQ("before", row(0));
    EXPECT_STREQ("before", toplines);
    EXPECT_EQ(next, history_next()) << "nothing reached the message window";
}

TEST_F(Messages, PrefixesAndWrappers) {
    struct Case {
        // Lambdas without captures convert to this pointer type, so variadic functions can share
        // one table.
        void (*call)(const char *);
        const char *out;
    } cases[] = {
        {[](const char *s) { You("%s", s); }, "あなたは溺れた．"},
        {[](const char *s) { Your("%s", s); }, "あなたの溺れた．"},
        {[](const char *s) { You_feel("%s", s); }, "あなたは溺れた．"},
        {[](const char *s) { You_cant("%s", s); }, "あなたは溺れた．"},
        {[](const char *s) { pline_The("%s", s); }, "溺れた．"},
        {[](const char *s) { There("%s", s); }, "溺れた．"},
        {[](const char *s) { verbalize("%s", s); }, "「溺れた．」"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.out);
        tty_clear_qzwindow(WIN_MESSAGE);
        toplines[0] = '\0';
        c.call("溺れた．");
        EXPECT_STREQ(c.out, toplines);
        EXPECT_EQ(c.out, row(0));
    }
    tty_clear_qzwindow(WIN_MESSAGE);
    // Here the text is itself the format, while the table passes it through "%s".
    You("溺れた．");
    EXPECT_TEXT_EQ("あなたは溺れた．", row(0)) << "a format without arguments";
}

TEST_F(Messages, PrefixNeverTakesAnArgument) {
    // The prefix must not use up an argument: 3 still goes to %d and the arrow to %s.
    You("%d本の%s", 3, "矢");
    EXPECT_TEXT_EQ("あなたは3本の矢", toplines);
    pline("100%%");
    // The line still holds the message before it, so only the last four characters are compared.
    EXPECT_STREQ("100%", toplines + std::strlen(toplines) - 4);
}

TEST_F(Messages, VerbalizeNeedsHearing) {
    flags.sound = 0;
    // With sound off nothing may appear, not even the empty quotation marks.
    verbalize("待て！");
    EXPECT_STREQ("", toplines);
    EXPECT_EQ("", row(0));
}

// The second Norep is dropped because the same text is still on the line, whereas pline adds it
// without looking.
TEST_F(Messages, NorepShowsOnceWhileOnTheLine) {
    Norep("同じ");
    Norep("同じ");
    EXPECT_TEXT_EQ("同じ", toplines) << "not joined with itself";
    pline("同じ");
    EXPECT_TEXT_EQ("同じ  同じ", toplines) << "pline repeats";
    tty_clear_qzwindow(WIN_MESSAGE);
    toplines[0] = '\0';
    Norep("同じ");
    // toplines is left alone this time and still holds the text, so a repeat check that compared
    // only the text would wrongly drop the next call.
    tty_clear_qzwindow(WIN_MESSAGE);
    Norep("同じ");
    EXPECT_TEXT_EQ("同じ", row(0)) << "after the line was cleared it shows again";
}

// A hold keeps what is told until it ends (nested holds until the outermost), and a question
// asked meanwhile has what was held told before it, the holding going on after the answer.
std::string line_at_the_question;

// Copies toplines at the moment the question arrives, so the test can see what had been told by
// then.
char answer_yes(const char *, const char *, char) {
    line_at_the_question = toplines;
    return 'y';
}

TEST_F(Messages, AHoldTellsWhatItKeptAtItsEndAndBeforeAQuestion) {
    {
        message_hold outer;
        pline("一");
        {
            message_hold inner;
            You("二");
        }
        EXPECT_STREQ("", toplines) << "the inner hold's end tells nothing";
        // Ends the hold before its scope does; what was kept comes out in order, joined on one
        // line.
        outer.release();
        EXPECT_TEXT_EQ("一  あなたは二", toplines);
        pline("三");
        EXPECT_TEXT_EQ("一  あなたは二  三", toplines) << "a hold released holds no more";
    }
    tty_clear_qzwindow(WIN_MESSAGE);
    toplines[0] = '\0';
    auto saved = windowprocs.win_yn_function;
    windowprocs.win_yn_function = answer_yes;
    {
        message_hold hold;
        pline("先");
        // The question pushes out the first message, but the hold stays in force, so the second
        // waits for the closing brace.
        EXPECT_EQ('y', yn_function("問？", "yn", 'n'));
        EXPECT_TEXT_EQ("先", line_at_the_question);
        pline("後");
        EXPECT_TEXT_EQ("先", toplines) << "held again after the answer";
    }
    EXPECT_TEXT_EQ("先  後", toplines);
    // The checks above are EXPECTs, so this line is reached even when one of them fails.
    windowprocs.win_yn_function = saved;
}

// The adverb goes right before the verb of hearing, whether the sound is heard (を) or can be heard
// (が), and only the first form gets the hero as subject. Being underwater wins over being asleep,
// as the fourth case shows. A text with neither form keeps the prefix and gets no adverb.
TEST_F(Messages, YouHearTakesItsAdverb) {
    struct Case {
        bool underwater;
        int asleep;
        const char *fmt;
        const char *out;
    } cases[] = {
        {true, 0, "何かが潰れる音を聞いた．", "あなたは何かが潰れる音をかすかに聞いた．"},
        {false, 5, "何かが潰れる音を聞いた．", "あなたは何かが潰れる音を夢の中で聞いた．"},
        {false, 0, "何かが潰れる音を聞いた．", "あなたは何かが潰れる音を聞いた．"},
        {true, 5, "鐘の音が聞こえた．", "鐘の音がかすかに聞こえた．"},
        {false, 5, "鐘の音が聞こえた．", "鐘の音が夢の中で聞こえた．"},
        {true, 0, "物音がした．", "あなたは物音がした．"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.out);
        tty_clear_qzwindow(WIN_MESSAGE);
        toplines[0] = '\0';
        u.status_bits = c.underwater ? hero_state::underwater : 0;
        u.asleep_turn = c.asleep;
        // The formats have no conversions, so the extra 0 is ignored.
        You_hear(c.fmt, 0);
        EXPECT_STREQ(c.out, toplines);
        // a heard text handed in whole, as the tables of sounds hand theirs, reads the same
        tty_clear_qzwindow(WIN_MESSAGE);
        toplines[0] = '\0';
        // Now the verb is in the argument and not in the format, so the adverb can be placed only
        // in the finished text.
        You_hear("%s", c.fmt);
        EXPECT_STREQ(c.out, toplines);
    }
}

// Only the exact values have names. The sign alone doesn't decide: 2 and -2 are unknown, not
// lawful and chaotic.
TEST_F(Messages, AlignmentWords) {
    struct Case {
        int a;
        const char *word;
    } cases[] = {{1, "秩序"}, {0, "中立"}, {-1, "混沌"}, {-128, "無心"}, {2, "不明"}, {-2, "不明"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_STREQ(c.word, align_str(c.a));
    }
}

TEST_F(Messages, InvisibilityMessage) {
    struct Case {
        bool see_invisible, hallucinating;
        const char *out;
    } cases[] = {
        {false, false, "げ！突然あなたは自分自身が見えなくなった．"},
        {true, false, "げ！突然あなたは自分の身体が透けているのに気づいた．"},
        {false, true, "ワーオ！あなたは自分自身が見えなくなった．"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.out);
        tty_clear_qzwindow(WIN_MESSAGE);
        toplines[0] = '\0';
        // Both properties are written on each pass, so a case can't inherit one from the case
        // before.
        u.props[prop::see_invisible].intrinsic = c.see_invisible ? PROP_FROM_OUTSIDE : 0;
        u.props[prop::hallucination].intrinsic = c.hallucinating ? 10 : 0;
        self_invis_message();
        EXPECT_STREQ(c.out, toplines);
    }
}

TEST_F(Messages, LongFormattedLinesAreCutBetweenCharacters) {
    std::string arg;
    for (int i = 0; i < 200; i++) {
        arg += "あ";
    }
    // The key is typed ahead, so a pause in the long message finds its answer waiting.
    type(" ");
    pline("%s", arg.c_str());
    std::string joined;
    for (char ch : std::string(toplines)) {
        // Line breaks are taken out so that only the message's own bytes are counted. The argument
        // is 200 characters of two bytes, 400 in all, and 254 of them remain.
        if (ch != '\n') {
            joined += ch;
        }
    }
    EXPECT_EQ(254u, joined.size()) << "127 characters: the half one is dropped";
    // The last byte must not be the first half of a two-byte character.
    EXPECT_EQ(0, is_kanji1(joined.c_str(), int(joined.size()) - 1));
}

// ---- before the windows, and error reports -----------------------------------------------------

class BeforeTheWindows : public Messages {
protected:
    std::string dir;
    // fqn_prefix points at this array during the test, so TearDown restores the pointer while the
    // array still exists.
    char prefix[FQN_MAX_FILENAME] = {};
    char *saved = nullptr;
    void SetUp() override {
        Messages::SetUp();
        // Comes after the base SetUp, so the terminal is ready and only the flag says that it
        // isn't.
        iflags.window_inited = 0;
        dir = test_support::make_temp_dir("pline");
        std::snprintf(prefix, sizeof prefix, "%s/", dir.c_str());
        saved = fqn_prefix[TROUBLEPREFIX];
        fqn_prefix[TROUBLEPREFIX] = prefix;
    }
    void TearDown() override {
        fqn_prefix[TROUBLEPREFIX] = saved;
        std::filesystem::remove_all(dir);
        Messages::TearDown();
    }
};

TEST_F(BeforeTheWindows, MessagesGoToTheRawPrint) {
    // The count carries over from earlier prints, so the checks are made against this starting
    // value.
    const int before = ttyDisplay->rawprint;
    pline("早い %d", 1);
    EXPECT_EQ(before + 1, ttyDisplay->rawprint);
    EXPECT_STREQ("", toplines) << "the message window is not used";
    raw_printf("生 %s", "print");
    EXPECT_EQ(before + 2, ttyDisplay->rawprint);
}

TEST_F(BeforeTheWindows, ImpossibleIsLoggedAndShown) {
    const int before = ttyDisplay->rawprint;
    impossible("bad thing %d", 42);
    EXPECT_EQ(before + 2, ttyDisplay->rawprint) << "the report and the advice";
    // The mark has to be cleared again, or the next report would be taken for a nested one.
    EXPECT_EQ(0, program_state.in_impossible);
    std::ifstream log(dir + "/paniclog");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("impossible bad thing 42"));
}

TEST_F(BeforeTheWindows, ImpossibleInsideImpossiblePanics) {
    // The statement runs in a child process, so the mark it sets doesn't reach this one. The log
    // is a file in the shared scratch directory and can be read here afterwards.
    EXPECT_EXIT(
        {
            program_state.in_impossible = 1;
            impossible("again");
        },
        [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }, "");
    std::ifstream log(dir + "/paniclog");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("panic impossible called impossible"));
    EXPECT_EQ(std::string::npos, text.find("again")) << "the second report is not made";
}

} // namespace
