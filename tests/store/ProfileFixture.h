// What the tests of the profile on disk share, on every platform: a profile
// in a scratch folder of its own, a profile as it may come from Windows, and
// the message a failed write shows.
#pragma once

#include "frontend/FailureText.h"
#include "store/FileSystem.h"
#include "store/IniFile.h"
#include "tests/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace storetest {

// A profile as it may come from Windows: CRLF, comments, odd spacing, keys
// this program does not know, and both sections.
inline const std::string WindowsProfile = "; Brindlex profile\r\n"
                                          "[SETTINGS]\r\n"
                                          "speed = 3\r\n"
                                          "Colour=blue\r\n"
                                          "\r\n"
                                          "[HighScores]\r\n"
                                          "Name1=\"  Ann  \"\r\n"
                                          "Score1=5000\r\n";

// Text with LF line ends as this platform makes a new file of it: with CRLF
// on Windows.
inline std::string NewFileText(std::string_view text) {
    std::string made;
    for (const char c : text) {
        if (c == '\n') {
            made += PlatformLineEnd();
        } else {
            made += c;
        }
    }
    return made;
}

// What the profile's folder holds once a save has been made: the profile
// and, on Windows, the lock file that every save holds beside it.
inline std::vector<std::string> SavedProfileFolder() {
#ifdef _WIN32
    return {"Brindlex.ini", "Brindlex.ini.lock"};
#else
    return {"Brindlex.ini"};
#endif
}

class ProfileTest : public ::testing::Test {
protected:
    std::string Message() const { return "Unable to write to " + Path; }

    // Expects the write to raise the error message, which the player sees
    // with the reason after the path.
    void ExpectWriteFails(const std::function<void()>& write, const std::string& reason) const {
        try {
            write();
            ADD_FAILURE() << "the write did not fail";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), Message());
            EXPECT_EQ(EnglishFailureText(e), Message() + ": " + reason);
        }
    }

    testfiles::TempDirectory Dir;
    std::string Path = Dir / "Brindlex.ini";
};

} // namespace storetest
