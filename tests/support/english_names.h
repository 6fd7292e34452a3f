// The English names of the object table as a person types them for one object and for many:
// every kind's name and appearance, with the class word a bare name is read with in front
// ("potion of healing", "brown potion", "scroll labeled KIRJE"), and their plurals as English
// writes them.
#pragma once

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/objects.h"

namespace test_support {

// The plural of one English word, as a person writes it.
inline std::string english_plural_word(const std::string &word) {
    if (word.empty()) {
        return word;
    }
    std::string lower;
    for (char c : word) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto ends = [&lower](const std::string &end) {
        return lower.size() >= end.size() &&
               lower.compare(lower.size() - end.size(), end.size(), end) == 0;
    };
    for (const char *same : {"boots", "gloves", "gauntlets", "shoes", "scales", "lenses"}) {
        if (ends(same)) {
            return word;
        }
    }
    struct irregular {
        const char *one, *many;
    };
    for (const irregular &r :
         {irregular{"tooth", "teeth"}, irregular{"knife", "knives"}, irregular{"staff", "staves"},
          irregular{"leaf", "leaves"}, irregular{"candelabrum", "candelabra"}}) {
        const std::string one = r.one;
        if (ends(one)) {
            std::string many = word.substr(0, word.size() - one.size()) + r.many;
            many[0] = word[0] == lower[0] ? many[0] : static_cast<char>(std::toupper(many[0]));
            return many;
        }
    }
    for (const char *end : {"s", "x", "z", "ch", "sh"}) {
        if (ends(end)) {
            return word + "es";
        }
    }
    if (lower.size() > 1 && ends("y") && !std::strchr("aeiou", lower[lower.size() - 2])) {
        return word.substr(0, word.size() - 1) + "ies";
    }
    return word + "s";
}

// The plural of a name: its head word (the last before " of ", " from ", " versus ", " de " or
// " labeled ", else the last word) made plural.
inline std::string english_plural(const std::string &name) {
    size_t end = name.size();
    for (const char *join : {" of ", " from ", " versus ", " de ", " labeled "}) {
        size_t at = name.find(join);
        if (at != std::string::npos && at < end) {
            end = at;
        }
    }
    size_t space = end == 0 ? std::string::npos : name.rfind(' ', end - 1);
    size_t start = space == std::string::npos ? 0 : space + 1;
    return name.substr(0, start) + english_plural_word(name.substr(start, end - start)) +
           name.substr(end);
}

// The class word a bare name of the class is read with ("potion" of "potion of healing"), or
// null for a class whose names stand alone.
inline const char *bare_name_class_word(int cls) {
    switch (cls) {
    case RING_CLASS:
        return "ring";
    case POTION_CLASS:
        return "potion";
    case SCROLL_CLASS:
        return "scroll";
    case SPBOOK_CLASS:
        return "spellbook";
    case WAND_CLASS:
        return "wand";
    default:
        return nullptr;
    }
}

struct english_name {
    int kind;
    bool appearance; // the kind's appearance, not its actual name
    std::string one; // as typed for one object
};

// Every name and appearance of the shipped object table, as typed for one object.
inline std::vector<english_name> english_object_names() {
    std::vector<english_name> names;
    for (int kind = 1; kind < NUM_OBJECTS; kind++) {
        const int cls = shipped_objects[kind].class_code;
        const char *name = obj_descr[shipped_objects[kind].name_index].name;
        const char *appearance = obj_descr[shipped_objects[kind].descr_index].descr;
        const char *word = bare_name_class_word(cls);
        if (name) {
            names.push_back({kind, false, word ? std::string(word) + " of " + name : name});
        }
        if (appearance) {
            std::string one = appearance;
            if (cls == SCROLL_CLASS) {
                one = std::string("scroll labeled ") + appearance;
            } else if (word) {
                one += std::string(" ") + word;
            } else if (cls == AMULET_CLASS) {
                one += " amulet";
            } else if (cls == GEM_CLASS) {
                one += " gem";
            }
            names.push_back({kind, true, one});
        }
    }
    return names;
}

} // namespace test_support
