// The tools the apply command uses where the hero stands: listening, wiping, eye covers, pills,
// the unicorn horn, tins and grease, the guns' selectors, grenades, the camera, the horn of
// plenty, the leaf, the tin opener, the spoon, the gray stones and rubbing.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/explode.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jconj.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/potion.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Turn -1 matches no turn of play, so the first listen of a game cannot be taken for a repeat and
// is free.
stethoscope_use stethoscope_last{-1, 0};
// Starts idle. start_sharpening fills it in, set_whetstone counts turns_left down, and
// reset_whetstone clears it on success, failure or a lost object.
whetstone_work whetstoneinfo{};

namespace {

// Room for one message's worth of names.
constexpr size_t TEXT_SIZE = 256;

// Shared by the pill, horn, camera and lamp code, so that each failure reads the same.
const char *nothing_happens_text() {
    return c_common_strings[CS_NOTHING_HAPPENS];
}

} // namespace

// ================================================================ the stethoscope

bool its_dead(int x, int y, int *res) {
    // A hero who cannot get down to the floor learns nothing here; false lets the caller go on to
    // its own message.
    if (!can_reach_floor()) {
        return false;
    }
    object *corpse = sobj_at(CORPSE, x, y);
    // Comes before the role test, so a hallucinating hero of any role gets this answer. It is the
    // one branch that sets *res, making even a free listen cost the move.
    if (hero_hallucinating() && corpse) {
        You_hear("「それは死んでるぜ，ジム」という声が聞こえた．");
        *res = 1;
        return true;
    }
    // Other roles get no diagnosis; apply_stethoscope then reports that nothing was heard.
    if (!role_is(PM_HEALER)) {
        return false;
    }
    // A corpse is preferred to a statue, until the check of the top object below has its say.
    object *told = corpse ? corpse : sobj_at(STATUE, x, y);
    if (!told) {
        return false;
    }
    // A statue lying on top wins over a corpse beneath it: with both on the square and the statue
    // uppermost, the statue is described.
    object *top = vobj_at(x, y);
    if (top && top->kind == STATUE) {
        told = top;
    }
    if (told->kind == CORPSE) {
        You("%s不幸な生き物は死んでいると結論した．", x == u.x && y == u.y ? "この" : "その");
        return true;
    }
    const trap *t = t_at(x, y);
    // A statue that is really a statue trap gets the stronger wording, a hint that it is more than
    // stone.
    const char *manner =
        t && t->kind == STATUE_TRAP ? "信じられないほど生命力に溢れ" : "躍動感に満ち";
    // The species is checked before it indexes mons; an invalid one leaves the name empty.
    const char *who = valid_species(told->species) ? mons[told->species].mname : "";
    pline("%sは彫像にしては%sている．", jtrns_mon(the(who)), manner);
    return true;
}

namespace {

// The engulfer's insides rustle too much to hear through now and then.
bool engulfer_interferes() {
    // Both conditions are needed, since the next step reads the holder's form.
    if (!u_swallowed() || !u.holder) {
        return false;
    }
    const species *f = u.holder->form;
    if (f->mlet != S_VORTEX && f != &mons[PM_AIR_ELEMENTAL]) {
        return false;
    }
    // A healer is disturbed one time in ten, others one time in three. Each call draws anew, so
    // the caller keeps the answer instead of asking twice.
    return role_is(PM_HEALER) ? !rn2(10) : !rn2(3);
}

// The terrain at the square answers: a secret door or corridor found. True when it did.
bool listen_to_wall(int x, int y) {
    // A reference, so that the change of terrain is made in the level itself.
    map_cell &c = level.cells[x][y];
    if (c.terrain == TER_SECRET_DOOR) {
        You_hear("うつろな音を聞いた．隠し%sに違いない！", "扉");
        cvt_sdoor_to_door(&c);
    } else if (c.terrain == TER_SECRET_CORRIDOR) {
        You_hear("うつろな音を聞いた．隠し%sに違いない！", "通路");
        c.terrain = TER_CORRIDOR;
        // The square held up sight while it was a secret corridor; the vision code has to be told
        // that it no longer does.
        unblock_point(x, y);
    } else {
        return false;
    }
    // Runs after the terrain has changed, so that the map shows the door or corridor and not the
    // wall.
    show_or_feel(x, y);
    return true;
}

// Up or down: the floor, the far water, or nothing within reach.
int listen_vertically(int res) {
    // Tested first, so that under water up and down give the same sound.
    if (u_underwater()) {
        You_hear("遠くでバシャバシャという音を聞いた．");
    } else if (u.dz > 0 && can_reach_floor()) {
        // The hero's own square is searched for a corpse or statue first; the floor answers only
        // when neither reports. its_dead may raise res to 1, which is why res is returned.
        if (!its_dead(u.x, u.y, &res)) {
            if (Is_stronghold(&u.level_now)) {
                You_hear("地獄の炎がパチパチ燃えている音を聞いた．");
            } else {
                pline("%sは十分健康のようだ．", surface(u.x, u.y));
            }
        }
    } else {
        // Reached when listening upward, or downward with the floor out of reach; the direction
        // picks which surface is named.
        You("%sに届かない．", u.dz > 0 ? surface(u.x, u.y) : ceiling(u.x, u.y));
    }
    return res;
}

} // namespace

// Gives 1 when the listen costs the move. The target is settled in a fixed order: steed, engulfer,
// floor or ceiling, the hero, then the neighbouring square. Each stage relies on the earlier ones
// having returned.
int apply_stethoscope(object *obj) {
    // Drawn once and kept, because two separate branches below need the same answer. When true,
    // u.holder is not null.
    const bool interference = engulfer_interferes();
    if (!hands_ready()) {
        return 0;
    }
    if (!getdir(nullptr)) {
        return 0;
    }
    // the first listen of a move is free; a second one in the same move costs it
    int res = (moves == stethoscope_last.move && youmonst.movement == stethoscope_last.movement);
    // Stored as soon as a direction is given, whatever is heard. Two listens on turn 50 with 12
    // movement points both times give 0 and then 1; if either number has changed, the later one is
    // free again.
    stethoscope_last.move = moves;
    stethoscope_last.movement = youmonst.movement;

    // Downward from the saddle means the steed, not the floor. A noisy engulfer drowns it out and
    // is reported instead.
    if (u.steed && u.dz > 0) {
        if (interference) {
            pline("%sがじゃまだ．", Monnam(u.holder));
            mstatusline(u.holder);
        } else {
            mstatusline(u.steed);
        }
        return res;
    }
    // From inside, any direction other than the hero's own body meets the engulfer.
    if (u_swallowed() && (u.dx || u.dy || u.dz)) {
        mstatusline(u.holder);
        return res;
    }
    // Only listening to oneself gets this far while swallowed, and the noise turns that into the
    // engulfer's report as well.
    if (u_swallowed() && interference) {
        pline("%sがじゃまをした．", Monnam(u.holder));
        mstatusline(u.holder);
        return res;
    }
    if (u.dz) {
        return listen_vertically(res);
    }
    // Half the listens with a cursed stethoscope end here, still at the price worked out above.
    if (obj->cursed && !rn2(2)) {
        You_hear("自分の心臓の鼓動を聞いた．");
        return res;
    }
    // confdir changes u.dx and u.dy, so it has to come before the test for the hero's own square
    // and before x and y are computed.
    if (hero_stunned() || (hero_confused() && !rn2(5))) {
        confdir();
    }
    if (!u.dx && !u.dy) {
        ustatusline();
        return res;
    }
    const int x = u.x + u.dx, y = u.y + u.dy;
    // Must precede any use of x and y as indexes. It returns 0 and not res, so listening off the
    // map is free even as a second listen.
    if (!isok(x, y)) {
        You_hear("遠くでだれかがタイピングしている音を聞いた．");
        return 0;
    }
    monster *mon = m_at(x, y);
    // A buried monster is passed over, and the square is then treated as if nobody stood there.
    if (mon && !mon->buried) {
        mstatusline(mon);
        // Hearing a hidden monster gives it away; the square is redrawn only where the hero can
        // see it.
        if (mon->hidden) {
            mon->hidden = 0;
            if (in_sight(x, y)) {
                newsym(x, y);
            }
        }
        // The monster was heard but cannot be perceived, so the map gets the mark of an unseen
        // monster.
        if (!canspotmon(mon)) {
            map_invisible(x, y);
        }
        return res;
    }
    // No unburied monster is here, so a remembered mark is out of date. It is removed and the
    // search of the square goes on.
    if (level.cells[x][y].memory & MEM_UNSEEN_MONSTER) {
        unmap_object(x, y);
        newsym(x, y);
        pline_The("見えない怪物は移動してしまったようだ．");
    }
    if (listen_to_wall(x, y)) {
        return res;
    }
    // Last resort, after monsters and hidden passages. A corpse or statue that gives no report
    // falls through to the plain message.
    if (!its_dead(x, y, &res)) {
        pline("別に何も聞こえない．");
    }
    return res;
}

