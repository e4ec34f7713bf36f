// Pots carried in the bag: putting items in, taking them out of the one pot that lets them go,
// breaking a pot over the floor; and a monster's blow that destroys a random carried item.
#pragma once

// The three pot commands of the command list, for the pot in bag slot s.
void pot_put_in(int s);
void pot_take_out(int s);
