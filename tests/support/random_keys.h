// Random key scripts for the games of random keys, in-process and through the binary alike.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The key script's spelling of a byte ("0x41"), one a line.
inline std::string key_line(unsigned char c) {
    char line[8];
    std::snprintf(line, sizeof line, "0x%02X\n", c);
    return line;
}

// `count` random keys of the low 128 (none of `skip`, no NUL) drawn from `seed`, one a line as
// the key script spells a byte ("0x41").
inline std::string random_key_lines(uint32_t seed, int count, const std::string &skip) {
    std::string keys;
    for (int n = 0; n < count;) {
        seed = seed * 1103515245u + 12345u;
        unsigned char c = static_cast<unsigned char>((seed >> 16) & 0x7F);
        if (c == 0 || skip.find(static_cast<char>(c)) != std::string::npos) {
            continue;
        }
        keys += key_line(c);
        n++;
    }
    return keys;
}

// What the long games of random keys leave out: the shell, the saves (S and control-S), the
// quits (Q and the extended command's), control-Q, suspending, the game menu (it saves) and the
// stairs up out of the dungeon.
inline const std::string sweep_skip = "!SQ#<~\x11\x13\x1A";

// `count` keys drawn from `seed` as a player's hands fall on them rather than evenly: most are
// steps and runs, the space and return that let messages go, travels to the stairs down and to
// the corridors and doors seen, the stairs down, a pick-up and a search, so that a game leaves
// its first room and goes down; the rest are commands, any key of the low 128 but `skip` and
// NUL, each followed by up to two answers (a letter of the pack, a direction, a yes) and, half
// the time, the escape that leaves whatever the command still asks. One a line, as
// random_key_lines spells them.
inline std::string played_key_lines(uint32_t seed, int count, const std::string &skip) {
    auto draw = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    std::string keys;
    int n = 0;
    auto press = [&](const std::string &some) {
        for (size_t i = 0; i < some.size() && n < count; i++, n++) {
            keys += key_line(static_cast<unsigned char>(some[i]));
        }
    };
    auto one_of = [&draw](const char *some) {
        return std::string(1, some[draw() % std::char_traits<char>::length(some)]);
    };
    while (n < count) {
        const unsigned r = draw() % 100;
        if (r < 36) {
            press(one_of("hjklyubn"));
        } else if (r < 44) {
            press(one_of("HJKLYUBN"));
        } else if (r < 50) {
            press(one_of(" \r"));
        } else if (r < 53) {
            press("_>.>"); // travel to the stairs down, and down
        } else if (r < 56) {
            // travel to one of the first corridor squares or doors seen, out of the room
            std::string trip(1, '_');
            trip.append(1 + draw() % 6, draw() % 3 ? '#' : '+');
            trip.push_back('.');
            press(trip);
        } else if (r < 58) {
            press(">");
        } else if (r < 60) {
            press(",");
        } else if (r < 61) {
            press("10s"); // a search for hidden doors
        } else {
            const unsigned char c = static_cast<unsigned char>(draw() & 0x7F);
            if (c == 0 || skip.find(static_cast<char>(c)) != std::string::npos) {
                continue;
            }
            std::string command(1, static_cast<char>(c));
            for (unsigned answers = draw() % 3; answers > 0; answers--) {
                command += one_of("abcdefghijklmnopqrstuvwxyz$-*?hjklyubn<>.y");
            }
            if (draw() % 2) {
                command += '\x1b';
            }
            press(command);
        }
    }
    return keys;
}
