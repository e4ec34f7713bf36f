/*
 * Loads pictures and bitmaps and draws them, or plain colours, into the locked surface. Each draw
 * clips its rectangle first, then loops only over what is left, with rows and columns counted from
 * the rectangle's own corner. Both formats store the bottom row first, so the loops turn the rows
 * over. The y of an ".opx" picture is its top edge counted down from the top of the surface,
 * whereas that of a 16-colour bitmap counts up from the bottom. Buffer holders and the draw list
 * keep the bytes between loading and drawing.
 */
#include "gfx/image.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "gfx/bitmap4.h"
#include "gfx/colour_blend.h"
#include "gfx/file_warning.h"
#include "gfx/locked_area.h"
#include "gfx/pixel_math.h"
#include "gfx/surface.h"
#include "platform/files.h"

namespace {

constexpr size_t OPX_HEADER = 4;
// The largest picture a short file may be padded out to: one whole surface.
constexpr size_t OPX_MAX_PADDED = OPX_HEADER + 2u * SURFACE_WIDTH * SURFACE_HEIGHT;

// Joins the bytes by hand, so the little-endian file value comes out right on any processor and at
// odd addresses.
int u16_at(const uint8_t* p) { return p[0] | (p[1] << 8); }

enum class OpxMode { Copy, Blend };

// Draws the ".opx" bytes so that the picture's top-left pixel lands at (x, y): stored row s goes to
// row y + height - 1 - s. Rows missing from the buffer and pixels off the surface are left out.
void draw_opx(int x, int y, const std::vector<uint8_t>& bytes, OpxMode mode, const std::string& name) {
  if (bytes.size() < OPX_HEADER) return;
  const int w = u16_at(bytes.data()), h = u16_at(bytes.data() + 2);
  if (w == 0 || h == 0) return;
  // The division drops a row that is only partly there. If h = 10 and 7 rows are held, the missing
  // ones are the top three, because the bottom is stored first, and drawing starts at r = 3.
  const int stored_rows = static_cast<int>(
      std::min<size_t>((bytes.size() - OPX_HEADER) / (2u * w), static_cast<size_t>(h)));
  LockedArea area = locked_area();
  Clip clip = clip_rect(area, x, y, w, h);
  // Top-down row r holds stored row h - 1 - r; only stored rows that exist are drawn.
  clip.r0 = std::max(clip.r0, h - stored_rows);
  // Tested after the missing rows were taken off, so a short buffer warns as well as a picture
  // hanging over the edge.
  if (!clip.whole(w, h))
    warn_bad_file(name.empty() ? "a picture" : name,
                  "does not fit where it is drawn; only the part on the surface is drawn");
  if (clip.empty()) return;
  const int n = clip.c1 - clip.c0;
  const bool is565 = screen.is565;
  for (int r = clip.r0; r < clip.r1; ++r) {
    const uint8_t* src = bytes.data() + OPX_HEADER + 2u * (static_cast<size_t>(h - 1 - r) * w + clip.c0);
    uint16_t* dst = area.row(y + r) + x + clip.c0;
    // Only here do the file's bytes match the display's pixels exactly, so a row can be copied as
    // it is.
    if (mode == OpxMode::Copy && is565 && std::endian::native == std::endian::little) {
      std::memcpy(dst, src, 2u * n);
    } else if (mode == OpxMode::Copy) {
      for (int c = 0; c < n; ++c) {
        uint16_t p = static_cast<uint16_t>(u16_at(src + 2 * c));
        // Shifting moves red and green down one bit and the mask drops green's lowest bit, now in
        // blue's place: 0xFFFF becomes 0x7FFF and pure green 0x07E0 becomes 0x03E0.
        dst[c] = is565 ? p : static_cast<uint16_t>((p & 0x1F) | ((p >> 1) & 0xFFE0));
      }
    } else if (is565) {
      blend_row(dst, src, n, [](auto s, auto d) { return average_565(s, d); });
    } else {
      blend_row(dst, src, n, [](auto s, auto d) { return average_565_on_555(s, d); });
    }
  }
}

void draw_bitmap4_rect(int x, int y, const std::vector<uint8_t>& file, int sx, int sy, int w, int h,
                       bool keyed, const char* name) {
  Bitmap4 bmp;
  if (!parse_bitmap4(file, bmp) || w <= 0 || h <= 0) return;
  // Stored row sy + r goes to surface row 479 - y - r, so the rectangle's top row on the surface
  // is 480 - y - h and its top-down row t holds stored row sy + h - 1 - t.
  LockedArea area = locked_area();
  // Worked out in 64 bits so that extreme coordinates cannot overflow; the range test then makes
  // the cast to int lossless. For y = 0 and h = 16 the top is row 464.
  const int64_t top = int64_t{SURFACE_HEIGHT} - y - h;
  if (top < -(int64_t{1} << 30) || top > (int64_t{1} << 30)) return;
  Clip clip = clip_rect(area, x, static_cast<int>(top), w, h);
  // The source rectangle must lie inside the picture as well.
  const int64_t c_lo = std::max<int64_t>(clip.c0, -int64_t{sx});
  const int64_t c_hi = std::min<int64_t>(clip.c1, int64_t{bmp.columns} - sx);
  // The same for rows, upside down: with 100 rows in the file, sy = 90 and h = 20, drawing starts
  // at t = 10, which reads stored row 99.
  const int64_t r_lo = std::max<int64_t>(clip.r0, int64_t{sy} + h - bmp.rows);
  const int64_t r_hi = std::min<int64_t>(clip.r1, int64_t{sy} + h);
  // Compared with the surface clip, not the full rectangle, so a bitmap merely cut by the screen
  // edge gives no warning.
  if (c_lo != clip.c0 || c_hi != clip.c1 || r_lo != clip.r0 || r_hi != clip.r1)
    warn_bad_file(name ? std::string(name) : "a 16-colour bitmap of " + std::to_string(file.size()) + " bytes",
                  "a source rectangle lies outside the picture; only the part inside is drawn");
  if (c_lo >= c_hi || r_lo >= r_hi) return;
  uint16_t colours[16];
  bitmap4_colours(bmp, screen.is565, colours);
  const int c0 = static_cast<int>(c_lo), c1 = static_cast<int>(c_hi);
  for (int t = static_cast<int>(r_lo); t < static_cast<int>(r_hi); ++t) {
    const int stored = sy + h - 1 - t;
    uint16_t* dst = area.row(static_cast<int>(top) + t) + x;
    for (int c = c0; c < c1; ++c) {
      int i = bmp.index(sx + c, stored);
      if (keyed && i == 0) continue;
      dst[c] = colours[i];
    }
  }
}

bool ends_with(const char* s, const char* tail) {
  size_t a = std::strlen(s), b = std::strlen(tail);
  return a >= b && std::strcmp(s + a - b, tail) == 0;
}

}  // namespace

