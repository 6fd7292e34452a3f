// Runs the real game binary for an end-to-end test: a fresh game directory, headless screen,
// an optional key script, and the captured standard output and exit status.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_group.h"
#include "support/random_keys.h"
#include "support/temp_root.h"

struct game_run {
    int status = -1;    // exit status; 128 + signal when killed
    std::string out;    // standard output and standard error, in order
    std::string screen; // the screen dump written when the key script ran out
    int pid = 0;        // the game's process id
};

// A temporary directory that is removed again with everything in it.
class temp_game_dir {
public:
    temp_game_dir() {
        path_ = test_support::make_temp_dir("e2e");
        // a game directory holds the data libraries the build made; copied here, not by a
        // shell: a machine too busy to start one would leave the directory without them and the
        // game would fail as if the test had found a fault
        for (const char *lib : {"qzshare", "qzushare", "MORVANE1.tib", "MORVANEo.tib"}) {
            const std::filesystem::path from = std::filesystem::path(MORVANE_GAMEDIR) / lib;
            std::error_code ec;
            if (!std::filesystem::exists(from, ec)) {
                continue; // a library this build does not make
            }
            std::filesystem::copy_file(from, std::filesystem::path(path_) / lib,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) {
                ADD_FAILURE() << "cannot copy " << from << " into " << path_ << ": "
                              << ec.message();
            }
        }
    }
    ~temp_game_dir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    temp_game_dir(const temp_game_dir &) = delete;
    temp_game_dir &operator=(const temp_game_dir &) = delete;
    const std::string &path() const {
        return path_;
    }
    std::string file(const std::string &name) const {
        return path_ + "/" + name;
    }

private:
    std::string path_;
};

// The sanitizer settings of this run, as shell assignments, for a game started through a
// terminal (tmux) whose server may not have this process's environment.
inline std::string sanitizer_env() {
    std::string out;
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char *v = std::getenv(name)) {
            out += std::string(name) + "='" + v + "' ";
        }
    }
    return out;
}

// The rows of a screen dump, trailing blanks removed.
inline std::vector<std::string> rows_of(const std::string &screen) {
    std::vector<std::string> rows;
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        rows.push_back(line);
    }
    return rows;
}

// What the squares around the hero show on the screen, his own square among them, for each row
// an '@' stands on: a test looks in it for what lies beside him.
inline std::string around_hero(const std::string &screen) {
    const std::vector<std::string> rows = rows_of(screen);
    std::string around;
    for (size_t y = 1; y + 1 < rows.size(); y++) {
        const size_t x = rows[y].find('@');
        if (x == std::string::npos || x == 0) {
            continue;
        }
        for (size_t ny = y - 1; ny <= y + 1; ny++) {
            for (size_t nx = x - 1; nx <= x + 1 && nx < rows[ny].size(); nx++) {
                around += rows[ny][nx];
            }
        }
    }
    return around;
}

// The letter that comes after every "x - " entry of an inventory shown on the screen: what the
// hero picks up first takes it. Some kits draw a light or not as the clock falls, so a test
// reads the letter from the kit it has rather than counting on one.
inline char letter_after_pack(const std::string &screen) {
    char last = 'a' - 1;
    for (const std::string &row : rows_of(screen)) {
        size_t at = row.find_first_not_of(' ');
        if (at != std::string::npos && row.compare(at + 1, 3, " - ") == 0 && row[at] >= 'a' &&
            row[at] <= 'z' && row[at] > last) {
            last = row[at];
        }
    }
    return static_cast<char>(last + 1);
}

inline std::string read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The longest a game of a test may take before it is taken as one that never ends: far above what
// the slowest of them needs on a loaded machine with the sanitizers on, and below the time limit
// of a test, so that the failure names the game.
constexpr long game_time_limit_ms = 180 * 1000;

