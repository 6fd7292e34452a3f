// Builds the help database "data" from its UTF-8 sources: the entries are converted to EUC-JP,
// their text folded to the window's width, and the index of keys and text offsets written in
// front of the text.
//
//   dataindex <output> <source> [<source> ...]
//
// A source holds entries: one or more key lines, then the entry's text, every text line
// beginning with a tab. A key is a pattern matched against a lower-cased name ('*' any run,
// '?' any one character); a key beginning with '~' excludes the entry for the names it matches.
// Lines beginning with '#' and empty lines are left out. A text line of a tab alone is an empty
// line of the entry.
//
// The product: line 1 a title, line 2 the offset of the text part in hexadecimal, the index
// (key lines, each entry's closed by "offset,count" relative to the text part), a line ".",
// then the text part, each line still beginning with its tab.
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr size_t MAX_LINE = 254;  // bytes of a line of the product, newline not counted
constexpr size_t TEXT_WIDTH = 76; // columns of folded text (a two-byte character takes two)
constexpr size_t TEXT_SLACK = 2;  // closing punctuation may hang past the width

struct entry {
    std::vector<std::string> keys;
    std::vector<std::string> text; // folded, each without its tab
    std::string where;             // file:line of the first key
};

std::string g_error;

bool fail(const std::string &where, const std::string &what) {
    g_error = where + ": " + what;
    return false;
}

// UTF-8 to EUC-JP; false when a character has no EUC-JP code.
bool to_euc(iconv_t cd, const std::string &in, std::string &out) {
    out.clear();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::vector<char> src(in.begin(), in.end());
    char *ip = src.data();
    size_t il = src.size();
    char buf[4096];
    while (il > 0) {
        char *op = buf;
        size_t ol = sizeof buf;
        size_t r = iconv(cd, &ip, &il, &op, &ol);
        out.append(buf, static_cast<size_t>(op - buf));
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            return false;
        }
    }
    return true;
}

bool lead_byte(unsigned char c) {
    return c >= 0x80;
}

// The characters that must not begin a folded line.
bool closing(const std::string &s, size_t i) {
    static const char *const marks[] = {"．", "，", "。", "、", "」", "』", "）", "！", "？", "ー",
                                        "…",  "・", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ",
                                        "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ"};
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (!lead_byte(c)) {
        return std::strchr(".,)!?:;", c) != nullptr;
    }
    static std::vector<std::string> euc;
    if (euc.empty()) {
        iconv_t cd = iconv_open("EUC-JP", "UTF-8");
        for (const char *m : marks) {
            std::string e;
            to_euc(cd, m, e);
            euc.push_back(e);
        }
        iconv_close(cd);
    }
    for (const auto &e : euc) {
        if (s.compare(i, e.size(), e) == 0) {
            return true;
        }
    }
    return false;
}

bool word_byte(unsigned char c) {
    return c < 0x80 && c > ' ';
}

// Folds one paragraph (EUC-JP) into lines of at most TEXT_WIDTH columns. Two-byte characters
// are never split, nor runs of ASCII that fit a line; closing punctuation stays on the line
// before it.
std::vector<std::string> fold(const std::string &para) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        // the next unit: a two-byte character, or a run of visible ASCII, or one blank
        size_t n;
        if (lead_byte(static_cast<unsigned char>(para[i]))) {
            n = (static_cast<unsigned char>(para[i]) == 0x8F) ? 3 : 2;
        } else if (word_byte(static_cast<unsigned char>(para[i]))) {
            n = 0;
            while (i + n < para.size() && word_byte(static_cast<unsigned char>(para[i + n]))) {
                n++;
            }
            if (n > TEXT_WIDTH) {
                n = TEXT_WIDTH; // a run longer than a line is cut
            }
        } else {
            n = 1;
        }
        std::string unit = para.substr(i, n);
        bool hang = closing(para, i) && line.size() + unit.size() <= TEXT_WIDTH + TEXT_SLACK;
        if (line.size() + unit.size() > TEXT_WIDTH && !hang && !line.empty()) {
            while (!line.empty() && line.back() == ' ') {
                line.pop_back();
            }
            lines.push_back(line);
            line.clear();
            if (unit == " ") {
                i += n;
                continue;
            }
        }
        line += unit;
        i += n;
    }
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

