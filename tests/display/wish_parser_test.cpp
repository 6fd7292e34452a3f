// The wish parser: what a typed description gives, in English and in Japanese, the limits that
// keep wishes honest, and texts of any length or bytes.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/artifact.h"
#include "core/hero_fixture.h"
#include "core/options.h"
#include "core/timeout.h"
#include "display/objnam.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"
#include "society/shk.h"
#include "support/english_names.h"
#include "support/quiet_port.h"

namespace {

class WishParser : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        u.x = 10;
        u.y = 10;
        flags.debug_mode = 0;
        test_support::fill_quiet_port(windowprocs);
    }
    void TearDown() override {
        for (object *o : made) {
            delete_contents(o); // a box or a bag wished for comes filled
            obj_stop_timers(o);
            dealloc_obj(o);
        }
        made.clear();
        HeroTest::TearDown();
    }
    // The parser's answer to a typed text (copied, for the parser rewrites its input).
    object *wish(const std::string &text, bool from_user = true) {
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s", text.c_str());
        object *o = readobjnam(buf, &nothing, from_user);
        if (o && o != &nothing && o != &zeroobj) {
            made.push_back(o);
        }
        return o;
    }
    // The object a text must give; a failure, and a blank record to read on, when it gives none.
    object *must(const std::string &text) {
        object *o = wish(text);
        if (!o || o == &zeroobj || o == &nothing) {
            ADD_FAILURE() << "no object for " << test_support::as_utf8(text);
            blank = zeroobj;
            return &blank;
        }
        return o;
    }
    object nothing = zeroobj;
    object blank = zeroobj;
    std::vector<object *> made;
};

TEST_F(WishParser, DescriptionsNameTheirKinds) {
    struct row {
        const char *text;
        int kind;
        int quantity; // 0: not checked
    } rows[] = {
        {"speed boots", SPEED_BOOTS, 1},
        {"2 pairs of speed boots", SPEED_BOOTS, 1}, // boots do not merge, whatever the count
        {"2 arrow", ARROW, 2},
        {"cloak of invisibility", CLOAK_OF_INVISIBILITY, 1},
        {"invisibility cloak", CLOAK_OF_INVISIBILITY, 1},
        {"potion of healing", POT_HEALING, 0},
        {"healing potion", POT_HEALING, 0},
        {"wand of digging", WAN_DIGGING, 1},
        {"dwarven mattock", DWARVISH_MATTOCK, 1},
        {"elvish cloak", ELVEN_CLOAK, 1},
        {"red dragon scales", RED_DRAGON_SCALES, 1},
        {"red dragon scale mail", RED_DRAGON_SCALE_MAIL, 1},
        {"holy water", POT_WATER, 0},
        {"Amulet of Yendor", FAKE_AMULET_OF_YENDOR, 1},
        {"magic lamp", OIL_LAMP, 1},
        {"Bell of Opening", BELL, 1},
        {"blue glass", WORTHLESS_BLUE_GLASS, 0},
        {"BoH", BAG_OF_HOLDING, 1},
        {"grey dragon scales", GRAY_DRAGON_SCALES, 1},
        {"spinach", TIN, 0},
        {"kabuto", HELMET, 1},
        {"corpse of jackal", CORPSE, 0},
        // Japanese: names through the reverse translation, counts with counter words
        {"矢", ARROW, 0},
        {"２本の矢", ARROW, 2},
        {"三本の矢", ARROW, 3},
        {"長剣", LONG_SWORD, 1},
        {"回復の薬", POT_HEALING, 0},
        {"穴掘りの杖", WAN_DIGGING, 1},
        {"速さの靴", SPEED_BOOTS, 1},
        {"ジャッカルの死体", CORPSE, 0},
        {"ホウレン草の缶詰", TIN, 0},
        {"祝福された　長剣", LONG_SWORD, 1}, // the full-width space goes
        // the class word at the end gives the class in front of the translated name
        {"識別の巻物", SCR_IDENTIFY, 0},
        {"識別の魔法書", SPE_IDENTIFY, 1},
        {"争いの指輪", RIN_CONFLICT, 1},
        {"丸薬", PILL, 0}, // a pill is no potion
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        object *o = wish(r.text);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o, &zeroobj);
        ASSERT_NE(o, &nothing);
        EXPECT_EQ(o->kind, r.kind);
        if (r.quantity) {
            EXPECT_EQ(o->quantity, r.quantity);
        }
    }
}

