// Making objects: bundle sizes, container contents, gold, identities, corpse timers and the
// answers to bad kind and species numbers.
#include "mkobj_fixture.h"

#include <set>

namespace {

using CreateTest = ObjectTest;

// Stops whichever corpse timer the object has; its callback, or -1.
int take_corpse_timer(object *obj, long *due) {
    // Timers are tried in this order and the search ends at the first one found, so a corpse
    // holding two would keep the second. The helper reads a zero from stop_timer as "no such
    // timer".
    for (short k : {TT_ROT_CORPSE, TT_MOLDY_CORPSE, TT_REVIVE_MON}) {
        if (long when = stop_timer(k, obj)) {
            *due = when;
            return k;
        }
    }
    // On this path due is left untouched, which is why callers initialise it before the call.
    return -1;
}

TEST_F(CreateTest, MissilesComeInBundlesOfSixToEleven) {
    for (int kind :
         {ARROW, ELVEN_ARROW, YA, BULLET, SHOTGUN_SHELL, CROSSBOW_BOLT, DART, SHURIKEN}) {
        SCOPED_TRACE(obj_actual_name(kind));
        std::set<int> seen;
        for (int i = 0; i < 300; i++) {
            // The bundles stay on the square where they are made; TearDown empties
            // level.object_list, so the loop frees nothing itself.
            object *obj = mksobj_at(kind, 10, 10, true, false);
            ASSERT_NE(obj, nullptr);
            ASSERT_GE(obj->quantity, 6);
            ASSERT_LE(obj->quantity, 11);
            // The weight stored in the record has to agree with what weight() works out afresh for
            // the whole bundle, so a size chosen after the weight was set would show up here.
            EXPECT_EQ(obj->total_weight, static_cast<uint32_t>(weight(obj)));
            seen.insert(obj->quantity);
        }
        EXPECT_EQ(seen.size(), 6u); // every size from 6 to 11 turns up
    }
}

TEST_F(CreateTest, OtherWeaponsLieSingly) {
    for (int kind : {DAGGER, ELVEN_DAGGER, SLING, BOOMERANG, BOW, LONG_SWORD, PISTOL}) {
        SCOPED_TRACE(obj_actual_name(kind));
        for (int i = 0; i < 200; i++) {
            object *obj = mksobj_at(kind, 10, 10, true, false);
            ASSERT_NE(obj, nullptr);
            ASSERT_EQ(obj->quantity, 1);
        }
    }
}

// What a sack may hold depends on two globals together: at moves 1 an object counts as starting
// kit unless in_mklev says the level is still being built.
TEST_F(CreateTest, SackHoldsZeroOrOneInTheDungeonAndNothingInTheStartingKit) {
    struct Case {
        const char *what;
        int moves;
        bool in_mklev;
        int max;
    } cases[] = {
        {"found in the dungeon", 100, false, 1},
        {"made with the first level", 1, true, 1},
        {"starting inventory", 1, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp gives moves 100 and in_mklev false only once per test, so both are set again for
        // each case.
        moves = c.moves;
        in_mklev = c.in_mklev;
        for (int kind : {SACK, OILSKIN_SACK}) {
            std::set<int> counts;
            for (int i = 0; i < 300; i++) {
                object *sack = mksobj_at(kind, 5, 5, true, false);
                ASSERT_NE(sack, nullptr);
                int n = count_contents(sack);
                ASSERT_LE(n, c.max);
                counts.insert(n);
            }
            // The set holds distinct counts, so a maximum of 1 needs both 0 and 1 (size 2), while
            // a maximum of 0 needs just 0 (size 1).
            EXPECT_EQ(counts.size(), static_cast<size_t>(c.max + 1)); // 0 and 1 both happen
        }
    }
}

TEST_F(CreateTest, BagOfHoldingNeverHoldsBagsOfHoldingTricksOrCancellation) {
    int wands = 0;
    for (int i = 0; i < 3000; i++) {
        object *bag = mksobj_at(BAG_OF_HOLDING, 5, 5, true, false);
        ASSERT_NE(bag, nullptr);
        ASSERT_LE(count_contents(bag), 1);
        for (object *o = bag->contents; o; o = o->next) {
            ASSERT_NE(o->kind, BAG_OF_HOLDING);
            ASSERT_NE(o->kind, BAG_OF_TRICKS);
            ASSERT_NE(o->kind, WAN_CANCELLATION);
            ASSERT_EQ(o->place, OBJ_CONTAINED);
            // Contents point back to their container through link.container; the same link member
            // serves as next_here for objects on the floor.
            ASSERT_EQ(o->link.container, bag);
            wands += o->class_code == WAND_CLASS;
        }
        EXPECT_EQ(bag->total_weight, static_cast<uint32_t>(weight(bag)));
    }
    // Without this lower bound the checks in the loop would also pass if the bags came out empty
    // or never held a wand.
    EXPECT_GT(wands, 20); // wands do go in, just never that one
}

TEST_F(CreateTest, BoxContentCountsFollowTheirBase) {
    struct Case {
        int kind;
        int max;
    } cases[] = {{LARGE_BOX, 3}, {CHEST, 5}, {ICE_BOX, 20}, {MEDICAL_KIT, 60}};
    for (const Case &c : cases) {
        SCOPED_TRACE(obj_actual_name(c.kind));
        int top = 0;
        for (int i = 0; i < 150; i++) {
            object *box = mksobj_at(c.kind, 5, 5, true, false);
            int n = count_contents(box);
            // This counts records, not items. Stacking can only lower that number, so the limit
            // holds for the stacking containers too.
            ASSERT_LE(n, c.max);
            // like items stack (the kit's small items, an ice box's corpses of one species),
            // so those are counted one by one
            bool stacks = c.kind == MEDICAL_KIT || c.kind == ICE_BOX;
            // Two corpses merged into one record would count as 1 in n but as 2 in count_items,
            // and the check on the largest fill needs the 2.
            top = std::max(top, stacks ? count_items(box) : n);
        }
        // Integer division gives the fill that some box must reach: 2 of 3, 3 of 5, 15 of 20 and
        // 45 of 60.
        EXPECT_GE(top, c.max * 3 / 4);
    }
}

TEST_F(CreateTest, IceBoxCorpsesHaveAgeZeroAndNoTimers) {
    for (int i = 0; i < 40; i++) {
        object *box = mksobj_at(ICE_BOX, 5, 5, true, false);
        for (object *o = box->contents; o; o = o->next) {
            ASSERT_EQ(o->kind, CORPSE);
            EXPECT_EQ(o->age, 0);
            EXPECT_EQ(o->timer_count, 0);
            long due = 0;
            // The object's own timer_count and the timer queue are separate records, so the queue
            // is asked as well.
            EXPECT_EQ(take_corpse_timer(o, &due), -1);
        }
    }
}

TEST_F(CreateTest, MedicalKitHoldsOnlyPhialsBandagesAndPills) {
    for (int i = 0; i < 20; i++) {
        object *kit = mksobj_at(MEDICAL_KIT, 5, 5, true, false);
        for (object *o = kit->contents; o; o = o->next) {
            ASSERT_TRUE(o->kind == PHIAL || o->kind == BANDAGE || o->kind == PILL);
            ASSERT_FALSE(o->invisible);
        }
    }
}

TEST_F(CreateTest, StartingMedicalKitIsNeverEmpty) {
    // With in_mklev still false from SetUp, moves 1 makes this the starting-kit case. At the
    // fixture's usual 100 moves the kit would count as found in the dungeon.
    moves = 1;
    for (int i = 0; i < 100; i++) {
        object *kit = mksobj_at(MEDICAL_KIT, 5, 5, true, false);
        ASSERT_GE(count_contents(kit), 1);
    }
}

TEST_F(CreateTest, GoldInBoxesScalesWithDifficulty) {
    for (int depth : {1, 10}) {
        SCOPED_TRACE(depth);
        set_depth(depth);
        int coins = 0;
        for (int i = 0; i < 400; i++) {
            object *box = mksobj_at(CHEST, 5, 5, true, false);
            int stacks = 0;
            for (object *o = box->contents; o; o = o->next) {
                if (o->class_code == COIN_CLASS) {
                    coins++;
                    // The count is raised inside the check, so a second coin record in the same
                    // chest fails at once.
                    ASSERT_EQ(++stacks, 1); // the coins of one chest stack together
                    ASSERT_GE(o->quantity, 1);
                    // The bound is 3000 coins at depth 1 (5 * 6 * 100) and 7500 at depth 10 (5 *
                    // 15 * 100).
                    ASSERT_LE(o->quantity, 5 * (depth + 5) * 100); // at most five draws
                    // A hundred coins weigh one unit, rounded to the nearest: 49 coins weigh 0, 50
                    // weigh 1 and 150 weigh 2.
                    ASSERT_EQ(o->total_weight, static_cast<uint32_t>((o->quantity + 50) / 100));
                }
                ASSERT_NE(o->kind, ROCK); // rocks become gems or grey stones
            }
        }
        EXPECT_GT(coins, 0);
    }
}

TEST_F(CreateTest, GoldPilesGrowWithDepth) {
    for (int depth : {1, 4, 12, 25}) {
        SCOPED_TRACE(depth);
        set_depth(depth);
        int most = 0;
        for (int i = 0; i < 400; i++) {
            // An amount of 0 asks mkgold to choose one from the depth; a positive amount is used
            // as given.
            object *gold = mkgold(0, 3, 3);
            ASSERT_NE(gold, nullptr);
            ASSERT_EQ(gold->kind, GOLD_PIECE);
            ASSERT_GE(gold->quantity, 2);
            // The range runs from 2 to 91 at depth 1 and from 2 to 811 at depth 25.
            ASSERT_LE(gold->quantity, 1 + (depth + 2) * 30);
            most = std::max<int>(most, gold->quantity);
            // The pile has to leave the square before the next round. Otherwise the next gold
            // would join it, and the growing sum would break the upper bound.
            obj_extract_self(gold);
            dealloc_obj(gold);
        }
        // Some draw must pass the middle of the range, 45 at depth 1, which shows that the amount
        // really spreads with depth and does not merely stay under the bound.
        EXPECT_GT(most, (depth + 2) * 30 / 2);
    }
}

TEST_F(CreateTest, GoldOnASquareJoinsThePileThere) {
    object *first = mkgold(120, 3, 3);
    object *again = mkgold(80, 3, 3);
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->quantity, 200);
    // 200 coins give (200 + 50) / 100 = 2, so the weight is worked out again for the joined pile.
    EXPECT_EQ(again->total_weight, 2u);
    EXPECT_EQ(pile(3, 3).size(), 1u);
    // a pile at the very top is held there, not wrapped
    object *big = mkgold(2147483000, 4, 4);
    // The sum would be 2147484000, which is 353 above INT32_MAX. The return value is not needed
    // because the gold joins the record that big already points to.
    mkgold(1000, 4, 4);
    EXPECT_EQ(big->quantity, INT32_MAX);
}

TEST_F(CreateTest, IdentitiesComeFromTheGameCounterAndSkipZero) {
    flags.next_ident = 41;
    object *a = mksobj(ROCK, false, false);
    object *b = mksobj(ROCK, false, false);
    EXPECT_EQ(a->id, 41u);
    EXPECT_EQ(b->id, 42u);
    EXPECT_EQ(flags.next_ident, 43u);

    // The counter starts at its last 32-bit value: c takes 0xFFFFFFFF, the next step wraps to 0,
    // which is passed over, so d gets 1 and the counter rests at 2.
    flags.next_ident = 0xFFFFFFFFu;
    object *c = mksobj(ROCK, false, false);
    object *d = mksobj(ROCK, false, false);
    EXPECT_EQ(c->id, 0xFFFFFFFFu);
    EXPECT_EQ(d->id, 1u);
    EXPECT_EQ(flags.next_ident, 2u);
    // mksobj places these on no list, so TearDown would not find them and they are freed here.
    for (object *o : {a, b, c, d}) {
        dealloc_obj(o);
    }
}

TEST_F(CreateTest, ChargeableRingsAreNeverPlusZero) {
    int cursed_negative = 0;
    int negative = 0;
    for (int kind : {RIN_PROTECTION, RIN_GAIN_STRENGTH, RIN_INCREASE_DAMAGE}) {
        // The loop below only means something for kinds that carry an enchantment, so the flag is
        // checked first.
        ASSERT_TRUE(objects_flag(kind, KF_CHARGEABLE));
        for (int i = 0; i < 400; i++) {
            object *ring = mksobj_at(kind, 2, 2, true, false);
            ASSERT_NE(ring->enchantment, 0);
            if (ring->enchantment < 0) {
                negative++;
                cursed_negative += ring->cursed;
            }
        }
    }
    ASSERT_GT(negative, 0);
    // Multiplying both sides avoids integer division and asks for more than 60 percent: of 100
    // negative rings at least 61 must be cursed. That leaves room for chance below the expected
    // 80.
    EXPECT_GT(cursed_negative * 10, negative * 6); // four in five of them are cursed
}

TEST_F(CreateTest, CorpseTimers) {
    // made without init it still rots
    object *plain = mksobj_at(CORPSE, 4, 4, false, false);
    EXPECT_EQ(plain->timer_count, 1);
    long due = 0;
    int action = take_corpse_timer(plain, &due);
    EXPECT_TRUE(action == TT_ROT_CORPSE || action == TT_MOLDY_CORPSE);
    // Due times are absolute turns, not delays, so they are compared with monstermoves, which
    // SetUp puts at 100.
    EXPECT_GT(due, monstermoves);
    EXPECT_LE(due, monstermoves + 400);

    for (int mndx : {PM_LIZARD, PM_LICHEN}) {
        SCOPED_TRACE(mons[mndx].mname);
        object *keeps = mkcorpstat(CORPSE, nullptr, mndx, 4, 4, false);
        ASSERT_NE(keeps, nullptr);
        EXPECT_EQ(keeps->species, mndx);
        EXPECT_EQ(keeps->timer_count, 0);
    }

    for (int mndx : {PM_DEATH, PM_PESTILENCE, PM_FAMINE}) {
        SCOPED_TRACE(mons[mndx].mname);
        object *rider = mkcorpstat(CORPSE, nullptr, mndx, 4, 4, false);
        ASSERT_EQ(rider->timer_count, 1);
        // The revive timer is asked for by name. Had a rotting timer been started instead,
        // stop_timer would give 0 and the lower bound, turn 112 here, would fail.
        long when = stop_timer(TT_REVIVE_MON, rider);
        EXPECT_GE(when, monstermoves + 12);
        EXPECT_LE(when, monstermoves + 500);
    }
}

TEST_F(CreateTest, AnOldCorpseRotsSoon) {
    // At turn 1000 the age of 100 set below makes the corpse 900 turns old; at the fixture's turn
    // 100 it would be brand new.
    monstermoves = 1000;
    object *corpse = mksobj(CORPSE, false, false);
    // mksobj has already started a timer, and it goes first so that each start_corpse_timeout
    // below begins with none pending.
    obj_stop_timers(corpse);
    // The species is set by hand because mksobj may pick one at random, and lizards and lichens,
    // for instance, get no timer.
    corpse->species = PM_HUMAN;
    corpse->age = 100; // far past the rot age
    for (int i = 0; i < 30; i++) {
        start_corpse_timeout(corpse);
        long due = 0;
        // Taking the timer also removes it, which leaves the corpse ready for the next round.
        int action = take_corpse_timer(corpse, &due);
        if (action == TT_ROT_CORPSE) {
            EXPECT_LE(due - monstermoves, 10 * 10); // a small random variation only
        } else {
            // A moldy timer is accepted with any due time, but a result of -1, meaning that no
            // timer was started, fails here.
            EXPECT_EQ(action, TT_MOLDY_CORPSE);
        }
    }
    dealloc_obj(corpse);
}

TEST_F(CreateTest, BouldersInSokobanAreNeverInvisible) {
    auto count_invisible = [](int kind) {
        int n = 0;
        // The checks for more than zero need enough draws for an invisible object to turn up at
        // least once. SetUp fixes the seed, so a run can be repeated.
        for (int i = 0; i < 20000; i++) {
            object *obj = mksobj(kind, false, false);
            n += obj->invisible;
            dealloc_obj(obj);
        }
        return n;
    };
    EXPECT_GT(count_invisible(BOULDER), 0);
    EXPECT_EQ(count_invisible(MUMMY_WRAPPING), 0);
    EXPECT_EQ(count_invisible(GOLD_PIECE), 0);
    // Dungeon 1 is the one the fixture enters as sokoban_dnum; only the dungeon number changes the
    // outcome here.
    u.level_now = {1, 2};
    EXPECT_EQ(count_invisible(BOULDER), 0);
    // Rocks on the same level still turn invisible now and then, so the exception belongs to
    // boulders and not to the whole level.
    EXPECT_GT(count_invisible(ROCK), 0);
}

// The class alone does not settle look_known: plate mail starts known while two of the shields do
// not, so the table lists several kinds of armor.
TEST_F(CreateTest, AppearanceKnowledgeByClass) {
    struct Case {
        int kind;
        bool look_known;
    } cases[] = {
        {LONG_SWORD, false},
        {WAN_LIGHT, false},
        {RIN_HUNGER, false},
        {POT_WATER, false},
        {SCR_LIGHT, false},
        {DIAMOND, false},
        {SPE_LIGHT, false},
        {SACK, false},
        {PLATE_MAIL, true},
        {ELVEN_SHIELD, false},
        {SHIELD_OF_REFLECTION, false},
        {APPLE, true},
        {AMULET_OF_ESP, true},
        {GOLD_PIECE, true},
        {BOULDER, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(obj_actual_name(c.kind));
        object *obj = mksobj(c.kind, false, false);
        EXPECT_EQ(static_cast<bool>(obj->look_known), c.look_known);
        // detail_known starts true exactly for kinds without KF_HAS_DETAIL, since they have
        // nothing further to learn.
        EXPECT_EQ(static_cast<bool>(obj->detail_known), !objects_flag(c.kind, KF_HAS_DETAIL));
        dealloc_obj(obj);
    }
}

TEST_F(CreateTest, RandomClassesFollowTheirTables) {
    std::set<int> outside;
    for (int i = 0; i < 3000; i++) {
        object *obj = mkobj(0, false);
        ASSERT_NE(obj, nullptr);
        outside.insert(obj->class_code);
        // A random object may be a container, so its contents are freed before the object itself.
        free_tree(obj);
    }
    EXPECT_EQ(outside.count(AMULET_CLASS), 0u);
    EXPECT_EQ(outside.size(), 10u);

    // The fixture marks dungeon 2 as hellish, and that switches mkobj to another table of classes.
    u.level_now = {2, 3}; // Gehennom
    std::set<int> inside;
    for (int i = 0; i < 3000; i++) {
        object *obj = mkobj(0, false);
        inside.insert(obj->class_code);
        free_tree(obj);
    }
    EXPECT_EQ(inside.count(SPBOOK_CLASS), 0u);
    EXPECT_EQ(inside.count(AMULET_CLASS), 1u);
}

TEST_F(CreateTest, MkobjOfAClassStaysInIt) {
    for (int oclass = WEAPON_CLASS; oclass <= VENOM_CLASS; oclass++) {
        if (oclass == COIN_CLASS || oclass == BALL_CLASS || oclass == CHAIN_CLASS) {
            continue; // single-kind classes are made by kind
        }
        SCOPED_TRACE(oclass);
        for (int i = 0; i < 100; i++) {
            object *obj = mkobj(oclass, false);
            ASSERT_NE(obj, nullptr);
            ASSERT_EQ(obj->class_code, oclass);
            ASSERT_NE(obj_actual_name(obj->kind), nullptr);
            free_tree(obj);
        }
    }
}

TEST_F(CreateTest, RndClassStaysInItsRange) {
    for (int i = 0; i < 500; i++) {
        int k = rnd_class(DILITHIUM_CRYSTAL, LOADSTONE);
        ASSERT_GE(k, DILITHIUM_CRYSTAL);
        ASSERT_LE(k, LOADSTONE);
        int w = rnd_class(WAN_LIGHT, WAN_FIREBALL);
        ASSERT_GE(w, WAN_LIGHT);
        ASSERT_LE(w, WAN_FIREBALL);
    }
    EXPECT_EQ(rnd_class(ROCK, ROCK), ROCK);
    // The upper end lies beyond the object table, so the range must be cut back to its last two
    // kinds.
    int clipped = rnd_class(NUM_OBJECTS - 2, NUM_OBJECTS + 40);
    EXPECT_GE(clipped, NUM_OBJECTS - 2);
    EXPECT_LT(clipped, NUM_OBJECTS);
}

TEST_F(CreateTest, RandomSpeciesAreGeneratable) {
    for (int i = 0; i < 2000; i++) {
        int m = rndmonnum();
        ASSERT_GE(m, 0);
        // Species from NUM_RANDOM_SPECIES upward exist but are outside what the random choice may
        // return.
        ASSERT_LT(m, NUM_RANDOM_SPECIES);
        ASSERT_FALSE(mons[m].geno & BIRTH_NEVER_RANDOM);
        ASSERT_FALSE(mons[m].geno & BIRTH_ONLY_IN_GEHENNOM); // the hero is not in Gehennom
    }
}

TEST_F(CreateTest, BadKindNumbersMakeNothing) {
    // The values lie just outside both ends of the table and far from it. 40000 also exceeds a
    // signed 16-bit number, where it would turn into -25536.
    for (int kind : {-1, -32768, NUM_OBJECTS, NUM_OBJECTS + 1, 40000}) {
        SCOPED_TRACE(kind);
        // Cleared for each kind, so a message from an earlier one cannot satisfy the check below.
        captured_lines().clear();
        EXPECT_EQ(mksobj(kind, true, false), nullptr);
        EXPECT_EQ(mksobj(kind, false, false), nullptr);
        EXPECT_EQ(mksobj_at(kind, 3, 3, true, false), nullptr);
        EXPECT_FALSE(captured_lines().empty());
    }
    // mksobj_at must give up before placing anything, so the floor list is still empty after all
    // the bad kinds.
    EXPECT_EQ(level.object_list, nullptr);

    captured_lines().clear();
    // Kind 0 lies inside the table, so it gets past the range check and is turned down later,
    // while being initialised, with a message of its own.
    EXPECT_EQ(mksobj(STRANGE_OBJECT, true, false), nullptr);
    ASSERT_FALSE(captured_lines().empty());
    EXPECT_EQ(captured_lines()[0], "impossible mkobj 0, sym '\x01'.");
}

TEST_F(CreateTest, BadSpeciesNumbersAreIgnored) {
    for (int mndx : {-7, NUM_SPECIES, NUM_SPECIES + 100, 100000}) {
        SCOPED_TRACE(mndx);
        object *statue = mkcorpstat(STATUE, nullptr, mndx, 6, 6, false);
        ASSERT_NE(statue, nullptr);
        // The bad number is dropped and the object is still made, with a species that can index
        // mons.
        EXPECT_GE(statue->species, 0);
        EXPECT_LT(statue->species, NUM_SPECIES);
        object *corpse = mkcorpstat(CORPSE, nullptr, mndx, 6, 6, false);
        EXPECT_GE(corpse->species, 0);
        EXPECT_LT(corpse->species, NUM_SPECIES);
        // a record damaged some other way still weighs by its kind alone
        corpse->species = mndx;
        int unit = objects[CORPSE].weight; // without a species: the kind's own weight rule
        // A kind whose table weight is 0 is expected to weigh 1.
        EXPECT_EQ(weight(corpse), unit ? unit : 1);
        statue->species = mndx;
        EXPECT_EQ(weight(statue), objects[STATUE].weight);
    }
}

TEST_F(CreateTest, BadClassNumbersFallBackToARandomClass) {
    for (int oclass : {-1, static_cast<int>(MAXOCLASSES), 200}) {
        SCOPED_TRACE(oclass);
        captured_lines().clear();
        object *obj = mkobj(oclass, false);
        ASSERT_NE(obj, nullptr);
        EXPECT_FALSE(captured_lines().empty());
        free_tree(obj);
    }
}

TEST_F(CreateTest, MkcorpstatKeepsTheMonsterRecord) {
    // The name must sit directly behind the monster, because a monster record is followed by
    // name_length bytes of name. A char array as the next member gives that layout.
    struct {
        monster mon;
        char name[6];
    } rec = {};
    rec.mon.species_number = PM_HOUSECAT;
    // Five letters and the closing zero byte make 6; a length of 5 would lose the terminator.
    rec.mon.name_length = 6;
    std::memcpy(rec.name, "Tibbs", 6);
    object dummy_inv = zeroobj;
    // Both pointers are given real targets, so finding them null in the saved record proves that
    // they were cleared and did not merely start out empty.
    rec.mon.inventory = &dummy_inv;
    rec.mon.next = &rec.mon;

    // The species argument is -1, so the housecat can only come from the monster record.
    object *corpse = mkcorpstat(CORPSE, &rec.mon, -1, 7, 7, true);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->species, PM_HOUSECAT);
    EXPECT_EQ(corpse->attachment, OATTACHED_MONST);
    EXPECT_EQ(corpse->total_weight, mons[PM_HOUSECAT].cwt);
    monster *saved = get_mtraits(corpse, false);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->inventory, nullptr);
    EXPECT_EQ(saved->next, nullptr);
    EXPECT_EQ(std::string(mon_name(saved)), "Tibbs");
    // With true the caller gets a separate block that it owns and must free; with false it gets
    // the record still attached to the corpse.
    monster *copy = get_mtraits(corpse, true);
    ASSERT_NE(copy, saved);
    EXPECT_EQ(std::string(mon_name(copy)), "Tibbs");
    std::free(copy);
    EXPECT_TRUE(sanity_report().empty());
}

