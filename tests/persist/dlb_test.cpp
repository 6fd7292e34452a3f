// The data library: finding members, reading inside them, and refusing damaged directories.
#include "persist/version.h"
#include "persist_fixture.h"
#include "support/library_image.h"
#include "support/seen.h"

namespace {

using member = library_member;

// Writes the two library files the game looks for, qzshare as dlb_libs[0] and qzushare after it,
// from lists of names and contents. dlb_init must succeed before a member can be opened, and each
// handle is closed by its test.
class DlbTest : public PersistTest {
protected:
    void libraries(const std::vector<member> &share, const std::vector<member> &ushare) {
        write_file("qzshare", make_library(share));
        write_file("qzushare", make_library(ushare));
    }
    std::string read_all(dlb_handle *dp) {
        std::string s;
        // An int holds both every byte value and the -1 that ends the member; in a char, a 0xFF
        // byte could be taken for the end.
        int c;
        while ((c = dlb_fgetc(dp)) != -1) {
            s += static_cast<char>(c);
        }
        return s;
    }
};

TEST_F(DlbTest, FindsMembersIgnoringCaseAndPrefersTheFirstLibrary) {
    // The name held by both libraries has different contents in each, so the text read back shows
    // which one was searched first.
    libraries({{"Dungeon", "dungeon bytes"}, {"twice", "from qzshare"}},
              {{"twice", "from qzushare"}, {"help", "help text"}});
    ASSERT_TRUE(dlb_init());
    struct Case {
        const char *name;
        const char *content;
    };
    const Case cases[] = {
        {"dungeon", "dungeon bytes"},
        {"DUNGEON", "dungeon bytes"},
        {"twice", "from qzshare"},
        {"help", "help text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dlb_handle *dp = dlb_fopen(c.name, "r");
        ASSERT_NE(dp, nullptr);
        // A null fp marks a handle that reads inside a library; a plain file opened as a fallback
        // has it set.
        EXPECT_EQ(dp->fp, nullptr);
        EXPECT_EQ(read_all(dp), c.content);
        EXPECT_EQ(dlb_fclose(dp), 0);
    }
}

TEST_F(DlbTest, AMemberInNoLibraryFallsBackToAPlainDataFile) {
    // Both libraries must be present although neither holds the wanted name, since without them
    // dlb_init fails and the fallback is not reached.
    libraries({{"a", "1"}}, {{"b", "2"}});
    write_file("jhelp", "plain help\n");
    ASSERT_TRUE(dlb_init());
    dlb_handle *dp = dlb_fopen("jhelp", "r");
    ASSERT_NE(dp, nullptr);
    EXPECT_NE(dp->fp, nullptr);
    char line[64];
    ASSERT_NE(dlb_fgets(line, sizeof line, dp), nullptr);
    EXPECT_STREQ(line, "plain help\n");
    EXPECT_EQ(dlb_fclose(dp), 0);
    EXPECT_EQ(dlb_fopen("nowhere", "r"), nullptr);
}

TEST_F(DlbTest, WithoutBothLibrariesNothingOpensAtAll) {
    write_file("qzshare", make_library({{"a", "1"}}));
    write_file("jhelp", "plain help\n");
    EXPECT_FALSE(dlb_init());
    EXPECT_FALSE(dlb_init()); // the answer stays
    // This member lies in the one library that could be read, and still does not open: a failed
    // start turns off library members and plain files alike.
    EXPECT_EQ(dlb_fopen("a", "r"), nullptr);
    EXPECT_EQ(dlb_fopen("jhelp", "r"), nullptr);
    EXPECT_EQ(dlb_libs[0].fdata, nullptr); // qzshare was closed again
}

TEST_F(DlbTest, ALibraryOfAnotherRevisionIsNotUsed) {
    write_file("qzshare", make_library({{"a", "1"}}, 2));
    write_file("qzushare", make_library({{"b", "2"}}));
    EXPECT_FALSE(dlb_init());
}

TEST_F(DlbTest, ReadsNeverPassTheEndOfTheMember) {
    std::string body;
    for (int i = 0; i < 60; ++i) {
        body += static_cast<char>('A' + i % 26);
    }
    // The second member stands directly behind the first, so a read that ran too far would bring
    // back its text.
    libraries({{"first", body}, {"second", "NEXT MEMBER"}}, {});
    ASSERT_TRUE(dlb_init());
    dlb_handle *dp = dlb_fopen("first", "rb");
    ASSERT_NE(dp, nullptr);
    // Position 50 of 60 leaves 10 bytes, so the request for 100 below is cut to 10 and the next
    // one gets 0.
    ASSERT_EQ(dlb_fseek(dp, 50, SEEK_SET), 0);
    char buf[100];
    EXPECT_EQ(dlb_fread(buf, 1, 100, dp), 10);
    EXPECT_EQ(std::string(buf, 10), body.substr(50));
    EXPECT_EQ(dlb_fread(buf, 1, 100, dp), 0);
    EXPECT_EQ(dlb_fgetc(dp), -1);
    EXPECT_EQ(dlb_fgets(buf, sizeof buf, dp), nullptr);

    // Items are whole: 60 bytes hold three items of 16.
    dlb_fseek(dp, 0, SEEK_SET);
    EXPECT_EQ(dlb_fread(buf, 16, 10, dp), 3);
    // The 12 bytes left over make no whole item, so they are not consumed and the position stops
    // at 3 * 16 = 48.
    EXPECT_EQ(dlb_ftell(dp), 48);
    // A zero size or a zero count reads nothing and returns 0; the size must not end up as a
    // divisor.
    EXPECT_EQ(dlb_fread(buf, 0, 10, dp), 0);
    EXPECT_EQ(dlb_fread(buf, 1, 0, dp), 0);
    dlb_fclose(dp);
}

TEST_F(DlbTest, SeeksAreClampedToTheMember) {
    libraries({{"m", std::string(40, 'x')}}, {});
    ASSERT_TRUE(dlb_init());
    dlb_handle *dp = dlb_fopen("m", "rb");
    ASSERT_NE(dp, nullptr);
    struct Case {
        long offset;
        int whence;
        long expect;
    };
    // The rows share one handle, so their order matters: 10, then 3 further on is 13, then 100
    // back stops at 0. An offset from SEEK_END is subtracted, unlike in stdio, so 5 gives 35 and
    // -5 would give 45, held to 40. The LONG_MIN and LONG_MAX rows would overflow if simply added
    // or subtracted.
    const Case cases[] = {
        {-5, SEEK_SET, 0},  {5, SEEK_END, 35},        {10, SEEK_SET, 10},
        {3, SEEK_CUR, 13},  {-100, SEEK_CUR, 0},      {1000, SEEK_SET, 40},
        {-5, SEEK_END, 40}, {LONG_MIN, SEEK_END, 40}, {LONG_MAX, SEEK_CUR, 40},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " from " + std::to_string(c.whence));
        // A seek that had to be clamped still reports success, so only the position shows where it
        // ended.
        EXPECT_EQ(dlb_fseek(dp, c.offset, c.whence), 0);
        EXPECT_EQ(dlb_ftell(dp), c.expect);
    }
    dlb_fclose(dp);
}

TEST_F(DlbTest, LinesEndWithOneNewlineAndBytesAreUnsigned) {
    libraries({{"t", "abc\r\ndef\n\xFF"}}, {});
    ASSERT_TRUE(dlb_init());
    dlb_handle *dp = dlb_fopen("t", "r");
    ASSERT_NE(dp, nullptr);
    char buf[32];
    ASSERT_NE(dlb_fgets(buf, sizeof buf, dp), nullptr);
    // The carriage return before the newline is dropped, so a line reads the same with either
    // ending.
    EXPECT_STREQ(buf, "abc\n");
    // A size of 3 leaves one place for the closing zero. The rest of the line is not lost: the
    // next call goes on with the f.
    ASSERT_NE(dlb_fgets(buf, 3, dp), nullptr); // room for two bytes
    EXPECT_STREQ(buf, "de");
    ASSERT_NE(dlb_fgets(buf, sizeof buf, dp), nullptr);
    EXPECT_STREQ(buf, "f\n");
    EXPECT_EQ(dlb_fgetc(dp), 0xFF); // a 0xFF byte is not the end
    EXPECT_EQ(dlb_fgetc(dp), -1);
    dlb_fclose(dp);
}

// A directory longer than the blocks it is read in, its lines falling across their edges: every
// member is found and reads whole, the last as the first.
TEST_F(DlbTest, ADirectoryOfManyBlocksIsReadWhole) {
    std::vector<member> many;
    for (int i = 0; i < 700; ++i) {
        // names of every length from 1 to 40, so that the lines end at every place of a block
        many.push_back({std::string(size_t(1 + i % 40), char('a' + i % 26)) + std::to_string(i),
                        "member " + std::to_string(i) + "\n"});
    }
    const std::string lib = make_library(many);
    // The first member's contents begin right after the directory, so where they are found is the
    // directory's length; it must pass 12288 bytes for the test to mean anything.
    ASSERT_GT(lib.find("member 0\n"), size_t(3 * 4096)); // the directory alone spans blocks
    write_file("qzshare", lib);
    write_file("qzushare", make_library({{"b", "2"}}));
    ASSERT_TRUE(dlb_init());
    // The count is checked before the members, so a directory read only in part fails here and not
    // at some name later on.
    ASSERT_EQ(dlb_libs[0].nentries, 700);
    for (const member &m : many) {
        SCOPED_TRACE(m.name);
        dlb_handle *dp = dlb_fopen(m.name.c_str(), "r");
        ASSERT_NE(dp, nullptr);
        EXPECT_EQ(read_all(dp), m.bytes);
        dlb_fclose(dp);
    }
}

// Two handles on one library each keep their place although they share its stream.
TEST_F(DlbTest, InterleavedHandlesKeepTheirOwnPlace) {
    libraries({{"one", "1111122222"}, {"two", "abcdefghij"}}, {});
    ASSERT_TRUE(dlb_init());
    dlb_handle *a = dlb_fopen("one", "rb");
    dlb_handle *b = dlb_fopen("two", "rb");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    std::string got;
    char buf[5];
    // Each handle is read in turn, which moves the shared stream away from the other. The second
    // round gets 22222 and fghij only if every read first returns to its own handle's place.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(dlb_fread(buf, 5, 1, a), 1);
        got.append(buf, 5);
        ASSERT_EQ(dlb_fread(buf, 5, 1, b), 1);
        got.append(buf, 5);
    }
    EXPECT_EQ(got, "11111abcde22222fghij");
    dlb_fclose(a);
    dlb_fclose(b);
}

