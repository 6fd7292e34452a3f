// Monster missiles: volleys, flights, and what they hit; breath and spit at the hero.
#include "monsters/mthrowu.h"

#include <algorithm>
#include <cstdio>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"
#include "terrain/trap.h"

namespace {} // namespace

// The record of the volley in flight: announce_volley fills it, the loops in thrwmu and thrwmm
// advance current, and both clear it once the last missile is down.
volley_count m_shot = {0, 0, 0, false};
// The offset from shooter to target left by the latest linedup call, even one that returned false.
// Throwing, breathing and spitting take their direction from its signs, so a successful line-up
// must come before them.
int tbx = 0, tby = 0;

// Indexed by the breath's damage kind less one. Callers first check the kind with breath_has_ray,
// which keeps them off the null entries.
const char *const breathwep[16] = {"破片のブレス",
                                   "炎のブレス",
                                   "冷気のブレス",
                                   "催眠ガス",
                                   "分解のブレス",
                                   "電撃のブレス",
                                   "毒ガス",
                                   "酸",
                                   "strange breath #8",
                                   "strange breath #9",
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};

// Gives the first match in inventory order, or null when the monster has none. The item stays
// where it is and may be worn or wielded.
object *m_carrying(monster *mon, int kind) {
    for (object *o = mon->inventory; o; o = o->next) {
        if (o->kind == kind) {
            return o;
        }
    }
    return nullptr;
}

// Uses up one of a stack. With the last one the object itself is freed, so the caller must not
// touch obj afterwards unless it knows that more were left.
void m_useup(monster *mon, object *obj) {
    if (obj->quantity > 1) {
        obj->quantity--;
        // The weight is stored for the whole stack and has to be worked out again whenever the
        // quantity changes.
        obj->total_weight = static_cast<uint32_t>(weight(obj));
        return;
    }
    obj_extract_self(obj);
    possibly_unwield(mon, false);
    // The item's own mask tells which of the monster's worn bits to clear, so it is zeroed only
    // after they are gone and the intrinsics are updated.
    if (obj->worn_mask) {
        mon->worn_mask &= ~static_cast<uint32_t>(obj->worn_mask);
        update_mon_intrinsics(mon, obj, false, false);
        obj->worn_mask = 0;
    }
    obfree(obj, nullptr);
}

// Tells whether b can shoot at a along a row, column or diagonal of at most 5 squares. From (7,4)
// to (10,7) the offset is 3,3 and passes, and its signs give direction 1,1; to (10,6) it is 3,2
// and fails.
bool linedup(int ax, int ay, int bx, int by) {
    tbx = ax - bx;
    tby = ay - by;
    if (!tbx && !tby) {
        return false;
    }
    if (tbx && tby && std::abs(tbx) != std::abs(tby)) {
        return false;
    }
    if (std::max(std::abs(tbx), std::abs(tby)) > 5) {
        return false;
    }
    // For the hero's true square the sight data already kept for him answers the question. Any
    // other target, including a square where a monster wrongly believes him to be, needs a path
    // check.
    if (ax == u.x && ay == u.y) {
        return pos_could_see(bx, by);
    }
    return clear_path(ax, ay, bx, by) != 0;
}

// Aims at the square where the monster believes the hero to be, which need not be where he stands.
// The direction left in tbx and tby points there too.
bool lined_up(monster *mon) {
    return linedup(mon->believed_x, mon->believed_y, mon->x, mon->y);
}

namespace {

// Chooses between the words for destroyed and died. An unseen monster counts with the unliving
// here, so the message does not tell the hero what it was.
bool nonliving_or_unseen(monster *mon) {
    const species *p = mon->form;
    return p->mlet == S_GOLEM || is_undead(p) || p->mlet == S_VORTEX || monsndx(p) == PM_MANES ||
           !canspotmon(mon);
}

// A poisoned weapon that can carry the poison.
bool carries_poison(const object *o) {
    // On a weapon the trapped field is the poison mark. Ammunition and hand missiles have negative
    // skill numbers, so the first comparison lets them all in, and firearm ammunition must then be
    // shut out by name.
    int skill = objects[o->kind].skill;
    return o->class_code == WEAPON_CLASS && o->trapped &&
           (skill <= skill::saber || (skill >= skill::polearms && skill <= skill::lance)) &&
           skill != -skill::firearm && o->kind != STICK_OF_DYNAMITE;
}

// A hero in unicorn form catches the gem a monster threw: a real one is a gift, glass is
// known for what it is and let fall.
void catch_gem(monster *thrower, object *gem) {
    const char *giver = thrower ? mon_nam(thrower) : "何者か";
    if (gem->kind <= LAST_GEM) {
        You("思惑があるのではないかと想像しながら%sの贈り物を受けとった．", s_suffix(giver));
        (void)hold_another_object(gem, "あなたは%sを受け止めたが，落した．", xname(gem),
                                  "をつかまえた．");
    } else {
        You("%sを受け止めた．", xname(gem));
        You("%sのガラクタに興味はない．", s_suffix(giver));
        discover_object(gem->kind, true, true);
        dropy(gem);
    }
}

} // namespace

