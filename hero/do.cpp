#include "hero/do.h"

#include <cstdlib>
#include <cstring>

#include "combat/weapon.h"
#include "core/alloc.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "hero/track.h"
#include "magic/fountain.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mplayer.h"
#include "monsters/steal.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "platform/pctty.h"
#include "platform/windows.h"
#include "society/priest.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

bool at_ladder = false;
level_id new_dlevel = {0, 0};
char *dfr_pre_msg = nullptr;
char *dfr_post_msg = nullptr;

namespace {

const char *const fam_msgs[4] = {
    "既視感におそわれた．",
    "前にここに来たことがあるような気がした．",
    "この場所は懐かしい．．．",
    nullptr,
};
const char *const halu_fam_msgs[4] = {
    "オワッ！まったく変わっちまってる．",
    "あなたはまがりくねった，全てが同じに見える通路にかこまれていた．",
    "ゲー！ボルドンおじさんの土地みたいだぞ．．．",
    nullptr,
};

bool on_named_level(const level_id *lev, const char *name) {
    special_level_node *s = find_level(name);
    return s && on_level(&s->level, lev);
}

bool hero_form_flag1(uint32_t bit) {
    return youmonst.form && (youmonst.form->flags1 & bit);
}

bool hero_levitates() {
    return u_has(prop::levitation) || (youmonst.form && youmonst.form->mlet == 5);
}

bool hero_flies() {
    return u.props[prop::flying].extrinsic || hero_form_flag1(M1_FLY) ||
           (u.steed && u.steed->form && (u.steed->form->flags1 & M1_FLY));
}

bool at_square(const stairway &s) {
    return s.x && u.x == s.x && u.y == s.y;
}

// A wielded weapon or tool of the digging skill.
bool uwep_is_digger() {
    const object_kind &k = objects[uwep->kind];
    return (uwep->class_code == WEAPON_CLASS || uwep->class_code == TOOL_CLASS) && k.skill == 4;
}

bool talvoris_died() {
    return mvitals[PM_TALVORIS].died > 0;
}

// Arrival on the astral level: the hostile host, and the angel sent to a faithful hero.
void final_level() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0) {
            reset_hostility(m);
        }
    }
    create_mplayers(rn2(4) + 3, true);
    map_pos mm;
    if (u_has(prop::conflict)) {
        pline("声が響いた:「汝の闘争への望み，かなえられるべし！」");
        for (int i = rnd(4); i > 0; i--) {
            if (enexto(&mm, u.x, u.y, &mons[PM_ANGEL])) {
                mk_roamer(&mons[PM_ANGEL], u.align_type, mm.x, mm.y, false);
            }
        }
    } else if (u.align_record > 8) {
        pline("ささやき声が聞こえた:「汝，我が評価を得たり！」");
        if (!enexto(&mm, u.x, u.y, &mons[PM_ANGEL])) {
            return;
        }
        monster *m = mk_roamer(&mons[PM_ANGEL], u.align_type, mm.x, mm.y, true);
        if (!m) {
            return;
        }
        if (!hero_blind()) {
            pline("天使があなたのそばに現れた．");
        } else {
            You("近くに友好的な天使の存在を感じた．");
        }
        m->tameness = 10;
        m->experience_level = uint8_t(15 + rn2(8));
        m->hp = m->hp_max = d(m->experience_level, 10) + 30 + rnd(30);
        // a blessed, sharpened weapon, and reflection unless its shield already gives it
        object *w = select_hwep(m);
        if (!w) {
            w = mksobj(SILVER_SABER, false, false);
            if (mpickobj(m, w)) {
                panic("merged weapon?");
            }
        }
        bless(w);
        if (w->enchantment < 4) {
            w->enchantment = static_cast<int8_t>(w->enchantment + rnd(4));
        }
        object *shield = which_armor(m, W_ARMS);
        if (!shield || shield->kind != SHIELD_OF_REFLECTION) {
            mongets(m, AMULET_OF_REFLECTION);
            m_dowear(m, true);
        }
    }
}

