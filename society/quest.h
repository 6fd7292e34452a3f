// The quest: its status, the leader's and nemesis' talk, and who may enter.
#pragma once

// The hero takes the quest artifact in hand.
void artitouch();
// Whether the hero may go down to the quest's home level.
bool ok_to_quest();
void onquest();
// Whether the quest leader still lives.
bool quest_leader_alive();
