// Spells: the hero's spell list, studying books, memory, and casting.
#include "magic/spell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/sit.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Rows are packed from the front, and the first zero id ends the list. The loops here stop short
// of the last row, so it stays empty.
spell_slot spl_book[MAXSPELL];

namespace {

// The study in progress: the book, the turn counter (negative while the base time runs) and
// the count at which study ends (0, or the extra turns a count prefix bought).
object *book;
// While study is paused this keeps its value. A non-zero delay together with an unchanged book
// pointer is what lets study_book resume instead of starting over.
int delay;
// Study ends when delay reaches this. With delay -10 and end_delay 0, ten calls of learn count up
// and the eleventh finishes the book, if no lenses speed it.
int end_delay;

// The last row of the list that can ever hold a spell.
constexpr int LAST_ROW = MAXSPELL - 1;

// The studied counter of a spellbook lives in the species field, which books do not use.
int32_t &studied(object *obj) {
    // Returned by reference, so learn can raise the counter in place.
    return obj->species;
}

} // namespace

// Means a spell level only for spellbook kinds; spell_row_ok therefore tests the class before
// trusting a row's own level.
int spell_level_of(int kind) {
    return objects[kind].bonus2;
}

// Tells whether a row could be genuine. An empty row (id 0) passes with whatever level it has, but
// its retention must still be in range. The id bounds are tested first because the last line
// indexes objects with it.
bool spell_row_ok(const spell_slot &s) {
    if (s.id < 0 || s.id >= NUM_OBJECTS || s.retention < 0 || s.retention > MAX_RETENTION) {
        return false;
    }
    return !s.id || (objects[s.id].class_code == SPBOOK_CLASS && s.level >= 1 && s.level <= 7);
}

namespace {

// Retention after one more study: a fresh row, or a remembered one strengthened, never past
// the limit.
int32_t retention_after_study(int32_t old) {
    // A forgotten row restarts at exactly KEEN, so a negative value cannot reduce what the new
    // study gives.
    if (old <= 0) {
        return KEEN;
    }
    long sum = static_cast<long>(old) + KEEN;
    return static_cast<int32_t>(sum > MAX_RETENTION ? MAX_RETENTION : sum);
}

// Adds to a row and holds the result within 0 and MAX_RETENTION. Unlike retention_after_study it
// keeps a negative old value in the sum, and the clamp comes before the narrowing to 32 bits.
int32_t retention_plus(int32_t old, long add) {
    long sum = static_cast<long>(old) + add;
    if (sum > MAX_RETENTION) {
        sum = MAX_RETENTION;
    }
    return static_cast<int32_t>(sum < 0 ? 0 : sum);
}

// The spell's name as the player reads it: the book kind's translated name in quotes.
const char *quoted_spell_name(int kind) {
    // The buffer is static, so a second call overwrites the first name. learn keeps the pointer
    // across its messages and calls this just once per study.
    static char buf[256];
    std::snprintf(buf, sizeof buf, "\"%s\"", jtrns_obj('+', obj_actual_name(kind)));
    return buf;
}

// The contact poison of a cursed book, met by gloves when the hero wears them.
void poisoned_book(object *spellbook) {
    // Worn gloves take the whole effect and the function returns early; strength and hit points
    // are lost only with bare hands.
    pline("この本は接触型の毒で覆われている！");
    if (uarmg) {
        int mat = objects_material(uarmg->kind);
        // Only iron and copper gloves can corrode, and proofed ones do not even then.
        if (uarmg->proofed || (mat != MAT_IRON && mat != MAT_COPPER)) {
            pline("小手は影響を受けなかったようだ．");
        } else if (uarmg->erosion2 == 3) {
            // An erosion2 of 3 is the last stage, so the gloves get a message and no further
            // damage.
            pline("小手は完全に腐食してしまっている%s．", hero_blind() ? "ようだ" : "ように見える");
        } else if (uarmg->greased) {
            // Grease is tested before the corrosion, so greased gloves do not gain a stage here.
            grease_protect(uarmg, "小手", &youmonst);
        } else {
            // The wording is picked from the stage before the increment: at 2 the gloves are about
            // to reach 3, hence the word for complete corrosion.
            pline("小手は%s腐食した！", uarmg->erosion2 == 2   ? "完全に"
                                        : uarmg->erosion2 == 1 ? "さらに"
                                                               : "");
            uarmg->erosion2++;
        }
        return;
    }
    bool resists = hero_resists_poison();
    // The mark is lifted while the hero is being hurt and set again afterwards, because study_book
    // still has the book in hand and settles the mark itself.
    spellbook->in_use = 0;
    // With resistance the loss is 1 to 2 strength and 1 to 6 hit points; without it, 3 to 6
    // strength and 1 to 10 hit points.
    losestr(resists ? rn2(2) + 1 : rn2(4) + 3);
    losehp(resists ? rnd(6) : rnd(10), "魔法書に塗られた接触型の毒で", KILLED_BY);
    spellbook->in_use = 1;
}

// The last row in use, plus one: the number of known spells.
int known_spells() {
    // Counts up to the first empty row, so a gap in the list would hide the spells behind it. Code
    // that removes or moves rows must keep them packed.
    int n = 0;
    while (n < LAST_ROW && spl_book[n].id) {
        n++;
    }
    return n;
}

// The order must match the skill numbers from first_spell to last_spell, since dospellmenu indexes
// this table with the difference.
const char *const school_names[] = {"攻撃", "治癒", "予知", "補助", "護り", "肉体", "物質"};

// Out-of-range schools and levels below unskilled both come back as unskilled, so callers can do
// arithmetic on the result without checking it.
int school_level(int school) {
    if (school < 0 || school >= skill::count) {
        return skill::unskilled;
    }
    int lvl = u.skills[school].level;
    return lvl < skill::unskilled ? skill::unskilled : lvl;
}

// Root rounded down, found by counting up: 7400 gives 86, as 86 * 86 = 7396 and 87 * 87 is too
// large. Zero and negative values give 0.
int isqrt(int val) {
    int rt = 0;
    while ((rt + 1) * (rt + 1) <= val) {
        rt++;
    }
    return rt;
}

// The letter that names the spell of an index in the traditional menu.
char spell_letter(int i) {
    // Indexes 0 to 25 are small letters, 26 to 51 capitals and then digits, so 30 is 'E'. getspell
    // does the reverse and must change along with this.
    return i < 26   ? static_cast<char>('a' + i)
           : i < 52 ? static_cast<char>('A' + i - 26)
                    : static_cast<char>('0' + i - 52);
}

} // namespace

// Null when no study is in progress or paused.
object *book_being_studied() {
    return book;
}

int spell_skilltype(int kind) {
    return objects[kind].skill;
}

// ---- studying ------------------------------------------------------------------------------

