// Rumors and oracles: one-line texts drawn from the true or false half of "jrumors".
#pragma once

// Shows a rumor (truth 1 true, -1 false, 0 either); mechanism 0 the Oracle speaks it, 1 it is
// found in a fortune cookie, 2 it is read from paper, any other value shows the line alone.
void outrumor(int truth, int mechanism);
