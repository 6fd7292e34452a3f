// The special hits of artifact weapons: the damage each artifact's blow does and what it says,
// by the die roll, against monsters of its target kind and others, and against the hero.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "monsters/monster_fixture.h"

#include "combat/artifact.h"
#include "core/exper.h"
#include "display/do_name.h"

namespace {

using monster_test::told;
using monster_test::was_told;

constexpr int HERO = -2;  // the defender or attacker is the hero
constexpr int FATAL = -1; // the blow kills outright: twice the hit points and 200
constexpr int BASE = 4;   // every blow's damage before the artifact

class ArtifactHitTest : public monster_test::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 5, 30, 12, 12, 7);
        init_artifacts();
        flags.verbose = 1;
        u.hp = u.hp_max = 60;
        u.exp_level = 5;
        // nothing of the hero's own may stand between the blades and her
        for (int p : {prop::fire_resistance, prop::cold_resistance, prop::shock_resistance,
                      prop::poison_resistance, prop::drain_resistance, prop::antimagic}) {
            u.props[p] = {};
        }
    }

    static object *artifact(int kind, const char *name, int enchantment = 0) {
        object *o = mksobj(kind, false, false);
        artifact_exists(o, name, true);
        EXPECT_NE(o->artifact, 0) << name;
        o->enchantment = static_cast<int8_t>(enchantment);
        return o;
    }
};

// The text with the defender's name put in.
std::string with_name(const char *fmt, const char *name) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, name);
    return buf;
}

