// Hunger and regeneration, once per action frame.
#pragma once

void end_of_action_upkeep();
// The warning for the change from `old_fullness` to the current fullness, or nullptr.
const char* hunger_message(int old_fullness);
