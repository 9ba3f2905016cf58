#include "win32/KeyInput.h"

#include "frontend/Keypad.h"

namespace {

// Bits of a key message's lParam.
constexpr LPARAM Extended = LPARAM{1} << 24;
constexpr LPARAM WasDown = LPARAM{1} << 30; // a repeat of a key held down

} // namespace

uint16_t GameKeyOf(WPARAM virtualKey, LPARAM flags) {
    return KeypadKeyOfVirtualKey(static_cast<uint16_t>(virtualKey), (flags & Extended) != 0);
}

std::optional<TFreshKeys::TKeyEvent> FreshKeyEventOf(const MSG& message) {
    TFreshKeys::TKind kind{};
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        kind = TFreshKeys::TKind::Press;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        kind = TFreshKeys::TKind::Release;
        break;
    default:
        return std::nullopt;
    }
    // A key sent by a program may come without a scan code.
    const auto scanCode = static_cast<uint64_t>((message.lParam >> 16) & 0x1FF);
    const uint64_t key =
        scanCode != 0 ? (uint64_t{1} << 32) | scanCode : static_cast<uint64_t>(message.wParam);
    const bool repeat = kind == TFreshKeys::TKind::Press && (message.lParam & WasDown) != 0;
    // Windows marks every repeat itself: the time of a key, which tells the
    // repeats of an X server apart, is not needed here.
    return TFreshKeys::TKeyEvent{kind, key, repeat, 0};
}
