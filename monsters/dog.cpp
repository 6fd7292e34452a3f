// Pets: making the starting pet, taming, and the monsters that follow the hero between levels.
#include "monsters/dog.h"

#include <algorithm>
#include <cstring>

#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/alloc.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dogmove.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "monsters/wizard.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "society/sounds.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

// Turns monsters into pets, grades what they will eat, and moves monsters off one level and onto
// another. Creating and taming both end in initedog, which fills the pet record kept behind the
// monster struct and reached through edog. On departure keepdogs puts the hero's followers on
// mydogs, while migrate_to_level queues others on migrating_mons with their destination packed
// into fields that have other uses on the map. Once the hero stands on the new level, losedogs
// empties mydogs, picks the queued monsters bound for that level, and has mon_arrive unpack the
// fields and find a square. Monsters from the queue also go through mon_catchup_elapsed_time,
// which may cost a pet its tameness.
monster *migrating_mons = nullptr;
monster *mydogs = nullptr;

// Gives null for minions even when the extension is long enough, because make_pet_minion stores an
// alignment in its first byte. The pointer leads into the monster's own record, so it must be
// fetched again after replmon puts a new record in place.
pet_extension *edog(monster *mon) {
    if (!mon || mon->is_minion || mon->extension_length < PET_EXTENSION_LEN) {
        return nullptr;
    }
    return reinterpret_cast<pet_extension *>(mon_extension(mon));
}

void dog_hungry_later(monster *mon, int turns) {
    // hungry_time is an absolute turn, not a countdown, so adding to it postpones hunger. A
    // monster without a pet record is left alone.
    if (pet_extension *e = edog(mon)) {
        e->hungry_time += turns;
    }
}

bool pet_extension_ok(const uint8_t *bytes) {
    pet_extension e;
    // The bytes are copied into a local record, so the source needs no particular alignment.
    std::memcpy(&e, bytes, sizeof e);
    // a goal lies on the map, or is unset (-1) or spent (a column of 0, its row left as it
    // was); the other counters never go negative
    bool goal_ok =
        e.old_goal_x >= -1 && e.old_goal_x < COLNO && e.old_goal_y >= -1 && e.old_goal_y < ROWNO;
    // training never falls below 1: it is the bound of the pet's random choices
    return goal_ok && e.apport >= 1 && e.abuse >= 0 && e.revivals >= 0 && e.hp_max_penalty >= 0 &&
           e.hp_max_penalty < 100000 && e.killed_by_hero <= 1 && e.drop_time >= 0 &&
           e.whistle_time >= 0;
}

// Also serves monsters with no pet record: they get the tameness and the cleared states, and the
// block under edog is skipped. Callers that want another tameness or peacefulness must set it
// afterwards.
void initedog(monster *mon) {
    // a fortune-teller made a pet gives up her trade: the pet's record takes the place of her
    // credit and pack, which nothing may read any more
    mon->is_gypsy = 0;
    // Domestic species start at 10, others at 5, so a domestic pet can take more of the
    // single-point losses in abuse_dog before it goes wild.
    mon->tameness = (mon->form->flags2 & NATURE_DOMESTIC) ? 10 : 5;
    mon->peaceful = 1;
    mon->avenge = 0;
    set_malign(mon);
    mon->leashed = 0;
    mon->eating_timer = 0;
    if (pet_extension *e = edog(mon)) {
        e->drop_time = 0;
        e->drop_distance = 10000;
        e->apport = 10;
        e->whistle_time = 0;
        // The pet becomes hungry 1000 turns from now. Up to then tamedog feeds a tame monster
        // nothing but DOGFOOD.
        e->hungry_time = monstermoves + 1000;
        e->old_goal_x = -1;
        e->old_goal_y = -1;
        e->padding[0] = e->padding[1] = 0;
        e->abuse = 0;
        e->revivals = 0;
        e->hp_max_penalty = 0;
        e->killed_by_hero = 0;
    }
}

// The role's fixed pet wins over the player's preference. A preference other than 'c' or 'd' comes
// down to an even chance, and that includes 'n': makedog stops before calling here in that case,
// but make_familiar does not.
int pet_type() {
    if (urole.petnum != NON_PM) {
        return urole.petnum;
    }
    if (preferred_pet == 'c') {
        return PM_KITTEN;
    }
    if (preferred_pet == 'd') {
        return PM_LITTLE_DOG;
    }
    return rn2(2) ? PM_KITTEN : PM_LITTLE_DOG;
}

// Counts the starting pets made, so that the chosen name goes to the first one alone.
int petname_used = 0;

monster *makedog() {
    if (preferred_pet == 'n') {
        return nullptr;
    }
    int pettype = pet_type();
    const char *petname;
    if (pettype == PM_WINTER_WOLF_CUB) {
        // The name follows the species that was picked, not the stated preference. Whatever
        // matches none of the tests takes the cat's name.
        petname = wolfname;
    } else if (pettype == PM_GHOUL) {
        petname = ghoulname;
    } else if (pettype == PM_PONY) {
        petname = horsename;
    } else if (mons[pettype].mlet == S_DOG) {
        petname = dogname;
    } else {
        petname = catname;
    }
    // The role's own name is a fallback for a little dog when the player gave no dog name; other
    // roles leave the name empty and the pet goes unnamed.
    if (pettype == PM_LITTLE_DOG && !*petname) {
        if (urole.malenum == PM_CAVEMAN) {
            petname = "スラッシャー";
        } else if (urole.malenum == PM_SAMURAI) {
            petname = "ハチ公";
        } else if (urole.malenum == PM_BARBARIAN) {
            petname = "イデフィクス";
        } else if (urole.malenum == PM_RANGER) {
            petname = "シリウス";
        }
    }
    // The flag reserves room for the pet record at creation, so initedog can fill it below without
    // replacing the monster.
    monster *mtmp = makemon(&mons[pettype], u.x, u.y, creation_flag::with_pet_extension);
    if (!mtmp) {
        return nullptr;
    }
    if (pettype == PM_PONY) {
        object *saddle = mksobj(SADDLE, true, false);
        if (saddle) {
            // A true result means the saddle was merged into another item, and the pointer used in
            // the lines below could no longer be relied on.
            if (mpickobj(mtmp, saddle)) {
                panic("merged saddle?");
            }
            // The worn state is kept twice, on the monster and on the saddle, and the two must
            // agree. mon_arrive clears both when it strips a monster that found no place.
            mtmp->worn_mask |= WORN_SADDLE;
            saddle->worn_mask = WORN_SADDLE;
            saddle->blessed = 1;
            saddle->cursed = 0;
            saddle->look_known = 1;
            saddle->proof_known = 1;
            saddle->link.carrier = mtmp;
            update_mon_intrinsics(mtmp, saddle, true, true);
        }
    }
    // The counter goes up even when the name is empty, so a nameless first pet uses up the chance.
    // christen_monst may hand back a different record, hence the assignment, and initedog then
    // works on the final one.
    if (!petname_used++ && *petname) {
        mtmp = christen_monst(mtmp, petname);
    }
    initedog(mtmp);
    return mtmp;
}

