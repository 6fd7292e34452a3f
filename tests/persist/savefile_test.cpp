// A game saved and restored in a process of its own: a new game that has visited a few levels
// is saved; the save is cut at every byte and damaged field by field, and each broken file is
// refused and kept with nothing of it applied; the whole file restores, and saving again gives
// the same bytes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/pcmain.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/objnam.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/eat.h"
#include "magic/read.h"
#include "magic/spell.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "platform/windows.h"
#include "support/quiet_port.h"
#include "support/temp_root.h"
#include "terrain/engrave.h"
#include "tools/save_compare.h"

namespace {

std::string read_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Level files of the game beside its lock: what a refused restore must not have written.
std::vector<std::string> level_files(const std::string &dir) {
    std::vector<std::string> out;
    for (const auto &e : std::filesystem::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.rfind("Alice.", 0) == 0 && name != "Alice.sav" && name != "Alice.0") {
            out.push_back(name);
        }
    }
    return out;
}

// Level file 0 as start-up writes it before a saved game is looked for.
void start_again() {
    int fd = create_levelfile(0, nullptr);
    const unsigned char pid[4] = {1, 0, 0, 0};
    if (fd < 0 || ::write(fd, pid, sizeof pid) != ssize_t(sizeof pid)) {
        std::fprintf(stderr, "level file 0 not written\n");
        std::_Exit(90);
    }
    game_close(fd);
}

// Restores the save file as start-up does; the result of dorecover, or -1 when the stamp fails.
int restore_now() {
    start_again();
    int fd = restore_saved_game();
    return fd < 0 ? -1 : dorecover(fd);
}

class SaveFileInProcess : public testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::make_temp_dir("savefile");
        const char *data = std::getenv("MORVANE_GAMEDIR");
        ASSERT_NE(data, nullptr);
        for (const char *lib : {"qzshare", "qzushare"}) {
            std::filesystem::copy_file(std::string(data) + "/" + lib, dir_ + "/" + lib);
        }
        results_ = dir_ + "/results";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string failures() const {
        return read_bytes(results_);
    }
    std::string dir_, results_;
};

// Everything below runs in a child: start-up, the game and its saves are the whole process.
struct trial {
    std::string dir, results;
    FILE *out = nullptr;

    void fail(const std::string &what) {
        std::fprintf(out, "%s\n", what.c_str());
        std::fflush(out);
    }

    // A new game under the fixed clock that has gone down three levels and up one, so that it
    // has level files behind it and its hero stands on the third; or through the levels given.
    void play(const std::vector<int> &depths = {2, 3, 4, 3}) {
        setenv("ZETHRUNDIR", dir.c_str(), 1);
        setenv("MORVANE_CLOCK", "1704067200", 1);
        setenv("MORVANE_PRESENTER", "headless", 1);
        const std::string keys = dir + "/keys";
        write_bytes(keys, "sp\nsp\nsp\nsp\n");
        setenv("MORVANE_KEYS", keys.c_str(), 1);
        char a0[] = "zethrun", a1[] = "-n", a2[] = "-@", a3[] = "-u", a4[] = "Alice";
        char *argv[] = {a0, a1, a2, a3, a4, nullptr};
        pcmain(5, argv);
        // from here on nothing is drawn and nothing waits for a key
        windowprocs = window_procs{};
        test_support::fill_quiet_port(windowprocs);
        for (int depth : depths) {
            level_id next = {0, int8_t(depth)};
            goto_level(&next, true, false, false);
        }
    }

    // The save made now, as bytes; the game state is gone afterwards, as after a save.
    std::string save() {
        if (!dosave0(false)) {
            fail("the save was not written");
            return "";
        }
        return read_bytes(dir + "/Alice.sav");
    }
    // The save of a game spoiled in memory, written as it lies: the game's writer would put it
    // right, and only the reader is tested.
    std::string save_as_it_lies() {
        if (!dosave0_as_it_lies()) {
            fail("the save was not written");
            return "";
        }
        return read_bytes(dir + "/Alice.sav");
    }

    // A broken save is refused, kept byte for byte, and leaves no level file and the lock as it
    // was.
    void expect_refused(const std::string &bytes, const std::string &what) {
        write_bytes(dir + "/Alice.sav", bytes);
        start_again();
        const std::string lock_before = read_bytes(dir + "/Alice.0");
        const int fd = restore_saved_game();
        const int got = fd < 0 ? -1 : dorecover(fd);
        if (got > 0) {
            fail(what + ": restored");
            (void)save(); // the game is whole again; back to the start
            return;
        }
        if (read_bytes(dir + "/Alice.sav") != bytes) {
            fail(what + ": the save file was not kept as it was");
        }
        if (!level_files(dir).empty()) {
            fail(what + ": a level file was written from it");
        }
        if (read_bytes(dir + "/Alice.0") != lock_before) {
            fail(what + ": the checkpoint was written from it");
        }
        if (program_state.restoring) {
            fail(what + ": still restoring");
        }
    }

