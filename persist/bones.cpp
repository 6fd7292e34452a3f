// Bones levels: whether one may be left here, what of the dead hero's goods stays and is cursed,
// and the bones file written and found again.
#include "persist/bones.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "combat/artifact.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/steed.h"
#include "machine/host.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "persist/version.h"
#include "platform/windows.h"
#include "society/questpgr.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

namespace {

bool is_gehennom_invocation_level(const level_id *lev) {
    return In_hell(lev) && lev->dlevel == dunlevs_in_dungeon(lev) - 1;
}

} // namespace

bool no_bones_level(level_id *lev) {
    const special_level_node *sp = Is_special(lev);
    return (sp && !sp->bones_letter) || !dungeons[lev->dnum].bones_letter || Is_botlevel(lev) ||
           Is_branchlev(lev) || lev->dlevel <= 1 || is_gehennom_invocation_level(lev);
}

bool can_make_bones() {
    const int ledger = ledger_no(&u.level_now);
    if (ledger <= 0 || ledger > maxledgerno()) {
        return false;
    }
    if (no_bones_level(&u.level_now) || u_swallowed()) {
        return false;
    }
    if (!Is_branchlev(&u.level_now)) {
        for (trap *t = ftrap; t; t = t->next) {
            if (t->kind == MAGIC_PORTAL) {
                return false;
            }
        }
    }
    if (depth(&u.level_now) <= 0) {
        return false;
    }
    if (!flags.debug_mode && !rn2(1 + (depth(&u.level_now) >> 2))) {
        return false;
    }
    return !flags.explore_mode;
}

void goodfruit(int id) {
    for (fruit_entry *f = ffruit; f; f = f->nextf) {
        if (f->fid == -id) {
            f->fid = id;
            return;
        }
    }
}

void resetobjs(object *chain, bool restore) {
    for (object *otmp = chain; otmp; otmp = otmp->next) {
        resetobjs(otmp->contents, restore);
        // a statue or corpse of a former player keeps its name
        const bool keeps_name =
            (otmp->kind == STATUE || otmp->kind == CORPSE) && otmp->species > PM_LONG_WORM_TAIL;
        if (otmp->artifact) {
            if (restore &&
                (exist_artifact(otmp->kind, artiname(otmp->artifact)) || is_quest_artifact(otmp))) {
                // an artifact this game already has, or the dead hero's quest artifact, is
                // only an ordinary object here
                otmp->artifact = 0;
                otmp->name_length = 0;
            } else if (restore) {
                artifact_exists(otmp, artiname(otmp->artifact), true);
            }
        } else if (!keeps_name) {
            otmp->name_length = 0;
        }
        if (restore) {
            continue;
        }
        if (objects[otmp->kind].flags & KF_HAS_DETAIL) {
            otmp->detail_known = 0;
        }
        otmp->look_known = 0;
        otmp->bless_known = 0;
        otmp->proof_known = 0;
        otmp->letter = 0;
        otmp->free_of_charge = 0;
        switch (otmp->kind) {
        case SLIME_MOLD:
            goodfruit(otmp->enchantment);
            break;
        case SCR_MAIL:
            otmp->enchantment = 1;
            break;
        case EGG:
            otmp->enchantment = 0;
            break;
        case TIN:
            if (otmp->species >= 0 && otmp->species < NUM_SPECIES &&
                (mons[otmp->species].geno & BIRTH_UNIQUE)) {
                otmp->species = -1;
            }
            break;
        case AMULET_OF_YENDOR:
            otmp->kind = FAKE_AMULET_OF_YENDOR;
            curse(otmp);
            break;
        case CANDELABRUM_OF_INVOCATION:
            if (otmp->lit) {
                end_burn(otmp, true);
            }
            otmp->kind = WAX_CANDLE;
            otmp->age = 50;
            otmp->quantity = otmp->enchantment > 0 ? otmp->enchantment : 1;
            otmp->enchantment = 0;
            otmp->total_weight = uint32_t(weight(otmp));
            curse(otmp);
            break;
        case BELL_OF_OPENING:
            otmp->kind = BELL;
            curse(otmp);
            break;
        case SPE_BOOK_OF_THE_DEAD:
            otmp->kind = SPE_BLANK_PAPER;
            curse(otmp);
            break;
        default:
            switch (otmp->artifact) {
            case ART_THIEFBANE:
            case ART_NIGHTHORN:
            case ART_KEY_OF_LAW:
            case ART_EYE_OF_THE_BEHOLDER:
            case ART_KEY_OF_NEUTRALITY:
            case ART_HAND_OF_VECNA:
            case ART_KEY_OF_CHAOS:
                otmp->artifact = 0;
                otmp->name_length = 0;
                break;
            default:
                break;
            }
            break;
        }
    }
}

