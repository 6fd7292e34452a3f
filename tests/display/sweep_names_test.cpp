// The names the random-key sweep types at the debug prompts: every object and every species of
// the tables, in English and in Japanese, each one the game reads as what it names.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/hero_fixture.h"
#include "core/timeout.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "dungeon/mkobj.h"
#include "monsters/mondata.h"
#include "society/shk.h"
#include "support/quiet_port.h"
#include "support/sweep_names.h"

namespace {

class SweepNames : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        u.x = 10;
        u.y = 10;
        flags.debug_mode = 1; // the sweep wishes in debug mode
        test_support::fill_quiet_port(windowprocs);
    }
    void TearDown() override {
        for (object *o : made) {
            delete_contents(o);
            obj_stop_timers(o);
            test_support::free_tree(o);
        }
        made.clear();
        HeroTest::TearDown();
    }
    // The object a wish for `text` gives, null for none (the parser rewrites its input: a
    // copy).
    object *wish(const std::string &text) {
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s", text.c_str());
        object *o = readobjnam(buf, &nothing, true);
        if (o == nullptr || o == &nothing) {
            return nullptr;
        }
        if (o == &zeroobj) {
            return &gold; // gold goes to the purse
        }
        made.push_back(o);
        return o;
    }
    object nothing = zeroobj;
    object gold = zeroobj;
    std::vector<object *> made;
};

// Whether an appearance now lies on a kind of no name: a wish for it gives nothing, as a wish
// for what the game never names.
bool appearance_of_nameless(const char *appearance) {
    for (int kind = 1; kind < NUM_OBJECTS; kind++) {
        const char *now = obj_appearance(kind);
        if (obj_actual_name(kind) == nullptr && now != nullptr &&
            std::strcmp(now, appearance) == 0) {
            return true;
        }
    }
    return false;
}

// Whether the wish parser reads a Japanese name otherwise than whole: it takes a leading kanji
// numeral for an enchantment, looks up only the run of two-byte characters that starts the name
// (so a name that holds ASCII letters is cut), and reads "ラベルのない" as a word of its own.
bool read_otherwise(const std::string &japanese) {
    for (const char *numeral : {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"}) {
        if (japanese.rfind(numeral, 0) == 0) {
            return true;
        }
    }
    return japanese.rfind("ラベルのない", 0) == 0 ||
           std::any_of(japanese.begin(), japanese.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Every kind is wished for by its name and its appearance, in English and in Japanese, and
// each wish gives an object: a wish by an appearance gives none only when the appearance now lies
// on a kind of no name, one by a Japanese name only when the parser reads the name otherwise.
TEST_F(SweepNames, EveryObjectNameGivesAnObject) {
    const typed_names names = test_support::sweep_typed_names();
    const std::set<std::string> typed(names.objects.begin(), names.objects.end());
    int given = 0;
    for (const test_support::english_name &n : test_support::english_object_names()) {
        SCOPED_TRACE(n.one);
        ASSERT_TRUE(typed.count(n.one));
        const char *appearance = obj_descr[shipped_objects[n.kind].descr_index].descr;
        const bool gives = wish(n.one) != nullptr;
        EXPECT_TRUE(gives || (n.appearance && appearance_of_nameless(appearance)));
        given += gives;
    }
    for (int kind = 1; kind < NUM_OBJECTS; kind++) {
        const object_kind &k = shipped_objects[kind];
        const char *name = obj_descr[k.name_index].name;
        const char *appearance = obj_descr[k.descr_index].descr;
        for (const char *english : {name, appearance}) {
            const char *japanese =
                english ? jtrns_obj(objclass_to_sym(k.class_code), english) : nullptr;
            if (japanese == nullptr || std::strcmp(japanese, english) == 0) {
                continue; // no Japanese of its own
            }
            SCOPED_TRACE(test_support::as_utf8(japanese));
            ASSERT_TRUE(typed.count(japanese));
            const bool gives = wish(japanese) != nullptr;
            EXPECT_TRUE(gives || read_otherwise(japanese) ||
                        (english == appearance && appearance_of_nameless(appearance)));
            given += gives;
        }
    }
    EXPECT_GT(given, 3 * NUM_OBJECTS); // the names in two languages, and most appearances
}

// Every species is made by its name in both languages.
TEST_F(SweepNames, EveryMonsterNameNamesItsSpecies) {
    const typed_names names = test_support::sweep_typed_names();
    EXPECT_GT(names.monsters.size(), 2u * (NUM_SPECIES - 20));
    int refused = 0;
    for (const std::string &name : names.monsters) {
        const char *english = etrns_mon(name.c_str());
        const int pm = name_to_mon(english != nullptr ? english : name.c_str());
        if (pm < 0 || pm >= NUM_SPECIES) {
            ADD_FAILURE() << "no species for " << test_support::as_utf8(name);
            if (++refused > 10) {
                break;
            }
        }
    }
}

} // namespace
