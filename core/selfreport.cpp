// The hero's self-knowledge: the report of attributes that magic and the end of a game show,
// the attributes command, and the voluntary conduct the hero has kept.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/options.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/pray.h"

namespace {

// Writes the hero's own state as Japanese sentences into a text window, and shows a separate menu
// of basic attributes. Both reports, of attributes and of conduct, pick their tense endings once,
// open a window, keep it in the shared en_win, and let their helpers append lines through
// enlght_line. The window must therefore be open before a sentence is written, and en_win goes
// back to WIN_ERR after it is destroyed. The attributes command builds its own menu first, and in
// debug or explore mode goes on to the full report with final set to 0.
winid en_win = WIN_ERR; // the report being written

// The tense endings: the report of a game that is over speaks in the past.
struct endings {
    // Each field closes a phrase of one grammatical shape, so the caller must pick the field that
    // fits its phrase: "幻覚状態" takes state, "火への耐性" takes possession, "泳ぐことが" takes ability and
    // "首を絞められて" takes continuing.
    const char *state;      // であった / である
    const char *possession; // をもっていた / をもっている
    const char *ability;    // できた / できる
    const char *continuing; // いた / いる
    const char *debug;      // だった / である
};

// Any nonzero final gives the past tense. The sections that tell 1 from 2 test final themselves: 2
// is a hero who died, 1 a game that ended otherwise.
endings endings_for(int final) {
    if (final) {
        return {"であった", "をもっていた", "できた", "いた", "だった"};
    }
    return {"である", "をもっている", "できる", "いる", "である"};
}

// One sentence with "あなたは" before the phrase.
void you_line(const char *phrase, const char *ending) {
    // The subject is fixed here, so a sentence about a steed, a god or luck has to call
    // enlght_line directly.
    enlght_line("あなたは", phrase, ending);
}

// The enchantments of the rings of a kind worn on either hand, added up.
int worn_ring_total(int kind) {
    // Negative enchantments count against positive ones: rings of +3 and -1 of the same kind give
    // 2. With no ring of that kind the total is 0, which callers cannot tell from rings that
    // cancel out.
    int total = 0;
    for (const object *ring : {uleft, uright}) {
        if (ring && ring->kind == kind) {
            total += ring->enchantment;
        }
    }
    return total;
}

// The kinds of monster the hero is warned of, joined as a sentence lists them.
void warned_kinds(char *out, size_t size, long mask) {
    // Bits are matched in table order, which is also the order of the words in the sentence. The
    // three words with no bit left over give "オーク，悪魔及びアンデッド".
    struct kind_word {
        long bit;
        const char *word;
    };
    static const kind_word words[] = {{0x80, "オーク"}, {0x8000, "悪魔"}, {0x2, "アンデッド"}};
    out[0] = '\0';
    for (const kind_word &k : words) {
        if (!(mask & k.bit)) {
            continue;
        }
        // The bit is cleared before the joining word is chosen, so a nonzero mask means more words
        // follow and "，" fits, while zero means this is the last word and "及び" fits. Testing
        // before clearing would never yield "及び" here.
        mask &= ~k.bit;
        size_t used = std::strlen(out);
        std::snprintf(out + used, size - used, "%s%s", used ? (mask ? "，" : "及び") : "", k.word);
    }
    // Bits without a word in the table are still set here and share a single "何か" at the end. A
    // mask of such bits alone gives just "何か", with no joining word.
    if (mask) {
        size_t used = std::strlen(out);
        std::snprintf(out + used, size - used, "%s何か", used ? "及び" : "");
    }
}

void standing(const endings &e) {
    static const char *const titles[] = {"エルベレスの御手", "調和の使者", "アリオッチの名誉"};
    // The shift brings the crowning bits down to a small number. Only 1 to 3 have a title, and the
    // range test keeps the index crowning - 1 inside the table; 0 prints nothing.
    const int crowning = static_cast<int>((u.events & EVENT_CROWNING) >> 10);
    if (crowning >= 1 && crowning <= 3) {
        you_line(titles[crowning - 1], e.state);
    }
    const int record = u.align_record;
    // The tests run from the highest band down, so each branch relies on the earlier ones having
    // failed. A record of 13 is not above 13 and lands in "忠実な", while 3 and 0 have bands of their
    // own. Below zero, -3 still counts as wavering, -4 to -8 as sinful, and -9 or less as strayed.
    if (record >= 20) {
        you_line("敬虔な信仰心", e.possession);
    } else if (record > 13) {
        you_line("誠実な信仰心", e.possession);
    } else if (record > 8) {
        you_line("忠実な信仰心", e.possession);
    } else if (record > 3) {
        you_line("大げさな信仰心", e.possession);
    } else if (record == 3) {
        you_line("通常の信仰心", e.possession);
    } else if (record > 0) {
        you_line("迷い多き信仰心", e.possession);
    } else if (record == 0) {
        you_line("名ばかりの信仰心", e.possession);
    } else if (record >= -3) {
        you_line("信仰に迷いをもって", e.continuing);
    } else if (record >= -8) {
        you_line("罪を負って", e.continuing);
    } else {
        // The three negative bands use verb phrases ending in て, so they take the continuing
        // ending instead of possession.
        you_line("信仰から逸脱して", e.continuing);
    }
    if (flags.debug_mode) {
        char start[LINE_SIZE];
        std::snprintf(start, sizeof start, "あなたの属性値は%d", record);
        enlght_line(start, "", e.debug);
    }
}

void resistances(const endings &e) {
    struct resistance {
        bool (*resists)();
        const char *phrase;
    };
    // Each row pairs a test with its noun phrase, and the lines appear in row order. A new row
    // must point to a function without arguments and hold a noun that can take the possession
    // ending.
    static const resistance rows[] = {
        {hero_resists_fire, "火への耐性"},
        {hero_resists_cold, "寒さへの耐性"},
        {hero_resists_disintegration, "粉砕への耐性"},
        {hero_resists_shock, "電撃への耐性"},
        {hero_resists_sleep, "眠りへの耐性"},
        {hero_resists_poison, "毒への耐性"},
        {hero_resists_drain, "生命力吸収への耐性"},
    };
    for (const resistance &r : rows) {
        if (r.resists()) {
            you_line(r.phrase, e.possession);
        }
    }
    if (hero_resists_sickness()) {
        you_line("病気に対する免疫", e.possession);
    }
    if (hero_magic_resistant()) {
        you_line("魔法防御能力", e.possession);
    }
    if (hero_resists_acid()) {
        you_line("酸への耐性", e.possession);
    }
    if (hero_resists_stoning()) {
        you_line("石化への耐性", e.possession);
    }
    if (u.props[prop::invulnerable].intrinsic) {
        you_line("不死身", e.state);
    }
    if (u.status_bits & hero_state::senses_unsafe_food) {
        you_line("有害な食料を識別", e.ability);
    }
    if (hero_resists_hallucination()) {
        you_line("幻覚への耐性", e.possession);
    }
}

// What the hero was going through when the game ended.
void passing_states(const endings &e) {
    // This section runs only when the game is over, which is why the sickness sentences below can
    // hold a fixed past ending.
    if (hero_hallucinating()) {
        you_line("幻覚状態", e.state);
    }
    if (hero_stunned()) {
        you_line("くらくら状態", e.state);
    }
    if (hero_confused()) {
        you_line("混乱状態", e.state);
    }
    if (u.props[prop::blinded].intrinsic) {
        you_line("盲目", e.state);
    }
    if (u.props[prop::sick].intrinsic) {
        // The kind is a set of bits, so a hero with both 1 and 2 set gets both sentences.
        if (u.sick_kind & 1) {
            // The phrase stops at the adjective stem "悪" and the ending supplies "かった". None of
            // the shared endings inflects an adjective, so it is written out here.
            enlght_line("あなたは食中毒で気分が悪", "", "かった");
        }
        if (u.sick_kind & 2) {
            enlght_line("あなたは病気で気分が悪", "", "かった");
        }
    }
}

void afflictions(const endings &e, int final) {
    char phrase[LINE_SIZE];
    if (u.props[prop::stoned].intrinsic) {
        // Turning to stone is still under way in a running game but complete in a final report, a
        // contrast the shared endings do not carry.
        you_line("石に", final ? "なった" : "なりつつある");
    }
    if (u.props[prop::slimed].intrinsic) {
        you_line("スライム状になって", e.continuing);
    }
    if (u.props[prop::strangled].intrinsic) {
        // The same property covers both causes; being buried decides whether the line speaks of
        // suffocation or of a squeezed neck.
        you_line(u_buried() ? "窒息して" : "首を絞められて", e.continuing);
    }
    if (u.props[prop::glib].intrinsic) {
        std::snprintf(phrase, sizeof phrase, "%sがぬるぬるして", body_part(BODY_PART_FINGER));
        you_line(phrase, e.continuing);
    }
    if (hero_fumbling()) {
        you_line("不器用になって", e.continuing);
    }
    // While the hero rides, the wounded legs are told as the steed's, and only in debug mode.
    // Without a steed the line is about the hero and appears in any mode.
    if (hero_wounded_legs() && !u.steed) {
        std::snprintf(phrase, sizeof phrase, "%sを怪我して", makeplural(body_part(BODY_PART_LEG)));
        you_line(phrase, e.continuing);
    } else if (hero_wounded_legs() && flags.debug_mode) {
        // The steed is the subject of this sentence, so it goes through enlght_line without
        // "あなたは". The flags keep hallucination and the saddle out of the name.
        std::snprintf(phrase, sizeof phrase, "%sは足を怪我して",
                      x_monnam(u.steed, ARTICLE_YOUR, nullptr,
                               SUPPRESS_HALLUCINATION | SUPPRESS_SADDLE, false));
        enlght_line(phrase, "", final ? "いた" : "いる");
    }
    if (u_has(prop::sleepy)) {
        you_line("眠って", e.continuing);
    }
    if (u_has(prop::hunger)) {
        enlght_line("あなたはすぐに腹が減る状態", "", e.debug);
    }
}

void report_senses(const endings &e) {
    char phrase[LINE_SIZE];
    // Kept for the invisibility line further down, which is worded differently for a hero who can
    // see invisible things.
    const bool sees_invisible = hero_sees_invisible();
    if (sees_invisible) {
        you_line("透明なものを見ることが", e.ability);
    }
    if (hero_telepathic()) {
        you_line("テレパシー", e.possession);
    }
    if (u_has(prop::warning)) {
        you_line("警戒能力", e.possession);
    }
    // The property alone is not enough: with an empty species mask, warned_kinds would return an
    // empty string and the sentence would have nothing before "の存在".
    if (u_has(prop::warn_of_monsters) && flags.warn_of_species) {
        char kinds[LINE_SIZE];
        warned_kinds(kinds, sizeof kinds, flags.warn_of_species);
        std::snprintf(phrase, sizeof phrase, "%sの存在を感じる能力", kinds);
        you_line(phrase, e.possession);
    }
    if (u_has(prop::searching)) {
        you_line("探査能力", e.possession);
    }
    // Something may block clairvoyance while the hero still has it, and a blocked power is left
    // out of the report.
    if (u_has(prop::clairvoyant) && !u.props[prop::clairvoyant].blocked) {
        you_line("千里眼能力", e.possession);
    }
    if (hero_infravision()) {
        you_line("暗闇で物を見る能力", e.possession);
    }
    if (u_has(prop::detect_monsters)) {
        you_line("怪物を探す能力", e.possession);
    }
    if (u.confuse_touch) {
        you_line("怪物を混乱させる能力", e.possession);
    }
    if (u.props[prop::adorned].extrinsic) {
        // The sum over both hands decides the wording, so a +2 ring outweighs a -1 ring. A sum of
        // exactly 0 still reads as plain "着飾って".
        you_line(worn_ring_total(RIN_ADORNMENT) < 0 ? "みずほらしく着飾って" : "着飾って",
                 e.continuing);
    }
    // Actual invisibility is tested first. The second branch is then reached only by a hero who
    // would be invisible but for something blocking it, and reports "不透明".
    if (hero_invisible()) {
        you_line(sees_invisible ? "他人に対して透明" : "透明", e.state);
    } else if (hero_invisible_unless_blocked()) {
        you_line("不透明", e.state);
    }
    if (u.props[prop::displaced].extrinsic) {
        you_line("幻影能力", e.possession);
    }
    if (hero_stealthy()) {
        you_line("隠密行動が", e.ability);
    }
    if (u_has(prop::aggravate_monster)) {
        you_line("反感をかって", e.continuing);
    }
    if (u_has(prop::conflict)) {
        you_line("闘争を引き起こして", e.continuing);
    }
}

void movement(const endings &e) {
    if (u_has(prop::jumping)) {
        you_line("跳躍することが", e.ability);
    }
    if (hero_teleportitis()) {
        you_line("瞬間移動が", e.ability);
    }
    if (hero_teleport_control()) {
        you_line("瞬間移動の制御能力", e.possession);
    }
    // One line at most comes from this chain. Floating at will goes before plain levitation, and
    // flying is mentioned only when the hero is not levitating at all.
    if (levitates_at_will()) {
        you_line("上手く浮遊する能力", e.possession);
    } else if (hero_levitating()) {
        you_line("浮遊状態", e.state);
    } else if (hero_flying()) {
        you_line("飛ぶことが", e.ability);
    }
    // The ability is left out while the hero is on the water level, even if the property is
    // present.
    if (hero_water_walking() && !on_level(&u.level_now, &dungeon_topology.water_level)) {
        you_line("水の上を歩くことが", e.ability);
    }
    if (hero_swimming()) {
        you_line("泳ぐことが", e.ability);
    }
    // Needing no air is the broader ability, so it hides the line about breathing under water.
    if (hero_breathes_anywhere()) {
        you_line("空気なしで生き延びることが", e.ability);
    } else if (amphibious(hero_form())) {
        you_line("水中で呼吸が", e.ability);
    }
    if (hero_passes_walls()) {
        you_line("壁を通り抜けることが", e.ability);
    }
}

void riding_and_held(const endings &e, int final) {
    char phrase[LINE_SIZE];
    // Riding is omitted when the hero died of a riding accident, recognised by an exact match on
    // the killer text. That text must stay identical to the one set at the death, or the line
    // comes back. The killer pointer is tested before strcmp because it may be null.
    if (u.steed && !(final == 2 && killer && std::strcmp(killer, "騎乗中の事故で") == 0)) {
        std::snprintf(phrase, sizeof phrase, "%sに乗って", y_monnam(u.steed));
        you_line(phrase, e.continuing);
    }
    // Being swallowed is tested before being held, since both use u.holder; a swallowed hero would
    // otherwise be reported as merely caught.
    if (u_swallowed() && u.holder) {
        if (flags.debug_mode) {
            std::snprintf(phrase, sizeof phrase, "%sに飲み込まれ(%u)て", a_monnam(u.holder),
                          u.swallow_time);
        } else {
            std::snprintf(phrase, sizeof phrase, "%sに飲み込まれて", a_monnam(u.holder));
        }
        you_line(phrase, e.continuing);
    } else if (u.holder) {
        std::snprintf(phrase, sizeof phrase, "%s%s", a_monnam(u.holder),
                      upolyd() && sticks(hero_form()) ? "を捕まえて" : "に捕まって");
        you_line(phrase, e.continuing);
    }
}

void combat_and_body(const endings &e, int final) {
    char phrase[LINE_SIZE];
    if (u.hit_bonus) {
        // enlght_combatinc fills phrase and returns it, so the buffer can be passed on directly. A
        // bonus of zero is skipped because the helper would word it as a penalty.
        you_line(enlght_combatinc("命中率", u.hit_bonus, final, phrase), e.possession);
    }
    if (u.damage_bonus) {
        you_line(enlght_combatinc("ダメージ", u.damage_bonus, final, phrase), e.possession);
    }
    if (u_has(prop::slow_digestion)) {
        enlght_line("あなたは食物の消化が遅", "", final ? "かった" : "い");
    }
    if (hero_regenerates()) {
        you_line("再生能力", e.possession);
    }
    if (u.spell_protection || u_has(prop::protection)) {
        // Adds the spell and the rings, and the divine part only when the intrinsic is permanent.
        // A spell of 1 with a -3 ring and no divine part gives -2, reported as "不十分に守られて"; a total
        // of 0 still reads "守られて".
        int total = u.spell_protection + worn_ring_total(RIN_PROTECTION);
        if (u.props[prop::protection].intrinsic & PROP_PERMANENT) {
            total += u.divine_protection;
        }
        you_line(total < 0 ? "不十分に守られて" : "守られて", e.continuing);
    }
    if (u_has(prop::protection_from_shape_changers)) {
        you_line("変化怪物から守られて", e.continuing);
    }
    if (u_has(prop::polymorphitis)) {
        you_line("変化して", e.continuing);
    }
    if (u_has(prop::polymorph_control)) {
        you_line("変化の制御能力", e.possession);
    }
    // The range test guards the index into mons, as a negative number means no were species.
    if (u.were_species >= 0 && u.were_species < NUM_SPECIES) {
        you_line(jtrns_mon_gen(mons[u.were_species].mname, flags.female), e.state);
    }
    if (upolyd()) {
        // A were hero in another form is described only as "獣の姿を", without naming the form. Both
        // phrases are completed by the same "していた" or "している" below.
        if (u.were_species >= 0) {
            std::snprintf(phrase, sizeof phrase, "獣の姿を");
        } else {
            // named from the form itself: the hero's monster record keeps no species number
            std::snprintf(phrase, sizeof phrase, "%sに変化",
                          jtrns_mon_gen(hero_form()->mname, flags.female));
        }
        if (flags.debug_mode) {
            // Debug details are appended at the current end of the phrase, with the remaining
            // space as the limit, so a long name is cut instead of overrunning the buffer.
            const size_t used = std::strlen(phrase);
            std::snprintf(phrase + used, sizeof phrase - used, " (%d)", u.poly_turns);
        }
        you_line(phrase, final ? "していた" : "している");
    }
    if (hero_unchanging()) {
        you_line("今の姿から変化することが", final ? "できなかった" : "できない");
    }
    if (u_has(prop::fast)) {
        const hero_property &fast = u.props[prop::fast];
        // Speed counts as great when it comes from something worn or from any intrinsic bit other
        // than the permanent one. The permanent bit alone gives the plain "素早く" wording.
        you_line(fast.extrinsic || (fast.intrinsic & ~PROP_PERMANENT) ? "とても素早く行動する能力"
                                                                      : "素早く行動する能力",
                 e.possession);
    }
    if (hero_reflecting()) {
        you_line("反射能力", e.possession);
    }
    if (hero_free_action()) {
        you_line("拘束されない能力", e.possession);
    }
    if (u.props[prop::fixed_abilities].extrinsic) {
        you_line("能力が固定されて", e.continuing);
    }
    if (uamul && uamul->kind == AMULET_VERSUS_STONE) {
        you_line("石化から保護されて", e.continuing);
    }
    if (u.props[prop::life_saving].extrinsic) {
        enlght_line("あなたの生命は保存されて", "", e.continuing);
    }
    // Two lines are written: the fact itself, then what each hand does. With one weapon missing,
    // the hand named is the empty one: holding only uwep gives "武器と左手", only uswapwep "武器と右手".
    if (u.two_weapon) {
        you_line("二刀流", e.state);
        if (uwep && uswapwep) {
            std::snprintf(phrase, sizeof phrase, "二刀流で戦闘して");
        } else if (uwep || uswapwep) {
            std::snprintf(phrase, sizeof phrase, "武器と%s%sで戦闘して", uwep ? "左" : "右",
                          body_part(BODY_PART_HAND));
        } else {
            std::snprintf(phrase, sizeof phrase, "両%sで戦闘して",
                          makeplural(body_part(BODY_PART_HAND)));
        }
        you_line(phrase, e.continuing);
    }
}

void luck_and_health(const endings &e, int final) {
    char phrase[LINE_SIZE];
    const int luck = hero_luck();
    if (luck) {
        // The strength word follows the size and the noun follows the sign. A luck of -6 gives
        // "とても不幸", with "(-6)" added in debug mode; sizes below 5 get no strength word.
        const int size = luck < 0 ? -luck : luck;
        std::snprintf(phrase, sizeof phrase, "%s%s",
                      size >= 10  ? "猛烈に"
                      : size >= 5 ? "とても"
                                  : "",
                      luck > 0 ? "幸福" : "不幸");
        if (flags.debug_mode) {
            const size_t used = std::strlen(phrase);
            std::snprintf(phrase + used, sizeof phrase - used, "(%d)", luck);
        }
        you_line(phrase, e.state);
    } else if (flags.debug_mode) {
        enlght_line("あなたの運はゼロ", "", e.debug);
    }
    if (u.luck_bonus > 0) {
        you_line("さらなる幸運", e.possession);
    } else if (u.luck_bonus < 0) {
        you_line("さらなる悪運", e.possession);
    }
    if (carrying(LUCKSTONE) || stone_luck(true)) {
        // The sign tells which luck is kept from running out: negative keeps only bad luck,
        // positive only good luck. Zero satisfies both tests, so both sentences appear.
        const int kept = stone_luck(false);
        if (kept <= 0) {
            enlght_line("悪運は時間切れにならな", "", final ? "かった" : "い");
        }
        if (kept >= 0) {
            enlght_line("幸運は時間切れにならな", "", final ? "かった" : "い");
        }
    }
    if (u.health_bonus) {
        std::snprintf(phrase, sizeof phrase, "%s健康的", u.health_bonus > 0 ? "極めて" : "不");
        if (flags.debug_mode) {
            const size_t used = std::strlen(phrase);
            std::snprintf(phrase + used, sizeof phrase - used, " (%d)", u.health_bonus);
        }
        you_line(phrase, e.state);
    } else if (flags.debug_mode) {
        enlght_line("あなたの健康度はゼロ", "", e.debug);
    }
}

void god_and_deaths(const endings &e, int final) {
    char text[LINE_SIZE];
    const int anger = u.god_anger;
    // Anger of 1 to 3 has no adverb, 4 to 6 gives "とても" and 7 or more "猛烈に". The prayer line is
    // the alternative for a hero whose god is not angry, and it makes sense only while the game is
    // still running.
    if (anger) {
        std::snprintf(text, sizeof text, "%sは%s怒って", u_gname(),
                      anger > 6   ? "猛烈に"
                      : anger > 3 ? "とても"
                                  : "");
        if (flags.debug_mode) {
            const size_t used = std::strlen(text);
            std::snprintf(text + used, sizeof text - used, "(%d)", anger);
        }
        enlght_line(text, "", e.continuing);
    } else if (!final) {
        enlght_line("あなたは安全に祈ることが", "", can_pray(false) ? "できる" : "できない");
    }
    int deaths = u.deaths;
    // Death ends the section here. A first death leaves the text empty, giving simply "あなたは死んでいる",
    // and later ones add a count such as "(3回！)". A recorded count of 0 is reported as impossible
    // and treated as 1.
    if (final == 2) {
        if (deaths == 0) {
            impossible("dead without dying?");
            deaths = 1;
        }
        if (deaths == 1) {
            text[0] = '\0';
        } else {
            std::snprintf(text, sizeof text, "(%d回！)", deaths);
        }
        you_line(text, "死んでいる");
        return;
    }
    // With no deaths, a game that ended otherwise says the hero survived, and a running game says
    // nothing.
    if (deaths == 0) {
        if (final == 1) {
            you_line("生き延びた", "");
        }
        return;
    }
    static const char *const times[] = {"一度", "二度", "三度"};
    // The table covers one to three deaths, and higher numbers are written in digits. The count
    // reaches this point nonzero, so a count of 1 maps to index 0.
    if (deaths <= 3) {
        std::snprintf(text, sizeof text, "%s", times[deaths - 1]);
    } else {
        std::snprintf(text, sizeof text, "%d回", deaths);
    }
    you_line(text, final == 1 ? "死んだ後復活していた" : "死んでいる");
}

} // namespace

