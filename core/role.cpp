// The hero's role, race, gender and alignment: their tables, names, combinations and choices.
#include "core/role.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "combat/artifact.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "dungeon/objects.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "platform/windows.h"

namespace {

// Holds the tables of roles, races, genders and alignments and settles which combination the hero
// gets. Combinations are tested by and-ing the allow masks of the table rows: a combination stands
// while race, gender and alignment bits remain. The str2 functions turn typed words into table
// indices, and the pick, rand and ok functions search the tables with those tests. role_init reads
// the choices kept in flags, fills the gaps and copies the chosen rows into urole and urace, which
// the greetings and the quest set-up then read. The two prompt builders share post_attribs and pa,
// which record what is still open.
constexpr role_advance adv(int a, int b, int c, int d, int e, int f) {
    // Brace initialisation refuses to narrow an int parameter silently, hence the casts. Each
    // number has to fit in -128 to 127.
    return {static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c),
            static_cast<std::int8_t>(d), static_cast<std::int8_t>(e), static_cast<std::int8_t>(f)};
}

} // namespace

// clang-format off
const role_record roles[NUM_ROLES + 1] = {
    {{"Archeologist", nullptr}, {"考古学者", nullptr},
     {{"穴掘り", nullptr}, {"現地調査者", nullptr}, {"研究者", nullptr}, {"発掘者", nullptr},
      {"掘削者", nullptr}, {"探検者", nullptr}, {"洞窟学者", nullptr}, {"収集家", nullptr},
      {"博物館長", nullptr}},
     "Quetzalcoatl", "Camaxtli", "Huhetotl", "Arc", "考古学大学", "トルテカ王家の墓",
     PM_ARCHEOLOGIST, NON_PM, NON_PM, PM_LORD_DURNAVEL, PM_STUDENT, PM_MINION_OF_HUHETOTL,
     NON_PM, PM_HUMAN_MUMMY, S_SNAKE, S_MUMMY, ART_ORB_OF_DETECTION,
     0x357e, {7, 10, 10, 7, 7, 7}, {20, 20, 20, 10, 20, 10},
     adv(11, 0, 0, 8, 1, 0), adv(1, 0, 0, 1, 0, 1), 14, 10,
     5, 0, 2, 10, 1, SPE_MAGIC_MAPPING, -4},                                  // Archeologist
    {{"Barbarian", nullptr}, {"野蛮人", nullptr},
     {{"盗む者", nullptr}, {"略奪する者", nullptr}, {"ならず者", nullptr},
      {"襲撃する者", nullptr}, {"侵略する者", nullptr}, {"強奪する者", nullptr},
      {"殺戮する者", nullptr}, {"首領", "女首領"}, {"征服王", nullptr}},
     "Mitra", "Crom", "Set", "Bar", "デュアリ族のキャンプ", "デュアリ族のオアシス",
     PM_BARBARIAN, NON_PM, NON_PM, PM_PELIAS, PM_CHIEFTAIN, PM_THOTH_AMON,
     PM_OGRE, PM_TROLL, S_OGRE, S_TROLL, ART_HEART_OF_AHRIMAN,
     0x369b, {16, 7, 7, 15, 16, 6}, {30, 6, 7, 20, 30, 7},
     adv(14, 0, 0, 10, 2, 0), adv(1, 0, 0, 1, 0, 1), 10, 10,
     14, 0, 0, 8, 1, SPE_HASTE_SELF, -4},                                     // Barbarian
    {{"Caveman", "Cavewoman"}, {"洞窟人", nullptr},
     {{"穴居人", nullptr}, {"原住民", nullptr}, {"放浪者", nullptr}, {"流浪者", nullptr},
      {"旅行者", nullptr}, {"放遊者", nullptr}, {"遊牧民", nullptr}, {"流浪者", nullptr},
      {"先駆者", nullptr}},
     "Anu", "_Ishtar", "Anshar", "Cav", "古代人の洞窟", "竜の巣穴",
     PM_CAVEMAN, PM_CAVEWOMAN, PM_LITTLE_DOG, PM_SHAMAN_KARNOV, PM_NEANDERTHAL,
     PM_CHROMATIC_DRAGON, PM_BUGBEAR, PM_HILL_GIANT, S_HUMANOID, S_GIANT,
     ART_SCEPTRE_OF_MIGHT,
     0x346e, {10, 7, 7, 7, 8, 6}, {30, 6, 7, 20, 30, 7},
     adv(14, 0, 0, 8, 2, 0), adv(1, 0, 0, 1, 0, 1), 10, 0,
     12, 0, 1, 8, 1, SPE_DIG, -4},                                            // Caveman
    {{"Flame Mage", nullptr}, {"炎の魔術師", nullptr},
     {{"火花を散らす者", nullptr}, {"火種を作る者", nullptr}, {"あぶる者", nullptr},
      {"燃やす者", nullptr}, {"炎を上げる者", nullptr}, {"焼き焦がす者", nullptr},
      {"消し炭にする者", nullptr}, {"燃やし尽くす者", nullptr}, {"炎の支配者", nullptr}},
     "Earth", "Fire", "Ash", "Fla", "炎の偉大なる地", "水の魔術師の洞窟",
     PM_FLAME_MAGE, NON_PM, PM_HELL_HOUND_PUP, PM_HIGH_FLAME_MAGE, PM_IGNITER,
     PM_WATER_MAGE, PM_WATER_ELEMENTAL, PM_RUST_MONSTER, S_ELEMENTAL, S_RUSTMONST,
     ART_CANDLE_OF_ETERNAL_FLAME,
     0x31df, {7, 10, 7, 7, 7, 7}, {10, 30, 10, 20, 20, 10},
     adv(10, 0, 0, 8, 1, 0), adv(4, 3, 0, 2, 0, 3), 12, 0,
     1, 0, 2, 10, 1, SPE_FIREBALL, -4},                                       // Flame Mage
    {{"Healer", nullptr}, {"薬師", nullptr},
     {{"薬草採り", nullptr}, {"医師見習い", nullptr}, {"看護師", "看護婦"},
      {"医師助手", nullptr}, {"接骨医", nullptr}, {"医師主任", "看護主任"},
      {"医学教師", nullptr}, {"内科医", nullptr}, {"外科医", nullptr}},
     "_Athena", "Hermes", "Poseidon", "Hea", "エピダウロス寺院", "コイオス寺院",
     PM_HEALER, NON_PM, NON_PM, PM_KALIMEDES, PM_ATTENDANT, PM_CYCLOPS,
     PM_GIANT_RAT, PM_SNAKE, S_RODENT, S_YETI, ART_STAFF_OF_AESCULAPIUS,
     0x315a, {7, 7, 13, 7, 11, 16}, {15, 20, 20, 15, 25, 5},
     adv(11, 0, 0, 8, 1, 0), adv(1, 4, 0, 1, 0, 2), 20, 10,
     3, -3, 2, 10, 2, SPE_CURE_SICKNESS, -4},                                 // Healer
    {{"Ice Mage", nullptr}, {"氷の魔術師", nullptr},
     {{"涼しくする者", nullptr}, {"冷す者", nullptr}, {"凍えさせる者", nullptr},
      {"氷結させる者", nullptr}, {"凍結させる者", nullptr}, {"永久凍結者", nullptr},
      {"静止させる者", nullptr}, {"絶対凍結者", nullptr}, {"氷の支配者", nullptr}},
     "Air", "Frost", "Smoke", "Ice", "氷の偉大なる地", "大地の魔術師の洞窟",
     PM_ICE_MAGE, NON_PM, PM_WINTER_WOLF_CUB, PM_HIGH_ICE_MAGE, PM_FROSTER, PM_EARTH_MAGE,
     PM_RUST_MONSTER, PM_XORN, S_RUSTMONST, S_XORN, ART_STORM_WHISTLE,
     0x35df, {7, 10, 7, 7, 7, 7}, {10, 30, 10, 20, 20, 10},
     adv(10, 0, 0, 8, 1, 0), adv(4, 3, 0, 2, 0, 3), 12, 0,
     1, 0, 2, 10, 1, SPE_CONE_OF_COLD, -4},                                   // Ice Mage
    {{"Knight", nullptr}, {"騎士", nullptr},
     {{"見習い", nullptr}, {"歩兵", nullptr}, {"戦士", "女戦士"}, {"騎兵", nullptr},
      {"重戦士", nullptr}, {"騎士", nullptr}, {"重騎士", nullptr}, {"勲騎士", nullptr},
      {"聖騎士", nullptr}},
     "Lugh", "_Brigit", "Manannan Mac Lir", "Kni", "キャメロット城", "ガラスの島",
     PM_KNIGHT, NON_PM, PM_PONY, PM_KING_ARTHUR, PM_PAGE, PM_IXOTH,
     PM_QUASIT, PM_OCHRE_JELLY, S_IMP, S_JELLY, ART_MAGIC_MIRROR_OF_MERLIN,
     0x300c, {13, 7, 14, 8, 10, 17}, {30, 15, 15, 10, 20, 10},
     adv(14, 0, 0, 8, 2, 0), adv(1, 4, 0, 1, 0, 2), 10, 10,
     8, -2, 0, 9, 2, SPE_TURN_UNDEAD, -4},                                    // Knight
    {{"Monk", nullptr}, {"武闘家", nullptr},
     {{"入門希望者", nullptr}, {"初心者", nullptr}, {"入門者", nullptr},
      {"土の習い手", nullptr}, {"水の習い手", nullptr}, {"金の習い手", nullptr},
      {"風の習い手", nullptr}, {"火の習い手", nullptr}, {"免許皆伝", nullptr}},
     "Shan Lai Ching", "Chih Sung-tzu", "Huan Ti", "Mon", "チャン・スー修道院",
     "地王の修道院",
     PM_MONK, NON_PM, NON_PM, PM_GRAND_MASTER, PM_ABBOT, PM_MASTER_KAEN,
     PM_EARTH_ELEMENTAL, PM_XORN, S_ELEMENTAL, S_XORN, ART_EYES_OF_THE_OVERWORLD,
     0x310f, {10, 7, 8, 8, 7, 7}, {25, 10, 20, 20, 15, 10},
     adv(12, 0, 0, 8, 1, 0), adv(2, 2, 0, 2, 0, 2), 10, 10,
     8, -2, 2, 20, 2, SPE_RESTORE_ABILITY, -4},                               // Monk
    {{"Necromancer", nullptr}, {"死人使い", nullptr},
     {{"墓掘り", nullptr}, {"ミイラ職人", nullptr}, {"葬儀屋", nullptr},
      {"ゾンビロード", nullptr}, {"グールマスター", nullptr}, {"ネクロマンサー", nullptr},
      {"ネクロマンサー", nullptr}, {"アンデッドマスター", nullptr}, {"リッチロード", nullptr}},
     "Nharlotep", "Zugguthobal", "Gothuulbe", "Nec", "ダークロードの塔",
     "マウグネッシャガーの隠れ家",
     PM_NECROMANCER, NON_PM, PM_GHOUL, PM_DARK_LORD, PM_EMBALMER, PM_MAUGNESHAAGAR,
     PM_NUPPERIBO, PM_MONGBAT, S_BAT, S_IMP, ART_GREAT_DAGGER_OF_GLAURGNAA,
     0x3499, {7, 10, 7, 7, 7, 7}, {10, 30, 10, 20, 20, 10},
     adv(10, 0, 0, 8, 1, 0), adv(4, 3, 0, 2, 0, 3), 12, 0,
     1, 0, 2, 10, 1, SPE_SUMMON_UNDEAD, -4},                                  // Necromancer
    {{"Priest", "Priestess"}, {"僧侶", "尼僧"},
     {{"修道者", "修道女"}, {"侍者", nullptr}, {"侍祭", nullptr}, {"僧侶", "尼僧"},
      {"助任司祭", nullptr}, {"聖者", "聖女"}, {"司教", nullptr}, {"大司教", nullptr},
      {"大僧上", "女教皇"}},
     nullptr, nullptr, nullptr, "Pri", "偉大なる寺院", "ナルゾク寺院",
     PM_PRIEST, PM_PRIESTESS, NON_PM, PM_ARCH_PRIEST, PM_ACOLYTE, PM_NALZOK,
     PM_HUMAN_ZOMBIE, PM_WRAITH, S_ZOMBIE, S_WRAITH, ART_MITRE_OF_HOLINESS,
     0x311f, {7, 7, 10, 7, 7, 7}, {15, 10, 30, 15, 20, 10},
     adv(12, 0, 0, 8, 1, 0), adv(4, 3, 0, 2, 0, 2), 10, 0,
     3, -2, 2, 10, 2, SPE_REMOVE_CURSE, -4},                                  // Priest
    {{"Rogue", nullptr}, {"盗賊", nullptr},
     {{"追いはぎ", nullptr}, {"ひったくり", nullptr}, {"スリ", nullptr},
      {"ごろつき", nullptr}, {"こそどろ", nullptr}, {"空巣", nullptr},
      {"泥棒", "女泥棒"}, {"強盗", nullptr}, {"大泥棒", nullptr}},
     "Issek", "Mog", "Kos", "Rog", "盗賊ギルド", "暗殺者ギルド",
     PM_ROGUE, NON_PM, NON_PM, PM_MASTER_OF_THIEVES, PM_THUG, PM_MASTER_ASSASSIN,
     PM_LEPRECHAUN, PM_GUARDIAN_NAGA, S_NYMPH, S_NAGA, ART_MASTER_KEY_OF_THIEVERY,
     0x3689, {7, 7, 7, 10, 7, 6}, {20, 10, 10, 30, 20, 10},
     adv(10, 0, 0, 8, 1, 0), adv(1, 0, 0, 1, 0, 1), 11, 10,
     8, 0, 1, 9, 1, SPE_DETECT_TREASURE, -4},                                 // Rogue
    {{"Ranger", nullptr}, {"レンジャー", nullptr},
     {{"新米", nullptr}, {"見張り", nullptr}, {"先導", nullptr}, {"偵察", nullptr},
      {"斥候", nullptr}, {"弓兵", nullptr}, {"中級弓兵", nullptr}, {"上級弓兵", nullptr},
      {"狙撃王", nullptr}},
     "Mercury", "_Venus", "Mars", "Ran", "オリオンのキャンプ", "ワンパスの洞窟",
     PM_RANGER, NON_PM, PM_LITTLE_DOG, PM_ORION, PM_HUNTER, PM_SCORPIUS,
     PM_FOREST_CENTAUR, PM_SCORPION, S_CENTAUR, S_SPIDER, ART_LONGBOW_OF_DIANA,
     0x33db, {13, 13, 13, 9, 13, 7}, {30, 10, 10, 20, 20, 10},
     adv(13, 0, 0, 6, 1, 0), adv(1, 0, 0, 1, 0, 1), 12, 10,
     9, 2, 1, 10, 1, SPE_INVISIBILITY, -4},                                   // Ranger
    {{"Samurai", nullptr}, {"侍", nullptr},
     {{"旗本", nullptr}, {"浪人", nullptr}, {"忍者", "くノ一"}, {"城主", nullptr},
      {"領主", nullptr}, {"国主", nullptr}, {"大名", "腰元"}, {"公家", nullptr},
      {"将軍", "大奥"}},
     "_Amaterasu Omikami", "Raijin", "Susanowo", "Sam", "太郎一族の城", "将軍の城",
     PM_SAMURAI, NON_PM, PM_LITTLE_DOG, PM_LORD_SATO, PM_ROSHI, PM_TSUKIKAGE_RYOMARU,
     PM_WOLF, PM_STALKER, S_DOG, S_ELEMENTAL, ART_TSURUGI_OF_HOSHIMARU,
     0x300c, {10, 8, 7, 10, 17, 6}, {30, 10, 8, 30, 14, 8},
     adv(13, 0, 0, 8, 1, 0), adv(1, 0, 0, 1, 0, 1), 11, 10,
     10, 0, 0, 8, 1, SPE_CLAIRVOYANCE, -4},                                   // Samurai
    {{"Tourist", nullptr}, {"観光客", nullptr},
     {{"プー太郎", "プー子"}, {"観光客", nullptr}, {"周遊旅行者", nullptr},
      {"遍歴者", nullptr}, {"旅行者", nullptr}, {"旅人", nullptr}, {"航海者", nullptr},
      {"探索者", nullptr}, {"冒険者", nullptr}},
     "Blind Io", "_The Lady", "Offler", "Tou", "アンクモルポーク", "盗賊ギルド",
     PM_TOURIST, NON_PM, NON_PM, PM_TWOFLOWER, PM_GUIDE, PM_MASTER_OF_THIEVES,
     PM_GIANT_SPIDER, PM_FOREST_CENTAUR, S_SPIDER, S_CENTAUR,
     ART_PLATINUM_YENDORIAN_EXPRESS_CARD,
     0x310a, {7, 10, 6, 7, 7, 10}, {15, 10, 10, 15, 30, 20},
     adv(8, 0, 0, 8, 0, 0), adv(1, 0, 0, 1, 0, 1), 14, 0,
     5, 1, 2, 10, 1, SPE_CHARM_MONSTER, -4},                                  // Tourist
    {{"Undead Slayer", nullptr}, {"アンデッドスレイヤー", nullptr},
     {{"助手", nullptr}, {"殺戮者", nullptr}, {"殺戮者", nullptr}, {"殲滅者", nullptr},
      {"殲滅者", nullptr}, {"破壊者", nullptr}, {"復讐者", nullptr}, {"復讐者", nullptr},
      {"不死を滅する者", nullptr}},
     "Seeker", "Osiris", "Seth", "Und", "光の神殿", "ドラキュラの地下室",
     PM_UNDEAD_SLAYER, NON_PM, NON_PM, PM_VAN_HELSING, PM_EXTERMINATOR, PM_COUNT_DRACULA,
     PM_HUMAN_MUMMY, PM_VAMPIRE, S_MUMMY, S_VAMPIRE, ART_STAKE_OF_VAN_HELSING,
     0x33df, {13, 7, 14, 8, 10, 10}, {20, 15, 15, 10, 20, 10},
     adv(14, 0, 0, 8, 2, 0), adv(1, 4, 0, 1, 0, 2), 10, 10,
     8, -2, 0, 9, 2, SPE_TURN_UNDEAD, -4},                                    // Undead Slayer
    {{"Valkyrie", nullptr}, {"ワルキューレ", nullptr},
     {{"見習い", nullptr}, {"斥候", nullptr}, {"戦士", "女戦士"}, {"騎兵", "剣の乙女"},
      {"戦闘兵", "戦乙女"}, {"突撃兵", "盾持つ乙女"}, {"英雄", nullptr},
      {"強者", "女傑"}, {"貴人", "貴婦人"}},
     "Tyr", "Odin", "Loki", "Val", "運命の聖堂", "スルトの洞窟",
     PM_VALKYRIE, NON_PM, NON_PM, PM_NORN, PM_WARRIOR, PM_LORD_SURTUR,
     PM_FIRE_ANT, PM_FIRE_GIANT, S_ANT, S_GIANT, ART_ORB_OF_FATE,
     0x202e, {10, 7, 7, 7, 12, 7}, {30, 6, 7, 20, 30, 7},
     adv(14, 0, 0, 8, 2, 0), adv(1, 0, 0, 1, 0, 1), 10, 0,
     10, -2, 0, 9, 2, SPE_LIGHTNING, -4},                                     // Valkyrie
    {{"Wizard", nullptr}, {"魔法使い", nullptr},
     {{"手品師", nullptr}, {"奇術師", nullptr}, {"呪術師", nullptr}, {"霊媒師", nullptr},
      {"魔人", "魔女"}, {"召喚師", nullptr}, {"法術師", nullptr}, {"魔法使い", nullptr},
      {"大魔法使い", nullptr}},
     "Ptah", "Thoth", "Anhur", "Wiz", "調和の塔", "暗黒の塔",
     PM_WIZARD, NON_PM, PM_KITTEN, PM_NEFERET_THE_GREEN, PM_APPRENTICE, PM_DARK_ONE,
     PM_VAMPIRE_BAT, PM_XORN, S_BAT, S_WRAITH, ART_EYE_OF_THE_AETHIOPICA,
     0x35db, {7, 10, 7, 7, 7, 7}, {10, 30, 10, 20, 20, 10},
     adv(10, 0, 0, 8, 1, 0), adv(4, 3, 0, 2, 0, 3), 12, 0,
     1, 0, 3, 10, 1, SPE_MAGIC_MISSILE, -4},                                  // Wizard
    {{"Yeoman", nullptr}, {"衛士", nullptr},
     {{"案内係", nullptr}, {"世話役", "メイド"}, {"守衛", nullptr}, {"儀式係", nullptr},
      {"執事長", "メイド長"}, {"侍従", nullptr}, {"城守", nullptr}, {"司法官", nullptr},
      {"摂政", nullptr}},
     "His Majesty", "His Holiness", "The Commons", "Yeo", "ロンドン", "中枢領域",
     PM_YEOMAN, NON_PM, PM_PONY, PM_CHIEF_YEOMAN_WARDER, PM_YEOMAN_WARDER,
     PM_COLONEL_VEXLEY, PM_RAVEN, PM_WEREWOLF, S_RODENT, S_DOG,
     ART_CROWN_OF_SAINT_ORLEVAN,
     0x111c, {12, 7, 10, 12, 12, 7}, {20, 15, 15, 10, 20, 10},
     adv(14, 0, 0, 8, 2, 0), adv(1, 4, 0, 1, 0, 2), 10, 10,
     8, -2, 0, 9, 2, SPE_KNOCK, -4},                                          // Yeoman
    {},                                                                       // end row
};

