// Stand-ins for searching, looking, naming and help: handlers the command table names.
#pragma once

int dosearch();
int do_mname();
int ddocall();
int dohelp();
int dohistory();
int dowhatis();
int dowhatdoes();
int doquickwhatis();
int doidtrap();
// The explanation of a command key, written into buf; null when the key has none.
const char *dowhatdoes_core(char key, char *buf);
// Lets the player pick a map square starting at (*x, *y); negative when cancelled.
int getpos(int *x, int *y, bool force, const char *goal);
