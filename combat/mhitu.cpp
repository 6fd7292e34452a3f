// Monster attacks on the hero, their hits by damage kind, and the damage they do.
#include "combat/mhitu.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/mhitm.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/sit.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mcastu.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/sounds.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// The weapon of the weapon attack under way and its roll, for hitmu and the artifact hit.
object *mon_currwep = nullptr;
// armed_attack sets this together with mon_currwep just before it calls hitmu, and hitmu_physical
// hands it to artifact_hit. It is not cleared after the swing, so its value means something only
// while mon_currwep is set.
int mhitu_dieroll = 0;

// ---- the hero's form and state

bool flaming(const species *ptr) {
    // Compares addresses in the mons table, not contents, so a copied species record would not
    // count as flaming. The answer decides how fog affects an engulfed hero and whether slime
    // burns off at once.
    return ptr == &mons[PM_FIRE_VORTEX] || ptr == &mons[PM_FLAMING_SPHERE] ||
           ptr == &mons[PM_FIRE_ELEMENTAL] || ptr == &mons[PM_SALAMANDER];
}

// Every vortex counts by its class letter, while the air elemental has to be named by itself. Only
// the wording of engulfing and expelling messages depends on this.
bool is_whirly(const species *ptr) {
    return ptr->mlet == S_VORTEX || ptr == &mons[PM_AIR_ELEMENTAL];
}

bool mon_resists(monster *mon, uint32_t bit) {
    // Either source is enough: what the species is born with or what this one monster has gained.
    // Testing only the form would overlook an acquired resistance.
    return ((mon->form->mresists | mon->intrinsics) & bit) != 0;
}

// The species' own level, not the individual's experience_level. The answers of the hero's form
// use it to size their dice and the splitting threshold.
int mlevel(const species *ptr) {
    return ptr->mlevel;
}

// ---- object kinds

// A bounded copy of a message for a text the game keeps (a delayed cause of death).
char *keep_text(char *buf, size_t size, const char *fmt, const char *arg) {
    // The format must take exactly one string. The result is the caller's own buffer, cut to its
    // size, so a caller whose text is read after it returns must pass static storage, as
    // start_stoning, medusa_gaze and hitmu_sliming do.
    std::snprintf(buf, size, fmt, arg);
    return buf;
}

// ---- pieces shared by the attack kinds

void status_now() {
    // attack_loop calls this after each attack entry, so the status line follows the blows one by
    // one within a single round. Nothing is drawn when no value changed or the windows are not up
    // yet.
    if (flags.status_dirty && iflags.window_inited) {
        bot();
    }
}

// The hero starts turning to stone from the monster's touch; true when it began.
bool stoned_by(monster *mtmp) {
    // A local buffer is enough here, because start_stoning copies the text into its own static
    // buffer before it returns.
    char cause[128];
    return start_stoning(keep_text(cause, sizeof cause, "%sの攻撃で", mon_nam(mtmp)));
}

// A golem form undone by what it is made of.
void ugolemdestroy() {
    // The form's hit points are zeroed before rehumanize. The blow that called this carries on
    // afterwards with its damage as it stood, so hitmu still takes that damage from the hero once
    // the golem form is gone.
    lose_form_level();
    u.poly_hp = 0;
    flags.status_dirty = 1;
    rehumanize();
}

// The hero is helpless for n turns, then can move again with the usual words.
void paralyse(int n) {
    // A negative count stands for helpless turns, which is why other code here tests multi < 0.
    // The paralysing and tickling blows and the paralysing stare ask for multi >= 0 first, so they
    // do not restart the count of a hero who is already helpless.
    nomul(-n);
    nomovemsg = nullptr;
}

// A monster's weapon worn by the hero's form that rusts or corrodes what strikes it.
void urustm(monster *mon, object *obj) {
    if (!mon || !obj) {
        return;
    }
    // The form can carry its corrosion as a passive entry or as one that goes off at death; either
    // is enough. The same pair of lookups follows for rust.
    const bool corrode =
        dmgtype_fromattack(hero_form(), DAMAGE_CORROSION, ATTACK_NONE) != nullptr ||
        dmgtype_fromattack(hero_form(), DAMAGE_CORROSION, ATTACK_EXPLODE_DEATH) != nullptr;
    const bool rust = dmgtype_fromattack(hero_form(), DAMAGE_RUST, ATTACK_NONE) != nullptr ||
                      dmgtype_fromattack(hero_form(), DAMAGE_RUST, ATTACK_EXPLODE_DEATH) != nullptr;
    if (!corrode && !rust) {
        return;
    }
    const int mat = objects_material(obj->kind);
    // Corrosion eats iron and copper, rust only iron. When a form has both kinds, corrosion wins
    // here and in everything below: the counter used, the limit and the words.
    if (corrode ? (mat != MAT_IRON && mat != MAT_COPPER) : mat != MAT_IRON) {
        return;
    }
    // Rust and corrosion wear are counted apart, in erosion and erosion2. Each stops at 3, so a
    // weapon fully rusted can still corrode.
    const int erosion = corrode ? obj->erosion2 : obj->erosion;
    if (erosion >= 3) {
        return;
    }
    // Grease and proofing turn the effect every time, a blessing two times in three. The weapon is
    // spared whether or not the hero can see it; sight only decides if a message appears.
    if (obj->greased || obj->proofed || (obj->blessed && rn2(3))) {
        if (pos_in_sight(mon->x, mon->y)) {
            pline("どういうわけか，%sの武器は影響を受けない．", mon_nam(mon));
        }
        // Grease that has just protected the weapon is used up half the time, even if the weapon
        // was also proofed or blessed.
        if (obj->greased && !rn2(2)) {
            obj->greased = 0;
        }
        return;
    }
    // Told before the counter goes up, so the wording reflects the earlier state: at 0 the weapon
    // simply rusts or corrodes, at 1 or 2 it does so further.
    if (pos_in_sight(mon->x, mon->y)) {
        pline("%sの%sは%s%s！", Monnam(mon), xname(obj), erosion ? "さらに" : "",
              corrode ? "腐食した" : "錆びた");
    }
    if (corrode) {
        obj->erosion2++;
    } else {
        obj->erosion++;
    }
}

// ---- the attack that went where the hero is not

// How a phase of a monster's attack on the hero ends: the attack goes on to its next phase, or it
// is over, with the attacker alive (mattacku's 0) or dead (its 1).
enum class attack_end { goes_on, over, attacker_died };

// Folds the three ways a phase can end into mattacku's two answers. goes_on would also give 0, but
// the callers test for it before they come here.
int attack_result(attack_end end) {
    return end == attack_end::attacker_died ? 1 : 0;
}

// True when something shot along the line towards the hero would reach another monster first, and
// the ranged attacks are then held back. A confused, fleeing or mindless monster, or one under
// conflict, does not care and gets false, which lets it shoot.
bool blue_on_blue(monster *mtmp) {
    if (mtmp->confused || u_has(prop::conflict) || mtmp->fleeing || mindless(mtmp->form)) {
        return false;
    }
    if (!lined_up(mtmp)) {
        return false;
    }
    int dx = sgn(mtmp->believed_x - mtmp->x);
    int dy = sgn(mtmp->believed_y - mtmp->y);
    // Both steps are zero when the monster believes the hero stands on its own square. There is no
    // line to follow then, and the walk below would not move.
    if (!dx && !dy) {
        return false;
    }
    int x = mtmp->x, y = mtmp->y;
    // Walks one square at a time from the monster towards where it believes the hero is. With the
    // hero believed three squares away, the first two are examined and the third ends the walk
    // with false. The bound on steps ends the loop even if the believed square is not met.
    for (int steps = 0; steps < COLNO; steps++) {
        x += dx;
        y += dy;
        if (!isok(x, y) || (x == mtmp->believed_x && y == mtmp->believed_y)) {
            return false;
        }
        monster *m = level.monster_grid[x][y];
        // A monster that is dead, buried, hidden, out of a clear path or invisible to this
        // attacker does not hold it back. The walk goes on past it and may still find another
        // further along.
        if (m && m->hp > 0 && !m->buried && clear_path(mtmp->x, mtmp->y, x, y) && !m->hidden &&
            (!m->invisible || perceives(mtmp->form))) {
            return true;
        }
    }
    return false;
}

// "Wait!" The hero, hidden or disguised, is found out; the attack is then over, else it goes on.
attack_end hero_found(monster *mtmp, bool youseeit, bool range2, bool foundyou) {
    const species *form = hero_form();
    // Applies only when the monster is in melee reach and aims at the hero's real square. An
    // attack gone astray or made from afar leaves the hero hidden.
    if ((u.status_bits & hero_state::hidden) && !range2 && foundyou && !u_swallowed()) {
        u.status_bits &= ~hero_state::hidden;
        if (is_hider(form)) {
            You("%sから落ちた！", ceiling(u.x, u.y));
            map_pos cc;
            // Looks for a square near the hero that suits the hero's form. The monster then takes
            // the square under the ceiling and the hero lands on the one found, so the two end up
            // side by side.
            if (enexto(&cc, u.x, u.y, form)) {
                int mx = mtmp->x, my = mtmp->y;
                // The old cell is emptied only if it still refers to this monster, so another
                // monster's entry is not wiped. This must come before place_monster gives it new
                // coordinates, which is why the old ones are kept in mx and my.
                if (level.monster_grid[mx][my] == mtmp) {
                    level.monster_grid[mx][my] = nullptr;
                }
                newsym(mx, my);
                place_monster(mtmp, u.x, u.y);
                // A long worm has segments beyond its head, so they have to be brought along when
                // the head is placed on a new square.
                if (mtmp->worm_number) {
                    worm_move(mtmp);
                }
                teleds(cc.x, cc.y, true);
                // The hero has just moved, so the monster's belief about where the hero stands has
                // to be worked out again before anything relies on it.
                set_apparxy(mtmp);
                newsym(u.x, u.y);
            } else {
                pline("%sは落ちてきた%s(あなた)によって死んだ！", Monnam(mtmp),
                      jtrns_mon(form->mname));
                killed(mtmp);
                newsym(u.x, u.y);
                // killed() can leave the monster alive, as when its life is saved, so its hit
                // points are asked instead of assuming death. Only a real death may be reported,
                // since the caller then stops using the monster.
                return mtmp->hp > 0 ? attack_end::over : attack_end::attacker_died;
            }
            if (form->mlet != S_PIERCER) {
                return attack_end::over; // trappers do not strike
            }
            object *helm = which_armor(mtmp, WORN_HELMET);
            if (helm && is_metallic(helm)) {
                Your("攻撃は%sの兜をかすめた．", mon_nam(mtmp));
            } else if (3 + find_mac(mtmp) <= rnd(20)) {
                pline("%sは降ってきた穴喰い(あなた)に攻撃された！", Monnam(mtmp));
                mtmp->hp -= d(3, 6);
                if (mtmp->hp < 1) {
                    killed(mtmp);
                }
            } else {
                pline("%sはもう少しで降ってきた穴喰い(あなた)に当たるところだった！", Monnam(mtmp));
            }
        } else if (hides_under(form) || form->mlet == S_EEL) {
            // A hider needs something to be under: an object on the square or, for an eel form,
            // water. With neither, the state is inconsistent and is reported through impossible().
            object *obj = level.object_grid[u.x][u.y];
            bool in_water = form->mlet == S_EEL && is_pool(u.x, u.y);
            if (obj || in_water) {
                // an egg's count is no part of what the monster sees
                int8_t saved = 0;
                if (obj && obj->kind == EGG) {
                    saved = obj->enchantment;
                    obj->enchantment = 0;
                }
                if (!youseeit) {
                    pline("何者かがあなたが隠れているところに踏み込もうとしたを移動しようとした．");
                } else if (obj && !in_water) {
                    pline("待て，%s！%sという名の%sが%sの下に隠れている！", m_monnam(mtmp), plname,
                          jtrns_mon(form->mname), doname(obj));
                } else {
                    pline("待て，%s！%sという名の%sが隠れている！", m_monnam(mtmp), plname,
                          jtrns_mon(form->mname));
                }
                if (obj && obj->kind == EGG) {
                    // The value is put back after the message, so the egg itself is unchanged. Any
                    // new way out between the saving and this line would lose it.
                    obj->enchantment = saved;
                }
            } else {
                impossible("hiding under nothing?");
            }
            newsym(u.x, u.y);
        }
        // Finding the hero costs the monster the rest of its round, whichever way the hero was
        // hidden.
        return attack_end::over;
    }
    // A mimic form in disguise holds on to whoever touches it: the monster becomes u.holder and
    // the disguise ends. Both appearance fields are cleared before newsym, so the square is drawn
    // with the hero's true look.
    if (form->mlet == S_MIMIC && youmonst.appearance_kind && !range2 && foundyou &&
        !u_swallowed()) {
        if (!youseeit) {
            pline("何者かがあなたに引っかかった．");
        } else {
            pline("待て，%s！それは%sという名の%sだ！", m_monnam(mtmp), plname,
                  jtrns_mon(form->mname));
        }
        u.holder = mtmp;
        youmonst.appearance_kind = 0;
        youmonst.appearance = 0;
        newsym(u.x, u.y);
        return attack_end::over;
    }
    // Here the disguise is that of an object, as the use of mimic_obj_name shows. The gold piece
    // gets its own words, because a gold-loving monster was trying to pick it up.
    if (youmonst.appearance_kind == 2 && !range2 && foundyou && !u_swallowed()) {
        if (!youseeit) {
            pline("%sはあなた%sした！", c_common_strings[CS_SOMETHING_CAP],
                  likes_gold(mtmp->form) && youmonst.appearance == GOLD_PIECE ? "を拾おうと"
                                                                              : "の邪魔を");
        } else {
            pline("待て，%s！その%sは%sという名の%sだ！", m_monnam(mtmp), mimic_obj_name(&youmonst),
                  plname, jtrns_mon(mons[u.species_now].mname));
        }
        // The pose is kept up by helpless turns, so a negative multi means it is still running.
        // unmul ends it early with a message naming what the hero turns back into: the current
        // form, or the hero's own self.
        if (multi < 0) {
            char buf[LINE_SIZE];
            std::snprintf(buf, sizeof buf, "あなたはふたたび%sになった．",
                          upolyd() ? jtrns_mon(form->mname) : "自分自身");
            unmul(buf);
        }
        return attack_end::over;
    }
    return attack_end::goes_on;
}

// A lycanthrope changes form and calls its kind.
void were_calls(monster *mtmp, bool youseeit) {
    const species *mdat = mtmp->form;
    // In human shape the change comes one time in five by day and one in three at night. In animal
    // shape it comes one time in thirty at any hour. A cancelled lycanthrope does not change.
    if (mdat->flags2 & NATURE_HUMAN) {
        if (!rn2(5 - (night() ? 2 : 0)) && !mtmp->cancelled) {
            new_were(mtmp);
        }
    } else if (!rn2(30) && !mtmp->cancelled) {
        new_were(mtmp);
    }
    // new_were may have given the monster another form, so the pointer taken at the top is no
    // longer relied on.
    mdat = mtmp->form;
    if (rn2(4) || mtmp->cancelled) {
        return;
    }
    int numseen = 0;
    char genericwere[LINE_SIZE];
    // A placeholder that were_summon may replace with the name of the kind called. If it is still
    // there afterwards, the message below speaks of something unnamed instead of translating it.
    std::snprintf(genericwere, sizeof genericwere, "%s", "creature");
    int numhelp = were_summon(mtmp->form, false, &numseen, genericwere);
    const char *kind = std::strcmp(genericwere, "creature") == 0 ? "何か" : jtrns_mon(genericwere);
    if (youseeit) {
        pline("%sは助けを呼んだ！", Monnam(mtmp));
        // numhelp counts those that came and numseen those the hero noticed. Help that arrived
        // unseen is told as a feeling of being surrounded, and no help at all as a call left
        // unanswered.
        if (numhelp > 0) {
            if (numseen == 0) {
                You_feel("何者かに囲まれたような気がする．");
            }
        } else {
            pline("しかし何も来なかった．");
        }
        return;
    }
    // The unseen caller is told by its growl when sound is on. With sound off nothing was
    // announced, so the arrival is described as coming from nowhere instead.
    const char *from_nowhere = "";
    if (flags.sound) {
        pline("何かが%s！", growl_sound(mtmp));
    } else {
        from_nowhere = "どこからともなく";
    }
    if (numhelp > 0) {
        if (numseen < 1) {
            You_feel("何者かに囲まれたような気がする．");
        } else {
            pline("%sが%s現れた！", kind, from_nowhere);
        }
    }
}

// ---- engulfing and exploding

// How long the hero stays swallowed: shorter in a stronger engulfer, longer in better armour.
void set_swallow_time(monster *mtmp) {
    // At level 5, rnd(20) / 2 gives 0 to 10. With armour class 10 nothing is added, so the time
    // runs from 2 to 10; with armour class 0 ten is added, making 10 to 20.
    int tim = 25 - mtmp->experience_level;
    if (tim > 0) {
        tim = rnd(tim) / 2;
    } else if (tim < 0) {
        // Above level 25 the difference is negative, and since rnd needs a positive range the sign
        // is turned before and after. At level 30 this gives 0 to -2.
        tim = -(rnd(-tim) / 2);
    }
    tim += -u.ac + 10;
    // The floor of 2 leaves time for at least one round inside before the count runs out, and it
    // keeps a negative sum from wrapping in the unsigned field.
    u.swallow_time = static_cast<uint32_t>(tim < 2 ? 2 : tim);
}

// How the engulfer's taking the hero in ends: the hero is swallowed and the engulfing goes on, or
// it is over, the hero left outside (gulpmu's 0) or the engulfer dead (its 2).
enum class swallow_end { goes_on, refused, engulfer_died };

