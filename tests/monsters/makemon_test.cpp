// Monster creation: placement, hit points, births, disposition, companions, the random species
// and its difficulty window, growing up, and the goods new monsters start with.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "monsters/monster_fixture.h"

#include "core/alloc.h"
#include "display/light.h"
#include "monsters/monstr.h"
#include "society/quest.h"

namespace {

using monster_test::MonsterTest;
using monster_test::was_told;

// Makes monsters in a small room and checks the records, the level's grid and the global tables
// that creation changes. Tests steer creation by writing those globals first: the hero's level and
// alignment, the dungeon's depth, and the births and genocides in mvitals. Where the outcome is
// random, a test repeats the creation many times and checks bounds that hold for each result.
// Loops that reuse one square take the monster away with mongone and dmonsfree before the next is
// made. Small helpers between the tests sum up a monster's inventory, the difficulties drawn, or
// the lights it owns.
class MakemonTest : public MonsterTest {};

TEST_F(MakemonTest, OnTheHerosSquareItStandsNextToHimOrNowhere) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    // The jackals are left standing, so the eight squares around the hero cannot hold all 30 and
    // later ones must land further off. The grid check shows that no newcomer was put over the one
    // just made or left off the map.
    for (int i = 0; i < 30; i++) {
        monster *m = makemon(&mons[PM_JACKAL], u.x, u.y, creation_flag::no_inventory);
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->x == u.x && m->y == u.y);
        EXPECT_EQ(level.monster_grid[m->x][m->y], m);
    }
    // a hero walled in alone: no room next to him
    std::memset(level.cells, 0, sizeof level.cells);
    // With the cells zeroed, the hero's own square is the only floor on the level, so the search
    // for a free square near him has nothing to find and makemon returns null.
    level.cells[40][10].terrain = TER_ROOM;
    hero_at(40, 10);
    EXPECT_EQ(makemon(&mons[PM_JACKAL], u.x, u.y, 0), nullptr);
}

TEST_F(MakemonTest, ATakenSquareNeedsAdjacentOk) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *first = put(PM_JACKAL, 15, 8);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(makemon(&mons[PM_JACKAL], 15, 8, creation_flag::no_inventory), nullptr);
    // The square is still taken by the first jackal; adjacent_ok turns the refusal above into a
    // search around it, and a distmin of 1 means a square touching (15, 8).
    monster *beside =
        makemon(&mons[PM_JACKAL], 15, 8, creation_flag::no_inventory | creation_flag::adjacent_ok);
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(distmin(beside->x, beside->y, 15, 8), 1);
}

TEST_F(MakemonTest, IdentityNumbersSkipZero) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    // Zero is where an unsigned counter stands after wrapping round. The monster gets 1 instead,
    // and the counter moves on to 2.
    flags.next_ident = 0;
    monster *m = put(PM_JACKAL, 15, 8);
    EXPECT_EQ(m->id, 1u);
    EXPECT_EQ(flags.next_ident, 2u);
}

// The quest knows its leader only by the id kept when the leader is made: without it the
// leader's talk is taken for an unknown quest character's.
TEST_F(MakemonTest, MakingAQuestLeaderKeepsItsIdForTheQuest) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    quest_status.leader_id = 0;
    // The warrior comes first to show that a birth other than the leader's leaves the id at zero,
    // so the match below can only come from the norn.
    monster *warrior = put(PM_WARRIOR, 14, 8);
    ASSERT_NE(warrior, nullptr);
    EXPECT_EQ(quest_status.leader_id, 0u);
    monster *norn = put(PM_NORN, 15, 8);
    ASSERT_NE(norn, nullptr);
    EXPECT_EQ(quest_status.leader_id, norn->id);
}

