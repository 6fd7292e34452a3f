// The message functions: every line of the message area starts here, as do error reports and
// the prints made before the window port exists.
#include "display/pline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "combat/attack.h"
#include "combat/polyself.h"
#include "core/alloc.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jlib.h"
#include "display/objnam.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/topl.h"
#include "platform/windows.h"
#include "society/priest.h"

namespace {

// Turns formats and arguments into message lines and decides whether a line is printed raw, held
// back, dropped as a repeat or sent to the message window. pline, Norep and the functions that add
// a prefix or quotation marks end in vpline, which tests for those cases in that order, while
// raw_printf goes straight to the raw print. They share a repeat flag, a growing buffer for
// prefixed text, and a hold count with its queue, which message_hold and message_hold_pause
// objects change. The status reports on a monster and on the hero gather their conditions in a
// fixed buffer and leave through pline as one line.
bool no_repeat;
// Scratch space shared by prefixed and You_hear; a later youbuf call may free it or hand out the
// same bytes, so its text does not last beyond one message.
char *you_buf;
int you_buf_siz;

int hold_depth;                // the holds alive; messages wait while it is above 0
std::vector<std::string> held; // the messages waiting, in the order they were told

// Must run with hold_depth at 0, or pline would put each line straight back into the queue. The
// queue is swapped out first, so a message queued during the telling goes into a fresh vector and
// cannot disturb the loop.
void tell_held() {
    std::vector<std::string> lines;
    lines.swap(held);
    for (const std::string &line : lines) {
        // The text is already formatted, so it goes in as an argument; a percent sign in it would
        // otherwise be read as a conversion.
        pline("%s", line.c_str());
    }
}

void vformat(char *buf, const char *fmt, va_list ap) {
    std::vsnprintf(buf, LINE_SIZE, fmt, ap);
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

// Returns at least n bytes and keeps the buffer between calls. Growth discards the old contents,
// so callers write only after the call. The 10 spare bytes save reallocations: a first request for
// 20 allocates 30, and a following one for 30 reuses it.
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
    // extra covers the prefix, the suffix and the terminator. With two bytes to a character, the
    // four characters of "あなたは" take 8 bytes and the terminator makes 9.
    char *b = youbuf(int(std::strlen(fmt)) + extra);
    std::snprintf(b, size_t(you_buf_siz), "%s%s%s", prefix, fmt, suffix);
    vpline(b, ap);
}

} // namespace

void vpline(const char *fmt, va_list ap) {
    if (!fmt || !*fmt) {
        return;
    }
    char pbuf[LINE_SIZE];
    const char *text = fmt;
    // A format without a percent sign is used as it stands: ap is not read and the text is not cut
    // to LINE_SIZE.
    if (std::strchr(fmt, '%')) {
        vformat(pbuf, fmt, ap);
        text = pbuf;
    }
    // Comes before the hold test, so a message told before the windows exist is printed at once
    // even while a hold is alive.
    if (!iflags.window_inited) {
        raw_out(text);
        return;
    }
    if (hold_depth > 0) {
        held.emplace_back(text);
        return;
    }
    // a repeat is dropped only while the line still shows the text: once the line has been
    // cleared, the message is news again
    if (no_repeat && ttyDisplay && ttyDisplay->toplin != TOPL_EMPTY &&
        std::strcmp(text, toplines) == 0) {
        return;
    }
    // Sight and map are brought up to date before the text goes out, so that the player reads the
    // message beside the state it describes. The flush is skipped while u.x is 0.
    if (vision_full_recalc) {
        vision_recalc(0);
    }
    if (u.x) {
        flush_screen(1);
    }
    win_putstr(WIN_MESSAGE, 0, text);
}

message_hold::message_hold() : holding_(true) {
    hold_depth++;
}

message_hold::~message_hold() {
    release();
}

// Can be called early by hand; holding_ then keeps the destructor from lowering the count a second
// time. With two holds alive, the first release takes the depth from 2 to 1 and tells nothing, and
// the second reaches 0 and tells the queue.
void message_hold::release() {
    if (!holding_) {
        return;
    }
    holding_ = false;
    if (--hold_depth == 0) {
        tell_held();
    }
}

// The depth is saved and zeroed before the queue is told, since vpline queues whenever the depth
// is above 0. Until the pause ends, new messages go out directly.
message_hold_pause::message_hold_pause() : depth_(hold_depth) {
    hold_depth = 0;
    tell_held();
}