// Runs ZETHRUN_PATH with `args` in `cwd`. `env` entries are set (an empty value unsets the
// variable); MORVANE_PRESENTER is headless and ZETHRUNDIR is `game_dir` unless env says
// otherwise, and the game's files are not synced (MORVANE_NO_SYNC) unless env unsets it. `keys`
// (one key a line) becomes the key script when not empty. `program`, when
// given, is started in place of the binary, as a shell would: a name without '/' is looked
// for on PATH, and it is the program's own argv[0]. `kill_after_us`, when not negative, kills
// the game outright (SIGKILL) that many microseconds after it was started. The game runs in a
// process group of its own, which is ended with it: nothing it started outlives the run, and a
// game that does not end within the time limit is killed and failed.
inline game_run run_game(const std::vector<std::string> &args, const std::string &game_dir,
                         const std::map<std::string, std::string> &env = {},
                         const std::string &keys = "", const std::string &cwd = "",
                         const std::string &program = "", long kill_after_us = -1) {
    game_run run;
    std::string keys_file = game_dir + "/.keys";
    std::string dump_file = game_dir + "/.dump";
    if (!keys.empty()) {
        write_file(keys_file, keys);
    }
    std::string out_file = game_dir + "/.out";
    // Everything the child needs is made before the fork: a test may run games from several
    // threads at once, and a child that allocated after the fork could wait for ever on a lock
    // another thread held at that moment. The child only changes directory, opens, duplicates
    // and starts the program.
    std::map<std::string, std::string> vars;
    for (char **e = environ; *e; e++) {
        const char *eq = std::strchr(*e, '=');
        if (eq) {
            vars[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
        }
    }
    vars["MORVANE_PRESENTER"] = "headless";
    vars["ZETHRUNDIR"] = game_dir;
    for (const char *gone : {"KELMDIR", "MORVANEOPTIONS", "ZETHRUNOPTIONS", "KELMOPTIONS"}) {
        vars.erase(gone);
    }
    vars["MORVANE_CLOCK"] = "1704067200";
    // A test's game is ended by the test, never by a power cut: its files need not wait for the
    // disk at each level change. A test of the syncing itself unsets it ({"MORVANE_NO_SYNC", ""});
    // the suite run with MORVANE_NO_SYNC empty syncs every game, to time what the syncs cost.
    vars.emplace("MORVANE_NO_SYNC", "1");
    if (!keys.empty()) {
        vars["MORVANE_KEYS"] = keys_file;
        vars["MORVANE_DUMP"] = dump_file;
    } else {
        vars.erase("MORVANE_KEYS");
        vars.erase("MORVANE_DUMP");
    }
    for (const auto &kv : env) {
        if (kv.second.empty()) {
            vars.erase(kv.first);
        } else {
            vars[kv.first] = kv.second;
        }
    }
    // the story told at a new game's start waits for a key; a run that does not ask for it by
    // naming the option starts without it, so its keys meet the game as they always did
    if (!vars.count("ZETHRUNOPTIONS") && !vars.count("KELMOPTIONS")) {
        std::string &options = vars["MORVANEOPTIONS"];
        // (a value naming an options file is that file's whole say)
        if (options.find("legacy") == std::string::npos && options.rfind('@', 0) != 0 &&
            options.rfind('/', 0) != 0) {
            options += options.empty() ? "!legacy" : ",!legacy";
        }
    }
    std::vector<std::string> env_lines;
    for (const auto &kv : vars) {
        env_lines.push_back(kv.first + "=" + kv.second);
    }
    std::vector<char *> envp;
    for (std::string &line : env_lines) {
        envp.push_back(line.data());
    }
    envp.push_back(nullptr);
    std::vector<char *> argv;
    const char *exe = program.empty() ? ZETHRUN_PATH : program.c_str();
    argv.push_back(const_cast<char *>(exe));
    for (const std::string &a : args) {
        argv.push_back(const_cast<char *>(a.c_str()));
    }
    argv.push_back(nullptr);
    // a name without '/' is looked for on the PATH the program will have, as a shell would
    std::string found = exe;
    if (!std::strchr(exe, '/')) {
        std::istringstream dirs(vars.count("PATH") ? vars["PATH"] : std::string());
        for (std::string d; std::getline(dirs, d, ':');) {
            const std::string candidate = (d.empty() ? std::string(".") : d) + "/" + exe;
            if (access(candidate.c_str(), X_OK) == 0) {
                found = candidate;
                break;
            }
        }
    }
    // a busy machine may refuse a new process for a moment; a run that never started is no
    // game to look at, and waiting for "any child" in its place could take another's
    const pid_t starter = getpid();
    pid_t pid = -1;
    for (int tries = 0; tries < 200 && (pid = fork()) < 0 && errno == EAGAIN; tries++) {
        usleep(50 * 1000);
    }
    if (pid < 0) {
        ADD_FAILURE() << "cannot start the game: " << std::strerror(errno);
        return run;
    }
    if (pid == 0) {
        test_support::child_takes_own_group(starter);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) {
            _exit(120);
        }
        int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0) {
            _exit(121);
        }
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
        }
        if (out > STDERR_FILENO) {
            close(out);
        }
        if (devnull > STDERR_FILENO) {
            close(devnull);
        }
        execve(found.c_str(), argv.data(), envp.data());
        _exit(122);
    }
    test_support::child_group game(pid);
    if (kill_after_us >= 0) {
        usleep(static_cast<useconds_t>(kill_after_us));
        kill(pid, SIGKILL);
    }
    run.pid = static_cast<int>(pid);
    run.status = game.wait_end(game_time_limit_ms);
    if (run.status < 0) {
        run.status = game.end();
        ADD_FAILURE() << "the game " << found << " did not end within " << game_time_limit_ms / 1000
                      << " s and was killed";
    }
    run.out = read_file(out_file);
    run.screen = read_file(dump_file);
    return run;
}

