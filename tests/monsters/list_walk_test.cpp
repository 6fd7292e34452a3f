// The walks over the level's monsters go on past a monster that their own body changes: one in
// the middle of the list drowns, leaves the game, flees to the level below, grows up or changes
// its shape on its turn, or is tamed and its record replaced, and every other monster of the list
// is still met once. A reading of a record freed or moved to another list in the walk's course is
// caught by the sanitizer build, where the suite runs in CI.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/rnd.h"
#include "magic/music.h"
#include "monsters/monster_fixture.h"
#include "support/key_queue.h"
#include "terrain/trap.h"

namespace {

using monster_test::MonsterTest;

class ListWalkTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        saved_dungeon_count = n_dgns;
        n_dgns = 1;
        dungeons[0].ledger_start = 0;
        dungeons[0].level_count = 3; // a level below for a monster that flees down
        room_with_hero(3, 2, 40, 12, 20, 7);
        u.hp = u.hp_max = 30000; // the hero outlives whatever the monsters do
    }

    // A gnome lord at the end of its strength, two squares east of the hero.
    monster *put_spent_gnome_lord() {
        monster *m = put(PM_GNOME_LORD, 22, 7);
        m->hp_max = 20;
        m->hp = 1;
        return m;
    }

    void TearDown() override {
        free_monster_kits();
        while (monster *m = migrating_mons) {
            migrating_mons = m->next;
            while (object *o = m->inventory) {
                m->inventory = o->next;
                o->place = OBJ_FREE;
                dealloc_obj(o);
            }
            free_monster_record(m);
        }
        level.cells[22][7].terrain = TER_ROOM;
        dnstair = {};
        n_dgns = saved_dungeon_count;
        MonsterTest::TearDown();
    }

    // Two sleeping newts, the monster of the case, two more sleeping newts: makemon puts each
    // new monster first, so the case's monster stands in the middle of the list. Each has the
    // movement of two actions, so that the pass's one action shows as the second left.
    monster *middle_of_five(const std::function<monster *()> &make) {
        bystanders.clear();
        for (int x : {35, 36}) {
            bystanders.push_back(sleeper(x));
        }
        monster *mid = make();
        for (int x : {37, 38}) {
            bystanders.push_back(sleeper(x));
        }
        EXPECT_NE(mid, nullptr);
        for (monster *m = level.monster_list; m; m = m->next) {
            m->movement = 2 * NORMAL_SPEED;
        }
        return mid;
    }

    monster *sleeper(int x) {
        monster *m = put(PM_NEWT, x, 11);
        EXPECT_NE(m, nullptr);
        if (m) {
            m->asleep = 1;
        }
        return m;
    }

    // Whether the record is still one of the level's monsters.
    static bool on_level_list(const monster *mon) {
        for (const monster *m = level.monster_list; m; m = m->next) {
            if (m == mon) {
                return true;
            }
        }
        return false;
    }

    std::vector<monster *> bystanders;
    int saved_dungeon_count = 0;
};

