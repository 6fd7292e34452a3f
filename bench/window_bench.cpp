// The window presenter's cost of one frame in which one map cell changed: a 16x16 tile written
// into the VGA planes (or one character on the text screen), then the frame presented. Only the
// lines that changed are converted and handed to the window. The figure to set beside it is
// BM_TtyWalkKeys (tty_bench.cpp): the terminal presenter's CPU per key, game included.
//
// With no display the benchmark runs on SDL's offscreen driver; under Xvfb (DISPLAY set) on X.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "machine/internal.h"

namespace {

bool open_window() {
    static bool open = [] {
        if (!std::getenv("DISPLAY")) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        }
        setenv("MORVANE_PRESENTER", "sdl", 1);
        setenv("MORVANE_SCALE", "2", 1);
        unsetenv("MORVANE_KEYS");
        mach_init();
        return mach_pres == &mach_sdl_presenter;
    }();
    return open;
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
    if (!open_window()) {
        state.SkipWithError("no window could be opened");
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
}
BENCHMARK(BM_WindowOneTileChanged)->Unit(benchmark::kMicrosecond);

void BM_WindowOneCharacterChanged(benchmark::State &state) {
    if (!open_window()) {
        state.SkipWithError("no window could be opened");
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
}
BENCHMARK(BM_WindowOneCharacterChanged)->Unit(benchmark::kMicrosecond);

} // namespace
