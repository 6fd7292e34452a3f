// The arch-enemy who guards the special amulet, his doubles and the nasties he calls up, and
// the monsters that covet the great items.
#include "monsters/wizard.h"

#include <cstdio>

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/teleport.h"
#include "magic/sit.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/monstr.h"
#include "monsters/steal.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/trap.h"

namespace {

// Runs the monsters that covet the special items and the harassment that comes from the
// arch-enemy. Each call of tactics asks choose_strategy for a goal, which target_on finds and
// goal_word packs into one word; tactics stores it in mon->strategy, unpacks it and moves, heals
// or picks up accordingly. intervene rolls for one of several troubles, among them nasty, which
// draws on the table below, and resurrect, which brings the arch-enemy back.
// flags.arch_enemy_count links amulet, resurrect and wizdead: while it is zero, amulet wakes
// nobody and resurrect makes a new arch-enemy rather than looking for one among the migrating
// monsters.
constexpr int nasties[] = {
    PM_COCKATRICE,         // cockatrice
    PM_ETTIN,              // ettin
    PM_STALKER,            // stalker
    PM_MINOTAUR,           // minotaur
    PM_RED_DRAGON,         // red dragon
    PM_BLACK_DRAGON,       // black dragon
    PM_GREEN_DRAGON,       // green dragon
    PM_OWLBEAR,            // owlbear
    PM_PURPLE_WORM,        // purple worm
    PM_ROCK_TROLL,         // rock troll
    PM_XAN,                // xan
    PM_GREMLIN,            // gremlin
    PM_UMBER_HULK,         // umber hulk
    PM_VAMPIRE_MAGE,       // vampire mage
    PM_XORN,               // xorn
    PM_ELF_LORD,           // elf-lord
    PM_ELVENKING,          // Elvenking
    PM_YELLOW_DRAGON,      // yellow dragon
    PM_LEOCROTTA,          // leocrotta
    PM_BALUCHITHERIUM,     // baluchitherium
    PM_CARNIVOROUS_APE,    // carnivorous ape
    PM_FIRE_GIANT,         // fire giant
    PM_COUATL,             // couatl
    PM_CAPTAIN,            // captain
    PM_WINGED_GARGOYLE,    // winged gargoyle
    PM_MASTER_MIND_FLAYER, // master mind flayer
    PM_FIRE_ELEMENTAL,     // fire elemental
    PM_JABBERWOCK,         // jabberwock
    PM_MASTER_LICH,        // master lich
    PM_OGRE_KING,          // ogre king
    PM_OLOG_HAI,           // Olog-hai
    PM_IRON_GOLEM,         // iron golem
    PM_OCHRE_JELLY,        // ochre jelly
    PM_RHAUMBUSUN,         // rhaumbusun
    PM_BASILISK,           // basilisk
    PM_PYROLISK,           // pyrolisk
    PM_GREEN_SLIME,        // green slime
    PM_DEMON_ORC,          // demon orc
    PM_MASTODON,           // mastodon
    PM_ROT_WORM,           // rot worm
    PM_SNOW_ORC,           // snow orc
    PM_SILVER_DRAGON,      // silver dragon
    PM_DISENCHANTER,       // disenchanter
};
// Adding or removing an entry means changing this number too; pick_nasty takes its range from the
// array itself.
static_assert(sizeof nasties / sizeof nasties[0] == 43, "forty-three nasties");

// The looks a double of the arch-enemy may wear.
constexpr int wizapp[] = {
    PM_HUMAN,         // human
    PM_WATER_DEMON,   // water demon
    PM_VAMPIRE,       // vampire
    PM_RED_DRAGON,    // red dragon
    PM_TROLL,         // troll
    PM_UMBER_HULK,    // umber hulk
    PM_XORN,          // xorn
    PM_XAN,           // xan
    PM_COCKATRICE,    // cockatrice
    PM_FLOATING_EYE,  // floating eye
    PM_GUARDIAN_NAGA, // guardian naga
    PM_TRAPPER,       // trapper
};
static_assert(sizeof wizapp / sizeof wizapp[0] == 12, "twelve looks");

// Used as format strings by cuss, so each must hold exactly one %s, which an insult fills.
const char *const random_malediction[] = {
    "地獄はいづれ，汝の亡骸を要求するであろう，%sよ！",
    "%sよ，哀れなやつよのう．余は満足じゃ！",
    "汝，死に備えよ，%s！",
    "抵抗は無意味じゃ，%s！",
    "降参せよ．さもなくば死じゃ．%s！",
    "情けなどかけぬよ，この%s！",
    "汝はその姑息な行いを後悔すべし，%s！",
    "汝は余にとってノミのようなものじゃ，%s！",
    "汝は破滅した，%s！",
    "汝の運命は閉ざされた，%s！",
    "まことに汝は死にたる者なり，%s！",
};
static_assert(sizeof random_malediction / sizeof random_malediction[0] == 11, "eleven curses");

// These go in as arguments, not as formats, and must read well in the middle or at the end of a
// sentence.
const char *const random_insult[] = {
    "ふざけた野郎", "悪党",     "くそったれ", "のろま",   "あんぽんたん", "臆病者", "白痴",
    "ろくでなし",   "うつけ",   "悪魔の餌食", "うすのろ", "まぬけ",       "馬鹿",   "おいはぎ",
    "愚か者",       "ならず者", "悪人",       "極悪人",   "馬鹿たれ",     "卑怯者", "口だけ野郎",
    "道楽者",       "厄介者",   "下郎",       "奴隷",     "ふなむし",     "蛆虫",   "人でなし",
};
static_assert(sizeof random_insult / sizeof random_insult[0] == 28, "twenty-eight insults");

// Takes the array by reference so that its length N is known; a plain pointer would not compile.
template <size_t N> const char *pick(const char *const (&texts)[N]) {
    return texts[rn2(static_cast<int>(N))];
}

// The object kind of a coveted item's flag bit; 0 for the quest artifact.
int which_arti(int bit) {
    switch (bit) {
    case UC_AMULET:
        return AMULET_OF_YENDOR;
    case UC_BELL:
        return BELL_OF_OPENING;
    case UC_BOOK:
        return SPE_BOOK_OF_THE_DEAD;
    case UC_MENORAH:
        return CANDELABRUM_OF_INVOCATION;
    default:
        return 0;
    }
}

// A kind of 0 stands for the quest artifact, which is recognised by is_quest_artifact and not by
// its object kind.
bool is_kind(object *obj, int kind) {
    return kind ? obj->kind == kind : is_quest_artifact(obj);
}

bool mon_has_arti(monster *mon, int kind) {
    for (object *o = mon->inventory; o; o = o->next) {
        if (is_kind(o, kind)) {
            return true;
        }
    }
    return false;
}

object *on_ground(int kind) {
    for (object *o = level.object_list; o; o = o->next) {
        if (is_kind(o, kind)) {
            return o;
        }
    }
    return nullptr;
}

// The asking monster is left out, so it never becomes its own target.
monster *other_mon_has_arti(monster *mon, int kind) {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m != mon && mon_has_arti(m, kind)) {
            return m;
        }
    }
    return nullptr;
}

