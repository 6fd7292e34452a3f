// Monsters using what they carry: when a hurt monster reaches for a cure, a choice whose object
// has gone meanwhile, the bottle that holds a ghost, what a monster improves itself with first,
// the beam of striking on the hero, reflection and the cure of stoning.
#include <cstring>
#include <functional>

#include "core/flag.h"
#include "core/role.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "terrain/trap.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

class MuseTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 3, 30, 10, 12, 5);
        flags.verbose = 1;
        flags.ghost_count = 0;
        flags.djinni_count = 0;
    }
    void TearDown() override {
        free_monster_kits();
        setuwep(nullptr);
        free_pack_and_floor();
        std::memset(&u.props[prop::antimagic], 0, sizeof u.props[prop::antimagic]);
        MonsterTest::TearDown();
    }

    // A hostile monster that sees the hero where the hero stands.
    monster *orc_at(int x, int y, int hp, int hp_max) {
        monster *mon = put(PM_HILL_ORC, x, y);
        mon->hp = hp;
        mon->hp_max = hp_max;
        mon->believed_x = u.x;
        mon->believed_y = u.y;
        mon->can_see = 1;
        return mon;
    }

    static object *give(monster *mon, int kind, int charges = 0) {
        object *o = mksobj(kind, false, false);
        o->cursed = o->blessed = 0;
        o->enchantment = static_cast<int8_t>(charges);
        (void)mpickobj(mon, o);
        return o;
    }

    // The monster puts on what it carries, as a new monster does.
    static void wear(monster *mon, object *o, uint32_t slot) {
        m_dowear(mon, true);
        ASSERT_EQ(static_cast<uint32_t>(o->worn_mask), slot);
    }

    // The potion kind that looks so in this game, or 0.
    static int potion_looking(const char *appearance) {
        for (int k = bases[POTION_CLASS]; k < NUM_OBJECTS && objects[k].class_code == POTION_CLASS;
             k++) {
            if (const char *look = obj_appearance(k); look && !std::strcmp(look, appearance)) {
                return k;
            }
        }
        return 0;
    }
};

// The danger line: below the maximum and under 10 hit points or below 1/5 of the maximum
// (1/4 from the hero's level 10, 1/3 from 14).
TEST_F(MuseTest, AHurtMonsterReachesForHealingOnlyBelowItsDangerLine) {
    struct threshold_case {
        int hero_level, hp, hp_max;
        bool drinks;
    } cases[] = {
        {12, 9, 40, true},   {12, 10, 40, false}, {12, 14, 60, true}, {12, 15, 60, false},
        {9, 9, 60, true},    {9, 11, 60, true},   {9, 12, 60, false}, {14, 13, 40, true},
        {14, 14, 40, false}, {1, 5, 5, false},
    };
    for (const threshold_case &c : cases) {
        SCOPED_TRACE(std::to_string(c.hero_level) + ": " + std::to_string(c.hp) + "/" +
                     std::to_string(c.hp_max));
        u.exp_level = c.hero_level;
        monster *mon = orc_at(14, 5, c.hp, c.hp_max);
        ASSERT_NE(mon, nullptr);
        object *potion = give(mon, POT_HEALING);
        const bool chose = find_defensive(mon);
        EXPECT_EQ(chose, c.drinks);
        if (chose) {
            EXPECT_EQ(muse_choice().defensive_item, potion);
            EXPECT_EQ(muse_choice().defensive_kind, def_potion_healing);
            told().clear();
            EXPECT_EQ(use_defensive(mon), 2);
            EXPECT_GT(mon->hp, c.hp);
            EXPECT_EQ(mon->inventory, nullptr) << "the potion is used up";
            EXPECT_TRUE(was_told("丘オークは"));
            EXPECT_TRUE(was_told("を飲んだ！"));
            EXPECT_TRUE(was_told("丘オークは気分がよさそうだ．"));
        }
        mongone(mon);
        dmonsfree();
    }
}

