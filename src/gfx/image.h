// The two picture formats (".opx" 16-bit pictures and 16-colour ".bmp" bitmaps), the pixel
// routines that write into the locked surface, the buffer holder and the draw list.
#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// An ".opx" picture, byte for byte as in its file: width, height, then RGB565 rows bottom first.
struct Image16 {
  std::vector<uint8_t> bytes;
  std::string name;  // the file it came from, for warnings; not part of the picture
  int width() const;
  int height() const;
  uint16_t stored_pixel(int x, int stored_row) const;  // stored_row 0 = the bottom row
};

std::unique_ptr<Image16> load_image16(const char* file_name);
// The loader on bytes already in memory (the file loader calls it; tests and fuzzing use it).
// A file shorter than its header says is padded with 0xFF; none when even the 4-byte header is
// missing, or when padding would make a picture larger than a whole surface.
std::unique_ptr<Image16> load_image16_from_bytes(const uint8_t* data, size_t size,
                                                 const char* file_name);
// Pictures and bitmaps are clipped to the locked surface: what lies outside it is not drawn.
void draw_image16(int x, int y, const Image16& image);
void draw_image16_blend(int x, int y, const Image16& image);
void fill_rect(int x, int y, int w, int h, uint16_t colour555);
void blend_rect(int x, int y, int w, int h, uint16_t colour555);
void clear_locked_surface();

// A whole file in memory (used for ".bmp" bitmaps).
std::unique_ptr<std::vector<uint8_t>> load_file_bytes(const char* file_name);
// `name` is the bitmap's file, for the warning about a rectangle outside it.
void draw_bitmap4(int x, int y, const std::vector<uint8_t>& bitmap, int sx, int sy, int w, int h,
                  const char* name = nullptr);
void draw_bitmap4_keyed(int x, int y, const std::vector<uint8_t>& bitmap, int sx, int sy, int w,
                        int h, const char* name = nullptr);

// Loads an ".opx" into the locked surface at (x, y) and frees it: the usual way a sheet is built.
// False (and nothing drawn) when the file is missing or unusable.
bool draw_image16_file(int x, int y, const char* file_name);

// A file-scope holder of one heap buffer: a bitmap file, a picture, a grid or a table.
class OwnedBuffer {
 public:
  OwnedBuffer() = default;
  void release();
  bool load_bitmap(const char* file_name);  // the whole file
  bool load_image(const char* file_name);   // an ".opx" picture
  void adopt(std::vector<uint8_t> bytes);
  std::vector<uint8_t>* get() { return buffer_.get(); }
  const std::vector<uint8_t>* get() const { return buffer_.get(); }
  bool empty() const { return !buffer_; }
  // A number no other load of any holder has had: it changes with every load, adoption and
  // release, so that what is derived from the bytes can tell they were replaced (new bytes may
  // land at the address the old ones had).
  uint64_t load_number() const { return load_number_; }

 private:
  void replaced();
  std::unique_ptr<std::vector<uint8_t>> buffer_;
  uint64_t load_number_ = 0;
};

// Twenty deferred draws run in order; used by the logo sequence.
enum class DrawRoutine : uint8_t { None, Image16, Image16Blend, Bitmap4Keyed };
class DrawList {
 public:
  static constexpr int SIZE = 20;
  void clear();
  // `name`: the file the buffer came from, for warnings.
  void set_short(int n, std::shared_ptr<std::vector<uint8_t>> buffer, int x, int y, DrawRoutine r,
                 const char* name = nullptr);
  void set_rect(int n, std::shared_ptr<std::vector<uint8_t>> buffer, int x, int y, int sx, int sy,
                int w, int h, DrawRoutine r, const char* name = nullptr);
  std::shared_ptr<std::vector<uint8_t>> take(int n);
  void run() const;

 private:
  struct Entry {
    std::shared_ptr<std::vector<uint8_t>> buffer;
    int x = 0, y = 0, sx = -1, sy = -1, w = -1, h = -1;
    DrawRoutine routine = DrawRoutine::None;
    std::string name;
  };
  Entry entries_[SIZE];
};
