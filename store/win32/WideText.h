// Between the store's UTF-8 and the UTF-16 of Windows' W functions. The
// narrow functions of msvcrt and the A functions take the ANSI code page,
// which cannot name every folder: the store calls only W functions.
#pragma once

#include <string>
#include <string_view>

// A path for the W functions: UTF-8 to UTF-16, '/' as '\'. Bytes that are not
// UTF-8 become U+FFFD, which names no file the system made.
std::wstring WidePath(std::string_view path);

// Text from Windows (a path, the system's words) as UTF-8.
std::string Utf8(std::wstring_view text);
