// Rumors and oracles: the true and false sayings of the rumor file, and the Oracle's words.
#pragma once

// A random rumor into buf (truth 1 true, -1 false, 0 either; an empty text when there is none);
// returns buf.
char *getrumor(int truth, char *buf, bool exclude_cookie);
