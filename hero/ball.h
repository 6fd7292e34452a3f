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
// How ball and chain come along when the hero is put on another square of the level by other
// means than his own step (a teleport, a jump, a moving drawbridge): a ball still in reach of the
// square stays and only the chain moves; a ball next to him may be dragged (allow_drag); else
// both are lifted and laid at his feet there. Worked out before he leaves his square.
struct bc_put {
    bool active = false;   // ball and chain are to follow him
    bool in_range = false; // the ball lies in reach of the new square
    bool drag = false;     // the ball may be dragged after him, one square
};
bc_put bc_plan_put(int x, int y, bool allow_drag);
// While he still stands on his old square: the chain (or the dragged ball) moves toward (x, y);
// a ball that will not follow (too heavy, or pulling him onto its chain) is lifted instead, and
// the hold of a square he was pulled to is left.
void bc_move_for_put(bc_put &put, int x, int y);
// Once he stands on the new square: what was lifted is laid at his feet.
void bc_lay_after_put(const bc_put &put);
// The hero flies square by square (a jump, a recoil): his chain, and his ball unless he carries
// it, are off the map with him on the way, so that no square he passes (and no save there) finds
// them out of his reach; on landing they lie where they lay again, for his put on the landing
// square (teleds) to bring them along. What the way laid at his feet (a pit that took him and
// the ball) stays there.
struct bc_flight {
    bool ball = false, chain = false; // lifted off the map
    int ballx = 0, bally = 0, chainx = 0, chainy = 0;
    int order = 0;
};
bc_flight bc_take_off();
void bc_land(const bc_flight &flight);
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
