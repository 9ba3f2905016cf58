// Windows' error codes (GetLastError) in the store's terms.
#pragma once

#include "store/WriteFailure.h"

#include <windows.h>

// What the error code means for a write of the profile, with the system's
// own words for it, in the language of the system. `folder` says whether the
// folder (creating or renaming a file in it) or the file itself refused.
TFileFailure WindowsFailure(DWORD error, bool folder);

// Another program holds the file in a way that stops this one for now: opened
// without sharing, or a range of it locked.
bool IsInUse(DWORD error);
