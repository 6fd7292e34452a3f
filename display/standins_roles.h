// Stand-ins for the object naming the artifact discoveries list needs.
#pragma once

// The plain type name of an object kind.
const char *simple_typename(int otyp);