TEST_F(MakemonTest, HitPointsByKind) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *juiblex = put(PM_JUIBLEX, 15, 8);
    ASSERT_NE(juiblex, nullptr);
    // A species level as high as 50 stands for fixed hit points, not for a number of dice: 2 * 50
    // - 12 = 88. The monster's own level is then worked back from them, 88 / 4 = 22.
    EXPECT_EQ(juiblex->hp_max, 2 * 50 - 12);
    EXPECT_EQ(juiblex->experience_level, (2 * 50 - 12) / 4);
    monster *golem = put(PM_IRON_GOLEM, 16, 8);
    // A golem's hit points are a fixed number for its kind, so one creation is enough to check
    // them.
    EXPECT_EQ(golem->hp, 240);
    // These hit points are rolled, so only their range can be checked, over 50 births. Each one is
    // removed at once because the next needs the same square.
    for (int i = 0; i < 50; i++) {
        monster *rider = put(PM_DEATH, 17, 9);
        ASSERT_NE(rider, nullptr);
        EXPECT_GE(rider->hp, 30);
        EXPECT_LE(rider->hp, 100);
        mongone(rider);
        dmonsfree();
    }
}

TEST_F(MakemonTest, BirthLimits) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    // a unique species is extinct after its first birth
    EXPECT_TRUE(propagate(PM_MEDUSA, true, false));
    // The call that counts the birth also sets the extinct mark, which is why the first call
    // succeeds and the next is refused.
    EXPECT_TRUE(mvitals[PM_MEDUSA].mvflags & VITALS_EXTINCT);
    EXPECT_FALSE(propagate(PM_MEDUSA, true, false));
    // the Nazgul stop at nine
    int born = 0;
    // propagate returns whether the birth is allowed, and true adds one. Calls 1 to 9 are granted,
    // the ninth included, and calls 10 to 12 are refused.
    for (int i = 0; i < 12; i++) {
        born += propagate(PM_NAZGUL, true, false);
    }
    EXPECT_EQ(born, 9);
    // a genocided species is never made
    mvitals[PM_JACKAL].mvflags |= VITALS_GENOCIDED;
    // The square is free, so the null comes from the genocide mark and not from a lack of room.
    EXPECT_EQ(makemon(&mons[PM_JACKAL], 15, 8, 0), nullptr);
}

TEST_F(MakemonTest, PeaceMindedRules) {
    // A lawful hero in good standing: species with a positive alignment share his, while those at
    // zero or below do not.
    u.align_type = 1;
    u.align_record = 10;
    // Whether the species is tied to the hero's race by liking or hatred. Such species are kept
    // out of the alignment checks, since race can decide their mood instead.
    auto race_bound = [](const species *p) {
        return (p->flags2 & static_cast<uint16_t>(urace.lovemask | urace.hatemask)) != 0;
    };
    // The branches run in order of precedence: the always peaceful flag, the always hostile flag,
    // the quest roles by their sound, and alignment last. A co-aligned species that reaches the
    // end is not checked in this loop.
    for (int i = 0; i < NUM_SPECIES; i++) {
        const species *p = &mons[i];
        SCOPED_TRACE(p->mname);
        if (p->flags2 & NATURE_PEACEFUL) {
            EXPECT_TRUE(peace_minded(p));
        } else if (p->flags2 & NATURE_HOSTILE) {
            EXPECT_FALSE(peace_minded(p));
        } else if (p->sound == SOUND_LEADER || p->sound == SOUND_GUARDIAN) {
            EXPECT_TRUE(peace_minded(p));
        } else if (p->sound == SOUND_NEMESIS) {
            EXPECT_FALSE(peace_minded(p));
        } else if (p->alignment <= 0 && !race_bound(p)) {
            EXPECT_FALSE(peace_minded(p)) << "not of the lawful hero's alignment";
        }
    }
    // a hero whose record is below -15 meets no peaceful co-aligned monster
    u.align_record = -50;
    // The filter keeps only species whose mood rests on alignment alone. One with a peaceful flag,
    // a quest role or a tie of race could stay peaceful even at a record of -50 and would break
    // the check.
    for (int i = 0; i < NUM_SPECIES; i++) {
        const species *p = &mons[i];
        if (p->alignment > 0 && !(p->flags2 & (NATURE_PEACEFUL | NATURE_HOSTILE | NATURE_MINION)) &&
            p->sound != SOUND_LEADER && p->sound != SOUND_GUARDIAN && p->sound != SOUND_NEMESIS &&
            !race_bound(p)) {
            SCOPED_TRACE(p->mname);
            EXPECT_FALSE(peace_minded(p));
        }
    }
}

