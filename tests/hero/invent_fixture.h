// Shared set-up of the pack tests: the recording window port, a fresh object table, an empty
// floor level, an empty pack with letters starting over, and helpers that make objects.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/options.h"
#include "display/objnam.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "support/level_support.h"
#include "tests/core/cmd_fixture.h"

namespace invtest {

struct one_line_menu {
    char letter;
    int how;
    std::string text;
};
inline std::vector<one_line_menu> message_menus;

inline char record_message_menu(char letter, int how, const char *text) {
    message_menus.push_back({letter, how, text});
    return 0;
}

// The full identifiers of the lines of the last menu (the shared recorder keeps only an int).
inline std::vector<menu_ident> menu_idents;

inline void record_start_menu(winid w) {
    menu_idents.clear();
    cmdtest::fake_start_menu(w);
}
inline void record_add_menu(winid w, int glyph, const menu_ident *id, char accel, char group,
                            int attr, const char *text, boolean pre) {
    menu_idents.push_back(*id);
    cmdtest::fake_add_menu(w, glyph, id, accel, group, attr, text, pre);
}
// Picks as the shared recorder does, but hands back the whole identifier.
inline int record_select_menu(winid, int, menu_pick **picks) {
    *picks = nullptr;
    int answer = 0;
    if (!cmdtest::menu_answers.empty()) {
        answer = cmdtest::menu_answers.front();
        cmdtest::menu_answers.pop_front();
    }
    if (answer < 0) {
        return -1;
    }
    const auto &lines = cmdtest::menus.back().lines;
    for (size_t i = 0; i < lines.size(); i++) {
        if (answer && lines[i].accel == static_cast<char>(answer) && lines[i].ident) {
            *picks = static_cast<menu_pick *>(std::malloc(sizeof(menu_pick)));
            (*picks)[0].item = menu_idents[i];
            (*picks)[0].count = -1;
            return 1;
        }
    }
    return 0;
}

class PackTest : public cmdtest::CommandTest {
protected:
    void SetUp() override {
        cmdtest::CommandTest::SetUp();
        windowprocs.win_message_menu = record_message_menu;
        windowprocs.win_start_menu = record_start_menu;
        windowprocs.win_add_menu = record_add_menu;
        windowprocs.win_select_menu = record_select_menu;
        message_menus.clear();
        srandom(4242);
        init_objects();
        vision_init(); // delobj redraws the square it empties
        for (auto &col : level.cells) {
            for (auto &cell : col) {
                cell.terrain = TER_ROOM;
            }
        }
        flags.fixinv = 1;
        flags.verbose = 1;
        std::memcpy(flags.inv_order, def_inv_order, sizeof flags.inv_order);
        invent = nullptr;
        lastinvnr = NUM_INVLETS - 1;
        uwep = uswapwep = uquiver = nullptr;
    }
    void TearDown() override {
        // objects a test left on the floor go too, so no later test finds them
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                while (object *o = level.object_grid[x][y]) {
                    obj_extract_self(o);
                    test_support::free_tree(o);
                }
            }
        }
        while (invent) {
            object *o = invent;
            if (o->worn_mask) {
                setworn(nullptr, static_cast<uint32_t>(o->worn_mask));
            }
            extract_nobj(o, &invent);
            test_support::free_tree(o); // a container goes with what it holds
        }
        cmdtest::CommandTest::TearDown();
    }

    // A plain, fully known object of a kind: nothing random about it.
    static object *make(int kind, int32_t quantity = 1) {
        object *o = mksobj(kind, false, false);
        EXPECT_NE(o, nullptr);
        o->quantity = quantity;
        o->cursed = o->blessed = 0;
        o->enchantment = 0;
        o->bless_known = o->look_known = o->detail_known = 1;
        o->total_weight = static_cast<uint32_t>(weight(o));
        return o;
    }

    static std::string letters() {
        std::string s;
        for (object *o = invent; o; o = o->next) {
            s += o->letter;
        }
        return s;
    }
    static int pack_size() {
        int n = 0;
        for (object *o = invent; o; o = o->next) {
            n++;
        }
        return n;
    }
};

} // namespace invtest
