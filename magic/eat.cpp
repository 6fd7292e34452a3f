// Hunger and eating: the nutrition counter and its states, the eat command and its occupation,
// corpses, tins and the food that is no food.
#include "magic/eat.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "magic/do_wear.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/were.h"
#include "persist/end.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// The meal under way or broken off. Its food pointer outlives an interruption, which is how doeat
// recognises the same object and resumes it, so whatever destroys or replaces that object must go
// through food_disappears or food_substitution.
meal_record victual;
// The tin being opened, with the turns spent and the turns needed. opentin reads the tin from here
// after each step that may replace it, because costly_tin can split one tin off a stack and store
// the new pointer.
tin_record tin;
// Raised by bite around its changes to the counter. The first bite comes from start_eating before
// the occupation is set, so without this flag lesshungry and newuhs would take it for nutrition
// gained outside a meal.
bool force_save_hs = false;

// The hero's own header tells a fainted hero by the same number.
static_assert(FAINTED == HUNGER_FAINTED);

namespace {

// The occupation's text lives as long as the meal it names.
char occupation_text[LINE_SIZE];

// The counter is a signed 32-bit number on file: adding and taking away saturate there, so a
// huge meal or a long famine never wraps it round to the other end.
int32_t clamp_nutrition(long long v) {
    if (v > INT32_MAX) {
        return INT32_MAX;
    }
    if (v < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(v);
}

// Asks the race the hero belongs to, whatever his present shape. hero_ghoul and hero_vampire below
// ask about the present shape instead, so the two kinds of test are not interchangeable.
bool race_of(int pm) {
    return urace.malenum == pm;
}

// All of these must hold for the flesh to be deadly: a valid species that petrifies, no
// resistance, and a present form that would not simply turn into another when stoned.
bool stoneable(int pm) {
    return valid_species(pm) && touch_petrifies(pm) && !hero_resists_stoning() &&
           !poly_when_stoned(hero_form());
}

bool slime_proof(const species *p) {
    int pm = monsndx(p);
    return pm == PM_FIRE_VORTEX || pm == PM_FLAMING_SPHERE || pm == PM_FIRE_ELEMENTAL ||
           pm == PM_SALAMANDER || pm == PM_GREEN_SLIME;
}

bool hero_ghoul() {
    int pm = u.species_now;
    return pm == PM_GHOUL || pm == PM_GHAST;
}

bool hero_vampire() {
    return (hero_form()->flags2 & NATURE_VAMPIRE) != 0;
}

bool carnivorous(const species *p) {
    return (p->flags1 & BODY_EATS_MEAT) != 0;
}

bool herbivorous(const species *p) {
    return (p->flags1 & BODY_EATS_PLANTS) != 0;
}

// A range test, so it depends on the metals lying next to each other in the material numbering,
// from iron to mithril.
bool is_metal_material(int mat) {
    return mat >= MAT_IRON && mat <= MAT_MITHRIL;
}

// Nutrition of the whole, untouched item. A corpse takes it from its species, and an invalid
// species gives 0, so callers that divide by this number must test for zero first.
int food_nutrition_full(const object *obj) {
    if (obj->kind == CORPSE) {
        return valid_species(obj->species) ? mons[obj->species].cnutrit : 0;
    }
    return objects[obj->kind].nutrition;
}

} // namespace

// For a corpse the locked field means that a vampire has begun to suck its blood; eatcorpse sets
// and clears it. On other kinds the field is ignored here.
bool is_drained(const object *obj) {
    return obj->kind == CORPSE && obj->locked;
}

namespace {

// The flesh that remains once the blood is gone: four fifths of the corpse. With a nutrition of
// 400 this is 320, so a vampire has only the upper 80 points to drink and the corpse counts as
// empty at 320.
int drain_part(const object *obj) {
    return valid_species(obj->species) ? 4 * mons[obj->species].cnutrit / 5 : 0;
}

// What is left of the food to eat: a partly eaten object read from a file may claim more than
// a whole one holds, and never gives more than that.
long eaten_left(const object *obj) {
    long full = food_nutrition_full(obj);
    long left = obj->eaten;
    return left > full ? (full > 0 ? full : 0) : left;
}

// The erosion field serves food as a rotten mark. start_new_meal and eatcorpse set it when a taste
// knocks the hero out, so that the next attempt on the same food is certain to go through the rot
// roll again.
bool rotten_field(const object *obj) {
    return obj->erosion != 0;
}

// The hunger state as the counter alone puts it.
uint32_t state_of_counter(int32_t n) {
    // The bounds are exclusive: 1001 is satiated but 1000 is not, 150 is already hungry, 50 weak
    // and 0 fainting. FAINTED and STARVED do not come from the counter; newuhs decides on them.
    return n > 1000 ? SATIATED : n > 150 ? NOT_HUNGRY : n > 50 ? HUNGRY : n > 0 ? WEAK : FAINTING;
}

// The state shown before the meal, held while the meal changes it silently.
bool saved_hs_held = false;
// Meaningful only while saved_hs_held is true. newuhs fills it at the first silent change of a
// meal and puts it back at the first call after the meal.
uint32_t saved_hs = 0;

} // namespace

// ================================================================ hunger

void init_uhunger() {
    u.nutrition = 900;
    u.hunger_state = NOT_HUNGRY;
}

void gethungry() {
    if (u_invulnerable()) {
        return;
    }
    const species *form = hero_form();
    int loss = 0;
    // The basic point of hunger. A sleeper pays it one time in ten, while slow digestion or a form
    // that eats neither meat nor plants is spared it entirely. The surcharges below are added
    // regardless of this test.
    if ((!u.asleep_turn || !rn2(10)) && (carnivorous(form) || herbivorous(form)) &&
        !u_has(prop::slow_digestion)) {
        loss++;
    }
    // Surcharges are split between odd and even moves, so a lasting effect costs half a point per
    // move on average: regeneration and burden on the odd ones, hunger, conflict and jewellery on
    // the even ones.
    if (moves % 2) {
        const hero_property &regen = u.props[prop::regeneration];
        if (regen.intrinsic) {
            loss++;
        } else if (regen.extrinsic & ~0x1000u) {
            // Regeneration is free when a wielded artifact is its sole outside source. The
            // comparison is for equality, so a second source, such as a ring worn along with that
            // weapon, brings the cost back.
            if (!(regen.extrinsic == WORN_WEAPON && uwep && uwep->artifact)) {
                loss++;
            }
        }
        if (near_capacity() > SLT_ENCUMBER) {
            loss++;
        }
    } else {
        if (u_has(prop::hunger)) {
            loss++;
        }
        const hero_property &conf = u.props[prop::conflict];
        if (conf.intrinsic || (conf.extrinsic & ~FROM_INVOKED_ARTIFACT)) {
            loss++;
        }
        auto ring_costs = [](const object *r) {
            // An empty finger costs nothing. A ring of a chargeable kind costs only when its
            // enchantment is not zero, so a +0 one is free; a ring of a kind without charges costs
            // whenever it is worn.
            return r && (r->enchantment || !objects_flag(r->kind, KF_CHARGEABLE));
        };
        // Each piece is charged on its own move out of twenty, so it costs one point per twenty
        // moves and the charges do not fall together. The case numbers must stay even, since this
        // branch runs on even moves only.
        switch (moves % 20) {
        case 4:
            loss += ring_costs(uleft);
            break;
        case 8:
            loss += uamul != nullptr;
            break;
        case 12:
            loss += ring_costs(uright);
            break;
        case 16:
            loss += (u.carried_specials & UC_AMULET) != 0;
            break;
        default:
            break;
        }
    }
    u.nutrition = clamp_nutrition(static_cast<long long>(u.nutrition) - loss);
    newuhs(true);
}

// The counterpart of lesshungry for sudden losses, such as the 1000 points that vomiting costs in
// choke. It reports with incr set to true, so the messages speak of growing hunger.
void morehungry(int n) {
    u.nutrition = clamp_nutrition(static_cast<long long>(u.nutrition) - n);
    newuhs(true);
}

void lesshungry(int n) {
    // Tells nutrition taken in a meal from nutrition that comes otherwise. eatspecial borrows the
    // eatfood occupation for the same reason, so that a thing eaten in one gulp is judged as a
    // meal here.
    bool eating = occupation == eatfood || force_save_hs;
    u.nutrition = clamp_nutrition(static_cast<long long>(u.nutrition) + n);
    if (u.nutrition >= 2000) {
        if (eating) {
            // Within a meal only a hero who was satiated when it began can choke. Should he
            // survive, reset_eat merely asks for a stop, and the next bite carries it out.
            if (victual.may_choke) {
                choke(victual.food);
                reset_eat();
            }
        } else {
            // Outside a meal there is no may_choke to consult; choke itself returns at once unless
            // the hero is satiated. The tin is passed only while it is being opened, so that a
            // death can name it.
            choke(occupation == opentin ? tin.tin : nullptr);
        }
    } else if (u.nutrition >= 1500 && (!victual.in_progress || !victual.warned_full)) {
        pline("全てを飲みこむには時間がかかる．");
        nomovemsg = "やっと食べ終えた．";
        // With no meal in progress the fullness costs two helpless turns. During a meal the
        // warning comes once, and the player is asked only if he was satiated at the start and
        // more than one turn is needed.
        if (!victual.in_progress) {
            multi = -2;
        } else {
            victual.warned_full = true;
            if (victual.may_choke && victual.turns_needed > 1 &&
                yn_function("食べるのを中断しますか？", "yn", 'y') == 'y') {
                reset_eat();
                // Clears the message set a few lines above. Left in place, it would announce a
                // finished meal although the player has just broken it off.
                nomovemsg = nullptr;
            }
        }
    }
    // Runs after the choking and the warning, with incr false, so that the state follows the
    // counter as they left it and the messages speak of hunger easing.
    newuhs(false);
}

void newuhs(bool incr) {
    uint32_t newhs = state_of_counter(u.nutrition);
    // During a meal the state follows the counter silently and the state from before is held.
    // Eating from 40 to 300 points passes through hungry without a word; the first call after the
    // meal restores WEAK, compares it with NOT_HUNGRY, and gives the strength back once.
    if (occupation == eatfood || force_save_hs) {
        if (!saved_hs_held) {
            saved_hs = u.hunger_state;
            saved_hs_held = true;
        }
        u.hunger_state = newhs;
        return;
    }
    if (saved_hs_held) {
        u.hunger_state = saved_hs;
        saved_hs_held = false;
    }
    if (newhs == FAINTING) {
        // The counter alone would say FAINTING again and so wake the hero in the status lines. A
        // hero already lying in a faint keeps the deeper state until unfaint lowers it.
        if (is_fainted()) {
            newhs = FAINTED;
        }
        // Entering the fainting range from WEAK or better brings a faint at once. Afterwards the
        // chance grows with the deficit: at 0 points it is 1 in 20, and at -100 the roll is
        // rn2(30), where 11 of 30 results reach 19.
        if (u.hunger_state <= WEAK || rn2(20 - u.nutrition / 10) >= 19) {
            if (!is_fainted() && multi >= 0) {
                stop_occupation();
                You("腹が減って倒れた．");
                // Hearing is switched off for the length of the faint. unfaint, run through
                // afternmv when the helpless turns are over, switches it on again.
                flags.sound = 0;
                // The count is negative, meaning helpless turns: ten at a counter of 0 and twenty
                // at -100. The test above starts a faint only when no other helplessness is
                // running.
                nomul(u.nutrition / 10 - 10);
                nomovemsg = "あなたは正気づいた．";
                afternmv = [] { (void)unfaint(); };
                newhs = FAINTED;
            }
        } else if (u.nutrition < -(200 + 20 * acurr(A_CON))) {
            // Starvation is considered only on calls where the fainting condition above did not
            // hold. The limit depends on constitution: with 10 the counter must be below -400.
            u.hunger_state = STARVED;
            flags.status_dirty = 1;
            bot();
            You("餓死した．");
            killer_format = KILLED_BY;
            killer = "食料不足で餓死した";
            done(STARVING);
            return;
        }
    }
    if (newhs == u.hunger_state) {
        return;
    }
    // Strength drops by one on crossing into WEAK or worse and comes back on crossing out.
    // Comparing old and new state keeps the two in pairs, so changing hunger_state elsewhere
    // across this border would leave the strength out of step.
    if (newhs >= WEAK && u.hunger_state < WEAK) {
        losestr(1);
    } else if (newhs < WEAK && u.hunger_state >= WEAK) {
        losestr(-1);
    }
    bool halluc = hero_hallucinating();
    switch (newhs) {
    case HUNGRY:
        if (halluc) {
            if (incr) {
                pline("ハラヘリヘリハラ．");
            } else {
                You("ハラヘリが減った．");
            }
        } else if (incr) {
            // Hunger that creeps up crosses the limit at about 150 and gets the milder wording. A
            // counter already below 145 shows that many points went at once, and gets the stronger
            // one.
            You(u.nutrition < 145 ? "空腹感を感じた．" : "空腹感をおぼえはじめた．");
        } else {
            You("単に腹ペコ状態になった．");
        }
        // Growing hunger interrupts whatever the hero is busy with, except eating and opening a
        // tin, which are about to relieve it. The WEAK case below does the same.
        if (incr && occupation && occupation != eatfood && occupation != opentin) {
            stop_occupation();
        }
        break;
    case WEAK:
        if (halluc) {
            pline(incr ? "ハラヘリがモーター性能に影響を与えている．" : "ハラヘリが減らない．");
        } else if (incr && (role_is(PM_WIZARD) || role_is(PM_VALKYRIE) || race_of(PM_ELF))) {
            pline("%sには至急食料が必要だ！",
                  role_is(PM_WIZARD) || role_is(PM_VALKYRIE)
                      ? (flags.female && urole.jname.f ? urole.jname.f : urole.jname.m)
                      : "エルフ");
        } else if (incr) {
            You(u.nutrition < 45 ? "衰弱してきた．" : "弱くなってきたように感じた．");
        } else {
            You("衰弱状態になった．");
        }
        if (incr && occupation && occupation != eatfood && occupation != opentin) {
            stop_occupation();
        }
        break;
    default:
        break;
    }
    u.hunger_state = newhs;
    flags.status_dirty = 1;
    bot();
    if (hero_hp() < 1) {
        You("空腹と衰弱で死んだ．");
        killer_format = KILLED_BY;
        killer = "空腹と衰弱で死んだ";
        done(STARVING);
    }
}

// May return with the hero alive, so callers must go on correctly afterwards. Food may be null
// when nothing in particular is to blame. A hero who is not satiated is unaffected, except by an
// amulet of strangulation that he has swallowed.
void choke(object *food) {
    if (u.hunger_state != SATIATED) {
        if (!food || food->kind != AMULET_OF_STRANGULATION) {
            return;
        }
    } else if (role_is(PM_KNIGHT) && u.align_type == 1) {
        adjalign(-1);
        You("暴食の愚を犯した気がした！");
    }
    exercise(A_CON, false);
    // Survival is certain for a hero who needs no breath. Others have 1 chance in 20, and none at
    // all while something is already strangling them.
    if (hero_breathes_anywhere() || (!u_has(prop::strangled) && !rn2(20))) {
        if (food && food->kind == AMULET_OF_STRANGULATION) {
            nomovemsg = "平静を取り戻した．";
            You("喉を詰まらせた．");
            nomul(-2);
        } else {
            pline("がつがつと口に詰め込んだが，ドバっと吐き出してしまった．");
            // Bringing it up takes 1000 points off, so a hero who choked at 2000 ends at 1000,
            // just below satiation, and a further mouthful does not choke him at once.
            morehungry(1000);
            nomovemsg = nullptr;
            vomit();
        }
        return;
    }
    // Static because killer only points at the text and is read after this block has built it. The
    // formatting of the cause must therefore be complete before done is called.
    static char killbuf[LINE_SIZE];
    killer_format = KILLED_BY_AN;
    if (food) {
        You("%sを喉に詰まらせてしまった．", foodword(food));
        if (food->class_code == COIN_CLASS) {
            killer = "とても高価な料理で";
        } else {
            std::snprintf(killbuf, sizeof killbuf, "%s", food_xname(food, false));
            // A unique creature takes no indefinite article, hence the change of killer_format. If
            // its name is not a proper name, the definite form is put in its place.
            if (food->kind == CORPSE && valid_species(food->species) &&
                (mons[food->species].geno & BIRTH_UNIQUE)) {
                killer_format = KILLED_BY;
                if (!(mons[food->species].flags2 & NATURE_PROPER_NAME)) {
                    std::snprintf(killbuf, sizeof killbuf, "%s", the(food_xname(food, false)));
                }
            }
            killer = killbuf;
        }
    } else {
        pline("喉に詰まらせてしまった．");
        killer = "早食いで";
    }
    pline("あなたは死にました．．．");
    done(CHOKING);
}

int unfaint() {
    (void)Hear_again();
    // Lowers FAINTED to FAINTING, so that newuhs no longer sees a fainted hero and can start
    // another faint later. The hunger itself is unchanged; only eating moves the counter.
    if (u.hunger_state > FAINTING) {
        u.hunger_state = FAINTING;
    }
    stop_occupation();
    flags.status_dirty = 1;
    return 0;
}

void reset_faint() {
    if (is_fainted()) {
        nomul(0);
    }
}

// Relieves the kind of sickness that vomiting can cure and costs two helpless turns. It does not
// touch the counter, so a caller that wants hunger to follow calls morehungry itself, as choke
// does.
void vomit() {
    make_sick(0, nullptr, true, SICK_VOMITABLE);
    nomul(-2);
    nomovemsg = nullptr;
}

int Hear_again() {
    flags.sound = 1;
    return 0;
}

// ================================================================ the meal

namespace {

// The classes offered to getobj, closed by a zero. The coin class must stay first, because
// choose_food skips exactly one element to leave coins out for a rider.
const char allobj[] = {COIN_CLASS,   FLOOR_CODE, WEAPON_CLASS, ARMOR_CLASS,  POTION_CLASS,
                       SCROLL_CLASS, WAND_CLASS, RING_CLASS,   AMULET_CLASS, FOOD_CLASS,
                       TOOL_CLASS,   GEM_CLASS,  ROCK_CLASS,   BALL_CLASS,   CHAIN_CLASS,
                       SPBOOK_CLASS, 0};

void forget_meal() {
    victual = meal_record{};
}

// Rot of a corpse as the edibility sense judges it (no roll).
long sense_rot(object *obj) {
    if (obj->kind != CORPSE || obj->species == PM_LIZARD || obj->species == PM_LICHEN) {
        return 0;
    }
    // Divides the age by a fixed 10, where eatcorpse divides by a random 10 to 29. For the same
    // corpse the sense therefore assumes the fastest decay: an age of 60 gives 6 here, but
    // anything from 2 to 6 when it is eaten.
    long rot = (moves - peek_at_iced_corpse_age(obj)) / 10;
    if (obj->cursed) {
        rot += 2;
    } else if (obj->blessed) {
        rot -= 2;
    }
    return rot;
}

bool stone_or_slime(object *obj) {
    int pm = obj->species;
    // Petrifying flesh counts in corpses, eggs and tins alike, while the slime danger is looked
    // for in corpses only.
    if ((obj->kind == CORPSE || obj->kind == EGG || obj->kind == TIN) && stoneable(pm)) {
        return true;
    }
    return obj->kind == CORPSE && pm == PM_GREEN_SLIME && !hero_unchanging() &&
           !slime_proof(hero_form());
}

int material_of(object *obj) {
    return objects_material(obj->kind);
}

bool rusty_meal(object *obj) {
    return u.species_now == PM_RUST_MONSTER && is_metal_material(material_of(obj)) && obj->proofed;
}

// The first warning the sense gives for the object, or null.
const char *edibility_warning(object *obj) {
    long rot = sense_rot(obj);
    bool corpse = obj->kind == CORPSE && valid_species(obj->species);
    const species *p = corpse ? &mons[obj->species] : nullptr;
    int mat = material_of(obj);
    bool flesh_mat = mat == MAT_LEATHER || mat == MAT_BONE || mat == MAT_DRAGON_HIDE;
    // The tests run roughly from the deadliest to the mere breach of conduct, and the first that
    // fits wins. Each text is a format with exactly two places, the item's name and the question,
    // which edibility_sense_allows fills in.
    if (corpse && obj->species != PM_ACID_BLOB && rot > 5 && !hero_resists_sickness()) {
        return "%sは汚染されているようなにおいがする！%s";
    }
    if (stone_or_slime(obj)) {
        return "%sはなんだかすごく危険そうなにおいがする！%s";
    }
    // A corpse above 3 is merely rotten; above 5 it has already been reported as tainted, unless
    // the hero resists sickness. Other food is judged by its rotten mark.
    if (rotten_field(obj) || (corpse && rot > 3)) {
        return "%sは腐ったようなにおいがする！%s";
    }
    if (corpse && (p->flags1 & BODY_POISONOUS) && !hero_resists_poison()) {
        return "%sは毒をもっていそうなにおいがする！%s";
    }
    if (corpse && !vegetarian(p) && !u.conduct.non_vegetarian_meals && role_is(PM_MONK)) {
        return "%sは健康に悪そうなにおいがする．%s";
    }
    if (corpse && (p->flags1 & BODY_ACIDIC) && !hero_resists_acid()) {
        return "%sはかなり酸っぱそうなにおいがする．%s";
    }
    if (rusty_meal(obj)) {
        return "%sは気分が悪くなるにおいがする．%s";
    }
    // The two conduct warnings appear only while the conduct is still unbroken; once such a meal
    // has been eaten, the smell is no longer strange to the hero.
    if (!u.conduct.non_vegan_meals && (flesh_mat || mat == MAT_WAX || (corpse && !vegan(p)))) {
        return "%sは穢れていて，あなたの知らないにおいがする．%s";
    }
    if (!u.conduct.non_vegetarian_meals && (flesh_mat || (corpse && !vegetarian(p)))) {
        return "%sはあなたの知らないにおいがする．%s";
    }
    if (corpse && obj->species != PM_ACID_BLOB && rot > 5) {
        return "%sは汚染されているようなにおいがする！%s";
    }
    return nullptr;
}

// The nutrition and the turns of a new (or resumed) meal of ordinary food or a corpse.
void set_meal_pace(object *obj, int base_turns) {
    long base = food_nutrition_full(obj);
    long left = eaten_left(obj);
    // From a corpse being drained only the blood counts, so the flesh is taken off both numbers.
    // With 400 points untouched, base and left both become 80 and the full drinking time applies.
    if (is_drained(obj)) {
        base -= drain_part(obj);
        left -= drain_part(obj);
    }
    // The time shrinks with what is left. Food of 800 points that takes 5 turns and has 480 left
    // needs 5 * 480 / 800 = 3 turns. A base of zero gives no turns and avoids the division.
    victual.turns_needed =
        base > 0 ? rounddiv(static_cast<long>(base_turns) * left, static_cast<int>(base)) : 0;
    if (victual.turns_needed < 0) {
        victual.turns_needed = 0;
    }
    if (victual.turns_needed == 0 || left <= 0) {
        victual.per_turn = 0;
    } else if (left >= victual.turns_needed) {
        // per_turn has two meanings told apart by its sign. A negative value is the points given
        // by each bite: 480 points over 3 turns give -160. The remainder of the division is paid
        // out by eatfood at the end.
        victual.per_turn = static_cast<int32_t>(-(left / victual.turns_needed));
    } else {
        // With fewer points than turns the value is positive and is used by bite as a divisor of
        // the turn count. For 3 points over 5 turns it is 2, so a point comes on the odd counts
        // only.
        victual.per_turn = static_cast<int32_t>(victual.turns_needed % left);
    }
    // Decided once, as the meal starts: a hero who becomes satiated during it is not in danger of
    // choking on it. resume_meal can only lift the danger, not add it.
    victual.may_choke = u.hunger_state == SATIATED;
}

// Eats a thing that is no food in one gulp.
int eat_nonfood(object *obj) {
    victual.food = obj;
    victual.turns_needed = 1;
    victual.turns_used = 0;
    victual.may_choke = u.hunger_state == SATIATED;
    victual.in_progress = true;
    long nut;
    if (obj->class_code == COIN_CLASS) {
        // Coins give one point per hundred: 5000 of them give 50. Above 200000 the value stays at
        // 2000, the point where choking begins.
        nut = obj->quantity > 200000 ? 2000 : obj->quantity / 100;
    } else if (obj->kind == HEAVY_IRON_BALL || obj->kind == IRON_CHAIN) {
        nut = static_cast<long>(obj->total_weight);
    } else {
        nut = objects[obj->kind].nutrition;
    }
    // Here the field holds the whole gain as a positive number, unlike in an ordinary meal.
    // eatspecial reads it that way and adds it at once, and bite must not be called on this
    // record.
    victual.per_turn = static_cast<int32_t>(nut);
    int mat = material_of(obj);
    // Leather, bone and dragon hide come from a killed animal and break both conducts. Wax is an
    // animal product without a killing and breaks only the vegan one.
    if (mat == MAT_LEATHER || mat == MAT_BONE || mat == MAT_DRAGON_HIDE) {
        u.conduct.non_vegan_meals++;
        violated_vegetarian();
    } else if (mat == MAT_WAX) {
        u.conduct.non_vegan_meals++;
    }
    u.conduct.meals++;
    if (obj->cursed) {
        (void)rottenfood(obj);
    }
    // On a weapon the trapped field means that it is poisoned. Resistance spares the hero both the
    // loss of strength and the damage, but the taste is remarked on all the same.
    if (obj->class_code == WEAPON_CLASS && obj->trapped) {
        pline("ウゲェー，有毒だったに違いない！");
        if (!hero_resists_poison()) {
            static char why[LINE_SIZE];
            losestr(rnd(4));
            std::snprintf(why, sizeof why, "%sで", xname(obj));
            losehp(rnd(15), why, KILLED_BY_AN);
        } else {
            You("毒の影響を受けないようだ．");
        }
    } else if (!obj->cursed) {
        pline("この%sは旨い！",
              obj->class_code == COIN_CLASS ? foodword(obj) : singular(obj, xname));
    }
    // The object may be gone when this returns, since eatspecial uses it up or frees it. Nothing
    // after this call may look at obj.
    eatspecial();
    return 1;
}

// The time a tin takes to open, by what the hero opens it with; 0 when the attempt is over.
int tin_turns(object *otmp) {
    // The order matters: jaws that eat metal need no hands, a form without limbs fails even with a
    // blessed tin, and a blessing makes the tool irrelevant.
    if (metallivorous(hero_form())) {
        You("金属の缶を噛みはじめた．．．");
        return 1;
    }
    if (hero_limbless()) {
        You("缶をうまく開けられない．");
        return 0;
    }
    if (otmp->blessed) {
        pline("缶は魔法のように開いた！");
        return 1;
    }
    if (uwep) {
        int k = uwep->kind;
        int turns = 0;
        if (k == TIN_OPENER) {
            turns = 1;
        } else if (k == ORCISH_DAGGER || k == DAGGER || k == ATHAME || k == SILVER_DAGGER ||
                   k == ELVEN_DAGGER || k == DARK_ELVEN_DAGGER || k == GREAT_DAGGER ||
                   k == CRYSKNIFE) {
            turns = 3;
        } else if (k == PICK_AXE || k == AXE) {
            turns = 6;
        }
        // A wielded thing that is no opener leaves turns at 0 and falls through to the bare-handed
        // attempt below.
        if (turns) {
            You("%sを使って缶を開けようとした．", xname(uwep));
            return turns;
        }
    }
    pline("この缶を開けるのは容易なことではない．");
    if (u.props[prop::glib].intrinsic) {
        pline("缶はあなたの%sから滑り落ちた．", makeplural(body_part(BODY_PART_FINGER)));
        // Only one tin slips away, so a stack is split first. One from the pack is dropped, and
        // one already on the floor is stacked again where it lies.
        object *one = otmp->quantity > 1 ? splitobj(otmp, 1) : otmp;
        if (one->place == OBJ_INVENT) {
            dropx(one);
        } else {
            stackobj(one);
        }
        return 0;
    }
    // Dexterity and strength shorten the work. With 10 in each the bound is 500 / 20 = 25, which
    // gives 10 to 35 turns. Weak heroes can draw more than 50, and opentin gives up at that count.
    return 10 + rn2(1 + 500 / (acurr(A_DEX) + acurrstr()));
}

} // namespace

namespace {

// A metal-eating form on a bear trap it knows may eat the trap: 'y' sets *meal to the trap,
// now an object lying at the hero's feet (so that a meal broken off leaves it there); the
// answer given, or 0 when nothing was asked.
int eat_bear_trap_here(object **meal) {
    if (u.steed || !metallivorous(hero_form())) {
        return 0;
    }
    trap *t = t_at(u.x, u.y);
    if (!t || t->kind != BEAR_TRAP || !t->seen) {
        return 0;
    }
    // Remembered before the question and used for both its wording and the release. The trap is
    // deleted further down, so the hero must be freed first or he would stay held by nothing.
    const bool holds_hero = u.trap_time && u.trap_kind == UTRAP_BEAR_TRAP;
    char question[LINE_SIZE];
    std::snprintf(question, sizeof question, "ここには熊の罠(%s)がある．食べますか？",
                  holds_hero ? "あなたを掴まえている" : "稼動中");
    const char answer = yn_function(question, "ynq", 'n');
    if (answer == 'y') {
        if (holds_hero) {
            u.trap_time = 0;
        }
        deltrap(t);
        object *eaten = mksobj(BEARTRAP, true, false);
        place_object(eaten, u.x, u.y);
        newsym(u.x, u.y);
        *meal = eaten;
    }
    return answer;
}

// The bear trap underfoot or a thing chosen from the pack or the floor; null when nothing is to
// be eaten.
object *choose_food() {
    object *otmp = nullptr;
    const int trap_eaten = eat_bear_trap_here(&otmp);
    // Quitting ends the whole command, while a plain no leaves otmp null and goes on to the choice
    // from the pack or the floor.
    if (trap_eaten == 'q') {
        return nullptr;
    }
    if (!otmp) {
        // A rider passes the list from its second element, which leaves out the coins at its head.
        otmp = getobj(u.steed ? allobj + 1 : allobj, "eat");
    }
    if (!otmp || otmp == &thisplace || otmp == &zeroobj) {
        return nullptr;
    }
    if (otmp->class_code == COIN_CLASS && otmp->place != OBJ_FREE) {
        obj_extract_self(otmp);
    }
    return otmp;
}

// The one-time edibility sense warns of the first danger it knows of and is spent; false when
// the player then declines.
bool edibility_sense_allows(object *otmp) {
    if (const char *warn = edibility_warning(otmp)) {
        char question[LINE_SIZE];
        std::snprintf(question, sizeof question, warn, xname(otmp), "それでも食べる？");
        char answer = yn_function(question, "yn", 'n');
        Your("%sがうずうずするのは止まり，嗅覚は普通に戻った．", body_part(BODY_PART_NOSE));
        // The sense is spent as soon as it has warned, whatever the answer. An item that gives no
        // warning does not use it up.
        u.status_bits &= ~hero_state::senses_unsafe_food;
        if (answer == 'n') {
            return false;
        }
    }
    return true;
}

// A rust monster bites on proofed metal and spits one piece out, stunned by the taste.
void spit_out_proofed(object *otmp) {
    // Set before the stack is split, so that the pieces left behind carry the knowledge as well.
    otmp->proof_known = 1;
    if (otmp->quantity > 1) {
        if (otmp->place == OBJ_INVENT) {
            // In the pack the single piece is split off and becomes otmp. On the floor the rest is
            // split off instead, so that otmp remains as the one piece. Either way the lines below
            // work on exactly one.
            otmp = splitobj(otmp, 1);
        } else {
            (void)splitobj(otmp, otmp->quantity - 1);
        }
    }
    pline("ウゲェー！%sは防錆されている！", xname(otmp));
    otmp->proofed = 0;
    make_stunned(static_cast<long>(u.props[prop::stunned].intrinsic & PROP_TIMEOUT) + rn2(10),
                 true);
    You("%sを%sに吐き出した．", the(xname(otmp)), surface(u.x, u.y));
    // a drop stacks it where it lands (and it may be gone into a stack there)
    if (otmp->place == OBJ_INVENT) {
        dropx(otmp);
    } else {
        (void)stackobj(otmp);
    }
}

// The meal broken off is taken up again unless it has changed past eating; true when it was.
bool resume_meal(object *otmp) {
    // Blood can be resumed only by a vampire and flesh only by others, so a change of shape
    // between the two sittings ends the old meal.
    bool may_resume = hero_vampire() == is_drained(otmp);
    // Blood clots. The limit is five moves past the corpse's age stamp plus the turns already
    // spent drinking: with a stamp of 100 and 2 turns used, the meal can be resumed up to move
    // 107.
    if (may_resume && is_drained(otmp) &&
        peek_at_iced_corpse_age(otmp) + victual.turns_used + 5 < moves) {
        may_resume = false;
    }
    if (may_resume) {
        if (u.hunger_state != SATIATED) {
            victual.may_choke = false;
        }
        // touchfood may move the item within the pack or drop it, so the pointer it returns must
        // replace the old one before start_eating looks at the meal.
        victual.food = touchfood(otmp);
        You("食事を再開した．");
        start_eating(victual.food);
        return true;
    }
    // The record is emptied so that doeat treats the same object as a new meal, with its checks
    // and pace worked out afresh.
    forget_meal();
    return false;
}

// A tin is opened over the turns its opening takes, unless it cannot be opened at all.
void begin_opening_tin(object *otmp) {
    int turns = tin_turns(otmp);
    if (!turns) {
        return;
    }
    // Only the record is filled here; the work is done by opentin as an occupation. Starting
    // another tin replaces the old record, so the turns spent on an earlier one are lost.
    tin.tin = otmp;
    tin.turns_used = 0;
    tin.turns_needed = turns;
    set_occupation(opentin, "缶を開ける", 0);
}

// A new meal: a corpse passes its own checks, other food may be rotten; then the eating starts
// unless the first bite already ended it.
int start_new_meal(object *otmp) {
    // Counted in advance and taken back below if eatcorpse refuses the corpse.
    u.conduct.meals++;
    // Separates one piece from a stack and marks it as begun by setting eaten to its full
    // nutrition. The checks that follow rely on that mark.
    otmp = touchfood(otmp);
    victual.food = otmp;
    victual.turns_used = 0;
    bool dont_start = false;
    int base_turns;
    if (otmp->kind == CORPSE) {
        // The answers of eatcorpse: 0 go on eating, 1 the hero passed out at the first taste, 2
        // the corpse is gone but the turn is spent, 3 refused at no cost of time.
        int r = eatcorpse(otmp);
        if (r == 3) {
            // A refused corpse was not bitten, so the mark that touchfood made is removed again. A
            // corpse that has less than its full nutrition left was begun earlier and keeps its
            // number.
            if (victual.food && !otmp->locked && valid_species(otmp->species) &&
                otmp->eaten == mons[otmp->species].cnutrit) {
                otmp->eaten = 0;
            }
            forget_meal();
            u.conduct.meals--;
            return 0;
        }
        if (r == 2) {
            forget_meal();
            return 1;
        }
        dont_start = r == 1;
        base_turns = victual.turns_needed;
    } else {
        int mat = material_of(otmp);
        if (mat == MAT_FLESH) {
            u.conduct.non_vegan_meals++;
            if (otmp->kind != CHEESE && otmp->kind != EGG) {
                violated_vegetarian();
            }
        } else if (otmp->kind == LUMP_OF_ROYAL_JELLY || otmp->kind == CREAM_PIE ||
                   otmp->kind == CANDY_BAR || otmp->kind == FORTUNE_COOKIE ||
                   otmp->kind == PANCAKE) {
            u.conduct.non_vegan_meals++;
        }
        base_turns = objects[otmp->kind].delay;
        // Food other than a fortune cookie goes bad if it is cursed, if it is marked rotten, or
        // otherwise one time in seven.
        if (otmp->kind != FORTUNE_COOKIE && (otmp->cursed || rotten_field(otmp) || !rn2(7))) {
            if (rottenfood(otmp)) {
                otmp->erosion = 1;
                dont_start = true;
            }
            // consume_oeaten leaves 1 rather than 0 in an item with nothing more to give, so 1
            // counts as finished here and the item is used up.
            if (otmp->eaten <= 1) {
                forget_meal();
                use_up_one(otmp);
                return 1;
            }
            // A positive amount is a shift, not a number of points: 1 halves what is left. Bad
            // food that did not knock the hero out is therefore worth half.
            consume_oeaten(otmp, 1);
        } else {
            fprefx(otmp);
        }
    }
    if (!victual.food) {
        return 1; // the first bite ended it (a death averted, say)
    }
    // Worked out even when eating does not start. The hero who passed out still has victual.food
    // set, and resuming the meal later relies on these numbers.
    set_meal_pace(otmp, base_turns);
    if (!dont_start) {
        start_eating(otmp);
    }
    return 1;
}

} // namespace

// Returns 1 when the command took a turn and 0 when it did not. The refusals come first and change
// neither the hunger nor the meal; after them one of the special cases, a resumed meal, a tin or a
// new meal takes over.
int doeat() {
    if (u_has(prop::strangled)) {
        pline("息もできないのに，どうやって食べたらいいんだい？");
        return 0;
    }
    object *otmp = choose_food();
    if (!otmp) {
        return 0;
    }
    if (check_capacity(nullptr)) {
        return 0;
    }
    if ((u.status_bits & hero_state::senses_unsafe_food) && !edibility_sense_allows(otmp)) {
        return 0;
    }
    if (!is_edible(otmp)) {
        You("それを食べられない！");
        return 0;
    }
    if (otmp->worn_mask & 0x19007f) {
        You("身につけている間は食べれない．");
        return 0;
    }
    if (rusty_meal(otmp)) {
        spit_out_proofed(otmp);
        return 1;
    }
    if (otmp->kind == EYEBALL || otmp->kind == SEVERED_HAND) {
        if (yn_function("本当にそれを食べたいのですか？", "ynq", 'n') != 'y') {
            return 0;
        }
    }
    // This ring is tasted but not consumed, so it goes through rottenfood and stays where it was.
    // If its kind is still unknown and unnamed but its look was seen, the player may name it.
    if (otmp->kind == RIN_SLOW_DIGESTION) {
        pline("この指輪は消化できない！");
        (void)rottenfood(otmp);
        if (!objects_flag(otmp->kind, KF_KIND_KNOWN) && !objects[otmp->kind].called_name &&
            otmp->look_known) {
            docall(otmp);
        }
        return 1;
    }
    if (otmp->class_code != FOOD_CLASS) {
        return eat_nonfood(otmp);
    }
    // Only the very object of the broken-off meal is resumed. If it can no longer be, resume_meal
    // has cleared the record and the code below starts anew with the same object.
    if (otmp == victual.food && resume_meal(otmp)) {
        return 1;
    }
    if (otmp->kind == TIN) {
        begin_opening_tin(otmp);
        return 1;
    }
    return start_new_meal(otmp);
}

// Begins or resumes the meal recorded in victual, whose food and pace must already be set. It
// takes the first bite at once and hands any remaining turns to eatfood.
void start_eating(object *obj) {
    victual.warned_full = false;
    victual.stop_pending = false;
    victual.in_progress = true;
    if (obj->kind == CORPSE) {
        // The first-bite effects can kill, and a hero who is saved from death may find the meal
        // cleared or no longer in progress, hence the test that follows.
        cprefx(obj->species);
        if (!victual.food || !victual.in_progress) {
            return;
        }
    }
    if (bite()) {
        return;
    }
    // Counts the bite just taken. A one-turn meal ends here without becoming an occupation, and
    // without the message that it is finished.
    if (++victual.turns_used >= victual.turns_needed) {
        done_eating(victual.turns_needed > 1);
        return;
    }
    std::snprintf(occupation_text, sizeof occupation_text, "%sを%s", food_xname(obj, true),
                  is_drained(obj) ? "吸う" : "食べる");
    set_occupation(eatfood, occupation_text, 0);
}

// The occupation, called once for each further turn: 1 asks for another call and 0 ends it. It
// checks afresh that the food is still within reach and still suits the hero's shape, since either
// may have changed since the last bite.
int eatfood() {
    object *food = victual.food;
    if (!food || (food->place != OBJ_INVENT && !obj_here(food, u.x, u.y)) ||
        hero_vampire() != is_drained(food)) {
        do_reset_eat();
        return 0;
    }
    if (!victual.in_progress) {
        return 0;
    }
    // Past the last turn, whatever the division into bites left over is given in one go. 100
    // points over 3 turns are eaten as 33 a bite and the rest comes here. A vampire gets only what
    // lies above the flesh.
    if (++victual.turns_used > victual.turns_needed) {
        long left = eaten_left(food) - (is_drained(food) ? drain_part(food) : 0);
        if (left > 0) {
            lesshungry(static_cast<int>(left));
            consume_oeaten(food, static_cast<int>(-left));
        }
        done_eating(true);
        return 0;
    }
    return bite() ? 0 : 1;
}

// True only when the hero choked, which tells the caller to leave the meal alone. A requested stop
// is carried out here too and returns false, because do_reset_eat has already ended the
// occupation.
bool bite() {
    if (victual.may_choke && u.nutrition >= 2000) {
        choke(victual.food);
        return true;
    }
    if (victual.stop_pending) {
        do_reset_eat();
        return false;
    }
    force_save_hs = true;
    if (victual.per_turn < 0) {
        lesshungry(-victual.per_turn);
        // The negative per_turn is passed on unchanged, because consume_oeaten reads negative
        // amounts as points to take away. The hunger gained and the food lost stay equal this way.
        consume_oeaten(victual.food, victual.per_turn);
    } else if (victual.per_turn > 0 && victual.turns_used % victual.per_turn) {
        // Sparse food: a point only on counts that the divisor does not divide evenly. With a
        // divisor of 1 no count qualifies, and eatfood pays everything at the end.
        lesshungry(1);
        consume_oeaten(victual.food, -1);
    }
    force_save_hs = false;
    recalc_wt();
    return false;
}

void done_eating(bool message) {
    object *obj = victual.food;
    // Marked for as long as the after-effects run. A drained corpse outlives the meal as flesh, so
    // the mark is taken off it again below.
    obj->in_use = 1;
    // Must come before newuhs. While the occupation is eatfood the hunger state changes silently;
    // once it is cleared, the call releases the held state and reports the whole meal in one
    // message.
    occupation = nullptr;
    newuhs(false);
    if (nomovemsg) {
        if (message) {
            pline("%s", nomovemsg);
        }
        nomovemsg = nullptr;
    } else if (message) {
        You("%sを%s終えた．", food_xname(obj, true), is_drained(obj) ? "吸い" : "食べ");
    }
    if (obj->kind == CORPSE) {
        // A drained corpse gives no after-effects, except to a hero of the vampire race, who gets
        // them one time in five.
        if (!is_drained(obj) || (race_of(PM_VAMPIRE) && !rn2(5))) {
            cpostfx(obj->species);
        }
    } else {
        fpostfx(obj);
    }
    // The after-effects may have emptied the record because the food is gone, so obj may be
    // touched only if the meal still names a food.
    if (victual.food) {
        if (is_drained(obj)) {
            obj->in_use = 0;
        } else {
            use_up_one(obj);
        }
    }
    forget_meal();
}

// Breaks the meal off but keeps the food, the turns used and the pace, which is what lets doeat
// resume it. A finished meal goes through forget_meal instead.
void do_reset_eat() {
    if (victual.food) {
        victual.food = touchfood(victual.food);
        recalc_wt();
    }
    victual.warned_full = false;
    victual.in_progress = false;
    victual.stop_pending = false;
    stop_occupation();
    // After the occupation has ended, so that the hunger state held during the meal is released
    // and shown.
    newuhs(false);
}

// Only leaves a request for the next bite. lesshungry calls this in the middle of a bite, when
// bite still has to take the eaten points off the food, so ending the meal on the spot would come
// too early.
void reset_eat() {
    if (victual.in_progress) {
        victual.stop_pending = true;
    }
}

// Makes the food ready to be eaten: one piece, paid for, marked as begun and in a place of its
// own. The object returned may be another than the one given, so callers must continue with the
// result.
object *touchfood(object *obj) {
    if (obj->quantity > 1) {
        if (obj->place == OBJ_INVENT) {
            obj = splitobj(obj, 1);
        } else {
            (void)splitobj(obj, obj->quantity - 1);
        }
    }
    // Zero in eaten means untouched. The first touch brings the shopkeeper's claim and then
    // records the full nutrition, so a later touch of the same piece does not charge again.
    if (!obj->eaten) {
        if (obj->unpaid ||
            (obj->place == OBJ_FLOOR && costly_spot(obj->x, obj->y) && !obj->free_of_charge)) {
            verbalize("口をつけたなら買ってもらうよ！");
            bill_dummy_object(obj);
        }
        int full = food_nutrition_full(obj);
        obj->eaten = static_cast<uint32_t>(full > 0 ? full : 0);
    }
    if (obj->place == OBJ_INVENT) {
        // the piece begun comes back on its own, joining no stack of the pack or of the floor
        const kept_from_merging apart(obj);
        freeinv(obj);
        // The piece has just left the pack, so more than 51 others means that all 52 inventory
        // letters are taken and it has to be put on the floor instead.
        if (inv_cnt() > 51) {
            sellobj_state(2); // a meal begun is no offer to a keeper
            (void)dropy(obj);
            sellobj_state(0);
        } else {
            obj = addinv(obj);
        }
    }
    return obj;
}

// Names a single piece even if the object is a stack, with the definite article on request.
char *food_xname(object *food, bool definite) {
    char *s = singular(food, xname);
    return definite ? the(s) : s;
}

// Scales a number by the share of the food that is left: a base of 100 with 200 of 800 points left
// gives 25. The result is at least 1, also for food without nutrition.
int eaten_stat(int base, object *obj) {
    long full = food_nutrition_full(obj);
    long left = obj->eaten;
    if (left > full) {
        impossible("partly eaten food (%ld) more nutritious than untouched food (%ld)", left, full);
        left = full;
    }
    long v = full > 0 ? static_cast<long>(base) * left / full : 0;
    return v < 1 ? 1 : static_cast<int>(v);
}

// The sign of amount chooses the meaning. Positive values shift, so 1 leaves half and 2 a quarter;
// negative values take that many points, so -50 removes 50. The subtraction stops at zero instead
// of wrapping.
void consume_oeaten(object *obj, int amount) {
    if (amount > 0) {
        obj->eaten >>= (amount < 32 ? amount : 31);
    } else {
        uint32_t take = static_cast<uint32_t>(-static_cast<long>(amount));
        obj->eaten = take < obj->eaten ? obj->eaten - take : 0;
    }
    // Eaten must not stay at 0, since that means untouched and touchfood would fill the food up
    // again. It becomes 1, and for the current meal the turns needed are cut to those used, so the
    // next count ends it.
    if (obj->eaten == 0) {
        if (obj == victual.food) {
            victual.turns_needed = victual.turns_used;
        }
        obj->eaten = 1;
    }
}

// Meant for the moment something interrupts the hero. If the last bite is already taken, one more
// call of eatfood passes the turn limit and finishes the meal, rather than leaving it to be
// resumed with nothing to eat.
bool maybe_finished_meal(bool stopping) {
    if (occupation == eatfood && victual.turns_used >= victual.turns_needed) {
        if (stopping) {
            occupation = nullptr;
        }
        (void)eatfood();
        return true;
    }
    return false;
}

// Decides by the hero's present form, and the order carries the rules: items the game cannot do
// without are refused first, then special diets answer, and only a form with none of them comes
// down to the plain food class.
bool is_edible(object *obj) {
    int k = obj->kind;
    if (k == AMULET_OF_YENDOR || k == CANDELABRUM_OF_INVOCATION || k == BELL_OF_OPENING ||
        k == SPE_BOOK_OF_THE_DEAD || objects_flag(k, KF_ONE_OF_A_KIND) ||
        obj->artifact == ART_KEY_OF_LAW || obj->artifact == ART_KEY_OF_NEUTRALITY ||
        obj->artifact == ART_KEY_OF_CHAOS) {
        return false;
    }
    const species *form = hero_form();
    int pm = u.species_now;
    int mat = material_of(obj);
    // Metal eaters take any metal, except that a rust monster takes iron only. A failed test does
    // not refuse the item, which may still pass as ordinary food below.
    if (metallivorous(form) && is_metal_material(mat)) {
        if (pm != PM_RUST_MONSTER || mat == MAT_IRON) {
            return true;
        }
    }
    // These two also swallow organic things, which relies on the materials up to wood being
    // numbered first. A container must be empty, so that its contents are not lost with it.
    if ((pm == PM_GELATINOUS_CUBE || pm == PM_TASMANIAN_DEVIL) && mat <= MAT_WOOD &&
        !obj->contents) {
        return true;
    }
    if (pm == PM_KOALA) {
        return k == EUCALYPTUS_LEAF;
    }
    if (hero_ghoul()) {
        return k == CORPSE;
    }
    if (hero_vampire()) {
        if (k != CORPSE || !valid_species(obj->species)) {
            return false;
        }
        const species *p = &mons[obj->species];
        // Creatures without blood are useless to a vampire. Of the puddings only the black one
        // passes.
        if (vegan(p) || (p->mlet == S_PUDDING && obj->species != PM_BLACK_PUDDING)) {
            return false;
        }
        if (p->mlet == 59 && obj->species != PM_KILLER_TRIPE_RATION) {
            return false;
        }
        if (is_undead(p) && !(p->flags2 & NATURE_VAMPIRE)) {
            return false;
        }
        // A corpse already drained is accepted only while some blood remains: with 400 points of
        // nutrition, eaten must still be above 320.
        return !is_drained(obj) || static_cast<long>(obj->eaten) > drain_part(obj);
    }
    return obj->class_code == FOOD_CLASS;
}

bool can_reach_floorobj() {
    if (!can_reach_floor()) {
        return false;
    }
    if (!is_pool(u.x, u.y) && !is_lava(u.x, u.y)) {
        return true;
    }
    bool boots_walk = hero_water_walking() && !Is_waterlevel(&u.level_now);
    bool clings = (mons[u.species_now].flags1 & BODY_CLINGS) != 0;
    bool breathless = (mons[u.species_now].flags1 & BODY_BREATHLESS) != 0;
    // Over water or lava the hero must be in the liquid to reach what lies there. Boots that walk
    // on it and a clinging body keep him above it, and a flyer gets down only if he needs no
    // breath.
    return !boots_walk && !clings && !(hero_flying() && !breathless);
}

void recalc_wt() {
    if (object *o = victual.food) {
        o->total_weight = static_cast<uint32_t>(weight(o));
    }
}

// To be called when an object ceases to exist, so that neither record keeps a pointer to it. The
// code that runs after-effects looks for this by testing the record's pointer again.
void food_disappears(object *obj) {
    if (obj == victual.food) {
        forget_meal();
    }
    if (obj == tin.tin) {
        tin = tin_record{};
    }
}

void food_substitution(object *old_obj, object *new_obj) {
    if (old_obj == victual.food) {
        victual.food = new_obj;
    }
    if (old_obj == tin.tin) {
        tin.tin = new_obj;
    }
}

// ---- the meal across a save

namespace {

// The meal as the save writes it, and as the restore read it until its food is found again.
struct meal_on_file {
    // A pointer means nothing in a file, so the food is kept by its id. Zero stands for no meal,
    // and restore_meal then insists that the other numbers are zero too.
    uint32_t food_id = 0;
    meal_record meal{};
};
meal_on_file noted_meal, read_meal;

// These values are written to the save file, so they may not be renumbered; a new flag also needs
// the mask in restore_meal widened.
enum : uint8_t {
    MEAL_MAY_CHOKE = 1,
    MEAL_WARNED_FULL = 2,
    MEAL_IN_PROGRESS = 4,
    MEAL_STOP_PENDING = 8
};

// One list of offsets serves both the writer and the reader, so the two cannot drift apart. The
// food pointer is deliberately absent and is found again by id.
template <class IO> void meal_fields(IO &io, meal_on_file &m, uint8_t &bits) {
    io.field(0, m.food_id);
    io.field(4, m.meal.turns_used);
    io.field(8, m.meal.turns_needed);
    io.field(12, m.meal.per_turn);
    io.field(16, bits);
}

// The food of the meal read, in the pack or among the things on the hero's square.
object *meal_food_here(uint32_t id) {
    for (object *o = invent; o; o = o->next) {
        if (o->id == id) {
            return o;
        }
    }
    // Guards the index into the level's grid for a hero who has no valid position.
    if (isok(u.x, u.y)) {
        for (object *o = level.object_grid[u.x][u.y]; o; o = o->link.next_here) {
            if (o->id == id) {
                return o;
            }
        }
    }
    return nullptr;
}

} // namespace

void note_meal_for_save() {
    // Starts from an empty note, so that a meal from an earlier save does not linger. save_meal
    // writes this note and not victual, so it has to be taken first.
    noted_meal = meal_on_file{};
    // a meal goes on after a restore only with its food in the pack or under the hero, where
    // the restore looks for it: one whose food lies elsewhere is no part of the game kept
    if (victual.food && meal_food_here(victual.food->id) == victual.food) {
        noted_meal.food_id = victual.food->id;
        noted_meal.meal = victual;
        noted_meal.meal.food = nullptr;
    }
}

void save_meal(int fd, int mode) {
    // A pass that neither counts nor writes has nothing to do here, since the record is no
    // allocated memory to be released.
    if (!(mode & (SAVE_COUNT | SAVE_WRITE))) {
        return;
    }
    uint8_t rec[MEAL_FILE_SIZE] = {};
    const meal_record &m = noted_meal.meal;
    uint8_t bits = static_cast<uint8_t>(
        (m.may_choke ? MEAL_MAY_CHOKE : 0) | (m.warned_full ? MEAL_WARNED_FULL : 0) |
        (m.in_progress ? MEAL_IN_PROGRESS : 0) | (m.stop_pending ? MEAL_STOP_PENDING : 0));
    record_writer w{rec};
    meal_fields(w, noted_meal, bits);
    bwrite(fd, rec, sizeof rec);
}

bool restore_meal(int fd) {
    read_meal = meal_on_file{};
    uint8_t rec[MEAL_FILE_SIZE];
    if (!mread_whole(fd, rec, sizeof rec)) {
        return false;
    }
    // Read into a local and copied to read_meal only after the checks, so a refused record leaves
    // no half-read meal behind.
    meal_on_file m;
    uint8_t bits = 0;
    record_reader r{rec};
    meal_fields(r, m, bits);
    // numbers past these would wrap the meal's arithmetic; a meal of no food has none at all
    const meal_record &v = m.meal;
    if (v.turns_used < 0 || v.turns_used > MEAL_TURNS_MAX || v.turns_needed < 0 ||
        v.turns_needed > MEAL_TURNS_MAX || v.per_turn < -MEAL_STEP_MAX ||
        v.per_turn > MEAL_STEP_MAX || (bits & ~0xF) ||
        (!m.food_id && (v.turns_used || v.turns_needed || v.per_turn || bits))) {
        return false;
    }
    m.meal.may_choke = bits & MEAL_MAY_CHOKE;
    m.meal.warned_full = bits & MEAL_WARNED_FULL;
    m.meal.in_progress = bits & MEAL_IN_PROGRESS;
    m.meal.stop_pending = bits & MEAL_STOP_PENDING;
    read_meal = m;
    return true;
}

// Second half of the restore, for when the pack and the level are in place again. If the food is
// not found, the hero simply has no meal, and the note is cleared in either case so that it is
// used only once.
void relink_meal() {
    victual = meal_record{};
    if (read_meal.food_id) {
        if (object *food = meal_food_here(read_meal.food_id)) {
            victual = read_meal.meal;
            victual.food = food;
        }
    }
    read_meal = meal_on_file{};
}

int eatmdone() {
    // nomovemsg may still point into the buffer, so it is dropped before the memory is freed.
    if (nomovemsg == eatmbuf) {
        nomovemsg = nullptr;
    }
    delete[] eatmbuf;
    eatmbuf = nullptr;
    if (youmonst.appearance_kind != APPEARANCE_NONE) {
        youmonst.appearance_kind = APPEARANCE_NONE;
        newsym(u.x, u.y);
    }
    return 0;
}

// ================================================================ corpses

char *eatmbuf = nullptr;

namespace {

bool is_pet_species(int pm) {
    return pm == PM_LITTLE_DOG || pm == PM_DOG || pm == PM_LARGE_DOG || pm == PM_KITTEN ||
           pm == PM_HOUSECAT || pm == PM_LARGE_CAT;
}

// Cavemen and the orc, werewolf and vampire races think nothing of eating what others keep.
bool unfussy_eater() {
    return role_is(PM_CAVEMAN) || race_of(PM_ORC) || race_of(PM_WEREWOLF) || race_of(PM_VAMPIRE);
}

long sick_time_left() {
    return static_cast<long>(u.props[prop::sick].intrinsic & PROP_TIMEOUT);
}

// Tests the lasting part of the property only, so a timed effect does not count. digest_accessory
// uses it to tell whether eating the item adds something new.
bool permanent(int p) {
    return (u.props[p].intrinsic & PROP_PERMANENT) != 0;
}

void grant_forever(int p) {
    u.props[p].intrinsic |= PROP_FROM_OUTSIDE;
}

// The intrinsic a species can pass on when eaten. Only one gained in play before is known to
// the body: one the hero has from his race or level is gained again, and felt.
void give_intrinsic(int p) {
    if (u.props[p].intrinsic & PROP_FROM_OUTSIDE) {
        return;
    }
    bool halluc = hero_hallucinating();
    switch (p) {
    case prop::fire_resistance:
        You(halluc ? "「クール宅配便」されているようだ．" : "一瞬寒けがした．");
        break;
    case prop::cold_resistance:
        You("熱風を全身に感じた．");
        break;
    case prop::sleep_resistance:
        You("ぱっちり目がさめた．");
        break;
    case prop::disintegration_resistance:
        You_feel(halluc ? "世界人類と兄弟になったような気がした．"
                        : "とても頑丈になったような気がした．");
        break;
    case prop::shock_resistance:
        if (halluc) {
            You("実はアースされているような気がした．");
        } else {
            pline("健康が増幅されたような気がした！");
        }
        break;
    case prop::poison_resistance:
        You_feel(hero_resists_poison() ? "特に健康になった気がした．" : "健康になった気がした．");
        break;
    case prop::teleportitis:
        You(halluc ? "自分が拡散していくような気がした．" : "とても落ち着かなくなった．");
        break;
    case prop::teleport_control:
        You_feel(halluc ? "自己中心的になったような気がした．"
                        : "自分自身を制御できるような気がした．");
        break;
    case prop::telepathy:
        You_feel(halluc ? "宇宙の神秘に触れたような気がした．" : "奇妙な精神的鋭さを感じた．");
        break;
    default:
        return;
    }
    // Done after the message, because some messages depend on the state before: the one for poison
    // resistance differs when the hero already resists poison from another source.
    grant_forever(p);
    if (p == prop::telepathy && hero_blind()) {
        see_monsters(); // the new sense shows the blind hero the minds around him at once
    }
}

// Picks one of the properties the species can pass on, each as likely as the others, and
// gives it when the species' level beats the property's chance.
void maybe_give_intrinsic(int pm) {
    const species *ptr = &mons[pm];
    int chosen = 0, count = 0;
    auto consider = [&](int p) {
        count++;
        // The n-th candidate replaces the earlier choice with a chance of 1 in n, which comes out
        // even for all: of three, the third is taken with 1/3 and each of the others survives with
        // 1/3.
        if (!rn2(count)) {
            chosen = p;
        }
    };
    // The order must match the bits of mconveys, because the index is used as the bit number.
    static const int resist_props[] = {prop::fire_resistance,  prop::cold_resistance,
                                       prop::sleep_resistance, prop::disintegration_resistance,
                                       prop::shock_resistance, prop::poison_resistance};
    for (int i = 0; i < 6; i++) {
        if (ptr->mconveys & (1u << i)) {
            consider(resist_props[i]);
        }
    }
    if (ptr->flags1 & BODY_TELEPORTS) {
        consider(prop::teleportitis);
    }
    if (ptr->flags1 & BODY_CONTROLS_TELEPORT) {
        consider(prop::teleport_control);
    }
    if (pm == PM_FLOATING_EYE || pm == PM_MIND_FLAYER || pm == PM_MASTER_MIND_FLAYER) {
        consider(prop::telepathy);
    }
    if (!chosen) {
        return;
    }
    int chance = 15;
    if (chosen == prop::poison_resistance && (pm == PM_KILLER_BEE || pm == PM_SCORPION) &&
        !rn2(4)) {
        chance = 1;
    } else if (chosen == prop::teleportitis) {
        chance = 10;
    } else if (chosen == prop::teleport_control) {
        chance = 12;
    } else if (chosen == prop::telepathy) {
        chance = 1;
    }
    // A species of level 5 against a chance of 15 passes on 5 of 15 rolls, and level 15 or more is
    // certain. A chance of 1 always rolls 0, so any level from 1 up is enough.
    if (ptr->mlevel <= rn2(chance)) {
        return;
    }
    give_intrinsic(chosen);
}

} // namespace

bool vegan(const species *ptr) {
    int pm = monsndx(ptr);
    // Decided by the display class of the species, with the exceptions picked out: the stalker
    // among the elementals, and the golems made of leather or flesh.
    switch (ptr->mlet) {
    case S_BLOB:
    case S_JELLY:
    case S_FUNGUS:
    case S_VORTEX:
    case S_LIGHT:
    case S_GHOST:
        return true;
    case S_ELEMENTAL:
        return pm != PM_STALKER;
    case S_GOLEM:
        return pm != PM_LEATHER_GOLEM && pm != PM_FLESH_GOLEM && pm != PM_FRANKENSTEINS_MONSTER;
    default:
        return false;
    }
}

bool vegetarian(const species *ptr) {
    // Puddings are the difference between the two diets: they pass as vegetarian but not as vegan,
    // except for the black pudding, which is neither.
    return vegan(ptr) || (ptr->mlet == S_PUDDING && monsndx(ptr) != PM_BLACK_PUDDING);
}

void violated_vegetarian() {
    u.conduct.non_vegetarian_meals++;
    if (role_is(PM_MONK)) {
        You("罪を感じた．");
        adjalign(-1);
    }
}

// True whenever the species is of the hero's own race, also for those who suffer nothing by it.
// allowmsg silences only the words of horror; the penalty applies regardless, which is why
// eatcorpse passes false and adds its own wording.
bool maybe_cannibal(int pm, bool allowmsg) {
    if (!valid_species(pm) || !(mons[pm].flags2 & static_cast<uint32_t>(urace.selfmask))) {
        return false;
    }
    // Carries the direction of the hero's alignment. A caveman moves by that sign, +1 if lawful
    // and -1 if chaotic, and the orc, werewolf and vampire races by its opposite; for neutral
    // heroes both are 0.
    int sign = u.align_type > 0 ? 1 : u.align_type < 0 ? -1 : 0;
    if (role_is(PM_CAVEMAN)) {
        adjalign(sign);
        You("死に敬意を表した．");
    } else if (race_of(PM_ORC) || race_of(PM_WEREWOLF) || race_of(PM_VAMPIRE)) {
        adjalign(-sign);
        You("邪悪で残酷な気分になった！");
    } else {
        if (allowmsg) {
            if (upolyd()) {
                You("嫌悪感におそわれた．");
            }
            pline("共喰いだ！後悔するぞ！");
        }
        grant_forever(prop::aggravate_monster);
        // Luck falls by 2 to 5, on top of the lasting aggravation.
        change_luck(-2 - rn2(4));
    }
    return true;
}

void fix_petrification() {
    u.props[prop::stoned].intrinsic &= ~PROP_TIMEOUT;
    // The noted cause of death belongs to the countdown and is cleared with it, so that it cannot
    // be blamed for a later death.
    delayed_killer = nullptr;
    if (hero_hallucinating()) {
        pline("なんてことだ！ ― 後世に残る%s芸術作品になれたのに！",
              acurr(A_CHA) >= 16 ? "貴重な" : "");
    } else {
        You("体が軟らかくなったような気がした！");
    }
}

int eatcorpse(object *obj) {
    int pm = obj->species;
    if (!valid_species(pm)) {
        return 3;
    }
    const species *p = &mons[pm];
    bool stone = stoneable(pm);
    if (!vegan(p)) {
        u.conduct.non_vegan_meals++;
    }
    if (!vegetarian(p)) {
        violated_vegetarian();
    }
    long rotted = 0;
    if (pm != PM_LIZARD && pm != PM_LICHEN) {
        // The divisor varies from 10 to 29, so the same corpse can pass one time and be tainted
        // another: an age of 100 gives a rot from 3 to 10 before the curse or blessing shifts it
        // by 2.
        rotted = (moves - peek_at_iced_corpse_age(obj)) / (10 + rn2(20));
        if (obj->cursed) {
            rotted += 2;
        } else if (obj->blessed) {
            rotted -= 2;
        }
    }
    if (hero_vampire()) {
        // An undrained corpse must be whole, since the blood of one partly eaten is lost. Its
        // eaten value equals the full nutrition here because touchfood has just set it.
        bool no_blood = is_drained(obj) ? static_cast<long>(obj->eaten) <= drain_part(obj)
                                        : obj->eaten != 0 && obj->eaten != p->cnutrit;
        if (no_blood) {
            pline("この死体には血液がもう残っていない！");
            return 3;
        }
        // Blood must be fresh: at most five moves old and with no rot. A cursed corpse is refused
        // at any age, because the curse alone adds 2 to the rot.
        if (rotted > 0 || peek_at_iced_corpse_age(obj) + 5 < moves) {
            pline("この死体の血はすでに固まってしまっている！");
            return 3;
        }
        You("%sから血を吸った．", corpse_xname(obj, true));
        obj->locked = 1;
    } else {
        obj->locked = 0;
    }
    bool effect = false;
    // Petrifying flesh skips the tainted branch because cprefx settles that hero's fate at the
    // first bite, and acid blobs do not become tainted.
    if (!stone && pm != PM_ACID_BLOB && rotted > 5) {
        bool cannibal = maybe_cannibal(pm, false);
        const char *what = p->mlet == S_FUNGUS ? "細菌に汚染された植物"
                           : !vegetarian(p)    ? "肉"
                                               : "生物";
        if (hero_ghoul()) {
            pline("うーむ．．．%sはほどよく熟成されている%s！", what,
                  cannibal ? "が，共食いだ" : "");
        } else {
            pline("オェ！この%sは腐っている%s！", what, cannibal ? "．しかも共食いだ" : "");
            if (!hero_resists_sickness()) {
                long t = rn2(10) + 10;
                // A hero already sick gains no time from a second bad corpse: with 8 turns left
                // and a roll of 15, the new limit becomes 7. It does not go below 1.
                if (u_has(prop::sick) && sick_time_left() < t) {
                    t = sick_time_left() > 1 ? sick_time_left() - 1 : 1;
                }
                char cause[LINE_SIZE];
                std::snprintf(cause, sizeof cause, "腐った%s", corpse_xname(obj, true));
                make_sick(t, cause, true, SICK_VOMITABLE);
            } else {
                pline("しかし，実のところ病気になるほどのものでもないようだが．．．");
            }
            use_up_one(obj);
            return 2;
        }
    } else if (hero_ghoul()) {
        // Reached by a ghoul only when the branch above did not apply, that is, when the rot is 5
        // or less.
        pline("この死体は新鮮すぎる！");
        return 3;
    } else if ((p->flags1 & BODY_ACIDIC) && !hero_resists_acid()) {
        pline("胃酸の調子がとても悪い．");
        losehp(rnd(15), "酸の死体で", KILLED_BY_AN);
        // Records that the corpse has already hurt the hero, which skips both the random rot check
        // and the remark on its taste further down.
        effect = true;
    } else if ((p->flags1 & BODY_POISONOUS) && rn2(5)) {
        pline("ウゲェー，有毒だったにちがいない！");
        if (!hero_resists_poison()) {
            losestr(rnd(4));
            losehp(rnd(15), "毒の死体で", KILLED_BY_AN);
        } else {
            You("毒の影響を受けないようだ．");
        }
        effect = true;
    } else if ((rotted > 5 || (rotted > 3 && rn2(5))) && !hero_resists_sickness()) {
        effect = true;
        You("%s気分が悪い．", u_has(prop::sick) ? "とても" : "");
        losehp(rnd(8), "腐乱死体を食べて", KILLED_BY_AN);
    }
    // Heavier corpses take longer: a weight of 1450 gives 3 + 22 = 25 turns. Drinking only the
    // blood takes a fifth of that, 5 turns.
    victual.turns_needed = 3 + (p->cwt >> 6);
    if (is_drained(obj)) {
        victual.turns_needed = rounddiv(victual.turns_needed, 5);
    }
    int result = 0;
    if (!effect && pm != PM_LIZARD && pm != PM_LICHEN && (rotten_field(obj) || !rn2(7))) {
        if (rottenfood(obj)) {
            obj->erosion = 1;
            victual.food = touchfood(obj);
            obj = victual.food;
            result = 1;
        }
        if (!p->cnutrit) {
            if (!result) {
                pline("死体は完全に腐ってしまった．");
            }
            use_up_one(obj);
            return 2;
        }
        if (!result) {
            // A shift by 2 leaves a quarter, harsher than the half that other bad food keeps.
            consume_oeaten(obj, 2);
        }
        // The flesh is not the vampire's to lose, so the value is lifted back to its share.
        // Otherwise set_meal_pace would work with less than nothing left.
        if (is_drained(obj) && static_cast<long>(obj->eaten) < drain_part(obj)) {
            obj->eaten = static_cast<uint32_t>(drain_part(obj));
        }
    } else if (!hero_vampire()) {
        const species *form = hero_form();
        // Only a strict diet finds its food delicious. A form that eats both meat and plants calls
        // every corpse awful.
        bool tasty = (vegan(p) ? (herbivorous(form) && !carnivorous(form))
                               : (carnivorous(form) && !herbivorous(form)));
        pline("この%sは%s！", food_xname(obj, false), tasty ? "とても旨い" : "ひどい味だ");
    }
    // The counter stops at 255, since going on would wrap it to 0, and 0 means that the species
    // has not been tasted; opentin decides by it whether the smell is recognised.
    if (mvitals[pm].eaten < 255) {
        mvitals[pm].eaten++;
    }
    return result;
}

// What the first bite of a species does, for a corpse and for a tin alike. opentin clears the meal
// before calling it, so every use of victual.food here must allow for null.
void cprefx(int pm) {
    if (!valid_species(pm)) {
        return;
    }
    (void)maybe_cannibal(pm, true);
    // polymon stands last because it really changes the hero; it may be tried only when the flesh
    // petrifies, he has no resistance and his form can become stone.
    if ((touch_petrifies(pm) || pm == PM_MEDUSA) && !hero_resists_stoning() &&
        !(poly_when_stoned(hero_form()) && polymon(PM_STONE_GOLEM))) {
        static char kbuf[LINE_SIZE];
        std::snprintf(kbuf, sizeof kbuf, "%sの肉を口にして", jtrns_mon(mons[pm].mname));
        killer = kbuf;
        killer_format = KILLED_BY;
        You("石になった．");
        done(STONING);
        // Reached if the hero was saved from death. Ending the progress makes start_eating return
        // before it takes a bite of the deadly flesh.
        if (victual.food) {
            victual.in_progress = false;
        }
        return;
    }
    if (is_pet_species(pm) && !unfussy_eater()) {
        pline("%s%s%sのはよくない気がした．", jtrns_mon(mons[pm].mname),
              occupation == opentin ? "の缶詰" : "",
              victual.in_progress ? "を食べる" : "を口にする");
        grant_forever(prop::aggravate_monster);
    }
    if (pm == PM_DEATH || pm == PM_PESTILENCE || pm == PM_FAMINE) {
        static char kbuf[LINE_SIZE];
        pline("それを食べることは死を意味する．");
        std::snprintf(kbuf, sizeof kbuf, "愚かにも%sの死体を食べて", jtrns_mon(mons[pm].mname));
        killer = kbuf;
        killer_format = KILLED_BY;
        done(DIED);
        // the Riders come back; their corpse is no meal
        if (victual.food && revive(victual.food)) {
            forget_meal();
        }
        return;
    }
    if (pm == PM_GREEN_SLIME && !timeout_of(prop::slimed) && !hero_unchanging() &&
        !slime_proof(hero_form())) {
        You("すごく気分が悪い．");
        incr_itimeout(&u.props[prop::slimed].intrinsic, 10);
        flags.status_dirty = 1;
    }
    // Acidic flesh, lizards and green slime stop a petrification already under way. This follows
    // the slime check, so one bite of green slime can both cure the stoning and begin the sliming.
    if ((pm == PM_LIZARD || pm == PM_GREEN_SLIME || (mons[pm].flags1 & BODY_ACIDIC)) &&
        timeout_of(prop::stoned)) {
        fix_petrification();
    }
}

namespace {

// A newt's corpse may give back a little energy, now and then raising its maximum too.
void newt_energy() {
    // With energy at two thirds of the maximum or less the gain is certain; above that it comes
    // two times in three.
    if (rn2(3) || 3 * u.energy <= 2 * u.energy_max) {
        int old = u.energy;
        u.energy += rnd(3);
        if (u.energy > u.energy_max) {
            // Energy beyond the maximum raises the maximum by one point one time in three; the
            // rest of the excess is cut off.
            if (!rn2(3)) {
                u.energy_max++;
            }
            u.energy = u.energy_max;
        }
        if (old != u.energy) {
            You("静かな高まりを感じた．");
            flags.status_dirty = 1;
        }
    }
}

// A wraith's corpse: a level lost or gained, the body weakened or strengthened, or nothing.
void wraith_fortune() {
    // Half the rolls, 6 to 10, fall to the default and raise the level. One in ten drains a level,
    // one weakens, one strengthens, and two do nothing.
    switch (rnd(10)) {
    case 1:
        pline("悪い予感がする．");
        losexp("レイスの死体を食べて", false);
        break;
    case 2: {
        pline("気分が悪くなった気がする．．．");
        // A polymorphed hero has hit points of his own for that form, and the reference makes the
        // change act on the ones in use. The maximum stays at 1 or more.
        int32_t &hpmax = upolyd() ? u.poly_hp_max : u.hp_max;
        hpmax = hpmax - 4 < 1 ? 1 : hpmax - 4;
        u.energy_max = u.energy_max - 8 < 1 ? 1 : u.energy_max - 8;
        u.energy = u.energy - 8 < 0 ? 0 : u.energy - 8;
        losehp(4, "レイスの死体を食べて", KILLED_BY);
        break;
    }
    case 3:
    case 4:
        You("一瞬奇妙な気分におそわれた．");
        break;
    case 5: {
        You("肉体的にも精神的にも強くなった気がした！");
        int32_t &hpmax = upolyd() ? u.poly_hp_max : u.hp_max;
        int32_t &hp = upolyd() ? u.poly_hp : u.hp;
        hpmax += 4;
        hp = hpmax;
        u.energy_max += 8;
        u.energy = u.energy_max;
        break;
    }
    default:
        You("この行動は賢明だと感じる．");
        pluslvl(false);
        break;
    }
    flags.status_dirty = 1;
}

// A were-creature's corpse passes its curse to any hero not born a werewolf; a blade that wards
// the curse off is asked once more whether it will be held, and is let fall if not.
void catch_lycanthropy(int pm) {
    if (race_of(PM_WEREWOLF)) {
        return;
    }
    u.were_species = pm == PM_WERERAT       ? PM_WERERAT_ANIMAL
                     : pm == PM_WEREJACKAL  ? PM_WEREJACKAL_ANIMAL
                     : pm == PM_WEREWOLF    ? PM_WEREWOLF_ANIMAL
                     : pm == PM_WEREPANTHER ? PM_WEREPANTHER_ANIMAL
                     : pm == PM_WERETIGER   ? PM_WERETIGER_ANIMAL
                     : pm == PM_WERESNAKE   ? PM_WERESNAKE_ANIMAL
                                            : PM_WERESPIDER_ANIMAL;
    if (uwep && defends(DAMAGE_LYCANTHROPY, uwep) && !touch_artifact(uwep, &youmonst)) {
        dropx(uwep);
        uwepgone();
    }
}

// A stalker's corpse makes the hero invisible for a while, or for good when he already is.
void stalker_invisibility() {
    if (!hero_invisible()) {
        // The first corpse hides the hero for 50 to 149 turns. Eaten while he is still invisible,
        // another makes it permanent and lets him see the invisible as well.
        set_itimeout(&u.props[prop::invisible].intrinsic, rn2(100) + 50);
        if (!hero_blind() && !u.props[prop::invisible].blocked) {
            self_invis_message();
        }
    } else {
        if (!permanent(prop::invisible)) {
            Your("姿は隠された！");
        }
        grant_forever(prop::invisible);
        grant_forever(prop::see_invisible);
    }
    newsym(u.x, u.y);
}

// A mimic's corpse makes the hero mimic a pile of gold (or an orange) for a number of turns.
void mimic_urge(int pm) {
    int turns = pm == PM_SMALL_MIMIC ? 20 : pm == PM_LARGE_MIMIC ? 40 : 50;
    if (hero_form()->mlet != S_MIMIC && !hero_unchanging()) {
        bool halluc = hero_hallucinating();
        You("%sを真似したい誘惑にかられた．", halluc ? "オレンジ" : "金貨の山");
        if (u.steed) {
            dismount_steed(DISMOUNT_FELL);
        }
        nomul(-turns);
        const char *form = jtrns_mon(upolyd() ? hero_form()->mname : urace.noun);
        char buf[LINE_SIZE];
        std::snprintf(buf, sizeof buf,
                      halluc ? "突然，皮を剥かれるのが恐ろしくなってまた%sの真似をした！"
                             : "こんどはまた%sの真似がしたくなった．",
                      form);
        delete[] eatmbuf;
        // The text is shown only when the helpless turns end, long after this method has returned,
        // so it needs memory of its own. eatmdone, run through afternmv, releases it.
        eatmbuf = new char[std::strlen(buf) + 1];
        std::strcpy(eatmbuf, buf);
        nomovemsg = eatmbuf;
        afternmv = [] { (void)eatmdone(); };
        youmonst.appearance_kind = APPEARANCE_OBJECT;
        youmonst.appearance = halluc ? ORANGE : GOLD_PIECE;
        // the hero lies helpless from here on, so the disguise must reach the screen now
        newsym(u.x, u.y);
        curs_on_u();
        win_display_qzwindow(WIN_MAP, false);
    }
}

// What most corpses give: a trip from a stunning or hallucinating species, strength from a
// giant, then at most one intrinsic.
void eaten_species_powers(int pm) {
    const species *ptr = &mons[pm];
    if (dmgtype(ptr, DAMAGE_STUN) || dmgtype(ptr, DAMAGE_HALLUCINATION) || pm == PM_VIOLET_FUNGUS) {
        pline("ワーォ！こりゃすごい！");
        make_hallucinated(timeout_of(prop::hallucination) + 200, false, 0);
    }
    if (is_giant(ptr) && !rn2(4)) {
        gainstr(nullptr, 0);
    }
    maybe_give_intrinsic(pm);
}

} // namespace

void cpostfx(int pm) {
    if (!valid_species(pm)) {
        return;
    }
    // Closes an earlier mimicry whose buffer is still allocated before a new corpse can start
    // another.
    if (eatmbuf) {
        (void)eatmdone();
    }
    // A species with its own case is done after it and passes no general powers. The default sets
    // this, and so do the mind flayers when they gave no intelligence, which leaves telepathy as a
    // second chance.
    bool check_intrinsics = false;
    switch (pm) {
    case PM_NEWT:
        newt_energy();
        break;
    case PM_WRAITH:
        wraith_fortune();
        break;
    case PM_WERERAT:
    case PM_WEREJACKAL:
    case PM_WEREWOLF:
    case PM_WEREPANTHER:
    case PM_WERETIGER:
    case PM_WERESNAKE:
    case PM_WERESPIDER:
        catch_lycanthropy(pm);
        break;
    case PM_NURSE:
        if (upolyd()) {
            u.poly_hp = u.poly_hp_max;
        } else {
            u.hp = u.hp_max;
        }
        flags.status_dirty = 1;
        break;
    case PM_STALKER:
        stalker_invisibility();
        [[fallthrough]]; // then it stuns twice, as the yellow light does
    case PM_YELLOW_LIGHT:
    case PM_GIANT_BAT:
        make_stunned(timeout_of(prop::stunned) + 30, false);
        [[fallthrough]];
    case PM_BAT:
        make_stunned(timeout_of(prop::stunned) + 30, false);
        break;
    case PM_SMALL_MIMIC:
    case PM_LARGE_MIMIC:
    case PM_GIANT_MIMIC:
        mimic_urge(pm);
        break;
    case PM_QUANTUM_MECHANIC:
        Your("速度が突然，不確定になった！");
        // speed of the body, timed or for good, flips; boots and the like are not asked
        if (!u.props[prop::fast].intrinsic) {
            grant_forever(prop::fast);
            You("速くなったようだ．");
        } else {
            u.props[prop::fast].intrinsic = 0;
            You("遅くなったようだ．");
        }
        break;
    case PM_LIZARD:
        // Shortens a long stun or confusion to 2 turns, and leaves a shorter one as it is.
        if (timeout_of(prop::stunned) > 2) {
            make_stunned(2, false);
        }
        if (timeout_of(prop::confusion) > 2) {
            make_confused(2, false);
        }
        break;
    case PM_CHAMELEON:
    case PM_DOPPELGANGER:
        if (!hero_unchanging()) {
            pline("変化が訪れた．");
            polyself(0);
        }
        break;
    case PM_GENETIC_ENGINEER:
        if (!hero_unchanging()) {
            You("奇形な変化をしはじめた！");
            polyself(0);
        }
        break;
    case PM_MIND_FLAYER:
    case PM_MASTER_MIND_FLAYER:
        if (acurr(A_INT) < urace.attrmax[A_INT]) {
            if (!rn2(2)) {
                pline("うまい！これこそ本当の「頭の良くなる食事」だ！");
                (void)adjattrib(A_INT, 1, false);
                break;
            }
        } else {
            pline("どうしたわけか，淡白な味だ．");
        }
        check_intrinsics = true;
        break;
    default:
        check_intrinsics = true;
        break;
    }
    if (!check_intrinsics) {
        return;
    }
    eaten_species_powers(pm);
}

// True only when the hero passes out, which callers take as a sign not to start eating. For a
// sighted hero the outcomes are 1/4 confusion, 3/16 blindness, 3/16 a blackout, and nothing
// further for the remaining 3/8.
bool rottenfood(object *obj) {
    pline("ゲェ！腐った%sだ！", foodword(obj));
    if (!rn2(4)) {
        if (hero_hallucinating()) {
            You("へろへろした．");
        } else {
            You("%s．", body_part(BODY_PART_LIGHT_HEADED));
        }
        make_confused(timeout_of(prop::confusion) + d(2, 4), false);
        return false;
    }
    if (!rn2(4) && !hero_blind()) {
        pline("突然全てが暗くなった．");
        make_blinded(d(2, 10), false);
        if (!hero_blind()) {
            Your("視界がはっきりした．");
        }
        return false;
    }
    if (!rn2(3)) {
        const char *what, *how;
        if (!hero_blind()) {
            what = "暗闇に";
            how = "なった";
        } else if (hero_levitating()) {
            what = "自分を";
            how = "制御できなくなった";
        } else {
            what = u.steed ? "鞍" : surface(u.x, u.y);
            how = "にぶつかった";
        }
        pline("世界が回転し，%s%s．", what, how);
        // Hearing is lost for the 1 to 10 helpless turns, and Hear_again restores it through
        // afternmv.
        flags.sound = 0;
        nomul(-rnd(10));
        nomovemsg = "あなたはまた正気づいた．";
        afternmv = [] { (void)Hear_again(); };
        return true;
    }
    return false;
}

// For biting a living creature rather than its corpse, so no meal record is involved. True means
// that the bite was fatal and the hero survived his death, and the attack should end there.
bool bite_monster(monster *mon) {
    int pm = mon->species_number;
    if (pm == PM_DEATH || pm == PM_PESTILENCE || pm == PM_FAMINE) {
        pline("なんたる不幸！それに噛み付くのは致命的だ．");
        static char kbuf[LINE_SIZE];
        std::snprintf(kbuf, sizeof kbuf, "%s", jtrns_mon(mons[pm].mname));
        killer = kbuf;
        killer_format = KILLED_BY_AN;
        done(DIED);
        return true;
    }
    if (pm == PM_GREEN_SLIME && !hero_unchanging() && u.species_now != PM_FIRE_VORTEX &&
        u.species_now != PM_FIRE_ELEMENTAL && u.species_now != PM_GREEN_SLIME) {
        You("すごく気分が悪い．");
        incr_itimeout(&u.props[prop::slimed].intrinsic, 10);
    }
    if ((pm == PM_LIZARD || (mons[pm].flags1 & BODY_ACIDIC)) && timeout_of(prop::stoned)) {
        fix_petrification();
    }
    return false;
}

// ================================================================ tins and special food

namespace {

struct tin_row {
    const char *text;
    int32_t nut;
    uint8_t after; // 1: the text follows the species name
};

// Positions matter: rows 4 and 5 are the rotten and the homemade tin, and rows 0 and 11 make the
// fingers greasy. Only the first 24 rows can be drawn, so the empty last row stays outside the
// roll.
const tin_row tintxts[] = {
    {"の揚げ物", 60, 1},
    {"の漬物", 40, 1},
    {"のスープ", 20, 1},
    {"のピューレ", 500, 1},
    {"腐った", -50, 0},
    {"自家製の", 50, 0},
    {"のかき揚げ", 80, 1},
    {"の砂糖漬け", 100, 1},
    {"ゆでた", 50, 0},
    {"乾燥", 55, 0},
    {"四川風", 70, 0},
    {"フレンチフライの", 40, 0},
    {"のソテー", 95, 1},
    {"のテリヤキ", 80, 1},
    {"の燻製", 50, 1},
    {"のかき揚げ", 80, 1},
    {"の砂糖漬け", 100, 1},
    {"ゆでた", 50, 0},
    {"の干物", 55, 1},
    {"の煮物", 70, 1},
    {"フレンチフライの", 40, 0},
    {"のソテー", 95, 1},
    {"のテリヤキ", 80, 1},
    {"の燻製", 50, 1},
    {"", 0, 0},
};
constexpr int TTSZ = 24;
constexpr int ROTTEN_TIN = 4;
constexpr int HOMEMADE_TIN = 5;

// Indexed by material number, so the order must follow that numbering up to the mineral at the
// end, which foodword also uses for anything out of range.
const char *const foodwords[] = {
    "肉",       "液体",     "油",           "食料",   "肉",       "紙",   "服", "皮",
    "木",       "骨",       "鱗",           "金属",   "金属",     "金属", "銀", "金",
    "プラチナ", "ミスリル", "プラスチック", "ガラス", "高級料理", "石"};

void tin_known(object *t) {
    t->detail_known = 1;
    t->look_known = 1;
}

void tin_used_up(object *t) {
    use_up_one(t);
    // Clearing the whole record goes with using the tin up, because a pointer left behind would
    // lead opentin to an object that is gone.
    tin = tin_record{};
}

bool tin_reachable(object *t) {
    return t && (t->place == OBJ_INVENT || obj_here(t, u.x, u.y));
}

// The amount may be negative, and death is not checked here; the caller must look at the hit
// points afterwards. When may_raise is set, healing past the maximum raises it by one point one
// time in 17.
void heal_or_hurt(int amount, bool may_raise) {
    int32_t &hp = upolyd() ? u.poly_hp : u.hp;
    int32_t &hpmax = upolyd() ? u.poly_hp_max : u.hp_max;
    hp += amount;
    if (hp > hpmax) {
        if (may_raise && !rn2(17)) {
            hpmax++;
        }
        hp = hpmax;
    }
    flags.status_dirty = 1;
}

// A ring or amulet eaten: what its magic does inside the hero.
void digest_accessory(object *obj) {
    bool ring = obj->class_code == RING_CLASS;
    if (ring && (obj->worn_mask & (WORN_LEFT_RING | WORN_RIGHT_RING))) {
        // A worn ring must give up its finger effect first, or its bonus would remain after the
        // ring is destroyed. Losing the effect can cost the hero his life, hence the test.
        Ring_gone(obj); // what it gave on the finger goes with it
        if (hero_hp() <= 0) {
            return;
        }
    }
    obj->detail_known = 1;
    obj->look_known = 1;
    // Most accessories are digested without result: a ring works one time in three, an amulet one
    // time in five.
    if (rn2(ring ? 3 : 5)) {
        return;
    }
    int k = obj->kind;
    auto attribute_ring = [&](int attr) {
        accessory_has_effect(obj);
        // The ring's enchantment becomes a lasting change of the attribute, downward if negative.
        // The kind is discovered only if the attribute really moved.
        if (adjattrib(attr, obj->enchantment, -1)) {
            discover_object(k, true, true);
        }
    };
    switch (k) {
    case RIN_ADORNMENT:
        attribute_ring(A_CHA);
        return;
    case RIN_GAIN_STRENGTH:
        attribute_ring(A_STR);
        return;
    case RIN_GAIN_INTELLIGENCE:
        attribute_ring(A_INT);
        return;
    case RIN_GAIN_WISDOM:
        attribute_ring(A_WIS);
        return;
    case RIN_GAIN_DEXTERITY:
        attribute_ring(A_DEX);
        return;
    case RIN_GAIN_CONSTITUTION:
        attribute_ring(A_CON);
        return;
    case RIN_PROTECTION:
        accessory_has_effect(obj);
        grant_forever(prop::protection);
        u.divine_protection += obj->enchantment;
        flags.status_dirty = 1;
        return;
    case RIN_INCREASE_ACCURACY:
        accessory_has_effect(obj);
        u.hit_bonus = static_cast<int8_t>(u.hit_bonus + obj->enchantment);
        return;
    case RIN_INCREASE_DAMAGE:
        accessory_has_effect(obj);
        u.damage_bonus = static_cast<int8_t>(u.damage_bonus + obj->enchantment);
        return;
    case RIN_SLEEPING:
    case AMULET_OF_RESTFUL_SLEEP:
        if (!permanent(prop::sleepy)) {
            accessory_has_effect(obj);
        }
        // Replaces the time left before the next sleep with a new one of 1 to 100 turns, while
        // keeping the other bits of the property.
        u.props[prop::sleepy].intrinsic = (u.props[prop::sleepy].intrinsic & ~PROP_TIMEOUT) |
                                          PROP_FROM_OUTSIDE | static_cast<uint32_t>(rnd(100));
        return;
    case RIN_FREE_ACTION:
        if (!permanent(prop::sleep_resistance)) {
            accessory_has_effect(obj);
        }
        if (!hero_resists_sleep()) {
            You("ぱっちり目がさめた．");
        }
        grant_forever(prop::sleep_resistance);
        return;
    case RIN_SUSTAIN_ABILITY:
    case AMULET_OF_DRAIN_RESISTANCE:
    case AMULET_OF_FLYING:
    case AMULET_OF_LIFE_SAVING:
    case AMULET_OF_REFLECTION:
        return;
    case AMULET_OF_CHANGE:
        accessory_has_effect(obj);
        discover_object(k, true, true);
        change_sex();
        You("突然%sっぽくなった！", flags.female ? "女" : "男");
        flags.status_dirty = 1;
        return;
    case AMULET_OF_STRANGULATION:
        // Passing the amulet itself matters, since choke lets a strangulation amulet take effect
        // even on a hero who is not satiated.
        choke(obj);
        return;
    case AMULET_OF_UNCHANGING:
        if (upolyd() && !hero_unchanging()) {
            accessory_has_effect(obj);
            discover_object(k, true, true);
            rehumanize();
        }
        return;
    case AMULET_VERSUS_STONE:
        if (timeout_of(prop::stoned)) {
            fix_petrification();
        }
        return;
    default:
        break;
    }
    int p = objects[k].property;
    if (p <= 0 || p >= NUM_PROPS) {
        return;
    }
    // Read before the property is granted, because the messages and discoveries below depend on
    // what the hero could see and do until now.
    bool had_invis = hero_invisible(), had_see = hero_sees_invisible();
    bool was_levitating = hero_levitating();
    if (!permanent(p)) {
        accessory_has_effect(obj);
    }
    grant_forever(p);
    if (k == RIN_INVISIBILITY && !had_invis && !had_see && !hero_blind()) {
        newsym(u.x, u.y);
        Your("身体は%s透過性をもった．．．", hero_hallucinating() ? "ありきたりな" : "奇妙な");
        discover_object(k, true, true);
    } else if (k == RIN_SEE_INVISIBLE) {
        see_monsters();
        if (had_invis && !had_see && !hero_blind()) {
            newsym(u.x, u.y);
            pline("突然自分自身が見えるようになった．");
            discover_object(k, true, true);
        }
    } else if (k == RIN_LEVITATION) {
        // Levitation is the exception to the lasting gift: the permanent mark is taken off again,
        // and a hero not already afloat gets 10 to 200 turns instead, since floating for good
        // would leave him unable to come down.
        u.props[p].intrinsic &= ~PROP_FROM_OUTSIDE;
        if (!was_levitating && !is_floater(hero_form())) {
            float_up();
            incr_itimeout(&u.props[prop::levitation].intrinsic, d(10, 20));
            discover_object(k, true, true);
        }
    }
}

} // namespace

// The occupation for a tin: 1 asks for another turn and 0 means opened, lost or abandoned. Each
// finished path clears the record, and the contents are settled in the same call that opens the
// tin.
int opentin() {
    object *t = tin.tin;
    if (!tin_reachable(t)) {
        tin = tin_record{};
        return 0;
    }
    if (tin.turns_used >= 50) {
        You("缶を開けるのをあきらめた．");
        tin = tin_record{};
        return 0;
    }
    if (++tin.turns_used < tin.turns_needed) {
        return 1;
    }
    // A booby-trapped tin always explodes. A cursed one does so one time in eight, but not if its
    // enchantment is -1, which marks it as homemade.
    if (t->trapped || (t->cursed && t->enchantment != -1 && !rn2(8))) {
        b_trapped("缶", 0);
        costly_tin("壊した");
        // Takes the tin from the record rather than from t, because costly_tin may just have split
        // off the single tin that was paid for.
        tin_used_up(tin.tin);
        return 0;
    }
    You("缶を開けるのに成功した．");
    bool halluc = hero_hallucinating();
    // An enchantment of 1 marks spinach, which has no species. It must be handled before the
    // species test below, which would call the tin empty.
    if (t->enchantment == 1) {
        if (t->cursed) {
            pline("%s腐った物体が入っている．", hero_blind() ? "" : hcolor("緑色の"));
        } else {
            pline("ホウレン草が入っている．");
        }
        if (yn_function("食べますか？", "yn", 'n') == 'n') {
            if (!halluc && !t->cursed) {
                tin_known(t);
            }
            tin_used_up(tin.tin);
            return 0;
        }
        tin_known(t);
        costly_tin(nullptr);
        if (!tin.tin->cursed) {
            pline("%sのような気分になった！", halluc ? "スイーピー" : "ポパイ");
        }
        lesshungry(600);
        gainstr(tin.tin, 0);
        u.conduct.meals++;
        tin_used_up(tin.tin);
        return 0;
    }
    int pm = t->species;
    if (!valid_species(pm)) {
        pline("缶は空っぽだった．");
        tin_known(t);
        costly_tin(nullptr);
        tin_used_up(tin.tin);
        return 0;
    }
    // A curse makes the contents rotten and -1 homemade; otherwise a row is drawn. Lizard and
    // lichen do not rot and become homemade, and an unblessed homemade tin turns rotten one time
    // in seven.
    int r = t->cursed ? ROTTEN_TIN : t->enchantment == -1 ? HOMEMADE_TIN : rn2(TTSZ);
    if (r == ROTTEN_TIN && (pm == PM_LIZARD || pm == PM_LICHEN)) {
        r = HOMEMADE_TIN;
    } else if (r == HOMEMADE_TIN && !t->blessed && !rn2(7)) {
        r = ROTTEN_TIN;
    }
    const species *p = &mons[pm];
    // A tin whose contents were known counts the species as tasted even before the question, so
    // its name is shown. Otherwise an untasted species gives only a hint of its smell.
    if (t->detail_known && mvitals[pm].eaten < 255) {
        mvitals[pm].eaten++;
    }
    const char *name = halluc ? rndmonnam() : jtrns_mon(p->mname);
    if (!mvitals[pm].eaten && !halluc) {
        if (!rn2(2)) {
            pline("はじめて嗅ぐ匂いだ．");
        } else {
            pline("まるで%sのような匂いがした．", jtrns_obj('S', monexplain[p->mlet]));
        }
    } else {
        pline("%sのような匂いがした．", name);
    }
    if (yn_function("食べますか？", "yn", 'n') == 'n') {
        if (mvitals[pm].eaten && !halluc) {
            tin_known(t);
        }
        if (flags.verbose) {
            You("開けた缶を捨てた．");
        }
        costly_tin(nullptr);
        tin_used_up(tin.tin);
        return 0;
    }
    // A tin is not part of any meal on the go. Clearing the record keeps cprefx from acting on the
    // food of a broken-off meal as if it were the one being eaten.
    forget_meal();
    const tin_row &row = tintxts[r];
    const char *shown = mvitals[pm].eaten ? name : "何か";
    You("%s%s%sの缶詰をたいらげた．", row.after ? "" : row.text, shown, row.after ? row.text : "");
    u.conduct.meals++;
    if (!vegan(p)) {
        u.conduct.non_vegan_meals++;
    }
    if (!vegetarian(p)) {
        violated_vegetarian();
    }
    if (mvitals[pm].eaten) {
        tin_known(t);
    }
    cprefx(pm);
    cpostfx(pm);
    // The effects of the flesh can destroy the tin or clear the record, so it is tested again
    // before the shop and the nutrition are settled.
    if (!tin.tin) {
        return 0; // the meal ended the game, or the hero, elsewhere
    }
    costly_tin(nullptr);
    if (row.nut < 0) {
        make_vomiting(rn2(15) + 10, false);
    } else {
        lesshungry(row.nut);
    }
    if (r == 0 || r == 11) {
        incr_itimeout(&u.props[prop::glib].intrinsic, rnd(15));
        pline("揚げ物を食べたのであなたの%sは滑りやすくなった．",
              makeplural(body_part(BODY_PART_FINGER)));
    }
    if (tin.tin) {
        tin_used_up(tin.tin);
    }
    return 0;
}

void costly_tin(const char *verb) {
    object *t = tin.tin;
    if (!t) {
        return;
    }
    if ((t->place == OBJ_FLOOR && costly_spot(t->x, t->y) && !t->free_of_charge) || t->unpaid) {
        verbalize("%sのなら買ってもらうよ！", verb ? verb : "開けた");
        // Only the opened tin is charged, so it is split from its stack, and the record is pointed
        // at the piece that is paid for.
        if (t->quantity > 1) {
            tin.tin = t = splitobj(t, 1);
        }
        bill_dummy_object(t);
    }
}

// The first taste of ordinary food that did not turn out bad; start_new_meal calls it before the
// pace is set and before any nutrition is added. Kinds without a case of their own end in the
// general remark on the taste.
void fprefx(object *obj) {
    bool halluc = hero_hallucinating();
    const species *form = hero_form();
    switch (obj->kind) {
    case TRIPE_RATION:
        if (carnivorous(form) && !(form->flags1 & BODY_HUMANOID)) {
            pline("このモツ肉はおどろくほど旨い！");
        } else if (race_of(PM_ORC) || is_orc(form)) {
            pline(halluc ? "うまい！もっとほしくなるね！" : "んー，モツか．．．悪くない！");
        } else {
            pline("うげ，ドッグフードだ！");
            more_experienced(1, 0);
            newexplevel();
            if (!rn2(2) && !role_is(PM_CAVEMAN) && !race_of(PM_ORC) && !race_of(PM_WEREWOLF) &&
                !race_of(PM_VAMPIRE)) {
                // A roll needs a bound of at least 1, and the pace of the meal is not yet worked
                // out here, so zero turns are treated as one.
                make_vomiting(rn2(victual.turns_needed > 0 ? victual.turns_needed : 1) + 14, false);
            }
        }
        return;
    case EGG:
        if (moves - obj->age > 400) {
            pline("ウゲェー腐った卵だ．");
            make_vomiting(timeout_of(prop::vomiting) + d(10, 4), true);
            return;
        }
        break;
    case CLOVE_OF_GARLIC:
        if (is_undead(form)) {
            make_vomiting(rn2(victual.turns_needed > 0 ? victual.turns_needed : 1) + 5, false);
            return;
        }
        break;
    case MUSHROOM:
        pline("この%sは%s", singular(obj, xname),
              obj->cursed ? (halluc ? "型破りな味だ！" : "ひどくまずい！")
                          : (halluc ? "五つ星ものだ！" : "うまい！"));
        // Half the mushrooms do nothing more. Two in ten are poisonous, and one in ten each stuns,
        // brings visions or strengthens.
        switch (rn2(10)) {
        case 0:
        case 1:
            if (!hero_resists_poison()) {
                You("気分が悪くなった．．．．");
                losestr(rnd(4));
                losehp(rnd(15), "毒キノコで", KILLED_BY_AN);
            } else {
                You("大きなげっぷをした．");
            }
            break;
        case 2:
            pline("このキノコは少し変な味がする．");
            make_stunned(timeout_of(prop::stunned) + 30, true);
            break;
        case 3:
            pline("ワーオ！なにもかもがステキに見える！");
            make_hallucinated(timeout_of(prop::hallucination) + 150, true, 0);
            break;
        case 4:
            gainstr(obj, 1);
            You("強くなったような気がした！");
            break;
        default:
            break;
        }
        return;
    case PILL:
        You("小さいピンク色の錠剤をのみ込んだ．");
        switch (rn2(7)) {
        case 0:
            pline("ピンク色の糖衣は銀の願いの錠剤を隠し覆っていた！");
            makewish();
            break;
        case 1:
            if (!hero_resists_poison()) {
                You("腹部に刺すような痛みを感じた．");
                losestr(rnd(4));
                losehp(rnd(15), "有毒な錠剤で", KILLED_BY_AN);
            } else {
                You("毒の影響を受けなかったようだ．");
            }
            break;
        case 2:
            pline("全ての物がぼやけ始めた．");
            make_stunned(timeout_of(prop::stunned) + 30, false);
            break;
        case 3:
            pline("ワーオ！七色の光だ！");
            make_hallucinated(timeout_of(prop::hallucination) + 150, false, 0);
            break;
        case 4:
            pline("ビタミン剤のような味がする．．．");
            lesshungry(600);
            break;
        case 5:
            if (!hero_resists_sleep()) {
                You("眠くなった．．．");
                nomul(-rn2(50));
                u.asleep_turn = static_cast<int32_t>(moves);
                nomovemsg = "目を覚ました．";
            } else {
                pline("うーん．何も起きなかったようだ．");
            }
            break;
        default:
            pline("ワーオ．．．全てがスローモーションで動いている．．．");
            incr_itimeout(&u.props[prop::fast].intrinsic, rn2(10) + 200);
            break;
        }
        return;
    case FOOD_RATION:
        // Judges the hunger from before the ration, as the counter has not been raised yet.
        // Between 201 and 700 the hero is merely filled; above that nothing is said.
        if (u.nutrition <= 200) {
            pline(halluc ? "まったりとして，それでいてしつこくない！これぞ究極のメニューだ！"
                         : "この食べ物は本当に申し分ない！");
        } else if (u.nutrition <= 700) {
            pline("満腹になった！");
        }
        return;
    case SLIME_MOLD:
        if (!obj->cursed && obj->species == current_fruit) {
            pline("おや，なんて%s%sだ！", halluc ? "上品な" : "おいしい", singular(obj, xname));
            return;
        }
        break;
    default:
        break;
    }
    // Reached by foods without a verdict of their own, including a cursed slime mold or one that
    // is not the current fruit. Wolfsbane tastes bad to a born werewolf even uncursed.
    bool bad = obj->cursed || (obj->kind == SPRIG_OF_WOLFSBANE && race_of(PM_WEREWOLF));
    if (!bad) {
        bool bland = obj->kind == CRAM_RATION || obj->kind == K_RATION || obj->kind == C_RATION;
        pline("この%sは%s", singular(obj, xname),
              bland    ? "味気ない．"
              : halluc ? "イケてる！"
                       : "うまい！");
    } else {
        pline("この%sは%s", singular(obj, xname), halluc ? "イケてない！" : "ひどい味だ！");
    }
}

// What food other than corpses does once it is eaten up. done_eating calls it while the object
// still exists, so its curse, artifact and species can be read.
void fpostfx(object *obj) {
    switch (obj->kind) {
    case EGG:
        if (valid_species(obj->species) && touch_petrifies(obj->species) &&
            !hero_resists_stoning()) {
            if (poly_when_stoned(hero_form()) && polymon(PM_STONE_GOLEM)) {
                return;
            }
            // Starts a countdown of five turns only if none is running, so a second egg neither
            // delays nor hastens the end. The cause is noted separately because death comes later.
            if (!timeout_of(prop::stoned)) {
                incr_itimeout(&u.props[prop::stoned].intrinsic, 5);
            }
            static char kbuf[LINE_SIZE];
            killer_format = KILLED_BY_AN;
            std::snprintf(kbuf, sizeof kbuf, "%sの卵で", jtrns_mon(mons[obj->species].mname));
            delayed_killer = kbuf;
        }
        return;
    case EYEBALL:
    case SEVERED_HAND:
        if (obj->artifact) {
            if (obj->kind == EYEBALL) {
                You("腹の中が焼けつくようだ！");
            } else {
                pline("手が腹の中をひっかき回している！");
            }
            int32_t &hp = upolyd() ? u.poly_hp : u.hp;
            // Costs 150 to 199 hit points from the pool of the present form, which few heroes
            // survive.
            hp -= rn2(50) + 150;
            flags.status_dirty = 1;
            if (hp <= 0) {
                static char kbuf[LINE_SIZE];
                std::snprintf(kbuf, sizeof kbuf, "%s", food_xname(obj, false));
                killer_format = KILLED_BY;
                killer = kbuf;
                done(CHOKING);
            }
        }
        return;
    case EUCALYPTUS_LEAF:
        if (!obj->cursed) {
            if (u_has(prop::sick)) {
                make_sick(0, nullptr, true, SICK_ALL);
            }
            if (timeout_of(prop::vomiting)) {
                make_vomiting(0, true);
            }
        }
        return;
    case SPRIG_OF_WOLFSBANE:
        if (u.were_species != NON_PM || race_of(PM_WEREWOLF)) {
            you_unwere(true);
        }
        return;
    case CARROT:
        // Sets the blindness to the time the cream on the face still needs, so the carrot cures
        // every other cause but does not wipe the face.
        make_blinded(static_cast<long>(u.creamed), true);
        return;
    case LUMP_OF_ROYAL_JELLY:
        gainstr(obj, 1);
        heal_or_hurt(obj->cursed ? -rnd(20) : rnd(20), true);
        if (hero_hp() <= 0) {
            // A polymorphed hero who runs out of hit points falls back to his own form instead of
            // dying.
            if (upolyd()) {
                rehumanize();
            } else {
                killer_format = KILLED_BY_AN;
                killer = "腐ったロイヤルゼリーを食べ食中毒で";
                done(DIED);
            }
        }
        if (!obj->cursed) {
            heal_legs();
        }
        return;
    case FORTUNE_COOKIE:
        if (yn_function("占いを読みますか？", "yn", 'n') == 'y') {
            outrumor(bcsign(obj), 1);
            if (!hero_blind()) {
                u.conduct.reads_and_writes++;
            }
        }
        return;
    case HOLY_WAFER:
        // Lawful heroes are healed by 20 to 39 points, without raising the maximum, and freed of
        // sickness and lycanthropy. Chaotic ones lose 10 to 19 but keep at least 1 point, and
        // neutral ones feel nothing.
        if (u.align_type == 1) {
            if (hero_hp() < (upolyd() ? u.poly_hp_max : u.hp_max)) {
                pline("腹の中がぽかぽかする．");
                heal_or_hurt(rn2(20) + 20, false);
            }
            if (u_has(prop::sick)) {
                make_sick(0, nullptr, true, SICK_ALL);
            }
            if (u.were_species != NON_PM) {
                you_unwere(true);
            }
        } else if (u.align_type < 0) {
            You("腹の中が焼けつくようだ！");
            int32_t &hp = upolyd() ? u.poly_hp : u.hp;
            hp -= rn2(10) + 10;
            if (hp < 1) {
                hp = 1;
            }
            flags.status_dirty = 1;
        }
        return;
    default:
        return;
    }
}

void eatspecial() {
    object *otmp = victual.food;
    int32_t nut = victual.per_turn;
    int (*was)() = occupation;
    // Borrowed while the nutrition is added, so that lesshungry applies the choking rule for meals
    // and newuhs holds its messages. The old occupation is then restored, unless it was eatfood
    // itself, which has nothing left to eat.
    occupation = eatfood;
    lesshungry(nut);
    occupation = was == eatfood ? nullptr : was;
    // The food and its nutrition were copied out above, since from here on the record is empty
    // while the object still has to be disposed of.
    forget_meal();
    if (!otmp) {
        return;
    }
    if (otmp->class_code == COIN_CLASS) {
        // A heap already taken out of its list has no owner to update and is freed directly. Coins
        // still lying somewhere go through the normal removal of the whole quantity.
        if (otmp->place == OBJ_FREE) {
            dealloc_obj(otmp);
        } else {
            useupf(otmp, otmp->quantity);
        }
        return;
    }
    if (otmp->class_code == POTION_CLASS) {
        otmp->quantity++;
        (void)dopotion(otmp);
        return;
    }
    if (otmp->class_code == RING_CLASS || otmp->class_code == AMULET_CLASS) {
        digest_accessory(otmp);
    }
    if (otmp->kind == TRIDENT && !otmp->cursed) {
        pline(hero_hallucinating() ? "五人に四人の歯医者がトライデントをお薦めしています．"
                                   : "これはまさに噛む快感！");
        exercise(A_WIS, true);
    }
    if (otmp->kind == FLINT && !otmp->cursed) {
        pline("ヤッバダッバうまい！");
        exercise(A_CON, true);
    }
    // The last piece of a wielded, quivered or alternate weapon must leave its slot before the
    // object is destroyed, or the slot would point at freed memory. A larger stack stays in place
    // with one piece fewer.
    if (otmp == uwep && otmp->quantity == 1) {
        setuwep(nullptr);
    }
    if (otmp == uquiver && otmp->quantity == 1) {
        setuqwep(nullptr);
    }
    if (otmp == uswapwep && otmp->quantity == 1) {
        setuswapwep(nullptr);
    }
    if (otmp->kind == HEAVY_IRON_BALL && (otmp->worn_mask & WORN_BALL)) {
        unpunish();
    } else if (otmp->kind == IRON_CHAIN && (otmp->worn_mask & WORN_CHAIN)) {
        // Removing the punishment also disposes of the chain, so returning here avoids using up an
        // object that is already gone. The ball in the branch above remains and is still used up
        // below.
        unpunish();
        return;
    }
    if (otmp->place != OBJ_FREE) {
        use_up_one(otmp);
    } else {
        dealloc_obj(otmp);
    }
}

void accessory_has_effect(object *obj) {
    pline("あなたが%sを消化すると，その魔力が体にしみこんだ．",
          obj->class_code == RING_CLASS ? "指輪" : "魔除け");
}

const char *foodword(object *obj) {
    if (obj->class_code == FOOD_CLASS) {
        return "食料";
    }
    // Biting on a gem of glass whose look was seen tells it from a real one, so naming it also
    // makes its kind known.
    if (obj->class_code == GEM_CLASS && material_of(obj) == MAT_GLASS && obj->look_known) {
        discover_object(obj->kind, true, true);
    }
    int mat = material_of(obj);
    return foodwords[mat >= 0 && mat <= MAT_MINERAL ? mat : MAT_MINERAL];
}
