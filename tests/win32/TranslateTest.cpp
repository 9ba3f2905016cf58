// The Windows front end's translator: the table the build made of the
// translators' files, as each language's texts come out of it.
#include "win32/Translate.h"
#include "frontend/FailureText.h"
#include "frontend/PlayerNames.h"
#include "store/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class TranslateTest : public ::testing::Test {
protected:
    ~TranslateTest() override { SpeakLanguage({}); }
};

TEST_F(TranslateTest, ShipsTheTenLanguages) {
    std::vector<std::string> shipped = ShippedLanguages();
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(shipped, (std::vector<std::string>{"cs", "de", "es", "fr", "it", "nl", "pl", "pt_BR",
                                                 "ru", "sv"}));
}

TEST_F(TranslateTest, TextsComeOutOfTheTranslatorsFilesAsTheyWroteThem) {
    const struct {
        const char* Language;
        const char* Context;
        const char* Source;
        const char* Text;
    } cases[] = {
        {"de", "TForm1", "&Game", "&Spiel"},                       // &amp;
        {"de", "TNamePrompt", "You're Winner!", "You're Winner!"}, // &apos; in the source
        {"de", "tForm2", "Show next  block", "Nächstes Trio zeigen"},
        {"ru", "TForm1", "Level:", "Уровень"},
        {"pt_BR", "TForm3", "Jewels", "Joias"},
        // French's narrow no-break space (&#x202f;) before a colon, which
        // Windows' dialog faces lack, is a no-break space (U+00A0).
        {"fr", "TKeysBox", "Left:", "Gauche\u00A0:"},
        {"fr", "ErrorText", "Unable to write to %1: %2", "Impossible d’écrire dans %1\u00A0: %2"},
        // What the table does not have is English: the command line's texts,
        // which only the Linux program has, and any other.
        {"de", "CommandLine", "Shows this help and exits.", "Shows this help and exits."},
        {"de", "TForm1", "No such text", "No such text"},
        {"de", "NoSuchWindow", "Cancel", "Cancel"},
        {"", "TForm1", "&Game", "&Game"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SpeakLanguage(c.Language)) << c.Language;
        EXPECT_EQ(WinTranslate(c.Context, c.Source), c.Text) << c.Language << " " << c.Source;
    }
}

TEST_F(TranslateTest, ALanguageNotShippedIsEnglish) {
    for (const char* language : {"pt_PT", "pt", "en", "de_DE"}) {
        EXPECT_FALSE(SpeakLanguage(language)) << language;
        EXPECT_EQ(SpokenLanguage(), "");
        EXPECT_EQ(WinTranslate("TForm1", "&Game"), "&Game");
    }
}

// Each shipped language translates the texts made of several, keeps the
// numbers plain and the placeholders' values in, stores its "Nobody" as
// "Nobody", and keeps the name prompt's joke of a caption.
TEST_F(TranslateTest, EveryLanguageSpeaksForItself) {
    for (const std::string& language : ShippedLanguages()) {
        ASSERT_TRUE(SpeakLanguage(language));
        EXPECT_EQ(SpokenLanguage(), language);
        const std::string prompt = HighScorePrompt(10, 4294967295u, WinTranslate);
        EXPECT_TRUE(prompt.find("4294967295") != std::string::npos &&
                    prompt.find("10") != std::string::npos &&
                    prompt.find("You placed") == std::string::npos)
            << language << ": " << prompt;
        const std::string error = FailureText(
            EIniFileException("C:\\p q\\Brindlex.ini", TWriteFailure::DiskFull), WinTranslate);
        EXPECT_TRUE(error.find("C:\\p q\\Brindlex.ini") != std::string::npos &&
                    error.find("Unable") == std::string::npos &&
                    error.find("the disk is full") == std::string::npos)
            << language << ": " << error;
        EXPECT_NE(ShownName("Nobody", WinTranslate), "Nobody") << language;
        EXPECT_EQ(StoredName(ShownName("Nobody", WinTranslate), WinTranslate), "Nobody");
        EXPECT_EQ(HighScoreCaption(WinTranslate), "You're Winner!") << language;
    }
}

} // namespace
