// Stand-in for the ball-and-chain work still to come that the pack needs.
#pragma once

// Takes the ball and chain off the hero.
void unpunish();
