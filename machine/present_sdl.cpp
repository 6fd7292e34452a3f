// The window presenter: the VGA picture (or the text screen in text mode) in an SDL2 window at
// an integer scale, keys from the window into the keyboard buffer. Only lines that changed are
// drawn again and handed to the window; closing the window is a hangup.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "machine/internal.h"

namespace {

constexpr int WIDTH = MACH_VGA_WIDTH;
constexpr int HEIGHT = MACH_VGA_LINES;

SDL_Window *window = nullptr;
bool display_gone = false; // the X server went away: nothing may be asked of it again
bool screen_taken = false;
bool whole_again = true; // the next frame draws everything (a new window size, a mode change)
int scale = 1, origin_x = 0, origin_y = 0;
int shown_mode = -1;
int cursor_row = -1, cursor_col = -1; // where the text-mode cursor was drawn
uint32_t colours[16];

// The EGA colours of text mode's attribute nibbles, through the machine's palette.
void read_colours(SDL_Surface *s) {
    for (int i = 0; i < 16; ++i) {
        uint8_t rgb[3];
        mach_vga_colour_rgb(i, rgb);
        colours[i] = SDL_MapRGB(s->format, rgb[0], rgb[1], rgb[2]);
    }
}

// Puts one line of pixel values into the window surface at the scale.
void put_line(SDL_Surface *s, int y, const uint8_t *line) {
    for (int r = 0; r < scale; ++r) {
        auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) +
                                                 (origin_y + y * scale + r) * s->pitch) +
                    origin_x;
        if (scale == 1) {
            for (int x = 0; x < WIDTH; ++x) {
                row[x] = colours[line[x]];
            }
        } else {
            for (int x = 0; x < WIDTH; ++x) {
                uint32_t c = colours[line[x]];
                for (int k = 0; k < scale; ++k) {
                    *row++ = c;
                }
            }
        }
    }
}

// Text mode: the 16 lines of a text row, drawn with the console's fonts.
void text_row_lines(int row, uint8_t lines[16][WIDTH]) {
    std::memset(lines, 0, 16 * WIDTH);
    mach_glyph glyphs[MACH_COLS];
    int n = mach_decode_row(row, glyphs);
    const uint8_t *font = bios_font_8x16();
    for (int i = 0; i < n; ++i) {
        const mach_glyph &g = glyphs[i];
        int fg = g.attr & 15, bg = (g.attr >> 4) & 7;
        const uint8_t *wide = g.width == 2 ? mach_wide_glyph(g.utf8) : nullptr;
        uint8_t ch = mach_screen[row][g.col].ch;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8 * g.width; ++x) {
                bool on = wide ? (wide[y * 2 + x / 8] >> (7 - x % 8)) & 1
                               : (ch < 0x80 && ((font[ch * 16 + y] >> (7 - x)) & 1));
                lines[y][g.col * 8 + x] = static_cast<uint8_t>(on ? fg : bg);
            }
        }
    }
    if (row == mach_cur_row) {
        for (int x = 0; x < 8; ++x) {
            lines[14][mach_cur_col * 8 + x] = lines[15][mach_cur_col * 8 + x] = 7;
        }
    }
}

void fit_window(SDL_Surface *s) {
    int sx = s->w / WIDTH, sy = s->h / HEIGHT;
    scale = sx < sy ? sx : sy;
    if (scale < 1) {
        scale = 1;
    }
    origin_x = (s->w - WIDTH * scale) / 2;
    origin_y = (s->h - HEIGHT * scale) / 2;
    if (origin_x < 0) {
        origin_x = 0;
    }
    if (origin_y < 0) {
        origin_y = 0;
    }
}