// The engulfer takes the hero in: it moves onto the hero's square, the hero is torn from the
// steed, the trap and the leashes. What it says is told once the hero is inside, ball and chain
// off the map as an engulfed hero's are: a word can wait on a key, and a save made there (a
// hang-up) writes ball and chain only with an engulfed hero or on the map.
swallow_end swallow_hero(monster *mtmp) {
    trap *t = t_at(u.x, u.y);
    // The refusals are all decided before anything on the map changes. A hero of huge size or more
    // does not fit, and one in a pit under a boulder cannot be reached.
    if (hero_form()->msize >= SIZE_HUGE) {
        return swallow_end::refused;
    }
    if (t && (t->kind == PIT || t->kind == SPIKED_PIT) && sobj_at(BOULDER, u.x, u.y)) {
        return swallow_end::refused;
    }
    // a hero whose touch stones the engulfer is never taken in: ball and chain stay where they lie
    const bool stones_it = touch_petrifies(hero_form()) && !resists_stoning(mtmp);
    message_hold told_inside;
    if (uball && !stones_it) {
        unplacebc();
    }
    // held from the first, the hero is put down beside the steed he is torn from, not carried off
    // to a square of his own; the steed lands before the engulfer takes the hero's square
    u.holder = mtmp;
    // An animal engulfer pulls a rider out of the saddle. The steed's name is copied first, while
    // u.steed still points at it, because dismounting ends that link.
    if (is_animal(mtmp->form) && u.steed) {
        char steed[MONNAM_BUFSZ];
        std::snprintf(steed, sizeof steed, "%s", mon_nam(u.steed));
        pline("%sは突進しあなたを%sから引き落した！", Monnam(mtmp), steed);
        dismount_steed(DISMOUNT_ENGULFED);
    } else {
        pline("%sはあなたを飲みこんだ！", Monnam(mtmp));
    }
    // Clears the engulfer's old cell only if it still names this monster. From here until
    // place_monster it stands nowhere on the map, and its trap is left behind as well.
    if (level.monster_grid[mtmp->x][mtmp->y] == mtmp) {
        level.monster_grid[mtmp->x][mtmp->y] = nullptr;
    }
    newsym(mtmp->x, mtmp->y);
    mtmp->trapped = 0;
    place_monster(mtmp, u.x, u.y);
    newsym(mtmp->x, mtmp->y);
    // Whatever the hero was doing cannot go on inside. The occupation is stopped and its
    // remembered progress reset, so it is not resumed later as if nothing had happened.
    stop_occupation();
    reset_occupations();
    if (u.trap_time) {
        You("%sから解放された！", u.trap_kind == TT_WEB ? "くもの巣" : "罠");
        u.trap_time = 0;
    }
    if (number_leashed() > 0) {
        pline("紐はパチンと切れた．");
        unleash_all();
    }
    if (stones_it) {
        // The hold is undone before the engulfer is turned to stone, and the engulfed bit has not
        // been set yet. If the engulfer dies, the hero is therefore neither held nor inside it.
        u.holder = nullptr;
        told_inside.release();
        minstapetrify(mtmp, true);
        // Only a real death is reported as such. An engulfer that survives its petrification has
        // to leave the hero's square, and the swallowing then counts as refused.
        if (mtmp->hp <= 0) {
            return swallow_end::engulfer_died;
        }
        // one that lives on stands beside the hero, not on his square
        if (mtmp->x == u.x && mtmp->y == u.y) {
            mnexto(mtmp);
        }
        return swallow_end::refused;
    }
    // From here u_swallowed() holds. The time is set and the messages released only after this, so
    // anything that happens while a message waits for a key sees a complete engulfed state.
    u.status_bits |= hero_state::engulfed;
    flags.status_dirty = 1;
    set_swallow_time(mtmp);
    told_inside.release();
    win_display_qzwindow(WIN_MESSAGE, false);
    vision_recalc(2);
    swallowed(1);
    // Lamps and other burning things carried by the hero go out on being swallowed. The list is
    // walked to its end, since more than one may be lit.
    for (object *o = invent; o; o = o->next) {
        (void)snuff_lit(o);
    }
    return swallow_end::goes_on;
}

// Fire, cold or shock inside the engulfer, half the time and never from a cancelled one; the
// damage left.
int elements_inside(monster *mtmp, int kind, int dmg) {
    // Half the rounds do nothing, and the 0 returned stays 0 through the halving in gulpmu.
    if (mtmp->cancelled || !rn2(2)) {
        return 0;
    }
    if (kind == DAMAGE_FIRE) {
        if (hero_resists_fire()) {
            shieldeff(u.x, u.y);
            You_feel("ポカポカした．");
            // The golem effect is given the damage as rolled, so it has to come before dmg is set
            // to zero. The cold and shock branches keep the same order.
            ugolemeffects(DAMAGE_FIRE, dmg);
            dmg = 0;
        } else {
            You("燃えてカラカラになった！");
        }
        // Fire removes slime even from a hero it cannot hurt, so this stands outside the
        // resistance test.
        burn_away_slime();
    } else if (kind == DAMAGE_COLD) {
        if (hero_resists_cold()) {
            shieldeff(u.x, u.y);
            You_feel("ひんやりした．");
            ugolemeffects(DAMAGE_COLD, dmg);
            dmg = 0;
        } else {
            You("凍死しそうだ！");
        }
    } else {
        pline("あなたの回りの空気は電気でピリピリしている．");
        if (hero_resists_shock()) {
            shieldeff(u.x, u.y);
            You("傷つかないようだ．");
            ugolemeffects(DAMAGE_SHOCK, dmg);
            dmg = 0;
        }
    }
    return dmg;
}

// The engulfer's acid burns the hero and corrodes the iron and copper carried; the damage left.
int acid_inside(monster *mtmp, int dmg) {
    if (hero_resists_acid()) {
        You("無害とおぼしき粘つくもので覆われた．");
        // Resisting the acid saves the hero's body but not the things carried: the loop below runs
        // either way.
        dmg = 0;
    } else {
        if (hero_hallucinating()) {
            pline("げげん！あなたはぬるぬるだ！");
        } else {
            You("べとべとになった！身体が灼ける！");
        }
        exercise(A_STR, false);
    }
    bool shoggoth =
        mtmp->species_number == PM_SHOGGOTH || mtmp->species_number == PM_GIANT_SHOGGOTH;
    for (object *o = invent; o; o = o->next) {
        int mat = objects_material(o->kind);
        // Each iron or copper item is judged by itself. Inside a shoggoth every one of them is
        // exposed, inside other engulfers one in nine on average.
        if ((mat == MAT_IRON || mat == MAT_COPPER) && (shoggoth || !rn2(9))) {
            (void)rust_dmg(o, xname(o), ERODE_CORRODE, false, &youmonst);
        }
    }
    return dmg;
}

// The engulfer digests the hero, and all of the hero once the swallow time is out.
int digesting_hero(monster *mtmp, int dmg) {
    if (u_has(prop::slow_digestion)) {
        // Slow digestion empties the timer, so expel_when_done lets the hero out in this same
        // round without any damage.
        u.swallow_time = 0;
        return 0;
    }
    if (u.swallow_time == 0) {
        pline("%sはあなたを完全に消化した！", Monnam(mtmp));
        dmg = u.hp;
        // gulpmu halves the damage of a protected hero afterwards, so it is doubled here first to
        // remain fatal. With 30 hit points, 60 comes back and (60 + 1) / 2 is 30 again.
        if (hero_half_physical_damage()) {
            dmg *= 2;
        }
        return dmg;
    }
    pline("%sはあなたを%s消化している！", Monnam(mtmp),
          u.swallow_time == 2   ? "徹底的に"
          : u.swallow_time == 1 ? "完全に"
                                : "");
    exercise(A_STR, false);
    return dmg;
}

// What the swallowed hero suffers by the damage kind of the engulfing; the damage it does.
int engulfed_damage(monster *mtmp, const attack_entry *mattk, int dmg) {
    switch (mattk->damage) {
    case DAMAGE_PHYSICAL:
        // The fog only hampers breathing. An amphibious hero who is not aflame takes no damage,
        // while a flaming form is hurt by the damp even if it needs no air.
        if (mtmp->species_number == PM_FOG_CLOUD) {
            const species *f = hero_form();
            You("湿気に苦しめられ，%s", flaming(f)                 ? "くすぶった！"
                                        : hero_breathes_anywhere() ? "少々不快に感じた．"
                                        : hero_amphibious()        ? "安らぎを感じた．"
                                                            : "息をするのがやっとだ！");
            if (hero_amphibious() && !flaming(f)) {
                dmg = 0;
            }
        } else {
            You("瓦礫で痛めつけられた！");
            exercise(A_STR, false);
        }
        return dmg;
    case DAMAGE_FIRE:
    case DAMAGE_COLD:
    case DAMAGE_SHOCK:
        return elements_inside(mtmp, mattk->damage, dmg);
    case DAMAGE_ACID:
        return acid_inside(mtmp, dmg);
    case DAMAGE_BLINDING:
        if (can_blnd(mtmp, &youmonst, mattk->kind, nullptr)) {
            if (!hero_blind()) {
                You_cant("何も見えない！");
                // The rolled damage serves as the length of the blindness, and 0 is returned
                // afterwards, so blinding costs no hit points. If the hero can still see after
                // this, the message about clear sight follows at once.
                make_blinded(dmg, false);
                if (!hero_blind()) {
                    Your("%s", c_common_strings[CS_VISION_CLEARS]);
                }
            } else {
                // kept blind until let out
                make_blinded(static_cast<long>(u.props[prop::blinded].intrinsic & PROP_TIMEOUT) + 1,
                             false);
            }
        }
        return 0;
    case DAMAGE_DIGESTION:
        return digesting_hero(mtmp, dmg);
    case DAMAGE_DISEASE:
        // diseasemu returns false when the hero resists sickness, and then the roll does no damage
        // either.
        return diseasemu(mtmp->form) ? dmg : 0;
    default:
        return 0;
    }
}

// A petrifying hero is spat out at once; else the hero is let out when the time is up or the
// hero's form has grown too big. False when the engulfer's record is gone with the letting out
// (killed, or tamed into a new record by what the hero landed on).
bool expel_when_done(monster *mtmp) {
    if (touch_petrifies(hero_form()) && !resists_stoning(mtmp)) {
        pline("%sは慌ててあなたを%sした！", Monnam(mtmp),
              is_animal(mtmp->form) ? "吐き戻" : "排出");
        // Only the pointers are compared. The engulfer's record may be gone after expels, so
        // nothing in it may be read from here on.
        return expels(mtmp, mtmp->form, false) == mtmp;
    }
    // A hero who has grown huge inside is let out even with time left, matching the size test that
    // would have kept such a hero from being swallowed.
    if (!u.swallow_time || hero_form()->msize >= SIZE_HUGE) {
        You("%sされた！", is_animal(mtmp->form) ? "吐き戻" : "排出");
        if (flags.verbose && (is_animal(mtmp->form) || (dmgtype(mtmp->form, DAMAGE_DIGESTION) &&
                                                        u_has(prop::slow_digestion)))) {
            pline("どうも%s好みの味じゃなかったようだ．", mon_nam(mtmp));
        }
        return expels(mtmp, mtmp->form, false) == mtmp;
    }
    return true;
}

// The first hit takes the hero in and does its damage in the same call; later rounds find the hero
// inside and go straight to the damage. Each call counts the time down once, hurts the hero and
// then asks whether to let go.
int gulpmu(monster *mtmp, const attack_entry *mattk) {
    // the dice are rolled before anything can refuse the swallowing
    int dmg = d(mattk->dice, mattk->sides);
    if (!u_swallowed()) {
        if (swallow_end end = swallow_hero(mtmp); end != swallow_end::goes_on) {
            return end == swallow_end::engulfer_died ? BLOW_ATTACKER_DIED : BLOW_MISSED;
        }
    }
    // The hero may be held by something other than this monster, and then it has no one inside to
    // hurt.
    if (mtmp != u.holder) {
        return BLOW_MISSED;
    }
    // the time counts down before the digestion asks whether it has run out
    if (u.swallow_time > 0) {
        u.swallow_time--;
    }
    dmg = engulfed_damage(mtmp, mattk, dmg);
    if (hero_half_physical_damage()) {
        // Halving rounds up, so 7 becomes 4 and 1 stays 1. A hit that did damage is not rounded
        // away to nothing.
        dmg = (dmg + 1) / 2;
    }
    mdamageu(mtmp, dmg);
    if (dmg) {
        stop_occupation();
    }
    // an engulfer whose record is gone makes no more attacks: its turn is over as if it had died
    return expel_when_done(mtmp) ? BLOW_HIT : BLOW_ATTACKER_DIED;
}

int explmu(monster *mtmp, const attack_entry *mattk, bool ufound) {
    if (mtmp->cancelled) {
        return BLOW_MISSED;
    }
    if (!ufound) {
        // The believed square may lie outside the map, so it is checked with isok before the
        // terrain is read.
        const bool water = isok(mtmp->believed_x, mtmp->believed_y) &&
                           level.cells[mtmp->believed_x][mtmp->believed_y].terrain == TER_WATER;
        pline("%sは何もない%sで爆発した！", can_see_monster(mtmp) ? Monnam(mtmp) : "何者か",
              water ? "水中" : "空間");
    } else {
        int tmp = d(mattk->dice, mattk->sides);
        // Starts from what the wielded weapon defends against. The elements and hallucination add
        // the hero's own resistance to it, but the blinding case overwrites it and asks only about
        // the eyes.
        bool not_affected = defends(mattk->damage, uwep);
        hitmsg(mtmp, mattk);
        switch (mattk->damage) {
        case DAMAGE_COLD:
        case DAMAGE_FIRE:
        case DAMAGE_SHOCK:
            not_affected = not_affected || (mattk->damage == DAMAGE_COLD   ? hero_resists_cold()
                                            : mattk->damage == DAMAGE_FIRE ? hero_resists_fire()
                                                                           : hero_resists_shock());
            if (!not_affected) {
                // With dexterity 15 the hero ducks on rolls 1 to 14, so 14 times in 20. Ducking
                // and half damage apply one after the other, each rounding up: 15 becomes 8, then
                // 4.
                if (acurr(A_DEX) > rnd(20)) {
                    You("身を屈めて爆発をさけた．");
                    tmp = (tmp + 1) / 2;
                } else if (flags.verbose) {
                    You("爆発に巻き込まれた！");
                }
                if (mattk->damage == DAMAGE_FIRE) {
                    burn_away_slime();
                }
                if (hero_half_physical_damage()) {
                    tmp = (tmp + 1) / 2;
                }
                mdamageu(mtmp, tmp);
            }
            break;
        case DAMAGE_BLINDING:
            not_affected = resists_blnd(&youmonst);
            if (!not_affected) {
                bool bright = can_see_monster(mtmp);
                // An unseen flash is half as long and has to beat the hero's level. A roll of 20
                // gives half 10, so rnd(10) can exceed level 9 but not level 10. The test for zero
                // keeps rnd from being called with an empty range.
                if (!bright) {
                    int half = tmp / 2;
                    tmp = half;
                    bright = (half > 0 ? rnd(half) : 0) > u.exp_level;
                }
                if (bright) {
                    You("まばゆい光に目がくらんだ！");
                    make_blinded(tmp, false);
                    if (!hero_blind()) {
                        Your("%s", c_common_strings[CS_VISION_CLEARS]);
                    }
                } else if (flags.verbose) {
                    You("そのまぶしさは危険というほどではないと思った．");
                }
            }
            break;
        case DAMAGE_HALLUCINATION:
            // A blind hero sees no lights, and forms that deal in such visions themselves, or in
            // stunning, are immune too.
            not_affected = not_affected || hero_blind() || hero_form_is(PM_BLACK_LIGHT) ||
                           hero_form_is(PM_VIOLET_FUNGUS) || dmgtype(hero_form(), DAMAGE_STUN);
            if (!not_affected) {
                if (!hero_hallucinating()) {
                    You("万華鏡の光に捕らえられた！");
                }
                bool chg =
                    make_hallucinated(itimeout_incr(u.props[prop::hallucination].intrinsic, tmp),
                                      false, 0) != 0;
                You("%s．", chg ? "酔いしれた" : "影響を受けなかった");
            }
            break;
        default:
            break;
        }
        // An unaffected golem form may still react to the element, so the damage is passed to
        // ugolemeffects even though none is taken.
        if (not_affected) {
            You("影響を受けないようだ．");
            ugolemeffects(mattk->damage, tmp);
        }
    }
    // The explosion uses up the monster whether or not it found the hero. Its hit points are
    // checked afterwards because it may survive, and then its remaining attacks go on as after a
    // miss.
    mondead(mtmp);
    wake_nearto(mtmp->x, mtmp->y, 7 * 7);
    return mtmp->hp > 0 ? BLOW_MISSED : BLOW_ATTACKER_DIED;
}

// ---- the hero's form answers a blow that hurt

// The entry of a form that answers blows: its first with no active attack or exploding at death.
const attack_entry *answering_entry(const species *form) {
    // A null result means the form does not answer blows at all. passiveum asks this of the form
    // the hero had when struck, and present_form_answer of the form the hero has now.
    for (const attack_entry &a : form->mattk) {
        if (a.kind == ATTACK_NONE || a.kind == ATTACK_EXPLODE_DEATH) {
            return &a;
        }
    }
    return nullptr;
}

// How a step of the form's answer ends: the hero's present form answers as well, the attacker
// takes the damage, or passiveum is over with the attacker spared the damage, dead or frozen.
enum class answer_end { goes_on, takes_damage, spared, died, frozen };

