// The rows of the translation table in their kind groups; the table's order decides which row
// a lookup meets first. Data only: the hash chains are linked from it when the program is built.
#include "display/jtrns.h"

namespace {

// Row order is part of the meaning here. Rows are linked by index and a later row is reached
// before an earlier one in the same chain, so moving a row can change which of two equal texts is
// met first. Equal texts do occur: "orc" is row 138 with kind '@' and row 1796 with kind 'S'. An
// added row needs JTRNS_ROWS raised and the count of its kind below raised with it; with too many
// rows for the bound the array does not compile. Inserting in the middle also shifts the index
// noted beside each later row.
constexpr translation_source jtrns_source[JTRNS_ROWS] = {
    {'@', "player", "あなた"},                                                       // 0
    {'@', "giant ant", "巨大蟻"},                                                    // 1
    {'@', "killer bee", "殺人蜂"},                                                   // 2
    {'@', "soldier ant", "兵隊蟻"},                                                  // 3
    {'@', "fire ant", "火蟻"},                                                       // 4
    {'@', "giant beetle", "巨大甲虫"},                                               // 5
    {'@', "queen bee", "女王蜂"},                                                    // 6
    {'@', "snow ant", "雪蟻"},                                                       // 7
    {'@', "tsetse fly", "ツェツェ蝿"},                                               // 8
    {'@', "giant wasp", "巨大スズメバチ"},                                           // 9
    {'@', "black wasp", "黒スズメバチ"},                                             // 10
    {'@', "army ant", "軍隊蟻"},                                                     // 11
    {'@', "spitting beetle", "唾吐き甲虫"},                                          // 12
    {'@', "assassin bug", "サシガメ"},                                               // 13
    {'@', "killer beetle", "殺人甲虫"},                                              // 14
    {'@', "giant tick", "巨大ダニ"},                                                 // 15
    {'@', "giant flea", "巨大ノミ"},                                                 // 16
    {'@', "giant louse", "巨大シラミ"},                                              // 17
    {'@', "migo drone", "ミ＝ゴの働き手"},                                           // 18
    {'@', "yellow jacket", "黄スズメバチ"},                                          // 19
    {'@', "migo warrior", "ミ＝ゴの戦士"},                                           // 20
    {'@', "migo queen", "ミ＝ゴの女王"},                                             // 21
    {'@', "acid blob", "アシッドブロブ"},                                            // 22
    {'@', "quivering blob", "震えるブロブ"},                                         // 23
    {'@', "gelatinous cube", "ゼラチンキューブ"},                                    // 24
    {'@', "jiggling blob", "揺れるブロブ"},                                          // 25
    {'@', "lava blob", "溶岩ブロブ"},                                                // 26
    {'@', "burbling blob", "ごぼごぼブロブ"},                                        // 27
    {'@', "static blob", "帯電ブロブ"},                                              // 28
    {'@', "chickatrice", "ひよこトリス"},                                            // 29
    {'@', "cockatrice", "コカトリス"},                                               // 30
    {'@', "pyrolisk", "パイロリスク"},                                               // 31
    {'@', "chicken", "鶏"},                                                          // 32
    {'@', "cockatoo", "バタンインコ"},                                               // 33
    {'@', "parrot", "オウム"},                                                       // 34
    {'@', "jackal", "ジャッカル"},                                                   // 35
    {'@', "fox", "狐"},                                                              // 36
    {'@', "coyote", "コヨーテ"},                                                     // 37
    {'@', "werejackal", "ジャッカル男"},                                             // 38
    {'@', "little dog", "子犬"},                                                     // 39
    {'@', "dog", "犬"},                                                              // 40
    {'@', "large dog", "大型犬"},                                                    // 41
    {'@', "wolf", "狼"},                                                             // 42
    {'@', "werewolf", "狼男"},                                                       // 43
    {'@', "warg", "ワーグ"},                                                         // 44
    {'@', "winter wolf", "冬狼"},                                                    // 45
    {'@', "winter wolf cub", "冬狼の子"},                                            // 46
    {'@', "hell hound pup", "地獄の子犬"},                                           // 47
    {'@', "hell hound", "地獄の猟犬"},                                               // 48
    {'@', "Cerberus", "ケルベロス"},                                                 // 49
    {'@', "pit bull", "闘犬"},                                                       // 50
    {'@', "death dog", "死の犬"},                                                    // 51
    {'@', "dingo", "ディンゴ"},                                                      // 52
    {'@', "rabid wolf", "狂狼"},                                                     // 53
    {'@', "wolverine", "クズリ"},                                                    // 54
    {'@', "shadow wolf", "影狼"},                                                    // 55
    {'@', "mist wolf", "霧狼"},                                                      // 56
    {'@', "dingo puppy", "ディンゴの子"},                                            // 57
    {'@', "large dingo", "大ディンゴ"},                                              // 58
    {'@', "gas spore", "ガスの胞子"},                                                // 59
    {'@', "floating eye", "浮遊眼"},                                                 // 60
    {'@', "freezing sphere", "凍てつく球体"},                                        // 61
    {'@', "flaming sphere", "燃えさかる球体"},                                       // 62
    {'@', "shocking sphere", "放電する球体"},                                        // 63
    {'@', "glowing eye", "輝く眼"},                                                  // 64
    {'@', "blinking eye", "またたく眼"},                                             // 65
    {'@', "bloodshot eye", "血走った眼"},                                            // 66
    {'@', "kitten", "子猫"},                                                         // 67
    {'@', "housecat", "猫"},                                                         // 68
    {'@', "jaguar", "ジャガー"},                                                     // 69
    {'@', "lynx", "山猫"},                                                           // 70
    {'@', "large cat", "大きな猫"},                                                  // 71
    {'@', "tiger", "虎"},                                                            // 72
    {'@', "panther", "豹"},                                                          // 73
    {'@', "werepanther", "豹男"},                                                    // 74
    {'@', "caterwaul", "わめき猫"},                                                  // 75
    {'@', "weretiger", "虎男"},                                                      // 76
    {'@', "sabre-toothed cat", "剣歯虎"},                                            // 77
    {'@', "kamadan", "カマダン"},                                                    // 78
    {'@', "displacer beast", "ディスプレイサービースト"},                            // 79
    {'@', "hellcat", "地獄猫"},                                                      // 80
    {'@', "gremlin", "グレムリン"},                                                  // 81
    {'@', "gargoyle", "ガーゴイル"},                                                 // 82
    {'@', "winged gargoyle", "翼のあるガーゴイル"},                                  // 83
    {'@', "jermlaine", "ジャームレイン"},                                            // 84
    {'@', "galltrit", "ゴールトリット"},                                             // 85
    {'@', "statue gargoyle", "石像ガーゴイル"},                                      // 86
    {'@', "hobbit", "ホビット"},                                                     // 87
    {'@', "dwarf", "ドワーフ"},                                                      // 88
    {'@', "bugbear", "バグベア"},                                                    // 89
    {'@', "dwarf lord", "ドワーフの君主"},                                           // 90
    {'@', "dwarf king", "ドワーフの王"},                                             // 91
    {'@', "mind flayer", "マインドフレイヤー"},                                      // 92
    {'@', "master mind flayer", "マスターマインドフレイヤー"},                       // 93
    {'@', "dwarf thief", "ドワーフの盗賊"},                                          // 94
    {'@', "duergar", "デュエルガル"},                                                // 95
    {'@', "deep one", "深きもの"},                                                   // 96
    {'@', "deeper one", "より深きもの"},                                             // 97
    {'@', "deepest one", "最も深きもの"},                                            // 98
    {'@', "manes", "マーネス"},                                                      // 99
    {'@', "homunculus", "ホムンクルス"},                                             // 100
    {'@', "imp", "インプ"},                                                          // 101
    {'@', "lemure", "レムレース"},                                                   // 102
    {'@', "quasit", "クァジット"},                                                   // 103
    {'@', "tengu", "天狗"},                                                          // 104
    {'@', "dretch", "ドレッチ"},                                                     // 105
    {'@', "rutterkin", "ラッターキン"},                                              // 106
    {'@', "nupperibo", "ヌッペリボー"},                                              // 107
    {'@', "blood imp", "血のインプ"},                                                // 108
    {'@', "blue jelly", "青いゼリー"},                                               // 109
    {'@', "spotted jelly", "まだらのゼリー"},                                        // 110
    {'@', "ochre jelly", "黄土色のゼリー"},                                          // 111
    {'@', "clear jelly", "透き通ったゼリー"},                                        // 112
    {'@', "orange jelly", "オレンジ色のゼリー"},                                     // 113
    {'@', "yellow jelly", "黄色いゼリー"},                                           // 114
    {'@', "rancid jelly", "悪臭ゼリー"},                                             // 115
    {'@', "kobold", "コボルド"},                                                     // 116
    {'@', "large kobold", "大コボルド"},                                             // 117
    {'@', "kobold lord", "コボルドの君主"},                                          // 118
    {'@', "kobold shaman", "コボルドのシャーマン"},                                  // 119
    {'@', "swamp kobold", "沼コボルド"},                                             // 120
    {'@', "rock kobold", "岩コボルド"},                                              // 121
    {'@', "kobold warrior", "コボルドの戦士"},                                       // 122
    {'@', "Kroo the Kobold King", "コボルド王クルー"},                               // 123
    {'@', "leprechaun", "レプラコーン"},                                             // 124
    {'@', "leprechaun wizard", "レプラコーンの魔法使い"},                            // 125
    {'@', "small mimic", "小さなミミック"},                                          // 126
    {'@', "large mimic", "大きなミミック"},                                          // 127
    {'@', "giant mimic", "巨大ミミック"},                                            // 128
    {'@', "wood nymph", "森のニンフ"},                                               // 129
    {'@', "water nymph", "水のニンフ"},                                              // 130
    {'@', "mountain nymph", "山のニンフ"},                                           // 131
    {'@', "pixie", "ピクシー"},                                                      // 132
    {'@', "brownie", "ブラウニー"},                                                  // 133
    {'@', "quickling", "クイックリング"},                                            // 134
    {'@', "Aphrodite", "アフロディーテ"},                                            // 135
    {'@', "goblin", "ゴブリン"},                                                     // 136
    {'@', "hobgoblin", "ホブゴブリン"},                                              // 137
    {'@', "orc", "オーク"},                                                          // 138
    {'@', "hill orc", "丘オーク"},                                                   // 139
    {'@', "Mordor orc", "モルドールオーク"},                                         // 140
    {'@', "Uruk-hai", "ウルク・ハイ"},                                               // 141
    {'@', "orc shaman", "オークのシャーマン"},                                       // 142
    {'@', "orc-captain", "オークの隊長"},                                            // 143
    {'@', "war orc", "戦オーク"},                                                    // 144
    {'@', "great orc", "大オーク"},                                                  // 145
    {'@', "snow orc", "雪オーク"},                                                   // 146
    {'@', "demon orc", "悪魔オーク"},                                                // 147
    {'@', "Grund the Orc King", "オーク王グルンド"},                                 // 148
    {'@', "rock piercer", "岩の穿孔虫"},                                             // 149
    {'@', "iron piercer", "鉄の穿孔虫"},                                             // 150
    {'@', "glass piercer", "ガラスの穿孔虫"},                                        // 151
    {'@', "rothe", "ロス"},                                                          // 152
    {'@', "mumak", "ムーマク"},                                                      // 153
    {'@', "leocrotta", "レウクロッタ"},                                              // 154
    {'@', "wumpus", "ワンパス"},                                                     // 155
    {'@', "titanothere", "ティタノテリウム"},                                        // 156
    {'@', "baluchitherium", "バルキテリウム"},                                       // 157
    {'@', "mastodon", "マストドン"},                                                 // 158
    {'@', "giant badger", "巨大アナグマ"},                                           // 159
    {'@', "scramper", "スクランパー"},                                               // 160
    {'@', "squealer", "スクイーラー"},                                               // 161
    {'@', "mangler", "マングラー"},                                                  // 162
    {'@', "juggernaut", "ジャガーノート"},                                           // 163
    {'@', "catoblepas", "カトブレパス"},                                             // 164
    {'@', "lamb", "子羊"},                                                           // 165
    {'@', "sheep", "羊"},                                                            // 166
    {'@', "goat", "山羊"},                                                           // 167
    {'@', "cow", "牛"},                                                              // 168
    {'@', "bull", "雄牛"},                                                           // 169
    {'@', "Jumbo the Elephant", "象のジャンボ"},                                     // 170
    {'@', "sewer rat", "ドブネズミ"},                                                // 171
    {'@', "giant rat", "巨大ネズミ"},                                                // 172
    {'@', "rabid rat", "狂ネズミ"},                                                  // 173
    {'@', "rat", "ネズミ"},                                                          // 174
    {'@', "wererat", "ねずみ男"},                                                    // 175
    {'@', "rock mole", "岩モグラ"},                                                  // 176
    {'@', "woodchuck", "ウッドチャック"},                                            // 177
    {'@', "rabbit", "兎"},                                                           // 178
    {'@', "black rat", "クマネズミ"},                                                // 179
    {'@', "rabid rabbit", "狂兎"},                                                   // 180
    {'@', "pack rat", "モリネズミ"},                                                 // 181
    {'@', "hellrat", "地獄ネズミ"},                                                  // 182
    {'@', "the Rat King", "ネズミの王"},                                             // 183
    {'@', "cave spider", "洞窟蜘蛛"},                                                // 184
    {'@', "centipede", "ムカデ"},                                                    // 185
    {'@', "giant spider", "巨大蜘蛛"},                                               // 186
    {'@', "scorpion", "サソリ"},                                                     // 187
    {'@', "spider", "蜘蛛"},                                                         // 188
    {'@', "recluse spider", "ドクイトグモ"},                                         // 189
    {'@', "barking spider", "吠え蜘蛛"},                                             // 190
    {'@', "carrion crawler", "キャリオンクローラー"},                                // 191
    {'@', "nickelpede", "ニッケルピード"},                                           // 192
    {'@', "giant scorpion", "巨大サソリ"},                                           // 193
    {'@', "phase spider", "位相蜘蛛"},                                               // 194
    {'@', "werespider", "蜘蛛男"},                                                   // 195
    {'@', "Girtab", "ギルタブ"},                                                     // 196
    {'@', "Shelob", "シェロブ"},                                                     // 197
    {'@', "lurker above", "天井に潜むもの"},                                         // 198
    {'@', "trapper", "トラッパー"},                                                  // 199
    {'@', "white unicorn", "白いユニコーン"},                                        // 200
    {'@', "gray unicorn", "灰色のユニコーン"},                                       // 201
    {'@', "black unicorn", "黒いユニコーン"},                                        // 202
    {'@', "pony", "子馬"},                                                           // 203
    {'@', "horse", "馬"},                                                            // 204
    {'@', "warhorse", "軍馬"},                                                       // 205
    {'@', "Pegasus", "ペガサス"},                                                    // 206
    {'@', "fog cloud", "霧の雲"},                                                    // 207
    {'@', "dust vortex", "塵の渦"},                                                  // 208
    {'@', "ice vortex", "氷の渦"},                                                   // 209
    {'@', "energy vortex", "エネルギーの渦"},                                        // 210
    {'@', "steam vortex", "蒸気の渦"},                                               // 211
    {'@', "fire vortex", "炎の渦"},                                                  // 212
    {'@', "baby long worm", "ロングワームの子"},                                     // 213
    {'@', "baby purple worm", "紫ワームの子"},                                       // 214
    {'@', "long worm", "ロングワーム"},                                              // 215
    {'@', "purple worm", "紫ワーム"},                                                // 216
    {'@', "dung worm", "糞虫"},                                                      // 217
    {'@', "acid worm", "酸ワーム"},                                                  // 218
    {'@', "tunnel worm", "トンネルワーム"},                                          // 219
    {'@', "larva", "幼虫"},                                                          // 220
    {'@', "maggot", "ウジ"},                                                         // 221
    {'@', "bloodworm", "血吸い虫"},                                                  // 222
    {'@', "rot worm", "腐れ虫"},                                                     // 223
    {'@', "long worm tail", "ロングワームの尻尾"},                                   // 224
    {'@', "grid bug", "グリッドバグ"},                                               // 225
    {'@', "xan", "ザン"},                                                            // 226
    {'@', "arc bug", "アークバグ"},                                                  // 227
    {'@', "spark bug", "スパークバグ"},                                              // 228
    {'@', "lightning bug", "ライトニングバグ"},                                      // 229
    {'@', "yellow light", "黄色い光"},                                               // 230
    {'@', "black light", "黒い光"},                                                  // 231
    {'@', "echidna", "ハリモグラ"},                                                  // 232
    {'@', "platypus", "カモノハシ"},                                                 // 233
    {'@', "koala", "コアラ"},                                                        // 234
    {'@', "wombat", "ウォンバット"},                                                 // 235
    {'@', "Tasmanian devil", "タスマニアデビル"},                                    // 236
    {'@', "wallaby", "ワラビー"},                                                    // 237
    {'@', "wallaroo", "ワラルー"},                                                   // 238
    {'@', "kangaroo", "カンガルー"},                                                 // 239
    {'@', "couatl", "クアトル"},                                                     // 240
    {'@', "Aleax", "アレックス"},                                                    // 241
    {'@', "Angel", "天使"},                                                          // 242
    {'@', "ki-rin", "麒麟"},                                                         // 243
    {'@', "Archon", "アルコン"},                                                     // 244
    {'@', "movanic deva", "モヴァニック・デーヴァ"},                                 // 245
    {'@', "monadic deva", "モナディック・デーヴァ"},                                 // 246
    {'@', "astral deva", "アストラル・デーヴァ"},                                    // 247
    {'@', "Planetar", "プラネター"},                                                 // 248
    {'@', "Solar", "ソーラー"},                                                      // 249
    {'@', "bat", "蝙蝠"},                                                            // 250
    {'@', "giant bat", "巨大蝙蝠"},                                                  // 251
    {'@', "raven", "大鴉"},                                                          // 252
    {'@', "vampire bat", "吸血蝙蝠"},                                                // 253
    {'@', "hellbat", "地獄蝙蝠"},                                                    // 254
    {'@', "mongbat", "モングバット"},                                                // 255
    {'@', "harpy", "ハーピー"},                                                      // 256
    {'@', "rhumbat", "ラムバット"},                                                  // 257
    {'@', "athol", "アソール"},                                                      // 258
    {'@', "mobat", "モバット"},                                                      // 259
    {'@', "byakhee", "ビヤーキー"},                                                  // 260
    {'@', "nightgaunt", "夜鬼"},                                                     // 261
    {'@', "plains centaur", "平原のケンタウロス"},                                   // 262
    {'@', "forest centaur", "森のケンタウロス"},                                     // 263
    {'@', "mountain centaur", "山のケンタウロス"},                                   // 264
    {'@', "baby gray dragon", "灰色ドラゴンの子"},                                   // 265
    {'@', "baby silver dragon", "銀色ドラゴンの子"},                                 // 266
    {'@', "baby red dragon", "赤ドラゴンの子"},                                      // 267
    {'@', "baby white dragon", "白ドラゴンの子"},                                    // 268
    {'@', "baby orange dragon", "オレンジドラゴンの子"},                             // 269
    {'@', "baby black dragon", "黒ドラゴンの子"},                                    // 270
    {'@', "baby blue dragon", "青ドラゴンの子"},                                     // 271
    {'@', "baby green dragon", "緑ドラゴンの子"},                                    // 272
    {'@', "baby yellow dragon", "黄色ドラゴンの子"},                                 // 273
    {'@', "gray dragon", "灰色ドラゴン"},                                            // 274
    {'@', "silver dragon", "銀色ドラゴン"},                                          // 275
    {'@', "red dragon", "赤ドラゴン"},                                               // 276
    {'@', "white dragon", "白ドラゴン"},                                             // 277
    {'@', "orange dragon", "オレンジドラゴン"},                                      // 278
    {'@', "black dragon", "黒ドラゴン"},                                             // 279
    {'@', "blue dragon", "青ドラゴン"},                                              // 280
    {'@', "green dragon", "緑ドラゴン"},                                             // 281
    {'@', "yellow dragon", "黄色ドラゴン"},                                          // 282
    {'@', "baby shimmering dragon", "虹色ドラゴンの子"},                             // 283
    {'@', "baby deep dragon", "深淵ドラゴンの子"},                                   // 284
    {'@', "shimmering dragon", "虹色ドラゴン"},                                      // 285
    {'@', "deep dragon", "深淵ドラゴン"},                                            // 286
    {'@', "wyvern", "ワイバーン"},                                                   // 287
    {'@', "hydra", "ヒドラ"},                                                        // 288
    {'@', "stalker", "ストーカー"},                                                  // 289
    {'@', "air elemental", "大気の精霊"},                                            // 290
    {'@', "fire elemental", "炎の精霊"},                                             // 291
    {'@', "earth elemental", "大地の精霊"},                                          // 292
    {'@', "water elemental", "水の精霊"},                                            // 293
    {'@', "lichen", "地衣類"},                                                       // 294
    {'@', "brown mold", "茶色カビ"},                                                 // 295
    {'@', "yellow mold", "黄色カビ"},                                                // 296
    {'@', "green mold", "緑色カビ"},                                                 // 297
    {'@', "red mold", "赤色カビ"},                                                   // 298
    {'@', "shrieker", "叫びキノコ"},                                                 // 299
    {'@', "violet fungus", "紫キノコ"},                                              // 300
    {'@', "disgusting mold", "不快なカビ"},                                          // 301
    {'@', "black mold", "黒カビ"},                                                   // 302
    {'@', "gnome", "ノーム"},                                                        // 303
    {'@', "gnome lord", "ノームの君主"},                                             // 304
    {'@', "gnomish wizard", "ノームの魔法使い"},                                     // 305
    {'@', "gnome king", "ノームの王"},                                               // 306
    {'@', "gnome thief", "ノームの盗賊"},                                            // 307
    {'@', "deep gnome", "深きノーム"},                                               // 308
    {'@', "gnome warrior", "ノームの戦士"},                                          // 309
    {'@', "Ruggo the Gnome King", "ノーム王ルゴ"},                                   // 310
    {'@', "gnoll", "ノール"},                                                        // 311
    {'@', "gnoll warrior", "ノールの戦士"},                                          // 312
    {'@', "gnoll chieftain", "ノールの族長"},                                        // 313
    {'@', "gnoll shaman", "ノールのシャーマン"},                                     // 314
    {'@', "giant", "巨人"},                                                          // 315
    {'@', "stone giant", "石の巨人"},                                                // 316
    {'@', "hill giant", "丘の巨人"},                                                 // 317
    {'@', "fire giant", "炎の巨人"},                                                 // 318
    {'@', "frost giant", "霜の巨人"},                                                // 319
    {'@', "storm giant", "嵐の巨人"},                                                // 320
    {'@', "ettin", "エティン"},                                                      // 321
    {'@', "titan", "タイタン"},                                                      // 322
    {'@', "minotaur", "ミノタウロス"},                                               // 323
    {'@', "the Largest Giant", "最大の巨人"},                                        // 324
    {'@', "Father Dagon", "父なるダゴン"},                                           // 325
    {'@', "Mother Hydra", "母なるヒュドラ"},                                         // 326
    {'@', "jabberwock", "ジャバウォック"},                                           // 327
    {'@', "vorpal jabberwock", "ヴォーパル・ジャバウォック"},                        // 328
    {'@', "Keystone Kop", "キーストーン警官"},                                       // 329
    {'@', "Kop Sergeant", "警官軍曹"},                                               // 330
    {'@', "Kop Lieutenant", "警官中尉"},                                             // 331
    {'@', "Kop Kaptain", "警官大尉"},                                                // 332
    {'@', "lich", "リッチ"},                                                         // 333
    {'@', "demilich", "デミリッチ"},                                                 // 334
    {'@', "master lich", "マスターリッチ"},                                          // 335
    {'@', "arch-lich", "アーチリッチ"},                                              // 336
    {'@', "kobold mummy", "コボルドのミイラ"},                                       // 337
    {'@', "gnome mummy", "ノームのミイラ"},                                          // 338
    {'@', "orc mummy", "オークのミイラ"},                                            // 339
    {'@', "dwarf mummy", "ドワーフのミイラ"},                                        // 340
    {'@', "elf mummy", "エルフのミイラ"},                                            // 341
    {'@', "human mummy", "人間のミイラ"},                                            // 342
    {'@', "ettin mummy", "エティンのミイラ"},                                        // 343
    {'@', "giant mummy", "巨人のミイラ"},                                            // 344
    {'@', "troll mummy", "トロルのミイラ"},                                          // 345
    {'@', "red naga hatchling", "赤ナーガの子"},                                     // 346
    {'@', "black naga hatchling", "黒ナーガの子"},                                   // 347
    {'@', "golden naga hatchling", "金ナーガの子"},                                  // 348
    {'@', "guardian naga hatchling", "守護ナーガの子"},                              // 349
    {'@', "red naga", "赤ナーガ"},                                                   // 350
    {'@', "black naga", "黒ナーガ"},                                                 // 351
    {'@', "golden naga", "金ナーガ"},                                                // 352
    {'@', "guardian naga", "守護ナーガ"},                                            // 353
    {'@', "ogre", "オーガ"},                                                         // 354
    {'@', "ogre lord", "オーガの君主"},                                              // 355
    {'@', "ogre king", "オーガの王"},                                                // 356
    {'@', "ogre mage", "オーガメイジ"},                                              // 357
    {'@', "shadow ogre", "影オーガ"},                                                // 358
    {'@', "gray ooze", "灰色ウーズ"},                                                // 359
    {'@', "brown pudding", "茶色プディング"},                                        // 360
    {'@', "black pudding", "黒プディング"},                                          // 361
    {'@', "green slime", "緑スライム"},                                              // 362
    {'@', "moldy pudding", "カビたプディング"},                                      // 363
    {'@', "shoggoth", "ショゴス"},                                                   // 364
    {'@', "giant shoggoth", "巨大ショゴス"},                                         // 365
    {'@', "quantum mechanic", "量子力学者"},                                         // 366
    {'@', "Doctor Frankenstein", "フランケンシュタイン博士"},                        // 367
    {'@', "genetic engineer", "遺伝子工学者"},                                       // 368
    {'@', "rust monster", "錆の怪物"},                                               // 369
    {'@', "disenchanter", "魔力を奪うもの"},                                         // 370
    {'@', "garter snake", "ガーター蛇"},                                             // 371
    {'@', "snake", "蛇"},                                                            // 372
    {'@', "water moccasin", "ヌママムシ"},                                           // 373
    {'@', "pit viper", "マムシ"},                                                    // 374
    {'@', "python", "ニシキヘビ"},                                                   // 375
    {'@', "cobra", "コブラ"},                                                        // 376
    {'@', "king cobra", "キングコブラ"},                                             // 377
    {'@', "weresnake", "蛇男"},                                                      // 378
    {'@', "asphynx", "アスフィンクス"},                                              // 379
    {'@', "troll", "トロル"},                                                        // 380
    {'@', "ice troll", "氷のトロル"},                                                // 381
    {'@', "rock troll", "岩のトロル"},                                               // 382
    {'@', "water troll", "水のトロル"},                                              // 383
    {'@', "Olog-hai", "オログ・ハイ"},                                               // 384
    {'@', "two-headed troll", "双頭のトロル"},                                       // 385
    {'@', "black troll", "黒トロル"},                                                // 386
    {'@', "umber hulk", "アンバーハルク"},                                           // 387
    {'@', "water hulk", "ウォーターハルク"},                                         // 388
    {'@', "vampire", "吸血鬼"},                                                      // 389
    {'@', "vampire lord", "吸血鬼の君主"},                                           // 390
    {'@', "Zirvak the Impaler", "串刺し公ジルヴァク"},                               // 391
    {'@', "vampire mage", "吸血鬼の魔術師"},                                         // 392
    {'@', "fire vampire", "炎の吸血鬼"},                                             // 393
    {'@', "star vampire", "星の吸血鬼"},                                             // 394
    {'@', "barrow wight", "塚人"},                                                   // 395
    {'@', "wraith", "レイス"},                                                       // 396
    {'@', "Nazgul", "ナズグル"},                                                     // 397
    {'@', "wight", "ワイト"},                                                        // 398
    {'@', "xorn", "ゾーン"},                                                         // 399
    {'@', "monkey", "猿"},                                                           // 400
    {'@', "ape", "類人猿"},                                                          // 401
    {'@', "owlbear", "アウルベア"},                                                  // 402
    {'@', "yeti", "イエティ"},                                                       // 403
    {'@', "carnivorous ape", "肉食類人猿"},                                          // 404
    {'@', "sasquatch", "サスカッチ"},                                                // 405
    {'@', "zruty", "ズルティ"},                                                      // 406
    {'@', "kobold zombie", "コボルドのゾンビ"},                                      // 407
    {'@', "gnome zombie", "ノームのゾンビ"},                                         // 408
    {'@', "orc zombie", "オークのゾンビ"},                                           // 409
    {'@', "dwarf zombie", "ドワーフのゾンビ"},                                       // 410
    {'@', "elf zombie", "エルフのゾンビ"},                                           // 411
    {'@', "human zombie", "人間のゾンビ"},                                           // 412
    {'@', "ettin zombie", "エティンのゾンビ"},                                       // 413
    {'@', "giant zombie", "巨人のゾンビ"},                                           // 414
    {'@', "ghoul", "グール"},                                                        // 415
    {'@', "skeleton", "骸骨"},                                                       // 416
    {'@', "ghast", "ガスト"},                                                        // 417
    {'@', "ghoul mage", "グールの魔術師"},                                           // 418
    {'@', "ghoul queen", "グールの女王"},                                            // 419
    {'@', "gug", "ガグ"},                                                            // 420
    {'@', "straw golem", "藁のゴーレム"},                                            // 421
    {'@', "paper golem", "紙のゴーレム"},                                            // 422
    {'@', "rope golem", "縄のゴーレム"},                                             // 423
    {'@', "gold golem", "金のゴーレム"},                                             // 424
    {'@', "leather golem", "革のゴーレム"},                                          // 425
    {'@', "wood golem", "木のゴーレム"},                                             // 426
    {'@', "flesh golem", "肉のゴーレム"},                                            // 427
    {'@', "clay golem", "粘土のゴーレム"},                                           // 428
    {'@', "stone golem", "石のゴーレム"},                                            // 429
    {'@', "glass golem", "ガラスのゴーレム"},                                        // 430
    {'@', "iron golem", "鉄のゴーレム"},                                             // 431
    {'@', "wax golem", "蝋のゴーレム"},                                              // 432
    {'@', "plastic golem", "プラスチックのゴーレム"},                                // 433
    {'@', "Frankenstein's Monster", "フランケンシュタインの怪物"},                   // 434
    {'@', "ruby golem", "ルビーのゴーレム"},                                         // 435
    {'@', "diamond golem", "ダイヤモンドのゴーレム"},                                // 436
    {'@', "sapphire golem", "サファイアのゴーレム"},                                 // 437
    {'@', "steel golem", "鋼のゴーレム"},                                            // 438
    {'@', "crystal golem", "水晶のゴーレム"},                                        // 439
    {'@', "human", "人間"},                                                          // 440
    {'@', "Woodland-elf", "森エルフ"},                                               // 441
    {'@', "Green-elf", "緑エルフ"},                                                  // 442
    {'@', "Grey-elf", "灰色エルフ"},                                                 // 443
    {'@', "elf-lord", "エルフの君主"},                                               // 444
    {'@', "Elvenking", "エルフの王"},                                                // 445
    {'@', "doppelganger", "ドッペルゲンガー"},                                       // 446
    {'@', "nurse", "看護婦"},                                                        // 447
    {'@', "shopkeeper", "店主"},                                                     // 448
    {'@', "guard", "警備員"},                                                        // 449
    {'@', "prisoner", "囚人"},                                                       // 450
    {'@', "Oracle", "神託者"},                                                       // 451
    {'@', "aligned priest", "神官"},                                                 // 452
    {'@', "high priest", "大神官"},                                                  // 453
    {'@', "soldier", "兵士"},                                                        // 454
    {'@', "sergeant", "軍曹"},                                                       // 455
    {'@', "lieutenant", "中尉"},                                                     // 456
    {'@', "captain", "大尉"},                                                        // 457
    {'@', "watchman", "夜警"},                                                       // 458
    {'@', "watch captain", "夜警隊長"},                                              // 459
    {'@', "Medusa", "メデューサ"},                                                   // 460
    {'@', "Wizard of Yendor", "イェンダーの魔法使い"},                               // 461
    {'@', "Talvoris", "タルヴォリス"},                                               // 462
    {'@', "Charon", "カロン"},                                                       // 463
    {'@', "drow", "ドロウ"},                                                         // 464
    {'@', "lycanthrope", "獣人"},                                                    // 465
    {'@', "gibberling", "ギバリング"},                                               // 466
    {'@', "grimlock", "グリムロック"},                                               // 467
    {'@', "mugger", "追いはぎ"},                                                     // 468
    {'@', "black marketeer", "闇商人"},                                              // 469
    {'@', "High-elf", "ハイエルフ"},                                                 // 470
    {'@', "gypsy", "ジプシー"},                                                      // 471
    {'@', "ghost", "幽霊"},                                                          // 472
    {'@', "shade", "亡霊"},                                                          // 473
    {'@', "shadow", "影"},                                                           // 474
    {'@', "water demon", "水の悪魔"},                                                // 475
    {'@', "horned devil", "角の生えた悪魔"},                                         // 476
    {'@', "succubus", "サキュバス"},                                                 // 477
    {'@', "incubus", "インキュバス"},                                                // 478
    {'@', "erinys", "エリニュス"},                                                   // 479
    {'@', "barbed devil", "棘の悪魔"},                                               // 480
    {'@', "marilith", "マリリス"},                                                   // 481
    {'@', "vrock", "ヴロック"},                                                      // 482
    {'@', "hezrou", "ヘズロウ"},                                                     // 483
    {'@', "bone devil", "骨の悪魔"},                                                 // 484
    {'@', "ice devil", "氷の悪魔"},                                                  // 485
    {'@', "nalfeshnee", "ナルフェシュニー"},                                         // 486
    {'@', "pit fiend", "ピットフィーンド"},                                          // 487
    {'@', "balrog", "バルログ"},                                                     // 488
    {'@', "Juiblex", "ジュイブレックス"},                                            // 489
    {'@', "Yeenoghu", "イーノグー"},                                                 // 490
    {'@', "Orcus", "オルクス"},                                                      // 491
    {'@', "Geryon", "ゲリュオン"},                                                   // 492
    {'@', "Dispater", "ディスパテル"},                                               // 493
    {'@', "Baalzebub", "バールゼブブ"},                                              // 494
    {'@', "Asmodeus", "アスモデウス"},                                               // 495
    {'@', "Demogorgon", "デモゴルゴン"},                                             // 496
    {'@', "Death", "死"},                                                            // 497
    {'@', "Pestilence", "疫病"},                                                     // 498
    {'@', "Famine", "飢饉"},                                                         // 499
    {'@', "mail daemon", "郵便デーモン"},                                            // 500
    {'@', "djinni", "ジン"},                                                         // 501
    {'@', "sandestin", "サンデスティン"},                                            // 502
    {'@', "spined devil", "針の悪魔"},                                               // 503
    {'@', "bearded devil", "髭の悪魔"},                                              // 504
    {'@', "bar-lgura", "バールグラ"},                                                // 505
    {'@', "chasme", "カズム"},                                                       // 506
    {'@', "babau", "ババウ"},                                                        // 507
    {'@', "nabassu", "ナバッスー"},                                                  // 508
    {'@', "Cthulhu", "クトゥルフ"},                                                  // 509
    {'@', "jellyfish", "クラゲ"},                                                    // 510
    {'@', "piranha", "ピラニア"},                                                    // 511
    {'@', "shark", "鮫"},                                                            // 512
    {'@', "giant eel", "巨大ウナギ"},                                                // 513
    {'@', "electric eel", "電気ウナギ"},                                             // 514
    {'@', "kraken", "クラーケン"},                                                   // 515
    {'@', "giant crab", "巨大蟹"},                                                   // 516
    {'@', "newt", "イモリ"},                                                         // 517
    {'@', "gecko", "ヤモリ"},                                                        // 518
    {'@', "iguana", "イグアナ"},                                                     // 519
    {'@', "baby crocodile", "子ワニ"},                                               // 520
    {'@', "lizard", "トカゲ"},                                                       // 521
    {'@', "chameleon", "カメレオン"},                                                // 522
    {'@', "crocodile", "ワニ"},                                                      // 523
    {'@', "salamander", "サラマンダー"},                                             // 524
    {'@', "gila monster", "アメリカドクトカゲ"},                                     // 525
    {'@', "rhaumbusun", "ラウムブスン"},                                             // 526
    {'@', "basilisk", "バジリスク"},                                                 // 527
    {'@', "komodo dragon", "コモドドラゴン"},                                        // 528
    {'@', "bad egg", "不良卵"},                                                      // 529
    {'@', "killer tripe ration", "殺人臓物"},                                        // 530
    {'@', "killer food ration", "殺人携帯食"},                                       // 531
    {'@', "pile of killer coins", "殺人金貨の山"},                                   // 532
    {'@', "large pile of killer coins", "殺人金貨の大山"},                           // 533
    {'@', "huge pile of killer coins", "殺人金貨の巨大な山"},                        // 534
    {'@', "Nightmare", "ナイトメア"},                                                // 535
    {'@', "Beholder", "ビホルダー"},                                                 // 536
    {'@', "Vecna", "ヴェクナ"},                                                      // 537
    {'@', "Archeologist", "考古学者"},                                               // 538
    {'@', "Barbarian", "野蛮人"},                                                    // 539
    {'@', "Caveman", "洞窟人"},                                                      // 540
    {'@', "Cavewoman", "洞窟人"},                                                    // 541
    {'@', "Flame Mage", "炎の魔術師"},                                               // 542
    {'@', "Healer", "薬師"},                                                         // 543
    {'@', "Ice Mage", "氷の魔術師"},                                                 // 544
    {'@', "Knight", "騎士"},                                                         // 545
    {'@', "Monk", "武闘家"},                                                         // 546
    {'@', "Necromancer", "死人使い"},                                                // 547
    {'@', "Priest", "僧侶"},                                                         // 548
    {'@', "Priestess", "尼僧"},                                                      // 549
    {'@', "Ranger", "レンジャー"},                                                   // 550
    {'@', "Rogue", "盗賊"},                                                          // 551
    {'@', "Samurai", "侍"},                                                          // 552
    {'@', "Tourist", "観光客"},                                                      // 553
    {'@', "Undead Slayer", "アンデッドスレイヤー"},                                  // 554
    {'@', "Valkyrie", "ワルキューレ"},                                               // 555
    {'@', "Wizard", "魔法使い"},                                                     // 556
    {'@', "Yeoman", "衛士"},                                                         // 557
    {'@', "archeologist", "考古学者"},                                               // 558
    {'@', "barbarian", "野蛮人"},                                                    // 559
    {'@', "caveman", "洞窟人"},                                                      // 560
    {'@', "cavewoman", "洞窟人"},                                                    // 561
    {'@', "elf", "エルフ"},                                                          // 562
    {'@', "flame mage", "炎の魔術師"},                                               // 563
    {'@', "healer", "薬師"},                                                         // 564
    {'@', "ice mage", "氷の魔術師"},                                                 // 565
    {'@', "knight", "騎士"},                                                         // 566
    {'@', "monk", "武闘家"},                                                         // 567
    {'@', "necromancer", "死人使い"},                                                // 568
    {'@', "priest", "僧侶"},                                                         // 569
    {'@', "priestess", "尼僧"},                                                      // 570
    {'@', "ranger", "レンジャー"},                                                   // 571
    {'@', "rogue", "盗賊"},                                                          // 572
    {'@', "samurai", "侍"},                                                          // 573
    {'@', "tourist", "観光客"},                                                      // 574
    {'@', "undead slayer", "アンデッドスレイヤー"},                                  // 575
    {'@', "valkyrie", "ワルキューレ"},                                               // 576
    {'@', "wizard", "魔法使い"},                                                     // 577
    {'@', "yeoman", "衛士"},                                                         // 578
    {'@', "Lord Durnavel", "ダーナヴェル卿"},                                        // 579
    {'@', "Pelias", "ペリアス"},                                                     // 580
    {'@', "Shaman Karnov", "シャーマン・カルノフ"},                                  // 581
    {'@', "High Flame Mage", "炎の大魔術師"},                                        // 582
    {'@', "Kalimedes", "カリメデス"},                                                // 583
    {'@', "High Ice Mage", "氷の大魔術師"},                                          // 584
    {'@', "King Arthur", "アーサー王"},                                              // 585
    {'@', "Grand Master", "大導師"},                                                 // 586
    {'@', "Dark Lord", "闇の君主"},                                                  // 587
    {'@', "Arch Priest", "大僧正"},                                                  // 588
    {'@', "Orion", "オリオン"},                                                      // 589
    {'@', "Master of Thieves", "盗賊の頭領"},                                        // 590
    {'@', "Lord Sato", "佐藤公"},                                                    // 591
    {'@', "Twoflower", "トゥーフラワー"},                                            // 592
    {'@', "Van Helsing", "ヴァン・ヘルシング"},                                      // 593
    {'@', "Norn", "ノルン"},                                                         // 594
    {'@', "Neferet the Green", "緑のネフェレト"},                                    // 595
    {'@', "Chief Yeoman Warder", "衛士長"},                                          // 596
    {'@', "Minion of Huhetotl", "フエトトルの手先"},                                 // 597
    {'@', "Thoth Amon", "トト・アモン"},                                             // 598
    {'@', "Chromatic Dragon", "多色ドラゴン"},                                       // 599
    {'@', "Water Mage", "水の魔術師"},                                               // 600
    {'@', "Cyclops", "サイクロプス"},                                                // 601
    {'@', "Earth Mage", "大地の魔術師"},                                             // 602
    {'@', "Ixoth", "イクソス"},                                                      // 603
    {'@', "Master Kaen", "カエン師"},                                                // 604
    {'@', "Maugneshaagar", "マウグネッシャガー"},                                    // 605
    {'@', "Nalzok", "ナルゾク"},                                                     // 606
    {'@', "Scorpius", "スコーピウス"},                                               // 607
    {'@', "Master Assassin", "暗殺者の頭領"},                                        // 608
    {'@', "Tsukikage Ryomaru", "月影竜丸"},                                          // 609
    {'@', "Count Dracula", "ドラキュラ伯爵"},                                        // 610
    {'@', "Lord Surtur", "スルト卿"},                                                // 611
    {'@', "Dark One", "闇の者"},                                                     // 612
    {'@', "Colonel Vexley", "ヴェクスリー大佐"},                                     // 613
    {'@', "student", "学生"},                                                        // 614
    {'@', "chieftain", "族長"},                                                      // 615
    {'@', "neanderthal", "ネアンデルタール人"},                                      // 616
    {'@', "igniter", "点火師"},                                                      // 617
    {'@', "attendant", "付き人"},                                                    // 618
    {'@', "froster", "霜使い"},                                                      // 619
    {'@', "page", "小姓"},                                                           // 620
    {'@', "abbot", "修道院長"},                                                      // 621
    {'@', "embalmer", "防腐処理師"},                                                 // 622
    {'@', "acolyte", "侍祭"},                                                        // 623
    {'@', "hunter", "狩人"},                                                         // 624
    {'@', "thug", "ごろつき"},                                                       // 625
    {'@', "ninja", "忍者"},                                                          // 626
    {'@', "roshi", "老師"},                                                          // 627
    {'@', "guide", "案内人"},                                                        // 628
    {'@', "exterminator", "駆除人"},                                                 // 629
    {'@', "warrior", "戦士"},                                                        // 630
    {'@', "apprentice", "弟子"},                                                     // 631
    {'@', "Yeoman Warder", "衛士"},                                                  // 632
    {'@', "man", "男"},                                                              // 633
    {'@', "woman", "女"},                                                            // 634
    {'@', "Quetzalcoatl", "ケツァルコアトル"},                                       // 635
    {'@', "Camaxtli", "カマシュトリ"},                                               // 636
    {'@', "Huhetotl", "フエトトル"},                                                 // 637
    {'@', "Mitra", "ミトラ"},                                                        // 638
    {'@', "Crom", "クロム"},                                                         // 639
    {'@', "Set", "セト"},                                                            // 640
    {'@', "Anu", "アヌ"},                                                            // 641
    {'@', "Ishtar", "イシュタル"},                                                   // 642
    {'@', "Anshar", "アンシャル"},                                                   // 643
    {'@', "Earth", "大地"},                                                          // 644
    {'@', "Fire", "炎"},                                                             // 645
    {'@', "Ash", "灰"},                                                              // 646
    {'@', "Athena", "アテナ"},                                                       // 647
    {'@', "Hermes", "ヘルメス"},                                                     // 648
    {'@', "Poseidon", "ポセイドン"},                                                 // 649
    {'@', "Air", "大気"},                                                            // 650
    {'@', "Frost", "霜"},                                                            // 651
    {'@', "Smoke", "煙"},                                                            // 652
    {'@', "Lugh", "ルー"},                                                           // 653
    {'@', "Brigit", "ブリギッド"},                                                   // 654
    {'@', "Manannan Mac Lir", "マナナン・マクリル"},                                 // 655
    {'@', "Shan Lai Ching", "山雷精"},                                               // 656
    {'@', "Chih Sung-tzu", "赤松子"},                                                // 657
    {'@', "Huan Ti", "黄帝"},                                                        // 658
    {'@', "Nharlotep", "ナーロテップ"},                                              // 659
    {'@', "Zugguthobal", "ズグトバル"},                                              // 660
    {'@', "Gothuulbe", "ゴスールベ"},                                                // 661
    {'@', "Issek", "イセック"},                                                      // 662
    {'@', "Mog", "モグ"},                                                            // 663
    {'@', "Kos", "コス"},                                                            // 664
    {'@', "Amaterasu Omikami", "天照大神"},                                          // 665
    {'@', "Raijin", "雷神"},                                                         // 666
    {'@', "Susanowo", "須佐之男"},                                                   // 667
    {'@', "Blind Io", "盲目のイオ"},                                                 // 668
    {'@', "The Lady", "淑女"},                                                       // 669
    {'@', "Offler", "オフラー"},                                                     // 670
    {'@', "Seeker", "探求者"},                                                       // 671
    {'@', "Osiris", "オシリス"},                                                     // 672
    {'@', "Seth", "セト神"},                                                         // 673
    {'@', "Tyr", "テュール"},                                                        // 674
    {'@', "Odin", "オーディン"},                                                     // 675
    {'@', "Loki", "ロキ"},                                                           // 676
    {'@', "Ptah", "プタハ"},                                                         // 677
    {'@', "Thoth", "トート"},                                                        // 678
    {'@', "Anhur", "アンフル"},                                                      // 679
    {'@', "Mercury", "メルクリウス"},                                                // 680
    {'@', "Venus", "ウェヌス"},                                                      // 681
    {'@', "Mars", "マルス"},                                                         // 682
    {'@', "His Majesty", "国王陛下"},                                                // 683
    {'@', "His Holiness", "教皇聖下"},                                               // 684
    {'@', "The Commons", "庶民院"},                                                  // 685
    {'@', "Moloch", "モーロック"},                                                   // 686
    {'@', "jumbo shrimp", "特大の小エビ"},                                           // 687
    {'@', "giant pigmy", "巨大な小人"},                                              // 688
    {'@', "gnu", "ヌー"},                                                            // 689
    {'@', "killer penguin", "殺人ペンギン"},                                         // 690
    {'@', "giant cockroach", "巨大ゴキブリ"},                                        // 691
    {'@', "giant slug", "巨大ナメクジ"},                                             // 692
    {'@', "pterodactyl", "プテロダクティルス"},                                      // 693
    {'@', "tyrannosaurus rex", "ティラノサウルス"},                                  // 694
    {'@', "rot grub", "腐れ地虫"},                                                   // 695
    {'@', "bookworm", "本の虫"},                                                     // 696
    {'@', "master lichen", "地衣類の達人"},                                          // 697
    {'@', "hologram", "ホログラム"},                                                 // 698
    {'@', "jester", "道化師"},                                                       // 699
    {'@', "attorney", "弁護士"},                                                     // 700
    {'@', "sleazoid", "いかがわしい奴"},                                             // 701
    {'@', "killer tomato", "殺人トマト"},                                            // 702
    {'@', "amazon", "アマゾネス"},                                                   // 703
    {'@', "robot", "ロボット"},                                                      // 704
    {'@', "battlemech", "バトルメック"},                                             // 705
    {'@', "rhinovirus", "ライノウイルス"},                                           // 706
    {'@', "lion-dog", "狛犬"},                                                       // 707
    {'@', "rat-ant", "ネズミ蟻"},                                                    // 708
    {'@', "Y2K bug", "2000年問題"},                                                  // 709
    {'@', "grue", "グルー"},                                                         // 710
    {'@', "Christmas-tree monster", "クリスマスツリーの怪物"},                       // 711
    {'@', "luck sucker", "運吸い"},                                                  // 712
    {'@', "paskald", "パスカルド"},                                                  // 713
    {'@', "brogmoid", "ブログモイド"},                                               // 714
    {'@', "dornbeast", "ドーンビースト"},                                            // 715
    {'@', "Ancient Multi-Hued Dragon", "古の多彩竜"},                                // 716
    {'@', "Evil Iggy", "悪のイギー"},                                                // 717
    {'@', "emu", "エミュー"},                                                        // 718
    {'@', "kestrel", "チョウゲンボウ"},                                              // 719
    {'@', "xeroc", "ゼロック"},                                                      // 720
    {'@', "venus flytrap", "ハエトリグサ"},                                          // 721
    {'@', "creeping coins", "這う小銭"},                                             // 722
    {'@', "siren", "セイレーン"},                                                    // 723
    {'@', "killer bunny", "殺人ウサちゃん"},                                         // 724
    {'@', "rodent of unusual size", "異常な大きさのげっ歯類"},                       // 725
    {'@', "Smokey the bear", "スモーキー・ベア"},                                    // 726
    {'@', "Luggage", "ラゲッジ"},                                                    // 727
    {'@', "Ent", "エント"},                                                          // 728
    {'@', "tangle tree", "絡みつく木"},                                              // 729
    {'@', "wiggle", "くねくね"},                                                     // 730
    {'@', "white rabbit", "白ウサギ"},                                               // 731
    {'@', "snark", "スナーク"},                                                      // 732
    {'@', "pushmi-pullyu", "オシツオサレツ"},                                        // 733
    {'@', "smurf", "スマーフ"},                                                      // 734
    {'@', "tribble", "トリブル"},                                                    // 735
    {'@', "Klingon", "クリンゴン人"},                                                // 736
    {'@', "Borg", "ボーグ"},                                                         // 737
    {'@', "Ewok", "イウォーク"},                                                     // 738
    {'@', "Totoro", "トトロ"},                                                       // 739
    {'@', "ohmu", "王蟲"},                                                           // 740
    {'@', "youma", "妖魔"},                                                          // 741
    {'@', "nyaasu", "ニャース"},                                                     // 742
    {'@', "Godzilla", "ゴジラ"},                                                     // 743
    {'@', "King Kong", "キングコング"},                                              // 744
    {'@', "earthquake beast", "地震獣"},                                             // 745
    {'@', "Invid", "インビット"},                                                    // 746
    {'@', "Terminator", "ターミネーター"},                                           // 747
    {'@', "boomer", "ブーマー"},                                                     // 748
    {'@', "Dalek", "ダーレク"},                                                      // 749
    {'@', "microscopic space fleet", "微小宇宙艦隊"},                                // 750
    {'@', "Ravenous Bugblatter Beast of Traal", "トラールの貪欲なバグブラッター獣"}, // 751
    {'@', "teenage mutant ninja turtle", "十代の突然変異忍者亀"},                    // 752
    {'@', "samurai rabbit", "兎の侍"},                                               // 753
    {'@', "aardvark", "ツチブタ"},                                                   // 754
    {'@', "Audrey II", "オードリー二世"},                                            // 755
    {'@', "witch doctor", "呪医"},                                                   // 756
    // 757
    {'@', "one-eyed one-horned flying purple people eater", "一つ目一本角の空飛ぶ紫の人食い"},
    {'@', "Barney the dinosaur", "恐竜バーニー"},                      // 758
    {'@', "Azog the Orc King", "オーク王アゾグ"},                      // 759
    {'@', "Morgoth", "モルゴス"},                                      // 760
    {'@', "questing beast", "探索の獣"},                               // 761
    {'@', "Predator", "プレデター"},                                   // 762
    {'@', "mother-in-law", "姑"},                                      // 763
    {'@', "commando", "コマンドー"},                                   // 764
    {'@', "green beret", "グリーンベレー"},                            // 765
    {'@', "sherman tank", "シャーマン戦車"},                           // 766
    {'@', "Jedi knight", "ジェダイの騎士"},                            // 767
    {'@', "tie fighter", "タイ・ファイター"},                          // 768
    {'@', "protocol droid", "儀典用ドロイド"},                         // 769
    {'@', "R2 unit", "R2ユニット"},                                    // 770
    {'@', "Emperor", "皇帝"},                                          // 771
    {'@', "Vorlon", "ヴォーロン"},                                     // 772
    {'@', "keg", "酒樽"},                                              // 773
    {'@', "Diet Pepsi", "ダイエットペプシ"},                           // 774
    {'@', "green light", "緑の光"},                                    // 775
    {'@', "automobile", "自動車"},                                     // 776
    {'@', "invisible Wizard of Yendor", "透明のイェンダーの魔法使い"}, // 777
    {'@', "piece of yellowish-brown glass", "黄褐色のガラス片"},       // 778
    {'@', "wand of nothing", "何もない杖"},                            // 779
    {'@', "ocean", "大海原"},                                          // 780
    {'@', "ballpoint pen", "ボールペン"},                              // 781
    {'@', "paper cut", "紙で切った傷"},                                // 782
    {'@', "umbrella octopus", "傘ダコ"},                               // 783
    {'@', "grumbling teapot", "ぼやくティーポット"},                   // 784
    {'@', "pocket tornado", "ポケット竜巻"},                           // 785
    {')', "arrow", "矢"},                                              // 786
    {')', "elven arrow", "エルフの矢"},                                // 787
    {')', "runed arrow", "ルーン文字の矢"},                            // 788
    {')', "orcish arrow", "オークの矢"},                               // 789
    {')', "crude arrow", "粗末な矢"},                                  // 790
    {')', "silver arrow", "銀の矢"},                                   // 791
    {')', "crossbow bolt", "クロスボウの矢"},                          // 792
    {')', "bamboo arrow", "竹の矢"},                                   // 793
    {')', "dart", "ダーツ"},                                           // 794
    {')', "shuriken", "手裏剣"},                                       // 795
    {')', "throwing star", "投げ星"},                                  // 796
    {')', "boomerang", "ブーメラン"},                                  // 797
    {')', "spear", "槍"},                                              // 798
    {')', "elven spear", "エルフの槍"},                                // 799
    {')', "runed spear", "ルーン文字の槍"},                            // 800
    {')', "orcish spear", "オークの槍"},                               // 801
    {')', "crude spear", "粗末な槍"},                                  // 802
    {')', "dwarvish spear", "ドワーフの槍"},                           // 803
    {')', "stout spear", "頑丈な槍"},                                  // 804
    {')', "silver spear", "銀の槍"},                                   // 805
    {')', "javelin", "投げ槍"},                                        // 806
    {')', "throwing spear", "投擲用の槍"},                             // 807
    {')', "trident", "三叉槍"},                                        // 808
    {')', "lance", "騎槍"},                                            // 809
    {')', "dagger", "短剣"},                                           // 810
    {')', "elven dagger", "エルフの短剣"},                             // 811
    {')', "runed dagger", "ルーン文字の短剣"},                         // 812
    {')', "orcish dagger", "オークの短剣"},                            // 813
    {')', "silver dagger", "銀の短剣"},                                // 814
    {')', "crude dagger", "粗末な短剣"},                               // 815
    {')', "athame", "儀式用短剣"},                                     // 816
    {')', "scalpel", "メス"},                                          // 817
    {')', "knife", "ナイフ"},                                          // 818
    {')', "stiletto", "スティレット"},                                 // 819
    {')', "worm tooth", "ワームの歯"},                                 // 820
    {')', "crysknife", "クリスナイフ"},                                // 821
    {')', "dwarvish mattock", "ドワーフのつるはし"},                   // 822
    {')', "broad pick", "幅広のつるはし"},                             // 823
    {')', "heavy pick", "重いつるはし"},                               // 824
    {')', "axe", "斧"},                                                // 825
    {')', "battle-axe", "戦斧"},                                       // 826
    {')', "double-headed axe", "両刃の斧"},                            // 827
    {')', "short sword", "小剣"},                                      // 828
    {')', "elven short sword", "エルフの小剣"},                        // 829
    {')', "runed short sword", "ルーン文字の小剣"},                    // 830
    {')', "orcish short sword", "オークの小剣"},                       // 831
    {')', "crude short sword", "粗末な小剣"},                          // 832
    {')', "dwarvish short sword", "ドワーフの小剣"},                   // 833
    {')', "broad short sword", "幅広の小剣"},                          // 834
    {')', "scimitar", "シミター"},                                     // 835
    {')', "curved sword", "曲刀"},                                     // 836
    {')', "silver saber", "銀のサーベル"},                             // 837
    {')', "broadsword", "段平"},                                       // 838
    {')', "elven broadsword", "エルフの段平"},                         // 839
    {')', "runed broadsword", "ルーン文字の段平"},                     // 840
    {')', "long sword", "長剣"},                                       // 841
    {')', "two-handed sword", "両手剣"},                               // 842
    {')', "katana", "刀"},                                             // 843
    {')', "samurai sword", "侍の剣"},                                  // 844
    {')', "tsurugi", "太刀"},                                          // 845
    {')', "long samurai sword", "長い侍の剣"},                         // 846
    {')', "runesword", "ルーンの剣"},                                  // 847
    {')', "partisan", "パルチザン"},                                   // 848
    {')', "vulgar polearm", "野卑な長柄武器"},                         // 849
    {')', "ranseur", "ランサー"},                                      // 850
    {')', "hilted polearm", "鍔つきの長柄武器"},                       // 851
    {')', "spetum", "スペタム"},                                       // 852
    {')', "forked polearm", "叉状の長柄武器"},                         // 853
    {')', "glaive", "グレイブ"},                                       // 854
    {')', "single-edged polearm", "片刃の長柄武器"},                   // 855
    {')', "halberd", "ハルバード"},                                    // 856
    {')', "angled poleaxe", "角度のついた長柄斧"},                     // 857
    {')', "bardiche", "バルディッシュ"},                               // 858
    {')', "long poleaxe", "長い長柄斧"},                               // 859
    {')', "voulge", "ヴォウジェ"},                                     // 860
    {')', "pole cleaver", "長柄の肉切り包丁"},                         // 861
    {')', "fauchard", "フォシャール"},                                 // 862
    {')', "pole sickle", "長柄の鎌"},                                  // 863
    {')', "guisarme", "ギザルム"},                                     // 864
    {')', "pruning hook", "剪定鉤"},                                   // 865
    {')', "bill-guisarme", "ビル・ギザルム"},                          // 866
    {')', "hooked polearm", "鉤つきの長柄武器"},                       // 867
    {')', "lucern hammer", "ルツェルンハンマー"},                      // 868
    {')', "pronged polearm", "叉つきの長柄武器"},                      // 869
    {')', "bec de corbin", "ベク・ド・コルバン"},                      // 870
    {')', "beaked polearm", "嘴つきの長柄武器"},                       // 871
    {')', "mace", "メイス"},                                           // 872
    {')', "morning star", "モーニングスター"},                         // 873
    {')', "war hammer", "ウォーハンマー"},                             // 874
    {')', "club", "棍棒"},                                             // 875
    {')', "rubber hose", "ゴムホース"},                                // 876
    {')', "quarterstaff", "六尺棒"},                                   // 877
    {')', "staff", "杖棒"},                                            // 878
    {')', "aklys", "アクリス"},                                        // 879
    {')', "thonged club", "革紐つきの棍棒"},                           // 880
    {')', "flail", "フレイル"},                                        // 881
    {')', "bullwhip", "鞭"},                                           // 882
    {')', "dark elven arrow", "ダークエルフの矢"},                     // 883
    {')', "black runed arrow", "黒いルーン文字の矢"},                  // 884
    {')', "dark elven dagger", "ダークエルフの短剣"},                  // 885
    {')', "black runed dagger", "黒いルーン文字の短剣"},               // 886
    {')', "dark elven short sword", "ダークエルフの小剣"},             // 887
    {')', "black runed short sword", "黒いルーン文字の小剣"},          // 888
    {')', "silver short sword", "銀の小剣"},                           // 889
    {')', "silver long sword", "銀の長剣"},                            // 890
    {')', "silver mace", "銀のメイス"},                                // 891
    {')', "wooden stake", "木の杭"},                                   // 892
    {')', "baseball bat", "野球のバット"},                             // 893
    {')', "great dagger", "大短剣"},                                   // 894
    {')', "rapier", "レイピア"},                                       // 895
    {')', "fly swatter", "ハエたたき"},                                // 896
    {')', "heavy hammer", "大槌"},                                     // 897
    {')', "bow", "弓"},                                                // 898
    {')', "elven bow", "エルフの弓"},                                  // 899
    {')', "runed bow", "ルーン文字の弓"},                              // 900
    {')', "orcish bow", "オークの弓"},                                 // 901
    {')', "crude bow", "粗末な弓"},                                    // 902
    {')', "yumi", "和弓"},                                             // 903
    {')', "long bow", "長弓"},                                         // 904
    {')', "sling", "投石器"},                                          // 905
    {')', "crossbow", "クロスボウ"},                                   // 906
    {')', "dark elven bow", "ダークエルフの弓"},                       // 907
    {')', "black runed bow", "黒いルーン文字の弓"},                    // 908
    {')', "pistol", "拳銃"},                                           // 909
    {')', "submachine gun", "短機関銃"},                               // 910
    {')', "heavy machine gun", "重機関銃"},                            // 911
    {')', "rifle", "ライフル"},                                        // 912
    {')', "assault rifle", "突撃銃"},                                  // 913
    {')', "sniper rifle", "狙撃銃"},                                   // 914
    {')', "shotgun", "散弾銃"},                                        // 915
    {')', "auto shotgun", "自動散弾銃"},                               // 916
    {')', "rocket launcher", "ロケットランチャー"},                    // 917
    {')', "grenade launcher", "グレネードランチャー"},                 // 918
    {')', "bullet", "銃弾"},                                           // 919
    {')', "silver bullet", "銀の銃弾"},                                // 920
    {')', "shotgun shell", "散弾"},                                    // 921
    {')', "rocket", "ロケット弾"},                                     // 922
    {')', "frag grenade", "破片手榴弾"},                               // 923
    {')', "gas grenade", "ガス手榴弾"},                                // 924
    {')', "stick of dynamite", "ダイナマイト"},                        // 925
    {')', "red stick", "赤い棒"},                                      // 926
    {')', "polearms", "長柄武器"},                                     // 927
    {')', "saber", "サーベル"},                                        // 928
    {')', "two weapon combat", "二刀流"},                              // 929
    {')', "pick-axe", "つるはし"},                                     // 930
    {')', "bare handed combat", "素手"},                               // 931
    {')', "martial arts", "格闘技"},                                   // 932
    {')', "unicorn horn", "ユニコーンの角"},                           // 933
    {')', "bare-handed combat", "素手"},                               // 934
    {')', "two-handed combat", "二刀流"},                              // 935
    {']', "elven leather helm", "エルフの革兜"},                       // 936
    {']', "leather hat", "革の帽子"},                                  // 937
    {']', "orcish helm", "オークの兜"},                                // 938
    {']', "iron skull cap", "鉄の頭蓋帽"},                             // 939
    {']', "dwarvish iron helm", "ドワーフの鉄兜"},                     // 940
    {']', "hard hat", "堅い帽子"},                                     // 941
    {']', "fedora", "中折れ帽"},                                       // 942
    {']', "cornuthaum", "魔術師の帽子"},                               // 943
    {']', "conical hat", "とんがり帽子"},                              // 944
    {']', "dunce cap", "劣等生の帽子"},                                // 945
    {']', "dented pot", "へこんだ鍋"},                                 // 946
    {']', "helmet", "兜"},                                             // 947
    {']', "plumed helmet", "羽根飾りの兜"},                            // 948
    {']', "helm of brilliance", "英知の兜"},                           // 949
    {']', "etched helmet", "模様入りの兜"},                            // 950
    {']', "helm of opposite alignment", "属性反転の兜"},               // 951
    {']', "crested helmet", "前立てつきの兜"},                         // 952
    {']', "helm of telepathy", "テレパシーの兜"},                      // 953
    {']', "visored helmet", "面頬つきの兜"},                           // 954
    {']', "gray dragon scale mail", "灰色ドラゴンの鱗鎧"},             // 955
    {']', "silver dragon scale mail", "銀色ドラゴンの鱗鎧"},           // 956
    {']', "red dragon scale mail", "赤ドラゴンの鱗鎧"},                // 957
    {']', "white dragon scale mail", "白ドラゴンの鱗鎧"},              // 958
    {']', "orange dragon scale mail", "オレンジドラゴンの鱗鎧"},       // 959
    {']', "black dragon scale mail", "黒ドラゴンの鱗鎧"},              // 960
    {']', "blue dragon scale mail", "青ドラゴンの鱗鎧"},               // 961
    {']', "green dragon scale mail", "緑ドラゴンの鱗鎧"},              // 962
    {']', "yellow dragon scale mail", "黄色ドラゴンの鱗鎧"},           // 963
    {']', "gray dragon scales", "灰色ドラゴンの鱗"},                   // 964
    {']', "silver dragon scales", "銀色ドラゴンの鱗"},                 // 965
    {']', "red dragon scales", "赤ドラゴンの鱗"},                      // 966
    {']', "white dragon scales", "白ドラゴンの鱗"},                    // 967
    {']', "orange dragon scales", "オレンジドラゴンの鱗"},             // 968
    {']', "black dragon scales", "黒ドラゴンの鱗"},                    // 969
    {']', "blue dragon scales", "青ドラゴンの鱗"},                     // 970
    {']', "green dragon scales", "緑ドラゴンの鱗"},                    // 971
    {']', "yellow dragon scales", "黄色ドラゴンの鱗"},                 // 972
    {']', "shimmering dragon scale mail", "虹色ドラゴンの鱗鎧"},       // 973
    {']', "deep dragon scale mail", "深淵ドラゴンの鱗鎧"},             // 974
    {']', "shimmering dragon scales", "虹色ドラゴンの鱗"},             // 975
    {']', "deep dragon scales", "深淵ドラゴンの鱗"},                   // 976
    {']', "plate mail", "板金鎧"},                                     // 977
    {']', "crystal plate mail", "水晶の板金鎧"},                       // 978
    {']', "bronze plate mail", "青銅の板金鎧"},                        // 979
    {']', "splint mail", "小札鎧"},                                    // 980
    {']', "banded mail", "帯金鎧"},                                    // 981
    {']', "dwarvish mithril-coat", "ドワーフのミスリル帷子"},          // 982
    {']', "elven mithril-coat", "エルフのミスリル帷子"},               // 983
    {']', "chain mail", "鎖帷子"},                                     // 984
    {']', "orcish chain mail", "オークの鎖帷子"},                      // 985
    {']', "crude chain mail", "粗末な鎖帷子"},                         // 986
    {']', "scale mail", "鱗鎧"},                                       // 987
    {']', "studded leather armor", "鋲打ちの革鎧"},                    // 988
    {']', "ring mail", "環帷子"},                                      // 989
    {']', "orcish ring mail", "オークの環帷子"},                       // 990
    {']', "crude ring mail", "粗末な環帷子"},                          // 991
    {']', "leather armor", "革鎧"},                                    // 992
    {']', "leather jacket", "革の上着"},                               // 993
    {']', "dark elven mithril-coat", "ダークエルフのミスリル帷子"},    // 994
    {']', "red robe", "赤いローブ"},                                   // 995
    {']', "robe of protection", "守りのローブ"},                       // 996
    {']', "blue robe", "青いローブ"},                                  // 997
    {']', "robe of power", "力のローブ"},                              // 998
    {']', "orange robe", "オレンジ色のローブ"},                        // 999
    {']', "robe of weakness", "衰弱のローブ"},                         // 1000
    {']', "green robe", "緑のローブ"},                                 // 1001
    {']', "mummy wrapping", "ミイラの包帯"},                           // 1002
    {']', "elven cloak", "エルフのクローク"},                          // 1003
    {']', "faded pall", "色あせた外套"},                               // 1004
    {']', "orcish cloak", "オークのクローク"},                         // 1005
    {']', "coarse mantelet", "粗末な肩掛け"},                          // 1006
    {']', "dwarvish cloak", "ドワーフのクローク"},                     // 1007
    {']', "hooded cloak", "フードつきクローク"},                       // 1008
    {']', "oilskin cloak", "防水クローク"},                            // 1009
    {']', "slippery cloak", "滑りやすいクローク"},                     // 1010
    {']', "cloak of protection", "守りのクローク"},                    // 1011
    {']', "tattered cape", "ぼろぼろのケープ"},                        // 1012
    {']', "cloak of invisibility", "透明マント"},                      // 1013
    {']', "opera cloak", "オペラ用の外套"},                            // 1014
    {']', "cloak of magic resistance", "魔法よけのクローク"},          // 1015
    {']', "ornamental cope", "装飾つきの祭服"},                        // 1016
    {']', "cloak of displacement", "幻影のクローク"},                  // 1017
    {']', "piece of cloth", "布切れ"},                                 // 1018
    {']', "robe", "ローブ"},                                           // 1019
    {']', "leather cloak", "革のクローク"},                            // 1020
    {']', "lab coat", "実験衣"},                                       // 1021
    {']', "white coat", "白衣"},                                       // 1022
    {']', "dirty rag", "汚いぼろ布"},                                  // 1023
    {']', "poisonous cloak", "毒のクローク"},                          // 1024
    {']', "small shield", "小盾"},                                     // 1025
    {']', "elven shield", "エルフの盾"},                               // 1026
    {']', "blue and green shield", "青と緑の盾"},                      // 1027
    {']', "Uruk-hai shield", "ウルク・ハイの盾"},                      // 1028
    {']', "white-handed shield", "白い手の盾"},                        // 1029
    {']', "orcish shield", "オークの盾"},                              // 1030
    {']', "red-eyed shield", "赤い目の盾"},                            // 1031
    {']', "large shield", "大盾"},                                     // 1032
    {']', "dwarvish roundshield", "ドワーフの円盾"},                   // 1033
    {']', "large round shield", "大きな円盾"},                         // 1034
    {']', "shield of reflection", "反射の盾"},                         // 1035
    {']', "polished silver shield", "磨かれた銀の盾"},                 // 1036
    {']', "Hawaiian shirt", "アロハシャツ"},                           // 1037
    {']', "T-shirt", "Tシャツ"},                                       // 1038
    {']', "leather gloves", "革の小手"},                               // 1039
    {']', "old gloves", "古い小手"},                                   // 1040
    {']', "gauntlets of fumbling", "不器用の小手"},                    // 1041
    {']', "padded gloves", "詰め物入りの小手"},                        // 1042
    {']', "gauntlets of power", "力の小手"},                           // 1043
    {']', "riding gloves", "乗馬用の小手"},                            // 1044
    {']', "gauntlets of dexterity", "器用さの小手"},                   // 1045
    {']', "fencing gloves", "剣術用の小手"},                           // 1046
    {']', "gauntlets of swimming", "水泳の小手"},                      // 1047
    {']', "black gloves", "黒い小手"},                                 // 1048
    {']', "low boots", "短靴"},                                        // 1049
    {']', "walking shoes", "散歩用の靴"},                              // 1050
    {']', "iron shoes", "鉄の靴"},                                     // 1051
    {']', "hard shoes", "堅い靴"},                                     // 1052
    {']', "high boots", "長靴"},                                       // 1053
    {']', "jackboots", "ジャックブーツ"},                              // 1054
    {']', "speed boots", "速さの靴"},                                  // 1055
    {']', "combat boots", "戦闘靴"},                                   // 1056
    {']', "water walking boots", "水上歩行の靴"},                      // 1057
    {']', "jungle boots", "ジャングル靴"},                             // 1058
    {']', "jumping boots", "跳躍の靴"},                                // 1059
    {']', "hiking boots", "登山靴"},                                   // 1060
    {']', "elven boots", "エルフの靴"},                                // 1061
    {']', "mud boots", "泥よけ靴"},                                    // 1062
    {']', "fumble boots", "よろめきの靴"},                             // 1063
    {']', "riding boots", "乗馬用の長靴"},                             // 1064
    {']', "levitation boots", "浮遊の靴"},                             // 1065
    {']', "snow boots", "雪靴"},                                       // 1066
    {']', "kicking boots", "蹴りの靴"},                                // 1067
    {']', "buckled boots", "留め金つきの靴"},                          // 1068
    {']', "steel boots", "鋼の靴"},                                    // 1069
    {'=', "adornment", "飾りの指輪"},                                  // 1070
    {'=', "gain strength", "力増強の指輪"},                            // 1071
    {'=', "gain constitution", "体力増強の指輪"},                      // 1072
    {'=', "increase accuracy", "命中率上昇の指輪"},                    // 1073
    {'=', "increase damage", "攻撃力上昇の指輪"},                      // 1074
    {'=', "protection", "守りの指輪"},                                 // 1075
    {'=', "regeneration", "再生の指輪"},                               // 1076
    {'=', "searching", "探索の指輪"},                                  // 1077
    {'=', "stealth", "忍び足の指輪"},                                  // 1078
    {'=', "sustain ability", "能力維持の指輪"},                        // 1079
    {'=', "levitation", "浮遊の指輪"},                                 // 1080
    {'=', "hunger", "空腹の指輪"},                                     // 1081
    {'=', "aggravate monster", "怪物を怒らせる指輪"},                  // 1082
    {'=', "conflict", "争いの指輪"},                                   // 1083
    {'=', "warning", "警告の指輪"},                                    // 1084
    {'=', "poison resistance", "耐毒の指輪"},                          // 1085
    {'=', "fire resistance", "耐火の指輪"},                            // 1086
    {'=', "cold resistance", "耐寒の指輪"},                            // 1087
    {'=', "shock resistance", "耐電の指輪"},                           // 1088
    {'=', "free action", "自由行動の指輪"},                            // 1089
    {'=', "slow digestion", "遅消化の指輪"},                           // 1090
    {'=', "teleportation", "瞬間移動の指輪"},                          // 1091
    {'=', "teleport control", "瞬間移動制御の指輪"},                   // 1092
    {'=', "polymorph", "変化の指輪"},                                  // 1093
    {'=', "polymorph control", "変化制御の指輪"},                      // 1094
    {'=', "invisibility", "透明の指輪"},                               // 1095
    {'=', "see invisible", "見えざるものを見る指輪"},                  // 1096
    {'=', "protection from shape changers", "変化怪物よけの指輪"},     // 1097
    {'=', "gain intelligence", "知力増強の指輪"},                      // 1098
    {'=', "gain wisdom", "賢さ増強の指輪"},                            // 1099
    {'=', "gain dexterity", "素早さ増強の指輪"},                       // 1100
    {'=', "sleeping", "眠りの指輪"},                                   // 1101
    {'=', "mood", "気分の指輪"},                                       // 1102
    {'=', "wooden", "木の指輪"},                                       // 1103
    {'=', "granite", "花崗岩の指輪"},                                  // 1104
    {'=', "opal", "オパールの指輪"},                                   // 1105
    {'=', "clay", "粘土の指輪"},                                       // 1106
    {'=', "coral", "珊瑚の指輪"},                                      // 1107
    {'=', "black onyx", "黒瑪瑙の指輪"},                               // 1108
    {'=', "moonstone", "月長石の指輪"},                                // 1109
    {'=', "tiger eye", "虎目石の指輪"},                                // 1110
    {'=', "jade", "翡翠の指輪"},                                       // 1111
    {'=', "bronze", "青銅の指輪"},                                     // 1112
    {'=', "agate", "瑪瑙の指輪"},                                      // 1113
    {'=', "topaz", "トパーズの指輪"},                                  // 1114
    {'=', "sapphire", "サファイアの指輪"},                             // 1115
    {'=', "ruby", "ルビーの指輪"},                                     // 1116
    {'=', "diamond", "ダイヤモンドの指輪"},                            // 1117
    {'=', "pearl", "真珠の指輪"},                                      // 1118
    {'=', "iron", "鉄の指輪"},                                         // 1119
    {'=', "brass", "真鍮の指輪"},                                      // 1120
    {'=', "copper", "銅の指輪"},                                       // 1121
    {'=', "twisted", "ねじれた指輪"},                                  // 1122
    {'=', "steel", "鋼の指輪"},                                        // 1123
    {'=', "silver", "銀の指輪"},                                       // 1124
    {'=', "gold", "金の指輪"},                                         // 1125
    {'=', "ivory", "象牙の指輪"},                                      // 1126
    {'=', "emerald", "エメラルドの指輪"},                              // 1127
    {'=', "wire", "針金の指輪"},                                       // 1128
    {'=', "engagement", "婚約指輪"},                                   // 1129
    {'=', "shiny", "ぴかぴかの指輪"},                                  // 1130
    {'=', "plain", "飾り気のない指輪"},                                // 1131
    {'=', "glass", "ガラスの指輪"},                                    // 1132
    {'=', "obsidian", "黒曜石の指輪"},                                 // 1133
    {'=', "wedding", "結婚指輪"},                                      // 1134
    {'=', "black", "黒い指輪"},                                        // 1135
    {'=', "ridged", "刻み目のある指輪"},                               // 1136
    {'=', "cameo", "カメオの指輪"},                                    // 1137
    {'=', "intaglio", "沈み彫りの指輪"},                               // 1138
    {'"', "amulet of ESP", "テレパシーの魔除け"},                      // 1139
    {'"', "amulet of life saving", "命の魔除け"},                      // 1140
    {'"', "amulet of strangulation", "絞殺の魔除け"},                  // 1141
    {'"', "amulet of restful sleep", "安眠の魔除け"},                  // 1142
    {'"', "amulet versus poison", "毒よけの魔除け"},                   // 1143
    {'"', "amulet of change", "性転換の魔除け"},                       // 1144
    {'"', "amulet of unchanging", "不変の魔除け"},                     // 1145
    {'"', "amulet of reflection", "反射の魔除け"},                     // 1146
    {'"', "amulet of magical breathing", "魔法呼吸の魔除け"},          // 1147
    {'"', "amulet of drain resistance", "吸収よけの魔除け"},           // 1148
    {'"', "amulet of regeneration", "再生の魔除け"},                   // 1149
    {'"', "amulet of conflict", "争いの魔除け"},                       // 1150
    {'"', "amulet of polymorph", "変化の魔除け"},                      // 1151
    {'"', "amulet of flying", "飛行の魔除け"},                         // 1152
    {'"', "amulet versus stone", "石化よけの魔除け"},                  // 1153
    {'"', "circular", "円形の魔除け"},                                 // 1154
    {'"', "spherical", "球形の魔除け"},                                // 1155
    {'"', "oval", "楕円形の魔除け"},                                   // 1156
    {'"', "triangular", "三角形の魔除け"},                             // 1157
    {'"', "pyramidal", "ピラミッド形の魔除け"},                        // 1158
    {'"', "square", "四角形の魔除け"},                                 // 1159
    {'"', "concave", "凹面の魔除け"},                                  // 1160
    {'"', "hexagonal", "六角形の魔除け"},                              // 1161
    {'"', "octagonal", "八角形の魔除け"},                              // 1162
    // 1163
    {'"', "cheap plastic imitation of the Amulet of Yendor",
     "イェンダーの魔除けのプラスチック製模造品"},
    {'"', "Amulet of Yendor", "イェンダーの魔除け"},                               // 1164
    {'"', "warped", "歪んだ魔除け"},                                               // 1165
    {'"', "twisted", "ねじれた魔除け"},                                            // 1166
    {'"', "lunate", "三日月形の魔除け"},                                           // 1167
    {'"', "convex", "凸面の魔除け"},                                               // 1168
    {'(', "large box", "大箱"},                                                    // 1169
    {'(', "chest", "宝箱"},                                                        // 1170
    {'(', "ice box", "アイスボックス"},                                            // 1171
    {'(', "sack", "袋"},                                                           // 1172
    {'(', "oilskin sack", "防水袋"},                                               // 1173
    {'(', "bag of holding", "魔法の袋"},                                           // 1174
    {'(', "bag of tricks", "トリックの袋"},                                        // 1175
    {'(', "bag", "鞄"},                                                            // 1176
    {'(', "medical kit", "救急箱"},                                                // 1177
    {'(', "leather bag", "革袋"},                                                  // 1178
    {'(', "skeleton key", "合い鍵"},                                               // 1179
    {'(', "key", "鍵"},                                                            // 1180
    {'(', "lock pick", "錠前外し"},                                                // 1181
    {'(', "credit card", "クレジットカード"},                                      // 1182
    {'(', "tallow candle", "獣脂の蝋燭"},                                          // 1183
    {'(', "candle", "蝋燭"},                                                       // 1184
    {'(', "wax candle", "蜜蝋の蝋燭"},                                             // 1185
    {'(', "brass lantern", "真鍮のランタン"},                                      // 1186
    {'(', "oil lamp", "油のランプ"},                                               // 1187
    {'(', "lamp", "ランプ"},                                                       // 1188
    {'(', "magic lamp", "魔法のランプ"},                                           // 1189
    {'(', "expensive camera", "高価なカメラ"},                                     // 1190
    {'(', "mirror", "鏡"},                                                         // 1191
    {'(', "looking glass", "姿見"},                                                // 1192
    {'(', "crystal ball", "水晶玉"},                                               // 1193
    {'(', "glass orb", "ガラスの玉"},                                              // 1194
    {'(', "lenses", "レンズ"},                                                     // 1195
    {'(', "blindfold", "目隠し"},                                                  // 1196
    {'(', "towel", "タオル"},                                                      // 1197
    {'(', "saddle", "鞍"},                                                         // 1198
    {'(', "leash", "引き綱"},                                                      // 1199
    {'(', "stethoscope", "聴診器"},                                                // 1200
    {'(', "tinning kit", "缶詰作成キット"},                                        // 1201
    {'(', "tin opener", "缶切り"},                                                 // 1202
    {'(', "can of grease", "脂の缶"},                                              // 1203
    {'(', "figurine", "人形"},                                                     // 1204
    {'(', "magic marker", "魔法のマーカー"},                                       // 1205
    {'(', "magic candle", "魔法の蝋燭"},                                           // 1206
    {'(', "tin whistle", "ブリキの笛"},                                            // 1207
    {'(', "whistle", "呼び子"},                                                    // 1208
    {'(', "magic whistle", "魔法の呼び子"},                                        // 1209
    {'(', "wooden flute", "木の横笛"},                                             // 1210
    {'(', "flute", "横笛"},                                                        // 1211
    {'(', "magic flute", "魔法の横笛"},                                            // 1212
    {'(', "tooled horn", "細工の角笛"},                                            // 1213
    {'(', "horn", "角笛"},                                                         // 1214
    {'(', "frost horn", "霜の角笛"},                                               // 1215
    {'(', "fire horn", "炎の角笛"},                                                // 1216
    {'(', "horn of plenty", "豊穣の角笛"},                                         // 1217
    {'(', "wooden harp", "木の竪琴"},                                              // 1218
    {'(', "harp", "竪琴"},                                                         // 1219
    {'(', "magic harp", "魔法の竪琴"},                                             // 1220
    {'(', "bell", "鈴"},                                                           // 1221
    {'(', "bugle", "ラッパ"},                                                      // 1222
    {'(', "leather drum", "革の太鼓"},                                             // 1223
    {'(', "drum", "太鼓"},                                                         // 1224
    {'(', "drum of earthquake", "地震の太鼓"},                                     // 1225
    {'(', "land mine", "地雷"},                                                    // 1226
    {'(', "beartrap", "熊の罠"},                                                   // 1227
    {'(', "orb of enchantment", "魔力付与の宝珠"},                                 // 1228
    {'(', "orb of charging", "充填の宝珠"},                                        // 1229
    {'(', "orb of destruction", "破壊の宝珠"},                                     // 1230
    {'(', "pick-axe", "つるはし"},                                                 // 1231
    {'(', "grappling hook", "鉤縄"},                                               // 1232
    {'(', "iron hook", "鉄の鉤"},                                                  // 1233
    {'(', "unicorn horn", "ユニコーンの角"},                                       // 1234
    {'(', "spoon", "スプーン"},                                                    // 1235
    {'(', "fishing pole", "釣竿"},                                                 // 1236
    {'(', "torch", "松明"},                                                        // 1237
    {'(', "green lightsaber", "緑のライトセーバー"},                               // 1238
    {'(', "lightsaber", "ライトセーバー"},                                         // 1239
    {'(', "blue lightsaber", "青のライトセーバー"},                                // 1240
    {'(', "red lightsaber", "赤のライトセーバー"},                                 // 1241
    {'(', "red double lightsaber", "赤の両刃ライトセーバー"},                      // 1242
    {'(', "double lightsaber", "両刃ライトセーバー"},                              // 1243
    {'(', "bandage", "包帯"},                                                      // 1244
    {'(', "phial", "小瓶"},                                                        // 1245
    {'(', "Candelabrum of Invocation", "招魂の燭台"},                              // 1246
    {'(', "candelabrum", "燭台"},                                                  // 1247
    {'(', "Bell of Opening", "開放の鐘"},                                          // 1248
    {'(', "silver bell", "銀の鐘"},                                                // 1249
    {'%', "tripe ration", "臓物"},                                                 // 1250
    {'%', "corpse", "死体"},                                                       // 1251
    {'%', "egg", "卵"},                                                            // 1252
    {'%', "meatball", "肉団子"},                                                   // 1253
    {'%', "meat stick", "干し肉"},                                                 // 1254
    {'%', "huge chunk of meat", "巨大な肉の塊"},                                   // 1255
    {'%', "meat ring", "肉の輪"},                                                  // 1256
    {'%', "kelp frond", "昆布"},                                                   // 1257
    {'%', "eucalyptus leaf", "ユーカリの葉"},                                      // 1258
    {'%', "eyeball", "目玉"},                                                      // 1259
    {'%', "severed hand", "切断された手"},                                         // 1260
    {'%', "apple", "林檎"},                                                        // 1261
    {'%', "orange", "オレンジ"},                                                   // 1262
    {'%', "pear", "洋梨"},                                                         // 1263
    {'%', "melon", "メロン"},                                                      // 1264
    {'%', "banana", "バナナ"},                                                     // 1265
    {'%', "carrot", "人参"},                                                       // 1266
    {'%', "sprig of wolfsbane", "トリカブトの小枝"},                               // 1267
    {'%', "clove of garlic", "大蒜"},                                              // 1268
    {'%', "slime mold", "スライムモールド"},                                       // 1269
    {'%', "slice of pizza", "ピザ一切れ"},                                         // 1270
    {'%', "asian pear", "梨"},                                                     // 1271
    {'%', "mushroom", "キノコ"},                                                   // 1272
    {'%', "lump of royal jelly", "ローヤルゼリーの塊"},                            // 1273
    {'%', "cream pie", "クリームパイ"},                                            // 1274
    {'%', "candy bar", "チョコバー"},                                              // 1275
    {'%', "fortune cookie", "おみくじクッキー"},                                   // 1276
    {'%', "pancake", "パンケーキ"},                                                // 1277
    {'%', "lembas wafer", "レンバス"},                                             // 1278
    {'%', "cram ration", "クラム"},                                                // 1279
    {'%', "food ration", "携帯食"},                                                // 1280
    {'%', "K-ration", "K号携帯食"},                                                // 1281
    {'%', "C-ration", "C号携帯食"},                                                // 1282
    {'%', "tin", "缶詰"},                                                          // 1283
    {'%', "sandwich", "サンドイッチ"},                                             // 1284
    {'%', "tortilla", "トルティーヤ"},                                             // 1285
    {'%', "cheese", "チーズ"},                                                     // 1286
    {'%', "holy wafer", "聖餅"},                                                   // 1287
    {'%', "pill", "丸薬"},                                                         // 1288
    {'!', "gain ability", "能力獲得の薬"},                                         // 1289
    {'!', "restore ability", "能力回復の薬"},                                      // 1290
    {'!', "confusion", "混乱の薬"},                                                // 1291
    {'!', "blindness", "盲目の薬"},                                                // 1292
    {'!', "paralysis", "麻痺の薬"},                                                // 1293
    {'!', "speed", "スピードの薬"},                                                // 1294
    {'!', "levitation", "浮遊の薬"},                                               // 1295
    {'!', "hallucination", "幻覚の薬"},                                            // 1296
    {'!', "invisibility", "透明の薬"},                                             // 1297
    {'!', "see invisible", "見えざるものを見る薬"},                                // 1298
    {'!', "healing", "回復の薬"},                                                  // 1299
    {'!', "extra healing", "超回復の薬"},                                          // 1300
    {'!', "gain level", "レベルアップの薬"},                                       // 1301
    {'!', "enlightenment", "啓蒙の薬"},                                            // 1302
    {'!', "monster detection", "怪物探知の薬"},                                    // 1303
    {'!', "object detection", "物体探知の薬"},                                     // 1304
    {'!', "gain energy", "魔力獲得の薬"},                                          // 1305
    {'!', "sleeping", "睡眠の薬"},                                                 // 1306
    {'!', "full healing", "完全回復の薬"},                                         // 1307
    {'!', "polymorph", "変化の薬"},                                                // 1308
    {'!', "booze", "酒"},                                                          // 1309
    {'!', "sickness", "病気の薬"},                                                 // 1310
    {'!', "fruit juice", "果汁"},                                                  // 1311
    {'!', "water", "水"},                                                          // 1312
    {'!', "oil", "油"},                                                            // 1313
    {'!', "acid", "酸"},                                                           // 1314
    {'!', "clairvoyance", "千里眼の薬"},                                           // 1315
    {'!', "ESP", "テレパシーの薬"},                                                // 1316
    {'!', "invulnerability", "無敵の薬"},                                          // 1317
    {'!', "blood", "血"},                                                          // 1318
    {'!', "vampire blood", "吸血鬼の血"},                                          // 1319
    {'!', "amnesia", "忘却の薬"},                                                  // 1320
    {'!', "ruby", "ルビー色の"},                                                   // 1321
    {'!', "pink", "ピンク色の"},                                                   // 1322
    {'!', "orange", "オレンジ色の"},                                               // 1323
    {'!', "yellow", "黄色の"},                                                     // 1324
    {'!', "emerald", "エメラルド色の"},                                            // 1325
    {'!', "dark green", "暗緑色の"},                                               // 1326
    {'!', "cyan", "浅葱色の"},                                                     // 1327
    {'!', "sky blue", "青空色の"},                                                 // 1328
    {'!', "brilliant blue", "鮮やかな青色の"},                                     // 1329
    {'!', "magenta", "赤紫色の"},                                                  // 1330
    {'!', "purple-red", "紫がかった赤色の"},                                       // 1331
    {'!', "puce", "暗褐色の"},                                                     // 1332
    {'!', "milky", "乳白色の"},                                                    // 1333
    {'!', "swirly", "渦巻き模様の"},                                               // 1334
    {'!', "bubbly", "泡立った"},                                                   // 1335
    {'!', "smoky", "煙の立ちのぼる"},                                              // 1336
    {'!', "cloudy", "濁った"},                                                     // 1337
    {'!', "effervescent", "発泡性の"},                                             // 1338
    {'!', "black", "黒い"},                                                        // 1339
    {'!', "white", "白い"},                                                        // 1340
    {'!', "brown", "茶色の"},                                                      // 1341
    {'!', "fizzy", "しゅわしゅわした"},                                            // 1342
    {'!', "dark", "暗い色の"},                                                     // 1343
    {'!', "clear", "澄んだ"},                                                      // 1344
    {'!', "murky", "どんよりした"},                                                // 1345
    {'!', "golden", "金色の"},                                                     // 1346
    {'!', "luminescent", "発光する"},                                              // 1347
    {'!', "muddy", "泥水のような"},                                                // 1348
    {'!', "icy", "氷のように冷たい"},                                              // 1349
    {'!', "blood-red", "血のように赤い"},                                          // 1350
    {'!', "sparkling", "きらきらした"},                                            // 1351
    {'?', "enchant armor", "鎧に魔力を与える巻物"},                                // 1352
    {'?', "destroy armor", "鎧を破壊する巻物"},                                    // 1353
    {'?', "confuse monster", "怪物を混乱させる巻物"},                              // 1354
    {'?', "scare monster", "怪物を恐がらせる巻物"},                                // 1355
    {'?', "remove curse", "解呪の巻物"},                                           // 1356
    {'?', "enchant weapon", "武器に魔力を与える巻物"},                             // 1357
    {'?', "create monster", "怪物を呼び出す巻物"},                                 // 1358
    {'?', "taming", "飼い慣らしの巻物"},                                           // 1359
    {'?', "genocide", "大虐殺の巻物"},                                             // 1360
    {'?', "light", "光の巻物"},                                                    // 1361
    {'?', "teleportation", "瞬間移動の巻物"},                                      // 1362
    {'?', "gold detection", "金探知の巻物"},                                       // 1363
    {'?', "food detection", "食料探知の巻物"},                                     // 1364
    {'?', "identify", "識別の巻物"},                                               // 1365
    {'?', "magic mapping", "地図の巻物"},                                          // 1366
    {'?', "amnesia", "忘却の巻物"},                                                // 1367
    {'?', "fire", "炎の巻物"},                                                     // 1368
    {'?', "earth", "大地の巻物"},                                                  // 1369
    {'?', "punishment", "懲罰の巻物"},                                             // 1370
    {'?', "charging", "充填の巻物"},                                               // 1371
    {'?', "stinking cloud", "悪臭雲の巻物"},                                       // 1372
    {'?', "mail", "手紙"},                                                         // 1373
    {'?', "blank paper", "白紙の巻物"},                                            // 1374
    {'?', "ZELGO MER", "『ZELGO MER』と書かれた巻物"},                             // 1375
    {'?', "JUYED AWK YACC", "『JUYED AWK YACC』と書かれた巻物"},                   // 1376
    {'?', "NR 9", "『NR 9』と書かれた巻物"},                                       // 1377
    {'?', "XIXAXA XOXAXA XUXAXA", "『XIXAXA XOXAXA XUXAXA』と書かれた巻物"},       // 1378
    {'?', "PRATYAVAYAH", "『PRATYAVAYAH』と書かれた巻物"},                         // 1379
    {'?', "DAIYEN FOOELS", "『DAIYEN FOOELS』と書かれた巻物"},                     // 1380
    {'?', "LEP GEX VEN ZEA", "『LEP GEX VEN ZEA』と書かれた巻物"},                 // 1381
    {'?', "PRIRUTSENIE", "『PRIRUTSENIE』と書かれた巻物"},                         // 1382
    {'?', "ELBIB YLOH", "『ELBIB YLOH』と書かれた巻物"},                           // 1383
    {'?', "VERR YED HORRE", "『VERR YED HORRE』と書かれた巻物"},                   // 1384
    {'?', "VENZAR BORGAVVE", "『VENZAR BORGAVVE』と書かれた巻物"},                 // 1385
    {'?', "THARR", "『THARR』と書かれた巻物"},                                     // 1386
    {'?', "YUM YUM", "『YUM YUM』と書かれた巻物"},                                 // 1387
    {'?', "KERNOD WEL", "『KERNOD WEL』と書かれた巻物"},                           // 1388
    {'?', "ELAM EBOW", "『ELAM EBOW』と書かれた巻物"},                             // 1389
    {'?', "DUAM XNAHT", "『DUAM XNAHT』と書かれた巻物"},                           // 1390
    {'?', "ANDOVA BEGARIN", "『ANDOVA BEGARIN』と書かれた巻物"},                   // 1391
    {'?', "VE FORBRYDERNE", "『VE FORBRYDERNE』と書かれた巻物"},                   // 1392
    {'?', "KELMEM MUCHE", "『KELMEM MUCHE』と書かれた巻物"},                       // 1393
    {'?', "VELOX NEB", "『VELOX NEB』と書かれた巻物"},                             // 1394
    {'?', "FOOBIE BLETCH", "『FOOBIE BLETCH』と書かれた巻物"},                     // 1395
    {'?', "TEMOV", "『TEMOV』と書かれた巻物"},                                     // 1396
    {'?', "GARVEN DEH", "『GARVEN DEH』と書かれた巻物"},                           // 1397
    {'?', "READ ME", "『READ ME』と書かれた巻物"},                                 // 1398
    {'?', "KIRJE", "『KIRJE』と書かれた巻物"},                                     // 1399
    {'?', "stamped", "切手の貼られた巻物"},                                        // 1400
    {'?', "unlabeled", "ラベルのない巻物"},                                        // 1401
    {'+', "dig", "穴掘りの魔法書"},                                                // 1402
    {'+', "magic missile", "魔法の矢の魔法書"},                                    // 1403
    {'+', "fireball", "火の玉の魔法書"},                                           // 1404
    {'+', "cone of cold", "冷気の魔法書"},                                         // 1405
    {'+', "sleep", "眠りの魔法書"},                                                // 1406
    {'+', "finger of death", "死の指の魔法書"},                                    // 1407
    {'+', "light", "光の魔法書"},                                                  // 1408
    {'+', "detect monsters", "怪物探知の魔法書"},                                  // 1409
    {'+', "healing", "回復の魔法書"},                                              // 1410
    {'+', "knock", "開錠の魔法書"},                                                // 1411
    {'+', "force bolt", "衝撃の魔法書"},                                           // 1412
    {'+', "confuse monster", "怪物混乱の魔法書"},                                  // 1413
    {'+', "cure blindness", "盲目回復の魔法書"},                                   // 1414
    {'+', "drain life", "生命吸収の魔法書"},                                       // 1415
    {'+', "slow monster", "怪物減速の魔法書"},                                     // 1416
    {'+', "wizard lock", "施錠の魔法書"},                                          // 1417
    {'+', "create monster", "怪物召喚の魔法書"},                                   // 1418
    {'+', "detect food", "食料探知の魔法書"},                                      // 1419
    {'+', "cause fear", "恐怖の魔法書"},                                           // 1420
    {'+', "clairvoyance", "千里眼の魔法書"},                                       // 1421
    {'+', "cure sickness", "病気回復の魔法書"},                                    // 1422
    {'+', "charm monster", "怪物魅了の魔法書"},                                    // 1423
    {'+', "haste self", "自己加速の魔法書"},                                       // 1424
    {'+', "detect unseen", "不可視探知の魔法書"},                                  // 1425
    {'+', "levitation", "浮遊の魔法書"},                                           // 1426
    {'+', "extra healing", "超回復の魔法書"},                                      // 1427
    {'+', "restore ability", "能力回復の魔法書"},                                  // 1428
    {'+', "invisibility", "透明の魔法書"},                                         // 1429
    {'+', "detect treasure", "財宝探知の魔法書"},                                  // 1430
    {'+', "remove curse", "解呪の魔法書"},                                         // 1431
    {'+', "magic mapping", "地図の魔法書"},                                        // 1432
    {'+', "identify", "識別の魔法書"},                                             // 1433
    {'+', "turn undead", "不死者退散の魔法書"},                                    // 1434
    {'+', "polymorph", "変化の魔法書"},                                            // 1435
    {'+', "teleport away", "瞬間移動の魔法書"},                                    // 1436
    {'+', "create familiar", "使い魔召喚の魔法書"},                                // 1437
    {'+', "cancellation", "解除の魔法書"},                                         // 1438
    {'+', "protection", "守りの魔法書"},                                           // 1439
    {'+', "jumping", "跳躍の魔法書"},                                              // 1440
    {'+', "stone to flesh", "石肉化の魔法書"},                                     // 1441
    {'+', "command undead", "不死者使役の魔法書"},                                 // 1442
    {'+', "summon undead", "不死者召喚の魔法書"},                                  // 1443
    {'+', "enchant weapon", "武器強化の魔法書"},                                   // 1444
    {'+', "enchant armor", "鎧強化の魔法書"},                                      // 1445
    {'+', "resist poison", "耐毒の魔法書"},                                        // 1446
    {'+', "resist sleep", "耐睡眠の魔法書"},                                       // 1447
    {'+', "endure cold", "耐寒の魔法書"},                                          // 1448
    {'+', "endure heat", "耐熱の魔法書"},                                          // 1449
    {'+', "enlighten", "啓蒙の魔法書"},                                            // 1450
    {'+', "insulate", "絶縁の魔法書"},                                             // 1451
    {'+', "passwall", "壁抜けの魔法書"},                                           // 1452
    {'+', "flame sphere", "炎の球の魔法書"},                                       // 1453
    {'+', "freeze sphere", "氷の球の魔法書"},                                      // 1454
    {'+', "poison blast", "毒の噴射の魔法書"},                                     // 1455
    {'+', "acid stream", "酸の奔流の魔法書"},                                      // 1456
    {'+', "lightning", "稲妻の魔法書"},                                            // 1457
    {'+', "parchment", "羊皮紙の魔法書"},                                          // 1458
    {'+', "vellum", "子牛皮紙の魔法書"},                                           // 1459
    {'+', "ragged", "ぼろぼろの魔法書"},                                           // 1460
    {'+', "dog eared", "端の折れた魔法書"},                                        // 1461
    {'+', "mottled", "まだら模様の魔法書"},                                        // 1462
    {'+', "stained", "染みのついた魔法書"},                                        // 1463
    {'+', "cloth", "布装の魔法書"},                                                // 1464
    {'+', "leather", "革装の魔法書"},                                              // 1465
    {'+', "white", "白い魔法書"},                                                  // 1466
    {'+', "pink", "ピンク色の魔法書"},                                             // 1467
    {'+', "red", "赤い魔法書"},                                                    // 1468
    {'+', "orange", "オレンジ色の魔法書"},                                         // 1469
    {'+', "yellow", "黄色い魔法書"},                                               // 1470
    {'+', "velvet", "ビロード装の魔法書"},                                         // 1471
    {'+', "light green", "薄緑色の魔法書"},                                        // 1472
    {'+', "dark green", "深緑色の魔法書"},                                         // 1473
    {'+', "turquoise", "青緑色の魔法書"},                                          // 1474
    {'+', "cyan", "浅葱色の魔法書"},                                               // 1475
    {'+', "light blue", "水色の魔法書"},                                           // 1476
    {'+', "dark blue", "紺色の魔法書"},                                            // 1477
    {'+', "indigo", "藍色の魔法書"},                                               // 1478
    {'+', "magenta", "赤紫色の魔法書"},                                            // 1479
    {'+', "purple", "紫色の魔法書"},                                               // 1480
    {'+', "violet", "菫色の魔法書"},                                               // 1481
    {'+', "tan", "黄褐色の魔法書"},                                                // 1482
    {'+', "plaid", "格子縞の魔法書"},                                              // 1483
    {'+', "light brown", "薄茶色の魔法書"},                                        // 1484
    {'+', "dark brown", "焦茶色の魔法書"},                                         // 1485
    {'+', "gray", "灰色の魔法書"},                                                 // 1486
    {'+', "dusty", "埃まみれの魔法書"},                                            // 1487
    {'+', "bronze", "青銅色の魔法書"},                                             // 1488
    {'+', "copper", "銅色の魔法書"},                                               // 1489
    {'+', "silver", "銀色の魔法書"},                                               // 1490
    {'+', "gold", "金色の魔法書"},                                                 // 1491
    {'+', "glittering", "きらめく魔法書"},                                         // 1492
    {'+', "shining", "輝く魔法書"},                                                // 1493
    {'+', "dull", "くすんだ魔法書"},                                               // 1494
    {'+', "thin", "薄手の魔法書"},                                                 // 1495
    {'+', "thick", "厚い魔法書"},                                                  // 1496
    {'+', "plain", "簡素な魔法書"},                                                // 1497
    {'+', "canvas", "帆布装の魔法書"},                                             // 1498
    {'+', "hardcover", "ハードカバーの魔法書"},                                    // 1499
    {'+', "Book of the Dead", "死者の書"},                                         // 1500
    {'+', "papyrus", "パピルスの魔法書"},                                          // 1501
    {'+', "blank paper", "白紙の魔法書"},                                          // 1502
    {'+', "wrinkled", "しわくちゃの魔法書"},                                       // 1503
    {'+', "big", "大きな魔法書"},                                                  // 1504
    {'+', "fuzzy", "けば立った魔法書"},                                            // 1505
    {'+', "wide", "幅の広い魔法書"},                                               // 1506
    {'+', "deep", "奥深い魔法書"},                                                 // 1507
    {'+', "long", "長い魔法書"},                                                   // 1508
    {'+', "faded", "色あせた魔法書"},                                              // 1509
    {'+', "black", "黒い魔法書"},                                                  // 1510
    {'+', "dark", "暗い色の魔法書"},                                               // 1511
    {'+', "spotted", "斑点のある魔法書"},                                          // 1512
    {'+', "torn", "破れた魔法書"},                                                 // 1513
    {'+', "ochre", "黄土色の魔法書"},                                              // 1514
    {'+', "tattered", "ずたずたの魔法書"},                                         // 1515
    {'+', "colorful", "色とりどりの魔法書"},                                       // 1516
    {'+', "tartan", "タータンチェックの魔法書"},                                   // 1517
    {'+', "stylish", "洒落た魔法書"},                                              // 1518
    {'+', "spiral-bound", "螺旋綴じの魔法書"},                                     // 1519
    {'+', "stapled", "ホチキス留めの魔法書"},                                      // 1520
    {'+', "rainbow", "虹色の魔法書"},                                              // 1521
    {'+', "psychedelic", "サイケデリックな魔法書"},                                // 1522
    {'+', "left-handed", "左利き用の魔法書"},                                      // 1523
    {'/', "light", "光の杖"},                                                      // 1524
    {'/', "secret door detection", "隠し扉探知の杖"},                              // 1525
    {'/', "enlightenment", "啓蒙の杖"},                                            // 1526
    {'/', "create monster", "怪物召喚の杖"},                                       // 1527
    {'/', "wishing", "願いの杖"},                                                  // 1528
    {'/', "nothing", "無の杖"},                                                    // 1529
    {'/', "striking", "打撃の杖"},                                                 // 1530
    {'/', "make invisible", "透明化の杖"},                                         // 1531
    {'/', "slow monster", "減速の杖"},                                             // 1532
    {'/', "speed monster", "加速の杖"},                                            // 1533
    {'/', "undead turning", "不死者退散の杖"},                                     // 1534
    {'/', "polymorph", "変化の杖"},                                                // 1535
    {'/', "cancellation", "解除の杖"},                                             // 1536
    {'/', "teleportation", "瞬間移動の杖"},                                        // 1537
    {'/', "opening", "開放の杖"},                                                  // 1538
    {'/', "locking", "施錠の杖"},                                                  // 1539
    {'/', "probing", "調査の杖"},                                                  // 1540
    {'/', "digging", "穴掘りの杖"},                                                // 1541
    {'/', "magic missile", "魔法の矢の杖"},                                        // 1542
    {'/', "fire", "炎の杖"},                                                       // 1543
    {'/', "cold", "冷気の杖"},                                                     // 1544
    {'/', "sleep", "眠りの杖"},                                                    // 1545
    {'/', "death", "死の杖"},                                                      // 1546
    {'/', "lightning", "雷の杖"},                                                  // 1547
    {'/', "create horde", "大群召喚の杖"},                                         // 1548
    {'/', "fear", "恐怖の杖"},                                                     // 1549
    {'/', "healing", "回復の杖"},                                                  // 1550
    {'/', "extra healing", "超回復の杖"},                                          // 1551
    {'/', "fireball", "火の玉の杖"},                                               // 1552
    {'/', "draining", "吸収の杖"},                                                 // 1553
    {'/', "glass", "ガラスの杖"},                                                  // 1554
    {'/', "balsa", "バルサの杖"},                                                  // 1555
    {'/', "crystal", "水晶の杖"},                                                  // 1556
    {'/', "maple", "楓の杖"},                                                      // 1557
    {'/', "pine", "松の杖"},                                                       // 1558
    {'/', "oak", "樫の杖"},                                                        // 1559
    {'/', "ebony", "黒檀の杖"},                                                    // 1560
    {'/', "marble", "大理石の杖"},                                                 // 1561
    {'/', "tin", "錫の杖"},                                                        // 1562
    {'/', "brass", "真鍮の杖"},                                                    // 1563
    {'/', "copper", "銅の杖"},                                                     // 1564
    {'/', "silver", "銀の杖"},                                                     // 1565
    {'/', "platinum", "白金の杖"},                                                 // 1566
    {'/', "iridium", "イリジウムの杖"},                                            // 1567
    {'/', "zinc", "亜鉛の杖"},                                                     // 1568
    {'/', "aluminum", "アルミニウムの杖"},                                         // 1569
    {'/', "uranium", "ウラニウムの杖"},                                            // 1570
    {'/', "iron", "鉄の杖"},                                                       // 1571
    {'/', "steel", "鋼の杖"},                                                      // 1572
    {'/', "hexagonal", "六角形の杖"},                                              // 1573
    {'/', "short", "短い杖"},                                                      // 1574
    {'/', "runed", "ルーン文字の杖"},                                              // 1575
    {'/', "long", "長い杖"},                                                       // 1576
    {'/', "curved", "曲がった杖"},                                                 // 1577
    {'/', "forked", "二股の杖"},                                                   // 1578
    {'/', "spiked", "棘のある杖"},                                                 // 1579
    {'/', "jeweled", "宝石のついた杖"},                                            // 1580
    {'/', "black", "黒い杖"},                                                      // 1581
    {'/', "rusty", "錆だらけの杖"},                                                // 1582
    {'/', "bamboo", "竹の杖"},                                                     // 1583
    {'/', "bronze", "青銅の杖"},                                                   // 1584
    {'/', "octagonal", "八角形の杖"},                                              // 1585
    {'/', "ceramic", "陶器の杖"},                                                  // 1586
    {'$', "gold piece", "金貨"},                                                   // 1587
    {'*', "dilithium crystal", "ダイリチウムの結晶"},                              // 1588
    {'*', "white", "白い宝石"},                                                    // 1589
    {'*', "diamond", "ダイヤモンド"},                                              // 1590
    {'*', "ruby", "ルビー"},                                                       // 1591
    {'*', "red", "赤い宝石"},                                                      // 1592
    {'*', "sapphire", "サファイア"},                                               // 1593
    {'*', "blue", "青い宝石"},                                                     // 1594
    {'*', "emerald", "エメラルド"},                                                // 1595
    {'*', "turquoise", "トルコ石"},                                                // 1596
    {'*', "aquamarine", "アクアマリン"},                                           // 1597
    {'*', "green", "緑色の宝石"},                                                  // 1598
    {'*', "amber", "琥珀"},                                                        // 1599
    {'*', "yellowish brown", "黄褐色の宝石"},                                      // 1600
    {'*', "topaz", "トパーズ"},                                                    // 1601
    {'*', "opal", "オパール"},                                                     // 1602
    {'*', "garnet", "ガーネット"},                                                 // 1603
    {'*', "amethyst", "アメジスト"},                                               // 1604
    {'*', "violet", "紫色の宝石"},                                                 // 1605
    {'*', "jasper", "碧玉"},                                                       // 1606
    {'*', "fluorite", "蛍石"},                                                     // 1607
    {'*', "jade", "翡翠"},                                                         // 1608
    {'*', "jacinth", "ジルコン"},                                                  // 1609
    {'*', "orange", "オレンジ色の宝石"},                                           // 1610
    {'*', "black opal", "黒オパール"},                                             // 1611
    {'*', "black", "黒い宝石"},                                                    // 1612
    {'*', "citrine", "黄水晶"},                                                    // 1613
    {'*', "yellow", "黄色い宝石"},                                                 // 1614
    {'*', "jet", "黒玉"},                                                          // 1615
    {'*', "chrysoberyl", "金緑石"},                                                // 1616
    {'*', "obsidian", "黒曜石"},                                                   // 1617
    {'*', "agate", "瑪瑙"},                                                        // 1618
    {'*', "worthless piece of white glass", "価値のない白いガラス"},               // 1619
    {'*', "worthless piece of blue glass", "価値のない青いガラス"},                // 1620
    {'*', "worthless piece of red glass", "価値のない赤いガラス"},                 // 1621
    {'*', "worthless piece of yellowish brown glass", "価値のない黄褐色のガラス"}, // 1622
    {'*', "worthless piece of green glass", "価値のない緑色のガラス"},             // 1623
    {'*', "worthless piece of violet glass", "価値のない紫色のガラス"},            // 1624
    {'*', "worthless piece of orange glass", "価値のない橙色のガラス"},            // 1625
    {'*', "worthless piece of black glass", "価値のない黒いガラス"},               // 1626
    {'*', "worthless piece of yellow glass", "価値のない黄色いガラス"},            // 1627
    {'*', "luckstone", "幸運の石"},                                                // 1628
    {'*', "gray", "灰色の石"},                                                     // 1629
    {'*', "loadstone", "負荷石"},                                                  // 1630
    {'*', "touchstone", "試金石"},                                                 // 1631
    {'*', "flint", "火打ち石"},                                                    // 1632
    {'*', "rock", "石"},                                                           // 1633
    {'*', "healthstone", "健康の石"},                                              // 1634
    {'*', "whetstone", "砥石"},                                                    // 1635
    {'\'', "boulder", "大岩"},                                                     // 1636
    {'\'', "statue", "像"},                                                        // 1637
    {'0', "heavy iron ball", "重い鉄球"},                                          // 1638
    {'_', "iron chain", "鉄の鎖"},                                                 // 1639
    {'\'', "blinding venom", "目潰しの毒液"},                                      // 1640
    {'\'', "splash of venom", "毒液のしぶき"},                                     // 1641
    {'\'', "acid venom", "酸の毒液"},                                              // 1642
    {')', "wakizashi", "脇差"},                                                    // 1643
    {')', "ninja-to", "忍者刀"},                                                   // 1644
    {')', "nunchaku", "ヌンチャク"},                                               // 1645
    {')', "naginata", "薙刀"},                                                     // 1646
    {')', "ya", "和弓の矢"},                                                       // 1647
    {'(', "osaku", "忍びの錠外し"},                                                // 1648
    {'(', "koto", "琴"},                                                           // 1649
    {')', "shito", "小刀"},                                                        // 1650
    {']', "tanko", "短甲"},                                                        // 1651
    {']', "kabuto", "冑"},                                                         // 1652
    {']', "yugake", "弓懸"},                                                       // 1653
    {'%', "gunyoki", "兵糧丸"},                                                    // 1654
    {'%', "nori", "海苔"},                                                         // 1655
    {'!', "sake", "日本酒"},                                                       // 1656
    {'A', "Excalibur", "エクスカリバー"},                                          // 1657
    {'A', "Stormbringer", "ストームブリンガー"},                                   // 1658
    {'A', "Mjollnir", "ミョルニル"},                                               // 1659
    {'A', "Cleaver", "クリーヴァー"},                                              // 1660
    {'A', "Grimtooth", "グリムトゥース"},                                          // 1661
    {'A', "Orcrist", "オルクリスト"},                                              // 1662
    {'A', "Sting", "スティング"},                                                  // 1663
    {'A', "Magicbane", "マジックベイン"},                                          // 1664
    {'A', "Frost Brand", "フロストブランド"},                                      // 1665
    {'A', "Fire Brand", "ファイアブランド"},                                       // 1666
    {'A', "Dragonbane", "ドラゴンベイン"},                                         // 1667
    {'A', "Demonbane", "デーモンベイン"},                                          // 1668
    {'A', "Werebane", "ワーベイン"},                                               // 1669
    {'A', "Grayswandir", "グレイスワンディア"},                                    // 1670
    {'A', "Ogresmasher", "オーガスマッシャー"},                                    // 1671
    {'A', "Trollsbane", "トロルスベイン"},                                         // 1672
    {'A', "Vorpal Blade", "ヴォーパルブレード"},                                   // 1673
    {'A', "Snickersnee", "スニッカースニー"},                                      // 1674
    {'A', "Sunsword", "サンソード"},                                               // 1675
    {'A', "Giantkiller", "巨人殺し"},                                              // 1676
    {'A', "Quick Blade", "クイックブレード"},                                      // 1677
    {'A', "Skullcrusher", "頭蓋砕き"},                                             // 1678
    {'A', "Holy Spear of Light", "光の聖槍"},                                      // 1679
    {'A', "Luckblade", "ラックブレード"},                                          // 1680
    {'A', "Sword of Balance", "均衡の剣"},                                         // 1681
    {'A', "Disrupter", "ディスラプター"},                                          // 1682
    {'A', "Gauntlets of Defense", "防御の小手"},                                   // 1683
    {'A', "Mirrorbright", "ミラーブライト"},                                       // 1684
    {'A', "Deluder", "デルーダー"},                                                // 1685
    {'A', "Whisperfeet", "ウィスパーフィート"},                                    // 1686
    {'A', "Serpent's Tongue", "蛇の舌"},                                           // 1687
    {'A', "Doomblade", "ドゥームブレード"},                                        // 1688
    {'A', "Thiefbane", "シーフベイン"},                                            // 1689
    {'A', "Deathsword", "デスソード"},                                             // 1690
    {'A', "Bat from Hell", "地獄のバット"},                                        // 1691
    {'A', "Elfrist", "エルフリスト"},                                              // 1692
    {'A', "Firewall", "ファイアウォール"},                                         // 1693
    {'A', "Sword of Justice", "正義の剣"},                                         // 1694
    {'A', "Reaper", "リーパー"},                                                   // 1695
    {'A', "Deep Freeze", "ディープフリーズ"},                                      // 1696
    {'A', "Plague", "プレイグ"},                                                   // 1697
    {'A', "Hellfire", "ヘルファイア"},                                             // 1698
    {'A', "Houchou", "包丁"},                                                      // 1699
    {'A', "The Hand of Vecna", "ヴェクナの手"},                                    // 1700
    {'A', "Wallet of Perseus", "ペルセウスの財布"},                                // 1701
    {'A', "Nighthorn", "ナイトホーン"},                                            // 1702
    {'A', "The Key of Law", "秩序の鍵"},                                           // 1703
    {'A', "The Eye of the Beholder", "ビホルダーの眼"},                            // 1704
    {'A', "The Key of Neutrality", "中立の鍵"},                                    // 1705
    {'A', "The Key of Chaos", "混沌の鍵"},                                         // 1706
    {'A', "The Orb of Detection", "探知の宝珠"},                                   // 1707
    {'A', "The Heart of Ahriman", "アーリマンの心臓"},                             // 1708
    {'A', "The Sceptre of Might", "力の王笏"},                                     // 1709
    {'A', "The Candle of Eternal Flame", "永遠の炎の蝋燭"},                        // 1710
    {'A', "The Staff of Aesculapius", "アエスキュラピスの杖"},                     // 1711
    {'A', "The Storm Whistle", "嵐の呼び子"},                                      // 1712
    {'A', "The Magic Mirror of Merlin", "マーリンの魔法の鏡"},                     // 1713
    {'A', "The Eyes of the Overworld", "天上界の眼"},                              // 1714
    {'A', "The Great Dagger of Glaurgnaa", "グラウルグナーの大短剣"},              // 1715
    {'A', "The Mitre of Holiness", "聖なる冠"},                                    // 1716
    {'A', "The Longbow of Diana", "ディアナの長弓"},                               // 1717
    {'A', "The Master Key of Thievery", "盗賊の親鍵"},                             // 1718
    {'A', "The Tsurugi of Hoshimaru", "星丸の太刀"},                               // 1719
    // 1720
    {'A', "The Platinum Yendorian Express Card", "イェンダー・エクスプレス・プラチナカード"},
    {'A', "The Stake of Van Helsing", "ヴァン・ヘルシングの杭"},                        // 1721
    {'A', "The Orb of Fate", "運命の宝珠"},                                             // 1722
    {'A', "The Eye of the Aethiopica", "エチオピアの眼"},                               // 1723
    {'A', "The Crown of Saint Orlevan", "聖オルレヴァンの王冠"},                        // 1724
    {'d', "Sokoban", "倉庫番"},                                                         // 1725
    {'d', "The Dungeons of Doom", "運命の地下迷宮"},                                    // 1726
    {'d', "The Gnomish Mines", "ノームの鉱山"},                                         // 1727
    {'d', "The Quest", "クエスト"},                                                     // 1728
    {'d', "Gehennom", "ゲヘナ"},                                                        // 1729
    {'d', "Fort Ludios", "ルディオス砦"},                                               // 1730
    {'d', "Zirvak's Tower", "ジルヴァクの塔"},                                          // 1731
    {'d', "The Elemental Planes", "精霊界"},                                            // 1732
    {'d', "The Wyrm Caves", "竜の洞窟"},                                                // 1733
    {'d', "One-eyed Sam's Market", "片目のサムの市場"},                                 // 1734
    {'d', "The Lost Tomb", "失われた墓所"},                                             // 1735
    {'d', "The Spider Caves", "蜘蛛の洞窟"},                                            // 1736
    {'d', "The Sunless Sea", "日の射さぬ海"},                                           // 1737
    {'d', "The Temple of Moloch", "モーロックの神殿"},                                  // 1738
    {'d', "The Giant Caverns", "巨人の洞窟"},                                           // 1739
    {'d', "Grund's Stronghold", "グルンドの要塞"},                                      // 1740
    {'d', "Lawful Quest", "秩序のクエスト"},                                            // 1741
    {'d', "Neutral Quest", "中立のクエスト"},                                           // 1742
    {'d', "Chaotic Quest", "混沌のクエスト"},                                           // 1743
    {'d', "Frankenstein's Lab", "フランケンシュタインの研究所"},                        // 1744
    {'S', "remembered, unseen, creature", "見えない怪物の記憶"},                        // 1745
    {'S', "strange object", "奇妙な物体"},                                              // 1746
    {'S', "weapon", "武器"},                                                            // 1747
    {'S', "suit or piece of armor", "鎧または防具"},                                    // 1748
    {'S', "ring", "指輪"},                                                              // 1749
    {'S', "amulet", "魔除け"},                                                          // 1750
    {'S', "useful item (pick-axe, key, lamp...)", "便利な道具(つるはし，鍵，ランプ…)"}, // 1751
    {'S', "piece of food", "食べ物"},                                                   // 1752
    {'S', "potion", "薬"},                                                              // 1753
    {'S', "scroll", "巻物"},                                                            // 1754
    {'S', "spell book", "魔法書"},                                                      // 1755
    {'S', "spellbook", "魔法書"},                                                       // 1756
    {'S', "wand", "杖"},                                                                // 1757
    {'S', "pile of coins", "金貨の山"},                                                 // 1758
    {'S', "gem or rock", "宝石または石"},                                               // 1759
    {'S', "boulder or statue", "大岩または像"},                                         // 1760
    {'S', "iron ball", "鉄球"},                                                         // 1761
    {'S', "iron chain", "鉄の鎖"},                                                      // 1762
    {'S', "splash of venom", "毒液のしぶき"},                                           // 1763
    {'S', "illegal objects", "不正な物体"},                                             // 1764
    {'S', "weapons", "武器"},                                                           // 1765
    {'S', "armor", "防具"},                                                             // 1766
    {'S', "rings", "指輪"},                                                             // 1767
    {'S', "amulets", "魔除け"},                                                         // 1768
    {'S', "tools", "道具"},                                                             // 1769
    {'S', "food", "食料"},                                                              // 1770
    {'S', "potions", "薬"},                                                             // 1771
    {'S', "scrolls", "巻物"},                                                           // 1772
    {'S', "spell books", "魔法書"},                                                     // 1773
    {'S', "wands", "杖"},                                                               // 1774
    {'S', "coins", "金貨"},                                                             // 1775
    {'S', "rocks", "石"},                                                               // 1776
    {'S', "large stones", "大きな石"},                                                  // 1777
    {'S', "iron balls", "鉄球"},                                                        // 1778
    {'S', "chains", "鎖"},                                                              // 1779
    {'S', "venoms", "毒液"},                                                            // 1780
    {'S', "ant or other insect", "蟻や他の昆虫"},                                       // 1781
    {'S', "blob", "ブロブ"},                                                            // 1782
    {'S', "cockatrice", "コカトリス"},                                                  // 1783
    {'S', "dog or other canine", "犬や他のイヌ科の動物"},                               // 1784
    {'S', "eye or sphere", "眼または球体"},                                             // 1785
    {'S', "feline", "ネコ科の動物"},                                                    // 1786
    {'S', "cat or other feline", "猫や他のネコ科の動物"},                               // 1787
    {'S', "gremlin", "グレムリン"},                                                     // 1788
    {'S', "humanoid", "人間型生物"},                                                    // 1789
    {'S', "imp or minor demon", "インプや下級の悪魔"},                                  // 1790
    {'S', "jelly", "ゼリー"},                                                           // 1791
    {'S', "kobold", "コボルド"},                                                        // 1792
    {'S', "leprechaun", "レプラコーン"},                                                // 1793
    {'S', "mimic", "ミミック"},                                                         // 1794
    {'S', "nymph", "ニンフ"},                                                           // 1795
    {'S', "orc", "オーク"},                                                             // 1796
    {'S', "piercer", "穿孔虫"},                                                         // 1797
    {'S', "quadruped", "四足獣"},                                                       // 1798
    {'S', "rodent", "げっ歯類"},                                                        // 1799
    {'S', "arachnid or centipede", "蜘蛛類またはムカデ"},                               // 1800
    {'S', "trapper or lurker above", "トラッパーまたは天井に潜むもの"},                 // 1801
    {'S', "unicorn", "ユニコーン"},                                                     // 1802
    {'S', "unicorn or horse", "ユニコーンまたは馬"},                                    // 1803
    {'S', "vortex", "渦"},                                                              // 1804
    {'S', "worm", "ワーム"},                                                            // 1805
    {'S', "xan or other mythical/fantastic insect", "ザンや他の伝説上の昆虫"},          // 1806
    {'S', "light", "光"},                                                               // 1807
    {'S', "zruty", "ズルティ"},                                                         // 1808
    {'S', "angelic being", "天使"},                                                     // 1809
    {'S', "bat", "蝙蝠"},                                                               // 1810
    {'S', "bat or bird", "蝙蝠または鳥"},                                               // 1811
    {'S', "centaur", "ケンタウロス"},                                                   // 1812
    {'S', "dragon", "ドラゴン"},                                                        // 1813
    {'S', "elemental", "精霊"},                                                         // 1814
    {'S', "fungus or mold", "キノコまたはカビ"},                                        // 1815
    {'S', "gnome", "ノーム"},                                                           // 1816
    {'S', "giant humanoid", "巨人型生物"},                                              // 1817
    {'S', "invisible stalker", "透明なストーカー"},                                     // 1818
    {'S', "jabberwock", "ジャバウォック"},                                              // 1819
    {'S', "Keystone Kop", "キーストーン警官"},                                          // 1820
    {'S', "lich", "リッチ"},                                                            // 1821
    {'S', "mummy", "ミイラ"},                                                           // 1822
    {'S', "naga", "ナーガ"},                                                            // 1823
    {'S', "ogre", "オーガ"},                                                            // 1824
    {'S', "pudding or ooze", "プディングまたはウーズ"},                                 // 1825
    {'S', "quantum mechanic", "量子力学者"},                                            // 1826
    {'S', "rust monster", "錆の怪物"},                                                  // 1827
    {'S', "rust monster or disenchanter", "錆の怪物または魔力を奪うもの"},              // 1828
    {'S', "snake", "蛇"},                                                               // 1829
    {'S', "troll", "トロル"},                                                           // 1830
    {'S', "umber hulk", "アンバーハルク"},                                              // 1831
    {'S', "vampire", "吸血鬼"},                                                         // 1832
    {'S', "wraith", "レイス"},                                                          // 1833
    {'S', "xorn", "ゾーン"},                                                            // 1834
    {'S', "apelike creature", "類人猿"},                                                // 1835
    {'S', "zombie", "ゾンビ"},                                                          // 1836
    {'S', "human", "人間"},                                                             // 1837
    {'S', "human or elf", "人間またはエルフ"},                                          // 1838
    {'S', "ghost", "幽霊"},                                                             // 1839
    {'S', "golem", "ゴーレム"},                                                         // 1840
    {'S', "demon", "悪魔"},                                                             // 1841
    {'S', "major demon", "上級の悪魔"},                                                 // 1842
    {'S', "sea monster", "海の怪物"},                                                   // 1843
    {'S', "lizard", "トカゲ"},                                                          // 1844
    {'S', "long worm tail", "ロングワームの尻尾"},                                      // 1845
    {'S', "Zouthern animal", "南方の動物"},                                             // 1846
    {'S', "quantum mechanic or other scientist", "量子力学者や他の科学者"},             // 1847
    {'S', "dark part of a room", "部屋の暗い部分"},                                     // 1848
    {'S', "wall", "壁"},                                                                // 1849
    {'S', "doorway", "出入口"},                                                         // 1850
    {'S', "open door", "開いた扉"},                                                     // 1851
    {'S', "closed door", "閉じた扉"},                                                   // 1852
    {'S', "floor of a room", "部屋の床"},                                               // 1853
    {'S', "corridor", "通路"},                                                          // 1854
    {'S', "lit corridor", "明るい通路"},                                                // 1855
    {'S', "staircase up", "上り階段"},                                                  // 1856
    {'S', "staircase down", "下り階段"},                                                // 1857
    {'S', "ladder up", "上りはしご"},                                                   // 1858
    {'S', "ladder down", "下りはしご"},                                                 // 1859
    {'S', "trap", "罠"},                                                                // 1860
    {'S', "web", "蜘蛛の巣"},                                                           // 1861
    {'S', "altar", "祭壇"},                                                             // 1862
    {'S', "opulent throne", "華やかな玉座"},                                            // 1863
    {'S', "sink", "流し台"},                                                            // 1864
    {'S', "fountain", "泉"},                                                            // 1865
    {'S', "water filled area", "水で満たされた場所"},                                   // 1866
    {'S', "water", "水のたまった場所"},                                                 // 1867
    {'S', "ice", "氷"},                                                                 // 1868
    {'S', "molten lava", "溶岩"},                                                       // 1869
    {'S', "lowered drawbridge", "降りている跳ね橋"},                                    // 1870
    {'S', "raised drawbridge", "上っている跳ね橋"},                                     // 1871
    {'S', "air filled area", "空気で満たされた場所"},                                   // 1872
    {'S', "air", "空気"},                                                               // 1873
    {'S', "cloud filled area", "雲で満たされた場所"},                                   // 1874
    {'S', "cloud", "雲"},                                                               // 1875
    {'S', "grave", "墓"},                                                               // 1876
    {'S', "tree", "木"},                                                                // 1877
    {'S', "iron bars", "鉄格子"},                                                       // 1878
    {'S', "toilet", "トイレ"},                                                          // 1879
    {'^', "arrow trap", "矢の罠"},                                                      // 1880
    {'^', "dart trap", "ダーツの罠"},                                                   // 1881
    {'^', "falling rock trap", "落石の罠"},                                             // 1882
    {'^', "squeaky board", "きしむ床板"},                                               // 1883
    {'^', "beartrap", "熊の罠"},                                                        // 1884
    {'^', "bear trap", "熊の罠"},                                                       // 1885
    {'^', "land mine", "地雷"},                                                         // 1886
    {'^', "sleeping gas trap", "睡眠ガスの罠"},                                         // 1887
    {'^', "hole", "穴"},                                                                // 1888
    {'^', "rust trap", "錆の罠"},                                                       // 1889
    {'^', "fire trap", "炎の罠"},                                                       // 1890
    {'^', "pit", "落とし穴"},                                                           // 1891
    {'^', "spiked pit", "棘だらけの落とし穴"},                                          // 1892
    {'^', "trapdoor", "落し扉"},                                                        // 1893
    {'^', "trap door", "落し扉"},                                                       // 1894
    {'^', "teleportation trap", "瞬間移動の罠"},                                        // 1895
    {'^', "level teleporter", "階層移動の罠"},                                          // 1896
    {'^', "magic portal", "魔法の入口"},                                                // 1897
    {'^', "web", "蜘蛛の巣"},                                                           // 1898
    {'^', "statue trap", "彫像の罠"},                                                   // 1899
    {'^', "magic trap", "魔法の罠"},                                                    // 1900
    {'^', "anti-magic field", "反魔法空間"},                                            // 1901
    {'^', "anti-magic trap field", "反魔法空間"},                                       // 1902
    {'^', "polymorph trap", "変化の罠"},                                                // 1903
    {'^', "rolling boulder trap", "転がる大岩の罠"},                                    // 1904
    {'K', "martial arts", "格闘技"},                                                    // 1905
    {'K', "bare handed combat", "素手"},                                                // 1906
    {'K', "two weapon combat", "二刀流"},                                               // 1907
    {'K', "riding", "乗馬"},                                                            // 1908
    {'K', "dagger", "短剣"},                                                            // 1909
    {'K', "axe", "斧"},                                                                 // 1910
    {'K', "knife", "ナイフ"},                                                           // 1911
    {'K', "pick-axe", "つるはし"},                                                      // 1912
    {'K', "short sword", "小剣"},                                                       // 1913
    {'K', "broadsword", "段平"},                                                        // 1914
    {'K', "long sword", "長剣"},                                                        // 1915
    {'K', "two-handed sword", "両手剣"},                                                // 1916
    {'K', "scimitar", "シミター"},                                                      // 1917
    {'K', "saber", "サーベル"},                                                         // 1918
    {'K', "club", "棍棒"},                                                              // 1919
    {'K', "mace", "メイス"},                                                            // 1920
    {'K', "quarterstaff", "六尺棒"},                                                    // 1921
    {'K', "morning star", "モーニングスター"},                                          // 1922
    {'K', "flail", "フレイル"},                                                         // 1923
    {'K', "hammer", "ハンマー"},                                                        // 1924
    {'K', "polearms", "長柄武器"},                                                      // 1925
    {'K', "spear", "槍"},                                                               // 1926
    {'K', "javelin", "投げ槍"},                                                         // 1927
    {'K', "trident", "三叉槍"},                                                         // 1928
    {'K', "lance", "騎槍"},                                                             // 1929
    {'K', "sling", "投石器"},                                                           // 1930
    {'K', "unicorn horn", "ユニコーンの角"},                                            // 1931
    {'K', "crossbow", "クロスボウ"},                                                    // 1932
    {'K', "dart", "ダーツ"},                                                            // 1933
    {'K', "boomerang", "ブーメラン"},                                                   // 1934
    {'K', "whip", "鞭"},                                                                // 1935
    {'K', "shuriken", "手裏剣"},                                                        // 1936
    {'K', "bow", "弓"},                                                                 // 1937
    {'K', "divination spells", "予知魔法"},                                             // 1938
    {'K', "attack spells", "攻撃魔法"},                                                 // 1939
    {'K', "escape spells", "脱出魔法"},                                                 // 1940
    {'K', "matter spells", "物質魔法"},                                                 // 1941
    {'K', "healing spells", "回復魔法"},                                                // 1942
    {'K', "enchantment spells", "付与魔法"},                                            // 1943
    {'K', "clerical spells", "僧侶魔法"},                                               // 1944
    {'K', "paddle", "パドル"},                                                          // 1945
    {'K', "firearms", "銃器"},                                                          // 1946
    {'K', "protection spells", "防御魔法"},                                             // 1947
    {'K', "body spells", "肉体魔法"},                                                   // 1948
    {'K', "lightsaber", "ライトセーバー"},                                              // 1949
    {'K', "bare-handed combat", "素手"},                                                // 1950
    {'K', "two-handed combat", "二刀流"},                                               // 1951
    {'T', "no technique", "技能なし"},                                                  // 1952
    {'T', "berserk", "狂戦士化"},                                                       // 1953
    {'T', "kiii", "必殺"},                                                              // 1954
    {'T', "research", "調査"},                                                          // 1955
    {'T', "surgery", "手術"},                                                           // 1956
    {'T', "reinforce memory", "記憶の鮮明化"},                                          // 1957
    {'T', "missile flurry", "矢の雨"},                                                  // 1958
    {'T', "weapon practice", "武器修練"},                                               // 1959
    {'T', "eviscerate", "切り刻みの爪"},                                                // 1960
    {'T', "healing hands", "癒しの手"},                                                 // 1961
    {'T', "calm steed", "愛馬をなだめる"},                                              // 1962
    {'T', "turn undead", "ターンアンデッド"},                                           // 1963
    {'T', "vanish", "バニッシュ"},                                                      // 1964
    {'T', "cutthroat", "首掻き斬り"},                                                   // 1965
    {'T', "blessing", "祝福"},                                                          // 1966
    {'T', "elemental fist", "精霊拳"},                                                  // 1967
    {'T', "primal roar", "原始の雄叫び"},                                               // 1968
    {'T', "liquid leap", "液化移動"},                                                   // 1969
    {'T', "critical strike", "クリティカル"},                                           // 1970
    {'T', "sigil of control", "操りの印"},                                              // 1971
    {'T', "sigil of tempest", "嵐の印"},                                                // 1972
    {'T', "sigil of discharge", "解放の印"},                                            // 1973
    {'T', "raise zombies", "ゾンビ化"},                                                 // 1974
    {'T', "revivification", "蘇生"},                                                    // 1975
    {'T', "ward against flame", "火除けの呪言"},                                        // 1976
    {'T', "ward against ice", "冷気除けの呪言"},                                        // 1977
    {'T', "ward against lightning", "雷除けの呪言"},                                    // 1978
    {'T', "tinker", "細工"},                                                            // 1979
    {'T', "rage eruption", "憤怒の爆発"},                                               // 1980
    {'T', "blink", "明滅"},                                                             // 1981
    {'T', "chi strike", "気功拳"},                                                      // 1982
    {'T', "draw energy", "魔力収集"},                                                   // 1983
    {'T', "chi healing", "回復の気功"},                                                 // 1984
    {'T', "disarm", "武器落とし"},                                                      // 1985
    {'T', "dazzle", "金縛り"},                                                          // 1986
    {'T', "chained blitz", "コンビネーション"},                                         // 1987
    {'T', "pummel", "連続打撃"},                                                        // 1988
    {'T', "ground slam", "グランドスラム"},                                             // 1989
    {'T', "air dash", "空中ダッシュ"},                                                  // 1990
    {'T', "power surge", "力のうねり"},                                                 // 1991
    {'T', "spirit bomb", "気功爆弾"},                                                   // 1992
    {'T', "draw blood", "採血"},                                                        // 1993
};

// The text size is passed by hand because jtrns_link cannot deduce it from the rows; the
// variable's own template argument is then deduced from the result. As the call is a constant
// expression, a pool too small for the texts, or a row with a null text, stops the build instead
// of writing out of bounds. Row 0 shows the layout: place 0 is the lone NUL, "player" takes places
// 1 to 6 with its NUL at 7, so the row gets english 1 and japanese 8. Both its links are -1, since
// each chain is still empty when it is pushed.
constexpr translation_index jtrns_index = jtrns_link<jtrns_text_bytes(jtrns_source)>(jtrns_source);

// A short source would leave zero rows at its end.
static_assert(jtrns_source[JTRNS_ROWS - 1].english != nullptr);

// These counts pin the number of rows of each kind. A row typed with the wrong kind character
// still compiles as data, but it leaves one count short and usually another too high, so the slip
// shows up at build time. Kind '@' fills rows 0 to 785 without a gap, and it holds more than
// creatures: roles, gods and things such as "wand of nothing" (row 779) are in it too. Several
// English names may share one Japanese text: "Yeoman" (557), "yeoman" (578) and "Yeoman Warder"
// (632) all give 衛士, so going back to English cannot restore the name that was started from.
static_assert(jtrns_count_kind(jtrns_source, '@') == 786);
// This kind is not one block: rows 786 to 935 give 150, rows 1643 to 1647 give 5 and row 1650
// gives 1, together 156. Code that wants all rows of the kind therefore cannot stop at the first
// row of another kind. Names such as "polearms" and "two weapon combat" sit here beside the
// weapons and come again under 'K'. "pick-axe" stands under three kinds, at rows 930, 1231 and
// 1912, each time with the same Japanese text.
static_assert(jtrns_count_kind(jtrns_source, ')') == 156);
// Rows 936 to 1069 give 134, and rows 1651 to 1653 further down give the other 3. A piece of armor
// and a description of how one looks are separate rows with separate texts, for example
// "cornuthaum" (943) and "conical hat" (944). Nothing in a row ties the two together, so which of
// them applies has to be settled before the table is asked.
static_assert(jtrns_count_kind(jtrns_source, ']') == 137);
// Rows 1070 to 1138. The English side is the bare name, while each Japanese text already contains
// the word for ring: "protection" gives 守りの指輪. A caller that added that word again would print it
// twice. The bare names also recur under other kinds with other meanings: "levitation" is row 1080
// here, row 1295 under '!' and row 1426 under '+', with three different Japanese texts, so the
// kind has to be compared along with the text.
static_assert(jtrns_count_kind(jtrns_source, '=') == 69);
// Rows 1139 to 1168. The English side is uneven: some rows spell out "amulet of ..." or "amulet
// versus ...", others hold just a shape such as "oval", yet the Japanese text contains 魔除け in both
// cases. "twisted" is row 1166 here and row 1122 under '=', and only the kind tells them apart.
// The Japanese text of row 1164 is also the beginning of that of row 1163, so matching by prefix
// instead of by whole text would confuse the real thing with its imitation.
static_assert(jtrns_count_kind(jtrns_source, '"') == 30);
// Rows 1169 to 1249 give 81, and rows 1648 and 1649 bring the count to 83. Some of these things
// exist under a second kind with the same pair of texts: "beartrap" is row 1227 here and row 1884
// under '^', "land mine" is row 1226 here and row 1886 there. Both rows are needed, because a
// search restricted to one kind would not find the name under the other.
static_assert(jtrns_count_kind(jtrns_source, '(') == 83);
// Rows 1250 to 1288 give 39, and rows 1654 and 1655 the last 2. Short food names collide with
// other kinds: "tin" is 缶詰 in row 1283 but 錫の杖 in row 1562 under '/'. Both hash to bucket 425 (105
// for 'i', then 3 * 105 + 110 for 'n'), and row 1562 comes first on that chain, so a search that
// ignored the kind would turn the food into a wand.
static_assert(jtrns_count_kind(jtrns_source, '%') == 41);
// Rows 1289 to 1351 give 63, and row 1656 makes 64. Two forms of Japanese text are mixed here.
// Rows 1289 to 1320 are complete names, such as 回復の薬 or plain 水. Rows 1321 to 1351 describe a look
// and end without a noun, such as ルビー色の for "ruby", so the noun has to come from whoever builds
// the phrase. That differs from the rings and wands, whose look rows already contain the noun; a
// new look row here should keep to the noun-less form.
static_assert(jtrns_count_kind(jtrns_source, '!') == 64);
// Rows 1352 to 1401. In the 25 label rows, 1375 to 1399, the Japanese text repeats the English
// label letter for letter inside the brackets: "THARR" gives 『THARR』と書かれた巻物. A change to such a
// label has to be made on both sides of the row, since no check compares them. Not every text here
// contains the word for scroll: "mail" (1373) is simply 手紙.
static_assert(jtrns_count_kind(jtrns_source, '?') == 50);
// Rows 1402 to 1523. Spell names and the looks of books share the kind, and apart from "Book of
// the Dead" (1500) each Japanese text contains 魔法書. The text therefore names the book and not the
// bare spell: "sleep" gives 眠りの魔法書. Using such a row to name a spell on its own would need the
// ending taken off first. "blank paper" is here as row 1502 and under '?' as row 1374, with a
// different noun in each.
static_assert(jtrns_count_kind(jtrns_source, '+') == 122);
// Rows 1524 to 1586: 30 names up to row 1553, then 33 looks. Each Japanese text contains 杖. "fire"
// shows how mixed one chain can be: "ire" hashes to 105, then 3 * 105 + 114 = 429, then 3 * 429 +
// 101 = 1388. In that bucket "fire" the wand (1543) is met before "fire" the scroll (1368), "wire"
// the ring (1128) and "Fire" (645), because the first letter does not take part in the hash.
static_assert(jtrns_count_kind(jtrns_source, '/') == 63);
// The single row 1587, "gold piece". Its Japanese text 金貨 is also that of "coins", row 1775 under
// 'S'. The two rows share a Japanese bucket and the later one is met first, so going from 金貨 back
// to English gives "gold piece" only when the kind is compared as well.
static_assert(jtrns_count_kind(jtrns_source, '$') == 1);
// Rows 1588 to 1635. Named stones and bare colours stand side by side, and the colour rows add the
// noun themselves: "red" gives 赤い宝石, while "gray" (1629) gives 灰色の石, a stone rather than a gem.
// "ruby" shows why a text alone is not a key: it is ルビーの指輪 in row 1116, ルビー色の in row 1321 and ルビー
// in row 1591.
static_assert(jtrns_count_kind(jtrns_source, '*') == 48);
// Five rows under the apostrophe: 1636 and 1637, then 1640 to 1642, with the ball and the chain of
// two other kinds in between. Boulders, statues and venoms thus share one kind, so the kind alone
// does not say which of them a row names. "splash of venom" (1641) has the same two texts as row
// 1763 under 'S'.
static_assert(jtrns_count_kind(jtrns_source, '\'') == 5);
// The single row 1638. The kind is the digit character '0', not the number 0. The number 0 is the
// kind of the end row behind the table, so writing this kind without its quotes would make a real
// row look like the end to a scan that stops on kind 0, and this count would fail.
static_assert(jtrns_count_kind(jtrns_source, '0') == 1);
// The single row 1639, "iron chain". Row 1762 under 'S' has exactly the same English and Japanese
// texts, so the two rows lie on the same chain in both indexes, and in both the later row 1762 is
// reached first.
static_assert(jtrns_count_kind(jtrns_source, '_') == 1);
// Rows 1657 to 1724, proper names. A leading "The" belongs to the name, as in row 1700 and in rows
// 1703 to 1724. The hash skips only the first byte, so "the Key of Law" would still land in the
// bucket of "The Key of Law", but "Key of Law" is hashed from other bytes and is a different text.
// A name has to be asked for with its article. Kinds that are letters are case sensitive: 'A' here
// and 'd' or 'S' below are ordinary character values.
static_assert(jtrns_count_kind(jtrns_source, 'A') == 68);
// Rows 1725 to 1744, names of places. As with the kind before it, an article is part of the text
// where there is one: "The Quest" (1728) has its article, "Lawful Quest" (1741) and "Fort Ludios"
// (1730) have none. Each name is therefore matched in the exact form written in its row.
static_assert(jtrns_count_kind(jtrns_source, 'd') == 20);
// Rows 1745 to 1879, descriptions of classes of things and of parts of the map. Singular and
// plural often share a Japanese text: "weapon" (1747) and "weapons" (1765) are both 武器, so the way
// back to English meets the plural first even within this kind. Many words repeat names from
// earlier kinds, not always with the same translation: "water" is 水 in row 1312 under '!' and
// 水のたまった場所 in row 1867 here.
static_assert(jtrns_count_kind(jtrns_source, 'S') == 135);
// Rows 1880 to 1904. Some traps are listed in two spellings so that either one is found:
// "beartrap" and "bear trap", "trapdoor" and "trap door", "anti-magic field" and "anti-magic trap
// field". Each pair has one Japanese text. From the Japanese side the second spelling is met
// first, for example "bear trap" (1885) before "beartrap" (1884), so swapping the two rows would
// change the English that comes back.
static_assert(jtrns_count_kind(jtrns_source, '^') == 25);
// Rows 1905 to 1951. Many of these names repeat a weapon row with the same Japanese text, such as
// "dagger" at rows 810 and 1909. As these rows come later, they stand before the weapons on the
// chains they share. Two skills are listed in two wordings: "bare handed combat" and "bare-handed
// combat" both give 素手, "two weapon combat" and "two-handed combat" both give 二刀流. The last pair
// appears under ')' too, which puts 二刀流 in four rows: 929, 935, 1907 and 1951.
static_assert(jtrns_count_kind(jtrns_source, 'K') == 47);
// Rows 1952 to 1993, the last kind. "turn undead" is ターンアンデッド in row 1963 here but 不死者退散の魔法書 in
// row 1434 under '+'. The 22 counts add up to 1994, which is JTRNS_ROWS, so together they also
// prove that no row has a kind outside this list: such a row would leave the counts short. A new
// kind needs its own line here, with the sum brought back to JTRNS_ROWS.
static_assert(jtrns_count_kind(jtrns_source, 'T') == 42);

} // namespace

