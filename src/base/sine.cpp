#include "base/sine.h"

#include <cmath>

int sine_table[400];

void fill_sine_table() {
  for (int i = 0; i < 400; ++i) {
    // A tiny nudge keeps exact values (sin of a right angle times 100) from landing a hair below.
    double v = 100.0 * std::sin(i * M_PI / 200.0);
    double r = std::round(v);
    if (std::fabs(v - r) < 1e-9) v = r;
    sine_table[i] = static_cast<int>(v);
  }
}

int sine_at(int k) {
  int m = k % 400;
  if (m < 0) m += 400;
  return sine_table[m];
}
