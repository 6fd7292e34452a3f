// Monster missiles, breath and spit: the line a monster needs, how many it throws in a volley,
// where a missile stops, and when a dragon breathes.
#include "combat/attack.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "monsters/mondata.h"
#include "monsters/mthrowu.h"
#include "tests/monsters/monster_fixture.h"

#include <set>

namespace monster_test {
namespace {

// Drives the missile code from the aiming test to the landing: linedup decides whether a target
// can be shot at, m_volley_size how many missiles go, m_throw carries one along its path, and
// thitu settles a hit on the hero. Breath and spit are called directly with the attack entry taken
// from the monster's species. The tests share one room with the hero at (12, 5), so most monsters
// stand on row 5 to be in line. Outcomes that depend on chance are repeated, or accept either
// result.
class MissileTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 3, 30, 10, 12, 5);
        flags.verbose = 1;
    }
    void TearDown() override {
        free_monster_kits();
        // Missiles that landed belong to the level, not to a monster's kit. Each is unlinked
        // before it is freed, which also moves the list head on and ends the loop.
        while (object *o = level.object_list) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        MonsterTest::TearDown();
    }
    static object *daggers(int n) {
        object *o = mksobj(DAGGER, false, false);
        o->quantity = n;
        o->cursed = o->blessed = 0;
        o->enchantment = 0;
        // The stored weight covers the whole stack, so it is worked out again after the quantity
        // changes.
        o->total_weight = static_cast<uint32_t>(weight(o));
        return o;
    }
    // A wall square at (x, y) that stops sight and missiles.
    static void wall_at(int x, int y) {
        level.cells[x][y].terrain = TER_VERTICAL_WALL;
        // Sight blocking is recorded apart from the terrain, so both are set together.
        block_point(x, y);
    }
};

TEST_F(MissileTest, OnlyAStraightOrDiagonalLineOfAtMostFiveClearSquares) {
    struct line_case {
        const char *what;
        int tx, ty;
        bool lined;
    } cases[] = {
        {"five along the row", 25, 5, true},    {"six along the row", 26, 5, false},
        {"three on the diagonal", 23, 8, true}, {"a knight's move", 22, 6, false},
        {"the same square", 20, 5, false},      {"beyond the wall", 18, 5, false},
    };
    // Only the target at (18, 5) lies west of (20, 5); the other cases never cross this wall.
    wall_at(19, 5);
    for (const line_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Offsets from (20, 5) decide: (23, 8) is 3 and 3, a true diagonal, while (22, 6) is 2 and
        // 1, no line at all. An offset of 0 and 0 is no line either.
        EXPECT_EQ(linedup(c.tx, c.ty, 20, 5), c.lined);
    }
}

TEST_F(MissileTest, LordsAndPrincesThrowMoreDaggersButNeverMoreThanTheyHold) {
    struct volley_case {
        const char *what;
        int species;
        int stack;
        bool confused;
        std::set<int> counts; // every count seen over many volleys
    } cases[] = {
        {"a kobold lord", PM_KOBOLD_LORD, 10, false, {1, 2}},
        {"a dwarf king", PM_DWARF_KING, 10, false, {1, 2, 3}},
        {"a hill orc", PM_HILL_ORC, 10, false, {1}},
        {"a confused dwarf king", PM_DWARF_KING, 10, true, {1}},
        {"a dwarf king with one dagger", PM_DWARF_KING, 1, false, {1}},
        {"a dwarf king with two daggers", PM_DWARF_KING, 2, false, {1, 2}},
    };
    for (const volley_case &c : cases) {
        SCOPED_TRACE(c.what);
        monster *m = put(c.species, 20, 5);
        ASSERT_NE(m, nullptr);
        m->confused = c.confused;
        // This stack never enters the monster's pack, so the test frees it itself.
        object *o = daggers(c.stack);
        std::set<int> seen;
        for (int i = 0; i < 300; i++) {
            // Comparing whole sets checks two things: no count outside the list turns up, and each
            // listed one does within 300 volleys. A king who can throw 3 is held to {1, 2} by a
            // stack of two.
            seen.insert(m_volley_size(m, o, nullptr));
        }
        EXPECT_EQ(seen, c.counts);
        dealloc_obj(o);
        mongone(m);
        dmonsfree();
    }
}

TEST_F(MissileTest, AMissileStoppedByAWallFallsAtTheThrowersFeet) {
    monster *m = put(PM_HILL_ORC, 20, 5);
    ASSERT_NE(m, nullptr);
    wall_at(19, 5);
    object *o = daggers(3);
    (void)add_to_minv(m, o);
    // Flying west from (20, 5) with range 5, the dagger meets the wall on its first step, so it
    // drops on the square it started from.
    m_throw(m, 20, 5, -1, 0, 5, o);
    EXPECT_EQ(o->quantity, 2); // one of the stack was thrown
    object *thrown = level.object_grid[20][5];
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->kind, DAGGER);
    EXPECT_EQ(thrown->quantity, 1);
}

TEST_F(MissileTest, AMissileAtTheHeroHitsOrMissesAndComesDownOnTheWay) {
    monster *m = put(PM_HILL_ORC, 16, 5);
    ASSERT_NE(m, nullptr);
    object *o = daggers(1);
    (void)add_to_minv(m, o);
    told().clear();
    // Range 4 from x = 16 just reaches the hero at x = 12.
    m_throw(m, 16, 5, -1, 0, 4, o);
    // The only dagger of the stack was thrown, so the pack must be empty, with no stack of zero
    // left behind.
    EXPECT_EQ(m->inventory, nullptr);
    EXPECT_TRUE(was_told("あなたに命中した") || was_told("命中するところだった"));
    // daggers always survive: it lies on the row between the orc and the wall beyond the hero
    int found = 0;
    for (int x = 11; x <= 16; x++) {
        for (object *f = level.object_grid[x][5]; f; f = f->link.next_here) {
            found += f->kind == DAGGER;
        }
    }
    EXPECT_EQ(found, 1);
}

