// Fountains: drinking from them and dipping into them, what lives in their water, and their
// drying up, which the town watch resents.
#include "magic/fountain.h"

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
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
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// The cell is returned by reference, so a write through it changes the level itself. It is looked
// up from the hero's position at the time of the call; a kept reference does not follow the hero.
map_cell &here() {
    return level.cells[u.x][u.y];
}

// viz_array is indexed by row first, [y][x], the reverse of level.cells and the monster grid. With
// no array the answer is false, so no monster counts as a witness.
bool could_see(int x, int y) {
    return viz_array && (viz_array[y][x] & COULD_SEE);
}

// Told in place of snakes or a demon when their species is gone.
void bubbling() {
    pline("泉は突然激しく泡だち，やがて静かになった．");
}

// Turns the square into plain floor. Clearing info drops the looted and warned bits, and clearing
// horizontal drops the mark that drinkfountain reads as magic. The terrain is not tested here, so
// callers must already know that the square is a fountain. The count is lowered only while above
// zero.
void fountain_gone(int x, int y) {
    map_cell &c = level.cells[x][y];
    c.terrain = TER_ROOM;
    c.info = 0;
    c.horizontal = 0;
    newsym(x, y);
    if (level.flags.fountain_count) {
        level.flags.fountain_count--;
    }
}

// Callback of do_clear_area, run for one square at a time; arg must point to the int in
// dogushforth that counts the new pools. Only squares with an even x + y qualify, which gives a
// checkerboard, and the hero's own square is left out. The chance falls with distance: at distance
// 1 rn2(2) lets one in two through, at distance 3 rn2(4) lets one in four through.
void gush(int x, int y, void *arg) {
    int *poolcnt = static_cast<int *>(arg);
    if (((x + y) % 2) || (x == u.x && y == u.y) || rn2(1 + distmin(u.x, u.y, x, y)) ||
        level.cells[x][y].terrain != TER_ROOM || sobj_at(BOULDER, x, y) || nexttodoor(x, y)) {
        return;
    }
    // A trap has to be removed before water can take its place; where delfloortrap refuses, the
    // square stays as it is.
    if (trap *t = t_at(x, y); t && !delfloortrap(t)) {
        return;
    }
    // The count rises only after every test has passed, so the text comes once, with the first
    // pool, and a count still at zero tells dogushforth that nothing was flooded.
    if (!(*poolcnt)++) {
        pline("泉から水がどどっと溢れ出た！");
    }
    // The terrain changes first, so that what follows meets a square that is already water: the
    // engraving goes, the objects get wet, and a monster that is not buried is handed to
    // minliquid.
    level.cells[x][y].terrain = TER_POOL;
    del_engr_at(x, y);
    water_damage(level.object_grid[x][y], false, true);
    monster *m = level.monster_grid[x][y];
    if (m && !m->buried) {
        (void)minliquid(m);
    } else {
        newsym(x, y);
    }
}

// Coins of the purse, a part of them as a monster would take.
int32_t some_gold() {
    // A purse below 50 is returned whole. Above that each tier sets a minimum and the roll runs
    // from it to the full purse inclusive: with 300 coins, rn2(251) + 50 gives 50 to 300. Nothing
    // is taken here; the caller does the subtraction.
    int32_t g = u.gold;
    if (g < 50) {
        return g;
    }
    if (g < 100) {
        return rn2(g - 25 + 1) + 25;
    }
    if (g < 500) {
        return rn2(g - 50 + 1) + 50;
    }
    if (g < 1000) {
        return rn2(g - 100 + 1) + 100;
    }
    if (g < 5000) {
        return rn2(g - 500 + 1) + 500;
    }
    if (g < 10000) {
        return rn2(g - 1000 + 1) + 1000;
    }
    return rn2(g - 5000 + 1) + 5000;
}

