// The fortune-teller: her fortunes from the cards, her games of pawn, three-card monte and
// ninety-nine with their stakes, and her talk.
#include "society/gypsy.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/pickup.h"
#include "hero/teleport.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/sit.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/questpgr.h"

namespace {

// Runs the hero's dealings with a fortune-teller monster: gypsy_chat offers what the hero can pay
// for and hands over to a fortune, a gem deposit or one of two card games. Money lies in two
// places, the credit in her record and the hero's gold. Losses go through gypsy_charge, which
// empties the credit first, and winnings become credit. Cards are the numbers 0 to 71, suit cards
// below 52 and trumps from there; card_shuffle refills the pack in her record and card_draw takes
// from its end. The helpers use the result of egyp unchecked, so gypsy_chat makes sure of the
// record before anything else.
constexpr int SUIT_CARDS = 52;
constexpr int FIRST_TRUMP = 52;
constexpr int NUM_TRUMPS = 20;
// tell_fortune takes this fee without asking whether the hero has it; gypsy_chat lists the fortune
// only when credit and gold together reach it.
constexpr long FORTUNE_FEE = 50;
// The ceiling of u.fortune_deposit in monte. There the hero loses when the deposit exceeds
// rn2(10), which gives 0 to 9, so at 10 every round is lost and at 0 every round is won.
constexpr int MONTE_MAX_SCORE = 10;
// Every buffer handed to card_name has to be at least this long, because card_name is told no size
// and cuts its text at this length.
constexpr int CARD_NAME_LEN = 64;

// Indexed by card / 13, so the order here decides which block of thirteen numbers belongs to which
// suit.
constexpr std::array<const char *, 4> suits = {"剣", "杖", "盾", "指輪"};
constexpr std::array<const char *, 13> ranks = {"エース",   "２",       "３",    "４", "５",
                                                "６",       "７",       "８",    "９", "１０",
                                                "ジャック", "クイーン", "キング"};
// Indexed by card - FIRST_TRUMP. The order has to agree with the case numbers in trump_effect, or
// the name read out would not fit what happens.
constexpr std::array<const char *, NUM_TRUMPS> trumps = {
    "愚者", "魔術師", "女司祭長", "神託", "恋人", "戦車", "力", "隠者", "運命の輪", "正義",
    "囚人", "悪魔",   "魔術",     "死神", "塔",   "星",   "月", "太陽", "審判",     "無限"};
// One kind for each month, the first entry for month 0, as star_gem indexes it with getmonth().
constexpr std::array<int, 12> birthstones = {GARNET,   AMETHYST,   AQUAMARINE, DIAMOND,
                                             EMERALD,  OPAL,       RUBY,       CHRYSOBERYL,
                                             SAPPHIRE, BLACK_OPAL, TOPAZ,      TURQUOISE};
// The pack in her record has a fixed size that card_shuffle fills completely; this stops the build
// if the card counts here and that size drift apart.
static_assert(SUIT_CARDS + NUM_TRUMPS == GYPSY_PACK_SIZE);

// What the gem prompt offers: a count may be given, then the gems.
constexpr char pawnables[] = {COUNT_CODE, GEM_CLASS, 0};

bool is_suit_card(int card) {
    return card >= 0 && card < SUIT_CARDS;
}
// Gives 0 for an ace up to 12 for a king: card 25 is 25 % 13 = 12, the king of the second suit.
// The result means nothing for a trump, so callers test is_suit_card first.
int rank_of_card(int card) {
    return card % 13;
}

// What the hero could lose to her in all, credit and gold together. Both are widened to long
// before the addition, since each may be close to the top of its own type.
long purse(monster *gypsy) {
    return long(egyp(gypsy)->credit) + long(u.gold);
}

// A one-choice menu of the lines (letter, text, selectable), shown until exactly one is chosen
// (escape_ends: a menu the player may leave with nothing chosen, giving 0).
struct menu_line {
    char letter;
    const char *text;
    // A line that is not selectable is added with a zero identifier and no letter, so it is shown
    // but cannot be picked. Ninety-nine shows unplayable cards this way.
    bool selectable;
};
// The window is built and destroyed anew in each round, so leaving the menu while escape_ends is
// false just brings it back. Only the first count lines are added, because gypsy_chat passes a
// table it may have filled only in part.
template <size_t N>
char choose(const char *title, const std::array<menu_line, N> &lines, size_t count,
            bool escape_ends) {
    for (;;) {
        winid w = win_create_qzwindow(WINDOW_MENU);
        win_start_menu(w);
        for (size_t i = 0; i < count; i++) {
            menu_ident id{};
            if (lines[i].selectable) {
                id.a_int = lines[i].letter;
            }
            win_add_menu(w, 0, &id, lines[i].selectable ? lines[i].letter : 0, 0, ATR_NONE,
                         lines[i].text, 0);
        }
        win_end_menu(w, title);
        menu_pick *picks = nullptr;
        const int n = win_select_menu(w, PICK_ONE, &picks);
        // The letter has to be copied out before the list of picks is freed on the next line.
        const char got = n == 1 && picks ? char(picks[0].item.a_int) : 0;
        std::free(picks);
        win_destroy_qzwindow(w);
        if (got || escape_ends) {
            return got;
        }
    }
}

// Reads a stake typed by the player: digits, saturating at what a long holds; none gives 0.
long read_stake(const char *text) {
    while (*text == ' ') {
        text++;
    }
    long v = 0;
    for (; *text >= '0' && *text <= '9'; text++) {
        const int d = *text - '0';
        // Tests before multiplying, so v cannot overflow. With a 64-bit long, 922337203685477580
        // followed by 7 still fits exactly, while followed by 8 it gives the maximum. gypsy_bet
        // then refuses such a stake as more than the hero has.
        if (v > (__LONG_MAX__ - d) / 10) {
            return __LONG_MAX__;
        }
        v = v * 10 + d;
    }
    return v;
}

// Tells where a named level lies. A 0 from lev_by_name counts as a place she cannot see, and the
// level the hero stands on gets its own wording in place of a number.
void fortune_lev(monster *gypsy, const char *where, const char *label) {
    (void)gypsy;
    const int lev = lev_by_name(where);
    if (lev == 0) {
        verbalize("幻像が霞んでいて見えないわ．");
    } else if (lev == depth(&u.level_now)) {
        verbalize("そこには%sが見えるわね．", label);
    } else {
        verbalize("%d階に%sが見えるわね．", lev, label);
    }
}

// Says whether the Death card spares the hero: by the present form, when it is a golem, a vortex,
// undead or a demon, or by magic resistance in any form.
bool death_passes_by() {
    const species *form = youmonst.form;
    return (form && (form->mlet == S_GOLEM || form->mlet == S_VORTEX || is_undead(form) ||
                     is_demon(form) || form == &mons[PM_MANES])) ||
           hero_magic_resistant();
}

void star_gem(monster *gypsy) {
    const int kind = birthstones[size_t(getmonth()) % birthstones.size()]; // months from 0
    // The kind is made known before doname builds the message, so the gem is announced as an
    // identified one.
    discover_object(kind, true, false);
    object *gem = mksobj(kind, true, false);
    pline("%sはあなたの%sの裏に手を伸ばし，%sを引っ張り出した．", Monnam(gypsy),
          body_part(BODY_PART_HEAD), doname(gem));
    // If the hero could not take the gem and it still belongs nowhere, it is put on the floor
    // under the hero; otherwise the object would be left without a place.
    if (pickup_object(gem, gem->quantity, true) <= 0 && gem->place == OBJ_FREE) {
        place_object(gem, u.x, u.y);
        newsym(u.x, u.y);
    }
}

void moon_card() {
    // A full moon already on record had its luck point given, so the point is taken back before
    // the phase is worked out again. Drawing this card twice under one full moon therefore gives
    // -1 and +1 the second time, and luck does not pile up.
    if (flags.moon_phase == FULL_MOON) {
        change_luck(-1);
    }
    flags.moon_phase = phase_of_the_moon();
    switch (flags.moon_phase) {
    case 0:
        pline("注意なさい！今晩は新月だから．");
        break;
    case 1:
    case 2:
    case 3:
        pline("今晩も月は満ちていくわ．");
        break;
    case 4:
        pline("ラッキーね！今晩は満月よ．");
        change_luck(1);
        break;
    case 5:
    case 6:
    case 7:
        pline("今晩も月は欠けていくわ．");
        break;
    default:
        impossible("wierd moonphase %d", int(flags.moon_phase));
        break;
    }
}

// The trump is its number without the suit cards, 0 to 19. Most effects strike at once; trumps 5
// and 19 first ask for a payment through gypsy_offer and do nothing if it is refused.
void trump_effect(monster *gypsy, int trump) {
    switch (trump) {
    case 0:
        adjattrib(A_WIS, -1, 0);
        change_luck(-3);
        break;
    case 1:
        // Once the arch enemy has been killed this card brings him back; until then it only tells
        // where the entrance to his tower lies.
        if (u.events & EVENT_KILLED_ARCH_ENEMY) {
            resurrect();
        } else {
            fortune_lev(gypsy, "fakewiz1", "魔法使いの塔の入口");
        }
        break;
    case 2:
        if (hero_has_amulet()) {
            verbalize("天国に主祭壇が見えるわね．");
        } else {
            verbalize("%d階に主祭壇が見えるわね．", int(depth(&dungeon_topology.sanctum_level)));
        }
        break;
    case 3:
        fortune_lev(gypsy, "oracle", "神託所");
        break;
    case 4:
        makemon(&mons[flags.female ? PM_INCUBUS : PM_SUCCUBUS], u.x, u.y, 0);
        break;
    case 5:
        if (gypsy_offer(gypsy, 5000, "望む階にテレポートさせる")) {
            // Teleport control is added before level_tele runs so that it is already in force for
            // this one journey; a single turn is enough, as the call follows directly.
            incr_itimeout(&u.props[prop::teleport_control].intrinsic, 1);
            level_tele();
        }
        break;
    case 6:
        adjattrib(A_STR, 1, 0);
        // rn2(500) + 500 gives 500 to 999 turns, added to whatever time is still running.
        incr_itimeout(&u.props[prop::half_physical_damage].intrinsic, rn2(500) + 500);
        break;
    case 7:
        You("隠れたいと思った！");
        incr_itimeout(&u.props[prop::teleportitis].intrinsic, rn2(300) + 300);
        incr_itimeout(&u.props[prop::invisible].intrinsic, rn2(500) + 500);
        newsym(u.x, u.y);
        break;
    case 8:
        pline("%s", hero_hallucinating() ? "ティヴラはどこだい？" : "ラッキー！");
        if (u.luck < 0) {
            u.luck = 0;
        } else {
            change_luck(3);
        }
        break;
    case 9:
        makemon(&mons[PM_ERINYS], u.x, u.y, 0);
        break;
    case 10:
        // A hero already chained to a ball is not punished a second time; items are cursed
        // instead.
        if (uball) {
            rndcurse();
        } else {
            punish(nullptr);
        }
        break;
    case 11:
        summon_minion(A_NONE, true);
        break;
    case 12:
        adjattrib(urole.spelstat, 1, 0);
        incr_itimeout(&u.props[prop::half_spell_damage].intrinsic, rn2(500) + 500);
        break;
    case 13:
        if (death_passes_by()) {
            shieldeff(u.x, u.y);
        } else if (hero_hallucinating()) {
            You("こんな経験したことがない．");
        } else {
            // The cause of death has to be in place before done is called.
            killer_format = KILLED_BY;
            killer = "死神のカードで";
            done(DIED);
        }
        break;
    case 14:
        fortune_lev(gypsy, "zirvak's tower", "ジルヴァク侯の塔");
        break;
    case 15:
        star_gem(gypsy);
        break;
    case 16:
        moon_card();
        break;
    case 17:
        verbalize("%s", midnight() ? "今は魔法の支配する時よ．アンデッドに気をつけなさい！"
                        : night() ? "今は夜の支配する時よ． 夜の獣に気をつけて！"
                                  : "今は昼よ．働いているべきじゃないの？");
        break;
    case 18:
        fortune_lev(gypsy, "portal to quest", "故郷");
        break;
    case 19:
        // The cancelled flag marks her wish as spent. The first paid wish sets it, and when this
        // card turns up again with the flag set she vanishes instead of offering another.
        if (gypsy->cancelled) {
            verbalize("わたしはここに居ないことを望むわ！");
            mongone(gypsy);
        } else if (gypsy_offer(gypsy, 10000, "願いを叶える")) {
            gypsy->cancelled = 1;
            makewish();
        }
        break;
    default:
        impossible("unknown trump %d", trump);
        break;
    }
}

void tell_fortune(monster *gypsy) {
    gypsy_charge(gypsy, FORTUNE_FEE);
    // The pack is renewed only when it is empty, so successive fortunes do not repeat a card until
    // the pack has run out. Fortunes also go on with whatever pack a game of ninety-nine left
    // behind.
    if (egyp(gypsy)->cards_left <= 0) {
        card_shuffle(gypsy);
    }
    int card = card_draw(gypsy);
    if (flags.debug_mode) {
        char buf[LINE_SIZE] = {};
        win_getlin("どのカードを選ぶ？", buf);
        // In debug mode a typed number replaces the drawn card by that trump: 13 gives card 65.
        // From 20 on it is reported and nothing more happens, though the fee and the drawn card
        // are gone. Text that does not start with a digit leaves the draw as it was.
        if (buf[0] >= '0' && buf[0] <= '9') {
            const long n = read_stake(buf);
            card = n < NUM_TRUMPS ? FIRST_TRUMP + int(n) : -1;
            if (card < 0) {
                impossible("unknown trump %ld", n);
                return;
            }
        }
    }
    char name[CARD_NAME_LEN];
    card_name(card, name);
    verbalize("あなたは%sを引いたわ．", name);
    // The effect follows the real card. card_name may have read out a random one to a
    // hallucinating hero, so name and effect can differ then. Suit cards use the messages 100 to
    // 151.
    if (is_suit_card(card)) {
        com_pager(100 + card);
    } else if (card >= FIRST_TRUMP && card < GYPSY_PACK_SIZE) {
        trump_effect(gypsy, card - FIRST_TRUMP);
    }
}

void pawn(monster *gypsy) {
    object *gem = getobj(pawnables, "pawn");
    if (!gem || gem->place != OBJ_INVENT) {
        return;
    }
    // An unidentified gem is turned away before its kind is compared with the accepted range, so
    // her answer gives nothing away about what it is.
    if (gem->class_code == GEM_CLASS && !kind_known(gem->kind)) {
        verbalize("この品は本物かしら？");
        return;
    }
    // Accepts a continuous range of kinds and so depends on the order of the gems in the object
    // list; a kind added outside the range counts as junk.
    if (gem->kind < DILITHIUM_CRYSTAL || gem->kind > JADE) {
        verbalize("ガラクタはお断りよ！");
        return;
    }
    // The list price times the whole stack: three gems of cost 500 bring 1500. The stack is read
    // here because useupall below removes all of it.
    const long value = long(objects[gem->kind].cost) * gem->quantity;
    pline("%sはあなたに%ld%s分の預け金を配当した．", Monnam(gypsy), value, currency(value));
    gypsy_extension *e = egyp(gypsy);
    e->credit = int32_t(std::min<long>(long(e->credit) + value, __INT32_MAX__));
    useupall(gem);
}

// The card picked does not decide the round. The outcome comes from u.fortune_deposit, a score
// that rises with winning and larger stakes, and so makes a later loss likelier. The stake is only
// checked beforehand; it is charged on a loss and added to the credit on a win.
void monte(monster *gypsy) {
    const long stake = gypsy_bet(gypsy, 1);
    if (!stake) {
        return;
    }
    if (flags.verbose) {
        pline("%sはカードを3枚，並べて置いた．", Monnam(gypsy));
    }
    const std::array<menu_line, 3> lines = {
        {{'l', "左のカード", true}, {'c', "中央のカード", true}, {'r', "右のカード", true}}};
    const char pick = choose("カードを選んでください：", lines, lines.size(), false);
    // rnl(4) - 3 gives -3 to 0. Choosing the same place as last time adds 1, and so does each
    // decimal digit of the stake. With rnl giving 1, a repeated pick and a stake of 250, the sum
    // is -2 + 1 + 3 = 2.
    int adj = rnl(4) - 3;
    if (pick == u.fortune_state) {
        adj++;
    }
    u.fortune_state = int8_t(pick);
    for (long s = stake; s > 0; s /= 10) {
        adj++;
    }
    // The score is the number of chances in ten to lose. A loss can only lower it and a win can
    // only raise it, so an adjustment of the wrong sign is dropped.
    if (u.fortune_deposit > rn2(10)) {
        char name[CARD_NAME_LEN];
        card_name(rn2(2) + 1, name);
        verbalize("ごめんね，あなたが選んだカードは%sよ．やりなおしてちょうだい．", name);
        gypsy_charge(gypsy, stake);
        if (adj < 0) {
            u.fortune_deposit = std::max(0, int(u.fortune_deposit) + adj);
        }
    } else {
        verbalize("%s", u.fortune_deposit == 0 ? "あなたの勝ち！ 簡単じゃなかったかしら？"
                                               : "あなたの勝ち！");
        gypsy_extension *e = egyp(gypsy);
        e->credit = int32_t(std::min<long>(long(e->credit) + stake, __INT32_MAX__));
        if (adj > 0) {
            u.fortune_deposit = std::min(MONTE_MAX_SCORE, int(u.fortune_deposit) + adj);
        }
    }
}

// The stake was not taken when the bet was made, so adding it once is the whole win. The credit
// stops at the largest value its field can hold.
void win_stake(monster *gypsy, long stake) {
    gypsy_extension *e = egyp(gypsy);
    e->credit = int32_t(std::min<long>(long(e->credit) + stake, __INT32_MAX__));
}

void ninety_nine(monster *gypsy) {
    const long stake = gypsy_bet(gypsy, 1);
    if (!stake) {
        return;
    }
    // The game starts from a full pack: six cards are dealt and 66 remain. The hero and she each
    // draw one per round, so 33 rounds empty the pack and the hero wins on playing a 34th card.
    card_shuffle(gypsy);
    int mine[3], hers[3];
    for (int i = 0; i < 3; i++) {
        mine[i] = card_draw(gypsy);
        hers[i] = card_draw(gypsy);
    }
    int total = 0;
    for (;;) {
        // The menu lines hold pointers into these buffers, so the names have to outlive the call
        // of choose.
        char names[3][CARD_NAME_LEN];
        std::array<menu_line, 4> lines{};
        for (int i = 0; i < 3; i++) {
            card_name(mine[i], names[i]);
            lines[size_t(i)] = {char('a' + i), names[i], nn_playable(mine[i], total)};
        }
        // The fine can be chosen at any time; without it a hero holding no playable card could not
        // get out of the menu, which does not accept an escape.
        lines[3] = {'q', "罰金を払う", true};
        const char pick = choose("カード遊び：", lines, lines.size(), false);
        if (pick == 'q') {
            You("罰金を支払った．");
            gypsy_charge(gypsy, stake);
            return;
        }
        const int slot = pick - 'a';
        if (slot < 0 || slot > 2) {
            continue;
        }
        total = nn_play(mine[slot], total);
        pline("%sを出したので場の合計は%dよ．", names[slot], total);
        mine[slot] = card_draw(gypsy);
        if (mine[slot] < 0) {
            pline_The("山のカードがなくなったわ．あなたの勝ち！");
            win_stake(gypsy, stake);
            return;
        }
        // She plays the playable card with the highest nn_pref, and the lowest slot among equals.
        // With nothing playable she forfeits and the hero wins.
        int best = -1;
        for (int i = 0; i < 3; i++) {
            if (nn_playable(hers[i], total) &&
                (best < 0 || nn_pref(hers[i]) > nn_pref(hers[best]))) {
                best = i;
            }
        }
        if (best < 0) {
            pline("%sは罰金を支払った．あなたの勝ち！", Monnam(gypsy));
            win_stake(gypsy, stake);
            return;
        }
        total = nn_play(hers[best], total);
        char hername[CARD_NAME_LEN];
        card_name(hers[best], hername);
        pline("%sは%sを出したので場の合計は%dだ．", Monnam(gypsy), hername, total);
        hers[best] = card_draw(gypsy);
        if (hers[best] < 0) {
            pline_The("山のカードがなくなったわ．あなたの勝ち！");
            win_stake(gypsy, stake);
            return;
        }
    }
}

} // namespace

