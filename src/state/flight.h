// The one flight in progress (it lives in the turn's record, state/play_turn.h).
#pragma once

// The one flight in progress. The play task's start operations fill it; for the cat's flights the
// item commands choose `item` and `mode`, for a monster's shot the attack phase chooses `item`
// (the item kind itself), `mode` and `shooter` before calling start_monster_shot.
constexpr int FLIGHT_SHOOT = 0;  // one missile of a stack flies
constexpr int FLIGHT_THROW = 1;  // the item itself flies and may work its effect
struct Flight {
  int item = 0;  // the cat's flights: item index 0 ... 143; monster flights: the item kind
  int mode = FLIGHT_SHOOT;
  int dir = 0;                     // Direction 1 ... 8
  int distance = 1;                // cells travelled so far
  int camera_x = 0, camera_y = 0;  // the camera when the flight started
  int origin_x = 0, origin_y = 0;  // monster flights: the shooter's cell
  int shooter = 0;                 // monster flights: the shooter's creature slot
};
