// text_XX.dat: the translations of po/XX.po in the bytes the game draws. Ids and texts are turned
// from UTF-8 into Shift_JIS (ASCII stays one byte: the half-width font), every character of a
// translation must be one the fonts draw, and fuzzy or untranslated entries are left out (the game
// then shows the Japanese text).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/catalogue.h"
#include "gfx/sjis.h"
#include "pack/font_cells.h"
#include "pack/pack.h"

namespace pack {
namespace {

[[noreturn]] void fail(const std::string& where, const std::string& message) {
  std::fprintf(stderr, "make_pack: %s: %s\n", where.c_str(), message.c_str());
  std::exit(1);
}

struct PoEntry {
  std::string id, plural_id;
  std::vector<std::string> forms;
  bool fuzzy = false;
  int line = 0;
};

// One quoted PO string with its C escapes.
std::string unquote(const std::string& text, const std::string& where) {
  size_t a = text.find('"'), b = text.rfind('"');
  if (a == std::string::npos || b == a) fail(where, "expected a quoted string");
  std::string out;
  for (size_t i = a + 1; i < b; ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    char e = i + 1 < b ? text[++i] : '\\';
    out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
  }
  return out;
}

std::vector<PoEntry> read_po(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail(path, "cannot be read");
  std::vector<PoEntry> entries;
  PoEntry current;
  std::string* target = nullptr;
  bool next_fuzzy = false, started = false;
  auto finish = [&] {
    if (started) entries.push_back(current);
    current = PoEntry{};
    target = nullptr;
    started = false;
  };
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = path + ":" + std::to_string(number);
    if (line.rfind("#~", 0) == 0) continue;  // obsolete entries
    if (line.rfind("#,", 0) == 0) {
      if (line.find("fuzzy") != std::string::npos) next_fuzzy = true;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("msgctxt", 0) == 0) fail(where, "message contexts are not used by the game");
    if (line.rfind("msgid_plural", 0) == 0) {
      current.plural_id = unquote(line.substr(12), where);
      target = &current.plural_id;
    } else if (line.rfind("msgid", 0) == 0) {
      finish();
      started = true;
      current.line = number;
      current.fuzzy = next_fuzzy;
      next_fuzzy = false;
      current.id = unquote(line.substr(5), where);
      target = &current.id;
    } else if (line.rfind("msgstr", 0) == 0) {
      size_t index = 0;
      if (line.size() > 6 && line[6] == '[') index = std::strtoul(line.c_str() + 7, nullptr, 10);
      if (index > 5) fail(where, "too many plural forms");
      if (current.forms.size() <= index) current.forms.resize(index + 1);
      current.forms[index] = unquote(line.substr(line.find(' ')), where);
      target = &current.forms[index];
    } else if (line[0] == '"') {
      if (!target) fail(where, "a string outside an entry");
      *target += unquote(line, where);
    } else {
      fail(where, "cannot read this line");
    }
  }
  finish();
  return entries;
}

std::string plural_rule_of(const std::string& header) {
  size_t at = header.find("plural=");
  if (at == std::string::npos) return "0";
  size_t end = header.find(';', at);
  return header.substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7);
}

// Every character must be drawable: printable ASCII from the half-width font, or a character of
// fonts.bmp (the symbols, kana and full-width digits); a line feed only where the typewriter
// reads it, which the fit test checks.
void check_drawable(const std::string& text, const std::string& where) {
  for (char32_t c : utf8_decode(text)) {
    if (c == U'\n' || (c >= kHalfFirst && c <= kHalfLast) || font_cell(c) >= 0 || c == U'　') continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    fail(where, std::string("the fonts have no glyph for ") + code + " in \"" + text + "\"");
  }
}

}  // namespace

void make_catalogues(Pack& p) {
  const std::filesystem::path po_dir = std::filesystem::path(p.assets_dir()) / ".." / "po";
  for (int l = 0; l < LANGUAGE_COUNT; ++l) {
    const Language language = static_cast<Language>(l);
    if (*catalogue_file(language) == '\0') continue;
    const std::string path = (po_dir / (std::string(language_code(language)) + ".po")).string();
    Catalogue catalogue;
    for (const PoEntry& e : read_po(path)) {
      const std::string where = path + ":" + std::to_string(e.line);
      if (e.id.empty()) {
        if (!e.forms.empty()) catalogue.plural_rule = plural_rule_of(e.forms[0]);
        continue;
      }
      bool translated = !e.forms.empty();
      for (const std::string& f : e.forms) translated = translated && !f.empty();
      if (e.fuzzy || !translated) continue;
      Catalogue::Entry entry{to_sjis(e.id), {}};
      for (const std::string& f : e.forms) {
        check_drawable(f, where);
        entry.forms.push_back(to_sjis(f));
      }
      catalogue.entries.push_back(std::move(entry));
    }
    const std::vector<uint8_t> bytes = encode_catalogue(catalogue);
    p.write(catalogue_file(language), bytes);
  }
}

}  // namespace pack
