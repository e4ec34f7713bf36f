// The logo sequence: the first frame task of the program, 50 frames that cannot be skipped.
#pragma once

#include "app/tasks.h"

void logo_task();
// The game hook's first task: the logo sequence from its first step.
FrameTask first_logo_task();