namespace {

// A copy of the monster's record with a blank pet extension after it, the name kept after that;
// the caller puts the copy in the old record's place.
monster *record_with_pet_extension(monster *mon) {
    const size_t namelen = mon->name_length;
    // One block holds the struct, the pet record and the name, in that order. The old extension is
    // not copied: the pet record takes its place.
    monster *m2 = static_cast<monster *>(alloc(sizeof(monster) + PET_EXTENSION_LEN + namelen));
    std::memcpy(static_cast<void *>(m2), mon, sizeof(monster));
    std::memset(mon_extension(m2), 0, PET_EXTENSION_LEN);
    // The length copied from the old struct may differ, and edog would reject the record if it
    // stayed too short.
    m2->extension_length = PET_EXTENSION_LEN;
    if (namelen) {
        // In the old record the name lies behind an extension of another length, so it is found
        // through mon_name and written at the new offset.
        std::memcpy(mon_extension(m2) + PET_EXTENSION_LEN, mon_name(mon), namelen);
    }
    return m2;
}

// A tame monster that fights with weapons takes one up at once.
void arm_new_pet(monster *mtmp) {
    // Tameness is tested because make_familiar may have set it back to 0 before calling here.
    if (mtmp->tameness && attacktype(mtmp->form, ATTACK_WEAPON)) {
        mtmp->weapon_check = 3;
        (void)mon_wield_item(mtmp);
    }
}

} // namespace

// With otmp the species comes from that object and a failed creation ends the attempt at once;
// without it, up to 100 species are drawn until one can be placed. A null result means there is no
// monster to use, and the quiet flag suppresses the messages alone.
monster *make_familiar(object *otmp, int x, int y, bool quietly) {
    monster *mtmp = nullptr;
    for (int trycnt = 0; trycnt < 100 && !mtmp; trycnt++) {
        species *pm;
        if (otmp) {
            int mndx = otmp->species;
            // The object's species is used as an index into mons and mvitals, so a value outside
            // the table ends the attempt first.
            if (mndx < 0 || mndx >= NUM_SPECIES) {
                return nullptr;
            }
            pm = &mons[mndx];
            if ((mvitals[mndx].mvflags & VITALS_EXTINCT) && mbirth_limit(mndx) != 120) {
                if (!quietly) {
                    pline("．．．そして塵の山になった．");
                }
                return nullptr;
            }
        } else if (!rn2(3)) {
            pm = &mons[pet_type()];
        } else {
            pm = rndmonst();
            if (!pm) {
                if (!quietly) {
                    pline("下僕は現れなかった．");
                }
                return nullptr;
            }
        }
        mtmp = makemon(pm, x, y, creation_flag::with_pet_extension | creation_flag::ignore_water);
        if (otmp && !mtmp) {
            if (!quietly) {
                pline("人形はもがき，くだけ散った！");
            }
            return nullptr;
        }
    }
    // The monster was created with water ignored, so its square may be liquid. A true result from
    // minliquid means it did not survive there, and it must not be touched again.
    if (!mtmp || minliquid(mtmp)) {
        return nullptr;
    }
    initedog(mtmp);
    mtmp->asleep = 0;
    if (otmp) {
        // A roll of 0, 1 or 2 is kept as the outcome: tame, peaceful or hostile. The other seven
        // rolls follow the object's blessing, so a blessed one gives a tame monster 8 times in 10,
        // an uncursed one a peaceful monster 8 in 10, and a cursed one a hostile monster 8 in 10.
        int chance = rn2(10);
        if (chance > 2) {
            chance = otmp->blessed ? 0 : !otmp->cursed ? 1 : 2;
        }
        if (chance > 0) {
            // The peaceful flag set by initedog stays, so outcome 1 is a monster that is peaceful
            // but no pet.
            mtmp->tameness = 0;
            if (chance == 2) {
                if (!quietly) {
                    You("嫌な予感がした．");
                }
                mtmp->peaceful = 0;
                set_malign(mtmp);
            }
        }
        if (obj_name(otmp)) {
            // Naming may replace the record, so the lines below must use the returned pointer.
            mtmp = christen_monst(mtmp, obj_name(otmp));
        }
    }
    // Run again because tameness may have been cleared since initedog called it.
    set_malign(mtmp);
    newsym(mtmp->x, mtmp->y);
    arm_new_pet(mtmp);
    return mtmp;
}

