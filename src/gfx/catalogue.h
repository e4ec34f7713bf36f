// The language the game speaks and its text catalogue. Every text of the game is written in
// Japanese (its source text is also its id); a catalogue from the pack ("text_en.dat", made from
// po/en.po) gives each id its form in another language, in the bytes the text routines draw:
// printable ASCII for Latin letters, Shift_JIS for the symbol cells. Looking a text up draws no
// random number and takes the same frames whatever the language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum Language : int { LANGUAGE_JA = 0, LANGUAGE_EN = 1 };
inline constexpr int LANGUAGE_COUNT = 2;

// "ja", "en".
const char* language_code(Language language);
std::optional<Language> language_from_code(std::string_view code);
// The locale rule of the desktop game: a locale name beginning "ja" is Japanese, any other is
// English; no locale at all (nullptr or "") gives nullopt.
std::optional<Language> language_from_locale(const char* locale);
// The pack file holding a language's catalogue; "" for Japanese, which needs none.
const char* catalogue_file(Language language);

// Selects the language texts are looked up in. Switching to a language whose catalogue is not
// loaded shows its texts in Japanese.
void set_language(Language language);
Language current_language();

// A parsed catalogue: ids (Japanese, Shift_JIS) with one form, or with plural forms chosen by a
// gettext plural expression.
struct Catalogue {
  struct Entry {
    std::string id;
    std::vector<std::string> forms;
  };
  std::string plural_rule;  // a C expression in n, e.g. "n != 1"
  std::vector<Entry> entries;
};
// The language being played and the catalogues installed for it, for the program's whole run.
struct TextCatalogues {
  struct Installed {
    std::string plural_rule;
    std::unordered_map<std::string, std::vector<std::string>> texts;
  };
  Language language = LANGUAGE_JA;
  Installed installed[LANGUAGE_COUNT];
};
extern TextCatalogues text_catalogues;

// Reads the catalogue file layout; nullopt (and *problem) when the bytes are not one.
std::optional<Catalogue> parse_catalogue(const std::vector<uint8_t>& bytes, const char** problem = nullptr);
std::vector<uint8_t> encode_catalogue(const Catalogue& catalogue);
// Installs the catalogue of `language`, replacing any earlier one.
void install_catalogue(Language language, Catalogue catalogue);
// Loads a language's catalogue from the pack; false (with a line on stderr) when it is missing or
// broken, and the language's texts then stay Japanese.
bool load_catalogue(Language language);

// The text of the Japanese id `japanese` (Shift_JIS) in the current language; the id itself when
// the language is Japanese or the catalogue has no such entry. The result lives for the run.
const char* translate(const char* japanese);
// The same for a text that counts something: the plural form the language gives `n`.
const char* translate_plural(const char* japanese, long n);
// The index of the plural form for n under a gettext plural expression; 0 for an expression it
// cannot read.
int plural_form(std::string_view rule, long n);
