/*
 * Turns the argument list into a CommandLine in two stages: a loop reads one option at a time and
 * stores its value, then a last group of checks refuses combinations that contradict each other.
 * One table of built-in options drives both the parsing and the help text, while options supplied
 * by the caller are only collected as name and value. Parsing stops at the first error and reports
 * it as text. Whether the named files may be read or written is asked separately, through the
 * platform layer, on the finished CommandLine.
 */
#include "app/command_line.h"

#include <charconv>
#include <limits>

#include "platform/files.h"

namespace {

// Links a table row to its case in apply(). A new option needs an enumerator, a row in kBuiltins
// and a case there; the switch has no default, so with the case forgotten the option would be
// accepted and store nothing.
enum class Opt {
  Help, Version, Data, SaveDir, Headless, Frames, Seed, Input, Record, Replay, Screenshot,
  PixelFormat, Fullscreen, Scale, Dump, Lang
};

struct Builtin {
  std::string_view name;
  std::string_view value_name;  // empty: no value
  std::string_view help;
  Opt opt;
};

// usage_text() prints the rows in this order. An empty value_name also makes the parser refuse a
// value, so it is more than help text.
constexpr Builtin kBuiltins[] = {
    {"--help", "", "show this help and exit", Opt::Help},
    {"--version", "", "show the version and exit", Opt::Version},
    {"--data", "DIR", "read the game's pictures, sounds and tables from DIR (see below)", Opt::Data},
    {"--save-dir", "DIR", "keep saves and the ranking in DIR", Opt::SaveDir},
    {"--fullscreen", "", "start full screen (Alt+Enter or F11 toggles)", Opt::Fullscreen},
    {"--lang", "ja|en", "the language of the game's texts (see below)", Opt::Lang},
    {"--scale", "N", "window size: N times 640x480 (1-16)", Opt::Scale},
    {"--pixel-format", "565|555", "the 16-bit screen format (default 565)", Opt::PixelFormat},
    {"--seed", "N", "seed the random generator with N instead of the time", Opt::Seed},
    {"--headless", "", "run without window or sound", Opt::Headless},
    {"--frames", "N", "end after N frames", Opt::Frames},
    {"--input", "FILE", "scripted keys in place of the keyboard and joystick", Opt::Input},
    {"--record", "FILE", "record the seed and every frame's input", Opt::Record},
    {"--replay", "FILE", "play a recording back", Opt::Replay},
    {"--screenshot", "N:FILE", "write the screen after frame N as PNG (repeatable)", Opt::Screenshot},
    {"--dump", "N:FILE", "write the game state after frame N as JSON (repeatable)", Opt::Dump},
};

// The keys the window keeps for itself and the places the game reads and writes.
constexpr const char* kAfterOptions =
    "\nKeys of the window (never passed to the game):\n"
    "  F1 or ?                 help: the keys, options (language too), controls, quit\n"
    "  Alt+Enter, F11          full screen on or off\n"
    "  - or keypad -           sound volume down\n"
    "  + (=) or keypad +       sound volume up\n"
    "  M                       mute on or off\n"
    "  F12                     save a screenshot (PNG) into the pictures folder\n"
    "\nThe pack is looked for in --data DIR, else $PORUTIKA_DATA, else pack/ beside the\n"
    "program, else ../share/porutika from it, else porutika/ in each $XDG_DATA_DIRS folder.\n"
    "Settings: $XDG_CONFIG_HOME/porutika/settings.ini (scale, fullscreen, music_volume,\n"
    "effect_volume, mute, language). Saves and the ranking: $XDG_DATA_HOME/porutika.\n"
    "\nThe language is --lang, else language = ja|en in settings.ini, else the locale\n"
    "($LC_ALL, $LC_MESSAGES, $LANG: ja... is Japanese, any other English). Runs with\n"
    "--headless, --input, --record or --replay are Japanese unless --lang is given.\n"
    "\n--input and --replay read regular files of at most 64 MiB. --record, --dump and\n"
    "--screenshot write only to a new file or over a regular file.\n";

// Accepts s only if the whole of it is a decimal number from min to max. from_chars stops at the
// first character it can't use, so "12x" ends early and is refused, as are "+5" and " 5". On
// failure out keeps its old value.
template <typename T>
bool parse_number(std::string_view s, T& out, T min, T max) {
  if (s.empty()) return false;
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max) return false;
  out = v;
  return true;
}

