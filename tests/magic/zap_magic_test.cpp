// Magic on objects and creatures: fire, cold and lightning on carried goods, objects that
// withstand, shudder, are cancelled, drained and polymorphed, the resistance roll of monsters,
// and the wish itself with its answers.
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/attack.h"
#include "core/hero_fixture.h"
#include "core/timeout.h"
#include "display/objnam.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/potion.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "support/quiet_port.h"

namespace {

// The answers the player types at the next line inputs.
std::deque<std::string> &answers() {
    static std::deque<std::string> a;
    return a;
}

// Stands in for the port's line input. When no answer is left it returns a lone escape character,
// so a prompt the test did not expect is still answered and front() is never called on an empty
// deque.
void answer_line(const char *, char *out) {
    if (answers().empty()) {
        std::strcpy(out, "\033");
        return;
    }
    // The copy is cut to 255 characters and a terminator, so the caller's buffer must hold at
    // least 256 bytes.
    std::snprintf(out, 256, "%s", answers().front().c_str());
    answers().pop_front();
}

// Puts a Valkyrie with 60 hit points at (10, 10), with a quiet port whose line input takes its
// text from answers(). A test that will be asked something must queue its answers before the call
// that asks.
class ZapMagic : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        u.x = 10;
        u.y = 10;
        u.hp = u.hp_max = 60;
        u.species_now = u.species_natural = PM_VALKYRIE;
        youmonst.form = &mons[PM_VALKYRIE];
        test_support::fill_quiet_port(windowprocs);
        // The pointer is saved after fill_quiet_port has run, so TearDown puts back the quiet
        // port's own input. Installing answer_line before that call would risk having it
        // overwritten.
        saved_getlin = windowprocs.win_getlin;
        windowprocs.win_getlin = answer_line;
        // The queue is a static that outlives each test, so an answer left unread would otherwise
        // be given to the next test's first prompt.
        answers().clear();
    }
    void TearDown() override {
        windowprocs.win_getlin = saved_getlin;
        HeroTest::TearDown();
    }
    // A carried stack of the kind.
    object *carry(int kind, int quantity = 1) {
        object *o = mksobj(kind, false, false);
        o->quantity = quantity;
        o->cursed = o->blessed = 0;
        // Callers get the pointer that addinv returns and should work with that one, not with the
        // object as mksobj made it.
        return addinv(o);
    }
    // The lines of one call.
    template <typename F> std::vector<std::string> told_by(F f) {
        // Emptying the log first limits the result to what f itself says. The result is a copy, so
        // later messages do not change it.
        hero_lines().clear();
        f();
        return hero_lines();
    }
    // Counts lines, not occurrences: a line that holds the part twice still adds one.
    static int count_lines(const std::vector<std::string> &lines, const std::string &part) {
        int n = 0;
        for (const std::string &l : lines) {
            n += l.find(part) != std::string::npos;
        }
        return n;
    }
    void (*saved_getlin)(const char *, char *) = nullptr;
};

// Potions boiled in one blast: however many burst, one line and one loss of hit points.
TEST_F(ZapMagic, PotionsBoiledTogetherGiveOneLineAndOneDamage) {
    // How many of the three potions burst is random, so these flags make sure the sixty seeds
    // reached both the whole-stack and the part-stack branch. Without them a branch could go
    // unchecked and the test would still pass.
    bool saw_all_three = false, saw_some = false;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        srandom(seed);
        // Restored for each seed, because the bounds below are counted from 60: one loss of 1 to 6
        // leaves 54 to 59.
        u.hp = 60;
        carry(POT_HEALING, 3);
        std::vector<std::string> lines = told_by([] { destroy_item(POTION_CLASS, DAMAGE_FIRE); });
        long left = carried_count(POT_HEALING);
        int burst = count_lines(lines, "沸騰して爆発した");
        ASSERT_LE(burst, 1);
        if (left == 3) {
            EXPECT_EQ(burst, 0);
            EXPECT_EQ(u.hp, 60);
        } else {
            EXPECT_EQ(burst, 1);
            EXPECT_GE(u.hp, 54); // rnd(6) once
            EXPECT_LE(u.hp, 59);
            if (left == 0) {
                saw_all_three = true;
                // When the whole stack goes, the line must use neither the wording for one of them
                // nor the wording for some of them.
                EXPECT_EQ(count_lines(lines, "のひとつ") + count_lines(lines, "のいくつか"), 0);
            } else {
                saw_some = true;
                // Two left of three means one burst, told as one of them; one left means two
                // burst, told as some of them.
                EXPECT_EQ(count_lines(lines, left == 2 ? "のひとつ" : "のいくつか"), 1);
            }
        }
        // Survivors have to leave the pack before the next seed, or its count would start above
        // three and the comparisons with 3, 2 and 0 would mean something else.
        for (object *o : carried(POT_HEALING)) {
            freeinv(o);
            dealloc_obj(o);
        }
    }
    EXPECT_TRUE(saw_all_three);
    EXPECT_TRUE(saw_some);
}

