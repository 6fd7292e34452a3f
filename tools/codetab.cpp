// Writes the machine's tables between the console codes and UTF-8, asked of the host's iconv
// once at build time, so that the running program neither opens a converter nor fills a cache
// on its way to the first screen: codetab <output.cpp>
//
// Decoding: every two-byte EUC-JP code (A1A1-FEFE and the half-width kana 8EA1-8EDF) and every
// Shift-JIS one (Windows' code page 932, else plain Shift-JIS; leads 81-9F and E0-FC, trails
// 40-FC), and the single-byte kana A1-DF of Shift-JIS, as UTF-8 packed from the low byte up.
// Encoding: every code point of the Basic Multilingual Plane that the code writes in one or two
// bytes, sorted by code point.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/iconv_calls.h"

namespace {

// The UTF-8 of one character packed from the low byte up; 0 for anything else (bytes that
// decode to two characters are no character of the code).
uint32_t packed(const std::string &utf8) {
    uint8_t lead = static_cast<uint8_t>(utf8[0]);
    size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    if (utf8.size() != len) {
        return 0;
    }
    uint32_t v = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        v |= static_cast<uint32_t>(static_cast<uint8_t>(utf8[i])) << (8 * i);
    }
    return v;
}

uint32_t decode(iconv_t cd, std::initializer_list<int> bytes) {
    std::string in;
    for (int b : bytes) {
        in.push_back(static_cast<char>(b));
    }
    std::string out = iconv_whole(cd, in);
    return out.empty() ? 0 : packed(out);
}

void table(FILE *f, const char *type, const char *name, const std::vector<uint32_t> &v) {
    std::fprintf(f, "extern const %s %s[%zu] = {\n", type, name, v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        std::fprintf(f, "%s0x%X,%s", i % 10 == 0 ? "    " : "", v[i], i % 10 == 9 ? "\n" : " ");
    }
    std::fprintf(f, "\n};\n");
}

// Code points 80h-FFFFh the code writes in one or two bytes, as (code point << 16) | bytes.
std::vector<uint32_t> encodings(iconv_t cd) {
    std::vector<uint32_t> v;
    for (uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;
        }
        std::string out = iconv_whole(cd, utf8_of_bmp(cp));
        if (out.empty() || out.size() > 2) {
            continue;
        }
        uint32_t code = static_cast<uint8_t>(out[0]);
        if (out.size() == 2) {
            code = (code << 8) | static_cast<uint8_t>(out[1]);
        }
        v.push_back((cp << 16) | code);
    }
    return v;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: codetab <output.cpp>\n");
        return 2;
    }
    iconv_t from_euc = iconv_open("UTF-8", "EUC-JP");
    iconv_t from_sjis = iconv_open_either("UTF-8", "CP932", "UTF-8", "SHIFT_JIS");
    iconv_t to_euc = iconv_open("EUC-JP", "UTF-8");
    iconv_t to_sjis = iconv_open_either("CP932", "UTF-8", "SHIFT_JIS", "UTF-8");
    if (from_euc == (iconv_t)-1 || from_sjis == (iconv_t)-1 || to_euc == (iconv_t)-1 ||
        to_sjis == (iconv_t)-1) {
        std::perror("codetab: iconv_open");
        return 1;
    }
    std::vector<uint32_t> euc, euc_kana, sjis, sjis_kana;
    for (int b1 = 0xA1; b1 <= 0xFE; ++b1) {
        for (int b2 = 0xA1; b2 <= 0xFE; ++b2) {
            euc.push_back(decode(from_euc, {b1, b2}));
        }
    }
    for (int b = 0xA1; b <= 0xDF; ++b) {
        euc_kana.push_back(decode(from_euc, {0x8E, b}));
        sjis_kana.push_back(decode(from_sjis, {b}));
    }
    for (int b1 = 0x81; b1 <= 0xFC; ++b1) {
        if (b1 >= 0xA0 && b1 < 0xE0) {
            continue;
        }
        for (int b2 = 0x40; b2 <= 0xFC; ++b2) {
            sjis.push_back(decode(from_sjis, {b1, b2}));
        }
    }
    std::string tmp = std::string(argv[1]) + ".tmp";
    FILE *f = std::fopen(tmp.c_str(), "w");
    if (f == nullptr) {
        std::perror(tmp.c_str());
        return 1;
    }
    std::fprintf(f, "// Made by tools/codetab from the host's iconv at build time; do not edit.\n"
                    "#include <cstdint>\n\n");
    table(f, "uint32_t", "mach_euc_utf8", euc);
    table(f, "uint32_t", "mach_euc_kana_utf8", euc_kana);
    table(f, "uint32_t", "mach_sjis_utf8", sjis);
    table(f, "uint32_t", "mach_sjis_kana_utf8", sjis_kana);
    std::vector<uint32_t> to_e = encodings(to_euc);
    std::vector<uint32_t> to_s = encodings(to_sjis);
    table(f, "uint32_t", "mach_euc_from_ucs", to_e);
    std::fprintf(f, "extern const int mach_euc_from_ucs_count = %zu;\n", to_e.size());
    table(f, "uint32_t", "mach_sjis_from_ucs", to_s);
    std::fprintf(f, "extern const int mach_sjis_from_ucs_count = %zu;\n", to_s.size());
    for (iconv_t cd : {from_euc, from_sjis, to_euc, to_sjis}) {
        iconv_close(cd);
    }
    if (std::fclose(f) != 0 || std::rename(tmp.c_str(), argv[1]) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
