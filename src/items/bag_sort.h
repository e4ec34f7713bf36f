// The bag's order.
#pragma once

// Sorts the bag so that its filled slots come first (the inventory owns the full rule).
void sort_bag();
