// Lookups in the translation table, both ways, and the look command's language switch.
#include "display/jtrns.h"

#include <cstring>
#include <vector>

#include "display/pline.h"

int trns_flg = 1;
int lang_mode = 1;

namespace {

// Walks one index from the bucket of text; the first row met is the latest matching one.
const char *walk(const char *text, int kind, bool reverse) {
    int b = (reverse ? rhash_tab : hash_tab)[jtrns_hash(text)];
    while (b != -1) {
        const translation_row &r = jtrns_tab[b];
        if (kind == ' ' || kind == r.kind) {
            const char *key = reverse ? japanese_of(r) : english_of(r);
            if (std::strcmp(key, text) == 0) {
                // Screen words, skills and techniques are never typed back by the player.
                bool hidden = reverse && (r.kind == 'S' || r.kind == 'K' || r.kind == 'T');
                if (!hidden) {
                    return reverse ? english_of(r) : japanese_of(r);
                }
            }
        }
        b = reverse ? r.jnext : r.enext;
    }
    return nullptr;
}

struct were_form {
    const char *english; // lower-case spelling; the capitalised one is accepted too
    const char *male;
    const char *female;
};

constexpr std::array<were_form, 7> were_forms = {{
    {"werejackal", "ジャッカル男", "ジャッカル女"},
    {"werewolf", "狼男", "狼女"},
    {"wererat", "ねずみ男", "ねずみ女"},
    {"werepanther", "豹男", "豹女"},
    {"weretiger", "虎男", "虎女"},
    {"werespider", "蜘蛛男", "蜘蛛女"},
    {"weresnake", "蛇男", "蛇女"},
}};

// name equals word, or word with only its first letter in capitals.
bool same_or_capitalised(const char *name, const char *word) {
    if (name[0] != word[0] && name[0] != word[0] - 'a' + 'A') {
        return false;
    }
    return std::strcmp(name + 1, word + 1) == 0;
}

} // namespace

void init_jtrns() {
    // The indexes are linked when the program is built; nothing is left to do at start-up.
}

const char *jtrns_mon(const char *name) {
    if (name == nullptr || trns_flg == 0) {
        return name;
    }
    const char *j = walk(name, '@', false);
    return j != nullptr ? j : name;
}

const char *jtrns_mon_gen(const char *name, int female) {
    if (name == nullptr || trns_flg == 0) {
        return name;
    }
    for (const were_form &w : were_forms) {
        if (same_or_capitalised(name, w.english)) {
            return female ? w.female : w.male;
        }
    }
    return jtrns_mon(name);
}

const char *jtrns_obj(int kind, const char *name) {
    if (name == nullptr || trns_flg == 0) {
        return name;
    }
    const char *j = walk(name, kind, false);
    return j != nullptr ? j : name;
}

const char *etrns_mon(const char *jname) {
    if (jname == nullptr) {
        return jname;
    }
    const char *e = walk(jname, '@', true);
    return e != nullptr ? e : jname;
}

const char *etrns_obj(int kind, const char *jname) {
    if (jname == nullptr) {
        return jname;
    }
    const char *e = walk(jname, kind, true);
    return e != nullptr ? e : jname;
}

int set_trns_mode(int v) {
    trns_flg = v;
    return trns_flg;
}

int query_lang_mode() {
    return lang_mode;
}

int dotogglelang() {
    lang_mode = lang_mode == 0 ? 1 : 0;
    pline(lang_mode == 1 ? "日本語モード" : "オリジナルモード");
    return 0;
}

int objclass_to_sym(int oclass) {
    // Row kinds follow the class symbols, but armour rows use ']' and the boulder, statue and
    // venom rows use '\'', so those classes map to the kinds their rows really carry.
    static constexpr std::array<char, 18> kinds = {
        ' ', ']', ')', ']', '=', '"', '(', '%', '!', '?', '+', '/', '$', '*', '\'', '0', '_', '\'',
    };
    if (oclass < 1 || oclass >= static_cast<int>(kinds.size())) {
        return ' ';
    }
    return kinds[oclass];
}

void jtrns_mark_names(const char *text, bool *inside) {
    const size_t len = std::strlen(text);
    // where each character starts: a byte with the high bit begins a two-byte one
    std::vector<bool> starts(len + 1, false);
    for (size_t i = 0; i < len; i += (static_cast<unsigned char>(text[i]) & 0x80) ? 2 : 1) {
        starts[i] = true;
    }
    for (int r = 0; r < JTRNS_ROWS; r++) {
        const char *name = japanese_of(jtrns_tab[size_t(r)]);
        const size_t n = name ? std::strlen(name) : 0;
        if (n < 4) {
            continue; // one character is cut nowhere
        }
        for (const char *at = std::strstr(text, name); at; at = std::strstr(at + 1, name)) {
            const size_t from = size_t(at - text);
            if (!starts[from]) {
                continue; // the bytes of a name met across two characters of another word
            }
            for (size_t i = from + 1; i < from + n; i++) {
                inside[i] = true;
            }
        }
    }
}
