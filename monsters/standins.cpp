// Stand-ins for the monsters work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/dogmove.h"
#include "monsters/makemon.h"
#include "monsters/mcastu.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mplayer.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "monsters/wizard.h"
#include "monsters/worm.h"

// Stand-ins for the pets, the arch-enemy and the lycanthropes still to be built.

// Stand-ins for monster work still to come that a level change calls.

// Stand-ins for the monster work the level maker needs: no species is chosen yet, so callers
// fall back to a random monster.

// Stand-ins for monster code: no traps or water act on monsters yet.

// Stand-ins for monster work still to come that objects need. No level-based choice of
// species exists yet, so callers fall back on their own draw.

// ---- monster inventories: no kits are given yet; what a monster picks up goes into its pack

// ---- stand-ins that the monsters' turns and creation reach ------------------------------------

// No town watch stands on these levels yet.

// Player-monsters are made as plain monsters of their species until their kit is built.

// ---- what the fight asks of monster work still to come -----------------------------------------

// No golem is healed or slowed by its element yet.

// A disguised mimic shows nothing yet when magic reaches it.

// An egg is of its parent's own species until the growing-up table is consulted.

// ---- what spells ask of the arch-enemy's work still to come ---------------------------------

// Until the list of nasty monsters is built, a summoning brings one monster the level would
// make, beside the hero.
