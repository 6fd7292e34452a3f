// Reading and the magic behind it on a level built by hand: T-shirts and rings of mood,
// genocide and monsters made by name, charging, amnesia, clairvoyance, the crystal ball and
// mapping, and the probe reports of monsters and of the hero.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/pline.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/spell.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/monster_fixture.h"
#include "support/seen.h"

namespace {

using move_test::told;
using move_test::was_told;

// Runs the reading, charging, detection and probing code on a small hand-built room, with the
// player's part played by scripts. A test fills lines_typed and keys_pressed, calls doread or a
// lower function, and then compares the recorded messages, the objects and the map. The window
// calls are replaced by typed_line, pressed and snapshot, the last of which copies the glyph
// buffer when a detection waits over the map. All of these share globals, so ReadTest::SetUp
// empties them, and within a test the keys, the messages and shown_times must be made ready before
// the call that uses them.
std::deque<std::string> lines_typed; // answers to the line prompt
std::deque<char> keys_pressed;       // answers to the one-key questions

// An empty queue answers with escape, so a prompt that asks more often than the test planned is
// cancelled instead of waiting. The caller's buffer must hold 256 bytes; longer answers are cut to
// 255 and a closing zero.
void typed_line(const char *, char *out) {
    std::string a = lines_typed.empty() ? std::string("\033") : lines_typed.front();
    if (!lines_typed.empty()) {
        lines_typed.pop_front();
    }
    std::snprintf(out, 256, "%s", a.c_str());
}

// The question and its permitted keys are ignored, so a queued key is returned even if the prompt
// would not offer it. With no key queued the prompt's default is given, or escape when it has
// none.
char pressed(const char *, const char *, char def) {
    if (keys_pressed.empty()) {
        return def ? def : '\033';
    }
    char c = keys_pressed.front();
    keys_pressed.pop_front();
    return c;
}

// The screen as a detection showed it, taken when it waits for the player over the map.
std::vector<int> shown_glyphs;
// Counts the waits on the map window since the last reset. A test that runs a second detection
// sets it to 0 first, or shown_glyphs would keep the earlier picture.
int shown_times = 0;
constexpr winid TEST_MAP_WINDOW = 42;
void snapshot(winid w, boolean) {
    // The order of the two conditions matters: a wait on another window ends the test early and
    // does not raise the count.
    if (w != TEST_MAP_WINDOW || shown_times++) {
        return; // the first wait of a detection is its display; later ones are the redrawn map
    }
    shown_glyphs.assign(COLNO * ROWNO, 0);
    for (int y = 0; y < ROWNO; y++) {
        for (int x = 0; x < COLNO; x++) {
            // The copy is stored row by row, like gbuf, whereas level.cells is indexed by column
            // first.
            shown_glyphs[y * COLNO + x] = gbuf[y][x].glyph;
        }
    }
}
// Gives -1 when no picture has been taken since SetUp, so a detection that never waited does not
// read an empty vector.
int shown_at(int x, int y) {
    return shown_glyphs.empty() ? -1 : shown_glyphs[y * COLNO + x];
}

// Puts a valkyrie at 15,8 in a room reaching from 10,5 to 30,12, with the scripted prompts in
// place. The tests choose the squares for their monsters, traps and objects by these numbers.
class ReadTest : public monster_test::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // The three hooks go in after the base set-up, so nothing it writes to windowprocs can
        // replace them.
        windowprocs.win_getlin = typed_line;
        windowprocs.win_yn_function = pressed;
        windowprocs.win_display_qzwindow = snapshot;
        saved_map_window = WIN_MAP;
        // snapshot knows the map only by its window number, so WIN_MAP gets a fixed one here;
        // TearDown puts the old value back.
        WIN_MAP = TEST_MAP_WINDOW;
        shown_glyphs.clear();
        shown_times = 0;
        lines_typed.clear();
        keys_pressed.clear();
        flags.fixinv = 1; // pack letters as objects arrive
        choose_valkyrie();
        room_with_hero(10, 5, 30, 12, 15, 8);
        u.energy = u.energy_max = 10;
    }

    void TearDown() override {
        WIN_MAP = saved_map_window;
        MonsterTest::TearDown();
    }

    winid saved_map_window = WIN_ERR;

    static void choose_valkyrie() {
        flags.female = 1;
        urole = roles[R_VALKYRIE];
        urace = races[RACE_HUMAN];
        u.species_natural = u.species_now = PM_HUMAN;
    }

    // An object of the kind in the pack, uncursed unless told.
    object *give(int kind, int buc = 0) {
        object *o = mksobj(kind, false, false);
        o->cursed = buc < 0;
        o->blessed = buc > 0;
        return addinv(o);
    }

    // The messages of one call.
    template <typename F> std::vector<std::string> told_by(F f) {
        told().clear();
        f();
        return told();
    }
};

