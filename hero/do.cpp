// Level change by the stairs commands and the move put off to a safe point of the turn;
// waiting, wiping and wounded legs; dropping and what the floor does to what falls on it; and
// corpses that come back to life.
#include "hero/do.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/alloc.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "hero/track.h"
#include "magic/fountain.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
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
#include "platform/tile.h"
#include "platform/windows.h"
#include "society/priest.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Moves the hero between levels and lays what he lets go of on the floor; the rest serves waiting,
// face wiping, wounded legs and corpse timers. goto_level writes the old level before freeing it,
// names the new one in the hero's record, reads or makes it, then places hero, ball and followers.
// schedule_goto stores such a move for deferred_goto. at_ladder is shared state: the stairs
// commands set it around their call and the arrival reads it. Drops run from drop through dropx
// and dropy to flooreffects; a stage may use the object up, so callers go by return values.
bool at_ladder = false;
// The destination after clamping. settle_destination sets it before its last refusals, so it can
// name a level the hero did not go to.
level_id new_dlevel = {0, 0};
// Heap copies made by schedule_goto: the first is spoken before the level change, the second after
// it. deferred_goto frees both and sets them back to null.
char *dfr_pre_msg = nullptr;
char *dfr_post_msg = nullptr;

namespace {

// Indexed by rn2(4), which gives 0 to 3. The null in the last place makes one familiar arrival in
// four pass without a word; the hallucinating table has the same shape, so one index serves both.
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
    // find_level gives null for a name this game's dungeon lacks, and the answer is then false, so
    // callers may ask for a name without checking that it exists.
    special_level_node *s = find_level(name);
    return s && on_level(&s->level, lev);
}

bool at_square(const stairway &s) {
    // An x of 0 marks a stairway the level does not have. Without that test an unset stairway
    // would be compared by its leftover coordinates.
    return s.x && u.x == s.x && u.y == s.y;
}

// A wielded weapon or tool of the digging skill.
bool uwep_is_digger() {
    // uwep is read without a null test; dodown checks it before calling.
    const object_kind &k = objects[uwep->kind];
    return (uwep->class_code == WEAPON_CLASS || uwep->class_code == TOOL_CLASS) && k.skill == 4;
}

bool talvoris_died() {
    // Goes by the death count of the kind rather than by a search of the level, so the answer
    // holds wherever the hero is.
    return mvitals[PM_TALVORIS].died > 0;
}

