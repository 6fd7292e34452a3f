// A monster's blows at the hero on a level built by hand: what each damage kind does to the
// hero and tells, the texts of misses, the armour's cut of the damage, engulfing and exploding,
// and a round of attacks from a monster that has found the hero.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <initializer_list>
#include <string>

#include "combat/attack.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "display/light.h"
#include "dungeon/mkobj.h"
#include "hero/kelm.h"
#include "magic/read.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/mon.h"
#include "monsters/monmove.h"
#include "monsters/monster_fixture.h"
#include "terrain/trap.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

uint32_t timeout_of(int p) {
    return u.props[p].intrinsic & PROP_TIMEOUT;
}

class MonsterHitsTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 5, 20, 10, 14, 7);
        u.exp_level = u.exp_level_max = 1;
        u.ac = 10;
        u.hp = u.hp_max = 200;
        attacker = put(PM_JACKAL, 15, 7);
        ASSERT_NE(attacker, nullptr);
    }

    // Fresh hero afflictions before each try of a chance effect.
    void heal_hero() {
        for (int p : {prop::stunned, prop::confusion, prop::sick, prop::blinded, prop::stoned,
                      prop::slimed, prop::wounded_legs, prop::hallucination}) {
            u.props[p].intrinsic = 0;
            u.props[p].extrinsic = 0;
        }
        u.hp = u.hp_max = 200;
        multi = 0;
        nomovemsg = nullptr;
        afternmv = nullptr;
        flags.sound = 1; // a sleep of an earlier try leaves the hero deaf until waking
        u.holder = nullptr;
        attacker->hp = attacker->hp_max = 10;
    }

    monster *attacker = nullptr;
};

