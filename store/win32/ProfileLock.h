// The lock that every replacement of a profile holds, so that two copies of
// the game never both read the old file and each write back only their own
// change.
#pragma once

#include "store/FileSystem.h"
#include "store/win32/Handle.h"

#include <string>

// Held from Take until the object goes: an exclusive LockFileEx on a hidden
// lock file beside the profile ("Brindlex.ini.lock"). Windows locks no
// folder, and the profile itself is replaced by every save, so a lock on it
// would lock a file that is gone. The lock file is never removed: a writer
// waiting on a removed lock file would lock nothing. Unlike a named mutex it
// holds across sessions and for a profile on a network share, and it names
// the profile however its path is spelled.
class TProfileLock : public TFileLock {
public:
    ~TProfileLock() override;
    // Waits for the lock of the profile target. Gives ERROR_SUCCESS once it
    // is held, otherwise the error code of the step that failed; creating
    // then says whether that step was creating the lock file in the folder.
    DWORD Take(const std::string& target, bool& creating);

private:
    THandle FFile;
};
