// Regions of the current level: their list, aging, the creatures inside them, how they are
// drawn and kept in the level file, and the poison gas clouds made of them.
#include "dungeon/region.h"

#include <algorithm>
#include <cstring>

#include "combat/polyself.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/light.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/potion.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "persist/save.h"
#include "persist/savelev.h"

// Holds the regions of the level, areas made of rectangles, as owned pointers in an array that
// grows, and runs their effects through callbacks chosen by number. A region is built from
// rectangles, handed to add_region, which notes who stands in it, and kept true by the movement
// functions, which update the hero's flag and the list of monster ids. Once a turn run_regions
// expires, ages and applies them. Saving writes the same fields that read_regions checks one by
// one, and rest_regions then puts the regions read in place of the old ones.
region **regions = nullptr;
int n_regions = 0;
int max_regions = 0;

// Each region's glyph is written to the level file as a plain number. If the glyphs moved, clouds
// in existing files would show another picture, so the build stops here instead.
static_assert(cmap_to_glyph(S_cloud) == 3638);

namespace {

bool inside_gas_cloud(region *reg, monster *mon);
bool expire_gas_cloud(region *reg, monster *mon);
bool revive_cthulhu(region *reg, monster *mon);

using region_callback = bool (*)(region *, monster *);
// A region stores a position in this table, also in the level file, so the order must match the
// callback constants and new entries belong at the end.
constexpr region_callback callbacks[NUM_REGION_CALLBACKS] = {inside_gas_cloud, expire_gas_cloud,
                                                             revive_cthulhu};

// Indexes come from the level file too; one out of the table is never called.
bool call_region(int index, region *reg, monster *mon) {
    // The answer true suits the callers: a move is allowed, an expired region is removed, and a
    // monster is dropped from the list. Callers test for a negative index, meaning no callback,
    // before they come here.
    if (index < 0 || index >= NUM_REGION_CALLBACKS) {
        return true;
    }
    return callbacks[index](reg, mon);
}

bool hero_attached(const region *reg) {
    return reg->attach_2_u;
}

bool mon_attached(const region *reg, const monster *mon) {
    // An attach_2_m of 0 means attached to no monster, so it is ruled out before the ids are
    // compared.
    return reg->attach_2_m != 0 && reg->attach_2_m == mon->id;
}

bool heros_doing(const region *reg) {
    // The flag is stored the other way round: a region is the hero's doing when the bit is clear.
    return (reg->player_flags & REG_NOT_HEROS) == 0;
}

void redraw_region_squares(const region *reg) {
    const region_rect &b = reg->bounding_box;
    for (int x = b.lx; x <= b.hx; x++) {
        for (int y = b.ly; y <= b.hy; y++) {
            // The bounding box may include squares that none of the rectangles cover, so each
            // square is asked about separately.
            if (isok(x, y) && inside_region(reg, x, y) && pos_in_sight(x, y)) {
                newsym(x, y);
            }
        }
    }
}

// The id list loses the entry at i; the last id takes its place.
void drop_mon_at(region *reg, size_t i) {
    // The order of the ids is not kept. A loop that drops entry i must look at i again, because
    // another id stands there now.
    reg->monsters[i] = reg->monsters.back();
    reg->monsters.pop_back();
}

char *region_text(const char *text, size_t len) {
    // The source need not end in a zero byte; one is added. The copy belongs to the region, and
    // free_region releases it with delete[].
    char *copy = new char[len + 1];
    std::memcpy(copy, text, len);
    copy[len] = '\0';
    return copy;
}

// ---- the gas clouds' callbacks

bool inside_gas_cloud(region *reg, monster *mon) {
    // For a monster the result true means that it died and should leave the region's list. The
    // hero's result is ignored by run_regions. The damage comes from arg, which goes down as the
    // cloud thins.
    const int dam = reg->arg;
    if (mon) {
        const species *ptr = mon->form;
        // Those that do not breathe are let off before the message and before setmangry, so the
        // hero's cloud does not anger them.
        if (nonliving(ptr) || breathless(ptr)) {
            return false;
        }
        if (pos_in_sight(mon->x, mon->y)) {
            pline("%sは咳きこんだ！", Monnam(mon));
        }
        if (heros_doing(reg)) {
            setmangry(mon);
        }
        // Only a monster that can see now is blinded. One already blind keeps its timer, which
        // would otherwise be cut to 1.
        if (has_eyes(ptr) && mon->can_see) {
            mon->can_see = 0;
            mon->blind_timer = 1;
        }
        // Resistance is tested late on purpose of order: a resistant monster still coughs, grows
        // angry and is blinded, and is spared only the damage.
        if (mon->intrinsics & RESIST_POISON) {
            return false;
        }
        mon->hp -= rnd(dam) + 5;
        if (mon->hp <= 0) {
            // The two calls decide who is credited with the death: the hero for his own cloud, the
            // gas for any other.
            if (heros_doing(reg)) {
                killed(mon);
            } else {
                monkilled(mon, "毒ガス", DAMAGE_STR_POISON);
            }
            // life saving may have brought it back
            return mon->hp <= 0;
        }
        return false;
    }
    const species *form = form_of(&youmonst);
    if (nonliving(form) || hero_breathes_anywhere()) {
        return false;
    }
    // A hero who is already blind is left alone, so a longer blindness is not replaced by one
    // turn.
    if (!hero_blind()) {
        make_blinded(1, false);
    }
    // the property or the hero's own monster record spares him, not his form's species
    if (u_has(prop::poison_resistance) || (youmonst.intrinsics & RESIST_POISON)) {
        You("咳きこんだ！");
        return false;
    }
    pline("%sがあなたの%sを灼いた！", "何か", body_part(BODY_PART_LUNG));
    You("咳きこみ，血を吐いた！");
    losehp(rnd(dam) + 5, "毒ガスを吸い込んで", KILLED_BY_AN);
    return false;
}

bool expire_gas_cloud(region *reg, monster *mon) {
    (void)mon;
    // Starting from damage 20 the cloud thins to 10, 5 and 2, and the fourth expiry finds 2 and
    // lets it go. True means the region may be removed.
    if (reg->arg < 5) {
        return true;
    }
    // Giving the region time again and returning false is what keeps it alive. run_regions counts
    // one off in the same call, so the next expiry comes two turns later.
    reg->ttl = 2;
    reg->arg /= 2;
    return false;
}

bool revive_cthulhu(region *reg, monster *mon) {
    // While the cloud is still thick enough to thin, nothing else happens. The creature is made
    // only at the expiry that really ends the cloud.
    if (!expire_gas_cloud(reg, mon)) {
        return false;
    }
    const region_rect &b = reg->bounding_box;
    map_pos at = {0, 0};
    if (!enexto(&at, (b.lx + b.hx) / 2, (b.ly + b.hy) / 2, &mons[PM_CTHULHU])) {
        // Whatever a failed search left in the position is thrown away before it goes to makemon.
        at = {0, 0};
    }
    monster *cthulhu = makemon(&mons[PM_CTHULHU], at.x, at.y,
                               creation_flag::no_inventory | creation_flag::no_tally);
    // makemon can give null, and then there is nothing to announce. The cloud ends all the same,
    // since the function returns true either way.
    if (cthulhu) {
        bool seen = cthulhu->worm_number ? worm_known(cthulhu)
                                         : (pos_in_sight(cthulhu->x, cthulhu->y) ||
                                            monster_seen_by_infravision(cthulhu)) &&
                                               monster_visible(cthulhu);
        if (seen) {
            pline("%sは姿を変えた！", Monnam(cthulhu));
        }
    }
    return true;
}

} // namespace