// Null also covers a record shorter than the structure, so a non-null result can be read and
// written over its full length.
gypsy_extension *egyp(monster *gypsy) {
    if (!gypsy || !gypsy->is_gypsy || gypsy->extension_length < GYPSY_EXTENSION_LEN) {
        return nullptr;
    }
    return reinterpret_cast<gypsy_extension *>(mon_extension(gypsy));
}

bool gypsy_extension_ok(const uint8_t *bytes) {
    gypsy_extension e;
    // The bytes are copied into a proper structure first, as a raw byte pointer need not be
    // aligned for its integers.
    std::memcpy(&e, bytes, sizeof e);
    if (e.credit < 0 || e.cards_left < 0 || e.cards_left > GYPSY_PACK_SIZE) {
        return false;
    }
    // Only the entries below cards_left count as cards, so what lies above them is not checked.
    // cards_left was bounded just before, which keeps this loop inside the pack.
    for (int i = 0; i < e.cards_left; i++) {
        if (e.pack[i] < 0 || e.pack[i] >= GYPSY_PACK_SIZE) {
            return false;
        }
    }
    return true;
}

void gypsy_init(monster *gypsy) {
    gypsy->traps_seen = ~0u;
    // This has to be set before egyp is called below, since egyp returns null for a monster
    // without it. An empty pack is enough here: the first fortune shuffles.
    gypsy->is_gypsy = 1;
    gypsy->peaceful = 1;
    gypsy->asleep = 0;
    if (gypsy_extension *e = egyp(gypsy)) {
        e->credit = 0;
        e->cards_left = 0;
    }
}

