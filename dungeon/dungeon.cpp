// The dungeon structure of a game: built from the "dungeon" description, placed at random
// within the ranges it gives, saved with the game, and asked about levels by everyone.
#include "dungeon/dungeon.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/alloc.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/kelmlib.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "hero/do.h"
#include "monsters/makemon.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/version.h"
#include "platform/windows.h"
#include "terrain/trap.h"

// Builds the dungeon from its description file, then answers questions about it by level, depth,
// ledger number or name. init_dungeons opens the file and read_dungeons checks the whole
// description before build_from makes rows, special levels and branches, dungeon by dungeon. These
// fill the shared dungeons table, the branches and sp_levchn lists and dungeon_topology, which the
// query methods read, so a build or a restore has to come first. Faults in the description travel
// as exceptions no further than read_dungeons, which undoes the partial build. The later methods
// print the structure and move the hero between levels.
dungeon_record dungeons[MAXDUNGEON];
int n_dgns;
// Kept sorted by branch_key, so a change to a branch's ends must be followed by insert_branch with
// move set. The list owns its records, which come from alloc and go back through std::free.
branch_record *branches;
// Grouped by dungeon in build order and, within a dungeon, ordered from the top level down.
// print_dungeon relies on that order to slot the branches between the levels.
special_level_node *sp_levchn;
dungeon_topology_t dungeon_topology;
char tune[6];