// ================================================================ towel, eye covers and pills

int apply_towel(object *obj) {
    if (!freehand()) {
        You("%sが空いていない！", body_part(BODY_PART_HAND));
        return 0;
    }
    // A towel worn anywhere, for instance over the eyes, has to come off before it can wipe.
    if (obj->worn_mask) {
        You("身につけているものを使うことはできない！");
        return 0;
    }
    // Three equal chances: 2 makes the hands slippery, 1 goes for the face or its cover, and 0
    // falls out of the switch so that the towel wipes as an uncursed one would.
    if (obj->cursed) {
        switch (rn2(3)) {
        case 2: {
            // Read before the timeout is lengthened, since afterwards it would be nonzero in
            // either case and the message could not tell the two apart.
            const bool was_slippery = timeout_of(prop::glib) != 0;
            // Adds 3 to 12 turns to whatever is left.
            incr_itimeout(&u.props[prop::glib].intrinsic, rn2(10) + 3);
            Your("両%sは%s！", body_part(BODY_PART_HAND),
                 was_slippery ? "ますます汚なくなった" : "ぬるぬるになった");
            return 1;
        }
        case 1:
            // Something worn over the eyes shields the face, so the cover suffers instead.
            if (!ublindf) {
                const int old = static_cast<int>(u.creamed);
                const int more = rn2(10) + 3;
                u.creamed += static_cast<uint32_t>(more);
                pline("ゲェー！あなたの%sは%sべとべとになった！", body_part(BODY_PART_FACE),
                      old ? "もっと" : "");
                // Cream and blindness grow by the same amount, so that wiping can take off exactly
                // the cream's share. With 5 turns of other blindness and 7 of cream the timeout is
                // 12, and wiping brings it back to 5.
                make_blinded(timeout_of(prop::blinded) + more, true);
                return 1;
            } else {
                const char *what = ublindf->kind == LENSES ? "レンズ" : "目隠し";
                // A cursed cover cannot be pushed off, so it is merely bent; an uncursed one is
                // taken off and dropped.
                if (ublindf->cursed) {
                    You("%sを押し%sた．", what, rn2(2) ? "歪め" : "曲げ");
                } else {
                    // Keeps hold of the object, so that dropx gets it whatever taking it off does
                    // to ublindf.
                    object *cover = ublindf;
                    You("%sを押しやった．", what);
                    Blindf_off(cover);
                    dropx(cover);
                }
                return 1;
            }
        default:
            break;
        }
    }
    // One use cleans one thing, hands before face; a hero with both dirty needs two applications.
    if (timeout_of(prop::glib)) {
        set_itimeout(&u.props[prop::glib].intrinsic, 0);
        You("%sを拭いた．", makeplural(body_part(BODY_PART_HAND)));
        return 1;
    }
    if (u.creamed) {
        // Takes away only the blindness due to the cream, and not below zero should the timeout
        // have become shorter than the cream count.
        set_itimeout(&u.props[prop::blinded].intrinsic,
                     std::max(0L, timeout_of(prop::blinded) - static_cast<long>(u.creamed)));
        u.creamed = 0;
        // Blindness from another cause is left, so the face is clean but sight does not return.
        if (timeout_of(prop::blinded)) {
            pline("%sはさっぱりした．", body_part(BODY_PART_FACE));
        } else {
            You("汚れを拭きとった．");
            // through the setter, so that the end of the blindness is told
            set_itimeout(&u.props[prop::blinded].intrinsic, 1);
            make_blinded(0, true);
        }
        return 1;
    }
    Your("%sや%sは汚れていない．", makeplural(body_part(BODY_PART_HAND)),
         body_part(BODY_PART_FACE));
    // Nothing was dirty, so no time passes.
    return 0;
}

// Works as a switch on the one eye slot: the piece already worn comes off unless cursed, a
// different piece blocks, and an empty slot takes the new one.
void apply_eye_cover(object *obj) {
    if (obj == ublindf) {
        if (!cursed(obj)) {
            Blindf_off(obj);
        }
    } else if (ublindf) {
        // Names what is already worn, which may be a towel, and not the piece being applied.
        You("もう%sている．", ublindf->kind == TOWEL       ? "タオルを巻い"
                              : ublindf->kind == BLINDFOLD ? "目隠しをつけ"
                                                           : "レンズをつけ");
    } else {
        Blindf_on(obj);
    }
}

