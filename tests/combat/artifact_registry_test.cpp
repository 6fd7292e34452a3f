// The per-game artifact registry: saving and restoring it, the quest-artifact skill fix and
// the discoveries menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "combat/artifact.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/role.h"
#include "display/drawing.h"
#include "dungeon/objects.h"
#include "persist/save.h"
#include "platform/windows.h"
#include "support/seen.h"

namespace {

// Checks the two arrays that hold a game's artifact state, artiexist for those made and artidisco
// for those discovered, along with the skill fix and the menu that depend on the artifact table.
// Records travel through a temporary file: they are written to fd, the offset is rewound, and they
// are read back from the same descriptor. SetUp initialises the table for a lawful knight; tests
// about another role change urole and then initialise or restore, because the table is fitted to
// the role at that moment.
class ArtifactRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        urole = roles[R_KNIGHT];
        flags.init_align = ALIGN_LAWFUL;
        init_artifacts();
        fd = fileno(file);
    }
    void TearDown() override {
        // Closing the stream also closes fd, which was borrowed from it and must not be closed
        // separately.
        std::fclose(file);
    }

    // Writes the registry through the save writer and rewinds for reading.
    void save_and_rewind() {
        bufon();
        save_artifacts(fd);
        // The buffered bytes must reach the file before buffering ends and the offset moves back.
        bflush(fd);
        bufoff();
        rewind_for_reading();
    }
    void rewind_for_reading() {
        // Writing leaves the shared offset at the end of the record, where a read would find
        // nothing.
        ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
        minit();
    }

    std::FILE *file = std::tmpfile();
    int fd = -1;
};

TEST_F(ArtifactRegistry, SavedRegistryComesBackWhole) {
    artiexist[ART_STING] = 1;
    artiexist[ART_CROWN_OF_SAINT_ORLEVAN] = 1;
    artiexist[NROFARTIFACTS + 1] = 1; // the byte past the last artifact is kept too
    discover_artifact(ART_EXCALIBUR);
    discover_artifact(ART_MAGICBANE);
    std::uint8_t exist[ARTIEXIST_SIZE], disco[ARTIDISCO_SIZE];
    std::memcpy(exist, artiexist, sizeof exist);
    std::memcpy(disco, artidisco, sizeof disco);
    save_and_rewind();

    // The restored game is a samurai's: the table is adjusted for it, not for the knight.
    urole = roles[R_SAMURAI];
    // Both arrays are wiped so that a restore that reads nothing cannot pass the comparisons
    // below.
    std::memset(artiexist, 0, sizeof artiexist);
    std::memset(artidisco, 0, sizeof artidisco);
    ASSERT_TRUE(restore_artifacts(fd));
    EXPECT_EQ(std::memcmp(exist, artiexist, sizeof exist), 0);
    EXPECT_EQ(std::memcmp(disco, artidisco, sizeof disco), 0);
    EXPECT_EQ(artilist[ART_EXCALIBUR].role, -1);
    // The three are Sting, the crown and the byte past the last artifact; the two discoveries do
    // not count as made.
    EXPECT_EQ(nartifact_exist(), 3);
}

TEST_F(ArtifactRegistry, RecordIsTheTwoArraysInOrder) {
    artiexist[3] = 1;
    artidisco[0] = 3;
    save_artifacts(fd); // straight writes, no coding
    rewind_for_reading();
    // Ten spare bytes let a record that is too long show up as a larger read count.
    std::vector<unsigned char> bytes(ARTIEXIST_SIZE + ARTIDISCO_SIZE + 10);
    ASSERT_EQ(read(fd, bytes.data(), bytes.size()), ARTIEXIST_SIZE + ARTIDISCO_SIZE);
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes[ARTIEXIST_SIZE], 3);
    EXPECT_EQ(bytes[ARTIEXIST_SIZE + 1], 0);
}

