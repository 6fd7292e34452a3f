// The sit command and thrones, and the curses other magic borrows from them: random items
// cursed, a permanent intrinsic lost, the purse emptied.
#include "magic/sit.h"

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// Gives a value from y to y + x - 1: rn1(4, 3) is 3 to 6, rn1(100, 250) is 250 to 349.
int rn1(int x, int y) {
    return rn2(x) + y;
}

// Used as a format, not as finished text: rndcurse fills the %s with the blade that absorbs the
// curse or with the hero.
const char mal_aura[] = "邪悪なオーラが%sを包むのを感じた．";

void sat_on(const char *what) {
    You("%sに座った．", what);
}

const char *feature(const char *name) {
    return jtrns_obj('S', name);
}

// The voice of the court addresses the seated hero.
void court_speaks(const char *fmt) {
    // fmt must hold exactly one %s, which becomes 女王 for a female hero and nothing otherwise. A
    // line without that slot, as in case 9 of throne_effect, goes straight to verbalize.
    pline("声が響いた:");
    verbalize(fmt, flags.female ? "女王" : "");
}

// One roll picks among thirteen equally likely outcomes, several of which then branch on luck. The
// default case is reached only if the roll and the case labels fall out of step.
void throne_effect() {
    switch (rnd(13)) {
    // The attribute is chosen at random and lowered by 3 to 6 points, with up to 10 damage on top.
    case 1:
        (void)adjattrib(rn2(NUM_ATTRS), -rn1(4, 3), 0);
        losehp(rnd(10), "呪われた玉座で", KILLED_BY_AN);
        break;
    case 2:
        (void)adjattrib(rn2(NUM_ATTRS), 1, 0);
        break;
    case 3: {
        // Resistance does not cancel the shock: it cuts the roll from 1-30 to 1-6 and drops the
        // word for "violent" from the message.
        bool res = hero_resists_shock();
        pline("%s電気があなたの体を走り抜けた！", res ? "" : "激しい");
        losehp(res ? rnd(6) : rnd(30), "電気椅子で", KILLED_BY_AN);
        exercise(A_CON, false);
        break;
    }
    case 4:
        You_feel("とても，とても元気になった気がした！");
        if (upolyd()) {
            // A form within five points of its maximum gains 4 on that maximum before being
            // filled. At 46 of 50 it ends at 54 of 54; at 40 of 50 it ends at 50 of 50.
            if (u.poly_hp >= u.poly_hp_max - 5) {
                u.poly_hp_max += 4;
            }
            u.poly_hp = u.poly_hp_max;
        }
        // The hero's own hit points follow the same rule, and are restored even while polymorphed.
        if (u.hp >= u.hp_max - 5) {
            u.hp_max += 4;
        }
        u.hp = u.hp_max;
        make_blinded(0, true);
        make_sick(0, nullptr, false, SICK_ALL);
        heal_legs();
        flags.status_dirty = 1;
        break;
    case 5:
        take_gold();
        break;
    case 6:
        // A wish needs luck of at least 7; below that the throne raises luck by 5 instead.
        if (hero_luck() > 6) {
            makewish();
        } else {
            pline("運がよくなったような気がする．");
            change_luck(5);
        }
        break;
    case 7: {
        int n = rnd(10);
        court_speaks("%s陛下！拝聴者を召集いたしました！");
        while (n-- > 0) {
            // courtmon may yield no species, in which case that round makes nothing, so fewer than
            // n courtiers can appear.
            if (species *ptr = courtmon()) {
                (void)makemon(ptr, u.x, u.y, 0);
            }
        }
        break;
    }
    case 8:
        court_speaks("%s陛下！粛清のご命令を．．．");
        // 5 is bits 1 and 4 of do_genocide's argument: a real genocide, granted from a throne.
        do_genocide(5);
        break;
    case 9:
        pline("声が響いた:");
        verbalize("神聖なる玉座に座りし者に災いあれ！");
        // Good luck softens the curse to blindness, adding 250 to 349 to whatever time is left;
        // zero or negative luck gets rndcurse.
        if (hero_luck() > 0) {
            make_blinded(timeout_of(prop::blinded) + rn1(100, 250), true);
        } else {
            rndcurse();
        }
        break;
    case 10:
        // The gift of seeing invisible goes only to a hero without bad luck who lacks it
        // permanently. Others get a map of the level, or confusion where the level forbids magic
        // mapping.
        if (hero_luck() < 0 || (u.props[prop::see_invisible].intrinsic & PROP_PERMANENT)) {
            if (level.flags.no_magic_mapping) {
                pline("恐しいブンブンという音が頭に響いた！");
                make_confused(timeout_of(prop::confusion) + rnd(30), false);
            } else {
                pline("あるイメージが心に浮んだ．");
                do_mapping();
            }
        } else {
            Your("視界は冴え渡った．");
            u.props[prop::see_invisible].intrinsic |= PROP_FROM_OUTSIDE;
            newsym(u.x, u.y);
        }
        break;
    case 11:
        if (hero_luck() < 0) {
            You("脅迫されているような気がした．");
            aggravate();
        } else {
            You("ねじられたような感覚をおぼえた．");
            tele();
        }
        break;
    case 12:
        You("洞察力を得た！");
        if (invent) {
            identify_pack(rn2(5));
        }
        break;
    case 13:
        Your("心はクネクネになった！");
        // Adds 16 to 22 to any confusion already running, rather than replacing it.
        make_confused(timeout_of(prop::confusion) + rn1(7, 16), false);
        break;
    default:
        impossible("throne effect");
        break;
    }
}

