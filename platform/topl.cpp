// The message line: joining, --More--, long lines, the history and questions on the top line.
#include "platform/topl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/alloc.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "display/jlib.h"
#include "display/pline.h"
#include "persist/end.h"
#include "platform/getline.h"
#include "platform/pctty.h"
#include "platform/video.h"

// Puts messages on the top line and keeps a ring of earlier ones. update_topl either joins a new
// message to the one shown or stores the old one, waits in more() if it is still unread, and
// redraws through redotoplin. All output goes byte by byte through put_one, which keeps the
// display's cursor and the message window's cursor in step. The toplin state decides whether text
// may be joined, must be acknowledged or is a question. In the ring, maxrow is the slot written
// next and maxcol the browse position; the two are equal when no browsing is under way.
char toplines[TOPLINES_SIZE];
// The count typed at a prompt, meaningful after tty_yn_function has returned '#'.
long yn_number = 0;
// The key that ended the last wait. The ^P code sets it to 0 before showing a line, so that an old
// ^P does not keep its loops turning.
char morc = 0;

namespace {

const char default_more[] = "--More--";
const char death_message[] = "あなたは死にました";
constexpr char CTRL_P = 0x10;
constexpr char ESC = '\033';

// The next byte written to the line completes a two-byte character.
bool second_byte_next = false;

tty_window_record *message_window() {
    // Callers use the record without a check of their own, so a window that does not exist ends
    // here.
    if (WIN_MESSAGE < 0 || WIN_MESSAGE >= MAXWIN || !wins[WIN_MESSAGE]) {
        panic("Putsym window MESSAGE nonexistant");
    }
    return wins[WIN_MESSAGE];
}

int screen_width() {
    return ttyDisplay->cols;
}

// Writes one byte with the given output routine and moves both cursor records. Backspace and
// newline are handled apart; either one also ends a half-written pair.
void put_one(char c, int (*out)(int)) {
    tty_window_record *cw = message_window();
    const int width = screen_width();
    const unsigned char uc = static_cast<unsigned char>(c);
    if (c == '\b') {
        // Backspace at the left edge goes on from the end of the row above, so removetopl can
        // erase across a wrap.
        if (ttyDisplay->curx == 0 && ttyDisplay->cury > 0) {
            tty_curs(BASE_WINDOW, width, ttyDisplay->cury - 1);
        }
        backsp();
        if (ttyDisplay->curx > 0) {
            ttyDisplay->curx--;
        }
        cw->curx = ttyDisplay->curx;
        second_byte_next = false;
        return;
    }
    if (c == '\n') {
        cl_end();
        // the back end's newline returns the carriage as well
        out('\n');
        ttyDisplay->curx = 0;
        ttyDisplay->cury++;
        cw->curx = 0;
        cw->cury = ttyDisplay->cury;
        second_byte_next = false;
        return;
    }
    // A two-byte character is never broken over two rows: its first byte moves on when the
    // pair would reach the last column.
    const bool first_of_pair = !second_byte_next && (uc & 0x80);
    // The last column stays empty. With 80 columns a single byte still fits at curx 78 and wraps
    // at 79, while a pair fits at 77 and wraps at 78. A second byte is not tested, since room for
    // it was made with the first.
    if (!second_byte_next && ttyDisplay->curx >= width - (first_of_pair ? 2 : 1)) {
        put_one('\n', out);
    }
    cw->curx = ttyDisplay->curx;
    // Starting a row clears what was there, such as map under a message that wraps. A second byte
    // must not do this.
    if (ttyDisplay->curx == 0 && !second_byte_next) {
        cl_end();
    }
    out(uc);
    ttyDisplay->curx++;
    cw->curx = ttyDisplay->curx;
    second_byte_next = first_of_pair;
}

// The line as the history keeps it.
void remember_topl() {
    tty_window_record *cw = message_window();
    // Once the ring has gone round, this slot holds the oldest line, which is replaced.
    const int idx = cw->maxrow;
    const size_t len = std::strlen(toplines) + 1;
    if (size_t(cw->datlen[idx]) < len) {
        std::free(cw->data[idx]);
        // Rounded up past the length so that later lines can often reuse the buffer: a length of
        // 10 gives 16, and 16 gives 24.
        const size_t size = (len & ~size_t(7)) + 8;
        cw->data[idx] = static_cast<char *>(alloc(size));
        cw->datlen[idx] = int16_t(size);
    }
    std::memcpy(cw->data[idx], toplines, len);
    // Storing a line also ends any browsing, as maxcol is set to maxrow again.
    cw->maxrow = cw->maxcol = int16_t((idx + 1) % cw->rows);
}

bool slot_has_text(const tty_window_record *cw, int i) {
    return cw->data[i] && cw->data[i][0];
}

// Moves the browse position one line back in the history.
void browse_back(tty_window_record *cw) {
    cw->maxcol--;
    if (cw->maxcol < 0) {
        cw->maxcol = int16_t(cw->rows - 1);
    }
    // An empty slot means the history goes back no further, so browsing returns to the current
    // line.
    if (!slot_has_text(cw, cw->maxcol)) {
        cw->maxcol = cw->maxrow;
    }
}

// The whole history in a window, oldest first, then the current line.
void show_full_history(tty_window_record *cw) {
    winid w = tty_create_qzwindow(WINDOW_MENU);
    tty_putstr(w, 0, "Message History");
    tty_putstr(w, 0, "");
    cw->maxcol = cw->maxrow;
    int i = cw->maxcol;
    // The slot at maxrow is the oldest in a full ring and is where the walk both starts and ends,
    // so the test has to come after the first step.
    do {
        if (slot_has_text(cw, i)) {
            tty_putstr(w, 0, cw->data[i]);
        }
        i = (i + 1) % cw->rows;
    } while (i != cw->maxcol);
    tty_putstr(w, 0, toplines);
    tty_display_qzwindow(w, 1);
    tty_destroy_qzwindow(w);
}

// The history newest first, after the current line.
void show_reversed_history(tty_window_record *cw) {
    winid w = tty_create_qzwindow(WINDOW_MENU);
    tty_putstr(w, 0, "Message History");
    tty_putstr(w, 0, "");
    tty_putstr(w, 0, toplines);
    int i = cw->maxrow - 1;
    if (i < 0) {
        i = cw->rows - 1;
    }
    while (i != cw->maxrow && slot_has_text(cw, i)) {
        tty_putstr(w, 0, cw->data[i]);
        i = i == 0 ? cw->rows - 1 : i - 1;
    }
    tty_display_qzwindow(w, 1);
    tty_destroy_qzwindow(w);
    cw->maxcol = cw->maxrow;
}

} // namespace

