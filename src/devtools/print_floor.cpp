/*
 * Builds a single dungeon floor from a seed and prints it as JSON for a command-line option. The
 * option's handler parses the request, has print_floor_json generate the floor, and writes the
 * text to standard output. Generation works on the shared player record, creature table and grids,
 * so it overwrites what they held.
 */
#include "devtools/print_floor.h"

#include <charconv>
#include <cstdio>

#include "base/random.h"
#include "devtools/state_dump.h"
#include "dungeon/floor_generator.h"
#include "dungeon/floor_population.h"
#include "state/creature.h"
#include "state/player_record.h"

std::string print_floor_json(int dungeon, int floor, uint32_t seed) {
  // Seeding comes before any generation, so equal arguments start from the same random state.
  // Dungeon and floor are then stored in the player record before item_tier and populate_floor
  // run, as neither is handed them.
  seed_random(seed);
  player.dungeon = dungeon;
  player.floor = floor;
  int tier = item_tier();
  clear_creatures(false);
  terrain_grid = generate_terrain(tier);
  StartCell start = populate_floor(tier);

  JsonWriter w;
  w.begin_object();
  w.key("terrain");
  write_grid_json(w, terrain_grid);
  w.key("objects");
  write_grid_json(w, object_grid);
  w.key("start").begin_array().value(start.x).value(start.y).end_array();
  w.key("creatures");
  write_creatures_json(w);
  w.end_object();
  return w.text();
}

namespace {

bool parse_int(std::string_view s, int& out) {
  if (s.empty()) return false;
  // from_chars skips no blanks and takes no plus sign, and a number too large for int sets ec.
  // Requiring the end of the text rejects "3x", and also "1:5:2", whose second part stops at the
  // colon.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<FloorRequest> parse_floor_request(std::string_view text) {
  size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  FloorRequest r;
  if (!parse_int(text.substr(0, colon), r.dungeon) || !parse_int(text.substr(colon + 1), r.floor))
    return std::nullopt;
  // The dungeon is checked first, then the floor against that dungeon's own limit: "1:21" passes,
  // "0:11" fails because dungeon 0 ends at 10. Negative numbers parse, but are refused here.
  if (r.dungeon < 0 || r.dungeon > 2 || r.floor < 1 || r.floor > deepest_floor(r.dungeon)) return std::nullopt;
  return r;
}

// The floor without stairs down that ends each dungeon: the handkerchief's, the door monster's and
// the arena. Deeper floors exist only below a pit there, and the banner has two digits.
int deepest_floor(int dungeon) {
  static constexpr int DEEPEST[3] = {10, 21, 31};
  return dungeon >= 0 && dungeon <= 2 ? DEEPEST[dungeon] : 0;
}

void report_bad_floor_request(const char* option, std::string_view value) {
  // The value is printed with an explicit length, since a string_view need not end in a null
  // character.
  std::fprintf(stderr,
               "%s: expected D:F with dungeon D 0, 1 or 2 and floor F from 1 to its last floor "
               "(%d, %d, %d), got \"%.*s\"\n",
               option, deepest_floor(0), deepest_floor(1), deepest_floor(2), static_cast<int>(value.size()),
               value.data());
}

GameOption print_floor_option() {
  GameOption o;
  o.name = "--print-floor";
  o.value_name = "D:F";
  o.help = "print floor F of dungeon D (0-2) as JSON, built from --seed (default 1), and exit";
  o.handle = [](std::string_view value, const CommandLine& args) {
    auto request = parse_floor_request(value);
    if (!request) {
      report_bad_floor_request("--print-floor", value);
      return EXIT_BAD_ARGUMENTS;
    }
    std::string json = print_floor_json(request->dungeon, request->floor, args.seed.value_or(1));
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
  };
  return o;
}