namespace {

// Whether the hero knows how to choose the right pill this time.
bool medical_kit_works(const object *kit) {
    bool works;
    if (role_is(PM_HEALER)) {
        works = true;
    } else if (role_is(PM_PRIEST) || role_is(PM_MONK) || role_is(PM_UNDEAD_SLAYER) ||
               role_is(PM_SAMURAI)) {
        // Half the time at once, and a quarter of the rest: 1/2 + 1/2 * 1/4, or 5 in 8.
        works = !rn2(2) || !rn2(4);
    } else {
        // One in four for the remaining roles.
        works = !rn2(4);
    }
    // A curse spoils two pills in three, whatever the role: a healer drops to 1 in 3, an untrained
    // hero to 1 in 12.
    if (kit->cursed && rn2(3)) {
        works = false;
    }
    // A blessing does the reverse: two in three become right choices, and the rest keep the role's
    // odds. An untrained hero gets 2/3 + 1/3 * 1/4, or 3 in 4.
    if (kit->blessed && rn2(3)) {
        works = true;
    }
    return works;
}

// The first of the troubles a good pill cures; each is the timeout the cure ends.
void pill_cures() {
    // The blindness to leave behind, since a pill does not wash the face. With 7 turns of cream
    // this is 8; without cream it is 0.
    const long cream_blind = u.creamed ? static_cast<long>(u.creamed) + 1 : 0;
    if (timeout_of(prop::sick)) {
        // One chain, so a pill ends one trouble and the order sets which. Sickness comes first,
        // and lost hit points are mended only when none of the ailments is present.
        make_sick(0, nullptr, true, SICK_ALL);
    } else if (timeout_of(prop::blinded) > static_cast<long>(u.creamed) + 1) {
        // Entered only when blindness outlasts the cream: at 20 turns with 7 of cream it falls to
        // 8, while at 8 the branch is skipped and the pill goes to the next trouble.
        make_blinded(cream_blind, true);
    } else if (timeout_of(prop::hallucination)) {
        (void)make_hallucinated(0, true, 0);
    } else if (timeout_of(prop::vomiting)) {
        make_vomiting(0, true);
    } else if (timeout_of(prop::confusion)) {
        make_confused(0, true);
    } else if (timeout_of(prop::stunned)) {
        make_stunned(0, true);
    } else if (u.hp < u.hp_max) {
        // Heals 10 to 19 points, held at the maximum.
        u.hp = std::min(u.hp + rn2(10) + 10, u.hp_max);
        You("よくなった気がする．");
        flags.status_dirty = 1;
    } else {
        pline("%s", nothing_happens_text());
    }
}

} // namespace

void apply_medical_kit(object *kit) {
    // Drawn before the kit is opened, so the outcome does not depend on which pill is found.
    const bool works = medical_kit_works(kit);
    // The kit becomes known even if it turns out empty or has no pills.
    discover_object(MEDICAL_KIT, true, true);
    if (!kit->contents) {
        pline("医療用品は入っていないようだ．");
        return;
    }
    // Only the first stack of pills is used; other contents are skipped.
    object *pill = nullptr;
    for (object *o = kit->contents; o; o = o->next) {
        if (o->kind == PILL) {
            pill = o;
            break;
        }
    }
    if (!pill) {
        pline("%sの中には錠剤がまったく見つからない．", yname(kit));
        return;
    }
    // The hero's present form may be unable to swallow it; the pill is then left in the kit.
    if (!is_edible(pill)) {
        You("%sの中にあった白い錠剤は服用できそうもない．", yname(kit));
        return;
    }
    // Settled with the shop before the pill is used up, and only after every refusal above, so
    // that a failed attempt is not charged.
    if (kit->unpaid) {
        check_unpaid(kit);
    }
    // A stack shrinks by one and is weighed again; the last pill is unlinked from the kit before
    // it is freed, so the contents chain never points at freed memory.
    if (pill->quantity > 1) {
        pill->quantity--;
        pill->total_weight = static_cast<uint32_t>(weight(pill));
    } else {
        obj_extract_self(pill);
        obfree(pill, nullptr);
    }
    // A container's weight includes its contents, so this follows the pill's removal.
    kit->total_weight = static_cast<uint32_t>(weight(kit));
    You("%sから白い錠剤を取り出して飲み込んだ．", yname(kit));
    if (works) {
        // A wrong pill does nothing one time in three. Otherwise it sickens a healthy hero for 10
        // to 19 turns, or costs one already sick 10 to 19 hit points.
        pill_cures();
    } else if (!rn2(3)) {
        pline("何も起こらなかったようだ．");
    } else if (!timeout_of(prop::sick)) {
        make_sick(rn2(10) + 10, "毒性のある錠剤", true, SICK_VOMITABLE);
    } else {
        You("体調がますます悪くなった気がする！");
        losehp(rn2(10) + 10, "薬の飲みすぎで", KILLED_BY);
    }
}

// ================================================================ the unicorn horn

int unfixable_trouble_count(bool is_horn) {
    int count = 0;
    if (u_has(prop::stoned)) {
        count++;
    }
    if (u_has(prop::strangled)) {
        count++;
    }
    // Wounded legs are not counted while riding.
    if (hero_wounded_legs() && !u.steed) {
        count++;
    }
    if (u_has(prop::slimed)) {
        count++;
    }
    // A horn can end these timeouts, so they count as beyond cure only when something other than a
    // horn asks. Blindness is not counted in either case.
    if (!is_horn) {
        for (int p :
             {prop::confusion, prop::sick, prop::hallucination, prop::vomiting, prop::stunned}) {
            if (timeout_of(p)) {
                count++;
            }
        }
    }
    return count;
}

namespace {

// Trouble entries: an attribute number 0-5, or one of these ailments.
enum {
    // Numbered from NUM_ATTRS upward, so that a single int can hold either an attribute or an
    // ailment without the two overlapping.
    TROUBLE_SICK = NUM_ATTRS,
    TROUBLE_BLIND,
    TROUBLE_HALLUCINATION,
    TROUBLE_VOMITING,
    TROUBLE_CONFUSED,
    TROUBLE_STUNNED
};
// The six ailments once each, and up to three entries for each attribute; use_unicorn_horn limits
// itself to three so that the array cannot overflow.
constexpr int MAX_TROUBLES = 6 + 3 * NUM_ATTRS;

// A cursed horn harms instead of curing.
void cursed_horn_ill(object *horn) {
    // 1 to 100 turns, added to what is left of the chosen ailment.
    const long extra = rnd(100);
    switch (rn2(6)) {
    case 0:
        // A hero already sick has the time cut to a third plus one, so 30 turns become 11.
        // Otherwise sickness begins with 20 turns plus a draw below constitution.
        make_sick(timeout_of(prop::sick) ? timeout_of(prop::sick) / 3 + 1 : 20 + rn2(acurr(A_CON)),
                  xname(horn), true, SICK_NONVOMITABLE);
        break;
    case 1:
        make_blinded(timeout_of(prop::blinded) + extra, true);
        break;
    case 2:
        // Only a newly confused hero is told; more of the same passes without this message.
        if (!hero_confused()) {
            You("突然%s．", hero_hallucinating() ? "へろへろになった" : "混乱した");
        }
        make_confused(timeout_of(prop::confusion) + extra, true);
        break;
    case 3:
        make_stunned(timeout_of(prop::stunned) + extra, true);
        break;
    // One point is lost from a random attribute.
    case 4:
        (void)adjattrib(rn2(NUM_ATTRS), -1, false);
        break;
    default:
        (void)make_hallucinated(timeout_of(prop::hallucination) + extra, true, 0);
        break;
    }
}

} // namespace

