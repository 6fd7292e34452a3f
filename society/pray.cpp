// The gods of the hero's pantheon and what they do: prayer, the troubles a pleased god takes
// away, its favours and its anger, sacrifice on its altars, and the turning of undead.
#include "society/pray.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/sit.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/monstr.h"
#include "monsters/muse.h"
#include "monsters/were.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "persist/rumors.h"
#include "platform/windows.h"
#include "society/priest.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Decides how the gods treat the hero. Prayer runs in two stages: can_pray judges it and leaves
// the verdict in the three variables here, dopray makes the hero helpless for a few turns, and
// prayer_done then reads the verdict and turns to pleased or angrygods. Troubles are numbers whose
// sign matters, positive for major and negative for minor, with in_trouble naming the worst and
// fix_worst_trouble curing it. dosacrifice puts a value on an offering and lets it work on the
// same anger, luck, alignment record and prayer timeout that prayer depends on.
int8_t p_aligntyp;
// The worst trouble when the prayer began. pleased compares it with the trouble at the end of the
// prayer, which may be another one by then.
int p_trouble;
// The verdict of can_pray: -1 for an undead form the god rejects, 0 prayed too soon, 1 out of
// favour, 2 acceptable but at an altar of another alignment, 3 well received.
int p_type;

namespace {

// The unaligned god, and how a god's voice sounds.
const char *const Moloch = "Moloch";
const char *const godvoices[] = {"響きわたった", "雷のように響いた", "とどろいた", "響いた"};

// The prayer timeout never passes this, however often it grows.
constexpr long PRAYER_TIMEOUT_CEILING = INT32_MAX;

bool on_altar() {
    return level.cells[u.x][u.y].terrain == TER_ALTAR;
}

bool on_shrine() {
    return on_altar() && (level.cells[u.x][u.y].info & AM_SHRINE) != 0;
}

bool on_high_altar_level() {
    return on_level(&u.level_now, &dungeon_topology.astral_level) ||
           on_level(&u.level_now, &dungeon_topology.sanctum_level);
}

// How a god addresses the hero.
const char *mortal_or_creature() {
    return hero_form()->mlet == S_HUMAN ? "定命の者" : "生物";
}

// A role's god of the alignment, as stored (with a goddess's underscore); null for none.
const char *role_god(const role_record &role, int alignment) {
    // Alignments outside the three give null, which shown_god turns into Moloch.
    switch (alignment) {
    case A_LAWFUL:
        return role.lgod;
    case A_NEUTRAL:
        return role.ngod;
    case A_CHAOTIC:
        return role.cgod;
    default:
        return nullptr;
    }
}

const char *shown_god(const char *stored) {
    if (!stored) {
        stored = Moloch;
    }
    // A leading underscore only marks a goddess and is skipped before the name is translated;
    // align_gtitle is what reads it.
    return jtrns_mon(*stored == '_' ? stored + 1 : stored);
}

const char *amber_glow() {
    return jconj_adj(hcolor("琥珀色の"));
}

// The curse comes off the item; a hero who sees it glow learns its state.
void uncurse_glowing(object *obj, const char *word) {
    uncurse(obj);
    // Only a hero who can see the glow learns that the item is uncursed; a blind one gets neither
    // message nor knowledge.
    if (!hero_blind()) {
        Your("%sは%sやわらかく輝いた．", word ? word : xname(obj), amber_glow());
        obj->bless_known = 1;
    }
    update_inventory();
}

// Counts the neighbouring squares that cannot be entered. All eight have to be blocked, and a hero
// who can pass through walls is not stuck.
bool stuck_in_wall() {
    int count = 0;
    for (int i = -1; i <= 1; i++) {
        for (int j = -1; j <= 1; j++) {
            int x = u.x + i, y = u.y + j;
            if (!isok(x, y) || IS_ROCK(level.cells[x][y].terrain)) {
                count++;
                continue;
            }
            long boulders = 0;
            for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
                if (o->kind == BOULDER) {
                    boulders += o->quantity;
                }
            }
            // A single boulder blocks only when it cannot be pushed on. For a hero at (10,10) with
            // a boulder at (11,10), the square (12,10) is looked at: off the map, rock or another
            // boulder makes it count. Two or more boulders on a square always block, except for a
            // form that can throw them.
            if (boulders && !throws_rocks(hero_form())) {
                int bx = x + i, by = y + j;
                if (boulders > 1 || !isok(bx, by) || IS_ROCK(level.cells[bx][by].terrain) ||
                    sobj_at(BOULDER, bx, by)) {
                    count++;
                }
            }
        }
    }
    return count == 8 && !hero_passes_walls();
}

// The ring of levitation on that hand, when something keeps it on.
object *stuck_levitation_ring(object *ring) {
    return ring && ring->kind == RIN_LEVITATION ? stuck_ring(ring, RIN_LEVITATION) : nullptr;
}

bool unusable_hands() {
    if (!nohands(hero_form()) && freehand()) {
        return false;
    }
    // Unusable hands count as a trouble only where fix_cursed_item_trouble has a cure: a welded
    // weapon, a handless form that can be ended, or a cursed item that holds the hero in that
    // form. Otherwise the god would be asked for something it cannot do.
    if (uwep && welded(uwep)) {
        return true;
    }
    if (upolyd() && nohands(hero_form())) {
        object *item = unchanger();
        return !hero_unchanging() || (item && item->cursed);
    }
    return false;
}

// Every trouble of that sign, worst first, one at a time.
void fix_while(bool (*more)(int)) {
    // The trouble is asked for again after each cure, because one cure may end several troubles
    // and a lesser one may now be the worst. The predicate more chooses between major troubles
    // only and all of them.
    for (int t = in_trouble(); more(t); t = in_trouble()) {
        fix_worst_trouble(t);
        if (in_trouble() == t) {
            // a remedy that could not take the trouble away ends the round, or it would never end
            break;
        }
    }
}

void tell_hp_heal() {
    You("気分がとてもよくなった．");
}

// ---- the favours ------------------------------------------------------------------------

void favour_weapon() {
    object *wep = uwep;
    if (!wep || !(welded(wep) || wep->class_code == WEAPON_CLASS || is_weptool(wep))) {
        return;
    }
    // Holds the repair wording until some message has used its chance. Both branches that change
    // the curse state clear it, so the separate repair line appears only for a weapon that was
    // blessed already.
    const char *repair = wep->erosion || wep->erosion2 ? "新品同様になった" : nullptr;
    char name[LINE_SIZE];
    // The name is copied before curse and erosion change, so the messages speak of the weapon as
    // it was.
    std::snprintf(name, sizeof name, "%s", xname(wep));
    // The weapon moves up one step per favour: cursed to uncursed, or uncursed to blessed. Erosion
    // is removed in every case.
    if (wep->cursed) {
        uncurse(wep);
        wep->bless_known = 1;
        if (!hero_blind()) {
            Your("%sは%sやわらかく輝%s%s．", name, amber_glow(), repair ? "き，" : "いた",
                 repair ? repair : "");
        } else {
            pline("%sの力が%sに注がれているのを感じた．", u_gname(), name);
        }
        repair = nullptr;
    } else if (!wep->blessed) {
        bless(wep);
        wep->bless_known = 1;
        if (!hero_blind()) {
            Your("%sは%sやわらかなオーラにつつまれ%s%s．", name, jconj_adj(hcolor("水色の")),
                 repair ? "，" : "た", repair ? repair : "");
        } else {
            pline("%sの祝福が%sに注がれているのを感じた．", u_gname(), name);
        }
        repair = nullptr;
    }
    if (wep->erosion || wep->erosion2) {
        wep->erosion = wep->erosion2 = 0;
        if (repair) {
            Your("%sは%sように%s！", name, repair, hero_blind() ? "感じる" : "見える");
        }
    }
    update_inventory();
}

void favour_golden_glow() {
    if (!hero_blind()) {
        You("%s輝きにつつまれた．", hcolor("金色の"));
    }
    // For a hero who has lost levels one is given back and the recorded peak drops by one: level 8
    // with a peak of 10 becomes level 9 with a peak of 9, so only part of a long drain can be
    // regained. A hero at the peak gets 5 maximum hit points instead.
    if (u.exp_level < u.exp_level_max) {
        u.exp_level_max--;
        pluslvl(false);
    } else {
        u.hp_max += 5;
        if (upolyd()) {
            u.poly_hp_max += 5;
        }
    }
    // This has to follow the change of the maximum, so that the hero is healed to the new value.
    u.hp = u.hp_max;
    if (upolyd()) {
        u.poly_hp = u.poly_hp_max;
    }
    u.attr_base[A_STR] = u.attr_max[A_STR];
    // Only a hero below 900 is reset, as a better fed one could lose nutrition by it.
    if (u.nutrition < 900) {
        init_uhunger();
    }
    if (u.luck < 0) {
        u.luck = 0;
    }
    make_blinded(0, true);
    flags.status_dirty = 1;
}

// The castle tune; false when the god has nothing more to tell of it.
bool favour_tune(int alignment) {
    // A small counter kept in the event bits from bit 5: 0 nothing heard, 1 the hint given, 2 the
    // tune itself given. Each call that tells something stores the count plus one, so hint and
    // tune come in two separate favours.
    int heard = static_cast<int>((u.events & EVENT_TUNE_KNOWLEDGE) >> 5);
    // An opened drawbridge also ends the matter. The false result makes pleased_favour go on to
    // the golden glow, so the favour is not lost.
    if ((u.events & EVENT_OPENED_DRAWBRIDGE) || heard >= 2) {
        return false;
    }
    if (heard == 0) {
        godvoice(alignment, nullptr);
        verbalize("%sよ，聞け！", mortal_or_creature());
        verbalize("汝城に入らんと欲するならば，正しき調べを奏でるべし！");
    } else {
        You_hear("神の音楽を聞いた．．．");
        pline("それは次のように聞こえた:  「%s」", tune);
    }
    u.events = (u.events & ~EVENT_TUNE_KNOWLEDGE) | (static_cast<uint32_t>(heard + 1) << 5);
    return true;
}

void favour_uncurse() {
    if (hero_blind()) {
        You("%sの力を感じた．", u_gname());
    } else {
        You("%sオーラにつつまれた．", hcolor("水色の"));
    }
    bool told = false;
    for (object *o = invent; o; o = o->next) {
        if (o->cursed) {
            uncurse(o);
            if (!hero_blind()) {
                Your("%sは%sやわらかく輝いた．", xname(o), amber_glow());
                o->bless_known = 1;
                told = true;
            }
        }
    }
    // The inventory display is refreshed once after the loop, and only when the hero saw some item
    // glow.
    if (told) {
        update_inventory();
    }
}

} // namespace

void grant_protection() {
    // The first grant sets the property and, if there are no points yet, gives 2 to 4 of them;
    // each later one adds 1. angrygods clears the points but not the property, so after that they
    // come back one at a time.
    if (!(u.props[prop::protection].intrinsic & PROP_FROM_OUTSIDE)) {
        u.props[prop::protection].intrinsic |= PROP_FROM_OUTSIDE;
        if (!u.divine_protection) {
            u.divine_protection = 2 + rn2(3);
        }
    } else {
        u.divine_protection++;
    }
}

