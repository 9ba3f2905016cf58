/*
 * Turns an errno value into the store's failure code, paired with strerror's text for the same
 * number, so each front end can name both what failed and the system's own words for it.
 */
#include "store/posix/PosixFailure.h"

#include <cerrno>
#include <cstring>

namespace {

// The failures a player can act on; any other is the system's own.
TWriteFailure Code(int error, bool folder) {
    switch (error) {
    case EACCES:
    case EPERM:
        // Permission errors are charged by who refused: with folder true the folder would not take
        // a new file or rename, otherwise the file itself refused.
        return folder ? TWriteFailure::FolderNotWritable : TWriteFailure::FileUnreadable;
    case ENOSPC:
    case EDQUOT:
        return TWriteFailure::DiskFull;
    case EROFS:
        return TWriteFailure::DiskReadOnly;
    case ENOENT:
    case ENOTDIR:
        return TWriteFailure::NoFolder;
    case ELOOP:
        return TWriteFailure::TooManyLinks;
    default:
        return TWriteFailure::System;
    }
}

} // namespace

TFileFailure PosixFailure(int error, bool folder) {
    return {Code(error, folder), std::strerror(error)};
}
