// Monsters and their gear: which weapon a monster takes up, what wielding says and when a
// welded weapon stops it, and armour put on with its time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "display/vision.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "support/seen.h"
#include "tests/hero/invent_fixture.h"

namespace {

using cmdtest::messages;

class MonsterGear : public invtest::PackTest {
protected:
    void SetUp() override {
        invtest::PackTest::SetUp();
        u.x = 10;
        u.y = 5;
    }
    void TearDown() override {
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->hp > 0) {
                mongone(m);
            }
        }
        dmonsfree();
        invtest::PackTest::TearDown();
    }

    // A monster with an empty pack, seen by the hero.
    static monster *bare(int pm) {
        monster *m = makemon(&mons[pm], 12, 5, creation_flag::no_wait);
        EXPECT_NE(m, nullptr);
        while (object *o = m->inventory) {
            if (o->worn_mask) {
                o->worn_mask = 0;
            }
            obj_extract_self(o);
            dealloc_obj(o);
        }
        m->wielded = nullptr;
        m->worn_mask = 0;
        viz_array[m->y][m->x] |= COULD_SEE | IN_SIGHT;
        return m;
    }

    static object *give(monster *m, int kind, bool cursed = false) {
        object *o = make(kind);
        o->cursed = cursed;
        mpickobj(m, o);
        return o;
    }
};

