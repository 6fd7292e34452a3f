// Stand-ins for the magic work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include "display/do_name.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "magic/potion.h"
#include "monsters/monst.h"
#include "society/shk.h"