void use_unicorn_horn(object *horn) {
    // horn may be null, for a cure that comes from no horn; every later use of it allows for that.
    // A cursed horn does its harm and cures nothing.
    if (horn && horn->cursed) {
        cursed_horn_ill(horn);
        return;
    }
    // the troubles are the timeouts the horn can end, not a form's or a worn item's state
    int trouble[MAX_TROUBLES];
    // Counts the entries filled in. Each ailment is entered once, each missing attribute point
    // separately.
    int count = 0;
    if (timeout_of(prop::sick)) {
        trouble[count++] = TROUBLE_SICK;
    }
    // Blindness that is only cream on the face is not the horn's to cure.
    if (timeout_of(prop::blinded) > static_cast<long>(u.creamed)) {
        trouble[count++] = TROUBLE_BLIND;
    }
    if (timeout_of(prop::hallucination)) {
        trouble[count++] = TROUBLE_HALLUCINATION;
    }
    if (timeout_of(prop::vomiting)) {
        trouble[count++] = TROUBLE_VOMITING;
    }
    if (timeout_of(prop::confusion)) {
        trouble[count++] = TROUBLE_CONFUSED;
    }
    if (timeout_of(prop::stunned)) {
        trouble[count++] = TROUBLE_STUNNED;
    }
    // Kept apart from count: these troubles cannot be cured here, but they decide how good the
    // final message sounds.
    int unfixable = unfixable_trouble_count(true);
    for (int i = 0; i < NUM_ATTRS; i++) {
        int limit = u.attr_max[i];
        // One point of strength is left out of reach while the hero is weak from hunger.
        if (i == A_STR && u.hunger_state >= WEAK) {
            limit--;
        }
        // At most three points of one attribute can be regained per use, which also keeps the
        // array within its size.
        limit = std::min(limit, u.attr_base[i] + 3);
        // One entry per point. With base 12 and maximum 17 the limit is 15: three entries, and the
        // other two points go to unfixable.
        for (int v = u.attr_base[i]; v < limit; v++) {
            trouble[count++] = i;
        }
        // Covers both what the cap of three cuts off and the point held back by hunger.
        if (u.attr_max[i] > limit) {
            unfixable += u.attr_max[i] - limit;
        }
    }
    if (!count) {
        pline("%s", nothing_happens_text());
        return;
    }
    // A shuffle from the end down, each entry swapped with one at or before it. Without it, a horn
    // that tries only the first entry would always go for sickness before the rest.
    for (int i = count - 1; i > 0; i--) {
        const int j = rn2(i + 1);
        if (j != i) {
            std::swap(trouble[i], trouble[j]);
        }
    }
    // A blessed horn tries every entry once; any other, or none, tries just one.
    const int tries = horn && horn->blessed ? count : 1;
    const int ench = horn ? horn->enchantment : 0;
    // The chance out of ten: 3 without a horn or with no positive enchantment, 4 at +1, 8 at +5,
    // and 9 from +6 on, so that a try can always fail.
    const int chance = !horn || ench <= 0 ? 3 : ench <= 5 ? ench + 3 : 9;
    int cured = 0, restored = 0;
    for (int i = 0; i < tries; i++) {
        // Each entry gets its own draw; a failed one is not tried again in this use.
        if (rn2(10) >= chance) {
            continue;
        }
        switch (trouble[i]) {
        case TROUBLE_SICK:
            make_sick(0, nullptr, true, SICK_ALL);
            cured++;
            break;
        case TROUBLE_BLIND:
            // Sets the timeout to the cream's share instead of zero, since the face is still
            // dirty.
            make_blinded(u.creamed, true);
            cured++;
            break;
        case TROUBLE_HALLUCINATION:
            (void)make_hallucinated(0, true, 0);
            cured++;
            break;
        case TROUBLE_VOMITING:
            make_vomiting(0, true);
            cured++;
            break;
        case TROUBLE_CONFUSED:
            make_confused(0, true);
            cured++;
            break;
        case TROUBLE_STUNNED:
            make_stunned(0, true);
            cured++;
            break;
        default:
            // Guards the index: anything that is not an ailment must be an attribute number.
            if (trouble[i] < 0 || trouble[i] >= NUM_ATTRS) {
                panic("use_unicorn_horn: bad trouble? (%d)", trouble[i]);
            }
            // Raises the base by one per entry; the limit used in building the list keeps it from
            // passing the maximum.
            u.attr_base[trouble[i]]++;
            restored++;
            break;
        }
    }
    if (restored) {
        // The stronger word needs every listed trouble cured and nothing unfixable. Three listed
        // and three cured with one unfixable gives 3 against 4, so the weaker one.
        pline("気分が%sよくなった！", cured + restored == count + unfixable ? "とても" : "より");
    } else if (!cured) {
        // When ailments were cured but no attribute rose, neither message is printed here.
        pline("何も起きなかったようだ．");
    }
    if (cured || restored) {
        flags.status_dirty = 1;
    }
}

// ================================================================ tins and grease

bool tinnable(object *corpse) {
    // The species is checked before it indexes mons, and a creature without nutrition cannot be
    // canned.
    return corpse->kind == CORPSE && !corpse->eaten && !is_drained(corpse) &&
           valid_species(corpse->species) && mons[corpse->species].cnutrit;
}

namespace {} // namespace

void use_tinning_kit(object *kit) {
    // The enchantment serves as the number of tins left.
    if (kit->enchantment <= 0) {
        pline("缶詰を作るための缶が切れたようだ．");
        return;
    }
    static const char tinnables[] = {FLOOR_CODE, FOOD_CLASS, 0};
    object *corpse = getobj(tinnables, "tin");
    // Besides null, getobj can answer with placeholder objects that are not real items; they must
    // not reach the corpse checks.
    if (!corpse || corpse == &thisplace || corpse == &zeroobj) {
        return;
    }
    // tinnable would refuse these too; they are tested first to give the more exact reason.
    if (corpse->kind == CORPSE && (corpse->eaten || is_drained(corpse))) {
        You("食べかけのものを缶詰にすることはできない．");
        return;
    }
    if (!tinnable(corpse)) {
        You("それは缶詰にすることはできない！");
        return;
    }
    const int pm = corpse->species;
    // Handling the corpse barehanded turns the hero to stone, unless resistant or gloved.
    if (touch_petrifies(pm) && !hero_resists_stoning() && !uarmg) {
        char cause[TEXT_SIZE];
        const char *name = jtrns_mon(mons[pm].mname);
        if (poly_when_stoned(hero_form())) {
            You("小手なしで%sを缶詰にしようとした．", name);
        } else {
            pline("%sを小手なしで缶詰にするのは致命的な間違いだ．．．", name);
        }
        std::snprintf(cause, sizeof cause, "小手をつけずに%sを缶詰にしようとして", name);
        // Should the hero come through this and the call return, the canning carries on below.
        instapetrify(cause);
    }
    // A Rider's corpse revives instead. This comes before the charge is taken, so the kit loses no
    // tin.
    if (is_rider(&mons[pm])) {
        (void)revive_corpse(corpse, false);
        verbalize("そうだ．．．しかし「戦争」は敵に安らぎを与えぬ．．．");
        return;
    }
    // Taken only once nothing can refuse the corpse any more.
    consume_obj_charge(kit, true);
    object *can = mksobj(TIN, false, false);
    if (!can) {
        impossible("Tinning failed.");
        return;
    }
    can->species = pm;
    // The tin takes its curse or blessing from the kit, not from the corpse.
    can->cursed = kit->cursed;
    can->blessed = kit->blessed;
    // The hero made the tin, so its details are known from the start.
    can->detail_known = 1;
    can->enchantment = -1; // made at home
    // Weighed after the species is set, so that the weight fits the finished tin.
    can->total_weight = static_cast<uint32_t>(weight(can));
    // Canning counts in the species' eaten tally, which stops at 255.
    if (mvitals[pm].eaten < 255) {
        mvitals[pm].eaten++;
    }
    // A corpse carried by a monster is taken through its carrier; one in the pack or on the floor
    // goes through use_up_one.
    if (corpse->place == OBJ_MINVENT) {
        m_useup(corpse->link.carrier, corpse);
    } else {
        // the shop's own corpse, carried unpaid or lying on its floor, is bought by canning it
        const bool bought = corpse->place == OBJ_INVENT
                                ? corpse->unpaid
                                : costly_spot(corpse->x, corpse->y) && !corpse->free_of_charge;
        if (bought) {
            // The shopkeeper speaks before the corpse is used up, while its owner and place can
            // still be read.
            verbalize("缶詰にしたのなら買ってもらうよ！");
        }
        use_up_one(corpse);
    }
    (void)hold_another_object(can, "缶詰にできたが，%sを持つことができない．", doname(can),
                              nullptr);
}

