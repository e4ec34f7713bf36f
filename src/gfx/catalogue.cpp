/*
 * Translated texts are read from a binary catalogue, kept in a map keyed by the Japanese text, and
 * looked up by that key while the game runs. load_catalogue passes the file's bytes to
 * parse_catalogue and the result to install_catalogue, which fills the global text_catalogues.
 * translate and translate_plural read that global and fall back to the Japanese text when there is
 * no entry. set_language only switches the lookup and loads nothing, so load_catalogue has to run
 * for a language before its texts can appear.
 */
#include "gfx/catalogue.h"

#include <cstdio>
#include <cstring>

#include "gfx/image.h"

namespace {

// The layout is these four bytes, a two-byte version, the plural rule, a four-byte entry count and
// the entries. An entry is its id, a one-byte form count and the forms; each text is a two-byte
// length followed by its bytes.
constexpr char MAGIC[4] = {'P', 'T', 'X', 'T'};
constexpr uint16_t VERSION = 1;
// Limits both the forms an entry may have and the index plural_form may return, 0 to 5.
constexpr size_t MAX_FORMS = 6;

using Installed = TextCatalogues::Installed;

// Reads little-endian fields from a byte buffer without ever reading past its end.
struct Reader {
  const std::vector<uint8_t>& b;
  size_t at = 0;
  bool ok = true;
  // The low byte comes first, so 34 12 reads as 0x1234. A failure is sticky: later reads return 0
  // and leave the position alone, which lets callers check ok after several reads. at never passes
  // the end, so the subtraction cannot wrap.
  unsigned take(int n) {
    if (!ok || b.size() - at < static_cast<size_t>(n)) {
      ok = false;
      return 0;
    }
    unsigned v = 0;
    for (int k = 0; k < n; ++k) v |= static_cast<unsigned>(b[at + k]) << (8 * k);
    at += static_cast<size_t>(n);
    return v;
  }
  std::string text() {
    const size_t n = take(2);
    if (!ok || b.size() - at < n) {
      ok = false;
      return {};
    }
    std::string s(reinterpret_cast<const char*>(b.data() + at), n);
    at += n;
    // Ids are looked up from C strings and forms are handed out through c_str(), so an embedded
    // zero byte would cut a text short.
    if (s.find('\0') != std::string::npos) ok = false;
    return s;
  }
};

void put(std::vector<uint8_t>& out, unsigned v, int n) {
  for (int k = 0; k < n; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}
void put_text(std::vector<uint8_t>& out, const std::string& s) {
  put(out, static_cast<unsigned>(s.size()), 2);
  out.insert(out.end(), s.begin(), s.end());
}

// A gettext plural expression: n, decimal numbers, ( ), ! and the C operators * / % + - < <= >
// >= == != && || ?: with C precedence. A malformed expression gives nullopt.
class PluralParser {
 public:
  // The expression is evaluated while it is parsed, without building a tree. Both branches of ?:
  // and both sides of && and || are therefore computed, and a zero divisor gives nullopt even in a
  // branch not chosen.
  PluralParser(std::string_view s, long n) : s_(s), n_(n) {}
  std::optional<long> run() {
    auto v = ternary();
    skip();
    // Anything left after a complete expression, such as a stray bracket, makes the whole rule
    // unreadable.
    if (!v || i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  // On a mismatch only blanks are consumed, so the caller can go on to try another operator at the
  // same place.
  bool eat(std::string_view op) {
    skip();
    if (s_.substr(i_, op.size()) != op) return false;
    // "<" must not take the first half of "<=", "!" not of "!=", and so on.
    if (op.size() == 1 && i_ + 1 < s_.size() && s_[i_ + 1] == '=' && std::strchr("<>!=", op[0])) return false;
    if ((op == "&" || op == "|") && i_ + 1 < s_.size() && s_[i_ + 1] == op[0]) return false;
    i_ += op.size();
    return true;
  }
  std::optional<long> ternary() {
    auto c = binary(0);
    if (!c) return c;
    if (!eat("?")) return c;
    // Nested ?: and brackets share this limit, which bounds their recursion. A failing path may
    // leave depth_ raised, but that is harmless because a failure ends the whole parse.
    if (++depth_ > 32) return std::nullopt;
    auto a = ternary();
    if (!a || !eat(":")) return std::nullopt;
    // Recursing here makes chains group to the right as in C: in "n == 0 ? 0 : n == 1 ? 1 : 2" the
    // second test belongs to the first one's else part.
    auto b = ternary();
    --depth_;
    if (!b) return b;
    return *c ? a : b;
  }
  // Binary operators by precedence level, loosest first.
  std::optional<long> binary(int level) {
    static const std::vector<std::vector<std::string_view>> levels = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == static_cast<int>(levels.size())) return unary();
    // Each operand is read at the next tighter level, and the loop folds results to the left: 7 -
    // 2 - 1 becomes 5, then 4.
    auto left = binary(level + 1);
    while (left) {
      std::string_view found;
      for (std::string_view op : levels[static_cast<size_t>(level)])
        if (eat(op)) {
          found = op;
          break;
        }
      if (found.empty()) break;
      auto right = binary(level + 1);
      if (!right) return right;
      long a = *left, b = *right;
      if ((found == "/" || found == "%") && b == 0) return std::nullopt;
      left = found == "||" ? (a || b) : found == "&&" ? (a && b) : found == "==" ? a == b
           : found == "!=" ? a != b : found == "<=" ? a <= b : found == ">=" ? a >= b
           : found == "<" ? a < b : found == ">" ? a > b : found == "+" ? a + b
           : found == "-" ? a - b : found == "*" ? a * b : found == "/" ? a / b : a % b;
    }
    return left;
  }
  std::optional<long> unary() {
    if (eat("!")) {
      auto v = unary();
      return v ? std::optional<long>(!*v) : v;
    }
    if (eat("(")) {
      if (++depth_ > 32) return std::nullopt;
      auto v = ternary();
      --depth_;
      if (!v || !eat(")")) return std::nullopt;
      return v;
    }
    skip();
    if (i_ < s_.size() && s_[i_] == 'n') {
      ++i_;
      return n_;
    }
    // At most nine digits are taken, so the number fits a 32-bit long. A tenth digit stays unread
    // and makes the parse fail.
    long v = 0;
    size_t start = i_;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9' && i_ - start < 9) v = v * 10 + (s_[i_++] - '0');
    if (i_ == start) return std::nullopt;
    return v;
  }
  std::string_view s_;
  long n_;
  size_t i_ = 0;
  int depth_ = 0;
};

}  // namespace

TextCatalogues text_catalogues;

const char* language_code(Language language) { return language == LANGUAGE_EN ? "en" : "ja"; }

std::optional<Language> language_from_code(std::string_view code) {
  if (code == "ja") return LANGUAGE_JA;
  if (code == "en") return LANGUAGE_EN;
  return std::nullopt;
}

std::optional<Language> language_from_locale(const char* locale) {
  if (locale == nullptr || *locale == '\0') return std::nullopt;
  return std::strncmp(locale, "ja", 2) == 0 ? LANGUAGE_JA : LANGUAGE_EN;
}

const char* catalogue_file(Language language) { return language == LANGUAGE_EN ? "text_en.dat" : ""; }

void set_language(Language language) { text_catalogues.language = language; }
Language current_language() { return text_catalogues.language; }

std::optional<Catalogue> parse_catalogue(const std::vector<uint8_t>& bytes, const char** problem) {
  auto fail = [&](const char* why) {
    if (problem) *problem = why;
    return std::nullopt;
  };
  // Twelve bytes is the smallest catalogue: magic 4, version 2, an empty rule's length 2 and the
  // count 4.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), MAGIC, 4) != 0) return fail("is not a text catalogue");
  Reader r{bytes, 4};
  if (r.take(2) != VERSION) return fail("is a text catalogue of another version");
  Catalogue c;
  c.plural_rule = r.text();
  const size_t count = r.take(4);
  // Every entry takes at least five bytes, so a count the file cannot hold is refused at once.
  if (!r.ok || count > (bytes.size() - r.at) / 5) return fail("is cut short");
  // The five bytes are the id's length (2), the form count (1) and one form's length (2). Checking
  // the count first keeps a corrupt one from reserving a huge amount of memory.
  c.entries.reserve(count);
  for (size_t k = 0; k < count && r.ok; ++k) {
    Catalogue::Entry e;
    e.id = r.text();
    const size_t forms = r.take(1);
    if (forms == 0 || forms > MAX_FORMS) return fail("has an entry without forms");
    for (size_t f = 0; f < forms; ++f) e.forms.push_back(r.text());
    c.entries.push_back(std::move(e));
  }
  if (!r.ok) return fail("is cut short");
  if (r.at != bytes.size()) return fail("has bytes after its last entry");
  return c;
}

// Mirrors parse_catalogue field by field, so a catalogue accepted there encodes back to the same
// bytes.
std::vector<uint8_t> encode_catalogue(const Catalogue& c) {
  std::vector<uint8_t> out(MAGIC, MAGIC + 4);
  put(out, VERSION, 2);
  put_text(out, c.plural_rule);
  put(out, static_cast<unsigned>(c.entries.size()), 4);
  for (const Catalogue::Entry& e : c.entries) {
    put_text(out, e.id);
    put(out, static_cast<unsigned>(e.forms.size()), 1);
    for (const std::string& f : e.forms) put_text(out, f);
  }
  return out;
}

void install_catalogue(Language language, Catalogue catalogue) {
  Installed& slot = text_catalogues.installed[language];
  slot.plural_rule = std::move(catalogue.plural_rule);
  // Texts handed out earlier stay valid: an entry once installed is never freed.
  for (Catalogue::Entry& e : catalogue.entries) {
    // An id already present keeps its earlier forms, and only new ids are added; the plural rule
    // above is replaced. For a duplicate within one catalogue, the first entry wins. Pointers from
    // translate survive later insertions because an unordered_map does not move its elements when
    // it grows.
    auto it = slot.texts.find(e.id);
    if (it == slot.texts.end()) slot.texts.emplace(std::move(e.id), std::move(e.forms));
  }
}

bool load_catalogue(Language language) {
  const char* file = catalogue_file(language);
  if (*file == '\0') return true;
  auto bytes = load_file_bytes(file);
  // This reason stands for a failed read; parse_catalogue overwrites it with its own when the
  // bytes are rejected.
  const char* problem = "is missing or unreadable";
  std::optional<Catalogue> c;
  if (bytes) c = parse_catalogue(*bytes, &problem);
  if (!c) {
    std::fprintf(stderr, "porutika: %s %s; the game shows its Japanese texts\n", file, problem);
    return false;
  }
  install_catalogue(language, std::move(*c));
  return true;
}

int plural_form(std::string_view rule, long n) {
  auto v = PluralParser(rule, n).run();
  // Under "n != 1", 1 gives form 0 and 5 gives form 1. Unreadable rules and results outside the
  // range give 0.
  return v && *v >= 0 && *v < static_cast<long>(MAX_FORMS) ? static_cast<int>(*v) : 0;
}

const char* translate_plural(const char* japanese, long n) {
  if (japanese == nullptr) return "";
  if (text_catalogues.language == LANGUAGE_JA) return japanese;
  const Installed& slot = text_catalogues.installed[text_catalogues.language];
  auto it = slot.texts.find(japanese);
  if (it == slot.texts.end() || it->second.empty()) return japanese;
  // The rule is parsed anew on each lookup, but only for entries with several forms. An index
  // beyond an entry's own forms falls back to its first: result 2 with two forms gives form 0.
  const size_t form = static_cast<size_t>(it->second.size() > 1 ? plural_form(slot.plural_rule, n) : 0);
  return it->second[form < it->second.size() ? form : 0].c_str();
}

// An entry with plural forms gives the one its rule picks for 1.
const char* translate(const char* japanese) { return translate_plural(japanese, 1); }
