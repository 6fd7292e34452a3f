// Stand-ins for the map-display services the terminal port calls.
#pragma once

// Redraws map columns start..stop of map row y from the display buffer.
void row_refresh(int start, int stop, int y);
// Redraws the whole screen.
void doredraw();
