// The bytes of a data library as any builder must lay them out: a text directory whose offsets
// point past itself, then the members in order without gaps.
#pragma once

#include <sstream>
#include <string>
#include <utility>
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

// The members of a data library as the librarian laid them out.
inline std::vector<library_member> members_of(const std::string &lib) {
    std::istringstream in(lib);
    long revision = 0, count = 0, names = 0, start = 0, end = 0;
    in >> revision >> count >> names >> start >> end;
    std::vector<std::pair<std::string, long>> dir;
    for (long i = 0; i < count; i++) {
        std::string name;
        long offset = 0;
        in >> name >> offset;
        dir.emplace_back(name.substr(1), offset);
    }
    std::vector<library_member> out;
    for (size_t i = 0; i < dir.size(); i++) {
        const long next = i + 1 < dir.size() ? dir[i + 1].second : end;
        out.push_back(
            {dir[i].first, lib.substr(size_t(dir[i].second), size_t(next - dir[i].second))});
    }
    return out;
}