// The row number is the race index kept in flags.init_race, so moving a row changes what a stored
// index means. The order also settles abbreviations, since str2race takes the first match: "h"
// gives the hobbit and "hu" the human. Rows may share a race bit, as the doppelganger and the
// human do with 0x8.
const race_record races[NUM_RACES + 1] = {
    {"doppelganger", "ドッペルゲンガー", "doppelganger", "doppelganger-kind", "Dop",
     {nullptr, nullptr}, PM_DOPPELGANGER, NON_PM, PM_HUMAN_MUMMY, PM_HUMAN_ZOMBIE,
     0x300b, 0x8, 0x200, 0x70, {1, 3, 3, 1, 1, 1}, {118, 20, 20, 20, 20, 15},
     adv(0, 0, 0, 1, 1, 0), adv(7, 0, 5, 0, 5, 0)},                           // doppelganger
    {"drow", "ドロウ", "droven", "drovenkind", "Dro",
     {nullptr, nullptr}, PM_DROW, NON_PM, PM_ELF_MUMMY, PM_ELF_ZOMBIE,
     0x3011, 0x10, 0x10, 0x80, {3, 3, 3, 3, 3, 3}, {18, 20, 20, 18, 16, 18},
     adv(1, 0, 0, 1, 1, 0), adv(2, 0, 3, 0, 3, 0)},                           // drow
    {"dwarf", "ドワーフ", "dwarven", "dwarvenkind", "Dwa",
     {nullptr, nullptr}, PM_DWARF, NON_PM, PM_DWARF_MUMMY, PM_DWARF_ZOMBIE,
     0x3024, 0x20, 0x60, 0x80, {3, 3, 3, 3, 3, 3}, {118, 16, 16, 20, 20, 16},
     adv(4, 0, 0, 3, 2, 0), adv(0, 0, 0, 0, 0, 0)},                           // dwarf
    {"elf", "エルフ", "elven", "elvenkind", "Elf",
     {nullptr, nullptr}, PM_ELF, NON_PM, PM_ELF_MUMMY, PM_ELF_ZOMBIE,
     0x3016, 0x10, 0x10, 0x80, {3, 3, 3, 3, 3, 3}, {18, 20, 20, 18, 16, 18},
     adv(1, 0, 0, 1, 1, 0), adv(2, 0, 3, 0, 3, 0)},                           // elf
    {"gnome", "ノーム", "gnomish", "gnomehood", "Gno",
     {nullptr, nullptr}, PM_GNOME, NON_PM, PM_GNOME_MUMMY, PM_GNOME_ZOMBIE,
     0x3042, 0x40, 0x60, 0x108, {3, 3, 3, 3, 3, 3}, {68, 19, 18, 18, 18, 18},
     adv(1, 0, 0, 1, 0, 0), adv(2, 0, 2, 0, 2, 0)},                           // gnome
    {"hobbit", "ホビット", "hobbit", "hobbit-kind", "Hob",
     {nullptr, nullptr}, PM_HOBBIT, NON_PM, NON_PM, NON_PM,
     0x3106, 0x100, 0x100, 0xc0, {3, 3, 3, 3, 3, 3}, {18, 16, 18, 18, 20, 20},
     adv(2, 0, 0, 2, 1, 0), adv(2, 0, 2, 1, 2, 0)},                           // hobbit
    {"human", "人間", "human", "humanity", "Hum",
     {"男", "女"}, PM_HUMAN, NON_PM, PM_HUMAN_MUMMY, PM_HUMAN_ZOMBIE,
     0x300f, 0x8, 0x0, 0xc0, {3, 3, 3, 3, 3, 3}, {118, 18, 18, 18, 18, 18},
     adv(2, 0, 0, 2, 1, 0), adv(1, 0, 2, 0, 2, 0)},                           // human
    {"lycanthrope", "獣人", "lycanthropic", "lycanthropehood", "Lyc",
     {nullptr, nullptr}, PM_WEREWOLF, NON_PM, PM_HUMAN_MUMMY, PM_HUMAN_ZOMBIE,
     0x3201, 0x200, 0x0, 0x70, {4, 1, 1, 4, 4, 2}, {119, 15, 15, 20, 19, 15},
     adv(4, 0, 0, 2, 2, 0), adv(5, 0, 4, 0, 4, 0)},                           // lycanthrope
    {"orc", "オーク", "orcish", "orcdom", "Orc",
     {nullptr, nullptr}, PM_ORC, NON_PM, PM_ORC_MUMMY, PM_ORC_ZOMBIE,
     0x3081, 0x80, 0x0, 0x138, {3, 3, 3, 3, 3, 3}, {68, 16, 16, 18, 18, 16},
     adv(1, 0, 0, 1, 0, 0), adv(1, 0, 1, 0, 1, 0)},                           // orc
    {"vampire", "吸血鬼", "vampiric", "vampirehood", "Vam",
     {nullptr, nullptr}, PM_VAMPIRE, NON_PM, PM_HUMAN_MUMMY, PM_HUMAN_ZOMBIE,
     0x3401, 0x400, 0x0, 0x1f0, {4, 0, 0, 4, 3, 4}, {119, 18, 18, 20, 20, 20},
     adv(3, 0, 0, 3, 2, 0), adv(3, 0, 4, 0, 4, 0)},                           // vampire
    {},                                                                       // end row
};