TEST_F(CreateTest, TinsAndEggsOfNoSpeciesAndSpinach) {
    int spinach = 0;
    for (int i = 0; i < 300; i++) {
        object *tin = mksobj_at(TIN, 8, 8, true, false);
        // An enchantment of 1 marks spinach, which has no species. Other tins need a valid one,
        // checked before it indexes mons.
        if (tin->enchantment == 1) {
            spinach++;
            EXPECT_EQ(tin->species, -1);
        } else {
            ASSERT_GE(tin->species, 0);
            EXPECT_GT(mons[tin->species].cnutrit, 0);
        }
        object *egg = mksobj_at(EGG, 8, 8, true, false);
        // An egg may have no species, so -1 is allowed here.
        EXPECT_GE(egg->species, -1);
        EXPECT_LT(egg->species, NUM_SPECIES);
    }
    EXPECT_GT(spinach, 20);
}

TEST_F(CreateTest, AmuletOfYendorSetsTheTacticsFlag) {
    // SetUp resets flags, so a true value afterwards comes from making the amulet.
    EXPECT_FALSE(flags.tactics_flag);
    mksobj_at(AMULET_OF_YENDOR, 9, 9, true, false);
    EXPECT_TRUE(flags.tactics_flag);
}

// Charges are kept in the enchantment field. Both bounds are inclusive, and equal bounds, as for
// the bell and the oil lamp, mean a fixed number.
TEST_F(CreateTest, ChargesByKind) {
    struct Case {
        int kind;
        int lo, hi;
    } cases[] = {
        {BAG_OF_TRICKS, 10, 29}, {MAGIC_FLUTE, 10, 14},   {MAGIC_MARKER, 30, 99},
        {CRYSTAL_BALL, 3, 12},   {CAN_OF_GREASE, 10, 34}, {BELL_OF_OPENING, 3, 3},
        {WAN_LIGHT, 15, 19},     {WAN_STRIKING, 8, 12},   {WAN_WISHING, 1, 3},
        {SPE_LIGHT, 2, 4},       {OIL_LAMP, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(obj_actual_name(c.kind));
        for (int i = 0; i < 60; i++) {
            object *obj = mksobj_at(c.kind, 9, 9, true, false);
            ASSERT_GE(obj->enchantment, c.lo);
            ASSERT_LE(obj->enchantment, c.hi);
        }
    }
}

TEST_F(CreateTest, SpecialMakersPlaceWhatTheyMake) {
    std::set<int> fruits;
    for (int i = 0; i < 200; i++) {
        object *fruit = rnd_treefruit_at(15, 4);
        ASSERT_NE(fruit, nullptr);
        ASSERT_EQ(fruit->place, OBJ_FLOOR);
        fruits.insert(fruit->kind);
    }
    // Comparing whole sets works both ways: nothing else may grow, and each of the five must turn
    // up in 200 draws.
    EXPECT_EQ(fruits, (std::set<int>{APPLE, ORANGE, PEAR, BANANA, EUCALYPTUS_LEAF}));

    object *statue = mk_named_object(STATUE, PM_HUMAN, 16, 4, "Ulla");
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(statue->kind, STATUE);
    EXPECT_EQ(statue->species, PM_HUMAN);
    ASSERT_NE(obj_name(statue), nullptr);
    EXPECT_STREQ(obj_name(statue), "Ulla");
    // The statue must be alone on its square, which is why the fruit, the statue and the corpse
    // each get a different one.
    EXPECT_EQ(pile(16, 4), (std::vector<object *>{statue}));

    object *corpse = mk_tt_object(CORPSE, 17, 4);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->place, OBJ_FLOOR);
    EXPECT_EQ(corpse->timer_count, 1);

    // The coordinates 0, 0 ask for a random square. Column 0 is not part of the map, so a real
    // place has x of at least 1.
    object *anywhere = mkcorpstat(CORPSE, nullptr, PM_HUMAN, 0, 0, true);
    ASSERT_NE(anywhere, nullptr);
    EXPECT_EQ(anywhere->place, OBJ_FLOOR);
    EXPECT_GE(anywhere->x, 1);
    EXPECT_TRUE(sanity_report().empty());
}