// Only death and freezing stop the attacker's round in attack_loop. All the other endings count as
// an ordinary hit, and the next attack entry follows.
int answer_result(answer_end end) {
    return end == answer_end::died     ? BLOW_ATTACKER_DIED
           : end == answer_end::frozen ? BLOW_ATTACKER_LEFT
                                       : BLOW_HIT;
}

// The old form's acid splashes half the time and may eat the attacker's armour and weapon.
void acid_answer(monster *mtmp, int &dmg) {
    if (!rn2(2)) {
        pline("%sはあなたの酸をくらった！", Monnam(mtmp));
        if (resists_acid(mtmp)) {
            pline("%sは影響を受けない．", Monnam(mtmp));
            dmg = 0;
        }
    } else {
        // dmg is a reference to passiveum's value. Zero tells attacker_takes_damage to do nothing,
        // so a splash that missed or was resisted needs no ending of its own.
        dmg = 0;
    }
    // The risks to armour, one in thirty, and to the weapon, one in six, are drawn apart from the
    // splash. Equipment can be eaten even when the acid missed the attacker.
    if (!rn2(30)) {
        object *arm = some_armor(mtmp);
        if (arm) {
            (void)rust_dmg(arm, xname(arm), ERODE_CORRODE, true, mtmp);
        }
    }
    if (!rn2(6) && mtmp->wielded) {
        (void)rust_dmg(mtmp->wielded, xname(mtmp->wielded), ERODE_CORRODE, true, mtmp);
    }
}

// The old form's touch petrifies an attacker that its worn things do not protect.
answer_end stoning_answer(monster *mtmp, const attack_entry *mattk) {
    // The mask names the worn slots that shield this kind of attack; attk_protection also uses 0
    // for no protection possible and -1 for no contact made.
    long protector = attk_protection(mattk->kind);
    long wornitems = static_cast<long>(mtmp->worn_mask);
    // a wielded weapon counts as gloves
    if (mtmp->wielded) {
        wornitems |= WORN_GLOVES;
    }
    // Every slot in the mask has to be covered. If an attack called for two pieces and the
    // attacker wore one, the masked value would differ from the mask and the attacker would turn
    // to stone.
    if (!resists_stoning(mtmp) &&
        (protector == 0 || (protector != ~0L && (wornitems & protector) != protector))) {
        // A monster that becomes a golem on being stoned changes instead of dying, so it is spared
        // and its round goes on.
        if (poly_when_stoned(mtmp->form)) {
            mon_to_stone(mtmp);
            return answer_end::spared;
        }
        pline("%sは石になった！", Monnam(mtmp));
        // killed by the hero with stoning
        xkilled(mtmp, 0);
        return mtmp->hp > 0 ? answer_end::spared : answer_end::died;
    }
    return answer_end::spared;
}

// What the old form does whether or not the hero still has it.
answer_end old_form_answer(const attack_entry *oldu_mattk, monster *mtmp, const attack_entry *mattk,
                           int &dmg) {
    switch (oldu_mattk->damage) {
    case DAMAGE_ACID:
        acid_answer(mtmp, dmg);
        return answer_end::takes_damage;
    case DAMAGE_PETRIFICATION:
        return stoning_answer(mtmp, mattk);
    case DAMAGE_DISENCHANT:
        // Only a weapon attack sets mon_currwep, so a bite or claw leaves the attacker's wielded
        // weapon undrained.
        if (mon_currwep) {
            (void)drain_item(mon_currwep);
        }
        return answer_end::spared;
    default:
        // Every other damage kind belongs to the present form. passiveum goes on to it only if the
        // hero is still polymorphed.
        return answer_end::goes_on;
    }
}

// The present form's cold chills the attacker and feeds the hero, who may split.
answer_end cold_answer(monster *mtmp, int dmg) {
    if (mon_resists(mtmp, RESIST_COLD)) {
        shieldeff(mtmp->x, mtmp->y);
        pline("%sはひんやりした．", Monnam(mtmp));
        golemeffects(mtmp, DAMAGE_COLD, dmg);
        return answer_end::spared;
    }
    pline("%sは突然凍りづけになった！", Monnam(mtmp));
    // The chill feeds the hero half the rolled damage and can raise the form's maximum with it. At
    // 20 of 22 points, a roll of 10 gives 25 of 25.
    u.poly_hp += dmg / 2;
    if (u.poly_hp_max < u.poly_hp) {
        u.poly_hp_max = u.poly_hp;
    }
    // A level 3 form splits once its maximum passes (3 + 1) * 8 = 32. The attacker still takes the
    // full damage afterwards.
    if (u.poly_hp_max > (mlevel(hero_form()) + 1) * 8) {
        (void)split_mon(&youmonst, mtmp);
    }
    return answer_end::takes_damage;
}

// A floating eye's gaze freezes an attacker that sees it; any other paralysing form freezes
// it by touch.
answer_end paralysis_answer(monster *mtmp, int turns) {
    // Capped before the cast below, because frozen_timer is stored in eight bits.
    if (turns > 127) {
        turns = 127;
    }
    if (hero_form_is(PM_FLOATING_EYE)) {
        if (!rn2(4)) {
            turns = 127;
        }
        // The stare works only on an attacker that has eyes, can see and sees the hero, and then
        // two times in three. A floating eye that fails here spares the attacker; it does not fall
        // back on freezing by touch.
        if (mtmp->can_see && !(mtmp->form->flags1 & BODY_NO_EYES) && rn2(3) &&
            (perceives(mtmp->form) || !hero_invisible())) {
            // All the conditions on the attacker come first, so the message about a blind hero
            // appears only when the stare would otherwise have had a chance.
            if (hero_blind()) {
                pline("盲目の%sであるあなたは，にらみで防御することができない．",
                      jtrns_mon(hero_form()->mname));
            } else if (mon_reflects(mtmp, "あなたのにらみは%sの%sで反射した．")) {
                // told by the reflector
            } else {
                pline("%sはあなたのにらみで動けなくなった！", Monnam(mtmp));
                mtmp->can_move = 0;
                mtmp->frozen_timer = static_cast<uint8_t>(turns);
                return answer_end::frozen;
            }
        }
        return answer_end::spared;
    }
    pline("%sは動けない．", Monnam(mtmp));
    mtmp->can_move = 0;
    mtmp->frozen_timer = static_cast<uint8_t>(turns);
    return answer_end::frozen;
}

// The hero's present form answers two times in three, by its own entry's damage kind.
answer_end present_form_answer(monster *mtmp, int dmg) {
    // The blow may have changed the hero's shape, so the entry is looked up anew. The damage
    // passed in was still rolled from the old form's entry.
    const attack_entry *now = answering_entry(hero_form());
    if (!now) {
        return answer_end::spared;
    }
    if (!rn2(3)) {
        return answer_end::spared;
    }
    switch (now->damage) {
    case DAMAGE_PHYSICAL:
        // The form is given up in the explosion, yet the attacker still takes the damage, since
        // dmg was rolled before.
        if (now->kind == ATTACK_EXPLODE_DEATH) {
            pline("あなたは爆発した！");
            // the explosion is the end of the form
            rehumanize();
        }
        return answer_end::takes_damage;
    case DAMAGE_FIRE:
        if (mon_resists(mtmp, RESIST_FIRE)) {
            shieldeff(mtmp->x, mtmp->y);
            pline("%sは暖かくなった．", Monnam(mtmp));
            golemeffects(mtmp, DAMAGE_FIRE, dmg);
            return answer_end::spared;
        }
        pline("%sは突然熱くなった！", Monnam(mtmp));
        return answer_end::takes_damage;
    case DAMAGE_COLD:
        return cold_answer(mtmp, dmg);
    case DAMAGE_SHOCK:
        if (mon_resists(mtmp, RESIST_SHOCK)) {
            shieldeff(mtmp->x, mtmp->y);
            pline("%sはちょっとピリピリした．", Monnam(mtmp));
            golemeffects(mtmp, DAMAGE_SHOCK, dmg);
            return answer_end::spared;
        }
        pline("%sは電気ショックをうけた！", Monnam(mtmp));
        return answer_end::takes_damage;
    case DAMAGE_STUN:
        // An attacker already stunned gets neither a message nor a longer stun, and this answer
        // does no damage in either case.
        if (!mtmp->stunned) {
            mtmp->stunned = 1;
            pline("%sは%s．", Monnam(mtmp), stagger(mtmp->form, "よろめいた"));
        }
        return answer_end::spared;
    case DAMAGE_PARALYSIS:
        return paralysis_answer(mtmp, dmg);
    default:
        return answer_end::spared;
    }
}

// The attacker loses the damage and may die of it.
int attacker_takes_damage(monster *mtmp, int dmg) {
    // A zero here means that the acid missed or was resisted, or that the entry had no dice. The
    // blow stays an ordinary hit.
    if (dmg <= 0) {
        return BLOW_HIT;
    }
    mtmp->hp -= dmg;
    if (mtmp->hp <= 0) {
        pline("%sは死んだ！", Monnam(mtmp));
        xkilled(mtmp, 0);
        return mtmp->hp > 0 ? BLOW_HIT : BLOW_ATTACKER_DIED;
    }
    return BLOW_HIT;
}

// Called by hitmu after a blow that did damage. olduasmon is the form the hero had when the blow
// landed, which may already be gone. The old form's answer to acid, petrification or disenchanting
// comes first; other kinds need a hero who is still polymorphed.
int passiveum(const species *olduasmon, monster *mtmp, const attack_entry *mattk) {
    const attack_entry *oldu_mattk = answering_entry(olduasmon);
    if (!oldu_mattk) {
        return BLOW_HIT;
    }
    int dmg;
    if (oldu_mattk->dice) {
        dmg = d(oldu_mattk->dice, oldu_mattk->sides);
    } else if (oldu_mattk->sides) {
        // An entry with sides but no dice count scales with the form: level 3 and six sides make
        // 4d6. With neither there is no damage, though effects that need none still work.
        dmg = d(mlevel(olduasmon) + 1, oldu_mattk->sides);
    } else {
        dmg = 0;
    }
    // the old form answers first, the present one only while the hero still has a form
    answer_end answer = old_form_answer(oldu_mattk, mtmp, mattk, dmg);
    if (answer == answer_end::goes_on) {
        if (!upolyd()) {
            return BLOW_HIT;
        }
        answer = present_form_answer(mtmp, dmg);
    }
    if (answer != answer_end::takes_damage) {
        return answer_result(answer);
    }
    return attacker_takes_damage(mtmp, dmg);
}

// The monster's weapon is told as it swings.
void mswings(monster *mtmp, object *otmp) {
    // The swing is pure description, so nothing is said to a blind hero, about an unseen monster
    // or with verbose off. The blow itself is not affected.
    if (!flags.verbose || hero_blind() || !can_see_monster(mtmp)) {
        return;
    }
    const bool pierce = objects_direction(otmp->kind) == PIERCE;
    pline("%sは%s%s．", Monnam(mtmp), xname(otmp), pierce ? "を突いた" : "を振りまわした");
}

} // namespace

// ---- attack entries ------------------------------------------------------------------------

const attack_entry *getmattk(const species *mptr, int indx, const int prev_result[],
                             attack_entry *alt_attk_buf) {
    const attack_entry *attk = &mptr->mattk[indx];
    // Two like disease, pestilence or famine attacks in a row do not both take hold: once the
    // first has landed, the second stuns instead. The comparison uses the species' own entries, so
    // a third in the row is judged by the original kind and not by the stun put in its place.
    if (indx > 0 && prev_result[indx - 1] > 0 &&
        (attk->damage == DAMAGE_DISEASE || attk->damage == DAMAGE_PESTILENCE ||
         attk->damage == DAMAGE_FAMINE) &&
        attk->damage == mptr->mattk[indx - 1].damage) {
        *alt_attk_buf = *attk;
        // The change is made in the caller's copy, because the species table is shared by every
        // monster of the kind. The returned pointer may refer to that buffer and holds only until
        // the next call reuses it.
        alt_attk_buf->damage = DAMAGE_STUN;
        return alt_attk_buf;
    }
    return attk;
}

// ---- one monster's round of attacks ----------------------------------------------------------

