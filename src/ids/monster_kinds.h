// The creature kinds by name: the thirteen ordinary kinds of the monster table, then the special
// characters.
#pragma once

constexpr int MONSTER_SLIME = 0;      // "スライム": waits until the cat comes within five cells
constexpr int MONSTER_JELLYFISH = 1;  // "クラゲン"
constexpr int MONSTER_KINOKON = 2;    // "キノコン": poisons
constexpr int MONSTER_HARAHERIN = 3;  // "ハラヘリン": empties the stomach
constexpr int MONSTER_VEGETAN = 4;    // "ベジタン"
constexpr int MONSTER_ARCHER = 5;     // "アーチャ"
constexpr int MONSTER_HEALING_PLANT = 6;  // "カイフクソウ"
constexpr int MONSTER_MIIRA = 7;          // "ミーラ": wears the equipment, no damage
constexpr int MONSTER_SPLITTER = 8;       // "バイバンイ": a strike may clone it
constexpr int MONSTER_ANSASHI = 9;        // "アンサシ": always starts normal
constexpr int MONSTER_BATTLE_CAN = 10;    // "バトルカン": strikes twice
constexpr int MONSTER_HYPER_KNIGHT = 11;  // "ハイパーナイト"
constexpr int MONSTER_BREAKER = 12;       // "ブレーカ": breaks a carried item, no damage

// The special characters, by kind id.
constexpr int MONSTER_HINA = 95;       // "ひなちゃん": bumping her ends the adventure
constexpr int MONSTER_LAST_BOSS = 96;  // "らすぼす": bumping it ends the adventure the same way
constexpr int MONSTER_SHOPKEEPER = 97;  // "からあげ": bumping him opens the shop
constexpr int MONSTER_DOOR = 98;        // "ディムドア": its defeat wins the second dungeon
constexpr int MONSTER_PARTNER = 99;     // "とろろ"