// The two refusals of a steed that cannot carry the hero now; true when refused.
bool steed_refuses() {
    if (!u.steed) {
        return false;
    }
    if (!u.steed->can_move) {
        pline("%sは動けない！", Monnam(u.steed));
        return true;
    }
    if (u.steed->eating_timer) {
        pline("%sはまだ食べている．", Monnam(u.steed));
        return true;
    }
    return false;
}

const char *held_word() {
    if (!u_swallowed()) {
        return "つかまえられていて";
    }
    if (u.holder->form && (u.holder->form->flags1 & M1_ANIMAL)) {
        return "飲み込まれていて";
    }
    return "巻き込まれていて";
}

// The name of the level file of a ledger number, for messages.
const char *levelfile_name(int ledger) {
    set_levelfile_name(lock, ledger);
    return fqname(lock, LEVELPREFIX, 1);
}

} // namespace

int dodown() {
    bool stairs = at_square(dnstair) || (at_square(sstairs) && !sstairs.up);
    bool ladder = at_square(dnladder);
    if (steed_refuses()) {
        return 0;
    }
    if (hero_levitates()) {
        const hero_property &lev = u.props[prop::levitation];
        // Levitation the hero controls, or an invoked artifact's, can be ended at will.
        if (((lev.intrinsic & 0x10000000) || (lev.extrinsic & 0x2000)) &&
            float_down(0x10FFFFFF, 0x2000)) {
            return 1;
        }
        floating_above(stairs ? "階段" : ladder ? "はしご" : surface(u.x, u.y));
        return 0;
    }
    trap *trap_here = nullptr;
    if (!stairs && !ladder) {
        trap_here = t_at(u.x, u.y);
        if (!trap_here || (trap_here->kind != HOLE && trap_here->kind != TRAPDOOR) ||
            !trap_here->seen || !Can_fall_thru(&u.level_now)) {
            trap_here = nullptr;
            if (flags.autodig && !flags.no_pickup && uwep && uwep_is_digger()) {
                return use_pick_axe2(uwep);
            }
            pline("ここでは降りることができない．");
            return 0;
        }
    }
    if (u.holder) {
        You("%s降りることができない．", held_word());
        return 1;
    }
    if (on_named_level(&u.level_now, "valley") && !(u.events & UE_GEHENNOM_ENTERED)) {
        You("ゲヘナの門の前に立っている．");
        pline("言葉にすらできない残虐と惨事がこの下に潜んでいる．");
        if (yn_function("本当に入りますか？", "yn", 'n') != 'y') {
            return 0;
        }
        pline("運命は決まった．");
        u.events |= UE_GEHENNOM_ENTERED;
    }
    if (!next_to_u()) {
        You("ペットに引き戻された！");
        return 0;
    }
    if (trap_here) {
        You("%s%s．", locomotion(youmonst.form, "跳んで"),
            trap_here->kind == HOLE ? "穴に落ちた" : "落し扉に入った");
        if (on_named_level(&u.level_now, "castle")) {
            goto_hell(false, true);
            return 1;
        }
    }
    at_ladder = level.cells[u.x][u.y].terrain == TER_LADDER;
    next_level(!trap_here);
    at_ladder = false;
    return 1;
}

int doup() {
    if (!at_square(upstair) && !at_square(upladder) && !(at_square(sstairs) && sstairs.up)) {
        You("ここでは上ることができない．");
        return 0;
    }
    if (steed_refuses()) {
        return 0;
    }
    if (u.holder) {
        You("%s上ることができない．", held_word());
        return 1;
    }
    if (near_capacity() >= 2) {
        You("ナップザックが重すぎて%sを上ることができない．",
            level.cells[u.x][u.y].terrain == TER_STAIRS ? "階段" : "はしご");
        return 1;
    }
    if (ledger_no(&u.level_now) == 1) {
        if (yn_function("気をつけろ，多分戻れないぞ！それでも上る？", "yn", 'n') != 'y') {
            return 0;
        }
    }
    if (!next_to_u()) {
        You("ペットに引き戻された！");
        return 0;
    }
    at_ladder = level.cells[u.x][u.y].terrain == TER_LADDER;
    prev_level(true);
    at_ladder = false;
    return 1;
}