int cursed_book(object *spellbook) {
    // Returns 1 when the book is to be destroyed, which is left to the caller. The level limits
    // how bad the outcome can be: a level 3 book rolls 0 to 2 and can only teleport, aggravate or
    // blind.
    int lev = spell_level_of(spellbook->kind);
    // A level of zero or less is rolled as rn2(1), which always lands on the teleport.
    switch (rn2(lev > 0 ? lev : 1)) {
    case 0:
        You("ねじられたような感覚をおぼえた．");
        tele();
        break;
    case 1:
        You("脅迫されているような気がした．");
        aggravate();
        break;
    case 2:
        // Adds 25 to 74 turns to the blindness already running instead of replacing it.
        make_blinded(itimeout_incr(u.props[prop::blinded].intrinsic, rn2(50) + 25), true);
        break;
    case 3:
        take_gold();
        break;
    case 4:
        pline("このルーン文字を理解するのは困難だ．");
        make_confused(itimeout_incr(u.props[prop::confusion].intrinsic, rn2(7) + 16), false);
        break;
    case 5:
        poisoned_book(spellbook);
        break;
    case 6:
        // Resistance spares the hero but not the book: both branches reach the return of 1.
        if (hero_magic_resistant()) {
            shieldeff(u.x, u.y);
            pline("本は強力なエネルギーを放出したが，あなたは傷つかない！");
        } else {
            pline("読んだとたん，本は強力なエネルギーをあなたの%sに放出した！",
                  body_part(BODY_PART_FACE));
            losehp(2 * rnd(10) + 5, "強力なルーン文字のエネルギーで", KILLED_BY);
        }
        return 1;
    default:
        rndcurse();
        break;
    }
    return 0;
}

int confused_book(object *spellbook) {
    // Returns 1 when the book was torn up. Unlike with cursed_book, the object is already used up
    // by then, so a caller must not touch it again. The Book of the Dead is exempt from tearing.
    if (!rn2(3) && spellbook->kind != SPE_BOOK_OF_THE_DEAD) {
        spellbook->in_use = 1;
        pline("混乱しているので，思うように動くことが難しい．");
        win_display_qzwindow(WIN_MESSAGE, false);
        You("うっかり，魔法書を引きさいてしまった．");
        // The player is asked to name a kind that is neither known nor named yet. This has to come
        // before use_up_one, while the object still exists.
        if (!objects_flag(spellbook->kind, KF_KIND_KNOWN) &&
            !objects[spellbook->kind].called_name) {
            docall(spellbook);
        }
        use_up_one(spellbook);
        return 1;
    }
    You("%sの行を何度も何度も繰り返し読んでいることに気づいた．",
        spellbook == book ? "次" : "最初");
    return 0;
}

// To be called when an object ceases to exist, so that the study does not keep a dangling pointer.
// learn finds null and ends the occupation.
void book_disappears(object *obj) {
    if (obj == book) {
        book = nullptr;
    }
}

// When an object's record is replaced by another, the study follows the new record and its
// progress is kept.
void book_substitution(object *old_obj, object *new_obj) {
    if (old_obj == book) {
        book = new_obj;
    }
}

namespace {

// The rite at the vibrating square, or the dead raised elsewhere.
void read_book_of_the_dead(object *spellbook) {
    You("死者の書のページをめくった．．．");
    discover_object(SPE_BOOK_OF_THE_DEAD, true, true);
    spellbook->detail_known = 1;
    bool raise_dead = false;
    // At the invocation position the attempt ends in one of three ways: a return with a message, a
    // completed rite, or raise_dead set, which falls through to the raising below.
    if (invocation_pos(u.x, u.y) && !On_stairs(u.x, u.y)) {
        if (spellbook->cursed) {
            pline("ルーン文字がごちゃまぜに現れて，読むことができなかった！");
            return;
        }
        // Both the bell and the candelabrum must be carried. Each one that is missing gives its
        // own hint, and nothing else happens.
        if ((u.carried_specials & (UC_BELL | UC_MENORAH)) != (UC_BELL | UC_MENORAH)) {
            Your("%sに寒けが走った．", body_part(BODY_PART_SPINE));
            if (!(u.carried_specials & UC_BELL)) {
                You_hear("かすかなベルの音を聞いた．．．");
            }
            if (!(u.carried_specials & UC_MENORAH)) {
                pline("ジルヴァクの幻影があざ笑った．");
            }
            return;
        }
        bool candles_ready = false, bell_ready = false, spoilt = false;
        // The whole pack is scanned without stopping early, so one cursed item spoils the rite
        // even if a good one of the same kind is also ready.
        for (object *o = invent; o; o = o->next) {
            // The candelabrum counts only when lit and with an enchantment of 7.
            if (o->kind == CANDELABRUM_OF_INVOCATION && o->enchantment == 7 && o->lit) {
                if (o->cursed) {
                    spoilt = true;
                } else {
                    candles_ready = true;
                }
            }
            // The bell counts only if its age was set at most 4 moves ago: with age 100 it is
            // still good at move 104 and too late at 105.
            if (o->kind == BELL_OF_OPENING && moves - o->age <= 4) {
                if (o->cursed) {
                    spoilt = true;
                } else {
                    bell_ready = true;
                }
            }
        }
        // A cursed item takes precedence over readiness. It ends the attempt here without raising
        // the dead.
        if (spoilt) {
            pline("儀式に失敗した！");
            pline("あなたの聖器の少なくともひとつが呪われていたようだ．．．");
            return;
        }
        if (candles_ready && bell_ready) {
            uint32_t soon = static_cast<uint32_t>(d(2, 6));
            mkinvokearea();
            u.events |= EVENT_PERFORMED_INVOCATION | EVENT_KILLED_ARCH_ENEMY;
            // The timer may be set or shortened but not lengthened. If 8 is pending and the roll
            // is 10, it stays 8; a timer of 0 takes the roll.
            if (!u.demigod_timer || u.demigod_timer > soon) {
                u.demigod_timer = soon;
            }
            return;
        }
        You("何かが間違っているような気がした．．．");
        raise_dead = true;
    }
    if (raise_dead || spellbook->cursed) {
        // A failed rite has already given its message, so only a cursed book read elsewhere prints
        // this one.
        if (!raise_dead) {
            You("死者を蘇らせた！");
        }
        // the rite gone wrong raises the dead as a cursed book does
        monster *mtmp = nullptr;
        if (!rn2(3)) {
            mtmp = makemon(&mons[PM_MASTER_LICH], u.x, u.y, creation_flag::no_inventory);
        }
        // Covers both the two in three rolls that skip the lich and a makemon that returned
        // nothing.
        if (!mtmp) {
            mtmp = makemon(&mons[PM_NALFESHNEE], u.x, u.y, creation_flag::no_inventory);
        }
        if (mtmp) {
            // Hostility is set before set_malign, so that the call finds the monster's final
            // attitude.
            mtmp->peaceful = 0;
            set_malign(mtmp);
        }
        unturn_dead(&youmonst);
        map_pos here{u.x, u.y};
        mkundead(&here, true, creation_flag::no_inventory);
        return;
    }
    if (spellbook->blessed) {
        // A blessed book pacifies the undead in sight. Neighbours on the hero's side of alignment
        // are tamed or made tamer, and the others flee.
        for (monster *mtmp = level.monster_list, *next; mtmp; mtmp = next) {
            next = mtmp->next; // taming puts a new record in this one's place and frees it
            // Monsters without hit points can still be on the list and must be passed over.
            if (mtmp->hp <= 0 || !(mtmp->form->flags2 & NATURE_UNDEAD) ||
                !pos_in_sight(mtmp->x, mtmp->y)) {
                continue;
            }
            mtmp->peaceful = 1;
            // Both alignments are reduced to -1, 0 or 1, so only the side counts and not its
            // strength: 3 and 10 match, 3 and -3 do not.
            int sign = mtmp->form->alignment > 0 ? 1 : mtmp->form->alignment < 0 ? -1 : 0;
            int usign = u.align_type > 0 ? 1 : u.align_type < 0 ? -1 : 0;
            // The distance is squared: a straight neighbour is 1, a diagonal one 2 and two squares
            // away 4, so the limit of 3 means adjacent.
            if (sign == usign && dist2(u.x, u.y, mtmp->x, mtmp->y) <= 3) {
                if (!mtmp->tameness) {
                    (void)tamedog(mtmp, nullptr);
                } else if (mtmp->tameness < 20) {
                    mtmp->tameness++;
                }
            } else {
                monflee(mtmp, 0, false, true);
            }
        }
        return;
    }
    // A book that is neither cursed nor blessed gives only a message.
    switch (rn2(3)) {
    case 0:
        Your("先祖たちはあなたにいらついた！");
        break;
    case 1:
        pline("墓地の墓石が動きはじめた！");
        break;
    default:
        pline("なんてこったい！あなたの名前が本に書いてある！");
        break;
    }
}

} // namespace