TEST_F(MonsterHitsTest, EachDamageKindDoesWhatItSays) {
    struct kind_case {
        const char *name;
        attack_entry attack;
        std::function<void()> setup;
        const char *told_text;        // told on the try that showed the effect (null: no check)
        std::function<bool()> effect; // what the hit left
        bool damaged;                 // hit points fell
    } cases[] = {
        {"a claw hurts",
         {ATTACK_CLAW, DAMAGE_PHYSICAL, 2, 4},
         [] {},
         "ジャッカルは引っかいた！",
         [] { return true; },
         true},
        {"fire resisted",
         {ATTACK_BITE, DAMAGE_FIRE, 2, 6},
         [] { u.props[prop::fire_resistance].intrinsic = PROP_FROM_OUTSIDE; },
         "火はぜんぜん熱くない！",
         [] { return true; },
         false},
        {"cold resisted",
         {ATTACK_BITE, DAMAGE_COLD, 2, 6},
         [] { u.props[prop::cold_resistance].intrinsic = PROP_FROM_OUTSIDE; },
         "氷は冷さを感じさせない！",
         [] { return true; },
         false},
        {"shock resisted",
         {ATTACK_BITE, DAMAGE_SHOCK, 2, 6},
         [] { u.props[prop::shock_resistance].intrinsic = PROP_FROM_OUTSIDE; },
         "電撃はしびれを感じさせない！",
         [] { return true; },
         false},
        {"fire burns",
         {ATTACK_BITE, DAMAGE_FIRE, 2, 6},
         [] {},
         "ジャッカルは噛みついた！",
         [] { return true; },
         true},
        {"acid burns now and then",
         {ATTACK_BITE, DAMAGE_ACID, 2, 6},
         [] {},
         "酸で覆われた！",
         [] { return true; },
         true},
        {"blinding",
         {ATTACK_CLAW, DAMAGE_BLINDING, 4, 4},
         [] {},
         "の攻撃で目が見えなくなった！",
         [] { return timeout_of(prop::blinded) >= 4; },
         false},
        {"confusion",
         {ATTACK_TOUCH, DAMAGE_CONFUSION, 2, 4},
         [] {},
         "混乱してきた．",
         [] { return timeout_of(prop::confusion) >= 2; },
         false},
        {"stun",
         {ATTACK_TOUCH, DAMAGE_STUN, 2, 4},
         [] {},
         "ジャッカルはあなたに触れた！",
         [] { return timeout_of(prop::stunned) >= 2; },
         true},
        {"sleep",
         {ATTACK_BITE, DAMAGE_SLEEP, 1, 4},
         [] {},
         "に眠らされた！",
         [] { return multi < 0; },
         true},
        {"paralysis",
         {ATTACK_TOUCH, DAMAGE_PARALYSIS, 1, 4},
         [] {},
         "によって動けなくなった！",
         [] { return multi < 0; },
         true},
        {"leg wound",
         {ATTACK_BITE, DAMAGE_LEG_WOUNDING, 1, 2},
         [] {},
         "をちくりと刺した！",
         [] { return timeout_of(prop::wounded_legs) > 0; },
         true},
        {"sticking",
         {ATTACK_CLAW, DAMAGE_STICKING, 1, 2},
         [] {},
         "ジャッカルは引っかいた！",
         [this] { return u.holder == attacker; },
         true},
        {"disease",
         {ATTACK_BITE, DAMAGE_DISEASE, 1, 2},
         [] {},
         "ジャッカルは噛みついた！",
         [] { return timeout_of(prop::sick) > 0; },
         true},
        {"sliming",
         {ATTACK_TOUCH, DAMAGE_SLIMING, 1, 2},
         [] {},
         "非常に気分が悪い．",
         [] { return timeout_of(prop::slimed) == 10; },
         true},
        {"stoning ends the attack unhurt",
         {ATTACK_TOUCH, DAMAGE_PETRIFICATION, 1, 2},
         [] {},
         "シューッと唸る声を聞いた！",
         [] { return timeout_of(prop::stoned) == 5; },
         false},
        {"level drain",
         {ATTACK_BITE, DAMAGE_LEVEL_DRAIN, 1, 2},
         [] { u.exp_level = 5; },
         "ジャッカルは噛みついた！",
         [] { return u.exp_level == 4; },
         true},
        {"magic missile does nothing in melee, not even its text",
         {ATTACK_CLAW, DAMAGE_MAGIC_MISSILE, 4, 4},
         [] {},
         nullptr,
         [] { return told().empty(); },
         false},
    };
    for (const kind_case &c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        for (int tries = 0; tries < 200 && !shown; tries++) {
            heal_hero();
            u.exp_level = 1;
            u.props[prop::fire_resistance] = {};
            u.props[prop::cold_resistance] = {};
            u.props[prop::shock_resistance] = {};
            c.setup();
            told().clear();
            int result = hitmu(attacker, &c.attack);
            EXPECT_EQ(result, 1);
            shown =
                c.effect() && (!c.told_text || was_told(c.told_text)) && (u.hp < 200) == c.damaged;
        }
        EXPECT_TRUE(shown) << test_support::listing(told());
    }
}

TEST_F(MonsterHitsTest, ACancelledAttackerOnlyHurts) {
    attacker->cancelled = 1;
    struct {
        attack_entry attack;
        int prop;
    } cases[] = {
        {{ATTACK_TOUCH, DAMAGE_CONFUSION, 2, 4}, prop::confusion},
        {{ATTACK_TOUCH, DAMAGE_SLIMING, 1, 2}, prop::slimed},
        {{ATTACK_TOUCH, DAMAGE_PETRIFICATION, 1, 2}, prop::stoned},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.attack.damage);
        for (int tries = 0; tries < 50; tries++) {
            heal_hero();
            (void)hitmu(attacker, &c.attack);
            EXPECT_EQ(timeout_of(c.prop), 0u);
        }
    }
    // nor drains a level or paralyses
    attack_entry drain{ATTACK_BITE, DAMAGE_LEVEL_DRAIN, 1, 2};
    attack_entry freeze{ATTACK_TOUCH, DAMAGE_PARALYSIS, 1, 2};
    for (int tries = 0; tries < 50; tries++) {
        heal_hero();
        u.exp_level = 5;
        (void)hitmu(attacker, &drain);
        (void)hitmu(attacker, &freeze);
        EXPECT_EQ(u.exp_level, 5);
        EXPECT_EQ(multi, 0);
    }
    EXPECT_LT(u.hp, 200); // but the bites still hurt
    // a cancelled fire bite burns nothing and does no harm
    heal_hero();
    attack_entry fire{ATTACK_BITE, DAMAGE_FIRE, 4, 6};
    (void)hitmu(attacker, &fire);
    EXPECT_EQ(u.hp, 200);
}

