// What one monster's blow does to another by its damage kind: stoning either way, sliming,
// a monster's change of form, rust and corrosion of armour and weapons, the burning of what the
// defender carries, and a tame vampire fed by its bite.
#include "combat/attack.h"
#include "combat/mhitm.h"
#include "display/light.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/steal.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

// The tests put two monsters side by side, away from the hero, and let one attack the other
// through mattackm() until the awaited effect shows. The table tests call TearDown() and SetUp()
// themselves between cases, so both must bear being run many times within one test.
class MonDamageTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 3, 30, 10, 12, 5);
        flags.verbose = 1;
    }
    void TearDown() override {
        // a monster that shines (or was changed into one that does) takes its light with it
        while (light_source *ls = monster_light()) {
            // The search starts again from the head of the list after each removal, so no next
            // pointer is read from a source already taken out. This has to come before the base
            // TearDown.
            del_light_source(LS_MONSTER, ls->owner);
        }
        MonsterTest::TearDown();
    }
    // Finds the first light that belongs to a monster and passes over those of other kinds; null
    // when there is none, which ends the loop in TearDown().
    static light_source *monster_light() {
        for (light_source *ls = light_base; ls; ls = ls->next) {
            if (ls->type == LS_MONSTER) {
                return ls;
            }
        }
        return nullptr;
    }
};

// Gives the monster an object of the kind, worn in the slot (0: carried, WORN_WEAPON: wielded).
object *give(monster *mon, int kind, uint32_t slot, int count = 1) {
    // The object is read again after it is handed over, so the monster must not already carry a
    // stack it could join: a merge would leave the stack and not this record.
    object *o = mksobj(kind, false, false);
    o->quantity = count;
    // Wear, proofing, grease and blessing are all set to nothing, so that any rust or corrosion
    // found later comes from the blows.
    o->erosion = o->erosion2 = 0;
    o->proofed = o->greased = 0;
    o->blessed = o->cursed = 0;
    (void)mpickobj(mon, o);
    if (slot == WORN_WEAPON) {
        mon->wielded = o;
        mon->weapon_check = 0;
    }
    // A wielded weapon passes through both branches, since it needs the wielded pointer as well as
    // the mask. The monster's mask is added to, not replaced, so its other slots stay as they
    // were.
    if (slot) {
        o->worn_mask = slot;
        mon->worn_mask |= slot;
    }
    return o;
}

// Adds up quantities, not records, so two stacks of 5 and one stack of 10 both give 10. A monster
// carrying nothing gives 0.
long carried_of(monster *mon, int kind) {
    long n = 0;
    for (object *o = mon->inventory; o; o = o->next) {
        n += o->kind == kind ? o->quantity : 0;
    }
    return n;
}

// The functions are plain pointers, so the lambdas in the table cannot capture anything and work
// only on the two monsters they are given.
struct fight_case {
    const char *what;
    int attacker, defender;
    int defender_hp;                       // 0: its own
    void (*dress)(monster *a, monster *d); // null: nothing
    // Asked after each blow, so it must only look and not change anything; it may be asked about a
    // monster that has just died.
    bool (*done)(monster *a, monster *d);  // what the blows are awaited to do
    const char *told;                      // null: nothing to be said of it
    bool (*after)(monster *a, monster *d); // null: nothing more to check
};

