// The level compiler: a source with a fault is rejected with its file name and the number of the
// line at fault, and leaves no level file behind; a sound one compiles.
#include <sys/wait.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/run_game.h"

namespace {

// The outcome of one compiler run: its exit status, what it wrote to stderr, and whether it left
// output behind.
struct compiled {
    // No normal exit gives -1, so a compiler that was killed by a signal fails the checks for 0
    // and for 1 alike.
    int status = -1;
    std::string err;
    bool made = false;
};

// Each call writes its source to the same t.lvl in the caller's directory, runs the compiler
// through the shell and gathers the results from files there.
compiled compile(const temp_game_dir &dir, const std::string &source) {
    write_file(dir.file("t.lvl"), source);
    // The single quotes keep a directory path with spaces as one shell argument.
    std::string cmd = std::string(MORVANE_GAMEDIR) + "/lev_comp '" + dir.file("t.lvl") + "' '" +
                      dir.file("t.lev") + "' 2>'" + dir.file("err") + "'";
    int st = std::system(cmd.c_str());
    compiled c;
    // std::system returns a wait status, not the exit code, so it has to be unpacked before a test
    // can compare it with 1.
    c.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    c.err = read_file(dir.file("err"));
    // Output under the temporary name counts too, so a half-written level is noticed. This has to
    // be read before the removal below.
    c.made = !read_file(dir.file("t.lev")).empty() || !read_file(dir.file("t.lev.tmp")).empty();
    // Callers reuse the directory, and a t.lev left by a sound source would make the next faulty
    // one look as if it had produced a level.
    std::remove(dir.file("t.lev").c_str());
    return c;
}

// A maze of one small part; `more` follows its map.
std::string maze(const std::string &more) {
    return "maze\npart\nmap\n-----\n|...|\n-----\nendmap\n" + more;
}

TEST(LevelCompiler, AFaultyLineIsNamedByFileAndNumber) {
    struct fault {
        const char *what;
        std::string source;
        int line;
        const char *message;
    } cases[] = {
        {"no kind first", "# a comment\nroom\n", 2, "the first line must say rooms or maze"},
        {"an unknown statement", maze("wibble 1,1\n"), 8, "unknown statement: wibble"},
        {"an unknown monster", maze("monster 1,1 species=\"no such thing\"\n"), 8,
         "no such monster: no such thing"},
        {"an unknown object", maze("\nobject 2,1 kind=\"glass slipper\"\n"), 9,
         "no such object: glass slipper"},
        {"a place off the part", maze("object 9,0 kind=\"rock\"\n"), 8,
         "position outside its map part: 9,0"},
        {"a map square of no kind", "maze\npart\nmap\n.Q.\nendmap\n", 4,
         "unknown map character 'Q'"},
        {"a map never closed", "maze\npart\nmap\n...\n", 4, "map without endmap"},
        {"a text never closed", maze("message \"unterminated\n"), 8, "unterminated quoted text"},
        {"an unknown setting", maze("monster 1,1 species=\"newt\" colour=red\n"), 8,
         "unknown setting: colour"},
        {"a text outside the game's code", maze("message \"\xF0\x9F\x98\x80\"\n"), 8,
         "text not expressible in EUC-JP"},
        {"eleven places in a list", maze("places p 1,1 2,1 3,1 1,1 2,1 3,1 1,1 2,1 3,1 1,1 2,1\n"),
         8, "more than 10 places in one list"},
        {"a class list entry past ten", maze("monster 1,1 class=list:12\n"), 8,
         "class list entry 0..9"},
        {"a disguise on no mimic", maze("monster 1,1 species=\"newt\" looks=object:\"boulder\"\n"),
         8, "only mimics take a disguise"},
        {"an unknown trap", maze("trap 1,1 kind=bottomless\n"), 8, "unknown trap: bottomless"},
        {"an unknown alignment", maze("altar 1,1 align=sideways\n"), 8,
         "unknown alignment: sideways"},
        {"a door on no wall", "rooms\nroom\ndoor wall=sideways\n", 3, "unknown wall: sideways"},
        {"a subroom of no room", "rooms\nroom\nroom in=nowhere\n", 3,
         "no earlier room named nowhere"},
        {"ten map parts",
         [] {
             std::string s = "maze\n";
             for (int i = 0; i < 10; i++) {
                 s += "part\nmap\n...\nendmap\n";
             }
             return s;
         }(),
         38, "more than 9 map parts"},
    };
    temp_game_dir dir;
    for (const fault &c : cases) {
        SCOPED_TRACE(c.what);
        compiled r = compile(dir, c.source);
        EXPECT_EQ(r.status, 1) << r.err;
        // Searching backwards from position 0 can match only at the very start, so the file name
        // and line number must open the error text.
        EXPECT_EQ(r.err.rfind(dir.file("t.lvl") + ":" + std::to_string(c.line) + ": ", 0), 0u)
            << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(r.made) << "a level file was left behind";
    }
    // the same sources made sound compile
    compiled good = compile(dir, maze("monster 1,1 species=\"newt\"\ntrap 2,1 kind=arrow\n"));
    EXPECT_EQ(good.status, 0) << good.err;
    // The inner room refers to a name declared before it, the sound counterpart of the nowhere
    // case.
    EXPECT_EQ(compile(dir, "rooms\nroom name=hall\nroom in=hall\ndoor wall=top\n").status, 0);
}

} // namespace
