// Random key scripts for the games of random keys, in-process and through the binary alike.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

// What a debug game of the second kind types at its prompts: the objects it wishes for and the
// monsters it makes, as the tables name them in English and in Japanese (UTF-8, as a key script
// types text).
struct typed_names {
    std::vector<std::string> objects;
    std::vector<std::string> monsters;
};

// The extended commands the second kind gives by name: every one but those that end the game or
// change its mode (quit, explore) and the list ("?"); in debug mode also the debug ones but the
// panic.
inline const std::vector<std::string> varied_extended = {
    "2weapon", "adjust",     "borrow",  "chat", "conduct",   "dip",  "enhance",
    "force",   "invoke",     "jump",    "loot", "monster",   "name", "offer",
    "pray",    "ride",       "rub",     "sit",  "technique", "turn", "twoweapon",
    "untrap",  "vanquished", "version", "wipe", "youpoly"};
inline const std::vector<std::string> varied_debug_extended = {
    "display", "levelchange", "light sources", "monpolycontrol", "polyself",
    "seenv",   "stats",       "timeout",       "vision",         "wmode"};

// The submenus of the command menu the second kind opens: all but the game's own (it saves,
// quits and starts a shell); the debug one only in debug mode.
inline const std::string varied_submenus = "iapd?";