// Packs x into bits 16 to 23, y into bits 8 to 15 and the item's bit into the low byte; x 10 and y
// 5 give 0x0A0500 before kind and bit are added. tactics unpacks with 0xff masks, so coordinates
// and bit must each fit a byte and kind must stay clear of them.
int32_t goal_word(int32_t kind, int x, int y, int bit) {
    return kind | (int32_t(x) << 16) | (int32_t(y) << 8) | bit;
}

// Looks for one item and gives 0 when the species does not covet it, when this monster already has
// it, or when it is nowhere to be found. The same bit is tested in the species flags and in
// u.carried_specials. The hero is tried first, then the floor, then other monsters.
int32_t target_on(int bit, monster *mon) {
    if (!(mon->form->flags3 & static_cast<uint32_t>(bit))) {
        return 0;
    }
    const int kind = which_arti(bit);
    if (mon_has_arti(mon, kind)) {
        return 0;
    }
    if (u.carried_specials & static_cast<uint32_t>(bit)) {
        return goal_word(STRAT_PLAYER, u.x, u.y, bit);
    }
    if (object *o = on_ground(kind)) {
        return goal_word(STRAT_GROUND, o->x, o->y, bit);
    }
    if (monster *m = other_mon_has_arti(mon, kind)) {
        return goal_word(STRAT_MONSTR, m->x, m->y, bit);
    }
    return 0;
}