void drop_upon_death(monster *mtmp, object *cont) {
    setworn(nullptr, WORN_ALTERNATE_WEAPON);
    while (object *otmp = invent) {
        obj_extract_self(otmp);
        obj_no_longer_held(otmp);
        if (otmp->worn_mask) {
            setworn(nullptr, uint32_t(otmp->worn_mask));
        }
        otmp->worn_mask = 0;
        if (otmp->lit && (cont || (otmp->artifact && artilist[otmp->artifact].inv_prop))) {
            end_burn(otmp, true);
        }
        if (otmp->kind == SLIME_MOLD) {
            goodfruit(otmp->enchantment);
        }
        if (rn2(5)) {
            curse(otmp);
        }
        if (mtmp) {
            (void)mpickobj(mtmp, otmp);
        } else if (cont) {
            (void)add_to_container(cont, otmp);
        } else {
            place_object(otmp, u.x, u.y);
        }
    }
    if (u.gold > 0) {
        if (mtmp) {
            mtmp->gold += u.gold;
        } else if (cont) {
            object *gold = mksobj(GOLD_PIECE, false, false);
            gold->quantity = u.gold;
            gold->total_weight = uint32_t(weight(gold));
            (void)add_to_container(cont, gold);
        } else {
            (void)mkgold(u.gold, u.x, u.y);
        }
        // the purse itself is counted for the score as it was
    }
    if (cont) {
        container_weight(cont);
    }
}

namespace {

bool left_out_of_bones(const monster *m) {
    const int pm = m->species_number;
    const int sound = mons[pm].sound;
    return m->is_arch_enemy || pm == PM_MEDUSA || sound == SOUND_LEADER || sound == SOUND_NEMESIS ||
           pm == PM_ZIRVAK_THE_IMPALER || pm == PM_CTHULHU || pm == PM_NIGHTMARE ||
           pm == PM_BEHOLDER || pm == PM_VECNA;
}

// Puts every object a monster carries on the floor where it stood, containers emptied first;
// what it wore or wielded comes off it.
void drop_all(monster *m) {
    const int x = m->x, y = m->y;
    while (object *o = m->inventory) {
        obj_extract_self(o);
        mon_lets_go(m, o);
        while (object *inner = o->contents) {
            obj_extract_self(inner);
            place_object(inner, x, y);
        }
        place_object(o, x, y);
    }
}

} // namespace

void savebones(object *corpse) {
    clear_bypasses();
    char *bonesid = nullptr;
    int fd = open_bonesfile(&u.level_now, &bonesid);
    if (fd >= 0) {
        ::close(fd);
        if (!flags.debug_mode) {
            return; // another dead hero lies here already
        }
        if (yn_function("Bones file already exists.  Replace it?", ynchars, 'n') != 'y') {
            return;
        }
        if (!delete_bonesfile(&u.level_now)) {
            pline("Cannot unlink old bones.");
            return;
        }
    }
    unleash_all();
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0 && left_out_of_bones(m)) {
            drop_all(m);
            mongone(m);
        }
    }
    if (u.steed) {
        dismount_steed(DISMOUNT_BONES);
    }
    let_go_the_dying(); // a monster the hero's death cut short in its own dying
    dmonsfree();
    for (fruit_entry *f = ffruit; f; f = f->nextf) {
        f->fid = -f->fid;
    }
    // the ball and chain lie in the bones as ordinary objects; only their own marks go, as the
    // ball may also be wielded, quivered or the alternate weapon, slots the dead hero's pack
    // empties through their routine below
    // (ball and chain off the map, the hero dying on the way of a jump or a fall, lie at his feet)
    lay_unplaced_bc();
    if (uball) {
        uball->worn_mask &= ~static_cast<int32_t>(WORN_BALL);
        if (uchain) {
            uchain->worn_mask &= ~static_cast<int32_t>(WORN_CHAIN);
        }
    }

    monster *risen = nullptr;
    if (u.rise_as == -2) {
        object *statue = mk_named_object(STATUE, u.species_now, u.x, u.y, plname);
        drop_upon_death(nullptr, statue);
        if (!statue) {
            return;
        }
    } else if (u.rise_as < 0) {
        drop_upon_death(nullptr, nullptr);
        in_mklev = true;
        risen = makemon(&mons[PM_GHOST], u.x, u.y, creation_flag::no_name);
        in_mklev = false;
        if (!risen) {
            return;
        }
        risen = christen_monst(risen, plname);
        if (corpse) {
            (void)obj_attach_mid(corpse, risen->id);
        }
    } else {
        in_mklev = true;
        risen = makemon(&mons[u.rise_as], u.x, u.y, creation_flag::no_inventory);
        in_mklev = false;
        if (!risen) {
            drop_upon_death(nullptr, nullptr);
            return;
        }
        risen = christen_monst(risen, plname);
        newsym(u.x, u.y);
        Your("死体は%sとなって動き出した．．．",
             jtrns_mon_gen(mons[u.rise_as].mname, risen->female));
        win_display_qzwindow(WIN_MESSAGE, false);
        drop_upon_death(risen, nullptr);
        m_dowear(risen, true);
    }
    if (risen) {
        risen->experience_level = uint8_t(u.exp_level ? u.exp_level : 1);
        risen->hp = risen->hp_max = u.hp_max;
        risen->female = flags.female;
        risen->asleep = 1;
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        resetobjs(m->inventory, false);
        m->last_move = 0;
        if (m->tameness) {
            m->tameness = 0;
            m->peaceful = 0;
        }
    }
    for (trap *t = ftrap; t; t = t->next) {
        t->made_by_hero = 0;
        t->seen = t->kind == HOLE ? 1 : 0;
    }
    resetobjs(level.object_list, false);
    resetobjs(level.buried_object_list, false);

    u.x = u.y = 0; // the hero is not on the level any more
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            level.cells[x][y].seen_from = 0;
            level.cells[x][y].was_lit = 0;
            clear_memory_glyph(x, y, S_stone);
        }
    }

    char whynot[LEVELFILE_ERRBUF_SIZE];
    fd = create_bonesfile(&u.level_now, &bonesid, whynot);
    if (fd < 0) {
        if (flags.debug_mode) {
            pline("%s", whynot);
        }
        paniclog("savebones", whynot);
        return;
    }
    store_version(fd);
    uint8_t idlen = uint8_t(std::strlen(bonesid) + 1);
    bwrite(fd, &idlen, 1);
    bwrite(fd, bonesid, idlen);
    savefruitchn(fd, SAVE_WRITE | SAVE_FREE);
    update_mlstmv();
    savelev(fd, ledger_no(&u.level_now), SAVE_WRITE | SAVE_FREE);
    bclose(fd);
    if (write_failed_at_close()) {
        // bones cut short are none: the temporary file goes, no bones file is made
        host_unlink(fqname(set_bonestemp_name(), BONESPREFIX, 0));
        paniclog("savebones", "the bones file could not be written");
        return;
    }
    commit_bonesfile(&u.level_now);
    compress_bonesfile();
}

