// Help and looking: what a symbol, a key or a square is, and the help menu.
#pragma once

int dohelp();
int dohistory();
int dowhatis();
int dowhatdoes();
int doquickwhatis();
int doidtrap();
// The explanation of a command key, written into buf; null when the key has none.
const char *dowhatdoes_core(char key, char *buf);