int learn() {
    // Runs once per turn as an occupation: 1 asks for another turn, 0 ends it. The book must be in
    // the pack or on the floor under the hero. Otherwise study stops, but book and delay are kept
    // so that study_book can resume it later.
    if (!book || !(book->place == OBJ_INVENT ||
                   (book->place == OBJ_FLOOR && book->x == u.x && book->y == u.y))) {
        stop_occupation();
        return 0;
    }
    // Lenses add a second step on about half the turns, so 12 turns of study take about 8. The
    // test against end_delay prevents overshooting the goal.
    if (delay < end_delay && hero_wears_lenses() && !rn2(2)) {
        delay++;
    }
    if (hero_confused()) {
        (void)confused_book(book);
        // confused_book may have destroyed the object, so the pointer is dropped whatever it
        // returned.
        book = nullptr;
        // The turns still owed are passed as a negative count: with delay -5 and end_delay 0 the
        // hero is held for 5 turns.
        nomul(delay - end_delay);
        delay = end_delay;
        return 0;
    }
    if (delay < end_delay) {
        delay++;
        return 1;
    }
    exercise(A_WIS, true);
    int kind = book->kind;
    // This book teaches no spell, so it leaves before the list, the discovery and the shop charge
    // are touched.
    if (kind == SPE_BOOK_OF_THE_DEAD) {
        read_book_of_the_dead(book);
        book = nullptr;
        return 0;
    }
    bool costly = true;
    const char *name = quoted_spell_name(kind);
    int i = 0;
    // Stops at the spell's own row or at the first empty one. As the list has no gaps, reaching an
    // empty row proves that the spell is not known yet.
    for (; i < LAST_ROW; i++) {
        if (spl_book[i].id == kind) {
            // Each study that teaches or sharpens the spell adds one. A book starting from 0
            // allows 31 of them, and the next attempt finds it faded.
            if (studied(book) > 30) {
                pline("この魔法書の文字は薄すぎてこれ以上読めない．");
                book->kind = SPE_BLANK_PAPER;
                // The local copy changes too, so that the discovery below is of blank paper and
                // not of the spell.
                kind = SPE_BLANK_PAPER;
            } else if (spl_book[i].retention > 60000) {
                You("すでに%sについて熟知している．", name);
                // Nothing was gained from the book, so the shop check at the end is skipped.
                costly = false;
            } else {
                Your("%sに対する知識は研ぎすまされた．", name);
                spl_book[i].retention = retention_after_study(spl_book[i].retention);
                studied(book)++;
                if (end_delay) {
                    bool charged = book->enchantment > 0;
                    // Extra turns give 10 retention each, or 20 if the book still holds a charge,
                    // and one point of practice per 20 or 10 turns. With end_delay 100, a charged
                    // book adds 2000 and 10, an uncharged one 1000 and 5.
                    spl_book[i].retention = retention_plus(spl_book[i].retention,
                                                           long(end_delay) * (charged ? 20 : 10));
                    use_skill(spell_skilltype(kind), end_delay / (charged ? 10 : 20));
                }
                exercise(A_WIS, true);
            }
            break;
        }
        if (!spl_book[i].id) {
            spl_book[i].id = static_cast<int16_t>(kind);
            spl_book[i].level = static_cast<int16_t>(spell_level_of(kind));
            spl_book[i].retention = retention_after_study(spl_book[i].retention);
            studied(book)++;
            You("呪文に関する強烈な知識を得た．");
            if (i == 0) {
                You("%sを習得した．", name);
            } else {
                You("%sをレパートリーに加えた．", name);
            }
            break;
        }
    }
    // Both ways of finding a row break out earlier, so reaching this index means the list is full
    // and nothing was learned.
    if (i == LAST_ROW) {
        impossible("Too many spells memorized!");
    }
    discover_object(kind, true, true);
    // study_book turns a cursed spellbook away, so this applies to one that became cursed after
    // its study began. The spell is kept even if the book is then lost.
    if (book->cursed) {
        if (cursed_book(book)) {
            use_up_one(book);
            book = nullptr;
            return 0;
        }
    }
    if (costly) {
        // Needs the object, so it comes before the pointer is cleared. The destroyed book above
        // returns without getting here.
        check_unpaid(book);
    }
    book = nullptr;
    return 0;
}

