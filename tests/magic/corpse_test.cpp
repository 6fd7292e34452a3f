// What the last bite of a corpse does on a level built by hand: a were-creature's curse and the
// weapon that wards it off, the mimic's urge that throws a rider and must reach the screen
// before the hero lies helpless, the resistances a corpse passes on and the quantum mechanic's
// flip of speed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "combat/artifact.h"
#include "display/display.h"
#include "display/drawing.h"
#include "magic/eat.h"
#include "magic/wield.h"
#include "monsters/dog.h"
#include "monsters/monster_fixture.h"
#include "monsters/steal.h"

namespace {

using monster_test::told;
using monster_test::was_told;

// What reached the map window, in order: a glyph drawn, the cursor put, the window shown.
struct map_event {
    char what; // 'g' glyph, 'c' cursor, 's' shown
    int x, y, glyph;
};
std::vector<map_event> map_events;
constexpr winid TEST_MAP_WINDOW = 43;

void record_glyph(winid w, int x, int y, int glyph) {
    if (w == TEST_MAP_WINDOW) {
        map_events.push_back({'g', x, y, glyph});
    }
}
void record_cursor(winid w, int x, int y) {
    if (w == TEST_MAP_WINDOW) {
        map_events.push_back({'c', x, y, 0});
    }
}
void record_shown(winid w, boolean) {
    if (w == TEST_MAP_WINDOW) {
        map_events.push_back({'s', 0, 0, 0});
    }
}

class CorpseTest : public monster_test::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 3, 20, 10, 10, 5);
        u.hp = u.hp_max = 60; // a fall from the steed costs up to 19
        saved_map_window = WIN_MAP;
        WIN_MAP = TEST_MAP_WINDOW;
        windowprocs.win_print_glyph = record_glyph;
        windowprocs.win_curs = record_cursor;
        windowprocs.win_display_qzwindow = record_shown;
        map_events.clear();
        kelm_artifacts();
        std::memcpy(as_laid, artilist, sizeof as_laid);
    }
    void TearDown() override {
        std::memcpy(artilist, as_laid, sizeof as_laid);
        WIN_MAP = saved_map_window;
        uwep = nullptr;
        u.steed = nullptr;
        delete[] eatmbuf;
        eatmbuf = nullptr;
        nomovemsg = nullptr;
        afternmv = nullptr;
        multi = 0;
        youmonst.appearance_kind = APPEARANCE_NONE;
        free_monster_kits();
        MonsterTest::TearDown();
    }

    // The artifact in the hero's hand; refusing makes it a self-willed blade of another role,
    // which will not be held by this hero.
    object *wield_artifact(int art, bool refusing) {
        if (refusing) {
            artilist[art].spfx |= POWER_INTELLIGENT;
            artilist[art].role = PM_WIZARD;
            artilist[art].alignment = A_CHAOTIC;
            u.align_type = A_LAWFUL;
        }
        object *blade = mksobj(artilist[art].otyp, false, false);
        blade->artifact = static_cast<uint8_t>(art);
        blade->cursed = 0;
        blade = addinv(blade);
        setuwep(blade);
        return blade;
    }

    static bool lies_on_floor(const object *obj) {
        for (object *o = level.object_grid[u.x][u.y]; o; o = o->next) {
            if (o == obj) {
                return true;
            }
        }
        return false;
    }

    winid saved_map_window = WIN_ERR;
    artifact_record as_laid[NROFARTIFACTS + 2] = {};
};

