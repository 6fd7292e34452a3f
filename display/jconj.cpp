// Conjugation of the verbs that messages use, from a table of verbs and their classes.
#include "display/jconj.h"

#include <cstdio>
#include <cstring>

namespace {

// Builds inflected Japanese verbs and adjectives in static buffers. jconj finds the verb's row in
// jconj_tab, keeps the unchanging stem and chooses the kana that follows by the row's type and the
// first kana of the ending. jpast, jpolite, jcan and jcannot call jconj with a fixed ending, but
// the last two first let suru_form replace a final "する". Offsets count bytes, two for each kana or
// kanji.
enum { CONJ_BUF = 1024 };

// jpast, jpolite and the verbs that jcan and jcannot pass on to jconj share conj_buf, so a result
// must be used or copied before the next such call. The other buffers keep their results apart
// from it.
char conj_buf[CONJ_BUF];
char can_buf[CONJ_BUF];
char cannot_buf[CONJ_BUF];
char adj_buf[CONJ_BUF];

// Appends `s` to the result, never past its end; a two-byte character that would not fit
// whole is left out.
void put_piece(char *buf, const char *s, size_t n) {
    size_t len = std::strlen(buf);
    if (len + n >= CONJ_BUF) {
        n = CONJ_BUF - 1 - len;
        // The high bit alone does not tell a first half from a second, so the piece is walked from
        // its start. With 1020 bytes in buf and 6 to add, n becomes 3, k goes 2, 4, and the piece
        // is cut to 2.
        if (n > 0 && (static_cast<unsigned char>(s[n - 1]) & 0x80)) {
            size_t k = 0;
            while (k < n) {
                k += (static_cast<unsigned char>(s[k]) & 0x80) ? 2 : 1;
            }
            if (k > n) {
                n -= 1;
            }
        }
    }
    std::memcpy(buf + len, s, n);
    buf[len + n] = '\0';
}

void puts_(char *buf, const char *s) {
    put_piece(buf, s, std::strlen(s));
}

bool begins(const char *text, const char *kana) {
    return std::strncmp(text, kana, 2) == 0;
}

// True when byte `n` of `text` starts a character (text is walked from its start).
bool at_boundary(const char *text, size_t n) {
    size_t i = 0;
    while (i < n && text[i]) {
        i += (static_cast<unsigned char>(text[i]) & 0x80) ? 2 : 1;
    }
    return i == n;
}

const jconj_row *conj_row_for(const char *verb) {
    for (const jconj_row *r = jconj_tab; r->verb; r++) {
        if (std::strcmp(r->verb, verb) == 0) {
            return r;
        }
    }
    // Compounds take the row of their last part: "飛び出す" has no row of its own but ends in "出す".
    // The first row that fits wins, not the longest, so table order counts. at_boundary rejects a
    // match that begins inside a character.
    size_t len = std::strlen(verb);
    for (const jconj_row *r = jconj_tab; r->verb; r++) {
        size_t rl = std::strlen(r->verb);
        if (rl < len && std::strcmp(verb + len - rl, r->verb) == 0 && at_boundary(verb, len - rl)) {
            return r;
        }
    }
    return nullptr;
}

const char *kana(const jconj_row *r, int vowel) {
    // vowel runs from 0 for "a" to 4 for "o": column KA, 5, with vowel 1 gives entry 6, "き".
    return hira_tab[r->column + vowel];
}

} // namespace

// Each row needs five entries for column + vowel to work, so the gaps in the "や" and "わ" rows are
// filled with plain vowels; "使う" relies on this for "使います".
const char *const hira_tab[] = {
    "あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ",
    "た", "ち", "つ", "て", "と", "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "へ", "ほ",
    "ま", "み", "む", "め", "も", "や", "い", "ゆ", "え", "よ", "ら", "り", "る", "れ", "ろ",
    "わ", "い", "う", "え", "お", "が", "ぎ", "ぐ", "げ", "ご", "ざ", "じ", "ず", "ぜ", "ぞ",
    "だ", "ぢ", "づ", "で", "ど", "ば", "び", "ぶ", "べ", "ぼ", "ぱ", "ぴ", "ぷ", "ぺ", "ぽ",
};
static_assert(sizeof(hira_tab) / sizeof(hira_tab[0]) == 75);

namespace {
// where each kana row starts in hira_tab
enum {
    A = 0,
    KA = 5,
    SA = 10,
    TA = 15,
    NA = 20,
    HA = 25,
    MA = 30,
    RA = 40,
    WA = 45,
    GA = 50,
    BA = 65
};
} // namespace

