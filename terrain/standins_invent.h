// Stand-in for the leash work still to come that the pack needs.
#pragma once

struct object;

// Whether a leash is tied to a pet.
bool leash_attached(object *leash);