// ---- the report ------------------------------------------------------------------------------

void enlght_line(const char *start, const char *middle, const char *end) {
    // Adds the closing "．" to each sentence, so callers must not pass one. An overlong sentence is
    // cut at the buffer size. All three parts must be real strings; unused ones are passed as "".
    char buf[LINE_SIZE * 2];
    std::snprintf(buf, sizeof buf, "%s%s%s．", start, middle, end);
    win_putstr(en_win, 0, buf);
}

// Builds a phrase such as "命中率に中程度のボーナス" for an amount of 5, or "命中率に+5ボーナス" once the game is over
// or in debug mode. The buffer belongs to the caller and must hold ENLGHT_BUFSZ bytes; the return
// value is that same pointer.
char *enlght_combatinc(const char *kind, int amount, int final, char *buffer) {
    char modifier[32];
    if (final || flags.debug_mode) {
        // Only the plus sign is added by hand, because %d already prints the minus of a negative
        // amount.
        std::snprintf(modifier, sizeof modifier, "%s%d", amount > 0 ? "+" : "", amount);
    } else {
        const int size = amount < 0 ? -amount : amount;
        std::snprintf(modifier, sizeof modifier, "%s",
                      size > 12  ? "強大な"
                      : size > 6 ? "大きな"
                      : size > 3 ? "中程度の"
                                 : "僅かな");
    }
    std::snprintf(buffer, ENLGHT_BUFSZ, "%sに%s%s", kind, modifier,
                  amount > 0 ? "ボーナス" : "ペナルティ");
    return buffer;
}