// Between the choice and its use the object may have left the pack: the use is then nothing,
// and nothing freed or given away is touched.
TEST_F(MuseTest, AChoiceWhoseObjectIsGoneDoesNothing) {
    struct gone_case {
        const char *what;
        int kind, charges;
        std::function<bool(monster *)> find;
        std::function<int(monster *)> use;
        std::function<void(monster *, object *)> take;
    } cases[] = {
        {"a last potion used up", POT_HEALING, 0, find_defensive, use_defensive,
         [](monster *mon, object *o) { m_useup(mon, o); }},
        {"a potion stolen", POT_HEALING, 0, find_defensive, use_defensive,
         [](monster *, object *o) {
             obj_extract_self(o);
             (void)addinv(o);
         }},
        {"a wand of striking dropped", WAN_STRIKING, 4, find_offensive, use_offensive,
         [](monster *, object *o) {
             obj_extract_self(o);
             place_object(o, 20, 8);
         }},
        {"a potion of speed used up", POT_SPEED, 0, find_misc, use_misc,
         [](monster *mon, object *o) { m_useup(mon, o); }},
    };
    for (const gone_case &c : cases) {
        SCOPED_TRACE(c.what);
        // in line with the hero, hurt enough to want a cure
        monster *mon = orc_at(15, 5, 3, 40);
        ASSERT_NE(mon, nullptr);
        object *o = give(mon, c.kind, c.charges);
        ASSERT_TRUE(c.find(mon));
        c.take(mon, o);
        const int hp = mon->hp, hero_hp = u.hp;
        told().clear();
        EXPECT_EQ(c.use(mon), 0);
        EXPECT_EQ(mon->hp, hp);
        EXPECT_EQ(u.hp, hero_hp);
        EXPECT_TRUE(told().empty()) << told().front();
        mongone(mon);
        dmonsfree();
    }
}

// One bottle in thirteen releases a ghost that frightens its drinker stiff for 3 turns; once
// 120 ghosts have come out of bottles, a milky potion is only a potion.
TEST_F(MuseTest, AMilkyBottleMayReleaseAGhostThatFreezesTheDrinker) {
    const int milky = potion_looking("milky");
    ASSERT_NE(milky, 0);
    int ghosts = 0;
    for (int i = 0; i < 300; i++) {
        monster *mon = orc_at(16, 6, 5, 30);
        ASSERT_NE(mon, nullptr);
        object *potion = give(mon, milky);
        const int before = count_monsters();
        told().clear();
        const int r = precheck(mon, potion);
        if (r == 2) {
            ghosts++;
            EXPECT_EQ(mon->inventory, nullptr);
            EXPECT_EQ(mon->can_move, 0);
            EXPECT_EQ(mon->frozen_timer, 3);
            EXPECT_EQ(count_monsters(), before + 1);
            EXPECT_TRUE(was_told("はまっさおになって驚き，動けなくなった．"));
        } else {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(mon->inventory, potion);
            EXPECT_EQ(mon->can_move, 1);
        }
        for (monster *other = level.monster_list; other; other = other->next) {
            if (other->hp > 0) {
                mongone(other);
            }
        }
        dmonsfree();
        flags.ghost_count = 0;
    }
    EXPECT_GT(ghosts, 5);
    EXPECT_LT(ghosts, 60);

    flags.ghost_count = 120;
    for (int i = 0; i < 100; i++) {
        monster *mon = orc_at(16, 6, 5, 30);
        object *potion = give(mon, milky);
        EXPECT_EQ(precheck(mon, potion), 0);
        mongone(mon);
        dmonsfree();
    }
}

