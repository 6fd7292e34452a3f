// The message line: joining, --More--, the stop after ESC, long lines, history, questions.
#include "msgwin_fixture.h"
#include "support/seen.h"

#include <algorithm>

namespace {

// n must not be negative: the cast to size_t would turn it into a huge length.
std::string repeat(char c, int n) {
    return std::string(size_t(n), c);
}

// A message is read and the line is seen, as when the player presses a key between turns.
void key_between(MsgWinTest *) {
    // Queues a key and reads it straight back, so nothing is left in the queue. The read is what
    // matters: it marks the message line as seen, so the next pline starts afresh instead of
    // joining, and it ends a stop set by ESC.
    mach_push_key(0, 'k', 0);
    (void)tty_qzgetch();
}

class TopLine : public MsgWinTest {};

TEST_F(TopLine, ShortMessagesJoinUntilTheLimitThenMore) {
    struct Case {
        int first, second;
        // Two blanks go between joined messages and eight columns must stay free for --More--. 34
        // + 2 + 34 = 70 still joins, while 34 + 2 + 35 = 71 does not; 10 + 60 shows that the sum
        // counts, not the length of either part.
        bool joined;
    } cases[] = {{30, 30, true}, {34, 34, true}, {34, 35, false}, {10, 60, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.second));
        const std::string a = repeat('a', c.first), b = repeat('b', c.second);
        tty_clear_qzwindow(WIN_MESSAGE);
        pline("%s", a.c_str());
        if (!c.joined) {
            // The blank dismisses the --More-- that the second pline raises. Z must survive in the
            // queue, which proves that just one key was taken.
            type(" Z");
        }
        pline("%s", b.c_str());
        if (c.joined) {
            EXPECT_EQ(a + "  " + b, row(0));
            EXPECT_EQ(a + "  " + b, std::string(toplines));
        } else {
            EXPECT_EQ(b, row(0));
            EXPECT_EQ('Z', tty_qzgetch()) << "one key went to the --More--";
            // maxrow is the slot written next, so the newest history line sits one before it.
            // Adding rows before the modulo keeps the index from going negative when maxrow is 0.
            const int last = (msgwin()->maxrow + msgwin()->rows - 1) % msgwin()->rows;
            EXPECT_EQ(a, std::string(msgwin()->data[last])) << "the first line went to history";
        }
    }
}

TEST_F(TopLine, MoreFollowsTheJoinedLine) {
    const std::string a = repeat('a', 30), b = repeat('b', 30), c = repeat('c', 30);
    // No key is queued, so the third message stops at its --More-- and the screen is captured
    // there. The first two fill 62 columns; a third would need 94.
    std::vector<std::string> screen = screen_when_keys_run_out([&] {
        pline("%s", a.c_str());
        pline("%s", b.c_str());
        pline("%s", c.c_str());
    });
    ASSERT_FALSE(screen.empty());
    EXPECT_EQ(a + "  " + b + "--More--", screen[0]);
}

TEST_F(TopLine, EscAtMoreHidesTheTurnsMessagesButNotDeath) {
    const std::string a = repeat('a', 40), b = repeat('b', 40);
    pline("%s", a.c_str());
    type("\033");
    // 40 + 2 + 40 = 82 columns cannot join, so this call asks --More-- and reads the ESC. The
    // message that raised the prompt is itself dropped, not just the ones after it.
    pline("%s", b.c_str());
    EXPECT_EQ("", row(0)) << "ESC clears the line";
    pline("hidden");
    EXPECT_EQ("", row(0));
    pline("あなたは死にました．");
    EXPECT_TEXT_EQ("あなたは死にました．", row(0)) << "the death message is always shown";

    // the stop lasts until the next key read
    pline("%s", a.c_str());
    type("\033");
    pline("%s", b.c_str());
    pline("still hidden");
    EXPECT_EQ("", row(0));
    key_between(this);
    pline("shown");
    EXPECT_EQ("shown", row(0));
}

