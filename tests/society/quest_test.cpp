// The quest texts and the quest: the shipped text file holds every message each role's story
// and the common class need, every text expands whole; the reader refuses damaged files; the
// leader admits, turns away and expels; the status is kept across a save.
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "monsters/monster_fixture.h"

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/record_io.h"
#include "core/role.h"
#include "core/xcrypt.h"
#include "display/jtrns.h"
#include "dungeon/dungeon.h"
#include "hero/do.h"
#include "persist/save.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/sounds.h"
#include "support/library_image.h"
#include "support/temp_root.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

// The windows shown, each as its lines.
std::vector<std::vector<std::string>> &windows() {
    // The list lives in a function static and so outlasts a single test; SetUp and forget_shown
    // empty it, or a test would read the windows of the one before.
    static std::vector<std::vector<std::string>> w;
    return w;
}
std::vector<int> &window_types() {
    static std::vector<int> t;
    return t;
}
winid open_window(int type) {
    // Both lists grow together, so window_types()[i] is the type of windows()[i]. The id handed
    // out is the new size, 1 for the first window, which keeps 0 from ever naming a window.
    windows().emplace_back();
    window_types().push_back(type);
    return winid(windows().size());
}
void window_line(winid w, int, const char *text) {
    // Window n sits at index n - 1. An id of 0 or less, or one past the last window opened, sends
    // the text to told(), where the message line is collected. The sign is tested before the cast,
    // since a negative id would turn into a huge size_t.
    if (w > 0 && size_t(w) <= windows().size()) {
        windows()[size_t(w) - 1].emplace_back(text);
    } else {
        told().emplace_back(text);
    }
}
// Destroying a window drops nothing from the lists, so a test can still read the lines after the
// pager has closed its window.
void no_window(winid) {}
void shown(winid, boolean) {}

// Every number the story asks of each role, and of the common class.
std::vector<int> role_numbers() {
    // The 23 numbers here and the three runs of ten below make 53. They are not in order, which
    // does no harm: callers look each one up by itself.
    std::vector<int> n = {1,  2,  3,  15, 16, 18, 19, 20, 21, 35, 36, 40,
                          41, 50, 51, 52, 53, 70, 80, 81, 82, 90, 91};
    for (int i = 5; i <= 14; i++) {
        n.push_back(i);
    }
    for (int i = 25; i <= 34; i++) {
        n.push_back(i);
    }
    for (int i = 60; i <= 69; i++) {
        n.push_back(i);
    }
    return n;
}
std::vector<int> common_numbers() {
    std::vector<int> n = {1, 2, 3, 4, 5, 60};
    for (int i = 10; i <= 19; i++) { // a lawful minion's curses, the last heard only hallucinating
        n.push_back(i);
    }
    for (int i = 30; i <= 49; i++) {
        n.push_back(i);
    }
    for (int i = 100; i <= 151; i++) {
        n.push_back(i);
    }
    return n;
}

// The text is whole EUC-JP: every high byte begins a pair of two high bytes.
bool whole_euc(const std::string &s) {
    for (size_t i = 0; i < s.size(); i++) {
        // Plain char may be signed, and then a high byte would compare as negative and never reach
        // 0x80.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // Three things fail here: a first byte from 0x80 to 0xa0, a high byte that ends the
            // string, and a second byte below 0xa1. In A4 A2 41 the first two bytes pair up, the
            // index skips A2, and 41 passes as plain ASCII.
            if (c < 0xa1 || i + 1 >= s.size() || static_cast<unsigned char>(s[i + 1]) < 0xa1) {
                return false;
            }
            i++;
        }
    }
    return true;
}