// A constexpr variable at namespace scope has internal linkage by default; the earlier extern
// declaration in the header is what makes this one visible to other translation units, so the
// include must stay above it. The end row is index 1994. Its links are 0, not -1, so following
// them would lead to row 0; no chain reaches it, because heads and links are only ever set to -1
// or to an index from 0 to 1993. It serves scans by index, which can stop at its kind 0.
constexpr std::array<translation_row, JTRNS_ROWS + 1> jtrns_tab = jtrns_index.rows;
// Each entry is the index of the latest row in that bucket, or -1 for an empty one, so an entry
// must be tested before it is used as an index. The walk goes on through enext. For "light" the
// steps are 105, 3 * 105 + 103 = 418, 3 * 418 + 104 = 1358, then 3 * 1358 + 116 = 4190, which
// leaves 96 modulo 2047. Among the rows of bucket 96 come 1807, 1524, 1408, 1361 and, with the
// same tail, "wight" at 398. Sharing a bucket proves nothing, so both text and kind need
// comparing.
constexpr std::array<int32_t, JTRNS_BUCKETS> hash_tab = jtrns_index.ehead;
// The same scheme for the Japanese texts, walked through jnext; following enext from one of these
// heads would wander onto a chain of unrelated rows. The buckets come from the bytes the literals
// have when the program is built, so a text can be found only if it is in that same encoding.
// Equal Japanese texts are common: 魔法書 is in rows 1755, 1756 and 1773, and the walk meets them as
// "spell books", "spellbook", "spell book".
constexpr std::array<int32_t, JTRNS_BUCKETS> rhash_tab = jtrns_index.jhead;

