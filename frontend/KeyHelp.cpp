#include "frontend/KeyHelp.h"

namespace {

// The lines of the help, each text apart for the translators: an action,
// tabs, and its keys as the keyboard labels them.
const struct {
    const char* Action;
    const char* Tabs;
    const char* Keys;
} KeysHelpLines[] = {
    {QT_TRANSLATE_NOOP("TKeysBox", "Left:"), "\t\t",
     //: The arrow key, and the key on the numeric keypad
     QT_TRANSLATE_NOOP("TKeysBox", "Left or numpad 4")},
    {QT_TRANSLATE_NOOP("TKeysBox", "Right:"), "\t\t",
     QT_TRANSLATE_NOOP("TKeysBox", "Right or numpad 6")},
    {QT_TRANSLATE_NOOP("TKeysBox", "Down:"), "\t\t",
     QT_TRANSLATE_NOOP("TKeysBox", "Down or numpad 2")},
    //: Cycles the falling trio's jewels: the bottom one goes to the top
    {QT_TRANSLATE_NOOP("TKeysBox", "Rotate down:"), "\t",
     //: Ctrl as the keyboard labels it (German: Strg)
     QT_TRANSLATE_NOOP("TKeysBox", "Ctrl or numpad 5")},
    //: Cycles the falling trio's jewels: the top one goes to the bottom
    {QT_TRANSLATE_NOOP("TKeysBox", "Rotate up:"), "\t",
     //: Shift as the keyboard labels it
     QT_TRANSLATE_NOOP("TKeysBox", "Shift or numpad 8")},
    {QT_TRANSLATE_NOOP("TKeysBox", "Start new game:"), "\t",
     //: The space bar, as the keyboard labels it
     QT_TRANSLATE_NOOP("TKeysBox", "Space")},
    {QT_TRANSLATE_NOOP("TKeysBox", "Pause:"), "\t\t",
     //: The Pause key as the keyboard labels it, and the letter P
     QT_TRANSLATE_NOOP("TKeysBox", "Pause or P")},
    {QT_TRANSLATE_NOOP("TKeysBox", "End game:"), "\t",
     //: The Escape key, as the keyboard labels it
     QT_TRANSLATE_NOOP("TKeysBox", "Esc")},
};

} // namespace

std::string KeysHelp(const TTranslate& translate) {
    std::string help;
    for (const auto& line : KeysHelpLines) {
        if (!help.empty()) {
            help += "\r\n";
        }
        help += translate("TKeysBox", line.Action) + line.Tabs + translate("TKeysBox", line.Keys);
    }
    return help;
}
