// Small helpers every module uses: characters, strings, geometry and the calendar.
#include "core/kelmlib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/decl.h"
#include "display/jlib.h"
#include "machine/host.h"
#include "persist/end.h"

// ---- characters ------------------------------------------------------------------------------

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// '@' counts as a letter here, because the upper range starts one code before 'A'.
bool letter(char c) {
    return (c >= '@' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char highc(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char lowc(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// ---- strings ---------------------------------------------------------------------------------

char *lcase(char *s) {
    // Works in place. The second byte of a two-byte character never reaches lowc, so it stays as
    // it is even when its value equals a capital letter's.
    char *p = s;
    while (*p) {
        if (is_kanji(static_cast<unsigned char>(*p))) {
            // A two-byte character is stepped over whole; a lone first byte at the end is not.
            p += p[1] ? 2 : 1;
            continue;
        }
        *p = lowc(*p);
        p++;
    }
    return s;
}

char *upstart(char *s) {
    if (s) {
        *s = highc(*s);
    }
    return s;
}

// Squeezes the text in place: tabs become blanks, runs of blanks shrink to one, and both ends are
// trimmed. "\t a  b " becomes "a b". The write pointer q never overtakes p, so no unread character
// is overwritten.
char *mungspaces(char *s) {
    char *p = s;
    char *q = s;
    bool was_space = true; // drops leading spaces
    for (; *p; p++) {
        char c = (*p == '\t') ? ' ' : *p;
        if (c == ' ' && was_space) {
            continue;
        }
        was_space = (c == ' ');
        *q++ = c;
    }
    // Runs are already squeezed, so at most one blank can be left at the end. The test of q
    // against s keeps an empty result from reading before the buffer.
    if (q > s && q[-1] == ' ') {
        q--;
    }
    *q = '\0';
    return s;
}

char *eos(char *s) {
    return s + std::strlen(s);
}

const char *eos(const char *s) {
    return s + std::strlen(s);
}

// The caller's buffer must have room for one more byte beyond the present terminator.
char *strkitten(char *s, char c) {
    char *e = eos(s);
    e[0] = c;
    e[1] = '\0';
    return s;
}

// Hands back the text with nothing appended, cut to the length char_fit allows. The result sits in
// a static buffer that the next call overwrites, so two results cannot be used side by side.
char *s_suffix(const char *s) {
    static char buf[LINE_SIZE];
    size_t n = char_fit(s, LINE_SIZE - 1);
    std::memcpy(buf, s, n);
    buf[n] = '\0';
    return buf;
}

// An empty string passes as well.
bool onlyspace(const char *s) {
    for (; *s; s++) {
        if (*s != ' ' && *s != '\t') {
            return false;
        }
    }
    return true;
}

// Expansion can lengthen the text, so it is built in a local buffer and copied back at the end.
// The caller's buffer must hold the expanded form, up to LINE_SIZE bytes with the terminator.
char *tabexpand(char *s) {
    char buf[LINE_SIZE];
    size_t out = 0;
    const char *p = s;
    while (*p && out < LINE_SIZE - 1) {
        if (*p == '\t') {
            // Tab stops lie at multiples of 8: from column 3 the next is 8, and from column 8 it
            // is 16, so a tab yields at least one blank unless the buffer is full.
            size_t next = (out / 8 + 1) * 8;
            while (out < next && out < LINE_SIZE - 1) {
                buf[out++] = ' ';
            }
            p++;
            continue;
        }
        size_t step = (is_kanji(static_cast<unsigned char>(*p)) && p[1]) ? 2 : 1;
        if (out + step > LINE_SIZE - 1) {
            break; // a two-byte character that does not fit goes whole
        }
        std::memcpy(buf + out, p, step);
        out += step;
        p += step;
    }
    buf[out] = '\0';
    std::memcpy(s, buf, out + 1);
    return s;
}

char *visctrl(char c) {
    static char buf[3];
    // The high bit is dropped first, so 0x81 shows as "^A" just as 0x01 does. The static buffer is
    // reused by each call.
    int code = static_cast<unsigned char>(c) & 0x7f;
    if (code < 32) {
        buf[0] = '^';
        buf[1] = static_cast<char>(code + 64);
        buf[2] = '\0';
    } else if (code == 127) {
        buf[0] = '^';
        buf[1] = '?';
        buf[2] = '\0';
    } else {
        buf[0] = static_cast<char>(code);
        buf[1] = '\0';
    }
    return buf;
}

const char *ordin(int n) {
    int dd = std::abs(n % 100);
    int last = dd % 10;
    // 11 to 13 are exceptions in every hundred: 111 leaves 11 and gets "th", while 121 leaves 21
    // and gets "st".
    if (dd >= 11 && dd <= 13) {
        return "th";
    }
    return last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
}

// Always shows a sign, so zero gives "+0". The text lives in a static buffer until the next call.
char *sitoa(int n) {
    static char buf[13];
    std::snprintf(buf, sizeof buf, n >= 0 ? "+%d" : "%d", n);
    return buf;
}

int sgn(int n) {
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

// Rounds to nearest with halves going away from zero: 7 / 2 gives 4 and -7 / 2 gives -4. The
// division runs on magnitudes and the sign is put back last, so the remainder test needs no
// negative case.
int rounddiv(long x, int y) {
    if (y == 0) {
        panic("division by zero in rounddiv");
    }
    int sign = 1;
    long long ax = x;
    long long ay = y;
    if (ax < 0) {
        sign = -sign;
        ax = -ax;
    }
    if (ay < 0) {
        sign = -sign;
        ay = -ay;
    }
    long long r = ax / ay;
    if (2 * (ax % ay) >= ay) {
        r++;
    }
    return static_cast<int>(sign * r);
}

bool same_text(const char *a, const char *b) {
    size_t n = std::strlen(a);
    // Lengths must agree first, since strncmpi stops after n characters and would accept "ab"
    // against "abc". The first text must not be null.
    return b && n == std::strlen(b) && strncmpi(a, b, static_cast<int>(n)) == 0;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int strncmpi(const char *s1, const char *s2, int n) {
    while (n-- > 0) {
        // Bytes are compared unsigned, so those from 0x80 up sort after ASCII. A text that ends
        // first sorts lower, and a count of zero or less compares equal.
        unsigned char t = static_cast<unsigned char>(lowc(*s2++));
        if (!t) {
            return *s1 ? 1 : 0;
        }
        unsigned char s = static_cast<unsigned char>(lowc(*s1++));
        if (!s) {
            return -1;
        }
        if (s != t) {
            return s > t ? 1 : -1;
        }
    }
    return 0;
}

// An empty `sub` matches at the start of `s`. The result points into `s` itself, whose constness
// is cast away.
char *strstri(const char *s, const char *sub) {
    size_t slen = std::strlen(s);
    size_t sublen = std::strlen(sub);
    if (sublen > slen) {
        return nullptr;
    }
    for (size_t i = 0; i + sublen <= slen; i++) {
        size_t k = 0;
        while (k < sublen && lowc(s[i + k]) == lowc(sub[k])) {
            k++;
        }
        if (k == sublen) {
            return const_cast<char *>(s + i);
        }
    }
    return nullptr;
}

bool fuzzymatch(const char *s1, const char *s2, const char *ignore_set, bool case_blind) {
    for (;;) {
        // The test for the terminator must come first: strchr also finds the '\0' that ends
        // ignore_set, and the skip would run past the end of the text.
        while (*s1 && std::strchr(ignore_set, *s1)) {
            s1++;
        }
        while (*s2 && std::strchr(ignore_set, *s2)) {
            s2++;
        }
        char c1 = *s1;
        char c2 = *s2;
        if (!c1 || !c2) {
            // Ignorable characters at the tail are already skipped, so the texts match only if
            // both are used up together.
            return !c1 && !c2;
        }
        if (case_blind) {
            c1 = lowc(c1);
            c2 = lowc(c2);
        }
        if (c1 != c2) {
            return false;
        }
        s1++;
        s2++;
    }
}

bool pmatch(const char *pattern, const char *s) {
    // Iterative with one backtrack point: the last '*' seen.
    const char *star = nullptr;
    const char *resume = nullptr;
    while (*s) {
        if (*pattern == '*') {
            star = pattern++;
            resume = s;
        } else if (*pattern == '?' || (*pattern && *pattern == *s)) {
            pattern++;
            s++;
        } else if (star) {
            // On a mismatch the last '*' takes in one more character and matching restarts behind
            // it. With "*ab" against "aab", the first try fails at the second 'a', then the
            // restart there matches "ab".
            pattern = star + 1;
            s = ++resume;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern may only be stars, which match nothing
    // at all.
    while (*pattern == '*') {
        pattern++;
    }
    return *pattern == '\0';
}

// ---- calendar --------------------------------------------------------------------------------

void setrandom() {
    ::srandom(static_cast<unsigned>(host_time()));
}

namespace {

// A clock outside the calendar's range has no local time: the calendar then reads the first
// day of 1970 (a Thursday, at midnight) rather than nothing.
struct tm *calendar_of(time_t t) {
    if (struct tm *lt = host_localtime(&t)) {
        return lt;
    }
    static struct tm epoch;
    // Refilled on each call, because callers receive a pointer they could write through.
    epoch = {};
    epoch.tm_year = 70;
    epoch.tm_mday = 1;
    epoch.tm_wday = 4;
    return &epoch;
}

} // namespace

struct tm *getlt() {
    return calendar_of(host_time());
}

int getyear() {
    return 1900 + getlt()->tm_year;
}

// Counts from 0 for January, unlike the month in yyyymmdd.
int getmonth() {
    return getlt()->tm_mon;
}

long yyyymmdd(time_t t) {
    // A time of 0 stands for the present moment, not for the start of 1970.
    struct tm *lt = t ? calendar_of(t) : getlt();
    // tm_year counts from 1900, so 124 gives 2024; values up to 69 are taken as years from 2000.
    // With month 0 and day 5, the year 124 gives 20240105.
    long year = lt->tm_year > 69 ? lt->tm_year + 1900L : lt->tm_year + 2000L;
    return year * 10000L + (lt->tm_mon + 1) * 100L + lt->tm_mday;
}

int phase_of_the_moon() {
    struct tm *lt = getlt();
    int diy = lt->tm_yday;
    // The place of the year in the 19-year lunar cycle, 1 to 19; the epact below is the moon's age
    // derived from it.
    int goldn = (lt->tm_year % 19) + 1;
    int epact = (11 * goldn + 18) % 30;
    if ((epact == 25 && goldn > 11) || epact == 24) {
        epact++;
    }
    // For 1 January 2024, goldn is 11 and epact 19, so 125 / 22 gives phase 5. The remainder can
    // reach 176, where the quotient is 8, and the mask wraps that back to 0.
    return ((((diy + epact) * 6) + 11) % 177) / 22 & 7;
}

bool friday_13th() {
    struct tm *lt = getlt();
    // Weekdays count from Sunday as 0, so 5 is Friday.
    return lt->tm_wday == 5 && lt->tm_mday == 13;
}

bool groundhog_day() {
    struct tm *lt = getlt();
    // Months count from 0, so 1 is February.
    return lt->tm_mon == 1 && lt->tm_mday == 2;
}

bool night() {
    int hour = getlt()->tm_hour;
    // True from 22:00 through 5:59.
    return hour < 6 || hour > 21;
}

// Holds for the whole hour from 0:00 to 0:59, which also lies within night().
bool midnight() {
    return getlt()->tm_hour == 0;
}