TEST_F(MakemonTest, KillAlignmentByDisposition) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    u.align_type = 1;
    monster *m = put(PM_BUGBEAR, 15, 8); // alignment -6, neither always hostile nor peaceful
    // kill_align is worked out and stored by this call, so it has to be made again after each
    // change to the hero's alignment or the monster's peacefulness. Here the signs differ, and the
    // value is the size of -6, which is 6.
    set_malign(m);
    EXPECT_EQ(m->kill_align, 6) << "not co-aligned";
    u.align_type = -1;
    m->peaceful = 1;
    set_malign(m);
    EXPECT_EQ(m->kill_align, -3 * 6) << "a peaceful co-aligned monster";
    m->peaceful = 0;
    set_malign(m);
    EXPECT_EQ(m->kill_align, 6) << "a hostile co-aligned monster";
    // A species that is always hostile earns nothing from a co-aligned hero. Once the hero is
    // lawful again it counts as any other enemy does: the size of -7, which is 7.
    monster *jackal = put(PM_JACKAL, 16, 8); // always hostile, alignment -7
    set_malign(jackal);
    EXPECT_EQ(jackal->kill_align, 0) << "always hostile and co-aligned";
    u.align_type = 1;
    set_malign(jackal);
    EXPECT_EQ(jackal->kill_align, 7);
}

TEST_F(MakemonTest, GroupsAreHalvedForALowHero) {
    room_with_hero(10, 5, 30, 12, 12, 7);
    // At this level a group is cut to half. With a largest size of 3, integer division leaves at
    // most 3 / 2 = 1 companion.
    u.exp_level = 3;
    u.align_type = 1; // jackals are chaotic: never peaceful to this hero
    for (int i = 0; i < 60; i++) {
        monster *leader = put(PM_JACKAL, 20, 9);
        ASSERT_NE(leader, nullptr);
        // Counted after the leader is made, so that the difference holds only what m_initgrp adds.
        int before = count_monsters();
        m_initgrp(leader, leader->x, leader->y, 3);
        int made = count_monsters() - before;
        EXPECT_TRUE(made == 0 || made == 1) << made;
        // Empties the level for the next round. The head moves on before its record is freed,
        // because the link to the next monster lies in that record, and the grid square is cleared
        // so that it does not point at freed memory.
        while (monster *m = level.monster_list) {
            level.monster_list = m->next;
            level.monster_grid[m->x][m->y] = nullptr;
            free_monster_record(m);
        }
    }
}

TEST_F(MakemonTest, CloneSplitsTheHitPoints) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *m = put(PM_JACKAL, 15, 8);
    // An odd number shows who keeps the remainder: the copy gets 3 / 2 = 1 and the original keeps
    // 2. With a single hit point the copy's half would be 0, so the last call refuses.
    m->hp = 3;
    monster *copy = clone_mon(m, 0, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(m->hp, 2);
    EXPECT_EQ(copy->hp, 1);
    EXPECT_NE(copy->id, m->id);
    EXPECT_EQ(level.monster_grid[copy->x][copy->y], copy);
    EXPECT_EQ(clone_mon(copy, 0, 0), nullptr) << "one hit point does not split";
}

