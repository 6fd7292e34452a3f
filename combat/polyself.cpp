// The hero's own polymorph: changing form and back, the form's abilities, and the words for the
// parts of a body.
#include "combat/polyself.h"

#include "core/flag.h"
#include "core/hero.h"
#include "monsters/monst.h"

species upermonst;

// The sex of the hero's current form: 1 female, 0 male.
int poly_gender() {
    if (upolyd()) {
        return (u.status_bits & US_MFEMALE) ? 1 : 0;
    }
    return flags.female ? 1 : 0;
}
