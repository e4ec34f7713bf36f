#include "app/program.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "app/display.h"
#include "app/frame_loop.h"
#include "app/input_mapping.h"
#include "app/language_choice.h"
#include "app/overlay.h"
#include "app/pack_location.h"
#include "app/placeholder_screen.h"
#include "app/player_screenshot.h"
#include "app/recording.h"
#include "app/screenshot.h"
#include "app/scripted_input.h"
#include "app/settings.h"
#include "base/random.h"
#include "base/sine.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/files.h"
#include "platform/headless_backend.h"
#include "platform/locale.h"
#include "platform/player_error.h"
#include "platform/signals.h"
#include "platform/window_backend.h"

namespace {

// The language of the run, chosen before the first frame so that every text is drawn in it. A
// language whose catalogue cannot be read falls back to Japanese, which needs none.
void choose_run_language(const CommandLine& line) {
  const platform::LocaleVariables locale = platform::locale_variables();
  LanguageSources from;
  from.option = line.language;
  from.setting = language_setting(settings_state.file.lines);
  from.unattended = line.headless || line.input_file || line.record_file || line.replay_file;
  from.lc_all = locale.lc_all;
  from.lc_messages = locale.lc_messages;
  from.lang = locale.lang;
  const Language language = choose_language(from);
  if (!switch_language(language)) set_language(LANGUAGE_JA);
}

}  // namespace

