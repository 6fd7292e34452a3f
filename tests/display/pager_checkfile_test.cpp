// The help database lookup: how a name becomes a key, which entry a key finds, the question
// before an entry, and what a missing or damaged database does.
#include <random>

#include "monsters/monst.h"
#include "pager_fixture.h"

namespace pager_test {
namespace {

const char cannot_open[] = "データファイルを開けない！";
const char nothing_known[] = "それに関する情報をまったく持っていない．";

// Entries whose text names the entry, so a test sees which one was shown.
std::vector<db_entry> sample_entries() {
    return {
        {{"jackal"}, {"JACKAL"}},
        {{"little dog", "fido"}, {"LITTLE DOG", "\tsecond\tline"}},
        {{"~orange*", "orange*"}, {"ORANGE ANYTHING"}},
        {{"orange slime"}, {"ORANGE SLIME"}},
        {{"statue"}, {"STATUE"}},
        {{"figurine"}, {"FIGURINE"}},
        {{"named only"}, {"NAMED ONLY"}},
        {{"giant ant", "巨大蟻"}, {"GIANT ANT"}},
        {{"*wand"}, {"SOME WAND"}},
    };
}

class CheckfileTest : public PagerTest {
protected:
    void with_sample() {
        libraries({{"data", make_database(sample_entries())}});
    }
    // The first line of the one window shown, or "" when none was.
    std::string shown_entry() const {
        std::vector<shown_window> w = shown();
        if (w.size() != 1 || w[0].lines.empty()) {
            return "";
        }
        return w[0].lines[0];
    }
};

TEST_F(CheckfileTest, NamesAreReducedToTheirKeyBeforeTheLookup) {
    struct Case {
        const char *name;
        const char *entry; // "" when nothing is found
    } cases[] = {
        {"jackal", "JACKAL"},
        {"Jackal", "JACKAL"}, // keys are lower-cased
        {"interior of a jackal", "JACKAL"},
        {"the jackal", "JACKAL"},
        {"an invisible jackal", "JACKAL"},
        {"a peaceful jackal", "JACKAL"},
        {"a tame little dog named fido", "LITTLE DOG"},
        {"a tame poodle named fido", "LITTLE DOG"}, // the name after " named " is the second key
        {"statue of a newt", "STATUE"},
        {"figurine of a jackal", "FIGURINE"},
        {"jackal called spot", "JACKAL"},
        {"jackal, the beast", "JACKAL"},
        {"orange slime", "ORANGE SLIME"}, // the negative key skips the first entry
        {"orange peel", ""},              // excluded there and matched nowhere else
        {"oak wand", "SOME WAND"},
        {"巨大蟻", "GIANT ANT"},
        {"giant", ""},
        {"jackals", "JACKAL"}, // the second key is the singular
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rec = recorder();
        with_sample();
        checkfile(c.name, nullptr, true, true);
        EXPECT_EQ(shown_entry(), c.entry);
        if (*c.entry) {
            EXPECT_TRUE(rec.messages.empty()) << rec.messages[0];
        } else {
            ASSERT_EQ(rec.messages.size(), 1u);
            EXPECT_EQ(rec.messages[0], nothing_known);
        }
        dlb_cleanup();
    }
}

TEST_F(CheckfileTest, AnEntryShowsEveryLineWithoutItsTabAndWithTabsExpanded) {
    with_sample();
    checkfile("fido", nullptr, true, true);
    std::vector<shown_window> w = shown();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].type, WINDOW_MENU);
    ASSERT_EQ(w[0].lines.size(), 2u);
    EXPECT_EQ(w[0].lines[0], "LITTLE DOG");
    EXPECT_EQ(w[0].lines[1], "        second  line");
}

TEST_F(CheckfileTest, ASpeciesFromTheLookCommandIsLookedUpByItsEnglishName) {
    with_sample();
    checkfile("何かの怪物", &mons[PM_GIANT_ANT], false, true);
    EXPECT_EQ(shown_entry(), "GIANT ANT");
    rec = recorder();
    // typed text wins over the species
    checkfile("jackal", &mons[PM_GIANT_ANT], true, true);
    EXPECT_EQ(shown_entry(), "JACKAL");
}

