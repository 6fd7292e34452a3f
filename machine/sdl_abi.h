// The part of the window library's (SDL2's) binary interface the window presenter uses, and the
// few calls of the X display library it makes itself, declared here so that the game builds
// without the libraries' headers and starts without them: they are loaded (dlopen) only when a
// window is wanted. Both keep these interfaces fixed across their releases;
// tests/machine/sdl_abi_test.cpp holds every layout and value here to the libraries' own headers
// wherever they are installed.
#pragma once

#include <cstdint>

namespace sdl {

// The file the dynamic loader is asked for: the library's run-time package installs it.
constexpr const char *library_name = "libSDL2-2.0.so.0";

struct window; // opaque: only pointers to it are held
struct pixel_format {
    uint32_t format;
    void *palette;
    uint8_t bits_per_pixel;
    uint8_t bytes_per_pixel;
    // (more follows that the presenter never reads; the library allocates these)
};
struct surface {
    uint32_t flags;
    pixel_format *format;
    int w, h;
    int pitch;
    void *pixels;
    // (more follows)
};
struct rect {
    int x, y, w, h;
};

struct keysym {
    int32_t scancode;
    int32_t sym;
    uint16_t mod;
    uint32_t unused;
};
struct window_event {
    uint32_t type, timestamp, window_id;
    uint8_t event, padding1, padding2, padding3;
    int32_t data1, data2;
};
struct keyboard_event {
    uint32_t type, timestamp, window_id;
    uint8_t state, repeat, padding2, padding3;
    sdl::keysym keysym;
};
struct text_input_event {
    uint32_t type, timestamp, window_id;
    char text[32];
};
// What the window system itself told, handed on as it came (an X event, for an X window).
struct system_message;
struct system_event {
    uint32_t type, timestamp;
    system_message *msg;
};
union event {
    uint32_t type;
    window_event window;
    keyboard_event key;
    text_input_event text;
    system_event system;
    uint8_t padding[56];
};

struct version {
    uint8_t major, minor, patch;
};
// Where a window lives in its windowing system: for an X window, the display connection and the
// window's id. The library fills in only the part of its windowing system.
struct wm_info {
    sdl::version version; // the caller's: the library fills in what that version knows
    int32_t subsystem;
    union {
        struct {
            void *display;
            unsigned long window;
        } x11;
        uint8_t padding[64];
    } info;
};
constexpr int32_t wm_x11 = 2;
// The event of an X window as the display sent it: only its first words are read here.
struct x11_event_head {
    int32_t type;
    unsigned long serial;
    int32_t send_event;
    void *display;
    unsigned long event;  // the window told
    unsigned long window; // the window the event is about (a destroyed one, for instance)
};
struct system_message {
    sdl::version version;
    int32_t subsystem;
    union {
        x11_event_head x11;
        uint8_t padding[192]; // an X event is 24 longs
    } msg;
};
constexpr int x11_destroy_notify = 17;

constexpr uint32_t init_video = 0x20;
constexpr uint32_t surface_rle = 0x2; // a surface that must be locked before its pixels are read
constexpr uint32_t window_fullscreen_desktop = 0x1001;
constexpr uint32_t window_resizable = 0x20;
constexpr int window_centred = 0x2FFF0000;
constexpr const char *hint_framebuffer_acceleration = "SDL_FRAMEBUFFER_ACCELERATION";

constexpr uint32_t event_quit = 0x100;
constexpr uint32_t event_window = 0x200;
constexpr uint32_t event_key_down = 0x300;
constexpr uint32_t event_text_input = 0x303;
constexpr uint32_t event_system = 0x201; // handed on only once asked for with event_state
constexpr int event_enable = 1;
constexpr uint8_t window_exposed = 3;
constexpr uint8_t window_size_changed = 6;
constexpr uint8_t window_restored = 9;
constexpr uint8_t window_close = 14;

constexpr uint16_t mod_shift = 0x0003;
constexpr uint16_t mod_ctrl = 0x00C0;
constexpr uint16_t mod_alt = 0x0300;

// Keys that type no text are their scan code with bit 30 set; the rest are their character.
constexpr int32_t key_of_scancode(int scancode) {
    return scancode | (1 << 30);
}
constexpr int32_t key_return = '\r', key_escape = 27, key_backspace = 8, key_tab = 9;
constexpr int32_t key_delete = 127, key_a = 'a', key_z = 'z';
constexpr int32_t key_f1 = key_of_scancode(58), key_f2 = key_of_scancode(59);
constexpr int32_t key_f3 = key_of_scancode(60), key_f4 = key_of_scancode(61);
constexpr int32_t key_f5 = key_of_scancode(62), key_f6 = key_of_scancode(63);
constexpr int32_t key_f7 = key_of_scancode(64), key_f8 = key_of_scancode(65);
constexpr int32_t key_f9 = key_of_scancode(66), key_f10 = key_of_scancode(67);
constexpr int32_t key_f11 = key_of_scancode(68), key_f12 = key_of_scancode(69);
constexpr int32_t key_insert = key_of_scancode(73), key_home = key_of_scancode(74);
constexpr int32_t key_page_up = key_of_scancode(75), key_end = key_of_scancode(77);
constexpr int32_t key_page_down = key_of_scancode(78), key_right = key_of_scancode(79);
constexpr int32_t key_left = key_of_scancode(80), key_down = key_of_scancode(81);
constexpr int32_t key_up = key_of_scancode(82), key_keypad_enter = key_of_scancode(88);

// The entry points the presenter calls, looked up by their names in the loaded library.
struct calls {
    int (*init)(uint32_t flags);
    void (*quit)();
    const char *(*get_error)();
    int (*set_hint)(const char *name, const char *value);
    const char *(*current_video_driver)();
    int (*display_usable_bounds)(int display, rect *out);
    window *(*create_window)(const char *title, int x, int y, int w, int h, uint32_t flags);
    void (*set_window_minimum_size)(window *w, int min_w, int min_h);
    void (*destroy_window)(window *w);
    void (*show_window)(window *w);
    void (*raise_window)(window *w);
    uint32_t (*window_flags)(window *w);
    int (*set_window_fullscreen)(window *w, uint32_t flags);
    surface *(*window_surface)(window *w);
    int (*update_window_surface)(window *w);
    int (*update_window_surface_rects)(window *w, const rect *rects, int n);
    int (*fill_rect)(surface *s, const rect *r, uint32_t colour);
    int (*lock_surface)(surface *s);
    void (*unlock_surface)(surface *s);
    uint32_t (*map_rgb)(const pixel_format *f, uint8_t r, uint8_t g, uint8_t b);
    void (*get_rgb)(uint32_t pixel, const pixel_format *f, uint8_t *r, uint8_t *g, uint8_t *b);
    int (*wait_event_timeout)(event *e, int ms);
    int (*poll_event)(event *e);
    void (*start_text_input)();
    void (*get_version)(sdl::version *v);
    int (*window_wm_info)(window *w, wm_info *info);
    uint8_t (*event_state)(uint32_t type, int state);
};

// The name each entry point has in the library, in the order of `calls`.
#define SDL_ABI_ENTRY_POINTS(X)                                                                    \
    X(init, SDL_Init)                                                                              \
    X(quit, SDL_Quit)                                                                              \
    X(get_error, SDL_GetError)                                                                     \
    X(set_hint, SDL_SetHint)                                                                       \
    X(current_video_driver, SDL_GetCurrentVideoDriver)                                             \
    X(display_usable_bounds, SDL_GetDisplayUsableBounds)                                           \
    X(create_window, SDL_CreateWindow)                                                             \
    X(set_window_minimum_size, SDL_SetWindowMinimumSize)                                           \
    X(destroy_window, SDL_DestroyWindow)                                                           \
    X(show_window, SDL_ShowWindow)                                                                 \
    X(raise_window, SDL_RaiseWindow)                                                               \
    X(window_flags, SDL_GetWindowFlags)                                                            \
    X(set_window_fullscreen, SDL_SetWindowFullscreen)                                              \
    X(window_surface, SDL_GetWindowSurface)                                                        \
    X(update_window_surface, SDL_UpdateWindowSurface)                                              \
    X(update_window_surface_rects, SDL_UpdateWindowSurfaceRects)                                   \
    X(fill_rect, SDL_FillRect)                                                                     \
    X(lock_surface, SDL_LockSurface)                                                               \
    X(unlock_surface, SDL_UnlockSurface)                                                           \
    X(map_rgb, SDL_MapRGB)                                                                         \
    X(get_rgb, SDL_GetRGB)                                                                         \
    X(wait_event_timeout, SDL_WaitEventTimeout)                                                    \
    X(poll_event, SDL_PollEvent)                                                                   \
    X(start_text_input, SDL_StartTextInput)                                                        \
    X(get_version, SDL_GetVersion)                                                                 \
    X(window_wm_info, SDL_GetWindowWMInfo)                                                         \
    X(event_state, SDL_EventState)

} // namespace sdl

// The few calls of the X display library (which the window library loads for an X window) that
// the presenter makes itself: the connection to wait on and the handlers of the display's errors.
namespace x11 {

// Xlib calls these with the display and its error record; only the display is ever read here.
using error_handler = int (*)(void *display, void *error);
using io_error_handler = int (*)(void *display);

constexpr const char *library_name = "libX11.so.6";

struct calls {
    int (*connection_number)(void *display);
    error_handler (*set_error_handler)(error_handler handler);
    io_error_handler (*set_io_error_handler)(io_error_handler handler);
};

#define X11_ABI_ENTRY_POINTS(X)                                                                    \
    X(connection_number, XConnectionNumber)                                                        \
    X(set_error_handler, XSetErrorHandler)                                                         \
    X(set_io_error_handler, XSetIOErrorHandler)

} // namespace x11
