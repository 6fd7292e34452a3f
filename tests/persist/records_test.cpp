// The zero-run coded writer and reader: exact bytes on file and the way back.
#include <fcntl.h>
#include <unistd.h>

#include "dungeon/level.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist_fixture.h"

namespace {

class RecordsTest : public PersistTest {
protected:
    int create(const std::string &name) {
        return open(path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    int reopen(const std::string &name) {
        return open(path(name).c_str(), O_RDONLY);
    }

    // Codes the chunks through one coded stream and returns the file's bytes.
    std::string code(const std::vector<std::string> &chunks) {
        // The bflush has to come before bufoff and close, because the last zero run and the last
        // partial buffer are still in memory until then. Nothing is flushed between chunks, so a
        // run may go on from one bwrite into the next.
        int fd = create("coded");
        bufon();
        for (const auto &c : chunks) {
            bwrite(fd, c.data(), static_cast<unsigned>(c.size()));
        }
        bflush(fd);
        bufoff();
        close(fd);
        return read_file("coded");
    }
};

// Takes ints so that values above 0x7F, such as 0xFF, can be listed without a narrowing error;
// each is cut to one char.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) {
        s += static_cast<char>(b);
    }
    return s;
}

TEST_F(RecordsTest, CodesZeroRunsAsTheirCount) {
    struct Case {
        const char *what;
        std::vector<std::string> chunks;
        std::string coded;
    };
    // A run is coded as a zero byte and then its length less one, so one pair covers at most 256
    // zeros. 300 zeros are 256 + 44, giving 00 FF 00 2B (0x2B is 43), and 513 are 256 + 256 + 1,
    // giving two full pairs and 00 00. The split run of 2 + 3 + 1 zeros must come out as a single
    // count of 5.
    const std::vector<Case> cases = {
        {"300 zeros", {std::string(300, '\0')}, bytes({0x00, 0xFF, 0x00, 0x2B})},
        {"exactly 256 zeros", {std::string(256, '\0')}, bytes({0x00, 0xFF})},
        {"one zero", {std::string(1, '\0')}, bytes({0x00, 0x00})},
        {"zeros between letters",
         {bytes({0x41, 0x00, 0x00, 0x42})},
         bytes({0x41, 0x00, 0x01, 0x42})},
        {"a run split over three writes",
         {std::string(1, 'A') + std::string(2, '\0'), std::string(3, '\0'),
          std::string(1, '\0') + "B"},
         bytes({0x41, 0x00, 0x05, 0x42})},
        {"513 zeros", {std::string(513, '\0')}, bytes({0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00})},
        {"no zeros at all", {"plain"}, "plain"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(code(c.chunks), c.coded);
    }
}

TEST_F(RecordsTest, WritesStraightThroughWhenCodingIsOff) {
    int fd = create("plain");
    // No bufon here: SetUp left compressing false, so the five zeros reach the file as they are
    // and need no flush before the close.
    bwrite(fd, std::string(5, '\0').data(), 5);
    close(fd);
    EXPECT_EQ(read_file("plain"), std::string(5, '\0'));
}

// Long mixed data crosses the 256-byte buffers in both directions, in chunks of many sizes.
TEST_F(RecordsTest, ReadsBackWhatWasWrittenAcrossBufferBoundaries) {
    std::string data;
    for (int i = 0; i < 5000; ++i) {
        // Mixes blocks of 97 zeros, single zeros at multiples of 7 and one long stretch. That
        // stretch joins the block starting at 2910 and runs to 3699, which is 790 zeros and needs
        // four coded pairs.
        bool zero = (i / 97) % 3 == 0 || i % 7 == 0 || (i > 3000 && i < 3700);
        // The remainder is 0 to 254, so adding 1 keeps these bytes from ever being zero.
        data += zero ? '\0' : static_cast<char>(1 + (i * 31) % 255);
    }
    std::vector<std::string> chunks;
    // Steps go 1, 4, 13, 40, 121, 63 and so on; the added 1 keeps a step from being 0, which would
    // loop forever. substr shortens the last chunk.
    for (size_t pos = 0, step = 1; pos < data.size(); pos += step, step = step * 3 % 301 + 1) {
        chunks.push_back(data.substr(pos, step));
    }
    std::string coded = code(chunks);
    EXPECT_LT(coded.size(), data.size());

    int fd = reopen("coded");
    minit();
    std::string back;
    // The reading steps (2, 11, 56, 18, ...) differ from the writing ones, so zero runs and
    // buffers are cut at other places than when written.
    for (size_t pos = 0, step = 2; pos < data.size(); pos += step, step = step * 5 % 263 + 1) {
        size_t n = std::min(step, data.size() - pos);
        std::string piece(n, 'x');
        ASSERT_EQ(mread(fd, piece.data(), static_cast<unsigned>(n)), 0) << "at " << pos;
        back += piece;
    }
    EXPECT_EQ(back, data);
    char extra;
    // The data ended exactly at the last byte, so this is the first read to meet the end, and that
    // one is answered with -1.
    EXPECT_EQ(mread(fd, &extra, 1), -1);
    close(fd);
}

TEST_F(RecordsTest, ShortFileDeliversWhatItHasAndLeavesTheRest) {
    write_file("short", "abcd");
    int fd = reopen("short");
    minit();
    char buf[10];
    memset(buf, '#', sizeof buf);
    // The file holds no zero byte, so its coded form equals its text. The first read past the end
    // returns -1 after delivering the four bytes there are, and the six '#' show that the rest of
    // the buffer is untouched.
    EXPECT_EQ(mread(fd, buf, 10), -1);
    EXPECT_EQ(std::string(buf, 10), "abcd######");
    // Once the end has been reported, a further read ends the program with status 1. EXPECT_EXIT
    // runs it in a child process, so the test itself goes on to close the descriptor.
    EXPECT_EXIT(mread(fd, buf, 1), ::testing::ExitedWithCode(1), "");
    close(fd);
}

TEST_F(RecordsTest, LoneZeroAtTheEndIsOneZeroThenTheEnd) {
    write_file("lone", bytes({0x41, 0x00}));
    int fd = reopen("lone");
    minit();
    char buf[2] = {'#', '#'};
    // The zero has no count byte after it and still counts as one zero, so both bytes arrive and
    // the read succeeds. The end was met while looking for the count, which is why the next read
    // exits instead of returning -1.
    EXPECT_EQ(mread(fd, buf, 2), 0);
    EXPECT_EQ(std::string(buf, 2), bytes({0x41, 0x00}));
    EXPECT_EXIT(mread(fd, buf, 1), ::testing::ExitedWithCode(1), "");
    close(fd);
}

TEST_F(RecordsTest, FailedReadIsTheEndNotData) {
    // A write-only descriptor cannot be read: the reader must not take the failure as bytes.
    int fd = create("wo");
    ASSERT_EQ(write(fd, "data", 4), 4);
    minit();
    char buf[4] = {'#', '#', '#', '#'};
    // read() gives -1 here; taken as a byte count it would make garbage of the buffer, so the '#'
    // filling must survive.
    EXPECT_EQ(mread(fd, buf, 4), -1);
    EXPECT_EQ(std::string(buf, 4), "####");
    close(fd);
}

TEST_F(RecordsTest, MinitStartsTheReaderAfresh) {
    write_file("one", "xy");
    int fd = reopen("one");
    minit();
    char buf[3];
    EXPECT_EQ(mread(fd, buf, 3), -1);
    // Moving the descriptor back is not enough, as the reader keeps its own buffer and end mark.
    // Without the second minit the next read would be one past a reported end.
    lseek(fd, 0, SEEK_SET);
    minit();
    EXPECT_EQ(mread(fd, buf, 2), 0);
    EXPECT_EQ(std::string(buf, 2), "xy");
    close(fd);
}

TEST_F(RecordsTest, NegativeDescriptorEndsTheProgram) {
    char buf[1];
    EXPECT_EXIT(mread(-1, buf, 1), ::testing::ExitedWithCode(1), "");
}

// The panic of a forgotten flush leaves its line in the panic log.
// A write the disk refuses, in any of the writer's ways, leaves the file it was to replace as it
// was and is told at the close, naming the file and the cause; nothing panics.
TEST_F(RecordsTest, AWriteTheDiskRefusesLeavesTheOldFileAndIsTold) {
    // The flags choose where the refusal is met: bytes is how much is written, coded whether it
    // goes through the buffer, and flush whether bflush is called before the close.
    struct refusal {
        const char *what;
        bool coded;
        int bytes;
        bool flush;
    };
    const refusal cases[] = {
        {"closed with bytes never flushed", true, 3, false},
        {"a plain write", false, 6, false},
        {"a full buffer", true, 300, false},
        {"a flush", true, 3, true},
    };
    snprintf(lock, sizeof lock, "%s", "erin");
    for (const refusal &c : cases) {
        SCOPED_TRACE(c.what);
        write_file("erin.3", "the old level");
        level_info[3] |= LEVEL_FILE_EXISTS;
        int fd = create_levelfile(3, nullptr);
        ASSERT_GE(fd, 0);
        int full = open("/dev/full", O_WRONLY);
        ASSERT_GE(full, 0);
        // Skipped only for the first case, whose descriptor stays on a real file: there the
        // failure is the three bytes still buffered at the close. The other three get /dev/full,
        // where every write fails for want of space.
        if (c.flush || c.bytes > 6 || !c.coded) {
            ASSERT_EQ(dup2(full, fd), fd); // the disk is full from here on
        }
        close(full);
        if (c.coded) {
            bufon();
        }
        // 300 letters overflow the 256-byte buffer, so that case fails inside bwrite, while 3
        // coded bytes wait for the flush or the close.
        std::string data(static_cast<size_t>(c.bytes), 'q');
        bwrite(fd, data.data(), static_cast<unsigned>(c.bytes));
        if (c.flush) {
            bflush(fd);
        }
        bclose(fd);
        EXPECT_TRUE(write_failed_at_close());
        EXPECT_EQ(read_file("erin.3"), "the old level");
        EXPECT_FALSE(exists("erin.3.tmp"));
        // An absent log also reads as empty, so this holds whether or not the file was made.
        EXPECT_EQ(read_file("paniclog"), "");
        // the next file is written whole again
        fd = create_levelfile(3, nullptr);
        bufon();
        bwrite(fd, "new", 3);
        bflush(fd);
        bclose(fd);
        // The failure must not stick: a good file written right after a refused one reports
        // success and replaces the old level.
        EXPECT_FALSE(write_failed_at_close());
        EXPECT_EQ(read_file("erin.3"), "new");
    }
}

} // namespace
