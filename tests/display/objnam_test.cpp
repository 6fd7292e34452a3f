// Object names as the player reads them: counts, blessing, erosion, enchantment, remarks, the
// kind names of the discoveries list, and the bounds of the name buffers.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/options.h"
#include "core/role.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "persist/end.h"
#include "society/shk.h"
#include "support/english_names.h"
#include "support/seen.h"

namespace {

// An object with room for an individual name behind it, as the record keeps it.
struct named_object {
    // Must stay the first member: name() casts an object pointer back to this struct to reach the
    // text behind it.
    object o;
    char name[300];
};

// Finds the role by its male species number. A number that matches no role gives index 0, which is
// itself a role, so callers pass only species that have one.
int role_index(int species_number) {
    for (int i = 0; i < NUM_ROLES; ++i) {
        if (roles[i].malenum == species_number) {
            return i;
        }
    }
    return 0;
}

// True when the text ends on a character boundary (no lone first byte of a pair).
bool whole_characters(const char *s) {
    size_t i = 0;
    size_t n = std::strlen(s);
    while (i < n) {
        // A high bit marks the first byte of a pair and the loop steps over both, so the second
        // byte is never examined on its own. If no second byte is left, the text was cut inside a
        // character.
        if (static_cast<unsigned char>(s[i]) & 0x80) {
            if (i + 1 >= n) {
                return false;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return true;
}

// Fixture for the object naming functions. SetUp restores the shipped kind table and clears the
// globals that naming reads; make() supplies a zeroed object, know() and call() change what the
// hero knows of a kind, and name() and in_pack() change the single object. A test then compares
// the text returned by xname, doname and their relatives.
class ObjectNames : public testing::Test {
protected:
    void SetUp() override {
        // The tests change flags and called names in the live table, so every test starts from a
        // fresh copy of it.
        std::copy(std::begin(shipped_objects), std::end(shipped_objects), std::begin(objects));
        // the first row of each class, as the start of a game sets it, without the shuffles
        std::fill(std::begin(bases), std::end(bases), 0);
        // Counting down lets the lowest index write last. For a class in rows 5 to 9, bases gets
        // 9, 8, 7, 6 and finally 5, the first row.
        for (int k = NUM_OBJECTS - 1; k >= 0; --k) {
            bases[objects[k].class_code] = k;
        }
        u = hero{};
        urole = roles[role_index(PM_VALKYRIE)];
        flags.debug_mode = false;
        flags.invweight = false;
        program_state = sinfo{};
        mrg_to_wielded = false;
        // An empty volley, so that no ordinal is expected unless a test sets one.
        m_shot = volley_count{0, 0, 0, false};
        uskin = nullptr;
        ffruit = nullptr;
        std::memset(mvitals, 0, sizeof mvitals);
    }
    void TearDown() override {
        for (int k = 0; k < NUM_OBJECTS; ++k) {
            // call() stores pointers into strings owned by the fixture. They are cleared here
            // because the table outlives those strings.
            objects[k].called_name = nullptr;
        }
    }

    // A free object of the kind, seen before (look_known) and of the kind's class.
    object *make(int kind, int quantity = 1) {
        // Each object is allocated by itself, so pointers a test already holds stay valid when the
        // pool grows.
        pool.push_back(std::make_unique<named_object>());
        named_object *n = pool.back().get();
        std::memset(n, 0, sizeof *n);
        object *obj = &n->o;
        obj->kind = static_cast<int16_t>(kind);
        // A kind outside the table gets class 0, and weight 0 below, without the table being read.
        obj->class_code = kind >= 0 && kind < NUM_OBJECTS ? objects[kind].class_code : 0;
        obj->quantity = quantity;
        // Stands for no species. The tin test relies on it for the spinach and empty tins, which
        // are checked before any species is set.
        obj->species = -1;
        obj->total_weight = kind >= 0 && kind < NUM_OBJECTS ? objects[kind].weight : 0;
        obj->age = 1;
        return obj;
    }
    // The object lies in the hero's pack, worn in the slots given: only his objects are named
    // with slot remarks.
    static object *in_pack(object *obj, int32_t worn) {
        obj->place = OBJ_INVENT;
        obj->worn_mask = worn;
        return obj;
    }
    void name(object *obj, const char *text) {
        std::strcpy(reinterpret_cast<named_object *>(obj)->name, text);
        // The length counts the terminator and is held to 255, the most its eight bits can store.
        // The text itself may run on into the 300-byte room.
        obj->name_length = static_cast<uint8_t>(std::min<size_t>(std::strlen(text) + 1, 255));
    }
    // Sets or clears one flag in the shared table, so the change holds for every object of that
    // kind until the next SetUp.
    void know(int kind, bool known = true) {
        if (known) {
            objects[kind].flags |= KF_KIND_KNOWN;
        } else {
            objects[kind].flags &= ~KF_KIND_KNOWN;
        }
    }
    void call(int kind, const char *text) {
        called.emplace_back(text);
        // The kind keeps a bare pointer into the stored string. A later call can make the vector
        // move its strings, and a short string moves its bytes with it, so only the newest called
        // name may be in use at any time.
        objects[kind].called_name = called.back().data();
    }

    std::vector<std::unique_ptr<named_object>> pool;
    std::vector<std::string> called;
};

// The first call and eleven others give twelve buffers, and the next call comes round to the first
// again. A returned name is therefore overwritten after twelve more requests, so code that keeps
// one longer has to copy it.
TEST_F(ObjectNames, TheThirteenthBufferIsTheFirst) {
    char *first = nextobuf();
    for (int i = 0; i < 11; ++i) {
        EXPECT_NE(nextobuf(), first);
    }
    EXPECT_EQ(nextobuf(), first);
}

TEST_F(ObjectNames, FullNamesOfCommonObjects) {
    struct row {
        const char *what;
        object *obj;
        const char *want;
    };
    // The rows hold pointers to objects built one after another, each with its own settings. All
    // are named only at the end, when the whole set exists.
    std::vector<row> rows;

    object *cloak = make(ELVEN_CLOAK);
    know(ELVEN_CLOAK);
    cloak->bless_known = 1;
    cloak->detail_known = 1;
    // The enchantment is shown because detail_known is set above; neither the blessing nor the
    // number would appear from the values alone.
    cloak->enchantment = 2;
    rows.push_back({"known +2 elven cloak", cloak, "呪われていない+2 エルフのクローク"});

    object *arrows = make(ARROW, 12);
    rows.push_back({"a stack of 12 arrows", arrows, "12本の矢"});

    object *gold = make(GOLD_PIECE, 40);
    gold->bless_known = 1;
    rows.push_back({"gold takes no blessing word", gold, "40枚の金貨"});

    object *bullets = make(BULLET, 3);
    rows.push_back({"firearm ammunition counts rounds", bullets, "3発分の銃弾"});

    object *daggers = make(DAGGER, 3);
    rows.push_back({"three daggers", daggers, "3本の短剣"});

    object *rings = make(RIN_ADORNMENT, 3);
    know(RIN_ADORNMENT);
    rows.push_back({"few rings take the default counter", rings, "3つの飾りの指輪"});

    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_STREQ(doname(r.obj), r.want);
    }
}

// An unknown kind is described by its look. Once the hero has called it something, that word and
// the plain class of garment take the place of the look.
TEST_F(ObjectNames, AnUnknownKindShowsItsAppearance) {
    object *cloak = make(ELVEN_CLOAK);
    know(ELVEN_CLOAK, false);
    EXPECT_TEXT_EQ(xname(cloak), "色あせた外套");
    call(ELVEN_CLOAK, "軽いの");
    EXPECT_TEXT_EQ(xname(cloak), "軽いのと呼ばれるクローク");
    object *gloves = make(LEATHER_GLOVES);
    know(LEATHER_GLOVES, false);
    EXPECT_TEXT_EQ(xname(gloves), "一対の古い小手");
}

TEST_F(ObjectNames, AKindTheHeroCalledSomethingIsNamedByThatWordInEveryClass) {
    struct called_case {
        int kind;
        std::string want; // after the called word
    };
    // A called tool keeps the word for its appearance, so the expected text is built from the
    // table rather than written out.
    const std::string tool_look = jtrns_obj('(', obj_appearance(MAGIC_WHISTLE));
    // The word for a grey stone depends on the material in the table, so the expectation follows
    // that too.
    const std::string stone = objects_material(LUCKSTONE) == MAT_MINERAL ? "石" : "宝石";
    const called_case cases[] = {
        {WAN_LIGHT, "と呼ばれる杖"},
        {SPE_FORCE_BOLT, "と呼ばれる魔法書"},
        {RIN_ADORNMENT, "と呼ばれる指輪"},
        {AMULET_OF_ESP, "と呼ばれる魔除け"},
        {SCR_ENCHANT_ARMOR, "と呼ばれる巻物"},
        {POT_HEALING, "と呼ばれる薬"},
        {RUBY, "と呼ばれる宝石"},
        {LUCKSTONE, "と呼ばれる" + stone},
        {ELVEN_CLOAK, "と呼ばれるクローク"},
        {MAGIC_WHISTLE, "と呼ばれる" + tool_look},
    };
    for (const called_case &c : cases) {
        SCOPED_TRACE(obj_actual_name(c.kind));
        object *obj = make(c.kind);
        know(c.kind, false);
        call(c.kind, "謎");
        EXPECT_TEXT_EQ(xname(obj), "謎" + c.want);
        // Dropped before the next row's call() adds a string, which could move this one.
        objects[c.kind].called_name = nullptr;
    }
}

// The same scroll goes through three states, each overriding the last: its label while unknown,
// the hero's own word once called, and its real name once the kind is known, although the called
// name is still set.
TEST_F(ObjectNames, ScrollsByWhatTheHeroKnows) {
    object *scroll = make(SCR_ENCHANT_ARMOR);
    know(SCR_ENCHANT_ARMOR, false);
    EXPECT_TEXT_EQ(doname(scroll), "『ZELGO MER』と書かれた巻物");

    call(SCR_ENCHANT_ARMOR, "鎧用");
    EXPECT_TEXT_EQ(xname(scroll), "鎧用と呼ばれる巻物");

    know(SCR_ENCHANT_ARMOR);
    EXPECT_TEXT_EQ(xname(scroll), "鎧に魔力を与える巻物");
}

TEST_F(ObjectNames, NamingFromAfarTeachesNoAppearance) {
    object *scroll = make(SCR_ENCHANT_ARMOR);
    know(SCR_ENCHANT_ARMOR, false);
    // Naming from a distance gives the bare class and leaves look_known at 0. The plain xname call
    // at the end sets it, which shows that the difference lies in distant_name.
    EXPECT_TEXT_EQ(distant_name(scroll, xname), "巻物");
    EXPECT_EQ(scroll->look_known, 0);
    // Checked so that any blindness used while naming is seen to be gone afterwards.
    EXPECT_EQ(u.props[prop::blinded].intrinsic, 0u);
    xname(scroll);
    EXPECT_EQ(scroll->look_known, 1);
}

TEST_F(ObjectNames, PotionsCalledDilutedAndHoly) {
    object *potion = make(POT_HEALING);
    know(POT_HEALING, false);
    EXPECT_TEXT_EQ(xname(potion), "紫がかった赤色の薬");
    call(POT_HEALING, "赤いの");
    EXPECT_TEXT_EQ(xname(potion), "赤いのと呼ばれる薬");
    // On a potion this field means diluted, not rusted, and the word goes in front of the called
    // name.
    potion->erosion = 1;
    EXPECT_TEXT_EQ(xname(potion), "薄まった赤いのと呼ばれる薬");

    object *water = make(POT_WATER);
    know(POT_WATER);
    water->bless_known = 1;
    // Water has names of its own for blessed and cursed, which replace the blessing word. Uncursed
    // water falls back to the ordinary wording.
    water->blessed = 1;
    EXPECT_TEXT_EQ(doname(water), "聖水");
    water->blessed = 0;
    water->cursed = 1;
    EXPECT_TEXT_EQ(doname(water), "不浄な水");
    water->cursed = 0;
    EXPECT_TEXT_EQ(doname(water), "呪われていない水");
}

TEST_F(ObjectNames, WordOrderOfAPoisonedRustyCursedDagger) {
    object *dagger = make(ORCISH_DAGGER);
    know(ORCISH_DAGGER);
    // On a weapon this field reads as poisoned.
    dagger->trapped = 1;
    dagger->greased = 1;
    dagger->cursed = 1;
    dagger->bless_known = 1;
    dagger->erosion = 3;
    dagger->detail_known = 1;
    dagger->enchantment = -1;
    // xname already carries the poison word but none of the others. doname puts curse and grease
    // before it, and erosion and enchantment between it and the base name.
    EXPECT_TEXT_EQ(xname(dagger), "毒の塗られたオークの短剣");
    EXPECT_TEXT_EQ(doname(dagger), "呪われた油の塗られた毒の塗られたかなり錆びた-1 オークの短剣");
}

// The degree runs from a plain word at 1 to stronger ones at 2 and 3, for each of the two kinds of
// damage separately. A proofed item can show both damage and proofing, but the crysknife shows its
// one word and no erosion even at 3 and 3.
TEST_F(ObjectNames, ErosionAndProofingWords) {
    struct row {
        int kind;
        int erosion, erosion2;
        bool proofed;
        const char *want;
    };
    const row rows[] = {
        {DAGGER, 1, 0, false, "錆びた"},
        {DAGGER, 2, 2, false, "とても錆びたとても腐食した"},
        {DAGGER, 0, 0, true, "錆びない"},
        {ELVEN_CLOAK, 3, 1, true, "かなり焦げた腐った燃えない"},
        {CRYSKNIFE, 3, 3, true, "安定した"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.kind));
        object *obj = make(r.kind);
        obj->erosion = static_cast<uint8_t>(r.erosion);
        obj->erosion2 = static_cast<uint8_t>(r.erosion2);
        obj->proofed = r.proofed;
        // Proofing is shown only when known, so both fields are set together to bring the word
        // out.
        obj->proof_known = r.proofed;
        // The words are added to what the buffer holds, so it starts empty and the whole result
        // can be compared.
        char prefix[256] = "";
        add_erosion_words(obj, prefix);
        EXPECT_STREQ(prefix, r.want);
    }
}

TEST_F(ObjectNames, NamedObjectsKeepTheirNameInFront) {
    object *daggers = make(DAGGER, 2);
    name(daggers, "ぴかり");
    EXPECT_TEXT_EQ(xname(daggers), "ぴかりと名づけられた短剣");
    // The given name comes before the count, so doname has to set the number between the name
    // phrase and the base name.
    EXPECT_TEXT_EQ(doname(daggers), "ぴかりと名づけられた2本の短剣");

    object *scales = make(GRAY_DRAGON_SCALES);
    name(scales, "灰");
    EXPECT_TEXT_EQ(doname(scales), "灰と名づけられた灰色ドラゴンの鱗一式");
}

TEST_F(ObjectNames, ArtifactsGoByTheirProperNameOnceKnown) {
    object *sword = make(LONG_SWORD);
    know(LONG_SWORD);
    name(sword, "Excalibur");
    sword->artifact = ART_EXCALIBUR;
    EXPECT_TEXT_EQ(xname(sword), "エクスカリバーと名づけられた長剣");
    // This one field turns the sword from a named long sword into the artifact itself, and it also
    // brings out the enchantment, shown even when it is 0.
    sword->detail_known = 1;
    EXPECT_TRUE(obj_is_pname(sword));
    EXPECT_TEXT_EQ(xname(sword), "エクスカリバー");
    EXPECT_TEXT_EQ(doname(sword), "+0 エクスカリバー");
}

TEST_F(ObjectNames, BlessingWordsByRole) {
    object *dagger = make(DAGGER);
    dagger->bless_known = 1;
    EXPECT_TEXT_EQ(doname(dagger), "呪われていない短剣");

    urole = roles[role_index(PM_PRIEST)];
    // bless_known stays 0 here, so the check below proves that doname set it for the priest. The
    // uncursed word is left out for him although the state is now known.
    object *unseen = make(DAGGER);
    EXPECT_TEXT_EQ(doname(unseen), "短剣");
    EXPECT_EQ(unseen->bless_known, 1) << "a priest learns the blessing by naming";
}

TEST_F(ObjectNames, ChargedItemsHideTheUncursedWordButRingsKeepIt) {
    object *wand = make(WAN_STRIKING);
    know(WAN_STRIKING);
    wand->bless_known = 1;
    wand->detail_known = 1;
    // The charge remark shows the recharge count first and the charges second, so 1 and 5 read as
    // (1:5).
    wand->recharge_count = 1;
    wand->enchantment = 5;
    EXPECT_TEXT_EQ(doname(wand), "打撃の杖(1:5)");

    object *ring = make(RIN_ADORNMENT);
    know(RIN_ADORNMENT);
    ring->bless_known = 1;
    ring->detail_known = 1;
    ring->enchantment = 1;
    // The hand is named only for a ring in the hero's own pack, so the worn bit alone would not be
    // enough.
    in_pack(ring, WORN_LEFT_RING);
    EXPECT_TEXT_EQ(doname(ring), "呪われていない+1 飾りの指輪(左手)");
    ring->worn_mask = WORN_RIGHT_RING;
    EXPECT_TEXT_EQ(doname(ring), "呪われていない+1 飾りの指輪(右手)");
}

TEST_F(ObjectNames, WieldedAlternateAndQuiveredRemarks) {
    object *one = in_pack(make(DAGGER), WORN_WEAPON);
    EXPECT_TEXT_EQ(doname(one), "短剣(手にしている)");
    // A stack in the same slot gets another wording than a single weapon.
    object *two = in_pack(make(DAGGER, 2), WORN_WEAPON);
    EXPECT_TEXT_EQ(doname(two), "2本の短剣(装備している)");
    // While this is set the remark for the wielded weapon is left out. It is cleared again so the
    // later cases are not affected.
    mrg_to_wielded = true;
    EXPECT_TEXT_EQ(doname(two), "2本の短剣");
    mrg_to_wielded = false;

    object *spare = in_pack(make(DAGGER), WORN_ALTERNATE_WEAPON);
    EXPECT_TEXT_EQ(doname(spare), "短剣(予備の武器;装備していない)");
    // The same object in the same slot changes its remark from spare weapon to left hand when
    // two-weapon fighting is on.
    u.two_weapon = 1;
    EXPECT_TEXT_EQ(doname(spare), "短剣(左手にしている)");

    object *quiver = in_pack(make(ARROW, 20), WORN_QUIVER);
    EXPECT_TEXT_EQ(doname(quiver), "20本の矢(装填している)");
}

TEST_F(ObjectNames, SlotRemarksAreTheHerosOwnAndThoseOfAMonsterPackListedAsItsOwn) {
    // a monster sets the same worn bits in its own pack (its weapon in hand before the word of
    // its wielding): in a message its object reads as it looks, whatever the hero's own body
    monster mon{};
    mon.form = &mons[PM_HILL_ORC];
    struct row {
        const char *what;
        int kind;
        int quantity;
        int32_t worn;
        const char *heros;  // in the hero's pack
        const char *others; // in a monster's pack, on the floor, or free
    } rows[] = {
        {"a one-handed weapon", DAGGER, 1, int32_t(WORN_WEAPON), "短剣(手にしている)", "短剣"},
        {"a stack", SPEAR, 2, int32_t(WORN_WEAPON), "2本の槍(装備している)", "2本の槍"},
        {"a suit", LEATHER_ARMOR, 1, int32_t(WORN_BODY_ARMOR), "革鎧(身につけている)", "革鎧"},
        {"an amulet", AMULET_OF_ESP, 1, int32_t(WORN_AMULET), "円形の魔除け(身につけている)",
         "円形の魔除け"},
        {"a ring", RIN_ADORNMENT, 1, int32_t(WORN_LEFT_RING), "木の指輪(左手)", "木の指輪"},
        // what only a monster wears, or what is chained to the hero, tells so wherever it is
        {"a saddle", SADDLE, 1, int32_t(WORN_SADDLE), "鞍(身につけている)", "鞍(身につけている)"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        object *obj = make(r.kind, r.quantity);
        obj->worn_mask = r.worn;
        // Run once in the hero's own form and once as a jackal, so a remark that looked at the
        // hero's body for something he does not carry would show up.
        for (int form : {NON_PM, PM_JACKAL}) {
            SCOPED_TRACE(form == NON_PM ? "the hero's own form" : "the hero a jackal");
            youmonst.form = form == NON_PM ? nullptr : &mons[form];
            obj->place = OBJ_MINVENT;
            obj->link.carrier = &mon;
            EXPECT_TEXT_EQ(doname(obj), r.others) << "a monster's";
            obj->place = OBJ_FLOOR;
            // The link follows the place: a carrier for a monster's pack, a neighbour on the
            // square for the floor. Both are set along with the place so that no stale link is
            // followed.
            obj->link.next_here = nullptr;
            EXPECT_TEXT_EQ(doname(obj), r.others) << "on the floor";
            obj->place = OBJ_FREE;
            EXPECT_TEXT_EQ(doname(obj), r.others) << "free";
        }
        // Back to the hero's own form, because the remarks expected for his pack are those of that
        // form.
        youmonst.form = nullptr;
        obj->place = OBJ_INVENT;
        EXPECT_TEXT_EQ(doname(obj), r.heros);
        // a monster's possessions listed with its own body words show its slots as the hero's
        obj->place = OBJ_MINVENT;
        obj->link.carrier = &mon;
        // The match is made on the monster's address, which is why the same object carried by
        // another monster loses the remark again.
        pack_listed_as_own = &mon;
        EXPECT_TEXT_EQ(doname(obj), r.heros);
        monster other{};
        obj->link.carrier = &other;
        EXPECT_TEXT_EQ(doname(obj), r.others) << "another monster's pack";
        // Cleared in every row, since it points at a local variable of this test.
        pack_listed_as_own = nullptr;
    }
}

// The candelabrum's enchantment field holds its number of candles, and the remark changes from
// attached to shining when it is lit.
TEST_F(ObjectNames, CandelabrumCandlesAndLamps) {
    object *c = make(CANDELABRUM_OF_INVOCATION);
    know(CANDELABRUM_OF_INVOCATION);
    EXPECT_TEXT_EQ(doname(c), "招魂の燭台(一本も取りつけられていない)");
    c->enchantment = 7;
    EXPECT_TEXT_EQ(doname(c), "招魂の燭台(7本取りつけられている)");
    c->lit = 1;
    EXPECT_TEXT_EQ(doname(c), "招魂の燭台(7本光っている)");

    object *wax = make(WAX_CANDLE);
    // The limit for a candle counted as partly used is 20 times its cost: one turn below it has
    // the word, and exactly at it does not. The magic candle never has it, even at age 0.
    wax->age = 20L * objects[WAX_CANDLE].cost - 1;
    EXPECT_TEXT_NE(std::strstr(doname(wax), "使いさしの"), nullptr);
    wax->age = 20L * objects[WAX_CANDLE].cost;
    EXPECT_TEXT_EQ(std::strstr(doname(wax), "使いさしの"), nullptr);
    object *magic = make(MAGIC_CANDLE);
    magic->age = 0;
    EXPECT_TEXT_EQ(std::strstr(doname(magic), "使いさしの"), nullptr);
}

TEST_F(ObjectNames, CorpsesEggsTinsAndStatues) {
    const int nut = mons[PM_JACKAL].cnutrit;
    object *corpse = make(CORPSE);
    corpse->species = PM_JACKAL;
    corpse->locked = 1;
    // The boundary lies at four fifths of the species' nutrition, rounded down by the integer
    // division. At that value a drained corpse reads as sucked dry, and one more reads as partly
    // drained.
    corpse->eaten = static_cast<uint32_t>(nut * 4 / 5);
    EXPECT_TEXT_EQ(doname(corpse), "吸い尽くされたジャッカルの死体");
    corpse->eaten += 1;
    EXPECT_TEXT_EQ(doname(corpse), "吸いかけのジャッカルの死体");
    // The same eaten value now reads as partly eaten, since this field is what marks the corpse as
    // drained.
    corpse->locked = 0;
    EXPECT_TEXT_EQ(doname(corpse), "食べかけのジャッカルの死体");

    object *egg = make(EGG);
    egg->species = PM_JACKAL;
    // On an egg a value of 1 marks it as laid by the hero, but neither that nor the species shows
    // until detail_known is set.
    egg->enchantment = 1;
    EXPECT_TEXT_EQ(doname(egg), "卵") << "a laid egg of an unknown species says nothing of it";
    egg->detail_known = 1;
    EXPECT_TEXT_EQ(doname(egg), "ジャッカルの卵(あなたが産んだ)");

    object *tin = make(TIN);
    tin->detail_known = 1;
    // On a tin without a species, 1 means spinach and 0 means empty. Once a species is set it
    // gives the name, and the lichen goes without the word for meat.
    tin->enchantment = 1;
    EXPECT_TEXT_EQ(xname(tin), "ホウレン草の缶詰");
    tin->enchantment = 0;
    EXPECT_TEXT_EQ(xname(tin), "空っぽの缶詰");
    tin->species = PM_LICHEN;
    EXPECT_TEXT_EQ(xname(tin), "地衣類の缶詰");
    tin->species = PM_JACKAL;
    EXPECT_TEXT_EQ(xname(tin), "ジャッカルの肉の缶詰");

    object *statue = make(STATUE);
    statue->species = PM_JACKAL;
    EXPECT_TEXT_EQ(xname(statue), "ジャッカルの像");
}

TEST_F(ObjectNames, FruitNamesAndAnUnknownFruit) {
    fruit_entry f{"みかん", 3, nullptr};
    // The list points at a local entry, so it is emptied again before the test returns.
    ffruit = &f;
    object *mold = make(SLIME_MOLD);
    mold->enchantment = 3;
    EXPECT_TEXT_EQ(xname(mold), "みかん");
    // No entry has the number 4, and an unmatched fruit gives an empty name rather than a null
    // pointer.
    mold->enchantment = 4;
    EXPECT_STREQ(xname(mold), "");
    ffruit = nullptr;
}

TEST_F(ObjectNames, UnpaidAndWeightRemarks) {
    object *arrow = make(ARROW, 3);
    arrow->id = 41;
    arrow->unpaid = 1;
    // a keeper whose bill holds the arrows at 7 each
    auto *keeper = static_cast<monster *>(std::calloc(1, sizeof(monster) + SHOP_EXTENSION_LEN));
    keeper->is_shopkeeper = 1;
    keeper->hp = 1;
    keeper->peaceful = 1;
    keeper->extension_length = SHOP_EXTENSION_LEN;
    shop_extension *bill = eshk(keeper);
    bill->bill_count = 1;
    // The entry is tied to the arrows by the id 41. At 7 for each of 3 arrows, the remark must
    // show 21.
    bill->bill[0] = {41, 0, {}, 7, 3};
    monster *others = level.monster_list;
    // The keeper has to be on the level's list for his bill to be found. The old list is put back
    // before the block is freed, so nothing is left pointing at it.
    level.monster_list = keeper;
    char want[64];
    std::snprintf(want, sizeof want, "3本の矢(未払い，%dゴールド)", 3 * 7);
    EXPECT_STREQ(doname(arrow), want);
    level.monster_list = others;
    std::free(keeper);
    arrow->unpaid = 0;
    arrow->quantity = 1;

    flags.invweight = true;
    std::snprintf(want, sizeof want, "矢 {%d}", static_cast<int>(arrow->total_weight));
    EXPECT_STREQ(doname(arrow), want);
    object *box = make(LARGE_BOX);
    know(LARGE_BOX);
    // With weights switched on, the box and the luckstone still show no brace, while the arrow
    // above does.
    EXPECT_EQ(std::strchr(doname(box), '{'), nullptr);
    object *stone = make(LUCKSTONE);
    EXPECT_EQ(std::strchr(doname(stone), '{'), nullptr);
}

TEST_F(ObjectNames, SamuraiCallKindsByTheirOwnNames) {
    urole = roles[role_index(PM_SAMURAI)];
    object *sword = make(SHORT_SWORD);
    know(SHORT_SWORD);
    EXPECT_TEXT_EQ(xname(sword), "脇差");
    EXPECT_STREQ(Japanese_item_name(SHORT_SWORD), "wakizashi");
    // A kind without a special samurai name gives null, so callers must test the result before
    // using it.
    EXPECT_EQ(Japanese_item_name(DAGGER), nullptr);
}

TEST_F(ObjectNames, VolleyOrdinal) {
    object *arrows = make(ARROW, 5);
    // The volley is the second shot of three arrows. The ordinal appears only while the object's
    // kind matches the volley's, so changing the kind to a dagger below removes it.
    m_shot = volley_count{3, 2, ARROW, true};
    EXPECT_TEXT_EQ(mshot_xname(arrows), "2本目の矢");
    m_shot.kind = DAGGER;
    EXPECT_TEXT_EQ(mshot_xname(arrows), "矢");
}

// The list entry puts the name first and the appearance in brackets. An unknown potion has nothing
// to put in front, so only the brackets remain.
TEST_F(ObjectNames, KindNamesForTheDiscoveriesList) {
    know(ORCISH_DAGGER, false);
    EXPECT_TEXT_EQ(obj_typename(ORCISH_DAGGER), "粗末な短剣(粗末な短剣)");
    EXPECT_TEXT_EQ(simple_typename(ORCISH_DAGGER), "粗末な短剣");
    know(ORCISH_DAGGER);
    EXPECT_TEXT_EQ(obj_typename(ORCISH_DAGGER), "オークの短剣(粗末な短剣)");

    know(POT_HEALING, false);
    EXPECT_TEXT_EQ(obj_typename(POT_HEALING), "(紫がかった赤色の薬)");
    call(POT_HEALING, "赤いの");
    EXPECT_TEXT_EQ(obj_typename(POT_HEALING), "赤いのと呼ばれる薬(紫がかった赤色の薬)");
    // simple_typename leaves out the bracketed part, and for a potion that is called but not known
    // the result is empty.
    EXPECT_STREQ(simple_typename(POT_HEALING), "");
    know(POT_HEALING);
    EXPECT_TEXT_EQ(simple_typename(POT_HEALING), "回復の薬");
}

// The reason for a death uses the real kind name with no curse, grease, called word or given name.
// The checks after the call make sure that every one of these is back in place, on the object and
// in the shared table.
TEST_F(ObjectNames, DeathReasonNameLeavesTheObjectAsItWas) {
    object *dagger = make(ORCISH_DAGGER);
    know(ORCISH_DAGGER, false);
    call(ORCISH_DAGGER, "臭いの");
    name(dagger, "ぴかり");
    dagger->cursed = 1;
    dagger->greased = 1;
    EXPECT_TEXT_EQ(killer_xname(dagger), "オークの短剣");
    EXPECT_EQ(dagger->cursed, 1);
    EXPECT_EQ(dagger->greased, 1);
    EXPECT_EQ(dagger->look_known, 0);
    EXPECT_TEXT_EQ(obj_name(dagger), "ぴかり");
    EXPECT_FALSE(objects_flag(ORCISH_DAGGER, KF_KIND_KNOWN));
    EXPECT_TEXT_EQ(objects[ORCISH_DAGGER].called_name, "臭いの");

    object *corpse = make(CORPSE);
    corpse->species = PM_JACKAL;
    EXPECT_TEXT_EQ(killer_cxname(corpse, false), "ジャッカルの死体");
}

TEST_F(ObjectNames, SingularNamesOneOfTheStack) {
    object *arrows = make(ARROW, 12);
    arrows->total_weight = 12;
    // The stack is named as if it held one, so no count appears. Quantity and weight must read 12
    // again afterwards, or the call would have changed the real stack.
    EXPECT_TEXT_EQ(singular(arrows, doname), "矢");
    EXPECT_EQ(arrows->quantity, 12);
    EXPECT_EQ(arrows->total_weight, 12u);
    object *corpse = make(CORPSE, 2);
    corpse->species = PM_JACKAL;
    EXPECT_TEXT_EQ(singular(corpse, xname), "ジャッカルの死体");
}

TEST_F(ObjectNames, OutOfRangeKindsReadNoTable) {
    // A bad kind or class must give a text with class, kind and enchantment, without any table
    // being indexed. The first row, class 2 and kind 9999, gives "glorkum 2 9999 0".
    struct row {
        int kind;
        int cls;
        const char *want;
    };
    const row rows[] = {
        {9999, WEAPON_CLASS, "glorkum 2 9999 0"},
        {-1, WEAPON_CLASS, "glorkum 2 -1 0"},
        {DAGGER, 0, "glorkum 0 2 0"},
        {DAGGER, 40, "glorkum 40 2 0"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.kind) + " in class " + std::to_string(r.cls));
        object *obj = make(DAGGER);
        // The kind and class are overwritten after make(), which would have set the class to 0 for
        // a kind outside the table.
        obj->kind = static_cast<int16_t>(r.kind);
        obj->class_code = static_cast<int8_t>(r.cls);
        EXPECT_STREQ(xname(obj), r.want);
        EXPECT_STREQ(doname(obj), r.want);
        EXPECT_TRUE(not_fully_identified(obj));
    }
    // The first index past the end is refused as well as a negative one, so the valid range is 0
    // to NUM_OBJECTS - 1.
    EXPECT_STREQ(obj_typename(NUM_OBJECTS), "glorkum 537");
    EXPECT_STREQ(obj_typename(-5), "glorkum -5");
}

TEST_F(ObjectNames, LongNamesAreCutAtACharacterBoundary) {
    // an odd ASCII head puts every two-byte character at an odd offset
    for (const char *head : {"", "a"}) {
        SCOPED_TRACE(std::string("head of ") + std::to_string(std::strlen(head)));
        std::string long_name = head;
        while (long_name.size() < 250) {
            long_name += "剣";
        }
        object *dagger = make(DAGGER);
        name(dagger, long_name.c_str());
        const char *x = xname(dagger);
        // xname leaves OBJ_NAME_PREFIX bytes free at the front of its buffer for the words doname
        // adds, so its own text must stay below the remainder.
        EXPECT_LT(std::strlen(x), static_cast<size_t>(OBJ_NAME_BUFSZ - OBJ_NAME_PREFIX));
        EXPECT_TRUE(whole_characters(x));
        const char *y = yname(dagger);
        EXPECT_LE(std::strlen(y), 255u);
        EXPECT_TRUE(whole_characters(y));
        // A count makes doname add words in front of a name that is already long, which tests the
        // cut once more.
        dagger->quantity = 2;
        const char *d = doname(dagger);
        EXPECT_LE(std::strlen(d), 255u);
        EXPECT_TRUE(whole_characters(d));
    }
}

TEST_F(ObjectNames, AFrontPartBeyondItsRoomLeavesTheBaseName) {
    object *dagger = make(DAGGER);
    // 50 letters and 20 characters of two bytes each make the 90 bytes counted below.
    std::string long_name(50, 'x');
    for (int i = 0; i < 20; ++i) {
        long_name += "剣";
    }
    name(dagger, long_name.c_str());
    // 90 bytes of name and the 14-byte named word leave 8 bytes of room for the prefix
    EXPECT_TEXT_EQ(doname(dagger), (long_name + "と名づけられた短剣").c_str());
    // The blessing word takes the front part past its room. The given name is then dropped along
    // with the prefix, and the base name alone comes back.
    dagger->bless_known = 1;
    dagger->blessed = 1;
    EXPECT_TEXT_EQ(doname(dagger), "短剣");
}

TEST_F(ObjectNames, HallucinationNamesAnotherKindOfTheClass) {
    std::set<std::string> weapons;
    for (int k = 0; k < NUM_OBJECTS; ++k) {
        if (objects[k].class_code == WEAPON_CLASS) {
            // Real names and appearances both go in, since a made-up weapon may be shown by
            // either.
            weapons.insert(jtrns_obj(')', obj_actual_name(k)));
            if (obj_appearance(k)) {
                weapons.insert(jtrns_obj(')', obj_appearance(k)));
            }
        }
    }
    object *dagger = make(DAGGER);
    // Both remarks are switched on so that their absence below is due to the hallucination and not
    // to their being off.
    dagger->unpaid = 1;
    flags.invweight = true;
    u.props[prop::hallucination].intrinsic = 100;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        std::string n = xname(dagger);
        // the made-up weapon may come poisoned, as a weapon of that kind can
        const std::string poisoned = "毒の塗られた";
        if (n.compare(0, poisoned.size(), poisoned) == 0) {
            n.erase(0, poisoned.size());
        }
        EXPECT_TRUE(weapons.count(n)) << n;
        seen.insert(n);
        std::string full = doname(dagger);
        EXPECT_TEXT_EQ(full.find("未払い"), std::string::npos) << full;
        EXPECT_EQ(full.find('{'), std::string::npos) << full;
    }
    // More than one name in 40 draws shows that a kind is really picked anew and not fixed.
    EXPECT_GT(seen.size(), 1u);
    program_state.gameover = 1;
    EXPECT_TEXT_EQ(xname(dagger), "短剣") << "the end of the game shows the truth";
}

TEST_F(ObjectNames, HallucinationWorksForEveryClassOfANewGame) {
    // Replaces the shipped table from SetUp with the one of a new game, so the test runs on kinds
    // and class bases as play would see them.
    init_objects();
    u.props[prop::hallucination].intrinsic = 100;
    for (int cls = WEAPON_CLASS; cls <= VENOM_CLASS; ++cls) {
        SCOPED_TRACE("class " + std::to_string(cls));
        object *obj = make(bases[cls]);
        const char *n = xname(obj);
        EXPECT_GT(std::strlen(n), 0u);
        EXPECT_TRUE(whole_characters(n));
    }
    // made-up boxes come with contents of their own, which go with them
    object *box = make(LARGE_BOX);
    // Repeated so that container kinds come up among the random picks, each of which is made and
    // thrown away again.
    for (int i = 0; i < 200; ++i) {
        EXPECT_GT(std::strlen(xname(box)), 0u);
    }
}

TEST_F(ObjectNames, ArticleFormsCopyAndSingularOfNothing) {
    const char *text = "短剣";
    char *a = an(text);
    EXPECT_STREQ(a, text);
    // The result is a copy with the same text, so the caller may change it without touching the
    // argument.
    EXPECT_NE(a, text);
    EXPECT_STREQ(The(text), text);
    EXPECT_STREQ(makeplural(text), text);
    // Null and empty input both give an empty string, never null.
    EXPECT_STREQ(makesingular(nullptr), "");
    EXPECT_STREQ(makesingular(""), "");
}

// Every English name of the object table, written for many as English writes it, comes back
// to the name itself; and the name itself stays as it is.
TEST_F(ObjectNames, EveryObjectNameComesBackFromItsEnglishPlural) {
    std::vector<test_support::english_name> names = test_support::english_object_names();
    // Guards against a list that came back nearly empty, with which the loop below would pass
    // without checking much.
    ASSERT_GT(names.size(), 800u);
    for (const test_support::english_name &n : names) {
        const std::string many = test_support::english_plural(n.one);
        SCOPED_TRACE(many);
        EXPECT_STREQ(makesingular(many.c_str()), n.one.c_str());
        // A name that is already singular must pass through unchanged, including one that ends in
        // s.
        EXPECT_STREQ(makesingular(n.one.c_str()), n.one.c_str());
    }
}

// Only the head word is made singular: text after "of", "named", "called" or "labeled" stays as it
// is. Words that merely end in s, capital labels and text that is not English come back unchanged.
TEST_F(ObjectNames, SingularOfEnglishWordsAndWhatStaysAsItIs) {
    struct row {
        const char *text, *singular;
    } rows[] = {
        {"daggers", "dagger"},
        {"blessed scrolls of enchant armor", "blessed scroll of enchant armor"},
        {"gold pieces", "gold piece"},
        {"Candelabra of Invocation", "Candelabrum of Invocation"},
        {"arrows named Foes", "arrow named Foes"},       // a name is the player's own
        {"scrolls called runes", "scroll called runes"}, // and so is what a kind is called
        {"scrolls labeled DAIYEN FOOELS", "scroll labeled DAIYEN FOOELS"},
        {"dogs", "dog"},                    // a class of monsters answered in the plural
        {"DAIYEN FOOELS", "DAIYEN FOOELS"}, // a label in capitals
        {"BoS", "BoS"},                     // an abbreviation
        {"glass", "glass"},
        {"papyrus", "papyrus"},
        {"paralysis", "paralysis"},
        {"2 rubies", "2 ruby"},
        {"長剣", "長剣"},
        {"矢s", "矢s"},
        {"potions ", "potions "},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_STREQ(makesingular(r.text), r.singular);
    }
}

TEST_F(ObjectNames, PossessiveOfTheHerosOwnThings) {
    object *dagger = make(DAGGER);
    dagger->place = OBJ_INVENT;
    EXPECT_TEXT_EQ(yname(dagger), "短剣"); // no owner word for the hero's own
    dagger->place = OBJ_FLOOR;
    EXPECT_TEXT_EQ(yname(dagger), "短剣");
}

TEST_F(ObjectNames, CloakAndMimicNames) {
    struct row {
        int kind;
        const char *want;
    };
    for (const row &r : {row{ROBE, "ローブ"}, row{MUMMY_WRAPPING, "包帯"}, row{LAB_COAT, "白衣"},
                         row{ELVEN_CLOAK, "クローク"}}) {
        SCOPED_TRACE(r.want);
        EXPECT_STREQ(cloak_simple_name(make(r.kind)), r.want);
    }
    // Without a cloak the general word is returned, so callers may pass null.
    EXPECT_TEXT_EQ(cloak_simple_name(nullptr), "クローク");

    monster m{};
    EXPECT_TEXT_EQ(mimic_obj_name(&m), "何とかいうもの");
    // The mimic now poses as an object, and the object kind is read from appearance. Kind 0 and a
    // number beyond the table both give the placeholder word, and only a real kind gives its name.
    m.appearance_kind = 2;
    m.appearance = 0;
    EXPECT_TEXT_EQ(mimic_obj_name(&m), "何とかいうもの");
    m.appearance = GOLD_PIECE;
    EXPECT_TEXT_EQ(mimic_obj_name(&m), "金貨");
    m.appearance = 100000;
    EXPECT_TEXT_EQ(mimic_obj_name(&m), "何とかいうもの");
}

TEST_F(ObjectNames, WhatRemainsToBeIdentified) {
    object *dagger = make(DAGGER);
    know(DAGGER);
    // Everything but the proofing is known, so the first check can fail only on that. The potion
    // below has the same three fields set and counts as fully identified without proof_known.
    dagger->detail_known = dagger->look_known = dagger->bless_known = 1;
    EXPECT_TRUE(not_fully_identified(dagger)) << "iron could still be proofed";
    dagger->proof_known = 1;
    EXPECT_FALSE(not_fully_identified(dagger));
    object *potion = make(POT_HEALING);
    know(POT_HEALING);
    potion->detail_known = potion->look_known = potion->bless_known = 1;
    EXPECT_FALSE(not_fully_identified(potion));
    potion->bless_known = 0;
    EXPECT_TRUE(not_fully_identified(potion));
}

TEST_F(ObjectNames, ObjectFormsOfTheWordTables) {
    object *arrows = make(ARROW, 12);
    EXPECT_TEXT_EQ(numeral(arrows), "本");
    object *rings = make(RIN_ADORNMENT, 12);
    // Twelve rings get no counter word, although three rings are counted with one in the test of
    // full names, so the counter depends on the number too.
    EXPECT_STREQ(numeral(rings), "");
    const char *particle = nullptr;
    object *ring = make(RIN_ADORNMENT);
    // The verb is returned and its particle comes back through the pointer. Putting on and taking
    // off may need different particles, so the caller has to use the one given with the verb.
    EXPECT_TEXT_EQ(jonmsg(ring, &particle), "指にはめる");
    EXPECT_TEXT_EQ(particle, "を");
    object *dagger = make(DAGGER);
    EXPECT_TEXT_EQ(joffmsg(dagger, &particle), "装備を解く");
    EXPECT_TEXT_EQ(particle, "の");
}

} // namespace
