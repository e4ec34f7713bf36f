// The frame on the screen, kept so that the next one can be shown by redrawing only the rows
// that differ from it: a still screen then costs one comparison, and an animated one the rows
// that moved.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Rows first ... end - 1 of the screen.
struct RowSpan {
  int first = 0;
  int end = 0;
};

class ShownFrame {
 public:
  // Unchanged rows closer than this are sent along with the changes around them, so that a
  // screen with scattered changes makes a few updates, not hundreds.
  static constexpr int JOIN_GAP = 16;

  // Takes a new frame of SCREEN_WIDTH x SCREEN_HEIGHT pixels, `pitch` pixels a row. Each row that
  // differs from the frame kept (every row, after forget()) is handed to put(y, row) and kept.
  // Returns the changed rows as spans from top to bottom; empty when the frame is the same.
  template <typename Put>
  const std::vector<RowSpan>& take(const uint16_t* pixels, int pitch, Put&& put) {
    return take_rows(pixels, pitch, [&](int y, const uint16_t* row, uint16_t* kept, bool whole) {
      if (!whole && std::memcmp(row, kept, ROW_BYTES) == 0) return false;
      put(y, row);
      std::memcpy(kept, row, ROW_BYTES);
      return true;
    });
  }

  // As take(), for a caller that compares and keeps the changed parts of each row itself:
  // update(y, row, kept_row, whole) brings kept_row (and whatever it draws) up to date with row,
  // comparing nothing when `whole`, and says whether anything differed.
  template <typename Update>
  const std::vector<RowSpan>& take_rows(const uint16_t* pixels, int pitch, Update&& update) {
    spans_.clear();
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      if (!update(y, pixels + static_cast<size_t>(y) * pitch, kept_row(y), !valid_)) continue;
      if (!spans_.empty() && y - spans_.back().end < JOIN_GAP) spans_.back().end = y + 1;
      else spans_.push_back({y, y + 1});
    }
    valid_ = true;
    taken_ = true;
    return spans_;
  }

  // The next frame taken counts as wholly changed (a new window surface, a new texture).
  void forget() { valid_ = false; }
  // Whether any frame was taken; row(y) then holds the last one, forgotten or not.
  bool has_frame() const { return taken_; }
  const uint16_t* row(int y) const { return kept_.data() + static_cast<size_t>(y) * SCREEN_WIDTH; }

 private:
  static constexpr size_t ROW_BYTES = SCREEN_WIDTH * sizeof(uint16_t);
  uint16_t* kept_row(int y) { return kept_.data() + static_cast<size_t>(y) * SCREEN_WIDTH; }

  std::vector<uint16_t> kept_ = std::vector<uint16_t>(SCREEN_WIDTH * SCREEN_HEIGHT, 0);
  std::vector<RowSpan> spans_;
  bool valid_ = false;
  bool taken_ = false;
};

}  // namespace platform
