// The end of a game: panic and the panic log, life saving, the disclosure of what the hero had
// and did, the tally of an escape, the closing texts and the score, and the interrupt's question.
#include "persist/end.h"

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/eat.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/bones.h"
#include "persist/dlb.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/save.h"
#include "persist/topten.h"
#include "persist/version.h"
#include "platform/pcsys.h"
#include "platform/pctty.h"
#include "platform/windows.h"
#include "society/priest.h"
#include "society/shk.h"
#include "society/vault.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

sinfo program_state;

const char *killer = nullptr;
int killer_format = 0;
const char *delayed_killer = nullptr;

const char *const ends[NUM_END_CAUSES + 1] = {
    "死んだ",               // died
    "裏切られて死んだ",     // betrayed
    "窒息した",             // choking
    "毒におかされた",       // poisoning
    "餓死した",             // starving
    "溺死した",             // drowning
    "焼死した",             // burning
    "溶岩に溶けた",         // dissolved
    "押し潰された",         // crushed
    "石になった",           // stoned
    "どろどろに溶けた",     // turned to slime
    "虐殺された",           // genocided
    "パニックにおちいった", // panicked
    "奇妙な出来事に会った", // tricked
    "抜けた",               // quit
    "脱出した",             // escaped
    "昇天した",             // ascended
    "殺された",             // the suffix of killer format 3
};

const char *const killed_by_prefix[NUM_END_CAUSES] = {
    "死んだ",             // died
    "に裏切られて死んだ", // betrayed
    "で窒息した",         // choking
    "の毒で死んだ",       // poisoning
    "",                   // starving
    "溺死した",           // drowning
    "焼死した",           // burning
    "溶岩に溶けた",       // dissolved
    "押し潰された",       // crushed
    "石になった",         // stoned
    "にスライムにされた", // turned to slime
    "虐殺された",         // genocided
    "",                   // panicked
    "",                   // tricked
    "",                   // quit
    "",                   // escaped
    "",                   // ascended
};

namespace {

// A panic can come before any window port is chosen (early start-up, tests): the text then
// goes straight to the error stream.
void panic_print(const char *text) {
    if (windowprocs.win_raw_print) {
        win_raw_print(text);
    } else {
        std::fputs(text, stderr);
        std::fputc('\n', stderr);
    }
}

} // namespace

size_t escape_log_text(const char *text, char *out, size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text ? text : "");
    size_t n = 0;
    // Appends one whole unit, or nothing when it does not fit: a cut never splits a character
    // or an escape.
    auto put = [&](const char *unit, size_t len) {
        if (n + len >= size) {
            return false;
        }
        std::memcpy(out + n, unit, len);
        n += len;
        return true;
    };
    auto escaped = [&](unsigned char c) {
        char e[5];
        std::snprintf(e, sizeof e, "\\x%02X", c);
        return put(e, 4);
    };
    auto trail = [](unsigned char c) { return c >= 0xA1 && c <= 0xFE; };
    bool ok = true;
    while (*p && ok) {
        unsigned char c = *p;
        if (c == '\r' || c == '\n') {
            // a line break of the message itself: the line goes on after a blank
            while (*p == '\r' || *p == '\n') {
                p++;
            }
            ok = put(" ", 1);
        } else if (c < 0x20 || c == 0x7F) {
            ok = escaped(c);
            p++;
        } else if (c < 0x80) {
            ok = put(reinterpret_cast<const char *>(p), 1);
            p++;
        } else if (trail(c) && trail(p[1])) {
            ok = put(reinterpret_cast<const char *>(p), 2);
            p += 2;
        } else if (c == 0x8E && p[1] >= 0xA1 && p[1] <= 0xDF) {
            ok = put(reinterpret_cast<const char *>(p), 2); // a half-width kana
            p += 2;
        } else if (c == 0x8F && trail(p[1]) && trail(p[2])) {
            ok = put(reinterpret_cast<const char *>(p), 3); // a JIS X 0212 character
            p += 3;
        } else {
            ok = escaped(c); // a byte that begins no character here
            p++;
        }
    }
    out[n] = '\0';
    return n;
}

void panic(const char *str, ...) {
    if (program_state.panicking++) {
        // A panic while handling a panic (the save it tried failed in its turn): nothing more
        // is tried, and the game's files stay as they are for a recovery.
        static bool leaving = false;
        if (!leaving) {
            leaving = true;
            std::exit(EXIT_FAILURE);
        }
        std::_Exit(EXIT_FAILURE);
    }
    // The reason can carry bytes read from a damaged file: it is shown and logged escaped, on
    // one line.
    char raw[LINE_SIZE];
    va_list args;
    va_start(args, str);
    vsnprintf(raw, sizeof raw, str, args);
    va_end(args);
    char buf[LINE_SIZE];
    escape_log_text(raw, buf, sizeof buf);
    if (iflags.window_inited) {
        // the screen that waits for Enter says what went wrong, not only that something did
        panic_print("\r\nOops...");
        panic_print(buf);
        win_wait_synch();
        win_exit_qzwindows(nullptr);
        release_console(); // what follows is read on the terminal
        iflags.window_inited = 0;
    } else {
        release_console();
    }
    if (program_state.gameover) {
        panic_print("ゲーム終了時の処理が崩壊した．");
    } else if (!program_state.something_worth_saving) {
        panic_print("プログラムの初期化に失敗した．");
    } else {
        panic_print("突然迷宮が崩れた．");
    }
    panic_print(buf);
    paniclog("panic", buf);

    // A game that can still be saved is saved; when that fails, its level files and the
    // checkpoint are all that is left of it, so they are kept for recovery.
    if (program_state.something_worth_saving && !program_state.gameover) {
        if (dosave0(false)) {
            panic_print("ゲームは保存しておいた．同じ名前で始めれば続きから遊べる．");
            terminate(EXIT_FAILURE);
        }
        zethrun_exit(EXIT_FAILURE);
    }
    done(PANICKED);
    // done returns only when a death is prevented; a panic is never prevented.
    zethrun_exit(EXIT_FAILURE);
}

