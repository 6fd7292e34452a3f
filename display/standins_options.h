// Stand-ins for the wish parser still to come, which the debug kit reads its lines with.
#pragma once

struct object;

// Until wishes are understood every description gives the empty result (nothing is made).
object *readobjnam(char *text, object *no_wish, bool from_user);
