// What monsters say and do when the hero talks to them, when a pet begs or cries, and #chat.
#include "society/sounds.h"

#include <array>
#include <cstdio>

#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mplayer.h"
#include "monsters/wizard.h"
#include "persist/rumors.h"
#include "society/gypsy.h"
#include "society/priest.h"
#include "society/quest.h"
#include "society/shk.h"
#include "terrain/trap.h"

namespace {

// Turns a monster's sound code into a message, a conversation or an effect. dotalk picks a partner
// through talk_to_someone, and domonnoise then routes the code to one of three handlers: own
// dialogues, speakers, or wordless creatures. beg also goes through domonnoise for animals, while
// pet_distress picks its own verbs, partly through growl_sound. The routing compares ranges of
// sound codes, so the order of those constants matters. The int results are 1 when the monster
// responded and 0 when nothing came of it, except that the Oracle supplies its own.
constexpr std::array<const char *, 4> laugh_msg = {"くすくす笑った．", "くすっすと笑った．",
                                                   "ばかにしたように笑った．", "笑った．"};
// The draws from these tables use literal sizes, such as rn2(3) here, so a line added to an array
// is not heard until its draw is widened too.
constexpr std::array<const char *, 3> arrest_msg = {
    "おまえの供述はおまえに不利な証拠となることがある！", "おまえを逮捕する！",
    "法の名のもと直ちに中止せよ！"};
constexpr std::array<const char *, 3> soldier_foe_msg = {"抵抗しても無駄だ！", "犬に喰われちまえ！",
                                                         "降伏しろ！"};
constexpr std::array<const char *, 3> soldier_pax_msg = {"ここの給料はスズメの涙なみだ！",
                                                         "こんな飯，オークでも喰わねぇぜ！",
                                                         "足が痛いな，一日中立ちっぱなしだ！"};
// These two are formats: the first takes the word for the hero's blood, the second the hero's
// current species or a form of address. Each needs exactly one string argument.
constexpr std::array<const char *, 2> vampmsg = {"お前の%sをよこせ！",
                                                 "存分に%sを追撃させてもらおう！"};
constexpr std::array<const char *, 8> parrot_msg = {
    "うるさく鳴いた！",
    "「ポリーはレンバスが欲しい！」と言った．",
    "「スペインの宗教裁判からは誰も逃れられない」と言った．",
    "「いい子にしてたかな？」と言った．",
    "「ブルマーを見せな！」と言った．",
    "「お前には出来ない！」と言った．",
    "ピーッと暗示的な鳴き声をあげた！",
    "「どんな種類の剣を呼ぶつもりだ！」と言った．"};
// Unlike the lines above, these carry no closing mark, because pet_distress adds a full stop or an
// exclamation mark by the level of distress.
constexpr std::array<const char *, 12> h_sounds = {
    "ピーッと鳴いた",   "ボインと跳ねた",       "歌った",
    "キーキーと鳴いた", "せき込んだ",           "ゴロゴロ鳴った",
    "ホーホー鳴いた",   "ポンと鳴いた",         "ガランガランと鳴いた",
    "クンクン鳴いた",   "チリンチリンと鳴いた", "イーッと鳴いた"};

// A line about the monster: its name, then what it does.
void mon_line(monster *mon, const char *text) {
    // The text is passed as an argument and not as the format, so a per cent sign in it would be
    // printed as it stands.
    pline("%sは%s", Monnam(mon), text);
}

// The turn at which a pet gets hungry, as its record keeps it; null for a monster without one.
const pet_extension *pet_of(monster *mon) {
    return mon->tameness ? edog(mon) : nullptr;
}
// At turn 5000 a pet with hungry_time 4999 is hungry and one with 5000 is not yet. An untamed
// monster is never hungry by this test, nor well fed by the next.
bool hungry_now(monster *mon) {
    const pet_extension *e = pet_of(mon);
    return e && e->hungry_time < monstermoves;
}
// Needs more than 1000 turns in hand: at turn 5000 a hungry_time of 6001 passes and 6000 does not.
// Between the two tests lies a middle state in which both are false.
bool well_fed(monster *mon) {
    const pet_extension *e = pet_of(mon);
    return e && e->hungry_time > monstermoves + 1000;
}

// A peaceful humanoid's talk, when nothing about its state comes first.
void humanoid_chatter(monster *mon, const species *ptr) {
    // The first condition that fits speaks, so trouble outranks species. Health is tested at a
    // quarter before a half: of 60 hit points, 14 gives a groan and 20 a request for a potion.
    // With the tests swapped the groan would never be heard.
    if (mon->fleeing) {
        mon_line(mon, "あなたに関わりたくないようだ．");
    } else if (mon->hp < mon->hp_max / 4) {
        mon_line(mon, "うめき声をあげた．");
    } else if (mon->confused || mon->stunned) {
        // The nested draws give each of the three words one chance in three.
        verbalize("%s", !rn2(3) ? "へ？" : rn2(2) ? "何？" : "え？");
    } else if (!mon->can_see) {
        verbalize("何も見えない！");
    } else if (mon->trapped) {
        // Its complaint gives the trap away to the hero, so the trap is marked as seen and its
        // square redrawn.
        if (trap *t = t_at(mon->x, mon->y)) {
            t->seen = 1;
            newsym(t->tx, t->ty);
        }
        verbalize("罠にはまってしまった！");
    } else if (mon->hp < mon->hp_max / 2) {
        // The minion test comes before hungry_now, so a tame minion's pet record is not consulted
        // here.
        mon_line(mon, "回復の薬を持ってないか尋ねた．");
    } else if (mon->tameness && !mon->is_minion && hungry_now(mon)) {
        verbalize("腹が減ったな．");
    } else if (is_elf(ptr)) {
        mon_line(mon, "オークを呪った．");
    } else if (is_dwarf(ptr)) {
        mon_line(mon, "採掘について話した．");
    } else if (likes_magic(ptr)) {
        mon_line(mon, "魔法技術について話した．");
    } else if (ptr->mlet == S_CENTAUR) {
        mon_line(mon, "猟について議論した．");
    } else if (ptr == &mons[PM_ARCHEOLOGIST]) {
        mon_line(mon, "「日刊スペランカー」の最新の記事を執筆している．");
    } else if (ptr == &mons[PM_TOURIST]) {
        verbalize("アローハ．");
    } else if (ptr == &mons[PM_HOBBIT]) {
        // Whoever gets this far has at least half its health, so the grumbling needs a loss of 10
        // or more within that half, such as 25 left of 40.
        mon_line(mon, mon->hp_max - mon->hp >= 10 ? "不愉快な迷宮の状態について不満を述べた．"
                                                  : "「一つの指輪」について尋ねた．");
    } else {
        mon_line(mon, "迷宮探検について議論した．");
    }
}

bool hero_is_form(int pm) {
    return u.species_now == pm;
}

// Chooses words by the vampire's attitude, the hour and what the hero is. The hero's race counts
// as kindred only while unchanged; once polymorphed, the new form alone decides. The wolf forms
// count only when polymorphed.
void vampire_talk(monster *mon) {
    const bool kindred = upolyd() ? (hero_is_form(PM_VAMPIRE) || hero_is_form(PM_VAMPIRE_LORD) ||
                                     hero_is_form(PM_VAMPIRE_MAGE))
                                  : urace.malenum == PM_VAMPIRE;
    const bool nightchild =
        upolyd() && (hero_is_form(PM_WOLF) || hero_is_form(PM_WINTER_WOLF_CUB) ||
                     hero_is_form(PM_WINTER_WOLF) || hero_is_form(PM_SHADOW_WOLF) ||
                     hero_is_form(PM_MIST_WOLF));
    const bool isnight = night();
    const char *address = flags.female ? "あなた" : "おまえ";
    if (mon->tameness) {
        if (kindred) {
            verbalize("ご主人様，%s%s", isnight ? "こんばんは" : "こんにちは",
                      isnight ? "!" : "．お休みにならないので？");
        } else {
            verbalize("%s%s", nightchild ? "夜の仔よ，" : "",
                      midnight() ? "私はこれ以上渇望を抑えられない！"
                      : isnight ? "ふくれあがる渇望を満たすのを助けてくれないか？頼む！"
                                : "私は少々疲れたようだ．");
        }
    } else if (mon->peaceful) {
        if (kindred && isnight) {
            verbalize("ごきげんよう！");
        } else if (nightchild && isnight) {
            verbalize("夜の仔よ，元気そうだな！");
        } else {
            verbalize("私は薬．．．しか飲まない．");
        }
    } else if (kindred) {
        verbalize("おまえがうろついているこのあたりは私の狩場だ！");
    } else if (hero_is_form(PM_SILVER_DRAGON) || hero_is_form(PM_BABY_SILVER_DRAGON)) {
        verbalize("%s！おまえの銀の輝きなど怖くないぞ！",
                  hero_is_form(PM_SILVER_DRAGON) ? "ばかめ" : "若造が");
    } else if (!rn2(2)) {
        verbalize(vampmsg[0], body_part(BODY_PART_BLOOD));
    } else {
        verbalize(vampmsg[1], upolyd() ? jtrns_mon(mons[u.species_now].mname) : address);
    }
}

// Goes from the outside in: a weapon must be put away first, then any outer armour taken off, then
// the shirt, and only a hero with none of these is reassured.
void nurse_talk() {
    const bool armed_with = [] {
        auto armed = [](const object *o) {
            // A wielded object that is neither a weapon nor a tool usable as one does not count,
            // and the second hand matters only while fighting with two weapons.
            return o && (o->class_code == WEAPON_CLASS || is_weptool(o));
        };
        return armed(uwep) || (u.two_weapon && armed(uswapwep));
    }();
    if (armed_with) {
        verbalize("武器をおさめなさい！それは人を傷つけるものよ！");
    } else if (uarmc || uarm || uarmh || uarms || uarmg || uarmf) {
        verbalize("%s", urole.malenum == PM_HEALER
                            ? "先生，あなたの協力なしではどうしようもありませんわ．"
                            : "服を脱いでください．あなたを診察しますわ．");
    } else if (uarmu) {
        verbalize("シャツを脱いでください．");
    } else {
        verbalize("おちついて．ちっとも痛くありませんよ．");
    }
}

void seducer_talk(monster *mon, const species *ptr) {
    // A seducer other than a nymph goes straight to the seduction when could_seduce answers
    // exactly 1, and no line is spoken here. Nymphs always stay with the talk below.
    if (ptr->mlet != S_NYMPH && could_seduce(mon, &youmonst, nullptr) == 1) {
        doseduce(mon);
        return;
    }
    const int gender = poly_gender();
    // A hero whose gender value is neither 0 nor 1 can never equal the monster's, so such a hero
    // gets the suitor's lines as well. A draw of 0 leaves the switch and ends, like equal genders,
    // in flattery.
    if (gender != int(mon->female)) {
        switch (rn2(3)) {
        case 1:
            mon_line(mon, "あなたのほうへすり寄ってきた．");
            return;
        case 2:
            verbalize("%s", gender == 0   ? "こんにちは．あらいい男ね．"
                            : gender == 1 ? "こんにちは，お嬢さん．"
                                          : "こんにちは．");
            return;
        default:
            break;
        }
    }
    mon_line(mon, "あなたをおだてた．");
}

// The noise of an animal or a creature without words: a line about it, the most of them.
int creature_noise(monster *mon, int sound) {
    // Returns 0 only for a silent creature and for a peaceful one that hisses. In the other cases
    // the result is 1, even where no line was printed, as with a dingo that reaches the end of the
    // barking tests.
    switch (sound) {
    case SOUND_SILENT:
        return 0;
    case SOUND_BARK:
        // The full moon at night outranks everything else, so even a contented pet howls then.
        if (flags.moon_phase == FULL_MOON && night()) {
            mon_line(mon, "吠えた．");
        } else if (!mon->peaceful) {
            mon_line(mon, "激しく吠えた．");
        } else if (mon->tameness && (mon->confused || mon->fleeing || mon->trapped ||
                                     hungry_now(mon) || mon->tameness < 5)) {
            mon_line(mon, "クンクン鳴いた．");
        } else if (mon->tameness && well_fed(mon)) {
            mon_line(mon, "キャンキャン鳴いた．");
        } else if (mon->species_number != PM_DINGO) {
            mon_line(mon, "ワンワン吠えた．");
        }
        break;
    case SOUND_MEW:
        // A tame cat leaves the switch here; any other falls through to the growl, whose wording
        // depends on whether it is peaceful.
        if (mon->tameness) {
            mon_line(mon, mon->confused || mon->fleeing || mon->trapped || mon->tameness < 5
                              ? "悲しく鳴いた．"
                          : hungry_now(mon) ? "ニャーンと鳴いた．"
                          : well_fed(mon)   ? "ゴロゴロと鳴いた．"
                                            : "ニャーニャー鳴いた．");
            break;
        }
        [[fallthrough]];
    case SOUND_GROWL:
        mon_line(mon, mon->peaceful ? "うなった．" : "激しく吠えた！");
        break;
    case SOUND_ROAR:
        mon_line(mon, mon->peaceful ? "うなった．" : "とても激しく吠えた！");
        break;
    case SOUND_SQUEAK:
        mon_line(mon, "キーキー鳴いた．");
        break;
    case SOUND_SQUAWK:
        if (mon->species_number == PM_RAVEN && !mon->peaceful) {
            verbalize("もう二度と！");
        } else {
            mon_line(mon, "キーキー鳴いた．");
        }
        break;
    case SOUND_HISS:
        if (mon->peaceful) {
            return 0;
        }
        mon_line(mon, "シーッと鳴いた！");
        break;
    case SOUND_BUZZ:
        mon_line(mon, mon->peaceful ? "低い羽音をたてている．" : "怒ったような羽音をたてた．");
        break;
    case SOUND_GRUNT:
        mon_line(mon, "うなり声をあげた．");
        break;
    case SOUND_NEIGH:
        // An untamed horse has tameness 0, so it shares the wild neigh with a pet whose tameness
        // has sunk below 5.
        mon_line(mon, mon->tameness < 5 ? "荒々しくいなないた．"
                      : hungry_now(mon) ? "弱々しくいなないた．"
                                        : "ヒヒーンといなないた．");
        break;
    case SOUND_WAIL:
        mon_line(mon, "悲しげに鳴いた．");
        break;
    case SOUND_GURGLE:
        mon_line(mon, "ごろごろ喉を鳴らした．");
        break;
    case SOUND_BURBLE:
        mon_line(mon, "ぺちゃくちゃしゃべった．");
        break;
    case SOUND_SHRIEK:
        // The shriek is more than a message: aggravate acts on the monsters whenever this sound is
        // made.
        aggravate();
        mon_line(mon, "金切り声をあげた．");
        break;
    case SOUND_BONES:
        pline("%sは骨をカタカタと鳴らした．", Monnam(mon));
        You("一瞬凍りついた．");
        // The negative count holds the hero helpless for two moves, in keeping with the message
        // about freezing.
        nomul(-2);
        break;
    case SOUND_LAUGH:
        mon_line(mon, laugh_msg[rn2(4)]);
        break;
    case SOUND_MUMBLE:
        mon_line(mon, "不可解な言葉をつぶやいた．");
        break;
    case SOUND_IMITATE:
        mon_line(mon, "あなたの真似をした．");
        break;
    case SOUND_SHEEP:
        mon_line(mon, "メェ〜と鳴いた．");
        break;
    case SOUND_CHICKEN:
        mon_line(mon, "コッコッと鳴いた．");
        break;
    case SOUND_COW:
        mon_line(mon, "モーッと鳴いた．");
        break;
    case SOUND_PARROT:
        mon_line(mon, parrot_msg[rn2(8)]);
        break;
    default:
        break;
    }
    return 1;
}

// The speakers: a humanoid's chatter, the law, soldiers and guards, and the monsters of one
// kind each with their own few lines.
int spoken_noise(monster *mon, const species *ptr, int sound) {
    switch (sound) {
    case SOUND_HUMANOID:
        // Hostile humanoids do not chat and give 0. The exception is a monster in the form of a
        // player's role in the endgame, which has taunts of its own.
        if (!mon->peaceful) {
            if (In_endgame(&u.level_now) && is_role_form(mon->species_number)) {
                mplayer_talk(mon);
                break;
            }
            return 0;
        }
        humanoid_chatter(mon, ptr);
        break;
    case SOUND_ARREST:
        if (mon->peaceful) {
            verbalize("事実だけが知りたいんですよ，%s．", flags.female ? "奥さん" : "旦那");
        } else {
            verbalize("%s", arrest_msg[rn2(3)]);
        }
        break;
    case SOUND_SOLDIER:
        verbalize("%s", mon->peaceful ? soldier_pax_msg[rn2(3)] : soldier_foe_msg[rn2(3)]);
        break;
    case SOUND_GUARD:
        verbalize("%s", u.gold ? "金を置いてついてきてください．" : "ついてきてください．");
        break;
    case SOUND_PRISONER:
        if (mon->tameness) {
            verbalize("ごめんよ，願いは品切れなんだ．");
        } else if (!mon->peaceful) {
            verbalize("私を煩わす者がどうなるか知るがいい！");
        } else if (mon->species_number == PM_WATER_DEMON) {
            mon_line(mon, "ゴボゴボゴボゴボ．");
        } else {
            verbalize("やっと自由になった！");
        }
        break;
    case SOUND_NURSE:
        nurse_talk();
        break;
    case SOUND_SEDUCE:
        seducer_talk(mon, ptr);
        break;
    case SOUND_VAMPIRE:
        vampire_talk(mon);
        break;
    case SOUND_BRIBE:
        // Three attitudes, two of them vocal: a hostile demon curses, a peaceful one opens its
        // bargaining, and a tame one says nothing, though the result is still 1.
        if (!mon->peaceful) {
            cuss(mon);
        } else if (!mon->tameness) {
            demon_talk(mon);
        }
        break;
    case SOUND_CURSES:
        if (!mon->peaceful) {
            cuss(mon);
        }
        break;
    case SOUND_RIDER:
        if (mon->species_number == PM_DEATH && !rn2(10)) {
            mon_line(mon, "Sandmanの8章を読むのに忙しい．");
        } else {
            verbalize("自分が何者か考えたことがあるか，ウォーよ？");
        }
        break;
    case SOUND_TITAN:
        mon_line(mon, "ぶつぶつとつぶやいている．");
        break;
    case SOUND_WERE:
        // The inequality works as an exclusive or, with a one in thirteen draw that reverses the
        // hour. Under a full moon the creature howls 12 times in 13 by night and once in 13 by
        // day; otherwise it whispers.
        if (flags.moon_phase == FULL_MOON && night() != (rn2(13) == 0)) {
            pline("%sは頭をのけぞらし背筋が凍るような%sをあげた！", Monnam(mon),
                  mon->species_number == PM_WERERAT ? "金切り声" : "咆哮");
            // The distance is given squared, so 11 * 11 wakes sleepers within 11 squares and the 7
            // * 7 of the laugh below within 7.
            wake_nearto(mon->x, mon->y, 11 * 11);
        } else {
            mon_line(
                mon,
                "聞きとれないような声でささやいた．かろうじて『月』という言葉だけが聞きとれた．");
        }
        break;
    case SOUND_BOAST:
        if (mon->peaceful) {
            humanoid_chatter(mon, ptr);
            break;
        }
        // Draws 2 and 3 both reach the default, so the laugh that wakes the neighbours comes half
        // the time and each boast a quarter.
        switch (rn2(4)) {
        case 0:
            pline("%sは自分の宝石のコレクションを自慢した．", Monnam(mon));
            break;
        case 1:
            mon_line(mon, "毎日羊ばかり食べている事を愚痴った．");
            break;
        default:
            wake_nearto(mon->x, mon->y, 7 * 7);
            mon_line(mon, "『わっはっはっは！』とばか笑いした．");
            break;
        }
        break;
    default:
        break;
    }
    return 1;
}

// The talkers with a dialogue of their own; the Oracle's consultation gives its own result.
int own_dialogue(monster *mon, int sound) {
    // Whatever the conversations do, the result is 1, apart from doconsult's, which is passed on
    // unchanged to the caller.
    switch (sound) {
    case SOUND_LEADER:
    case SOUND_NEMESIS:
    case SOUND_GUARDIAN:
        quest_chat(mon);
        break;
    case SOUND_SHOPKEEPER:
        shk_chat(mon);
        break;
    case SOUND_ORACLE:
        return doconsult(mon);
    case SOUND_PRIEST:
        priest_talk(mon);
        break;
    case SOUND_GYPSY:
        if (mon->peaceful) {
            gypsy_chat(mon);
        } else {
            mon_line(mon, "ぶつぶつとつぶやいている．");
        }
        break;
    default:
        break;
    }
    return 1;
}

} // namespace

