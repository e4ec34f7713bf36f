// Every test of this program starts from fresh records.
#include "fresh_records_listener.h"

namespace {
const bool installed = fixture::install_fresh_records();
}  // namespace
