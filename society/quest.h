// The quest: its status, the leader's and nemesis' talk, and who may enter.
#pragma once

#include <cstdint>

// The quest's progress: bits of the story told so far and the leader's monster id. Zero in a
// new game, saved whole with the game and never reset.
struct quest_status_record {
    uint8_t bits[4];
    uint32_t leader_id;
};
extern quest_status_record quest_status;

// The hero takes the quest artifact in hand.
void artitouch();
// Whether the hero may go down to the quest's home level.
bool ok_to_quest();
void onquest();
// Whether the quest leader still lives.
bool quest_leader_alive();

struct monster;
struct object;
struct species;
// Whether the monster is the quest leader, known by the id kept when he was made.
bool is_quest_leader(const monster *mon);
// The quest's own choice of a random monster, or null.
species *qt_montype();
// The species of the hero's quest leader (31), nemesis (32) or guardians (33); -1 for none.
int quest_info(int what);
// A nemesis records whether it is in battle.
void quest_stat_check(monster *mon);
// A quest monster next to the hero speaks.
void quest_talk(monster *mon);
// The leader's reaction when the hero comes back (with the artifact, or null).
void finish_quest(object *obj);
// The quest nemesis has died.
void nemdead();
// How true the hero is to the alignment born with: -1 converted, 0 not enough, 1 pure. With talk,
// debug mode tells why.
int is_pure(bool talk);
// Sends the hero back out through the quest portal; sealing closes the portal for good.
void expulsion(bool seal);
// The leader's and the nemesis' own speech when they notice the hero.
void leader_speaks(monster *leader);
void nemesis_speaks();
// The hero talks (#chat) to the leader, a guardian or the nemesis.
void quest_chat(monster *mon);
