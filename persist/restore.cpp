// Restoring a saved game: the game state read and checked, the fruit chain, the level files
// written back; and a save file rebuilt from the level files of a game that crashed.
#include "persist/restore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/pcmain.h"
#include "core/record_io.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "machine/host.h"
#include "magic/eat.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "persist/version.h"
#include "platform/pcsys.h"
#include "platform/tile.h"
#include "platform/windows.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/lock.h"

namespace {

constexpr int MAX_FRUITS = 127; // fruit ids are kept in an object's enchantment byte

// ---- what a refused restore puts back ----------------------------------------------------

// The globals a restore overwrites before it knows the whole file is good, as they were: a
// refused file leaves the game the player starts instead exactly as it would have been.
struct kept_bytes {
    void *at;
    size_t size;
    std::vector<unsigned char> bytes;
};

struct restore_snapshot {
    std::vector<kept_bytes> kept;
    fruit_entry *fruits = nullptr;
    std::vector<branch_record> branch_rows; // the branch list, which the restore replaces

    template <typename T> void keep(T &global) {
        const unsigned char *p = reinterpret_cast<const unsigned char *>(&global);
        kept.push_back({&global, sizeof global, std::vector<unsigned char>(p, p + sizeof global)});
    }
    void take() {
        keep(flags), keep(u), keep(moves), keep(monstermoves), keep(mvitals), keep(spl_book);
        keep(tech_list), keep(quest_status), keep(artiexist), keep(artidisco);
        keep(level_info), keep(pl_character), keep(pl_fruit), keep(current_fruit);
        keep(timer_id), keep(dungeons), keep(n_dgns), keep(dungeon_topology), keep(tune);
        keep(inv_pos), keep(ustuck_id), keep(usteed_id), keep(game_stamp);
        fruits = ffruit;
        for (const branch_record *b = branches; b; b = b->next) {
            branch_rows.push_back(*b);
        }
    }
    void put_back() {
        for (const kept_bytes &k : kept) {
            std::memcpy(k.at, k.bytes.data(), k.size);
        }
        if (ffruit != fruits) {
            freefruitchn(ffruit);
            ffruit = fruits;
        }
        while (branches) {
            branch_record *next = branches->next;
            std::free(branches);
            branches = next;
        }
        branch_record **tail = &branches;
        for (const branch_record &row : branch_rows) {
            auto *b = static_cast<branch_record *>(alloc(sizeof(branch_record)));
            *b = row;
            b->next = nullptr;
            *tail = b;
            tail = &b->next;
        }
    }
};

// Everything a refused restore read into the game's lists goes again.
void forget_restored_lists() {
    for (object **slot : {&uarm, &uarmc, &uarmh, &uarms, &uarmg, &uarmf, &uarmu, &uwep, &uswapwep,
                          &uquiver, &uamul, &uleft, &uright, &ublindf, &uball, &uchain, &uskin}) {
        *slot = nullptr;
    }
    free_object_chain(invent);
    free_object_chain(migrating_objs);
    free_monster_chain(migrating_mons);
    invent = nullptr;
    migrating_objs = nullptr;
    migrating_mons = nullptr;
    u.holder = nullptr;
    u.steed = nullptr;
    // none existed before the restore; some may still hold ids in place of their owners
    while (timer_base) {
        timer_element *next = timer_base->next;
        std::free(timer_base);
        timer_base = next;
    }
    while (light_base) {
        light_source *next = light_base->next;
        delete light_base;
        light_base = next;
    }
    savelev(-1, 0, SAVE_FREE);
    while (sp_levchn) {
        special_level_node *next = sp_levchn->next;
        std::free(sp_levchn);
        sp_levchn = next;
    }
    save_oracles(-1, SAVE_FREE);
}

// ---- reading the game state -------------------------------------------------------------

bool read_int32(int fd, int32_t &v) {
    uint8_t b[4];
    if (!mread_whole(fd, b, sizeof b)) {
        return false;
    }
    v = record_reader{b}.get<int32_t>(0);
    return true;
}

// The skill levels are table indexes, and the history of advances names the skills to take back
// when levels are lost.
bool skills_ok() {
    for (const skill_record &s : u.skills) {
        if (s.level < skill::restricted || s.level > skill::grand_master ||
            s.maximum < skill::restricted || s.maximum > skill::grand_master) {
            return false;
        }
    }
    if (u.skills_advanced < 0 || u.skills_advanced > MAXSKILLADV || u.two_weapon > 1) {
        return false;
    }
    for (int i = 0; i < u.skills_advanced; i++) {
        if (u.skill_history[i] < 0 || u.skill_history[i] >= skill::count) {
            return false;
        }
    }
    return true;
}

// What of the hero record other code uses as an index or a square.
bool hero_record_ok() {
    for (const record_rule &r : hero_rules()) {
        if (!r.holds()) {
            return false;
        }
    }
    return true;
}

bool flags_record_ok() {
    for (const record_rule &r : flags_rules()) {
        if (!r.holds()) {
            return false;
        }
    }
    return true;
}

// Every object of the chain says it lies where the chain keeps it.
bool all_placed(const object *chain, int place) {
    for (const object *o = chain; o; o = o->next) {
        if (o->place != place) {
            return false;
        }
    }
    return true;
}

} // namespace

// (The level read here is read again at the end, whose objects then take their slots.)
bool punishment_sound() {
    object *ball = nullptr, *chain = nullptr;
    for (object *o = invent; o; o = o->next) {
        if (o->worn_mask & WORN_BALL) {
            ball = o;
        }
    }
    for (object *o = level.object_list; o; o = o->next) {
        const uint32_t m = uint32_t(o->worn_mask);
        if (((m & WORN_BALL) && ball) || ((m & WORN_CHAIN) && chain) ||
            (m & ~(WORN_BALL | WORN_CHAIN)) || (m & WORN_BALL && m & WORN_CHAIN)) {
            return false;
        }
        if (m & WORN_BALL) {
            ball = o;
        }
        if (m & WORN_CHAIN) {
            chain = o;
        }
    }
    if (!ball != !chain) {
        return false;
    }
    if (!ball) {
        return true;
    }
    if (ball->kind != HEAVY_IRON_BALL || chain->kind != IRON_CHAIN ||
        dist2(chain->x, chain->y, u.x, u.y) > 2 ||
        (ball->place == OBJ_FLOOR && dist2(ball->x, ball->y, chain->x, chain->y) > 2)) {
        return false;
    }
    return true;
}

