// The score record and log: entries, the top list, and corpses named after former players.
#pragma once

struct object;

// The -s listing of the score record.
void prscore(int argc, char **argv);
// Names the corpse after a former player of the score record; null when none is taken.
object *tt_oname(object *obj);
