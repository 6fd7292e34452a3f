// The instructions the process runs in user space between start and stop, counted by the
// processor's own counter. Where the kernel refuses the counter (no permission, no hardware
// counter in a virtual machine) the count is not available, and a benchmark may have callgrind
// count a run of itself instead (instructions_by_callgrind); failing both it reports time only.
#pragma once

#include <cstdint>
#include <string>

namespace benchmark {
class State;
}

namespace bench_support {

class instruction_count {
public:
    instruction_count();
    ~instruction_count();
    instruction_count(const instruction_count &) = delete;
    instruction_count &operator=(const instruction_count &) = delete;

    bool available() const {
        return fd_ >= 0;
    }
    void start();
    void stop();
    // What was counted while running, over every start..stop so far.
    uint64_t total() const;

private:
    int fd_ = -1;
};

// Whether this process is the run that callgrind counts (which must not start another).
bool in_counting_run();

// The instructions of `calls` calls of the function whose name matches `function` (a callgrind
// pattern such as "*counted_step*"): the benchmark `benchmark_filter` run once more under
// callgrind, which counts only inside that function. Negative when valgrind is not there or the
// run fails or counts nothing. The counted run must make the same number of calls: a benchmark of
// a fixed number of iterations, and of one repetition where in_counting_run().
double instructions_by_callgrind(const std::string &function, const std::string &benchmark_filter,
                                 int64_t calls);

// The benchmark's instructions a call, from the counter or else from callgrind, set as its
// counter `counter_name` and told in its label against `target`: "met" or "missed", or that
// nothing could count them.
void report_instructions(benchmark::State &state, const instruction_count &count,
                         const std::string &function, const std::string &benchmark_filter,
                         const char *counter_name, const char *unit, double target);

} // namespace bench_support
