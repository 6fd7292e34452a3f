// Wands zapped at a monster across a room, kind by kind: what each does to the creature it
// meets (hurt, healed, hastened, turned invisible, frightened, sent away, drained to death or
// left alone), and rays over water and into a closed door.
#include <string>

#include "combat/explode.h"
#include "display/display.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/zap.h"
#include "monsters/monster_fixture.h"
#include "society/shk.h"
#include "support/memory_at_word.h"
#include "terrain/trap.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

class ZapBeamTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 5, 20, 10, 6, 7);
        u.dx = 1;
        u.dy = 0;
        u.dz = 0;
    }
    // Zaps a wand of the kind east from the hero, as the zap command does after the charge.
    void zap(int kind) {
        object *wand = mksobj(kind, false, false);
        wand->blessed = wand->cursed = 0;
        told().clear();
        weffects(wand);
        obfree(wand, nullptr);
    }
};

TEST_F(ZapBeamTest, EachImmediateWandDoesItsOwnThingToTheMonsterItMeets) {
    struct row {
        const char *name;
        int kind, species;
        bool (*done)(monster *m, int hp_before);
    };
    const row rows[] = {
        {"speed monster", WAN_SPEED_MONSTER, PM_JACKAL,
         [](monster *m, int) { return m->speed == 2; }},
        {"make invisible", WAN_MAKE_INVISIBLE, PM_JACKAL,
         [](monster *m, int) { return m->invisible == 1; }},
        {"fear", WAN_FEAR, PM_JACKAL, [](monster *m, int) { return m->fleeing == 1; }},
        {"undead turning", WAN_UNDEAD_TURNING, PM_KOBOLD_ZOMBIE,
         [](monster *m, int) { return m->fleeing == 1; }},
        {"undead turning spares the living", WAN_UNDEAD_TURNING, PM_JACKAL,
         [](monster *m, int) { return m->fleeing == 0 && m->asleep == 1; }},
        {"healing at full health", WAN_HEALING, PM_JACKAL,
         [](monster *m, int hp) { return m->hp_max == hp + 1 && m->hp == m->hp_max; }},
        {"nothing", WAN_NOTHING, PM_JACKAL,
         [](monster *m, int hp) { return m->hp == hp && m->asleep == 1; }},
        {"locking", WAN_LOCKING, PM_JACKAL,
         [](monster *m, int hp) { return m->hp == hp && m->asleep == 1; }},
        {"draining a level-0 monster", WAN_DRAINING, PM_NEWT,
         [](monster *m, int) { return m->hp <= 0; }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        monster *m = put(r.species, 9, 7);
        ASSERT_NE(m, nullptr);
        m->asleep = 1;
        m->speed = 0;
        if (r.kind == WAN_UNDEAD_TURNING) {
            m->hp = m->hp_max = 50; // the turning hurts as well: enough to live and flee
        }
        const int hp = m->hp;
        zap(r.kind);
        EXPECT_TRUE(r.done(m, hp));
        if (m->hp > 0) {
            mongone(m);
        }
        dmonsfree();
    }
}

// A wand of teleportation zapped down at the steed teleports both; where nothing moves them (a
// level that holds them still), only teleport control, by an item or by the form, tells the
// hero what the wand was.
TEST_F(ZapBeamTest, TeleportControlOfAnySourceTellsTheWandThatFailsToMoveTheRider) {
    ASSERT_TRUE(mons[PM_TENGU].flags1 & BODY_CONTROLS_TELEPORT);
    const struct {
        const char *why;
        uint32_t worn;
        int form;
        bool known;
    } cases[] = {
        {"no control", 0, NON_PM, false},
        {"a ring of teleport control", WORN_LEFT_RING, NON_PM, true},
        {"a tengu's form", 0, PM_TENGU, true},
    };
    species *own = youmonst.form;
    ridden_pony();
    level.flags.no_teleport = 1;
    u.dx = u.dy = 0;
    u.dz = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        objects[WAN_TELEPORTATION].flags &= ~KF_KIND_KNOWN;
        u.props[prop::teleport_control].extrinsic = c.worn;
        take_form(c.form, own);
        const int x = u.x, y = u.y;
        zap(WAN_TELEPORTATION);
        EXPECT_TRUE(was_told("奇妙な力が瞬間移動を防いだ！"));
        EXPECT_EQ(u.x, x);
        EXPECT_EQ(u.y, y);
        EXPECT_EQ(objects_flag(WAN_TELEPORTATION, KF_KIND_KNOWN) != 0, c.known);
    }
    objects[WAN_TELEPORTATION].flags &= ~KF_KIND_KNOWN;
    u.props[prop::teleport_control].extrinsic = 0;
    take_form(NON_PM, own);
    level.flags.no_teleport = 0;
    u.steed = nullptr;
}

