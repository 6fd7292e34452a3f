// Throwing and firing, and the flight of a thrown object.
#include "terrain/dothrow.h"

object *thrownobj = nullptr;
