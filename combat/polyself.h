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
// Turns the hero into a monster of the species; true when the hero now has that form.
bool polymon(int species);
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

// ---- body parts, gender and golem forms
// Body-part numbers: the index into every table of body-part words.
enum {
    BP_ARM = 0,
    BP_EYE = 1,
    BP_FACE = 2,
    BP_FINGER = 3,
    BP_FINGERTIP = 4,
    BP_FOOT = 5,
    BP_HAND = 6,
    BP_HANDED = 7, // the hand that grips or holds
    BP_HEAD = 8,
    BP_LEG = 9,
    BP_LIGHT_HEADED = 10,
    BP_NECK = 11,
    BP_SPINE = 12,
    BP_TOE = 13,
    BP_HAIR = 14,
    BP_BLOOD = 15,
    BP_LUNG = 16,
    BP_NOSE = 17,
    BP_STOMACH = 18,
    NUM_BODY_PARTS = 19
};
// The Japanese word for a body part (BP_*) of the hero's current form (never null).
const char *body_part(int part);
// The word for a body part of a monster's current species (never null).
const char *mbodypart(monster *mon, int part);
// Turns the hero into a monster of the species; true when the hero now has that form.
bool polymon(int species);
// The sex word the hero's form takes: 2 neuter (or not humanoid), else 0 male, 1 female.
int poly_gender();
// A flesh or iron golem form healed by electricity or fire.
void ugolemeffects(int damtype, int dam);
