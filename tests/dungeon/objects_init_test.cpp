// A new game's object table: shuffled appearances, even odds, gem odds by depth, the
// discoveries list and command, and the saved knowledge block.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "combat/attack.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "persist/save.h"
#include "platform/tile.h"
#include "platform/windows.h"
#include "support/seen.h"
#include "support/temp_root.h"

namespace {

// Takes a snapshot of which appearance every kind was dealt. Tests compare two of these to see
// whether a table was restored or left alone.
std::vector<int> appearances() {
    std::vector<int> v;
    for (int i = 0; i < NUM_OBJECTS; i++) {
        v.push_back(objects[i].descr_index);
    }
    return v;
}

// Tiles as freshly loaded: each glyph shows its own picture.
void reset_tiles() {
    for (int g = 0; g < GLYPH_COUNT; g++) {
        glyph2tile[g] = static_cast<int16_t>(g);
    }
}

// The seed fixes the shuffle, so a test can ask for a particular table, or for a different one by
// passing another seed.
void new_game(unsigned seed) {
    reset_tiles();
    ::srandom(seed);
    init_objects();
}

// A window port that records the menu it is given and the lines printed raw.
struct recorded_line {
    int glyph;
    int attr;
    std::string text;
};
std::vector<recorded_line> menu_lines;
std::vector<std::string> raw_lines;
int menus_shown = 0;
// Goes up when a window is created and down when it is destroyed, so 0 after a command means that
// whatever it opened was closed again.
int windows_open = 0;
int inventory_updates = 0;

winid fake_create(int) {
    return ++windows_open;
}
void fake_destroy(winid) {
    windows_open--;
}
// Starting a menu empties the record, so menu_lines holds the lines of the latest menu alone.
void fake_start_menu(winid) {
    menu_lines.clear();
}
void fake_add_menu(winid, int glyph, const menu_ident *, char, char, int attr, const char *text,
                   boolean) {
    // The text is copied into a std::string, so the record stays valid even if the caller reuses
    // its buffer for the next line.
    menu_lines.push_back({glyph, attr, text});
}
void fake_end_menu(winid, const char *) {}
// Answers as if nothing was picked: no list to free and a count of 0. The menus under test are for
// reading, so a request that lets the player choose fails the test.
int fake_select_menu(winid, int how, menu_pick **picks) {
    EXPECT_EQ(how, PICK_NONE);
    *picks = nullptr;
    menus_shown++;
    return 0;
}
void fake_update_inventory() {
    inventory_updates++;
}
void fake_wait_synch() {}
void fake_raw_print(const char *text) {
    raw_lines.push_back(text);
}

// Swaps the window port, turn counter and inventory order for known values, and puts the earlier
// ones back afterwards, since these are globals that other tests in the same program use too.
class ObjectsGame : public ::testing::Test {
protected:
    void SetUp() override {
        saved_procs = windowprocs;
        window_procs fake{};
        fake.name = "record";
        fake.win_create_qzwindow = fake_create;
        fake.win_destroy_qzwindow = fake_destroy;
        fake.win_start_menu = fake_start_menu;
        fake.win_add_menu = fake_add_menu;
        fake.win_end_menu = fake_end_menu;
        fake.win_select_menu = fake_select_menu;
        fake.win_update_inventory = fake_update_inventory;
        fake.win_wait_synch = fake_wait_synch;
        fake.win_raw_print = fake_raw_print;
        fake.win_raw_print_bold = fake_raw_print;
        windowprocs = fake;
        saved_window_inited = iflags.window_inited;
        // The code under test has to behave as in a game whose windows are not up yet; the
        // messages that the tests look for then arrive through fake_raw_print.
        iflags.window_inited = 0;
        menu_lines.clear();
        raw_lines.clear();
        menus_shown = windows_open = inventory_updates = 0;
        // Hallucination stops discover_object from recording anything, so a value left over from
        // another test would break the discovery tests.
        u.props[prop::hallucination] = {};
        u.props[prop::hallucination_resistance] = {};
        saved_moves = moves;
        // Turn 1 is a special case, because discoveries do not redraw the inventory then. Tests
        // that want the redraw set a later turn themselves.
        moves = 1;
        std::memcpy(saved_order, flags.inv_order, sizeof saved_order);
        const char order[] = {COIN_CLASS, AMULET_CLASS, WEAPON_CLASS, ARMOR_CLASS,
                              FOOD_CLASS, SCROLL_CLASS, SPBOOK_CLASS, POTION_CLASS,
                              RING_CLASS, WAND_CLASS,   TOOL_CLASS,   GEM_CLASS,
                              ROCK_CLASS, BALL_CLASS,   CHAIN_CLASS,  0};
        // Clears the whole array first, so nothing of the previous order remains behind the
        // shorter one copied in.
        std::memset(flags.inv_order, 0, sizeof flags.inv_order);
        std::memcpy(flags.inv_order, order, sizeof order);
        // Comes last, so that the table is built with the recording window port already in place.
        new_game(7);
    }
    void TearDown() override {
        // With just the free flag nothing is written, so -1 will do as the descriptor. This
        // releases the names that tests put into called_name, which is why they have to come from
        // malloc.
        savenames(-1, SAVENAMES_FREE);
        windowprocs = saved_procs;
        iflags.window_inited = saved_window_inited;
        moves = saved_moves;
        std::memcpy(flags.inv_order, saved_order, sizeof saved_order);
        u.props[prop::hallucination] = {};
    }
    window_procs saved_procs{};
    decltype(iflags.window_inited) saved_window_inited{};
    int saved_moves = 0;
    char saved_order[sizeof flags.inv_order]{};
};

} // namespace