TEST_F(TopLine, LongMessageBreaksBetweenCharactersAndAsksMore) {
    std::string kana;
    for (int i = 0; i < 50; i++) {
        // Each character takes more than one byte, so 50 of them exceed the 80 columns and a break
        // at a fixed byte could split one.
        kana += "あ";
    }
    std::string words;
    while (words.size() < 100) {
        // Five bytes a turn gives exactly 100, with blanks to break at.
        words += "wxyz ";
    }
    for (const std::string &text : {kana, words}) {
        SCOPED_TRACE(text);
        tty_clear_qzwindow(WIN_MESSAGE);
        type(" ");
        pline("%s", text.c_str());
        // toplines holds both rows with a newline between them. The newline is inserted and
        // replaces nothing, so the two parts put together must give the original text.
        std::string lines = toplines;
        size_t nl = lines.find('\n');
        ASSERT_NE(std::string::npos, nl);
        std::string first = lines.substr(0, nl), rest = lines.substr(nl + 1);
        EXPECT_EQ(text, first + rest) << "nothing lost, nothing added";
        EXPECT_LE(first.size(), 80u);
        // True here would mean that the row ends in the first byte of a character whose second
        // byte went to the next row.
        EXPECT_FALSE(is_kanji1(first.c_str(), int(first.size()) - 1)) << "no half character";
        if (text == words) {
            EXPECT_EQ(' ', first.back()) << "a break after a blank";
        }
        EXPECT_FALSE(bios_key_waiting()) << "the two-row line asked --More--";
    }
    std::vector<std::string> screen = screen_when_keys_run_out([&] { pline("%s", words.c_str()); });
    ASSERT_GE(screen.size(), 2u);
    const std::string &second = screen[1];
    // The size test has to come first: size() is unsigned, and subtracting 8 from a shorter row
    // would wrap around.
    EXPECT_TRUE(second.size() >= 8 && second.compare(second.size() - 8, 8, "--More--") == 0)
        << second;
}

TEST_F(TopLine, HistoryRingKeepsTheNewestLines) {
    char text[32];
    for (int i = 0; i < 22; i++) {
        std::snprintf(text, sizeof text, "message %02d", i);
        pline("%s", text);
        // Without a key read between them, these ten-character messages would join and share
        // history lines.
        key_between(this);
    }
    struct Case {
        char mode;
        std::vector<int> order;
    } cases[] = {{'f', {}}, {'r', {}}};
    // 22 messages go in and message 00 has dropped out, so the forward list runs from 1 to 21.
    for (int i = 1; i <= 21; i++) {
        cases[0].order.push_back(i);
    }
    // the reversed list stops when it comes round to the next slot: the oldest line stays out
    cases[1].order.push_back(21);
    for (int i = 20; i >= 2; i--) {
        cases[1].order.push_back(i);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        iflags.msg_window = c.mode;
        std::vector<std::string> screen =
            screen_when_keys_run_out([] { (void)tty_doprev_message(); });
        std::vector<int> seen;
        bool heading = false;
        for (const std::string &line : screen) {
            heading = heading || line.find("Message History") != std::string::npos;
            // The search is case-sensitive, so the heading with its capital M is not taken for an
            // entry. The offset 8 below skips "message " and leaves the two digits for atoi.
            size_t at = line.find("message ");
            if (at != std::string::npos) {
                seen.push_back(std::atoi(line.c_str() + at + 8));
            }
        }
        EXPECT_TRUE(heading);
        EXPECT_EQ(c.order, seen);
    }
}

TEST_F(TopLine, SingleModeRecallsOneOlderLinePerPress) {
    for (const char *m : {"first", "second", "third"}) {
        pline("%s", m);
        key_between(this);
    }
    // The first press shows the newest line again, and the fourth wraps round from the oldest to
    // the newest.
    const char *want[] = {"third", "second", "first", "third"};
    for (const char *w : want) {
        (void)tty_doprev_message();
        EXPECT_EQ(w, row(0));
    }
}

TEST_F(TopLine, CombinationModeShowsTwoLinesThenTheWindow) {
    iflags.msg_window = 'c';
    for (const char *m : {"first", "second", "third"}) {
        pline("%s", m);
        key_between(this);
    }
    // each press is a key read: the line shown by the last one has been seen
    key_between(this);
    (void)tty_doprev_message();
    EXPECT_EQ("third", row(0));
    key_between(this);
    (void)tty_doprev_message();
    EXPECT_EQ("second", row(0));
    key_between(this);
    // The history window waits for a key; with none queued, the wait ends the call and leaves the
    // window's rows to inspect.
    std::vector<std::string> screen = screen_when_keys_run_out([] { (void)tty_doprev_message(); });
    bool heading = std::any_of(screen.begin(), screen.end(), [](const std::string &l) {
        return l.find("Message History") != std::string::npos;
    });
    std::string all;
    for (const std::string &l : screen) {
        all += l + "\n";
    }
    EXPECT_TRUE(heading) << "the third press shows the whole history\n" << all;
}

// ---- questions -------------------------------------------------------------------------------

