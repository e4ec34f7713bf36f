// The command line, parsed into a plain struct without side effects.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "N:FILE": something written after frame N.
struct FrameFile {
  uint64_t frame = 0;
  std::string file;
  bool operator==(const FrameFile&) const = default;
};

// An option the game library adds (see game_hooks.h).
struct ExtraOptionSpec {
  std::string_view name;        // with the dashes: "--print-floor"
  std::string_view value_name;  // "D:F"; empty for an option without a value
  std::string_view help;
};

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fullscreen = false;
  bool is565 = true;
  int scale = 0;  // 0 = fit the desktop
  std::optional<std::string> data_dir, save_dir, input_file, record_file, replay_file;
  std::optional<std::string> language;  // --lang: "ja" or "en"
  std::optional<uint64_t> frames;
  std::optional<uint32_t> seed;
  std::vector<FrameFile> screenshots, dumps;
  // Extra options in the order given: name (with dashes) and value ("" for none).
  std::vector<std::pair<std::string, std::string>> extra;
};

struct CommandLineResult {
  CommandLine line;
  std::string error;  // one line; empty when the command line is good
  bool ok() const { return error.empty(); }
};

// `args` leaves out the program name. Accepts "--name value" and "--name=value".
CommandLineResult parse_command_line(std::span<const std::string_view> args,
                                     std::span<const ExtraOptionSpec> extra = {});
std::string usage_text(std::span<const ExtraOptionSpec> extra = {});

// No script or recording comes near this size; a larger --input or --replay is refused unread.
constexpr size_t INPUT_FILE_LIMIT = 64u << 20;
// The files the command line names, as they stand: --input and --replay regular files of at most
// INPUT_FILE_LIMIT, --record, --dump and --screenshot paths that are missing or regular files
// (through links; never a device, a pipe, a socket or a folder). One line saying what is wrong,
// or "".
std::string check_file_arguments(const CommandLine& line);

constexpr int EXIT_BAD_ARGUMENTS = 2;
