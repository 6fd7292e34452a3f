// The artifact table: its rows, its lookups by name and number, and its adjustment for the hero.
#include <gtest/gtest.h>

#include <cstring>

#include "combat/artifact.h"
#include "core/flag.h"
#include "core/role.h"
#include "dungeon/objects.h"

namespace {

// Every row as the table is given: number, name, base kind, alignment, role and race species,
// cost, wielded and carried powers, target, attack (damage kind, dice, sides), wielded and
// carried defence, invoke power.
struct row_case {
    // Used as the index into artilist, so each row must carry the number its artifact has there.
    // Number 0 and the one after the last are end entries of the table and have no row here.
    int num;
    const char *name;
    int otyp, align, role, race, cost;
    // Whole bit masks, compared as they stand: a single bit added to or lost from a record fails
    // its row.
    unsigned spfx, cspfx, mtype;
    // adtyp, damn and damd are checked against the attack's damage kind, dice and sides. For defn
    // and cary just the damage kind is checked, and inv against the invoke property.
    int adtyp, damn, damd, defn, cary, inv;
};

// The values are plain numbers, not the program's own constants, so renumbering the object kinds,
// species or powers makes rows fail. They hold for the table as adjusted for a lawful knight:
// Excalibur's role reads 545 here, but -1 once the table is built for a samurai. An alignment of
// -128 is A_NONE, as Werebane's row and the later check on it agree.
const row_case rows[] = {
    {1, "Firewall", 3, 1, 542, -1, 400, 0xc2, 0x0, 0x0, 2, 4, 4, 2, 0, 0},
    {2, "Sting", 5, 1, -1, 443, 800, 0x800020, 0x0, 0x80, 0, 5, 0, 0, 0, 0},
    {3, "Giantkiller", 14, 0, -1, -1, 800, 0x800002, 0x0, 0x4000, 0, 5, 0, 0, 0, 0},
    {4, "Quick Blade", 21, 1, -1, -1, 1000, 0x2, 0x0, 0x0, 0, 9, 2, 0, 0, 0},
    {5, "Orcrist", 25, 1, -1, 443, 2000, 0x800000, 0x0, 0x80, 0, 5, 0, 0, 0, 0},
    {6, "Dragonbane", 23, -128, -1, -1, 500, 0x200002, 0x0, 0x1e, 0, 5, 0, 0, 0, 0},
    {7, "Excalibur", 26, 1, 545, -1, 4000, 0x297, 0x0, 0x0, 0, 5, 10, 15, 0, 0},
    {8, "Sunsword", 26, 1, -1, -1, 1500, 0x800002, 0x0, 0x2, 0, 5, 0, 11, 0, 0},
    {9, "Snickersnee", 28, 1, 552, -1, 1200, 0x2, 0x0, 0x0, 0, 0, 8, 0, 0, 0},
    {10, "Sword of Justice", 26, 1, 556, -1, 1500, 0x1000002, 0x0, 0x0, 0, 5, 12, 0, 0, 0},
    {11, "Demonbane", 26, 1, -1, -1, 2500, 0x800002, 0x0, 0x8000, 0, 5, 0, 0, 0, 0},
    {12, "Werebane", 33, -128, -1, -1, 1500, 0x800002, 0x0, 0x200, 0, 5, 0, 29, 0, 0},
    {13, "Grayswandir", 33, 1, -1, -1, 8000, 0x802, 0x0, 0x0, 0, 5, 0, 0, 0, 0},
    {14, "Skullcrusher", 34, 1, 540, -1, 300, 0x2, 0x0, 0x0, 0, 3, 10, 0, 0, 0},
    {15, "Trollsbane", 40, -128, -1, -1, 200, 0x200002, 0x0, 0x2e, 0, 5, 0, 0, 0, 0},
    {16, "Ogresmasher", 42, -128, -1, -1, 200, 0x200002, 0x0, 0x29, 0, 5, 0, 0, 0, 0},
    {17, "Reaper", 51, 1, 556, -1, 1000, 0x2, 0x0, 0x0, 0, 5, 20, 0, 0, 0},
    {18, "Holy Spear of Light", 59, 1, -1, -1, 4000, 0x800006, 0x0, 0x2, 0, 5, 10, 0, 0, 78},
    {19, "Magicbane", 3, 0, 557, -1, 3500, 0xc2, 0x0, 0x0, 12, 3, 4, 1, 0, 0},
    {20, "Luckblade", 18, 0, -1, 296, 1000, 0x80002, 0x0, 0x0, 0, 5, 5, 0, 0, 0},
    {21, "Sword of Balance", 19, 0, -1, -1, 5000, 0x1000002, 0x0, 0x0, 0, 2, 5, 0, 0, 0},
    {22, "Frost Brand", 26, -128, -1, -1, 3000, 0xc2, 0x0, 0x0, 3, 5, 0, 3, 0, 0},
    {23, "Fire Brand", 26, -128, -1, -1, 3000, 0xc2, 0x0, 0x0, 2, 5, 0, 2, 0, 0},
    {24, "Vorpal Blade", 26, 0, -1, -1, 4000, 0x402, 0x0, 0x0, 0, 5, 1, 0, 0, 0},
    {25, "Disrupter", 39, 0, 548, -1, 500, 0x800002, 0x0, 0x2, 0, 5, 30, 0, 0, 0},
    {26, "Mjollnir", 43, 0, 555, -1, 4000, 0x42, 0x0, 0x0, 6, 5, 24, 0, 0, 0},
    {27, "Gauntlets of Defense", 172, 0, 546, -1, 5000, 0x2, 0x20000, 0x0, 0, 0, 0, 0, 0, 13},
    {28, "Mirrorbright", 179, 0, 543, -1, 5000, 0x4000802, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {29, "Deluder", 156, 0, 557, -1, 5000, 0x82002, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {30, "Whisperfeet", 183, 0, 553, -1, 5000, 0x82002, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {31, "Grimtooth", 1, -1, -1, 134, 300, 0x2, 0x0, 0x0, 0, 2, 6, 0, 0, 0},
    {32, "Deep Freeze", 3, -1, 544, -1, 400, 0xc2, 0x0, 0x0, 3, 5, 5, 3, 0, 0},
    {33, "Serpent's Tongue", 2, -1, 547, -1, 400, 0x2, 0x0, 0x0, 0, 2, 0, 0, 0, 0},
    {34, "Cleaver", 15, 0, 539, -1, 1500, 0x2, 0x0, 0x0, 0, 3, 6, 0, 0, 0},
    {35, "Doomblade", 17, -1, 436, -1, 1000, 0x2, 0x0, 0x0, 0, 0, 10, 0, 0, 0},
    {36, "Stormbringer", 24, -1, -1, -1, 8000, 0x1c6, 0x0, 0x0, 15, 5, 2, 15, 0, 0},
    {37, "Thiefbane", 26, -1, -1, -1, 1500, 0x200503, 0x0, 0x35, 15, 5, 1, 0, 0, 0},
    {38, "Deathsword", 29, -1, 539, -1, 5000, 0x800002, 0x0, 0x8, 0, 5, 14, 0, 0, 0},
    {39, "Bat from Hell", 36, -1, 551, -1, 5000, 0x2, 0x0, 0x0, 0, 3, 20, 0, 0, 0},
    {40, "Elfrist", 57, -1, 436, 134, 300, 0x800000, 0x0, 0x10, 0, 5, 15, 0, 0, 0},
    {41, "Plague", 68, -1, 449, -1, 6000, 0x82, 0x0, 0x0, 0, 5, 7, 7, 0, 0},
    {42, "Hellfire", 94, -1, -1, -1, 4000, 0x82, 0x0, 0x0, 0, 5, 7, 2, 0, 0},
    {43, "Houchou", 269, -1, -1, -1, 50000, 0x2, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {44, "Wallet of Perseus", 242, -128, -1, -1, 10000, 0x2, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {45, "Nighthorn", 273, 1, -1, -1, 10000, 0x4000003, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {46, "The Key of Law", 244, 1, -1, -1, 1000, 0x7, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {47, "The Eye of the Beholder", 305, 0, -1, -1, 500, 0x3, 0x0, 0x0, 0, 0, 0, 0, 0, 77},
    {48, "The Key of Neutrality", 244, 0, -1, -1, 1000, 0x7, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {49, "The Hand of Vecna", 306, -1, -1, -1, 700, 0x3, 0x24000, 0x0, 0, 0, 0, 15, 3, 76},
    {50, "The Key of Chaos", 244, -1, -1, -1, 1000, 0x7, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {51, "The Orb of Detection", 281, 1, 538, -1, 2500, 0x7, 0x11000, 0x0, 0, 0, 0, 0, 1, 13},
    {52, "The Heart of Ahriman", 524, 0, 539, -1, 2500, 0x7, 0x2000, 0x0, 0, 5, 0, 0, 0, 18},
    {53, "The Sceptre of Might", 39, 1, 540, -1, 2500, 0x1000007, 0x0, 0x0, 0, 3, 5, 0, 1, 21},
    {54, "The Candle of Eternal Flame", 249, 0, 542, -1, 50000, 0x7, 0x40020, 0x0, 0, 0, 0, 0, 3,
     80},
    {55, "The Staff of Aesculapius", 44, 0, 543, -1, 5000, 0x4147, 0x0, 0x0, 15, 3, 0, 0, 0, 68},
    {56, "The Storm Whistle", 254, 1, 544, -1, 1000, 0x7, 0x40020, 0x0, 0, 0, 0, 0, 2, 81},
    {57, "The Magic Mirror of Merlin", 280, 1, 545, -1, 1500, 0xf, 0x1000, 0x0, 0, 0, 0, 0, 1, 0},
    {58, "The Eyes of the Overworld", 282, 0, 546, -1, 2500, 0x2000007, 0x0, 0x0, 0, 0, 0, 0, 1,
     74},
    {59, "The Great Dagger of Glaurgnaa", 8, -1, 547, -1, 50000, 0x1000147, 0x0, 0x0, 15, 8, 4, 0,
     1, 69},
    {60, "The Mitre of Holiness", 165, 1, 548, -1, 2000, 0x200007, 0x0, 0x2, 0, 0, 0, 0, 2, 69},
    {61, "The Longbow of Diana", 66, -1, 550, -1, 4000, 0x4000007, 0x1000, 0x0, 0, 5, 0, 0, 0, 75},
    {62, "The Master Key of Thievery", 244, -1, 551, -1, 3500, 0xf, 0x60020, 0x0, 0, 0, 0, 0, 0,
     70},
    {63, "The Tsurugi of Hoshimaru", 30, 1, 552, -1, 4500, 0x80407, 0x0, 0x0, 0, 0, 0, 0, 0, 0},
    {64, "The Platinum Yendorian Express Card", 246, 0, 553, -1, 7000, 0x87, 0x11000, 0x0, 0, 0, 0,
     0, 1, 71},
    {65, "The Stake of Van Helsing", 7, 1, 554, -1, 5000, 0x7, 0x0, 0x0, 0, 5, 12, 0, 1, 0},
    {66, "The Orb of Fate", 281, 0, 555, -1, 3500, 0x80007, 0x30020, 0x0, 0, 0, 0, 0, 0, 72},
    {67, "The Eye of the Aethiopica", 225, 0, 557, -1, 4000, 0x7, 0x18000, 0x0, 0, 0, 0, 0, 1, 73},
    {68, "The Crown of Saint Orlevan", 167, 1, 556, -1, 5000, 0x7, 0x10000, 0x0, 0, 0, 0, 0, 1, 0},
};
// Stops the build when an artifact is added without a row here. It compares counts alone; that the
// numbers and the values fit is left to the test that walks the rows.
static_assert(sizeof rows / sizeof rows[0] == NROFARTIFACTS);

// Each test starts from a fresh registry and the table adjusted for a lawful knight.
class ArtifactTable : public ::testing::Test {
protected:
    // The knight matters to the expected rows. His own entries are lawful already, so giving them
    // the hero's alignment leaves their 1 unchanged, and the rows can be compared with the table
    // directly.
    void SetUp() override {
        for_hero(R_KNIGHT, ALIGN_LAWFUL);
    }
    // The role and the alignment have to be set before init_artifacts, which fits the table to
    // them. It can be called again in the middle of a test to change hero, but that also clears
    // the marks of which artifacts exist.
    void for_hero(int role, int align) {
        urole = roles[role];
        flags.init_align = align;
        init_artifacts();
    }
};

TEST_F(ArtifactTable, EveryRowHasItsGivenValues) {
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const artifact_record &a = artilist[r.num];
        EXPECT_STREQ(a.name, r.name);
        EXPECT_EQ(a.otyp, r.otyp);
        EXPECT_EQ(a.alignment, r.align);
        EXPECT_EQ(a.role, r.role);
        EXPECT_EQ(a.race, r.race);
        EXPECT_EQ(a.cost, r.cost);
        EXPECT_EQ(a.spfx, r.spfx);
        EXPECT_EQ(a.cspfx, r.cspfx);
        EXPECT_EQ(a.mtype, r.mtype);
        // No column holds this, as it is the same for all rows: an artifact's attack gives a
        // damage kind and dice but no kind of blow. That is true as well of rows without any
        // attack, whose three numbers are 0.
        EXPECT_EQ(a.attk.kind, ATTACK_NONE);
        EXPECT_EQ(a.attk.damage, r.adtyp);
        EXPECT_EQ(a.attk.dice, r.damn);
        EXPECT_EQ(a.attk.sides, r.damd);
        EXPECT_EQ(a.defn.damage, r.defn);
        EXPECT_EQ(a.cary.damage, r.cary);
        EXPECT_EQ(a.inv_prop, r.inv);
    }
    // Entry 0 has base kind 0, just like the end entry, so a loop that stops at kind 0 must start
    // from 1. Its name is an empty string, not null, and can be compared like the others.
    EXPECT_EQ(artilist[0].otyp, 0);
    EXPECT_STREQ(artilist[0].name, "");
    EXPECT_EQ(artilist[0].alignment, A_NONE);
    // With 68 rows the end entry is number 69. Unlike entry 0 it has a null name, so code that
    // reads names has to stop before it.
    EXPECT_EQ(artilist[NROFARTIFACTS + 1].otyp, 0);
    EXPECT_EQ(artilist[NROFARTIFACTS + 1].name, nullptr);
    EXPECT_EQ(artilist[NROFARTIFACTS + 1].role, -1);
}

TEST_F(ArtifactTable, NamesAreUniqueAndEveryBaseKindExists) {
    for (int i = 1; i <= NROFARTIFACTS; ++i) {
        SCOPED_TRACE(artilist[i].name);
        EXPECT_GT(artilist[i].otyp, 0);
        EXPECT_LT(artilist[i].otyp, NUM_OBJECTS);
        // Comparing with the lower numbers alone meets each pair once: for 68 artifacts that makes
        // 68 * 67 / 2 = 2278 comparisons.
        for (int j = 1; j < i; ++j) {
            EXPECT_STRNE(artilist[i].name, artilist[j].name);
        }
    }
}

TEST_F(ArtifactTable, NumbersOutsideTheTableHaveNoName) {
    // These lie just outside both ends and well beyond them. Number 69 is a real entry with a null
    // name, yet artiname must still give an empty string, so a caller can print the result without
    // testing for null.
    const int cases[] = {-1, 0, NROFARTIFACTS + 1, 1000};
    for (int n : cases) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(artiname(n), "");
    }
    EXPECT_STREQ(artiname(ART_EXCALIBUR), "Excalibur");
    // The upper bound is inclusive: the number equal to the count is still a valid artifact.
    EXPECT_STREQ(artiname(NROFARTIFACTS), "The Crown of Saint Orlevan");
}

TEST_F(ArtifactTable, LookupByNameIgnoresCaseAndTheArticle) {
    struct name_case {
        const char *text;
        const char *want;
        int otyp;
    };
    // One leading article is dropped from the text and from the table's name, so "orb of fate"
    // finds "The Orb of Fate" while a doubled "the the" fails. A "poisoned" before the name is
    // passed over too, with or without the article. The rest must match whole: one letter fewer or
    // more finds nothing. Text that is empty, or empty after the article, must not match entry 0,
    // whose name is empty.
    const name_case cases[] = {
        {"the excalibur", "Excalibur", LONG_SWORD},
        {"EXCALIBUR", "Excalibur", LONG_SWORD},
        {"orb of fate", "The Orb of Fate", CRYSTAL_BALL},
        {"The Orb of Fate", "The Orb of Fate", CRYSTAL_BALL},
        {"the poisoned grimtooth", "Grimtooth", ORCISH_DAGGER},
        {"Poisoned Stormbringer", "Stormbringer", RUNESWORD},
        {"serpent's tongue", "Serpent's Tongue", DAGGER},
        {"the the key of law", nullptr, 0},
        {"excalibu", nullptr, 0},
        {"excaliburs", nullptr, 0},
        {"the ", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // No base kind is negative, so -7 shows whether the lookup wrote to the variable. It may
        // do so just when it finds a name.
        std::int16_t otyp = -7;
        const char *got = artifact_name(c.text, &otyp);
        if (c.want) {
            // The result is the table's own spelling, whatever case or article the text had.
            EXPECT_STREQ(got, c.want);
            EXPECT_EQ(otyp, c.otyp);
        } else {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(otyp, -7); // untouched
        }
    }
    // With a null name the lookup must return before it reads the text or writes through the
    // second pointer, which is null here too.
    EXPECT_EQ(artifact_name(nullptr, nullptr), nullptr);
}

TEST_F(ArtifactTable, ExistenceIsLookedUpByKindAndExactName) {
    // The marks are set straight in the array, so the test depends on no object being made. The
    // second one is there for the count below.
    artiexist[ART_EXCALIBUR] = 1;
    artiexist[ART_KEY_OF_LAW] = 1;
    EXPECT_EQ(exist_artifact(LONG_SWORD, "Excalibur"), 1);
    EXPECT_EQ(exist_artifact(LONG_SWORD, "excalibur"), 0);
    EXPECT_EQ(exist_artifact(KATANA, "Excalibur"), 0);
    // Sunsword is a long sword as well, but its mark is not set: a matching kind and name are not
    // enough.
    EXPECT_EQ(exist_artifact(LONG_SWORD, "Sunsword"), 0);
    // Kind 0 belongs to the end entries and must never count as an artifact's kind.
    EXPECT_EQ(exist_artifact(0, "Excalibur"), 0);
    EXPECT_EQ(exist_artifact(LONG_SWORD, ""), 0);
    EXPECT_EQ(exist_artifact(LONG_SWORD, nullptr), 0);
    EXPECT_EQ(nartifact_exist(), 2);
    // Building the table anew wipes the marks, so calling it during a game would forget which
    // artifacts had been made.
    init_artifacts();
    EXPECT_EQ(nartifact_exist(), 0);
}

TEST_F(ArtifactTable, DiscoveriesKeepOrderAndIgnoreRepeats) {
    EXPECT_TRUE(undiscovered_artifact(ART_STING));
    discover_artifact(ART_STING);
    discover_artifact(ART_MAGICBANE);
    // The second Sting must neither move nor be added again. With the numbers from the rows, the
    // list reads 2, 19, 0, where 0 marks the first free place.
    discover_artifact(ART_STING);
    EXPECT_EQ(artidisco[0], ART_STING);
    EXPECT_EQ(artidisco[1], ART_MAGICBANE);
    EXPECT_EQ(artidisco[2], 0);
    EXPECT_FALSE(undiscovered_artifact(ART_STING));
    EXPECT_TRUE(undiscovered_artifact(ART_EXCALIBUR));
}

TEST_F(ArtifactTable, AFullDiscoveryListDropsTheNextNumber) {
    for (int i = 1; i <= NROFARTIFACTS; ++i) {
        discover_artifact(i);
    }
    // The whole list is copied, so a 69th number that overwrote any place, not just the last,
    // would be noticed.
    std::uint8_t before[ARTIDISCO_SIZE];
    std::memcpy(before, artidisco, sizeof before);
    discover_artifact(NROFARTIFACTS + 1); // a 69th distinct number
    EXPECT_EQ(std::memcmp(before, artidisco, sizeof before), 0);
    EXPECT_FALSE(undiscovered_artifact(NROFARTIFACTS));
    // A dropped number is not remembered anywhere else: it goes on counting as undiscovered.
    EXPECT_TRUE(undiscovered_artifact(NROFARTIFACTS + 1));
}

TEST_F(ArtifactTable, ExcaliburBelongsToKnightsOnly) {
    EXPECT_EQ(artilist[ART_EXCALIBUR].role, roles[R_KNIGHT].malenum);
    for_hero(R_SAMURAI, ALIGN_LAWFUL);
    // For a hero who is no knight the sword's role becomes -1, so it belongs to no role, but its
    // lawful alignment stays.
    EXPECT_EQ(artilist[ART_EXCALIBUR].role, -1);
    EXPECT_EQ(artilist[ART_EXCALIBUR].alignment, 1);
    // The table is rebuilt from the shipped rows, so a later knight gets it back.
    for_hero(R_KNIGHT, ALIGN_LAWFUL);
    EXPECT_EQ(artilist[ART_EXCALIBUR].role, roles[R_KNIGHT].malenum);
}

TEST_F(ArtifactTable, TheHerosRowsAndQuestArtifactTakeTheHerosAlignment) {
    // A chaotic priest differs from both rows he changes: Disrupter is given as 0 and the Mitre as
    // 1, and both must become -1.
    for_hero(R_PRIEST, ALIGN_CHAOTIC);
    EXPECT_EQ(artilist[ART_DISRUPTER].alignment, -1);         // a priest's row
    EXPECT_EQ(artilist[ART_MITRE_OF_HOLINESS].alignment, -1); // the quest artifact
    EXPECT_EQ(artilist[ART_MITRE_OF_HOLINESS].role, roles[R_PRIEST].malenum);
    EXPECT_EQ(artilist[ART_MAGICBANE].alignment, 0); // another role's row
    // Werebane has no role, so the hero's alignment does not touch it and it keeps A_NONE.
    EXPECT_EQ(artilist[ART_WEREBANE].alignment, A_NONE);

    // Changing hero must also undo the last adjustment. The wizard's three rows go from 0 to -1,
    // while Disrupter, -1 for the priest, is back at its given 0.
    for_hero(R_WIZARD, ALIGN_CHAOTIC);
    EXPECT_EQ(artilist[ART_MAGICBANE].alignment, -1);
    EXPECT_EQ(artilist[ART_DELUDER].alignment, -1);
    EXPECT_EQ(artilist[ART_EYE_OF_THE_AETHIOPICA].alignment, -1);
    EXPECT_EQ(artilist[ART_DISRUPTER].alignment, 0);
}

} // namespace