// bases[n] is the index of the first kind of class n, so these numbers pin down the layout of the
// table. Class 0 is left out of the loop; class 1 starts at index 0 and weapons follow at 1.
TEST_F(ObjectsGame, ClassStartsAndEvenOdds) {
    const int starts[MAXOCLASSES] = {0,   0,   1,   101, 190, 223, 237, 298, 336,
                                     368, 395, 459, 492, 493, 531, 533, 534, 535};
    for (int n = 1; n < MAXOCLASSES; n++) {
        EXPECT_EQ(bases[n], starts[n]) << "class " << n;
    }
    EXPECT_EQ(objects[STRANGE_OBJECT].probability, 1000);
    int sum = 0;
    for (int k = RIN_ADORNMENT; k <= RIN_TELEPORT_CONTROL; k++) {
        // The 33 rings share 1000 evenly: 1000 / 33 is 30 with 10 left over. The last ten take one
        // more each, so 23 * 30 + 10 * 31 = 1000 and nothing is lost to rounding.
        EXPECT_EQ(objects[k].probability, k < RIN_ADORNMENT + 23 ? 30 : 31) << k;
        sum += objects[k].probability;
    }
    EXPECT_EQ(sum, 1000);
    for (int i = 0; i < NUM_OBJECTS; i++) {
        // The shuffle moves appearances but must leave the names alone: a kind keeps its own name
        // index.
        EXPECT_EQ(objects[i].name_index, i);
    }
}

TEST_F(ObjectsGame, GemOddsAtDepthZero) {
    for (int k = DILITHIUM_CRYSTAL; k <= LAST_GEM; k++) {
        SCOPED_TRACE(obj_descr[k].name);
        // The gems up to citrine cannot appear at this depth. The 13 that remain share 171, which
        // is 13 each with 2 left over, so the last two get 14: 11 * 13 + 2 * 14 = 171.
        int want = k <= CITRINE ? 0 : k <= AQUAMARINE + 10 ? 13 : 14;
        EXPECT_EQ(objects[k].probability, want);
    }
    // Glass, grey stones and rock take no part in the sharing and keep the odds they were shipped
    // with.
    for (int k = FIRST_GLASS; k <= ROCK; k++) {
        EXPECT_EQ(objects[k].probability, shipped_objects[k].probability) << k;
    }
}

