// Packs files into one data library: a text directory (a header line of five numbers, then one
// line a member with its handling character, name and offset) followed by the members' bytes,
// in directory order and without gaps.
//
//   librarian <library> [<member>=<file> ...]
//
// Every library also holds a member named after its own file (holding that name), so that the
// game knows one library put in the place of the other.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <strings.h>
#include <vector>

namespace {

constexpr int DIRECTORY_REVISION = 1;
constexpr size_t MAX_NAME = 200; // keeps every directory line well inside the reader's limit

struct member {
    std::string name;
    std::string bytes;
};

bool read_file(const std::string &path, std::string &out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool valid_name(const std::string &name) {
    if (name.empty() || name.size() > MAX_NAME) {
        return false;
    }
    for (unsigned char c : name) {
        if (c <= ' ' || c == 0x7F) {
            return false;
        }
    }
    return true;
}

// The directory for the members when the first member starts at `start`.
std::string directory(const std::vector<member> &members, long start) {
    long strsize = 0;
    for (const auto &m : members) {
        strsize += static_cast<long>(m.name.size()) + 1;
    }
    long offset = start;
    std::string body;
    for (const auto &m : members) {
        body += "n" + m.name + " " + std::to_string(offset) + "\n";
        offset += static_cast<long>(m.bytes.size());
    }
    std::string header = std::to_string(DIRECTORY_REVISION) + " " + std::to_string(members.size()) +
                         " " + std::to_string(strsize) + " " + std::to_string(start) + " " +
                         std::to_string(offset) + "\n";
    return header + body;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s <library> [<member>=<file> ...]\n", argv[0]);
        return 2;
    }
    std::vector<member> members;
    for (int i = 2; i < argc; ++i) {
        const char *eq = strchr(argv[i], '=');
        if (!eq) {
            fprintf(stderr, "%s: expected <member>=<file>, got %s\n", argv[0], argv[i]);
            return 2;
        }
        member m;
        m.name.assign(argv[i], static_cast<size_t>(eq - argv[i]));
        if (!valid_name(m.name)) {
            fprintf(stderr, "%s: bad member name \"%s\"\n", argv[0], m.name.c_str());
            return 2;
        }
        for (const auto &other : members) {
            if (strcasecmp(other.name.c_str(), m.name.c_str()) == 0) {
                fprintf(stderr, "%s: member \"%s\" given twice\n", argv[0], m.name.c_str());
                return 2;
            }
        }
        if (!read_file(eq + 1, m.bytes)) {
            fprintf(stderr, "%s: cannot read %s\n", argv[0], eq + 1);
            return 1;
        }
        members.push_back(std::move(m));
    }
    std::string own = argv[1];
    own = own.substr(own.find_last_of('/') == std::string::npos ? 0 : own.find_last_of('/') + 1);
    bool named = false;
    for (const auto &m : members) {
        named = named || strcasecmp(m.name.c_str(), own.c_str()) == 0;
    }
    if (!named && valid_name(own)) {
        members.push_back({own, own + "\n"});
    }
    // The offsets are written in decimal inside the directory they point past, so the
    // directory's length is found by trying until it stops changing.
    long start = 0;
    std::string dir;
    for (;;) {
        dir = directory(members, start);
        if (static_cast<long>(dir.size()) == start) {
            break;
        }
        start = static_cast<long>(dir.size());
    }
    std::string tmp = std::string(argv[1]) + ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << dir;
        for (const auto &m : members) {
            out << m.bytes;
        }
        out.close();
        if (!out) {
            fprintf(stderr, "%s: cannot write %s\n", argv[0], tmp.c_str());
            std::remove(tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        fprintf(stderr, "%s: cannot rename %s to %s\n", argv[0], tmp.c_str(), argv[1]);
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