// How many missiles of a volley: the lord and prince bonus, elven and racial skill.
int m_volley_size(monster *mtmp, object *otmp, object *mwep) {
    int multishot = 1;
    int skill = objects[otmp->kind].skill;
    bool matched = ammo_and_launcher(otmp, mwep);
    // Only ammunition matched to its launcher, daggers, darts and shuriken can fly in volleys.
    // Anything else, or a confused thrower, gives a single missile.
    if (!(matched || skill == skill::dagger || skill == -skill::dart ||
          skill == -skill::shuriken) ||
        mtmp->confused) {
        return 1;
    }
    const species *p = mtmp->form;
    multishot = is_prince(p) ? 3 : is_lord(p) ? 2 : 1;
    if (otmp->kind == ELVEN_ARROW && !otmp->cursed) {
        multishot++;
    }
    if (mwep) {
        if (mwep->kind == ELVEN_BOW && !mwep->cursed) {
            multishot++;
        }
        // The wielded weapon need not be a launcher for this: with a +3 dagger in hand, thrown
        // daggers gain one as well.
        if (mwep->enchantment > 1) {
            multishot += rounddiv(mwep->enchantment, 3);
        }
    }
    if (multishot > 1) {
        // What was added so far only raises the top of this roll, while the bonuses below are
        // certain. An elven lord with an uncursed +3 elven bow and uncursed elven arrows reaches
        // 2+1+1+1 = 5, rolls 1 to 5, then gains one more for race.
        multishot = rnd(multishot);
    }
    if (mwep && mwep->class_code == WEAPON_CLASS) {
        int ls = objects[mwep->kind].skill;
        // For launchers the large_damage field holds extra shots, not damage, just as
        // beyond_launcher_range reads small_damage as a range.
        if (ls >= skill::bow && ls <= skill::crossbow && objects[mwep->kind].large_damage) {
            multishot += objects[mwep->kind].large_damage;
        }
    }
    int mndx = monsndx(p);
    if (mndx == PM_RANGER) {
        multishot++;
    } else if (mndx == PM_ROGUE && skill == skill::dagger) {
        multishot++;
    } else if ((mndx == PM_SAMURAI || mndx == PM_NINJA) && otmp->kind == YA && mwep &&
               mwep->kind == YUMI) {
        multishot++;
    }
    if (is_elf(p) && otmp->kind == ELVEN_ARROW && mwep && mwep->kind == ELVEN_BOW) {
        multishot++;
    } else if (is_orc(p) && otmp->kind == ORCISH_ARROW && mwep && mwep->kind == ORCISH_BOW) {
        multishot++;
    }
    // Each m_throw takes one missile from the stack, so a larger count would leave the calling
    // loop holding an object that is gone.
    multishot = std::min<int>(multishot, otmp->quantity);
    return std::max(multishot, 1);
}

namespace {

// "3本の矢" for a volley, else the one missile's name.
void volley_name(char *buf, size_t size, object *otmp, int count) {
    if (count > 1) {
        std::snprintf(buf, size, "%d%sの%s", count, numeral(otmp), xname(otmp));
    } else {
        std::snprintf(buf, size, "%s", obj_is_pname(otmp) ? the(xname(otmp)) : an(xname(otmp)));
    }
}

// A launcher with a range limit does not reach (tx, ty).
bool beyond_launcher_range(monster *mtmp, int tx, int ty, bool matched) {
    if (!matched) {
        return false;
    }
    // A range of 0 means no limit. The comparison uses squared distance, so a range of 7 reaches 5
    // squares along a row (25 against 49) but not 5 along a diagonal (50).
    int r = objects[mtmp->wielded->kind].small_damage;
    return r && dist2(mtmp->x, mtmp->y, tx, ty) > r * r;
}

// Starts the volley record and tells the hero what flies, when the thrower is seen.
void announce_volley(monster *mtmp, object *otmp, int count, bool matched) {
    // The count is set even when the thrower is unseen, since the firing loops run by it. The kind
    // and the launcher mark are filled in only for a volley the hero sees.
    m_shot = {count, 0, 0, false};
    if (can_see_monster(mtmp)) {
        char name[LINE_SIZE];
        volley_name(name, sizeof name, otmp, count);
        m_shot.from_launcher = matched;
        pline("%sは%sを%s！", Monnam(mtmp), name, matched ? "撃った" : "投げた");
        m_shot.kind = otmp->kind;
    }
}

} // namespace

// Rolls an attack on the hero, tells the outcome and applies the damage, returning 1 for a hit and
// 0 for a miss. The object is only read; the caller must dispose of it. At least one of name and
// obj has to be given.
int thitu(int tlev, int dam, object *obj, const char *name) {
    char onmbuf[LINE_SIZE], knmbuf[LINE_SIZE];
    int kprefix;
    if (name) {
        std::snprintf(onmbuf, sizeof onmbuf, "%s",
                      obj && obj->artifact       ? the(name)
                      : obj && obj->quantity > 1 ? name
                                                 : an(name));
        std::snprintf(knmbuf, sizeof knmbuf, "%sに当たって", name);
        kprefix = 0;
    } else if (obj) {
        std::snprintf(onmbuf, sizeof onmbuf, "%s",
                      obj->quantity > 1 ? doname(obj) : mshot_xname(obj));
        std::snprintf(knmbuf, sizeof knmbuf, "%sに当たって", killer_xname(obj));
        kprefix = 1;
    } else {
        panic("thitu: name & obj both null?");
    }
    // A lower armor class protects better. With AC 4 and tlev 10 the sum is 14, so rolls of 14 to
    // 20 miss and 13 of 20 hit.
    if (u.ac + tlev <= rnd(20)) {
        if (hero_blind() || !flags.verbose) {
            pline("何かがあなたをかすめた．");
        } else {
            pline("もう少しで%sが命中するところだった！", onmbuf);
        }
        return 0;
    }
    if (hero_blind() || !flags.verbose) {
        pline("何かがあなたに命中した！");
    } else {
        pline("%sがあなたに命中した%s", onmbuf, exclam(dam));
    }
    // The silver damage is added before the halving below, so half physical damage reduces it too.
    if (obj && objects_material(obj->kind) == MAT_SILVER && hates_silver(youmonst.form)) {
        dam += rnd(20);
        pline("銀があなたの肉体を焦がした！");
        exercise(A_CON, false);
    }
    if (obj && obj->kind == ACID_VENOM) {
        if (hero_resists_acid()) {
            pline("あなたは傷つかないようだ．");
            // An acid-resistant hero still counts as hit, though no damage is done.
            return 1;
        }
        pline("酸で焼かれた！");
    }
    if (hero_half_physical_damage()) {
        // Rounding up keeps a blow of 1 at 1 and turns 5 into 3, so halving alone never cancels
        // damage.
        dam = (dam + 1) / 2;
    }
    losehp(dam, knmbuf, kprefix);
    exercise(A_STR, false);
    return 1;
}

