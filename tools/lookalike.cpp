// Derives the look-alike tables that worn engravings use: for each two-byte character, the
// characters that could be left when part of its glyph is rubbed out.
//
// usage: lookalike <unifont_jp.hex> <unifont.hex> <out.cpp>
//
// Every JIS X 0208 character is drawn from the 16x16 glyph font; a candidate replacement is
// another JIS character, or two ASCII characters side by side, whose ink lies (almost) inside
// the ink of the original and keeps a good part of it. The best two are kept. A character too
// small to leave anything recognisable is wiped out (two blanks). The examples the game's
// documentation gives are pinned, so the table agrees with them whatever the font says.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iconv.h>
#include <map>
#include <string>
#include <vector>

namespace {

using Bitmap = std::array<uint16_t, 16>; // row-major, bit 15 = leftmost pixel

struct Glyph {
    Bitmap bits{};
    int ink = 0;
};

std::map<uint32_t, Bitmap> load_hex(const char *path) {
    std::map<uint32_t, Bitmap> font;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        uint32_t cp = std::stoul(line.substr(0, colon), nullptr, 16);
        std::string hex = line.substr(colon + 1);
        Bitmap b{};
        if (hex.size() == 32) { // 8x16: one byte a row, left half of the cell
            for (int r = 0; r < 16; r++) {
                b[r] = uint16_t(std::stoul(hex.substr(r * 2, 2), nullptr, 16) << 8);
            }
        } else if (hex.size() == 64) {
            for (int r = 0; r < 16; r++) {
                b[r] = uint16_t(std::stoul(hex.substr(r * 4, 4), nullptr, 16));
            }
        } else {
            continue;
        }
        font[cp] = b;
    }
    return font;
}

int ink(const Bitmap &b) {
    int n = 0;
    for (auto row : b) {
        n += std::popcount(row);
    }
    return n;
}

// The glyph moved by (dx, dy) pixels; what leaves the cell is lost.
Bitmap shifted(const Bitmap &b, int dx, int dy) {
    Bitmap s{};
    for (int r = 0; r < 16; r++) {
        int from = r - dy;
        if (from < 0 || from > 15) {
            continue;
        }
        s[r] = dx >= 0 ? uint16_t(b[from] >> dx) : uint16_t(b[from] << -dx);
    }
    return s;
}

Bitmap dilate(const Bitmap &b) {
    Bitmap d{};
    for (int r = 0; r < 16; r++) {
        uint16_t row = b[r];
        uint16_t grown = row | uint16_t(row << 1) | uint16_t(row >> 1);
        d[r] |= grown;
        if (r > 0) {
            d[r - 1] |= grown;
        }
        if (r < 15) {
            d[r + 1] |= grown;
        }
    }
    return d;
}

int common(const Bitmap &a, const Bitmap &b) {
    int n = 0;
    for (int r = 0; r < 16; r++) {
        n += std::popcount(uint16_t(a[r] & b[r]));
    }
    return n;
}

// One JIS X 0208 character: its EUC-JP pair and its Unicode code point.
struct JisChar {
    uint8_t b1, b2;
    uint32_t cp;
};

uint32_t euc_to_ucs(iconv_t cd, uint8_t b1, uint8_t b2) {
    char in[2] = {char(b1), char(b2)};
    uint32_t out = 0;
    char *ip = in, *op = reinterpret_cast<char *>(&out);
    size_t il = 2, ol = 4;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || ol != 0) {
        return 0;
    }
    return out;
}

std::string ucs_to_utf8(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

struct Candidate {
    uint8_t c1, c2; // an EUC pair, or two ASCII characters
    Glyph g;
    Bitmap grown;
    bool ascii;
};

struct Pick {
    uint8_t c[2][2];
};

// Examples fixed by the game's own description of the tables (UTF-8, blank = "  ").
const char *const pinned[][3] = {
    {"あ", "め", "お"}, {"い", "し", "ヽ"}, {"き", "キ", "さ"},
    {"！", "．", "ｌ"}, {"ー", "−", "‐"},   {"亜", "西", "亞"},
    {"愛", "受", "心"}, {"旭", "九", "日"}, {"、", "  ", "  "},
};

bool utf8_to_euc(iconv_t cd, const char *s, uint8_t out[2]) {
    if (std::strcmp(s, "  ") == 0) {
        out[0] = out[1] = ' ';
        return true;
    }
    char buf[8] = {};
    char *ip = const_cast<char *>(s), *op = buf;
    size_t il = std::strlen(s), ol = sizeof buf;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || op - buf != 2) {
        return false;
    }
    out[0] = uint8_t(buf[0]);
    out[1] = uint8_t(buf[1]);
    return true;
}