namespace {

bool read_sp_levchn(int fd) {
    int32_t count = 0;
    if (!read_int32(fd, count) || count < 0 || count > MAXLINFO) {
        return false;
    }
    special_level_node *first = nullptr, **tail = &first;
    bool ok = true;
    for (int32_t i = 0; i < count && ok; i++) {
        uint8_t rec[SP_LEV_NODE_SIZE];
        if (!mread_whole(fd, rec, sizeof rec)) {
            ok = false;
            break;
        }
        auto *n = static_cast<special_level_node *>(std::calloc(1, sizeof(special_level_node)));
        if (!n) {
            panic("Memory allocation failure; cannot get %u bytes",
                  unsigned(sizeof(special_level_node)));
        }
        record_reader r{rec};
        sp_lev_fields(r, *n);
        n->proto[sizeof n->proto - 1] = '\0';
        *tail = n;
        tail = &n->next;
        ok = n->level.dnum >= 0 && n->level.dnum < n_dgns && n->level.dlevel >= 1 &&
             n->level.dlevel <= dungeons[n->level.dnum].level_count;
    }
    if (!ok) {
        while (first) {
            special_level_node *next = first->next;
            std::free(first);
            first = next;
        }
        return false;
    }
    while (sp_levchn) {
        special_level_node *next = sp_levchn->next;
        std::free(sp_levchn);
        sp_levchn = next;
    }
    sp_levchn = first;
    return true;
}

bool spells_sound(const spell_slot *book) {
    for (int i = 0; i < MAXSPELL; i++) {
        if (!spell_row_ok(book[i])) {
            return false;
        }
    }
    return true;
}

// Whether every object or monster a global timer waits for came back with the game state:
// relinking one that names nothing would end the program.
bool global_timer_owners_present() {
    for (const timer_element *t = timer_base; t; t = t->next) {
        if ((t->flags & TM_NEEDS_FIXUP) &&
            !game_holds_owner(t->kind, uint32_t(reinterpret_cast<uintptr_t>(t->arg)))) {
            return false;
        }
    }
    return true;
}

// A save rebuilt from the files of a killed game, piece by piece: where each file's bytes end in
// it, so that a refusal names the file that is damaged. The files stay until the save is
// restored.
struct rebuilt_piece {
    long end;
    std::string name;
};
std::vector<rebuilt_piece> rebuilt_pieces;

// The piece of the rebuilt save that holds the byte at `offset`; null past the end.
const rebuilt_piece *rebuilt_piece_at(long offset) {
    for (const rebuilt_piece &p : rebuilt_pieces) {
        if (offset < p.end) {
            return &p;
        }
    }
    return nullptr;
}

// Where the record being read (a level, the game state) began. A damaged file shows where its
// record is read, or only further on, in the bytes of the file after it that a cut or changed
// length drew in: a refusal names the file the record came from, and a record that does not end
// exactly where its file ends is refused as soon as it is read.
long record_start = 0;

void begin_record(int fd) {
    mread_mark at{};
    if (mread_tell(fd, &at)) {
        record_start = at.offset;
    }
}

// Whether the record begun at record_start ended exactly at the end of its file's piece; true
// for a save that was not rebuilt.
bool record_whole(int fd) {
    if (rebuilt_pieces.empty()) {
        return true;
    }
    mread_mark at{};
    const rebuilt_piece *piece = rebuilt_piece_at(record_start);
    return piece && mread_tell(fd, &at) && at.runlength <= 0 && at.offset == piece->end;
}

// The ledger numbers of the other levels in the rest of the file, each checked by reading
// it whole; empty with `ok` false when one is damaged, repeated or not of this dungeon.
std::vector<int> check_other_levels(int fd, int here, bool *ok) {
    std::vector<int> seen;
    *ok = false;
    const int last = maxledgerno();
    for (;;) {
        uint8_t led = 0;
        begin_record(fd);
        if (!mread_whole(fd, &led, 1)) {
            break; // the end of the file ends the levels
        }
        if (led < 1 || led > last || led == here) {
            return {};
        }
        for (int l : seen) {
            if (l == led) {
                return {};
            }
        }
        if (!getlev(fd, 0, 0, false) || !record_whole(fd)) {
            return {};
        }
        savelev(-1, led, SAVE_FREE);
        if (getlev_stored_ledger != led || getlev_stored_game != game_stamp) {
            return {};
        }
        seen.push_back(led);
    }
    // every level the game had a file of is in the save: a save cut between two levels is
    // as damaged as one cut inside a level
    for (int l = 1; l <= last; l++) {
        bool saved = false;
        for (int s : seen) {
            saved = saved || s == l;
        }
        if (l != here && (level_info[l] & LEVEL_FILE_EXISTS) && !saved) {
            return {};
        }
    }
    *ok = true;
    return seen;
}

} // namespace

bool game_holds_owner(int kind, uint32_t id) {
    return kind == TIMER_OBJECT ? find_oid(id) != nullptr
                                : kind == TIMER_MONSTER && find_mid(id, FIND_ANYWHERE) != nullptr;
}

// ---- the rules of the flags and the hero record -------------------------------------------

