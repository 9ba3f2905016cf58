// Windows of one size stay out of the maximized state, without ending the
// program where the compositor holds a window to it.
#pragma once

#include <QHash>
#include <QObject>
#include <QSize>

class QWindow;

// Installed on the application, it gives every window whose size is fixed
// its normal state and its size back when something maximizes it.
//
// Where the compositor draws no frames (GNOME, weston), Qt 6.4 draws its
// own, and that frame's maximize button asks the compositor for the
// maximized state whatever the window's flags or size limits; both grant it.
// The compositor gives the window the size of the screen, and Qt
// acknowledges that size but keeps the window within its limits: GNOME then
// leaves it in the maximized state at its own size, and weston ends the
// program at the window's next frame for not filling the size it was given.
// So when a window of one size is asked to be maximized, its limits are
// lifted at once, before the compositor answers: the window fills the
// maximized size for a moment, asks for its normal state, and gets its
// limits back once it has it.
class TFixedSizeWindows : public QObject {
public:
    using QObject::QObject;

    // How long a window whose limits are lifted waits for the compositor to
    // maximize it before it takes them back: a compositor may refuse.
    static constexpr int GraceMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A window of one size on its way through the maximized state.
    struct TExcursion {
        QSize Size;             // the size it is fixed to
        bool Maximized = false; // the compositor has maximized it since
        unsigned Waits = 0;     // tells the latest grace period from older ones
    };

    void StateAsked(Qt::WindowState state);
    void AwaitMaximized(QWindow* window);
    void Restore(QWindow* window);
    void Forget(QObject* window);

    // By the window as an object: Forget() sees it after it has ceased to be a
    // window.
    QHash<const QObject*, TExcursion> FExcursions;
};