bool inside_rect(const region_rect &r, int x, int y) {
    return x >= r.lx && x <= r.hx && y >= r.ly && y <= r.hy;
}

bool inside_region(const region *reg, int x, int y) {
    // The box is a quick first test that spares most squares the walk over the rectangles. A null
    // region contains nothing.
    if (!reg || !inside_rect(reg->bounding_box, x, y)) {
        return false;
    }
    for (const region_rect &r : reg->rects) {
        if (inside_rect(r, x, y)) {
            return true;
        }
    }
    return false;
}

region *create_region(const region_rect *rects, int count) {
    region *reg = new region;
    // A count of 0 with a null list is allowed and gives an empty region to be filled later, as
    // create_gas_cloud does.
    for (int i = 0; i < count; i++) {
        add_rect_to_reg(reg, rects[i]);
    }
    return reg;
}

void add_rect_to_reg(region *reg, const region_rect &whole) {
    // a rectangle reaching past the edge of the map (a cloud made beside it) keeps the part on
    // the map: the level file holds no square off it
    const region_rect r = {std::max<int8_t>(whole.lx, 0), std::max<int8_t>(whole.ly, 0),
                           std::min<int8_t>(whole.hx, COLNO - 1),
                           std::min<int8_t>(whole.hy, ROWNO - 1)};
    // Clipping a rectangle that lies wholly off the map turns its ends around, and it is then left
    // out. A region can therefore end up with no rectangles at all.
    if (r.lx > r.hx || r.ly > r.hy) {
        return;
    }
    region_rect &b = reg->bounding_box;
    if (reg->rects.empty()) {
        b = r;
    } else {
        // The box only ever widens: columns 10 to 10 followed by 9 to 11 give 9 to 11. box_fits
        // compares a box read from a file with the one made here.
        b.lx = std::min(b.lx, r.lx);
        b.ly = std::min(b.ly, r.ly);
        b.hx = std::max(b.hx, r.hx);
        b.hy = std::max(b.hy, r.hy);
    }
    reg->rects.push_back(r);
}