int Image16::width() const { return bytes.size() >= OPX_HEADER ? u16_at(bytes.data()) : 0; }
int Image16::height() const { return bytes.size() >= OPX_HEADER ? u16_at(bytes.data() + 2) : 0; }
uint16_t Image16::stored_pixel(int x, int stored_row) const {
  size_t at = OPX_HEADER + 2u * (static_cast<size_t>(stored_row) * width() + x);
  // Outside the picture, or past the bytes held, the answer is 0, which a caller cannot tell from
  // a black pixel.
  if (x < 0 || x >= width() || stored_row < 0 || stored_row >= height() || at + 2 > bytes.size())
    return 0;
  return static_cast<uint16_t>(u16_at(bytes.data() + at));
}

std::unique_ptr<Image16> load_image16_from_bytes(const uint8_t* data, size_t size,
                                                 const char* file_name) {
  const std::string name = file_name ? file_name : "a picture";
  if (size < OPX_HEADER) {
    warn_bad_file(name, "is shorter than the 4-byte picture header");
    return nullptr;
  }
  const size_t w = u16_at(data), h = u16_at(data + 2);
  const size_t needed = OPX_HEADER + 2 * w * h;
  // Limits only padding: a 4-byte file claiming 65535 x 65535 would otherwise ask for over 8 GB. A
  // file that really holds its pixels is accepted at any size.
  if (size < needed && needed > OPX_MAX_PADDED) {
    warn_bad_file(name, "says it is " + std::to_string(w) + "x" + std::to_string(h) +
                            " but holds far fewer pixels");
    return nullptr;
  }
  if (size != needed)
    warn_bad_file(name, size < needed ? "is shorter than its size says; the rest is padded with 0xFF"
                                      : "is longer than its size says; the extra bytes are ignored");
  auto image = std::make_unique<Image16>();
  image->name = name;
  // Filled first and copied over after, so whatever the file lacks stays 0xFFFF, white. As rows
  // run bottom first, that is the top of the picture.
  image->bytes.assign(needed, 0xFF);
  std::memcpy(image->bytes.data(), data, std::min(size, needed));
  return image;
}