// The outcomes shared by dipping and whetting, by their roll of 1 to 30.
void dip_outcome(object *obj, int roll, bool whetting) {
    map_cell &c = here();
    switch (roll) {
    case 10:
        curse(obj);
        break;
    case 11:
    case 12:
    case 13:
    case 14:
        // Only a cursed object is changed; a blessed or uncursed one gets the text alone and keeps
        // its state.
        if (obj->cursed) {
            if (!hero_blind()) {
                pline(whetting ? "水が一瞬輝いた．" : "水は輝きだした．");
            }
            uncurse(obj);
        } else {
            pline("奇妙な脱力感があなたをおそった．");
        }
        break;
    case 15:
    case 16:
        dowaterdemon();
        break;
    case 17:
    case 18:
        dowaternymph();
        break;
    case 19:
    case 20:
        dowatersnakes();
        break;
    case 21:
    case 22:
    case 23:
        // The gem can be found only while the looted bit is clear; dofindgem sets it, and later
        // rolls of 21 to 23 gush instead.
        if (!(c.info & FOUNTAIN_LOOTED)) {
            dofindgem();
        } else {
            dogushforth(false);
        }
        break;
    case 24:
    case 25:
        dogushforth(false);
        break;
    case 26:
        pline("奇妙なしびれがあなたの%sに走った．", body_part(BODY_PART_ARM));
        break;
    case 27:
        You("突然寒けを感じた．");
        break;
    case 28:
        pline("水浴びをしたいという欲望にかられた．");
        // The loss is a tenth of what some_gold returns, so it stays below the purse. With 300
        // coins the roll is 50 to 300 and the loss 5 to 30; with 11 to 49 it is 1 to 4. The lost
        // coins clear the looted bit, so the fountain can yield a find again.
        if (u.gold > 10) {
            u.gold -= some_gold() / 10;
            flags.status_dirty = 1;
            You("金貨を数枚，泉に落としてしまった！");
            c.info &= ~FOUNTAIN_LOOTED;
            exercise(A_WIS, false);
        }
        break;
    case 29:
        // Whetting needs info to be wholly zero, so a fountain with the town warning on it gives
        // no coins; dipping looks at the looted bit alone.
        if (whetting ? c.info == 0 : !(c.info & FOUNTAIN_LOOTED)) {
            // Marked before the coins are made, so they come once. The amount grows with the
            // number of levels still below: on level 4 of 29, rnd(52) + 5 gives 6 to 57, and on
            // the bottom level rnd(2) + 5 gives 6 or 7.
            c.info |= FOUNTAIN_LOOTED;
            (void)mkgold(rnd(2 * (dunlevs_in_dungeon(&u.level_now) - dunlev(&u.level_now)) + 2) + 5,
                         u.x, u.y);
            if (!hero_blind()) {
                You("遥か下の水中に金貨の輝きをみつけた．");
            }
            exercise(A_WIS, true);
            newsym(u.x, u.y);
        }
        break;
    default:
        break; // 1 to 9 and 30: nothing
    }
}

} // namespace

void floating_above(const char *what) {
    You("%sの遥か上方に浮いている．", what);
}

// Brings 2 to 6 snakes. The species test comes before any text, so a hero is not told of snakes
// that cannot come.
void dowatersnakes() {
    int num = rn2(5) + 2;
    if (species_gone(PM_WATER_MOCCASIN)) {
        bubbling();
        return;
    }
    if (hero_blind()) {
        You_hear("シーッという音を聞いた！");
    } else {
        pline("%sの群れがとめどなく流れ出てきた！",
              hero_hallucinating() ? makeplural(rndmonnam()) : "蛇");
    }
    while (num-- > 0) {
        monster *m = makemon(&mons[PM_WATER_MOCCASIN], u.x, u.y, 0);
        // makemon may return null when there is no room. The trap is looked up at the snake's own
        // position, which need not be the square asked for.
        if (m && t_at(m->x, m->y)) {
            (void)mintrap(m);
        }
    }
}