// A smoky bottle may hold a djinni instead, who is grateful and stays, or leaves at once.
TEST_F(MuseTest, ASmokyBottleMayReleaseADjinni) {
    const int smoky = potion_looking("smoky");
    ASSERT_NE(smoky, 0);
    int stayed = 0, left = 0;
    for (int i = 0; i < 400; i++) {
        monster *mon = orc_at(16, 6, 5, 30);
        object *potion = give(mon, smoky);
        told().clear();
        const int r = precheck(mon, potion);
        if (r == 2) {
            EXPECT_EQ(mon->inventory, nullptr);
            EXPECT_TRUE(was_told("煙の中から，"));
            monster *djinni = nullptr;
            for (monster *other = level.monster_list; other; other = other->next) {
                if (other->hp > 0 && other->species_number == PM_DJINNI) {
                    djinni = other;
                }
            }
            if (was_told("解放してくれたのはお前か！")) {
                stayed++;
                ASSERT_NE(djinni, nullptr);
                EXPECT_TRUE(djinni->peaceful);
            } else {
                left++;
                EXPECT_TRUE(was_told("さらばだ！"));
                EXPECT_EQ(djinni, nullptr);
            }
        } else {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(mon->inventory, potion);
        }
        for (monster *other = level.monster_list; other; other = other->next) {
            if (other->hp > 0) {
                mongone(other);
            }
        }
        dmonsfree();
        flags.djinni_count = 0;
    }
    EXPECT_GT(stayed, 0);
    EXPECT_GT(left, 0);
}

// Self-improvement takes the best use by a fixed order, but a potion of gain level is taken
// whenever it comes later in the pack.
TEST_F(MuseTest, WhatAMonsterImprovesItselfWithFirst) {
    struct order_case {
        const char *what;
        std::vector<int> pack;
        int chosen_index, kind;
    } cases[] = {
        {"two potions of gain level: the later",
         {POT_GAIN_LEVEL, POT_GAIN_LEVEL},
         1,
         misc_potion_gain_level},
        {"gain level, then a wand of speed monster",
         {POT_GAIN_LEVEL, WAN_SPEED_MONSTER},
         1,
         misc_wand_speed_monster},
        {"a wand of speed monster, then gain level",
         {WAN_SPEED_MONSTER, POT_GAIN_LEVEL},
         1,
         misc_potion_gain_level},
        {"invisibility before speed", {POT_SPEED, POT_INVISIBILITY}, 1, misc_potion_invisibility},
        {"a wand before its potion", {POT_SPEED, WAN_SPEED_MONSTER}, 1, misc_wand_speed_monster},
        {"speed before polymorph", {POT_POLYMORPH, POT_SPEED}, 1, misc_potion_speed},
    };
    for (const order_case &c : cases) {
        SCOPED_TRACE(c.what);
        monster *mon = orc_at(16, 6, 20, 20);
        std::vector<object *> objs;
        for (int kind : c.pack) {
            objs.push_back(give(mon, kind, 3));
            // each new object goes first in the pack; keep the order the case names
            obj_extract_self(objs.back());
        }
        for (auto it = objs.rbegin(); it != objs.rend(); ++it) {
            (*it)->next = mon->inventory;
            mon->inventory = *it;
            (*it)->place = OBJ_MINVENT;
            (*it)->link.carrier = mon;
        }
        ASSERT_TRUE(find_misc(mon));
        EXPECT_EQ(muse_choice().misc_kind, c.kind);
        EXPECT_EQ(muse_choice().misc_item, objs[c.chosen_index]);
        mongone(mon);
        dmonsfree();
    }
}

