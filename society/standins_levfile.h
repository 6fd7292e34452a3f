// Stand-ins for the quest and the roaming minions a level change reaches.
#pragma once

struct monster;
struct species;

// Nothing bars the quest's home level while the quest is not built.
bool ok_to_quest();
void onquest();
bool quest_leader_alive();
void reset_hostility(monster *mon);
// No minion is made yet: null.
monster *mk_roamer(species *ptr, int alignment, int x, int y, bool peaceful);
// Gives the astral level's angel its blessed weapon and reflection.
void arm_angel(monster *mon);