namespace {

constexpr record_rule FLAGS_RULES[] = {
    {"moon phase", [] { return flags.moon_phase >= 0 && flags.moon_phase <= 7; },
     [] { flags.moon_phase = std::clamp(flags.moon_phase, 0, 7); }},
    {"burden that stops a pickup",
     [] { return flags.pickup_burden >= 0 && flags.pickup_burden <= 5; },
     [] { flags.pickup_burden = std::clamp<int32_t>(flags.pickup_burden, 0, 5); }},
    // a save taken on the way of a travel holds the travel's run style
    {"run style",
     [] { return (flags.run_style >= 0 && flags.run_style <= 3) || flags.run_style == RUN_TRAVEL; },
     [] { flags.run_style = 0; }},
    // (none: the game's start chooses one again)
    {"pantheon", [] { return flags.pantheon_role >= -1 && flags.pantheon_role < NUM_ROLES; },
     [] { flags.pantheon_role = -1; }},
    {"next id", [] { return flags.next_ident != 0; }, // ids begin at 1
     [] { flags.next_ident = 1; }},
    // texts searched and compared as strings: each ends in its field (both hold ASCII letters)
    {"pickup types",
     [] { return std::memchr(flags.pickup_types, '\0', sizeof flags.pickup_types) != nullptr; },
     [] { flags.pickup_types[sizeof flags.pickup_types - 1] = '\0'; }},
    {"disclosure",
     [] { return std::memchr(flags.disclose, '\0', sizeof flags.disclose) != nullptr; },
     [] { flags.disclose[sizeof flags.disclose - 1] = '\0'; }},
};

// The skills put right: levels kept to the table's, the count of advances to what their history
// holds, and an advance of no skill forgotten.
void put_skills_right() {
    for (skill_record &k : u.skills) {
        k.level = int8_t(std::clamp<int>(k.level, skill::restricted, skill::grand_master));
        k.maximum = int8_t(std::clamp<int>(k.maximum, skill::restricted, skill::grand_master));
    }
    u.two_weapon = u.two_weapon ? 1 : 0;
    u.skills_advanced = std::clamp<int32_t>(u.skills_advanced, 0, MAXSKILLADV);
    int kept = 0;
    for (int i = 0; i < u.skills_advanced; i++) {
        if (u.skill_history[i] >= 0 && u.skill_history[i] < skill::count) {
            u.skill_history[kept++] = u.skill_history[i];
        }
    }
    u.skills_advanced = kept;
}

// (the own species falls back on the form, and then on the role's own)
int own_species() {
    if (valid_species(u.species_now)) {
        return u.species_now;
    }
    return flags.female && urole.femalenum >= 0 ? urole.femalenum : urole.malenum;
}

// A count of the hero's that is never below none, put right as none.
template <int32_t hero::*field> constexpr record_rule not_below_none(const char *what) {
    return {what, [] { return u.*field >= 0; }, [] { u.*field = 0; }};
}

constexpr record_rule HERO_RULES[] = {
    {"square", [] { return isok(u.x, u.y); },
     [] {
         u.x = int8_t(std::clamp<int>(u.x, 1, COLNO - 1));
         u.y = int8_t(std::clamp<int>(u.y, 0, ROWNO - 1));
     }},
    {"level",
     [] {
         return u.level_now.dnum >= 0 && u.level_now.dnum < MAXDUNGEON && u.level_now.dlevel >= 1 &&
                u.level_now.dlevel <= MAXLEVEL;
     },
     [] {
         u.level_now.dnum = int8_t(std::clamp<int>(u.level_now.dnum, 0, MAXDUNGEON - 1));
         u.level_now.dlevel = int8_t(std::clamp<int>(u.level_now.dlevel, 1, MAXLEVEL));
     }},
    {"own species", [] { return valid_species(u.species_natural); },
     [] { u.species_natural = own_species(); }},
    {"form", [] { return valid_species(u.species_now); },
     [] { u.species_now = u.species_natural; }},
    {"lycanthropy", [] { return u.were_species == -1 || valid_species(u.were_species); },
     [] { u.were_species = -1; }},
    {"experience level", [] { return u.exp_level >= 0 && u.exp_level <= MAXULEV; },
     [] { u.exp_level = std::clamp<int32_t>(u.exp_level, 0, MAXULEV); }},
    {"alignment", [] { return u.align_type >= -1 && u.align_type <= 1; },
     [] { u.align_type = int8_t(std::clamp<int>(u.align_type, -1, 1)); }},
    // (nothing rises from the grave)
    {"species to rise as", [] { return u.rise_as >= -3 && u.rise_as < NUM_SPECIES; },
     [] { u.rise_as = -1; }},
    not_below_none<&hero::hp_max>("maximum hit points"),
    {"skills", skills_ok, put_skills_right},
    {"luck", [] { return u.luck >= -10 && u.luck <= 10; },
     [] { u.luck = int8_t(std::clamp<int>(u.luck, -10, 10)); }},
    not_below_none<&hero::prayer_timeout>("prayer timeout"),
    not_below_none<&hero::god_anger>("divine anger"),
    not_below_none<&hero::divine_protection>("divine protection"),
    not_below_none<&hero::god_gifts>("gifts of the gods"),
    // the reader ends the text at the last byte of its field, which may be half a character
    {"cause of sickness", [] { return std::memchr(u.sick_cause, '\0', SICK_CAUSE_LEN) != nullptr; },
     [] {
         int end = SICK_CAUSE_LEN - 1;
         if (is_kanji2(u.sick_cause, end)) {
             end--;
         }
         u.sick_cause[end] = '\0';
     }},
};

} // namespace

std::span<const record_rule> flags_rules() {
    return FLAGS_RULES;
}

std::span<const record_rule> hero_rules() {
    return HERO_RULES;
}

bool hero_level_in_dungeons() {
    return u.level_now.dnum < n_dgns &&
           u.level_now.dlevel <= dungeons[u.level_now.dnum].level_count;
}

// ---- the fruit chain -----------------------------------------------------------------------

bool fruit_record_ok(const fruit_entry &f) {
    return f.fid > 0 && f.fid <= MAX_FRUITS && std::memchr(f.fname, '\0', sizeof f.fname);
}

bool fruit_count_fits(int n) {
    return n <= MAX_FRUITS;
}

fruit_entry *loadfruitchn(int fd, bool *ok) {
    fruit_entry *chain = nullptr;
    *ok = false;
    for (int n = 0;; n++) {
        uint8_t rec[FRUIT_RECORD_SIZE];
        if (!mread_whole(fd, rec, sizeof rec) || !fruit_count_fits(n)) {
            freefruitchn(chain);
            return nullptr;
        }
        fruit_entry f{};
        record_reader r{rec};
        fruit_fields(r, f);
        if (f.fid == 0) {
            break;
        }
        if (!fruit_record_ok(f)) {
            freefruitchn(chain);
            return nullptr;
        }
        auto *fr = static_cast<fruit_entry *>(alloc(sizeof(fruit_entry)));
        *fr = f;
        fr->nextf = chain;
        chain = fr;
    }
    *ok = true;
    return chain;
}

