// Stand-in for the keyboard's "key waiting" test the turn loop asks before it is built.
#pragma once

// True when a key can be read without waiting (BIOS keyboard status).
bool kbhit();
