// The fixed records of the level file: every field of the object, monster, trap and shop damage
// records at the offset and bit the file layout gives, nothing written anywhere else, and each
// read back into the same field.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/decl.h"
#include "core/options.h"
#include "core/record_io.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "monsters/makemon.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "society/shk.h"
#include "terrain/trap.h"

namespace {

// Builds a number from `width` bytes with the lowest byte first, so the bytes 0D 0C 0B 0A at `off`
// give 0x0A0B0C0D. It reads the raw bytes itself instead of going through record_reader, so a
// mistake shared by the reader and the writer cannot hide from the checks. `width` must be 1 to 4,
// as the result has 32 bits.
uint32_t le(const uint8_t *b, int off, int width) {
    uint32_t v = 0;
    for (int i = 0; i < width; i++) {
        // The cast comes before the shift: a plain uint8_t would be promoted to signed int, and a
        // byte of 0x80 or more moved up 24 places would run into the sign bit.
        v |= static_cast<uint32_t>(b[off + i]) << (8 * i);
    }
    return v;
}

// The bytes [offset, offset + width) hold `expect`; every other byte of the record is zero.
void expect_only(const uint8_t *out, int size, int offset, int width, uint32_t expect) {
    // Whole bytes are compared, so for a bit field this also checks its neighbours in the same
    // byte: "blessed" expects exactly 0x2 in byte 39, which fails if the bit of "cursed" is set as
    // well.
    EXPECT_EQ(le(out, offset, width), expect);
    for (int i = 0; i < size; i++) {
        if (i < offset || i >= offset + width) {
            // A failed ASSERT leaves only this helper, after the first stray byte; the calling
            // test goes on with its remaining steps and cases.
            ASSERT_EQ(out[i], 0) << "stray byte at " << i;
        }
    }
}

// One row of the object table: `set` changes a single field, and the row tells which bytes must
// then be nonzero and what they hold. `set` is a plain function pointer, so the lambdas in the
// table cannot capture anything.
struct ObjectCase {
    const char *name;
    int offset, width;
    void (*set)(object &, object_links &);
    // The value of the whole span at `offset`, not of the field alone. A bit field appears shifted
    // to its place: erosion2 = 2 starts at bit 2 of byte 40 and gives 0x8. A negative value
    // appears as its two's complement in the given width: enchantment = -3 gives 0xFD.
    uint32_t expect;
};

// Each case goes through two halves. The first writes an object with one field set and checks the
// raw bytes, which ties the field to its offset. The second reads those bytes into a new object
// and writes that one out again; since the first half has pinned what the writer does, equal bytes
// mean the value came back into the field it left.
TEST(ObjectRecord, EveryFieldLandsAtItsOffset) {
    // Rows with the same offset are bit fields sharing a byte, and their values must not overlap:
    // the eight flags of byte 39 run from 0x1 to 0x80, while in byte 40 erosion and erosion2 take
    // two bits each before the flags start at 0x10. A new field needs a row here, with a value
    // that shows both its place and its byte order.
    const ObjectCase cases[] = {
        {"next link", 0, 4, [](object &o, object_links &) { o.next = &o; }, 0x1},
        {"contents link", 8, 4, [](object &o, object_links &) { o.contents = &o; }, 0x1},
        {"id", 12, 4, [](object &o, object_links &) { o.id = 0x01020304; }, 0x1020304},
        {"x", 16, 1, [](object &o, object_links &) { o.x = 79; }, 0x4F},
        {"y", 17, 1, [](object &o, object_links &) { o.y = 20; }, 0x14},
        {"kind", 18, 2, [](object &o, object_links &) { o.kind = 0x1234; }, 0x1234},
        {"prior_kind", 20, 2, [](object &o, object_links &) { o.prior_kind = 0x0201; }, 0x201},
        {"total_weight", 24, 4, [](object &o, object_links &) { o.total_weight = 0xA0B0C0D0; },
         0xA0B0C0D0},
        {"quantity", 28, 4, [](object &o, object_links &) { o.quantity = -2; }, 0xFFFFFFFE},
        {"enchantment", 32, 1, [](object &o, object_links &) { o.enchantment = -3; }, 0xFD},
        {"class_code", 33, 1, [](object &o, object_links &) { o.class_code = 7; }, 0x7},
        {"letter", 34, 1, [](object &o, object_links &) { o.letter = 'q'; }, 0x71},
        {"artifact", 35, 1, [](object &o, object_links &) { o.artifact = 12; }, 0xC},
        {"alt_mode", 36, 1, [](object &o, object_links &) { o.alt_mode = 2; }, 0x2},
        {"place", 37, 1, [](object &o, object_links &) { o.place = 3; }, 0x3},
        {"timer_count", 38, 1, [](object &o, object_links &) { o.timer_count = 2; }, 0x2},
        {"cursed", 39, 1, [](object &o, object_links &) { o.cursed = 1; }, 0x1},
        {"blessed", 39, 1, [](object &o, object_links &) { o.blessed = 1; }, 0x2},
        {"unpaid", 39, 1, [](object &o, object_links &) { o.unpaid = 1; }, 0x4},
        {"free_of_charge", 39, 1, [](object &o, object_links &) { o.free_of_charge = 1; }, 0x8},
        {"detail_known", 39, 1, [](object &o, object_links &) { o.detail_known = 1; }, 0x10},
        {"look_known", 39, 1, [](object &o, object_links &) { o.look_known = 1; }, 0x20},
        {"bless_known", 39, 1, [](object &o, object_links &) { o.bless_known = 1; }, 0x40},
        {"proof_known", 39, 1, [](object &o, object_links &) { o.proof_known = 1; }, 0x80},
        {"erosion", 40, 1, [](object &o, object_links &) { o.erosion = 3; }, 0x3},
        {"erosion2", 40, 1, [](object &o, object_links &) { o.erosion2 = 2; }, 0x8},
        {"proofed", 40, 1, [](object &o, object_links &) { o.proofed = 1; }, 0x10},
        {"locked", 40, 1, [](object &o, object_links &) { o.locked = 1; }, 0x20},
        {"lock_broken", 40, 1, [](object &o, object_links &) { o.lock_broken = 1; }, 0x40},
        {"trapped", 40, 1, [](object &o, object_links &) { o.trapped = 1; }, 0x80},
        {"recharge_count", 41, 1, [](object &o, object_links &) { o.recharge_count = 5; }, 0x5},
        {"lit", 41, 1, [](object &o, object_links &) { o.lit = 1; }, 0x8},
        {"invisible", 41, 1, [](object &o, object_links &) { o.invisible = 1; }, 0x10},
        {"greased", 41, 1, [](object &o, object_links &) { o.greased = 1; }, 0x20},
        {"attachment", 41, 1, [](object &o, object_links &) { o.attachment = 2; }, 0x80},
        {"in_use", 42, 1, [](object &o, object_links &) { o.in_use = 1; }, 0x1},
        {"bypass", 42, 1, [](object &o, object_links &) { o.bypass = 1; }, 0x2},
        {"lit_by_hero", 42, 1, [](object &o, object_links &) { o.lit_by_hero = 1; }, 0x4},
        {"thrown_by_hero", 42, 1, [](object &o, object_links &) { o.thrown_by_hero = 1; }, 0x8},
        {"species", 44, 4, [](object &o, object_links &) { o.species = 612; }, 0x264},
        {"eaten", 48, 4, [](object &o, object_links &) { o.eaten = 0x00050006; }, 0x50006},
        {"age", 52, 4, [](object &o, object_links &) { o.age = -5; }, 0xFFFFFFFB},
        {"name_length", 56, 1, [](object &o, object_links &) { o.name_length = 17; }, 0x11},
        {"extra_length", 58, 2, [](object &o, object_links &) { o.extra_length = 0x0304; }, 0x304},
        {"worn_mask", 60, 4, [](object &o, object_links &) { o.worn_mask = 0x00400001; }, 0x400001},
    };
    for (const ObjectCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The object must start as all zeros, since expect_only treats anything outside the one
        // field under test as a stray byte.
        object o{};
        object_links links;
        c.set(o, links);
        // Zeroed first, so that bytes the field list passes over compare as zero instead of
        // holding whatever the stack had.
        uint8_t out[OBJ_FILE_SIZE] = {};
        record_writer w{out};
        // The same field list serves both directions: with a record_writer it stores the object,
        // with a record_reader it fills it. A pointer goes to file only as a mark that something
        // follows, which is why the two link rows expect 1 and not an address.
        object_fields(w, o, links);
        expect_only(out, OBJ_FILE_SIZE, c.offset, c.width, c.expect);

        object back{};
        object_links read_links;
        record_reader r{out};
        object_fields(r, back, read_links);
        // The reader reports through object_links whether a link was marked on file, since the
        // record alone cannot give a usable pointer.
        EXPECT_EQ(read_links.next, o.next != nullptr);
        EXPECT_EQ(read_links.contents, o.contents != nullptr);
        EXPECT_EQ(back.next, nullptr); // the chain reader makes the links, not the record
        // The pointers are put back by hand before the second write. The mark on file came from a
        // non-null pointer, so in the "next link" case leaving back.next null could turn the 1 at
        // offset 0 into 0 and make the comparison below fail for no fault of the reader.
        back.next = o.next;
        back.contents = o.contents;
        uint8_t again[OBJ_FILE_SIZE] = {};
        record_writer w2{again};
        object_fields(w2, back, read_links);
        // Compares the full record, so a value lost in reading shows up too: had quantity = -2 not
        // been read back, bytes 28 to 31 would be 0 here instead of FE FF FF FF.
        EXPECT_EQ(std::memcmp(out, again, sizeof out), 0);
    }
}

// Like ObjectCase, but `set` also gets an object, which gives the inventory and wielded rows
// something to point at, and the links, through which the form is passed.
struct MonsterCase {
    const char *name;
    int offset, width;
    void (*set)(monster &, monster_links &, object &);
    uint32_t expect;
};

// Follows the same write, check, read and rewrite steps as the object test. The difference is the
// form: it travels as a number in monster_links, not as a field the case sets in the monster.
TEST(MonsterRecord, EveryFieldLandsAtItsOffset) {
    // The flags from traitor to worm_number are checked as one two-byte group at offset 74,
    // because worm_number crosses the byte border: 31 shifted up by 7 is 0xF80, stored as the
    // bytes 80 0F. The timers that share a byte with a flag begin at bit 1, so flee_timer = 127
    // gives 0xFE and frozen_timer = 64 gives 0x80.
    const MonsterCase cases[] = {
        {"next link", 0, 4, [](monster &m, monster_links &, object &) { m.next = &m; }, 0x1},
        {"form", 4, 4, [](monster &, monster_links &l, object &) { l.form = 0x00001040; }, 0x1040},
        {"id", 8, 4, [](monster &m, monster_links &, object &) { m.id = 0x0A0B0C0D; }, 0xA0B0C0D},
        {"species_number", 12, 2,
         [](monster &m, monster_links &, object &) { m.species_number = 611; }, 0x263},
        {"movement", 14, 2, [](monster &m, monster_links &, object &) { m.movement = -12; },
         0xFFF4},
        {"experience_level", 16, 1,
         [](monster &m, monster_links &, object &) { m.experience_level = 49; }, 0x31},
        {"kill_align", 17, 1, [](monster &m, monster_links &, object &) { m.kill_align = -7; },
         0xF9},
        {"x", 18, 1, [](monster &m, monster_links &, object &) { m.x = 78; }, 0x4E},
        {"y", 19, 1, [](monster &m, monster_links &, object &) { m.y = 19; }, 0x13},
        {"believed_x", 20, 1, [](monster &m, monster_links &, object &) { m.believed_x = 5; }, 0x5},
        {"believed_y", 21, 1, [](monster &m, monster_links &, object &) { m.believed_y = 6; }, 0x6},
        {"track[0]", 22, 2,
         [](monster &m, monster_links &, object &) {
             // The two coordinates take a byte each, the first one lower, so 3 and 4 read together
             // as 0x403. Different values are used so that swapping them would be noticed.
             m.track[0][0] = 3;
             m.track[0][1] = 4;
         },
         0x403},
        {"track[3]", 28, 2,
         [](monster &m, monster_links &, object &) {
             // The last of the four track entries, at 22 + 3 * 2 = 28. Checking the first and the
             // last fixes the two-byte step between them.
             m.track[3][0] = 9;
             m.track[3][1] = 10;
         },
         0xA09},
        {"hp", 32, 4, [](monster &m, monster_links &, object &) { m.hp = 0x00010002; }, 0x10002},
        {"hp_max", 36, 4, [](monster &m, monster_links &, object &) { m.hp_max = 300; }, 0x12C},
        {"energy", 40, 4, [](monster &m, monster_links &, object &) { m.energy = 7; }, 0x7},
        {"energy_max", 44, 4, [](monster &m, monster_links &, object &) { m.energy_max = 8; }, 0x8},
        {"appearance", 48, 4,
         [](monster &m, monster_links &, object &) { m.appearance = 0x01000002; }, 0x1000002},
        {"appearance_kind", 52, 1,
         [](monster &m, monster_links &, object &) { m.appearance_kind = 3; }, 0x3},
        {"tameness", 53, 1, [](monster &m, monster_links &, object &) { m.tameness = 10; }, 0xA},
        {"intrinsics", 56, 4,
         [](monster &m, monster_links &, object &) { m.intrinsics = 0x80000001; }, 0x80000001},
        {"special_timer", 60, 4,
         [](monster &m, monster_links &, object &) { m.special_timer = 99; }, 0x63},
        {"birth_species", 64, 4,
         [](monster &m, monster_links &, object &) { m.birth_species = 47; }, 0x2F},
        {"female", 68, 1, [](monster &m, monster_links &, object &) { m.female = 1; }, 0x1},
        {"invisible", 68, 1, [](monster &m, monster_links &, object &) { m.invisible = 1; }, 0x2},
        {"invisible_blocked", 68, 1,
         [](monster &m, monster_links &, object &) { m.invisible_blocked = 1; }, 0x4},
        {"perm_invisible", 68, 1,
         [](monster &m, monster_links &, object &) { m.perm_invisible = 1; }, 0x8},
        {"shapechanger", 68, 1, [](monster &m, monster_links &, object &) { m.shapechanger = 5; },
         0x50},
        {"hidden", 68, 1, [](monster &m, monster_links &, object &) { m.hidden = 1; }, 0x80},
        {"cancelled", 69, 1, [](monster &m, monster_links &, object &) { m.cancelled = 1; }, 0x1},
        {"buried", 69, 1, [](monster &m, monster_links &, object &) { m.buried = 1; }, 0x2},
        {"speed", 69, 1, [](monster &m, monster_links &, object &) { m.speed = 2; }, 0x8},
        {"perm_speed", 69, 1, [](monster &m, monster_links &, object &) { m.perm_speed = 1; },
         0x10},
        {"revived", 69, 1, [](monster &m, monster_links &, object &) { m.revived = 1; }, 0x40},
        {"avenge", 69, 1, [](monster &m, monster_links &, object &) { m.avenge = 1; }, 0x80},
        {"fleeing", 70, 1, [](monster &m, monster_links &, object &) { m.fleeing = 1; }, 0x1},
        {"flee_timer", 70, 1, [](monster &m, monster_links &, object &) { m.flee_timer = 127; },
         0xFE},
        {"can_see", 71, 1, [](monster &m, monster_links &, object &) { m.can_see = 1; }, 0x1},
        {"blind_timer", 71, 1, [](monster &m, monster_links &, object &) { m.blind_timer = 3; },
         0x6},
        {"can_move", 72, 1, [](monster &m, monster_links &, object &) { m.can_move = 1; }, 0x1},
        {"frozen_timer", 72, 1, [](monster &m, monster_links &, object &) { m.frozen_timer = 64; },
         0x80},
        {"asleep", 73, 1, [](monster &m, monster_links &, object &) { m.asleep = 1; }, 0x1},
        {"stunned", 73, 1, [](monster &m, monster_links &, object &) { m.stunned = 1; }, 0x2},
        {"confused", 73, 1, [](monster &m, monster_links &, object &) { m.confused = 1; }, 0x4},
        {"peaceful", 73, 1, [](monster &m, monster_links &, object &) { m.peaceful = 1; }, 0x8},
        {"trapped", 73, 1, [](monster &m, monster_links &, object &) { m.trapped = 1; }, 0x10},
        {"leashed", 73, 1, [](monster &m, monster_links &, object &) { m.leashed = 1; }, 0x20},
        {"summoned", 73, 1, [](monster &m, monster_links &, object &) { m.summoned = 1; }, 0x40},
        {"hero_kill_credit", 73, 1,
         [](monster &m, monster_links &, object &) { m.hero_kill_credit = 1; }, 0x80},
        {"traitor", 74, 2, [](monster &m, monster_links &, object &) { m.traitor = 1; }, 0x1},
        {"is_shopkeeper", 74, 2, [](monster &m, monster_links &, object &) { m.is_shopkeeper = 1; },
         0x2},
        {"is_minion", 74, 2, [](monster &m, monster_links &, object &) { m.is_minion = 1; }, 0x4},
        {"is_guard", 74, 2, [](monster &m, monster_links &, object &) { m.is_guard = 1; }, 0x8},
        {"is_gypsy", 74, 2, [](monster &m, monster_links &, object &) { m.is_gypsy = 1; }, 0x10},
        {"is_priest", 74, 2, [](monster &m, monster_links &, object &) { m.is_priest = 1; }, 0x20},
        {"is_arch_enemy", 74, 2, [](monster &m, monster_links &, object &) { m.is_arch_enemy = 1; },
         0x40},
        {"worm_number", 74, 2, [](monster &m, monster_links &, object &) { m.worm_number = 31; },
         0xF80},
        {"strategy", 76, 4, [](monster &m, monster_links &, object &) { m.strategy = 0x40000000; },
         0x40000000},
        {"traps_seen", 80, 4,
         [](monster &m, monster_links &, object &) { m.traps_seen = 0x00200001; }, 0x200001},
        {"last_move", 84, 4, [](monster &m, monster_links &, object &) { m.last_move = 12345; },
         0x3039},
        {"gold", 88, 4, [](monster &m, monster_links &, object &) { m.gold = 500; }, 0x1F4},
        {"inventory link", 92, 4, [](monster &m, monster_links &, object &o) { m.inventory = &o; },
         0x1},
        {"wielded link", 96, 4, [](monster &m, monster_links &, object &o) { m.wielded = &o; },
         0x1},
        {"worn_mask", 100, 4,
         [](monster &m, monster_links &, object &) { m.worn_mask = 0x00000102; }, 0x102},
        {"weapon_check", 104, 1, [](monster &m, monster_links &, object &) { m.weapon_check = 3; },
         0x3},
        {"name_length", 105, 1, [](monster &m, monster_links &, object &) { m.name_length = 9; },
         0x9},
        {"extension_length", 106, 2,
         [](monster &m, monster_links &, object &) { m.extension_length = 0x0128; }, 0x128},
        {"eating_timer", 108, 4, [](monster &m, monster_links &, object &) { m.eating_timer = 6; },
         0x6},
    };
    for (const MonsterCase &c : cases) {
        SCOPED_TRACE(c.name);
        monster m{};
        // Only its address matters, as the target of the carried and wielded links. It is declared
        // inside the loop body, so it outlives both writes of the case.
        object carried{};
        monster_links links;
        c.set(m, links, carried);
        uint8_t out[MON_FILE_SIZE] = {};
        record_writer w{out};
        monster_fields(w, m, links);
        // For the link rows this also proves that no part of the address reaches the file: the
        // four bytes must be exactly 1.
        expect_only(out, MON_FILE_SIZE, c.offset, c.width, c.expect);

        monster back{};
        monster_links read_links;
        record_reader r{out};
        monster_fields(r, back, read_links);
        EXPECT_EQ(read_links.next, m.next != nullptr);
        EXPECT_EQ(read_links.inventory, m.inventory != nullptr);
        EXPECT_EQ(read_links.wielded, m.wielded != nullptr);
        // The form has to come back as the same number; turning it into a pointer is left to
        // whoever uses the links.
        EXPECT_EQ(read_links.form, links.form);
        // As with objects, the links come back as marks only, so the second write needs the
        // original pointers to produce the same bytes.
        back.next = m.next;
        back.inventory = m.inventory;
        back.wielded = m.wielded;
        uint8_t again[MON_FILE_SIZE] = {};
        record_writer w2{again};
        monster_fields(w2, back, read_links);
        EXPECT_EQ(std::memcmp(out, again, sizeof out), 0);
    }
}

// One row of the trap table. There is no links argument, since trap_fields takes the trap alone.
struct TrapCase {
    const char *name;
    int offset, width;
    void (*set)(trap &);
    uint32_t expect;
};

// A trap with nothing set and no far end. Zeros would not do for launch2, as 0 is an ordinary
// coordinate value, while -1 is what the reader gives for a trap without one. It also sharpens the
// byte check: if the writer stored launch2 for other kinds, bytes 12 and 13 would hold FF and
// expect_only would report them.
trap blank_trap() {
    trap t{};
    t.launch2_x = t.launch2_y = -1;
    return t;
}

TEST(TrapRecord, EveryFieldLandsAtItsOffset) {
    // Byte 10 is shared: the kind lies in the low five bits, so 22 gives 0x16, and the three flags
    // take 0x20, 0x40 and 0x80. The kind used in the table must not be ROLLING_BOULDER_TRAP,
    // because its far end would then be written and break the check on stray bytes.
    const TrapCase cases[] = {
        {"tx", 4, 1, [](trap &t) { t.tx = 70; }, 0x46},
        {"ty", 5, 1, [](trap &t) { t.ty = 15; }, 0xF},
        {"dst.dnum", 6, 1, [](trap &t) { t.dst.dnum = 3; }, 0x3},
        {"dst.dlevel", 7, 1, [](trap &t) { t.dst.dlevel = 2; }, 0x2},
        {"launch_x", 8, 1, [](trap &t) { t.launch_x = 11; }, 0xB},
        {"launch_y", 9, 1, [](trap &t) { t.launch_y = 12; }, 0xC},
        {"kind", 10, 1, [](trap &t) { t.kind = 22; }, 0x16},
        {"seen", 10, 1, [](trap &t) { t.seen = 1; }, 0x20},
        {"once", 10, 1, [](trap &t) { t.once = 1; }, 0x40},
        {"made_by_hero", 10, 1, [](trap &t) { t.made_by_hero = 1; }, 0x80},
    };
    for (const TrapCase &c : cases) {
        SCOPED_TRACE(c.name);
        trap t = blank_trap();
        c.set(t);
        uint8_t out[TRAP_FILE_SIZE] = {};
        record_writer w{out};
        trap_fields(w, t);
        expect_only(out, TRAP_FILE_SIZE, c.offset, c.width, c.expect);
        // Starts from zeros and not from blank_trap, so that the -1 found in launch2_x at the end
        // can only have come from the reader.
        trap back{};
        record_reader r{out};
        trap_fields(r, back);
        uint8_t again[TRAP_FILE_SIZE] = {};
        record_writer w2{again};
        trap_fields(w2, back);
        EXPECT_EQ(std::memcmp(out, again, sizeof out), 0);
        EXPECT_EQ(back.launch2_x, -1); // only a rolling boulder trap has a far end
    }
}

// Covers the one case where the kind decides what other bytes mean: bytes 12 and 13 are the far
// end for a rolling boulder trap and are ignored for a different kind.
TEST(TrapRecord, ARollingBoulderKeepsItsFarEndAndNoOtherTrapDoes) {
    trap t = blank_trap();
    t.kind = ROLLING_BOULDER_TRAP;
    t.launch2_x = 30;
    t.launch2_y = 8;
    uint8_t out[TRAP_FILE_SIZE] = {};
    record_writer w{out};
    trap_fields(w, t);
    // The whole byte equals the kind because none of the three flags above it is set.
    EXPECT_EQ(out[10], ROLLING_BOULDER_TRAP);
    EXPECT_EQ(out[12], 30);
    EXPECT_EQ(out[13], 8);
    trap back{};
    record_reader r{out};
    trap_fields(r, back);
    EXPECT_EQ(back.launch2_x, 30);
    EXPECT_EQ(back.launch2_y, 8);

    // stray bytes where another kind has no far end are not taken for one
    out[10] = 3;
    // Bytes 12 and 13 still hold 30 and 8 from the write above; only the kind in byte 10 has
    // changed. The reader must therefore look at the kind before it takes the far end. Starting
    // from zeros shows that it sets -1 itself.
    trap other{};
    record_reader r2{out};
    trap_fields(r2, other);
    EXPECT_EQ(other.launch2_x, -1);
    EXPECT_EQ(other.launch2_y, -1);
}

// The steps are those of the trap test. The table starts at offset 4, and bytes 0 to 3 are
// expected to stay zero in all its cases.
TEST(ShopDamageRecord, EveryFieldLandsAtItsOffset) {
    struct DamageCase {
        const char *name;
        int offset, width;
        void (*set)(shop_damage &);
        uint32_t expect;
    };
    const DamageCase cases[] = {
        {"when", 4, 4, [](shop_damage &d) { d.when = 123456; }, 123456},
        {"cost", 8, 4, [](shop_damage &d) { d.cost = 400; }, 400},
        {"x", 12, 1, [](shop_damage &d) { d.x = 79; }, 79},
        {"y", 13, 1, [](shop_damage &d) { d.y = 20; }, 20},
        {"terrain", 14, 1, [](shop_damage &d) { d.terrain = 22; }, 22},
    };
    for (const DamageCase &c : cases) {
        SCOPED_TRACE(c.name);
        shop_damage d{};
        // Set on purpose to something other than null: objects and monsters store a 1 for such a
        // pointer, and if damage records did the same, expect_only would find a stray byte.
        d.next = &d; // a link is never on file
        c.set(d);
        uint8_t out[SHOP_DAMAGE_FILE_SIZE] = {};
        record_writer w{out};
        damage_fields(w, d);
        expect_only(out, SHOP_DAMAGE_FILE_SIZE, c.offset, c.width, c.expect);
        shop_damage back{};
        record_reader r{out};
        damage_fields(r, back);
        uint8_t again[SHOP_DAMAGE_FILE_SIZE] = {};
        record_writer w2{again};
        damage_fields(w2, back);
        EXPECT_EQ(std::memcmp(out, again, sizeof out), 0);
        // Reading must leave the link null, so that whoever builds the damage list can join the
        // entries without meeting a leftover pointer.
        EXPECT_EQ(back.next, nullptr);
    }
}

} // namespace

