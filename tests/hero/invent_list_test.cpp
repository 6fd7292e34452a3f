// Inventory listings: class names, entry lines, the inventory menu and the class listing.
#include "combat/polyself.h"
#include "magic/wield.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "tests/hero/invent_fixture.h"

#include <algorithm>
#include <cstdio>

#include "support/seen.h"

namespace invtest {
namespace {

using cmdtest::menus;
using cmdtest::messages;

// The '>' rows pass a plain character where the others pass a class constant, so let_to_name has
// to give a heading for it too. The two unpaid rows expect the ordinary name with 未払いの in front: 薬
// becomes 未払いの薬.
TEST_F(PackTest, ClassNamesAndTheirUnpaidForms) {
    struct row {
        int cls;
        bool unpaid;
        const char *want;
    };
    const row rows[] = {
        {WEAPON_CLASS, false, "武器"},      {ARMOR_CLASS, false, "鎧"},
        {COIN_CLASS, false, "金貨"},        {ROCK_CLASS, false, "岩または彫像"},
        {VENOM_CLASS, false, "毒"},         {'>', false, "詰められた道具"},
        {POTION_CLASS, true, "未払いの薬"}, {'>', true, "未払いの詰められた道具"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.want);
        EXPECT_STREQ(let_to_name(r.cls, r.unpaid), r.want);
    }
    // Runs after the loop, once every returned name has been compared, so no row reads a name
    // after the release.
    free_invbuf();
}

// xprname gets the letter 'c' both times, but the arrows carry 'k'. The first call must print 'k';
// once fixinv is 0 the letter passed in wins and 'c' is printed. The fourth argument decides the
// closing "．": true adds it, false leaves it off.
TEST_F(PackTest, EntryLineShowsTheOwnLetterOnlyWithFixedLetters) {
    object *a = addinv(make(ARROW, 4));
    a->letter = 'k';
    // Copied into a string of its own, so the expected text stays put while xprname builds its
    // line.
    std::string name = doname(a);
    EXPECT_TEXT_EQ(std::string(xprname(a, nullptr, 'c', true, 0, 0)), "k - " + name + "．");
    flags.fixinv = 0;
    EXPECT_EQ(std::string(xprname(a, nullptr, 'c', false, 0, 0)), "c - " + name);
}

// Covers the other ways to fill an entry line: a count smaller than the stack, gold, and a text
// with a cost but no object at all.
TEST_F(PackTest, EntryLineFormsForACountGoldAndACost) {
    object *a = addinv(make(ARROW, 4));
    // The last argument asks for a line about 1 arrow out of 4. The line must therefore differ
    // from the one for the whole stack, and the stack must still hold 4 when the call returns.
    std::string line = xprname(a, nullptr, 'a', false, 0, 1);
    EXPECT_EQ(a->quantity, 4); // the shown count is only borrowed
    EXPECT_NE(line, std::string("a - ") + doname(a));

    // This gold is made only for the line and never enters the pack, so the test has to free it
    // itself.
    object *gold = make(GOLD_PIECE, 12);
    EXPECT_TEXT_EQ(xprname(gold, nullptr, '$', true, 0, 0), "12枚の金貨．");
    dealloc_obj(gold);

    char want[128];
    // The padding of %-45s counts bytes, not characters, so the wanted line is built with the same
    // conversions instead of being typed out with spaces. The null object below means that name
    // and cost come from the arguments alone.
    std::snprintf(want, sizeof want, "%c - %-45s %6ld%s", '*', "合計：", 30L, "ゴールド");
    EXPECT_TEXT_EQ(xprname(nullptr, "合計：", '*', false, 30, 0), want);
}

// The gold here is the number in u.gold, not an object, so a hero with 5 gold still has an empty
// pack and display_inventory returns 0. Only the wording changes, and no menu is opened in either
// case.
TEST_F(PackTest, AnEmptyPackSaysSoAndMentionsGold) {
    EXPECT_EQ(display_inventory(nullptr, false), 0);
    EXPECT_TRUE(said("何も持っていない．"));
    u.gold = 5;
    // Without this, the sentence from the first call would still be in the record when the second
    // is checked.
    messages.clear();
    EXPECT_EQ(display_inventory(nullptr, false), 0);
    EXPECT_TRUE(said("お金以外何も持っていない．"));
    EXPECT_TRUE(menus.empty());
}

// The apple is picked up first and gets 'a', yet the dagger with 'b' is listed first, because the
// menu goes by class and not by letter. Two headings and two objects make the four lines.
TEST_F(PackTest, TheInventoryMenuGoesClassByClassUnderHeadings) {
    flags.sortpack = 1;
    object *apple = addinv(make(APPLE));   // 'a' food
    object *dagger = addinv(make(DAGGER)); // 'b' weapon
    EXPECT_EQ(ddoinv(), 0);
    ASSERT_EQ(menus.size(), 1u);
    const auto &lines = menus[0].lines;
    // An ASSERT, because the checks below index up to lines[3] and must not run on a shorter menu.
    ASSERT_EQ(lines.size(), 4u);
    // the default order puts weapons before food
    EXPECT_TEXT_EQ(lines[0].text, "武器");
    // A heading carries ident 0. The class listing tests below rely on this when they count object
    // lines by a nonzero ident.
    EXPECT_EQ(lines[0].ident, 0);
    EXPECT_EQ(lines[1].accel, 'b');
    EXPECT_EQ(lines[1].text, std::string(doname(dagger)));
    EXPECT_TEXT_EQ(lines[2].text, "食料");
    EXPECT_EQ(lines[3].accel, 'a');
    EXPECT_EQ(lines[3].text, std::string(doname(apple)));
}

// With a single letter asked for, display_pickinv skips the menu window and hands one finished
// line to the message menu. The line has the closing "．", as xprname gives it when its fourth
// argument is true.
TEST_F(PackTest, OneLetterUsesTheOneLineForm) {
    object *dagger = addinv(make(DAGGER));
    addinv(make(APPLE));
    // Starts at 0 so that the -1 checked at the end can only have been written by the call.
    long count = 0;
    display_pickinv("a", true, &count);
    EXPECT_TRUE(menus.empty());
    ASSERT_EQ(message_menus.size(), 1u);
    EXPECT_EQ(message_menus[0].letter, 'a');
    EXPECT_EQ(message_menus[0].how, PICK_ONE);
    EXPECT_TEXT_EQ(message_menus[0].text, std::string("a - ") + doname(dagger) + "．");
    EXPECT_EQ(count, -1);
}

TEST_F(PackTest, LettersNotInThePackShowNothing) {
    addinv(make(DAGGER));
    // A single letter that nobody holds must not reach the one-line form either: the result is 0
    // and no message menu is recorded.
    EXPECT_EQ(display_pickinv("z", true, nullptr), 0);
    EXPECT_TRUE(message_menus.empty());
    // a list of strangers gives an empty menu, never a line outside the pack
    display_pickinv("xyz#", false, nullptr);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].lines.empty());
}

