// The current level as lines of text, one for each record it holds (each field through the
// record's own field list, the links as the identities they lead to), so that two pictures of a
// level compare line by line and a difference names the record and the byte where it lies.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/decl.h"
#include "core/hero.h"
#include "core/record_io.h"
#include "core/timeout.h"
#include "display/light.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/region.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "persist/savelev.h"
#include "society/shk.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace level_image {

inline std::string hex(const uint8_t *p, size_t n) {
    std::string out;
    char b[4];
    for (size_t i = 0; i < n; i++) {
        std::snprintf(b, sizeof b, "%02x", p[i]);
        out += b;
    }
    return out;
}

inline std::string number(long long v) {
    return std::to_string(v);
}

// What a reading gives back differently by design, and a picture of the level left alone keeps:
// the cell bits a run of the map takes from its first cell, and the lists the reader turns round
// (engravings, damage, timers, lights), compared by what they hold rather than by their order.
enum class taken { as_lies, as_read_back };

struct picture {
    std::vector<std::string> lines;
    void add(const std::string &s) {
        lines.push_back(s);
    }
};

inline std::string object_line(object *o) {
    uint8_t rec[OBJ_FILE_SIZE] = {};
    record_writer w{rec};
    object_links links;
    object_fields(w, *o, links);
    std::string line = "object " + number(o->id) + " " + hex(rec, sizeof rec);
    const int extra = std::max(0, o->extra_length + o->name_length);
    line += " extra " + hex(reinterpret_cast<const uint8_t *>(obj_extra(o)), size_t(extra));
    return line;
}

inline void add_chain(picture &p, const std::string &where, object *chain, int depth = 0) {
    int n = 0;
    for (object *o = chain; o && n < 5000; o = o->next, n++) {
        p.add(where + " " + number(n) + ": " + object_line(o));
        if (o->contents) {
            add_chain(p, where + " " + number(o->id) + " holds", o->contents, depth + 1);
        }
    }
}

inline void add_monster(picture &p, monster *m, int n) {
    uint8_t rec[MON_FILE_SIZE] = {};
    record_writer w{rec};
    monster_links links;
    monster_fields(w, *m, links);
    const std::string name = "monster " + number(n) + " (" + number(m->id) + ")";
    p.add(name + ": " + hex(rec, sizeof rec) + " form " + number(m->form - mons));
    p.add(name + " extension: " +
          hex(mon_extension(m), size_t(std::max(0, m->extension_length + m->name_length))));
    p.add(name + " wields " + (m->wielded ? number(m->wielded->id) : std::string("nothing")));
    add_chain(p, name + " carries", m->inventory);
}

inline void add_sorted(picture &p, std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    for (std::string &l : lines) {
        p.add(std::move(l));
    }
}

// The identity of a timer's or light's owner, as the file keeps it.
inline std::string owner_name(int kind, const void *owner) {
    if (!owner) {
        return "none";
    }
    if (kind == TIMER_OBJECT) {
        return "object " + number(static_cast<const object *>(owner)->id);
    }
    if (kind == TIMER_MONSTER) {
        return "monster " + number(static_cast<const monster *>(owner)->id);
    }
    return "other";
}

