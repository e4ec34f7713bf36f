// Which language a run speaks: --lang, else "language =" in settings.ini, else the locale
// (LC_ALL, then LC_MESSAGES, then LANG: a name beginning "ja" is Japanese, any other English).
// Runs without a player (headless, scripted keys, recordings and their replays) are Japanese
// unless --lang is given, so that their dumps and pictures stay those of the Japanese game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/catalogue.h"

struct LanguageSources {
  std::optional<std::string> option;   // --lang
  std::optional<std::string> setting;  // language = ... in settings.ini
  bool unattended = false;             // headless, --input, --record or --replay
  const char* lc_all = nullptr;
  const char* lc_messages = nullptr;
  const char* lang = nullptr;
};

Language choose_language(const LanguageSources& from);
// Makes `language` the one every text is drawn in from now on, its catalogue read from the pack the
// first time; false (and the language unchanged) when that catalogue cannot be read. Nothing of
// the game's state or its random draws depends on it: texts are looked up where they are drawn.
bool switch_language(Language language);
// The value of "language = ..." among the settings file's lines, if one is there.
std::optional<std::string> language_setting(const std::vector<std::string>& settings_lines);