void add_mon_to_reg(region *reg, monster *mon) {
    // Keeps the id and not the pointer, so a monster that is gone is found out by a failed lookup.
    // Duplicates are not checked for; the movement functions ask mon_in_region first.
    reg->monsters.push_back(mon->id);
}

void remove_mon_from_reg(region *reg, monster *mon) {
    for (size_t i = 0; i < reg->monsters.size(); i++) {
        if (reg->monsters[i] == mon->id) {
            drop_mon_at(reg, i);
            return;
        }
    }
}

bool mon_in_region(const region *reg, const monster *mon) {
    return std::find(reg->monsters.begin(), reg->monsters.end(), mon->id) != reg->monsters.end();
}

void free_region(region *reg) {
    if (!reg) {
        return;
    }
    // The region owns both messages. It must already be out of the regions array, or a dangling
    // pointer stays there.
    delete[] reg->enter_msg;
    delete[] reg->leave_msg;
    delete reg;
}

void add_region(region *reg) {
    // Grows by ten slots when full. The first call finds 0 of 0 in use and allocates ten, and
    // deleting the null array is harmless.
    if (n_regions >= max_regions) {
        region **grown = new region *[max_regions + 10];
        for (int i = 0; i < n_regions; i++) {
            grown[i] = regions[i];
        }
        delete[] regions;
        regions = grown;
        max_regions += 10;
    }
    // From here the list owns the region, and remove_region or clear_regions frees it.
    regions[n_regions++] = reg;
    const region_rect &b = reg->bounding_box;
    for (int x = b.lx; x <= b.hx; x++) {
        for (int y = b.ly; y <= b.hy; y++) {
            if (!isok(x, y)) {
                continue;
            }
            monster *mon = level.monster_grid[x][y];
            // Monsters already on the squares are listed without asking can_enter_f or calling
            // enter_f; a buried one is passed over.
            if (mon && !mon->buried && inside_region(reg, x, y)) {
                add_mon_to_reg(reg, mon);
            }
            if (reg->visible && pos_in_sight(x, y)) {
                newsym(x, y);
            }
        }
    }
    if (inside_region(reg, u.x, u.y)) {
        reg->player_flags |= REG_HERO_INSIDE;
    } else {
        reg->player_flags &= uint8_t(~REG_HERO_INSIDE);
    }
}

void remove_region(region *reg) {
    int i = 0;
    while (i < n_regions && regions[i] != reg) {
        i++;
    }
    // A region that is not in the list is left as it is and is not freed.
    if (i == n_regions) {
        return;
    }
    // drawn without it: visible_region_at passes over a region whose time is out
    reg->ttl = 0;
    regions[i] = regions[--n_regions];
    if (reg->visible) {
        // The squares are redrawn after the region has left the array but before it is freed,
        // because its rectangles are needed to find them.
        redraw_region_squares(reg);
    }
    free_region(reg);
}

void clear_regions() {
    for (int i = 0; i < n_regions; i++) {
        free_region(regions[i]);
    }
    // Resetting all three values lets add_region start again from nothing.
    delete[] regions;
    regions = nullptr;
    n_regions = 0;
    max_regions = 0;
}