void terminate(int status) {
    if (!program_state.panicking) {
        freedynamicdata();
        dlb_cleanup();
    }
    jputchar(0);
    zethrun_exit(status);
}

namespace {

// The killer text done composes: a private copy, so that the caller's buffer may go.
char killer_buf[LINE_SIZE];

void on_closing_interrupt(int sig) {
    done_intr(sig);
}

// Back to play after a quit or an interrupt that was not meant.
void resume_play() {
    win_clear_qzwindow(WIN_MESSAGE);
    curs_on_u();
    win_wait_synch();
    if (multi > 0) {
        nomul(0);
    }
}

} // namespace

// ---- a monster's killing blow ------------------------------------------------------------

void done_in_by(monster *mtmp) {
    char buf[LINE_SIZE] = "";
    const bool distorted = hero_hallucinating() && canspotmon(mtmp);
    program_state.ending = 1; // from the death blow's words on, a hangup lets the death go on
    You("死にました．．．");
    win_mark_synch();
    killer_format = KILLED_BY_AN;
    if (hero_blind() && !hero_telepathic()) {
        append_text(buf, sizeof buf, "暗闇の中何者か");
        killer_format = KILLED_BY;
    } else {
        if (mtmp->invisible) {
            append_text(buf, sizeof buf, "透明な");
        }
        if (distorted) {
            append_text(buf, sizeof buf, "幻覚で歪んだ");
        }
        const char *own = mon_name(mtmp);
        if (mtmp->species_number == PM_GHOST) {
            if (own) {
                char part[LINE_SIZE];
                std::snprintf(part, sizeof part, "%sの", own);
                append_text(buf, sizeof buf, part);
            }
            append_text(buf, sizeof buf, "幽霊");
        } else if (mtmp->is_shopkeeper) {
            char part[LINE_SIZE];
            std::snprintf(part, sizeof part, "%sという名の%s店主", shkname(mtmp),
                          mtmp->female ? "女" : "");
            append_text(buf, sizeof buf, part);
            killer_format = KILLED_BY;
        } else if (mtmp->is_priest || mtmp->is_minion) {
            append_text(buf, sizeof buf, m_monnam(mtmp));
        } else {
            if (own) {
                append_text(buf, sizeof buf, own);
                append_text(buf, sizeof buf, "と呼ばれる");
            }
            append_text(buf, sizeof buf, jtrns_mon_gen(mtmp->form->mname, mtmp->female));
        }
    }
    // what the dead hero will rise as
    const species *ptr = mtmp->form;
    if (ptr->mlet == S_WRAITH) {
        u.rise_as = PM_WRAITH;
    } else if (ptr->mlet == S_MUMMY && urace.mummynum != -1) {
        u.rise_as = urace.mummynum;
    } else if (ptr->mlet == S_VAMPIRE && mtmp->species_number != PM_FIRE_VAMPIRE &&
               mtmp->species_number != PM_STAR_VAMPIRE && urace.malenum == PM_HUMAN) {
        u.rise_as = PM_VAMPIRE;
    } else if (mtmp->species_number == PM_GHOUL) {
        u.rise_as = PM_GHOUL;
    }
    if (u.rise_as >= 0 && (mvitals[u.rise_as].mvflags & VITALS_GENOCIDED)) {
        u.rise_as = -1;
    }
    static char killed_by[LINE_SIZE];
    const int pm = mtmp->species_number;
    if (pm == PM_CHICKATRICE || pm == PM_COCKATRICE || pm == PM_BASILISK || pm == PM_ASPHYNX) {
        append_text(buf, sizeof buf, "の攻撃で");
        if (multi) {
            append_text(buf, sizeof buf, "為す術も無く");
        }
        std::snprintf(killed_by, sizeof killed_by, "%s", buf);
        killer = killed_by;
        done(STONING);
    } else if (mtmp->traitor) {
        if (multi) {
            append_text(buf, sizeof buf, "に為す術も無く");
        }
        std::snprintf(killed_by, sizeof killed_by, "%s", buf);
        killer = killed_by;
        done(BETRAYED);
    } else {
        append_text(buf, sizeof buf, multi ? "に為す術も無く" : "に");
        killer_format = KILLED_BY_NI;
        std::snprintf(killed_by, sizeof killed_by, "%s", buf);
        killer = killed_by;
        done(DIED);
    }
}

