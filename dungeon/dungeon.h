// The dungeon structure: the dungeons, their special levels and branches, ledger numbers and
// depths, read once per game from the "dungeon" description and kept in the save file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/hero.h" // level_id

struct dlb_handle;

enum { MAXDUNGEON = 32, MAXLEVEL = 50, LEV_LIMIT = 50 };

// Flag bits of a dungeon or special level (first byte of its flag word).
struct dgn_flags {
    uint8_t town : 1;
    uint8_t hellish : 1;
    uint8_t maze_like : 1;
    uint8_t rogue_like : 1;
    uint8_t alignment : 3; // 1 chaotic, 2 neutral, 4 lawful, 0 none
    uint8_t unused : 1;
    uint8_t more[3];
};
static_assert(sizeof(dgn_flags) == 4);

// One dungeon; the rows in use go into the save file byte for byte.
struct dungeon_record {
    char name[24];
    char proto[15];
    char bones_letter;
    dgn_flags flags;
    int8_t entry_level;
    int8_t level_count;
    int8_t deepest_reached;
    int8_t pad;
    int32_t ledger_start;
    int32_t depth_start;
};
static_assert(sizeof(dungeon_record) == 56);

enum { BR_STAIR = 0, BR_NO_END1 = 1, BR_NO_END2 = 2, BR_PORTAL = 3 };

struct branch_record {
    branch_record *next;
    int32_t id;
    int32_t kind;
    level_id end1; // dungeon number n_dgns: a floating branch, placed later
    level_id end2;
    uint8_t end1_up;
};

struct special_level_node {
    special_level_node *next;
    level_id level;
    char proto[15];
    char bones_letter;
    int8_t variant_count;
    dgn_flags flags;
};

// The named special levels and the dungeons other code asks for; 69 bytes in the save file.
struct dungeon_topology_t {
    level_id oracle_level;
    level_id bigroom_level;
    level_id medusa_level;
    level_id mineend_level;
    level_id castle_level;
    level_id valley_level;
    level_id wiz1_level;
    level_id wiz2_level;
    level_id wiz3_level;
    level_id juiblex_level;
    level_id orcus_level;
    level_id baalzebub_level;
    level_id demogorgon_level;
    level_id dispater_level;
    level_id geryon_level;
    level_id yeenoghu_level;
    level_id asmodeus_level;
    level_id portal_level; // "fakewiz1"
    level_id sanctum_level;
    level_id earth_level;
    level_id water_level;
    level_id fire_level;
    level_id air_level;
    level_id astral_level;
    int8_t tower_dnum;
    int8_t sokoban_dnum;
    int8_t mines_dnum;
    int8_t quest_dnum;
    int8_t spiders_dnum;
    level_id nightmare_level;
    level_id beholder_level;
    level_id lich_level;
    level_id qstart_level;
    level_id qlocate_level;
    level_id nemesis_level;
    level_id knox_level;
    level_id blackmarket_level;
};
static_assert(sizeof(dungeon_topology_t) == 69);

extern dungeon_record dungeons[MAXDUNGEON];
extern int n_dgns;
extern branch_record *branches;
extern special_level_node *sp_levchn;
extern dungeon_topology_t dungeon_topology;
extern char tune[6];

// ---- building, saving and restoring
void init_dungeons();
// Reads the description from an open handle and builds the dungeon structure from it. False
// when the description is refused (damaged, foreign, or not buildable): why gets the reason and
// nothing of it is kept. init_dungeons refuses the game with it, naming the file.
bool read_dungeons(dlb_handle *fd, char *why, size_t whysize);
void free_dungeons();
void save_dungeon(int fd, bool write, bool release);
// Reads what save_dungeon wrote; false (and nothing changed) when it does not hold together.
bool restore_dungeon(int fd);
int8_t maxledgerno();

// ---- queries
int8_t depth(const level_id *lev);
int8_t ledger_no(const level_id *lev);
int8_t ledger_to_dnum(int8_t ledger);
int8_t ledger_to_dlev(int8_t ledger);
int8_t dunlev(const level_id *lev);
int8_t dunlevs_in_dungeon(const level_id *lev);
int8_t real_dunlevs_in_dungeon(const level_id *lev);
bool Is_botlevel(const level_id *lev);
void assign_level(level_id *dest, const level_id *src);
bool on_level(const level_id *a, const level_id *b);
special_level_node *Is_special(const level_id *lev);
branch_record *Is_branchlev(const level_id *lev);
special_level_node *find_level(const char *name);
// The number of the dungeon of that name; -1 when this game has none of it.
int8_t find_dnum(const char *name);
int8_t dname_to_dnum(const char *name);
int find_branch(const char *name);
branch_record *dungeon_branch(const char *name);
bool at_dgn_entrance(const char *name);
bool In_quest(const level_id *lev);
bool In_mines(const level_id *lev);
bool In_spiders(const level_id *lev);
bool In_Z_tower(const level_id *lev);
bool In_hell(const level_id *lev);
bool In_endgame(const level_id *lev);
bool In_sokoban(const level_id *lev);
bool Is_stronghold(const level_id *lev);
bool Is_waterlevel(const level_id *lev);
bool Is_airlevel(const level_id *lev);
bool Invocation_lev(const level_id *lev);
bool Can_dig_down(const level_id *lev);
bool Can_fall_thru(const level_id *lev);
bool Can_rise_up(int x, int y, const level_id *lev);
bool On_W_tower_level(const level_id *lev);
bool In_W_tower(int x, int y, const level_id *lev);
void find_hell(level_id *lev);
void goto_hell(bool at_stairs, bool falling);
void get_level(level_id *result, int levnum);
int8_t deepest_lev_reached(bool no_quest);
int8_t level_difficulty();
int induced_align(int percent);
int lev_by_name(const char *name);
int print_dungeon(bool as_menu, int8_t *out_level, int8_t *out_dungeon);
bool On_stairs(int x, int y);
const char *br_string(int kind);
// The letters that name a level's dungeon, and a special level, in bones file names.
char dungeon_bones_letter(const level_id *lev);
char special_bones_letter(const level_id *lev);
void insert_branch(branch_record *br, bool move);

// ---- placing the hero and moving between levels
void u_on_newpos(int x, int y);
void u_on_upstairs();
void u_on_dnstairs();
void u_on_sstairs();
void next_level(bool at_stairs);
void prev_level(bool at_stairs);

// ---- level growths and storms --------------------------------------------------------------

// One pass of the current level's growths (herbs, kelp, trees, fruit, drift).
void dgn_growths(int showmsg, int update);
// Runs that many silent rounds of the level's growths, missed while the hero was away.
void catchup_dgn_growths(int rounds);
// Lightning from the clouds of the Plane of Air.
void do_storms();
