// Scrambles a text file line by line with the game's xcrypt, as the game unscrambles the lines
// it reads; newlines stay as they are.
//
//   scrambler <input> <output>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/xcrypt.h"

int main(int argc, char **argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s <input> <output>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find('\0') != std::string::npos) {
        fprintf(stderr, "%s: %s holds a zero byte\n", argv[0], argv[1]);
        return 1;
    }
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        size_t end = nl == std::string::npos ? text.size() : nl;
        std::string line = text.substr(pos, end - pos);
        std::vector<char> buf(line.size() + 1);
        out += xcrypt(line.c_str(), buf.data());
        if (nl != std::string::npos) {
            out += '\n';
        }
        pos = end + 1;
    }
    std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
    o << out;
    o.close();
    if (!o) {
        fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
