/*
 * Wraps dlopen, dlsym and dlclose; each object holds one reference to its handle, which its
 * destructor drops.
 */
#include "ui/platform/SharedLibrary.h"

#include <dlfcn.h>

std::unique_ptr<TSharedLibrary> TSharedLibrary::Open(const char* name, std::string& reason) {
    // RTLD_NOW finds a missing symbol at load; RTLD_LOCAL keeps the library's symbols out of those
    // later loads see.
    void* handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = ::dlerror();
        reason = error != nullptr ? error : name;
        return nullptr;
    }
    return std::unique_ptr<TSharedLibrary>(new TSharedLibrary(handle, name));
}

std::unique_ptr<TSharedLibrary> TSharedLibrary::IfLoaded(const char* name) {
    // RTLD_NOLOAD gives a handle only for a library already loaded.
    void* handle = ::dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<TSharedLibrary>(new TSharedLibrary(handle, name));
}

TSharedLibrary::~TSharedLibrary() {
    ::dlclose(FHandle);
}

void* TSharedLibrary::Symbol(const char* name) const {
    return ::dlsym(FHandle, name);
}
