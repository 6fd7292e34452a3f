// Stand-ins for the monster work the level maker needs: class and demon choice, disguises and
// the alignment record.
#pragma once

struct species;
struct monster;

// A random species of the class for the level; null while species choice is not built.
species *mkclass(int mclass, int flags);
species *ndemon(int alignment);
void set_mimic_sym(monster *mon);
void set_malign(monster *mon);