std::unique_ptr<Image16> load_image16(const char* file_name) {
  auto bytes = platform::read_file(file_name);
  if (!bytes) return nullptr;
  return load_image16_from_bytes(bytes->data(), bytes->size(), file_name);
}

void draw_image16(int x, int y, const Image16& image) {
  draw_opx(x, y, image.bytes, OpxMode::Copy, image.name);
}

void draw_image16_blend(int x, int y, const Image16& image) {
  draw_opx(x, y, image.bytes, OpxMode::Blend, image.name);
}

void fill_rect(int x, int y, int w, int h, uint16_t colour555) {
  LockedArea area = locked_area();
  Clip clip = clip_rect(area, x, y, w, h);
  if (clip.empty()) return;
  const uint16_t c = display_colour(colour555, screen.is565);
  for (int r = clip.r0; r < clip.r1; ++r) {
    // Clip columns count from x, so when x is negative this pointer lies left of the row until
    // clip.c0 is added.
    uint16_t* row = area.row(y + r) + x;
    std::fill(row + clip.c0, row + clip.c1, c);
  }
}

void blend_rect(int x, int y, int w, int h, uint16_t colour555) {
  LockedArea area = locked_area();
  Clip clip = clip_rect(area, x, y, w, h);
  if (clip.empty()) return;
  const bool is565 = screen.is565;
  const uint16_t c = display_colour(colour555, is565);
  // The area's pitch is in bytes, while the blend steps in 16-bit pixels, hence the halving.
  blend_colour_rect(area.row(y + clip.r0) + x + clip.c0, area.pitch / 2, clip.c1 - clip.c0,
                    clip.r1 - clip.r0, c, is565);
}

void clear_locked_surface() {
  LockedArea area = locked_area();
  if (!area.usable()) return;
  // Covers any padding at the row ends too; zero is black in both pixel formats.
  std::memset(area.base, 0, static_cast<size_t>(area.height) * area.pitch);
}

// A ".bmp" that does not parse is only warned about; its bytes are still returned, and the draw
// routines parse them again and draw nothing.
std::unique_ptr<std::vector<uint8_t>> load_file_bytes(const char* file_name) {
  auto bytes = platform::read_file(file_name);
  if (!bytes) return nullptr;
  if (ends_with(file_name, ".bmp")) {
    Bitmap4 bmp;
    const char* problem = nullptr;
    if (!parse_bitmap4(*bytes, bmp, &problem)) warn_bad_file(file_name, problem);
    else if (const char* odd = bitmap4_format_problem(*bytes)) warn_bad_file(file_name, odd);
  }
  return std::make_unique<std::vector<uint8_t>>(std::move(*bytes));
}

void draw_bitmap4(int x, int y, const std::vector<uint8_t>& bitmap, int sx, int sy, int w, int h,
                  const char* name) {
  draw_bitmap4_rect(x, y, bitmap, sx, sy, w, h, false, name);
}

void draw_bitmap4_keyed(int x, int y, const std::vector<uint8_t>& bitmap, int sx, int sy, int w,
                        int h, const char* name) {
  draw_bitmap4_rect(x, y, bitmap, sx, sy, w, h, true, name);
}

