// The help database indexer, run as the build runs it: the offsets it writes lead to each
// entry's text, long text is folded to the window, and a malformed source is refused with the
// file and line that are wrong.
#include <gtest/gtest.h>

#include <iconv.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

// MORVANE_GAMEDIR has to be defined by the build as a string; the program is run from that
// directory, not looked up on the PATH.
const std::string indexer = std::string(MORVANE_GAMEDIR) + "/dataindex";

// What one run leaves behind, copied into memory, so it can be examined without going back to the
// files.
struct index_run {
    int status = -1;
    std::string err;
    std::string out; // the product, empty when none was written
};

// Sources are written as src0.txt, src1.txt and so on in the order given, and the tests rely on
// those names when they look for a file and line in the error text. The product's path comes first
// on the command line. Paths stand in single quotes, so the directory's name must not contain one.
index_run run_indexer(const temp_game_dir &dir, const std::vector<std::string> &sources) {
    std::string cmd = "'" + indexer + "' '" + dir.file("data") + "'";
    for (size_t i = 0; i < sources.size(); i++) {
        std::string name = "src" + std::to_string(i) + ".txt";
        write_file(dir.file(name), sources[i]);
        cmd += " '" + dir.file(name) + "'";
    }
    cmd += " 2>'" + dir.file("err") + "'";
    index_run r;
    int st = std::system(cmd.c_str());
    // system returns a wait status, not the exit code, so it has to be unpacked. Anything but a
    // normal exit stays -1, apart from the 0 and 1 the tests expect.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = read_file(dir.file("err"));
    r.out = read_file(dir.file("data"));
    return r;
}

// The index and its text are in EUC-JP while the literals here are UTF-8, so expected text and
// Japanese keys pass through this before they are compared.
std::string to_euc(const std::string &utf8) {
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
    char *ip = in.data(), *op = out.data();
    size_t il = in.size(), ol = out.size();
    iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    // iconv lowers ol by the bytes it writes, so the difference is the length of the result. For
    // "．", three bytes in, the buffer is 10 bytes, two are written, ol is 8 and the string is cut
    // to 2.
    out.resize(out.size() - ol);
    return out;
}

// Empty lines in the middle are kept, but a closing newline adds no empty line at the end.
std::vector<std::string> lines_of(const std::string &s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) {
        out.push_back(l);
    }
    return out;
}

// The entry text the index gives for a key: follows the offsets the way the game reads them.
std::vector<std::string> entry_text(const std::string &db, const std::string &key) {
    std::vector<std::string> l = lines_of(db);
    // The second line holds, in hexadecimal, the byte position in the file where the text part
    // begins.
    long text_at = std::stol(l.at(1), nullptr, 16);
    // Set at the matching key and kept until the next offset line, because several keys in a row
    // can share one entry.
    bool hit = false;
    for (size_t i = 2; i < l.size() && l[i] != "."; i++) {
        // A leading digit tells an offset line from a key. This works because the indexer refuses
        // keys that begin with a digit.
        if (!l[i].empty() && l[i][0] >= '0' && l[i][0] <= '9') {
            if (hit) {
                // The line reads "offset,count": from "120,3" stol takes 120 and stops at the
                // comma, and the part after it gives 3 lines.
                long offset = std::stol(l[i]);
                int count = std::stoi(l[i].substr(l[i].find(',') + 1));
                // The offset counts bytes from the start of the text part, so it is applied to the
                // raw string and not to the split lines.
                std::vector<std::string> t = lines_of(db.substr(text_at + offset));
                t.resize(count);
                return t;
            }
        } else if (l[i] == key) {
            hit = true;
        }
    }
    return {};
}

