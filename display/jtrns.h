// Translation table: the English names of game things to their Japanese text, and back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One row of the table. The two link fields chain rows whose English (resp. Japanese) texts
// share a hash bucket; -1 ends a chain. The texts are places in jtrns_text (0: none) rather than
// pointers: a table of pointers would have the loader write every one of its pages at each start.
struct translation_row {
    int32_t kind;
    int32_t enext;
    int32_t jnext;
    int32_t english;
    int32_t japanese;
};

constexpr int JTRNS_ROWS = 1994;
constexpr int JTRNS_BUCKETS = 2047;

// The table proper (JTRNS_ROWS rows and an all-zero end row) and its two indexes. Constant data.
extern const std::array<translation_row, JTRNS_ROWS + 1> jtrns_tab;
// One NUL that stands for no text, then both texts of every row in table order, each with its NUL.
extern const char *const jtrns_text;
extern const std::array<int32_t, JTRNS_BUCKETS> hash_tab;  // by English text
extern const std::array<int32_t, JTRNS_BUCKETS> rhash_tab; // by Japanese text

// 0 turns every English-to-Japanese lookup off (the look command's English-name mode).
extern int trns_flg;
// 1 Japanese mode, 0 English-name mode of the look command.
extern int lang_mode;

// The bucket of a text. The first byte is left out on purpose: names sharing a long tail with a
// different initial (capitalised forms) then land together, and one-byte texts go to bucket 0.
constexpr int jtrns_hash(const char *text) {
    int h = 0;
    if (text == nullptr || text[0] == '\0') {
        return 0;
    }
    for (const char *p = text + 1; *p != '\0'; ++p) {
        h = (3 * h + static_cast<unsigned char>(*p)) % JTRNS_BUCKETS;
    }
    return h;
}

// The rows as written in the data file, before linking.
struct translation_source {
    int32_t kind;
    const char *english;
    const char *japanese;
};

// A row's texts; null for the end row.
inline const char *english_of(const translation_row &r) {
    return r.english != 0 ? jtrns_text + r.english : nullptr;
}
inline const char *japanese_of(const translation_row &r) {
    return r.japanese != 0 ? jtrns_text + r.japanese : nullptr;
}

// Bytes the texts of the source rows take, with the NUL in front.
constexpr size_t jtrns_text_size(const translation_source (&src)[JTRNS_ROWS]) {
    size_t n = 1;
    for (const auto &r : src) {
        for (const char *text : {r.english, r.japanese}) {
            while (*text++ != '\0') {
                ++n;
            }
            ++n;
        }
    }
    return n;
}

// Everything the table file exports, built at compile time from the source rows.
template <size_t TEXT> struct translation_index {
    std::array<translation_row, JTRNS_ROWS + 1> rows;
    std::array<int32_t, JTRNS_BUCKETS> ehead;
    std::array<int32_t, JTRNS_BUCKETS> jhead;
    std::array<char, TEXT> text;
};

// Links the rows as if each were pushed, in table order, on the head of its bucket's chain, so
// every chain runs from the latest row down and a lookup meets the latest match first.
template <size_t TEXT>
constexpr translation_index<TEXT> jtrns_link(const translation_source (&src)[JTRNS_ROWS]) {
    translation_index<TEXT> ix{};
    for (auto &h : ix.ehead) {
        h = -1;
    }
    for (auto &h : ix.jhead) {
        h = -1;
    }
    size_t at = 1; // the place 0 holds a NUL and stands for no text
    auto store = [&](const char *text) {
        auto start = static_cast<int32_t>(at);
        do {
            ix.text[at++] = *text;
        } while (*text++ != '\0');
        return start;
    };
    for (int i = 0; i < JTRNS_ROWS; ++i) {
        int eb = jtrns_hash(src[i].english);
        int jb = jtrns_hash(src[i].japanese);
        int32_t english = store(src[i].english);
        int32_t japanese = store(src[i].japanese);
        ix.rows[i] = translation_row{src[i].kind, ix.ehead[eb], ix.jhead[jb], english, japanese};
        ix.ehead[eb] = i;
        ix.jhead[jb] = i;
    }
    ix.rows[JTRNS_ROWS] = translation_row{0, 0, 0, 0, 0};
    return ix;
}

// Rows of one kind in the source, for the table file's count checks.
constexpr int jtrns_count_kind(const translation_source (&src)[JTRNS_ROWS], int kind) {
    int n = 0;
    for (const auto &r : src) {
        if (r.kind == kind) {
            ++n;
        }
    }
    return n;
}

void init_jtrns();
const char *jtrns_mon(const char *name);
const char *jtrns_mon_gen(const char *name, int female);
const char *jtrns_obj(int kind, const char *name);
const char *etrns_mon(const char *jname);
const char *etrns_obj(int kind, const char *jname);
int set_trns_mode(int v);
int query_lang_mode();
int dotogglelang();
int objclass_to_sym(int oclass);
// Marks the places of `text` (an internal-code text) where a cut would fall inside a name the
// table gives in Japanese: inside[i] is set when a row's Japanese text of two characters or more
// stands in `text` from a character's start before byte i to past it. `inside` holds
// strlen(text) + 1 entries; entries of no name are left as they are.
void jtrns_mark_names(const char *text, bool *inside);
