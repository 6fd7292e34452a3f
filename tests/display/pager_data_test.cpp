// The help texts the build ships: every species and every object kind has its own entry in the
// help database, every command key its line in the key help, and every help file fits the
// screen.
#include <map>
#include <set>

#include "core/cmd.h"
#include "display/jtrns.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"
#include "pager_fixture.h"
#include "support/english_names.h"

namespace pager_test {
namespace {

class ShippedHelpTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        if (!built_libraries()) {
            GTEST_SKIP() << "no data libraries built here";
        }
    }
    // The text shown for a name, every line joined; "" when nothing was shown.
    std::string entry_for(const std::string &name, const species *ptr = nullptr) {
        rec = recorder();
        checkfile(name.c_str(), ptr, ptr == nullptr, true);
        std::vector<shown_window> w = shown();
        if (w.size() != 1) {
            return "";
        }
        std::string all;
        for (const auto &l : w[0].lines) {
            all += l + "\n";
        }
        return all;
    }
};

std::string lower(std::string s) {
    for (char &c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// The English name the game gives a kind when it is known, as the look command passes it.
std::string kind_name(int kind) {
    const object_descr &d = obj_descr[kind];
    const char *word = test_support::bare_name_class_word(shipped_objects[kind].class_code);
    if (d.name) {
        return word ? std::string(word) + " of " + d.name : std::string(d.name);
    }
    if (shipped_objects[kind].class_code == SCROLL_CLASS) {
        return std::string("scroll labeled ") + d.descr;
    }
    return std::string(d.descr) + " " + word;
}

TEST_F(ShippedHelpTest, EverySpeciesHasItsOwnEntry) {
    std::map<std::string, std::string> text_of; // entry text -> the species that showed it
    for (int i = 0; i < NUM_SPECIES; i++) {
        SCOPED_TRACE(mons[i].mname);
        std::string text = entry_for("a creature", &mons[i]);
        ASSERT_FALSE(text.empty());
        auto [it, fresh] = text_of.emplace(text, lower(mons[i].mname));
        // the human and animal forms of a lycanthrope share one name and so one entry
        EXPECT_TRUE(fresh || it->second == lower(mons[i].mname)) << "same entry as " << it->second;
        EXPECT_TRUE(rec.messages.empty());
    }
}

TEST_F(ShippedHelpTest, ASpeciesTypedInJapaneseFindsTheSameEntry) {
    std::map<std::string, int> uses;
    for (int i = 0; i < NUM_SPECIES; i++) {
        uses[jtrns_mon(mons[i].mname)]++;
    }
    int checked = 0;
    for (int i = 0; i < NUM_SPECIES; i++) {
        const char *jp = jtrns_mon(mons[i].mname);
        if (uses[jp] > 1 || std::strcmp(jp, mons[i].mname) == 0) {
            continue; // a name two species share, or one the table does not translate
        }
        SCOPED_TRACE(mons[i].mname);
        EXPECT_EQ(entry_for(jp), entry_for("x", &mons[i]));
        checked++;
    }
    EXPECT_GT(checked, 500);
}

TEST_F(ShippedHelpTest, EveryObjectKindHasItsOwnEntry) {
    std::map<std::string, int> text_of;
    std::set<std::string> species_texts;
    for (int i = 0; i < NUM_SPECIES; i++) {
        species_texts.insert(entry_for("x", &mons[i]));
    }
    for (int k = 0; k < NUM_OBJECTS; k++) {
        std::string name = kind_name(k);
        SCOPED_TRACE(name);
        std::string text = entry_for(name);
        ASSERT_FALSE(text.empty());
        auto [it, fresh] = text_of.emplace(text, k);
        EXPECT_TRUE(fresh) << "same entry as " << kind_name(it->second);
        EXPECT_EQ(species_texts.count(text), 0u) << "an object shows a species' entry";
    }
}

TEST_F(ShippedHelpTest, UnidentifiedThingsFindTheGeneralEntryOfTheirKind) {
    struct Case {
        const char *name;
        const char *word; // a word the general entry holds
    } cases[] = {
        {"ruby薬", "薬"},
        {"エメラルド色の薬", "薬"},
        {"『ZELGO MER』と書かれた巻物", "巻物"},
        {"革装の魔法書", "魔法書"},
        {"樫の杖", "杖"},
        {"珊瑚の指輪", "指輪"},
        {"三角形の魔除け", "魔除け"},
        {"灰色の石", "石"},
        {"newt corpse", "亡骸"},
        {"子犬の死体", "亡骸"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = entry_for(c.name);
        EXPECT_NE(text.find(c.word), std::string::npos) << text;
    }
}

TEST_F(ShippedHelpTest, TheLookCommandsKeysForSymbolsAndSquaresHaveEntries) {
    struct Case {
        const char *key;
        const char *word; // a word of the entry
    } cases[] = {
        {"dog or other canine", "犬"},
        {"useful item (pick-axe, key, lamp...)", "道具"},
        {"spell book", "魔法書"},
        {"water", "溺れ"},
        {"水", "溺れ"},
        {"lethe", "レーテ"},
        {"泡立つ水", "レーテ"},
        {"祭壇", "祭壇"},
        {"秩序の祭壇", "祭壇"},
        {"跳ね橋", "跳ね橋"},
        {"出入り口", "出入口"},
        {"壊れた扉", "壊れて"},
        {"雲", "雲"},
        {"部屋の暗い部分", "明かり"},
        {"bear trap", "挟"},
        {"熊の罠", "挟"},
        {"falling rock trap", "岩"},
        {"magic portal", "入口"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        std::string text = entry_for(c.key);
        EXPECT_NE(text.find(c.word), std::string::npos) << text;
    }
}

TEST_F(ShippedHelpTest, EveryCommandKeyHasItsLine) {
    for (int i = 0; i < CMDLIST_ROWS; i++) {
        const unsigned char key = cmdlist[i].key;
        std::string shown_key;
        if (key & 0x80) {
            shown_key = std::string("M-") + static_cast<char>(key & 0x7f);
        } else if (key < 32) {
            shown_key = std::string("^") + static_cast<char>(key + 64);
        } else {
            shown_key = std::string(1, static_cast<char>(key));
        }
        SCOPED_TRACE(shown_key);
        char buf[256];
        const char *text = dowhatdoes_core(static_cast<char>(key), buf);
        ASSERT_NE(text, nullptr);
        // the key padded to eight columns, then a description
        EXPECT_EQ(std::string(text, 8), shown_key + std::string(8 - shown_key.size(), ' '));
        EXPECT_GT(std::strlen(text), 8u);
    }
}

TEST_F(ShippedHelpTest, EveryHelpFileIsThereAndFitsTheScreen) {
    for (const char *name : {"jhelp", "jhh", "jcmdhelp", "jopthelp", "jwizhelp", "jhistory",
                             "license", "jguidebo.txt", "msdoshlp.txt", "data"}) {
        SCOPED_TRACE(name);
        dlb_handle *f = dlb_fopen(name, "r");
        ASSERT_NE(f, nullptr);
        char line[512];
        int lines = 0;
        while (dlb_fgets(line, sizeof line, f)) {
            lines++;
            std::string s(line);
            ASSERT_EQ(s.back(), '\n') << "line " << lines << " too long";
            s.pop_back();
            if (std::strcmp(name, "data") == 0 && !s.empty() && s[0] == '\t') {
                s.erase(0, 1); // the mark of a text line, never shown
            }
            // columns: a two-byte character takes two, a tab runs to the next multiple of 8
            size_t cols = 0;
            for (char c : s) {
                cols = c == '\t' ? (cols / 8 + 1) * 8 : cols + 1;
            }
            EXPECT_LE(cols, 79u) << "line " << lines << ": " << s;
        }
        EXPECT_GT(lines, 5);
        dlb_fclose(f);
    }
}

// The key help names every extended command the '#' prompt takes, as "#name".
TEST_F(ShippedHelpTest, TheKeyHelpNamesEveryExtendedCommand) {
    dlb_handle *f = dlb_fopen("jhh", "r");
    ASSERT_NE(f, nullptr);
    std::string text;
    char line[512];
    while (dlb_fgets(line, sizeof line, f)) {
        text += line;
    }
    dlb_fclose(f);
    for (int i = 0; i < EXTCMDLIST_SIZE && extcmdlist[i].name; i++) {
        const std::string named = std::string("#") + extcmdlist[i].name;
        SCOPED_TRACE(named);
        size_t at = text.find(named + " ");
        if (at == std::string::npos) {
            at = text.find(named + "\n");
        }
        EXPECT_NE(at, std::string::npos);
    }
}

} // namespace
} // namespace pager_test