    // The save cut at every byte: the cuts of `part` of `parts` (every parts-th, from the part's
    // own), or with part == parts the rest: the stray byte, the whole save, the damaged fields.
    void run(int part, int parts) {
        out = std::fopen(results.c_str(), "w");
        play();
        // the damaged cases spoil a monster and a floor object: the level has one of each
        // whatever the clock made of it
        if (!level.monster_list) {
            (void)makemon(&mons[PM_JACKAL], u.x, u.y,
                          creation_flag::no_inventory | creation_flag::adjacent_ok);
        }
        if (!level.object_list) {
            (void)mkobj_at(WEAPON_CLASS, u.x, u.y, false);
        }
        const std::string good = save();
        if (good.size() < 1000) {
            fail("a save of " + std::to_string(good.size()) + " bytes");
            return;
        }
        // cut at every byte: the stamp, every record, between two levels, one byte short
        if (part < parts) {
            for (size_t cut = size_t(part); cut < good.size(); cut += size_t(parts)) {
                expect_refused(good.substr(0, cut), "cut at " + std::to_string(cut));
            }
            std::fclose(out);
            return;
        }
        // bytes after the last level are no level
        expect_refused(good + std::string("\x05", 1), "a stray byte at the end");

        // the whole file: restored, its files written, and saved again to the same bytes
        write_bytes(dir + "/Alice.sav", good);
        if (restore_now() != 1) {
            fail("the whole save was refused");
            return;
        }
        if (level_files(dir).size() != 4) { // the level it stands on and the three behind it
            fail("the restore wrote " + std::to_string(level_files(dir).size()) + " level files");
        }
        if (std::filesystem::exists(dir + "/Alice.sav")) {
            fail("a restored save file stays");
        }
        if (save() != good) {
            fail("saved again, the file differs");
        }

        // fields damaged one at a time, each written by a save and refused on reading
        struct damage {
            const char *name;
            std::function<void()> spoil;
        };
        const damage cases[] = {
            {"the hero off the map", [] { u.x = 0; }},
            {"the hero in no dungeon", [] { u.level_now.dnum = MAXDUNGEON - 1; }},
            {"the hero's form no species", [] { u.species_now = 9999; }},
            {"a dead hero", [] { u.hp = 0; }},
            {"a skill above grand master", [] { u.skills[skill::dagger].level = 9; }},
            {"more skill advances than their history holds", [] { u.skills_advanced = 61; }},
            {"an advance of no skill",
             [] {
                 u.skills_advanced = 1;
                 u.skill_history[0] = int8_t(skill::count + 3);
             }},
            {"luck past its bounds", [] { u.luck = 11; }},
            {"a negative prayer timeout", [] { u.prayer_timeout = -1; }},
            {"a negative divine anger", [] { u.god_anger = -5; }},
            {"a moon phase past the last", [] { flags.moon_phase = 9; }},
            {"pickup types that do not end",
             [] { std::memset(flags.pickup_types, '$', sizeof flags.pickup_types); }},
            {"a pack object of no kind", [] { invent->kind = 9999; }},
            {"two weapons in one hand",
             [] {
                 for (object *o = invent; o; o = o->next) {
                     o->worn_mask = int32_t(WORN_WEAPON);
                 }
             }},
            {"a spell of no book", [] { spl_book[0].id = 30000; }},
            {"a spell of a scroll", [] { spl_book[0].id = SCR_IDENTIFY; }},
            {"a spell of no level",
             [] {
                 spl_book[0].id = SPE_FORCE_BOLT;
                 spl_book[0].level = 0;
             }},
            {"a spell remembered past the most", [] { spl_book[0].retention = MAX_RETENTION + 1; }},
            {"a spell remembered less than not at all", [] { spl_book[0].retention = -1; }},
            {"a technique of no number",
             [] {
                 tech_list[0] = {MAX_TECH_ID + 1, 0, 0, 0, TECH_FROM_ROLE};
             }},
            {"a technique known twice",
             [] {
                 tech_list[0] = {T_KIII, 0, 0, 0, TECH_FROM_ROLE};
                 tech_list[1] = tech_list[0];
             }},
            {"a technique recharging for less than no time",
             [] {
                 tech_list[0] = {T_KIII, 0, -3, 0, TECH_FROM_ROLE};
             }},
            {"a technique known from nowhere",
             [] {
                 tech_list[0] = {T_KIII, 0, 0, 0, 0};
             }},
            {"a monster of no species", [] { level.monster_list->species_number = 9999; }},
            {"a floor object off the map", [] { level.object_list->x = 120; }},
            {"a fruit number past the table",
             [] {
                 if (ffruit) {
                     ffruit->fid = 300;
                 }
             }},
            {"more untold oracles than a file holds",
             [] {
                 std::free(oracle_loc);
                 oracle_cnt = 5000;
                 oracle_loc = static_cast<int32_t *>(std::calloc(5000, sizeof(int32_t)));
                 oracle_flg = 1;
             }},
            {"a meal longer than any",
             [] {
                 victual.food = invent;
                 victual.turns_needed = MEAL_TURNS_MAX + 1;
             }},
            {"a meal that feeds past any food",
             [] {
                 victual.food = invent;
                 victual.per_turn = -MEAL_STEP_MAX - 1;
             }},
            {"a holder not on the level",
             [] {
                 static monster ghost_holder{};
                 ghost_holder.id = 987654;
                 u.holder = &ghost_holder;
             }},
            {"the ball out of the chain's reach",
             [] {
                 punish(nullptr);
                 movobj(uball, u.x > 40 ? u.x - 5 : u.x + 5, u.y);
             }},
        };
        for (const damage &c : cases) {
            write_bytes(dir + "/Alice.sav", good);
            if (restore_now() != 1) {
                fail(std::string(c.name) + ": the good save was refused");
                return;
            }
            if (!invent || !level.monster_list || !level.object_list) {
                fail(std::string(c.name) + ": no pack, monster or floor object to spoil");
                return;
            }
            c.spoil();
            const std::string bad = save_as_it_lies();
            expect_refused(bad, c.name);
        }
        std::fclose(out);
    }
};