namespace {

// Where the monster thinks the hero is, for one round of its attacks.
struct attack_aim {
    // Measured from where the monster believes the hero to be, so a deceived monster may swing
    // beside the hero or shoot from close by.
    bool range2;   // out of reach of its melee
    bool foundyou; // it aims at the hero's own square
    // Taken once at the start of the round. It only chooses the wording of messages, not what the
    // monster does.
    bool youseeit;
};

// A monster next to a riding hero may go for the steed instead, and the steed strikes back; the
// attack on the hero goes on when it does not.
attack_end attack_steed_instead(monster *mtmp) {
    // An orc goes for the steed half the time, others one time in four. A squared distance of at
    // most 2 means an adjoining square, diagonals included.
    if (!((is_orc(mtmp->form) ? !rn2(2) : !rn2(4)) && dist2(mtmp->x, mtmp->y, u.x, u.y) <= 2)) {
        return attack_end::goes_on;
    }
    int j = mattackm(mtmp, u.steed);
    if (j & FIGHT_ATTACKER_DIED) {
        return attack_end::attacker_died;
    }
    // The steed does not strike back if it died or if u.moved is set, and the monster's round ends
    // there.
    if ((j & FIGHT_DEFENDER_DIED) || u.moved) {
        return attack_end::over;
    }
    // In the counterattack the steed is the attacker, so the bit for a dead defender means that
    // the monster died.
    return (mattackm(u.steed, mtmp) & FIGHT_DEFENDER_DIED) ? attack_end::attacker_died
                                                           : attack_end::over;
}

// The one to-hit value of the round: the hero's armour, the monster's level and its view.
int to_hit_value(monster *mtmp) {
    // With armour class 4 and a level 3 monster the value is 4 + 10 + 3 = 17, and rnd(20) must
    // come below it: 16 chances in 20. Negative armour is drawn anew each round, so -8 takes off 1
    // to 8.
    int to_hit = u.ac >= 0 ? u.ac : -rnd(-u.ac);
    to_hit += 10 + mtmp->experience_level;
    if (multi < 0) {
        to_hit += 4;
    }
    if ((hero_invisible() && !perceives(mtmp->form)) || !mtmp->can_see) {
        to_hit -= 2;
    }
    if (mtmp->trapped) {
        to_hit -= 2;
    }
    // A value of 1 cannot beat any roll, so such a monster misses unless its weapon's bonus, added
    // in armed_attack, lifts it.
    return to_hit <= 0 ? 1 : to_hit;
}

// A demon or a lycanthrope next to the hero may call for help before it strikes; the form
// whose attacks follow (a lycanthrope may have changed its shape).
const species *call_for_help(monster *mtmp, const species *mdat, const attack_aim &aim) {
    // The named demons, shapechangers and cancelled demons call no one; the others do so one time
    // in thirteen, and only next to the hero.
    if (!aim.range2 && is_demon(mdat) && !mtmp->shapechanger && mtmp->species_number != PM_BALROG &&
        mtmp->species_number != PM_SUCCUBUS && mtmp->species_number != PM_INCUBUS &&
        !mtmp->cancelled && !rn2(13)) {
        msummon(mtmp);
    }
    if ((mdat->flags2 & NATURE_LYCANTHROPE) && !aim.range2 && !mtmp->shapechanger) {
        were_calls(mtmp, aim.youseeit);
        // The form is read again because were_calls may have changed it. mattacku must go on with
        // the returned species, or the monster would strike with the attacks of its former shape.
        return mtmp->form;
    }
    return mdat;
}

// The praying hero is spared: the monster holds back.
void spare_praying_hero(monster *mtmp, const attack_aim &aim) {
    // Only the message is chosen here. mattacku ends the round right afterwards, so no attack
    // entry is tried.
    if (mtmp == u.holder) {
        pline("%sは締めつけをわずかに緩めた．", Monnam(mtmp));
    } else if (!aim.range2) {
        if (aim.youseeit || monster_sensed(mtmp)) {
            pline("%sはあなたを攻撃しかけたが，ひっこめた．", Monnam(mtmp));
        } else {
            pline("何かがあなたのすぐそばで動く気配を感じた．");
        }
    }
}

// A claw, bite, kick, butt, touch, sting or tentacle; a wielding monster keeps its hands off a
// hero whose touch petrifies.
int touching_attack(monster *mtmp, const attack_entry *mattk, int i, int to_hit,
                    const attack_aim &aim) {
    // A monster holding a weapon avoids touching a petrifying hero, and an unarmed one does not.
    // Confusion and conflict take that caution away.
    if (aim.range2 || !(!mtmp->wielded || mtmp->confused || u_has(prop::conflict) ||
                        !touch_petrifies(hero_form()))) {
        return BLOW_MISSED;
    }
    if (!aim.foundyou) {
        wildmiss(mtmp, mattk);
        return BLOW_MISSED;
    }
    // Later entries roll on a larger die. With a to-hit value of 15 the first attack lands 14
    // times in 20 and the fourth 14 times in 23.
    int roll = rnd(20 + i);
    if (to_hit > roll) {
        // A kick that would land on a thick-skinned form counts as a miss and is not told at all.
        if (mattk->kind != ATTACK_KICK || !thick_skinned(hero_form())) {
            return hitmu(mtmp, mattk);
        }
    } else {
        missmu(mtmp, to_hit, roll, mattk);
    }
    return BLOW_MISSED;
}

// The engulfing attack: a swallowed hero is taken at once, else it must hit or it lunges.
int engulfing_attack(monster *mtmp, const attack_entry *mattk, int i, int to_hit,
                     const attack_aim &aim) {
    if (aim.range2) {
        return BLOW_MISSED;
    }
    if (aim.foundyou) {
        // For a hero already inside no die is rolled, as the engulfer cannot miss what it holds.
        // The 0 only fills the variable.
        int roll = u_swallowed() ? 0 : rnd(20 + i);
        if (u_swallowed() || to_hit > roll) {
            flush_screen(1);
            return gulpmu(mtmp, mattk);
        }
        missmu(mtmp, to_hit, roll, mattk);
    } else if (is_animal(mtmp->form)) {
        pline("%sは息を吸いこんた！", Monnam(mtmp));
    } else if (aim.youseeit) {
        pline("%sは突進し，戻った！", Monnam(mtmp));
    } else {
        You_hear("すぐそばで%sを聞いた．", is_whirly(mtmp->form) ? "気流の轟音" : "粘液のしぶき");
    }
    return BLOW_MISSED;
}

// The weapon attack: a volley from afar, else the monster wields what it needs and swings.
int armed_attack(monster *mtmp, const attack_entry *mattk, int i, int to_hit,
                 const attack_aim &aim) {
    if (aim.range2) {
        // Whether it throws or holds back for another monster in the way, the weapon attack from
        // afar is finished here and reports a miss.
        if (!blue_on_blue(mtmp)) {
            thrwmu(mtmp);
        }
        return BLOW_MISSED;
    }
    // NEED_HTH_WEAPON asks for a hand-to-hand weapon. If mon_wield_item reports that it took time,
    // that was the whole attack, and nothing is swung.
    if (mtmp->weapon_check == NEED_WEAPON || !mtmp->wielded) {
        mtmp->weapon_check = NEED_HTH_WEAPON;
        if (mon_wield_item(mtmp) != 0) {
            return BLOW_MISSED;
        }
    }
    if (!aim.foundyou) {
        wildmiss(mtmp, mattk);
        return BLOW_MISSED;
    }
    // the weapon's to-hit bonus counts for this attack only
    object *otmp = mtmp->wielded;
    if (otmp) {
        to_hit += hitval(otmp, &youmonst);
        mswings(mtmp, otmp);
    }
    // Set before the roll, because hitmu, passiveum and the routines under them find the weapon
    // here. It is cleared below so that a later bite or claw in the same round is not treated as a
    // weapon blow.
    mon_currwep = otmp;
    int result = BLOW_MISSED;
    int roll = mhitu_dieroll = rnd(20 + i);
    if (to_hit > roll) {
        result = hitmu(mtmp, mattk);
    } else {
        missmu(mtmp, to_hit, roll, mattk);
    }
    mon_currwep = nullptr;
    return result;
}

// One entry of the monster's attacks, by its kind; the result as hitmu's.
int one_attack(monster *mtmp, const attack_entry *mattk, int i, const int sum[ATTACKS_PER_SPECIES],
               int to_hit, const attack_aim &aim) {
    switch (mattk->kind) {
    case ATTACK_CLAW:
    case ATTACK_BITE:
    case ATTACK_KICK:
    case ATTACK_BUTT:
    case ATTACK_TOUCH:
    case ATTACK_STING:
    case ATTACK_TENTACLE:
        return touching_attack(mtmp, mattk, i, to_hit, aim);
    case ATTACK_HUG:
        // A hug needs no roll of its own. It lands when the two entries before it both had a
        // result, as with two claws followed by a hug, or when the monster already holds the hero.
        if ((!aim.range2 && i >= 2 && sum[i - 1] && sum[i - 2]) || mtmp == u.holder) {
            return hitmu(mtmp, mattk);
        }
        return BLOW_MISSED;
    case ATTACK_GAZE:
        // Medusa's gaze is left out of the round of attacks; other gazers use theirs at any
        // distance, and gazemu decides whether it works.
        return mtmp->species_number != PM_MEDUSA ? gazemu(mtmp, mattk) : BLOW_MISSED;
    case ATTACK_EXPLODE:
        return !aim.range2 ? explmu(mtmp, mattk, aim.foundyou) : BLOW_MISSED;
    case ATTACK_ENGULF:
        return engulfing_attack(mtmp, mattk, i, to_hit, aim);
    case ATTACK_BREATH:
        // Breath and spit are for use from afar only, and both are withheld when another monster
        // stands in the line.
        return aim.range2 && !blue_on_blue(mtmp) ? breamu(mtmp, mattk) : BLOW_MISSED;
    case ATTACK_SPIT:
        return aim.range2 && !blue_on_blue(mtmp) ? spitmu(mtmp, mattk) : BLOW_MISSED;
    case ATTACK_WEAPON:
        return armed_attack(mtmp, mattk, i, to_hit, aim);
    case ATTACK_SPELLCASTING:
        if (aim.range2) {
            return !blue_on_blue(mtmp) ? buzzmu(mtmp, mattk) : BLOW_MISSED;
        }
        // Next to the believed square the spell is cast even if the hero is not there, and
        // foundyou tells castmu which it is.
        return castmu(mtmp, mattk, true, aim.foundyou);
    case ATTACK_MULTIPLY:
        if (!aim.range2) {
            (void)clone_mon(mtmp, 0, 0);
        }
        return BLOW_MISSED;
    default:
        return BLOW_MISSED;
    }
}

// Every entry of the monster's attacks in turn; 1 when the monster died meanwhile.
int attack_loop(monster *mtmp, const species *mdat, int to_hit, const attack_aim &aim) {
    // One buffer serves all the entries. getmattk may return a pointer into it, so it must outlive
    // each attack and is overwritten only when a later entry is replaced.
    attack_entry alt_attk{};
    int sum[ATTACKS_PER_SPECIES] = {};
    for (int i = 0; i < ATTACKS_PER_SPECIES; i++) {
        sum[i] = BLOW_MISSED;
        const attack_entry *mattk = getmattk(mdat, i, sum, &alt_attk);
        // Asked anew for each entry, so once an engulfing attack has taken the hero in, the claws
        // and bites after it are skipped. The skipped entry keeps its result as a miss, which
        // getmattk and the hug read later.
        if (u_swallowed() && mattk->kind != ATTACK_ENGULF) {
            continue;
        }
        sum[i] = one_attack(mtmp, mattk, i, sum, to_hit, aim);
        status_now();
        // a blow may wake a sleeping hero before it is too late
        if (sum[i] == BLOW_HIT && u.asleep_turn && u.asleep_turn < monstermoves && !rn2(10)) {
            multi = -1;
            nomovemsg = "あなたは起こされた．";
        }
        if (sum[i] == BLOW_ATTACKER_DIED) {
            return attack_result(attack_end::attacker_died);
        }
        // The attacker is alive but gone or frozen, so its remaining entries are dropped without
        // reporting a death.
        if (sum[i] == BLOW_ATTACKER_LEFT) {
            break;
        }
    }
    return attack_result(attack_end::over);
}

} // namespace

// Runs a monster's whole turn against the hero: aim, steed, discovery of a hidden hero, calls for
// help, items, then the attack entries. Any of the earlier steps may end the round. The result is
// 1 only when the attacker died, so the caller knows not to use it again.
int mattacku(monster *mtmp) {
    const species *mdat = mtmp->form;
    // Uses the hero's real position, unlike the aim, which uses the believed one. A monster truly
    // nearby therefore interrupts the hero's repeated actions even if it aims at the wrong square.
    const bool ranged = dist2(mtmp->x, mtmp->y, u.x, u.y) > 3;
    attack_aim aim{!monnear(mtmp, mtmp->believed_x, mtmp->believed_y),
                   mtmp->believed_x == u.x && mtmp->believed_y == u.y, can_see_monster(mtmp)};

    if (!ranged) {
        nomul(0);
    }
    // Checked before anything else acts: a dead monster does nothing, and one that cannot swim
    // does not reach a hero under water.
    if (mtmp->hp <= 0 || (u_underwater() && !is_swimmer(mdat))) {
        return attack_result(attack_end::over);
    }

    if (u_swallowed()) {
        if (mtmp != u.holder) {
            return attack_result(attack_end::over);
        }
        // The engulfer shares the hero's square, so its aim is set outright. Without this an old
        // belief could make it miss the hero it is holding.
        mtmp->believed_x = u.x;
        mtmp->believed_y = u.y;
        aim.range2 = false;
        aim.foundyou = true;
        if (u_invulnerable()) {
            return attack_result(attack_end::over);
        }
    } else if (u.steed) {
        // The steed stands where its rider does and would otherwise be asked to attack him.
        if (mtmp == u.steed) {
            return attack_result(attack_end::over);
        }
        if (attack_end end = attack_steed_instead(mtmp); end != attack_end::goes_on) {
            return attack_result(end);
        }
    }

    // Must come before the to-hit value and the calls for help: a monster that stumbles on a
    // hidden hero spends its round on that and does neither.
    if (attack_end end = hero_found(mtmp, aim.youseeit, aim.range2, aim.foundyou);
        end != attack_end::goes_on) {
        return attack_result(end);
    }

    // the roll must come under this; its draw comes before any call for help
    const int to_hit = to_hit_value(mtmp);

    // These two kinds lose their invisibility for good when they attack within sight, and the
    // square is redrawn at once.
    if ((mdat->mlet == S_EEL || mtmp->species_number == PM_STAR_VAMPIRE) && mtmp->invisible &&
        pos_in_sight(mtmp->x, mtmp->y)) {
        mtmp->invisible = 0;
        newsym(mtmp->x, mtmp->y);
    }
    // a lycanthrope that changed its shape attacks with its new form's entries
    mdat = call_for_help(mtmp, mdat, aim);

    // Asked after the calls for help, so helpers may arrive even while the hero is protected.
    // Inside an engulfer the same test above ends the round earlier and without a message.
    if (u_invulnerable()) {
        spare_praying_hero(mtmp, aim);
        return attack_result(attack_end::over);
    }

    // Held back, like the shots, when another monster stands in the line. find_offensive must
    // succeed first, since it picks the item that use_offensive then uses.
    if (!blue_on_blue(mtmp) && find_offensive(mtmp)) {
        int used = use_offensive(mtmp);
        // its 1: the monster died of the item; its 2: the item took the move
        if (used != 0) {
            return attack_result(used == 1 ? attack_end::attacker_died : attack_end::over);
        }
    }
    return attack_loop(mtmp, mdat, to_hit, aim);
}

// The caller passes the form by itself and may ask for silence, as expel_when_done does after
// giving its own message. The result is whatever monster now carries the engulfer's id on this
// level, or null, and a caller has to compare it with its old pointer before reading that.
monster *expels(monster *mtmp, species *mdat, bool message) {
    if (message) {
        if (is_animal(mdat)) {
            You("吐きだされた！");
        } else {
            const attack_entry *a = attacktype_fordmg(mdat, ATTACK_ENGULF, -1);
            if (!a) {
                impossible("Swallower has no engulfing attack?");
            } else {
                const char *from = "から体液にまみれて";
                // The damage kind matters only for whirling engulfers, where it picks cold wind,
                // sparks or plain words. Other engulfers that are not animals leave the hero
                // covered in fluid.
                if (is_whirly(mdat)) {
                    from = a->damage == DAMAGE_COLD    ? "の冷気の風の中から"
                           : a->damage == DAMAGE_SHOCK ? "の火花の雨の中から"
                                                       : "から";
                }
                You("%s%s脱出した！", mon_nam(mtmp), from);
            }
        }
    }
    // The order counts: the hero is released first, the engulfer is then moved off the shared
    // square, and only after that does the hero meet what lies on the floor there.
    unstuck(mtmp);
    mnexto(mtmp);
    newsym(u.x, u.y);
    // what the hero lands on may tame the engulfer (a new record) or kill it: the old record is
    // read no more once the hero has landed
    const uint32_t id = mtmp->id;
    spoteffects(true);
    monster *after = find_mid(id, FIND_ON_LEVEL);
    // A distance above 1 means that landing carried the hero off, since the engulfer had just been
    // set down next to him.
    if (after && distmin(after->x, after->y, u.x, u.y) > 1) {
        pline("ビューン．．あなたは少し離れた床に投げ出された．");
    }
    return after;
}

// The hero's things of the class meet the element when the attacker's level beats the roll.
namespace {
// A paralysing or tickling blow: free action shrugs it off (free_text), else the hero cannot
// move for rnd(10) turns, told blind or by the attacker's name (seen_fmt).
void hold_still(monster *mtmp, const char *free_text, const char *blind_text, const char *seen_fmt,
                bool tires_con) {
    // Free action costs the hero nothing but the message. The seen_fmt text is used as a format
    // and must hold exactly one place for the attacker's name.
    if (hero_free_action()) {
        You("%s", free_text);
        return;
    }
    if (hero_blind()) {
        You("%s", blind_text);
    } else {
        You(seen_fmt, mon_nam(mtmp));
    }
    paralyse(rnd(10));
    exercise(A_DEX, false);
    if (tires_con) {
        exercise(A_CON, false);
    }
}

void expose_items(const monster *mtmp, int odds, int oclass, int kind) {
    // A level 10 attacker against odds of 20 reaches the items half the time, one of level 0 does
    // not at all, and one at or above the odds does every time.
    if (mtmp->experience_level > rn2(odds)) {
        destroy_item(oclass, kind);
    }
}
} // namespace

// ---- one attack that hit --------------------------------------------------------------------