// Unlike make_familiar, this insists on one species and one square, trying up to 100 times before
// giving null. The monster comes out tame without a roll.
monster *make_helper(int mndx, int x, int y) {
    monster *mtmp = nullptr;
    // the pet record rides on the creation flag, not on a change to the species row
    for (int trycnt = 0; trycnt < 100 && !mtmp; trycnt++) {
        mtmp = makemon(&mons[mndx], x, y, creation_flag::with_pet_extension);
    }
    if (!mtmp) {
        return nullptr;
    }
    initedog(mtmp);
    mtmp->asleep = 0;
    set_malign(mtmp);
    newsym(mtmp->x, mtmp->y);
    arm_new_pet(mtmp);
    return mtmp;
}

// Returns 1 when the monster was made and 0 when it was not. It is created without room for a pet
// record and is then replaced by a copy that has it.
int make_pet_minion(int mndx, int alignment) {
    monster *mon = makemon(&mons[mndx], u.x, u.y, 0);
    if (!mon) {
        return 0;
    }
    int base = mons[mndx].extension_length;
    monster *m2 = record_with_pet_extension(mon);
    // From here on m2 is the monster; mon has been replaced and must not be used.
    replmon(mon, m2);
    initedog(m2);
    newsym(m2->x, m2->y);
    m2->peaceful = 1;
    set_malign(m2);
    // Overrides the 5 or 10 that initedog gave, so the helper starts at full tameness whatever its
    // species.
    m2->tameness = 10;
    // Species with no extension of their own, and the angel, become minions with the alignment in
    // the first extension byte. That overwrites part of the pet record, and edog returns null for
    // them from now on, which is why initedog had to run earlier.
    if (base == 0 || mndx == PM_ANGEL) {
        m2->is_minion = 1;
        mon_extension(m2)[0] = static_cast<uint8_t>(static_cast<int8_t>(alignment));
    }
    return 1;
}

namespace {

// Used for a vampire's choice of corpse. The stalker, the black pudding and the killer tripe
// ration are exceptions to their bloodless classes.
bool has_no_blood(const species *p) {
    int mlet = p->mlet;
    int mndx = monsndx(p);
    if (mlet == S_BLOB || mlet == S_JELLY || mlet == S_FUNGUS || mlet == S_VORTEX ||
        mlet == S_LIGHT || mlet == S_GOLEM || mlet == S_GHOST) {
        return true;
    }
    if (mlet == S_ELEMENTAL && mndx != PM_STALKER) {
        return true;
    }
    if (mlet == S_PUDDING && mndx != PM_BLACK_PUDDING) {
        return true;
    }
    if (mlet == S_MIMIC_DEF && mndx != PM_KILLER_TRIPE_RATION) {
        return true;
    }
    // The remaining undead count as bloodless, except vampires.
    return is_undead(p) && !(p->flags2 & NATURE_VAMPIRE);
}

// Differs from has_no_blood in more than golems: undead, puddings and mimics count as meat here.
// In dogfood a meatless corpse goes to plant eaters instead of meat eaters.
bool has_no_meat(const species *p) {
    int mlet = p->mlet;
    int mndx = monsndx(p);
    if (mlet == S_BLOB || mlet == S_JELLY || mlet == S_FUNGUS || mlet == S_VORTEX ||
        mlet == S_LIGHT || mlet == S_GHOST) {
        return true;
    }
    if (mlet == S_ELEMENTAL && mndx != PM_STALKER) {
        return true;
    }
    return mlet == S_GOLEM && mndx != PM_LEATHER_GOLEM && mndx != PM_FLESH_GOLEM &&
           mndx != PM_FRANKENSTEINS_MONSTER;
}

bool is_metal(int material) {
    return material == MAT_IRON || material == MAT_METAL || material == MAT_COPPER ||
           material == MAT_SILVER || material == MAT_GOLD || material == MAT_PLATINUM ||
           material == MAT_MITHRIL;
}

} // namespace