int32_t choose_strategy(monster *mon) {
    // A species that covets nothing has no strategy, nor has a shopkeeper inside the shop.
    if ((mon->form->flags3 & (UC_AMULET | UC_BELL | UC_BOOK | UC_MENORAH | UC_QUESTART)) == 0 ||
        (mon->is_shopkeeper && inhishop(mon))) {
        return 0;
    }
    int32_t fallback;
    // Health in whole thirds: with a maximum of 30, 30 gives 3, 20 gives 2, 10 gives 1 and 9 gives
    // 0. A maximum of zero or less counts as the worst case.
    switch (mon->hp_max > 0 ? (mon->hp * 3) / mon->hp_max : 0) {
    case 3:
        fallback = 0;
        break;
    case 2:
        fallback = STRAT_HEAL;
        break;
    // Between one and two thirds, the arch-enemy still goes after items and heals only when there
    // is no target; others heal at once.
    case 1:
        if (!mon->is_arch_enemy) {
            return STRAT_HEAL;
        }
        fallback = STRAT_HEAL;
        break;
    case 0:
        return STRAT_HEAL;
    default:
        fallback = 0; // above full health counts as full
        break;
    }
    // Once the invocation has been performed the quest artifact moves from last place to first.
    static constexpr int after_invocation[] = {UC_QUESTART, UC_BOOK, UC_BELL, UC_MENORAH};
    static constexpr int before_invocation[] = {UC_BOOK, UC_BELL, UC_MENORAH, UC_QUESTART};
    // The Amulet comes before the rest, but is sought only while tactics_flag is set.
    if (flags.tactics_flag) {
        if (int32_t goal = target_on(UC_AMULET, mon)) {
            return goal;
        }
    }
    const int *order =
        (u.events & EVENT_PERFORMED_INVOCATION) ? after_invocation : before_invocation;
    for (int i = 0; i < 4; i++) {
        if (int32_t goal = target_on(order[i], mon)) {
            return goal;
        }
    }
    // No item can be reached as a goal, so health alone decides: heal when wounded, otherwise
    // nothing.
    return fallback;
}

} // namespace

bool mon_has_amulet(monster *mon) {
    return mon_has_arti(mon, AMULET_OF_YENDOR);
}

bool mon_has_special(monster *mon) {
    for (object *o = mon->inventory; o; o = o->next) {
        // The three keys are told by artifact number, the other items by object kind.
        if (o->kind == AMULET_OF_YENDOR || o->kind == CANDELABRUM_OF_INVOCATION ||
            o->kind == BELL_OF_OPENING || o->kind == SPE_BOOK_OF_THE_DEAD ||
            o->artifact == ART_KEY_OF_LAW || o->artifact == ART_KEY_OF_NEUTRALITY ||
            o->artifact == ART_KEY_OF_CHAOS || is_quest_artifact(o)) {
            return true;
        }
    }
    return false;
}