namespace {

// The can leaves the hero's hands, so callers return straight afterwards and do not touch it
// again.
void grease_slips(object *can) {
    pline("%sはあなたの%sから滑り落ちた．", xname(can), body_part(BODY_PART_FINGER));
    dropx(can);
}

} // namespace

void use_grease(object *can) {
    // Hands that are already slippery lose the can at once, without spending a charge.
    if (timeout_of(prop::glib)) {
        grease_slips(can);
        return;
    }
    if (can->enchantment <= 0) {
        // Sounds certain only when the hero knows the charges.
        pline(can->detail_known ? "%sは空っぽだ．" : "%sは空っぽのようだ．", xname(can));
        win_update_inventory();
        return;
    }
    // A cursed can or a fumbling hero loses grip half the time, and here the charge is wasted as
    // well.
    if ((can->cursed || hero_fumbling()) && !rn2(2)) {
        consume_obj_charge(can, true);
        grease_slips(can);
        return;
    }
    // the coins stay out of it: gold lives in the purse, and coins taken from it to be
    // greased would come back to it no more
    static const char greasables[] = {
        ANY_CLASS_CODE, HANDS_CODE, WEAPON_CLASS, ARMOR_CLASS,  RING_CLASS,
        AMULET_CLASS,   TOOL_CLASS, FOOD_CLASS,   POTION_CLASS, SCROLL_CLASS,
        SPBOOK_CLASS,   WAND_CLASS, GEM_CLASS,    ROCK_CLASS,   BALL_CLASS,
        CHAIN_CLASS,    0};
    object *target = getobj(greasables, "grease");
    // zeroobj is let through on purpose: it stands for the hero's bare hands and is handled
    // further down.
    if (!target || target == &thisplace) {
        return;
    }
    // Armour under a cloak cannot be reached. The first name is copied, so that the second call of
    // xname cannot disturb it.
    if (target == uarm && uarmc) {
        char armour[TEXT_SIZE];
        copy_text(armour, sizeof armour, xname(uarm));
        You("%sに脂を塗るには%sをはずす必要がある．", armour, xname(uarmc));
        return;
    }
    // The shirt is covered by a cloak, by body armour or by both; the text lists whichever are
    // worn and puts the joining word in only when there are two.
    if (target == uarmu && (uarmc || uarm)) {
        char shirt[TEXT_SIZE], cover[TEXT_SIZE] = "";
        copy_text(shirt, sizeof shirt, xname(uarmu));
        if (uarmc) {
            append_text(cover, sizeof cover, xname(uarmc));
        }
        if (uarmc && uarm) {
            append_text(cover, sizeof cover, "と");
        }
        if (uarm) {
            append_text(cover, sizeof cover, xname(uarm));
        }
        You("%sに脂を塗るには%sをはずす必要がある．", shirt, cover);
        return;
    }
    // Spent after all the refusals, so a covered garment costs nothing.
    consume_obj_charge(can, true);
    if (target == &zeroobj) {
        // Greasing the fingers makes them slippery for 1 to 15 more turns, so that the next use of
        // the can hits the check at the top.
        incr_itimeout(&u.props[prop::glib].intrinsic, rnd(15));
        You("自分の%sに脂を塗った．", makeplural(body_part(BODY_PART_FINGER)));
    } else {
        You("%sに脂を丹念に塗った．", yname(target));
        target->greased = 1;
        // A cursed can greases the target and also soils the hands, if the hero's form has any.
        if (can->cursed && !hero_handless()) {
            incr_itimeout(&u.props[prop::glib].intrinsic, rnd(15));
            Your("%sまで脂まみれになってしまった．", makeplural(body_part(BODY_PART_HAND)));
        }
    }
    win_update_inventory();
}

// ================================================================ the small tools

void apply_fire_mode(object *gun) {
    const char *word;
    // Only the assault rifle has a burst: its presses go automatic, burst, single, automatic.
    // Other guns switch between automatic and single.
    if (gun->kind == ASSAULT_RIFLE) {
        gun->alt_mode = gun->alt_mode == FIRE_AUTOMATIC ? FIRE_BURST
                        : gun->alt_mode == FIRE_BURST   ? FIRE_SINGLE
                                                        : FIRE_AUTOMATIC;
    } else {
        gun->alt_mode = gun->alt_mode == FIRE_AUTOMATIC ? FIRE_SINGLE : FIRE_AUTOMATIC;
    }
    // Read after the change, so the message names the new mode.
    switch (gun->alt_mode) {
    case FIRE_SINGLE:
        word = "単射";
        break;
    case FIRE_BURST:
        word = "制限点射";
        break;
    default:
        word = "連射";
        break;
    }
    You("%sのセレクターを%sモードに変更した．", yname(gun), word);
}

void apply_grenade(object *grenade) {
    // Here the locked field marks a grenade whose fuse is already running.
    if (grenade->locked) {
        pline("既に秒読み段階に入っている！");
        return;
    }
    // one of a stack is armed alone, and takes a letter of its own
    object *one = grenade->quantity > 1 ? splitobj(grenade, 1) : grenade;
    You("%sの安全ピンを抜いた．", yname(one));
    // Armed before it is put back, so that the grenade is already live if the pack has no room and
    // it falls.
    arm_bomb(one, true);
    if (one != grenade) {
        // The split grenade is taken off the inventory chain first, because hold_another_object
        // adds it again and an object may be linked only once. It may end up on the floor, so one
        // is not used afterwards.
        freeinv(one);
        (void)hold_another_object(one, "あなたは%sを落した！", doname(one), nullptr);
    }
}

int apply_camera(object *camera) {
    if (u_underwater()) {
        pline("水中でのカメラの使用は保証の対象外となります．");
        return 0;
    }
    // Backing out of the direction costs neither time nor a charge.
    if (!getdir(nullptr)) {
        return 0;
    }
    // Pressing the button of an empty camera still takes the move.
    if (camera->enchantment <= 0) {
        pline("%s", nothing_happens_text());
        return 1;
    }
    consume_obj_charge(camera, true);
    // Half the time a cursed camera flashes the hero, whatever direction was given.
    if (camera->cursed && !rn2(2)) {
        (void)zapyourself(camera, true);
    } else if (u_swallowed()) {
        You("%sの%sの写真を撮った．", mon_nam(u.holder), mbodypart(u.holder, BODY_PART_STOMACH));
    } else if (u.dz) {
        You("%sの写真を撮った．", u.dz > 0 ? surface(u.x, u.y) : ceiling(u.x, u.y));
    } else if (!u.dx && !u.dy) {
        (void)zapyourself(camera, true);
    } else {
        // bhit is handed the address of this copy, so camera itself still points at the object if
        // bhit changes the pointer.
        object *flash = camera;
        if (monster *mon = bhit(u.dx, u.dy, 80, FLASHED_LIGHT, nullptr, nullptr, &flash)) {
            // A carried object has no floor position of its own, so the flash is given the hero's
            // square as the place it came from.
            camera->x = u.x;
            camera->y = u.y;
            (void)flash_hits_mon(mon, camera);
        }
    }
    return 1;
}

