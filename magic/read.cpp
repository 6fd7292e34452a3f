// Reading: the read command, the effects of scrolls (and of the spells that work as one),
// charging, amnesia, lighting, taming, genocide, punishment and making monsters by name.
#include "magic/read.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/explode.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/mail.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/potion.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "persist/end.h"
#include "persist/rumors.h"
#include "platform/windows.h"
#include "society/quest.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Turns an object picked by the player into an effect: doread asks for it and hands it to a reader
// for its class, and scrolls go on to seffects, which also has cases for spell kinds. The flag
// here is shared state: doread clears it, effects set it when their result gives the kind away,
// and read_scroll_or_book then identifies the kind or asks for a name. seffects returns nonzero
// when the caller must leave the object alone, and 0 when the caller still has to use it up.
// Charging, amnesia, lighting, taming, genocide and punishment are separate functions that the
// effects call.
bool known;

// Zero-terminated because doread copies it byte by byte into its getobj list; adding classes here
// also needs room in that 16-byte list.
const char readable[] = {SCROLL_CLASS, SPBOOK_CLASS, RING_CLASS, 0};
const char all_count[] = {COUNT_CODE, ANY_CLASS_CODE, 0};

// read_shirt picks an entry with id % 16, so the size here and that modulus must change together.
const char *const shirt_msgs[16] = {
    "運命の大迷宮を探検したけどこんな嫌なTシャツしか手に入らなかったよ！",
    "ポケットにミュルニールが入っているの？それとも私に会えてうれしい？",
    "剣の大きさが問題なのではない．それが如何に#enhanceされているかなのだ．",
    "マダム・クェサリーのサキュバス館 永久顧客",
    "マダム・クェサリーのサキュバス館 今月の最優秀功労者",
    "狭くて，暗い部屋の中にいます．ローディオス金庫の番人",
    "巨大な軍団の一員です．イェンダー軍兵士",
    "私はイェンダー軍の新兵訓練所を修了しました",
    "ローディオス会計学校 室内ラクロスチーム",
    "Oracle(TM) の泉 第１０回濡れＴシャツコンテスト",
    "おい，黒ドラゴン！こいつを分解しろ！",
    "馬鹿と一緒にいます → ",
    "私は悪くない！Bostelに投票したもの！",
    "あ わ て る な",
    "風林館高校陸上部",
    "Ｈｅｌ−ＬＯＯＯ，Ｎｕｒｓｅ！",
};

namespace {

// Size of the text buffers here. ask_species_name cuts its answer at this length whatever it is
// given, so a buffer passed to it must hold at least this many bytes.
constexpr int LINE = 256;

// The form speaks its magic words aloud, or only thinks them.
const char *say_word() {
    // Both words are bare verb stems: the callers add the ending themselves, one to say "when you
    // chant" and one to say "you mischanted".
    return hero_form()->sound != SOUND_SILENT ? "唱え" : "念じ";
}

// Uses up a scroll wherever it is: the pack, a monster's pack or the floor.
void use_up_scroll(object *scroll) {
    // The carrier pointer shares a union-like link with other uses, so it is read only after the
    // place says the scroll is in a monster's pack.
    if (scroll->place == OBJ_MINVENT && scroll->link.carrier) {
        m_useup(scroll->link.carrier, scroll);
    } else {
        use_up_one(scroll);
    }
}

// Uses up a scroll the effect has made known: from the pack, else where it lies.
void use_up_known(object *scroll) {
    const int kind = scroll->kind; // the record is gone once used up
    // The test has to come before discover_object, which makes the kind known; the ten points are
    // thus given only for a kind that was still unknown.
    if (!objects_flag(kind, KF_KIND_KNOWN)) {
        more_experienced(0, 10);
    }
    use_up_one(scroll);
    discover_object(kind, true, true);
}

// A colour word as an adverb, a random one while hallucinating.
const char *adverb(const char *colour) {
    return jconj_adj(hcolor(colour));
}

// "none", "nothing" or "なし", the whole answer, case ignored.
bool is_no_answer(const char *buf) {
    for (const char *w : {"none", "nothing", "なし"}) {
        int n = static_cast<int>(std::strlen(w));
        if (static_cast<int>(std::strlen(buf)) == n && !strncmpi(buf, w, n)) {
            return true;
        }
    }
    return false;
}

// ---- the object read and what the hero can make of it ------------------------------------

int read_ring(object *ring, bool cant_see) {
    // Rings give a result only when worn on a hand, and only a mood ring whose look and kind are
    // both known shows a colour. The refusals return 0, which costs no time; a look that was
    // really taken returns 1 even when nothing is found.
    if (cant_see) {
        You("それを見ることができない！");
        return 0;
    }
    if (ring->place != OBJ_INVENT || !(ring->worn_mask & (WORN_LEFT_RING | WORN_RIGHT_RING))) {
        pline("まず装備してからにするべきだろう．");
        return 0;
    }
    if (ring->look_known && objects_flag(ring->kind, KF_KIND_KNOWN) && ring->kind == RIN_MOOD) {
        // The alignment record picks the colour: 14 and up is green, 4 to 13 yellow, 1 to 3
        // orange, 0 and below red. A cursed ring ignores this and just looks dark.
        const char *colour = u.align_record > 13  ? "緑色の"
                             : u.align_record > 3 ? "黄色の"
                             : u.align_record > 0 ? "橙色の"
                                                  : "赤色の";
        if (ring->cursed) {
            pline("それは暗く見えた．");
        } else {
            pline("それは%s輝いた！", adverb(colour));
        }
        return 1;
    }
    pline("この指輪に特別なものは何も見つからなかった．");
    return 1;
}

int read_cookie(object *cookie, bool cant_see) {
    if (flags.verbose) {
        You("クッキーを割り，かけらを投げ捨てた．");
    }
    // A reference to the whole word, so saving and restoring it brings back the permanent bits and
    // the timeout together. The value put there in between lasts only while outrumor runs and must
    // not leak out of this function.
    uint32_t &blind = u.props[prop::blinded].intrinsic;
    uint32_t saved = blind;
    blind = cant_see ? 1 : 0; // the paper is read as a blind hero would, or not
    outrumor(bcsign(cookie), BY_COOKIE);
    if (!hero_blind()) {
        u.conduct.reads_and_writes++;
    }
    blind = saved;
    if (!cant_see) {
        u.conduct.reads_and_writes++;
    }
    use_up_one(cookie);
    return 1;
}

// The message depends only on the shirt's id, so one shirt keeps its text for the whole game. The
// text is copied to a local buffer because wear rubs out characters in place and the table is
// constant.
int read_shirt(object *shirt, bool cant_see) {
    if (cant_see) {
        pline("点字ではどうも書かれていないようだ．");
        return 0;
    }
    u.conduct.reads_and_writes++;
    if (flags.verbose) {
        pline("それを読んだ：");
    }
    char buf[LINE];
    std::snprintf(buf, sizeof buf, "%s", shirt_msgs[shirt->id % 16]);
    // The worse of the two erosion fields counts, not their sum. The number of rubbed-out places
    // is len * e / 6, with len in bytes: a 60-byte message at erosion 3 gives 60 * 3 / 6 = 30.
    int e = shirt->erosion > shirt->erosion2 ? shirt->erosion : shirt->erosion2;
    if (e > 0) {
        int len = static_cast<int>(std::strlen(buf));
        // the same wear at every reading: the seed follows the game and the shirt
        wipeout_text(buf, len * e / 6,
                     static_cast<unsigned>(u.birth_time) ^ static_cast<unsigned>(shirt->id));
    }
    pline("「%s」", buf);
    return 1;
}

// The scroll kinds that count toward literacy: all but the blank ones.
bool counts_as_reading(int kind) {
    // The Book of the Dead is left out too, although it is not blank.
    return kind != SCR_BLANK_PAPER && kind != SPE_BLANK_PAPER && kind != SPE_BOOK_OF_THE_DEAD;
}

// Books go to study_book after the sight checks. A scroll is marked in use, its effect is run
// through seffects, and then it is identified or named and used up, unless the effect reported
// that it had already dealt with the scroll.
int read_scroll_or_book(object *scroll, bool cant_see) {
    const bool is_book = scroll->class_code == SPBOOK_CLASS;
    if (hero_blind()) {
        if (is_book) {
            pline("目が見えないので，あなたは%sを読むことができない．", "神秘的なルーン文字");
            return 0;
        }
        // A blind hero can still recite a scroll whose look he knows, but can never read a book.
        // The same split holds below for an invisible object that he cannot see.
        if (!scroll->look_known) {
            pline("目が見えないので，あなたは%sを読むことができない．", "巻物の呪文");
            return 0;
        }
    } else if (cant_see) {
        if (is_book) {
            You_cant("透明な魔法書の神秘的なルーン文字を読むことができない．");
            return 0;
        }
        if (!scroll->look_known) {
            You_cant("透明な巻物の呪文を読むことができない．");
            return 0;
        }
    }
    if (counts_as_reading(scroll->kind)) {
        u.conduct.reads_and_writes++;
    }
    // Serves only the messages below; seffects asks for the confusion again by itself. Mail is
    // left out so that a confused hero gets no line about mispronouncing it.
    const bool confused = hero_confused() && scroll->kind != SCR_MAIL;
    if (is_book) {
        return study_book(scroll);
    }
    // Stays set while the effect runs; it is cleared again only where the scroll or the copy
    // outlives the reading.
    scroll->in_use = 1;
    if (scroll->kind != SCR_BLANK_PAPER) {
        if (!hero_blind()) {
            pline("巻物を読むと，それは消えた．");
        } else {
            pline("記された呪文を%sると，巻物は消えた．", say_word());
        }
        if (confused) {
            if (hero_hallucinating()) {
                pline("とてもへろへろなので，くしゃくしゃにしてしまった．．．");
            } else {
                pline("混乱していたので，あなたは魔法の言葉を間違って%sてしまった．．．",
                      say_word());
            }
        }
    }
    // The effect may take the hero off the level: it runs on a copy, the scroll goes first.
    object copy;
    // From here on sobj is what the effect works on, and it may be the stack copy. The copy
    // belongs to no list and must never be passed to a function that uses an object up.
    object *sobj = scroll;
    if (scroll->kind == SCR_TELEPORTATION) {
        // The links and contents are cleared after the copy so that nothing can walk from the copy
        // into the lists of the real object.
        copy = *scroll;
        copy.next = nullptr;
        copy.link.next_here = nullptr;
        copy.contents = nullptr;
        copy.place = OBJ_FREE;
        copy.name_length = 0; // the fixed part only: a name stays with the real record
        copy.extra_length = 0;
        copy.worn_mask = 0;
        copy.letter = 0;
        use_up_scroll(scroll);
        sobj = &copy;
    }
    // Nonzero means the scroll may already be gone, so nothing below may read sobj. Effects that
    // return nonzero therefore have to make their own discovery, as use_up_known does.
    if (seffects(sobj)) {
        return 1;
    }
    // A kind that showed itself is discovered for ten points. One that did not is offered for
    // naming, unless the player has already given it a name.
    if (!objects_flag(sobj->kind, KF_KIND_KNOWN)) {
        if (known) {
            discover_object(sobj->kind, true, true);
            more_experienced(0, 10);
        } else if (!objects[sobj->kind].called_name) {
            docall(sobj);
        }
    }
    if (int school = spell_skilltype(sobj->kind)) {
        use_skill(school, sobj->blessed ? 2 : 1);
    }
    // Blank paper survives being read, and the copy's real scroll was used up before the effect
    // ran; both just lose their in-use mark.
    if (sobj->kind == SCR_BLANK_PAPER || sobj == &copy) {
        sobj->in_use = 0;
        return 1;
    }
    use_up_scroll(sobj);
    return 1;
}

} // namespace

