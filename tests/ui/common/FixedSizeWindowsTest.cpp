// The program's windows of one size, maximized as Qt's own frame on Wayland
// does it (the frame sets the state on the window's QWindow directly): the
// moment it is asked, nothing holds the window under the size a compositor
// gives a maximized window (Qt's Wayland plugin keeps a window within its
// limits, and weston ends a program whose maximized window is not the size it
// gave); then each gets its normal state, its size and its limits back. A
// window that may grow stays maximized.
#include "ui/common/FixedSizeWindows.h"
#include "store/GameSettings.h"
#include "store/HighScoreTable.h"
#include "ui/KeysBox.h"
#include "ui/MainWindow.h"
#include "ui/NamePrompt.h"
#include "ui/highscores/HighScores.h"
#include "ui/options/Options.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

class FixedSizeWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qApp->installEventFilter(new TFixedSizeWindows(qApp)); }

    void fixedSizeWindowsRefuseTheMaximizedState() {
        QTemporaryDir dir;
        const std::string profile = (dir.path() + "/Brindlex.ini").toStdString();
        TGameSettings settings;
        THighScoreTable table;
        struct Case {
            const char* what;
            std::function<std::unique_ptr<QWidget>()> make;
        } cases[] = {
            {"game window", [&] { return std::make_unique<TForm1>(profile); }},
            {"settings window",
             [&] { return std::make_unique<tForm2>(settings, [profile] { return profile; }); }},
            {"high-scores window", [&] { return std::make_unique<TForm3>(table); }},
            {"name prompt",
             [] {
                 return std::make_unique<TNamePrompt>("You're Winner!", "Name:", "Nobody", nullptr);
             }},
            {"key help", [] { return std::make_unique<TKeysBox>(nullptr); }},
        };
        for (const auto& c : cases) {
            const std::unique_ptr<QWidget> window = c.make();
            window->show();
            QVERIFY2(QTest::qWaitForWindowExposed(window.get()), c.what);
            QVERIFY2(!(window->windowFlags() & Qt::WindowMaximizeButtonHint), c.what);
            QVERIFY2(window->minimumSize() == window->maximumSize(), c.what);
            const QSize size = window->size();
            QWindow* handle = window->windowHandle();
            handle->setWindowStates(Qt::WindowMaximized);
            QVERIFY2(handle->minimumSize().isNull(), c.what);
            QVERIFY2(handle->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), c.what);
            QTRY_VERIFY2(handle->windowStates() == Qt::WindowNoState &&
                             window->windowState() == Qt::WindowNoState &&
                             handle->maximumSize() == size,
                         c.what);
            QVERIFY2(window->size() == size, c.what);
            QVERIFY2(handle->minimumSize() == size, c.what);
        }
    }

    // A compositor may refuse to maximize a window of one size, and then
    // never answers: the window takes its limits back all the same.
    void theLimitsComeBackWhenTheCompositorRefuses() {
        QWidget window;
        window.setFixedSize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow* handle = window.windowHandle();
        emit handle->windowStateChanged(Qt::WindowMaximized); // asked, and no answer
        QCOMPARE(handle->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QTRY_COMPARE_WITH_TIMEOUT(handle->maximumSize(), QSize(200, 100),
                                  TFixedSizeWindows::GraceMs + 1000);
        QCOMPARE(handle->minimumSize(), QSize(200, 100));
        QCOMPARE(window.size(), QSize(200, 100));
        QCOMPARE(handle->windowStates(), Qt::WindowNoState);
    }

    void aWindowThatMayGrowStaysMaximized() {
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(window.windowState() == Qt::WindowMaximized);
        QTest::qWait(50);
        QCOMPARE(window.windowState(), Qt::WindowMaximized);
    }
};

QTEST_MAIN(FixedSizeWindowsTest)
#include "FixedSizeWindowsTest.moc"
