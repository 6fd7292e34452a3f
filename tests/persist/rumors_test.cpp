// Rumors and oracles: the texts the build ships, drawn from their halves and told once each;
// hand-made members for the edges (the last true line, a missing or damaged file); and the
// consultation the Oracle sells, with the index of untold oracles kept in the saved game.
#include "persist_fixture.h"

#include <fcntl.h>

#include <deque>
#include <map>
#include <set>

#include "core/xcrypt.h"
#include "monsters/makemon.h"
#include "persist/end.h"
#include "persist/rumors.h"
#include "persist/savelev.h"
#include "support/game_state.h"
#include "support/library_image.h"
#include "support/quiet_port.h"
#include "support/seen.h"

namespace {

// Replies for scripted_yn, taken from the front, one for each question asked.
std::deque<char> &answers() {
    static std::deque<char> q;
    return q;
}

std::vector<std::string> &questions() {
    static std::vector<std::string> q;
    return q;
}

// Once the script has run out the question gets its default answer, so a test that queues too few
// keys does not hang. Each question is recorded first, which lets a test count how many were put.
char scripted_yn(const char *question, const char *, char def) {
    questions().push_back(question);
    if (answers().empty()) {
        return def;
    }
    char c = answers().front();
    answers().pop_front();
    return c;
}

// Whether the text is EUC-JP made of whole characters, with something in it.
bool whole_euc_text(const std::string &s) {
    if (s.empty()) {
        return false;
    }
    for (size_t i = 0; i < s.size(); i++) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Control characters and DEL are refused, so a stray tab or newline fails the text as
        // well.
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
        if (c >= 0x80) {
            // A lead byte needs a trail byte after it, both within A1 to FE. A4 A2 passes; A4 41
            // fails because 41 is below A1, and a lone A4 at the end fails for want of a partner.
            if (c < 0xA1 || c > 0xFE || i + 1 >= s.size()) {
                return false;
            }
            // The index moves past the trail byte here, so the loop goes on with the next
            // character and not with its second half.
            unsigned char t = static_cast<unsigned char>(s[++i]);
            if (t < 0xA1 || t > 0xFE) {
                return false;
            }
        }
    }
    return true;
}

// The same call scrambles and unscrambles, which is why the member builders below use it on
// readable text. The buffer has one extra byte for the terminator, and the result is copied into
// the returned string before the buffer goes.
std::string unscrambled(const std::string &line) {
    std::vector<char> buf(line.size() + 1);
    return xcrypt(line.c_str(), buf.data());
}

// The members as the build lays them out, with lines given readable here.
std::string rumor_member(const std::vector<std::string> &truths,
                         const std::vector<std::string> &lies) {
    std::string t, f;
    for (const std::string &s : truths) {
        t += unscrambled(s) + "\n";
    }
    for (const std::string &s : lies) {
        f += unscrambled(s) + "\n";
    }
    // The size line is the byte length of the scrambled true half, newlines included, in six hex
    // digits. For the single truth "a truth" that is 7 + 1 bytes, so the line reads 000008.
    char size[16];
    snprintf(size, sizeof size, "%06lx\n", static_cast<unsigned long>(t.size()));
    return "header\n" + std::string(size) + t + f;
}

class RumorTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        test_support::fill_quiet_port(windowprocs);
        windowprocs.win_yn_function = scripted_yn;
        answers().clear();
        questions().clear();
        // The rumor and oracle state is global and outlives a test. Zeroing it makes each test
        // read its own library instead of going on with the sizes and offsets of the one before.
        true_rumor_size = 0;
        oracle_flg = 0;
        oracle_cnt = 0;
        oracle_loc = nullptr;
        u = hero{};
        u.exp_level = 1;
    }
    void TearDown() override {
        dlb_cleanup();
        // The index is a heap block that a test may leave behind. It is freed here and the pointer
        // cleared, so the next test neither leaks it nor frees it again.
        std::free(oracle_loc);
        oracle_loc = nullptr;
        oracle_cnt = 0;
        oracle_flg = 0;
        true_rumor_size = 0;
        PersistTest::TearDown();
    }
    // The build's libraries in the test's game directory.
    void use_shipped_libraries() {
        // Copied rather than opened in place, because the prefixes point at the scratch directory.
        for (const char *lib : {"qzshare", "qzushare"}) {
            std::filesystem::copy_file(test_support::game_dir() + lib, path(lib));
        }
        ASSERT_TRUE(dlb_init());
    }
    // Libraries whose only members are the ones given.
    void use_members(const std::vector<library_member> &members) {
        // The first library holds just the given members, so leaving jrumors out of the list is
        // how a test gets a missing file.
        write_file("qzshare", make_library(members));
        write_file("qzushare", make_library({{"news", "\n"}}));
        ASSERT_TRUE(dlb_init());
    }
    // The lines of one half of the shipped rumors, unscrambled.
    static std::vector<std::string> shipped_half(bool truth) {
        dlb *d = dlb_fopen("jrumors", "r");
        // This helper returns a value, so it cannot use ASSERT; it records the failure and returns
        // an empty half.
        EXPECT_NE(d, nullptr);
        std::vector<std::string> out;
        if (!d) {
            return out;
        }
        char line[RUMOR_BUFSZ];
        // The first line read is the header, which the second read overwrites with the hex size of
        // the true half.
        dlb_fgets(line, sizeof line, d);
        dlb_fgets(line, sizeof line, d);
        long size = std::strtol(line, nullptr, 16);
        long start = dlb_ftell(d);
        while (dlb_fgets(line, sizeof line, d)) {
            // The position is taken after the line was read, so it is the line's end. With a size
            // of 8, a first line of 8 bytes ends at start + 8 and is still true; whatever ends
            // later is false.
            bool in_true = dlb_ftell(d) <= start + size;
            std::string s(line);
            // Relies on a newline in the line: without one find gives npos and erase throws.
            s.erase(s.find('\n'));
            if (in_true == truth) {
                out.push_back(unscrambled(s));
            }
        }
        dlb_fclose(d);
        return out;
    }
};

TEST_F(RumorTest, TheShippedHalvesAreReadableJapaneseAndADrawKeepsToItsHalf) {
    use_shipped_libraries();
    const std::vector<std::string> truths = shipped_half(true), lies = shipped_half(false);
    EXPECT_GE(truths.size(), 200u);
    EXPECT_GE(lies.size(), 200u);
    // Counts the lines in both halves that speak of fortune-telling or cry out, which make sense
    // only when read from a cookie.
    int cookie_lines = 0;
    for (const auto *half : {&truths, &lies}) {
        for (const std::string &r : *half) {
            SCOPED_TRACE(test_support::as_utf8(r));
            EXPECT_TRUE(whole_euc_text(r));
            EXPECT_LT(r.size(), size_t(RUMOR_BUFSZ));
            cookie_lines +=
                r.find("占い") != std::string::npos || r.find("なんてことだ") != std::string::npos;
        }
    }
    EXPECT_GT(cookie_lines, 0);
    EXPECT_LT(cookie_lines, 20) << "a few lines suit only a cookie";
    // a true rumor is true of this game: whoever walks into lava sinks, fire-proof or not
    for (const std::string &r : truths) {
        EXPECT_EQ(r.find("溶岩の上を歩け"), std::string::npos) << test_support::as_utf8(r);
    }
    const std::set<std::string> true_set(truths.begin(), truths.end());
    const std::set<std::string> false_set(lies.begin(), lies.end());
    int from_true = 0;
    for (int i = 0; i < 400; i++) {
        char buf[RUMOR_BUFSZ];
        EXPECT_EQ(true_set.count(getrumor(1, buf, false)), 1u) << test_support::as_utf8(buf);
        EXPECT_EQ(false_set.count(getrumor(-1, buf, false)), 1u) << test_support::as_utf8(buf);
        // With 0 the draw may come from either half, and the last argument asks for cookie lines
        // to be left out; the next check looks for one of their marks.
        getrumor(0, buf, true);
        EXPECT_EQ(std::string(buf).find("占い"), std::string::npos);
        from_true += true_set.count(buf) ? 1 : 0;
    }
    // either half, about as often
    EXPECT_GT(from_true, 120);
    // An even draw gives about 200 of 400 with a standard deviation of 10, so limits 80 away on
    // each side do not fail by chance.
    EXPECT_LT(from_true, 280);
}