// The index doubles as the value of flags.female, so male must stay row 0 and female row 1. The
// searches for a hero's gender stop at ROLE_GENDERS, while the prompt accepts a given index up to
// NUM_GENDERS.
const gender_record genders[NUM_GENDERS] = {
    {"male", "男性", "彼", "彼", "彼の", "Mal", ROLE_MALE},                   // male
    {"female", "女性", "彼女", "彼女", "彼女の", "Fem", ROLE_FEMALE},         // female
    {"neuter", "中性", "それ", "それ", "その", "Ntr", ROLE_NEUTER},           // neuter
};

// The last number is the alignment value that role_init passes on to the quest species. The
// unaligned row has no allow bit, so a mask and-ed with it is zero and it cannot pass a
// combination test.
const align_record aligns[NUM_ALIGNS] = {
    {"law", "秩序", "lawful", "Law", ROLE_LAWFUL, 1},                         // lawful
    {"balance", "中立", "neutral", "Neu", ROLE_NEUTRAL, 0},                   // neutral
    {"chaos", "混沌", "chaotic", "Cha", ROLE_CHAOTIC, -1},                    // chaotic
    {"evil", "無心", "unaligned", "Una", 0, -128},                            // unaligned
};
// clang-format on

role_record urole = {{"Undefined", nullptr},
                     {"謎", nullptr},
                     {},
                     "L",
                     "N",
                     "C",
                     "Xxx",
                     nullptr,
                     nullptr,
                     NON_PM,
                     NON_PM,
                     NON_PM,
                     NON_PM,
                     NON_PM,
                     NON_PM,
                     NON_PM,
                     NON_PM,
                     0,
                     0,
                     0,
                     0,
                     {},
                     {},
                     {},
                     {},
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0};

