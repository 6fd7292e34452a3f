// Monsters changing form: shape-changers' own choices, hit points and light carried over, the
// hero's protection holding them back, temporary forms that change back, and lycanthropes.
#include <gtest/gtest.h>

#include "core/flag.h"
#include "core/timeout.h"
#include "display/light.h"
#include "dungeon/objects.h"
#include "magic/potion.h"
#include "monster_fixture.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "monsters/wizard.h"

namespace monster_test {
namespace {

// Tests put one monster on the map, change its form through newcham, mon_spec_poly, were_change or
// the protection calls, and check what the change carried over or left behind. Lights and pending
// change-backs live in global lists keyed by the monster's pointer, so the fixture looks them up
// there and empties both lists after each test. In both lookups 0 means that nothing was found. A
// second fixture adds a trip through a level file, after which monsters must be fetched anew from
// the grid.
class ShapechangeTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 5, 30, 15, 10, 10);
    }
    void TearDown() override {
        clear_timers();
        // Each call removes the head of the list, which moves light_base on; the loop ends when
        // none is left.
        while (light_base) {
            del_light_source(light_base->type, light_base->owner);
        }
        free_monster_kits();
        mon_animal_list(false);
        MonsterTest::TearDown();
    }
    int light_range_of(monster *m) const {
        for (light_source *ls = light_base; ls; ls = ls->next) {
            // The type is checked along with the owner, because objects own light sources in the
            // same list.
            if (ls->type == LS_MONSTER && ls->owner == m) {
                return ls->range;
            }
        }
        return 0;
    }
    long unpoly_timer_of(monster *m) const {
        for (timer_element *t = timer_base; t; t = t->next) {
            if (t->func_index == TT_UNPOLY_MON && t->arg == m) {
                // This is the move number at which the timer falls due, not the moves left, so
                // callers compare it with monstermoves plus a delay.
                return t->timeout;
            }
        }
        return 0;
    }
};

TEST_F(ShapechangeTest, HitPointsKeepTheirShareOfTheMaximum) {
    monster *m = put(PM_SOLDIER_ANT, 12, 10);
    ASSERT_NE(m, nullptr);
    m->experience_level = 10;
    m->hp = 40;
    m->hp_max = 80;
    ASSERT_EQ(newcham(m, &mons[PM_JACKAL], false, false), 1);
    EXPECT_EQ(m->form, &mons[PM_JACKAL]);
    // The level is read after the change, since the expected maximum follows the new form's level.
    // The local name hides the global level in this test.
    const int level = m->experience_level ? m->experience_level : 0;
    // A level counts for 8 hit points and level 0 for 4. The old maximum was 10 * 8 = 80, so a new
    // level of 5, say, gives a multiplier of 40: 40 * 40 / 80 = 20 hit points of 80 * 40 / 80 =
    // 40.
    const int mult = level ? level * 8 : 4;
    EXPECT_EQ(m->hp, 40 * mult / 80 > 0 ? 40 * mult / 80 : 1);
    EXPECT_EQ(m->hp_max, 80 * mult / 80);
    EXPECT_EQ(m->hp_max, 2 * m->hp);
}

TEST_F(ShapechangeTest, ANoLevelFormKeepsAtLeastOneHitPoint) {
    monster *m = put(PM_SOLDIER_ANT, 12, 10);
    ASSERT_NE(m, nullptr);
    // The numbers make the share round down to nothing: with a new multiplier of 8, 1 * 8 / (40 *
    // 8) is 0 in whole numbers. Without a floor of 1 the monster would be left with no hit points.
    m->experience_level = 40;
    m->hp = 1;
    m->hp_max = 300;
    ASSERT_EQ(newcham(m, &mons[PM_NEWT], false, false), 1);
    EXPECT_GE(m->hp, 1);
    EXPECT_GE(m->hp_max, 1);
}