namespace {

// The god gives the first of the properties the hero has in neither word: a mind-reading form or
// a blocked stealth is had already.
void favour_intrinsic() {
    godvoice(u.align_type, "汝の成長は非常に望ましい，");
    const char *gift;
    if (!u.props[prop::telepathy].intrinsic && !u.props[prop::telepathy].extrinsic) {
        u.props[prop::telepathy].intrinsic |= PROP_FROM_OUTSIDE;
        gift = "テレパシー";
        // Telepathy shows minds to a blind hero, so the map has to be redrawn at once for the gift
        // to take effect.
        if (hero_blind()) {
            see_monsters();
        }
    } else if (!u_has(prop::fast)) {
        u.props[prop::fast].intrinsic |= PROP_FROM_OUTSIDE;
        gift = "速さ";
    } else if (!u_has(prop::stealth)) {
        u.props[prop::stealth].intrinsic |= PROP_FROM_OUTSIDE;
        gift = "忍の力";
    } else {
        grant_protection();
        gift = "我が護り";
    }
    verbalize("さらに汝に%sをさずけよう！", gift);
    verbalize("我が名に於いて有効に使うがよい！");
}

bool knows_spell(int kind) {
    // The list of spells is packed from the front, so the first entry with id 0 ends it.
    for (int i = 0; i < MAXSPELL - 1 && spl_book[i].id; i++) {
        if (spl_book[i].id == kind) {
            return true;
        }
    }
    return false;
}

bool unsuitable_book(const object *book) {
    if (book->kind == SPE_BLANK_PAPER) {
        // Blank paper is a poor gift only when the hero would recognise it and has no marker to
        // write on it.
        return (objects[SPE_BLANK_PAPER].flags & KF_KIND_KNOWN) && !carrying(MAGIC_MARKER);
    }
    if (knows_spell(book->kind)) {
        return true;
    }
    int skill = spell_skilltype(book->kind);
    return skill > 0 && skill < skill::count && u.skills[skill].level == skill::restricted;
}

void favour_spellbook() {
    at_your_feet("何か");
    object *book = mkobj(SPBOOK_CLASS, true);
    // Draws again while the book is of no use, but at most once per experience level. A level 3
    // hero gets up to three new draws, and whatever the last one gives is kept.
    for (int tries = 0; tries < u.exp_level && unsuitable_book(book); tries++) {
        book->kind = static_cast<int16_t>(rnd_class(SPE_FORCE_BOLT, SPE_BLANK_PAPER));
    }
    bless(book);
    place_object(book, u.x, u.y);
    newsym(u.x, u.y);
}

// Crowning gives resistances, a title and usually one gift: a spellbook for some wizards and
// monks, otherwise a sword fitting the alignment. The weapon meant to receive the final blessing
// is carried along in enhanced. pleased_favour calls this only while the crowning bits are still
// 0.
void gcrownu() {
    for (int p : {prop::see_invisible, prop::poison_resistance, prop::fire_resistance,
                  prop::cold_resistance, prop::shock_resistance, prop::sleep_resistance}) {
        u.props[p].intrinsic |= PROP_FROM_OUTSIDE;
    }
    godvoice(u.align_type, nullptr);
    bool in_hand = false, exists = false;
    switch (u.align_type) {
    case A_LAWFUL:
        // The crowning is a small number in the event bits from bit 10: 1 lawful, 2 neutral, 3
        // chaotic. Any value but 0 prevents a second crowning and makes pleased set a longer
        // prayer timeout.
        u.events = (u.events & ~EVENT_CROWNING) | (1u << 10);
        verbalize("汝にさずけよう．．．エルベレスの御手を！");
        break;
    case A_NEUTRAL:
        u.events = (u.events & ~EVENT_CROWNING) | (2u << 10);
        // Both facts are gathered before anything is made. A sword in the hero's hand is honoured
        // in place, one that exists elsewhere is not made again, and only when neither holds is a
        // new one dropped.
        in_hand = uwep && uwep->artifact == ART_VORPAL_BLADE;
        exists = exist_artifact(LONG_SWORD, artiname(ART_VORPAL_BLADE));
        verbalize("汝，我が調和の使者なり！");
        break;
    default:
        u.events = (u.events & ~EVENT_CROWNING) | (3u << 10);
        in_hand = uwep && uwep->artifact == ART_STORMBRINGER;
        exists = exist_artifact(RUNESWORD, artiname(ART_STORMBRINGER));
        verbalize("汝，我が栄光のため%sとして選ばん！",
                  exists && !in_hand ? "命を狩る者" : "魂を奪いしためる者");
        break;
    }

    object *enhanced = weapon_or_weptool(uwep) ? uwep : nullptr;
    int book_kind = 0;
    bool sword_artifact =
        uwep && (uwep->artifact == ART_VORPAL_BLADE || uwep->artifact == ART_STORMBRINGER);
    // The book is withheld from a hero who carries one already or wields one of the two sword
    // artifacts; such a hero goes on to the sword branches like anyone else.
    if (urole.malenum == PM_WIZARD && !sword_artifact && !carrying(SPE_FINGER_OF_DEATH)) {
        book_kind = SPE_FINGER_OF_DEATH;
    } else if (urole.malenum == PM_MONK && !(uwep && uwep->artifact) &&
               !carrying(SPE_RESTORE_ABILITY)) {
        book_kind = SPE_RESTORE_ABILITY;
    }
    if (book_kind) {
        object *book = mksobj(book_kind, true, false);
        bless(book);
        book->bless_known = 1;
        at_your_feet("魔法書");
        dropy(book);
        // Each gift counted here makes later ones at the altar rarer, since gift_given multiplies
        // by this number.
        u.god_gifts++;
        // a book the hero can already cast is no gift: the weapon in hand gets the blessing
        enhanced = knows_spell(book_kind) && weapon_or_weptool(uwep) ? uwep : nullptr;
    } else if (u.align_type == A_LAWFUL) {
        if (uwep && uwep->kind == LONG_SWORD && !uwep->artifact) {
            if (!hero_blind()) {
                Your("剣は一瞬まぶしく輝いた．");
            }
            enhanced = oname(uwep, artiname(ART_EXCALIBUR));
            // The result is checked because the naming need not have made the sword the artifact;
            // only a real change counts as a gift.
            if (enhanced && enhanced->artifact == ART_EXCALIBUR) {
                u.god_gifts++;
            }
        }
        // The skill is opened even when no sword changed hands, so that a hero can train for one
        // found later.
        unrestrict_weapon_skill(objects[LONG_SWORD].skill);
        if (uwep && uwep->artifact == ART_EXCALIBUR) {
            discover_artifact(ART_EXCALIBUR);
        }
    } else if (u.align_type == A_NEUTRAL) {
        if (in_hand) {
            Your("%sが目にも止まらぬ速さで振り回された！", xname(uwep));
            uwep->detail_known = 1;
        } else if (!exists) {
            object *blade = oname(mksobj(LONG_SWORD, false, false), artiname(ART_VORPAL_BLADE));
            blade->enchantment = 1;
            at_your_feet("剣");
            dropy(blade);
            u.god_gifts++;
        }
        unrestrict_weapon_skill(objects[LONG_SWORD].skill);
        // enhanced is the weapon in hand, so a blade that has just been dropped at the hero's feet
        // is not recorded as discovered here.
        if (enhanced && enhanced->artifact == ART_VORPAL_BLADE) {
            discover_artifact(ART_VORPAL_BLADE);
        }
    } else {
        char sword[LINE_SIZE];
        std::snprintf(sword, sizeof sword, "%s剣", hcolor("黒い"));
        if (in_hand) {
            Your("%sは気味の悪い音を立てた！", xname(uwep));
            uwep->detail_known = 1;
        } else if (!exists) {
            object *blade = oname(mksobj(RUNESWORD, false, false), artiname(ART_STORMBRINGER));
            at_your_feet(sword);
            blade->enchantment = 1;
            dropy(blade);
            u.god_gifts++;
        }
        // The runesword is trained through the skill of the broadsword, hence the different kind
        // in this lookup.
        unrestrict_weapon_skill(objects[BROADSWORD].skill);
        if (enhanced && enhanced->artifact == ART_STORMBRINGER) {
            discover_artifact(ART_STORMBRINGER);
        }
    }

    if (enhanced && weapon_or_weptool(enhanced)) {
        bless(enhanced);
        enhanced->erosion = enhanced->erosion2 = 0;
        enhanced->proofed = 1;
        enhanced->bless_known = enhanced->proof_known = 1;
        if (u.align_type == A_LAWFUL) {
            // A lawful hero's weapon goes to at least +3, and one already at +3 or more gains 1:
            // +1 becomes +3 and +5 becomes +6. The cap of 127 is what the signed byte can hold.
            // Other alignments only have a weapon below +1 lifted to +1.
            enhanced->enchantment = static_cast<int8_t>(
                enhanced->enchantment <= 2 ? 3 : std::min(enhanced->enchantment + 1, 127));
        } else if (enhanced->enchantment < 1) {
            enhanced->enchantment = 1;
        }
        unrestrict_weapon_skill(weapon_type(enhanced));
    } else if (!book_kind) {
        You("価値がないと思った．");
    }
    update_inventory();
}

void pleased_favour(int luck) {
    // Luck sets how far up the list the draw can reach: luck 0 gives rn2(3), so 0 to 2, and luck
    // 10 gives rn2(8), so 0 to 7. Crowning, from 7 up, is therefore out of reach without
    // considerable luck.
    int pat_on_head = rn2((luck + 6) >> 1);
    switch (pat_on_head) {
    case 0:
        break;
    case 1:
        favour_weapon();
        break;
    case 3:
        if (favour_tune(p_aligntyp)) {
            break;
        }
        [[fallthrough]];
    case 2:
        favour_golden_glow();
        break;
    case 4:
        favour_uncurse();
        break;
    case 5:
        favour_intrinsic();
        break;
    case 7:
    case 8:
    case 9:
        // Needs a record of at least 20 and no earlier crowning; otherwise the same draw falls
        // through to a spellbook.
        if (u.align_record >= 20 && !(u.events & EVENT_CROWNING)) {
            gcrownu();
            break;
        }
        [[fallthrough]];
    case 6:
        favour_spellbook();
        break;
    default:
        impossible("Confused deity!");
        break;
    }
}

bool major_trouble(int t) {
    return t > 0;
}

bool any_trouble(int t) {
    return t != 0;
}

} // namespace

// ---- gods and their names -----------------------------------------------------------------

const char *align_gname(int alignment) {
    if (alignment == A_NONE) {
        return shown_god(Moloch);
    }
    if (alignment != A_LAWFUL && alignment != A_NEUTRAL && alignment != A_CHAOTIC) {
        impossible("unknown alignment.");
        return "誰か";
    }
    return shown_god(role_god(urole, alignment));
}

const char *u_gname() {
    return align_gname(u.align_type);
}

// Inverse of align_to_mask. Neutral and chaotic differ from their masks by a shift of 2; lawful
// and unaligned do not follow that rule and are handled by name.
int mask_to_align(int mask) {
    return mask == AM_NONE ? A_NONE : mask == AM_LAWFUL ? A_LAWFUL : mask - 2;
}

int align_to_mask(int alignment) {
    return alignment == A_NONE ? AM_NONE : alignment == A_LAWFUL ? AM_LAWFUL : alignment + 2;
}

int altar_alignment(int x, int y) {
    return mask_to_align(level.cells[x][y].info & AM_MASK);
}