// Grades an object for a monster by the first rule that matches, so the order of the tests
// matters. Callers compare with ACCFOOD: grades up to it may be eaten, later ones are refused, and
// the order of the grade constants must keep that meaning.
int dogfood(monster *mon, object *obj) {
    const species *p = mon->form;
    bool carni = p->flags1 & BODY_EATS_MEAT;
    bool herbi = p->flags1 & BODY_EATS_PLANTS;
    pet_extension *e = edog(mon);
    // Starving means the pet has already lost maximum hit points to hunger; being past hungry_time
    // is not enough. Monsters without a pet record do not count as starving.
    bool starving = mon->tameness && e && e->hp_max_penalty;
    int mndx = monsndx(p);

    if (is_quest_artifact(obj) || obj_resists(obj, 0, 95)) {
        return obj->cursed ? TABU : APPORT;
    }
    if (mndx == PM_KOALA) {
        return obj->kind == EUCALYPTUS_LEAF ? DOGFOOD : APPORT;
    }
    if (obj->class_code == FOOD_CLASS) {
        // The species field is trusted for corpses, eggs and tins alone, and then only inside the
        // table, so every mons lookup below is in range once NON_PM is ruled out.
        int fptr = (obj->kind == CORPSE || obj->kind == EGG || obj->kind == TIN) &&
                           obj->species >= 0 && obj->species < NUM_SPECIES
                       ? obj->species
                       : NON_PM;
        if (obj->kind == CORPSE &&
            ((fptr != NON_PM && touch_petrifies(fptr) && !resists_stoning(mon)) ||
             fptr == PM_DEATH || fptr == PM_FAMINE || fptr == PM_PESTILENCE)) {
            return TABU;
        }
        if (mndx == PM_GHOUL || mndx == PM_GHAST) {
            // The roll asks for a corpse between 50 and 145 turns old and is made anew on each
            // call, so one corpse may be refused and later accepted. At 100 turns old, 11 of the
            // 20 rolls accept it.
            if (obj->kind == CORPSE && fptr != PM_ACID_BLOB &&
                peek_at_iced_corpse_age(obj) + 50 + 5 * rn2(20) <= monstermoves) {
                return DOGFOOD;
            }
            return TABU;
        }
        if (p->flags2 & NATURE_VAMPIRE) {
            // A vampire's corpse must have blood, be untouched, and be at most 5 turns old.
            if (obj->kind == CORPSE && fptr != NON_PM && !has_no_blood(&mons[fptr]) &&
                !obj->eaten && peek_at_iced_corpse_age(obj) + 5 >= monstermoves) {
                return DOGFOOD;
            }
            return TABU;
        }
        if (!carni && !herbi) {
            return obj->cursed ? UNDEF : APPORT;
        }
        switch (obj->kind) {
        case TRIPE_RATION:
        case MEATBALL:
        case MEAT_RING:
        case MEAT_STICK:
        case HUGE_CHUNK_OF_MEAT:
            return carni ? DOGFOOD : MANFOOD;
        case EGG:
            if (fptr != NON_PM && touch_petrifies(fptr) && !resists_stoning(mon)) {
                return POISON;
            }
            return carni ? CADAVER : MANFOOD;
        case CORPSE: {
            if (fptr == NON_PM) {
                return carni ? CADAVER : MANFOOD;
            }
            const species *fp = &mons[fptr];
            // Sharing the class letter is enough to count as its own kind: a dog refuses the
            // corpse of another S_DOG species unless it is a starving meat eater.
            if (fp->mlet == p->mlet) {
                return starving && carni ? ACCFOOD : TABU;
            }
            // From 50 turns on a corpse is graded as poison. Lizard and lichen corpses are exempt,
            // and so is an eater of the fungus class.
            if (peek_at_iced_corpse_age(obj) + 50 <= monstermoves && fptr != PM_LIZARD &&
                fptr != PM_LICHEN && p->mlet != S_FUNGUS) {
                return POISON;
            }
            if (((fp->flags1 & BODY_ACIDIC) && !(mon->intrinsics & RESIST_ACID)) ||
                ((fp->flags1 & BODY_POISONOUS) && !(mon->intrinsics & RESIST_POISON))) {
                return POISON;
            }
            if (has_no_meat(fp)) {
                return herbi ? CADAVER : MANFOOD;
            }
            return carni ? CADAVER : MANFOOD;
        }
        case CLOVE_OF_GARLIC:
            if (is_undead(p)) {
                return TABU;
            }
            return herbi || starving ? ACCFOOD : MANFOOD;
        case APPLE:
        case CARROT:
            return herbi ? DOGFOOD : starving ? ACCFOOD : MANFOOD;
        case BANANA:
            if (p->mlet == S_YETI) {
                return DOGFOOD;
            }
            return herbi || starving ? ACCFOOD : MANFOOD;
        case TIN:
            return metallivorous(p) ? ACCFOOD : MANFOOD;
        default:
            if (starving) {
                return ACCFOOD;
            }
            // Food not named above is split by its place in the object table: kinds after
            // SLIME_MOLD go to meat eaters, the others to plant eaters. Where a new food kind is
            // inserted decides who eats it.
            if (obj->kind > SLIME_MOLD) {
                return carni ? ACCFOOD : MANFOOD;
            }
            return herbi ? ACCFOOD : MANFOOD;
        }
    }
    if (obj->class_code == ROCK_CLASS) {
        return UNDEF;
    }
    if (obj->kind == AMULET_OF_STRANGULATION || obj->kind == RIN_SLOW_DIGESTION) {
        return TABU;
    }
    int material = objects_material(obj->kind);
    if (material == MAT_SILVER && hates_silver(p)) {
        return TABU;
    }
    // This comparison depends on the order of the material codes; moving a material across
    // MAT_WOOD changes what these four species eat.
    if (material <= MAT_WOOD && (mndx == PM_GELATINOUS_CUBE || mndx == PM_SHOGGOTH ||
                                 mndx == PM_GIANT_SHOGGOTH || mndx == PM_TASMANIAN_DEVIL)) {
        return ACCFOOD;
    }
    if (metallivorous(p) && is_metal(material)) {
        // Unproofed iron is the favourite of metal eaters and proofed iron merely acceptable.
        // Other metals suit them too, except the rust monster, which falls through to the general
        // tests below.
        if (material == MAT_IRON) {
            return obj->proofed ? ACCFOOD : DOGFOOD;
        }
        if (mndx != PM_RUST_MONSTER) {
            return ACCFOOD;
        }
    }
    if (obj->cursed || obj->class_code == BALL_CLASS || obj->class_code == CHAIN_CLASS) {
        return UNDEF;
    }
    return APPORT;
}

