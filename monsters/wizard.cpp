// The arch-enemy who guards the special amulet, his doubles and the nasties he calls up, and
// the monsters that covet the great items.
#include "monsters/wizard.h"

#include "core/rnd.h"
#include "monsters/monst.h"

namespace {

constexpr int nasties[] = {
    PM_COCKATRICE,         // cockatrice
    PM_ETTIN,              // ettin
    PM_STALKER,            // stalker
    PM_MINOTAUR,           // minotaur
    PM_RED_DRAGON,         // red dragon
    PM_BLACK_DRAGON,       // black dragon
    PM_GREEN_DRAGON,       // green dragon
    PM_OWLBEAR,            // owlbear
    PM_PURPLE_WORM,        // purple worm
    PM_ROCK_TROLL,         // rock troll
    PM_XAN,                // xan
    PM_GREMLIN,            // gremlin
    PM_UMBER_HULK,         // umber hulk
    PM_VAMPIRE_MAGE,       // vampire mage
    PM_XORN,               // xorn
    PM_ELF_LORD,           // elf-lord
    PM_ELVENKING,          // Elvenking
    PM_YELLOW_DRAGON,      // yellow dragon
    PM_LEOCROTTA,          // leocrotta
    PM_BALUCHITHERIUM,     // baluchitherium
    PM_CARNIVOROUS_APE,    // carnivorous ape
    PM_FIRE_GIANT,         // fire giant
    PM_COUATL,             // couatl
    PM_CAPTAIN,            // captain
    PM_WINGED_GARGOYLE,    // winged gargoyle
    PM_MASTER_MIND_FLAYER, // master mind flayer
    PM_FIRE_ELEMENTAL,     // fire elemental
    PM_JABBERWOCK,         // jabberwock
    PM_MASTER_LICH,        // master lich
    PM_OGRE_KING,          // ogre king
    PM_OLOG_HAI,           // Olog-hai
    PM_IRON_GOLEM,         // iron golem
    PM_OCHRE_JELLY,        // ochre jelly
    PM_RHAUMBUSUN,         // rhaumbusun
    PM_BASILISK,           // basilisk
    PM_PYROLISK,           // pyrolisk
    PM_GREEN_SLIME,        // green slime
    PM_DEMON_ORC,          // demon orc
    PM_MASTODON,           // mastodon
    PM_ROT_WORM,           // rot worm
    PM_SNOW_ORC,           // snow orc
    PM_SILVER_DRAGON,      // silver dragon
    PM_DISENCHANTER,       // disenchanter
};
static_assert(sizeof nasties / sizeof nasties[0] == 43, "forty-three nasties");

} // namespace

int pick_nasty() {
    return nasties[rn2(static_cast<int>(sizeof nasties / sizeof nasties[0]))];
}
