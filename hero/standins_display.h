// Stand-ins for the ball and chain of a punished hero.
#pragma once

struct object;

extern object *uball; // null when not punished
extern object *uchain;
