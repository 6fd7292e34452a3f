// The writers' hold of the readers' rules: every record the level file and the save file would
// carry that their readers refuse is told where it is met and put right, so that what the game
// writes is always what it reads back.
#include "persist/hold.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "combat/artifact.h"
#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/options.h"
#include "core/record_io.h"
#include "core/timeout.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/light.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "machine/host.h"
#include "magic/spell.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "society/gypsy.h"
#include "society/priest.h"
#include "society/shk.h"
#include "society/vault.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

const char *fault_words(object_fault f) {
    switch (f) {
    case object_fault::none:
        break;
    case object_fault::length:
        return "extra data of a bad length";
    case object_fault::kind:
        return "an unknown kind or class";
    case object_fault::place:
        return "no place it can be";
    case object_fault::id:
        return "no identity";
    case object_fault::name:
        return "a name without its end";
    case object_fault::artifact:
        return "an unknown artifact";
    case object_fault::fuel:
        return "fuel beyond what it can hold";
    case object_fault::position:
        return "a square off the level";
    case object_fault::worn:
        return "worn bits of no slot";
    }
    return "nothing wrong";
}

// Whatever holds an object the writer uses up lets go of it first, by its address alone: the
// record is one the reader refuses, and nothing of it is read that may be out of range. The
// monster carrying it, the hero's slots (a ball or chain gone ends the punishment, the other of
// the two no longer worn), the missile in flight, the wand being zapped, the meal, the tin and
// the book under way, its timers and its light.
void let_go_of_unwritable(object *o, monster *carrier) {
    if (carrier) {
        if (object_kind_known(o)) {
            mon_lets_go(carrier, o);
        } else {
            carrier->worn_mask &= ~uint32_t(o->worn_mask);
            if (carrier->wielded == o) {
                carrier->wielded = nullptr;
            }
        }
    }
    if (o == uball || o == uchain) {
        if (object *other = o == uball ? uchain : uball) {
            other->worn_mask &= ~int32_t(WORN_BALL | WORN_CHAIN);
            slots_forget(other);
        }
    }
    slots_forget(o);
    let_go_of(o); // (no slot holds it now: only the pointers elsewhere are let go)
    obj_stop_timers(o);
    if (obj_sheds_light(o)) {
        del_light_source(LS_OBJECT, o);
    }
}

// An object that cannot be written, and what it holds, used up: no list keeps it any more, and
// nothing holds it (`carrier` the monster whose pack it is in, or null). What it holds is
// gathered first, each object once, and none of `keep` (the containers it lies in): a chain that
// comes round again is freed once.
void use_up_unwritable(object *o, monster *carrier, const std::vector<object *> &keep) {
    std::vector<object *> gone = {o};
    for (size_t i = 0; i < gone.size() && gone.size() <= size_t(MAX_CHAIN_RECORDS); i++) {
        for (object *c = gone[i]->contents; c; c = c->next) {
            if (std::find(gone.begin(), gone.end(), c) != gone.end() ||
                std::find(keep.begin(), keep.end(), c) != keep.end()) {
                break;
            }
            gone.push_back(c);
        }
    }
    for (object *g : gone) {
        let_go_of_unwritable(g, g == o ? carrier : nullptr);
    }
    for (object *g : gone) {
        std::free(g);
    }
}

// A monster on its way to another level whose record cannot be written, let go with what it
// carries: no timer or light is left naming it.
void let_go_of_migrating(monster *m) {
    mon_stop_timers(m);
    if (m->form && emits_light(m->form)) {
        del_light_source(LS_MONSTER, m);
    }
    while (object *o = m->inventory) {
        m->inventory = o->next;
        o->next = nullptr;
        use_up_unwritable(o, m, {});
    }
    free_monster_record(m);
}

// A chain the writer holds to the reader's rules, and what the reader knows of it.
struct held_chain {
    int place;         // where its objects lie
    bool place_read;   // whether the reader refuses one that says it lies elsewhere
    monster *carrier;  // the monster whose pack it is, or null
    const char *where; // what a program error met in it names
};

