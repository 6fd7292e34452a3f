// Writing with a magic marker on blank scrolls and spellbooks.
#pragma once

struct object;

// Applying the marker: the hero names a kind and writes it on blank stock; 1 when time passed.
int dowrite(object *pen);
// The half cost in charges of writing the kind: at least this much ink to try, up to twice.
int ink_cost(int kind);
