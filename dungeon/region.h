// Regions: areas of a level with their own effects (gas clouds), aged once a turn.
#pragma once

struct region;

// Ages the level's regions once a turn.
void run_regions();
// The visible region covering (x, y), or null.
region *visible_region_at(int x, int y);
void show_region(region *reg, int x, int y);
void clear_regions();
// False forbids the hero's move to (x, y).
bool in_out_region(int x, int y);

struct monster;
// False forbids the monster's move to (x, y) (a region that keeps it out).
bool m_in_out_region(monster *mon, int x, int y);
// The regions the monster stands in learn of its new square.
void update_monster_region(monster *mon);

// The regions the hero stands in learn of the hero's new square.
void update_player_regions();
// The poison cloud Cthulhu dissolves into.
void create_cthulhu_death_cloud(int x, int y, int radius, int damage);
// A cloud of poison gas of the radius around (x, y), hurting by damage.
void create_gas_cloud(int x, int y, int radius, int damage);
