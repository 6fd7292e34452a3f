// The version stamp: what is written, what is accepted, and how refused files are named.
#include <fcntl.h>
#include <unistd.h>

#include "persist/version.h"
#include "persist_fixture.h"

namespace {

// Checks the 16-byte stamp at the head of a game file and the texts made from the version. Stamps
// are mostly copies of version_data with one word altered; stamp_bytes turns them into file
// content, which then goes through uptodate or restore_saved_game, while check_version is also
// called on the struct directly. Refusals are observed through raw_prints, a list shared by all
// these calls, so the loops that read it empty it before the next check. The last tests cover the
// packed version number, the banners and the build date.
class VersionTest : public PersistTest {
protected:
    // The length is passed to the string explicitly because a stamp contains zero bytes, which
    // would otherwise end it early.
    std::string stamp_bytes(const version_stamp &s) {
        unsigned char b[VERSION_STAMP_SIZE];
        version_stamp_to_bytes(&s, b);
        return std::string(reinterpret_cast<char *>(b), sizeof b);
    }
    // Writes a file of the stamp and a coded tail, and checks it as the readers do.
    bool check_file(const std::string &name, const std::string &content, bool named) {
        write_file(name, content);
        int fd = open(path(name).c_str(), O_RDONLY);
        // The path goes along only when a message is wanted; with a null name the same check has
        // to give the same answer without printing.
        bool ok = uptodate(fd, named ? path(name).c_str() : nullptr);
        close(fd);
        return ok;
    }
};

// The first 16 bytes are the four stamp words, low byte first, so 08 07 00 00 is version word
// 0x708. The three zeros written after them come out as 00 02: a zero byte, then the number of
// further zeros in the run.
TEST_F(VersionTest, StampIsWrittenRawThenTheRestIsCoded) {
    int fd = open(path("stamped").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    store_version(fd);
    EXPECT_TRUE(compressing);
    bwrite(fd, std::string(3, '\0').data(), 3);
    // A run of zeros is known to be finished only at a flush, so this has to come before the
    // descriptor is closed and the file compared.
    bflush(fd);
    bufoff();
    close(fd);
    const std::string expect = std::string("\x08\x07\x00\x00\xCC\xEE\x1F\x18"
                                           "\x64\x92\x21\x44\xEC\xD5\x89\xB0",
                                           16) +
                               std::string("\x00\x02", 2);
    EXPECT_EQ(read_file("stamped"), expect);

    // And it is read back: stamp, then the coded bytes.
    fd = open(path("stamped").c_str(), O_RDONLY);
    EXPECT_TRUE(uptodate(fd, "stamped"));
    // Filled with 'x' so that the zeros compared below can only have come from mread, whose result
    // of 0 means success.
    char zeros[3] = {'x', 'x', 'x'};
    EXPECT_EQ(mread(fd, zeros, 3), 0);
    EXPECT_EQ(std::string(zeros, 3), std::string(3, '\0'));
    close(fd);
    EXPECT_TRUE(raw_prints().empty());
}

// Most rows change a single word of the program's own stamp, so a refusal can be traced to that
// word. Flipping feature bit 23 with XOR tests that it is ignored whichever way it is set, while
// flipping bit 0 must be refused. The last row has both kinds of fault and expects one message,
// which fixes the order: the version is compared before the configuration.
TEST_F(VersionTest, AcceptsOnlyItsOwnRangeAndConfiguration) {
    struct Case {
        const char *what;
        version_stamp stamp;
        const char *message; // null when accepted
    };
    const version_stamp me = version_data;
    const Case cases[] = {
        {"own stamp", me, nullptr},
        {"oldest accepted",
         {VERSION_OLDEST, me.feature_word, me.config_word1, me.config_word2},
         nullptr},
        {"feature bit 23 is ignored",
         {me.version_word, me.feature_word ^ 0x00800000u, me.config_word1, me.config_word2},
         nullptr},
        {"too old",
         {VERSION_OLDEST - 1, me.feature_word, me.config_word1, me.config_word2},
         "Version mismatch for file \"f\"."},
        {"the layout before the game stamp",
         {0x707, me.feature_word, me.config_word1, me.config_word2},
         "Version mismatch for file \"f\"."},
        {"too new",
         {VERSION_WORD + 1, me.feature_word, me.config_word1, me.config_word2},
         "Version mismatch for file \"f\"."},
        {"other feature bit",
         {me.version_word, me.feature_word ^ 0x1u, me.config_word1, me.config_word2},
         "Configuration incompatibility for file \"f\"."},
        {"config word 1",
         {me.version_word, me.feature_word, me.config_word1 + 1, me.config_word2},
         "Configuration incompatibility for file \"f\"."},
        {"config word 2",
         {me.version_word, me.feature_word, me.config_word1, 0},
         "Configuration incompatibility for file \"f\"."},
        {"both wrong: only the first message",
         {VERSION_WORD + 1, 0, 0, 0},
         "Version mismatch for file \"f\"."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        raw_prints().clear();
        EXPECT_EQ(check_version(&c.stamp, "f", true), c.message == nullptr);
        if (c.message) {
            // Comparing the whole list, not just its first entry, also catches a second message
            // for the same stamp.
            EXPECT_EQ(raw_prints(), std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(raw_prints().empty());
        }
        raw_prints().clear();
        // The same stamp again with the last argument false: the result was checked above, so only
        // the silence matters here.
        check_version(&c.stamp, "f", false);
        EXPECT_TRUE(raw_prints().empty()) << "silent without complain";
    }
}

// An empty file has a message of its own, but one that ends inside the stamp is reported as a
// version mismatch. The short case holds 9 of the 16 bytes, so its version word is complete and
// correct and the file must still be refused.
TEST_F(VersionTest, RefusedFilesAreNamedAndNothingOfThemIsRead) {
    version_stamp old = version_data;
    old.version_word = 0x701;
    version_stamp foreign = version_data;
    foreign.config_word2 = 0x12345678;
    struct Case {
        const char *what;
        std::string content;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"other version", stamp_bytes(old) + "rest",
         "Version mismatch for file \"" + path("f") + "\"."},
        {"other build", stamp_bytes(foreign) + "rest",
         "Configuration incompatibility for file \"" + path("f") + "\"."},
        {"empty", "", "File \"" + path("f") + "\" is empty?"},
        {"stamp cut short", stamp_bytes(version_data).substr(0, 9),
         "Version mismatch for file \"" + path("f") + "\"."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        raw_prints().clear();
        // Here the name is given, so the message has to carry the full path, as the expected texts
        // do.
        EXPECT_FALSE(check_file("f", c.content, true));
        EXPECT_EQ(raw_prints(), std::vector<std::string>{c.message});
        raw_prints().clear();
        EXPECT_FALSE(check_file("f", c.content, false));
        EXPECT_TRUE(raw_prints().empty()) << "a null name keeps the check silent";
    }
}

// Three outcomes of a restore for player "ivy": a save with a foreign stamp gives -1 and stays on
// disk, a missing save gives a negative result, and a good one gives an open descriptor.
TEST_F(VersionTest, RefusedSaveFileIsKept) {
    version_stamp foreign = version_data;
    // A zero feature word differs from the program's own in more than the ignored bit 23, so this
    // counts as a configuration fault.
    foreign.feature_word = 0;
    snprintf(plname, sizeof plname, "%s", "ivy");
    write_file("ivy.sav", stamp_bytes(foreign) + "state");
    EXPECT_EQ(restore_saved_game(), -1);
    EXPECT_TRUE(exists("ivy.sav"));
    EXPECT_EQ(raw_prints(), std::vector<std::string>{"Configuration incompatibility for file \"" +
                                                     path("ivy.sav") + "\"."});

    std::filesystem::remove(path("ivy.sav"));
    EXPECT_LT(restore_saved_game(), 0);

    write_file("ivy.sav", stamp_bytes(version_data) + std::string("\x41\x00\x01", 3));
    int fd = restore_saved_game();
    // Stops the test here on failure, since the lines below read from and close this descriptor.
    ASSERT_GE(fd, 0);
    char buf[3];
    // The descriptor is handed over just past the stamp, ready for mread. The tail 41 00 01
    // expands to 41 00 00: one plain byte, then a zero with one more zero after it. Closing the
    // descriptor is left to the caller.
    EXPECT_EQ(mread(fd, buf, 3), 0);
    EXPECT_EQ(std::string(buf, 3), std::string("\x41\x00\x00", 3));
    close(fd);
}

// A save of the build before the game stamp (its stamp as that build wrote it) is of another
// version: it is told as such, not as damage, and kept for the build that can read it.
TEST_F(VersionTest, ASaveOfTheLayoutBeforeTheGameStampIsRefusedAsAnotherVersionAndKept) {
    // All words but the first are the current ones, so the version word alone, 0x707 against
    // 0x708, must cause the refusal.
    const version_stamp previous = {0x707, FEATURE_WORD, CONFIG_WORD1, CONFIG_WORD2};
    snprintf(plname, sizeof plname, "%s", "ivy");
    const std::string old_save = stamp_bytes(previous) + std::string("\x41\x00\x01", 3);
    write_file("ivy.sav", old_save);
    EXPECT_EQ(restore_saved_game(), -1);
    // Compares the content, not just the existence, so a save that was truncated or rewritten
    // during the refusal would fail too.
    EXPECT_EQ(read_file("ivy.sav"), old_save);
    EXPECT_EQ(raw_prints(),
              std::vector<std::string>{"Version mismatch for file \"" + path("ivy.sav") + "\"."});
}

// Three dotted numbers are packed one to a byte from the top, with the lowest byte left zero:
// 1.2.3 gives 0x01020300 and 0.0.7 gives 7 << 8, or 0x700. An empty middle part counts as 0 and
// text after the third number is ignored; too few parts, a letter in place of a number, or a null
// pointer give 0.
TEST_F(VersionTest, FeatureNoticeNumbers) {
    struct Case {
        const char *text;
        unsigned long expect;
    };
    const Case cases[] = {
        {"1.2.3", 0x01020300},
        {"1.2.3x", 0x01020300},
        {"1..3", 0x01000300},
        {"0.0.7", 0x700},
        {"1.2", 0},
        {"1.a.3", 0},
        {"", 0},
        {"x1.2.3", 0},
        {nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(get_feature_notice_ver(c.text), c.expect);
    }
    EXPECT_EQ(get_current_feature_ver(), 0x700u);
}

TEST_F(VersionTest, VersionTextsFitThePanicLog) {
    char buf[VERSION_BUFSZ];
    EXPECT_STREQ(version_string(buf), "0.0.7");
    // Copied into a string at once, because the same buffer is passed to getjversionstring below.
    std::string banner = getversionstring(buf);
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(banner.rfind("PC Morvane ", 0), 0u) << banner;
    EXPECT_NE(banner.find(" Version 0.0.7 - last build "), std::string::npos) << banner;
    EXPECT_EQ(banner.back(), '.');
    std::string jbanner = getjversionstring(buf);
    EXPECT_EQ(jbanner.rfind("PC Velmoran ", 0), 0u) << jbanner;
    EXPECT_EQ(doversion(), 0);
    EXPECT_EQ(raw_prints(), (std::vector<std::string>{banner, jbanner}));
}

// The banner carries the day the game was built, written with its weekday as the C library
// writes a time; a day the compiler cannot have written is shown as it came.
TEST_F(VersionTest, TheBuildDateIsTheDayOfTheBuild) {
    // The rows try the calendar where weekday sums go wrong: 2000 is a leap year, 2100 is not, and
    // counting a February 29 in 2100 would make its March 1 a Tuesday. For the unknown month the
    // date and time are simply joined by a space.
    const struct {
        const char *date, *time, *shown;
    } cases[] = {
        {"Aug  3 2008", "02:49:09", "Sun Aug  3 02:49:09 2008"},
        {"Dec 27 2026", "21:30:00", "Sun Dec 27 21:30:00 2026"},
        {"Feb 29 2000", "00:00:00", "Tue Feb 29 00:00:00 2000"},
        {"Jan  1 2024", "23:59:59", "Mon Jan  1 23:59:59 2024"},
        {"Mar  1 2100", "12:00:00", "Mon Mar  1 12:00:00 2100"},
        {"Xyz  1 2024", "12:00:00", "Xyz  1 2024 12:00:00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date);
        char out[BUILD_DATE_BUFSZ];
        EXPECT_STREQ(build_date(c.date, c.time, out), c.shown);
    }
    // the banner's own day agrees with its weekday: it was made by the build, not written in
    char buf[VERSION_BUFSZ];
    std::string banner = getversionstring(buf);
    const std::string lead = " - last build ";
    size_t at = banner.find(lead);
    // Must stop here on failure: npos plus the lead's length would wrap round to a small offset
    // and cut out the wrong text.
    ASSERT_NE(at, std::string::npos) << banner;
    std::string when = banner.substr(at + lead.size(), 24);
    // The C library's form is 24 characters long; a shorter piece could make the substr calls
    // below throw.
    ASSERT_EQ(when.size(), 24u) << banner;
    // Rebuilds the compiler's form of the date from the banner: characters 4 to 9 are month and
    // day, 20 to 23 the year, so "Sun Aug  3 02:49:09 2008" gives "Aug  3 2008". The time is at 11
    // to 18.
    const std::string date = when.substr(4, 6) + " " + when.substr(20, 4);
    char again[BUILD_DATE_BUFSZ];
    EXPECT_EQ(build_date(date.c_str(), when.substr(11, 8).c_str(), again), when) << banner;
    // A constant text with a correct weekday would pass the round trip above, so one such text is
    // ruled out by name.
    EXPECT_NE(when, "Mon Dec 21 20:30:00 2026");
}

} // namespace
