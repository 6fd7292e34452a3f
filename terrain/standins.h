// Stand-ins for the terrain work still to be built: engravings, water and lava, leashes.
#pragma once

void sense_engr_at(int x, int y, bool read_it);
void u_wipe_engr(int cnt);
bool is_lava(int x, int y);
bool is_pool(int x, int y);
void check_leash(int x, int y);
