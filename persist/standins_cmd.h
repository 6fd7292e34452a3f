// Stand-ins for saving and the end of the game: handlers the command table names.
#pragma once

int done2();
int dosave();
int dolistvanq();
