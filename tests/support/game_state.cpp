// The start state of every game global, recorded once and restored for each test.
#include "support/game_state.h"
#include "combat/weapon.h"
#include "dungeon/mkmaze.h"
#include "dungeon/sp_lev.h"
#include "hero/pickup.h"
#include "magic/eat.h"
#include "magic/read.h"
#include "magic/zap.h"
#include "monsters/muse.h"
#include "monsters/steal.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "combat/artifact.h"
#include "combat/mhitm.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/uhitm.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/mail.h"
#include "core/options.h"
#include "core/role.h"
#include "core/timeout.h"
#include "core/u_init.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/pager.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "dungeon/rect.h"
#include "dungeon/region.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "machine/machine.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/worm.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "platform/msdos.h"
#include "platform/pctty.h"
#include "platform/tile.h"
#include "platform/topl.h"
#include "platform/video.h"
#include "platform/windows.h"
#include "platform/wintty.h"
#include "society/pray.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "support/temp_root.h"
#include "terrain/apply.h"
#include "terrain/dig.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace test_support {
namespace {

struct kept_global {
    void *at;
    size_t size;
    std::vector<unsigned char> start;
};

std::vector<kept_global> &kept() {
    static std::vector<kept_global> list;
    return list;
}

template <typename T> void keep(T &global) {
    static_assert(std::is_trivially_copyable_v<T>, "a global restored byte for byte");
    unsigned char *p = reinterpret_cast<unsigned char *>(&global);
    kept().push_back({&global, sizeof global, std::vector<unsigned char>(p, p + sizeof global)});
}

// A list of pointers ended by a null one, whose header gives no size: as long as it is at start.
template <typename T> void keep_list(T **list) {
    size_t n = 0;
    while (list[n]) {
        n++;
    }
    unsigned char *p = reinterpret_cast<unsigned char *>(list);
    size_t size = (n + 1) * sizeof *list;
    kept().push_back({list, size, std::vector<unsigned char>(p, p + size)});
}

// Every global the game's headers declare writable. The kits and the Priest's skills have no
// size in their header: reset_kits puts them back.
void keep_all() {
    // start-up, turn and command state
    keep(next_check), keep(mrank_sz), keep(bot2_abbrev), keep(raw_handler);
    keep(extcmdlist), keep(pushq), keep(phead), keep(ptail), keep(saveq), keep(shead);
    keep(stail), keep(in_doagain), keep(last_multi), keep(in_line), keep(readchar_queue);
    keep(timed_occ_fn), keep(repeat_hit), keep(repeat_char);
    keep(hname), keep(orgdir), keep(exepathbuf), keep(kelmdir), keep(fqn_prefix), keep(lock);
    keep(kelmpid), keep(plname), keep(x_maze_max), keep(y_maze_max), keep(debug_name);
    keep(moves), keep(monstermoves), keep(multi), keep(save_cm), keep(occupation);
    keep(occtxt), keep(occtime), keep(youmonst), keep(flags), keep(iflags), keep(u);
    // options
    keep(boolopt), keep(compopt), keep(pl_fruit), keep(ffruit), keep(current_fruit);
    keep(menu_colorings), keep(mapped_menu_cmds), keep(mapped_menu_op), keep(n_menu_mapped);
    keep(dogname), keep(catname), keep(wolfname), keep(ghoulname), keep(horsename);
    keep(preferred_pet), keep(pl_character), keep(pl_race), keep(tileset), keep(need_redraw);
    keep(configfile), keep(wizkit), keep(tilesets), keep(no_tilesets);
    // the hero's role, timers, kit
    keep(urole), keep(urace), keep(post_attribs), keep(pa), keep(timer_base), keep(timer_id);
    keep(nocreate), keep(nocreate2), keep(nocreate3), keep(nocreate4);
    // display
    keep(gbuf), keep(gbuf_start), keep(gbuf_stop), keep(transp), keep(defer_see_monsters);
    keep(showsyms), keep(monsyms), keep(oc_syms), keep(warnsyms);
    keep(output_kcode), keep(input_kcode), keep(kmode), keep(trns_flg), keep(lang_mode);
    keep(light_base), keep(tglyph), keep(tgfirst);
    keep(viz_array), keep(viz_rmin), keep(viz_rmax), keep(vision_full_recalc), keep(viz_clear);
    keep(viz_clear_rows), keep(left_ptrs), keep(right_ptrs);
    // the dungeon and the level
    keep(dungeons), keep(n_dgns), keep(branches), keep(sp_levchn), keep(dungeon_topology);
    keep(tune), keep(level), keep(rooms), keep(subrooms), keep(nroom), keep(nsubroom);
    keep(doors), keep(doorindex), keep(upstair), keep(dnstair), keep(upladder), keep(dnladder);
    keep(sstairs), keep(upstairs_room), keep(dnstairs_room), keep(sstairs_room), keep(updest);
    keep(dndest), keep(inv_pos), keep(in_mklev), keep(level_info), keep(vault_x), keep(vault_y);
    keep(made_branch), keep(smeq), keep(objects), keep(bases), keep(disco), keep(rect);
    keep(rect_cnt), keep(regions), keep(n_regions), keep(max_regions), keep(mustgetmail);
    // files and records
    keep(dlb_libs), keep(dlb_procs), keep(dlb_initialized), keep(program_state);
    keep(fqn_filename_buffer), keep(bones), keep(SAVEF), keep(lftrack), keep(outbuf);
    keep(outbufp), keep(outrunlength), keep(bwritefd), keep(compressing), keep(inbuf);
    keep(inbufsz), keep(inbufp), keep(inrunlength), keep(mreadfd), keep(omoves);
    keep(getlev_error), keep(n_ids_mapped), keep(killer), keep(killer_format);
    keep(delayed_killer), keep(ustuck_id), keep(usteed_id), keep(havestate);
    keep(getlev_followed), keep(getlev_stored_ledger), keep(true_rumor_size);
    keep(getlev_stored_game), keep(getlev_foreign), keep(game_stamp);
    keep(true_rumor_start), keep(true_rumor_end), keep(false_rumor_size);
    keep(false_rumor_start), keep(false_rumor_end), keep(oracle_flg), keep(oracle_cnt);
    keep(oracle_loc), keep(quest_status), keep(wtails), keep(wheads), keep(wgrowtime);
    keep(msg_file), keep(qt_list);
    // the hero's doings
    keep(at_ladder), keep(new_dlevel), keep(dfr_pre_msg), keep(dfr_post_msg), keep(invent);
    keep(lastinvnr), keep(mrg_to_wielded), keep(pack_listed_as_own), keep(this_type), keep(only_x),
        keep(only_y);
    keep(nomovemsg), keep(afternmv), keep(wailmsg), keep(bhitpos), keep(wc), keep(uball);
    keep(uchain), keep(in_steed_dismounting), keep(migrating_objs);
    // monsters, artifacts, worn things, spells
    keep(mvitals), keep(mons), keep(migrating_mons), keep(mydogs), keep(upermonst);
    keep(artilist), keep(artiexist), keep(artidisco), keep(tech_list);
    keep(ublindf), keep(uarm), keep(uarmc), keep(uarms), keep(uarmg), keep(uarmf), keep(uarmu);
    keep(uquiver), keep(uamul), keep(uleft), keep(uright), keep(spl_book), keep(uskin);
    keep(uwep), keep(uswapwep), keep(uarmh);
    keep(digging), keep(m_shot), keep(thrownobj), keep(ftrap), keep(billobjs), keep(head_engr);
    keep(followmsg);
    // the fight
    keep(stoned), keep(override_confirmation), keep(barehanded_hit), keep(unweapon);
    keep(notonhead), keep(quest_status);
    // a prayer under way
    keep(p_aligntyp), keep(p_trouble), keep(p_type);
    // the window port and the console
    keep(old_stdin), keep(old_stdout), keep(erase_char), keep(kill_char), keep(glyph2tile);
    keep(toplines), keep(yn_number), keep(morc), keep(tc_gbl_data), keep(attrib_text_normal);
    keep(attrib_text_intense), keep(attrib_gr_normal), keep(attrib_gr_intense);
    keep(g_attribute), keep(monoflag), keep(colorflag), keep(shadeflag), keep(ttycolors);
    keep(shade), keep(inmap), keep(cursor_flag), keep(cursor_type), keep(windowprocs);
    keep(WIN_MESSAGE), keep(WIN_STATUS), keep(WIN_MAP), keep(WIN_INVEN), keep(ttyDisplay);
    keep(wins), keep(BASE_WINDOW), keep(clipping), keep(clipx), keep(clipy), keep(clipxmax);
    keep(clipymax);
    // the level makers' own state: special levels, mazes and the water level
    keep(sp_map), keep(sp_load_error), keep(n_loc_filled), keep(min_rx), keep(min_ry);
    keep(max_rx), keep(max_ry), keep(ralign), keep(bbubbles), keep(ebubbles), keep(wportal);
    keep(was_waterlevel), keep(water_xmin), keep(water_xmax), keep(water_ymin), keep(water_ymax);
    keep(dlb_unopened), keep(dlb_refusal), keep(oldfruit), keep(pending_removals);
    // what a command or an occupation holds from one turn to the next
    keep(current_wand), keep(obj_zapped), keep(poly_zapped), keep(known), keep(eatmbuf);
    keep(force_save_hs), keep(tin), keep(victual), keep(thisplace), keep(val_for_n_or_more);
    keep(valid_menu_classes), keep(usaddle), keep(propellor), keep(spec_dbon_applies);
    keep(stealmid), keep(stealoid), keep(m_using), keep(trapx), keep(trapy);
    keep(tbx), keep(tby), keep(petname_used);
    keep(stethoscope_last), keep(whetstoneinfo);
    // the help menu, whose debug line the game takes off outside debug mode
    keep_list(help_menu_items);
}

std::string &dir_path() {
    static std::string path;
    return path;
}

std::string &data_source() {
    static std::string path;
    return path;
}

// The game directory made anew: what a test left there is gone, and the data products the
// build made are copied in again.
void fresh_game_dir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(dir_path(), ec);
    fs::create_directories(dir_path(), ec);
    if (!data_source().empty()) {
        for (const char *name :
             {"qzshare", "qzushare", "dungeon", "MORVANE1.tib", "MORVANEo.tib"}) {
            fs::copy_file(fs::path(data_source()) / name, fs::path(dir_path()) / name, ec);
        }
    }
}

} // namespace

