// The score record and log: entries, the top list, and corpses named after former players.
#pragma once

#include <cstdio>

struct object;

constexpr int TT_NAME_LEN = 10;   // bytes of a player's name in an entry
constexpr int TT_DEATH_LEN = 100; // bytes of the death text
constexpr int TT_ENTRYMAX = 100;  // entries the record keeps
constexpr int TT_CONDUCT_UNKNOWN = 4095;

// One entry of "record" and "logfile".
struct toptenentry {
    toptenentry *tt_next;
    long points;
    int deathdnum, deathlev, maxlvl, hp, maxhp, deaths;
    int ver_major, ver_minor, patchlevel;
    long deathdate, birthdate;
    int uid;
    char plrole[4], plrace[4], plgend[4], plalign[4];
    char name[TT_NAME_LEN + 1];
    char death[TT_DEATH_LEN + 1];
    int conduct;
};

// Builds the ending game's entry, logs it, merges it into the record and shows the list.
void topten(int how);
// Reads one line into the entry; points 0 marks the end of the list (the end of the file, or a
// line that does not read whole: what follows it is not trusted).
void readentry(FILE *rfile, toptenentry *tt);
void writeentry(FILE *rfile, const toptenentry *tt);
// The text of one listed entry as it is printed, its lines separated by '\n'.
void format_entry(int rank, const toptenentry *t1, char *out, size_t size);
// The -s listing of the score record.
void prscore(int argc, char **argv);
// Names the corpse or statue after a former player of the score record; null when none is
// taken.
object *tt_oname(object *obj);