TEST_F(MonsterHitsTest, ArmourClassBelowMinusTenCutsTheDamageButNeverToNothing) {
    attack_entry claw{ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 1};
    struct {
        int ac;
        int taken;
    } cases[] = {{-10, 1}, {-11, 1}, {-40, 1}, {0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ac);
        heal_hero();
        u.ac = static_cast<int8_t>(c.ac);
        (void)hitmu(attacker, &claw);
        EXPECT_EQ(200 - u.hp, c.taken);
    }
    // a blow of 10 at -11 loses exactly rnd(1) = 1
    attack_entry big{ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 10};
    for (int tries = 0; tries < 30; tries++) {
        heal_hero();
        u.ac = -11;
        (void)hitmu(attacker, &big);
        EXPECT_GE(200 - u.hp, 1);
        EXPECT_LE(200 - u.hp, 9);
    }
}

TEST_F(MonsterHitsTest, TheNurseHealsAHeroWithNeitherWeaponNorArmour) {
    monster *nurse = put(PM_NURSE, 13, 7);
    ASSERT_NE(nurse, nullptr);
    attack_entry heal{ATTACK_CLAW, DAMAGE_HEALING, 2, 6};
    u.hp = 50;
    u.hp_max = 60;
    told().clear();
    int result = hitmu(nurse, &heal);
    EXPECT_TRUE(was_told("の攻撃は命中した．(気にしないように．)"))
        << test_support::listing(told());
    EXPECT_GT(u.hp, 50);
    EXPECT_LE(u.hp, u.hp_max);
    EXPECT_NE(result, 0);
}

TEST_F(MonsterHitsTest, MissTextsByRollAndArmour) {
    attack_entry claw{ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 4};
    // no armour: a roll above the to-hit value is a plain miss, the same roll a near one
    told().clear();
    missmu(attacker, 10, 15, &claw);
    EXPECT_TRUE(was_told("ジャッカルの攻撃ははずれた．")) << test_support::listing(told());
    told().clear();
    missmu(attacker, 10, 10, &claw);
    EXPECT_TRUE(was_told("ジャッカルの攻撃は空を切った．")) << test_support::listing(told());
    // with verbose messages off every miss is plain
    flags.verbose = 0;
    told().clear();
    missmu(attacker, 10, 10, &claw);
    EXPECT_TRUE(was_told("ジャッカルの攻撃ははずれた．")) << test_support::listing(told());
}

TEST_F(MonsterHitsTest, ZeroDamageIsToldAndHugeDamageNeverWraps) {
    told().clear();
    mdamageu(attacker, 0);
    EXPECT_TRUE(was_told("あなたは傷つかない．"));
    EXPECT_EQ(u.hp, 200);
    u.hp = INT32_MAX - 3;
    u.hp_max = INT32_MAX;
    mdamageu(attacker, -100); // a negative blow from a bad row never lifts the count past its top
    EXPECT_GE(u.hp, 0);
    EXPECT_LE(u.hp, INT32_MAX);
}

