#include "ui/common/ApplicationStyle.h"

#include "ui/common/BuiltInImage.h"

#include <QGuiApplication>
#include <QStyleOption>

QIcon TApplicationStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton) {
        return QProxyStyle::standardIcon(which, option, widget);
    }
    // Qt's own arrow, at the sizes Qt gives it. The game's menu bar always
    // has room for its menus, so the arrow shows only if a translation ever
    // outgrew it.
    const bool rtl = (option != nullptr ? option->direction : QGuiApplication::layoutDirection()) ==
                     Qt::RightToLeft;
    QIcon icon;
    for (int size : {8, 16, 32}) {
        const QImage image = ReadBuiltIn(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
                .arg(rtl ? QStringLiteral("rtl-") : QString())
                .arg(size),
            "png");
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}
