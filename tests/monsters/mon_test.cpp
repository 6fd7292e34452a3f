// The monster life cycle: movement points, the monsters' pass and the freeing of the dead, the
// records of the level's list, candidate squares, waking, anger and poison.
#include <gtest/gtest.h>

#include "monsters/monster_fixture.h"

#include "core/alloc.h"
#include "core/attrib.h"
#include "display/vision.h"
#include "magic/worn.h"
#include "monsters/steal.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

// The body is empty: the class gives these tests a suite name of their own and takes its set-up
// unchanged from the shared fixture.
class MonTest : public MonsterTest {};

TEST_F(MonTest, MovementPointsBySpeed) {
    // speed is the species' own rate, state is slow (1) or fast (2), and points is the allowance
    // for one turn. Slow gives two thirds, 12 to 8, and fast gives four thirds, 12 to 16 and 15 to
    // 20. A speed of 0 must stay 0 in all three states, so rounding may not add a point.
    struct {
        int speed, state, points;
    } cases[] = {
        {12, 0, 12}, {12, 1, 8}, {12, 2, 16}, {15, 2, 20}, {0, 0, 0}, {0, 1, 0}, {0, 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " " + std::to_string(c.state));
        species s{};
        s.mmove = static_cast<int8_t>(c.speed);
        monster m{};
        m.form = &s;
        m.speed = static_cast<uint8_t>(c.state);
        EXPECT_EQ(mcalcmove(&m), c.points);
    }
}

TEST_F(MonTest, AMonsterActsOnceForTwelvePoints) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *m = put(PM_JACKAL, 25, 10);
    m->movement = 23;
    EXPECT_EQ(movemon(), 0) << "23 - 12 leaves 11: nobody can move again";
    EXPECT_EQ(m->movement, 11);
    // 24 is the first value that pays for two actions: 24 - 12 leaves 12, a full action, so the
    // pass returns 1.
    m->movement = 24;
    EXPECT_EQ(movemon(), 1);
}

TEST_F(MonTest, DeadMonstersAreFreedTogether) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *a = put(PM_JACKAL, 25, 10);
    monster *b = put(PM_JACKAL, 26, 10);
    put(PM_JACKAL, 27, 10);
    // mondead takes the monster off its square and adds one to pending_removals, but the record
    // stays allocated until dmonsfree runs, so a pointer held across the death can still be read
    // until then.
    mondead(a);
    mondead(b);
    EXPECT_EQ(pending_removals, 2);
    EXPECT_EQ(level.monster_grid[25][10], nullptr);
    told().clear();
    dmonsfree();
    EXPECT_EQ(count_monsters(), 1);
    EXPECT_FALSE(was_told("dmonsfree"));
    // a count that does not match is reported
    monster *c = level.monster_list;
    // Setting hp directly goes round mondead, so pending_removals stays at 0 while dmonsfree finds
    // one record without hit points.
    c->hp = 0;
    dmonsfree();
    EXPECT_TRUE(was_told("dmonsfree: 1 removed doesn't match 0 pending"));
}

// A save at the message of a kill comes after the blow took the hit points and before the
// death let the monster go: the dying one, among one already let go and one alive, is let go as
// death lets it go, its pack on its square and its death counted, and is freed with the count
// matching; the living one keeps its pack.
TEST_F(MonTest, AMonsterWhoseDeathWasCutShortIsLetGoWithItsPackDropped) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *gone = put(PM_JACKAL, 24, 10);
    monster *dying = put(PM_JACKAL, 25, 10);
    monster *alive = put(PM_JACKAL, 26, 10);
    object *pack = mksobj(DAGGER, false, false);
    ASSERT_EQ(mpickobj(dying, pack), 0);
    object *kept = mksobj(DAGGER, false, false);
    ASSERT_EQ(mpickobj(alive, kept), 0);
    mondead(gone);
    dying->hp = 0; // the blow's damage, its death still being told
    // Read after mondead(gone), whose death is already in the count, so the difference of 1 below
    // belongs to the dying jackal alone.
    const int deaths_before = mvitals[PM_JACKAL].died;
    told().clear();
    let_go_the_dying();
    EXPECT_EQ(level.monster_grid[25][10], nullptr);
    EXPECT_EQ(dying->inventory, nullptr);
    EXPECT_EQ(level.object_grid[25][10], pack) << "the pack lies where the monster fell";
    EXPECT_EQ(mvitals[PM_JACKAL].died, deaths_before + 1) << "only the cut-short death is counted";
    // One comes from mondead(gone) and one from let_go_the_dying. Counting the first jackal again
    // would make it 3, and dmonsfree would report a mismatch.
    EXPECT_EQ(pending_removals, 2);
    dmonsfree();
    EXPECT_FALSE(was_told("dmonsfree"));
    EXPECT_EQ(count_monsters(), 1);
    EXPECT_EQ(level.monster_list, alive);
    EXPECT_EQ(alive->inventory, kept);
    // with none dying it does nothing
    let_go_the_dying();
    EXPECT_EQ(pending_removals, 0);
    EXPECT_EQ(level.monster_grid[26][10], alive);
}