void gypsy_charge(monster *gypsy, long amount) {
    gypsy_extension *e = egyp(gypsy);
    if (amount <= e->credit) {
        e->credit = int32_t(e->credit - amount);
        return;
    }
    // What the credit cannot cover comes out of the gold: a charge of 50 against a credit of 30
    // takes 20 gold pieces. Gold stops at 0, so a shortfall beyond that is let go.
    amount -= e->credit;
    e->credit = 0;
    u.gold = int32_t(std::max<long>(0, long(u.gold) - amount));
    flags.status_dirty = 1;
}

bool gypsy_offer(monster *gypsy, long amount, const char *what) {
    verbalize("%sをするには%ldの預け金が必要よ！", what, amount);
    if (amount > egyp(gypsy)->credit) {
        // Only credit buys a service. With 3000 credit and 4000 gold a price of 5000 is refused
        // with the line that she takes no gold; the other line is for a hero too poor even with
        // both together.
        verbalize("%s", amount > purse(gypsy)
                            ? "あなたはそれだけの預け金を持ってないわ．おあいにくさま！"
                            : "わたしは金貨は受け取らないの．おあいにくさま！");
        return false;
    }
    if (yn_function("この申し出を受けますか？", "yn", 'n') != 'y') {
        return false;
    }
    egyp(gypsy)->credit = int32_t(egyp(gypsy)->credit - amount);
    return true;
}