int currentlevel_rewrite() {
    win_mark_synch();
    char whynot[LEVELFILE_ERRBUF_SIZE];
    int fd = create_levelfile(ledger_no(&u.level_now), whynot);
    if (fd < 0) {
        pline("%s", whynot);
        return -1;
    }
    return fd;
}

void save_currentstate() {
    if (flags.checkpoint) {
        int fd = currentlevel_rewrite();
        if (fd < 0) {
            return;
        }
        bufon();
        savelev(fd, ledger_no(&u.level_now), SAVE_WRITE);
        bclose(fd);
    }
    savestateinlock();
}

namespace {

// The hero arrives at stairs or a ladder: places the hero and gives the stairs messages.
void arrive_at_stairs(bool up, bool new_dungeon) {
    if (up) {
        if (at_ladder && dnladder.x) {
            u_on_newpos(dnladder.x, dnladder.y);
        } else if (!new_dungeon) {
            u_on_dnstairs();
        } else if (on_named_level(&u.level_now, "castle")) {
            int x, y;
            int tries = 0;
            do {
                x = 78 - rnd(5);
                y = 3 + rn2(17);
            } while ((occupied(x, y) || IS_WALL(level.cells[x][y].terrain)) && ++tries < 500);
            u_on_newpos(x, y);
        } else {
            u_on_sstairs();
        }
        if (uball && !hero_levitates()) {
            pline("やっとこさ%sを上った．", at_ladder ? "はしご" : "階段");
        } else if (at_ladder) {
            You("はしごを上った．");
        }
        return;
    }
    if (at_ladder && upladder.x) {
        u_on_newpos(upladder.x, upladder.y);
    } else if (new_dungeon) {
        u_on_sstairs();
    } else {
        u_on_upstairs();
    }
    if (!u.dz) {
        return;
    }
    const char *word = at_ladder ? "はしご" : "階段";
    if (hero_flies()) {
        You("%sに沿って跳び降りた．", word);
    } else if (near_capacity() > 0 || uball || u_has(prop::fumbling)) {
        You("%sを転げ落ちた．", word);
        if (u.steed) {
            dismount_steed(1);
        } else {
            losehp(rnd(3), "階段を転げ落ちて", 1);
        }
        selftouch("落ちながら，あなたは");
    } else if (at_ladder) {
        You("はしごを降りた．");
    }
}

// The level file of a visited level cannot be used: the game cannot go on.
[[noreturn]] void lost_level(const char *text) {
    static char reason[LEVELFILE_ERRBUF_SIZE];
    std::strncpy(reason, text, sizeof reason - 1);
    killer = reason;
    done(TRICKED);
    error("Cannot continue this game.");
}

} // namespace

