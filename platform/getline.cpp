// Line input on the message line with two-byte editing, extended-command completion, and the
// wait for a key that dismisses a --More--.
#include "platform/getline.h"

#include <cstdio>
#include <cstring>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "display/jlib.h"
#include "display/pline.h"
#include "machine/machine.h"
#include "platform/pcsys.h"
#include "platform/pctty.h"
#include "platform/topl.h"
#include "platform/video.h"
#include "platform/wintty.h"

namespace {

constexpr int CTRL_P = 0x10;
constexpr int ESC = 0x1B;
constexpr int DEL = 0x7F;

// The bytes of the character that starts at s in the text typed (the console's code, where a
// Shift-JIS katakana is one byte).
int typed_length(const char *s) {
    const unsigned char c = static_cast<unsigned char>(*s);
    return (c & 0x80) && !(input_kcode == KCODE_SJIS && sjis_kana(c)) ? 2 : 1;
}

// Whether byte n of the typed text starts a two-byte character (first) or ends one (second).
bool typed_pair_byte(const char *text, int n, bool first) {
    int i = 0;
    while (text[i] && i <= n) {
        const int len = typed_length(text + i);
        if (len == 2 && (first ? i == n : i + 1 == n)) {
            return true;
        }
        i += len;
    }
    return false;
}

// Cuts a typed text that ends inside a two-byte character.
void drop_half_typed(char *s) {
    size_t i = 0;
    while (s[i]) {
        if (typed_length(s + i) == 2 && !s[i + 1]) {
            s[i] = '\0';
            return;
        }
        i += size_t(typed_length(s + i));
    }
}

// Cuts a text that ends inside a two-byte character.
void drop_half_character(char *s) {
    size_t i = 0;
    while (s[i]) {
        if ((static_cast<unsigned char>(s[i]) & 0x80) && !s[i + 1]) {
            s[i] = '\0';
            return;
        }
        i += (static_cast<unsigned char>(s[i]) & 0x80) ? 2 : 1;
    }
}

// The prompt, a blank and the text typed so far, as the history keeps the line.
void record_line(const char *prompt, const char *typed) {
    std::snprintf(toplines, sizeof toplines, "%s %s", prompt, typed);
    drop_half_character(toplines);
}

void blank_and_back(const char *from, const char *to) {
    int n = 0;
    for (const char *p = from; p < to; p++, n++) {
        putsyms(" ");
    }
    while (n-- > 0) {
        putsyms("\b");
    }
}

// Puts the prompt and the text before the insertion point back on a cleared line.
void restore_prompt(const char *prompt, char *line, char *ins) {
    *ins = '\0';
    char buf[LINE_SIZE * 2];
    std::snprintf(buf, sizeof buf, "%s %s", prompt, line);
    addtopl(buf);
}

} // namespace