// Only checks and returns the stake; no money moves here, so the game itself has to settle it. An
// empty or non-numeric answer reads as 0 and counts as declining.
long gypsy_bet(monster *gypsy, long minimum) {
    const long most = purse(gypsy);
    if (most < minimum) {
        You("賭け事をするための最小金額をも持っていない．");
        return 0;
    }
    char prompt[LINE_SIZE], answer[LINE_SIZE] = {};
    std::snprintf(prompt, sizeof prompt, "幾ら賭ける？ (%ld 〜 %ld)", minimum, most);
    win_getlin(prompt, answer);
    const long stake = read_stake(answer);
    if (stake == 0) {
        pline("まぁ，気にしちゃ駄目よ．");
        return 0;
    }
    if (stake < minimum) {
        You("最低で%ldは賭けなければならない．", minimum);
        return 0;
    }
    if (stake > most) {
        You("賭けのお金が足りない！");
        return 0;
    }
    return stake;
}

void card_shuffle(monster *gypsy) {
    gypsy_extension *e = egyp(gypsy);
    pline("%sはカードをシャッフルした．", Monnam(gypsy));
    for (int i = 0; i < GYPSY_PACK_SIZE; i++) {
        e->pack[i] = int8_t(i);
    }
    // Starts from the cards in order and swaps each place with a random one. Swapping only moves
    // cards, so each of the 72 stays in the pack exactly once.
    for (int k = 0; k < GYPSY_PACK_SIZE; k++) {
        const int j = rn2(GYPSY_PACK_SIZE);
        std::swap(e->pack[k], e->pack[j]);
    }
    e->cards_left = GYPSY_PACK_SIZE;
}