TEST_F(MonTest, ReplmonPutsTheNewRecordEverywhereTheOldOneWas) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *old_mon = put(PM_JACKAL, 13, 7);
    // The second jackal gives the list another link to keep; the walk at the end counts it.
    put(PM_JACKAL, 20, 9);
    object *rock = mksobj(ROCK, false, false);
    (void)mpickobj(old_mon, rock);
    u.holder = old_mon;
    u.status_bits |= hero_state::engulfed;
    monster *fresh = static_cast<monster *>(alloc(sizeof(monster)));
    // The byte copy carries over the list link and the pack pointer as they are. What is left for
    // replmon is whatever points at the old record: the list, the grid, the hero's holder and the
    // carrier of each carried object.
    std::memcpy(static_cast<void *>(fresh), old_mon, sizeof(monster));
    replmon(old_mon, fresh);
    EXPECT_EQ(level.monster_list, fresh);
    EXPECT_EQ(level.monster_grid[13][7], fresh);
    EXPECT_EQ(u.holder, fresh) << "the hero stays swallowed by the new record";
    EXPECT_EQ(rock->link.carrier, fresh);
    int listed = 0;
    for (monster *m = level.monster_list; m; m = m->next) {
        listed++;
    }
    EXPECT_EQ(listed, 2);
    u.status_bits &= ~hero_state::engulfed;
    u.holder = nullptr;
}

TEST_F(MonTest, LifeSavingBringsBackAMonster) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *m = put(PM_HILL_ORC, 14, 7);
    object *amulet = mksobj(AMULET_OF_LIFE_SAVING, false, false);
    (void)mpickobj(m, amulet);
    // Both the amulet and the orc are marked, so that the amulet counts as worn and not just as
    // carried.
    amulet->worn_mask = WORN_AMULET;
    m->worn_mask |= WORN_AMULET;
    m->hp_max = 0;
    moves = 1; // the discovery list is not redrawn on the first turn
    mondead(m);
    EXPECT_EQ(m->hp, 10) << "a maximum that dropped to 0 comes back as 10";
    EXPECT_TRUE(was_told("のメダリオンが輝きはじめた！"));
    EXPECT_EQ(m->inventory, nullptr) << "the amulet is used up";

    monster *g = put(PM_HILL_ORC, 16, 7);
    amulet = mksobj(AMULET_OF_LIFE_SAVING, false, false);
    (void)mpickobj(g, amulet);
    amulet->worn_mask = WORN_AMULET;
    // The second orc wears the same kind of amulet, but its species is now genocided, and that
    // outweighs the life saving: its hit points stay at 0 or below.
    mvitals[PM_HILL_ORC].mvflags |= VITALS_GENOCIDED;
    told().clear();
    mondead(g);
    EXPECT_LE(g->hp, 0);
    EXPECT_TRUE(was_told("は虐殺されている．．．"));
    dmonsfree();
}

TEST_F(MonTest, MnextoPutsTheMonsterBesideTheHero) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *m = put(PM_JACKAL, 28, 11);
    mnexto(m);
    EXPECT_EQ(distmin(m->x, m->y, u.x, u.y), 1);
    // The record's own position and the grid must change together: the old square is emptied and
    // the new one points back at the monster.
    EXPECT_EQ(level.monster_grid[28][11], nullptr);
    EXPECT_EQ(level.monster_grid[m->x][m->y], m);
}

// ---- candidate squares

int candidates(monster *m, long flag, map_pos *poss, long *info) {
    // poss and info run in parallel, and the return value says how many entries are filled.
    // Callers provide nine of each, enough for the eight neighbours, and read no further than the
    // count.
    return mfndpos(m, poss, info, flag);
}

