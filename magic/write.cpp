// Writing with a magic marker: a named scroll or spellbook kind on blank paper, paid for in ink.
#include "magic/write.h"

#include <cstdio>
#include <cstring>

#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/engrave.h"

namespace {

// Turns blank paper into a scroll or spellbook of a kind the player names, at a price in the
// marker's charges. dowrite checks hands and paper, reads and tidies the name, and looks it up
// first among real names and then among appearances. It then makes the new object, takes the ink
// that ink_cost sets as the base price, and rolls for kinds the hero does not know. From the
// making of the object onward, each failure has to free it again.
const char write_on[] = {SCROLL_CLASS, SPBOOK_CLASS, 0};

// The line buffer the port fills: its own limit is smaller, but nothing typed may reach the end.
constexpr size_t LINE = 256;

// Drops a leading word (any case); true when it was there.
bool drop_prefix(char *s, const char *word) {
    size_t n = std::strlen(word);
    if (strncmpi(s, word, static_cast<int>(n)) != 0) {
        return false;
    }
    // Source and target overlap, hence memmove; the extra 1 carries the terminator along.
    std::memmove(s, s + n, std::strlen(s + n) + 1);
    return true;
}

// " armour" anywhere becomes " armor" (the text only shrinks).
void american_armor(char *s) {
    if (char *p = strstri(s, " armour")) {
        // Offset 5 is the u, counting from the space, and the tail from offset 6 moves over it.
        // Only the first occurrence is changed.
        std::memmove(p + 5, p + 6, std::strlen(p + 6) + 1);
    }
}

} // namespace

// The least a kind can cost; dowrite adds a random part below the same amount. A book with bonus2
// of 3 has base 15 and so costs 15 to 29.
int ink_cost(int kind) {
    if (objects[kind].class_code == SPBOOK_CLASS) {
        return 5 * objects[kind].bonus2;
    }
    switch (kind) {
    case SCR_MAIL:
        return 1;
    case SCR_LIGHT:
    case SCR_FOOD_DETECTION:
    case SCR_GOLD_DETECTION:
    case SCR_MAGIC_MAPPING:
    case SCR_FIRE:
    case SCR_EARTH:
    case SCR_AMNESIA:
        return 4;
    case SCR_CREATE_MONSTER:
    case SCR_DESTROY_ARMOR:
    case SCR_PUNISHMENT:
        return 5;
    case SCR_CONFUSE_MONSTER:
        return 6;
    case SCR_IDENTIFY:
    case SCR_SCARE_MONSTER:
        return 7;
    case SCR_TAMING:
    case SCR_TELEPORTATION:
        return 10;
    case SCR_ENCHANT_WEAPON:
    case SCR_ENCHANT_ARMOR:
    case SCR_REMOVE_CURSE:
    case SCR_CHARGING:
    case SCR_STINKING_CLOUD:
        return 12;
    case SCR_GENOCIDE:
        return 15;
    default:
        impossible("You can't write such a weird scroll!");
        // More than an eight-bit charge can hold, so dowrite turns the attempt down as too dry.
        return 1000;
    }
}

