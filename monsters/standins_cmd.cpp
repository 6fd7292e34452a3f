// Stand-ins for monsters: the neutral action,
// no time spent, until their own code is built.
#include "monsters/standins_cmd.h"

#include "monsters/makemon.h"

void aggravate() {}

void setmangry(monster *mon) {
    mon->peaceful = 0;
}