// A visible region is drawn while it has time left: the turn its time runs out its squares show
// what lies under them, and a region given more time (a cloud thinning) covers them again. Each
// turn is drawn as it comes, so that the hero remembers what the squares show, as any redraw of
// them (a restore's among them) would make him remember it.
void run_regions() {
    // Walks downward because remove_region moves the last region into the freed slot, and that one
    // has been handled already. Only a ttl of exactly 0 expires; -1 lasts for good.
    for (int i = n_regions - 1; i >= 0; i--) {
        region *reg = regions[i];
        if (reg->ttl != 0) {
            continue;
        }
        if (reg->expire_f < 0 || call_region(reg->expire_f, reg, nullptr)) {
            remove_region(reg);
        } else if (reg->visible && reg->ttl != 0) {
            redraw_region_squares(reg);
        }
    }
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        if (reg->ttl > 0) {
            // Aging comes after the expiry loop, so a region with ttl 1 drops to 0 here, is
            // uncovered, still acts on those inside this turn, and expires on the next call.
            reg->ttl--;
            if (reg->ttl == 0 && reg->visible) {
                redraw_region_squares(reg);
            }
        }
        if (reg->inside_f < 0) {
            continue;
        }
        if (reg->player_flags & REG_HERO_INSIDE) {
            (void)call_region(reg->inside_f, reg, nullptr);
        }
        for (size_t k = 0; k < reg->monsters.size();) {
            monster *mon = find_mid(reg->monsters[k], FIND_ON_LEVEL);
            // Drops ids that no longer lead to a living monster on the level, as well as those the
            // callback reports as finished. After a drop k stays put, since the last id has moved
            // into its place.
            if (!mon || mon == &youmonst || mon->hp <= 0 || call_region(reg->inside_f, reg, mon)) {
                drop_mon_at(reg, k);
            } else {
                k++;
            }
        }
    }
}

bool in_out_region(int x, int y) {
    // The first pass only asks. A refusal by one region returns before a flag has changed or a
    // message has been shown, so the earlier regions need no undoing.
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        if (hero_attached(reg)) {
            continue;
        }
        bool inside = reg->player_flags & REG_HERO_INSIDE;
        bool holds = inside_region(reg, x, y);
        if (holds && !inside) {
            if (reg->can_enter_f >= 0 && !call_region(reg->can_enter_f, reg, nullptr)) {
                return false;
            }
        } else if (inside && !holds) {
            if (reg->can_leave_f >= 0 && !call_region(reg->can_leave_f, reg, nullptr)) {
                return false;
            }
        }
    }
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        if (!hero_attached(reg) && (reg->player_flags & REG_HERO_INSIDE) &&
            !inside_region(reg, x, y)) {
            // The flag changes before the message and the callback, so both run with the hero
            // already counted as outside. Leaving is finished for all regions before the first one
            // is entered.
            reg->player_flags &= uint8_t(~REG_HERO_INSIDE);
            if (reg->leave_msg) {
                pline("%s", reg->leave_msg);
            }
            if (reg->leave_f >= 0) {
                (void)call_region(reg->leave_f, reg, nullptr);
            }
        }
    }
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        if (!hero_attached(reg) && !(reg->player_flags & REG_HERO_INSIDE) &&
            inside_region(reg, x, y)) {
            // Set first for the same reason: enter_f finds the hero counted as inside.
            reg->player_flags |= REG_HERO_INSIDE;
            if (reg->enter_msg) {
                pline("%s", reg->enter_msg);
            }
            if (reg->enter_f >= 0) {
                (void)call_region(reg->enter_f, reg, nullptr);
            }
        }
    }
    return true;
}

bool m_in_out_region(monster *mon, int x, int y) {
    // Works like in_out_region in three passes, with the list of ids in place of the hero's flag
    // and without messages. False means that the monster may not make the move and no list has
    // changed.
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        if (mon_attached(reg, mon)) {
            continue;
        }
        bool inside = mon_in_region(reg, mon);
        bool holds = inside_region(reg, x, y);
        if (holds && !inside) {
            if (reg->can_enter_f >= 0 && !call_region(reg->can_enter_f, reg, mon)) {
                return false;
            }
        } else if (inside && !holds) {
            if (reg->can_leave_f >= 0 && !call_region(reg->can_leave_f, reg, mon)) {
                return false;
            }
        }
    }
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        if (!mon_attached(reg, mon) && mon_in_region(reg, mon) && !inside_region(reg, x, y)) {
            // The loop runs over regions and not over ids, so changing this list does not disturb
            // it.
            remove_mon_from_reg(reg, mon);
            if (reg->leave_f >= 0) {
                (void)call_region(reg->leave_f, reg, mon);
            }
        }
    }
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        if (!mon_attached(reg, mon) && !mon_in_region(reg, mon) && inside_region(reg, x, y)) {
            add_mon_to_reg(reg, mon);
            if (reg->enter_f >= 0) {
                (void)call_region(reg->enter_f, reg, mon);
            }
        }
    }
    return true;
}

void update_player_regions() {
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        // Only brings the flag in line with where the hero stands now; no permission is asked and
        // no message or callback runs. For an attached region the flag is cleared.
        if (!hero_attached(reg) && inside_region(reg, u.x, u.y)) {
            reg->player_flags |= REG_HERO_INSIDE;
        } else {
            reg->player_flags &= uint8_t(~REG_HERO_INSIDE);
        }
    }
}

