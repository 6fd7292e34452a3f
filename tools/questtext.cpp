// Writes the quest text file from its UTF-8 source: the class directory, each class's message
// index and the texts in EUC-JP, every text line scrambled by the game's own xcrypt.
//
//   questtext <source> <output>
//
// The source is read line by line. A line starting with '#' is a comment. A message starts with
// its header line
//
//   @<class> <number> <delivery>
//
// where the class is "-" for the common class or a role's three-letter file code; the number is
// positive; the delivery is "p" (the message line) or "w" (a window). The text lines follow up
// to the next header; blank lines at the end of a message are dropped. Classes are written in
// the order of their first header (the common class first), messages by number, so the same
// source gives the same bytes on every build.
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/xcrypt.h"

namespace {

constexpr size_t MAX_CLASSES = 32;     // the game's directory holds no more
constexpr size_t MAX_STORED_LINE = 78; // bytes of a line before its newline: the game reads 80
constexpr const char *ESCAPES = "pcrRsS%AaCNLdDGHiZlngox";

const char *program = "questtext";

struct message {
    int number = 0;
    char delivery = 'p';
    std::vector<std::string> lines; // EUC-JP, unscrambled
};

struct text_class {
    std::string id;
    std::map<int, message> messages;
};

bool fail(const char *path, int line, const std::string &why) {
    fprintf(stderr, "%s: %s:%d: %s\n", program, path, line, why.c_str());
    return false;
}

bool to_euc(iconv_t cd, const std::string &in, std::string &out) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.assign(in.size() * 2 + 8, '\0');
    char *ip = const_cast<char *>(in.data());
    size_t il = in.size();
    char *op = out.data();
    size_t ol = out.size();
    if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || il != 0 ||
        iconv(cd, nullptr, nullptr, &op, &ol) == size_t(-1)) {
        return false;
    }
    out.resize(out.size() - ol);
    return true;
}

// Every '%' starts a known escape (or "%%"), and no '%' is left dangling at the end.
bool escapes_known(const std::string &text, std::string &why) {
    for (size_t i = 0; i < text.size(); i++) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            i++; // a two-byte character never holds a '%'
            continue;
        }
        if (text[i] != '%') {
            continue;
        }
        if (i + 1 >= text.size() || !std::strchr(ESCAPES, text[i + 1]) || text[i + 1] == '\0') {
            why = "unknown escape in \"" + text + "\"";
            return false;
        }
        i++;
    }
    return true;
}

