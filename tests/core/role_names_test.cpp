// Naming roles, races, genders and alignments, and which combinations the tables allow.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "combat/artifact.h"
#include "core/role.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"

namespace {

// Checks the lookups from text to index, the combinations that the role and race tables allow, and
// the tables' own rows. The str2* functions turn a text into an index, ROLE_RANDOM or ROLE_NONE,
// and their cases use this input and result pair. The valid* functions judge definite indexes,
// while the ok_* functions also take open choices and ask whether something still fits. Allowed
// combinations are compared with a table written out by hand, and the last test walks the rows to
// keep their links to mons and artilist sound.
struct name_case {
    const char *text;
    int want;
};

TEST(RoleNames, EveryRoleIsFoundByItsNamesAndFileCode) {
    for (int i = 0; i < NUM_ROLES; ++i) {
        SCOPED_TRACE(roles[i].name.m);
        // Expecting i itself, and not just any match, also shows that no earlier role answers to
        // the same name.
        EXPECT_EQ(str2role(roles[i].name.m), i);
        EXPECT_EQ(str2role(roles[i].filecode), i);
        // Only roles with a separate feminine name have this field; for the others it is null and
        // must not be looked up.
        if (roles[i].name.f) {
            EXPECT_EQ(str2role(roles[i].name.f), i);
        }
        std::string lower = roles[i].name.m;
        for (char &c : lower) {
            // tolower is undefined for negative values other than EOF, and a plain char may be
            // negative, hence the cast to unsigned char.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(str2role(lower.c_str()), i);
    }
}

TEST(RoleNames, RoleTextsAndLetters) {
    // The start of a name is enough, in any case. "r" fits both Rogue and Ranger and gives Rogue,
    // while "ran" gives Ranger although it also begins "random"; "rand" no longer fits a role and
    // means random. Longer texts such as "Valkyries" match nothing, and neither does the empty
    // text, although it begins every name.
    const name_case cases[] = {
        {"pri", R_PRIEST},       {"Priestess", R_PRIEST},  {"val", R_VALKYRIE},
        {"r", R_ROGUE},          {"ran", R_RANGER},        {"Cavewoman", R_CAVEMAN},
        {"ARC", R_ARCHEOLOGIST}, {"i", R_ICE_MAGE},        {"undead", R_UNDEAD_SLAYER},
        {"random", ROLE_RANDOM}, {"rand", ROLE_RANDOM},    {"*", ROLE_RANDOM},
        {"@", ROLE_RANDOM},      {"**", ROLE_NONE},        {"", ROLE_NONE},
        {"xyz", ROLE_NONE},      {"Valkyries", ROLE_NONE}, {"randomly", ROLE_NONE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str2role(c.text), c.want);
    }
    EXPECT_EQ(str2role(nullptr), ROLE_NONE);
}

TEST(RoleNames, RaceGenderAndAlignmentTexts) {
    // "d" could be several races and gives the doppelganger; the dwarf and the drow need more
    // letters. "ran" means random here, since no race begins that way, whereas str2role takes it
    // for the Ranger.
    const name_case races_c[] = {
        {"hum", RACE_HUMAN},   {"Hum", RACE_HUMAN},  {"d", RACE_DOPPELGANGER},
        {"dw", RACE_DWARF},    {"Dro", RACE_DROW},   {"lycanthrope", RACE_LYCANTHROPE},
        {"VAM", RACE_VAMPIRE}, {"ran", ROLE_RANDOM}, {"humans", ROLE_NONE},
        {"", ROLE_NONE},
    };
    for (const auto &c : races_c) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str2race(c.text), c.want);
    }
    // The neuter gender has its texts in the tables, but they are refused because a hero cannot
    // choose it. "r" is random here, not a role as in str2role.
    const name_case gends[] = {
        {"m", GEND_MALE},      {"Fem", GEND_FEMALE}, {"female", GEND_FEMALE},
        {"neuter", ROLE_NONE}, {"Ntr", ROLE_NONE},   {"r", ROLE_RANDOM},
    };
    for (const auto &c : gends) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str2gend(c.text), c.want);
    }
    // Unaligned is refused in all its spellings, as neuter is among the genders.
    const name_case als[] = {
        {"l", ALIGN_LAWFUL},   {"Neu", ALIGN_NEUTRAL}, {"chaotic", ALIGN_CHAOTIC},
        {"u", ROLE_NONE},      {"Una", ROLE_NONE},     {"unaligned", ROLE_NONE},
        {"law", ALIGN_LAWFUL}, {"@", ROLE_RANDOM},
    };
    for (const auto &c : als) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str2align(c.text), c.want);
    }
    EXPECT_EQ(str2race(nullptr), ROLE_NONE);
    EXPECT_EQ(str2gend(nullptr), ROLE_NONE);
    EXPECT_EQ(str2align(nullptr), ROLE_NONE);
}