// Decides what becomes of a missile at the end of its flight. It returns 0 when the object now
// lies at (x, y), and 1 when it is gone from there, after which the caller must not use the
// pointer.
int drop_throw(monster *thrower, object *obj, bool ohit, int x, int y) {
    bool create;
    int skill = objects[obj->kind].skill;
    const bool grenade = is_grenade(obj);
    if (grenade) {
        // a grenade that hit goes off; one that missed lands armed
        if (ohit) {
            grenade_explode(obj, bhitpos.x, bhitpos.y, false, 0);
            return 1;
        }
        arm_bomb(obj, false);
        create = true;
    } else if (obj->kind == CREAM_PIE || obj->class_code == VENOM_CLASS ||
               obj->artifact == ART_HOUCHOU || skill == -skill::firearm ||
               (ohit && obj->kind == EGG)) {
        // Pies, venom, firearm ammunition and ART_HOUCHOU are used up by the throw whether they
        // hit or miss; an egg is lost only when it hits.
        create = false;
    } else if (ohit && ((obj->class_code == WEAPON_CLASS && skill >= -skill::shuriken &&
                         skill <= -skill::bow) ||
                        obj->kind == ROCK)) {
        // Ammunition, hand missiles and rocks that hit survive one time in three. Those that miss
        // are always kept.
        create = !rn2(3);
    } else {
        create = true;
    }
    object *launcher = thrower ? thrower->wielded : nullptr;
    const bool hellfire =
        ohit && launcher && launcher->artifact == ART_HELLFIRE && ammo_and_launcher(obj, launcher);
    // A kind that explodes by itself goes off even on a miss and then goes on to the create test
    // below. The Hellfire blast needs a hit, and its missile is freed on the spot.
    if (objects_flag(obj->kind, KF_EXPLODES) || hellfire) {
        if (pos_in_sight(bhitpos.x, bhitpos.y)) {
            pline("%sは火の玉を上げて爆発した！", Doname2(obj));
        } else {
            You_hear("爆発音を聞いた．");
        }
        explode(bhitpos.x, bhitpos.y, -11, hellfire ? d(2, 6) : d(3, 8), WEAPON_CLASS, EXPL_FIERY);
        if (hellfire) {
            obfree(obj, nullptr);
            return 1;
        }
    }
    if (create) {
        monster *there = isok(x, y) ? level.monster_grid[x][y] : nullptr;
        trap *t = there && there->trapped ? t_at(x, y) : nullptr;
        // A missile that ends on a monster held in a pit is freed instead of being laid on the
        // floor.
        if (t && (t->kind == PIT || t->kind == SPIKED_PIT)) {
            obfree(obj, nullptr);
            return 1;
        }
        // Both this step and flooreffects may take the object away, so it is placed only after
        // both have declined it.
        if (down_gate(x, y) != ARRIVE_NOWHERE && ship_object(obj, x, y, false)) {
            return 1;
        }
        if (flooreffects(obj, x, y, "落ちる")) {
            return 1;
        }
        place_object(obj, x, y);
        // The target's passive effect works on the lone missile, before it can join a pile, and
        // only if the target is still alive.
        if (ohit && there && there->hp > 0) {
            passive_obj(there, obj, nullptr);
        }
        stackobj(obj);
        if (pos_in_sight(x, y)) {
            newsym(x, y);
        }
        return 0;
    }
    obfree(obj, nullptr);
    return 1;
}

// Tells whether an object strikes iron bars or slips between them. With who at -1 it only tests;
// otherwise 0 stands for a monster's throw and any other value for the hero's. If the object
// breaks, *objp becomes null, so callers must look at it again.
bool hits_bars(object **objp, int x, int y, bool always_hit, int who) {
    object *obj = *objp;
    bool hits = always_hit;
    if (!hits) {
        int skill = objects[obj->kind].skill;
        switch (obj->class_code) {
        case WEAPON_CLASS:
            // Ammunition and hand missiles other than rockets pass through, as do spears, javelins
            // and knives. All other weapons strike.
            hits = !((skill >= -skill::shuriken && skill <= -skill::bow && obj->kind != ROCKET) ||
                     skill == skill::spear || skill == skill::javelin || skill == skill::knife);
            break;
        case ARMOR_CLASS:
            hits = objects[obj->kind].skill != ARM_GLOVES;
            break;
        case TOOL_CLASS:
            hits =
                !(obj->kind == SKELETON_KEY || obj->kind == LOCK_PICK || obj->kind == CREDIT_CARD ||
                  obj->kind == TALLOW_CANDLE || obj->kind == WAX_CANDLE ||
                  obj->kind == TIN_WHISTLE || obj->kind == MAGIC_WHISTLE || obj->kind == LENSES);
            break;
        case SPBOOK_CLASS:
        case WAND_CLASS:
        case BALL_CLASS:
        case CHAIN_CLASS:
            hits = true;
            break;
        case FOOD_CLASS:
            // The species is checked against the table's bounds before mons is read with it. Only
            // corpses and statues of something larger than tiny are too big for the gaps.
            hits = (obj->kind == CORPSE && obj->species >= 0 && obj->species < NUM_SPECIES &&
                    mons[obj->species].msize > SIZE_TINY) ||
                   obj->kind == MEAT_STICK || obj->kind == HUGE_CHUNK_OF_MEAT;
            break;
        case ROCK_CLASS:
            hits = obj->kind == BOULDER ||
                   (obj->kind == STATUE && obj->species >= 0 && obj->species < NUM_SPECIES &&
                    mons[obj->species].msize > SIZE_TINY);
            break;
        default:
            break;
        }
    }
    // The noise and the breaking belong to a real throw, so a mere test leaves the object as it
    // was.
    if (hits && who != -1) {
        if (who ? hero_breaks(obj, x, y, false) : breaks(obj, x, y)) {
            *objp = nullptr;
        } else if (obj->kind == BOULDER || obj->kind == HEAVY_IRON_BALL) {
            pline("ぐわーん！");
        } else if (obj->class_code == COIN_CLASS || objects_material(obj->kind) == MAT_GOLD ||
                   objects_material(obj->kind) == MAT_SILVER) {
            pline("チャリン！");
        } else {
            pline("ゴツン！");
        }
    }
    return hits;
}

