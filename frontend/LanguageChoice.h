// Which of the shipped languages the game speaks to a player: the same rule
// on every desktop, whatever names the player's languages.
#pragma once

#include <string>
#include <vector>

// The language for a player whose languages are preferred, most wanted
// first, as language tags ("de-DE", "de-Latn-DE", "de", "pt-BR"; Linux's
// "C" names none): the first that is English or shipped wins. shipped holds
// the codes of the languages the game has texts for ("de", "pt_BR"). A tag
// with a region asks for the language of that region first, then for the
// language alone, as shipped without a region: so "pt-PT" finds no "pt" and
// is not given "pt_BR". Empty means English, the language the texts are
// written in: also for a player none of whose languages is shipped.
std::string ChooseLanguage(const std::vector<std::string>& preferred,
                           const std::vector<std::string>& shipped);