// A non-null result is the tame monster to use from then on, and it may be a new record in place
// of mon, so callers must drop the old pointer. Null covers refusals as well as a monster that was
// already tame and was not fed.
monster *tamedog(monster *mon, object *food) {
    int mndx = monsndx(mon->form);
    if (mon->is_arch_enemy || mndx == PM_MEDUSA ||
        (mon->form->flags3 & HABIT_COVETS_QUEST_ARTIFACT)) {
        return nullptr;
    }
    // Done before the remaining refusals, so a failed attempt can still leave the monster
    // peaceful, though not tame.
    mon->peaceful = 1;
    mon->traitor = 0;
    set_malign(mon);
    // At night in moon phase 4, food wins over an S_DOG monster one time in six; the other five it
    // ends here, peaceful but untamed.
    if (flags.moon_phase == 4 && night() && rn2(6) && food && mon->form->mlet == S_DOG) {
        return nullptr;
    }
    mon->fleeing = 0;
    mon->flee_timer = 0;
    if (u.holder == mon) {
        if (u_swallowed()) {
            // the hero let out may land on what tames it first (a new record) or kills it
            if (monster *after = expels(mon, mon->form, true); after != mon) {
                return after && after->tameness ? after : nullptr;
            }
        } else if (!sticks(youmonst.form)) {
            // The hold is released only when the hero's own form is not a sticking one.
            unstuck(mon);
        }
    }
    if (mon->tameness) {
        pet_extension *e = edog(mon);
        if (!food || !e) {
            return nullptr;
        }
        int grade = dogfood(mon, food);
        // A pet that can move, is not confused and is not already eating takes its favourite food
        // at once. Other grades up to ACCFOOD are taken only after hungry_time has passed.
        if (mon->can_move && !mon->confused && !mon->eating_timer &&
            (grade == DOGFOOD || (grade <= ACCFOOD && e->hungry_time <= monstermoves))) {
            if (can_see_monster(mon)) {
                bool bigger = food->kind == CORPSE && food->species >= 0 &&
                              food->species < NUM_SPECIES &&
                              mons[food->species].msize > mon->form->msize;
                pline("%sは%sをつかまえた%s", Monnam(mon), the(xname(food)),
                      bigger ? "，と言うよりその逆か！" : "．");
            } else if (pos_in_sight(mon->x, mon->y)) {
                pline("%sは止まった．", xname(food));
            }
            place_object(food, mon->x, mon->y);
            (void)dog_eat(mon, food, mon->x, mon->y, false);
            return mon;
        }
        return nullptr;
    }
    // Shopkeepers, minions, guards, fortune-tellers and priests are refused before a copy is made,
    // while their records are still intact. Demons yield only to a hero in demon form, and food
    // must grade ACCFOOD or better to count.
    if (!mon->can_move || mon->is_shopkeeper || mon->is_minion || mon->is_guard || mon->is_gypsy ||
        mon->is_priest || is_covetous(mon->form) || is_human(mon->form) ||
        (is_demon(mon->form) && !is_demon(youmonst.form)) ||
        (mon->form->flags3 & HABIT_NEVER_TAME) || (food && dogfood(mon, food) > ACCFOOD) ||
        (mndx == quest_info(SOUND_LEADER) && quest_leader_alive())) {
        return nullptr;
    }
    // The pet record is filled on the copy before replmon puts it in the old one's place. After
    // that mon is no longer the monster on the level.
    monster *m2 = record_with_pet_extension(mon);
    initedog(m2);
    replmon(mon, m2);
    if (food) {
        place_object(food, m2->x, m2->y);
        if (dog_eat(m2, food, m2->x, m2->y, true) == 2) {
            return m2;
        }
    }
    newsym(m2->x, m2->y);
    if (attacktype(m2->form, ATTACK_WEAPON)) {
        m2->weapon_check = 3;
        (void)mon_wield_item(m2);
    }
    return m2;
}

namespace {

// A monster about to leave the level: a shopkeeper gives up its shop, a long worm's tail goes
// (counted, at most 31 segments, to grow again on arrival), and its goods lose their
// no-charge marks; the segment count.
int ready_to_leave(monster *mon) {
    if (mon->is_shopkeeper) {
        set_residency(mon, true);
    }
    int segs = 0;
    if (mon->worm_number) {
        // The segments must be counted before wormgone takes the tail away.
        segs = std::min(count_wsegs(mon), 31);
        wormgone(mon);
    }
    for (object *o = mon->inventory; o; o = o->next) {
        o->free_of_charge = 0;
    }
    return segs;
}

} // namespace

// Must run while u.level_now is still the level being left and u.level_goto already names the next
// one. Monsters that cannot follow stay on the level list, apart from the arch enemy, which is
// queued.
void keepdogs(bool pets_only) {
    const level_id &bm = dungeon_topology.blackmarket_level;
    // A level id with both numbers 0 means the level does not exist, and the comparison is
    // skipped.
    bool leaving_bm = bm.dnum || bm.dlevel ? on_level(&u.level_now, &bm) : false;
    bool entering_bm = bm.dnum || bm.dlevel ? on_level(&u.level_goto, &bm) : false;
    monster *next;
    for (monster *mtmp = level.monster_list; mtmp; mtmp = next) {
        // Taken before anything else because moving a monster to mydogs or migrating_mons
        // overwrites its next pointer.
        next = mtmp->next;
        if (mtmp->hp <= 0) {
            continue;
        }
        if (pets_only && !mtmp->tameness) {
            continue;
        }
        // A follower must be adjacent, be the steed, or be the arch enemy while bit 1 of
        // carried_specials is set. It must also be awake and able to move, which the steed is
        // excused from, and not be waiting for the hero.
        bool follows = ((monnear(mtmp, u.x, u.y) && levl_follower(mtmp)) || mtmp == u.steed ||
                        (u.carried_specials & 1 && mtmp->is_arch_enemy)) &&
                       ((mtmp->can_move && !mtmp->asleep) || mtmp == u.steed) &&
                       !(mtmp->strategy & STRAT_WAITFORU);
        if (follows) {
            bool stay = false;
            // The steed skips these reasons to stay. For the others the first match decides, so at
            // most one message appears.
            if (mtmp != u.steed) {
                if (mtmp->tameness && mtmp->eating_timer) {
                    if (can_see_monster(mtmp)) {
                        pline("%sはまだ食べている．", Monnam(mtmp));
                    }
                    stay = true;
                } else if (mtmp->tameness && (leaving_bm || entering_bm)) {
                    pline("%sはあなたを追って%sことができない．", Monnam(mtmp),
                          leaving_bm ? "入口をくぐる" : "ブラックマーケットに入る");
                    stay = true;
                } else if (mon_has_amulet(mtmp)) {
                    if (can_see_monster(mtmp)) {
                        pline("%sは一瞬方向感覚を失ったようだ．", Monnam(mtmp));
                    }
                    stay = true;
                } else if (mtmp->tameness && mtmp->trapped) {
                    if (can_see_monster(mtmp)) {
                        pline("%sはまだ罠にかかったままだ．", Monnam(mtmp));
                    }
                    stay = true;
                }
            }
            if (stay) {
                if (mtmp->leashed) {
                    const char *who = !(mtmp->form->flags1 & BODY_HUMANOID) ? "その生物"
                                      : mtmp->female                        ? "彼女"
                                                                            : "彼";
                    pline("%sに結ばれた紐は突然ゆるんだ．", who);
                    m_unleash(mtmp, false);
                }
                continue;
            }
            int segs = ready_to_leave(mtmp);
            relmon(mtmp);
            newsym(mtmp->x, mtmp->y);
            // The square is redrawn before the coordinates are cleared, since newsym needs them.
            mtmp->x = mtmp->y = 0;
            // While the monster is off the map this field holds the tail length; mon_arrive reads
            // it and puts a real worm number back.
            mtmp->worm_number = static_cast<uint16_t>(segs);
            mtmp->last_move = monstermoves;
            mtmp->next = mydogs;
            mydogs = mtmp;
        } else if (mtmp->is_arch_enemy) {
            // An arch enemy that does not follow is queued for the level it is already on, at its
            // own square, so losedogs brings it back when the hero returns there.
            migrate_to_level(mtmp, ledger_no(&u.level_now), ARRIVE_AT_SQUARE, nullptr);
        } else if (mtmp->leashed) {
            pline("%sに結ばれた紐はたるんだ．", Monnam(mtmp));
            m_unleash(mtmp, false);
        }
    }
}

