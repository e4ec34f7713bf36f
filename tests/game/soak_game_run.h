// Whole headless runs of the built game for the soak and determinism tests: a fresh save
// directory per run, keys from a script, dumps and screenshots at chosen frames, and a small
// JSON reader for the dumps.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace soak {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string instead of an error; the soak test takes that
// as the sign that the run ended before the frame.
inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A parsed JSON value: numbers are integers (the dump writes no others).
struct Json {
  // NUL is also what a missing member or item looks like, so absent and null cannot be told apart
  // by type.
  enum Type { NUL, BOOL, NUMBER, STRING, ARRAY, OBJECT } type = NUL;
  int64_t number = 0;
  std::string text;
  std::vector<Json> items;
  std::map<std::string, Json> members;

  // Looks up without inserting and falls back to one shared empty value, so chains such as
  // d["player"]["hp"] work on incomplete dumps and end in the marker of num().
  const Json& operator[](const std::string& key) const {
    static const Json missing;
    auto it = members.find(key);
    return it == members.end() ? missing : it->second;
  }
  const Json& operator[](size_t i) const {
    static const Json missing;
    return i < items.size() ? items[i] : missing;
  }
  // The marker for "not a number" lies far outside the ranges the tests check, so a missing member
  // fails a range check. Booleans count as 0 and 1.
  int64_t num() const { return type == BOOL || type == NUMBER ? number : -999999; }
  bool has(const std::string& key) const { return members.count(key) != 0; }
};

// A recursive descent reader with a single position, at_, which moves past what has been matched.
// After a failure the position and the partly filled value are of no further use.
class JsonReader {
 public:
  explicit JsonReader(const std::string& s) : s_(s) {}
  // False when the text is not one well-formed value.
  bool read(Json& out) {
    if (!value(out)) return false;
    space();
    // Trailing space is fine, but other text after the value makes the whole input fail.
    return at_ == s_.size();
  }

 private:
  void space() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\t' || s_[at_] == '\r'))
      ++at_;
  }
  // Moves the position only on a match, so several words can be tried in turn at the same place.
  bool literal(const char* word) {
    const std::string w(word);
    if (s_.compare(at_, w.size(), w) != 0) return false;
    at_ += w.size();
    return true;
  }
  bool string(std::string& out) {
    if (s_[at_] != '"') return false;
    for (++at_; at_ < s_.size() && s_[at_] != '"'; ++at_) {
      if (s_[at_] != '\\') {
        out += s_[at_];
      } else if (++at_ < s_.size() && s_[at_] == 'u') {
        // From the 'u' this lands on the last of the four digits; the loop's own step then passes
        // it.
        at_ += 4;  // control characters only; their value does not matter here
        out += '?';
      } else if (at_ < s_.size()) {
        out += s_[at_];
      }
    }
    // The loop stops on the closing quote or at the end of the text. Only the quote gives true,
    // and the position then moves past it.
    return at_++ < s_.size();
  }
  // Strings are appended to and items added, so `v` has to be a fresh value.
  bool value(Json& v) {
    space();
    if (at_ >= s_.size()) return false;
    const char c = s_[at_];
    if (c == '{') {
      v.type = Json::OBJECT;
      ++at_;
      space();
      // Empty objects are settled here, which lets the loop demand a member each time round; a
      // comma before the closing brace therefore fails.
      if (at_ < s_.size() && s_[at_] == '}') return ++at_, true;
      for (;;) {
        space();
        std::string key;
        if (at_ >= s_.size() || !string(key)) return false;
        space();
        if (at_ >= s_.size() || s_[at_++] != ':') return false;
        if (!value(v.members[key])) return false;
        space();
        if (at_ >= s_.size()) return false;
        if (s_[at_] == '}') return ++at_, true;
        if (s_[at_++] != ',') return false;
      }
    }
    if (c == '[') {
      v.type = Json::ARRAY;
      ++at_;
      space();
      if (at_ < s_.size() && s_[at_] == ']') return ++at_, true;
      for (;;) {
        // The item is added first and parsed in place, which avoids copying whole subtrees.
        v.items.emplace_back();
        if (!value(v.items.back())) return false;
        space();
        if (at_ >= s_.size()) return false;
        if (s_[at_] == ']') return ++at_, true;
        if (s_[at_++] != ',') return false;
      }
    }
    if (c == '"') return v.type = Json::STRING, string(v.text);
    if (literal("true")) return v.type = Json::BOOL, v.number = 1, true;
    if (literal("false")) return v.type = Json::BOOL, v.number = 0, true;
    if (literal("null")) return true;
    size_t used = 0;
    try {
      // The cap of 24 characters fits a 64-bit integer and saves copying the rest of a large dump
      // for each number. With no digits or too large a value stoll throws, which becomes a failed
      // read.
      v.number = std::stoll(s_.substr(at_, 24), &used);
    } catch (...) {
      return false;
    }
    v.type = Json::NUMBER;
    at_ += used;
    return true;
  }
  // A reference, not a copy: the text must outlive the reader.
  const std::string& s_;
  size_t at_ = 0;
};

inline bool parse_json(const std::string& text, Json& out) { return JsonReader(text).read(out); }

// One run of the game in its own directory; `name` keeps runs of one test apart.
struct GameRun {
  fs::path dir;
  int exit_code = -1;

  // The process id keeps test programs running at the same time apart; leftovers under the same
  // name are removed first.
  explicit GameRun(const std::string& name) {
    dir = fs::path(::testing::TempDir()) / ("porutika_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // Dumps and screenshots vanish with the object, so they have to be read while it lives.
  ~GameRun() { fs::remove_all(dir); }
  // A copy would delete the directory while the other object still used it.
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  fs::path dump_file(uint64_t frame) const { return dir / ("d" + std::to_string(frame) + ".json"); }
  fs::path shot_file(uint64_t frame) const { return dir / ("s" + std::to_string(frame) + ".png"); }

  // Runs the game with `options` plus a dump (and, if asked, a screenshot) after every listed
  // frame. Returns the exit code.
  int run(const std::string& options, const std::vector<uint64_t>& dumps,
          const std::vector<uint64_t>& shots = {}) {
    std::string cmd = std::string(PK_GAME_BINARY) + " --headless --data " + PK_PACK_DIR +
                      " --save-dir " + (dir / "save").string() + " " + options;
    for (uint64_t f : dumps) cmd += " --dump " + std::to_string(f) + ":" + dump_file(f).string();
    for (uint64_t f : shots) cmd += " --screenshot " + std::to_string(f) + ":" + shot_file(f).string();
    cmd += " >" + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    // Death by a signal is reported the way shells do it, for example 139 for signal 11, so it
    // cannot pass for a 0.
    exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exit_code;
  }
  std::string output() const { return slurp(dir / "out.txt"); }
  std::string write(const std::string& file, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed out.
    std::ofstream(dir / file, std::ios::binary) << text;
    return (dir / file).string();
  }
};

// Starts at `step`, not 0, and leaves out `until`: every(15, 4000) gives 15, 30, ... 3990, 266
// frames. A step of 0 would not end.
inline std::vector<uint64_t> every(uint64_t step, uint64_t until) {
  std::vector<uint64_t> out;
  for (uint64_t f = step; f < until; f += step) out.push_back(f);
  return out;
}

}  // namespace soak