// Ten levels visited, saved, restored and saved again: the same bytes, and a third round too.
[[noreturn]] void run_ten_levels(const std::string &dir, const std::string &results) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.out = std::fopen(results.c_str(), "w");
    t.play({2, 3, 4, 5, 6, 7, 8, 9, 10, 6});
    const std::string first = t.save();
    for (int round = 1; round <= 2; round++) {
        if (restore_now() != 1) {
            t.fail("restore " + std::to_string(round) + " refused");
            break;
        }
        if (level_files(dir).size() != 10) {
            t.fail("restore " + std::to_string(round) + " wrote " +
                   std::to_string(level_files(dir).size()) + " level files");
        }
        if (t.save() != first) {
            t.fail("save " + std::to_string(round + 1) + " differs from the first");
        }
    }
    std::fclose(t.out);
    std::_Exit(0);
}

[[noreturn]] void run_trial(const std::string &dir, const std::string &results, int part,
                            int parts) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.run(part, parts);
    std::_Exit(0);
}

// The spell list with each spell's memory, saved and restored: the same rows in the same order,
// and the rows left behind by forgotten spells as they were.
[[noreturn]] void run_spells(const std::string &dir, const std::string &results) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.out = std::fopen(results.c_str(), "w");
    t.play({2});
    std::memset(spl_book, 0, sizeof spl_book);
    const spell_slot rows[] = {{SPE_FORCE_BOLT, 1, 12345},
                               {SPE_FINGER_OF_DEATH, 7, MAX_RETENTION},
                               {SPE_HEALING, 1, 0},
                               {0, 3, 777}};
    std::memcpy(spl_book, rows, sizeof rows);
    const std::string first = t.save();
    std::memset(spl_book, 0, sizeof spl_book);
    if (restore_now() != 1) {
        t.fail("the save was refused");
    } else {
        for (size_t i = 0; i < std::size(rows); i++) {
            if (spl_book[i].id != rows[i].id || spl_book[i].level != rows[i].level ||
                spl_book[i].retention != rows[i].retention) {
                t.fail("spell row " + std::to_string(i) + " came back as " +
                       std::to_string(spl_book[i].id) + " " + std::to_string(spl_book[i].level) +
                       " " + std::to_string(spl_book[i].retention));
            }
        }
        if (spl_book[std::size(rows)].id != 0) {
            t.fail("a spell after the list");
        }
        if (t.save() != first) {
            t.fail("saved again, the file differs");
        }
    }
    std::fclose(t.out);
    std::_Exit(0);
}

// The technique list, saved and restored: every slot with its base, timeout, turns in use and
// sources, the free slots between them left free.
[[noreturn]] void run_techniques(const std::string &dir, const std::string &results) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.out = std::fopen(results.c_str(), "w");
    t.play({2});
    for (tech_slot &s : tech_list) {
        s = tech_slot{};
    }
    const tech_slot rows[] = {{T_PUMMEL, 0, 0, 3, TECH_FROM_ROLE},
                              {0, 0, 0, 0, 0},
                              {T_DISARM, -4, 250, 0, TECH_FROM_OUTSIDE | 0xFFFFFC},
                              {T_BERSERK, 9, 1499, 12, TECH_FROM_ROLE | TECH_FROM_RACE}};
    std::copy(std::begin(rows), std::end(rows), tech_list);
    const std::string first = t.save();
    for (tech_slot &s : tech_list) {
        s = tech_slot{};
    }
    if (restore_now() != 1) {
        t.fail("the save was refused");
    } else {
        for (size_t i = 0; i < std::size(rows); i++) {
            const tech_slot &a = tech_list[i], &b = rows[i];
            if (a.id != b.id || a.lev_base != b.lev_base || a.timeout != b.timeout ||
                a.in_use != b.in_use || a.source != b.source) {
                t.fail("technique slot " + std::to_string(i) + " came back as " +
                       std::to_string(a.id) + " " + std::to_string(a.lev_base) + " " +
                       std::to_string(a.timeout) + " " + std::to_string(a.in_use) + " " +
                       std::to_string(a.source));
            }
        }
        if (t.save() != first) {
            t.fail("saved again, the file differs");
        }
    }
    std::fclose(t.out);
    std::_Exit(0);
}