void update_monster_region(monster *mon) {
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        // The same for one monster, using its present position. Asking for both facts first keeps
        // its id from being listed twice.
        bool holds = inside_region(reg, mon->x, mon->y);
        bool listed = mon_in_region(reg, mon);
        if (holds && !listed) {
            add_mon_to_reg(reg, mon);
        } else if (!holds && listed) {
            remove_mon_from_reg(reg, mon);
        }
    }
}

region *visible_region_at(int x, int y) {
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        // Where regions overlap, the first in the array is the one shown, so a removal that
        // reorders the array can change which that is.
        if (reg->visible && reg->ttl != 0 && inside_region(reg, x, y)) {
            return reg;
        }
    }
    return nullptr;
}

void show_region(region *reg, int x, int y) {
    show_glyph(x, y, reg->glyph);
}

region *create_gas_cloud(int x, int y, int radius, int damage) {
    region *cloud = create_region(nullptr, 0);
    // Starts as a single column and gets wider and lower with each step. Radius 3 at 10, 10 gives
    // column 10 with rows 8 to 12, columns 9 to 11 with rows 9 to 11, and columns 8 to 12 with row
    // 10: a diamond.
    region_rect r = {int8_t(x), int8_t(y - (radius - 1)), int8_t(x), int8_t(y + (radius - 1))};
    for (int i = 0; i < radius; i++) {
        add_rect_to_reg(cloud, r);
        r.lx--;
        r.ly++;
        r.hx++;
        r.hy--;
    }
    // rn2(3) gives 0 to 2, so the first expiry is set 4 to 6 turns ahead.
    cloud->ttl = int16_t(4 + rn2(3));
    // A cloud is put down to the hero only when it is made in play and outside the monsters' turn.
    // Later kills and anger depend on this bit.
    if (!in_mklev && !flags.monsters_moving) {
        cloud->player_flags &= uint8_t(~REG_NOT_HEROS);
    }
    cloud->arg = damage;
    cloud->inside_f = INSIDE_GAS_CLOUD;
    cloud->expire_f = EXPIRE_GAS_CLOUD;
    cloud->visible = true;
    cloud->glyph = cmap_to_glyph(S_cloud);
    // Comes last, because add_region draws the squares and needs the rectangles, the glyph and
    // visible to be set.
    add_region(cloud);
    return cloud;
}

region *create_cthulhu_death_cloud(int x, int y, int radius, int damage) {
    region *cloud = create_gas_cloud(x, y, radius, damage);
    // Can be changed after the cloud is on the list, since expire_f is read only when its time
    // runs out.
    cloud->expire_f = REVIVE_CTHULHU;
    return cloud;
}

// ---- the level file

