// The sounds of the level: now and then a line that tells the hero what the level holds
// without showing it, by the fountains, sinks and special rooms that are here.
#include <cstddef>
#include <iterator>

#include "combat/polyself.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "society/shk.h"
#include "society/sounds.h"
#include "society/vault.h"

namespace {

// Each table holds the sober rows first; a hallucinating hero draws one row further on.
constexpr const char *fountain_msg[] = {
    "コポコポという水の音を聞いた．", "降り注ぐ水の音を聞いた．",
    "泉の精が水浴びをする音を聞いた．", "ソーダの泉がシューという音を聞いた！"};
constexpr const char *sink_msg[] = {"水がぽたぽたと落ちる音を聞いた．",
                                    "がらがらという音を聞いた．", "皿を洗う音を聞いた！"};
constexpr const char *throne_msg[] = {
    "上品な話し声を聞いた．", "裁判で笏を叩き鳴らされるのを聞いた．",
    "だれかが「そのものの首を刎ねよ！」と叫ぶ声を聞いた．", "ベルシエル王妃の猫の声を聞いた！"};
constexpr const char *swamp_msg[] = {"蚊の羽音を聞いた！", "沼地の腐った匂いを嗅いだ！",
                                     "ドナルドダックの声を聞いた！"};
constexpr const char *spooky_msg[] = {
    "あなたのすぐそばから悲鳴が聞こえた！",
    "かすかなささやきが聞こえた：「寸法をとらせて頂けませんか？棺を特注する必要がありまして．」",
    "ドアが無気味にきしむ音を聞いた．",
    "ほんの数歩ほど離れた場所から強い息遣いが聞こえてきた！",
    "暗闇から足を引きずる音が近づいてくるのが聞こえた！",
    "壁の向こうから苦悶のうめきとうなり声が聞こえてきた！",
    "あなたのすぐそばで狂ったようなくすくす笑いが聞こえた！",
    "腐った死体の匂いがする．",
    "あなたはクロロホルムの匂いをかいだ！",
    "あなたは氷の様に冷たい手が首筋をなでるのを感じた．",
    "あなたは幽霊の手があなたの顔をなで回すのを感じた．",
    "あなたは誰かがあなたの墓の上で踊っているように感じた．",
    "あなたは誰かが首筋に息を吹きかけているのを感じた．",
    "あなたは壁が迫ってくるように感じた．",
    "あ，何か踏んづけた．うわあ，ぐしゃぐしゃだ．．．",
    "「そこに行けるのは一人だけだ！」と，力強い声が発せられるのを聞いた．",
    "あなたの周囲で声が響いた：「警告：自殺シーケンス作動中！」",
    "義理の母の料理の香りがただよってきた！",
    "馬の糞の匂いがした．",
    "誰かが「ハンバーガーをご注文された方はいらっしゃいますか？」と叫ぶのを聞いた．",
    "トワイライトゾーンのテーマがかすかに流れているのが聞こえた．",
    "暴力的な奴が「I'll be back!」とつぶやくのを聞いた．",
    "どこからか，あなたを応援する声が聞こえた！",
    "「ジングルベル，ジングルベル．．．」という歌声が聞こえた．"};
constexpr const char *barracks_msg[] = {"刃物を研ぐ音を聞いた．", "大きないびきを聞いた．",
                                        "ダイスが振られる音を聞いた．",
                                        "ヴァルドラン将軍の声を聞いた！"};
constexpr const char *zoo_msg[] = {"象がピーナッツの上で踊るような音を聞いた．",
                                   "アシカが吠えるような音を聞いた．",
                                   "ドリトル先生の声を聞いた！"};
constexpr const char *shop_msg[] = {"誰かが泥棒をののしる声を聞いた．",
                                    "レジのチーンという音を聞いた．",
                                    "イトーとヨーカドーの議論を聞いた！"};
constexpr const char *ora_msg[] = {
    "奇妙な風の音を聞いた．", "半狂乱の声を聞いた．", "蛇のいびきを聞いた．",
    "誰かが「もうウッドチャックはいらない！」と言っている声を聞いた．", "大きなＺＯＴを聞いた！"};
constexpr const char *blkmar_msg[] = {"あなたは誰かが値段について愚痴を言っているのを聞いた．",
                                      "誰かのささやきが聞こえた：「食糧はたったの900ゴールドだ．」",
                                      "あなたは更に多くの金貨を嗅ぎつけたような気がした．"};
static_assert(std::size(fountain_msg) == 4 && std::size(sink_msg) == 3 &&
              std::size(throne_msg) == 4 && std::size(swamp_msg) == 3 &&
              std::size(spooky_msg) == 24 && std::size(barracks_msg) == 4 &&
              std::size(zoo_msg) == 3 && std::size(shop_msg) == 3 && std::size(ora_msg) == 5 &&
              std::size(blkmar_msg) == 3);

// The monster stands in a room of the kind.
bool in_room_of_kind(const monster *mon, int kind) {
    const int n = level.cells[mon->x][mon->y].room_number;
    return n >= ROOMOFFSET && rooms[n - ROOMOFFSET].kind == kind;
}

// The first living monster of the list that passes the test.
template <typename F> monster *first_living(F test) {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0 && test(m)) {
            return m;
        }
    }
    return nullptr;
}

