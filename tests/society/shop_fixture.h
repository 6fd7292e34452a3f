// A general store laid in memory for the shop tests: its keeper at its post, the hero inside.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/decl.h"
#include "core/hero.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/move_fixture.h"
#include "monsters/makemon.h"
#include "society/shk.h"
#include "society/shknam.h"
#include "support/level_support.h"

namespace shop_test {

using move_test::MoveTest;

// A general store of floor (10..16, 5..9) with its door at (9, 7); its keeper stands at
// (10, 7) and the hero inside at (12, 7). The stock is cleared away.
class ShopTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        billobjs = nullptr;
        shop = room_at(10, 5, 16, 9, RM_SHOP_BASE);
        door_at(9, 7, D_ISOPEN);
        (void)add_door(9, 7, &rooms[shop]);
        stock_room(SHOP_GENERAL, &rooms[shop]);
        keeper = rooms[shop].resident;
        ASSERT_NE(keeper, nullptr);
        while (level.object_list) {
            object *o = level.object_list;
            remove_object(o);
            test_support::free_tree(o);
        }
        for (monster *m = level.monster_list; m; m = m->next) {
            ASSERT_TRUE(m == keeper) << "no mimic is in this shop";
        }
        hero_at(12, 7);
        u.shops[0] = static_cast<int8_t>(shop + ROOMOFFSET);
        u.attr_base[A_CHA] = 12;
        e = eshk(keeper);
        move_test::told().clear();
    }
    void TearDown() override {
        setpaid(keeper);
        for (object *o : loose) {
            if (o->place == OBJ_FREE) {
                dealloc_obj(o);
            }
        }
        test_support::free_level_contents();
        MoveTest::TearDown();
    }
    // A known object held outside every list (as one just picked up is).
    object *held(int kind, int quantity = 1) {
        object *o = mksobj(kind, false, false);
        o->quantity = quantity;
        o->look_known = 1;
        objects[kind].flags |= KF_KIND_KNOWN;
        loose.push_back(o);
        return o;
    }

    int shop = 0;
    monster *keeper = nullptr;
    shop_extension *e = nullptr;
    std::vector<object *> loose;
};

} // namespace shop_test