// Damaged directories are refused whole, without reading past any buffer.
TEST_F(DlbTest, DamagedDirectoriesAreRefused) {
    const std::string good = make_library({{"alpha", "AAAA"}, {"beta", "BB"}});
    struct Case {
        const char *what;
        std::string bytes;
    };
    // The header gives the revision, the number of entries, the bytes for names, where the
    // contents start and the total size. An entry line is an n, the name and its offset. Each name
    // takes its length plus a closing zero, so alpha and beta need 6 + 5 = 11, and a header that
    // grants 4 must be refused before they are copied.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"four header numbers", "1 1 6 10 14\n"},
        {"header only", "1 2 11 20 26\n"},
        {"truncated entry line", good.substr(0, good.find("beta") + 2)},
        {"overlong entry line", "1 1 301 320 330\nn" + std::string(300, 'x') + " 320\n"},
        {"names overflow the name space", "1 2 4 30 36\nnalpha 30\nnbeta 34\nAAAABB"},
        {"entry count beyond reason", "1 99999999 100 30 36\nnalpha 30\n"},
        {"negative name space", "1 1 -5 20 24\nnalpha 20\n"},
        {"offsets going back", "1 2 11 30 36\nnalpha 34\nnbeta 30\nAAAABB"},
        {"offset past the end", "1 1 6 20 24\nnalpha 99\nAAAA"},
        {"entry without offset", "1 1 6 20 24\nnalpha\nAAAA"},
        {"empty name", "1 1 6 20 24\nn 20\nAAAA"},
        {"number too large", "1 1 6 20 99999999999999999999\nnalpha 20\nAAAA"},
        {"zero byte in a line", std::string("1 1 6 20 24\nnal\0ha 20\nAAAA", 27)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FILE *fp = fmemopen(const_cast<char *>(c.bytes.data()), c.bytes.size(), "rb");
        // fmemopen may refuse a buffer of length zero, so the empty file is played by /dev/null,
        // which is at its end from the first read.
        if (c.bytes.empty()) {
            fp = fopen("/dev/null", "rb");
        }
        ASSERT_NE(fp, nullptr);
        dlb_library lib{};
        EXPECT_FALSE(read_library_directory(fp, &lib));
        // A refusal must leave neither table behind: the caller gets nothing to free and cannot
        // use half a directory.
        EXPECT_EQ(lib.dir, nullptr);
        EXPECT_EQ(lib.sspace, nullptr);
        fclose(fp);
    }
    write_file("qzshare", good);
    // A sound first library does not make up for a second whose entry line is cut off.
    write_file("qzushare", cases[3].bytes);
    EXPECT_FALSE(dlb_init());
}