// Resolves a missile reaching a monster. It returns 1 when the flight is over and the object dealt
// with, and 0 when the caller still has it. range is the number of squares left, so 0 makes even a
// miss land here.
int ohitmon(monster *thrower, monster *mtmp, object *otmp, int range, bool verbose) {
    bool ismimic = mtmp->appearance_kind && mtmp->appearance_kind != APPEARANCE_MONSTER;
    bool vis = pos_in_sight(bhitpos.x, bhitpos.y);
    // With armor class 5 and no adjustment the sum is 10, so a roll of 11 to 20 misses, half the
    // time.
    int tmp = 5 + find_mac(mtmp) + omon_adj(mtmp, otmp, false);
    if (tmp < rnd(20)) {
        // A miss on a disguised monster goes untold, since a message would give the disguise away.
        if (!ismimic) {
            if (vis) {
                miss(distant_name(otmp, mshot_xname), mtmp);
            } else if (verbose) {
                pline("何かがかすめた．");
            }
        }
        if (!range) {
            (void)drop_throw(thrower, otmp, false, bhitpos.x, bhitpos.y);
            return 1;
        }
        return 0;
    }
    if (otmp->class_code == POTION_CLASS) {
        if (ismimic) {
            seemimic(mtmp);
        }
        mtmp->asleep = 0;
        // potionhit takes over the potion, so it must not reach drop_throw as well.
        potionhit(mtmp, otmp, false);
        return 1;
    }
    int damage = dmgval(otmp, mtmp);
    if (otmp->kind == ACID_VENOM && (mtmp->intrinsics & RESIST_ACID)) {
        damage = 0;
    }
    // The disguise falls before the hit is told, so that the message names the monster that was
    // really there.
    if (ismimic) {
        seemimic(mtmp);
    }
    mtmp->asleep = 0;
    if (vis) {
        hit(distant_name(otmp, mshot_xname), mtmp, exclam(damage));
    } else if (verbose) {
        pline("%sに命中した%s", Monnam(mtmp), exclam(damage));
    }
    if (carries_poison(otmp)) {
        if (mtmp->intrinsics & RESIST_POISON) {
            if (vis) {
                pline("%sに毒は効かないようだ．", Monnam(mtmp));
            }
        } else if (rn2(30)) {
            damage += rnd(6);
        } else {
            if (vis) {
                pline("毒は致死量だった．．．");
            }
            damage = mtmp->hp;
        }
    }
    if (objects_material(otmp->kind) == MAT_SILVER && hates_silver(mtmp->form)) {
        if (vis) {
            pline("銀が%sの肉体を焦がした！", s_suffix(mon_nam(mtmp)));
        } else if (verbose) {
            pline("何者かの肉体が焦げてゆく！");
        }
    }
    if (otmp->kind == ACID_VENOM && pos_could_see(mtmp->x, mtmp->y)) {
        if (mtmp->intrinsics & RESIST_ACID) {
            if (vis || verbose) {
                pline("%sは影響を受けない．", Monnam(mtmp));
            }
            damage = 0;
        } else if (vis) {
            pline("%sは酸で焼かれた！", Monnam(mtmp));
        } else if (verbose) {
            pline("何者かは焼かれた！");
        }
    }
    mtmp->hp -= damage;
    if (mtmp->hp < 1) {
        if (vis || verbose) {
            pline("%sは%s！", Monnam(mtmp), nonliving_or_unseen(mtmp) ? "倒された" : "死んだ");
        }
        // Outside the monsters' turn the kill goes through xkilled, as the hero's. The exception
        // is a boulder with a negative range and its trapped mark set, which ends in mondied like
        // a kill on the monsters' turn.
        if (!flags.monsters_moving && !(otmp->kind == BOULDER && range < 0 && otmp->trapped)) {
            xkilled(mtmp, 0);
        } else {
            mondied(mtmp);
        }
    }
    if (can_blnd(nullptr, mtmp, otmp->kind == BLINDING_VENOM ? ATTACK_SPIT : ATTACK_WEAPON, otmp)) {
        if (vis && mtmp->can_see) {
            pline("%sは%sによって目を潰された．", Monnam(mtmp), the(xname(otmp)));
        }
        mtmp->can_see = 0;
        // Each hit adds 21 to 45 turns, and the sum is held at 127: with 100 already running, a
        // roll of 45 gives 127 and not 145.
        mtmp->blind_timer = static_cast<uint8_t>(std::min(mtmp->blind_timer + rnd(25) + 20, 127));
    }
    // a monster struck by another's missile may turn on the thrower at once
    if (thrower && thrower->hp > 0 && mtmp->hp > 0 && mtmp->movement >= NORMAL_SPEED && rn2(4)) {
        // The counterattack is paid for out of the target's movement before it is made. It may
        // kill the thrower, which is why thrwmm looks at the attacker's hit points after the
        // volley.
        mtmp->movement -= NORMAL_SPEED;
        (void)mattackm(mtmp, thrower);
    }
    int gone = drop_throw(thrower, otmp, true, bhitpos.x, bhitpos.y);
    // With a range of -1 the caller wants the missile back, so it is lifted off the floor again
    // and 0 is returned.
    if (!gone && range == -1) {
        obj_extract_self(otmp);
        return 0;
    }
    return 1;
}

