// The end of an adventure: the last dungeon frame, the captured screen, and the hand-over to the
// game-over or goal screen.
#pragma once

// Runs in the frame the play task sees the end (the cat fell, or a dungeon was won).
void end_adventure();
