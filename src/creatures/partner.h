// The partner that follows the cat in the second and third dungeons.
#pragma once

void partner_rule(int slot, int sub_step);
