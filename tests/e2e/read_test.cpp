// Reading through the real binary, on rooms laid by hand: every scroll kind read blessed,
// uncursed, cursed and confused, blank paper, the blind reader, T-shirts, fortune cookies,
// genocide by name, creating monsters, detection and mapping, and the genocide prompt fed
// with text of every length and byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

const std::string greet = "sp\nsp\nsp\nsp\n";

// The options of every game here: ^P shows the message history newest first.
const char *const OPTIONS = "msg_window:r";

// A lit room of three rows, the hero on the staircase at screen (22, 11), with the lines given.
std::string room(const std::string &lines, bool dark = false) {
    return std::string("level 1 quiet") + (dark ? " dark" : "") +
           "\n\n\n\n\n\n\n\n\n"
           "                    ------------\n"
           "                    |..........|\n"
           "                    |.<........|\n"
           "                    |..........|\n"
           "                    ------------\n" +
           lines;
}

game_run play(const std::string &levels, const std::string &keys,
              const char *who = "Alice-val-hum-fem", long clock = 1704067200) {
    temp_game_dir dir;
    // without the pet, whose moves would stir the screens read here
    return run_game({"-u", who}, dir.path(),
                    {laid_levels(dir, levels),
                     {"MORVANEOPTIONS", std::string(OPTIONS) + ",pettype:none"},
                     {"MORVANE_CLOCK", std::to_string(clock)}},
                    keys);
}

using e2e::shows;

// How many floor squares of the room (screen rows 10 to 12, columns 21 to 30) show a character
// that passes the test.
template <typename F> int in_room(const game_run &run, F test) {
    std::vector<std::string> rows = rows_of(run.screen);
    int n = 0;
    for (size_t y = 10; y <= 12 && y < rows.size(); y++) {
        for (size_t x = 21; x <= 30 && x < rows[y].size(); x++) {
            n += test(rows[y][x]) ? 1 : 0;
        }
    }
    return n;
}

bool monster_letter(char x) {
    return (x >= 'a' && x <= 'z') || (x >= 'A' && x <= 'Z') || x == ';' || x == ':';
}

// The pack letter of the n-th object the hero picks up (0 the first): the one after the
// starting kit, which the fixed clock settles.
std::string letter(int n) {
    static char first = 0;
    if (!first) {
        game_run run = play(room(""), greet + "i\n");
        first = 'a';
        for (const std::string &row : rows_of(run.screen)) {
            size_t at = row.find(" - ");
            if (at != std::string::npos && at > 0 && row[at - 1] >= 'a' && row[at - 1] <= 'z' &&
                row[at - 1] >= first) {
                first = static_cast<char>(row[at - 1] + 1);
            }
        }
    }
    return std::string(1, static_cast<char>(first + n));
}
std::string read_first() {
    return "r\n" + letter(0) + "\n";
}
std::string read_second() {
    return "r\n" + letter(1) + "\n";
}

// The keys that pick up the object east of the hero and (confused) the cursed scroll of confuse
// monster before it, read the latter, and then start reading the scroll ('g' or 'f').
std::string pick_up_and_read(bool confused) {
    std::string keys = greet + "l\n";
    if (confused) {
        keys += "l\n" + read_first() + "sp\n^[\n";
        return keys + read_second();
    }
    return keys + read_first();
}

struct read_case {
    const char *label;
    const char *object;                // the object line's kind: "[blessed|cursed] ? <name>"
    bool confused;                     // a cursed scroll of confuse monster read first
    const char *lines;                 // more lines of the level
    const char *after;                 // keys after the scroll's letter, one a line
    std::vector<const char *> told;    // each in the message history
    int (*count)(const game_run &run); // with the history closed; null: nothing counted
    int at_least, at_most;
    bool dark = false; // the room is unlit
};

