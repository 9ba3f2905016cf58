// A dialog's template, built in memory (DLGTEMPLATEEX): its texts come from
// the translator, not from a resource script.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class TDialogTemplate {
public:
    // The predefined classes of the items.
    enum class TClass : WORD { Button = 0x0080, Edit = 0x0081, Static = 0x0082 };

    // Dialog units throughout; the font in points.
    TDialogTemplate(DWORD style, DWORD exStyle, SIZE size, const std::wstring& caption, WORD points,
                    const wchar_t* face);

    void AddItem(TClass kind, DWORD style, RECT place, WORD id, const std::wstring& text);

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(FWords.data()); }

private:
    void Add(DWORD value);
    void Add(const std::wstring& text);
    void AlignToDword();

    std::vector<WORD> FWords;
    size_t FItemCount = 0;
};