bool draw_image16_file(int x, int y, const char* file_name) {
  auto image = load_image16(file_name);
  if (!image) return false;
  draw_image16(x, y, *image);
  return true;
}

namespace {
// Shared by all holders, so no two loads get the same number. Counting starts at 1, which leaves 0
// to holders never used.
uint64_t g_loads = 0;
}

void OwnedBuffer::replaced() { load_number_ = ++g_loads; }

void OwnedBuffer::release() {
  buffer_.reset();
  replaced();
}

// The old bytes go and the number changes before the file is read, so a failed load leaves the
// holder empty and anything derived from the old bytes still sees the change.
bool OwnedBuffer::load_bitmap(const char* file_name) {
  buffer_.reset();
  replaced();
  buffer_ = load_file_bytes(file_name);
  return buffer_ != nullptr;
}

bool OwnedBuffer::load_image(const char* file_name) {
  buffer_.reset();
  replaced();
  auto image = load_image16(file_name);
  if (!image) return false;
  // Keeps the 4-byte size header with the pixels, as draw_opx expects, but not the file name.
  buffer_ = std::make_unique<std::vector<uint8_t>>(std::move(image->bytes));
  return true;
}

void OwnedBuffer::adopt(std::vector<uint8_t> bytes) {
  buffer_ = std::make_unique<std::vector<uint8_t>>(std::move(bytes));
  replaced();
}

void DrawList::clear() {
  for (Entry& e : entries_) e = Entry{};
}

// The -1 in sx marks the short form, which run() recognises by that value alone; a rectangle given
// sx = -1 would be drawn as a whole bitmap.
void DrawList::set_short(int n, std::shared_ptr<std::vector<uint8_t>> buffer, int x, int y,
                         DrawRoutine r, const char* name) {
  if (n < 0 || n >= SIZE) return;
  entries_[n] = Entry{std::move(buffer), x, y, -1, -1, -1, -1, r, name ? name : ""};
}

void DrawList::set_rect(int n, std::shared_ptr<std::vector<uint8_t>> buffer, int x, int y, int sx,
                        int sy, int w, int h, DrawRoutine r, const char* name) {
  if (n < 0 || n >= SIZE) return;
  entries_[n] = Entry{std::move(buffer), x, y, sx, sy, w, h, r, name ? name : ""};
}

// Hands the entry's share of the buffer to the caller and disables the entry; position, size and
// name stay until the slot is set or cleared.
std::shared_ptr<std::vector<uint8_t>> DrawList::take(int n) {
  if (n < 0 || n >= SIZE) return nullptr;
  Entry& e = entries_[n];
  auto buffer = std::move(e.buffer);
  e.buffer.reset();
  e.routine = DrawRoutine::None;
  e.sx = -1;
  e.sy = -1;
  return buffer;
}

// Runs in slot order, so higher slots draw over lower ones. The entries are left as they are, so
// the same list can run again for the next frame.
void DrawList::run() const {
  for (const Entry& e : entries_) {
    if (e.routine == DrawRoutine::None || !e.buffer) continue;
    // An empty name is passed as null, so that the bitmap routine describes the file by its size
    // in a warning.
    const char* name = e.name.empty() ? nullptr : e.name.c_str();
    switch (e.routine) {
      case DrawRoutine::Image16:
        draw_opx(e.x, e.y, *e.buffer, OpxMode::Copy, e.name);
        break;
      case DrawRoutine::Image16Blend:
        draw_opx(e.x, e.y, *e.buffer, OpxMode::Blend, e.name);
        break;
      case DrawRoutine::Bitmap4Keyed:
        // The short form has no rectangle: the whole bitmap is drawn.
        if (e.sx == -1) {
          Bitmap4 bmp;
          if (parse_bitmap4(*e.buffer, bmp))
            draw_bitmap4_keyed(e.x, e.y, *e.buffer, 0, 0, bmp.columns, bmp.rows, name);
        } else {
          draw_bitmap4_keyed(e.x, e.y, *e.buffer, e.sx, e.sy, e.w, e.h, name);
        }
        break;
      case DrawRoutine::None:
        break;
    }
  }
}