void sdl_present() {
    if (!window) {
        return;
    }
    SDL_Surface *s = SDL_GetWindowSurface(window);
    if (!s || s->format->BytesPerPixel != 4 || s->w < WIDTH || s->h < HEIGHT) {
        return;
    }
    if (shown_mode != mach_video_mode) {
        shown_mode = mach_video_mode;
        whole_again = true;
    }
    if (whole_again) {
        fit_window(s);
        // nothing of an earlier size or mode stays on the window
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    }
    if (mach_video_mode == 0x12 ? (!mach_vga_any_dirty && !whole_again)
                                : (!mach_any_dirty && !whole_again && cursor_row == mach_cur_row &&
                                   cursor_col == mach_cur_col)) {
        return;
    }
    if (SDL_MUSTLOCK(s)) {
        SDL_LockSurface(s);
    }
    read_colours(s);
    std::vector<SDL_Rect> rects;
    auto add_lines = [&](int first, int last) {
        SDL_Rect r = {origin_x, origin_y + first * scale, WIDTH * scale,
                      (last - first + 1) * scale};
        if (!rects.empty() && rects.back().y + rects.back().h == r.y) {
            rects.back().h += r.h;
        } else {
            rects.push_back(r);
        }
    };
    if (mach_video_mode == 0x12) {
        uint8_t line[WIDTH];
        for (int y = 0; y < HEIGHT; ++y) {
            if (whole_again || mach_vga_dirty[y]) {
                mach_vga_line_indices(y, line);
                put_line(s, y, line);
                add_lines(y, y);
            }
        }
    } else {
        static uint8_t lines[16][WIDTH];
        for (int row = 0; row < mach_text_rows(); ++row) {
            bool cursor_here = row == mach_cur_row || row == cursor_row;
            if (whole_again || mach_dirty[row].lo <= mach_dirty[row].hi || cursor_here) {
                text_row_lines(row, lines);
                for (int y = 0; y < 16; ++y) {
                    put_line(s, row * 16 + y, lines[y]);
                }
                add_lines(row * 16, row * 16 + 15);
            }
        }
        cursor_row = mach_cur_row;
        cursor_col = mach_cur_col;
    }
    if (SDL_MUSTLOCK(s)) {
        SDL_UnlockSurface(s);
    }
    if (whole_again) {
        SDL_UpdateWindowSurface(window);
    } else if (!rects.empty()) {
        SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    }
    whole_again = false;
    mach_vga_take_marks();
    mach_take_marks();
}

// ---- keys ----------------------------------------------------------------------------------

// A key as the terminal would have sent it, through the same translation.
void push_bytes(const std::string &bytes) {
    std::vector<mach_key> keys;
    mach_translate_input(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), true,
                         mach_kcode, keys);
    for (const mach_key &k : keys) {
        mach_push_key(k.scan, k.ch, k.shift);
    }
}

// xterm's modifier parameter for the SDL modifiers.
int modifier_param(Uint16 mod) {
    int bits = 0;
    if (mod & KMOD_SHIFT) {
        bits |= 1;
    }
    if (mod & KMOD_ALT) {
        bits |= 2;
    }
    if (mod & KMOD_CTRL) {
        bits |= 4;
    }
    return bits + 1;
}

std::string with_modifiers(const char *plain, const char *csi_final, Uint16 mod) {
    int m = modifier_param(mod);
    if (m == 1) {
        return plain;
    }
    return "\x1b[1;" + std::to_string(m) + csi_final;
}