// Returns 1 when the reading took a move and 0 when it did not. The order of the tests matters:
// the floor sentinel is sorted out before any field of the object is looked at, and cookies and
// shirts are matched by kind because they belong to no class handled below.
int doread() {
    engraving *ep = engr_at(u.x, u.y);
    bool cant_see = hero_blind();
    char list[16];
    int n = 0;
    list[n++] = ANY_CLASS_CODE;
    list[n++] = FLOOR_CODE;
    // The floor is offered as a choice only where there is engraved text, and not from inside a
    // monster.
    if (ep && !u_swallowed() && ep->engr_txt && ep->engr_txt[0]) {
        list[n++] = HERE_CODE;
    }
    for (const char *c = readable; *c; c++) {
        list[n++] = *c;
    }
    list[n] = 0;
    // Left over from the last reading otherwise; an old true would identify a scroll that showed
    // nothing.
    known = false;
    if (check_capacity(nullptr)) {
        return 0;
    }
    object *scroll = getobj(list, "read");
    if (!scroll) {
        return 0;
    }
    if (scroll == &thisplace) {
        (void)sense_engr_at(u.x, u.y, true);
        return 0; // reading the floor takes no time
    }
    // Sight has two parts here: the hero's blindness and whether this object is visible to him.
    // The readers get the combined answer, and the scroll reader asks for blindness again to
    // choose its message.
    if (scroll->invisible && !hero_sees_invisible()) {
        cant_see = true;
    }
    if (scroll->class_code == RING_CLASS) {
        return read_ring(scroll, cant_see);
    }
    if (scroll->kind == FORTUNE_COOKIE) {
        return read_cookie(scroll, cant_see);
    }
    if (scroll->kind == T_SHIRT) {
        return read_shirt(scroll, cant_see);
    }
    if (scroll->class_code == SCROLL_CLASS || scroll->class_code == SPBOOK_CLASS) {
        return read_scroll_or_book(scroll, cant_see);
    }
    pline("%s？そりゃばかげている．", "読む");
    return 0;
}

// ---- scroll effects --------------------------------------------------------------------------

object *falling_rock(bool confused) {
    // Null when no object could be made, which each caller has to check. Confusion gives a pile of
    // 2 to 6 rocks instead of one boulder; the weight is worked out afterwards because it depends
    // on the quantity.
    object *o = mksobj(confused ? ROCK : BOULDER, false, false);
    if (!o) {
        return nullptr;
    }
    if (confused) {
        o->quantity = 2 + rn2(5);
    }
    o->total_weight = static_cast<uint32_t>(weight(o));
    return o;
}

// Shared by the hero and the monsters, so a form that lets stones pass is treated the same for
// both.
bool form_untouched_by_rocks(const species *p) {
    return (p->flags1 & (BODY_AMORPHOUS | BODY_PASSES_WALLS | BODY_UNSOLID)) || p->mlet == S_GHOST;
}

// When flooreffects returns true it has taken care of the object, so the rock is neither placed
// nor drawn. Callers should work out whatever they need from the rock before this call.
void land_rock(object *o, int x, int y) {
    if (!flooreffects(o, x, y, "落ちる")) {
        place_object(o, x, y);
        stackobj(o);
        newsym(x, y);
    }
}

namespace {

// Returns 1 in every case: the scroll was used up here, and a spell has nothing to use up. The
// scroll's blessing and curse are read before use_up_known, since the record cannot be read after
// it.
int effect_identify(object *sobj, bool confused) {
    int n = 1;
    if (sobj->kind == SCR_IDENTIFY) {
        if (confused) {
            You("これは識別の巻物だと識別した．");
        } else {
            pline("これは識別の巻物だ．");
        }
        // A cursed scroll keeps n at 1. An uncursed one rolls 0 to 4 one time in five, a blessed
        // one always, and a blessed roll of 1 becomes 2 with positive luck.
        if (!sobj->cursed && (sobj->blessed || !rn2(5))) {
            n = rn2(5);
            if (n == 1 && sobj->blessed && hero_luck() > 0) {
                n = 2;
            }
        }
        use_up_known(sobj);
    } else {
        n = rn2(5);
    }
    // Tested only now because using up the scroll may have emptied the pack. A confused reading
    // tells the hero what the scroll was and nothing more.
    if (invent && !confused) {
        identify_pack(n);
    }
    return 1;
}

int effect_magic_mapping(object *sobj, bool confused) {
    const bool scroll = sobj->kind == SCR_MAGIC_MAPPING;
    if (level.flags.no_magic_mapping) {
        if (scroll) {
            Your("心にただならぬ線！線！線！が浮びあがった！");
            if (hero_hallucinating()) {
                pline("ワォ！モダンアートだ．");
            } else {
                You("当惑して目がまわった．");
            }
        } else {
            You("何かが呪文をさえぎり，%sがまわった！", body_part(BODY_PART_EYE));
        }
        // make_confused sets the timeout rather than adding to it, so the remaining time plus 1 to
        // 30 is passed. The kind is not made known on such a level.
        make_confused(itimeout_incr(u.props[prop::confusion].intrinsic, rnd(30)), false);
        return 0;
    }
    // Must run before do_mapping, so that the secret doors are already ordinary doors when the map
    // is drawn.
    if (sobj->blessed) {
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                if (level.cells[x][y].terrain == TER_SECRET_DOOR) {
                    cvt_sdoor_to_door(&level.cells[x][y]);
                }
            }
        }
    }
    if (scroll) {
        known = true;
    }
    pline("地図があなたの心に融合した！");
    // do_mapping itself looks at the hero's confusion, so a cursed scroll lends him one turn of
    // it. This happens only when he is not confused, so resetting the timeout to 0 afterwards
    // loses nothing of his own. The word is written directly, which avoids the messages of
    // make_confused.
    const bool garble = sobj->cursed && !confused;
    uint32_t &conf = u.props[prop::confusion].intrinsic;
    if (garble) {
        set_itimeout(&conf, 1);
    }
    do_mapping();
    if (garble) {
        set_itimeout(&conf, 0);
        pline("残念ながら，あなたは詳細を把握できなかった．");
    } else if (sobj->blessed) {
        // the reading uses the scroll up once the kind is learned: the detection keeps off it
        (void)object_detect(sobj, 0, DETECTOR_KEPT);
    }
    return 0;
}

// A confused or cursed reading changes level instead. By then the scroll is used up and sobj is
// the stack copy, so it can still be read although the hero may be somewhere else.
int effect_teleportation(object *sobj, bool confused) {
    if (confused || sobj->cursed) {
        level_tele();
        return 0;
    }
    // Lends control for this jump through a timeout of 2. It is given only to a hero without
    // control, so no longer timeout is cut short.
    if (sobj->blessed && !hero_teleport_control()) {
        known = true;
        set_itimeout(&u.props[prop::teleport_control].intrinsic, 2);
    }
    int ox = u.x, oy = u.y;
    tele();
    // A short hop within sight could pass unnoticed, so the kind is learned only with control,
    // when the old square is out of sight, or when the squared distance is over 15. A move of 3 by
    // 2 gives 13 and may stay unknown; 3 by 3 gives 18 and is noticed.
    if (hero_teleport_control() || !pos_in_sight(ox, oy) || dist2(u.x, u.y, ox, oy) > 15) {
        known = true;
    }
    return 0;
}

int effect_fire(object *sobj, bool confused) {
    // Read before the scroll is used up, because the strength of the explosion depends on it.
    int cval = bcsign(sobj);
    use_up_known(sobj);
    if (confused) {
        if (hero_resists_fire()) {
            shieldeff(u.x, u.y);
            if (!hero_blind()) {
                pline("ほら見て．あなたの%sの中にとてもかわいらしい炎があるよ．", hands_word());
            } else {
                You_feel("%sの中に快適な暖かさを感じた．", hands_word());
            }
        } else {
            pline("巻物に火が燃えうつり，あなたの%sを焼いた．", hands_word());
            losehp(1, "炎の巻物で", 0);
        }
        return 1;
    }
    if (u_underwater()) {
        pline("あなたの回りの水は激しく沸騰した！");
    } else {
        pline("巻物から火柱が立ち昇った！");
        burn_away_slime();
    }
    // The strength uses integer division. With cval 0 it is 7, 9 or 11 over 3, so 2, 3 or 3; with
    // cval 1 it is 3, 4 or 5; with cval -1 it is 1, 1 or 2.
    explode(u.x, u.y, 11, (2 * rn2(3) + 4 * cval + 7) / 3, SCROLL_CLASS, EXPL_FIERY);
    return 1;
}

// A monster's armour: helmet, by the helmet slot.
object *monster_helmet(monster *m) {
    return which_armor(m, WORN_HELMET);
}

// Hits whatever stands on the square, if anything, and then lets the rock land there in every
// case. Buried or dead monsters and forms that stones pass through are not hit, but the rock still
// falls.
void drop_on_monster(object *o, int x, int y) {
    monster *m = level.monster_grid[x][y];
    if (m && !m->buried && m->hp > 0 && !form_untouched_by_rocks(m->form)) {
        if (pos_in_sight(x, y)) {
            char what[LINE];
            std::snprintf(what, sizeof what, "%s", xname(o));
            pline("%sが%sに命中した！", what, mon_nam(m));
            if (!canspotmon(m)) {
                map_invisible(x, y);
            }
        }
        // The whole pile strikes as one blow, and a metallic helmet caps that total, not each
        // stone: five rocks of 3 points make 15, which a metal helmet turns into 2.
        int dmg = dmgval(o, m) * o->quantity;
        if (object *helmet = monster_helmet(m)) {
            if (is_metallic_kind(helmet->kind)) {
                if (canspotmon(m)) {
                    pline("幸運にも，%sは固い兜を身につけている．", mon_nam(m));
                } else if (flags.sound) {
                    You_hear("ガランガランという音を聞いた．");
                }
                if (dmg > 2) {
                    dmg = 2;
                }
            } else if (canspotmon(m)) {
                char who[LINE];
                std::snprintf(who, sizeof who, "%s", mon_nam(m));
                pline("%sの%sでは防げなかった．", who, xname(helmet));
            }
        }
        m->hp -= dmg;
        if (m->hp <= 0) {
            xkilled(m, 1);
        }
    }
    // Comes after the blow, since the damage and the messages need the rock and landing may
    // dispose of it.
    land_rock(o, x, y);
}