// ---- writing on the line ---------------------------------------------------------------------

void topl_putsym(char c) {
    put_one(c, jputchar);
}

void putsyms(const char *text) {
    for (const char *p = text; *p; p++) {
        topl_putsym(*p);
    }
}

// Same cursor keeping and wrapping as putsyms, with cputchar as the output routine.
void raw_putsyms(const char *text) {
    for (const char *p = text; *p; p++) {
        put_one(*p, cputchar);
    }
}

// Continues where the message window's cursor stands; tty_curs counts columns from 1 and curx from
// 0. The line then counts as unread.
void addtopl(const char *text) {
    tty_window_record *cw = message_window();
    tty_curs(BASE_WINDOW, cw->curx + 1, cw->cury);
    putsyms(text);
    cl_end();
    ttyDisplay->toplin = TOPL_NEED_MORE;
}

void removetopl(int n) {
    while (n-- > 0) {
        // Step back, blank the column, step back again; n is therefore a count of columns, and 0
        // or less does nothing.
        putsyms("\b \b");
    }
}

void more() {
    tty_window_record *cw = message_window();
    // A message raised while the prompt is waiting must not open a second prompt inside it.
    if (ttyDisplay->inmore) {
        return;
    }
    ttyDisplay->inmore++;
    if (ttyDisplay->toplin) {
        tty_curs(BASE_WINDOW, cw->curx + 1, cw->cury);
        // The prompt is 8 columns wide. On 80 columns it fits from curx 71, filling 71 to 78, and
        // goes to the next row from 72 on.
        if (cw->curx >= screen_width() - 8) {
            topl_putsym('\n');
        }
    }
    if (flags.standout) {
        standoutbeg();
    }
    putsyms(default_more);
    jputchar(0);
    if (flags.standout) {
        standoutend();
    }
    xwaitforspace("\033 ");
    if (morc == ESC) {
        // After Escape, update_topl goes on recording messages but does not draw them until a
        // question or the death message clears this flag.
        cw->flags |= WIN_STOP;
    }
    // Text that ran onto further rows covered part of the screen, so those rows are redrawn.
    if (ttyDisplay->toplin && cw->cury) {
        docorner(1, cw->cury + 1);
        cw->curx = cw->cury = 0;
        home();
    } else if (morc == ESC) {
        cw->curx = cw->cury = 0;
        home();
        cl_end();
    }
    ttyDisplay->toplin = TOPL_EMPTY;
    ttyDisplay->inmore = 0;
}