message_hold_pause::~message_hold_pause() {
    // Adds instead of assigning, so holds begun or ended during the pause still count. With 2
    // saved, one hold opened inside and still alive gives 1 + 2 = 3; one older hold released
    // inside gives -1 + 2 = 1.
    hold_depth += depth_;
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
    // The flag is up only for this one vpline call, so that later ordinary messages may repeat the
    // line on show.
    no_repeat = true;
    vpline(fmt, ap);
    no_repeat = false;
    va_end(ap);
}

void free_youbuf() {
    std::free(you_buf);
    you_buf = nullptr;
    // The size must return to 0 with the pointer, or the next youbuf call would find the old size
    // sufficient and return null.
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

// With an empty prefix the text reads as pline would give it; There works the same way.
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

// Places an adverb just before the hearing verb, being under water taking precedence over sleep.
// For a sleeping hero, "鐘の音が聞こえた" becomes "鐘の音が夢の中で聞こえた", and "物音を聞いた" becomes "あなたは物音を夢の中で聞いた".
// Text with neither verb form gets only "あなたは" in front, without the adverb.
void You_hear(const char *fmt, ...) {
    if (!fmt) {
        return;
    }
    // the words are looked for in the text as it reads, so that a heard text handed in whole
    // (from a table of sounds) is built like one written in the format
    char text[LINE_SIZE];
    va_list ap;
    va_start(ap, fmt);
    vformat(text, fmt, ap);
    va_end(ap);
    const char *adverb = u_underwater() ? "かすかに" : u.asleep_turn ? "夢の中で" : "";
    const int n = int(std::strlen(adverb) + std::strlen(text)) + 12;
    char *b = youbuf(n);
    const size_t size = size_t(you_buf_siz);
    if (const char *p = std::strstr(text, "聞こ")) {
        std::snprintf(b, size, "%.*s%s%s", int(p - text), text, adverb, p);
    } else if (const char *q = std::strstr(text, "聞い")) {
        std::snprintf(b, size, "あなたは%.*s%s%s", int(q - text), text, adverb, q);
    } else {
        std::snprintf(b, size, "あなたは%s", text);
    }
    // The words were formatted above, so they are passed as an argument and not formatted again.
    pline("%s", b);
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

// Skips vpline altogether, so neither holds nor the repeat test apply, and it works whether or not
// the windows are up.
void raw_printf(const char *fmt, ...) {
    if (!fmt) {
        return;
    }
    char buf[LINE_SIZE];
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
    // The flag stays up until the report is finished, so a second report raised while showing the
    // first ends in panic instead of recursing without end.
    if (program_state.in_impossible) {
        panic("impossible called impossible");
    }
    program_state.in_impossible = 1;
    char buf[LINE_SIZE];
    va_list ap;
    va_start(ap, fmt);
    vformat(buf, fmt, ap);
    va_end(ap);
    // Logged before anything is displayed, so the record is already written if the display itself
    // goes wrong.
    paniclog("impossible", buf);
    // The first formatting used up the argument list, so it has to be started again for vpline.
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
    const bool sees = hero_sees_invisible();
    pline("%sあなたは%s．", hero_hallucinating() ? "ワーオ！" : "げ！突然",
          sees ? "自分の身体が透けているのに気づいた" : "自分自身が見えなくなった");
}

// ---- probe reports ---------------------------------------------------------------------------

namespace {

// Appends to the condition list, cut at a character boundary when it is full.
void add_condition(char *buf, const char *text) {
    // buf must hold LINE_SIZE bytes and already be terminated, since the new text starts at its
    // current end.
    size_t have = std::strlen(buf);
    size_t i = 0;
    while (text[i]) {
        // A byte with the high bit set is taken together with the byte after it as one character,
        // unless the text ends there.
        size_t len = (static_cast<unsigned char>(text[i]) & 0x80) && text[i + 1] ? 2 : 1;
        // Keeps one byte for the terminator. With 256 bytes and 254 in use, a two-byte character
        // is refused, while a single-byte one still fits and leaves index 255 for the terminator.
        if (have + len >= LINE_SIZE) {
            break;
        }
        std::memcpy(buf + have, text + i, len);
        have += len;
        i += len;
    }
    buf[have] = '\0';
}

template <typename... A> void add_conditionf(char *buf, const char *fmt, A... args) {
    char part[LINE_SIZE];
    std::snprintf(part, sizeof part, fmt, args...);
    add_condition(buf, part);
}

// The current form comes first, then the species number if it lies within the table, and human
// otherwise, so the result is never null.
const species *hero_species_now() {
    if (youmonst.form) {
        return youmonst.form;
    }
    return u.species_now >= 0 && u.species_now < NUM_SPECIES ? &mons[u.species_now]
                                                             : &mons[PM_HUMAN];
}

} // namespace

void mstatusline(monster *mon) {
    int alignment = mon->form->alignment;
    // For these the alignment comes from priest_alignment, in place of the value of their species.
    if (mon->is_priest || mon->species_number == PM_ALIGNED_PRIEST ||
        mon->species_number == PM_ANGEL) {
        alignment = priest_alignment(mon);
    }
    char info[LINE_SIZE] = "";
    if (mon->tameness) {
        add_condition(info, ", 飼いならされている");
        if (flags.debug_mode) {
            // The bracket opened here is closed below whether or not the pet record is added.
            // Tameness 10, hunger turn 1200 and training 5 give " (10; hungry 1200; apport 5)".
            add_conditionf(info, " (%d", mon->tameness);
            if (!mon->is_minion && mon->extension_length >= PET_EXTENSION_LEN) {
                // the pet record: training at byte 8, the turn of hunger at byte 16
                int32_t hungry = 0, apport = 0;
                // The record is raw bytes, so the fields are copied out with memcpy, which makes
                // no demand on alignment. The length test above must come first.
                std::memcpy(&apport, mon_extension(mon) + 8, sizeof apport);
                std::memcpy(&hungry, mon_extension(mon) + 16, sizeof hungry);
                add_conditionf(info, "; hungry %ld; apport %d", static_cast<long>(hungry),
                               static_cast<int>(apport));
            }
            add_condition(info, ")");
        }
    } else if (mon->peaceful) {
        add_condition(info, ", 友好的");
    } else if (mon->traitor) {
        add_condition(info, ", 裏切り");
    }
    if (mon->eating_timer) {
        add_condition(info, ", 食事中");
    }
    if (mon->cancelled) {
        add_condition(info, ", 無力");
    }
    if (mon->confused) {
        add_condition(info, ", 混乱状態");
    }
    if (!mon->can_see || mon->blind_timer) {
        add_condition(info, ", 盲目");
    }
    if (mon->stunned) {
        add_condition(info, ", くらくら状態");
    }
    // Only the first state that applies is named: a sleeping monster that also cannot move is
    // reported as asleep, and fleeing shows only when none of the earlier ones holds.
    if (mon->asleep) {
        add_condition(info, ", 睡眠状態");
    } else if (!mon->can_move || mon->frozen_timer) {
        add_condition(info, ", 動けない");
    } else if (mon->strategy & (STRAT_CLOSE | STRAT_WAITFORU)) {
        add_condition(info, ", 冥想中");
    } else if (mon->fleeing) {
        add_condition(info, ", 怯えている");
        if (flags.debug_mode) {
            add_conditionf(info, " (%d)", mon->flee_timer);
        }
    }
    if (mon->trapped) {
        add_condition(info, ", 罠にかかっている");
    }
    if (mon->speed == 2) {
        add_condition(info, ", 素早い");
    } else if (mon->speed == 1) {
        add_condition(info, ", 遅い");
    } else if (mon->speed == 3) {
        add_condition(info, ", 速度不明");
    }
    if (mon->hidden) {
        add_condition(info, ", 隠れている");
    }
    if (mon->invisible) {
        add_condition(info, ", 不可視");
    }
    if (mon == u.holder) {
        // u.holder links the two in either direction; when the hero's present form is one that
        // sticks, it is the hero who does the holding.
        if (sticks(hero_species_now())) {
            add_condition(info, ", あなたが掴まえている");
        } else if (u_swallowed()) {
            add_condition(info, is_animal(mon->form) ? ", 飲み込んでいる" : ", 巻き込んでいる");
        } else {
            add_condition(info, ", 掴まえている");
        }
    }
    if (mon == u.steed) {
        add_condition(info, ", あなたを乗せている");
    }
    char name[LINE_SIZE];
    std::snprintf(name, sizeof name, "%s",
                  x_monnam(mon, ARTICLE_THE, nullptr, SUPPRESS_IT | SUPPRESS_INVISIBLE, false));
    // sgn reduces a graded alignment such as -3 to the -1 that align_str knows. Each condition
    // brings its own leading comma, so info follows the AC directly, and an empty list leaves
    // nothing behind. Being last, the conditions are what is lost if the line is cut.
    pline("%sの状態 (%s)： Level %d  HP %d(%d)  Pw %d(%d)  AC %d%s", name,
          align_str(sgn(alignment)), mon->experience_level, mon->hp, mon->hp_max, mon->energy,
          mon->energy_max, find_mac(mon), info);
}

void ustatusline() {
    char info[LINE_SIZE] = "";
    const species *form = hero_species_now();
    if (u_has(prop::sick)) {
        add_condition(info, ", ");
        if (u.sick_kind & SICK_VOMITABLE) {
            add_condition(info, "食中毒");
        }
        // Needs both kinds of sickness at once, and joins them as "食中毒と病気で死につつある".
        if ((u.sick_kind & SICK_ALL) == SICK_ALL) {
            add_condition(info, "と");
        }
        if (u.sick_kind & SICK_NONVOMITABLE) {
            add_condition(info, "病気");
        }
        add_condition(info, "で死につつある");
    }
    if (u_has(prop::stoned)) {
        add_condition(info, ", 石化しつつある");
    }
    if (u_has(prop::slimed)) {
        add_condition(info, ", スライムになりつつある");
    }
    if (u_has(prop::strangled)) {
        add_condition(info, ", 首を絞められている");
    }
    if (u_has(prop::vomiting)) {
        add_condition(info, ", 吐き気がする");
    }
    if (hero_confused()) {
        add_condition(info, ", 混乱状態");
    }
    if (hero_blind()) {
        add_condition(info, ", ");
        if (u.creamed) {
            add_condition(info, "ねばねばべとつくもので");
            // True when something besides the cream also blinds the hero: a blindness timer
            // outlasting it (cream 5, timer 12), eyewear other than lenses, or a form without
            // eyes. The cream is then told as a covering and not as the cause of the blindness.
            bool covered = u.creamed < (u.props[prop::blinded].intrinsic & PROP_TIMEOUT) ||
                           (ublindf && ublindf->kind != LENSES) || (form->flags1 & BODY_NO_EYES);
            if (covered) {
                add_condition(info, "覆われている，");
            }
        }
        add_condition(info, "盲目状態");
    }
    if (hero_stunned()) {
        add_condition(info, ", くらくら状態");
    }
    // Leg wounds are left out while the hero is riding.
    if (!u.steed && hero_wounded_legs()) {
        add_conditionf(info, ", %sにけがをしている", body_part(BODY_PART_LEG));
    }
    if (u_has(prop::glib)) {
        add_conditionf(info, ", %sがぬるぬる", makeplural(body_part(BODY_PART_HAND)));
    }
    if (u.trap_time) {
        add_condition(info, ", 罠にかかっている");
    }
    if (u_has(prop::fast)) {
        const hero_property &f = u.props[prop::fast];
        // An extrinsic source, or an intrinsic bit outside PROP_PERMANENT, counts as very fast;
        // permanent speed alone is plain fast.
        add_condition(info, f.extrinsic || (f.intrinsic & ~PROP_PERMANENT) ? ", とても素早い"
                                                                           : ", 素早い");
    }
    if (u.status_bits & hero_state::hidden) {
        add_condition(info, ", 隠れている");
    }
    if (hero_invisible()) {
        add_condition(info, ", 不可視");
    }
    if (u.holder) {
        add_condition(info, ", ");
        add_condition(info, mon_nam(u.holder));
        add_condition(info, sticks(form) ? "を掴まえている" : "に掴まえられている");
    }
    // While polymorphed, level and hit points come from the assumed form; energy and AC are read
    // from the same fields either way.
    int xlevel = upolyd() ? mons[u.species_now].mlevel : u.exp_level;
    int hp = upolyd() ? u.poly_hp : u.hp, hpmax = upolyd() ? u.poly_hp_max : u.hp_max;
    int r = u.align_record;
    // The tests run from the top down, so 14 gives "誠実な" and 13 falls to "忠実な". Exactly 3 has no
    // adjective, and neither has a negative record, which is marked by "反" below: for a lawful
    // hero 3 reads "秩序の徒" and -5 reads "秩序の反徒".
    const char *piety = r >= 20  ? "敬虔な"
                        : r > 13 ? "誠実な"
                        : r > 8  ? "忠実な"
                        : r > 3  ? "大げさな"
                        : r == 3 ? ""
                        : r > 0  ? "迷い多き"
                        : r == 0 ? "名ばかりの"
                                 : "";
    pline("%sの状態 (%s%sの%s徒)： Level %d  HP %d(%d)  Pw %d(%d)  AC %d%s", plname, piety,
          align_str(u.align_type), r < 0 ? "反" : "", xlevel, hp, hpmax, u.energy, u.energy_max,
          u.ac, info);
}