// The demon either grants a wish and leaves or stays as a monster. Without one, either the
// bubbling text or nothing is shown.
void dowaterdemon() {
    if (species_gone(PM_WATER_DEMON)) {
        bubbling();
        return;
    }
    monster *m = makemon(&mons[PM_WATER_DEMON], u.x, u.y, 0);
    if (!m) {
        return;
    }
    if (!hero_blind()) {
        You("%sを解き放した！", a_monnam(m));
    } else {
        You_feel("邪悪な存在を感じた！");
    }
    // The chance of a wish shrinks with difficulty: at 1 the roll must exceed 65, which is 35 in
    // 100; from 8 on it would have to exceed 100, so there is no wish.
    if (rnd(100) > 60 + 5 * level_difficulty()) {
        pline("%sは解放をとても感謝し，のぞみをかなえてくれるようだ！",
              genders[pronoun_gender(m)].he);
        // The demon is removed only after the wish, and m must not be used after mongone. That is
        // why the trap check belongs to the other branch.
        makewish();
        mongone(m);
    } else if (t_at(m->x, m->y)) {
        (void)mintrap(m);
    }
}

// m stays null both when the species is gone and when makemon finds no place; the two cases share
// the bubble texts.
void dowaternymph() {
    monster *m = nullptr;
    if (!species_gone(PM_WATER_NYMPH)) {
        m = makemon(&mons[PM_WATER_NYMPH], u.x, u.y, 0);
    }
    if (m) {
        if (!hero_blind()) {
            pline("%sを呼び寄せてしまった！", a_monnam(m));
        } else {
            You_hear("魅惑的な声を聞いた．");
        }
        // The nymph is awake from the start, whatever state makemon gave her.
        m->asleep = 0;
        if (t_at(m->x, m->y)) {
            (void)mintrap(m);
        }
    } else if (!hero_blind()) {
        pline("大きな泡が沸き出てはじけた．");
    } else {
        You_hear("大きな泡がはじける音を聞いた．");
    }
}

// Offers the squares within radius 7 to gush. The drinking flag changes only the text shown when
// no pool was made.
void dogushforth(bool drinking) {
    int poolcnt = 0;
    do_clear_area(u.x, u.y, 7, gush, &poolcnt);
    if (!poolcnt) {
        if (drinking) {
            Your("渇きは癒された．");
        } else {
            pline("水しぶきがあなたにかかった．");
        }
    }
}

// Callers test the looted bit; this function sets it. The kind is drawn from DILITHIUM_CRYSTAL up
// to the one just before LUCKSTONE, so the result depends on the order of the object table.
void dofindgem() {
    if (!hero_blind()) {
        pline("きらめく水の中に宝石を見つけた！");
    } else {
        pline("宝石があるようだ！");
    }
    (void)mksobj_at(rnd_class(DILITHIUM_CRYSTAL, LUCKSTONE - 1), u.x, u.y, false, false);
    here().info |= FOUNTAIN_LOOTED;
    newsym(u.x, u.y);
    exercise(A_WIS, true);
}

// Callers run this last, after the effects of the use. It does nothing unless the square is a
// fountain. An unwarned fountain gets past the roll one time in three, a warned one every time. In
// a town the hero's first such use therefore only sets the warning, and the next one dries the
// fountain and angers the guards.
void dryup(int x, int y, bool isyou) {
    map_cell &c = level.cells[x][y];
    if (c.terrain != TER_FOUNTAIN || (rn2(3) && !(c.info & FOUNTAIN_WARNED))) {
        return;
    }
    // The bit is set before the search for a witness, so the warning counts even if no watchman
    // speaks. The first living, peaceful watchman or captain with a line to the hero shouts; with
    // none, the trickle text is shown.
    if (isyou && in_town(x, y) && !(c.info & FOUNTAIN_WARNED)) {
        c.info |= FOUNTAIN_WARNED;
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->hp > 0 &&
                (m->species_number == PM_WATCHMAN || m->species_number == PM_WATCH_CAPTAIN) &&
                could_see(m->x, m->y) && m->peaceful) {
                pline("%sは叫んだ：", Amonnam(m));
                verbalize("おい，泉を汚すな！");
                return;
            }
        }
        pline("流れはちょろちょろになった．");
        return;
    }
    // In debug mode the hero may decline, and the fountain stays with its bits unchanged.
    if (isyou && flags.debug_mode && yn_function("泉を飲みほしますか？", "yn", 'n') == 'n') {
        return;
    }
    if (in_sight(x, y)) {
        pline("泉は干上がった！");
    }
    fountain_gone(x, y);
    if (isyou && in_town(x, y)) {
        angry_guards(false);
    }
}

