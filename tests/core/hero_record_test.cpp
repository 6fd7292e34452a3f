// The hero record and the game flags on file: every offset, exact sizes, byte-identical
// round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/decl.h"

namespace {

// Pins down the byte layout in which the hero and the game flags are saved. One kind of test
// stores a single field in the global record, saves it and decodes the bytes at the expected
// offset, low byte first and at most four wide, while every other byte must be zero. The other
// kind loads a patterned buffer and expects the same bytes when it is saved again. The globals are
// shared by all tests, so they are zeroed before each field is set.
uint32_t le(const uint8_t *b, int off, int width) {
    uint32_t v = 0;
    for (int i = 0; i < width; i++) {
        v |= static_cast<uint32_t>(b[off + i]) << (8 * i);
    }
    return v;
}

// One row ties a field to its place in the file. The setter writes straight into the global hero,
// so the caller must zero it first and save right afterwards.
struct FieldCase {
    const char *name;
    int offset;
    int width;
    std::function<void()> set; // stores a value whose low `width` bytes are 0x5A.. below
    // Holds the stored bytes as an unsigned number of the field's width, so -1 is 0xFF in a
    // one-byte field and 0xFFFFFFFF in a four-byte one.
    uint32_t expect;
};

std::vector<FieldCase> hero_cases() {
    // Offsets are written as plain numbers, so a change in the record's layout shows up here.
    // Arrays are mostly sampled at an end or in a single element. A property takes 12 bytes from
    // 84 on, with extrinsic, blocked and intrinsic in that order: props[1].blocked is 84 + 12 + 4
    // = 100 and props[66].intrinsic is 84 + 792 + 8 = 884. A skill takes 4 bytes from 1336 on, so
    // skills[43].practice is 1336 + 172 + 2 = 1510. The pointers, holder and steed, are expected
    // as zero.
    return {
        {"x", 0, 1, [] { u.x = 0x21; }, 0x21},
        {"y", 1, 1, [] { u.y = 0x13; }, 0x13},
        {"dx", 2, 1, [] { u.dx = -1; }, 0xFF},
        {"dy", 3, 1, [] { u.dy = 1; }, 0x01},
        {"dz", 4, 1, [] { u.dz = -1; }, 0xFF},
        {"travel_x", 6, 1, [] { u.travel_x = 40; }, 40},
        {"travel_y", 7, 1, [] { u.travel_y = 9; }, 9},
        {"prev_x", 8, 1, [] { u.prev_x = 77; }, 77},
        {"prev_y", 9, 1, [] { u.prev_y = 20; }, 20},
        {"level_now", 10, 2,
         [] {
             // Two members of one byte each are read back as a single number. The first lies
             // lower, so 3 and 7 give 0x0703.
             u.level_now = {3, 7};
         },
         0x0703},
        {"level_prev", 12, 2,
         [] {
             u.level_prev = {1, 2};
         },
         0x0201},
        {"level_goto", 14, 2,
         [] {
             // Different values in the two bytes reveal a swap: 5 and 9 must come out as 0x0905,
             // not 0x0509.
             u.level_goto = {5, 9};
         },
         0x0905},
        {"goto_kind", 16, 1, [] { u.goto_kind = 0x45; }, 0x45},
        {"moved", 17, 1, [] { u.moved = 1; }, 1},
        {"run_turn", 20, 4, [] { u.run_turn = -2; }, 0xFFFFFFFE},
        {"exp_level", 24, 4, [] { u.exp_level = 14; }, 14},
        {"exp_level_max", 28, 4, [] { u.exp_level_max = 30; }, 30},
        {"trap_time", 32, 4, [] { u.trap_time = 0x10203; }, 0x10203},
        {"trap_kind", 36, 4, [] { u.trap_kind = 3; }, 3},
        {"rooms[0]", 40, 1, [] { u.rooms[0] = 4; }, 4},
        {"rooms[4]", 44, 1, [] { u.rooms[4] = 5; }, 5},
        {"rooms_prev", 45, 1, [] { u.rooms_prev[0] = 6; }, 6},
        {"rooms_entered", 50, 1, [] { u.rooms_entered[0] = 7; }, 7},
        {"shops", 55, 1, [] { u.shops[0] = 8; }, 8},
        {"shops_prev", 60, 1, [] { u.shops_prev[0] = 9; }, 9},
        {"shops_entered", 65, 1, [] { u.shops_entered[0] = 10; }, 10},
        {"shops_left[4]", 74, 1, [] { u.shops_left[4] = 11; }, 11},
        {"nutrition", 76, 4, [] { u.nutrition = 900; }, 900},
        {"hunger_state", 80, 4, [] { u.hunger_state = 2; }, 2},
        {"props[0].extrinsic", 84, 4, [] { u.props[0].extrinsic = 0x11; }, 0x11},
        {"props[1].blocked", 100, 4, [] { u.props[1].blocked = 0x22; }, 0x22},
        {"props[26].intrinsic", 84 + 12 * 26 + 8, 4,
         [] { u.props[prop::fast].intrinsic = 0x04000005; }, 0x04000005},
        {"props[66].intrinsic", 884, 4, [] { u.props[66].intrinsic = 0x33; }, 0x33},
        {"confuse_touch", 888, 4, [] { u.confuse_touch = 3; }, 3},
        {"sick_cause[0]", 892, 1, [] { u.sick_cause[0] = 'f'; }, 'f'},
        {"sick_cause[81]", 973, 1, [] { u.sick_cause[81] = 'z'; }, 'z'},
        {"sick_kind", 975, 1, [] { u.sick_kind = 3; }, 3},
        {"night_vision", 976, 4, [] { u.night_vision = 2; }, 2},
        {"xray_range", 980, 4, [] { u.xray_range = -1; }, 0xFFFFFFFF},
        {"ball_glyph", 984, 4, [] { u.ball_glyph = 1234; }, 1234},
        {"chain_glyph", 988, 4, [] { u.chain_glyph = 2345; }, 2345},
        {"ball_chain_order", 992, 4, [] { u.ball_chain_order = 1; }, 1},
        {"ball_chain_felt", 996, 4, [] { u.ball_chain_felt = 3; }, 3},
        {"species_natural", 1000, 4, [] { u.species_natural = 433; }, 433},
        {"species_now", 1004, 4, [] { u.species_now = 66; }, 66},
        {"poly_hp", 1008, 4, [] { u.poly_hp = 17; }, 17},
        {"poly_hp_max", 1012, 4, [] { u.poly_hp_max = 19; }, 19},
        {"poly_turns", 1016, 4, [] { u.poly_turns = 500; }, 500},
        {"natural_attr[0]", 1020, 1, [] { u.natural_attr[0] = 18; }, 18},
        {"natural_attr_max[5]", 1031, 1, [] { u.natural_attr_max[5] = 19; }, 19},
        {"were_species", 1032, 4, [] { u.were_species = 47; }, 47},
        {"creamed", 1036, 4, [] { u.creamed = 4; }, 4},
        {"swallow_time", 1040, 4, [] { u.swallow_time = 5; }, 5},
        {"status_bits", 1044, 4, [] { u.status_bits = 0x28; }, 0x28},
        {"conduct.non_vegetarian_meals", 1048, 4, [] { u.conduct.non_vegetarian_meals = 1; }, 1},
        {"conduct.kills", 1068, 4, [] { u.conduct.kills = 99; }, 99},
        {"conduct.celibacy_broken", 1092, 4, [] { u.conduct.celibacy_broken = 2; }, 2},
        {"demigod_timer", 1096, 4, [] { u.demigod_timer = 250; }, 250},
        {"events", 1100, 4, [] { u.events = 0x1234; }, 0x1234},
        {"carried_specials", 1104, 4, [] { u.carried_specials = 0x11; }, 0x11},
        {"attr_base[0]", 1108, 1, [] { u.attr_base[0] = 16; }, 16},
        {"attr_exercise[1]", 1115, 1, [] { u.attr_exercise[1] = -3; }, 0xFD},
        {"attr_bonus[2]", 1122, 1, [] { u.attr_bonus[2] = 2; }, 2},
        {"attr_max[3]", 1129, 1, [] { u.attr_max[3] = 18; }, 18},
        {"attr_temp[4]", 1136, 1, [] { u.attr_temp[4] = -1; }, 0xFF},
        {"attr_timer[5]", 1143, 1, [] { u.attr_timer[5] = 9; }, 9},
        {"align_type", 1144, 1, [] { u.align_type = -1; }, 0xFF},
        {"align_record", 1148, 4, [] { u.align_record = 10; }, 10},
        {"align_base[0]", 1152, 1, [] { u.align_base[0] = 1; }, 1},
        {"align_base[1]", 1153, 1, [] { u.align_base[1] = -1; }, 0xFF},
        {"luck", 1154, 1, [] { u.luck = -10; }, 0xF6},
        {"luck_bonus", 1155, 1, [] { u.luck_bonus = 3; }, 3},
        {"hit_bonus", 1156, 1, [] { u.hit_bonus = 2; }, 2},
        {"health_bonus", 1160, 4, [] { u.health_bonus = -2; }, 0xFFFFFFFE},
        {"damage_bonus", 1164, 1, [] { u.damage_bonus = 4; }, 4},
        {"ac", 1165, 1, [] { u.ac = -5; }, 0xFB},
        {"spell_protection", 1166, 1, [] { u.spell_protection = 6; }, 6},
        {"spell_protection_timer", 1167, 1, [] { u.spell_protection_timer = 7; }, 7},
        {"spell_protection_interval", 1168, 1, [] { u.spell_protection_interval = 8; }, 8},
        {"hp", 1172, 4, [] { u.hp = 15; }, 15},
        {"hp_max", 1176, 4, [] { u.hp_max = 16; }, 16},
        {"energy", 1180, 4, [] { u.energy = 5; }, 5},
        {"energy_max", 1184, 4, [] { u.energy_max = 7; }, 7},
        {"god_anger", 1188, 4, [] { u.god_anger = 1; }, 1},
        {"god_gifts", 1192, 4, [] { u.god_gifts = 2; }, 2},
        {"divine_protection", 1196, 4, [] { u.divine_protection = 3; }, 3},
        {"prayer_timeout", 1200, 4, [] { u.prayer_timeout = 300; }, 300},
        {"gold", 1204, 4, [] { u.gold = 0x01020304; }, 0x01020304},
        {"gold_start", 1208, 4, [] { u.gold_start = 500; }, 500},
        {"experience", 1212, 4, [] { u.experience = 20; }, 20},
        {"score_experience", 1216, 4, [] { u.score_experience = 21; }, 21},
        {"cleansed_turn", 1220, 4, [] { u.cleansed_turn = 22; }, 22},
        {"asleep_turn", 1224, 4, [] { u.asleep_turn = 23; }, 23},
        {"vault_time", 1228, 4, [] { u.vault_time = 24; }, 24},
        {"holder", 1232, 4, [] { u.holder = &youmonst; }, 0},
        {"steed", 1236, 4, [] { u.steed = &youmonst; }, 0},
        {"gallop_time", 1240, 4, [] { u.gallop_time = 25; }, 25},
        {"ride_turns", 1244, 4, [] { u.ride_turns = 26; }, 26},
        {"deaths", 1248, 4, [] { u.deaths = 1; }, 1},
        {"rise_as", 1252, 4, [] { u.rise_as = -1; }, 0xFFFFFFFF},
        {"birth_time", 1256, 4, [] { u.birth_time = 1700000000; }, 1700000000u},
        {"fortune_deposit", 1260, 4, [] { u.fortune_deposit = 27; }, 27},
        {"fortune_state", 1264, 1, [] { u.fortune_state = 28; }, 28},
        {"skill_slots", 1268, 4, [] { u.skill_slots = 29; }, 29},
        {"skills_advanced", 1272, 4, [] { u.skills_advanced = 60; }, 60},
        {"skill_history[0]", 1276, 1, [] { u.skill_history[0] = 12; }, 12},
        {"skill_history[59]", 1335, 1, [] { u.skill_history[59] = 13; }, 13},
        {"skills[0].level", 1336, 1, [] { u.skills[0].level = -1; }, 0xFF},
        {"skills[0].maximum", 1337, 1, [] { u.skills[0].maximum = 4; }, 4},
        {"skills[0].practice", 1338, 2, [] { u.skills[0].practice = 0x1234; }, 0x1234},
        {"skills[43].practice", 1510, 2, [] { u.skills[43].practice = 0xBEEF; }, 0xBEEF},
        {"two_weapon", 1512, 1, [] { u.two_weapon = 1; }, 1},
    };
}

class HeroRecord : public testing::Test {
protected:
    // Each test starts from an all-zero hero, so nothing an earlier test left in the global record
    // gets into the saved bytes.
    void SetUp() override {
        std::memset(&u, 0, sizeof u);
    }
};

TEST_F(HeroRecord, EveryFieldLandsAtItsOffset) {
    for (const FieldCase &c : hero_cases()) {
        SCOPED_TRACE(c.name);
        // Clears the field set by the previous case, which would otherwise be reported as a stray
        // byte.
        std::memset(&u, 0, sizeof u);
        c.set();
        uint8_t out[HERO_RECORD_SIZE];
        // The buffer starts out non-zero on purpose. A byte that save_hero leaves untouched,
        // padding included, stays 0xCC and fails the zero check below.
        std::memset(out, 0xCC, sizeof out);
        save_hero(out);
        EXPECT_EQ(le(out, c.offset, c.width), c.expect);
        // Nothing else is written: every other byte stays zero.
        for (int i = 0; i < HERO_RECORD_SIZE; i++) {
            // Skips only the field itself, a half-open range: for exp_level at 24 with width 4,
            // bytes 24 to 27 are passed over and 28 is checked again.
            if (i < c.offset || i >= c.offset + c.width) {
                // A fatal check, so the test ends at the first stray byte and does not report
                // hundreds of them; the cases after it are then not run.
                ASSERT_EQ(out[i], 0) << "stray byte at " << i;
            }
        }
        // And it reads back into the same field.
        std::memset(&u, 0, sizeof u);
        // The hero was zeroed just before, so whatever the second save shows can only have come
        // from the buffer.
        rest_hero(out);
        uint8_t again[HERO_RECORD_SIZE];
        save_hero(again);
        // Comparing whole records checks the reading side without naming the field: a value loaded
        // into the wrong place would be saved at the wrong offset.
        EXPECT_EQ(std::memcmp(out, again, sizeof out), 0);
        // Two cases point these at youmonst. An address means nothing in a later run, so it is
        // saved as zero and must come back as null.
        EXPECT_EQ(u.holder, nullptr);
        EXPECT_EQ(u.steed, nullptr);
    }
}

TEST_F(HeroRecord, RoundTripIsByteIdentical) {
    // A file filled with a pattern everywhere except the padding and the pointers: reading
    // it and writing it again gives the same bytes.
    std::vector<int> unused = {5,    18,   19,   75,   1145, 1146, 1147, 1157, 1158, 1159,
                               1169, 1170, 1171, 1265, 1266, 1267, 1513, 1514, 1515};
    // Adds the eight bytes of holder and steed, four for each, which are not carried through the
    // file.
    for (int i = 1232; i < 1240; i++) {
        unused.push_back(i);
    }
    uint8_t in[HERO_RECORD_SIZE];
    for (int i = 0; i < HERO_RECORD_SIZE; i++) {
        // 37 is odd, so no value repeats within 256 neighbouring bytes and a field moved by a few
        // places cannot match by accident. The pattern begins 11, 48, 85.
        in[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    in[974] = 0; // the last byte of the illness text is always 0
    // Has to follow the fill. Saving writes zero in these places, so leftover pattern bytes there
    // could not come back equal.
    for (int i : unused) {
        in[i] = 0;
    }
    // The pattern gives fields values that no game would hold. Loading must take them as they are,
    // since a value corrected or clipped on the way would differ when saved.
    rest_hero(in);
    uint8_t out[HERO_RECORD_SIZE];
    save_hero(out);
    for (int i = 0; i < HERO_RECORD_SIZE; i++) {
        // Stops at the first difference and names its index, which can be looked up among the
        // offsets of the field table.
        ASSERT_EQ(out[i], in[i]) << "at " << i;
    }
}

TEST_F(HeroRecord, IllnessTextStaysTerminated) {
    uint8_t in[HERO_RECORD_SIZE];
    // Leaves no zero byte anywhere, so a terminator found after loading must have been put there
    // by rest_hero.
    std::memset(in, 'x', sizeof in);
    rest_hero(in);
    EXPECT_EQ(u.sick_cause[SICK_CAUSE_LEN - 1], '\0');
    // The full length shows that only the last byte was replaced. The text begins at 892 and its
    // last byte is 974, so 82 characters remain.
    EXPECT_EQ(std::strlen(u.sick_cause), static_cast<size_t>(SICK_CAUSE_LEN - 1));
}

// ---- flags ------------------------------------------------------------------------------------

TEST(FlagsRecord, EveryFieldLandsAtItsOffset) {
    // Has the same shape as the hero rows, but its setters write to the global flags.
    struct Case {
        const char *name;
        int offset;
        int width;
        std::function<void()> set;
        uint32_t expect;
    } cases[] = {
        {"autodig", 0, 1, [] { flags.autodig = 1; }, 1},
        {"debug_mode", 7, 1, [] { flags.debug_mode = 1; }, 1},
        {"turn_used", 24, 1, [] { flags.turn_used = 1; }, 1},
        {"verbose", 47, 1, [] { flags.verbose = 1; }, 1},
        {"prayconfirm", 48, 1, [] { flags.prayconfirm = 1; }, 1},
        {"scores_top", 52, 4, [] { flags.scores_top = 3; }, 3},
        {"scores_around", 56, 4, [] { flags.scores_around = 2; }, 2},
        {"next_ident", 60, 4, [] { flags.next_ident = 0x01020304; }, 0x01020304},
        {"moon_phase", 64, 4, [] { flags.moon_phase = 4; }, 4},
        {"suppress_alert", 68, 4, [] { flags.suppress_alert = 0x700; }, 0x700},
        {"arch_enemy_count", 72, 4, [] { flags.arch_enemy_count = 1; }, 1},
        {"travel_active", 76, 1, [] { flags.travel_active = 1; }, 1},
        {"run_style", 80, 4, [] { flags.run_style = 3; }, 3},
        {"warn_of_species", 84, 4, [] { flags.warn_of_species = 0x100; }, 0x100},
        {"warn_level", 88, 4, [] { flags.warn_level = 1; }, 1},
        {"djinni_count", 92, 4, [] { flags.djinni_count = 5; }, 5},
        {"ghost_count", 96, 4, [] { flags.ghost_count = 6; }, 6},
        {"pickup_burden", 100, 4, [] { flags.pickup_burden = 2; }, 2},
        {"init_role", 104, 4, [] { flags.init_role = -1; }, 0xFFFFFFFF},
        {"init_race", 108, 4, [] { flags.init_race = -2; }, 0xFFFFFFFE},
        {"init_gender", 112, 4, [] { flags.init_gender = 1; }, 1},
        {"init_align", 116, 4, [] { flags.init_align = 2; }, 2},
        {"random_all", 120, 4, [] { flags.random_all = 1; }, 1},
        {"pantheon_role", 124, 4, [] { flags.pantheon_role = 7; }, 7},
        {"pole_find_count", 128, 4, [] { flags.pole_find_count = 9; }, 9},
        {"inv_order[0]", 132, 1, [] { flags.inv_order[0] = 12; }, 12},
        {"inv_order[17]", 149, 1, [] { flags.inv_order[17] = 1; }, 1},
        {"pickup_types[0]", 150, 1, [] { flags.pickup_types[0] = 5; }, 5},
        {"disclose[0]", 168, 1, [] { flags.disclose[0] = 'n'; }, 'n'},
        {"disclose[5]", 173, 1, [] { flags.disclose[5] = 'y'; }, 'y'},
        {"menu_style", 174, 1, [] { flags.menu_style = 3; }, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // These tests have no fixture to reset the record, so each case clears it itself and then
        // sets its one field.
        std::memset(&flags, 0, sizeof flags);
        c.set();
        uint8_t out[FLAGS_RECORD_SIZE];
        // The same filler as for the hero: a byte that save_flags skips keeps 0xCC and is reported
        // as stray.
        std::memset(out, 0xCC, sizeof out);
        save_flags(out);
        // Negative choices are kept in full: init_role at -1 must read as four bytes of 0xFF and
        // init_race at -2 as 0xFFFFFFFE.
        EXPECT_EQ(le(out, c.offset, c.width), c.expect);
        for (int i = 0; i < FLAGS_RECORD_SIZE; i++) {
            // Neighbouring fields guard each other here. Setting inv_order[17] at 149, for
            // example, must leave pickup_types[0] at 150 untouched.
            if (i < c.offset || i >= c.offset + c.width) {
                ASSERT_EQ(out[i], 0) << "stray byte at " << i;
            }
        }
    }
}

TEST(FlagsRecord, RoundTripIsByteIdentical) {
    // The gaps between fields: 49 to 51 lie between prayconfirm and the four-byte scores_top, 77
    // to 79 between travel_active and run_style, and 175 follows menu_style.
    std::vector<int> padding = {49, 50, 51, 77, 78, 79, 175};
    uint8_t in[FLAGS_RECORD_SIZE];
    for (int i = 0; i < FLAGS_RECORD_SIZE; i++) {
        // 13 is odd, so no value repeats within 256 bytes and an exchange of two fields is
        // noticed.
        in[i] = static_cast<uint8_t>(i * 13 + 1);
    }
    // Padding is saved as zero, so the input must hold zero there for the final comparison to
    // succeed.
    for (int i : padding) {
        in[i] = 0;
    }
    std::memset(&flags, 0, sizeof flags);
    rest_flags(in);
    // Ties one field to its offset directly. The round trip alone would also pass if loading and
    // saving shared the same wrong place. The byte is 174 * 13 + 1 = 2263, which leaves 215, or
    // -41 in the signed field.
    EXPECT_EQ(flags.menu_style, static_cast<int8_t>(in[174]));
    uint8_t out[FLAGS_RECORD_SIZE];
    save_flags(out);
    for (int i = 0; i < FLAGS_RECORD_SIZE; i++) {
        // Covers every byte, so fields that have no row in the table above are checked here as
        // well.
        ASSERT_EQ(out[i], in[i]) << "at " << i;
    }
}

} // namespace