// A file that cannot be opened reads as an empty string, with no error of its own, so callers that
// compare contents must also check that there are some.
std::string read_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts recorders in place of four window procedures and loads the Valkyrie's texts. What a pager
// shows then ends up in told() or in windows(), and the tests read it from there.
class QuestTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // Comes before use_role at the end of SetUp, which already loads the quest texts from the
        // game's data.
        move_test::data_from_game_dir();
        saved_role = urole;
        windows().clear();
        window_types().clear();
        windowprocs.win_create_qzwindow = open_window;
        windowprocs.win_putstr = window_line;
        windowprocs.win_destroy_qzwindow = no_window;
        windowprocs.win_display_qzwindow = shown;
        std::strcpy(plname, "Alice");
        use_role(R_VALKYRIE);
    }
    void TearDown() override {
        // The texts are unloaded while the library is still open, since their list is read through
        // a library handle; dlb_cleanup follows further down.
        unload_qtlist();
        free_monster_kits();
        urole = saved_role;
        // A talk with the leader can leave a level change pending in this global, and the next
        // test would start with it.
        u.goto_kind = 0;
        dlb_cleanup();
        MonsterTest::TearDown();
    }
    // Sets the role before loading, because the loader picks the class by the role's file code. A
    // caller that already has texts loaded and switches roles unloads them first, as the loop over
    // all roles does.
    void use_role(int r) {
        urole = roles[r];
        load_qtlist();
    }
    // Every line a message showed, on the message line or in its window.
    std::vector<std::string> lines_of_last_show() const {
        // Message lines come first and window lines after them, whatever order they were shown in;
        // use this for what was said, not for when.
        std::vector<std::string> out = told();
        for (const auto &w : windows()) {
            out.insert(out.end(), w.begin(), w.end());
        }
        return out;
    }
    void forget_shown() {
        told().clear();
        windows().clear();
        window_types().clear();
    }
    role_record saved_role{};
};

TEST_F(QuestTest, EveryRoleAndTheCommonClassHoldEveryMessageAndEachExpandsWhole) {
    // the dungeon and the artifacts as a game has them, so that the names they give expand to
    // what the game shows (an empty name would hide a line grown too long)
    init_dungeons();
    ASSERT_NE(dungeons[0].name[0], '\0');
    for (int female = 0; female <= 1; female++) {
        // Some escapes depend on the hero's sex, such as the family words, so all texts are
        // expanded once for each.
        flags.female = female;
        for (int r = 0; r < NUM_ROLES; r++) {
            SCOPED_TRACE(std::string(roles[r].filecode) + (female ? " female" : " male"));
            unload_qtlist();
            use_role(r);
            // Runs after use_role and again for each role; the next line requires that this role's
            // own quest artifact has a name to expand to.
            kelm_artifacts();
            ASSERT_NE(artiname(urole.questarti)[0], '\0');
            ASSERT_NE(qt_list.common, nullptr);
            ASSERT_NE(qt_list.chrole, nullptr);
            // Index 0 is the common class and 1 the role's. The same cls chooses the list of
            // numbers here and the pager below.
            const std::vector<int> nums[2] = {common_numbers(), role_numbers()};
            for (int cls = 0; cls < 2; cls++) {
                // Only roles after the first skip the common class, so its texts are still shown
                // twice, once for each sex.
                if (cls == 0 && r > 0) {
                    continue; // the common class is the same for every role
                }
                for (int n : nums[cls]) {
                    SCOPED_TRACE((cls ? "role message " : "common message ") + std::to_string(n));
                    forget_shown();
                    if (cls) {
                        qt_pager(n);
                    } else {
                        com_pager(n);
                    }
                    std::vector<std::string> lines = lines_of_last_show();
                    ASSERT_FALSE(lines.empty());
                    for (const std::string &l : lines) {
                        // Getting some line is not enough, since a complaint is a line too; either
                        // of these words in the output fails the message.
                        EXPECT_EQ(l.find("not found"), std::string::npos) << l;
                        EXPECT_EQ(l.find("overflow"), std::string::npos) << l;
                        // A percent sign left in the output means an escape that was not expanded.
                        // The shipped texts must therefore show no percent sign at all, not even
                        // one written as %%.
                        EXPECT_EQ(l.find('%'), std::string::npos) << test_support::as_utf8(l);
                        EXPECT_TRUE(whole_euc(l)) << test_support::as_utf8(l);
                    }
                }
            }
        }
    }
}