TEST_F(ReadTest, TShirtsShowTheRowOfTheirIdentityAndWearTheSameWayEachTime) {
    object *a = give(T_SHIRT), *b = give(T_SHIRT);
    // The two numbers differ by 16 and pick the same row, shirt_msgs[1]. They are set by hand
    // because the text depends on them.
    a->id = 17;
    b->id = 33;
    for (object *shirt : {a, b}) {
        SCOPED_TRACE(shirt->id);
        keys_pressed = {shirt->letter};
        EXPECT_EQ(doread(), 1);
        EXPECT_TRUE(was_told("「" + std::string(shirt_msgs[1]) + "」"));
    }
    EXPECT_EQ(u.conduct.reads_and_writes, 2);
    // worn at level 2: a third of its bytes are rubbed out, the same ones at every reading
    a->erosion = 2;
    std::vector<std::string> first, second;
    // Each reading takes its key off the queue, so the letter has to be queued again before the
    // next one.
    keys_pressed = {a->letter};
    first = told_by([] { doread(); });
    keys_pressed = {a->letter};
    second = told_by([] { doread(); });
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_NE(first.back(), "「" + std::string(shirt_msgs[1]) + "」");
    // blind, nothing is read and no time passes
    u.props[prop::blinded].intrinsic = 5;
    keys_pressed = {a->letter};
    EXPECT_EQ(doread(), 0);
    EXPECT_TRUE(was_told("点字ではどうも書かれていないようだ．"));
}

TEST_F(ReadTest, ARingOfMoodGlowsByTheAlignmentRecord) {
    object *ring = give(RIN_MOOD);
    ring->look_known = 1;
    objects[RIN_MOOD].flags |= KF_KIND_KNOWN;
    keys_pressed = {ring->letter};
    EXPECT_EQ(doread(), 0) << "not worn yet";
    EXPECT_TRUE(was_told("まず装備してからにするべきだろう．"));
    setworn(ring, WORN_LEFT_RING);
    // The records sit on both sides of each change of colour: green from 14, yellow from 4 to 13,
    // orange from 1 to 3, red from 0 down.
    struct {
        int record;
        const char *told;
    } cases[] = {{14, "それは緑色に輝いた！"}, {13, "それは黄色に輝いた！"},
                 {4, "それは黄色に輝いた！"},  {3, "それは橙色に輝いた！"},
                 {1, "それは橙色に輝いた！"},  {0, "それは赤色に輝いた！"},
                 {-5, "それは赤色に輝いた！"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.record);
        u.align_record = c.record;
        keys_pressed = {ring->letter};
        told().clear();
        EXPECT_EQ(doread(), 1);
        EXPECT_TRUE(was_told(c.told));
    }
    // The record is still -5 from the last row, which would glow red; the curse overrides the
    // record.
    ring->cursed = 1;
    keys_pressed = {ring->letter};
    EXPECT_EQ(doread(), 1);
    EXPECT_TRUE(was_told("それは暗く見えた．"));
    // The ring is taken off so that no worn slot points at it when the fixture is torn down.
    setworn(nullptr, WORN_LEFT_RING);
}