// Rolls one fate from 1 to 30 and, unless an early return applies, ends in dryup. The horizontal
// field of a fountain's cell serves as its magic mark.
void drinkfountain() {
    map_cell &c = here();
    bool magic = c.horizontal;
    int fate = rnd(30);
    if (hero_levitating()) {
        floating_above("泉");
        return;
    }
    // With luck not negative, a magic fountain does this on 21 of the 30 rolls. A lower fate gives
    // the plain refreshing drink, and bad luck leads to the ordinary outcomes below.
    if (magic && hero_luck() >= 0 && fate >= 10) {
        pline("ワォ！とても気持ちよくなった！");
        // Lowered attributes go back to their maximum first, so the gain that follows is added to
        // the restored value.
        for (int i = 0; i < NUM_ATTRS; i++) {
            if (u.attr_base[i] < u.attr_max[i]) {
                u.attr_base[i] = u.attr_max[i];
                flags.status_dirty = 1;
            }
        }
        // The walk starts at a random attribute and wraps round, so that none is favoured. With
        // luck of 3 or less it stops at the first successful raise; with more luck it tries every
        // attribute once.
        int i = rn2(NUM_ATTRS);
        for (int ii = 0; ii < NUM_ATTRS; ii++) {
            if (adjattrib(i, 1, hero_luck() <= 3 ? -1 : 0) && hero_luck() <= 3) {
                break;
            }
            i = (i + 1) % NUM_ATTRS;
        }
        win_display_qzwindow(WIN_MESSAGE, true);
        pline("煙のかたまりが泉から逃げた．．．");
        exercise(A_WIS, true);
        // The magic is used up here. The return skips dryup, so the fountain remains as an
        // ordinary one.
        c.horizontal = 0;
        return;
    }
    if (fate < 10) {
        pline("冷たい一杯でさっぱりした．");
        // The counter rises by 1 to 10 and the hunger state must be brought in line; false says
        // that it went up. A magic fountain then keeps both its mark and its water, as dryup is
        // skipped.
        u.nutrition += rnd(10);
        newuhs(false);
        if (magic) {
            return;
        }
    } else {
        switch (fate) {
        case 19:
            You("自分自身が判るような気がした．．．");
            win_display_qzwindow(WIN_MESSAGE, true);
            enlightenment(0);
            exercise(A_WIS, true);
            pline("その感じはなくなった．");
            break;
        case 20:
            pline("水はひどく不快な味がした！あなたは吐き戻した．");
            // Costs 11 to 30 nutrition before the vomiting.
            morehungry(rn2(20) + 11);
            vomit();
            break;
        case 21:
            pline("水は汚染されている！");
            // Poison resistance limits the harm to 1 to 4 hit points; otherwise the hero loses 3
            // to 6 strength and 1 to 10 hit points.
            if (hero_resists_poison()) {
                pline("たぶん，これは近くの%sの農場から流れている．", fruitname(false));
                losehp(rnd(4), "腐ったジュースを飲んで", KILLED_BY_AN);
            } else {
                losestr(rn2(4) + 3);
                losehp(rnd(10), "汚染された水を飲んで", KILLED_BY);
                exercise(A_CON, false);
            }
            break;
        case 22:
            dowatersnakes();
            break;
        case 23:
            dowaterdemon();
            break;
        case 24:
            pline("この水はとてもまずい！");
            morehungry(rn2(20) + 11);
            exercise(A_CON, false);
            // Each carried object is rolled for separately, with one chance in five of a curse.
            for (object *o = invent; o; o = o->next) {
                if (!rn2(5)) {
                    curse(o);
                }
            }
            break;
        case 25:
            if (hero_blind()) {
                if (hero_invisible_to_self()) {
                    You("透明になった気がする．");
                } else {
                    You("自意識過剰に感じた．");
                    pline("その感じは消えた．");
                }
            } else {
                You("何かが自分の後をつけている映像を見た．");
                pline("しかし，それは消えてしまった．");
            }
            // The ability is granted whichever text was shown. The hero's square is redrawn
            // because an invisible hero may now see himself.
            u.props[prop::see_invisible].intrinsic |= PROP_FROM_OUTSIDE;
            newsym(u.x, u.y);
            exercise(A_WIS, true);
            break;
        case 26:
            (void)monster_detect(nullptr, 0);
            exercise(A_WIS, true);
            break;
        case 27:
            // An unlooted fountain gives its gem; a looted one brings the nymph, as a fate of 28
            // does.
            if (!(c.info & FOUNTAIN_LOOTED)) {
                dofindgem();
                break;
            }
            dowaternymph();
            break;
        case 28:
            dowaternymph();
            break;
        case 29:
            pline("水を飲んだら息が臭くなった！");
            for (monster *m = level.monster_list; m; m = m->next) {
                // The list can still hold monsters with no hit points left; they are passed over.
                if (m->hp > 0) {
                    monflee(m, 0, false, false);
                }
            }
            break;
        case 30:
            dogushforth(true);
            break;
        // Fates 10 to 18 end here.
        default:
            pline("このなまぬるい水は味がない．");
            break;
        }
    }
    dryup(u.x, u.y, true);
}