TEST_F(WishParser, FailuresNothingAndGold) {
    for (const char *t : {"red dragon", "broken glass", "xyzzy", "frobbing widget", "3 widgets"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(wish(t), nullptr);
    }
    // an unknown name of a known class is some object of that class
    EXPECT_EQ(wish("wand of frobbing")->class_code, WAND_CLASS);
    for (const char *t : {"nothing", "NIL", "none"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(wish(t), &nothing);
    }
    u.gold = 0;
    EXPECT_EQ(wish("10000枚の金貨"), &zeroobj);
    EXPECT_EQ(u.gold, 5000);
    EXPECT_TRUE(said("5000枚の金貨．"));
    hero_lines().clear();
    EXPECT_EQ(wish("$", false), &zeroobj); // a kit line: gold, no message
    EXPECT_EQ(u.gold, 5001);
    EXPECT_TRUE(hero_lines().empty());
    flags.debug_mode = 1;
    EXPECT_EQ(wish("10000 gold piece"), &zeroobj);
    EXPECT_EQ(u.gold, 15001);
}

// A wish typed in the English plural asks for what its singular does.
TEST_F(WishParser, EnglishPluralsAskForWhatTheirSingularsDo) {
    flags.debug_mode = 1; // the counts asked for stand
    struct row {
        const char *text;
        int kind;
        int quantity; // 0: not checked
    } rows[] = {
        {"2 potions of healing", POT_HEALING, 2},
        {"2 blessed scrolls of enchant armor", SCR_ENCHANT_ARMOR, 2},
        {"3 daggers", DAGGER, 3},
        {"2 arrows", ARROW, 2},
        {"2 healing potions", POT_HEALING, 2},
        {"3 knives", KNIFE, 3},
        {"2 battle-axes", BATTLE_AXE, 0},
        {"3 rubies", RUBY, 3},
        {"2 worthless pieces of blue glass", WORTHLESS_BLUE_GLASS, 2},
        {"3 torches", TORCH, 0},
        {"2 eucalyptus leaves", EUCALYPTUS_LEAF, 2},
        {"2 fortune cookies", FORTUNE_COOKIE, 2},
        {"2 cream pies", CREAM_PIE, 2},
        {"2 oranges", ORANGE, 2},
        {"2 newt corpses", CORPSE, 0},
        {"2 corpses of newt", CORPSE, 0},
        {"2 tins of spinach", TIN, 0},
        {"2 rings of protection from shape changers", RIN_PROTECTION_FROM_SHAPE_CHANGERS, 0},
        {"2 amulets versus poison", AMULET_VERSUS_POISON, 0},
        {"2 becs de corbin", BEC_DE_CORBIN, 0},
        {"2 pairs of speed boots", SPEED_BOOTS, 0},
        // names that look plural already stay as they are
        {"detect monsters", SPE_DETECT_MONSTERS, 0},
        {"lenses", LENSES, 0},
        {"aklys", AKLYS, 0},
        {"AoLS", AMULET_OF_LIFE_SAVING, 0},
        {"gauntlets of power", GAUNTLETS_OF_POWER, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        object *o = wish(r.text);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o, &zeroobj);
        EXPECT_EQ(o->kind, r.kind);
        if (r.quantity) {
            EXPECT_EQ(o->quantity, r.quantity);
        }
    }
    EXPECT_EQ(must("2 newt corpses")->species, PM_NEWT);
    // a label is read as it is, whatever its last letter
    EXPECT_EQ(must(std::string("2 scrolls labeled ") + obj_appearance(SCR_EARTH))->kind, SCR_EARTH);
    EXPECT_EQ(must("tins of spinach")->enchantment, 1); // spinach
    u.gold = 0;
    EXPECT_EQ(wish("2000 gold pieces"), &zeroobj);
    EXPECT_EQ(u.gold, 2000);
    init_artifacts();
    object *eyes = must("the Eyes of the Overworld"); // an artifact's name is its own
    EXPECT_EQ(eyes->kind, LENSES);
    ASSERT_NE(obj_name(eyes), nullptr);
    EXPECT_STREQ(obj_name(eyes), "The Eyes of the Overworld");
}

// Every kind that its English name asks for comes as well when asked for by the plural.
TEST_F(WishParser, EveryKindComesByItsNameInThePlural) {
    flags.debug_mode = 1;
    int checked = 0;
    for (const test_support::english_name &n : test_support::english_object_names()) {
        if (n.appearance) {
            continue; // appearances many kinds share; the name table test reads them
        }
        object *one = wish("2 " + n.one);
        if (!one || one == &zeroobj || one->kind != n.kind) {
            continue; // a name another kind answers first, or a random pick of a range
        }
        const std::string many = "2 " + test_support::english_plural(n.one);
        SCOPED_TRACE(many);
        object *o = wish(many);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o, &zeroobj);
        EXPECT_EQ(o->kind, n.kind);
        ++checked;
    }
    EXPECT_GT(checked, 450);
}

TEST_F(WishParser, StateWordsAndTheirJapanese) {
    object *o = must("holy water");
    EXPECT_TRUE(o->blessed);
    o = must("unholy water");
    EXPECT_EQ(o->kind, POT_WATER);
    EXPECT_TRUE(o->cursed);
    o = must("聖水");
    EXPECT_EQ(o->kind, POT_WATER);
    EXPECT_TRUE(o->blessed);
    o = must("呪われた長剣");
    EXPECT_TRUE(o->cursed);
    o = must("rustproof long sword");
    EXPECT_TRUE(o->proofed);
    o = must("very rusty long sword");
    EXPECT_EQ(o->erosion, 2);
    o = must("thoroughly corroded long sword");
    EXPECT_EQ(o->erosion2, 3);
    o = must("greased long sword");
    EXPECT_TRUE(o->greased);
    o = must("ホウレン草の缶詰");
    EXPECT_EQ(o->kind, TIN);
    EXPECT_EQ(o->enchantment, 1); // spinach
    o = must("empty tin");
    EXPECT_EQ(o->enchantment, 0);
    EXPECT_EQ(o->species, -1);
    o = must("blessed");
    ASSERT_NE(o, nullptr); // a random object of a random class
    EXPECT_TRUE(o->blessed);
    u.luck = -3;
    o = must("blessed long sword");
    EXPECT_FALSE(o->blessed); // an unlucky hero's blessing turns
    EXPECT_TRUE(o->cursed);
}

TEST_F(WishParser, EnchantmentsChargesAndTheirBounds) {
    flags.debug_mode = 1; // the asked values stand
    struct row {
        const char *text;
        int enchantment;
        int recharged; // -1: not checked
    } rows[] = {
        {"+3 long sword", 3, -1},
        {"+三 long sword", 3, -1},
        {"long sword (3)", 3, -1},
        {"＋３ long sword", 3, -1},
        {"-2 long sword", -2, -1},
        {"+999999999999 long sword", 127, -1},
        {"-99999 long sword", -127, -1},
        {"wand of digging (0:8)", 8, 0},
        {"wand of digging (9:8)", 8, 7},
        {"wand of digging (9:8", 999, 0}, // no closing parenthesis: nothing asked
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        object *o = wish(r.text);
        ASSERT_NE(o, nullptr);
        if (r.enchantment != 999) {
            EXPECT_EQ(o->enchantment, r.enchantment);
        }
        if (r.recharged >= 0) {
            EXPECT_EQ(o->recharge_count, r.recharged);
        }
    }
    EXPECT_TRUE(must("-2 long sword")->cursed);
}

TEST_F(WishParser, OutsideDebugModeTheAskedValuesAreHeldDown) {
    for (int i = 0; i < 20; ++i) {
        object *o = must("blessed +7 long sword");
        EXPECT_LT(o->enchantment, 7); // 7 is above any rnd(5)
        o = must("wand of digging (0:8)");
        EXPECT_LE(o->enchantment, 8);
        o = must("20 dagger");
        EXPECT_NE(o->quantity, 20); // 20 is never below rnd(6)
        o = must("wand of wishing");
        EXPECT_LE(o->enchantment, 0);
        EXPECT_EQ(o->recharge_count, 1);
    }
    object *plain = must("heavy iron ball");
    object *very = must("very heavy iron ball");
    EXPECT_EQ(very->total_weight, plain->total_weight + 160);
    flags.debug_mode = 1;
    EXPECT_EQ(must("Amulet of Yendor")->kind, AMULET_OF_YENDOR);
    EXPECT_EQ(must("20 dagger")->quantity, 20);
}

TEST_F(WishParser, ArtifactsByNameInBothLanguages) {
    for (const char *t : {"Excalibur", "エクスカリバー", "エクスカリバーと名づけられた長剣",
                          "long sword named Excalibur"}) {
        SCOPED_TRACE(t);
        init_artifacts();
        object *o = must(t);
        EXPECT_EQ(o->kind, LONG_SWORD);
        ASSERT_NE(obj_name(o), nullptr);
        EXPECT_STREQ(obj_name(o), "Excalibur");
    }
}

TEST_F(WishParser, CalledNamesSearchTheirRange) {
    objects[HELM_OF_TELEPATHY].called_name = const_cast<char *>("telepathy");
    object *o = must("helm called telepathy");
    objects[HELM_OF_TELEPATHY].called_name = nullptr;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->kind, HELM_OF_TELEPATHY);
}

