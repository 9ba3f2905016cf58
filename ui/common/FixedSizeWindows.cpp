#include "ui/common/FixedSizeWindows.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
bool isFixed(const QWindow* window) {
    return window->isTopLevel() && window->minimumSize() == window->maximumSize();
}

// Nothing then holds the window under the size a compositor gives it.
void liftLimits(QWindow* window) {
    window->setMinimumSize(QSize(0, 0));
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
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
        // The state the platform gives the window, seen before the window
        // signals it.
        auto excursion = excursions_.find(window);
        if (window->windowStates() & Qt::WindowMaximized) {
            // Maximized by the compositor unasked, the window had no limits
            // lifted, and it is too late to: it goes back all the same.
            if (excursion == excursions_.end() && isFixed(window))
                excursion = excursions_.insert(window, {window->maximumSize()});
            if (excursion != excursions_.end()) {
                excursion->maximized = true;
                askNormalState(window);
            }
        } else if (excursion != excursions_.end() && excursion->maximized) {
            QMetaObject::invokeMethod(
                window, [this, window] { restore(window); }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

// A window of one size asked to be maximized has its limits lifted there and
// then, before the compositor can answer. Also called as the platform reports
// the state, once the compositor has maximized the window.
void TFixedSizeWindows::stateAsked(Qt::WindowState state) {
    auto* window = qobject_cast<QWindow*>(sender());
    if (!window || state != Qt::WindowMaximized)
        return;
    auto excursion = excursions_.find(window);
    if (excursion == excursions_.end()) {
        if (!isFixed(window))
            return;
        excursions_.insert(window, {window->maximumSize()});
    } else if (excursion->maximized) {
        return;
    }
    liftLimits(window);
    awaitMaximized(window);
}

void TFixedSizeWindows::awaitMaximized(QWindow* window) {
    Excursion& excursion = excursions_[window];
    excursion.maximized = false;
    const unsigned waits = ++excursion.waits;
    QTimer::singleShot(GraceMs, window, [this, window, waits] {
        const auto it = excursions_.constFind(window);
        if (it != excursions_.cend() && it->waits == waits && !it->maximized) {
            window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
            restore(window);
        }
    });
}

// Back in the normal state: the window's limits and size as they were.
void TFixedSizeWindows::restore(QWindow* window) {
    const auto excursion = excursions_.constFind(window);
    if (excursion == excursions_.cend())
        return;
    // Asked to be maximized again meanwhile: the excursion goes on.
    if (window->windowStates() & Qt::WindowMaximized) {
        liftLimits(window);
        awaitMaximized(window);
        return;
    }
    const QSize size = excursion->size;
    excursions_.erase(excursion);
    window->setMinimumSize(size);
    window->setMaximumSize(size);
    if (window->size() != size)
        window->resize(size);
}

void TFixedSizeWindows::forget(QObject* window) {
    excursions_.remove(window);
}