namespace {

void say(const std::string& line) { std::fprintf(stderr, "porutika: %s\n", line.c_str()); }

// Bounded, and only a regular file: a pipe or a device named as input is never waited on.
std::optional<std::string> read_text(const std::string& path) {
  const auto bytes = platform::read_file_at(path, INPUT_FILE_LIMIT);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool write_text(const std::string& path, const std::string& text, bool flush_to_disk = true) {
  return platform::write_file_replacing(path, platform::Bytes(text.begin(), text.end()),
                                        flush_to_disk);
}

std::string dump_text(const GameHooks& hooks, uint64_t frame) {
  std::string body = hooks.dump_state ? hooks.dump_state() : std::string("{}");
  // The generator's state tells at a glance where two runs that should agree began to differ.
  const std::string head = "{\"frame\": " + std::to_string(frame) +
                           ", \"random_draws\": " + std::to_string(random_draw_count()) +
                           ", \"random_state\": " + std::to_string(random_state());
  size_t open = body.find('{');
  if (open == std::string::npos) return head + "}\n";
  std::string rest = body.substr(open + 1);
  size_t first = rest.find_first_not_of(" \t\r\n");
  const bool empty = first == std::string::npos || rest[first] == '}';
  return head + (empty ? "" : ", ") + (empty ? std::string("}") : rest) + "\n";
}

// Everything a run keeps beside the game itself.
struct RunExtras {
  const CommandLine* line = nullptr;
  const GameHooks* hooks = nullptr;
  platform::HeadlessBackend* headless = nullptr;
  InputScript script;
  bool scripted = false;
  std::optional<Recording> replay;
  Recording record;
  uint64_t frames_run = 0;
  uint64_t recorded_frames_written = 0;
  bool output_failed = false;  // a requested screenshot, dump or recording could not be written
  bool record_failed = false;  // no more tries at the recording once one failed
};

// The recording is rewritten as the run goes (the whole file each time, so that it always parses),
// at least every RECORD_EVERY frames and then at longer spacings as it grows, so that a killed run
// keeps nearly all of what was played without the writing growing with the square of its length.
constexpr uint64_t RECORD_EVERY = 30;
// Created empty in the save folder at every start and never written.
constexpr std::string_view LOG_FILE = "log.txt";

bool write_recording(RunExtras& x) {
  x.recorded_frames_written = x.record.masks.size();
  // A kill of the game leaves the page cache intact: only the last write needs the disk.
  return write_text(*x.line->record_file, recording_text(x.record), false);
}

void keep_recording_up_to_date(RunExtras& x) {
  if (!x.line->record_file || x.record_failed) return;
  const uint64_t n = x.record.masks.size();
  if (n - x.recorded_frames_written < std::max<uint64_t>(RECORD_EVERY, n / 32)) return;
  if (!write_recording(x)) {
    say("cannot write " + *x.line->record_file + ": " + platform::last_file_error());
    x.output_failed = x.record_failed = true;
  }
}

FrameObserver make_observer(RunExtras& x) {
  FrameObserver o;
  if (x.scripted && x.headless)
    o.before_input = [&x](uint64_t frame) { x.headless->set_keys(x.script.keys_at(frame)); };
  // A window (or a browser page) has no key state to set: the script's keys replace the keys read.
  const bool script_replaces_keys = x.scripted && !x.headless;
  if (x.replay || x.line->record_file || script_replaces_keys)
    o.input = [&x, script_replaces_keys](uint64_t frame, InputMask sampled) {
      InputMask mask = sampled;
      if (script_replaces_keys) {
        const KeySet keys = x.script.keys_at(frame);
        mask = keyboard_mask([&keys](platform::Key k) { return keys.test(static_cast<size_t>(k)); });
      }
      if (x.replay && frame < x.replay->masks.size()) mask = x.replay->masks[frame];
      if (x.line->record_file) x.record.masks.push_back(mask);
      return mask;
    };
  o.after_frame = [&x](uint64_t frame) {
    x.frames_run = frame + 1;
    if (!x.line->headless) {
      auto& b = platform::backend();
      follow_settings(b.preferences());
      if (b.take_screenshot_request()) save_player_screenshot();
    }
    for (const auto& s : x.line->screenshots) {
      std::string error;
      if (s.frame == frame &&
          !write_screenshot(s.file, visible_pixels(), SURFACE_WIDTH, screen.is565, error)) {
        say(error);
        x.output_failed = true;
      }
    }
    for (const auto& d : x.line->dumps)
      if (d.frame == frame && !write_text(d.file, dump_text(*x.hooks, frame))) {
        say("cannot write " + d.file + ": " + platform::last_file_error());
        x.output_failed = true;
      }
    keep_recording_up_to_date(x);
  };
  o.stop = [&x] {
    return (x.line->frames && x.frames_run >= *x.line->frames) ||
           (x.replay && x.frames_run >= x.replay->masks.size());
  };
  return o;
}

// A frame the run never reached is said, but is no failure: the game may quit before it.
void report_unreached(const RunExtras& x) {
  for (const auto* list : {&x.line->screenshots, &x.line->dumps})
    for (const auto& f : *list)
      if (f.frame >= x.frames_run)
        say("frame " + std::to_string(f.frame) + " was never reached; nothing written to " + f.file);
}

// The start, step by step; each gives the code to exit with when the program cannot go on.
using Stop = std::optional<int>;

// The key script (--input) and the recording to replay (--replay).
Stop read_scripts(RunExtras& x) {
  const CommandLine& line = *x.line;
  if (line.input_file) {
    auto text = read_text(*line.input_file);
    std::string error;
    if (!text) error = "cannot read";
    else if (parse_input_script(*text, x.script, error)) x.scripted = true;
    if (!x.scripted) {
      say(*line.input_file + ": " + error);
      return EXIT_BAD_ARGUMENTS;
    }
  }
  if (line.replay_file) {
    auto text = read_text(*line.replay_file);
    Recording r;
    std::string error = "cannot read";
    if (!text || !parse_recording(*text, r, error)) {
      say(*line.replay_file + ": " + error);
      return EXIT_BAD_ARGUMENTS;
    }
    x.replay = std::move(r);
  }
  return {};
}

// The asset pack found, and checked by the game.
Stop find_the_pack(RunExtras& x) {
  const PackLocation pack = find_pack(pack_search_here(x.line->data_dir), holds_pack);
  if (!pack.dir) {
    platform::say_startup_failure(missing_pack_message(pack));
    return 1;
  }
  platform::set_data_dir(*pack.dir);
  std::string error;
  if (x.hooks->check_pack && !x.hooks->check_pack(error)) {
    platform::say_startup_failure(error);
    return 1;
  }
  return {};
}

// The one seed of the run (the replay's, the one given, or the clock), and the game's own
// options (a replay's as recorded unless others are given), which may end the run themselves.
Stop seed_and_apply_options(RunExtras& x) {
  const CommandLine& line = *x.line;
  program.current_book = -1;
  fill_sine_table();
  const uint32_t seed = x.replay ? x.replay->seed
                        : line.seed ? *line.seed
                                    : static_cast<uint32_t>(std::time(nullptr));
  seed_random(seed);
  x.record.seed = seed;
  const auto& game_options = x.replay && line.extra.empty() ? x.replay->options : line.extra;
  for (const auto& [name, value] : game_options)
    if (!value.empty() && value.find_first_of(" \t\n") == std::string::npos)
      x.record.options.emplace_back(name, value);
  for (const auto& [name, value] : game_options)
    for (const auto& o : x.hooks->options)
      if (o.name && name == o.name && o.handle) {
        const int code = o.handle(value, line);
        if (code != OPTION_CONTINUE) return code;
      }
  return {};
}

// What the run writes, tried before it starts: an unusable save folder is found now, not after
// a whole adventure that could not be saved; the recording file is written from the start, so
// that a path it cannot be written to is found before the game runs and a killed run keeps what
// was played.
Stop prepare_outputs(RunExtras& x) {
  std::string error;
  std::vector<std::string_view> player_files = x.hooks->player_files;
  player_files.push_back(LOG_FILE);
  if (!platform::prepare_save_dir(player_files, error)) {
    platform::say_startup_failure(error);
    return 1;
  }
  if (x.line->record_file && !write_recording(x)) {
    say("--record: cannot write " + *x.line->record_file + ": " + platform::last_file_error());
    return EXIT_BAD_ARGUMENTS;
  }
  // The log file is created empty at every start and never written.
  platform::write_player_file(LOG_FILE, {});
  load_frame_speed();
  return {};
}

// The backend (headless or a window), the frame loop's observer, the display with the first
// task, the player's settings for a window, and the font.
Stop open_display(RunExtras& x) {
  const CommandLine& line = *x.line;
  const GameHooks& hooks = *x.hooks;
  if (line.headless) {
    auto headless = std::make_unique<platform::HeadlessBackend>();
    x.headless = headless.get();
    platform::set_backend(std::move(headless));
  } else {
    platform::set_backend(platform::make_window_backend());
  }
  platform::install_termination_handlers();
  set_frame_observer(make_observer(x));
  set_exit_waits_for(hooks.between_turns ? std::function<bool()>(hooks.between_turns)
                                         : std::function<bool()>());
  if (hooks.save_on_exit)
    set_close_saves_with([&hooks] { return program.current_book == -1 || hooks.save_on_exit(); });
  if (hooks.help_screen) set_help_screen(hooks.help_screen);

  // A run without window keeps away from the player's settings.
  if (!line.headless) load_settings(platform::config_dir());
  active_bindings = line.headless ? default_bindings() : loaded_bindings();
  const platform::Preferences& settings = loaded_settings();
  choose_run_language(line);
  platform::DisplayOptions display;
  display.fullscreen = line.fullscreen || settings.fullscreen;
  display.scale = line.scale ? line.scale : settings.scale;
  screen.is565 = line.is565;
  FrameTask first = hooks.first_task ? hooks.first_task() : nullptr;
  if (!first) first = placeholder_task;
  std::string error;
  if (!init_display(display, first, error)) {
    platform::say_startup_failure(error);
    return 1;
  }
  if (!line.headless) {
    platform::Preferences shown = platform::backend().preferences();
    shown.music_volume = settings.music_volume;
    shown.effect_volume = settings.effect_volume;
    shown.mute = settings.mute;
    platform::backend().set_preferences(shown);
    start_following_settings(platform::backend().preferences());
    if (first_start_writes_settings()) show_first_start_hint();
    else if (settings_state.refused) show_settings_refused_notice();
  }
  if (!load_font_sheet()) {
    restore_display();
    return 1;
  }
  return {};
}

Stop start_up(RunExtras& x) {
  if (x.line->save_dir) platform::set_save_dir(*x.line->save_dir);
  using Step = Stop (*)(RunExtras&);
  for (Step step : {read_scripts, find_the_pack, seed_and_apply_options, prepare_outputs, open_display})
    if (Stop stop = step(x)) return stop;
  return {};
}

// The exit sequence. A save that failed, or any output asked for and not written, ends the
// program without success.
int finish(RunExtras& x) {
  const CommandLine& line = *x.line;
  if (!line.headless) follow_settings(platform::backend().preferences());
  bool saved = true;
  if (program.current_book != -1 && x.hooks->save_on_exit) saved = x.hooks->save_on_exit();
  restore_display();
  set_frame_observer({});
  set_exit_waits_for({});
  set_close_saves_with({});
  set_help_screen({});
  if (line.record_file && !x.record_failed &&
      !write_text(*line.record_file, recording_text(x.record))) {
    say("cannot write " + *line.record_file + ": " + platform::last_file_error());
    x.output_failed = true;
  }
  report_unreached(x);
  const bool all_outputs = !x.output_failed;
  if (platform::player_files_behind())
    say("some player files could not be saved in " + platform::save_dir() +
        "; they keep their last contents");
  return saved && all_outputs && !platform::player_files_behind() ? 0 : 1;
}

}  // namespace

// The command line's answers that need no game (errors, --help, --version), then the start-up,
// the frame loop and the exit.
int run_program(int argc, char** argv, const GameHooks& hooks) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<ExtraOptionSpec> extra;
  for (const auto& o : hooks.options)
    if (o.name) extra.push_back({o.name, o.value_name ? o.value_name : "", o.help ? o.help : ""});
  const CommandLineResult parsed = parse_command_line(args, extra);
  if (!parsed.ok()) {
    say(parsed.error);
    return EXIT_BAD_ARGUMENTS;
  }
  const CommandLine& line = parsed.line;
  if (line.help) {
    std::fputs(usage_text(extra).c_str(), stdout);
    return 0;
  }
  if (line.version) {
    std::printf("porutika %s\n", hooks.version ? hooks.version : "unknown");
    return 0;
  }
  if (const std::string bad = check_file_arguments(line); !bad.empty()) {
    say(bad);
    return EXIT_BAD_ARGUMENTS;
  }

  RunExtras x;
  x.line = &line;
  x.hooks = &hooks;
  if (Stop stop = start_up(x)) return *stop;
  run_frame_loop();
  return finish(x);
}
