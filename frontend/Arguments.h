// Filling in a text's %1 and %2, as its translations place them.
#pragma once

#include <string>
#include <vector>

// Replaces each %1, %2, ... of text by the argument of its number, in one
// pass: an argument's own "%2" is left as it is. A number without an
// argument stays as it stands.
std::string WithArguments(const std::string& text, const std::vector<std::string>& arguments);