// The order matters: first the sword's special case, then the wetting, then the shared table of
// outcomes. Only a dip that reaches the table can dry the fountain through dryup.
void dipfountain(object *obj) {
    if (hero_levitating()) {
        floating_above("泉");
        return;
    }
    // Needs a single long sword that is no artifact, experience level 5 or more, and no Excalibur
    // in existence yet. Even then it happens once in eight dips.
    if (obj->kind == LONG_SWORD && obj->quantity == 1 && u.exp_level >= 5 && !rn2(8) &&
        !obj->artifact && !exist_artifact(LONG_SWORD, artiname(ART_EXCALIBUR))) {
        if (u.align_type > 0) {
            pline("にごった深みから，剣を祝福せんと手が伸びてきた．");
            pline("手が退くと，泉は消えてしまった！");
            // The object returned by oname replaces obj, and the blessing and repairs must go to
            // that one.
            obj = oname(obj, artiname(ART_EXCALIBUR));
            discover_artifact(ART_EXCALIBUR);
            bless(obj);
            obj->erosion = obj->erosion2 = 0;
            obj->proofed = 1;
            exercise(A_WIS, true);
        } else {
            pline("氷の霧が水から立ち昇り，剣をつつんだ．");
            pline("泉は消えてしまった！");
            curse(obj);
            // Once in three times a point of enchantment is lost, but the dip never takes it below
            // -6: -5 can become -6, and -6 stays.
            if (obj->enchantment > -6 && !rn2(3)) {
                obj->enchantment--;
            }
            obj->proofed = 0;
            exercise(A_WIS, false);
        }
        win_update_inventory();
        // Both endings remove the fountain directly, without the roll or the town warning of
        // dryup, so the guards have to be angered here.
        fountain_gone(u.x, u.y);
        if (in_town(u.x, u.y)) {
            angry_guards(false);
        }
        return;
    }
    // When get_wet reports true, half of the dips end here, with no further outcome and no drying
    // up.
    if (get_wet(obj, false) && !rn2(2)) {
        return;
    }
    // The acid is used up, so the function must return before the table could touch the object.
    if (obj->kind == POT_ACID) {
        useup(obj);
        return;
    }
    dip_outcome(obj, rnd(30), false);
    win_update_inventory();
    dryup(u.x, u.y, true);
}

