// A small streaming JSON writer for the floor catalog and the state dump: compact output, commas
// placed automatically, strings escaped (the caller passes UTF-8).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
 public:
  JsonWriter& begin_object();
  JsonWriter& end_object();
  JsonWriter& begin_array();
  JsonWriter& end_array();
  // The name of the next member of the current object.
  JsonWriter& key(std::string_view name);
  JsonWriter& value(int64_t v);
  JsonWriter& value(int v) { return value(int64_t{v}); }
  JsonWriter& value(uint64_t v);
  JsonWriter& value(std::string_view utf8);
  JsonWriter& value(const char* utf8) { return value(std::string_view(utf8 ? utf8 : "")); }
  JsonWriter& value(bool v);
  // key + value in one call.
  template <typename T>
  JsonWriter& field(std::string_view name, const T& v) {
    return key(name).value(v);
  }
  const std::string& text() const { return out_; }

 private:
  void separate();
  std::string out_;
  std::vector<bool> first_;  // per open container: no element written yet
  bool after_key_ = false;
};

// Appends `s` to `out` as a quoted JSON string.
void append_json_string(std::string& out, std::string_view s);