void savelife(int how) {
    u.swallow_time = 0;
    u.hp = u.hp_max;
    if (u.nutrition < 500) {
        u.nutrition = 500;
        u.hunger_state = 1; // not hungry
    }
    hero_property &sick = u.props[prop::sick];
    if ((sick.intrinsic & PROP_TIMEOUT) == 1) {
        sick.intrinsic &= ~PROP_TIMEOUT;
        u.sick_kind = 0;
    }
    if (how == CHOKING) {
        init_uhunger();
    }
    nomovemsg = "あなたは生きながらえた．";
    flags.turn_used = 0;
    multi = multi > 0 ? 0 : -1;
    if (u.trap_time && u.trap_kind == TT_LAVA) {
        u.trap_time = 0;
    }
    flags.status_dirty = 1;
    u.rise_as = -1;
    u.props[prop::unchanging].intrinsic &= ~PROP_TIMEOUT;
    curs_on_u();
}

// ---- disclosure -------------------------------------------------------------------------

bool should_query_disclose_option(int category, char *defquery) {
    static const char categories[] = "iavgc";
    const char *at = std::strchr(categories, category);
    *defquery = 'n';
    if (category && at) {
        switch (flags.disclose[at - categories]) {
        case '+':
            *defquery = 'y';
            return false;
        case '-':
            *defquery = 'n';
            return false;
        case 'y':
            *defquery = 'y';
            return true;
        case 'n':
            *defquery = 'n';
            return true;
        default:
            break;
        }
    }
    impossible("should_query_disclose_option: bad category %c", category);
    return true;
}

namespace {

bool is_listed_container(const object *o) {
    return ((o->kind >= LARGE_BOX && o->kind < BAG_OF_TRICKS) || o->kind == MEDICAL_KIT ||
            o->kind == STATUE);
}

} // namespace

void container_contents(object *list, bool identified, bool all) {
    for (object *box = list; box; box = box->next) {
        if (is_listed_container(box)) {
            if (box->contents) {
                winid tmpwin = win_create_qzwindow(WINDOW_MENU);
                char buf[LINE_SIZE];
                std::snprintf(buf, sizeof buf, "%sの中身：", the(xname(box)));
                win_putstr(tmpwin, 0, buf);
                win_putstr(tmpwin, 0, "");
                for (object *obj = box->contents; obj; obj = obj->next) {
                    if (identified) {
                        fully_identify_obj(obj);
                    }
                    win_putstr(tmpwin, 0, doname(obj));
                }
                win_display_qzwindow(tmpwin, true);
                win_destroy_qzwindow(tmpwin);
                if (all) {
                    container_contents(box->contents, identified, true);
                }
            } else {
                pline("%sは空っぽだ．", xname(box));
                win_display_qzwindow(WIN_MESSAGE, false);
            }
        }
        if (!all) {
            break;
        }
    }
}

namespace {

// The question before a list of the end (the default taken without asking when not asked; 'q'
// silences the rest of the end's texts): the window of the list, titled, when it is wanted,
// else WIN_ERR.
winid asked_list_window(const char *question, char defquery, bool ask, const char *title) {
    const char c = ask ? yn_function(question, ynqchars, defquery) : defquery;
    if (c == 'q') {
        program_state.stopprint++;
    }
    if (c != 'y') {
        return WIN_ERR;
    }
    const winid w = win_create_qzwindow(WINDOW_MENU);
    win_putstr(w, 0, title);
    win_putstr(w, 0, "");
    return w;
}

} // namespace

long list_vanquished(char defquery, bool ask) {
    int ntypes = 0, max_lev = 0;
    long total_killed = 0;
    for (int i = 0; i < NUM_SPECIES; i++) {
        if (mvitals[i].died) {
            ntypes++;
            total_killed += mvitals[i].died;
            if (mons[i].mlevel > max_lev) {
                max_lev = mons[i].mlevel;
            }
        }
    }
    if (ntypes == 0) {
        return 0;
    }
    const winid klwin = asked_list_window("倒したモンスターの一覧を見ますか？", defquery, ask,
                                          "倒したモンスター：");
    if (klwin != WIN_ERR) {
        for (int lev = max_lev; lev >= 0; lev--) {
            for (int i = 0; i < NUM_SPECIES; i++) {
                int nkilled = mvitals[i].died;
                if (!nkilled || mons[i].mlevel != lev) {
                    continue;
                }
                char buf[LINE_SIZE];
                const char *name = jtrns_mon(mons[i].mname);
                if ((mons[i].geno & BIRTH_UNIQUE) && i != PM_HIGH_PRIEST) {
                    if (nkilled > 1) {
                        std::snprintf(buf, sizeof buf, "%s (%d回)", name, nkilled);
                    } else {
                        std::snprintf(buf, sizeof buf, "%s", name);
                    }
                } else if (nkilled == 1) {
                    std::snprintf(buf, sizeof buf, "%s", name);
                } else {
                    std::snprintf(buf, sizeof buf, "%d体の%s", nkilled, name);
                }
                win_putstr(klwin, 0, buf);
            }
        }
        if (ntypes > 1) {
            char buf[LINE_SIZE];
            win_putstr(klwin, 0, "");
            std::snprintf(buf, sizeof buf, "%ld匹のモンスターを倒した．", total_killed);
            win_putstr(klwin, 0, buf);
        }
        win_display_qzwindow(klwin, true);
        win_destroy_qzwindow(klwin);
    }
    return total_killed;
}

int dolistvanq() {
    if (!list_vanquished('y', false)) {
        pline("モンスターをまだ一体も倒していない．");
    }
    return 0;
}

int num_genocides() {
    int n = 0;
    for (int i = 0; i < NUM_SPECIES; i++) {
        if (mvitals[i].mvflags & VITALS_GENOCIDED) {
            n++;
        }
    }
    return n;
}

