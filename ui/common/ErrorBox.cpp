/*
 * Shows an error in a modal box over the active window, and turns a rethrown exception into such a
 * box.
 */
#include "ui/common/ErrorBox.h"

#include "ui/common/ErrorText.h"

#include <QApplication>
#include <QMessageBox>

QString ErrorBoxText(const QString& message) {
    // A stop goes only after a last character above '.' in code: "Disk full" gains one; "Done."
    // and "(x)" stay as they are.
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Brindlex"), ErrorBoxText(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ShowCurrentException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ShowErrorBox(TranslatedError(e));
    } catch (...) {
        ShowErrorBox(QCoreApplication::translate("ErrorText", "Unknown error"));
    }
}
