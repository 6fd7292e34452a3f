// The host terminal's capabilities from its compiled terminfo entry, read here from the file
// itself: the presenter needs a score of strings and one number, and a library that loads,
// links and parses a whole entry for them costs the game a tenth of its start.
#include "machine/terminfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Places in the compiled entry's tables (the order every terminfo compiler writes).
constexpr int NUM_COLORS = 13;
constexpr int STR_CLEAR = 5;
constexpr int STR_EL = 6;
constexpr int STR_HPA = 8;
constexpr int STR_CUP = 10;
constexpr int STR_CUB1 = 14;
constexpr int STR_CNORM = 16;
constexpr int STR_BLINK = 26;
constexpr int STR_SMCUP = 28;
constexpr int STR_ECH = 37;
constexpr int STR_SGR0 = 39;
constexpr int STR_RMCUP = 40;
constexpr int STR_RMKX = 88;
constexpr int STR_SMKX = 89;
constexpr int STR_CUD = 107;
constexpr int STR_CUB = 111;
constexpr int STR_CUF = 112;
constexpr int STR_CUU = 114;
constexpr int STR_SETAF = 359;
constexpr int STR_SETAB = 360;

constexpr int MAGIC_SHORT = 0432; // numbers in two bytes
constexpr int MAGIC_LONG = 01036; // numbers in four bytes
// Entries are at most 32768 bytes with their extensions after them; anything longer is not one.
constexpr size_t MAX_ENTRY = 65536;

// One compiled entry, its sections found and checked against the file's length.
struct entry {
    std::vector<unsigned char> bytes;
    size_t numbers = 0; // where the numbers section starts
    int number_count = 0;
    int number_width = 2;
    size_t offsets = 0; // where the string offsets start
    int string_count = 0;
    size_t table = 0; // where the string table starts
    size_t table_size = 0;
};

int16_t little_short(const unsigned char *p) {
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

int32_t little_long(const unsigned char *p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) |
                                (static_cast<uint32_t>(p[3]) << 24));
}

// The header's six counts, each section inside the file; false for anything else.
bool parse(entry &e) {
    const std::vector<unsigned char> &b = e.bytes;
    if (b.size() < 12) {
        return false;
    }
    int magic = little_short(&b[0]);
    int name_size = little_short(&b[2]);
    int bool_count = little_short(&b[4]);
    e.number_count = little_short(&b[6]);
    e.string_count = little_short(&b[8]);
    int table_size = little_short(&b[10]);
    if ((magic != MAGIC_SHORT && magic != MAGIC_LONG) || name_size < 0 || bool_count < 0 ||
        e.number_count < 0 || e.string_count < 0 || table_size < 0) {
        return false;
    }
    e.number_width = magic == MAGIC_LONG ? 4 : 2;
    size_t at = 12 + static_cast<size_t>(name_size) + static_cast<size_t>(bool_count);
    at += at & 1; // numbers begin on an even byte
    e.numbers = at;
    at += static_cast<size_t>(e.number_count) * static_cast<size_t>(e.number_width);
    e.offsets = at;
    at += static_cast<size_t>(e.string_count) * 2;
    e.table = at;
    e.table_size = static_cast<size_t>(table_size);
    return at + e.table_size <= b.size();
}