TEST_F(ShapechangeTest, TheLightMovesWithTheForm) {
    monster *m = put(PM_FIRE_VORTEX, 12, 10);
    ASSERT_NE(m, nullptr);
    // A source is added only when the monster has none, because light_range_of reports just the
    // first it finds and a second would go unnoticed.
    if (!light_range_of(m)) {
        new_light_source(m->x, m->y, 3, LS_MONSTER, m);
    }
    ASSERT_EQ(light_range_of(m), 3);
    ASSERT_EQ(newcham(m, &mons[PM_FLAMING_SPHERE], false, false), 1);
    EXPECT_EQ(light_range_of(m), 1);
    ASSERT_EQ(newcham(m, &mons[PM_JACKAL], false, false), 1);
    EXPECT_EQ(light_range_of(m), 0);
    // Neither the jackal nor the newt gives light, so this change must leave the head of the list
    // as it was.
    light_source *before = light_base;
    ASSERT_EQ(newcham(m, &mons[PM_NEWT], false, false), 1);
    EXPECT_EQ(light_base, before);
}

TEST_F(ShapechangeTest, AFormThatCannotStandInTheRockItIsInIsPutBesideIt) {
    // a xorn in the room's west wall (4, 10) changes form: a form that passes walls stays, a
    // digger stays where the wall may be dug, and any other is put on the floor next to it
    struct rock_case {
        const char *what;
        int form;
        bool undiggable;
        bool stays;
    } cases[] = {
        {"a jackal", PM_JACKAL, false, false},
        {"an earth elemental, through walls", PM_EARTH_ELEMENTAL, true, true},
        {"an umber hulk in a wall it digs", PM_UMBER_HULK, false, true},
        {"an umber hulk in a wall that will not be dug", PM_UMBER_HULK, true, false},
    };
    for (const rock_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The whole field is assigned each round, so the undiggable mark of one case does not
        // carry over to the next.
        level.cells[4][10].info = c.undiggable ? WALL_UNDIGGABLE : 0;
        monster *m = put(PM_XORN, 4, 10);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->x, 4);
        ASSERT_EQ(newcham(m, &mons[c.form], false, false), 1);
        if (c.stays) {
            EXPECT_EQ(m->x, 4);
            EXPECT_EQ(m->y, 10);
        } else {
            EXPECT_EQ(level.cells[m->x][m->y].terrain, TER_ROOM);
            // A distance of 1 is any of the eight neighbours; the room begins at x = 5, so the
            // monster lands at x = 5 with y from 9 to 11.
            EXPECT_EQ(distmin(m->x, m->y, 4, 10), 1);
            EXPECT_EQ(level.monster_grid[4][10], nullptr);
        }
        // Moved or not, the monster's own coordinates and the grid must agree.
        EXPECT_EQ(level.monster_grid[m->x][m->y], m);
        // The wall square has to be free again before the next xorn is put there.
        mongone(m);
    }
}

TEST_F(ShapechangeTest, TheSameFormOrAGenocidedOneIsNoChange) {
    monster *m = put(PM_JACKAL, 12, 10);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(newcham(m, &mons[PM_JACKAL], false, false), 0);
    mvitals[PM_NEWT].mvflags |= VITALS_GENOCIDED;
    EXPECT_EQ(newcham(m, &mons[PM_NEWT], false, false), 0);
    EXPECT_EQ(m->form, &mons[PM_JACKAL]);
}

TEST_F(ShapechangeTest, RandomFormsPassTheRules) {
    monster *m = put(PM_CHAMELEON, 12, 10);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->shapechanger, 1);
    EXPECT_NE(m->form, &mons[PM_CHAMELEON]) << "a new chameleon is born in another form";
    int animals = 0;
    for (int i = 0; i < 300; i++) {
        SCOPED_TRACE(i);
        species *before = m->form;
        // With no form given, newcham draws one itself. It may return 0 for no change, and such a
        // round is passed over.
        if (newcham(m, nullptr, false, false)) {
            const int pm = monsndx(m->form);
            EXPECT_NE(m->form, before);
            EXPECT_LT(pm, NUM_RANDOM_SPECIES);
            EXPECT_NE(pm, PM_HUMAN);
            EXPECT_NE(pm, PM_ELF);
            EXPECT_NE(pm, PM_ORC);
            EXPECT_NE(pm, PM_GIANT);
            EXPECT_FALSE(m->form->flags2 & NATURE_NO_POLYMORPH_TARGET);
            // A human form is let through only when it is one of the role forms.
            EXPECT_TRUE(!is_human(m->form) || is_role_form(pm));
            animals += is_animal(m->form);
        }
        // Hit points are rescaled with rounding at each change, so they are reset to keep 300
        // changes in a row from wearing them down.
        m->hp = m->hp_max = 30;
    }
    // Some 100 of the 300 tries should draw from the animals; 60 leaves room for chance and for
    // tries that change nothing.
    EXPECT_GT(animals, 60); // one draw in three comes from the animals
}