void redotoplin(const char *text) {
    tty_window_record *cw = message_window();
    // Saved because the writing below sets the state to TOPL_NEED_MORE.
    const int old_state = ttyDisplay->toplin;
    home();
    cw->curx = cw->cury = 0;
    second_byte_next = false;
    end_glyphout();
    putsyms(text);
    jputchar(0);
    cl_end();
    ttyDisplay->toplin = TOPL_NEED_MORE;
    // A text of several rows hides the map, so it is acknowledged at once. A question is exempt,
    // as its answer does that.
    if (cw->cury && old_state != TOPL_QUESTION) {
        more();
    }
}

void update_topl(const char *text) {
    tty_window_record *cw = message_window();
    const int width = screen_width();
    // Messages are at most 255 bytes; a longer text is cut at a character boundary.
    char bp[256];
    copy_text(bp, sizeof bp, text);
    const size_t n0 = std::strlen(bp);
    // The death message is kept apart: it is not joined to another line, and it is shown even
    // after Escape.
    const bool death = std::strncmp(bp, death_message, std::strlen(death_message)) == 0;
    const bool stopped = (cw->flags & WIN_STOP) != 0;

    // Joining must leave room for two spaces and --More--. On 80 columns, 30 bytes shown and 38
    // new give 71, below 72, and are joined to 70; with 39 new the sum is 72 and the message gets
    // its own line.
    if ((ttyDisplay->toplin == TOPL_NEED_MORE || stopped) && cw->cury == 0 &&
        int(n0 + std::strlen(toplines) + 3) < width - 8 && !death) {
        std::strcat(toplines, "  ");
        std::strcat(toplines, bp);
        // Steps over the two joining spaces, which are in toplines but are not printed.
        cw->curx = int16_t(cw->curx + 2);
        if (!stopped) {
            addtopl(bp);
        }
        return;
    }
    if (!stopped) {
        if (ttyDisplay->toplin == TOPL_NEED_MORE) {
            more();
        } else if (cw->cury) {
            docorner(1, cw->cury + 1);
            cw->curx = cw->cury = 0;
        }
    }
    // Must come before toplines is overwritten. It runs while output is stopped too, so ^P can
    // still show those messages.
    remember_topl();
    if (int(n0) < width) {
        std::strcpy(toplines, bp);
    } else {
        // cut into rows of the usable width, joined by newlines
        char work[1024] = "";
        char rest[sizeof bp];
        char first[sizeof bp + 2];
        std::strcpy(rest, bp);
        for (;;) {
            char src[sizeof bp];
            // The split reads from a copy because rest is also where it puts the remainder.
            std::strcpy(src, rest);
            split_japanese(src, first, rest, width - 2);
            std::strncat(work, first, sizeof work - std::strlen(work) - 1);
            if (!rest[0]) {
                break;
            }
            std::strncat(work, "\n", sizeof work - std::strlen(work) - 1);
        }
        copy_text(toplines, sizeof toplines, work);
    }
    if (death) {
        cw->flags &= ~WIN_STOP;
    }
    if (!(cw->flags & WIN_STOP)) {
        redotoplin(toplines);
    }
}

// ---- the message window ----------------------------------------------------------------------

void clear_message_window(winid window) {
    tty_window_record *cw = wins[window];
    // When the state is already empty the screen is left alone and just the cursor is reset.
    if (ttyDisplay->toplin != TOPL_EMPTY) {
        home();
        cl_end();
        if (cw->cury) {
            docorner(1, cw->cury + 1);
        }
        ttyDisplay->toplin = TOPL_EMPTY;
    }
    cw->curx = cw->cury = 0;
}

