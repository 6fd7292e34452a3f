// Stand-in for the volley counter of the throwing code.
#include "terrain/standins_names.h"

volley_count m_shot = {0, 0, 0, false};