// Every stored weight matches the weight rule, down through the contents.
void expect_weights_kept(object *obj) {
    // This is an EXPECT so that one wrong weight does not end the walk; the kind's name tells
    // which object in a nested container is off.
    EXPECT_EQ(obj->total_weight, static_cast<uint32_t>(weight(obj))) << obj_actual_name(obj->kind);
    for (object *inner = obj->contents; inner; inner = inner->next) {
        EXPECT_EQ(inner->place, OBJ_CONTAINED);
        expect_weights_kept(inner);
    }
}

TEST_F(CreateTest, ALevelFullOfRandomObjectsHoldsTogether) {
    for (int depth : {1, 8, 20}) {
        SCOPED_TRACE(depth);
        set_depth(depth);
        for (int i = 0; i < 1500; i++) {
            // The column runs from 1 to COLNO - 1 and the row from 0 to ROWNO - 1, which leaves
            // out the unused column 0.
            int x = 1 + static_cast<int>(random() % (COLNO - 1));
            int y = static_cast<int>(random() % ROWNO);
            ASSERT_NE(mkobj_at(0, x, y, true), nullptr);
        }
        for (object *o = level.object_list; o; o = o->next) {
            expect_weights_kept(o);
            ASSERT_GE(o->quantity, 1);
            // Zero is the identity the counter skips, so no object may carry it.
            ASSERT_NE(o->id, 0u);
        }
        EXPECT_TRUE(sanity_report().empty());
        // Each depth gets a fresh level. TearDown has to come first: it frees the objects before
        // SetUp clears the level, and it restores the print function that SetUp saves again. In
        // the other order capture_line would be saved as the original. SetUp also goes back to
        // depth 1, so the depth is set at the top of the loop.
        TearDown();
        SetUp();
    }
}

} // namespace