TEST_F(MonsterHitsTest, AnEngulferSwallowsTheHeroForAtLeastTwoTurnsAndLetsGo) {
    monster *cloud = put(PM_FOG_CLOUD, 15, 8);
    ASSERT_NE(cloud, nullptr);
    const attack_entry *engulf = nullptr;
    for (const attack_entry &a : cloud->form->mattk) {
        if (a.kind == ATTACK_ENGULF) {
            engulf = &a;
        }
    }
    ASSERT_NE(engulf, nullptr);
    u.ac = 10;
    bool swallowed = false;
    for (int tries = 0; tries < 40 && !swallowed; tries++) {
        told().clear();
        set_apparxy(cloud);
        (void)mattacku(cloud);
        swallowed = u_swallowed();
    }
    ASSERT_TRUE(swallowed);
    EXPECT_TRUE(was_told("はあなたを飲みこんだ！")) << test_support::listing(told());
    EXPECT_EQ(u.holder, cloud);
    EXPECT_GE(u.swallow_time, 1u);
    EXPECT_EQ(cloud->x, u.x);
    EXPECT_EQ(cloud->y, u.y);
    // while swallowed a second monster beside the hero does not attack at all
    int hp = u.hp;
    told().clear();
    set_apparxy(attacker);
    (void)mattacku(attacker);
    EXPECT_EQ(u.hp, hp);
    EXPECT_TRUE(told().empty()) << test_support::listing(told());
    expels(cloud, cloud->form, true);
    EXPECT_FALSE(u_swallowed());
    EXPECT_EQ(u.holder, nullptr);
}

// A rider swallowed by an animal is taken in where he stands: the engulfer holds his square on
// the map, the steed he is torn from lands beside him, and he is not carried off to a square of
// his own away from the engulfer.
TEST_F(MonsterHitsTest, ARiderSwallowedByAnAnimalIsTakenInOnHisSquareAndTheSteedPutBesideHim) {
    monster *pony = put(PM_PONY, 13, 7);
    ASSERT_NE(pony, nullptr);
    pony->tameness = 10;
    level.monster_grid[pony->x][pony->y] = nullptr;
    pony->x = u.x;
    pony->y = u.y;
    u.steed = pony;
    monster *worm = put(PM_PURPLE_WORM, 15, 8);
    ASSERT_NE(worm, nullptr);
    ASSERT_TRUE(is_animal(worm->form));
    const int hero_x = u.x, hero_y = u.y;
    for (int tries = 0; tries < 40 && !u_swallowed(); tries++) {
        heal_hero();
        set_apparxy(worm);
        (void)mattacku(worm);
    }
    ASSERT_TRUE(u_swallowed());
    EXPECT_TRUE(was_told("は突進しあなたを")) << test_support::listing(told());
    EXPECT_EQ(u.steed, nullptr);
    EXPECT_EQ(u.x, hero_x);
    EXPECT_EQ(u.y, hero_y);
    EXPECT_EQ(worm->x, u.x);
    EXPECT_EQ(worm->y, u.y);
    EXPECT_EQ(level.monster_grid[u.x][u.y], worm);
    EXPECT_LE(dist2(pony->x, pony->y, u.x, u.y), 2);
    EXPECT_EQ(level.monster_grid[pony->x][pony->y], pony);
    expels(worm, worm->form, false);
}

// A hero whose touch stones the engulfer is never taken in: ball and chain stay where they lay,
// nothing holds him, and the engulfer's statue stands on his square.
TEST_F(MonsterHitsTest, AHeroWhoseTouchStonesTheEngulferKeepsBallAndChainWhereTheyLay) {
    u.species_now = PM_COCKATRICE;
    u.poly_hp = u.poly_hp_max = 100;
    set_uasmon();
    punish(nullptr);
    movobj(uball, 12, 7);
    movobj(uchain, 13, 7);
    // (an engulfer with no other blow, whose bite would stone it first)
    monster *engulfer = put(PM_TRAPPER, 15, 8);
    ASSERT_NE(engulfer, nullptr);
    engulfer->hidden = 0;
    ASSERT_FALSE(resists_stoning(engulfer));
    bool stoned = false;
    for (int tries = 0; tries < 40 && !stoned; tries++) {
        heal_hero();
        set_apparxy(engulfer);
        (void)mattacku(engulfer);
        stoned = engulfer->hp <= 0;
    }
    EXPECT_TRUE(stoned) << test_support::listing(told());
    EXPECT_TRUE(was_told("はあなたを飲みこんだ！")) << test_support::listing(told());
    EXPECT_FALSE(u_swallowed());
    EXPECT_EQ(u.holder, nullptr);
    EXPECT_EQ(uball->place, OBJ_FLOOR);
    EXPECT_EQ(uball->x, 12);
    EXPECT_EQ(uchain->place, OBJ_FLOOR);
    EXPECT_EQ(uchain->x, 13);
    unpunish();
    u.poly_hp = u.poly_hp_max = 0;
    u.species_now = u.species_natural;
    set_uasmon();
}

