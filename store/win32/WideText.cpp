/*
 * Converts text between the store's UTF-8 and Windows' UTF-16, each way with two calls to the
 * system converter: one without a buffer to learn the length, and one to fill a string of that
 * size.
 */
#include "store/win32/WideText.h"

#include <windows.h>

#include <climits>

std::wstring WidePath(std::string_view path) {
    std::wstring wide;
    // The converters take an int count, so input longer than INT_MAX gives an empty result, just
    // as empty input does.
    if (path.empty() || path.size() > INT_MAX) {
        return wide;
    }
    const int size = static_cast<int>(path.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, path.data(), size, nullptr, 0);
    wide.resize(static_cast<std::size_t>(length));
    ::MultiByteToWideChar(CP_UTF8, 0, path.data(), size, wide.data(), length);
    for (wchar_t& c : wide) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    return wide;
}

std::string Utf8(std::wstring_view text) {
    std::string narrow;
    if (text.empty() || text.size() > INT_MAX) {
        return narrow;
    }
    const int size = static_cast<int>(text.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(length));
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}