// Each role's story is its own: every message number of the table is written in the role's own
// class of the source, and no two roles share a text.
TEST_F(QuestTest, EveryRoleTellsEveryMessageInWordsOfItsOwn) {
    // Reads the source text rather than the loaded list, because the source shows under which
    // class each message was written.
    std::ifstream in(MORVANE_SOURCE_DIR "/dat/quest.txt");
    ASSERT_TRUE(in.good());
    std::map<std::string, std::map<int, std::string>> texts; // class, number, text
    std::string line, cls;
    int number = 0;
    while (std::getline(in, line)) {
        char id[8] = "";
        int n = 0;
        // A header such as "@Val 15 p" gives the class Val and the number 15; the delivery letter
        // is left unread. The width 7 leaves room in id for the terminator. An '@' line that does
        // not parse this way is treated as text.
        if (line.rfind("@", 0) == 0 && std::sscanf(line.c_str() + 1, "%7s %d", id, &n) == 2) {
            cls = id;
            number = n;
            // Indexing alone creates an empty entry, so a header counts as present even before any
            // text follows it.
            texts[cls][number];
        } else if (!cls.empty() && line.rfind("#", 0) != 0) {
            texts[cls][number] += line + "\n";
        }
    }
    for (auto &[c, by_number] : texts) {
        for (auto &[n, t] : by_number) {
            // Cuts "a\n\n\n" down to "a\n". Otherwise two equal texts followed by different
            // numbers of blank lines would pass as different.
            while (t.size() >= 2 && t.compare(t.size() - 2, 2, "\n\n") == 0) {
                t.pop_back(); // the blank lines between messages
            }
        }
    }
    for (int r = 0; r < NUM_ROLES; r++) {
        const std::string code = roles[r].filecode;
        SCOPED_TRACE(code);
        ASSERT_TRUE(texts.count(code));
        for (int n : role_numbers()) {
            ASSERT_TRUE(texts[code].count(n)) << "message " << n;
            // Comparing only with earlier roles takes each pair once. Those roles have already
            // passed the presence checks, so the indexing below finds their entries and adds none.
            for (int other = 0; other < r; other++) {
                EXPECT_NE(texts[code][n], texts[roles[other].filecode][n])
                    << "message " << n << " is " << roles[other].filecode << "'s too";
            }
        }
    }
    // One class for each role and one common class. A misspelt class in a header would make one
    // more.
    EXPECT_EQ(texts.size(), size_t(NUM_ROLES) + 1) << "a class that is neither common nor a role's";
}

TEST_F(QuestTest, TheIntroductionIsAMenuWindowAndAMessageLineTextTakesOneLineEach) {
    com_pager(1);
    ASSERT_EQ(window_types().size(), 1u);
    EXPECT_EQ(window_types()[0], WINDOW_MENU);
    EXPECT_GT(windows()[0].size(), 3u);
    // Starting from empty lists again makes index 0 the window of the next pager call.
    forget_shown();
    com_pager(3); // a message line text
    EXPECT_TRUE(windows().empty());
    EXPECT_TRUE(was_told(jtrns_mon(mons[urole.ldrnum].mname)));
    forget_shown();
    qt_pager(15);
    ASSERT_EQ(window_types().size(), 1u);
    EXPECT_EQ(window_types()[0], WINDOW_TEXT);
}