// Packs the journey into the monster: track[0] holds the arrival code and flags, track[1] the
// target square, the believed position the dungeon and level numbers, and worm_number the tail
// length. mon_arrive must unpack it in the same layout.
void migrate_to_level(monster *mon, int ledger, int arrival, map_pos *cc) {
    int segs = ready_to_leave(mon);
    if (mon->leashed) {
        if (mon->tameness) {
            // A leashed pet sent away loses one point of tameness, which can end its loyalty if it
            // had just 1.
            mon->tameness--;
        }
        m_unleash(mon, true);
    }
    int x = mon->x, y = mon->y;
    relmon(mon);
    mon->next = migrating_mons;
    migrating_mons = mon;
    newsym(x, y);

    int8_t dnum = ledger_to_dnum(static_cast<int8_t>(ledger));
    int8_t dlev = ledger_to_dlev(static_cast<int8_t>(ledger));
    level_id dest{dnum, dlev};
    // Bit 1 says the destination is less deep than the current level, bit 2 that the monster left
    // from inside the tower. Going from depth 6 to depth 4 out of the tower gives 3.
    int xyflags = depth(&dest) < depth(&u.level_now) ? 1 : 0;
    if (In_W_tower(x, y, &u.level_now)) {
        xyflags |= 2;
    }
    mon->worm_number = static_cast<uint16_t>(segs);
    mon->last_move = monstermoves;
    // Without cc the monster's old coordinates are the target. Stairs, portal and hero arrivals
    // replace the target in mon_arrive.
    mon->track[1][0] = static_cast<int8_t>(cc ? cc->x : x);
    mon->track[1][1] = static_cast<int8_t>(cc ? cc->y : y);
    mon->track[0][0] = static_cast<int8_t>(arrival);
    mon->track[0][1] = static_cast<int8_t>(xyflags);
    mon->believed_x = dnum;
    mon->believed_y = dlev;
    mon->x = mon->y = 0;
}

// Needs the new level loaded and the hero already placed on it, because arrival is worked out from
// u.level_now, u.x and u.y.
void losedogs() {
    while (monster *mtmp = mydogs) {
        // The list head moves on first, since mon_arrive reuses next to link the monster into the
        // level.
        mydogs = mtmp->next;
        mon_arrive(mtmp, true);
    }
    // Walking by the address of the link lets a monster be cut out without tracking its
    // predecessor. After a removal the link already points at the next candidate, so it advances
    // only past monsters left waiting.
    monster **link = &migrating_mons;
    while (monster *mtmp = *link) {
        if (mtmp->believed_x == u.level_now.dnum && mtmp->believed_y == u.level_now.dlevel) {
            *link = mtmp->next;
            mon_arrive(mtmp, false);
        } else {
            link = &mtmp->next;
        }
    }
}

