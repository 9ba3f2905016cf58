// The name prompt, opened and answered from inside its own modal loop: its
// layout in dialog units, its answers, the name's bounds, and a held key.
#include "WindowTestSupport.h"

#include "win32/ClientArea.h"
#include "win32/EventPump.h"
#include "win32/NamePrompt.h"
#include "win32/Pictures.h"

#include <gtest/gtest.h>

#include <string>

using namespace wintest;

namespace {

// FindDialog looks the open prompt up by this caption, so it must match the one AskName is given
// below.
constexpr const wchar_t* Caption = L"You're Winner!";
// The prompt holds a \r\n, so the label must show two lines.
const std::string Prompt = "You placed #1 with your score of 1001.\r\nEnter your name:";

class NamePromptTest : public ::testing::Test {
protected:
    // Runs act against the prompt from inside the prompt's own modal loop and returns what AskName
    // answered; value is the name the edit starts with, and the held-key test returns false from
    // act to be called again on a later turn.
    std::optional<std::string> Ask(std::function<bool(HWND)> act,
                                   const std::string& value = "Nobody") {
        // The hook is set up before AskName because AskName does not return until the prompt has
        // closed.
        TInModalLoop inside([&] {
            HWND dialog = FindDialog(Caption);
            return dialog != nullptr && act(dialog);
        });
        return AskName(nullptr, "You're Winner!", Prompt, value, Pump);
    }

    HINSTANCE Instance = GetModuleHandleW(nullptr);
    // Members are built in declaration order, and each of these three is made from the one before
    // it, so they must stay in this order.
    TPictures Pictures{Instance};
    TClientArea Client{Pictures};
    TWindowPump Pump{Client};
};

// Turns a rectangle in dialog units into this dialog's pixels with MapDialogRect, so the expected
// places follow whatever font the dialog got.
RECT Units(HWND dialog, int left, int top, int right, int bottom) {
    RECT rect{left, top, right, bottom};
    MapDialogRect(dialog, &rect);
    return rect;
}

HWND Control(HWND dialog, int id) {
    return GetDlgItem(dialog, id);
}

constexpr int PromptId = 100;
constexpr int NameId = 101;

} // namespace