void display_message_window(winid window, boolean blocking) {
    tty_window_record *cw = wins[window];
    if (ttyDisplay->toplin == TOPL_NEED_MORE) {
        more();
        // more() leaves the state empty, and clear_message_window would then skip the screen;
        // setting it back makes the text go.
        ttyDisplay->toplin = TOPL_NEED_MORE;
        clear_message_window(window);
    } else {
        ttyDisplay->toplin = TOPL_EMPTY;
    }
    cw->curx = cw->cury = 0;
    if (!cw->active) {
        // From here on error() ends the windows before it prints, and getlock() asks through
        // yn_function.
        iflags.window_inited = 1;
    }
    cw->active = 1;
}

// ---- ^P --------------------------------------------------------------------------------------

int tty_doprev_message() {
    tty_window_record *cw = message_window();
    switch (iflags.msg_window) {
    case 's':
        ttyDisplay->dismiss_more = CTRL_P;
        // The loop repeats when ^P ended a wait inside redotoplin. A one-row line does not wait,
        // so the loop ends and the next call goes on from maxcol.
        do {
            morc = 0;
            if (cw->maxcol == cw->maxrow) {
                redotoplin(toplines);
            } else if (slot_has_text(cw, cw->maxcol)) {
                redotoplin(cw->data[cw->maxcol]);
            }
            browse_back(cw);
        } while (morc == CTRL_P);
        ttyDisplay->dismiss_more = 0;
        break;
    case 'f':
        // Not opened over a question; recall_at_prompt sets inread to 0 for the time it needs
        // this.
        if (ttyDisplay->inread) {
            break;
        }
        show_full_history(cw);
        break;
    case 'c':
        if (ttyDisplay->inread) {
            break;
        }
        do {
            morc = 0;
            // The first press shows the current line, the second the one before, the third the
            // whole history. With maxrow 5 and older slots filled, maxcol goes 5, 4, 3, and
            // show_full_history puts it back to 5.
            if (cw->maxcol == cw->maxrow) {
                ttyDisplay->dismiss_more = CTRL_P;
                redotoplin(toplines);
                browse_back(cw);
            } else if (cw->maxrow > 0 && cw->maxcol == cw->maxrow - 1) {
                ttyDisplay->dismiss_more = CTRL_P;
                if (slot_has_text(cw, cw->maxcol)) {
                    redotoplin(cw->data[cw->maxcol]);
                }
                browse_back(cw);
            } else {
                show_full_history(cw);
            }
        } while (morc == CTRL_P);
        ttyDisplay->dismiss_more = 0;
        break;
    default:
        if (ttyDisplay->inread) {
            break;
        }
        morc = 0;
        show_reversed_history(cw);
        ttyDisplay->dismiss_more = 0;
        break;
    }
    return 0;
}

// ---- questions -------------------------------------------------------------------------------

bool char_in_list(const char *list, char c) {
    // strchr also finds the terminator, so a zero byte would otherwise count as listed.
    return c != '\0' && std::strchr(list, c) != nullptr;
}

namespace {

// The count after '#': the value above 0, 0 for a count of nothing, -1 when abandoned (the
// line is then as it was before the '#').
long read_count(char first) {
    // Counts the characters put on the line, '#' included, so that an abandoned count can be
    // erased exactly. A count begun with the digit 5 shows #5 and starts at 2.
    int written = 1;
    addtopl("#");
    long value = 0;
    char digit_text[2] = {0, 0};
    if (first != '#') {
        digit_text[0] = first;
        addtopl(digit_text);
        written++;
        value = first - '0';
    }
    for (;;) {
        char z = lowc(char(readchar()));
        if (digit(z)) {
            long next = value * 10 + (z - '0');
            if (next > 0x7FFFFFFFL) {
                value = -1;
                break;
            }
            value = next;
            digit_text[0] = z;
            addtopl(digit_text);
            written++;
        } else if (z == 'y' || z == ' ' || z == '\r' || z == '\n') {
            break;
        } else if (z == ESC) {
            value = -1;
            break;
        } else if (z == erase_char || z == '\b') {
            // With just the '#' left, erasing it gives the count up. Otherwise the last digit
            // goes: after 12, value becomes 1 and written falls from 3 to 2.
            if (written <= 1) {
                value = -1;
                break;
            }
            value /= 10;
            removetopl(1);
            written--;
        } else {
            tty_qzbell();
            value = -1;
            break;
        }
    }
    if (value < 0) {
        removetopl(written);
    }
    return value;
}

} // namespace

