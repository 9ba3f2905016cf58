/*
 * Replaces %1 to %9 with the matching arguments in one scan from left to right.
 */
#include "frontend/Arguments.h"

std::string WithArguments(const std::string& text, const std::vector<std::string>& arguments) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Only a digit 1..9 that has an argument is replaced: with two arguments, "%3" or a
        // trailing "%" is copied as it stands.
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<size_t>(next - '1') < arguments.size()) {
            result += arguments[static_cast<size_t>(next - '1')];
            // Skips the digit that was just replaced.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