// Expects a monster already unlinked from its waiting list. Followers are put on or beside the
// hero and finished early; queued monsters catch up on lost time and go to the place their arrival
// code names.
void mon_arrive(monster *mtmp, bool with_hero) {
    mtmp->next = level.monster_list;
    level.monster_list = mtmp;
    if (mtmp->is_shopkeeper) {
        set_residency(mtmp, false);
    }
    int num_segs = mtmp->worm_number;
    if (num_segs) {
        // A worm number of 0 means none was free, and the worm then arrives without its tail.
        int wormno = get_wormno();
        mtmp->worm_number = static_cast<uint16_t>(wormno);
        if (wormno) {
            initworm(mtmp, num_segs);
        }
    }
    mtmp->strategy |= STRAT_ARRIVE;
    mtmp->believed_x = u.x;
    mtmp->believed_y = u.y;
    int code = mtmp->track[0][0];
    int xyflags = mtmp->track[0][1];
    int tx = mtmp->track[1][0], ty = mtmp->track[1][1];
    // The journey data is copied to locals first and then cleared, so it cannot be mistaken for
    // the monster's recent track.
    mtmp->track[0][0] = mtmp->track[0][1] = 0;
    mtmp->track[1][0] = mtmp->track[1][1] = 0;

    if (mtmp == u.steed) {
        return;
    }
    if (with_hero) {
        monster *there = level.monster_grid[u.x][u.y];
        // A free square under the hero is taken by one tame arrival in 10, one peaceful in 5 and
        // one hostile in 2. The others go beside the hero.
        int chance = mtmp->tameness ? 10 : mtmp->peaceful ? 5 : 2;
        if ((!there || there->buried) && !rn2(chance)) {
            rloc_to(mtmp, u.x, u.y);
        } else {
            mnexto(mtmp);
        }
        return;
    }

    int wander = 0;
    // Time is caught up to the turn before this one. A monster that left on turn 100 and arrives
    // on turn 105 gets 4 turns of catching up and may wander 4 squares; the wandering stops
    // growing at 8.
    if (mtmp->last_move < monstermoves - 1) {
        long nmv = monstermoves - 1 - mtmp->last_move;
        mon_catchup_elapsed_time(mtmp, nmv);
        mtmp->last_move = monstermoves - 1;
        wander = static_cast<int>(std::min<long>(nmv, 8));
    }
    bool have_target = true;
    switch (code) {
    case ARRIVE_NEAR_SQUARE:
        break;
    case ARRIVE_AT_SQUARE:
        wander = 0;
        break;
    case ARRIVE_UP_STAIRS:
    case ARRIVE_DOWN_STAIRS:
    case ARRIVE_UP_LADDER:
    case ARRIVE_DOWN_LADDER:
    case ARRIVE_BRANCH_STAIRS: {
        // Indexed by the arrival code, so the five codes must stay consecutive and in this same
        // order.
        const stairway *const by_code[] = {&upstair, &dnstair, &upladder, &dnladder, &sstairs};
        const stairway *st = by_code[code - ARRIVE_UP_STAIRS];
        tx = st->x;
        ty = st->y;
        break;
    }
    case ARRIVE_PORTAL: {
        trap *t = ftrap;
        while (t && t->kind != MAGIC_PORTAL) {
            t = t->next;
        }
        if (t) {
            tx = t->tx;
            ty = t->ty;
        } else {
            impossible("mon_arrive: no corresponding portal?");
            have_target = false;
        }
        break;
    }
    case ARRIVE_NEAR_HERO:
        tx = u.x;
        ty = u.y;
        break;
    default:
        have_target = false;
        break;
    }
    if (have_target && !isok(tx, ty)) {
        have_target = false;
    }
    if (have_target && wander > 0) {
        int roomno = *in_rooms(tx, ty, 0);
        if (roomno >= ROOMOFFSET) {
            map_pos c;
            // In a room the wandering distance is ignored, and a spot anywhere in that room will
            // do.
            if (somexy(&rooms[roomno - ROOMOFFSET], &c)) {
                tx = c.x;
                ty = c.y;
            } else {
                have_target = false;
            }
        } else {
            // The box is clipped to the map, starting at column 1 because column 0 stands for
            // being off the map. With a target column of 10 and a distance of 4, columns 6 to 13
            // can come up.
            int lox = std::max(1, tx - wander), hix = std::min(COLNO - 1, tx + wander);
            int loy = std::max(0, ty - wander), hiy = std::min(ROWNO - 1, ty + wander);
            // The comparison keeps rn2 from being given a range of 0.
            tx = hix > lox ? rn2(hix - lox) + lox : lox;
            ty = hiy > loy ? rn2(hiy - loy) + loy : loy;
        }
    }
    // A column of 0 marks the monster as not yet placed, which the checks below rely on. The
    // travel flags ride in the row meanwhile.
    mtmp->x = 0;
    mtmp->y = static_cast<int8_t>(xyflags);
    bool placed;
    if (have_target) {
        (void)mnearto(mtmp, tx, ty, false);
        placed = mtmp->x != 0;
    } else {
        placed = rloc(mtmp, true) && mtmp->x != 0;
    }
    if (!placed) {
        // no room on the level: what it carried lies where it would have come
        int cx = have_target ? tx : 0, cy = have_target ? ty : 0;
        while (object *o = mtmp->inventory) {
            obj_extract_self(o);
            o->worn_mask = 0;
            if (have_target) {
                place_object(o, cx, cy);
            } else {
                rloco(o);
                // With no target the goods are scattered, and the corpse follows the last item
                // dropped. A monster with neither target nor goods leaves no corpse.
                cx = o->x;
                cy = o->y;
            }
        }
        mtmp->wielded = nullptr;
        mtmp->worn_mask = 0;
        object *corpse = isok(cx, cy) && cx
                             ? mkcorpstat(CORPSE, nullptr, mtmp->species_number, cx, cy, true)
                             : nullptr;
        if (mtmp->gold > 0 && corpse) {
            (void)mkgold(mtmp->gold, corpse->x, corpse->y);
        }
        mtmp->gold = 0;
        mtmp->x = mtmp->y = 0;
        mongone(mtmp);
    }
}