// Hand-laid levels for the game of `dir` (the map as the screen shows it, after a line "level
// <depth>"; dungeon/fixture_level.h tells every line): written into the directory, with the
// environment entry that makes the game lay them in place of making levels.
inline std::pair<std::string, std::string> laid_levels(const temp_game_dir &dir,
                                                       const std::string &levels) {
    write_file(dir.file("levels.txt"), levels);
    return {"MORVANE_LEVELS", dir.file("levels.txt")};
}

// The option that starts a game without its pet, for runs whose screens a pet would stir.
inline std::pair<std::string, std::string> no_pet() {
    return {"MORVANEOPTIONS", "pettype:none"};
}

// The environment of a game of the levels laid in the directory, without the pet, at the tests'
// clock: a game played again in another directory from it is the same game.
inline std::map<std::string, std::string> laid_env(const temp_game_dir &dir,
                                                   const std::string &levels) {
    return {laid_levels(dir, levels), no_pet(), {"MORVANE_CLOCK", "1704067200"}};
}

// One level of a small lit room, the hero on its up staircase at screen (22, 11), with the
// lines given after the hero's row (monster and object lines give the map's column and row as
// the file lays them: the screen's row is the map's + 1).
inline std::string small_room_with(const std::string &lines) {
    return std::string("level 1 quiet\n"
                       "\n\n\n\n\n\n\n\n"
                       "                    ------------\n"
                       "                    |..........|\n"
                       "                    |.<........|\n") +
           lines +
           "                    |..........|\n"
           "                    ------------\n";
}

// One level of a room three rows high, the hero on its up staircase in the middle row at screen
// (22, 11), the lines given put before the map; `words` go on the level line before "quiet"
// (" dark" lays the room unlit).
inline std::string three_row_room_with(const std::string &lines, const std::string &words = "") {
    return "level 1" + words + " quiet\n" + lines +
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |.<........|\n"
           "                    |..........|\n"
           "                    ------------\n";
}

// One level of a lit room four rows high, the hero on its up staircase at screen (22, 11), with
// the object and monster lines given put before the map (their rows are the screen's).
inline std::string stairs_room_with(const std::string &lines) {
    return "level 1 quiet\n" + lines +
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |..........|\n"
           "                    |.<........|\n"
           "                    |..........|\n"
           "                    ------------\n";
}

// A game of the levels and keys in a fresh directory of its own, without the pet: the screen
// holds only what the levels lay.
inline game_run play_laid(const std::string &levels, const std::string &keys,
                          const char *who = "Alice-val-hum-fem") {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(), {laid_levels(dir, levels), no_pet()}, keys);
}

