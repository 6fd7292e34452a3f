// Stand-ins for the wish parser still to come.
#include "display/standins_options.h"

#include "dungeon/mkobj.h"

object *readobjnam(char *text, object *no_wish, bool from_user) {
    (void)text;
    (void)no_wish;
    (void)from_user;
    return const_cast<object *>(&zeroobj);
}