TEST_F(MakemonTest, AMimicPosesAsWhatSurroundsIt) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    door_at(21, 7, D_NODOOR);
    corridor_at(30, 7);
    monster *m = put(PM_SMALL_MIMIC, 21, 7);
    // The door stands at x = 21, just past the room's last column, so it lies in a vertical wall
    // and the mimic takes the look of a door there. Kind 1 goes with such a map feature, kind 2
    // with an object and 0 with no disguise.
    set_mimic_sym(m);
    EXPECT_EQ(m->appearance_kind, 1);
    EXPECT_EQ(m->appearance, unsigned(S_vcdoor)) << "the door of a vertical wall";
    rloc_to(m, 30, 7);
    // Moving alone does not choose a disguise for the new place; it is picked again here from the
    // corridor around the mimic.
    set_mimic_sym(m);
    EXPECT_EQ(m->appearance_kind, 2);
    EXPECT_EQ(m->appearance, unsigned(BOULDER)) << "outside every room";
    seemimic(m);
    EXPECT_EQ(m->appearance_kind, 0);
}

// ---- choosing a species

// The difficulties rndmonst gives over many draws at the hero's level and depth.
std::set<int> difficulties_drawn(int depth, int hero_level) {
    dungeons[0].depth_start = static_cast<int32_t>(depth);
    u.exp_level = hero_level;
    // The weights of the species are cached between draws. Without this reset the draws could
    // still follow the depth and hero level of the case before.
    reset_rndmonst(-1);
    std::set<int> seen;
    for (int i = 0; i < 3000; i++) {
        // A draw may give no species at all, and such draws are left out. The set is sorted, so
        // the caller reads the lowest and highest difficulty from its two ends.
        if (species *p = rndmonst()) {
            seen.insert(monstr[monsndx(p)]);
        }
    }
    return seen;
}

TEST_F(MakemonTest, TheDifficultyWindow) {
    // The lower bound is depth / 6 and the upper one (depth + hero level + 1) / 2, both rounded
    // down. The last case gives 10 / 6 = 1 and (10 + 5 + 1) / 2 = 8.
    struct {
        int depth, hero_level, low, high;
    } cases[] = {
        {1, 1, 0, 1},    // 1 / 6 = 0, (1 + 1 + 1) / 2 = 1
        {30, 14, 5, 22}, // 30 / 6 = 5, (30 + 14 + 1) / 2 = 22
        {10, 5, 1, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + "/" + std::to_string(c.hero_level));
        std::set<int> seen = difficulties_drawn(c.depth, c.hero_level);
        ASSERT_FALSE(seen.empty());
        EXPECT_GE(*seen.begin(), c.low);
        EXPECT_LE(*seen.rbegin(), c.high);
        // Staying within bounds would also hold for a window that is too narrow, so the wide ones
        // must come within 2 of their top: at least 20 for 22, and at least 6 for 8. The window
        // from 0 to 1 is too small for this check.
        if (c.high > 5) {
            EXPECT_GE(*seen.rbegin(), c.high - 2) << "the top of the window is reached";
        }
    }
}

TEST_F(MakemonTest, AnExtinctSpeciesLeavesTheCacheWithoutARebuild) {
    (void)rndmonst();
    // Read after a first draw, which fills the cache that the total comes from.
    int total = rndmonst_total();
    ASSERT_GT(total, 0);
    // the first species with weight on this level
    int mndx = -1;
    for (int i = 0; i < NUM_RANDOM_SPECIES && mndx < 0; i++) {
        // The species must be one that can really be drawn: not uncommon here, easy enough for a
        // shallow level, and with a birth frequency above zero. Otherwise its extinction would
        // take no weight from the total.
        if (!uncommon(i) && monstr[i] <= 1 && (mons[i].geno & BIRTH_FREQUENCY)) {
            mndx = i;
        }
    }
    ASSERT_GE(mndx, 0);
    for (int i = 0; i < 200; i++) {
        (void)propagate(mndx, true, false);
    }
    // 200 births are enough to make the species extinct. No reset_rndmonst stands in between, so
    // the smaller total shows that propagate itself took the weight out.
    EXPECT_LT(rndmonst_total(), total);
    for (int i = 0; i < 2000; i++) {
        species *p = rndmonst();
        ASSERT_NE(p, &mons[mndx]);
    }
}

