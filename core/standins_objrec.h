// Stand-ins for core work still to come that objects need: the timed changes of eggs and
// figurines.
#pragma once

#include "core/timeout.h" // the timer queue, now the real one

struct object;

void attach_egg_hatch_timeout(object *egg);
void attach_fig_transform_timeout(object *figurine);