TEST_F(SaveFileInProcess, TheTechniquesAndTheirClocksComeBackWithTheGame) {
    EXPECT_EXIT(run_techniques(dir_, results_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

TEST_F(SaveFileInProcess, TheSpellsAndTheirMemoryComeBackWithTheGame) {
    EXPECT_EXIT(run_spells(dir_, results_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

// The cuts of the save are tried in four parts, and the rest of the trial is a fifth: each part a
// test of its own, so that each stays within a test's time on a loaded machine.
constexpr int kCutParts = 4;

class BrokenSave : public SaveFileInProcess, public testing::WithParamInterface<int> {};

TEST_P(BrokenSave, ABrokenSaveIsRefusedAndKeptAndTheWholeOneRestoresToTheSameBytes) {
    EXPECT_EXIT(run_trial(dir_, results_, GetParam(), kCutParts), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

INSTANTIATE_TEST_SUITE_P(SaveFileInProcess, BrokenSave, testing::Range(0, kCutParts + 1),
                         [](const testing::TestParamInfo<int> &info) {
                             return info.param < kCutParts
                                        ? "CutsOfPart" + std::to_string(info.param)
                                        : std::string("TheWholeSaveAndItsDamagedFields");
                         });

TEST_F(SaveFileInProcess, TenLevelsSavedRestoredAndSavedAgainGiveTheSameBytes) {
    EXPECT_EXIT(run_ten_levels(dir_, results_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

// The due turn of the object's timer of that callback; 0 when it has none.
long due_of(short func, const object *owner) {
    for (timer_element *t = timer_base; t; t = t->next) {
        if (t->func_index == func && t->arg == owner) {
            return t->timeout;
        }
    }
    return 0;
}

object *carried(int kind) {
    for (object *o = invent; o; o = o->next) {
        if (o->kind == kind) {
            return o;
        }
    }
    return nullptr;
}

// A hungry hero in another form, in the middle of a meal, carrying an egg and a figurine whose
// timers run: all of it is there again after a save and a restore, and saved again it gives the
// same bytes.
[[noreturn]] void run_food_and_form(const std::string &dir, const std::string &results) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.out = std::fopen(results.c_str(), "w");
    t.play();

    u.nutrition = 123;
    newuhs(false);
    const uint32_t hunger = u.hunger_state;
    if (hunger != HUNGRY) {
        t.fail("123 nutrition is not hungry");
    }
    if (!polymon(PM_JACKAL)) {
        t.fail("the hero did not become a jackal");
    }
    const int32_t poly_turns = u.poly_turns, poly_hp = u.poly_hp;
    // the meal broken off halfway: every field of its record set apart from the others
    object *ration = carried(FOOD_RATION);
    if (!ration) {
        t.fail("a valkyrie without her food ration");
        std::_Exit(0);
    }
    ration->eaten = 400;
    victual = meal_record{};
    victual.food = ration;
    victual.turns_used = 2;
    victual.turns_needed = 5;
    victual.per_turn = -80;
    victual.may_choke = true;
    victual.warned_full = true;
    victual.in_progress = true;
    const uint32_t ration_id = ration->id;
    struct timed {
        int kind;
        short func;
        long due = 0;
    };
    timed timed_things[] = {{EGG, TT_HATCH_EGG}, {FIGURINE, TT_FIG_TRANSFORM}};
    for (timed &x : timed_things) {
        object *o = mksobj(x.kind, false, false);
        o->species = PM_NEWT;
        o = addinv(o);
        if (x.kind == EGG) {
            attach_egg_hatch_timeout(o);
        } else {
            attach_fig_transform_timeout(o);
        }
        x.due = due_of(x.func, o);
        if (!x.due) {
            t.fail("no timer on a kind " + std::to_string(x.kind));
        }
    }
    // the status line is drawn as every turn draws it: its redraw marks are kept with the game
    bot();

    const std::string first = t.save();
    if (victual.food) {
        t.fail("the meal still follows a freed ration");
    }
    if (restore_now() != 1) {
        t.fail("the save was refused");
        std::_Exit(0);
    }
    if (u.nutrition != 123 || u.hunger_state != hunger) {
        t.fail("hunger came back as " + std::to_string(u.nutrition) + ", state " +
               std::to_string(u.hunger_state));
    }
    if (u.species_now != PM_JACKAL || youmonst.form != &mons[PM_JACKAL] ||
        u.poly_turns != poly_turns || u.poly_hp != poly_hp) {
        t.fail("the jackal's form, its turns or its hit points were lost");
    }
    if (!victual.food || victual.food->id != ration_id || victual.food->eaten != 400 ||
        victual.food->place != OBJ_INVENT) {
        t.fail("the meal does not follow the ration in the pack");
    } else if (victual.turns_used != 2 || victual.turns_needed != 5 || victual.per_turn != -80 ||
               !victual.may_choke || !victual.warned_full || !victual.in_progress ||
               victual.stop_pending) {
        t.fail("the meal's record came back changed");
    }
    for (const timed &x : timed_things) {
        object *o = carried(x.kind);
        if (!o || due_of(x.func, o) != x.due) {
            t.fail("the timer of a kind " + std::to_string(x.kind) + " moved or was lost");
        }
    }
    if (t.save() != first) {
        t.fail("saved again, the file differs");
    }
    std::fclose(t.out);
    std::_Exit(0);
}

TEST_F(SaveFileInProcess, HungerTheMealTheFormAndTheTimersOfEggsAndFigurinesSurviveASave) {
    EXPECT_EXIT(run_food_and_form(dir_, results_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

// An artifact made and one discovered: both are known again after a save and a restore, and a
// second one of the same name cannot be made.
[[noreturn]] void run_artifacts(const std::string &dir, const std::string &results) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.out = std::fopen(results.c_str(), "w");
    t.play({2});
    object *sting = mksobj(ELVEN_DAGGER, false, false);
    artifact_exists(sting, "Sting", true);
    discover_artifact(ART_MJOLLNIR);
    (void)t.save();
    std::memset(artiexist, 0, sizeof artiexist);
    std::memset(artidisco, 0, sizeof artidisco);
    if (restore_now() != 1) {
        t.fail("the save was refused");
    } else {
        if (!artiexist[ART_STING]) {
            t.fail("Sting no longer exists");
        }
        if (artidisco[0] != ART_MJOLLNIR || artidisco[1] != 0) {
            t.fail("the discoveries are not Mjollnir alone");
        }
        object *other = mksobj(ELVEN_DAGGER, false, false);
        if (mk_artifact(other, A_NONE)->artifact == ART_STING) {
            t.fail("a second Sting was made");
        }
    }
    std::fclose(t.out);
    std::_Exit(0);
}

TEST_F(SaveFileInProcess, MadeAndDiscoveredArtifactsAreKnownAgainAfterARestore) {
    EXPECT_EXIT(run_artifacts(dir_, results_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

// What of the pets, the thieves and the missiles a save must give back, as read off the game.
struct followers_seen {
    uint32_t pet_id = 0;
    int pet_tameness = 0;
    std::string pet_record; // its pet extension, byte for byte
    uint32_t thief_id = 0;
    std::vector<uint32_t> thief_pack;    // ids of what the thief carries
    std::vector<std::string> floor;      // kind, square and count of each floor object
    std::vector<std::string> travellers; // id, destination and arrival of each migrant
    std::vector<std::string> falling;    // kind, destination and arrival of each object on its way

    bool operator==(const followers_seen &) const = default;
};

followers_seen look_at_followers(uint32_t thief_id) {
    followers_seen seen;
    for (monster *m = level.monster_list; m; m = m->next) {
        if (pet_extension *e = m->tameness ? edog(m) : nullptr) {
            seen.pet_id = m->id;
            seen.pet_tameness = m->tameness;
            seen.pet_record.assign(reinterpret_cast<const char *>(e), sizeof *e);
        }
        if (m->id == thief_id) {
            seen.thief_id = m->id;
            for (object *o = m->inventory; o; o = o->next) {
                seen.thief_pack.push_back(o->id);
            }
        }
    }
    for (object *o = level.object_list; o; o = o->next) {
        seen.floor.push_back(std::to_string(o->kind) + "@" + std::to_string(o->x) + "," +
                             std::to_string(o->y) + "x" + std::to_string(o->quantity));
    }
    for (object *o = migrating_objs; o; o = o->next) {
        seen.falling.push_back(std::to_string(o->kind) + " to " + std::to_string(o->x) + ":" +
                               std::to_string(o->y) + " by " + std::to_string(o->worn_mask));
    }
    for (monster *m = migrating_mons; m; m = m->next) {
        seen.travellers.push_back(std::to_string(m->id) + " to " + std::to_string(m->believed_x) +
                                  ":" + std::to_string(m->believed_y) + " by " +
                                  std::to_string(m->track[0][0]) + "/" +
                                  std::to_string(m->track[0][1]));
    }
    return seen;
}

// A monster of the species made on a free square next to the hero.
monster *beside_hero(int species_number) {
    map_pos spot{};
    if (!enexto(&spot, u.x, u.y, &mons[species_number])) {
        return nullptr;
    }
    return makemon(&mons[species_number], spot.x, spot.y, creation_flag::no_tally);
}

// The starting pet that came down two staircases, a nymph that stole from the hero, a dagger
// thrown across the room and a jackal on its way to the bottom of the dungeon: saved,
// restored, and saved again.
[[noreturn]] void run_followers(const std::string &dir, const std::string &results) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.out = std::fopen(results.c_str(), "w");
    t.play({2, 3});
    followers_seen before = look_at_followers(0);
    if (!before.pet_id) {
        t.fail("no pet followed the hero down");
        std::_Exit(0);
    }
    // a pet's record with something in every counter
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->id == before.pet_id) {
            m->tameness = 13;
            pet_extension *e = edog(m);
            e->apport = 7;
            e->abuse = 2;
            e->hp_max_penalty = 3;
            e->hungry_time = monstermoves + 333;
            e->drop_time = monstermoves;
            e->drop_distance = 4;
            e->old_goal_x = int8_t(u.x);
            e->old_goal_y = int8_t(u.y);
        }
    }
    monster *nymph = beside_hero(PM_WATER_NYMPH);
    if (!nymph) {
        t.fail("no room for the nymph");
        std::_Exit(0);
    }
    const uint32_t thief = nymph->id;
    char stolen[OBJ_NAME_BUFSZ];
    for (int tries = 0; tries < 20 && !nymph->inventory; tries++) {
        (void)steal(nymph, stolen);
        if (stealoid) { // armour comes off over turns: let those pass
            stealarm();
            multi = 0;
        }
        rloc_to(nymph, nymph->x, nymph->y);
    }
    if (!nymph->inventory) {
        t.fail("the nymph stole nothing");
    }
    monster *thrower = beside_hero(PM_KOBOLD);
    if (thrower) {
        object *dagger = mksobj(DAGGER, false, false);
        dagger->quantity = 2;
        (void)mpickobj(thrower, dagger);
        // away from the hero, so that it comes down on the floor
        m_throw(thrower, thrower->x, thrower->y, sgn(thrower->x - u.x), sgn(thrower->y - u.y), 6,
                dagger);
    }
    monster *traveller = makemon(&mons[PM_JACKAL], 0, 0, creation_flag::no_tally);
    level_id bottom = {0, 1};
    bottom.dlevel = dunlevs_in_dungeon(&bottom);
    if (traveller) {
        migrate_to_level(traveller, ledger_no(&bottom), ARRIVE_AT_RANDOM, nullptr);
    }
    // a shield fallen down the stairs: on its way, its worn bits hold how it arrives, and the
    // arrival by the up staircase shares its bits with body armour and cloak
    object *shield = mksobj(SMALL_SHIELD, false, false);
    add_to_migration(shield);
    shield->x = bottom.dnum;
    shield->y = bottom.dlevel;
    shield->worn_mask = ARRIVE_UP_STAIRS;
    before = look_at_followers(thief);
    if (before.floor.empty() || before.travellers.empty() || before.falling.empty()) {
        t.fail("no thrown dagger on the floor, no monster or no object on its way");
    }

    const std::string first = t.save();
    if (restore_now() != 1) {
        t.fail("the save with the followers was refused");
        std::_Exit(0);
    }
    followers_seen after = look_at_followers(thief);
    if (after.pet_id != before.pet_id || after.pet_tameness != 13 ||
        after.pet_record != before.pet_record) {
        t.fail("the pet came back otherwise");
    }
    if (after.thief_pack != before.thief_pack || after.thief_pack.empty()) {
        t.fail("the nymph's loot came back otherwise");
    }
    if (after.floor != before.floor) {
        t.fail("the floor came back otherwise");
    }
    if (after.travellers != before.travellers) {
        t.fail("the monsters on their way came back otherwise");
    }
    if (after.falling != before.falling) {
        t.fail("the objects on their way came back otherwise");
    }
    if (t.save() != first) {
        t.fail("saved again, the file differs");
    }

    // a damaged pet record or destination is refused whole
    struct damage {
        const char *name;
        std::function<void()> spoil;
    };
    const uint32_t pet = before.pet_id;
    const damage cases[] = {
        {"a pet with no training",
         [pet] {
             for (monster *m = level.monster_list; m; m = m->next) {
                 if (m->id == pet) {
                     edog(m)->apport = 0;
                 }
             }
         }},
        {"a pet whose goal is off the map",
         [pet] {
             for (monster *m = level.monster_list; m; m = m->next) {
                 if (m->id == pet) {
                     edog(m)->old_goal_x = COLNO;
                 }
             }
         }},
        {"a monster on its way below the deepest level",
         [] { migrating_mons->believed_y = MAXLEVEL + 1; }},
        {"a monster on its way to no dungeon", [] { migrating_mons->believed_x = MAXDUNGEON; }},
        {"an object on its way with no way to arrive",
         [] { migrating_objs->worn_mask = ARRIVE_NEAR_HERO + 1; }},
        {"an object on its way that lies in the pack",
         [] {
             object *o = migrating_objs;
             migrating_objs = o->next;
             o->next = invent;
             invent = o;
         }},
    };
    for (const damage &c : cases) {
        write_bytes(dir + "/Alice.sav", first);
        if (restore_now() != 1 || !migrating_mons) {
            t.fail(std::string(c.name) + ": the good save was refused");
            break;
        }
        c.spoil();
        t.expect_refused(t.save_as_it_lies(), c.name);
    }
    std::fclose(t.out);
    std::_Exit(0);
}

TEST_F(SaveFileInProcess, PetsLootThrownObjectsAndTravellersComeBackAsTheyWere) {
    EXPECT_EXIT(run_followers(dir_, results_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

// A save at the message of a kill beside the hero, the blow's damage taken and the death not yet
// let go: the pack the save lets fall is remembered where the hero saw it fall, as the restore's
// redraw remembers it, and the game saved again after the restore is the same game.
[[noreturn]] void run_dying_pack(const std::string &dir, const std::string &results) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.out = std::fopen(results.c_str(), "w");
    t.play({2});
    monster *dying = beside_hero(PM_KOBOLD);
    if (!dying) {
        t.fail("no room for the kobold");
        std::_Exit(0);
    }
    const int x = dying->x, y = dying->y;
    while (object *o = dying->inventory) {
        obj_extract_self(o);
        mon_lets_go(dying, o);
        dealloc_obj(o);
    }
    (void)mpickobj(dying, mksobj(DAGGER, false, false));
    vision_recalc(0);
    if (!pos_in_sight(x, y)) {
        t.fail("the kobold is out of the hero's sight");
        std::_Exit(0);
    }
    newsym(x, y);
    dying->hp = 0; // its death still being told
    const std::string first = t.save();
    const save_compare::saved_map map =
        save_compare::map_of_save(save_compare::decoded_save(first));
    if (map.cells.size() != save_compare::map_cells()) {
        t.fail("the level's map was not read from the save");
    } else if (((map.cells[size_t(y) * COLNO + size_t(x)] & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT) !=
               uint64_t(DAGGER + 1)) {
        t.fail("the dagger fallen in sight is not remembered where it fell");
    }
    if (restore_now() != 1) {
        t.fail("the save was refused");
        std::_Exit(0);
    }
    const std::string again = save_compare::save_difference(save_compare::decoded_save(first),
                                                            save_compare::decoded_save(t.save()));
    if (!again.empty()) {
        t.fail("saved again after the restore, the saves differ at " + again);
    }
    std::fclose(t.out);
    std::_Exit(0);
}

TEST_F(SaveFileInProcess, APackLetFallByTheSaveIsRememberedWhereTheHeroSawItFall) {
    EXPECT_EXIT(run_dying_pack(dir_, results_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

// Engravings, light sources on the floor and in the pack, and fruits come back from a restore in
// the other order: two saves in a row compare equal all the same, the hero record is found where
// the game wrote it, and what changes in one of the turned lists is still found and named.
[[noreturn]] void run_turned_lists(const std::string &dir, const std::string &results) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.out = std::fopen(results.c_str(), "w");
    t.play({2});
    int engraved = 0, lamps = 0;
    for (int dx = -2; dx <= 2; dx++) {
        for (int dy = -2; dy <= 2; dy++) {
            const int x = u.x + dx, y = u.y + dy;
            if ((dx || dy) && isok(x, y) && level.cells[x][y].terrain == TER_ROOM &&
                !level.monster_grid[x][y]) {
                if (engraved < 3) {
                    make_engr_at(x, y, engraved ? "Elbereth" : "ad aerarium", moves, ENGR_DUST);
                    engraved++;
                } else if (lamps < 2) {
                    object *lamp = mksobj(OIL_LAMP, true, false);
                    place_object(lamp, x, y);
                    begin_burn(lamp, false);
                    lamps++;
                }
            }
        }
    }
    for (int i = 0; i < 2; i++) {
        object *lamp = addinv(mksobj(OIL_LAMP, true, false));
        begin_burn(lamp, false);
    }
    char apple[] = "apple", pear[] = "pear";
    (void)fruitadd(apple);
    (void)fruitadd(pear);
    if (engraved < 3 || lamps < 2) {
        t.fail("no room for the engravings and the lamps beside the hero");
        std::_Exit(0);
    }
    // what the lamps light is seen and remembered, as a turn's sight gives it
    vision_full_recalc = 1;
    vision_recalc(0);
    docrt();
    const int x = u.x, y = u.y, hp = u.hp;
    std::vector<std::string> saves = {save_compare::decoded_save(t.save())};
    for (int i = 0; i < 2; i++) {
        if (restore_now() != 1) {
            t.fail("the save was refused");
            std::_Exit(0);
        }
        saves.push_back(save_compare::decoded_save(t.save()));
    }
    const size_t hero = save_compare::hero_record_at(saves[0]);
    if (hero == std::string::npos) {
        t.fail("no hero record found");
    } else if (saves[0][hero] != x || saves[0][hero + 1] != y ||
               save_compare::save_int(saves[0], hero + 1172) != hp) {
        t.fail("the hero record found is not the hero's");
    }
    if (saves[0] == saves[1]) {
        t.fail("the restore did not turn the lists round");
    }
    for (size_t i = 1; i < saves.size(); i++) {
        const std::string diff = save_compare::save_difference(saves[i - 1], saves[i]);
        if (!diff.empty()) {
            t.fail("save " + std::to_string(i) + " differs from the one before at " + diff);
        }
    }
    // a letter of an engraving's text, and of a fruit's name, changed in the turned save
    const std::vector<save_compare::engraving_place> engravings =
        save_compare::engravings_of(saves[1]);
    if (engravings.size() < 3) {
        t.fail(std::to_string(engravings.size()) + " engravings walked");
    } else {
        std::string changed = saves[1];
        changed[engravings[1].end - 2] ^= 0x20;
        const std::string diff = save_compare::save_difference(saves[0], changed);
        if (diff.find(": the engraving at (") == std::string::npos ||
            !diff.ends_with(" (its text)")) {
            t.fail("a changed engraving is found as: " + diff);
        }
    }
    std::string changed = saves[1];
    const size_t name = changed.find(std::string("pear\0", 5));
    if (name == std::string::npos) {
        t.fail("no pear among the fruits");
    } else {
        changed[name] = 'b';
        const std::string diff = save_compare::save_difference(saves[0], changed);
        if (diff.find("in the game state: the fruit of id ") == std::string::npos ||
            !diff.ends_with("its byte 0 (name)")) {
            t.fail("a changed fruit is found as: " + diff);
        }
    }
    std::fclose(t.out);
    std::_Exit(0);
}

TEST_F(SaveFileInProcess, TheListsARestoreTurnsRoundCompareEqualByTheirRecordsAndAChangeIsNamed) {
    EXPECT_EXIT(run_turned_lists(dir_, results_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

// A punished hero saved with the ball and chain out of each other's reach or of his: the writer
// tells it and lays them at his feet, and the save is restored, and saved again to the same
// bytes.
[[noreturn]] void run_ball_and_chain(const std::string &dir, const std::string &results) {
    trial t;
    t.dir = dir;
    t.results = results;
    t.out = std::fopen(results.c_str(), "w");
    t.play({2});
    punish(nullptr);
    const int away = u.x > 40 ? u.x - 5 : u.x + 5;
    struct apart {
        const char *what;
        void (*spoil)(int away);
    } cases[] = {
        {"the ball on the floor out of the chain's reach",
         [](int away) { movobj(uball, away, u.y); }},
        {"the ball carried, the chain away from the hero",
         [](int away) {
             if (uball->place == OBJ_FLOOR) {
                 obj_extract_self(uball);
                 (void)addinv(uball);
             }
             movobj(uchain, away, u.y);
         }},
    };
    for (const apart &c : cases) {
        const std::string what = c.what;
        c.spoil(away);
        const size_t told_before = read_bytes(dir + "/paniclog").size();
        const std::string first = t.save();
        const std::string told = read_bytes(dir + "/paniclog").substr(told_before);
        if (told.find("dosave: the ball at") == std::string::npos) {
            t.fail(what + ": the writer did not tell it: " + told);
        }
        if (restore_now() != 1) {
            t.fail(what + ": the save was refused");
            break;
        }
        if (!uball || !uchain || uchain->x != u.x || uchain->y != u.y ||
            (uball->place == OBJ_FLOOR && (uball->x != u.x || uball->y != u.y))) {
            t.fail(what + ": ball and chain are not at the hero's feet");
        }
        if (t.save() != first) {
            t.fail(what + ": saved again, the file differs");
        }
        if (restore_now() != 1) {
            t.fail(what + ": the second save was refused");
            break;
        }
    }
    std::fclose(t.out);
    std::_Exit(0);
}

TEST_F(SaveFileInProcess, BallAndChainSavedApartAreToldAndLaidAtTheHerosFeet) {
    EXPECT_EXIT(run_ball_and_chain(dir_, results_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(failures(), "");
}

// A game in play that panics: the panic saves it as the save command would.
[[noreturn]] void run_panic(const std::string &dir) {
    trial t;
    t.dir = dir;
    t.play();
    panic("the level fell apart");
}

TEST_F(SaveFileInProcess, APanicInPlaySavesTheGame) {
    EXPECT_EXIT(run_panic(dir_), testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/Alice.sav"));
    EXPECT_TRUE(level_files(dir_).empty());
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/Alice.0"));
    EXPECT_NE(read_bytes(dir_ + "/paniclog").find("the level fell apart"), std::string::npos);
}

} // namespace