void goto_level(level_id *newlevel, bool at_stairs, bool falling, bool portal) {
    bool up = depth(newlevel) < depth(&u.level_now);
    bool new_dungeon = newlevel->dnum != u.level_now.dnum;
    bool was_in_tower = In_W_tower(u.x, u.y, &u.level_now);
    if (newlevel->dlevel > dunlevs_in_dungeon(newlevel)) {
        newlevel->dlevel = dunlevs_in_dungeon(newlevel);
    }
    if (new_dungeon && In_endgame(newlevel)) {
        if (!(u.carried_specials & 0x01)) {
            return;
        }
        special_level_node *earth = find_level("earth");
        if (earth) {
            *newlevel = earth->level;
        }
    }
    int new_ledger = ledger_no(newlevel);
    if (new_ledger <= 0) {
        done(ESCAPED);
        return;
    }
    new_dlevel = *newlevel;
    if (on_named_level(&u.level_now, "x-strt") && !new_dungeon && !ok_to_quest()) {
        pline("奇妙な力があなたが降りるのを妨げた．");
        return;
    }
    if (on_level(newlevel, &u.level_now)) {
        return;
    }
    int fd = currentlevel_rewrite();
    if (fd < 0) {
        return;
    }
    if (falling) {
        impact_drop(nullptr, u.x, u.y, newlevel->dlevel);
    }

    // leaving
    check_special_room(true);
    u.trap_time = 0;
    fill_pit(u.x, u.y);
    u.status_bits &= ~(US_UNDERWATER | US_UNDETECTED);
    flags.status_dirty = true;
    u.holder = nullptr;
    keepdogs(false);
    if (u_swallowed()) {
        u.status_bits &= ~US_SWALLOWED;
        u.swallow_time = 0;
    }
    vision_recalc(2);

    bool no_return = new_dungeon && In_endgame(newlevel);
    if (!no_return) {
        update_mlstmv();
        bufon();
    }
    savelev(fd, ledger_no(&u.level_now), no_return ? SAVE_FREE : SAVE_WRITE | SAVE_FREE);
    bclose(fd);
    if (no_return) {
        for (int l = maxledgerno(); l > 0; l--) {
            delete_levelfile(l);
        }
    }

    u.level_prev = u.level_now;
    u.level_now = *newlevel;
    u.level_goto = *newlevel;
    u.goto_kind = 0;
    if (dungeons[newlevel->dnum].deepest_reached < newlevel->dlevel) {
        dungeons[newlevel->dnum].deepest_reached = newlevel->dlevel;
    }
    reset_rndmonst(-1);
    std::memset(&updest, 0, sizeof updest);
    std::memset(&dndest, 0, sizeof dndest);

    bool familiar = false;
    bool new_level = false;
    if (level_info[new_ledger] & LEVEL_FILE_EXISTS) {
        char whynot[LEVELFILE_ERRBUF_SIZE];
        int lfd = open_levelfile(new_ledger, whynot);
        if (lfd < 0) {
            pline("%s", whynot);
            pline("おそらく誰かが削除したのだろう．");
            lost_level(whynot);
        }
        minit();
        bool ok = getlev(lfd, kelmpid, new_ledger, false);
        game_close(lfd);
        if (!ok) {
            char text[LEVELFILE_ERRBUF_SIZE];
            std::snprintf(text, sizeof text, "レベルファイル%sは壊れている．",
                          levelfile_name(new_ledger));
            pline("%s", text);
            lost_level(text);
        }
    } else {
        if (level_info[new_ledger] & (LEVEL_VISITED | LEVEL_FORGOTTEN)) {
            impossible("goto_level: returning to discarded level?");
            level_info[new_ledger] &= uint8_t(~(LEVEL_VISITED | LEVEL_FORGOTTEN));
        }
        mklev();
        new_level = true;
    }
    vision_reset();
    vision_full_recalc = 0;
    flush_screen(-1);

    // placing the hero
    bool endgame = In_endgame(&u.level_now);
    if (portal && !endgame) {
        trap *t = ftrap;
        while (t && t->kind != MAGIC_PORTAL) {
            t = t->next;
        }
        if (!t) {
            panic("goto_level: no corresponding portal!");
        }
        seetrap(t);
        u_on_newpos(t->tx, t->ty);
    } else if (at_stairs && !endgame) {
        arrive_at_stairs(up, new_dungeon);
    } else {
        arrival_area &a = (was_in_tower && On_W_tower_level(&u.level_now)) || !up ? dndest : updest;
        place_lregion(a.low_x, a.low_y, a.high_x, a.high_y, a.inner_low_x, a.inner_low_y,
                      a.inner_high_x, a.inner_high_y, up && !was_in_tower ? 5 : 6, nullptr);
        if (falling) {
            selftouch("落ちながら，あなたは");
        }
    }

    obj_delivery();
    losedogs();
    kill_genocided_monsters();
    run_timers();
    initrack();

    monster *mtmp = level.monster_grid[u.x][u.y];
    if (mtmp && !mtmp->buried && mtmp != u.steed) {
        map_pos cc;
        if (!rn2(2) && enexto(&cc, u.x, u.y, youmonst.form) &&
            (cc.x - u.x) * (cc.x - u.x) + (cc.y - u.y) * (cc.y - u.y) <= 2) {
            u_on_newpos(cc.x, cc.y);
        } else {
            mnexto(mtmp);
        }
        mtmp = level.monster_grid[u.x][u.y];
        if (mtmp && !mtmp->buried && mtmp != u.steed) {
            impossible("mnexto failed (do.c)?");
            rloc(mtmp, false);
        }
    }
    if (Is_waterlevel(&u.level_now)) {
        movebubbles();
    }
    if (level_info[new_ledger] & LEVEL_FORGOTTEN) {
        forget_map(1);
        forget_traps();
        familiar = true;
        level_info[new_ledger] &= uint8_t(~LEVEL_FORGOTTEN);
    }
    vision_reset();
    docrt();
    flush_screen(-1);
    check_special_room(false);

    if (!In_hell(&u.level_prev) && In_hell(&u.level_now)) {
        if (on_named_level(&u.level_now, "valley")) {
            You("死の谷に到達した．．．");
            pline("焦げる死肉や腐肉の悪臭がただよっている．");
            win_display_qzwindow(WIN_MESSAGE, false);
            You_hear("そこかしこからのうめき声やうなり声を聞いた．");
        } else {
            pline("ここは暑い．あなたは煙くささを感じた．．．");
        }
    }
    if (familiar) {
        int index = rn2(4);
        const char *msg = hero_hallucinating() ? halu_fam_msgs[index] : fam_msgs[index];
        if (msg) {
            pline("%s", msg);
        }
    }
    if (new_dungeon && In_endgame(&u.level_now) && (u.carried_specials & 0x01)) {
        resurrect();
    }
    if (new_dungeon && In_Z_tower(&u.level_now) && In_hell(&u.level_prev)) {
        pline("熱と煙は消え去った．");
    }
    if (!In_quest(&u.level_prev) && at_dgn_entrance("The Quest") &&
        !(u.events & (UE_QEXPELLED | UE_QCOMPLETED)) && quest_leader_alive()) {
        if (!(u.events & UE_QCALLED)) {
            com_pager(2);
            u.events |= UE_QCALLED;
        } else {
            com_pager(urole.malenum == PM_ROGUE ? 4 : 3);
        }
    }
    if (on_named_level(&u.level_now, "knox") && (new_level || !talvoris_died())) {
        You("最高機密の場所へ踏み込んだ！");
        pline("警報がなった！");
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->hp > 0) {
                m->asleep = 0;
            }
        }
    }
    if (on_named_level(&u.level_now, "astral")) {
        final_level();
    } else {
        onquest();
    }
    u.level_prev = u.level_now;
    save_currentstate();
    in_out_region(u.x, u.y);
    pickup(1);
}