void sit_on_throne() {
    sat_on(feature("opulent throne"));
    // Only 5 and 6 pass, so the throne acts one time in three. The vanishing roll further down is
    // independent of this, so a throne can disappear without having done anything.
    if (rnd(6) > 4) {
        throne_effect();
    } else if (hero_form()->flags2 & NATURE_PRINCE) {
        You("ここはとても落ち着けると感じた．");
    } else {
        You("なんとなく場違いの気がした．．．");
    }
    // teleporting may have taken the hero off the throne
    if (!rn2(3) && level.cells[u.x][u.y].terrain == TER_THRONE) {
        level.cells[u.x][u.y].terrain = TER_ROOM;
        pline("玉座はふっと消えた．");
        newsym(u.x, u.y);
    }
}

// Called by dosit only while u.trap_time is non-zero. Sitting never frees the hero: the cases add
// to the time left, though a pit may add 0.
void sit_stuck() {
    exercise(A_WIS, false);
    switch (u.trap_kind) {
    case UTRAP_BEAR_TRAP:
        pline("%sが熊の罠にはさまっているので座れない．", body_part(BODY_PART_FOOT));
        u.trap_time++;
        break;
    case UTRAP_PIT: {
        // The trap is looked up only to tell spikes from a plain pit; with no trap found on the
        // square the plain message is used.
        trap *t = t_at(u.x, u.y);
        if (t && t->kind == SPIKED_PIT) {
            You("トゲの上に座った．いてっ！");
            losehp(1, "鉄のトゲの上に座って", KILLED_BY);
            exercise(A_STR, false);
        } else {
            You("落し穴の中で座った．");
        }
        u.trap_time += static_cast<uint32_t>(rn2(5));
        break;
    }
    case UTRAP_WEB:
        pline("くもの巣の中で座ったら，より絡まった！");
        u.trap_time += static_cast<uint32_t>(rn1(10, 5));
        break;
    case UTRAP_LAVA:
        You("溶岩の中で座った！");
        u.trap_time += static_cast<uint32_t>(rnd(4));
        losehp(d(2, 10), "溶岩の中で座って", KILLED_BY);
        break;
    default:
        You("座るような動作ができない！");
        u.trap_time++;
        break;
    }
}

// An egg-laying female form lays an egg of her kind.
int lay_egg() {
    if (!flags.female) {
        pline("雄は卵を産めない！");
        return 0;
    }
    // The hero must hold at least the nutrition of one egg, because that same amount is charged by
    // morehungry once the egg is laid.
    if (u.nutrition < static_cast<int32_t>(objects[EGG].nutrition)) {
        You("卵を産むだけのエネルギーがない．");
        return 0;
    }
    object *egg = mksobj(EGG, false, false);
    egg->enchantment = 1; // laid by the hero
    egg->quantity = 1;
    // The weight is worked out after the quantity is set, since it is computed from the finished
    // object.
    egg->total_weight = static_cast<uint32_t>(weight(egg));
    egg->species = egg_type_from_parent(u.species_now, false);
    egg->detail_known = egg->look_known = 1;
    attach_egg_hatch_timeout(egg);
    You("卵を産んだ．");
    dropy(egg); // which stacks it with the eggs there
    morehungry(static_cast<int>(objects[EGG].nutrition));
    return 1;
}

} // namespace

