// A start-up failure reaches a player who started the game from a menu: a message box with the
// line when stderr is no terminal; from a terminal, stderr alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/player_error.h"

namespace {

std::vector<std::string> g_boxes;
void record_box(const char* title, const std::string& line) { g_boxes.push_back(std::string(title) + "|" + line); }
bool no_terminal() { return false; }
bool terminal() { return true; }

class PlayerError : public ::testing::Test {
 protected:
  void SetUp() override {
    g_boxes.clear();
    platform::set_message_box_shower(record_box);
  }
  void TearDown() override {
    platform::set_message_box_shower(nullptr);
    platform::set_terminal_check(nullptr);
  }
};

TEST_F(PlayerError, AMessageBoxOnlyWithoutATerminalAndStderrAlways) {
  for (const bool from_terminal : {false, true}) {
    g_boxes.clear();
    platform::set_terminal_check(from_terminal ? terminal : no_terminal);
    testing::internal::CaptureStderr();
    platform::say_startup_failure("no asset pack found");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "porutika: no asset pack found\n");
    if (from_terminal) EXPECT_TRUE(g_boxes.empty());
    else EXPECT_EQ(g_boxes, std::vector<std::string>{"ぽるてぃか|no asset pack found"});
  }
}

}  // namespace
