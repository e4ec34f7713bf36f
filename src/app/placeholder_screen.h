// The first screen while the game has no logo sequence of its own: the title on black with a
// small block swinging below it.
#pragma once

void placeholder_task();
