// VGA mode 12h: four bit planes of 640x480, the sequencer and graphics-controller registers
// the game programs, the DAC palette, and the 8x16 font behind vector 43h.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "machine/internal.h"

namespace {

constexpr uint32_t PLANE_SIZE = 0x10000;
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int BYTES_PER_LINE = WIDTH / 8;

std::array<std::array<uint8_t, PLANE_SIZE>, 4> planes;
// Nothing has been drawn in the planes since they were last cleared: a reset (every start, every
// mode set) then leaves their 150 KB alone.
bool planes_clear = true;
std::array<uint8_t, 4> latch;
// Something besides the planes has changed since the adapter was as it comes up (its registers,
// the DAC, the palette, the taken marks): until then a reset has nothing to put back.
bool registers_changed = false;

uint8_t seq_index = 0;
uint8_t map_mask = 0x0F; // sequencer 2
uint8_t gc_index = 0;
uint8_t set_reset = 0;        // graphics controller 0
uint8_t enable_set_reset = 0; // 1
uint8_t read_map = 0;         // 4
uint8_t gc_mode = 0;          // 5: bits 0-1 write mode, bit 3 read mode
uint8_t bit_mask = 0xFF;      // 8

uint8_t pel_mask = 0xFF;
uint8_t dac_write_index = 0;
uint8_t dac_read_index = 0;
int dac_write_part = 0;
int dac_read_part = 0;

// The power-on DAC: entries 0-63 the EGA colours of their 6-bit rgbRGB number.
constexpr std::array<std::array<uint8_t, 3>, 256> power_on_dac() {
    std::array<std::array<uint8_t, 3>, 256> d{};
    for (int i = 0; i < 256; ++i) {
        int v = i & 63;
        d[i][0] = static_cast<uint8_t>(((v >> 2) & 1) * 42 + ((v >> 5) & 1) * 21);
        d[i][1] = static_cast<uint8_t>(((v >> 1) & 1) * 42 + ((v >> 4) & 1) * 21);
        d[i][2] = static_cast<uint8_t>((v & 1) * 42 + ((v >> 3) & 1) * 21);
    }
    return d;
}
constexpr std::array<std::array<uint8_t, 3>, 256> POWER_ON_DAC = power_on_dac();

// The power-on attribute-controller palette of the 16-colour modes.
constexpr std::array<uint8_t, 16> DEFAULT_PALETTE = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// The adapter comes up with the EGA colours in the DAC and the palette registers, so that text
// mode shows its colours before any mode is set; they are laid out so in the program's data.
constinit std::array<std::array<uint8_t, 3>, 256> dac = POWER_ON_DAC;
constinit std::array<uint8_t, 16> palette_regs = DEFAULT_PALETTE;

std::array<uint8_t, 256 * 16> font;
// 16x16 glyphs by code point, read on the first two-byte character drawn in graphics mode (made
// then too: a game on the terminal never builds the table).
std::unordered_map<uint32_t, std::array<uint8_t, 32>> &wide_font() {
    static std::unordered_map<uint32_t, std::array<uint8_t, 32>> glyphs;
    return glyphs;
}
bool wide_font_loaded = false;

int hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

uint32_t code_point(const char *utf8) {
    const uint8_t *p = reinterpret_cast<const uint8_t *>(utf8);
    if (p[0] < 0x80) {
        return p[0];
    }
    if ((p[0] & 0xE0) == 0xC0) {
        return ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    }
    if ((p[0] & 0xF0) == 0xE0) {
        return ((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    }
    return ((p[0] & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
}

// unifont's Japanese hex file, else the plain one; only the 16x16 glyphs are kept.
void load_wide_font() {
    wide_font_loaded = true;
    FILE *f = std::fopen("/usr/share/unifont/unifont_jp.hex", "r");
    if (f == nullptr) {
        f = std::fopen("/usr/share/unifont/unifont.hex", "r");
    }
    if (f == nullptr) {
        return;
    }
    char line[160];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        unsigned code = 0;
        char *colon = std::strchr(line, ':');
        if (colon == nullptr || std::sscanf(line, "%x", &code) != 1) {
            continue;
        }
        const char *hex = colon + 1;
        size_t len = std::strcspn(hex, "\r\n");
        if (len != 64) {
            continue;
        }
        std::array<uint8_t, 32> bits{};
        bool ok = true;
        for (int i = 0; i < 32 && ok; ++i) {
            int hi = hex_value(hex[2 * i]);
            int lo = hex_value(hex[2 * i + 1]);
            ok = hi >= 0 && lo >= 0;
            bits[i] = static_cast<uint8_t>(hi * 16 + lo);
        }
        if (ok) {
            wide_font()[code] = bits;
        }
    }
    std::fclose(f);
}

} // namespace

namespace {
constexpr std::array<bool, MACH_VGA_LINES> every_line() {
    std::array<bool, MACH_VGA_LINES> lines{};
    lines.fill(true);
    return lines;
}
} // namespace

// At power-on, as after a reset, the whole picture is to be shown.
constinit std::array<bool, MACH_VGA_LINES> mach_vga_dirty = every_line();
bool mach_vga_any_dirty = true;

void mach_vga_mark_lines(int first, int last) {
    for (int y = first < 0 ? 0 : first; y <= last && y < HEIGHT; ++y) {
        mach_vga_dirty[y] = true;
    }
    mach_vga_any_dirty = true;
}

void mach_vga_take_marks() {
    mach_vga_dirty.fill(false);
    mach_vga_any_dirty = false;
    registers_changed = true;
}

void mach_vga_reset() {
    if (!planes_clear) {
        for (auto &p : planes) {
            p.fill(0);
        }
        planes_clear = true;
    }
    if (!registers_changed) {
        return;
    }
    latch.fill(0);
    seq_index = 0;
    map_mask = 0x0F;
    gc_index = 0;
    set_reset = 0;
    enable_set_reset = 0;
    read_map = 0;
    gc_mode = 0;
    bit_mask = 0xFF;
    pel_mask = 0xFF;
    dac_write_index = dac_read_index = 0;
    dac_write_part = dac_read_part = 0;
    dac = POWER_ON_DAC;
    palette_regs = DEFAULT_PALETTE;
    mach_vga_mark_lines(0, HEIGHT - 1);
    registers_changed = false;
}

// The ASCII glyphs of unifont's hex file (one "XXXX:32 hex digits" line per 8x16 glyph);
// without the file every glyph is blank.
void mach_vga_load_font() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    font.fill(0);
    FILE *f = std::fopen("/usr/share/unifont/unifont.hex", "r");
    if (f == nullptr) {
        return;
    }
    char line[128];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        unsigned code = 0;
        char *colon = std::strchr(line, ':');
        if (colon == nullptr || std::sscanf(line, "%x", &code) != 1) {
            continue;
        }
        if (code > 0x7E) {
            break; // the file is in code order
        }
        const char *hex = colon + 1;
        if (code < 0x20 || std::strlen(hex) < 32) {
            continue;
        }
        for (int r = 0; r < 16; ++r) {
            int hi = hex_value(hex[2 * r]);
            int lo = hex_value(hex[2 * r + 1]);
            if (hi < 0 || lo < 0) {
                break;
            }
            font[code * 16 + r] = static_cast<uint8_t>(hi * 16 + lo);
        }
    }
    std::fclose(f);
}

const uint8_t *bios_font_8x16() {
    mach_vga_load_font();
    return font.data();
}

void mach_vga_port_out(uint16_t port, uint8_t value) {
    registers_changed = true;
    switch (port) {
    case 0x3C4:
        seq_index = value;
        break;
    case 0x3C5:
        if (seq_index == 2) {
            map_mask = value & 0x0F;
        }
        break;
    case 0x3CE:
        gc_index = value;
        break;
    case 0x3CF:
        switch (gc_index) {
        case 0:
            set_reset = value & 0x0F;
            break;
        case 1:
            enable_set_reset = value & 0x0F;
            break;
        case 4:
            read_map = value & 3;
            break;
        case 5:
            gc_mode = value;
            break;
        case 8:
            bit_mask = value;
            break;
        default:
            break;
        }
        break;
    case 0x3C6:
        pel_mask = value;
        mach_vga_mark_lines(0, HEIGHT - 1);
        break;
    case 0x3C7:
        dac_read_index = value;
        dac_read_part = 0;
        break;
    case 0x3C8:
        dac_write_index = value;
        dac_write_part = 0;
        break;
    case 0x3C9:
        dac[dac_write_index][dac_write_part] = value & 63;
        mach_vga_mark_lines(0, HEIGHT - 1);
        if (++dac_write_part == 3) {
            dac_write_part = 0;
            ++dac_write_index;
        }
        break;
    default:
        break;
    }
}

uint8_t mach_vga_port_in(uint16_t port) {
    switch (port) {
    case 0x3C4:
        return seq_index;
    case 0x3C5:
        return seq_index == 2 ? map_mask : 0;
    case 0x3CE:
        return gc_index;
    case 0x3CF:
        switch (gc_index) {
        case 0:
            return set_reset;
        case 1:
            return enable_set_reset;
        case 4:
            return read_map;
        case 5:
            return gc_mode;
        case 8:
            return bit_mask;
        default:
            return 0;
        }
    case 0x3C6:
        return pel_mask;
    case 0x3C8:
        return dac_write_index;
    case 0x3C9: {
        registers_changed = true;
        uint8_t v = dac[dac_read_index][dac_read_part];
        if (++dac_read_part == 3) {
            dac_read_part = 0;
            ++dac_read_index;
        }
        return v;
    }
    default:
        return 0xFF;
    }
}

// Write mode 0: the CPU byte (or set/reset where enabled) under the bit mask, the latches
// elsewhere. Write mode 2: the low four bits of the CPU byte are a colour, spread over the
// planes under the bit mask. Only planes in the map mask change.
void mach_vga_mem_write(uint32_t offset, uint8_t value) {
    if (offset >= PLANE_SIZE) {
        return;
    }
    int mode = gc_mode & 3;
    planes_clear = false;
    for (int p = 0; p < 4; ++p) {
        if (!(map_mask & (1 << p))) {
            continue;
        }
        uint8_t data;
        if (mode == 2) {
            data = (value >> p) & 1 ? 0xFF : 0x00;
        } else if (enable_set_reset & (1 << p)) {
            data = (set_reset >> p) & 1 ? 0xFF : 0x00;
        } else {
            data = value;
        }
        planes[p][offset] = static_cast<uint8_t>((data & bit_mask) | (latch[p] & ~bit_mask));
    }
    int line = static_cast<int>(offset / BYTES_PER_LINE);
    if (line < HEIGHT && !mach_vga_dirty[line]) {
        mach_vga_dirty[line] = true;
        mach_vga_any_dirty = true;
    }
}

// Read mode 0: every read loads the four latches and returns the plane of the read map.
uint8_t mach_vga_mem_read(uint32_t offset) {
    if (offset >= PLANE_SIZE) {
        return 0xFF;
    }
    registers_changed = true;
    for (int p = 0; p < 4; ++p) {
        latch[p] = planes[p][offset];
    }
    return latch[read_map];
}

// AX=1000h: attribute-controller palette register `reg` (0-15) to DAC entry `value`.
void bios_set_palette_register(int reg, int value) {
    if (reg >= 0 && reg < 16) {
        registers_changed = true;
        palette_regs[reg] = static_cast<uint8_t>(value & 63);
        mach_vga_mark_lines(0, HEIGHT - 1);
    }
}

// AH=09h in mode 12h: the glyph in the attribute's colour on colour 0; bit 7 of the attribute
// XORs it onto the picture instead.
void mach_vga_draw_char(int row, int col, uint8_t ch, uint8_t attr) {
    if (row < 0 || row >= MACH_VGA_ROWS || col < 0 || col >= MACH_COLS) {
        return;
    }
    const uint8_t *glyph = &font[ch * 16];
    planes_clear = false;
    mach_vga_mark_lines(row * 16, row * 16 + 15);
    for (int line = 0; line < 16; ++line) {
        uint32_t off = static_cast<uint32_t>((row * 16 + line) * BYTES_PER_LINE + col);
        uint8_t bits = glyph[line];
        for (int p = 0; p < 4; ++p) {
            uint8_t on = (attr >> p) & 1 ? bits : 0;
            if (attr & 0x80) {
                planes[p][off] ^= on;
            } else {
                planes[p][off] = on;
            }
        }
    }
}

void mach_vga_draw_wide(int row, int col, const char *utf8, uint8_t attr) {
    if (row < 0 || row >= MACH_VGA_ROWS || col < 0 || col + 1 >= MACH_COLS) {
        return;
    }
    if (!wide_font_loaded) {
        load_wide_font();
    }
    const uint8_t *bits = mach_wide_glyph(utf8);
    planes_clear = false;
    mach_vga_mark_lines(row * 16, row * 16 + 15);
    for (int line = 0; line < 16; ++line) {
        uint32_t off = static_cast<uint32_t>((row * 16 + line) * BYTES_PER_LINE + col);
        for (int half = 0; half < 2; ++half) {
            uint8_t b = bits[line * 2 + half];
            for (int p = 0; p < 4; ++p) {
                planes[p][off + half] = (attr >> p) & 1 ? b : 0;
            }
        }
    }
}

const uint8_t *mach_wide_glyph(const char *utf8) {
    if (!wide_font_loaded) {
        load_wide_font();
    }
    static const std::array<uint8_t, 32> blank{};
    const auto &glyphs = wide_font();
    auto it = glyphs.find(code_point(utf8));
    return it != glyphs.end() ? it->second.data() : blank.data();
}

void mach_vga_line_indices(int y, uint8_t out[MACH_VGA_WIDTH]) {
    const uint32_t base = static_cast<uint32_t>(y * BYTES_PER_LINE);
    for (int b = 0; b < BYTES_PER_LINE; ++b) {
        uint8_t p0 = planes[0][base + b], p1 = planes[1][base + b];
        uint8_t p2 = planes[2][base + b], p3 = planes[3][base + b];
        for (int bit = 7; bit >= 0; --bit) {
            *out++ = static_cast<uint8_t>(((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1) |
                                          (((p2 >> bit) & 1) << 2) | (((p3 >> bit) & 1) << 3));
        }
    }
}

// A pixel value through the palette registers and the DAC (6-bit components made 8-bit).
void mach_vga_colour_rgb(int index, uint8_t rgb[3]) {
    const auto &c = dac[palette_regs[index & 15] & pel_mask];
    for (int i = 0; i < 3; ++i) {
        rgb[i] = static_cast<uint8_t>(c[i] * 255 / 63);
    }
}

bool mach_dump_vga_ppm(const char *path) {
    if (path == nullptr) {
        return false;
    }
    FILE *f = std::fopen(path, "wb");
    if (f == nullptr) {
        return false;
    }
    std::string data;
    data.reserve(WIDTH * HEIGHT * 3);
    uint8_t rgb[16][3];
    for (int i = 0; i < 16; ++i) {
        mach_vga_colour_rgb(i, rgb[i]);
    }
    uint8_t line[WIDTH];
    for (int y = 0; y < HEIGHT; ++y) {
        mach_vga_line_indices(y, line);
        for (int x = 0; x < WIDTH; ++x) {
            data.append(reinterpret_cast<const char *>(rgb[line[x]]), 3);
        }
    }
    bool ok = std::fprintf(f, "P6\n%d %d\n255\n", WIDTH, HEIGHT) > 0 &&
              std::fwrite(data.data(), 1, data.size(), f) == data.size();
    if (std::fclose(f) != 0) {
        ok = false;
    }
    return ok;
}
