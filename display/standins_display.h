// Stand-ins the line-of-sight code needs until the map display and the object lists exist.
#pragma once

#include <cstdint>

bool sobj_at(int otyp, int x, int y);
bool hero_sees_invisible();
void newsym(int x, int y);
void do_light_sources(uint8_t **cs_rows);
