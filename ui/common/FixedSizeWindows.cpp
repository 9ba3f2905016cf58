#include "ui/common/FixedSizeWindows.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
bool isFixed(const QWindow* window) {
    return window->isTopLevel() && window->minimumSize() == window->maximumSize();
}

// Queued, so that it comes after what Qt does for the change being handled:
// for a maximized state, after the frame of the maximized size has been
// sent. Asked for before that frame, the normal state is lost: weston does not
// answer a request for the state it has not yet seen the window take.
void askNormalState(QWindow* window) {
    QMetaObject::invokeMethod(
        window,
        [window] { window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized); },
        Qt::QueuedConnection);
}
} // namespace

bool TFixedSizeWindows::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType())
        return QObject::eventFilter(watched, event);
    auto* window = static_cast<QWindow*>(watched);
    if (event->type() == QEvent::Show) {
        // Qt's frame sets the state on the window directly: no event tells
        // of the request, only the window's signal.
        connect(window, &QWindow::windowStateChanged, this, &TFixedSizeWindows::stateAsked,
                Qt::UniqueConnection);
        connect(window, &QObject::destroyed, this, &TFixedSizeWindows::forget,
                Qt::UniqueConnection);
    } else if (event->type() == QEvent::WindowStateChange) {
        // The state the platform gives the window.
        const auto lifted = lifted_.find(window);
        const bool maximized = window->windowStates() & Qt::WindowMaximized;
        if (maximized && (lifted != lifted_.end() || isFixed(window))) {
            if (lifted != lifted_.end())
                lifted->maximized = true;
            askNormalState(window);
        } else if (!maximized && lifted != lifted_.end() && lifted->maximized) {
            QMetaObject::invokeMethod(
                window, [this, window] { restore(window); }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Also called when the platform reports the state, after the filter has
// seen it; by then the limits of a window that asked are lifted.
void TFixedSizeWindows::stateAsked(Qt::WindowState state) {
    auto* window = qobject_cast<QWindow*>(sender());
    if (!window || state != Qt::WindowMaximized || lifted_.contains(window) || !isFixed(window))
        return;
    lifted_.insert(window, {window->maximumSize()});
    window->setMinimumSize(QSize(0, 0));
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    awaitMaximized(window);
}

void TFixedSizeWindows::awaitMaximized(QWindow* window) {
    Lifted& lifted = lifted_[window];
    lifted.maximized = false;
    const unsigned waits = ++lifted.waits;
    QTimer::singleShot(GraceMs, window, [this, window, waits] {
        const auto it = lifted_.constFind(window);
        if (it != lifted_.cend() && it->waits == waits && !it->maximized) {
            window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
            restore(window);
        }
    });
}

void TFixedSizeWindows::restore(QWindow* window) {
    const auto lifted = lifted_.constFind(window);
    if (lifted == lifted_.cend())
        return;
    // Asked to be maximized again meanwhile: the limits stay lifted for it.
    if (window->windowStates() & Qt::WindowMaximized) {
        awaitMaximized(window);
        return;
    }
    const QSize size = lifted->size;
    lifted_.erase(lifted);
    window->setMinimumSize(size);
    window->setMaximumSize(size);
    if (window->size() != size)
        window->resize(size);
}

void TFixedSizeWindows::forget(QObject* window) {
    lifted_.remove(window);
}
