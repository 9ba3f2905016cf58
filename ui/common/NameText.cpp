/*
 * Carries player names between the front end's byte strings and QString; the shown and stored
 * forms go through Qt's installed translators.
 */
#include "ui/common/NameText.h"

#include "frontend/PlayerNames.h"
#include "ui/common/Translate.h"

QString NameText(const std::string& name) {
    return QString::fromStdString(NameAsText(name));
}

// Encodes the text as UTF-8 bytes.
std::string NameBytes(const QString& text) {
    return text.toUtf8().toStdString();
}

QString ShownName(const std::string& name) {
    return QString::fromStdString(ShownName(name, QtTranslate));
}

std::string StoredName(const QString& text) {
    return StoredName(NameBytes(text), QtTranslate);
}