// Arrival on the astral level: the hostile host, and the angel sent to a faithful hero.
void final_level() {
    for (monster *m = level.monster_list; m; m = m->next) {
        // The list can still hold a monster with no hit points left; it is passed over.
        if (m->hp > 0) {
            reset_hostility(m);
        }
    }
    // Gives 3 to 6 of them: rn2(4) is 0 to 3, plus 3.
    create_mplayers(rn2(4) + 3, true);
    map_pos mm;
    if (u_has(prop::conflict)) {
        pline("声が響いた:「汝の闘争への望み，かなえられるべし！」");
        // The number is rolled once, 1 to 4. An angel for which no free square is found is
        // skipped, so fewer may come.
        for (int i = rnd(4); i > 0; i--) {
            if (enexto(&mm, u.x, u.y, &mons[PM_ANGEL])) {
                mk_roamer(&mons[PM_ANGEL], u.align_type, mm.x, mm.y, false);
            }
        }
    } else if (u.align_record > 8) {
        // Conflict is tested first and shuts this branch out, whatever the hero's record. With a
        // record of 8 or lower and no conflict, neither hostile angels nor a guardian come.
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
        // The level, 15 to 22, must be set before the hit points because it is the number of dice
        // rolled. The result runs from 46 (15 dice of 1, plus 30, plus 1) to 280 (220 plus 30 plus
        // 30).
        m->experience_level = uint8_t(15 + rn2(8));
        m->hp = m->hp_max = d(m->experience_level, 10) + 30 + rnd(30);
        // a blessed, sharpened weapon, and reflection unless its shield already gives it
        object *w = select_hwep(m);
        if (!w) {
            w = mksobj(SILVER_SABER, false, false);
            // A true result means the sword was merged into another object and w no longer points
            // at anything usable. The lines below still write to w, hence the panic.
            if (mpickobj(m, w)) {
                panic("merged weapon?");
            }
        }
        bless(w);
        // An enchantment of 4 or more is left alone. One of 3 can reach 7, so 4 is the limit for
        // getting the bonus, not a cap on its result.
        if (w->enchantment < 4) {
            w->enchantment = static_cast<int8_t>(w->enchantment + rnd(4));
        }
        object *shield = which_armor(m, WORN_SHIELD);
        if (!shield || shield->kind != SHIELD_OF_REFLECTION) {
            mongets(m, AMULET_OF_REFLECTION);
            // Being handed the amulet does not put it on; this call makes the angel wear what it
            // now carries.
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

// Callers have already found u.holder set, and the engulfed cases read its form. The text is the
// first half of a sentence that the caller ends with "cannot go down" or "cannot go up".
const char *held_word() {
    if (!u_swallowed()) {
        return "つかまえられていて";
    }
    if (u.holder->form && (u.holder->form->flags1 & BODY_ANIMAL)) {
        return "飲み込まれていて";
    }
    return "巻き込まれていて";
}

} // namespace

// Returns 1 when the turn is spent and 0 when it is not. Being held costs the turn; a refusing
// steed, a square with no way down, a declined question and a pet's pull do not. When levitation
// is ended the turn goes to that, and the descent needs a second command.
int dodown() {
    // The special stairs can lead either way, so they count here only when they do not lead up.
    bool stairs = at_square(dnstair) || (at_square(sstairs) && !sstairs.up);
    bool ladder = at_square(dnladder);
    if (steed_refuses()) {
        return 0;
    }
    if (hero_levitating()) {
        const hero_property &lev = u.props[prop::levitation];
        // Levitation the hero controls, or an invoked artifact's, can be ended at will.
        if (((lev.intrinsic & PROP_CONTROLLED) || (lev.extrinsic & FROM_INVOKED_ARTIFACT)) &&
            float_down(PROP_CONTROLLED | PROP_TIMEOUT, FROM_INVOKED_ARTIFACT)) {
            return 1;
        }
        floating_above(stairs ? "階段" : ladder ? "はしご" : surface(u.x, u.y));
        return 0;
    }
    trap *trap_here = nullptr;
    if (!stairs && !ladder) {
        trap_here = t_at(u.x, u.y);
        // A hole or trap door serves as a way down only once the hero has seen it and if the level
        // lets things fall through. Otherwise trap_here goes back to null, since the code below
        // takes a set pointer to mean that he goes by the trap.
        if (!trap_here || (trap_here->kind != HOLE && trap_here->kind != TRAPDOOR) ||
            !trap_here->seen || !Can_fall_thru(&u.level_now)) {
            trap_here = nullptr;
            // With no way down, the command turns into digging with the wielded tool. The test of
            // uwep must stay ahead of uwep_is_digger, which reads through it.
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
    // Asked until the hero agrees once; a refusal leaves the event bit clear, so the question
    // comes again. The bit is set before the pet check, so a hero pulled back by a pet after
    // agreeing is not asked again.
    if (on_named_level(&u.level_now, "valley") && !(u.events & EVENT_ENTERED_UNDERWORLD)) {
        You("ゲヘナの門の前に立っている．");
        pline("言葉にすらできない残虐と惨事がこの下に潜んでいる．");
        if (yn_function("本当に入りますか？", "yn", 'n') != 'y') {
            return 0;
        }
        pline("運命は決まった．");
        u.events |= EVENT_ENTERED_UNDERWORLD;
    }
    if (!next_to_u()) {
        You("ペットに引き戻された！");
        return 0;
    }
    if (trap_here) {
        You("%s%s．", locomotion(youmonst.form, "跳んで"),
            trap_here->kind == HOLE ? "穴に落ちた" : "落し扉に入った");
        // Falling out of the castle leads to goto_hell instead of the next level of the same
        // dungeon, and at_ladder plays no part in it.
        if (on_named_level(&u.level_now, "castle")) {
            goto_hell(false, true);
            return 1;
        }
    }
    // Taken from the terrain while the hero still stands on it. It is cleared right after the
    // call, so that a later arrival by other means is not placed on a ladder or described as a
    // climb.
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
    // A load of 1 still lets the hero climb; from 2 on he is refused, and the attempt costs the
    // turn.
    if (near_capacity() >= 2) {
        You("ナップザックが重すぎて%sを上ることができない．",
            level.cells[u.x][u.y].terrain == TER_STAIRS ? "階段" : "はしご");
        return 1;
    }
    // Ledger number 1 is the first level, so going up from it may leave the dungeon for good.
    // Saying no costs no turn.
    if (ledger_no(&u.level_now) == 1) {
        if (yn_function("気をつけろ，多分戻れないぞ！それでも上る？", "yn", 'n') != 'y') {
            return 0;
        }
    }
    if (!next_to_u()) {
        You("ペットに引き戻された！");
        return 0;
    }
    // Read before the level changes and cleared afterwards, as in dodown.
    at_ladder = level.cells[u.x][u.y].terrain == TER_LADDER;
    prev_level(true);
    at_ladder = false;
    return 1;
}

// Opens the current level's file for writing. The caller owns the descriptor and must close it; on
// failure the reason has already been told and -1 comes back, so the caller only has to give up.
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

// Writes the level first and the game state second, inside one batch, so that both belong to the
// same moment. The batch opened here must be ended on each way out, the two early returns
// included.
void save_currentstate() {
    begin_checkpoint_batch();
    // Without this setting no level file is written here, but the state below is still saved.
    if (flags.checkpoint) {
        int fd = currentlevel_rewrite();
        if (fd < 0) {
            end_checkpoint_batch();
            return;
        }
        bufon();
        // SAVE_WRITE leaves the level in memory, because the hero goes on playing on it after the
        // checkpoint.
        savelev(fd, ledger_no(&u.level_now), SAVE_WRITE);
        bclose(fd);
        // Asked after bclose because output is buffered: a full disk may show only when the last
        // bytes are flushed.
        if (write_failed_at_close()) {
            // the checkpoint before stays whole with the files it was made with
            tell_write_failure();
            end_checkpoint_batch();
            return;
        }
    }
    if (!savestateinlock()) {
        // the level is in memory: its file written for the checkpoint not taken goes
        unstage_levelfile(ledger_no(&u.level_now));
    }
    end_checkpoint_batch();
}

namespace {

// The hero arrives at stairs or a ladder: places the hero and gives the stairs messages.
void arrive_at_stairs(bool up, bool new_dungeon) {
    if (up) {
        // A climber lands on the down ladder if the level has one; an x of 0 means it has none,
        // and the choice passes on to the stairs.
        if (at_ladder && dnladder.x) {
            u_on_newpos(dnladder.x, dnladder.y);
        } else if (!new_dungeon) {
            u_on_dnstairs();
        } else if (on_named_level(&u.level_now, "castle")) {
            int x, y;
            int tries = 0;
            // Entering the castle's level from another dungeon has no stairs to land on, so a
            // random square is tried: x from 73 to 77, y from 3 to 19. The counter goes up only
            // for an unsuitable square; after 500 of them the last one is used as it is, so that
            // the loop ends.
            do {
                x = 78 - rnd(5);
                y = 3 + rn2(17);
            } while ((occupied(x, y) || IS_WALL(level.cells[x][y].terrain)) && ++tries < 500);
            u_on_newpos(x, y);
        } else {
            u_on_sstairs();
        }
        if (uball && !hero_levitating()) {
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
    // With no vertical direction set the hero has been placed and that is enough: no words, no
    // tumble, no damage.
    if (!u.dz) {
        return;
    }
    const char *word = at_ladder ? "はしご" : "階段";
    // Flying is tested first, so a flying hero does not tumble even when burdened or chained.
    if (hero_flying()) {
        You("%sに沿って跳び降りた．", word);
    } else if (near_capacity() > 0 || uball || hero_fumbling()) {
        You("%sを転げ落ちた．", word);
        if (uball) {
            drag_down();
            // A carried ball leaves the pack in the fall but is not laid down here. goto_level
            // calls placebc once the hero is placed, and that puts it on the map.
            if (uball->place == OBJ_INVENT) {
                let_go_of_ball();
            }
        }
        // A rider is thrown by dismount_steed instead of taking the 1 to 3 points lost by a hero
        // on foot.
        if (u.steed) {
            dismount_steed(DISMOUNT_FELL);
        } else {
            losehp(rnd(3), "階段を転げ落ちて", KILLED_BY);
        }
        selftouch("落ちながら，あなたは");
    } else if (at_ladder) {
        You("はしごを降りた．");
    }
}

// The level file of a visited level cannot be used: the game cannot go on.
[[noreturn]] void lost_level(const char *text) {
    // killer keeps a pointer to this text, so it needs static storage that outlives the call, and
    // a copy rather than the caller's own buffer.
    static char reason[LEVELFILE_ERRBUF_SIZE];
    std::snprintf(reason, sizeof reason, "%s", text);
    killer = reason;
    done(TRICKED);
    // Stands after done so that this function does not return even if done does; callers rely on
    // that and have no path for going on without a level.
    error("Cannot continue this game.");
}

// The destination is settled: clamped to its dungeon, or the endgame's first level. Returns its
// ledger number, or 0 when the hero does not go.
int settle_destination(level_id *newlevel, bool new_dungeon) {
    if (newlevel->dlevel > dunlevs_in_dungeon(newlevel)) {
        newlevel->dlevel = dunlevs_in_dungeon(newlevel);
    }
    // Entry into the endgame from another dungeon needs the Amulet, and the level asked for is
    // replaced by the earth level if one is found. Moves within the endgame keep their
    // destination.
    if (new_dungeon && In_endgame(newlevel)) {
        if (!(u.carried_specials & UC_AMULET)) {
            return 0;
        }
        special_level_node *earth = find_level("earth");
        if (earth) {
            *newlevel = earth->level;
        }
    }
    int new_ledger = ledger_no(newlevel);
    // A ledger number of 0 or less lies outside the dungeon: the game ends as an escape. The
    // return covers the case that done comes back.
    if (new_ledger <= 0) {
        done(ESCAPED);
        return 0;
    }
    new_dlevel = *newlevel;
    // ok_to_quest is asked only for a move that starts on this level and stays in the same
    // dungeon; leaving for another dungeon is not hindered.
    if (on_named_level(&u.level_now, "x-strt") && !new_dungeon && !ok_to_quest()) {
        pline("奇妙な力があなたが降りるのを妨げた．");
        return 0;
    }
    if (on_level(newlevel, &u.level_now)) {
        return 0;
    }
    return new_ledger;
}

// What leaving takes from the hero, kept to be given back should the level left not be written.
struct left_behind {
    uint32_t trap_time;
    uint32_t status_bits;
    // Not owned. It is used only when the hero stays, while the old level is still in memory.
    monster *holder;
};

// Takes the hero out of the level step by step and returns what stay_on_old_level needs to undo
// it. The copy must be made before the trap time, status bits and holder are cleared below it.
left_behind leave_old_level(const level_id *newlevel) {
    check_special_room(true);
    if (uball) {
        // Lifted before the level is written, so that ball and chain travel with the hero and are
        // not stored on the level he leaves.
        unplacebc();
    }
    const left_behind was{u.trap_time, u.status_bits, u.holder};
    u.trap_time = 0;
    fill_pit(u.x, u.y);
    u.status_bits &= ~(hero_state::underwater | hero_state::hidden);
    flags.status_dirty = true;
    u.holder = nullptr;
    u.level_goto = *newlevel; // the followers need to know where the hero is going
    keepdogs(false);
    if (u_swallowed()) {
        u.status_bits &= ~hero_state::engulfed;
        u.swallow_time = 0;
    }
    vision_recalc(2);
    return was;
}

// The level left stays the hero's: the pets come back and the hero is as before leaving.
void stay_on_old_level(const left_behind &was) {
    losedogs();
    u.trap_time = was.trap_time;
    u.status_bits = was.status_bits;
    u.holder = was.holder;
    // deferred_goto takes two equal levels to mean that nothing is to be done, so without this the
    // refused change would be tried again.
    u.level_goto = u.level_now;
    u.goto_kind = 0;
    if (uball) {
        placebc();
    }
    vision_full_recalc = 1;
}

// The level left goes to its file, or only out of memory when there is no coming back. False
// when it could not be kept: the hero stays.
bool save_level_left(int fd, int new_ledger, bool no_return, const left_behind &was) {
    if (!no_return) {
        update_mlstmv();
        bufon();
    }
    if (no_return) {
        savelev(fd, ledger_no(&u.level_now), SAVE_FREE);
        bclose(fd);
    } else {
        // written first and freed only once the disk took it: a level that could not be kept
        // is not left, and the hero stays with the pets that were to follow
        savelev(fd, ledger_no(&u.level_now), SAVE_WRITE);
        bclose(fd);
        // nor is it left when the arrival's checkpoint, written only once the hero is there,
        // would find no room: the file just written goes again
        bool stay = write_failed_at_close();
        // Two separate checks: whether this file reached the disk, and whether there is room for
        // the checkpoint that follows on arrival. The second must be asked here, because once the
        // old level is freed the hero has nowhere to stay.
        if (stay) {
            tell_write_failure();
        } else if (!checkpoint_room(new_ledger)) {
            unstage_levelfile(ledger_no(&u.level_now));
            pline("%s", write_failure_text(levelfile_name(0), ENOSPC));
            stay = true;
        }
        if (stay) {
            stay_on_old_level(was);
            return false;
        }
        // The descriptor of -1 goes with a call that writes nothing and only releases the level's
        // memory.
        savelev(-1, ledger_no(&u.level_now), SAVE_FREE);
    }
    // Removes the level files from the highest ledger number down to 1, the one just written
    // included, because none of those levels can be visited again.
    if (no_return) {
        for (int l = maxledgerno(); l > 0; l--) {
            delete_levelfile(l);
        }
    }
    return true;
}

// The hero's record names the new level before it is read or made: both go by where the hero
// now is.
void record_arrival(const level_id *newlevel) {
    substitute_tiles(newlevel);
    // Must come before level_now is overwritten. Until goto_level makes the two equal at its end,
    // level_prev names the level left, and arrival_messages depends on that.
    u.level_prev = u.level_now;
    u.level_now = *newlevel;
    u.level_goto = *newlevel;
    u.goto_kind = 0;
    // The record only rises; a return to a shallower level leaves it as it is.
    if (dungeons[newlevel->dnum].deepest_reached < newlevel->dlevel) {
        dungeons[newlevel->dnum].deepest_reached = newlevel->dlevel;
    }
    reset_rndmonst(-1);
    // Cleared before the level is read or made. Bounds left over from the old level would
    // otherwise steer place_arriving_hero by the layout of another map.
    std::memset(&updest, 0, sizeof updest);
    std::memset(&dndest, 0, sizeof dndest);
}

// The new level is read from its file, or made when it has none; true when it was made.
bool get_new_level(int new_ledger) {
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
        // Closed before the result is looked at, so that the failing path, which does not return,
        // leaves no file open.
        game_close(lfd);
        if (!ok) {
            const char *text = level_file_refusal(new_ledger);
            pline("%s", text);
            // A file that belongs to another game is handled by trickery; one that cannot be used
            // for another reason goes straight to lost_level. Nothing of a refused level is played
            // on.
            if (getlev_foreign) {
                trickery(text);
            }
            lost_level(text);
        }
        return false;
    }
    // A level marked as visited or forgotten but without a file is a contradiction. It is
    // reported, the marks are cleared and the level is made as if new, so the hero does not find
    // it familiar.
    if (level_info[new_ledger] & (LEVEL_VISITED | LEVEL_FORGOTTEN)) {
        impossible("goto_level: returning to discarded level?");
        level_info[new_ledger] &= uint8_t(~(LEVEL_VISITED | LEVEL_FORGOTTEN));
    }
    mklev();
    return true;
}

// Chooses among three arrivals: at the portal, at stairs or ladder, or somewhere inside a region.
// In the endgame the portal and stairs requests are passed over and the region decides.
void place_arriving_hero(bool portal, bool at_stairs, bool falling, bool up, bool new_dungeon,
                         bool was_in_tower) {
    bool endgame = In_endgame(&u.level_now);
    if (portal && !endgame) {
        // Takes the first magic portal in the trap list. deferred_goto looks for a one-use portal
        // by the same first match, so the two searches must stay alike or the wrong trap would be
        // removed.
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
        if (was_in_tower && On_W_tower_level(&u.level_now)) {
            // inside the tower the hero lands within its walls, anywhere there
            place_lregion(dndest.inner_low_x, dndest.inner_low_y, dndest.inner_high_x,
                          dndest.inner_high_y, 0, 0, 0, 0, 6, nullptr);
        } else {
            // The direction picks the area: updest for a hero coming up, dndest for one coming
            // down. The inner bounds go in as the second rectangle here, while the tower case
            // above uses them as the landing place itself.
            arrival_area &a = up ? updest : dndest;
            place_lregion(a.low_x, a.low_y, a.high_x, a.high_y, a.inner_low_x, a.inner_low_y,
                          a.inner_high_x, a.inner_high_y, up ? 5 : 6, nullptr);
        }
        if (falling) {
            // the ball comes down after the hero, before he feels what he landed on
            if (uball) {
                ballfall();
            }
            selftouch("落ちながら，あなたは");
        }
    }
}

// A monster where the hero arrived: one of the two gives way, the hero only to a square close by.
void clear_arrival_square() {
    monster *mtmp = level.monster_grid[u.x][u.y];
    // The hero's own steed shares his square by right, and a buried monster does not take up the
    // surface; neither has to give way.
    if (mtmp && !mtmp->buried && mtmp != u.steed) {
        map_pos cc;
        // Half the time the hero tries to step aside. A squared distance of 2 or less means a
        // neighbouring square: one step diagonally is 1 + 1 = 2, while two squares straight is 4
        // and is refused. If he cannot, the monster moves instead.
        if (!rn2(2) && enexto(&cc, u.x, u.y, youmonst.form) &&
            (cc.x - u.x) * (cc.x - u.x) + (cc.y - u.y) * (cc.y - u.y) <= 2) {
            u_on_newpos(cc.x, cc.y);
        } else {
            mnexto(mtmp);
        }
        // Looked up again because the hero may now stand elsewhere and mnexto may have found no
        // place. A monster still under him is sent to a random place on the level.
        mtmp = level.monster_grid[u.x][u.y];
        if (mtmp && !mtmp->buried && mtmp != u.steed) {
            impossible("mnexto failed (do.c)?");
            rloc(mtmp, false);
        }
    }
}

// The new level is settled and shown; true when it was forgotten, so that it feels familiar.
bool settle_new_level(int new_ledger) {
    bool familiar = false;
    if (Is_waterlevel(&u.level_now)) {
        movebubbles();
    }
    // Done before the redraw below, so that docrt shows the map as the hero now remembers it.
    // Clearing the mark makes the forgetting happen once, not on each return.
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
    return familiar;
}

// What the arrival says and sets off: Gehennom, the familiar level, the endgame, the tower, the
// quest's summons and the vault level's alarm.
void arrival_messages(bool new_dungeon, bool familiar, bool new_level) {
    // Both levels are looked at, so the words come on crossing into Gehennom and not on moves
    // between its levels. Arrival in the valley has its own text.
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
    if (new_dungeon && In_endgame(&u.level_now) && (u.carried_specials & UC_AMULET)) {
        resurrect();
    }
    if (new_dungeon && In_Z_tower(&u.level_now) && In_hell(&u.level_prev)) {
        pline("熱と煙は消え去った．");
    }
    // Applies to the level with the quest's entrance, unless the hero comes out of the quest
    // itself, was expelled, has completed it or its leader is dead. The first visit gives message
    // 2 and sets the event bit; later visits give message 3, or 4 for a rogue.
    if (!In_quest(&u.level_prev) && at_dgn_entrance("The Quest") &&
        !(u.events & (EVENT_EXPELLED_FROM_QUEST | EVENT_QUEST_COMPLETED)) && quest_leader_alive()) {
        if (!(u.events & EVENT_SUMMONED_TO_QUEST)) {
            com_pager(2);
            u.events |= EVENT_SUMMONED_TO_QUEST;
        } else {
            com_pager(urole.malenum == PM_ROGUE ? 4 : 3);
        }
    }
    // The alarm sounds when the level is first made, and on later arrivals for as long as the
    // death count behind talvoris_died is 0. It wakes the living monsters of the whole level.
    if (on_named_level(&u.level_now, "knox") && (new_level || !talvoris_died())) {
        You("最高機密の場所へ踏み込んだ！");
        pline("警報がなった！");
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->hp > 0) {
                m->asleep = 0;
            }
        }
    }
}

} // namespace

// Carries out a change of level at once. Until the old level is safely in its file the hero can
// still stay, and the early returns leave him there; from record_arrival on there is no way back.
void goto_level(level_id *newlevel, bool at_stairs, bool falling, bool portal) {
    // These three must be worked out first: settle_destination may change *newlevel, and later
    // steps change both the hero's square and his current level.
    bool up = depth(newlevel) < depth(&u.level_now);
    bool new_dungeon = newlevel->dnum != u.level_now.dnum;
    bool was_in_tower = In_W_tower(u.x, u.y, &u.level_now);
    int new_ledger = settle_destination(newlevel, new_dungeon);
    if (!new_ledger) {
        return;
    }
    // the level left and the arrival's checkpoint are one moment on file
    struct batch_guard {
        batch_guard() {
            begin_checkpoint_batch();
        }
        // The destructor ends the batch on the early returns too. save_currentstate opens and ends
        // one of its own inside this one, so batches must be able to nest.
        ~batch_guard() {
            end_checkpoint_batch();
        }
    } batch;
    // Opened before the level or the hero is touched, so a failure here needs nothing undone.
    int fd = currentlevel_rewrite();
    if (fd < 0) {
        return;
    }
    // Must run while the old level is still in memory and the hero stands on the square he falls
    // from.
    if (falling) {
        impact_drop(nullptr, u.x, u.y, newlevel->dlevel);
    }
    const left_behind was = leave_old_level(newlevel);
    // The third argument is true for entry into the endgame from another dungeon: there is no
    // coming back, and the old level files go.
    if (!save_level_left(fd, new_ledger, new_dungeon && In_endgame(newlevel), was)) {
        return;
    }
    record_arrival(newlevel);
    bool new_level = get_new_level(new_ledger);
    vision_reset();
    vision_full_recalc = 0;
    flush_screen(-1);

    place_arriving_hero(portal, at_stairs, falling, up, new_dungeon, was_in_tower);
    // what follows the hero arrives beside the hero, so only once the hero is placed
    if (uball) {
        placebc();
    }
    obj_delivery();
    losedogs();
    kill_genocided_monsters();
    // Timers that fell due while the level was away run before the arrival square is checked, so
    // that a monster raised by one of them is there to be moved off it.
    run_timers();
    initrack();
    clear_arrival_square();
    bool familiar = settle_new_level(new_ledger);
    arrival_messages(new_dungeon, familiar, new_level);
    if (on_named_level(&u.level_now, "astral")) {
        final_level();
    } else {
        onquest();
    }
    // Ends the arrival: from here on the previous and current levels are equal again, which is why
    // the messages had to come before.
    u.level_prev = u.level_now;
    // The checkpoint waits until the hero is placed and greeted; its room was checked before the
    // old level was freed.
    save_currentstate();
    in_out_region(u.x, u.y);
    pickup(1);
}

// Only notes the move; nothing changes until deferred_goto runs. A portal_flag of 1 sets the
// portal bit, while -1 sets the portal bit and the one-use bit. GOTO_PENDING keeps the stored kind
// from being empty when no other bit applies.
void schedule_goto(const level_id *dest, bool at_stairs, bool falling, int portal_flag,
                   const char *pre_msg, const char *post_msg) {
    uint8_t kind = GOTO_PENDING;
    if (at_stairs) {
        kind |= GOTO_AT_STAIRS;
    }
    if (falling) {
        kind |= GOTO_FALLING;
    }
    if (portal_flag) {
        kind |= GOTO_PORTAL;
    }
    if (portal_flag < 0) {
        kind |= GOTO_ONE_USE_PORTAL;
    }
    u.goto_kind = kind;
    u.level_goto = *dest;
    // Stores a private copy and frees the one it replaces, so the caller's text need not last
    // until the move. A null message leaves an earlier stored one in place.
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
        // Both are copied because goto_level clears u.goto_kind and rewrites u.level_goto on the
        // way. goto_level may also adjust dest itself, so the comparison after it is with the
        // level really settled on.
        level_id dest = u.level_goto;
        uint8_t kind = u.goto_kind;
        if (dfr_pre_msg) {
            pline("%s", dfr_pre_msg);
        }
        goto_level(&dest, kind & GOTO_AT_STAIRS, kind & GOTO_FALLING, kind & GOTO_PORTAL);
        // A one-use portal closes behind the hero: the portal he came out of, the one his
        // arrival took, though a monster on it sent him to a square beside it. A trap under
        // him there is another trap, and a change that kept him on the old level came out of
        // no portal: either way nothing else goes, or the sealed way back would stay open.
        if ((kind & GOTO_ONE_USE_PORTAL) && on_level(&u.level_now, &dest)) {
            for (trap *t = ftrap; t; t = t->next) {
                if (t->kind == MAGIC_PORTAL) {
                    // The coordinates are taken out before deltrap, after which t must not be
                    // read; newsym still needs them. For the same reason the loop stops here
                    // instead of following t->next.
                    const int px = t->tx, py = t->ty;
                    deltrap(t);
                    newsym(px, py);
                    break;
                }
            }
        }
        if (dfr_post_msg) {
            pline("%s", dfr_post_msg);
        }
    }
    // Runs whether or not there was a move, so that no message or flag is left over for the next
    // one.
    u.goto_kind = 0;
    std::free(dfr_pre_msg);
    std::free(dfr_post_msg);
    dfr_pre_msg = nullptr;
    dfr_post_msg = nullptr;
}

// ---- waiting, wiping and the legs ------------------------------------------------------------

int donull() {
    return 1; // the turn passes and nothing else happens
}

namespace {

// The side bits are kept in the extrinsic mask of the wounded legs property, apart from the
// remaining turns, which sit in its intrinsic mask.
constexpr uint32_t LEFT_SIDE = 0x20000;
constexpr uint32_t RIGHT_SIDE = 0x40000;
constexpr uint32_t BOTH_SIDES = LEFT_SIDE | RIGHT_SIDE;

// The occupation text of wiping, kept while the occupation runs.
char wipe_text[39];

// One turn of the wiping occupation: 1 goes on, 0 ends it. A step takes 4 off both the cream and
// the blindness. With 10 of each, three calls leave 6, 2 and 0, and the last ends it. With 3 of
// cream and 20 turns of blindness the first call ends it with a clean face and 16 turns still to
// run.
int wipeoff() {
    u.creamed = u.creamed < 4 ? 0 : u.creamed - 4;
    uint32_t &blind = u.props[prop::blinded].intrinsic;
    // The turns share one word with other flags, so they are masked out, reduced and put back with
    // the remaining bits unchanged.
    uint32_t left = blind & PROP_TIMEOUT;
    left = left < 4 ? 0 : left - 4;
    blind = (blind & ~PROP_TIMEOUT) | left;
    if (!left) {
        You("%sからネバネバを拭った．", body_part(BODY_PART_FACE));
        u.creamed = 0;
        // One turn is left on purpose: make_blinded then finds a blindness to end and can handle
        // the return of sight, where a 0 would look as if nothing changed.
        blind = (blind & ~PROP_TIMEOUT) | 1;
        make_blinded(0, true);
        return 0;
    }
    if (!u.creamed) {
        Your("%sはきれいになった．", body_part(BODY_PART_FACE));
        return 0;
    }
    return 1;
}

} // namespace

// Costs a turn either way, even when the face turns out to be clean.
int dowipe() {
    if (u.creamed) {
        std::snprintf(wipe_text, sizeof wipe_text, "%sを拭いている", body_part(BODY_PART_FACE));
        set_occupation(wipeoff, wipe_text, 0);
        return 1;
    }
    Your("%sは汚れていない．", body_part(BODY_PART_FACE));
    return 1;
}

// The dexterity penalty is taken on the first wound and not again while the legs are wounded,
// matching the single point heal_legs gives back. A new wound replaces the turns rather than
// adding to them: 20 left and a new 5 give 5. The side is replaced as well.
void set_wounded_legs(uint32_t side, int turns) {
    hero_property &legs = u.props[prop::wounded_legs];
    bool wounded = hero_wounded_legs();
    if (!wounded) {
        u.attr_temp[A_DEX]--;
        flags.status_dirty = 1;
    }
    // Legs that are wounded without a running timeout are not given one, so a wound that lasts for
    // another reason is not cut short by a timed one.
    if (!wounded || (legs.intrinsic & PROP_TIMEOUT)) {
        legs.intrinsic =
            (legs.intrinsic & ~PROP_TIMEOUT) | (static_cast<uint32_t>(turns) & PROP_TIMEOUT);
    }
    legs.extrinsic = side;
    (void)encumber_msg();
}

void heal_legs() {
    hero_property &legs = u.props[prop::wounded_legs];
    if (hero_wounded_legs()) {
        // Given back only while the modifier is below 0, so that a penalty already removed by
        // other means does not turn into a bonus.
        if (u.attr_temp[A_DEX] < 0) {
            u.attr_temp[A_DEX]++;
            flags.status_dirty = 1;
        }
        // While the hero rides, the healing goes without a message; the property is still cleared.
        if (!u.steed) {
            if ((legs.extrinsic & BOTH_SIDES) == BOTH_SIDES) {
                Your("両%sは回復した．", makeplural(body_part(BODY_PART_LEG)));
            } else {
                Your("%sは回復した．", body_part(BODY_PART_LEG));
            }
        }
        legs.intrinsic = legs.extrinsic = 0;
    }
    (void)encumber_msg();
}

// ---- dropping --------------------------------------------------------------------------------

namespace {

constexpr char drop_types[] = {COUNT_CODE, COIN_CLASS, ANY_CLASS_CODE, 0};

bool hero_blind_floating() {
    return hero_blind() && hero_levitating();
}

// A ring down the sink: the sink tells what the ring is, most rings are lost.
void dosinkring(object *obj) {
    // Tells whether the hero noticed something that hints at the ring's kind. If so he may name
    // it; if not he only hears it fall.
    bool ideed = true;
    You("%sを排水口に落した．", doname(obj));
    // Marks the ring as being used up while the messages run. Each path on which the ring survives
    // clears the mark before dropping it.
    obj->in_use = 1;
    bool neg = obj->enchantment < 0;
    switch (obj->kind) {
    case RIN_SEARCHING:
        You("%sを失った気がしたが，気のせいだった！", xname(obj));
        obj->in_use = 0;
        dropx(obj);
        trycall(obj);
        return;
    case RIN_SLOW_DIGESTION:
        pline("指輪は逆流した！");
        obj->in_use = 0;
        dropx(obj);
        trycall(obj);
        return;
    case RIN_LEVITATION:
        pline("流し台は一瞬，上下に震えた．");
        break;
    case RIN_POISON_RESISTANCE:
        pline("腐った%sのような匂いがした．", fruitname(false));
        break;
    case RIN_AGGRAVATE_MONSTER:
    case MEAT_RING:
        pline("数匹のハエがブンブン流し台の回りを飛びまわった．");
        break;
    case RIN_SHOCK_RESISTANCE:
        pline("流し台が電気でピリピリしはじめた．");
        break;
    case RIN_CONFLICT:
        You_hear("排水口から大きな音が聞こえてきた．");
        break;
    case RIN_SUSTAIN_ABILITY:
        pline("水の流れが一定になったようだ．");
        break;
    case RIN_GAIN_STRENGTH:
        pline("水の流れが%sなったようだ．", neg ? "弱く" : "強く");
        break;
    case RIN_GAIN_CONSTITUTION:
        pline("流れる水の量が%sなったようだ．", neg ? "少なく" : "多く");
        break;
    case RIN_GAIN_INTELLIGENCE:
    case RIN_GAIN_WISDOM:
        pline("水の流れが%sなったようだ．", neg ? "ゆるやかに" : "活発に");
        break;
    case RIN_GAIN_DEXTERITY:
        pline("水の流れが%sなったようだ．", neg ? "遅く" : "速く");
        break;
    case RIN_INCREASE_ACCURACY:
        pline_The("水が排水口%sようになったようだ．", neg ? "から反れる" : "めがけて流れる");
        break;
    case RIN_INCREASE_DAMAGE:
        pline_The("水の勢いが%sなったようだ．", neg ? "弱く" : "強く");
        break;
    case RIN_HUNGER: {
        ideed = false;
        object *next = nullptr;
        // The next pointer is taken before delobj frees the object. Ball and chain are spared
        // because the hero is still tied to them, and obj_resists may save others. The ring gives
        // itself away only if the hero sees something vanish.
        for (object *o = level.object_grid[u.x][u.y]; o; o = next) {
            next = o->link.next_here;
            if (o == uball || o == uchain || obj_resists(o, 1, 99)) {
                continue;
            }
            if (!hero_blind()) {
                pline("突然，%sは流し台から消えた！", doname(o));
                ideed = true;
            }
            delobj(o);
        }
        break;
    }
    case RIN_SLEEPING:
        You_hear("排水管から大きないびきが聞こえてきた．");
        break;
    default:
        ideed = false;
        break;
    }
    // The first switch holds what can be noticed without sight; this one needs eyes. Hunger is
    // left out because its case has already decided whether anything was seen.
    if (!hero_blind() && !ideed && obj->kind != RIN_HUNGER) {
        ideed = true;
        switch (obj->kind) {
        case RIN_ADORNMENT:
            pline("蛇口は一瞬明るく輝いた．");
            break;
        case RIN_MOOD:
            pline("流し台はとてもステキに見えた．");
            break;
        case RIN_PROTECTION:
            pline("流し台は一瞬%s輝いた．", jconj_adj(hcolor(neg ? "黒い" : "銀色の")));
            break;
        case RIN_WARNING:
            pline("流し台は一瞬%s輝いた．", jconj_adj(hcolor("白い")));
            break;
        case RIN_PROTECTION_FROM_SHAPE_CHANGERS:
            pline("流し台の泉との差異が明確に見えた．");
            break;
        case RIN_STEALTH:
            pline("一瞬，流し台が床に溶けこんだように見えた．");
            break;
        case RIN_COLD_RESISTANCE:
            pline("一瞬，冷水の蛇口が明るく輝いた．");
            break;
        case RIN_FIRE_RESISTANCE:
            pline("一瞬，熱湯の蛇口が明るく輝いた．");
            break;
        case RIN_INVISIBILITY:
            pline("流し台に何が起きたのか見えなかった．");
            break;
        case RIN_SEE_INVISIBLE:
            You("流し台の上に何らかの気配が見えた．");
            break;
        case RIN_FREE_ACTION:
            pline("指輪がするりと排水口を滑り落ちていくのを見た！");
            break;
        case RIN_REGENERATION:
            pline("流し台が新品のように見えた．");
            break;
        case RIN_TELEPORTATION:
            pline("流し台は一瞬消えた．");
            break;
        case RIN_TELEPORT_CONTROL:
            pline("流し台はどこかに転送されようとしているように見えた．");
            break;
        case RIN_POLYMORPH:
            pline("流し台は一瞬泉のように見えた．");
            break;
        case RIN_POLYMORPH_CONTROL:
            pline("流し台は一瞬規則正しく噴出する間欠泉のように見えた．");
            break;
        default:
            ideed = false;
            break;
        }
    }
    if (ideed) {
        trycall(obj);
    } else {
        You_hear("指輪が排水口に当りながら落る音を聞いた．");
    }
    // One time in 20 the ring is not lost and lies at the sink after all. Naming it had to come
    // first, because otherwise the ring is used up here.
    if (!rn2(20)) {
        pline("しかし，流し台に%sは流れてない．", doname(obj));
        obj->in_use = 0;
        dropx(obj);
    } else {
        useup(obj);
    }
}

} // namespace

void trycall(object *obj) {
    // Asks for a name only if the kind is neither identified nor already named, so repeated
    // effects do not keep asking.
    if (!kind_known(obj->kind) && !objects[obj->kind].called_name) {
        docall(obj);
    }
}

// Tells whether the object may leave the hero. The word is the verb for the refusal; an empty word
// asks silently, with the same answer and the same effects on a cursed loadstone.
bool canletgo(object *obj, const char *word) {
    uint32_t worn = static_cast<uint32_t>(obj->worn_mask);
    if (worn & 0xf007fu) {
        if (*word) {
            Norep("あなたが身につけているものを%sことはできない．", word);
        }
        return false;
    }
    if (obj->kind == LOADSTONE && obj->cursed) {
        if (*word) {
            pline("どういうわけか，あなたは石を%sことはできない！", word);
        }
        obj->species = -1; // forget the count a refused split left behind
        // The refusal itself gives the curse away, so it counts as known from now on.
        obj->bless_known = 1;
        return false;
    }
    if (obj->kind == LEASH && leash_attached(obj)) {
        if (*word) {
            pline("紐はあなたの%sに結びつけられている．", body_part(BODY_PART_HAND));
        }
        return false;
    }
    if (worn & WORN_SADDLE) {
        if (*word) {
            You("乗っている間は%sを%sことはできない．", "何か", word);
        }
        return false;
    }
    return true;
}

void doaltarobj(object *obj) {
    if (hero_blind()) {
        return;
    }
    u.conduct.god_contacts++;
    // Coins go to the other branch whatever their flags say, as things without blessing or curse.
    if (obj->class_code != COIN_CLASS && (obj->blessed || obj->cursed)) {
        char name[OBJ_NAME_BUFSZ];
        std::snprintf(name, sizeof name, "%s", doname(obj));
        pline("%sが祭壇に触れると%s光った．", name,
              jconj_adj(hcolor(obj->blessed ? "琥珀色の" : "黒い")));
        // A hallucinating hero sees a flash of some colour, which tells him nothing reliable, so
        // the state stays unknown. The absence of a flash below tells him even then.
        if (!hero_hallucinating()) {
            obj->bless_known = 1;
        }
    } else {
        pline("%sを祭壇の上に置いた．", Doname2(obj));
        obj->bless_known = 1;
    }
}

// Returns true when the boulder is gone, filled in or sunk, and the caller must not use it again.
// It returns false, with nothing changed, where there is no water or lava and on the water level.
bool boulder_hits_pool(object *otmp, int rx, int ry, bool pushing) {
    if (!otmp || otmp->kind != BOULDER) {
        impossible("Not a boulder?");
        return false;
    }
    if (Is_waterlevel(&u.level_now) || (!is_pool(rx, ry) && !is_lava(rx, ry))) {
        return false;
    }
    bool lava = is_lava(rx, ry);
    char what[OBJ_NAME_BUFSZ];
    // Named before the square is filled, since the terrain it is named after may be gone
    // afterwards.
    std::snprintf(what, sizeof what, "%s", waterbody_name(rx, ry));
    char boulder[OBJ_NAME_BUFSZ];
    std::snprintf(boulder, sizeof boulder, "%s", the(xname(otmp)));
    int chance = rn2(10); // water fills 9 times in 10, lava once
    bool fills_up = lava ? chance == 0 : chance != 0;
    if (fills_up) {
        map_cell &cell = level.cells[rx][ry];
        // A raised drawbridge stays one: only the bits for what lies under it change to floor.
        // Overwriting its terrain would lose the bridge.
        if (cell.terrain == TER_RAISED_DRAWBRIDGE) {
            cell.info = static_cast<uint8_t>((cell.info & ~DB_UNDER) | DB_FLOOR);
        } else {
            cell.terrain = TER_ROOM;
        }
        if (trap *t = t_at(rx, ry)) {
            (void)delfloortrap(t);
        }
        bury_objs(rx, ry);
        newsym(rx, ry);
        if (pushing) {
            You("%sを%sの中へ押しこんだ．", boulder, what);
            if (flags.verbose && !hero_blind()) {
                pline("さぁ渡れるぞ！");
            }
        }
    }
    if (!fills_up || !pushing) {
        // A hero who pushes stands beside the boulder, so only blindness matters; otherwise the
        // square itself must be in sight.
        bool seen = pushing ? !hero_blind() : pos_in_sight(rx, ry);
        if (!u_underwater()) {
            if (seen) {
                pline("%sを%sに%sと大きなしぶきがあがった．", boulder, what,
                      fills_up ? "埋め込む" : "落す");
            } else if (flags.sound) {
                You_hear("%sと言う音を聞いた．", lava ? "シューッ" : "パシャッ");
            }
            wake_nearto(rx, ry, 40);
        }
        if (fills_up && u_underwater() && rx == u.x && ry == u.y) {
            u.status_bits &= ~hero_state::underwater;
            docrt();
            vision_full_recalc = 1;
            You("いつのまにか乾いた場所にいた！");
        } else if (lava && dist2(u.x, u.y, rx, ry) <= 2) {
            bool resists = hero_resists_fire();
            pline("どろどろの溶岩でダメージを受けた%s", resists ? "．" : "！");
            burn_away_slime();
            losehp(resists ? d(1, 6) : d(3, 6), "どろどろの溶岩で", KILLED_BY);
        } else if (!fills_up && flags.verbose && seen) {
            pline("それはあとかたもなく沈んだ！");
        }
    }
    // A pushed boulder still lies on the map and has to be taken off it; any other came here as a
    // free object and just needs releasing.
    if (pushing) {
        delobj(otmp);
    } else {
        obfree(otmp, nullptr);
    }
    return true;
}

// Lets the square act on an object about to land there. True means it is used up and must not be
// touched; false means the caller still has to place it. The object must be on no list when it
// comes in, and an empty verb keeps the boulder's fall into a pit or hole silent.
bool flooreffects(object *obj, int x, int y, const char *verb) {
    if (obj->place != OBJ_FREE) {
        panic("flooreffects: obj not free");
    }
    // Links left from the list it came off are cleared, so that nothing called below follows them
    // into that list.
    obj->next = nullptr;
    obj->link.next_here = nullptr;
    if (obj->kind == BOULDER && boulder_hits_pool(obj, x, y, false)) {
        return true;
    }
    trap *t = t_at(x, y);
    if (obj->kind == BOULDER && t &&
        (t->kind == PIT || t->kind == SPIKED_PIT || t->kind == TRAPDOOR || t->kind == HOLE)) {
        monster *mtmp = level.monster_grid[x][y];
        if (mtmp && mtmp->buried) {
            mtmp = nullptr;
        }
        bool hero_here = u.trap_time && u.x == x && u.y == y;
        // A trapped monster or hero is in the way of the boulder. If the victim is hurt and still
        // holds it up, the function returns early, the pit stays open and the boulder is placed on
        // the square.
        if ((mtmp && mtmp->trapped) || hero_here) {
            if (*verb) {
                pline("岩は%s落し穴へ%s．", mtmp ? "" : "あなたといっしょに", jpast(verb));
            }
            if (mtmp) {
                const species *ptr = mtmp->form;
                if (!(ptr->flags1 & BODY_PASSES_WALLS) && !(ptr->flags2 & NATURE_THROWS_BOULDERS)) {
                    // A whirling body cannot hold a boulder up, so the pit is filled even if such
                    // a monster survives the blow.
                    bool whirly = ptr->mlet == S_VORTEX || monsndx(ptr) == PM_AIR_ELEMENTAL;
                    if (hmon(mtmp, obj, 3) && !whirly) {
                        return false; // the boulder rests on the monster
                    }
                }
                mtmp->trapped = 0;
            } else {
                // A hero who passes through walls or is of a boulder-throwing kind is freed unhurt
                // and the pit is filled. Another loses 1 to 15 points, stays trapped and has the
                // boulder on his square.
                if (!hero_passes_walls() &&
                    !(mons[u.species_now].flags2 & NATURE_THROWS_BOULDERS)) {
                    losehp(rnd(15), "岩の下で潰されて", NO_KILLER_PREFIX);
                    return false;
                }
                u.trap_time = 0;
            }
        }
        if (*verb) {
            if (hero_blind()) {
                if (x == u.x && y == u.y) {
                    You_hear("足元で何かが砕ける音を聞いた．");
                } else {
                    You_hear("岩が%s音を聞いた．", verb);
                }
            } else if (pos_in_sight(x, y)) {
                pline_The("岩は%s%sを埋めた．", t->seen ? "" : "隠されていた",
                          t->kind == TRAPDOOR ? "落し扉"
                          : t->kind == HOLE   ? "穴"
                                              : "落し穴");
            }
        }
        // Removed after the messages, which still read its kind and whether it was seen. Objects
        // on the square go under with the filling.
        deltrap(t);
        obfree(obj, nullptr);
        bury_objs(x, y);
        newsym(x, y);
        return true;
    }
    if (is_lava(x, y)) {
        return fire_damage(obj, false, false, x, y) > 0;
    }
    if (is_pool(x, y)) {
        if (x == u.x && y == u.y && flags.sound &&
            (hero_blind() || hero_levitating() || hero_flying())) {
            if (!u_underwater()) {
                if (weight(obj) > 9) {
                    pline("バシャッ！");
                } else if (hero_levitating() || hero_flying()) {
                    pline("ポチャン！");
                }
            }
            map_background(x, y, 0);
            newsym(x, y);
        }
        // a potion of acid bursts there: the object is gone and must not be laid down or read
        if (water_damage(obj, false, false) > 0) {
            return true;
        }
    } else if (x == u.x && y == u.y && t && t->seen && (t->kind == PIT || t->kind == SPIKED_PIT) &&
               !(u.trap_time && u.trap_kind == TT_PIT)) {
        if (hero_blind() && flags.sound) {
            You_hear("%sが下の方へ転がっていく音を聞いた．", the(xname(obj)));
        } else {
            pline("%sは%s落とし穴に転がりおちた．", the(xname(obj)),
                  t->made_by_hero ? "あなたの仕掛けた" : "");
        }
    }
    if (objects[obj->kind].skill == skill::lightsaber && obj->lit) {
        if (pos_in_sight(x, y)) {
            You("%sが停止するのを見た．", the(xname(obj)));
        }
        lightsaber_deactivate(obj, true);
    }
    return false;
}

// Lays a free object at the hero's feet, or hands it to the monster that engulfed him. It returns
// the object as it lies on the floor, or null when it was used up or did not go to the floor.
object *dropy(object *obj) {
    // what the floor and the keeper say of it is told once it lies there: a word can wait on a
    // key, and a save made there (a hang-up) keeps only what lies somewhere
    message_hold told_where_it_lies;
    if (obj == uwep) {
        setuwep(nullptr);
    }
    if (obj == uquiver) {
        setuqwep(nullptr);
    }
    if (obj == uswapwep) {
        setuswapwep(nullptr);
    }
    if (!u_swallowed()) {
        if (flooreffects(obj, u.x, u.y, "落ちる")) {
            return nullptr;
        }
        place_object(obj, u.x, u.y);
        // The ball has its own handling, which may move the hero, and it is not offered to a
        // shopkeeper.
        if (obj == uball) {
            drop_ball(u.x, u.y);
        } else {
            // remembered where it lies before a keeper's offer for it can wait on a key
            newsym(u.x, u.y);
            sellobj(obj, u.x, u.y);
        }
        // It may merge into a pile already there, so the pointer is replaced and callers must use
        // the returned one.
        obj = stackobj(obj);
        // A blind hero in the air can neither see nor feel the floor, so the object he dropped is
        // put on his map directly.
        if (hero_blind_floating()) {
            map_object(obj, 0);
        }
        newsym(u.x, u.y);
        return obj;
    }
    // The ball is not given to the engulfer, as it stays with the chained hero.
    if (obj == uball) {
        return nullptr;
    }
    monster *engulfer = u.holder;
    // Read before mpickobj, which may merge the object away; the tests below then need no look
    // into it.
    int kind = obj->kind;
    int mndx = obj->species;
    bool gone = mpickobj(engulfer, obj);
    // What follows is digestion: it needs a corpse that still exists and an engulfer of animal
    // kind.
    if (gone || kind != CORPSE || !(engulfer->form->flags1 & BODY_ANIMAL)) {
        return nullptr;
    }
    if (mndx == PM_CHAMELEON || mndx == PM_GREEN_SLIME) {
        (void)newcham(engulfer, mndx == PM_CHAMELEON ? nullptr : &mons[PM_GREEN_SLIME], false,
                      mndx == PM_GREEN_SLIME);
        delobj(obj);
    } else if (touch_petrifies(mndx)) {
        minstapetrify(engulfer, true);
        // The corpse is removed only if stoning freed the hero; while he is still inside, the
        // engulfer keeps it.
        if (!u_swallowed()) {
            delobj(obj);
        }
    } else if (mndx == PM_WRAITH) {
        (void)grow_up(engulfer, nullptr);
        delobj(obj);
    } else if (mndx == PM_NURSE) {
        engulfer->hp = engulfer->hp_max;
        delobj(obj);
    }
    return nullptr;
}

// Takes the object out of the pack first and then lets a hole, an altar and the floor have it, in
// that order. Null means it did not end up on this floor.
object *dropx(object *obj) {
    // out of the pack it lies nowhere until it is on the floor: the altar's word and the hole's
    // wait for that
    message_hold told_where_it_lies;
    // Coins are in the pack only while a menu has put the purse there, and then at its head. Coins
    // counted out of the purse are on no list, so taking them off one would be wrong.
    if (obj->class_code != COIN_CLASS || obj == invent) {
        freeinv(obj);
    }
    if (!u_swallowed()) {
        if (ship_object(obj, u.x, u.y, false)) {
            return nullptr;
        }
        if (level.cells[u.x][u.y].terrain == TER_ALTAR) {
            doaltarobj(obj);
        }
    }
    return dropy(obj);
}

// Returns 1 when the object was let go and 0 when it was refused, so callers can add the results
// up as a count. It must still be in the pack, or be gold counted out of the purse.
int drop(object *obj) {
    if (!obj) {
        return 0;
    }
    // gold counted out of the purse already lies nowhere: what is said of the drop waits until it
    // lies somewhere again
    message_hold told_where_it_lies;
    if (!canletgo(obj, "置く")) {
        return 0;
    }
    if (obj == uwep) {
        // Checked before anything is unwielded, so a refusal leaves the hero's hands as they were.
        if (welded(uwep)) {
            weldmsg(obj);
            return 0;
        }
        setuwep(nullptr);
    }
    if (obj == uquiver) {
        setuqwep(nullptr);
    }
    if (obj == uswapwep) {
        setuswapwep(nullptr);
    }
    if (u_swallowed()) {
        if (flags.verbose) {
            char name[OBJ_NAME_BUFSZ], whose[OBJ_NAME_BUFSZ];
            std::snprintf(name, sizeof name, "%s", doname(obj));
            std::snprintf(whose, sizeof whose, "%s", s_suffix(mon_nam(u.holder)));
            pline("%sを%sの%sに置いた．", name, whose, mbodypart(u.holder, BODY_PART_STOMACH));
        }
    } else {
        int ter = level.cells[u.x][u.y].terrain;
        // The sink is asked about before the reach to the floor, so a ring dropped there goes down
        // the drain even if the hero hovers. dosinkring sees to the rest, and the ring must not be
        // used after it.
        if ((obj->class_code == RING_CLASS || obj->kind == MEAT_RING) && ter == TER_SINK) {
            dosinkring(obj);
            return 1;
        }
        if (!can_reach_floor()) {
            if (flags.verbose) {
                You("%sを置いた．", doname(obj));
            }
            if (obj->class_code != COIN_CLASS || obj == invent) {
                // The object leaves the pack here because this path goes to hitfloor and bypasses
                // dropx, which otherwise does it.
                freeinv(obj);
            }
            hitfloor(obj);
            return 1;
        }
        // On an altar the line is left to doaltarobj, which has words of its own for a hero who
        // sees.
        if (ter != TER_ALTAR && flags.verbose) {
            You("%sを置いた．", doname(obj));
        }
    }
    dropx(obj);
    return 1;
}

int dodrop() {
    bool in_shop = inside_shop(u.x, u.y) != 0;
    // Shop selling is switched on for this command and must be switched off again below, whatever
    // drop returned.
    if (in_shop) {
        sellobj_state(1);
    }
    // With neither objects nor gold the pointer goes to the closing 0, three places in, and getobj
    // is given an empty list of classes.
    const char *types = (invent || u.gold) ? drop_types : drop_types + sizeof drop_types - 1;
    int result = drop(getobj(types, "drop"));
    if (in_shop) {
        sellobj_state(0);
    }
    reset_occupations();
    return result;
}

namespace {

// The menu part of 'D'; retry is a menu request of the class question (-2, -3) or 0.
int menu_drop(int retry) {
    int n_dropped = 0;
    // Turns the purse into a pack object so that gold can be picked in the menus. It must be
    // undone at drop_done, which is why the early ways out jump there instead of returning.
    object *u_gold = purse_into_pack();
    bool all_categories = true;
    bool drop_everything = false;
    menu_pick *pick_list = nullptr;
    if (retry) {
        all_categories = retry == -2;
    } else if (flags.menu_style == MENU_FULL) {
        all_categories = false;
        int n = query_category("どの種類の道具を置きますか？", invent,
                               UNPAID_TYPES | ALL_TYPES | CHOOSE_ALL | BUC_ALLBKNOWN |
                                   BUC_UNKNOWN_TYPES,
                               &pick_list, PICK_ANY);
        if (!n) {
            goto drop_done;
        }
        for (int i = 0; i < n; i++) {
            int id = pick_list[i].item.a_int;
            if (id == ALL_TYPES_SELECTED) {
                all_categories = true;
            } else if (id == 'A') {
                drop_everything = true;
            } else {
                add_valid_menu_class(id);
            }
        }
        std::free(pick_list);
        // Set back to null because the second menu fills the same pointer and the code frees it
        // once more.
        pick_list = nullptr;
    } else if (flags.menu_style == MENU_COMBINATION) {
        unsigned results = 0;
        all_categories = false;
        int i = ggetobj("drop", drop, 0, true, &results);
        if (i == -2) {
            all_categories = true;
        }
        // The class question has already done the dropping; i is its count and no menu follows.
        if (results & ALL_FINISHED) {
            n_dropped = i;
            goto drop_done;
        }
    }
    if (drop_everything) {
        object *next = nullptr;
        for (object *o = invent; o; o = next) {
            // drop takes the object off the list, so the next one must be known beforehand.
            next = o->next;
            n_dropped += drop(o);
        }
    } else {
        int n = query_objlist("どれを置きますか？", invent, USE_INVLET | INVORDER_SORT, &pick_list,
                              PICK_ANY, all_categories ? allow_all : allow_category);
        for (int i = 0; i < n; i++) {
            object *o = static_cast<object *>(pick_list[i].item.a_void);
            long cnt = pick_list[i].count;
            if (cnt < o->quantity) {
                if (welded(o)) {
                    // a welded stack goes whole or not at all
                } else if (o->kind == LOADSTONE && o->cursed) {
                    // A cursed loadstone is not split. The count asked for is parked in species
                    // and the whole stone goes to drop, where canletgo refuses it and sets the
                    // field to -1.
                    o->species = static_cast<int32_t>(cnt);
                } else if (o->class_code == COIN_CLASS) {
                    // the head keeps the count; the rest goes back to the purse below
                    (void)splitobj(o, static_cast<int32_t>(o->quantity - cnt));
                } else {
                    o = splitobj(o, static_cast<int32_t>(cnt));
                }
            }
            n_dropped += drop(o);
        }
        std::free(pick_list);
    }
drop_done:
    purse_out_of_pack(u_gold);
    return n_dropped;
}

} // namespace

int doddrop() {
    // Clears the classes chosen in an earlier command, which would otherwise be offered again by
    // the category filter.
    add_valid_menu_class(0);
    bool in_shop = inside_shop(u.x, u.y) != 0;
    if (in_shop) {
        sellobj_state(1);
    }
    int result = 0;
    int retry = 0;
    if (flags.menu_style == MENU_TRADITIONAL) {
        result = ggetobj("drop", drop, 0, false, nullptr);
        // -2 and -3 are answers asking for a menu instead of a count, so they are handed on to
        // menu_drop and its count replaces them.
        if (result < -1) {
            retry = result;
        }
    }
    if (flags.menu_style != MENU_TRADITIONAL || retry) {
        result = menu_drop(retry);
    }
    if (in_shop) {
        sellobj_state(0);
    }
    reset_occupations();
    return result;
}

void obj_no_longer_held(object *obj) {
    if (!obj) {
        return;
    }
    // The range relies on the container kinds lying next to each other in the object list.
    // Contents are treated like the object itself, to whatever depth they are nested.
    if (obj->kind == STATUE || (obj->kind >= LARGE_BOX && obj->kind <= BAG_OF_TRICKS) ||
        obj->kind == MEDICAL_KIT) {
        for (object *c = obj->contents; c; c = c->next) {
            obj_no_longer_held(c);
        }
    }
    // An ordinary crysknife turns back into a worm tooth at once; a proofed one does so one time
    // in 10 and loses its proofing with it.
    if (obj->kind == CRYSKNIFE && (!obj->proofed || !rn2(10))) {
        obj->kind = WORM_TOOTH;
        obj->proofed = 0;
    }
}

// ---- corpses that come back -------------------------------------------------------------------

bool revive_corpse(object *corpse, bool moldy) {
    // What the messages need is copied now: place, names, carrier and container. revive may use
    // the corpse up, and nothing may be read from it afterwards.
    const int where = corpse->place;
    const bool wielded = corpse == uwep;
    char name[OBJ_NAME_BUFSZ], chewed_name[OBJ_NAME_BUFSZ + 16];
    std::snprintf(name, sizeof name, "%s", corpse_xname(corpse, true));
    std::snprintf(chewed_name, sizeof chewed_name, "歯型のついた%s", name);
    monster *carrier = where == OBJ_MINVENT ? corpse->link.carrier : nullptr;
    object *container = nullptr;
    int container_where = OBJ_FREE;
    if (where == OBJ_CONTAINED) {
        container = corpse->link.container;
        carrier = get_container_location(container, &container_where, nullptr);
        // Only a monster's pack has a carrier to speak of, so the pointer is dropped for a
        // container lying elsewhere.
        if (container_where != OBJ_MINVENT) {
            carrier = nullptr;
        }
        // A container not inside another one gives its own place. For a nested one the place
        // reported by get_container_location stands, so a bag inside the hero's bag counts by the
        // outer one.
        if (container->place != OBJ_CONTAINED) {
            container_where = container->place;
        }
    }
    char container_name[OBJ_NAME_BUFSZ] = {};
    if (container) {
        std::snprintf(container_name, sizeof container_name, "%s", xname(container));
    }
    monster *mon = revive(corpse);
    if (!mon) {
        return false;
    }
    bool chewed = false;
    if (moldy) {
        mon->hp = mon->hp_max;
    } else {
        // Fewer hit points than its maximum mean the corpse had been partly eaten, and the
        // messages mention the tooth marks.
        chewed = mon->hp < mon->hp_max;
    }
    const char *corpse_name = chewed ? chewed_name : name;
    switch (where) {
    case OBJ_INVENT:
        if (wielded) {
            if (moldy) {
                Your("武器がカビていく．");
                pline("%sはもがいた！", corpse_name);
            } else {
                pline_The("%sはもがいた！", corpse_name);
            }
        } else {
            pline("ナップザックで何かがもがいているような気がした！");
        }
        break;
    case OBJ_FLOOR:
        if (pos_in_sight(mon->x, mon->y)) {
            if (moldy) {
                pline("%sがカビた死体の上で成長した！", l_monnam(mon));
            } else if (chewed) {
                pline("%sが蘇った！", Adjmonnam(mon, "歯型のついた"));
            } else {
                pline("%sが蘇った！", Monnam(mon));
            }
        }
        break;
    case OBJ_MINVENT:
        if (pos_in_sight(mon->x, mon->y)) {
            if (carrier && can_see_monster(carrier)) {
                char carrier_name[MONNAM_BUFSZ];
                std::snprintf(carrier_name, sizeof carrier_name, "%s", mon_nam(carrier));
                pline("%sが%sのにびっくりして，%sは%sを落した！", moldy ? "死体" : corpse_name,
                      moldy ? "カビになった" : "生きかえった", carrier_name,
                      an(moldy ? "死体" : corpse_name));
            } else {
                pline("%sが突然現れた！", chewed ? Adjmonnam(mon, "歯型のついた") : Monnam(mon));
            }
        }
        break;
    case OBJ_CONTAINED:
        if (container_where == OBJ_MINVENT && carrier && pos_in_sight(mon->x, mon->y) &&
            can_see_monster(carrier)) {
            char place[LINE_SIZE];
            std::snprintf(place, sizeof place, "%sの%s", mon_nam(carrier), container_name);
            pline("%sは%sから逃れようともがいた！", Amonnam(mon), place);
        } else if (container_where == OBJ_INVENT) {
            char who[MONNAM_BUFSZ];
            std::snprintf(who, sizeof who, "%s",
                          hero_blind() ? c_common_strings[CS_SOMETHING] : Amonnam(mon));
            pline("%sは袋の中で%sから逃れようともがいた！", who, an(container_name));
        } else if (container_where == OBJ_FLOOR && pos_in_sight(mon->x, mon->y)) {
            pline("%sは%sから逃れた！", Amonnam(mon), an(container_name));
        }
        break;
    default:
        impossible("revive_corpse: lost corpse @ %d", where);
        break;
    }
    return true;
}

namespace {

// A corpse that neither revives nor grows mold still rots away at 250 turns of age.
void rot_later(object *corpse, long age) {
    (void)start_timer(250 - (long(monstermoves) - age), TIMER_OBJECT, TT_ROT_CORPSE, corpse);
}

} // namespace

// Timer callback for a corpse due to rise. After a success the corpse must not be touched; after a
// failure it is set to rot instead, so that it does not lie there for good.
void revive_mon(void *arg, long timeout) {
    (void)timeout;
    auto *corpse = static_cast<object *>(arg);
    if (revive_corpse(corpse, false)) {
        return;
    }
    // The species is checked before it is used as an index into mons.
    if (valid_species(corpse->species) && is_rider(&mons[corpse->species])) {
        You("悩み事が減った気がした．");
    }
    // Rotting is counted from the turn stamped as its age: with a stamp of 1000 at turn 1100, 150
    // of the 250 turns are left.
    rot_later(corpse, corpse->age);
}

// Timer callback that grows a fungus from a corpse. The corpse is turned into one of the fungus
// for the time of the revival and then given back its species and name, for whatever is left of
// the stack or for the whole of it when nothing grew.
void moldy_corpse(void *arg, long timeout) {
    (void)timeout;
    auto *corpse = static_cast<object *>(arg);
    const int old_species = corpse->species;
    const uint8_t old_name_length = corpse->name_length;
    int fungus = pm_mkclass(S_FUNGUS, 0);
    // A fungus that can move is rolled once more. This makes one that stays put more likely but
    // does not rule out the other.
    if (fungus >= 0 && mons[fungus].mmove > 0) {
        fungus = pm_mkclass(S_FUNGUS, 0);
    }
    // Nothing grows in water, lava or ice. The coordinates are used only for a corpse on the floor
    // or buried, where they give its square.
    if ((corpse->place == OBJ_FLOOR || corpse->place == OBJ_BURIED) &&
        (is_pool(corpse->x, corpse->y) || is_lava(corpse->x, corpse->y) ||
         is_ice(corpse->x, corpse->y))) {
        fungus = -1;
    }
    if (fungus >= 0) {
        int wanted = fungus;
        // cant_create may put another kind in wanted, and a changed kind counts as a refusal. A
        // corpse that carries a stored monster is left out too, since that one would rise instead
        // of the fungus.
        if (cant_create(&wanted, true) || wanted != fungus ||
            (corpse->extra_length && corpse->attachment == OATTACHED_MONST)) {
            fungus = -1;
        }
    }
    if (fungus >= 0) {
        // The name belongs to the dead creature and the bites to its flesh; without these two
        // lines the fungus could inherit either.
        corpse->name_length = 0;
        corpse->species = fungus;
        corpse->eaten = 0;
        const bool in_pack = corpse->place == OBJ_INVENT;
        if (in_pack) {
            // One is added so that the object outlives the revival. One corpse in the pack becomes
            // 2, the growth takes one, useup takes the other and nothing is left. From 3 it goes
            // to 4, then 3, then 2, and those 2 rot.
            corpse->quantity++;
        }
        const int32_t count = corpse->quantity;
        if (revive_corpse(corpse, true)) {
            // In the pack the count is at least 2 here, so this is the single corpse lying
            // elsewhere: it is gone and must not be written to.
            if (count == 1) {
                return;
            }
            corpse->species = old_species;
            if (in_pack) {
                useup(corpse);
            }
            // what is left of the stack rots: the one grown on is gone, and in the pack the one
            // added for the growth with it
            if (count - (in_pack ? 2 : 1) <= 0) {
                return;
            }
        } else if (in_pack) {
            corpse->quantity--; // the growth failed: the pack keeps only what it had
        }
    }
    corpse->species = old_species;
    corpse->name_length = old_name_length;
    // Worked out again because the species was changed and the stack may be smaller.
    corpse->total_weight = static_cast<uint32_t>(weight(corpse));
    // The age comes through this call rather than from the field, so that time spent on ice is
    // allowed for.
    rot_later(corpse, peek_at_iced_corpse_age(corpse));
}
