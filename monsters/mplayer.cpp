// Player-monsters: hostile adventurers of the hero's kind, with the kit of their role, and in the
// endgame named, ranked and richly armed.
#include "monsters/mplayer.h"

#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/getpos.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/muse.h"
#include "monsters/steal.h"

namespace {

// First names of the endgame's adventurers; the last is a woman's.
constexpr const char *developers[] = {
    "Aldo", "Brannoc", "Corvin", "Dunmor", "Elric",  "Fenwick", "Garrow", "Hollis",
    "Ivo",  "Joren",   "Kestel", "Lorcan", "Merrow", "Nolan",   "Osric",  "Ysolde",
};
constexpr const char *woman_name = "Ysolde";

// mplayer_talk picks a line with rn2(3), so this table and the three after it must each hold at
// least three entries; a shorter one would be read past its end.
const char *const other_class_msg[] = {
    "下等生物がお話したい？ははーん？",
    "戦え！クズ野郎！",
    "お前と話すことなどなにもない！",
};
const char *const same_class_msg[] = {
    "私ですら達成できないのに，お前に達成できるのか？",
    "お前が成功するなんてことはないな．",
    "名誉を我に！お前ではない！",
};
const char *const other_class_msg_f[] = {
    "下等生物ごときが私と話したいですって？",
    "剣を取りなさい！下郎！",
    "あなたと話すことなどありませんわ！",
};
const char *const same_class_msg_f[] = {
    "私ですら達成できないのに，あなたに達成できて？",
    "あなたが成功するなんてありえませんわ．",
    "名誉は私に！あなたになんてとんでもない．",
};

bool first_name_taken(const char *first) {
    const size_t len = std::strlen(first);
    for (monster *m = level.monster_list; m; m = m->next) {
        const char *name = mon_name(m);
        if (m->hp > 0 && is_role_form(monsndx(m->form)) && name &&
            std::strncmp(name, first, len) == 0) {
            return true;
        }
    }
    return false;
}

// The pointer returned by christen_monst is passed back, and mk_mplayer goes on with that one, so
// a caller must not keep using the pointer it handed in.
monster *name_mplayer(monster *mon) {
    const bool female_only = (mon->form->flags2 & NATURE_FEMALE) != 0;
    const int count = static_cast<int>(sizeof developers / sizeof developers[0]);
    const char *drawn = nullptr;
    // The limit of 100 draws ends the search even if every drawn name is refused. drawn then stays
    // null and a fixed name is used below.
    for (int tries = 0; tries < 100 && !drawn; tries++) {
        const char *d = developers[rn2(count)];
        if (!first_name_taken(d)) {
            drawn = d;
        }
    }
    const char *name;
    if (!drawn) {
        name = female_only ? "Eve" : "Adam";
    } else if (female_only && drawn != woman_name) {
        name = rn2(2) ? "Sylvire" : "Eve";
    } else {
        name = drawn;
    }
    // The sex is settled before the title is made, because rank_of takes it to choose the form of
    // the rank.
    mon->female = female_only || name == woman_name;
    char full[LINE_SIZE];
    // The rank is drawn for a level from 20 to 30 and has no tie to the experience level
    // mk_mplayer has already rolled.
    std::snprintf(full, sizeof full, "%sの%s",
                  rank_of(rn2(11) + 20, monsndx(mon->form), mon->female), name);
    return christen_monst(mon, full);
}

} // namespace

// A kind of 0 means an empty slot in the kit and gives nothing, so callers can pass each slot
// without testing it.
void mk_mplayer_armor(monster *mon, int kind) {
    if (!kind) {
        return;
    }
    object *obj = mksobj(kind, false, false);
    if (!rn2(3)) {
        obj->proofed = 1;
    }
    if (!rn2(3)) {
        curse(obj);
    }
    if (!rn2(3)) {
        bless(obj);
    }
    // One piece in ten is enchanted from -1 to -3. Of the others two thirds get 0 to 4 and one
    // third 4 to 7, so six in ten fall in the low range and three in ten in the high one.
    obj->enchantment = static_cast<int8_t>(!rn2(10) ? -rnd(3) : rn2(3) ? rn2(5) : rn2(4) + 4);
    (void)mpickobj(mon, obj);
}