// What a hero of each role can actually be (races by file code, sexes, alignments).
struct role_case {
    int role;
    // File codes separated by spaces. The test searches this text for each race's code, so
    // capitals must match the race table.
    const char *races;
    // Letters in the order M, F. The test compares whole strings, so "FM" would fail.
    const char *sexes;
    // Letters in the order L, N, C, gathered over all the listed races. A single race may allow
    // fewer: the Archeologist has "LN", but a dwarven one can only be lawful.
    const char *aligns;
};

// The test walks this table and not roles, so a new role is checked only once it has a row here.
const role_case role_cases[] = {
    {R_ARCHEOLOGIST, "Dop Dwa Elf Gno Hob Hum", "MF", "LN"},
    {R_BARBARIAN, "Dop Dro Elf Hum Lyc Orc Vam", "MF", "NC"},
    {R_CAVEMAN, "Dop Dwa Gno Hum", "MF", "LN"},
    {R_FLAME_MAGE, "Dop Dro Elf Gno Hob Hum Orc", "MF", "LNC"},
    {R_HEALER, "Dop Elf Gno Hob Hum", "MF", "N"},
    {R_ICE_MAGE, "Dop Dro Elf Gno Hob Hum Orc Vam", "MF", "LNC"},
    {R_KNIGHT, "Hum", "MF", "L"},
    {R_MONK, "Dop Hob Hum", "MF", "LNC"},
    {R_NECROMANCER, "Dop Dro Hum Orc Vam", "MF", "C"},
    {R_PRIEST, "Dop Dro Elf Hob Hum", "MF", "LNC"},
    {R_ROGUE, "Dop Hum Lyc Orc Vam", "MF", "C"},
    {R_RANGER, "Dop Dro Elf Gno Hob Hum Lyc Orc", "MF", "NC"},
    {R_SAMURAI, "Hum", "MF", "L"},
    {R_TOURIST, "Dop Hob Hum", "MF", "N"},
    {R_UNDEAD_SLAYER, "Dop Dro Elf Gno Hob Hum Lyc Orc", "MF", "LNC"},
    {R_VALKYRIE, "Dop Dwa Hum", "F", "LN"},
    {R_WIZARD, "Dop Dro Elf Gno Hob Hum Orc Vam", "MF", "NC"},
    {R_YEOMAN, "Elf Hob Hum", "M", "L"},
};

TEST(RoleCombinations, EachRoleAllowsExactlyItsRacesSexesAndAlignments) {
    // The position of a letter is the gender's index, as it is for the alignments below, so both
    // strings must follow the order of the tables.
    const char sex_letter[] = "MF";
    const char align_letter[] = "LNC";
    for (const auto &c : role_cases) {
        SCOPED_TRACE(roles[c.role].name.m);
        bool sex_seen[ROLE_GENDERS] = {};
        bool align_seen[ROLE_ALIGNS] = {};
        for (int r = 0; r < NUM_RACES; ++r) {
            SCOPED_TRACE(races[r].noun);
            bool listed = std::string(c.races).find(races[r].filecode) != std::string::npos;
            // Works both ways: a listed race must be accepted and an unlisted one refused, so a
            // race added to the game's table without a change here fails.
            EXPECT_EQ(validrace(c.role, r), listed);
            // A refused race must not add its sexes or alignments to what the role is seen to
            // allow.
            if (!listed) {
                continue;
            }
            for (int g = 0; g < ROLE_GENDERS; ++g) {
                sex_seen[g] = sex_seen[g] || validgend(c.role, r, g);
            }
            for (int a = 0; a < ROLE_ALIGNS; ++a) {
                // Once seen, an alignment stays seen. For the Archeologist the dwarf brings lawful
                // and the gnome neutral, which together make "LN".
                align_seen[a] = align_seen[a] || validalign(c.role, r, a);
            }
        }
        std::string sexes, aligns_got;
        for (int g = 0; g < ROLE_GENDERS; ++g) {
            if (sex_seen[g]) {
                // Letters are added in index order, which is why the expected strings have a fixed
                // order.
                sexes += sex_letter[g];
            }
        }
        for (int a = 0; a < ROLE_ALIGNS; ++a) {
            if (align_seen[a]) {
                aligns_got += align_letter[a];
            }
        }
        EXPECT_EQ(sexes, c.sexes);
        EXPECT_EQ(aligns_got, c.aligns);
    }
}

