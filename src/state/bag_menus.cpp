/*
 * Defines the one bag menu record, starting from its header defaults.
 */
#include "state/bag_menus.h"

BagMenus bag_menus;
