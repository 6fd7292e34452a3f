// The window presenter declares the part of SDL2's interface it calls instead of including the
// library's headers. Where the headers are installed, every layout, value and entry point it
// declares is held to them here: a field at another offset or a wrong constant fails the build
// of this test, a loaded library that lacks an entry point fails the test.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "machine/sdl_abi.h"

#if __has_include(<SDL.h>)
#include <SDL.h>
#include <SDL_syswm.h>
// Also switches on the Xlib checks and the hint test further down. Without the headers every
// static check drops out of the build, and the two tests that load the libraries are what still
// does its work.
#define HAVE_SDL_HEADERS 1

namespace {

// Two parameter or result types pass the same way: the same type, pointers both, or integers
// (an enumeration among them) of one size.
template <typename A, typename B> constexpr bool passes_alike() {
    // This branch is the one that accepts a void result on both sides: void is neither a pointer
    // nor an integer, so the branches below would answer false for it.
    if constexpr (std::is_same_v<A, B>) {
        return true;
    } else if constexpr (std::is_pointer_v<A> && std::is_pointer_v<B>) {
        // What the pointers point at is deliberately not compared, because the declared structs
        // are other types than the library's. Their layouts are held to the library's by the field
        // checks below.
        return true;
    } else if constexpr ((std::is_integral_v<A> || std::is_enum_v<A>)&&(std::is_integral_v<B> ||
                                                                        std::is_enum_v<B>)) {
        // Only the size counts, so int passes for unsigned int, and a four-byte enumeration for
        // int32_t.
        return sizeof(A) == sizeof(B);
    } else {
        return false;
    }
}

// Anything that is not a pair of plain function pointers lands here and is false, a C function
// with a trailing ellipsis included.
template <typename F, typename G> struct same_call : std::false_type {};
// Takes both signatures apart into a result and a parameter list, which are then compared place by
// place. The fold over an empty list is true, so functions without parameters are judged by their
// results alone.
template <typename R1, typename... A1, typename R2, typename... A2>
struct same_call<R1 (*)(A1...), R2 (*)(A2...)> {
    static constexpr bool value =
        sizeof...(A1) == sizeof...(A2) && passes_alike<R1, R2>() && (passes_alike<A1, A2>() && ...);
};

// The entry point list calls this once for each pair of a member of sdl::calls and a library
// function. The address is taken inside decltype and never evaluated, so the test needs no linking
// against the library for it.
#define SAME_CALL(member, name)                                                                    \
    static_assert(same_call<decltype(sdl::calls::member), decltype(&name)>::value,                 \
                  #name " is declared as the library has it");
SDL_ABI_ENTRY_POINTS(SAME_CALL)
#undef SAME_CALL

#define SAME_FIELD(ours, field, theirs, their_field)                                               \
    static_assert(offsetof(ours, field) == offsetof(theirs, their_field) &&                        \
                      sizeof(ours::field) == sizeof(theirs::their_field),                          \
                  #theirs "." #their_field " lies where it is declared")
SAME_FIELD(sdl::pixel_format, format, SDL_PixelFormat, format);
// Offset and size are compared but not the type, so a pointer to a differently named struct
// passes.
SAME_FIELD(sdl::pixel_format, palette, SDL_PixelFormat, palette);
// A one-byte field right after BitsPerPixel: one byte off would read 32 where 4 is meant.
SAME_FIELD(sdl::pixel_format, bytes_per_pixel, SDL_PixelFormat, BytesPerPixel);
SAME_FIELD(sdl::surface, flags, SDL_Surface, flags);
SAME_FIELD(sdl::surface, format, SDL_Surface, format);
SAME_FIELD(sdl::surface, w, SDL_Surface, w);
SAME_FIELD(sdl::surface, h, SDL_Surface, h);
SAME_FIELD(sdl::surface, pitch, SDL_Surface, pitch);
SAME_FIELD(sdl::surface, pixels, SDL_Surface, pixels);
// The first and last of four equal fields. Together with the size check below they pin the struct
// to 16 bytes.
SAME_FIELD(sdl::rect, x, SDL_Rect, x);
SAME_FIELD(sdl::rect, h, SDL_Rect, h);
// SDL_Event is a union whose members all begin with the type, so the type has to be read first to
// know which of the fields below holds anything.
SAME_FIELD(sdl::event, type, SDL_Event, type);
// The field may be a path into a nested member: offsetof follows it, and sizeof takes it without
// an object.
SAME_FIELD(sdl::event, window.event, SDL_Event, window.event);
SAME_FIELD(sdl::event, key.keysym.sym, SDL_Event, key.keysym.sym);
SAME_FIELD(sdl::event, key.keysym.mod, SDL_Event, key.keysym.mod);
SAME_FIELD(sdl::event, text.text, SDL_Event, text.text);
// The member has another name on each side, which is why the macro takes both names.
SAME_FIELD(sdl::event, system.msg, SDL_Event, syswm.msg);
SAME_FIELD(sdl::system_message, subsystem, SDL_SysWMmsg, subsystem);
SAME_FIELD(sdl::version, major, SDL_version, major);
SAME_FIELD(sdl::version, patch, SDL_version, patch);
// SDL_GetWindowWMInfo reads the version the caller stored here before it fills in the rest, so a
// shifted field would make the call itself fail.
SAME_FIELD(sdl::wm_info, version, SDL_SysWMinfo, version);
SAME_FIELD(sdl::wm_info, subsystem, SDL_SysWMinfo, subsystem);
#if defined(SDL_VIDEO_DRIVER_X11)
// SDL_SysWMinfo has its x11 member only where the library was configured with X11, hence the
// condition around these checks.
SAME_FIELD(sdl::wm_info, info.x11.display, SDL_SysWMinfo, info.x11.display);
SAME_FIELD(sdl::wm_info, info.x11.window, SDL_SysWMinfo, info.x11.window);
SAME_FIELD(sdl::system_message, msg.x11.type, SDL_SysWMmsg, msg.x11.event.xdestroywindow.type);
SAME_FIELD(sdl::system_message, msg.x11.window, SDL_SysWMmsg, msg.x11.event.xdestroywindow.window);
// In a destroy notification "event" is the window the report was delivered to and "window" the one
// destroyed. Both have the same type, so swapping them would still compile, and only the offsets
// tell them apart.
SAME_FIELD(sdl::system_message, msg.x11.event, SDL_SysWMmsg, msg.x11.event.xdestroywindow.event);
static_assert(sizeof(sdl::system_message::msg) >= sizeof(XEvent));
static_assert(sdl::x11_destroy_notify == DestroyNotify);
#endif
#undef SAME_FIELD
static_assert(sizeof(sdl::rect) == sizeof(SDL_Rect));
// SDL writes a whole SDL_Event into the caller's buffer, so a smaller declaration would let it
// write past the end.
static_assert(sizeof(sdl::event) == sizeof(SDL_Event));
static_assert(sizeof(sdl::version) == sizeof(SDL_version));
static_assert(sizeof(sdl::wm_info) == sizeof(SDL_SysWMinfo));
static_assert(sdl::wm_x11 == SDL_SYSWM_X11);
static_assert(sdl::event_system == SDL_SYSWMEVENT && sdl::event_enable == SDL_ENABLE);

static_assert(sdl::init_video == SDL_INIT_VIDEO);
static_assert(sdl::surface_rle == SDL_RLEACCEL);
// This value is more than one bit, since it includes SDL_WINDOW_FULLSCREEN. A test for it must
// compare the whole mask.
static_assert(sdl::window_fullscreen_desktop == SDL_WINDOW_FULLSCREEN_DESKTOP);
static_assert(sdl::window_resizable == SDL_WINDOW_RESIZABLE);
static_assert(sdl::window_centred == SDL_WINDOWPOS_CENTERED);
static_assert(sdl::event_quit == SDL_QUIT && sdl::event_window == SDL_WINDOWEVENT);
static_assert(sdl::event_key_down == SDL_KEYDOWN && sdl::event_text_input == SDL_TEXTINPUT);
static_assert(sdl::window_exposed == SDL_WINDOWEVENT_EXPOSED);
static_assert(sdl::window_size_changed == SDL_WINDOWEVENT_SIZE_CHANGED);
static_assert(sdl::window_restored == SDL_WINDOWEVENT_RESTORED);
static_assert(sdl::window_close == SDL_WINDOWEVENT_CLOSE);
// Each mask joins the left and the right key, so a modifier is held when any bit of its mask is
// set.
static_assert(sdl::mod_shift == KMOD_SHIFT && sdl::mod_ctrl == KMOD_CTRL &&
              sdl::mod_alt == KMOD_ALT);

// Keys without a character are their scancode with bit 30 set: F1 is 58 + 0x40000000 = 1073741882,
// which still fits int32_t. Brace initialization rejects a constant that would not fit.
constexpr struct {
    int32_t ours, theirs;
} keys[] = {
    {sdl::key_return, SDLK_RETURN},
    {sdl::key_escape, SDLK_ESCAPE},
    {sdl::key_backspace, SDLK_BACKSPACE},
    {sdl::key_tab, SDLK_TAB},
    {sdl::key_delete, SDLK_DELETE},
    {sdl::key_a, SDLK_a},
    {sdl::key_z, SDLK_z},
    {sdl::key_f1, SDLK_F1},
    {sdl::key_f2, SDLK_F2},
    {sdl::key_f3, SDLK_F3},
    {sdl::key_f4, SDLK_F4},
    {sdl::key_f5, SDLK_F5},
    {sdl::key_f6, SDLK_F6},
    {sdl::key_f7, SDLK_F7},
    {sdl::key_f8, SDLK_F8},
    {sdl::key_f9, SDLK_F9},
    {sdl::key_f10, SDLK_F10},
    {sdl::key_f11, SDLK_F11},
    {sdl::key_f12, SDLK_F12},
    {sdl::key_insert, SDLK_INSERT},
    {sdl::key_home, SDLK_HOME},
    {sdl::key_page_up, SDLK_PAGEUP},
    {sdl::key_end, SDLK_END},
    {sdl::key_page_down, SDLK_PAGEDOWN},
    {sdl::key_right, SDLK_RIGHT},
    {sdl::key_left, SDLK_LEFT},
    {sdl::key_down, SDLK_DOWN},
    {sdl::key_up, SDLK_UP},
    {sdl::key_keypad_enter, SDLK_KP_ENTER},
};
// Runs at compile time over the whole table. One differing pair fails the single assertion below,
// which does not say which pair it was.
constexpr bool keys_agree() {
    for (const auto &k : keys) {
        if (k.ours != k.theirs) {
            return false;
        }
    }
    return true;
}
static_assert(keys_agree(), "every key code is the library's");

} // namespace
#endif

#if defined(HAVE_SDL_HEADERS) && __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>

namespace {

#define SAME_X11_CALL(member, name)                                                                \
    static_assert(same_call<decltype(x11::calls::member), decltype(&name)>::value,                 \
                  #name " is declared as the library has it");
X11_ABI_ENTRY_POINTS(SAME_X11_CALL)
#undef SAME_X11_CALL
static_assert(same_call<x11::error_handler, XErrorHandler>::value);
// The handlers are callbacks that Xlib calls, so their types must agree just as those of the
// functions called from here.
static_assert(same_call<x11::io_error_handler, XIOErrorHandler>::value);

} // namespace
#endif

namespace {

TEST(SdlInterface, TheHintIsNamedAsTheLibraryNamesIt) {
#ifdef HAVE_SDL_HEADERS
    // SDL finds a hint by its text, and a misspelt name would simply have no effect, so the
    // strings themselves are compared.
    EXPECT_STREQ(sdl::hint_framebuffer_acceleration, SDL_HINT_FRAMEBUFFER_ACCELERATION);
#else
    GTEST_SKIP() << "the window library's headers are not installed";
#endif
}

// The library the presenter loads has every entry point it looks up.
TEST(SdlInterface, TheInstalledLibraryHasEveryEntryPoint) {
    // RTLD_NOW resolves the library's own symbols at once, so a library that cannot be used fails
    // here. RTLD_LOCAL keeps its symbols out of later lookups by others.
    void *lib = dlopen(sdl::library_name, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        GTEST_SKIP() << "the window library is not installed";
    }
// An expectation rather than an assertion, so one run names every missing entry point.
#define HAS_ENTRY(member, name) EXPECT_NE(dlsym(lib, #name), nullptr) << #name;
    SDL_ABI_ENTRY_POINTS(HAS_ENTRY)
#undef HAS_ENTRY
    dlclose(lib);
}

// And the display library has the calls the presenter makes on an X window.
TEST(SdlInterface, TheInstalledDisplayLibraryHasEveryEntryPoint) {
    void *lib = dlopen(x11::library_name, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        GTEST_SKIP() << "the display library is not installed";
    }
// The same list that was checked against Xlib.h above drives the lookup, so a call added to it is
// covered by both.
#define HAS_ENTRY(member, name) EXPECT_NE(dlsym(lib, #name), nullptr) << #name;
    X11_ABI_ENTRY_POINTS(HAS_ENTRY)
#undef HAS_ENTRY
    dlclose(lib);
}

} // namespace