// Gives up at once when the hero's hearing flag is off or the form is silent. Otherwise it settles
// which sound applies, marks the place of a speaker who cannot be seen, and passes the monster to
// one handler.
int domonnoise(monster *mon) {
    const species *ptr = mon->form;
    if (!flags.sound || ptr->sound == SOUND_SILENT) {
        return 0;
    }
    // another role's guardian speaks as the kind of creature it is, not as a guardian
    int sound = ptr->sound;
    // The species is replaced along with the sound so that the chatter fits the creature. The new
    // sound may be silent, which creature_noise answers with 0.
    if (sound == SOUND_GUARDIAN && mon->species_number != urole.guardnum) {
        ptr = &mons[genus(mon->species_number, 1)];
        sound = ptr->sound;
    }
    if (!canspotmon(mon)) {
        map_invisible(mon->x, mon->y);
    }
    // This range comes before the next one so that a talker whose code also falls among the spoken
    // sounds still reaches its own dialogue.
    if ((sound >= SOUND_LEADER && sound <= SOUND_PRIEST) || sound == SOUND_GYPSY) {
        return own_dialogue(mon, sound);
    }
    // From SOUND_SHEEP upward the codes belong to animals again, so sheep, chickens, cows and
    // parrots go on to creature_noise.
    if (sound >= SOUND_HUMANOID && sound < SOUND_SHEEP) {
        return spoken_noise(mon, ptr, sound);
    }
    return creature_noise(mon, sound);
}