int study_book(object *spellbook) {
    bool confused = hero_confused();
    // Resuming keeps delay and end_delay and skips the difficulty roll. Confusion, a different
    // book or a delay of 0 leads to a fresh start.
    if (!confused && delay && spellbook == book && spellbook->kind != SPE_BLANK_PAPER) {
        You("呪文の学習を再開した．");
        set_occupation(learn, "学ぶ", 0);
        return 1;
    }
    if (spellbook->kind == SPE_BLANK_PAPER) {
        pline("この魔法書は真っ白だ．");
        discover_object(SPE_BLANK_PAPER, true, true);
        return 1;
    }
    // Reading a charged book while confused spends a charge and teaches nothing. It returns before
    // the study state is altered.
    if (spellbook->enchantment && confused) {
        check_unpaid_usage(spellbook, true);
        consume_obj_charge(spellbook, false);
        pline_The("そのページに書かれている言葉は，うっすらと紫色に光っているように見える．");
        You("それらを全く理解することができなかった．");
        return 1;
    }
    int lev = spell_level_of(spellbook->kind);
    int study = objects[spellbook->kind].delay;
    // Base time, negative because learn counts upwards. For a book with delay 5, levels 1 and 2
    // give -5, level 4 gives -15, level 6 gives -30 and level 7 gives -40.
    switch (lev) {
    case 1:
    case 2:
        delay = -study;
        break;
    case 3:
    case 4:
        delay = -(lev - 1) * study;
        break;
    case 5:
    case 6:
        delay = -lev * study;
        break;
    case 7:
        delay = -8 * study;
        break;
    default:
        impossible("Unknown spellbook level %d, book %d;", lev, spellbook->kind);
        return 0;
    }
    // Marks the book during the dangerous part. Each path from here on must either clear the mark
    // or use the book up.
    spellbook->in_use = 1;
    bool too_hard = false;
    if (!spellbook->blessed && spellbook->kind != SPE_BOOK_OF_THE_DEAD) {
        bool bad = spellbook->cursed;
        if (!bad) {
            // The chance in twentieths. Intelligence 16, experience level 8 and a level 5 book
            // without lenses give 16 + 4 + 4 - 10 = 14, so a roll of 15 to 20 fails, 30 percent.
            int ability =
                acurr(A_INT) + 4 + u.exp_level / 2 - 2 * lev + (hero_wears_lenses() ? 2 : 0);
            // Only an unconfused wizard with an uncharged book is warned. The limit of 19 is the
            // highest ability that can still fail a roll of 20.
            if (urole.malenum == PM_WIZARD && !confused && ability <= 19 &&
                !spellbook->enchantment) {
                char qbuf[256];
                std::snprintf(qbuf, sizeof qbuf, "この魔法書を理解するのは%s困難だ．続けますか？",
                              ability <= 11 ? "とても" : "");
                if (yn_function(qbuf, "yn", 'n') != 'y') {
                    spellbook->in_use = 0;
                    return 1;
                }
            }
            if (rnd(20) > ability) {
                // A charge protects from failure: the book does not backfire but loses the
                // speed-up given further down.
                if (spellbook->enchantment) {
                    too_hard = true;
                } else {
                    bad = true;
                }
            }
        }
        if (bad) {
            int gone = cursed_book(spellbook);
            // The hero is held for the base time, not yet doubled. Clearing delay afterwards keeps
            // the next reading from counting as a resumption.
            nomul(delay);
            delay = 0;
            // The book is lost if cursed_book demands it, and otherwise still crumbles one time in
            // three.
            if (gone || !rn2(3)) {
                if (!gone) {
                    pline("魔法書は崩れて塵となった！");
                }
                if (!objects_flag(spellbook->kind, KF_KIND_KNOWN) &&
                    !objects[spellbook->kind].called_name) {
                    docall(spellbook);
                }
                use_up_one(spellbook);
            } else {
                spellbook->in_use = 0;
            }
            return 1;
        }
    }
    if (confused) {
        if (!confused_book(spellbook)) {
            spellbook->in_use = 0;
        }
        nomul(delay);
        delay = 0;
        return 1;
    }
    spellbook->in_use = 0;
    if (spellbook->kind != SPE_BOOK_OF_THE_DEAD) {
        // Normal study takes twice the base time. A charge that is understood then cuts this to a
        // third: -15 becomes -30 and then -10.
        delay *= 2;
        if (spellbook->enchantment) {
            check_unpaid_usage(spellbook, true);
            consume_obj_charge(spellbook, false);
            pline("そのページの単語はうっすらと光っているように見えた．");
            if (!too_hard) {
                delay /= 3;
            }
        }
    }
    end_delay = 0;
    // A count typed before the command buys extra study. With multi 99 and delay -30 the prompt
    // says 100, more is 98 and end_delay becomes 68. A count shorter than the base time adds
    // nothing, and the base time still applies.
    if (multi > 0) {
        int m = multi;
        int n = m + 1;
        if (n > 300) {
            n = 300;
            m = 299;
        }
        char qbuf[256];
        std::snprintf(qbuf, sizeof qbuf, "少なくとも%iターンを消費しますが学びますか？", n);
        if (yn_function(qbuf, "ynq", 'q') != 'y') {
            multi = 0;
            return 1;
        }
        int more = m - 1;
        if (more > -delay) {
            end_delay = more + delay;
        }
        // The count has been turned into study time, so it must not go on to repeat the command.
        multi = 0;
    }
    You("ルーン文字を%sしはじめた．", spellbook->kind == SPE_BOOK_OF_THE_DEAD ? "詠唱" : "記憶");
    // Recorded only now, after the refusals and failures above, so a reading that failed does not
    // become the study in progress.
    book = spellbook;
    set_occupation(learn, "学ぶ", 0);
    return 1;
}

// ---- memory --------------------------------------------------------------------------------

void age_spells() {
    for (int i = 0; i < LAST_ROW && spl_book[i].id; i++) {
        // a row read back from a damaged file could hold less than nothing: it stays put
        if (spl_book[i].retention > 0) {
            spl_book[i].retention--;
        }
    }
}

void losespells() {
    book = nullptr;
    int n = known_spells();
    if (!n) {
        return;
    }
    // Forgets between one spell and all of them, one more when confused. With 5 known, a roll of 2
    // and confusion, the last 3 rows go and the first 2 stay.
    int k = rnd(n) + (hero_confused() ? 1 : 0);
    if (k > n) {
        k = n;
    }
    // Rows are cleared from the end of the list, which keeps it packed as known_spells requires.
    // Wisdom suffers once for each spell lost.
    for (int i = n - k; i < n; i++) {
        spl_book[i].id = 0;
        exercise(A_WIS, false);
    }
}

// Teaches the spell of the object's kind at once, with no study time and no risk. A spell already
// in the list is reported and left unchanged.
void initialspell(object *obj) {
    int i = 0;
    for (; i < LAST_ROW && spl_book[i].id; i++) {
        if (spl_book[i].id == obj->kind) {
            pline("Error: Spell %s already known.", obj_actual_name(obj->kind));
            return;
        }
    }
    if (i == LAST_ROW) {
        impossible("Too many spells memorized!");
        return;
    }
    spl_book[i].id = obj->kind;
    spl_book[i].level = static_cast<int16_t>(spell_level_of(obj->kind));
    spl_book[i].retention = retention_after_study(spl_book[i].retention);
}