// Keys that type no text: arrows, editing keys, F-keys, Enter, Escape, Backspace, Tab, and
// letters with Ctrl or Alt. Text keys come as text input.
bool key_down(const SDL_KeyboardEvent &e) {
    SDL_Keycode k = e.keysym.sym;
    Uint16 mod = e.keysym.mod;
    struct named {
        SDL_Keycode key;
        const char *plain;
        const char *final; // CSI 1;m <final> with modifiers
    };
    static const named keys[] = {
        {SDLK_UP, "\x1b[A", "A"},   {SDLK_DOWN, "\x1b[B", "B"}, {SDLK_RIGHT, "\x1b[C", "C"},
        {SDLK_LEFT, "\x1b[D", "D"}, {SDLK_HOME, "\x1b[H", "H"}, {SDLK_END, "\x1b[F", "F"},
        {SDLK_F1, "\x1bOP", "P"},   {SDLK_F2, "\x1bOQ", "Q"},   {SDLK_F3, "\x1bOR", "R"},
        {SDLK_F4, "\x1bOS", "S"},
    };
    for (const named &n : keys) {
        if (n.key == k && n.plain) {
            push_bytes(with_modifiers(n.plain, n.final, mod));
            return true;
        }
    }
    struct tilde {
        SDL_Keycode key;
        int code;
    };
    static const tilde tildes[] = {
        {SDLK_INSERT, 2}, {SDLK_DELETE, 3}, {SDLK_PAGEUP, 5}, {SDLK_PAGEDOWN, 6},
        {SDLK_F5, 15},    {SDLK_F6, 17},    {SDLK_F7, 18},    {SDLK_F8, 19},
        {SDLK_F9, 20},    {SDLK_F10, 21},   {SDLK_F11, 23},   {SDLK_F12, 24},
    };
    for (const tilde &t : tildes) {
        if (t.key == k) {
            int m = modifier_param(mod);
            std::string seq = "\x1b[" + std::to_string(t.code);
            if (m != 1) {
                seq += ";" + std::to_string(m);
            }
            push_bytes(seq + "~");
            return true;
        }
    }
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (mod & KMOD_ALT) {
            // Alt+Enter: the window fills the screen, or comes back from it
            bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            whole_again = true;
            return true;
        }
        push_bytes("\r");
        return true;
    case SDLK_ESCAPE:
        push_bytes("\x1b");
        return true;
    case SDLK_BACKSPACE:
        push_bytes("\x7f");
        return true;
    case SDLK_TAB:
        push_bytes("\t");
        return true;
    default:
        break;
    }
    if (k >= SDLK_a && k <= SDLK_z && (mod & (KMOD_CTRL | KMOD_ALT))) {
        char c = static_cast<char>(k);
        if (mod & KMOD_CTRL) {
            c = static_cast<char>(c & 0x1F);
        }
        push_bytes((mod & KMOD_ALT) ? std::string("\x1b") + c : std::string(1, c));
        return true;
    }
    return false;
}

// Reads the window's events; false when it is closed.
mach_fetch take_events(bool block) {
    SDL_Event e;
    bool got = false;
    bool any = block ? SDL_WaitEventTimeout(&e, 100) != 0 : SDL_PollEvent(&e) != 0;
    while (any) {
        switch (e.type) {
        case SDL_QUIT:
            mach_hangup_signal = SIGHUP;
            return MACH_FETCH_INTERRUPTED;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                mach_hangup_signal = SIGHUP;
                return MACH_FETCH_INTERRUPTED;
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED) {
                whole_again = true;
                sdl_present();
            }
            break;
        case SDL_KEYDOWN:
            got = key_down(e.key) || got;
            break;
        case SDL_TEXTINPUT:
            push_bytes(e.text.text);
            got = true;
            break;
        default:
            break;
        }
        any = SDL_PollEvent(&e) != 0;
    }
    return got ? MACH_FETCH_KEYS : MACH_FETCH_INTERRUPTED;
}

mach_fetch sdl_fetch(bool block) {
    if (!window) {
        return MACH_FETCH_NONE;
    }
    return take_events(block);
}

void sdl_take() {
    screen_taken = true;
    whole_again = true;
    if (window) {
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
    }
}

void sdl_stop() {
    if (display_gone) {
        window = nullptr;
        return;
    }
    if (window) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    SDL_Quit();
    screen_taken = false;
}

void sdl_host_out(const char *utf8, size_t n) {
    (void)mach_write_fully(STDOUT_FILENO, utf8, n);
}

// Xlib ends the program when its display is gone; a display lost is a terminal closed: the game
// is saved (the hangup's own ending) before that.
int on_display_lost(Display *) {
    display_gone = true;
    window = nullptr;
    mach_hangup_signal = SIGHUP;
    mach_check_hangup();
    mach_shutdown();
    _exit(128 + SIGHUP);
}

} // namespace