TEST_F(RumorTest, TheLastTrueLineLeadsBackToTheFirstNeverIntoTheFalseHalf) {
    // a draw inside the long last line wraps to the short first one
    use_members(
        {{"jrumors", rumor_member({"one", "the last line of the true half, long"}, {"a lie"})}});
    // The true half is 41 bytes: 4 for "one" and its newline, 37 for the long line. A draw landing
    // in one line tells the next, so only the 4 short bytes lead to the long line and the other 37
    // wrap to "one", about 9 to 1. The check asks for 5 to 1, which leaves room for chance.
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; i++) {
        char buf[RUMOR_BUFSZ];
        seen[getrumor(1, buf, false)]++;
    }
    // Checked before the lookups by [] below, which would add a missing key and raise the size.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen["one"], 5 * seen["the last line of the true half, long"]);
    EXPECT_EQ(seen.count("a lie"), 0u);
}

TEST_F(RumorTest, AMissingOrDamagedFileIsToldOnceAndLeavesEveryLaterRumorEmpty) {
    struct file_case {
        const char *name;
        std::vector<library_member> members;
        std::string first, told;
    };
    // A missing file is announced through the raw print and the draw itself is empty, while a
    // damaged one is reported in the drawn text. The last case asks for a truth and has one, yet
    // is refused because the false half is empty.
    const file_case cases[] = {
        {"missing", {{"dungeon", "x"}}, "", "rumorsファイルが開けない！"},
        {"no size", {{"jrumors", "header\nnot hex\nline\n"}}, "Error reading \"jrumors\".", ""},
        {"no false half",
         {{"jrumors", rumor_member({"only truth"}, {})}},
         "Error reading \"jrumors\".",
         ""},
    };
    for (const file_case &c : cases) {
        SCOPED_TRACE(c.name);
        dlb_cleanup();
        // Forgets the failure of the previous case; otherwise the next library would not be tried
        // and its first draw would be empty too.
        true_rumor_size = 0;
        raw_prints().clear();
        use_members(c.members);
        char buf[RUMOR_BUFSZ];
        EXPECT_EQ(std::string(getrumor(1, buf, false)), c.first);
        EXPECT_EQ(std::string(getrumor(1, buf, false)), "");
        // After the failure outrumor still answers, with the notice that rumors are suspended. It
        // comes after the line for the missing file, or alone if the file was only damaged.
        outrumor(1, BY_OTHER);
        const std::vector<std::string> expected =
            c.told.empty() ? std::vector<std::string>{"噂の真相は刷新のため休刊している．"}
                           : std::vector<std::string>{c.told, "噂の真相は刷新のため休刊している．"};
        EXPECT_TEXT_EQ(raw_prints(), expected);
    }
}

TEST_F(RumorTest, ACookieIsReadOnlyBySeeingEyes) {
    // One line in each half makes the draw certain, so the exact text can be expected.
    use_members({{"jrumors", rumor_member({"a truth"}, {"a lie"})}});
    outrumor(1, BY_COOKIE);
    EXPECT_TEXT_EQ(raw_prints(), (std::vector<std::string>{"このクッキーには紙切が入っている．",
                                                           "それを読んだ:", "a truth"}));
    raw_prints().clear();
    // A blind hero still finds the slip of paper but gets a complaint in place of the rumor.
    u.props[prop::blinded].intrinsic = 5;
    outrumor(1, BY_COOKIE);
    EXPECT_TEXT_EQ(raw_prints(),
                   (std::vector<std::string>{"このクッキーには紙切が入っている．",
                                             "なんてこった，あなたは読むことができない！"}));
    raw_prints().clear();
    u.props[prop::blinded].intrinsic = 0;
    // Fainted, the hero notices nothing, so not even the slip is mentioned.
    u.hunger_state = HUNGER_FAINTED;
    outrumor(1, BY_COOKIE);
    EXPECT_TRUE(raw_prints().empty());
}