// The order of the calls is the order of the lines on screen. Each section writes through en_win,
// so the window is created before them and displayed only when all have run.
void enlightenment(int final) {
    const endings e = endings_for(final);
    en_win = win_create_qzwindow(WINDOW_MENU);
    win_putstr(en_win, 0, final ? "最終属性：" : "現在の属性：");
    win_putstr(en_win, 0, "");
    standing(e);
    resistances(e);
    if (final) {
        passing_states(e);
    }
    afflictions(e, final);
    report_senses(e);
    movement(e);
    riding_and_held(e, final);
    combat_and_body(e, final);
    luck_and_health(e, final);
    god_and_deaths(e, final);
    win_display_qzwindow(en_win, true);
    win_destroy_qzwindow(en_win);
    en_win = WIN_ERR;
}

// ---- the attributes command --------------------------------------------------------------

namespace {

constexpr int NO_PICTURE = MAX_GLYPH; // a menu line without a map symbol

// Both formats are replaced at the start of each doattributes call. Any replacement must take
// exactly two strings, as the lines are formatted through these pointers.
const char *fmtstr = "%-15s: %-12s";
const char *deity_fmtstr = "%-17s%s";

void attribute_line(winid win, int attr, const char *text) {
    menu_ident none{};
    win_add_menu(win, NO_PICTURE, &none, 0, 0, attr, text, false);
}

void attribute_pair(winid win, const char *label, const char *value) {
    char line[LINE_SIZE];
    // A null value becomes an empty column, since handing null to %s is undefined.
    std::snprintf(line, sizeof line, fmtstr, label, value ? value : "");
    attribute_line(win, 0, line);
}

const char *role_name_for(bool female) {
    // A role without a feminine name falls back to the masculine one.
    return female && urole.jname.f ? urole.jname.f : urole.jname.m;
}

const char *gender_noun(int index) {
    // An index outside the table falls back to entry 0. Callers here use 1 for female and 2 for
    // neuter.
    return genders[index >= 0 && index < NUM_GENDERS ? index : 0].jname;
}

} // namespace