// Returns 0 only when the hero has no hands or picks no paper. Every later exit gives 1, even when
// nothing was written.
int dowrite(object *pen) {
    if (hero_handless()) {
        You("書くためには手が必要だ！");
        return 0;
    }
    if (u.props[prop::glib].intrinsic) {
        pline("%sが%sから滑りおちた．", xname(pen), body_part(BODY_PART_FINGER));
        dropx(pen);
        return 1;
    }
    object *paper = getobj(write_on, "write on");
    if (!paper) {
        return 0;
    }
    const bool is_book = paper->class_code == SPBOOK_CLASS;
    const char *typeword = is_book ? "魔法書" : "巻物";
    // A blind hero can use only paper whose look is already known; one who sees learns the look
    // here.
    if (hero_blind()) {
        if (!paper->look_known) {
            You("%sが白紙かどうかわからない！", typeword);
            return 1;
        }
    } else {
        paper->look_known = 1;
    }
    if (paper->kind != SCR_BLANK_PAPER && paper->kind != SPE_BLANK_PAPER) {
        pline("%sは白紙じゃない！", typeword);
        exercise(A_WIS, false);
        return 1;
    }
    char qbuf[LINE];
    std::snprintf(qbuf, sizeof qbuf, "どの種の%sの呪文を書きますか？", typeword);
    char typed[LINE] = {};
    win_getlin(qbuf, typed);
    typed[LINE - 1] = '\0';
    if (typed[0] == '\033' || !typed[0]) {
        return 1;
    }
    char name[LINE];
    std::snprintf(name, sizeof name, "%s", etrns_obj(is_book ? '+' : '?', typed));
    (void)mungspaces(name);
    if (!name[0]) {
        return 1;
    }
    // "scroll of light" loses "scroll " and then "of ", leaving "light". A bare name passes
    // through unchanged.
    if (!drop_prefix(name, "scroll ")) {
        (void)drop_prefix(name, "spellbook ");
    }
    (void)drop_prefix(name, "of ");
    american_armor(name);

    // 0 means not found. Each search starts at the first kind of the paper's class and stops where
    // the class changes, so a scroll name finds nothing for a book.
    int kind = 0;
    bool by_descr = false;
    const int first = bases[static_cast<int>(paper->class_code)];
    for (int i = first; i < NUM_OBJECTS && objects[i].class_code == paper->class_code; i++) {
        const char *actual = obj_actual_name(i);
        if (actual && same_text(actual, name)) {
            kind = i;
            break;
        }
    }
    // Appearances are tried only after all real names have failed, so a real name wins if the two
    // coincide.
    if (!kind) {
        for (int i = first; i < NUM_OBJECTS && objects[i].class_code == paper->class_code; i++) {
            const char *descr = obj_appearance(i);
            if (obj_actual_name(i) && descr && same_text(descr, name)) {
                kind = i;
                by_descr = true;
                break;
            }
        }
    }
    if (!kind) {
        pline("そのような%sはない！", typeword);
        return 1;
    }
    const bool known = objects_flag(kind, KF_KIND_KNOWN);
    if (kind == SCR_BLANK_PAPER || kind == SPE_BLANK_PAPER) {
        pline("白紙に白紙を書く？！");
        pline("そういうやりかたはちょっと不愉快だな！");
        return 1;
    }
    if (kind == SPE_BOOK_OF_THE_DEAD) {
        pline("一介の迷宮冒険家にはそれは書けない．");
        return 1;
    }
    // An unknown book cannot be written from its appearance alone. A scroll in the same position
    // goes on to the chance roll below.
    if (is_book && by_descr && !known) {
        pline("残念ながらそれを書くだけの十分な知識がない．");
        return 1;
    }

    // Earlier exits do not count as writing; from here on even a failed attempt does.
    u.conduct.reads_and_writes++;
    object *new_obj = mksobj(kind, false, false);
    // The result's blessing depends on both pen and paper, so it is known only if both were.
    new_obj->bless_known = paper->bless_known && pen->bless_known;
    new_obj->invisible = paper->invisible;
    check_unpaid(pen);

    const int basecost = ink_cost(kind);
    // Below the base price no roll could succeed, so the ink and the paper are both spared.
    if (pen->enchantment < basecost) {
        Your("マーカは乾きすぎておりうまく書けなかった！");
        obfree(new_obj, nullptr);
        return 1;
    }
    const int actualcost = basecost + rn2(basecost);
    const int curseval = bcsign(pen) + bcsign(paper);
    exercise(A_WIS, true);
    // With base 12 the price is 12 to 23. A marker at 15 passes the first test, yet a price of 16
    // or more empties it; a scroll is then lost, while a book stays blank.
    if (pen->enchantment < actualcost) {
        pen->enchantment = 0;
        pline("書いている途中でマーカは乾ききった！");
        if (!is_book) {
            pline_The("巻物は使いものにならなくなって消滅した！");
            useup(paper);
        } else {
            pline_The("魔法書には書ききれなかった．そして書いた文字は消えてしまった．");
        }
        obfree(new_obj, nullptr);
        return 1;
    }
    pen->enchantment = static_cast<int8_t>(pen->enchantment - actualcost);

    // Any result but 0 fails, and the smaller range gives a wizard better odds. A kind that is
    // known, or that the hero has given a name, skips the roll. The ink is already spent.
    if (!known && !objects[kind].called_name && rnl(urole.malenum == PM_WIZARD ? 3 : 15)) {
        You("%s！", by_descr ? "書くのに失敗した" : "どうやって書くのか知らない");
        if (is_book) {
            You("丁寧に書いた：「我が日記」．しかしあっと言う間に消えてしまった．");
            win_update_inventory();
        } else {
            char text[LINE];
            if (by_descr) {
                std::snprintf(text, sizeof text, "%s", obj_appearance(kind));
                // Higher levels garble less: (36 - 6) / 6 is 5 at level 6, and (36 - 30) / 6 is 1
                // at level 30.
                wipeout_text(text, (36 - u.exp_level) / 6, 0);
            } else {
                std::snprintf(text, sizeof text, "%sはここにあり！", plname);
            }
            You("「%s」と書いた．すると巻物は消えてしまった．", text);
            useup(paper);
        }
        obfree(new_obj, nullptr);
        return 1;
    }

    // The paper goes only now, after its blessing was read into curseval.
    useup(paper);
    if (is_book) {
        pline("魔法書は妙に反りかえり，そして%sになった．", jtrns_obj('+', obj_appearance(kind)));
    }
    // The signs of pen and paper add up, so a blessed pen on cursed paper gives 0, neither blessed
    // nor cursed.
    new_obj->blessed = curseval > 0;
    new_obj->cursed = curseval < 0;
    if (kind == SCR_MAIL) {
        new_obj->enchantment = 1;
    }
    new_obj = hold_another_object(new_obj, "おっと！%sはあなたの手から滑り落ちた！", xname(new_obj),
                                  nullptr);
    return 1;
}