TEST_F(MakemonTest, AlignmentShiftsTheWeights) {
    // Mode 2 favours alignments near zero, mode 4 high ones and mode 1 low ones, while mode 0
    // shifts nothing even at 20. The figures for mode 2 agree with (20 - size of alignment) / 10
    // rounded down: 20 / 10 = 2 and 13 / 10 = 1.
    struct {
        int mode, alignment, shift;
    } cases[] = {
        {2, 0, 2}, {2, -7, 1}, {4, -20, 0}, {4, 20, 2}, {1, -20, 2}, {0, 20, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.alignment));
        dungeons[0].flags.alignment = static_cast<uint8_t>(c.mode);
        // A blank species with only its alignment set, so that nothing else can sway the result.
        species s{};
        s.alignment = static_cast<int8_t>(c.alignment);
        EXPECT_EQ(align_shift(&s), c.shift);
    }
}

TEST_F(MakemonTest, LevelOfANewMonster) {
    dungeons[0].depth_start = 10;
    u.exp_level = 13;
    species s{};
    s.mlevel = 5;
    EXPECT_EQ(adj_lev(&s), 7) << "5 + 5 / 5 + 8 / 4 = 8, limited to 3 x 5 / 2";
    dungeons[0].depth_start = 1;
    u.exp_level = 1;
    // The hero's level of 1 is also below 5 but takes nothing more away: 5 - 1 = 4.
    EXPECT_EQ(adj_lev(&s), 4) << "a level deeper than the dungeon loses one";
    // Depth is still 1, where an ordinary species would lose a level; one with fixed hit points
    // keeps its 50 untouched.
    EXPECT_EQ(adj_lev(&mons[PM_JUIBLEX]), 50);
}

TEST_F(MakemonTest, GrowingUpCanChangeTheForm) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *pup = put(PM_LITTLE_DOG, 15, 8);
    // How many calls the change takes depends on chance, so up to 40 are made. The loop stops at
    // the first new form, before the dog could grow any further.
    for (int i = 0; i < 40 && pup->form == &mons[PM_LITTLE_DOG]; i++) {
        ASSERT_NE(grow_up(pup, nullptr), nullptr);
    }
    EXPECT_EQ(pup->form, &mons[PM_DOG]);
    EXPECT_EQ(pup->birth_species, PM_DOG);
    EXPECT_LE(pup->hp_max, 400);
    // growing into a genocided species kills
    monster *kitten = put(PM_KITTEN, 16, 8);
    mvitals[PM_HOUSECAT].mvflags |= VITALS_GENOCIDED;
    // Starts as the kitten's own form only to let the loop begin. grow_up returns null once the
    // kitten has died of the change.
    species *result = kitten->form;
    for (int i = 0; i < 40 && result; i++) {
        result = grow_up(kitten, nullptr);
    }
    EXPECT_EQ(result, nullptr);
    // The dead kitten's record can still be read here, because it is freed only by dmonsfree
    // below.
    EXPECT_LE(kitten->hp, 0);
    dmonsfree();
}

// ---- starting goods

std::multiset<int> kit_of(monster *m) {
    // Holds one entry per stack, whatever its quantity: 20 bullets in one stack give a single
    // BULLET.
    std::multiset<int> kinds;
    for (object *o = m->inventory; o; o = o->next) {
        kinds.insert(o->kind);
    }
    return kinds;
}

// Adds up quantities over all stacks of the kind, so stacks of 5 and 9 bullets give 14 whether or
// not they merged.
int count_of(monster *m, int kind) {
    int n = 0;
    for (object *o = m->inventory; o; o = o->next) {
        if (o->kind == kind) {
            n += o->quantity;
        }
    }
    return n;
}

// Counts the inventory entries of the kind and ignores their quantities; the comparison adds 1 for
// each match.
int stacks_of(monster *m, int kind) {
    int n = 0;
    for (object *o = m->inventory; o; o = o->next) {
        n += o->kind == kind;
    }
    return n;
}

