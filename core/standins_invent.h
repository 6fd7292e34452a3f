// Stand-in for the hero-knowledge work still to come that identification needs.
#pragma once

// The hero now knows which species lays such eggs.
void learn_egg_type(int species);