// ---- restoring ------------------------------------------------------------------------------

bool hero_fit_to_resume() {
    return u.hp > 0 || (upolyd() && u.poly_hp > 0);
}

bool restlevelstate(uint32_t stuck, uint32_t steed) {
    if (stuck) {
        monster *m = level.monster_list;
        while (m && m->id != stuck) {
            m = m->next;
        }
        if (!m) {
            return false; // "Cannot find the monster ustuck."
        }
        u.holder = m;
        flags.status_dirty = 1;
    }
    if (steed) {
        monster *m = level.monster_list;
        while (m && m->id != steed) {
            m = m->next;
        }
        if (!m) {
            return false; // "Cannot find the monster usteed."
        }
        u.steed = m;
        if (on_grid(m->x, m->y) && level.monster_grid[m->x][m->y] == m) {
            level.monster_grid[m->x][m->y] = nullptr; // it travels with the hero
        }
    }
    return true;
}

void take_back_bc() {
    for (object *o = level.object_list; o; o = o->next) {
        if (o->worn_mask) {
            setworn(o, uint32_t(o->worn_mask));
        }
    }
    lift_unplaced_bc();
}

int restlevelfile(int fd, int ledger) {
    (void)fd;
    char whynot[LEVELFILE_ERRBUF_SIZE];
    int nfd = create_levelfile(ledger, whynot);
    if (nfd < 0) {
        panic("restlevelfile: %s", whynot);
    }
    bufon();
    savelev(nfd, ledger, SAVE_WRITE | SAVE_FREE);
    bclose(nfd);
    if (write_failed_at_close()) {
        // The save file is still whole and is kept: the next start restores it again.
        tell_write_failure();
        win_display_qzwindow(WIN_MESSAGE, true);
        error("%s", "");
    }
    return 2;
}

void inven_inuse(bool quietly) {
    for (object *o = invent, *next; o; o = next) {
        next = o->next;
        if (o->kind == GOLD_PIECE) {
            if (!o->in_use) {
                impossible("inven_inuse: !in_use gold in inventory");
                useupall(o);
                continue;
            }
            // the purse a menu showed among the pack when the game was saved: the gold itself
            // stayed in the hero's purse all along, and only the picture of it goes
            for (object **link = &invent; *link; link = &(*link)->next) {
                if (*link == o) {
                    *link = o->next;
                    break;
                }
            }
            o->next = nullptr;
            o->place = OBJ_FREE;
            dealloc_obj(o);
            continue;
        }
        if (o->in_use) {
            if (!quietly) {
                pline("%sを処分します．．．", doname(o));
            }
            useup(o);
        }
    }
}

