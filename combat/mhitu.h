// Monster attacks on the hero, their hits by damage kind, and the damage they do.
#pragma once

struct attack_entry;
struct monster;
struct object;
struct species;

// ---- one monster's round of attacks
// All attacks of one move of the monster; 1 when the monster died of it.
int mattacku(monster *mon);
// What one entry of a monster's attacks on the hero came to, kept for the entries after it.
constexpr int BLOW_MISSED = 0; // missed, or nothing happened
constexpr int BLOW_HIT = 1;
constexpr int BLOW_ATTACKER_DIED = 2;
constexpr int BLOW_ATTACKER_LEFT = 3; // it left (or froze) and makes no more attacks this move
// One attack that hit: its damage kind's effect and the damage; BLOW_HIT when the attack is over.
int hitmu(monster *mon, const attack_entry *mattk);
// The monster's gaze at the hero; BLOW_ATTACKER_DIED when the gazer died of it.
int gazemu(monster *mon, const attack_entry *mattk);
// The engulfer lets the hero go (with a message when `message`). The engulfer's record once the
// hero has landed: null when what the hero landed on killed it, another record when it tamed it
// (the one given is then freed).
monster *expels(monster *mon, species *form, bool message);
// The polymorphed hero splits in two; the copy, or null.
monster *cloneu();

// ---- texts of hits and misses
void hitmsg(monster *mon, const attack_entry *mattk);
// A roll at or above the to-hit value: the miss and the armour that stopped it.
void missmu(monster *mon, int tohit, int roll, const attack_entry *mattk);
// An attack at a square where the hero is not.
void wildmiss(monster *mon, const attack_entry *mattk);

// ---- damage and defences
// The hero begins to turn to stone, five turns from now, unless he is turning already, resists
// it or his form becomes a stone golem; cause (null for none) is what the death will be told
// as. True when it began.
bool start_stoning(const char *cause);
// A monster's damage to the hero (0: "not hurt").
void mdamageu(monster *mon, int n);
// The magic cancellation of the creature's worn armour (youmonst: the hero).
int magic_negation(monster *mon);
// The hero gets free of a grab (a slippery cloak, free action).
bool u_slip_free(monster *mon, const attack_entry *mattk);
// Rust (24), corrosion (44) or rot (others) harms one piece of the hero's armour.
void hurtarmor(int attk);
// The hero catches the species' disease; false when the hero resisted.
bool diseasemu(const species *mdat);
// The word for what of the attack poisoned.
const char *mpoisons_subj(monster *mon, const attack_entry *mattk);
// The hero loses intrinsic speed.
void u_slow_down();

// ---- seduction
// 0 no charm, 1 the attacker can charm the defender (opposite sexes), 2 a same-sex nymph;
// either creature may be youmonst. mattk may be null.
int could_seduce(monster *magr, monster *mdef, const attack_entry *mattk);
// The succubus or incubus encounter; nonzero when it took place.
int doseduce(monster *mon);
// The seducer asks for or takes off one worn piece (word: what it calls the piece).
void mayberem(object *obj, const char *word);
// The blow's table has a row for the damage kind (a kind without one would do nothing).
bool monster_blow_on_hero_has_part(int kind);