// Both objects are weapons, so there is no class to choose between and dotypeinv goes straight to
// the listing. No key is queued for an answer.
TEST_F(PackTest, ClassListingOfASingleClassDoesNotAsk) {
    flags.menu_style = 0; // traditional: the class question is a key
    addinv(make(DAGGER));
    addinv(make(ARROW, 3));
    EXPECT_EQ(dotypeinv(), 0);
    EXPECT_TRUE(cmdtest::questions.empty());
    ASSERT_EQ(menus.size(), 1u);
    int objects_shown = 0;
    // Headings have ident 0 and add nothing, so only the dagger and the arrows are counted. The
    // stack of 3 arrows is one line, which makes 2.
    for (const auto &l : menus[0].lines) {
        objects_shown += l.ident != 0;
    }
    EXPECT_EQ(objects_shown, 2);
}

// With a weapon and a food item in the pack the class must be asked for. One key answers each
// round: '%' lists the apple alone, '!' names a class not carried, and 'u' and 'x' ask about
// unpaid and used up things instead of a class.
TEST_F(PackTest, ClassListingAsksAndRefusesClassesNotCarried) {
    flags.menu_style = 0;
    addinv(make(DAGGER));
    addinv(make(APPLE));
    struct row {
        int key;
        const char *said_text; // null: a listing of that class
        int listed;
    };
    const row rows[] = {
        {'%', nullptr, 1},
        {'!', "あなたはその種類の物は何も持っていない．", 0},
        {'u', "あなたは未払いのアイテムを持っていない．", 0},
        {'x', "使ってしまった物は商店の請求書にない．", 0},
    };
    for (const row &r : rows) {
        // The key is an int, so a failure shows it as a number: '%' appears as 37 and 'u' as 117.
        SCOPED_TRACE(r.key);
        messages.clear();
        menus.clear();
        cmdtest::questions.clear();
        // Queued before the call, because dotypeinv reads its answer while it runs.
        cmdtest::keys.push_back(r.key);
        EXPECT_EQ(dotypeinv(), 0);
        ASSERT_EQ(cmdtest::questions.size(), 1u);
        EXPECT_TEXT_EQ(cmdtest::questions[0], "どの種類の持ち物を見ますか？");
        // A refusal must leave no menu behind. A listing must open exactly one, with the wanted
        // number of object lines under its headings.
        if (r.said_text) {
            EXPECT_TRUE(said(r.said_text));
            EXPECT_TRUE(menus.empty());
        } else {
            ASSERT_EQ(menus.size(), 1u);
            int shown = 0;
            for (const auto &l : menus[0].lines) {
                shown += l.ident != 0;
            }
            EXPECT_EQ(shown, r.listed);
        }
    }
}

