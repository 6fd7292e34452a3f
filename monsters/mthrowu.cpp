// Monster missiles: volleys, flights, and what they hit.
#include "monsters/mthrowu.h"

volley_count m_shot = {0, 0, 0, false};