// Uses the same table as dipping, with its own text and coin rule, but without the sword's case or
// the wetting.
void whetstone_fountain_effects(object *obj) {
    if (hero_levitating()) {
        floating_above("泉");
        return;
    }
    dip_outcome(obj, rnd(30), true);
    win_update_inventory();
    dryup(u.x, u.y, true);
}

// ================================================================ sinks and toilets

namespace {

// A creature of the species climbs out at the hero; null when it is gone or finds no room.
monster *crawls_out(int pm) {
    // makemon is not called for a species that is gone. Callers see one null for both failures and
    // print their own text.
    return species_gone(pm) ? nullptr : makemon(&mons[pm], u.x, u.y, 0);
}

// A sewer rat climbs out of the drain at the hero, told by the format with its name, or with
// the unseen word to a hero who cannot spot it (spotting) or is blind; the dirty text when
// rats are gone.
void rat_from_drain(const char *dirty, const char *fmt, const char *unseen, bool spotting) {
    if (species_gone(PM_SEWER_RAT)) {
        pline("%s", dirty);
    } else if (monster *rat = makemon(&mons[PM_SEWER_RAT], u.x, u.y, 0)) {
        const bool told = spotting ? canspotmon(rat) : !hero_blind();
        // The format must hold exactly one %s, for the name or the unseen word. When the rat finds
        // no room, nothing is printed at all.
        pline(fmt, told ? a_monnam(rat) : unseen);
    }
}

void sewer_vomit() {
    pline("ゲェー．下水のような味がする！あなたは吐き戻した．");
    // A higher constitution lowers the upper end of the loss: at 10, rn2(20) + 11 costs 11 to 30
    // nutrition; at 18, rn2(12) + 11 costs 11 to 22.
    morehungry(rn2(30 - acurr(A_CON)) + 11);
    vomit();
}

// Drinking and whetting share the found bit in the cell, so a sink yields one ring whichever way
// it is used; after that only dirty water comes up.
void ring_in_drain() {
    map_cell &c = here();
    if (!(c.info & SINK_RING_FOUND)) {
        You("流し台に指輪をみつけた！");
        (void)mkobj_at(RING_CLASS, u.x, u.y, true);
        c.info |= SINK_RING_FOUND;
        exercise(A_WIS, true);
        newsym(u.x, u.y);
    } else {
        pline("汚ない水が排水口から逆流してきた．");
    }
}

void water_elemental() {
    pline("水が意思を持っているかのように動いた！");
    if (!crawls_out(PM_WATER_ELEMENTAL)) {
        pline("しかし，静かになった．");
    }
}

} // namespace

// Makes the sink a fountain and moves it from one level count to the other. The info bits are
// cleared because the same field holds sink bits before and fountain bits after; an old ring mark
// must not be read as a fountain's state.
void breaksink(int x, int y) {
    if (in_sight(x, y) || (x == u.x && y == u.y)) {
        pline("配管が壊れ水が噴出した！");
    }
    map_cell &c = level.cells[x][y];
    if (level.flags.sink_count) {
        level.flags.sink_count--;
    }
    c.info = 0;
    c.terrain = TER_FOUNTAIN;
    level.flags.fountain_count++;
    newsym(x, y);
}

