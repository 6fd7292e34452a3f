// What the hero sees, remembers and is shown, square by square, on laid levels walked step by
// step, held against a record made once: any change to how sight is worked out must leave every
// bit of it as it was. The record is tests/display/vision_golden.txt, one line a look; with
// MORVANE_VISION_RECORD set the test prints the lines it would hold instead of comparing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "display/display_fixture.h"

namespace {

using display_test::DisplayTest;

// FNV-1a, enough to tell two maps apart.
struct digest {
    uint64_t h = 1469598103934665603ull;
    void add(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; i++) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    std::string hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return buf;
    }
};

// One look: the vision bytes and their row bounds, and for every square what the hero has seen
// it from, whether it was lit when last seen, what he remembers and what the screen shows.
std::string describe_look() {
    digest bits, bounds, seen, lit, memory, shown;
    int could = 0, insight = 0, temp = 0;
    for (int y = 0; y < ROWNO; y++) {
        bounds.add(uint8_t(viz_rmin[y]), 1);
        bounds.add(uint8_t(viz_rmax[y]), 1);
        for (int x = 0; x < COLNO; x++) {
            uint8_t b = viz_array[y][x];
            bits.add(b, 1);
            could += (b & COULD_SEE) != 0;
            insight += (b & IN_SIGHT) != 0;
            temp += (b & TEMP_LIT) != 0;
            const map_cell &c = level.cells[x][y];
            seen.add(c.seen_from, 1);
            lit.add(c.was_lit, 1);
            memory.add(c.memory, 4);
            shown.add(uint32_t(gbuf[y][x].glyph), 4);
        }
    }
    return "could " + std::to_string(could) + " sight " + std::to_string(insight) + " lit " +
           std::to_string(temp) + " bits " + bits.hex() + " bounds " + bounds.hex() + " seen " +
           seen.hex() + " was_lit " + lit.hex() + " memory " + memory.hex() + " shown " +
           shown.hex();
}

// The vision bytes as a picture, for a failure's report.
std::string picture() {
    std::string s;
    for (int y = 0; y < ROWNO; y++) {
        for (int x = 0; x < COLNO; x++) {
            uint8_t b = viz_array[y][x];
            s += b ? char('0' + b) : '.';
        }
        s += '\n';
    }
    return s;
}

std::map<std::string, std::string> read_record() {
    std::map<std::string, std::string> out;
    std::ifstream in(MORVANE_SOURCE_DIR "/tests/display/vision_golden.txt");
    std::string line;
    while (std::getline(in, line)) {
        size_t bar = line.find(" | ");
        if (bar != std::string::npos) {
            out[line.substr(0, bar)] = line.substr(bar + 3);
        }
    }
    return out;
}

struct step {
    int x, y;
};

class VisionGoldenTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        record = read_record();
        recording = std::getenv("MORVANE_VISION_RECORD") != nullptr;
    }

    void wall_block(int x1, int y1, int x2, int y2, int terrain) {
        for (int x = x1; x <= x2; x++) {
            for (int y = y1; y <= y2; y++) {
                level.cells[x][y].terrain = int8_t(terrain);
            }
        }
    }
    void door(int x, int y, int info) {
        level.cells[x][y].terrain = TER_DOOR;
        level.cells[x][y].info = uint8_t(info);
    }
    // Stone and wall stubs strewn over a room's floor by a fixed sequence, so that sight meets
    // many short stretches in every direction.
    void rubble(int x1, int y1, int x2, int y2, unsigned seed) {
        for (int x = x1; x <= x2; x++) {
            for (int y = y1; y <= y2; y++) {
                seed = seed * 1103515245u + 12345u;
                unsigned r = (seed >> 16) % 100;
                if (r < 9) {
                    level.cells[x][y].terrain = TER_STONE;
                } else if (r < 14) {
                    level.cells[x][y].terrain = TER_VERTICAL_WALL;
                }
            }
        }
    }

    // The look after the hero has come to each square in turn, the way a step moves him.
    void walk(const std::string &name, const std::vector<step> &steps) {
        for (size_t i = 0; i < steps.size(); i++) {
            int ox = u.x, oy = u.y;
            hero_at(steps[i].x, steps[i].y);
            if (i == 0) {
                start_vision();
            } else {
                newsym(ox, oy);
                vision_recalc(1);
            }
            check(name + " " + std::to_string(steps[i].x) + "," + std::to_string(steps[i].y));
        }
    }
    void check(const std::string &name) {
        std::string now = describe_look();
        if (recording) {
            std::cout << name << " | " << now << "\n";
            return;
        }
        auto it = record.find(name);
        ASSERT_NE(it, record.end()) << "no record of " << name;
        EXPECT_EQ(now, it->second) << name << "\n" << picture();
    }

    // A lit hall over the whole map: its walls on columns 1 and 79, rows 0 and 20.
    void hall() {
        room(2, 1, 78, 19, true);
    }
    // Three rooms: a lit one with an open door to a corridor and a closed door below, a dark
    // one with a stone pillar, entered by an empty doorway, and a lit one seen from the dark
    // room through a broken door, a short corridor and an open door.
    void three_rooms() {
        room(5, 3, 20, 9, true);
        room(50, 11, 70, 17, false);
        room(60, 2, 75, 5, true);
        door(21, 6, D_ISOPEN);
        door(12, 10, D_CLOSED);
        door(49, 14, D_NODOOR);
        door(60, 10, D_BROKEN);
        door(62, 6, D_ISOPEN);
        corridor(22, 35, 6);
        for (int y = 7; y <= 13; y++) {
            level.cells[35][y].terrain = TER_CORRIDOR;
        }
        corridor(35, 48, 14);
        for (int y = 7; y <= 9; y++) {
            level.cells[60][y].terrain = TER_CORRIDOR;
        }
        level.cells[61][7].terrain = TER_CORRIDOR;
        level.cells[62][7].terrain = TER_CORRIDOR;
        level.cells[60][14].terrain = TER_STONE;
    }

    std::map<std::string, std::string> record;
    bool recording = false;
};

