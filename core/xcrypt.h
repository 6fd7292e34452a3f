// The scramble of the game's outside text files; its own inverse, shared by the game and the
// tool that writes those files.
#pragma once

// Copies s into buf (which must hold strlen(s) + 1 bytes) scrambled, and returns buf.
char *xcrypt(const char *s, char *buf);