TEST_F(ArtifactHitTest, EachArtifactsBlowDoesItsDamageAndSaysSo) {
    struct row {
        const char *what;
        int kind;
        const char *name;
        int enchantment;
        int attacker; // HERO, or the species of the monster that wields it
        int defender; // HERO, or a species
        int dieroll;
        const char *told;     // with %s for the defender's name; null: nothing is told
        const char *not_told; // a text that must not be told, or null
        int least, most;      // the damage after the blow; FATAL for an outright kill
        bool special;
    };
    // clang-format off
    const row rows[] = {
        // fire and cold double the blow and may destroy what the victim carries
        {"fire", LONG_SWORD, "Fire Brand", 0, HERO, PM_JACKAL, 10, "灼熱の刃が%sを焼いた！", nullptr, 8, 8, true},
        {"fire on a fire ant", LONG_SWORD, "Fire Brand", 0, HERO, PM_FIRE_ANT, 10, "灼熱の刃が%sに命中した．", nullptr, 4, 4, true},
        {"fire on water", LONG_SWORD, "Fire Brand", 0, HERO, PM_WATER_ELEMENTAL, 10, "灼熱の刃が%sの一部を消滅させた！", nullptr, 8, 8, true},
        {"fire, monster on monster", LONG_SWORD, "Fire Brand", 0, PM_HILL_ORC, PM_JACKAL, 10, "灼熱の刃が%sを焼いた！", nullptr, 8, 8, true},
        {"cold", LONG_SWORD, "Frost Brand", 0, HERO, PM_JACKAL, 10, "氷結の刃が%sを襲った！", nullptr, 8, 8, true},
        {"cold on the hero", LONG_SWORD, "Frost Brand", 0, PM_HILL_ORC, HERO, 10, "氷結の刃が%sを襲った！", nullptr, 8, 8, true},
        {"lightning", HEAVY_HAMMER, "Mjollnir", 0, HERO, PM_JACKAL, 10, "巨大なハンマーは%sに命中した！電撃が襲った！", nullptr, 28, 28, true},
        // Magicbane: cancel on 1 and 2, scare on 3 and 4 while below +3, probe or stun up to 8
        {"Magicbane cancels", ATHAME, "Magicbane", 0, HERO, PM_JACKAL, 1, "魔力を吸いとる刃が%sを浄化した！", nullptr, 11, 24, true},
        {"Magicbane scares", ATHAME, "Magicbane", 0, HERO, PM_JACKAL, 3, "魔力を吸いとる刃が%sを怯えさせた！", nullptr, 10, 20, true},
        {"Magicbane probes or stuns", ATHAME, "Magicbane", 0, HERO, PM_JACKAL, 8, "魔力を吸いとる刃が%sを", "怯えさせ", 9, 16, true},
        {"Magicbane +9 never cancels", ATHAME, "Magicbane", 9, HERO, PM_JACKAL, 1, "魔力を吸いとる刃が%sを", "浄化し", 9, 16, true},
        {"Magicbane above 8", ATHAME, "Magicbane", 0, HERO, PM_JACKAL, 9, nullptr, nullptr, 8, 8, false},
        // poison: more damage, or death
        {"Serpent's Tongue", DAGGER, "Serpent's Tongue", 0, HERO, PM_JACKAL, 10, "ねじくれた刃が%sを毒に冒した！", nullptr, 11, FATAL, true},
        {"Serpent's Tongue on a killer bee", DAGGER, "Serpent's Tongue", 0, HERO, PM_KILLER_BEE, 10, "%sには毒は効かないようだ．．", nullptr, 8, 8, true},
        // Doomblade plunges deep on 5 or less
        {"Doomblade plunges", ORCISH_SHORT_SWORD, "Doomblade", 0, HERO, PM_JACKAL, 5, "に深く突き刺した！", nullptr, 19, 34, true},
        {"Doomblade on 6", ORCISH_SHORT_SWORD, "Doomblade", 0, HERO, PM_JACKAL, 6, nullptr, nullptr, 14, 14, false},
        // beheading on 2 or less, a jabberwock always, and what has no head or neck to cut
        {"Vorpal Blade beheads", LONG_SWORD, "Vorpal Blade", 0, HERO, PM_JACKAL, 2, "の首を切", nullptr, FATAL, FATAL, true},
        {"Vorpal Blade on a jabberwock", LONG_SWORD, "Vorpal Blade", 0, HERO, PM_JABBERWOCK, 17, "の首を切", nullptr, FATAL, FATAL, true},
        {"Vorpal Blade on 3", LONG_SWORD, "Vorpal Blade", 0, HERO, PM_JACKAL, 3, nullptr, nullptr, 5, 5, false},
        {"Vorpal Blade on no head", LONG_SWORD, "Vorpal Blade", 0, HERO, PM_FLOATING_EYE, 1, "なぜか，%sへの攻撃は大きくはずれた．", nullptr, 0, 0, true},
        {"Vorpal Blade through a ghost", LONG_SWORD, "Vorpal Blade", 0, HERO, PM_GHOST, 1, "を空しく通り抜けた．", nullptr, 5, 5, true},
        {"Vorpal Blade on the hero", LONG_SWORD, "Vorpal Blade", 0, PM_HILL_ORC, HERO, 1, "%sの首を切", nullptr, FATAL, FATAL, true},
        // the Tsurugi bisects what is small and cuts deep into what is big
        {"Tsurugi bisects", TSURUGI, "The Tsurugi of Hoshimaru", 0, HERO, PM_JACKAL, 1, "斬鉄剣が%sを真っ二つにした！", nullptr, FATAL, FATAL, true},
        {"Tsurugi on a giant", TSURUGI, "The Tsurugi of Hoshimaru", 0, HERO, PM_HILL_GIANT, 2, "%sに深く斬りつけた！", nullptr, 8, 8, true},
        // life drain: a level-0 victim dies, others lose a level
        {"Stormbringer kills the levelless", RUNESWORD, "Stormbringer", 0, HERO, PM_JACKAL, 10, "刃が%sの生命力を吸い取った！", nullptr, FATAL, FATAL, true},
        {"Stormbringer drains", RUNESWORD, "Stormbringer", 0, HERO, PM_HILL_ORC, 10, "刃が%sの生命力を吸い取った！", nullptr, 7, 14, true},
        {"Stormbringer on the hero", RUNESWORD, "Stormbringer", 0, PM_HILL_ORC, HERO, 10, "刃が%sの生命力を奪った！", nullptr, 6, 6, true},
        // a bane strikes its own kind on 3 or less, and nothing else
        {"Giantkiller on a giant", AXE, "Giantkiller", 0, HERO, PM_HILL_GIANT, 3, "それは%sに直撃した！", nullptr, 8, 8, true},
        {"Giantkiller on 4", AXE, "Giantkiller", 0, HERO, PM_HILL_GIANT, 4, nullptr, nullptr, 8, 8, false},
        {"Giantkiller on a jackal", AXE, "Giantkiller", 0, HERO, PM_JACKAL, 1, nullptr, nullptr, 4, 4, false},
        // a plain bonus and no more
        {"Cleaver", BATTLE_AXE, "Cleaver", 0, HERO, PM_JACKAL, 1, nullptr, nullptr, 10, 10, false},
    };
    // clang-format on
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // the blows that roll their effects are tried often enough to meet each of them
        for (int trial = 0; trial < 12; trial++) {
            told().clear();
            u.hp = u.hp_max = 60;
            u.exp_level = 5;
            u.props[prop::stunned] = {};
            u.props[prop::confusion] = {};
            multi = 0;
            object *weapon = artifact(r.kind, r.name, r.enchantment);
            monster *attacker = r.attacker == HERO ? &youmonst : put(r.attacker, 14, 7);
            monster *defender = r.defender == HERO ? &youmonst : put(r.defender, 13, 7);
            ASSERT_NE(attacker, nullptr);
            ASSERT_NE(defender, nullptr);
            const int hp = defender == &youmonst ? u.hp : defender->hp;
            const int level = defender == &youmonst ? u.exp_level : defender->experience_level;
            char name[256];
            std::snprintf(name, sizeof name, "%s",
                          defender == &youmonst ? "あなた" : mon_nam(defender));

            int dmg = BASE;
            const bool special = artifact_hit(attacker, defender, weapon, &dmg, r.dieroll);

            EXPECT_EQ(special, r.special);
            const int fatal = 2 * hp + 200;
            if (r.least == FATAL) {
                EXPECT_EQ(dmg, fatal);
            } else if (r.most == FATAL) {
                EXPECT_TRUE(dmg == fatal || (dmg >= r.least && dmg < fatal)) << dmg;
            } else {
                EXPECT_GE(dmg, r.least);
                EXPECT_LE(dmg, r.most);
            }
            if (r.told) {
                EXPECT_TRUE(was_told(with_name(r.told, name)));
            } else {
                EXPECT_TRUE(told().empty()) << told().front();
            }
            if (r.not_told) {
                EXPECT_FALSE(was_told(r.not_told));
            }
            if (r.kind == RUNESWORD && r.least != FATAL) {
                // a drained victim is a level lower
                EXPECT_EQ(defender == &youmonst ? u.exp_level : defender->experience_level,
                          level - 1);
            }
            if (attacker != &youmonst) {
                mongone(attacker);
            }
            if (defender != &youmonst && defender->hp > 0) {
                mongone(defender);
            }
            dealloc_obj(weapon);
        }
    }
}