TEST(RoleCombinations, RefusedCombinationsAndIndexesOutOfRange) {
    EXPECT_FALSE(validrace(R_KNIGHT, RACE_ELF));
    EXPECT_FALSE(validalign(R_KNIGHT, RACE_HUMAN, ALIGN_CHAOTIC));
    EXPECT_FALSE(validgend(R_VALKYRIE, RACE_HUMAN, GEND_MALE));
    EXPECT_FALSE(validgend(R_YEOMAN, RACE_ELF, GEND_FEMALE));
    EXPECT_FALSE(validalign(R_ARCHEOLOGIST, RACE_DWARF, ALIGN_NEUTRAL)); // dwarves are lawful
    // The same role and alignment as for the dwarf above, so that refusal comes from the race and
    // not from the Archeologist.
    EXPECT_TRUE(validalign(R_ARCHEOLOGIST, RACE_GNOME, ALIGN_NEUTRAL));
    // Neuter and unaligned exist in the tables but can never be chosen.
    EXPECT_FALSE(validgend(R_PRIEST, RACE_HUMAN, GEND_NEUTER));
    EXPECT_FALSE(validalign(R_PRIEST, RACE_HUMAN, ALIGN_UNALIGNED));
    // -2 and -1 stand for random and open choices elsewhere, but here they are no index. NUM_ROLES
    // is the first index past the roles, where the closing row sits, and 1000 lies far beyond.
    const int bad[] = {-2, -1, NUM_ROLES, 1000};
    for (int b : bad) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(validrole(b));
        EXPECT_FALSE(validrace(b, RACE_HUMAN));
        // The race has its own limit, so both positive values are replaced by NUM_RACES, the first
        // index past the races.
        EXPECT_FALSE(validrace(R_KNIGHT, b < 0 ? b : NUM_RACES));
        EXPECT_FALSE(validgend(b, RACE_HUMAN, GEND_MALE));
        EXPECT_FALSE(validalign(R_KNIGHT, RACE_HUMAN, b));
    }
}

