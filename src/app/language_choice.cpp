#include "app/language_choice.h"

#include <cctype>

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

Language choose_language(const LanguageSources& from) {
  if (from.option)
    if (auto l = language_from_code(*from.option)) return *l;
  if (from.unattended) return LANGUAGE_JA;
  if (from.setting)
    if (auto l = language_from_code(*from.setting)) return *l;
  // The first locale variable that is set and not empty decides, as for every program.
  for (const char* locale : {from.lc_all, from.lc_messages, from.lang})
    if (auto l = language_from_locale(locale)) return *l;
  return LANGUAGE_EN;
}

bool switch_language(Language language) {
  const bool loaded = language == LANGUAGE_JA || !text_catalogues.installed[language].texts.empty();
  if (!loaded && !load_catalogue(language)) return false;
  set_language(language);
  return true;
}

std::optional<std::string> language_setting(const std::vector<std::string>& settings_lines) {
  std::optional<std::string> found;
  for (const std::string& line : settings_lines) {
    std::string_view s = trimmed(line);
    if (s.empty() || s.front() == '#' || s.front() == ';') continue;
    const size_t eq = s.find('=');
    if (eq == std::string_view::npos) continue;
    std::string key(trimmed(s.substr(0, eq)));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key != "language") continue;
    // Keys are written in any case and a value may be followed by a "#" or ";" comment, as for
    // every setting; the last line of the key counts.
    std::string_view value = s.substr(eq + 1);
    value = trimmed(value.substr(0, value.find_first_of("#;")));
    found = std::string(value);
  }
  return found;
}
