/*
 * Defines the shared shop record, its cursor starting on row 26.
 */
#include "state/shop_screen.h"

ShopScreen shop_screen;