namespace {

// Booze, juice, acid, oil or water: nothing that sickens and nothing magical.
void plain_drink(object *potion) {
    // Draws again from the range between booze and water until the kind passes; only the kind
    // changes, not the object.
    while (potion->kind == POT_SICKNESS || objects_flag(potion->kind, KF_MAGICAL)) {
        potion->kind = static_cast<int16_t>(rnd_class(POT_BOOZE, POT_WATER));
    }
}

} // namespace

void apply_horn_of_plenty(object *horn) {
    if (horn->enchantment <= 0) {
        pline("%s", nothing_happens_text());
        return;
    }
    consume_obj_charge(horn, true);
    object *food;
    const char *what;
    // One charge in thirteen pours out a drink, the rest food.
    if (!rn2(13)) {
        food = mkobj(POTION_CLASS, false);
        plain_drink(food);
        what = "薬";
    } else {
        food = mkobj(FOOD_CLASS, false);
        // One food ration in seven becomes royal jelly instead.
        if (food->kind == FOOD_RATION && !rn2(7)) {
            food->kind = LUMP_OF_ROYAL_JELLY;
        }
        what = "食べ物";
    }
    pline("%sが飛び出てきた．", what);
    // The gift takes on the horn's own curse or blessing, replacing whatever it was created with.
    food->blessed = horn->blessed;
    food->cursed = horn->cursed;
    // The kind may have been changed after creation, so the weight is worked out again.
    food->total_weight = static_cast<uint32_t>(weight(food));
    const int terrain = level.cells[u.x][u.y].terrain;
    // Used only if the hero cannot hold the item. The engulfer is asked about first; then the
    // water and air levels and certain terrain make it drift away, and elsewhere it falls to the
    // floor.
    const char *drop_fmt = u_swallowed() ? "おっと！%sを取りそこねた！"
                           : Is_waterlevel(&u.level_now) || Is_airlevel(&u.level_now) ||
                                   terrain <= TER_LAVA || terrain >= TER_ICE
                               ? "おっと！%sはあなたを離れて漂っていった！"
                               : "おっと！%sを床に落とした！";
    (void)hold_another_object(food, drop_fmt, xname(food), nullptr);
    discover_object(HORN_OF_PLENTY, true, true);
}

void apply_leaf(object *leaf) {
    // Without a blessing the leaf is no more than an ordinary whistle.
    if (!leaf->blessed) {
        use_whistle(leaf);
        return;
    }
    use_magic_whistle(leaf);
    // One magical use in 49 ends the blessing, after the whistle has had its effect.
    if (!rn2(49)) {
        // A blind hero sees no glow and so is not told that the blessing has gone.
        if (!hero_blind()) {
            char owner[TEXT_SIZE];
            pline("%s%sは%s輝いた．", shk_your(owner, leaf), xname(leaf),
                  jconj_adj(hcolor("茶色の")));
            leaf->bless_known = 1;
        }
        // Done after the message, so that the leaf is named as it was before the change.
        unbless(leaf);
    }
}

void apply_tin_opener(object *opener) {
    // Opens nothing itself: the hero is told how tins are emptied, and the longer hints depend on
    // verbosity and on the opener being wielded.
    if (!carrying(TIN)) {
        You("缶を持っていない．");
        return;
    }
    pline("中身を食べるか，捨てるかしないと缶を空にできない．");
    if (flags.verbose) {
        pline("食べるには，'e'コマンドを使えばよい．");
    }
    if (opener != uwep) {
        pline("缶切りを装備していれば，ずっと簡単に開けることができる．");
    }
}

// Prints a remark and changes nothing; the argument is there to match the other handlers.
void apply_spoon(object *spoon) {
    (void)spoon;
    pline("それは素晴らしく巧妙に作られたアンティークなスプーンだ．あなたは何に使いたいですか？");
}

// ================================================================ gray stones and rubbing

