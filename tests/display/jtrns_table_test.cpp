// Rules over the whole translation table: groups, hash chains, and every row found both ways.
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/jtrns.h"
#include "support/seen.h"

namespace {

std::string row_trace(int i) {
    const translation_row &r = jtrns_tab[i];
    return "row " + std::to_string(i) + " '" + std::string(1, static_cast<char>(r.kind)) + "' " +
           jtrns_english(r);
}

bool hidden_from_reverse(int kind) {
    return kind == 'S' || kind == 'K' || kind == 'T';
}

bool ends_with(const char *text, const char *tail) {
    size_t n = std::strlen(text);
    size_t m = std::strlen(tail);
    return n >= m && std::strcmp(text + n - m, tail) == 0;
}

TEST(JtrnsTable, KindGroupsStandInTheirOrderWithTheirCounts) {
    const std::vector<std::pair<int, int>> groups = {
        {'@', 786}, {')', 150}, {']', 134}, {'=', 69}, {'"', 30}, {'(', 81}, {'%', 39}, {'!', 63},
        {'?', 50},  {'+', 122}, {'/', 63},  {'$', 1},  {'*', 48}, {'\'', 2}, {'0', 1},  {'_', 1},
        {'\'', 3},  {')', 5},   {'(', 2},   {')', 1},  {']', 3},  {'%', 2},  {'!', 1},  {'A', 68},
        {'d', 20},  {'S', 135}, {'^', 25},  {'K', 47}, {'T', 42},
    };
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < JTRNS_ROWS; ++i) {
        int k = jtrns_tab[i].kind;
        if (runs.empty() || runs.back().first != k) {
            runs.push_back({k, 0});
        }
        ++runs.back().second;
    }
    EXPECT_EQ(runs, groups);

    const std::map<int, int> totals = {
        {'@', 786}, {')', 156}, {']', 137}, {'=', 69}, {'"', 30}, {'(', 83}, {'%', 41}, {'!', 64},
        {'?', 50},  {'+', 122}, {'/', 63},  {'$', 1},  {'*', 48}, {'\'', 5}, {'0', 1},  {'_', 1},
        {'A', 68},  {'d', 20},  {'S', 135}, {'^', 25}, {'K', 47}, {'T', 42},
    };
    std::map<int, int> counted;
    for (int i = 0; i < JTRNS_ROWS; ++i) {
        ++counted[jtrns_tab[i].kind];
    }
    EXPECT_EQ(counted, totals);

    const translation_row &end = jtrns_tab[JTRNS_ROWS];
    EXPECT_EQ(end.kind, 0);
    EXPECT_EQ(end.enext, 0);
    EXPECT_EQ(end.jnext, 0);
    EXPECT_EQ(jtrns_english(end), nullptr);
    EXPECT_EQ(jtrns_japanese(end), nullptr);
    EXPECT_STREQ(jtrns_english(jtrns_tab[0]), "player");
    EXPECT_TEXT_EQ(jtrns_japanese(jtrns_tab[0]), "あなた");
}

// Walks every chain of one index: each row must sit on exactly one chain, in the bucket of its
// own text, with indexes falling from the chain's head to its end.
void check_index(const std::array<int32_t, JTRNS_BUCKETS> &heads, bool japanese, int max_chain) {
    std::vector<int> seen(JTRNS_ROWS, 0);
    for (int b = 0; b < JTRNS_BUCKETS; ++b) {
        int len = 0;
        int prev = JTRNS_ROWS;
        for (int i = heads[b]; i != -1;) {
            ASSERT_GE(i, 0);
            ASSERT_LT(i, prev) << "bucket " << b;
            const translation_row &r = jtrns_tab[i];
            EXPECT_EQ(jtrns_hash(japanese ? jtrns_japanese(r) : jtrns_english(r)), b)
                << row_trace(i);
            ++seen[i];
            ++len;
            prev = i;
            i = japanese ? r.jnext : r.enext;
        }
        EXPECT_LE(len, max_chain) << "bucket " << b;
    }
    for (int i = 0; i < JTRNS_ROWS; ++i) {
        EXPECT_EQ(seen[i], 1) << row_trace(i);
    }
}

TEST(JtrnsTable, EveryRowIsOnOneChainOfEachIndexLatestFirst) {
    {
        SCOPED_TRACE("English index");
        check_index(hash_tab, false, 7);
    }
    {
        SCOPED_TRACE("Japanese index");
        check_index(rhash_tab, true, 7);
    }
    int empty = 0;
    for (int h : hash_tab) {
        empty += h == -1;
    }
    EXPECT_EQ(empty, 865);
}

TEST(JtrnsTable, EnglishIsUniqueWithinAKindAndEveryRowIsFoundByIt) {
    std::set<std::pair<int, std::string>> names;
    for (int i = 0; i < JTRNS_ROWS; ++i) {
        const translation_row &r = jtrns_tab[i];
        SCOPED_TRACE(row_trace(i));
        ASSERT_NE(jtrns_english(r), nullptr);
        ASSERT_NE(jtrns_japanese(r), nullptr);
        EXPECT_NE(jtrns_japanese(r)[0], '\0');
        EXPECT_TRUE(names.insert({r.kind, jtrns_english(r)}).second) << "English twice in its kind";
        const char *got =
            r.kind == '@' ? jtrns_mon(jtrns_english(r)) : jtrns_obj(r.kind, jtrns_english(r));
        EXPECT_EQ(got, jtrns_japanese(r));
    }
}