// A game of the levels at that clock fed the keys (after the start keys): no signal ends it, it
// ends by running out of keys or as a game ends (with `to_the_last_key`, only by running out of
// keys: the hero lives through them all), and nothing reaches the panic log. The clock is read
// in UTC, so that its night and moon are the same on every machine.
inline void expect_play_survives(const std::string &levels, long clock, const std::string &keys,
                                 bool to_the_last_key = false) {
    temp_game_dir dir;
    game_run run = run_game(
        {"-u", "Fuzz-val-hum-fem"}, dir.path(),
        {laid_levels(dir, levels), {"MORVANE_CLOCK", std::to_string(clock)}, {"TZ", "UTC"}}, keys);
    EXPECT_LT(run.status, 128) << "no signal ended the game\n" << run.out.substr(0, 4000);
    if (to_the_last_key) {
        EXPECT_EQ(run.status, 3) << run.out.substr(0, 4000) << run.screen;
    } else {
        EXPECT_TRUE(run.status == 3 || run.status == 0 || run.status == 1) << run.out;
    }
    EXPECT_TRUE(read_file(dir.file("paniclog")).empty()) << read_file(dir.file("paniclog"));
}

// One level of a lit room of floor from (21, 9) to (30, 14) on the screen, the hero on the
// staircase at (22, 11): open floor on every side and walls a few steps away.
inline const char *const room_level = "level 1 quiet\n"
                                      "\n\n\n\n\n\n\n\n"
                                      "                    ------------\n"
                                      "                    |..........|\n"
                                      "                    |..........|\n"
                                      "                    |.<........|\n"
                                      "                    |..........|\n"
                                      "                    |..........|\n"
                                      "                    |..........|\n"
                                      "                    ------------\n";

// Every character of `keys` as a key of its own.
inline std::string one_key_a_line(const std::string &keys) {
    std::string out;
    for (char c : keys) {
        out += c;
        out += '\n';
    }
    return out;
}

// Every character of `keys` as a key of its own, where '_' is the space that takes a --More--
// away, '~' return, ESC escape and '#' the extended-command key.
inline std::string named_keys(const std::string &keys) {
    std::string out;
    for (char c : keys) {
        out += c == '_'      ? std::string("sp")
               : c == '~'    ? std::string("^M")
               : c == '#'    ? std::string("0x23")
               : c == '\x1b' ? std::string("^[")
                             : std::string(1, c);
        out += '\n';
    }
    return out;
}

// The welcome texts and their --More--, whatever the hero (one key more than some need, which
// is no command and takes no time).
inline const std::string greeting_keys = "sp\nsp\nsp\nsp\n";

// A game of the hero on the levels in a fresh directory of its own, the turn counter shown and
// no pet (the screen holds only what the levels lay), the welcome taken away and then each
// character of `keys` a key (named_keys).
inline game_run play_timed(const std::string &who, const std::string &levels,
                           const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(),
                    {laid_levels(dir, levels), {"MORVANEOPTIONS", "time,pettype:none"}},
                    greeting_keys + named_keys(keys));
}

// The letter of the first line of a shown list that names `what`; 0 when none. A kit's extras
// come by the clock, so a test reads the letters the game gave instead of assuming them.
inline char letter_of(const std::string &screen, const std::string &what) {
    size_t at = screen.find(what);
    size_t dash = at == std::string::npos ? at : screen.rfind(" - ", at);
    return dash == std::string::npos || dash == 0 ? 0 : screen[dash - 1];
}

// The message line of the screen dump.
inline std::string top_row(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}

// A key script of `n` copies of one key.
inline std::string repeat_key(const std::string &key, int n) {
    std::string s;
    for (int i = 0; i < n; i++) {
        s += key + "\n";
    }
    return s;
}

