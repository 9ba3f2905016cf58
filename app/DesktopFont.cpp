#include "app/DesktopFont.h"

#include <QFont>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace {

// The installed family fontconfig gives for family in text of language (a
// tag such as "en" or "pt-br"); for the locale's language when it is empty.
// Qt asks fontconfig the same way, always for the locale's language.
QString FamilyFor(const QString& family, const QByteArray& language) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        return {};
    }
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    if (!language.isEmpty()) {
        // fontconfig adds the locale's languages to a pattern, and a
        // desktop's rules for them would still apply, unless the pattern
        // names "und", undetermined, among its own.
        for (const QByteArray& tag : {language, QByteArray("und")}) {
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(tag.constData()));
        }
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString found;
    FcChar8* value = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch) {
        found = QString::fromUtf8(reinterpret_cast<const char*>(value));
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    return found;
}

// The language fontconfig takes from the environment for every pattern,
// as it takes it: the first of FC_LANG, LC_ALL, LC_CTYPE and LANG that is
// set, English for C and POSIX. Only the language itself, without its
// country or script.
QByteArray LocaleLanguage() {
    for (const char* name : {"FC_LANG", "LC_ALL", "LC_CTYPE", "LANG"}) {
        QByteArray value = qgetenv(name);
        if (value.isEmpty()) {
            continue;
        }
        for (const char separator : {'_', '-', '.', '@', ':'}) {
            if (const qsizetype at = value.indexOf(separator); at >= 0) {
                value.truncate(at);
            }
        }
        value = value.toLower();
        return value == "c" || value == "posix" ? QByteArray("en") : value;
    }
    return "en";
}

} // namespace

void UseDesktopFontFor(const QString& language) {
    const QByteArray tag =
        language.isEmpty() ? QByteArray("en") : language.toLower().replace(u'_', u'-').toLatin1();
    // The game speaks the locale's language: the desktop's font is already
    // the one for it, and fontconfig need not be asked twice at every start.
    // (The game's languages have no fonts of their own by country.)
    if (tag.split('-').constFirst() == LocaleLanguage()) {
        return;
    }
    QFont font = QGuiApplication::font();
    const QString ours = FamilyFor(font.family(), tag);
    if (ours.isEmpty() || ours == FamilyFor(font.family(), {})) {
        return;
    }
    font.setFamilies({ours});
    // The default font only: a font the desktop gives a kind of widget
    // (menus, say) is its own choice, whatever the language.
    QGuiApplication::setFont(font);
}

std::jthread StartFontconfig() {
    // FcInit loads the configuration the whole process then uses; Qt's own
    // call to it finds that done.
    return std::jthread([] { FcInit(); });
}
