// Stand-ins for the score list work still to come that objects need.
#pragma once

struct object;

object *tt_oname(object *obj);
