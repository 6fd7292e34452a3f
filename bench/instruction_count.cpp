/*
 * Counts user-space instructions through a Linux perf event or, where that cannot be opened, by
 * running this same executable again under callgrind and reading the figure from its log.
 * report_instructions chooses between the two and turns the result into a counter and a label. An
 * environment variable marks the second run, so that it neither reports nor starts a further run.
 */
#include "instruction_count.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <linux/perf_event.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "bench_support.h"

namespace bench_support {

instruction_count::instruction_count() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    // Opened stopped, so the setup between construction and the first start() is not counted.
    attr.disabled = 1;
    // only the game's own work: the kernel's and the hypervisor's would vary with the machine
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    // Pid 0 with cpu -1 follows the calling thread on whichever processor it runs. A refusal
    // leaves fd_ at -1, which turns start, stop and total into no-ops.
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    if (fd_ >= 0) {
        ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
    }
}

instruction_count::~instruction_count() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

void instruction_count::start() {
    if (fd_ >= 0) {
        ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
}

void instruction_count::stop() {
    if (fd_ >= 0) {
        ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    }
}

uint64_t instruction_count::total() const {
    uint64_t n = 0;
    // With no read_format set, the kernel hands over one 64-bit value. Stopping does not reset it,
    // so it is the sum over every start and stop pair.
    if (fd_ < 0 || read(fd_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
        return 0;
    }
    return n;
}

namespace {

// Set in the run that callgrind counts.
constexpr char COUNTING_RUN[] = "MORVANE_COUNTING_RUN";

} // namespace

bool in_counting_run() {
    return std::getenv(COUNTING_RUN) != nullptr;
}

double instructions_by_callgrind(const std::string &function, const std::string &benchmark_filter,
                                 int64_t calls) {
    char self[4096];
    // readlink writes no terminator, so one byte is kept back for it.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0 || calls <= 0) {
        return -1;
    }
    self[n] = '\0';
    const std::string log = scratch_dir("count") + "/callgrind.log";
    std::vector<std::string> args = {"valgrind",
                                     "--tool=callgrind",
                                     "--callgrind-out-file=/dev/null",
                                     "--collect-atstart=no",
                                     "--toggle-collect=" + function,
                                     self,
                                     "--benchmark_filter=" + benchmark_filter};
    // These pointers lead into the strings of args, so args must not grow or change until the
    // spawn. The same holds for entries and envp below.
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
    // Valgrind writes its messages to stderr, so this log is where the count is found afterwards.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "valgrind", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // waitpid is reached only after a successful spawn, when pid is valid. An exit by signal or
    // with a nonzero status gives no count.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    // callgrind tells what it counted as "Collected : <instructions>"
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        // The marker is 12 characters long, hence the offset below. With "Collected : 60000000"
        // and 2000 calls the result is 30000 a call.
        const size_t at = line.find("Collected : ");
        if (at != std::string::npos) {
            // nothing counted: the function or the benchmark was not met
            const double total = std::strtod(line.c_str() + at + 12, nullptr);
            return total > 0 ? total / double(calls) : -1;
        }
    }
    return -1;
}

void report_instructions(benchmark::State &state, const instruction_count &count,
                         const std::string &function, const std::string &benchmark_filter,
                         const char *counter_name, const char *unit, double target) {
    // The counted run has to stop here: going on could start callgrind again from within itself.
    if (in_counting_run()) {
        state.SetLabel("the run callgrind counts");
        return;
    }
    double per_call = -1;
    const char *how = "the processor's counter";
    if (count.available()) {
        per_call = double(count.total()) / double(state.iterations());
    } else {
        // one run under callgrind tells every repetition of the benchmark: the count is the same
        static std::map<std::string, double> counted;
        // The map outlives the call, so later repetitions reuse the figure. A failure is kept as
        // -1 too and is not tried again.
        auto at = counted.find(function);
        if (at == counted.end()) {
            at = counted
                     .emplace(function,
                              instructions_by_callgrind(function, benchmark_filter,
                                                        static_cast<int64_t>(state.iterations())))
                     .first;
        }
        per_call = at->second;
        how = "callgrind, no counter here";
    }
    char label[160];
    // A counter that read as 0 and a failed callgrind run both end in the time-only label.
    // Reaching the target exactly is "met": with a target of 30000, 30000 passes and 30001 is
    // "missed".
    if (per_call > 0) {
        state.counters[counter_name] = per_call;
        std::snprintf(label, sizeof label, "target %.0f instructions a %s (%s): %s", target, unit,
                      how, per_call > target ? "missed" : "met");
    } else {
        std::snprintf(label, sizeof label,
                      "instructions not counted here (no counter, no valgrind): time only");
    }
    state.SetLabel(label);
}

} // namespace bench_support