// Each ordinary oracle is told once; the special one whenever a consultation is paid short.
TEST_F(RumorTest, TheShippedOraclesAreEachToldOnce) {
    use_shipped_libraries();
    std::set<std::string> firsts;
    int told = 0;
    // An empty window means that no ordinary oracle is left. The limit of 200 only keeps a broken
    // draw from looping forever.
    for (int i = 0; i < 200; i++) {
        window_lines().clear();
        outoracle(false);
        if (window_lines().empty()) {
            break;
        }
        told++;
        ASSERT_GE(window_lines().size(), 3u);
        EXPECT_EQ(window_lines()[0], "託宣の巫女はしばらく冥想し，そして告げた：");
        for (size_t l = 2; l < window_lines().size(); l++) {
            EXPECT_TRUE(whole_euc_text(window_lines()[l]))
                << test_support::as_utf8(window_lines()[l]);
            EXPECT_LE(window_lines()[l].size(), 79u);
        }
        // An oracle is known by its first line of text, so a repeat shows as a failed insert.
        EXPECT_TRUE(firsts.insert(window_lines()[2]).second) << "told twice";
    }
    EXPECT_GE(told, 30);
    EXPECT_EQ(oracle_cnt, 1) << "only the special one is left";
    window_lines().clear();
    outoracle(true);
    ASSERT_GE(window_lines().size(), 3u);
    EXPECT_EQ(window_lines()[0],
              "託宣の巫女は軽蔑したようにあなたの全てのお金を受けとり，告げた：");
    // The special oracle is in the index all along but must not have come up among the ordinary
    // ones.
    EXPECT_EQ(firsts.count(window_lines()[2]), 0u);
}

// Builds a header, a count, one index line per text and then the scrambled texts. The special one
// is put first and counted with the others, so oracle_member(3) holds four.
std::string oracle_member(int ordinary) {
    std::vector<std::string> texts = {"the special one"};
    for (int i = 1; i <= ordinary; i++) {
        texts.push_back("oracle " + std::to_string(i));
    }
    // Four zeros and the number make the five-digit count only while there are at most nine texts,
    // that is up to eight ordinary ones.
    std::string header = "header\n" + std::string(5 - 1, '0') + std::to_string(texts.size()) + "\n";
    // Offsets count from the start of the member, and each index line is 6 bytes, five hex digits
    // and a newline. With four texts the header takes 13 bytes and the index 24, so the first text
    // is at 37, written 00025; it takes 20 bytes with its separator, so the second is at 57,
    // written 00039.
    size_t at = header.size() + 6 * texts.size();
    std::string index, body;
    for (const std::string &t : texts) {
        char line[16];
        snprintf(line, sizeof line, "%05lx\n", static_cast<unsigned long>(at + body.size()));
        index += line;
        // The text is scrambled but the separator line is not. It is added after the index line,
        // so the offset just written is this text's start.
        body += unscrambled(t) + "\n---\n";
    }
    return header + index + body;
}

class ConsultTest : public RumorTest {
protected:
    monster *oracle = nullptr;
    void SetUp() override {
        RumorTest::SetUp();
        use_members(
            {{"jrumors", rumor_member({"a truth"}, {"a lie"})}, {"joracles", oracle_member(3)}});
        // Zeroed memory gives a monster with no gold; it is marked peaceful because an angry one
        // sells nothing.
        oracle = static_cast<monster *>(std::calloc(1, sizeof(monster)));
        oracle->peaceful = 1;
    }
    void TearDown() override {
        std::free(oracle);
        RumorTest::TearDown();
    }
};

