// Object lists and records: placing and taking objects, containers, carried and buried
// objects, splitting, replacing, weights, curse states, ice and the consistency check.
#include "combat/artifact.h"
#include "core/decl.h"
#include "core/timeout.h"
#include "display/getpos.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "mkobj_fixture.h"
#include "monsters/makemon.h"
#include "monsters/wizard.h"
#include "society/shk.h"

#include <algorithm>

namespace {

using ListTest = ObjectTest;

// The panic text must reach the death test's stderr, not the captured lines.
#define EXPECT_PANIC(statement, text)                                                              \
    EXPECT_DEATH(                                                                                  \
        {                                                                                          \
            windowprocs.win_raw_print = nullptr;                                                   \
            statement;                                                                             \
        },                                                                                         \
        text)

// Builds a free object of an exact kind and count; both flags to mksobj are false. The caller owns
// the result until it is put on some list, and has to detach it again before dealloc_obj will take
// it.
object *make(int kind, int quantity = 1) {
    object *obj = mksobj(kind, false, false);
    obj->quantity = quantity;
    // The quantity was changed by hand after creation, so the stored weight has to be worked out
    // anew; the split and container tests compare total_weight directly.
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    return obj;
}

object *make_at(int kind, int x, int y, int quantity = 1) {
    object *obj = make(kind, quantity);
    place_object(obj, x, y);
    return obj;
}

// Tells whether some line contains the given part. A substring is enough, so the tests need not
// know the rest of a report line, such as which object it describes.
bool reported(const std::vector<std::string> &lines, const std::string &part) {
    for (const auto &l : lines) {
        if (l.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(ListTest, PlacedObjectsAreOnTheLevelListAndTheirSquare) {
    object *a = make_at(ROCK, 10, 5);
    object *b = make_at(DAGGER, 10, 5);
    object *c = make_at(APPLE, 11, 5);
    // A newly placed object goes to the head of both the square's pile and the level list, so the
    // dagger placed last on (10,5) comes before the rock.
    EXPECT_EQ(pile(10, 5), (std::vector<object *>{b, a}));
    EXPECT_EQ(pile(11, 5), (std::vector<object *>{c}));
    EXPECT_EQ(floor_list(), (std::vector<object *>{c, b, a}));
    for (object *o : {a, b, c}) {
        EXPECT_EQ(o->place, OBJ_FLOOR);
    }
    EXPECT_EQ(b->x, 10);
    EXPECT_EQ(b->y, 5);
    EXPECT_TRUE(sanity_report().empty());

    // The extraction has to unlink the rock from two separate chains, the pile and the level list,
    // while the other objects keep their order in both.
    obj_extract_self(a);
    EXPECT_EQ(a->place, OBJ_FREE);
    EXPECT_EQ(pile(10, 5), (std::vector<object *>{b}));
    EXPECT_EQ(floor_list(), (std::vector<object *>{c, b}));
    EXPECT_EQ(a->x, 10); // the position is kept
    EXPECT_TRUE(sanity_report().empty());
    // dealloc_obj panics on an object that is not free, so this has to come after the extraction.
    dealloc_obj(a);
}

TEST_F(ListTest, BouldersStayOnTopOfTheirPile) {
    object *boulder = make_at(BOULDER, 20, 8);
    object *stone = make_at(ROCK, 20, 8);
    // The rock is placed later but must not cover the boulder: it goes in just below the top one
    // instead of at the head.
    EXPECT_EQ(pile(20, 8), (std::vector<object *>{boulder, stone}));
    object *second = make_at(BOULDER, 20, 8);
    // A second boulder does not take the top either. It goes in directly below the first one,
    // above the rock, which gives boulder, second, stone.
    EXPECT_EQ(pile(20, 8), (std::vector<object *>{boulder, second, stone}));
    remove_object(boulder);
    EXPECT_EQ(pile(20, 8), (std::vector<object *>{second, stone}));
    EXPECT_TRUE(sanity_report().empty());
    dealloc_obj(boulder);
}

TEST_F(ListTest, BouldersBlockSightWhileTheyLieThere) {
    // Brings viz_clear up to date for the bare square, so that the later changes can come from the
    // boulders alone. The array is indexed row first: [8][20] is the square x 20, y 8.
    vision_reset();
    ASSERT_TRUE(viz_clear[8][20]);
    object *first = make_at(BOULDER, 20, 8);
    EXPECT_FALSE(viz_clear[8][20]);
    object *second = make_at(BOULDER, 20, 8);
    remove_object(first);
    EXPECT_FALSE(viz_clear[8][20]); // the other one still blocks
    remove_object(second);
    EXPECT_TRUE(viz_clear[8][20]);
    dealloc_obj(first);
    dealloc_obj(second);
}

// Puts one object in every place other than free, then takes them all out through
// obj_extract_self, which has to pick the right list from the object's place field.
TEST_F(ListTest, EveryPlaceIsLeftThroughExtractSelf) {
    monster mon = {};
    mon.x = 4;
    mon.y = 4;
    // The monster is a local variable linked into the level by hand. It has to be unlinked before
    // the test ends, or the list would point at a dead object.
    level.monster_list = &mon;
    object *box = make_at(LARGE_BOX, 3, 3);
    object *inside = make(ROCK, 3);
    ASSERT_EQ(add_to_container(box, inside), inside);
    // Refreshes the stored weight of the box after its contents changed, so that the check further
    // down sees the box's own weight plus that of three rocks.
    container_weight(box);
    object *carried = make(DAGGER);
    EXPECT_EQ(add_to_minv(&mon, carried), 0);
    object *buried = make(APPLE);
    buried->x = 5;
    buried->y = 5;
    add_to_buried(buried);
    object *travelling = make(ARROW, 7);
    add_to_migration(travelling);
    object *carried_by_hero = make(SACK);
    // The hero's list is built by hand: the place field and the list head have to agree, or the
    // consistency check and the later extraction would not find the object where it claims to be.
    // The billed potion below is set up the same way.
    carried_by_hero->place = OBJ_INVENT;
    invent = carried_by_hero;
    object *billed = make(POT_WATER);
    billed->place = OBJ_ONBILL;
    billobjs = billed;

    EXPECT_EQ(inside->place, OBJ_CONTAINED);
    EXPECT_EQ(inside->link.container, box);
    EXPECT_EQ(carried->link.carrier, &mon);
    EXPECT_EQ(mon.inventory, carried);
    EXPECT_EQ(level.buried_object_list, buried);
    EXPECT_EQ(migrating_objs, travelling);
    EXPECT_EQ(box->total_weight,
              static_cast<uint32_t>(objects[LARGE_BOX].weight + 3 * objects[ROCK].weight));
    EXPECT_TRUE(sanity_report().empty());

    // Pairs an object with the head of the list that holds it. Every list here has just one
    // member, so its head must be null once that member is extracted.
    struct Case {
        const char *what;
        object *obj;
        object **list;
    } cases[] = {
        {"contained", inside, &box->contents},
        {"carried by a monster", carried, &mon.inventory},
        {"buried", buried, &level.buried_object_list},
        {"migrating", travelling, &migrating_objs},
        {"inventory", carried_by_hero, &invent},
        {"on the bill", billed, &billobjs},
        {"floor", box, &level.object_list},
    };
    // The order matters. The contained rock goes first, while the box is still alive to have its
    // contents pointer checked, and the box goes last, when it is empty and can be freed.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        obj_extract_self(c.obj);
        EXPECT_EQ(c.obj->place, OBJ_FREE);
        EXPECT_EQ(*c.list, nullptr);
        EXPECT_TRUE(sanity_report().empty());
        dealloc_obj(c.obj);
    }
    // the box got lighter when its contents left
    level.monster_list = nullptr;
}

// container_weight is called on the inner sack alone, yet the chest around it must come out right
// too, so the update has to follow the container links outwards. Ten rocks add the same amount at
// both levels.
TEST_F(ListTest, ContainerWeightClimbsThroughNestedContainers) {
    object *chest = make_at(CHEST, 3, 3);
    object *sack = make(SACK);
    add_to_container(chest, sack);
    object *gems = make(ROCK, 10);
    add_to_container(sack, gems);
    container_weight(sack);
    int rocks = 10 * objects[ROCK].weight;
    EXPECT_EQ(sack->total_weight, static_cast<uint32_t>(objects[SACK].weight + rocks));
    EXPECT_EQ(chest->total_weight,
              static_cast<uint32_t>(objects[CHEST].weight + objects[SACK].weight + rocks));
    // Extraction from a container does its own re-weighing. No container_weight call follows, but
    // the chest has already lost the weight of the ten rocks.
    obj_extract_self(gems);
    EXPECT_EQ(chest->total_weight,
              static_cast<uint32_t>(objects[CHEST].weight + objects[SACK].weight));
    dealloc_obj(gems);
}

// splitobj(stack, 3) on ten arrows leaves seven in the old record, which keeps its id, and returns
// a new record of three with an id of its own. Both weights are recomputed from the new counts.
TEST_F(ListTest, SplitCopyFollowsTheStackOnListAndSquare) {
    object *under = make_at(ROCK, 12, 6);
    object *stack = make_at(ARROW, 12, 6, 10);
    stack->unpaid = 1;
    uint32_t old_id = stack->id;
    object *part = splitobj(stack, 3);
    EXPECT_EQ(stack->quantity, 7);
    EXPECT_EQ(part->quantity, 3);
    EXPECT_EQ(stack->total_weight, static_cast<uint32_t>(7 * objects[ARROW].weight));
    EXPECT_EQ(part->total_weight, static_cast<uint32_t>(3 * objects[ARROW].weight));
    EXPECT_EQ(stack->id, old_id);
    EXPECT_NE(part->id, old_id);
    EXPECT_EQ(part->place, OBJ_FLOOR);
    // The new part is linked directly behind the stack in both chains, not at the head, so
    // neighbours such as the rock beneath keep their relative order.
    EXPECT_EQ(pile(12, 6), (std::vector<object *>{stack, part, under}));
    EXPECT_EQ(floor_list(), (std::vector<object *>{stack, part, under}));
    EXPECT_EQ(part->unpaid, 1);
    EXPECT_TRUE(sanity_report().empty());
}

// Splitting four eggs must give the split-off egg its own hatching timer, due on the same turn as
// the old one. Being worn or lit stays with the original stack, so those fields start at zero in
// the copy.
TEST_F(ListTest, SplitCopiesTimersButNotWornOrLit) {
    object *eggs = make_at(EGG, 2, 2, 4);
    start_timer(50, TIMER_OBJECT, TT_HATCH_EGG, eggs);
    eggs->worn_mask = 4;
    eggs->lit = 1;
    object *part = splitobj(eggs, 1);
    EXPECT_EQ(part->timer_count, 1);
    EXPECT_EQ(part->worn_mask, 0);
    EXPECT_EQ(part->lit, 0);
    // stop_timer returns the turn on which the timer was due, not the turns left, hence the sum
    // with monstermoves. Stopping the copy's timer must leave the one on the original running.
    EXPECT_EQ(stop_timer(TT_HATCH_EGG, part), monstermoves + 50);
    EXPECT_EQ(stop_timer(TT_HATCH_EGG, eggs), monstermoves + 50);
}

TEST_F(ListTest, SplitKeepsTheName) {
    object *stack = make(DART, 5);
    // The pointer returned by oname replaces the old one, and nothing uses the earlier pointer
    // after this call.
    stack = oname(stack, "tip");
    ASSERT_NE(obj_name(stack), nullptr);
    object *part = splitobj(stack, 2);
    ASSERT_NE(obj_name(part), nullptr);
    EXPECT_STREQ(obj_name(part), "tip");
    dealloc_obj(stack);
    dealloc_obj(part);
}

// A split needs a count above zero and below the quantity, so both parts end up with at least one.
// From a stack of five, 1 to 4 are allowed; 0, 5 and -2 are fatal, and a single object cannot be
// split at all.
TEST_F(ListTest, BadSplitsAreFatal) {
    struct Case {
        const char *what;
        int quantity;
        int n;
    } cases[] = {{"one off one", 1, 1}, {"nothing", 5, 0}, {"all", 5, 5}, {"negative", 5, -2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        object *stack = make(ROCK, c.quantity);
        // A death test runs its statement in a child process, so the stack in this process is
        // untouched and can still be freed normally.
        EXPECT_PANIC(splitobj(stack, c.n), "splitobj");
        dealloc_obj(stack);
    }
    // With two sacks a split of one would pass the count rule, so the panic here comes from the
    // contents: a container that holds something cannot be split.
    object *bag = make(SACK, 2);
    add_to_container(bag, make(ROCK));
    EXPECT_PANIC(splitobj(bag, 1), "splitobj");
    free_tree(bag);
}

// Every function that links an object demands a free one, and every function that unlinks demands
// that the object is really on the list it works on. The rock stays on the floor throughout,
// because the panics happen in child processes.
TEST_F(ListTest, MisplacedObjectsAreFatal) {
    object *obj = make_at(ROCK, 3, 3);
    monster mon = {};
    EXPECT_PANIC(place_object(obj, 4, 4), "place_object: obj not free");
    EXPECT_PANIC(add_to_container(obj, obj), "add_to_container: obj not free");
    EXPECT_PANIC(add_to_minv(&mon, obj), "add_to_minv: obj not free");
    EXPECT_PANIC(add_to_migration(obj), "add_to_migration: obj not free");
    EXPECT_PANIC(add_to_buried(obj), "add_to_buried: obj not free");
    EXPECT_PANIC(dealloc_obj(obj), "dealloc_obj: obj not free");
    object *loose = make(ROCK);
    EXPECT_PANIC(remove_object(loose), "remove_object: obj not on floor");
    // The rock is not on this list, so the search runs to the end without a match. That has to be
    // fatal, not a silent return with the lists out of step.
    EXPECT_PANIC(extract_nobj(loose, &level.object_list), "extract_nobj: object lost");
    EXPECT_PANIC(extract_nexthere(loose, &level.object_grid[3][3]),
                 "extract_nexthere: object lost");
    // No place has this number; the valid ones run from 0 to 7. The field is set back to free
    // below, since place_object and dealloc_obj check it.
    loose->place = 9;
    EXPECT_PANIC(obj_extract_self(loose), "obj_extract_self");
    loose->place = OBJ_FREE;
    // COLNO is one past the last column and -1 is before the first row, so the two calls try both
    // ends of the range with an object that is otherwise fit to be placed.
    EXPECT_PANIC(place_object(loose, COLNO, 3), "place_object");
    EXPECT_PANIC(place_object(loose, 3, -1), "place_object");
    dealloc_obj(loose);
}

// The new object takes over the exact position of the old one in the chains that hold it, along
// with its place, and the old one comes back free for the caller to release.
TEST_F(ListTest, ReplaceKeepsTheSlot) {
    object *a = make_at(ROCK, 6, 6);
    object *b = make_at(DAGGER, 6, 6);
    object *c = make_at(APPLE, 6, 6);
    object *fresh = make(ARROW);
    replace_object(b, fresh);
    EXPECT_EQ(pile(6, 6), (std::vector<object *>{c, fresh, a}));
    EXPECT_EQ(floor_list(), (std::vector<object *>{c, fresh, a}));
    EXPECT_EQ(fresh->place, OBJ_FLOOR);
    EXPECT_EQ(b->place, OBJ_FREE);
    EXPECT_TRUE(sanity_report().empty());
    dealloc_obj(b);

    monster mon = {};
    level.monster_list = &mon;
    object *m1 = make(ROCK);
    object *m2 = make(DAGGER);
    add_to_minv(&mon, m1);
    add_to_minv(&mon, m2);
    object *m3 = make(APPLE);
    // The dagger was added last and so heads the monster's inventory. Replacing it has to update
    // the list head, the link to the rock behind it and the pointer back to the carrier.
    replace_object(m2, m3);
    EXPECT_EQ(mon.inventory, m3);
    EXPECT_EQ(m3->next, m1);
    EXPECT_EQ(m3->link.carrier, &mon);
    EXPECT_TRUE(sanity_report().empty());
    dealloc_obj(m2);
    discard_minvent(&mon);
    level.monster_list = nullptr;
}

// Breaks one field at a time, looks for the matching report, then repairs the field so that the
// next report shows just the next fault.
TEST_F(ListTest, SanityCheckReportsMismatches) {
    object *obj = make_at(ROCK, 9, 9);
    // The rock is still linked on the floor but claims to be in the inventory. It is reached once
    // through the level list and once through its square, so two different lines must complain
    // about it.
    obj->place = OBJ_INVENT;
    auto lines = sanity_report();
    EXPECT_TRUE(reported(lines, "fobj sanity obj "));
    EXPECT_TRUE(reported(lines, "location sanity obj "));
    EXPECT_TRUE(reported(lines, " invent@(9,9): "));
    obj->place = OBJ_FLOOR;

    object *box = make_at(CHEST, 1, 1);
    object *inner = make(ROCK);
    add_to_container(box, inner);
    // The rock in the chest now names another object as its container. The mismatch has to be
    // found by walking down from the chest, which itself is on the floor list.
    inner->link.container = obj;
    lines = sanity_report();
    EXPECT_TRUE(reported(lines, "fobj sanity obj "));
    EXPECT_TRUE(reported(lines, " not in container "));
    inner->link.container = box;

    monster mon = {};
    monster other = {};
    level.monster_list = &mon;
    object *held = make(DAGGER);
    add_to_minv(&mon, held);
    held->link.carrier = &other;
    lines = sanity_report();
    EXPECT_TRUE(reported(lines, "minvent sanity obj "));
    EXPECT_TRUE(reported(lines, " not held by mon "));
    held->link.carrier = &mon;
    // An empty report here proves that all three faults were undone and left no trace of their
    // own.
    EXPECT_TRUE(sanity_report().empty());
    discard_minvent(&mon);
    level.monster_list = nullptr;
}

TEST_F(ListTest, WhereNames) {
    const char *names[] = {"free",    "floor",     "contained", "invent",
                           "minvent", "migrating", "buried",    "onbill"};
    // The array index is the value of the place constant, so the order of the names has to follow
    // the numbering. Values just outside, 8 and -1, must give a fallback name and not read past
    // the table.
    for (int i = 0; i < 8; i++) {
        EXPECT_STREQ(where_name(i), names[i]);
    }
    EXPECT_STREQ(where_name(8), "unknown");
    EXPECT_STREQ(where_name(-1), "unknown");
}

// Coins weigh one unit per hundred, rounded to the nearest: 150 gives (150 + 50) / 100 = 2, 49
// gives 0 and 50 gives 1. For 2147483647 the added 50 does not fit a 32-bit int, so the sum needs
// a wider type to reach 21474836.
TEST_F(ListTest, WeightRule) {
    object *gold = make(GOLD_PIECE);
    struct Coins {
        int quantity;
        int weight;
    } coins[] = {{150, 2}, {49, 0}, {50, 1}, {1, 0}, {2147483647, 21474836}};
    for (const Coins &c : coins) {
        SCOPED_TRACE(c.quantity);
        gold->quantity = c.quantity;
        EXPECT_EQ(weight(gold), c.weight);
    }
    dealloc_obj(gold);

    object *corpse = make(CORPSE, 2);
    corpse->species = PM_HOUSECAT;
    EXPECT_EQ(weight(corpse), 2 * mons[PM_HOUSECAT].cwt);
    // A million corpses would weigh far more than the limit, so the result stops at 32767 instead
    // of wrapping round.
    corpse->quantity = 1000000;
    EXPECT_EQ(weight(corpse), 32767);
    dealloc_obj(corpse);

    object *statue = make(STATUE);
    statue->species = PM_HUMAN;
    // The multiplication comes before the integer division; dividing first would lose half a unit
    // for an odd body weight and then triple the loss.
    EXPECT_EQ(weight(statue), 3 * mons[PM_HUMAN].cwt / 2);
    dealloc_obj(statue);

    object *box = make(LARGE_BOX);
    box->enchantment = 1; // the cat is in it
    EXPECT_EQ(weight(box), objects[LARGE_BOX].weight + 200);
    dealloc_obj(box);
}

// The load weighs 100, so the contents column shows the rule directly. Half counts when uncursed,
// a quarter when blessed and double when cursed. For the artifact it is a third, a sixth and four
// times, with fractions rounded up: 100 / 3 gives 34 and 100 / 6 gives 17.
TEST_F(ListTest, BagOfHoldingWeighsItsContentsByCurseState) {
    object *bag = make(BAG_OF_HOLDING);
    object *load = make(ROCK, 10);
    load->total_weight = static_cast<uint32_t>(weight(load));
    int s = weight(load);
    ASSERT_EQ(s, 100);
    add_to_container(bag, load);
    int base = objects[BAG_OF_HOLDING].weight;
    struct Case {
        const char *what;
        bool cursed, blessed;
        int artifact;
        int contents;
    } cases[] = {
        {"uncursed", false, false, 0, 50},
        {"blessed", false, true, 0, 25},
        {"cursed", true, false, 0, 200},
        {"cursed artifact", true, false, ART_WALLET_OF_PERSEUS, 400},
        {"blessed artifact", false, true, ART_WALLET_OF_PERSEUS, 17},
        {"uncursed artifact", false, false, ART_WALLET_OF_PERSEUS, 34},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bag->cursed = c.cursed;
        bag->blessed = c.blessed;
        bag->artifact = static_cast<int8_t>(c.artifact);
        EXPECT_EQ(weight(bag), base + c.contents);
    }
    bag->artifact = 0;
    // changing the curse state re-weighs the bag at once
    bag->cursed = 0;
    bag->blessed = 0;
    // No weight call follows: curse and bless have to refresh total_weight themselves, because a
    // changed state changes what the contents count for. Going from cursed to blessed takes the
    // load from 200 to 25.
    curse(bag);
    EXPECT_EQ(bag->total_weight, static_cast<uint32_t>(base + 200));
    bless(bag);
    EXPECT_EQ(bag->total_weight, static_cast<uint32_t>(base + 25));
    free_tree(bag);
}

TEST_F(ListTest, BlessOrCurseLeavesAChosenStateAlone) {
    // The outcome for a plain object is random, so one pass would prove little. With a chance of 1
    // the plain rock must end up blessed or cursed, but not both, while the rocks that already
    // have a state keep it.
    for (int i = 0; i < 200; i++) {
        object *b = make(ROCK);
        b->blessed = 1;
        blessorcurse(b, 1);
        EXPECT_TRUE(b->blessed);
        EXPECT_FALSE(b->cursed);
        object *c = make(ROCK);
        c->cursed = 1;
        blessorcurse(c, 1);
        EXPECT_TRUE(c->cursed);
        EXPECT_FALSE(c->blessed);
        object *plain = make(ROCK);
        blessorcurse(plain, 1); // always one or the other
        EXPECT_NE(plain->blessed, plain->cursed);
        for (object *o : {b, c, plain}) {
            dealloc_obj(o);
        }
    }
}

// The luck bonus depends on stones in the hero's inventory. Cursing the one on the floor must
// leave it at 0, although the same call on a carried stone sets it to -3.
TEST_F(ListTest, LuckFollowsOnlyCarriedLuckstones) {
    object *floor_stone = make_at(LUCKSTONE, 2, 2);
    u.luck_bonus = 0;
    curse(floor_stone);
    EXPECT_EQ(u.luck_bonus, 0);

    object *stone = make(LUCKSTONE);
    stone->place = OBJ_INVENT;
    invent = stone;
    curse(stone);
    EXPECT_EQ(u.luck_bonus, -3);
    bless(stone);
    EXPECT_EQ(u.luck_bonus, 3);
    unbless(stone);
    EXPECT_EQ(u.luck_bonus, 3); // a plain luckstone still keeps luck
    EXPECT_EQ(bcsign(stone), 0);
    curse(stone);
    EXPECT_EQ(bcsign(stone), -1);
    // Uncursing brings the bonus from -3 straight back to 3, since a carried stone that is merely
    // not cursed counts like a blessed one.
    uncurse(stone);
    EXPECT_EQ(u.luck_bonus, 3);
}

// Two blessed stones count 2 apiece and one plain stone counts 1, which makes 5. Cursing the
// single stone turns its share into -2, which makes 2. Changing either stack has to recount the
// whole inventory, because the other one contributes as well.
TEST_F(ListTest, HealthstonesSetTheHealthBonus) {
    object *a = make(HEALTHSTONE, 2);
    object *b = make(HEALTHSTONE, 1);
    a->place = b->place = OBJ_INVENT;
    a->next = b;
    invent = a;
    bless(a);
    EXPECT_EQ(u.health_bonus, 2 * 2 + 1);
    curse(b);
    EXPECT_EQ(u.health_bonus, 2 * 2 - 2);
}

TEST_F(ListTest, CorpseOnIceAgesAtHalfSpeed) {
    monstermoves = 1000;
    level.cells[30][10].terrain = TER_ICE;
    object *corpse = mksobj(CORPSE, false, false);
    // Timers that came with the new corpse are dropped, so the one started below, due on turn
    // 1100, is the sole timer and its due turn is known.
    obj_stop_timers(corpse);
    corpse->species = PM_HUMAN;
    corpse->age = 1000;
    start_timer(100, TIMER_OBJECT, TT_ROT_CORPSE, corpse);

    // Landing on ice marks the corpse through recharge_count. The stored age stays as it was; the
    // slower ageing is worked out when somebody asks or when the corpse leaves the ice.
    place_object(corpse, 30, 10);
    EXPECT_EQ(corpse->recharge_count, 1);
    EXPECT_EQ(corpse->age, 1000);
    EXPECT_EQ(corpse->timer_count, 1);
    EXPECT_EQ(peek_at_iced_corpse_age(corpse), 1000);

    monstermoves = 1060; // 60 turns on the ice count as 30
    // The age is a turn stamp, so a corpse is made younger by moving the stamp forward: 1000 + 60
    // / 2 = 1030, and 1060 - 1030 leaves 30 turns of ageing. Peeking computes this without storing
    // it.
    EXPECT_EQ(peek_at_iced_corpse_age(corpse), 1030);
    obj_ice_effects(30, 10, false); // still on ice: nothing changes
    EXPECT_EQ(corpse->age, 1000);
    remove_object(corpse);
    EXPECT_EQ(corpse->recharge_count, 0);
    EXPECT_EQ(corpse->age, 1030);
    // 100 turns to go before, 30 of them used up on the ice
    EXPECT_EQ(stop_timer(TT_ROT_CORPSE, corpse), 1060 + 70);
    dealloc_obj(corpse);
}

TEST_F(ListTest, IceMeltingRestoresTheClock) {
    monstermoves = 500;
    level.cells[31][10].terrain = TER_ICE;
    object *corpse = mksobj(CORPSE, false, false);
    obj_stop_timers(corpse);
    corpse->age = 500;
    start_timer(40, TIMER_OBJECT, TT_MOLDY_CORPSE, corpse);
    place_object(corpse, 31, 10);
    EXPECT_EQ(corpse->recharge_count, 1);
    // The terrain has to change before obj_ice_effects is called, because the function looks at
    // what the square is now; on a square that is still ice it changes nothing.
    level.cells[31][10].terrain = TER_ROOM;
    obj_ice_effects(31, 10, false);
    EXPECT_EQ(corpse->recharge_count, 0);
    // No turn passed on the ice, so going on and off it must cancel out exactly: 500 + 40 = 540.
    EXPECT_EQ(stop_timer(TT_MOLDY_CORPSE, corpse), 540);
    remove_object(corpse);
    dealloc_obj(corpse);
}

TEST_F(ListTest, DiscardingAMonsterInventorySavesTheAmulet) {
    monster mon = {};
    mon.species_number = PM_HUMAN;
    mon.x = 14;
    mon.y = 7;
    object *bag = make(SACK);
    object *amulet = make(AMULET_OF_YENDOR);
    object *rock = make(ROCK);
    add_to_container(bag, amulet);
    add_to_container(bag, rock);
    add_to_minv(&mon, bag);
    add_to_minv(&mon, make(DAGGER));
    // Drops anything captured earlier, so that the first line checked below is the one that
    // discard_minvent produced.
    captured_lines().clear();
    // The amulet sits one level down, inside the sack, so it has to be pulled out before the sack
    // goes. It lands on the monster's square, (14,7), while the sack, rock and dagger are gone.
    discard_minvent(&mon);
    EXPECT_EQ(mon.inventory, nullptr);
    EXPECT_EQ(pile(14, 7), (std::vector<object *>{amulet}));
    EXPECT_EQ(amulet->place, OBJ_FLOOR);
    ASSERT_FALSE(captured_lines().empty());
    EXPECT_NE(captured_lines()[0].find(" discarded from "), std::string::npos);
    EXPECT_TRUE(sanity_report().empty());
}

TEST_F(ListTest, IndestructibleObjectsAreFoundDeepInside) {
    object *chest = make(CHEST);
    object *sack = make(SACK);
    object *key = make(SKELETON_KEY);
    key->artifact = ART_KEY_OF_NEUTRALITY;
    add_to_container(sack, key);
    add_to_container(chest, make(ROCK));
    add_to_container(chest, sack);
    // The search goes down through the sack inside the chest and hands the key back detached. The
    // caller owns it then, and a second call returns null because the remaining rock does not
    // qualify.
    EXPECT_EQ(container_extract_indestructable(chest), key);
    EXPECT_EQ(key->place, OBJ_FREE);
    EXPECT_EQ(sack->contents, nullptr);
    EXPECT_EQ(container_extract_indestructable(chest), nullptr);
    dealloc_obj(key);
    free_tree(chest);
}

TEST_F(ListTest, BillDummyStaysBehind) {
    object *potion = make_at(POT_WATER, 4, 4);
    potion->unpaid = 1;
    // The two potions differ in where they are. The one on the floor is marked free of charge once
    // it is no longer unpaid, the carried one is not.
    bill_dummy_object(potion);
    EXPECT_FALSE(potion->unpaid);
    EXPECT_TRUE(potion->free_of_charge);

    object *carried = make(POT_WATER);
    carried->unpaid = 1;
    carried->place = OBJ_INVENT;
    invent = carried;
    bill_dummy_object(carried);
    EXPECT_FALSE(carried->unpaid);
    EXPECT_FALSE(carried->free_of_charge);
}

// Adding four bytes of extra data yields another record that takes the old one's slot in the pile.
// The pointer passed in must not be used afterwards, just the returned one.
TEST_F(ListTest, AttachingAMonsterIdGrowsTheRecord) {
    object *plain = make_at(ROCK, 8, 8);
    object *with_id = obj_attach_mid(plain, 0x01020304u);
    ASSERT_NE(with_id, nullptr);
    EXPECT_EQ(with_id->extra_length, 4);
    EXPECT_EQ(with_id->attachment, OATTACHED_M_ID);
    uint32_t got = 0;
    // The id is copied out byte by byte, as reading it through a uint32_t pointer would rely on
    // the extra bytes being suitably aligned.
    std::memcpy(&got, obj_extra(with_id), 4);
    EXPECT_EQ(got, 0x01020304u);
    EXPECT_EQ(pile(8, 8), (std::vector<object *>{with_id}));

    object *named = oname(make(ROCK), "Pebble");
    // The name has to survive the move into the larger record, next to the newly stored id.
    named = obj_attach_mid(named, 77);
    EXPECT_STREQ(obj_name(named), "Pebble");
    std::memcpy(&got, obj_extra(named), 4);
    EXPECT_EQ(got, 77u);
    dealloc_obj(named);

    // A null object and an id of 0 are both refused with null, and the refused record stays linked
    // in its pile, as the consistency check at the end confirms.
    EXPECT_EQ(obj_attach_mid(nullptr, 5), nullptr);
    EXPECT_EQ(obj_attach_mid(with_id, 0), nullptr);
    EXPECT_EQ(get_mtraits(with_id, false), nullptr); // an id, not a monster
    EXPECT_TRUE(sanity_report().empty());
}

TEST_F(ListTest, FlammableAndRottableByMaterial) {
    struct Case {
        int kind;
        bool flammable, rottable;
    } cases[] = {
        {SACK, true, true},        {LONG_SWORD, false, false}, {APPLE, true, true},
        {POT_WATER, false, false}, {CREDIT_CARD, true, false}, {SCR_LIGHT, true, true},
        {ROCK, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(obj_actual_name(c.kind));
        object *obj = make(c.kind);
        EXPECT_EQ(is_flammable(obj), c.flammable);
        EXPECT_EQ(is_rottable(obj), c.rottable);
        dealloc_obj(obj);
    }
    // whatever the shuffled appearance is made of, fire does not burn these
    for (int kind : {WAN_FIRE, RIN_FIRE_RESISTANCE}) {
        SCOPED_TRACE(obj_actual_name(kind));
        // Each seed deals the appearances anew, and with them what the wand and the ring are made
        // of. Twenty deals give a rule that looked at the material alone a good chance of being
        // caught.
        for (unsigned seed = 1; seed <= 20; seed++) {
            srandom(seed);
            init_objects();
            object *obj = make(kind);
            EXPECT_FALSE(is_flammable(obj));
            dealloc_obj(obj);
        }
    }
}

TEST_F(ListTest, RandomPlacingAndTakingKeepsListAndPilesInStep) {
    std::vector<object *> loose;
    std::vector<object *> placed;
    for (int i = 0; i < 60; i++) {
        // Every fifth object is a boulder, 12 of the 60. Since boulders are inserted differently
        // from other objects, the piles have to mix both.
        loose.push_back(make(i % 5 == 0 ? BOULDER : ROCK));
    }
    for (int step = 0; step < 2000; step++) {
        // Putting is forced while nothing is placed and ruled out when nothing is loose. The list
        // chosen from is therefore not empty, and the modulo below cannot divide by zero.
        bool put = placed.empty() || (!loose.empty() && random() % 2);
        if (put) {
            size_t k = static_cast<size_t>(random()) % loose.size();
            object *obj = loose[k];
            loose.erase(loose.begin() + static_cast<long>(k));
            // Three squares for sixty objects make tall piles, so that removals often hit the
            // middle of a chain.
            place_object(obj, 40 + static_cast<int>(random() % 3), 10);
            placed.push_back(obj);
        } else {
            size_t k = static_cast<size_t>(random()) % placed.size();
            object *obj = placed[k];
            placed.erase(placed.begin() + static_cast<long>(k));
            obj_extract_self(obj);
            ASSERT_EQ(obj->place, OBJ_FREE);
            loose.push_back(obj);
        }
        // the level list holds exactly the placed objects, each once, in its own pile
        std::vector<object *> list = floor_list();
        std::vector<object *> want = placed;
        // Just membership is compared here, so both sides are sorted by pointer. An object that
        // was lost or linked twice would make the lists differ.
        std::sort(list.begin(), list.end());
        std::sort(want.begin(), want.end());
        ASSERT_EQ(list, want);
        size_t in_piles = 0;
        for (int x = 40; x < 43; x++) {
            std::vector<object *> p = pile(x, 10);
            in_piles += p.size();
            for (size_t i = 0; i < p.size(); i++) {
                ASSERT_EQ(p[i]->x, x);
                ASSERT_EQ(p[i]->place, OBJ_FLOOR);
            }
        }
        // The level list was checked above. Equal totals here mean the piles hold as many objects
        // as were placed, and the loop has shown that they lie on their own square.
        ASSERT_EQ(in_piles, placed.size());
    }
    EXPECT_TRUE(sanity_report().empty());
    for (object *obj : loose) {
        dealloc_obj(obj);
    }
}

} // namespace
