// Every name the game tables hand to the translation table finds its row there.
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "combat/artifact.h"
#include "core/role.h"
#include "display/jtrns.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"

namespace {

TEST(JtrnsNames, EverySpeciesHasAMonsterRow) {
    for (int i = 0; i < NUMMONS; ++i) {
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

} // namespace