// Returns 1 when the monster healed or picked up its goal, and 0 in all other cases, even if it
// was moved.
int tactics(monster *mon) {
    const int32_t strat = choose_strategy(mon);
    // The waiting bits survive; the goal of the previous call is replaced whole, so stale
    // coordinates cannot linger.
    mon->strategy = (mon->strategy & (STRAT_WAITFORU | STRAT_CLOSE)) | strat;
    if (strat == STRAT_HEAL) {
        mon->avenge = 1;
        // Where the stairs are no way out, it may teleport at random instead, more often the
        // weaker it is: 1 in 8 at 50 hit points, 1 in 3 at 5. Otherwise it makes for the up
        // stairs, if there are any and it is not on them.
        if (In_W_tower(mon->x, mon->y, &u.level_now) ||
            (mon->is_arch_enemy && !upstair.x && !mon_has_amulet(mon))) {
            if (!rn2(mon->hp / 10 + 3)) {
                (void)rloc(mon, false);
            }
        } else if (upstair.x && (mon->x != upstair.x || mon->y != upstair.y)) {
            (void)mnearto(mon, upstair.x, upstair.y, true);
        }
        // Heals only when more than 6 squares from the hero (squared distance over 36). Asking for
        // at least 8 missing points keeps rnd(8) from passing the maximum.
        if (dist2(mon->x, mon->y, u.x, u.y) > 36 && mon->hp <= mon->hp_max - 8) {
            mon->hp += rnd(8);
            return 1;
        }
    }
    if (strat == STRAT_HEAL || strat == 0) {
        // With no item to chase it turns up beside the hero now and then: 1 in 5, or 1 in 33 while
        // fleeing.
        if (!rn2(mon->fleeing ? 33 : 5)) {
            mnexto(mon);
        }
        return 0;
    }
    const int bit = strat & 0xff;
    if (!bit) {
        return 0;
    }
    // Reverses the packing of goal_word.
    const int tx = (strat >> 16) & 0xff, ty = (strat >> 8) & 0xff;
    // An item lying under the hero is treated like one the hero carries: the monster comes next to
    // the hero.
    if ((tx == u.x && ty == u.y) || (strat & STRAT_PLAYER)) {
        mnexto(mon);
        return 0;
    }
    if (strat & STRAT_GROUND) {
        // The monster can take the item only if the square is free or it stands there already.
        monster *there = isok(tx, ty) ? level.monster_grid[tx][ty] : nullptr;
        if (!there || there == mon) {
            if (!there) {
                rloc_to(mon, tx, ty);
            }
            if (object *o = on_ground(which_arti(bit))) {
                // The message comes first, while the object still lies on the floor. Beyond a
                // squared distance of 5 it is named as seen from afar.
                if (pos_in_sight(tx, ty)) {
                    pline("%sは%sを拾った．", Monnam(mon),
                          dist2(u.x, u.y, mon->x, mon->y) > 5 ? distant_name(o, doname)
                                                              : doname(o));
                }
                // Taken off the floor before it enters the pack, so it is never on both lists.
                // mpickobj may merge it into a stack, after which o must not be used.
                obj_extract_self(o);
                (void)mpickobj(mon, o);
                // the square it took the goal from is remembered without it, as it is seen
                newsym(mon->x, mon->y);
                return 1;
            }
            return 0;
        }
        // Another monster stands on the item, so 1 time in 5 this one goes for the hero instead.
        if (!rn2(5)) {
            mnexto(mon);
        }
        return 0;
    }
    (void)mnearto(mon, tx, ty, false);
    // For an item held by another monster, the move towards its holder is all that happens here.
    return 0;
}

void amulet() {
    object *amu = nullptr;
    // Only an Amulet worn or wielded gives hints; one merely carried in the pack does not.
    if (uamul && uamul->kind == AMULET_OF_YENDOR) {
        amu = uamul;
    } else if (uwep && uwep->kind == AMULET_OF_YENDOR) {
        amu = uwep;
    }
    // One call in 15 compares the hero's distance to the portal: hot within 3 squares, very warm
    // within 8, warm within 12, and silent beyond.
    if (amu && !rn2(15)) {
        for (trap *t = ftrap; t; t = t->next) {
            if (t->kind != MAGIC_PORTAL) {
                continue;
            }
            const int d = dist2(u.x, u.y, t->tx, t->ty);
            if (d <= 9) {
                pline("%sが熱い！", xname(amu));
            } else if (d <= 64) {
                pline("%sがとても暖かくなった．", xname(amu));
            } else if (d <= 144) {
                pline("%sが暖かくなった．", xname(amu));
            }
            // Only the first portal in the trap list counts.
            break;
        }
    }
    if (!flags.arch_enemy_count) {
        return;
    }
    // Stops at the first living, sleeping arch-enemy whether or not the roll of 1 in 40 wakes it,
    // so at most one wakes in a call.
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0 || !m->is_arch_enemy || !m->asleep) {
            continue;
        }
        if (!rn2(40)) {
            m->asleep = 0;
            // No warning is given when it wakes right beside the hero.
            if (dist2(u.x, u.y, m->x, m->y) > 2) {
                You("魔除けの所有を誰かに知られてしまうという鳥肌物の感覚をおぼえた．");
            }
        }
        break;
    }
}

