#include "instruction_count.h"

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace bench_support {

instruction_count::instruction_count() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    // only the game's own work: the kernel's and the hypervisor's would vary with the machine
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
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
    if (fd_ < 0 || read(fd_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
        return 0;
    }
    return n;
}

} // namespace bench_support
