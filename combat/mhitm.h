// Monster-against-monster fights and their damage.
#pragma once

struct species;

// True when the species has no active attack.
bool noattacks(const species *ptr);
