// Burning lights on a level built by hand: the burn stages of lamps and candles, the fuel given
// back when one is put out, burning down while the hero is away, and the lighting refusals.
#include <gtest/gtest.h>

#include <vector>

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/timeout.h"
#include "display/getpos.h"
#include "display/light.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/move_fixture.h"
#include "support/key_queue.h"
#include "terrain/apply.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

using test_support::queued_keys;

class LampTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        saved_ = windowprocs;
        test_support::read_keys_from_queue();
        queued_keys.clear();
        clear_timers();
        room_at(10, 5, 14, 8);
        hero_at(12, 6);
        see_all();
        monstermoves = 100;
    }
    void TearDown() override {
        clear_timers();
        windowprocs = saved_;
        MoveTest::TearDown();
    }
    object *held(int kind, int fuel) {
        object *o = addinv(mksobj(kind, false, false));
        o->age = fuel;
        return o;
    }
    // Plays turns until the object's light goes out or the turns run out; the turns (counted
    // from lighting) at which its timer fired.
    std::vector<long> fires(object *obj, long turns, uint32_t id) {
        std::vector<long> at;
        const long start = monstermoves;
        for (long i = 0; i < turns; ++i) {
            monstermoves++;
            const bool due = timer_base && timer_base->timeout <= monstermoves;
            run_timers();
            if (due) {
                at.push_back(monstermoves - start);
            }
            if (!carried_still(obj, id) || !obj->lit) {
                break;
            }
        }
        return at;
    }
    static bool carried_still(const object *obj, uint32_t id) {
        for (object *o = invent; o; o = o->next) {
            if (o == obj && o->id == id) {
                return true;
            }
        }
        return false;
    }
    window_procs saved_{};
};

TEST_F(LampTest, AnOilLampFiresAtEachStageAndGoesOutWhenItsFuelIsGone) {
    object *lamp = held(OIL_LAMP, 400);
    begin_burn(lamp, false);
    ASSERT_TRUE(lamp->lit);
    EXPECT_TRUE(obj_is_burning(lamp));
    EXPECT_EQ(fires(lamp, 500, lamp->id), (std::vector<long>{250, 300, 350, 375, 400}));
    EXPECT_FALSE(lamp->lit);
    EXPECT_EQ(lamp->age, 0);
    EXPECT_FALSE(obj_is_burning(lamp)) << "its light source went with the flame";
    EXPECT_TRUE(was_told("ランプは今にも消えそうだ．"));
    EXPECT_TRUE(was_told("ランプは消えた．"));
}

TEST_F(LampTest, ACandleShortensFlickersAndBurnsAway) {
    object *candle = held(WAX_CANDLE, 100);
    const uint32_t id = candle->id;
    begin_burn(candle, false);
    EXPECT_EQ(fires(candle, 200, id), (std::vector<long>{25, 85, 100}));
    EXPECT_FALSE(carried_still(candle, id)) << "a burnt-out candle is used up";
    EXPECT_TRUE(was_told("炎は消えた．"));
}

TEST_F(LampTest, PuttingALampOutKeepsTheFuelItDidNotBurn) {
    object *lamp = held(OIL_LAMP, 130); // 30 turns to the stage at 100
    begin_burn(lamp, false);
    monstermoves += 10;
    run_timers();
    end_burn(lamp, true);
    EXPECT_FALSE(lamp->lit);
    EXPECT_EQ(lamp->age, 120);
    EXPECT_EQ(timer_base, nullptr);
}

TEST_F(LampTest, ALightWhoseTimeCameWhileTheHeroWasAwayBurnsDownSilently) {
    object *lamp = held(OIL_LAMP, 200); // due 50 turns on
    begin_burn(lamp, false);
    monstermoves += 80; // 30 turns late
    told().clear();
    run_timers();
    EXPECT_TRUE(lamp->lit);
    EXPECT_EQ(lamp->age + (timer_base->timeout - monstermoves), 120) << "200 less 80 turns";
    EXPECT_TRUE(told().empty());

    object *oil = held(POT_OIL, 10);
    const uint32_t id = oil->id;
    clear_timers();
    lamp->lit = 0;
    del_light_source(LS_OBJECT, lamp);
    begin_burn(oil, false);
    monstermoves += 50;
    run_timers();
    EXPECT_FALSE(carried_still(oil, id)) << "oil that burnt out while away is gone";
}