TEST_F(MakemonTest, ASoldierCarriesItsGunAmmunitionAndOneGrenade) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    for (int i = 0; i < 200; i++) {
        monster *m = makemon(&mons[PM_SOLDIER], 15, 8, creation_flag::no_wait);
        ASSERT_NE(m, nullptr);
        // A sum of 1 over both kinds means exactly one gun, of either kind. The blade below is
        // checked in the same way.
        EXPECT_EQ(count_of(m, SUBMACHINE_GUN) + count_of(m, RIFLE), 1);
        // two stacks of 3 to 27 bullets (they merge when alike)
        EXPECT_GE(count_of(m, BULLET), 6);
        // Two full stacks give 2 * 27 = 54 bullets, and two of the smallest 2 * 3 = 6. Merging
        // changes the number of stacks but not this sum.
        EXPECT_LE(count_of(m, BULLET), 54);
        EXPECT_LE(stacks_of(m, BULLET), 2);
        EXPECT_EQ(count_of(m, FRAG_GRENADE), 1);
        EXPECT_EQ(count_of(m, DAGGER) + count_of(m, KNIFE), 1);
        // Without both calls the soldier would still hold (15, 8), and the next makemon on that
        // square would return null.
        mongone(m);
        dmonsfree();
    }
}

// Each species' kit over many creations holds only what its rules allow.
TEST_F(MakemonTest, KitsHoldOnlyWhatTheirRulesAllow) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    const std::set<int> armour_tiers = {
        PLATE_MAIL, CRYSTAL_PLATE_MAIL,    SPLINT_MAIL,   BANDED_MAIL,
        RING_MAIL,  STUDDED_LEATHER_ARMOR, LEATHER_ARMOR, HELMET,
        DENTED_POT, SMALL_SHIELD,          LARGE_SHIELD,  LOW_BOOTS,
        HIGH_BOOTS, LEATHER_GLOVES,        LEATHER_CLOAK};
    // Joins two sets. The first is taken by value, so armour_tiers and rations stay unchanged for
    // the other cases that use them.
    auto with = [&](std::set<int> kinds, const std::set<int> &more) {
        kinds.insert(more.begin(), more.end());
        return kinds;
    };
    const std::set<int> rations = {K_RATION, C_RATION, BUGLE};
    std::set<int> gems; // what a giant may carry
    // Relies on the object kinds being numbered without a gap from the first gem to the last piece
    // of glass, and includes both ends.
    for (int k = DILITHIUM_CRYSTAL; k <= LAST_GLASS; k++) {
        gems.insert(k);
    }
    // Each row names a species and the kinds its own kit may hold. An empty set allows no kit,
    // though a species that can use items may still carry something from item_goods.
    struct {
        int mndx;
        std::set<int> allowed;
    } cases[] = {
        {PM_SOLDIER, with(with(armour_tiers, {K_RATION, C_RATION}),
                          {SUBMACHINE_GUN, RIFLE, BULLET, DAGGER, KNIFE, FRAG_GRENADE})},
        {PM_SERGEANT, with(with(armour_tiers, rations),
                           {AUTO_SHOTGUN, SHOTGUN_SHELL, ASSAULT_RIFLE, BULLET, KNIFE, DAGGER,
                            GAS_GRENADE, FRAG_GRENADE, GRENADE_LAUNCHER})},
        {PM_LIEUTENANT,
         with(with(armour_tiers, rations), {HEAVY_MACHINE_GUN, SUBMACHINE_GUN, BULLET, DAGGER,
                                            KNIFE, FRAG_GRENADE, GAS_GRENADE})},
        {PM_CAPTAIN, with(with(armour_tiers, rations),
                          {AUTO_SHOTGUN, SHOTGUN_SHELL, HEAVY_MACHINE_GUN, ASSAULT_RIFLE, BULLET,
                           ROCKET_LAUNCHER, ROCKET, GRENADE_LAUNCHER, FRAG_GRENADE, GAS_GRENADE,
                           SILVER_SABER, DAGGER, KNIFE})},
        {PM_WATCH_CAPTAIN, with(armour_tiers, {LONG_SWORD, SILVER_SABER, KNIFE})},
        {PM_DWARF,
         {DWARVISH_CLOAK, IRON_SHOES, PICK_AXE, DAGGER, DWARVISH_SHORT_SWORD, DWARVISH_MATTOCK, AXE,
          DWARVISH_ROUNDSHIELD, DWARVISH_IRON_HELM, DWARVISH_MITHRIL_COAT}},
        {PM_HOBBIT,
         {ELVEN_DAGGER, SLING, ROCK, DAGGER, ELVEN_MITHRIL_COAT, LEATHER_ARMOR, DWARVISH_CLOAK}},
        {PM_GOBLIN, {ORCISH_HELM, ORCISH_SHORT_SWORD, ORCISH_DAGGER}},
        {PM_HOBGOBLIN, {ORCISH_HELM, MORNING_STAR, ORCISH_SHORT_SWORD, ORCISH_DAGGER}},
        {PM_MORDOR_ORC,
         {ORCISH_HELM, SCIMITAR, ORCISH_DAGGER, ORCISH_SHIELD, KNIFE, ORCISH_SPEAR,
          ORCISH_CHAIN_MAIL}},
        {PM_URUK_HAI,
         {ORCISH_HELM, ORCISH_CLOAK, ORCISH_SHORT_SWORD, ORCISH_DAGGER, IRON_SHOES, ORCISH_BOW,
          ORCISH_ARROW, URUK_HAI_SHIELD}},
        {PM_ORC_SHAMAN, {}}, // no weapon attack: never armed
        {PM_KOBOLD, {ORCISH_SPEAR, DART, ORCISH_DAGGER, ORCISH_SHORT_SWORD}},
        {PM_FOREST_CENTAUR, {BOW, ARROW}},
        {PM_PLAINS_CENTAUR, {CROSSBOW, CROSSBOW_BOLT}},
        {PM_ETTIN, with(gems, {CLUB})},
        {PM_KEYSTONE_KOP, {CREAM_PIE, CLUB, RUBBER_HOSE}},
        {PM_OGRE, {BATTLE_AXE, CLUB}},
        {PM_TROLL, {RANSEUR, PARTISAN, GLAIVE, SPETUM}},
        {PM_NAZGUL, {KNIFE, LONG_SWORD, ROBE, RIN_INVISIBILITY}},
        {PM_GNOLL, {ORCISH_HELM, STUDDED_LEATHER_ARMOR, ORCISH_SHIELD, SPEAR}},
        {PM_WOOD_NYMPH, {MIRROR, POT_OBJECT_DETECTION}},
        {PM_HUMAN_MUMMY, {MUMMY_WRAPPING}},
        {PM_DROW,
         {DARK_ELVEN_MITHRIL_COAT, DARK_ELVEN_SHORT_SWORD, DARK_ELVEN_BOW, DARK_ELVEN_ARROW}},
        {PM_SHOPKEEPER,
         {SHOTGUN, SHOTGUN_SHELL, DAGGER, SPEAR, KNIFE, SKELETON_KEY, POT_HEALING,
          POT_EXTRA_HEALING, SCR_TELEPORTATION, WAN_TELEPORTATION}},
        {PM_JACKAL, {}},
    };
    // what the random item-use rolls may add to a kit of a species that can use items
    const std::set<int> item_goods = {
        SCR_TELEPORTATION, SCR_CREATE_MONSTER, SCR_EARTH,          POT_HEALING,
        POT_EXTRA_HEALING, POT_FULL_HEALING,   POT_SICKNESS,       POT_ACID,
        POT_CONFUSION,     POT_BLINDNESS,      POT_SLEEPING,       POT_PARALYSIS,
        POT_POLYMORPH,     POT_SPEED,          POT_INVISIBILITY,   POT_GAIN_LEVEL,
        WAN_TELEPORTATION, WAN_DIGGING,        WAN_CREATE_MONSTER, WAN_STRIKING,
        WAN_MAGIC_MISSILE, WAN_SLEEP,          WAN_FIRE,           WAN_COLD,
        WAN_LIGHTNING,     WAN_DRAINING,       WAN_DEATH,          WAN_FIREBALL,
        WAN_POLYMORPH,     WAN_SPEED_MONSTER,  WAN_MAKE_INVISIBLE, AMULET_OF_LIFE_SAVING};
    for (const auto &c : cases) {
        SCOPED_TRACE(mons[c.mndx].mname);
        const bool uses_items =
            !(mons[c.mndx].flags1 & (BODY_ANIMAL | BODY_MINDLESS)) && c.mndx != PM_KEYSTONE_KOP;
        // Gathers the kinds met over all 1000 creations, so that the check after the loop can tell
        // a kit that is never given from one that is merely rare.
        std::set<int> seen;
        for (int i = 0; i < 1000; i++) {
            monster *m = makemon(&mons[c.mndx], 15, 8, creation_flag::no_wait);
            ASSERT_NE(m, nullptr);
            for (int kind : kit_of(m)) {
                seen.insert(kind);
                // A kind passes if the species' own rules allow it, or if it is among the random
                // extras and the species is neither an animal, nor mindless, nor a Keystone Kop.
                EXPECT_TRUE(c.allowed.count(kind) || (uses_items && item_goods.count(kind)))
                    << obj_actual_name(kind);
            }
            mongone(m);
            dmonsfree();
            // Clears the births counted so far. A species with a limit, such as the Nazgul with
            // nine, would otherwise die out long before 1000 creations and makemon would return
            // null.
            mvitals[c.mndx] = {};
        }
        // Asks only that something was seen, not every allowed kind, since some kinds may be rare.
        if (!c.allowed.empty()) {
            EXPECT_FALSE(seen.empty()) << "the kit is given at all";
        }
    }
}