bool gold_in_room(const room &r) {
    for (int x = r.low_x; x <= r.high_x; x++) {
        for (int y = r.low_y; y <= r.high_y; y++) {
            if (g_at(x, y)) {
                return true;
            }
        }
    }
    return false;
}

bool hero_in_shop_room(int room_number) {
    for (const int8_t *s = u.shops; *s; s++) {
        if (*s == room_number) {
            return true;
        }
    }
    return false;
}

// Each sound of a room below is tried with its own chance; true ends the turn's sounds. A step
// whose room has nobody to make its sound lets the next one try in the same turn.

bool throne_sound(int hallu) {
    if (!level.flags.has_throne_room || rn2(200)) {
        return false;
    }
    if (!first_living([](monster *m) {
            return (m->asleep || is_lord(m->form) || is_prince(m->form)) && !is_animal(m->form) &&
                   in_room_of_kind(m, RM_THRONE);
        })) {
        return false;
    }
    const int row = rn2(3) + hallu;
    if (row == 2) {
        pline("%s", throne_msg[row]);
    } else {
        You_hear("%s", throne_msg[row]);
    }
    return true;
}

bool swamp_sound(int hallu) {
    if (!level.flags.has_swamp || rn2(200)) {
        return false;
    }
    const int row = rn2(2) + hallu;
    if (row == 1) {
        You("%s", swamp_msg[row]);
    } else {
        You_hear("%s", swamp_msg[row]);
    }
    return true;
}

bool haunted_sound(int hallu) {
    if (!level.flags.spooky || rn2(200)) {
        return false;
    }
    pline("%s", spooky_msg[rn2(15) + 9 * hallu]);
    return true;
}

// Fires even when nothing is heard: a guard about, or the hero in a vault himself.
bool vault_sound(int hallu) {
    level_flags &lf = level.flags;
    if (!lf.has_vault || rn2(200)) {
        return false;
    }
    room *vault = search_special(RM_VAULT);
    if (!vault) {
        lf.has_vault = 0;
        return true;
    }
    if (!gd_sound()) {
        return true;
    }
    switch (rn2(2) + hallu) {
    case 0:
        You_hear("警備員のパトロールする音を聞いた．");
        break;
    case 1:
        if (gold_in_room(*vault)) {
            You_hear("%s", hallu ? "クォータバックが指示をする声を聞いた．"
                                 : "誰かがお金を数えている声を聞いた．");
        } else {
            You_hear("誰かが捜索している音を聞いた．");
        }
        break;
    default:
        You_hear("こち亀の両さんの声を聞いた！");
        break;
    }
    return true;
}

bool beehive_sound(int hallu) {
    if (!level.flags.has_beehive || rn2(200)) {
        return false;
    }
    if (!first_living([](monster *m) {
            return m->form->mlet == S_ANT && is_flyer(m->form) && in_room_of_kind(m, RM_BEEHIVE);
        })) {
        return false;
    }
    switch (rn2(2) + hallu) {
    case 0:
        You_hear("ぶーんという羽音を聞いた．");
        break;
    case 1:
        You_hear("興奮した雄バチの羽音を聞いた．");
        break;
    default:
        You_hear("帽子%sの中にいるハチの羽音を聞いた！", uarmh ? "" : "(被ってないけど)");
        break;
    }
    return true;
}