TEST_F(ConsultTest, ThePriceAndTheExperienceOfEachConsultation) {
    struct consult_case {
        const char *name;
        uint32_t events;
        int gold;
        std::string keys;
        int paid, experience;
        uint32_t events_after;
    };
    // The keys answer the questions in turn: "y" takes the minor consultation, "ny" declines it
    // and takes the major one. At level 1 these cost 50 and 550. The first of a kind gives a tenth
    // of the price as experience (5 and 55), but a twenty-fifth if the other kind came before (2
    // and 22). A repeated minor gives nothing, and neither does a major paid short, although that
    // one still sets its event.
    const consult_case cases[] = {
        {"first minor", 0, 1000, "y", 50, 5, EVENT_ORACLE_CONSULTED_CHEAPLY},
        {"minor after a major", EVENT_ORACLE_CONSULTED_AT_LENGTH, 1000, "y", 50, 2,
         EVENT_ORACLE_CONSULTED_AT_LENGTH | EVENT_ORACLE_CONSULTED_CHEAPLY},
        {"minor again", EVENT_ORACLE_CONSULTED_CHEAPLY, 1000, "y", 50, 0,
         EVENT_ORACLE_CONSULTED_CHEAPLY},
        {"first major in full", 0, 1000, "ny", 550, 55, EVENT_ORACLE_CONSULTED_AT_LENGTH},
        {"major after a minor", EVENT_ORACLE_CONSULTED_CHEAPLY, 1000, "ny", 550, 22,
         EVENT_ORACLE_CONSULTED_CHEAPLY | EVENT_ORACLE_CONSULTED_AT_LENGTH},
        {"major paid short", 0, 300, "ny", 300, 0, EVENT_ORACLE_CONSULTED_AT_LENGTH},
        {"declined", 0, 1000, "q", 0, 0, 0},
    };
    for (const consult_case &c : cases) {
        SCOPED_TRACE(c.name);
        u.events = c.events;
        u.gold = c.gold;
        u.experience = 0;
        u.exp_level = 1; // the price follows the level, which experience may raise
        oracle->gold = 0;
        answers().assign(c.keys.begin(), c.keys.end());
        // The return value tells whether a consultation was paid for, so declining gives 0 and
        // moves no gold.
        EXPECT_EQ(doconsult(oracle), c.paid ? 1 : 0);
        EXPECT_EQ(u.gold, c.gold - c.paid);
        EXPECT_EQ(oracle->gold, c.paid);
        EXPECT_EQ(u.experience, c.experience);
        EXPECT_EQ(u.events, c.events_after);
    }
}

TEST_F(ConsultTest, WithEveryOracleToldNoMajorIsOffered) {
    u.gold = 10000;
    for (int i = 0; i < 3; i++) {
        // Experience from the first major may raise the level and with it the price, so the level
        // is put back to keep each at 550.
        u.exp_level = 1;
        answers().assign({'n', 'y'});
        EXPECT_EQ(doconsult(oracle), 1);
    }
    // Three majors use up the three ordinary oracles of the member, leaving the special one, which
    // is not offered for sale.
    EXPECT_EQ(oracle_cnt, 1);
    questions().clear();
    // Declines the minor one. A major offer would show up as a second recorded question.
    answers().assign({'n'});
    EXPECT_EQ(doconsult(oracle), 0);
    EXPECT_EQ(questions().size(), 1u) << "no second question";
    EXPECT_EQ(u.gold, 10000 - 3 * 550);
}

