// The hero's own polymorph: changing form and back, the form's abilities, and the words for the
// parts of a body.
#include "combat/polyself.h"

#include "monsters/monst.h"

species upermonst;