int count_monsters(const game_run &run) {
    return in_room(run, monster_letter);
}
int count_acid_blobs(const game_run &run) {
    return in_room(run, [](char x) { return x == 'b'; });
}
int count_boulders(const game_run &run) {
    return in_room(run, [](char x) { return x == '0' || x == '`'; });
}
int count_far_room(const game_run &run) {
    // the walls and door of the far room, known only by mapping (its floor, never seen lit,
    // stays dark on the map)
    int n = 0;
    std::vector<std::string> rows = rows_of(run.screen);
    for (size_t y = 2; y <= 6 && y < rows.size(); y++) {
        for (size_t x = 49; x <= 60 && x < rows[y].size(); x++) {
            n += rows[y][x] == '-' || rows[y][x] == '|' || rows[y][x] == '+';
        }
    }
    return n;
}

// A number of the status lines after its label, -1 when the label is not there.
int status_number(const game_run &run, const char *label) {
    size_t at = run.screen.rfind(label);
    if (at == std::string::npos) {
        return -1;
    }
    return std::atoi(run.screen.c_str() + at + std::string(label).size());
}
int armor_class(const game_run &run) {
    return status_number(run, "鎧:");
}
int energy_max(const game_run &run) {
    size_t at = run.screen.rfind("魔:");
    size_t open = at == std::string::npos ? at : run.screen.find('(', at);
    return open == std::string::npos ? -1 : std::atoi(run.screen.c_str() + open + 1);
}
int lit_floor(const game_run &run) {
    return in_room(run, [](char x) { return x == '.'; });
}
int shown_gold(const game_run &run) {
    return in_room(run, [](char x) { return x == '$'; });
}
// 1 when the hero has left the square the scroll was read on (screen 23, 11).
int hero_moved(const game_run &run) {
    std::vector<std::string> rows = rows_of(run.screen);
    return rows.size() > 11 && rows[11].size() > 23 && rows[11][23] == '@' ? 0 : 1;
}

const char *const gold_away = "object 29 11 $ gold piece\n";
const char *const apple_away = "object 29 11 % apple\n";

// A second room far off to the north-east, reached by a corridor: only mapping shows it.
const char *const far_room_level = "level 1 quiet\n"
                                   "\n"
                                   "                                                 ------------\n"
                                   "                                                 |..........|\n"
                                   "                                                 |..........|\n"
                                   "                                                 |..........|\n"
                                   "                                                 ------+-----\n"
                                   "                                                       #\n"
                                   "                                                       #\n"
                                   "                    ------------                       #\n"
                                   "                    |..........|                       #\n"
                                   "                    |.<........,########################\n"
                                   "                    |..........|\n"
                                   "                    ------------\n";