// The beam of striking on the hero: magic resistance shrugs it off with a boing.
TEST_F(MuseTest, AWandOfStrikingBouncesOffAMagicResistantHero) {
    monster *mon = orc_at(16, 5, 20, 20);
    object *wand = give(mon, WAN_STRIKING, 5);
    u.hp = u.hp_max = 50;
    u.props[prop::antimagic].extrinsic = WORN_CLOAK;
    told().clear();
    EXPECT_EQ(mbhitm(&youmonst, wand), 0);
    EXPECT_TRUE(was_told("ボイン！"));
    EXPECT_EQ(u.hp, 50);

    u.props[prop::antimagic].extrinsic = 0;
    int hits = 0, misses = 0;
    for (int i = 0; i < 200; i++) {
        told().clear();
        u.hp = 50;
        (void)mbhitm(&youmonst, wand);
        if (was_told("杖はあなたに命中した！")) {
            hits++;
            EXPECT_LT(u.hp, 50);
            EXPECT_GE(u.hp, 50 - 24);
        } else {
            EXPECT_TRUE(was_told("杖ははずれた．"));
            EXPECT_EQ(u.hp, 50);
            misses++;
        }
    }
    EXPECT_GT(hits, 0);
    EXPECT_GT(misses, 0);
}

// The worn shield is told before the amulet, and only what reflected is learnt.
TEST_F(MuseTest, AMonsterReflectsByItsShieldBeforeItsAmulet) {
    struct reflect_case {
        const char *what;
        bool shield, amulet;
        const char *part;
    } cases[] = {
        {"shield and amulet", true, true, "盾"},
        {"amulet only", false, true, "魔除け"},
        {"neither", false, false, nullptr},
    };
    for (const reflect_case &c : cases) {
        SCOPED_TRACE(c.what);
        objects[SHIELD_OF_REFLECTION].flags &= ~KF_KIND_KNOWN;
        objects[AMULET_OF_REFLECTION].flags &= ~KF_KIND_KNOWN;
        monster *mon = orc_at(16, 5, 20, 20);
        if (c.shield) {
            wear(mon, give(mon, SHIELD_OF_REFLECTION), WORN_SHIELD);
        }
        if (c.amulet) {
            wear(mon, give(mon, AMULET_OF_REFLECTION), WORN_AMULET);
        }
        told().clear();
        EXPECT_EQ(mon_reflects(mon, nullptr), c.part != nullptr);
        EXPECT_TRUE(told().empty());
        EXPECT_EQ(mon_reflects(mon, "%sの%sが光を跳ね返した．"), c.part != nullptr);
        if (c.part) {
            EXPECT_TRUE(was_told(std::string("の") + c.part + "が光を跳ね返した．"));
            EXPECT_EQ(objects_flag(SHIELD_OF_REFLECTION, KF_KIND_KNOWN), c.shield);
            EXPECT_EQ(objects_flag(AMULET_OF_REFLECTION, KF_KIND_KNOWN), !c.shield);
        }
        mongone(mon);
        dmonsfree();
    }
    // carried, not worn: no reflection
    monster *mon = orc_at(16, 5, 20, 20);
    (void)give(mon, SHIELD_OF_REFLECTION);
    EXPECT_FALSE(mon_reflects(mon, nullptr));
}

// A monster turning to stone eats its cure, unless it sleeps or has only a green slime.
TEST_F(MuseTest, AStoningMonsterCuresItselfOnlyWithARealCure) {
    struct stone_case {
        const char *what;
        int kind, corpse_of;
        bool asleep, cured;
    } cases[] = {
        {"a lizard corpse", CORPSE, PM_LIZARD, false, true},
        {"a potion of acid", POT_ACID, NON_PM, false, true},
        {"a green slime corpse", CORPSE, PM_GREEN_SLIME, false, false},
        {"a lizard corpse, asleep", CORPSE, PM_LIZARD, true, false},
        {"a newt corpse", CORPSE, PM_NEWT, false, false},
    };
    for (const stone_case &c : cases) {
        SCOPED_TRACE(c.what);
        monster *mon = orc_at(16, 5, 30, 30);
        object *o = give(mon, c.kind);
        if (c.corpse_of != NON_PM) {
            o->species = c.corpse_of;
        }
        mon->asleep = c.asleep;
        told().clear();
        EXPECT_EQ(munstone(mon, false), c.cured);
        if (c.cured) {
            EXPECT_EQ(mon->inventory, nullptr);
            EXPECT_TRUE(was_told("の身体は柔らかさを取り戻したようだ！"));
        } else {
            EXPECT_EQ(mon->inventory, o);
        }
        if (mon->hp > 0) {
            mongone(mon);
        }
        dmonsfree();
    }
}