TEST_F(VisionGoldenTest, HallTheSizeOfTheMap) {
    hall();
    walk("hall", {{40, 10},
                  {41, 10},
                  {41, 11},
                  {42, 12},
                  {41, 12},
                  {40, 11},
                  {2, 1},
                  {3, 2},
                  {78, 19},
                  {77, 19},
                  {78, 1},
                  {2, 19}});
}

TEST_F(VisionGoldenTest, HallWithPillarsABoulderAndADoor) {
    hall();
    wall_block(30, 7, 31, 8, TER_VERTICAL_WALL);
    wall_block(50, 12, 50, 12, TER_STONE);
    wall_block(20, 14, 24, 14, TER_HORIZONTAL_WALL);
    put_obj(BOULDER, 45, 5);
    door(79, 10, D_CLOSED);
    door(40, 0, D_ISOPEN);
    walk("pillars", {{40, 10},
                     {41, 10},
                     {42, 9},
                     {32, 9},
                     {29, 6},
                     {22, 15},
                     {22, 13},
                     {46, 5},
                     {51, 13},
                     {78, 10},
                     {40, 1}});
}

TEST_F(VisionGoldenTest, LitAndDarkRubble) {
    hall();
    rubble(3, 2, 77, 18, 7);
    walk("lit rubble", {{40, 10}, {41, 10}, {41, 11}, {10, 4}, {70, 16}, {71, 16}});
    for (int x = 1; x <= 79; x++) {
        for (int y = 0; y <= 20; y++) {
            level.cells[x][y].lit = 0;
        }
    }
    walk("dark rubble", {{39, 9}, {40, 9}, {40, 10}, {12, 5}, {69, 15}});
}

TEST_F(VisionGoldenTest, ThroughDoorsAndACorridor) {
    three_rooms();
    walk("rooms", {{12, 6},
                   {20, 6},
                   {21, 6},
                   {25, 6},
                   {35, 6},
                   {35, 10},
                   {35, 14},
                   {40, 14},
                   {48, 14},
                   {49, 14},
                   {55, 14},
                   {59, 13},
                   {60, 12},
                   {60, 11},
                   {60, 10},
                   {60, 9},
                   {60, 8},
                   {12, 9},
                   {12, 10}});
}

TEST_F(VisionGoldenTest, BlindPitXrayLightAndNothing) {
    three_rooms();
    walk("senses", {{12, 6}});
    u.props[prop::blinded].intrinsic = 1;
    vision_recalc(0);
    check("senses blind");
    hero_at(13, 6);
    newsym(12, 6);
    vision_recalc(1);
    check("senses blind stepped");
    u.props[prop::blinded].intrinsic = 0;
    vision_recalc(0);
    check("senses unblind");
    u.trap_time = 3;
    u.trap_kind = UTRAP_PIT;
    vision_recalc(0);
    check("senses pit");
    u.trap_time = 0;
    hero_at(28, 6);
    newsym(13, 6);
    u.xray_range = 2;
    vision_recalc(1);
    check("senses xray");
    u.xray_range = -1;
    vision_recalc(0);
    check("senses xray gone");
    vision_recalc(2);
    check("senses nothing");
    vision_recalc(0);
    check("senses back");
    walk("lamp", {{55, 14}});
    int owner = 5;
    new_light_source(66, 15, 3, 2, &owner);
    vision_recalc(0);
    check("lamp lit");
    hero_at(56, 13);
    newsym(55, 14);
    vision_recalc(1);
    check("lamp stepped");
    new_light_source(56, 13, 2, 2, &owner);
    vision_recalc(0);
    check("lamp carried");
}

} // namespace
