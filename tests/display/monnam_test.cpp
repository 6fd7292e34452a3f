// Monster names as the player reads them: what is seen or sensed, the article forms, names,
// shopkeepers, saddles, hallucination and its colours, and the bounds of the name buffer.
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/color.h"
#include "core/decl.h"
#include "core/role.h"
#include "display/do_name.h"
#include "display/jtrns.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "support/seen.h"

namespace {

// A monster with room for its name directly behind it. The monster must stay the first member,
// because name() casts a monster pointer back to this struct to reach the text.
struct named_monster {
    monster m;
    char name[300];
};

// Tells whether the text ends on a character boundary, taking a byte with the high bit set as the
// first of a pair. For one ASCII letter and one pair, i goes 0, 1, 3 and the result is true; with
// the last byte cut off, i stops at 1 with no second byte and the result is false.
bool whole_characters(const char *s) {
    size_t i = 0;
    size_t n = std::strlen(s);
    while (i < n) {
        if (static_cast<unsigned char>(s[i]) & 0x80) {
            if (i + 1 >= n) {
                return false;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return true;
}

// Fixture for the naming functions. SetUp resets the hero, the game state and the vision table;
// make() then supplies zeroed monsters on one fixed square, and a test switches on the properties
// or flags that change how a monster is named. Tests may leave those switches on, because the next
// SetUp clears them.
class MonsterNames : public testing::Test {
protected:
    void SetUp() override {
        u = hero{};
        // The hero stands two columns from the square make() uses, so a monster is not adjacent
        // unless a test moves it.
        u.x = 12;
        u.y = 5;
        youmonst = monster{};
        program_state = sinfo{};
        flags.warn_of_species = 0;
        // Runs before any call of make(), which marks squares in viz_array.
        vision_init();
        u.level_now = level_id{0, 1};
        // Differs from the current level, so the tests run outside the endgame until one copies
        // this value into u.level_now.
        dungeon_topology.astral_level = level_id{7, 5};
    }

    monster *make(int species_number, bool in_sight = true) {
        // The pool holds pointers, so a monster keeps its address when the vector grows and lives
        // until the fixture is destroyed.
        pool.push_back(std::make_unique<named_monster>());
        named_monster *n = pool.back().get();
        std::memset(n, 0, sizeof *n);
        monster *m = &n->m;
        m->species_number = static_cast<int16_t>(species_number);
        m->x = 10;
        m->y = 5;
        m->experience_level = 1;
        if (in_sight) {
            // Sight is marked on the square, not on the monster. With in_sight false the square is
            // left as it was, so a monster made unseen after a visible one in the same test would
            // still stand on a lit square.
            viz_array[m->y][m->x] = IN_SIGHT | COULD_SEE;
        }
        return m;
    }
    void name(monster *m, const char *text) {
        // Valid only for monsters from make(), which sit inside a named_monster. The text and its
        // terminator must fit in 300 bytes.
        std::strcpy(reinterpret_cast<named_monster *>(m)->name, text);
        // The stored length counts the terminator, so even a one-byte name gives 2.
        m->name_length = static_cast<uint8_t>(std::strlen(text) + 1);
    }
    void hallucinate(bool on) {
        u.props[prop::hallucination].intrinsic = on ? 100 : 0;
    }

    std::vector<std::unique_ptr<named_monster>> pool;
};

TEST_F(MonsterNames, SeenMonstersByTheirSpecies) {
    monster *dog = make(PM_LITTLE_DOG);
    EXPECT_TEXT_EQ(mon_nam(dog), "子犬");
    EXPECT_TEXT_EQ(a_monnam(dog), "子犬");
    EXPECT_TEXT_EQ(Monnam(dog), "子犬");
    EXPECT_TEXT_EQ(Adjmonnam(dog, "怯えた"), "怯えた子犬");
}

// Takes an unseen dog through the cases in which it is named all the same: the forms that never
// say "someone", the steed, the engulfer, and the end of the game. Each condition is undone before
// the next, so that one alone explains each result.
TEST_F(MonsterNames, AnUnseenMonsterIsSomeoneUnlessItIsNeverIt) {
    monster *dog = make(PM_LITTLE_DOG, false);
    EXPECT_TEXT_EQ(mon_nam(dog), "何者か");
    EXPECT_TEXT_EQ(noit_mon_nam(dog), "子犬");
    EXPECT_TEXT_EQ(m_monnam(dog), "子犬");

    dog->tameness = 0;
    EXPECT_TEXT_EQ(y_monnam(dog), "何者か") << "the untame take the definite article";
    dog->tameness = 10;
    EXPECT_TEXT_EQ(y_monnam(dog), "子犬");
    dog->tameness = 0;

    u.steed = dog;
    EXPECT_TEXT_EQ(mon_nam(dog), "子犬") << "the hero's steed is never someone";
    u.steed = nullptr;

    u.holder = dog;
    // Holding the hero is not enough; the name appears only once the engulfed bit is set as well.
    EXPECT_TEXT_EQ(mon_nam(dog), "何者か");
    u.status_bits |= hero_state::engulfed;
    EXPECT_TEXT_EQ(mon_nam(dog), "子犬") << "nor is the one that swallowed the hero";
    u.status_bits = 0;
    u.holder = nullptr;

    program_state.gameover = 1;
    EXPECT_TEXT_EQ(mon_nam(dog), "子犬");
}

TEST_F(MonsterNames, SensedMonstersAreNamed) {
    monster *dog = make(PM_LITTLE_DOG, false);
    u.props[prop::detect_monsters].intrinsic = 10;
    EXPECT_TEXT_EQ(mon_nam(dog), "子犬");
    // Detection is switched off so that the next result rests on blindness with telepathy alone.
    u.props[prop::detect_monsters].intrinsic = 0;

    u.props[prop::blinded].intrinsic = 10;
    u.props[prop::telepathy].intrinsic = PROP_FROM_OUTSIDE;
    EXPECT_TEXT_EQ(mon_nam(dog), "子犬");
    monster *lichen = make(PM_LICHEN, false);
    EXPECT_TEXT_EQ(mon_nam(lichen), "何者か") << "a mindless creature gives no thoughts away";
}

TEST_F(MonsterNames, InvisibleNamedGhostKeepsItsWords) {
    monster *ghost = make(PM_GHOST);
    name(ghost, "カスパル");
    ghost->invisible = 1;
    // The ghost is invisible, so detection is what keeps it from being named as someone unknown.
    // The expected text then has the adjective first, the word for invisible next, and the name
    // before the species.
    u.props[prop::detect_monsters].intrinsic = 10;
    EXPECT_TEXT_EQ(Adjmonnam(ghost, "怒った"), "怒った姿の見えないカスパルの幽霊");
}

// The long form joins name and species, and the species word follows the female flag; mon_nam
// gives the bare name.
TEST_F(MonsterNames, NamedMonstersWithAndWithoutCalled) {
    monster *rat = make(PM_WERERAT);
    rat->female = 1;
    name(rat, "ニーナ");
    EXPECT_TEXT_EQ(l_monnam(rat), "ニーナという名のねずみ女");
    EXPECT_TEXT_EQ(mon_nam(rat), "ニーナ");
    rat->female = 0;
    EXPECT_TEXT_EQ(l_monnam(rat), "ニーナという名のねずみ男");
}

// A shopkeeper's name is followed by his species only while he has another shape, and the
// adjective form drops the species even then.
TEST_F(MonsterNames, ShopkeeperInAnotherShape) {
    monster *shk = make(PM_LITTLE_DOG);
    shk->is_shopkeeper = 1;
    name(shk, "ガルド");
    EXPECT_TEXT_EQ(mon_nam(shk), "ガルドという名の子犬");
    EXPECT_TEXT_EQ(Adjmonnam(shk, "怒った"), "怒ったガルド");
    shk->species_number = PM_SHOPKEEPER;
    EXPECT_TEXT_EQ(mon_nam(shk), "ガルド");
}

TEST_F(MonsterNames, PriestsAreNamedWithTheirOwnStateRestored) {
    monster *priest = make(PM_ALIGNED_PRIEST);
    priest->is_priest = 1;
    priest->invisible = 1;
    u.props[prop::detect_monsters].intrinsic = 10;
    EXPECT_TEXT_NE(mon_nam(priest), "何者か");
    // These checks catch a naming call that changes the priest or the hero's resistance for its
    // own use and does not put them back.
    EXPECT_EQ(priest->invisible, 1);
    EXPECT_EQ(u.props[prop::hallucination_resistance].intrinsic, 0u);
    EXPECT_EQ(u.props[prop::hallucination_resistance].extrinsic, 0u);
}

TEST_F(MonsterNames, APriestNamedWithoutTheHallucinationHasItsTrueTitle) {
    monster *priest = make(PM_ALIGNED_PRIEST);
    priest->is_priest = 1;
    priest->female = 0;
    hallucinate(true);
    for (int i = 0; i < 20; ++i) { // the made-up words are drawn at random
        const std::string shown = m_monnam(priest);
        EXPECT_NE(shown.find("僧侶"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("無能官僚"), std::string::npos) << shown;
    }
    EXPECT_EQ(u.props[prop::hallucination_resistance].extrinsic, 0u);
}

TEST_F(MonsterNames, SaddleShowsUnlessBlindHallucinatingOrRidden) {
    monster *pony = make(PM_PONY);
    // A mask that is not zero but lacks the saddle bit shows that the bit itself is tested, not
    // just whether anything is worn.
    pony->worn_mask = WORN_GLOVES; // worn, but not a saddle
    EXPECT_TEXT_EQ(mon_nam(pony), "子馬");
    pony->worn_mask = WORN_SADDLE;
    EXPECT_TEXT_EQ(mon_nam(pony), "鞍のついている子馬");
    u.steed = pony;
    // y_monnam takes another article form for an untame monster, so the steed is made tame as well
    // as ridden.
    pony->tameness = 10;
    EXPECT_TEXT_EQ(y_monnam(pony), "子馬");
    u.steed = nullptr;
    u.props[prop::blinded].intrinsic = 10;
    EXPECT_TEXT_EQ(noit_mon_nam(pony), "子馬");
    // Sight is given back so that hallucination alone accounts for the last result.
    u.props[prop::blinded].intrinsic = 0;
    hallucinate(true);
    EXPECT_TEXT_EQ(m_monnam(pony), "子馬");
}

TEST_F(MonsterNames, HallucinatedNamesComeFromSpeciesOrTheMadeUpList) {
    std::set<std::string> possible;
    for (int i = 0; i < NUM_RANDOM_SPECIES; ++i) {
        // Both gender forms of each species go in, since a hallucinated name may come in either.
        possible.insert(jtrns_mon_gen(mons[i].mname, 0));
        possible.insert(jtrns_mon_gen(mons[i].mname, 1));
    }
    for (const char *b : bogusmons) {
        possible.insert(jtrns_mon(b));
    }
    monster *dog = make(PM_LITTLE_DOG);
    hallucinate(true);
    bool saw_made_up = false;
    for (int i = 0; i < 300; ++i) {
        std::string n = mon_nam(dog);
        EXPECT_TRUE(possible.count(n)) << n;
        for (const char *b : bogusmons) {
            saw_made_up = saw_made_up || n == jtrns_mon(b);
        }
    }
    // This rests on chance: 300 draws are taken so that at least one should come from the made-up
    // list.
    EXPECT_TRUE(saw_made_up);
    EXPECT_TEXT_EQ(m_monnam(dog), "子犬") << "suppressed hallucination shows the truth";
    program_state.gameover = 1;
    EXPECT_TEXT_EQ(mon_nam(dog), "子犬");
}

TEST_F(MonsterNames, RandomNamesSkipUniqueAndUngeneratedSpecies) {
    std::set<std::string> allowed;
    for (int i = 0; i < NUM_RANDOM_SPECIES; ++i) {
        // The allowed set is narrower than in the test of hallucinated names, leaving out species
        // that are never generated at random and those with a proper name.
        if (!(mons[i].geno & BIRTH_NEVER_RANDOM) && !(mons[i].flags2 & NATURE_PROPER_NAME)) {
            allowed.insert(jtrns_mon_gen(mons[i].mname, 0));
            allowed.insert(jtrns_mon_gen(mons[i].mname, 1));
        }
    }
    for (const char *b : bogusmons) {
        allowed.insert(jtrns_mon(b));
    }
    for (int i = 0; i < 2000; ++i) {
        std::string n = rndmonnam();
        ASSERT_TRUE(allowed.count(n)) << n;
    }
}

TEST_F(MonsterNames, EveryMadeUpNameHasATranslation) {
    EXPECT_STREQ(bogusmons[96], "umbrella octopus");
    EXPECT_STREQ(bogusmons[97], "grumbling teapot");
    EXPECT_STREQ(bogusmons[98], "pocket tornado");
    EXPECT_STREQ(bogusmons[99], "mother-in-law");
    for (int i = 0; i < NUM_BOGUSMONS; ++i) {
        SCOPED_TRACE(bogusmons[i]);
        // This compares pointers, not text: getting the argument itself back counts as having no
        // translation.
        EXPECT_NE(jtrns_mon(bogusmons[i]), bogusmons[i]);
    }
}

TEST_F(MonsterNames, GhostNamesAreDistinctWholeNames) {
    std::set<std::string> seen;
    for (const char *g : ghostnames) {
        SCOPED_TRACE(g);
        ASSERT_NE(g, nullptr);
        EXPECT_GT(std::strlen(g), 0u);
        EXPECT_TRUE(whole_characters(g));
        // insert reports false for a text already in the set, so a repeated name fails here. The
        // filled set then serves to check the random draws below.
        EXPECT_TRUE(seen.insert(g).second);
    }
    std::strcpy(plname, "ミナ");
    bool player = false;
    for (int i = 0; i < 200; ++i) {
        std::string n = rndghostname();
        // The player's own name must turn up at least once in the 200 draws, besides the names in
        // the table.
        player = player || n == plname;
        EXPECT_TRUE(n == plname || seen.count(n)) << n;
    }
    EXPECT_TRUE(player);
}

TEST_F(MonsterNames, ColoursNeverBlackAndHallucinatedWhenAsked) {
    std::set<std::string> drawn;
    for (int i = 0; i < 2000; ++i) {
        drawn.insert(rndcolor());
    }
    EXPECT_EQ(drawn.count(c_obj_colors[CLR_BLACK]), 0u);
    EXPECT_TEXT_EQ(drawn.count("無色の"), 1u);
    EXPECT_EQ(drawn.size(), 15u) << "fourteen colour words and colourless";

    EXPECT_TEXT_EQ(hcolor("青い"), "青い");
    // With hallucination off, hcolor returns the colour it was given and picks from this table
    // only for null. With it on, both functions pick from the table whatever was asked.
    std::set<std::string> wild(std::begin(hcolors), std::end(hcolors));
    EXPECT_TRUE(wild.count(hcolor(nullptr)));
    hallucinate(true);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(wild.count(hcolor("青い")));
        EXPECT_TRUE(wild.count(rndcolor()));
    }
}

TEST_F(MonsterNames, PlayerMonstersGoByRankOutsideTheEndgame) {
    monster *valk = make(PM_VALKYRIE);
    valk->female = 1;
    const role_record *r = nullptr;
    for (int i = 0; i < NUM_ROLES; ++i) {
        if (roles[i].malenum == PM_VALKYRIE) {
            r = &roles[i];
        }
    }
    ASSERT_NE(r, nullptr);
    // A rank without a female title falls back to the male one. Level 1 gives the first rank and
    // level 30 the last.
    const char *first = r->rank[0].f ? r->rank[0].f : r->rank[0].m;
    EXPECT_STREQ(mon_nam(valk), first);
    valk->experience_level = 30;
    const char *last =
        r->rank[NUM_RANKS - 1].f ? r->rank[NUM_RANKS - 1].f : r->rank[NUM_RANKS - 1].m;
    EXPECT_STREQ(mon_nam(valk), last);
    u.level_now = dungeon_topology.astral_level;
    EXPECT_TEXT_EQ(mon_nam(valk), "ワルキューレ");
}

TEST_F(MonsterNames, DistantHighPriestOnTheAstralLevel) {
    monster *hp = make(PM_HIGH_PRIEST);
    char buf[MONNAM_BUFSZ];
    u.level_now = dungeon_topology.astral_level;
    EXPECT_TEXT_EQ(distant_monnam(hp, ARTICLE_THE, buf), "法王");
    hp->female = 1;
    EXPECT_TEXT_EQ(distant_monnam(hp, ARTICLE_THE, buf), "女教皇");
    // From column 10 to 11, with the hero at 12, the priest becomes adjacent, and the title is no
    // longer the one given at a distance.
    hp->x = 11; // next to the hero
    viz_array[hp->y][hp->x] = IN_SIGHT | COULD_SEE;
    EXPECT_TEXT_EQ(distant_monnam(hp, ARTICLE_THE, buf), "大神官");
}

TEST_F(MonsterNames, CoyoteJokeNames) {
    monster *coyote = make(PM_COYOTE);
    char buf[MONNAM_BUFSZ];
    coyote->cancelled = 1;
    const std::string base = x_monnam(coyote, ARTICLE_NONE, nullptr, 0, true);
    EXPECT_TEXT_EQ(std::string(coyotename(coyote, buf)), base + " - 犬科犬属");
    coyote->cancelled = 0;
    // The last entry is left out of the set, so an uncancelled coyote must draw its joke from the
    // others.
    std::set<std::string> jokes(std::begin(coynames), std::end(coynames) - 1);
    for (int i = 0; i < 50; ++i) {
        std::string n = coyotename(coyote, buf);
        // The 3 counts the separator " - ", so the rest of the string is the joke alone.
        ASSERT_EQ(n.compare(0, base.size() + 3, base + " - "), 0);
        EXPECT_TRUE(jokes.count(n.substr(base.size() + 3))) << n;
    }
    // A null monster leaves the caller's buffer as the result, and a null buffer gives null back.
    EXPECT_EQ(coyotename(nullptr, buf), buf);
    EXPECT_EQ(coyotename(coyote, nullptr), nullptr);
}

TEST_F(MonsterNames, LongNamesAndUnknownSpeciesStayInBounds) {
    // The one-letter head moves every two-byte character to an odd offset, so one of the two runs
    // would show a cut made in the middle of a pair.
    for (const char *head : {"", "a"}) {
        SCOPED_TRACE(std::strlen(head));
        std::string long_name = head;
        while (long_name.size() < 280) {
            long_name += "幽";
        }
        monster *ghost = make(PM_GHOST);
        name(ghost, long_name.substr(0, 290).c_str());
        const char *n = l_monnam(ghost);
        EXPECT_LE(std::strlen(n), 255u);
        EXPECT_TRUE(whole_characters(n));
    }
    // One number above the species table and one below zero both have to give the placeholder
    // word.
    monster *odd = make(9999);
    EXPECT_TEXT_EQ(noit_mon_nam(odd), "何か");
    odd->species_number = -3;
    EXPECT_TEXT_EQ(noit_mon_nam(odd), "何か");
}

TEST_F(MonsterNames, CommonStringsAgreeWithTheirUses) {
    EXPECT_TEXT_EQ(c_common_strings[CS_NOTHING_HAPPENS], "何も起きなかった．");
    EXPECT_TEXT_EQ(c_common_strings[CS_ENOUGH_TRIES], "いい加減にしろ！");
    EXPECT_TEXT_EQ(c_common_strings[CS_SOMETHING], "何か");
    EXPECT_TEXT_EQ(c_common_strings[CS_SOMETHING_CAP], "何か");
    EXPECT_TEXT_EQ(c_common_strings[CS_MOVE_AGAIN], "また動けるようになった．");
    EXPECT_TEXT_EQ(c_common_strings[CS_NEVER_MIND], "え？");
    EXPECT_TEXT_EQ(c_common_strings[CS_VISION_CLEARS], "視界がはっきりした．");
}

} // namespace