TEST_F(MonsterGear, TheBestMeleeWeaponIsChosen) {
    struct row {
        int pm;
        int kinds[3];
        int chosen; // 0 for none
    };
    const row rows[] = {
        {PM_HILL_ORC, {DAGGER, LONG_SWORD, 0}, LONG_SWORD},
        // a hobbit is not strong: a two-handed sword is passed over
        {PM_HOBBIT, {TWO_HANDED_SWORD, DAGGER, 0}, DAGGER},
        // a giant takes its club before anything else
        {PM_HILL_GIANT, {LONG_SWORD, CLUB, 0}, CLUB},
        // a werejackal never takes silver
        {PM_WEREJACKAL, {SILVER_SABER, 0, 0}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(mons[r.pm].mname);
        monster *m = bare(r.pm);
        for (int k : r.kinds) {
            if (k) {
                give(m, k);
            }
        }
        object *w = select_hwep(m);
        EXPECT_EQ(w ? w->kind : 0, r.chosen);
        mongone(m);
    }
}

TEST_F(MonsterGear, WieldingSaysSoAndAWeldedWeaponStopsTheNextTryForGood) {
    monster *m = bare(PM_HILL_ORC);
    give(m, ORCISH_DAGGER, true);
    m->weapon_check = 3;
    EXPECT_EQ(mon_wield_item(m), 1);
    ASSERT_NE(m->wielded, nullptr);
    EXPECT_EQ(m->wielded->kind, ORCISH_DAGGER);
    EXPECT_EQ(m->weapon_check, 1);
    EXPECT_TRUE(test_support::told_part(messages, "を装備した！"));
    EXPECT_TRUE(test_support::told_part(messages, "に癒着した！"));

    // a better weapon later: the cursed dagger will not let go
    give(m, LONG_SWORD);
    messages.clear();
    m->weapon_check = 3;
    EXPECT_EQ(mon_wield_item(m), 1);
    EXPECT_EQ(m->wielded->kind, ORCISH_DAGGER);
    EXPECT_TRUE(test_support::told_part(messages, "を装備しようとした．"));
    EXPECT_TRUE(test_support::told_part(messages, "から離れない！"));
    EXPECT_EQ(m->weapon_check, 0);
    messages.clear();
    EXPECT_EQ(mon_wield_item(m), 0) << "it does not try again";
    EXPECT_TRUE(messages.empty());
}

// A save made at a message of the wielding (a hang-up at its --More--) writes the monster as it
// is at that moment; what it wields as read back, by kind (0 for nothing), each time a message
// holding `watched` is told.
struct save_at_message {
    static inline monster *mon = nullptr;
    static inline const char *watched = nullptr;
    static inline std::vector<int> wielded_read, wielded_live;
    static inline void (*told)(winid, int, const char *) = nullptr;

    static void putstr(winid w, int attr, const char *text) {
        told(w, attr, text);
        if (std::string(text).find(watched) == std::string::npos) {
            return;
        }
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        monster *next = mon->next; // the monster alone
        mon->next = nullptr;
        bufon();
        savemonchn(pipe_ends[1], mon, SAVE_WRITE);
        bflush(pipe_ends[1]);
        bclose(pipe_ends[1]);
        mon->next = next;
        minit();
        bool ok = false;
        monster *read = restmonchn(pipe_ends[0], false, &ok);
        close(pipe_ends[0]);
        ASSERT_TRUE(ok);
        ASSERT_NE(read, nullptr);
        wielded_read.push_back(read->wielded ? read->wielded->kind : 0);
        wielded_live.push_back(mon->wielded ? mon->wielded->kind : 0);
        free_monster_chain(read);
    }
};

TEST_F(MonsterGear, ASaveAtAWieldingMessageKeepsWhatTheMonsterWields) {
    struct row {
        const char *what;
        bool sunsword_first; // a lit Sunsword in hand, let go of for a pick-axe
        const char *watched;
        int wields; // after the wielding
    };
    const row rows[] = {
        {"a sword taken up", false, "を装備した！", LONG_SWORD},
        {"a lit Sunsword let go of", true, "の輝きが消えた．", PICK_AXE},
        {"a pick-axe taken up after the Sunsword", true, "を装備した！", PICK_AXE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        monster *m = bare(PM_DWARF);
        give(m, LONG_SWORD)->artifact = r.sunsword_first ? ART_SUNSWORD : 0;
        m->weapon_check = 3;
        if (r.sunsword_first) {
            ASSERT_EQ(mon_wield_item(m), 1);
            ASSERT_TRUE(m->wielded && m->wielded->lit);
            give(m, PICK_AXE);
            m->weapon_check = 4;
        }
        save_at_message::mon = m;
        save_at_message::watched = r.watched;
        save_at_message::wielded_read.clear();
        save_at_message::wielded_live.clear();
        save_at_message::told = windowprocs.win_putstr;
        windowprocs.win_putstr = save_at_message::putstr;
        const int used = mon_wield_item(m);
        windowprocs.win_putstr = save_at_message::told;
        EXPECT_EQ(used, 1);
        ASSERT_NE(m->wielded, nullptr);
        EXPECT_EQ(m->wielded->kind, r.wields);
        ASSERT_EQ(save_at_message::wielded_read.size(), 1u) << "the message was told once";
        EXPECT_EQ(save_at_message::wielded_read[0], save_at_message::wielded_live[0]);
        EXPECT_EQ(save_at_message::wielded_read[0], r.wields);
        if (m->wielded->lit) {
            end_burn(m->wielded, true);
        }
        mongone(m);
    }
}

// What a monster takes up in its hand is told by the name it has to the eye: never with the
// remark of the hero's own wielded weapon (a stack "(装備している)", one piece "(...にしている)"
// with the hero's hand word), though the weapon's slot is set before the word so that a save at
// the word keeps it wielded.
TEST_F(MonsterGear, AWeaponAMonsterWieldsIsToldByItsPlainNameAndASaveAtTheWordKeepsIt) {
    struct row {
        const char *what;
        int kind;
        int quantity;
        bool cursed;
        int hero_form; // NON_PM: his own
        const char *told;
        const char *welded; // the word after, or nothing
    } rows[] = {
        {"a one-handed weapon", DAGGER, 1, false, NON_PM, "丘オークは+0 短剣を装備した！", nullptr},
        {"a stack", SPEAR, 2, false, NON_PM, "丘オークは2本の+0 槍を装備した！", nullptr},
        {"a cursed weapon", DAGGER, 1, true, NON_PM, "丘オークは呪われた+0 短剣を装備した！",
         "短剣は丘オークの手に癒着した！"},
        {"the hero in a form without hands", DAGGER, 1, false, PM_JACKAL,
         "丘オークは+0 短剣を装備した！", nullptr},
    };
    const auto own = u.species_now;
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        if (r.hero_form != NON_PM) {
            u.species_now = r.hero_form;
            set_uasmon();
        }
        monster *m = bare(PM_HILL_ORC);
        object *w = give(m, r.kind, r.cursed);
        w->quantity = r.quantity;
        m->weapon_check = 3;
        messages.clear();
        save_at_message::mon = m;
        save_at_message::watched = "を装備した！";
        save_at_message::wielded_read.clear();
        save_at_message::wielded_live.clear();
        save_at_message::told = windowprocs.win_putstr;
        windowprocs.win_putstr = save_at_message::putstr;
        EXPECT_EQ(mon_wield_item(m), 1);
        windowprocs.win_putstr = save_at_message::told;
        EXPECT_EQ(m->wielded, w);
        std::vector<std::string> expected = {r.told};
        if (r.welded) {
            expected.push_back(r.welded);
        }
        EXPECT_TEXT_EQ(messages, expected);
        ASSERT_EQ(save_at_message::wielded_read.size(), 1u);
        EXPECT_EQ(save_at_message::wielded_read[0], r.kind) << "read back wielding it";
        u.species_now = own;
        set_uasmon();
        mongone(m);
    }
}

// A save made at the word of armour a monster puts on writes it wearing the new piece and not the
// old one; what each was worn as, read back.
struct save_at_wearing {
    static inline monster *mon = nullptr;
    static inline uint32_t mon_mask_read = 0;
    static inline std::vector<std::pair<int, int32_t>> pieces_read; // kind, worn mask
    static inline void (*told)(winid, int, const char *) = nullptr;

    static void putstr(winid w, int attr, const char *text) {
        told(w, attr, text);
        if (std::string(text).find("を身につけた．") == std::string::npos) {
            return;
        }
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        monster *next = mon->next;
        mon->next = nullptr;
        bufon();
        savemonchn(pipe_ends[1], mon, SAVE_WRITE);
        bflush(pipe_ends[1]);
        bclose(pipe_ends[1]);
        mon->next = next;
        minit();
        bool ok = false;
        monster *read = restmonchn(pipe_ends[0], false, &ok);
        close(pipe_ends[0]);
        ASSERT_TRUE(ok);
        ASSERT_NE(read, nullptr);
        mon_mask_read = read->worn_mask;
        pieces_read.clear();
        for (object *o = read->inventory; o; o = o->next) {
            pieces_read.emplace_back(o->kind, o->worn_mask);
        }
        free_monster_chain(read);
    }
};

TEST_F(MonsterGear, ArmourAMonsterChangesIsToldByItsPlainNameAndASaveAtTheWordKeepsItOn) {
    monster *m = bare(PM_HILL_ORC);
    object *leather = give(m, LEATHER_ARMOR);
    m_dowear(m, true); // worn from its making, without a word
    ASSERT_TRUE(leather->worn_mask & WORN_BODY_ARMOR);
    object *plate = give(m, PLATE_MAIL);
    messages.clear();
    save_at_wearing::mon = m;
    save_at_wearing::told = windowprocs.win_putstr;
    windowprocs.win_putstr = save_at_wearing::putstr;
    m_dowear(m, false);
    windowprocs.win_putstr = save_at_wearing::told;
    EXPECT_TEXT_EQ(messages, std::vector<std::string>{
                                 "丘オークは呪われていない+0 革鎧をはずして呪われていない+0 "
                                 "板金鎧を身につけた．"});
    EXPECT_EQ(plate->worn_mask, int32_t(WORN_BODY_ARMOR));
    EXPECT_EQ(leather->worn_mask, 0);
    EXPECT_TRUE(save_at_wearing::mon_mask_read & WORN_BODY_ARMOR);
    const std::vector<std::pair<int, int32_t>> worn_read = {{PLATE_MAIL, int32_t(WORN_BODY_ARMOR)},
                                                            {LEATHER_ARMOR, 0}};
    std::vector<std::pair<int, int32_t>> got = save_at_wearing::pieces_read;
    std::sort(got.begin(), got.end(), [](auto a, auto b) { return a.first < b.first; });
    EXPECT_EQ(got, worn_read) << "the new piece worn, the old one not, as told";
    EXPECT_EQ(m->frozen_timer, objects[LEATHER_ARMOR].delay + objects[PLATE_MAIL].delay);
    mongone(m);
}

TEST_F(MonsterGear, APickAxeWantedBehindAWeldedWeapon) {
    monster *m = bare(PM_DWARF);
    give(m, DAGGER, true);
    m->weapon_check = 3;
    mon_wield_item(m);
    give(m, PICK_AXE);
    messages.clear();
    m->weapon_check = 4;
    EXPECT_EQ(mon_wield_item(m), 1);
    EXPECT_TRUE(test_support::told_part(messages, "から離れないため，"));
    EXPECT_EQ(m->weapon_check, 0);
}

TEST_F(MonsterGear, ArmourPickedUpGoesOnWithItsDelay) {
    monster *m = bare(PM_HILL_ORC);
    object *mail = give(m, RING_MAIL);
    object *helm = give(m, ORCISH_HELM);
    // the helmet goes on first and takes its turn; the mail waits until the monster can move
    m_dowear(m, false);
    EXPECT_TRUE(helm->worn_mask & WORN_HELMET);
    EXPECT_FALSE(mail->worn_mask & WORN_BODY_ARMOR);
    EXPECT_EQ(m->frozen_timer, objects[ORCISH_HELM].delay);
    EXPECT_FALSE(m->can_move);
    EXPECT_TRUE(test_support::told_part(messages, "を身につけた．"));
    m->frozen_timer = 0;
    m->can_move = 1;
    m_dowear(m, false);
    EXPECT_TRUE(mail->worn_mask & WORN_BODY_ARMOR);
    EXPECT_TRUE(m->worn_mask & WORN_BODY_ARMOR);
    EXPECT_EQ(m->frozen_timer, objects[RING_MAIL].delay);
    EXPECT_EQ(find_mac(m), mons[PM_HILL_ORC].ac - 3 - 1);
}

} // namespace

