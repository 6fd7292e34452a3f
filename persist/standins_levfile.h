// Stand-in for the game state written into level file 0 with each checkpoint.
#pragma once

void savestateinlock();