// The curse passes to every hero but one of the werewolf race; a blade that wards it off is let
// fall only when it also refuses the hero's hand, and only such a blade is asked at all.
TEST_F(CorpseTest, AWereCorpseDropsAWardingBladeOnlyWhenItRefusesTheHero) {
    const struct {
        const char *name;
        int art;
        bool refusing;
        int race;
        int expected_were;
        bool dropped;
    } cases[] = {
        {"a warding blade that refuses", ART_WEREBANE, true, RACE_HUMAN, PM_WEREWOLF_ANIMAL, true},
        {"a warding blade that accepts", ART_WEREBANE, false, RACE_HUMAN, PM_WEREWOLF_ANIMAL,
         false},
        {"a refusing blade that wards nothing", ART_GRAYSWANDIR, true, RACE_HUMAN,
         PM_WEREWOLF_ANIMAL, false},
        {"a hero of the werewolf race", ART_WEREBANE, true, RACE_LYCANTHROPE, NON_PM, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        artilist[c.art] = as_laid[c.art];
        urace = races[c.race];
        u.were_species = NON_PM;
        told().clear();
        object *blade = wield_artifact(c.art, c.refusing);
        cpostfx(PM_WEREWOLF);
        EXPECT_EQ(u.were_species, c.expected_were);
        EXPECT_EQ(uwep == nullptr, c.dropped);
        EXPECT_EQ(lies_on_floor(blade), c.dropped);
        // a blade that is never asked never says it slips away
        EXPECT_EQ(was_told("握ろうとするとするりと抜けた"), c.dropped);
        if (lies_on_floor(blade)) {
            obj_extract_self(blade);
        } else {
            uwep = nullptr;
            freeinv(blade);
        }
        dealloc_obj(blade);
        artilist[c.art] = as_laid[c.art];
    }
}

// The rider is thrown before he freezes into the heap of gold, so the fall is told after the
// urge and he lies helpless on the square he fell to, looking like gold there.
TEST_F(CorpseTest, AMimicCorpseThrowsTheRiderBeforeHeFreezes) {
    monster *pony = ridden_pony();
    cpostfx(PM_SMALL_MIMIC);
    EXPECT_EQ(u.steed, nullptr);
    EXPECT_NE(level.monster_grid[pony->x][pony->y], nullptr);
    int urge = -1, fall = -1;
    for (int i = 0; i < static_cast<int>(told().size()); i++) {
        if (told()[i].find("金貨の山を真似したい誘惑にかられた") != std::string::npos) {
            urge = i;
        }
        if (told()[i].find("から落ちた！") != std::string::npos) {
            fall = i;
        }
    }
    ASSERT_GE(urge, 0);
    ASSERT_GE(fall, 0);
    EXPECT_LT(urge, fall);
    EXPECT_EQ(multi, -20); // the fall does not shorten the helpless time
    EXPECT_EQ(gbuf[u.y][u.x].glyph, objnum_to_glyph(GOLD_PIECE));
}

// The helpless hero takes no turn that would refresh the screen, so the disguise is drawn, the
// cursor put on him and the map shown at once, in that order.
TEST_F(CorpseTest, AMimicCorpseShowsTheDisguiseOnTheScreenAtOnce) {
    cpostfx(PM_LARGE_MIMIC);
    ASSERT_EQ(multi, -40);
    int drawn = -1, cursor = -1, shown = -1;
    for (int i = 0; i < static_cast<int>(map_events.size()); i++) {
        const map_event &e = map_events[i];
        if (e.what == 'g' && e.x == u.x && e.y == u.y && e.glyph == objnum_to_glyph(GOLD_PIECE)) {
            drawn = i;
        } else if (e.what == 'c' && drawn >= 0 && e.x == u.x && e.y == u.y) {
            cursor = i;
        } else if (e.what == 's' && cursor >= 0) {
            shown = i;
        }
    }
    EXPECT_GE(drawn, 0);
    EXPECT_GT(cursor, drawn);
    EXPECT_GT(shown, cursor);
}

// A hero already of the mimic class feels no urge: nothing is drawn for him and he stays free.
TEST_F(CorpseTest, AMimicFormFeelsNoUrgeAndStaysOffTheScreen) {
    u.species_now = PM_SMALL_MIMIC;
    youmonst.form = &mons[PM_SMALL_MIMIC];
    u.poly_turns = 100;
    cpostfx(PM_GIANT_MIMIC);
    EXPECT_EQ(multi, 0);
    EXPECT_TRUE(map_events.empty());
}

// A resistance the hero has from his level or race is still gained from a corpse, with its
// feeling, once; one gained in play before is never felt again.
TEST_F(CorpseTest, AResistanceFromLevelOrRaceIsGainedAgainFromACorpseOnce) {
    const struct {
        const char *name;
        uint32_t before;
        int feelings;
    } cases[] = {
        {"none", 0, 1},
        {"from the level", PROP_FROM_ROLE_LEVELS, 1},
        {"from the race", PROP_FROM_RACE_LEVELS, 1},
        {"gained in play", PROP_FROM_OUTSIDE, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        u.props[prop::cold_resistance].intrinsic = c.before;
        told().clear();
        for (int meal = 0; meal < 40; meal++) {
            cpostfx(PM_WINTER_WOLF); // cold is all a winter wolf passes on
        }
        int feelings = 0;
        for (const std::string &line : told()) {
            feelings += line.find("熱風を全身に感じた") != std::string::npos;
        }
        EXPECT_EQ(feelings, c.feelings);
        EXPECT_EQ(u.props[prop::cold_resistance].intrinsic, c.before | PROP_FROM_OUTSIDE);
    }
}

// An acidic corpse burns the stomach of a hero who does not resist acid; an item's resistance
// or a form that resists spares him alike.
TEST_F(CorpseTest, AnAcidicCorpseSparesAStomachThatResistsAcidByAnItemOrByTheForm) {
    ASSERT_TRUE(mons[PM_ACID_BLOB].flags1 & BODY_ACIDIC);
    ASSERT_TRUE(mons[PM_YELLOW_DRAGON].mresists & RESIST_ACID);
    const struct {
        const char *why;
        uint32_t worn;
        int form;
        bool burned;
    } cases[] = {
        {"nothing resists", 0, NON_PM, true},
        {"a lab coat", WORN_CLOAK, NON_PM, false},
        {"a yellow dragon's form", 0, PM_YELLOW_DRAGON, false},
    };
    species *own = youmonst.form;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        u.props[prop::acid_resistance].extrinsic = c.worn;
        take_form(c.form, own);
        object *corpse = mksobj(CORPSE, false, false);
        corpse->species = PM_ACID_BLOB;
        corpse->age = moves; // fresh: no rot comes first
        corpse->cursed = corpse->blessed = 0;
        told().clear();
        (void)eatcorpse(corpse);
        EXPECT_EQ(static_cast<bool>(was_told("胃酸の調子がとても悪い．")), c.burned);
        dealloc_obj(corpse);
    }
    u.props[prop::acid_resistance].extrinsic = 0;
    take_form(NON_PM, own);
}

// A quantum mechanic's corpse flips the body's own speed, a timed one as well as one for good:
// the hero with none gains it for good, the hero with any loses all of it.
TEST_F(CorpseTest, AQuantumMechanicFlipsTheBodysOwnSpeedTimedOrForGood) {
    const struct {
        const char *name;
        uint32_t before, after;
        const char *said;
    } cases[] = {
        {"none", 0, PROP_FROM_OUTSIDE, "速くなったようだ．"},
        {"timed", 30, 0, "遅くなったようだ．"},
        {"for good", PROP_FROM_OUTSIDE, 0, "遅くなったようだ．"},
        {"timed and from the level", PROP_FROM_ROLE_LEVELS | 30, 0, "遅くなったようだ．"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        u.props[prop::fast].intrinsic = c.before;
        told().clear();
        cpostfx(PM_QUANTUM_MECHANIC);
        EXPECT_TRUE(was_told("速度が突然，不確定になった！"));
        EXPECT_TRUE(was_told(c.said));
        EXPECT_EQ(u.props[prop::fast].intrinsic, c.after);
    }
}

} // namespace
