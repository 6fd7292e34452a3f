#include "dungeon/standins_files.h"

#include "dungeon/level.h"

int n_dgns = 0;

// With no dungeon description read yet, the ledgers in use are those the game has marked.
int maxledgerno() {
    for (int x = MAXLINFO - 1; x > 0; --x) {
        if (level_info[x]) {
            return x;
        }
    }
    return 0;
}

// Every level is taken to lie in the main dungeon, named 'D' as its description names it.
char dungeon_bones_letter(const level_id *lev) {
    return 'D';
}

char special_bones_letter(const level_id *lev) {
    return 0;
}

bool In_quest(const level_id *lev) {
    return false;
}