// Placeholder values that hold until role_init copies the chosen row over them. The copy belongs
// to this game, so a change to it leaves the races table as it was.
race_record urace = {"something", "謎",   "undefined", nullptr, "Xxx", {nullptr, nullptr},
                     NON_PM,      NON_PM, NON_PM,      NON_PM,  0,     0,
                     0,           0,      {},          {},      {},    {}};

// Number of attributes the last root_plselection_prompt call found open; pa says which ones.
// build_plselection_prompt reads both right after that call, so they describe one prompt and are
// overwritten by the next.
std::int8_t post_attribs;
pa_flags pa;

// ---- names

namespace {

// Case-blind test that text is a leading part of name (an empty text never is).
bool leading_part(const char *text, const char *name) {
    // Most roles have no separate female name, so a null name is an ordinary case here and simply
    // does not match.
    if (!name) {
        return false;
    }
    // A text longer than the name cannot be a leading part of it, and refusing it here keeps the
    // loop below inside both strings.
    std::size_t n = std::strlen(text);
    if (n == 0 || n > std::strlen(name)) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // tolower is defined for unsigned char values and EOF. Without the casts a byte of a
        // multi-byte character could arrive as a negative number.
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

// "*", "@" or a leading part of "random" asks for a random choice.
int random_or_none(const char *text) {
    // The symbols count only when they stand alone, so "*x" is not a request for a random choice.
    // The text must not be null; the str2 functions check that first.
    if ((text[0] == '*' || text[0] == '@') && text[1] == '\0') {
        return ROLE_RANDOM;
    }
    return leading_part(text, "random") ? ROLE_RANDOM : ROLE_NONE;
}

} // namespace

// Names are tried before the random words, and the first matching row wins. "r" and "ran"
// therefore mean a role (Rogue and Ranger), while "rand" matches no role name and gives
// ROLE_RANDOM. An empty or null text gives ROLE_NONE.
int str2role(const char *text) {
    if (!text || !*text) {
        return ROLE_NONE;
    }
    for (int i = 0; i < NUM_ROLES; ++i) {
        // Both names are tried because the female one can differ early: "cavew" is no part of
        // "Caveman" but leads "Cavewoman".
        if (leading_part(text, roles[i].name.m) || leading_part(text, roles[i].name.f) ||
            same_text(text, roles[i].filecode)) {
            return i;
        }
    }
    return random_or_none(text);
}

// Matches the English noun, not the adjective: "elf" is found and "elven" is not. No race begins
// with "r", so here a lone "r" falls through to the random choice.
int str2race(const char *text) {
    if (!text || !*text) {
        return ROLE_NONE;
    }
    for (int i = 0; i < NUM_RACES; ++i) {
        if (leading_part(text, races[i].noun) || same_text(text, races[i].filecode)) {
            return i;
        }
    }
    return random_or_none(text);
}

// Takes a leading part of the adjective or the file code, and searches only the first ROLE_GENDERS
// rows, the ones a hero may have.
int str2gend(const char *text) {
    if (!text || !*text) {
        return ROLE_NONE;
    }
    for (int i = 0; i < ROLE_GENDERS; ++i) {
        if (leading_part(text, genders[i].adj) || same_text(text, genders[i].filecode)) {
            return i;
        }
    }
    return random_or_none(text);
}

// Matches the adjective column, so "law" works as a part of "lawful", while the noun "balance" is
// not recognised.
int str2align(const char *text) {
    if (!text || !*text) {
        return ROLE_NONE;
    }
    for (int i = 0; i < ROLE_ALIGNS; ++i) {
        if (leading_part(text, aligns[i].adj) || same_text(text, aligns[i].filecode)) {
            return i;
        }
    }
    return random_or_none(text);
}

// ---- combinations

bool validrole(int role) {
    // The table has one blank row after the last role, and this range leaves it out. ROLE_NONE
    // fails too, which is how the tests below tell an open choice from a made one.
    return role >= 0 && role < NUM_ROLES;
}

namespace {

// Guards the use of a race as an index into races, with the blank end row refused. The callers
// below treat a failing index as "race not chosen".
bool validrace_index(int race) {
    return race >= 0 && race < NUM_RACES;
}

bool validgend_index(int gend) {
    return gend >= 0 && gend < ROLE_GENDERS;
}

bool validalign_index(int align) {
    return align >= 0 && align < ROLE_ALIGNS;
}

// Indexes the table directly, so the role must have passed validrole.
int role_mask(int role) {
    return roles[role].allow;
}

// One surviving bit in each of the three groups is enough. A mask without alignment bits, for
// example, describes a hero nobody can play, even if race and gender agree.
bool has_all_groups(int mask) {
    return (mask & ROLE_RACEMASK) && (mask & ROLE_GENDMASK) && (mask & ROLE_ALIGNMASK);
}

// Clearing the lowest set bit on each turn makes the loop run once per bit: 0x3000 becomes 0x2000,
// then 0, which counts 2.
int count_bits(int mask) {
    int n = 0;
    for (; mask; mask &= mask - 1) {
        ++n;
    }
    return n;
}

} // namespace

// Both indices must be real choices; an open one gives false, unlike in ok_race.
bool validrace(int role, int race) {
    if (!validrole(role) || !validrace_index(race)) {
        return false;
    }
    // The samurai's 0x300c and the human's 0x300f share 0x300c, which has bits in every group.
    // With the elf's 0x3016 only 0x3004 is left and the race bit is gone. The doppelganger's
    // 0x300b shares the human race bit but leaves 0x3008, with no alignment, so it fails as well.
    return has_all_groups(role_mask(role) & races[race].allow);
}

// Looks at the gender bits alone and does not ask whether role and race go together; validrace
// answers that. The valkyrie's 0x202e, for instance, carries a single gender bit, so one of the
// two genders is refused with any race.
bool validgend(int role, int race, int gend) {
    if (!validrole(role) || !validrace_index(race) || !validgend_index(gend)) {
        return false;
    }
    return (role_mask(role) & races[race].allow & genders[gend].allow) & ROLE_GENDMASK;
}

// The counterpart of validgend for the alignment bits. It needs a chosen role and race, so
// role_init settles those two before it calls this.
bool validalign(int role, int race, int align) {
    if (!validrole(role) || !validrace_index(race) || !validalign_index(align)) {
        return false;
    }
    return (role_mask(role) & races[race].allow & aligns[align].allow) & ROLE_ALIGNMASK;
}

int mrace2race(int species) {
    // The species is used as an index into mons below, so a number outside the table has to be
    // turned away first.
    if (species < 0 || species >= NUM_SPECIES) {
        return ROLE_NONE;
    }
    // Masks are shared (the doppelganger passes for human, the drow for an elf), so a species
    // is first of the race that is its own, then of the race its kind stands for (an elf-lord
    // is elven, a watchman human), and only then of a race whose mask its flags carry.
    for (int kind : {species, genus(species, 0)}) {
        // The outer loop runs over the whole table for the species itself before it tries its
        // genus, so an exact match in a late row beats a genus match in an early one.
        for (int i = 0; i < NUM_RACES; ++i) {
            if (races[i].malenum == kind || races[i].femalenum == kind) {
                return i;
            }
        }
    }
    // The lowest matching row wins here. A species that reaches this loop with the bit 0x8 gets
    // the doppelganger's row, which stands before the human's, so the exact and genus searches
    // must come first.
    for (int i = 0; i < NUM_RACES; ++i) {
        if (mons[species].flags2 & static_cast<uint32_t>(races[i].selfmask)) {
            return i;
        }
    }
    return ROLE_NONE;
}

namespace {

// A mask fails when a chosen gender or alignment shares no bit with it; otherwise it passes
// when it still allows some race, some gender and some alignment.
bool mask_fits(int mask, int gend, int align) {
    // An open gender or alignment skips its test and so puts no limit on the mask.
    if (validgend_index(gend) && !(mask & genders[gend].allow & ROLE_GENDMASK)) {
        return false;
    }
    if (validalign_index(align) && !(mask & aligns[align].allow & ROLE_ALIGNMASK)) {
        return false;
    }
    return has_all_groups(mask);
}

// The role must be valid, while race, gender and alignment may be open. An open race leaves the
// role's own mask whole, so the question becomes whether the role can be played with some race.
bool role_fits(int role, int race, int gend, int align) {
    int mask = role_mask(role);
    if (validrace_index(race)) {
        mask &= races[race].allow;
    }
    return mask_fits(mask, gend, align);
}

// The mirror of role_fits: the race must be valid and the role may be open. and-ing is symmetric,
// so for a chosen pair both give the same answer.
bool race_fits(int role, int race, int gend, int align) {
    int mask = races[race].allow;
    if (validrole(role)) {
        mask &= role_mask(role);
    }
    return mask_fits(mask, gend, align);
}

// Starts from the gender's bits and narrows them by whatever role and race are known. The answer
// does not depend on the alignment, because the two groups of bits do not limit each other.
bool gend_fits(int role, int race, int gend) {
    int mask = genders[gend].allow;
    if (validrole(role)) {
        mask &= role_mask(role);
    }
    if (validrace_index(race)) {
        mask &= races[race].allow;
    }
    return mask & ROLE_GENDMASK;
}

// Works like gend_fits on the alignment group: an open role or race leaves the mask as it is, and
// the gender has no part in the result.
bool align_fits(int role, int race, int align) {
    int mask = aligns[align].allow;
    if (validrole(role)) {
        mask &= role_mask(role);
    }
    if (validrace_index(race)) {
        mask &= races[race].allow;
    }
    return mask & ROLE_ALIGNMASK;
}

} // namespace

// With a chosen role this tests that role. With an open one it asks whether at least one role
// would suit the other choices, so false means they already contradict each other.
bool ok_role(int role, int race, int gend, int align) {
    if (validrole(role)) {
        return role_fits(role, race, gend, align);
    }
    for (int i = 0; i < NUM_ROLES; ++i) {
        if (role_fits(i, race, gend, align)) {
            return true;
        }
    }
    return false;
}

// Unlike validrace, this accepts open choices. The pick functions pass in one candidate at a time
// and so reach the first branch; a call with an open race searches the table.
bool ok_race(int role, int race, int gend, int align) {
    if (validrace_index(race)) {
        return race_fits(role, race, gend, align);
    }
    for (int i = 0; i < NUM_RACES; ++i) {
        if (race_fits(role, i, gend, align)) {
            return true;
        }
    }
    return false;
}

// A contradiction between role and race shows up here only if it removes the gender bits. Callers
// who need the pair itself checked have to use ok_race or validrace.
bool ok_gend(int role, int race, int gend, int align) {
    if (validgend_index(gend)) {
        return gend_fits(role, race, gend);
    }
    for (int i = 0; i < ROLE_GENDERS; ++i) {
        if (gend_fits(role, race, i)) {
            return true;
        }
    }
    return false;
}

// An open alignment passes when role and race still have one in common. A samurai doppelganger has
// none, since 0x300c and 0x300b share no alignment bit.
bool ok_align(int role, int race, int gend, int align) {
    if (validalign_index(align)) {
        return align_fits(role, race, align);
    }
    for (int i = 0; i < ROLE_ALIGNS; ++i) {
        if (align_fits(role, race, i)) {
            return true;
        }
    }
    return false;
}

// ---- random choices

int randrole() {
    return rn2(NUM_ROLES);
}

// Counts the races the role allows, draws a number and walks the table again to the race with that
// number. The same validrace test must be used in both walks or the number would point at the
// wrong row.
int randrace(int role) {
    int n = 0;
    for (int i = 0; i < NUM_RACES; ++i) {
        if (validrace(role, i)) {
            ++n;
        }
    }
    // rn2 needs a positive argument, so a role without a matching race, or an invalid role, is
    // handled before the draw. The race returned then need not suit the role.
    if (n == 0) {
        return rn2(NUM_RACES);
    }
    // An even draw from 0 to n-1: with three races rn2(300) gives 0 to 299, and the division makes
    // it 0, 1 or 2.
    int x = rn2(n * 100) / 100;
    for (int i = 0; i < NUM_RACES; ++i) {
        // x counts down only on races that pass, because && skips the decrement for the others.
        // With x = 1 the first valid race lowers it to 0 and the second is returned.
        if (validrace(role, i) && x-- == 0) {
            return i;
        }
    }
    return rn2(NUM_RACES);
}

// Same two walks as randrace, over the genders that role and race share. If they share none, any
// of the ROLE_GENDERS is drawn, so the result is a usable index but not proof of a valid
// combination.
int randgend(int role, int race) {
    int n = 0;
    for (int i = 0; i < ROLE_GENDERS; ++i) {
        if (validgend(role, race, i)) {
            ++n;
        }
    }
    if (n == 0) {
        return rn2(ROLE_GENDERS);
    }
    int x = rn2(n);
    for (int i = 0; i < ROLE_GENDERS; ++i) {
        if (validgend(role, race, i) && x-- == 0) {
            return i;
        }
    }
    return rn2(ROLE_GENDERS);
}

// Needs the race to be settled first: with an open race validalign refuses every alignment, and
// the draw is then made without regard to the role.
int randalign(int role, int race) {
    int n = 0;
    for (int i = 0; i < ROLE_ALIGNS; ++i) {
        if (validalign(role, race, i)) {
            ++n;
        }
    }
    if (n == 0) {
        return rn2(ROLE_ALIGNS);
    }
    int x = rn2(n);
    for (int i = 0; i < ROLE_ALIGNS; ++i) {
        if (validalign(role, race, i) && x-- == 0) {
            return i;
        }
    }
    return rn2(ROLE_ALIGNS);
}

namespace {

// The rn2(n)-th of the n choices that pass, or none when none pass or the pick is rigid
// and more than one does.
template <typename Pass> int pick_among(int count, int pickhow, Pass passes) {
    // The test runs twice for each candidate, so it has to give the same answer both times and
    // change nothing.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (passes(i)) {
            ++n;
        }
    }
    // Leaving before the draw also keeps rn2 from dividing by zero. PICK_RIGID accepts a result
    // only when it is forced; a forced pick still consumes one random number, since rn2(1) draws
    // too.
    if (n == 0 || (n > 1 && pickhow == PICK_RIGID)) {
        return ROLE_NONE;
    }
    int x = rn2(n);
    for (int i = 0; i < count; ++i) {
        if (passes(i) && x-- == 0) {
            return i;
        }
    }
    return ROLE_NONE;
}

} // namespace

