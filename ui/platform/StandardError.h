// Standard error held back for a while: the libraries under a toolkit write
// to it themselves, and what they say is wanted only when something failed.
#pragma once

#include <string>

// From now on whatever is written to standard error, by the program or by a
// library, goes into memory instead. Where that cannot be arranged, it goes
// out as ever.
void HoldStandardError();

// Puts standard error back and gives what was written to it meanwhile.
std::string ReleaseStandardError();