// Puts right what the reader would refuse in one object of a chain, each fault told where it is
// met; false when it cannot be written and must be used up.
bool mend_object(object *o, const held_chain &chain) {
    const int place = chain.place;
    const char *where = chain.where;
    // (in the other chains the reader sets the place itself, and takes whatever it says)
    if (chain.place_read && o->place != place) {
        impossible("%s: object %u (kind %d) says it lies at %d, not %d", where, unsigned(o->id),
                   int(o->kind), int(o->place), place);
        o->place = int8_t(place);
    }
    for (int tries = 0; tries < 10; tries++) {
        const object_fault f = object_record_fault(o);
        if (f == object_fault::none) {
            return true;
        }
        impossible("%s: object %u (kind %d) at (%d, %d) has %s", where, unsigned(o->id),
                   int(o->kind), int(o->x), int(o->y), fault_words(f));
        switch (f) {
        case object_fault::none:
        case object_fault::length:
        case object_fault::kind:
            return false;
        case object_fault::place:
            o->place = int8_t(place);
            break;
        case object_fault::id:
            o->id = next_ident();
            break;
        case object_fault::name:
            obj_extra(o)[o->extra_length + o->name_length - 1] = '\0';
            break;
        case object_fault::artifact:
            o->artifact = 0;
            break;
        case object_fault::fuel:
            o->age = std::clamp<int32_t>(o->age, 0, MAX_FUEL);
            break;
        case object_fault::position:
            if (place == OBJ_MIGRATING) {
                return false; // it goes nowhere the game knows
            }
            // a floor object is then put on the map with the others off it
            o->x = o->y = 0;
            break;
        case object_fault::worn:
            o->worn_mask =
                place == OBJ_MIGRATING ? 0
                : (place == OBJ_INVENT || place == OBJ_MINVENT)
                    ? int32_t(uint32_t(o->worn_mask) & (WORN_ANY | WORN_BALL | WORN_CHAIN))
                    : int32_t(uint32_t(o->worn_mask) & (WORN_BALL | WORN_CHAIN));
            break;
        }
    }
    return false;
}

void unlink_from_pile(object *o) {
    if (o->place == OBJ_FLOOR && o->x >= 0 && o->x < COLNO && o->y >= 0 && o->y < ROWNO) {
        for (object **p = &level.object_grid[o->x][o->y]; *p; p = &(*p)->link.next_here) {
            if (*p == o) {
                *p = o->link.next_here;
                break;
            }
        }
    }
}

// Holds every object of the chain at *link, and what each holds, to the reader's rules: each
// mended or used up, contents where none can be and a chain that does not end cut, so that the
// chain written is one the reader takes. `records` counts what the level has written so far;
// `within` holds the containers the chain lies in.
void hold_chain(object **link, const held_chain &chain, int depth, int32_t &records,
                std::vector<object *> &within) {
    const char *where = chain.where;
    while (object *o = *link) {
        if (++records > MAX_CHAIN_RECORDS ||
            std::find(within.begin(), within.end(), o) != within.end()) {
            impossible("%s: a chain that does not end, cut after %d records", where, int(records));
            *link = nullptr; // what follows is the chain again, or more than a level holds
            return;
        }
        // (asked here first: nearly every object is one the reader takes as it is)
        const bool sound = object_record_fault(o) == object_fault::none &&
                           (!chain.place_read || o->place == chain.place);
        if (!sound && !mend_object(o, chain)) {
            *link = o->next;
            unlink_from_pile(o);
            o->next = nullptr;
            use_up_unwritable(o, chain.carrier, within);
            continue;
        }
        if (o->contents && (!holds_contents(o->kind) || depth >= MAX_CHAIN_DEPTH)) {
            impossible("%s: object %u (kind %d) holds what it cannot hold", where, unsigned(o->id),
                       int(o->kind));
            object *inside = o->contents;
            o->contents = nullptr;
            within.push_back(o);
            for (object *c = inside, *next; c; c = next) {
                next = c->next;
                if (std::find(within.begin(), within.end(), c) != within.end()) {
                    break;
                }
                c->next = nullptr;
                use_up_unwritable(c, nullptr, within);
            }
            within.pop_back();
        }
        if (o->contents) {
            within.push_back(o);
            hold_chain(&o->contents, {OBJ_CONTAINED, false, nullptr, where}, depth + 1, records,
                       within);
            within.pop_back();
        }
        link = &o->next;
    }
}

