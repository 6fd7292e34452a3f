// Regions: areas of a level with their own effects (gas clouds), aged once a turn.
#pragma once

#include <cstdint>
#include <vector>

struct monster;

struct region_rect {
    int8_t lx, ly, hx, hy;
};

// Player flags of a region.
constexpr uint8_t REG_HERO_INSIDE = 0x01;
constexpr uint8_t REG_NOT_HEROS = 0x02; // clear: the hero made it and answers for its harm

// Indexes of the callback table.
enum { INSIDE_GAS_CLOUD = 0, EXPIRE_GAS_CLOUD = 1, REVIVE_CTHULHU = 2, NUM_REGION_CALLBACKS = 3 };

struct region {
    region_rect bounding_box = {99, 99, 0, 0};
    std::vector<region_rect> rects;
    bool attach_2_u = false;
    uint32_t attach_2_m = 0;
    char *enter_msg = nullptr;
    char *leave_msg = nullptr;
    int16_t ttl = -1;
    int16_t expire_f = -1;
    int16_t can_enter_f = -1;
    int16_t enter_f = -1;
    int16_t can_leave_f = -1;
    int16_t leave_f = -1;
    int16_t inside_f = -1;
    uint8_t player_flags = REG_NOT_HEROS;
    std::vector<uint32_t> monsters;
    bool visible = false;
    int32_t glyph = 0;
    int32_t arg = 0;
};

// The current level's regions, in list order.
extern region **regions;
extern int n_regions;
extern int max_regions;

bool inside_rect(const region_rect &r, int x, int y);
bool inside_region(const region *reg, int x, int y);
region *create_region(const region_rect *rects, int count);
void add_rect_to_reg(region *reg, const region_rect &r);
void add_mon_to_reg(region *reg, monster *mon);
void remove_mon_from_reg(region *reg, monster *mon);
bool mon_in_region(const region *reg, const monster *mon);
void free_region(region *reg);
void add_region(region *reg);
void remove_region(region *reg);
void clear_regions();

// Ages the level's regions once a turn.
void run_regions();
// False forbids the hero's move to (x, y).
bool in_out_region(int x, int y);
// False forbids the monster's move to (x, y) (a region that keeps it out).
bool m_in_out_region(monster *mon, int x, int y);
// The regions the monster stands in learn of its new square.
void update_monster_region(monster *mon);
// The regions the hero stands in learn of the hero's new square.
void update_player_regions();
// The visible region covering (x, y), or null.
region *visible_region_at(int x, int y);
void show_region(region *reg, int x, int y);

// The poison cloud Cthulhu dissolves into, and rises from when it is gone.
region *create_cthulhu_death_cloud(int x, int y, int radius, int damage);
// A cloud of poison gas of the radius around (x, y), hurting by damage.
region *create_gas_cloud(int x, int y, int radius, int damage);

// ---- the level file
// Writes the regions (mode as the level writer's); with the free bit they are let go after.
void save_regions(int fd, int mode);
// Holds the regions the level writer writes to the reader's rules: a region whose rectangles,
// bounds, messages, time, callbacks, flags, occupants or picture the reader would refuse is told
// as a program error naming it and kept to its ranges (a rectangle off the map dropped, its
// bounds its rectangles' hull, an unknown callback none, a broken time out), and a level holds
// no more regions than it has squares.
void hold_regions_to_reader();
// Where the reader takes the region bytes from; `fail` names what is damaged.
struct region_source {
    virtual bool bytes(void *buf, unsigned n) = 0;
    virtual void fail(const char *why) = 0;
};
// Reads the regions of a level file without installing them; false when a record is damaged
// (then `read` is empty and the source has failed).
bool read_regions(region_source &in, std::vector<region *> &read, int32_t &saved_moves);
// The regions read become the level's, aged by the turns away (none for a bones level); one whose
// time ran out while the hero was away goes. A level read back as it was left this very turn
// (`away` false: the hero's level of a save) counts no turns, and keeps them all.
void rest_regions(std::vector<region *> &read, int32_t saved_moves, bool ghostly, bool away);
