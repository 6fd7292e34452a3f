// Conversion between the console codes (EUC-JP, Shift-JIS, JIS) and the host's UTF-8, through
// tables the build asked of the host's iconv (tools/codetab).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "machine/host.h"
#include "machine/internal.h"
#include "machine/keys.h"

// Made at build time: UTF-8 packed from the low byte up, 0 where the bytes are no character.
extern const uint32_t mach_euc_utf8[94 * 94];   // A1A1-FEFE
extern const uint32_t mach_euc_kana_utf8[63];   // 8EA1-8EDF
extern const uint32_t mach_sjis_utf8[60 * 189]; // leads 81-9F E0-FC, trails 40-FC
extern const uint32_t mach_sjis_kana_utf8[63];  // A1-DF
// (code point << 16) | bytes of the code, sorted, for the code points the code can write.
extern const uint32_t mach_euc_from_ucs[];
extern const int mach_euc_from_ucs_count;
extern const uint32_t mach_sjis_from_ucs[];
extern const int mach_sjis_from_ucs_count;

namespace {

// The bytes of a console character in `kcode` (0 EUC-JP, 1 Shift-JIS) for a code point of
// the Basic Multilingual Plane; 0 when the code cannot write it.
uint32_t console_code_of(int kcode, uint32_t cp) {
    const uint32_t *table = kcode == 1 ? mach_sjis_from_ucs : mach_euc_from_ucs;
    int n = kcode == 1 ? mach_sjis_from_ucs_count : mach_euc_from_ucs_count;
    const uint32_t *end = table + n;
    const uint32_t *at = std::lower_bound(table, end, cp << 16);
    return at != end && (*at >> 16) == cp ? (*at & 0xFFFF) : 0;
}

// The code point of a whole UTF-8 sequence of `len` bytes.
uint32_t code_point(const char *s, size_t len) {
    uint32_t cp = static_cast<uint8_t>(s[0]) & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        cp = (cp << 6) | (static_cast<uint8_t>(s[k]) & 0x3F);
    }
    return cp;
}

void unpack(uint32_t code, std::string &out) {
    out.clear();
    for (; code != 0; code >>= 8) {
        out.push_back(static_cast<char>(code & 0xFF));
    }
}

} // namespace

std::string mach_told_setting(const char *value, size_t max_bytes) {
    std::string out;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(value ? value : "");
    while (*p) {
        size_t n = mach_utf8_length(*p);
        for (size_t i = 1; i < n; i++) {
            if ((p[i] & 0xC0) != 0x80) {
                n = 0; // cut short: no character
                break;
            }
        }
        const bool control = *p < 0x20 || *p == 0x7F;
        const size_t width = n == 0 || control ? 1 : n;
        if (out.size() + width > max_bytes) {
            return out + "...";
        }
        if (n == 0 || control) {
            out += '?';
        } else {
            out.append(reinterpret_cast<const char *>(p), n);
        }
        p += width;
    }
    return out;
}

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

uint32_t mach_pair_utf8(int kcode, uint8_t b1, uint8_t b2) {
    if (kcode == 2) {
        // A JIS pair is a row and cell of 21h-7Eh; in EUC-JP the same pair has bit 7 set.
        if (b1 < 0x21 || b1 > 0x7E || b2 < 0x21 || b2 > 0x7E) {
            return 0;
        }
        b1 |= 0x80;
        b2 |= 0x80;
    }
    if (kcode == 1) {
        if (b2 < 0x40 || b2 > 0xFC) {
            return 0;
        }
        if (b1 >= 0x81 && b1 <= 0x9F) {
            return mach_sjis_utf8[(b1 - 0x81) * 189 + (b2 - 0x40)];
        }
        if (b1 >= 0xE0 && b1 <= 0xFC) {
            return mach_sjis_utf8[(b1 - 0xE0 + 31) * 189 + (b2 - 0x40)];
        }
        return 0;
    }
    if (b1 == 0x8E) {
        return b2 >= 0xA1 && b2 <= 0xDF ? mach_euc_kana_utf8[b2 - 0xA1] : 0;
    }
    if (b1 < 0xA1 || b1 > 0xFE || b2 < 0xA1 || b2 > 0xFE) {
        return 0;
    }
    return mach_euc_utf8[(b1 - 0xA1) * 94 + (b2 - 0xA1)];
}

uint32_t mach_byte_utf8(int kcode, uint8_t b) {
    if (b >= 0x20 && b < 0x7F) {
        return b;
    }
    // Single-byte katakana of Shift-JIS; every other high byte alone is no character.
    if (kcode == 1 && b >= 0xA1 && b <= 0xDF) {
        return mach_sjis_kana_utf8[b - 0xA1];
    }
    return 0;
}

bool mach_char_utf8(int kcode, const uint8_t *bytes, int n, std::string &out) {
    uint32_t code = 0;
    if (n == 1) {
        code = mach_byte_utf8(kcode, bytes[0]);
    } else if (n == 2) {
        code = mach_pair_utf8(kcode, bytes[0], bytes[1]);
    }
    unpack(code, out);
    return code != 0;
}

std::string mach_utf8_to_console(const std::string &utf8, int kcode) {
    return mach_utf8_to_console(utf8, kcode, nullptr);
}

namespace {

std::string to_console(const std::string &utf8, int kcode, bool *whole, bool spell) {
    if (whole) {
        *whole = true;
    }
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
        uint32_t cp = broken ? 0 : code_point(utf8.data() + i, len);
        std::string enc;
        bool ok = lead < 0x80;
        if (ok) {
            enc.assign(1, static_cast<char>(lead));
        } else if (!broken && cp <= 0xFFFF) {
            uint32_t code = console_code_of(kcode == 1 ? 1 : 0, cp);
            ok = code != 0;
            if (code > 0xFF) {
                enc.push_back(static_cast<char>(code >> 8));
            }
            enc.push_back(static_cast<char>(code & 0xFF));
        }
        i += len;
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
            enc.assign(1, '?');
            if (spell && !broken) {
                char code[16];
                int n = std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(cp));
                enc = std::string(code, n > 0 ? static_cast<size_t>(n) : 0);
            }
            if (whole) {
                *whole = false;
            }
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

} // namespace

std::string mach_utf8_to_console(const std::string &utf8, int kcode, bool *whole) {
    return to_console(utf8, kcode, whole, false);
}

std::string mach_utf8_to_console_spelt(const std::string &utf8, int kcode) {
    return to_console(utf8, kcode, nullptr, true);
}

std::string host_text_in(const char *utf8, int kcode, bool *whole) {
    return mach_utf8_to_console(utf8 ? utf8 : "", kcode, whole);
}

std::string host_text_told(const char *utf8, int kcode) {
    return mach_utf8_to_console_spelt(utf8 ? utf8 : "", kcode);
}
