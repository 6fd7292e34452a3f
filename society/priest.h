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