namespace {

char refused_name[FQN_MAX_FILENAME];
// The files a refused rebuilt save names when no one of them can be told the damaged one.
std::string refused_pieces;

// A save that cannot be restored is kept for whatever can still read it; the player is told
// which file it is, and a new game starts.
int refuse_save(int fd, restore_snapshot &snap, bool told) {
    if (!rebuilt_pieces.empty() && !told) {
        // A save rebuilt from the level files is refused for the file it was made from: that
        // file is named, the rebuilt save goes, and every file of the game stays as it was for
        // another try. No new game may start over them.
        // the file of the record being read when the damage showed
        const rebuilt_piece *piece = rebuilt_piece_at(record_start);
        static char damaged[FQN_MAX_FILENAME];
        std::snprintf(damaged, sizeof damaged, "%s",
                      !refused_pieces.empty()
                          ? refused_pieces.c_str()
                          : (piece ? piece : &rebuilt_pieces.back())->name.c_str());
        refused_pieces.clear();
        pline("%sは壊れている．ファイルはそのまま残しておく．", damaged);
        win_display_qzwindow(WIN_MESSAGE, true);
        game_close(fd);
        delete_savefile();
        rebuilt_pieces.clear();
        really_close();
        error("Cannot recover the game: %s is damaged. Every file is kept as it was.", damaged);
    }
    if (!told) {
        pline("セーブファイル%sは壊れている．ファイルはそのまま残しておく．", refused_name);
    }
    win_display_qzwindow(WIN_MESSAGE, true);
    game_close(fd);
    forget_restored_lists();
    snap.put_back();
    getlev_followed = false;
    program_state.restoring = 0;
    return 0;
}

// How far a save file has been read and what it said on the way.
enum class verdict {
    sound,   // read whole so far
    damaged, // the file is broken and the player has not been told
    refused, // refused with the reason already shown
};

struct restore_progress {
    mread_mark start{};     // the current level's record
    int current_ledger = 0; // what the current level's record said it was
    uint32_t current_game = 0;
    mread_mark levels{}; // the other levels' records
    bool held = false;
    bool riding = false;
    int32_t stuck = 0;
    int32_t steed = 0;
    int here = 0;
    std::vector<int> others;
};

verdict read_current_level(int fd, restore_progress &rp) {
    record_start = 0;
    if (!mread_tell(fd, &rp.start)) {
        return verdict::damaged;
    }
    if (rebuilt_pieces.size() > 1 && !stream_ends_whole(fd)) {
        // the end of the file is the end of the last file it was made from
        record_start = rebuilt_pieces[rebuilt_pieces.size() - 2].end;
        return verdict::damaged;
    }
    record_start = rp.start.offset;
    if (!getlev_as_saved(fd) || !record_whole(fd)) {
        return verdict::damaged;
    }
    rp.current_ledger = getlev_stored_ledger;
    rp.current_game = getlev_stored_game;
    begin_record(fd); // the game state
    return verdict::sound;
}

// Set while a checkpoint is read only to be judged (checkpoint_sound): nothing is told, and a
// game another player left is not taken.
bool judging_only = false;

verdict read_owner(int fd) {
    int32_t uid = 0, stamp = 0;
    if (!read_int32(fd, uid) || !read_int32(fd, stamp)) {
        return verdict::damaged;
    }
    game_stamp = uint32_t(stamp);
    if (uid != host_getuid()) {
        if (judging_only) {
            return verdict::refused;
        }
        pline("セーブされたゲームはあなたのものではない．");
        if (!flags.debug_mode) {
            return verdict::refused;
        }
    }
    return verdict::sound;
}

verdict read_flags_and_hero(int fd, restore_progress &rp) {
    uint8_t frec[FLAGS_RECORD_SIZE];
    if (!mread_whole(fd, frec, sizeof frec)) {
        return verdict::damaged;
    }
    const bool explore_asked = flags.explore_mode;
    rest_flags(frec);
    flags.bypasses_set = 0; // the stored value is never used
    if (explore_asked) {
        flags.explore_mode = 1;
    }
    if (!flags_record_ok()) {
        return verdict::damaged;
    }
    role_init();
    uint8_t urec[HERO_RECORD_SIZE];
    if (!mread_whole(fd, urec, sizeof urec)) {
        return verdict::damaged;
    }
    record_reader hr{urec};
    rp.held = hr.get<uint32_t>(HERO_HOLDER_AT) != 0;
    rp.riding = hr.get<uint32_t>(HERO_STEED_AT) != 0;
    rest_hero(urec);
    if (!hero_record_ok()) {
        return verdict::damaged;
    }
    init_uasmon();
    win_cliparound(u.x, u.y);
    return verdict::sound;
}

verdict refuse_dead_hero() {
    if (hero_fit_to_resume()) {
        return verdict::sound;
    }
    u.x = u.y = 0;
    if (!judging_only) {
        You("再開できるほど健康ではなかった．");
    }
    dungeon_topology.wiz1_level.dlevel = 0;
    u.level_now = {0, 1};
    return verdict::refused;
}

// The pack and what is on its way between levels; what the hero wore goes back on.
verdict read_carried_and_migrating(int fd) {
    bool ok = restore_timers(fd, RANGE_GLOBAL, false, 0) && restore_light_sources(fd);
    invent = ok ? restobjchn(fd, false, false, &ok) : nullptr;
    migrating_objs = ok ? restobjchn(fd, false, false, &ok) : nullptr;
    migrating_mons = ok ? restmonchn(fd, false, &ok) : nullptr;
    // each chain's objects say they are where the chain keeps them: the worn bits of one on its
    // way to another level tell how it arrives, and must not be taken for slots in the pack
    if (!ok || !all_placed(invent, OBJ_INVENT) || !all_placed(migrating_objs, OBJ_MIGRATING) ||
        !worn_masks_ok(invent)) {
        return verdict::damaged;
    }
    uint8_t vitals[VITALS_RECORD_SIZE];
    if (!mread_whole(fd, vitals, sizeof vitals)) {
        return verdict::damaged;
    }
    record_reader vr{vitals};
    vitals_fields(vr, mvitals);
    defer_see_monsters = true;
    for (object *o = invent; o; o = o->next) {
        if (o->worn_mask) {
            setworn(o, uint32_t(o->worn_mask));
        }
    }
    if (uwep) {
        // what the wielded weapon gives is back with its slot; emptying the slot to wield it
        // anew would put out a lit Sunsword and leave its light source to none
        note_wielded_kind();
        update_inventory();
    }
    return punishment_sound() ? verdict::sound : verdict::damaged;
}

// The current level and the game state say they are of two games. In a save rebuilt from the
// files of a game the other level files tell which of the two is the stranger: level file 0
// when they are of the current level's game, the current level's file when they are of level
// file 0's; with no other level to tell, both are named. A save file is itself the one refused.
void name_the_stranger(const restore_progress &rp) {
    record_start = rp.start.offset;
    refused_pieces.clear();
    // the pieces: the stamp, the current level, the game state, then the other levels
    if (rebuilt_pieces.size() < 3) {
        return;
    }
    const rebuilt_piece &current = rebuilt_pieces[1], &state = rebuilt_pieces[2];
    int with_current = 0, with_state = 0;
    // (the files are read only now, when they are asked: the save is refused whatever they say)
    for (size_t i = 3; i < rebuilt_pieces.size(); i++) {
        int fd = host_open(rebuilt_pieces[i].name.c_str(), O_RDONLY);
        if (fd < 0) {
            continue;
        }
        (void)level_record_sound(fd, 0, 0); // only what it says it is
        ::close(fd);
        with_current += getlev_stored_game == rp.current_game;
        with_state += getlev_stored_game == game_stamp;
    }
    if (with_current > with_state) {
        record_start = current.end; // the first byte of the game state
    } else if (with_current == with_state) {
        refused_pieces = state.name + " or " + current.name;
    }
}

// The dungeon, the clock, the quest, the spells and techniques, the artifacts and the oracles.
verdict read_dungeon_and_clock(int fd, const restore_progress &rp) {
    if (!restore_dungeon(fd) || !hero_level_in_dungeons() || !read_sp_levchn(fd)) {
        return verdict::damaged;
    }
    // the level read first is the one the hero is on, of this game: a level file of another
    // level or game put in its place is the file that is refused
    if (rp.current_ledger != ledger_no(&u.level_now)) {
        record_start = rp.start.offset;
        return verdict::damaged;
    }
    if (rp.current_game != game_stamp) {
        name_the_stranger(rp);
        return verdict::damaged;
    }
    int32_t stored_moves = 0, stored_monstermoves = 0;
    uint8_t q[QUEST_STATUS_SIZE], book_rec[SPL_BOOK_RECORD_SIZE], tech_rec[TECH_LIST_RECORD_SIZE];
    if (!read_int32(fd, stored_moves) || !read_int32(fd, stored_monstermoves) || stored_moves < 1 ||
        stored_monstermoves < 1 || !mread_whole(fd, q, sizeof q) ||
        !mread_whole(fd, book_rec, sizeof book_rec) ||
        !mread_whole(fd, tech_rec, sizeof tech_rec)) {
        return verdict::damaged;
    }
    spell_slot book[MAXSPELL];
    record_reader br{book_rec};
    spl_book_fields(br, book);
    tech_slot techs[MAXTECH];
    record_reader tr{tech_rec};
    tech_list_fields(tr, techs);
    if (!spells_sound(book) || !tech_list_sound(techs)) {
        return verdict::damaged;
    }
    moves = stored_moves;
    monstermoves = stored_monstermoves;
    record_reader qr{q};
    quest_status_fields(qr, quest_status);
    std::memcpy(spl_book, book, sizeof spl_book);
    std::memcpy(tech_list, techs, sizeof tech_list);
    if (!restore_artifacts(fd) || !restore_oracles(fd)) {
        return verdict::damaged;
    }
    return verdict::sound;
}

// The holder and steed ids, the names and fruits, and the rest of the game state; the timers
// and lights are relinked only once every owner they may name has been read.
verdict read_names_and_the_rest(int fd, restore_progress &rp, restore_snapshot &snap) {
    if ((rp.held && !read_int32(fd, rp.stuck)) || (rp.riding && !read_int32(fd, rp.steed)) ||
        (rp.held && rp.stuck == 0) || (rp.riding && rp.steed == 0)) {
        return verdict::damaged;
    }
    char character[sizeof pl_character], fruit[sizeof pl_fruit];
    int32_t cur_fruit = 0;
    if (!mread_whole(fd, character, sizeof character) || !mread_whole(fd, fruit, sizeof fruit) ||
        !read_int32(fd, cur_fruit) || !std::memchr(character, '\0', sizeof character) ||
        !std::memchr(fruit, '\0', sizeof fruit)) {
        return verdict::damaged;
    }
    std::memcpy(pl_character, character, sizeof pl_character);
    std::memcpy(pl_fruit, fruit, sizeof pl_fruit);
    current_fruit = cur_fruit;
    bool ok = false;
    fruit_entry *fruits = loadfruitchn(fd, &ok);
    if (!ok) {
        return verdict::damaged;
    }
    if (ffruit != snap.fruits) {
        freefruitchn(ffruit);
    }
    ffruit = fruits;
    if (!restnames(fd) || !restore_waterlevel(fd) || !restore_meal(fd) || !restore_lock_work(fd) ||
        !restore_trap_setting(fd) || !global_timer_owners_present()) {
        return verdict::damaged;
    }
    relink_timers(false);
    relink_light_sources(false);
    if (!restlevelstate(uint32_t(rp.stuck), uint32_t(rp.steed))) {
        return verdict::damaged;
    }
    return verdict::sound;
}

// The game state that follows the current level in a save or a checkpoint, each part read only
// while everything before it was sound; `of_game` the stamp of the game its owner record names.
verdict read_game_state(int fd, restore_progress &rp, restore_snapshot &snap, uint32_t &of_game) {
    verdict v = read_owner(fd);
    of_game = game_stamp;
    if (v == verdict::sound) {
        v = read_flags_and_hero(fd, rp);
    }
    if (v == verdict::sound) {
        v = refuse_dead_hero();
    }
    if (v == verdict::sound) {
        v = read_carried_and_migrating(fd);
    }
    if (v == verdict::sound) {
        v = read_dungeon_and_clock(fd, rp);
    }
    if (v == verdict::sound) {
        v = read_names_and_the_rest(fd, rp, snap);
    }
    return v;
}

// The rest of the file is read once to see that it is whole before any level file is written
// from it: a damaged save changes nothing on disk.
// The other levels are read as the save holds them: with the hero's level number 0 none is
// caught up or mended as if he arrived (a shape-changer given back its changing, a shop's
// damage repaired), as the save read them; that waits for his coming back.
struct read_as_stored {
    level_id here = u.level_now;
    read_as_stored() {
        u.level_now = {0, 0};
    }
    ~read_as_stored() {
        u.level_now = here;
    }
    read_as_stored(const read_as_stored &) = delete;
    read_as_stored &operator=(const read_as_stored &) = delete;
};

verdict check_other_levels_whole(int fd, restore_progress &rp) {
    rp.here = ledger_no(&u.level_now);
    u.holder = nullptr;
    u.steed = nullptr;
    savelev(-1, rp.here, SAVE_FREE);
    bool ok = false;
    if (mread_tell(fd, &rp.levels) && record_whole(fd)) {
        const read_as_stored as_stored;
        rp.others = check_other_levels(fd, rp.here, &ok);
    }
    return ok ? verdict::sound : verdict::damaged;
}

// Each level of the file goes to its level file; the current one is read last, to stay.
void write_other_level_files(int fd, const restore_progress &rp, progress_dots &dots) {
    const read_as_stored as_stored;
    for (int ledger : rp.others) {
        uint8_t led = 0;
        if (!mread_whole(fd, &led, 1) || led != ledger || !getlev(fd, 0, 0, false)) {
            panic("dorecover: the save file %s changed while it was read", refused_name);
        }
        dots.dot();
        restlevelfile(fd, ledger);
    }
}

void write_level_files(int fd, const restore_progress &rp) {
    // the level files go in place with the checkpoint that follows them, on the disk together
    begin_checkpoint_batch();
    restlevelfile(fd, rp.here);
    flags.status_dirty = 1;
    win_clear_qzwindow(WIN_MAP);
    win_clear_qzwindow(WIN_MESSAGE);
    progress_dots dots;
    dots.start("Restoring:");
    mread_seek(fd, &rp.levels);
    write_other_level_files(fd, rp, dots);
    // the hero's level comes back as he left it: the save was made this very turn, and what
    // its arrival does (a keeper mending his shop, monsters catching up) waits for his arriving
    mread_seek(fd, &rp.start);
    if (!getlev_as_saved(fd)) {
        panic("dorecover: the save file %s changed while it was read", refused_name);
    }
}

void close_save_file(int fd, const restore_progress &rp) {
    getlev_followed = false;
    game_close(fd);
    rebuilt_pieces.clear();
    restlevelstate(uint32_t(rp.stuck), uint32_t(rp.steed));
    relink_meal();
    // the checkpoint comes last, and puts every level file it refers to in place
    savestateinlock();
    end_checkpoint_batch();
    if (!flags.debug_mode && !flags.explore_mode) {
        delete_savefile();
    }
}

void resume_restored_game() {
    substitute_tiles(&u.level_now);
    max_rank_sz();
    take_back_bc();
    // What was being used up is told once the game can be saved again: a word of it can wait on a
    // key (its --More--), and a hang-up there would find a game that is neither in its save file,
    // gone already, nor one to save, and leave it to be recovered.
    message_hold told_once_worth_saving;
    inven_inuse(false);
    load_qtlist();
    reset_attribute_clock();
    vision_reset();
    vision_full_recalc = 1;
    // The game is whole in memory from here on, and its save file is gone: every key read
    // below (a --More-- after the return is told, a timer's message) may meet a hangup, which
    // must save it again.
    program_state.restoring = 0;
    program_state.something_worth_saving++;
    told_once_worth_saving.release();
    You("%s%sの地下%d階に戻ってきた．",
        flags.debug_mode     ? "ウィザードモード中の"
        : flags.explore_mode ? "探検モード中の"
                             : "",
        jtrns_obj('d', dungeons[u.level_now.dnum].name), int(depth(&u.level_now)));
    run_timers();
    docrt();
    win_clear_qzwindow(WIN_MESSAGE);
    welcome(0);
}

} // namespace