void record_globals() {
    if (kept().empty()) {
        keep_all();
    }
}

void restore_globals() {
    for (const kept_global &g : kept()) {
        std::memcpy(g.at, g.start.data(), g.size);
    }
    reset_kits();
}

void record_start_state() {
    if (dir_path().empty()) {
        record_globals();
        dir_path() = make_temp_dir("game") + "/";
        // the build puts the data products beside the test binaries
        if (const char *from = std::getenv("MORVANE_GAMEDIR")) {
            data_source() = from;
        } else {
            std::error_code ec;
            data_source() = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
        }
        // tests that look for the game directory find the process's own
        setenv("MORVANE_GAMEDIR", dir_path().c_str(), 1);
    }
}

bool restored_by_reset(const void *at, size_t size) {
    const unsigned char *p = static_cast<const unsigned char *>(at);
    for (const kept_global &g : kept()) {
        const unsigned char *start = static_cast<const unsigned char *>(g.at);
        if (p >= start && p + size <= start + g.size) {
            return true;
        }
    }
    return false;
}

const std::string &game_dir() {
    return dir_path();
}

namespace {

// Every pointer the reset is about to drop from the globals: the records a test left behind stay
// in sight of the leak checker, so that a run of many tests reports what a run of one reports
// (a record no pointer reaches), and not the lists the reset lets go of.
void keep_in_sight_what_is_dropped() {
    // never destroyed: the leak check comes after the program's own destructors
    static auto *dropped = new std::unordered_set<const void *>;
    for (const kept_global &g : kept()) {
        const unsigned char *now = static_cast<const unsigned char *>(g.at);
        for (size_t at = 0; at + sizeof(void *) <= g.size; at += sizeof(void *)) {
            if (std::memcmp(now + at, g.start.data() + at, sizeof(void *)) != 0) {
                const void *p = nullptr;
                std::memcpy(&p, now + at, sizeof p);
                if (p) {
                    dropped->insert(p);
                }
            }
        }
    }
}

} // namespace

void reset_game_state(unsigned seed) {
    // what the game holds open is given back before the records that name it are cleared;
    // lists a test left behind are dropped, not freed (a test may have built them by hand)
    really_close();
    dlb_cleanup();
    keep_in_sight_what_is_dropped();
    restore_globals();
    lregions.clear(); // the arrival regions of the special level last read
    jlib_reset_streams();
    fresh_game_dir();
    // Every test starts with the machine off, as a program does: one that a key read switched on
    // would keep the next start-up from loading its own key script.
    if (mach_running()) {
        mach_reset();
        mach_shutdown();
    }
    for (char *&p : fqn_prefix) {
        p = dir_path().data();
    }
    // the species a random monster is drawn from are worked out again for the next level made,
    // as at a program's start (not from a level an earlier test made)
    reset_rndmonst(-1);
    srandom(seed);
}

} // namespace test_support