namespace {

void write_bytes(int fd, const void *p, unsigned n) {
    bwrite(fd, p, n);
}

void write_u8(int fd, uint8_t v) {
    write_bytes(fd, &v, 1);
}

void write_16(int fd, int32_t v) {
    uint8_t b[2];
    // A ttl or callback of -1 is stored as two bytes of 0xFF, and get16_signed makes -1 of them
    // again.
    put16(b, uint32_t(v));
    write_bytes(fd, b, 2);
}

void write_32(int fd, int64_t v) {
    uint8_t b[4];
    put32(b, uint32_t(v));
    write_bytes(fd, b, 4);
}

void write_rect(int fd, const region_rect &r) {
    const uint8_t b[4] = {uint8_t(r.lx), uint8_t(r.ly), uint8_t(r.hx), uint8_t(r.hy)};
    write_bytes(fd, b, 4);
}

void write_text(int fd, const char *text) {
    // A null message and an empty one are both written as length 0 and cannot be told apart
    // afterwards.
    const uint32_t len = text ? uint32_t(std::strlen(text)) : 0;
    write_32(fd, len);
    if (len) {
        write_bytes(fd, text, len);
    }
}

// What a level can hold: more regions, rectangles or occupants than it has squares is a
// damaged file, and so is a message longer than a message line.
constexpr int32_t MAX_REGION_ITEMS = COLNO * ROWNO;
// Also the size of the buffer a message is read into, so the reader's limit and its buffer change
// together.
constexpr int32_t MAX_REGION_TEXT = 256;

// A count of regions, of one region's rectangles or of its occupants that a level holds.
bool region_items_fit(int64_t n) {
    // Takes 64 bits so that callers can pass a size, or a size plus one, without it wrapping
    // first.
    return n >= 0 && n <= MAX_REGION_ITEMS;
}

bool region_text_fits(int64_t len) {
    return len >= 0 && len <= MAX_REGION_TEXT;
}

bool region_ttl_ok(int16_t ttl) {
    // -1 is the region that does not run out, 0 one whose time is up.
    return ttl >= -1;
}

bool region_flags_ok(uint8_t flags) {
    return !(flags & ~(REG_HERO_INSIDE | REG_NOT_HEROS));
}

bool region_glyph_ok(int32_t glyph) {
    return glyph >= 0 && glyph < MAX_GLYPH;
}

// Reads the fields in the widths the write_ functions use. Each call returns false when the source
// gives too little, and then leaves its target alone, so calls can be chained with &&.
struct reading {
    region_source &in;
    bool u8(uint8_t &v) {
        return in.bytes(&v, 1);
    }
    bool i16(int16_t &v) {
        uint8_t b[2];
        if (!in.bytes(b, 2)) {
            return false;
        }
        v = get16_signed(b);
        return true;
    }
    bool i32(int32_t &v) {
        uint8_t b[4];
        if (!in.bytes(b, 4)) {
            return false;
        }
        v = get32_signed(b);
        return true;
    }
    bool rect(region_rect &r) {
        uint8_t b[4];
        if (!in.bytes(b, 4)) {
            return false;
        }
        r = {int8_t(b[0]), int8_t(b[1]), int8_t(b[2]), int8_t(b[3])};
        return true;
    }
    bool text(char *&out) {
        int32_t len = 0;
        if (!i32(len)) {
            return false;
        }
        // Must come before the bytes are read: the length is from the file and buf holds only
        // MAX_REGION_TEXT of them.
        if (!region_text_fits(len)) {
            in.fail("a region message of a bad length");
            return false;
        }
        if (len == 0) {
            return true;
        }
        char buf[MAX_REGION_TEXT];
        if (!in.bytes(buf, unsigned(len))) {
            return false;
        }
        out = region_text(buf, size_t(len));
        return true;
    }
};

bool rect_on_map(const region_rect &r) {
    return r.lx >= 0 && r.hx < COLNO && r.ly >= 0 && r.hy < ROWNO && r.lx <= r.hx && r.ly <= r.hy;
}

// The hull of the rectangles read, as create_region would have made it.
bool box_fits(const region &reg, const region_rect &box) {
    if (reg.rects.empty()) {
        // An empty region has a box turned inside out, 99 down to 0, so loops over it do not run
        // once.
        return box.lx == 99 && box.ly == 99 && box.hx == 0 && box.hy == 0;
    }
    return std::memcmp(&box, &reg.bounding_box, sizeof box) == 0;
}

bool callback_ok(int16_t f) {
    return f >= -1 && f < NUM_REGION_CALLBACKS;
}

// One region record; null when it is damaged, and then the source has failed.
region *read_region(reading &rd) {
    region *reg = new region;
    region_rect box{};
    int16_t nrects = 0;
    // The order of the reads here is the format and must match save_regions field by field. Once
    // ok is false nothing more is read, and the one exit at the end cleans up.
    bool ok = rd.rect(box) && rd.i16(nrects);
    if (ok && !region_items_fit(nrects)) {
        rd.in.fail("a region with a bad count of rectangles");
        ok = false;
    }
    for (int i = 0; ok && i < nrects; i++) {
        region_rect r{};
        ok = rd.rect(r);
        if (ok && !rect_on_map(r)) {
            rd.in.fail("a region rectangle off the map");
            ok = false;
        }
        if (ok) {
            add_rect_to_reg(reg, r);
        }
    }
    // The box was rebuilt by add_rect_to_reg from the rectangles read, so a stored box that
    // differs shows a damaged record.
    if (ok && !box_fits(*reg, box)) {
        rd.in.fail("a region whose bounds are not its rectangles'");
        ok = false;
    }
    uint8_t attach_u = 0;
    int32_t attach_m = 0;
    ok = ok && rd.u8(attach_u) && rd.i32(attach_m) && rd.text(reg->enter_msg) &&
         rd.text(reg->leave_msg);
    reg->attach_2_u = attach_u != 0;
    reg->attach_2_m = uint32_t(attach_m);
    // Listed in the order in which they are written. The ttl stands first and has its own test,
    // which is why the callback check starts at index 1.
    int16_t *const numbers[] = {&reg->ttl,         &reg->expire_f, &reg->can_enter_f, &reg->enter_f,
                                &reg->can_leave_f, &reg->leave_f,  &reg->inside_f};
    for (int16_t *n : numbers) {
        ok = ok && rd.i16(*n);
    }
    if (ok && attach_u > 1) {
        rd.in.fail("a region attached to the hero by a bad value");
        ok = false;
    }
    if (ok && !region_ttl_ok(reg->ttl)) {
        rd.in.fail("a region with a bad time to live");
        ok = false;
    }
    for (int i = 1; ok && i < 7; i++) {
        if (!callback_ok(*numbers[i])) {
            rd.in.fail("a region with an unknown callback");
            ok = false;
        }
    }
    int16_t nmons = 0;
    ok = ok && rd.u8(reg->player_flags) && rd.i16(nmons);
    if (ok && !region_flags_ok(reg->player_flags)) {
        rd.in.fail("a region with unknown flags");
        ok = false;
    }
    if (ok && !region_items_fit(nmons)) {
        rd.in.fail("a region with a bad count of monsters");
        ok = false;
    }
    for (int i = 0; ok && i < nmons; i++) {
        int32_t id = 0;
        ok = rd.i32(id);
        reg->monsters.push_back(uint32_t(id));
    }
    uint8_t visible = 0;
    ok = ok && rd.u8(visible) && rd.i32(reg->glyph) && rd.i32(reg->arg);
    reg->visible = visible != 0;
    if (ok && (visible > 1 || !region_glyph_ok(reg->glyph))) {
        rd.in.fail("a region drawn with a bad picture");
        ok = false;
    }
    if (!ok) {
        // Also releases a message that was read before the damage was found.
        free_region(reg);
        return nullptr;
    }
    return reg;
}

} // namespace