// Texts no person would type: any length, broken two-byte characters, control bytes. The
// parser answers each without running past its buffers.
TEST_F(WishParser, AnyBytesAreReadSafely) {
    std::vector<std::string> texts = {
        "",
        " ",
        "\x01\x02\x1b\x7f",
        "\xA4",           // a first byte with nothing after it
        "long sword\xA4", // and at the end of a name
        "\xFF\xFF\xFF\xFF",
        "\x80"
        "a\x80"
        "b",
        "(((((",
        "(:)",
        "+",
        "-",
        "a",
        "a (",
        "1 (lit)",
        "named ",
        " named  called  labeled ",
        "pair of ",
        "scales",
        "corpse of ",
        "の缶",
        "の死体の死体の死体",
    };
    std::string grow;
    while (grow.size() < 250) {
        grow += "聖水"; // each grows to 11 bytes when rewritten
    }
    texts.push_back(grow);
    std::string prefixes;
    while (prefixes.size() < 240) {
        prefixes += "blessed ";
    }
    texts.push_back(prefixes + "long sword");
    std::string runs;
    while (runs.size() < 250) {
        runs += "長剣 ";
    }
    texts.push_back(runs);
    texts.push_back(std::string(255, '9'));
    texts.push_back(std::string(255, '('));
    texts.push_back(std::string(254, 'x') + "\xB0");
    for (const std::string &t : texts) {
        SCOPED_TRACE(t);
        for (int debug : {0, 1}) {
            flags.debug_mode = static_cast<boolean>(debug);
            object *o = wish(t);
            if (o && o != &zeroobj && o != &nothing) {
                EXPECT_GE(o->enchantment, -127);
                EXPECT_LE(o->recharge_count, 7);
            }
        }
    }
    // a text of 255 bytes with every byte set
    for (int b = 1; b < 256; ++b) {
        std::string t(255, static_cast<char>(b));
        SCOPED_TRACE(b);
        (void)wish(t);
    }
}

} // namespace