TEST_F(ShapechangeTest, TheChangeIsToldByTheOldName) {
    monster *m = put(PM_JACKAL, 12, 10);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(newcham(m, &mons[PM_NEWT], false, true), 1);
    EXPECT_TRUE(was_told("ジャッカルは"));
    EXPECT_TRUE(was_told("になった！"));
}

TEST_F(ShapechangeTest, AGiantTurnedSmallDropsItsBoulders) {
    monster *m = put(PM_HILL_GIANT, 12, 10);
    ASSERT_NE(m, nullptr);
    object *b = mksobj(BOULDER, false, false);
    mpickobj(m, b);
    ASSERT_EQ(newcham(m, &mons[PM_JACKAL], false, false), 1);
    for (object *o = m->inventory; o; o = o->next) {
        EXPECT_NE(o->kind, BOULDER);
    }
    bool on_floor = false;
    // Things on one square are chained through link.next_here, while a monster's pack uses next.
    // Looking in both shows that the boulder moved and was not simply lost.
    for (object *o = level.object_grid[12][10]; o; o = o->link.next_here) {
        on_floor |= o->kind == BOULDER;
    }
    EXPECT_TRUE(on_floor);
}

TEST_F(ShapechangeTest, ProtectionHoldsShapechangersToTheirOwnForm) {
    monster *m = put(PM_CHAMELEON, 12, 10);
    ASSERT_NE(m, nullptr);
    // The chameleon is given a known borrowed form first, so that rescham has something to undo.
    ASSERT_EQ(newcham(m, &mons[PM_JACKAL], false, false), 1);
    u.props[prop::protection_from_shape_changers].intrinsic |= PROP_FROM_OUTSIDE;
    rescham();
    EXPECT_EQ(m->form, &mons[PM_CHAMELEON]);
    EXPECT_EQ(m->shapechanger, 0);
    // a level read back later keeps it so
    restore_cham(m);
    EXPECT_EQ(m->shapechanger, 0);
    u.props[prop::protection_from_shape_changers].intrinsic = 0;
    // The property is cleared before this call, as restartcham is to make the monster a
    // shape-changer again only once the protection is gone.
    restartcham();
    EXPECT_EQ(m->shapechanger, 1);
}

TEST_F(ShapechangeTest, ATemporaryFormChangesBackOnTime) {
    monster *m = put(PM_JACKAL, 12, 10);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(mon_spec_poly(m, &mons[PM_NEWT], 0, false, false, false, false), 1);
    const long due = unpoly_timer_of(m);
    // The delay is drawn from 1000 up to 1999 moves.
    EXPECT_GE(due, monstermoves + 1000);
    EXPECT_LT(due, monstermoves + 2000);
    // The change back is called by hand while its timer is still pending. That timer must go too,
    // or it would fire later on a monster already in its own form.
    unpoly_mon(m, monstermoves);
    EXPECT_EQ(m->form, &mons[PM_JACKAL]);
    EXPECT_EQ(unpoly_timer_of(m), 0);
}