void save_regions(int fd, int mode) {
    // Counting and writing take the same path, so both passes see the same number of bytes. With
    // SAVE_FREE alone nothing is written and the regions are just released.
    if (mode & (SAVE_COUNT | SAVE_WRITE)) {
        // The turn of saving goes first; rest_regions uses it to work out how long the hero was
        // away.
        write_32(fd, moves);
        write_32(fd, n_regions);
        for (int i = 0; i < n_regions; i++) {
            const region *reg = regions[i];
            write_rect(fd, reg->bounding_box);
            write_16(fd, int32_t(reg->rects.size()));
            for (const region_rect &r : reg->rects) {
                write_rect(fd, r);
            }
            write_u8(fd, reg->attach_2_u ? 1 : 0);
            write_32(fd, reg->attach_2_m);
            write_text(fd, reg->enter_msg);
            write_text(fd, reg->leave_msg);
            write_16(fd, reg->ttl);
            write_16(fd, reg->expire_f);
            write_16(fd, reg->can_enter_f);
            write_16(fd, reg->enter_f);
            write_16(fd, reg->can_leave_f);
            write_16(fd, reg->leave_f);
            write_16(fd, reg->inside_f);
            write_u8(fd, reg->player_flags);
            write_16(fd, int32_t(reg->monsters.size()));
            for (uint32_t id : reg->monsters) {
                write_32(fd, id);
            }
            write_u8(fd, reg->visible ? 1 : 0);
            write_32(fd, reg->glyph);
            write_32(fd, reg->arg);
        }
    }
    if (mode & SAVE_FREE) {
        clear_regions();
    }
}