// The row with a null verb ends both searches. jconj reads column and subtype only for type 0.
const jconj_row jconj_tab[] = {
    {"あける", KA, 2, 0}, {"開ける", KA, 2, 0},     {"いれる", RA, 2, 0},
    {"入れる", RA, 2, 0}, {"浮く", KA, 0, 3},       {"打つ", TA, 0, 2},
    {"置く", KA, 0, 3},   {"納める", MA, 2, 0},     {"落ちる", TA, 1, 0},
    {"落す", SA, 0, 0},   {"書く", KA, 0, 3},       {"かける", KA, 1, 0},
    {"かぶる", RA, 0, 2}, {"構える", A, 2, 0},      {"噛みつく", KA, 0, 3},
    {"刻む", MA, 0, 1},   {"着る", KA, 1, 0},       {"来る", KA, 4, 0},
    {"斬る", RA, 0, 2},   {"砕く", KA, 0, 3},       {"加える", A, 2, 0},
    {"こする", RA, 0, 2}, {"こます", SA, 0, 0},     {"込む", MA, 0, 1},
    {"殺す", SA, 0, 0},   {"壊す", SA, 0, 0},       {"捧げる", KA, 2, 0},
    {"錆びる", BA, 1, 0}, {"死ぬ", NA, 0, 1},       {"滑る", RA, 0, 2},
    {"する", SA, 3, 0},   {"出す", SA, 0, 0},       {"食べる", HA, 2, 0},
    {"使う", WA, 0, 2},   {"つける", KA, 2, 0},     {"つまずく", KA, 0, 3},
    {"出る", NA, 2, 0},   {"解く", KA, 0, 3},       {"溶ける", KA, 2, 0},
    {"とばす", SA, 0, 0}, {"飛ぶ", BA, 0, 1},       {"取る", RA, 0, 2},
    {"投げる", GA, 2, 0}, {"名づける", KA, 2, 0},   {"握る", RA, 0, 2},
    {"脱ぐ", GA, 0, 3},   {"濡らす", SA, 0, 0},     {"塗る", RA, 0, 2},
    {"飲む", MA, 0, 1},   {"はいずる", RA, 0, 2},   {"履く", KA, 0, 3},
    {"はさむ", MA, 0, 1}, {"はずす", SA, 0, 0},     {"外す", SA, 0, 0},
    {"はめる", MA, 1, 0}, {"浸す", SA, 0, 0},       {"ひっかける", KA, 2, 0},
    {"拾う", WA, 0, 2},   {"踏む", MA, 0, 1},       {"振りかざす", SA, 0, 0},
    {"掘る", RA, 0, 2},   {"巻く", KA, 0, 3},       {"守る", RA, 0, 2},
    {"回す", SA, 0, 0},   {"身につける", KA, 2, 0}, {"持つ", TA, 0, 2},
    {"燃やす", SA, 0, 0}, {"焼く", KA, 0, 3},       {"呼ぶ", BA, 0, 1},
    {"読む", MA, 0, 1},   {nullptr, 0, 0, 0},
};
static_assert(sizeof(jconj_tab) / sizeof(jconj_tab[0]) == 71, "70 verbs and the end row");