namespace {

// Rules out the states in which the hero cannot speak or be heard before asking for a direction,
// so the player is not prompted in vain. Each refusal returns 0.
int talk_to_someone() {
    if (youmonst.form && youmonst.form->sound == SOUND_SILENT) {
        pline("あなたは%sなので，話すことができない．",
              jtrns_mon_gen(mons[u.species_now].mname, flags.female));
        return 0;
    }
    if (u.props[prop::strangled].intrinsic) {
        You("話せない．あなたは首を絞められている！");
        return 0;
    }
    if (u_swallowed()) {
        pline("外にいる誰も聞きいれなかった．");
        return 0;
    }
    if (u_underwater()) {
        pline("水面下では，あなたの話はろくに理解されない．");
        return 0;
    }
    // Shop goods underfoot take precedence over conversation: a hero who can see them gets a price
    // quote and is not asked for a direction.
    if (!hero_blind()) {
        if (object *goods = shop_object(u.x, u.y)) {
            price_quote(goods);
            return 1;
        }
    }
    if (!getdir("誰と話しますか？[方向を入れてね]")) {
        return 0;
    }
    // Downward means the mount while riding. This has to come before the general test on dz, which
    // rejects talking up or down.
    if (u.steed && u.dz > 0) {
        return domonnoise(u.steed);
    }
    if (u.dz) {
        pline("%s向って話をしても意味がない．", u.dz < 0 ? "上へ" : "下へ");
        return 0;
    }
    if (!u.dx && !u.dy) {
        pline("迷宮探検者にとって一人言は悪い癖だ．");
        return 0;
    }
    const int x = u.x + u.dx, y = u.y + u.dy;
    monster *mon = isok(x, y) ? m_at(x, y) : nullptr;
    // A hidden or disguised monster gets no message at all, so the silence does not give it away.
    if (!mon || mon->hidden || mon->appearance_kind == APPEARANCE_FURNITURE ||
        mon->appearance_kind == APPEARANCE_OBJECT) {
        return 0;
    }
    // Priests are exempt, so they can be spoken to even when asleep or unable to move. For another
    // unresponsive monster the message appears only if the hero can perceive it.
    if ((!mon->can_move || mon->asleep) && !mon->is_priest) {
        if (canspotmon(mon)) {
            pline("%sはあなたに気がついていないようだ．", Monnam(mon));
        }
        return 0;
    }
    // Being spoken to ends a monster's waiting, so it no longer stands by for the hero to come
    // near. This happens even if it then has nothing to say.
    mon->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);
    if (mon->tameness && mon->eating_timer) {
        if (!canspotmon(mon)) {
            map_invisible(mon->x, mon->y);
        }
        pline("%sはバリバリと物を食べている．", Monnam(mon));
        return 0;
    }
    return domonnoise(mon);
}

} // namespace