namespace {

void list_genocided(char defquery, bool ask) {
    int ngenocided = num_genocides();
    if (ngenocided == 0) {
        return;
    }
    const winid klwin =
        asked_list_window("虐殺した種の一覧を見ますか？", defquery, ask, "虐殺した種:");
    if (klwin != WIN_ERR) {
        for (int i = 0; i < NUM_SPECIES; i++) {
            if (mvitals[i].mvflags & VITALS_GENOCIDED) {
                win_putstr(klwin, 0, jtrns_mon(mons[i].mname));
            }
        }
        char buf[LINE_SIZE];
        win_putstr(klwin, 0, "");
        std::snprintf(buf, sizeof buf, "%d種類の種を虐殺した．", ngenocided);
        win_putstr(klwin, 0, buf);
        win_display_qzwindow(klwin, true);
        win_destroy_qzwindow(klwin);
    }
}

void disclose(int how, bool taken) {
    char c = 'n', defquery = 'n';
    if (invent && !program_state.stopprint) {
        char qbuf[LINE_SIZE];
        if (taken) {
            std::snprintf(qbuf, sizeof qbuf, "%sとき何を持っていたか見ますか？",
                          how == QUIT ? "やめた" : "死んだ");
        } else {
            std::snprintf(qbuf, sizeof qbuf, "%s", "持ち物を識別しますか？");
        }
        bool ask = should_query_disclose_option('i', &defquery);
        c = ask ? yn_function(qbuf, ynqchars, defquery) : defquery;
        if (c == 'y') {
            hero_property &halu = u.props[prop::hallucination];
            const bool was_hallucinating = hero_hallucinating();
            if (was_hallucinating) {
                halu.intrinsic &= ~PROP_TIMEOUT; // the hero sees the pack for what it is
            }
            for (object *obj = invent; obj; obj = obj->next) {
                fully_identify_obj(obj);
            }
            (void)display_inventory(nullptr, true);
            container_contents(invent, true, true);
            if (was_hallucinating) {
                halu.intrinsic = (halu.intrinsic & ~PROP_TIMEOUT) | 20;
            }
        }
        if (c == 'q') {
            program_state.stopprint++;
        }
    }
    const int final = how >= PANICKED ? 1 : 2;
    bool ask = should_query_disclose_option('a', &defquery);
    if (!program_state.stopprint) {
        c = ask ? yn_function("属性を見ますか？", ynqchars, defquery) : defquery;
        if (c == 'y') {
            enlightenment(final);
        }
        if (c == 'q') {
            program_state.stopprint++;
        }
    }
    ask = should_query_disclose_option('v', &defquery);
    if (!program_state.stopprint) {
        (void)list_vanquished(defquery, ask);
    }
    ask = should_query_disclose_option('g', &defquery);
    if (!program_state.stopprint) {
        list_genocided(defquery, ask);
    }
    ask = should_query_disclose_option('c', &defquery);
    if (!program_state.stopprint) {
        c = ask ? yn_function("どういう行動をとったか見ますか？", ynqchars, defquery) : defquery;
        if (c == 'y') {
            show_conduct(final);
        }
        if (c == 'q') {
            program_state.stopprint++;
        }
    }
}

// ---- the tally of an escape ---------------------------------------------------------------

// One kind counted by the escape tally.
struct valuable {
    long count;
    int kind;
};

constexpr int NUM_GEM_SLOTS = LAST_GEM - DILITHIUM_CRYSTAL + 2; // the last is all glass
constexpr int NUM_AMULET_SLOTS = AMULET_OF_YENDOR - AMULET_OF_CHANGE + 1;
valuable gems[NUM_GEM_SLOTS];
valuable amulets[NUM_AMULET_SLOTS];

void count_valuables(object *list) {
    for (object *obj = list; obj; obj = obj->next) {
        if (obj->contents) {
            count_valuables(obj->contents); // a container with contents is not counted itself
            continue;
        }
        if (obj->artifact) {
            continue;
        }
        if (obj->class_code == AMULET_CLASS && obj->kind >= AMULET_OF_CHANGE &&
            obj->kind <= AMULET_OF_YENDOR) {
            amulets[obj->kind - AMULET_OF_CHANGE].count += obj->quantity;
        } else if (obj->class_code == GEM_CLASS && obj->kind >= DILITHIUM_CRYSTAL &&
                   obj->kind <= LAST_GLASS) {
            int slot = obj->kind <= LAST_GEM ? obj->kind - DILITHIUM_CRYSTAL : NUM_GEM_SLOTS - 1;
            gems[slot].count += obj->quantity;
        }
    }
}

void get_valuables(object *list) {
    for (int i = 0; i < NUM_GEM_SLOTS; i++) {
        gems[i] = {0, i < NUM_GEM_SLOTS - 1 ? DILITHIUM_CRYSTAL + i : FIRST_GLASS};
    }
    for (int i = 0; i < NUM_AMULET_SLOTS; i++) {
        amulets[i] = {0, AMULET_OF_CHANGE + i};
    }
    count_valuables(list);
}

long valuables_worth(const valuable *list, int size) {
    long worth = 0;
    for (int i = 0; i < size; i++) {
        if (list[i].count && !(list == gems && i == NUM_GEM_SLOTS - 1)) {
            worth += list[i].count * objects[list[i].kind].cost;
        }
    }
    return worth;
}

// Writes the counted kinds, most first.
void list_valuables(winid endwin, valuable *list, int size) {
    for (int i = 0; i < size; i++) {
        for (int j = i + 1; j < size; j++) {
            if (list[j].count > list[i].count) {
                valuable t = list[i];
                list[i] = list[j];
                list[j] = t;
            }
        }
    }
    for (int i = 0; i < size && list[i].count; i++) {
        char buf[LINE_SIZE];
        if (list[i].kind >= FIRST_GLASS && list[i].kind <= LAST_GLASS) {
            std::snprintf(buf, sizeof buf, "%ld個の価値のない色つきガラス，", list[i].count);
        } else {
            object *otmp = mksobj(list[i].kind, false, false);
            discover_object(otmp->kind, true, false);
            otmp->detail_known = 1;
            otmp->look_known = 1;
            otmp->quantity = int32_t(list[i].count);
            const long value = list[i].count * objects[list[i].kind].cost;
            std::snprintf(buf, sizeof buf, "%ld個の%s(%ld%sの価値)，", list[i].count, xname(otmp),
                          value, currency(2));
            obfree(otmp, nullptr);
        }
        win_putstr(endwin, 0, buf);
    }
}

bool special_in_score(const object *obj) {
    return obj->artifact || obj->kind == CANDELABRUM_OF_INVOCATION ||
           obj->kind == BELL_OF_OPENING || obj->kind == SPE_BOOK_OF_THE_DEAD;
}

// The artifacts and unique items carried out: their worth when counting, else their lines.
long artifact_score(object *list, bool counting, winid endwin) {
    long points = 0;
    for (object *otmp = list; otmp; otmp = otmp->next) {
        if (special_in_score(otmp)) {
            const long value = arti_cost(otmp);
            points += value * 5 / 2;
            if (!counting) {
                discover_object(otmp->kind, true, false);
                otmp->detail_known = otmp->look_known = otmp->bless_known = otmp->proof_known = 1;
                char buf[LINE_SIZE];
                const char *name = otmp->artifact ? xname(otmp)
                                                  : jtrns_obj(objclass_to_sym(otmp->class_code),
                                                              obj_actual_name(otmp->kind));
                std::snprintf(buf, sizeof buf, "%s(%ld%s，%ldポイントの価値)，", name, value,
                              currency(value), value * 5 / 2);
                win_putstr(endwin, 0, buf);
            }
        }
        if (otmp->contents) {
            points += artifact_score(otmp->contents, counting, endwin);
        }
    }
    return points;
}

long clamp_score(long long v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : long(v);
}

} // namespace

