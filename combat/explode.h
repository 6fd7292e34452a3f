// Explosions: the blast over a three-by-three area, its damage to monsters, objects and the
// hero.
#pragma once

// Kinds of explosion (their colours).
enum {
    EXPL_DARK = 0,
    EXPL_NOXIOUS = 1,
    EXPL_MUDDY = 2,
    EXPL_WET = 3,
    EXPL_MAGICAL = 4,
    EXPL_FIERY = 5,
    EXPL_FROSTY = 6
};
// The object class given for an explosion that a monster's death sets off.
constexpr int MON_EXPLODE = 20;

// An explosion at (x, y): type is the damage kind of the blast (-1 a monster's own burst), dam
// its damage, olet the class of what exploded.
void explode(int x, int y, int type, int dam, int olet, int expltype);