void aggravate() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0) {
            continue;
        }
        // Every living monster on the level wakes, but one that cannot move is freed only 1 time
        // in 5.
        m->asleep = 0;
        if (!m->can_move && !rn2(5)) {
            m->frozen_timer = 0;
            m->can_move = 1;
        }
    }
}

// Makes a hostile, wakeful double under a borrowed look; nothing happens when no monster could be
// made.
void clonewiz() {
    monster *m = makemon(&mons[PM_WIZARD_OF_YENDOR], u.x, u.y, 0);
    if (!m) {
        return;
    }
    m->tameness = 0;
    m->peaceful = 0;
    m->asleep = 0;
    // The false amulet is given half the time, and only while the hero lacks the real one.
    if (!hero_has_amulet() && rn2(2)) {
        (void)add_to_minv(m, mksobj(FAKE_AMULET_OF_YENDOR, true, false));
    }
    m->appearance_kind = APPEARANCE_MONSTER;
    m->appearance =
        static_cast<uint32_t>(wizapp[rn2(static_cast<int>(sizeof wizapp / sizeof wizapp[0]))]);
    // Redrawn last, once the disguise is set.
    newsym(m->x, m->y);
}

// Returns how many fitting creatures came; the summoning in hell, taken 1 time in 10, reports 1
// without counting.
int nasty(monster *caster) {
    if (In_hell(&u.level_now) && !rn2(10)) {
        msummon(nullptr);
        return 1;
    }
    int count = 0;
    // Up to level 3 there is one round, which also avoids rnd(0) at levels 1 and 2; at level 12
    // there are 1 to 4.
    const int rounds = u.exp_level > 3 ? rnd(u.exp_level / 3) : rnd(1);
    // Without a caster, creatures of negative alignment are the fitting ones, besides those of
    // alignment 0.
    const int align = caster ? caster->form->alignment : -1;
    for (int round = 0; round < rounds; round++) {
        // A round ends with the first creature of alignment 0 or of the caster's sign. Others that
        // were made stay on the level uncounted, so one round can bring several monsters, up to 20
        // tries.
        for (int attempt = 0; attempt < 20; attempt++) {
            int pm = pick_nasty();
            if (caster) {
                // a caster calls no spellcaster at least as strong as itself
                for (int redraw = 0; redraw < 20 && attacktype(&mons[pm], ATTACK_SPELLCASTING) &&
                                     monstr[pm] >= monstr[monsndx(caster->form)];
                     redraw++) {
                    pm = pick_nasty();
                }
            }
            int x = u.x, y = u.y;
            if (caster) {
                // A caster's creatures gather where it believes the hero to be, which may be the
                // wrong place; without room there the try is spent.
                map_pos spot{};
                if (!enexto(&spot, caster->believed_x, caster->believed_y, &mons[pm])) {
                    continue;
                }
                x = spot.x;
                y = spot.y;
            }
            monster *m = makemon(&mons[pm], x, y, 0);
            if (m) {
                m->asleep = 0;
                m->peaceful = 0;
                m->tameness = 0;
                // Comes after the changes to peaceful and tameness, so it works from the final
                // attitude.
                set_malign(m);
            } else {
                // When the chosen species could not be made, a random one takes its place and is
                // judged by the same alignment test.
                m = makemon(nullptr, x, y, 0);
            }
            if (m && (m->form->alignment == 0 || sgn(m->form->alignment) == sgn(align))) {
                count++;
                break;
            }
        }
    }
    return count;
}