// Passes on the result of talk_to_someone. That function has many ways out, and keeping the flag's
// change in this wrapper restores it after each of them.
int dotalk() {
    // talking is heard by the one who talks, even a deaf hero
    const auto sound = flags.sound;
    flags.sound = 1;
    const int result = talk_to_someone();
    flags.sound = sound;
    return result;
}

// Ignores a pet that sleeps, cannot move or eats neither meat nor plants. Animals answer with
// their usual noise, so a hungry dog may whimper, while forms from SOUND_HUMANOID upward say
// outright that they are hungry.
void beg(monster *mon) {
    if (!mon->can_move || mon->asleep ||
        !(mon->form->flags1 & (BODY_EATS_MEAT | BODY_EATS_PLANTS))) {
        return;
    }
    const int sound = mon->form->sound;
    if (sound >= SOUND_BARK && sound <= SOUND_BURBLE) {
        domonnoise(mon);
    } else if (sound >= SOUND_HUMANOID) {
        if (!canspotmon(mon)) {
            map_invisible(mon->x, mon->y);
        }
        verbalize("はらぺこだ．");
    }
}

// Gives a verb without its closing mark, which the caller adds. pet_distress turns silent forms
// away before asking, so it never receives the first answer.
const char *growl_sound(monster *mon) {
    switch (mon->form->sound) {
    case SOUND_SILENT:
        return "興奮した";
    case SOUND_BARK:
    case SOUND_GROWL:
        return "激しく吠えた";
    case SOUND_MEW:
    case SOUND_HISS:
        return "シーッと鳴いた";
    case SOUND_ROAR:
        return "吠えた";
    case SOUND_SQUEAK:
        return "キーキー鳴いた";
    case SOUND_SQUAWK:
        return "ガァガァ鳴いた";
    case SOUND_BUZZ:
        return "羽音を立てた";
    case SOUND_NEIGH:
        return "いなないた";
    case SOUND_WAIL:
        return "悲痛な叫びをあげた";
    case SOUND_PARROT:
        return "クァーックと鳴いた";
    default:
        return "金切り声をあげた";
    }
}

