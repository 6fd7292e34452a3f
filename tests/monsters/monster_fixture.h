// Monsters on a level built by hand: the movement fixture's stone and rooms, a depth-1 dungeon,
// fresh species vitals and choice cache, and monsters placed where a test wants them.
#pragma once

#include <cstring>

#include "hero/move_fixture.h"

#include "core/kelmlib.h"
#include "core/role.h"
#include "display/drawing.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/steal.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "support/temp_root.h"

namespace monster_test {

using move_test::told;
using move_test::was_told;

// The turns left of a timed property of the hero.
inline uint32_t hero_timeout(int p) {
    return u.props[p].intrinsic & PROP_TIMEOUT;
}

// The current level written to a level file of a scratch directory and read back, as going to
// another level and coming back does.
struct scratch_level_file {
    std::string dir;
    std::string name;
    char prefix[FQN_MAX_FILENAME] = {};
    void open(const char *lock_name) {
        name = lock_name;
        dir = test_support::make_temp_dir(lock_name);
        snprintf(prefix, sizeof prefix, "%s/", dir.c_str());
        fqn_prefix[LEVELPREFIX] = prefix;
        snprintf(lock, sizeof lock, "%s", lock_name);
        outbufp = 0;
        outrunlength = -1;
        compressing = false;
    }
    // The path of the file written; `as_it_lies` writes what the game's writer would put right.
    std::string write(bool as_it_lies = false) {
        int fd = create_levelfile(2, nullptr);
        EXPECT_GE(fd, 0);
        bufon();
        (as_it_lies ? savelev_as_it_lies : savelev)(fd, 2, SAVE_WRITE | SAVE_FREE);
        bclose(fd);
        return dir + "/" + name + ".2";
    }
    bool read() {
        int fd = open_levelfile(2, nullptr);
        EXPECT_GE(fd, 0);
        minit();
        bool ok = getlev(fd, 0, 0, false);
        game_close(fd);
        return ok;
    }
};

class MonsterTest : public move_test::MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        saved_dungeon = dungeons[0];
        dungeons[0].depth_start = 1;
        dungeons[0].flags = {};
        std::memset(&mvitals, 0, sizeof mvitals);
        reset_rndmonst(-1);
        pending_removals = 0;
        occupation = nullptr;
        in_mklev = false;
        u.exp_level = 1;
        u.align_type = 0;
        u.align_record = 10;
        u.steed = nullptr;
        u.holder = nullptr;
        flags.sound = 1;
        monstermoves = moves;
    }

    void TearDown() override {
        while (monster *m = level.monster_list) {
            level.monster_list = m->next;
            free_monster_record(m);
        }
        std::memset(level.monster_grid, 0, sizeof level.monster_grid);
        std::memset(&mvitals, 0, sizeof mvitals);
        reset_rndmonst(-1);
        pending_removals = 0;
        dungeons[0] = saved_dungeon;
        MoveTest::TearDown();
    }

    // The hero in the form of the species, or with NON_PM in his own again, `own` (the form
    // he had before).
    static void take_form(int form, species *own) {
        u.species_now = form == NON_PM ? u.species_natural : form;
        youmonst.form = form == NON_PM ? own : &mons[form];
    }

    // A room of floor (lx..hx, ly..hy) with the hero standing in it, everything in view.
    void room_with_hero(int lx, int ly, int hx, int hy, int ux, int uy) {
        room_at(lx, ly, hx, hy);
        hero_at(ux, uy);
        see_all();
    }

    // A monster of the species at (x, y), awake, hostile and without a kit.
    monster *put(int mndx, int x, int y) {
        monster *m =
            makemon(&mons[mndx], x, y,
                    creation_flag::no_inventory | creation_flag::no_wait | creation_flag::angry);
        if (m) {
            m->asleep = 0;
            m->peaceful = 0;
            m->strategy = 0;
            m->hidden = 0;
            m->appearance_kind = 0;
            m->appearance = 0;
        }
        return m;
    }

    // A tame saddled pony ridden by the hero.
    monster *ridden_pony() {
        monster *m = makemon(&mons[PM_PONY], u.x, u.y + 1,
                             creation_flag::no_inventory | creation_flag::no_wait |
                                 creation_flag::with_pet_extension);
        initedog(m);
        m->asleep = 0;
        object *saddle = mksobj(SADDLE, false, false);
        saddle->cursed = 0;
        (void)mpickobj(m, saddle);
        m->worn_mask |= WORN_SADDLE;
        saddle->worn_mask = static_cast<int32_t>(WORN_SADDLE);
        level.monster_grid[m->x][m->y] = nullptr;
        m->x = u.x;
        m->y = u.y;
        u.steed = m;
        return m;
    }

    // Frees what the monsters of the level carry, before the monsters themselves go: nothing
    // they keep still points at it (a monster's going reads what it wields).
    static void free_monster_kits() {
        for (monster *m = level.monster_list; m; m = m->next) {
            while (object *o = m->inventory) {
                m->inventory = o->next;
                o->place = OBJ_FREE;
                dealloc_obj(o);
            }
            m->wielded = nullptr;
            m->worn_mask = 0;
        }
    }

    // Frees the hero's pack and the objects on the floor.
    static void free_pack_and_floor() {
        while (object *o = invent) {
            freeinv(o);
            dealloc_obj(o);
        }
        while (object *o = level.object_list) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
    }

    int count_monsters() const {
        int n = 0;
        for (monster *m = level.monster_list; m; m = m->next) {
            n += m->hp > 0;
        }
        return n;
    }

    dungeon_record saved_dungeon{};
};

} // namespace monster_test
