/*
 * Picks the first preferred tag that is English or matches a shipped code. It splits each tag into
 * parts and tries the region's code before the bare language.
 */
#include "frontend/LanguageChoice.h"

#include <algorithm>

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Splits at '-' or '_'. An empty tag gives one empty part, so front() and back() always exist.
std::vector<std::string> Parts(const std::string& tag) {
    std::vector<std::string> parts(1);
    for (char c : tag) {
        if (c == '-' || c == '_') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

} // namespace

std::string ChooseLanguage(const std::vector<std::string>& preferred,
                           const std::vector<std::string>& shipped) {
    for (const std::string& tag : preferred) {
        const std::vector<std::string> parts = Parts(tag);
        std::string language = parts.front();
        // Only the language part is lowered. "DE-de" becomes language "de" with region "DE" and
        // tries "de_DE".
        std::transform(language.begin(), language.end(), language.begin(), Lower);
        // English ends the search at once, so languages listed after it are never tried.
        if (language == "en") {
            return {};
        }
        std::vector<std::string> codes;
        // The region is the last part of two letters: "de-Latn-DE"; "es-419"
        // names a group of countries that no code here stands for.
        const std::string& last = parts.back();
        // "pt-BR" tries "pt_BR" and then "pt". "es-419" has a three-character last part, so it
        // tries only "es".
        if (parts.size() > 1 && last.size() == 2 && IsLetter(last[0]) && IsLetter(last[1])) {
            codes.push_back(language + '_' + Upper(last[0]) + Upper(last[1]));
        }
        codes.push_back(language);
        for (const std::string& code : codes) {
            if (std::find(shipped.begin(), shipped.end(), code) != shipped.end()) {
                return code;
            }
        }
    }
    // No tag matched, or preferred was empty: the result is empty, which means English.
    return {};
}