// Splits at the first colon, so a path may hold colons itself: "30:a:b.png" gives frame 30 and
// "a:b.png". "30:" is refused for the missing file, ":a.png" for the empty number.
bool parse_frame_file(std::string_view s, FrameFile& out) {
  const auto colon = s.find(':');
  if (colon == std::string_view::npos || colon + 1 >= s.size()) return false;
  if (!parse_number<uint64_t>(s.substr(0, colon), out.frame, 0,
                              std::numeric_limits<uint64_t>::max()))
    return false;
  out.file = std::string(s.substr(colon + 1));
  return true;
}

// Stores one option's value and returns "" or the error line. A repeated option overwrites the
// earlier value, except that --screenshot and --dump add an entry each time.
std::string apply(CommandLine& cl, Opt opt, std::string_view name, std::string_view v) {
  const std::string bad = std::string(name) + ": ";
  switch (opt) {
    case Opt::Help: cl.help = true; break;
    case Opt::Version: cl.version = true; break;
    case Opt::Headless: cl.headless = true; break;
    case Opt::Fullscreen: cl.fullscreen = true; break;
    case Opt::Data:
    case Opt::SaveDir:
    case Opt::Input:
    case Opt::Record:
    case Opt::Replay: {
      // "--data=" arrives here with a value that is present but empty; storing it would make the
      // field look given.
      if (v.empty()) return bad + "needs a non-empty value";
      auto& field = opt == Opt::Data      ? cl.data_dir
                    : opt == Opt::SaveDir ? cl.save_dir
                    : opt == Opt::Input   ? cl.input_file
                    : opt == Opt::Record  ? cl.record_file
                                          : cl.replay_file;
      field = std::string(v);
      break;
    }
    case Opt::Frames: {
      uint64_t n = 0;
      if (!parse_number<uint64_t>(v, n, 0, std::numeric_limits<uint64_t>::max()))
        return bad + "'" + std::string(v) + "' is not a frame count";
      cl.frames = n;
      break;
    }
    case Opt::Seed: {
      uint32_t n = 0;
      if (!parse_number<uint32_t>(v, n, 0, std::numeric_limits<uint32_t>::max()))
        return bad + "'" + std::string(v) + "' is not a number from 0 to 4294967295";
      cl.seed = n;
      break;
    }
    case Opt::Scale: {
      int n = 0;
      // The range starts at 1 because 0 in cl.scale already means that no size was asked for,
      // which the check against --headless relies on.
      if (!parse_number<int>(v, n, 1, 16)) return bad + "'" + std::string(v) + "' is not 1 to 16";
      cl.scale = n;
      break;
    }
    case Opt::Lang:
      if (v != "ja" && v != "en") return bad + "'" + std::string(v) + "' is neither ja nor en";
      cl.language = std::string(v);
      break;
    case Opt::PixelFormat:
      if (v == "565") cl.is565 = true;
      else if (v == "555") cl.is565 = false;
      else return bad + "'" + std::string(v) + "' is neither 565 nor 555";
      break;
    case Opt::Screenshot:
    case Opt::Dump: {
      FrameFile ff;
      if (!parse_frame_file(v, ff)) return bad + "'" + std::string(v) + "' is not N:FILE";
      (opt == Opt::Screenshot ? cl.screenshots : cl.dumps).push_back(std::move(ff));
      break;
    }
  }
  return {};
}

}  // namespace

