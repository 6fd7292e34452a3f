// Translation table: the English names of game things to their Japanese text, and back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One row of the table. The two link fields chain rows whose English (resp. Japanese) texts
// share a hash bucket; -1 ends a chain. The texts are kept as offsets into one block of text,
// not as pointers: a table of pointers would be written over by the loader at every start
// (16 pages of it), one of offsets stays on the program's file until it is read.
struct translation_row {
    int32_t kind;
    int32_t enext;
    int32_t jnext;
    uint32_t english; // 0 in the end row, which has no texts
    uint32_t japanese;
};

constexpr int JTRNS_ROWS = 1994;
constexpr int JTRNS_BUCKETS = 2047;

// The table proper (JTRNS_ROWS rows and an all-zero end row) and its two indexes. Constant data.
extern const std::array<translation_row, JTRNS_ROWS + 1> jtrns_tab;
// The texts of a row; null for the end row.
const char *jtrns_english(const translation_row &r);
const char *jtrns_japanese(const translation_row &r);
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

constexpr size_t jtrns_length(const char *text) {
    size_t n = 0;
    while (text[n] != '\0') {
        ++n;
    }
    return n;
}

// Bytes of the block of text: a NUL at offset 0 (no row's text starts there), then every
// row's two texts with their NULs, in table order.
constexpr size_t jtrns_text_bytes(const translation_source (&src)[JTRNS_ROWS]) {
    size_t n = 1;
    for (const auto &r : src) {
        n += jtrns_length(r.english) + 1 + jtrns_length(r.japanese) + 1;
    }
    return n;
}

// Everything the table file exports, built at compile time from the source rows.
template <size_t TEXT_BYTES> struct translation_index {
    std::array<translation_row, JTRNS_ROWS + 1> rows;
    std::array<int32_t, JTRNS_BUCKETS> ehead;
    std::array<int32_t, JTRNS_BUCKETS> jhead;
    std::array<char, TEXT_BYTES> text;
};

// Links the rows as if each were pushed, in table order, on the head of its bucket's chain, so
// every chain runs from the latest row down and a lookup meets the latest match first.
template <size_t TEXT_BYTES>
constexpr translation_index<TEXT_BYTES> jtrns_link(const translation_source (&src)[JTRNS_ROWS]) {
    translation_index<TEXT_BYTES> ix{};
    uint32_t used = 1;
    auto put = [&](const char *text) {
        uint32_t at = used;
        for (size_t k = 0; text[k] != '\0'; ++k) {
            ix.text[used++] = text[k];
        }
        ix.text[used++] = '\0';
        return at;
    };
    for (auto &h : ix.ehead) {
        h = -1;
    }
    for (auto &h : ix.jhead) {
        h = -1;
    }
    for (int i = 0; i < JTRNS_ROWS; ++i) {
        int eb = jtrns_hash(src[i].english);
        int jb = jtrns_hash(src[i].japanese);
        uint32_t english = put(src[i].english);
        uint32_t japanese = put(src[i].japanese);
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
