/*
 * Finds XInputGetState once per process, trying the newer system DLL before the older one, and
 * hands it out in a TXInput.
 */
#include "win32/controller/XInput.h"

TXInput LoadXInput() {
    using TGetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
    // The static lambda runs on the first call only. A library that has the function stays loaded;
    // one without it is freed and the next one tried.
    static const TGetState getState = [] {
        for (const wchar_t* name : {L"xinput1_4.dll", L"xinput9_1_0.dll"}) {
            if (HMODULE library = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
                // Through a function type of no arguments, as a FARPROC is meant to be cast.
                if (auto function = reinterpret_cast<TGetState>(
                        reinterpret_cast<void (*)()>(GetProcAddress(library, "XInputGetState")))) {
                    return function;
                }
                FreeLibrary(library);
            }
        }
        return TGetState{};
    }();
    TXInput xinput;
    if (getState != nullptr) {
        xinput.GetState = getState;
    }
    return xinput;
}