long end_score_gain(long gold_now, long gold_at_start, int deepest, int how) {
    long long gain = gold_now - gold_at_start;
    if (gain < 0) {
        gain = 0;
    }
    if (how < PANICKED) {
        gain -= gain / 10;
    }
    gain += 50LL * (deepest - 1);
    if (deepest > 20) {
        gain += deepest > 30 ? 10000 : 1000LL * (deepest - 20);
    }
    return clamp_score(gain);
}

// ---- the end -----------------------------------------------------------------------------

namespace {

// The cause's wording and the private copy of the killer text the closing lines will use.
void settle_killer_text(int how) {
    if (how == ASCENDED || (!killer && how == GENOCIDED)) {
        killer_format = NO_KILLER_PREFIX;
    }
    if (!killer && (how == STARVING || how == BURNING)) {
        killer_format = KILLED_BY;
    }
    std::snprintf(killer_buf, sizeof killer_buf, "%s",
                  (!killer || how >= PANICKED) ? ends[how] : killer);
    jcut(killer_buf, sizeof killer_buf - 1);
    killer = killer_buf;
    if (how < PANICKED) {
        u.deaths++;
    }
}

void forget_killer() {
    killer = nullptr;
    killer_format = 0;
}

// True when an amulet versus stone took the stoning on itself.
bool amulet_versus_stone_saves(int how) {
    if (how != STONING || !uamul || uamul->kind != AMULET_VERSUS_STONE) {
        return false;
    }
    pline("ちょっとまった．．．");
    discover_object(AMULET_VERSUS_STONE, true, true);
    const bool crumbles = uamul->cursed;
    Your("魔除けは%s%s！", hero_blind() ? "暖かくなりはじめ" : "輝きはじめ",
         crumbles ? "，崩れていく" : "た");
    if (crumbles) {
        useup(uamul);
    } else if (uamul->blessed) {
        unbless(uamul);
    } else {
        curse(uamul);
    }
    (void)uunstone();
    (void)adjattrib(A_CON, -1, true);
    if (u.hp_max <= 0) {
        u.hp_max = 1;
    }
    savelife(how);
    forget_killer();
    return true;
}

// True when life saving brought the hero back; a genocided hero is saved only to die again.
bool life_saving_saves(int how) {
    if (how > GENOCIDED || !u.props[prop::life_saving].extrinsic) {
        return false;
    }
    pline("ちょっとまった．．．");
    discover_object(AMULET_OF_LIFE_SAVING, true, true);
    Your("魔除けは%s！", hero_blind() ? "暖かくなりはじめた" : "輝きはじめた");
    if (how == CHOKING) {
        You("胃の中のものを吐いた．．．");
    }
    You("気分がとてもよくなった！");
    pline("魔除けはこなごなにくだけた！");
    if (uamul) {
        useup(uamul);
    }
    (void)adjattrib(A_CON, -1, true);
    if (u.hp_max <= 0) {
        u.hp_max = 10;
    }
    savelife(how);
    if (how == GENOCIDED) {
        pline("残念ながら，あなたはもう虐殺されている．．．");
        return false;
    }
    forget_killer();
    return true;
}

// True when a debug or explore player declined to die.
bool death_refused(int how) {
    if (!(flags.debug_mode || flags.explore_mode) || how > GENOCIDED) {
        return false;
    }
    if (yn_function("死んでみる？", ynchars, 'n') == 'y') {
        return false;
    }
    pline("了解．では，あなたは%sなかった．", how == CHOKING ? "窒息し" : "死な");
    if (u.hp_max <= 0) {
        u.hp_max = u.exp_level * 8;
    }
    savelife(how);
    forget_killer();
    return true;
}

// The ending did not come: play goes on; a player who hung up meanwhile has the living hero
// saved now.
void back_to_life() {
    program_state.ending = 0;
    if (program_state.hung_up) {
        hangup_end();
    }
}

void mark_game_over(int how, bool taken_windows) {
    program_state.gameover = 1;
    program_state.something_worth_saving = 0;
    iflags.vision_inited = 0;
    inven_inuse(true);
    if (moves <= 1 && how <= GENOCIDED) {
        pline("注意一秒，怪我一生，死亡一歩．");
    }
    if (taken_windows) {
        win_wait_synch();
    }
    std::signal(SIGINT, on_closing_interrupt);
}

// What the hero leaves on a bones level: nothing, a statue, or a named corpse under a grave.
object *leave_remains(int how) {
    if (u.rise_as >= 0) {
        return nullptr;
    }
    if (how == BURNING) {
        u.rise_as = -3; // nothing is left
    } else if (how == STONING) {
        u.rise_as = -2; // a statue
    } else if (u.rise_as == -1 && !(mvitals[u.species_now].mvflags & MV_NOCORPSE)) {
        int mnum = u.species_now;
        if (!upolyd()) {
            mnum = (flags.female && urace.femalenum != -1) ? urace.femalenum : urace.malenum;
            mnum = undead_to_corpse(mnum);
        }
        object *corpse = mk_named_object(CORPSE, mnum, u.x, u.y, plname);
        char grave[LINE_SIZE];
        phrase_killer(grave, sizeof grave, how);
        append_text(grave, sizeof grave, plname);
        append_text(grave, sizeof grave, "の墓");
        make_grave(u.x, u.y, grave);
        return corpse;
    }
    return nullptr;
}

// A quitter already at no hit points is counted as having died.
int settle_cause_wording(int how) {
    if (how == TURNED_SLIME) {
        killer_format = NO_KILLER_PREFIX;
    } else if (how == QUIT) {
        killer_format = NO_KILLER_PREFIX;
        if (u.hp < 1) {
            how = DIED;
            u.deaths++;
            std::snprintf(killer_buf, sizeof killer_buf, "%s", "カロンの舟に乗っている間に抜けた");
        }
    } else if (how == ESCAPED || how == PANICKED) {
        killer_format = NO_KILLER_PREFIX;
    }
    return how;
}

// True when a shopkeeper took the hero's possessions for the bill.
bool settle_accounts(int how) {
    bool taken = false;
    if (how != PANICKED) {
        taken = paybill(how == ESCAPED ? -1 : how == QUIT ? 0 : 1);
        paygd();
        clearpriests();
    }
    // only the files of the game this process holds are its to remove
    if (levelfile0_held()) {
        clearlocks();
    }
    return taken;
}

// The score before the escape tally; gives back the gold counted for it.
long count_score(int how) {
    const int deepest = deepest_lev_reached(false);
    const long umoney = long(u.gold) + hidden_gold();
    long long score =
        (long long)u.score_experience + end_score_gain(umoney, u.gold_start, deepest, how);
    if (how == ASCENDED) {
        score *= 2;
    }
    u.score_experience = int32_t(clamp_score(score));
    return umoney;
}

// The game's windows give way to the end window, on which the tombstone is drawn.
winid open_end_window(int how, bool taken_windows) {
    winid endwin = WIN_ERR;
    if (taken_windows) {
        win_wait_synch();
        win_display_qzwindow(WIN_MESSAGE, true);
        win_destroy_qzwindow(WIN_MAP);
        win_destroy_qzwindow(WIN_STATUS);
        win_destroy_qzwindow(WIN_MESSAGE);
        WIN_MESSAGE = WIN_STATUS = WIN_MAP = WIN_ERR;
        if (!program_state.stopprint || flags.tombstone) {
            endwin = win_create_qzwindow(WINDOW_TEXT);
        }
        if (how <= TURNED_SLIME && flags.tombstone && endwin != WIN_ERR) {
            win_outrip(endwin, how);
        }
    } else {
        program_state.stopprint = 1;
    }
    return endwin;
}

void word_killer_for_amulet(int how) {
    if (u.carried_specials & UC_AMULET) {
        char buf[LINE_SIZE] = "魔除けを手に";
        append_text(buf, sizeof buf, killer_buf);
        std::memcpy(killer_buf, buf, sizeof killer_buf);
    } else if (how == ESCAPED) {
        if (on_level(&u.level_now, &dungeon_topology.astral_level)) {
            std::snprintf(killer_buf, sizeof killer_buf, "%s", "天上で恥辱を受け脱出した");
        } else if (carrying(FAKE_AMULET_OF_YENDOR)) {
            std::snprintf(killer_buf, sizeof killer_buf, "%s", "偽物の魔除けを掴まされ脱出した");
        }
    }
}

void write_farewell(int how, winid endwin) {
    if (program_state.stopprint) {
        return;
    }
    const char *title = how == ASCENDED                   ? (flags.female ? "女神" : "神")
                        : (flags.female && urole.jname.f) ? urole.jname.f
                                                          : urole.jname.m;
    char pbuf[LINE_SIZE];
    std::snprintf(pbuf, sizeof pbuf, "%s%sの%s．．．", Goodbye(0), title, plname);
    win_putstr(endwin, 0, pbuf);
    win_putstr(endwin, 0, "");
}

// The whole tally is counted before the first of its lines is written, as the score heads them.
void write_escape_tally(int how, winid endwin) {
    get_valuables(invent);
    long long tally = (long long)u.score_experience + valuables_worth(gems, NUM_GEM_SLOTS) +
                      valuables_worth(amulets, NUM_AMULET_SLOTS) +
                      artifact_score(invent, true, endwin);
    keepdogs(true);
    viz_array[0][0] |= IN_SIGHT;
    char pbuf[LINE_SIZE];
    std::snprintf(pbuf, sizeof pbuf, "%s", "あなた");
    bool pets = false;
    for (monster *mtmp = mydogs; mtmp; mtmp = mtmp->next) {
        if (mtmp->tameness) {
            char part[LINE_SIZE];
            std::snprintf(part, sizeof part, "と%s", mon_nam(mtmp));
            append_text(pbuf, sizeof pbuf, part);
            tally += mtmp->hp;
            pets = true;
        }
    }
    append_text(pbuf, sizeof pbuf, "は");
    u.score_experience = int32_t(clamp_score(tally));
    char line[LINE_SIZE];
    std::snprintf(line, sizeof line, "%ldポイントマークし%s．", long(u.score_experience),
                  how == ASCENDED ? "昇天した" : "迷宮から脱出した");
    if (program_state.stopprint) {
        return;
    }
    if (pets) {
        win_putstr(endwin, 0, pbuf);
        win_putstr(endwin, 0, line);
    } else {
        append_text(pbuf, sizeof pbuf, line);
        win_putstr(endwin, 0, pbuf);
    }
    (void)artifact_score(invent, false, endwin);
    list_valuables(endwin, amulets, NUM_AMULET_SLOTS);
    list_valuables(endwin, gems, NUM_GEM_SLOTS);
}

void write_where_it_ended(int how, winid endwin) {
    char pbuf[LINE_SIZE];
    const level_id &here = u.level_now;
    if (here.dnum == 0 && here.dlevel <= 0) {
        std::snprintf(pbuf, sizeof pbuf, "迷宮の領域を越え%s．",
                      here.dlevel < 0 ? "消え去った" : ends[how]);
    } else {
        std::snprintf(pbuf, sizeof pbuf, "あなたは%s",
                      on_level(&here, &dungeon_topology.astral_level)
                          ? "天上界にて"
                          : jtrns_obj('d', dungeons[here.dnum].name));
        if (!In_endgame(&here) && !on_level(&here, &dungeon_topology.knox_level)) {
            char part[LINE_SIZE];
            std::snprintf(part, sizeof part, "の地下%d階で",
                          In_quest(&here) ? int(dunlev(&here)) : int(depth(&here)));
            append_text(pbuf, sizeof pbuf, part);
        }
    }
    char part[LINE_SIZE];
    std::snprintf(part, sizeof part, " %ldポイントをマークし，", long(u.score_experience));
    append_text(pbuf, sizeof pbuf, part);
    win_putstr(endwin, 0, pbuf);
}

void write_closing_lines(int how, winid endwin) {
    if (!program_state.stopprint) {
        char pbuf[LINE_SIZE];
        std::snprintf(pbuf, sizeof pbuf, "%ld枚の金貨を持って，%ld歩動いた．", long(u.gold),
                      long(moves));
        win_putstr(endwin, 0, pbuf);
        std::snprintf(pbuf, sizeof pbuf, "%sとき，あなたはレベル%uで，最大体力は%dであった．",
                      ends[how], unsigned(u.exp_level), int(u.hp_max));
        win_putstr(endwin, 0, pbuf);
        win_putstr(endwin, 0, "");
        win_display_qzwindow(endwin, true);
    }
    if (endwin != WIN_ERR) {
        win_destroy_qzwindow(endwin);
    }
}

void close_windows(bool taken_windows) {
    if (taken_windows) {
        win_exit_qzwindows(nullptr);
        release_console();
    }
}

// once the windows are closed the list is read on the terminal
void show_scores(int how, bool taken_windows) {
    if (flags.toptenwin) {
        topten(how);
        close_windows(taken_windows);
    } else {
        close_windows(taken_windows);
        topten(how);
    }
}

} // namespace

