// Stand-ins for display work still to come: vision, the map, special views, searching.
#pragma once

#include "display/vision.h"

extern bool defer_see_monsters;

void see_monsters();
void see_objects();
void see_traps();
void docrt();
void flush_screen(int cursor_on_u);
void clear_glyph_buffer();
void swallowed(int first);
void under_water(int mode);
void under_ground(int mode);
void do_vicinity_map();
int dosearch0(int aflag);