namespace {

// Walks the pack's own chain and not the insides of containers, so something put into a bag counts
// as gone. Id 0 means no object and gives null.
object *carried_by_id(uint32_t id) {
    if (!id) {
        return nullptr;
    }
    for (object *o = invent; o; o = o->next) {
        if (o->id == id) {
            return o;
        }
    }
    return nullptr;
}

// What the rubbing leaves on the stone: scratches, a streak, or nothing to see.
enum rub_mark { RUB_NOTHING, RUB_SCRATCHES, RUB_STREAK };

// colour may be null. Scratches are then told without one, while a streak without a colour is
// nothing to see and falls back to the rubbing sound.
void tell_rub_mark(rub_mark mark, const char *colour) {
    if (mark == RUB_SCRATCHES) {
        You("%sこすり跡を石につけた．", colour ? colour : "");
    } else if (mark == RUB_STREAK && colour) {
        pline("石に%s筋がついた．", colour);
    } else {
        pline("「ゴシ，ゴシ」");
    }
}

// Null when the object's colour lies outside the table, which tell_rub_mark accepts.
const char *colour_word(const object *obj) {
    const int c = objects[obj->kind].colour;
    return c >= 0 && c < NUM_OBJ_COLORS ? c_obj_colors[c] : nullptr;
}

// Water within reach for the whetstone; tells why not and false when there is none.
bool whetstone_water() {
    const int t = level.cells[u.x][u.y].terrain;
    // A fountain, sink or toilet serves as well as open water.
    if (!is_pool(u.x, u.y) && t != TER_FOUNTAIN && t != TER_SINK && t != TER_TOILET) {
        // Bottled water is never used; a hero known to carry some only gets a different refusal.
        if (carrying(POT_WATER) && kind_known(POT_WATER)) {
            pline("それをするために瓶詰めの水を無駄遣いするのはよくない．");
        } else {
            pline("それを使うには水が必要だ．");
        }
        return false;
    }
    // levitation the hero can end at will lets him down to the water; a floating form cannot
    const bool floating = (hero_levitating() && !levitates_at_will()) || hero_form_floats();
    // Being under water counts as reaching it, however the hero floats.
    if (floating && !u_underwater()) {
        You("水に届かない．");
        return false;
    }
    return true;
}

bool sharpenable_material(const object *obj) {
    const int m = objects_material(obj->kind);
    // A range test that depends on the order of the material constants: all from iron to mithril
    // must stay next to each other.
    return m >= MAT_IRON && m <= MAT_MITHRIL;
}

// The checks fall into two groups. Those on the hero's own state and on water clear any earlier
// work; those on the chosen object and stone return without touching it, so a wrong choice does
// not lose work that could be resumed.
void start_sharpening(object *stone, object *obj) {
    // 130 to 190 in steps of five, with luck shifting the draw. It is used only when fresh work
    // begins, not on resuming.
    int work = rnl(13) * 5 + 130;
    if (u.holder && !u_swallowed() && sticks(hero_form())) {
        You("まず最初に%sから出なければならない．", mon_nam(u.holder));
        reset_whetstone();
        return;
    }
    if (uwep && welded(uwep)) {
        You("両手を開ける必要がある．");
        reset_whetstone();
        return;
    }
    if (hero_handless()) {
        pline("あなたの%sでは%sを扱うことができない．", makeplural(body_part(BODY_PART_HAND)),
              an(xname(stone)));
        reset_whetstone();
        return;
    }
    if (verysmall(hero_form())) {
        You("小さすぎて%sを有効に使うことができない．", an(xname(stone)));
        reset_whetstone();
        return;
    }
    if (!whetstone_water()) {
        reset_whetstone();
        return;
    }
    // Both ids must match the stored ones. The old turns_left is kept, and the effects of the
    // fountain, sink or toilet are not set off again.
    if (whetstoneinfo.object == obj->id && whetstoneinfo.stone == stone->id &&
        carried_by_id(obj->id) && carried_by_id(stone->id)) {
        You("%sを%sのを再開した．", yname(obj), "研ぐ");
        set_occupation(set_whetstone, "研ぐ", 0);
        return;
    }
    // This pair of lenses is a single object but is spoken of in the plural; the flag only affects
    // wording.
    const bool lenses = obj->artifact == ART_EYES_OF_THE_OVERWORLD;
    const int dir = objects_direction(obj->kind);
    // A weapon or weapon-like tool that pierces or slashes; digging picks are let in by their
    // skill.
    const bool edged =
        (obj->class_code == WEAPON_CLASS || is_weptool(obj)) &&
        (objects[obj->kind].skill == skill::pick_axe || (dir & PIERCE) || (dir & SLASH));
    if (!edged) {
        pline("%sは十分に鋭い．", obj->quantity > 1 || lenses ? "それら" : "それ");
        return;
    }
    if (stone->quantity > 1) {
        pline("%sはひとつだけのほうがより使いやすい．", singular(stone, xname));
        return;
    }
    if (obj->quantity > 1) {
        You("一回につき%sをひとつの%sに対してしか使うことができない．", the(xname(stone)),
            obj->class_code == WEAPON_CLASS ? "武器" : "道具");
        return;
    }
    if (!sharpenable_material(obj)) {
        pline("それは%sの%sを駄目にしてしまうだろう．", materialnm[objects_material(obj->kind)],
              xname(obj));
        return;
    }
    // There must be erosion or a known negative enchantment to mend. An unidentified object with a
    // hidden minus is refused in the same words as a sharp one.
    if (!obj->erosion && !(obj->detail_known && obj->enchantment < 0)) {
        pline("それ%sは十分鋭い切っ先を持っている%s．", lenses ? "ら" : "",
              hero_blind() ? "ような気がする" : "ように見える");
        return;
    }
    // The span becomes 260 to 380.
    if (stone->cursed) {
        work *= 2;
    }
    // Ids are stored instead of pointers, because either object may be used up or dropped during
    // the many turns of work.
    whetstoneinfo.object = obj->id;
    whetstoneinfo.stone = stone->id;
    whetstoneinfo.turns_left = work;
    You("%sを研ぎ始めた．", yname(obj));
    set_occupation(set_whetstone, "研ぐ", 0);
    // These effects come once, when the work starts; plain water has none.
    switch (level.cells[u.x][u.y].terrain) {
    case TER_FOUNTAIN:
        whetstone_fountain_effects(obj);
        break;
    case TER_SINK:
        whetstone_sink_effects(obj);
        break;
    case TER_TOILET:
        whetstone_toilet_effects(obj);
        break;
    default:
        break;
    }
    // the sink's waste may have turned the object into another: nothing left to sharpen
    if (!carried_by_id(whetstoneinfo.object)) {
        reset_whetstone();
        stop_occupation();
    }
}

// The rubbing itself, once the object is chosen.
void rub_on_stone(object *stone, object *obj) {
    // A single stone cannot rub itself, but with two or more in the stack one can be rubbed on
    // another.
    if (obj == stone && obj->quantity == 1) {
        You("%sをそれ自体でこすることはできない．", the(xname(obj)));
        return;
    }
    // A cursed touchstone may shatter a gem, though gray stones are exempt and obj_resists can
    // save the others. This precedes the blindness test, so it happens to a blind hero too.
    if (stone->kind == TOUCHSTONE && stone->cursed && obj->class_code == GEM_CLASS &&
        !is_gray_stone(obj->kind) && !obj_resists(obj, 80, 100)) {
        if (hero_blind()) {
            You("何かが粉々になるのを感じた．");
        } else if (hero_hallucinating()) {
            pline("ワーォ！なんてきれいな破片なんだ．");
        } else {
            pline("強くこすりすぎて%s%sは粉々になってしまった．", the(xname(obj)),
                  obj->quantity > 1 ? "のひとつ" : "");
        }
        // Takes one of the stack, as the message says.
        useup(obj);
        return;
    }
    // Blind or hallucinating heroes leave here or just below, so they cannot begin sharpening.
    // Becoming so later only slows or disturbs the work under way in set_whetstone.
    if (hero_blind()) {
        pline("「ゴシ，ゴシ」");
        return;
    }
    if (hero_hallucinating()) {
        pline("ワーォ！フラクタル模様だ！");
        return;
    }
    const bool touchstone = stone->kind == TOUCHSTONE;
    switch (obj->class_code) {
    case GEM_CLASS:
    case RING_CLASS:
        // Any stone but a touchstone is scratched and tells nothing about the gem.
        if (!touchstone) {
            tell_rub_mark(RUB_SCRATCHES, colour_word(obj));
            return;
        }
        // The gem is identified by a blessed touchstone in anyone's hands, or by an uncursed one
        // when an archeologist or gnome rubs. Rings never are.
        if (obj->class_code == GEM_CLASS &&
            (stone->blessed ||
             (!stone->cursed && (role_is(PM_ARCHEOLOGIST) || urace.malenum == PM_GNOME)))) {
            discover_object(TOUCHSTONE, true, false);
            discover_object(obj->kind, true, false);
            prinv(nullptr, obj, 0);
            return;
        }
        // Glass leaves colourless scratches and real gems a coloured streak, so the test tells
        // them apart even when it does not identify.
        if (objects_material(obj->kind) == MAT_GLASS) {
            tell_rub_mark(RUB_SCRATCHES, nullptr);
        } else {
            tell_rub_mark(RUB_STREAK, colour_word(obj));
        }
        return;
    case WEAPON_CLASS:
    case TOOL_CLASS:
        // Any stone may be tried on a weapon or tool; only at the end does set_whetstone find out
        // whether it was a whetstone.
        start_sharpening(stone, obj);
        return;
    default:
        break;
    }
    // Other classes are judged by material alone.
    switch (objects_material(obj->kind)) {
    case MAT_LIQUID:
        if (obj->detail_known) {
            pline("%sは少し濡れた．", xname(stone));
        } else {
            You("これは砥石だと思った？");
        }
        return;
    case MAT_WAX:
        tell_rub_mark(RUB_STREAK, "蝋の");
        return;
    case MAT_CLOTH:
        pline("%sはさらにつやが出たように見える．", xname(stone));
        return;
    case MAT_WOOD:
        tell_rub_mark(RUB_STREAK, "おがくずのような");
        return;
    case MAT_SILVER:
        tell_rub_mark(RUB_SCRATCHES, "銀色の");
        return;
    case MAT_GOLD:
        tell_rub_mark(RUB_SCRATCHES, "金色の");
        return;
    default:
        // Flimsy things leave their colour behind; the hard remainder scratches an ordinary stone
        // but leaves no mark on a touchstone.
        if (flimsy(obj)) {
            tell_rub_mark(RUB_STREAK, colour_word(obj));
        } else if (!touchstone) {
            tell_rub_mark(RUB_SCRATCHES, nullptr);
        } else {
            tell_rub_mark(RUB_NOTHING, nullptr);
        }
        return;
    }
}

} // namespace

