// Every window and box of the Windows front end, in English and in every
// language the game ships, drawn in the fonts that Windows (here Wine, with
// its own fonts) gives for them: each text fits the place it is drawn in,
// every letter of it is in its font, and the windows keep their sizes.
// fit.sh runs it in the code page of a Windows set up for Western Europe,
// and the Czech and Polish, and the Russian, windows again in theirs.
// First: core/GameSounds.h's TSound::GameOver would shadow core/GameState.h's
// GameOver, were the state declared before it.
#include "win32/GameWindow.h"

#include "WindowTestSupport.h"

#include "frontend/PlayerNames.h"
#include "store/IniFile.h"
#include "tests/TestFiles.h"
#include "win32/ClientArea.h"
#include "win32/ErrorBox.h"
#include "win32/Fonts.h"
#include "win32/HighScoresWindow.h"
#include "win32/KeysBox.h"
#include "win32/NamePrompt.h"
#include "win32/SettingsWindow.h"
#include "win32/Translate.h"
#include "win32/Unicode.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace wintest;

namespace {

// What a title bar needs beside the caption: the window's icon or menu and a
// close button, as in the Linux test.
constexpr int TitleButtons = 64;
// The game is laid out for screens from 1024 x 768 up: a box whose lines are
// not wrapped stays within half that width.
constexpr int HalfScreen = 512;
// Where the message box keeps its text (user32's own number).
constexpr int MessageBoxTextId = 0xFFFF;

std::string Narrow(const std::wstring& text) {
    return Utf8Of(text);
}

std::wstring WithoutAccessMark(std::wstring text) {
    std::erase(text, L'&');
    return text;
}

int Width(HFONT font, const std::wstring& text) {
    return TextWidth(font, text.c_str(), static_cast<int>(text.size()));
}

HFONT FontOf(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

// The fonts Windows draws its own parts in: title bars, menus, message boxes.
struct TSystemFonts {
    TSystemFonts() {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        Caption = TFont(CreateFontIndirectW(&metrics.lfCaptionFont));
        SmallCaption = TFont(CreateFontIndirectW(&metrics.lfSmCaptionFont));
        Menu = TFont(CreateFontIndirectW(&metrics.lfMenuFont));
        Message = TFont(CreateFontIndirectW(&metrics.lfMessageFont));
    }
    TFont Caption, SmallCaption, Menu, Message;
};

// The places found too small for their texts, and the letters missing from
// the fonts that draw them. Sizes count only where Wine draws in the faces
// Windows has: in a language that the code page of the system's programs
// writes. Elsewhere the game asks for Microsoft Sans Serif, which Wine has
// not, and its stand-in (DejaVu Sans) is wider; there the letters count.
class TFit {
public:
    TFit() : FSizesCount(TextCharset() == DEFAULT_CHARSET) {}

    void Check(const std::string& place, const std::wstring& text, int width, int room) {
        if (width > room) {
            Size(place + ": \"" + Narrow(text) + "\" needs " + std::to_string(width) + " px, has " +
                 std::to_string(room));
        }
    }
    void Size(const std::string& problem) {
        if (FSizesCount) {
            Problems.push_back(problem);
        }
    }
    // Each letter of text, but the line breaks and tabs, has a glyph in font:
    // a font without it shows a box or a question mark.
    void Letters(const std::string& place, const std::wstring& text, HFONT font) {
        std::wstring drawn;
        for (wchar_t c : text) {
            if (c >= L' ') {
                drawn += c;
            }
        }
        if (drawn.empty()) {
            return;
        }
        HDC screen = GetDC(nullptr);
        HGDIOBJ old = SelectObject(screen, font);
        std::vector<WORD> glyphs(drawn.size());
        GetGlyphIndicesW(screen, drawn.c_str(), static_cast<int>(drawn.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(screen, LF_FACESIZE, face);
        SelectObject(screen, old);
        ReleaseDC(nullptr, screen);
        std::wstring missing;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (glyphs[i] == 0xFFFF && missing.find(drawn[i]) == std::wstring::npos) {
                missing += drawn[i];
            }
        }
        if (!missing.empty()) {
            Problems.push_back(place + ": " + Narrow(face) + " has no \"" + Narrow(missing) +
                               "\" of \"" + Narrow(text) + "\"");
        }
    }
    // A caption in its title bar.
    void Title(const std::string& place, HWND window, HFONT font) {
        RECT frame{};
        GetWindowRect(window, &frame);
        const std::wstring caption = TextOf(window);
        Check(place + " title", caption, Width(font, caption) + TitleButtons,
              frame.right - frame.left);
        Letters(place + " title", caption, font);
    }
    // A button's label within the button, as the button itself measures it.
    void Button(const std::string& place, HWND button) {
        SIZE ideal{};
        SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
        RECT rect{};
        GetClientRect(button, &rect);
        Check(place, TextOf(button), ideal.cx, rect.right);
        Letters(place, WithoutAccessMark(TextOf(button)), FontOf(button));
    }

    std::vector<std::string> Problems;

private:
    bool FSizesCount;
};

void CheckGameWindow(TFit& fit, TForm1& form, const TSystemFonts& system) {
    HWND window = form.Handle();
    HMENU bar = GetMenu(window);
    // The menu bar stays one row: a second one would push the well down.
    RECT first{};
    GetMenuItemRect(window, bar, 0, &first);
    for (int item = 0; item < GetMenuItemCount(bar); ++item) {
        wchar_t text[128] = {};
        GetMenuStringW(bar, static_cast<UINT>(item), text, 128, MF_BYPOSITION);
        RECT rect{};
        GetMenuItemRect(window, bar, static_cast<UINT>(item), &rect);
        if (rect.top != first.top) {
            fit.Size("menu bar: \"" + Narrow(text) + "\" wraps to a second row");
        }
        fit.Letters("menu bar", WithoutAccessMark(text), system.Menu.Get());
        HMENU menu = GetSubMenu(bar, item);
        for (int sub = 0; sub < GetMenuItemCount(menu); ++sub) {
            wchar_t caption[128] = {};
            GetMenuStringW(menu, static_cast<UINT>(sub), caption, 128, MF_BYPOSITION);
            fit.Letters("menu", WithoutAccessMark(caption), system.Menu.Get());
        }
    }
    // The side panel's headings: smaller type only where the text needs it,
    // never below the floor, and English exactly as it always was.
    const TClientArea& client = form.ClientArea();
    const int room = client.PanelRoom();
    for (const TClientArea::THeading& heading : client.Headings()) {
        const std::string place = "heading " + Narrow(heading.Text);
        fit.Check(place, heading.Text, Width(heading.Font.Get(), heading.Text), room);
        fit.Letters(place, heading.Text, heading.Font.Get());
        const TFont larger = MakeFont(PanelFace(), heading.Pixels + 1, {96}, true);
        if (heading.Pixels < TClientArea::SmallestHeadingPixels ||
            heading.Pixels > TClientArea::PanelPixels ||
            (SpokenLanguage().empty() && heading.Pixels != TClientArea::PanelPixels) ||
            (heading.Pixels < TClientArea::PanelPixels &&
             Width(larger.Get(), heading.Text) <= room)) {
            fit.Size(place + " is drawn at " + std::to_string(heading.Pixels) + " px");
        }
    }
    fit.Title("game window", window, system.Caption.Get());
}

// A font's character height at 96 dpi.
int PixelsOf(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return -description.lfHeight;
}

void CheckSettings(TFit& fit, tForm2& settings, const TSystemFonts& system) {
    HWND window = settings.Handle();
    // Clear of the scroll bars to their right.
    const int bars = PlaceIn(window, settings.scrlHeight).left - 2;
    const HWND labels[] = {settings.lblHeight, settings.lblLvlChg, settings.lblSpeed};
    bool largerFits = true;
    for (HWND label : labels) {
        const std::wstring text = TextOf(label);
        const int left = PlaceIn(window, label).left;
        fit.Check("settings label", text, left + Width(FontOf(label), text), bars);
        fit.Letters("settings label", text, FontOf(label));
        const TFont larger = MakeFont(DialogFace(), PixelsOf(FontOf(label)) + 1, {96});
        largerFits = largerFits && left + Width(larger.Get(), text) <= bars;
    }
    // The captions drawn smaller only where a translation needs it, never
    // below MS Sans Serif's next size, and English as it always was.
    const int labelPixels = PixelsOf(FontOf(settings.lblHeight));
    if (labelPixels < 11 || labelPixels > 14 || (SpokenLanguage().empty() && labelPixels != 14) ||
        (labelPixels < 14 && largerFits)) {
        fit.Size("settings labels drawn at " + std::to_string(labelPixels) + " px");
    }
    for (HWND control : {settings.chkNext, settings.btnCancel, settings.btnOk}) {
        const int pixels = PixelsOf(FontOf(control));
        if (pixels < 11 || (SpokenLanguage().empty() && pixels != 14)) {
            fit.Size("settings control " + Narrow(TextOf(control)) + " drawn at " +
                     std::to_string(pixels) + " px");
        }
    }
    fit.Button("settings check box", settings.chkNext);
    fit.Check("settings check box", TextOf(settings.chkNext),
              PlaceIn(window, settings.chkNext).right, ClientSize(window).cx);
    fit.Button("settings button", settings.btnCancel);
    fit.Button("settings button", settings.btnOk);
    fit.Title("settings window", window, system.SmallCaption.Get());
}

void CheckHighScores(TFit& fit, TForm3& highScores, const TSystemFonts& system) {
    const TStringGrid& grid = *highScores.strngrdHS;
    // The column headings, and a place nobody has taken.
    const POINT cells[] = {{1, 0}, {2, 0}, {3, 0}, {1, 1}};
    for (const POINT cell : cells) {
        const std::wstring text = grid.Cells(cell.x, cell.y);
        const RECT rect = grid.CellRect(cell.x, cell.y);
        fit.Check("high-scores grid", text, TStringGrid::TextIndent + Width(grid.Font(), text),
                  rect.right - rect.left);
        fit.Letters("high-scores grid", text, grid.Font());
    }
    fit.Title("high-scores window", highScores.Handle(), system.Caption.Get());
}

void CheckNamePrompt(TFit& fit, TWindowPump& pump, const TSystemFonts& system) {
    bool seen = false;
    TInModalLoop inside([&] {
        HWND dialog = FindDialog(L"You're Winner!");
        if (dialog == nullptr) {
            return false;
        }
        seen = true;
        HWND label = GetDlgItem(dialog, 100);
        const std::wstring text = TextOf(label);
        RECT place{};
        GetClientRect(label, &place);
        RECT wrapped{0, 0, place.right, 0};
        HDC dc = GetDC(label);
        HGDIOBJ old = SelectObject(dc, FontOf(label));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &wrapped,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        // A word longer than the line runs out of it; the lines all show.
        fit.Check("name prompt text", text, wrapped.right, place.right);
        fit.Check("name prompt text height", text, wrapped.bottom, place.bottom);
        fit.Letters("name prompt text", text, FontOf(label));
        HWND edit = GetDlgItem(dialog, 101);
        fit.Letters("name prompt name", TextOf(edit), FontOf(edit));
        fit.Button("name prompt button", GetDlgItem(dialog, IDOK));
        fit.Button("name prompt button", GetDlgItem(dialog, IDCANCEL));
        fit.Title("name prompt", dialog, system.Caption.Get());
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    // The longest prompt: place 10, the highest score.
    AskName(nullptr, HighScoreCaption(WinTranslate), HighScorePrompt(10, 4294967295u, WinTranslate),
            ShownName("Nobody", WinTranslate), pump);
    if (!seen) {
        fit.Problems.push_back("the name prompt did not open");
    }
}

// A message box of the system's (the key help, the error box): every letter
// in its font, and the box within room. Windows' message box wraps a line
// only where it runs beyond four fifths of the screen, Wine's at a fixed
// width of its own: lines given are measured as drawn unwrapped, tabs
// expanded, and must stay within half the screen.
void CheckMessageBox(TFit& fit, const std::string& place, const std::function<void()>& show,
                     int room, bool measureLines) {
    bool seen = false;
    TInModalLoop inside([&] {
        HWND box = FindDialog(L"Brindlex");
        if (box == nullptr) {
            return false;
        }
        seen = true;
        HWND text = GetDlgItem(box, MessageBoxTextId);
        RECT frame{};
        GetWindowRect(box, &frame);
        fit.Check(place, L"the box", frame.right - frame.left, room);
        const std::wstring message = TextOf(text);
        fit.Letters(place, message, FontOf(text));
        if (measureLines) {
            RECT unwrapped{};
            HDC dc = GetDC(text);
            HGDIOBJ old = SelectObject(dc, FontOf(text));
            DrawTextW(dc, message.c_str(), static_cast<int>(message.size()), &unwrapped,
                      DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX);
            SelectObject(dc, old);
            ReleaseDC(text, dc);
            fit.Check(place + " lines", message, unwrapped.right, HalfScreen);
        }
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
    });
    show();
    if (!seen) {
        fit.Problems.push_back(place + " did not open");
    }
}

class TranslationsFitTest : public ::testing::TestWithParam<std::string> {
protected:
    ~TranslationsFitTest() override {
        SpeakLanguage({});
        DrainQuit();
    }

    testfiles::TempDirectory Folder;
    HINSTANCE Instance = GetModuleHandleW(nullptr);
};

TEST_P(TranslationsFitTest, EveryTextFitsItsPlaceInItsFont) {
    ASSERT_TRUE(SpeakLanguage(GetParam()));
    const TSystemFonts system;
    TFit fit;
    TForm1 form(Instance, Folder / "Brindlex.ini");
    form.Show(SW_SHOWNORMAL);
    tForm2 settings(Instance, form.Handle(), form, [this] { return Folder / "Brindlex.ini"; });
    TForm3 highScores(Instance, form.Handle(), form);
    highScores.Toggle();
    PumpUntil([] { return false; }, 200);

    CheckGameWindow(fit, form, system);
    CheckSettings(fit, settings, system);
    CheckHighScores(fit, highScores, system);
    CheckNamePrompt(fit, form.Pump(), system);
    CheckMessageBox(
        fit, "key help", [&] { ShowKeysBox(form.Handle()); }, 2 * HalfScreen, true);
    CheckMessageBox(
        fit, "error box",
        [] {
            ShowErrorBox(ErrorMessage(
                EIniFileException("C:\\Users\\Player\\AppData\\Roaming\\Brindlex\\Brindlex.ini",
                                  TWriteFailure::TooLargeToRewrite)));
        },
        2 * HalfScreen, false);

    // The windows kept their sizes.
    EXPECT_EQ(ClientSize(form.Handle()).cx, 362);
    EXPECT_EQ(ClientSize(form.Handle()).cy, 598);
    EXPECT_EQ(ClientSize(settings.Handle()).cx, 346);
    EXPECT_EQ(ClientSize(highScores.Handle()).cx, 405);
    std::string problems;
    for (const std::string& problem : fit.Problems) {
        problems += problem + "\n";
    }
    EXPECT_TRUE(fit.Problems.empty()) << problems;
}

std::vector<std::string> EveryLanguage() {
    std::vector<std::string> languages{""};
    for (const std::string& language : ShippedLanguages()) {
        languages.push_back(language);
    }
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsFitTest, ::testing::ValuesIn(EveryLanguage()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                             return language.param.empty() ? std::string("en") : language.param;
                         });

} // namespace