int card_draw(monster *gypsy) {
    gypsy_extension *e = egyp(gypsy);
    if (e->cards_left <= 0) {
        return -1;
    }
    // The card is not erased; lowering the count is what takes it out of the pack.
    e->cards_left--;
    return e->pack[e->cards_left];
}

void card_name(int card, char *buf) {
    if (!buf) {
        return;
    }
    // This comes before the range check, so a hallucinating hero hears a random valid name
    // whatever number was passed.
    if (hero_hallucinating()) {
        card = rn2(GYPSY_PACK_SIZE);
    }
    if (card < 0 || card >= GYPSY_PACK_SIZE) {
        impossible("no such card %d", card);
        std::snprintf(buf, CARD_NAME_LEN, "カード");
    } else if (is_suit_card(card)) {
        std::snprintf(buf, CARD_NAME_LEN, "%sの%s", suits[size_t(card / 13)],
                      ranks[size_t(rank_of_card(card))]);
    } else if (card == FIRST_TRUMP) {
        std::snprintf(buf, CARD_NAME_LEN, "切り札のゼロ『%s』", trumps[0]);
    } else {
        // Card 65 becomes trump 13, the Death card. Trump 0 is handled above only because its
        // number is written out as a word.
        std::snprintf(buf, CARD_NAME_LEN, "切り札の%d『%s』", card - FIRST_TRUMP,
                      trumps[size_t(card - FIRST_TRUMP)]);
    }
}

