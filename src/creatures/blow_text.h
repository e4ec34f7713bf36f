// The combat texts' names of whoever stands on a cell.
#pragma once

// The name shown for occupant 1 (the cat, "つふぃる") or k + 2 (creature k); "" for others.
const char* occupant_name(int occupant);
