// Lycanthropes: were-creatures changing form, and the hero's own lycanthropy.
#pragma once

// The hero's lycanthropy takes hold of him.
void you_were();

struct monster;
// A lycanthrope may change form, once a turn.
void were_change(monster *mon);