TEST_F(QuestTest, TheToolWritesTheSameBytesAsTheBuildShipsAndRefusesABrokenSource) {
    const std::string dir = test_support::make_temp_dir("questtext");
    // the build puts its tools and data products beside the test binaries
    const std::string built_dir =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
    // The directory comes from the path of the running test binary, so the tool is found whatever
    // the working directory is.
    const std::string tool = built_dir + "questtext";
    const std::string out = dir + "/quest.dat";
    // The shell splits the command at spaces, so each path stands in single quotes.
    const std::string cmd = "'" + tool + "' '" MORVANE_SOURCE_DIR "/dat/quest.txt' '" + out + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string built = read_bytes(out);
    // A missing file reads as empty, and two missing files would compare equal; this check rules
    // that out before the comparison.
    EXPECT_FALSE(built.empty());
    EXPECT_EQ(built, read_bytes(built_dir + "datastage/quest.dat"));
    struct bad_case {
        const char *what, *source, *says;
    };
    const bad_case bad[] = {
        {"a header without delivery", "@- 1\ntext\n", "bad.txt:1:"},
        {"an unknown escape", "@- 1 w\nok\n%q is no escape\n", "bad.txt:3:"},
        {"a line too long",
         "@- 1 p\n"
         "ああああああああああああああああああああああああああああああああああああああああ\n",
         "bad.txt:2:"},
        {"a message given twice", "@- 1 p\na\n@- 1 p\nb\n", "bad.txt:3:"},
        {"text before any header", "stray\n@- 1 p\na\n", "bad.txt:1:"},
        {"a message without text", "@- 1 p\n\n@- 2 p\nb\n", "bad.txt:1:"},
    };
    for (const bad_case &c : bad) {
        SCOPED_TRACE(c.what);
        // The unnamed stream is closed at the end of this statement, so the whole text is in the
        // file before the tool is started.
        std::ofstream(dir + "/bad.txt") << c.source;
        const std::string run =
            "'" + tool + "' '" + dir + "/bad.txt' '" + dir + "/bad.dat' 2>'" + dir + "/err'";
        // The shell also returns non-zero when the tool cannot be started, so the position in its
        // error output is checked as well.
        EXPECT_NE(std::system(run.c_str()), 0);
        EXPECT_NE(read_bytes(dir + "/err").find(c.says), std::string::npos)
            << read_bytes(dir + "/err");
    }
    std::filesystem::remove_all(dir);
}

// ---- the reader, on files made by hand ----

void put32(std::string &s, uint32_t v) {
    // Lowest byte first: 0x0102 is stored as 02 01 00 00. The tests that change single bytes of a
    // file count on this order.
    for (int i = 0; i < 4; i++) {
        s.push_back(char((v >> (8 * i)) & 0xff));
    }
}

// A file of the classes given, each with one message "number 1" whose text is `line`.
std::string quest_file(const std::vector<std::string> &ids, const std::string &line,
                       char delivery = 'p') {
    // The layout is a 4-byte class count, a 3-byte id for each class, a 4-byte index offset for
    // each class, one 20-byte index for each class, and then the texts. With two classes the
    // indexes start at 4 + 14 = 18 and the texts at 18 + 40 = 58.
    std::string f;
    const size_t n = ids.size();
    put32(f, uint32_t(n));
    for (const std::string &id : ids) {
        // Each id takes exactly three bytes: a longer one is cut, and "-" is filled up with two
        // zero bytes.
        f += id.substr(0, 3);
        f.append(3 - std::min<size_t>(3, id.size()), '\0');
    }
    const size_t index_at = 4 + 7 * n;
    const size_t text_at = index_at + 20 * n;
    for (size_t i = 0; i < n; i++) {
        put32(f, uint32_t(index_at + 20 * i));
    }
    std::vector<char> buf(line.size() + 1);
    // The newline is added after the coding and so stays plain in the file.
    const std::string stored = std::string(xcrypt(line.c_str(), buf.data())) + "\n";
    for (size_t i = 0; i < n; i++) {
        // The first 1 is the class's message count and the second the message's number. The
        // delivery letter is then padded to four bytes, which brings the index to 20 bytes.
        put32(f, 1);
        put32(f, 1);
        f += delivery;
        f.append(3, '\0');
        // All texts have the same length, so text i is found by multiplying. For "ok" in two
        // classes the stored text is 3 bytes, and the offsets are 58 and 61.
        put32(f, uint32_t(text_at + stored.size() * i));
        put32(f, uint32_t(stored.size()));
    }
    for (size_t i = 0; i < n; i++) {
        f += stored;
    }
    return f;
}

