// The item kinds of "item.dat" by name, and the sizes of the per-kind records.
#pragma once

#include <cstdint>

constexpr int ITEM_KIND_COUNT = 54;
constexpr int SUBNAME_BYTES = 17;  // one unidentified name, NUL-padded
constexpr int SUBNAME_TABLE_BYTES = ITEM_KIND_COUNT * SUBNAME_BYTES;
static_assert(SUBNAME_TABLE_BYTES == 918);

// The kinds by name (the name in the item table after each). Floor features and traps are kinds
// too.
constexpr int KIND_EMPTY = 0;             // an empty bag slot
constexpr int OBJ_NONE = KIND_EMPTY;      // a cell of the object grid with nothing on it
constexpr int OBJ_ENTRANCE = 1;           // "いりぐち"
constexpr int OBJ_STAIRS = 2;             // "かいだん"
constexpr int OBJ_CHEST = 3;              // "たからばこ"
constexpr int OBJ_GOLD = 4;               // "おかね"
constexpr int KIND_STICK = 5;             // "ぼうきれ"
constexpr int KIND_CAT_TEASER = 6;        // "ねこじゃらし"
constexpr int KIND_IRON_CLAW = 7;         // "てつのつめ"
constexpr int KIND_THREE_WAY_WEAPON = 8;  // "みつまたやり": strikes ahead and both diagonals
constexpr int KIND_SWORD_OF_LIGHT = 9;    // "ひかりのけん"
constexpr int KIND_POT_LID = 10;          // "なべのふた"
constexpr int KIND_ANTI_WEAR_SHIELD = 11;  // "さびないたて": keeps weapon and shield from wearing
constexpr int KIND_CONFUSING_SHIELD = 12;  // "まどわしのたて": confuses a striker now and then
constexpr int KIND_HEALING_DRINK = 13;     // "げんきのくすり"
constexpr int KIND_STRENGTH_DRINK = 14;    // "ちからのくすり"
constexpr int KIND_SLEEP_DRINK = 15;       // "ねむりのくすり"
constexpr int KIND_ANTIDOTE = 16;          // "どくけし"
constexpr int KIND_POISON_DRINK = 17;      // "どくのくすり"
constexpr int KIND_SLOWNESS_DRINK = 18;    // "のろまぐすり"
constexpr int KIND_DARKNESS_DRINK = 19;    // "くらやみぐすり"
constexpr int KIND_TUNA = 20;              // "まぐろ"
constexpr int KIND_DRIED_SARDINES = 21;    // "にぼし"
constexpr int KIND_MYSTERY_TIN = 22;       // "なぞのかんづめ"
constexpr int KIND_CLAW_CHANT = 23;        // "つめとぎのうた"
constexpr int KIND_GUARD_CHANT = 24;       // "まもりのうた"
constexpr int KIND_BLAST_CHANT = 25;       // "ばくはつのうた"
constexpr int KIND_TAKE_OUT_POT = 26;  // "ほぞんのつぼ": the only pot that lets items out again
constexpr int KIND_COPY_POT = 27;      // "ふえるつぼ": keeps a second copy of what goes in
constexpr int KIND_TRAP_POT = 28;      // "わなのつぼ": scatters traps when broken
constexpr int TRAP_MINE = 29;          // "じらい"
constexpr int TRAP_SLEEP_GAS = 30;     // "さいみんガス"
constexpr int TRAP_CORROSION_GAS = 31;       // "ふしょくガス"
constexpr int TRAP_PIT = 32;                 // "おとしあな"
constexpr int TRAP_SUMMON = 33;              // "よびよせわな"
constexpr int TRAP_PIT_OPEN = 34;            // "ひらいたあな": never placed by the population
constexpr int TRAP_MULTIPLY = 35;            // "ふえるわな"
constexpr int KIND_FULL_HEALING_DRINK = 36;  // "ぜんかいやく"
constexpr int KIND_DIZZY_DRINK = 37;         // "ふらふらぐすり"
constexpr int KIND_FREEZE_CHANT = 38;        // "こおりのうた"
constexpr int KIND_PIERCING_MISSILE =
    39;  // "つらぬきのや": flies through every creature and never lands
constexpr int KIND_PEBBLE = 40;        // "こいし"
constexpr int KIND_WOODEN_ARROW = 41;  // "きのや"
constexpr int KIND_WEAPON_ACCESSORY =
    42;  // "ちからのくびわ": adds its power + modifier to the weapon value
constexpr int KIND_SHIELD_ACCESSORY = 43;  // "まもりのくびわ": ... to the shield value
constexpr int KIND_FULLNESS_RING = 44;     // "まんぷくくびわ": the stomach stops emptying
constexpr int KIND_WARP_CHANT = 45;        // "ワープのうた"
constexpr int KIND_WALL_CHANT = 46;        // "てっぺきのうた"
constexpr int KIND_POISON_FOG_CHANT = 47;  // "どくぎりのうた"
constexpr int OBJ_HANDKERCHIEF = 48;       // "ひなのはんかち"
constexpr int KIND_IDENTIFY_CHANT =
    49;  // "めききのうた": starting bag of the later dungeons, never unidentified
constexpr int KIND_MAP_CHANT = 50;      // "ちずのうた"
constexpr int KIND_UNCURSE_CHANT = 51;  // "おはらいのうた"
constexpr int KIND_FLAME_CHANT = 52;    // "ほのおのうた"
constexpr int KIND_LIGHT_CHANT = 53;    // "あかりのうた"

// ItemWord: bits 0-5 kind, 6-12 magnitude, 13 hidden, 14 negative, 15 unidentified. The shop's
// stock and items leaving or entering the bag use the same encoding.
using ItemWord = uint16_t;
constexpr uint16_t ITEM_KIND = 0x003F;
constexpr uint16_t ITEM_MAGNITUDE = 0x1FC0;
constexpr int ITEM_MAGNITUDE_SHIFT = 6;
constexpr int ITEM_MAGNITUDE_MAX = 127;
constexpr uint16_t ITEM_HIDDEN = 0x2000;
constexpr uint16_t ITEM_NEGATIVE = 0x4000;
constexpr uint16_t ITEM_UNIDENTIFIED = 0x8000;