TEST_F(ConsultTest, NoOracleOrAnAngryOneSellsNothing) {
    u.gold = 1000;
    // The refusals are tried one at a time: no monster, then an angry one, then a peaceful one
    // with an empty purse. Each returns 0 and leaves one message, compared in this order at the
    // end.
    EXPECT_EQ(doconsult(nullptr), 0);
    oracle->peaceful = 0;
    EXPECT_EQ(doconsult(oracle), 0);
    oracle->peaceful = 1;
    u.gold = 0;
    EXPECT_EQ(doconsult(oracle), 0);
    EXPECT_TEXT_EQ(raw_prints(),
                   (std::vector<std::string>{"ここには神託を告げてくれるような者は誰もいない．",
                                             "託宣の巫女は神託を告げてくれる雰囲気ではない．",
                                             "あなたはお金を持っていない．"}));
}

// The untold oracles go into the saved game; once told, an oracle is not told after a restore.
TEST_F(ConsultTest, TheUntoldOraclesAreKeptWithTheSavedGame) {
    u.gold = 10000;
    answers().assign({'n', 'y'});
    doconsult(oracle);
    std::set<std::string> told = {window_lines().at(2)};
    // Four texts less the one just told: two ordinary ones and the special one.
    ASSERT_EQ(oracle_cnt, 3);
    int fd = ::open(path("state").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bufon();
    // Writes the index and then releases it, so the count and flag are back at zero below and what
    // follows can come only from the file.
    save_oracles(fd, SAVE_WRITE | SAVE_FREE);
    bflush(fd);
    bclose(fd);
    EXPECT_EQ(oracle_cnt, 0);
    EXPECT_EQ(oracle_flg, 0);
    fd = ::open(path("state").c_str(), O_RDONLY);
    // Drops whatever the reader held, since its buffer is not tied to a descriptor.
    minit();
    ASSERT_TRUE(restore_oracles(fd));
    ::close(fd);
    EXPECT_EQ(oracle_cnt, 3);
    // The flag comes back set, so the consultations below go on with the restored list instead of
    // reading the full index again, which would bring back the oracle already told.
    EXPECT_EQ(oracle_flg, 1);
    // Two ordinary oracles are left, so two more majors must give two new texts and make three in
    // all.
    for (int i = 0; i < 2; i++) {
        window_lines().clear();
        answers().assign({'n', 'y'});
        doconsult(oracle);
        ASSERT_GE(window_lines().size(), 3u);
        EXPECT_TRUE(told.insert(window_lines()[2]).second) << "told again after the restore";
    }
    EXPECT_EQ(told.size(), 3u);
}

TEST_F(RumorTest, ADamagedOracleStateIsRefused) {
    struct state_case {
        const char *name;
        std::string bytes;
    };
    // Each word is four bytes, low byte first: a count of -1, a count of 65536, a count of 2
    // followed by a single offset of 16, and a count of 1 with an offset of -1. The lengths are
    // given because the texts hold zero bytes that would otherwise end them.
    const state_case cases[] = {
        {"negative count", std::string("\xFF\xFF\xFF\xFF", 4)},
        {"too many", std::string("\x00\x00\x01\x00", 4)},
        {"cut short", std::string("\x02\x00\x00\x00\x10\x00\x00\x00", 8)},
        {"negative offset", std::string("\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 8)},
    };
    for (const state_case &c : cases) {
        SCOPED_TRACE(c.name);
        // as coded bytes: no zeros in the cases' words but the count's high bytes
        int fd = ::open(path("state").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        bufon();
        bwrite(fd, c.bytes.data(), unsigned(c.bytes.size()));
        bflush(fd);
        bclose(fd);
        fd = ::open(path("state").c_str(), O_RDONLY);
        minit();
        program_state.restoring = 1; // read as a saved game is, to its end and no further
        EXPECT_FALSE(restore_oracles(fd));
        // Cleared before the next case and the later tests; the check above is an EXPECT, so this
        // line is reached even when it fails.
        program_state.restoring = 0;
        ::close(fd);
        // A refused state must leave no half-read index behind, neither a count nor a block.
        EXPECT_EQ(oracle_cnt, 0);
        EXPECT_EQ(oracle_loc, nullptr);
    }
}

} // namespace
