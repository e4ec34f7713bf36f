// The save file of each book ("savedat1.dat" ... "savedat4.dat"): the whole game state of an
// adventure left between turns, as nine little-endian blocks back to back. The blank
// "savedat0.dat" is copied over a book's file when the book is erased.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "state/adventure.h"

constexpr int SAVE_CAMERA_OFFSET = 0;
constexpr int SAVE_PLAYER_OFFSET = 8;
constexpr int SAVE_CREATURES_OFFSET = 2432;
constexpr int SAVE_TERRAIN_OFFSET = 6432;
constexpr int SAVE_OBJECTS_OFFSET = 11432;
constexpr int SAVE_SUBNAMES_OFFSET = 16432;
constexpr int SAVE_FLOOR_LIT_OFFSET = 17350;
constexpr int SAVE_SHOP_INTRO_OFFSET = 17354;
constexpr int SAVE_FILE_BYTES = 17358;
// The blank save copied over a book that is erased; the pack ships it.
inline constexpr const char* BLANK_SAVE_FILE = "savedat0.dat";

// "savedat1.dat" for book 0 ... "savedat4.dat" for book 3.
inline constexpr const char* SAVE_FILE_NAMES[] = {"savedat1.dat", "savedat2.dat", "savedat3.dat",
                                                  "savedat4.dat"};
// The save file of a book; "" for any other book.
std::string save_file_name(int book);

// The adventure as the save file holds it, and back. decode_save changes nothing and returns
// false when the bytes cannot be a game the program could continue (not exactly the layout's
// size, a value outside what the rules can compute with, a cat without hit points or stomach or
// off the walkable floor, a creature off the floor); otherwise it replaces the adventure whole.
platform::Bytes encode_save(const Adventure& a = adventure);
bool decode_save(const platform::Bytes& bytes);

// Writes the save file of the player record's book_index; false (noted for the player) when it
// could not be written, the book then keeps its previous save.
bool save_adventure();
// True when book b's save file exists and holds a game the program can continue.
bool save_file_readable(int book);
// Reads the save file of book_index into the game state; false (and nothing changed) when the
// file is missing or unreadable. The loaded adventure keeps book_index, whatever the file says.
bool load_adventure();
// Copies the blank over book b's save file and empties both of its bytes in "is_begun.dat", as
// one unit. A book in progress whose save cannot be read keeps that file under the name
// "unreadable-savedatN.dat" first. False (noted) when the files could not be written.
bool erase_book(int b);
// Copies a file into a player file of the save directory; a missing source leaves the target
// empty. False (noted) when it could not be written.
bool copy_file(const char* source, const char* target);
