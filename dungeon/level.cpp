// The one level in memory and its companion tables.
#include "dungeon/level.h"

level_record level;
room rooms[(MAXNROFROOMS + 1) * 2];
room *subrooms = &rooms[MAXNROFROOMS + 1];
int nroom, nsubroom;
door_entry doors[DOORMAX];
int doorindex;
stairway upstair, dnstair, upladder, dnladder, sstairs;
room *upstairs_room, *dnstairs_room, *sstairs_room;
arrival_area updest, dndest;
map_pos inv_pos;
bool in_mklev;
uint8_t level_info[MAXLINFO];
