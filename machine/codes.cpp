// Conversion between the console codes (EUC-JP, Shift-JIS, JIS) and the host's UTF-8.
#include <iconv.h>

#include <array>
#include <cstring>
#include <string>

#include "machine/internal.h"
#include "machine/keys.h"

namespace {

// iconv descriptor opened once and kept for the life of the program.
iconv_t open_conv(const char *to, const char *from, const char *from_alt) {
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1 && from_alt != nullptr) {
        cd = iconv_open(to, from_alt);
    }
    return cd;
}

iconv_t decoder(int kcode) {
    static iconv_t euc = (iconv_t)-1;
    static iconv_t sjis = (iconv_t)-1;
    static bool opened = false;
    if (!opened) {
        opened = true;
        euc = open_conv("UTF-8", "EUC-JP", nullptr);
        sjis = open_conv("UTF-8", "CP932", "SHIFT_JIS");
    }
    return kcode == 1 ? sjis : euc;
}

iconv_t encoder(int kcode) {
    static iconv_t euc = (iconv_t)-1;
    static iconv_t sjis = (iconv_t)-1;
    static bool opened = false;
    if (!opened) {
        opened = true;
        euc = iconv_open("EUC-JP", "UTF-8");
        sjis = iconv_open("CP932", "UTF-8");
        if (sjis == (iconv_t)-1) {
            sjis = iconv_open("SHIFT_JIS", "UTF-8");
        }
    }
    return kcode == 1 ? sjis : euc;
}

// Converts a whole buffer; false when iconv refuses any part of it.
bool run_iconv(iconv_t cd, const char *in, size_t n, std::string &out) {
    if (cd == (iconv_t)-1) {
        return false;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buf[32];
    char *ip = const_cast<char *>(in);
    size_t il = n;
    char *op = buf;
    size_t ol = sizeof buf;
    if (iconv(cd, &ip, &il, &op, &ol) == (size_t)-1 || il != 0) {
        return false;
    }
    if (iconv(cd, nullptr, nullptr, &op, &ol) == (size_t)-1) {
        return false;
    }
    out.assign(buf, op - buf);
    return !out.empty();
}

// Decoded pairs, cached: the tty presenter decodes every row on every frame.
// 0 not yet decoded, 1 not a character, else the UTF-8 bytes packed from the low byte up.
std::array<uint32_t, 65536> pair_cache[2];


} // namespace

size_t mach_utf8_length(uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

bool mach_is_lead(int kcode, uint8_t b) {
    if (kcode == 1) {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }
    if (kcode == 0) {
        return b >= 0x80;
    }
    return false;
}

bool mach_char_utf8(int kcode, const uint8_t *bytes, int n, std::string &out) {
    if (n == 1) {
        uint8_t b = bytes[0];
        if (b >= 0x20 && b < 0x7F) {
            out.assign(1, static_cast<char>(b));
            return true;
        }
        // Single-byte katakana of Shift-JIS; every other high byte alone is no character.
        if (kcode == 1 && b >= 0xA1 && b <= 0xDF) {
            return run_iconv(decoder(1), reinterpret_cast<const char *>(bytes), 1, out);
        }
        return false;
    }
    if (n != 2) {
        return false;
    }
    uint8_t b1 = bytes[0];
    uint8_t b2 = bytes[1];
    int table = kcode == 1 ? 1 : 0;
    if (kcode == 2) {
        // A JIS pair is a row and cell of 21h-7Eh; in EUC-JP the same pair has bit 7 set.
        if (b1 < 0x21 || b1 > 0x7E || b2 < 0x21 || b2 > 0x7E) {
            return false;
        }
        b1 |= 0x80;
        b2 |= 0x80;
    }
    uint32_t &slot = pair_cache[table][(b1 << 8) | b2];
    if (slot == 0) {
        std::string s;
        char in[2] = {static_cast<char>(b1), static_cast<char>(b2)};
        slot = 1;
        if (run_iconv(decoder(table), in, 2, s) && s.size() <= 4) {
            uint32_t packed = 0;
            for (size_t i = 0; i < s.size(); ++i) {
                packed |= static_cast<uint32_t>(static_cast<uint8_t>(s[i])) << (8 * i);
            }
            slot = packed;
        }
    }
    if (slot == 1) {
        return false;
    }
    out.clear();
    for (uint32_t v = slot; v != 0; v >>= 8) {
        out.push_back(static_cast<char>(v & 0xFF));
    }
    return true;
}

std::string mach_utf8_to_console(const std::string &utf8, int kcode) {
    std::string out;
    bool two_byte = false; // JIS: inside ESC $ B
    size_t i = 0;
    while (i < utf8.size()) {
        uint8_t lead = static_cast<uint8_t>(utf8[i]);
        size_t len = mach_utf8_length(lead);
        bool broken = len == 0;
        if (len == 0) {
            len = 1; // a stray byte becomes '?'
        }
        // A character cut short (lead byte, then too few continuation bytes) is one '?'.
        for (size_t k = 1; k < len; ++k) {
            if (i + k >= utf8.size() || (static_cast<uint8_t>(utf8[i + k]) & 0xC0) != 0x80) {
                len = k;
                broken = true;
                break;
            }
        }
        std::string ch = utf8.substr(i, len);
        i += len;
        std::string enc;
        bool ok = lead < 0x80;
        if (ok) {
            enc = ch;
        } else if (!broken) {
            ok = run_iconv(encoder(kcode == 1 ? 1 : 0), ch.data(), ch.size(), enc);
        }
        if (ok && kcode == 2 && enc.size() == 1 && static_cast<uint8_t>(enc[0]) >= 0x80) {
            ok = false;
        }
        if (ok && kcode == 2 && enc.size() == 2) {
            uint8_t e1 = static_cast<uint8_t>(enc[0]);
            uint8_t e2 = static_cast<uint8_t>(enc[1]);
            // Only JIS X 0208 rows have a 7-bit form; EUC's single-shift kana do not.
            ok = e1 >= 0xA1 && e1 <= 0xFE && e2 >= 0xA1 && e2 <= 0xFE;
            if (ok) {
                enc = std::string{static_cast<char>(e1 & 0x7F), static_cast<char>(e2 & 0x7F)};
            }
        }
        if (!ok || enc.size() > 2) {
            enc = "?";
        }
        if (kcode == 2) {
            bool pair = enc.size() == 2;
            if (pair && !two_byte) {
                out += "\x1b$B";
            } else if (!pair && two_byte) {
                out += "\x1b(B";
            }
            two_byte = pair;
        }
        out += enc;
    }
    if (two_byte) {
        out += "\x1b(B";
    }
    return out;
}