// Each report is taken first with nothing to show and then with something. The purse report reads
// u.gold, while the weapon report must equal the ordinary entry line of the wielded object, with
// its closing "．".
TEST_F(PackTest, GoldAndWeaponReports) {
    EXPECT_EQ(doprgold(), 0);
    EXPECT_TRUE(said("あなたの財布は空っぽだ．"));
    u.gold = 42;
    doprgold();
    EXPECT_TRUE(said("あなたの財布には42枚の金貨が入っている．"));
    doprwep();
    EXPECT_TRUE(said("あなたは手に武器をもっていない．"));
    object *dagger = addinv(make(DAGGER));
    setuwep(dagger);
    // Emptied so that the size check below counts the weapon report alone.
    messages.clear();
    doprwep();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::string(xprname(dagger, nullptr, 'a', true, 0, 0)));
}

TEST_F(PackTest, WornReportsWithNothingWorn) {
    const struct {
        int (*cmd)();
        const char *text;
    } rows[] = {
        {doprarm, "あなたは鎧を着ていない．"},
        {doprring, "あなたは指輪を身につけていない．"},
        {dopramulet, "あなたは魔除けを身につけていない．"},
        {doprtool, "あなたは使える道具をもっていない．"},
        {doprinuse, "あなたは何も着ていないし，装備していない．"},
    };
    // The dagger is carried but not wielded or worn. The pack is thus not empty, and every command
    // must still answer that nothing of its kind is in use.
    addinv(make(DAGGER));
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        messages.clear();
        EXPECT_EQ(r.cmd(), 0);
        EXPECT_TRUE(said(r.text));
    }
}

// The dagger counts as blessed. The apple counts as unknown because its bless_known is cleared,
// whatever its real state. A category that count_buc does not know, here 0x123, gives 0.
TEST_F(PackTest, CountBucByCategoryAndABadCategory) {
    object *a = addinv(make(DAGGER));
    a->blessed = 1;
    object *b = addinv(make(APPLE));
    b->bless_known = 0;
    EXPECT_EQ(count_buc(invent, BUC_BLESSED), 1);
    EXPECT_EQ(count_buc(invent, BUC_UNKNOWN), 1);
    EXPECT_EQ(count_buc(invent, BUC_CURSED), 0);
    EXPECT_EQ(count_buc(invent, 0x123), 0);
}

// The sack itself is not unpaid; only the dagger inside it and the apple beside it are. Both the
// count and the search must therefore look into the container.
TEST_F(PackTest, UnpaidObjectsAreFoundInsideContainersToo) {
    object *sack = addinv(make(SACK));
    object *inner = make(DAGGER);
    inner->unpaid = 1;
    add_to_container(sack, inner);
    object *apple = addinv(make(APPLE));
    apple->unpaid = 1;
    EXPECT_EQ(count_unpaid(invent), 2);
    // The marker keeps the place of the search between calls, so it starts as null and the same
    // variable goes to each call. Two calls give the two objects, and the third gives null to end
    // the walk.
    object *marker = nullptr;
    object *first = find_unpaid(invent, &marker);
    object *second = find_unpaid(invent, &marker);
    EXPECT_NE(first, second);
    // Either order is accepted: the test holds only that both objects turn up, once each.
    EXPECT_TRUE((first == inner && second == apple) || (first == apple && second == inner));
    EXPECT_EQ(find_unpaid(invent, &marker), nullptr);
}

} // namespace
} // namespace invtest