TEST(RoleCombinations, OkTestsWithOpenChoices) {
    struct ok_case {
        const char *what;
        bool got;
        bool want;
    };
    // -1 and -2 both leave a choice open, and the answer is whether any candidate fits the rest.
    // With an open role a chaotic dwarf still fails, since no role can make a dwarf chaotic. A
    // value outside the choosable range, such as GEND_NEUTER, counts as open and is not refused.
    const ok_case cases[] = {
        {"any role at all", ok_role(-1, -1, -1, -1), true},
        {"random role, elf race", ok_role(-2, RACE_ELF, -1, -1), true},
        {"knight elf", ok_role(R_KNIGHT, RACE_ELF, -1, -1), false},
        {"knight chaotic", ok_role(R_KNIGHT, -1, -1, ALIGN_CHAOTIC), false},
        {"valkyrie male", ok_role(R_VALKYRIE, -1, GEND_MALE, -1), false},
        {"no role for a chaotic dwarf", ok_role(-1, RACE_DWARF, -1, ALIGN_CHAOTIC), false},
        {"elf for a lawful knight", ok_race(R_KNIGHT, RACE_ELF, -1, ALIGN_LAWFUL), false},
        {"some race for a knight", ok_race(R_KNIGHT, -1, -1, -1), true},
        {"dwarf for a neutral", ok_race(-1, RACE_DWARF, -1, ALIGN_NEUTRAL), false},
        {"female yeoman", ok_gend(R_YEOMAN, -1, GEND_FEMALE, -1), false},
        {"some gender for a valkyrie", ok_gend(R_VALKYRIE, RACE_HUMAN, -1, -1), true},
        {"neuter is no index: any gender", ok_gend(-1, -1, GEND_NEUTER, -1), true},
        {"chaotic archeologist", ok_align(R_ARCHEOLOGIST, -1, -1, ALIGN_CHAOTIC), false},
        {"chaotic orc", ok_align(-1, RACE_ORC, -1, ALIGN_CHAOTIC), true},
        {"some alignment for a healer", ok_align(R_HEALER, -2, -1, -2), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
}

// Two races share a mask with another (the doppelganger the human one, the drow the elven one):
// a species is of its own race first, then of its kind's, and never of the one that passes for it.
TEST(RoleNames, ASpeciesIsOfItsOwnRaceThenOfItsKinds) {
    struct row {
        int species;
        int race;
    } rows[] = {
        {PM_HUMAN, RACE_HUMAN},
        {PM_WATCHMAN, RACE_HUMAN},
        {PM_DOPPELGANGER, RACE_DOPPELGANGER},
        {PM_ELF, RACE_ELF},
        {PM_WOODLAND_ELF, RACE_ELF},
        {PM_ELF_LORD, RACE_ELF},
        {PM_DROW, RACE_DROW},
        {PM_DWARF, RACE_DWARF},
        {PM_DWARF_KING, RACE_DWARF},
        {PM_GNOME_LORD, RACE_GNOME},
        {PM_HILL_ORC, RACE_ORC},
        {PM_HOBBIT, RACE_HOBBIT},
        {PM_WEREWOLF, RACE_LYCANTHROPE},
        {PM_VAMPIRE, RACE_VAMPIRE},
        {PM_VAMPIRE_LORD, RACE_VAMPIRE},
        {PM_JACKAL, ROLE_NONE},
        {-1, ROLE_NONE},
        {NUM_SPECIES, ROLE_NONE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.species);
        // The shared masks are why the drow is tested beside the elves and the doppelganger beside
        // the humans: a lookup by mask alone could not tell them apart. A jackal belongs to no
        // race, and -1 and NUM_SPECIES lie just outside the species table.
        EXPECT_EQ(mrace2race(r.species), r.race);
    }
}

TEST(RoleTables, RowsAreCompleteAndAgreeWithTheOtherTables) {
    // -1 marks an absent species in the columns where a role or race may have none; any other
    // value has to be an index of mons.
    auto species_or_none = [](int n) { return n == -1 || (n >= 0 && n < NUM_SPECIES); };
    for (int i = 0; i < NUM_ROLES; ++i) {
        const role_record &r = roles[i];
        SCOPED_TRACE(r.name.m);
        // role_init_test's name suffixes and the lookups above use these codes as short names, so
        // their length is fixed.
        EXPECT_EQ(std::strlen(r.filecode), 3u);
        EXPECT_NE(r.jname.m, nullptr);
        for (const auto &rank : r.rank) {
            EXPECT_NE(rank.m, nullptr);
        }
        // Comparing two truths checks both sides: the Priest must have no gods, and every other
        // role must have a lawful one.
        EXPECT_EQ(r.lgod == nullptr, i == R_PRIEST);
        EXPECT_EQ(r.name.f != nullptr, i == R_CAVEMAN || i == R_PRIEST);
        // An ASSERT, because the next line uses malenum as an index into mons.
        ASSERT_TRUE(r.malenum >= 0 && r.malenum < NUM_SPECIES);
        EXPECT_EQ(mons[r.malenum].mlet, S_HUMAN);
        EXPECT_TRUE(species_or_none(r.femalenum) && species_or_none(r.petnum));
        // Leader, guardian and nemesis may not be absent, unlike the feminine form, the pet and
        // the enemies, which may be -1.
        EXPECT_TRUE(r.ldrnum >= 0 && r.guardnum >= 0 && r.neminum >= 0);
        EXPECT_TRUE(species_or_none(r.enemy1num) && species_or_none(r.enemy2num));
        // Class 0 is not accepted as an enemy, so the range starts at 1.
        EXPECT_TRUE(r.enemy1sym >= 1 && r.enemy1sym < MAXMCLASSES_SPECIES);
        EXPECT_TRUE(r.enemy2sym >= 1 && r.enemy2sym < MAXMCLASSES_SPECIES);
        // The quest artifact belongs to the role in the artifact table too.
        ASSERT_TRUE(r.questarti >= 1 && r.questarti <= NROFARTIFACTS);
        init_artifacts();
        // The artifact's role column holds the species number of the role's male form and not its
        // index in roles, hence malenum and not i. Artifacts count from 1, so NROFARTIFACTS itself
        // is a valid index.
        EXPECT_EQ(artilist[r.questarti].role, r.malenum) << artilist[r.questarti].name;
        // The special spell is an object number and has to lie between the first and last spell
        // named here, both included.
        EXPECT_TRUE(r.spelspec >= SPE_FORCE_BOLT && r.spelspec <= SPE_ACID_STREAM);
    }
    // Each table has one more row after its last entry, with a null name that marks the end. A row
    // added without raising the count would show up here.
    EXPECT_EQ(roles[NUM_ROLES].name.m, nullptr);
    EXPECT_EQ(races[NUM_RACES].noun, nullptr);
    for (int i = 0; i < NUM_RACES; ++i) {
        SCOPED_TRACE(races[i].noun);
        EXPECT_EQ(std::strlen(races[i].filecode), 3u);
        EXPECT_TRUE(races[i].malenum >= 0 && races[i].malenum < NUM_SPECIES);
        // Not every race needs a mummy or zombie form, so -1 is allowed here, while the male
        // species above is required.
        EXPECT_TRUE(species_or_none(races[i].mummynum) && species_or_none(races[i].zombienum));
        // A race's mask allows the race itself.
        EXPECT_NE(races[i].allow & ROLE_RACEMASK, 0);
    }
}

} // namespace