// Fire wrapping the hero (his own wand's, a priest's pillar of fire) ends a sliming and burns
// what burns of each class in the pack: the scrolls, the potions and the books.
TEST_F(ZapMagic, FireWrappingTheHeroBurnsTheSlimeAndEachClassThatBurns) {
    srandom(1);
    // A nonzero value stands for a sliming in progress, and the fire must bring it to exactly 0,
    // not just lower it.
    u.props[prop::slimed].intrinsic = 5;
    carry(SCR_LIGHT, 30);
    carry(POT_BOOZE, 30);
    carry(SPE_FORCE_BOLT, 30);
    u.hp = u.hp_max = 1000; // the boiling potions hurt
    fire_engulfs_hero();
    EXPECT_EQ(u.props[prop::slimed].intrinsic, 0u);
    // Each class is represented by one kind with its own trace, so a class the fire passes over is
    // named in the failure.
    for (int kind : {SCR_LIGHT, POT_BOOZE, SPE_FORCE_BOLT}) {
        SCOPED_TRACE(kind);
        EXPECT_LT(carried_count(kind), 30); // of thirty, some burn
    }
}

// Each item is matched with the element that should spare it: the lightning wand and the shock
// ring with shock, the fire scroll and the fireball book with fire, the oil with cold. Destruction
// is a matter of chance, so the blasts are repeated twenty times; surviving just one would prove
// little.
TEST_F(ZapMagic, WhatTheElementsSpare) {
    object *lightning = carry(WAN_LIGHTNING, 1);
    object *shockres = carry(RIN_SHOCK_RESISTANCE, 1);
    object *firescroll = carry(SCR_FIRE, 4);
    object *fireball = carry(SPE_FIREBALL, 1);
    object *oil = carry(POT_OIL, 5);
    object *drinking = carry(POT_WATER, 1);
    drinking->in_use = 1;
    for (int i = 0; i < 20; ++i) {
        destroy_item(WAND_CLASS, DAMAGE_SHOCK);
        destroy_item(RING_CLASS, DAMAGE_SHOCK);
        destroy_item(SCROLL_CLASS, DAMAGE_FIRE);
        destroy_item(SPBOOK_CLASS, DAMAGE_FIRE);
        destroy_item(POTION_CLASS, DAMAGE_COLD);
    }
    EXPECT_EQ(lightning->quantity, 1);
    EXPECT_EQ(shockres->quantity, 1);
    EXPECT_EQ(firescroll->quantity, 4);
    EXPECT_EQ(fireball->quantity, 1);
    EXPECT_EQ(carried_count(POT_OIL), 5); // oil does not freeze
    EXPECT_EQ(drinking->quantity, 1);     // the potion being drunk is not in the blast
    EXPECT_EQ(u.hp, 60) << "only spared items were hit";
    (void)oil;
}