// The two glyph fonts; the Japanese one is asked first.
struct Fonts {
    std::map<uint32_t, Bitmap> jp, base;
};

bool glyph_of(const Fonts &fonts, uint32_t cp, Glyph &g) {
    auto it = fonts.jp.find(cp);
    if (it == fonts.jp.end()) {
        it = fonts.base.find(cp);
        if (it == fonts.base.end()) {
            return false;
        }
    }
    g.bits = it->second;
    g.ink = ink(g.bits);
    return true;
}

// The characters the tables cover, by linear number, and the candidates that may replace them.
struct Characters {
    std::map<int, JisChar> chars;
    std::map<int, Glyph> glyphs;
    std::vector<Candidate> cands;
};

// Every character of rows 1 to 84, with its glyph.
void gather_jis_characters(const Fonts &fonts, iconv_t to_ucs, Characters &all) {
    for (int row = 1; row <= 84; row++) {
        for (int cell = 1; cell <= 94; cell++) {
            uint8_t b1 = uint8_t(0xA0 + row), b2 = uint8_t(0xA0 + cell);
            uint32_t cp = euc_to_ucs(to_ucs, b1, b2);
            Glyph g;
            if (cp == 0 || !glyph_of(fonts, cp, g)) {
                continue;
            }
            int linear = (b1 & 0x7F) * 94 + (b2 & 0x7F);
            all.chars[linear] = {b1, b2, cp};
            all.glyphs[linear] = g;
            if (g.ink > 0 && cp != 0x3000) {
                all.cands.push_back({b1, b2, g, dilate(g.bits), false});
            }
        }
    }
}

// Two ASCII characters side by side make one 16x16 cell.
void gather_ascii_pairs(const Fonts &fonts, Characters &all) {
    for (int a = 0x21; a < 0x7F; a++) {
        for (int b = 0x20; b < 0x7F; b++) {
            Glyph ga, gb;
            if (!glyph_of(fonts, uint32_t(a), ga) || !glyph_of(fonts, uint32_t(b), gb)) {
                continue;
            }
            Glyph g;
            for (int r = 0; r < 16; r++) {
                g.bits[r] = uint16_t((ga.bits[r] & 0xFF00) | (gb.bits[r] >> 8));
            }
            g.ink = ink(g.bits);
            if (g.ink > 0) {
                all.cands.push_back({uint8_t(a), uint8_t(b), g, dilate(g.bits), true});
            }
        }
    }
}

Pick choose(const Characters &all, int linear) {
    Pick p;
    std::memset(p.c, ' ', sizeof p.c);
    const Glyph &a = all.glyphs.at(linear);
    const JisChar &self = all.chars.at(linear);
    const std::vector<Candidate> &cands = all.cands;
    if (a.ink < 6) { // a dot or a comma leaves nothing behind
        return p;
    }
    Bitmap ga = dilate(a.bits);
    // The font does not always put one stroke at the same pixel in two characters, so the
    // original is also tried one pixel off in each direction.
    std::vector<Bitmap> moved;
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            moved.push_back(shifted(a.bits, dx, dy));
        }
    }
    struct Scored {
        double s;
        size_t i;
    };
    std::vector<Scored> best;
    for (size_t i = 0; i < cands.size(); i++) {
        const Candidate &c = cands[i];
        if (!c.ascii && c.c1 == self.b1 && c.c2 == self.b2) {
            continue;
        }
        // Rubbing out only takes ink away.
        if (c.g.ink >= a.ink || c.g.bits == a.bits) {
            continue;
        }
        double near = double(common(c.g.bits, ga)) / c.g.ink;
        int best_common = 0;
        for (auto &m : moved) {
            best_common = std::max(best_common, common(c.g.bits, m));
        }
        double exact = double(best_common) / c.g.ink;
        double cover = double(common(a.bits, c.grown)) / a.ink;
        if (near < 0.85 || exact < 0.5 || cover < 0.3) {
            continue;
        }
        double s = exact * near * cover * (c.ascii ? 0.85 : 1.0);
        best.push_back({s, i});
    }
    // Equal scores keep the candidates' order (JIS characters before ASCII pairs), so the
    // table comes out the same on every run.
    std::stable_sort(best.begin(), best.end(),
                     [](const Scored &x, const Scored &y) { return x.s > y.s; });
    for (size_t k = 0; k < best.size() && k < 2; k++) {
        p.c[k][0] = cands[best[k].i].c1;
        p.c[k][1] = cands[best[k].i].c2;
    }
    return p;
}

