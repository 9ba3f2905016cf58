#include "ui/MenuBar.h"

#include <QActionEvent>
#include <QApplication>
#include <QMenu>
#include <QStyleOptionMenuItem>

#include <algorithm>

TMenuBar::TMenuBar(QWidget* window) : QMenuBar(window) {
    // Queued: the bar and the windows have finished with the change first.
    connect(
        qApp, &QApplication::focusChanged, this, [this] { Settle(); }, Qt::QueuedConnection);
}

bool TMenuBar::MenuOpen() const {
    // A menu of the bar is a popup that stays open between two passes of the
    // event loop.
    const auto items = actions();
    return std::any_of(items.begin(), items.end(), [](const QAction* item) {
        return item->menu() != nullptr && item->menu()->isVisible();
    });
}

bool TMenuBar::InUse() const {
    return HoldsKeyboard() || MenuOpen();
}

void TMenuBar::actionEvent(QActionEvent* event) {
    QMenuBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded && event->action()->menu() != nullptr) {
        connect(
            event->action()->menu(), &QMenu::aboutToHide, this, [this] { Settle(); },
            Qt::QueuedConnection);
    }
}

void TMenuBar::Settle() {
    if (MenuOpen()) {
        return;
    }
    if (!hasFocus() && activeAction() != nullptr) {
        // In keyboard mode with the keyboard elsewhere: the bar leaves the
        // mode as it does when it loses the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(this, &out);
    } else if (hasFocus() && activeAction() == nullptr) {
        // The focus without the keyboard mode: back to the game window.
        window()->setFocus(Qt::OtherFocusReason);
    }
}

void TMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    // Drawn as the title of an open menu, which every style highlights.
    if (HoldsKeyboard() && (option->state & QStyle::State_Selected)) {
        option->state |= QStyle::State_Sunken;
    }
}
