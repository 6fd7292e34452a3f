// Stand-ins for the quest, sounds and vault work still to be built.
#pragma once

void load_qtlist();
void com_pager(int msgnum);
void dosounds();
void invault();
