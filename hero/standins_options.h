// Stand-ins for inventory work still to come that option changes call.
#pragma once

// Gives the inventory letters out again in order; the letters stand until inventory exists.
void reassign();