TEST_F(ReadTest, ABlindHeroReadsNoBookAndOnlyScrollsWhoseLabelWasSeen) {
    object *book = give(SPE_FORCE_BOLT), *unseen = give(SCR_LIGHT), *seen = give(SCR_BLANK_PAPER);
    seen->look_known = 1;
    u.props[prop::blinded].intrinsic = 20;
    // The third scroll differs from the second in that its label was seen, so the blind hero can
    // recall it, and the reading takes a turn.
    struct {
        object *obj;
        int took;
        const char *told;
    } cases[] = {
        {book, 0, "目が見えないので，あなたは神秘的なルーン文字を読むことができない．"},
        {unseen, 0, "目が見えないので，あなたは巻物の呪文を読むことができない．"},
        {seen, 1, "あなたは巻物に魔法の言葉が書かれてなかったことを思いだした．"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        keys_pressed = {c.obj->letter};
        told().clear();
        EXPECT_EQ(doread(), c.took);
        EXPECT_TRUE(was_told(c.told));
    }
    EXPECT_EQ(u.conduct.reads_and_writes, 0) << "blank paper is no reading";
    EXPECT_EQ(seen->place, OBJ_INVENT) << "blank paper stays";
    // an invisible scroll is refused to a hero who sees, unless its label was seen
    u.props[prop::blinded].intrinsic = 0;
    unseen->invisible = 1;
    keys_pressed = {unseen->letter};
    EXPECT_EQ(doread(), 0);
    EXPECT_TRUE(was_told("透明な巻物の呪文を読むことができない．"));
}

// do_genocide with 1 removes the named species, with 0 it sends the species in. Names are accepted
// in Japanese and in English.
TEST_F(ReadTest, GenocideByNameRemovesTheSpeciesForGoodAndFiveBadAnswersEndIt) {
    monster *j1 = put(PM_JACKAL, 20, 8), *j2 = put(PM_JACKAL, 22, 9);
    ASSERT_TRUE(j1 && j2);
    lines_typed = {"ジャッカル"};
    do_genocide(1);
    EXPECT_TRUE(was_told("ジャッカルを全て一掃した．"));
    EXPECT_TRUE(mvitals[PM_JACKAL].mvflags & VITALS_GENOCIDED);
    EXPECT_TRUE(mvitals[PM_JACKAL].mvflags & MV_NOCORPSE);
    EXPECT_EQ(count_monsters(), 0);
    EXPECT_EQ(makemon(&mons[PM_JACKAL], 20, 8, creation_flag::no_inventory), nullptr)
        << "never made again";
    // asking again: it no longer exists, and the fifth refusal ends the reading
    lines_typed = {"jackal", "no such thing", "", "\x01\x7f", std::string(255, 'x')};
    told().clear();
    do_genocide(1);
    EXPECT_TRUE(was_told("そのような生き物はもはやこの世界に存在しない．"));
    EXPECT_TRUE(was_told("いい加減にしろ！"));
    // Five refusals and the closing line make six messages.
    EXPECT_EQ(told().size(), 6u);
    // a species that cannot be genocided uses an attempt with the thunder
    lines_typed = {"Medusa", "none"};
    told().clear();
    do_genocide(1);
    EXPECT_TRUE(was_told("「よせ，定命の者よ！その望みはかなうまい．」"));
    EXPECT_FALSE(mvitals[PM_MEDUSA].mvflags & VITALS_GENOCIDED);
}

TEST_F(ReadTest, ACursedGenocideSendsTheSpeciesInEvenForNone) {
    lines_typed = {"hill orc"};
    do_genocide(0);
    EXPECT_TRUE(was_told("が送られてきた．"));
    // The group is 4 to 6 strong; the count is kept because the orcs are still there when the next
    // call adds to them.
    int orcs = count_monsters();
    EXPECT_GE(orcs, 4);
    EXPECT_LE(orcs, 6);
    EXPECT_FALSE(mvitals[PM_HILL_ORC].mvflags & VITALS_GENOCIDED);
    // This is the Japanese word for none, which in the other mode would end the choice without any
    // effect.
    lines_typed = {"なし"};
    told().clear();
    do_genocide(0);
    EXPECT_GT(count_monsters(), orcs) << "no free pass: a random species comes";
}

TEST_F(ReadTest, CreateParticularMakesCountPlusOneAndSubstitutesTheForbidden) {
    lines_typed = {"tame jackal"};
    // multi stands for the count typed before a command: 2 more after the first makes three
    // jackals. It is reset at once, so that later calls make one each.
    multi = 2;
    monster *m = create_particular();
    multi = 0;
    ASSERT_NE(m, nullptr);
    int pets = 0;
    for (monster *p = level.monster_list; p; p = p->next) {
        pets += p->species_number == PM_JACKAL;
    }
    EXPECT_EQ(pets, 3);
    // cant_create replaces the species through its pointer and returns 1 if it did. The two
    // shopkeeper rows show that a revived one is let through while a newly made one turns into a
    // human zombie.
    struct {
        int in, out, changed;
        bool revived;
    } subs[] = {
        {PM_GUARD, PM_HUMAN_ZOMBIE, 1, false},   {PM_ALIGNED_PRIEST, PM_HUMAN_ZOMBIE, 1, false},
        {PM_ANGEL, PM_HUMAN_ZOMBIE, 1, false},   {PM_SHOPKEEPER, PM_HUMAN_ZOMBIE, 1, false},
        {PM_SHOPKEEPER, PM_SHOPKEEPER, 0, true}, {PM_LONG_WORM_TAIL, PM_LONG_WORM, 1, false},
        {PM_JACKAL, PM_JACKAL, 0, false}};
    for (const auto &c : subs) {
        SCOPED_TRACE(c.in);
        int n = c.in;
        EXPECT_EQ(cant_create(&n, c.revived), c.changed);
        EXPECT_EQ(n, c.out);
    }
    lines_typed = {"shopkeeper"};
    m = create_particular();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->species_number, PM_HUMAN_ZOMBIE);
    // Here too five unusable answers end the asking, and the result is null. They include a lone
    // byte of a multi-byte character and a line of 300 letters, which typed_line cuts to 255.
    lines_typed = {"xyzzy", "", "\xa4", std::string(300, 'q'), "??"};
    told().clear();
    EXPECT_EQ(create_particular(), nullptr);
    EXPECT_TRUE(was_told("いい加減にしろ！"));
}

// The second argument of recharge is 1 for a blessed charge, 0 for uncursed and -1 for cursed;
// enchantment holds the charges. A wand that explodes is gone, so its pointer is not used again.
TEST_F(ReadTest, ChargingFollowsItsCountsAndLimits) {
    // a wand recharged seven times always explodes
    object *wand = give(WAN_STRIKING);
    wand->recharge_count = 7;
    recharge(wand, 0);
    EXPECT_TRUE(was_told("激しく振動し，爆発した！"));
    // a wand of wishing: a blessed first recharge gives 3, any second one explodes
    object *wish = give(WAN_WISHING);
    wish->enchantment = 0;
    recharge(wish, 1);
    EXPECT_EQ(wish->enchantment, 3);
    EXPECT_EQ(wish->recharge_count, 1);
    // The first wand has already left the same explosion message, so without clearing the record
    // this check would pass whatever the wand of wishing did.
    told().clear();
    recharge(wish, 1);
    EXPECT_TRUE(was_told("激しく振動し，爆発した！"));
    // a marker: 10 charges become 50; recharged again it only dries out at 2 or less
    object *marker = give(MAGIC_MARKER);
    marker->enchantment = 10;
    marker->recharge_count = 0;
    recharge(marker, 0);
    EXPECT_EQ(marker->enchantment, 50);
    told().clear();
    // The marker has been recharged once by now, so even a blessed charge adds nothing while it
    // still holds 50.
    recharge(marker, 1);
    EXPECT_EQ(marker->enchantment, 50);
    EXPECT_TRUE(was_told("何も起きなかった．"));
    marker->enchantment = 2;
    told().clear();
    recharge(marker, 0);
    EXPECT_TRUE(was_told("マーカは完全に乾ききってしまった．"));
    // a cursed charge strips a crystal ball; a blessed one gives six
    object *ball = give(CRYSTAL_BALL);
    ball->enchantment = 3;
    recharge(ball, -1);
    EXPECT_EQ(ball->enchantment, 0);
    recharge(ball, 1);
    EXPECT_EQ(ball->enchantment, 6);
    // what holds no charge
    told().clear();
    recharge(give(LONG_SWORD), 0);
    EXPECT_TRUE(was_told("なにか損した気分になった．"));
}

