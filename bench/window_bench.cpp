// The window presenter's cost of one frame in which one map cell changed: a 16x16 tile written
// into the VGA planes (or one character on the text screen), then the frame presented. Only the
// lines that changed are converted and handed to the window. The figure to set beside it is
// BM_TtyWalkKeys (tty_bench.cpp): the terminal presenter's CPU per key, game included.
//
// The window opens on a virtual X display of the benchmark's own (Xvfb); without Xvfb, on the
// window library's offscreen driver (the label says which). Each benchmark opens the window and
// closes it again, so that what runs after it finds the machine as it was.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "machine/internal.h"
#include "tests/support/virtual_display.h"

namespace {

// Opens the window for one benchmark; false when none could be.
bool open_window(benchmark::State &state) {
    static test_support::virtual_display display; // for the whole run, started once
    bench_support::fresh_game();
    bool on_x = !display.name().empty();
    // (put back once the window is open)
    bench_support::scoped_env presenter("MORVANE_PRESENTER", "sdl");
    bench_support::scoped_env scale("MORVANE_SCALE", "2");
    bench_support::scoped_env x("DISPLAY", on_x ? display.name().c_str() : nullptr);
    bench_support::scoped_env driver("SDL_VIDEODRIVER", on_x ? "x11" : "offscreen");
    bench_support::scoped_env keys("MORVANE_KEYS", nullptr);
    mach_init();
    state.SetLabel(on_x ? "Xvfb" : "offscreen, no Xvfb");
    return mach_pres == &mach_sdl_presenter;
}

void close_window() {
    mach_reset();
    mach_shutdown();
}

// One 16x16 cell of the map in a colour of its own, as a tile lands there.
void write_cell(int cell, int colour) {
    int x = cell % 40, y = cell / 40 % 21;
    mach_vga_port_out(0x3CE, 5);
    mach_vga_port_out(0x3CF, 2); // write mode 2: each byte paints its pixels in the colour
    for (int line = 0; line < 16; ++line) {
        uint32_t at = uint32_t((16 + 16 * y + line) * 80 + 2 * x);
        mach_vga_mem_write(at, uint8_t(colour));
        mach_vga_mem_write(at + 1, uint8_t(colour));
    }
    mach_vga_port_out(0x3CF, 0);
}

void BM_WindowOneTileChanged(benchmark::State &state) {
    if (!open_window(state)) {
        state.SkipWithError("no window could be opened");
        close_window();
        return;
    }
    bios_set_mode(0x12);
    mach_present();
    int n = 0;
    for (auto _ : state) {
        write_cell(n, 1 + n % 15);
        mach_present();
        ++n;
    }
    close_window();
}
BENCHMARK(BM_WindowOneTileChanged)->Unit(benchmark::kMicrosecond);

void BM_WindowOneCharacterChanged(benchmark::State &state) {
    if (!open_window(state)) {
        state.SkipWithError("no window could be opened");
        close_window();
        return;
    }
    bios_set_mode(3);
    mach_present();
    int n = 0;
    for (auto _ : state) {
        bios_set_cursor(1 + n / 79 % 20, n % 79);
        bios_write_char_attr(uint8_t('A' + n % 26), 7, 1);
        mach_present();
        ++n;
    }
    close_window();
}
BENCHMARK(BM_WindowOneCharacterChanged)->Unit(benchmark::kMicrosecond);

} // namespace