// The candidate takes the place of the role while the other three choices may still be open.
// ROLE_NONE comes back when no role suits them, so the result must be checked before it is used as
// an index.
int pick_role(int race, int gend, int align, int pickhow) {
    return pick_among(NUM_ROLES, pickhow, [&](int i) { return ok_role(i, race, gend, align); });
}

int pick_race(int role, int gend, int align, int pickhow) {
    return pick_among(NUM_RACES, pickhow, [&](int i) { return ok_race(role, i, gend, align); });
}

int pick_gend(int role, int race, int align, int pickhow) {
    return pick_among(ROLE_GENDERS, pickhow, [&](int i) { return ok_gend(role, race, i, align); });
}

int pick_align(int role, int race, int gend, int pickhow) {
    return pick_among(ROLE_ALIGNS, pickhow, [&](int i) { return ok_align(role, race, gend, i); });
}

// Resolves a random role and then fills in what follows from the role without a real choice. For a
// samurai with the rest open, the human is the one race that fits and becomes init_race; that
// leaves one alignment, law; both genders remain, so the gender stays open.
void rigid_role_checks() {
    if (flags.init_role == ROLE_RANDOM) {
        flags.init_role =
            pick_role(flags.init_race, flags.init_gender, flags.init_align, PICK_RANDOM);
        // pick_role finds nothing when the other choices contradict every role. Any role is then
        // taken, and role_init later replaces the choices that do not suit it.
        if (flags.init_role < 0) {
            flags.init_role = randrole();
        }
    }
    // With no role there is nothing to derive the rest from, and rigid picks would close choices
    // the player has not been asked about.
    if (flags.init_role == ROLE_NONE) {
        return;
    }
    // Race, alignment and gender are settled in this order, and each pick sees the results before
    // it, so a forced race can in turn force the alignment. Only ROLE_NONE is filled; a choice
    // marked ROLE_RANDOM is left for later.
    if (flags.init_race == ROLE_NONE) {
        flags.init_race =
            pick_race(flags.init_role, flags.init_gender, flags.init_align, PICK_RIGID);
    }
    if (flags.init_align == ROLE_NONE) {
        flags.init_align =
            pick_align(flags.init_role, flags.init_race, flags.init_gender, PICK_RIGID);
    }
    if (flags.init_gender == ROLE_NONE) {
        flags.init_gender =
            pick_gend(flags.init_role, flags.init_race, flags.init_align, PICK_RIGID);
    }
}

