// The per-adventure deal of the unidentified names: drinks and chants swap their substitute names
// among kinds of the same category, so a drink looks different from one adventure to the next.
#pragma once

void shuffle_unidentified_names();
