// The application's style: the desktop's own, or the one the player named
// (-style, QT_STYLE_OVERRIDE), with the menu bar's overflow arrow read as the
// PNG it is. Qt's styles read that arrow without naming its format when a
// menu bar is made, which loaded every image plugin at every start.
#pragma once

#include <QProxyStyle>

class TApplicationStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
