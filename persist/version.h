// The version stamp at the head of the game's own files, its check, and the version texts.
#pragma once

#include <cstdint>

struct version_stamp {
    uint32_t version_word;
    uint32_t feature_word;
    uint32_t config_word1;
    uint32_t config_word2;
};
static_assert(sizeof(version_stamp) == 16, "the stamp is 16 bytes on file");

// The version word counts the layouts of the game's own files: a file of an older layout is of
// another version and is refused as one, never read as damage. 0x708 is the first layout whose
// level records and game state carry the game stamp; every file before it is 0x707 or older.
enum : uint32_t {
    VERSION_WORD = 0x00000708,
    VERSION_OLDEST = 0x00000708,
    FEATURE_WORD = 0x181FEECC,
    FEATURE_IGNORED_BIT = 0x00800000,
    CONFIG_WORD1 = 0x44219264,
    CONFIG_WORD2 = 0xB089D5EC,
    FEATURE_NOTICE_VER = 0x700
};

enum { VERSION_STAMP_SIZE = 16, VERSION_BUFSZ = 256, BUILD_DATE_BUFSZ = 32 };

extern const version_stamp version_data;

void store_version(int fd);
bool check_version(const version_stamp *stamp, const char *filename, bool complain);
bool uptodate(int fd, const char *name);
// The stamp as it lies on file (four little-endian words) and back.
void version_stamp_to_bytes(const version_stamp *stamp, unsigned char out[VERSION_STAMP_SIZE]);
void version_stamp_from_bytes(const unsigned char in[VERSION_STAMP_SIZE], version_stamp *stamp);

// Each takes a buffer of at least VERSION_BUFSZ bytes.
char *version_string(char *buf);
char *getversionstring(char *buf);
char *getjversionstring(char *buf);
// The compiler's day and time of a build ("Aug  3 2008", "02:49:09") as the banner writes it,
// "Sun Aug  3 02:49:09 2008".
char *build_date(const char *date, const char *time, char out[BUILD_DATE_BUFSZ]);
int doversion();
int doextversion();
unsigned long get_feature_notice_ver(const char *str);
unsigned long get_current_feature_ver();