bool nn_playable(int card, int total) {
    if (!is_suit_card(card)) {
        return card != FIRST_TRUMP && card > FIRST_TRUMP && card < GYPSY_PACK_SIZE;
    }
    // Values 1 to 10 must not push the total past 99: at 95 a four may be played and a five may
    // not. Jack and queen take off 10 and so need a total above 9, while a king always goes.
    // Trumps always go too, except trump 0.
    const int value = rank_of_card(card) + 1;
    if (value <= 10) {
        return total + value <= 99;
    }
    return value == 13 || total > 9;
}

// Works out the new total without asking whether the play is allowed. A king sets it to 99, jack
// and queen lower it by 10, and trumps leave it alone except trump 0, whose 100 lies over the
// limit.
int nn_play(int card, int total) {
    if (!is_suit_card(card)) {
        return card == FIRST_TRUMP ? 100 : total;
    }
    const int value = rank_of_card(card) + 1;
    return value <= 10 ? total + value : value == 13 ? 99 : total - 10;
}

// She spends number cards first (3), then kings (2), then jacks and queens (1). The trumps, which
// can be played on any total, rank 0 and are kept for when nothing else fits.
int nn_pref(int card) {
    if (!is_suit_card(card)) {
        return 0;
    }
    const int value = rank_of_card(card) + 1;
    return value <= 10 ? 3 : value == 13 ? 2 : 1;
}

