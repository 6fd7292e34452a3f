// Stand-ins for the timer queue and burning lights that the map display needs.
#pragma once

#include <cstdint>

#include "core/options.h" // the tile sets the full redraw reads

struct object;

// Whether an object belongs to the current level rather than to the whole game.
bool obj_is_local(object *obj);
// Puts a lit object out.
void end_burn(object *obj, bool timer_attached);