// The latest row after (or at) row i that the reverse walk could return for text.
int latest_reverse_match(int kind, const char *text) {
    int found = -1;
    for (int j = 0; j < JTRNS_ROWS; ++j) {
        const translation_row &r = jtrns_tab[j];
        if ((kind == ' ' || r.kind == kind) && !hidden_from_reverse(r.kind) &&
            std::strcmp(jtrns_japanese(r), text) == 0) {
            found = j;
        }
    }
    return found;
}

TEST(JtrnsTable, EveryJapaneseTextMapsBackToItsEnglish) {
    for (int i = 0; i < JTRNS_ROWS; ++i) {
        const translation_row &r = jtrns_tab[i];
        SCOPED_TRACE(row_trace(i));
        const char *by_kind =
            r.kind == '@' ? etrns_mon(jtrns_japanese(r)) : etrns_obj(r.kind, jtrns_japanese(r));
        if (hidden_from_reverse(r.kind)) {
            EXPECT_EQ(by_kind, jtrns_japanese(r));
            continue;
        }
        // Rows sharing one Japanese text within a kind (role names in two cases, trap spellings)
        // give the latest of them; all others give their own English back.
        int want = latest_reverse_match(r.kind, jtrns_japanese(r));
        ASSERT_GE(want, i);
        EXPECT_EQ(by_kind, jtrns_english(jtrns_tab[want]));
        EXPECT_EQ(etrns_obj(' ', jtrns_japanese(r)),
                  jtrns_english(jtrns_tab[latest_reverse_match(' ', jtrns_japanese(r))]));
    }
}

TEST(JtrnsTable, ObjectNamesArePhrasedAsTheNamingCodeJoinsThem) {
    int labels = 0;
    int potion_looks = 0;
    bool in_potion_looks = false;
    for (int i = 0; i < JTRNS_ROWS; ++i) {
        const translation_row &r = jtrns_tab[i];
        SCOPED_TRACE(row_trace(i));
        // Potion appearances follow the actual names, starting at "ruby"; the naming code puts
        // the noun behind them, so they must not carry it themselves.
        if (r.kind == '!' && std::strcmp(jtrns_english(r), "ruby") == 0) {
            in_potion_looks = true;
        } else if (r.kind != '!') {
            in_potion_looks = false;
        }
        if (in_potion_looks) {
            EXPECT_TEXT_EQ(std::strstr(jtrns_japanese(r), "薬"), nullptr);
            ++potion_looks;
        }
        switch (r.kind) {
        case '=':
            // Rings are whole noun phrases.
            EXPECT_TRUE(ends_with(jtrns_japanese(r), "指輪"));
            break;
        case '+':
            if (std::strcmp(jtrns_english(r), "Book of the Dead") != 0) {
                EXPECT_TRUE(ends_with(jtrns_japanese(r), "魔法書"));
            }
            break;
        case '/':
            EXPECT_TRUE(ends_with(jtrns_japanese(r), "杖"));
            break;
        case '?': {
            bool label = jtrns_english(r)[0] >= 'A' && jtrns_english(r)[0] <= 'Z';
            if (label) {
                std::string want = std::string("『") + jtrns_english(r) + "』と書かれた巻物";
                EXPECT_EQ(std::string(jtrns_japanese(r)), want);
                ++labels;
            }
            break;
        }
        default:
            break;
        }
    }
    EXPECT_EQ(labels, 25);
    EXPECT_EQ(potion_looks, 31);
}

TEST(JtrnsTable, WishWordsDoNotHideInsideNames) {
    // The wish parser rewrites these words wherever it meets them, before it translates a name
    // back; a name holding one could never be wished for in Japanese. The three names that the
    // parser takes whole before rewriting are the exceptions.
    const char *words[] = {
        "と名づけられた", "と呼ばれる", "という名の",   "と言う名の",   "ホウレン草の",
        "の死体",         "の死骸",     "の像",         "の人形",       "の卵",
        "の缶",           "祝福された", "聖水",         "聖なる",       "呪われた",
        "不浄な",         "見える",     "透明な",       "錆びない",     "腐食しない",
        "燃えない",       "傷つかない", "安定した",     "光っている",   "燃えている",
        "消えている",     "真っ白な",   "毒の塗られた", "油の塗られた", "脂の塗られた",
        "とても",         "かなり",     "錆びた",       "腐食した",     "腐った",
        "傷ついた",       "燃えた",     "焦げた",       "食べかけの",   "吸いかけの",
        "吸い尽くされた", "歴史的な",   "薄い",         "薄まった",     "空の",
        "空っぽの",       "一式",
    };
    const std::set<std::string> taken_whole = {"聖なる冠", "アエスキュラピスの杖", "脂の缶"};
    for (int i = 0; i < JTRNS_ROWS; ++i) {
        const translation_row &r = jtrns_tab[i];
        if (hidden_from_reverse(r.kind) || taken_whole.count(jtrns_japanese(r)) != 0) {
            continue;
        }
        for (const char *w : words) {
            EXPECT_EQ(std::strstr(jtrns_japanese(r), w), nullptr)
                << row_trace(i) << " holds a wish word";
        }
    }
}

} // namespace