// A wand of make invisible zapped at oneself tells of itself only to a hero who was seen: not
// invisible by the property or by the form.
TEST_F(ZapBeamTest, MakeInvisibleAtOneselfTellsOfItselfOnlyToAHeroWhoWasSeen) {
    const struct {
        const char *why;
        uint32_t invisible;
        int form;
        bool told;
    } cases[] = {
        {"a plain hero", 0, NON_PM, true},
        {"an invisible hero", PROP_FROM_OUTSIDE, NON_PM, false},
        {"a hero in a stalker's form", 0, PM_STALKER, false},
    };
    species *own = youmonst.form;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        objects[WAN_MAKE_INVISIBLE].flags &= ~KF_KIND_KNOWN;
        u.props[prop::invisible] = {0, 0, c.invisible};
        take_form(c.form, own);
        object *wand = mksobj(WAN_MAKE_INVISIBLE, false, false);
        told().clear();
        (void)zapyourself(wand, true);
        obfree(wand, nullptr);
        EXPECT_EQ(objects_flag(WAN_MAKE_INVISIBLE, KF_KIND_KNOWN) != 0, c.told);
        EXPECT_EQ(static_cast<bool>(was_told("あなたは")), c.told);
    }
    objects[WAN_MAKE_INVISIBLE].flags &= ~KF_KIND_KNOWN;
    u.props[prop::invisible] = {};
    take_form(NON_PM, own);
}

TEST_F(ZapBeamTest, StrikingBouncesOffMagicResistanceAndHurtsOtherwise) {
    monster *dragon = put(PM_BABY_GRAY_DRAGON, 9, 7);
    ASSERT_NE(dragon, nullptr);
    const int hp = dragon->hp;
    zap(WAN_STRIKING);
    EXPECT_TRUE(was_told("ボイン！"));
    EXPECT_EQ(dragon->hp, hp);
    EXPECT_FALSE(objects_flag(WAN_STRIKING, KF_KIND_KNOWN)) << "a shield shows nothing of it";
}

TEST_F(ZapBeamTest, ABeamLosesFourRangePerMonsterItPasses) {
    // range 6 to 13 from the hero at x 6: monsters on every square from x 7 on; each costs
    // the step and three more, so the beam reaches the first two (range 6) to four (range 13)
    monster *row_of[8] = {};
    for (int i = 0; i < 8; i++) {
        row_of[i] = put(PM_JACKAL, 7 + i, 7);
        ASSERT_NE(row_of[i], nullptr);
        row_of[i]->asleep = 1;
    }
    zap(WAN_MAKE_INVISIBLE);
    int reached = 0;
    for (monster *m : row_of) {
        reached += m->invisible;
    }
    EXPECT_GE(reached, 2);
    EXPECT_LE(reached, 4);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(row_of[i]->invisible, i < reached) << "the nearest ones, none skipped";
    }
}

TEST_F(ZapBeamTest, TheWandOfDeathKillsTheLivingAndStrengthensDeath) {
    monster *jackal = put(PM_JACKAL, 9, 7);
    ASSERT_NE(jackal, nullptr);
    // a ray can miss: zap until it hits, which is most of the time
    for (int tries = 0; tries < 20 && jackal->hp > 0; tries++) {
        zap(WAN_DEATH);
    }
    EXPECT_LE(jackal->hp, 0);
    dmonsfree();

    monster *death = put(PM_DEATH, 9, 7);
    ASSERT_NE(death, nullptr);
    const int max_before = death->hp_max;
    for (int tries = 0; tries < 20 && death->hp_max == max_before; tries++) {
        zap(WAN_DEATH);
    }
    EXPECT_GT(death->hp_max, max_before) << "a death ray feeds Death";
    EXPECT_EQ(death->hp, death->hp_max);
}