TEST_F(ObjectsGame, GemOddsOpenWithDepthAndAlwaysShareTheSame171) {
    // one dungeon of 30 levels: ledger 30 is the deepest
    int saved_n = n_dgns;
    // The dungeon table is a global shared with other tests, so the record is kept and put back at
    // the end.
    dungeon_record saved_d = dungeons[0];
    n_dgns = 1;
    dungeons[0].ledger_start = 0;
    dungeons[0].level_count = 30;
    // One more gem opens every three levels, starting from nine closed: 9 - 3 / 3 = 8 at ledger 3,
    // 9 - 26 / 3 = 1 at 26, and none from 27 on. Ledger 60 lies beyond the deepest level and must
    // simply leave all gems open.
    const struct {
        int ledger;
        int closed;
    } cases[] = {{1, 9}, {3, 8}, {12, 5}, {26, 1}, {27, 0}, {29, 0}, {60, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ledger);
        level_id lev{0, static_cast<int8_t>(c.ledger)};
        setgemprobs(&lev);
        int sum = 0;
        for (int k = DILITHIUM_CRYSTAL; k <= LAST_GEM; k++) {
            // The closed gems are the first ones in the table, so the count alone tells which
            // kinds must have odds of zero.
            EXPECT_EQ(objects[k].probability == 0, k < DILITHIUM_CRYSTAL + c.closed) << k;
            sum += objects[k].probability;
        }
        // The total stays at 171 however many gems share it, so the odds of the other kinds in the
        // class need no change and the class total holds.
        EXPECT_EQ(sum, 171);
    }
    EXPECT_TRUE(raw_lines.empty());
    n_dgns = saved_n;
    dungeons[0] = saved_d;
}

TEST_F(ObjectsGame, TilesFollowAppearances) {
    for (int k = 0; k < NUM_OBJECTS; k++) {
        // The picture belongs to the appearance, not to the kind: a kind dealt appearance d has to
        // show the default tile of d, or the tile would give away what the object really is.
        EXPECT_EQ(glyph2tile[OBJ_GLYPH_BASE + k],
                  default_glyph_tile(OBJ_GLYPH_BASE + objects[k].descr_index))
            << k;
    }
    // a second shuffle in the same run (a restored game's table after a new one's) shows each
    // kind the picture of its own appearance still, not of an appearance shuffled twice
    srandom(99);
    init_objects();
    for (int k = 0; k < NUM_OBJECTS; k++) {
        EXPECT_EQ(glyph2tile[OBJ_GLYPH_BASE + k],
                  default_glyph_tile(OBJ_GLYPH_BASE + objects[k].descr_index))
            << k;
    }
}

TEST_F(ObjectsGame, SkatesAreTheBootsThatLookLikeSnowBoots) {
    for (unsigned seed = 1; seed <= 10; seed++) {
        new_game(seed);
        // The snow boots look moves with the shuffle, so the kind found differs between games, but
        // it must lie in the range of boots whose looks are shuffled among themselves.
        int k = find_skates();
        ASSERT_GE(k, SPEED_BOOTS);
        ASSERT_LE(k, LEVITATION_BOOTS);
        EXPECT_STREQ(obj_appearance(k), "snow boots");
    }
}

// Without snow boots the caller gets -1, so that it does not look again every move.
TEST_F(ObjectsGame, NoSkatesIsReportedOnce) {
    // Takes the snow boots look away from the whole range. Speed boots get the look of low boots,
    // the others get their own row's look back, and whichever of them would then show snow boots
    // gets the look of high boots instead.
    for (int k = SPEED_BOOTS; k <= LEVITATION_BOOTS; k++) {
        objects[k].descr_index = static_cast<int16_t>(k == SPEED_BOOTS ? LOW_BOOTS : k);
        if (std::strcmp(obj_appearance(k), "snow boots") == 0) {
            objects[k].descr_index = HIGH_BOOTS;
        }
    }
    EXPECT_EQ(find_skates(), -1);
    ASSERT_FALSE(raw_lines.empty());
    EXPECT_EQ(raw_lines[0], "snow boots not found?");
}

