// Shared set-up of the hero tests: a fresh object table, an empty inventory and worn slots,
// the kit tables as shipped, a plain dungeon, captured messages and a fixed random seed.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/attrib.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/role.h"
#include "core/u_init.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/eat.h"
#include "magic/worn.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "support/level_support.h"
#include "support/seen.h"

// Lines that reached the raw print while a test ran.
inline std::vector<std::string> &hero_lines() {
    static std::vector<std::string> lines;
    return lines;
}

inline void capture_hero_line(const char *text) {
    hero_lines().emplace_back(text);
}

class HeroTest : public testing::Test {
protected:
    void SetUp() override {
        saved_raw_print = windowprocs.win_raw_print;
        windowprocs.win_raw_print = capture_hero_line;
        iflags.window_inited = 0;
        hero_lines().clear();

        srandom(4242);
        init_objects();
        vision_init();
        std::memset(&level, 0, sizeof level);
        std::memset(&u, 0, sizeof u);
        init_uhunger(); // a fed hero: nobody faints in these turns
        std::memset(dungeons, 0, sizeof dungeons);
        std::memset(&dungeon_topology, 0, sizeof dungeon_topology);
        n_dgns = 1;
        std::snprintf(dungeons[0].name, sizeof dungeons[0].name, "%s", "The Dungeons of Doom");
        dungeons[0].depth_start = 1;
        dungeons[0].level_count = 25;
        dungeon_topology.knox_level = {9, 1};
        dungeon_topology.astral_level = {9, 2};
        dungeon_topology.quest_dnum = 8;
        u.level_now = {0, 1};
        flags = {};
        flags.next_ident = 1;
        flags.verbose = 1;
        moves = 1;
        monstermoves = 1;
        multi = 0;
        next_check = 600;
        invent = nullptr;
        for (object **slot : {&uarm, &uarmc, &uarmh, &uarms, &uarmg, &uarmf, &uarmu, &uwep,
                              &uswapwep, &uquiver, &uamul, &uleft, &uright, &ublindf}) {
            *slot = nullptr;
        }
        reset_kits();
        choose(R_VALKYRIE, RACE_HUMAN, GEND_FEMALE, ALIGN_NEUTRAL);
    }

    void TearDown() override {
        free_loose();
        // the slots forget the pack before it goes, so that nothing is taken off on the way
        for (object **slot :
             {&uarm, &uarmc, &uarmh, &uarms, &uarmg, &uarmf, &uarmu, &uwep, &uswapwep, &uquiver,
              &uamul, &uleft, &uright, &ublindf, &uball, &uchain, &uskin}) {
            *slot = nullptr;
        }
        for (object *obj; (obj = invent) != nullptr;) {
            invent = obj->next;
            obj->place = OBJ_FREE;
            test_support::free_tree(obj); // a container goes with what it holds
        }
        windowprocs.win_raw_print = saved_raw_print;
        youmonst.form = nullptr;
    }

    // Settles the choices the way role selection leaves them.
    static void choose(int role, int race, int gend, int align) {
        flags.init_role = role;
        flags.init_race = race;
        flags.init_gender = gend;
        flags.init_align = align;
        flags.female = gend == GEND_FEMALE;
        urole = roles[role];
        urace = races[race];
    }

    static testing::AssertionResult said(const std::string &needle) {
        return test_support::told_part(hero_lines(), needle);
    }

    // Every inventory object of the kind.
    static std::vector<object *> carried(int kind) {
        std::vector<object *> out;
        for (object *o = invent; o; o = o->next) {
            if (o->kind == kind) {
                out.push_back(o);
            }
        }
        return out;
    }

    static long carried_count(int kind) {
        long n = 0;
        for (object *o : carried(kind)) {
            n += o->quantity;
        }
        return n;
    }

    // A stand-alone object of the kind for a worn slot.
    object *make(int kind, int enchantment = 0) {
        object *o = mksobj(kind, false, false);
        o->enchantment = static_cast<int8_t>(enchantment);
        o->cursed = 0;
        o->blessed = 0;
        loose.push_back(o);
        return o;
    }

    void free_loose() {
        for (object *o : loose) {
            test_support::free_tree(o);
        }
        loose.clear();
    }

    std::vector<object *> loose;
    void (*saved_raw_print)(const char *) = nullptr;
};