void hold_chain(object **link, const held_chain &chain, int depth, int32_t &records) {
    std::vector<object *> within;
    hold_chain(link, chain, depth, records, within);
}

// A floor object the reader would find off the map is put on it.
void place_floor_objects_on_map() {
    for (object *o = level.object_list, *next; o; o = next) {
        next = o->next;
        if (floor_object_on_map(o)) {
            continue;
        }
        impossible("savelev: object %u (kind %d) lies off the map at (%d, %d)", unsigned(o->id),
                   int(o->kind), int(o->x), int(o->y));
        unlink_from_pile(o);
        for (object **p = &level.object_list; *p; p = &(*p)->next) {
            if (*p == o) {
                *p = o->next;
                break;
            }
        }
        o->place = OBJ_FREE;
        o->next = nullptr;
        o->x = o->y = 0; // nothing of the square it never was on is touched
        rloco(o);
    }
}

// A monster that could not stay where it was goes elsewhere on the map, or leaves the level when
// no square takes it. False when it left.
bool relocate_monster(monster *m) {
    if (on_grid(m->x, m->y) && level.monster_grid[m->x][m->y] == m) {
        // the square is the other monster's, which the grid then shows there
        level.monster_grid[m->x][m->y] = nullptr;
        for (monster *o = level.monster_list; o; o = o->next) {
            if (o != m && o != u.steed && o->hp > 0 && !o->buried && o->x == m->x && o->y == m->y) {
                level.monster_grid[m->x][m->y] = o;
                break;
            }
        }
    }
    m->x = m->y = 0;
    if (rloc(m, true) && isok(m->x, m->y)) {
        return true;
    }
    mongone(m);
    return false;
}

// A monster of the level on a square the reader refuses (off the map, or taken by one before it
// in the chain) is told and placed elsewhere, or leaves the level when no square takes it. False
// when it left.
bool hold_monster_square(monster *m, square_set &taken) {
    for (int tries = 0; tries < 4; tries++) {
        const char *why = monster_square_fault(m, taken);
        if (!why) {
            return true;
        }
        impossible("savelev: monster %u (species %d) at (%d, %d): %s", unsigned(m->id),
                   int(m->species_number), int(m->x), int(m->y), why);
        if (!relocate_monster(m)) {
            return false;
        }
    }
    mongone(m);
    return false;
}

// The hero's steed among the monsters of the level, or null.
monster *steed_of_level() {
    if (!u.steed) {
        return nullptr;
    }
    int32_t walked = 0;
    for (monster *m = level.monster_list; m && ++walked <= MAX_CHAIN_RECORDS; m = m->next) {
        if (m == u.steed) {
            return m;
        }
    }
    return nullptr;
}