TEST_F(ObjectsGame, DiscoveriesKeepTheirOrderAndSlots) {
    discover_object(POT_SPEED, false, false); // called, not known yet
    discover_object(POT_BOOZE, true, false);
    // The kind was already entered when it was merely called, so becoming known must neither add a
    // second entry nor move it behind booze.
    discover_object(POT_SPEED, true, false);
    // The list is split by class: a class uses the slots from its own start in bases, filled in
    // order of discovery, and a 0 marks the first unused one.
    EXPECT_EQ(disco[bases[POTION_CLASS]], POT_SPEED);
    EXPECT_EQ(disco[bases[POTION_CLASS] + 1], POT_BOOZE);
    EXPECT_EQ(disco[bases[POTION_CLASS] + 2], 0);
    EXPECT_TRUE(objects_flag(POT_SPEED, KF_KIND_KNOWN));
    // a known kind is not entered twice, and known-from-the-start kinds never are
    discover_object(POT_BOOZE, true, false);
    discover_object(LONG_SWORD, true, false);
    EXPECT_EQ(disco[bases[POTION_CLASS] + 2], 0);
    EXPECT_EQ(disco[bases[WEAPON_CLASS]], 0);
    EXPECT_EQ(inventory_updates, 0) << "no inventory redraw on the first turn";
    moves = 5;
    discover_object(WAN_DIGGING, true, true);
    EXPECT_EQ(inventory_updates, 1);
}

TEST_F(ObjectsGame, HallucinationBlocksDiscovery) {
    u.props[prop::hallucination].intrinsic = 20;
    discover_object(SCR_IDENTIFY, true, false);
    EXPECT_EQ(disco[bases[SCROLL_CLASS]], 0);
    EXPECT_FALSE(objects_flag(SCR_IDENTIFY, KF_KIND_KNOWN));
    // a hero polymorphed into a form that itself deals hallucination is not fooled by it
    species seer{};
    seer.mattk[0] = {ATTACK_GAZE, DAMAGE_HALLUCINATION, 1, 4};
    species *saved_form = youmonst.form;
    int saved_now = u.species_now;
    youmonst.form = &seer;
    // The hero counts as polymorphed when the current species differs from the natural one, so the
    // pick avoids whatever the natural species happens to be.
    u.species_now = u.species_natural == PM_JACKAL ? PM_NEWT : PM_JACKAL;
    discover_object(SCR_LIGHT, true, false);
    // Put back before the check, because the form pointer refers to a local variable that is gone
    // when the test ends.
    youmonst.form = saved_form;
    u.species_now = saved_now;
    EXPECT_TRUE(objects_flag(SCR_LIGHT, KF_KIND_KNOWN));
    // an item that protects from hallucination lets the hero learn again
    u.props[prop::hallucination_resistance].extrinsic = 1;
    discover_object(SCR_IDENTIFY, true, false);
    EXPECT_TRUE(objects_flag(SCR_IDENTIFY, KF_KIND_KNOWN));
}