const char *jconj(const char *verb, const char *ending) {
    const jconj_row *r = conj_row_for(verb);
    if (!r) {
        return verb;
    }
    size_t len = std::strlen(verb);
    char *buf = conj_buf;
    buf[0] = '\0';

    // "と" follows the plain form whatever the type, so it is handled before the switch: "飲むと".
    if (begins(ending, "と")) {
        puts_(buf, verb);
        puts_(buf, ending);
        return buf;
    }
    switch (r->type) {
    case 0: {
        // the verb without its last kana, then the changed kana and the ending
        put_piece(buf, verb, len >= 2 ? len - 2 : 0);
        if (begins(ending, "な")) {
            puts_(buf, kana(r, 0));
            puts_(buf, ending);
        } else if (begins(ending, "た") || begins(ending, "て")) {
            static const char *const change[] = {nullptr, "ん", "っ", "い"};
            if (r->subtype == 0) {
                puts_(buf, kana(r, 1));
            } else if (r->subtype >= 1 && r->subtype <= 3) {
                puts_(buf, change[r->subtype]);
            } else {
                put_piece(buf, verb + len - 2, 2);
            }
            size_t at = std::strlen(buf);
            puts_(buf, ending);
            // After "ん", or after "い" from a "ぐ" verb, the ending is voiced. Adding one to its
            // second byte turns "た" into "だ": "飲む" gives "飲んだ" and "脱ぐ" gives "脱いだ", while "書く" in
            // row KA stays "書いた". buf[at] is zero when nothing fitted.
            if ((r->subtype == 1 || (r->subtype == 3 && r->column >= GA)) && buf[at]) {
                buf[at + 1] = char(buf[at + 1] + 1);
            }
        } else if (begins(ending, "ば")) {
            puts_(buf, kana(r, 3));
            puts_(buf, ending);
        } else if (begins(ending, "れ")) {
            // The changed kana takes the place of "れ", which ending + 2 skips: "飲む" with "れる"
            // becomes "飲める".
            puts_(buf, kana(r, 3));
            puts_(buf, ending + 2);
        } else if (begins(ending, "ま") || begins(ending, "は")) {
            puts_(buf, kana(r, 1));
            puts_(buf, ending);
        } else if (begins(ending, "よ")) {
            puts_(buf, kana(r, 4));
            puts_(buf, ending + 2);
        } else {
            // An ending with no rule here is dropped and the plain verb comes back.
            buf[0] = '\0';
            puts_(buf, verb);
        }
        return buf;
    }
    case 3: {
        size_t stem = len >= 4 ? len - 4 : 0;
        put_piece(buf, verb, stem);
        if (begins(ending, "な") || begins(ending, "ま") || begins(ending, "は") ||
            begins(ending, "た") || begins(ending, "て") || begins(ending, "よ")) {
            puts_(buf, "し");
            puts_(buf, ending);
        } else if (begins(ending, "ば") || std::strncmp(ending, "れば", 4) == 0) {
            puts_(buf, "すれば");
        } else {
            buf[0] = '\0';
            puts_(buf, verb);
        }
        return buf;
    }
    case 1:
    case 2:
    case 4:
        put_piece(buf, verb, len >= 2 ? len - 2 : 0);
        if (begins(ending, "ば")) {
            puts_(buf, "れ");
            puts_(buf, ending);
        } else if (std::strncmp(ending, "れば", 4) == 0) {
            // Tested before the plain "れ" below; otherwise type 2 would insert "ら" and make
            // "食べられば".
            puts_(buf, ending);
        } else if (begins(ending, "れ")) {
            if (r->type == 2) {
                puts_(buf, "ら");
            }
            puts_(buf, ending);
        } else {
            puts_(buf, ending);
        }
        return buf;
    default:
        buf[0] = '\0';
        puts_(buf, verb);
        return buf;
    }
}

const char *jpast(const char *verb) {
    return jconj(verb, "た");
}

const char *jpolite(const char *verb) {
    return jconj(verb, "ます");
}

namespace {

// The "suru" verbs take a form of "dekiru" in place of their "suru".
const char *suru_form(const char *verb, const char *dekiru, char *buf) {
    size_t len = std::strlen(verb);
    // jconj has no "れる" form for type 3, so these verbs switch to another word: "攻撃する" becomes
    // "攻撃できる". Null sends the caller on to jconj.
    if (len < 4 || std::strcmp(verb + len - 4, "する") != 0) {
        return nullptr;
    }
    buf[0] = '\0';
    put_piece(buf, verb, len - 4);
    puts_(buf, dekiru);
    return buf;
}

} // namespace

const char *jcan(const char *verb) {
    if (const char *s = suru_form(verb, "できる", can_buf)) {
        return s;
    }
    return jconj(verb, "れる");
}

const char *jcannot(const char *verb) {
    if (const char *s = suru_form(verb, "できない", cannot_buf)) {
        return s;
    }
    return jconj(verb, "れない");
}

const char *jconj_adj(const char *adjective) {
    size_t len = std::strlen(adjective);
    adj_buf[0] = '\0';
    if (len >= 2) {
        const char *last = adjective + len - 2;
        // "赤い" becomes "赤く" and, below, "静かな" becomes "静かに"; an adjective with another ending is
        // copied unchanged.
        if (std::strcmp(last, "い") == 0) {
            put_piece(adj_buf, adjective, len - 2);
            puts_(adj_buf, "く");
            return adj_buf;
        }
        if (std::strcmp(last, "だ") == 0 || std::strcmp(last, "な") == 0 ||
            std::strcmp(last, "の") == 0) {
            put_piece(adj_buf, adjective, len - 2);
            puts_(adj_buf, "に");
            return adj_buf;
        }
    }
    puts_(adj_buf, adjective);
    return adj_buf;
}
