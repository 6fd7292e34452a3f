// VGA mode 12h: planes through the map mask, write modes 0 and 2, latches, DAC and PPM.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/machine/machine_fixture.h"

namespace {

// Selects a graphics controller register through port 3CEh, then writes its value through 3CFh.
// The value stays in force until it is rewritten, so a test's mode and bit mask also govern its
// later writes.
void gc(uint8_t index, uint8_t value) {
    mach_vga_port_out(0x3CE, index);
    mach_vga_port_out(0x3CF, value);
}

void map_mask(uint8_t value) {
    mach_vga_port_out(0x3C4, 2);
    mach_vga_port_out(0x3C5, value);
}

// Picks the plane with register 4, the read map select. The read also reloads the latches, so
// calling this between a latch load and a masked write would change what that write keeps.
uint8_t plane_byte(int plane, uint32_t offset) {
    gc(4, static_cast<uint8_t>(plane));
    return mach_vga_mem_read(offset);
}

} // namespace

class VgaTest : public MachineTest {
protected:
    // The base fixture comes first, then the mode set. The tests count on planes that start out
    // clear: planes 1 and 3 are expected to read 00h without ever being written.
    void SetUp() override {
        MachineTest::SetUp();
        bios_set_mode(0x12);
    }
};

TEST_F(VgaTest, WriteMode0WritesTheByteIntoTheMaskedPlanes) {
    map_mask(0x05);
    mach_vga_mem_write(100, 0xA5);
    struct {
        int plane;
        uint8_t value;
    } cases[] = {{0, 0xA5}, {1, 0x00}, {2, 0xA5}, {3, 0x00}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.plane);
        EXPECT_EQ(plane_byte(k.plane, 100), k.value);
    }
}

TEST_F(VgaTest, BitMaskKeepsLatchedBitsFromTheLastRead) {
    map_mask(0x0F);
    mach_vga_mem_write(7, 0xFF);
    mach_vga_mem_read(7); // latches now hold FFh in every plane
    // Bits 0-3 now come from the written byte and bits 4-7 from the latches: 00h over latched FFh
    // gives F0h.
    gc(8, 0x0F);
    mach_vga_mem_write(7, 0x00);
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(plane_byte(p, 7), 0xF0);
    }
}

TEST_F(VgaTest, WriteMode2SpreadsAColourOverThePlanes) {
    map_mask(0x0F);
    gc(5, 0x02);
    gc(8, 0x81);
    // Loads the latches with the zeros at this offset, so the six bits outside mask 81h stay
    // clear. Colour bits 1 and 3 are set, hence 81h in planes 1 and 3 only.
    mach_vga_mem_read(200);
    mach_vga_mem_write(200, 0x0A); // colour 1010b
    gc(5, 0x00);
    EXPECT_EQ(plane_byte(0, 200), 0x00);
    EXPECT_EQ(plane_byte(1, 200), 0x81);
    EXPECT_EQ(plane_byte(2, 200), 0x00);
    EXPECT_EQ(plane_byte(3, 200), 0x81);
}

TEST_F(VgaTest, DacTakesThreeValuesPerEntryAndPpmShowsThem) {
    bios_set_palette_register(3, 3);
    mach_vga_port_out(0x3C8, 3);
    // DAC levels run from 0 to 63 and the picture's from 0 to 255: 63 becomes FFh and 21 becomes
    // 55h (21 * 255 / 63 = 85).
    for (uint8_t v : {63, 0, 21}) {
        mach_vga_port_out(0x3C9, v);
    }
    map_mask(0x03); // colour 3 in the top-left eight pixels
    mach_vga_mem_write(0, 0xFF);
    std::string path = temp_path("vga.ppm");
    ASSERT_TRUE(mach_dump_vga_ppm(path.c_str()));
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string header = "P6\n640 480\n255\n";
    ASSERT_EQ(data.size(), header.size() + 640u * 480u * 3u);
    EXPECT_EQ(data.substr(0, header.size()), header);
    auto pixel = [&](int x, int y) {
        size_t at = header.size() + (static_cast<size_t>(y) * 640 + x) * 3;
        return std::string(data, at, 3);
    };
    // The explicit length is needed because the zero byte would otherwise end the string.
    EXPECT_EQ(pixel(0, 0), std::string("\xFF\x00\x55", 3));
    EXPECT_EQ(pixel(7, 0), std::string("\xFF\x00\x55", 3));
    EXPECT_EQ(pixel(8, 0), std::string("\x00\x00\x00", 3));
    std::remove(path.c_str());
}

TEST_F(VgaTest, TextInGraphicsModeIsDrawnWithTheFont) {
    const uint8_t *font = bios_font_8x16();
    ASSERT_NE(font, nullptr);
    bool has_font = false;
    for (int i = 0; i < 16; ++i) {
        has_font = has_font || font['A' * 16 + i] != 0;
    }
    if (!has_font) {
        GTEST_SKIP() << "no unifont on this host: the font is blank";
    }
    bios_set_cursor(1, 2);
    bios_write_char_attr('A', 0x0E, 1); // yellow: planes 1, 2, 3
    for (int line = 0; line < 16; ++line) {
        SCOPED_TRACE(line);
        uint32_t off = static_cast<uint32_t>((16 + line) * 80 + 2);
        EXPECT_EQ(plane_byte(0, off), 0);
        EXPECT_EQ(plane_byte(1, off), font['A' * 16 + line]);
        EXPECT_EQ(plane_byte(3, off), font['A' * 16 + line]);
    }
    EXPECT_EQ(mach_cell_at(1, 2).ch, 'A');
}

namespace {
// The 16x16 picture of a code point in unifont's Japanese hex file; empty when absent.
std::string unifont_jp(const char *code) {
    std::ifstream in("/usr/share/unifont/unifont_jp.hex");
    std::string line;
    std::string prefix = std::string(code) + ":";
    while (std::getline(in, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            // Sixteen rows of four hex digits; a narrower glyph gives a shorter string, which the
            // caller's size check skips.
            return line.substr(prefix.size(), 64);
        }
    }
    return "";
}
} // namespace

TEST_F(VgaTest, TwoByteCharacterIsDrawnOverItsTwoCells) {
    std::string hex = unifont_jp("3042");
    if (hex.size() != 64) {
        GTEST_SKIP() << "no unifont_jp on this host";
    }
    mach_set_console_code(1);
    bios_set_cursor(2, 10);
    con_write("\x82\xA0", 2); // "あ" in Shift-JIS, white on black
    for (int line = 0; line < 16; ++line) {
        SCOPED_TRACE(line);
        uint32_t off = static_cast<uint32_t>((32 + line) * 80 + 10);
        // Each row's first two digits are the left cell's byte and the next two the right cell's.
        int left = std::stoi(hex.substr(line * 4, 2), nullptr, 16);
        int right = std::stoi(hex.substr(line * 4 + 2, 2), nullptr, 16);
        EXPECT_EQ(plane_byte(0, off), left);
        EXPECT_EQ(plane_byte(0, off + 1), right);
    }
}