TEST_F(ZapMagic, FireResistanceSparesTheHeroOnlyForPaper) {
    u.props[prop::fire_resistance].intrinsic = PROP_FROM_OUTSIDE;
    // The resistance protects the hero and not the scrolls: one line tells of the burning, another
    // that he is unhurt. The stack is large because neither line can be expected unless at least
    // one scroll burns.
    carry(SCR_LIGHT, 30);
    std::vector<std::string> lines = told_by([] { destroy_item(SCROLL_CLASS, DAMAGE_FIRE); });
    EXPECT_EQ(count_lines(lines, "火がついて燃えた"), 1);
    EXPECT_EQ(count_lines(lines, "傷つかない！"), 1);
    EXPECT_EQ(u.hp, 60);
}

// The result counts stacks and not single items: one stack of two scrolls and one of two potions
// give 1 + 1 = 2. The fire scrolls are counted too, although fire spares that kind in the hero's
// pack.
TEST_F(ZapMagic, MonsterGoodsCountEveryStackAtRisk) {
    monster m = zeromonst;
    m.form = &mons[PM_JACKAL];
    m.species_number = PM_JACKAL;
    m.hp = m.hp_max = 10;
    for (int kind : {SCR_FIRE, POT_HEALING}) {
        object *o = mksobj(kind, false, false);
        o->quantity = 2;
        (void)add_to_minv(&m, o);
    }
    EXPECT_EQ(destroy_mitem(&m, SCROLL_CLASS, DAMAGE_FIRE) +
                  destroy_mitem(&m, POTION_CLASS, DAMAGE_FIRE),
              2);
    EXPECT_EQ(destroy_mitem(&m, RING_CLASS, DAMAGE_SHOCK), 0);
    // The monster is a local variable, so its goods must be freed before it goes out of scope.
    // Unlinking each object first moves the list head on, which is what ends the loop.
    while (object *o = m.inventory) {
        obj_extract_self(o);
        dealloc_obj(o);
    }
}

TEST_F(ZapMagic, ShudderingAndWithstanding) {
    object *wands = make(WAN_STRIKING);
    wands->quantity = 5;
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(obj_shudders(wands)); // a stack of five wands always goes
    }
    object *blessed = make(ARROW);
    blessed->blessed = 1;
    blessed->quantity = 5;
    int shuddered = 0;
    for (int i = 0; i < 6000; ++i) {
        shuddered += obj_shudders(blessed);
    }
    // The spread of such a count is about 29 (the root of 6000 x 1/6 x 5/6), so a margin of 150 is
    // some five times that and chance alone will hardly ever break it.
    EXPECT_NEAR(shuddered, 1000, 150); // one in six
    // Both chances are 0 here, so the candelabrum withstands because of what it is and not by a
    // roll.
    object *candelabrum = make(CANDELABRUM_OF_INVOCATION);
    EXPECT_TRUE(obj_resists(candelabrum, 0, 0));
    object *key = make(SKELETON_KEY);
    key->artifact = 46;
    EXPECT_FALSE(obj_resists(key, 0, 0));
    EXPECT_TRUE(obj_resists(key, 0, 1));
    // For a plain object only the second argument matters: 100 in the third place does not help
    // the rock, while 100 in the second makes it withstand.
    object *rock = make(ROCK);
    EXPECT_FALSE(obj_resists(rock, 0, 100));
    EXPECT_TRUE(obj_resists(rock, 100, 0));
}