// Opens the window; false (and a message on standard error) when there is no display.
bool mach_sdl_open(bool quiet) {
    // SDL would fall back to a window nobody sees; with no display named, there is none.
    const char *driver = std::getenv("SDL_VIDEODRIVER");
    bool chosen = driver != nullptr && *driver != '\0';
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        if (!quiet) {
            std::fprintf(stderr, "morvane: no display for the window; using the terminal\n");
        }
        return false;
    }
    // The picture goes to the window as it is drawn, only the lines that changed: no GPU
    // texture in between (which would copy the whole window every frame).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (!quiet) {
            std::fprintf(stderr, "morvane: no display for the window (%s); using the terminal\n",
                         SDL_GetError());
        }
        return false;
    }
    const char *current = SDL_GetCurrentVideoDriver();
    if (!chosen && current != nullptr &&
        (std::strcmp(current, "offscreen") == 0 || std::strcmp(current, "dummy") == 0)) {
        if (!quiet) {
            std::fprintf(stderr, "morvane: no display for the window; using the terminal\n");
        }
        SDL_Quit();
        return false;
    }
    // the largest whole scale that fits the desktop, leaving room for the window's frame
    scale = 1;
    SDL_Rect desk;
    if (SDL_GetDisplayUsableBounds(0, &desk) == 0) {
        while (WIDTH * (scale + 1) <= desk.w && HEIGHT * (scale + 1) <= desk.h) {
            ++scale;
        }
    }
    if (const char *want = std::getenv("MORVANE_SCALE")) {
        int n = std::atoi(want);
        if (n >= 1 && n <= 8) {
            scale = n;
        }
    }
    window = SDL_CreateWindow("Morvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              WIDTH * scale, HEIGHT * scale, SDL_WINDOW_RESIZABLE);
    if (!window) {
        if (!quiet) {
            std::fprintf(stderr, "morvane: no window (%s); using the terminal\n", SDL_GetError());
        }
        SDL_Quit();
        return false;
    }
    SDL_SetWindowMinimumSize(window, WIDTH, HEIGHT);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(on_display_lost);
    }
    SDL_StartTextInput();
    whole_again = true;
    return true;
}

// The window as it shows now, written as a binary PPM of the picture's area at its scale.
bool mach_sdl_screenshot(const char *path) {
    if (!window || !path) {
        return false;
    }
    sdl_present();
    SDL_Surface *s = SDL_GetWindowSurface(window);
    if (!s || s->format->BytesPerPixel != 4) {
        return false;
    }
    FILE *f = std::fopen(path, "wb");
    if (!f) {
        return false;
    }
    int w = WIDTH * scale, h = HEIGHT * scale;
    std::string data;
    data.reserve(size_t(w) * h * 3);
    if (SDL_MUSTLOCK(s)) {
        SDL_LockSurface(s);
    }
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const uint32_t *>(
                              static_cast<const uint8_t *>(s->pixels) + (origin_y + y) * s->pitch) +
                          origin_x;
        for (int x = 0; x < w; ++x) {
            uint8_t r, g, b;
            SDL_GetRGB(row[x], s->format, &r, &g, &b);
            data.push_back(static_cast<char>(r));
            data.push_back(static_cast<char>(g));
            data.push_back(static_cast<char>(b));
        }
    }
    if (SDL_MUSTLOCK(s)) {
        SDL_UnlockSurface(s);
    }
    bool ok = std::fprintf(f, "P6\n%d %d\n255\n", w, h) > 0 &&
              std::fwrite(data.data(), 1, data.size(), f) == data.size();
    return std::fclose(f) == 0 && ok;
}

const mach_presenter mach_sdl_presenter = {
    "sdl",
    nullptr, // start: the window is opened when the presenter is chosen
    sdl_stop,     sdl_take, sdl_present, sdl_fetch,
    nullptr, // bell
    sdl_host_out,
    nullptr, // shell_begin
    nullptr, // shell_end
    nullptr, // raw_changed
    nullptr, // hidden
    true,    // delays
    false,   // shell_on_terminal
};