bool form_is_stone_golem(monster *, monster *d) {
    return d->form == &mons[PM_STONE_GOLEM];
}
bool defender_dead(monster *, monster *d) {
    return d->hp <= 0;
}
bool attacker_dead(monster *a, monster *) {
    return a->hp <= 0;
}
// The statue is what tells stoning from an ordinary death, which defender_dead() alone would also
// accept. The square is the one where the defender is put.
bool statue_on_defender(monster *, monster *) {
    return sobj_at(STATUE, 21, 5) && !sobj_at(CORPSE, 21, 5);
}
bool statue_on_attacker(monster *, monster *) {
    return sobj_at(STATUE, 20, 5) && !sobj_at(CORPSE, 20, 5);
}
bool slimed(monster *, monster *d) {
    return d->hp > 0 && d->form == &mons[PM_GREEN_SLIME];
}
// slimed() sees the form of the moment; this sees that the species it counts as its own has
// changed too, so the form is not a passing one.
bool slime_for_good(monster *, monster *d) {
    return d->birth_species == PM_GREEN_SLIME;
}
bool newt_no_more(monster *, monster *d) {
    return d->form != &mons[PM_NEWT];
}
// No mail in the slot counts as not rusty, so armour that is lost does not pass for rusted. Rust
// is kept in erosion and corrosion in erosion2, which is why the two have separate checks.
bool armour_rusty(monster *, monster *d) {
    object *mail = which_armor(d, WORN_BODY_ARMOR);
    return mail && mail->erosion > 0;
}
bool armour_corroded(monster *, monster *d) {
    object *mail = which_armor(d, WORN_BODY_ARMOR);
    return mail && mail->erosion2 > 0;
}
bool weapon_rusty(monster *a, monster *) {
    return a->wielded && a->wielded->erosion > 0;
}
// The soldier is given 20 scrolls, so one lost is enough.
bool scroll_burnt(monster *, monster *d) {
    return carried_of(d, SCR_IDENTIFY) < 20;
}
// Both sides are counted: 5 and 5 make 10 with the thief and none are left with the jackal. It
// goes by totals, so it does not matter which record outlives the merge.
bool darts_joined(monster *a, monster *d) {
    return carried_of(a, DART) == 10 && carried_of(d, DART) == 0;
}

TEST_F(MonDamageTest, EachDamageKindDoesItsOwnWorkOnTheDefender) {
    const fight_case cases[] = {
        {"a cockatrice's touch stones a jackal", PM_COCKATRICE, PM_JACKAL, 500, nullptr,
         defender_dead, "ジャッカルは石になった！", statue_on_defender},
        {"a jackal biting a cockatrice is stoned", PM_JACKAL, PM_COCKATRICE, 500, nullptr,
         attacker_dead, "ジャッカルは石になった！", statue_on_attacker},
        {"a cockatrice's touch hardens a straw golem", PM_COCKATRICE, PM_STRAW_GOLEM, 500, nullptr,
         form_is_stone_golem, "凝固した", nullptr},
        {"a green slime's touch slimes a jackal", PM_GREEN_SLIME, PM_JACKAL, 500, nullptr, slimed,
         nullptr, slime_for_good},
        {"a genetic engineer changes a newt", PM_GENETIC_ENGINEER, PM_NEWT, 500, nullptr,
         newt_no_more, "奇形な変化をしはじめた！", nullptr},
        {"a rust monster rusts a soldier's mail", PM_RUST_MONSTER, PM_SOLDIER, 500,
         [](monster *, monster *d) { (void)give(d, PLATE_MAIL, WORN_BODY_ARMOR); }, armour_rusty,
         nullptr, nullptr},
        {"a rust monster brings an iron golem down", PM_RUST_MONSTER, PM_IRON_GOLEM, 0, nullptr,
         defender_dead, "バラバラに崩れた！", nullptr},
        {"a black pudding corrodes a soldier's mail", PM_BLACK_PUDDING, PM_SOLDIER, 5000,
         [](monster *, monster *d) { (void)give(d, PLATE_MAIL, WORN_BODY_ARMOR); }, armour_corroded,
         nullptr, nullptr},
        {"a soldier's sword rusts on a rust monster", PM_SOLDIER, PM_RUST_MONSTER, 5000,
         [](monster *a, monster *) { (void)give(a, LONG_SWORD, WORN_WEAPON); }, weapon_rusty,
         "錆びた！", nullptr},
        {"a fire ant burns the scrolls a soldier carries", PM_FIRE_ANT, PM_SOLDIER, 5000,
         [](monster *, monster *d) { (void)give(d, SCR_IDENTIFY, 0, 20); }, scroll_burnt, nullptr,
         nullptr},
        // what she steals joins the darts she has (and its record goes): it is told by what it
        // was when taken
        {"a nymph steals a jackal's darts into her own", PM_WATER_NYMPH, PM_JACKAL, 5000,
         [](monster *a, monster *d) {
             (void)give(a, DART, 0, 5);
             (void)give(d, DART, 0, 5);
         },
         darts_joined, "盗んだ！", nullptr},
    };
    for (const fight_case &c : cases) {
        SCOPED_TRACE(c.what);
        monster *a = put(c.attacker, 20, 5);
        monster *d = put(c.defender, 21, 5);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(d, nullptr);
        // The attacker may be hurt in return, as when it touches something that burns or corrodes,
        // so it gets enough points to last through many blows.
        a->hp = a->hp_max = 500;
        // The iron golem alone keeps its own points, as its row gives 0. The others are raised so
        // that plain damage is less likely to kill them before the effect shows.
        if (c.defender_hp) {
            d->hp = d->hp_max = c.defender_hp;
        }
        if (c.dress) {
            c.dress(a, d);
        }
        // Cleared after the dressing, so only what the blows say is searched.
        told().clear();
        bool happened = false;
        // The blows stop at the effect, at a death or after 300. A monster killed by mattackm() is
        // still read here and in the checks below, so its record must outlive the blow.
        for (int i = 0; i < 300 && !happened && a->hp > 0 && d->hp > 0; i++) {
            (void)mattackm(a, d);
            happened = c.done(a, d);
        }
        EXPECT_TRUE(happened || c.done(a, d));
        if (c.told) {
            EXPECT_TRUE(was_told(c.told));
        }
        if (c.after) {
            EXPECT_TRUE(c.after(a, d));
        }
        free_monster_kits();
        // gtest runs SetUp before the first case and TearDown after the last, so this pair in
        // between keeps them matched. Afterwards both monster pointers are stale.
        TearDown();
        SetUp();
    }
}

