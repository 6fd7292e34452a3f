// Compiles the dungeon description (dat/dungeon.txt) into the binary "dungeon" file that the
// game reads when it builds the dungeon structure of a new game.
//
// usage: dgn_comp <dungeon.txt> <dungeon>
//
// The source is line based; '#' starts a comment. Each line is a keyword and key=value words,
// values with blanks in double quotes:
//   dungeon name="..." letter=D levels=N [random=N] [proto=NAME] [chance=PCT] [align=A]
//           [hellish] [mazelike] [roguelike]
//   level   name=NAME base=N [range=N] [chance=PCT] [variants=N] [chain=LEVEL] [letter=C]
//           [align=A] [town] [hellish] [mazelike] [roguelike]
//   branch  to="DUNGEON" base=N [range=N] [chain=LEVEL] type=stairs|noup|nodown|portal [up]
//           [entry=N]
// A level or branch belongs to the dungeon above it. `chain` names a level of the same dungeon
// declared earlier; base then counts from it. Alignments: none, chaotic, neutral, lawful.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "persist/version.h"

namespace {

struct LevelDesc {
    std::string name;
    int base = 0, range = 0, chance = 100, variants = 0, chain = -1, flags = 0;
    char letter = 0;
};

struct BranchDesc {
    std::string to;
    int base = 0, range = 0, chain = -1, type = 0, up = 0, entry = 0;
};

struct DungeonDesc {
    std::string name, proto;
    int levels = 0, random = 0, flags = 0, chance = 0;
    char letter = 0;
    std::vector<LevelDesc> lev;
    std::vector<BranchDesc> br;
};

[[noreturn]] void fail(const std::string &file, int line, const std::string &what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
    std::exit(1);
}

// Splits a line into words; a double-quoted value keeps its blanks.
std::vector<std::string> words(const std::string &line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) {
                out.push_back(cur);
            }
            cur.clear();
            any = false;
        } else if (!quoted && c == '#') {
            break;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) {
        out.push_back(cur);
    }
    return out;
}

int align_bits(const std::string &a) {
    if (a == "none") {
        return 0;
    }
    if (a == "chaotic") {
        return 1 << 4;
    }
    if (a == "neutral") {
        return 2 << 4;
    }
    if (a == "lawful") {
        return 4 << 4;
    }
    return -1;
}