TEST_F(MissileTest, AcidVenomSparesAHeroWhoResistsAcidByAnItemOrByHisForm) {
    // The last case rests on the blob's form resisting acid, so that is made sure of first.
    ASSERT_TRUE(mons[PM_ACID_BLOB].mresists & RESIST_ACID);
    struct resisting {
        const char *why;
        uint32_t worn; // the acid-resistance word an item sets
        int form;
        bool burned;
    };
    const resisting cases[] = {
        {"nothing resists", 0, NON_PM, true},
        {"a lab coat", WORN_CLOAK, NON_PM, false},
        {"an acid blob's form", 0, PM_ACID_BLOB, false},
    };
    // Kept before the loop changes the form, so that the hero's own can be put back.
    species *own = youmonst.form;
    for (const resisting &c : cases) {
        SCOPED_TRACE(c.why);
        u.props[prop::acid_resistance].extrinsic = c.worn;
        take_form(c.form, own);
        u.hp = u.hp_max = 50;
        // A changed hero loses hit points from a separate pool; with both at 50, the check of
        // hero_hp() below holds in any form.
        u.poly_hp = u.poly_hp_max = 50;
        object *venom = mksobj(ACID_VENOM, false, false);
        told().clear();
        // a to-hit of 40 never misses
        EXPECT_EQ(thitu(40, 6, venom, nullptr), 1);
        // Resisted venom still counts as a hit: thitu returns 1 in all three cases, and only the
        // message and the damage differ.
        EXPECT_EQ(static_cast<bool>(was_told("酸で焼かれた！")), c.burned);
        EXPECT_EQ(static_cast<bool>(was_told("あなたは傷つかないようだ．")), !c.burned);
        EXPECT_EQ(hero_hp() < 50, c.burned);
        dealloc_obj(venom);
    }
    u.props[prop::acid_resistance].extrinsic = 0;
    take_form(NON_PM, own);
}

TEST_F(MissileTest, ARedDragonInLineBreathesFireButNotWhileItsBreathRecovers) {
    monster *m = put(PM_RED_DRAGON, 16, 5);
    ASSERT_NE(m, nullptr);
    // The dragon aims at where it believes the hero to be, here the true square, four squares
    // along the row.
    m->believed_x = u.x;
    m->believed_y = u.y;
    const attack_entry *breath = nullptr;
    for (const attack_entry &a : m->form->mattk) {
        if (a.kind == ATTACK_BREATH) {
            breath = &a;
        }
    }
    ASSERT_NE(breath, nullptr);

    m->special_timer = 5;
    told().clear();
    // Breathing is a matter of chance even when ready, so one silent try would prove little.
    for (int i = 0; i < 20; i++) {
        (void)breamu(m, breath);
    }
    EXPECT_FALSE(was_told("ブレスを吐いた"));

    bool breathed = false;
    for (int i = 0; i < 30 && !breathed; i++) {
        // Reset before each try, so that recovery never stands in the way and only chance can hold
        // the breath back.
        m->special_timer = 0;
        (void)breamu(m, breath);
        breathed = was_told("赤ドラゴンは炎のブレスを吐いた！");
    }
    EXPECT_TRUE(breathed);
}

TEST_F(MissileTest, ADragonWhoseBreathNoRayCarriesHoldsItWithoutAProgramError) {
    for (int pm : {PM_SHIMMERING_DRAGON, PM_DEEP_DRAGON}) {
        SCOPED_TRACE(mons[pm].mname);
        monster *m = put(pm, 16, 5);
        ASSERT_NE(m, nullptr);
        m->believed_x = u.x;
        m->believed_y = u.y;
        const attack_entry *breath = attacktype_fordmg(m->form, ATTACK_BREATH, -1);
        ASSERT_NE(breath, nullptr);
        EXPECT_EQ(ray_breath(m->form), nullptr);
        const int hp = u.hp;
        told().clear();
        for (int i = 0; i < 30; i++) {
            m->special_timer = 0;
            // Both calls must return 1 although nothing is breathed: no message follows and the
            // hero's hit points stay the same.
            EXPECT_EQ(breamu(m, breath), 1);
            EXPECT_EQ(breamspot(m, breath, -1, 0), 1);
        }
        // The front line is read only if the check fails, and then the log has one.
        EXPECT_TRUE(told().empty()) << told().front();
        EXPECT_EQ(u.hp, hp);
        mongone(m);
    }
    // The counterpart: a red dragon does have a ray, so the null above is not the answer for every
    // dragon.
    EXPECT_NE(ray_breath(&mons[PM_RED_DRAGON]), nullptr);
}

TEST_F(MissileTest, ACancelledSpitterOnlyRattles) {
    monster *m = put(PM_COBRA, 15, 5);
    ASSERT_NE(m, nullptr);
    // The cobra is in line and three squares away, so cancellation alone accounts for the missing
    // spit.
    m->cancelled = 1;
    m->believed_x = u.x;
    m->believed_y = u.y;
    const attack_entry *spit = nullptr;
    for (const attack_entry &a : m->form->mattk) {
        if (a.kind == ATTACK_SPIT) {
            spit = &a;
        }
    }
    ASSERT_NE(spit, nullptr);
    told().clear();
    EXPECT_EQ(spitmu(m, spit), 0);
    EXPECT_TRUE(was_told("喉が乾いたガラガラという音を鳴らした．"));
    // No venom may be left lying on the floor, since none was spat.
    EXPECT_EQ(level.object_list, nullptr);
}

} // namespace
} // namespace monster_test