// Everything is measured inside the loop, while the dialog exists, and compared only after it has
// been cancelled and AskName has returned.
TEST_F(NamePromptTest, IsLaidOutInDialogUnitsWithItsGapsInPixels) {
    RECT label{}, edit{}, ok{}, cancel{};
    SIZE client{};
    RECT expected{}, width{};
    std::wstring editText;
    DWORD start = 1, end = 0;
    const auto answer = Ask([&](HWND dialog) {
        label = PlaceIn(dialog, Control(dialog, PromptId));
        edit = PlaceIn(dialog, Control(dialog, NameId));
        ok = PlaceIn(dialog, Control(dialog, IDOK));
        cancel = PlaceIn(dialog, Control(dialog, IDCANCEL));
        client = ClientSize(dialog);
        // The label should start 8 units in from the left and top and be 164 units wide; the
        // bottom is passed as 0 and not compared.
        expected = Units(dialog, 8, 8, 8 + 164, 0);
        width = Units(dialog, 0, 0, 180, 0);
        RECT button = Units(dialog, 38, 0, 38 + 50, 14);
        RECT second = Units(dialog, 92, 0, 92 + 50, 14);
        EXPECT_EQ(ok.left, button.left);
        EXPECT_EQ(ok.right - ok.left, button.right - button.left);
        // The button rectangle starts at top 0, so its bottom is the height of 14 units in pixels.
        EXPECT_EQ(ok.bottom - ok.top, button.bottom);
        EXPECT_EQ(cancel.left, second.left);
        EXPECT_EQ(TextOf(Control(dialog, IDOK)), L"OK");
        EXPECT_EQ(TextOf(Control(dialog, IDCANCEL)), L"Cancel");
        EXPECT_EQ(TextOf(Control(dialog, PromptId)),
                  L"You placed #1 with your score of 1001.\r\nEnter your name:");
        EXPECT_TRUE(GetWindowLongPtrW(Control(dialog, IDOK), GWL_STYLE) & BS_DEFPUSHBUTTON);
        editText = TextOf(Control(dialog, NameId));
        // EM_GETSEL writes the selection into start and end; they start as 1 and 0 so that a call
        // that writes nothing cannot pass the checks below.
        SendMessageW(Control(dialog, NameId), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(GetFocus(), Control(dialog, NameId));
        // Posted, not sent, so the dialog closes through its own loop after this hook has
        // returned.
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    EXPECT_FALSE(answer);
    EXPECT_EQ(client.cx, width.right);
    EXPECT_EQ(label.left, expected.left);
    EXPECT_EQ(label.top, expected.top);
    EXPECT_EQ(label.right, expected.right);
    EXPECT_GT(label.bottom - label.top, 0);
    EXPECT_EQ(edit.left, expected.left);
    EXPECT_EQ(edit.right, expected.right);
    // The vertical gaps of 5, 15 and 13 are plain pixels, not dialog units.
    EXPECT_EQ(edit.top, label.bottom + 5);
    EXPECT_EQ(ok.top, edit.bottom + 15);
    EXPECT_EQ(cancel.top, ok.top);
    EXPECT_EQ(client.cy, ok.bottom + 13);
    // The old first place's name, wholly selected.
    EXPECT_EQ(editText, L"Nobody");
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 6u);
}

TEST_F(NamePromptTest, OkGivesTheTextAsItStandsAndCancelGivesNothing) {
    const struct {
        const wchar_t* Typed;
        UINT Close;
        std::optional<std::string> Answer;
    } cases[] = {
        {L"Tess", IDOK, "Tess"},
        {L"", IDOK, ""},                           // empty, not the old name
        {L"  Zo\u00eb  ", IDOK, "  Zo\xc3\xab  "}, // untrimmed, UTF-8
        {L"Tess", IDCANCEL, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto answer = Ask([&](HWND dialog) {
            SetWindowTextW(Control(dialog, NameId), c.Typed);
            PostMessageW(dialog, WM_COMMAND, c.Close, 0);
            return true;
        });
        EXPECT_EQ(answer, c.Answer);
    }
    // The close box answers like Cancel: no name at all.
    const auto closed = Ask([](HWND dialog) {
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        return true;
    });
    EXPECT_FALSE(closed);
}

TEST_F(NamePromptTest, TheNameStaysOneLineOfAtMost255Characters) {
    std::wstring shown;
    const auto answer = Ask([&](HWND dialog) {
        HWND edit = Control(dialog, NameId);
        // Three control characters between the two names, then 300 more characters: the edit shows
        // them as one space and cuts the text to 255.
        SetWindowTextW(edit, (L"Ann\r\n\tBob" + std::wstring(300, L'x')).c_str());
        shown = TextOf(edit);
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    EXPECT_EQ(shown.substr(0, 8), L"Ann Bobx");
    EXPECT_EQ(shown.size(), 255u);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->size(), 255u);
}

TEST_F(NamePromptTest, AHeldKeysRepeatsFromTheGameDoNotAnswerIt) {
    int ticks = 0;
    const auto answer = Ask([&](HWND dialog) {
        HWND edit = Control(dialog, NameId);
        // Esc held since the game: repeats only (bit 30), never a fresh press.
        const LPARAM repeat = (LPARAM{1} << 30) | (LPARAM{0x01} << 16) | 1;
        // For the first three turns only a repeated Esc is posted, and act returns false so the
        // hook runs again with the prompt still open.
        if (++ticks <= 3) {
            PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, repeat);
            return false;
        }
        // Still open; a fresh Return answers.
        PostMessageW(edit, WM_KEYDOWN, VK_RETURN, (LPARAM{0x1C} << 16) | 1);
        return true;
    });
    EXPECT_EQ(answer, "Nobody");
}

TEST_F(NamePromptTest, TheProgramEndingClosesItAsCancelled) {
    const auto answer = Ask([&](HWND) {
        // Ending the pump from inside the prompt's loop closes the prompt with no answer.
        Pump.Terminate();
        return true;
    });
    EXPECT_FALSE(answer);
}