TEST_F(ArtifactHitTest, MagicbanesEffectsLandOnTheVictim) {
    // a cancelled jackal, a fleeing or resisting one, a stunned or probed one; and the hero
    // who is cancelled out of another form takes no harm from the blow
    int cancelled = 0, fled = 0;
    for (int trial = 0; trial < 30; trial++) {
        told().clear();
        object *bane = artifact(ATHAME, "Magicbane");
        monster *m = put(PM_JACKAL, 13, 7);
        ASSERT_NE(m, nullptr);
        int dmg = BASE;
        (void)artifact_hit(&youmonst, m, bane, &dmg, 1);
        cancelled += m->cancelled;
        EXPECT_TRUE(m->cancelled || was_told("は防いだ！"));
        mongone(m);

        m = put(PM_JACKAL, 13, 7);
        dmg = BASE;
        (void)artifact_hit(&youmonst, m, bane, &dmg, 3);
        fled += m->fleeing;
        EXPECT_FALSE(m->cancelled);
        mongone(m);
        dealloc_obj(bane);
    }
    EXPECT_GT(cancelled, 0);
    EXPECT_GT(fled, 0);

    // a monster's Magicbane on the hero turned into a newt
    object *bane = artifact(ATHAME, "Magicbane");
    monster *wizard = put(PM_HILL_ORC, 14, 7);
    ASSERT_NE(wizard, nullptr);
    int turned_back = 0;
    for (int trial = 0; trial < 30; trial++) {
        u.props[prop::unchanging] = {};
        u.species_now = PM_NEWT;
        youmonst.form = &mons[PM_NEWT];
        u.poly_hp = u.poly_hp_max = 5;
        u.hp = u.hp_max = 60;
        u.energy = u.energy_max = 10;
        int dmg = BASE;
        (void)artifact_hit(wizard, &youmonst, bane, &dmg, 1);
        if (u.species_now != PM_NEWT) {
            turned_back++;
            EXPECT_EQ(dmg, 0) << "the blow that turned the hero back hurts";
            EXPECT_EQ(u.energy_max, 9);
        }
        u.species_now = u.species_natural;
        youmonst.form = &mons[u.species_now];
    }
    EXPECT_GT(turned_back, 0);
    mongone(wizard);
    dealloc_obj(bane);
}

} // namespace
