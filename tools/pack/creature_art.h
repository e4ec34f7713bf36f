#pragma once

#include "pack/pack.h"

namespace pack { void make_creature_sheets(Pack& p); }