void schedule_goto(const level_id *level, bool at_stairs, bool falling, int portal_flag,
                   const char *pre_msg, const char *post_msg) {
    uint8_t kind = 0x40;
    if (at_stairs) {
        kind |= 0x01;
    }
    if (falling) {
        kind |= 0x02;
    }
    if (portal_flag) {
        kind |= 0x04;
    }
    if (portal_flag < 0) {
        kind |= 0x80;
    }
    u.goto_kind = kind;
    u.level_goto = *level;
    auto copy = [](char **slot, const char *msg) {
        if (!msg) {
            return;
        }
        std::free(*slot);
        size_t n = std::strlen(msg) + 1;
        *slot = static_cast<char *>(alloc(unsigned(n)));
        std::memcpy(*slot, msg, n);
    };
    copy(&dfr_pre_msg, pre_msg);
    copy(&dfr_post_msg, post_msg);
}

void deferred_goto() {
    if (!on_level(&u.level_goto, &u.level_now)) {
        level_id dest = u.level_goto;
        uint8_t kind = u.goto_kind;
        if (dfr_pre_msg) {
            pline("%s", dfr_pre_msg);
        }
        goto_level(&dest, kind & 0x01, kind & 0x02, kind & 0x04);
        if (kind & 0x80) {
            trap *t = t_at(u.x, u.y);
            if (t) {
                deltrap(t);
                newsym(u.x, u.y);
            }
        }
        if (dfr_post_msg) {
            pline("%s", dfr_post_msg);
        }
    }
    u.goto_kind = 0;
    std::free(dfr_pre_msg);
    std::free(dfr_post_msg);
    dfr_pre_msg = nullptr;
    dfr_post_msg = nullptr;
}

// ---- waiting ---------------------------------------------------------------------------------

int donull() {
    return 1; // the turn passes and nothing else happens
}