const char *a_gname_at(int x, int y) {
    // Null when there is no altar on the square, so the result may be used as a name only after
    // that has been ruled out.
    if (!isok(x, y) || level.cells[x][y].terrain != TER_ALTAR) {
        return nullptr;
    }
    return align_gname(altar_alignment(x, y));
}

const char *a_gname() {
    return a_gname_at(u.x, u.y);
}

const char *halu_gname(int alignment) {
    if (!hero_hallucinating()) {
        return align_gname(alignment);
    }
    // A hallucinating hero hears of a god of a random role and a random alignment, whatever
    // alignment was asked for.
    int role = randrole();
    static const int8_t by_draw[] = {A_LAWFUL, A_NEUTRAL, A_CHAOTIC};
    return shown_god(role_god(roles[role], by_draw[rn2(3)]));
}

const char *align_gtitle(int alignment) {
    const char *god = role_god(urole, alignment);
    return god && *god == '_' ? "女神" : "主神";
}

void godvoice(int alignment, const char *words) {
    const char *voice = godvoices[rn2(4)];
    const char *god = align_gname(alignment);
    // With null for the words only the announcement is printed, and the caller follows it with
    // verbalize lines of its own.
    if (words) {
        pline("%sの声が%s: 「%s」", god, voice, words);
    } else {
        pline("%sの声が%s：", god, voice);
    }
}

void gods_angry(int alignment) {
    godvoice(alignment, "汝，我を怒りしめた．");
}

// ---- prayer --------------------------------------------------------------------------------

void add_prayer_timeout(long turns) {
    // The sum is formed in long and then held between 0 and the ceiling, so a large addition
    // cannot wrap into a negative timeout, which would read as a god ready to listen.
    long next = static_cast<long>(u.prayer_timeout) + turns;
    u.prayer_timeout = static_cast<int32_t>(next < 0                        ? 0
                                            : next > PRAYER_TIMEOUT_CEILING ? PRAYER_TIMEOUT_CEILING
                                                                            : next);
}

// The hero's worst trouble; a timed one is its timeout, which the god's cure ends.
int in_trouble() {
    if (u.props[prop::stoned].intrinsic) {
        return TROUBLE_STONED;
    }
    if (u.props[prop::slimed].intrinsic) {
        return TROUBLE_SLIMED;
    }
    if (u.props[prop::strangled].intrinsic) {
        return TROUBLE_STRANGLED;
    }
    if (u.trap_time && u.trap_kind == TT_LAVA) {
        return TROUBLE_LAVA;
    }
    if (u.props[prop::sick].intrinsic) {
        return TROUBLE_SICK;
    }
    if (u.hunger_state >= 3) {
        return TROUBLE_STARVING;
    }
    // Low means 5 or less, or a seventh of the maximum or less: 10 of 70 counts and 11 of 70 does
    // not. While polymorphed the hit points of the form are judged, not the hero's own.
    if (upolyd() ? (u.poly_hp <= 5 || u.poly_hp * 7 <= u.poly_hp_max)
                 : (u.hp <= 5 || u.hp * 7 <= u.hp_max)) {
        return TROUBLE_HIT;
    }
    // For a hero whose race is werewolf the condition is natural and not a trouble.
    if (u.were_species != NON_PM && urace.malenum != PM_WEREWOLF) {
        return TROUBLE_LYCANTHROPE;
    }
    // Weakness counts only together with a heavy load: more than 3 points of strength must be
    // missing. Any smaller loss falls under the poisoned attributes further down.
    if (near_capacity() > HVY_ENCUMBER && u.attr_max[A_STR] - u.attr_base[A_STR] > 3) {
        return TROUBLE_COLLAPSING;
    }
    if (stuck_in_wall()) {
        return TROUBLE_STUCK_IN_WALL;
    }
    if ((uarmf && uarmf->kind == LEVITATION_BOOTS && uarmf->cursed) ||
        stuck_levitation_ring(uleft) || stuck_levitation_ring(uright)) {
        return TROUBLE_CURSED_LEVITATION;
    }
    if (unusable_hands()) {
        return TROUBLE_UNUSEABLE_HANDS;
    }
    if (ublindf && ublindf->kind != LENSES && ublindf->cursed) {
        return TROUBLE_CURSED_BLINDFOLD;
    }
    if (uball) {
        return TROUBLE_PUNISHED;
    }
    if ((uarmg && uarmg->kind == GAUNTLETS_OF_FUMBLING && uarmg->cursed) ||
        (uarmf && uarmf->kind == FUMBLE_BOOTS && uarmf->cursed)) {
        return TROUBLE_FUMBLING;
    }
    if (worst_cursed_item()) {
        return TROUBLE_CURSED_ITEMS;
    }
    if (u.steed && usaddle && usaddle->cursed) {
        return TROUBLE_SADDLE;
    }
    // A blindness with only one turn to go is left to end by itself, and a form without eyes has
    // nothing to cure.
    if ((u.props[prop::blinded].intrinsic & PROP_TIMEOUT) > 1 &&
        !(hero_form()->flags1 & BODY_NO_EYES)) {
        return TROUBLE_BLIND;
    }
    for (int i = 0; i < NUM_ATTRS; i++) {
        if (u.attr_base[i] < u.attr_max[i]) {
            return TROUBLE_POISONED;
        }
    }
    if (hero_wounded_legs() && !u.steed) {
        return TROUBLE_WOUNDED_LEGS;
    }
    if (u.hunger_state >= 2) {
        return TROUBLE_HUNGRY;
    }
    if (u.props[prop::stunned].intrinsic & PROP_TIMEOUT) {
        return TROUBLE_STUNNED;
    }
    if (u.props[prop::confusion].intrinsic & PROP_TIMEOUT) {
        return TROUBLE_CONFUSED;
    }
    if (hero_hallucinating()) {
        return TROUBLE_HALLUCINATION;
    }
    // The last condition leaves out a hero whose energy is full but small, such as 4 of 4, for
    // whom there is nothing to restore.
    if ((u.energy <= 5 || u.energy * 7 <= u.energy_max) && u.energy < u.energy_max) {
        return TROUBLE_LOW_ENERGY;
    }
    return TROUBLE_NONE;
}

// Judges a prayer and stores the verdict. With praying false it is a silent question whether a
// prayer would go well now; the globals are overwritten all the same.
bool can_pray(bool praying) {
    // On an altar it is the altar's god who hears the prayer, whatever the hero's own alignment.
    p_aligntyp = static_cast<int8_t>(on_altar() ? altar_alignment(u.x, u.y) : u.align_type);
    p_trouble = in_trouble();
    if (is_demon(hero_form()) && p_aligntyp != A_CHAOTIC) {
        if (praying) {
            pline("%sの神に祈りをささげるのはあなたの信念に背く．",
                  p_aligntyp == A_NEUTRAL ? "中立" : "秩序");
        }
        return false;
    }
    if (praying) {
        You("%sに祈りを捧げた．", align_gname(p_aligntyp));
    }
    long standing;
    // The record counts in full before the hero's own god, negated before the opposite one and
    // halved otherwise. A lawful hero with 12 stands at -12 on a chaotic altar and at 6 on a
    // neutral one. The test for non-zero keeps a neutral hero, whose negated alignment is the
    // same, out of the first case.
    if (u.align_type && p_aligntyp == -u.align_type) {
        standing = -static_cast<long>(u.align_record);
    } else if (p_aligntyp == u.align_type) {
        standing = u.align_record;
    } else {
        standing = u.align_record / 2;
    }
    // The greater the need, the sooner a prayer is allowed. With a timeout of 150 a hero in major
    // trouble is heard, while a minor trouble makes it too soon.
    int limit = p_trouble > 0 ? 200 : p_trouble < 0 ? 100 : 0;
    // The timeout is tested first, so praying too soon outweighs bad luck or an angry god, and
    // those outweigh the wrong altar.
    if (u.prayer_timeout > limit) {
        p_type = 0;
    } else if (hero_luck() < 0 || u.god_anger || standing < 0) {
        p_type = 1;
    } else if (on_altar() && altar_alignment(u.x, u.y) != u.align_type) {
        p_type = 2;
    } else {
        p_type = 3;
    }
    // Overrides the verdict for an undead form: a lawful god rejects it always, a neutral one in
    // one prayer out of ten. Gehenna is left out because prayer_done answers there in its own way.
    if (is_undead(hero_form()) && !In_hell(&u.level_now) &&
        (p_aligntyp == A_LAWFUL || (p_aligntyp == A_NEUTRAL && !rn2(10)))) {
        p_type = -1;
    }
    // A real prayer goes ahead even when it will end badly; only the demon form above stops it.
    return praying || (p_type == 3 && !In_hell(&u.level_now));
}

namespace {
void prayer_ends() {
    (void)prayer_done();
}
} // namespace

int dopray() {
    if (flags.prayconfirm && yn_function("祈りますか？", "yn", 'n') != 'y') {
        return 0;
    }
    u.conduct.god_contacts++;
    flags.sound = 1;
    // Praying here stays outside the whole system of gods: no verdict is made, the prayer timeout
    // is unchanged, and at most sickness, confusion and stunning are ended.
    if (level.cells[u.x][u.y].terrain == TER_TOILET) {
        pline("あなたは厠の神に祈った．");
        // he smiles on the timeouts he can end
        if (!u.props[prop::sick].intrinsic &&
            !(u.props[prop::confusion].intrinsic & PROP_TIMEOUT) &&
            !(u.props[prop::stunned].intrinsic & PROP_TIMEOUT)) {
            pline("彼はあなたの祈りを無視した．");
        } else {
            pline("彼はあなたに微笑みかけた．");
            make_sick(0, nullptr, true, SICK_ALL);
            make_confused(0, true);
            make_stunned(0, true);
        }
        return 1;
    }
    if (!can_pray(true)) {
        return 0;
    }
    if (flags.debug_mode && p_type != -1 &&
        yn_function("無理矢理神に微笑んでもらいますか？", "yn", 'n') == 'y') {
        u.prayer_timeout = 0;
        if (u.luck < 0) {
            u.luck = 0;
        }
        if (u.align_record < 1) {
            u.align_record = 1;
        }
        u.god_anger = 0;
        // The forced prayer lifts the two bad verdicts to the best one but leaves 2 alone, so an
        // altar of another alignment still gets its own treatment.
        if (p_type < 2) {
            p_type = 3;
        }
    }
    // The hero is helpless for three turns, and prayer_done runs through afternmv when they are
    // over. Until then the verdict has to survive in the globals.
    nomul(-3);
    nomovemsg = "祈り終えた．";
    afternmv = prayer_ends;
    // Protection during those turns is given only to a prayer that will be well received; any
    // other leaves the hero open to attack while helpless.
    if (p_type == 3 && !In_hell(&u.level_now)) {
        if (!hero_blind()) {
            You("かすかな光につつまれた．");
        }
        u.status_bits |= hero_state::invulnerable;
    }
    return 1;
}