namespace {

// One of the stack goes; a weapon thrown from the hand is no longer wielded.
object *take_one_to_throw(monster *mon, object *obj) {
    object *return_one;
    if (obj->quantity == 1) {
        return_one = obj;
        // Without this the monster would still point at a weapon that may break or be freed in
        // flight.
        if (mon && obj == mon->wielded) {
            mon->wielded = nullptr;
            mon->worn_mask &= ~WORN_WEAPON;
        }
        // Venom made for spitting was never on a list, so there is nothing to take it out of.
        if (obj->place != OBJ_FREE) {
            obj_extract_self(return_one);
        }
    } else {
        return_one = splitobj(obj, 1);
        obj_extract_self(return_one);
    }
    return return_one;
}

// The missile reaches the hero's square: a gem a unicorn catches, a potion that breaks on him,
// or a blow that may poison, blind or stone him; true when its flight ends there.
bool missile_hits_hero(monster *mon, object *singleobj, int range, int x, int y, int *blindinc) {
    bool hitu = false;
    // Being shot at breaks off whatever the hero was doing over several turns, even if the missile
    // then misses.
    if (multi) {
        nomul(0);
    }
    if (singleobj->class_code == GEM_CLASS && singleobj->kind <= WORTHLESS_VIOLET_GLASS &&
        youmonst.form->mlet == S_UNICORN) {
        catch_gem(mon, singleobj);
        return true;
    }
    if (singleobj->class_code == POTION_CLASS) {
        if (!hero_blind()) {
            // The look is noted before potionhit uses up the potion, and only if the hero can see
            // it.
            singleobj->look_known = 1;
        }
        potionhit(&youmonst, singleobj, false);
        return true;
    }
    if (singleobj->kind == CREAM_PIE || singleobj->kind == BLINDING_VENOM) {
        // A pie or blinding venom is sent in with no damage; its whole effect is the blindness
        // further down.
        hitu = thitu(8, 0, singleobj, nullptr);
    } else if (singleobj->kind == EGG) {
        int s = singleobj->species;
        // Only the eggs of petrifying species are expected here. Any other is reported, and hitu
        // stays false, so it flies on or lands as a miss.
        if (s == PM_COCKATRICE || s == PM_CHICKATRICE || s == PM_BASILISK || s == PM_ASPHYNX) {
            hitu = thitu(8, 0, singleobj, nullptr);
        } else {
            impossible("monster throwing egg type %d", s);
        }
    } else {
        int dam = dmgval(singleobj, &youmonst);
        // The chance falls with distance, down to -4. From 5 squares a +1 missile gets 3 - 5 + 8 +
        // 1 = 7, and against AC 5 thitu then hits on 1 to 11.
        int hitv = 3 - distmin(u.x, u.y, mon ? mon->x : x, mon ? mon->y : y);
        if (hitv < -4) {
            hitv = -4;
        }
        // An elf firing bow ammunition gains one to hit, another with an elven bow in hand, and
        // one point of damage with an elven arrow.
        if (mon && is_elf(mon->form) && objects[singleobj->kind].skill == -skill::bow) {
            hitv++;
            if (mon->wielded && mon->wielded->kind == ELVEN_BOW) {
                hitv++;
            }
            if (singleobj->kind == ELVEN_ARROW) {
                dam++;
            }
        }
        if (youmonst.form->msize >= SIZE_LARGE) {
            hitv++;
        }
        hitv += 8 + singleobj->enchantment;
        if (dam < 1) {
            dam = 1;
        }
        hitu = thitu(hitv, dam, singleobj, nullptr);
    }
    if (hitu && carries_poison(singleobj)) {
        poisoned(xname(singleobj), A_STR, killer_xname(singleobj), -10);
    }
    if (hitu &&
        can_blnd(nullptr, &youmonst,
                 singleobj->kind == BLINDING_VENOM ? ATTACK_SPIT : ATTACK_WEAPON, singleobj)) {
        *blindinc = rnd(25);
        if (singleobj->kind == CREAM_PIE) {
            if (!hero_blind()) {
                pline("ウェー．あなたはクリームまみれになった．");
            } else {
                pline("%sべとべとするものがあなたの%sを覆った．", "何か",
                      body_part(BODY_PART_FACE));
            }
        } else if (singleobj->kind == BLINDING_VENOM) {
            if (!hero_blind()) {
                pline("毒で目が見えなくなった．");
            } else {
                Your("%sに鋭い痛みが走った．", body_part(BODY_PART_EYE));
            }
        }
    }
    if (hitu && singleobj->kind == EGG && touch_petrifies(singleobj->species)) {
        (void)start_stoning(nullptr);
    }
    stop_occupation();
    // A hit or the last square ends the flight here. A miss with squares left returns false, and
    // the missile flies on past the hero.
    if (hitu || !range) {
        (void)drop_throw(mon, singleobj, hitu, u.x, u.y);
        return true;
    }
    return false;
}

} // namespace

