// The ball and chain of a punished hero: placing, dragging and dropping them.
#pragma once

// Drags the ball along with a step to (x, y); false when the step cannot be taken.
bool drag_ball(int x, int y, int *bc_control, int *ballx, int *bally, int *chainx, int *chainy,
               bool *cause_delay, bool allow_drag);
void move_bc(int before, int control, int ballx, int bally, int chainx, int chainy);
// Puts the ball and chain back on the map around the hero, and takes them off it.
void placebc();
void unplacebc();
// Ball and chain off the map and on no list (the hero engulfed; or in the middle of a move that
// lifted them, a level change or a fall, when a hang-up saves): a save lays them at his feet, to
// be written with the level. They are lifted off the map again when the level is read back while
// he is still engulfed, or when the game goes on after a refused save in the middle of the move
// that lifted them, which lays them itself.
void lay_unplaced_bc();
void lift_unplaced_bc();
// The ball has come to lie at (x, y); the hero follows it when pulled.
void drop_ball(int x, int y);
// Before the hero goes blind: which of ball and chain lies on top, and what the map shows
// under them (already_blind: only the hero's own square).
void set_bc(int already_blind);
// The ball falls on the hero (a carried one is dropped first).
void ballfall();
// 0 ball and chain apart (or the ball carried); 1 the chain on top of the ball; 2 the ball on top.
int bc_order();
// The carried ball leaves the hands and the pack (to be put on the floor by the caller).
void let_go_of_ball();
// Going down stairs chained: the ball may drag the hero down and hurt him.
void drag_down();
// Heavy things in the pack fall down the stairs with the hero.
void litter();
