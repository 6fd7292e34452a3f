// The hero's own polymorph: changing form and back, the form's abilities, and the words for the
// parts of a body.
#pragma once

struct species;
struct monster;

// The hero's own form row while not polymorphed (filled when the hero's form is set up).
extern species upermonst;

// Returns the hero to the own form.
void rehumanize();
void polyself(int how);
// Points youmonst at the hero's current form.
void set_uasmon();
void init_uasmon();

// ---- abilities of the form
int polyatwill();
int dobreathe();
int dospit();
int doremove();
int dogaze();
int dosummon();
int dospinweb();
int dohide();
int domindblast();

// ---- body parts
// The Japanese word for a body part of the hero's current form.
const char *body_part(int part);
// The word for a body part of a monster.
const char *mbodypart(monster *mon, int part);
// Turns the hero into a monster of the species; true when the hero now has that form.
bool polymon(int species);
