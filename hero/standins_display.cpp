// Stand-ins for the ball and chain of a punished hero.
#include "hero/standins_display.h"

object *uball = nullptr;
object *uchain = nullptr;
