// The map display: what the hero remembers of each square, the screen buffer, and the symbols
// that terrain and walls show.
#pragma once

#include <cstdint>

#include "dungeon/level.h"

struct object;
struct monster;
struct trap;

// ---- the screen buffer
struct gbuf_entry {
    uint8_t isnew; // changed since the last flush
    int glyph;
};
extern gbuf_entry gbuf[ROWNO][COLNO];
extern uint8_t gbuf_start[ROWNO]; // first column of a row that may hold a new cell
extern uint8_t gbuf_stop[ROWNO];  // last such column
extern uint8_t transp;            // the selected tile set is transparent
extern bool defer_see_monsters;   // restore holds see_monsters back until the turn loop runs

// sight kinds of display_monster
enum { PHYSICALLY_SEEN = 0, SEEN_LOOKED_AT = 1, SEEN_DETECTED = 2 };

// ---- perception
bool hero_blind();
// What the hero wears over the eyes: a blindfold or towel, lenses, or either.
bool hero_blindfolded();
bool hero_wears_lenses();
bool hero_eyes_covered();
bool hero_hallucinating();
bool hero_sees_invisible();
bool hero_invisible_to_self();
bool hero_senses_self();
bool monster_visible(monster *m);
bool monster_sensed_by_telepathy(monster *m);
bool monster_warned_of_kind(monster *m);
bool monster_seen_by_infravision(monster *m);
bool monster_warning(monster *m);
bool monster_sensed(monster *m);
bool floor_covered(int x, int y);

// ---- memory
int memory_glyph(int x, int y);
void clear_memory_glyph(int x, int y, int symbol);
void unmap_object(int x, int y);
void map_background(int x, int y, int show);
void map_trap(trap *t, int show);
void map_object(object *obj, int show);
void map_invisible(int x, int y);
void map_location(int x, int y, int show);
void magic_map_background(int x, int y, int show);
object *vobj_at(int x, int y);

// ---- the screen buffer
void show_glyph(int x, int y, int glyph);
int glyph_at(int x, int y);
void clear_glyph_buffer();
void cls();
void row_refresh(int first, int last, int y);
void flush_screen(int cursor);
void curs_on_u();
void docrt();
int doredraw();

// ---- map updates
void newsym(int x, int y);
void feel_location(int x, int y);
// A square that has just changed, as the hero learns of it: felt when blind, else seen.
void show_or_feel(int x, int y);
void show_hero_glyph();
void display_monster(int x, int y, monster *m, int sight, int worm_tail);
void display_warning(monster *m);
void see_monsters();
void see_objects();
void see_traps();
void set_mimic_blocking();

// ---- glyph builders
int zapdir_to_glyph(int dx, int dy, int beam_type);
int swallow_to_glyph(int species, int part);

// ---- temporary animations and special views
void tmp_at(int x, int y);
void swallowed(int first);
void under_water(int mode);
void under_ground(int mode);
void shieldeff(int x, int y);

// ---- terrain symbols and wall joining
void set_wall_state();
int back_to_cmap(int x, int y);
int back_to_glyph(int x, int y);
// The hero's memory of the square holds an unseen monster's mark.
bool remembers_unseen_monster(int x, int y);
