// Stand-ins for the status-line and option services the terminal port calls.
#include "core/standins_platform.h"

#include <cstring>

#include "display/jlib.h"

char pl_character[32];

// Until the status lines exist the text is only cut, and always between characters.
const char *shorten_bot2(const char *text, int width) {
    static char buf[256];
    int limit = width < int(sizeof buf) ? width : int(sizeof buf) - 1;
    if (limit < 0) {
        limit = 0;
    }
    int n = int(std::strlen(text));
    if (n > limit) {
        n = limit;
        if (n > 0 && is_kanji1(text, n - 1)) {
            n--;
        }
    }
    std::memcpy(buf, text, size_t(n));
    buf[n] = '\0';
    return buf;
}