TEST_F(ObjectsGame, UndiscoverCloseUpTheList) {
    discover_object(WAN_FIRE, false, false);
    discover_object(WAN_COLD, false, false);
    discover_object(WAN_SLEEP, false, false);
    // Removing the first of three moves the other two up by one slot and clears the last. A gap
    // would look like the end of the list, since 0 marks an unused slot.
    undiscover_object(WAN_FIRE);
    int b = bases[WAND_CLASS];
    EXPECT_EQ(disco[b], WAN_COLD);
    EXPECT_EQ(disco[b + 1], WAN_SLEEP);
    EXPECT_EQ(disco[b + 2], 0);
    // a known kind stays listed
    discover_object(WAN_COLD, true, false);
    undiscover_object(WAN_COLD);
    EXPECT_EQ(disco[b], WAN_COLD);
    // a kind that is not listed leaves the list as it was
    int updates = inventory_updates;
    undiscover_object(WAN_DEATH);
    ASSERT_FALSE(raw_lines.empty());
    EXPECT_EQ(raw_lines[0], "named object not in disco");
    EXPECT_EQ(disco[b], WAN_COLD);
    EXPECT_EQ(disco[b + 1], WAN_SLEEP);
    // The inventory is redrawn even though nothing was removed, and even on turn 1, unlike after a
    // discovery.
    EXPECT_EQ(inventory_updates, updates + 1);
}

TEST_F(ObjectsGame, DiscoveriesCommandWithNothingShowsNoWindow) {
    EXPECT_EQ(dodiscovered(), 0);
    EXPECT_EQ(menus_shown, 0);
    EXPECT_EQ(windows_open, 0);
    ASSERT_EQ(raw_lines.size(), 1u);
    EXPECT_TEXT_NE(raw_lines[0].find("まだ何も発見していない．．．"), std::string::npos);
}

TEST_F(ObjectsGame, DiscoveriesCommandListsKnownAndCalledKinds) {
    discover_object(AMULET_OF_YENDOR, true, false);
    discover_object(POT_HEALING, true, false);
    // Marks the potion as known from the start, which the command shows by a star in front of the
    // line.
    objects[POT_HEALING].flags |= KF_PRE_KNOWN;
    discover_object(SCR_FIRE, false, false); // neither known nor called: not shown
    discover_object(SCR_TELEPORTATION, false, false);
    // Room for three letters and the end. The memory has to come from malloc, as it is released
    // through savenames when the test is torn down.
    objects[SCR_TELEPORTATION].called_name = static_cast<char *>(std::malloc(4));
    std::strcpy(objects[SCR_TELEPORTATION].called_name, "tel");
    EXPECT_EQ(dodiscovered(), 0);
    EXPECT_EQ(menus_shown, 1);
    EXPECT_EQ(windows_open, 0);
    ASSERT_GE(menu_lines.size(), 7u);
    EXPECT_TEXT_EQ(menu_lines[0].text, "発見物一覧");
    EXPECT_EQ(menu_lines[0].attr, ATR_BOLD);
    EXPECT_EQ(menu_lines[0].glyph, 8679);
    EXPECT_EQ(menu_lines[1].text, "");
    EXPECT_TEXT_EQ(menu_lines[2].text, "特殊アイテム");
    // The amulet is listed under the heading for special items, ahead of the ordinary classes.
    EXPECT_EQ(menu_lines[3].glyph, OBJ_GLYPH_BASE + AMULET_OF_YENDOR);
    EXPECT_EQ(menu_lines[3].text.rfind("  ", 0), 0u);
    // the classes follow the inventory order: scrolls come before potions
    size_t scroll_line = 0;
    size_t potion_line = 0;
    // Skips the title, the blank line, the first heading and the amulet. An index of 0 can
    // therefore stand for not found in the two variables above.
    for (size_t i = 4; i < menu_lines.size(); i++) {
        if (menu_lines[i].glyph == OBJ_GLYPH_BASE + SCR_TELEPORTATION) {
            scroll_line = i;
        }
        if (menu_lines[i].glyph == OBJ_GLYPH_BASE + POT_HEALING) {
            potion_line = i;
            EXPECT_EQ(menu_lines[i].text[0], '*');
        }
        EXPECT_NE(menu_lines[i].glyph, OBJ_GLYPH_BASE + SCR_FIRE);
    }
    ASSERT_NE(scroll_line, 0u);
    ASSERT_NE(potion_line, 0u);
    EXPECT_LT(scroll_line, potion_line);
    EXPECT_EQ(menu_lines[scroll_line].text[0], ' ');
    // The fire scroll is left out, so the teleportation scroll is the first of its class and the
    // line before it has to be the heading.
    EXPECT_EQ(menu_lines[scroll_line - 1].glyph, 8679) << "a class heading comes first";
}