TEST(DataIndexer, OffsetsLeadToEachEntrysText) {
    temp_game_dir dir;
    index_run r = run_indexer(dir, {"# first file\n"
                                    "jackal\n"
                                    "ジャッカル\n"
                                    "\t群れで狩りをする．\n"
                                    "\n"
                                    "newt\n"
                                    "\tone\n"
                                    "\t\n"
                                    "\tthree\n",
                                    "*wand\n"
                                    "~broken*\n"
                                    "\tlast\n"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> l = lines_of(r.out);
    ASSERT_GT(l.size(), 3u);
    // the text part begins right after the index's closing "."
    size_t dot = r.out.find("\n.\n");
    ASSERT_NE(dot, std::string::npos);
    // The search gives the position of the newline before the dot, and the pattern is three bytes
    // long: a match at 50 puts the text at 53.
    EXPECT_EQ(std::stol(l[1], nullptr, 16), static_cast<long>(dot + 3));
    // stol would accept a number of any width, so the fixed eight characters are checked
    // separately.
    EXPECT_EQ(l[1].size(), 8u);
    std::vector<std::string> jackal = entry_text(r.out, "jackal");
    ASSERT_EQ(jackal.size(), 1u);
    EXPECT_EQ(jackal[0], "\t" + to_euc("群れで狩りをする．")) << "the text in EUC-JP, its tab kept";
    EXPECT_EQ(entry_text(r.out, to_euc("ジャッカル")), jackal);
    // The line with only a tab belongs to the entry and is counted, so three lines come back, not
    // two.
    EXPECT_EQ(entry_text(r.out, "newt"), (std::vector<std::string>{"\tone", "\t", "\tthree"}));
    EXPECT_EQ(entry_text(r.out, "*wand"), (std::vector<std::string>{"\tlast"}));
    // entry_text compares whole key lines, so the pattern characters are matched literally here.
    EXPECT_EQ(entry_text(r.out, "~broken*"), (std::vector<std::string>{"\tlast"}));
}

TEST(DataIndexer, LongTextIsFoldedAtCharactersAndKeepsClosingMarks) {
    temp_game_dir dir;
    std::string para;
    // In EUC-JP 78 bytes hold 39 characters, which is nine groups of four and "あいう". The 40th is
    // the full stop, so a plain cut at the limit would put it at the start of a line.
    for (int i = 0; i < 60; i++) {
        para += "あいう．";
    }
    std::string words;
    for (int i = 0; i < 40; i++) {
        words += "word" + std::to_string(i) + " ";
    }
    index_run r = run_indexer(dir, {"key\n\t" + para + "\n\t" + words + "\n"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> t = entry_text(r.out, "key");
    ASSERT_GT(t.size(), 4u);
    std::string joined_para, joined_words;
    bool in_words = false;
    for (const auto &line : t) {
        ASSERT_EQ(line[0], '\t');
        std::string s = line.substr(1);
        EXPECT_LE(s.size(), 78u) << s;
        // never half a two-byte character, never a line that opens with the full stop
        size_t i = 0;
        // A byte with the high bit set opens a two-byte character. A line cut inside one
        // overshoots: with 5 bytes of kana, i goes 2, 4, 6 and misses the size.
        while (i < s.size()) {
            i += (static_cast<unsigned char>(s[i]) & 0x80) ? 2 : 1;
        }
        EXPECT_EQ(i, s.size());
        EXPECT_NE(s.rfind(to_euc("．"), 0), 0u) << "a line begins with the full stop";
        // The long paragraph comes first in the entry, so from the first line that opens with
        // "word" on, all lines belong to the words.
        if (s.rfind("word", 0) == 0) {
            in_words = true;
        }
        if (in_words) {
            EXPECT_NE(s.back(), ' ');
            // The space lost at each fold is put back, and the last one matches the space that
            // ends the original string.
            joined_words += s + " ";
        } else {
            joined_para += s;
        }
    }
    EXPECT_EQ(joined_words, words) << "words are not split";
    EXPECT_EQ(joined_para.size(), para.size() * 2 / 3); // UTF-8 three bytes, EUC-JP two
}

TEST(DataIndexer, AMalformedSourceIsRefusedWithItsLine) {
    struct Case {
        const char *what;
        std::vector<std::string> sources;
        std::string where; // file index and line in the message
    } cases[] = {
        {"text before any key", {"# c\n\tstray text\nkey\n\ttext\n"}, "src0.txt:2:"},
        {"keys without text at the end", {"a\n\tA\nb\nc\n"}, "src0.txt:3:"},
        {"keys without text at the end of a file", {"a\n\tA\nb\n", "c\n\tC\n"}, "src0.txt:3:"},
        {"a key beginning with a digit", {"a\n\tA\n2weapon\n\tB\n"}, "src0.txt:3:"},
        {"a key beginning with a dot", {"a\n\tA\n.end\n\tB\n"}, "src0.txt:3:"},
        {"an upper-case key", {"a\n\tA\nNewt\n\tB\n"}, "src0.txt:3:"},
        {"a negative key of nothing", {"a\n~\n\tA\n"}, "src0.txt:2:"},
        {"a key with a trailing blank", {"a \n\tA\n"}, "src0.txt:1:"},
        {"a carriage return", {"a\r\n\tA\r\n"}, "src0.txt:1:"},
        {"a tab inside the text", {"a\n\tA\tB\n"}, "src0.txt:2:"},
        {"a character outside the set", {"a\n\t\xF0\x9F\x98\x80\n"}, "src0.txt:2:"},
        {"a key given twice", {"a\n\tA\n", "b\n\tB\na\n\tC\n"}, "src1.txt:3:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        temp_game_dir dir;
        index_run r = run_indexer(dir, c.sources);
        // Exactly 1 is asked for, so that a shell that cannot find the program, which gives 127,
        // does not pass as a refusal.
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.where), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << "nothing is written";
        EXPECT_FALSE(std::ifstream(dir.file("data.new")).good()) << "no half-written file";
    }
}

TEST(DataIndexer, ADuplicateKeyNamesBothPlaces) {
    temp_game_dir dir;
    index_run r = run_indexer(dir, {"a\n\tA\n", "b\n\tB\na\n\tC\n"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("src0.txt:1"), std::string::npos) << r.err;
}

} // namespace
