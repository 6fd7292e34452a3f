// The game lock taken at start-up and the file-safe form of the player's name.
#pragma once

void getlock();
void regularize(char *name);