// Refreshes a spell from memory without a book. It works only for retention from 1 to 1000; the
// other cases return 0 and change nothing.
int studyspell() {
    int spell;
    if (!getspell(&spell)) {
        return 0;
    }
    spell_slot &s = spl_book[spell];
    if (s.retention <= 0) {
        You("その呪文を思い出せない．");
        return 0;
    }
    if (s.retention > 1000) {
        Your("その呪文に関する知識は充分だ．");
        return 0;
    }
    Your("その呪文に関する知識は強化された．");
    s.retention = retention_plus(s.retention, KEEN);
    exercise(A_WIS, true);
    return 1;
}

// ---- the menus -----------------------------------------------------------------------------

int dospellmenu(const char *prompt, int action, int *spell) {
    // The action selects the use: -2 picks a spell, -1 lists them for reordering, and 0 or more is
    // a row to be swapped, shown preselected. *spell is written only when the result is 1.
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    bool tabs = iflags.menu_tab_sep;
    bool trad = flags.menu_style == MENU_TRADITIONAL;
    char buf[256];
    if (tabs) {
        std::snprintf(buf, sizeof buf, "%s%s", "呪文名\tレベル\t分類\t成功率", trad ? "\tKey" : "");
    } else {
        std::snprintf(buf, sizeof buf, "%-28s     レベル %-6s 成功率%s", "    呪文名", "分類",
                      trad ? "  Key" : "");
    }
    menu_ident none{};
    win_add_menu(win, 0, &none, 0, 0, iflags.menu_headings, buf, 0);
    int n = known_spells();
    for (int i = 0; i < n; i++) {
        const spell_slot &s = spl_book[i];
        int school = spell_skilltype(s.id);
        const char *sname = "";
        // A school outside the table gets an empty name, as the subtraction would otherwise index
        // past its ends.
        if (school < skill::first_spell || school > skill::last_spell) {
            impossible("Unknown spell skill, %d;", school);
        } else {
            sname = school_names[school - skill::first_spell];
        }
        const char *name = jtrns_obj('+', obj_actual_name(s.id));
        // An asterisk after the level marks a forgotten spell.
        const char *forgot = s.retention > 0 ? " " : "*";
        int len;
        if (tabs) {
            len = std::snprintf(buf, sizeof buf, "%s\t%-d%s\t%s\t%-d%%", name, s.level, forgot,
                                sname, percent_success(i));
        } else {
            len = std::snprintf(buf, sizeof buf, "%-28s  %2d%s   %-6s %3d%%", name, s.level, forgot,
                                sname, percent_success(i));
        }
        // snprintf returns the length it wanted, not the length it wrote. The key is appended only
        // if the row fitted, since buf + len would otherwise point past the buffer.
        if (trad && len > 0 && static_cast<size_t>(len) < sizeof buf) {
            std::snprintf(buf + len, sizeof buf - static_cast<size_t>(len), tabs ? "\t%c" : "%4c ",
                          spell_letter(i));
        }
        menu_ident id{};
        // Identifiers start at 1 because zero marks a line that cannot be picked, like the
        // heading. The 1 is taken off again when the picks are read.
        id.a_int = i + 1;
        win_add_menu(win, 0, &id, 0, 0, ATR_NONE, buf, i == action);
    }
    win_end_menu(win, prompt);
    // With a single spell there is nothing to swap, so the list is for display only.
    int how = action == -1 && n == 1 ? PICK_NONE : PICK_ONE;
    menu_pick *picks = nullptr;
    int got = win_select_menu(win, how, &picks);
    win_destroy_qzwindow(win);
    if (got > 0 && picks) {
        int first = picks[0].item.a_int - 1;
        int chosen = first;
        // The preselected row can be returned along with the new choice. With action 2 and picks 2
        // and 5, the second pick is taken and 5 is the answer.
        if (first == action) {
            chosen = got > 1 ? picks[1].item.a_int - 1 : -1;
        }
        std::free(picks);
        if (chosen < 0) {
            return 0; // the preselected spell alone: no swap
        }
        *spell = chosen;
        return 1;
    }
    std::free(picks);
    // An empty but confirmed menu means the preselected row was toggled off, which counts as
    // choosing that row. dovspell then swaps it with itself, changing nothing.
    if (got == 0 && action >= 0) {
        *spell = action;
        return 1;
    }
    return 0;
}

int getspell(int *spell) {
    int n = known_spells();
    if (!n) {
        You("今のところ何の呪文も知らない．");
        return 0;
    }
    if (flags.menu_style != MENU_TRADITIONAL) {
        return dospellmenu("どの呪文を唱える？", -2, spell);
    }
    char range[20];
    letter_range(range, sizeof range, n);
    char qbuf[256];
    std::snprintf(qbuf, sizeof qbuf, "どの呪文を唱える？[%s ?]", range);
    for (;;) {
        char ilet = yn_function(qbuf, nullptr, 0);
        if (ilet == '?') {
            return dospellmenu("どの呪文を唱える？", -2, spell);
        }
        // strchr also matches the terminating zero, so an answer of '\0' quits as well.
        if (std::strchr(quitchars, ilet)) {
            return 0;
        }
        int idx = -1;
        if (ilet >= 'a' && ilet <= 'z') {
            idx = ilet - 'a';
        } else if (ilet >= 'A' && ilet <= 'Z') {
            idx = ilet - 'A' + 26;
        } else if (ilet >= '0' && ilet <= '9') {
            idx = ilet - '0' + 52;
        }
        // Keys that are not letters or digits leave -1, and keys beyond the last known spell are
        // refused here; both ask again. With 5 spells 'e' is accepted and 'f' is not.
        if (idx >= 0 && idx < n) {
            *spell = idx;
            return 1;
        }
        You("そんな呪文は知らない．");
    }
}

int dovspell() {
    if (!known_spells()) {
        You("呪文を知らない．");
        return 0;
    }
    int a;
    // The list is shown again after each swap, until a menu is cancelled. The return value stays
    // 0, even after reordering.
    while (dospellmenu("現在記憶している呪文一覧", -1, &a)) {
        char qbuf[256];
        std::snprintf(qbuf, sizeof qbuf, "呪文の並び変え： '%s'と交換する呪文は？",
                      jtrns_obj('+', obj_actual_name(spl_book[a].id)));
        int b;
        if (!dospellmenu(qbuf, a, &b)) {
            break;
        }
        // Whole rows are exchanged, so id, level and retention stay together.
        spell_slot t = spl_book[a];
        spl_book[a] = spl_book[b];
        spl_book[b] = t;
    }
    return 0;
}

int docast() {
    int spell;
    if (getspell(&spell)) {
        return spelleffects(spell, false);
    }
    return 0;
}

// ---- the chance and the cast ---------------------------------------------------------------