TEST_F(ReadTest, AChargedRingExplodesOrTurnsAsTheDrawSays) {
    int exploded = 0, turned = 0;
    for (int i = 0; i < 200; i++) {
        object *ring = give(RIN_PROTECTION, -1);
        ring->enchantment = 3;
        // Hit points are refilled in every round, so that the damage of many explosions cannot add
        // up and kill the hero.
        u.hp = u.hp_max = 100; // the blasts hurt
        told().clear();
        recharge(ring, -1);
        if (was_told("突然爆発した！")) {
            exploded++;
        } else {
            EXPECT_TRUE(was_told("反時計回りに回転した．"));
            // A cursed charge takes off one or two: 3 - 1 = 2 or 3 - 2 = 1.
            EXPECT_GE(ring->enchantment, 1);
            EXPECT_LE(ring->enchantment, 2);
            turned++;
            // Only a ring that survived is used up here; one that exploded has already been
            // removed, and its pointer must not be touched.
            useup(ring);
        }
    }
    // 3 > rn2(7) three times in seven
    EXPECT_GT(exploded, 50);
    EXPECT_GT(turned, 80);
}

TEST_F(ReadTest, ForgettingObjectsRoundsToTheNearestKind) {
    int named = 0;
    // Kinds without an appearance are passed over, because there is nothing about them to forget;
    // known_count leaves them out in the same way.
    for (int k = 1; k < NUM_OBJECTS && named < 30; k++) {
        if (obj_appearance(k) && !objects_flag(k, KF_KIND_KNOWN)) {
            objects[k].flags |= KF_KIND_KNOWN;
            named++;
        }
    }
    auto known_count = [] {
        int n = 0;
        for (int k = 1; k < NUM_OBJECTS; k++) {
            n += obj_appearance(k) && objects_flag(k, KF_KIND_KNOWN);
        }
        return n;
    };
    int before = known_count();
    forget_objects(1);
    // With 49 known kinds the sum is (49 + 50) / 100 = 0, but with 50 it would be 1, so this check
    // needs fewer than 50. At 100 percent the same formula gives the whole count.
    EXPECT_EQ(known_count(), before) << "(1 x count + 50) / 100 is 0 for a small count";
    forget_objects(100);
    EXPECT_EQ(known_count(), 0);
    told().clear();
    forget_objects(101);
    EXPECT_TRUE(was_told("forget_objects: bad percent 101"));
}

TEST_F(ReadTest, ClairvoyanceFromNearTheCornerMapsItsBoxOnly) {
    // The marks are cleared first so that a square reading 0xFF, seen from every side, can only
    // have been mapped by the call.
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            level.cells[x][y].seen_from = 0;
        }
    }
    hero_at(3, 2);
    do_vicinity_map();
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            // The view reaches nine columns and five rows from the hero and is cut at the edge.
            // From 3,2 that is 3 - 9 raised to 1 up to 12, and 2 - 5 raised to 0 up to 7.
            bool inside = x >= 1 && x <= 12 && y >= 0 && y <= 7;
            ASSERT_EQ(level.cells[x][y].seen_from == 0xFF, inside) << x << "," << y;
        }
    }
}

TEST_F(ReadTest, ConfusedMappingMapsAboutOneSquareInSeven) {
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            level.cells[x][y].seen_from = 0;
        }
    }
    u.props[prop::confusion].intrinsic = 10;
    do_mapping();
    int mapped = 0;
    // Column 0 is no part of the playable map, so the count starts at 1.
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            mapped += level.cells[x][y].seen_from == 0xFF;
        }
    }
    // 79 x 21 = 1659 squares, a seventh is 237
    EXPECT_GT(mapped, 180);
    EXPECT_LT(mapped, 300);
    // a secret corridor opens, a secret door stays shut
    u.props[prop::confusion].intrinsic = 0;
    level.cells[40][15].terrain = TER_SECRET_CORRIDOR;
    level.cells[41][15].terrain = TER_SECRET_DOOR;
    do_mapping();
    EXPECT_EQ(level.cells[40][15].terrain, TER_CORRIDOR);
    EXPECT_EQ(level.cells[41][15].terrain, TER_SECRET_DOOR);
}

TEST_F(ReadTest, LevelDistancesReadAsThePhrasesSay) {
    // The second dungeon is a copy that starts at depth 3, so its level 3 lies at depth 3 + 3 - 1
    // = 5 and its level 1 at depth 3.
    dungeons[1] = dungeons[0];
    dungeons[1].depth_start = 3;
    n_dgns = 2;
    u.level_now = {0, 5};
    // One level away in the same dungeon has its own phrase, different from two or more. In
    // another dungeon, equal depth is merely far off and a smaller depth is far above.
    struct {
        level_id there;
        const char *phrase;
    } cases[] = {{{0, 10}, "下方に"},     {{0, 6}, "真下に"}, {{0, 5}, "近くに"},
                 {{0, 4}, "真上に"},      {{0, 3}, "上方に"}, {{1, 3}, "遠くに"},
                 {{1, 1}, "ずっと上方に"}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.phrase);
        EXPECT_STREQ(level_distance(&c.there), c.phrase);
    }
    // n_dgns is a global that this test raised, so it is lowered again for the tests that follow.
    n_dgns = 1;
}