TEST_F(ZapMagic, CancellingAndDraining) {
    // Each row gives kind and enchantment before and after cancelling. A digging wand drops to -1
    // and not 0, a sword goes to 0 from above and from below (3 and -2), and the wand of
    // cancellation and the Book of the Dead stay as they were.
    struct {
        int kind;
        int before;
        int kind_after;
        int after;
    } rows[] = {
        {WAN_DIGGING, 5, WAN_DIGGING, -1},
        {WAN_CANCELLATION, 5, WAN_CANCELLATION, 5},
        {LONG_SWORD, 3, LONG_SWORD, 0},
        {LONG_SWORD, -2, LONG_SWORD, 0},
        {POT_SICKNESS, 0, POT_FRUIT_JUICE, 0},
        {POT_HEALING, 0, POT_WATER, 0},
        {SCR_TELEPORTATION, 0, SCR_BLANK_PAPER, 0},
        {SPE_FORCE_BOLT, 0, SPE_BLANK_PAPER, 0},
        {SPE_BOOK_OF_THE_DEAD, 0, SPE_BOOK_OF_THE_DEAD, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.kind);
        object *o = make(r.kind, r.before);
        // Every row starts cursed, so even the rows whose kind and enchantment stay the same show
        // that cancel_item did its work.
        o->cursed = 1;
        cancel_item(o);
        EXPECT_EQ(o->kind, r.kind_after);
        EXPECT_EQ(o->enchantment, r.after);
        EXPECT_FALSE(o->cursed);
    }
    object *ring = carry(RIN_GAIN_STRENGTH);
    ring->enchantment = 3;
    setworn(ring, WORN_LEFT_RING);
    // The enchantment was written straight into the ring, so the matching strength bonus is set by
    // hand. From then on both must move together: 3 to 2 by draining, then to 0 by cancelling.
    u.attr_bonus[A_STR] = 3;
    ASSERT_TRUE(drain_item(ring));
    EXPECT_EQ(ring->enchantment, 2);
    EXPECT_EQ(u.attr_bonus[A_STR], 2);
    cancel_item(ring);
    EXPECT_EQ(ring->enchantment, 0);
    EXPECT_EQ(u.attr_bonus[A_STR], 0);
    EXPECT_FALSE(drain_item(ring)); // nothing left to take
    setworn(nullptr, WORN_LEFT_RING);
}

TEST_F(ZapMagic, PolymorphedObjectsStayInTheirClass) {
    for (int i = 0; i < 40; ++i) {
        object *w = carry(WAN_DIGGING);
        // A kind of 0 leaves the choice to poly_obj, hence the forty rounds. The new object takes
        // the old one's place in the pack, and only the returned pointer is used afterwards.
        object *n = poly_obj(w, 0);
        EXPECT_EQ(n->class_code, WAND_CLASS);
        EXPECT_NE(n->kind, WAN_WISHING);
        EXPECT_NE(n->kind, WAN_POLYMORPH);
        EXPECT_EQ(n->place, OBJ_INVENT);
        freeinv(n);
        dealloc_obj(n);
    }
    object *corpse = carry(CORPSE);
    // The exception to staying in the class: a crocodile corpse with no kind chosen becomes low
    // boots, and they come out proofed.
    corpse->species = PM_CROCODILE;
    object *boots = poly_obj(corpse, 0);
    EXPECT_EQ(boots->kind, LOW_BOOTS);
    EXPECT_TRUE(boots->proofed);
    object *arrows = carry(ARROW, 500);
    object *poly = poly_obj(arrows, DAGGER);
    EXPECT_EQ(poly->kind, DAGGER);
    EXPECT_EQ(poly->quantity, 500); // a chosen kind keeps the count
}

TEST_F(ZapMagic, ShockOnAPileNeverTakesTheWholeStack) {
    for (int i = 0; i < 30; ++i) {
        object *o = mksobj(ARROW, false, false);
        // Stacks run from 2 to 31. At least one arrow must go and at least one must stay, so a
        // stack of two has to end as exactly one.
        o->quantity = 2 + i;
        place_object(o, 5, 5);
        // Both globals keep their values between calls. Resetting them each round means that a
        // true obj_zapped comes from this call and not from an earlier one.
        poly_zapped = -1;
        obj_zapped = false;
        do_osshock(o);
        EXPECT_TRUE(obj_zapped);
        ASSERT_EQ(level.object_grid[5][5], o);
        EXPECT_GE(o->quantity, 1);
        EXPECT_LT(o->quantity, 2 + i);
        obj_extract_self(o);
        dealloc_obj(o);
    }
}