int prayer_done() {
    int alignment = p_aligntyp;
    // Cleared before any outcome, because some of them do damage that has to reach the hero.
    u.status_bits &= ~hero_state::invulnerable;
    if (p_type == -1) {
        godvoice(alignment, alignment == A_LAWFUL ? "卑劣な生物よ，汝，我に祈りを求めたか？"
                                                  : "動くな！死にぞこないの生物よ！");
        You("バラバラになったような気がした．");
        if (upolyd()) {
            rehumanize();
        } else if (rn2(20) > acurr(A_CON)) {
            u.hp = u.hp / 2 + 1;
        }
        losehp(rnd(20), "不死の生物を元に戻す力で", KILLED_BY);
        exercise(A_CON, false);
        return 1;
    }
    if (In_hell(&u.level_now)) {
        pline("ゲヘナに%sの力は届かない．", align_gname(alignment));
        // In Gehenna the god stays away, and is angered as well unless the record is positive and
        // rnl of it happens to give 0.
        if (u.align_record <= 0 || rnl(u.align_record)) {
            angrygods(u.align_type);
        }
        return 0;
    }
    bool cross_altar = on_altar() && altar_alignment(u.x, u.y) != u.align_type;
    switch (p_type) {
    case 0:
        if (cross_altar) {
            (void)water_prayer(false);
        }
        add_prayer_timeout(rnz(250));
        change_luck(-3);
        gods_upset(u.align_type);
        break;
    case 1:
        if (cross_altar) {
            (void)water_prayer(false);
        }
        angrygods(u.align_type);
        break;
    case 2:
        // At an altar of another alignment any water lying there is cursed. If that happened the
        // prayer counts as an offence; with no water changed it is still answered, though pleased
        // gives little there.
        if (water_prayer(false)) {
            add_prayer_timeout(rnz(250));
            change_luck(-3);
            gods_upset(u.align_type);
        } else {
            pleased(alignment);
        }
        break;
    default:
        if (on_altar()) {
            (void)water_prayer(true);
        }
        pleased(alignment);
        break;
    }
    return 1;
}

// ---- fixing troubles -----------------------------------------------------------------------

object *worst_cursed_item() {
    // A cursed loadstone comes first only while the load is heavy; otherwise it waits until the
    // last loop.
    if (near_capacity() >= HVY_ENCUMBER) {
        for (object *o = invent; o; o = o->next) {
            if (o->kind == LOADSTONE && o->cursed) {
                return o;
            }
        }
    }
    // A welded weapon goes ahead of the armour when it is two-handed or a right ring is worn, as
    // it then keeps other things from being taken off. Otherwise it is looked at only after
    // everything worn.
    if (uwep && welded(uwep) && (uright || bimanual(uwep))) {
        return uwep;
    }
    for (object *o :
         {uarmg, uarms, uarmc, uarm, uarmh, uarmf, uarmu, uamul, uleft, uright, ublindf}) {
        if (o && o->cursed) {
            return o;
        }
    }
    if (uwep && welded(uwep)) {
        return uwep;
    }
    if (u.two_weapon && uswapwep && uswapwep->cursed) {
        return uswapwep;
    }
    // Other carried items matter only if they do harm by merely being carried; any other cursed
    // thing in the pack is no trouble.
    for (object *o = invent; o; o = o->next) {
        if (o->cursed && (o->kind == LOADSTONE || o->kind == HEALTHSTONE || confers_luck(o))) {
            return o;
        }
    }
    return nullptr;
}

namespace {

void appetite_filled() {
    Your("食欲は満たされた．");
    init_uhunger();
    flags.status_dirty = 1;
}

// The troubles of the body that threaten the hero's life or freedom.
void fix_major_trouble(int trouble) {
    switch (trouble) {
    case TROUBLE_STONED:
        You("軟らかくなったような気がした．");
        u.props[prop::stoned].intrinsic = 0;
        // The recorded cause belongs to a death that is no longer coming, so it must not stay
        // behind for another one.
        delayed_killer = nullptr;
        flags.status_dirty = 1;
        break;
    case TROUBLE_SLIMED:
        pline("スライムは消え去った．");
        u.props[prop::slimed].intrinsic = 0;
        delayed_killer = nullptr;
        flags.status_dirty = 1;
        break;
    case TROUBLE_STRANGLED:
        // The amulet has to go as well, since it is the cause and the hero would still be wearing
        // it.
        if (uamul && uamul->kind == AMULET_OF_STRANGULATION) {
            Your("魔除けは消え去った！");
            useup(uamul);
        }
        You("呼吸できるようになった．");
        u.props[prop::strangled].intrinsic = 0;
        flags.status_dirty = 1;
        break;
    case TROUBLE_LAVA:
        You("固い地面の上に戻った．");
        // If no square can be found for the hero, the trap is simply ended where the hero stands,
        // so the trouble is over either way.
        if (!safe_teleds(false)) {
            u.trap_time = 0;
        }
        break;
    case TROUBLE_SICK:
        You("気分がよくなった．");
        make_sick(0, nullptr, false, SICK_ALL);
        break;
    case TROUBLE_STARVING:
        losestr(-1);
        appetite_filled();
        break;
    case TROUBLE_HIT:
        tell_hp_heal();
        if (upolyd()) {
            u.poly_hp_max += rnd(5);
            // At least 6, because in_trouble counts 5 or fewer hit points as low; with a smaller
            // maximum even a full cure would leave the trouble standing.
            if (u.poly_hp_max <= 5) {
                u.poly_hp_max = 6;
            }
            u.poly_hp = u.poly_hp_max;
        }
        // The maximum grows by 1 to 5 only while it is small for the level: at level 4 it has to
        // be below 31. This keeps repeated rescues from raising it without end.
        if (u.hp_max < u.exp_level * 5 + 11) {
            u.hp_max += rnd(5);
        }
        if (u.hp_max <= 5) {
            u.hp_max = 6;
        }
        u.hp = u.hp_max;
        flags.status_dirty = 1;
        break;
    case TROUBLE_LYCANTHROPE:
        you_unwere(true);
        break;
    case TROUBLE_COLLAPSING:
        u.attr_base[A_STR] = u.attr_max[A_STR];
        flags.status_dirty = 1;
        break;
    case TROUBLE_STUCK_IN_WALL:
        // The result is ignored: if the hero could not be moved, the same trouble is found again
        // and fix_while stops there.
        Your("環境が変化した．");
        (void)safe_teleds(false);
        break;
    default:
        break;
    }
}

// The troubles that a cursed item makes: the item is uncursed (a handless form may end instead).
void fix_cursed_item_trouble(int trouble) {
    switch (trouble) {
    case TROUBLE_CURSED_LEVITATION: {
        object *item = nullptr;
        const char *word = nullptr;
        if (uarmf && uarmf->kind == LEVITATION_BOOTS && uarmf->cursed) {
            item = uarmf;
        } else if ((item = stuck_levitation_ring(uleft)) != nullptr) {
            word = item == uleft ? "左の指輪" : nullptr;
        } else if ((item = stuck_levitation_ring(uright)) != nullptr) {
            word = item == uright ? "右の指輪" : nullptr;
        }
        if (!item) {
            impossible("fix_worst_trouble: nothing to uncurse.");
            return;
        }
        uncurse_glowing(item, word);
        break;
    }
    case TROUBLE_UNUSEABLE_HANDS:
        if (uwep && welded(uwep)) {
            uncurse_glowing(uwep, nullptr);
            break;
        }
        // Without hands the form itself is the trouble. It is ended if it can change; if an item
        // prevents that, its curse is lifted, and the hero keeps the form but can now take the
        // item off.
        if (upolyd() && nohands(hero_form())) {
            if (!hero_unchanging()) {
                Your("身体の形が変わりはじめた．");
                rehumanize();
            } else if (object *item = unchanger(); item && item->cursed) {
                uncurse_glowing(item, nullptr);
                // Leaves before the check below, since the hero is still handless at this point
                // and the check would report a failure.
                break;
            }
        }
        if (nohands(hero_form()) || !freehand()) {
            impossible("fix_worst_trouble: couldn't cure hands.");
        }
        break;
    case TROUBLE_CURSED_BLINDFOLD:
        if (ublindf) {
            uncurse_glowing(ublindf, nullptr);
        }
        break;
    case TROUBLE_FUMBLING: {
        object *item = nullptr;
        if (uarmg && uarmg->kind == GAUNTLETS_OF_FUMBLING && uarmg->cursed) {
            item = uarmg;
        } else if (uarmf && uarmf->kind == FUMBLE_BOOTS && uarmf->cursed) {
            item = uarmf;
        }
        if (!item) {
            impossible("fix_worst_trouble: nothing to uncurse.");
            return;
        }
        uncurse_glowing(item, nullptr);
        break;
    }
    case TROUBLE_CURSED_ITEMS: {
        object *item = worst_cursed_item();
        if (!item) {
            impossible("fix_worst_trouble: nothing to uncurse.");
            return;
        }
        uncurse_glowing(item, item == uright ? "右の指輪" : item == uleft ? "左の指輪" : nullptr);
        break;
    }
    default:
        break;
    }
}

// The lesser troubles.
void fix_minor_trouble(int trouble) {
    switch (trouble) {
    case TROUBLE_PUNISHED:
        Your("鎖は消え去った．");
        unpunish();
        break;
    case TROUBLE_SADDLE:
        if (u.steed && usaddle) {
            uncurse(usaddle);
            if (!hero_blind()) {
                pline("%sの%sは%sやわらかく輝いた．", y_monnam(u.steed), xname(usaddle),
                      amber_glow());
                usaddle->bless_known = 1;
            }
        }
        break;
    case TROUBLE_BLIND:
        Your("%sは回復してきたようだ．", body_part(BODY_PART_EYE));
        u.creamed = 0;
        make_blinded(0, false);
        break;
    case TROUBLE_POISONED: {
        if (hero_hallucinating()) {
            pline("あなたのタンクの中にトラがいる．");
        } else {
            Your("健康状態は回復してきたようだ．");
        }
        // All lowered attributes are restored in one cure, although in_trouble stops at the first
        // it finds. Strength may be among them, so the load is judged again afterwards.
        for (int i = 0; i < NUM_ATTRS; i++) {
            if (u.attr_base[i] < u.attr_max[i]) {
                u.attr_base[i] = u.attr_max[i];
                flags.status_dirty = 1;
            }
        }
        (void)encumber_msg();
        break;
    }
    case TROUBLE_WOUNDED_LEGS:
        heal_legs();
        break;
    case TROUBLE_HUNGRY:
        appetite_filled();
        break;
    case TROUBLE_STUNNED:
        make_stunned(0, true);
        break;
    case TROUBLE_CONFUSED:
        make_confused(0, true);
        break;
    case TROUBLE_HALLUCINATION:
        pline("見て！カンザスに戻ってきたんだわ．");
        (void)make_hallucinated(0, false, 0);
        break;
    case TROUBLE_LOW_ENERGY:
        Your("魔力が戻ってきたようだ．");
        u.energy = u.energy_max;
        flags.status_dirty = 1;
        break;
    default:
        break;
    }
}

} // namespace

// The troubles that come from items are picked out by name before the sign is looked at, as the
// rest are split by sign alone. Zero passes through to the minor ones, where nothing matches, so
// calling this without a trouble does nothing.
void fix_worst_trouble(int trouble) {
    switch (trouble) {
    case TROUBLE_CURSED_LEVITATION:
    case TROUBLE_UNUSEABLE_HANDS:
    case TROUBLE_CURSED_BLINDFOLD:
    case TROUBLE_FUMBLING:
    case TROUBLE_CURSED_ITEMS:
        fix_cursed_item_trouble(trouble);
        break;
    default:
        if (trouble > 0) {
            fix_major_trouble(trouble);
        } else {
            fix_minor_trouble(trouble);
        }
        break;
    }
}

