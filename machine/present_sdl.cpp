// The window presenter: the VGA picture (or the text screen in text mode) in an SDL2 window at
// an integer scale, keys from the window into the keyboard buffer. Only lines that changed are
// drawn again and handed to the window. Closing the window, the window taken away and the
// display lost are each a hangup. Waiting for a key, it sleeps on the display's connection.
//
// The window library is loaded only when a window is opened: a game in the terminal maps none of
// it (nor the display libraries it brings), and a machine without it still plays in text.
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "machine/internal.h"
#include "machine/sdl_abi.h"

namespace {

constexpr int WIDTH = MACH_VGA_WIDTH;
constexpr int HEIGHT = MACH_VGA_LINES;

const sdl::calls *sdl_ = nullptr; // the window library's entry points, once it is loaded
sdl::window *window = nullptr;
// The window taken away from outside or its display lost: nothing may be asked of the library
// again (it would ask the display), and the game ends as on a hangup. Set from the library's
// handlers, which may run on its own thread: an atomic, so that the game's thread sees it.
std::atomic<bool> window_lost{false};
int display_fd = -1;        // the X display's connection, which a wait for keys sleeps on
unsigned long x_window = 0; // the window's id on the X display
bool stopping = false;      // the window is being closed
bool screen_taken = false;
bool whole_again = true; // the next frame draws everything (a new window size, a mode change)
int scale = 1, origin_x = 0, origin_y = 0;
int shown_mode = -1;
int cursor_row = -1, cursor_col = -1; // where the text-mode cursor was drawn
uint32_t colours[16];

// The EGA colours of text mode's attribute nibbles, through the machine's palette.
void read_colours(sdl::surface *s) {
    for (int i = 0; i < 16; ++i) {
        uint8_t rgb[3];
        mach_vga_colour_rgb(i, rgb);
        colours[i] = sdl_->map_rgb(s->format, rgb[0], rgb[1], rgb[2]);
    }
}

// Puts one line of pixel values into the window surface at the scale.
void put_line(sdl::surface *s, int y, const uint8_t *line) {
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

void fit_window(sdl::surface *s) {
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

// The window is gone (told by the display library's handlers, maybe on another thread): the
// hangup is noted, and the game ends at its next key read or hangup check, as it does when its
// terminal is closed.
void lose_window(mach_hangup_cause cause) {
    window_lost = true;
    mach_note_hangup(SIGHUP, cause);
}

bool window_usable() {
    return window != nullptr && !window_lost;
}

// A display that went away is found on its connection before the library is asked anything:
// the game then ends on the hangup's way, not inside the display library's last call.
bool display_hung_up(short revents) {
    if (revents & (POLLHUP | POLLERR | POLLRDHUP | POLLNVAL)) {
        lose_window(MACH_HANGUP_DISPLAY);
        return true;
    }
    return false;
}

bool display_still_there() {
    if (display_fd < 0) {
        return true;
    }
    struct pollfd p = {display_fd, POLLRDHUP, 0};
    return poll(&p, 1, 0) <= 0 || !display_hung_up(p.revents);
}

void sdl_present() {
    if (!window_usable() || !display_still_there()) {
        return;
    }
    sdl::surface *s = sdl_->window_surface(window);
    if (!s || s->format->bytes_per_pixel != 4 || s->w < WIDTH || s->h < HEIGHT) {
        return;
    }
    if (shown_mode != mach_video_mode) {
        shown_mode = mach_video_mode;
        whole_again = true;
    }
    if (whole_again) {
        fit_window(s);
        // nothing of an earlier size or mode stays on the window
        sdl_->fill_rect(s, nullptr, sdl_->map_rgb(s->format, 0, 0, 0));
    }
    if (mach_video_mode == 0x12 ? (!mach_vga_any_dirty && !whole_again)
                                : (!mach_any_dirty && !whole_again && cursor_row == mach_cur_row &&
                                   cursor_col == mach_cur_col)) {
        return;
    }
    if ((s->flags & sdl::surface_rle)) {
        sdl_->lock_surface(s);
    }
    read_colours(s);
    std::vector<sdl::rect> rects;
    auto add_lines = [&](int first, int last) {
        sdl::rect r = {origin_x, origin_y + first * scale, WIDTH * scale,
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
    if ((s->flags & sdl::surface_rle)) {
        sdl_->unlock_surface(s);
    }
    if (whole_again) {
        sdl_->update_window_surface(window);
    } else if (!rects.empty()) {
        sdl_->update_window_surface_rects(window, rects.data(), static_cast<int>(rects.size()));
    }
    whole_again = false;
    mach_vga_take_marks();
    mach_take_marks();
}

// ---- keys ----------------------------------------------------------------------------------

// A key as the terminal would have sent it, through the same translation.
void push_bytes(const char *bytes) {
    std::vector<mach_key> keys;
    mach_translate_input(reinterpret_cast<const uint8_t *>(bytes), std::strlen(bytes), true,
                         mach_kcode, keys);
    for (const mach_key &k : keys) {
        mach_push_key(k.scan, k.ch, k.shift);
    }
}

// xterm's modifier parameter for the SDL modifiers.
int modifier_param(uint16_t mod) {
    int bits = 0;
    if (mod & sdl::mod_shift) {
        bits |= 1;
    }
    if (mod & sdl::mod_alt) {
        bits |= 2;
    }
    if (mod & sdl::mod_ctrl) {
        bits |= 4;
    }
    return bits + 1;
}

// The sequence of a key that has its own (ESC [ 1 ; m <final> with modifiers).
void push_named(const char *plain, const char *csi_final, uint16_t mod) {
    int m = modifier_param(mod);
    if (m == 1) {
        push_bytes(plain);
        return;
    }
    char seq[16];
    std::snprintf(seq, sizeof seq, "\x1b[1;%d%s", m, csi_final);
    push_bytes(seq);
}

// Keys that type no text: arrows, editing keys, F-keys, Enter, Escape, Backspace, Tab, and
// letters with Ctrl or Alt. Text keys come as text input.
bool key_down(const sdl::keyboard_event &e) {
    int32_t k = e.keysym.sym;
    uint16_t mod = e.keysym.mod;
    struct named {
        int32_t key;
        const char *plain;
        const char *final; // CSI 1;m <final> with modifiers
    };
    static const named keys[] = {
        {sdl::key_up, "\x1b[A", "A"},    {sdl::key_down, "\x1b[B", "B"},
        {sdl::key_right, "\x1b[C", "C"}, {sdl::key_left, "\x1b[D", "D"},
        {sdl::key_home, "\x1b[H", "H"},  {sdl::key_end, "\x1b[F", "F"},
        {sdl::key_f1, "\x1bOP", "P"},    {sdl::key_f2, "\x1bOQ", "Q"},
        {sdl::key_f3, "\x1bOR", "R"},    {sdl::key_f4, "\x1bOS", "S"},
    };
    for (const named &n : keys) {
        if (n.key == k && n.plain) {
            push_named(n.plain, n.final, mod);
            return true;
        }
    }
    struct tilde {
        int32_t key;
        int code;
    };
    static const tilde tildes[] = {
        {sdl::key_insert, 2}, {sdl::key_delete, 3}, {sdl::key_page_up, 5}, {sdl::key_page_down, 6},
        {sdl::key_f5, 15},    {sdl::key_f6, 17},    {sdl::key_f7, 18},     {sdl::key_f8, 19},
        {sdl::key_f9, 20},    {sdl::key_f10, 21},   {sdl::key_f11, 23},    {sdl::key_f12, 24},
    };
    for (const tilde &t : tildes) {
        if (t.key == k) {
            int m = modifier_param(mod);
            char seq[16];
            if (m != 1) {
                std::snprintf(seq, sizeof seq, "\x1b[%d;%d~", t.code, m);
            } else {
                std::snprintf(seq, sizeof seq, "\x1b[%d~", t.code);
            }
            push_bytes(seq);
            return true;
        }
    }
    switch (k) {
    case sdl::key_return:
    case sdl::key_keypad_enter:
        if (mod & sdl::mod_alt) {
            // Alt+Enter: the window fills the screen, or comes back from it
            bool full = sdl_->window_flags(window) & sdl::window_fullscreen_desktop;
            sdl_->set_window_fullscreen(window, full ? 0 : sdl::window_fullscreen_desktop);
            whole_again = true;
            return true;
        }
        push_bytes("\r");
        return true;
    case sdl::key_escape:
        push_bytes("\x1b");
        return true;
    case sdl::key_backspace:
        push_bytes("\x7f");
        return true;
    case sdl::key_tab:
        push_bytes("\t");
        return true;
    default:
        break;
    }
    if (k >= sdl::key_a && k <= sdl::key_z && (mod & (sdl::mod_ctrl | sdl::mod_alt))) {
        char c = static_cast<char>(k);
        if (mod & sdl::mod_ctrl) {
            c = static_cast<char>(c & 0x1F);
        }
        const char seq[] = {'\x1b', c, '\0'};
        push_bytes((mod & sdl::mod_alt) ? seq : seq + 1);
        return true;
    }
    return false;
}

// Takes the events the window has had, `first` (a timed wait's) before them.
mach_fetch take_events(const sdl::event *first = nullptr) {
    sdl::event e;
    bool got = false;
    bool any = first != nullptr;
    if (first != nullptr) {
        e = *first;
    } else {
        any = sdl_->poll_event(&e) != 0;
    }
    while (any && !window_lost) {
        switch (e.type) {
        case sdl::event_quit:
            mach_note_hangup(SIGHUP, MACH_HANGUP_WINDOW);
            return MACH_FETCH_INTERRUPTED;
        case sdl::event_window:
            if (e.window.event == sdl::window_close) {
                mach_note_hangup(SIGHUP, MACH_HANGUP_WINDOW);
                return MACH_FETCH_INTERRUPTED;
            }
            if (e.window.event == sdl::window_size_changed ||
                e.window.event == sdl::window_exposed || e.window.event == sdl::window_restored) {
                whole_again = true;
                sdl_present();
            }
            break;
        case sdl::event_system:
            // The window destroyed from outside: the display says so, whether or not the
            // library makes a request of it afterwards that is refused.
            if (e.system.msg != nullptr && e.system.msg->subsystem == sdl::wm_x11 &&
                e.system.msg->msg.x11.type == sdl::x11_destroy_notify &&
                e.system.msg->msg.x11.window == x_window && x_window != 0) {
                lose_window(MACH_HANGUP_WINDOW);
                return MACH_FETCH_INTERRUPTED;
            }
            break;
        case sdl::event_key_down:
            got = key_down(e.key) || got;
            break;
        case sdl::event_text_input:
            push_bytes(e.text.text);
            got = true;
            break;
        default:
            break;
        }
        any = sdl_->poll_event(&e) != 0;
    }
    return got ? MACH_FETCH_KEYS : MACH_FETCH_INTERRUPTED;
}

// Sleeps until the display's connection has something or a hangup is noted: no timer, so a game
// that waits for a key wakes only for what happens.
mach_fetch wait_on_display() {
    struct pollfd p[2] = {{display_fd, POLLIN | POLLRDHUP, 0}, {mach_hangup_wake_fd(), POLLIN, 0}};
    if (poll(p, p[1].fd >= 0 ? 2 : 1, -1) < 0) {
        return MACH_FETCH_INTERRUPTED; // a signal: the caller sees what it noted
    }
    if (display_hung_up(p[0].revents) || (p[1].revents & POLLIN)) {
        return MACH_FETCH_INTERRUPTED;
    }
    return take_events();
}

mach_fetch sdl_fetch(bool block) {
    if (window_lost) {
        // asked again after the hangup was acted on: as a closed terminal, it ends the game
        mach_note_hangup(SIGHUP, MACH_HANGUP_WINDOW);
        return MACH_FETCH_INTERRUPTED;
    }
    if (!window) {
        return MACH_FETCH_NONE;
    }
    // What the library has read already or finds on the connection now. Once that is taken,
    // nothing is left unread and everything asked of the display has been sent: the wait can
    // sleep.
    mach_fetch got = take_events();
    if (got == MACH_FETCH_KEYS || !block || mach_hangup_signal != 0 || window_lost) {
        return got;
    }
    if (display_fd >= 0) {
        return wait_on_display();
    }
    // a window system whose connection is not known here: the library's own timed wait
    sdl::event e;
    if (sdl_->wait_event_timeout(&e, 100) == 0) {
        return MACH_FETCH_INTERRUPTED;
    }
    return take_events(&e);
}

void sdl_take() {
    screen_taken = true;
    whole_again = true;
    if (window_usable()) {
        sdl_->show_window(window);
        sdl_->raise_window(window);
    }
}

void sdl_stop() {
    if (!sdl_) {
        return;
    }
    if (window_lost || !display_still_there()) {
        // the library would ask the display to close what is not there any more
        window = nullptr;
        display_fd = -1;
        return;
    }
    stopping = true;
    if (window) {
        sdl_->destroy_window(window);
        window = nullptr;
    }
    sdl_->quit();
    stopping = false;
    display_fd = -1;
    screen_taken = false;
}

void sdl_host_out(const char *utf8, size_t n) {
    (void)mach_write_fully(STDOUT_FILENO, utf8, n);
}

// Xlib ends the program when its display is gone and this returns; a display lost is a terminal
// closed: the game is saved (the hangup's own ending) before that. (A display found gone on its
// connection first ends the game at its next key read instead; this is for one lost in the
// middle of a call.)
int on_display_lost(void *display) {
    (void)display;
    if (stopping) {
        _exit(128 + SIGHUP); // lost as the window was closed: the program was ending already
    }
    lose_window(MACH_HANGUP_DISPLAY);
    mach_check_hangup();
    mach_shutdown();
    _exit(128 + SIGHUP);
}

// An error the library did not catch itself: the window was taken away from outside (a request
// on it refused), or the display refuses what the window needs. Xlib's own handler would end the
// program there and then, with nothing saved; here the game ends as on a hangup, once the call
// returns. Nothing may be asked of the display from inside this handler.
int on_display_error(void *display, void *error) {
    (void)display;
    (void)error;
    lose_window(MACH_HANGUP_WINDOW);
    return 0;
}

// Loads the window library and looks up its entry points, once; null (and why) when it is not
// installed or lacks one of them.
const sdl::calls *load_library(std::string &why) {
    static sdl::calls calls;
    static bool tried = false, found = false;
    static std::string missing;
    if (!tried) {
        tried = true;
        void *lib = dlopen(sdl::library_name, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char *err = dlerror();
            missing = err ? err : sdl::library_name;
        } else {
            found = true;
#define SDL_ABI_LOOK_UP(member, name)                                                              \
    if (found) {                                                                                   \
        void *at = dlsym(lib, #name);                                                              \
        found = at != nullptr;                                                                     \
        calls.member = reinterpret_cast<decltype(calls.member)>(at);                               \
        if (!found) {                                                                              \
            missing = std::string(sdl::library_name) + " has no " #name;                           \
        }                                                                                          \
    }
            SDL_ABI_ENTRY_POINTS(SDL_ABI_LOOK_UP)
#undef SDL_ABI_LOOK_UP
        }
    }
    why = missing;
    return found ? &calls : nullptr;
}

// The X display library, as the window library loaded it for an X window: its errors and a
// display that goes away are told to the handlers above, and its connection is what a wait for
// keys sleeps on. Without it (another window system) the wait is the library's own.
void watch_display() {
    display_fd = -1;
    x_window = 0;
    const char *current = sdl_->current_video_driver();
    if (current == nullptr || std::strcmp(current, "x11") != 0) {
        return;
    }
    void *lib = dlopen(x11::library_name, RTLD_NOW | RTLD_NOLOAD);
    if (!lib) {
        return;
    }
    x11::calls x;
    bool found = true;
#define X11_ABI_LOOK_UP(member, name)                                                              \
    x.member = reinterpret_cast<decltype(x.member)>(dlsym(lib, #name));                            \
    found = found && x.member != nullptr;
    X11_ABI_ENTRY_POINTS(X11_ABI_LOOK_UP)
#undef X11_ABI_LOOK_UP
    dlclose(lib); // the window library keeps it loaded
    if (!found) {
        return;
    }
    x.set_io_error_handler(on_display_lost);
    x.set_error_handler(on_display_error);
    sdl::wm_info info;
    std::memset(&info, 0, sizeof info);
    sdl_->get_version(&info.version);
    if (sdl_->window_wm_info(window, &info) != 0 && info.subsystem == sdl::wm_x11 &&
        info.info.x11.display != nullptr) {
        display_fd = x.connection_number(info.info.x11.display);
        x_window = info.info.x11.window;
        sdl_->event_state(sdl::event_system, sdl::event_enable);
    }
}

} // namespace

// Opens the window; false (and a message on standard error) when there is no display or no
// window library.
bool mach_sdl_open(bool quiet) {
    if (window_lost) {
        return false; // the game is ending: its window is not opened again
    }
    // SDL would fall back to a window nobody sees; with no display named, there is none.
    const char *driver = std::getenv("SDL_VIDEODRIVER");
    bool chosen = driver != nullptr && *driver != '\0';
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        if (!quiet) {
            std::fprintf(stderr, "morvane: no display for the window; using the terminal\n");
        }
        return false;
    }
    std::string why;
    sdl_ = load_library(why);
    if (!sdl_) {
        if (!quiet) {
            std::fprintf(stderr, "morvane: no window library (%s); using the terminal\n",
                         why.c_str());
        }
        return false;
    }
    // The picture goes to the window as it is drawn, only the lines that changed: no GPU
    // texture in between (which would copy the whole window every frame).
    sdl_->set_hint(sdl::hint_framebuffer_acceleration, "0");
    if (sdl_->init(sdl::init_video) != 0) {
        if (!quiet) {
            std::fprintf(stderr, "morvane: no display for the window (%s); using the terminal\n",
                         sdl_->get_error());
        }
        return false;
    }
    const char *current = sdl_->current_video_driver();
    if (!chosen && current != nullptr &&
        (std::strcmp(current, "offscreen") == 0 || std::strcmp(current, "dummy") == 0)) {
        if (!quiet) {
            std::fprintf(stderr, "morvane: no display for the window; using the terminal\n");
        }
        sdl_->quit();
        return false;
    }
    // the largest whole scale that fits the desktop, leaving room for the window's frame
    scale = 1;
    sdl::rect desk;
    if (sdl_->display_usable_bounds(0, &desk) == 0) {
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
    window = sdl_->create_window("Morvane", sdl::window_centred, sdl::window_centred, WIDTH * scale,
                                 HEIGHT * scale, sdl::window_resizable);
    if (!window) {
        if (!quiet) {
            std::fprintf(stderr, "morvane: no window (%s); using the terminal\n",
                         sdl_->get_error());
        }
        sdl_->quit();
        return false;
    }
    sdl_->set_window_minimum_size(window, WIDTH, HEIGHT);
    watch_display();
    sdl_->start_text_input();
    whole_again = true;
    return true;
}

// The window as it shows now, written as a binary PPM of the picture's area at its scale.
bool mach_sdl_screenshot(const char *path) {
    if (!window_usable() || !path) {
        return false;
    }
    sdl_present();
    sdl::surface *s = sdl_->window_surface(window);
    if (!s || s->format->bytes_per_pixel != 4) {
        return false;
    }
    FILE *f = std::fopen(path, "wb");
    if (!f) {
        return false;
    }
    int w = WIDTH * scale, h = HEIGHT * scale;
    std::string data;
    data.reserve(size_t(w) * h * 3);
    if ((s->flags & sdl::surface_rle)) {
        sdl_->lock_surface(s);
    }
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const uint32_t *>(
                              static_cast<const uint8_t *>(s->pixels) + (origin_y + y) * s->pitch) +
                          origin_x;
        for (int x = 0; x < w; ++x) {
            uint8_t r, g, b;
            sdl_->get_rgb(row[x], s->format, &r, &g, &b);
            data.push_back(static_cast<char>(r));
            data.push_back(static_cast<char>(g));
            data.push_back(static_cast<char>(b));
        }
    }
    if ((s->flags & sdl::surface_rle)) {
        sdl_->unlock_surface(s);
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
