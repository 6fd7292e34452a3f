// Stand-ins for the timer queue and burning lights that the map display needs.
#pragma once

#include <cstdint>

#include "core/options.h" // the tile sets the full redraw reads
#include "core/timeout.h" // obj_is_local

struct object;

// Puts a lit object out.
void end_burn(object *obj, bool timer_attached);