// ---- divine favour ---------------------------------------------------------------------------

bool water_prayer(bool bless_water) {
    long changed = 0;
    bool other = false;
    for (object *o = level.object_grid[u.x][u.y]; o; o = o->link.next_here) {
        // Water already in the wanted state is skipped and does not count as changed; prayer_done
        // takes the result as a sign that the prayer did something to the potions.
        if (o->kind == POT_WATER && (bless_water ? !o->blessed : !o->cursed)) {
            if (bless_water) {
                o->cursed = 0;
                o->blessed = 1;
            } else {
                o->blessed = 0;
                o->cursed = 1;
            }
            // Written both ways, so a hero who cannot see the change properly also loses what was
            // known of the potion's state before.
            o->bless_known = !hero_blind() && !hero_hallucinating();
            changed += o->quantity;
        } else if (o->class_code == POTION_CLASS) {
            // Notes potions left as they were, so that the message can speak of some of them
            // rather than all.
            other = true;
        }
    }
    if (changed && !hero_blind()) {
        pline("祭壇に置かれた%s薬は一瞬%s輝いた．", other && changed > 1 ? "いくつかの" : "",
              jconj_adj(hcolor(bless_water ? "水色の" : "黒い")));
    }
    return changed > 0;
}

// Only prints the message; putting the object down is up to the caller.
void at_your_feet(const char *text) {
    if (hero_blind()) {
        text = "何か";
    }
    if (u_swallowed() && u.holder) {
        pline("%sが%sの%sの中に転がり込んできた．", text, mon_nam(u.holder),
              mbodypart(u.holder, BODY_PART_STOMACH));
    } else {
        pline("%sがあなたの%sに%s！", text, hero_levitating() ? "の下方に" : "足元",
              hero_blind() ? "着地した" : "現れた");
    }
}

void pleased(int alignment) {
    int trouble = in_trouble();
    int luck = hero_luck();
    const bool hallu = hero_hallucinating();
    const char *mood = u.align_record >= 14 ? (hallu ? "くそ機嫌いい" : "ご機嫌麗しい")
                       : u.align_record >= 4 ? (hallu ? "くすぐったがっている" : "上機嫌である")
                                             : (hallu ? "腹いっぱいである" : "満足している");
    pline("%sが%sような気がした．", align_gname(alignment), mood);

    // Another alignment's altar ends the matter at once: the record drops by 1, no trouble is
    // fixed, and the prayer timeout is not set anew.
    if (on_altar() && altar_alignment(u.x, u.y) != u.align_type) {
        adjalign(-1);
        return;
    }
    if (u.align_record <= 1 && trouble <= 0) {
        adjalign(1);
    }

    bool favour = false;
    // A hero in good standing without troubles gets a favour only if there was none when the
    // prayer began either; one that passed during the prayer means no favour.
    if (trouble == 0 && u.align_record >= 14) {
        favour = p_trouble == 0;
    } else {
        // The place sets the reach of the draw: 2 away from an altar, 3 on one, 4 on a shrine.
        // Luck 3 on a shrine gives rn2(7) + 1, so 1 to 7, and everything above 5 counts as 5. Away
        // from an altar 3 is the most.
        int k = !on_altar() ? 2 : on_shrine() ? 4 : 3;
        int action = luck + k > 0 ? rn2(luck + k) + 1 : 1;
        if (!on_altar() && action > 3) {
            action = 3;
        }
        // A record below 4 overrides the draw: a positive one gives 1, which cures one major
        // trouble only, and one of 0 or less may give nothing at all.
        if (u.align_record < 4) {
            action = u.align_record > 0 || !rnl(2) ? 1 : 0;
        }
        if (action > 5) {
            action = 5;
        }

        // A lawful hero close to death gets a servant in two cases out of three, on top of
        // whatever the action brings.
        if ((u.hp <= 4 || u.hp * 7 < u.hp_max) && u.align_type == A_LAWFUL && rn2(3)) {
            int mndx = lawful_minion(u.exp_level);
            if (mndx >= 0 && make_pet_minion(mndx, A_LAWFUL)) {
                if (hero_blind()) {
                    You("善良な者の存在を感じた．");
                } else {
                    pline("ぽんっと白い霧が噴き出した！");
                }
                godvoice(u.align_type, u.hp <= u.hp_max / 10
                                           ? "我がしもべはそなたを救うであろう！"
                                           : "我がしもべは必ずや役立つであろう！");
            }
        }

        // The actions build on each other: 1 cures the worst trouble if it is major, 2 every major
        // one, 3 also the worst when it is minor, 4 all of them, and 5 adds a favour.
        switch (action) {
        case 5:
            favour = true;
            [[fallthrough]];
        case 4:
            fix_while(any_trouble);
            break;
        case 3:
            fix_worst_trouble(trouble);
            [[fallthrough]];
        case 2:
            fix_while(major_trouble);
            break;
        case 1:
            if (trouble > 0) {
                fix_worst_trouble(trouble);
            }
            break;
        default:
            break;
        }
    }
    if (favour) {
        pleased_favour(luck);
    }

    // The timeout is set anew, not added to. Having killed the arch enemy and having been crowned
    // each count once more, so a hero with both waits longest between prayers.
    u.prayer_timeout = rnz(350);
    int k = ((u.events & EVENT_KILLED_ARCH_ENEMY) ? 1 : 0) + ((u.events & EVENT_CROWNING) ? 1 : 0);
    if (k > 0) {
        add_prayer_timeout(static_cast<long>(k) * rnz(1000));
    }
}

// ---- divine anger ----------------------------------------------------------------------------

void angrygods(int alignment) {
    int resp_god = In_hell(&u.level_now) ? A_NONE : alignment;
    u.divine_protection = 0;
    long luck = hero_luck();
    long size;
    // The hero's own god counts each point of anger three times; another one goes by half the
    // record. Anger 2, luck -3 and record 0 give 6 + 3 = 9, so a roll of 0 to 8. Good luck takes
    // off a third of itself, and before the own god a record of 4 or more softens bad luck to a
    // third as well.
    if (resp_god != u.align_type) {
        size = u.align_record / 2 + (luck > 0 ? -(luck / 3) : -luck);
    } else {
        size = 3L * u.god_anger + ((luck > 0 || u.align_record >= 4) ? -(luck / 3) : -luck);
    }
    // Held between 1 and 15. At 1 the roll can only be 0, a mere feeling of displeasure; the bolt
    // in the default case needs a size of 10 or more.
    if (size < 1) {
        size = 1;
    }
    if (size > 15) {
        size = 15;
    }
    switch (rn2(static_cast<int>(size))) {
    case 0:
    case 1:
        You("%sが%sいるような気がした．", align_gname(resp_god),
            hero_hallucinating() ? "ねだって" : "立腹して");
        break;
    case 2:
    case 3:
        godvoice(resp_god, nullptr);
        verbalize("汝%s，%sよ．",
                  u.align_record < 0 && resp_god == u.align_type ? "その道から踏み出ておる"
                                                                 : "傲慢なり",
                  mortal_or_creature());
        verbalize("汝いま一度学ぶべし！");
        (void)adjattrib(A_WIS, -3, 1);
        losexp(nullptr, false);
        break;
    case 6:
        // A hero already chained gets the curses of the next case instead of a second ball.
        if (!uball) {
            gods_angry(resp_god);
            punish(nullptr);
            break;
        }
        [[fallthrough]];
    case 4:
    case 5:
        gods_angry(resp_god);
        if (!hero_blind() && !hero_magic_resistant()) {
            char light[LINE_SIZE];
            std::snprintf(light, sizeof light, "%s", an(hcolor("黒い")));
            pline("%s光があなたを取り巻いた．", light);
        }
        rndcurse();
        break;
    case 7:
    case 8:
        godvoice(resp_god, nullptr);
        // the question mark is the answer's own
        verbalize("汝，我%s", on_altar() && altar_alignment(u.x, u.y) != resp_god
                                  ? "をさげすむか？"
                                  : "に祈りを求めしか？");
        verbalize("死ね，%sよ！", mortal_or_creature());
        summon_minion(resp_god, false);
        break;
    default:
        gods_angry(resp_god);
        god_zaps_you(resp_god);
        break;
    }
    u.prayer_timeout = rnz(300);
}

void gods_upset(int alignment) {
    if (alignment == u.align_type) {
        if (u.god_anger < INT32_MAX) {
            u.god_anger++;
        }
    } else if (u.god_anger > 0) {
        u.god_anger--;
    }
    angrygods(alignment);
}

namespace {

// The armour piece is spared when it is what turns the ray.
bool spares_itself(const object *armour) {
    // Goes by the property of the kind, so an artifact gets no exemption here even when its kind
    // would have one.
    return armour->artifact ? false
                            : objects[armour->kind].property == prop::reflection ||
                                  objects[armour->kind].property == prop::disintegration_resistance;
}

void disintegrate_armour(object *armour) {
    if (armour && !spares_itself(armour)) {
        (void)destroy_arm(armour);
    }
}

} // namespace

// Strikes twice, first with lightning and then with a disintegrating ray, and sends servants
// afterwards. An engulfing monster takes the blow in the hero's place. Reflection or resistance
// decides whether fry_by_god is called, and whenever that returns the punishment goes on.
void god_zaps_you(int alignment) {
    if (u_swallowed() && u.holder) {
        monster *engulfer = u.holder;
        pline("突然，天から一筋の稲妻があなためがけて落ちてきた！");
        pline("稲妻は%sに命中した！", mon_nam(engulfer));
        if (!(engulfer->form->mresists & RESIST_SHOCK)) {
            pline("%sはパリパリになった！", Monnam(engulfer));
            xkilled(engulfer, 0);
        } else {
            pline("%sは影響を受けない．", Monnam(engulfer));
        }
    } else {
        pline("突然，一筋の稲妻があなたに命中した！");
        if (hero_reflecting()) {
            shieldeff(u.x, u.y);
            if (hero_blind()) {
                pline("なぜかあなたは影響を受けない．");
            } else {
                (void)ureflects("%sは%sによって反射された．", "何か");
            }
        } else if (hero_resists_shock()) {
            shieldeff(u.x, u.y);
            pline("あなたは影響を受けないようだ．");
        } else {
            fry_by_god(alignment);
        }
    }

    pline("%sはあきらめなかった．．．", align_gname(alignment));

    // Asked again, because the lightning may have killed the engulfer and left the hero in the
    // open for the ray.
    if (u_swallowed() && u.holder) {
        monster *engulfer = u.holder;
        pline("あなたを狙った広角な粉砕の光線が%sに命中した！", mon_nam(engulfer));
        if (!(engulfer->form->mresists & RESIST_DISINTEGRATION)) {
            pline("%sはパリパリになった！", Monnam(engulfer));
            xkilled(engulfer, 2);
        } else {
            pline("%sは影響を受けない．", Monnam(engulfer));
        }
    } else {
        pline("広角な粉砕の光線があなたに命中した！");
        // The ray works from the outside in. The worn pieces are looked at again after each step,
        // so body armour is reached only when no cloak is left, and the shirt only when neither
        // remains.
        disintegrate_armour(uarms);
        if (uarmc) {
            disintegrate_armour(uarmc);
        }
        if (!uarmc) {
            disintegrate_armour(uarm);
        }
        if (!uarm && !uarmc) {
            disintegrate_armour(uarmu);
        }
        if (!hero_resists_disintegration()) {
            fry_by_god(alignment);
        } else {
            You("その%s輝きをしばらく浴び続けた．．．", hcolor("黒い"));
            godvoice(alignment, "きさまは私をさらに怒らせた！");
        }
    }

    verbalize("定命の者よ，汝我が怒りから逃がれることならん！");
    const char *him = flags.female ? "彼女" : "彼";
    // Four servants come, or eight on the levels with the high altars.
    int count = on_high_altar_level() ? 8 : 4;
    for (int i = 0; i < count; i++) {
        summon_minion(alignment, false);
    }
    if (on_high_altar_level()) {
        verbalize("%sを殲滅せよ，わが下僕よ！", him);
    } else {
        verbalize("%sを殺せ，わが下僕よ！", him);
    }
}

