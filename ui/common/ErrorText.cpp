/*
 * Words an exception for the player: profile failures through Qt's translations, others by their
 * own what() text in the local encoding.
 */
#include "ui/common/ErrorText.h"

#include "frontend/FailureText.h"
#include "store/IniFile.h"

#include <QCoreApplication>

QString TranslatedError(const std::exception& error) {
    const auto* failure = dynamic_cast<const EIniFileException*>(&error);
    if (failure == nullptr) {
        return QString::fromLocal8Bit(error.what());
    }
    // Each translated phrase goes back to the shared layer as UTF-8 bytes.
    return QString::fromUtf8(FailureText(*failure, [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toUtf8().toStdString();
    }));
}