bool graveyard_sound(int hallu) {
    if (!level.flags.graveyard || rn2(200)) {
        return false;
    }
    if (!first_living(
            [](monster *m) { return is_undead(m->form) && in_room_of_kind(m, RM_MORGUE); })) {
        return false;
    }
    switch (rn2(2) + hallu) {
    case 0:
        You("突然，不自然なくらい静かなことに気づいた．");
        break;
    case 1:
        pline("あなたの%sのうしろの%sが逆立った．", body_part(BODY_PART_NECK),
              body_part(BODY_PART_HAIR));
        break;
    default:
        pline("あなたの%sの%sは逆立った．", body_part(BODY_PART_HEAD), body_part(BODY_PART_HAIR));
        break;
    }
    return true;
}

// A sleeper is heard at once; of the soldiers awake, only the sixth.
bool barracks_sound(int hallu) {
    if (!level.flags.has_barracks || rn2(200)) {
        return false;
    }
    int awake = 0;
    if (!first_living([&awake](monster *m) {
            if (!is_mercenary(m->form) || !in_room_of_kind(m, RM_BARRACKS)) {
                return false;
            }
            return m->asleep || ++awake > 5;
        })) {
        return false;
    }
    You_hear("%s", barracks_msg[rn2(3) + hallu]);
    return true;
}

bool zoo_sound(int hallu) {
    if (!level.flags.has_zoo || rn2(200)) {
        return false;
    }
    if (!first_living([](monster *m) {
            return (m->asleep || is_animal(m->form)) && in_room_of_kind(m, RM_ZOO);
        })) {
        return false;
    }
    You_hear("%s", zoo_msg[rn2(2) + hallu]);
    return true;
}

// Fires even when nothing is heard: no keeper at home, or the hero inside the shop.
bool shop_sound(int hallu) {
    level_flags &lf = level.flags;
    if (!lf.has_shop || rn2(200)) {
        return false;
    }
    room *shop = search_special(ANY_SHOP);
    if (!shop) {
        lf.has_shop = 0;
        return true;
    }
    const int index = int(shop - rooms);
    if (tended_shop(index) && !hero_in_shop_room(index + ROOMOFFSET)) {
        You_hear("%s", shop_msg[rn2(2) + hallu]);
    }
    return true;
}

// Heard only when she is not seen (or not truly seen).
bool oracle_sound(int hallu) {
    if (!on_level(&u.level_now, &dungeon_topology.oracle_level) || rn2(400)) {
        return false;
    }
    monster *oracle = first_living([](monster *m) { return m->species_number == PM_ORACLE; });
    if (oracle && (hallu || !can_see_monster(oracle))) {
        You_hear("%s", ora_msg[rn2(3) + (flags.groundhog ? 2 : 2 * hallu)]);
    }
    return true;
}

bool market_sound(int hallu) {
    // not every game has the market: without it there is no entrance to ask about
    const char *market = "One-eyed Sam's Market";
    if (on_level(&u.level_now, &dungeon_topology.blackmarket_level) || find_dnum(market) < 0 ||
        !at_dgn_entrance(market) || rn2(200)) {
        return false;
    }
    pline("%s", blkmar_msg[rn2(2) + hallu]);
    return true;
}

} // namespace

void dosounds() {
    if (!flags.sound || u_swallowed() || u_underwater()) {
        return;
    }
    const int hallu = hero_hallucinating() ? 1 : 0;
    // the water is heard whatever else is: a fountain and a sink may both speak in one turn
    if (level.flags.fountain_count && !rn2(400)) {
        You_hear("%s", fountain_msg[rn2(3) + hallu]);
    }
    if (level.flags.sink_count && !rn2(300)) {
        You_hear("%s", sink_msg[rn2(2) + hallu]);
    }
    // In this order, and the first room to speak silences the rest: each chance is drawn only
    // when every room before it kept quiet.
    static constexpr bool (*const room_sounds[])(int) = {
        throne_sound,   swamp_sound, haunted_sound, vault_sound,  beehive_sound, graveyard_sound,
        barracks_sound, zoo_sound,   shop_sound,    oracle_sound, market_sound};
    for (bool (*sound)(int) : room_sounds) {
        if (sound(hallu)) {
            return;
        }
    }
}