TEST_F(TopLine, QuestionAnswers) {
    // ESC answers q if it is offered, else n, else the default; blank and Enter give the default.
    // Choices after an ESC in the list are accepted but not displayed. A count comes back as '#'
    // with its value in yn_number, and a count of 0 becomes n. A count that is erased, too large
    // or broken off by a wrong key vanishes from the row, and the question goes on. The NUL key
    // needs the explicit length 1, since a plain literal would give an empty string.
    struct Case {
        const char *choices;
        char def;
        std::string keys;
        char answer;
        long number;
        const char *line; // the line after the answer
    } cases[] = {
        {"ynq", 0, "\033", 'q', 0, "Go? [ynq] q"},
        {"yn", 0, "\033", 'n', 0, "Go? [yn] n"},
        {"ab", 'b', "\033", 'b', 0, "Go? [ab] (b) b"},
        {"ynq", 0, " ", 0, 0, "Go? [ynq]"},
        {"ynq", 'y', "\n", 'y', 0, "Go? [ynq] (y) y"},
        {"yn", 0, "xY", 'y', 0, "Go? [yn] y"},
        {"yn\033q", 0, "q", 'q', 0, "Go? [yn] q"},
        {"yn#", 0, "#12\n", '#', 12, "Go? [yn#] #12"},
        {"yn#", 0, "7y", '#', 7, "Go? [yn#] #7"},
        {"yn#", 0, "#0\n", 'n', 0, "Go? [yn#] #0n"},
        {"yn#", 0, "#\by", 'y', 0, "Go? [yn#] y"},
        {"yn#", 0, "#12\b\b\by", 'y', 0, "Go? [yn#] y"},
        {"yn#", 0, "#3000000000y", 'y', 0, "Go? [yn#] y"},
        {"yn#", 0, "#1xy", 'y', 0, "Go? [yn#] y"},
        {"yn#", 0, "#5\033n", 'n', 0, "Go? [yn#] n"},
        {"yn#", 0, std::string("\0", 1), 'n', 0, "Go? [yn#] n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.choices) + " keys " + c.keys);
        tty_clear_qzwindow(WIN_MESSAGE);
        toplines[0] = '\0';
        // Reset so that a count from an earlier case, such as 12, cannot show up in a later one
        // that expects 0.
        yn_number = 0;
        type(c.keys);
        EXPECT_EQ(c.answer, tty_yn_function("Go?", c.choices, c.def));
        EXPECT_EQ(c.number, yn_number);
        EXPECT_EQ(c.line, row(0));
        EXPECT_EQ(TOPL_SEEN, ttyDisplay->toplin);
        EXPECT_EQ(0, ttyDisplay->inread);
        // Keys a case did not use would otherwise answer the next question.
        while (bios_key_waiting()) {
            (void)mach_dos_read_key();
        }
    }
}

TEST_F(TopLine, QuestionWithoutAnswerListReturnsTheKey) {
    type("Q");
    // With no list there is nothing to match against: the key keeps its upper case and is not
    // echoed after the question.
    EXPECT_EQ('Q', tty_yn_function("Which?", nullptr, 0));
    EXPECT_EQ("Which?", row(0));
}

TEST_F(TopLine, HistoryDuringAQuestionSwallowsTheNextKey) {
    pline("earlier");
    key_between(this);
    // n is a valid answer on purpose: if it were not swallowed, the result would be n and not y.
    type("\x10n");
    type("y");
    EXPECT_EQ('y', tty_yn_function("Go?", "yn", 0))
        << "the key after ^P only brings the prompt back";
    EXPECT_EQ("Go? [yn] y", row(0));
}

TEST_F(TopLine, QuestionClearsTheStop) {
    // The two 40-column messages cannot share a row, so the second one raises the --More-- that
    // takes the ESC and sets the stop.
    pline("%s", repeat('a', 40).c_str());
    type("\033");
    pline("%s", repeat('b', 40).c_str());
    type("y");
    EXPECT_EQ('y', tty_yn_function("Go?", "yn", 0));
    EXPECT_EQ("Go? [yn] y", row(0)) << "a question is shown even after ESC at --More--";
}

// ---- waiting for a dismissing key --------------------------------------------------------------

TEST_F(TopLine, WaitForSpaceTakesListedKeysEnterAndTheExtraKey) {
    // Keys that are not listed are skipped, as x and ab show. Enter ends the wait even with a null
    // list and leaves morc at 0, also right after a case that set it to a blank. The extra key
    // works without being in the list, and a NUL key counts as ESC.
    struct Case {
        const char *keys;
        char extra;
        std::string typed;
        char got;
    } cases[] = {
        {" ", 0, "x ", ' '},
        {" ", 0, "\n", 0},
        {nullptr, 0, "ab\n", 0},
        {" ", 0x10, "\x10", 0x10},
        {"\033 ", 0, std::string("\0", 1), '\033'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ttyDisplay->dismiss_more = c.extra;
        type(c.typed);
        xwaitforspace(c.keys);
        EXPECT_EQ(c.got, morc);
    }
    ttyDisplay->dismiss_more = 0;
}

} // namespace