// Every monster of the level held to the reader's rules: one on a square the reader refuses is
// placed elsewhere; one whose record cannot be read back leaves the level, its pack dropped where
// it stood. What the reader takes is left as it is.
void hold_monsters(int32_t &records) {
    square_set taken;
    // The steed is under the hero, where no monster is moved to: its square is taken first, so
    // that another monster the reader would find there is the one placed elsewhere.
    monster *steed = steed_of_level();
    if (steed && steed->hp > 0 && monster_square_fault(steed, taken)) {
        impossible("savelev: the steed %u stands at (%d, %d), not under the hero at (%d, %d)",
                   unsigned(steed->id), int(steed->x), int(steed->y), int(u.x), int(u.y));
        steed->x = int8_t(u.x);
        steed->y = int8_t(u.y);
        (void)monster_square_fault(steed, taken);
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        if (++records > MAX_CHAIN_RECORDS) {
            impossible("savelev: a monster chain that does not end, cut after %d records",
                       int(MAX_CHAIN_RECORDS));
            m->next = nullptr;
            break;
        }
        // (a dead one is told below, with its record)
        const bool living = m->hp > 0;
        if (living && m != steed && !hold_monster_square(m, taken)) {
            continue;
        }
        if (living && !monster_hit_points_ok(m)) {
            impossible("savelev: monster %u (species %d) at (%d, %d) has %d hit points of %d at "
                       "most, and as many at most as it has",
                       unsigned(m->id), int(m->species_number), int(m->x), int(m->y), int(m->hp),
                       int(m->hp_max));
            m->hp_max = m->hp;
        }
        if (living && !believed_square_ok(m)) {
            impossible("savelev: monster %u (species %d) at (%d, %d) believes the hero is at "
                       "(%d, %d), off the map, and is taken to believe him where it stands",
                       unsigned(m->id), int(m->species_number), int(m->x), int(m->y),
                       int(m->believed_x), int(m->believed_y));
            m->believed_x = m->x;
            m->believed_y = m->y;
        }
        if (const char *why = monster_record_fault(m)) {
            impossible("savelev: monster %u (species %d) at (%d, %d): %s", unsigned(m->id),
                       int(m->species_number), int(m->x), int(m->y), why);
            // its pack stays on the level where the monster stood (off the map, it goes with it)
            while (isok(m->x, m->y) && m->inventory) {
                object *o = m->inventory;
                obj_extract_self(o);
                mon_lets_go(m, o);
                place_object(o, m->x, m->y);
            }
            mongone(m);
            continue;
        }
        hold_chain(&m->inventory, {OBJ_MINVENT, false, m, "savelev: a monster's pack"}, 1, records);
    }
    if (pending_removals) {
        dmonsfree();
    }
}

// Traps and shop damage the reader would refuse: told and taken away.
void hold_traps_and_damage() {
    for (trap *t = ftrap, *next; t; t = next) {
        next = t->next;
        if (!trap_record_ok(*t)) {
            impossible("savelev: a trap of kind %d at (%d, %d) that no level can hold",
                       int(t->kind), int(t->tx), int(t->ty));
            deltrap(t);
        }
    }
    square_set recorded;
    for (shop_damage **p = &level.damage_list; *p;) {
        shop_damage *d = *p;
        if (!damage_record_fits(*d, recorded)) {
            impossible("savelev: shop damage at (%d, %d) that no level can hold", int(d->x),
                       int(d->y));
            *p = d->next;
            delete d;
            continue;
        }
        p = &d->next;
    }
}

// The map's fixtures as the reader takes them: a staircase or a door off the grids is none; the
// corners of an arrival area are kept to the grids. (Each cell is held as the map is written.)
void hold_map_and_fixtures() {
    const struct {
        stairway *at;
        const char *name;
    } stairs[] = {{&upstair, "up stairs"},
                  {&dnstair, "down stairs"},
                  {&upladder, "up ladder"},
                  {&dnladder, "down ladder"},
                  {&sstairs, "branch stairs"}};
    for (const auto &s : stairs) {
        if (!on_grid(s.at->x, s.at->y)) {
            impossible("savelev: the %s off the map at (%d, %d)", s.name, int(s.at->x),
                       int(s.at->y));
            *s.at = stairway{};
        }
    }
    for (arrival_area *a : {&updest, &dndest}) {
        if (!area_ok(*a)) {
            impossible("savelev: the arrival area %s reaches off the map",
                       a == &updest ? "from below" : "from above");
            for (int8_t *x : {&a->low_x, &a->high_x, &a->inner_low_x, &a->inner_high_x}) {
                *x = int8_t(std::clamp<int>(*x, 0, COLNO - 1));
            }
            for (int8_t *y : {&a->low_y, &a->high_y, &a->inner_low_y, &a->inner_high_y}) {
                *y = int8_t(std::clamp<int>(*y, 0, ROWNO - 1));
            }
        }
    }
    for (int i = 0; i < DOORMAX; i++) {
        if (!on_grid(doors[i].x, doors[i].y)) {
            impossible("savelev: door %d off the map at (%d, %d)", i, int(doors[i].x),
                       int(doors[i].y));
            doors[i] = door_entry{};
        }
    }
}

} // namespace