TEST_F(MonTest, GridBugsGetNoDiagonalsAndNobodyColumnZero) {
    room_with_hero(1, 5, 20, 10, 15, 9);
    monster *bug = put(PM_GRID_BUG, 5, 7);
    map_pos poss[9];
    long info[9];
    EXPECT_EQ(candidates(bug, 0, poss, info), 4);
    monster *jackal = put(PM_JACKAL, 1, 7);
    int n = candidates(jackal, 0, poss, info);
    // From column 1 the three squares to the left would lie in column 0 and are dropped, which
    // leaves 8 - 3 = 5.
    EXPECT_EQ(n, 5);
    for (int i = 0; i < n; i++) {
        EXPECT_GT(poss[i].x, 0);
    }
}

TEST_F(MonTest, TheHerosSquareNeedsItsPermission) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *m = put(PM_JACKAL, 13, 7);
    // The monster believes the hero is at (15, 9) while he stands right beside it at (12, 7).
    // mfndpos therefore writes to the monster as well as to the two arrays, even when it does not
    // offer his square.
    m->believed_x = 15;
    m->believed_y = 9;
    map_pos poss[9];
    long info[9];
    int n = candidates(m, 0, poss, info);
    for (int i = 0; i < n; i++) {
        EXPECT_FALSE(poss[i].x == u.x && poss[i].y == u.y);
    }
    EXPECT_EQ(m->believed_x, u.x) << "the believed square is corrected to the hero's own";
    n = candidates(m, ALLOW_U, poss, info);
    bool offered = false;
    for (int i = 0; i < n; i++) {
        if (poss[i].x == u.x && poss[i].y == u.y) {
            offered = true;
            // The entry for his square carries the ALLOW_U bit, which is how a caller tells it
            // from a square to step on.
            EXPECT_TRUE(info[i] & ALLOW_U);
        }
    }
    EXPECT_TRUE(offered);
}

TEST_F(MonTest, AKnownTrapIsAvoidedUnlessItDoesNotConcernTheMonster) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    trap *t = maketrap(15, 8, TRAPDOOR);
    ASSERT_NE(t, nullptr);
    auto offered = [&](monster *m, long flag) {
        map_pos poss[9];
        long info[9];
        int n = candidates(m, flag, poss, info);
        for (int i = 0; i < n; i++) {
            if (poss[i].x == 15 && poss[i].y == 8) {
                return true;
            }
        }
        return false;
    };
    monster *walker = put(PM_JACKAL, 14, 8);
    EXPECT_TRUE(offered(walker, 0)) << "not known yet";
    // traps_seen holds one bit for each trap type, and types count from 1, so type t sits in bit t
    // - 1.
    walker->traps_seen = 1u << (TRAPDOOR - 1);
    EXPECT_FALSE(offered(walker, 0));
    EXPECT_TRUE(offered(walker, ALLOW_TRAPS));
    monster *bat = put(PM_BAT, 16, 8);
    bat->traps_seen = 1u << (TRAPDOOR - 1);
    EXPECT_TRUE(offered(bat, 0)) << "a flier is not concerned";
}

TEST_F(MonTest, AnEelOnDryLandStillGetsLandSquares) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *eel = put(PM_GIANT_EEL, 16, 8);
    ASSERT_NE(eel, nullptr);
    map_pos poss[9];
    long info[9];
    // There is no water in this room, so keeping strictly to water would leave the eel no move at
    // all. Instead all eight neighbours are offered.
    EXPECT_EQ(candidates(eel, 0, poss, info), 8);
}

TEST_F(MonTest, AHeavyMonsterCannotSqueezeBetweenRock) {
    // a diagonal gap between two rock corners
    room_with_hero(10, 5, 14, 9, 60, 18);
    // The orc stands in the room's top right corner, (14, 5), and the corridor square (15, 4)
    // touches it diagonally. The squares on either side of that step, (14, 4) and (15, 5), are
    // rock.
    corridor_at(15, 4);
    level.cells[14][4].terrain = TER_STONE;
    level.cells[15][5].terrain = TER_STONE;
    monster *m = put(PM_HILL_ORC, 14, 5);
    ASSERT_NE(m, nullptr);
    auto offered = [&]() {
        map_pos poss[9];
        long info[9];
        int n = candidates(m, 0, poss, info);
        for (int i = 0; i < n; i++) {
            if (poss[i].x == 15 && poss[i].y == 4) {
                return true;
            }
        }
        return false;
    };
    level.cells[14][5].terrain = TER_ROOM;
    EXPECT_TRUE(offered());
    object *load = mksobj(BOULDER, false, false);
    // Nothing but the orc's pack changes between the two checks, so the load alone closes the gap.
    load->total_weight = 601;
    (void)mpickobj(m, load);
    EXPECT_FALSE(offered());
}