// A pet engulfer the hero has just killed from inside is not sent running: its death, not a
// flight, lets the hero go, and no dead monster is put on the map.
TEST_F(MonsterHitsTest, AnEngulferKilledFromInsideDoesNotFleeAndLetTheHeroOut) {
    monster *cloud = put(PM_FOG_CLOUD, 15, 8);
    ASSERT_NE(cloud, nullptr);
    level.monster_grid[cloud->x][cloud->y] = nullptr;
    place_monster(cloud, u.x, u.y);
    u.status_bits |= hero_state::engulfed;
    u.holder = cloud;
    cloud->hp = 0;
    told().clear();
    monflee(cloud, 10, false, false);
    EXPECT_FALSE(was_told("defunct")) << test_support::listing(told());
    EXPECT_FALSE(was_told("吐きだされた")) << test_support::listing(told());
    EXPECT_TRUE(u_swallowed());
    EXPECT_EQ(u.holder, cloud);
    EXPECT_FALSE(cloud->fleeing);
    mondead(cloud);
    EXPECT_FALSE(u_swallowed());
    EXPECT_EQ(u.holder, nullptr);
}

// Whatever lets the hero out of an engulfer standing on a magic trap: the trap may tame every
// monster beside the hero, the engulfer too, which gives it a new record and frees the old one.
// Nothing may read the old record after that (the sanitizers catch a read).
TEST_F(MonsterHitsTest, AnEngulferTamedWhereTheHeroLandsIsReadOnlyAsItsNewRecord) {
    struct expel_case {
        const char *name;
        // lets the hero out of the engulfer; true when its result says the record went
        std::function<bool(monster *)> let_out;
    } cases[] = {
        {"let out", [](monster *m) { return expels(m, m->form, true) != m; }},
        {"let out by its own attack", [](monster *m) { return mattacku(m) == 1; }},
        {"tamed at once",
         [](monster *m) {
             monster *pet = tamedog(m, nullptr);
             return pet != m && pet && pet->tameness;
         }},
        {"frightened",
         [](monster *m) {
             monflee(m, 0, false, true);
             return true;
         }},
        {"turned into a form that cannot engulf",
         [](monster *m) { return newcham(m, &mons[PM_JACKAL], false, false) == 1; }},
        {"let out in the monsters' move, the next to move tamed with it",
         [](monster *m) {
             for (monster *o = level.monster_list; o; o = o->next) {
                 o->movement = 0;
             }
             m->movement = NORMAL_SPEED;
             (void)movemon();
             return true;
         }},
        {"slowed by a wand",
         [](monster *m) {
             object *wand = mksobj(WAN_SLOW_MONSTER, false, false);
             (void)bhitm(m, wand);
             dealloc_obj(wand);
             return true;
         }},
    };
    const int hx = u.x, hy = u.y;
    for (const expel_case &c : cases) {
        SCOPED_TRACE(c.name);
        bool tamed = false;
        for (unsigned seed = 1; seed <= 600 && !tamed; seed++) {
            // a fresh engulfer around the hero on the trap, no one else about
            for (monster *m = level.monster_list; m; m = m->next) {
                if (m->hp > 0) {
                    mongone(m);
                }
            }
            dmonsfree();
            attacker = nullptr; // gone with the rest
            u.hp = u.hp_max = 200;
            u.props[prop::blinded].intrinsic = 0;
            multi = 0;
            nomovemsg = nullptr;
            u.holder = nullptr;
            // a homesick hero who sees things asks no way to the quest this level has not
            u.props[prop::hallucination].intrinsic = 100;
            u.status_bits &= ~hero_state::engulfed;
            u.x = hx;
            u.y = hy;
            if (!t_at(u.x, u.y)) {
                (void)maketrap(u.x, u.y, MAGIC_TRAP);
            }
            // the trap tames the newt beside the hero too: that tells its taming from any other
            // (made first, it comes after the engulfer on the level's list)
            monster *newt = put(PM_NEWT, u.x - 1, u.y);
            ASSERT_NE(newt, nullptr);
            monster *eng = put(PM_FOG_CLOUD, u.x + 1, u.y);
            ASSERT_NE(eng, nullptr);
            level.monster_grid[eng->x][eng->y] = nullptr;
            place_monster(eng, u.x, u.y);
            u.status_bits |= hero_state::engulfed;
            u.holder = eng;
            u.swallow_time = 0;
            const uint32_t id = eng->id, newt_id = newt->id;
            srandom(seed);
            const bool said_gone = c.let_out(eng);
            monster *now = find_mid(id, 1);
            newt = find_mid(newt_id, 1);
            if (!newt || !newt->tameness || !now || !now->tameness) {
                continue;
            }
            tamed = true;
            EXPECT_TRUE(said_gone);
            EXPECT_FALSE(u_swallowed());
            EXPECT_EQ(u.holder, nullptr);
            EXPECT_EQ(level.monster_grid[now->x][now->y], now);
        }
        EXPECT_TRUE(tamed) << "no seed let the trap tame the engulfer";
    }
}