namespace {

// The kinds an adventurer is armed and dressed with; 0 for none.
struct mplayer_kit {
    int weapon, armor, cloak, helm, shield;
};

// The kit any adventurer starts from, before its role changes it.
mplayer_kit draw_default_kit() {
    mplayer_kit kit;
    // Each rnd_class call names the two ends of a run of object kinds, so the draw depends on the
    // order of the kinds in the object table.
    kit.weapon = rn2(2) ? LONG_SWORD : rnd_class(SPEAR, BULLWHIP);
    kit.armor = rnd_class(GRAY_DRAGON_SCALE_MAIL, YELLOW_DRAGON_SCALE_MAIL);
    // Cloak, helm and shield are each left out one time in eight. Weapon and body armor are always
    // drawn here, and only a role can take them away.
    kit.cloak = !rn2(8) ? 0 : rnd_class(OILSKIN_CLOAK, CLOAK_OF_DISPLACEMENT);
    kit.helm = !rn2(8) ? 0 : rnd_class(ELVEN_LEATHER_HELM, HELM_OF_TELEPATHY);
    kit.shield = !rn2(8) ? 0 : rnd_class(ELVEN_SHIELD, SHIELD_OF_REFLECTION);
    return kit;
}

void healer_helm_and_shield(mplayer_kit &kit) {
    // Three times in four the helm drawn earlier is replaced, even if that slot was empty. The
    // shield is dropped half the time, whatever happened to the helm.
    if (rn2(4)) {
        kit.helm = rn2(2) ? HELM_OF_BRILLIANCE : HELM_OF_TELEPATHY;
    }
    if (rn2(2)) {
        kit.shield = 0;
    }
}

// The kit as the adventurer's role would have it.
void fit_kit_to_role(int pm, mplayer_kit &kit) {
    // The kit is changed in place, and a slot the role does not touch keeps its default draw. For
    // an adventurer who is no champion only the weapon matters, since give_champion_gear hands out
    // the rest to champions alone.
    switch (pm) {
    case PM_ARCHEOLOGIST:
        if (rn2(2)) {
            kit.weapon = BULLWHIP;
        }
        break;
    case PM_BARBARIAN:
        if (rn2(2)) {
            // These weapons take both hands, so the shield goes in the same branch.
            kit.weapon = rn2(2) ? TWO_HANDED_SWORD : BATTLE_AXE;
            kit.shield = 0;
        }
        if (rn2(2)) {
            kit.armor = rnd_class(PLATE_MAIL, CHAIN_MAIL);
        }
        // This looks at the helm of the default draw, so a barbarian may still have any other
        // helm.
        if (kit.helm == HELM_OF_BRILLIANCE) {
            kit.helm = 0;
        }
        break;
    case PM_CAVEMAN:
    case PM_CAVEWOMAN:
        // A mace comes up three times in four, a club one time in eight, and in the remaining
        // eighth the default weapon stays.
        if (rn2(4)) {
            kit.weapon = MACE;
        } else if (rn2(2)) {
            kit.weapon = CLUB;
        }
        if (kit.helm == HELM_OF_BRILLIANCE) {
            kit.helm = 0;
        }
        break;
    case PM_HEALER:
        if (rn2(4)) {
            kit.weapon = QUARTERSTAFF;
        } else if (rn2(2)) {
            kit.weapon = rn2(2) ? UNICORN_HORN : SCALPEL;
        }
        healer_helm_and_shield(kit);
        break;
    case PM_KNIGHT:
    case PM_YEOMAN:
        if (rn2(4)) {
            kit.weapon = LONG_SWORD;
        }
        if (rn2(2)) {
            kit.armor = rnd_class(PLATE_MAIL, CHAIN_MAIL);
        }
        break;
    case PM_MONK:
        // The zeros make give_mplayer_weapon and mk_mplayer_armor skip these slots, so the monk
        // gets no weapon and no body armor from the kit.
        kit.weapon = 0;
        kit.armor = 0;
        kit.cloak = ROBE;
        if (rn2(2)) {
            kit.shield = 0;
        }
        break;
    case PM_PRIEST:
    case PM_PRIESTESS:
        if (rn2(2)) {
            kit.weapon = MACE;
        }
        if (rn2(2)) {
            kit.armor = rnd_class(PLATE_MAIL, CHAIN_MAIL);
        }
        if (rn2(4)) {
            kit.cloak = ROBE;
        }
        healer_helm_and_shield(kit);
        break;
    case PM_RANGER:
        if (rn2(2)) {
            kit.weapon = ELVEN_DAGGER;
        }
        break;
    case PM_ROGUE:
        kit.weapon = SHORT_SWORD;
        kit.armor = LEATHER_ARMOR;
        break;
    case PM_SAMURAI:
        if (rn2(2)) {
            kit.weapon = KATANA;
        }
        break;
    case PM_UNDEAD_SLAYER:
        if (rn2(2)) {
            kit.weapon = SILVER_SPEAR;
        }
        if (rn2(2)) {
            kit.armor = rnd_class(PLATE_MAIL, CHAIN_MAIL);
        }
        break;
    case PM_VALKYRIE:
        if (rn2(2)) {
            kit.weapon = WAR_HAMMER;
        }
        if (rn2(2)) {
            kit.armor = rnd_class(PLATE_MAIL, CHAIN_MAIL);
        }
        break;
    case PM_FLAME_MAGE:
    case PM_ICE_MAGE:
    case PM_NECROMANCER:
    case PM_WIZARD:
        if (rn2(4)) {
            kit.weapon = rn2(2) ? QUARTERSTAFF : ATHAME;
        }
        if (rn2(2)) {
            // Armor and cloak change together, so the mail drawn here always comes with the cloak
            // of magic resistance.
            kit.armor = rn2(2) ? BLACK_DRAGON_SCALE_MAIL : SILVER_DRAGON_SCALE_MAIL;
            kit.cloak = CLOAK_OF_MAGIC_RESISTANCE;
        }
        if (rn2(4)) {
            kit.helm = HELM_OF_BRILLIANCE;
        }
        kit.shield = 0;
        break;
    default: // the tourist keeps the defaults
        break;
    }
}

// The weapon, enchanted, proofed or greased; a champion's may be made an artifact.
void give_mplayer_weapon(monster *mon, const mplayer_kit &kit, bool special) {
    if (kit.weapon) {
        object *obj = mksobj(kit.weapon, true, false);
        // A champion's weapon gets 4 to 8, any other adventurer's 0 to 3.
        obj->enchantment = static_cast<int8_t>(special ? rn2(5) + 4 : rn2(4));
        // Proofing and grease exclude each other: a third of the weapons are proofed, a third
        // greased and a third neither.
        if (!rn2(3)) {
            obj->proofed = 1;
        } else if (!rn2(2)) {
            obj->greased = 1;
        }
        if (special && rn2(2)) {
            // The result replaces obj, and the steps after it must work on that pointer.
            obj = mk_artifact(obj, A_NONE);
        }
        // Magicbane does not keep the 4 to 8 rolled above; its enchantment is drawn again from 1
        // to 4.
        if (obj->artifact == ART_MAGICBANE) {
            obj->enchantment = static_cast<int8_t>(rnd(4));
        }
        (void)mpickobj(mon, obj);
    }
}

// A champion of the endgame wears its kit and carries stones, gems, gold and other things;
// any other adventurer has only gold by its level.
void give_champion_gear(monster *mon, const mplayer_kit &kit, bool special) {
    if (special) {
        if (!rn2(10)) {
            (void)mongets(mon, rn2(3) ? LUCKSTONE : LOADSTONE);
        }
        mk_mplayer_armor(mon, kit.armor);
        mk_mplayer_armor(mon, kit.cloak);
        mk_mplayer_armor(mon, kit.helm);
        mk_mplayer_armor(mon, kit.shield);
        if (rn2(8)) {
            mk_mplayer_armor(mon, rnd_class(LEATHER_GLOVES, GAUNTLETS_OF_DEXTERITY));
        }
        if (rn2(8)) {
            mk_mplayer_armor(mon, rnd_class(LOW_BOOTS, LEVITATION_BOOTS));
        }
        // Dressing comes after all the armor has been handed over, since a piece added later would
        // not be considered for wearing here.
        m_dowear(mon, true);
        // Two times in three there are 0 to 2 gems, otherwise 0 to 15.
        for (int gems = rn2(3) ? rn2(3) : rn2(16); gems > 0; gems--) {
            (void)mongets(mon, rnd_class(DILITHIUM_CRYSTAL, JADE));
        }
        mon->gold = rn2(1000);
        for (int extra = rn2(10); extra > 0; extra--) {
            (void)mpickobj(mon, mkobj(0, false));
        }
    } else {
        // The level is at least 1 here, so rn2 gets 100 or more. At level 5 the purse holds 0 to
        // 499.
        mon->gold = rn2(mon->experience_level * 100);
    }
}

// Up to three each of the offensive, defensive and other items monsters use.
void give_mplayer_items(monster *mon) {
    // In all three loops a draw of 0 gives nothing, so rnd(3) counts tries and the monster may end
    // with fewer items.
    for (int i = rnd(3); i > 0; i--) {
        if (int kind = rnd_offensive_item(mon)) {
            (void)mongets(mon, kind);
        }
    }
    for (int i = rnd(3); i > 0; i--) {
        if (int kind = rnd_defensive_item(mon)) {
            (void)mongets(mon, kind);
        }
    }
    for (int i = rnd(3); i > 0; i--) {
        if (int kind = rnd_misc_item(mon)) {
            (void)mongets(mon, kind);
        }
    }
}

} // namespace