// ---- waking, anger and poison

TEST_F(MonTest, WakingNearbyReachesFurtherWithTheHerosLevel) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    monster *close = put(PM_JACKAL, 15, 8); // squared distance 10
    monster *far = put(PM_JACKAL, 16, 11);  // squared distance 32
    close->asleep = far->asleep = 1;
    wake_nearby();
    EXPECT_FALSE(close->asleep);
    EXPECT_TRUE(far->asleep) << "at level 1 only squared distances below 20";
    // One more level carries the limit past 32, the second jackal's squared distance.
    u.exp_level = 2;
    wake_nearby();
    EXPECT_FALSE(far->asleep);

    monster *a = put(PM_JACKAL, 29, 11);
    a->asleep = 1;
    // The jackal at (29, 11) is 19 columns and 6 rows from (10, 5), a squared distance of 397
    // against a limit of 4.
    wake_nearto(10, 5, 4);
    EXPECT_TRUE(a->asleep);
    wake_nearto(0, 0, 0);
    EXPECT_FALSE(a->asleep) << "distance 0 wakes the whole level";
}

TEST_F(MonTest, AMimicRevealedAsADoorNoLongerBlocksSight) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *m = put(PM_SMALL_MIMIC, 16, 7);
    m->appearance_kind = 1;
    m->appearance = S_vcdoor;
    // Writing the disguise into the fields does not touch the sight map, so the square is blocked
    // by hand. It lies on the line from (12, 7) to (20, 7), and seemimic has to unblock it.
    block_point(16, 7);
    EXPECT_FALSE(clear_path(12, 7, 20, 7));
    seemimic(m);
    EXPECT_TRUE(clear_path(12, 7, 20, 7));
    EXPECT_EQ(m->appearance_kind, 0);
}

TEST_F(MonTest, AngerTurnsThePeacefulOnly) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    u.align_record = 10;
    monster *pet = put(PM_LITTLE_DOG, 14, 7);
    // The pet is both tame and peaceful, so a check of peaceful alone would turn it hostile.
    pet->tameness = 10;
    pet->peaceful = 1;
    setmangry(pet);
    EXPECT_TRUE(pet->peaceful) << "a pet stays as it is";

    monster *hostile = put(PM_HILL_ORC, 15, 7);
    hostile->strategy = STRAT_WAITFORU | STRAT_CLOSE;
    setmangry(hostile);
    EXPECT_EQ(hostile->strategy, 0) << "only the waiting bits go";
    EXPECT_EQ(u.align_record, 10);

    monster *peaceful = put(PM_HILL_ORC, 16, 7);
    peaceful->peaceful = 1;
    told().clear();
    setmangry(peaceful);
    EXPECT_FALSE(peaceful->peaceful);
    // Angering a peaceful monster costs one point of alignment, 10 to 9; the pet and the hostile
    // orc above cost nothing.
    EXPECT_EQ(u.align_record, 9);
    EXPECT_TRUE(was_told("は怒った！")) << "a humanoid in sight says so";
}

TEST_F(MonTest, PoisonByItsSource) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    struct {
        const char *reason;
        int fatal;
        bool announced;
    } cases[] = {
        {"針", 30, true},
        {"blast", 30, false},
        {"息", 30, false},
        {"矢", -30, false},
    };
    u.status_bits |= hero_state::invulnerable; // a deadly dose is shrugged off
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        told().clear();
        // Refilled for every case, so that losses do not add up from one dose to the next.
        u.hp = u.hp_max = 1000;
        poisoned(c.reason, A_STR, "テスト", c.fatal);
        EXPECT_EQ(was_told("は毒におかされている！"), c.announced);
    }
    u.status_bits &= ~hero_state::invulnerable;
    u.props[prop::poison_resistance].intrinsic = PROP_FROM_OUTSIDE;
    told().clear();
    poisoned("針", A_STR, "テスト", 30);
    EXPECT_TRUE(was_told("毒は効かなかったようだ．"));
    // The resistance must go before the loop below, or its doses would have no effect and the loop
    // would prove nothing.
    u.props[prop::poison_resistance].intrinsic = 0;

    // poison aimed at Charisma never kills outright
    for (int i = 0; i < 300; i++) {
        // The outcome is random, hence the many rounds. With full hit points each time, only an
        // outright kill could bring hp to 0.
        u.hp = u.hp_max = 1000;
        poisoned("針", A_CHA, "テスト", 1);
        ASSERT_GT(u.hp, 0);
    }
}

} // namespace
