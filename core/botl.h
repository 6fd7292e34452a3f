// The two status lines: the hero's name, rank and attributes, then level, gold, hit points,
// energy, armour class, experience and conditions; and the role's rank titles.
#pragma once

constexpr int BOTLSZ = 192; // the buffers the lines are built in

extern int mrank_sz;    // longest rank title of the hero's role, in bytes
extern int bot2_abbrev; // 0 normally; 1 to 4 while the second line is being shortened

// Receiver of the status fields as separate texts: (names or values, count, fields, the
// flags field).
typedef void (*botl_raw_handler)(int names, int count, const char **fields, const char **last);
extern botl_raw_handler raw_handler;

int xlev_to_rank(int xlev);
const char *rank_of(int xlev, int species, bool female);
int title_to_mon(const char *text, int *rank_out, int *length_out);
void max_rank_sz();

const char *botl_player();
const char *botl_strength();
// `buffer` holds at least BOTLSZ bytes.
int describe_level(char *buffer, bool verbose);
void bot2str(char *buffer);
const char *shorten_bot2(const char *text, int width);

void bot();
void bot_reconfig();
void bot_set_handler(botl_raw_handler receiver);