namespace {

// A read position over a block held elsewhere. It does not own the bytes, so the vector has to
// outlive it.
struct byte_source {
    const std::vector<unsigned char> *data;
    size_t pos;
};

// Delivers all n bytes or none. On a short block the position stays put and false tells the
// decoder that the data ran out.
bool read_bytes(void *ctx, void *buf, size_t n) {
    byte_source *src = static_cast<byte_source *>(ctx);
    if (src->pos + n > src->data->size()) {
        return false;
    }
    std::memcpy(buf, src->data->data() + src->pos, n);
    src->pos += n;
    return true;
}

bool decode(const std::vector<unsigned char> &block) {
    byte_source src{&block, 0};
    return decode_object_names(read_bytes, &src);
}

} // namespace

TEST_F(ObjectsGame, KnowledgeBlockRoundTrips) {
    discover_object(RIN_CONFLICT, true, false);
    discover_object(WAN_DIGGING, false, false);
    objects[WAN_DIGGING].called_name = static_cast<char *>(std::malloc(5));
    std::strcpy(objects[WAN_DIGGING].called_name, "dig!");
    std::vector<unsigned char> block;
    encode_object_names(block);
    // One called name follows the fixed part: 4 bytes of length, then the 4 letters of the name
    // with their closing zero.
    ASSERT_EQ(block.size(), NAMES_CALLED_OFF + 4 + 5);
    // Class starts take 4 bytes each, lowest byte first, so the start of the weapons, 1, is
    // visible in the first byte of its entry.
    EXPECT_EQ(block[NAMES_BASES_OFF + 4 * WEAPON_CLASS], 1);
    EXPECT_EQ(block[NAMES_ROWS_OFF + SAVED_KIND_SIZE * WAN_DIGGING + 4], 1)
        << "the name field only tells that a name follows";

    std::vector<object_kind> before(objects.begin(), objects.begin() + NUM_OBJECTS);
    std::vector<int16_t> disco_before(disco, disco + NUM_OBJECTS);
    // A different shuffle and untouched tiles make sure that whatever matches afterwards was put
    // there by the decoder and is not left over from the game that was saved.
    new_game(99); // another game's table
    reset_tiles();
    ASSERT_TRUE(decode(block));
    for (int k = 0; k < NUM_OBJECTS; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(objects[k].descr_index, before[k].descr_index);
        EXPECT_EQ(objects[k].flags, before[k].flags);
        EXPECT_EQ(objects[k].probability, before[k].probability);
        EXPECT_EQ(objects[k].colour, before[k].colour);
        EXPECT_EQ(disco[k], disco_before[k]);
        EXPECT_EQ(glyph2tile[OBJ_GLYPH_BASE + k],
                  default_glyph_tile(OBJ_GLYPH_BASE + objects[k].descr_index));
    }
    ASSERT_NE(objects[WAN_DIGGING].called_name, nullptr);
    EXPECT_STREQ(objects[WAN_DIGGING].called_name, "dig!");
    EXPECT_EQ(objects[WAN_FIRE].called_name, nullptr);
}

