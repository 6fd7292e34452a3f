// Stand-ins for monster-generation work still to come that experience levels need.
#pragma once

// Forgets the cached weights of random monster generation (-1: all).
void reset_rndmonst(int mndx);