// The scroll of earth: blessed spares the reader, cursed falls on the reader alone, and a
// confused reader brings down rocks in place of boulders. A hero in a form that the rocks pass
// through (a blob's, a xorn's, an air elemental's, a ghost's) has them land at his feet unhurt.
TEST_F(MuseTest, AScrollOfEarthDropsItsStonesWhereItsBlessingSays) {
    struct earth_case {
        const char *what;
        int buc; // 1 blessed, -1 cursed
        bool confused;
        bool on_reader, around, on_hero;
        int stone;
        int hero_form; // the hero's own when NON_PM
    } cases[] = {
        {"uncursed", 0, false, true, true, true, BOULDER, NON_PM},
        {"blessed", 1, false, false, true, true, BOULDER, NON_PM},
        {"cursed", -1, false, true, false, false, BOULDER, NON_PM},
        {"uncursed, confused", 0, true, true, true, true, ROCK, NON_PM},
        {"the hero a quivering blob", 0, false, true, true, true, BOULDER, PM_QUIVERING_BLOB},
        {"the hero a xorn", 0, false, true, true, true, BOULDER, PM_XORN},
        {"the hero an air elemental", 0, false, true, true, true, BOULDER, PM_AIR_ELEMENTAL},
        {"the hero a ghost", 0, false, true, true, true, BOULDER, PM_GHOST},
    };
    for (const earth_case &c : cases) {
        SCOPED_TRACE(c.what);
        u.species_now = c.hero_form == NON_PM ? u.species_natural : c.hero_form;
        youmonst.form = &mons[u.species_now];
        u.hp = u.hp_max = 500;
        monster *mon = orc_at(13, 5, 300, 300);
        mon->confused = c.confused;
        object *scroll = give(mon, SCR_EARTH);
        scroll->blessed = c.buc > 0;
        scroll->cursed = c.buc < 0;
        // an orc with nothing to shield its head takes the scroll one time in ten
        int tries = 0;
        while ((!find_offensive(mon) || muse_choice().offensive_kind != off_scroll_earth) &&
               ++tries < 1000) {
        }
        ASSERT_LT(tries, 1000);
        EXPECT_EQ(use_offensive(mon), 2);
        EXPECT_EQ(mon->inventory, nullptr) << "the scroll is used up";
        auto stones_at = [&](int x, int y) {
            int n = 0;
            for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
                if (o->kind == c.stone) {
                    n += o->quantity;
                }
            }
            return n;
        };
        EXPECT_EQ(stones_at(13, 5) > 0, c.on_reader);
        EXPECT_EQ(stones_at(14, 6) > 0, c.around);
        EXPECT_EQ(stones_at(12, 5) > 0, c.on_hero)
            << "what fell on the hero lies at the hero's feet";
        if (c.confused) {
            EXPECT_GE(stones_at(14, 6), 2);
            EXPECT_LE(stones_at(14, 6), 6);
        }
        EXPECT_EQ(u.hp < 500, c.on_hero && c.hero_form == NON_PM);
        free_monster_kits();
        mongone(mon);
        dmonsfree();
        while (object *o = level.object_list) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
    }
    u.species_now = u.species_natural;
    youmonst.form = &mons[u.species_now];
}