// Returns null for a species that is no role form, before anything on the level is changed, and
// also when makemon fails.
monster *mk_mplayer(species *ptr, int x, int y, bool special) {
    const int pm = monsndx(ptr);
    if (!is_role_form(pm)) {
        return nullptr;
    }
    // Whoever stands on the square is moved away before makemon is asked to use it. A buried
    // monster is left alone.
    if (monster *there = level.monster_grid[x][y]; there && !there->buried) {
        (void)rloc(there, false);
    }
    // Outside the endgame the wish for a champion is dropped here, and the level, name and gear
    // below all follow this narrowed flag.
    special = special && In_endgame(&u.level_now);
    monster *mon = makemon(ptr, x, y, 0);
    if (!mon) {
        return nullptr;
    }
    // the default kit is drawn before the level and hit points, the role's changes after
    mplayer_kit kit = draw_default_kit();
    mon->experience_level = static_cast<uint8_t>(special ? rn2(16) + 15 : rnd(16));
    // A champion of level 20 gets 20d10 + 30 + 1 to 30, that is 51 to 260 hit points. An ordinary
    // one of level 1 gets 31 to 40.
    mon->hp = mon->hp_max = d(mon->experience_level, 10) + 30 + (special ? rnd(30) : 0);
    if (special) {
        mon = name_mplayer(mon);
        (void)mongets(mon, FAKE_AMULET_OF_YENDOR);
    }
    mon->peaceful = 0;
    // This follows the clearing of peaceful so that it works from the hostile state.
    set_malign(mon);
    fit_kit_to_role(pm, kit);
    give_mplayer_weapon(mon, kit, special);
    give_champion_gear(mon, kit, special);
    give_mplayer_items(mon);
    return mon;
}