TEST_F(ZapMagic, ResistanceRollHalvesTheDamage) {
    // Copies of the species, so that changing the resistance does not alter the shared mons table
    // for other tests.
    species tough = mons[PM_JACKAL];
    species soft = mons[PM_JACKAL];
    tough.mr = 127; // above any roll
    soft.mr = 0;
    // Resisted damage is halved and rounded up: 7 costs 4 and leaves 16 of 20, and 1 still costs 1
    // and leaves 19. Unresisted damage is taken whole, so 7 leaves 13.
    struct {
        species *form;
        int damage;
        bool resisted;
        int hp_after;
    } rows[] = {
        {&tough, 7, true, 16},
        {&tough, 1, true, 19},
        {&soft, 7, false, 13},
        {&soft, 0, false, 20},
    };
    for (const auto &r : rows) {
        monster m = zeromonst;
        m.form = r.form;
        m.species_number = PM_JACKAL;
        m.experience_level = 12;
        m.hp = m.hp_max = 20;
        EXPECT_EQ(resist(&m, WAND_CLASS, r.damage, 0), r.resisted);
        EXPECT_EQ(m.hp, r.hp_after);
    }
    EXPECT_STREQ(exclam(4), "．");
    EXPECT_STREQ(exclam(5), "！");
    EXPECT_STREQ(exclam(-1), "？");
}

TEST_F(ZapMagic, SpellDamageBonusByIntelligenceAndLevel) {
    // Low intelligence costs a point even at level 10, and below level 5 high intelligence adds
    // nothing: 18 gives 0 at level 4 but 2 at level 5.
    struct {
        int intel, level, bonus;
    } rows[] = {{9, 10, -1}, {18, 4, 0}, {12, 5, 1}, {18, 5, 2}, {19, 14, 3}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.intel);
        u.attr_base[A_INT] = u.attr_max[A_INT] = static_cast<int8_t>(r.intel);
        u.exp_level = r.level;
        // With every skill at the same level, differences between the rows come from intelligence
        // and experience level alone.
        for (skill_record &s : u.skills) {
            s.level = skill::basic;
        }
        EXPECT_EQ(spell_damage_bonus(SPE_FORCE_BOLT), r.bonus);
    }
}

TEST_F(ZapMagic, AWishAsksAgainFiveTimesThenGivesSomething) {
    // Exactly five answers are queued, one for each refusal. A random object ends the matter, and
    // it still counts as a wish.
    for (int i = 0; i < 5; ++i) {
        answers().push_back("xyzzy plugh");
    }
    u.prayer_timeout = 100;
    std::vector<std::string> lines = told_by([] { makewish(); });
    EXPECT_EQ(count_lines(lines, "うーん．そんなものは存在しないようだ．"), 5);
    EXPECT_EQ(count_lines(lines, "いい加減にしろ！"), 1);
    EXPECT_NE(invent, nullptr); // a random object instead
    EXPECT_EQ(u.conduct.wishes, 1);
    // From 100 the timeout must rise by at least 50 and by less than 150.
    EXPECT_GE(u.prayer_timeout, 150);
    EXPECT_LT(u.prayer_timeout, 250);
}

// Declining is a valid answer and not a failed one: there is no complaint, no object, no wish on
// the conduct, and the prayer timeout stays at 100.
TEST_F(ZapMagic, WishingForNothingCountsNoWish) {
    answers().push_back("nothing");
    u.prayer_timeout = 100;
    std::vector<std::string> lines = told_by([] { makewish(); });
    EXPECT_EQ(u.conduct.wishes, 0);
    EXPECT_EQ(u.prayer_timeout, 100);
    EXPECT_EQ(invent, nullptr);
    EXPECT_EQ(count_lines(lines, "うーん"), 0);
}

// Asking for the real Amulet by name is not refused; the hero gets the imitation and the wish is
// spent all the same.
TEST_F(ZapMagic, TheAmuletWishedForIsAnImitation) {
    answers().push_back("Amulet of Yendor");
    makewish();
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(invent->kind, FAKE_AMULET_OF_YENDOR);
    EXPECT_EQ(u.conduct.wishes, 1);
}

