// Temple priests and roaming minions.
#pragma once

struct level_id;
struct monster;
struct room;
struct species;

// Makes the temple's priest (priests are not made yet).
void priestini(const level_id *lev, room *sroom, int x, int y, bool high_priest);
// The hero enters the temple room.
void intemple(int roomno);
// The name of a temple priest or minion, written into buf.
char *priestname(monster *mon, char *buf);
// A minion roaming the level; null when none is made.
monster *mk_roamer(species *ptr, int alignment, int x, int y, bool peaceful);
void reset_hostility(monster *mon);
// A temple priest's own move: -2 gone, -1 nothing special, 0 stayed, 1 moved.
int pri_move(monster *priest);
// The priest's shrine is of the hero's alignment.
bool p_coaligned(monster *priest);
// The square (the monster's own when one is given) is in a temple the hero may shelter in.
bool in_your_sanctuary(monster *mon, int x, int y);
// After a level is read: a priest from bones serves this level's shrine.
void restpriest(monster *priest, bool ghostly);
// At the end of the game: the temple priests whose shrine is not on this level go.
void clearpriests();
// The priest of the temple the hero stands in turns on him.
void angry_priest();
