// A library loaded while the program runs, rather than with the program, so
// that what most players never use costs them nothing at start-up.
#pragma once

#include <memory>
#include <string>

class TSharedLibrary {
public:
    // Loads the library by its file name; nullptr, with the system's reason,
    // when it cannot be loaded. The library stays loaded while the object
    // lives; one kept for the rest of the run is released, never destroyed:
    // unloaded by the destructors of statics at exit, its threads would run
    // on in unmapped code, and the sanitizer build's leak check would take
    // everything its globals hold for leaks.
    static std::unique_ptr<TSharedLibrary> Open(const char* name, std::string& reason);
    // The library as the program has it already, without loading it:
    // nullptr when it is not loaded.
    static std::unique_ptr<TSharedLibrary> IfLoaded(const char* name);
    ~TSharedLibrary();
    TSharedLibrary(const TSharedLibrary&) = delete;
    TSharedLibrary& operator=(const TSharedLibrary&) = delete;

    // The address of a function of the library, nullptr when it has none.
    void* Symbol(const char* name) const;

    // A function of the library as the given type; false when it has none.
    template <typename TFunction> bool Take(const char* name, TFunction& function) const {
        function = reinterpret_cast<TFunction>(Symbol(name));
        return function != nullptr;
    }
    // The same, for a function the program needs: where there is none,
    // reason says so ("FILE has no NAME").
    template <typename TFunction>
    bool Take(const char* name, TFunction& function, std::string& reason) const {
        if (!Take(name, function)) {
            reason = FName + " has no " + name;
            return false;
        }
        return true;
    }

private:
    TSharedLibrary(void* handle, const char* name) : FHandle(handle), FName(name) {}
    void* FHandle;
    std::string FName; // the file name it was loaded by
};
