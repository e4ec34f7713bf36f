// The words of the story pages and the staff roll, in UTF-8 (converted with sj() where typed).
// Every character is one the font draws: kana, ー, full-width digits, ！？「」、。 and the
// symbol letters (Ｃ Ｄ around a name, Ｂ a heart).
#pragma once

namespace story {

// The opening, in the order its pages are typed.
extern const char* const OPENING[11];
// Ending 1 (eight pages), ending 2 (four), ending 3 (five).
extern const char* const ENDING1[8];
extern const char* const ENDING2[4];
extern const char* const ENDING3[5];
// The twelve credit pages: the role word, then the names after a blank line.
extern const char* const CREDITS[12];

}  // namespace story