CommandLineResult parse_command_line(std::span<const std::string_view> args,
                                     std::span<const ExtraOptionSpec> extra) {
  CommandLineResult r;
  CommandLine& cl = r.line;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // The shortest option is two dashes and one more character, so a bare "--", "-h" and a plain
    // word all stop here.
    if (arg.size() < 3 || arg.substr(0, 2) != "--") {
      r.error = "unexpected argument '" + std::string(arg) + "' (see --help)";
      return r;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Only the first "=" splits, so "--data=a=b" has the value "a=b". Without a "=" value stays
    // nullopt, which is not the same as the empty text of "--data=".
    if (auto eq = arg.find('='); eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const Builtin* builtin = nullptr;
    for (const auto& b : kBuiltins)
      if (b.name == name) builtin = &b;
    // Extras are searched only when no built-in matched, so a built-in wins over an extra of the
    // same name; among extras with equal names the last one wins.
    const ExtraOptionSpec* added = nullptr;
    if (!builtin)
      for (const auto& e : extra)
        if (e.name == name) added = &e;
    if (!builtin && !added) {
      r.error = "unknown option '" + std::string(name) + "' (see --help)";
      return r;
    }
    const bool takes_value = builtin ? !builtin->value_name.empty() : !added->value_name.empty();
    if (!takes_value && value) {
      r.error = std::string(name) + " takes no value";
      return r;
    }
    if (takes_value && !value) {
      if (i + 1 >= args.size()) {
        r.error = std::string(name) + " needs a value: " +
                  std::string(builtin ? builtin->value_name : added->value_name);
        return r;
      }
      // The next argument is taken as it is, even with leading dashes, and ++i keeps the loop from
      // reading it again as an option.
      value = args[++i];
    }
    if (builtin) {
      r.error = apply(cl, builtin->opt, name, value.value_or(""));
      if (!r.error.empty()) return r;
    } else {
      cl.extra.emplace_back(std::string(name), std::string(value.value_or("")));
    }
  }
  // Tested after the loop so that the order of the options doesn't matter. The seed is an
  // optional, so even --seed 0 conflicts with --replay.
  if (cl.headless && cl.fullscreen) r.error = "--fullscreen needs a window; it cannot be used with --headless";
  else if (cl.headless && cl.scale) r.error = "--scale sizes a window; it cannot be used with --headless";
  else if (cl.input_file && cl.replay_file) r.error = "--input and --replay cannot be used together";
  else if (cl.record_file && cl.replay_file) r.error = "--record and --replay cannot be used together";
  else if (cl.seed && cl.replay_file) r.error = "--seed cannot be used with --replay (the recording holds the seed)";
  return r;
}

std::string usage_text(std::span<const ExtraOptionSpec> extra) {
  std::string s =
      "usage: porutika [options]\n"
      "A cat's dungeon adventure. Without options the game simply starts.\n\n";
  auto line = [&s](std::string_view name, std::string_view value, std::string_view help) {
    // Appended piece by piece: "  " + std::string(...) sets off a false -Wrestrict in GCC 12's
    // Release build.
    std::string left = "  ";
    left += name;
    if (!value.empty()) {
      left += ' ';
      left += value;
    }
    // Help texts start after 26 characters: "  --scale N" has 11 and gets 15 spaces. A longer
    // label can't be padded to that column, so two spaces keep it apart from its help text.
    if (left.size() < 26) left.resize(26, ' ');
    else left += "  ";
    s += left + std::string(help) + "\n";
  };
  for (const auto& b : kBuiltins) line(b.name, b.value_name, b.help);
  for (const auto& e : extra) line(e.name, e.value_name, e.help);
  return s + kAfterOptions;
}

// Asks about the inputs first, then the outputs, and returns at the first refusal, so the files
// after it go unchecked.
std::string check_file_arguments(const CommandLine& cl) {
  std::string why;
  for (const auto& [name, path] : {std::pair{"--input", cl.input_file}, std::pair{"--replay", cl.replay_file}})
    if (path && !platform::may_read_input(*path, INPUT_FILE_LIMIT, why))
      return std::string(name) + ": " + *path + ": " + why;
  auto output = [&why](const char* name, const std::string& path) {
    return platform::may_write_output(path, why) ? std::string()
                                                 : std::string(name) + ": " + why + "; nothing was written";
  };
  if (cl.record_file)
    if (auto e = output("--record", *cl.record_file); !e.empty()) return e;
  for (const auto& f : cl.screenshots)
    if (auto e = output("--screenshot", f.file); !e.empty()) return e;
  for (const auto& f : cl.dumps)
    if (auto e = output("--dump", f.file); !e.empty()) return e;
  return {};
}
