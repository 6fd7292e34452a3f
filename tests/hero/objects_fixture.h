// Shared set-up of the tests of objects in hand: the pack fixture, lines typed at the line
// prompt, objects laid on the hero's square and helpers that read what the player was told.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/decl.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "hero/pickup.h"
#include "platform/topl.h"
#include "support/seen.h"
#include "tests/hero/invent_fixture.h"

namespace objtest {

// Lines the line prompt gives, in order; an empty queue answers ESC.
inline std::deque<std::string> lines;
inline std::vector<std::string> prompts;

inline void fake_getlin(const char *prompt, char *out) {
    prompts.emplace_back(prompt);
    std::string a = lines.empty() ? std::string("\033") : lines.front();
    if (!lines.empty()) {
        lines.pop_front();
    }
    std::snprintf(out, 256, "%s", a.c_str());
}

class ObjectsTest : public invtest::PackTest {
protected:
    void SetUp() override {
        invtest::PackTest::SetUp();
        windowprocs.win_getlin = fake_getlin;
        lines.clear();
        prompts.clear();
        flags.menu_style = MENU_TRADITIONAL;
        flags.autopickup = 0;
        flags.pickup_types[0] = '\0';
        flags.pickup_burden = 0;
        flags.sound = 1;
        yn_number = 0;
        u.hp = u.hp_max = 100;
        u.gold = 0;
        add_valid_menu_class(0);
    }

    // A plain object lying on the hero's square (on top of the pile).
    static object *floor_obj(int kind, int32_t quantity = 1) {
        object *o = make(kind, quantity);
        place_object(o, u.x, u.y);
        return o;
    }

    // The hero sees the square (as sight computed on the map would have it).
    static void in_sight(int x, int y) {
        viz_array[y][x] |= COULD_SEE | IN_SIGHT;
    }

    static std::vector<object *> pile() {
        std::vector<object *> out;
        for (object *o = level.object_grid[u.x][u.y]; o; o = o->link.next_here) {
            out.push_back(o);
        }
        return out;
    }

    // Whether some message holds the text; a failure lists every message told.
    static testing::AssertionResult told(const std::string &text) {
        return test_support::told_part(cmdtest::messages, text);
    }

    static std::string utf8(const std::string &euc) {
        return test_support::as_utf8(euc);
    }
};

} // namespace objtest