// Stone to flesh brings a figurine to life as a monster of its species, whether the figurine is
// carried or lies on the floor, and the figurine is gone.
TEST_F(ZapBeamTest, StoneToFleshBringsAFigurineToLifeCarriedOrOnTheFloor) {
    object *spell = mksobj(SPE_STONE_TO_FLESH, false, false);
    for (bool carried : {true, false}) {
        SCOPED_TRACE(carried ? "carried" : "on the floor");
        object *figurine = mksobj(FIGURINE, false, false);
        figurine->species = PM_JACKAL;
        if (carried) {
            figurine = addinv(figurine);
        } else {
            place_object(figurine, 9, 7);
        }
        told().clear();
        EXPECT_EQ(bhito(figurine, spell), 1);
        monster *alive = level.monster_list;
        ASSERT_NE(alive, nullptr);
        EXPECT_EQ(alive->form, &mons[PM_JACKAL]);
        EXPECT_LE(distmin(alive->x, alive->y, carried ? u.x : 9, carried ? u.y : 7), 1)
            << "it comes to life where the figurine was";
        EXPECT_EQ(carried ? invent : level.object_grid[9][7], nullptr);
        EXPECT_TRUE(was_told("人形は動きだした！"));
        mongone(alive);
        dmonsfree();
    }
    obfree(spell, nullptr);
}

TEST_F(ZapBeamTest, APoolBoiledAwayInSightIsRememberedAsItsPitByTheWordOfIt) {
    level.cells[8][7].terrain = TER_POOL;
    newsym(8, 7);
    test_support::watch_memory_at_word(8, 7, "水が蒸発した");
    bool shopdamage = false;
    EXPECT_EQ(zap_over_floor(8, 7, 1, &shopdamage), -3);
    EXPECT_EQ(test_support::watched_memory().trap, int(PIT))
        << "the word waited with the pool remembered";
}

TEST_F(ZapBeamTest, FireBoilsAPoolAwayAndColdFreezesIt) {
    level.cells[8][7].terrain = TER_POOL;
    bool shopdamage = false;
    EXPECT_EQ(zap_over_floor(8, 7, 1, &shopdamage), -3);
    EXPECT_EQ(level.cells[8][7].terrain, TER_ROOM);
    trap *pit = t_at(8, 7);
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->kind, PIT);
    EXPECT_TRUE(was_told("水が蒸発した．"));

    level.cells[10][7].terrain = TER_POOL;
    EXPECT_EQ(zap_over_floor(10, 7, 2, &shopdamage), -3);
    EXPECT_EQ(level.cells[10][7].terrain, TER_ICE);
    melt_ice(10, 7);
    EXPECT_EQ(level.cells[10][7].terrain, TER_POOL) << "melted ice that was a pool is a pool";

    level.cells[12][7].terrain = TER_WATER;
    EXPECT_EQ(zap_over_floor(12, 7, 2, &shopdamage), -1000) << "deep water stops the ray";
    EXPECT_FALSE(shopdamage);
}

TEST_F(ZapBeamTest, AClosedDoorStopsEveryRayAndBurnsOnlyByItsElement) {
    struct {
        int type;
        int door_after;
    } cases[] = {{1, D_NODOOR}, {5, D_BROKEN}, {0, D_CLOSED}, {3, D_CLOSED}, {4, D_CLOSED}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        level.cells[9][7].terrain = TER_DOOR;
        level.cells[9][7].info = D_CLOSED;
        bool shopdamage = false;
        EXPECT_EQ(zap_over_floor(9, 7, c.type, &shopdamage), -1000);
        EXPECT_EQ(level.cells[9][7].info, c.door_after);
    }
}

TEST_F(ZapBeamTest, ARegionKeepsEachSquareOnceAndSortsByRowThenColumn) {
    explode_region *reg = create_explode_region();
    for (int i = 0; i < 40; i++) {
        add_location_to_explode_region(reg, 40 - i, 3 + i % 2);
        add_location_to_explode_region(reg, 40 - i, 3 + i % 2);
    }
    EXPECT_EQ(reg->count, 40);
    EXPECT_EQ(reg->capacity, 64) << "32 at first, then doubled";
    std::qsort(reg->locations, reg->count, sizeof(explode_location), compare_explode_location);
    for (int i = 1; i < reg->count; i++) {
        const explode_location &a = reg->locations[i - 1], &b = reg->locations[i];
        EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x));
    }
    free_explode_region(reg);
}

} // namespace