// The blessing decides where rocks fall: blessed only on the eight squares around, uncursed on
// those and on the hero, cursed only on the hero. In the endgame nothing happens except on the
// earth level.
int effect_earth(object *sobj, bool confused) {
    if (In_endgame(&u.level_now) && !on_level(&u.level_now, &dungeon_topology.earth_level)) {
        return 0;
    }
    pline("あなたの%sの%sからゴロゴロと音が聞こえてきた！", sobj->blessed ? "まわり" : "真上",
          ceiling(u.x, u.y));
    known = true;
    if (In_sokoban(&u.level_now)) {
        change_luck(-1);
    }
    if (!sobj->cursed) {
        for (int x = u.x - 1; x <= u.x + 1; x++) {
            for (int y = u.y - 1; y <= u.y + 1; y++) {
                if ((x == u.x && y == u.y) || !isok(x, y)) {
                    continue;
                }
                const map_cell &c = level.cells[x][y];
                // Squares a rock cannot drop into are skipped. The door bits in info are looked at
                // only when the terrain is a door, since other terrain may use that field for
                // something else.
                if ((c.terrain == TER_DOOR && (c.info & (D_CLOSED | D_LOCKED))) ||
                    c.terrain < TER_POOL || c.terrain == TER_AIR || c.terrain == TER_CLOUD) {
                    continue;
                }
                if (object *o = falling_rock(confused)) {
                    drop_on_monster(o, x, y);
                }
            }
        }
    }
    if (!sobj->blessed) {
        object *o = falling_rock(confused);
        if (!o) {
            return 0;
        }
        int dmg = 0;
        if (!form_untouched_by_rocks(hero_form()) && !hero_passes_walls()) {
            pline("%sが命中した！", xname(o));
            dmg = dmgval(o, &youmonst) * o->quantity;
            // A cursed scroll gives the helmet no say, neither the cap of 2 nor the message.
            if (uarmh && !sobj->cursed) {
                if (is_metallic_kind(uarmh->kind)) {
                    pline("幸運にも，あなたは固い兜を身につけている．");
                    if (dmg > 2) {
                        dmg = 2;
                    }
                } else if (flags.verbose) {
                    Your("%sでは防げなかった．", xname(uarmh));
                }
            }
        }
        land_rock(o, u.x, u.y);
        // The damage was worked out while the rock was at hand but is applied last, so the rock is
        // already on the map if this blow kills the hero.
        if (dmg) {
            losehp(dmg, "大地の巻物で", 0);
        }
    }
    return 0;
}

// Three outcomes: a confused reading changes the proofing, a cursed scroll on cursed armour
// weakens it, and anything else destroys a piece. When there is nothing to work on,
// strange_feeling ends the scroll, and the result 1 keeps the caller from using it up again.
int effect_destroy_armor(object *sobj, bool confused) {
    object *otmp = some_armor(&youmonst);
    if (confused) {
        if (!otmp) {
            strange_feeling(sobj, "骨がムズムズする．");
            exercise(A_STR, false);
            exercise(A_CON, false);
            return 1;
        }
        // Runs opposite to the enchanting scrolls: here a cursed scroll grants the proofing and
        // any other takes it away.
        otmp->proofed = sobj->cursed;
        p_glow2(otmp, "紫色の");
        return 0;
    }
    if (sobj->cursed && otmp && otmp->cursed) {
        Your("%sは振動した．", xname(otmp));
        // The loss stops at -7, but the stun of 10 to 19 more turns comes regardless.
        if (otmp->enchantment > -7) {
            otmp->enchantment--;
        }
        make_stunned(itimeout_incr(u.props[prop::stunned].intrinsic, rn2(10) + 10), true);
        return 0;
    }
    if (otmp && destroy_arm(otmp)) {
        known = true;
        return 0;
    }
    strange_feeling(sobj, "肌がムズムズする．");
    exercise(A_STR, false);
    exercise(A_CON, false);
    return 1;
}

int effect_amnesia(object *sobj, bool confused) {
    known = true;
    // Bit 2 makes the hero lose spells and bit 1 wipes the whole map rather than most of it. A
    // plain uncursed reading gives 3, a blessed one 1, a confused uncursed one 2, and a confused
    // blessed one 0.
    int how = (sobj->blessed ? 0 : 2) | ((!confused || sobj->cursed) ? 1 : 0);
    forget(how);
    if (hero_hallucinating()) {
        if (!strncmpi(plname, "Maud", 4)) {
            pline("あなたの心は自己の内側に向き，他の全てを忘れてしまった．");
        } else if (rn2(2)) {
            pline("Maudって娘はいったい誰だい？");
        } else {
            pline("Maudを考えること以外，あなたは全てを忘れてしまった．");
        }
    } else {
        Your("心はくだらない悩みから解放された．");
    }
    exercise(A_WIS, false);
    return 0;
}

// A confused reading charges the hero instead of an object: it fills his energy, or raises the
// maximum by 5 to 20 when he was already full.
int effect_charging(object *sobj, bool confused) {
    if (confused) {
        You_feel("充填されたような気がする！");
        if (u.energy < u.energy_max) {
            u.energy = u.energy_max;
        } else {
            long mx = static_cast<long>(u.energy_max) + d(5, 4);
            u.energy_max = static_cast<int32_t>(mx > 0x7FFFFFFF ? 0x7FFFFFFF : mx);
            u.energy = u.energy_max;
        }
        flags.status_dirty = 1;
        return 0;
    }
    // Set before the question, so the kind is learned, and the scroll spent, even when the player
    // names nothing to charge.
    known = true;
    pline("これは充填の巻物だ．");
    object *otmp = getobj(all_count, "charge");
    if (!otmp || otmp == &zeroobj || otmp == &thisplace) {
        return 0;
    }
    recharge(otmp, sobj->cursed ? -1 : sobj->blessed ? 1 : 0);
    return 0;
}

// The class the player names for a blessed genocide; 0 when the answer names none.
int class_of_answer(char *buf) {
    if (!buf[1]) {
        if (buf[0] == '?') {
            // Closing the menu without a choice shows it again; only a pick or a cancel leaves the
            // loop. The identifier of each entry is the class number itself, so the pick can be
            // returned directly.
            for (;;) {
                winid win = win_create_qzwindow(WINDOW_MENU);
                win_start_menu(win);
                for (int i = 1; i <= 60; i++) {
                    if (!monexplain[i]) {
                        continue;
                    }
                    menu_ident id{};
                    id.a_int = i;
                    win_add_menu(win, 0, &id, def_monsyms[i], 0, ATR_NONE, an(monexplain[i]),
                                 false);
                }
                win_end_menu(win, "怪物のクラス");
                menu_pick *picks = nullptr;
                int n = win_select_menu(win, PICK_ONE, &picks);
                win_destroy_qzwindow(win);
                if (n > 0) {
                    int cls = picks[0].item.a_int;
                    std::free(picks);
                    return cls;
                }
                std::free(picks);
                if (n < 0) {
                    return -1; // cancelled: the attempt is used
                }
            }
        }
        if (buf[0] == ']') {
            buf[0] = def_monsyms[S_MIMIC];
        }
        return def_char_to_monclass(buf[0]);
    }
    // Matches the singular of the answer as a part of the class descriptions, ignoring case, and
    // takes the first species in table order whose class fits. A word found in several
    // descriptions thus gives the class that comes up earliest.
    char *singular = makesingular(buf);
    for (int i = 0; i < NUM_SPECIES; i++) {
        int cls = mons[i].mlet;
        if (cls > 0 && cls < MAXMCLASSES && monexplain[cls] && strstri(monexplain[cls], singular)) {
            return cls;
        }
    }
    return 0;
}

// These species may be wiped out even without the genocidable flag, and doing so can kill the
// hero.
bool role_or_race_species(int i) {
    return i == urole.malenum || i == urole.femalenum || i == urace.malenum || i == urace.femalenum;
}

// First asks for a class until one is valid, at most five counted attempts, then goes through all
// species of it. The result is 0 on every path, so the caller uses up the scroll even after a
// refusal.
int class_genocide() {
    int tries = 0;
    int cls = 0;
    char buf[LINE];
    for (;;) {
        if (tries >= 5) {
            pline("いい加減にしろ！");
            return 0;
        }
        buf[0] = 0;
        win_getlin("どのクラスに属する怪物を虐殺しますか？[?でヘルプ]", buf);
        (void)mungspaces(buf);
        if (!buf[0] || (buf[0] == '\033' && !buf[1])) {
            continue; // asked again without using an attempt
        }
        if (is_no_answer(buf)) {
            return 0;
        }
        cls = class_of_answer(buf);
        if (cls < 0) {
            tries++;
            continue;
        }
        // The class is sorted into species that can never go, that are already gone, and that
        // still can. It is accepted if one can still go or if the hero's own role or race is in
        // it; otherwise the counts choose the message.
        int immune = 0, gone = 0, good = 0;
        bool own_class = false;
        for (int i = 0; cls > 0 && i < NUM_SPECIES; i++) {
            if (mons[i].mlet != cls) {
                continue;
            }
            if (role_or_race_species(i)) {
                own_class = true;
            }
            if (!(mons[i].geno & BIRTH_GENOCIDABLE)) {
                immune++;
            } else if (mvitals[i].mvflags & VITALS_GENOCIDED) {
                gone++;
            } else {
                good++;
            }
        }
        if (cls > 0 && (good || own_class)) {
            break;
        }
        if (gone) {
            pline("そのクラスの怪物はもう存在しない．");
        } else if (immune || (buf[0] == 'I' && !buf[1])) {
            You("そのクラスの怪物を虐殺することはできない．");
        } else if (flags.debug_mode && buf[0] == '*') {
            int count = 0;
            // The next pointer is fetched first, because removing a monster may unlink it from the
            // list.
            for (monster *m = level.monster_list, *next; m; m = next) {
                next = m->next;
                if (m->hp > 0) {
                    mongone(m);
                    count++;
                }
            }
            pline("%dの怪物を除いた．", count);
            return 0;
        } else {
            pline("その記号に相当する怪物は存在しない．");
        }
        tries++;
    }
    bool gameover = false, feel_dead = false;
    for (int i = 0; i < NUM_SPECIES; i++) {
        if (mons[i].mlet != cls) {
            continue;
        }
        char name[LINE];
        std::snprintf(name, sizeof name, "%s", jtrns_mon(makeplural(mons[i].mname)));
        if (role_or_race_species(i) ||
            ((mons[i].geno & BIRTH_GENOCIDABLE) && !(mvitals[i].mvflags & VITALS_GENOCIDED))) {
            // The flags are set before the living ones are killed, and each species is finished
            // before the next begins. The hero's death only gets noted here, so the whole class is
            // marked before the game ends.
            mvitals[i].mvflags |= VITALS_GENOCIDED | MV_NOCORPSE;
            reset_rndmonst(i);
            kill_genocided_monsters();
            win_update_inventory();
            pline("%sを全て排除した．", name);
            if (u.species_now == i) {
                // Being in the doomed shape costs the hero that shape: he turns back, or dies on
                // the spot if he cannot change.
                u.poly_hp = -1;
                if (hero_unchanging()) {
                    if (!feel_dead) {
                        You("死にました．");
                    }
                    feel_dead = true;
                    gameover = true;
                } else {
                    rehumanize();
                }
            }
            if (i == urole.malenum || i == urace.malenum) {
                // Losing his own kind sets his hit points to -1 at once. While he wears another
                // shape he lives on with a dead soul; otherwise the game ends after the loop.
                // feel_dead keeps the message from appearing twice when role and race share the
                // class.
                u.hp = -1;
                if (upolyd()) {
                    if (!feel_dead) {
                        You("魂が死んだような気がした．");
                    }
                } else {
                    if (!feel_dead) {
                        You("死にました．");
                    }
                    gameover = true;
                }
                feel_dead = true;
            }
        } else if (mvitals[i].mvflags & VITALS_GENOCIDED) {
            if (!gameover) {
                pline("%sは既にいない．", name);
            }
        } else if (!gameover) {
            int snd = mons[i].sound;
            // Keeps quest characters of other roles out of the report: only those belonging to
            // this hero's quest are mentioned as surviving, and ninja only to a Samurai.
            bool quest_one = snd == SOUND_NEMESIS || snd == SOUND_GUARDIAN || snd == SOUND_LEADER;
            bool report = true;
            if (quest_one) {
                report = (snd == SOUND_LEADER && i == quest_info(SOUND_LEADER)) ||
                         (snd == SOUND_NEMESIS && i == quest_info(SOUND_NEMESIS)) ||
                         (snd == SOUND_GUARDIAN && i == quest_info(SOUND_GUARDIAN));
            } else if (i == PM_NINJA) {
                report = urole.malenum == PM_SAMURAI;
            }
            if (report) {
                bool singular =
                    ((mons[i].flags2 & NATURE_PROPER_NAME) || (mons[i].geno & BIRTH_UNIQUE)) &&
                    i != PM_HIGH_PRIEST;
                You("%sを虐殺できない．", singular ? jtrns_mon(mons[i].mname) : name);
            }
        }
    }
    // The cause is also recorded when the hero lives on in another shape with -1 hit points, so
    // that a later death from it is explained.
    if (gameover || u.hp == -1) {
        killer_format = KILLED_BY_AN;
        killer = "虐殺の巻物で";
        if (gameover) {
            done(GENOCIDED);
        }
    }
    return 0;
}