int percent_success(int spell) {
    int kind = spl_book[spell].id;
    // A penalty, where higher is worse. It starts from the role's base, and what the hero wears
    // and casts moves it up or down.
    int splcaster = urole.spelbase;
    int special = urole.spelheal;
    int stat = acurr(urole.spelstat);
    if (uarm) {
        bool robe =
            uarm->kind == ROBE || uarm->kind == ROBE_OF_PROTECTION || uarm->kind == ROBE_OF_POWER;
        if (!robe) {
            splcaster += 5;
        }
    }
    // Metallic body armour adds the role's penalty on top of the 5 above. The bonus for a robe
    // worn as a cloak is in the other branch, so metal underneath cancels it.
    if (uarm && is_metallic_kind(uarm->kind)) {
        splcaster += urole.spelarmr;
    } else if (uarmc && uarmc->kind == ROBE) {
        splcaster -= urole.spelarmr;
    }
    if (uarms) {
        splcaster += urole.spelshld;
    }
    if (uarmh && is_metallic_kind(uarmh->kind) && uarmh->kind != HELM_OF_BRILLIANCE) {
        splcaster += 4;
    }
    if (uarmg && is_metallic_kind(uarmg->kind)) {
        splcaster += 6;
    }
    if (uarmf && is_metallic_kind(uarmf->kind)) {
        splcaster += 2;
    }
    if (kind == urole.spelspec) {
        splcaster += urole.spelsbon;
    }
    if (spell_skilltype(kind) == skill::healing_spell) {
        splcaster += special;
    }
    if (uarm && uarm->kind == ROBE_OF_POWER) {
        splcaster -= 3;
    }
    // Held between 5 and 20. At 20 the last formula multiplies the chance by zero, and at 5 it
    // only subtracts 5.
    if (splcaster > 20) {
        splcaster = 20;
    }
    if (splcaster < 5) {
        splcaster = 5;
    }
    int chance = 11 * stat / 2;
    int lev = spl_book[spell].level;
    int skill = school_level(spell_skilltype(kind));
    // Level 5 with a skill value of 2 at experience level 9 gives 20 - 6 - 3 - 5 = 6. With stat 18
    // the base is 99, less isqrt(7400) = 86, which leaves 13.
    int difficulty = 4 * lev - 6 * (skill - 1) - u.exp_level / 3 - 5;
    if (difficulty > 0) {
        chance -= isqrt(900 * difficulty + 2000);
    } else {
        // An easy spell earns a bonus of at most 20. Level 1 with a difficulty of -10 would give
        // 150 and is cut to 20. The division by level makes the bonus smaller for higher spells.
        int learning = 15 * -difficulty / (lev > 0 ? lev : 1);
        chance += learning > 20 ? 20 : learning;
    }
    if (chance < 0) {
        chance = 0;
    }
    if (chance > 120) {
        chance = 120;
    }
    // A shield heavier than a small one leaves a quarter of the chance, or half for the role's
    // special spell.
    if (uarms && objects[uarms->kind].weight > objects[SMALL_SHIELD].weight) {
        chance = kind == urole.spelspec ? chance / 2 : chance / 4;
    }
    // A chance of 119 with a penalty of 10 becomes 119 * 10 / 15 - 10 = 69. The result is then
    // held within 0 and 100.
    chance = chance * (20 - splcaster) / 15 - splcaster;
    return chance < 0 ? 0 : chance > 100 ? 100 : chance;
}

