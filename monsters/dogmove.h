// Pet behaviour: how a pet moves, eats and fetches.
#pragma once

struct monster;

// A pet's move; the move results of m_move.
int dog_move(monster *mon, int after);