TEST(ReadE2e, EveryScrollKindBlessedUncursedCursedAndConfused) {
    // clang-format off
    const std::vector<read_case> cases = {
        // create monster: one, thirteen when cursed, thirteen acid blobs when confused
        {"create monster blessed", "blessed ? create monster", false, "", "", {}, count_monsters, 1, 5},
        {"create monster uncursed", "? create monster", false, "", "", {}, count_monsters, 1, 5},
        {"create monster cursed", "cursed ? create monster", false, "", "", {}, count_monsters, 9, 20},
        {"create monster confused", "? create monster", true, "", "", {}, count_acid_blobs, 9, 13},
        // light
        {"light blessed", "blessed ? light", false, "", "", {"灯りがあなたを取り囲んだ！"}, lit_floor, 28, 28, true},
        {"light uncursed", "? light", false, "", "", {"灯りがあなたを取り囲んだ！"}, lit_floor, 20, 28, true},
        {"light cursed", "cursed ? light", false, "", "", {"あなたは暗闇に覆われた！"}, lit_floor, 0, 20},
        {"light confused", "? light", true, "", "", {"あなたは暗闇に覆われた！"}, lit_floor, 0, 20},
        // teleportation: somewhere else in the room, or to another level
        {"teleportation uncursed", "? teleportation", false, "", "^[\n", {}, hero_moved, 1, 1},
        {"teleportation cursed", "cursed ? teleportation", false, "", "^[\n", {}, hero_moved, 1, 1},
        // food detection: an apple off to the east; confused or cursed it looks for potions
        {"food detection blessed", "blessed ? food detection", false, apple_away, "sp\n", {"うずうずし始め，食べ物の匂いを嗅ぎとった．"}, nullptr, 0, 0},
        {"food detection uncursed", "? food detection", false, apple_away, "sp\n", {"うずうずし，食べ物の匂いを嗅ぎとった．"}, nullptr, 0, 0},
        {"food detection cursed", "cursed ? food detection", false, apple_away, "^[\n", {"奇妙な気分におそわれたが，すぐに消え去った．"}, nullptr, 0, 0},
        {"food detection confused", "? food detection", true, apple_away, "^[\n", {"奇妙な気分におそわれたが，すぐに消え去った．"}, nullptr, 0, 0},
        // gold detection: gold off to the east; confused or cursed it finds traps (none here)
        {"gold detection blessed", "blessed ? gold detection", false, gold_away, "sp\n", {"どん欲になったような気がした，そして金の位置を感知した！"}, shown_gold, 1, 1},
        {"gold detection uncursed", "? gold detection", false, gold_away, "sp\n", {"どん欲になったような気がした，そして金の位置を感知した！"}, nullptr, 0, 0},
        {"gold detection cursed", "cursed ? gold detection", false, gold_away, "^[\n", {"奇妙な気分におそわれたが，すぐに消え去った．"}, nullptr, 0, 0},
        {"gold detection confused", "? gold detection", true, gold_away, "^[\n", {"奇妙な気分におそわれたが，すぐに消え去った．"}, nullptr, 0, 0},
        // identify
        {"identify blessed", "blessed ? identify", false, "", "sp\n^[\n", {"これは識別の巻物だ．"}, nullptr, 0, 0},
        {"identify uncursed", "? identify", false, "", "sp\n^[\n", {"これは識別の巻物だ．"}, nullptr, 0, 0},
        {"identify cursed", "cursed ? identify", false, "", "sp\n^[\n", {"これは識別の巻物だ．"}, nullptr, 0, 0},
        {"identify confused", "? identify", true, "", "", {"あなたはこれは識別の巻物だと識別した．"}, nullptr, 0, 0},
        // confuse monster: the hands glow, a cursed scroll confuses the reader
        {"confuse monster blessed", "blessed ? confuse monster", false, "", "^[\n", {"明るく輝いた．"}, nullptr, 0, 0},
        {"confuse monster uncursed", "? confuse monster", false, "", "^[\n", {"赤く輝きはじめた．"}, nullptr, 0, 0},
        {"confuse monster cursed", "cursed ? confuse monster", false, "", "^[\n", {"あなたは混乱した．"}, nullptr, 0, 0},
        {"confuse monster confused", "? confuse monster", true, "", "^[\n", {"紫色に輝きはじめた．"}, nullptr, 0, 0},
        // scare monster: nobody in sight to flee
        {"scare monster blessed", "blessed ? scare monster", false, "", "^[\n", {"遠くで狂ったように笑う声を聞いた．"}, nullptr, 0, 0},
        {"scare monster uncursed", "? scare monster", false, "", "^[\n", {"遠くで狂ったように笑う声を聞いた．"}, nullptr, 0, 0},
        {"scare monster confused", "? scare monster", true, "", "^[\n", {"遠くで悲しげに嘆く声を聞いた．"}, nullptr, 0, 0},
        // enchant weapon: confused, the wielded spear is made proof
        {"enchant weapon confused", "? enchant weapon", true, "", "^[\n", {"金色のゆらめくバリアで覆われた！"}, nullptr, 0, 0},
        {"enchant weapon cursed confused", "cursed ? enchant weapon", true, "", "^[\n", {"紫色のまだらの輝きで覆われた！"}, nullptr, 0, 0},
        // enchant armour: the +3 small shield she wears, her armour class 4 with her dexterity
        {"enchant armor blessed", "blessed ? enchant armor", false, "", "", {"あなたの小盾は"}, nullptr, 0, 0},
        {"enchant armor uncursed", "? enchant armor", false, "", "", {"あなたの小盾は一瞬銀色に輝いた．"}, armor_class, 3, 3},
        {"enchant armor cursed", "cursed ? enchant armor", false, "", "", {"あなたの小盾は一瞬黒く輝いた．"}, armor_class, 5, 5},
        {"enchant armor confused", "? enchant armor", true, "", "", {"あなたの小盾は金色のゆらめくバリアで覆われた！"}, nullptr, 0, 0},
        // remove curse
        {"remove curse blessed", "blessed ? remove curse", false, "", "^[\n", {"誰かがあなたを助けているような気がした．"}, nullptr, 0, 0},
        {"remove curse uncursed", "? remove curse", false, "", "^[\n", {"誰かがあなたを助けているような気がした．"}, nullptr, 0, 0},
        {"remove curse cursed", "cursed ? remove curse", false, "", "^[\n", {"巻物はこなごなになった．"}, nullptr, 0, 0},
        {"remove curse confused", "? remove curse", true, "", "^[\n", {"あなたは助けて欲しいような気がした．"}, nullptr, 0, 0},
        // fire: a pillar of fire, or a burnt hand when confused
        {"fire blessed", "blessed ? fire", false, "", "sp\nsp\n", {"巻物から火柱が立ち昇った！"}, nullptr, 0, 0},
        {"fire uncursed", "? fire", false, "", "sp\nsp\n", {"巻物から火柱が立ち昇った！"}, nullptr, 0, 0},
        {"fire cursed", "cursed ? fire", false, "", "sp\nsp\n", {"巻物から火柱が立ち昇った！"}, nullptr, 0, 0},
        {"fire confused", "? fire", true, "", "sp\n", {"巻物に火が燃えうつり，あなたの"}, nullptr, 0, 0},
        // earth: boulders around the hero, on the hero, or both
        {"earth blessed", "blessed ? earth", false, "", "", {"あなたのまわりの"}, count_boulders, 8, 8},
        {"earth uncursed", "? earth", false, "", "sp\n", {"あなたの真上の"}, count_boulders, 8, 9},
        {"earth cursed", "cursed ? earth", false, "", "sp\n", {"あなたの真上の"}, count_boulders, 0, 1},
        // destroy armour, confused: the shield glows purple
        {"destroy armor confused", "? destroy armor", true, "", "^[\n", {"あなたの小盾は一瞬紫色に輝いた．"}, nullptr, 0, 0},
        // amnesia
        {"amnesia uncursed", "? amnesia", false, "", "", {"あなたの心はくだらない悩みから解放された．"}, nullptr, 0, 0},
        {"amnesia blessed", "blessed ? amnesia", false, "", "", {"あなたの心はくだらない悩みから解放された．"}, nullptr, 0, 0},
        // charging: asks what to charge; confused it fills the hero's energy
        {"charging uncursed", "? charging", false, "", "^[\n", {"これは充填の巻物だ．"}, nullptr, 0, 0},
        {"charging confused", "? charging", true, "", "", {"あなたは充填されたような気がする！"}, energy_max, 7, 22},
        // genocide by name, by class, sent in, and of the hero's own kind
        {"genocide uncursed", "? genocide", false, "", "sp\njackal\n^J\n", {"これは虐殺の巻物だ！", "ジャッカルを全て一掃した．"}, nullptr, 0, 0},
        {"genocide blessed", "blessed ? genocide", false, "", "sp\nd\n^J\n", {"を全て排除した．"}, nullptr, 0, 0},
        {"genocide cursed", "cursed ? genocide", false, "", "sp\njackal\n^J\n", {"ジャッカルが送られてきた．"}, count_monsters, 4, 6},
        // punishment
        {"punishment uncursed", "? punishment", false, "", "", {"あなたは不作法のため罰を受けた！"}, nullptr, 0, 0},
        {"punishment blessed", "blessed ? punishment", false, "", "", {"あなたは罪を感じた．"}, nullptr, 0, 0},
        {"punishment confused", "? punishment", true, "", "", {"あなたは罪を感じた．"}, nullptr, 0, 0},
        // stinking cloud: the spot asked for is the hero's own
        {"stinking cloud", "? stinking cloud", false, "", "sp\n.\n", {"あなたは悪臭雲の巻物を発見した！"}, nullptr, 0, 0},
        // mail that came from no daemon, and blank paper
        {"mail", "enchantment 1 ? mail", false, "", "", {"『Larnの瞳』の発見者に宛てられたジャンクメールのようだ．"}, nullptr, 0, 0},
        {"blank paper", "? blank paper", false, "", "", {"この巻物には何も書かれてないようだ．"}, nullptr, 0, 0},
        {"blank paper confused", "? blank paper", true, "", "", {"この巻物には何も書かれてないようだ．"}, nullptr, 0, 0},
    };
    // clang-format on
    for (const read_case &c : cases) {
        SCOPED_TRACE(c.label);
        std::string levels =
            room(std::string(c.confused ? "object 23 10 cursed ? confuse monster\n" : "") +
                     "object " + (c.confused ? "24" : "23") + " 10 " + c.object + "\n" + c.lines,
                 c.dark);
        game_run history;
        std::string keys;
        for (int more = 0; more < 4; more++) {
            // as many --More-- as the messages need, then the history
            keys = pick_up_and_read(c.confused) + c.after + repeat_key("sp", more);
            history = play(levels, keys + "^P\n");
            bool all = history.screen.find("Message History") != std::string::npos;
            for (const char *text : c.told) {
                all = all && history.screen.find(text) != std::string::npos;
            }
            if (all) {
                break;
            }
        }
        ASSERT_EQ(history.status, 3) << history.out << history.screen;
        for (const char *text : c.told) {
            EXPECT_TRUE(shows(history.screen, text));
        }
        if (c.count) {
            game_run run = play(levels, keys);
            ASSERT_EQ(run.status, 3) << run.out;
            int n = c.count(run);
            EXPECT_GE(n, c.at_least) << run.screen;
            EXPECT_LE(n, c.at_most) << run.screen;
        }
    }
}

