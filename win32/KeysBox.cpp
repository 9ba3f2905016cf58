#include "win32/KeysBox.h"

#include "frontend/KeyHelp.h"
#include "win32/Dpi.h"
#include "win32/ModalScope.h"
#include "win32/Translate.h"
#include "win32/Unicode.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The message box expands a tab to the next stop of eight average letter
// widths of its font. An action name that runs past a stop would push its
// keys a stop further than the others', so every line gets as many tabs as
// take its keys to the stop past the widest name.
std::wstring AlignedAtOneStop(const std::wstring& help, HWND owner) {
    const TDpi dpi = DpiOf(owner);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                    dpi.Value)) {
        return help;
    }
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW text{};
    GetTextMetricsW(screen, &text);
    const int stop = 8 * text.tmAveCharWidth;

    struct TLine {
        std::wstring Action;
        std::wstring Keys;
        int Width;
    };
    std::vector<TLine> lines;
    for (size_t start = 0; start <= help.size();) {
        size_t end = help.find(L"\r\n", start);
        if (end == std::wstring::npos) {
            end = help.size();
        }
        const std::wstring line = help.substr(start, end - start);
        const size_t firstTab = line.find(L'\t');
        const size_t lastTab = line.rfind(L'\t');
        TLine parts{line, {}, 0};
        if (firstTab != std::wstring::npos) {
            parts = {line.substr(0, firstTab), line.substr(lastTab + 1), 0};
        }
        SIZE size{};
        GetTextExtentPoint32W(screen, parts.Action.c_str(), static_cast<int>(parts.Action.size()),
                              &size);
        parts.Width = size.cx;
        lines.push_back(parts);
        start = end + 2;
    }
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    if (stop <= 0) {
        return help;
    }

    int widest = 0;
    for (const TLine& line : lines) {
        widest = std::max(widest, line.Width);
    }
    // A tab always moves past its text's end: the key column is the first
    // stop beyond the widest name.
    const int keyStop = widest / stop + 1;
    std::wstring aligned;
    for (const TLine& line : lines) {
        if (!aligned.empty()) {
            aligned += L"\r\n";
        }
        aligned += line.Action;
        if (!line.Keys.empty()) {
            aligned.append(static_cast<size_t>(keyStop - line.Width / stop), L'\t');
            aligned += line.Keys;
        }
    }
    return aligned;
}

} // namespace

void ShowKeysBox(HWND owner) {
    const std::wstring help = AlignedAtOneStop(Wide(KeysHelp(WinTranslate)), owner);
    TModalScope scope(owner);
    // No icon: it tells, it does not warn.
    MessageBoxW(owner, help.c_str(), L"Brindlex", MB_OK | MB_APPLMODAL);
}