// Brings the live regions within the limits that read_regions enforces, using the same tests, so
// that a level written afterwards is not refused when it is read. It changes the regions
// themselves and reports each faulty one once.
void hold_regions_to_reader() {
    if (!region_items_fit(n_regions)) {
        impossible("savelev: %d regions, more than a level holds", n_regions);
        while (n_regions > MAX_REGION_ITEMS) {
            free_region(regions[--n_regions]);
        }
    }
    for (int i = 0; i < n_regions; i++) {
        region *reg = regions[i];
        const char *why = nullptr;
        // Remembers only the first fault of a region, although all of them are corrected.
        auto fault = [&why](const char *what) { why = why ? why : what; };
        // the rectangles on the map, no more than a level holds, and their hull the bounds
        const std::vector<region_rect> had = reg->rects;
        const region_rect box = reg->bounding_box;
        reg->rects.clear();
        // Back to the empty box, so that adding the good rectangles again builds their true
        // bounds.
        reg->bounding_box = region{}.bounding_box;
        for (const region_rect &r : had) {
            if (!rect_on_map(r)) {
                fault("a rectangle off the map");
            } else if (!region_items_fit(int64_t(reg->rects.size()) + 1)) {
                fault("more rectangles than a level holds");
            } else {
                add_rect_to_reg(reg, r);
            }
        }
        if (!box_fits(*reg, box)) {
            fault("bounds that are not its rectangles'");
        }
        for (char *msg : {reg->enter_msg, reg->leave_msg}) {
            if (msg && !region_text_fits(int64_t(std::strlen(msg)))) {
                fault("a message longer than a message line");
                // cut whole characters short of the longest message
                int n = MAX_REGION_TEXT;
                // If byte 256 is the second half of a two-byte character, the cut moves back to
                // 255, so no half character is left at the end.
                if (is_kanji2(msg, n)) {
                    n--;
                }
                msg[n] = '\0';
            }
        }
        if (!region_ttl_ok(reg->ttl)) {
            fault("a bad time to live");
            reg->ttl = 0; // its time is out
        }
        for (int16_t *f : {&reg->expire_f, &reg->can_enter_f, &reg->enter_f, &reg->can_leave_f,
                           &reg->leave_f, &reg->inside_f}) {
            if (!callback_ok(*f)) {
                fault("an unknown callback");
                *f = -1;
            }
        }
        if (!region_flags_ok(reg->player_flags)) {
            fault("unknown flags");
            reg->player_flags &= uint8_t(REG_HERO_INSIDE | REG_NOT_HEROS);
        }
        if (!region_items_fit(int64_t(reg->monsters.size()))) {
            fault("more monsters than a level holds");
            reg->monsters.resize(size_t(MAX_REGION_ITEMS));
        }
        if (!region_glyph_ok(reg->glyph)) {
            fault("a picture the display does not have");
            reg->glyph = 0;
            reg->visible = false;
        }
        if (why) {
            impossible("savelev: region %d has %s", i, why);
        }
    }
}

bool read_regions(region_source &in, std::vector<region *> &read, int32_t &saved_moves) {
    reading rd{in};
    int32_t count = 0;
    if (!rd.i32(saved_moves) || !rd.i32(count)) {
        return false;
    }
    if (!region_items_fit(count)) {
        in.fail("a bad count of regions");
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        region *reg = read_region(rd);
        if (!reg) {
            // Either all regions are read or none: on damage those already read are freed and the
            // list is emptied. On success the caller owns them until rest_regions takes them over.
            for (region *r : read) {
                free_region(r);
            }
            read.clear();
            return false;
        }
        read.push_back(reg);
    }
    return true;
}

void rest_regions(std::vector<region *> &read, int32_t saved_moves, bool ghostly, bool away) {
    clear_regions();
    // Time passes only for a level the hero was away from, not for a ghostly one. Saved on turn
    // 1150 and entered on turn 1200, a ttl of 60 becomes 10, one of 30 becomes 0, and -1 stays as
    // it is.
    const int64_t elapsed = ghostly || !away ? 0 : int64_t(moves) - int64_t(saved_moves);
    for (region *reg : read) {
        if (reg->ttl >= 0) {
            reg->ttl = int16_t(std::max<int64_t>(0, reg->ttl - elapsed));
        }
        if (ghostly) {
            // The hero now playing is neither inside a ghostly level's regions nor to blame for
            // them, whatever the file says.
            reg->player_flags &= uint8_t(~REG_HERO_INSIDE);
            reg->player_flags |= REG_NOT_HEROS;
        }
    }
    // The new array is exactly full, so the next add_region has to grow it.
    n_regions = max_regions = int(read.size());
    regions = n_regions > 0 ? new region *[n_regions] : nullptr;
    for (int i = 0; i < n_regions; i++) {
        regions[i] = read[i];
    }
    read.clear();
    // Downward again, since a dropped region is replaced by the last one, which has been looked at
    // already.
    for (int i = n_regions - 1; i >= 0; i--) {
        region *reg = regions[i];
        if (reg->ttl == 0 && (elapsed > 0 || ghostly)) {
            // its time ran out while the hero was away: gone without its expiry. Read back with
            // no time passed (a save and its restore), a region at its last turn stays for the
            // next turn's expiry, as play would have left it
            regions[i] = regions[--n_regions];
            free_region(reg);
            continue;
        }
        if (!ghostly) {
            continue;
        }
        for (size_t k = 0; k < reg->monsters.size();) {
            uint32_t new_id = 0;
            // On a ghostly level the monsters have been given new ids, so each entry is
            // translated, and an id without a mapping is dropped.
            if (lookup_id_mapping(reg->monsters[k], &new_id)) {
                reg->monsters[k++] = new_id;
            } else {
                drop_mon_at(reg, k);
            }
        }
    }
}
