/*
 * Defines the shared pot panel record, whose cursors start at -1.
 */
#include "state/pot_screens.h"

PotScreens pot_screens;