namespace invtest {
namespace {

// The monster has 25 gold as a number and one dagger as an object. The listing shows both, but
// picking the gold line must return null, and afterwards the inventory chain and the gold must be
// as they were before.
TEST_F(PackTest, AMonstersGoldIsListedButNeverChosenNorKept) {
    monster mon{};
    mon.form = &mons[PM_LICHEN];
    mon.species_number = PM_LICHEN;
    mon.gold = 25;
    object *dagger = make(DAGGER);
    dagger->next = nullptr;
    // The dagger is put in the monster's hands by hand: place, carrier and the inventory head have
    // to agree with one another.
    dagger->place = OBJ_MINVENT;
    dagger->link.carrier = &mon;
    mon.inventory = dagger;
    // the first line after the coin heading is the gold
    cmdtest::menu_answers = {'a'};
    object *chosen = display_minventory(&mon, MINV_ALL, "持ち物：");
    EXPECT_EQ(chosen, nullptr);
    ASSERT_EQ(cmdtest::menus.size(), 1u);
    EXPECT_TEXT_EQ(cmdtest::menus[0].prompt, "持ち物：");
    bool gold_line = false;
    for (const auto &l : cmdtest::menus[0].lines) {
        gold_line |= l.text.find("25") != std::string::npos;
    }
    EXPECT_TRUE(gold_line);
    EXPECT_EQ(mon.inventory, dagger);
    // Nothing made for showing the gold may stay linked behind the dagger.
    EXPECT_EQ(dagger->next, nullptr);
    EXPECT_EQ(mon.gold, 25);

    // The gold line took 'a', so the dagger is at 'b', and this second listing must return it.
    cmdtest::menu_answers = {'b'};
    EXPECT_TEXT_EQ(display_minventory(&mon, MINV_ALL, "持ち物："), dagger);
    // Undoes the handing over before the dagger is freed, so that the monster keeps no pointer to
    // it.
    mon.inventory = nullptr;
    dagger->place = OBJ_FREE;
    dealloc_obj(dagger);
}

TEST_F(PackTest, AMonstersListedEquipmentShowsItsSlotsInItsOwnBodyWords) {
    // the hero a jackal: the orc's weapon is in its hand, not in the hero's forepaw; and once
    // the listing is over the orc's weapon is named as it looks again
    const auto own = u.species_now;
    // The species is set first and set_uasmon called after it, since the hero's form is brought
    // into line by that call. The end of the test gives the old species back in the same two
    // steps.
    u.species_now = PM_JACKAL;
    set_uasmon();
    monster mon{};
    mon.form = &mons[PM_HILL_ORC];
    mon.species_number = PM_HILL_ORC;
    object *dagger = make(DAGGER);
    dagger->next = nullptr;
    dagger->place = OBJ_MINVENT;
    dagger->link.carrier = &mon;
    // Being wielded is recorded twice, in the object's worn_mask and in the monster's wielded
    // pointer, and both are set here.
    dagger->worn_mask = int32_t(WORN_WEAPON);
    mon.inventory = dagger;
    mon.wielded = dagger;
    cmdtest::menu_answers = {};
    (void)display_minventory(&mon, 0, "装備：");
    ASSERT_EQ(menus.size(), 1u);
    bool weapon_line = false;
    for (const auto &l : menus[0].lines) {
        weapon_line |= l.text.find("短剣(手にしている)") != std::string::npos;
    }
    EXPECT_TRUE(weapon_line) << test_support::as_utf8(menus[0].lines.back().text);
    // The dagger still has its worn_mask at this point, so the words about the hand must have
    // belonged to the listing alone.
    EXPECT_EQ(std::string(doname(dagger)).find("にしている"), std::string::npos);
    EXPECT_EQ(youmonst.form, &mons[PM_JACKAL]) << "the hero's body given back";
    mon.inventory = nullptr;
    dagger->place = OBJ_FREE;
    dagger->worn_mask = 0;
    dealloc_obj(dagger);
    u.species_now = own;
    set_uasmon();
}

// An empty listing is still a window: the title comes first and (何もない) is the third line. With
// nothing to pick, the result is null.
TEST_F(PackTest, AMonsterWithNothingWornShowsTheEmptyLine) {
    monster mon{};
    mon.form = &mons[PM_LICHEN];
    mon.species_number = PM_LICHEN;
    EXPECT_TEXT_EQ(display_minventory(&mon, 0, "装備："), nullptr);
    ASSERT_EQ(cmdtest::menus.size(), 1u);
    ASSERT_EQ(cmdtest::menus[0].lines.size(), 3u);
    EXPECT_TEXT_EQ(cmdtest::menus[0].lines[0].text, "装備：");
    EXPECT_TEXT_EQ(cmdtest::menus[0].lines[2].text, "(何もない)");
}

// Both objects are carried but only the dagger is in use. The command is left with the single
// letter 'a', and the apple must not appear.
TEST_F(PackTest, WornThingsAreListedByTheInUseCommand) {
    object *dagger = addinv(make(DAGGER));
    object *apple = addinv(make(APPLE));
    setuwep(dagger);
    (void)apple;
    EXPECT_EQ(doprinuse(), 0);
    // one letter: the one-line form
    ASSERT_EQ(message_menus.size(), 1u);
    EXPECT_EQ(message_menus[0].letter, 'a');
}

} // namespace
} // namespace invtest