TEST_F(MonsterHitsTest, AYellowLightExplodesBlindingTheHeroAndDies) {
    monster *light = put(PM_YELLOW_LIGHT, 15, 6);
    ASSERT_NE(light, nullptr);
    told().clear();
    set_apparxy(light);
    int died = mattacku(light);
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(was_told("まばゆい光に目がくらんだ！")) << test_support::listing(told());
    EXPECT_GT(timeout_of(prop::blinded), 0u);
}

TEST_F(MonsterHitsTest, ACancelledLightNeitherExplodesNorDies) {
    monster *light = put(PM_YELLOW_LIGHT, 15, 6);
    ASSERT_NE(light, nullptr);
    light->cancelled = 1;
    set_apparxy(light);
    EXPECT_EQ(mattacku(light), 0);
    EXPECT_GT(light->hp, 0);
    EXPECT_EQ(timeout_of(prop::blinded), 0u);
}

TEST_F(MonsterHitsTest, TheRarerDamageKindsDoWhatTheySay) {
    struct kind_case {
        const char *name;
        attack_entry attack;
        std::function<void()> setup;
        const char *told_text;
        std::function<bool()> effect;
    } cases[] = {
        {"energy drain",
         {ATTACK_TOUCH, DAMAGE_ENERGY_DRAIN, 2, 4},
         [] { u.energy = u.energy_max = 30; },
         "魔力が吸いとられた",
         [] { return u.energy < 30; }},
        {"slowing",
         {ATTACK_TOUCH, DAMAGE_SLOW, 1, 2},
         [] { u.props[prop::fast].intrinsic = PROP_FROM_OUTSIDE; },
         "動きが遅くなった．",
         [] { return u.props[prop::fast].intrinsic == 0; }},
        // the jump itself is the teleport code's; the blow tells it
        {"teleport",
         {ATTACK_TOUCH, DAMAGE_TELEPORT, 1, 2},
         [] {},
         "突然不明確になった！",
         [] { return true; }},
        {"wrap",
         {ATTACK_TOUCH, DAMAGE_WRAP, 1, 2},
         [] {},
         "あなたに身体を絡みつかせた！",
         [this] { return u.holder == attacker; }},
        {"famine",
         {ATTACK_TOUCH, DAMAGE_FAMINE, 1, 2},
         [] { u.nutrition = 900; },
         "あなたの体はしなびた．",
         [] { return u.nutrition <= 900 - 40 && u.nutrition > 900 - 80; }},
        {"pestilence",
         {ATTACK_TOUCH, DAMAGE_PESTILENCE, 1, 2},
         [] {},
         "あなたは悪寒を感じた．",
         [] { return timeout_of(prop::sick) > 0; }},
        {"tickling",
         {ATTACK_TENTACLE, DAMAGE_TICKLING, 1, 2},
         [] {},
         "にくすぐられた！",
         [] { return multi < 0; }},
        {"lycanthropy",
         {ATTACK_BITE, DAMAGE_LYCANTHROPY, 1, 2},
         [] { u.were_species = NON_PM; },
         "熱があるような気がした．",
         [this] { return u.were_species == attacker->species_number; }},
        {"brain eating",
         {ATTACK_TENTACLE, DAMAGE_BRAIN_EATING, 1, 2},
         [] { u.attr_base[A_INT] = u.attr_max[A_INT] = 18; },
         "脳は食べられた！",
         [] { return u.attr_base[A_INT] < 18; }},
        // with magic resistance the death touch never kills: luck, or the maximum drained
        {"death touch",
         {ATTACK_TOUCH, DAMAGE_DEATH, 8, 8},
         [] { u.props[prop::antimagic].extrinsic = WORN_CLOAK; },
         "生きる力が奪われていく",
         [] { return u.hp_max < 200; }},
        {"gold theft",
         {ATTACK_CLAW, DAMAGE_GOLD_THEFT, 1, 2},
         [] { u.gold = 500; },
         "財布は軽くなった．",
         [] { return u.gold < 500; }},
    };
    for (const kind_case &c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        for (int tries = 0; tries < 300 && !shown; tries++) {
            heal_hero();
            hero_at(14, 7);
            u.props[prop::antimagic] = {};
            c.setup();
            told().clear();
            (void)hitmu(attacker, &c.attack);
            shown = c.effect() && was_told(c.told_text);
        }
        EXPECT_TRUE(shown) << test_support::listing(told());
    }
}

