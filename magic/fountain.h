// Fountains: quaffing and dipping, and their drying up.
#pragma once

// The levitating hero cannot reach what lies below.
void floating_above(const char *what);
void dryup(int x, int y);
