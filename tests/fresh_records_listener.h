// Puts every record back to what a new program holds before each test starts, so that tests pass
// in any order and repeated in one process (`--gtest_shuffle --gtest_repeat=2`). Each test program
// installs it once from a file of its own (fresh_records_each_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include "devtools/records.h"

namespace fixture {

class FreshRecords : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { reset_all_records(); }
};

inline bool install_fresh_records() {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRecords);
  return true;
}

}  // namespace fixture
