// Time of one step of the hero, with sight and the map brought up to date, in a lit room
// where 40 objects lie in view, and in a lit room as big as the map with the instructions a step
// takes.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "instruction_count.h"
#include "lit_room.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/track.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "terrain/trap.h"

namespace {

void build_level() {
    bench_level::lit_room(20, 4, 59, 15, 30, 10);
    // 40 objects scattered over the floor
    for (int i = 0; i < 40; i++) {
        object *o = mksobj(ARROW + i % 10, true, false);
        place_object(o, 22 + (i * 7) % 36, 5 + (i * 3) % 10);
    }
}

void BM_HeroStepInALitRoomWithFortyObjects(benchmark::State &state) {
    build_level();
    int dir = 1;
    for (auto _ : state) {
        u.dx = int8_t(dir);
        u.dy = 0;
        domove();
        if (vision_full_recalc) {
            vision_recalc(0);
        }
        flush_screen(1);
        dir = -dir; // back and forth between two squares
    }
    if (u.x != 30 && u.x != 31) {
        state.SkipWithError("the hero did not step");
    }
    if (moves == 100 && u.x == 30 && state.iterations() > 1 && u.prev_x == 0) {
        state.SkipWithError("no step was taken");
    }
}
BENCHMARK(BM_HeroStepInALitRoomWithFortyObjects);

// The step the hero takes, back and forth between two squares, as the turn loop takes it.
void step_and_show(int dx) {
    u.dx = int8_t(dx);
    u.dy = 0;
    domove();
    if (vision_full_recalc) {
        vision_recalc(0);
    }
    flush_screen(1);
}

// A lit room over the whole map (its walls on columns 1 and 79, rows 0 and 20), the hero in its
// middle: every step brings some 1,600 squares in sight up to date. The count is of the steps
// alone, after two to settle the screen, and the same however many run before it.
constexpr double STEP_INSTRUCTIONS = 30000;
// The step the instructions are counted on: a function of its own, so that a count made from
// outside (callgrind's, below) takes in these steps and nothing else.
[[gnu::noinline]] void counted_step(int dx) {
    step_and_show(dx);
}

// Set in the run that callgrind counts, which must not start another.
constexpr char COUNTING_RUN[] = "MORVANE_COUNTING_RUN";

// The instructions of the `steps` counted steps, where the processor gives no counter of its
// own (a virtual processor may have none): this benchmark run once more under callgrind, which
// counts only inside `counted_step`. Negative when valgrind is not there or the run fails.
double instructions_by_callgrind(int steps) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return -1;
    }
    self[n] = '\0';
    const std::string log = bench_support::scratch_dir("count") + "/callgrind.log";
    std::vector<std::string> args = {"valgrind",
                                     "--tool=callgrind",
                                     "--callgrind-out-file=/dev/null",
                                     "--collect-atstart=no",
                                     "--toggle-collect=*counted_step*",
                                     self,
                                     "--benchmark_filter=^BM_HeroStepInALitRoomTheSizeOfTheMap"};
    std::vector<char *> argv;
    for (std::string &a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> entries;
    for (char **e = environ; *e; e++) {
        entries.emplace_back(*e);
    }
    entries.push_back(std::string(COUNTING_RUN) + "=1");
    std::vector<char *> envp;
    for (std::string &e : entries) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "valgrind", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    // callgrind tells what it counted as "Collected : <instructions>"
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const size_t at = line.find("Collected : ");
        if (at != std::string::npos) {
            return std::strtod(line.c_str() + at + 12, nullptr) / steps;
        }
    }
    return -1;
}

void BM_HeroStepInALitRoomTheSizeOfTheMap(benchmark::State &state) {
    bench_level::lit_room(2, 1, 78, 19, 40, 10);
    step_and_show(1);
    step_and_show(-1);
    bench_support::instruction_count count;
    int dir = 1;
    for (auto _ : state) {
        count.start();
        counted_step(dir);
        count.stop();
        dir = -dir;
    }
    if (u.x != 40 && u.x != 41) {
        state.SkipWithError("the hero did not step");
        return;
    }
    if (std::getenv(COUNTING_RUN)) {
        state.SetLabel("the run callgrind counts");
        return;
    }
    double per_step = -1;
    const char *how = "the processor's counter";
    if (count.available()) {
        per_step = double(count.total()) / double(state.iterations());
    } else {
        per_step = instructions_by_callgrind(static_cast<int>(state.iterations()));
        how = "callgrind, no counter here";
    }
    char label[128];
    if (per_step >= 0) {
        state.counters["instructions/step"] = per_step;
        std::snprintf(label, sizeof label, "target %.0f instructions a step (%s): %s",
                      STEP_INSTRUCTIONS, how, per_step > STEP_INSTRUCTIONS ? "missed" : "met");
    } else {
        std::snprintf(label, sizeof label,
                      "instructions not counted here (no counter, no valgrind): time only");
    }
    state.SetLabel(label);
}
BENCHMARK(BM_HeroStepInALitRoomTheSizeOfTheMap)->Iterations(2000);

} // namespace