void breaktoilet(int x, int y) {
    int num = rn2(5) + 2;
    pline("トイレは突然こなごなになった！");
    // Toilets are taken off the same count as sinks.
    if (level.flags.sink_count) {
        level.flags.sink_count--;
    }
    level.cells[x][y].terrain = TER_FOUNTAIN;
    level.flags.fountain_count++;
    newsym(x, y);
    // Two times in three nothing more happens. Otherwise 2 to 6 baby crocodiles are asked for at
    // the hero's square, not at x, y.
    if (rn2(3)) {
        return;
    }
    if (species_gone(PM_BABY_CROCODILE)) {
        pline("下水道は妙に静かだ．");
        return;
    }
    if (hero_blind()) {
        pline("何かがあなたの周りを駆け回っている！");
    } else if (hero_hallucinating()) {
        pline("うおっ！ポパイが沢山出てきた！");
    } else {
        pline("うおっ！配管からクロコダイルが出てきた！");
    }
    while (num-- > 0) {
        monster *m = makemon(&mons[PM_BABY_CROCODILE], u.x, u.y, 0);
        if (m && t_at(m->x, m->y)) {
            (void)mintrap(m);
        }
    }
}

// One roll of 0 to 19 picks the outcome. The numbers 13 to 18, and 19 for a hero who is not
// hallucinating, give an ordinary sip.
void drinksink() {
    if (hero_levitating()) {
        floating_above("流し台");
        return;
    }
    switch (rn2(20)) {
    case 0:
        You("とても冷たい水を一口飲んだ．");
        break;
    case 1:
        You("とてもぬるい水を一口飲んだ．");
        break;
    case 2:
        You("とても熱い水を一口飲んだ．");
        if (hero_resists_fire()) {
            pline("とてもおいしい水だ．");
        } else {
            losehp(rnd(6), "沸騰した水を飲んで", KILLED_BY);
        }
        break;
    case 3:
        rat_from_drain("流し台はとても汚ならしい．", "げ！流し台に%sがいる！",
                       "何かもぞもぞ動くもの", true);
        break;
    case 4: {
        object *p;
        // Draws potions until one is not water, and frees each rejected one, since it belongs to
        // nobody.
        for (;;) {
            p = mkobj(POTION_CLASS, false);
            if (p->kind != POT_WATER) {
                break;
            }
            dealloc_obj(p);
        }
        // The potion always acts as an uncursed one, whatever mkobj rolled.
        p->cursed = p->blessed = 0;
        pline("蛇口から%s液体が流れた．",
              hero_blind() ? "奇妙な" : hcolor(jtrns_obj('!', obj_appearance(p->kind))));
        // The look counts as known only if the hero saw the true colour, so not when blind or
        // hallucinating.
        p->look_known = !hero_blind() && !hero_hallucinating();
        p->species = 1; // from the tap: the sickness it brings names the water
        (void)dopotion(p);
        break;
    }
    case 5:
        ring_in_drain();
        break;
    case 6:
        breaksink(u.x, u.y);
        break;
    case 7:
        water_elemental();
        break;
    case 8:
        pline("オェ，とてもひどい味がする．");
        more_experienced(1, 0);
        newexplevel();
        break;
    case 9:
        sewer_vomit();
        break;
    case 10:
        pline("この水は有毒な廃液を含んでいる！");
        // A hero who cannot change form gets the warning text and nothing else.
        if (!hero_unchanging()) {
            You("奇形な変化をしはじめた！");
            polyself(false);
        }
        break;
    case 11:
        You_hear("配管のカチンという音を聞いた．．．");
        break;
    case 12:
        You_hear("下水の中からとぎれとぎれの歌を聞いた．．．");
        break;
    case 19:
        if (hero_hallucinating()) {
            pline("暗い排水口から手が伸びてきた．．--おっと--");
            break;
        }
        [[fallthrough]];
    default:
        // The three words are equally likely: hot on one roll in three, and the other two thirds
        // split evenly between cold and tepid.
        You("%s水を一口飲んだ．", !rn2(3) ? "熱い" : rn2(2) ? "冷い" : "ぬるい");
        break;
    }
}

