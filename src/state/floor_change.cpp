/*
 * Defines the one floor change record, its last arrival at -1.
 */
#include "state/floor_change.h"

FloorChange floor_change;
