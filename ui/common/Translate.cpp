/*
 * Translates texts through Qt's installed translators, as std::string for the front end or as
 * QString for widgets.
 */
#include "ui/common/Translate.h"

#include <QCoreApplication>

std::string QtTranslate(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

QString Tr(TText text) {
    return QCoreApplication::translate(text.Context, text.Source);
}
