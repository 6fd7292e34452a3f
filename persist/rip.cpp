// The tombstone drawn at the end of a game: the hero's name, the gold, the cause of death cut
// into the stone's lines, and the year.
#include "persist/rip.h"

#include <cstdio>
#include <cstring>

#include "core/decl.h"
#include "core/kelmlib.h"
#include "display/jlib.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "persist/end.h"

const char *const rip_txt[RIP_LINES] = {
    "                         ______",
    "                      .-'      '-.",
    "                    .'    REST    '.",
    "                   /       IN       \\",
    "                  |      PEACE       |",
    "                  |                  |",
    "                  |                  |",
    "                  |                  |",
    "                  |                  |",
    "                  |                  |",
    "                  |                  |",
    "                  |                  |",
    "                  |       1001       |",
    "              \\*/ |  *     *     *   | \\*/",
    "      ..,,~~''^^~~|__________________|..,,~~''^^~~,,..,",
};

namespace {

constexpr int STONE_LINE = 16; // bytes of a name or the gold on the stone
constexpr int STONE_MIDDLE = 28;
constexpr int NAME_LINE = 6, GOLD_LINE = 7, DEATH_LINE = 8, YEAR_LINE = 12;
constexpr int DEATH_LINES = 4;

// The target width of the next piece of a cause of `n` bytes.
int piece_width(int n) {
    if (n <= STONE_LINE) {
        return STONE_LINE;
    }
    if (n <= 33) {
        return (n + 3) / 4 * 2;
    }
    if (n <= 50) {
        return (n + 5) / 6 * 2;
    }
    return (n + 7) / 8 * 2;
}

} // namespace

void center(char *line, const char *text) {
    const int len = int(std::strlen(text));
    int at = STONE_MIDDLE - (len + 1) / 2;
    if (at < 0) {
        at = 0;
    }
    int used = int(std::strlen(line));
    for (int i = 0; text[i] && at + i < RIP_WIDTH - 1; i++) {
        // the line is padded with blanks as far as the text reaches
        while (used < at + i) {
            line[used++] = ' ';
        }
        line[at + i] = text[i];
        if (at + i >= used) {
            used = at + i + 1;
        }
    }
    line[used] = '\0';
}

void draw_rip(char rip[RIP_LINES][RIP_WIDTH], int how) {
    for (int i = 0; i < RIP_LINES; i++) {
        std::snprintf(rip[i], RIP_WIDTH, "%s", rip_txt[i]);
    }
    char buf[LINE_SIZE];
    std::snprintf(buf, sizeof buf, "%s", plname);
    jcut(buf, STONE_LINE);
    center(rip[NAME_LINE], buf);
    std::snprintf(buf, sizeof buf, "%ld Au", long(u.gold));
    jcut(buf, STONE_LINE);
    center(rip[GOLD_LINE], buf);

    phrase_killer(buf, sizeof buf, how);

    // the cause spread over up to four lines, cut at a blank or between characters
    const char *rest = buf;
    for (int line = DEATH_LINE; line < DEATH_LINE + DEATH_LINES && *rest; line++) {
        const int n = int(std::strlen(rest));
        const int width = piece_width(n);
        int cut = n;
        if (n > width) {
            cut = -1;
            for (int i = width; i >= 0; i--) {
                if (rest[i] == ' ') {
                    cut = i;
                    break;
                }
            }
            if (cut < 0) {
                cut = 0;
                while (cut < width && rest[cut]) {
                    cut += (static_cast<unsigned char>(rest[cut]) & 0x80) && rest[cut + 1] ? 2 : 1;
                }
            }
        }
        char piece[LINE_SIZE];
        std::snprintf(piece, sizeof piece, "%.*s", cut, rest);
        center(rip[line], piece);
        rest += cut;
        if (*rest == ' ') {
            rest++;
        }
    }
    std::snprintf(buf, sizeof buf, "%4d", getyear());
    center(rip[YEAR_LINE], buf);
}

void genl_outrip(winid window, int how) {
    static char rip[RIP_LINES][RIP_WIDTH];
    draw_rip(rip, how);
    win_putstr(window, 0, "");
    for (int i = 0; i < RIP_LINES; i++) {
        win_putstr(window, 0, rip[i]);
    }
    win_putstr(window, 0, "");
    win_putstr(window, 0, "");
}
