// Stand-ins for placing an arrival inside a level's arrival area, and for the level growths
// missed while the hero was away.
#pragma once

// Puts the hero (kind 5 or 6) on a free square of the box, outside the inner box.
void place_lregion(int lx, int ly, int hx, int hy, int nlx, int nly, int nhx, int nhy, int kind,
                   void *lev);
// Runs that many rounds of the level's growths (none grow until growths are built).
void catchup_dgn_growths(int rounds);