void fry_by_god(int alignment) {
    // Static because killer keeps a pointer to this text, which has to stay valid after the
    // function is left.
    static char reason[LINE_SIZE];
    You("パリパリになった．");
    std::snprintf(reason, sizeof reason, "%sの怒りに触れ", align_gname(alignment));
    killer_format = KILLED_BY;
    killer = reason;
    done(DIED);
}

void altar_wrath(int x, int y) {
    int alignment = altar_alignment(x, y);
    char altar_god[LINE_SIZE];
    // Copied before u_gname is called, as both names come through the same translation. The names
    // are then compared by text.
    std::snprintf(altar_god, sizeof altar_god, "%s", align_gname(alignment));
    if (!std::strcmp(altar_god, u_gname())) {
        godvoice(alignment, "汝，我が祭壇を汚すか！");
        (void)adjattrib(A_WIS, -1, 0);
    } else {
        pline("ささやき声が聞こえる(たぶん%s？):", altar_god);
        verbalize("異端者よ！報いを受けよ！");
        change_luck(-1);
    }
}

// ---- sacrifice -------------------------------------------------------------------------------

namespace {

// The worth at which an offering has its full effect; the reductions of anger and timeout are
// scaled by value / MAXVALUE.
constexpr int MAXVALUE = 24;
const char sacrifice_types[] = {FOOD_CLASS, AMULET_CLASS, 0};
const char ext_sacrifice_types[] = {FLOOR_CODE, FOOD_CLASS, AMULET_CLASS, 0};

long alignment_limit() {
    // Grows with the length of the game: at move 4000 it is 10 + 20 = 30. A record at this limit
    // is treated as wholly righteous.
    return 10L + moves / 200;
}

// The first Oracle near enough, and seen well enough, to be offered to; null for none.
monster *oracle_at_hand() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->species_number != PM_ORACLE || m->hp <= 0) {
            continue;
        }
        bool seen =
            (!m->invisible || hero_sees_invisible()) && !m->hidden && !m->buried && !u_buried();
        // The first living Oracle found settles the answer, near or not; the search does not go on
        // to another. A squared distance of 2 takes in the eight neighbouring squares, diagonals
        // included.
        return dist2(u.x, u.y, m->x, m->y) <= 2 && seen ? m : nullptr;
    }
    return nullptr;
}

void offer_to_oracle(monster *oracle, object *obj) {
    if (obj->kind != CORPSE) {
        pline("何も起きなかった．");
        return;
    }
    feel_cockatrice(obj, true);
    // Remembered now, because the corpse is used up before the last test needs it.
    bool woodchuck = obj->species == PM_WOODCHUCK;
    pline("%sはあなたを%s見つめた．", Monnam(oracle),
          woodchuck ? "軽蔑するようなまなざしで" : "つくづくと");
    outrumor(woodchuck ? -1 : 0, BY_ORACLE);
    consume_offering(obj);
    adjalign(-1);
    if (woodchuck) {
        change_luck(-1);
        for (int i = 0; i < 3; i++) {
            exercise(A_WIS, false);
        }
    }
}

// The effect depends on both altar and hero. A lawful or neutral altar is turned chaotic, a
// chaotic one vanishes under a hero who is not chaotic, and the last two cases may also call up a
// demon lord. Afterwards a hero who is not chaotic is punished and a chaotic one rewarded.
void sacrifice_own_race(object *corpse, int altaralign) {
    if (is_demon(hero_form()) || urace.malenum == PM_WEREWOLF) {
        You("その考えは素晴しいと思った．");
        exercise(A_WIS, true);
    } else if (u.align_type != A_CHAOTIC) {
        pline("汝，この侮辱の行ないを後悔するべし！");
        exercise(A_WIS, false);
    }
    if (altaralign == A_LAWFUL || altaralign == A_NEUTRAL) {
        int race = mrace2race(corpse->species);
        if (race == ROLE_NONE) {
            impossible("Bad monster race?");
        } else {
            pline("祭壇は%sの血で汚れている．", races[race].jnoun);
        }
        if (!on_level(&u.level_now, &dungeon_topology.astral_level)) {
            // Replaces the whole value, so the mark of a shrine goes along with the old alignment.
            // The altars of the Astral Plane are left as they are.
            level.cells[u.x][u.y].info = AM_CHAOTIC;
        }
        angry_priest();
    } else {
        const char *fallback;
        if (altaralign == A_CHAOTIC && u.align_type != A_CHAOTIC) {
            char cloud[LINE_SIZE];
            std::snprintf(cloud, sizeof cloud, "%s", an(hcolor("黒い")));
            pline("血が祭壇からあふれ，祭壇は%s雲となり消えた！", cloud);
            level.cells[u.x][u.y].terrain = TER_ROOM;
            level.cells[u.x][u.y].info = 0;
            newsym(u.x, u.y);
            angry_priest();
            fallback = "雲は消えた"; // the line's own full stop follows
        } else {
            pline("血が祭壇を覆い，暗い雲が立ち昇った！");
            change_luck(altaralign == A_NONE ? -2 : 2);
            fallback = "血がこびりついた";
        }
        int pm = dlord(altaralign);
        // dlord may find no demon and makemon may fail to place one; both end in the fallback
        // line.
        monster *demon = pm >= 0 ? makemon(&mons[pm], u.x, u.y, 0) : nullptr;
        if (demon) {
            demon->invisible = demon->perm_invisible = 0;
            newsym(demon->x, demon->y);
            You("%sを召喚した！", a_monnam(demon));
            // Only the sign of the alignment is compared, so a demon on the hero's side comes in
            // peace. set_malign has to follow each change of peaceful.
            if (sgn(u.align_type) == sgn(demon->form->alignment)) {
                demon->peaceful = 1;
                // A hostile demon prince draws one of five reactions: anger, a curse on each item
                // with a chance of one in six, three turns of helplessness in two of them, and a
                // wish. Lesser demons just stay as they were made.
                set_malign(demon);
            } else if (is_prince(demon->form) && is_demon(demon->form)) {
                switch (rn2(5)) {
                case 0:
                    pline("彼は激怒した！");
                    demon->peaceful = 0;
                    set_malign(demon);
                    break;
                case 1:
                    pline("召喚に怒った彼があなたに呪いかけた！");
                    for (object *o = invent; o; o = o->next) {
                        if (!rn2(6)) {
                            curse(o);
                        }
                    }
                    update_inventory();
                    break;
                case 2:
                case 3:
                    You("恐怖で動けなくなった．");
                    nomul(-3);
                    nomovemsg = "また動けるようになった．";
                    break;
                default:
                    pline("楽しませてくれたお礼に願いを叶えてやろう！");
                    makewish();
                    break;
                }
            }
        } else {
            pline("%s．", fallback);
        }
    }
    if (u.align_type != A_CHAOTIC) {
        adjalign(-5);
        // The test before adding keeps the anger counter from overflowing.
        if (u.god_anger <= INT32_MAX - 3) {
            u.god_anger += 3;
        }
        (void)adjattrib(A_WIS, -1, 1);
        if (!In_hell(&u.level_now)) {
            angrygods(u.align_type);
        }
        change_luck(-5);
    } else {
        adjalign(5);
    }
    // The corpse goes last, as its species is needed for the altar message above.
    use_up_one(corpse);
}

// The Amulet offered: the end of the game on the Astral Plane. 1 when the turn was used.
int offer_amulet(object *obj, int altaralign) {
    // Anywhere but on the Astral Plane the Amulet is not accepted and stays with the hero; only
    // the turn is lost.
    if (!on_level(&u.level_now, &dungeon_topology.astral_level)) {
        if (hero_hallucinating()) {
            You("故郷が恋しくなった．");
        } else {
            You("地上に帰りたい気持に駆り立てられた．");
        }
        return 1;
    }
    // A worn amulet has to be taken off properly before it is used up, or the hero would go on
    // wearing something that no longer exists.
    if (obj == uamul) {
        Amulet_off();
    }
    u.events |= EVENT_ASCENDED;
    char altar_god[LINE_SIZE];
    std::snprintf(altar_god, sizeof altar_god, "%s", a_gname());
    use_up_one(obj);
    You("イェンダーの魔除けを%sに献上した．．．", altar_god);
    // The altar decides the end: at another god's altar the game ends as an escape and at the own
    // god's as an ascension.
    if (altaralign != u.align_type) {
        adjalign(-99);
        pline("%sはあなたの送り物を受けとり，%sの権力を得た．．．", altar_god, u_gname());
        pline("%sは激怒した．．．", u_gname());
        pline("幸運にも，%sはあなたの存在を許している．．．", altar_god);
        pline("%s煙があなたを取り囲んだ．．．", hcolor("オレンジ色の"));
        done(ESCAPED);
    } else {
        adjalign(10);
        pline("どこからともなく聖歌隊の歌が聞こえ，あなたは光に包まれた．．．");
        godvoice(altaralign, "よくやった！定命の者よ！");
        win_display_qzwindow(WIN_MESSAGE, true);
        verbalize("汝の献身に報い，不死の体を授けようぞ！");
        You("昇天し，%s神となった．．．", flags.female ? "女" : "");
        done(ASCENDED);
    }
    return 1;
}

void summon_sacrifice_minion(int altaralign, long threshold_num, long threshold_den) {
    long limit = alignment_limit();
    // rnl gives less than its argument, so nothing can come below level 8. The record has to beat
    // the threshold too: at move 4000 the limit is 30, and three quarters of it make 22, so a
    // record of at least 23 is needed.
    if (rnl(u.exp_level) > 6 && u.align_record > 0 &&
        rnd(u.align_record) > threshold_num * limit / threshold_den) {
        summon_minion(altaralign, true);
    }
}