int effect_create_monster(object *sobj, bool confused) {
    int count =
        1 + ((confused || sobj->cursed) ? 12 : 0) + ((!sobj->blessed && !rn2(73)) ? rnd(4) : 0);
    if (create_critters(count, confused ? &mons[PM_ACID_BLOB] : nullptr)) {
        known = true;
    }
    return 0;
}

// A swallowed hero reaches only the monster holding him. Otherwise the reach is 1 square, and
// confusion widens it to 5, which makes an 11 by 11 area instead of 3 by 3. undead_only restricts
// it for the spell that commands the undead.
void tame_around(object *sobj, bool confused, bool undead_only) {
    if (u_swallowed()) {
        if (!undead_only || is_undead(u.holder->form)) {
            maybe_tame(u.holder, sobj);
        }
        return;
    }
    int r = confused ? 5 : 1;
    for (int i = -r; i <= r; i++) {
        for (int j = -r; j <= r; j++) {
            int x = u.x + i, y = u.y + j;
            if (!isok(x, y)) {
                continue;
            }
            monster *m = level.monster_grid[x][y];
            if (m && !m->buried && m->hp > 0 && (!undead_only || is_undead(m->form))) {
                maybe_tame(m, sobj);
            }
        }
    }
}

int effect_summon_undead(object *sobj, bool confused) {
    // create_particular takes multi as a repeat count, so it is held at 0 to get one creature per
    // call and put back after the loop.
    int saved_multi = multi;
    multi = 0;
    int count = 1;
    if (!sobj->blessed && !rn2(73)) {
        count += rnd(4);
    }
    if (confused || sobj->cursed) {
        count += 12;
    }
    monster *last = nullptr;
    const bool necromancer = urole.malenum == PM_NECROMANCER;
    for (int n = 0; n < count; n++) {
        monster *m = flags.debug_mode ? create_particular() : nullptr;
        if (!m) {
            int roll = rn2(10) + 1;
            // The roll of 1 to 10 gives a vampire on 1, a zombie on 2 to 5, a mummy on 6 to 8, a
            // ghost on 9 and a wraith on 10.
            int cls = roll == 1   ? S_VAMPIRE
                      : roll <= 5 ? S_ZOMBIE
                      : roll <= 8 ? S_MUMMY
                      : roll == 9 ? S_GHOST
                                  : S_WRAITH;
            species *p = mkclass(cls, 0);
            m = p ? makemon(p, u.x, u.y, 0) : nullptr;
        }
        if (!m) {
            continue;
        }
        last = m;
        if (sobj->cursed) {
            setmangry(m);
        } else if (necromancer) {
            if (!resist(m, sobj->class_code, 0, 1)) {
                m = tamedog(m, nullptr);
                if (m) {
                    last = m;
                    You("%sを支配した！", mon_nam(m));
                }
            }
        } else {
            setmangry(m);
        }
    }
    multi = saved_multi;
    // Any other role gets angry undead and may then try to command them, which needs both the kind
    // known and the spell in the book. The spell list ends at the first slot with id 0.
    if (!necromancer && !sobj->cursed) {
        int slot = -1;
        for (int i = 0; i < MAXSPELL && spl_book[i].id; i++) {
            if (spl_book[i].id == SPE_COMMAND_UNDEAD) {
                slot = i;
            }
        }
        if (!objects_flag(SPE_COMMAND_UNDEAD, KF_KIND_KNOWN)) {
            You("不死の怪物に命令する術を知らない．．．");
        } else if (slot >= 0 && last) {
            You("%sに命令を下した．", mon_nam(last));
            (void)spelleffects(slot, true);
        } else {
            You("不死の怪物に命令できる呪文を覚えていないようだ！");
        }
    }
    flush_screen(1);
    return 0;
}

int effect_confuse_monster(object *sobj, bool confused) {
    const bool blind = hero_blind();
    uint32_t &conf = u.props[prop::confusion].intrinsic;
    // A cursed reading, or a hero not in human form, turns the magic on the hero himself: 1 to 100
    // turns are added to what is left of his confusion.
    if (hero_form()->mlet != S_HUMAN || sobj->cursed) {
        if (!hero_confused()) {
            You("混乱した．");
        }
        make_confused(itimeout_incr(conf, rnd(100)), false);
        return 0;
    }
    if (confused) {
        if (sobj->blessed) {
            pline("%s%sがあなたの%sを取り巻いた．", blind ? "" : adverb("赤い"),
                  blind ? "かすかにブーンと鳴るもの" : "輝くもの", body_part(BODY_PART_HEAD));
            make_confused(0, true);
        } else {
            Your("%sは%s%sはじめた．", hands_word(), blind ? "" : adverb("紫色の"),
                 blind ? "ヒリヒリし" : "輝き");
            make_confused(itimeout_incr(conf, rnd(100)), false);
        }
        return 0;
    }
    const char *more = u.confuse_touch ? "さらに" : "";
    if (!sobj->blessed) {
        Your("%sは%s%s%s．", hands_word(), more, blind ? "" : adverb("赤い"),
             blind ? "ヒリヒリした" : "輝きはじめた");
        u.confuse_touch++;
    } else {
        if (!blind) {
            Your("%sは%s%s明るく輝いた．", hands_word(), more, adverb("赤い"));
        } else {
            Your("%sは%sピリピリした．", hands_word(), u.confuse_touch ? "さらに" : "とても");
        }
        // A blessed reading adds 2 to 9 charged touches while the count is 39 or less, and only 1
        // beyond that. From 39 it can therefore reach 48, after which it grows singly.
        u.confuse_touch += u.confuse_touch <= 39 ? rn2(8) + 2 : 1;
    }
    return 0;
}

// Acts on monsters in the hero's sight, while the sound depends on how many of them were not pets.
// A monster that resists still counts, so the near or far sound says nothing about success.
int effect_scare_monster(object *sobj, bool confused) {
    int ct = 0;
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0 || !pos_in_sight(m->x, m->y)) {
            continue;
        }
        // The reversed effect removes fear, paralysis and sleep, with no chance to resist.
        if (confused || sobj->cursed) {
            m->fleeing = 0;
            m->flee_timer = 0;
            m->can_move = 1;
            m->frozen_timer = 0;
            m->asleep = 0;
        } else if (!resist(m, sobj->class_code, 0, 0)) {
            monflee(m, 0, false, false);
        }
        if (!m->tameness) {
            ct++;
        }
    }
    const char *sound = (confused || sobj->cursed) ? "悲しげに嘆く声" : "狂ったように笑う声";
    // The far sound comes from scroll and spell alike; the near one only from the scroll.
    if (!ct) {
        You_hear("遠くで%sを聞いた．", sound);
    } else if (sobj->kind == SCR_SCARE_MONSTER) {
        You_hear("近くで%sを聞いた．", sound);
    }
    return 0;
}

// Accepts null, so it can be asked about empty hands. A tool counts when its kind has a weapon
// skill.
bool counts_as_weapon(const object *o) {
    return o && (o->class_code == WEAPON_CLASS ||
                 (o->class_code == TOOL_CLASS && objects[o->kind].skill != 0));
}

// Erosion proofing by a confused enchantment: the piece is made proof (or not) and repaired.
void proof_and_repair(object *piece, bool cursed, bool weapon) {
    // A cursed scroll strips the proofing. Only a piece that ends up proof is repaired, so a
    // cursed reading leaves the damage as it is.
    piece->proofed = !cursed;
    const bool blind = hero_blind();
    if (!blind) {
        piece->proof_known = 1;
        const char *colour = weapon ? (cursed ? "紫色の" : "金色の") : (cursed ? "黒い" : "金色の");
        Your("%sは%s%sで覆われた！", xname(piece), hcolor(colour),
             cursed ? "まだらの輝き" : "ゆらめくバリア");
    } else {
        // A blind hero cannot see the result, so even an earlier knowledge of the proofing is
        // dropped.
        piece->proof_known = 0;
        if (weapon) {
            pline("武器が一瞬温かくなったような気がした．");
        } else {
            Your("%sは一瞬温かくなった．", xname(piece));
        }
    }
    if (piece->proofed && (piece->erosion || piece->erosion2)) {
        piece->erosion = piece->erosion2 = 0;
        if (weapon) {
            pline("%sは新品同様になったように%s！", xname(piece), blind ? "感じた" : "見えた");
        } else {
            Your("%sは新品同様になったように%s！", xname(piece), blind ? "感じた" : "見えた");
        }
    }
}

// The change a scroll of enchantment makes to a piece of enchantment spe.
int enchant_amount(object *sobj, int spe) {
    if (sobj->cursed) {
        return -1;
    }
    // Above 8 the chance of a gain is one in spe, so a +9 piece gets +1 one time in nine and
    // otherwise nothing.
    if (spe > 8) {
        return rn2(spe) == 0 ? 1 : 0;
    }
    if (sobj->blessed) {
        // The blessed range shrinks as the piece improves: at 0 to 2 it is 1 to 3, at 3 to 5 it is
        // 1 to 2, and at 6 to 8 always 1. A piece at -3 divides to -1 and can gain up to 4.
        return rnd(3 - spe / 3);
    }
    return 1;
}

// The result of chwepon is turned round: when it returns 0 the scroll is taken as dealt with, so
// this returns 1 and the caller leaves it alone. Empty hands skip enchant_amount, which would need
// the weapon's enchantment.
int effect_enchant_weapon(object *sobj, bool confused) {
    if (confused && counts_as_weapon(uwep)) {
        proof_and_repair(uwep, sobj->cursed, true);
        return 0;
    }
    int amount = !uwep ? 1 : enchant_amount(sobj, uwep->enchantment);
    if (!uwep && sobj->cursed) {
        amount = -1;
    }
    return chwepon(sobj, amount) ? 0 : 1;
}