int dorecover(int fd) {
    std::snprintf(refused_name, sizeof refused_name, "%s", fqname(SAVEF, SAVEPREFIX, 0));
    restore_snapshot snap;
    snap.take();
    program_state.restoring = 1;
    getlev_followed = true;
    minit();
    restore_progress rp;
    // each part is read only while everything before it was sound
    verdict v = read_current_level(fd, rp);
    uint32_t of_game = 0;
    if (v == verdict::sound) {
        v = read_game_state(fd, rp, snap, of_game);
    }
    if (v == verdict::sound) {
        v = check_other_levels_whole(fd, rp);
    }
    if (v != verdict::sound) {
        return refuse_save(fd, snap, v == verdict::refused);
    }

    // ---- the whole file is good: the level files are written from it
    mread_seek(fd, &rp.start);
    if (!getlev_as_saved(fd)) {
        return refuse_save(fd, snap, false);
    }
    // nothing refuses the file any more: the fruit names of the start-up give way to the saved
    if (snap.fruits != ffruit) {
        freefruitchn(snap.fruits);
        snap.fruits = ffruit;
    }
    write_level_files(fd, rp);
    close_save_file(fd, rp);
    resume_restored_game();
    return 1;
}

// ---- rebuilding a save file after a crash ------------------------------------------------------

