// Keys held from before, dropped from a window and everything in it
// (frontend/FreshKeys.h has the rule).
#pragma once

#include "frontend/FreshKeys.h"

#include <QObject>

class QWidget;

class TFreshKeysFilter : public QObject {
public:
    explicit TFreshKeysFilter(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FWindow;
    TFreshKeys FKeys;
};