namespace {
// The english and japanese numbers in the rows are places in this pool and mean nothing without
// it, so rows and pool have to come from the same linking run. Both are taken from jtrns_index for
// that reason. Texts lie back to back, parted by one NUL each, which lets a place be used directly
// as the start of a C string. Equal texts are stored once per row and not shared, so two rows with
// the same text have different places, and comparing places does not tell whether texts are equal.
constexpr auto jtrns_text = jtrns_index.text;
} // namespace

// Turns a row's place into a C string. The result points into constant storage that lasts as long
// as the program, so it is neither freed nor written to and may be kept. For row 0 the place is 1
// and the result is "player". The end row has place 0 and yields null, which a caller that scans
// up to that row has to test before reading the text.
const char *jtrns_english(const translation_row &r) {
    // The test for 0 cannot be dropped: place 0 holds a NUL, so the addition alone would give an
    // empty string and the end row would look like a row with an empty name. An empty text in a
    // real row would still differ from it, because storing starts at place 1 and even an empty
    // text takes a place of its own for its NUL.
    return r.english == 0 ? nullptr : jtrns_text.data() + r.english;
}

// The Japanese counterpart, with the same lifetime and the same null for the end row. A row's
// Japanese text begins right behind the NUL of its English one: for row 0 the English text starts
// at 1, has six letters and a NUL, and the Japanese text あなた starts at 8.
const char *jtrns_japanese(const translation_row &r) {
    // Real rows never take the null branch, since the linking gives each of them a place of 1 or
    // more for both texts. The two fields are therefore 0 together, in the end row only, and
    // testing either one is enough to recognise it.
    return r.japanese == 0 ? nullptr : jtrns_text.data() + r.japanese;
}
