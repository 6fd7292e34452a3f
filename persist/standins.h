// Stand-ins for the end of game, restoring and the score list, still to be built.
#pragma once

extern const char *killer;
extern int killer_format;

// The interrupt handler while a game exists.
void done1(int sig);
int dorecover(int fd);
void prscore(int argc, char **argv);