// Such pieces get the higher limit of 5 instead of 3 before they risk evaporating, but then always
// give the warning tremor once past it.
bool special_armor(const object *o) {
    switch (o->kind) {
    case ELVEN_MITHRIL_COAT:
    case ELVEN_CLOAK:
    case ELVEN_LEATHER_HELM:
    case ELVEN_SHIELD:
    case ELVEN_BOOTS:
        return true; // elven make
    case CORNUTHAUM:
        return urole.malenum == PM_WIZARD;
    case GAUNTLETS_OF_POWER:
        return urole.malenum == PM_VALKYRIE;
    default:
        return false;
    }
}

// Body armour is recognised by its slot; the other pieces by their category, which armour keeps in
// the skill field. This has to run before the piece is used up, so that its worn effects end while
// it still exists.
void armor_off_by_category(object *otmp) {
    if (otmp == uarm) {
        Armor_gone();
        return;
    }
    switch (objects[otmp->kind].skill) {
    case ARM_CLOAK:
        Cloak_off();
        break;
    case ARM_BOOTS:
        Boots_off();
        break;
    case ARM_HELM:
        Helmet_off();
        break;
    case ARM_GLOVES:
        Gloves_off();
        break;
    case ARM_SHIELD:
        Shield_off();
        break;
    default:
        break;
    }
}

// Works on one worn piece through a chain of cases, each returning by itself: nothing worn,
// confused, evaporation, dragon scales, and last the plain change of enchantment.
int effect_enchant_armor(object *sobj, bool confused) {
    const bool blind = hero_blind();
    object *otmp = some_armor(&youmonst);
    if (!otmp) {
        const bool cursed = sobj->cursed; // the scroll goes with the feeling
        strange_feeling(sobj, blind ? "あなたはしばらく肌に温もりを感じた．"
                                    : "あなたの肌はしばらく輝いた．");
        exercise(A_CON, !cursed);
        exercise(A_STR, !cursed);
        return 1;
    }
    if (confused) {
        proof_and_repair(otmp, sobj->cursed, false);
        return 0;
    }
    const bool special = special_armor(otmp);
    const int limit = special ? 5 : 3;
    // The sign is flipped for a cursed scroll, so the risk lies in pushing further in the same
    // direction. Above the limit the piece survives only one time in s: at +4 with a limit of 3 it
    // evaporates three times in four, and a cursed scroll does the same to a -4 piece.
    int s = sobj->cursed ? -otmp->enchantment : otmp->enchantment;
    if (s > limit && rn2(s)) {
        char name[LINE];
        std::snprintf(name, sizeof name, "%s", xname(otmp));
        Your("%sはしばらくの間激しく%s%s，蒸発した．", name,
             blind ? "" : adverb(sobj->cursed ? "黒い" : "銀色の"), blind ? "振動し" : "輝き");
        armor_off_by_category(otmp);
        useup(otmp);
        return 0;
    }
    int change = enchant_amount(sobj, otmp->enchantment);
    if (otmp->kind >= GRAY_DRAGON_SCALES && otmp->kind <= YELLOW_DRAGON_SCALES && change >= 0) {
        // scales fuse into the mail of their dragon
        Your("%sは融合し固くなった！", xname(otmp));
        // The piece is taken from its slot before its kind changes and worn again afterwards, so
        // that the properties of the scales are removed and those of the mail are given.
        setworn(nullptr, WORN_BODY_ARMOR);
        // Relies on the scales and the mails standing in the same colour order in the kind table;
        // the offset within one block is carried to the other.
        otmp->kind = static_cast<int16_t>(otmp->kind - GRAY_DRAGON_SCALES + GRAY_DRAGON_SCALE_MAIL);
        otmp->cursed = 0;
        if (sobj->blessed) {
            otmp->enchantment++;
            otmp->blessed = 1;
        }
        otmp->detail_known = 1;
        setworn(otmp, WORN_BODY_ARMOR);
        return 0;
    }
    Your("%sは%s%s%s%s．", xname(otmp), change * change <= 1 ? "一瞬" : "しばらくの間",
         change == 0 ? "激しく" : "", blind ? "" : adverb(sobj->cursed ? "黒い" : "銀色の"),
         blind ? "振動した" : "輝いた");
    // A cursed scroll curses the piece and removes a blessing, an uncursed one lifts a curse but
    // keeps a blessing, and a blessed one blesses.
    otmp->cursed = sobj->cursed;
    if (!otmp->blessed || sobj->cursed) {
        otmp->blessed = sobj->blessed;
    }
    if (change) {
        int spe = otmp->enchantment + change;
        // The sum is formed as an int and held to -128 to 127, because the field is a signed byte
        // and would wrap round. adj_abon gets the change so that bonuses tied to the worn piece
        // follow.
        otmp->enchantment = static_cast<int8_t>(spe > 127 ? 127 : spe < -128 ? -128 : spe);
        adj_abon(otmp, static_cast<int8_t>(change));
    }
    // The scroll shows its nature only if the hero can read the change off a piece whose
    // enchantment he knows.
    known = otmp->detail_known;
    if (otmp->enchantment > limit && (special || !rn2(7))) {
        Your("%sは突然%s振動した．", xname(otmp), blind ? "また" : "思いもよらず");
    }
    return 0;
}

// Whether the object counts as worn for an uncursed remove curse.
bool counts_as_worn(object *o, object *sobj) {
    // Bits for things that hang on the hero without being worn are dropped first. For an uncursed
    // scroll the alternate weapon counts only in two-weapon fighting, and the quiver only for
    // stackable weapons or for gems with a sling in hand.
    uint32_t worn = static_cast<uint32_t>(o->worn_mask) & ~(WORN_BALL | 0x1000u | 0x2000u);
    if (!sobj->blessed) {
        if ((worn & WORN_ALTERNATE_WEAPON) && !u.two_weapon) {
            worn &= ~WORN_ALTERNATE_WEAPON;
        }
        if (worn & WORN_QUIVER) {
            bool merging_weapon =
                o->class_code == WEAPON_CLASS && objects_flag(o->kind, KF_MERGEABLE);
            bool sling_gem =
                o->class_code == GEM_CLASS && uwep && objects[uwep->kind].skill == skill::sling;
            if (!merging_weapon && !sling_gem) {
                worn &= ~WORN_QUIVER;
            }
        }
    }
    return worn != 0;
}

int effect_remove_curse(object *sobj, bool confused) {
    const bool hallu = hero_hallucinating();
    if (confused && hallu) {
        You("フォースの力が向けられているのを感じた！");
    } else if (confused) {
        You("助けて欲しいような気がした．");
    } else if (hallu) {
        You("宇宙原理の調和に触れたような気がした．");
    } else {
        pline("誰かがあなたを助けているような気がした．");
    }
    if (sobj->cursed) {
        pline("巻物はこなごなになった．");
    } else {
        for (object *o = invent; o; o = o->next) {
            // A blessed scroll reaches the whole pack, an uncursed one what is worn, plus
            // loadstones, healthstones and leashes in use wherever they are carried. Confusion
            // passes the same objects to blessorcurse instead.
            if (sobj->blessed || counts_as_worn(o, sobj) || o->kind == LOADSTONE ||
                o->kind == HEALTHSTONE || (o->kind == LEASH && leash_attached(o))) {
                if (confused) {
                    blessorcurse(o, 2);
                } else {
                    uncurse(o);
                }
            }
        }
    }
    // Does not depend on the curse on the scroll: a cursed one cleans no object but still ends the
    // punishment, while confusion keeps it.
    if (uball && !confused) {
        unpunish();
    }
    win_update_inventory();
    return 0;
}

int effect_stinking_cloud(object *sobj) {
    You("悪臭雲の巻物を発見した！");
    pline("雲の中心をどこにしますか？");
    known = true;
    int x = u.x, y = u.y;
    if (getpos(&x, &y, true, "狙う場所") < 0) {
        pline("%s", c_common_strings[CS_NEVER_MIND]);
        return 0;
    }
    // The target must be in sight and at a squared distance under 32: 5 by 2 gives 29 and works, 4
    // by 4 gives 32 and fails. A bad target or a cancelled choice still costs the scroll.
    if (!isok(x, y) || !pos_in_sight(x, y) || dist2(x, y, u.x, u.y) >= 32) {
        pline("くさった卵のにおいがした．");
        return 0;
    }
    int cval = bcsign(sobj);
    // Both figures follow the blessing: cval -1 gives 2 and 4, 0 gives 3 and 8, and 1 gives 4 and
    // 12.
    create_gas_cloud(x, y, 3 + cval, 8 + 4 * cval);
    return 0;
}

} // namespace

// Runs the effect of one scroll or scroll-like spell. 0 leaves using it up to the caller; nonzero
// means the object may be gone and must not be read again. Confusion is taken once at the start,
// since an effect may change it.
int seffects(object *sobj) {
    const bool confused = hero_confused();
    if (objects_flag(sobj->kind, KF_MAGICAL)) {
        exercise(A_WIS, true);
    }
    switch (sobj->kind) {
    case SCR_LIGHT:
        if (!hero_blind()) {
            known = true;
        }
        litroom(!(confused || sobj->cursed), sobj);
        return 0;
    case SCR_GOLD_DETECTION:
        return (confused || sobj->cursed) ? trap_detect(sobj) : gold_detect(sobj);
    case SCR_IDENTIFY:
    case SPE_IDENTIFY:
        return effect_identify(sobj, confused);
    case SCR_MAGIC_MAPPING:
    case SPE_MAGIC_MAPPING:
        return effect_magic_mapping(sobj, confused);
    case SCR_TELEPORTATION:
        return effect_teleportation(sobj, confused);
    case SCR_FIRE:
        return effect_fire(sobj, confused);
    case SCR_EARTH:
        return effect_earth(sobj, confused);
    case SCR_DESTROY_ARMOR:
        return effect_destroy_armor(sobj, confused);
    case SCR_AMNESIA:
        return effect_amnesia(sobj, confused);
    case SCR_CHARGING:
        return effect_charging(sobj, confused);
    case SCR_GENOCIDE:
        pline("これは虐殺の巻物だ！");
        known = true;
        if (sobj->blessed) {
            // The blessed form lets the player name a class and ignores confusion; the others pass
            // bits to do_genocide. Bit 1 means real genocide and is missing for a cursed scroll,
            // which makes monsters instead, and bit 2 turns it on the hero's own kind.
            return class_genocide();
        }
        do_genocide((sobj->cursed ? 0 : 1) | (hero_confused() ? 2 : 0));
        return 0;
    case SCR_PUNISHMENT:
        known = true;
        if (confused || sobj->blessed) {
            You("罪を感じた．");
        } else {
            punish(sobj);
        }
        return 0;
    case SCR_STINKING_CLOUD:
        return effect_stinking_cloud(sobj);
    case SCR_CREATE_MONSTER:
    case SPE_CREATE_MONSTER:
        return effect_create_monster(sobj, confused);
    case SCR_TAMING:
    case SPE_CHARM_MONSTER:
        tame_around(sobj, confused, false);
        return 0;
    case SPE_COMMAND_UNDEAD:
        tame_around(sobj, confused, true);
        return 0;
    case SPE_SUMMON_UNDEAD:
        return effect_summon_undead(sobj, confused);
    case SCR_FOOD_DETECTION:
    case SPE_DETECT_FOOD:
        return food_detect(sobj) ? 1 : 0;
    case SCR_CONFUSE_MONSTER:
    case SPE_CONFUSE_MONSTER:
        return effect_confuse_monster(sobj, confused);
    case SCR_SCARE_MONSTER:
    case SPE_CAUSE_FEAR:
        return effect_scare_monster(sobj, confused);
    case SCR_ENCHANT_WEAPON:
    case SPE_ENCHANT_WEAPON:
        return effect_enchant_weapon(sobj, confused);
    case SCR_ENCHANT_ARMOR:
    case SPE_ENCHANT_ARMOR:
        return effect_enchant_armor(sobj, confused);
    case SCR_REMOVE_CURSE:
    case SPE_REMOVE_CURSE:
        return effect_remove_curse(sobj, confused);
    case SCR_MAIL:
        known = true;
        if (sobj->enchantment) {
            pline("『Larnの瞳』の発見者に宛てられたジャンクメールのようだ．");
        } else {
            readmail(sobj);
        }
        return 0;
    case SCR_BLANK_PAPER:
        if (hero_blind()) {
            You("巻物に魔法の言葉が書かれてなかったことを思いだした．");
        } else {
            pline("この巻物には何も書かれてないようだ．");
        }
        // Makes blank paper a known kind; the caller then keeps the sheet instead of using it up.
        known = true;
        return 0;
    default:
        impossible("What weird effect is this? (%u)", static_cast<unsigned>(sobj->kind));
        return 0;
    }
}

