// The presenter with no screen: keys come only from the buffer and the key script.
#include <unistd.h>

#include "machine/internal.h"

namespace {

// Console text before the screen is owned still reaches standard output, so usage and error
// texts can be read by whoever ran the program.
void headless_host_out(const char *utf8, size_t n) {
    (void)mach_write_fully(STDOUT_FILENO, utf8, n);
}

mach_fetch headless_fetch(bool block) {
    (void)block;
    return MACH_FETCH_NONE;
}

} // namespace

const mach_presenter mach_headless_presenter = {
    "headless",
    nullptr, // start
    nullptr, // stop
    nullptr, // take
    nullptr, // present
    headless_fetch,
    nullptr, // bell
    headless_host_out,
    nullptr, // shell_begin
    nullptr, // shell_end
    nullptr, // raw_changed
    nullptr, // hidden
    false,   // delays
    false,   // shell_on_terminal
};
