// The hero's movement: one step, its tests, arriving on a square, runs and travel, hit points
// and carrying capacity, boulders and chewing through rock.
#pragma once

#include <cstdint>

#include "dungeon/level.h"

struct monster;
struct object;

// ---- helplessness ----------------------------------------------------------------------

extern const char *nomovemsg; // shown when the hero can act again; null: the default text
extern void (*afternmv)();    // called once when a helpless stretch ends
extern long wailmsg;          // turn of the last low-hit-point warning
extern map_pos bhitpos;       // the square the last step, flight, beam or ray reached

// Burden levels of near_capacity.
enum { UNENCUMBERED, SLT_ENCUMBER, MOD_ENCUMBER, HVY_ENCUMBER, EXT_ENCUMBER, OVERLOADED };

// test_move modes.
enum { DO_MOVE = 0, TEST_MOVE = 1, TEST_TRAV = 2 };

// run_style values; 1 to 3 are the three kinds of run.
constexpr int RUN_TRAVEL = 8;

// Stops any repeat, run or travel; starts n turns of helplessness when n is negative. A
// shorter helplessness never shortens a longer one.
void nomul(int n);
// Ends a helpless stretch with msg (null: nomovemsg or the default) and the follow-up action.
void unmul(const char *msg);

// ---- one step ----------------------------------------------------------------------------

// One step of the hero in the direction u.dx, u.dy.
void domove();
// Whether the hero may step from (ux, uy) by (dx, dy); DO_MOVE steps for real.
bool test_move(int ux, int uy, int dx, int dy, int mode);
// Whether (x, y) is solid for the creature (youmonst for the hero).
bool bad_rock(monster *mon, int x, int y);
bool may_passwall(int x, int y);
bool invocation_pos(int x, int y);
// True while a tunnelling hero is still working through (x, y).
bool still_chewing(int x, int y);

// Door tests shared with monster movement.
bool closed_door(int x, int y);
bool accessible(int x, int y);

// ---- arriving on a square ----------------------------------------------------------------

void spoteffects(bool pick);
void check_special_room(bool newlev);
// Room characters (index + 3) of rooms of that kind (0 any, 21 any shop) around (x, y).
char *in_rooms(int x, int y, int kind);
bool monstinroom(int species_number, int roomno);
bool in_town(int x, int y);
void invocation_message();
bool revive_nasty(int x, int y, const char *msg);
void movobj(object *obj, int x, int y);

// ---- running and travel --------------------------------------------------------------------

void lookaround();
bool findtravelpath(bool guess);
int monster_nearby();
void maybe_wail();

// ---- hit points and capacity ---------------------------------------------------------------

extern int wc; // capacity found by the last inv_weight

void losehp(int n, const char *cause, int cause_form);
void showdmg(int n);
int weight_cap();
int inv_weight();
int calc_capacity(int extra);
int near_capacity();
int max_capacity();
bool check_capacity(const char *text);
int inv_cnt();
// Tells the player when the burden level changed since the last call; returns the level.
int encumber_msg();
