// The host terminal's capabilities from terminfo. Kept apart so that the many macros of the
// terminfo header reach no other module.
#include "machine/terminfo.h"

#include <term.h>

#include <cstring>

namespace {

// A capability's string with its padding ($<n>) left out; empty when the terminal lacks it.
std::string capability(const char *name) {
    char *s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char *>(-1)) {
        return std::string();
    }
    std::string out;
    for (const char *p = s; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char *end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

int number(const char *name) {
    int n = tigetnum(name);
    return n < 0 ? 0 : n;
}

} // namespace

mach_terminal mach_read_terminal(const char *term, int fd) {
    mach_terminal t;
    if (term == nullptr || *term == '\0') {
        return t;
    }
    int err = 0;
    if (cur_term != nullptr) {
        del_curterm(cur_term); // an entry read before, for another TERM
    }
    if (setupterm(term, fd, &err) != 0) {
        return t;
    }
    t.known = true;
    t.addressable = capability("cup") == "\x1b[%i%p1%d;%p2%dH";
    t.forward = capability("cuf") == "\x1b[%p1%dC";
    t.back = capability("cub") == "\x1b[%p1%dD";
    t.up = capability("cuu") == "\x1b[%p1%dA";
    t.down = capability("cud") == "\x1b[%p1%dB";
    t.column = capability("hpa") == "\x1b[%i%p1%dG";
    t.erase_cells = capability("ech") == "\x1b[%p1%dX";
    t.erase_line = capability("el") == "\x1b[K";
    t.backspace = capability("cub1") == "\b";
    const std::string fg = capability("setaf");
    const std::string bg = capability("setab");
    const int colours = number("colors");
    // the two forms terminfo gives ANSI colour terminals: eight colours, or 16 and more
    t.colour = colours >= 8 &&
               (fg == "\x1b[3%p1%dm" || fg.rfind("\x1b[%?%p1%{8}%<%t3%p1%d", 0) == 0) &&
               (bg == "\x1b[4%p1%dm" || bg.rfind("\x1b[%?%p1%{8}%<%t4%p1%d", 0) == 0);
    t.bright = t.colour && colours >= 16 && fg.find("%t9%p1%{8}%-%d") != std::string::npos;
    t.blink = capability("blink") == "\x1b[5m";
    t.enter_full = capability("smcup");
    t.leave_full = capability("rmcup");
    t.keypad_on = capability("smkx");
    t.keypad_off = capability("rmkx");
    t.plain = capability("sgr0");
    t.cursor_shown = capability("cnorm");
    t.clear = capability("clear");
    return t;
}