TEST_F(ReadTest, TheCrystalBallsOutcomes) {
    object *ball = give(CRYSTAL_BALL);
    ball->enchantment = 3;
    // blind: nothing to see
    u.props[prop::blinded].intrinsic = 5;
    use_crystal_ball(ball);
    EXPECT_TRUE(was_told("なんてことだ．"));
    EXPECT_TRUE(was_told("を見ることができない．"));
    u.props[prop::blinded].intrinsic = 0;
    // a sharp mind, no charges: the hero looks, is helpless, learns and uses nothing
    u.attr_base[A_INT] = u.attr_max[A_INT] = 25;
    ball->enchantment = 0;
    keys_pressed = {'$'};
    told().clear();
    use_crystal_ball(ball);
    EXPECT_TRUE(was_told("を覗きこんだ．．．"));
    EXPECT_TRUE(was_told("映像は不鮮明だった．"));
    EXPECT_LT(multi, 0);
    EXPECT_EQ(ball->enchantment, 0);
    // Gazing leaves the hero helpless with a negative multi; it is cleared so that each gaze
    // starts from the same state.
    multi = 0;
    // hallucinating without charges: the coloured fog
    u.props[prop::hallucination].intrinsic = 10;
    told().clear();
    use_crystal_ball(ball);
    EXPECT_TRUE(was_told("もやが見える．"));
    u.props[prop::hallucination].intrinsic = 0;
    // a charged ball asked for gold: a charge is spent and the kind learnt
    ball->enchantment = 3;
    // Gold is laid on the floor so that the gaze has something to find and the success message can
    // appear.
    object *gold = mksobj(GOLD_PIECE, false, false);
    place_object(gold, 25, 10);
    keys_pressed = {'$'};
    told().clear();
    use_crystal_ball(ball);
    EXPECT_EQ(ball->enchantment, 2);
    EXPECT_TRUE(objects_flag(CRYSTAL_BALL, KF_KIND_KNOWN));
    EXPECT_TRUE(was_told("coinsを発見した．")); // the class word stays English
    multi = 0;
    // an escape asks nothing more
    keys_pressed = {'\033'};
    // Escaping at the question keeps the charge: the ball still holds the 2 left by the gaze for
    // gold.
    told().clear();
    use_crystal_ball(ball);
    EXPECT_TRUE(was_told("え？"));
    EXPECT_EQ(ball->enchantment, 2);
    // a cursed ball always goes wrong, and an artifact one never explodes
    ball->cursed = 1;
    ball->artifact = 1;
    // Confusion, blindness and hallucination are cleared before each gaze, since an earlier mishap
    // may have caused them and a blind hero would not gaze at all. The messages are not cleared in
    // between, so each check covers all gazes so far.
    for (int i = 0; i < 40 && ball->enchantment > 0; i++) {
        u.props[prop::confusion].intrinsic = 0;
        u.props[prop::blinded].intrinsic = 0;
        u.props[prop::hallucination].intrinsic = 0;
        use_crystal_ball(ball);
        EXPECT_FALSE(was_told("は爆発した！"));
    }
}

TEST_F(ReadTest, ProbeReportsOfAMonster) {
    monster *m = put(PM_JACKAL, 16, 8);
    ASSERT_NE(m, nullptr);
    m->asleep = 1;
    m->fleeing = 1;
    m->speed = 2;
    told().clear();
    mstatusline(m);
    // The whole report has to be one message, however many states it lists.
    ASSERT_EQ(told().size(), 1u);
    EXPECT_TRUE(was_told(", 睡眠状態, 素早い"));
    EXPECT_FALSE(was_told("怯えている")) << "asleep hides fleeing";
    m->asleep = 0;
    // Being tame adds a state to the report. The number in brackets belongs to debug mode, so the
    // same monster is probed again with the mode off.
    m->tameness = 10;
    flags.debug_mode = 1;
    told().clear();
    mstatusline(m);
    EXPECT_TRUE(was_told(", 飼いならされている (10)")) << "no pet record: the tameness only";
    flags.debug_mode = 0;
    told().clear();
    mstatusline(m);
    EXPECT_TRUE(was_told("の状態 (混沌)： Level"));
    // With the monster awake the fleeing shows at last, and the states come in a fixed order:
    // tame, fleeing, fast.
    EXPECT_TRUE(was_told(", 飼いならされている, 怯えている, 素早い"));
}

