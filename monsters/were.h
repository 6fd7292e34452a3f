// Lycanthropes: were-creatures changing form, and the hero's own lycanthropy.
#pragma once

// The hero's lycanthropy takes hold of him.
void you_were();
