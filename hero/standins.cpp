// Stand-ins for the hero work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>
#include <cstring>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "monsters/makemon.h"
#include "platform/windows.h"
