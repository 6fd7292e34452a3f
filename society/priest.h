// Temple priests and roaming minions, and the step that shopkeepers and priests take toward
// a goal of their own.
#pragma once

#include <cstdint>

struct level_id;
struct monster;
struct room;
struct species;

// What a priest or Angel carries after its fixed record; 6 bytes on file.
struct priest_extension {
    int8_t shrine_alignment; // a minion's own alignment
    uint8_t temple_room;     // room index + 3; a roamer's renegade flag
    int8_t altar_x, altar_y;
    int8_t shrine_dnum, shrine_dlevel;
};
static_assert(sizeof(priest_extension) == 6);

// A temple priest, or an aligned priest, high priest or Angel whose extension is still its own
// or a minion's, holds a priest's record at the start of its extension; a pet's record, made
// or tamed, takes those bytes and leaves none.
bool carries_priest_record(const monster *mon);
// The alignment a priest or Angel serves: its record's, else its species'.
int priest_alignment(monster *mon);
// The priest record of a monster that carries one, else null.
priest_extension *epri(monster *mon);
// The extension's fields hold values a priest could have (checked on reading a file).
bool priest_extension_ok(const uint8_t *bytes);

// Makes the temple's priest beside its altar.
void priestini(const level_id *lev, room *sroom, int x, int y, bool high_priest);
// The first temple among the zero-terminated room numbers; 0 for none.
int temple_occupied(const int8_t *room_list);
bool histemple_at(monster *priest, int x, int y);
// The priest's altar still stands and is its shrine.
bool has_shrine(monster *priest);
// The priest of the temple room, standing in it; null for none.
monster *findpriest(int roomno);
// The priest's shrine is of the hero's alignment.
bool p_coaligned(monster *priest);
// The hero enters the temple room.
void intemple(int roomno);
// A temple priest's own move: -1 nothing special, 0 attacked or stayed, 1 moved.
int pri_move(monster *priest);
// The hero talks to a priest.
void priest_talk(monster *priest);
// The name of a temple priest or minion, written into buf (MONNAM_BUFSZ bytes).
char *priestname(monster *mon, char *buf);
// A minion roaming the level; null when none is made.
monster *mk_roamer(species *ptr, int alignment, int x, int y, bool peaceful);
void reset_hostility(monster *mon);
// The square (the monster's own when one is given) is in a temple the hero may shelter in.
bool in_your_sanctuary(monster *mon, int x, int y);
// The priest of the hero's temple wakes up angry.
void angry_priest();
// After a level is read: a priest from bones serves this level's shrine.
void restpriest(monster *priest, bool ghostly);
// At the end of the game: the temple priests whose shrine is not on this level go.
void clearpriests();

// One step of a shopkeeper or priest toward (gx, gy), or at random without approach; 1 when
// it moved.
int move_special(monster *mon, bool in_his_shop, int8_t approach, bool hero_on_door, bool avoid,
                 int omx, int omy, int gx, int gy);