namespace invtest {
namespace {

// Adjusting: the menu picks the object, the question takes the new letter.
TEST_F(PackTest, AdjustingSwapsWithTheHolderOfTheLetter) {
    object *dagger = addinv(make(DAGGER)); // 'a'
    object *apple = addinv(make(APPLE));   // 'b'
    // The first key picks the dagger, the second names its new letter.
    cmdtest::keys = {'a', 'b'};
    EXPECT_EQ(doorganize(), 0);
    ASSERT_EQ(cmdtest::questions.size(), 2u);
    EXPECT_TEXT_EQ(cmdtest::questions[0], "どれを調整しますか？[ab or ?*]");
    // The letters offered are the dagger's own 'a' and the free ones. 'b' is missing because the
    // apple holds it, yet it is accepted and makes the two objects change letters.
    EXPECT_TEXT_EQ(cmdtest::questions[1], "どの文字に調整しますか[ac-zA-Z]？");
    EXPECT_EQ(dagger->letter, 'b');
    EXPECT_EQ(apple->letter, 'a');
    // The apple now has 'a' and must also have moved to the head of the list: the pack is kept in
    // letter order.
    EXPECT_EQ(invent, apple);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(),
              std::string(xprname(dagger, nullptr, 'b', false, 0, 0)) + "を交換した．");
}

TEST_F(PackTest, AdjustingOntoAMergeableStackJoinsIt) {
    object *arrows = addinv(make(ARROW, 5)); // 'a'
    addinv(make(APPLE));                     // 'b'
    // These arrows are linked in by hand, because addinv would join them to the 5 at once and
    // leave nothing to adjust.
    object *more = make(ARROW, 2);
    more->enchantment = 0;
    more->letter = 'c';
    // a like stack that came in apart, as a changed bit would leave it
    more->next = nullptr;
    // Walks by the address of each next field, so the loop ends on the empty link itself and the
    // new stack can be written there.
    object **tail = &invent;
    while (*tail) {
        tail = &(*tail)->next;
    }
    *tail = more;
    more->place = OBJ_INVENT;
    cmdtest::keys = {'c', 'a'};
    doorganize();
    EXPECT_EQ(pack_size(), 2);
    // 5 and 2 make 7. The stack that held the target letter survives and keeps 'a', and the pack
    // falls from three entries to two.
    EXPECT_EQ(arrows->quantity, 7);
    EXPECT_EQ(arrows->letter, 'a');
    ASSERT_FALSE(messages.empty());
    EXPECT_TEXT_NE(messages.back().find("を合わせた．"), std::string::npos);
}

// 'a' picks the dagger, '@' and '3' are refused with a message and asked again, and 27, the escape
// key, gives up. That makes one question for the object and three for the letter, and the dagger
// keeps 'a'.
TEST_F(PackTest, AdjustingRefusesNonLettersAndStopsOnEscape) {
    object *dagger = addinv(make(DAGGER));
    addinv(make(APPLE));
    cmdtest::keys = {'a', '@', '3', 27};
    doorganize();
    EXPECT_EQ(cmdtest::questions.size(), 4u);
    EXPECT_TEXT_EQ(std::count(messages.begin(), messages.end(), "持ち物の文字を選んでください．"),
                   2);
    EXPECT_TRUE(said("え？"));
    EXPECT_EQ(dagger->letter, 'a');
}

// A run of three or more becomes first, dash, last, while a run of two stays as it is. In
// "abcxyzAB" the parts abc and xyz shrink to a-c and x-z, and AB is too short.
TEST_F(PackTest, CompactifyShortensRunsOfThreeOrMore) {
    struct row {
        const char *in, *out;
    };
    const row rows[] = {{"abcdefgh", "a-h"}, {"abde", "abde"}, {"abcxyzAB", "a-cx-zAB"}, {"", ""}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.in);
        char buf[64];
        // compactify rewrites its argument in place, so each literal is first copied into a buffer
        // that may be written.
        std::snprintf(buf, sizeof buf, "%s", r.in);
        compactify(buf);
        EXPECT_STREQ(buf, r.out);
    }
}

} // namespace
} // namespace invtest