void create_mplayers(int num, bool special) {
    for (; num > 0; num--) {
        // The twenty species from PM_ARCHEOLOGIST on must stay together in mons, or this would
        // draw something mk_mplayer refuses.
        species *ptr = &mons[PM_ARCHEOLOGIST + rn2(20)];
        // goodpos wants a monster to judge a square by, and this blank one carries only the
        // species. It never joins the level.
        monster scratch{};
        scratch.form = ptr;
        int x = 0, y = 0, failures = 0;
        bool fit = false;
        while (failures < 52) {
            x = rn2(76) + 2;
            y = rnd(19);
            if (goodpos(x, y, &scratch, 0)) {
                fit = true;
                break;
            }
            failures++;
        }
        if (!fit || failures > 50) {
            // When no square is found the whole call ends, and the adventurers still due are not
            // made either.
            return;
        }
        (void)mk_mplayer(ptr, x, y, special);
    }
}

void mplayer_talk(monster *mon) {
    if (mon->peaceful) {
        return;
    }
    const int pm = monsndx(mon->form);
    // A negative femalenum marks a role without a separate female species and is not compared.
    const bool same = pm == urole.malenum || (urole.femalenum >= 0 && pm == urole.femalenum);
    const char *const *table = mon->female ? (same ? same_class_msg_f : other_class_msg_f)
                                           : (same ? same_class_msg : other_class_msg);
    verbalize("話す？ -- %s", table[rn2(3)]);
}
