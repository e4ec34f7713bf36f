/*
 * Converts text between UTF-8 and Shift_JIS through iconv and keeps each literal's converted form
 * in a mutex-guarded cache. The lookups by language build on that cache: sj and sjn pass the
 * cached form to the catalogue's translate functions.
 */
#include "gfx/sjis.h"

#include "gfx/catalogue.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

std::string convert(std::string_view in, const char* to, const char* from, std::string_view bad) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  out.reserve(in.size() * 2 + 4);
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  char buf[256];
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r == static_cast<size_t>(-1)) {
      // Only the 256-byte buffer is full: its bytes are already in out, and src and left have
      // moved on.
      if (errno == E2BIG) continue;
      // An invalid or unconvertible sequence: replace one source character and go on.
      out.append(bad);
      size_t skip = 1;
      if (std::string_view(from) == "UTF-8") {
        unsigned char c = static_cast<unsigned char>(*src);
        skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      } else {
        unsigned char c = static_cast<unsigned char>(*src);
        skip = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
      }
      // A sequence may be cut off at the end: a lone final 0xE3 asks for 3 bytes with 1 left, and
      // left would wrap.
      if (skip > left) skip = left;
      src += skip;
      left -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string to_sjis(std::string_view utf8) { return convert(utf8, "SHIFT_JIS", "UTF-8", "\x81\x48"); }

std::string from_sjis(std::string_view sjis) {
  return convert(sjis, "UTF-8", "SHIFT_JIS", "\xEF\xBF\xBD");
}

const char* sj_id(const char* utf8_literal) {
  static std::mutex lock;
  // Keyed by the pointer, not the characters, so the text behind it must not change. Entries stay
  // put when the map grows, which keeps returned pointers valid.
  static std::unordered_map<const char*, std::string> cache;
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(utf8_literal);
  if (it == cache.end()) it = cache.emplace(utf8_literal, to_sjis(utf8_literal)).first;
  return it->second.c_str();
}

const char* sj(const char* utf8_literal) { return translate(sj_id(utf8_literal)); }

const char* sjn(const char* utf8_literal, long n) { return translate_plural(sj_id(utf8_literal), n); }
