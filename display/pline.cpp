// The message functions: every line of the message area starts here, as do error reports and
// the prints made before the window port exists.
#include "display/pline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/attack.h"
#include "core/alloc.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/jlib.h"
#include "display/vision.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/topl.h"
#include "platform/windows.h"

namespace {

enum { BUFSZ = 256 };

bool no_repeat;
char *you_buf;
int you_buf_siz;

void vformat(char *buf, const char *fmt, va_list ap) {
    std::vsnprintf(buf, BUFSZ, fmt, ap);
    jcut(buf); // a line cut at 255 bytes never ends inside a character
}

// The raw print of the port, or the fallback while no port has been chosen.
void raw_out(const char *text) {
    if (windowprocs.win_raw_print) {
        win_raw_print(text);
    } else {
        def_raw_print(text);
    }
}

char *youbuf(int n) {
    if (n > you_buf_siz) {
        std::free(you_buf);
        you_buf_siz = n + 10;
        you_buf = static_cast<char *>(alloc(size_t(you_buf_siz)));
    }
    return you_buf;
}

// The prefix, then the format: the prefix never takes an argument.
void prefixed(const char *prefix, const char *fmt, const char *suffix, int extra, va_list ap) {
    if (!fmt) {
        return;
    }
    char *b = youbuf(int(std::strlen(fmt)) + extra);
    std::snprintf(b, size_t(you_buf_siz), "%s%s%s", prefix, fmt, suffix);
    vpline(b, ap);
}

bool form_sees_invisible() {
    if (u.species_now < 0 || u.species_now >= NUMMONS) {
        return false;
    }
    return (mons[u.species_now].flags1 & M1_SEE_INVIS) != 0;
}

bool hero_hallucinates() {
    if (!u.props[prop::hallucination].intrinsic) {
        return false;
    }
    if (u.props[prop::hallucination_resistance].extrinsic) {
        return false;
    }
    const bool form_resists = upolyd() && u.species_now >= 0 && u.species_now < NUMMONS &&
                              dmgtype(&mons[u.species_now], AD_HALLUCINATION);
    return !form_resists;
}

} // namespace

void vpline(const char *fmt, va_list ap) {
    if (!fmt || !*fmt) {
        return;
    }
    char pbuf[BUFSZ];
    const char *text = fmt;
    if (std::strchr(fmt, '%')) {
        vformat(pbuf, fmt, ap);
        text = pbuf;
    }
    if (!iflags.window_inited) {
        raw_out(text);
        return;
    }
    // a repeat is dropped only while the line still shows the text: once the line has been
    // cleared, the message is news again
    if (no_repeat && ttyDisplay && ttyDisplay->toplin != TOPL_EMPTY &&
        std::strcmp(text, toplines) == 0) {
        return;
    }
    if (vision_full_recalc) {
        vision_recalc(0);
    }
    if (u.x) {
        flush_screen(1);
    }
    win_putstr(WIN_MESSAGE, 0, text);
}

void pline(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vpline(fmt, ap);
    va_end(ap);
}

void Norep(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    no_repeat = true;
    vpline(fmt, ap);
    no_repeat = false;
    va_end(ap);
}

void free_youbuf() {
    std::free(you_buf);
    you_buf = nullptr;
    you_buf_siz = 0;
}

void You(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    prefixed("あなたは", fmt, "", 9, ap);
    va_end(ap);
}

void Your(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    prefixed("あなたの", fmt, "", 9, ap);
    va_end(ap);
}

void You_feel(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    prefixed("あなたは", fmt, "", 9, ap);
    va_end(ap);
}

void You_cant(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    prefixed("あなたは", fmt, "", 9, ap);
    va_end(ap);
}

void pline_The(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    prefixed("", fmt, "", 10, ap);
    va_end(ap);
}

void There(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    prefixed("", fmt, "", 10, ap);
    va_end(ap);
}

void You_hear(const char *fmt, ...) {
    if (!fmt) {
        return;
    }
    const char *adverb = u_underwater() ? "かすかに" : u.asleep_turn ? "夢の中で" : "";
    const int n = int(std::strlen(adverb) + std::strlen(fmt)) + 12;
    char *b = youbuf(n);
    const size_t size = size_t(you_buf_siz);
    if (const char *p = std::strstr(fmt, "聞こ")) {
        std::snprintf(b, size, "%.*s%s%s", int(p - fmt), fmt, adverb, p);
    } else if (const char *q = std::strstr(fmt, "聞い")) {
        std::snprintf(b, size, "あなたは%.*s%s%s", int(q - fmt), fmt, adverb, q);
    } else {
        std::snprintf(b, size, "あなたは%s", fmt);
    }
    va_list ap;
    va_start(ap, fmt);
    vpline(b, ap);
    va_end(ap);
}

void verbalize(const char *fmt, ...) {
    if (!flags.sound) {
        return;
    }
    va_list ap;
    va_start(ap, fmt);
    prefixed("「", fmt, "」", 14, ap);
    va_end(ap);
}

void raw_printf(const char *fmt, ...) {
    if (!fmt) {
        return;
    }
    char buf[BUFSZ];
    const char *text = fmt;
    if (std::strchr(fmt, '%')) {
        va_list ap;
        va_start(ap, fmt);
        vformat(buf, fmt, ap);
        va_end(ap);
        text = buf;
    }
    raw_out(text);
}

void impossible(const char *fmt, ...) {
    if (program_state.in_impossible) {
        panic("impossible called impossible");
    }
    program_state.in_impossible = 1;
    char buf[BUFSZ];
    va_list ap;
    va_start(ap, fmt);
    vformat(buf, fmt, ap);
    va_end(ap);
    paniclog("impossible", buf);
    va_start(ap, fmt);
    vpline(fmt, ap);
    va_end(ap);
    pline("プログラムに障害発生 - #quitしたほうがよさそうだ．");
    program_state.in_impossible = 0;
}

const char *align_str(int alignment) {
    switch (alignment) {
    case 1:
        return "秩序";
    case 0:
        return "中立";
    case -1:
        return "混沌";
    case -128:
        return "無心";
    }
    return "不明";
}

void self_invis_message() {
    const bool sees = u_has(prop::see_invisible) || form_sees_invisible();
    pline("%sあなたは%s．", hero_hallucinates() ? "ワーオ！" : "げ！突然",
          sees ? "自分の身体が透けているのに気づいた" : "自分自身が見えなくなった");
}
