// The game keeps its texts as UTF-8; Windows' wide-character functions take
// UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring Wide(std::string_view utf8);
std::string Utf8Of(std::wstring_view text);