int doattributes() {
    // Menus that separate columns by tabs get "\t"; others are padded with spaces. Setting this on
    // each call lets a changed option take effect the next time the menu opens.
    fmtstr = iflags.menu_tab_sep ? "%s:\t%-12s" : "%-15s: %-12s";
    deity_fmtstr = iflags.menu_tab_sep ? "%s\t%s" : "%-17s%s";
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);

    const int start_align = u.align_base[1];
    attribute_line(win, iflags.menu_headings, "開始");
    attribute_pair(win, "名前", plname);
    attribute_pair(win, "種族", urace.jnoun);
    attribute_pair(win, "職業", role_name_for(flags.init_gender != 0));
    attribute_pair(win, "性別", gender_noun(flags.init_gender));
    attribute_pair(win, "属性", align_str(start_align));
    attribute_line(win, 0, "");

    // The hero's own gender is kept apart from flags.female, which describes the present form; the
    // two may differ during a polymorph.
    const bool natural_female = (u.status_bits & hero_state::natural_female) != 0;
    attribute_line(win, iflags.menu_headings, "現在");
    if (upolyd()) {
        attribute_pair(win, "種族", jtrns_mon_gen(hero_form()->mname, flags.female));
        attribute_pair(win, "職業(基本)", role_name_for(natural_female));
    } else {
        attribute_pair(win, "種族", urace.jnoun);
        attribute_pair(win, "職業", role_name_for(flags.female));
    }
    // Neuter is a trait of the form and is tested before flags.female, which would otherwise give
    // such a form a male or female label.
    const int gender = (hero_form()->flags2 & NATURE_NEUTER) ? 2 : flags.female ? 1 : 0;
    attribute_pair(win, "性別", gender_noun(gender));
    // The basic gender is added only when a polymorph hides it. A neuter form has 2 here and so
    // differs from either natural gender.
    if (upolyd() && gender != (natural_female ? 1 : 0)) {
        attribute_pair(win, "性別(基本)", gender_noun(natural_female ? 1 : 0));
    }
    attribute_pair(win, "属性", align_str(u.align_type));
    attribute_line(win, 0, "");

    attribute_line(win, iflags.menu_headings, "神");
    struct god_row {
        const char *label;
        int alignment;
    };
    static const god_row gods[] = {{"混沌", -1}, {"中立", 0}, {"秩序", 1}};
    for (const god_row &g : gods) {
        // The starting and present alignments are marked separately. If they are the same, one god
        // carries "(初，現)"; after a change, one row has "(初)" and another "(現)".
        const bool first = g.alignment == start_align;
        const bool now = g.alignment == u.align_type;
        char value[LINE_SIZE];
        std::snprintf(value, sizeof value, deity_fmtstr, align_gname(g.alignment),
                      first && now ? " (初，現)"
                      : first      ? " (初)"
                      : now        ? " (現)"
                                   : "");
        attribute_pair(win, g.label, value);
    }
    win_end_menu(win, "基本属性");
    // Starts as null so that the free below is valid even when the menu hands back no list.
    menu_pick *picks = nullptr;
    const int result = win_select_menu(win, PICK_NONE, &picks);
    std::free(picks);
    win_destroy_qzwindow(win);
    // A result of -1 skips the detailed report. Otherwise it follows only in debug or explore
    // mode, after this menu has been destroyed.
    if (result != -1 && (flags.debug_mode || flags.explore_mode)) {
        enlightenment(0);
    }
    return 0;
}