TEST_F(MonsterHitsTest, TheHerosFormAnswersABlowThatHurt) {
    struct form_case {
        int form;
        const char *told_text;
        int result;                   // hitmu's answer on the try that showed it
        std::function<bool()> effect; // what the answer did to the attacker
    } cases[] = {
        {PM_FLOATING_EYE, "はあなたのにらみで動けなくなった！", 3,
         [this] { return !attacker->can_move && attacker->frozen_timer > 0; }},
        // the old form's acid hurts whether or not the hero keeps the form
        {PM_ACID_BLOB, "はあなたの酸をくらった！", 1, [this] { return attacker->hp < 500; }},
        // the present form's fire burns, its stun staggers without a wound
        {PM_RED_MOLD, "は突然熱くなった！", 1, [this] { return attacker->hp < 500; }},
        {PM_YELLOW_MOLD, "ジャッカルは", 1,
         [this] { return attacker->stunned && attacker->hp == 500; }},
    };
    attack_entry claw{ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 2};
    for (const form_case &c : cases) {
        SCOPED_TRACE(c.form);
        bool shown = false;
        for (int tries = 0; tries < 100 && !shown; tries++) {
            heal_hero();
            attacker->hp = attacker->hp_max = 500;
            attacker->can_move = 1;
            attacker->frozen_timer = 0;
            attacker->stunned = 0;
            u.species_now = c.form;
            youmonst.form = &mons[c.form];
            u.poly_hp = u.poly_hp_max = 200;
            told().clear();
            int result = hitmu(attacker, &claw);
            shown = result == c.result && was_told(c.told_text) && c.effect();
        }
        EXPECT_TRUE(shown) << test_support::listing(told());
        EXPECT_LT(u.poly_hp, 200); // the blow took the form's hit points, not the hero's own
        EXPECT_EQ(u.hp, 200);
    }
    u.species_now = PM_HUMAN;
    youmonst.form = &mons[PM_HUMAN];
}