int gypsy_chat(monster *gypsy) {
    gypsy_extension *e = egyp(gypsy);
    // The only check of the record on this path; the services called below rely on it. A hostile
    // or non-humanoid one does not deal, and no time passes.
    if (!e || !gypsy->peaceful || !(gypsy->form->flags1 & BODY_HUMANOID)) {
        return 0;
    }
    You("%ld%s分の預け金と%ld%sの現金を持っている．", long(e->credit), currency(e->credit),
        long(u.gold), currency(u.gold));
    const long money = purse(gypsy);
    std::array<menu_line, 5> lines{};
    size_t n = 0;
    if (money >= FORTUNE_FEE) {
        lines[n++] = {'f', "運勢を占う", true};
    }
    if (money > 0) {
        lines[n++] = {'m', "スリー・カード・モンテ", true};
        lines[n++] = {'n', "ナインティ・ナイン", true};
    }
    lines[n++] = {'p', "宝石を質に入れる", true};
    lines[n++] = {'?', "ヘルプ", true};
    switch (choose("どのゲームを選ぶ？", lines, n, true)) {
    case '?':
        win_display_file("jgypsy.txt", true);
        break;
    case 'p':
        pawn(gypsy);
        break;
    case 'm':
        monte(gypsy);
        break;
    case 'n':
        ninety_nine(gypsy);
        break;
    case 'f':
        tell_fortune(gypsy);
        break;
    // Leaving the menu costs no time. Any choice does, even the help text or a game given up
    // before a stake was named.
    default:
        return 0;
    }
    return 1;
}