// Level 3 is a growl, 2 a yelp and 1 a whimper. A hallucinating hero hears a random noise instead,
// chosen before the level is looked at. The pet has to be awake, able to move and not silent.
void pet_distress(monster *mon, int level_of) {
    if (!mon->can_move || mon->asleep || mon->form->sound == SOUND_SILENT) {
        return;
    }
    const int sound = mon->form->sound;
    const char *verb = nullptr;
    if (hero_hallucinating()) {
        verb = h_sounds[rn2(12)];
    } else if (level_of < 1 || level_of > 3) {
        // a caller's mistake: told, and the pet stays quiet rather than the game ending
        impossible("strange level of distress");
        return;
    } else if (level_of == 3) {
        verb = growl_sound(mon);
    } else if (level_of == 2) {
        verb = sound == SOUND_BARK || sound == SOUND_GROWL ? "キャンキャン鳴いた"
               : sound == SOUND_MEW                        ? "悲しく鳴いた"
               : sound == SOUND_ROAR                       ? "歯をむいてうなった"
               : sound == SOUND_SQUEAK                     ? "キーキー鳴いた"
               : sound == SOUND_SQUAWK                     ? "ガァガァ鳴いた"
               : sound == SOUND_WAIL                       ? "悲痛な叫びをあげた"
                                                           : nullptr;
    } else {
        verb = sound == SOUND_BARK                          ? "クーンと鳴いた"
               : sound == SOUND_MEW || sound == SOUND_GROWL ? "クンクン鳴いた"
               : sound == SOUND_SQUEAK                      ? "キーキー鳴いた"
                                                            : nullptr;
    }
    // Some forms have no yelp or whimper of their own, a buzzing one for example. They then print
    // nothing, do not interrupt a run and wake nobody.
    if (!verb) {
        return;
    }
    pline("%sは%s%s", Monnam(mon), verb, level_of <= 1 ? "．" : "！");
    // A running hero is stopped by the cry, so the message is not passed over on the way.
    if (flags.run_style) {
        nomul(0);
    }
    // The reach grows with both distress and the pet's species level and is again a squared
    // distance: level 3 for a form of level 6 gives 108, a little over 10 squares, and level 1 for
    // a form of level 2 gives 12, about 3 squares.
    wake_nearto(mon->x, mon->y, 6 * level_of * mon->form->mlevel);
}