TEST_F(ArtifactRegistry, DamagedRecordIsRefusedAndChangesNothing) {
    struct damage_case {
        const char *what;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> bad_number(ARTIEXIST_SIZE + ARTIDISCO_SIZE, 0);
    // The first discovery is within the table and only the second is outside it, so a restore that
    // stored entries while checking them would be caught.
    bad_number[ARTIEXIST_SIZE] = 5;
    bad_number[ARTIEXIST_SIZE + 1] = NROFARTIFACTS + 1;
    const damage_case cases[] = {
        {"short record", std::vector<unsigned char>(ARTIEXIST_SIZE + 3, 1)},
        {"discovery outside the table", bad_number},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Truncating makes the file hold exactly this case's bytes, with no tail from the one
        // before.
        ASSERT_EQ(ftruncate(fd, 0), 0);
        ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
        ASSERT_EQ(write(fd, c.bytes.data(), c.bytes.size()), static_cast<ssize_t>(c.bytes.size()));
        init_artifacts();
        // These marks must survive the refusal. The short record is all ones, so copying even its
        // complete first array would turn artiexist[1] into 1.
        artiexist[ART_STING] = 1;
        artidisco[0] = ART_STING;
        rewind_for_reading();
        EXPECT_FALSE(restore_artifacts(fd));
        EXPECT_EQ(artiexist[ART_STING], 1);
        EXPECT_EQ(artiexist[1], 0);
        EXPECT_EQ(artidisco[0], ART_STING);
        EXPECT_EQ(artidisco[1], 0);
    }
}

TEST_F(ArtifactRegistry, QuestWeaponSkillIsRaisedToExpert) {
    urole = roles[R_SAMURAI];
    init_artifacts();
    int skill = objects[artilist[ART_TSURUGI_OF_HOSHIMARU].otyp].skill;
    // The skill is used as an index into u.skills, so it must be positive before going on.
    ASSERT_GT(skill, 0);
    u.skills[skill].level = 0;
    u.skills[skill].maximum = 2;
    init_artifacts1();
    EXPECT_EQ(u.skills[skill].level, 1);
    EXPECT_EQ(u.skills[skill].maximum, 4);

    // Values already above the fix's 1 and 4 must stay: it raises a skill and never lowers it.
    u.skills[skill].level = 3;
    u.skills[skill].maximum = 6;
    init_artifacts1();
    EXPECT_EQ(u.skills[skill].level, 3);
    EXPECT_EQ(u.skills[skill].maximum, 6);
}

TEST_F(ArtifactRegistry, NonWeaponQuestArtifactLeavesSkillsAlone) {
    urole = roles[R_WIZARD]; // an amulet
    init_artifacts();
    skill_record before[skill::count];
    std::memcpy(before, u.skills, sizeof before);
    init_artifacts1();
    EXPECT_EQ(std::memcmp(before, u.skills, sizeof before), 0);
}

struct menu_line {
    int glyph;
    int attr;
    std::string text;
    bool selectable;
};
std::vector<menu_line> menu_lines;

// Stands in for the window system's add-menu call. A plain function pointer can carry no state, so
// the lines go to the global menu_lines.
void record_menu_line(winid, int glyph, const menu_ident *id, char, char, int attr,
                      const char *text, boolean) {
    menu_lines.push_back({glyph, attr, text, id && id->a_void != nullptr});
}

TEST_F(ArtifactRegistry, DiscoveriesMenuListsDiscoveredArtifactsUnderItsHeading) {
    window_procs saved = windowprocs;
    windowprocs.win_add_menu = record_menu_line;
    menu_lines.clear();
    // An arbitrary value that the heading's attribute is compared with below.
    iflags.menu_headings = 4;

    // With nothing discovered, not even the heading is written.
    EXPECT_EQ(disp_artifact_discoveries(7), 0);
    EXPECT_TRUE(menu_lines.empty());

    discover_artifact(ART_MJOLLNIR);
    discover_artifact(ART_ORB_OF_FATE);
    // The result counts artifacts only, so two discoveries give 2 but three menu lines.
    EXPECT_EQ(disp_artifact_discoveries(7), 2);
    // The real procedures go back before the ASSERT below, which could leave the test early with
    // the recorder still installed.
    windowprocs = saved;

    ASSERT_EQ(menu_lines.size(), 3u);
    EXPECT_TEXT_EQ(menu_lines[0].text, "聖器");
    EXPECT_EQ(menu_lines[0].attr, 4);
    EXPECT_EQ(menu_lines[1].glyph, objnum_to_glyph(HEAVY_HAMMER));
    EXPECT_EQ(menu_lines[2].glyph, objnum_to_glyph(CRYSTAL_BALL));
    for (const auto &line : menu_lines) {
        EXPECT_FALSE(line.selectable);
    }
    // A result of 0 from rfind at position 0 means the text starts with the two-space indent.
    EXPECT_EQ(menu_lines[1].text.rfind("  ", 0), 0u);
    EXPECT_NE(menu_lines[1].text.find(" ["), std::string::npos);
    EXPECT_EQ(menu_lines[1].text.back(), ']');
}

} // namespace