// ---- conduct ---------------------------------------------------------------------------------

namespace {

// A sentence around a count: before, the count, after, and its ending.
void counted_line(const char *before, long count, const char *after, const char *end) {
    char text[LINE_SIZE];
    std::snprintf(text, sizeof text, "%s%ld%s", before, count, after);
    enlght_line(text, "", end);
}

} // namespace

void show_conduct(int final) {
    const endings e = endings_for(final);
    // These complete verb stems, so the phrases below stop at forms like "読み書きし", giving
    // "読み書きしていない" during play and "読み書きしなかった" at the end.
    const char *not_done = final ? "なかった" : "ていない";
    const char *done = final ? "た" : "ている";
    const hero_conduct &c = u.conduct;
    char text[LINE_SIZE];

    en_win = win_create_qzwindow(WINDOW_MENU);
    win_putstr(en_win, 0, "自発的挑戦:");
    win_putstr(en_win, 0, "");

    if (c.meals == 0) {
        enlght_line(c.non_vegan_meals == 0 ? "あなたは食事をし" : "あなたは何も口にし", "",
                    not_done);
    } else if (c.non_vegan_meals == 0) {
        you_line("厳格な菜食主義者", e.state);
    } else if (c.non_vegetarian_meals == 0) {
        you_line("菜食主義者", e.state);
    }
    if (c.god_contacts == 0) {
        you_line("無神論者", e.state);
    }
    // A kept conduct is shown in any mode, but the count of a broken one appears only in debug
    // mode. Genocides and wishes below differ: their counts are always shown.
    if (c.weapon_hits == 0) {
        enlght_line("あなたは装備している武器で攻撃し", "", not_done);
    } else if (flags.debug_mode) {
        counted_line("あなたは", c.weapon_hits, "回装備した武器を使用し", done);
    }
    if (c.kills == 0) {
        you_line("平和主義者", e.state);
    }
    if (c.reads_and_writes == 0) {
        enlght_line("あなたは読み書きし", "", not_done);
    } else if (flags.debug_mode) {
        counted_line("", c.reads_and_writes, "回読んだり書いたりし", done);
    }
    const int genocides = num_genocides();
    if (genocides == 0) {
        enlght_line("あなたは怪物を虐殺し", "", not_done);
    } else {
        counted_line("", genocides, "種の怪物を虐殺し", done);
    }
    if (c.objects_polymorphed == 0) {
        enlght_line("あなたは物体を変化させ", "", not_done);
    } else if (flags.debug_mode) {
        counted_line("", c.objects_polymorphed, "個の道具を変化させ", done);
    }
    if (c.self_polymorphs == 0) {
        enlght_line("あなたは変化し", "", not_done);
    } else if (flags.debug_mode) {
        counted_line("", c.self_polymorphs, "回姿を変え", done);
    }
    if (c.wishes) {
        counted_line("", c.wishes, "回願い事をし", done);
        // Not having wished for an artifact is worth a line only if the hero has wished at all;
        // without wishes, the sentence below already covers it.
        if (c.artifact_wishes == 0) {
            enlght_line("あなたは聖器を願", "", final ? "わなかった" : "っていない");
        }
    } else {
        enlght_line("あなたは願い事をし", "", not_done);
    }
    if (c.celibacy_broken == 0) {
        you_line("禁欲を貫いて", e.continuing);
    } else if (flags.debug_mode) {
        std::snprintf(text, sizeof text, "純潔の誓約を%ld回破って",
                      static_cast<long>(c.celibacy_broken));
        you_line(text, e.continuing);
    }
    win_display_qzwindow(en_win, true);
    win_destroy_qzwindow(en_win);
    en_win = WIN_ERR;
}

int doconduct() {
    show_conduct(0);
    return 0;
}
