// Stand-ins for the display work still to be built. The message functions format bounded,
// then hand the line to the message window once the port is up, else to the raw print.
#include "display/standins.h"
#include "display/pline.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/decl.h"
#include "persist/end.h"
#include "platform/windows.h"

namespace {

constexpr int BUFSZ = 256;

// Cuts a formatted text that may end inside a two-byte character.
void cut_at_character(char *s) {
    size_t i = 0;
    size_t n = std::strlen(s);
    while (i < n) {
        if (static_cast<unsigned char>(s[i]) & 0x80) {
            if (i + 1 >= n) {
                s[i] = '\0';
                return;
            }
            i += 2;
        } else {
            i++;
        }
    }
}

void format(char *buf, const char *prefix, const char *fmt, const char *suffix, va_list ap) {
    char full[BUFSZ * 2];
    std::snprintf(full, sizeof full, "%s%s%s", prefix, fmt, suffix);
    if (std::strchr(full, '%')) {
        std::vsnprintf(buf, BUFSZ, full, ap);
    } else {
        size_t n = std::strlen(full);
        n = n < BUFSZ ? n : BUFSZ - 1;
        std::memcpy(buf, full, n);
        buf[n] = '\0';
    }
    cut_at_character(buf);
}

void raw_out(const char *text) {
    if (windowprocs.win_raw_print) {
        win_raw_print(text);
    } else {
        def_raw_print(text);
    }
}

void put_line(const char *text) {
    if (!*text) {
        return;
    }
    if (!iflags.window_inited || WIN_MESSAGE == WIN_ERR) {
        raw_out(text);
        return;
    }
    win_putstr(WIN_MESSAGE, 0, text);
}

void vline(const char *prefix, const char *fmt, const char *suffix, va_list ap) {
    if (!fmt || !*fmt) {
        return;
    }
    char buf[BUFSZ];
    format(buf, prefix, fmt, suffix, ap);
    put_line(buf);
}

} // namespace

void pline(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vline("", fmt, "", ap);
    va_end(ap);
}

void Norep(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vline("", fmt, "", ap);
    va_end(ap);
}

void You(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vline("あなたは", fmt, "", ap);
    va_end(ap);
}

void Your(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vline("あなたの", fmt, "", ap);
    va_end(ap);
}

void verbalize(const char *fmt, ...) {
    if (!flags.sound) {
        return;
    }
    va_list ap;
    va_start(ap, fmt);
    vline("「", fmt, "」", ap);
    va_end(ap);
}

void raw_printf(const char *fmt, ...) {
    char buf[BUFSZ];
    va_list ap;
    va_start(ap, fmt);
    format(buf, "", fmt, "", ap);
    va_end(ap);
    raw_out(buf);
}

void impossible(const char *fmt, ...) {
    char buf[BUFSZ];
    va_list ap;
    va_start(ap, fmt);
    format(buf, "", fmt, "", ap);
    va_end(ap);
    paniclog("impossible", buf);
    put_line(buf);
    pline("プログラムに障害発生 - #quitしたほうがよさそうだ．");
}

const char *align_str(int alignment) {
    switch (alignment) {
    case 1:
        return "秩序";
    case 0:
        return "中立";
    case -1:
        return "混沌";
    case -128:
        return "無心";
    default:
        return "不明";
    }
}

// ---- vision and the map display: nothing is seen or drawn yet ------------------------------

bool defer_see_monsters = false;

void see_monsters() {}
void see_objects() {}
void see_traps() {}
void docrt() {}
void flush_screen(int cursor_on_u) { (void)cursor_on_u; }
void clear_glyph_buffer() {}
void swallowed(int first) { (void)first; }
void under_water(int mode) { (void)mode; }
void under_ground(int mode) { (void)mode; }
void do_vicinity_map() {}

int dosearch0(int aflag) {
    (void)aflag;
    return 1;
}
