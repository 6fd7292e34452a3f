// The instructions the process runs in user space between start and stop, counted by the
// processor's own counter. Where the kernel refuses the counter (no permission, no hardware
// counter in a virtual machine) the count is not available and the benchmark reports time only.
#pragma once

#include <cstdint>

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

} // namespace bench_support
