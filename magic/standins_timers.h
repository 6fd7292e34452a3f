// Stand-ins for the status setters, vomiting, hunger and hearing that the countdowns call.
#pragma once

// Each sets the timeout of its property (0 ends it); the messages come with the real ones.
void make_stunned(long xtime, bool talk);
void make_confused(long xtime, bool talk);
void make_blinded(long xtime, bool talk);
void make_hallucinated(long xtime, bool talk, long mask);
void make_vomiting(long xtime, bool talk);
// The hero vomits: helpless for 2 turns.
void vomit();
// The hunger counter drops by n.
void morehungry(int n);
// The hero hears again (run on waking); 0.
int Hear_again();