void done(int how) {
    // the end is told in order: whatever a step held back to tell is told before it
    const message_hold_pause ending;
    const bool taken_windows = iflags.window_inited != 0;
    if (how == TRICKED) {
        if (killer) {
            paniclog("trickery", killer);
            killer = nullptr;
        }
        if (flags.debug_mode) {
            You("とても扱いにくい%sのようだ．", debug_name);
            back_to_life();
            return;
        }
    }
    program_state.ending = 1;
    settle_killer_text(how);
    if (amulet_versus_stone_saves(how) || life_saving_saves(how) || death_refused(how)) {
        back_to_life();
        return;
    }

    // ---- the game is over
    mark_game_over(how, taken_windows);
    const bool bones_ok = how <= TURNED_SLIME && can_make_bones();
    if (how == TURNED_SLIME) {
        u.rise_as = PM_GREEN_SLIME;
    }
    object *corpse = bones_ok ? leave_remains(how) : nullptr;
    how = settle_cause_wording(how);
    const bool taken = settle_accounts(how);
    if (taken_windows) {
        win_display_qzwindow(WIN_MESSAGE, false);
    }
    // nothing can be asked or shown while no windows are up
    if (taken_windows && std::strcmp(flags.disclose, "-----") != 0 && how != PANICKED) {
        disclose(how, taken);
    }
    if (bones_ok && taken) {
        finish_paybill();
    }
    const long umoney = count_score(how);
    if (bones_ok && (!flags.debug_mode || yn_function("骨をうめる？", ynchars, 'n') == 'y')) {
        savebones(corpse);
    }
    u.gold = int32_t(clamp_score(umoney));

    const winid endwin = open_end_window(how, taken_windows);
    word_killer_for_amulet(how);
    write_farewell(how, endwin);
    if (how == ESCAPED || how == ASCENDED) {
        write_escape_tally(how, endwin);
    } else if (!program_state.stopprint) {
        write_where_it_ended(how, endwin);
    }
    write_closing_lines(how, endwin);
    show_scores(how, taken_windows);
    if (program_state.stopprint) {
        panic_print("");
        panic_print("");
    }
    // a game ended by a fault says so to whatever started the program
    terminate(how == PANICKED || how == TRICKED ? EXIT_FAILURE : EXIT_SUCCESS);
}

