// Stand-ins for the bones work the level maker needs.
#include "persist/standins_mklev.h"

bool getbones() {
    return false;
}