namespace {

constexpr int COPY_CHUNK = 16384;
constexpr int MAX_LEDGER = 255;

} // namespace

long copy_bytes(int from, int to) {
    static char buf[COPY_CHUNK];
    long total = 0;
    for (;;) {
        ssize_t n = ::read(from, buf, sizeof buf);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            return total;
        }
        total += long(n);
        if (!write_whole(to, buf, size_t(n))) {
            return -1;
        }
    }
}

namespace {

bool read_exact(int fd, void *buf, size_t n) {
    size_t got = 0;
    while (got < n) {
        ssize_t r = ::read(fd, static_cast<char *>(buf) + got, n - got);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r <= 0) {
            return false;
        }
        got += size_t(r);
    }
    return true;
}

} // namespace

static_assert(sizeof(checkpoint_head::savename) == SAVEF_SIZE &&
              sizeof(checkpoint_head::stamp) == VERSION_STAMP_SIZE);

head_read read_checkpoint_head(int fd, checkpoint_head &head) {
    uint8_t word[4];
    if (!read_exact(fd, word, sizeof word)) {
        return head_read::none;
    }
    head.pid = record_reader{word}.get<int32_t>(0);
    if (!read_exact(fd, word, sizeof word)) {
        return head_read::pid;
    }
    head.here = record_reader{word}.get<int32_t>(0);
    if (!read_exact(fd, head.savename, sizeof head.savename) ||
        !read_exact(fd, head.stamp, sizeof head.stamp)) {
        return head_read::ledger;
    }
    return head_read::whole;
}

namespace {

// The stamp of the game a checkpoint is of, read from its game state (the descriptor just past
// the head); 0 when it ends before it.
uint32_t game_after_head(int fd) {
    minit();
    int32_t uid = 0, stamp = 0;
    return read_int32(fd, uid) && read_int32(fd, stamp) ? uint32_t(stamp) : 0;
}

// Whether the head is one of this build's checkpoints: this game's instance number, a level the
// hero can be on, and a stamp this build reads.
bool head_sound(const checkpoint_head &head) {
    version_stamp stamp{};
    version_stamp_from_bytes(head.stamp, &stamp);
    return head.pid == kelmpid && head.here >= 1 && head.here <= MAX_LEDGER &&
           check_version(&stamp, nullptr, false);
}

} // namespace

uint32_t checkpoint_game(int fd) {
    checkpoint_head head;
    return read_checkpoint_head(fd, head) == head_read::whole && head_sound(head)
               ? game_after_head(fd)
               : 0;
}

checkpoint_verdict checkpoint_sound(int fd, int level_fd, uint32_t *game) {
    *game = 0;
    checkpoint_head head;
    if (read_checkpoint_head(fd, head) != head_read::whole || !head_sound(head)) {
        return checkpoint_verdict::damaged;
    }
    // Read as a recovery reads it, the level first, then put back as a refused save is: the
    // game the start goes on to is as it would have been.
    restore_snapshot snap;
    snap.take();
    const bool deferred = defer_see_monsters;
    program_state.restoring = 1;
    judging_only = true;
    getlev_followed = false;
    record_start = 0;
    minit();
    restore_progress rp;
    verdict v = getlev(level_fd, 0, 0, false) ? verdict::sound : verdict::damaged;
    rp.current_ledger = getlev_stored_ledger;
    rp.current_game = getlev_stored_game;
    if (v == verdict::sound && rp.current_ledger != head.here) {
        v = verdict::damaged;
    }
    const bool level_taken = v == verdict::sound;
    minit(); // the game state, just past the head
    uint32_t of_game = game_stamp;
    if (v == verdict::sound) {
        v = read_game_state(fd, rp, snap, of_game);
    }
    uint8_t after = 0;
    if (v == verdict::sound && mread_whole(fd, &after, 1)) {
        v = verdict::damaged; // more than the game state: not a checkpoint of ours
    }
    forget_restored_lists();
    snap.put_back();
    refused_pieces.clear();
    defer_see_monsters = deferred;
    judging_only = false;
    program_state.restoring = 0;
    *game = of_game;
    if (v == verdict::sound) {
        return checkpoint_verdict::sound;
    }
    // a level of another level or another game is the level file's fault, not the checkpoint's
    return !level_taken || (rp.current_game && of_game && rp.current_game != of_game)
               ? checkpoint_verdict::level_refused
               : checkpoint_verdict::damaged;
}