void put16(std::string &out, int v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(std::string &out, int64_t v) {
    for (int i = 0; i < 4; i++) {
        out += char((v >> (8 * i)) & 0xFF);
    }
}

void putname(std::string &out, const std::string &s, size_t width) {
    std::string f = s.substr(0, width - 1);
    f.resize(width, '\0');
    out += f;
}

// One line of the description while it is read: its key=value words, taken out one by one so
// that any left over can be named, and its bare words.
struct SourceLine {
    const std::string &file;
    int number;
    std::map<std::string, std::string> kv;
    std::vector<std::string> bare;
};

SourceLine split_line(const std::string &file, int number, const std::vector<std::string> &w) {
    SourceLine s{file, number, {}, {}};
    for (size_t i = 1; i < w.size(); i++) {
        auto eq = w[i].find('=');
        if (eq == std::string::npos) {
            s.bare.push_back(w[i]);
        } else {
            s.kv[w[i].substr(0, eq)] = w[i].substr(eq + 1);
        }
    }
    return s;
}

int take_number(SourceLine &s, const char *key, int def) {
    auto it = s.kv.find(key);
    if (it == s.kv.end()) {
        return def;
    }
    char *end;
    long v = std::strtol(it->second.c_str(), &end, 10);
    if (*end || it->second.empty()) {
        fail(s.file, s.number, std::string("bad number for ") + key);
    }
    s.kv.erase(it);
    return int(v);
}

std::string take_text(SourceLine &s, const char *key, bool required) {
    auto it = s.kv.find(key);
    if (it == s.kv.end()) {
        if (required) {
            fail(s.file, s.number, std::string("missing ") + key);
        }
        return std::string();
    }
    std::string v = it->second;
    s.kv.erase(it);
    return v;
}

int take_flags(SourceLine &s, bool town_ok) {
    int f = 0;
    for (auto &b : s.bare) {
        if (b == "town" && town_ok) {
            f |= 1;
        } else if (b == "hellish") {
            f |= 2;
        } else if (b == "mazelike") {
            f |= 4;
        } else if (b == "roguelike") {
            f |= 8;
        } else if (b != "up") {
            fail(s.file, s.number, "unknown word " + b);
        }
    }
    std::string a = take_text(s, "align", false);
    if (!a.empty()) {
        int ab = align_bits(a);
        if (ab < 0) {
            fail(s.file, s.number, "unknown alignment " + a);
        }
        f |= ab;
    }
    return f;
}

char take_letter(SourceLine &s, bool required) {
    std::string l = take_text(s, "letter", required);
    if (l.size() > 1) {
        fail(s.file, s.number, "a bones letter is one character");
    }
    return l.empty() ? char(0) : l[0];
}

// The words are taken in this order so that a line with several faults names the same one
// each time.
void read_dungeon(SourceLine &s, std::vector<DungeonDesc> &dgn) {
    DungeonDesc d;
    d.name = take_text(s, "name", true);
    if (d.name.size() > 23) {
        fail(s.file, s.number, "dungeon name longer than 23 characters");
    }
    d.letter = take_letter(s, true);
    d.levels = take_number(s, "levels", 0);
    d.random = take_number(s, "random", 0);
    d.proto = take_text(s, "proto", false);
    if (d.proto.size() > 14) {
        fail(s.file, s.number, "prototype name longer than 14 characters");
    }
    d.chance = take_number(s, "chance", 0);
    d.flags = take_flags(s, false);
    if (d.levels < 1 || d.levels + (d.random ? d.random - 1 : 0) > 50) {
        fail(s.file, s.number, "a dungeon has 1 to 50 levels");
    }
    dgn.push_back(d);
}

int read_chain(SourceLine &s, const DungeonDesc &d) {
    int chain = -1;
    std::string cname = take_text(s, "chain", false);
    if (!cname.empty()) {
        for (size_t k = 0; k < d.lev.size(); k++) {
            if (d.lev[k].name == cname) {
                chain = int(k);
            }
        }
        if (chain < 0) {
            fail(s.file, s.number, "chain names no earlier level of this dungeon: " + cname);
        }
    }
    return chain;
}

void read_level(SourceLine &s, DungeonDesc &d, int chain) {
    LevelDesc l;
    l.name = take_text(s, "name", true);
    if (l.name.size() > 14) {
        fail(s.file, s.number, "level name longer than 14 characters");
    }
    l.base = take_number(s, "base", 0);
    l.range = take_number(s, "range", 0);
    l.chance = take_number(s, "chance", 100);
    l.variants = take_number(s, "variants", 0);
    l.letter = take_letter(s, false);
    l.chain = chain;
    l.flags = take_flags(s, true);
    d.lev.push_back(l);
}

void read_branch(SourceLine &s, DungeonDesc &d, int chain) {
    BranchDesc b;
    b.to = take_text(s, "to", true);
    b.base = take_number(s, "base", 0);
    b.range = take_number(s, "range", 0);
    b.entry = take_number(s, "entry", 0);
    b.chain = chain;
    std::string t = take_text(s, "type", false);
    b.type = t.empty() || t == "stairs" ? 0
             : t == "noup"              ? 1
             : t == "nodown"            ? 2
             : t == "portal"            ? 3
                                        : -1;
    if (b.type < 0) {
        fail(s.file, s.number, "unknown branch type " + t);
    }
    for (auto &x : s.bare) {
        if (x == "up") {
            b.up = 1;
        } else {
            fail(s.file, s.number, "unknown word " + x);
        }
    }
    d.br.push_back(b);
}

// The dungeons as read, and how many lines were read (a fault found after the last line is
// reported at it).
struct Description {
    std::vector<DungeonDesc> dungeons;
    int lines = 0;
};

Description read_description(const std::string &src, std::ifstream &in) {
    Description desc;
    std::vector<DungeonDesc> &dgn = desc.dungeons;
    std::string line;
    while (std::getline(in, line)) {
        desc.lines++;
        auto w = words(line);
        if (w.empty()) {
            continue;
        }
        SourceLine s = split_line(src, desc.lines, w);
        if (w[0] == "dungeon") {
            read_dungeon(s, dgn);
        } else if (w[0] == "level" || w[0] == "branch") {
            if (dgn.empty()) {
                fail(src, s.number, "no dungeon above this line");
            }
            // The chain is looked up before the level itself is added, so a level cannot
            // chain to itself.
            int chain = read_chain(s, dgn.back());
            if (w[0] == "level") {
                read_level(s, dgn.back(), chain);
            } else {
                read_branch(s, dgn.back(), chain);
            }
        } else {
            fail(src, s.number, "unknown keyword " + w[0]);
        }
        if (!s.kv.empty()) {
            fail(src, s.number, "unknown key " + s.kv.begin()->first);
        }
    }
    return desc;
}

// Checks the game's loader makes too, so that a bad description fails here and not in play.
void check_description(const std::string &src, const Description &desc) {
    const std::vector<DungeonDesc> &dgn = desc.dungeons;
    if (dgn.empty() || dgn.size() > 31) {
        fail(src, desc.lines, "the description holds 1 to 31 dungeons");
    }
    size_t nlev = 0, nbr = 0, ledgers = 0;
    bool optional_seen = false;
    for (size_t i = 0; i < dgn.size(); i++) {
        const DungeonDesc &d = dgn[i];
        ledgers += size_t(d.levels + (d.random ? d.random - 1 : 0));
        // A chain is an index into the loader's table of the descriptions kept so far, so an
        // optional dungeon with levels ahead of a chaining dungeon would shift every index.
        bool chains = false;
        for (auto &l : d.lev) {
            chains |= l.chain >= 0;
        }
        for (auto &b : d.br) {
            chains |= b.chain >= 0;
        }
        if (chains && optional_seen) {
            fail(src, 0, "dungeon \"" + d.name + "\" chains after an optional dungeon");
        }
        if (d.chance != 0 && !d.lev.empty()) {
            optional_seen = true;
        }
        if (i > 0) {
            bool reached = false;
            for (size_t j = 0; j < i && !reached; j++) {
                for (auto &b : dgn[j].br) {
                    reached |= b.to == d.name;
                }
            }
            if (!reached) {
                fail(src, 0, "no earlier branch leads to \"" + d.name + "\"");
            }
        }
        nlev += d.lev.size();
        nbr += d.br.size();
    }
    if (nlev > 99 || nbr > 32 || ledgers > 127) {
        fail(src, 0, "too many special levels, branches or levels");
    }
}

std::string encode_description(const std::vector<DungeonDesc> &dgn) {
    std::string out;
    unsigned char stamp[16];
    const uint32_t words4[4] = {VERSION_WORD, FEATURE_WORD, CONFIG_WORD1, CONFIG_WORD2};
    for (int i = 0; i < 4; i++) {
        for (int b = 0; b < 4; b++) {
            stamp[i * 4 + b] = uint8_t(words4[i] >> (8 * b));
        }
    }
    out.append(reinterpret_cast<char *>(stamp), 16);
    put32(out, int64_t(dgn.size()));
    int kept_before = 0; // level descriptions of the dungeons above, for chain indexes
    for (const DungeonDesc &d : dgn) {
        putname(out, d.name, 24);
        putname(out, d.proto, 24);
        put16(out, d.levels);
        put16(out, d.random);
        put32(out, d.flags);
        put32(out, d.chance);
        put32(out, int64_t(d.lev.size()));
        put32(out, int64_t(d.br.size()));
        out += d.letter;
        out.append(3, '\0');
        for (const LevelDesc &l : d.lev) {
            putname(out, l.name, 24);
            put16(out, l.base);
            put16(out, l.range);
            put32(out, l.chance);
            put32(out, l.variants);
            put32(out, l.chain < 0 ? -1 : kept_before + l.chain);
            put32(out, l.flags);
            out += l.letter;
            out.append(3, '\0');
        }
        for (const BranchDesc &b : d.br) {
            putname(out, b.to, 24);
            put16(out, b.base);
            put16(out, b.range);
            put32(out, b.chain < 0 ? -1 : kept_before + b.chain);
            put32(out, b.type);
            put32(out, b.up);
            put32(out, b.entry);
        }
        kept_before += int(d.lev.size());
    }
    return out;
}

bool write_file(const char *path, const std::string &out) {
    std::FILE *f = std::fopen(path, "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
        std::perror(path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s dungeon.txt dungeon\n", argv[0]);
        return 2;
    }
    std::string src = argv[1];
    std::ifstream in(src);
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    Description desc = read_description(src, in);
    check_description(src, desc);
    return write_file(argv[2], encode_description(desc.dungeons)) ? 0 : 1;
}