TEST_F(LampTest, ALampRefusesToLightForWantOfFuelEvenWhenCursed) {
    struct row {
        int kind;
        int fuel, enchantment;
        bool cursed;
        const char *told;
    };
    const row rows[] = {
        {OIL_LAMP, 0, 0, true, "このランプは油を切らしている．"},
        {MAGIC_LAMP, 0, 0, false, "このランプは油を切らしている．"},
        {TORCH, 0, 0, false, "あなたのトーチは燃え尽きてしまってもう光らない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.kind);
        object *obj = held(r.kind, r.fuel);
        obj->enchantment = static_cast<int8_t>(r.enchantment);
        obj->cursed = r.cursed;
        told().clear();
        use_lamp(obj);
        EXPECT_FALSE(obj->lit);
        EXPECT_TRUE(was_told(r.told));
    }
    object *magic = held(MAGIC_LAMP, 0);
    magic->enchantment = 1;
    use_lamp(magic);
    EXPECT_TRUE(magic->lit) << "a magic lamp still magic burns with no oil";
    EXPECT_EQ(timer_base, nullptr) << "and needs no timer";
}

TEST_F(LampTest, CandlesAttachedToTheCandelabrumFillItToSevenAndNoMore) {
    object *holder = held(CANDELABRUM_OF_INVOCATION, 0);
    holder->enchantment = 4;
    holder->age = 300;
    object *candles = held(TALLOW_CANDLE, 200);
    candles->quantity = 5;
    queued_keys.push_back('y');
    object *given = candles;
    use_candle(&given);
    EXPECT_EQ(holder->enchantment, 7);
    EXPECT_EQ(holder->age, 200) << "the shorter of the two";
    ASSERT_EQ(given, candles);
    EXPECT_EQ(candles->quantity, 2) << "the two that did not fit stay in the pack";
    EXPECT_TRUE(was_told("にはすでに7本の"));
}

// One candle lit off a stack is kept apart while the rest comes back into the pack, with no field
// of it changed to do so: at every word told meanwhile (where a hang-up saves the game) the
// candle is as it will stay, and once put out nothing keeps it from its stack.
struct candle_at_words {
    static inline object *candle = nullptr;
    static inline std::vector<int> enchantments;
    static inline void (*told)(const char *) = nullptr;
    static void print(const char *text) {
        told(text);
        enchantments.push_back(candle->enchantment);
    }
};

TEST_F(LampTest, OneCandleLitOffANamedStackStaysApartUnchangedAndMayJoinItOnceOut) {
    object *candles = held(WAX_CANDLE, 400);
    candles->quantity = 3;
    candles->total_weight = static_cast<uint32_t>(weight(candles));
    candles = oname(candles, "Gorgonzola");
    queued_keys.push_back('n'); // not all of them
    candle_at_words::candle = candles;
    candle_at_words::enchantments.clear();
    candle_at_words::told = windowprocs.win_raw_print;
    windowprocs.win_raw_print = candle_at_words::print;
    use_lamp(candles);
    windowprocs.win_raw_print = candle_at_words::told;
    EXPECT_TRUE(candles->lit);
    EXPECT_EQ(candles->quantity, 1);
    EXPECT_EQ(candles->enchantment, 0);
    ASSERT_FALSE(candle_at_words::enchantments.empty());
    for (int e : candle_at_words::enchantments) {
        EXPECT_EQ(e, 0) << "the candle as it is at every word";
    }
    object *rest = nullptr;
    for (object *o = invent; o; o = o->next) {
        if (o != candles && o->kind == WAX_CANDLE) {
            rest = o;
        }
    }
    ASSERT_NE(rest, nullptr) << "the rest came back as a stack of its own";
    EXPECT_EQ(rest->quantity, 2);
    EXPECT_FALSE(rest->lit);
    EXPECT_FALSE(mergable(rest, candles)) << "a lit candle and unlit ones stay apart";

    use_lamp(candles); // blown out: nothing keeps it from its stack any more
    EXPECT_FALSE(candles->lit);
    EXPECT_TRUE(mergable(rest, candles));
}

// An artifact that gives light begins to shine as it is made, before it lies anywhere (a shop's
// stock, a wish, a name given to an object on its way): nothing goes wrong then, and its light
// stands where it is laid.
TEST_F(LampTest, ALightBegunBeforeItsObjectHasAPlaceShinesWhereTheObjectIsLaid) {
    struct way {
        const char *what;
        object *(*make)();
    } ways[] = {
        {"named the artifact while it lies nowhere",
         []() -> object * {
             object *o = mksobj(SILVER_SPEAR, false, false);
             artifact_exists(o, "Holy Spear of Light", true);
             return o;
         }},
        {"made the artifact as it is made, as stock is",
         []() -> object * {
             for (int i = 0; i < 5000; i++) {
                 object *o = mksobj(SILVER_SPEAR, true, true);
                 if (o->artifact) {
                     return o;
                 }
                 dealloc_obj(o);
             }
             return nullptr;
         }},
    };
    for (const way &w : ways) {
        SCOPED_TRACE(w.what);
        init_artifacts();
        told().clear();
        object *spear = w.make();
        ASSERT_NE(spear, nullptr);
        ASSERT_EQ(spear->artifact, ART_HOLY_SPEAR_OF_LIGHT);
        EXPECT_FALSE(was_told("can't get obj position"));
        EXPECT_TRUE(spear->lit);
        place_object(spear, 13, 7);
        vision_recalc(0);
        ASSERT_NE(light_base, nullptr);
        EXPECT_EQ(light_base->owner, spear);
        EXPECT_EQ(light_base->x, 13);
        EXPECT_EQ(light_base->y, 7);
        EXPECT_TRUE(light_base->flags & LIGHT_SHOWN);
        obj_extract_self(spear);
        dealloc_obj(spear);
        EXPECT_EQ(light_base, nullptr) << "its light went with it";
    }
}

TEST_F(LampTest, SnuffingPutsOutLampsButNotLightsabers) {
    object *lamp = held(OIL_LAMP, 300);
    begin_burn(lamp, false);
    EXPECT_TRUE(snuff_lit(lamp));
    EXPECT_FALSE(lamp->lit);
    EXPECT_FALSE(snuff_lit(lamp)) << "nothing to put out";
    object *saber = held(GREEN_LIGHTSABER, 300);
    begin_burn(saber, false);
    EXPECT_FALSE(snuff_lit(saber));
    EXPECT_TRUE(saber->lit);
    EXPECT_TRUE(catch_lit(lamp));
    EXPECT_TRUE(lamp->lit);
}

} // namespace
