#pragma once

// Wears the equipped item in bag slot `bag_slot`; a break adds the gas line first while
// `first_break` is 1 and clears it.
void wear_equipment(int bag_slot, int& first_break);