// Drops the shipped texts that QuestTest loads and points the path prefixes at an empty temporary
// directory, where read() builds a small library for each file under test.
class QuestReaderTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        unload_qtlist();
        dlb_cleanup();
        dir = test_support::make_temp_dir("questread") + "/";
        for (auto &p : fqn_prefix) {
            p = dir.data();
        }
    }
    void TearDown() override {
        // The base class closes the texts and the library first; only then is the directory that
        // holds them removed.
        QuestTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // Reads the bytes as the quest text file through a library holding only it.
    bool read(const std::string &bytes, std::string &why) {
        // Closes the library of the previous read before its files are written over.
        dlb_cleanup();
        std::ofstream(dir + "qzshare", std::ios::binary) << make_library({{"quest.dat", bytes}});
        std::ofstream(dir + "qzushare", std::ios::binary) << make_library({{"news", "\n"}});
        EXPECT_TRUE(dlb_init());
        // Clears what the last read left, so that a null pointer or a filled one afterwards is the
        // result of this read alone.
        free_qtlist(qt_list);
        dlb_handle *fp = dlb_fopen("quest.dat", "rb");
        EXPECT_NE(fp, nullptr);
        if (!fp) {
            return false;
        }
        char buf[160] = ""; // the reader tells only a refusal
        const bool ok = read_qtlist(fp, urole.filecode, qt_list, buf, sizeof buf);
        why = buf;
        if (ok) {
            // An accepted file stays open as msg_file, because the pagers fetch the texts from it
            // later, and unload_qtlist ends its use. A refused file is closed here instead.
            msg_file = fp;
        } else {
            dlb_fclose(fp);
        }
        return ok;
    }
    std::string dir;
};

TEST_F(QuestReaderTest, ADamagedFileIsRefusedWithItsNameAndAShortOneAsShort) {
    std::string why;
    // The undamaged file has to be accepted first, so that the refusals below can be put down to
    // the one change each makes.
    ASSERT_TRUE(read(quest_file({"-", "Val"}, "ok"), why));
    EXPECT_NE(qt_list.common, nullptr);
    EXPECT_NE(qt_list.chrole, nullptr);

    std::string many = quest_file({"-", "Val"}, "ok");
    many[0] = 33; // more classes than a directory holds
    EXPECT_FALSE(read(many, why));
    EXPECT_NE(why.find("quest.dat"), std::string::npos) << why;
    EXPECT_EQ(qt_list.common, nullptr);

    std::string huge_count = quest_file({"-"}, "ok");
    // With one class the index starts at 4 + 7 = 11, and byte 3 of the count is its highest, so
    // the count of 1 becomes 0x7f000001.
    huge_count[4 + 7 + 3] = char(0x7f); // the class's message count, far past the file
    EXPECT_FALSE(read(huge_count, why));
    EXPECT_NE(why.find("quest.dat"), std::string::npos) << why;

    std::string outside = quest_file({"-"}, "ok");
    outside[4 + 7 + 4 + 4 + 8 + 3] = char(0x40); // a text offset far past the end
    EXPECT_FALSE(read(outside, why));
    EXPECT_NE(why.find("quest.dat"), std::string::npos) << why;

    const std::string whole = quest_file({"-", "Val"}, "ok");
    // Nine bytes hold the class count, the first id and two bytes of the second, so the reader
    // runs out inside the directory.
    EXPECT_FALSE(read(whole.substr(0, 9), why));
    EXPECT_NE(why.find("PREMATURE EOF ON QUEST TEXT FILE!"), std::string::npos) << why;
}

TEST_F(QuestReaderTest, TheLaterClassOfTheRoleWinsAndEscapesExpandAsTold) {
    std::string why;
    // With a one-letter text the file ends in one coded byte and a newline, so size() - 2 is the
    // text of the last class and of no other.
    std::string twice = quest_file({"-", "Val", "Val"}, "x");
    // the second role class's text reads "y"
    twice[twice.size() - 2] = xcrypt("y", std::vector<char>(2).data())[0];
    ASSERT_TRUE(read(twice, why)) << why;
    qt_pager(1);
    EXPECT_TRUE(was_told("y"));

    struct esc_case {
        const char *line;
        std::string expect;
    };
    const std::string leader = jtrns_mon(mons[urole.ldrnum].mname);
    const esc_case cases[] = {
        {"%lt", leader},      // the t goes, the leader's name has no "the "
        {"a%zb", "ab"},       // an unlisted escape is nothing
        {"100%", "100%"},     // a '%' at the end stays
        {"%p%%", "Alice%"},   // the player and a percent sign
        {"%s,%S", "弟,息子"}, // a male hero's family words
    };
    for (const esc_case &c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<char> stored(std::strlen(c.line) + 1);
        char out[QT_OUT_LEN];
        // convert_line expects the coded form that the file holds, so each case goes through
        // xcrypt first.
        convert_line(xcrypt(c.line, stored.data()), out);
        EXPECT_EQ(std::string(out), c.expect);
    }
    // a line whose expansion passes the buffer is cut at a character, never overrun
    std::string long_line;
    for (int i = 0; i < 12; i++) {
        long_line += "%l";
    }
    std::vector<char> stored(long_line.size() + 1);
    char out[QT_OUT_LEN];
    convert_line(xcrypt(long_line.c_str(), stored.data()), out);
    EXPECT_LT(std::strlen(out), size_t(QT_OUT_LEN));
    EXPECT_TRUE(whole_euc(out));
}

