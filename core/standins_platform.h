// Stand-ins for the status-line and option services the terminal port calls.
#pragma once

// The role text as the player wrote it (empty until a role is chosen).
extern char pl_character[32];

// A second status line made to fit width bytes; a static result.
const char *shorten_bot2(const char *text, int width);
