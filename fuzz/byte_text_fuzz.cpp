// Any bytes must decode without reading or writing outside a buffer, and the item tables built
// from them must either be refused or answer every lookup from inside their data.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "state/byte_text.h"
#include "state/item_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes = decode_byte_text({data, size});
  DataTable t;
  t.length = static_cast<int>(bytes.size());
  t.bytes = bytes;
  // The same decoded bytes stand in for each table in turn.
  if (install_item_tables(t, t, t, t, t).empty()) {
    size_t sum = 0;
    for (int k = -2; k < 70; ++k) {
      sum += item_kind(k).price + std::strlen(unidentified_name(k)) + std::strlen(item_description(k));
      for (int c = -1; c < roll_column_count() + 8; ++c) sum += stock_kind(k, c) + stock_magnitude(k, c);
    }
    asm volatile("" : : "r"(sum));  // keep the lookups
  }
  return 0;
}