TEST_F(DlbTest, ALibraryCutShortIsRefused) {
    std::string lib = make_library({{"a", "first"}, {"b", "second"}});
    // Three bytes off the end shorten just the contents of the last member. The directory still
    // reads well, so the loss shows only when the size it states is compared with the file's.
    write_file("qzshare", lib.substr(0, lib.size() - 3));
    write_file("qzushare", make_library({}));
    EXPECT_FALSE(dlb_init());
}

// Each library may hold a member named after itself; one that holds the other's is that other
// library in the wrong place, and is refused as one that cannot be read or is cut short is, with
// the reason told. A library naming itself, or neither, is used.
TEST_F(DlbTest, ALibraryThatIsTheOtherOneOrCannotServeIsRefusedWithItsReason) {
    const std::string share = make_library({{"dungeon", "d"}, {"qzshare", "qzshare\n"}});
    const std::string ushare = make_library({{"news", "n"}, {"qzushare", "qzushare\n"}});
    struct row {
        const char *name;
        std::string qzshare, qzushare;
        const char *unopened; // null: both open
        std::string why;
    };
    // qzshare is judged first, so it takes the blame when the two are swapped. With qzshare in
    // both places the first is right and the second is named instead.
    const row rows[] = {
        {"each naming itself", share, ushare, nullptr, ""},
        {"neither naming itself", make_library({{"a", "1"}}), make_library({{"b", "2"}}), nullptr,
         ""},
        {"the two swapped", ushare, share, "qzshare", "it is the data library qzushare"},
        {"qzshare in both places", share, share, "qzushare", "it is the data library qzshare"},
        {"qzushare in both places", ushare, ushare, "qzshare", "it is the data library qzushare"},
        {"qzshare cut short", share.substr(0, share.size() - 2), ushare, "qzshare",
         "it is cut short: " + std::to_string(share.size() - 2) + " of its " +
             std::to_string(share.size()) + " bytes"},
        {"qzushare no library", share, "1 x\n", "qzushare", "its directory is damaged"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The outcome of dlb_init is kept once it is known, so it must be reset before each row or
        // the first answer would stand for all.
        dlb_cleanup();
        write_file("qzshare", r.qzshare);
        write_file("qzushare", r.qzushare);
        EXPECT_EQ(dlb_init(), r.unopened == nullptr);
        // EXPECT_STREQ takes two null pointers as equal, which is what the rows that open both
        // libraries rely on.
        EXPECT_STREQ(dlb_unopened, r.unopened);
        EXPECT_EQ(std::string(dlb_refusal), r.why);
        // The libraries open together or not at all: when the second is refused, the first is
        // closed as well.
        EXPECT_EQ(dlb_libs[0].fdata == nullptr, r.unopened != nullptr);
    }
    dlb_cleanup();
    // The last row left a good qzshare in place, so the missing file is the one reason left, and
    // it is told in the system's own words.
    std::remove(path("qzushare").c_str());
    EXPECT_FALSE(dlb_init());
    EXPECT_STREQ(dlb_unopened, "qzushare");
    EXPECT_STREQ(dlb_refusal, "No such file or directory");
}

// What the build packs into the game directory is readable by the game.
TEST_F(DlbTest, TheBuiltLibrariesHoldTheOptionsText) {
    const char *gamedir = getenv("MORVANE_GAMEDIR");
    if (!gamedir) {
        GTEST_SKIP() << "MORVANE_GAMEDIR not set";
    }
    char data[FQN_MAX_FILENAME];
    snprintf(data, sizeof data, "%s/", gamedir);
    // The prefix keeps a pointer to this local buffer, which therefore has to last through every
    // open below.
    fqn_prefix[DATAPREFIX] = data;
    ASSERT_TRUE(dlb_init());
    dlb_handle *dp = dlb_fopen("options", "r");
    ASSERT_NE(dp, nullptr);
    EXPECT_EQ(dp->fp, nullptr) << "options should be a library member";
    char line[256];
    ASSERT_NE(dlb_fgets(line, sizeof line, dp), nullptr);
    // Only the opening bytes are compared, counted by strlen because each of these characters
    // takes several bytes; the rest of the line is free to change.
    EXPECT_TEXT_EQ(strncmp(line, "この版の", strlen("この版の")), 0);
    dlb_fclose(dp);

    // The dungeon description goes into the other library, and begins with this build's stamp.
    dp = dlb_fopen("dungeon", "rb");
    ASSERT_NE(dp, nullptr);
    EXPECT_EQ(dp->fp, nullptr);
    // Two members from different libraries are opened, so both packed files are shown to be
    // readable; this one must come from qzshare.
    EXPECT_EQ(dp->lib, &dlb_libs[0]);
    unsigned char raw[VERSION_STAMP_SIZE];
    // Items of one byte make the result a byte count, so a member shorter than the stamp is caught
    // before the raw bytes are turned into one.
    ASSERT_EQ(dlb_fread(reinterpret_cast<char *>(raw), 1, VERSION_STAMP_SIZE, dp),
              VERSION_STAMP_SIZE);
    version_stamp stamp;
    version_stamp_from_bytes(raw, &stamp);
    EXPECT_TRUE(check_version(&stamp, "dungeon", true));
    dlb_fclose(dp);
}

} // namespace