bool read_source(const char *path, std::vector<text_class> &classes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fprintf(stderr, "%s: cannot read %s\n", program, path);
        return false;
    }
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == iconv_t(-1)) {
        fprintf(stderr, "%s: iconv cannot convert UTF-8 to EUC-JP\n", program);
        return false;
    }
    std::map<std::string, size_t> index;
    message *cur = nullptr;
    int cur_line = 0;
    std::string raw;
    int lineno = 0;
    bool ok = true;
    auto finish = [&]() {
        if (!cur) {
            return true;
        }
        while (!cur->lines.empty() && cur->lines.back().empty()) {
            cur->lines.pop_back();
        }
        if (cur->lines.empty()) {
            return fail(path, cur_line, "a message without text");
        }
        return true;
    };
    while (ok && std::getline(in, raw)) {
        lineno++;
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        if (!raw.empty() && raw[0] == '#') {
            continue;
        }
        if (!raw.empty() && raw[0] == '@') {
            if (!finish()) {
                ok = false;
                break;
            }
            char id[8], deliv[4], extra[2];
            int number = 0;
            if (std::sscanf(raw.c_str() + 1, "%7s %d %3s %1s", id, &number, deliv, extra) != 3 ||
                number <= 0 || std::strlen(deliv) != 1 || (deliv[0] != 'p' && deliv[0] != 'w') ||
                !(std::strcmp(id, "-") == 0 || std::strlen(id) == 3)) {
                ok = fail(path, lineno, "expected @<class> <number> <p|w>");
                break;
            }
            auto it = index.find(id);
            if (it == index.end()) {
                if (std::strcmp(id, "-") != 0 && !index.count("-")) {
                    ok = fail(path, lineno, "the common class \"-\" must come first");
                    break;
                }
                it = index.emplace(id, classes.size()).first;
                classes.push_back(text_class{id, {}});
            }
            text_class &tc = classes[it->second];
            if (tc.messages.count(number)) {
                ok = fail(path, lineno,
                          "message " + std::to_string(number) + " of class " + id + " given twice");
                break;
            }
            cur = &tc.messages[number];
            cur->number = number;
            cur->delivery = deliv[0];
            cur_line = lineno;
            continue;
        }
        if (!cur) {
            if (raw.find_first_not_of(" \t") == std::string::npos) {
                continue;
            }
            ok = fail(path, lineno, "text before the first message header");
            break;
        }
        std::string euc, why;
        if (!to_euc(cd, raw, euc)) {
            ok = fail(path, lineno, "not UTF-8 text that EUC-JP can hold");
        } else if (euc.size() > MAX_STORED_LINE) {
            ok = fail(path, lineno,
                      "line of " + std::to_string(euc.size()) + " bytes (at most " +
                          std::to_string(MAX_STORED_LINE) + " in EUC-JP)");
        } else if (!escapes_known(raw, why)) {
            ok = fail(path, lineno, why);
        } else {
            cur->lines.push_back(euc);
        }
    }
    if (ok) {
        ok = finish();
    }
    iconv_close(cd);
    if (ok && (classes.empty() || classes[0].id != "-")) {
        ok = fail(path, lineno, "no common class \"-\"");
    }
    return ok;
}

void put32(std::string &out, uint32_t v) {
    for (int i = 0; i < 4; i++) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

void set32(std::string &out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) {
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s <source> <output>\n", program);
        return 2;
    }
    std::vector<text_class> classes;
    if (!read_source(argv[1], classes)) {
        return 1;
    }
    if (classes.size() > MAX_CLASSES) {
        fprintf(stderr, "%s: %zu classes (at most %zu)\n", program, classes.size(), MAX_CLASSES);
        return 1;
    }
    const size_t n = classes.size();
    std::string out;
    put32(out, uint32_t(n));
    for (const text_class &c : classes) {
        char id[3] = {0, 0, 0};
        std::memcpy(id, c.id.data(), std::min<size_t>(3, c.id.size()));
        out.append(id, 3);
    }
    const size_t offsets_at = out.size();
    out.append(4 * n, '\0');
    // the indexes first, their text offsets filled in as the texts are laid after them
    std::vector<std::vector<size_t>> header_at(n);
    for (size_t i = 0; i < n; i++) {
        set32(out, offsets_at + 4 * i, uint32_t(out.size()));
        put32(out, uint32_t(classes[i].messages.size()));
        for (const auto &[num, m] : classes[i].messages) {
            header_at[i].push_back(out.size());
            put32(out, uint32_t(num));
            out.push_back(m.delivery);
            out.append(3, '\0');
            put32(out, 0);
            put32(out, 0);
        }
    }
    for (size_t i = 0; i < n; i++) {
        size_t k = 0;
        for (const auto &[num, m] : classes[i].messages) {
            const size_t start = out.size();
            for (const std::string &line : m.lines) {
                std::vector<char> buf(line.size() + 1);
                out += xcrypt(line.c_str(), buf.data());
                out.push_back('\n');
            }
            set32(out, header_at[i][k] + 8, uint32_t(start));
            set32(out, header_at[i][k] + 12, uint32_t(out.size() - start));
            k++;
        }
    }
    std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
    o << out;
    o.close();
    if (!o) {
        fprintf(stderr, "%s: cannot write %s\n", program, argv[2]);
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
