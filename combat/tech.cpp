// Techniques: the hero's list of learnt techniques, their clocks and their use.
#include "combat/tech.h"

tech_slot tech_list[MAXTECH];