bool getbones() {
    if (flags.explore_mode) {
        return false;
    }
    if (!flags.debug_mode && rn2(3)) {
        return false;
    }
    if (no_bones_level(&u.level_now)) {
        return false;
    }
    char *bonesid = nullptr;
    int fd = open_bonesfile(&u.level_now, &bonesid);
    if (fd < 0) {
        return false;
    }
    char expected[BONESID_SIZE];
    std::snprintf(expected, sizeof expected, "%s", bonesid);
    char fullname[FQN_MAX_FILENAME];
    std::snprintf(fullname, sizeof fullname, "%s", fqname(bones, BONESPREFIX, 0));
    bool loaded = false;
    // A damaged bones file is refused by name and kept, as a save file is: it may be the only
    // copy of another player's level. One of another version (the stamp's own message named
    // it) can never be loaded by this game and is thrown away.
    bool refused = false;
    if (!uptodate(fd, fullname)) {
        if (!flags.debug_mode) {
            pline("使えない骨を捨てた．慌てる必要はない．．．");
        }
    } else {
        if (flags.debug_mode && yn_function("Get bones?", ynchars, 'n') == 'n') {
            ::close(fd);
            compress_bonesfile();
            return false;
        }
        // A file from another game is outside input: every length and record is bounded, and
        // a read past its end refuses it instead of ending the program.
        program_state.restoring = 1;
        minit();
        uint8_t idlen = 0;
        char stored[BONESID_SIZE] = "";
        bool ok = mread_whole(fd, &idlen, 1) && idlen >= 1 && idlen <= BONESID_SIZE &&
                  mread_whole(fd, stored, idlen) && stored[idlen - 1] == '\0';
        if (ok && std::strcmp(stored, expected) != 0) {
            char buf[LINE_SIZE];
            std::snprintf(buf, sizeof buf, "この骨のレベルは'%s'であって，'%s'ではない！", stored,
                          expected);
            if (flags.debug_mode) {
                pline("%s", buf);
            }
            program_state.restoring = 0;
            static char reason[LINE_SIZE];
            std::snprintf(reason, sizeof reason, "%s", buf);
            trickery(reason); // ends the game, unless in debug mode
        } else if (ok && getlev(fd, 0, 0, true)) {
            for (monster *m = level.monster_list; m; m = m->next) {
                if (m->hp_max == -100) {
                    mongone(m);
                } else {
                    resetobjs(m->inventory, true);
                }
            }
            dmonsfree();
            resetobjs(level.object_list, true);
            resetobjs(level.buried_object_list, true);
            loaded = true;
        } else {
            pline("骨ファイル%sは壊れている．ファイルはそのまま残しておく．", fullname);
            refused = true;
        }
        program_state.restoring = 0;
    }
    ::close(fd);
    if (refused) {
        return false;
    }
    if (flags.debug_mode && yn_function("Unlink bones?", ynchars, 'n') == 'n') {
        compress_bonesfile();
        return loaded;
    }
    if (!delete_bonesfile(&u.level_now)) {
        return false;
    }
    return loaded;
}
