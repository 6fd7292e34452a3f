// The bytes of a data library as any builder must lay them out: a text directory whose offsets
// point past itself, then the members in order without gaps.
#pragma once

#include <string>
#include <vector>

struct library_member {
    std::string name;
    std::string bytes;
};

inline std::string make_library(const std::vector<library_member> &members, int revision = 1) {
    long start = 0;
    std::string dir;
    for (;;) {
        long names = 0;
        for (const auto &m : members) {
            names += static_cast<long>(m.name.size()) + 1;
        }
        long offset = start;
        std::string body;
        for (const auto &m : members) {
            body += "n" + m.name + " " + std::to_string(offset) + "\n";
            offset += static_cast<long>(m.bytes.size());
        }
        dir = std::to_string(revision) + " " + std::to_string(members.size()) + " " +
              std::to_string(names) + " " + std::to_string(start) + " " + std::to_string(offset) +
              "\n" + body;
        if (static_cast<long>(dir.size()) == start) {
            break;
        }
        start = static_cast<long>(dir.size());
    }
    for (const auto &m : members) {
        dir += m.bytes;
    }
    return dir;
}
