// Scrambles texts with the game's xcrypt, as the game unscrambles the lines it reads; newlines
// stay as they are. Besides a plain file it builds the rumor and oracle members, whose index
// lines stay readable:
//
//   scrambler <input> <output>
//   scrambler --rumors <true rumors> <false rumors> <output>
//   scrambler --oracles <oracles> <output>
//
// Inputs are EUC-JP text, one rumor a line; oracles are separated by lines "-----", the first
// being the special one.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/xcrypt.h"

namespace {

// Turns plain text into game data in memory and writes the output only once the whole input has
// passed its checks, so a refused input leaves an existing output untouched. Three builders share
// the same helpers: one reads a file whole, one cuts it into lines, one scrambles a line, one
// writes the result. Each line is scrambled on its own, without its newline. Sizes and offsets are
// counted on the scrambled bytes as they will lie in the output, hence the binary reading and
// writing.
constexpr size_t MAX_RUMOR = 200;      // bytes of one rumor; the game reads lines of 256
constexpr size_t MAX_ORACLE_LINE = 79; // bytes of one line of an oracle
constexpr size_t MIN_ORACLES = 3;      // the special one and two to choose between

const char *program = "scrambler";

bool read_file(const char *path, std::string &text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fprintf(stderr, "%s: cannot read %s\n", program, path);
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // scrambled() hands each line over as a C string, which would end at a zero byte and lose the
    // rest of the line.
    if (text.find('\0') != std::string::npos) {
        fprintf(stderr, "%s: %s holds a zero byte\n", program, path);
        return false;
    }
    return true;
}

bool write_file(const char *path, const std::string &text) {
    std::ofstream o(path, std::ios::binary | std::ios::trunc);
    o << text;
    // Closing flushes what is still buffered, so the one test below catches a failed open, write
    // or flush.
    o.close();
    if (!o) {
        fprintf(stderr, "%s: cannot write %s\n", program, path);
        return false;
    }
    return true;
}

// A newline ends a line rather than separating two: "a\n\nb\n" gives "a", "" and "b", and a last
// line without a newline still counts.
std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        size_t end = nl == std::string::npos ? text.size() : nl;
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

std::string scrambled(const std::string &line) {
    // One byte more than the line, for the terminating zero; the returned string is a copy, so it
    // outlives this buffer.
    std::vector<char> buf(line.size() + 1);
    return xcrypt(line.c_str(), buf.data());
}

// Walks the text itself instead of using lines_of(), which does not tell whether the last line
// ended in a newline; here the output ends as the input did.
int scramble_plain(const char *in, const char *out) {
    std::string text;
    if (!read_file(in, text)) {
        return 1;
    }
    std::string result;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        size_t end = nl == std::string::npos ? text.size() : nl;
        result += scrambled(text.substr(pos, end - pos));
        if (nl != std::string::npos) {
            result += '\n';
        }
        pos = end + 1;
    }
    return write_file(out, result) ? 0 : 1;
}

// The scrambled lines of one half of the rumors; false when a line cannot be a rumor.
bool rumor_half(const char *path, std::string &half) {
    std::string text;
    if (!read_file(path, text)) {
        return false;
    }
    int n = 0;
    for (const std::string &line : lines_of(text)) {
        n++;
        if (line.empty() || line.size() > MAX_RUMOR) {
            fprintf(stderr, "%s: %s, line %d: a rumor is 1 to %zu bytes\n", program, path, n,
                    MAX_RUMOR);
            return false;
        }
        half += scrambled(line) + "\n";
    }
    if (half.empty()) {
        fprintf(stderr, "%s: %s holds no rumor\n", program, path);
        return false;
    }
    return true;
}

int build_rumors(const char *true_path, const char *false_path, const char *out) {
    std::string truths, lies;
    if (!rumor_half(true_path, truths) || !rumor_half(false_path, lies)) {
        return 1;
    }
    char size[16];
    // Counts the newlines of the true half too, so the false half begins that many bytes past this
    // line: 300 bytes give "00012c". Above 0xFFFFFF the number would need a seventh digit, so that
    // is refused next.
    snprintf(size, sizeof size, "%06lx\n", static_cast<unsigned long>(truths.size()));
    if (truths.size() > 0xFFFFFF) {
        fprintf(stderr, "%s: the true rumors do not fit their size line\n", program);
        return 1;
    }
    std::string member =
        "# Morvane rumors: the size of the true half, then the true, then the false\n";
    member += size;
    member += truths;
    member += lies;
    return write_file(out, member) ? 0 : 1;
}

int build_oracles(const char *path, const char *out) {
    std::string text;
    if (!read_file(path, text)) {
        return 1;
    }
    // Starts with one text, so the lines before the first separator have a place to go.
    std::vector<std::string> texts(1);
    int n = 0;
    for (const std::string &line : lines_of(text)) {
        n++;
        if (line == "-----") {
            texts.emplace_back();
            continue;
        }
        std::string s = scrambled(line);
        // A line that scrambles to "---" would look like the end mark written after each oracle
        // below.
        if (line.size() > MAX_ORACLE_LINE || s == "---") {
            fprintf(stderr, "%s: %s, line %d: an oracle line is at most %zu bytes\n", program, path,
                    n, MAX_ORACLE_LINE);
            return 1;
        }
        texts.back() += s + "\n";
    }
    // Only one empty text is dropped; two separators in a row still fail the check that follows.
    if (texts.back().empty()) {
        texts.pop_back(); // after the last separator
    }
    for (const std::string &t : texts) {
        if (t.empty()) {
            fprintf(stderr, "%s: %s holds an empty oracle\n", program, path);
            return 1;
        }
    }
    if (texts.size() < MIN_ORACLES || texts.size() > 99999) {
        fprintf(stderr, "%s: %s holds %zu oracles\n", program, path, texts.size());
        return 1;
    }
    const std::string header = "# Morvane oracles: their count and places, then the texts\n";
    char line[16];
    snprintf(line, sizeof line, "%05d\n", static_cast<int>(texts.size()));
    std::string index = header + line;
    // Each index line takes 6 bytes, five hex digits and a newline. With three oracles the header
    // and count take 64 bytes, so the first text starts at 64 + 18 = 82, written "00052".
    size_t at = index.size() + texts.size() * 6;
    std::string body;
    for (const std::string &t : texts) {
        if (at + body.size() > 0xFFFFF) {
            fprintf(stderr, "%s: the oracles do not fit their index lines\n", program);
            return 1;
        }
        snprintf(line, sizeof line, "%05lx\n", static_cast<unsigned long>(at + body.size()));
        index += line;
        body += t + "---\n";
    }
    return write_file(out, index + body) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    program = argv[0];
    if (argc == 5 && !strcmp(argv[1], "--rumors")) {
        return build_rumors(argv[2], argv[3], argv[4]);
    }
    if (argc == 4 && !strcmp(argv[1], "--oracles")) {
        return build_oracles(argv[2], argv[3]);
    }
    // A first argument starting with a dash is never taken as an input file, so a mistyped option
    // gets the usage text and status 2.
    if (argc == 3 && argv[1][0] != '-') {
        return scramble_plain(argv[1], argv[2]);
    }
    fprintf(stderr,
            "usage: %s <input> <output>\n"
            "       %s --rumors <true> <false> <output>\n"
            "       %s --oracles <oracles> <output>\n",
            argv[0], argv[0], argv[0]);
    return 2;
}
