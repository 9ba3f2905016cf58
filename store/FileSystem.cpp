/*
 * Holds the file system that replaces the platform's. Swaps nest, each restoring what it replaced
 * when it goes.
 */
#include "store/FileSystem.h"

namespace {

TFileSystem* gCurrent = nullptr; // nullptr: the platform's

} // namespace

TFileSystem& CurrentFileSystem() {
    return gCurrent != nullptr ? *gCurrent : PlatformFileSystem();
}

TFileSystemSwap::TFileSystemSwap(TFileSystem& replacement) : FPrevious(gCurrent) {
    gCurrent = &replacement;
}

TFileSystemSwap::~TFileSystemSwap() {
    gCurrent = FPrevious;
}