// ---- charging ------------------------------------------------------------------------------

void p_glow1(object *obj) {
    Your("%sは小刻みに%s．", xname(obj), hero_blind() ? "振動した" : "輝いた");
}

void p_glow2(object *obj, const char *colour) {
    const bool blind = hero_blind();
    Your("%sは一瞬%s%s．", xname(obj), blind ? "" : adverb(colour), blind ? "振動した" : "輝いた");
}

// The curse of charging: it empties the object unless that is blessed or has nothing left. Lamps
// also lose their fuel, which is kept in age.
void stripspe(object *obj) {
    if (obj->blessed || obj->enchantment <= 0) {
        pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        return;
    }
    obj->enchantment = 0;
    if (obj->kind == OIL_LAMP || obj->kind == BRASS_LANTERN) {
        obj->age = 0;
    }
    Your("%sは小刻みに振動した．", xname(obj));
}

bool is_chargeable(object *obj) {
    if (obj->class_code == WAND_CLASS || obj->class_code == SPBOOK_CLASS) {
        return true;
    }
    if (obj->class_code == RING_CLASS) {
        // A ring is offered only once the player has a reason to think it has charges, because its
        // enchantment is known or its kind has a name. Otherwise the prompt itself would give the
        // kind away.
        return objects_flag(obj->kind, KF_CHARGEABLE) &&
               (obj->detail_known || objects[obj->kind].called_name);
    }
    // Has to come before the next test, which turns away everything else that has a weapon skill.
    if (objects[obj->kind].skill == skill::lightsaber) {
        return true;
    }
    if (objects[obj->kind].skill != 0) {
        return false;
    }
    return obj->class_code == TOOL_CLASS && objects_flag(obj->kind, KF_CHARGEABLE);
}

namespace {

int clamp_charge(long v) {
    return static_cast<int>(v > 127 ? 127 : v < -128 ? -128 : v);
}

// The charge is a signed byte, so sums go through here and stop at 127 or -128 instead of wrapping
// round.
void set_charge(object *obj, long v) {
    obj->enchantment = static_cast<int8_t>(clamp_charge(v));
}

// n charges or more, else one more: the common rule of wands and books.
void add_charges(object *obj, int n, int lim) {
    if (obj->enchantment < n) {
        set_charge(obj, n);
    } else {
        set_charge(obj, obj->enchantment + 1);
    }
    if (obj->enchantment >= lim) {
        p_glow2(obj, "青い");
    } else {
        p_glow1(obj);
    }
}

void explode_wand(object *wand) {
    Your("%sは激しく振動し，爆発した！", xname(wand));
    wand_explode(wand, false);
}

// May destroy the wand, and each of those paths returns at once because obj must not be read
// afterwards. An earlier recharge is what makes it risky, so a first one gets past the opening
// test.
void recharge_wand(object *obj, bool cursed, bool blessed) {
    if (obj->enchantment == -1) {
        obj->enchantment = 0; // a cancelled wand takes charges like an empty one
    }
    int n = obj->recharge_count;
    // The risk is the cube of earlier recharges out of 343: 1 in 343 after one, 8 after two, 216
    // after six, and certain after seven. A wand of wishing explodes at the second recharge
    // whatever the roll.
    if (n > 0 && (obj->kind == WAN_WISHING || n * n * n > rn2(343))) {
        explode_wand(obj);
        return;
    }
    // Counted before the curse is looked at, so a cursed scroll also uses up one of the wand's
    // recharges.
    if (obj->recharge_count < 7) {
        obj->recharge_count++;
    }
    if (cursed) {
        stripspe(obj);
        return;
    }
    int lim = obj->kind == WAN_WISHING ? 3 : objects_direction(obj->kind) != NODIR ? 8 : 15;
    // n is 4 to 8 for a directed wand and 11 to 15 for an undirected one, always 3 for wishing.
    // Without a blessing a roll of 1 to n replaces it.
    n = obj->kind == WAN_WISHING ? 3 : lim - 4 + rn2(5);
    if (!blessed) {
        n = rnd(n);
    }
    if (obj->enchantment < n) {
        set_charge(obj, n);
    } else {
        set_charge(obj, obj->enchantment + 1);
    }
    // A wand of wishing that already held 3 goes to 4 here and blows up, so it never keeps more
    // than 3.
    if (obj->kind == WAN_WISHING && obj->enchantment > 3) {
        explode_wand(obj);
        return;
    }
    if (obj->enchantment >= lim) {
        p_glow2(obj, "青い");
    } else {
        p_glow1(obj);
    }
}

void recharge_book(object *obj, bool cursed, bool blessed) {
    if (obj->kind == SPE_BOOK_OF_THE_DEAD) {
        pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        return;
    }
    int n = obj->recharge_count;
    if (n > 0 && n * n * n > rn2(343)) {
        Your("%sはこなごなにくだけた！", xname(obj));
        useup(obj);
        return;
    }
    // Only about half the recharges are counted, so a book lasts longer than a wand although the
    // risk uses the same cube.
    if (!rn2(2) && obj->recharge_count < 7) {
        obj->recharge_count++;
    }
    if (cursed) {
        stripspe(obj);
        return;
    }
    int lim = objects_direction(obj->kind) != NODIR ? 8 : 15;
    n = lim - 4 + rn2(5);
    if (!blessed) {
        n = rnd(n);
    }
    add_charges(obj, n, lim);
}

void recharge_ring(object *obj, bool cursed, bool blessed) {
    if (!objects_flag(obj->kind, KF_CHARGEABLE)) {
        You("なにか損した気分になった．");
        return;
    }
    int s = blessed ? rnd(3) : cursed ? -rnd(2) : 1;
    const uint32_t hand =
        static_cast<uint32_t>(obj->worn_mask) & (WORN_LEFT_RING | WORN_RIGHT_RING);
    // A positive ring explodes with a chance of its enchantment in seven: +1 one time in 7, +3
    // three times in 7, +7 and more always. From 0 down to -4 it never does, and from -5 down
    // always.
    if (obj->enchantment > rn2(7) || obj->enchantment <= -5) {
        Your("%sが脈動したのもつかの間，突然爆発した！", xname(obj));
        // Read before the ring is used up. It cannot be 0 here, so the damage roll has a valid
        // range: a +4 ring deals 1 to 12.
        int spe = obj->enchantment < 0 ? -obj->enchantment : obj->enchantment;
        if (hand) {
            Ring_gone(obj);
        }
        useup(obj);
        losehp(rnd(3 * spe), "指輪の爆発で", 0);
        return;
    }
    Your("%sは一瞬%s時計回りに回転した．", xname(obj), s < 0 ? "反" : "");
    // A worn ring is taken off before the charge changes and put back on the same hand afterwards,
    // so the effect of the old charge is fully removed before the new one is given. hand keeps the
    // slot across that.
    if (hand) {
        Ring_off(obj);
    }
    set_charge(obj, obj->enchantment + s);
    if (hand) {
        setworn(obj, hand);
        Ring_on(obj);
    }
}

// The blessed and uncursed charges of the horns, harps and drums: at most 20.
void recharge_instrument(object *obj, bool blessed) {
    if (blessed) {
        // Blessed adds 2 to 8, uncursed 1 to 4.
        set_charge(obj, std::min(20, obj->enchantment + d(2, 4)));
        p_glow2(obj, "青い");
    } else {
        set_charge(obj, std::min(20, obj->enchantment + rnd(4)));
        p_glow1(obj);
    }
}

void recharge_tool(object *obj, bool cursed, bool blessed) {
    // The count before this charge; the marker's case needs it, because the field may have been
    // raised in the meantime.
    int r = obj->recharge_count;
    if (objects_flag(obj->kind, KF_CHARGEABLE) && obj->recharge_count <= 6) {
        obj->recharge_count++;
    }
    switch (obj->kind) {
    case OIL_LAMP:
    case BRASS_LANTERN:
        if (cursed) {
            stripspe(obj);
            if (obj->lit) {
                if (!hero_blind()) {
                    Your("%sは消えた！", xname(obj));
                }
                end_burn(obj, true);
            }
        } else if (blessed) {
            obj->enchantment = 1;
            obj->age = 1500;
            p_glow2(obj, "青い");
        } else {
            obj->enchantment = 1;
            // Uncursed oil adds 750 up to a full 1500, so a lamp at 1000 gains only 500, while a
            // blessed scroll fills it from any level.
            obj->age = std::min(1500, obj->age + 750);
            p_glow1(obj);
        }
        break;
    case MAGIC_FLUTE:
    case FROST_HORN:
    case FIRE_HORN:
    case MAGIC_HARP:
    case DRUM_OF_EARTHQUAKE:
        if (cursed) {
            stripspe(obj);
        } else {
            recharge_instrument(obj, blessed);
        }
        break;
    case GREEN_LIGHTSABER:
    case BLUE_LIGHTSABER:
    case RED_LIGHTSABER:
    case RED_DOUBLE_LIGHTSABER:
        if (cursed) {
            if (obj->lit) {
                end_burn(obj, true);
                // Written after end_burn, so whatever that leaves in age, the blade ends up empty.
                obj->age = 0;
                if (!hero_blind()) {
                    pline("%sは停止した！", The(xname(obj)));
                }
            } else {
                obj->age = 0;
            }
        } else if (blessed) {
            obj->age = 1500;
            p_glow2(obj, "青い");
        } else {
            obj->age = std::min(1500, obj->age + 750);
            p_glow1(obj);
        }
        break;
    case EXPENSIVE_CAMERA:
    case TINNING_KIT:
    case MAGIC_MARKER:
        if (cursed) {
            // A marker takes one recharge in its life. Later tries leave its charge alone, put the
            // count back to 1, and only choose between two messages. The camera and the tinning
            // kit have no such limit.
            stripspe(obj);
        } else if (obj->kind == MAGIC_MARKER && r > 0) {
            obj->recharge_count = 1;
            if (obj->enchantment > 2) {
                pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
            } else {
                Your("マーカは完全に乾ききってしまった．");
            }
        } else if (blessed) {
            int n = obj->enchantment + 15 + rn2(16);
            // The sum is lifted to the next step: 10 charges plus 15 to 30 end at 50, and 40 plus
            // 15 to 30 end at 75. Above 75 it stands as it is, up to 127. The uncursed rule below
            // has only the step at 50.
            set_charge(obj, n <= 50 ? 50 : n <= 75 ? 75 : n > 127 ? 127 : n);
            p_glow2(obj, "青い");
        } else {
            int n = obj->enchantment + 10 + rn2(11);
            set_charge(obj, n <= 50 ? 50 : n > 127 ? 127 : n);
            p_glow2(obj, "白い");
        }
        break;
    case BELL_OF_OPENING:
        if (cursed) {
            stripspe(obj);
            set_charge(obj, std::min(5, static_cast<int>(obj->enchantment)));
        } else if (blessed) {
            set_charge(obj, std::min(5, obj->enchantment + rnd(3)));
        } else {
            set_charge(obj, std::min(5, obj->enchantment + 1));
        }
        break;
    case CRYSTAL_BALL:
        if (cursed) {
            stripspe(obj);
        } else if (blessed) {
            obj->enchantment = 6;
            p_glow2(obj, "青い");
        } else if (obj->enchantment < 5) {
            // Uncursed charging stops at 5; only a blessed scroll reaches 6.
            obj->enchantment++;
            p_glow1(obj);
        } else {
            pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        }
        break;
    case BAG_OF_TRICKS:
    case HORN_OF_PLENTY:
    case CAN_OF_GREASE:
        if (cursed) {
            stripspe(obj);
        } else if (blessed) {
            // A nearly empty container gains 6 to 15, one with more than 10 charges only 6 to 10,
            // and neither goes past 50.
            int n = obj->enchantment <= 10 ? rn2(10) + 6 : rn2(5) + 6;
            set_charge(obj, std::min(50, obj->enchantment + n));
            p_glow2(obj, "青い");
        } else {
            set_charge(obj, std::min(50, obj->enchantment + rnd(5)));
            p_glow1(obj);
        }
        break;
    default:
        You("なにか損した気分になった．");
        break;
    }
}

} // namespace