TEST_F(MakemonTest, NoInventoryMeansNone) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    // A soldier is a telling choice: without the flag it gets a gun and ammunition each time, so
    // an empty inventory can only come from no_inventory.
    monster *m = makemon(&mons[PM_SOLDIER], 15, 8, creation_flag::no_inventory);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->inventory, nullptr);
}

TEST_F(MakemonTest, AGoldLoverMayCarryGold) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    int with_gold = 0;
    for (int i = 0; i < 300; i++) {
        monster *m = makemon(&mons[PM_LEPRECHAUN], 15, 8, 0);
        ASSERT_NE(m, nullptr);
        // One die of 30 sides gives 1 to 30 and never 0, so every leprechaun has gold and the
        // count must reach 300 exactly.
        with_gold += m->gold > 0;
        EXPECT_LE(m->gold, 30) << "d(level difficulty 1, 30)";
        mongone(m);
        dmonsfree();
    }
    EXPECT_EQ(with_gold, 300);
}

} // namespace

namespace {

int lights_of(const monster *m) {
    int n = 0;
    for (light_source *ls = light_base; ls; ls = ls->next) {
        // The type is compared as well as the owner, so that only lights registered for a monster
        // are counted.
        n += ls->type == LS_MONSTER && ls->owner == m;
    }
    return n;
}

TEST_F(MakemonTest, GlowingMonstersCarryTheirLightAlong) {
    room_with_hero(10, 5, 20, 10, 12, 7);
    monster *light = put(PM_YELLOW_LIGHT, 16, 8);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(emits_light(light->form), 3);
    EXPECT_EQ(lights_of(light), 1);
    // The copy is made by hand as a full image of the record, light included in what it stands
    // for. replmon then puts it in the old one's place, and from there on only the copy is used.
    monster *copy = static_cast<monster *>(alloc(sizeof(monster)));
    std::memcpy(static_cast<void *>(copy), light, sizeof(monster));
    replmon(light, copy);
    EXPECT_EQ(lights_of(copy), 1) << "the light follows the new record";
    // The light must go out at death, before dmonsfree clears the dead away; a source left behind
    // would name an owner that no longer exists.
    mondead(copy);
    EXPECT_EQ(lights_of(copy), 0) << "and goes out with the monster";
    dmonsfree();
    EXPECT_EQ(emits_light(&mons[PM_JACKAL]), 0);
}

} // namespace
