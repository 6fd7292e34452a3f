// Stand-ins for configuration work still to come: none remain (read_wizkit is in options).
#include "core/standins_hero.h"
