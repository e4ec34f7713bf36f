#include "state/byte_text.h"

namespace {

int hex_digit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// The files are read as text: CR LF is one newline; a lone CR stays as it is.
class TextReader {
 public:
  explicit TextReader(std::span<const uint8_t> text) : text_(text) {}
  // The next character, or -1 at the end.
  int next() {
    if (at_ >= text_.size()) return -1;
    uint8_t c = text_[at_++];
    if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') c = text_[at_++];
    return c;
  }

 private:
  std::span<const uint8_t> text_;
  size_t at_ = 0;
};

}  // namespace

std::vector<uint8_t> decode_byte_text(std::span<const uint8_t> text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 2);
  TextReader in(text);
  bool comment = false;
  for (int c = in.next(); c != -1; c = in.next()) {
    if (c == '"') {
      for (int s = in.next(); s != -1 && s != '"'; s = in.next()) out.push_back(static_cast<uint8_t>(s));
      continue;
    }
    if (c == '/') {
      comment = !comment;
      continue;
    }
    if (comment || c == ' ' || c == '\t' || c == '\n' || c == ',') continue;
    // A hex pair takes the next character whatever it is; the end of the text counts as digit 0.
    int low = in.next();
    out.push_back(static_cast<uint8_t>(hex_digit(c) << 4 | (low == -1 ? 0 : hex_digit(low))));
  }
  return out;
}