// The wand of enlightenment and the potion show the hero's report on himself between the
// feeling that comes and the feeling that goes; the wand is known by it.
TEST_F(ZapMagic, EnlightenmentComesAndGoesByTheWandAndThePotion) {
    for (int kind : {WAN_ENLIGHTENMENT, POT_ENLIGHTENMENT}) {
        SCOPED_TRACE(obj_actual_name(kind));
        object *source = mksobj(kind, false, false);
        source->cursed = source->blessed = 0;
        std::vector<std::string> lines = told_by([&] {
            if (kind == WAN_ENLIGHTENMENT) {
                zapnodir(source);
            } else {
                (void)peffects(source);
            }
        });
        // Stops the test before front() and back() are called on an empty list, and makes sure
        // that the two feelings are separate lines.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.front(), "あなたは自分自身が判るような気がした．．．");
        EXPECT_EQ(lines.back(), "その感じはなくなった．");
        obfree(source, nullptr);
    }
    EXPECT_TRUE(objects_flag(WAN_ENLIGHTENMENT, KF_KIND_KNOWN));
}

} // namespace

namespace {

// A floor of room squares around the hero, for creatures to come back on.
class Revival : public ZapMagic {
protected:
    void SetUp() override {
        ZapMagic::SetUp();
        for (int x = 2; x < 20; ++x) {
            for (int y = 2; y < 15; ++y) {
                level.cells[x][y].terrain = TER_ROOM;
            }
        }
    }
    void TearDown() override {
        // The head moves on before its monster is freed, and the grid square is cleared so that no
        // pointer to freed memory is left when the base class tears down the level.
        while (monster *m = level.monster_list) {
            level.monster_list = m->next;
            level.monster_grid[m->x][m->y] = nullptr;
            std::free(m);
        }
        ZapMagic::TearDown();
    }
    object *corpse_of(int species) {
        object *c = mksobj(CORPSE, false, false);
        c->species = species;
        // Without its timers the corpse changes only when the test acts on it.
        obj_stop_timers(c);
        return c;
    }
};

TEST_F(Revival, ACorpseOnTheFloorComesBack) {
    object *c = corpse_of(PM_JACKAL);
    place_object(c, 12, 8);
    monster *m = revive(c);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->species_number, PM_JACKAL);
    EXPECT_TRUE(m->revived);
    EXPECT_EQ(level.object_grid[12][8], nullptr); // the corpse is used up
}

TEST_F(Revival, LockedBoxesHoldTheirDeadAndBagsOfHoldingMostly) {
    object *box = mksobj(LARGE_BOX, false, false);
    box->locked = 1;
    place_object(box, 12, 8);
    object *c = add_to_container(box, corpse_of(PM_JACKAL));
    // A locked box is an absolute bar and not a matter of odds, so the same corpse is tried twenty
    // times. Each refusal must leave it in the box for the next try.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(revive(c), nullptr);
    }
    obj_extract_self(box);
    delete_contents(box);
    dealloc_obj(box);

    int back = 0;
    // A new bag and corpse are made each round, because a successful revival uses the corpse up.
    // At one in forty, about ten of 400 come back, so both bounds leave wide room for chance.
    for (int i = 0; i < 400; ++i) {
        object *bag = mksobj(BAG_OF_HOLDING, false, false);
        place_object(bag, 12, 8);
        object *d = add_to_container(bag, corpse_of(PM_JACKAL));
        back += revive(d) != nullptr;
        obj_extract_self(bag);
        delete_contents(bag);
        dealloc_obj(bag);
    }
    EXPECT_GT(back, 0);
    EXPECT_LT(back, 30); // about one in forty
}

TEST_F(Revival, CancellingAMonsterMarksIt) {
    monster *m = makemon(&mons[PM_JACKAL], 12, 8, creation_flag::no_inventory);
    ASSERT_NE(m, nullptr);
    object *wand = make(WAN_CANCELLATION, 5);
    species soft = mons[PM_JACKAL];
    // Zero resistance keeps a lucky roll by the jackal from deciding the result. The change is
    // made on a copy, so the shared species entry is untouched.
    soft.mr = 0;
    m->form = &soft;
    EXPECT_TRUE(cancel_monst(m, wand, true, true, false));
    EXPECT_TRUE(m->cancelled);
    // The monster stays on the level until TearDown while the copied species ends with this
    // function, so its form must point back to the lasting entry.
    m->form = &mons[PM_JACKAL];
}

} // namespace
