// The terminal's capabilities read from compiled terminfo entries: the system's entries as the
// terminfo tools read them, entries compiled here by tic, the places they are looked up in, and
// entries that are damaged or named to lead out of their directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "machine/terminfo.h"
#include "tests/support/shell_output.h"
#include "tests/support/temp_root.h"

namespace {

// Sets environment variables for one test and puts them back after it.
class environment_guard {
public:
    // The old value has to be saved before setenv replaces it.
    void set(const char *name, const std::string &value) {
        remember(name);
        setenv(name, value.c_str(), 1);
    }
    void unset(const char *name) {
        remember(name);
        unsetenv(name);
    }
    // Variables that were not set before are removed again instead of being left as empty strings,
    // because programs can tell the two apart.
    ~environment_guard() {
        for (const auto &kv : saved_) {
            if (kv.second.first) {
                setenv(kv.first.c_str(), kv.second.second.c_str(), 1);
            } else {
                unsetenv(kv.first.c_str());
            }
        }
    }

private:
    void remember(const char *name) {
        // Only the first change of a name is recorded. HOME is set in SetUp and again by some
        // tests, and the value put back must be the one from before both.
        if (saved_.count(name) == 0) {
            const char *v = std::getenv(name);
            // The text is copied into a string at once, since the pointer from getenv may not
            // survive the setenv that follows.
            saved_[name] = {v != nullptr, v != nullptr ? v : ""};
        }
    }
    // For each name, whether it was set and the value it had.
    std::map<std::string, std::pair<bool, std::string>> saved_;
};

// Compiles terminfo source text into the directory `dir` with tic; false when tic failed.
bool compile(const std::string &dir, const std::string &source) {
    std::string src = dir + ".src";
    // The stream is a temporary that closes at the end of the statement, so the source is
    // completely on disk before tic reads it.
    std::ofstream(src) << source;
    // With -x tic also keeps capabilities it has no standard name for. Its messages are discarded,
    // so the exit status is all a caller learns.
    return std::system(("tic -x -o '" + dir + "' '" + src + "' 2>/dev/null").c_str()) == 0;
}

// A capability's value as infocmp prints it, its escapes undone.
std::string unescape(const std::string &s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '^' && i + 1 < s.size()) {
            char n = s[++i];
            // A control character is the low five bits of its letter: ^H is 0x48 & 0x1f = 8. ^?
            // needs its own case, because the mask would give 0x1f instead of delete.
            out += n == '?' ? '\x7f' : static_cast<char>(n & 0x1f);
        } else if (c == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            static const std::map<char, char> named = {
                {'E', '\x1b'}, {'e', '\x1b'}, {'n', '\n'}, {'l', '\n'}, {'r', '\r'},
                {'t', '\t'},   {'b', '\b'},   {'f', '\f'}, {'s', ' '},  {'^', '^'},
                {'\\', '\\'},  {',', ','},    {':', ':'},
            };
            if (named.count(n)) {
                out += named.at(n);
            } else if (n >= '0' && n <= '7') {
                int v = 0, k = 0;
                // Reads at most three octal digits, the first of them already in n: \033 gives 0,
                // 3, 27, which is escape.
                for (; k < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k, ++i) {
                    v = v * 8 + (s[i] - '0');
                }
                // The loop stopped one past the last digit and the outer loop steps forward again,
                // so without this the next character would be lost.
                --i;
                // Terminfo strings end at a NUL and cannot hold one, so an escaped zero stands for
                // 0x80.
                out += v == 0 ? '\x80' : static_cast<char>(v);
            } else {
                // An escape with no special meaning is the character itself.
                out += n;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// The string capabilities of `term` as infocmp reads them, padding left out.
std::map<std::string, std::string> infocmp_strings(const std::string &term) {
    std::map<std::string, std::string> caps;
    // With -1 infocmp prints one capability a line, which the line-by-line reading below relies
    // on, and -I selects the terminfo names such as smcup.
    std::string text = capture_output("infocmp -1 -I '" + term + "' 2>/dev/null");
    // Starting at the first newline passes over the first line of output. From here on, `at` is
    // always the newline before the line to read.
    size_t at = text.find('\n');
    while (at != std::string::npos && at + 1 < text.size()) {
        size_t end = text.find('\n', at + 1);
        std::string line = text.substr(at + 1, end == std::string::npos ? end : end - at - 1);
        at = end;
        size_t first = line.find_first_not_of(" \t");
        // A capability line ends in a comma. Blank and other lines are passed over, and this check
        // also makes the cut below valid.
        if (first == std::string::npos || line.empty() || line.back() != ',') {
            continue;
        }
        line = line.substr(first, line.size() - first - 1);
        size_t eq = line.find('=');
        // Flags and numbers such as cols#80 have no equals sign, nor does the line of names.
        if (eq == std::string::npos) {
            continue;
        }
        // Only the first equals sign divides name and value, so one inside the value stays, as in
        // smkx=\E[?1h\E=.
        std::string value = unescape(line.substr(eq + 1));
        // Removes each delay, so "\E[H\E[2J$<50>" becomes "\E[H\E[2J". A "$<" that is never closed
        // ends the loop, which would otherwise find it again forever.
        for (size_t p; (p = value.find("$<")) != std::string::npos;) {
            size_t close = value.find('>', p);
            if (close == std::string::npos) {
                break;
            }
            value.erase(p, close - p + 1);
        }
        caps[line.substr(0, eq)] = value;
    }
    return caps;
}

// The entry itself is thrown away, and only the exit status decides whether "yes" is printed.
bool installed(const std::string &term) {
    return capture_output("infocmp -1 '" + term + "' >/dev/null 2>&1 && echo yes") == "yes\n";
}

// An entry with every capability the presenter reads, in the ANSI forms it knows.
const char *const FULL_ENTRY = "fixture|a terminal of the tests,\n"
                               "\tcolors#16, cols#80, lines#24,\n"
                               "\tclear=\\E[H\\E[2J$<50>, cnorm=\\E[?25h, cub=\\E[%p1%dD,\n"
                               "\tcub1=^H, cud=\\E[%p1%dB, cuf=\\E[%p1%dC,\n"
                               "\tcup=\\E[%i%p1%d;%p2%dH, cuu=\\E[%p1%dA, blink=\\E[5m,\n"
                               "\tech=\\E[%p1%dX, el=\\E[K$<3/>, hpa=\\E[%i%p1%dG,\n"
                               "\trmcup=\\E[?1049l, rmkx=\\E[?1l\\E>, sgr0=\\E[m,\n"
                               "\tsetab=\\E[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%;m,\n"
                               "\tsetaf=\\E[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%;m,\n"
                               "\tsmcup=\\E[?1049h, smkx=\\E[?1h\\E=,\n";

// Every test starts with no terminfo variables and an empty home, so entries of the person running
// the tests cannot answer in place of the ones meant. A test then sets the places it needs through
// env.
class TerminfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // the terminfo compiler and reader are what the entries are made and checked by
        ASSERT_EQ(capture_output(
                      "command -v tic >/dev/null && command -v infocmp >/dev/null && echo yes"),
                  "yes\n")
            << "tic and infocmp are needed";
        env.unset("TERMINFO");
        env.unset("TERMINFO_DIRS");
        env.set("HOME", test_support::make_temp_dir("home"));
    }
    // A fixture object is made for each test, so this guard restores the environment after each
    // one.
    environment_guard env;
};

TEST_F(TerminfoTest, SystemEntriesReadAsTheTerminfoToolsReadThem) {
    // Counts the entries really compared, so a system that has none reports a skip and not an
    // empty success.
    int compared = 0;
    for (const char *term : {"xterm-256color", "xterm", "screen", "screen-256color",
                             "tmux-256color", "linux", "vt100", "vt220", "ansi", "rxvt", "dumb"}) {
        if (!installed(term)) {
            continue;
        }
        SCOPED_TRACE(term);
        // Not const, because indexing a missing capability must give "". That is also what the
        // reader is expected to return for one the terminal lacks.
        std::map<std::string, std::string> want = infocmp_strings(term);
        mach_terminal t = mach_read_terminal(term);
        ASSERT_TRUE(t.known);
        EXPECT_EQ(t.enter_full, want["smcup"]);
        EXPECT_EQ(t.leave_full, want["rmcup"]);
        EXPECT_EQ(t.keypad_on, want["smkx"]);
        EXPECT_EQ(t.keypad_off, want["rmkx"]);
        EXPECT_EQ(t.plain, want["sgr0"]);
        EXPECT_EQ(t.cursor_shown, want["cnorm"]);
        EXPECT_EQ(t.clear, want["clear"]);
        // The flag is expected only when the capability has exactly the ANSI form. A terminal that
        // addresses its cursor in another way must read as not addressable.
        EXPECT_EQ(t.addressable, want["cup"] == "\x1b[%i%p1%d;%p2%dH");
        EXPECT_EQ(t.erase_line, want["el"] == "\x1b[K");
        EXPECT_EQ(t.erase_cells, want["ech"] == "\x1b[%p1%dX");
        EXPECT_EQ(t.backspace, want["cub1"] == "\b");
        ++compared;
    }
    if (compared == 0) {
        GTEST_SKIP() << "no terminal entries installed";
    }
}

TEST_F(TerminfoTest, TheCommonTerminalsAreTold) {
    // The cases differ by one step each: all three abilities, colour without the bright half,
    // addressing without colour, and nothing at all.
    struct {
        const char *term;
        bool addressable, colour, bright;
    } cases[] = {
        {"xterm-256color", true, true, true},
        {"linux", true, true, false},
        {"vt100", true, false, false},
        {"dumb", false, false, false},
    };
    for (const auto &k : cases) {
        if (!installed(k.term)) {
            continue;
        }
        SCOPED_TRACE(k.term);
        mach_terminal t = mach_read_terminal(k.term);
        EXPECT_TRUE(t.known);
        EXPECT_EQ(t.addressable, k.addressable);
        EXPECT_EQ(t.colour, k.colour);
        EXPECT_EQ(t.bright, k.bright);
    }
}

TEST_F(TerminfoTest, AnEntryCompiledHereIsReadWholeWithoutItsPadding) {
    std::string dir = test_support::make_temp_dir("terminfo");
    ASSERT_TRUE(compile(dir, FULL_ENTRY));
    env.set("TERMINFO", dir);
    mach_terminal t = mach_read_terminal("fixture");
    ASSERT_TRUE(t.known);
    EXPECT_TRUE(t.addressable && t.forward && t.back && t.up && t.down && t.column);
    // el carries the delay $<3/> in the source, so erase_line is true only if padding is dropped
    // before the form is compared.
    EXPECT_TRUE(t.erase_cells && t.erase_line && t.backspace && t.blink);
    EXPECT_TRUE(t.colour);
    // The entry sends colours 8 to 15 as codes of their own: for colour 9, setaf skips the first
    // branch, writes 9 and then 9 - 8 = 1, giving \E[91m.
    EXPECT_TRUE(t.bright);
    EXPECT_EQ(t.clear, "\x1b[H\x1b[2J");
    EXPECT_EQ(t.enter_full, "\x1b[?1049h");
    EXPECT_EQ(t.leave_full, "\x1b[?1049l");
    EXPECT_EQ(t.keypad_on, "\x1b[?1h\x1b=");
    EXPECT_EQ(t.keypad_off, "\x1b[?1l\x1b>");
    EXPECT_EQ(t.plain, "\x1b[m");
    EXPECT_EQ(t.cursor_shown, "\x1b[?25h");
}

TEST_F(TerminfoTest, NumbersInFourBytesAndCancelledCapabilitiesAreRead) {
    std::string dir = test_support::make_temp_dir("terminfo");
    // more colours than two bytes hold: tic writes the numbers four bytes each
    ASSERT_TRUE(
        compile(dir, std::string(FULL_ENTRY) +
                         "wide|many colours,\n\tcolors#0x1000000, use=fixture,\n"
                         "few|lacks some,\n\tcolors#4, smcup@, rmcup@, el@, use=fixture,\n"));
    env.set("TERMINFO", dir);
    mach_terminal wide = mach_read_terminal("wide");
    // Wider numbers also move everything stored after them, so these flags come out right only if
    // the reader allows for the width when it locates the strings.
    EXPECT_TRUE(wide.known && wide.colour && wide.bright);
    mach_terminal few = mach_read_terminal("few");
    EXPECT_TRUE(few.known);
    EXPECT_FALSE(few.colour); // four colours are not the eight ANSI ones
    // A capability cancelled with @ reads like one that was never there, although the entry named
    // by use= has it.
    EXPECT_EQ(few.enter_full, "");
    EXPECT_EQ(few.leave_full, "");
    EXPECT_FALSE(few.erase_line);
    // What was not cancelled is still inherited from fixture.
    EXPECT_TRUE(few.addressable);
}

TEST_F(TerminfoTest, EntriesAreLookedUpInTheirPlacesInOrder) {
    // Each place gets an entry called "placed" whose clear string names the place, so the string
    // returned shows where it was found. An entry present in one place alone shows that the search
    // goes on after a miss.
    std::string own = test_support::make_temp_dir("own");
    std::string home = test_support::make_temp_dir("home");
    std::string listed = test_support::make_temp_dir("listed");
    ASSERT_TRUE(compile(own, "placed|in TERMINFO,\n\tclear=own,\n"));
    ASSERT_TRUE(compile(home + "/.terminfo", "placed|in home,\n\tclear=home,\n"
                                             "athome|in home only,\n\tclear=home,\n"));
    ASSERT_TRUE(compile(listed, "placed|listed,\n\tclear=listed,\n"
                                "listedonly|listed only,\n\tclear=listed,\n"));
    env.set("HOME", home);
    env.set("TERMINFO_DIRS", listed + "::");
    env.set("TERMINFO", own);
    EXPECT_EQ(mach_read_terminal("placed").clear, "own");
    EXPECT_EQ(mach_read_terminal("athome").clear, "home");
    EXPECT_EQ(mach_read_terminal("listedonly").clear, "listed");
    // Taking away the first place each time exposes the next: TERMINFO, then .terminfo in the home
    // directory, then the listed directories.
    env.unset("TERMINFO");
    EXPECT_EQ(mach_read_terminal("placed").clear, "home");
    env.set("HOME", test_support::make_temp_dir("empty-home"));
    EXPECT_EQ(mach_read_terminal("placed").clear, "listed");
    // an empty place in the list is the system's own directories
    if (installed("vt100")) {
        EXPECT_TRUE(mach_read_terminal("vt100").known);
    }
    // With every place searched in vain the result is unknown, not an error.
    EXPECT_FALSE(mach_read_terminal("no-such-terminal-here").known);
}

TEST_F(TerminfoTest, EntriesFiledUnderHexadecimalDirectoriesAreFound) {
    std::string dir = test_support::make_temp_dir("terminfo");
    // tic files the entry under its first letter here, as h/hexfiled. The copy in the other
    // directory exists under 68 alone, the code of 'h' in hexadecimal, so it can be found by no
    // other path.
    std::string made = test_support::make_temp_dir("made");
    ASSERT_TRUE(compile(made, "hexfiled|filed by hex,\n\tclear=hex,\n"));
    ASSERT_EQ(mkdir((dir + "/68").c_str(), 0755), 0); // 'h'
    std::filesystem::copy_file(made + "/h/hexfiled", dir + "/68/hexfiled");
    env.set("TERMINFO", dir);
    EXPECT_EQ(mach_read_terminal("hexfiled").clear, "hex");
}

TEST_F(TerminfoTest, ANameThatLeavesItsDirectoryNamesNoEntry) {
    std::string root = test_support::make_temp_dir("root");
    std::string dir = root + "/terminfo";
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    std::string made = test_support::make_temp_dir("made");
    ASSERT_TRUE(compile(made, "outside|an entry out of the directory,\n\tclear=out,\n"));
    // The planted files are copies of a valid compiled entry. A refusal below can then not be put
    // down to bad contents.
    std::ifstream in(made + "/o/outside", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // where "../outside" and "./outside"-like names would lead from the directory
    std::ofstream(root + "/outside", std::ios::binary) << bytes;
    ASSERT_EQ(mkdir((dir + "/a").c_str(), 0755), 0);
    std::ofstream(dir + "/a/b", std::ios::binary) << bytes;
    env.set("TERMINFO", dir);
    // Filed under its first character, "../outside" would become terminfo/./../outside, which is
    // the planted file in root. The empty name has no first character to file it under.
    for (const char *term : {"../outside", "./../outside", ".outside", "a/b", ""}) {
        SCOPED_TRACE(term);
        EXPECT_FALSE(mach_read_terminal(term).known);
    }
    // A null name, which is what getenv gives for an unset TERM, has to be answered as unknown as
    // well.
    EXPECT_FALSE(mach_read_terminal(nullptr).known);
    EXPECT_FALSE(mach_read_terminal(std::string(300, 'x').c_str()).known);
}

TEST_F(TerminfoTest, DamagedEntriesAreNoTerminalAndNeverReadPastTheirEnd) {
    std::string made = test_support::make_temp_dir("made");
    ASSERT_TRUE(compile(made, FULL_ENTRY));
    std::ifstream in(made + "/f/fixture", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The offsets read below go up to byte 11 and one case cuts after byte 12, so a short file
    // must stop the test here.
    ASSERT_GT(good.size(), 40u);
    // Reads a two-byte number of the header, low byte first. The casts keep bytes above 0x7f from
    // turning negative.
    auto at = [&](size_t i) {
        return static_cast<size_t>(static_cast<unsigned char>(good[i]) |
                                   (static_cast<unsigned char>(good[i + 1]) << 8));
    };
    // the entry's own sections, without the extensions tic may write after them
    size_t standard = 12 + at(2) + at(4);
    // One byte of filler makes the position even, then come two bytes for each number and each
    // string offset, then the string table. For the entry made by hand in the last test this is 12
    // + 2 + 0 + 0 + 2 * 6 + 3 = 29, its whole length.
    standard += (standard & 1) + 2 * at(6) + 2 * at(8) + at(10);
    ASSERT_LE(standard, good.size());
    // Overwrites bytes in place, so the length stays and only the changed field can be at fault.
    auto with = [&](size_t at, std::string bytes) {
        std::string b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    // The undamaged entry comes first to show that the others fail through their damage. In the
    // header, f0 ff is -16 as a signed number, and ff 7f is 32767, far more than the file holds.
    struct {
        const char *what;
        std::string bytes;
        bool known;
    } cases[] = {
        {"whole", good, true},
        {"empty", "", false},
        {"header only", good.substr(0, 12), false},
        {"cut in the string table", good.substr(0, standard - 1), false},
        {"cut in the string offsets", good.substr(0, good.size() / 2), false},
        {"wrong magic", with(0, "\x1b\x02"), false},
        {"negative name size", with(2, "\xf0\xff"), false},
        {"string table longer than the file", with(10, "\xff\x7f"), false},
        {"numbers past the end", with(6, "\xff\x7f"), false},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        // A new directory for each case, so no entry of an earlier one can be found.
        std::string dir = test_support::make_temp_dir("terminfo");
        ASSERT_EQ(mkdir((dir + "/f").c_str(), 0755), 0);
        std::ofstream(dir + "/f/fixture", std::ios::binary) << k.bytes;
        env.set("TERMINFO", dir);
        EXPECT_EQ(mach_read_terminal("fixture").known, k.known);
    }
    // a directory where the entry should be is no entry either
    std::string dir = test_support::make_temp_dir("terminfo");
    // Opening a directory for reading can succeed on Linux and only the read then fails, so a
    // successful open is not yet an entry.
    ASSERT_EQ(mkdir((dir + "/f").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir + "/f/fixture").c_str(), 0755), 0);
    env.set("TERMINFO", dir);
    EXPECT_FALSE(mach_read_terminal("fixture").known);
}

TEST_F(TerminfoTest, StringsThatRunOffTheirTableAreAbsent) {
    // an entry made by hand: one string capability (clear) whose text has no end in the table
    std::vector<unsigned char> b = {0x1a, 0x01, 2, 0, 0, 0, 0, 0, 6, 0, 3, 0, 'z', 0};
    // The header above announces two bytes of names, no flags or numbers, six string offsets and a
    // table of three bytes. clear is the sixth string, so five offsets of -1, meaning absent, go
    // before it.
    for (int i = 0; i < 5; ++i) { // cbt..tbc absent
        b.push_back(0xff);
        b.push_back(0xff);
    }
    b.push_back(0); // clear at offset 0
    b.push_back(0);
    b.push_back('a');
    b.push_back('b');
    b.push_back('c'); // no NUL
    std::string dir = test_support::make_temp_dir("terminfo");
    ASSERT_EQ(mkdir((dir + "/z").c_str(), 0755), 0);
    std::ofstream(dir + "/z/z", std::ios::binary)
        << std::string(reinterpret_cast<const char *>(b.data()), b.size());
    env.set("TERMINFO", dir);
    mach_terminal t = mach_read_terminal("z");
    // One bad string costs that capability alone, and the terminal is still known.
    EXPECT_TRUE(t.known);
    EXPECT_EQ(t.clear, "");
    // Turns the 'c' into the missing NUL. The table keeps its three bytes, so the header still
    // fits.
    b.back() = 0;
    std::ofstream(dir + "/z/z", std::ios::binary)
        << std::string(reinterpret_cast<const char *>(b.data()), b.size());
    // The file was replaced under the same name, so this also needs the entry to be read afresh on
    // each call.
    EXPECT_EQ(mach_read_terminal("z").clear, "ab");
}

} // namespace
