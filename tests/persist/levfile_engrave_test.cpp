// Traps, engravings and shop damage in the level file: a level without traps still ends its
// trap section, engravings come back where they were and can be read at once, the shops' damage
// comes back in its order, and a damaged engraving or damage record refuses the whole file; the
// wear of a text under a seed is the same every time.
#include "core/decl.h"
#include "core/hero.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"
#include "levfile_fixture.h"
#include "monsters/makemon.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "persist_fixture.h"
#include "society/shk.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using EngravingFileTest = LevelFileTest;

TEST_F(EngravingFileTest, ALevelWithoutTrapsEndsItsTrapSectionWithOneZeroRecord) {
    std::string none = write_level();
    (void)maketrap(20, 5, ARROW_TRAP);
    std::string one = write_level();
    // the one trap's record comes before the same closing zero record
    EXPECT_EQ(one.size(), none.size() + TRAP_FILE_SIZE);
    size_t at = 0;
    while (at < none.size() && none[at] == one[at]) {
        at++;
    }
    // the files first differ at the trap's column, byte 4 of its record after the zero link
    ASSERT_GE(at, 4u);
    size_t record = at - 4;
    ASSERT_LE(record + 2 * TRAP_FILE_SIZE, one.size());
    EXPECT_EQ(one[record + 4], 20);
    EXPECT_EQ(one[record + 5], 5);
    EXPECT_EQ(none.substr(record, TRAP_FILE_SIZE), std::string(TRAP_FILE_SIZE, '\0'))
        << "the zero record stands where the other file has its trap";
    EXPECT_EQ(one.substr(record + TRAP_FILE_SIZE), none.substr(record)) << "the rest is the same";

    clear_level();
    put_file(none);
    ASSERT_TRUE(read_level()) << getlev_error;
    EXPECT_EQ(ftrap, nullptr);
}

TEST_F(EngravingFileTest, EngravingsComeBackInPlaceAndReadableAtOnce) {
    make_engr_at(10, 4, "Elbereth", 900, ENGRAVE); // readable only from turn 900
    make_engr_at(30, 8, "ここを掘れ", 0, ENGR_DUST);
    engraving *worn = engr_at(30, 8);
    ASSERT_NE(worn, nullptr);
    std::memcpy(worn->engr_txt, "  ", 2); // worn blanks at its start
    std::string bytes = write_level();

    clear_level();
    moves = 700;
    put_file(bytes);
    ASSERT_TRUE(read_level()) << getlev_error;
    engraving *e = engr_at(10, 4);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->engr_txt, "Elbereth");
    EXPECT_EQ(e->engr_type, ENGRAVE);
    EXPECT_EQ(e->engr_time, 700) << "readable from the turn it came back";
    EXPECT_TRUE(sengr_at("elbereth", 10, 4));
    engraving *d = engr_at(30, 8);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->engr_time, 0) << "one already readable keeps its turn";
    EXPECT_EQ(std::strncmp(d->engr_txt, "  ", 2), 0) << "the text starts at its first byte again";
    EXPECT_EQ(std::strlen(d->engr_txt), std::strlen("ここを掘れ"));
}

TEST_F(EngravingFileTest, AnEngravingRecordOutOfBoundsRefusesTheWholeFile) {
    make_engr_at(10, 4, "Elbereth", 0, ENGRAVE);
    (void)maketrap(20, 5, ARROW_TRAP);
    std::string good = write_level();
    // the engraving's length is the int32 before its 24-byte head, just before the text
    size_t text = good.find("Elbereth");
    ASSERT_NE(text, std::string::npos);
    size_t len_at = text - ENGR_FILE_HEAD - 4;
    int32_t len = 0;
    std::memcpy(&len, good.data() + len_at, 4);
    ASSERT_EQ(len, 9);

    struct damage_case {
        const char *what;
        size_t at;
        int32_t value;
    };
    const damage_case cases[] = {
        {"a length above the longest text", len_at, ENGR_MAX_LTH + 1},
        {"a negative length", len_at, -5},
    };
    clear_level();
    put_file(good);
    ASSERT_TRUE(read_level()) << "the file as written is sound: " << getlev_error;
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string bad = good;
        std::memcpy(&bad[c.at], &c.value, 4);
        clear_level();
        put_file(bad);
        EXPECT_FALSE(read_level());
        EXPECT_NE(getlev_error[0], '\0');
        EXPECT_EQ(head_engr, nullptr) << "nothing of the file became the level";
        EXPECT_EQ(ftrap, nullptr);
    }
    // a text without its end inside the length it claims
    std::string unended = good;
    unended[text + 8] = 'X';
    clear_level();
    put_file(unended);
    EXPECT_FALSE(read_level());
    EXPECT_EQ(head_engr, nullptr);
    EXPECT_EQ(ftrap, nullptr);
}