void hooked_tty_getlin(const char *prompt, char *out, bool (*hook)(char *text)) {
    tty_window_record *cw = wins[WIN_MESSAGE];
    if (ttyDisplay->toplin == TOPL_NEED_MORE && !(cw->flags & WIN_STOP)) {
        more();
    }
    cw->flags &= ~WIN_STOP;
    ttyDisplay->toplin = TOPL_QUESTION;
    ttyDisplay->inread++;
    pline("%s ", prompt);

    char line[LINE_SIZE] = "";
    char *ins = line;           // the insertion point; after it, the rest of a guess
    bool history_shown = false; // older messages are on the line (single-message ^P)
    bool drop_second = false;   // the first byte of a pair was refused: so is its second
    for (;;) {
        flushout();
        record_line(prompt, line);
        // keys come as signed bytes: the second half of the code space reads negative
        int c = pgetchar() & 0xFF;
        if (c == 0xFF) {
            break;
        }
        if (c == ESC) {
            line[0] = char(ESC);
            line[1] = '\0';
            break;
        }
        if (drop_second) {
            drop_second = false;
            if (c >= 0x40) {
                continue;
            }
        }
        if (ttyDisplay->intr > 0) {
            ttyDisplay->intr--;
            *ins = '\0';
        }
        if (c == CTRL_P) {
            if (!recall_at_prompt(history_shown)) {
                continue;
            }
            restore_prompt(prompt, line, ins);
        } else if (history_shown) {
            clear_recall();
            history_shown = false;
            restore_prompt(prompt, line, ins);
        }
        const int at = int(ins - line);
        if (c == erase_char || c == '\b') {
            if (at == 0) {
                tty_qzbell();
                continue;
            }
            // a two-byte character goes whole
            int n = (at >= 2 && typed_pair_byte(line, at - 1, false)) ? 2 : 1;
            while (n-- > 0) {
                ins--;
                putsyms("\b");
                blank_and_back(ins, ins + std::strlen(ins));
                *ins = '\0';
            }
        } else if (c == '\n') {
            break;
        } else if (c >= 0x20 && at < GETLIN_MAX) {
            const bool completes_pair = at > 0 && typed_pair_byte(line, at - 1, true);
            const char typed[2] = {char(c), '\0'};
            if (!completes_pair && typed_length(typed) == 2 && at == GETLIN_MAX - 1) {
                // no room for its second byte: the character is refused whole
                tty_qzbell();
                drop_second = true;
                continue;
            }
            char *old_end = ins + std::strlen(ins);
            ins[0] = char(c);
            ins[1] = '\0';
            raw_putsyms(ins);
            ins++;
            if (hook && hook(line)) {
                raw_putsyms(ins);
                char *new_end = ins + std::strlen(ins);
                int back = int(new_end - ins);
                for (char *p = new_end; p < old_end; p++, back++) {
                    putsyms(" ");
                }
                while (back-- > 0) {
                    putsyms("\b");
                }
            } else if (old_end > ins) {
                blank_and_back(ins, old_end);
            }
        } else if (c == kill_char || c == DEL) {
            char *end = ins + std::strlen(ins);
            for (char *p = ins; p < end; p++) {
                putsyms(" ");
            }
            for (char *p = end; p > line; p--) {
                putsyms("\b \b");
            }
            ins = line;
            *ins = '\0';
        } else {
            tty_qzbell();
        }
    }
    ttyDisplay->toplin = TOPL_SEEN;
    ttyDisplay->inread--;
    win_clear_qzwindow(WIN_MESSAGE);
    drop_half_typed(line);
    const char *converted = str2ic(line);
    std::snprintf(out, LINE_SIZE, "%s", converted ? converted : "");
    drop_half_character(out);
}

void tty_getlin(const char *prompt, char *out) {
    hooked_tty_getlin(prompt, out, nullptr);
}

bool ext_cmd_getlin_hook(char *text) {
    const int len = int(std::strlen(text));
    int found = -1;
    for (int i = 0; i < EXTCMDLIST_SIZE; i++) {
        const char *name = extcmdlist[i].name;
        if (!name) {
            continue;
        }
        if (strncmpi(text, name, len) == 0) {
            if (found >= 0) {
                return false;
            }
            found = i;
        }
    }
    if (found < 0) {
        return false;
    }
    std::snprintf(text, LINE_SIZE, "%s", extcmdlist[found].name);
    return true;
}

int tty_get_ext_cmd() {
    if (iflags.extmenu) {
        return extcmd_via_menu();
    }
    char buf[LINE_SIZE];
    hooked_tty_getlin("#", buf, in_doagain ? nullptr : ext_cmd_getlin_hook);
    mungspaces(buf);
    if (buf[0] == '\0' || buf[0] == ESC) {
        return -1;
    }
    const int len = int(std::strlen(buf));
    int found = -1;
    for (int i = 0; i < EXTCMDLIST_SIZE; i++) {
        const char *name = extcmdlist[i].name;
        if (name && int(std::strlen(name)) == len && strncmpi(buf, name, len) == 0) {
            found = i;
            break;
        }
    }
    if (!in_doagain) {
        for (const char *p = buf; *p; p++) {
            savech(*p);
        }
        savech('\n');
    }
    if (found < 0) {
        pline("%s:拡張コマンドエラー", buf);
        return -1;
    }
    return found;
}

void xwaitforspace(const char *keys) {
    const int extra = ttyDisplay ? static_cast<unsigned char>(ttyDisplay->dismiss_more) : '\n';
    morc = 0;
    int c;
    // after a hang-up every key is Escape: a wait that takes none of them ends at once
    while ((c = tty_qzgetch()) != '\n' && !mach_hung_up()) {
        if (iflags.cbreak_mode) {
            if (c != 0 && ((keys && std::strchr(keys, c)) || c == extra)) {
                morc = char(c);
                break;
            }
            tty_qzbell();
        }
    }
}