// ---- the selection dialog's texts

namespace {

// Used whole when the caller's buffer cannot hold a description. It ends in the particle, as a
// built description does, so the same words can follow either.
const char NO_DESCRIPTION[] = "キャラクターの";
const char NO_QUESTION[] = "適当にキャラクターを選んでよいですか？[ynq] ";
const char PARTICLE[] = "の";

// Appends src to dst (of room size) when it fits whole; false when it does not.
bool append_whole(char *dst, std::size_t size, const char *src) {
    // The texts are multi-byte, so one cut at the end of the room could stop in the middle of a
    // character. dst must already be a terminated string, and it is unchanged when src does not
    // fit.
    std::size_t have = std::strlen(dst);
    std::size_t add = std::strlen(src);
    if (have + add + 1 > size) {
        return false;
    }
    std::memcpy(dst + have, src, add + 1);
    return true;
}

} // namespace

// Describes the choices made so far, in the order alignment, gender, race, role, and notes the
// open ones in pa and post_attribs. A lawful human priest of open gender gives "秩序の人間の僧侶/尼僧の" with
// pa.gend set. The result is either buf or a static text, so the caller must use the returned
// pointer.
char *root_plselection_prompt(char *buf, int buflen, int role, int race, int gend, int align) {
    static char fallback[sizeof NO_DESCRIPTION];
    // The fallback is handed out as writable memory, so it is filled afresh on each call in case
    // an earlier caller changed it.
    std::memcpy(fallback, NO_DESCRIPTION, sizeof NO_DESCRIPTION);
    if (!buf || buflen < 1) {
        return fallback;
    }
    // Reset only after the buffer check: a call without a usable buffer leaves the values of the
    // call before.
    post_attribs = 0;
    pa = {};

    // Counts what the race allows by itself, without the role. It is 0 for an open race, which the
    // test below handles separately.
    int aligncount = validrace_index(race) ? count_bits(races[race].allow & ROLE_ALIGNMASK) : 0;
    int gendercount = validrole(role) ? count_bits(role_mask(role) & ROLE_GENDMASK) : 0;

    // The pieces are built into a scratch text of its own, so a short buffer never holds a
    // half-made description.
    char work[256] = "";
    bool any = false;
    auto piece = [&](const char *text) {
        // The particle goes before every piece but the first; the one that ends the description is
        // added after the last piece.
        if (any) {
            append_whole(work, sizeof work, PARTICLE);
        }
        append_whole(work, sizeof work, text);
        any = true;
    };

    // A negative alignment, open or random, counts as still to be chosen. It is not listed when a
    // known race has a single alignment, as the lycanthrope does with 0x3201, or when role and
    // race do not go together.
    if (align >= 0) {
        if (align < NUM_ALIGNS) {
            piece(aligns[align].jnoun);
        }
    } else if (!validrace_index(race) || (ok_race(role, race, gend, align) && aligncount > 1)) {
        pa.align = true;
        ++post_attribs;
    }

    // With a known role the gender word appears only where it tells something: the role must allow
    // more than one gender and have no female name of its own in name.f.
    if (gend >= 0) {
        if (validrole(role)) {
            if (gendercount > 1 && !roles[role].name.f && gend < NUM_GENDERS) {
                piece(genders[gend].jname);
            }
        } else if (gend < NUM_GENDERS) {
            piece(genders[gend].jname);
        }
    } else if (!validrole(role) || gendercount > 1) {
        // Reached for an open gender unless the role leaves no choice. A valkyrie, with one gender
        // bit, is not asked about it.
        pa.gend = true;
        ++post_attribs;
    }

    if (race >= 0) {
        if (validrole(role)) {
            // A chosen race that does not suit the role is not named but counted as open, so the
            // player is offered the choice again.
            if (validrace_index(race) && ok_race(role, race, gend, align)) {
                piece(races[race].jnoun);
            } else {
                pa.race = true;
                ++post_attribs;
            }
        } else if (validrace_index(race)) {
            piece(races[race].jnoun);
        }
    } else {
        pa.race = true;
        ++post_attribs;
    }

    if (validrole(role)) {
        const role_name &j = roles[role].jname;
        // A settled or random gender gives a single form, the female one where it exists. An open
        // gender shows both, which in this table concerns the priest's row alone.
        if (gend != ROLE_NONE) {
            piece(gend == GEND_FEMALE && j.f ? j.f : j.m);
        } else if (j.f) {
            char both[96];
            std::snprintf(both, sizeof both, "%s/%s", j.m, j.f);
            piece(both);
        } else {
            piece(j.m);
        }
    } else if (role == ROLE_NONE) {
        pa.role = true;
        ++post_attribs;
    }

    // Without a race or a role the description would have no noun to end on, so the general word
    // for a character stands in.
    if (!validrace_index(race) && !validrole(role)) {
        piece("キャラクター");
    }
    append_whole(work, sizeof work, PARTICLE);

    // buf is written only when the whole description fits. On the fallback pa and post_attribs are
    // already filled in, and build_plselection_prompt relies on that.
    if (std::strlen(work) + 1 > static_cast<std::size_t>(buflen)) {
        return fallback;
    }
    std::memcpy(buf, work, std::strlen(work) + 1);
    return buf;
}