// None of the three item tables gives anything to an animal, a mindless monster, one that
// explodes, a ghost or a Keystone Kop; an orc gets something from each of them.
TEST_F(MuseTest, TheItemTablesPassOverTheMonstersThatCarryNone) {
    struct item_table {
        const char *what;
        int (*draw)(monster *);
    } tables[] = {
        {"defensive", rnd_defensive_item},
        {"offensive", rnd_offensive_item},
        {"miscellaneous", rnd_misc_item},
    };
    struct carrier_case {
        const char *what;
        int pm;
        bool carries;
    } cases[] = {
        {"a jackal, an animal", PM_JACKAL, false},
        {"a kobold zombie, mindless", PM_KOBOLD_ZOMBIE, false},
        {"a gas spore, which explodes", PM_GAS_SPORE, false},
        {"a ghost", PM_GHOST, false},
        {"a Keystone Kop", PM_KEYSTONE_KOP, false},
        {"a hill orc", PM_HILL_ORC, true},
    };
    for (const carrier_case &c : cases) {
        SCOPED_TRACE(c.what);
        monster *mon = put(c.pm, 14, 6);
        ASSERT_NE(mon, nullptr);
        for (const item_table &t : tables) {
            SCOPED_TRACE(t.what);
            int given = 0;
            for (int i = 0; i < 200; i++) {
                given += t.draw(mon) != 0;
            }
            EXPECT_EQ(given > 0, c.carries) << given << " of 200 draws gave an item";
        }
        mongone(mon);
        dmonsfree();
    }
}

// Small rules of the choice and the messages.
TEST_F(MuseTest, TheFineRulesOfChoosingAndTelling) {
    // a trap door next to it but in the hero's column is never taken
    {
        u.exp_level = 1;
        monster *mon = orc_at(13, 6, 3, 40);
        (void)maketrap(12, 7, TRAPDOOR);
        EXPECT_FALSE(find_defensive(mon));
        (void)maketrap(14, 7, TRAPDOOR);
        ASSERT_TRUE(find_defensive(mon));
        EXPECT_EQ(muse_choice().defensive_kind, def_trap_door);
        EXPECT_EQ(trapx, 14);
        EXPECT_EQ(trapy, 7);
        mongone(mon);
        dmonsfree();
    }
    // a peaceful monster drinks its healing and uses nothing else
    {
        monster *mon = orc_at(16, 6, 3, 40);
        mon->peaceful = 1;
        (void)give(mon, WAN_DIGGING, 4);
        (void)give(mon, SCR_TELEPORTATION);
        EXPECT_FALSE(find_defensive(mon));
        object *potion = give(mon, POT_EXTRA_HEALING);
        ASSERT_TRUE(find_defensive(mon));
        EXPECT_EQ(muse_choice().defensive_item, potion);
        mongone(mon);
        dmonsfree();
    }
    // a wand of digging on an altar spends its charge and the turn for nothing
    {
        monster *mon = orc_at(16, 6, 3, 40);
        level.cells[16][6].terrain = TER_ALTAR;
        object *wand = give(mon, WAN_DIGGING, 4);
        ASSERT_TRUE(find_defensive(mon));
        ASSERT_EQ(muse_choice().defensive_kind, def_wand_digging);
        told().clear();
        EXPECT_EQ(use_defensive(mon), 2);
        EXPECT_EQ(wand->enchantment, 3);
        EXPECT_TRUE(was_told("掘削光線は効果を発揮しなかった．"));
        EXPECT_EQ(mon->x, 16);
        EXPECT_EQ(t_at(16, 6), nullptr);
        level.cells[16][6].terrain = TER_ROOM;
        mongone(mon);
        dmonsfree();
    }
    // a monster zapping itself leaves the hero's occupation alone; one zapping at the hero
    // breaks it off
    {
        monster *mon = orc_at(16, 5, 20, 20);
        object *wand = give(mon, WAN_SPEED_MONSTER, 3);
        static int (*const busy)() = [] { return 1; };
        occupation = busy;
        mzapmsg(mon, wand, true);
        EXPECT_EQ(occupation, busy);
        mzapmsg(mon, wand, false);
        EXPECT_EQ(occupation, nullptr);
        mongone(mon);
        dmonsfree();
    }
    // a reading heard and not seen never tells the scroll's curse, not even to a priest
    {
        monster *mon = orc_at(16, 5, 20, 20);
        object *scroll = give(mon, SCR_TELEPORTATION);
        scroll->cursed = 1;
        scroll->bless_known = 1;
        mon->invisible = 1;
        const int16_t role = urole.malenum;
        urole.malenum = PM_PRIEST;
        told().clear();
        mreadmsg(mon, scroll);
        urole.malenum = role;
        EXPECT_TRUE(was_told("を読む声を聞いた．"));
        EXPECT_FALSE(was_told("呪われた"));
        EXPECT_EQ(scroll->bless_known, 1) << "what the hero knew stays known";
        mongone(mon);
        dmonsfree();
    }
}