namespace {

// Why the last rebuild failed, naming the file: told after "Couldn't recover old game."
char recover_why[FQN_MAX_FILENAME + 128] = "";

void recover_failed(const char *file, const char *why) {
    std::snprintf(recover_why, sizeof recover_why, "%s %s.", file, why);
}

} // namespace

const char *recover_failure() {
    return recover_why;
}

int recover_savefile() {
    recover_why[0] = '\0';
    char level0[FQN_MAX_FILENAME];
    std::snprintf(level0, sizeof level0, "%s", levelfile_name(0));
    char whynot[LEVELFILE_ERRBUF_SIZE];
    int gfd = open_levelfile(0, whynot);
    if (gfd < 0) {
        raw_printf("%s\n", whynot);
        recover_failed(level0, "cannot be opened");
        return 0;
    }
    checkpoint_head head;
    const head_read got = read_checkpoint_head(gfd, head);
    if (got == head_read::none) {
        raw_printf("\nCheckpoint data incompletely written or subsequently clobbered. Recovery "
                   "impossible.");
        recover_failed(level0, "is damaged: it ends before the game's instance number");
        really_close();
        return 0;
    }
    if (got == head_read::pid) {
        raw_printf("\nCheckpointing was not in effect for %s -- recovery impossible.\n", lock);
        recover_failed(level0, "holds no checkpoint: checkpointing was off");
        really_close();
        return 0;
    }
    const int32_t here = head.here;
    const bool header = got == head_read::whole;
    if (!header || here < 1 || here > MAX_LEDGER) {
        raw_printf("\nError reading %s -- can't recover.\n", lock);
        recover_failed(level0, header ? "is damaged: its level number is out of range"
                                      : "is damaged: it ends inside the checkpoint's header");
        really_close();
        return 0;
    }
    const unsigned char *stamp = head.stamp;
    set_savefile_name();
    int sfd = create_savefile();
    if (sfd < 0) {
        raw_printf("\nCannot recover savefile %s.\n", SAVEF);
        recover_failed(fqname(SAVEF, SAVEPREFIX, 0), "cannot be created");
        really_close();
        return 0;
    }
    int lfd = open_levelfile(here, whynot);
    if (lfd < 0) {
        raw_printf("\n%s\n", whynot);
        recover_failed(levelfile_name(here), "cannot be opened");
        abandon_file(sfd);
        really_close();
        return 0;
    }
    bool ok = host_write(sfd, stamp, VERSION_STAMP_SIZE) == ssize_t(VERSION_STAMP_SIZE);
    if (!ok) {
        raw_printf("\nError writing %s; recovery failed.", SAVEF);
        recover_failed(fqname(SAVEF, SAVEPREFIX, 0), "cannot be written");
        ::close(lfd);
        abandon_file(sfd);
        really_close();
        return 0;
    }
    // The current level, then the rest of level file 0 (the game state), then every other
    // level behind its ledger number.
    std::vector<rebuilt_piece> pieces;
    long written = long(VERSION_STAMP_SIZE);
    auto piece = [&](int from, int ledger) {
        long n = copy_bytes(from, sfd);
        if (n < 0) {
            return false;
        }
        written += n;
        pieces.push_back({written, levelfile_name(ledger)});
        return true;
    };
    pieces.push_back({written, levelfile_name(0)});
    ok = piece(lfd, here) && piece(gfd, 0);
    ::close(lfd);
    for (int ledger = 1; ok && ledger <= MAX_LEDGER; ledger++) {
        if (ledger == here) {
            continue;
        }
        int fd = open_levelfile(ledger, nullptr);
        if (fd < 0) {
            continue;
        }
        uint8_t led = uint8_t(ledger);
        ok = host_write(sfd, &led, 1) == 1;
        written += ok ? 1 : 0;
        ok = ok && piece(fd, ledger);
        ::close(fd);
    }
    if (!ok) {
        raw_printf("\nError writing %s; recovery failed.", SAVEF);
        recover_failed(fqname(SAVEF, SAVEPREFIX, 0), "cannot be written");
        abandon_file(sfd);
        really_close();
        return 0;
    }
    if (game_close(sfd) != 0) {
        raw_printf("\nError writing %s; recovery failed.", SAVEF);
        recover_failed(fqname(SAVEF, SAVEPREFIX, 0), "cannot be written");
        really_close();
        return 0;
    }
    really_close();
    // The files it was made from stay until the save is restored: the restore writes them
    // anew, and a refusal leaves them for another try.
    rebuilt_pieces = pieces;
    return 1;
}

bool rebuilt_save_pending() {
    return !rebuilt_pieces.empty();
}

bool save_supersedes_checkpoint() {
    set_savefile_name();
    char savename[FQN_MAX_FILENAME];
    std::snprintf(savename, sizeof savename, "%s", fqname(SAVEF, SAVEPREFIX, 0));
    long long save_time = 0, save_size = 0, lock_time = 0, lock_size = 0;
    if (!host_file_times(savename, &save_time, &save_size) ||
        !host_file_times(levelfile_name(0), &lock_time, &lock_size)) {
        return false;
    }
    int fd = host_open(savename, O_RDONLY);
    if (fd < 0) {
        return false;
    }
    unsigned char bytes[VERSION_STAMP_SIZE];
    version_stamp stamp{};
    bool whole = read_exact(fd, bytes, sizeof bytes);
    ::close(fd);
    if (!whole) {
        return false;
    }
    version_stamp_from_bytes(bytes, &stamp);
    if (!check_version(&stamp, savename, false)) {
        return false;
    }
    // level file 0 with nothing after the instance number and the ledger holds no checkpoint
    return lock_size <= LEVELFILE0_ID_SIZE || save_time >= lock_time;
}