TEST_F(EngravingFileTest, ShopDamageComesBackInItsOrderAndADamagedListRefusesTheFile) {
    std::string none = write_level();
    level.cells[20][5].terrain = TER_VERTICAL_WALL;
    add_damage(20, 5, 200);
    level.cells[20][5].terrain = TER_ROOM; // dug through
    monstermoves = 502;
    add_damage(30, 6, 0);
    std::string good = write_level();
    ASSERT_EQ(good.size(), none.size() + 2 * SHOP_DAMAGE_FILE_SIZE);

    clear_level();
    monstermoves = 503; // not yet old enough to be mended, and no keeper here to mend it
    put_file(good);
    ASSERT_TRUE(read_level()) << getlev_error;
    const shop_damage *d = level.damage_list;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->x, 30);
    EXPECT_EQ(d->when, 502);
    ASSERT_NE(d->next, nullptr);
    d = d->next;
    EXPECT_EQ(d->x, 20);
    EXPECT_EQ(d->y, 5);
    EXPECT_EQ(d->when, 500);
    EXPECT_EQ(d->cost, 200);
    EXPECT_EQ(d->terrain, TER_VERTICAL_WALL);
    EXPECT_EQ(d->next, nullptr);

    // the list ends the level just before the regions' turn and count
    const size_t count_at = good.size() - 8 - 2 * SHOP_DAMAGE_FILE_SIZE - 4;
    const size_t second = count_at + 4 + SHOP_DAMAGE_FILE_SIZE;
    struct damage_case {
        const char *what;
        size_t at;
        std::string bytes;
    };
    const damage_case cases[] = {
        {"a negative count", count_at, std::string("\xff\xff\xff\xff", 4)},
        {"more records than the map has squares", count_at, std::string("\x00\x40\x00\x00", 4)},
        {"a square off the map", second + 12, std::string("\x7f", 1)},
        {"no terrain of the map", second + 14, std::string("\x70", 1)},
        {"a negative cost", second + 8, std::string("\x00\x00\x00\x80", 4)},
        {"two records on one square", second + 12, std::string("\x1e\x06", 2)},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string bad = good;
        bad.replace(c.at, c.bytes.size(), c.bytes);
        clear_level();
        put_file(bad);
        EXPECT_FALSE(read_level());
        EXPECT_STREQ(getlev_error, "a damaged shop damage list");
        EXPECT_EQ(level.damage_list, nullptr) << "nothing of the file became the level";
    }
}

TEST(WipeoutText, TheSameSeedWearsTheSameWayAndOthersDiffer) {
    const char *text = "Elbereth is written here; beware.";
    char a[64], b[64], c[64];
    std::snprintf(a, sizeof a, "%s", text);
    std::snprintf(b, sizeof b, "%s", text);
    std::snprintf(c, sizeof c, "%s", text);
    wipeout_text(a, 12, 77);
    wipeout_text(b, 12, 77);
    wipeout_text(c, 12, 78);
    EXPECT_STREQ(a, b);
    EXPECT_STRNE(a, text) << "twelve characters of wear change something";
    EXPECT_STRNE(a, c);
    EXPECT_LE(std::strlen(a), std::strlen(text)) << "only worn blanks at the end are cut";
    EXPECT_NE(a[std::strlen(a) - 1], ' ');
    // nothing to wear, or no wear asked
    char empty[4] = "";
    wipeout_text(empty, 5, 3);
    EXPECT_STREQ(empty, "");
    char kept[16] = "Elbereth";
    wipeout_text(kept, 0, 3);
    EXPECT_STREQ(kept, "Elbereth");
}

} // namespace