// ---- the quest itself ----

class QuestStoryTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        // The levels in dungeon_topology are read on the next line, so the dungeons must be set up
        // by then.
        init_dungeons();
        u.level_now = dungeon_topology.qstart_level;
        u.level_prev = u.level_now;
        room_with_hero(10, 5, 20, 9, 14, 7);
        leader = put(urole.ldrnum, 15, 7);
        ASSERT_NE(leader, nullptr);
        leader->peaceful = 1;
        quest_status = {};
        quest_status.leader_id = leader->id;
        // Current and base alignments all agree, which makes a hero who never converted. With the
        // record of 30 below, only the level decides whether the quest is given.
        u.align_type = u.align_base[0] = u.align_base[1] = A_NEUTRAL;
        u.align_record = 30;
        portal = maketrap(12, 6, MAGIC_PORTAL);
        forget_shown();
    }
    void TearDown() override {
        free_dungeons();
        QuestTest::TearDown();
    }
    // The first line of a role message, as the pager shows it.
    static std::string first_line(int n) {
        // Shows the message again and takes its first line, from the window if one opened and
        // otherwise from the message line. This wipes the recorded output, which is why chat()
        // keeps copies.
        forget_static();
        qt_pager(n);
        const std::string l = windows().empty() ? told().front() : windows().front().front();
        forget_static();
        return l;
    }
    // Does the work of forget_shown, but as a static function, since first_line is static and has
    // no object to call it on.
    static void forget_static() {
        told().clear();
        windows().clear();
        window_types().clear();
    }
    // Looks for the message's first line in what the last chat() saved. The message is expanded
    // anew here, so the hero must not have changed in between in a way the text mentions.
    bool shown_message(int n) const {
        const std::string want = first_line(n);
        for (const auto &w : saved_windows) {
            for (const auto &l : w) {
                if (l == want) {
                    return true;
                }
            }
        }
        for (const auto &l : saved_told) {
            if (l == want) {
                return true;
            }
        }
        return false;
    }
    void chat() {
        forget_shown();
        quest_chat(leader);
        saved_windows = windows();
        saved_told = told();
    }
    // Walks the trap list instead of using the portal member, which may point to a trap that the
    // expulsion has already deleted.
    bool portal_left() const {
        for (trap *t = ftrap; t; t = t->next) {
            if (t->kind == MAGIC_PORTAL) {
                return true;
            }
        }
        return false;
    }
    int not_ready() const {
        // The count sits in bits 2 to 4 of the first status byte: 0x0c gives 3. Three bits hold 7
        // at most.
        return (quest_status.bits[0] >> 2) & 7;
    }
    monster *leader = nullptr;
    trap *portal = nullptr;
    std::vector<std::vector<std::string>> saved_windows;
    std::vector<std::string> saved_told;
};