void another_gods_altar(object *obj, int altaralign) {
    // A hero out of favour may change sides here, as long as the altar is not Moloch's; everyone
    // else contests the altar below.
    if (u.align_record < 0 || (altaralign == A_NONE && In_hell(&u.level_now))) {
        // The first entry is the present alignment and the second the original one. They differ
        // after one conversion, so a second attempt is always rejected.
        if (u.align_base[0] == u.align_base[1] && altaralign != A_NONE) {
            You("%sが怒っているのを確信した．．．", u_gname());
            consume_offering(obj);
            pline("%sはあなたの忠誠を受けいれた．", a_gname());
            // While the helm is worn the active alignment is the helm's doing, so only the base
            // underneath is changed.
            if (uarmh && uarmh->kind == HELM_OF_OPPOSITE_ALIGNMENT) {
                u.align_base[0] = static_cast<int8_t>(altaralign);
            } else {
                u.align_type = u.align_base[0] = static_cast<int8_t>(altaralign);
            }
            u.divine_protection = 0;
            flags.status_dirty = 1;
            You("突然，新たな別の感覚にめざめた．");
            change_luck(-3);
            add_prayer_timeout(300);
            adjalign(static_cast<int>(u.align_base[1] * (alignment_limit() / 2)));
        } else {
            if (u.god_anger <= INT32_MAX - 3) {
                u.god_anger += 3;
            }
            adjalign(-5);
            pline("%sはあなたの献上物を受けいれない！", a_gname());
            godvoice(altaralign, "異端者よ！失せろ！！");
            change_luck(-5);
            (void)adjattrib(A_WIS, -2, 1);
            if (!In_hell(&u.level_now)) {
                angrygods(u.align_type);
            }
        }
        return;
    }
    consume_offering(obj);
    char altar_god[LINE_SIZE];
    std::snprintf(altar_god, sizeof altar_god, "%s", align_gname(altaralign));
    You("%sと%s間の争いを感じた．", u_gname(), altar_god);
    // The chance to take over the altar grows with level: level 1 rolls rn2(9) and wins with 6, 7
    // or 8, and level 12 wins 14 times in 20.
    if (rn2(8 + u.exp_level) > 5) {
        You("%sの力が増大したような気がした．", u_gname());
        if (rnl(u.exp_level) > 3) {
            You("激しい怒りが自分に向けられているのを感じた！");
            summon_minion(altaralign, false);
            summon_minion(altaralign, false);
        }
        u.prayer_timeout = 0;
        exercise(A_WIS, true);
        change_luck(1);
        map_cell &cell = level.cells[u.x][u.y];
        // Only the alignment is exchanged; the shrine mark is kept, so a temple altar remains one.
        // Its priest is angered further down if he now serves another god.
        cell.info = static_cast<uint8_t>((cell.info & AM_SHRINE) | align_to_mask(u.align_type));
        if (!hero_blind()) {
            pline("祭壇は%s輝いた．", jconj_adj(hcolor(u.align_type == A_LAWFUL    ? "白い"
                                                       : u.align_type == A_NEUTRAL ? "灰色の"
                                                                                   : "黒い")));
        }
        newsym(u.x, u.y);
        summon_sacrifice_minion(altaralign, 3, 4);
        int temple = temple_occupied(u.rooms);
        monster *priest = temple ? findpriest(temple) : nullptr;
        if (priest && !p_coaligned(priest)) {
            angry_priest();
        }
    } else {
        pline("不幸にも，%sの力が減少したのを感じた．", u_gname());
        change_luck(-1);
        exercise(A_WIS, false);
        // A failed attempt has the stricter threshold of seven eighths, so a servant comes less
        // readily than after a success.
        summon_sacrifice_minion(altaralign, 7, 8);
    }
}

// An angry god is soothed first, by as much as the offering is worth.
bool anger_soothed(int value, bool hallu) {
    if (u.god_anger <= 0) {
        return false;
    }
    // A full offering of 24 takes off 3 points of anger, or 2 for a chaotic hero. The division
    // drops the rest: a value of 8 gives 8 * 3 / 24 = 1, but 7 gives 0, and the god stays as angry
    // as before.
    long next =
        u.god_anger - static_cast<long>(value) * (u.align_type == A_CHAOTIC ? 2 : 3) / MAXVALUE;
    next = next < 0 ? 0 : next;
    if (next == u.god_anger) {
        if (hallu) {
            pline("神はお高くとまっているように見える．");
        } else {
            You("まだまだだと感じた．");
        }
    } else if (next > 0) {
        u.god_anger = static_cast<int32_t>(next);
        pline("%sは%s見える．", u_gname(), hallu ? "いかして" : "ちょっと和らいだように");
        if (u.luck < 0) {
            change_luck(1);
        }
    } else {
        u.god_anger = 0;
        pline("%sは%sに見える．", u_gname(),
              hallu ? "全宇宙的(別に新発見ではない)" : "軽蔑したよう");
        if (u.luck < 0) {
            u.luck = 0;
        }
    }
    // True even when nothing improved: as long as the god is angry, an offering goes no further
    // than this.
    return true;
}

// A bad record is mended next.
bool record_mended(int value) {
    if (u.align_record >= 0) {
        return false;
    }
    // Gives no more than the record lacks to reach 0: with -5 an offering worth 10 gives 5.
    // Sacrifice at this step can therefore mend a bad record but not build a good one.
    long give = value > MAXVALUE ? MAXVALUE : value;
    if (give > -static_cast<long>(u.align_record)) {
        give = -static_cast<long>(u.align_record);
    }
    adjalign(static_cast<int>(give));
    You("少しだけゆるしてもらえたような気がした．");
    return true;
}

// Then the time before the god hears a prayer again is shortened.
bool timeout_shortened(int value, bool hallu) {
    if (u.prayer_timeout <= 0) {
        return false;
    }
    // A full offering takes 300 turns off the wait, or 500 for a chaotic hero, and smaller ones
    // their share: a value of 8 gives 100 or 166.
    long next = u.prayer_timeout -
                static_cast<long>(value) * (u.align_type == A_CHAOTIC ? 500 : 300) / MAXVALUE;
    next = next < 0 ? 0 : next;
    if (next == u.prayer_timeout) {
        return true;
    }
    u.prayer_timeout = static_cast<int32_t>(next);
    if (next > 0) {
        You("%s",
            hallu ? "神のツーカーの仲ではないことを悟った．" : "希望が見えてきたような気がした．");
        if (u.luck < 0) {
            change_luck(1);
        }
    } else {
        if (hallu) {
            pline("そこらじゅうから，たまねぎを揚げた匂いがした．");
        } else {
            You("許された気がした．");
        }
        if (u.luck < 0) {
            u.luck = 0;
        }
    }
    return true;
}

// All is well: now and then a gift, rarer for each artifact given and each there is.
bool gift_given() {
    int existing = nartifact_exist();
    // The chance is one in 10 + 2 * gifts * existing artifacts. With two gifts received and three
    // artifacts in the world it is one in 22; before the first gift it is one in ten.
    if (u.exp_level <= 2 || u.luck < 0 || rn2(10 + 2 * u.god_gifts * existing)) {
        return false;
    }
    object *gift = mk_artifact(nullptr, u.align_type);
    if (gift) {
        // A gift is made fit for use: no negative enchantment, no curse, and proof against
        // erosion. The skill for it is opened further down, so a restricted hero can train with
        // it.
        if (gift->enchantment < 0) {
            gift->enchantment = 0;
        }
        if (gift->cursed) {
            uncurse(gift);
        }
        gift->proofed = 1;
        dropy(gift);
        at_your_feet("何か");
        godvoice(u.align_type, "我が与えしもの賢く使うべし！");
        u.god_gifts++;
        u.prayer_timeout = rnz(300 + 50 * existing);
        exercise(A_WIS, true);
        int skill = weapon_type(gift);
        if (skill != skill::none) {
            unrestrict_weapon_skill(skill);
        }
        discover_artifact(gift->artifact);
    } else {
        // When no artifact could be made, a blessed spellbook takes its place. It does not count
        // as a gift and leaves the prayer timeout alone.
        pline("あなたの%s元に魔法書が現れた！", makeplural(body_part(BODY_PART_FOOT)));
        if (object *book = mkobj_at(SPBOOK_CLASS, u.x, u.y, true)) {
            bless(book);
        }
    }
    return true;
}

// Else, most often, luck.
bool luck_raised(int value, int saved_luck, bool hallu) {
    // Only when rnl gives 0 does the offering pass luck by and move on to the blessing, which has
    // the same kind of test.
    if (!rnl(u.exp_level + 30)) {
        return false;
    }
    // A value of 24 gives 240 / 48 = 5 points, 10 gives 2, and anything below 5 gives none.
    // Negative luck is lifted to 0 in any case, and the message appears only if luck really
    // changed.
    change_luck(value * 10 / (MAXVALUE * 2));
    if (u.luck < 0) {
        u.luck = 0;
    }
    if (u.luck != saved_luck) {
        if (!hero_blind()) {
            if (hallu) {
                You("%s元にペンペン草をみつけた．迷宮にしては珍しい．",
                    makeplural(body_part(BODY_PART_FOOT)));
            } else {
                You("四葉のクローバーを%s元に見つけた．", makeplural(body_part(BODY_PART_FOOT)));
            }
        } else {
            pline("%sがあなたの%sをくすぐった．", "何か", body_part(BODY_PART_FOOT));
        }
    }
    return true;
}

// Else a blessing on the first thing worn or wielded that has none.
bool equipment_blessed() {
    if (!rnl(u.exp_level + 30)) {
        return false;
    }
    for (object *o :
         {uwep, uswapwep, uarmg, uarms, uarmc, uarm, uarmh, uarmf, uarmu, uleft, uright, uamul}) {
        if (o && !o->blessed) {
            bless(o);
            o->bless_known = 1;
            if (!hero_blind()) {
                Your("%sは%sやわらかく輝いた．", xname(o), amber_glow());
            }
            update_inventory();
            break;
        }
    }
    // True even when everything was blessed already, so the offering is then answered by nothing
    // visible.
    return true;
}

// Else a servant of the hero's own god.
void pet_minion_sent() {
    int mndx;
    switch (u.align_type) {
    case A_LAWFUL:
        mndx = lawful_minion(u.exp_level);
        break;
    case A_NEUTRAL:
        mndx = neutral_minion(u.exp_level);
        break;
    case A_CHAOTIC:
        mndx = chaotic_minion(u.exp_level);
        break;
    default:
        impossible("unaligned player?");
        species *demon = ndemon(A_NONE);
        mndx = demon ? monsndx(demon) : -1;
        break;
    }
    // A negative index means no fitting servant was found; the offering is then spent without a
    // sign.
    if (mndx >= 0 && make_pet_minion(mndx, u.align_type)) {
        const bool blind = hero_blind();
        switch (u.align_type) {
        case A_LAWFUL:
            if (blind) {
                You("善良な者の存在を感じた．");
            } else {
                pline("ぽんっと白い霧が噴き出した！");
            }
            break;
        case A_NEUTRAL:
            if (blind) {
                You("大地のうなりを聞いた．．．");
            } else {
                pline("灰色の煙の雲があなたの周りに集まった！");
            }
            break;
        default:
            if (blind) {
                You("邪悪なくすくす笑いを聞いた！");
            } else {
                pline("悪臭のする毒気があなたの周りに集まった！");
            }
            break;
        }
        godvoice(u.align_type, "我がしもべは必ずや役立つであろう！");
    }
}

// The first of the answers that applies is the god's: anger, a bad record and the prayer
// timeout are made good before any favour, and each favour's chance is drawn only when the
// one before it was not given.
void own_gods_altar(object *obj, int value, int saved_anger, int saved_luck) {
    (void)saved_anger;
    consume_offering(obj);
    const bool hallu = hero_hallucinating();
    // The chain stops at the first true answer, so the order of these calls is itself the rule,
    // and reordering them would change what an offering does.
    if (anger_soothed(value, hallu) || record_mended(value) || timeout_shortened(value, hallu) ||
        gift_given() || luck_raised(value, saved_luck, hallu) || equipment_blessed()) {
        return;
    }
    pet_minion_sent();
}

} // namespace

