// The version stamp of the game's own files, its check when a file is read, and the texts of
// the version commands.
#include "persist/version.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "display/pline.h"
#include "persist/save.h"
#include "platform/windows.h"

const version_stamp version_data = {VERSION_WORD, FEATURE_WORD, CONFIG_WORD1, CONFIG_WORD2};

namespace {

// The product and the Japanese edition it carries, with the day this build was cut.
constexpr const char PRODUCT_NAME[] = "Morvane";
constexpr const char EDITION_NAME[] = "Velmoran";
constexpr const char PORT_WORD[] = "DOS";
constexpr const char PRODUCT_VERSION[] = "0.0.7";
constexpr const char EDITION_VERSION[] = "1.2.0";

void put_le32(unsigned char *p, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<unsigned char>(v >> (8 * i));
    }
}

uint32_t get_le32(const unsigned char *p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// The decimal value of the digits that begin s; an empty text is 0. Clamped instead of wrapping.
unsigned long leading_number(const char *s) {
    unsigned long v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        v = v * 10 + static_cast<unsigned long>(*s - '0');
        if (v > 0xFFFF) {
            v = 0xFFFF;
        }
    }
    return v;
}

char *banner(char *buf, const char *name, const char *number) {
    char when[BUILD_DATE_BUFSZ];
    snprintf(buf, VERSION_BUFSZ, "PC %s %s Version %s - last build %s.", name, PORT_WORD, number,
             build_date(__DATE__, __TIME__, when));
    return buf;
}

} // namespace

// The compiler gives the day this file was built as "Aug  3 2008" and "02:49:09"; the banner
// wants it as the C library writes a time, with the weekday: "Sun Aug  3 02:49:09 2008".
char *build_date(const char *date, const char *time, char out[BUILD_DATE_BUFSZ]) {
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    static const char weekdays[] = "SunMonTueWedThuFriSat";
    int month = 0;
    while (month < 12 && std::strncmp(months + 3 * month, date, 3) != 0) {
        month++;
    }
    const int day = std::atoi(date + 4), year = std::atoi(date + 7);
    if (month == 12 || day < 1 || day > 31 || year < 1) {
        snprintf(out, BUILD_DATE_BUFSZ, "%.11s %.8s", date, time);
        return out;
    }
    // days since a Sunday, by the Gregorian count of the months before this one
    static const int before[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = year - (month < 2);
    const int weekday = (y + y / 4 - y / 100 + y / 400 + before[month] + day) % 7;
    snprintf(out, BUILD_DATE_BUFSZ, "%.3s %.3s %2d %.8s %d", weekdays + 3 * weekday,
             months + 3 * month, day, time, year);
    return out;
}

void version_stamp_to_bytes(const version_stamp *stamp, unsigned char out[VERSION_STAMP_SIZE]) {
    put_le32(out, stamp->version_word);
    put_le32(out + 4, stamp->feature_word);
    put_le32(out + 8, stamp->config_word1);
    put_le32(out + 12, stamp->config_word2);
}

void version_stamp_from_bytes(const unsigned char in[VERSION_STAMP_SIZE], version_stamp *stamp) {
    stamp->version_word = get_le32(in);
    stamp->feature_word = get_le32(in + 4);
    stamp->config_word1 = get_le32(in + 8);
    stamp->config_word2 = get_le32(in + 12);
}

void store_version(int fd) {
    unsigned char bytes[VERSION_STAMP_SIZE];
    version_stamp_to_bytes(&version_data, bytes);
    bufoff();
    bwrite(fd, bytes, VERSION_STAMP_SIZE);
    bufon();
}

bool check_version(const version_stamp *stamp, const char *filename, bool complain) {
    if (stamp->version_word < VERSION_OLDEST || stamp->version_word > VERSION_WORD) {
        if (complain) {
            pline("Version mismatch for file \"%s\".", filename);
        }
        return false;
    }
    if ((stamp->feature_word & ~FEATURE_IGNORED_BIT) != (FEATURE_WORD & ~FEATURE_IGNORED_BIT) ||
        stamp->config_word1 != CONFIG_WORD1 || stamp->config_word2 != CONFIG_WORD2) {
        if (complain) {
            pline("Configuration incompatibility for file \"%s\".", filename);
        }
        return false;
    }
    return true;
}

bool uptodate(int fd, const char *name) {
    unsigned char bytes[VERSION_STAMP_SIZE] = {};
    ssize_t got;
    do {
        got = ::read(fd, bytes, VERSION_STAMP_SIZE);
    } while (got < 0 && errno == EINTR);
    minit();
    // A failed read counts as no data at all.
    if (got <= 0) {
        if (name) {
            pline("File \"%s\" is empty?", name);
            win_wait_synch();
        }
        return false;
    }
    version_stamp stamp;
    version_stamp_from_bytes(bytes, &stamp);
    // A stamp cut short is never compared as if the missing bytes were data.
    bool ok = got == VERSION_STAMP_SIZE && check_version(&stamp, name, name != nullptr);
    if (!ok && got != VERSION_STAMP_SIZE && name) {
        pline("Version mismatch for file \"%s\".", name);
    }
    if (!ok && name) {
        win_wait_synch();
    }
    return ok;
}

char *version_string(char *buf) {
    snprintf(buf, VERSION_BUFSZ, "%s", PRODUCT_VERSION);
    return buf;
}

char *getversionstring(char *buf) {
    return banner(buf, PRODUCT_NAME, PRODUCT_VERSION);
}

char *getjversionstring(char *buf) {
    return banner(buf, EDITION_NAME, EDITION_VERSION);
}

int doversion() {
    char buf[VERSION_BUFSZ];
    pline("%s", getversionstring(buf));
    pline("%s", getjversionstring(buf));
    return 0;
}

int doextversion() {
    win_display_file("options", true);
    return 0;
}

unsigned long get_feature_notice_ver(const char *str) {
    if (!str) {
        return 0;
    }
    char buf[VERSION_BUFSZ];
    snprintf(buf, sizeof buf, "%s", str);
    const char *part[3] = {buf, nullptr, nullptr};
    int dots = 0;
    for (char *p = buf; *p; ++p) {
        if (*p == '.') {
            *p = '\0';
            part[++dots] = p + 1;
            if (dots == 2) {
                break;
            }
        } else if (*p < '0' || *p > '9') {
            return 0;
        }
    }
    if (dots < 2) {
        return 0;
    }
    return (leading_number(part[0]) << 24) + (leading_number(part[1]) << 16) +
           (leading_number(part[2]) << 8);
}

unsigned long get_current_feature_ver() {
    return FEATURE_NOTICE_VER;
}