void mon_catchup_elapsed_time(monster *mtmp, long nmv) {
    // The cap keeps the rolls below within a small range. The loss of tameness uses the uncapped
    // count instead.
    int imv = static_cast<int>(std::min<long>(nmv, 32766));
    // A running timer is not taken below 1: 5 less 3 turns gives 2, 5 less 9 gives 1, and 0 stays
    // 0.
    auto run_down = [imv](int value) { return value ? (imv >= value ? 1 : value - imv) : 0; };
    mtmp->blind_timer = static_cast<uint8_t>(run_down(mtmp->blind_timer));
    mtmp->frozen_timer = static_cast<uint8_t>(run_down(mtmp->frozen_timer));
    mtmp->flee_timer = static_cast<uint8_t>(run_down(mtmp->flee_timer));
    // The chance of getting free grows with time away: none up to 20 turns, one half at 41.
    // Confusion needs at least 26 turns to lift, stunning 6.
    if (mtmp->trapped && rn2(imv + 1) > 20) {
        mtmp->trapped = 0;
    }
    if (mtmp->confused && rn2(imv + 1) > 25) {
        mtmp->confused = 0;
    }
    if (mtmp->stunned && rn2(imv + 1) > 5) {
        mtmp->stunned = 0;
    }
    mtmp->eating_timer = std::max(0, mtmp->eating_timer - imv);
    mtmp->special_timer = std::max(0, mtmp->special_timer - imv);
    const species *p = mtmp->form;
    if (is_animal(p) || mindless(p) || is_demon(p) || is_undead(p) ||
        (p->flags2 & NATURE_LYCANTHROPE)) {
        // These kinds lose one point of tameness per 150 turns away: 10 drops to 6 after 600
        // turns, and 5 is gone after 750. Other monsters keep their loyalty however long they are
        // away.
        long wilder = nmv / 150;
        mtmp->tameness =
            wilder >= mtmp->tameness ? 0 : static_cast<int8_t>(mtmp->tameness - wilder);
    }
    if (!mtmp->tameness && mtmp->leashed) {
        impossible("catching up for leashed monster?");
        m_unleash(mtmp, false);
    }
    // A pet that eats turns hostile when more than 750 turns past its hunger, or more than 500
    // with at most 2 hit points. The hit points are tested before the healing below is added.
    if (pet_extension *e = edog(mtmp); mtmp->tameness && e &&
                                       (p->flags1 & (BODY_EATS_MEAT | BODY_EATS_PLANTS)) &&
                                       ((monstermoves > e->hungry_time + 500 && mtmp->hp <= 2) ||
                                        monstermoves > e->hungry_time + 750)) {
        mtmp->tameness = 0;
        mtmp->peaceful = 0;
        if (mtmp->leashed) {
            m_unleash(mtmp, false);
        }
    }
    // Regenerating monsters gain one hit point a turn, the others one per 20 turns, up to their
    // maximum.
    int heal = regenerates(p) ? imv : imv / 20;
    // (taken wide: hit points near the top of their range would pass it)
    mtmp->hp = int32_t(std::min<int64_t>(mtmp->hp_max, int64_t(mtmp->hp) + heal));
}

// Stamps the living monsters with the current turn, the starting point from which time away is
// later measured.
void update_mlstmv() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0) {
            m->last_move = monstermoves;
        }
    }
}

// Settles a pet's loyalty after it has come back from death or the brink of it; was_dead tells the
// two apart. Monsters that are not tame merely stop eating.
void wary_dog(monster *mtmp, bool was_dead) {
    mtmp->eating_timer = 0;
    if (!mtmp->tameness) {
        return;
    }
    pet_extension *e = edog(mtmp);
    if (e) {
        if (e->hp_max_penalty) {
            // Gives back the maximum hit points lost to hunger, which also ends the starving state
            // that dogfood looks at.
            mtmp->hp_max += e->hp_max_penalty;
            mtmp->hp += e->hp_max_penalty;
            e->hp_max_penalty = 0;
        }
        if (e->killed_by_hero || e->abuse > 2) {
            mtmp->tameness = 0;
            mtmp->peaceful = 0;
            if (e->abuse >= 0 && e->abuse < 10) {
                // The chance of staying peaceful is one in abuse + 1: certain at 0, one in four at
                // 3. From 10 on the monster is hostile.
                mtmp->peaceful = !rn2(e->abuse + 1);
            }
            if (!was_dead && pos_in_sight(mtmp->x, mtmp->y) &&
                !(youmonst.form->flags1 & BODY_NO_EYES)) {
                if (!(mtmp->form->flags1 & BODY_NO_EYES)) {
                    pline("%sはあなたの%s%s．", Monnam(mtmp), body_part(BODY_PART_EYE),
                          mtmp->peaceful ? "を見ることができないようだ" : "から目をそらした");
                } else {
                    pline("%sはあなたのにらみを回避した．", Monnam(mtmp));
                }
            }
        }
    } else if (!rn2(mtmp->tameness)) {
        mtmp->tameness = 0;
        mtmp->peaceful = 0;
    }
    if (!mtmp->tameness) {
        newsym(mtmp->x, mtmp->y);
        if (mtmp->leashed) {
            m_unleash(mtmp, true);
        }
        return;
    }
    if (e) {
        e->revivals++;
        // The grievances are wiped, so the next revival judges only what happens from now on.
        e->killed_by_hero = 0;
        e->abuse = 0;
        e->old_goal_x = e->old_goal_y = -1;
        // Leaves at least 500 turns before hunger. After a mere close call a longer remaining time
        // is kept.
        if (was_dead || e->hungry_time < monstermoves + 500) {
            e->hungry_time = monstermoves + 500;
        }
        if (was_dead) {
            e->drop_time = 0;
            e->drop_distance = 10000;
            e->whistle_time = 0;
            // A pet back from the dead keeps half the training that initedog gives a new one.
            e->apport = 5;
        }
    }
}

void abuse_dog(monster *mtmp) {
    if (!mtmp->tameness) {
        return;
    }
    if (u_has(prop::aggravate_monster) || u_has(prop::conflict)) {
        // Under aggravation or conflict a blow costs half the tameness, so 5 falls to 2, where it
        // would normally fall to 4.
        mtmp->tameness /= 2;
    } else {
        mtmp->tameness--;
    }
    if (pet_extension *e = edog(mtmp); mtmp->tameness && e) {
        // Counted only while the pet is still tame; wary_dog reads the count and withdraws loyalty
        // above 2.
        e->abuse++;
    }
    if (!mtmp->tameness && mtmp->leashed) {
        m_unleash(mtmp, true);
    }
    // A column of 0 means the pet is off the map, where there is nothing to hear or redraw.
    if (mtmp->x) {
        // The chance of the stronger call is one in the remaining tameness, so a pet at 1 or 0
        // gives it without fail.
        if (mtmp->tameness && rn2(mtmp->tameness)) {
            pet_distress(mtmp, 2);
        } else {
            pet_distress(mtmp, 3);
        }
        if (mtmp->tameness) {
            (void)betrayed(mtmp);
        }
        // Tested again after betrayed has run, so a pet lost at that point is redrawn too.
        if (!mtmp->tameness) {
            newsym(mtmp->x, mtmp->y);
        }
    }
}
