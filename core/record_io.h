// Little-endian field codecs for the records that have a fixed layout on file.
#pragma once

#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

// ---- little-endian numbers in a byte buffer
inline void put16(uint8_t *p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void put32(uint8_t *p, uint32_t v) {
    for (int i = 0; i < 4; i++) {
        p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}
// Appended to a growing block.
inline void put16(std::vector<uint8_t> &out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(std::vector<uint8_t> &out, uint32_t v) {
    for (int i = 0; i < 4; i++) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}
inline uint16_t get16(const uint8_t *p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t get32(const uint8_t *p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int16_t get16_signed(const uint8_t *p) {
    return static_cast<int16_t>(get16(p));
}
inline int32_t get32_signed(const uint8_t *p) {
    return static_cast<int32_t>(get32(p));
}

// Both codecs are driven by one field list per record, so the saved and restored layouts
// cannot drift apart. Offsets are the file layout's; the fields between them stay zero.
struct record_writer {
    uint8_t *buf;
    template <class T> void put(int off, T v) {
        uint64_t x = static_cast<uint64_t>(v);
        for (size_t i = 0; i < sizeof(T); i++) {
            buf[off + i] = static_cast<uint8_t>(x >> (8 * i));
        }
    }
    void field(int off, int8_t &v) {
        put(off, v);
    }
    void field(int off, uint8_t &v) {
        put(off, v);
    }
    void field(int off, char &v) {
        put(off, static_cast<uint8_t>(v));
    }
    void field(int off, int16_t &v) {
        put(off, v);
    }
    void field(int off, uint16_t &v) {
        put(off, v);
    }
    void field(int off, int32_t &v) {
        put(off, v);
    }
    void field(int off, uint32_t &v) {
        put(off, v);
    }
    // A calendar time kept in 4 bytes.
    void time4(int off, time_t &v) {
        put(off, static_cast<uint32_t>(v));
    }
    // A pointer has no meaning on file: it is written as zero.
    template <class T> void pointer(int off, T *&) {
        put(off, uint32_t{0});
    }
    // A link whose only meaning on file is whether it was there: 1 or 0.
    template <class T> void link(int off, T *&p, bool &) {
        put(off, uint32_t(p ? 1 : 0));
    }
    template <class T, size_t N> void array(int off, T (&a)[N]) {
        for (size_t i = 0; i < N; i++) {
            field(off + static_cast<int>(i * sizeof(T)), a[i]);
        }
    }
    // A text field: the text up to its ending zero, then zeros. What the field held past the
    // text (a longer text before it, what the heap left) is no part of the record, and a file
    // does not carry it.
    template <size_t N> void text(int off, char (&a)[N]) {
        const size_t length = strnlen(a, N);
        std::memcpy(buf + off, a, length);
        std::memset(buf + off + length, 0, N - length);
    }
    // A bit field has no address: it passes through a number, `width` bits from bit `shift` of
    // the little-endian word at `off`. The bytes it shares with its neighbours are or-ed in, so
    // the record must start zeroed.
    template <class Get, class Set> void bits(int off, int shift, int width, Get get, Set) {
        const uint32_t v = (static_cast<uint32_t>(get()) & ((1u << width) - 1)) << shift;
        for (int i = 0; i * 8 < shift + width; i++) {
            buf[off + i] |= static_cast<uint8_t>(v >> (8 * i));
        }
    }
};

struct record_reader {
    const uint8_t *buf;
    template <class T> T get(int off) {
        uint64_t x = 0;
        for (size_t i = 0; i < sizeof(T); i++) {
            x |= static_cast<uint64_t>(buf[off + i]) << (8 * i);
        }
        return static_cast<T>(x);
    }
    void field(int off, int8_t &v) {
        v = get<int8_t>(off);
    }
    void field(int off, uint8_t &v) {
        v = get<uint8_t>(off);
    }
    void field(int off, char &v) {
        v = static_cast<char>(get<uint8_t>(off));
    }
    void field(int off, int16_t &v) {
        v = get<int16_t>(off);
    }
    void field(int off, uint16_t &v) {
        v = get<uint16_t>(off);
    }
    void field(int off, int32_t &v) {
        v = get<int32_t>(off);
    }
    void field(int off, uint32_t &v) {
        v = get<uint32_t>(off);
    }
    void time4(int off, time_t &v) {
        v = static_cast<time_t>(get<uint32_t>(off));
    }
    template <class T> void pointer(int, T *&p) {
        p = nullptr;
    }
    // The link is left to the chain reader, which is told whether there was one.
    template <class T> void link(int off, T *&, bool &had) {
        had = get<uint32_t>(off) != 0;
    }
    template <class T, size_t N> void array(int off, T (&a)[N]) {
        for (size_t i = 0; i < N; i++) {
            field(off + static_cast<int>(i * sizeof(T)), a[i]);
        }
    }
    template <size_t N> void text(int off, char (&a)[N]) {
        std::memcpy(a, buf + off, N);
    }
    template <class Get, class Set> void bits(int off, int shift, int width, Get, Set set) {
        uint32_t v = 0;
        for (int i = 0; i * 8 < shift + width; i++) {
            v |= static_cast<uint32_t>(buf[off + i]) << (8 * i);
        }
        set((v >> shift) & ((1u << width) - 1));
    }
};

// One bit field of a record's field list, in both directions.
#define RECORD_BITS(io, off, shift, width, lvalue)                                                 \
    (io).bits((off), (shift), (width), [&] { return static_cast<uint32_t>(lvalue); },              \
              [&](uint32_t bits_read) { (lvalue) = bits_read; })