char tty_yn_function(const char *question, const char *choices, char def) {
    tty_window_record *cw = message_window();
    char q = 0;
    // An unread message is acknowledged before the question replaces it, unless Escape had stopped
    // the output.
    if (ttyDisplay->toplin == TOPL_NEED_MORE && !(cw->flags & WIN_STOP)) {
        more();
    }
    // With the flag still set, the question would be recorded and not drawn.
    cw->flags &= ~WIN_STOP;
    ttyDisplay->toplin = TOPL_QUESTION;
    ttyDisplay->inread++;
    // Without a list the first key is the answer, returned as typed, with no case folding, default
    // or echo.
    if (!choices) {
        pline("%s ", question);
        q = char(readchar());
    } else {
        const bool counts = std::strchr(choices, '#') != nullptr;
        char shown[128];
        copy_text(shown, sizeof shown, choices);
        // Choices after an Escape are accepted but not shown: y, n, Escape, q is displayed as [yn]
        // and still takes q.
        if (char *esc = std::strchr(shown, ESC)) {
            *esc = '\0';
        }
        char full[512];
        if (def) {
            std::snprintf(full, sizeof full, "%s [%s] (%c) ", question, shown, def);
        } else {
            std::snprintf(full, sizeof full, "%s [%s] ", question, shown);
        }
        char prompt[256];
        copy_text(prompt, sizeof prompt, full);
        pline("%s", prompt);
        bool history_shown = false;
        do {
            q = lowc(char(readchar()));
            if (q == CTRL_P) {
                if (recall_at_prompt(history_shown)) {
                    addtopl(prompt);
                }
                // The continue goes to the loop's test, so q must be 0 for the question to stay
                // open.
                q = 0;
                continue;
            }
            // In single-line mode a recalled message stands where the prompt was. The next key
            // just brings the prompt back and is not taken as an answer.
            if (history_shown) {
                clear_recall();
                history_shown = false;
                addtopl(prompt);
                q = 0;
                continue;
            }
            const bool digit_ok = counts && digit(q);
            if (q == ESC) {
                // Escape answers q if that is a choice, else n, else the default. The break lets a
                // default of 0 be returned too.
                q = char_in_list(choices, 'q') ? 'q' : char_in_list(choices, 'n') ? 'n' : def;
                break;
            }
            if (q == ' ' || q == '\r' || q == '\n') {
                q = def;
                break;
            }
            if (!char_in_list(choices, q) && !digit_ok) {
                tty_qzbell();
                q = 0;
            } else if (q == '#' || digit_ok) {
                long value = read_count(q);
                if (value > 0) {
                    yn_number = value;
                    q = '#';
                } else if (value == 0) {
                    // A count of nothing is a refusal; an abandoned count, below, asks again.
                    q = 'n';
                } else {
                    q = 0;
                }
            }
        } while (!q);
        // For '#', read_count has already written the sign and its digits.
        if (q != '#') {
            char echo[2] = {q, '\0'};
            addtopl(echo);
        }
    }
    ttyDisplay->inread--;
    // The answer shows the line was read, so the next message replaces it without --More--.
    ttyDisplay->toplin = TOPL_SEEN;
    if (ttyDisplay->intr > 0) {
        ttyDisplay->intr--;
    }
    if (cw->cury) {
        tty_clear_qzwindow(WIN_MESSAGE);
    }
    return q;
}

// Returns true when the line has been cleared and the caller must write its prompt again, false
// when a recalled message is left showing.
bool recall_at_prompt(bool &history_shown) {
    if (iflags.msg_window == 's') {
        // the single-line mode steps back one message a press, the first press two
        if (!history_shown) {
            // The newest line is the question itself, so one step alone would show nothing new.
            tty_doprev_message();
        }
        tty_doprev_message();
        history_shown = true;
        return false;
    }
    const int depth = ttyDisplay->inread;
    // The window modes refuse to open while a question is being read. The depth is put back
    // afterwards, since tty_yn_function counts it down at its end.
    ttyDisplay->inread = 0;
    tty_doprev_message();
    ttyDisplay->inread = depth;
    clear_recall();
    return true;
}

void clear_recall() {
    tty_clear_qzwindow(WIN_MESSAGE);
    tty_window_record *cw = message_window();
    // Ends the browsing, so that the next ^P starts from the current line again.
    cw->maxcol = cw->maxrow;
}