TEST_F(QuestStoryTest, TheLeaderTurnsAwayALowLevelHeroWithoutSealing) {
    u.exp_level = 5;
    chat();
    EXPECT_TRUE(shown_message(15));
    EXPECT_TRUE(shown_message(19));
    EXPECT_TRUE(u.goto_kind & GOTO_PENDING);
    EXPECT_FALSE(u.goto_kind & GOTO_ONE_USE_PORTAL);
    EXPECT_TRUE(portal_left());
    // Too low a level does not add to the count of refusals that ends in expulsion.
    EXPECT_EQ(not_ready(), 0);
    u.goto_kind = 0;
    chat(); // later meetings start with message 16
    EXPECT_TRUE(shown_message(16));
    EXPECT_FALSE(shown_message(15));
}

TEST_F(QuestStoryTest, APureHeroOfLevelTenIsGivenTheQuest) {
    u.exp_level = 10;
    chat();
    EXPECT_TRUE(shown_message(21));
    EXPECT_FALSE(u.goto_kind & GOTO_PENDING);
    EXPECT_TRUE(ok_to_quest());
    chat(); // afterwards the leader encourages
    EXPECT_FALSE(saved_windows.empty() && saved_told.empty());
    EXPECT_FALSE(shown_message(21));
}

TEST_F(QuestStoryTest, AnImpureHeroIsTurnedAwaySevenTimesAndExpelledTheEighth) {
    u.exp_level = 12;
    // The level is high enough here, so the low alignment record is the only reason to refuse.
    u.align_record = 5;
    for (int i = 1; i <= 7; i++) {
        SCOPED_TRACE(i);
        chat();
        EXPECT_TRUE(shown_message(20));
        EXPECT_EQ(not_ready(), i);
        EXPECT_TRUE(portal_left());
        u.goto_kind = 0;
    }
    // The count already stands at 7, the most its field holds, and this refusal brings the
    // expulsion.
    chat();
    EXPECT_TRUE(shown_message(20));
    EXPECT_TRUE(shown_message(18));
    EXPECT_FALSE(portal_left());
    EXPECT_TRUE(u.events & EVENT_EXPELLED_FROM_QUEST);
    EXPECT_TRUE(u.goto_kind & GOTO_ONE_USE_PORTAL);
    EXPECT_FALSE(ok_to_quest());
}

TEST_F(QuestStoryTest, AConvertedHeroIsBanishedAndTheGoalVisitsCountToSeven) {
    u.exp_level = 14;
    u.align_base[0] = A_LAWFUL; // converted
    chat();
    forget_static();
    // first_line asks the role's pager, so the common message is shown directly. The chat's output
    // is already saved in the copies.
    com_pager(60);
    const std::string banished = windows().front().front();
    bool seen = false;
    for (const auto &w : saved_windows) {
        for (const auto &l : w) {
            seen = seen || l == banished;
        }
    }
    EXPECT_TRUE(seen);
    EXPECT_FALSE(portal_left());

    quest_status = {};
    // The hero comes from another level, so each onquest() call counts as an arrival at the goal.
    u.level_prev = dungeon_topology.qlocate_level;
    u.level_now = dungeon_topology.nemesis_level;
    for (int i = 1; i <= 9; i++) {
        onquest();
        // On the eighth and ninth visits the count stays at 7; a three-bit field that wrapped
        // would show 0 and 1.
        EXPECT_EQ((quest_status.bits[1] >> 2) & 7, std::min(i, 7));
    }
    quest_status.bits[1] |= 0x40; // the nemesis dies: no arrival text there any more
    forget_shown();
    onquest();
    EXPECT_TRUE(windows().empty() && told().empty());
}

TEST_F(QuestStoryTest, TheStatusBytesComeBackFromTheirRecord) {
    u.exp_level = 12;
    u.align_record = 5;
    chat();
    const quest_status_record before = quest_status;
    uint8_t bytes[8] = {};
    record_writer w{bytes};
    quest_status_fields(w, quest_status);
    // Cleared in between, so that what is compared below can only have come out of the bytes.
    quest_status = {};
    record_reader r{bytes};
    quest_status_fields(r, quest_status);
    EXPECT_EQ(std::memcmp(before.bits, quest_status.bits, 4), 0);
    EXPECT_EQ(before.leader_id, quest_status.leader_id);
    // A count of 1 shows that the record carried a real value; a status of zeros would pass the
    // comparison above without proving much.
    EXPECT_EQ(not_ready(), 1);
}

} // namespace