// `count` keys of the second kind, drawn from `seed`: what the first kind plays little comes
// first. Steps, runs, travels and the stairs down still take a third of the draws, so that the
// game gets about; the rest throw, fire, apply, dig, wield, quaff, read, zap and engrave with a
// letter of the pack and a direction, pray, force and ride, give the other extended commands,
// and open menus that are left with the escape half way (the drop, take-off and pick-up menus,
// a submenu of the command menu, the skills). In debug mode (`debug`) the hero is first made
// invulnerable and raised to the highest level, and a fifth of the draws are wishes for any object
// of `names`, monsters of `names` made beside the hero, level teleports to a depth or through the
// dungeon's menu, and the other debug commands. A typed answer (a wish, a name, a depth, an
// engraving) is one line and counts as one key; the rest are spelt as random_key_lines spells a
// byte. No command key of `skip` is drawn.
inline std::string varied_key_lines(uint32_t seed, int count, const std::string &skip,
                                    const typed_names &names, bool debug) {
    auto draw = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    std::string keys;
    int n = 0;
    // each unit is a list of lines: a byte, or a text typed at a prompt
    std::vector<std::string> unit;
    auto key = [&unit](char c) { unit.push_back(key_line(static_cast<unsigned char>(c))); };
    auto keys_of = [&key](const std::string &some) {
        for (char c : some) {
            key(c);
        }
    };
    auto text = [&unit](const std::string &typed) { unit.push_back(typed + "\n"); };
    auto pick = [&draw](const char *some) {
        return some[draw() % std::char_traits<char>::length(some)];
    };
    auto pick_of = [&draw](const std::vector<std::string> &some) -> const std::string & {
        return some[draw() % some.size()];
    };
    // no 'g': an escape that finds no question left opens the command menu, where 'g' leads to
    // the submenu that saves and quits; no '<' either, which on the stairs of the first level
    // leaves the dungeon when no question is left to take it
    const char *letters = "abcdefhijklmnopqrstuvwxyz";
    const char *directions = "hjklyubn";
    const char *aims = "hjklyubn>."; // a direction, down or the hero's own square
    auto pack_letter = [&] { key(draw() % 8 ? pick(letters) : pick("$-*?")); };
    auto maybe_escape = [&] {
        if (draw() % 3 == 0) {
            key('\x1b');
        }
    };
    auto extended = [&](const std::string &name) {
        key('#');
        text(name);
        key('\n');
    };
    if (debug) {
        // past the story and the welcome, the hero is made invulnerable from the debug menu and
        // raised to the highest level, so that the monsters made and the depths reached leave
        // a game to save at the end more often than not
        keys_of("      ~wn");
        extended("levelchange");
        text("30");
        keys_of("\n\x1b");
    }
    while (n < count) {
        if (!unit.empty()) {
            for (size_t i = 0; i < unit.size() && n < count; i++, n++) {
                keys += unit[i];
            }
            unit.clear();
            continue;
        }
        const unsigned r = draw() % 100;
        const unsigned d = debug ? draw() % 5 : 1; // 0: a debug command in place of r's
        if (d == 0) {
            const unsigned w = draw() % 20;
            if (w < 8 && !names.objects.empty()) {
                // a wish for any object, sometimes with its blessing or count (English only:
                // the words around a Japanese name are Japanese)
                std::string wish = pick_of(names.objects);
                const bool english = static_cast<unsigned char>(wish[0]) < 0x80;
                if (english && draw() % 3 == 0) {
                    static const std::vector<std::string> before = {
                        "blessed ", "cursed ", "uncursed ", "2 ", "+3 ", "-1 ", "greased "};
                    wish = pick_of(before) + wish;
                }
                key('\x17'); // ^W
                text(wish);
                key('\n');
                keys_of(" \r");
            } else if (w < 12 && !names.monsters.empty()) {
                // most of them tame or peaceful, so that the game goes on among them
                std::string made = pick_of(names.monsters);
                const unsigned how = draw() % 4;
                made = (how == 0 ? "" : how == 1 ? "peaceful " : "tame ") + made;
                key('\x07'); // ^G
                text(made);
                key('\n');
                key(' ');
            } else if (w < 15) {
                key('\x16'); // ^V
                if (draw() % 4 == 0) {
                    // the dungeon's menu: a level picked by its letter, or none
                    text("?");
                    key('\n');
                    key(pick(letters));
                    key(pick(letters));
                    key('\x1b');
                } else {
                    text(std::to_string(1 + draw() % 30));
                    key('\n');
                }
                keys_of(" \r");
            } else if (w < 17) {
                extended(pick_of(varied_debug_extended));
                if (draw() % 2) {
                    text(std::to_string(1 + draw() % 30)); // a level, or a form's name
                    key('\n');
                }
                key('\x1b');
            } else {
                // map, detect, identify, armour, where (the control keys of the directions run)
                key(pick("\x06\x05\x09\x03\x0f"));
                keys_of(" \x1b");
            }
        } else if (r < 18) {
            key(pick(directions));
        } else if (r < 22) {
            key(pick("HJKLYUBN"));
        } else if (r < 27) {
            key(pick(" \r"));
        } else if (r < 30) {
            keys_of("_>.>"); // travel to the stairs down, and down
        } else if (r < 32) {
            const unsigned squares = 1 + draw() % 6;
            const char square = draw() % 3 ? '#' : '+';
            std::string trip(1, '_');
            trip.append(squares, square);
            trip.push_back('.');
            keys_of(trip);
        } else if (r < 33) {
            key('>');
        } else if (r < 35) {
            key(',');
            for (unsigned more = draw() % 3; more > 0; more--) {
                key(pick("abcdefgh,.>"));
            }
            maybe_escape();
        } else if (r < 40) {
            key('t'); // throw
            pack_letter();
            key(pick(directions));
            maybe_escape();
        } else if (r < 44) {
            key('f'); // fire what the quiver holds, or choose it
            if (draw() % 3 == 0) {
                pack_letter();
            }
            key(pick(directions));
            maybe_escape();
        } else if (r < 50) {
            key('a'); // apply, with up to two answers
            pack_letter();
            for (unsigned answers = draw() % 3; answers > 0; answers--) {
                key(pick("hjklyubn>.yn"));
            }
            maybe_escape();
        } else if (r < 53) {
            key('a'); // dig, if the letter is a digging tool: down, up or aside
            pack_letter();
            key(pick(aims));
            maybe_escape();
        } else if (r < 56) {
            key('w');
            pack_letter();
        } else if (r < 60) {
            key('q');
            if (draw() % 4 == 0) {
                key(pick("yn")); // from the fountain or sink?
            }
            pack_letter();
            maybe_escape();
        } else if (r < 64) {
            key('r');
            pack_letter();
            for (unsigned answers = draw() % 3; answers > 0; answers--) {
                key(pick(letters)); // what an identify or an enchantment asks
            }
            maybe_escape();
        } else if (r < 69) {
            key('z');
            pack_letter();
            key(pick(aims));
            maybe_escape();
        } else if (r < 71) {
            // a prayer now and then (prayed too often, the god's anger ends the game)
            if (draw() % 3 == 0) {
                extended("pray");
                keys_of(draw() % 2 ? "y" : "n");
                keys_of("  ");
            } else {
                key(pick(directions));
            }
        } else if (r < 73) {
            extended("force");
            key(pick("yn"));
            maybe_escape();
        } else if (r < 75) {
            extended("ride");
            key(pick(directions));
            maybe_escape();
        } else if (r < 78) {
            key('E');
            key(draw() % 3 ? '-' : pick(letters));
            if (draw() % 3 == 0) {
                key(pick("yn")); // add to what is written there?
            }
            static const std::vector<std::string> words = {"Elbereth", "x", "Hello, World!",
                                                           "ここにいた", "よく来たな"};
            text(pick_of(words));
            key('\n');
        } else if (r < 83) {
            // a menu left with the escape half way, once a choice or two is made
            const char *opens[] = {"D", "A", "I", "~", "Z", "+", "#enhance", "i"};
            const std::string open = opens[draw() % 8];
            if (open == "#enhance") {
                extended("enhance");
            } else {
                keys_of(open);
            }
            if (open == "~") {
                std::string menus = varied_submenus + (debug ? "w" : "");
                key(menus[draw() % menus.size()]);
                if (draw() % 2) {
                    key(pick(letters));
                }
                key('\x1b'); // back to the command menu, whose escape leaves it
            } else {
                for (unsigned choices = draw() % 3; choices > 0; choices--) {
                    key(pick("abcdefhijklmnopqrstuvwxyz,.>-"));
                }
            }
            key('\x1b');
        } else if (r < 87) {
            extended(pick_of(varied_extended));
            for (unsigned answers = draw() % 3; answers > 0; answers--) {
                key(pick("abcdefhijklmnopqrstuvwxyz$-*?hjklyubn>.y"));
            }
            maybe_escape();
        } else {
            // any other command, as the first kind draws them
            const unsigned char c = static_cast<unsigned char>(draw() & 0x7F);
            if (c == 0 || skip.find(static_cast<char>(c)) != std::string::npos) {
                continue;
            }
            key(static_cast<char>(c));
            for (unsigned answers = draw() % 3; answers > 0; answers--) {
                key(pick("abcdefhijklmnopqrstuvwxyz$-*?hjklyubn>.y"));
            }
            if (draw() % 2) {
                key('\x1b');
            }
        }
    }
    return keys;
}
