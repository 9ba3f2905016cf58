// The system's error numbers in the store's terms.
#pragma once

#include "store/WriteFailure.h"

// What the error number means for a write of the profile, with the system's
// own words for it. `folder` says whether the folder (creating or renaming a
// file in it) or the file itself refused.
TFileFailure PosixFailure(int error, bool folder);
