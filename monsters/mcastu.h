// Monster spellcasting: mage and cleric spells and spell rays.
#pragma once

struct attack_entry;
struct monster;

// The spells of a mage caster (damage kind DAMAGE_MAGE), by the number the draw gives.
enum mage_spell {
    mage_psi_bolt = 0,
    mage_cure_self = 1,
    mage_haste_self = 2,
    mage_stun_you = 3,
    mage_disappear = 4,
    mage_weaken_you = 5,
    mage_destroy_armor = 6,
    mage_curse_items = 7,
    mage_aggravation = 8,
    mage_summon_monsters = 9,
    mage_clone_arch_enemy = 10,
    mage_touch_of_death = 11,
    mage_create_pool = 12,
    mage_summon_undead = 13
};

// The spells of a priestly caster (damage kind DAMAGE_CLERICAL).
enum cleric_spell {
    cleric_open_wounds = 0,
    cleric_cure_self = 1,
    cleric_confuse_you = 2,
    cleric_paralyze = 3,
    cleric_blind_you = 4,
    cleric_insects = 5,
    cleric_curse_items = 6,
    cleric_lightning = 7,
    cleric_fire_pillar = 8,
    cleric_geyser = 9
};

// One casting of the attack's spells (thinks_it_foundyou: it aims where it believes the hero
// is; foundyou: the hero is there); 1 when a spell was cast, also when it was resisted.
int castmu(monster *mon, const attack_entry *mattk, bool thinks_it_foundyou, bool foundyou);
// A ray spell at the hero; 0 when nothing was cast.
int buzzmu(monster *mon, const attack_entry *mattk);
// What the hero is told of a spell that could not be cast.
void cursetxt(monster *mon, bool undirected);
// A spell that works on the caster or the level rather than aimed at the hero.
bool is_undirected_spell(int adtyp, int spellnum);
// A spell it would be pointless (or not allowed) for the caster to cast now.
bool spell_would_be_useless(monster *mon, int adtyp, int spellnum);
// A mage or cleric spell at the hero with the damage rolled for it; the damage the spell does
// is dealt here.
void cast_wizard_spell(monster *mon, int dmg, int spellnum);
void cast_cleric_spell(monster *mon, int dmg, int spellnum);
// The chance in a hundred that a caster of the level gets a spell of the spell level right.
int mcast_success_chance(int caster_level, int spell_level);
