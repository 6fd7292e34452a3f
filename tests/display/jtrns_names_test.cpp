// Every name the game tables hand to the translation table finds its row there.
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "combat/artifact.h"
#include "core/role.h"
#include "display/jtrns.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"

namespace {

TEST(JtrnsNames, EverySpeciesHasAMonsterRow) {
    for (int i = 0; i < NUM_SPECIES; ++i) {
        const char *name = mons[i].mname;
        SCOPED_TRACE("species " + std::to_string(i) + " " + (name ? name : "(null)"));
        ASSERT_NE(name, nullptr);
        EXPECT_NE(jtrns_mon(name), name);
    }
}

TEST(JtrnsNames, EveryObjectNameAndAppearanceHasARowOfItsClass) {
    // Kind 0 is the strange object, named by its screen word rather than by a row of its own.
    for (int k = 1; k < NUM_OBJECTS; ++k) {
        const object_kind &o = shipped_objects[k];
        int kind = objclass_to_sym(o.class_code);
        const char *name = obj_descr[o.name_index].name;
        const char *look = obj_descr[o.descr_index].descr;
        SCOPED_TRACE("kind " + std::to_string(k) + " " + (name ? name : "(null)"));
        if (name != nullptr) {
            EXPECT_NE(jtrns_obj(kind, name), name);
        }
        if (look != nullptr) {
            SCOPED_TRACE(std::string("appearance ") + look);
            EXPECT_NE(jtrns_obj(kind, look), look);
        }
    }
}

TEST(JtrnsNames, EveryArtifactHasAnArtifactRow) {
    init_artifacts(); // the table is filled from the shipped rows at start-up
    for (int i = 1; i <= NROFARTIFACTS; ++i) {
        const char *name = artilist[i].name;
        SCOPED_TRACE("artifact " + std::to_string(i) + " " + (name ? name : "(null)"));
        ASSERT_NE(name, nullptr);
        EXPECT_NE(jtrns_obj('A', name), name);
    }
}

std::string lower(const char *text) {
    std::string s(text);
    for (char &c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

TEST(JtrnsNames, RoleAndRaceNamesReadAsTheRoleTablesSay) {
    for (int i = 0; i < NUM_ROLES; ++i) {
        const role_record &r = roles[i];
        const char *female = r.name.f ? r.name.f : r.name.m;
        const char *jfemale = r.jname.f ? r.jname.f : r.jname.m;
        SCOPED_TRACE(r.name.m);
        // Both spellings of a role name, capitalised and in lower case, read the same.
        EXPECT_STREQ(jtrns_mon(r.name.m), r.jname.m);
        EXPECT_STREQ(jtrns_mon(lower(r.name.m).c_str()), r.jname.m);
        EXPECT_STREQ(jtrns_mon(female), jfemale);
        EXPECT_STREQ(jtrns_mon(lower(female).c_str()), jfemale);
    }
    for (int i = 0; i < NUM_RACES; ++i) {
        SCOPED_TRACE(races[i].noun);
        EXPECT_STREQ(jtrns_mon(races[i].noun), races[i].jnoun);
    }
}

// An unidentified object is known by its appearance alone: two appearances of one class that
// differ in English must differ in Japanese too.
TEST(JtrnsNames, AppearancesOfOneClassReadApart) {
    std::map<std::pair<int, std::string>, std::string> english_of;
    for (int k = 1; k < NUM_OBJECTS; ++k) {
        const object_kind &o = shipped_objects[k];
        const char *look = obj_descr[o.descr_index].descr;
        if (look == nullptr) {
            continue;
        }
        int kind = objclass_to_sym(o.class_code);
        std::string japanese = jtrns_obj(kind, look);
        SCOPED_TRACE(std::string("appearance ") + look);
        auto [it, fresh] = english_of.insert({{kind, japanese}, look});
        EXPECT_TRUE(fresh || it->second == look) << "reads like " << it->second;
    }
}

// Words that once said another appearance's colour or kind: each now has its own.
TEST(JtrnsNames, LookAlikeAppearancesHaveTheirOwnWords) {
    const struct {
        int kind;
        const char *english;
        const char *word_of_another; // part of the other appearance's Japanese
    } cases[] = {
        {'!', "cyan", "空色"},      // the sky blue potion
        {'+', "cyan", "空色"},      // the same colour on a spellbook
        {']', "jackboots", "乗馬"}, // the riding boots
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(std::strstr(jtrns_obj(c.kind, c.english), c.word_of_another), nullptr);
    }
}

// The yeoman, the Yeoman Warder and the Chief Yeoman Warder are one word and its chief.
TEST(JtrnsNames, TheYeomenShareOneWord) {
    const std::string yeoman = jtrns_mon("yeoman");
    EXPECT_EQ(jtrns_mon("Yeoman"), yeoman);
    EXPECT_EQ(jtrns_mon("Yeoman Warder"), yeoman);
    EXPECT_EQ(jtrns_mon("Chief Yeoman Warder"), yeoman + "長");
}

} // namespace
