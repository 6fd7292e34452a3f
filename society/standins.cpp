// Stand-ins for the quest, sounds and vault work still to be built.
#include "society/standins.h"

void load_qtlist() {}
void com_pager(int msgnum) { (void)msgnum; }
void dosounds() {}
void invault() {}