// The message history after the keys, with as many spaces before it as the --More--
// prompts need (up to three): the first history that holds every text.
// The keys that came before the history are left in `used` when it is given.
game_run history_after(const std::string &levels, const std::string &keys,
                       const std::vector<std::string> &texts, std::string *used = nullptr,
                       const char *who = "Alice-val-hum-fem") {
    game_run run;
    for (int more = 0; more < 4; more++) {
        if (used) {
            *used = keys + repeat_key("sp", more);
        }
        run = play(levels, keys + repeat_key("sp", more) + "^P\n", who);
        bool all = run.screen.find("Message History") != std::string::npos;
        for (const std::string &t : texts) {
            all = all && run.screen.find(t) != std::string::npos;
        }
        if (all) {
            break;
        }
    }
    return run;
}

TEST(ReadE2e, BlankPaperSaysSoAndStaysInThePack) {
    std::string levels = room("object 23 10 ? blank paper\n");
    game_run run = play(levels, greet + "l\n" + read_first());
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(rows_of(run.screen)[0], "この巻物には何も書かれてないようだ．") << run.screen;
    run = play(levels, greet + "l\n" + read_first() + "i\n");
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, letter(0) + " - 白紙の巻物"));
    // it counts toward no literacy: reading it again works as often as asked
    run = play(levels, greet + "l\n" + read_first() + read_first());
    EXPECT_EQ(rows_of(run.screen)[0], "この巻物には何も書かれてないようだ．") << run.screen;
}