// Builds the whole question: description, list of open attributes, then the request. For a lawful
// female priest with only the race open it reads "秩序の尼僧の種族を適当に選んでよろしいですか？[ynq] ". Below 128 bytes
// a fixed question is returned instead and buf is not touched.
char *build_plselection_prompt(char *buf, int buflen, int role, int race, int gend, int align) {
    static char fallback[sizeof NO_QUESTION];
    std::memcpy(fallback, NO_QUESTION, sizeof NO_QUESTION);
    if (!buf || buflen < 128) {
        return fallback;
    }
    std::size_t size = static_cast<std::size_t>(buflen);
    const char *desc = root_plselection_prompt(buf, buflen, role, race, gend, align);
    // A different pointer means the description did not fit and buf holds nothing yet. The short
    // text has to be copied in before anything is appended.
    if (desc != buf) {
        std::snprintf(buf, size, "%s", desc);
    }
    bool first = true;
    // Adds a name for an open attribute, with a comma before each one after the first. first is
    // shared by the four calls below, which therefore also fix the order of the list.
    auto open = [&](bool is_open, const char *name) {
        if (!is_open) {
            return;
        }
        if (!first) {
            append_whole(buf, size, "，");
        }
        append_whole(buf, size, name);
        first = false;
    };
    if (post_attribs) {
        open(pa.race, "種族");
        open(pa.role, "職業");
        open(pa.gend, "性別");
        open(pa.align, "属性");
    }
    append_whole(buf, size, "を適当に選んでよろしいですか？[ynq] ");
    return buf;
}

// ---- settling a game's choices

