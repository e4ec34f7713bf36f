// Stand-in until the partner's rule is built. Delete this file when partner.cpp defines it.
#include "creatures/partner.h"

void partner_rule(int, int) {}