namespace {

int branch_id; // counts the branches of the dungeon being built

// What the description file holds, as the loader keeps it while it builds.
struct dgn_desc {
    // Filled by read_dgn. The level count is lev_base plus a roll below lev_rand, and a chance of
    // 0 means the dungeon is built in every game, while 1 to 100 is a percentage.
    char name[24];
    char proto[24];
    int16_t lev_base, lev_rand;
    int32_t flags, chance, nlevels, nbranches;
    char bones_letter;
};

// The place is given by base, range and chain together, as level_range reads them. Unlike a
// dungeon's chance, a chance of 0 here means the level is never made and 100 that it always is.
struct lev_desc {
    char name[24];
    int16_t base, range;
    int32_t chance, rndlevs, chain, flags;
    char bones_letter;
};

// The base, range and chain fields choose the level in the declaring dungeon, while entry chooses
// the level in the dungeon the branch leads to.
struct br_desc {
    char name[24];
    int16_t base, range;
    int32_t chain, type, up, entry;
};

enum { MAX_LEVEL_DESCS = 99, MAX_BRANCH_DESCS = 32 };

// Working state of one build. The arrays lev and final_lev run in parallel, and a null final_lev
// entry marks a special level that its chance left out. start is the first entry of the dungeon
// being placed, and br_declarer holds built dungeon numbers, not positions in the file.
struct loader {
    dgn_desc dgn[MAXDUNGEON];
    lev_desc lev[MAX_LEVEL_DESCS];
    special_level_node *final_lev[MAX_LEVEL_DESCS];
    br_desc br[MAX_BRANCH_DESCS];
    int br_declarer[MAX_BRANCH_DESCS];
    int start;
    int n_levs;
    int n_brs;
};

// The last byte is overwritten with a zero so that the copy can be printed even when the field had
// no end. For that reason the field checks look at the raw bytes, not at this copy.
void getname(char *dst, const unsigned char *p, size_t width) {
    std::memcpy(dst, p, width);
    dst[width - 1] = '\0';
}

// What is wrong with a description: thrown by the checks and the build, caught where the
// dungeon is read, so that nothing of a refused description is kept.
struct description_fault {
    // A fixed buffer lets the message travel inside the exception by value; vsnprintf cuts a
    // longer text to 159 characters.
    char why[160];
};

[[noreturn]] __attribute__((format(printf, 1, 2))) void refuse_description(const char *why, ...) {
    description_fault f;
    va_list args;
    va_start(args, why);
    std::vsnprintf(f.why, sizeof f.why, why, args);
    va_end(args);
    throw f;
}

// A short read and a read error both end here. A negative result is reported as 0 bytes, and the
// throw means callers can use the buffer without a check of their own.
void read_description(dlb_handle *fd, unsigned char *buf, int n) {
    int got = dlb_fread(reinterpret_cast<char *>(buf), 1, n, fd);
    if (got != n) {
        refuse_description(
            "Premature EOF on dungeon description file!\r\nExpected %d bytes - got %d.", n,
            got < 0 ? 0 : got);
    }
}

// A name field: printable ASCII, not empty unless allowed, at most `longest` characters,
// ended by a zero and zero after it (the compiler pads so).
bool name_field_ok(const unsigned char *p, size_t width, size_t longest, bool may_be_empty) {
    size_t n = 0;
    while (n < width && p[n]) {
        if (p[n] < 0x20 || p[n] > 0x7E) {
            return false;
        }
        n++;
    }
    // Reaching n == width means that no zero was found inside the field, so the name would have no
    // end.
    if (n == width || n > longest || (n == 0 && !may_be_empty)) {
        return false;
    }
    for (size_t k = n; k < width; k++) {
        if (p[k]) {
            return false;
        }
    }
    return true;
}

bool zero_bytes(const unsigned char *p, size_t n) {
    for (size_t k = 0; k < n; k++) {
        if (p[k]) {
            return false;
        }
    }
    return true;
}

bool alignment_ok(int32_t bits) {
    // Bits 4 to 6 hold the alignment as one bit of three, or none. 0x20 gives 2 and passes, while
    // 0x30 gives 3, two alignments at once, and is refused.
    int a = (bits >> 4) & 7;
    return a == 0 || a == 1 || a == 2 || a == 4;
}

bool letter_ok(unsigned char c, bool may_be_none) {
    return (c == 0 && may_be_none) || (c > 0x20 && c < 0x7F);
}

// Levels a dungeon can have at most, given its base and random part.
int most_levels(const dgn_desc &d) {
    // The roll is rn2(lev_rand), whose largest result is lev_rand - 1. With a base of 5 and a
    // random part of 3 the dungeon has 5 to 7 levels, so this gives 7.
    return d.lev_base + (d.lev_rand > 0 ? d.lev_rand - 1 : 0);
}

void read_dgn(dlb_handle *fd, dgn_desc *d, int index) {
    unsigned char b[72];
    read_description(fd, b, sizeof b);
    getname(d->name, b, 24);
    getname(d->proto, b + 24, 24);
    d->lev_base = get16_signed(b + 48);
    d->lev_rand = get16_signed(b + 50);
    d->flags = get32_signed(b + 52);
    d->chance = get32_signed(b + 56);
    d->nlevels = get32_signed(b + 60);
    d->nbranches = get32_signed(b + 64);
    d->bones_letter = char(b[68]);
    // The dungeon name may use the whole field but for its zero; the proto may be empty and is
    // held to 14 characters. The message gives the record's number because the name itself has
    // just failed.
    if (!name_field_ok(b, 24, 23, false) || !name_field_ok(b + 24, 24, 14, true)) {
        refuse_description("dungeon %d: a name out of its field", index + 1);
    }
    if (d->lev_base < 1 || d->lev_rand < 0 || most_levels(*d) > LEV_LIMIT) {
        refuse_description("dungeon %d: a level count out of range", index + 1);
    }
    // a dungeon is never a town: bit 0 is a level's only
    if ((d->flags & ~0x7E) || !alignment_ok(d->flags) || d->chance < 0 || d->chance > 100) {
        refuse_description("dungeon %d: flags or chance out of range", index + 1);
    }
    // Bounding both counts here keeps the sums in the caller small, before they are compared with
    // the room left in the shared arrays.
    if (d->nlevels < 0 || d->nlevels > MAX_LEVEL_DESCS || d->nbranches < 0 ||
        d->nbranches > MAX_BRANCH_DESCS) {
        refuse_description("dungeon %d: too many special levels or branches", index + 1);
    }
    if (!letter_ok(b[68], false) || !zero_bytes(b + 69, 3)) {
        refuse_description("dungeon %d: a damaged record", index + 1);
    }
}

// `first` is the index of the dungeon's first level description, `index` this one's.
void read_lev(dlb_handle *fd, lev_desc *l, int first, int index) {
    unsigned char b[48];
    read_description(fd, b, sizeof b);
    getname(l->name, b, 24);
    l->base = get16_signed(b + 24);
    l->range = get16_signed(b + 26);
    l->chance = get32_signed(b + 28);
    l->rndlevs = get32_signed(b + 32);
    l->chain = get32_signed(b + 36);
    l->flags = get32_signed(b + 40);
    l->bones_letter = char(b[44]);
    if (!name_field_ok(b, 24, 14, false)) {
        refuse_description("special level %d: a name out of its field", index + 1);
    }
    // A chain has to point backwards within the same dungeon, since place_level settles levels in
    // index order and needs the chained level's number before it can work out this one's range.
    // With first 4 and index 7, only 4, 5 and 6 are accepted, or -1 for no chain.
    if (l->chain != -1 && (l->chain < first || l->chain >= index)) {
        refuse_description("%s: chained to no earlier level of its dungeon", l->name);
    }
    // Positive bases count from the top and negative ones from the bottom, so 0 makes sense only
    // as an offset from a chained level. A range of -1 stands for everything down to the last
    // level.
    if (l->base < -LEV_LIMIT || l->base > LEV_LIMIT || (l->base == 0 && l->chain < 0) ||
        l->range < -1 || l->range > LEV_LIMIT) {
        refuse_description("%s: a level range out of range", l->name);
    }
    if (l->chance < 0 || l->chance > 100 || l->rndlevs < 0 || l->rndlevs > 99 ||
        (l->flags & ~0x7F) || !alignment_ok(l->flags)) {
        refuse_description("%s: chance, variants or flags out of range", l->name);
    }
    if (!letter_ok(b[44], true) || !zero_bytes(b + 45, 3)) {
        refuse_description("%s: a damaged record", l->name);
    }
}

// `first` and `count` give the level descriptions of the declaring dungeon.
void read_br(dlb_handle *fd, br_desc *br, int first, int count, int index) {
    unsigned char b[44];
    read_description(fd, b, sizeof b);
    getname(br->name, b, 24);
    br->base = get16_signed(b + 24);
    br->range = get16_signed(b + 26);
    br->chain = get32_signed(b + 28);
    br->type = get32_signed(b + 32);
    br->up = get32_signed(b + 36);
    br->entry = get32_signed(b + 40);
    if (!name_field_ok(b, 24, 23, false)) {
        refuse_description("branch %d: a name out of its field", index + 1);
    }
    // Unlike a level, a branch may be chained to whichever special level its dungeon declares,
    // even the last, because branches are made after the levels of their dungeon have been placed.
    if (br->chain != -1 && (br->chain < first || br->chain >= first + count)) {
        refuse_description("branch to %s: chained to no level of its dungeon", br->name);
    }
    if (br->base < -LEV_LIMIT || br->base > LEV_LIMIT || (br->base == 0 && br->chain < 0) ||
        br->range < -1 || br->range > LEV_LIMIT || br->entry < -LEV_LIMIT ||
        br->entry > LEV_LIMIT) {
        refuse_description("branch to %s: a level range out of range", br->name);
    }
    if (br->type < 0 || br->type > 3 || br->up < 0 || br->up > 1) {
        refuse_description("branch to %s: a kind out of range", br->name);
    }
}

// The whole description, as the file holds it.
struct description {
    int n = 0;
    dgn_desc dgn[MAXDUNGEON];
    // For each dungeon, the index of its first record in lev and br. A dungeon without records
    // shares its index with the next one.
    int first_lev[MAXDUNGEON], first_br[MAXDUNGEON];
    lev_desc lev[MAX_LEVEL_DESCS];
    br_desc br[MAX_BRANCH_DESCS];
    int n_levs = 0, n_brs = 0;
};

// The dungeons and levels the game asks for by name.
const char *const named_dungeons[] = {"The Quest", "Sokoban", "The Gnomish Mines",
                                      "The Spider Caves", "Zirvak's Tower"};

int dungeon_named(const description &ds, const char *name) {
    for (int i = 0; i < ds.n; i++) {
        if (std::strcmp(ds.dgn[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

// Reads every record and checks each against its range and every name against the
// description's own lists, before anything of it is used.
void read_description(dlb_handle *fd, description *ds) {
    unsigned char cnt[4];
    read_description(fd, cnt, 4);
    int32_t n = get32_signed(cnt);
    // The limit leaves one row of dungeons beyond the last in use. A floating branch carries
    // n_dgns as its end1 dungeon number, and methods such as ledger_no index the table with it.
    if (n < 1 || n > MAXDUNGEON - 1) {
        refuse_description("%d dungeons", int(n));
    }
    ds->n = n;
    for (int i = 0; i < ds->n; i++) {
        dgn_desc &d = ds->dgn[i];
        read_dgn(fd, &d, i);
        // Tested before the records are read, because the two loops below write straight into the
        // fixed arrays.
        if (ds->n_levs + d.nlevels > MAX_LEVEL_DESCS ||
            ds->n_brs + d.nbranches > MAX_BRANCH_DESCS) {
            refuse_description("too many special levels or branches");
        }
        ds->first_lev[i] = ds->n_levs;
        ds->first_br[i] = ds->n_brs;
        for (int k = 0; k < d.nlevels; k++, ds->n_levs++) {
            read_lev(fd, &ds->lev[ds->n_levs], ds->first_lev[i], ds->n_levs);
        }
        for (int k = 0; k < d.nbranches; k++, ds->n_brs++) {
            read_br(fd, &ds->br[ds->n_brs], ds->first_lev[i], d.nlevels, ds->n_brs);
        }
    }
    unsigned char extra;
    // One more byte is asked for, and getting it means the file is longer than its own counts say.
    if (dlb_fread(reinterpret_cast<char *>(&extra), 1, 1, fd) != 0) {
        refuse_description("bytes after the last record");
    }

    // Sums the greatest size each dungeon can roll, so the limit on ledger numbers holds whatever
    // the dice give later.
    int ledgers = 0;
    bool optional_with_levels = false;
    for (int i = 0; i < ds->n; i++) {
        const dgn_desc &d = ds->dgn[i];
        ledgers += most_levels(d);
        for (int j = 0; j < i; j++) {
            if (std::strcmp(ds->dgn[j].name, d.name) == 0) {
                refuse_description("two dungeons named %s", d.name);
            }
        }
        // Chains index the descriptions kept so far: a dungeon that may be left out with
        // levels of its own would shift the chains after it.
        for (int k = ds->first_lev[i]; k < ds->first_lev[i] + d.nlevels; k++) {
            if (ds->lev[k].chain >= 0 && optional_with_levels) {
                refuse_description("%s: chained after a dungeon that may be left out",
                                   ds->lev[k].name);
            }
            // a level of a fixed place is there in every dungeon this one can have
            const lev_desc &l = ds->lev[k];
            if (l.chain < 0 && (l.base > d.lev_base || l.base < -d.lev_base)) {
                refuse_description("%s: outside its dungeon", l.name);
            }
            for (int m = 0; m < k; m++) {
                // Compared through same_text, as check_named_levels does, so that the search for a
                // named level can have only one answer.
                if (same_text(ds->lev[m].name, l.name)) {
                    refuse_description("two special levels named %s", l.name);
                }
            }
        }
        for (int k = ds->first_br[i]; k < ds->first_br[i] + d.nbranches; k++) {
            const br_desc &br = ds->br[k];
            if (br.chain >= 0 && optional_with_levels) {
                refuse_description("branch to %s: chained after a dungeon that may be left out",
                                   br.name);
            }
            if (br.chain < 0 && (br.base > d.lev_base || br.base < -d.lev_base)) {
                refuse_description("branch to %s: outside its dungeon", br.name);
            }
            // a branch leads on to a dungeon declared after its own
            if (dungeon_named(*ds, br.name) <= i) {
                refuse_description("branch to %s: no such dungeon after this one", br.name);
            }
            // Each later dungeon has exactly one branch leading to it, so a target entered from an
            // optional dungeon would be cut off in games without that dungeon. The reverse is
            // allowed: a branch to a left-out dungeon is simply never made.
            if (d.chance) {
                refuse_description("branch to %s: from a dungeon that may be left out", br.name);
            }
        }
        // Updated after the checks of dungeon i, so an optional dungeon may chain among its own
        // levels. Only the dungeons after it are barred from chains.
        optional_with_levels |= d.chance != 0 && d.nlevels > 0;
        if (i > 0) {
            // connect_dungeon_top takes the first branch that bears the dungeon's name, so a
            // second one would be passed over and a missing one would leave the dungeon without a
            // depth.
            int entries = 0;
            for (int k = 0; k < ds->n_brs; k++) {
                entries += std::strcmp(ds->br[k].name, d.name) == 0;
            }
            if (entries != 1) {
                refuse_description("%s: %d branches lead to it", d.name, entries);
            }
        }
    }
    // Ledger numbers are handled as int8_t, whose largest value is 127.
    if (ledgers > 127) {
        refuse_description("too many levels");
    }
    // the hero starts on the first dungeon's top level: always there, and not Gehennom
    if (ds->dgn[0].chance != 0 || (ds->dgn[0].flags & 2)) {
        refuse_description("%s: no dungeon to start in", ds->dgn[0].name);
    }
    // build_from looks these names up with dname_to_dnum, which panics on a missing one. The check
    // here turns that into a refused description.
    for (const char *name : named_dungeons) {
        int i = dungeon_named(*ds, name);
        if (i < 0 || ds->dgn[i].chance != 0) {
            refuse_description("no dungeon %s in every game", name);
        }
    }
}

void set_flags(dgn_flags *f, int32_t bits, bool town_too) {
    // Clears the whole struct first, then sets one field per bit group. The bits 0x26, for
    // example, give hellish, maze_like and alignment 2.
    std::memset(f, 0, sizeof *f);
    f->town = town_too && (bits & 1);
    f->hellish = (bits >> 1) & 1;
    f->maze_like = (bits >> 2) & 1;
    f->rogue_like = (bits >> 3) & 1;
    f->alignment = (bits >> 4) & 7;
}

// The candidate levels of a level or branch description: their count, the first in *out.
int level_range(loader *pd, int dgn, int base, int range, int chain, int *out) {
    // Needs the row of dgn already filled. In a dungeon of 10 levels a base of -1 becomes 10 and
    // -3 becomes 8; with a chain, the base is added to the chained level's number instead, so base
    // 1 on a level at 4 starts at 5.
    int last = dungeons[dgn].level_count;
    if (chain >= 0) {
        // A null entry means that the chained level was not made in this game, which leaves
        // nothing to count from.
        if (chain >= MAX_LEVEL_DESCS || !pd->final_lev[chain]) {
            refuse_description("level_range: empty chain level!");
        }
        base += pd->final_lev[chain]->level.dlevel;
    } else if (base < 0) {
        base = last + base + 1;
    }
    if (base < 1 || base > last) {
        refuse_description("level_range: base value out of range");
    }
    *out = base;
    // A range of -1 runs to the bottom and 0 means the base level alone. Others are cut at the
    // last level: base 8 with range 5 in a dungeon of 10 gives 3 candidates, 8 to 10.
    if (range == -1) {
        return last - base + 1;
    }
    if (range) {
        return base + range - 1 > last ? last - base + 1 : range;
    }
    return 1;
}

// Packs both ends into one number, ordered by end1's dungeon, then its level, then end2 likewise.
// The factors MAXLEVEL + 1 and MAXDUNGEON + 1 keep the parts from overlapping, and a floating
// branch, whose end1 dungeon is n_dgns, sorts after the others.
int branch_key(const branch_record *b) {
    return (b->end1.dnum * (MAXLEVEL + 1) + b->end1.dlevel) * (MAXDUNGEON + 1) * (MAXLEVEL + 1) +
           b->end2.dnum * (MAXLEVEL + 1) + b->end2.dlevel;
}

int correct_branch_type(const br_desc *br) {
    // Types 1 and 2 each lack the stairs at one end, and the direction decides which: type 1 going
    // up gives BR_NO_END1, type 2 going up gives BR_NO_END2. read_br has already limited the type
    // to 0 to 3.
    switch (br->type) {
    case 0:
        return BR_STAIR;
    case 1:
        return br->up ? BR_NO_END1 : BR_NO_END2;
    case 2:
        return br->up ? BR_NO_END2 : BR_NO_END1;
    case 3:
        return BR_PORTAL;
    }
    impossible("correct_branch_type: unknown branch type");
    return BR_STAIR;
}

// Picks a level in the declaring dungeon for end1 and one in the target for end2, then links the
// branch into the sorted list, which owns it. Both dungeon rows must already hold their level
// counts, and a chained level must be placed.
branch_record *add_branch(loader *pd, int target, int declarer, const br_desc *br) {
    // worked out in place and allocated only at the end: a description refused on the way (its
    // range) leaves nothing allocated behind
    branch_record made{};
    branch_record *b = &made;
    b->kind = correct_branch_type(br);

    int first;
    int count = level_range(pd, declarer, br->base, br->range, br->chain, &first);
    // a level that already has a branch end is skipped, going round from a random start
    int r = rn2(count), i = r;
    // The step comes before the test, so the walk begins after r and reaches r last. With count 5
    // and r 3 it tries 4, 0, 1, 2 and 3. Stopping at r ends the loop even when each candidate is
    // taken, and the branch then shares level first + r.
    for (;;) {
        if (++i >= count) {
            i = 0;
        }
        bool taken = false;
        // Both ends are compared, because a level can also be the arrival level of a branch from
        // another dungeon.
        for (branch_record *o = branches; o; o = o->next) {
            if ((o->end1.dnum == declarer && o->end1.dlevel == first + i) ||
                (o->end2.dnum == declarer && o->end2.dlevel == first + i)) {
                taken = true;
                break;
            }
        }
        if (!taken || i == r) {
            break;
        }
    }
    b->end1.dnum = int8_t(declarer);
    b->end1.dlevel = int8_t(first + i);

    int entry = br->entry, tcount = dungeons[target].level_count;
    int lev;
    // A negative entry counts from the bottom, so -1 is the last level; 0 means the top. Values
    // beyond either end are pulled back into the dungeon, as its size is rolled and may be smaller
    // than the description allows for: entry 6 in a dungeon of 4 gives 4.
    if (entry < 0) {
        lev = tcount + entry + 1;
        if (lev < 1) {
            lev = 1;
        }
    } else if (entry > 0) {
        lev = entry > tcount ? tcount : entry;
    } else {
        lev = 1;
    }
    b->end2.dnum = int8_t(target);
    b->end2.dlevel = int8_t(lev);
    b->end1_up = br->up ? 1 : 0;
    b = static_cast<branch_record *>(alloc(sizeof(branch_record)));
    *b = made;
    b->id = branch_id++;
    // Every field that branch_key reads must be set by now, as the key decides the position in the
    // list.
    insert_branch(b, false);
    return b;
}

// Backtracking placement of the special levels from description `index` on.
bool place_level(loader *pd, int index) {
    // Past the last description, so the levels from start on all have a place, and true runs back
    // up through the recursion.
    if (index == pd->n_levs) {
        return true;
    }
    special_level_node *node = pd->final_lev[index];
    if (!node) {
        return place_level(pd, index + 1);
    }
    bool valid[MAXLEVEL + 1] = {};
    int first;
    // Worked out afresh on each call, since a chained level's range moves when the search gives an
    // earlier level another number.
    int count = level_range(pd, node->level.dnum, pd->lev[index].base, pd->lev[index].range,
                            pd->lev[index].chain, &first);
    int n = 0;
    for (int k = 0; k < count && first + k <= MAXLEVEL; k++) {
        valid[first + k] = true;
        n++;
    }
    // Takes away the numbers held by earlier levels of this dungeon; pd->start keeps other
    // dungeons out of it. The lv >= 1 test passes over a level that has no number yet.
    for (int j = pd->start; j < index; j++) {
        if (pd->final_lev[j]) {
            int lv = pd->final_lev[j]->level.dlevel;
            if (lv >= 1 && lv <= MAXLEVEL && valid[lv]) {
                valid[lv] = false;
                n--;
            }
        }
    }
    if (n == 0) {
        return false;
    }
    // Each round tries a random number not tried before. n stays fixed while valid loses one entry
    // per failure, so n - tries are left. With 3, 4 and 6 valid and a pick of 2, the inner loop
    // settles on 4; if the rest can't be placed, 4 is struck out and the next pick is from 3 and
    // 6.
    for (int tries = 0; tries < n; tries++) {
        int pick = rn2(n - tries) + 1, lv = 0;
        for (int l = 1; l <= MAXLEVEL; l++) {
            if (valid[l] && --pick == 0) {
                lv = l;
                break;
            }
        }
        if (!lv) {
            panic("pick_level:  ran out of valid levels");
        }
        node->level.dlevel = int8_t(lv);
        if (place_level(pd, index + 1)) {
            return true;
        }
        valid[lv] = false;
    }
    // False sends the caller back to choose another number for the level before this one.
    return false;
}

void add_level(special_level_node *node) {
    special_level_node **p = &sp_levchn;
    // Stops before the first deeper level of the same dungeon, or at the end of the list. Nodes at
    // 5, 2 and 9 end up as 2, 5, 9, and a new dungeon's nodes follow those already chained.
    while (*p &&
           !((*p)->level.dnum == node->level.dnum && (*p)->level.dlevel > node->level.dlevel)) {
        p = &(*p)->next;
    }
    node->next = *p;
    *p = node;
}

struct level_map_row {
    const char *name;
    level_id *lev;
    bool always; // the dungeon's structure needs it in every game
};

// Ties description names to the topology fields that resolve_named_levels fills. The row with the
// empty name ends the table, and both loops over it stop there.
const level_map_row level_map[] = {
    {"air", &dungeon_topology.air_level, true},
    {"asmodeus", &dungeon_topology.asmodeus_level, true},
    {"demogorg", &dungeon_topology.demogorgon_level, false},
    {"geryon", &dungeon_topology.geryon_level, false},
    {"dispater", &dungeon_topology.dispater_level, false},
    {"yeenoghu", &dungeon_topology.yeenoghu_level, false},
    {"astral", &dungeon_topology.astral_level, true},
    {"baalz", &dungeon_topology.baalzebub_level, true},
    {"bigroom", &dungeon_topology.bigroom_level, false},
    {"castle", &dungeon_topology.castle_level, true},
    {"earth", &dungeon_topology.earth_level, true},
    {"fakewiz1", &dungeon_topology.portal_level, true},
    {"fire", &dungeon_topology.fire_level, true},
    {"juiblex", &dungeon_topology.juiblex_level, true},
    {"knox", &dungeon_topology.knox_level, true},
    {"blkmar", &dungeon_topology.blackmarket_level, false},
    {"medusa", &dungeon_topology.medusa_level, true},
    {"mine_end", &dungeon_topology.mineend_level, true},
    {"oracle", &dungeon_topology.oracle_level, true},
    {"orcus", &dungeon_topology.orcus_level, true},
    {"sanctum", &dungeon_topology.sanctum_level, true},
    {"valley", &dungeon_topology.valley_level, true},
    {"water", &dungeon_topology.water_level, true},
    {"wizard1", &dungeon_topology.wiz1_level, true},
    {"wizard2", &dungeon_topology.wiz2_level, true},
    {"wizard3", &dungeon_topology.wiz3_level, true},
    {"nightmar", &dungeon_topology.nightmare_level, false},
    {"beholder", &dungeon_topology.beholder_level, false},
    {"lich", &dungeon_topology.lich_level, false},
    {"x-strt", &dungeon_topology.qstart_level, true},
    {"x-loca", &dungeon_topology.qlocate_level, true},
    {"x-goal", &dungeon_topology.nemesis_level, true},
    {"", nullptr, false},
};

// Every level the game names is in the description, and those its structure needs are in
// every game.
void check_named_levels(const description &ds) {
    for (const level_map_row *m = level_map; m->name[0]; m++) {
        int k = 0;
        while (k < ds.n_levs && !same_text(ds.lev[k].name, m->name)) {
            k++;
        }
        if (k == ds.n_levs) {
            refuse_description("no special level %s", m->name);
        }
        // Finds the dungeon that holds level k as the last one whose first index is not above k.
        // With first indexes 0, 9, 9 and 12, level 9 belongs to dungeon 2, since dungeon 1 has no
        // levels.
        int owner = 0;
        while (owner + 1 < ds.n && ds.first_lev[owner + 1] <= k) {
            owner++;
        }
        // The two chances are read differently: a level is certain at 100, a dungeon at 0.
        if (m->always && (ds.lev[k].chance != 100 || ds.dgn[owner].chance != 0)) {
            refuse_description("%s: not in every game", m->name);
        }
    }
}

// The first magic portal of the level's trap list.
bool find_magic_portal(int *x, int *y) {
    for (trap *t = ftrap; t; t = t->next) {
        if (t->kind == MAGIC_PORTAL) {
            *x = t->tx;
            *y = t->ty;
            return true;
        }
    }
    return false;
}

bool visited_and_remembered(const level_id *lev) {
    // level_info is indexed by ledger number, so the level's dungeon must be one of those built.
    uint8_t info = level_info[uint8_t(ledger_no(lev))];
    return (info & LEVEL_VISITED) && !(info & LEVEL_FORGOTTEN);
}

} // namespace

// With move set, the branch must already be in the list and is unlinked by address, not by key.
// Callers can therefore change its ends first and then have it sorted in again. Without it, the
// branch must not be in the list yet, or the list would be broken.
void insert_branch(branch_record *br, bool move) {
    if (move) {
        branch_record **p = &branches;
        while (*p && *p != br) {
            p = &(*p)->next;
        }
        if (!*p) {
            panic("insert_branch: not found");
        }
        *p = br->next;
    }
    br->next = nullptr;
    int key = branch_key(br);
    branch_record **p = &branches;
    // A branch with an equal key goes in front of the one already there.
    while (*p && branch_key(*p) < key) {
        p = &(*p)->next;
    }
    br->next = *p;
    *p = br;
}

void free_dungeons() {
    while (sp_levchn) {
        special_level_node *n = sp_levchn->next;
        std::free(sp_levchn);
        sp_levchn = n;
    }
    while (branches) {
        branch_record *n = branches->next;
        std::free(branches);
        branches = n;
    }
}

void init_dungeons() {
    free_dungeons();
    branch_id = 0; // a new dungeon numbers its branches from the first, whatever was built before
    dlb_handle *fd = dlb_fopen("dungeon", "rb");
    if (!fd) {
        char msg[512];
        std::snprintf(msg, sizeof msg,
                      "Cannot open dungeon description - \"%s\" from \n\"%s%s\" file!", "dungeon",
                      fqn_prefix[DATAPREFIX] ? fqn_prefix[DATAPREFIX] : "",
                      dlb_unopened ? dlb_unopened : "qzshare");
        panic("%s", msg);
    }
    // The name of the source is put together while the file is still open, since dlb_library_name
    // needs the handle; it serves only the panic message below.
    char source[FQN_MAX_FILENAME + 32];
    if (const char *lib = dlb_library_name(fd)) {
        std::snprintf(source, sizeof source, "\"dungeon\" in \"%s%s\"",
                      fqn_prefix[DATAPREFIX] ? fqn_prefix[DATAPREFIX] : "", lib);
    } else {
        std::snprintf(source, sizeof source, "\"%s\"", fqname("dungeon", DATAPREFIX, 0));
    }
    char why[160];
    bool ok = read_dungeons(fd, why, sizeof why);
    // Closed before the result is looked at, so both outcomes release the handle.
    dlb_fclose(fd);
    if (!ok) {
        panic("Dungeon description not valid: %s (%s).", why, source);
    }
}

namespace {
void build_from(dlb_handle *fd, loader &pd, description &ds);
} // namespace

// Replaces the current structure whether it succeeds or not: the old lists are freed before the
// first byte is read. On failure it returns false with the reason in why, empty lists and n_dgns
// at 0.
bool read_dungeons(dlb_handle *fd, char *why, size_t whysize) {
    static loader pd; // large; one build at a time
    static description ds;
    // The zeroed final_lev pointers matter to the cleanup in the handler, which passes each
    // unchained entry below n_levs to std::free, where null does nothing.
    std::memset(&pd, 0, sizeof pd);
    ds = description{};
    free_dungeons();
    try {
        build_from(fd, pd, ds);
    } catch (const description_fault &f) {
        // the levels placed so far are in the chain; those still being placed are not
        for (int k = 0; k < pd.n_levs && k < MAX_LEVEL_DESCS; k++) {
            // free_dungeons releases what is in the chain, so only nodes outside it may be freed
            // here. Freeing a chained one as well would release it twice.
            bool chained = false;
            for (special_level_node *x = sp_levchn; x && !chained; x = x->next) {
                chained = x == pd.final_lev[k];
            }
            if (!chained) {
                std::free(pd.final_lev[k]);
            }
        }
        free_dungeons();
        n_dgns = 0;
        std::snprintf(why, whysize, "%s", f.why);
        return false;
    }
    return true;
}

namespace {

// The row of dungeon i from its description: name, level count, where its levels start in the
// ledger, its flags.
void fill_dungeon_row(const dgn_desc &d, int i) {
    dungeon_record &row = dungeons[i];
    std::memset(&row, 0, sizeof row);
    std::snprintf(row.name, sizeof row.name, "%s", d.name);
    std::snprintf(row.proto, sizeof row.proto, "%s", d.proto);
    row.bones_letter = d.bones_letter;
    int count = d.lev_rand ? d.lev_base + rn2(d.lev_rand) : d.lev_base;
    row.level_count = int8_t(count > LEV_LIMIT ? LEV_LIMIT : count);
    if (i == 0) {
        row.ledger_start = 0;
        row.depth_start = 1;
        row.deepest_reached = 1;
    } else {
        row.deepest_reached = 0;
        row.ledger_start = dungeons[i - 1].ledger_start + dungeons[i - 1].level_count;
    }
    set_flags(&row.flags, d.flags, false);
    row.entry_level = 1;
}

// A dungeon after the first is entered by the first branch read so far that leads to it; the
// depth of its top follows from the branch's other end.
void connect_dungeon_top(loader &pd, int i) {
    dungeon_record &row = dungeons[i];
    int b;
    for (b = 0; b < pd.n_brs; b++) {
        if (std::strcmp(pd.br[b].name, row.name) == 0) {
            break;
        }
    }
    if (b == pd.n_brs) {
        refuse_description("find_branch: can't find %s", row.name);
    }
    // Dungeon i is passed as the target, so its level count must be set by now. The declarer is an
    // earlier dungeon whose depth is already known, and the depth below is reckoned from it.
    branch_record *br = add_branch(&pd, i, pd.br_declarer[b], &pd.br[b]);
    row.entry_level = br->end2.dlevel;
    const level_id *from;
    bool from_up;
    // Takes the end outside dungeon i and turns the direction round if that is end2, because
    // end1_up describes the way as seen from end1.
    if (br->end1.dnum == i) {
        from = &br->end2;
        from_up = !br->end1_up;
    } else {
        from = &br->end1;
        from_up = br->end1_up;
    }
    // Sets the top so that the entry level lies one deeper than the branch level, one higher if
    // the way leads up, or at the same depth for a portal. From depth 6 up into level 4 gives 6 -
    // 1 - 4 + 1 = 2, and level 4 then has depth 5.
    row.depth_start =
        depth(from) + (br->kind == BR_PORTAL ? 0 : (from_up ? -1 : 1)) - row.entry_level + 1;
}

// The special levels of dungeon i, each made by its chance, placed among the dungeon's levels
// and chained.
void choose_special_levels(loader &pd, const description &ds, const dgn_desc &d, int i,
                           int &next_lev) {
    const dungeon_record &row = dungeons[i];
    // start and n_levs must be moved on before place_level runs, as they mark which descriptions
    // belong to this dungeon. Raising n_levs first also lets the handler in read_dungeons reach
    // the new nodes if something is refused.
    pd.start = pd.n_levs;
    pd.n_levs += d.nlevels;
    for (int k = pd.start; k < pd.n_levs; k++) {
        lev_desc &l = pd.lev[k];
        l = ds.lev[next_lev++];
        pd.final_lev[k] = nullptr;
        if (rn2(100) < int(l.chance)) {
            auto *node = static_cast<special_level_node *>(alloc(sizeof(special_level_node)));
            std::memset(node, 0, sizeof *node);
            std::snprintf(node->proto, sizeof node->proto, "%s", l.name);
            node->bones_letter = l.bones_letter;
            node->level.dnum = int8_t(i);
            node->level.dlevel = 0;
            set_flags(&node->flags, l.flags, true);
            // A level with no alignment of its own takes that of its dungeon.
            if (!node->flags.alignment) {
                node->flags.alignment = row.flags.alignment;
            }
            node->variant_count = int8_t(l.rndlevs & 0xFF);
            pd.final_lev[k] = node;
        }
    }
    if (!place_level(&pd, pd.start)) {
        refuse_description("init_dungeon:  couldn't place levels");
    }
    // Chained only once all have a place, because add_level sorts by level number and place_level
    // may still change the numbers while it searches.
    for (int k = pd.start; k < pd.n_levs; k++) {
        if (pd.final_lev[k]) {
            add_level(pd.final_lev[k]);
        }
    }
}

// The branches dungeon i declares; one to a dungeon already read is made at once, one to a
// later dungeon when that dungeon is read.
void take_dungeon_branches(loader &pd, const description &ds, const dgn_desc &d, int i,
                           int &next_br) {
    int first_br = pd.n_brs;
    pd.n_brs += d.nbranches;
    for (int k = first_br; k < pd.n_brs; k++) {
        // ds.br is walked by file position and pd.br by what was kept, so the two indexes drift
        // apart once a dungeon has been left out.
        pd.br[k] = ds.br[next_br++];
        pd.br_declarer[k] = i;
        if (i > 0) {
            for (int j = 0; j < i; j++) {
                if (std::strcmp(pd.br[k].name, dungeons[j].name) == 0) {
                    add_branch(&pd, j, i, &pd.br[k]);
                    break;
                }
            }
        }
    }
}

// The named levels of the topology found in the chain; the role's own levels take its file
// code, and the floating branch gets its entrance.
void resolve_named_levels() {
    for (const level_map_row *m = level_map; m->name[0]; m++) {
        special_level_node *x = find_level(m->name);
        if (!x) {
            continue;
        }
        assign_level(m->lev, &x->level);
        // Only the x is replaced: m->name + 1 is "-strt" for "x-strt", so a file code of "Abc"
        // gives "Abc-strt". From here on find_level knows these levels by the new name only.
        if (std::strncmp(m->name, "x-", 2) == 0) {
            std::snprintf(x->proto, sizeof x->proto, "%s%s", urole.filecode ? urole.filecode : "",
                          m->name + 1);
        } else if (m->lev == &dungeon_topology.knox_level) {
            branch_record *br = branches;
            // Found by its arrival end. Setting end1 to dungeon n_dgns, one past the last,
            // detaches it from real levels, and the key has changed with it, so the branch is
            // sorted in again.
            while (br && !on_level(&br->end2, m->lev)) {
                br = br->next;
            }
            if (!br) {
                refuse_description("insert_branch: not found");
            }
            br->end1.dnum = int8_t(n_dgns);
            insert_branch(br, true);
        }
    }
}

void build_from(dlb_handle *fd, loader &pd, description &ds) {
    unsigned char stampbytes[VERSION_STAMP_SIZE];
    read_description(fd, stampbytes, VERSION_STAMP_SIZE);
    if (iflags.window_inited) {
        win_clear_qzwindow(WIN_MAP);
    }
    version_stamp stamp;
    version_stamp_from_bytes(stampbytes, &stamp);
    if (!check_version(&stamp, "dungeon", false)) {
        refuse_description("written by another version");
    }
    read_description(fd, &ds);
    // Both checks come before the first dice roll and allocation, so most refusals happen with
    // nothing built.
    check_named_levels(ds);

    sp_levchn = nullptr;
    n_dgns = ds.n;
    int next_lev = 0, next_br = 0; // the next records of the file to take
    // f counts the records in the file and i the dungeons kept. When one is left out, f moves on,
    // i stays and n_dgns shrinks, so the next dungeon takes the free row. With 8 described and one
    // dropped, the loop ends at i = 7 after f has passed 8 records.
    for (int i = 0, f = 0; i < n_dgns; f++) {
        dgn_desc &d = pd.dgn[i];
        d = ds.dgn[f];
        // In debug mode no dungeon is left out. The skipped dungeon's level and branch records
        // still have to be passed over, or the next dungeon would take them for its own.
        if (!flags.debug_mode && d.chance && rn2(100) >= int(d.chance)) {
            next_lev += d.nlevels;
            next_br += d.nbranches;
            n_dgns--;
            continue;
        }
        // The order of these four steps matters: the row gives the level count for the entry, the
        // connection gives the depth, levels must be placed before branches can chain to them, and
        // branches are recorded for the dungeons that follow.
        fill_dungeon_row(d, i);
        if (i > 0) {
            connect_dungeon_top(pd, i);
        }
        choose_special_levels(pd, ds, d, i, next_lev);
        take_dungeon_branches(pd, ds, d, i, next_br);
        i++;
    }

    for (int k = 0; k < 5; k++) {
        // Five letters from A to G; rn2(7) gives 0 to 6.
        tune[k] = char('A' + rn2(7));
    }
    tune[5] = '\0';
    resolve_named_levels();
    dungeon_topology.quest_dnum = dname_to_dnum("The Quest");
    dungeon_topology.sokoban_dnum = dname_to_dnum("Sokoban");
    dungeon_topology.mines_dnum = dname_to_dnum("The Gnomish Mines");
    dungeon_topology.spiders_dnum = dname_to_dnum("The Spider Caves");
    dungeon_topology.tower_dnum = dname_to_dnum("Zirvak's Tower");

    if (special_level_node *x = find_level("dummy")) {
        dungeon_record &dr = dungeons[x->level.dnum];
        // The same as asking whether the bottom lies at depth 1 or deeper, and only then does the
        // dungeon move up by one. With 6 levels from depth -4 the bottom is at 1, 6 > 5 holds, and
        // the dungeon then runs from -5 to 0.
        if (dr.level_count > 1 - dr.depth_start) {
            dr.depth_start -= 1;
        }
    }
}

} // namespace

// The order and sizes written here are what restore_dungeon reads back, so the two must change
// together. Either flag may be given alone; release frees the branch list only, after the writing
// that needs it.
void save_dungeon(int fd, bool write, bool release) {
    if (write) {
        int32_t n = n_dgns;
        bwrite(fd, &n, sizeof n);
        bwrite(fd, dungeons, unsigned(sizeof(dungeon_record) * size_t(n_dgns)));
        bwrite(fd, &dungeon_topology, sizeof dungeon_topology);
        bwrite(fd, tune, sizeof tune);
        int32_t count = 0;
        for (branch_record *b = branches; b; b = b->next) {
            count++;
        }
        bwrite(fd, &count, sizeof count);
        for (branch_record *b = branches; b; b = b->next) {
            // Fixed layout of 20 bytes: link, id and kind of 4 each, two ends of 2 each, then the
            // direction. The initializer makes the last 3 bytes zero, so equal branches give equal
            // records.
            unsigned char rec[20] = {};
            // the link is meaningless on file: written as zero
            std::memcpy(rec + 4, &b->id, 4);
            std::memcpy(rec + 8, &b->kind, 4);
            std::memcpy(rec + 12, &b->end1, 2);
            std::memcpy(rec + 14, &b->end2, 2);
            rec[16] = b->end1_up;
            bwrite(fd, rec, sizeof rec);
        }
        // every ledger from 0 to the last, the last level of the last dungeon among them
        int32_t linfo = maxledgerno() + 1;
        bwrite(fd, &linfo, sizeof linfo);
        bwrite(fd, level_info, unsigned(linfo));
        bwrite(fd, &inv_pos, sizeof inv_pos);
    }
    if (release) {
        while (branches) {
            branch_record *n = branches->next;
            std::free(branches);
            branches = n;
        }
    }
}

bool restore_dungeon(int fd) {
    // Everything is read and checked before any of it replaces the structure in use, so a
    // damaged save changes nothing.
    int32_t n = 0;
    if (!mread_whole(fd, &n, sizeof n) || n < 1 || n > MAXDUNGEON - 1) {
        return false;
    }
    // Static buffers hold what was read until the final check has passed; only the branch records
    // are allocated, and they are freed on failure.
    static dungeon_record rows[MAXDUNGEON];
    dungeon_topology_t topology;
    char tune_read[sizeof tune];
    int32_t count = 0;
    if (!mread_whole(fd, rows, unsigned(sizeof(dungeon_record) * size_t(n))) ||
        !mread_whole(fd, &topology, sizeof topology) ||
        !mread_whole(fd, tune_read, sizeof tune_read) || !mread_whole(fd, &count, sizeof count) ||
        count < 0 || count > MAX_BRANCH_DESCS) {
        return false;
    }
    int32_t ledgers = 0;
    for (int i = 0; i < n; i++) {
        const dungeon_record &d = rows[i];
        // Ledger starts have to follow on from each other without gaps, as ledger_to_dnum depends
        // on it: counts of 25 and 8 demand starts of 0 and 25.
        if (d.level_count < 1 || d.level_count > MAXLEVEL || d.ledger_start != ledgers ||
            d.depth_start < -INT8_MAX || d.depth_start > INT8_MAX || d.deepest_reached < 0 ||
            d.deepest_reached > d.level_count) {
            return false;
        }
        ledgers += d.level_count;
    }
    if (ledgers > INT8_MAX) {
        return false;
    }
    branch_record *read_list = nullptr, **tail = &read_list;
    bool ok = true;
    for (int i = 0; i < count && ok; i++) {
        unsigned char rec[20];
        if (!mread_whole(fd, rec, sizeof rec)) {
            ok = false;
            break;
        }
        auto *b = static_cast<branch_record *>(alloc(sizeof(branch_record)));
        std::memset(b, 0, sizeof *b);
        std::memcpy(&b->id, rec + 4, 4);
        std::memcpy(&b->kind, rec + 8, 4);
        std::memcpy(&b->end1, rec + 12, 2);
        std::memcpy(&b->end2, rec + 14, 2);
        b->end1_up = rec[16];
        *tail = b;
        // Appending at the tail keeps the order of the file, which is the sorted order
        // insert_branch counts on.
        tail = &b->next;
        // end1 may name dungeon n, the mark of a floating branch, but end2 must be a real dungeon.
        // The record is linked before this test, so the cleanup below frees a refused one too.
        ok = b->kind >= BR_STAIR && b->kind <= BR_PORTAL && b->end1.dnum >= 0 &&
             b->end1.dnum <= n && b->end2.dnum >= 0 && b->end2.dnum < n;
    }
    int32_t linfo = 0;
    static uint8_t info[MAXLINFO];
    map_pos pos{};
    // (a save of an older version holds the ledgers but the last)
    ok = ok && mread_whole(fd, &linfo, sizeof linfo) &&
         (linfo == ledgers + 1 || linfo == ledgers) && mread_whole(fd, info, unsigned(linfo)) &&
         mread_whole(fd, &pos, sizeof pos);
    if (!ok) {
        while (read_list) {
            branch_record *nx = read_list->next;
            std::free(read_list);
            read_list = nx;
        }
        return false;
    }
    // Nothing can fail from here on, so the old structure is replaced as a whole.
    n_dgns = n;
    std::memcpy(dungeons, rows, sizeof(dungeon_record) * size_t(n));
    dungeon_topology = topology;
    std::memcpy(tune, tune_read, sizeof tune);
    tune[5] = '\0';
    while (branches) {
        branch_record *nx = branches->next;
        std::free(branches);
        branches = nx;
    }
    branches = read_list;
    // Cleared first because the file may hold fewer entries than the array; ledgers it does not
    // cover count as not visited.
    std::memset(level_info, 0, sizeof level_info);
    std::memcpy(level_info, info, size_t(linfo));
    inv_pos = pos;
    return true;
}

int8_t maxledgerno() {
    if (n_dgns <= 0) {
        return 0; // no structure built yet
    }
    // The last dungeon has the highest ledgers, as rows are numbered in order. The value is also
    // the total number of levels.
    return int8_t(dungeons[n_dgns - 1].ledger_start + dungeons[n_dgns - 1].level_count);
}

int8_t depth(const level_id *lev) {
    // Depth counts from the surface and dlevel from the top of its own dungeon: level 3 of a
    // dungeon that starts at depth 5 has depth 7. Dungeons can overlap in depth, so only a ledger
    // number names a single level.
    return int8_t(dungeons[lev->dnum].depth_start + lev->dlevel - 1);
}

int8_t ledger_no(const level_id *lev) {
    return int8_t(lev->dlevel + dungeons[lev->dnum].ledger_start);
}

int8_t ledger_to_dnum(int8_t ledger) {
    for (int i = 0; i < n_dgns; i++) {
        // ledger_start is the ledger just before the dungeon's first level, hence the strict
        // comparison on the left. Ledger 0 belongs to no dungeon and ends in the panic.
        if (dungeons[i].ledger_start < ledger &&
            ledger <= dungeons[i].ledger_start + dungeons[i].level_count) {
            return int8_t(i);
        }
    }
    panic("level number out of range [ledger_to_dnum(%d)]", int(ledger));
}

int8_t ledger_to_dlev(int8_t ledger) {
    return int8_t(ledger - dungeons[ledger_to_dnum(ledger)].ledger_start);
}

int8_t dunlev(const level_id *lev) {
    return lev->dlevel;
}

int8_t dunlevs_in_dungeon(const level_id *lev) {
    return dungeons[lev->dnum].level_count;
}

int8_t real_dunlevs_in_dungeon(const level_id *lev) {
    return dunlevs_in_dungeon(lev);
}

bool Is_botlevel(const level_id *lev) {
    return lev->dlevel == dungeons[lev->dnum].level_count;
}

void assign_level(level_id *dest, const level_id *src) {
    dest->dnum = src->dnum;
    dest->dlevel = src->dlevel;
}

bool on_level(const level_id *a, const level_id *b) {
    return a->dnum == b->dnum && a->dlevel == b->dlevel;
}

special_level_node *Is_special(const level_id *lev) {
    for (special_level_node *x = sp_levchn; x; x = x->next) {
        if (on_level(lev, &x->level)) {
            return x;
        }
    }
    return nullptr;
}

branch_record *Is_branchlev(const level_id *lev) {
    for (branch_record *b = branches; b; b = b->next) {
        if (on_level(lev, &b->end1) || on_level(lev, &b->end2)) {
            return b;
        }
    }
    return nullptr;
}

special_level_node *find_level(const char *name) {
    for (special_level_node *x = sp_levchn; x; x = x->next) {
        // INT_MAX as the length makes this a comparison of the whole name, ignoring case.
        if (strncmpi(x->proto, name, INT_MAX) == 0) {
            return x;
        }
    }
    return nullptr;
}

int8_t find_dnum(const char *name) {
    for (int i = 0; i < n_dgns; i++) {
        if (std::strcmp(dungeons[i].name, name) == 0) {
            return int8_t(i);
        }
    }
    return -1;
}

int8_t dname_to_dnum(const char *name) {
    const int8_t dnum = find_dnum(name);
    if (dnum < 0) {
        panic("Couldn't resolve dungeon number for name \"%s\".", name);
    }
    return dnum;
}

// Matches the dungeon a branch leads to, with or without its leading "The ". The result packs both
// ledgers: end1 at 3 and end2 at 30 give 3 * 256 + 30 = 798, which lev_by_name takes apart again.
// No match gives -1.
int find_branch(const char *name) {
    for (branch_record *b = branches; b; b = b->next) {
        const char *dn = dungeons[b->end2.dnum].name;
        if (strncmpi(dn, name, INT_MAX) == 0 ||
            (strncmpi(dn, "The ", 4) == 0 && strncmpi(dn + 4, name, INT_MAX) == 0)) {
            return ledger_no(&b->end1) * 256 + ledger_no(&b->end2);
        }
    }
    return -1;
}

branch_record *dungeon_branch(const char *name) {
    int8_t dnum = dname_to_dnum(name);
    for (branch_record *b = branches; b; b = b->next) {
        if (b->end2.dnum == dnum) {
            return b;
        }
    }
    panic("dgn_entrance: can't find entrance to %s", name);
}

bool at_dgn_entrance(const char *name) {
    // end1 is the side in the declaring dungeon, so this is true on the level one leaves from, not
    // on the one where one arrives.
    return on_level(&u.level_now, &dungeon_branch(name)->end1);
}

bool In_quest(const level_id *lev) {
    return lev->dnum == dungeon_topology.quest_dnum;
}

bool In_mines(const level_id *lev) {
    return lev->dnum == dungeon_topology.mines_dnum;
}

bool In_spiders(const level_id *lev) {
    return lev->dnum == dungeon_topology.spiders_dnum;
}

bool In_Z_tower(const level_id *lev) {
    return lev->dnum == dungeon_topology.tower_dnum;
}

bool In_hell(const level_id *lev) {
    return dungeons[lev->dnum].flags.hellish;
}

bool In_endgame(const level_id *lev) {
    return lev->dnum == dungeon_topology.astral_level.dnum;
}

bool In_sokoban(const level_id *lev) {
    return lev->dnum == dungeon_topology.sokoban_dnum;
}

bool Is_stronghold(const level_id *lev) {
    return on_level(lev, &dungeon_topology.castle_level);
}

bool Is_waterlevel(const level_id *lev) {
    return on_level(lev, &dungeon_topology.water_level);
}

bool Is_airlevel(const level_id *lev) {
    return on_level(lev, &dungeon_topology.air_level);
}

bool Invocation_lev(const level_id *lev) {
    // The level just above the bottom of a hellish dungeon: with 20 levels, level 19.
    return In_hell(lev) && lev->dlevel == dungeons[lev->dnum].level_count - 1;
}

bool Can_dig_down(const level_id *lev) {
    // The hard_floor flag comes from the level in play and the other tests from lev, so the answer
    // fits only when lev is the hero's current level.
    return !level.flags.hard_floor && !Is_botlevel(lev) && !Invocation_lev(lev);
}

bool Can_fall_thru(const level_id *lev) {
    // The castle level counts even where Can_dig_down refuses it, for instance as the bottom of
    // its dungeon.
    return Can_dig_down(lev) || on_level(lev, &dungeon_topology.castle_level);
}

bool Can_rise_up(int x, int y, const level_id *lev) {
    if (In_endgame(lev) || In_sokoban(lev) ||
        (on_level(lev, &dungeon_topology.wiz1_level) && In_W_tower(x, y, lev))) {
        return false;
    }
    // From a top level the way up exists only if the dungeon is entered there and the level in
    // play has special stairs leading up. Ledger 1, the first level of the first dungeon, is
    // excluded.
    return lev->dlevel > 1 ||
           (dungeons[lev->dnum].entry_level == 1 && ledger_no(lev) != 1 && sstairs.x && sstairs.up);
}

bool On_W_tower_level(const level_id *lev) {
    return on_level(lev, &dungeon_topology.wiz1_level) ||
           on_level(lev, &dungeon_topology.wiz2_level) ||
           on_level(lev, &dungeon_topology.wiz3_level);
}

bool In_W_tower(int x, int y, const level_id *lev) {
    if (!On_W_tower_level(lev)) {
        return false;
    }
    // The tower's bounds come from dndest, which belongs to the level in play, so lev has to be
    // that level. A low x of 0 or less means that no bounds were set.
    if (dndest.inner_low_x <= 0) {
        impossible("No boundary for Wizard's Tower?");
        return false;
    }
    return x >= dndest.inner_low_x && x <= dndest.inner_high_x && y >= dndest.inner_low_y &&
           y <= dndest.inner_high_y;
}

void find_hell(level_id *lev) {
    lev->dnum = dungeon_topology.valley_level.dnum;
    lev->dlevel = 1;
}

void goto_hell(bool at_stairs, bool falling) {
    level_id lev;
    find_hell(&lev);
    goto_level(&lev, at_stairs, falling, false);
}

// Turns a depth into a level of the hero's dungeon or one of those above it. Zero or less means
// the current level, and a depth below the bottom gives the bottom level, never another dungeon.
void get_level(level_id *result, int levnum) {
    if (levnum <= 0) {
        assign_level(result, &u.level_now);
        return;
    }
    int dgn = u.level_now.dnum;
    if (levnum > dungeons[dgn].depth_start + dungeons[dgn].level_count - 1) {
        result->dnum = int8_t(dgn);
        result->dlevel = dungeons[dgn].level_count;
        return;
    }
    // Climbs to the dungeon that the branch into this one starts from, until the depth no longer
    // lies above its top. From a dungeon that starts at depth 10, depth 4 leads to a parent
    // starting at 1 and gives its level 4.
    while (levnum < dungeons[dgn].depth_start) {
        branch_record *b = branches;
        while (b && b->end2.dnum != dgn) {
            b = b->next;
        }
        if (!b) {
            panic("get_level: can't find parent dungeon");
        }
        dgn = b->end1.dnum;
    }
    result->dnum = int8_t(dgn);
    result->dlevel = int8_t(levnum - dungeons[dgn].depth_start + 1);
}

int8_t deepest_lev_reached(bool no_quest) {
    int8_t best = 0;
    for (int i = 0; i < n_dgns; i++) {
        if (!dungeons[i].deepest_reached) {
            continue;
        }
        if (no_quest && std::strcmp(dungeons[i].name, "The Quest") == 0) {
            continue;
        }
        level_id l = {int8_t(i), dungeons[i].deepest_reached};
        int8_t d = depth(&l);
        if (d > best) {
            best = d;
        }
    }
    return best;
}

int8_t level_difficulty() {
    if (In_endgame(&u.level_now)) {
        // The endgame does not go by its own depth: with the sanctum at depth 50 and experience
        // level 15 the result is 50 + 7 = 57.
        return int8_t(depth(&dungeon_topology.sanctum_level) + u.exp_level / 2);
    }
    if (u.carried_specials & UC_AMULET) {
        // While the Amulet is carried, the deepest level reached sets the difficulty, so climbing
        // does not lower it.
        return deepest_lev_reached(false);
    }
    return depth(&u.level_now);
}

int induced_align(int percent) {
    special_level_node *lev = Is_special(&u.level_now);
    // Each source gets its own roll. With percent 80 and both alignments set, the level's is
    // returned in 80 of 100 cases, the dungeon's in 16, and the remaining 4 go to the even pick
    // among three.
    if (lev && lev->flags.alignment && rn2(100) < percent) {
        return lev->flags.alignment;
    }
    int al = dungeons[u.level_now.dnum].flags.alignment;
    if (al && rn2(100) < percent) {
        return al;
    }
    static const int pick[3] = {AM_CHAOTIC, AM_NEUTRAL, AM_LAWFUL};
    return pick[rn2(3)];
}

// Gives the depth for a level or branch name, or 0 if the name is unknown or, outside debug mode,
// the place has not been visited or was forgotten.
int lev_by_name(const char *nam) {
    char buf[256];
    if (strncmpi(nam, "the ", 4) == 0) {
        nam += 4;
    }
    std::snprintf(buf, sizeof buf, "%s", nam);
    // The word is dropped only at the very end of the name, which p[6] tests, as " level" has six
    // characters.
    if (char *p = strstri(buf, " level"); p && p[6] == '\0') {
        *p = '\0';
    }
    if (strncmpi(buf, "gehennom", INT_MAX) == 0 || strncmpi(buf, "hell", INT_MAX) == 0) {
        // In the tower this text matches no special level; the search for " to " further down
        // finds it and asks find_branch for "Zirvak's tower". Elsewhere "valley" is found as a
        // level directly.
        std::snprintf(buf, sizeof buf, "%s",
                      In_Z_tower(&u.level_now) ? " to Zirvak's tower" : "valley");
    }
    if (special_level_node *x = find_level(buf)) {
        int8_t here = u.level_now.dnum, there = x->level.dnum;
        int8_t hell = dungeon_topology.valley_level.dnum, main = dungeon_topology.medusa_level.dnum;
        // Outside the hero's own dungeon, a level counts only between the dungeon of the valley
        // and that of medusa, in either direction.
        if ((there == here || (here == hell && there == main) || (here == main && there == hell)) &&
            (flags.debug_mode || visited_and_remembered(&x->level))) {
            return depth(&x->level);
        }
        return 0;
    }
    int idx = find_branch(buf);
    if (idx < 0) {
        if (const char *to = std::strstr(buf, " to ")) {
            idx = find_branch(to + 4);
        }
    }
    if (idx < 0) {
        return 0;
    }
    level_id end1, end2;
    // Undoes the packing of find_branch: 798 >> 8 is 3 and 798 & 0xFF is 30.
    end1.dnum = ledger_to_dnum(int8_t(idx >> 8));
    end1.dlevel = ledger_to_dlev(int8_t(idx >> 8));
    end2.dnum = ledger_to_dnum(int8_t(idx & 0xFF));
    end2.dlevel = ledger_to_dlev(int8_t(idx & 0xFF));
    if (!flags.debug_mode && (!visited_and_remembered(&end1) || !visited_and_remembered(&end2))) {
        return 0;
    }
    // Prefers the end in the hero's own dungeon and otherwise gives the depth on the far side.
    return end1.dnum == u.level_now.dnum ? depth(&end1) : depth(&end2);
}

const char *br_string(int kind) {
    switch (kind) {
    case BR_STAIR:
        return "Stair";
    case BR_NO_END1:
        return "Connection";
    case BR_NO_END2:
        return "One way stair";
    case BR_PORTAL:
        return "Portal";
    }
    return " (unknown)";
}

bool On_stairs(int x, int y) {
    auto at = [&](const stairway &s) { return s.x == x && s.y == y; };
    return at(upstair) || at(dnstair) || at(dnladder) || at(upladder) || at(sstairs);
}

namespace {

// What each selectable menu line stands for, in parallel arrays with idx lines used so far.
// print_dungeon and print_branch both add to it and share the run of menu letters.
struct lchoice {
    int idx;
    int8_t lev[MAXLINFO / 16];
    int8_t dgn[MAXLINFO / 16];
    int8_t dep[MAXLINFO / 16];
    char menuletter;
};

void print_branch(winid win, int dnum, int lower, int upper, bool as_menu, lchoice *lc) {
    for (branch_record *b = branches; b; b = b->next) {
        // The lower bound is exclusive and the upper inclusive, so successive calls list each
        // branch once: 0 to 5 and then 5 to 9 show a branch on level 5 only in the first.
        if (b->end1.dnum != dnum || b->end1.dlevel <= lower || b->end1.dlevel > upper) {
            continue;
        }
        char buf[256];
        std::snprintf(buf, sizeof buf, "   %s to %s: %d", br_string(b->kind),
                      dungeons[b->end2.dnum].name, int(depth(&b->end1)));
        if (as_menu && lc->idx < int(sizeof lc->lev)) {
            menu_ident id = {};
            // Identifiers start at 1 because the headings use 0; print_dungeon subtracts the 1
            // again. Once the arrays are full, further lines are shown as plain text that can't be
            // chosen.
            id.a_int = lc->idx + 1;
            lc->lev[lc->idx] = b->end1.dlevel;
            lc->dgn[lc->idx] = b->end1.dnum;
            lc->dep[lc->idx] = depth(&b->end1);
            win_add_menu(win, 0, &id, lc->menuletter, 0, ATR_NONE, buf, false);
            lc->menuletter = lc->menuletter == 'z' ? 'A' : char(lc->menuletter + 1);
            lc->idx++;
        } else {
            win_putstr(win, 0, buf);
        }
    }
}

} // namespace

// Lists the dungeons with their special levels and branches. As a menu it returns the depth of the
// chosen line and fills both outputs, or returns 0 with the outputs untouched if nothing was
// chosen. As plain text it adds the floating branches and the position notes and returns 0.
int print_dungeon(bool as_menu, int8_t *out_level, int8_t *out_dungeon) {
    static lchoice lc;
    std::memset(&lc, 0, sizeof lc);
    lc.menuletter = 'a';
    winid win = win_create_qzwindow(WINDOW_MENU);
    if (as_menu) {
        win_start_menu(win);
    }
    char buf[256];
    for (int i = 0; i < n_dgns; i++) {
        dungeon_record &d = dungeons[i];
        if (d.level_count > 1) {
            std::snprintf(buf, sizeof buf, "%.23s: levels %d to %d", d.name, int(d.depth_start),
                          int(d.depth_start + d.level_count - 1));
        } else {
            std::snprintf(buf, sizeof buf, "%.23s: level %d", d.name, int(d.depth_start));
        }
        if (d.entry_level != 1) {
            size_t n = std::strlen(buf);
            if (d.entry_level == d.level_count) {
                std::snprintf(buf + n, sizeof buf - n, ", entrance from below");
            } else {
                std::snprintf(buf + n, sizeof buf - n, ", entrance on %d",
                              int(d.depth_start + d.entry_level - 1));
            }
        }
        if (as_menu) {
            menu_ident none = {};
            win_add_menu(win, 0, &none, 0, 0, iflags.menu_headings, buf, false);
        } else {
            win_putstr(win, 0, buf);
        }
        int last = 0;
        for (special_level_node *x = sp_levchn; x; x = x->next) {
            if (x->level.dnum != i) {
                continue;
            }
            // Prints the branches between the previous special level and this one first, so the
            // listing runs by depth. With special levels at 5 and 9, a branch on 7 comes between
            // them, and one on 12 comes from the call after the loop.
            print_branch(win, i, last, x->level.dlevel, as_menu, &lc);
            std::snprintf(buf, sizeof buf, "   %s: %d", x->proto, int(depth(&x->level)));
            if (on_level(&x->level, &dungeon_topology.castle_level)) {
                size_t n = std::strlen(buf);
                std::snprintf(buf + n, sizeof buf - n, " (tune %s)", tune);
            }
            if (as_menu && lc.idx < int(sizeof lc.lev)) {
                menu_ident id = {};
                id.a_int = lc.idx + 1;
                // For a level in the knox dungeon the choice is stored as dungeon 0 with the depth
                // in place of the level number, while the returned depth stays the level's own.
                bool knox = x->level.dnum == dungeon_topology.knox_level.dnum;
                lc.lev[lc.idx] = knox ? depth(&x->level) : x->level.dlevel;
                lc.dgn[lc.idx] = knox ? 0 : x->level.dnum;
                lc.dep[lc.idx] = depth(&x->level);
                win_add_menu(win, 0, &id, lc.menuletter, 0, ATR_NONE, buf, false);
                lc.menuletter = lc.menuletter == 'z' ? 'A' : char(lc.menuletter + 1);
                lc.idx++;
            } else {
                win_putstr(win, 0, buf);
            }
            last = x->level.dlevel;
        }
        print_branch(win, i, last, MAXLEVEL, as_menu, &lc);
    }

    if (as_menu) {
        win_end_menu(win, "Level teleport to where:");
        menu_pick *picks = nullptr;
        int n = win_select_menu(win, PICK_ONE, &picks);
        win_destroy_qzwindow(win);
        int result = 0;
        if (n > 0 && picks) {
            int idx = picks[0].item.a_int - 1;
            // The bounds test also covers missing output pointers, in which case the choice is
            // dropped and 0 returned. The pick list is freed after its first entry has been read.
            if (idx >= 0 && idx < lc.idx && out_level && out_dungeon) {
                *out_level = lc.lev[idx];
                *out_dungeon = lc.dgn[idx];
                result = lc.dep[idx];
            }
        }
        std::free(picks);
        return result;
    }

    bool first = true;
    for (branch_record *b = branches; b; b = b->next) {
        // A branch whose end1 names dungeon n_dgns has no entrance level yet, and print_branch,
        // called for real dungeons only, never shows it.
        if (b->end1.dnum != n_dgns) {
            continue;
        }
        if (first) {
            win_putstr(win, 0, "");
            win_putstr(win, 0, "Floating branches");
            first = false;
        }
        std::snprintf(buf, sizeof buf, "   %s to %s", br_string(b->kind),
                      dungeons[b->end2.dnum].name);
        win_putstr(win, 0, buf);
    }
    if (Invocation_lev(&u.level_now)) {
        win_putstr(win, 0, "");
        std::snprintf(buf, sizeof buf, "Invocation position @ (%d,%d), hero @ (%d,%d)",
                      int(inv_pos.x), int(inv_pos.y), int(u.x), int(u.y));
        win_putstr(win, 0, buf);
    } else if (on_level(&u.level_now, &dungeon_topology.earth_level) ||
               on_level(&u.level_now, &dungeon_topology.water_level) ||
               on_level(&u.level_now, &dungeon_topology.fire_level) ||
               on_level(&u.level_now, &dungeon_topology.air_level)) {
        win_putstr(win, 0, "");
        int px, py;
        if (find_magic_portal(&px, &py)) {
            std::snprintf(buf, sizeof buf, "Portal @ (%d,%d), hero @ (%d,%d)", px, py, int(u.x),
                          int(u.y));
        } else {
            std::snprintf(buf, sizeof buf, "No portal found.");
        }
        win_putstr(win, 0, buf);
    }
    win_display_qzwindow(win, true);
    win_destroy_qzwindow(win);
    return 0;
}

void u_on_newpos(int x, int y) {
    u.x = int8_t(x);
    u.y = int8_t(y);
    win_cliparound(x, y);
    // A ridden steed shares the hero's square, so its coordinates must change together with the
    // hero's.
    if (u.steed) {
        u.steed->x = int8_t(x);
        u.steed->y = int8_t(y);
    }
}

void u_on_sstairs() {
    // An x of 0 means the level has no such stairs. Then up to 501 random squares are tried for a
    // corridor or room square that holds no monster, a buried one not counting, before giving up
    // in a panic.
    if (sstairs.x) {
        u_on_newpos(sstairs.x, sstairs.y);
        return;
    }
    for (int tries = 0; tries < 501; tries++) {
        int x = rnd(COLNO - 1), y = rn2(ROWNO);
        int t = level.cells[x][y].terrain;
        monster *m = level.monster_grid[x][y];
        if ((t == TER_CORRIDOR || t == TER_ROOM) && (!m || m->buried)) {
            u_on_newpos(x, y);
            return;
        }
    }
    panic("u_on_sstairs: could not relocate player!");
}

void u_on_upstairs() {
    if (upstair.x) {
        u_on_newpos(upstair.x, upstair.y);
    } else {
        u_on_sstairs();
    }
}

void u_on_dnstairs() {
    if (dnstair.x) {
        u_on_newpos(dnstair.x, dnstair.y);
    } else {
        u_on_sstairs();
    }
}

void next_level(bool at_stairs) {
    // Special stairs lead where their destination says, often into another dungeon, so they are
    // tested before the plain step down. In the plain case, not being at stairs is passed on as
    // falling.
    if (at_stairs && u.x == sstairs.x && u.y == sstairs.y) {
        goto_level(&sstairs.destination, at_stairs, false, false);
        return;
    }
    level_id newlevel = {u.level_now.dnum, int8_t(u.level_now.dlevel + 1)};
    goto_level(&newlevel, at_stairs, !at_stairs, false);
}

void prev_level(bool at_stairs) {
    if (at_stairs && u.x == sstairs.x && u.y == sstairs.y) {
        // Leaving the top level of the first dungeon by these stairs without the Amulet ends the
        // game as an escape. With it, the stairs lead on to their destination.
        if (u.level_now.dlevel == 1 && u.level_now.dnum == 0 && !(u.carried_specials & UC_AMULET)) {
            done(ESCAPED);
            return;
        }
        goto_level(&sstairs.destination, at_stairs, false, false);
        return;
    }
    level_id newlevel = {u.level_now.dnum, int8_t(u.level_now.dlevel - 1)};
    goto_level(&newlevel, at_stairs, false, false);
}

char dungeon_bones_letter(const level_id *lev) {
    return dungeons[lev->dnum].bones_letter;
}

char special_bones_letter(const level_id *lev) {
    special_level_node *x = Is_special(lev);
    // A level that is not special gives 0, the same value a special level without a letter of its
    // own has.
    return x ? x->bones_letter : 0;
}
