// Stand-in for the dungeon structure's ledger numbers, until the structure is built.
#pragma once

#include "core/hero.h"

// Ledger number of a level; with one dungeon it is the level number.
int ledger_no(const level_id *lev);