// What the end-to-end tests of laid rooms share. Kept in a namespace of its own so that a test
// file's own helper of the same name stays its own.
namespace e2e {

// The three welcome texts, each closed with escape.
inline const std::string welcome_escapes = "^[\n^[\n^[\n";

// A lit room ten squares wide: an open row, the row given (the hero's: "|.<........|" puts him on
// the up staircase at screen (22, 10)), the lines given, a row with the down stairs at (23, 11),
// and the walls.
inline std::string room_around(const std::string &hero_row, const std::string &lines) {
    return "level 1 quiet\n"
           "\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    " +
           hero_row + "\n" + lines +
           "                    |..>.......|\n"
           "                    ------------\n";
}

// The message rows of a screen: the top two, where messages and questions stand.
inline std::string top_of(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return (rows.size() > 0 ? rows[0] : "") + (rows.size() > 1 ? rows[1] : "");
}

// A game played a key at a time as a player would: a space at --More--, the answer `answer`
// gives to a question, else the `idle` key (a turn of searching); each step is the game run
// afresh with every key so far, in a directory of its own. Stops after `steps` or when `done`
// holds for a screen; the screens seen, in order.
struct session {
    std::string levels;
    std::string who = "Alice-val-hum-fem";
    std::vector<std::string> flags; // more of the command line, before the name (-D)
    std::string clock = "1704067200";
    std::string options;                    // options beside the one that leaves the pet at home
    std::map<std::string, std::string> env; // more of the environment (TZ)
    std::string keys = welcome_escapes; // the welcome texts of the hero: a samurai sees one fewer
    std::string idle = "s\n";
    std::vector<game_run> seen;

    game_run run(const std::string &more_keys = "") const {
        temp_game_dir dir;
        std::vector<std::string> args = flags;
        args.push_back("-u");
        args.push_back(who);
        std::map<std::string, std::string> vars = env;
        vars.insert(laid_levels(dir, levels));
        vars["MORVANEOPTIONS"] = options.empty() ? "pettype:none" : options + ",pettype:none";
        vars["MORVANE_CLOCK"] = clock;
        return run_game(args, dir.path(), vars, keys + more_keys);
    }

    void play(int steps, const std::function<char(const std::string &)> &answer,
              const std::function<bool(const game_run &)> &done) {
        for (int n = 0; n < steps; n++) {
            game_run now = run();
            ASSERT_EQ(now.status, 3) << now.out << now.screen;
            seen.push_back(now);
            if (done(now)) {
                return;
            }
            std::string top = top_of(now);
            if (top.find("--More--") != std::string::npos) {
                keys += "sp\n";
            } else if (top.find("[yn") != std::string::npos) {
                keys += std::string(1, answer(top)) + "\n";
            } else {
                keys += idle;
            }
        }
    }

    // Every message line seen, in order, one a line.
    std::string told() const {
        std::string all;
        for (const game_run &r : seen) {
            all += top_of(r) + "\n";
        }
        return all;
    }
};

// Messages shown in full, no pet, nothing picked up by walking over it, the turn counter shown.
inline const std::string message_options = "msg_window:r,pettype:none,!autopickup,time";

// A game of the levels and keys as `who`, with the options above.
inline game_run play_with_messages(const std::string &who, const std::string &levels,
                                   const std::string &keys) {
    temp_game_dir dir;
    return run_game({"-u", who}, dir.path(),
                    {laid_levels(dir, levels), {"MORVANEOPTIONS", message_options}}, keys);
}

// The message line, and the status row that holds the level, the purse, the hit points and the
// turn.
inline std::string top_line(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.empty() ? std::string() : rows[0];
}
inline std::string status_row(const game_run &run) {
    for (const std::string &row : rows_of(run.screen)) {
        if (row.rfind("地下:", 0) == 0) {
            return row;
        }
    }
    return std::string();
}

// Whether the text holds the part, telling the whole text when it does not.
inline testing::AssertionResult shows(const std::string &text, const std::string &part) {
    if (text.find(part) != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "\"" << part << "\" is not in:\n" << text;
}

// A game in a directory of its own, with the letter prompt, the turn counter and no pet.
inline game_run play(const std::vector<std::string> &args, const std::string &levels,
                     const std::string &keys) {
    temp_game_dir dir;
    return run_game(
        args, dir.path(),
        {laid_levels(dir, levels), {"MORVANEOPTIONS", "time,pettype:none,menustyle:traditional"}},
        greeting_keys + "sp\n" + keys);
}

// The messages the keys bring, through every --More-- that follows them.
inline std::string messages_after(const std::vector<std::string> &args, const std::string &levels,
                                  const std::string &keys) {
    std::string told, more;
    for (int i = 0; i < 16; i++) {
        game_run run = play(args, levels, keys + more);
        std::string top = e2e::top_line(run);
        told += top + "\n";
        if (run.status != 3 || top.find("--More--") == std::string::npos) {
            break;
        }
        more += "sp\n";
    }
    return told;
}

} // namespace e2e