// how below 0 is cursed, above 0 blessed, and 0 uncursed. Wands, books and rings can be destroyed
// by it, so the caller must not use obj after the call.
void recharge(object *obj, int how) {
    const bool cursed = how<0, blessed = how> 0;
    switch (obj->class_code) {
    case WAND_CLASS:
        recharge_wand(obj, cursed, blessed);
        break;
    case SPBOOK_CLASS:
        recharge_book(obj, cursed, blessed);
        break;
    case RING_CLASS:
        recharge_ring(obj, cursed, blessed);
        break;
    case TOOL_CLASS:
        recharge_tool(obj, cursed, blessed);
        break;
    default:
        You("なにか損した気分になった．");
        break;
    }
}

// ---- amnesia -------------------------------------------------------------------------------

void randomize(int *list, int n) {
    for (int i = n; i > 1; i--) {
        int j = rn2(i);
        if (j != i - 1) {
            int t = list[i - 1];
            list[i - 1] = list[j];
            list[j] = t;
        }
    }
}

void forget_objects(int percent) {
    if (percent == 0) {
        return;
    }
    if (percent < 0 || percent > 100) {
        impossible("forget_objects: bad percent %d", percent);
        return;
    }
    int indices[NUM_OBJECTS];
    int count = 0;
    for (int k = 1; k < NUM_OBJECTS; k++) {
        if (obj_appearance(k) && (objects_flag(k, KF_KIND_KNOWN) || objects[k].called_name)) {
            indices[count++] = k;
        }
    }
    randomize(indices, count);
    // Rounds to the nearest whole number: 24 percent of 10 is 290 / 100 = 2. Taking the first n of
    // a shuffled list picks that many different kinds at random.
    int n = (percent * count + 50) / 100;
    for (int i = 0; i < n; i++) {
        int k = indices[i];
        objects[k].flags &= ~(KF_KIND_KNOWN | KF_PRE_KNOWN);
        if (objects[k].called_name) {
            std::free(objects[k].called_name);
            // Cleared after the free, since a later naming or forgetting looks at this pointer
            // again.
            objects[k].called_name = nullptr;
        }
        undiscover_object(k);
    }
}

void forget_map(int howmuch) {
    if (In_sokoban(&u.level_now)) {
        return;
    }
    known = true;
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            // With bit 1 every square is forgotten, without it each has six chances in seven.
            // Sokoban is exempt altogether.
            if ((howmuch & 1) || rn2(7)) {
                level.cells[x][y].seen_from = 0;
                level.cells[x][y].was_lit = 0;
                clear_memory_glyph(x, y, 0);
            }
        }
    }
}

void forget_traps() {
    for (trap *t = ftrap; t; t = t->next) {
        // Holes stay known, and so does the trap under the hero's feet.
        if (t->kind != HOLE && !(t->tx == u.x && t->ty == u.y)) {
            t->seen = 0;
        }
    }
}

void forget_levels(int percent) {
    // Returning here first means 0 stays 0: the additions for Sokoban levels further down cannot
    // turn it into a chance.
    if (percent == 0) {
        return;
    }
    if (percent < 0 || percent > 100) {
        impossible("forget_levels: bad percent %d", percent);
        return;
    }
    int indices[MAXLINFO];
    int count = 0;
    int here = ledger_no(&u.level_now);
    int maxl = maxledgerno();
    for (int i = 0; i <= maxl && i < MAXLINFO; i++) {
        if ((level_info[i] & LEVEL_FORGOTTEN) || !(level_info[i] & LEVEL_VISITED) || i == here) {
            continue;
        }
        if (ledger_to_dnum(static_cast<int8_t>(i)) == dungeon_topology.sokoban_dnum) {
            percent += 2; // a Sokoban level is never forgotten, but makes others likelier
            continue;
        }
        indices[count++] = i;
    }
    // The additions during the scan may have passed 100, and n must not exceed the number of
    // levels collected.
    if (percent > 100) {
        percent = 100;
    }
    randomize(indices, count);
    int n = (percent * count + 50) / 100;
    for (int i = 0; i < n; i++) {
        level_info[indices[i]] |= LEVEL_FORGOTTEN;
    }
}

// The map and the traps of this level always suffer. Other levels and object kinds each have one
// chance in three, with 0 to 24 percent of them lost. The redraw comes last so that it shows the
// memory already cleared.
void forget(int howmuch) {
    if (uball) {
        u.ball_chain_felt = 0;
    }
    forget_map(howmuch);
    forget_traps();
    if (!rn2(3)) {
        forget_levels(rn2(25));
    }
    if (!rn2(3)) {
        forget_objects(rn2(25));
    }
    if (howmuch & 2) {
        losespells();
    }
    docrt();
}

// ---- taming and light ----------------------------------------------------------------------

void maybe_tame(monster *mon, object *obj) {
    if (obj->cursed || on_level(&u.level_now, &dungeon_topology.blackmarket_level)) {
        setmangry(mon);
    } else if (mon->is_shopkeeper) {
        make_happy_shk(mon, false);
    } else if (!resist(mon, obj->class_code, 0, 0)) {
        (void)tamedog(mon, nullptr);
    }
}

// The callback of do_clear_area: value is a plain flag, nonnull for light and null for dark.
// Darkening also puts out light sources on the square, which would light it up again.
void set_lit(int x, int y, void *value) {
    if (value) {
        level.cells[x][y].lit = 1;
    } else {
        level.cells[x][y].lit = 0;
        snuff_light_source(x, y);
    }
}

// obj may be null and only influences the radius. A hero who sees and is swallowed changes no
// square. Darkness also puts out the lights he carries, and this happens before the test for
// water, so it works there too.
void litroom(bool on, object *obj) {
    const bool blind = hero_blind();
    if (!on) {
        if (!blind) {
            if (u_swallowed()) {
                pline("ここの闇がより深くなったような気がする．");
                return;
            }
            if (uwep && uwep->lit && artifact_light(uwep)) {
                pline("突然，明かりが%sだけになった！", the(xname(uwep)));
            } else {
                You("暗闇に覆われた！");
            }
        }
        for (object *o = invent; o; o = o->next) {
            if (o->lit) {
                (void)snuff_lit(o);
            }
        }
    } else {
        if (!blind) {
            if (u_swallowed()) {
                monster *m = u.holder;
                if (is_animal(m->form)) {
                    char who[LINE];
                    std::snprintf(who, sizeof who, "%s", Monnam(m));
                    pline("%sの%sは明るくなった．", who, mbodypart(m, BODY_PART_STOMACH));
                } else if (m->form->mlet == S_VORTEX || m->species_number == PM_AIR_ELEMENTAL) {
                    pline("%sはちょっと輝いた．", Monnam(m));
                } else {
                    pline("%sはきらきら輝いた．", Monnam(m));
                }
                return;
            }
            pline("灯りがあなたを取り囲んだ！");
        }
    }
    if (u_underwater() || Is_waterlevel(&u.level_now)) {
        return;
    }
    // lifted while the squares go dark, and laid down again where they lay
    const int ballx = uball ? uball->x : 0, bally = uball ? uball->y : 0;
    // Relies on ball and chain being worn together: uchain is read whenever uball is set, as
    // punish and unpunish arrange it.
    const int chainx = uball ? uchain->x : 0, chainy = uball ? uchain->y : 0;
    if (!on && uball && !blind) {
        move_bc(1, 0, ballx, bally, chainx, chainy);
    }
    int radius = obj && obj->artifact                                     ? 12
                 : obj && obj->blessed && obj->class_code == SCROLL_CLASS ? 9
                                                                          : 5;
    // Only its address matters, as a nonnull value for set_lit.
    static int lit_marker = 1;
    do_clear_area(u.x, u.y, radius, set_lit, on ? &lit_marker : nullptr);
    if (!blind) {
        // Vision is brought up to date before the ball and chain are laid down, so they are drawn
        // on squares that are already dark.
        vision_recalc(2);
        if (!on && uball) {
            move_bc(0, 0, ballx, bally, chainx, chainy);
        }
    }
    vision_full_recalc = 1;
}

// ---- genocide, punishment and monsters made by name ---------------------------------------

namespace {

// The species of the other sex of the hero's role or race pair.
int other_gender_of(int species) {
    // The role pair is asked before the race pair, and only the first match is returned. NON_PM
    // means there is no partner, so callers must test the result before using it as an index.
    if (species == urole.malenum && urole.femalenum != NON_PM) {
        return urole.femalenum;
    }
    if (species == urole.femalenum) {
        return urole.malenum;
    }
    if (species == urace.malenum && urace.femalenum != NON_PM) {
        return urace.femalenum;
    }
    if (species == urace.femalenum) {
        return urace.malenum;
    }
    return NON_PM;
}

// Reads one answer into buf (at most LINE bytes, spaces squeezed, a Japanese species name
// turned into its English one).
void ask_species_name(const char *prompt, char *buf) {
    buf[0] = 0;
    win_getlin(prompt, buf);
    buf[LINE - 1] = 0;
    (void)mungspaces(buf);
    const char *en = etrns_mon(buf);
    // etrns_mon may hand back buf itself when there is nothing to translate, and copying a buffer
    // onto itself with snprintf is undefined.
    if (en && en != buf) {
        std::snprintf(buf, LINE, "%s", en); // a Japanese name becomes the English one
    }
}

} // namespace

