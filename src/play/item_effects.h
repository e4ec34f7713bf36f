// What an item does to the cat when she drinks, eats or chants it, or when a herb thrown by a
// creature reaches her.
#pragma once

// Works the effect of item kind `kind` on the cat and returns the play state that plays it out.
int apply_item_effect(int kind);
// The use command of the command list on the item under the bag cursor: the monsters' turn
// begins, the effect works, the slot empties where it is (the bag is not sorted) and the
// effect's state starts.
void use_selected_item();
