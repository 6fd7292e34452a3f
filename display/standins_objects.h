// Stand-in for object naming, until the naming code is built.
#pragma once

// The name of a kind as the discoveries list shows it.
const char *obj_typename(int kind);
