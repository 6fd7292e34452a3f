// Stand-in for the worn-item record that object names need.
#include "magic/standins_names.h"

object *uskin = nullptr;