TEST_F(MonsterHitsTest, ArmourHarmWithNothingWornEndsAtOnceAndSilently) {
    for (int kind : {DAMAGE_RUST, DAMAGE_CORROSION, DAMAGE_ROT}) {
        SCOPED_TRACE(kind);
        for (int tries = 0; tries < 20; tries++) {
            told().clear();
            hurtarmor(kind);
            EXPECT_TRUE(told().empty()) << test_support::listing(told());
        }
    }
}

// A round of attacks from a jackal whose row is given the attacks of the test (and put back
// afterwards), at a level high enough that every roll lands.
class MonsterRoundTest : public MonsterHitsTest {
protected:
    void SetUp() override {
        MonsterHitsTest::SetUp();
        saved = mons[PM_JACKAL];
    }
    void TearDown() override {
        mons[PM_JACKAL] = saved;
        MonsterHitsTest::TearDown();
    }
    void with_attacks(std::initializer_list<attack_entry> attacks) {
        for (attack_entry &a : mons[PM_JACKAL].mattk) {
            a = {};
        }
        int i = 0;
        for (const attack_entry &a : attacks) {
            mons[PM_JACKAL].mattk[i++] = a;
        }
        attacker->experience_level = 30;
        set_apparxy(attacker);
    }
    species saved{};
};

TEST_F(MonsterRoundTest, AHugLandsOnlyAfterTheTwoBlowsBeforeIt) {
    with_attacks({{ATTACK_HUG, DAMAGE_PHYSICAL, 1, 2}});
    for (int round = 0; round < 20; round++) {
        told().clear();
        (void)mattacku(attacker);
        EXPECT_TRUE(told().empty()) << test_support::listing(told());
    }
    EXPECT_EQ(u.hp, 200);
    EXPECT_EQ(u.holder, nullptr);

    with_attacks({{ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 2},
                  {ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 2},
                  {ATTACK_HUG, DAMAGE_PHYSICAL, 1, 2}});
    for (int round = 0; round < 20 && !u.holder; round++) {
        (void)mattacku(attacker);
    }
    EXPECT_EQ(u.holder, attacker);
    // and once it holds the hero it squeezes without the blows before
    with_attacks({{ATTACK_HUG, DAMAGE_PHYSICAL, 1, 2}});
    int hp = u.hp;
    told().clear();
    (void)mattacku(attacker);
    EXPECT_LT(u.hp, hp);
    EXPECT_TRUE(was_told("押し潰されている．")) << test_support::listing(told());
}

TEST_F(MonsterRoundTest, AMonsterThatMistakesWhereTheInvisibleHeroIsMissesWildly) {
    u.props[prop::invisible].intrinsic = PROP_FROM_OUTSIDE;
    with_attacks({{ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 2}, {ATTACK_BITE, DAMAGE_PHYSICAL, 1, 2}});
    for (int round = 0; round < 20; round++) {
        attacker->believed_x = static_cast<int8_t>(u.x);
        attacker->believed_y = static_cast<int8_t>(u.y + 1); // beside the hero, not on it
        told().clear();
        (void)mattacku(attacker);
        ASSERT_EQ(told().size(), 2u) << test_support::listing(told());
        for (const std::string &line : told()) {
            bool wild = line.find("はずした！") != std::string::npos ||
                        line.find("脇腹をかすめた") != std::string::npos ||
                        line.find("何もないところを打ちつけた") != std::string::npos;
            EXPECT_TRUE(wild) << line;
        }
    }
    EXPECT_EQ(u.hp, 200);
}

TEST_F(MonsterRoundTest, AMultiplyingMonsterSplitsBesideTheHero) {
    with_attacks({{ATTACK_MULTIPLY, DAMAGE_PHYSICAL, 0, 0}});
    int before = count_monsters();
    (void)mattacku(attacker);
    EXPECT_EQ(count_monsters(), before + 1);
    EXPECT_EQ(u.hp, 200);
}

} // namespace
