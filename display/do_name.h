// Monster names in Japanese, the made-up names and colours of hallucination, ghost and coyote
// names, and the shared colour words and short texts.
#pragma once

struct monster;

// ---- article codes and suppression bits of x_monnam ------------------------------------------
enum { ARTICLE_NONE = 0, ARTICLE_THE = 1, ARTICLE_A = 2, ARTICLE_YOUR = 3 };
enum {
    SUPPRESS_IT = 0x01,
    SUPPRESS_INVISIBLE = 0x02,
    SUPPRESS_HALLUCINATION = 0x04,
    SUPPRESS_SADDLE = 0x08
};

constexpr int MONNAM_BUFSZ = 256;
constexpr int NUM_BOGUSMONS = 100;
constexpr int NUM_HCOLORS = 33;
constexpr int NUM_COYNAMES = 22;
constexpr int NUM_GHOSTNAMES = 33;
constexpr int NUM_OBJ_COLORS = 16;

// The entries of c_common_strings, by what they say.
enum {
    CS_NOTHING_HAPPENS = 0,
    CS_ENOUGH_TRIES = 1,
    CS_SILLY_THING = 2, // takes the verb
    CS_SHUDDER = 3,
    CS_SOMETHING = 4,
    CS_SOMETHING_CAP = 5,
    CS_MOVE_AGAIN = 6,
    CS_NEVER_MIND = 7,
    CS_VISION_CLEARS = 8,
    NUM_COMMON_STRINGS = 9
};

// ---- tables ----------------------------------------------------------------------------------

extern const char *const bogusmons[NUM_BOGUSMONS]; // English, translated when shown
extern const char *const hcolors[NUM_HCOLORS];
extern const char *const coynames[NUM_COYNAMES];
extern const char *const ghostnames[NUM_GHOSTNAMES];
extern const char *const c_obj_colors[NUM_OBJ_COLORS]; // by colour number
extern const char *const c_common_strings[NUM_COMMON_STRINGS];

// ---- procedures ------------------------------------------------------------------------------

// True when the hero can see or sense the monster where it is.
bool canspotmon(monster *mon);
// True when the hero sees the monster itself (not merely senses it).
bool can_see_monster(monster *mon);

char *x_monnam(monster *mon, int article, const char *adjective, int suppress, bool called);
char *mon_nam(monster *mon);
char *Monnam(monster *mon);
char *l_monnam(monster *mon);
char *noit_mon_nam(monster *mon);
char *noit_Monnam(monster *mon);
char *m_monnam(monster *mon);
char *y_monnam(monster *mon);
char *Adjmonnam(monster *mon, const char *adjective);
char *a_monnam(monster *mon);
char *Amonnam(monster *mon);
// buf must hold MONNAM_BUFSZ bytes.
char *distant_monnam(monster *mon, int article, char *buf);

const char *rndmonnam();
const char *rndghostname();
const char *hcolor(const char *colour);
const char *rndcolor();
// buf must hold MONNAM_BUFSZ bytes; returns it (null when either argument is null).
char *coyotename(monster *mon, char *buf);