// Flies one missile of obj from (x, y) in direction (dx, dy) and works through what it meets. When
// obj is a single item the pointer is spent, so the caller must not use it again.
void m_throw(monster *mon, int x, int y, int dx, int dy, int range, object *obj) {
    // what its flight tells (a slip, a miss, a hit, a break) is told once it has landed or is
    // gone: in the air it lies on no list, and a save made at a word of it (a hang-up) would
    // lose it
    message_hold told_when_it_lands;
    // bhitpos is the shared position of the flight. ohitmon and drop_throw read it, so it must be
    // kept in step with every move.
    bhitpos.x = static_cast<int8_t>(x);
    bhitpos.y = static_cast<int8_t>(y);
    object *singleobj = take_one_to_throw(mon, obj);
    singleobj->worn_mask = 0;
    bool from_launcher = mon && ammo_and_launcher(singleobj, mon->wielded);
    if (from_launcher && mon->wielded->artifact == ART_PLAGUE &&
        singleobj->class_code == WEAPON_CLASS &&
        objects[singleobj->kind].skill != -skill::firearm) {
        singleobj->trapped = 1; // the bow poisons what it fires
    }
    // One cursed missile in seven slips and gets a new direction, each part drawn from -1 to 1. In
    // one slip of nine both are 0 and it drops at the starting square.
    if (singleobj->cursed && (dx || dy) && !rn2(7)) {
        if (mon && can_see_monster(mon) && flags.verbose) {
            if (from_launcher) {
                pline("%sは目標を誤った！", Monnam(mon));
            } else {
                pline("%sは%sを投げようとしたが，手を滑らせた！", mon_nam(mon), xname(singleobj));
            }
        }
        dx = rn2(3) - 1;
        dy = rn2(3) - 1;
        if (!dx && !dy) {
            (void)drop_throw(mon, singleobj, false, bhitpos.x, bhitpos.y);
            return;
        }
    }
    // The first square ahead is tested before anything is drawn. If it blocks the way, the missile
    // falls where it started.
    int nx = bhitpos.x + dx, ny = bhitpos.y + dy;
    if (!isok(nx, ny) || IS_ROCK(level.cells[nx][ny].terrain) || closed_door(nx, ny) ||
        (level.cells[nx][ny].terrain == TER_IRON_BARS &&
         hits_bars(&singleobj, bhitpos.x, bhitpos.y, false, 0))) {
        if (singleobj) { // unless the bars broke it
            (void)drop_throw(mon, singleobj, false, bhitpos.x, bhitpos.y);
        }
        return;
    }
    int glyph = singleobj->kind == CORPSE && singleobj->species >= 0
                    ? GLYPH_BODY_OFF + singleobj->species
                    : objnum_to_glyph(singleobj->kind);
    if (hero_hallucinating()) {
        // The false picture is drawn once, so a hallucinating hero sees the same thing for the
        // whole flight.
        glyph = objnum_to_glyph(rnd(NUM_OBJECTS - 1));
    }
    tmp_at(DISP_FLASH, glyph);
    int blindinc = 0;
    // The count is lowered before the body runs, so a range of 3 hands on 2, 1 and 0, and the
    // callees know by the 0 that this is the last square.
    while (range-- > 0) {
        bhitpos.x = static_cast<int8_t>(bhitpos.x + dx);
        bhitpos.y = static_cast<int8_t>(bhitpos.y + dy);
        monster *mtmp = level.monster_grid[bhitpos.x][bhitpos.y];
        // A buried monster does not stop a missile, and the hero is tried only when no unburied
        // monster holds the square.
        if (mtmp && !mtmp->buried) {
            if (ohitmon(mon, mtmp, singleobj, range, true)) {
                break;
            }
        } else if (bhitpos.x == u.x && bhitpos.y == u.y) {
            if (missile_hits_hero(mon, singleobj, range, x, y, &blindinc)) {
                break;
            }
        }
        // Looking one square ahead makes the missile drop in front of a wall, closed door or bars
        // instead of inside them. A sink ends the flight on its own square.
        int nx2 = bhitpos.x + dx, ny2 = bhitpos.y + dy;
        if (!range || !isok(nx2, ny2) || IS_ROCK(level.cells[nx2][ny2].terrain) ||
            closed_door(nx2, ny2) ||
            (level.cells[nx2][ny2].terrain == TER_IRON_BARS &&
             hits_bars(&singleobj, bhitpos.x, bhitpos.y, !rn2(5), 0)) ||
            level.cells[bhitpos.x][bhitpos.y].terrain == TER_SINK) {
            if (singleobj) {
                (void)drop_throw(mon, singleobj, false, bhitpos.x, bhitpos.y);
            }
            break;
        }
        tmp_at(bhitpos.x, bhitpos.y);
        win_delay_output();
    }
    // Leaving the loop skips the drawing at its end, so the square where the flight stopped is
    // shown here.
    tmp_at(bhitpos.x, bhitpos.y);
    win_delay_output();
    tmp_at(DISP_END, 0);
    if (blindinc) {
        u.creamed += static_cast<uint32_t>(blindinc);
        // The mask takes the running time out of the property word, so new blindness is added to
        // what is left of the old.
        make_blinded(static_cast<long>(u.props[prop::blinded].intrinsic & 0xffffff) + blindinc,
                     false);
        if (!hero_blind()) {
            Your("視界がはっきりした．");
        }
    }
}