void done1(int sig) {
    (void)sig;
    std::signal(SIGINT, SIG_IGN);
    if (flags.ignintr) {
        std::signal(SIGINT, on_interrupt);
        resume_play();
        return;
    }
    (void)done2();
}

int done2() {
    if (yn_function("本当に？", ynchars, 'n') != 'y') {
        std::signal(SIGINT, on_interrupt);
        resume_play();
        if (multi == 0) {
            u.status_bits &= ~hero_state::invulnerable;
            u.asleep_turn = 0;
        }
        return 0;
    }
    done(QUIT);
    return 0;
}

void done_intr(int sig) {
    (void)sig;
    program_state.stopprint++;
    std::signal(SIGINT, SIG_IGN);
}

void hangup_end() {
    // Once an ending has begun (the death blow told, life saving's turn still to come, the
    // questions, the tombstone, the score list) the game finishes it without its player: a save
    // here would keep a dead hero that no restore takes, and lose the ending. So would a save of
    // a hero whose hit points are gone before the death is told. The keys answer Escape from now
    // on; a hero who lives after all is saved as life comes back (back_to_life).
    const bool dying = program_state.something_worth_saving && !program_state.restoring &&
                       (program_state.ending || !hero_fit_to_resume());
    if (!program_state.hung_up && (dying || program_state.gameover)) {
        program_state.hung_up = 1;
        return;
    }
    const bool worth_saving = program_state.something_worth_saving && !program_state.gameover;
    const bool saved = worth_saving && dosave0(false);
    // A save that failed (a full disk) leaves the game in its level files and checkpoint, for
    // the next start to recover, as a restore under way does (its save file is gone already).
    // Only the files of a game saved, over or never begun go: they must not stand in the way of
    // the next game under the same name.
    if (levelfile0_held() && !program_state.restoring && (saved || !worth_saving)) {
        clearlocks();
    }
    tell_window_hangup(worth_saving, saved);
    iflags.window_inited = 0;
    terminate(EXIT_FAILURE);
}