TEST_F(ReadTest, ProbeReportsOfTheHero) {
    std::snprintf(plname, sizeof plname, "%s", "Alice");
    u.align_type = 0;
    // Each record is checked with its whole bracket, because the grades differ only in the word
    // before the alignment. 3 has no such word at all, and -1 turns the follower into an opponent.
    struct {
        int record;
        const char *bracket;
    } cases[] = {{20, "(敬虔な中立の徒)"},    {14, "(誠実な中立の徒)"}, {9, "(忠実な中立の徒)"},
                 {4, "(大げさな中立の徒)"},   {3, "(中立の徒)"},        {1, "(迷い多き中立の徒)"},
                 {0, "(名ばかりの中立の徒)"}, {-1, "(中立の反徒)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.record);
        u.align_record = c.record;
        told().clear();
        ustatusline();
        EXPECT_TRUE(was_told(std::string("Aliceの状態 ") + c.bracket));
    }
    u.props[prop::sick].intrinsic = 10;
    u.sick_kind = SICK_ALL;
    told().clear();
    ustatusline();
    EXPECT_TRUE(was_told(", 食中毒と病気で死につつある"));
    // Each state is taken away before the next report, so that it does not add to the text under
    // test.
    u.props[prop::sick].intrinsic = 0;
    // blinded by cream alone
    u.creamed = 10;
    u.props[prop::blinded].intrinsic = 10;
    told().clear();
    ustatusline();
    EXPECT_TRUE(was_told(", ねばねばべとつくもので盲目状態"));
    u.props[prop::blinded].intrinsic = 20;
    told().clear();
    ustatusline();
    EXPECT_TRUE(was_told(", ねばねばべとつくもので覆われている，盲目状態"));
}

TEST_F(ReadTest, AmnesiaForgetsTheMapAndTheTrapsButNotHolesOrTheTrapUnderfoot) {
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            level.cells[x][y].seen_from = 0xFF;
        }
    }
    forget_map(1);
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            ASSERT_EQ(level.cells[x][y].seen_from, 0) << x << "," << y;
        }
    }
    // The three traps cover one that is forgotten, a hole, which stays known wherever it is, and
    // one at 15,8, where the hero stands.
    struct {
        int x, y, kind;
        bool stays;
    } traps[] = {{20, 8, BEAR_TRAP, false}, {21, 8, HOLE, true}, {15, 8, ARROW_TRAP, true}};
    for (const auto &t : traps) {
        trap *tr = new trap{};
        tr->tx = static_cast<int8_t>(t.x);
        tr->ty = static_cast<int8_t>(t.y);
        tr->kind = static_cast<uint8_t>(t.kind);
        tr->seen = 1;
        tr->next = ftrap;
        ftrap = tr;
    }
    forget_traps();
    // The list order is the reverse of the table's, as each trap was put at the head, so they are
    // matched by position.
    for (trap *tr = ftrap; tr; tr = tr->next) {
        for (const auto &t : traps) {
            if (tr->tx == t.x && tr->ty == t.y) {
                EXPECT_EQ(tr->seen != 0, t.stays) << t.kind;
            }
        }
    }
}

TEST_F(ReadTest, PunishmentWeighsMoreEachTimeAndACursedRemoveCurseStillFreesTheHero) {
    object *scroll = give(SCR_PUNISHMENT, -1);
    punish(scroll);
    ASSERT_NE(uball, nullptr);
    ASSERT_NE(uchain, nullptr);
    EXPECT_EQ(uball->enchantment, 1);
    // The weight is kept because the second punishment adds to the same ball; a cursed scroll adds
    // 2 x 160 = 320.
    uint32_t weight = uball->total_weight;
    punish(scroll);
    EXPECT_TRUE(was_told("あなたの鉄球はさらに重くなった．"));
    EXPECT_EQ(uball->total_weight, weight + 320) << "a cursed scroll adds twice";
    // A copy of the pointer is needed, since freeing the hero sets uball to null while the ball
    // itself still has to be checked.
    object *ball = uball;
    object *remove = give(SCR_REMOVE_CURSE, -1);
    told().clear();
    EXPECT_EQ(seffects(remove), 0);
    EXPECT_TRUE(was_told("巻物はこなごなになった．"));
    EXPECT_EQ(uball, nullptr);
    EXPECT_EQ(uchain, nullptr);
    EXPECT_EQ(ball->enchantment, 0) << "an ordinary ball now";
    // A ball lying in no list belongs to nobody, so the test frees it; one placed anywhere is left
    // to its list.
    if (ball->place == OBJ_FREE) {
        dealloc_obj(ball);
    }
}

TEST_F(ReadTest, EnchantingArmourPastItsLimitEvaporatesOnlyOrdinaryPieces) {
    int elven_gone = 0, plain_gone = 0;
    // The hundred rounds are there for the plate mail, whose loss is a matter of chance: about 75
    // are expected. The elven coat must survive every time.
    for (int i = 0; i < 100; i++) {
        for (int kind : {ELVEN_MITHRIL_COAT, PLATE_MAIL}) {
            object *piece = give(kind);
            piece->enchantment = 4;
            setworn(piece, WORN_BODY_ARMOR);
            object *scroll = mksobj(SCR_ENCHANT_ARMOR, false, false);
            // The scroll is made plainly uncursed because blessing and curse change what it does
            // to the armour.
            scroll->cursed = scroll->blessed = 0;
            (void)seffects(scroll);
            dealloc_obj(scroll);
            // If the piece evaporated its record may be freed, so the pointer is only compared and
            // not followed. A surviving piece is taken off before it is used up.
            bool gone = uarm != piece;
            (kind == PLATE_MAIL ? plain_gone : elven_gone) += gone;
            if (!gone) {
                setworn(nullptr, WORN_BODY_ARMOR);
                useup(piece);
            }
        }
    }
    EXPECT_EQ(elven_gone, 0) << "elven make holds to +5";
    EXPECT_GT(plain_gone, 60) << "+4 of three: gone unless rn2(4) is 0";
    EXPECT_LT(plain_gone, 90);
}

TEST_F(ReadTest, AConfusedIdentifyKnowsItselfButNothingInThePack) {
    object *ring = give(RIN_PROTECTION);
    // The ring's details start out unknown, so it would show if the confused reading had reached
    // the rest of the pack.
    ring->detail_known = 0;
    object *scroll = give(SCR_IDENTIFY);
    u.props[prop::confusion].intrinsic = 20;
    keys_pressed = {scroll->letter};
    EXPECT_EQ(doread(), 1);
    EXPECT_TRUE(was_told("あなたはこれは識別の巻物だと識別した．"));
    EXPECT_TRUE(objects_flag(SCR_IDENTIFY, KF_KIND_KNOWN));
    for (object *o = invent; o; o = o->next) {
        EXPECT_NE(o->kind, SCR_IDENTIFY) << "the one scroll is used up";
    }
    EXPECT_FALSE(ring->detail_known);
    EXPECT_FALSE(objects_flag(RIN_PROTECTION, KF_KIND_KNOWN));
}

