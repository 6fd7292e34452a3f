// Sounds and talk: the sounds of the level, monsters' talk and the #chat command.
#pragma once

struct monster;

void dosounds();
int dotalk();
// The monster makes its noise or speaks to the hero: 1 when it did (the talk took time).
int domonnoise(monster *mon);
// A pet cries out at what the hero is doing to it.
void pet_distress(monster *mon, int how);
// The word for the noise the monster makes when it calls (past tense: "吠えた").
const char *growl_sound(monster *mon);
// A hungry pet asks for food.
void beg(monster *mon);