TEST(ReadE2e, ABlindHeroReadsOnlyALabelSeenBefore) {
    // the blank paper is seen as it is picked up; a yellow light's burst blinds the hero, who
    // then picks up a scroll of light unseen
    std::string levels = room("object 23 10 ? blank paper\nobject 25 10 ? light\n"
                              "monster 25 11 yellow light\n");
    std::string blinded = greet + "l\nl\n" + repeat_key("s", 5);
    game_run run = history_after(levels, blinded + "^P\n", {"目がくらんだ"});
    ASSERT_TRUE(shows(run.screen, "あなたはまばゆい光に目がくらんだ！"));
    run = history_after(levels, blinded + "l\n" + read_first() + read_second(),
                        {"思いだした", "読むことができない"});
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "あなたは巻物に魔法の言葉が書かれてなかったことを思いだした．"));
    EXPECT_TRUE(shows(run.screen, "目が見えないので，あなたは巻物の呪文を読むことができない．"));
    // the unseen scroll is still in the pack, unread
    run = play(levels, blinded + "l\n" + read_first() + read_second() + "i\n");
    EXPECT_TRUE(shows(run.screen, letter(1) + " - 巻物"));
}

TEST(ReadE2e, GoldOnlyUnderTheHeroIsFeltWithoutAMap) {
    std::string levels = room("object 23 10 ? gold detection\nobject 23 10 $ gold piece\n");
    // step onto the pile without picking up, then take only the scroll
    std::string keys = greet + "ml\n,\nb\n^J\n" + read_first();
    game_run run = play(levels, keys);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(rows_of(run.screen)[0], "巻物を読むと，それは消えた．--More--") << run.screen;
    run = play(levels, keys + "sp\n");
    ASSERT_EQ(run.status, 3) << run.out;
    // no cleared screen waits for a key: the next key is a command
    EXPECT_EQ(rows_of(run.screen)[0], "あなたは足の間に金貨が落ちていることに気がついた．")
        << run.screen;
    EXPECT_TRUE(shows(run.screen, "|.<@")) << "the map is the room as it was";
}

