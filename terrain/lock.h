// Doors and locks: opening and closing, lock picking, forcing, locking magic.
#pragma once

int doopen();
int doclose();
int doforce();
void reset_pick();
// Whether the door at (x, y) belongs to an artifact's protected place.
bool artifact_door(int x, int y);