void hold_cell_to_reader(int x, int y) {
    map_cell &c = level.cells[x][y];
    impossible("savelev: a map cell of unknown terrain %d at (%d, %d)", int(c.terrain), x, y);
    c.terrain = TER_ROOM;
}

namespace {

// The fruit chain as the save writer writes it (the entries of a number below 0 are not
// written): an entry of a number the table does not have, or beyond the count it has, is told
// and dropped (what is named by it is named as an unknown fruit), and a name that runs past its
// field is cut whole characters short of its end.
void hold_fruits_to_reader() {
    int n = 0;
    for (fruit_entry **pp = &ffruit; *pp;) {
        fruit_entry *f = *pp;
        if (f->fid < 0) {
            pp = &f->nextf;
            continue;
        }
        if (!std::memchr(f->fname, '\0', sizeof f->fname)) {
            impossible("savegamestate: the name of fruit %d runs past its field", f->fid);
            int end = int(sizeof f->fname) - 1;
            if (is_kanji2(f->fname, end)) {
                end--;
            }
            f->fname[end] = '\0';
        }
        // (the end of the chain takes the place after the last)
        if (!fruit_record_ok(*f) || !fruit_count_fits(n + 1)) {
            impossible("savegamestate: fruit %d (%s) has %s", f->fid, f->fname,
                       fruit_count_fits(n + 1) ? "a number the table does not have"
                                               : "no room in the table");
            *pp = f->nextf;
            std::free(f);
            continue;
        }
        n++;
        pp = &f->nextf;
    }
}

// A record of the game state as the save writer writes it: each rule of its reader that it
// breaks is told, naming what breaks it, and put right.
void hold_record_to_rules(std::span<const record_rule> rules, const char *record) {
    for (const record_rule &r : rules) {
        if (!r.holds()) {
            impossible("savegamestate: the %s of %s is out of its range and is put right", r.what,
                       record);
            r.put_right();
        }
    }
}

// The hero as the save writer writes him: his record held to its rules, his level one of the
// dungeons', and the monster holding him and his steed among the monsters of the level written
// with him (by its record: one let go of there is not looked into), or let go of.
void hold_hero_to_reader() {
    hold_record_to_rules(hero_rules(), "the hero");
    if (n_dgns > 0 && !hero_level_in_dungeons()) {
        impossible("savegamestate: the hero's level %d of dungeon %d is none of the dungeons'",
                   int(u.level_now.dlevel), int(u.level_now.dnum));
        u.level_now.dnum = int8_t(std::min<int>(u.level_now.dnum, n_dgns - 1));
        u.level_now.dlevel =
            int8_t(std::min<int>(u.level_now.dlevel, dungeons[u.level_now.dnum].level_count));
    }
    auto on_level = [](const monster *m) {
        for (const monster *o = level.monster_list; o; o = o->next) {
            if (o == m) {
                return true;
            }
        }
        return false;
    };
    if (u.holder && !on_level(u.holder)) {
        impossible("savegamestate: the monster holding the hero is not on his level and lets go");
        u.holder = nullptr;
        ustuck_id = 0;
    }
    if (u.steed && !on_level(u.steed)) {
        impossible("savegamestate: the hero's steed is not on his level and is let go of");
        u.steed = nullptr;
        usteed_id = 0;
    }
}

// The spell list as the save writer writes it: a row whose memory or level is out of range is
// told and kept to its range (the level its book teaches), and a row of no spellbook is told and
// dropped, the rows after it moving up.
void hold_spells_to_reader() {
    for (int i = 0; i < MAXSPELL;) {
        spell_slot &s = spl_book[i];
        if (spell_row_ok(s)) {
            i++;
            continue;
        }
        spell_slot mended = s;
        mended.retention = std::clamp<int32_t>(s.retention, 0, MAX_RETENTION);
        if (s.id > 0 && s.id < NUM_OBJECTS) {
            mended.level = int16_t(spell_level_of(s.id));
        }
        if (spell_row_ok(mended)) {
            impossible("savegamestate: spell %d (kind %d) of level %d remembered for %d turns is "
                       "kept to its ranges",
                       i, int(s.id), int(s.level), int(s.retention));
            s = mended;
            i++;
            continue;
        }
        impossible("savegamestate: spell %d is of kind %d, no spellbook, and is dropped", i,
                   int(s.id));
        std::memmove(&spl_book[i], &spl_book[i + 1], size_t(MAXSPELL - 1 - i) * sizeof(spell_slot));
        spl_book[MAXSPELL - 1] = spell_slot{};
    }
}

// The technique list as the save writer writes it: a technique whose counters are below nothing
// or whose sources name bits the list does not have is told and kept to its ranges, one in a slot
// that is not walked is told and moved to the first free slot that is, and one of no number of
// the table, known in an earlier slot or learnt from nowhere is told and dropped. (A technique
// moved down may meet one known twice that an earlier look passed: a second look drops it.)
void hold_techs_to_reader() {
    for (int look = 0; look < 2 && !tech_list_sound(tech_list); look++) {
        for (int i = 0; i < MAXTECH; i++) {
            if (tech_slot_sound(tech_list, i)) {
                continue;
            }
            const tech_slot t = tech_list[i];
            tech_slot mended = t;
            mended.timeout = std::max<int32_t>(t.timeout, 0);
            mended.in_use = std::max<int32_t>(t.in_use, 0);
            mended.source = t.source & (TECH_ALL_SOURCES | TECH_OUTSIDE_BASE);
            int at = i;
            for (int j = 0; i >= USED_TECH_SLOTS && j < USED_TECH_SLOTS; j++) {
                if (tech_list[j].id == 0) {
                    at = j;
                    break;
                }
            }
            tech_list[i] = tech_slot{};
            tech_list[at] = mended;
            if (at < USED_TECH_SLOTS && tech_slot_sound(tech_list, at)) {
                impossible("savegamestate: technique %d in slot %d (recharging %d, in use %d, "
                           "sources %X) is kept to its ranges in slot %d",
                           int(t.id), i, int(t.timeout), int(t.in_use), unsigned(t.source), at);
                continue;
            }
            tech_list[at] = tech_slot{};
            impossible("savegamestate: technique %d in slot %d (sources %X) is dropped: %s",
                       int(t.id), i, unsigned(t.source),
                       at >= USED_TECH_SLOTS ? "no slot that is walked is free"
                                             : "it is of no number of the table, known in an "
                                               "earlier slot or learnt from nowhere");
        }
    }
}

// The untold oracles as the save writer writes them: one at an offset before the start of its
// file is told and dropped, and the count is kept to what a file holds (the rest are told as if
// they had been).
void hold_oracles_to_reader() {
    if (oracle_cnt > 0 && !oracle_loc) {
        impossible("savegamestate: %d untold oracles with no offsets", int(oracle_cnt));
        oracle_cnt = 0;
    }
    if (oracle_cnt < 0) {
        impossible("savegamestate: %d untold oracles", int(oracle_cnt));
        oracle_cnt = 0;
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < oracle_cnt; i++) {
        if (!oracle_offset_ok(oracle_loc[i])) {
            impossible("savegamestate: untold oracle %d lies at offset %d, before its file", int(i),
                       int(oracle_loc[i]));
            continue;
        }
        oracle_loc[kept++] = oracle_loc[i];
    }
    if (!oracle_count_ok(kept)) {
        impossible("savegamestate: %d untold oracles, more than a file holds", int(kept));
        while (kept > 0 && !oracle_count_ok(kept)) {
            kept--;
        }
    }
    oracle_cnt = kept;
}

// The owner of a timer among what the level writer writes.
bool owner_on_this_level(int kind, uint32_t id) {
    const object *const chains[3] = {level.object_list, level.buried_object_list, billobjs};
    return level_holds_owner(kind, id, chains, level.monster_list);
}

// A light's owner kind as a timer's, whose owners are looked for in the same lists.
int owner_kind_of_light(int type) {
    return type == LS_MONSTER ? TIMER_MONSTER : TIMER_OBJECT;
}

bool light_owner_on_this_level(int type, uint32_t id) {
    return owner_on_this_level(owner_kind_of_light(type), id);
}

bool light_owner_in_game(int type, uint32_t id) {
    return game_holds_owner(owner_kind_of_light(type), id);
}

} // namespace