void thrwmu(monster *mtmp) {
    // Getting a weapon ready comes first. If mon_wield_item uses up the move, nothing is thrown
    // this time.
    if (mtmp->weapon_check == 1 || !mtmp->wielded) {
        mtmp->weapon_check = 2;
        if (mon_wield_item(mtmp)) {
            return;
        }
    }
    object *otmp = select_rwep(mtmp);
    if (!otmp) {
        return;
    }
    int skill = objects[otmp->kind].skill;
    if ((skill == skill::polearms || skill == skill::lance) && otmp == mtmp->wielded) {
        // A squared distance of 5 covers two squares straight (4) or a knight's move (5), but not
        // two squares diagonally (8).
        if (dist2(mtmp->x, mtmp->y, mtmp->believed_x, mtmp->believed_y) > 5 ||
            !pos_could_see(mtmp->x, mtmp->y)) {
            return;
        }
        if (can_see_monster(mtmp)) {
            pline("%sは%sを突き刺した．", Monnam(mtmp), xname(otmp));
        }
        int dam = std::max(1, dmgval(otmp, &youmonst));
        int hitv = std::max(-4, 3 - distmin(u.x, u.y, mtmp->x, mtmp->y));
        if (youmonst.form->msize >= SIZE_LARGE) {
            hitv++;
        }
        hitv += 8 + otmp->enchantment;
        (void)thitu(hitv, dam, otmp, nullptr);
        stop_occupation();
        return;
    }
    int d = distmin(mtmp->x, mtmp->y, mtmp->believed_x, mtmp->believed_y);
    // While the hero retreats, the monster holds its fire with odds that shrink with distance: at
    // 2 squares 6 - 2 = 4, so it throws one time in four; at 5 squares it always throws.
    int chance = std::max(1, 6 - d);
    if (!lined_up(mtmp)) {
        return;
    }
    if (distmin(u.x, u.y, mtmp->x, mtmp->y) > distmin(u.prev_x, u.prev_y, mtmp->x, mtmp->y) &&
        rn2(chance)) {
        return; // the hero is walking away
    }
    object *mwep = mtmp->wielded;
    bool matched = ammo_and_launcher(otmp, mwep);
    // The range test needs a wielded launcher, and matched being true stands for that.
    if (beyond_launcher_range(mtmp, mtmp->believed_x, mtmp->believed_y, matched)) {
        return;
    }
    int count = m_volley_size(mtmp, otmp, mwep);
    announce_volley(mtmp, otmp, count, matched);
    for (m_shot.current = 1; m_shot.current <= m_shot.count; m_shot.current++) {
        // the volley never outnumbers the stack, so each throw still has one to take
        m_throw(mtmp, mtmp->x, mtmp->y, sgn(tbx), sgn(tby), d, otmp);
    }
    m_shot = {0, 0, 0, false};
    nomul(0);
}

// The counterpart of thrwmu against another monster. The result combines FIGHT_ bits, so a hit may
// carry a death with it. Wielding a weapon or having no clear shot counts as a miss.
int thrwmm(monster *mtmp, monster *mdef) {
    if (mtmp->weapon_check == 1 || !mtmp->wielded) {
        mtmp->weapon_check = 2;
        if (mon_wield_item(mtmp)) {
            return FIGHT_MISSED;
        }
    }
    object *otmp = select_rwep(mtmp);
    if (!otmp) {
        return FIGHT_MISSED;
    }
    int skill = objects[otmp->kind].skill;
    if ((otmp->class_code == WEAPON_CLASS || otmp->class_code == TOOL_CLASS) &&
        (skill == skill::polearms || skill == skill::lance)) {
        bool seen = can_see_monster(mtmp);
        if (dist2(mtmp->x, mtmp->y, mdef->x, mdef->y) > 5 ||
            !clear_path(mtmp->x, mtmp->y, mdef->x, mdef->y)) {
            return FIGHT_MISSED;
        }
        if (seen) {
            pline("%sは%sを突き刺した．", Monnam(mtmp), xname(otmp));
        }
        int dam = std::max(1, dmgval(otmp, mdef));
        int hitv = std::max(-4, 3 - distmin(mdef->x, mdef->y, mtmp->x, mtmp->y));
        if (mdef->form->msize >= SIZE_LARGE) {
            hitv++;
        }
        hitv += otmp->enchantment + 8;
        // The comparison has the sense of the one in thitu: with armor class 5 and hitv 8 the sum
        // is 13, and rolls of 1 to 12 hit.
        if (find_mac(mdef) + hitv > rnd(20)) {
            if (flags.verbose && can_see_monster(mdef)) {
                pline("%sに命中した%s", a_monnam(mdef), exclam(dam));
            } else if (seen) {
                pline("それは命中した．");
            }
            if (objects_material(otmp->kind) == MAT_SILVER && hates_silver(mdef->form) &&
                can_see_monster(mdef)) {
                if (seen) {
                    pline("銀が%sの肉体を焦がした！", s_suffix(mon_nam(mdef)));
                } else {
                    pline("%sの肉体が焦げてゆく！", s_suffix(Monnam(mdef)));
                }
            }
            mdef->hp -= dam;
            if (mdef->hp > 0) {
                return FIGHT_HIT;
            }
            if (can_see_monster(mdef)) {
                const species *p = mdef->form;
                bool nonliv = p->mlet == S_GOLEM || is_undead(p) || p->mlet == S_VORTEX ||
                              monsndx(p) == PM_MANES;
                pline("%sは%s！", Monnam(mdef), nonliv ? "倒された" : "死んだ");
            }
            mondied(mdef);
            return FIGHT_HIT | FIGHT_DEFENDER_DIED;
        }
        if (flags.verbose && can_see_monster(mdef)) {
            pline("%sへの攻撃ははずれた．", mon_nam(mdef));
        } else if (seen) {
            pline("それははずれた．");
        }
        return FIGHT_MISSED;
    }
    if (!linedup(mdef->x, mdef->y, mtmp->x, mtmp->y)) {
        return FIGHT_MISSED;
    }
    object *mwep = mtmp->wielded;
    bool matched = ammo_and_launcher(otmp, mwep);
    if (beyond_launcher_range(mtmp, mdef->x, mdef->y, matched)) {
        return FIGHT_MISSED;
    }
    int count = m_volley_size(mtmp, otmp, mwep);
    announce_volley(mtmp, otmp, count, matched);
    // m_throw reports nothing back, so a hit is recognised by comparing hit points before and
    // after the volley. A missile that does no damage therefore counts as a miss.
    int hp_before = mdef->hp;
    int range = distmin(mtmp->x, mtmp->y, mdef->x, mdef->y);
    for (m_shot.current = 1; m_shot.current <= m_shot.count; m_shot.current++) {
        m_throw(mtmp, mtmp->x, mtmp->y, sgn(tbx), sgn(tby), range, otmp);
    }
    m_shot = {0, 0, 0, false};
    nomul(0);
    int res = mdef->hp < hp_before ? FIGHT_HIT : FIGHT_MISSED;
    if (mdef->hp <= 0) {
        res |= FIGHT_DEFENDER_DIED;
    }
    if (mtmp->hp <= 0) {
        res |= FIGHT_ATTACKER_DIED;
    }
    return res;
}

