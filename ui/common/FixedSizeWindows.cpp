#include "ui/common/FixedSizeWindows.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
bool IsFixed(const QWindow* window) {
    return window->isTopLevel() && window->minimumSize() == window->maximumSize();
}

// Nothing then holds the window under the size a compositor gives it.
void LiftLimits(QWindow* window) {
    window->setMinimumSize(QSize(0, 0));
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// Queued, so that it comes after what Qt does for the change being handled:
// for a maximized state, after the frame of the maximized size has been
// sent. Asked for before that frame, the normal state is lost: weston does not
// answer a request for the state it has not yet seen the window take.
void AskNormalState(QWindow* window) {
    QMetaObject::invokeMethod(
        window,
        [window] { window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized); },
        Qt::QueuedConnection);
}
} // namespace

bool TFixedSizeWindows::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType()) {
        return QObject::eventFilter(watched, event);
    }
    auto* window = static_cast<QWindow*>(watched);
    if (event->type() == QEvent::Show) {
        // Qt's frame sets the state on the window directly: no event tells
        // of the request, only the window's signal.
        connect(window, &QWindow::windowStateChanged, this, &TFixedSizeWindows::StateAsked,
                Qt::UniqueConnection);
        connect(window, &QObject::destroyed, this, &TFixedSizeWindows::Forget,
                Qt::UniqueConnection);
    } else if (event->type() == QEvent::WindowStateChange) {
        // The state the platform gives the window, seen before the window
        // signals it.
        auto excursion = FExcursions.find(window);
        if (window->windowStates() & Qt::WindowMaximized) {
            // Maximized by the compositor unasked, the window had no limits
            // lifted, and it is too late to: it goes back all the same.
            if (excursion == FExcursions.end() && IsFixed(window)) {
                excursion = FExcursions.insert(window, {window->maximumSize()});
            }
            if (excursion != FExcursions.end()) {
                excursion->Maximized = true;
                AskNormalState(window);
            }
        } else if (excursion != FExcursions.end() && excursion->Maximized) {
            QMetaObject::invokeMethod(
                window, [this, window] { Restore(window); }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

// A window of one size asked to be maximized has its limits lifted there and
// then, before the compositor can answer. Also called as the platform reports
// the state, once the compositor has maximized the window.
void TFixedSizeWindows::StateAsked(Qt::WindowState state) {
    auto* window = qobject_cast<QWindow*>(sender());
    if (!window || state != Qt::WindowMaximized) {
        return;
    }
    auto excursion = FExcursions.find(window);
    if (excursion == FExcursions.end()) {
        if (!IsFixed(window)) {
            return;
        }
        FExcursions.insert(window, {window->maximumSize()});
    } else if (excursion->Maximized) {
        return;
    }
    LiftLimits(window);
    AwaitMaximized(window);
}

void TFixedSizeWindows::AwaitMaximized(QWindow* window) {
    TExcursion& excursion = FExcursions[window];
    excursion.Maximized = false;
    const unsigned waits = ++excursion.Waits;
    QTimer::singleShot(GraceMs, window, [this, window, waits] {
        const auto it = FExcursions.constFind(window);
        if (it != FExcursions.cend() && it->Waits == waits && !it->Maximized) {
            window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
            Restore(window);
        }
    });
}

// Back in the normal state: the window's limits and size as they were.
void TFixedSizeWindows::Restore(QWindow* window) {
    const auto excursion = FExcursions.constFind(window);
    if (excursion == FExcursions.cend()) {
        return;
    }
    // Asked to be maximized again meanwhile: the excursion goes on.
    if (window->windowStates() & Qt::WindowMaximized) {
        LiftLimits(window);
        AwaitMaximized(window);
        return;
    }
    const QSize size = excursion->Size;
    FExcursions.erase(excursion);
    window->setMinimumSize(size);
    window->setMaximumSize(size);
    if (window->size() != size) {
        window->resize(size);
    }
}

void TFixedSizeWindows::Forget(QObject* window) {
    FExcursions.remove(window);
}