// The tests run in order of priority and the first that fits ends the command. The result is 0
// when the hero is riding, cannot reach the floor or fails to lay an egg, and 1 in all other
// cases.
int dosit() {
    int ter = level.cells[u.x][u.y].terrain;
    trap *t = t_at(u.x, u.y);
    if (u.steed) {
        You("もう%sの上に座っている．", mon_nam(u.steed));
        return 0;
    }
    if (!can_reach_floor()) {
        if (hero_levitating()) {
            You("その場で宙返りした．");
        } else {
            You("空中に座った．");
        }
        return 0;
    }
    // An underwater hero skips this and is handled further down, after objects and traps.
    if (is_pool(u.x, u.y) && !u_underwater()) {
        You("水の中で座った．");
        // At most one piece rusts. Body armour has a 1 in 10 chance; boots get their own 1 in 10
        // roll only if the armour was not hit, so about 9% with armour worn and 10% without.
        if (!rn2(10) && uarm) {
            (void)rust_dmg(uarm, "鎧", 1, true, &youmonst);
        } else if (!rn2(10) && uarmf && uarmf->kind != WATER_WALKING_BOOTS) {
            (void)rust_dmg(uarmf, "鎧", 1, true, &youmonst);
        }
        return 1;
    }
    // Objects come before traps and terrain, so sitting on something that lies on a trap or throne
    // does not set either off.
    if (object *top = level.object_grid[u.x][u.y]; top && !u_swallowed()) {
        sat_on(xname(top));
        if (top->kind != LARGE_BOX && top->kind != CHEST &&
            objects_material(top->kind) != MAT_CLOTH) {
            pline("あまり座りごこちがよくない．．．");
        }
        return 1;
    }
    // Lava and the solid floor can hold the hero with no trap on the square, so t may be null
    // here. In that case u.trap_time is non-zero and sit_stuck is taken, which means dotrap always
    // receives a real trap.
    if (t || (u.trap_time && (u.trap_kind == UTRAP_LAVA || u.trap_kind == UTRAP_IN_FLOOR))) {
        if (u.trap_time) {
            sit_stuck();
        } else {
            You("座った．");
            dotrap(t, 0);
        }
        return 1;
    }
    if (u_underwater() || on_level(&u.level_now, &dungeon_topology.water_level)) {
        if (on_level(&u.level_now, &dungeon_topology.water_level)) {
            pline("近くにクッションは浮いていない．");
        } else {
            You("どろどろした水底に座った．");
        }
        return 1;
    }
    if (u_swallowed()) {
        pline("ここには椅子はない！");
        return 1;
    }
    switch (ter) {
    case TER_SINK:
        sat_on(feature("sink"));
        Your("%sは濡れた．", (hero_form()->flags1 & BODY_HUMANOID) ? "尻" : "下部");
        return 1;
    case TER_ALTAR:
        sat_on(feature("altar"));
        altar_wrath(u.x, u.y);
        return 1;
    case TER_GRAVE:
        sat_on(feature("grave"));
        return 1;
    case TER_STAIRS:
        sat_on("階段");
        return 1;
    case TER_LADDER:
        sat_on("はしご");
        return 1;
    case TER_LOWERED_DRAWBRIDGE:
        sat_on("跳ね橋");
        return 1;
    case TER_THRONE:
        sit_on_throne();
        return 1;
    case TER_TOILET:
        sat_on(feature("toilet"));
        // Sickness or a full stomach gives the hero a reason to go on. Sickness is cured, and
        // being satiated costs 200 to 599 nutrition; both can happen in one visit.
        if (!u.props[prop::sick].intrinsic && u.hunger_state > SATIATED) {
            You("する必要がない．．．");
            return 1;
        }
        You(urole.malenum == PM_BARBARIAN || urole.malenum == PM_CAVEMAN ? "外した．．．"
                                                                         : "うなった．");
        if (u.props[prop::sick].intrinsic) {
            make_sick(0, nullptr, true, SICK_ALL);
        }
        if (u.hunger_state == SATIATED) {
            morehungry(rn1(400, 200));
        }
        return 1;
    default:
        break;
    }
    if (is_lava(u.x, u.y)) {
        sat_on("溶岩");
        burn_away_slime();
        if (u.species_now == PM_FIRE_ELEMENTAL || u.species_now == PM_SALAMANDER) {
            pline("溶岩は暖かい．");
        } else {
            pline("溶岩があなたを焼いた！");
            bool res = hero_resists_fire();
            // Fire resistance reduces the burn from 10d10 to 2d10 (2 to 20) but does not prevent
            // it; only the two fiery forms above escape damage.
            losehp(d(res ? 2 : 10, 10), "溶岩に座って", KILLED_BY);
        }
        return 1;
    }
    if (is_ice(u.x, u.y)) {
        sat_on(feature("ice"));
        if (!hero_resists_cold()) {
            pline("氷を冷たく感じた．");
        }
        return 1;
    }
    // Egg laying comes last, so it needs a square free of objects, traps and the special terrain
    // handled above.
    if (hero_form()->flags1 & BODY_LAYS_EGGS) {
        return lay_egg();
    }
    pline("%sに座って楽しいかい？", surface(u.x, u.y));
    return 1;
}

