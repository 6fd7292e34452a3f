// What a shell command prints, for tests that ask the system's own tools.
#pragma once

#include <cstdio>
#include <string>

// What a shell command prints on its standard output.
inline std::string capture_output(const std::string &cmd) {
    std::string out;
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) {
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
        out.append(buf, n);
    }
    pclose(p);
    return out;
}