// A random breath is drawn afresh on each call, from 1 to 8, so callers ask once and keep the
// answer for both the message and the ray.
int breath_kind(const attack_entry *mattk) {
    return mattk->damage == DAMAGE_RANDOM_BREATH ? rnd(8) : mattk->damage;
}

bool breath_has_ray(int kind) {
    return kind >= DAMAGE_MAGIC_MISSILE && kind <= DAMAGE_ACID;
}

// The first breath attack decides alone; if it makes no ray the answer is null, even if another
// breath follows in the table.
const attack_entry *ray_breath(const species *ptr) {
    for (const attack_entry &a : ptr->mattk) {
        if (a.kind == ATTACK_BREATH) {
            return a.damage == DAMAGE_RANDOM_BREATH || breath_has_ray(a.damage) ? &a : nullptr;
        }
    }
    return nullptr;
}

// Returns 0 only for a cancelled monster. A 1 does not mean that anything was breathed, since it
// also covers a missed line-up, a rest still running and a held breath.
int breamu(monster *mtmp, const attack_entry *mattk) {
    int typ = breath_kind(mattk);
    if (!lined_up(mtmp)) {
        return 1;
    }
    if (mtmp->cancelled) {
        if (true) {
            if (can_see_monster(mtmp)) {
                pline("%sは咳きこんだ．", Monnam(mtmp));
            } else {
                You_hear("咳の音を聞いた．");
            }
        }
        return 0;
    }
    if (!mtmp->special_timer && rn2(3)) {
        if (!breath_has_ray(typ)) {
            return 1; // held: nothing would come of it
        }
        if (can_see_monster(mtmp)) {
            pline("%sは%sを吐いた！", Monnam(mtmp), breathwep[typ - 1]);
        }
        // The ray code is -19 less the kind, so kind 2, the fire of breathwep[1], is sent as -21.
        // breamspot uses the same codes.
        buzz(-19 - typ, mattk->dice, mtmp->x, mtmp->y, sgn(tbx), sgn(tby));
        nomul(0);
        if (!rn2(3)) {
            mtmp->special_timer = 10 + rn2(20);
        }
        // Sleep breath adds 1 to 20 turns of rest if the hero has no resistance, even when the
        // roll above set none.
        if (typ == DAMAGE_SLEEP && !hero_resists_sleep()) {
            mtmp->special_timer += rnd(20);
        }
    }
    return 1;
}

// The caller supplies the direction and has to judge whether to breathe at all: line-up,
// cancellation and rest time are not looked at here.
int breamspot(monster *mtmp, const attack_entry *mattk, int dx, int dy) {
    int typ = breath_kind(mattk);
    if (!breath_has_ray(typ)) {
        return 1;
    }
    if (can_see_monster(mtmp)) {
        pline("%sは%sを吐いた！", Monnam(mtmp), breathwep[typ - 1]);
    }
    // The breather's own square gets its floor effect from this separate call, before the ray is
    // sent off.
    zap_over_floor(mtmp->x, mtmp->y, -19 - typ, nullptr);
    buzz(-19 - typ, mattk->dice, mtmp->x, mtmp->y, dx, dy);
    nomul(0);
    if (!rn2(3)) {
        mtmp->special_timer = 10 + rn2(20);
    }
    return 1;
}

// The venom returned is a new object on no list, so the caller must either throw it or free it.
object *m_venom(const attack_entry *mattk, const char *caller) {
    int kind;
    switch (mattk->damage) {
    case DAMAGE_BLINDING:
    case DAMAGE_STR_POISON:
        kind = BLINDING_VENOM;
        break;
    case DAMAGE_ACID:
        kind = ACID_VENOM;
        break;
    default:
        // An unexpected damage kind is reported and acid venom used in its place, so the caller
        // still gets an object to throw.
        impossible("bad attack type in %s", caller);
        kind = ACID_VENOM;
        break;
    }
    return mksobj(kind, true, false);
}

int spitmu(monster *mtmp, const attack_entry *mattk) {
    if (mtmp->cancelled) {
        if (true) {
            pline("%sの喉が乾いたガラガラという音を鳴らした．", s_suffix(mon_nam(mtmp)));
        }
        return 0;
    }
    if (!lined_up(mtmp)) {
        return 0;
    }
    object *venom = m_venom(mattk, "spitmu");
    int d = distmin(mtmp->x, mtmp->y, mtmp->believed_x, mtmp->believed_y);
    // The chance is 1 in 6 - d, with 1 as the lowest divisor: at 2 squares one try in four spits,
    // at 5 squares every try does.
    if (!rn2(std::max(1, 6 - d))) {
        // the venom lies on no list until it has flown: its word waits with the flight's
        message_hold told_when_it_lands;
        if (can_see_monster(mtmp)) {
            pline("%sは毒を吐いた！", Monnam(mtmp));
        }
        m_throw(mtmp, mtmp->x, mtmp->y, sgn(tbx), sgn(tby), d, venom);
        nomul(0);
    } else {
        // m_throw disposes of venom that flies; the unspent one is on no list and would be lost if
        // not freed here.
        obfree(venom, nullptr);
    }
    return 0;
}