TEST_F(ReadTest, DetectionsShowWhatTheirVariantsLookFor) {
    object *scroll = give(SCR_GOLD_DETECTION, 1);
    // blessed gold detection finds a golden ring as well as coins
    int golden = 0; // a kind made of gold that is no coin
    // The kind is searched for by material instead of being named, so the test depends only on
    // there being some golden kind other than coins.
    for (int k = 1; k < NUM_OBJECTS && !golden; k++) {
        if (objects_material(k) == MAT_GOLD && objects[k].class_code != COIN_CLASS) {
            golden = k;
        }
    }
    ASSERT_NE(golden, 0);
    object *ring = mksobj(golden, false, false);
    ASSERT_NE(ring, nullptr);
    place_object(ring, 25, 10);
    EXPECT_EQ(gold_detect(scroll), 0);
    EXPECT_EQ(shown_at(25, 10), objnum_to_glyph(golden));
    EXPECT_TRUE(was_told("どん欲になったような気がした，そして金の位置を感知した！"));
    // cursed trap detection shows a trap as a gold piece
    trap *t = new trap{};
    t->tx = 20;
    t->ty = 10;
    t->kind = BEAR_TRAP;
    t->next = ftrap;
    ftrap = t;
    object *cursed = give(SCR_GOLD_DETECTION, -1);
    // The gold detection above has already used the one picture, so the count is reset to let the
    // trap detection take its own.
    shown_times = 0;
    told().clear();
    EXPECT_EQ(trap_detect(cursed), 0);
    EXPECT_EQ(shown_at(20, 10), objnum_to_glyph(GOLD_PIECE));
    EXPECT_TRUE(was_told("とてもどん欲な気持になった．"));
    EXPECT_FALSE(t->seen) << "a gold piece is all the hero learnt";
    // confused food detection looks for potions and never makes the scroll known
    u.props[prop::confusion].intrinsic = 10;
    // The potion on the floor is what this search looks for, so the call finds something and
    // returns 0.
    place_object(mksobj(POT_WATER, false, false), 22, 11);
    object *food = give(SCR_FOOD_DETECTION);
    known = false;
    told().clear();
    EXPECT_EQ(food_detect(food), 0);
    EXPECT_TRUE(was_told("ハラヘリの匂いを嗅ぎとった．"));
    u.props[prop::confusion].intrinsic = 0;
}

TEST_F(ReadTest, ACursedObjectDetectionUnmasksMimicsAndMonsterDetectionWakesAll) {
    monster *mimic = put(PM_SMALL_MIMIC, 24, 10);
    ASSERT_NE(mimic, nullptr);
    // The mimic is disguised by hand as a corpse, which counts as food, so a search for food
    // should come upon it.
    mimic->appearance_kind = APPEARANCE_OBJECT;
    mimic->appearance = CORPSE;
    object *scroll = give(SCR_GOLD_DETECTION, -1); // any cursed detector
    EXPECT_EQ(object_detect(scroll, FOOD_CLASS), 0);
    ASSERT_GT(shown_times, 0);
    EXPECT_EQ(shown_at(24, 10), body_to_glyph(PM_TENGU)) << "a corpse disguise shows a tengu's";
    monster *sleeper = put(PM_JACKAL, 26, 11);
    ASSERT_NE(sleeper, nullptr);
    sleeper->asleep = 1;
    shown_times = 0;
    told().clear();
    EXPECT_EQ(monster_detect(scroll, S_DOG), 0);
    EXPECT_EQ(shown_at(sleeper->x, sleeper->y), monnum_to_glyph(PM_JACKAL))
        << int(sleeper->x) << "," << int(sleeper->y);
    EXPECT_FALSE(sleeper->asleep);
    EXPECT_TRUE(was_told("怪物はあなたの存在を嗅ぎつけた．"));
    // with nobody left, the feeling of being threatened
    while (monster *m = level.monster_list) {
        level.monster_list = m->next;
        level.monster_grid[m->x][m->y] = nullptr;
        free_monster_record(m);
    }
    told().clear();
    // A return of 1 means that nothing was found, whereas the detections that showed something
    // gave 0.
    EXPECT_EQ(monster_detect(give(SCR_GOLD_DETECTION), 0), 1);
    EXPECT_TRUE(was_told("奇妙な気分におそわれたが，すぐに消え去った．") ||
                was_told("あなたは脅迫されているような気がした．"));
}

TEST_F(ReadTest, ConfusedReadingsThatTheConfusionLeavesAlone) {
    u.props[prop::confusion].intrinsic = 20;
    // mail is read as mail: no words of confusion
    object *mail = give(SCR_MAIL);
    mail->enchantment = 1;
    keys_pressed = {mail->letter};
    EXPECT_EQ(doread(), 1);
    EXPECT_TRUE(was_told("『Larnの瞳』の発見者に宛てられたジャンクメールのようだ．"));
    EXPECT_FALSE(was_told("混乱していたので"));
    // fire in the hands of a hero who resists it: the scroll is gone, nobody is hurt
    u.props[prop::fire_resistance].intrinsic = PROP_FROM_OUTSIDE;
    object *fire = give(SCR_FIRE);
    int hp = u.hp;
    keys_pressed = {fire->letter};
    told().clear();
    EXPECT_EQ(doread(), 1);
    EXPECT_TRUE(was_told("とてもかわいらしい炎があるよ．"));
    EXPECT_EQ(u.hp, hp);
    for (object *o = invent; o; o = o->next) {
        EXPECT_NE(o->kind, SCR_FIRE);
    }
    // a level that cannot be mapped confuses the reader further and teaches nothing
    u.props[prop::confusion].intrinsic = 0;
    level.flags.no_magic_mapping = 1;
    object *map = give(SCR_MAGIC_MAPPING);
    known = false;
    told().clear();
    EXPECT_EQ(seffects(map), 0);
    EXPECT_TRUE(was_told("心にただならぬ線！線！線！が浮びあがった！"));
    EXPECT_FALSE(known);
    EXPECT_GT(u.props[prop::confusion].intrinsic, 0u);
    level.flags.no_magic_mapping = 0;
}