TEST_F(ShapechangeTest, CounterWerePairsTheTwoForms) {
    const struct {
        int a, b;
    } cases[] = {{PM_WEREWOLF, PM_WEREWOLF_ANIMAL},
                 {PM_WERERAT_ANIMAL, PM_WERERAT},
                 {PM_WERESPIDER, PM_WERESPIDER_ANIMAL},
                 {PM_JACKAL, 0}};
    // The pairing is tried from either side, and a form that is no lycanthrope gives 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(counter_were(c.a), c.b);
    }
    int visible = 0;
    EXPECT_EQ(were_summon(&mons[PM_JACKAL], false, &visible, nullptr), 0);
}

TEST_F(ShapechangeTest, AWerewolfChangesUnderTheFullMoonAndIsSeenDoingIt) {
    monster *m = put(PM_WEREWOLF, 12, 10);
    ASSERT_NE(m, nullptr);
    flags.moon_phase = 4;
    // The change is left to chance, hence the many tries. The loop stops at the first change, so
    // that a further call cannot turn the wolf back.
    for (int i = 0; i < 200 && m->form == &mons[PM_WEREWOLF]; i++) {
        were_change(m);
    }
    EXPECT_EQ(m->form, &mons[PM_WEREWOLF_ANIMAL]);
    EXPECT_TRUE(was_told("の姿になった．"));
    EXPECT_FALSE(was_told("吠える"));
    // protected, the beast always turns back
    u.props[prop::protection_from_shape_changers].intrinsic |= PROP_FROM_OUTSIDE;
    were_change(m);
    EXPECT_EQ(m->form, &mons[PM_WEREWOLF]);
    u.props[prop::protection_from_shape_changers].intrinsic = 0;
}

TEST_F(ShapechangeTest, AGremlinSplitsItsHitPointsWithItsCopy) {
    monster *m = put(PM_GREMLIN, 12, 10);
    ASSERT_NE(m, nullptr);
    m->hp = m->hp_max = 20;
    // The hero is passed as the cause, which gives the message about his heat; the later call
    // passes none.
    monster *copy = split_mon(m, &youmonst);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->hp + m->hp, 20);
    EXPECT_EQ(copy->form, &mons[PM_GREMLIN]);
    EXPECT_TRUE(was_told("あなたの熱で分裂した！"));
    // A single hit point cannot be shared between two, so no copy is made.
    m->hp = 1;
    EXPECT_EQ(split_mon(m, nullptr), nullptr);
}

TEST_F(ShapechangeTest, NastiesAreDrawnFromTheirList) {
    for (int i = 0; i < 100; i++) {
        const int pm = pick_nasty();
        ASSERT_TRUE(valid_species(pm));
        // The jackal stands in for the forms that do not belong on the list.
        EXPECT_NE(pm, PM_JACKAL);
    }
}

// A level with a shape-changer in a borrowed form, written to its file and read back.
class ShapechangeFileTest : public ShapechangeTest {
protected:
    scratch_level_file file;
    void SetUp() override {
        ShapechangeTest::SetUp();
        file.open("shapes");
    }
    bool write_and_read_back() {
        file.write();
        return file.read();
    }
};

TEST_F(ShapechangeFileTest, AChameleonReadBackKeepsItsTrueKindAndItsWayBack) {
    monster *m = put(PM_CHAMELEON, 12, 10);
    ASSERT_NE(m, nullptr);
    // mon_spec_poly is used here because it leaves a timer for the change back, and that timer has
    // to survive the file as well.
    ASSERT_EQ(mon_spec_poly(m, &mons[PM_JACKAL], 0, false, false, false, false), 1);
    const long due = unpoly_timer_of(m);
    ASSERT_NE(due, 0);
    ASSERT_TRUE(write_and_read_back()) << getlev_error;
    // Reading the level back makes new monster records, so m is not used again and the chameleon
    // is found by its square.
    monster *back = level.monster_grid[12][10];
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->form, &mons[PM_JACKAL]);
    EXPECT_EQ(back->shapechanger, 1);
    // The timer must now point at the new record and keep the same due move, not start its delay
    // over.
    EXPECT_EQ(unpoly_timer_of(back), due);
    // and it still dies as what it truly is
    mondead(back);
    EXPECT_EQ(back->form, &mons[PM_CHAMELEON]);
}

} // namespace
} // namespace monster_test
