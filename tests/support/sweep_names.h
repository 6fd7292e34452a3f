// The names the random-key sweep types at the debug prompts, from the game's own tables: every
// object kind by its name and its appearance, and every species, each in English and in
// Japanese, in the game's code (EUC-JP). The sweep's key drawer writes them out as UTF-8.
#pragma once

#include <cstring>
#include <string>

#include "display/jtrns.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"
#include "support/english_names.h"
#include "support/random_keys.h"

namespace test_support {

// Whether a name can stand as a line of a key script that types it: one that is no key of the
// script's own spelling (a space, a control or a byte, a BIOS key, a command word).
inline bool typed_as_text(const std::string &name) {
    if (name.empty() || name == "sp" || name == "hangup" || name[0] == '^' ||
        name.find(':') != std::string::npos || name.rfind("0x", 0) == 0 ||
        name.rfind("0X", 0) == 0 || name.rfind("pause ", 0) == 0 || name.rfind("await ", 0) == 0) {
        return false;
    }
    return true;
}

// Every object name and appearance as a wish is typed (english_object_names), then the
// Japanese of each; every species name, then its Japanese. A Japanese name the table lacks
// (the English comes back) is not repeated.
inline typed_names sweep_typed_names() {
    typed_names names;
    auto add = [](std::vector<std::string> &to, const std::string &name) {
        if (typed_as_text(name)) {
            to.push_back(name);
        }
    };
    for (const english_name &n : english_object_names()) {
        add(names.objects, n.one);
    }
    for (int kind = 1; kind < NUM_OBJECTS; kind++) {
        const int sym = objclass_to_sym(shipped_objects[kind].class_code);
        for (const char *english : {obj_descr[shipped_objects[kind].name_index].name,
                                    obj_descr[shipped_objects[kind].descr_index].descr}) {
            if (english == nullptr) {
                continue;
            }
            const char *japanese = jtrns_obj(sym, english);
            if (std::strcmp(japanese, english) != 0) {
                add(names.objects, japanese);
            }
        }
    }
    for (int pm = 0; pm < NUM_SPECIES; pm++) {
        const char *english = mons[pm].mname;
        add(names.monsters, english);
        const char *japanese = jtrns_mon(english);
        if (std::strcmp(japanese, english) != 0) {
            add(names.monsters, japanese);
        }
    }
    return names;
}

} // namespace test_support