TEST(ReadE2e, MagicMappingShowsAFarRoomAndConfusedOnlyAboutOneSquareInSeven) {
    std::string levels = std::string(far_room_level) + "object 23 10 ? magic mapping\n" +
                         "object 24 10 cursed ? confuse monster\n";
    // unconfused: the far room's 30 squares of wall and door are all mapped
    std::string used;
    game_run run = history_after(levels, greet + "l\n" + read_first(),
                                 {"地図があなたの心に融合した！"}, &used);
    ASSERT_EQ(run.status, 3) << run.out;
    run = play(levels, used);
    EXPECT_EQ(count_far_room(run), 30) << run.screen;
    // confused: the confuse monster scroll first, then the mapping
    std::string confused = greet + "l\nl\n" + read_second() + "sp\n^[\n" + read_first();
    run = history_after(levels, confused, {"混乱していたので", "地図があなたの心に融合した！"},
                        &used);
    ASSERT_TRUE(shows(run.screen, "地図があなたの心に融合した！"));
    run = play(levels, used);
    int mapped = count_far_room(run);
    EXPECT_GE(mapped, 1) << run.screen;
    EXPECT_LE(mapped, 10) << run.screen; // 30 / 7 expected, rarely more than a third
    EXPECT_TRUE(shows(run.screen, "|.<.@")) << "the hero's own room stays in view";
}

