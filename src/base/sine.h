#pragma once

// 400 steps to a full turn: entry i = 100 * sin(i * pi / 200), truncated toward zero.
extern int sine_table[400];
void fill_sine_table();
// sine_table entry k mod 400, for any k (negative too).
int sine_at(int k);
