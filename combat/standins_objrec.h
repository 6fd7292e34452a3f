// Stand-ins for artifact work still to come that objects need.
#pragma once

struct object;

object *mk_artifact(object *obj, int alignment);
bool confers_luck(object *obj);
