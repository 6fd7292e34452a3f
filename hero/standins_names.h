// Stand-ins for the inventory services that object names need: the currency word and the
// merge flag of the wielded weapon.
#pragma once

// While set, full names leave out the wielded remark (merging into the wielded stack).
extern bool mrg_to_wielded;

// The word for an amount of money.
const char *currency(long amount);