void consume_offering(object *obj) {
    if (hero_hallucinating()) {
        switch (rn2(3)) {
        case 0:
            Your("献上物から翼とプロペラが生え，うなりながら飛んでいった！");
            break;
        case 1:
            Your("献上物は風船のように膨れ，どんどん大きくなり，はじけた！");
            break;
        default:
            Your("献上物は踊り狂う小片となって崩れ落ち，どこかに行ってしまった！");
            break;
        }
    } else if (u.align_type == A_LAWFUL && hero_blind()) {
        Your("献上物は消えた！");
    } else {
        Your("献上物は%s消え去った！", u.align_type == A_LAWFUL ? "まばゆい光を放ち" : "炎を上げ");
    }
    // Uses up one item of the stack. Callers have to read what they need from the object
    // beforehand, as it may be gone on return.
    use_up_one(obj);
    exercise(A_WIS, true);
}

int dosacrifice() {
    const int altaralign = on_altar() ? altar_alignment(u.x, u.y) : A_NONE;
    monster *oracle = nullptr;
    // On the Oracle's level offerings go to her and to no altar, so without her close by the
    // command ends here and takes no time.
    if (on_level(&u.level_now, &dungeon_topology.oracle_level) && !u_swallowed()) {
        oracle = oracle_at_hand();
        if (!oracle) {
            pline("あなたのそばには捧げる相手が見当たらない．");
            return 0;
        }
    } else if (!on_altar() || u_swallowed()) {
        You("祭壇の上に立っていない．");
        return 0;
    }
    // In the endgame only carried things may be offered; elsewhere the list also allows what lies
    // on the floor.
    object *obj =
        getobj(In_endgame(&u.level_now) ? sacrifice_types : ext_sacrifice_types, "sacrifice");
    // These two are markers that getobj may return in place of a real item, so they must not be
    // used as an offering.
    if (!obj || obj == &thisplace || obj == &zeroobj) {
        return 0;
    }
    if (oracle) {
        offer_to_oracle(oracle, obj);
        return 1;
    }

    // The sign decides what follows: 0 means nothing happens and the offering stays, below 0
    // offends the god of the altar, and above 0 is worked off by the altar functions.
    int value = 0;
    if ((obj->kind == EYEBALL && obj->artifact == ART_EYE_OF_THE_BEHOLDER) ||
        (obj->kind == SEVERED_HAND && obj->artifact == ART_HAND_OF_VECNA)) {
        You("邪悪なものを%sに捧げた．．．", a_gname());
        u.conduct.god_contacts++;
        value = MAXVALUE;
    } else if (obj->kind == CORPSE && obj->species >= 0 && obj->species < NUM_SPECIES) {
        const species *ptr = &mons[obj->species];
        u.conduct.god_contacts++;
        feel_cockatrice(obj, true);
        // A corpse has worth only up to 50 turns of age, except that of an acid blob, which does
        // not go stale. The stronger the monster, the higher the value, and a partly eaten corpse
        // is worth less.
        if (obj->species == PM_ACID_BLOB ||
            static_cast<long>(peek_at_iced_corpse_age(obj)) + 50 >= monstermoves) {
            value = monstr[obj->species] + 1;
        }
        if (obj->eaten) {
            value = eaten_stat(value, obj);
        }
        monster *traits = get_mtraits(obj, false);
        // Tested before all other properties of the corpse. It is settled completely in
        // sacrifice_own_race, so neither the value nor the later checks apply.
        if (ptr->flags2 & static_cast<uint32_t>(urace.selfmask)) {
            sacrifice_own_race(obj, altaralign);
            // A former pet is recognised by the traits kept with its corpse. The negative value
            // brings the god's anger further down, and the lasting property draws monsters to the
            // hero.
            return 1;
        } else if (traits && traits->tameness) {
            pline("これが忠義に報いるおまえのやり方か？");
            adjalign(-3);
            value = -1;
            u.props[prop::aggravate_monster].intrinsic |= PROP_FROM_OUTSIDE;
        } else if (is_undead(ptr)) {
            if (u.align_type != A_CHAOTIC) {
                // For a hero who is not chaotic even an undead corpse too old to have worth still
                // gets a value of 1.
                value += 1;
            }
        } else if (ptr->mlet == S_UNICORN && (ptr->flags2 & NATURE_LIKES_GEMS)) {
            // Unicorns are judged by alignment: one that matches the altar offends its god. On the
            // hero's own altar a different one strengthens the record by 5 and adds 3 to the
            // value.
            int unicorn_align = sgn(ptr->alignment);
            if (unicorn_align == altaralign) {
                pline("そのような行動は『%s』に反する！", unicorn_align == A_CHAOTIC  ? "混沌"
                                                          : unicorn_align == A_LAWFUL ? "秩序"
                                                                                      : "調和");
                (void)adjattrib(A_WIS, -1, 1);
                value = -5;
            } else if (u.align_type == altaralign) {
                if (u.align_record < alignment_limit()) {
                    You("%sにふさわしいと感じた．", align_str(altaralign));
                } else {
                    You("完全に正しい道を歩んでいるのを感じた．");
                }
                adjalign(5);
                value += 3;
            } else if (unicorn_align == u.align_type) {
                // The hero has betrayed a unicorn of the own alignment at another god's altar. A
                // record of -1 is what makes another_gods_altar take the path of conversion or
                // rejection.
                u.align_record = -1;
                value = 1;
            } else {
                value += 3;
            }
        }
    } else if (obj->kind == AMULET_OF_YENDOR) {
        return offer_amulet(obj, altaralign);
    } else if (obj->kind == FAKE_AMULET_OF_YENDOR) {
        if (flags.sound) {
            You_hear("近くに雷が落ちた音を聞いた．");
        }
        // Offering the imitation unknowingly teaches its nature and costs a little luck. Done
        // knowingly it counts as an insult, and the negative value leads on to gods_upset.
        if (!(objects[obj->kind].flags & KF_KIND_KNOWN)) {
            You("%sことに気がついた．",
                hero_hallucinating() ? "「ハズレ」だった" : "間違いを犯した");
            discover_object(obj->kind, true, true);
            change_luck(-1);
            return 1;
        }
        change_luck(-3);
        adjalign(-1);
        if (u.god_anger <= INT32_MAX - 3) {
            u.god_anger += 3;
        }
        value = -3;
    }

    if (value == 0) {
        pline("何も起きなかった．");
        return 1;
    }
    // On the levels with the high altars another god does not bargain: whatever the offering is
    // worth, its bolt follows at once.
    if (altaralign != u.align_type && on_high_altar_level()) {
        You("回りの空気が張りつめてゆくのを感じた．．．");
        pline("突然，%sがあなたをじっと見ているのに気がついた．．．", a_gname());
        godvoice(altaralign, "定命の者よ！おまえは我が神聖なる寺院を汚すのか！");
        god_zaps_you(altaralign);
        return 1;
    }
    if (value < 0) {
        gods_upset(altaralign);
        return 1;
    }
    const int saved_anger = u.god_anger, saved_luck = u.luck;
    if (altaralign != u.align_type) {
        another_gods_altar(obj, altaralign);
    } else {
        own_gods_altar(obj, value, saved_anger, saved_luck);
    }
    return 1;
}

// ---- turning undead --------------------------------------------------------------------------

namespace {

// The experience level that destroys undead of the class; 0 for a class that is never destroyed.
int destruction_level(int mlet) {
    // Each class needs two levels more than the one before, from 6 for zombies to 16 for liches.
    // Demons fall under the default and can therefore only be put to flight.
    switch (mlet) {
    case S_ZOMBIE:
        return 6;
    case S_MUMMY:
        return 8;
    case S_WRAITH:
        return 10;
    case S_VAMPIRE:
        return 12;
    case S_GHOST:
        return 14;
    case S_LICH:
        return 16;
    default:
        return 0;
    }
}

} // namespace

int doturn() {
    // The trained technique comes first; only without it is the known spell cast. With neither
    // nothing happens and no time passes.
    if (tech_known(T_TURN_UNDEAD)) {
        return turn_undead();
    }
    if (objects[SPE_TURN_UNDEAD].flags & KF_KIND_KNOWN) {
        for (int i = 0; i < MAXSPELL - 1 && spl_book[i].id; i++) {
            if (spl_book[i].id == SPE_TURN_UNDEAD) {
                return spelleffects(i, true);
            }
        }
    }
    You("不死の生き物を土に戻す方法を知らない！");
    return 0;
}

int turn_undead() {
    u.conduct.god_contacts++;
    // The god turns away from a hero in demon or undead form, unless chaotic, and from one it is
    // very angry with. The attempt then only stirs up the monsters around.
    if ((u.align_type != A_CHAOTIC && (is_demon(hero_form()) || is_undead(hero_form()))) ||
        u.god_anger > 6) {
        pline("なぜか，%sはあなたを無視したようだ．", u_gname());
        aggravate();
        exercise(A_WIS, false);
        return 0;
    }
    if (In_hell(&u.level_now)) {
        pline("ゲヘナに%sの力は届かない．", u_gname());
        aggravate();
        return 0;
    }
    pline("%sに祈りを込めて，あなたは秘密の聖句を吟じた．", u_gname());
    exercise(A_WIS, true);
    // Already squared, to match the squared distance of dist2: level 10 gives 8 * 8 = 64, so a
    // reach of 8 squares.
    const int range = (6 + u.exp_level / 5) * (6 + u.exp_level / 5);
    bool stuttered = false;
    for (monster *m = level.monster_list, *next; m; m = next) {
        // Taken before anything else, as the monster may be killed in this round and its link
        // could not be followed afterwards.
        next = m->next;
        if (m->hp <= 0 || !pos_in_sight(m->x, m->y) || dist2(u.x, u.y, m->x, m->y) > range ||
            m->peaceful) {
            continue;
        }
        if (!is_undead(m->form) && !(is_demon(m->form) && u.exp_level > 15)) {
            continue;
        }
        m->asleep = 0;
        // A confused hero achieves the opposite: the undead wake, stop fleeing and can move again.
        // The apology is printed only for the first of them.
        if (hero_confused()) {
            if (!stuttered) {
                pline("残念ながら，あなたはどもってしまった．");
                stuttered = true;
            }
            m->fleeing = 0;
            m->flee_timer = 0;
            m->can_move = 1;
            m->frozen_timer = 0;
            continue;
        }
        // The first resistance roll shields a monster from everything but being woken. The second,
        // made only when the hero's level is high enough to destroy its class, decides between
        // destruction and mere flight.
        if (resist(m, '\0', 0, 1)) {
            continue;
        }
        int needed = destruction_level(m->form->mlet);
        if (needed && u.exp_level >= needed && !resist(m, '\0', 0, 0)) {
            // A chaotic hero wins such undead over as peaceful ones instead of destroying them.
            if (u.align_type == A_CHAOTIC) {
                m->peaceful = 1;
                set_malign(m);
            } else {
                killed(m);
            }
            continue;
        }
        monflee(m, 0, false, true);
    }
    // The chant leaves the hero helpless for two turns, whether or not any monster was affected.
    nomul(-2);
    nomovemsg = "また動けるようになった．";
    return 1;
}