TEST_F(ObjectsGame, DamagedKnowledgeBlockIsRefusedWhole) {
    discover_object(WAN_DIGGING, false, false);
    objects[WAN_DIGGING].called_name = static_cast<char *>(std::malloc(5));
    std::strcpy(objects[WAN_DIGGING].called_name, "dig!");
    std::vector<unsigned char> good;
    encode_object_names(good);
    // The table in use now differs from the one in the block, so a decoder that applied part of a
    // bad block before refusing it would show up in the appearances or in the called name.
    new_game(5);
    std::vector<int> look = appearances();

    // Each case damages a good block in one way. Setting the second byte of class 3's start to
    // 0x7f, for example, turns 101 into 127 * 256 + 101 = 32613, far past the table. Dropping 3
    // bytes cuts into the name; dropping 9 removes the length and the name entirely.
    const struct {
        const char *what;
        size_t offset;
        unsigned char value;
        size_t cut; // bytes to drop from the end
    } cases[] = {
        {"class start out of the table", NAMES_BASES_OFF + 4 * 3 + 1, 0x7f, 0},
        {"discovered kind out of the table", NAMES_DISCO_OFF + 1, 0x40, 0},
        {"appearance out of the table", NAMES_ROWS_OFF + SAVED_KIND_SIZE * 400 + 3, 0x20, 0},
        {"class code out of range", NAMES_ROWS_OFF + SAVED_KIND_SIZE * 10 + 13, 40, 0},
        {"name length beyond a line", NAMES_CALLED_OFF + 2, 1, 0},
        {"name without its end", NAMES_CALLED_OFF + 4 + 4, 'x', 0},
        {"block cut short", 0, 0, 3},
        {"names cut off", 0, 0, 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bad = good;
        if (c.cut) {
            bad.resize(bad.size() - c.cut);
        } else {
            bad[c.offset] = c.value;
        }
        EXPECT_FALSE(decode(bad));
        EXPECT_EQ(appearances(), look);
        EXPECT_EQ(objects[WAN_DIGGING].called_name, nullptr);
    }
    // The undamaged block still loads after all the refusals, which shows that the cases failed
    // because of the damage and that the failed attempts did not spoil the table.
    EXPECT_TRUE(decode(good));
}

TEST_F(ObjectsGame, SaveFreeingDropsCalledNames) {
    objects[POT_OIL].called_name = static_cast<char *>(std::malloc(2));
    std::strcpy(objects[POT_OIL].called_name, "o");
    savenames(-1, SAVENAMES_FREE);
    // The pointer must be cleared along with the memory, because the teardown calls the same
    // function again and would otherwise free the name twice.
    EXPECT_EQ(objects[POT_OIL].called_name, nullptr);
}

// Through the game's record writer and reader, as the save code uses them.
TEST_F(ObjectsGame, SaveFileCarriesTheKnowledge) {
    discover_object(AMULET_OF_ESP, true, false);
    objects[RIN_CONFLICT].called_name = static_cast<char *>(std::malloc(6));
    std::strcpy(objects[RIN_CONFLICT].called_name, "fight");
    std::vector<int> look = appearances();

    std::string path_name = test_support::temp_file_name("names");
    const char *path = path_name.c_str();
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    bufon();
    // Writes the names and frees them in one call, so the writing has to come first; the null
    // pointer checked below shows that the freeing was done as well.
    savenames(fd, SAVENAMES_WRITE | SAVENAMES_FREE);
    // Buffered bytes have to reach the file before buffering is switched off and the descriptor
    // closed, or the later read would find the record incomplete.
    bflush(fd);
    bufoff();
    close(fd);
    EXPECT_EQ(objects[RIN_CONFLICT].called_name, nullptr);

    new_game(31337);
    reset_tiles();
    fd = open(path, O_RDONLY);
    ASSERT_GE(fd, 0);
    // Resets the reader before the first read from the newly opened file, as the record reader
    // keeps state between calls.
    minit();
    EXPECT_TRUE(restnames(fd));
    close(fd);
    // The file is removed before the remaining checks, so a failure among them does not leave it
    // behind.
    unlink(path);
    EXPECT_EQ(appearances(), look);
    EXPECT_TRUE(objects_flag(AMULET_OF_ESP, KF_KIND_KNOWN));
    EXPECT_EQ(disco[bases[AMULET_CLASS]], AMULET_OF_ESP);
    ASSERT_NE(objects[RIN_CONFLICT].called_name, nullptr);
    EXPECT_STREQ(objects[RIN_CONFLICT].called_name, "fight");
}
