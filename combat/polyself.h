// The hero's own polymorph: changing form and back, the form's abilities, and the words for the
// parts of a body.
#pragma once

struct species;
struct monster;

// The hero's own form row while not polymorphed (filled when the hero's form is set up).
extern species upermonst;

// Returns the hero to the own form.
void rehumanize();
// A form lost to harm costs the hero its level off his own hit points and their maximum (which
// stays at least 1).
void lose_form_level();
// A polymorph: system shock, or a new form chosen (asked for under control: forcecontrol).
void polyself(int forcecontrol);
// A new body of the hero's own kind: level, hit points and energy rolled again.
void newman();
// Back to the hero's own form, then You(fmt, arg).
void polyman(const char *fmt, const char *arg);
void change_sex();
// The adult dragon of dragon scale mail or scales; NON_PM for any other kind.
int armor_to_dragon(int kind);
// Worn dragon armour merges into the skin, and comes back out of it.
void merge_with_armor();
void skinback();
// The hands of the new form let go of what they cannot hold (alone: only what they cannot).
void drop_weapon(bool alone);
// The monster the hero held gets away.
void uunstick();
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
    BODY_PART_ARM = 0,
    BODY_PART_EYE = 1,
    BODY_PART_FACE = 2,
    BODY_PART_FINGER = 3,
    BODY_PART_FINGERTIP = 4,
    BODY_PART_FOOT = 5,
    BODY_PART_HAND = 6,
    BODY_PART_HANDED = 7, // the hand that grips or holds
    BODY_PART_HEAD = 8,
    BODY_PART_LEG = 9,
    BODY_PART_LIGHT_HEADED = 10,
    BODY_PART_NECK = 11,
    BODY_PART_SPINE = 12,
    BODY_PART_TOE = 13,
    BODY_PART_HAIR = 14,
    BODY_PART_BLOOD = 15,
    BODY_PART_LUNG = 16,
    BODY_PART_NOSE = 17,
    BODY_PART_STOMACH = 18,
    NUM_BODY_PARTS = 19
};
// The Japanese word for a body part (BODY_PART_*) of the hero's current form (never null).
const char *body_part(int part);
// The word for a body part of a monster's current species (never null).
const char *mbodypart(monster *mon, int part);
// The sex word the hero's form takes: 2 neuter (or not humanoid), else 0 male, 1 female.
int poly_gender();
// A flesh or iron golem form healed by electricity or fire.
void ugolemeffects(int damtype, int dam);
// The word for the hero's hands in the current form.
const char *hands_word();