void plnamesuffix() {
    // Repeats until a name is left. "-wiz" sets the role but leaves plname empty, so the player is
    // asked, and the answer goes through the same splitting because it may carry words of its own.
    for (;;) {
        char *dash = std::strchr(plname, '-');
        if (dash) {
            *dash = '\0';
            char *word = dash + 1;
            // Walks the words after the first dash: "Ann-wiz-elf" leaves "Ann" and sets Wizard and
            // elf. An unknown or empty word is dropped, so "Jean-Luc" becomes "Jean". When two
            // words set the same choice, the later one holds.
            while (word) {
                char *next = std::strchr(word, '-');
                if (next) {
                    *next++ = '\0';
                }
                int i;
                // The order decides words that fit several tables: "f" is a Flame Mage, and it
                // takes "fem" to mean female. "*" is caught here as well, so in a name it asks for
                // a random role and not for a random race.
                if ((i = str2role(word)) != ROLE_NONE) {
                    flags.init_role = i;
                } else if ((i = str2race(word)) != ROLE_NONE) {
                    flags.init_race = i;
                } else if ((i = str2gend(word)) != ROLE_NONE) {
                    flags.init_gender = i;
                } else if ((i = str2align(word)) != ROLE_NONE) {
                    flags.init_align = i;
                }
                word = next;
            }
        }
        if (plname[0]) {
            break;
        }
        win_askname();
    }
    for (char *p = plname; *p; ++p) {
        if (*p == ',') {
            *p = ' ';
        }
    }
}

namespace {

// The quest's people serve the hero's god: leader and guardians are peaceful and take the
// hero's alignment; the nemesis is the hero's sworn enemy.
void set_quest_species(int align_value) {
    // Law gives 3, balance 0 and chaos -3. The alignment must be one a hero can have, since three
    // times the unaligned row's -128 does not fit in 8 bits.
    std::int8_t qalign = static_cast<std::int8_t>(3 * align_value);
    // A role may lack one of these people, marked by NON_PM, and that must not be used as an
    // index. The changes go straight into the mons table for the rest of the run, and nothing here
    // puts the old values back.
    if (urole.ldrnum >= 0) {
        species &pm = mons[urole.ldrnum];
        pm.sound = SOUND_LEADER;
        pm.flags2 |= NATURE_PEACEFUL;
        pm.flags3 |= HABIT_STAYS_CLOSE;
        pm.alignment = qalign;
    }
    if (urole.guardnum >= 0) {
        species &pm = mons[urole.guardnum];
        pm.flags2 |= NATURE_PEACEFUL;
        pm.alignment = qalign;
    }
    if (urole.neminum >= 0) {
        // The flags cannot be fixed in the species table, because one species can play both parts:
        // the Master of Thieves leads the Rogue's quest and is the Tourist's nemesis. Peaceful is
        // taken away before hostile is set, so the two do not stand together.
        species &pm = mons[urole.neminum];
        pm.sound = SOUND_NEMESIS;
        pm.flags2 &= ~NATURE_PEACEFUL;
        pm.flags2 |= (NATURE_EXTRA_NASTY | NATURE_FOLLOWS | NATURE_HOSTILE);
        pm.flags3 |= (HABIT_COVETS_QUEST_ARTIFACT | HABIT_WAITS_FOR_HERO);
    }
}

} // namespace

// Settles role, race, gender and alignment in that order, because each test needs the choices
// before it. An index that is still open or does not fit is replaced, so afterwards the four index
// their tables and urole and urace are real rows.
void role_init() {
    // Comes first because words behind the player's name can set any of the four choices tested
    // below.
    plnamesuffix();

    if (!validrole(flags.init_role)) {
        // The text in pl_character is the second source for the role. An unknown or empty text and
        // a request for a random one are all negative and lead to the same draw.
        flags.init_role = str2role(pl_character);
        if (flags.init_role < 0) {
            flags.init_role = randrole();
        }
    }
    // Replaces whatever was typed by the full English name, so "wiz" becomes "Wizard". The male
    // name is stored for either gender.
    std::snprintf(pl_character, sizeof pl_character, "%s", roles[flags.init_role].name.m);

    int role = flags.init_role;
    if (!validrace(role, flags.init_race)) {
        flags.init_race = randrace(role);
    }
    int race = flags.init_race;

    // The flip is made only while pantheon_role is unset, a state the end of this function closes.
    // With two values, negation is enough: a valkyrie with female at 0 fails validgend and gets 1.
    if (flags.pantheon_role == ROLE_NONE && !validgend(role, race, flags.female)) {
        flags.female = !flags.female;
    }
    // Falls back on flags.female, so that flag must have been corrected just before.
    if (!validgend(role, race, flags.init_gender)) {
        flags.init_gender = flags.female;
    }
    if (!validalign(role, race, flags.init_align)) {
        flags.init_align = randalign(role, race);
    }

    // Copies, not references: the gods filled in below change urole and leave the roles table
    // intact. The quest set-up reads its species numbers from urole, so it has to come after this.
    urole = roles[role];
    urace = races[race];

    set_quest_species(aligns[flags.init_align].value);

    // A role with gods of its own is its own pantheon. The priest's row has none, so roles are
    // drawn until one with gods turns up; as the other roles all have them, the loop ends. The
    // result stays in flags, and a later call with it set keeps the same gods.
    if (!validrole(flags.pantheon_role)) {
        flags.pantheon_role = role;
        while (!roles[flags.pantheon_role].lgod) {
            flags.pantheon_role = randrole();
        }
    }
    // The three gods are taken together from one row, so a priest gets a matching set instead of a
    // mixture.
    if (!urole.lgod) {
        const role_record &pantheon = roles[flags.pantheon_role];
        urole.lgod = pantheon.lgod;
        urole.ngod = pantheon.ngod;
        urole.cgod = pantheon.cgod;
    }
}

namespace {

// One buffer for every greeting. The pointer that Hello or Goodbye returns is good until the next
// call of either, so a caller who needs both texts must copy the first.
char greeting[128];

// The role's word, with the player's name or (without it) the part before the name.
const char *fill_greeting(const char *format, int with_name) {
    if (with_name) {
        // The format is used as it stands, so it may hold one %s and no other conversion. A long
        // name is cut at the end of the buffer.
        std::snprintf(greeting, sizeof greeting, format, plname);
    } else {
        // Cuts the text just before %s, so one format serves both uses: "よくぞ参った%sよ" without the
        // name gives "よくぞ参った". The length is in bytes, and the cut falls between characters
        // because %s starts there.
        const char *at = std::strstr(format, "%s");
        int len = at ? static_cast<int>(at - format) : static_cast<int>(std::strlen(format));
        std::snprintf(greeting, sizeof greeting, "%.*s", len, format);
    }
    return greeting;
}

} // namespace

const char *Hello(int with_name) {
    // malenum serves as the key of the role, also for a female hero, since each role row fills it
    // in. Before role_init has copied a row it is NON_PM, and the general greeting is used.
    switch (urole.malenum) {
    case PM_KNIGHT:
        return fill_greeting("よくぞ參った%sよ", with_name);
    case PM_SAMURAI:
        return fill_greeting("よくぞ参られた%sよ", with_name);
    case PM_TOURIST:
        return fill_greeting("アローハ%s", with_name);
    case PM_VALKYRIE:
        return fill_greeting("魂の守護者%sよ", with_name);
    default:
        return fill_greeting("ようこそ%s", with_name);
    }
}

const char *Goodbye(int with_name) {
    switch (urole.malenum) {
    case PM_KNIGHT:
        // The knight's format names the knight before the %s, so cutting it there would leave
        // "さらば敬虔なる騎士の". Without a name the farewell stops earlier, and the caller can put its own
        // word after it.
        if (!with_name) {
            std::snprintf(greeting, sizeof greeting, "%s", "さらば敬虔なる");
            return greeting;
        }
        return fill_greeting("さらば敬虔なる騎士の%sよ", with_name);
    case PM_SAMURAI:
        return fill_greeting("さらば武士道を志す%sよ", with_name);
    case PM_TOURIST:
        return fill_greeting("アローハ%s", with_name);
    case PM_VALKYRIE:
        return fill_greeting("さらば魂の守護者%sよ", with_name);
    default:
        return fill_greeting("さようなら%s", with_name);
    }
}