namespace {

// A spell cast in a direction, or at the hero when the direction is none.
void directed_spell(object *pseudo, bool atme) {
    if (objects_direction(pseudo->kind) != NODIR) {
        if (atme) {
            u.dx = u.dy = u.dz = 0;
        } else if (!getdir(nullptr)) {
            // Declining to give a direction does not cancel the cast. It goes on with the
            // direction values as they stand in u.
            pline("魔力が解放された！");
        }
        if (!u.dx && !u.dy && !u.dz) {
            // zapyourself only returns the damage, so it has to be applied here.
            int damage = zapyourself(pseudo, true);
            if (damage) {
                losehp(damage, "自分自身の魔法を浴びて", KILLED_BY);
            }
        } else {
            weffects(pseudo);
        }
    } else {
        weffects(pseudo);
    }
    win_update_inventory();
}

void resistance_spell(int kind, int p, const char *msg, const char *hallu_msg) {
    // A permanent resistance gains nothing from a timer. The cast still counts as successful, so
    // its energy stays spent.
    if (u.props[p].intrinsic & PROP_PERMANENT) {
        pline("何も起きなかった．");
        return;
    }
    You("%s", hero_hallucinating() && hallu_msg ? hallu_msg : msg);
    // Extends the running time by 500 to 1499 turns, plus 100 for each point of
    // spell_damage_bonus.
    incr_itimeout(&u.props[p].intrinsic, rn2(1000) + 500 + 100 * spell_damage_bonus(kind));
}

void cast_protection() {
    int loglev = 0;
    // Counts how often the level can be halved before reaching zero: level 10 goes 10, 5, 2, 1 and
    // gives 4.
    for (int l = u.exp_level; l > 0; l /= 2) {
        loglev++;
    }
    int natac = u.ac - u.spell_protection;
    int step = (10 - natac) / 10;
    int divisor = 4 - (step < 3 ? step : 3);
    // Protection already in place reduces the gain, so repeated casts level off. With loglev 4 and
    // divisor 4, the first cast gives 4 and the next 4 - 4 / 4 = 3. At 16 points nothing more is
    // gained.
    int gain = loglev - u.spell_protection / divisor;
    if (gain <= 0) {
        Your("肌は一瞬ポカポカした．");
        return;
    }
    if (!hero_blind()) {
        const char *color = hcolor("金色の");
        if (u.spell_protection) {
            pline("あなたのまわりの%s霞が濃くなった．", color);
        } else {
            pline("あなたのまわり%sに%sもやがあらわれてキラキラと光った．",
                  u_underwater() || Is_waterlevel(&u.level_now) ? "の水中" : "", color);
        }
    }
    int sum = u.spell_protection + gain;
    // The field holds 8 bits, so the sum is capped at 255 before it is narrowed.
    u.spell_protection = static_cast<uint8_t>(sum > 255 ? 255 : sum);
    u.spell_protection_interval =
        school_level(spell_skilltype(SPE_PROTECTION)) >= skill::expert ? 20 : 10;
    // A timer already running is left alone, so casting again does not restart it.
    if (!u.spell_protection_timer) {
        u.spell_protection_timer = u.spell_protection_interval;
    }
    find_ac();
}

void make_spheres(int species_no) {
    int skill = school_level(
        spell_skilltype(species_no == PM_FLAMING_SPHERE ? SPE_FLAME_SPHERE : SPE_FREEZE_SPHERE));
    // One sphere below skilled; from skilled on, the number grows with the skill value.
    int count = skill >= skill::skilled ? skill - 1 : 1;
    for (int i = 0; i < count; i++) {
        if (monster *mtmp = make_helper(species_no, u.x, u.y)) {
            mtmp->tameness = 10;
            // A sphere has a single hit point, whatever make_helper gave it.
            mtmp->hp = mtmp->hp_max = 1;
            mtmp->summoned = 1;
            mtmp->hero_kill_credit = 1;
        }
    }
}

// Forgotten: the mind is twisted by what it tried to recall.
void cast_forgotten(int level) {
    Your("この呪文に関する知識はよじれた．");
    pline("それは悪夢を心に浮ばせた．．．");
    // The total grows with the level: level 5 gives 18. Four times in ten this is all confusion,
    // three times 12 confusion and 6 stun, twice 12 stun and 6 confusion, and once all stun.
    int n = 3 * (level + 1);
    int roll = rn2(10);
    if (roll < 4) {
        make_confused(n, false);
    } else if (roll < 7) {
        make_confused(2 * n / 3, false);
        make_stunned(n / 3, false);
    } else if (roll < 9) {
        make_stunned(2 * n / 3, false);
        make_confused(n / 3, false);
    } else {
        make_stunned(n, false);
    }
}

// The spell as it stands in memory: forgotten, it twists the mind (false); fading, it is cast
// with an effort.
bool recall_spell(const spell_slot &slot) {
    if (slot.retention <= 0) {
        cast_forgotten(slot.level);
        return false;
    }
    // These two messages are only warnings; the cast goes on with unchanged odds.
    if (slot.retention <= 100) {
        You("呪文を思い出すのに苦労した．");
    } else if (slot.retention <= 1000) {
        Your("この呪文に関する記憶が薄れつつある．");
    }
    return true;
}

// Hunger, weakness, a load or bound hands stop the cast: its result, or -1 when it may go on.
int spell_refused(int kind) {
    // Detecting food stays possible when starving, which matches its hunger cost of zero.
    if (u.nutrition <= 10 && kind != SPE_DETECT_FOOD) {
        pline("腹が減りすぎて呪文を唱えられない．");
        return 0;
    }
    if (acurr(A_STR) < 4) {
        pline("強さが足りないため呪文を唱えられない．");
        return 0;
    }
    // Of the refusals, only the one for a heavy load returns 1 and so counts as an action.
    if (check_capacity("あなたは物を持ちすぎており集中することができない．")) {
        return 1;
    }
    if (!freehand()) {
        pline("呪文を唱えようにも腕の自由が効かない！");
        return 0;
    }
    return -1;
}

// What the cast costs in nutrition: twice the energy, less for a clever wizard, none to find food.
long spell_hunger_cost(int kind, int energy) {
    if (kind == SPE_DETECT_FOOD) {
        return 0;
    }
    // A level 3 spell with energy 15 costs 30. A wizard pays 15 with intelligence 15, 7 with 16
    // and nothing from 17 up.
    long hungr = 2L * energy;
    if (urole.malenum == PM_WIZARD) {
        int intel = acurr(A_INT);
        if (intel >= 17) {
            hungr = 0;
        } else if (intel == 16) {
            hungr /= 4;
        } else if (intel == 15) {
            hungr /= 2;
        }
    }
    // Leaves at least 3 nutrition. spell_refused has already stopped heroes with 10 or less, so
    // this limit is positive here.
    if (hungr > u.nutrition - 3L) {
        hungr = u.nutrition - 3L;
    }
    return hungr;
}

// Short of energy, a skilled caster may pay the rest in hit points and hunger; false when the
// cast is given up.
bool pay_shortfall_in_health(int skill, int *energy, long *hungr) {
    pline("呪文を唱えるだけの十分な魔力を持っていない．");
    // Basic skill or less gets no offer. The default answer is no, because the payment can kill.
    if (skill <= skill::basic || yn_function("続けますか？", "yn", 'n') != 'y') {
        return false;
    }
    // With energy 15 needed and 6 left, the shortfall is 9: the hero loses 9 hit points and 18
    // more nutrition, and the cost drops to the 6 available. Negative energy counts as none.
    int shortfall = *energy - (u.energy > 0 ? u.energy : 0);
    *hungr += 2L * shortfall;
    if (*hungr > u.nutrition - 1L) {
        *hungr = u.nutrition - 1L;
    }
    losehp(shortfall, "呪文詠唱による消耗で", KILLED_BY);
    if (skill == skill::skilled) {
        exercise(A_WIS, false);
    }
    *energy = u.energy > 0 ? u.energy : 0;
    return true;
}

// The spell's kind takes effect through the wand, scroll or potion it shares, or its own; false
// for a kind that has none.
bool cast_spell_effect(int kind, object *pseudo, bool atme, int skill) {
    switch (kind) {
    case SPE_FORCE_BOLT:
    case SPE_DRAIN_LIFE:
    case SPE_STONE_TO_FLESH:
    case SPE_HEALING:
    case SPE_EXTRA_HEALING:
    case SPE_LIGHT:
    case SPE_DETECT_UNSEEN:
    case SPE_SLOW_MONSTER:
    case SPE_TURN_UNDEAD:
    case SPE_TELEPORT_AWAY:
    case SPE_POLYMORPH:
    case SPE_KNOCK:
    case SPE_WIZARD_LOCK:
    case SPE_DIG:
    case SPE_CANCELLATION:
    case SPE_SLEEP:
    case SPE_FINGER_OF_DEATH:
        directed_spell(pseudo, atme);
        break;
    case SPE_MAGIC_MISSILE:
    case SPE_FIREBALL:
    case SPE_CONE_OF_COLD:
    case SPE_LIGHTNING:
    case SPE_POISON_BLAST:
    case SPE_ACID_STREAM:
        // While this technique is in use, weffects is called straight away and no direction is
        // asked for here.
        if (tech_inuse(T_SIGIL_TEMPEST)) {
            weffects(pseudo);
        } else {
            directed_spell(pseudo, atme);
        }
        break;
    case SPE_CREATE_MONSTER:
    case SPE_COMMAND_UNDEAD:
    case SPE_SUMMON_UNDEAD:
    case SPE_DETECT_FOOD:
    case SPE_IDENTIFY:
    case SPE_MAGIC_MAPPING:
    case SPE_CONFUSE_MONSTER:
    case SPE_CAUSE_FEAR:
    case SPE_CHARM_MONSTER:
    case SPE_REMOVE_CURSE:
        (void)seffects(pseudo);
        break;
    case SPE_ENCHANT_WEAPON:
    case SPE_ENCHANT_ARMOR: {
        // The enchantment succeeds one time in 8 for an expert, in 10 when skilled, in 12 at basic
        // and in 14 below that. A miss still costs the full energy.
        int odds = skill >= skill::expert    ? 8
                   : skill == skill::skilled ? 10
                   : skill == skill::basic   ? 12
                                             : 14;
        if (!rn2(odds)) {
            // spelleffects blesses the object for a skilled caster. That is taken back here, so
            // skill improves the odds but not the strength of the enchantment.
            pseudo->blessed = 0;
            (void)seffects(pseudo);
        } else {
            You("魔力付与に失敗した！");
        }
        break;
    }
    case SPE_RESTORE_ABILITY:
    case SPE_DETECT_MONSTERS:
    case SPE_DETECT_TREASURE:
    case SPE_HASTE_SELF:
    case SPE_INVISIBILITY:
    case SPE_LEVITATION:
        (void)peffects(pseudo);
        break;
    case SPE_JUMPING:
        if (!jump(skill > 1 ? skill : 1)) {
            pline("何も起きなかった．");
        }
        break;
    case SPE_ENLIGHTEN:
        feel_self_knowledgeable();
        break;
    case SPE_CURE_BLINDNESS:
        healup(0, 0, false, true);
        break;
    case SPE_CURE_SICKNESS:
        // The message must precede healup, which cures the sickness. The slime is handled
        // separately by clearing its timer here.
        if (u.props[prop::sick].intrinsic) {
            Your("病気は直った．");
        }
        if (u.props[prop::slimed].intrinsic) {
            pline("スライムは消え失せた！");
            set_itimeout(&u.props[prop::slimed].intrinsic, 0);
        }
        healup(0, 0, true, false);
        break;
    case SPE_CREATE_FAMILIAR:
        (void)make_familiar(nullptr, u.x, u.y, false);
        break;
    case SPE_CLAIRVOYANCE:
        // When clairvoyance is blocked no map is shown, and the hat is named only if it is worn.
        if (!u.props[prop::clairvoyant].blocked) {
            do_vicinity_map();
        } else if (uarmh && uarmh->kind == CORNUTHAUM) {
            You("%sの上にとんがり帽子を発見した．", body_part(BODY_PART_HEAD));
        }
        break;
    case SPE_PROTECTION:
        cast_protection();
        break;
    case SPE_ENDURE_HEAT:
        resistance_spell(kind, prop::fire_resistance, "寒くなってきたような気がした．",
                         "素晴らしい！ クールになったような気がする！");
        break;
    case SPE_ENDURE_COLD:
        resistance_spell(kind, prop::cold_resistance, "暖かくなってきたような気がした．", nullptr);
        break;
    case SPE_RESIST_SLEEP:
        resistance_spell(kind, prop::sleep_resistance, "もはや疲れ知らずになったような気がした．",
                         "コーヒーが多すぎる！");
        break;
    case SPE_INSULATE:
        resistance_spell(kind, prop::shock_resistance, "全く電撃の影響を受けなくなった．",
                         "よっしゃあ！ アース完了！");
        break;
    case SPE_RESIST_POISON:
        resistance_spell(kind, prop::poison_resistance,
                         "健康になったような気がした．．．．．．さしあたって一時的に．", nullptr);
        break;
    case SPE_PASSWALL:
        // The message is only for a hero who could not pass walls yet, but the time is extended by
        // 50 to 149 turns in either case.
        if (!hero_passes_walls()) {
            You("身体が非物質化したように感じた．");
        }
        incr_itimeout(&u.props[prop::passes_walls].intrinsic, rn2(100) + 50);
        break;
    case SPE_FLAME_SPHERE:
        make_spheres(PM_FLAMING_SPHERE);
        break;
    case SPE_FREEZE_SPHERE:
        make_spheres(PM_FREEZING_SPHERE);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

int spelleffects(int spell, bool atme) {
    // The order below matters: memory, then refusals, then costs, then the success roll, and only
    // then the effect. Hunger and any hit points paid are not given back when the roll fails.
    if (spell < 0 || spell >= LAST_ROW || !spl_book[spell].id) {
        impossible("Unknown spell %d attempted.", spell);
        return 0;
    }
    spell_slot &slot = spl_book[spell];
    const int kind = slot.id;
    const int slev = slot.level;
    const int school = spell_skilltype(kind);
    const int skill = school_level(school);
    // confusion counts as it was when the cast began, before the costs are paid
    const bool confused = hero_confused();
    if (!recall_spell(slot)) {
        return 0;
    }
    int energy = 5 * slev;
    const int refused = spell_refused(kind);
    if (refused >= 0) {
        return refused;
    }
    if (u.carried_specials & UC_AMULET) {
        pline("魔除けにあなたの魔力が吸いとられている気がした．");
        // The Amulet adds between 1 and twice the cost: a level 2 spell goes from 10 to between 11
        // and 30. As this comes before the hunger is worked out, hunger rises with it.
        energy += rnd(2 * energy);
    }
    long hungr = spell_hunger_cost(kind, energy);
    if (energy > u.energy && !pay_shortfall_in_health(skill, &energy, &hungr)) {
        return 0;
    }
    if (hungr > 0) {
        morehungry(static_cast<int>(hungr));
    }
    int chance = percent_success(spell);
    // Confusion always fails the cast. Otherwise a chance of 100 cannot fail and a chance of 0
    // cannot succeed.
    if (confused || rnd(100) > chance) {
        You("呪文を正しく唱えることができなかった．");
        // A failed cast takes half the energy, rounded down: 7 of 15. It still uses the turn, but
        // gives no practice and no retention.
        u.energy -= energy / 2;
        if (u.energy < 0) {
            u.energy = 0;
        }
        flags.status_dirty = 1;
        return 1;
    }
    u.energy -= energy;
    if (u.energy < 0) {
        u.energy = 0;
    }
    flags.status_dirty = 1;
    exercise(A_WIS, true);
    // A temporary object of the spell's kind, so that the code for wands, scrolls and potions can
    // act on it. It is not put in the pack, and both exits below must free it.
    object *pseudo = mksobj(kind, false, false);
    pseudo->blessed = pseudo->cursed = 0;
    // A stack of 20 keeps the object alive if an effect uses one up, as it would with a real
    // scroll or potion.
    pseudo->quantity = 20;
    // From skilled on, the effects see a blessed object, which is how skill strengthens the shared
    // scroll and potion effects.
    if (skill >= skill::skilled) {
        pseudo->blessed = 1;
    }
    if (!cast_spell_effect(kind, pseudo, atme, skill)) {
        impossible("Unknown spell %d attempted.", kind);
        obfree(pseudo, nullptr);
        return 0;
    }
    // Practice equals the spell's level, so harder spells train the school faster.
    use_skill(school, slev);
    // Each successful cast restores 500 retention up to the limit, so a spell in regular use is
    // slow to fade.
    slot.retention = retention_plus(slot.retention, 500);
    obfree(pseudo, nullptr);
    return 1;
}
