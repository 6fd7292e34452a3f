// Rumors and oracles: one-line texts drawn from the true or false half of "jrumors", the long
// texts of "joracles" told once each, and the consultations the Oracle sells.
#pragma once

#include <cstdint>

struct monster;

// How a rumor reaches the hero (outrumor's mechanism).
enum { BY_ORACLE = 0, BY_COOKIE = 1, BY_PAPER = 2, BY_OTHER = 3 };

enum { RUMOR_BUFSZ = 256 };

// Where the halves of "jrumors" lie, found once a run from the first file opened. A true size
// of 0 means not read yet, -1 that the file could not be used (no later attempt is made).
extern int32_t true_rumor_size, true_rumor_start, true_rumor_end;
extern int32_t false_rumor_size, false_rumor_start, false_rumor_end;

// The oracles not told yet: flag 0 index not read, 1 read, -1 file unusable; the count includes
// the special text 0; the offsets are from the start of "joracles".
extern int oracle_flg;
extern int32_t oracle_cnt;
extern int32_t *oracle_loc;

// Fills buf (RUMOR_BUFSZ bytes) with a rumor: truth 1 true, -1 false, 0 either. With
// exclude_cookie a line that only suits a fortune cookie is drawn again. Empty when the rumor
// file cannot be used.
char *getrumor(int truth, char *buf, bool exclude_cookie);
void outrumor(int truth, int mechanism);
// Shows an oracle in a text window: the special one, or one of the ordinary ones not told yet.
void outoracle(bool special);
// The consultation sold by the oracle monster (null: none here); nonzero when a turn was used.
int doconsult(monster *oracle);

// The oracle state in the game state (mode as the level file's).
void save_oracles(int fd, int mode);
// False when what was read does not hold together; nothing is changed then.
bool restore_oracles(int fd);
// The reader's rules for the oracle state, one home for the reader and the writer: no more
// untold oracles than a file holds, and each at an offset in its file.
bool oracle_count_ok(int32_t count);
bool oracle_offset_ok(int32_t offset);
