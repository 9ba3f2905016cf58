#include "win32/DialogTemplate.h"

namespace {

// Where the item count lies in the header, in words.
constexpr size_t ItemCountAt = 8;

} // namespace

TDialogTemplate::TDialogTemplate(DWORD style, DWORD exStyle, SIZE size, const std::wstring& caption,
                                 WORD points, const wchar_t* face) {
    FWords.push_back(1);      // dlgVer
    FWords.push_back(0xFFFF); // signature: the extended template
    Add(DWORD{0});            // helpID
    Add(exStyle);
    Add(style | DS_SETFONT);
    FWords.push_back(0); // the item count, filled in as items come
    FWords.push_back(0); // x, y: the dialog places itself
    FWords.push_back(0);
    FWords.push_back(static_cast<WORD>(size.cx));
    FWords.push_back(static_cast<WORD>(size.cy));
    FWords.push_back(0); // no menu
    FWords.push_back(0); // the dialog class
    Add(caption);
    FWords.push_back(points);
    FWords.push_back(FW_NORMAL);
    FWords.push_back(MAKEWORD(FALSE, DEFAULT_CHARSET)); // italic, charset
    Add(std::wstring(face));
}

void TDialogTemplate::AddItem(TClass kind, DWORD style, RECT place, WORD id,
                              const std::wstring& text) {
    AlignToDword();
    Add(DWORD{0}); // helpID
    Add(DWORD{0}); // exStyle
    Add(style | WS_CHILD | WS_VISIBLE);
    FWords.push_back(static_cast<WORD>(place.left));
    FWords.push_back(static_cast<WORD>(place.top));
    FWords.push_back(static_cast<WORD>(place.right - place.left));
    FWords.push_back(static_cast<WORD>(place.bottom - place.top));
    Add(DWORD{id});
    FWords.push_back(0xFFFF);
    FWords.push_back(static_cast<WORD>(kind));
    Add(text);
    FWords.push_back(0); // no creation data
    FWords[ItemCountAt] = static_cast<WORD>(++FItemCount);
}

void TDialogTemplate::Add(DWORD value) {
    FWords.push_back(LOWORD(value));
    FWords.push_back(HIWORD(value));
}

void TDialogTemplate::Add(const std::wstring& text) {
    for (wchar_t c : text) {
        FWords.push_back(static_cast<WORD>(c));
    }
    FWords.push_back(0);
}

void TDialogTemplate::AlignToDword() {
    if (FWords.size() % 2 != 0) {
        FWords.push_back(0);
    }
}