void paniclog(const char *type, const char *reason) {
    if (program_state.in_paniclog) {
        return;
    }
    program_state.in_paniclog = 1;
    FILE *lfile = fopen_datafile("paniclog", "a", TROUBLEPREFIX);
    if (lfile) {
        char vbuf[VERSION_BUFSZ];
        char tbuf[LINE_SIZE], rbuf[LINE_SIZE * 2];
        escape_log_text(type, tbuf, sizeof tbuf);
        escape_log_text(reason, rbuf, sizeof rbuf);
        fprintf(lfile, "%s %08ld: %s %s\n", version_string(vbuf), yyyymmdd(0), tbuf, rbuf);
        fclose(lfile);
    }
    program_state.in_paniclog = 0;
}

void on_interrupt(int sig) {
    done1(sig);
}

void phrase_killer(char *buf, size_t size, int how, size_t text_limit) {
    char text[LINE_SIZE];
    copy_text(text, text_limit < sizeof text ? text_limit + 1 : sizeof text, killer ? killer : "");
    const char *ending = "";
    switch (killer_format) {
    default:
        impossible("bad killer format?");
        [[fallthrough]];
    case KILLED_BY_AN:
    case KILLED_BY:
        ending = killed_by_prefix[how];
        break;
    case NO_KILLER_PREFIX:
        break;
    case KILLED_BY_NI:
        ending = ends[NUM_END_CAUSES];
        break;
    }
    copy_text(buf, size, text);
    append_text(buf, size, ending);
    jcut(buf, size - 1);
}