// The monsters' pass: the middle monster's own turn does to it what each case names, and every
// other monster has its one action of the pass, no more and no fewer.
TEST_F(ListWalkTest, TheMonstersPassMeetsEveryOtherMonsterOnceWhateverTheTurnDoesToOne) {
    struct change {
        const char *what;
        std::function<monster *()> make;                // the middle monster, ready for its turn
        std::function<void(monster *, int, int)> check; // its record, species and level before
    };
    const change changes[] = {
        {"a gnome on deep water drowns",
         [this] {
             level.cells[22][7].terrain = TER_POOL;
             return put(PM_GNOME, 22, 7);
         },
         [](monster *mid, int, int) {
             EXPECT_FALSE(on_level_list(mid)) << "the dead are freed at the pass's end";
             EXPECT_EQ(pending_removals, 0);
         }},
        {"a peaceful mail daemon leaves the game",
         [this] {
             monster *m = put(PM_MAIL_DAEMON, 24, 7);
             m->peaceful = 1;
             return m;
         },
         [](monster *mid, int, int) { EXPECT_FALSE(on_level_list(mid)); }},
        {"a gnome lord at the end of its strength flees down the stairs",
         [this] {
             level.cells[22][7].terrain = TER_STAIRS;
             dnstair = {22, 7, {0, 2}, 0};
             return put_spent_gnome_lord();
         },
         [](monster *mid, int, int) {
             EXPECT_FALSE(on_level_list(mid));
             ASSERT_EQ(migrating_mons, mid) << "gone to the level below";
             EXPECT_EQ(mid->next, nullptr);
             EXPECT_EQ(mid->believed_y, 2); // the level it is bound for
         }},
        {"a gnome lord at the end of its strength jumps down a hole",
         [this] {
             (void)maketrap(23, 8, HOLE);
             return put_spent_gnome_lord();
         },
         [](monster *mid, int, int) {
             EXPECT_FALSE(on_level_list(mid));
             ASSERT_EQ(migrating_mons, mid) << "fallen to the level below";
             EXPECT_EQ(mid->believed_y, 2);
         }},
        {"a gnome drinks a potion of gain level and grows up",
         [this] {
             monster *m = put(PM_GNOME, 22, 7);
             m->experience_level = static_cast<uint8_t>(mons[PM_GNOME_LORD].mlevel - 1);
             (void)mongets(m, POT_GAIN_LEVEL);
             for (object *o = m->inventory; o; o = o->next) {
                 o->cursed = 0;
             }
             return m;
         },
         [](monster *mid, int, int level_before) {
             ASSERT_TRUE(on_level_list(mid));
             EXPECT_EQ(mid->experience_level, level_before + 1);
             EXPECT_EQ(mid->species_number, PM_GNOME_LORD);
         }},
        {"a gnome jumps on a polymorph trap and changes its shape",
         [this] {
             (void)maketrap(23, 8, POLY_TRAP);
             return put(PM_GNOME, 22, 7);
         },
         [](monster *mid, int species_before, int) {
             ASSERT_TRUE(on_level_list(mid));
             EXPECT_NE(mid->species_number, species_before);
             EXPECT_EQ(mid->x, 23);
             EXPECT_EQ(mid->y, 8);
         }},
    };
    for (const change &c : changes) {
        SCOPED_TRACE(c.what);
        srandom(77); // the changed shape and every roll of the pass are the same each time
        monster *mid = middle_of_five(c.make);
        ASSERT_NE(mid, nullptr);
        const int species_before = mid->species_number;
        const int level_before = mid->experience_level;
        (void)movemon();
        for (monster *b : bystanders) {
            ASSERT_TRUE(on_level_list(b));
            EXPECT_EQ(b->movement, NORMAL_SPEED) << "one action in the pass";
        }
        c.check(mid, species_before, level_before);
        TearDown();
        SetUp();
    }
}

// A magic harp's music tames, and taming replaces each record with one that has room for a
// pet's part: the tune's walk over the level goes on past the middle one, replaced and freed, to
// the monsters after it.
TEST_F(ListWalkTest, MusicThatTamesGoesOnPastTheRecordItReplacedInTheMiddle) {
    for (int x : {19, 21}) {
        ASSERT_NE(put(PM_NEWT, x, 6), nullptr);
    }
    monster *mid = put(PM_JACKAL, 20, 6);
    for (int x : {19, 21}) {
        ASSERT_NE(put(PM_NEWT, x, 8), nullptr);
    }
    ASSERT_NE(mid, nullptr);
    ASSERT_EQ(level.monster_list->next->next, mid);
    u.exp_level = 4; // a reach of the eight squares around the hero
    object *harp = mksobj(MAGIC_HARP, false, false);
    harp->enchantment = 5;
    test_support::read_keys_from_queue();
    test_support::queued_keys = {'y'}; // played as it comes
    srandom(77);
    EXPECT_NE(do_play_instrument(harp), 0);
    dealloc_obj(harp);
    monster *tamed = m_at(20, 6);
    ASSERT_NE(tamed, nullptr);
    EXPECT_NE(tamed, mid) << "the jackal's record was replaced";
    EXPECT_GT(tamed->tameness, 0);
    int seen = 0;
    for (monster *m = level.monster_list; m; m = m->next) {
        seen++;
        EXPECT_GT(m->tameness, 0) << "every monster after the jackal was met";
    }
    EXPECT_EQ(seen, 5);
}

} // namespace
