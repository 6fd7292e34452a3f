// iconv as the code table tool and its test ask it: one character at a time, from a fresh state.
#pragma once

#include <iconv.h>

#include <cstdint>
#include <string>

// The converter `to` from `from`, else `to_alt` from `from_alt`; (iconv_t)-1 when neither opens.
inline iconv_t iconv_open_either(const char *to, const char *from, const char *to_alt,
                                 const char *from_alt) {
    iconv_t cd = iconv_open(to, from);
    return cd != (iconv_t)-1 ? cd : iconv_open(to_alt, from_alt);
}

// The whole of `in` converted, or "" when iconv refuses any of it.
inline std::string iconv_whole(iconv_t cd, const std::string &in) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buf[16];
    char *ip = const_cast<char *>(in.data());
    size_t il = in.size();
    char *op = buf;
    size_t ol = sizeof buf;
    if (iconv(cd, &ip, &il, &op, &ol) == (size_t)-1 || il != 0 ||
        iconv(cd, nullptr, nullptr, &op, &ol) == (size_t)-1) {
        return "";
    }
    return std::string(buf, static_cast<size_t>(op - buf));
}

// UTF-8 of a code point of the Basic Multilingual Plane from 80h up.
inline std::string utf8_of_bmp(uint32_t cp) {
    std::string s;
    if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    s += static_cast<char>(0x80 | (cp & 0x3F));
    return s;
}