void resurrect() {
    monster *wiz = nullptr;
    const char *verb;
    if (flags.arch_enemy_count) {
        // Walks by pointer to link, so the monster found can be unlinked without tracking its
        // predecessor.
        for (monster **p = &migrating_mons; *p; p = &(*p)->next) {
            monster *m = *p;
            // Passes over an arch-enemy who holds the Amulet or whose last move is not before the
            // present turn.
            if (!m->is_arch_enemy || mon_has_amulet(m) || m->last_move >= monstermoves) {
                continue;
            }
            const long elapsed = long(monstermoves) - m->last_move;
            mon_catchup_elapsed_time(m, elapsed);
            // The longer away, the likelier it is awake: under 50 turns the roll is always 0 and
            // leaves it as it is, while 500 turns wake it 10 times in 11. The cap of 656 equals
            // 32767 / 50 + 1.
            if (rn2(elapsed >= 32767 ? 656 : int(elapsed / 50 + 1))) {
                m->asleep = 0;
            }
            // With one turn of helplessness left it is freed now, so it can still arrive.
            if (m->frozen_timer == 1) {
                m->frozen_timer = 0;
                m->can_move = 1;
            }
            // It must be able to act to arrive; it is taken off the migrating list before
            // mon_arrive places it.
            if (m->can_move && !m->asleep) {
                *p = m->next;
                mon_arrive(m, true);
                wiz = m;
            }
            // One candidate per call, even if it stays asleep and nobody comes.
            break;
        }
        if (!wiz) {
            return;
        }
        verb = "より逃れん";
    } else {
        wiz = makemon(&mons[PM_WIZARD_OF_YENDOR], u.x, u.y, creation_flag::no_wait);
        if (!wiz) {
            return;
        }
        // Each path leaves its own ending for the sentence spoken below: escaped from him, or
        // slain him.
        verb = "を討てし";
    }
    wiz->peaceful = 0;
    wiz->asleep = 0;
    wiz->tameness = 0;
    set_malign(wiz);
    pline("声が高く鳴り響いた．．．");
    verbalize("余%sと思いしか，痴れ者が．", verb);
}

void intervene() {
    // On the astral level the roll is 1 to 4, so resurrect cannot come up there; elsewhere it is 0
    // to 5 and mere unease takes 2 cases of 6.
    const int which = on_level(&u.level_now, &dungeon_topology.astral_level) ? rnd(4) : rn2(6);
    switch (which) {
    case 0:
    case 1:
        You("何となく不安になった．");
        break;
    case 2:
        // A blind hero is not told of the light but is cursed all the same.
        if (!hero_blind()) {
            pline("%s光があなたをとりまいているのに気がついた．", hcolor("黒い"));
        }
        rndcurse();
        break;
    case 3:
        aggravate();
        break;
    case 4:
        (void)nasty(nullptr);
        break;
    case 5:
        resurrect();
        break;
    }
}

void wizdead() {
    flags.arch_enemy_count--;
    // Only the first kill sets the event and starts the timer, at 50 to 299; later kills just
    // lower the count.
    if (!(u.events & EVENT_KILLED_ARCH_ENEMY)) {
        u.events |= EVENT_KILLED_ARCH_ENEMY;
        u.demigod_timer = static_cast<uint32_t>(50 + rn2(250));
    }
}

void cuss(monster *mon) {
    if (mon->is_arch_enemy) {
        // The tests run in order, each roll being made only if those before it failed: laughter 1
        // time in 5, then a rare demand for the Amulet, then taunts when the hero or the speaker
        // has fewer than 5 hit points, and a curse otherwise.
        if (!rn2(5)) {
            pline("%sは悪魔のように笑った．", Monnam(mon));
        } else if (hero_has_amulet() && !rn2(28)) {
            verbalize("魔除けを放棄せよ，%s！", pick(random_insult));
        } else if (u.hp < 5 && !rn2(2)) {
            verbalize(rn2(2) ? "今となってもなお汝の命はあえて衰えるのだ，%s！"
                             : "息を味わっておけ，%s，汝の最期の時だ！",
                      pick(random_insult));
        } else if (mon->hp < 5 && !rn2(2)) {
            verbalize(rn2(2) ? "余は必ず帰ってくる．" : "余は戻ってくる．");
        } else {
            // The first pick is the format, the second fills its %s.
            verbalize(pick(random_malediction), pick(random_insult));
        }
    } else if (is_lawful_minion(mon)) {
        // Messages 10 to 18, with number 19 added for a hallucinating hero.
        com_pager(10 + rn2(hero_hallucinating() ? 10 : 9));
    } else if (rn2(5)) {
        // Four times in five one of messages 30 to 49 is shown.
        com_pager(30 + rn2(20));
    } else {
        pline("%sはあなたの家柄を中傷した．", Monnam(mon));
    }
}

int pick_nasty() {
    return nasties[rn2(static_cast<int>(sizeof nasties / sizeof nasties[0]))];
}