void hold_level_to_reader() {
    hold_map_and_fixtures();
    hold_rooms_to_reader();
    hold_engravings_to_reader();
    hold_regions_to_reader();
    int32_t records = 0;
    hold_monsters(records);
    hold_chain(&level.object_list, {OBJ_FLOOR, false, nullptr, "savelev: the floor"}, 0, records);
    place_floor_objects_on_map();
    hold_chain(&level.buried_object_list,
               {OBJ_BURIED, false, nullptr, "savelev: the buried objects"}, 0, records);
    hold_chain(&billobjs, {OBJ_ONBILL, false, nullptr, "savelev: the objects on a bill"}, 0,
               records);
    hold_traps_and_damage();
    // after the monsters: a worm let go above leaves its tail without it
    hold_worms_to_reader();
    // last: what was used up above took its timers with it
    hold_timers_to_reader(RANGE_LEVEL, owner_on_this_level, "savelev");
    hold_lights_to_reader(RANGE_LEVEL, light_owner_on_this_level, "savelev");
}

void hold_carried_to_reader() {
    int32_t records = 0;
    hold_chain(&invent, {OBJ_INVENT, true, nullptr, "savegamestate: the pack"}, 0, records);
    // each worn bit names a slot, and each slot holds one object
    uint32_t taken = 0;
    for (object *o = invent; o; o = o->next) {
        const uint32_t mask = uint32_t(o->worn_mask);
        const uint32_t wrong = worn_bits_astray(mask, taken);
        if (wrong) {
            impossible("savegamestate: object %u (kind %d) in the pack claims worn bits %X "
                       "of no slot or of another's",
                       unsigned(o->id), int(o->kind), unsigned(wrong));
            o->worn_mask = int32_t(mask & ~wrong);
        }
        taken |= uint32_t(o->worn_mask);
    }
    records = 0;
    hold_chain(&migrating_objs,
               {OBJ_MIGRATING, true, nullptr, "savegamestate: objects on their way"}, 0, records);
    records = 0;
    for (monster **p = &migrating_mons; *p;) {
        monster *m = *p;
        const char *why =
            ++records > MAX_CHAIN_RECORDS ? "a chain that does not end" : monster_record_fault(m);
        if (why) {
            impossible("savegamestate: monster %u (species %d) on its way to another level: %s",
                       unsigned(m->id), int(m->species_number), why);
            if (records > MAX_CHAIN_RECORDS) {
                *p = nullptr;
                break;
            }
            *p = m->next;
            let_go_of_migrating(m);
            continue;
        }
        hold_chain(&m->inventory, {OBJ_MINVENT, false, m, "savegamestate: a monster's pack"}, 1,
                   records);
        p = &m->next;
    }
    hold_fruits_to_reader();
    hold_record_to_rules(flags_rules(), "the flags");
    hold_hero_to_reader();
    hold_spells_to_reader();
    hold_techs_to_reader();
    hold_oracles_to_reader();
    // last: what was used up above took its timers with it
    hold_timers_to_reader(RANGE_GLOBAL, game_holds_owner, "savegamestate");
    hold_lights_to_reader(RANGE_GLOBAL, light_owner_in_game, "savegamestate");
}

void hold_bc_to_reader() {
    // an engulfed hero's ball and chain are off the map, to be laid at his feet for the save
    if (!uball || !uchain || u_swallowed() || punishment_sound()) {
        return;
    }
    impossible("dosave: the ball at (%d, %d) and the chain at (%d, %d) are out of reach of each "
               "other or of the hero at (%d, %d), and are laid at his feet",
               int(uball->x), int(uball->y), int(uchain->x), int(uchain->y), int(u.x), int(u.y));
    // as on a teleport: the chain under the hero, and the ball too unless he carries it
    unplacebc();
    placebc();
}