// A reading or a drink that ends in a strange feeling on a level with nothing to find uses the
// object up once: a stack of three leaves two, and the last one goes without being read again
// (the sanitizer build catches a reading of the freed record). The kind a reading shows stays
// learnt.
TEST_F(ReadTest, AnEffectThatEndsInAFeelingUsesItsObjectUpOnce) {
    struct row {
        const char *what;
        int kind;
        int buc;
        bool confused;
        const char *told; // a part of the feeling
        bool learnt;      // the kind is known afterwards
    } rows[] = {
        {"blessed magic mapping finds no object", SCR_MAGIC_MAPPING, 1, false, "何かが欠乏している",
         true},
        {"gold detection finds no gold", SCR_GOLD_DETECTION, 0, false, "ひもじさを感じた", false},
        {"confused gold detection finds no trap", SCR_GOLD_DETECTION, 0, true,
         "むずむずはおさまった", false},
        {"food detection finds no food", SCR_FOOD_DETECTION, 0, false, "ひくひくと動いた", false},
        {"destroy armour without armour", SCR_DESTROY_ARMOR, 0, false, "肌がムズムズする", false},
        {"confused destroy armour without armour", SCR_DESTROY_ARMOR, 0, true, "骨がムズムズする",
         false},
        {"enchant armour without armour", SCR_ENCHANT_ARMOR, 0, false, "肌はしばらく輝いた", false},
        {"enchant weapon with bare hands", SCR_ENCHANT_WEAPON, 0, false, "ひきつった", false},
        {"object detection drunk finds no object", POT_OBJECT_DETECTION, 0, false,
         "何かが欠乏している", false},
        {"monster detection drunk finds no monster", POT_MONSTER_DETECTION, 0, false,
         "脅迫されている", false},
    };
    // The row for enchanting a weapon expects bare hands, so a wielded object would make its
    // message wrong.
    ASSERT_EQ(uwep, nullptr);
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // This runs once for each row, not for each quantity, so the single object may meet a kind
        // that the stack of three has already made known.
        init_objects(); // every kind unknown again
        for (int quantity : {3, 1}) {
            SCOPED_TRACE(quantity);
            object *o = mksobj(r.kind, false, false);
            o->quantity = quantity;
            o->blessed = r.buc > 0;
            o->cursed = r.buc < 0;
            o = addinv(o);
            // The number is noted before the call because the last object of a stack is freed by
            // it and o may no longer be read.
            const uint32_t id = o->id;
            // The value is written on every pass, so that confusion left by one row cannot turn
            // the next into its confused variant.
            u.props[prop::confusion].intrinsic = r.confused ? 20 : 0;
            told().clear();
            if (o->class_code == POTION_CLASS) {
                EXPECT_EQ(dopotion(o), 1);
            } else {
                keys_pressed = {o->letter};
                EXPECT_EQ(doread(), 1);
            }
            EXPECT_TRUE(was_told(r.told));
            // The pack is searched by number; if no object has it, left stays 0, which is right
            // for a single object: 1 - 1 = 0.
            int left = 0;
            for (object *p = invent; p; p = p->next) {
                if (p->id == id) {
                    left = p->quantity;
                }
            }
            EXPECT_EQ(left, quantity - 1);
            EXPECT_EQ(objects_flag(r.kind, KF_KIND_KNOWN), r.learnt);
            // useupall moves invent on to the next object, so this ends with an empty pack and no
            // stack for the next object to join.
            while (invent) {
                useupall(invent);
            }
        }
    }
    u.props[prop::confusion].intrinsic = 0;
}

// The blessed Book of the Dead tames the undead of the reader's side beside the reader, each
// one's record replaced as it goes, and its walk over the level's monsters goes on past them.
TEST_F(ReadTest, TheBlessedBookOfTheDeadTamesEveryUndeadBesideTheReader) {
    u.align_type = A_CHAOTIC;
    // All five squares touch the reader at 15,8, so each zombie is within reach of the book.
    const int spots[][2] = {{14, 8}, {16, 8}, {15, 7}, {15, 9}, {14, 7}};
    for (const auto &at : spots) {
        ASSERT_NE(put(PM_KOBOLD_ZOMBIE, at[0], at[1]), nullptr);
    }
    object *book = give(SPE_BOOK_OF_THE_DEAD, 1);
    keys_pressed = {book->letter};
    EXPECT_EQ(doread(), 1);
    // doread only begins the study; learn carries it on one turn at a time and returns 0 when it
    // is over. The limit of 10000 keeps a study that never ends from hanging the test.
    for (int turns = 0; turns < 10000 && learn(); turns++) {
    }
    for (const auto &at : spots) {
        SCOPED_TRACE(at[0]);
        // The monsters are looked up again by square, since taming replaces their records and
        // pointers kept from put would be stale.
        monster *m = m_at(at[0], at[1]);
        ASSERT_NE(m, nullptr);
        EXPECT_GT(m->tameness, 0);
    }
}

} // namespace