TEST(ReadE2e, AFortuneCookieGivesARumorAndATShirtAlwaysTheSameText) {
    std::string levels = room("object 23 10 % fortune cookie\nobject 24 10 [ T-shirt\n");
    game_run run = history_after(levels, greet + "l\n" + read_first(), {"クッキーを割り", "紙切"});
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    // the rumor is the line told after the cookie broke (the history is newest first)
    size_t cookie = 0;
    for (size_t i = 0; i < rows.size(); i++) {
        if (rows[i].find("クッキーを割り，かけらを投げ捨てた．") != std::string::npos) {
            cookie = i;
        }
    }
    ASSERT_GT(cookie, 3u) << run.screen;
    EXPECT_TRUE(shows(rows[cookie - 1], "このクッキーには紙切が入っている．"));
    EXPECT_GT(rows[cookie - 2].size(), 6u) << run.screen;
    EXPECT_EQ(rows[cookie - 2].find("rumors"), std::string::npos) << run.screen;
    // the shirt: the same line at every reading, between 「 and 」
    std::string shirt = greet + "l\nl\n,\n" + read_second();
    game_run once = history_after(levels, shirt, {"「"});
    game_run twice = history_after(levels, shirt + read_second(), {"「"});
    auto quoted = [](const game_run &r) {
        size_t a = r.screen.find("「"), b = r.screen.find("」", a);
        return a == std::string::npos || b == std::string::npos ? std::string()
                                                                : r.screen.substr(a, b - a);
    };
    ASSERT_FALSE(quoted(once).empty()) << once.screen;
    EXPECT_EQ(quoted(once), quoted(twice));
    EXPECT_TRUE(shows(once.screen, "それを読んだ："));
}

TEST(ReadE2e, GenocideByNameClearsTheLevelOfTheSpeciesForGood) {
    std::string levels = room("object 23 10 ? genocide\nobject 24 10 cursed ? genocide\n"
                              "monster 28 10 asleep jackal\nmonster 29 11 asleep jackal\n");
    std::string keys = greet + "l\n" + read_first() + "sp\njackal\n^J\n";
    game_run run = history_after(levels, keys, {"ジャッカルを全て一掃した．"});
    ASSERT_EQ(run.status, 3) << run.out;
    run = play(levels, keys + "sp\n");
    EXPECT_EQ(count_monsters(run), 0) << run.screen;
    // a cursed scroll that asks for them again finds none to send
    run = history_after(levels, keys + "sp\nl\n" + read_second() + "sp\njackal\n^J\n",
                        {"そのような生き物はもはやこの世界に存在しない．"});
    EXPECT_TRUE(shows(run.screen, "そのような生き物はもはやこの世界に存在しない．"));
}

TEST(ReadE2e, TheGenocidePromptTakesAnyTypedBytes) {
    // five answers that name nothing: overlong, a lead byte without its trail, bytes that are
    // no code, control characters, and an empty line; then it gives up
    std::string levels = room("object 23 10 ? genocide\n");
    // (each refusal waits behind --More-- before the next question)
    std::string answers = std::string(300, 'x') + "\n^J\nsp\n" + // overlong
                          "0xA4\nsp\n0xB3\n^J\nsp\n" +           // a lead byte, a blank, a lone one
                          "0xFF\n0xFE\n0x80\n0x8E\n^J\nsp\n" +   // no codes at all
                          "^A\n^B\n0x7F\n^H\n^[\nsp\n" +         // control characters, escape
                          "a\n0xA4\n^J\n^J\nsp\n";               // a name cut inside a character
    game_run run = history_after(levels, greet + "l\n" + read_first() + "sp\n" + answers,
                                 {"いい加減にしろ！"});
    ASSERT_EQ(run.status, 3) << run.out << run.screen;
    EXPECT_TRUE(shows(run.screen, "いい加減にしろ！"));
}

