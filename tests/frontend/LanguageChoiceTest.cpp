// The player's language from the languages the desktop names, as Qt gives
// them on Linux and GetUserPreferredUILanguages on Windows.
#include "frontend/LanguageChoice.h"

#include <gtest/gtest.h>

namespace {

// The shipped names the tests offer; English is not among them, yet an English tag still ends the
// search with the empty string, as the en-US and en-GB cases show.
const std::vector<std::string> Shipped = {"cs", "de", "es",    "fr", "it",
                                          "nl", "pl", "pt_BR", "ru", "sv"};

// Each case walks Preferred in order and stops at the first tag that is English or matches a
// shipped name: "LANGUAGE=en:de" gives "" though German is shipped, while "ja:sv" passes over ja
// to give "sv".
TEST(LanguageChoice, TheFirstLanguageThatIsEnglishOrShippedWins) {
    const struct {
        // Only labels a failing case in the test's output.
        const char* Desktop;
        std::vector<std::string> Preferred;
        // The expected choice; it is empty both when English comes first and when no tag matches,
        // as in "Windows, Japanese only".
        const char* Language;
    } cases[] = {
        // Linux, as QLocale::system().uiLanguages() gives the environment.
        {"LANG=C", {"C"}, ""},
        {"LANG=en_US.UTF-8", {"en-US", "en-Latn-US", "en"}, ""},
        {"LANG=de_AT.UTF-8", {"de-AT", "de-Latn-AT", "de"}, "de"},
        {"LANG=pt_BR.UTF-8", {"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        {"LANG=pt_PT.UTF-8", {"pt-PT", "pt-Latn-PT", "pt"}, ""},
        {"LANGUAGE=ja:sv", {"ja", "ja-Jpan-JP", "ja-JP", "sv", "sv-Latn-SE", "sv-SE"}, "sv"},
        {"LANGUAGE=en:de", {"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"}, ""},
        // Windows: the display languages, most wanted first.
        {"Windows, German", {"de-DE"}, "de"},
        {"Windows, Swiss German then English", {"de-CH", "en-US"}, "de"},
        {"Windows, Brazilian Portuguese", {"pt-BR"}, "pt_BR"},
        {"Windows, Portugal's Portuguese then French", {"pt-PT", "fr-FR"}, "fr"},
        {"Windows, British English then Dutch", {"en-GB", "nl-NL"}, ""},
        {"Windows, Latin American Spanish", {"es-419"}, "es"},
        {"Windows, Serbian in Latin letters then Russian", {"sr-Latn-RS", "ru-RU"}, "ru"},
        {"Windows, Chinese then Czech", {"zh-Hans-CN", "cs-CZ"}, "cs"},
        {"Windows, Japanese only", {"ja-JP"}, ""},
        // Spelled otherwise than the systems spell them.
        {"lower-case region", {"pt-br"}, "pt_BR"},
        {"underscore", {"pt_BR"}, "pt_BR"},
        {"upper-case language", {"PL-PL"}, "pl"},
        {"nothing at all", {}, ""},
        {"an empty tag", {"", "it-IT"}, "it"},
    };
    // Every case uses the same Shipped list, so a region like pt_BR matches only a pt-BR tag, in
    // any case or separator, and pt-PT finds nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.Preferred, Shipped), c.Language) << c.Desktop;
    }
}

// The shipped list decides which forms can match, not a list inside ChooseLanguage.
TEST(LanguageChoice, OnlyShippedLanguagesAreChosen) {
    // pt-PT is passed over because only pt_BR is shipped; the second tag then matches it.
    EXPECT_EQ(ChooseLanguage({"pt-PT", "pt-BR"}, {"pt_BR"}), "pt_BR");
    // With a plain "pt" shipped, pt-PT falls back to its language and wins, though pt_BR is
    // shipped too.
    EXPECT_EQ(ChooseLanguage({"pt-PT"}, {"pt", "pt_BR"}), "pt");
    // An empty shipped list chooses nothing.
    EXPECT_EQ(ChooseLanguage({"de-DE"}, {}), "");
}

} // namespace