bool pin_examples(iconv_t to_euc, std::map<int, Pick> &fixed) {
    for (auto &row : pinned) {
        uint8_t key[2], r1[2], r2[2];
        if (!utf8_to_euc(to_euc, row[0], key) || !utf8_to_euc(to_euc, row[1], r1) ||
            !utf8_to_euc(to_euc, row[2], r2)) {
            std::fprintf(stderr, "cannot convert pinned example %s\n", row[0]);
            return false;
        }
        Pick p;
        std::memcpy(p.c[0], r1, 2);
        std::memcpy(p.c[1], r2, 2);
        fixed[(key[0] & 0x7F) * 94 + (key[1] & 0x7F)] = p;
    }
    return true;
}

std::string shown(iconv_t to_ucs, const uint8_t c[2]) {
    if (c[0] < 0x80) {
        return std::string(1, char(c[0])) + char(c[1]);
    }
    return ucs_to_utf8(euc_to_ucs(to_ucs, c[0], c[1]));
}

bool write_tables(const char *path, const Characters &all, const std::map<int, Pick> &fixed,
                  iconv_t to_ucs) {
    std::FILE *out = std::fopen(path, "w");
    if (!out) {
        std::perror(path);
        return false;
    }
    std::fprintf(out,
                 "// Look-alike characters for worn engravings, two for each two-byte character.\n"
                 "// Made by tools/lookalike from the unifont glyphs; do not edit by hand.\n"
                 "#include \"display/jlib.h\"\n");
    struct Range {
        const char *name;
        int lo, hi;
    } ranges[] = {{"ro0", 3135, 3824}, {"ro1", 4545, 7509}, {"ro2", 7553, 10942}};
    for (auto &r : ranges) {
        std::fprintf(out, "\nconst unsigned char %s[%d][4] = {\n", r.name, r.hi - r.lo + 1);
        for (int n = r.lo; n <= r.hi; n++) {
            Pick p;
            std::memset(p.c, ' ', sizeof p.c);
            std::string name = "(none)";
            if (auto f = fixed.find(n); f != fixed.end()) {
                p = f->second;
            } else if (all.chars.count(n)) {
                p = choose(all, n);
            }
            if (auto c = all.chars.find(n); c != all.chars.end()) {
                name = ucs_to_utf8(c->second.cp);
            }
            std::fprintf(out, "    {0x%02X, 0x%02X, 0x%02X, 0x%02X}, // %d %s: [%s] [%s]\n",
                         p.c[0][0], p.c[0][1], p.c[1][0], p.c[1][1], n, name.c_str(),
                         shown(to_ucs, p.c[0]).c_str(), shown(to_ucs, p.c[1]).c_str());
        }
        std::fprintf(out, "};\n");
    }
    std::fclose(out);
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s unifont_jp.hex unifont.hex out.cpp\n", argv[0]);
        return 2;
    }
    Fonts fonts{load_hex(argv[1]), load_hex(argv[2])};
    iconv_t to_ucs = iconv_open("UTF-32LE", "EUC-JP");
    iconv_t to_euc = iconv_open("EUC-JP", "UTF-8");
    if (to_ucs == iconv_t(-1) || to_euc == iconv_t(-1)) {
        std::perror("iconv_open");
        return 1;
    }
    Characters all;
    // The JIS characters go in first: on equal scores the earlier candidate wins.
    gather_jis_characters(fonts, to_ucs, all);
    gather_ascii_pairs(fonts, all);
    std::map<int, Pick> fixed;
    if (!pin_examples(to_euc, fixed)) {
        return 1;
    }
    return write_tables(argv[3], all, fixed, to_ucs) ? 0 : 1;
}
