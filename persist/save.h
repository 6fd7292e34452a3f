// The buffered record writer and reader with the zero-run coding that every save, level and
// bones file goes through after its version stamp.
#pragma once

#include <cstdint>

enum { RECORD_BUFSZ = 256, INBUF_EOF_SEEN = 257 };

// writer state
extern unsigned char outbuf[RECORD_BUFSZ];
extern uint16_t outbufp;
extern int16_t outrunlength;
extern int bwritefd;
extern bool compressing;

// reader state
extern unsigned char inbuf[RECORD_BUFSZ];
extern uint16_t inbufsz;
extern uint16_t inbufp;
extern int16_t inrunlength;
extern int mreadfd;

void bufon();
void bufoff();
void bflush(int fd);
void bclose(int fd);
void bwrite(int fd, const void *loc, unsigned num);

void minit();
int mread(int fd, void *buf, unsigned len);

// ---- saving a game ---------------------------------------------------------------------------

int dosave();
// Saves the game without questions; true when the save file was written.
bool dosave0();
// Writes the game state into level file 0 with each checkpoint.
void savestateinlock();
