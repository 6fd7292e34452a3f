// The zero-run coded writer and reader: exact bytes on file and the way back.
#include <fcntl.h>
#include <unistd.h>

#include "persist/end.h"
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
    bwrite(fd, std::string(5, '\0').data(), 5);
    close(fd);
    EXPECT_EQ(read_file("plain"), std::string(5, '\0'));
}

// Long mixed data crosses the 256-byte buffers in both directions, in chunks of many sizes.
TEST_F(RecordsTest, ReadsBackWhatWasWrittenAcrossBufferBoundaries) {
    std::string data;
    for (int i = 0; i < 5000; ++i) {
        bool zero = (i / 97) % 3 == 0 || i % 7 == 0 || (i > 3000 && i < 3700);
        data += zero ? '\0' : static_cast<char>(1 + (i * 31) % 255);
    }
    std::vector<std::string> chunks;
    for (size_t pos = 0, step = 1; pos < data.size(); pos += step, step = step * 3 % 301 + 1) {
        chunks.push_back(data.substr(pos, step));
    }
    std::string coded = code(chunks);
    EXPECT_LT(coded.size(), data.size());

    int fd = reopen("coded");
    minit();
    std::string back;
    for (size_t pos = 0, step = 2; pos < data.size(); pos += step, step = step * 5 % 263 + 1) {
        size_t n = std::min(step, data.size() - pos);
        std::string piece(n, 'x');
        ASSERT_EQ(mread(fd, piece.data(), static_cast<unsigned>(n)), 0) << "at " << pos;
        back += piece;
    }
    EXPECT_EQ(back, data);
    char extra;
    EXPECT_EQ(mread(fd, &extra, 1), -1);
    close(fd);
}

TEST_F(RecordsTest, ShortFileDeliversWhatItHasAndLeavesTheRest) {
    write_file("short", "abcd");
    int fd = reopen("short");
    minit();
    char buf[10];
    memset(buf, '#', sizeof buf);
    EXPECT_EQ(mread(fd, buf, 10), -1);
    EXPECT_EQ(std::string(buf, 10), "abcd######");
    EXPECT_EXIT(mread(fd, buf, 1), ::testing::ExitedWithCode(1), "");
    close(fd);
}

TEST_F(RecordsTest, LoneZeroAtTheEndIsOneZeroThenTheEnd) {
    write_file("lone", bytes({0x41, 0x00}));
    int fd = reopen("lone");
    minit();
    char buf[2] = {'#', '#'};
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
TEST_F(RecordsTest, ClosingWithBufferedDataPanics) {
    int fd = create("unflushed");
    bufon();
    bwrite(fd, "abc", 3);
    EXPECT_EXIT(bclose(fd), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_NE(
        read_file("paniclog").find(": panic closing file with buffered data still unwritten\n"),
        std::string::npos);
    outbufp = 0;
    close(fd);
}

TEST_F(RecordsTest, ShortPlainWritePanics) {
    int fd = open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EXIT(bwrite(fd, "abcdef", 6), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    char expect[64];
    snprintf(expect, sizeof expect, ": panic cannot write 6 bytes to file #%d\n", fd);
    EXPECT_NE(read_file("paniclog").find(expect), std::string::npos);
    close(fd);
}

// The writer touches the file only in whole buffers; one that cannot be written is a panic too.
TEST_F(RecordsTest, FullBufferThatCannotBeWrittenPanics) {
    int fd = open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    bufon();
    std::string many(300, 'q');
    EXPECT_EXIT(bwrite(fd, many.data(), 300), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_NE(read_file("paniclog").find("closing file with buffered data still unwritten"),
              std::string::npos);
    close(fd);
}

TEST_F(RecordsTest, FailedFlushPanicsAndWritesNothingMore) {
    int fd = open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    bufon();
    bwrite(fd, "abc", 3);
    EXPECT_EXIT(bflush(fd), ::testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_NE(read_file("paniclog").find("closing file with buffered data still unwritten"),
              std::string::npos);
    outbufp = 0;
    close(fd);
}

} // namespace