// how is a set of bits: 1 wipes the species out, and without it some are created instead; 2 skips
// the question and takes the hero's natural species; 4 only changes the recorded cause of death.
void do_genocide(int how) {
    int mndx = NON_PM;
    bool killplayer = false;
    char buf[LINE];
    if (how & 2) {
        mndx = u.species_natural;
        killplayer = true;
    } else {
        int tries = 0;
        for (;;) {
            if (tries >= 5) {
                pline("いい加減にしろ！");
                return;
            }
            ask_species_name("どの怪物を虐殺しますか？[名前を入れてね]", buf);
            if (buf[0] == '\033' && !buf[1]) {
                buf[0] = 0;
            }
            if (is_no_answer(buf)) {
                if (how & 1) {
                    return;
                }
                // For a cursed scroll, declining is no way out: a random species is chosen, and
                // its index is its distance from the start of the table.
                species *p = rndmonst();
                if (!p) {
                    return;
                }
                mndx = static_cast<int>(p - mons);
                killplayer = false;
                break;
            }
            mndx = name_to_mon(buf);
            if (mndx < 0 || mndx >= NUM_SPECIES || (mvitals[mndx].mvflags & VITALS_GENOCIDED)) {
                pline("そのような生き物は%sこの世界に存在しない．",
                      mndx >= 0 && mndx < NUM_SPECIES ? "もはや" : "");
                tries++;
                continue;
            }
            if (role_or_race_species(mndx)) {
                killplayer = true;
                break;
            }
            const species *p = &mons[mndx];
            // The alignment moves before the species is tested, so asking for one that is refused
            // has its price or reward too. With a positive align_type, naming a human costs a
            // point and naming a demon gains one.
            if (is_human(p)) {
                adjalign(-sgn(u.align_type));
            }
            if (is_demon(p)) {
                adjalign(sgn(u.align_type));
            }
            if (!(p->geno & BIRTH_GENOCIDABLE)) {
                if (flags.sound) {
                    if (flags.verbose) {
                        pline("雷のような声が洞窟に響いた：");
                    }
                    pline("「よせ，定命の者よ！その望みはかなうまい．」");
                }
                tries++;
                continue;
            }
            // A hero stuck in the doomed shape cannot turn back, so this kills him although it is
            // not his own kind.
            killplayer = hero_unchanging() && u.species_now == mndx && upolyd();
            break;
        }
    }
    const species *ptr = &mons[mndx];
    char name[LINE];
    // A hallucinating hero reads the wrong name in the message; the species affected stays mndx.
    if (hero_hallucinating()) {
        const char *who = upolyd()                         ? mons[u.species_now].mname
                          : (flags.female && urole.name.f) ? urole.name.f
                                                           : urole.name.m;
        std::snprintf(name, sizeof name, "%s", who);
        name[0] = lowc(name[0]);
    } else {
        std::snprintf(name, sizeof name, "%s", ptr->mname);
    }
    const char *which = (ptr->geno & BIRTH_UNIQUE) && mndx != PM_HIGH_PRIEST ? "" : "全て";
    if (how & 1) {
        mvitals[mndx].mvflags |= VITALS_GENOCIDED | MV_NOCORPSE;
        pline("%sを%s一掃した．", jtrns_mon(name), which);
        if (killplayer) {
            // Role and race species come in pairs, so the partner is marked too and the hero's own
            // kind does not live on in the other sex.
            int other = other_gender_of(mndx);
            if (other >= 0 && other < NUM_SPECIES) {
                mvitals[other].mvflags |= VITALS_GENOCIDED | MV_NOCORPSE;
            }
            u.hp = -1;
            if (how & 2) {
                killer_format = KILLED_BY;
                killer = "混乱による自虐的虐殺で";
            } else if (how & 4) {
                killer_format = KILLED_BY_AN;
                killer = "傲慢な命令で";
            } else {
                killer_format = KILLED_BY_AN;
                killer = "虐殺の巻物で";
            }
            // In another shape he lives on with -1 hit points of his own, and the cause is kept in
            // delayed_killer for the moment that catches up with him. Otherwise the game ends now.
            if (upolyd() && u.species_now != mndx) {
                You("魂が死んだような気がした．");
                delayed_killer = killer;
                killer = nullptr;
            } else {
                done(GENOCIDED);
            }
        } else if (u.species_now == mndx && upolyd()) {
            rehumanize();
        }
        reset_rndmonst(mndx);
        kill_genocided_monsters();
        win_update_inventory();
        return;
    }
    if ((ptr->geno & BIRTH_UNIQUE) || (mvitals[mndx].mvflags & VITALS_GONE)) {
        pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        return;
    }
    int cnt = 0;
    // Tries for 4 to 6 creatures, and stops early when one cannot be placed or when the species
    // dies out by reaching its birth limit.
    for (int i = 4 + rn2(3); i > 0; i--) {
        if (!makemon(&mons[mndx], u.x, u.y, creation_flag::no_inventory)) {
            break;
        }
        cnt++;
        if (mvitals[mndx].mvflags & VITALS_EXTINCT) {
            break;
        }
    }
    if (cnt) {
        pline("%sが送られてきた．", jtrns_mon(makeplural(ptr->mname)));
    } else {
        pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
    }
}

// sobj may be null and only decides the extra weight. A hero already chained gets a heavier ball,
// by 160 or by 320 when cursed; a form that chains slip off gets a loose ball on the floor; others
// are chained.
void punish(object *sobj) {
    You("不作法のため罰を受けた！");
    if (uball) {
        Your("鉄球はさらに重くなった．");
        uball->total_weight += (sobj && sobj->cursed) ? 320 : 160;
        return;
    }
    const species *p = hero_form();
    if ((p->flags1 & (BODY_AMORPHOUS | BODY_UNSOLID)) || p->mlet == S_VORTEX ||
        u.species_now == PM_AIR_ELEMENTAL) {
        pline("鉄球と鎖が現れたが，するっと抜けた．");
        if (object *ball = mkobj(BALL_CLASS, true)) {
            dropy(ball);
        }
        return;
    }
    object *chain = mkobj(CHAIN_CLASS, true);
    object *ball = mkobj(BALL_CLASS, true);
    if (!chain || !ball) {
        return;
    }
    setworn(chain, WORN_CHAIN);
    setworn(ball, WORN_BALL);
    ball->enchantment = 1; // the punishment's own ball, not one found lying about
    // Inside a monster the ball and chain are worn but not put on the map.
    if (!u_swallowed()) {
        placebc();
        if (hero_blind()) {
            set_bc(1);
        }
        newsym(u.x, u.y);
    }
}

// The chain is destroyed, while the ball stays where it is as an ordinary object, with its
// punishment mark removed. Does nothing when the hero is not punished.
void unpunish() {
    object *chain = uchain;
    if (chain) {
        int x = chain->x, y = chain->y;
        // Position and place are noted before the chain is taken from its list, since they are
        // needed for the redraw. The slot is emptied before the record is freed, so that uchain
        // never points at freed memory.
        bool on_map = chain->place == OBJ_FLOOR;
        obj_extract_self(chain);
        if (on_map) {
            newsym(x, y);
        }
        setworn(nullptr, WORN_CHAIN);
        dealloc_obj(chain);
    }
    if (uball) {
        uball->enchantment = 0;
        setworn(nullptr, WORN_BALL);
    }
}

// Replaces, through the pointer, kinds that must not be made on request, and returns true when it
// did. A shopkeeper is allowed if he is being revived.
bool cant_create(int *mtype, bool revived) {
    switch (*mtype) {
    case PM_GUARD:
    case PM_ALIGNED_PRIEST:
    case PM_ANGEL:
        *mtype = PM_HUMAN_ZOMBIE;
        return 1;
    case PM_SHOPKEEPER:
        if (!revived) {
            *mtype = PM_HUMAN_ZOMBIE;
            return 1;
        }
        return 0;
    case PM_LONG_WORM_TAIL:
        *mtype = PM_LONG_WORM;
        return 1;
    default:
        return 0;
    }
}

// Returns the last creature made, or null when the player gave up or none could be made. A single
// character is taken as a class symbol, anything longer as a species name.
monster *create_particular() {
    char buf[LINE];
    int which = NON_PM, mclass = 0;
    bool tame = false, peaceful = false, hostile = false;
    int tries = 0;
    for (;;) {
        if (tries >= 5) {
            pline("いい加減にしろ！");
            return nullptr;
        }
        ask_species_name("どの種の怪物を作りますか？[名前かシンボルを入れてね]", buf);
        if (buf[0] == '\033') {
            return nullptr;
        }
        char *p = buf;
        // Reset for every answer, so that a prefix of a rejected one does not carry over.
        tame = peaceful = hostile = false;
        for (;;) {
            if (!strncmpi(p, "tame ", 5)) {
                tame = true;
                p += 5;
            } else if (!strncmpi(p, "peaceful ", 9)) {
                peaceful = true;
                p += 9;
            } else if (!strncmpi(p, "hostile ", 8)) {
                hostile = true;
                p += 8;
            } else {
                break;
            }
        }
        // Translated a second time, because a Japanese name behind an English prefix is not
        // recognised while the prefix is still in front of it.
        const char *en = etrns_mon(p);
        if (en && en != p) {
            std::snprintf(buf, sizeof buf, "%s", en);
            p = buf;
        }
        if (p[0] && !p[1]) {
            mclass = def_char_to_monclass(p[0]);
            if (mclass > 0 && mclass < MAXMCLASSES) {
                break;
            }
            mclass = 0;
        } else if (p[0]) {
            which = name_to_mon(p);
            if (which >= 0 && which < NUM_SPECIES) {
                break;
            }
        }
        pline("そのような怪物は聞いたことがない．");
        tries++;
    }
    if (!mclass) {
        (void)cant_create(&which, false);
    }
    monster *mtmp = nullptr;
    // multi counts repeats beyond the first: 0 makes one creature and 3 makes four. A negative
    // value becomes -1, so the loop does not run and the result is null.
    int count = multi < 0 ? -1 : multi;
    for (int i = 0; i <= count; i++) {
        species *ptr = nullptr;
        if (mclass) {
            // Rolled anew each round, so a class request can give a mix of species, and a failed
            // roll skips only that round.
            ptr = mkclass(mclass, 0);
            if (!ptr) {
                continue;
            }
        } else {
            ptr = &mons[which];
        }
        // Tame wins over the other two prefixes, and peaceful over hostile. The pet data must be
        // asked for at creation, since initedog fills it in.
        if (tame) {
            mtmp = makemon(ptr, u.x, u.y, creation_flag::with_pet_extension);
            if (mtmp) {
                initedog(mtmp);
                set_malign(mtmp);
            }
        } else {
            mtmp = makemon(ptr, u.x, u.y, 0);
            if (mtmp && (peaceful || hostile)) {
                mtmp->tameness = 0;
                mtmp->peaceful = peaceful ? 1 : 0;
                set_malign(mtmp);
            }
        }
    }
    return mtmp;
}