TEST(ReadE2e, ACrystalBallAskedForGoldShowsOnlyTheGold) {
    // a charged ball picked up, applied, and asked for the gold symbol
    std::string levels =
        room("object 23 10 enchantment 3 ( crystal ball\nobject 28 11 $ gold piece\n");
    // (the ball comes into the pack as the hero steps on it; a --More-- follows the hint)
    std::string used = greet + "l\na\n" + letter(0) + "\nsp\n";
    // a hero of the valkyrie's wits gazes into the ball in vain more often than not, as the
    // roll against her intelligence falls: the first of a few clocks on which she is asked
    // what to look for is the one played on
    const char *const hero = "Alice-val-hum-fem";
    long clock = -1;
    game_run run;
    for (long c = 1704067200; c < 1704067200 + 16 * 86400; c += 86400) {
        run = play(levels, used, hero, c);
        ASSERT_EQ(run.status, 3) << run.out;
        if (rows_of(run.screen)[0] == "何を探しますか？") {
            clock = c;
            break;
        }
    }
    ASSERT_NE(clock, -1) << "the ball asked on no clock what to look for\n" << run.screen;
    // the detection clears the map: only the hero and the gold are drawn, with the message
    run = play(levels, used + "$\nsp\n", hero, clock);
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = rows_of(run.screen);
    ASSERT_GT(rows.size(), 12u);
    EXPECT_TRUE(shows(rows[0], "coinsを発見した．"));
    EXPECT_EQ(rows[11].find('|'), std::string::npos) << "the walls are not drawn\n" << run.screen;
    EXPECT_NE(rows[12].find('$'), std::string::npos) << run.screen;
    // then the map comes back
    run = play(levels, used + "$\nsp\nsp\n", hero, clock);
    EXPECT_TRUE(shows(run.screen, "|.<@.......|"));
    // an escape at the question looks at nothing
    run = play(levels, used + "^[\n", hero, clock);
    EXPECT_EQ(rows_of(run.screen)[0], "え？") << run.screen;
}

TEST(ReadE2e, AConfusedGenocideTakesTheReadersOwnKind) {
    std::string levels = room("object 23 10 cursed ? confuse monster\nobject 24 10 ? genocide\n");
    std::string keys = pick_up_and_read(true);
    game_run run;
    for (int more = 0; more < 6; more++) {
        run = play(levels, keys + repeat_key("sp", more));
        if (run.screen.find("ワルキューレを全て一掃した．") != std::string::npos) {
            break;
        }
    }
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, "ワルキューレを全て一掃した．"));
    // the hero's own species (a valkyrie's is her role's) goes, no question asked, and the game
    // ends: the list of genocided species is offered
    run = play(levels, keys + repeat_key("sp", 40) + repeat_key("n", 10) + repeat_key("sp", 10));
    EXPECT_NE(run.status, 3) << run.screen;
    EXPECT_EQ(run.screen.find("どの怪物を虐殺しますか"), std::string::npos) << run.screen;
    run = play(levels, keys + repeat_key("sp", 3) + repeat_key("n", 2));
    EXPECT_TRUE(shows(run.screen, "虐殺した種の一覧を見ますか？"));
}

// A blessed scroll of magic mapping wished for in debug mode and read in a room where nothing
// lies: after the map its detection finds no object, and the scroll is used up once and learnt.
// Of three two are left; the last one goes without being read again (the sanitizer build ends
// the game at a reading of the freed scroll).
TEST(ReadE2e, ABlessedMagicMappingThatFindsNothingIsUsedUpOnce) {
    struct row {
        const char *wish;
        const char *left; // the pack's line of what is left (its kind learnt), or null
    } rows[] = {
        {"3 blessed scrolls of magic mapping", "e - 2枚の地図の巻物"},
        {"blessed scroll of magic mapping", nullptr},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.wish);
        temp_game_dir dir;
        game_run run =
            run_game({"-D", "-n", "-p", "Valkyrie", "-@", "-u", "tolmen"}, dir.path(),
                     {laid_levels(dir, room("")),
                      {"MORVANEOPTIONS", "!autopickup,pettype:none"},
                      {"MORVANE_CLOCK", "1704067200"}},
                     greet + "^W\n" + r.wish + "\n^J\nr\ne\n" + repeat_key("sp", 3) + "i\n");
        ASSERT_EQ(run.status, 3) << run.out << run.screen;
        if (r.left) {
            EXPECT_TRUE(shows(run.screen, r.left)) << run.screen;
        } else {
            EXPECT_FALSE(shows(run.screen, "巻物")) << run.screen;
        }
    }
}

} // namespace