int beam_hits = 0;
int count_beam_hit(monster *, object *) {
    beam_hits++;
    return 0;
}

// Each creature a beam meets costs it 4 squares of its range; a wall stops it.
TEST_F(MuseTest, ABeamLosesFourSquaresOfRangeForEachCreatureItMeets) {
    struct beam_case {
        int range, hits;
    } cases[] = {{9, 3}, {5, 2}, {4, 1}, {1, 1}, {30, 8}};
    for (const beam_case &c : cases) {
        SCOPED_TRACE(c.range);
        // the zapper at the room's east end, the hero far to the west, eight orcs between
        monster *zapper = orc_at(29, 5, 20, 20);
        for (int x = 28; x >= 21; x--) {
            ASSERT_NE(orc_at(x, 5, 20, 20), nullptr);
        }
        object *wand = give(zapper, WAN_STRIKING, 3);
        beam_hits = 0;
        mbhit(zapper, c.range, count_beam_hit, nullptr, wand);
        EXPECT_EQ(beam_hits, c.hits);
        free_monster_kits();
        for (monster *mon = level.monster_list; mon; mon = mon->next) {
            if (mon->hp > 0) {
                mongone(mon);
            }
        }
        dmonsfree();
    }
}

// The bullwhip: only at the hero's side (never diagonally), and a lycanthrope never takes a
// silver weapon into its own hands but throws it to the hero's feet.
TEST_F(MuseTest, ABullwhipLashesOnlyFromTheSideAndSilverFallsAtTheHerosFeet) {
    object *saber = mksobj(SILVER_SABER, false, false);
    saber->cursed = 0;
    (void)addinv(saber);
    setuwep(saber);
    auto whipper = [&](int species, int x, int y) {
        monster *mon = put(species, x, y);
        mon->believed_x = u.x;
        mon->believed_y = u.y;
        object *whip = give(mon, BULLWHIP);
        mon->wielded = whip;
        whip->worn_mask = WORN_WEAPON;
        return mon;
    };
    monster *diagonal = whipper(PM_WEREWOLF, 13, 6);
    EXPECT_FALSE(find_misc(diagonal));
    mongone(diagonal);
    dmonsfree();

    int lashes = 0, at_feet = 0;
    for (int i = 0; i < 300; i++) {
        monster *mon = whipper(PM_WEREWOLF, 13, 5);
        ASSERT_TRUE(find_misc(mon));
        ASSERT_EQ(muse_choice().misc_kind, misc_bullwhip);
        told().clear();
        const int r = use_misc(mon);
        if (r == 0) {
            EXPECT_EQ(uwep, saber) << "four times in five nothing happens";
        } else {
            lashes++;
            EXPECT_EQ(r, 1);
            for (object *o = mon->inventory; o; o = o->next) {
                EXPECT_NE(o, saber) << "a lycanthrope took silver in hand";
            }
            if (uwep != saber) {
                EXPECT_EQ(saber->place, OBJ_FLOOR);
                if (saber->x == u.x && saber->y == u.y) {
                    at_feet++;
                }
                obj_extract_self(saber);
                (void)addinv(saber);
                setuwep(saber);
            }
        }
        mongone(mon); // its pack and the whip in its hand go with it
        dmonsfree();
    }
    EXPECT_GT(lashes, 20);
    EXPECT_GT(at_feet, 0);
}

} // namespace
} // namespace monster_test