// One row of the map cell table. As in the other tables, `expect` is the value of the full span,
// with bit fields already shifted: lit = 1 is 0x40 in byte 6.
struct CellCase {
    const char *name;
    int offset, width;
    void (*set)(map_cell &);
    uint32_t expect;
};

// Every field of a map cell at the byte and bit the level files have always kept it at.
TEST(CellRecord, EveryFieldLandsAtItsByteAndBit) {
    // Bytes 6 and 7 are packed full. In byte 6 info takes the low five bits (0x1F), followed by
    // horizontal, lit and was_lit; in byte 7 room_number takes six (0x3F), followed by room_edge
    // and door_warned. There is no spare bit, so a wider field or a new flag would change the
    // layout of existing files.
    const CellCase cases[] = {
        {"memory", 0, 4, [](map_cell &c) { c.memory = 0x89ABCDEF; }, 0x89ABCDEF},
        {"terrain", 4, 1, [](map_cell &c) { c.terrain = 37; }, 37},
        {"seen_from", 5, 1, [](map_cell &c) { c.seen_from = 0xA5; }, 0xA5},
        {"info", 6, 1, [](map_cell &c) { c.info = 0x1F; }, 0x1F},
        {"horizontal", 6, 1, [](map_cell &c) { c.horizontal = 1; }, 0x20},
        {"lit", 6, 1, [](map_cell &c) { c.lit = 1; }, 0x40},
        {"was_lit", 6, 1, [](map_cell &c) { c.was_lit = 1; }, 0x80},
        {"room_number", 7, 1, [](map_cell &c) { c.room_number = 0x3F; }, 0x3F},
        {"room_edge", 7, 1, [](map_cell &c) { c.room_edge = 1; }, 0x40},
        {"door_warned", 7, 1, [](map_cell &c) { c.door_warned = 1; }, 0x80},
    };
    for (const CellCase &c : cases) {
        SCOPED_TRACE(c.name);
        map_cell cell{};
        c.set(cell);
        uint8_t out[CELL_FILE_SIZE] = {};
        record_writer w{out};
        cell_fields(w, cell);
        // The rows together touch all the bytes from 0 to 7, and for each row the bytes outside
        // its span must be zero.
        expect_only(out, CELL_FILE_SIZE, c.offset, c.width, c.expect);
        map_cell back{};
        record_reader r{out};
        cell_fields(r, back);
        uint8_t again[CELL_FILE_SIZE] = {};
        record_writer w2{again};
        cell_fields(w2, back);
        EXPECT_EQ(std::memcmp(out, again, sizeof out), 0);
        // the word the level writer compares runs by and writes holds the same bytes
        const uint64_t word = cell_word(cell);
        // The lower 32 bits of the word must match file bytes 0 to 3, and the upper 32 bits must
        // match bytes 4 to 7. In the "terrain" case the lower half is 0 and the value 37 lies in
        // the upper half. A field moved in cell_fields has to move in cell_word too, or one of
        // these two checks fails.
        EXPECT_EQ(uint32_t(word), get32(out));
        EXPECT_EQ(uint32_t(word >> 32), get32(out + 4));
    }
}