bool check_key(const std::string &where, const std::string &key) {
    std::string pattern = key[0] == '~' ? key.substr(1) : key;
    if (pattern.empty()) {
        return fail(where, "an empty key");
    }
    if (key[0] >= '0' && key[0] <= '9') {
        return fail(where, "a key may not begin with a digit (it would read as an offset line)");
    }
    if (key[0] == '.') {
        return fail(where, "a key may not begin with '.' (it would end the index)");
    }
    if (pattern[0] == ' ' || pattern.back() == ' ') {
        return fail(where, "a key with blanks at its ends never matches");
    }
    for (unsigned char c : pattern) {
        if (c >= 'A' && c <= 'Z') {
            return fail(where, "a key with upper-case letters never matches a lower-cased name");
        }
        if (c < ' ' || c == 0x7F) {
            return fail(where, "a control character in a key");
        }
    }
    if (key.size() > MAX_LINE) {
        return fail(where, "a key longer than " + std::to_string(MAX_LINE) + " bytes");
    }
    return true;
}

bool read_source(const char *path, iconv_t cd, std::vector<entry> &entries,
                 std::map<std::string, std::string> &seen) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return fail(path, "cannot read");
    }
    std::string raw;
    int lineno = 0;
    entry cur;
    bool in_text = false;
    auto close_entry = [&]() -> bool {
        if (!cur.keys.empty()) {
            if (cur.text.empty()) {
                return fail(cur.where, "key lines with no text after them");
            }
            entries.push_back(std::move(cur));
        }
        cur = entry();
        in_text = false;
        return true;
    };
    while (std::getline(in, raw)) {
        lineno++;
        std::string where = std::string(path) + ":" + std::to_string(lineno);
        if (!raw.empty() && raw.back() == '\r') {
            return fail(where, "a carriage return at the end of the line");
        }
        if (raw.empty() || raw[0] == '#') {
            continue;
        }
        std::string line;
        if (!to_euc(cd, raw, line)) {
            return fail(where, "a character outside the game's character set");
        }
        if (line[0] == '\t') {
            if (cur.keys.empty()) {
                return fail(where, "text with no key line before it");
            }
            in_text = true;
            std::string para = line.substr(1);
            if (para.find('\t') != std::string::npos) {
                return fail(where, "a tab inside the text");
            }
            for (const auto &l : fold(para)) {
                cur.text.push_back(l);
            }
            continue;
        }
        if (in_text && !close_entry()) {
            return false;
        }
        if (!check_key(where, line)) {
            return false;
        }
        if (line[0] != '~') {
            auto it = seen.find(line);
            if (it != seen.end()) {
                return fail(where, "the key \"" + raw + "\" is already given at " + it->second);
            }
            seen[line] = where;
        }
        if (cur.keys.empty()) {
            cur.where = where;
        }
        cur.keys.push_back(line);
    }
    return close_entry();
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output> <source> [<source> ...]\n", argv[0]);
        return 2;
    }
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "%s: no UTF-8 to EUC-JP conversion here\n", argv[0]);
        return 1;
    }
    std::vector<entry> entries;
    std::map<std::string, std::string> seen;
    for (int i = 2; i < argc; i++) {
        if (!read_source(argv[i], cd, entries, seen)) {
            std::fprintf(stderr, "%s\n", g_error.c_str());
            iconv_close(cd);
            return 1;
        }
    }
    iconv_close(cd);
    if (entries.empty()) {
        std::fprintf(stderr, "%s: no entries\n", argv[0]);
        return 1;
    }

    std::string index, text;
    for (const auto &e : entries) {
        for (const auto &k : e.keys) {
            index += k + "\n";
        }
        index += std::to_string(text.size()) + "," + std::to_string(e.text.size()) + "\n";
        for (const auto &l : e.text) {
            if (l.size() + 1 > MAX_LINE) {
                std::fprintf(stderr, "%s: a text line longer than %zu bytes\n", e.where.c_str(),
                             MAX_LINE);
                return 1;
            }
            text += "\t" + l + "\n";
        }
    }
    index += ".\n";
    const std::string title = "Morvane help database\n";
    char offset_line[16];
    // the offset line has a fixed width, so the text part's offset does not depend on itself
    std::snprintf(offset_line, sizeof offset_line, "%08lx\n",
                  static_cast<unsigned long>(title.size() + 9 + index.size()));

    std::string tmp = std::string(argv[1]) + ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << title << offset_line << index << text;
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], tmp.c_str());
            std::remove(tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "%s: cannot rename %s\n", argv[0], tmp.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
