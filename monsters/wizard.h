// The arch-enemy who guards the special amulet, and the monsters that covet it.
#pragma once

struct monster;

// The special amulet's effects on its bearer, once a turn.
void amulet();
// The arch-enemy's interventions once he is dead and risen again.
void intervene();
void resurrect();
void aggravate();
bool mon_has_amulet(monster *mon);
// Whether it carries one of the great items, the three keys or the quest artifact.
bool mon_has_special(monster *mon);
// A covetous monster's tactics toward what it wants; 1 when they used its turn.
int tactics(monster *mon);
// The arch-enemy and the like curse the hero.
void cuss(monster *mon);
// The arch-enemy has died.
void wizdead();
// Nasty monsters come to the caster's call around where it believes the hero is (caster null:
// around the hero); the number of them that side with the caster.
int nasty(monster *summoner);
// One of the nasty species the arch-enemy and the like call up.
int pick_nasty();
// The arch-enemy makes a double of himself beside the hero.
void clonewiz();