TEST_F(MonsterGear, ALitDoubleSaberLightsItsSecondBladeOrACursedOneMayGoOut) {
    monster *m = bare(PM_HILL_ORC);
    object *saber = give(m, RED_DOUBLE_LIGHTSABER);
    saber->age = 1000;
    begin_burn(saber, false);
    ASSERT_TRUE(saber->lit);
    messages.clear();
    mon_ignite_lightsaber(saber, m);
    EXPECT_TRUE(saber->lit);
    EXPECT_TRUE(saber->alt_mode);
    EXPECT_TRUE(test_support::told_part(messages, "の柄頭側の光の刃も発現させた．"));
    messages.clear();
    mon_ignite_lightsaber(saber, m);
    EXPECT_TRUE(messages.empty()) << "both blades are lit already";
    // cursed, one time in four the saber goes out instead
    saber->cursed = 1;
    int out = 0, second = 0;
    for (int i = 0; i < 80; i++) {
        saber->alt_mode = 0;
        if (!saber->lit) {
            begin_burn(saber, false);
        }
        mon_ignite_lightsaber(saber, m);
        out += !saber->lit;
        second += saber->lit && saber->alt_mode;
    }
    EXPECT_EQ(out + second, 80);
    EXPECT_GT(out, 5);
    EXPECT_GT(second, 40);
    if (saber->lit) {
        end_burn(saber, true);
    }
}