void drinktoilet() {
    if (hero_levitating()) {
        floating_above("トイレ");
        return;
    }
    // Without a form set in youmonst, the species table supplies the hero's current one.
    const species *f = youmonst.form ? youmonst.form : &mons[u.species_now];
    // In a dog form the drink refreshes four times in five and ends there; otherwise it meets the
    // same table as anyone else.
    if (f->mlet == S_DOG && rn2(5)) {
        pline("トイレの水はあなたをさっぱりさせた！");
        u.nutrition += 10;
        return;
    }
    switch (rn2(9)) {
    case 0:
        rat_from_drain("トイレはとても汚ならしい．", "げ！トイレに%sがいる！",
                       "何かもぞもぞ動くもの", false);
        break;
    case 1:
        breaktoilet(u.x, u.y);
        break;
    case 2:
        pline("何かがトイレから這い出てきた！");
        if (!crawls_out(PM_BROWN_PUDDING)) {
            pline("しかしそれは滑べり落ちて消え去った．");
        }
        break;
    case 3:
    case 4:
        // Crocodiles that are gone leave a smell, but a living species that finds no room gives no
        // text.
        if (species_gone(PM_BABY_CROCODILE)) {
            pline("トイレはなま臭い．");
        } else if (monster *croc = makemon(&mons[PM_BABY_CROCODILE], u.x, u.y, 0)) {
            pline("うおっと！トイレに%sがいる！", hero_blind() ? "おぞましいもの" : a_monnam(croc));
        }
        break;
    // Rolls 5 to 8, four in nine, end in vomiting.
    default:
        sewer_vomit();
        break;
    }
}

// The wetting comes first and its result is ignored, unlike at a fountain. Acid is then used up,
// so the return must come before the object is looked at again.
void diptoilet(object *obj) {
    if (hero_levitating()) {
        floating_above("トイレ");
        return;
    }
    (void)get_wet(obj, false);
    if (obj->kind == POT_ACID) {
        useup(obj);
        return;
    }
    if (is_poisonable(obj)) {
        if (flags.verbose) {
            You("それに汚物をつけた．");
        }
        // The coating is recorded in the trapped field of a poisonable object. The verbose flag
        // governs only the texts; the changes happen either way.
        obj->trapped = 1;
    }
    if (obj->class_code == FOOD_CLASS) {
        if (flags.verbose) {
            pline("おや！おいしそうに見える．．．");
        }
        // The value is set, not raised, so repeated dips leave it at 1.
        obj->erosion = 1;
    }
    if (flags.verbose) {
        pline("ゲーッ！");
    }
}

// Only rolls 0 to 6 do something for everyone; 19 shows a text to a hallucinating hero, and 7 to
// 18 pass silently. The ring, the breaking and the elemental are the same helpers that drinking
// uses.
void whetstone_sink_effects(object *obj) {
    if (hero_levitating()) {
        floating_above("流し台");
        return;
    }
    switch (rn2(20)) {
    case 0:
        rat_from_drain("sink seems quite dirty.", "げ！流し台に%sがいる！", "おぞましいもの",
                       false);
        break;
    case 1:
        ring_in_drain();
        break;
    case 2:
        breaksink(u.x, u.y);
        break;
    case 3:
        water_elemental();
        break;
    case 4:
        // the sharpening that started here notices the object is gone and stops
        pline("この水は有毒な廃液を含んでいる！");
        (void)poly_obj(obj, 0);
        // The change counts against the polymorph conduct. obj is not used after poly_obj, which
        // may have replaced it.
        u.conduct.objects_polymorphed++;
        break;
    case 5:
        You_hear("配管のカチンという音を聞いた．．．");
        break;
    case 6:
        You_hear("下水の中からとぎれとぎれの歌を聞いた．．．");
        break;
    case 19:
        if (hero_hallucinating()) {
            pline("暗い排水口から手が伸びてきた．．--おっと--");
        }
        break;
    default:
        break;
    }
}

// Coats a poisonable object as dipping does, but neither wets it nor alters food.
void whetstone_toilet_effects(object *obj) {
    if (hero_levitating()) {
        floating_above("トイレ");
        return;
    }
    if (is_poisonable(obj)) {
        if (flags.verbose) {
            You("それに汚物をつけた．");
        }
        obj->trapped = 1;
    }
    if (flags.verbose) {
        pline("ゲーッ！");
    }
}