void rndcurse() {
    // Wielding this artifact absorbs the whole curse 19 times in 20, sparing the steed's saddle as
    // well as the pack.
    if (uwep && uwep->artifact == ART_MAGICBANE && rn2(20)) {
        You(mal_aura, "魔力を吸いとる刀");
        return;
    }
    bool antimagic = hero_magic_resistant();
    if (antimagic) {
        shieldeff(u.x, u.y);
        You(mal_aura, "あなた");
    }
    int n = 0;
    for (object *o = invent; o; o = o->next) {
        n++;
    }
    if (n) {
        bool half = u_has(prop::half_spell_damage);
        // Each protection adds one to the divisor: 6 / 1 gives 1 to 6 draws, 6 / 2 gives 1 to 3,
        // and 6 / 3 gives 1 or 2. Magic resistance thus weakens the curse without stopping it.
        int count = rnd(6 / (1 + antimagic + half));
        for (; count > 0; count--) {
            // Walks to the k-th item of the list. Draws are independent, so an item can come up
            // twice: a blessed one is first unblessed, then cursed. A draw that lands on an
            // already cursed item is wasted.
            int k = rnd(n);
            object *o = invent;
            while (--k > 0 && o) {
                o = o->next;
            }
            if (!o || o->cursed) {
                continue;
            }
            // Such artifacts shrug off the curse eight times in ten, and the draw is still spent.
            if (o->artifact && spec_ability(o, 4) && rn2(10) < 8) {
                pline("%sは影響を受けない！", xname(o));
                continue;
            }
            if (o->blessed) {
                unbless(o);
            } else {
                curse(o);
            }
        }
        win_update_inventory();
    }
    // The saddle is rolled for separately, even when the hero carries nothing.
    if (u.steed && !rn2(4)) {
        object *saddle = which_armor(u.steed, WORN_SADDLE);
        if (saddle && !saddle->cursed) {
            if (saddle->blessed) {
                unbless(saddle);
            } else {
                curse(saddle);
            }
            if (!hero_blind()) {
                // The colour is read after the change: black if the saddle is now cursed, brown if
                // it only lost its blessing. Its state becomes known only to a hero who can see
                // the glow.
                pline("%sは%s輝いた．", upstart(y_monnam(u.steed)),
                      jconj_adj(hcolor(saddle->cursed ? "黒い" : "茶色の")));
                saddle->bless_known = 1;
            }
        }
    }
}

void attrcurse() {
    struct row {
        int prop;
        // Null for see_invisible, whose message depends on hallucination and is chosen in the
        // loop; that row must be caught before text is printed.
        const char *text;
        // Selects Your() rather than You() to open the message.
        bool your;
    };
    const row rows[] = {
        {prop::fire_resistance, "暖かくなってきたような気がした．", false},
        {prop::teleportitis, "落ち着いてきたような気がした．", false},
        {prop::poison_resistance, "少し気分が悪くなった！", false},
        {prop::telepathy, "感覚は鈍った！", true},
        {prop::cold_resistance, "涼しくなってきた気がした．", false},
        {prop::invisible, "被害妄想気味になった．", false},
        {prop::see_invisible, nullptr, false},
        {prop::fast, "遅くなってきたような気がした．", false},
        {prop::stealth, "不器用になったような気がした．", false},
        {prop::protection, "無防備になった気がした．", false},
        {prop::aggravate_monster, "魅力が失せたような気がした．", false},
    };
    // Starts at a random row and takes the first permanent property from there on, without
    // wrapping round. If only fire resistance (row 0) is held and the start is row 9, nothing is
    // lost. Both 11s must match the number of rows.
    for (int i = rnd(11) - 1; i < 11; i++) {
        const row &r = rows[i];
        uint32_t &word = u.props[r.prop].intrinsic;
        if (!(word & PROP_PERMANENT)) {
            continue;
        }
        // Only the permanent bits are cleared, through the reference into u.props; any other bits
        // in the word stay.
        word &= ~PROP_PERMANENT;
        // A blind hero who has just lost the last source of telepathy no longer senses monsters,
        // so they are redrawn.
        if (r.prop == prop::telepathy && hero_blind() && !hero_telepathic()) {
            see_monsters();
        }
        if (r.prop == prop::see_invisible) {
            You("%s！", hero_hallucinating() ? "えろぬこに見らりてるようにゃ気がちた"
                                             : "誰かに見られているような気がした");
        } else if (r.your) {
            Your("%s", r.text);
        } else {
            You("%s", r.text);
        }
        return;
    }
}

// Takes the whole of u.gold, not a share; with none to take, only a vague message is given.
void take_gold() {
    if (u.gold > 0) {
        You("金貨を持ってないことに気がついた！");
        u.gold = 0;
        flags.status_dirty = 1;
    } else {
        You("奇妙な感覚をおぼえた．");
    }
}