TEST_F(CheckfileTest, TheLookCommandAsksBeforeShowingAndSaysNothingOfAMiss) {
    struct Case {
        const char *name;
        const char *answers;
        bool asked;
        const char *entry;
    } cases[] = {
        {"jackal", "y", true, "JACKAL"},  // shown on yes
        {"jackal", "n", true, ""},        // not on no
        {"jackal", "", true, ""},         // nor on escape
        {"unknown thing", "", false, ""}, // a miss is not asked about
        {"a ", "", false, ""},            // empty once the article goes
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.answers);
        rec = recorder();
        rec.answers = c.answers;
        with_sample();
        checkfile(c.name, nullptr, false, false);
        EXPECT_EQ(rec.questions.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(rec.questions[0], "詳細を見る？");
        }
        EXPECT_EQ(shown_entry(), c.entry);
        EXPECT_TRUE(rec.messages.empty());
        dlb_cleanup();
    }
}

TEST_F(CheckfileTest, AnEmptyKeyTypedByThePlayerIsAnswered) {
    with_sample();
    checkfile("the ", nullptr, true, true);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], nothing_known);
    EXPECT_TRUE(shown().empty());
}

TEST_F(CheckfileTest, AMissingDatabaseIsReported) {
    libraries({{"jcmdhelp", "x\tswap\n"}});
    checkfile("jackal", nullptr, true, true);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], cannot_open);
    EXPECT_TRUE(shown().empty());
}

TEST_F(CheckfileTest, ADamagedDatabaseShowsNothing) {
    std::string good = make_database(sample_entries());
    std::string no_newline_index = "title\n00000010\njackal";
    struct Case {
        const char *what;
        std::string bytes;
        const char *report; // the first message
    } cases[] = {
        {"empty", "", "can't read 'data' file"},
        {"one line", "title\n", "can't read 'data' file"},
        {"offset not a number", "title\nzz\njackal\n0,1\n.\n\tJ\n", "'data' file in wrong format"},
        {"offset zero", "title\n0\njackal\n0,1\n.\n\tJ\n", "'data' file in wrong format"},
        {"key line without newline", no_newline_index, "'data' file in wrong format"},
        {"no offset line", "title\n00000010\njackal\n", "'data' file in wrong format"},
        {"offset line of one number", "title\n0000000f\njackal\n7\n.\n\tJ\n",
         "'data' file in wrong format"},
        {"fewer text lines than counted", "title\n0000001c\njackal\n0,3\n.\n\tJ\n",
         "'data' file in wrong format"},
        {"text past the end", "title\n0000001e\njackal\n500,1\n.\n\tJ\n",
         "'data' file in wrong format"},
        {"a signed offset is no offset line", "title\n00000014\njackal\n-99,1\n.\n\tJ\n",
         "'data' file in wrong format"},
        {"offset past every file", "title\n00000014\njackal\n9223372036854775800,1\n.\n\tJ\n",
         "'data'ファイルのシークエラー！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rec = recorder();
        libraries({{"data", c.bytes}});
        checkfile("jackal", nullptr, true, true);
        ASSERT_FALSE(rec.messages.empty());
        EXPECT_EQ(rec.messages[0], c.report);
        EXPECT_TRUE(shown().empty());
        dlb_cleanup();
    }
    // the intact file still works with the same fixture
    rec = recorder();
    libraries({{"data", good}});
    checkfile("jackal", nullptr, true, true);
    EXPECT_EQ(shown_entry(), "JACKAL");
}

TEST_F(CheckfileTest, OverlongAndInvalidNamesAreBounded) {
    with_sample();
    std::mt19937 gen(12345);
    std::vector<std::string> names = {
        std::string(5000, 'a'),
        std::string(300, '\xA4'),       // first bytes of characters, no seconds
        std::string(254, 'x') + "\xB5", // a lone first byte at the cut
        "interior of " + std::string(600, 'z') + " named " + std::string(600, 'y'),
        std::string(255, '*'),
    };
    for (int i = 0; i < 200; i++) {
        std::string s;
        int n = static_cast<int>(gen() % 400);
        for (int j = 0; j < n; j++) {
            s += static_cast<char>(1 + gen() % 255);
        }
        names.push_back(s);
    }
    for (const auto &name : names) {
        rec = recorder();
        checkfile(name.c_str(), nullptr, true, true);
        // either an entry or the answer that nothing is known, never anything else
        if (shown().empty()) {
            ASSERT_EQ(rec.messages.size(), 1u);
            EXPECT_EQ(rec.messages[0], nothing_known);
        }
    }
}

} // namespace
} // namespace pager_test