// Whole file at path when it is a compiled entry; false otherwise.
bool read_entry(const std::string &path, entry &e) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        static_cast<size_t>(st.st_size) > MAX_ENTRY) {
        close(fd);
        return false;
    }
    e.bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < e.bytes.size()) {
        ssize_t n = read(fd, e.bytes.data() + got, e.bytes.size() - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    close(fd);
    e.bytes.resize(got);
    return parse(e);
}

// A name that stays a file name inside the directory it is looked up in.
bool plain_name(const char *term) {
    size_t n = std::strlen(term);
    return n > 0 && n <= 128 && term[0] != '.' && std::strchr(term, '/') == nullptr;
}

// Entries are filed under their first character, or under its two hexadecimal digits where a
// file system folds case.
bool find_in(const std::string &dir, const char *term, entry &e) {
    if (dir.empty()) {
        return false;
    }
    if (read_entry(dir + "/" + term[0] + "/" + term, e)) {
        return true;
    }
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
    return read_entry(dir + "/" + hex + "/" + term, e);
}

bool find_entry(const char *term, entry &e) {
    static const char *const SYSTEM[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
    auto in_system = [&] {
        for (const char *dir : SYSTEM) {
            if (find_in(dir, term, e)) {
                return true;
            }
        }
        return false;
    };
    if (const char *own = std::getenv("TERMINFO"); own != nullptr && find_in(own, term, e)) {
        return true;
    }
    if (const char *home = std::getenv("HOME");
        home != nullptr && *home != '\0' && find_in(std::string(home) + "/.terminfo", term, e)) {
        return true;
    }
    if (const char *dirs = std::getenv("TERMINFO_DIRS"); dirs != nullptr) {
        const char *p = dirs;
        for (;;) {
            const char *colon = std::strchr(p, ':');
            std::string dir(p, colon != nullptr ? static_cast<size_t>(colon - p) : std::strlen(p));
            // an empty place in the list stands for the system's own
            if (dir.empty() ? in_system() : find_in(dir, term, e)) {
                return true;
            }
            if (colon == nullptr) {
                break;
            }
            p = colon + 1;
        }
    }
    return in_system();
}

// A string capability with its padding ($<n>) left out; empty when the terminal lacks it.
std::string capability(const entry &e, int index) {
    if (index >= e.string_count) {
        return std::string();
    }
    int offset = little_short(&e.bytes[e.offsets + 2 * static_cast<size_t>(index)]);
    if (offset < 0 || static_cast<size_t>(offset) >= e.table_size) {
        return std::string(); // absent or cancelled
    }
    const char *s = reinterpret_cast<const char *>(&e.bytes[e.table + offset]);
    size_t room = e.table_size - static_cast<size_t>(offset);
    size_t len = strnlen(s, room);
    if (len == room) {
        return std::string(); // not ended inside the table
    }
    std::string out;
    for (size_t i = 0; i < len; ++i) {
        if (s[i] == '$' && i + 1 < len && s[i + 1] == '<') {
            const char *end = static_cast<const char *>(std::memchr(s + i, '>', len - i));
            if (end != nullptr) {
                i = static_cast<size_t>(end - s);
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

int number(const entry &e, int index) {
    if (index >= e.number_count) {
        return 0;
    }
    const unsigned char *p = &e.bytes[e.numbers + static_cast<size_t>(index * e.number_width)];
    int n = e.number_width == 4 ? little_long(p) : little_short(p);
    return n < 0 ? 0 : n;
}

} // namespace

mach_terminal mach_read_terminal(const char *term) {
    mach_terminal t;
    entry e;
    if (term == nullptr || !plain_name(term) || !find_entry(term, e)) {
        return t;
    }
    t.known = true;
    t.addressable = capability(e, STR_CUP) == "\x1b[%i%p1%d;%p2%dH";
    t.forward = capability(e, STR_CUF) == "\x1b[%p1%dC";
    t.back = capability(e, STR_CUB) == "\x1b[%p1%dD";
    t.up = capability(e, STR_CUU) == "\x1b[%p1%dA";
    t.down = capability(e, STR_CUD) == "\x1b[%p1%dB";
    t.column = capability(e, STR_HPA) == "\x1b[%i%p1%dG";
    t.erase_cells = capability(e, STR_ECH) == "\x1b[%p1%dX";
    t.erase_line = capability(e, STR_EL) == "\x1b[K";
    t.backspace = capability(e, STR_CUB1) == "\b";
    const std::string fg = capability(e, STR_SETAF);
    const std::string bg = capability(e, STR_SETAB);
    const int colours = number(e, NUM_COLORS);
    // the two forms terminfo gives ANSI colour terminals: eight colours, or 16 and more
    t.colour = colours >= 8 &&
               (fg == "\x1b[3%p1%dm" || fg.rfind("\x1b[%?%p1%{8}%<%t3%p1%d", 0) == 0) &&
               (bg == "\x1b[4%p1%dm" || bg.rfind("\x1b[%?%p1%{8}%<%t4%p1%d", 0) == 0);
    t.bright = t.colour && colours >= 16 && fg.find("%t9%p1%{8}%-%d") != std::string::npos;
    t.blink = capability(e, STR_BLINK) == "\x1b[5m";
    t.enter_full = capability(e, STR_SMCUP);
    t.leave_full = capability(e, STR_RMCUP);
    t.keypad_on = capability(e, STR_SMKX);
    t.keypad_off = capability(e, STR_RMKX);
    t.plain = capability(e, STR_SGR0);
    t.cursor_shown = capability(e, STR_CNORM);
    t.clear = capability(e, STR_CLEAR);
    return t;
}