namespace {

// ---- the damage kinds of a monster's blow at the hero, one function a kind

// What the blow under way carries from its damage kind to what follows it.
struct hitmu_blow {
    monster *mtmp;
    const attack_entry *mattk;
    // The attacker's form when the blow began, kept for the handlers even if the monster changes
    // afterwards.
    const species *mdat;
    // Drawn once in hitmu from both cancellation and the hero's armour. Handlers that test
    // mtmp->cancelled directly let their effect through whatever the armour's protection.
    bool uncancelled;
    // A handler may lower, raise or clear this. At zero, hitmu takes no hit points and the hero's
    // form does not answer the blow.
    int dmg;
    // Set only by the touch of death. It tells hitmu to lower the hero's maximum as well.
    bool permdmg;
};

// Three cases: a hug grabs or squeezes, a weapon blow works through what the weapon is, and
// anything else just reports the hit. The weapon case needs mon_currwep, so an armed attack made
// bare-handed falls through to the last one.
blow_part_end hitmu_physical(hitmu_blow &b) {
    if (b.mattk->kind == ATTACK_HUG && !sticks(hero_form())) {
        if (!u.holder && rn2(2)) {
            if (u_slip_free(b.mtmp, b.mattk)) {
                b.dmg = 0;
            } else {
                u.holder = b.mtmp;
                flags.status_dirty = 1;
                You("%sにつかまえられている！", mon_nam(b.mtmp));
            }
        } else if (u.holder == b.mtmp) {
            exercise(A_STR, false);
            if (b.mtmp->species_number == PM_ROPE_GOLEM) {
                if (hero_breathes_anywhere()) {
                    You("首を絞められている．");
                    b.dmg = (b.dmg + 1) / 2;
                } else {
                    You("%sている．", "首を絞められ");
                }
            } else {
                You("%sている．", "押し潰され");
            }
        }
    } else if (b.mattk->kind == ATTACK_WEAPON && mon_currwep) {
        object *otmp = mon_currwep;
        bool burning = false;
        if (petrifying_corpse(otmp) && !u.props[prop::stoned].intrinsic) {
            // The corpse does a single point in place of the attack's dice. If the stoning begins,
            // the blow ends at once and not even that point is taken; otherwise it goes on to
            // hitmu.
            b.dmg = 1;
            pline("%sは%sの死体で攻撃した．", Monnam(b.mtmp), jtrns_mon(mons[otmp->species].mname));
            if (stoned_by(b.mtmp)) {
                return blow_ends(BLOW_HIT);
            }
            return blow_goes_on;
        }
        if (otmp->kind == TORCH && otmp->lit && !hero_resists_fire()) {
            b.dmg++;
            burning = true;
        }
        // Bows, ammunition, missiles, polearms and unlit lightsabers are not made for striking
        // like this, so the attack's own dice are thrown away for 1 or 2 points. Other weapons add
        // their damage to those dice.
        if (is_launcher(otmp) || is_ammo(otmp) || is_missile(otmp) || is_pole(otmp) ||
            (is_lightsaber(otmp) && !otmp->lit)) {
            // a poor club
            b.dmg = (hero_form_is(PM_SHADE) && otmp->kind != SILVER_ARROW) ? 0 : rnd(2);
        } else {
            b.dmg += dmgval(otmp, &youmonst);
        }
        if (objects_material(otmp->kind) == MAT_SILVER && hates_silver(hero_form())) {
            pline("銀があなたの肉体を焦がした！");
        }
        if (otmp->kind == WOODEN_STAKE && (hero_form()->flags2 & NATURE_VAMPIRE)) {
            pline("%sはあなたに杭を打ち込んだ．", Monnam(b.mtmp));
            if (otmp->artifact == ART_STAKE_OF_VAN_HELSING) {
                // One time in ten this particular stake goes to the heart and kills. done() can
                // return when the hero's life is saved, and the blow then continues with its extra
                // damage.
                if (!rn2(10)) {
                    pline("%sはあなたの心臓を杭で突き刺した．", Monnam(b.mtmp));
                    killer = "心臓を木の杭で突き刺されて";
                    killer_format = KILLED_BY;
                    u.rise_as = -1; // nothing rises from this grave
                    done(DIED);
                }
                b.dmg += rnd(6) + 2;
            } else {
                b.dmg += rnd(6);
            }
        }
        // On a weapon the trapped flag means poison, as the messages here and mpoisons_subj show.
        if (otmp->trapped && (otmp->class_code == WEAPON_CLASS)) {
            poisoned(simple_typename(otmp->kind), A_STR, killer_xname(otmp), 10);
            // The poison wears off sooner on heavy weapons: weight 10 gives one chance in nine,
            // weight 50 one in five. From weight 80 up the floor of 2 makes it one in two and
            // keeps the range valid.
            int n = 10 - objects[otmp->kind].weight / 10;
            if (!rn2(n < 2 ? 2 : n)) {
                otmp->trapped = 0;
                pline("%sの武器にはもう毒が塗られていない．", Monnam(b.mtmp));
            }
        }
        // A weapon with a poor enchantment can bring the sum to zero or below, but a blow that
        // landed does at least 1.
        if (b.dmg <= 0) {
            b.dmg = 1;
        }
        // artifact_hit may change the damage through the pointer. The ordinary hit message is
        // given only when it returns false, so the blow is not told twice.
        if (!(otmp->artifact && artifact_hit(b.mtmp, &youmonst, otmp, &b.dmg, mhitu_dieroll))) {
            hitmsg(b.mtmp, b.mattk);
        }
        if (burning) {
            pline("%sによってあなた%sは%s！", hero_blind() ? "それ" : xname(otmp),
                  hero_form_is(PM_WATER_ELEMENTAL) ? "の一部" : "",
                  hero_form_is(PM_WATER_ELEMENTAL) ? "蒸発してしまった" : "燃やされた");
            if (!rn2(2) && burnarmor(&youmonst)) {
                b.dmg++;
                if (!rn2(4)) {
                    burn_away_slime();
                }
                fire_reaches_carried(&youmonst);
            }
            burn_faster(otmp, 1);
        }
        if (!b.dmg) {
            return blow_goes_on;
        }
        // A pudding struck with iron splits instead of being hurt as usual, provided it survives
        // the loss. With armour class -3 and 8 damage the loss is 5, so it needs more than 5
        // points.
        if (upolyd() && (hero_form_is(PM_BROWN_PUDDING) || hero_form_is(PM_BLACK_PUDDING)) &&
            objects_material(otmp->kind) == MAT_IRON && u.poly_hp > 1 &&
            u.poly_hp > (u.ac > 0 ? b.dmg : b.dmg + u.ac)) {
            int split = b.dmg + (u.ac < 0 ? u.ac : 0);
            if (split < 1) {
                split = 1;
            }
            if (split > 1) {
                exercise(A_STR, false);
            }
            u.poly_hp -= split;
            flags.status_dirty = 1;
            // The loss has just been taken from the form directly, so the damage is cleared to
            // keep hitmu from taking it again. cloneu comes afterwards and shares out only what is
            // left.
            b.dmg = 0;
            if (cloneu()) {
                pline("%sの攻撃によってあなたは分裂した！", mon_nam(b.mtmp));
            }
            return blow_goes_on;
        }
        urustm(b.mtmp, otmp);
    } else if (b.mattk->kind != ATTACK_TOUCH || b.dmg != 0 || b.mtmp != u.holder) {
        hitmsg(b.mtmp, b.mattk);
    }
    return blow_goes_on;
}

blow_part_end hitmu_fire(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (!b.uncancelled) {
        b.dmg = 0;
        return blow_goes_on;
    }
    pline("あなたは%s！", on_fire(hero_form(), b.mattk));
    // Straw and paper go up in flames before any resistance is asked about, while wax burns only
    // without it. In both cases the damage stays as rolled and falls on the hero behind the lost
    // form.
    if (hero_form_is(PM_STRAW_GOLEM) || hero_form_is(PM_PAPER_GOLEM)) {
        You("焦げた！");
        rehumanize();
        return blow_goes_on;
    }
    if (hero_resists_fire()) {
        pline("火はぜんぜん熱くない！");
        b.dmg = 0;
    } else if (hero_form_is(PM_WAX_GOLEM)) {
        You("燃え上がった！");
        ugolemdestroy();
        return blow_goes_on;
    }
    // The things carried are at risk even when the hero feels no heat. Spellbooks face longer odds
    // than scrolls and potions: at level 10, 10 in 25 against 10 in 20.
    expose_items(b.mtmp, 20, SCROLL_CLASS, DAMAGE_FIRE);
    expose_items(b.mtmp, 20, POTION_CLASS, DAMAGE_FIRE);
    expose_items(b.mtmp, 25, SPBOOK_CLASS, DAMAGE_FIRE);
    burn_away_slime();
    return blow_goes_on;
}

blow_part_end hitmu_cold(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (!b.uncancelled) {
        b.dmg = 0;
        return blow_goes_on;
    }
    You("氷で覆われた！");
    if (hero_resists_cold()) {
        pline("氷は冷さを感じさせない！");
        // Only the hero's own damage is dropped. The potions are still exposed to the cold in the
        // next step.
        b.dmg = 0;
    }
    expose_items(b.mtmp, 20, POTION_CLASS, DAMAGE_COLD);
    return blow_goes_on;
}

blow_part_end hitmu_sleep(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // One blow in five that gets past the armour puts a waking hero to sleep. Whatever happens,
    // the blow's ordinary damage stays.
    if (b.uncancelled && multi >= 0 && !rn2(5) && !hero_resists_sleep()) {
        fall_asleep(-rnd(10), true);
        if (hero_blind()) {
            You("眠りにおちた！");
        } else {
            You("%sに眠らされた！", mon_nam(b.mtmp));
        }
    }
    return blow_goes_on;
}

blow_part_end hitmu_shock(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (!b.uncancelled) {
        b.dmg = 0;
        return blow_goes_on;
    }
    You("電撃をくらった！");
    if (hero_resists_shock()) {
        pline("電撃はしびれを感じさせない！");
        b.dmg = 0;
    }
    // Wands and rings are put at risk separately, each with its own draw, and resisting the shock
    // does not shield them.
    expose_items(b.mtmp, 20, WAND_CLASS, DAMAGE_SHOCK);
    expose_items(b.mtmp, 20, RING_CLASS, DAMAGE_SHOCK);
    return blow_goes_on;
}

// Also the part of DAMAGE_DEX_POISON and DAMAGE_CON_POISON.
blow_part_end hitmu_str_poison(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // The poison comes with one blow in eight and is added to the normal damage. This one handler
    // serves three damage kinds, and the entry's kind decides which attribute suffers.
    if (b.uncancelled && !rn2(8)) {
        char buf[LINE_SIZE];
        std::snprintf(buf, sizeof buf, "%sの%s", Monnam(b.mtmp), mpoisons_subj(b.mtmp, b.mattk));
        int attr = b.mattk->damage == DAMAGE_STR_POISON   ? A_STR
                   : b.mattk->damage == DAMAGE_DEX_POISON ? A_DEX
                                                          : A_CON;
        poisoned(buf, attr, jtrns_mon(b.mdat->mname), 30);
    }
    return blow_goes_on;
}

blow_part_end hitmu_acid(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // The acid takes effect one time in three, and otherwise the blow does no damage at all. Only
    // cancellation is asked here, so protective armour does not lower the odds.
    if (b.mtmp->cancelled || rn2(3)) {
        b.dmg = 0;
    } else if (hero_resists_acid()) {
        You("酸で覆われた．しかし傷つかない．");
        b.dmg = 0;
    } else {
        You("酸で覆われた！身体が灼ける！！");
        exercise(A_STR, false);
    }
    return blow_goes_on;
}

blow_part_end hitmu_blinding(hitmu_blow &b) {
    if (can_blnd(b.mtmp, &youmonst, b.mattk->kind, nullptr)) {
        if (!hero_blind()) {
            You("%sの攻撃で目が見えなくなった！", mon_nam(b.mtmp));
        }
        // The rolled damage is added to the blindness already running and then cleared, so it is
        // spent as time and not as hit points.
        make_blinded(itimeout_incr(u.props[prop::blinded].intrinsic, b.dmg), false);
        if (!hero_blind()) {
            Your("%s", c_common_strings[CS_VISION_CLEARS]);
        }
    }
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end hitmu_stun(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (!b.mtmp->cancelled && !rn2(4)) {
        // The full roll becomes stun time before it is halved for damage: a 9 adds 9 turns and
        // leaves 4 points. In the other order the stun would be halved too.
        make_stunned(itimeout_incr(u.props[prop::stunned].intrinsic, b.dmg), true);
        b.dmg /= 2;
    }
    return blow_goes_on;
}

blow_part_end hitmu_slow(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // Only speed of the hero's own can be taken, so a hero who is fast through equipment alone is
    // passed over. A wielded weapon that defends against slowing prevents it.
    if (b.uncancelled && u.props[prop::fast].intrinsic && !defends(DAMAGE_SLOW, uwep) && !rn2(4)) {
        u_slow_down();
    }
    return blow_goes_on;
}

blow_part_end hitmu_paralysis(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (b.uncancelled && multi >= 0 && !rn2(3)) {
        hold_still(b.mtmp, "一瞬硬直した．", "動けない！", "%sによって動けなくなった！", false);
    }
    return blow_goes_on;
}

blow_part_end hitmu_level_drain(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    const species *f = hero_form();
    const bool bloodless = !has_blood(f) || (is_undead(f) && !is_vampire(f));
    if (b.mattk->kind == ATTACK_BITE && (b.mdat->flags2 & NATURE_VAMPIRE) && !bloodless) {
        You("血を吸われた！");
        // A tame vampire is fed by the bite according to the victim's nutrition: 400 gives 400 /
        // 20 + 1 = 21. The drinking is told even when no level is lost below.
        if (b.mtmp->tameness && !b.mtmp->is_minion) {
            dog_hungry_later(b.mtmp, f->cnutrit / 20 + 1);
        }
    }
    // The drain is drawn apart from the bite, so it applies to any attack of this kind and also to
    // a form without blood.
    if (b.uncancelled && !rn2(3) && !hero_resists_drain()) {
        losexp("生命力を吸収されて", false);
    }
    return blow_goes_on;
}

blow_part_end hitmu_energy_drain(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (b.uncancelled && !rn2(4)) {
        // The roll is handed over as energy to drain and then cleared, so hit points are untouched
        // even when the drain itself does not happen.
        drain_en(b.dmg);
    }
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end hitmu_leg_wounding(hitmu_blow &b) {
    uint32_t side = rn2(2) ? RIGHT_SIDE : LEFT_SIDE;
    const char *sidestr = side == RIGHT_SIDE ? "右" : "左";
    const char *leg = body_part(BODY_PART_LEG);
    // A rider and a hero in the air are out of reach of an attack on the legs, so nothing happens
    // beyond the message.
    if (u.steed || hero_levitating() || hero_flying()) {
        pline("%sはあなたの%s%sに近寄ろうとした！", Monnam(b.mtmp), sidestr, leg);
        b.dmg = 0;
    } else if (b.mtmp->cancelled) {
        pline("%sはあなたの%s%sに鼻をすりよせた！", Monnam(b.mtmp), sidestr, leg);
        b.dmg = 0;
    } else {
        if (uarmf) {
            // Low boots and iron shoes leave the leg open half the time. Any boot that was not
            // bypassed is pierced one time in five; otherwise it is only scratched, and that ends
            // the blow without wound or damage.
            if (rn2(2) && (uarmf->kind == LOW_BOOTS || uarmf->kind == IRON_SHOES)) {
                pline("%sはあなたの%s%sの覆われていない部分をちくりと刺した！", Monnam(b.mtmp),
                      sidestr, leg);
            } else if (!rn2(5)) {
                pline("%sはあなたの%sの靴の上からちくりと刺した！", Monnam(b.mtmp), sidestr);
            } else {
                pline("%sはあなたの%sの靴をひっかいた！", Monnam(b.mtmp), sidestr);
                b.dmg = 0;
                return blow_goes_on;
            }
        } else {
            pline("%sはあなたの%s%sをちくりと刺した！", Monnam(b.mtmp), sidestr, leg);
        }
        int dex = acurr(A_DEX);
        // A nimble hero limps for a shorter time: dexterity 15 gives 1 to 45 turns. The lower
        // bound keeps the range valid for a dexterity of 60 or more.
        set_wounded_legs(side, rnd(60 - dex > 1 ? 60 - dex : 1));
        exercise(A_STR, false);
        exercise(A_DEX, false);
    }
    return blow_goes_on;
}

blow_part_end hitmu_petrification(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (!rn2(3)) {
        if (b.mtmp->cancelled) {
            if (flags.sound) {
                You_hear("%sがゴホッゴホッという音を聞いた！", mon_nam(b.mtmp));
            }
        } else {
            if (flags.sound) {
                You_hear("%sがシューッと唸る声を聞いた！", mon_nam(b.mtmp));
            }
            // A hiss comes one time in three and stoning follows one time in ten, so one hit in
            // thirty. In moon phase 0 the second draw does not matter for a hero without a lizard,
            // and every hiss is followed by the attempt.
            if (!rn2(10) || (flags.moon_phase == 0 && !have_lizard())) {
                if (stoned_by(b.mtmp)) {
                    // Once the hero has begun to turn to stone the blow is over, and its ordinary
                    // damage is not taken.
                    return blow_ends(BLOW_HIT);
                }
            }
        }
    }
    return blow_goes_on;
}

blow_part_end hitmu_sticking(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // Does not take the hero away from another holder, nor catch a form that itself sticks to
    // things.
    if (b.uncancelled && !u.holder && !sticks(hero_form())) {
        u.holder = b.mtmp;
    }
    return blow_goes_on;
}

blow_part_end hitmu_gold_theft(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // A thief of the same class letter as the hero's form does not rob its own kind. The blow's
    // damage stays either way.
    if (b.mdat->mlet != hero_form()->mlet && !b.mtmp->cancelled) {
        stealgold(b.mtmp);
    }
    return blow_goes_on;
}

// Also the part of DAMAGE_CHARM_THEFT.
blow_part_end hitmu_item_theft(hitmu_blow &b) {
    const bool animal = is_animal(b.mdat);
    // A charming thief meets a hero whose form steals or seduces the same way: it talks and
    // leaves, and nothing is taken. Animals do not take part in this.
    if (!animal &&
        (dmgtype(hero_form(), DAMAGE_CHARM_THEFT) || dmgtype(hero_form(), DAMAGE_SEDUCTION))) {
        pline("%sは%s．", Monnam(b.mtmp),
              b.mtmp->inventory ? "ある迷宮冒険家が置いてった品々を自慢した"
                                : "窃盗がいかに困難か淡々と述べた");
        if (!tele_restrict(b.mtmp)) {
            (void)rloc(b.mtmp, false);
        }
        return blow_ends(BLOW_ATTACKER_LEFT);
    }
    if (b.mtmp->cancelled) {
        if (!animal) {
            if (!hero_blind()) {
                const bool same = gender(b.mtmp) == 2 || gender(b.mtmp) == poly_gender();
                char name[MONNAM_BUFSZ];
                std::snprintf(name, sizeof name, "%s", Adjmonnam(b.mtmp, "地味な"));
                pline("%sはあなたを%sしようとしたが，あなたは%s．", name, same ? "魅了" : "誘惑",
                      same ? "影響を受けない" : "興味を持てない");
            }
            // A cancelled charmer gives up and leaves two times in three, and otherwise its blow
            // goes on to the normal damage. A cancelled animal simply hits.
            if (rn2(3)) {
                if (!tele_restrict(b.mtmp)) {
                    (void)rloc(b.mtmp, false);
                }
                return blow_ends(BLOW_ATTACKER_LEFT);
            }
            return blow_goes_on;
        }
        hitmsg(b.mtmp, b.mattk);
        return blow_goes_on;
    }
    if (animal) {
        hitmsg(b.mtmp, b.mattk);
    }
    char buf[LINE_SIZE];
    buf[0] = '\0';
    // A result of -1 is passed on as the attacker's death, and 0 lets the blow continue with its
    // damage. Anything else is a successful theft: a charmer teleports if the level allows it, an
    // animal is told by what it carries off, and either flees.
    switch (steal(b.mtmp, buf)) {
    case -1:
        return blow_ends(BLOW_ATTACKER_DIED);
    case 0:
        break;
    default:
        if (!animal && !tele_restrict(b.mtmp)) {
            (void)rloc(b.mtmp, false);
        }
        if (animal && buf[0] && can_see_monster(b.mtmp)) {
            pline("%sは%sを持って%s逃げ出した．", Monnam(b.mtmp), buf,
                  locomotion(b.mdat, "走って"));
        }
        monflee(b.mtmp, 0, false, false);
        return blow_ends(BLOW_ATTACKER_LEFT);
    }
    return blow_goes_on;
}

blow_part_end hitmu_teleport(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (b.uncancelled) {
        if (flags.verbose) {
            pline("自分のいる位置が突然不明確になった！");
        }
        // The hero is moved in the middle of the blow. hitmu then still takes the damage, wherever
        // the hero has arrived.
        tele();
    }
    return blow_goes_on;
}

blow_part_end hitmu_rust(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (b.mtmp->cancelled) {
        return blow_goes_on;
    }
    if (hero_form_is(PM_IRON_GOLEM)) {
        You("錆びついた！");
        ugolemdestroy();
        return blow_goes_on;
    }
    hurtarmor(DAMAGE_RUST);
    return blow_goes_on;
}

blow_part_end hitmu_confusion(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // special_timer gives the attacker a rest: while it runs, no further blow of its confuses. It
    // is set to at least the length of the confusion added here.
    if (!b.mtmp->cancelled && !rn2(4) && !b.mtmp->special_timer) {
        b.mtmp->special_timer = rn2(6) + b.dmg;
        if (hero_confused()) {
            You("ますます混乱した．");
        } else {
            You("混乱してきた．");
        }
        make_confused(itimeout_incr(u.props[prop::confusion].intrinsic, b.dmg), false);
    }
    b.dmg = 0;
    return blow_goes_on;
}

blow_part_end hitmu_healing(hitmu_blow &b) {
    if (b.mtmp->cancelled) {
        hitmsg(b.mtmp, b.mattk);
        return blow_goes_on;
    }
    // Care is given only to a hero with no weapon and nothing worn in any armour slot. All others,
    // except a healer, are struck like any enemy.
    if (!uwep && !uarmu && !uarm && !uarmh && !uarms && !uarmg && !uarmc && !uarmf) {
        bool goaway = false;
        pline("%sの攻撃は命中した．(気にしないように．)", Monnam(b.mtmp));
        if (upolyd()) {
            u.poly_hp += rnd(7);
            // The maximum rises one time in seven, and within that the nurse leaves for good one
            // time in thirteen, so about one treatment in 91.
            if (!rn2(7)) {
                u.poly_hp_max++;
                if (!rn2(13)) {
                    goaway = true;
                }
            }
            if (u.poly_hp > u.poly_hp_max) {
                u.poly_hp = u.poly_hp_max;
            }
        } else {
            u.hp += rnd(7);
            if (!rn2(7)) {
                // the care of a nurse has a limit
                if (u.hp_max < 5 * u.exp_level + d(2 * u.exp_level, 10)) {
                    u.hp_max++;
                }
                if (!rn2(13)) {
                    goaway = true;
                }
            }
            if (u.hp > u.hp_max) {
                u.hp = u.hp_max;
            }
        }
        if (!rn2(3)) {
            exercise(A_STR, true);
        }
        if (!rn2(3)) {
            exercise(A_CON, true);
        }
        if (u.props[prop::sick].intrinsic) {
            make_sick(0, nullptr, false, SICK_ALL);
        }
        flags.status_dirty = 1;
        if (goaway) {
            mongone(b.mtmp);
            // The nurse has been removed from the game, so the death result is used to stop
            // attack_loop from touching its record.
            return blow_ends(BLOW_ATTACKER_DIED);
        }
        if (!rn2(33)) {
            if (!tele_restrict(b.mtmp)) {
                (void)rloc(b.mtmp, false);
            }
            monflee(b.mtmp, d(3, 6), true, false);
            return blow_ends(BLOW_ATTACKER_LEFT);
        }
        b.dmg = 0;
    } else if (urole.malenum == PM_HEALER) {
        // The plea is heard only on every fifth move, so it does not repeat with each blow. A
        // healer is not hurt by it either way.
        if (!(moves % 5)) {
            verbalize("先生，ご協力いただかないとお助けできません．");
        }
        b.dmg = 0;
    } else {
        hitmsg(b.mtmp, b.mattk);
    }
    return blow_goes_on;
}

blow_part_end hitmu_wrap(hitmu_blow &b) {
    if ((!b.mtmp->cancelled || u.holder == b.mtmp) && !sticks(hero_form())) {
        // The first grip succeeds one time in ten. Until then the touch does no damage, and a
        // greased or quick hero may still slip out of it.
        if (!u.holder && !rn2(10)) {
            if (u_slip_free(b.mtmp, b.mattk)) {
                b.dmg = 0;
            } else {
                pline("%sはあなたに身体を絡みつかせた！", Monnam(b.mtmp));
                u.holder = b.mtmp;
                flags.status_dirty = 1;
            }
        } else if (u.holder == b.mtmp) {
            // The holder's own square counts, not the hero's: a monster in the water drowns
            // whoever it holds, unless the hero swims or breathes water.
            if (is_pool(b.mtmp->x, b.mtmp->y) && !hero_swimming() && !hero_amphibious()) {
                const int t = level.cells[b.mtmp->x][b.mtmp->y].terrain;
                const bool moat = t != TER_POOL && t != TER_WATER &&
                                  !on_level(&u.level_now, &dungeon_topology.medusa_level) &&
                                  !Is_waterlevel(&u.level_now);
                pline("あなたは%sに絡みつかれて溺れた．．．", mon_nam(b.mtmp));
                // Static because killer only points at the text, which is read after this
                // function's locals might be gone.
                static char cause[LINE_SIZE];
                std::snprintf(cause, sizeof cause, "%sの%sに絡みつかれて", moat ? "堀" : "池",
                              jtrns_mon(b.mdat->mname));
                killer = cause;
                killer_format = KILLED_BY;
                done(DROWNING);
            } else if (b.mattk->kind == ATTACK_HUG) {
                You("押し潰された．");
            }
        } else {
            b.dmg = 0;
            if (flags.verbose) {
                pline("%sはあなたの%sに触れた．", Monnam(b.mtmp), body_part(BODY_PART_LEG));
            }
        }
    } else {
        b.dmg = 0;
    }
    return blow_goes_on;
}

blow_part_end hitmu_lycanthropy(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // A negative were_species means that no lycanthropy has been caught, so an infected hero does
    // not change kind. Being a lycanthrope already, protection from shape changers and a defending
    // weapon also prevent it.
    if (b.uncancelled && !rn2(4) && u.were_species < 0 &&
        !u_has(prop::protection_from_shape_changers) &&
        !(hero_form()->flags2 & NATURE_LYCANTHROPE) && !defends(DAMAGE_LYCANTHROPY, uwep)) {
        You_feel("熱があるような気がした．");
        exercise(A_CON, false);
        // The species index is kept for later changes, and the hero's own species record is marked
        // too, so that tests by flag see the infection.
        u.were_species = monsndx(b.mdat);
        upermonst.flags2 |= NATURE_LYCANTHROPE;
    }
    return blow_goes_on;
}

blow_part_end hitmu_brain_eating(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (defends(DAMAGE_BRAIN_EATING, uwep) || !has_head(hero_form())) {
        You("傷ついていないようだ．");
        return blow_goes_on;
    }
    if (u_slip_free(b.mtmp, b.mattk)) {
        return blow_goes_on;
    }
    // Any helmet stops seven attempts in eight, after the chance to slip free. The blow's ordinary
    // damage still follows in hitmu.
    if (uarmh && rn2(8)) {
        Your("兜が頭への攻撃を防いだ．");
        return blow_goes_on;
    }
    if (b.mtmp->tameness && !b.mtmp->is_minion) {
        dog_hungry_later(b.mtmp, rnd(60));
        b.mtmp->confused = 0;
    }
    // taken now, and once more below: the brain is eaten twice over
    mdamageu(b.mtmp, hero_half_physical_damage() ? (b.dmg + 1) / 2 : b.dmg);
    // Under this one cap the brain itself is passed over, so the hero is not killed for want of
    // intelligence. The loss of points and memory below still happens.
    if (!uarmh || uarmh->kind != DUNCE_CAP) {
        Your("脳は食べられた！");
        if (u.attr_base[A_INT] <= urace.attrmin[A_INT]) {
            int lifesaved = 0;
            object *wore_amulet = uamul;
            // done() returns when the hero is saved from death, but without a brain the hero dies
            // again at once, so the loop repeats. Only debug or explore mode gets out, and a
            // life-saving amulet used there first costs one extra round.
            for (;;) {
                if (lifesaved && (flags.debug_mode || flags.explore_mode)) {
                    if (wore_amulet && !uamul) {
                        // the amulet saved it once: the lack of brain still kills
                        wore_amulet = nullptr;
                    } else {
                        // Two above the racial minimum leaves room for the loss that follows: with
                        // a minimum of 3 it becomes 5, and taking 1 or 2 does not go below 3.
                        u.attr_base[A_INT] = static_cast<int8_t>(urace.attrmin[A_INT] + 2);
                        You_feel("かかしのような気持がした．");
                        break;
                    }
                }
                if (lifesaved) {
                    pline("残念ながらあなたには脳がない．");
                } else {
                    Your("最後の思考が薄れてゆき，消えた．");
                }
                killer = "脳を失って";
                killer_format = KILLED_BY;
                done(DIED);
                lifesaved++;
            }
        }
    }
    (void)adjattrib(A_INT, -rnd(2), false);
    forget_levels(25);
    forget_objects(25);
    exercise(A_WIS, false);
    return blow_goes_on;
}

blow_part_end hitmu_disease(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // diseasemu is asked first, so its message or sickness comes even to an invulnerable hero, who
    // is then spared the damage.
    if (!diseasemu(b.mdat) || u_invulnerable()) {
        b.dmg = 0;
    }
    return blow_goes_on;
}

blow_part_end hitmu_rot(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (b.mtmp->cancelled) {
        return blow_goes_on;
    }
    if (hero_form_is(PM_LEATHER_GOLEM) || hero_form_is(PM_WOOD_GOLEM)) {
        You("腐った！");
        ugolemdestroy();
        return blow_goes_on;
    }
    hurtarmor(DAMAGE_ROT);
    return blow_goes_on;
}

blow_part_end hitmu_seduction(hitmu_blow &b) {
    // Only a full match counts, a result of exactly 1. Nothing is told here if it fails, and the
    // blow goes on with its damage.
    if (could_seduce(b.mtmp, &youmonst, b.mattk) == 1 && !b.mtmp->cancelled) {
        if (doseduce(b.mtmp)) {
            return blow_ends(BLOW_ATTACKER_LEFT);
        }
    }
    return blow_goes_on;
}

blow_part_end hitmu_death(hitmu_blow &b) {
    pline("%sは死の腕をのばした．", Monnam(b.mtmp));
    if (is_undead(hero_form())) {
        pline("今のは死の宣告だったのかな？");
        return blow_goes_on;
    }
    // Of twenty outcomes three kill, twelve drain the maximum and five do nothing. Magic
    // resistance turns the three deadly ones into drains, making fifteen.
    switch (rn2(20)) {
    case 19:
    case 18:
    case 17:
        if (!hero_magic_resistant()) {
            killer_format = KILLED_BY;
            killer = "死の宣告で";
            done(DIED);
            // Reached only if done() returned because the hero was saved, and the blow then takes
            // nothing more.
            b.dmg = 0;
            break;
        }
        [[fallthrough]];
    default:
        You_feel("生きる力が奪われていくような気がした．．．");
        b.permdmg = true;
        break;
    case 4:
    case 3:
    case 2:
    case 1:
    case 0:
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
        }
        pline("運のよいことになんともなかった！");
        b.dmg = 0;
        break;
    }
    return blow_goes_on;
}

blow_part_end hitmu_pestilence(hitmu_blow &b) {
    pline("%sは腕をのばした，あなたは悪寒を感じた．", Monnam(b.mtmp));
    (void)diseasemu(b.mdat);
    // The sickness call's answer is not used, so a hero who resists the disease still takes the
    // damage. Only invulnerability clears it.
    if (u_invulnerable()) {
        b.dmg = 0;
    }
    return blow_goes_on;
}

blow_part_end hitmu_famine(hitmu_blow &b) {
    pline("%sは腕を伸ばした，あなたの体はしなびた．", Monnam(b.mtmp));
    exercise(A_CON, false);
    if (!is_fainted()) {
        // Takes 40 to 79 points of nourishment on top of the damage, but not from a hero who has
        // already fainted.
        morehungry(rn2(40) + 40);
    }
    return blow_goes_on;
}

blow_part_end hitmu_sliming(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (!b.uncancelled) {
        return blow_goes_on;
    }
    if (flaming(hero_form())) {
        pline("スライムは焼け落ちた！");
        b.dmg = 0;
    } else if (hero_unchanging() || hero_form_is(PM_GREEN_SLIME)) {
        You("影響を受けない．");
        b.dmg = 0;
    } else if (u.props[prop::slimed].intrinsic) {
        pline("ウゲェー！");
    } else {
        You("非常に気分が悪い．");
        set_itimeout(&u.props[prop::slimed].intrinsic, 10);
        // The cause is read only when the count of ten runs out, long after this call, so the text
        // needs static storage.
        static char cause[128];
        delayed_killer = keep_text(cause, sizeof cause, "%sの攻撃で", mon_nam(b.mtmp));
        flags.status_dirty = 1;
    }
    return blow_goes_on;
}

blow_part_end hitmu_calming(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (b.uncancelled) {
        docalm();
    }
    return blow_goes_on;
}

blow_part_end hitmu_disenchant(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (b.uncancelled) {
        object *obj = some_armor(&youmonst);
        if (obj && drain_item(obj)) {
            Your("%sから魔力が消えた．", xname(obj));
        }
    }
    return blow_goes_on;
}

blow_part_end hitmu_polymorph(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // The new shape is in place before hitmu goes on, so it is the new form that takes the damage.
    // hitmu kept the old form and gives that one to passiveum.
    if (b.uncancelled && !hero_unchanging() && !hero_magic_resistant()) {
        if (flags.verbose) {
            You("奇形な変化をしはじめた！");
        }
        polyself(0);
    }
    return blow_goes_on;
}

blow_part_end hitmu_corrosion(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (!b.mtmp->cancelled) {
        hurtarmor(DAMAGE_CORROSION);
    }
    return blow_goes_on;
}

blow_part_end hitmu_tickling(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    if (b.uncancelled && multi >= 0 && !rn2(3)) {
        hold_still(b.mtmp, "身の毛のよだつ触手に身体をまさぐられた！", "容赦なくくすぐられた！",
                   "容赦なく%sにくすぐられた！", true);
    }
    return blow_goes_on;
}

blow_part_end hitmu_amulet_theft(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // Only a hero carrying one of the special items is at risk, and then one blow in twenty tries
    // to take it.
    if ((u.carried_specials & (UC_AMULET | UC_BELL | UC_BOOK | UC_MENORAH | UC_QUESTART)) &&
        !rn2(20)) {
        stealamulet(b.mtmp);
    }
    return blow_goes_on;
}

blow_part_end hitmu_curse(hitmu_blow &b) {
    hitmsg(b.mtmp, b.mattk);
    // A gremlin curses only by night. Otherwise one blow in ten works, and only cancellation is
    // asked about, not the hero's armour.
    if ((b.mtmp->species_number == PM_GREMLIN && !night()) || b.mtmp->cancelled || rn2(10)) {
        return blow_goes_on;
    }
    if (flags.sound) {
        if (hero_blind()) {
            You_hear("笑い声を聞いた．");
        } else {
            pline("%sはクスクス笑った．", Monnam(b.mtmp));
        }
    }
    if (hero_form_is(PM_CLAY_GOLEM)) {
        pline("いくつかの文字があなたの頭から消えた！");
        ugolemdestroy();
        return blow_goes_on;
    }
    attrcurse();
    return blow_goes_on;
}

blow_part_end hitmu_other(hitmu_blow &b) {
    // magic missile, disintegration, digestion, hallucination and the unused kinds do
    // nothing in a blow
    b.dmg = 0;
    return blow_goes_on;
}

// Each damage kind's part of the blow, in the order the kinds are told.
constexpr damage_part<hitmu_blow> hitmu_parts[] = {
    {DAMAGE_PHYSICAL, hitmu_physical},
    {DAMAGE_FIRE, hitmu_fire},
    {DAMAGE_COLD, hitmu_cold},
    {DAMAGE_SLEEP, hitmu_sleep},
    {DAMAGE_SHOCK, hitmu_shock},
    {DAMAGE_STR_POISON, hitmu_str_poison},
    {DAMAGE_DEX_POISON, hitmu_str_poison},
    {DAMAGE_CON_POISON, hitmu_str_poison},
    {DAMAGE_ACID, hitmu_acid},
    {DAMAGE_BLINDING, hitmu_blinding},
    {DAMAGE_STUN, hitmu_stun},
    {DAMAGE_SLOW, hitmu_slow},
    {DAMAGE_PARALYSIS, hitmu_paralysis},
    {DAMAGE_LEVEL_DRAIN, hitmu_level_drain},
    {DAMAGE_ENERGY_DRAIN, hitmu_energy_drain},
    {DAMAGE_LEG_WOUNDING, hitmu_leg_wounding},
    {DAMAGE_PETRIFICATION, hitmu_petrification},
    {DAMAGE_STICKING, hitmu_sticking},
    {DAMAGE_GOLD_THEFT, hitmu_gold_theft},
    {DAMAGE_ITEM_THEFT, hitmu_item_theft},
    {DAMAGE_CHARM_THEFT, hitmu_item_theft},
    {DAMAGE_TELEPORT, hitmu_teleport},
    {DAMAGE_RUST, hitmu_rust},
    {DAMAGE_CONFUSION, hitmu_confusion},
    {DAMAGE_HEALING, hitmu_healing},
    {DAMAGE_WRAP, hitmu_wrap},
    {DAMAGE_LYCANTHROPY, hitmu_lycanthropy},
    {DAMAGE_BRAIN_EATING, hitmu_brain_eating},
    {DAMAGE_DISEASE, hitmu_disease},
    {DAMAGE_ROT, hitmu_rot},
    {DAMAGE_SEDUCTION, hitmu_seduction},
    {DAMAGE_DEATH, hitmu_death},
    {DAMAGE_PESTILENCE, hitmu_pestilence},
    {DAMAGE_FAMINE, hitmu_famine},
    {DAMAGE_SLIMING, hitmu_sliming},
    {DAMAGE_CALMING, hitmu_calming},
    {DAMAGE_DISENCHANT, hitmu_disenchant},
    {DAMAGE_POLYMORPH, hitmu_polymorph},
    {DAMAGE_CORROSION, hitmu_corrosion},
    {DAMAGE_TICKLING, hitmu_tickling},
    {DAMAGE_AMULET_THEFT, hitmu_amulet_theft},
    {DAMAGE_CURSE, hitmu_curse},
    // kinds that do nothing of their own in this kind of blow
    {DAMAGE_MAGIC_MISSILE, hitmu_other},
    {DAMAGE_DISINTEGRATION, hitmu_other},
    {DAMAGE_DIGESTION, hitmu_other},
    {DAMAGE_HALLUCINATION, hitmu_other},
    {DAMAGE_CLERICAL, hitmu_other},
    {DAMAGE_MAGE, hitmu_other},
    {DAMAGE_RANDOM_BREATH, hitmu_other},
};

} // namespace

bool monster_blow_on_hero_has_part(int kind) {
    // Looks only for a row in the table, so the kinds listed with hitmu_other count as known. A
    // kind with no row gives false, though hitmu would still handle it by the same fallback.
    return has_damage_part(hitmu_parts, kind);
}

// Carries one landed blow from start to finish: it reveals the attacker, rolls the damage, runs
// the handler for the damage kind, then reduces and applies what is left and lets the hero's form
// answer. The result tells attack_loop whether the attacker can go on.
int hitmu(monster *mtmp, const attack_entry *mattk) {
    const species *mdat = mtmp->form;
    const species *olduasmon = hero_form();
    bool permdmg = false;

    if (!canspotmon(mtmp)) {
        map_invisible(mtmp->x, mtmp->y);
    }
    // Striking gives a hider away. The flag is cleared in any case, but the message and redrawing
    // are skipped when telepathy already showed it.
    if ((hides_under(mdat) || mdat->mlet == S_EEL) && mtmp->hidden) {
        mtmp->hidden = 0;
        if (!monster_sensed_by_telepathy(mtmp)) {
            object *obj = level.object_grid[mtmp->x][mtmp->y];
            if (obj && hero_blind() && !obj->look_known) {
                pline("%sが何かの下に隠れている！", Amonnam(mtmp));
            } else if (is_pool(mtmp->x, mtmp->y) && !u_underwater()) {
                pline("%sが水中に隠れている！", Amonnam(mtmp));
            } else if (obj) {
                pline("%sが%sの下に隠れている！", Amonnam(mtmp), doname(obj));
            }
            newsym(mtmp->x, mtmp->y);
        }
    }

    int dmg = d(mattk->dice, mattk->sides);
    if (is_undead(mdat) && midnight()) {
        dmg += d(mattk->dice, mattk->sides);
    }
    // With armour protection 0 the effect gets through every time, with 1 two times in three, with
    // 2 once in three. With 3 or more only the last draw is left, one time in fifty. A cancelled
    // attacker has no special effect at all.
    const bool uncancelled = !mtmp->cancelled && (rn2(3) >= magic_negation(&youmonst) || !rn2(50));
    int res;

    // Filled in the order in which the struct lists its fields, so the two have to change
    // together. The handlers work on this copy, and damage and drain are read back afterwards.
    hitmu_blow b{mtmp, mattk, mdat, uncancelled, dmg, permdmg};
    const blow_part_end ended = run_damage_part(hitmu_parts, mattk->damage, b, hitmu_other);
    dmg = b.dmg;
    permdmg = b.permdmg;
    // A handler that stops the blow skips everything below: no damage, no answer from the hero's
    // form and no further use of the attacker, which may be gone.
    if (ended.next == blow_next::stops) {
        return ended.result;
    }

    // A handler may have taken hit points itself, as the brain eater does, so death is settled
    // before any more damage is worked out.
    if (u.hp < 1) {
        done_in_by(mtmp);
    }

    if (dmg && u.ac < -10) {
        // At armour class -11 this gives 1, at -20 it gives 10 / 5 + 1 = 3, and from -55 on it
        // stays at 10. A roll up to that is taken off, but at least 1 point of damage remains.
        int cut = (-10 - u.ac) / 5 + 1;
        cut = cut < 1 ? 1 : cut > 10 ? 10 : cut;
        dmg -= rnd(cut);
        if (dmg < 1) {
            dmg = 1;
        }
    }
    if (dmg) {
        if (hero_half_physical_damage()) {
            // The two reductions do not add up: a hero who already takes half gains nothing more
            // from the mitre.
            dmg = (dmg + 1) / 2;
        } else if ((urole.malenum == PM_PRIEST) && uarmh &&
                   uarmh->artifact == ART_MITRE_OF_HOLINESS &&
                   (is_undead(mdat) || is_demon(mdat))) {
            dmg = (dmg + 1) / 2;
        }
        if (permdmg) {
            // Death takes some of the most the hero can have
            int perm = rn2(dmg / 2 + 1);
            // At level 10 with 20 damage the draw gives 0 to 10. A maximum of 60 adds 5, one of
            // 120 adds 10, and above 250, or in another form, the whole 20 is lost.
            if (upolyd() || u.hp_max > 25 * u.exp_level) {
                perm = dmg;
            } else if (u.hp_max > 10 * u.exp_level) {
                perm += dmg / 2;
            } else if (u.hp_max > 5 * u.exp_level) {
                perm += dmg / 4;
            }
            int32_t *hpmax = upolyd() ? &u.poly_hp_max : &u.hp_max;
            // The maximum is not pushed below the hero's level, or below the form's level if that
            // is lower. One that is already under this floor is left as it is.
            int floor =
                upolyd() ? (mlevel(hero_form()) < u.exp_level ? mlevel(hero_form()) : u.exp_level)
                         : u.exp_level;
            if (*hpmax - perm > floor) {
                *hpmax -= perm;
            } else if (*hpmax > floor) {
                *hpmax = floor;
            }
            flags.status_dirty = 1;
        }
        mdamageu(mtmp, dmg);
    }

    // The attacker may have died during its own blow, and then there is no one left for the form
    // to answer. Otherwise the answer comes only if damage was done.
    if (mtmp->hp <= 0) {
        res = BLOW_ATTACKER_DIED;
    } else if (dmg) {
        res = passiveum(olduasmon, mtmp, mattk);
    } else {
        res = BLOW_HIT;
    }
    stop_occupation();
    return res;
}

// Makes a tame copy of the hero's present form and shares the hit points with it. Null means that
// nothing was changed, and the caller then gives no message about splitting.
monster *cloneu() {
    // One point cannot be divided between two, and a hero in his own shape does not split.
    if (u.poly_hp <= 1 || !upolyd()) {
        return nullptr;
    }
    int mndx = monsndx(hero_form());
    if (mvitals[mndx].mvflags & VITALS_EXTINCT) {
        return nullptr;
    }
    monster *mon = makemon(&mons[mndx], u.x, u.y,
                           creation_flag::no_inventory | creation_flag::with_pet_extension);
    if (!mon) {
        return nullptr;
    }
    // Later steps use the record that christen_monst returns, not the one passed in.
    mon = christen_monst(mon, plname);
    initedog(mon);
    mon->experience_level = static_cast<uint8_t>(mlevel(hero_form()));
    mon->hp_max = u.poly_hp_max;
    // The clone gets half rounded down and the hero keeps the rest: 11 becomes 5 and 6. Both keep
    // the same maximum, so splitting does not create hit points.
    mon->hp = u.poly_hp / 2;
    u.poly_hp -= mon->hp;
    flags.status_dirty = 1;
    return mon;
}

// ---- texts of hits and misses ----------------------------------------------------------------

void hitmsg(monster *mtmp, const attack_entry *mattk) {
    int compat = could_seduce(mtmp, &youmonst, mattk);
    // A possible seducer smiles or speaks instead of striking, unless it is cancelled or resting
    // on its special timer. This is only text; the blow goes on in the handler that called.
    if (compat && !mtmp->cancelled && !mtmp->special_timer) {
        pline("%sはあなたに%s%s．", Monnam(mtmp), compat == 2 ? "魅了的に" : "誘惑的に",
              hero_blind() ? "語りかけた" : "微笑んだ");
        return;
    }
    switch (mattk->kind) {
    case ATTACK_CLAW:
        pline("%sは引っかいた！", Monnam(mtmp));
        break;
    case ATTACK_BITE:
        pline("%sは噛みついた！", Monnam(mtmp));
        break;
    case ATTACK_KICK:
        pline("%sは蹴とばした%s", Monnam(mtmp), thick_skinned(hero_form()) ? "．" : "！");
        break;
    case ATTACK_BUTT:
        pline("%sは頭突きをくらわした！", Monnam(mtmp));
        break;
    case ATTACK_TOUCH:
        pline("%sはあなたに触れた！", Monnam(mtmp));
        break;
    case ATTACK_STING:
        pline("%sは突きさした！", Monnam(mtmp));
        break;
    case ATTACK_EXPLODE:
    case ATTACK_EXPLODE_DEATH:
        pline("%sは爆発した！", Monnam(mtmp));
        break;
    case ATTACK_TENTACLE:
        pline("%sの触手があなたの体液を吸いとった！", Monnam(mtmp));
        break;
    // Multiplying is not an attack on the hero, so there is nothing to tell.
    case ATTACK_MULTIPLY:
        break;
    default:
        pline("%sの攻撃は命中した！", Monnam(mtmp));
        break;
    }
}

void missmu(monster *mtmp, int tohit, int roll, const attack_entry *mattk) {
    // An attack lands when the value exceeds the roll, so an equal roll is the narrowest miss. It
    // is told as such without crediting any armour.
    const bool nearmiss = roll == tohit;
    object *blocker = nullptr;
    bool divine = false;
    if (!nearmiss) {
        // the worn piece that turned the blow
        int total = tohit;
        // Adds the worn pieces one by one and credits the one that lifts the sum past the roll.
        // With 10 against a roll of 13, a shirt worth 1 gives 11 and body armour worth 5 gives 16,
        // so the body armour is named.
        auto try_piece = [&](object *piece) {
            if (piece) {
                total += arm_bonus(piece);
                if (roll < total) {
                    blocker = piece;
                }
            }
        };
        try_piece(uarmu);
        if (total <= roll) {
            try_piece(uarm);
        }
        // Gloves, boots and helmet are tried only now and then, but without asking if the blow is
        // already accounted for. When tried, they can take the credit from shirt or body armour.
        if (uarmg && !rn2(10)) {
            try_piece(uarmg);
        }
        if (uarmf && !rn2(10)) {
            try_piece(uarmf);
        }
        if (uarmh && !rn2(5)) {
            try_piece(uarmh);
        }
        if (total <= roll) {
            try_piece(uarmc);
        }
        if (total <= roll) {
            try_piece(uarms);
        }
        // Divine protection is considered last, when the armour alone does not explain the miss.
        if (total <= roll && roll < total + u.divine_protection) {
            divine = true;
        }
    }
    if (!canspotmon(mtmp)) {
        map_invisible(mtmp->x, mtmp->y);
    }
    if (could_seduce(mtmp, &youmonst, mattk) && !mtmp->cancelled) {
        pline("%sは友好的なふりをしている．", Monnam(mtmp));
    } else {
        if (!flags.verbose || (!nearmiss && !blocker && !divine)) {
            pline("%sの攻撃ははずれた．", Monnam(mtmp));
        } else if (divine) {
            pline("%sの攻撃は黄金色のかすみによってさえぎられた．", Monnam(mtmp));
        } else if (blocker) {
            Your("%sが%sの攻撃を%s．", simple_typename(blocker->kind), mon_nam(mtmp),
                 rn2(2) ? "防いだ" : "はじいた");
        } else {
            pline("%sの攻撃は空を切った．", Monnam(mtmp));
        }
        // the wielded weapon stays wielded: only its wear is told here
        object *mwep = mtmp->wielded;
        // An unworn weapon is not at risk. With erosion 3 the bound is 15 / 2 = 7, so a miss in
        // sight of the hero damages it on rolls 1 to 6 of 100. Its enchantment does not go below
        // -5 in this way.
        if (mwep && rnd(100) < (mwep->erosion * 5) / 2 && can_see_monster(mtmp)) {
            if (mwep->enchantment <= -5) {
                pline("%sの%sはひどく傷んでいる！", Monnam(mtmp), xname(mwep));
            } else {
                mwep->enchantment--;
                pline("%sの%sはさらに傷んだ！", Monnam(mtmp), xname(mwep));
            }
        }
    }
    stop_occupation();
}

void wildmiss(monster *mtmp, const attack_entry *mattk) {
    if (!flags.verbose || !pos_in_sight(mtmp->x, mtmp->y)) {
        return;
    }
    // Only attacks meant to charm or seduce are told as a failed approach. Other attacks of the
    // same monster get the ordinary words.
    const int seduce = (mattk->damage == DAMAGE_CHARM_THEFT || mattk->damage == DAMAGE_SEDUCTION)
                           ? could_seduce(mtmp, &youmonst, mattk)
                           : 0;
    const bool compat = seduce != 0;
    const bool invis = hero_invisible();
    // There are three reasons to aim at the wrong square, tested in this order: not seeing the
    // hero, a displaced image, and the water. If none applies, the monster should have known the
    // place, and impossible() reports it.
    if (!mtmp->can_see || (invis && !perceives(mtmp->form))) {
        if (compat) {
            pline("%sはあなたに触れようとして空を切った！", Monnam(mtmp));
            return;
        }
        switch (rn2(3)) {
        case 0: {
            const species *p = mtmp->form;
            // The verbs are kept in their dictionary form, because jpast turns them into the past
            // when the message is built.
            const char *verb = mattk->kind == ATTACK_BITE   ? "噛みつく"
                               : mattk->kind == ATTACK_KICK ? "蹴とばす"
                               : (mattk->kind == ATTACK_STING || mattk->kind == ATTACK_BUTT ||
                                  (nohands(p) && (p->flags1 & BODY_NO_LIMBS)))
                                   ? "突進する"
                                   : "振り回す";
            pline("%sは激しく%sが，はずした！", Monnam(mtmp), jpast(verb));
            break;
        }
        case 1:
            pline("%sの攻撃はあなたの脇腹をかすめた．", Monnam(mtmp));
            break;
        default:
            pline("%sは%sを打ちつけた！", Monnam(mtmp), u_underwater() ? "水" : "何もないところ");
            break;
        }
    } else if (u_has(prop::displaced)) {
        if (compat) {
            pline("%sは%sあなたの幻影に対して%s微笑んだ．．．", Monnam(mtmp), invis ? "透明な" : "",
                  seduce == 2 ? "魅力的に" : "誘惑的に");
        } else {
            pline("%sはあなたの%s幻影を攻撃して空振りした！", Monnam(mtmp), invis ? "透明な" : "");
        }
    } else if (u_underwater()) {
        if (compat) {
            pline("%sはあなたの歪んだ幻影の方へ向かった．", Monnam(mtmp));
        } else {
            pline("%sは水の反射に惑わされ，はずした！", Monnam(mtmp));
        }
    } else {
        impossible("%s attacks you without knowing your location?", mtmp->form->mname);
    }
}

// ---- damage and defences ---------------------------------------------------------------------

void mdamageu(monster *mtmp, int n) {
    // Zero damage is told as not being hurt, so callers that want silence, such as fire_gaze and
    // hitmu, test for it before calling.
    if (u_invulnerable() || n == 0) {
        pline("あなたは傷つかない．");
        return;
    }
    long dmg = n;
    // A tame attacker hits twice as hard while the primal roar is in use. The null test comes
    // first, since damage may have no monster behind it.
    if (mtmp && mtmp->tameness && tech_inuse(T_PRIMAL_ROAR)) {
        dmg *= 2;
    }
    if (flags.showdmg) {
        pline("[%ld pts.]", dmg);
    }
    flags.status_dirty = 1;
    // the counters never wrap, however large the blow
    auto take = [dmg](int32_t &hp) {
        long left = static_cast<long>(hp) - dmg;
        hp = static_cast<int32_t>(left < -1000000 ? -1000000 : left > INT32_MAX ? INT32_MAX : left);
    };
    // The form takes the blow in place of the hero. What exceeds its hit points is not carried
    // over: 20 damage to a form with 3 ends the form and takes nothing from u.hp here.
    if (upolyd()) {
        take(u.poly_hp);
        if (u.poly_hp < 1) {
            // A hero who controls polymorph loses a level of the form every time this happens,
            // others one time in three.
            if (u_has(prop::polymorph_control) || !rn2(3)) {
                lose_form_level();
            }
            rehumanize();
        }
        return;
    }
    take(u.hp);
    if (u.hp < 1) {
        if (mtmp) {
            done_in_by(mtmp);
        } else {
            done(DIED);
        }
    }
}

// The best single piece counts, not the sum, so pieces with 1, 2 and 1 give 2. Items without
// protection leave the result at 0.
int magic_negation(monster *mon) {
    int mc = 0;
    auto consider = [&mc](const object *o) {
        if (o && objects[o->kind].bonus2 > mc) {
            mc = objects[o->kind].bonus2;
        }
    };
    // The hero's armour is reached through the global pointers, a monster's through its worn
    // slots. The saddle is looked at only for monsters.
    if (mon == &youmonst) {
        for (const object *o : {uarm, uarmc, uarmh, uarmu, uarmg, uarmf, uarms}) {
            consider(o);
        }
    } else {
        for (uint32_t slot : {WORN_BODY_ARMOR, WORN_CLOAK, WORN_HELMET, WORN_SHIRT, WORN_GLOVES,
                              WORN_BOOTS, WORN_SHIELD, WORN_SADDLE}) {
            consider(which_armor(mon, slot));
        }
    }
    return mc;
}

bool u_slip_free(monster *mtmp, const attack_entry *mattk) {
    // The outermost layer decides whether a grip slides off: cloak, then body armour, then shirt.
    // An attack on the brain meets only the helmet, and with none there is nothing to slip on.
    object *obj = uarmc ? uarmc : uarm ? uarm : uarmu;
    if (mattk->damage == DAMAGE_BRAIN_EATING) {
        obj = uarmh;
    }
    // A greased piece or an oilskin cloak saves the hero every time, but a cursed one fails one
    // time in three.
    if (obj && (obj->greased || obj->kind == OILSKIN_CLOAK) && (!obj->cursed || rn2(3))) {
        const char *name = (obj->greased || objects_flag(obj->kind, KF_KIND_KNOWN))
                               ? xname(obj)
                               : cloak_simple_name(obj);
        pline("%sは%sとしたが，%s%sで滑った！", Monnam(mtmp),
              mattk->damage == DAMAGE_WRAP ? "あなたに巻きつこう" : "あなたを掴もう",
              obj->greased ? "油の塗られた" : "滑りやすい", name);
        // Grease is worn off half the time it helps, while an oilskin cloak keeps its quality. The
        // inventory window shows the grease, so it is refreshed.
        if (obj->greased && !rn2(2)) {
            pline("脂は落ちてしまった．");
            obj->greased = 0;
            if (windowprocs.win_update_inventory) {
                win_update_inventory();
            }
        }
        return true;
    }
    // Free action gives a second chance when the clothing did not help.
    if (hero_free_action() && rnl(10) <= 4) {
        pline("%sはあなた%sが，あなたは素早く振りほどいた！", Monnam(mtmp),
              mattk->damage == DAMAGE_WRAP ? "に巻きついた" : "を掴んだ");
        return true;
    }
    return false;
}

void hurtarmor(int attk) {
    const int hurt = attk == DAMAGE_RUST        ? ERODE_RUST
                     : attk == DAMAGE_CORROSION ? ERODE_CORRODE
                                                : ERODE_ROT;
    // until a piece is hit; the body slot always ends it
    for (;;) {
        // An empty slot, or a piece that rust_dmg reports as untouched, leads to another draw. The
        // loop ends because one draw in five picks the body, which returns even when nothing is
        // worn there.
        object *target = nullptr;
        switch (rn2(5)) {
        case 0:
            target = uarmh;
            break;
        case 1:
            // Only the outermost body layer is exposed, so a cloak shields the armour beneath it
            // and the armour shields the shirt.
            if (object *body = uarmc ? uarmc : uarm ? uarm : uarmu) {
                (void)rust_dmg(body, xname(body), hurt, true, &youmonst);
            }
            return;
        case 2:
            target = uarms;
            break;
        case 3:
            target = uarmg;
            break;
        default:
            target = uarmf;
            break;
        }
        if (target && rust_dmg(target, xname(target), hurt, false, &youmonst)) {
            return;
        }
    }
}

bool diseasemu(const species *mdat) {
    if (hero_resists_sickness()) {
        You_feel("すこし気分が悪くなったような気がした．");
        return false;
    }
    // A sick hero gets worse: with 15 turns left the new time is 15 / 3 + 1 = 6. A healthy one
    // with constitution 15 gets 20 to 34 turns.
    const uint32_t sick = u.props[prop::sick].intrinsic & PROP_TIMEOUT;
    make_sick(sick ? sick / 3 + 1 : rn2(acurr(A_CON)) + 20, jtrns_mon(mdat->mname), true,
              SICK_NONVOMITABLE);
    return true;
}

const char *mpoisons_subj(monster *mtmp, const attack_entry *mattk) {
    switch (mattk->kind) {
    case ATTACK_WEAPON: {
        object *mwep = mtmp == &youmonst ? uwep : mtmp->wielded;
        // The weapon is named only if it carries poison; otherwise the message speaks of the
        // attack in general.
        return mwep && mwep->trapped ? "武器" : "攻撃";
    }
    case ATTACK_BITE:
        return "噛みつき";
    case ATTACK_TOUCH:
        return "接触";
    case ATTACK_GAZE:
        return "にらみ";
    default:
        return "突きさし";
    }
}

void u_slow_down() {
    // Removes the hero's own speed entirely, including any that was running on a timer. If the
    // hero is still fast after that, the speed comes from elsewhere and the words say so.
    u.props[prop::fast].intrinsic = 0;
    if (!u_has(prop::fast)) {
        You("動きが遅くなった．");
    } else {
        Your("速さは自前のものではなくなったようだ．");
    }
    exercise(A_DEX, false);
}

// ---- gazes ---------------------------------------------------------------------------------

namespace {

// A gaze that goes astray: at a displaced hero's image, or beside a hero who is invisible even
// to himself, each with `odds` in 3, then three times in four anyway. True when it missed.
bool gaze_goes_astray(monster *mtmp) {
    const bool blind = hero_blind();
    // An ordinary hero is met one time in four. A displaced one is met 1/3 * 1/4, one time in
    // twelve. The message about being stared at comes only once every chance to miss is past.
    if (u.props[prop::displaced].extrinsic && rn2(3)) {
        if (!blind) {
            pline("%sはあなたの幻影を睨みつけた！", Monnam(mtmp));
        }
        return true;
    }
    if ((hero_invisible_to_self() && rn2(3)) || rn2(4)) {
        if (!blind) {
            pline("%sはあなたのいるあたりを睨みつけたがはずれた！", Monnam(mtmp));
        }
        return true;
    }
    if (!blind) {
        pline("%sはあなたを真っ向から睨みつけた！", Monnam(mtmp));
    }
    return false;
}

// The hero's reflector throws the gaze back: true when it went on to the gazer (its own
// reflector did not send it back once more).
bool gaze_thrown_back(monster *mtmp) {
    const bool blind = hero_blind();
    // A blind hero sees no reflection, so nothing is told and mon_reflects gets no text either.
    // The name is copied out first, so that it stays whole while ureflects builds its message.
    if (!blind) {
        char name[LINE_SIZE];
        std::snprintf(name, sizeof name, "%s", Monnam(mtmp));
        (void)ureflects("%sの睨みはあなたの%sによって反射した．", name);
    }
    return !mon_reflects(mtmp, blind ? nullptr : "睨みは%sの%sで再び反射された！");
}

int medusa_gaze(monster *mtmp, bool seen, bool gazer_in_line) {
    if (mtmp->cancelled || !mtmp->can_see) {
        if (seen) {
            pline("%sは%s．", Monnam(mtmp),
                  mtmp->cancelled && mtmp->form == &mons[PM_MEDUSA]
                      ? "それほど醜くないことに気がついた"
                      : "無意味ににらんだ");
        }
        return 0;
    }
    // Only a gazer in Medusa's own form is thrown back here, and it needs an open line. Its own
    // reflection, or not seeing the hero, ends the matter with no harm to either.
    if (hero_reflecting() && mtmp->form == &mons[PM_MEDUSA] && pos_could_see(mtmp->x, mtmp->y)) {
        if (seen) {
            char name[LINE_SIZE];
            std::snprintf(name, sizeof name, "%s", Monnam(mtmp));
            (void)ureflects("%sのにらみは%sで反射された．", name);
        }
        if (mon_reflects(mtmp, seen ? "にらみは%sの%sによって反射された！" : nullptr)) {
            return 0;
        }
        if (!m_canseeu(mtmp)) {
            if (seen) {
                pline("にらみが反射していることに%sは気付いていないようだ．", mon_nam(mtmp));
            }
            return 0;
        }
        if (seen) {
            pline("%sは石になった！", Monnam(mtmp));
        }
        // Set just ahead of killed(), so the death is marked as a stoning before it is carried
        // out.
        stoned = true;
        killed(mtmp);
        // The 2 reports a dead gazer and ends its round in attack_loop. A gazer that was saved
        // gives 0.
        return mtmp->hp > 0 ? 0 : 2;
    }
    // The hero has to see the gazer with an open line between them, so blindness is a protection.
    if (seen && gazer_in_line && !hero_resists_stoning()) {
        You("%sににらまれた．", mon_nam(mtmp));
        stop_occupation();
        // A form that turns into a stone golem survives the gaze. Only if that change does not
        // take place is the hero turned to stone.
        if (poly_when_stoned(hero_form()) && polymon(PM_STONE_GOLEM)) {
            return 0;
        }
        You("石になった．．．");
        static char cause[LINE_SIZE];
        killer_format = KILLED_BY;
        killer = keep_text(cause, sizeof cause, "%sのにらみで", jtrns_mon(mtmp->form->mname));
        done(STONING);
    }
    return 0;
}

// A fiery gaze burns the hero and what the hero carries.
void fire_gaze(monster *mtmp) {
    int dmg = d(2, 6);
    pline("%sは炎のにらみ攻撃をしてきた！", Monnam(mtmp));
    stop_occupation();
    // Resistance clears the damage but does not end the gaze: slime still burns off and the things
    // carried are still exposed.
    if (hero_resists_fire()) {
        pline("火はぜんぜん熱くない！");
        dmg = 0;
    }
    burn_away_slime();
    expose_items(mtmp, 20, SCROLL_CLASS, DAMAGE_FIRE);
    expose_items(mtmp, 20, POTION_CLASS, DAMAGE_FIRE);
    expose_items(mtmp, 25, SPBOOK_CLASS, DAMAGE_FIRE);
    if (dmg) {
        mdamageu(mtmp, dmg);
    }
}

// A sleeping gaze that met the hero's eyes: reflected back onto a gazer that sees the hero,
// else the hero falls asleep unless resistant.
void sleep_gaze(monster *mtmp) {
    if (hero_reflecting() && m_canseeu(mtmp)) {
        // The order matters: the gazer is put to sleep only if its own reflection did not stop the
        // returning gaze, and the message needs both that and a hero who can see.
        if (gaze_thrown_back(mtmp) && sleep_monst(mtmp, rnd(10), -1) && !hero_blind()) {
            pline("%sは突然眠りにおちた！", Monnam(mtmp));
        }
        return;
    }
    if (hero_resists_sleep()) {
        You("あくびした．");
        return;
    }
    fall_asleep(-rnd(10), true);
    if (hero_blind()) {
        You("突然眠りにおちた！");
    } else {
        You("%sによって突然眠り込んでしまった！", mon_nam(mtmp));
    }
}

// A blinding light: a longer blindness is kept, and a hero it blinds is stunned too.
void blinding_gaze(monster *mtmp, const attack_entry *mattk) {
    You("%sの光で目が見えなくなった！", mon_nam(mtmp));
    const long blnd = d(mattk->dice, mattk->sides);
    const long now = u.props[prop::blinded].intrinsic & PROP_TIMEOUT;
    // a longer blindness already upon the hero is not cut short
    make_blinded(blnd > now ? blnd : now, false);
    stop_occupation();
    if (!hero_blind()) {
        Your("%s", c_common_strings[CS_VISION_CLEARS]);
    } else {
        // Stunning for 1 to 3 more turns is added only when the light really blinded the hero.
        // Sight that clears at once gets its message instead.
        make_stunned(itimeout_incr(u.props[prop::stunned].intrinsic & PROP_TIMEOUT, d(1, 3)), true);
    }
}

// A stunning gaze; the gazer rests for a while after it.
void stunning_gaze(monster *mtmp) {
    const int stun = d(2, 6);
    // gazemu asks for a timer of zero before this gaze works again. The rest is as long as the
    // stun added, 2 to 12 turns, plus 0 to 5 more.
    mtmp->special_timer += stun + rn2(6);
    pline("%sは冷たいまなざしをあなたに向けた！", Monnam(mtmp));
    make_stunned(itimeout_incr(u.props[prop::stunned].intrinsic & PROP_TIMEOUT, stun), true);
    stop_occupation();
}

// A confusing gaze; the gazer rests for a while after it.
void confusing_gaze(monster *mtmp) {
    const int conf = d(3, 4);
    mtmp->special_timer += conf + rn2(6);
    if (hero_confused()) {
        You("ますます混乱した．");
    } else {
        pline("%sのにらみであなたは混乱した！", mon_nam(mtmp));
    }
    make_confused(itimeout_incr(u.props[prop::confusion].intrinsic & PROP_TIMEOUT, conf), false);
    stop_occupation();
}

// A paralysing stare, which free action shakes off.
void paralysing_gaze(monster *mtmp) {
    pline("%sはあなたを凝視した！", Monnam(mtmp));
    if (hero_free_action()) {
        You("一瞬硬直した．");
    } else {
        You("%sによって硬直した！", mon_nam(mtmp));
        // The stare holds for 1 to 4 turns, shorter than the paralysing blow's 1 to 10.
        paralyse(rnd(4));
        exercise(A_DEX, false);
    }
}

// The death gaze that met the hero's eyes: reflected, it kills the gazer that sees the hero;
// else it kills a hero who is neither undead nor resistant. As gazemu.
int death_gaze(monster *mtmp) {
    if (hero_reflecting() && m_canseeu(mtmp)) {
        // When the gazer's own reflector turns the gaze again it ends there; it does not come back
        // at the hero.
        if (!gaze_thrown_back(mtmp)) {
            return 0;
        }
        pline("%sは自らの死の睨みによって死んだ！", Monnam(mtmp));
        killed(mtmp);
        return mtmp->hp > 0 ? 0 : 2;
    }
    if (is_undead(hero_form())) {
        pline("死の睨みってなんだい？");
    } else if (hero_magic_resistant()) {
        You("一瞬震えた．．．");
    } else {
        You("死んだ．．．");
        killer_format = KILLED_BY;
        killer = "死の睨みで";
        done(DIED);
    }
    return 0;
}

} // namespace

int gazemu(monster *mtmp, const attack_entry *mattk) {
    // seen means that the hero sees the gazer, and nearly every gaze needs it. It is kept apart
    // from able, which is about the gazer's own sight and powers.
    const bool seen = can_see_monster(mtmp);
    const bool gazer_in_line = pos_could_see(mtmp->x, mtmp->y);
    const bool able = !mtmp->cancelled && mtmp->can_see;
    // A gazer still resting after a stunning or confusing gaze has a timer above zero, and most of
    // the other kinds wait for it as well.
    const bool idle = mtmp->special_timer == 0;

    // each kind's chance is drawn only when the gazer is able to gaze at all
    switch (mattk->damage) {
    case DAMAGE_PHYSICAL:
        if (able && seen && idle && rn2(3) && !gaze_goes_astray(mtmp)) {
            pline("あなたは激痛を伴う傷をつけられた！");
            mdamageu(mtmp, d(3, 8));
        }
        break;
    case DAMAGE_FIRE:
        if (able && seen && gazer_in_line && idle && rn2(5)) {
            fire_gaze(mtmp);
        }
        break;
    case DAMAGE_SLEEP:
        if (able && seen && idle && rn2(3) && !gaze_goes_astray(mtmp)) {
            sleep_gaze(mtmp);
        }
        break;
    case DAMAGE_STR_POISON:
        if (able && seen && idle && rn2(5)) {
            pline("%sはあなたの目を凝視した．．．", Monnam(mtmp));
            poisoned("睨み", A_STR, jtrns_mon(mtmp->form->mname), 30);
        }
        break;
    case DAMAGE_BLINDING:
        // The light does not need the gazer to see or to be rested, only not to be cancelled. A
        // squared distance of 36 reaches six squares in a straight line.
        if (!mtmp->cancelled && seen && !resists_blnd(&youmonst) &&
            dist2(mtmp->x, mtmp->y, u.x, u.y) <= 36) {
            blinding_gaze(mtmp, mattk);
        }
        break;
    case DAMAGE_STUN:
        if (able && seen && gazer_in_line && idle && rn2(5)) {
            stunning_gaze(mtmp);
        }
        break;
    case DAMAGE_SLOW:
        if (!mtmp->cancelled && seen && mtmp->can_see &&
            (u.props[prop::fast].intrinsic & 0x07FFFFFF) && !defends(DAMAGE_SLOW, uwep) &&
            !rn2(4)) {
            u_slow_down();
        }
        // Runs whether or not the hero was slowed, so this gaze interrupts the hero's work each
        // time it is tried.
        stop_occupation();
        break;
    case DAMAGE_PARALYSIS:
        if (able && multi >= 0 && seen && idle && rn2(5)) {
            paralysing_gaze(mtmp);
        }
        break;
    case DAMAGE_PETRIFICATION:
        // Passed on without the shared tests, because medusa_gaze makes its own checks and has
        // words for a gaze that fails. Its 2 means that the gazer died.
        return medusa_gaze(mtmp, seen, gazer_in_line);
    case DAMAGE_TELEPORT:
        if (able && seen && idle && rn2(5)) {
            pline("%sは瞬きしながらあなたを凝視した！", Monnam(mtmp));
            if (flags.verbose) {
                pline("自分のいる位置が突然不明確になった！");
            }
            tele();
        }
        break;
    case DAMAGE_CONFUSION:
        if (able && seen && gazer_in_line && idle && rn2(5)) {
            confusing_gaze(mtmp);
        }
        break;
    case DAMAGE_DEATH:
        if (able && seen && idle && rn2(4) && !gaze_goes_astray(mtmp)) {
            return death_gaze(mtmp);
        }
        break;
    case DAMAGE_HALLUCINATION:
    case DAMAGE_LEVEL_DRAIN:
        // these eyes work only on other monsters: at the hero they do nothing
        break;
    default:
        impossible("Gaze attack %d?", mattk->damage);
        break;
    }
    return 0;
}

bool start_stoning(const char *cause) {
    // False means that no new count was begun, because one is already running or the hero is
    // immune. A blow that called through stoned_by then goes on with its normal damage.
    if (u.props[prop::stoned].intrinsic || hero_resists_stoning()) {
        return false;
    }
    // A form that becomes a stone golem is changed at once instead of starting the count, and that
    // too is reported as false.
    if (poly_when_stoned(hero_form()) && polymon(PM_STONE_GOLEM)) {
        return false;
    }
    static char kept[128];
    // The count is set to five turns. The cause is kept in static storage until then, and a null
    // cause leaves delayed_killer null.
    set_itimeout(&u.props[prop::stoned].intrinsic, 5);
    delayed_killer = cause ? keep_text(kept, sizeof kept, "%s", cause) : nullptr;
    flags.status_dirty = 1;
    return true;
}
