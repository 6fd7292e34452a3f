// The gods: their names, prayer and the troubles it fixes, favour and anger, sacrifice at
// altars, and the turning of undead.
#pragma once

#include <cstdint>

struct monster;
struct object;

// ---- the prayer in progress ---------------------------------------------------------------

extern int8_t p_aligntyp; // the god prayed to
extern int p_trouble;     // the worst trouble as the prayer began
extern int p_type;        // -1 smitten undead, 0 too soon, 1 naughty, 2 cross-aligned, 3 good

// Trouble codes: positive ones are major, negative minor, the larger major the worse.
enum {
    TROUBLE_STONED = 13,
    TROUBLE_SLIMED = 12,
    TROUBLE_STRANGLED = 11,
    TROUBLE_LAVA = 10,
    TROUBLE_SICK = 9,
    TROUBLE_STARVING = 8,
    TROUBLE_HIT = 7,
    TROUBLE_LYCANTHROPE = 6,
    TROUBLE_COLLAPSING = 5,
    TROUBLE_STUCK_IN_WALL = 4,
    TROUBLE_CURSED_LEVITATION = 3,
    TROUBLE_UNUSEABLE_HANDS = 2,
    TROUBLE_CURSED_BLINDFOLD = 1,
    TROUBLE_NONE = 0,
    TROUBLE_PUNISHED = -1,
    TROUBLE_FUMBLING = -2,
    TROUBLE_CURSED_ITEMS = -3,
    TROUBLE_SADDLE = -4,
    TROUBLE_BLIND = -5,
    TROUBLE_POISONED = -6,
    TROUBLE_WOUNDED_LEGS = -7,
    TROUBLE_HUNGRY = -8,
    TROUBLE_STUNNED = -9,
    TROUBLE_CONFUSED = -10,
    TROUBLE_HALLUCINATION = -11,
    TROUBLE_LOW_ENERGY = -12
};

// ---- gods and their names -----------------------------------------------------------------

// The displayed name of the role's god of the alignment ("Moloch" for none).
const char *align_gname(int alignment);
// The hero's own god.
const char *u_gname();
// The god of the altar at (x, y); null when no altar is there.
const char *a_gname_at(int x, int y);
// The name of the god of the altar under the hero.
const char *a_gname();
// The name a hallucinating hero sees: some god of some role.
const char *halu_gname(int alignment);
// "女神" for a goddess, else "主神".
const char *align_gtitle(int alignment);
// A god's voice, with its words or (null) the frame the caller's lines follow.
void godvoice(int alignment, const char *words);
void gods_angry(int alignment);
// An altar's alignment mask (without the shrine bit) as an alignment, and back.
int mask_to_align(int mask);
int align_to_mask(int alignment);
// The alignment of the altar at (x, y) from its mask.
int altar_alignment(int x, int y);

// ---- prayer --------------------------------------------------------------------------------

int dopray();
// Judges a prayer (praying: for real, with its opening line); false without praying unless a
// prayer now would surely be heard.
bool can_pray(bool praying);
int in_trouble();
// The outcome, when the helpless turns of the prayer end.
int prayer_done();
// The prayer timeout grows by the turns, never past its ceiling.
void add_prayer_timeout(long turns);

// ---- fixing troubles -----------------------------------------------------------------------

void fix_worst_trouble(int trouble);
object *worst_cursed_item();

// ---- favour and anger ----------------------------------------------------------------------

void pleased(int alignment);
bool water_prayer(bool bless);
void at_your_feet(const char *text);
void angrygods(int alignment);
void gods_upset(int alignment);
void god_zaps_you(int alignment);
void fry_by_god(int alignment);
// The god of the altar at x, y answers the altar's desecration.
void altar_wrath(int x, int y);

// ---- sacrifice and turning -----------------------------------------------------------------

int dosacrifice();
void consume_offering(object *obj);
int doturn();
// The chant against undead; 0 when the god would not hear it.
int turn_undead();

// The god of a temple priest the hero struck answers.
void ghod_hitsu(monster *priest);
// The gods' protection: the lasting intrinsic the first time, a point more after.
void grant_protection();