inline picture of_level(taken how) {
    picture p;
    const bool read_back = how == taken::as_read_back;
    for (int y = 0; y < ROWNO; y++) {
        for (int x = 0; x < COLNO; x++) {
            uint64_t word = cell_word(level.cells[x][y]);
            if (read_back) {
                word &= CELL_RUN_BITS;
            }
            char b[64];
            std::snprintf(b, sizeof b, "cell %d %d: %016llx", x, y, (unsigned long long)word);
            p.add(b);
        }
    }
    for (const stairway *s : {&upstair, &dnstair, &upladder, &dnladder, &sstairs}) {
        p.add("stairs " + number(s->x) + " " + number(s->y) + " to " + number(s->destination.dnum) +
              "/" + number(s->destination.dlevel) + " up " + number(s->up));
    }
    p.add("arrival areas " + hex(reinterpret_cast<const uint8_t *>(&updest), sizeof updest) + " " +
          hex(reinterpret_cast<const uint8_t *>(&dndest), sizeof dndest));
    p.add("level flags " +
          hex(reinterpret_cast<const uint8_t *>(&level.flags), sizeof level.flags));
    for (int i = 0; i < DOORMAX; i++) {
        p.add("door " + number(i) + ": " + number(doors[i].x) + " " + number(doors[i].y) + " " +
              number(doors[i].key_artifact));
    }
    p.add("rooms " + number(nroom) + " subrooms " + number(nsubroom));
    for (int i = 0; i < nroom + nsubroom; i++) {
        const room &r = i < nroom ? rooms[i] : subrooms[i - nroom];
        uint8_t rec[ROOM_RECORD_SIZE] = {};
        room_to_bytes(r, rec);
        std::string line = "room " + number(i) + ": " + hex(rec, sizeof rec);
        for (int k = 0; k < r.subroom_count; k++) {
            line += " sub " + number(r.subroom_list[k] ? r.subroom_list[k] - subrooms : -1);
        }
        // set again by its owner on reading: a shop's keeper, a temple's priest
        line += " resident " + (r.resident ? number(r.resident->id) : std::string("none"));
        p.add(line);
    }
    std::vector<std::string> timers;
    for (const timer_element *t = timer_base; t; t = t->next) {
        if (t->kind == TIMER_LEVEL || t->kind == TIMER_OBJECT || t->kind == TIMER_MONSTER) {
            timers.push_back("timer " + number(t->kind) + " " + number(t->func_index) + " due " +
                             number(t->timeout) + " of " + owner_name(t->kind, t->arg));
        }
    }
    add_sorted(p, timers);
    std::vector<std::string> lights;
    for (const light_source *ls = light_base; ls; ls = ls->next) {
        lights.push_back(
            "light " + number(ls->type) + " at " + number(ls->x) + " " + number(ls->y) + " range " +
            number(ls->range) + " flags " + number(ls->flags) + " of " +
            owner_name(ls->type == LS_MONSTER ? TIMER_MONSTER : TIMER_OBJECT, ls->owner));
    }
    add_sorted(p, lights);
    // (a monster dead this turn waits for the end of the monsters' moves to be freed, and the
    // writer frees it first: it is no part of the level kept)
    int n = 0;
    for (monster *m = level.monster_list; m && n < 5000; m = m->next) {
        if (m->hp > 0) {
            add_monster(p, m, n++);
        }
    }
    for (int w = 1; w < MAX_NUM_WORMS; w++) {
        std::string line = "worm " + number(w) + " grows " + number(wgrowtime[w]) + ":";
        for (const worm_segment *s = wtails[w]; s; s = s->nseg) {
            line += " " + number(s->wx) + "," + number(s->wy);
        }
        p.add(line);
    }
    n = 0;
    for (trap *t = ftrap; t && n < 5000; t = t->next, n++) {
        uint8_t rec[TRAP_FILE_SIZE] = {};
        record_writer w{rec};
        trap_fields(w, *t);
        p.add("trap " + number(n) + ": " + hex(rec, sizeof rec));
    }
    add_chain(p, "floor", level.object_list);
    add_chain(p, "buried", level.buried_object_list);
    add_chain(p, "bill", billobjs);
    std::vector<std::string> engravings;
    for (const engraving *e = head_engr; e; e = e->next) {
        engravings.push_back("engraving at " + number(e->engr_x) + " " + number(e->engr_y) +
                             " kind " + number(e->engr_type) + " length " + number(e->engr_lth) +
                             " from " + number(e->engr_time) + ": " + std::string(e->engr_txt));
    }
    add_sorted(p, engravings);
    std::vector<std::string> damage;
    for (const shop_damage *d = level.damage_list; d; d = d->next) {
        uint8_t rec[SHOP_DAMAGE_FILE_SIZE] = {};
        record_writer w{rec};
        shop_damage copy = *d;
        damage_fields(w, copy);
        damage.push_back("damage " + hex(rec, sizeof rec));
    }
    add_sorted(p, damage);
    p.add("regions " + number(n_regions));
    for (int i = 0; i < n_regions; i++) {
        const region *r = regions[i];
        std::string line = "region " + number(i) + ": ttl " + number(r->ttl) + " glyph " +
                           number(r->glyph) + " box " + number(r->bounding_box.lx) + "," +
                           number(r->bounding_box.ly) + "-" + number(r->bounding_box.hx) + "," +
                           number(r->bounding_box.hy) + " rects " + number(r->rects.size()) +
                           " monsters";
        for (uint32_t id : r->monsters) {
            line += " " + number(id);
        }
        p.add(line);
    }
    // where each thing stands on the grids, as the game finds it there
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            if (const monster *m = level.monster_grid[x][y]; m && m->hp > 0) {
                p.add("monster grid " + number(x) + " " + number(y) + ": " + number(m->id));
            }
            if (level.object_grid[x][y]) {
                std::string line = "pile " + number(x) + " " + number(y) + ":";
                int k = 0;
                for (const object *o = level.object_grid[x][y]; o && k < 5000;
                     o = o->link.next_here, k++) {
                    line += " " + number(o->id);
                }
                p.add(line);
            }
        }
    }
    return p;
}

// The first line where two pictures differ, both sides, or empty when they are the same.
inline std::string difference(const picture &a, const picture &b) {
    const size_t n = std::min(a.lines.size(), b.lines.size());
    for (size_t i = 0; i < n; i++) {
        if (a.lines[i] != b.lines[i]) {
            size_t at = 0;
            while (at < a.lines[i].size() && at < b.lines[i].size() &&
                   a.lines[i][at] == b.lines[i][at]) {
                at++;
            }
            return "line " + std::to_string(i) + ", from character " + std::to_string(at) +
                   ":\n  " + a.lines[i] + "\n  " + b.lines[i];
        }
    }
    if (a.lines.size() != b.lines.size()) {
        const picture &longer = a.lines.size() > b.lines.size() ? a : b;
        return "one picture ends at line " + std::to_string(n) + "; the other goes on with:\n  " +
               longer.lines[n];
    }
    return "";
}

} // namespace level_image