TEST_F(MonDamageTest, WhatResistsTheKindIsLeftAsItWas) {
    struct kept_case {
        const char *what;
        int attacker, defender;
    } const cases[] = {
        {"a fire elemental is never slimed", PM_GREEN_SLIME, PM_FIRE_ELEMENTAL},
        {"a green slime is never slimed again", PM_GREEN_SLIME, PM_GREEN_SLIME},
        {"a cockatrice is not stoned by another", PM_CHICKATRICE, PM_COCKATRICE},
    };
    for (const kept_case &c : cases) {
        SCOPED_TRACE(c.what);
        monster *a = put(c.attacker, 20, 5);
        monster *d = put(c.defender, 21, 5);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(d, nullptr);
        a->hp = a->hp_max = 5000;
        // With 5000 points on both sides, 100 rounds of plain damage should not kill, so a dead
        // defender points to the effect it was meant to resist.
        d->hp = d->hp_max = 5000;
        // The form is kept as a pointer into the species table, so the comparison after the blows
        // is one of identity.
        const species *form = d->form;
        for (int i = 0; i < 100 && d->hp > 0; i++) {
            (void)mattackm(a, d);
        }
        EXPECT_GT(d->hp, 0);
        EXPECT_EQ(d->form, form);
        EXPECT_FALSE(sobj_at(STATUE, 21, 5));
        TearDown();
        SetUp();
    }
}

TEST_F(MonDamageTest, ATameVampireIsFedByTheBloodItDrains) {
    monster *vampire = put(PM_VAMPIRE, 20, 5);
    monster *jackal = put(PM_JACKAL, 21, 5);
    ASSERT_NE(vampire, nullptr);
    ASSERT_NE(jackal, nullptr);
    // The result replaces the old pointer, since the tame monster may be a new record; edog()
    // below is asked about that one.
    vampire = tamedog(vampire, nullptr);
    ASSERT_NE(vampire, nullptr);
    ASSERT_NE(edog(vampire), nullptr);
    vampire->hp = vampire->hp_max = 500;
    const long before = edog(vampire)->hungry_time;
    for (int i = 0; i < 100 && edog(vampire)->hungry_time == before; i++) {
        // The jackal is healed before each round, so the losses do not add up and kill it before
        // the vampire has fed.
        jackal->hp = jackal->hp_max = 500;
        (void)mattackm(vampire, jackal);
    }
    // each feeding puts its hunger off by the jackal's nutrition / 20 + 1 turns
    const long fed = edog(vampire)->hungry_time - before;
    // Checked apart from the remainder below, which is also 0 when no feeding took place.
    EXPECT_GT(fed, 0);
    // A round may feed the vampire more than once, so a multiple is accepted. If the nutrition
    // were 250, one feeding would be 250 / 20 + 1 = 13 turns: 13 or 26 would pass and 14 would
    // not.
    EXPECT_EQ(fed % (mons[PM_JACKAL].cnutrit / 20 + 1), 0);
}

} // namespace
} // namespace monster_test