void reset_whetstone() {
    whetstoneinfo = whetstone_work{};
}

// Called once a turn as the occupation; 1 keeps it going. The pack is searched anew each time, so
// a lost object or stone ends the work instead of being used through an old pointer.
int set_whetstone() {
    if (!whetstoneinfo.object) {
        reset_whetstone();
        return 0;
    }
    object *obj = carried_by_id(whetstoneinfo.object);
    object *stone = carried_by_id(whetstoneinfo.stone);
    if (!obj || !stone) {
        // the missing one may be gone from the game altogether: then it is named by its part
        object *missing = find_oid(!obj ? whetstoneinfo.object : whetstoneinfo.stone);
        You("%sをセットしていないようだ．", missing ? yname(missing) : !obj ? "研ぐもの" : "砥石");
        reset_whetstone();
        return 0;
    }
    // A healthy, sighted hero takes off three a turn, this one and two extra, so 130 is finished
    // on the 44th call.
    if (--whetstoneinfo.turns_left > 0) {
        int extra = hero_blind() ? 1 : 2;
        // Each handicap takes one from the extra: a confused hero works at two a turn, a blind and
        // confused one at one. It never drops below one, so the work always ends.
        extra -= hero_fumbling() + hero_confused() + hero_stunned() + hero_hallucinating();
        if (extra > 0) {
            whetstoneinfo.turns_left = std::max(0, whetstoneinfo.turns_left - extra);
        }
        return 1;
    }
    // One chance in this many: 4 as a rule, 3 with a blessed stone, 6 with a cursed one, and 3
    // more for an artifact, so 9 for an artifact on a cursed stone.
    const int die = 4 + 2 * stone->cursed - stone->blessed + 3 * (obj->artifact != 0);
    // A stone of another kind fails whatever the draw, and only after the full time has been
    // spent.
    if (rn2(die) || stone->kind != WHETSTONE) {
        if (hero_hallucinating()) {
            pline("この%sは欠陥品に間違いない！", xname(stone));
        } else if (hero_blind()) {
            pline("フゥ！これは難しいな！");
        } else {
            pline("努力の割には目に見えるような効果はないようだ．");
        }
        reset_whetstone();
        return 0;
    }
    // One step per session, and erosion goes first: a rusty -2 sword has to lose its rust before a
    // later session can bring it to -1.
    if (obj->erosion) {
        obj->erosion--;
        pline("%sは%s輝いた．", Yname2(obj), hero_blind() ? "たぶん" : obj->erosion ? "少し" : "");
    } else if (obj->enchantment < 0) {
        obj->enchantment++;
        pline("%sは%s鋭くなった%s．", Yname2(obj), obj->enchantment < 0 ? "だいぶ" : "ますます",
              hero_blind() ? "と感じる" : "ように見える");
    }
    // Only success reveals the stone's kind.
    discover_object(WHETSTONE, true, true);
    reset_whetstone();
    return 0;
}

void use_stone(object *stone) {
    // A blind hero cannot learn the stone's looks, which also keeps the full list of objects on
    // offer below.
    if (!hero_blind()) {
        stone->look_known = 1;
    }
    static const char any_object[] = {COIN_CLASS,
                                      ANY_CLASS_CODE,
                                      WEAPON_CLASS,
                                      ARMOR_CLASS,
                                      RING_CLASS,
                                      AMULET_CLASS,
                                      TOOL_CLASS,
                                      FOOD_CLASS,
                                      POTION_CLASS,
                                      SCROLL_CLASS,
                                      SPBOOK_CLASS,
                                      WAND_CLASS,
                                      GEM_CLASS,
                                      ROCK_CLASS,
                                      BALL_CLASS,
                                      CHAIN_CLASS,
                                      0};
    static const char gems_only[] = {HANDS_CODE, GEM_CLASS, 0};
    // Once the touchstone is recognised, only gems are suggested; until then everything is, coins
    // included.
    const bool knows_touchstone =
        stone->kind == TOUCHSTONE && stone->look_known && kind_known(TOUCHSTONE);
    object *obj = getobj(knows_touchstone ? gems_only : any_object, "rub on the stone");
    if (!obj || obj == &thisplace) {
        return;
    }
    // Bare hands were chosen: a sound and nothing more, and no object reaches rub_on_stone.
    if (obj == &zeroobj) {
        pline("「ゴシ，ゴシ」");
        return;
    }
    if (obj->class_code == COIN_CLASS) {
        // the coins never leave the purse: only a likeness of them is rubbed
        u.gold += obj->quantity;
        flags.status_dirty = 1;
        rub_on_stone(stone, obj);
        // rub_on_stone neither keeps nor frees coins, so the stand-alone object is released here,
        // after its last use.
        dealloc_obj(obj);
        return;
    }
    rub_on_stone(stone, obj);
}

int dorub() {
    static const char rubbables[] = {TOOL_CLASS, GEM_CLASS, 0};
    object *obj = getobj(rubbables, "rub");
    if (!obj || obj == &thisplace || obj == &zeroobj) {
        return 0;
    }
    // Gray stones go to the stone handler and take the move; other gems cannot be rubbed this way
    // and cost nothing.
    if (obj->class_code == GEM_CLASS) {
        if (is_gray_stone(obj->kind)) {
            use_stone(obj);
            return 1;
        }
        pline("残念．使い方がわからない．");
        return 0;
    }
    // A tool has to be in hand. If it cannot be wielded, the command ends without using time.
    if (obj != uwep && !wield_tool(obj, "rub")) {
        return 0;
    }
    if (obj->kind == MAGIC_LAMP) {
        // One rub in three frees the djinni, as long as the lamp still has its charge.
        if (obj->enchantment > 0 && !rn2(3)) {
            // The shop's fee is settled while the object is still a magic lamp, before it is
            // turned into an ordinary one.
            check_unpaid_usage(obj, true);
            djinni_from_bottle(obj);
            discover_object(MAGIC_LAMP, true, true);
            // The djinni is gone, so the lamp goes on as an oil lamp with 1000 to 1499 turns of
            // fuel.
            obj->kind = OIL_LAMP;
            obj->enchantment = 0;
            obj->age = rn2(500) + 1000;
            // A lamp that was alight must now burn its oil, so burning is started afresh with the
            // new age.
            if (obj->lit) {
                begin_burn(obj, true);
            }
            win_update_inventory();
        } else if (rn2(2)) {
            pline("%s", hero_blind() ? nothing_happens_text() : "けむりが舞いあがった．");
        } else {
            pline("%s", nothing_happens_text());
        }
        return 1;
    }
    if (obj->kind == BRASS_LANTERN) {
        pline("電気ランプをこすっても意味はないと思うが．．．");
        pline("やっぱり，何も面白いことは起きなかった．");
        return 1;
    }
    // Any other tool, once wielded, uses up the move without effect.
    pline("%s", nothing_happens_text());
    return 1;
}