// A text field of a record is written up to its ending zero and then as zeros, whatever the field
// held past the text (a longer text before it, what the heap left): the fruit's name, a special
// level's name.
TEST(TextField, WritesZerosPastTheText) {
    // `write` fills the text field with `stale`, puts `text` over its start and returns the record
    // as written. `at` is where the field begins in that record and `size` is its length, ending
    // zero included.
    struct text_case {
        const char *name;
        std::vector<uint8_t> (*write)(const char *stale, const char *text);
        size_t at, size;
    } cases[] = {
        {"fruit name",
         [](const char *stale, const char *text) {
             fruit_entry f{};
             // Copies as many bytes as the field has, so `stale` must be at least that long; a
             // longer field needs a longer filler.
             std::memcpy(f.fname, stale, sizeof f.fname);
             // The + 1 brings the ending zero along. With "mango" the field then holds six bytes
             // of text and terminator, with the old filler still behind them.
             std::memcpy(f.fname, text, std::strlen(text) + 1);
             std::vector<uint8_t> out(FRUIT_RECORD_SIZE, 0);
             record_writer w{out.data()};
             fruit_fields(w, f);
             return out;
         },
         0, 32},
        {"special level",
         [](const char *stale, const char *text) {
             special_level_node n{};
             // The same preparation as for the fruit, on a shorter field that starts at byte 6 of
             // its record, so a text field that is not at the front is tested too.
             std::memcpy(n.proto, stale, sizeof n.proto);
             std::memcpy(n.proto, text, std::strlen(text) + 1);
             std::vector<uint8_t> out(SP_LEV_NODE_SIZE, 0);
             record_writer w{out.data()};
             sp_lev_fields(w, n);
             return out;
         },
         6, 15},
    };
    // The filler is nonzero throughout, so a byte of it that reaches the record cannot be mistaken
    // for padding.
    const char stale[] = "\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE"
                         "\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE\xEE";
    for (const text_case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> out = c.write(stale, "mango");
        // Six bytes, so the zero that ends the five letters is compared as well.
        EXPECT_EQ(std::memcmp(out.data() + c.at, "mango", 6), 0);
        // From just past the terminator to the end of the field: bytes 6 to 31 for the fruit name
        // and 12 to 20 for the special level. A writer that copied the field as it lies in memory
        // would fail here with the filler.
        for (size_t i = c.at + 6; i < c.at + c.size; i++) {
            EXPECT_EQ(out[i], 0) << "byte " << i;
        }
        // a field whose text fills it is written whole
        const std::string full(c.size - 1, 'k');
        // The longest text that fits: 31 letters for the fruit name and 14 for the special level,
        // each with its zero in the last byte. No filler is left in the field this time.
        const std::vector<uint8_t> whole = c.write(stale, full.c_str());
        // Comparing c.size bytes takes in the zero that c_str() supplies after the last letter, so
        // a writer that cut the text short or dropped its terminator would be caught.
        EXPECT_EQ(std::memcmp(whole.data() + c.at, full.c_str(), c.size), 0);
    }
}
