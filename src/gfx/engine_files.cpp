/*
 * Defines the one shared instance; its font buffer starts out empty.
 */
#include "gfx/engine_files.h"

EngineFiles engine_files;
