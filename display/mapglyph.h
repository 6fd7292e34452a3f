// What the window port draws for a glyph: its character, colour and highlighting bits.
#pragma once

// Sets the character, colour number and special bits (MG_*) of a glyph drawn at map square
// (x, y); the square matters only for the hero's own.
void mapglyph(int glyph, int *character, int *color, int *special, int x, int y);
