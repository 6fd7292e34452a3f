// The main turn loop: movement points, turns, the hero's actions; and stopping occupations.
#pragma once

// Runs the game; never returns.
void moveloop();
// The set-up moveloop does once before its first pass (calendar luck, hooks, points).
void moveloop_start();
// One pass of the loop: monsters and turns as points allow, then one action of the hero.
void moveloop_pass();
// The hero's movement-point gain for one turn at encumbrance wtcap (0 none .. 5).
int hero_move_amount(int wtcap);
// Interrupts a running occupation with its message; nothing when none runs.
void stop_occupation();
