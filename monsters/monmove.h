// A monster's move: where it goes, what scares it, doors and regeneration.
#pragma once

struct monster;

// ---- a monster's turn
// The whole action of a monster, and whether the hero's occupation is interrupted by it.
int dochugw(monster *mon);
// 1 when the monster died or must not be touched again this move.
int dochug(monster *mon);
// What a monster's move came to: m_move's answer, and that of the pets' mover it hands a pet to.
constexpr int MOVE_STAYED = 0; // did not move; may still attack
constexpr int MOVE_MOVED = 1;
constexpr int MOVE_DIED = 2; // died, or must be taken as dead
constexpr int MOVE_BUSY = 3; // did not move and may not attack: eating, picking up, fighting, stuck
// One step of the monster; one of the answers above.
int m_move(monster *mon, int after);
// Where the monster believes the hero is.
void set_apparxy(monster *mon);

// The monster sees the hero where he stands.
bool m_canseeu(monster *mon);
struct species;
// A unicorn that cares for gems.
bool is_unicorn(const species *p);
// The creature (youmonst for the hero) may flow under a door with what it carries.
bool can_ooze(monster *mon);
// The hero, sticking to it, holds the monster (with the message).
bool itsstuck(monster *mon);
// Index of a breath attack that breaks doors, or -1.
int bust_door_breath(monster *mon);
// A booby-trapped door explodes on the monster; true when it died.
bool mb_trapped(monster *mon);

// ---- fear, scaring and regeneration
// Starts or extends the monster's flight (fleetime 0: without limit).
void monflee(monster *mon, int fleetime, bool first, bool fleemsg);
// The distance and fear flags of a monster's turn.
void distfleeck(monster *mon, int *inrange, int *nearby, int *scared);
// True when something on (x, y) scares the monster away.
bool onscary(int x, int y, monster *mon);
// Hit points, energy and two timers, once a turn.
void mon_regen(monster *mon, bool digest_meal);
// The message when a magic of that object kind reaches a disguised mimic.
void mimic_hit_msg(monster *mtmp, int otyp);
