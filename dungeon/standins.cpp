// Stand-ins for the dungeon work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/region.h"
#include "dungeon/sp_lev.h"
#include "persist/end.h"
#include "society/shknam.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

// ---- regions, growths and storms: none exist yet ------------------------------------------
