// The reset between tests puts back every writable global the game headers declare: the list
// of globals it keeps is checked against the headers, not kept by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/hero.h"
#include "support/game_state.h"

namespace {

const char *const game_dirs[] = {"core",   "display", "dungeon", "persist", "hero",    "monsters",
                                 "combat", "magic",   "terrain", "society", "platform"};

// Globals the reset does not copy back byte for byte but puts back another way.
const std::set<std::string> restored_otherwise = {
    // the kits and the Priest's skills have no size in their header: reset_kits puts them back
    "Archeologist",
    "Barbarian",
    "Cave_man",
    "Flame_Mage",
    "Healer",
    "Ice_Mage",
    "Knight",
    "Monk",
    "Necromancer",
    "Priest",
    "Ranger",
    "Rogue",
    "Samurai",
    "Tourist",
    "UndeadSlayer",
    "Valkyrie",
    "Wizard",
    "Yeoman",
    "Tinopener",
    "Lamp",
    "Magicmarker",
    "Torch",
    "Leash",
    "Towel",
    "Blindfold",
    "Instrument",
    "Xtra_food",
    "Wishing",
    "Skill_P",
    // a growing list, emptied by the reset
    "lregions",
};

std::string strip_comment(const std::string &line) {
    size_t at = line.find("//");
    return at == std::string::npos ? line : line.substr(0, at);
}

// The names an `extern` declaration makes writable: every declarator of a declaration that is
// not of a constant (a pointer to constant text is itself writable).
std::vector<std::string> declared_names(std::string decl) {
    std::vector<std::string> names;
    decl = std::regex_replace(decl, std::regex(R"(^\s*extern\s+)"), "");
    decl = std::regex_replace(decl, std::regex(R"(;\s*$)"), "");
    if (decl.rfind("\"C\"", 0) == 0) {
        return names;
    }
    bool leading_const = decl.rfind("const ", 0) == 0 || decl.rfind("constexpr ", 0) == 0;
    // declarators split at the commas outside brackets and parentheses
    std::vector<std::string> parts;
    int depth = 0;
    std::string cur;
    for (char c : decl) {
        if (c == '(' || c == '[' || c == '<' || c == '{') {
            depth++;
        } else if (c == ')' || c == ']' || c == '>' || c == '}') {
            depth--;
        }
        if (c == ',' && depth == 0) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    for (std::string part : parts) {
        part = std::regex_replace(part, std::regex(R"(\[[^\]]*\])"), "");
        part = std::regex_replace(part, std::regex(R"(=.*$)"), "");
        std::smatch m;
        bool pointer_itself_const = std::regex_search(part, std::regex(R"(\*\s*const\b)"));
        bool pointer = part.find('*') != std::string::npos;
        if (leading_const && (!pointer || pointer_itself_const)) {
            continue;
        }
        if (pointer_itself_const) {
            continue;
        }
        if (std::regex_search(part, m, std::regex(R"(\(\s*\*\s*(\w+)\s*\))"))) {
            names.push_back(m[1]);
        } else if (std::regex_search(part, m, std::regex(R"((\w+)\s*$)"))) {
            names.push_back(m[1]);
        }
    }
    return names;
}

// Every writable global the game headers declare, with the header that declares it.
std::map<std::string, std::string> header_globals() {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> found;
    for (const char *dir : game_dirs) {
        for (const auto &entry : fs::directory_iterator(fs::path(MORVANE_SOURCE_DIR) / dir)) {
            if (entry.path().extension() != ".h") {
                continue;
            }
            std::ifstream in(entry.path());
            std::string line, decl;
            while (std::getline(in, line)) {
                line = strip_comment(line);
                if (decl.empty() && !std::regex_search(line, std::regex(R"(^\s*extern\s)"))) {
                    continue;
                }
                decl += line;
                if (line.find(';') == std::string::npos) {
                    continue; // a declaration over several lines
                }
                for (const std::string &name : declared_names(decl)) {
                    found[name] = std::string(dir) + "/" + entry.path().filename().string();
                }
                decl.clear();
            }
        }
    }
    return found;
}

struct symbol {
    uintptr_t address;
    size_t size;
};

// The data symbols of this test program, as its symbol table gives them.
std::map<std::string, symbol> data_symbols() {
    std::map<std::string, symbol> table;
    std::error_code ec;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    FILE *nm = popen(("nm -S --defined-only '" + self + "' 2>/dev/null").c_str(), "r");
    if (!nm) {
        return table;
    }
    char line[1024];
    while (std::fgets(line, sizeof line, nm)) {
        std::istringstream fields(line);
        std::string address, size, type, name;
        if (!(fields >> address >> size >> type >> name)) {
            continue; // a symbol without a size
        }
        if (type == "B" || type == "D" || type == "b" || type == "d" || type == "V" ||
            type == "u") {
            table[name] = {std::stoull(address, nullptr, 16), std::stoull(size, nullptr, 16)};
        }
    }
    pclose(nm);
    return table;
}

TEST(ResetList, TheHeaderReaderFindsEveryKindOfDeclaration) {
    struct row {
        const char *decl;
        std::vector<std::string> names;
    };
    const row rows[] = {
        {"extern int phead, ptail;", {"phead", "ptail"}},
        {"extern char *fqn_prefix[PREFIX_COUNT];", {"fqn_prefix"}},
        {"extern int (*occupation)();", {"occupation"}},
        {"extern const char *help_menu_items[];", {"help_menu_items"}},
        {"extern const species mons[NUM_SPECIES + 1];", {}},
        {"extern const char *const names[3];", {}},
        {"extern \"C\" int main_entry();", {}},
        {"extern std::array<int, 4> counts;", {"counts"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.decl);
        EXPECT_EQ(declared_names(r.decl), r.names);
    }
}

TEST(ResetList, EveryWritableGlobalTheHeadersDeclareIsPutBack) {
    test_support::record_globals();
    std::map<std::string, symbol> symbols = data_symbols();
    ASSERT_TRUE(symbols.count("u")) << "nm cannot read the test program's symbols";
    // the program is loaded away from the addresses its file gives
    uintptr_t bias = reinterpret_cast<uintptr_t>(&u) - symbols["u"].address;
    std::map<std::string, std::string> globals = header_globals();
    ASSERT_GT(globals.size(), 100u);
    std::set<std::string> missing;
    for (const auto &[name, header] : globals) {
        auto sym = symbols.find(name);
        if (sym == symbols.end() || restored_otherwise.count(name)) {
            continue; // declared but not defined in the game, or put back another way
        }
        const void *at = reinterpret_cast<const void *>(sym->second.address + bias);
        if (!test_support::restored_by_reset(at, sym->second.size)) {
            missing.insert(name + " (" + header + ")");
        }
    }
    std::string list;
    for (const std::string &m : missing) {
        list += "\n  " + m;
    }
    EXPECT_TRUE(missing.empty()) << "reset_game_state does not put back:" << list;
}

} // namespace
